/*
 * Composes the page of the Quelmar form from one bill, from the header down to the carrier and
 * driver. Positions are counted in 17 cpi columns although most texts print at 10 cpi, so a
 * character at 10 cpi takes about 1.7 columns and a box holds fewer characters than its width
 * suggests. Rural and typed-address rules are settled in BillRow; this code chooses place, pitch
 * and number picture.
 */
#include "freight_print/QuelmarLayout.h"

namespace vorne::freight_print {

using namespace Qt::StringLiterals;

using print::Font10cpi;
using print::Font17cpi;

FormPage QuelmarLayout::composePage(const BillRow& bill) const
{
    // Each value has its box of the form in the form's columns (17 cpi): a text ends a blank column
    // before its neighbour at the latest, whatever its own pitch.
    FormPage page;
    auto column = [&bill](const QString& name) { return bill.text(name); };
    auto money = [&bill](const QString& name) { return bill.number(u"0.00"_s, name); };

    // Header: operation nature and issue date in three boxes.
    page.left(6, 86, 140, Font10cpi, column(u"CODIGO_NATUREZA_OPERACAO"_s));
    const QString data = bill.dataEmissao();
    // Cuts "dd/MM/yyyy" by position: "07/03/2024" gives "07", "03" and "2024", and the slashes are
    // left out. An empty date gives three empty texts.
    page.left(8, 83, 88, Font10cpi, data.mid(0, 2));
    page.left(8, 90, 95, Font10cpi, data.mid(3, 2));
    page.left(8, 97, 140, Font10cpi, data.mid(6, 4));

    const PartyBlock remetente = bill.remetente();
    // The 64 columns from 11 to 74 hold about 37 characters at 10 cpi; a longer name is cut there,
    // before the state's box at 76.
    page.left(10, 11, 74, Font10cpi, remetente.nome);
    page.left(12, 11, 74, Font10cpi, remetente.endereco);
    page.left(13, 11, 74, Font10cpi, remetente.cidade);
    page.left(13, 76, 82, Font10cpi, remetente.uf);
    page.left(14, 11, 74, Font10cpi, remetente.cpfCnpj);
    page.left(15, 11, 74, Font10cpi, remetente.rgInscricao);

    const PartyBlock destinatario = bill.destinatario();
    page.left(17, 11, 74, Font10cpi, destinatario.nome);
    page.left(19, 11, 74, Font10cpi, destinatario.endereco);
    page.left(20, 11, 74, Font10cpi, destinatario.cidade);
    page.left(20, 76, 82, Font10cpi, destinatario.uf);
    page.left(21, 11, 74, Font10cpi, destinatario.cpfCnpj);
    page.left(22, 11, 74, Font10cpi, destinatario.rgInscricao);

    // Freight paid by the sender, or to be paid (by the receiver or a third party).
    const int marca = bill.value(u"QUEMPAGA"_s) == 0 ? 12 : 24;
    // The box is two columns wide because an X at 10 cpi is wider than one 17 cpi column.
    page.left(24, marca, marca + 1, Font10cpi, u"X"_s);
    page.left(24, 63, 140, Font10cpi, bill.cidadeDestino());

    // At 17 cpi the box takes 27 characters; at 10 cpi it would take about 15.
    page.left(28, 1, 27, Font17cpi, column(u"DESCRICAO_NATUREZA"_s));
    page.left(28, 29, 40, Font10cpi, bill.number(u"0"_s, u"QTDE_VOLUMES"_s));
    page.left(28, 42, 55, Font10cpi, column(u"ESPECIE"_s));
    page.right(28, 57, 71, Font10cpi, money(u"PESO_FATURA"_s));
    // Printed as the list's own text, without a number picture, unlike the amounts beside it.
    page.right(28, 72, 83, Font10cpi, column("M3_LITROS"));
    page.left(28, 86, 101, Font10cpi, bill.number(u"000000"_s, u"NOTA_SAIDA_TRANSPORTADA"_s));
    page.right(28, 103, 130, Font10cpi, money(u"TOTAL_FATURA"_s));

    // The narrower amounts use 17 cpi to fit: the box from 59 to 67 takes nine characters at that
    // pitch but about five at 10 cpi. The boxes of this line adjoin from column 1 to 130, so an
    // edge cannot move without its neighbour's.
    page.right(32, 1, 16, Font17cpi, money(u"PESO_FRETE"_s));
    page.right(32, 17, 35, Font10cpi, money(u"VALOR_SUBTOTAL"_s));
    page.right(32, 36, 47, Font17cpi, money(u"VALOR_SEC_CAT"_s));
    page.right(32, 48, 58, Font17cpi, money(u"VALOR_DESPESAS"_s));
    page.right(32, 59, 67, Font17cpi, money(u"VALOR_PEDAGIO"_s));
    page.right(32, 68, 76, Font17cpi, money(u"VALOR_OUTROS"_s));
    page.right(32, 77, 94, Font10cpi, money(u"VALOR_TOTAL"_s));
    page.right(32, 95, 110, Font10cpi, money(u"BASE_CALCULO"_s));
    page.right(32, 111, 119, Font10cpi, bill.number(u"0.0"_s, u"ALIQUOTA"_s));
    page.right(32, 120, 130, Font10cpi, money(u"VALOR_ICMS"_s));

    // Carrier and driver.
    page.left(36, 10, 76, Font10cpi, column(u"RAZAO_SOCIAL_TRANSPORTADORA"_s));
    page.left(36, 78, 140, Font10cpi, column(u"NOME_MOTORISTA"_s));
    page.left(37, 10, 76, Font10cpi, column(u"ENDERECO_TRANSPORTADORA"_s));
    page.left(37, 78, 103, Font10cpi, column(u"CNH_MOTORISTA"_s));
    page.left(37, 105, 140, Font10cpi, column(u"RG_MOTORISTA"_s));
    page.left(38, 10, 76, Font10cpi, column(u"CIDADE_TRANSPORTADORA"_s));
    page.left(38, 78, 110, Font10cpi, column(u"PLACA"_s));
    page.left(38, 112, 140, Font10cpi, column(u"PLACA_CARRETA"_s));
    page.left(39, 10, 45, Font10cpi, column(u"CGC_TRANSPORTADORA"_s));
    page.left(39, 47, 76, Font10cpi, column(u"TELEFONE_TRANSPORTADORA"_s));
    page.left(39, 78, 140, Font10cpi, column(u"CIDADE_PLACA"_s));
    page.left(40, 78, 103, Font10cpi, column(u"FONE_MOTORISTA"_s));
    page.left(40, 105, 140, Font10cpi, column(u"CPF_MOTORISTA"_s));

    page.left(34, 82, 140, Font17cpi, bill.observacao());
    return page;
}

} // namespace vorne::freight_print
