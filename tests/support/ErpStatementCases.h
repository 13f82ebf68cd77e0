/*
 * Holds a table of SQL statements with their parameters and expected outcome, and the routine that
 * runs one entry against a connection. Small helpers at the top turn line lists, configured
 * queries and lookup choices into final texts, which statementCases() combines with literal
 * results. expectStatementCase() then runs a case's setup, its statement and its optional check,
 * in that order. Some cases advance sequences or change session and accounting rows, and the
 * expected values are literal demo contents, so a case must not inherit a database that another
 * one has used.
 */
#pragma once
// Every statement the library and the host screens send, exactly as they write it, with the rows
// expected (or the error) on a fresh demo database: one table for every back end.
#include <QDateTime>
#include <algorithm>

#include "ErpTestDatabase.h"
#include "accounting/TF_ProcessarContabilizacaoInconsistencia.h"
#include "data/Query.h"
#include "data/SqlStrings.h"
#include "data/UpdateSql.h"
#include "datamodule/SharedServices.h"
#include "datamodule/U_Datamodule_Library.h"
#include "framework/MensagemErroBanco.h"
#include "framework/OrdenaColuna.h"
#include "framework/PermissoesUsuario.h"
#include "framework/TF_EntryGrid2.h"
#include "freight_print/OstrevinLayout.h"
#include "host/HostSession.h"
#include "host/TF_Fretes_CTRC.h"
#include "library/U_Erro.h"
#include "lookup/FiltroSql.h"
#include "lookup/PesquisaSql.h"
#include "payment_conditions/RegrasCondicaoPagamento.h"
#include "payment_conditions/U_Condicao_Pagamento_Dados.h"

namespace vorne::erpdb::test {

// Setup and statements of the table are the library's and the host's own, taken from the code
// that sends them; only what a person or another system writes (the caller's statement of a
// report lookup, a filter criterion, the database's own routines) is written here.

// A statement's full text as its query sends it (each line ended by CR LF).
inline QString sentText(const QStringList& lines)
{
    // Goes through SqlStrings instead of a plain join, which would leave out the terminator after
    // the last line and so test a slightly different text.
    data::SqlStrings sql;
    sql.setLines(lines);
    return sql.text();
}

// The payment-condition list's statement (the outer join keeps conditions without charge kind).
inline QString sqlCondicoes()
{
    // Configuring the query is enough to fill its SQL, so nothing is opened and no database name
    // is set. The text is returned by value because both locals end with the function.
    data::Query lista;
    data::UpdateSql update;
    payment_conditions::configuraQ_Condicao_Pagamento(lista, update);
    return lista.sql().text();
}

// A lookup of the second generation over `sql`, narrowed by what the user chose in its panel and
// ordered by `campoOrdem` (a number column) when given.
inline QString pesquisa(const QString& sql, lookup::CasoPesquisa caso, const char* operador, const char* valor,
                        const char* campoOrdem = nullptr)
{
    // The steps build on each other: the caller's statement is first prepared by sqlPesquisa, then
    // narrowed by the where line, and only then ordered. The search is fixed on the column titled
    // "Descrição", so a statement passed here has to expose that title.
    data::SqlStrings texto;
    texto.setLines(lookup::sqlPesquisa(sql));
    lookup::aplicaWhere(texto, lookup::linhaWhere(QStringLiteral("Descrição"), caso, QString::fromUtf8(operador),
                                                  QString::fromUtf8(valor)));
    // A null campoOrdem leaves the rows without a requested order. A case that omits it and
    // expects several rows should therefore set anyOrder, as lookup5_without_accent does for its
    // two charge kinds.
    if (campoOrdem)
        lookup::ordenaPorCampo(texto, QString::fromUtf8(campoOrdem), false);
    return texto.text();
}

// These three texts come from static functions, so no screen or layout object has to be built.
// They are computed once, when the program's globals are initialised, and shared by the cases that
// differ only in parameters.
inline const QString kPaymentKindQuery = sentText(freight_print::OstrevinLayout::sqlTipoPagamento());
inline const QString kBillList = sentText(host::TF_Fretes_CTRC::billListSql());
inline const QString kRuralProperty = sentText(host::TF_Fretes_CTRC::ruralPropertySql());

// Registers two inconsistencies with the later date first, 5 March before 4 March. The
// accounting_screen case expects 4 March first, so rows returned merely in the order of
// registration would fail it. The explicit TO_DATE mask keeps the dates independent of the
// session's date format.
inline const QString kRegistraDuas = QStringLiteral(
    "BEGIN VORNE_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_INCONSISTENCIA(1, TO_DATE('05/03/2024', 'DD/MM/YYYY'), "
    "1022, 'CTRC', '001022', 'Conta contábil do cliente não informada'); "
    "VORNE_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_INCONSISTENCIA(1, TO_DATE('04/03/2024', 'DD/MM/YYYY'), "
    "7022, 'TITULO', '20022/1', 'Histórico padrão inexistente'); END;");

// Without a time the result is midnight, which as an upper bound leaves out the rest of that day.
// The bill_list case therefore passes 23, 59, 59 for 31 January.
inline QDateTime day(int y, int m, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, mi, s));
}

