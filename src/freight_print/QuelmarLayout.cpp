#include "QuelmarLayout.h"

#include "BillRow.h"

namespace vorne::freight {

using print::Font10cpi;
using print::Font17cpi;

FormPage QuelmarLayout::composePage(const FreightBillScreenRef& screen) const
{
    const BillRow bill(screen);
    FormPage page;
    auto column = [&bill](const char* name) { return bill.text(QLatin1String(name)); };
    auto money = [&bill](const char* name) { return bill.number(QStringLiteral("0.00"), QLatin1String(name)); };

    // Header: operation nature and issue date in three boxes.
    page.left(6, 86, Font10cpi, column("CODIGO_NATUREZA_OPERACAO"));
    const QString data = bill.dataEmissao();
    page.left(8, 83, Font10cpi, data.mid(0, 2));
    page.left(8, 90, Font10cpi, data.mid(3, 2));
    page.left(8, 97, Font10cpi, data.mid(6, 4));

    const PartyBlock remetente = bill.remetente();
    page.left(10, 11, Font10cpi, remetente.nome);
    page.left(12, 11, Font10cpi, remetente.endereco);
    page.left(13, 11, Font10cpi, remetente.cidade);
    page.left(13, 76, Font10cpi, remetente.uf);
    page.left(14, 11, Font10cpi, remetente.cpfCnpj);
    page.left(15, 11, Font10cpi, remetente.rgInscricao);

    const PartyBlock destinatario = bill.destinatario();
    page.left(17, 11, Font10cpi, destinatario.nome);
    page.left(19, 11, Font10cpi, destinatario.endereco);
    page.left(20, 11, Font10cpi, destinatario.cidade);
    page.left(20, 76, Font10cpi, destinatario.uf);
    page.left(21, 11, Font10cpi, destinatario.cpfCnpj);
    page.left(22, 11, Font10cpi, destinatario.rgInscricao);

    // Freight paid by the sender, or to be paid (by the receiver or a third party).
    page.left(24, bill.value(QStringLiteral("QUEMPAGA")) == 0 ? 12 : 24, Font10cpi, QStringLiteral("X"));
    page.left(24, 63, Font10cpi, bill.cidadeDestino());

    page.left(28, 1, Font17cpi, column("DESCRICAO_NATUREZA"));
    page.left(28, 29, Font10cpi, bill.number(QStringLiteral("0"), QStringLiteral("QTDE_VOLUMES")));
    page.left(28, 42, Font10cpi, column("ESPECIE"));
    page.right(28, 71, Font10cpi, money("PESO_FATURA"));
    page.right(28, 83, Font10cpi, column("M3_LITROS"));
    page.left(28, 86, Font10cpi, bill.number(QStringLiteral("000000"), QStringLiteral("NOTA_SAIDA_TRANSPORTADA")));
    page.right(28, 130, Font10cpi, money("TOTAL_FATURA"));

    page.right(32, 16, Font17cpi, money("PESO_FRETE"));
    page.right(32, 35, Font10cpi, money("VALOR_SUBTOTAL"));
    page.right(32, 47, Font17cpi, money("VALOR_SEC_CAT"));
    page.right(32, 58, Font17cpi, money("VALOR_DESPESAS"));
    page.right(32, 67, Font17cpi, money("VALOR_PEDAGIO"));
    page.right(32, 76, Font17cpi, money("VALOR_OUTROS"));
    page.right(32, 94, Font10cpi, money("VALOR_TOTAL"));
    page.right(32, 110, Font10cpi, money("BASE_CALCULO"));
    page.right(32, 119, Font10cpi, bill.number(QStringLiteral("0.0"), QStringLiteral("ALIQUOTA")));
    page.right(32, 130, Font10cpi, money("VALOR_ICMS"));

    // Carrier and driver.
    page.left(36, 10, Font10cpi, column("RAZAO_SOCIAL_TRANSPORTADORA"));
    page.left(36, 78, Font10cpi, column("NOME_MOTORISTA"));
    page.left(37, 10, Font10cpi, column("ENDERECO_TRANSPORTADORA"));
    page.left(37, 78, Font10cpi, column("CNH_MOTORISTA"));
    page.left(37, 105, Font10cpi, column("RG_MOTORISTA"));
    page.left(38, 10, Font10cpi, column("CIDADE_TRANSPORTADORA"));
    page.left(38, 78, Font10cpi, column("PLACA"));
    page.left(38, 112, Font10cpi, column("PLACA_CARRETA"));
    page.left(39, 10, Font10cpi, column("CGC_TRANSPORTADORA"));
    page.left(39, 47, Font10cpi, column("TELEFONE_TRANSPORTADORA"));
    page.left(39, 78, Font10cpi, column("CIDADE_PLACA"));
    page.left(40, 78, Font10cpi, column("FONE_MOTORISTA"));
    page.left(40, 105, Font10cpi, column("CPF_MOTORISTA"));

    page.left(34, 82, Font17cpi, bill.observacao());
    return page;
}

} // namespace vorne::freight
