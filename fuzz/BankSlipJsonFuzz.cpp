// The bank-slip JSON on any value of any field: always valid JSON, or a refusal naming the field;
// money always with two decimals and, for a value with at most two, exactly its digits.
#include <QJsonDocument>
#include <QRegularExpression>
#include <cstring>

#include "FuzzCheck.h"
#include "core/Exception.h"
#include "soap/XSDecimal.h"
#include "webservices/BankSlipJson.h"

using namespace vorne;
using namespace vorne::webservices;

namespace {

// Turns each input into a text and a double and passes both through the bank-slip JSON composer,
// first as the title amount, then under one field that the first byte picks from four lists. A
// refusal thrown as Exception passes if its message names the field. The static Lists object has
// to exist before any list is read, because its constructor runs their initialization.
struct Lists {
    Lists() { UDeDadosParaJSON::initialization(); }
};

void compose(const FieldMapList& list, const QString& column, const QVariant& value, const QString& field)
{
    try {
        const QByteArray json = composeBankSlipJson(list, QVariantHash{{column, value}});
        QJsonParseError error;
        QJsonDocument::fromJson(json, &error);
        fuzz::check(error.error == QJsonParseError::NoError, "JSON válido", QString::fromUtf8(json));
    } catch (const Exception& e) {
        fuzz::check(e.message().contains(field), "a recusa nomeia o campo", e.message());
    }
}

void checkMoney(const QVariant& value)
{
    QByteArray json;
    try {
        json = composeBankSlipJson(*UDeDadosParaJSON::ListaCamposTitulo, QVariantHash{{QStringLiteral("VALOR"), value}});
    } catch (const Exception& e) {
        fuzz::check(e.message().contains(QLatin1String("TituloValor")), "a recusa nomeia o campo", e.message());
        return;
    }
    // Anchored at both ends, so the object may hold this one member only, as an unquoted number:
    // 12.50 matches, 12.5 or "12.50" in quotes does not.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral("\\{\"TituloValor\":(-?[0-9]+\\.[0-9]{2})\\}")));
    const QRegularExpressionMatch m = form.match(QString::fromLatin1(json));
    fuzz::check(m.hasMatch(), "valor com duas casas", QString::fromUtf8(json));
    // A double stops here, since its binary value often has no short decimal form to compare digit
    // by digit.
    if (value.typeId() != QMetaType::QString)
        return;
    QString text = value.toString().trimmed();
    // A comma counts as the decimal separator only when there is no point: "12,5" becomes "12.5".
    if (!text.contains(u'.'))
        text.replace(u',', u'.');
    const QString exact = soap::XSDecimal::fromText(text).text();
    const qsizetype dot = exact.indexOf(u'.');
    // "12.5" has one decimal and must come back exactly; "12.345" has three, cannot fit in two,
    // and is not compared.
    if (dot < 0 || exact.size() - dot - 1 <= 2) {
        const QString written = m.captured(1);
        fuzz::check(soap::XSDecimal::fromText(written).text() == exact, "dinheiro exato", exact + QStringLiteral(" -> ") + written);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Lists lists;
    // Byte 0 selects the field, bytes 1 to 8 form the double and the rest is text, which may be
    // empty.
    if (size < 9)
        return 0;
    double number;
    std::memcpy(&number, data + 1, sizeof number);
    const QString text = fuzz::text(data + 9, size - 9);
    checkMoney(text);
    checkMoney(number);
    const FieldMapList* all[] = {UDeDadosParaJSON::ListaCamposTitulo.get(), UDeDadosParaJSON::ListaCamposImpressao.get(),
                                 UDeDadosParaJSON::ListaCamposConvenio.get(), UDeDadosParaJSON::ListaCamposConta.get()};
    const FieldMapList& list = *all[data[0] % 4];
    // The low two bits chose the list and the upper six choose the entry: 9 gives list 1, entry 2
    // modulo its count. The list must not be empty.
    const int index = (data[0] / 4) % list.count();
    const TDeDadosParaJSON* entry = list.object(index);
    const QString field = entry->NomeColunaAPI().isEmpty() ? list.key(index) : entry->NomeColunaAPI();
    const QString column = entry->NomeColunaDataSet().isEmpty() ? field : entry->NomeColunaDataSet();
    if (!field.isEmpty()) {
        compose(list, column, text, field);
        compose(list, column, number, field);
    }
    return 0;
}
