#pragma once
// Every statement the library and the host screens send, exactly as they write it, with the rows
// expected (or the error) on a fresh demo database: one table for every back end.
#include <QDateTime>
#include <algorithm>

#include "ErpTestDatabase.h"

namespace vorne::erpdb::test {

// The payment-condition list's statement (the outer join keeps conditions without charge kind).
inline const QString kCondicoes = QStringLiteral(
    "select t.* from (\r\n"
    "SELECT C.SEQUENCIAL_CONDICAO_PAGAMENTO, C.CODIGO_CONDICAO_PAGAMENTO, C.DESCRICAO, C.DESTINO,\r\n"
    "       E.ID_ESPECIE_COBRANCA, E.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, C.VENCIMENTO_PROGRAMADO,\r\n"
    "       C.LIMITE_DIAS, C.TIPO_PAGAMENTO, C.TIPO_CONDICAO\r\n"
    "  FROM VORNE_VEN.CONDICAO_PAGAMENTO C\r\n"
    "  LEFT OUTER JOIN VORNE_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = C.ID_ESPECIE_COBRANCA\r\n"
    " ORDER BY C.CODIGO_CONDICAO_PAGAMENTO\r\n"
    ")t");

// Charge kinds not yet allowed for a condition, as the editor builds it (key as a text literal).
inline QString especiesNaoPermitidas(const char* condicao)
{
    return QStringLiteral(
               "select id_especie_cobranca \"Código\", descricao \"Descrição\" from VORNE_FIN.ESPECIE_COBRANCA "
               "where not exists (select 1 from VORNE_VEN.CONDICAO_PAGAMENTO_ESP_COB C "
               "where C.ID_ESPECIE_COBRANCA = ESPECIE_COBRANCA.ID_ESPECIE_COBRANCA "
               "and C.SEQUENCIAL_CONDICAO_PAGAMENTO = '%1')")
        .arg(QLatin1String(condicao));
}

inline const QString kTotalQuery = QStringLiteral(
    "SELECT SUM(PERCENTUAL) TOTAL_PERCENTUAL FROM VORNE_VEN.V_PARCELA_CONDICAO \r\n"
    "WHERE (Sequencial_Condicao_Pagamento = :sequencial_condicao) \r\n"
    " AND Sequencial_Parcela_Condicao > 0 ");

// Another billing period of the condition that meets the one being posted.
inline const QString kOverlapQuery = QStringLiteral(
    "SELECT SEQUENCIAL_PARCELA_CONDICAO FROM VORNE_VEN.PARCELA_CONDICAO\r\n"
    " WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :condicao\r\n"
    "   AND SEQUENCIAL_PARCELA_CONDICAO <> :parcela\r\n"
    "   AND ((:inicial BETWEEN TO_NUMBER(EMISSAO_INICIAL) AND TO_NUMBER(EMISSAO_FINAL))\r\n"
    "     OR (:final BETWEEN TO_NUMBER(EMISSAO_INICIAL) AND TO_NUMBER(EMISSAO_FINAL))\r\n"
    "     OR (:inicial < TO_NUMBER(EMISSAO_INICIAL) AND TO_NUMBER(EMISSAO_FINAL) < :final))");

inline const QString kPaymentKindQuery = QStringLiteral(
    "SELECT DISTINCT TMP.tipo\r\n"
    " FROM ( \r\n"
    "SELECT EC.TIPO \r\n"
    "   FROM VORNE_FIN.RELACIONAMENTO_TITULO_RECEBER RC,\r\n"
    "   VORNE_FIN.ESPECIE_COBRANCA EC,     \r\n"
    "VORNE_FIN.TITULO_RECEBER TR    \r\n"
    "  WHERE TR.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA \r\n"
    "    AND TR.SEQUENCIAL_TITULO_RECEBER = RC.SEQUENCIAL_TITULO_RECEBER  \r\n"
    "    AND RC.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_FRETE  ) TMP");

// The host's freight-bill list and rural-property query.
inline const QString kBillList = QStringLiteral(
    "SELECT * FROM VORNE_FIS.V_CONHECIMENTO_FRETE\r\n"
    " WHERE CODIGO_EMPRESA = :Empresa\r\n"
    "   AND SITUACAO IN (:Pendentes, :Impressos, :Cancelados)\r\n"
    "   AND DATA_EMISSAO BETWEEN :Data_Inicial AND :Data_Final\r\n"
    " ORDER BY NUMERO_CTRC");
inline const QString kRuralProperty = QStringLiteral(
    "SELECT PROPRIEDADE, CIDADE, UF, CPF, INSCRICAO FROM VORNE_VEN.V_PROPRIEDADE_RURAL\r\n"
    " WHERE ID_PROPRIEDADE = :PROPRIEDADE");

inline const QString kInconsistencias = QStringLiteral(
    "select i.*,\r\n"
    "       substr(i.descricao_erro, 1, 250) descricao\r\n"
    "  from vorne_fis.inconsistencia_contabilizacao i\r\n"
    "order by i.data,\r\n"
    "         i.especie");

inline const QString kRegistraDuas = QStringLiteral(
    "BEGIN VORNE_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_INCONSISTENCIA(1, TO_DATE('05/03/2024', 'DD/MM/YYYY'), "
    "1022, 'CTRC', '001022', 'Conta contábil do cliente não informada'); "
    "VORNE_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_INCONSISTENCIA(1, TO_DATE('04/03/2024', 'DD/MM/YYYY'), "
    "7022, 'TITULO', '20022/1', 'Histórico padrão inexistente'); END;");
inline const QString kGrava = QStringLiteral("BEGIN  VORNE_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");

inline QDateTime day(int y, int m, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, mi, s));
}