// Cases fill this aggregate by position, so the order of the fields is part of the table's format.
// A new field belongs at the end with a default value; inserting one earlier would shift the
// values of existing entries.
struct StatementCase {
    const char* name;
    QStringList setup;            // run first, no parameters
    QString sql;                  // the statement under test, as written by its caller
    QVariantList params;          // bound by position
    // An empty list is a real expectation: with rowCount at -1 the statement must return no rows
    // at all. To leave the contents open, a case sets rowCount as well.
    QStringList expected;         // its rows ('|'-joined values)
    QString check = {};           // a statement run afterwards...
    // Compared in the order returned, as anyOrder does not apply here. A check with several rows
    // needs its own ORDER BY, like the one on DOCUMENTO in accounting_record.
    QStringList checkRows = {};   // ...and its rows
    bool anyOrder = false;        // rows compared as a set
    // The value -1 turns the count off, so 0 is a genuine count, used by filter_contains_percent.
    // In title_sort, 22 with one expected row means that 22 rows must come back and only the first
    // is compared.
    int rowCount = -1;            // when set: this many rows, `expected` being the first ones
    // When this is set, the expected rows, the count and the check are not looked at.
    QString error = {};           // the statement must fail with a message holding this
};

// The rows are inserted out of n_value order (2, 1, 3, 4), while session_read expects 1, 2, 3, so
// insertion order alone would not pass. HOST_ONLY lacks the *BDE* prefix: reading must skip it and
// session_delete must leave it in place. The third name carries the marker at both ends and must
// come back unchanged.
const QStringList kSessionRows = {
    QStringLiteral("INSERT INTO vorne.vorne_session (name, c_value, n_value) VALUES ('*BDE*USER NAME', 'JOAO', 2)"),
    QStringLiteral("INSERT INTO vorne.vorne_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '2', 1)"),
    QStringLiteral("INSERT INTO vorne.vorne_session (name, c_value, n_value) VALUES ('*BDE*X*BDE*', 'v', 3)"),
    QStringLiteral("INSERT INTO vorne.vorne_session (name, c_value, n_value) VALUES ('HOST_ONLY', 'h', 4)"),
};

