/*
 * Builds the world each freight print test runs in: a fresh ERP database filled with a few linked
 * rows, a screen object holding the list and property queries, and Brazilian number separators.
 * The fixture's constructor inserts the rows, registers the connection under the name both queries
 * use, and only then opens the list. Tests pick bills by number, run a print through the host
 * pointer and inspect the printer's last job. The separators are global state, so the destructor
 * puts the old ones back. A helper compares rendered text with a stored file and keeps the
 * differing text for diffing.
 */
#include "FreightFixture.h"

#include <QDir>
#include <QFile>
#include <QVariantMap>

#include "core/FormatSettings.h"
#include "data/Field.h"

namespace vorne::freight_print::test {

namespace {

// Builds the INSERT from the row's own keys, so columns the map leaves out are not named in the
// statement at all. Keys must be exact column names, because they serve both as columns and as
// parameter names.
void insert(db::Connection& connection, const QString& table, const QVariantMap& row)
{
    QStringList names, params;
    for (auto it = row.begin(); it != row.end(); ++it) {
        names << it.key();
        params << u':' + it.key();
    }
    // Table and column names cannot be bound as parameters, so they go into the text; the values
    // are bound below.
    auto st = connection.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(table, names.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    // Values are looked up by the name the statement reports for each position, so binding does
    // not depend on the map's key order matching the statement's.
    const QStringList order = st->parameterNames();
    for (int i = 0; i < order.size(); ++i)
        st->bind(i, row.value(order.at(i)));
    st->step();
}

// An invalid QVariant for columns without a value. In a bill it also removes a default: leaving
// the key out would keep the value from the base row.
const QVariant kNull;

void createRows(db::Connection& c)
{
    insert(c, "VORNE_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAZAO_SOCIAL", "Transportes Serra Azul Ltda"},
                                    {"ENDERECO", "Rua Treze de Maio, 1550"}, {"CIDADE", "Caxias do Sul"}, {"UF", "RS"},
                                    {"CNPJ", "76.543.210/0001-29"}, {"TELEFONE", "(54) 3221-4400"}});
    // Exists for the bill of company 2 inserted last.
    insert(c, "VORNE_FIS.EMPRESA", {{"CODIGO_EMPRESA", 2}, {"RAZAO_SOCIAL", "Outra Empresa S/A"}});

    const QList<QVariantList> entidades = {
        {1, "Frigorífico Bom Corte Ltda", "Rua das Indústrias, 450", "Lajeado", "RS", "12.345.678/0001-90", "096/1234567"},
        {2, "Supermercados Rede Sul S/A", "Av. Brasil, 1200", "Porto Alegre", "RS", "23.456.789/0001-80", "096/2345678"},
        {3, "João Carlos Schneider", "Linha São João, s/n", "Estrela", "RS", "123.456.789-09", "1012345678"},
        {4, "Pedro Antônio Kunz", "Linha Bonita, s/n", "Lajeado", "RS", "345.678.901-75", "3034567890"},
        {5, "Atacadão Catarinense Ltda", "Rua XV de Novembro, 900", "Chapecó", "SC", "78.901.234/0001-30", "254.123.456"},
    };
    // Columns are taken by position, so a new field in the list above must keep the order e[0] to
    // e[6].
    for (const QVariantList& e : entidades)
        insert(c, "VORNE_VEN.ENTIDADE", {{"CODIGO_ENTIDADE", e[0]}, {"NOME", e[1]}, {"ENDERECO", e[2]}, {"CIDADE", e[3]},
                                         {"UF", e[4]}, {"CPF_CNPJ", e[5]}, {"RG_INSCRICAO", e[6]}});
    // The property rows below hold only a CEP; the city and state belonging to it are in these
    // rows.
    insert(c, "VORNE.CEP", {{"CEP", "95880000"}, {"CIDADE", "Estrela"}, {"UF", "RS"}});
    insert(c, "VORNE.CEP", {{"CEP", "95940000"}, {"CIDADE", "Arroio do Meio"}, {"UF", "RS"}});
    // Property 1 has no CNPJ of its own: its owner's CPF prints.
    insert(c, "VORNE_VEN.PROPRIEDADE_RURAL", {{"ID_PROPRIEDADE", 1}, {"CODIGO_ENTIDADE", 3},
                                              {"DESCRICAO", "Sítio Boa Esperança"}, {"CEP", "95880000"},
                                              {"CNPJ", kNull}, {"INSCRICAO_PRODUTOR", "0961234567"}});
    // Unlike property 1 this one has its own CNPJ. Its CEP is in Arroio do Meio while its owner,
    // entity 4, lives in Lajeado, so a printed city shows which of the two was used.
    insert(c, "VORNE_VEN.PROPRIEDADE_RURAL", {{"ID_PROPRIEDADE", 2}, {"CODIGO_ENTIDADE", 4},
                                              {"DESCRICAO", "Fazenda Santa Clara"}, {"CEP", "95940000"},
                                              {"CNPJ", "11.222.333/0001-44"}, {"INSCRICAO_PRODUTOR", "0963456789"}});
    insert(c, "VORNE_FIS.MOTORISTA", {{"CODIGO_MOTORISTA", 1}, {"NOME", "Valdir Antônio Bressan"}, {"CNH", "01234567890"},
                                      {"CPF", "456.789.012-34"}, {"RG", "4012345678"}, {"FONE", "(51) 99871-2233"}});
    // Only the truck is registered; the trailer plate IXC-3002 used by the bills has no row here.
    insert(c, "VORNE_FIS.VEICULO", {{"PLACA", "IOK-4521"}, {"CIDADE_PLACA", "Lajeado"}});

