/*
 * Reloads the freight-bill list from the filters on the host's screen, flattens line breaks in
 * text, and reaches that screen through the host's own variable.
 */
#include "framework/FreightBillScreen.h"

#include "core/Catalogue.h"
#include "core/Exception.h"

namespace vorne::framework {

void FreightBillScreen::AtualizaConsulta()
{
    data::Query& lista = Q_Fretes();
    lista.close();
    // A blank matches no situation, so an unticked box leaves its bills out.
    const QString blank = QStringLiteral(" ");
    lista.paramByName(QStringLiteral("Pendentes")).setAsString(cbPendentesChecked() ? QStringLiteral("P") : blank);
    lista.paramByName(QStringLiteral("Impressos")).setAsString(cbImpressosChecked() ? QStringLiteral("I") : blank);
    lista.paramByName(QStringLiteral("Cancelados")).setAsString(cbCanceladosChecked() ? QStringLiteral("C") : blank);

    const QVariant empresa = DBLookupComboBox1KeyValue();
    bool numero = false;
    const double codigo = empresa.toDouble(&numero);
    // Catches both a missing selection and a key that is not a number. The list was closed above
    // and stays closed when this throws.
    if (empresa.isNull() || !numero)
        throw Exception(Catalogue::tr("Selecione a empresa dos conhecimentos de frete."));
    lista.paramByName(QStringLiteral("Empresa")).setAsFloat(codigo);
    lista.paramByName(QStringLiteral("Data_Inicial")).setAsDateTime(DaduriDateTimeEdit1Date().startOfDay());
    lista.paramByName(QStringLiteral("Data_Final")).setAsDateTime(DaduriDateTimeEdit2Date().startOfDay());
    lista.open();
}

QString FreightBillScreen::RemoveQuebraLinha(const QString& texto)
{
    // Works on a copy, one character at a time: a carriage return and line feed pair becomes two
    // blanks.
    QString resultado = texto;
    for (QChar& c : resultado)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    return resultado;
}

FreightBillScreen& FreightBillScreenRef::operator*() const
{
    // Covers a missing variable as well as a variable that holds null, tested on each access
    // because the host may change it in between.
    if (!m_reference || !*m_reference)
        throw Exception(Catalogue::tr("A tela de conhecimentos de frete não está aberta."));
    return **m_reference;
}

} // namespace vorne::framework