struct StatementCase {
    const char* name;
    QStringList setup;            // run first, no parameters
    QString sql;                  // the statement under test, as written by its caller
    QVariantList params;          // bound by position
    QStringList expected;         // its rows ('|'-joined values)
    QString check = {};           // a statement run afterwards...
    QStringList checkRows = {};   // ...and its rows
    bool anyOrder = false;        // rows compared as a set
    int rowCount = -1;            // when set: this many rows, `expected` being the first ones
    QString error = {};           // the statement must fail with a message holding this
};

const QStringList kSessionRows = {
    QStringLiteral("INSERT INTO vorne.vorne_session (name, c_value, n_value) VALUES ('*BDE*USER NAME', 'JOAO', 2)"),
    QStringLiteral("INSERT INTO vorne.vorne_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '2', 1)"),
    QStringLiteral("INSERT INTO vorne.vorne_session (name, c_value, n_value) VALUES ('*BDE*X*BDE*', 'v', 3)"),
    QStringLiteral("INSERT INTO vorne.vorne_session (name, c_value, n_value) VALUES ('HOST_ONLY', 'h', 4)"),
};

inline std::vector<StatementCase> statementCases()
{
    const QString permissionQuery = QStringLiteral(
        "SELECT NVL(vorne.pkg_vorne.get_NO_INSERT,0) NO_INSERT, NVL(vorne.pkg_vorne.get_NO_UPDATE,0) NO_UPDATE, "
        "NVL(vorne.pkg_vorne.get_NO_DELETE,0) NO_DELETE from DUAL");
    const QString firstCondition = QStringLiteral("3|014|14 dias|T|1|Cobrança Banco do Brasil|0|0|V|1");
    return {
        // Session hand-over, role, NLS, company
        {"session_read", kSessionRows,
         QStringLiteral("select * from vorne.vorne_session where name like '*BDE*%' order by n_value"), {},
         {"*BDE*LANGUAGE|2|1", "*BDE*USER NAME|JOAO|2", "*BDE*X*BDE*|v|3"}},
        {"session_delete", kSessionRows, QStringLiteral("delete vorne.vorne_session where name like '*BDE*%'"), {}, {},
         QStringLiteral("select name from vorne.vorne_session"), {"HOST_ONLY"}},
        {"role", {}, QStringLiteral("SET ROLE VORNE_USER IDENTIFIED BY ") + kTestRolePassword, {}, {}},
        {"role_wrong_password", {}, QStringLiteral("SET ROLE VORNE_USER IDENTIFIED BY outra"), {}, {},
         {}, {}, false, -1, QStringLiteral("ORA-01979")},
        {"nls", {}, QStringLiteral("BEGIN VORNE.SET_NLS_PARAMETERS; END;"), {}, {},
         QStringLiteral("SELECT SYS.SYS_CONTEXT('USERENV', 'NLS_DATE_FORMAT') F FROM DUAL"), {"DD/MM/YYYY"}},
        {"company_set", {}, QStringLiteral("BEGIN VORNE.PKG_VORNE.SET_EMPRESA(:empresa); END;"), {3.0}, {},
         QStringLiteral("select VORNE.PKG_VORNE.Get_Empresa EMPRESA from dual"), {"3"}},
        {"company_unset", {}, QStringLiteral("select VORNE.PKG_VORNE.Get_Empresa EMPRESA from dual"), {}, {"NULL"}},
        {"company_name", {}, QStringLiteral("select RAZAO_SOCIAL NOME from VORNE_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"),
         {1.0}, {"Frigorífico Vale do Taquari Ltda"}},
        {"company_name_missing", {}, QStringLiteral("select RAZAO_SOCIAL NOME from VORNE_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"),
         {9.0}, {}},
        // BuscaValor, ValorConfiguracao, ProximoSequencial
        {"lookup_entity_type", {}, QStringLiteral("SELECT Descricao FROM VORNE_VEN.TIPO_ENTIDADE WHERE Codigo_Tipo_Entidade = :1"),
         {QStringLiteral("PRO")}, {"Produtor Rural"}},
        {"lookup_entity_type_missing", {}, QStringLiteral("SELECT Id_Tipo_Entidade FROM VORNE_VEN.TIPO_ENTIDADE WHERE Codigo_Tipo_Entidade = :1"),
         {QStringLiteral("XYZ")}, {}},
        {"lookup_family", {}, QStringLiteral("SELECT Nome FROM VORNE_Mat.Familia WHERE Codigo_familia = :1"),
         {QStringLiteral("3")}, {"Aves"}},
        {"lookup_group_filtered", {}, QStringLiteral("SELECT Nome FROM VORNE_Mat.Grupo WHERE Codigo_Grupo = :1\r\nAND (codigo_familia = 1)"),
         {QStringLiteral("2")}, {"Cortes Dianteiros"}},
        {"lookup_charge_kind", {}, QStringLiteral("SELECT Descricao FROM VORNE_FIN.Especie_Cobranca WHERE Id_Especie_Cobranca = :1"),
         {QStringLiteral("4")}, {"Cheque Pré-datado"}},
        {"config_billing", {}, QStringLiteral("SELECT CALCULO_FATURAMENTO FROM VORNE.CONFIG_VORNE"), {}, {"METODO_H"}},
        {"config_destination", {}, QStringLiteral("SELECT Utiliza_Destino_Condicao_Pgto FROM VORNE.CONFIG_VORNE"), {}, {"1"}},
        {"seq_condicao", {}, QStringLiteral("SELECT VORNE_VEN.SQ_CONDICAO_PAGAMENTO.NEXTVAL SEQUENCIAL FROM DUAL"), {}, {"23"},
         QStringLiteral("SELECT VORNE_VEN.SQ_CONDICAO_PAGAMENTO.NEXTVAL SEQUENCIAL FROM DUAL"), {"24"}},
        {"seq_parcela", {}, QStringLiteral("SELECT vorne_ven.sq_parcela_condicao.NEXTVAL SEQUENCIAL FROM DUAL"), {}, {"31"}},
        {"seq_entidade", {}, QStringLiteral("SELECT Vorne_Ven.Sq_Condicao_Pagamento_Entidade.NEXTVAL SEQUENCIAL FROM DUAL"), {}, {"13"}},
        {"seq_grupo", {}, QStringLiteral("SELECT Vorne_Ven.sq_condicao_pagamento_grupo.NEXTVAL SEQUENCIAL FROM DUAL"), {}, {"10"}},
        {"seq_esp_cob", {}, QStringLiteral("SELECT vorne_ven.sq_condicao_pagamento_esp_cob.NEXTVAL SEQUENCIAL FROM DUAL"), {}, {"10"}},
        {"seq_missing", {}, QStringLiteral("SELECT SEQ_X.NEXTVAL SEQUENCIAL FROM DUAL"), {}, {}, {}, {}, false, -1,
         QStringLiteral("SEQ_X")},
        // Message window and accounting workflow
        {"error_wording", {}, QStringLiteral("select vorne.pkg_erro.mensagem_erro(:1) mensagem from dual"),
         {QStringLiteral("ORA-20001: Cliente bloqueado para faturamento.")}, {"Cliente bloqueado para faturamento."}},
        {"error_wording_raw", {}, QStringLiteral("select vorne.pkg_erro.mensagem_erro(:1) mensagem from dual"),
         {QStringLiteral("falha sem padrão")}, {"falha sem padrão"}},
        {"accounting_record", {kRegistraDuas}, kGrava, {}, {},
         QStringLiteral("select CODIGO_EMPRESA, DATA, ESPECIE, DOCUMENTO from vorne_fis.inconsistencia_contabilizacao order by DOCUMENTO"),
         {"1|2024-03-05 00:00:00|CTRC|001022", "1|2024-03-04 00:00:00|TITULO|20022/1"}},
        {"accounting_reset", {kRegistraDuas, kGrava},
         QStringLiteral("BEGIN  VORNE_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE VORNE_FIS.INCONSISTENCIA_CONTABILIZACAO;END;"),
         {}, {}, QStringLiteral("select count(*) N from vorne_fis.inconsistencia_contabilizacao"), {"0"}},
        {"accounting_screen", {kRegistraDuas, kGrava}, kInconsistencias, {},
         {"1|2024-03-04 00:00:00|7022|TITULO|20022/1|Histórico padrão inexistente|Histórico padrão inexistente",
          "1|2024-03-05 00:00:00|1022|CTRC|001022|Conta contábil do cliente não informada|Conta contábil do cliente não informada"}},
        // List and detail screens
        {"permissions", {}, permissionQuery, {}, {"0|0|0"}},
        {"refresh_row_noop", {}, QStringLiteral("UPDATE DUAL SET DUMMY = DUMMY"), {}, {},
         QStringLiteral("SELECT DUMMY FROM DUAL"), {"X"}},
        {"refresh_row", {}, QStringLiteral("SELECT * FROM ( ") + kCondicoes + QStringLiteral(" )\r\n WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :pChaveUnica"),
         {7.0}, {"7|3060|30/60 dias|T|2|Cobrança Sicredi|0|0|V|1"}},
        {"title_sort", {}, QStringLiteral("SELECT * FROM (") + kCondicoes + QStringLiteral(") X\r\n/* Clausula ORDER BY */\r\nORDER BY \"DESCRICAO\" ASC /* ORDER ASC */"),
         {}, {firstCondition}, {}, {}, false, 22},
        // Lookups
        {"lookup1_sorted", {}, QStringLiteral("select Descricao \"Descrição\", Codigo_Tipo_Entidade \"Código\" from VORNE_VEN.Tipo_Entidade\r\n order by \"Descrição\" ASC /* ORDER ASC */"),
         {}, {"Cliente|CLI", "Cooperado|COO", "Fornecedor|FOR", "Funcionário|FUN", "Produtor Rural|PRO",
              "Representante Comercial|REP", "Transportador|TRA", "Varejo|VAR"}},
        {"lookup1_groups", {}, QStringLiteral("select Nome \"Descrição\", Codigo_Grupo \"Código\" from VORNE_Mat.Grupo where codigo_familia = :familia"),
         {4.0}, {"Salsichas|1", "Hambúrgueres|2", "Defumados|3"}, {}, {}, true},
        {"lookup5_upper_accented", {},
         QStringLiteral("SELECT * FROM (\r\n") + especiesNaoPermitidas("1") +
             QStringLiteral("\r\n)\r\n/* Clausula WHERE */\r\nWHERE Upper(\"Descrição\") LIKE 'CHEQUE PRÉ%' \r\n/* Clausula ORDER BY */"),
         {}, {"4|Cheque Pré-datado"}},
        {"lookup5_lower_sorted", {},
         QStringLiteral("SELECT * FROM (\r\n") + especiesNaoPermitidas("2") +
             QStringLiteral("\r\n)\r\n/* Clausula WHERE */\r\nWHERE Lower(\"Descrição\") LIKE '%cartão%' \r\n/* Clausula ORDER BY */\r\nORDER BY \"Código\""),
         {}, {"6|Cartão de Crédito", "7|Cartão de Débito"}},
        {"lookup5_already_allowed", {},
         QStringLiteral("SELECT * FROM (\r\n") + especiesNaoPermitidas("1") +
             QStringLiteral("\r\n)\r\n/* Clausula WHERE */\r\nWHERE Lower(\"Descrição\") LIKE '%cartão%' \r\n/* Clausula ORDER BY */"),
         {}, {}},
        {"report_lookup", {},
         QStringLiteral("SELECT T.*  FROM (\r\nselect 0 SEL, CODIGO_FAMILIA, NOME from VORNE_MAT.FAMILIA\r\n) T \r\n"
                        "/* Clausula WHERE */\r\nWHERE Upper(\"NOME\") LIKE '%OS%' \r\n/* Clausula ORDER BY */\r\nORDER BY \"CODIGO_FAMILIA\""),
         {}, {"0|1|Bovinos", "0|2|Suínos", "0|4|Industrializados", "0|5|Subprodutos"}},
        // Filter builder
        {"filter_test_empty", {}, QStringLiteral("SELECT * FROM ( ") + kCondicoes + QStringLiteral(") X where 1 = 0"), {}, {}},
        {"filter_test_ordered", {},
         QStringLiteral("SELECT * FROM ( ") + kCondicoes +
             QStringLiteral(") X where ( \"DESCRICAO\" like '%dias%') and 1 = 0/* Clausula ORDER BY */ order by \"DESCRICAO\" desc,CODIGO_CONDICAO_PAGAMENTO"),
         {}, {}},
        {"filter_result_ordered", {},
         QStringLiteral("SELECT * FROM ( ") + kCondicoes +
             QStringLiteral(") X where ( \"DESCRICAO\" like '%dias%')/* Clausula ORDER BY */ order by \"DESCRICAO\" desc,CODIGO_CONDICAO_PAGAMENTO"),
         {}, {"11|ENT30|Entrada + 30 dias|T|1|Cobrança Banco do Brasil|0|0|V|1"}, {}, {}, false, 10},
        {"filter_date_range", {},
         QStringLiteral("SELECT * FROM ( SELECT NUMERO_CTRC, DATA_EMISSAO FROM VORNE_FIS.V_CONHECIMENTO_FRETE WHERE CODIGO_EMPRESA = 1) X "
                        "where ( \"DATA_EMISSAO\" BETWEEN TO_DATE('01/03/2024', 'DD-MM-YYYY') AND TO_DATE('31/03/2024', 'DD-MM-YYYY'))"),
         {}, {"1022|2024-03-08 00:00:00", "1025|2024-03-17 00:00:00", "1028|2024-03-26 00:00:00"}, {}, {}, true},
        {"filter_number_unquoted", {},
         QStringLiteral("SELECT * FROM ( SELECT NUMERO_CTRC, SITUACAO FROM VORNE_FIS.V_CONHECIMENTO_FRETE) X where ( \"NUMERO_CTRC\" = 1004)"),
         {}, {"1004|P"}},
        // Payment-condition rules
        {"total_three_installments", {}, kTotalQuery, {qlonglong(8)}, {"100"}},
        {"total_no_installment", {}, kTotalQuery, {qlonglong(20)}, {"NULL"}},
        {"group_of_family", {}, QStringLiteral("SELECT * FROM VORNE_MAT.GRUPO\r\n WHERE CODIGO_FAMILIA = :FAMILIA\r\n   AND CODIGO_GRUPO = :GRUPO"),
         {1.0, 3.0}, {"1|3|Miúdos Bovinos"}},
        {"group_of_other_family", {}, QStringLiteral("SELECT * FROM VORNE_MAT.GRUPO\r\n WHERE CODIGO_FAMILIA = :FAMILIA\r\n   AND CODIGO_GRUPO = :GRUPO"),
         {2.0, 3.0}, {}},
        {"overlap_inside", {}, kOverlapQuery, {18.0, 0.0, 5.0, 15.0}, {"25", "26"}, {}, {}, true},
        {"overlap_containing", {}, kOverlapQuery, {18.0, 0.0, 1.0, 31.0}, {"25", "26", "27"}, {}, {}, true},
        {"overlap_adjacent", {}, kOverlapQuery, {17.0, 23.0, 1.0, 15.0}, {}},
        {"overlap_itself", {}, kOverlapQuery, {18.0, 26.0, 11.0, 20.0}, {}},
        {"overlap_no_period", {}, kOverlapQuery, {7.0, 0.0, 0.0, 0.0}, {}},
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
    };
}

inline void PrintTo(const StatementCase& c, std::ostream* os)
{
    *os << c.name;
}

// Runs one case on `connection` (a fresh demo database) and checks its rows, error and check rows.
inline void expectStatementCase(db::Connection& connection, const StatementCase& c)
{
    for (const QString& statement : c.setup)
        connection.exec(statement);

    if (!c.error.isEmpty()) {
        try {
            rows(connection, c.sql, c.params);
            FAIL() << "no error";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.message().contains(c.error)) << e.message().toStdString();
        }
        return;
    }
    QStringList actual = rows(connection, c.sql, c.params);
    QStringList expected = c.expected;
    if (c.rowCount >= 0) {
        EXPECT_EQ(actual.size(), c.rowCount);
        actual = actual.mid(0, expected.size());
    }
    if (c.anyOrder) {
        actual.sort();
        expected.sort();
    }
    EXPECT_EQ(actual, expected);
    if (!c.check.isEmpty()) {
        EXPECT_EQ(rows(connection, c.check), c.checkRows);
    }
}

} // namespace vorne::erpdb::test