    // Kinds 5 and 11 differ in the case of TIPO, which shows whether the value is passed on
    // unchanged.
    for (const QVariantList& e : QList<QVariantList>{{1, "Cobrança Sicredi", "CO"}, {5, "Dinheiro", "AV"},
                                                     {11, "Balcão (legado)", "av"}})
        insert(c, "VORNE_FIN.ESPECIE_COBRANCA", {{"ID_ESPECIE_COBRANCA", e[0]}, {"DESCRICAO", e[1]}, {"TIPO", e[2]}});
    // Freight invoices 5001..5004, and 1004: the goods invoice bill 1504 transports.
    for (const QVariantList& n : QList<QVariantList>{{5001, 20001}, {5002, 20002}, {5003, 20003}, {5004, 20004}, {1004, 3017}})
        insert(c, "VORNE_VEN.NOTA_SAIDA", {{"SEQUENCIAL_NOTA_SAIDA", n[0]}, {"CODIGO_EMPRESA", 1}, {"NUMERO_NOTA", n[1]},
                                           {"DATA_EMISSAO", QDate(2024, 3, 5)}, {"VALOR_TOTAL", 100}});
    // Receivables: none for 5001; 5002 two of the same kind (one distinct kind).
    for (const QVariantList& t : QList<QVariantList>{{7001, 1, 5002}, {7002, 1, 5002}, {7003, 11, 5003}, {7004, 5, 5004}}) {
        insert(c, "VORNE_FIN.TITULO_RECEBER", {{"SEQUENCIAL_TITULO_RECEBER", t[0]}, {"CODIGO_EMPRESA", 1},
                                               {"NUMERO_TITULO", t[0].toString()}, {"ID_ESPECIE_COBRANCA", t[1]},
                                               {"DATA_EMISSAO", QDate(2024, 3, 5)}, {"DATA_VENCIMENTO", QDate(2024, 4, 5)},
                                               {"VALOR", 50}});
        // Links receivable to invoice, reusing the receivable's number as the link's own key. For
        // example {7003, 11, 5003} gives invoice 5003 one receivable of kind 11, hence "av".
        insert(c, "VORNE_FIN.RELACIONAMENTO_TITULO_RECEBER", {{"SEQUENCIAL_RELACIONAMENTO", t[0]},
                                                              {"SEQUENCIAL_TITULO_RECEBER", t[0]},
                                                              {"SEQUENCIAL_NOTA_SAIDA", t[2]}});
    }

