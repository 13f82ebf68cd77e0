#include "OstrevinLayout.h"

#include "BillRow.h"
#include "data/Field.h"

namespace vorne::freight {

using print::FontDefault;

QString OstrevinLayout::tipoPagamento(double sequencialNotaFrete)
{
    data::Query query;
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.sql().setLines({
        QStringLiteral("SELECT DISTINCT TMP.tipo"),
        QStringLiteral(" FROM ( "),
        QStringLiteral("SELECT EC.TIPO "),
        QStringLiteral("   FROM VORNE_FIN.RELACIONAMENTO_TITULO_RECEBER RC,"),
        QStringLiteral("   VORNE_FIN.ESPECIE_COBRANCA EC,     "),
        QStringLiteral("VORNE_FIN.TITULO_RECEBER TR    "),
        QStringLiteral("  WHERE TR.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA "),
        QStringLiteral("    AND TR.SEQUENCIAL_TITULO_RECEBER = RC.SEQUENCIAL_TITULO_RECEBER  "),
        QStringLiteral("    AND RC.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_FRETE  ) TMP"),
    });
    query.paramByName(QStringLiteral("SEQUENCIAL_NOTA_FRETE")).setAsFloat(sequencialNotaFrete);
    query.open();
    if (query.isEmpty())
        return QStringLiteral("AV");
    return query.fieldByName(QStringLiteral("TIPO"))->asString();
}

FormPage OstrevinLayout::composePage(const FreightBillScreenRef& screen) const
{
    const BillRow bill(screen);
    const QString tipo = tipoPagamento(bill.value(QStringLiteral("SEQUENCIAL_NOTA_SAIDA_FRETE")));

    FormPage page;
    auto left = [&page](int line, int column, const QString& text) { page.left(line, column, FontDefault, text); };
    auto right = [&page](int line, int column, const QString& text) { page.right(line, column, FontDefault, text); };
    auto column = [&bill](const char* name) { return bill.text(QLatin1String(name)); };
    auto money = [&bill](const char* name) { return bill.number(QStringLiteral("0.00"), QLatin1String(name)); };

    left(2, 120, column("CODIGO_NATUREZA_OPERACAO"));
    left(3, 120, bill.number(QStringLiteral("000000"), QStringLiteral("NUMERO_CTRC")));
    left(4, 120, bill.dataEmissao());

    const PartyBlock remetente = bill.remetente();
    left(8, 12, remetente.nome);
    left(9, 12, remetente.endereco);
    left(10, 12, remetente.cidade);
    left(10, 60, remetente.uf);
    left(11, 12, remetente.rgInscricao);
    left(11, 41, remetente.cpfCnpj);

    const PartyBlock destinatario = bill.destinatario();
    left(8, 81, destinatario.nome);
    left(9, 81, destinatario.endereco);
    left(10, 81, destinatario.cidade);
    left(10, 130, destinatario.uf);
    // The form's registration box sits one column further left for a rural receiver.
    left(11, destinatario.rural ? 80 : 81, destinatario.rgInscricao);
    left(11, 110, destinatario.cpfCnpj);

    left(13, 12, column("NOME_CONSIGNATARIO"));
    left(14, 12, column("ENDERECO_CONSIGNATARIO"));
    left(15, 12, column("CIDADE_CONSIGNATARIO"));
    left(15, 60, column("UF_CONSIGNATARIO"));

    // Cash or other kind, crossed with paid by the sender or to be paid.
    const bool pago = bill.value(QStringLiteral("QUEMPAGA")) == 0;
    const bool aVista = tipo == QLatin1String("AV");
    left(17, aVista ? (pago ? 24 : 30) : (pago ? 50 : 57), QStringLiteral("X"));

    // The SEC/CAT and toll boxes always show zero, written with a comma whatever the locale.
    right(20, 11, money("PESO_FRETE"));
    right(20, 29, money("VALOR_SUBTOTAL"));
    right(20, 43, QStringLiteral("0,00"));
    right(20, 56, QStringLiteral("0,00"));
    right(20, 66, money("VALOR_DESPESAS"));
    right(20, 76, money("VALOR_OUTROS"));
    right(20, 94, money("VALOR_TOTAL"));
    right(20, 110, money("BASE_CALCULO"));
    right(20, 119, bill.number(QStringLiteral("0.0"), QStringLiteral("ALIQUOTA")));
    right(20, 132, money("VALOR_ICMS"));

    left(23, 3, column("DESCRICAO_NATUREZA"));
    left(23, 25, bill.number(QStringLiteral("0"), QStringLiteral("QTDE_VOLUMES")));
    left(23, 37, column("ESPECIE"));
    right(23, 63, money("PESO_FATURA"));
    right(23, 84, money("TOTAL_FATURA"));
    left(25, 3, bill.number(QStringLiteral("000000"), QStringLiteral("NOTA_SAIDA_TRANSPORTADA")));

    left(28, 6, bill.observacao());
    return page;
}

} // namespace vorne::freight
