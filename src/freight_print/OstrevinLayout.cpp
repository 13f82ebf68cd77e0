/*
 * Composes the page of the Ostrevin form from one bill. composePage() first asks tipoPagamento()
 * for the kind of payment, then places the bill's texts by line and column, and the kind decides
 * which payment box gets the X. Nothing reaches the printer here: the finished FormPage is
 * returned, so an exception from a query or a column leaves no partial page.
 */
#include "freight_print/OstrevinLayout.h"

#include "data/Field.h"

namespace vorne::freight_print {

using namespace Qt::StringLiterals;

using print::FontDefault;

// Goes from the invoice through its linked receivables to their charge kinds. DISTINCT folds
// receivables of the same kind into one row; with several kinds there are several rows in no set
// order, and the caller reads the first.
QStringList OstrevinLayout::sqlTipoPagamento()
{
    return {
        u"SELECT DISTINCT TMP.tipo"_s,
        u" FROM ( "_s,
        u"SELECT EC.TIPO "_s,
        u"   FROM VORNE_FIN.RELACIONAMENTO_TITULO_RECEBER RC,"_s,
        u"   VORNE_FIN.ESPECIE_COBRANCA EC,     "_s,
        u"VORNE_FIN.TITULO_RECEBER TR    "_s,
        u"  WHERE TR.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA "_s,
        u"    AND TR.SEQUENCIAL_TITULO_RECEBER = RC.SEQUENCIAL_TITULO_RECEBER  "_s,
        u"    AND RC.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_FRETE  ) TMP"_s,
    };
}

QString OstrevinLayout::tipoPagamento(double sequencialNotaFrete)
{
    data::Query query;
    query.setDatabaseName(u"Data_Base"_s);
    query.sql().setLines(sqlTipoPagamento());
    query.paramByName(u"SEQUENCIAL_NOTA_FRETE"_s).setAsFloat(sequencialNotaFrete);
    query.open();
    // An invoice without receivables takes the same path as one whose kind is "AV", so both mark a
    // cash box.
    if (query.isEmpty())
        return u"AV"_s;
    return query.fieldByName(u"TIPO"_s)->asString();
}

FormPage OstrevinLayout::composePage(const BillRow& bill) const
{
    const QString tipo = tipoPagamento(bill.value(u"SEQUENCIAL_NOTA_SAIDA_FRETE"_s));

    FormPage page;
    // Every value at the default pitch, so a box's columns are its characters.
    auto left = [&page](int line, int column, int lastColumn, const QString& text) {
        page.left(line, column, lastColumn, FontDefault, text);
    };
    auto right = [&page](int line, int firstColumn, int column, const QString& text) {
        page.right(line, firstColumn, column, FontDefault, text);
    };
    auto column = [&bill](const QString& name) { return bill.text(name); };
    auto money = [&bill](const QString& name) { return bill.number(u"0.00"_s, name); };

    left(2, 120, 140, column(u"CODIGO_NATUREZA_OPERACAO"_s));
    left(3, 120, 140, bill.number(u"000000"_s, u"NUMERO_CTRC"_s));
    left(4, 120, 140, bill.dataEmissao());

    const PartyBlock remetente = bill.remetente();
    left(8, 12, 75, remetente.nome);
    left(9, 12, 75, remetente.endereco);
    // City and state share the line: the city is cut at column 58, so column 59 stays blank before
    // the state at 60.
    left(10, 12, 58, remetente.cidade);
    left(10, 60, 75, remetente.uf);
    left(11, 12, 39, remetente.rgInscricao);
    left(11, 41, 75, remetente.cpfCnpj);

    const PartyBlock destinatario = bill.destinatario();
    left(8, 81, 135, destinatario.nome);
    left(9, 81, 135, destinatario.endereco);
    left(10, 81, 128, destinatario.cidade);
    left(10, 130, 135, destinatario.uf);
    // The form's registration box sits one column further left for a rural receiver.
    left(11, destinatario.rural ? 80 : 81, 108, destinatario.rgInscricao);
    left(11, 110, 135, destinatario.cpfCnpj);

    left(13, 12, 75, column(u"NOME_CONSIGNATARIO"_s));
    left(14, 12, 75, column(u"ENDERECO_CONSIGNATARIO"_s));
    left(15, 12, 58, column(u"CIDADE_CONSIGNATARIO"_s));
    left(15, 60, 75, column(u"UF_CONSIGNATARIO"_s));

    // Cash or other kind, crossed with paid by the sender or to be paid.
    const bool pago = bill.value(u"QUEMPAGA"_s) == 0;
    const bool aVista = tipo == QLatin1String("AV");
    // Four boxes, one per combination: "AV" with QUEMPAGA 0 marks column 24, "AV" with any other
    // value 30, another kind with QUEMPAGA 0 marks 50, and otherwise 57.
    const int marca = aVista ? (pago ? 24 : 30) : (pago ? 50 : 57);
    // The box starts and ends at the same column, which is enough for one character at the default
    // pitch.
    left(17, marca, marca, u"X"_s);

    // The SEC/CAT and toll boxes always show zero, written with a comma whatever the locale.
    right(20, 1, 11, money(u"PESO_FRETE"_s));
    right(20, 12, 29, money(u"VALOR_SUBTOTAL"_s));
    right(20, 30, 43, u"0,00"_s);
    right(20, 44, 56, u"0,00"_s);
    right(20, 57, 66, money(u"VALOR_DESPESAS"_s));
    right(20, 67, 76, money(u"VALOR_OUTROS"_s));
    right(20, 77, 94, money(u"VALOR_TOTAL"_s));
    right(20, 95, 110, money(u"BASE_CALCULO"_s));
    right(20, 111, 119, bill.number(u"0.0"_s, u"ALIQUOTA"_s));
    right(20, 120, 132, money(u"VALOR_ICMS"_s));

    left(23, 3, 23, column(u"DESCRICAO_NATUREZA"_s));
    left(23, 25, 35, bill.number(u"0"_s, u"QTDE_VOLUMES"_s));
    left(23, 37, 50, column(u"ESPECIE"_s));
    right(23, 52, 63, money(u"PESO_FATURA"_s));
    right(23, 64, 84, money(u"TOTAL_FATURA"_s));
    // The picture pads with zeros to six digits: 1234 prints as 001234.
    left(25, 3, 140, bill.number(u"000000"_s, u"NOTA_SAIDA_TRANSPORTADA"_s));

    left(28, 6, 130, bill.observacao());
    return page;
}

} // namespace vorne::freight_print