inline std::vector<StatementCase> statementCases()
{
    using namespace vorne::datamodule;
    using namespace vorne::library;
    using lookup::CasoPesquisa;
    // Kept as one string because the row refresh, the title sort and the filter cases all start
    // from the same list statement and each derive their own text from it.
    const QString condicoes = sqlCondicoes();
    // The row expected on top once the list is sorted by DESCRICAO: "14 dias" comes first in
    // ascending order. Its values follow the column order of the list's statement, so a column
    // added there changes this text too.
    const QString firstCondition = QStringLiteral("3|014|14 dias|T|1|Cobrança Banco do Brasil|0|0|V|1|Completa");
    // Serves as both statement and check in seq_condicao: the first run must give 23 and the
    // second 24, which shows that reading the sequence also advances it.
    const QString seqCondicao = SQLProximoSequencial(payment_conditions::kSqCondicaoPagamento);
    // Used as the statement under test in accounting_record and as a setup step in
    // accounting_reset and accounting_screen, which need the registered inconsistencies already
    // written to the table.
    const QString grava = kSQLGravaInconsistencia.toString();
    data::SqlStrings tituloClicado;
    tituloClicado.setText(condicoes);
    // OrdenaSQL edits the SqlStrings in place, so the object must hold the full statement before
    // this call, and its text is read only when the table is built.
    OrdenaSQL(tituloClicado, QStringLiteral("DESCRICAO"), TModoOrdem::Alterna, true);
    data::SqlStrings tituloPortugues;
    // Limited to four conditions so that the complete order can be written out. "À Vista" is
    // expected before the "Conta corrente" rows, whereas a comparison by character code would put
    // the accented letter after C and fail.
    tituloPortugues.setText(QStringLiteral("SELECT DESCRICAO FROM VORNE_VEN.CONDICAO_PAGAMENTO "
                                           "WHERE SEQUENCIAL_CONDICAO_PAGAMENTO IN (1, 13, 21, 22)"));
    OrdenaSQL(tituloPortugues, QStringLiteral("DESCRICAO"), TModoOrdem::Alterna, true);
    // Builds a filter on DESCRICAO for a typed word. Typing "DO MES" must find three conditions
    // despite its case and missing accent, while "%" must find none, because it counts as an
    // ordinary character and not as a wildcard. Capturing by reference is fine as the lambda is
    // used only inside this function.
    const auto contendo = [&](const char* valor) {
        return lookup::comandoFiltro(condicoes, lookup::condicaoFiltro(lookup::expressaoLikeFiltro(
                                                                           QStringLiteral("DESCRICAO"), 2, QString::fromUtf8(valor)),
                                                                       {}),
                                     {});
    };

    // Written as a finished criterion, so here the percent signs do act as wildcards, unlike in
    // the text given to the lambda above. The same criterion feeds both the test command, which
    // must return no rows, and the real filter, which must return ten.
    const QString filtroDias = lookup::condicaoFiltro(QStringLiteral("\"DESCRICAO\" like '%dias%'"), {});
    // The descending first key is visible in filter_result_ordered, whose first row is "Entrada +
    // 30 dias": a description starting with a letter comes ahead of those starting with a digit.
    // The code column settles ties between equal descriptions.
    const QString ordemFiltro = lookup::ordemFiltro({QStringLiteral("DESCRICAO desc"), QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")});
    data::SqlStrings relatorio;
    // The caller's statement carries a constant 0 as its SEL column, which is why each expected
    // row of report_lookup begins with "0|".
    relatorio.setLines(lookup::sqlPesquisaReport(QStringLiteral("select 0 SEL, CODIGO_FAMILIA, NOME from VORNE_MAT.FAMILIA")));
    // Of the five families, "os" occurs in Bovinos, Suínos, Industrializados and Subprodutos but
    // not in Aves, so codes 1, 2, 4 and 5 remain and 3 drops out.
    lookup::aplicaWhere(relatorio, lookup::linhaWhere(QStringLiteral("NOME"), CasoPesquisa::Maiusculas, QStringLiteral("Contendo"),
                                                      QStringLiteral("os")));
    // Added after the where line, and needed because report_lookup compares its four rows in
    // order.
    lookup::ordenaPorCampo(relatorio, QStringLiteral("CODIGO_FAMILIA"), false);
    // Empty braces in an entry stand for skipped fields up to the next one that matters, so count
    // them when editing. Numeric parameters are mostly doubles such as 3.0, and a few are
    // qlonglong; keep the type when changing a value. The overlap cases pass condition,
    // installment, first day and last day: for condition 18, days 5 to 15 meet installments 25 and
    // 26, while passing 26 with days 11 to 20 returns nothing, since an installment does not
    // overlap itself.
    return {
        // Session hand-over, role, NLS, company
        {"session_read", kSessionRows, kSQLLeSessao.toString(), {},
         {"*BDE*LANGUAGE|2|1", "*BDE*USER NAME|JOAO|2", "*BDE*X*BDE*|v|3"}},
        {"session_delete", kSessionRows, kSQLApagaSessao.toString(), {}, {},
         QStringLiteral("select name from vorne.vorne_session"), {"HOST_ONLY"}},
        {"role", {}, SQLDefinePapel(QString::fromLatin1(kTestRolePassword)), {}, {}},
        {"role_wrong_password", {}, SQLDefinePapel(QStringLiteral("outra")), {}, {}, {}, {}, false, -1, QStringLiteral("ORA-01979")},
        {"nls", {}, kSQLParametrosNls.toString(), {}, {},
         QStringLiteral("SELECT SYS.SYS_CONTEXT('USERENV', 'NLS_DATE_FORMAT') F FROM DUAL"), {"DD/MM/YYYY"}},
        {"company_set", {}, kSQLSetEmpresa.toString(), {3.0}, {}, kSQLEmpresaAtual.toString(), {"3"}},
        {"company_unset", {}, kSQLEmpresaAtual.toString(), {}, {"NULL"}},
        {"company_name", {}, kSQLNomeEmpresa.toString(), {1.0}, {"Frigorífico Vale do Taquari Ltda"}},
        {"company_name_missing", {}, kSQLNomeEmpresa.toString(), {9.0}, {}},
        {"company_logo_none", {}, kSQLLogotipoEmpresa.toString(), {}, {}},
        // BuscaValor (with the names its callers pass), ValorConfiguracao, ProximoSequencial
        {"lookup_entity_type", {},
         SQLBuscaValor(QStringLiteral("VORNE_VEN.TIPO_ENTIDADE"), QStringLiteral("Descricao"), QStringLiteral("Codigo_Tipo_Entidade"), {}),
         {QStringLiteral("PRO")}, {"Produtor Rural"}},
        {"lookup_entity_type_missing", {},
         SQLBuscaValor(QStringLiteral("VORNE_VEN.TIPO_ENTIDADE"), QStringLiteral("Id_Tipo_Entidade"), QStringLiteral("Codigo_Tipo_Entidade"), {}),
         {QStringLiteral("XYZ")}, {}},
        {"lookup_family", {}, SQLBuscaValor(QStringLiteral("VORNE_Mat.Familia"), QStringLiteral("Nome"), QStringLiteral("Codigo_familia"), {}),
         {QStringLiteral("3")}, {"Aves"}},
        {"lookup_group_filtered", {},
         SQLBuscaValor(QStringLiteral("VORNE_Mat.Grupo"), QStringLiteral("Nome"), QStringLiteral("Codigo_Grupo"), QStringLiteral("codigo_familia = 1")),
         {QStringLiteral("2")}, {"Cortes Dianteiros"}},
        {"lookup_charge_kind", {},
         SQLBuscaValor(QStringLiteral("VORNE_FIN.Especie_Cobranca"), QStringLiteral("Descricao"), QStringLiteral("Id_Especie_Cobranca"), {}),
         {QStringLiteral("4")}, {"Cheque Pré-datado"}},
        {"config_billing", {}, SQLValorConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")), {}, {"METODO_H"}},
        {"config_destination", {}, SQLValorConfiguracao(QStringLiteral("Utiliza_Destino_Condicao_Pgto")), {}, {"1"}},
        {"seq_condicao", {}, seqCondicao, {}, {"23"}, seqCondicao, {"24"}},
        {"seq_parcela", {}, SQLProximoSequencial(payment_conditions::kSqParcelaCondicao), {}, {"31"}},
        {"seq_entidade", {}, SQLProximoSequencial(payment_conditions::kSqCondicaoPagamentoEntidade), {}, {"13"}},
        {"seq_grupo", {}, SQLProximoSequencial(payment_conditions::kSqCondicaoPagamentoGrupo), {}, {"10"}},
        {"seq_esp_cob", {}, SQLProximoSequencial(payment_conditions::kSqCondicaoPagamentoEspCob), {}, {"10"}},
        {"seq_missing", {}, SQLProximoSequencial(QStringLiteral("SEQ_X")), {}, {}, {}, {}, false, -1, QStringLiteral("SEQ_X")},
        // Message window and accounting workflow
        {"error_wording", {}, framework::kSQLMensagemErro.toString(),
         {QStringLiteral("ORA-20001: Cliente bloqueado para faturamento.")}, {"Cliente bloqueado para faturamento."}},
        {"error_wording_raw", {}, framework::kSQLMensagemErro.toString(), {QStringLiteral("falha sem padrão")}, {"falha sem padrão"}},
        {"error_wording_english", {}, framework::kSQLMensagemErroIdioma.toString(),
         {QStringLiteral("ORA-02292: integrity constraint violated - child record found"), qlonglong(3)},
         {"Operation not allowed: the record is related to other records."}},
        {"accounting_record", {kRegistraDuas}, grava, {}, {},
         QStringLiteral("select CODIGO_EMPRESA, DATA, ESPECIE, DOCUMENTO from vorne_fis.inconsistencia_contabilizacao order by DOCUMENTO"),
         {"1|2024-03-05 00:00:00|CTRC|001022", "1|2024-03-04 00:00:00|TITULO|20022/1"}},
        {"accounting_reset", {kRegistraDuas, grava}, kSQLZeraInconsistencia.toString(), {}, {},
         QStringLiteral("select count(*) N from vorne_fis.inconsistencia_contabilizacao"), {"0"}},
        {"accounting_screen", {kRegistraDuas, grava}, accounting::kSQLInconsistencias.toString(), {},
         {"1|2024-03-04 00:00:00|7022|TITULO|20022/1|Histórico padrão inexistente|Histórico padrão inexistente",
          "1|2024-03-05 00:00:00|1022|CTRC|001022|Conta contábil do cliente não informada|Conta contábil do cliente não informada"}},
        // List and detail screens
        {"permissions", {}, vorne::framework::kSQLPermissoes, {}, {"0|0|0"}},
        {"refresh_row_noop", {}, kSQLSemAlteracao.toString(), {}, {}, QStringLiteral("SELECT DUMMY FROM DUAL"), {"X"}},
        {"refresh_row", {}, SQLAtualizaLinha(condicoes, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")), {7.0},
         {"7|3060|30/60 dias|T|2|Cobrança Sicredi|0|0|V|1|Completa"}},
        {"title_sort", {}, tituloClicado.text(), {}, {firstCondition}, {}, {}, false, 22},
        // Lookups
        {"lookup1_sorted", {}, lookup::ordenaPorTitulo(sentText({payment_conditions::kSQLPesquisaTipoEntidade}), QStringLiteral("Descrição")),
         {}, {"Cliente|CLI", "Cooperado|COO", "Fornecedor|FOR", "Funcionário|FUN", "Produtor Rural|PRO",
              "Representante Comercial|REP", "Transportador|TRA", "Varejo|VAR"}},
        {"lookup1_families", {}, payment_conditions::kSQLPesquisaFamilia, {}, {}, {}, {}, true, 5},
        {"lookup1_groups", {}, payment_conditions::kSQLPesquisaGrupo, {4.0}, {"Salsichas|1", "Hambúrgueres|2", "Defumados|3"}, {}, {}, true},
        {"lookup5_upper_accented", {},
         pesquisa(payment_conditions::SQLEspeciesNaoPermitidas(1), CasoPesquisa::Maiusculas, "Iniciado", "cheque PRÉ"), {},
         {"4|Cheque Pré-datado"}},
        {"lookup5_lower_sorted", {},
         pesquisa(payment_conditions::SQLEspeciesNaoPermitidas(2), CasoPesquisa::Minusculas, "Contendo", "Cartão", "Código"), {},
         {"6|Cartão de Crédito", "7|Cartão de Débito"}},
        {"lookup5_already_allowed", {},
         pesquisa(payment_conditions::SQLEspeciesNaoPermitidas(1), CasoPesquisa::Minusculas, "Contendo", "cartão"), {}, {}},
        // Word searches ignore case and accents and take % and _ as typed
        {"lookup5_without_accent", {},
         pesquisa(payment_conditions::SQLEspeciesNaoPermitidas(3), CasoPesquisa::Maiusculas, "Iniciado", "cobranca"), {},
         {"1|Cobrança Banco do Brasil", "2|Cobrança Sicredi"}, {}, {}, true},
        {"lookup5_accent_lower_case", {},
         pesquisa(payment_conditions::SQLEspeciesNaoPermitidas(3), CasoPesquisa::Minusculas, "Contendo", "COBRANÇA BANCO"), {},
         {"1|Cobrança Banco do Brasil"}},
        {"lookup5_underscore_literal", {},
         pesquisa(payment_conditions::SQLEspeciesNaoPermitidas(3), CasoPesquisa::Maiusculas, "Iniciado", "P_x"), {}, {}},
        {"lookup5_percent_literal", {},
         pesquisa(payment_conditions::SQLEspeciesNaoPermitidas(3), CasoPesquisa::Identico, "Contendo", "%"), {}, {}},
        {"report_lookup", {}, relatorio.text(), {}, {"0|1|Bovinos", "0|2|Suínos", "0|4|Industrializados", "0|5|Subprodutos"}},
        // Filter builder
        {"filter_test_empty", {}, lookup::comandoTesteFiltro(condicoes, {}, {}), {}, {}},
        {"filter_test_ordered", {}, lookup::comandoTesteFiltro(condicoes, filtroDias, ordemFiltro), {}, {}},
        {"filter_result_ordered", {}, lookup::comandoFiltro(condicoes, filtroDias, ordemFiltro), {},
         {"11|ENT30|Entrada + 30 dias|T|1|Cobrança Banco do Brasil|0|0|V|1|Completa"}, {}, {}, false, 10},
        {"filter_contains_folded", {}, contendo("DO MES"), {}, {}, {}, {}, false, 3},
        {"filter_contains_percent", {}, contendo("%"), {}, {}, {}, {}, false, 0},
        {"title_sort_portuguese", {}, tituloPortugues.text(), {},
         {"À Vista", "Conta corrente carreteiro", "Conta corrente cooperado", "Desconto em folha de pagamento"}},
        {"filter_date_range", {},
         lookup::comandoFiltro(QStringLiteral("SELECT NUMERO_CTRC, DATA_EMISSAO FROM VORNE_FIS.V_CONHECIMENTO_FRETE WHERE CODIGO_EMPRESA = 1"),
                               lookup::condicaoFiltro(QStringLiteral("\"DATA_EMISSAO\" BETWEEN TO_DATE('01/03/2024', 'DD-MM-YYYY') "
                                                                     "AND TO_DATE('31/03/2024', 'DD-MM-YYYY')"), {}),
                               {}),
         {}, {"1022|2024-03-08 00:00:00", "1025|2024-03-17 00:00:00", "1028|2024-03-26 00:00:00"}, {}, {}, true},
        {"filter_number_unquoted", {},
         lookup::comandoFiltro(QStringLiteral("SELECT NUMERO_CTRC, SITUACAO FROM VORNE_FIS.V_CONHECIMENTO_FRETE"),
                               lookup::condicaoFiltro(QStringLiteral("\"NUMERO_CTRC\" = 1004"), {}), {}),
         {}, {"1004|P"}},
        // Payment-condition rules
        {"total_three_installments", {}, payment_conditions::kSQLTotalPercentual, {qlonglong(8), qlonglong(0)}, {"100"}},
        {"total_no_installment", {}, payment_conditions::kSQLTotalPercentual, {qlonglong(20), qlonglong(0)}, {"NULL"}},
        {"lock_condition", {}, payment_conditions::kSQLTravaCondicao, {qlonglong(8)}, {"8"}},
        {"group_of_family", {}, payment_conditions::kSQLGrupoDaFamilia, {1.0, 3.0}, {"1|3|Miúdos Bovinos"}},
        {"group_of_other_family", {}, payment_conditions::kSQLGrupoDaFamilia, {2.0, 3.0}, {}},
        {"overlap_inside", {}, payment_conditions::kSQLPeriodoSobreposto, {18.0, 0.0, 5.0, 15.0}, {"25", "26"}, {}, {}, true},
        {"overlap_containing", {}, payment_conditions::kSQLPeriodoSobreposto, {18.0, 0.0, 1.0, 31.0}, {"25", "26", "27"}, {}, {}, true},
        {"overlap_adjacent", {}, payment_conditions::kSQLPeriodoSobreposto, {17.0, 23.0, 1.0, 15.0}, {}},
        {"overlap_itself", {}, payment_conditions::kSQLPeriodoSobreposto, {18.0, 26.0, 11.0, 20.0}, {}},
        {"overlap_no_period", {}, payment_conditions::kSQLPeriodoSobreposto, {7.0, 0.0, 0.0, 0.0}, {}},
        // Freight bills
        {"payment_kind_none", {}, kPaymentKindQuery, {5002.0}, {}},
        {"payment_kind_cash", {}, kPaymentKindQuery, {5003.0}, {"AV"}},
        {"payment_kind_two", {}, kPaymentKindQuery, {5001.0}, {"CA", "av"}, {}, {}, true},
        {"bill_list", {}, kBillList,
         {1.0, QStringLiteral("P"), QStringLiteral("I"), QStringLiteral(" "), day(2024, 1, 1), day(2024, 1, 31, 23, 59, 59)},
         {}, {}, {}, false, 6},
        {"bill_list_nothing_ticked", {}, kBillList,
         {1.0, QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), day(2024, 1, 1), day(2024, 12, 31)}, {}},
        {"rural_property_cnpj", {}, kRuralProperty, {2.0}, {"Granja Weber|Teutônia|RS|11.222.333/0001-44|0962345678"}},
        {"rural_property_owner_cpf", {}, kRuralProperty, {1.0}, {"Sítio Boa Esperança|Estrela|RS|123.456.789-09|0961234567"}},
        {"host_company_exists", {}, host::kSQLEmpresaExiste, {2.0}, {"1"}},
        {"host_company_missing", {}, host::kSQLEmpresaExiste, {99.0}, {"0"}},
    };
}

// GoogleTest finds this overload through the type's namespace, so it has to stay beside
// StatementCase. Without it a failing parameter would be printed as raw bytes instead of the case
// name.
inline void PrintTo(const StatementCase& c, std::ostream* os)
{
    *os << c.name;
}

// Runs one case on `connection` (a fresh demo database) and checks its rows, error and check rows.
inline void expectStatementCase(db::Connection& connection, const StatementCase& c)
{
    // Setup runs outside the try block below, so an exception raised here is never mistaken for
    // the error a case expects.
    for (const QString& statement : c.setup)
        connection.exec(statement);

    // Error cases are handled apart and leave early, because a failed statement has no rows to
    // compare.
    if (!c.error.isEmpty()) {
        try {
            rows(connection, c.sql, c.params);
            // Reached only when the statement succeeds. FAIL() returns from the function, which
            // works because the function is void.
            FAIL() << "no error";
        } catch (const Exception& e) {
            // Only part of the message is compared, such as "ORA-01979" or the sequence name
            // "SEQ_X", so the surrounding wording may differ between back ends.
            EXPECT_TRUE(e.message().contains(c.error)) << e.message().toStdString();
        }
        return;
    }
    QStringList actual = rows(connection, c.sql, c.params);
    // A copy, because the case is const and the list may be sorted below.
    QStringList expected = c.expected;
    if (c.rowCount >= 0) {
        // A wrong count does not stop the case, so the rows are still compared and both
        // differences are reported.
        EXPECT_EQ(actual.size(), c.rowCount);
        // Cuts the result to as many rows as the case lists: filter_result_ordered returns ten and
        // keeps one. With no expected rows the cut leaves an empty list, so only the count is
        // tested.
        actual = actual.mid(0, expected.size());
    }
    // Sorting both sides keeps duplicates, so a row returned twice still fails. It happens after
    // the cut: combined with rowCount, it would compare whichever rows came first. The one case
    // using both, lookup1_families, lists no rows.
    if (c.anyOrder) {
        actual.sort();
        expected.sort();
    }
    EXPECT_EQ(actual, expected);
    // Runs on the same connection after the statement, so it sees that statement's effect, such as
    // company 3 after company_set. Without check text, checkRows is ignored.
    if (!c.check.isEmpty()) {
        EXPECT_EQ(rows(connection, c.check), c.checkRows);
    }
}

} // namespace vorne::erpdb::test