    // Defaults shared by the bills. The amounts are typed, not computed: 148.14 + 2.30 + 15 + 8.50
    // + 5 = 178.94, so changing a charge here means changing the total and the tax base too, and
    // the expected print files with them.
    const QVariantMap base = {
        {"CODIGO_EMPRESA", 1}, {"CODIGO_MOTORISTA", 1}, {"PLACA", "IOK-4521"}, {"PLACA_CARRETA", "IXC-3002"},
        {"PROPRIEDADE_RURAL_REMETENTE", 0}, {"PROPRIEDADE_RURAL_DESTINATARIO", 0},
        {"DESCRICAO_NATUREZA", "Carne bovina resfriada"}, {"QTDE_VOLUMES", 25}, {"ESPECIE", "Caixas"},
        {"PESO_FATURA", 1234.5}, {"M3_LITROS", 12.5}, {"TOTAL_FATURA", 18394.05},
        {"PESO_FRETE", 1234.5}, {"VALOR_SUBTOTAL", 148.14}, {"VALOR_SEC_CAT", 2.3}, {"VALOR_DESPESAS", 15},
        {"VALOR_PEDAGIO", 8.5}, {"VALOR_OUTROS", 5}, {"VALOR_TOTAL", 178.94}, {"BASE_CALCULO", 178.94},
        {"ALIQUOTA", 12}, {"VALOR_ICMS", 0},
    };
    // Each map holds only what differs from or adds to the base. Bill 1502 keeps the base of
    // 178.94 but has rate 7, and 7% of it is 12.5258, stored as 12.53. Bill 1504 names its goods
    // invoice by key 1004, whose number is 3017, instead of giving a number.
    const QList<QVariantMap> bills = {
        {{"SEQUENCIAL_CONHECIMENTO", 1}, {"NUMERO_CTRC", 1501}, {"SITUACAO", "P"}, {"CODIGO_NATUREZA_OPERACAO", "5353"},
         {"DATA_EMISSAO", QDate(2024, 3, 5)}, {"CODIGO_REMETENTE", 1}, {"CODIGO_DESTINATARIO", 2},
         {"CIDADE_DESTINATARIO", "Canoas"}, {"CODIGO_CONSIGNATARIO", 5},
         {"ENDERECO_CONSIGNATARIO", "Rua João Negrão, 104"}, {"CIDADE_CONSIGNATARIO", "Curitiba"},
         {"UF_CONSIGNATARIO", "PR"}, {"QUEMPAGA", 0}, {"NUMERO_NOTA_TRANSPORTADA", 4521},
         {"OBSERVACAO", "  Entregar pela manhã.\r\nCarga refrigerada.  "}, {"SEQUENCIAL_NOTA_SAIDA_FRETE", 5001}},
        {{"SEQUENCIAL_CONHECIMENTO", 2}, {"NUMERO_CTRC", 1502}, {"SITUACAO", "I"}, {"CODIGO_NATUREZA_OPERACAO", "6932"},
         {"DATA_EMISSAO", QDate(2024, 3, 6)}, {"CODIGO_REMETENTE", 3}, {"PROPRIEDADE_RURAL_REMETENTE", 1},
         {"ID_PROPRIEDADE_REMETENTE", 1}, {"CODIGO_DESTINATARIO", 4}, {"PROPRIEDADE_RURAL_DESTINATARIO", 1},
         {"ID_PROPRIEDADE_DESTINATARIO", 2}, {"UF_DESTINATARIO", "SC"}, {"QUEMPAGA", 3},
         {"DESCRICAO_NATUREZA", "Suínos vivos"}, {"ESPECIE", "Cabeças"}, {"QTDE_VOLUMES", 120}, {"M3_LITROS", kNull},
         {"ALIQUOTA", 7}, {"VALOR_ICMS", 12.53}, {"SEQUENCIAL_NOTA_SAIDA_FRETE", 5002}},
        {{"SEQUENCIAL_CONHECIMENTO", 3}, {"NUMERO_CTRC", 1503}, {"SITUACAO", "C"}, {"CODIGO_NATUREZA_OPERACAO", "5932"},
         {"DATA_EMISSAO", QDate(2024, 3, 7)}, {"CODIGO_REMETENTE", 2}, {"CODIGO_DESTINATARIO", 1},
         {"PROPRIEDADE_RURAL_DESTINATARIO", 2}, {"ID_PROPRIEDADE_DESTINATARIO", 1},
         {"ENDERECO_DESTINATARIO", "Rua do Porto, 9"}, {"CIDADE_DESTINATARIO", "Estrela"}, {"UF_DESTINATARIO", "RS"},
         {"QUEMPAGA", 0}, {"NUMERO_NOTA_TRANSPORTADA", 0}, {"M3_LITROS", 0.25}, {"OBSERVACAO", "Conferir lacre nº 70003"},
         {"SEQUENCIAL_NOTA_SAIDA_FRETE", 5003}},
        {{"SEQUENCIAL_CONHECIMENTO", 4}, {"NUMERO_CTRC", 1504}, {"SITUACAO", "P"}, {"CODIGO_NATUREZA_OPERACAO", "6353"},
         {"DATA_EMISSAO", QDate(2024, 4, 2)}, {"CODIGO_REMETENTE", 2}, {"CODIGO_DESTINATARIO", 4}, {"QUEMPAGA", 1},
         {"SEQUENCIAL_NOTA_TRANSPORTADA", 1004}, {"PLACA_CARRETA", kNull}, {"PESO_FATURA", 12345.678},
         {"TOTAL_FATURA", 183949.9}, {"PESO_FRETE", 12345.678}, {"VALOR_SUBTOTAL", 1481.4}, {"VALOR_TOTAL", 1500},
         {"BASE_CALCULO", 1500}, {"ALIQUOTA", 12}, {"VALOR_ICMS", 180}, {"SEQUENCIAL_NOTA_SAIDA_FRETE", 5004}},
    };
    for (const QVariantMap& bill : bills) {
        // A fresh copy per bill; otherwise the "Suínos vivos" of 1502 would carry over into 1503,
        // which does not set that column.
        QVariantMap row = base;
        // Inserting a map replaces the values of keys already present, so 1502 turns ALIQUOTA from
        // 12 into 7 and M3_LITROS from 12.5 into null.
        row.insert(bill);
        insert(c, "VORNE_FIS.CONHECIMENTO_FRETE", row);
    }
    // Another company's bill, never listed for company 1.
    QVariantMap other = base;
    // Its situation and date pass the screen's default filters, so the company condition alone
    // keeps it out of the list.
    other.insert({{"SEQUENCIAL_CONHECIMENTO", 5}, {"CODIGO_EMPRESA", 2}, {"NUMERO_CTRC", 1505}, {"SITUACAO", "P"},
                  {"DATA_EMISSAO", QDate(2024, 3, 5)}, {"CODIGO_REMETENTE", 1}, {"CODIGO_DESTINATARIO", 2}, {"QUEMPAGA", 0}});
    insert(c, "VORNE_FIS.CONHECIMENTO_FRETE", other);
}

} // namespace

// Only sets the components up; the list is first opened by AtualizaConsulta, once the fixture has
// registered "Data_Base".
TestScreen::TestScreen()
{
    fretes.setDatabaseName(QStringLiteral("Data_Base"));
    // The parameters get no values here. Tests rely on the ORDER BY: bills selected as 1504, 1503,
    // 1501 are expected to print as 1501, 1503, 1504.
    fretes.sql().setLines({
        QStringLiteral("SELECT * FROM VORNE_FIS.V_CONHECIMENTO_FRETE"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :Empresa"),
        QStringLiteral("   AND SITUACAO IN (:Pendentes, :Impressos, :Cancelados)"),
        QStringLiteral("   AND DATA_EMISSAO BETWEEN :Data_Inicial AND :Data_Final"),
        QStringLiteral(" ORDER BY NUMERO_CTRC"),
    });
    // Lets a test check that a run refreshed the list exactly once, by comparing the count before
    // and after.
    fretes.afterOpen = [this](data::DataSet&) { ++listOpens; };
    propriedade.setDatabaseName(QStringLiteral("Data_Base"));
    // The :PROPRIEDADE parameter is matched against ID_PROPRIEDADE, not against the selected
    // column of the same name.
    propriedade.sql().setLines({
        QStringLiteral("SELECT PROPRIEDADE, CIDADE, UF, CPF, INSCRICAO"),
        QStringLiteral("  FROM VORNE_VEN.V_PROPRIEDADE_RURAL"),
        QStringLiteral(" WHERE ID_PROPRIEDADE = :PROPRIEDADE"),
    });
    // Tests read the job from lastJob(), so nothing needs to be output; a test of output failure
    // sets another kind itself.
    impressora.setOutput(print::OutputKind::None);
}

// Replaces the selection with bookmarks taken by moving the list's cursor to each bill, so the
// list must be open and the cursor ends on the last one. An empty list of numbers clears the
// selection.
void TestScreen::select(const QList<int>& numeros)
{
    selected.clear();
    for (int numero : numeros) {
        // Failing here stops a mistyped or filtered-out number from bookmarking whatever row
        // happens to be current.
        if (!fretes.locate(QStringLiteral("NUMERO_CTRC"), numero))
            throw Exception(QStringLiteral("conhecimento %1 não listado").arg(numero));
        selected.append(fretes.bookmark());
    }
}

// Walks the list itself, so the cursor is left at the end; an empty list gives an empty result.
QList<int> TestScreen::listed()
{
    QList<int> numeros;
    for (fretes.first(); !fretes.eof(); fretes.next())
        numeros << int(fretes.fieldByName(QStringLiteral("NUMERO_CTRC"))->asInteger());
    return numeros;
}

FreightTest::FreightTest()
{
    // Saved before being overwritten, so the destructor can also undo a separator that a test
    // changes midway.
    m_decimal = formatSettings().decimalSeparator;
    m_thousands = formatSettings().thousandSeparator;
    formatSettings().decimalSeparator = u',';
    formatSettings().thousandSeparator = u'.';

    connection = erp.open();
    // The rows must exist before AtualizaConsulta below reads them, or select() would find no
    // bill.
    createRows(*connection);
    database.setDatabaseName(QStringLiteral("Data_Base"));
    // Hands over a plain pointer; the fixture's connection member is declared before database and
    // so outlives it.
    database.setHandle(connection.get());
    screen = std::make_unique<TestScreen>();
    screen->AtualizaConsulta();
    // Tests pass the address of this pointer, as the print functions take a pointer to the host's
    // variable. It does not own the screen.
    hostReference = screen.get();
}

FreightTest::~FreightTest()
{
    // The screen goes while the database and connection behind its queries still exist.
    // hostReference dangles from here on.
    screen.reset();
    formatSettings().decimalSeparator = m_decimal;
    formatSettings().thousandSeparator = m_thousands;
}

// The comparison is exact, including blanks and line ends. A failure to open the expected file
// returns from this helper only, so the calling test goes on, and a mismatch is likewise
// non-fatal: a loop over both forms still checks the second.
void expectMatchesFile(const QString& actual, const QString& expectedName)
{
    QFile file(QStringLiteral(FREIGHT_EXPECTED_DIR "/") + expectedName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << expectedName.toStdString();
    const QString expected = QString::fromUtf8(file.readAll());
    if (actual != expected) {
        // Relative to the working directory of the test process; the message below gives the
        // absolute path.
        QDir().mkpath(QStringLiteral("freight_print_actual"));
        QFile out(QStringLiteral("freight_print_actual/") + expectedName);
        if (out.open(QIODevice::WriteOnly))
            out.write(actual.toUtf8());
        ADD_FAILURE() << expectedName.toStdString() << " differs; actual written to "
                      << QDir::current().absoluteFilePath(out.fileName()).toStdString();
    }
}

} // namespace vorne::freight_print::test
