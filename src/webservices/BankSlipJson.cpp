#include "BankSlipJson.h"
#include "core/Exception.h"
#include "soap/XSDecimal.h"
#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

namespace vorne::webservices {

namespace {

QByteArray jsonString(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

[[noreturn]] void badValue(const QString& column, const QVariant& value, const char* what)
{
    throw Exception(QStringLiteral("Valor \"%1\" da coluna %2 não é %3").arg(value.toString(), column, QString::fromUtf8(what)));
}

// Decimal text of a value given as number or as text with '.' or ',' as separator.
QString decimalText(const QString& column, const QVariant& value)
{
    QString text = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float
                       ? QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest)
                       : value.toString().trimmed();
    if (!text.contains(QLatin1Char('.')))
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    try {
        return soap::XSDecimal::fromText(text).text();
    } catch (const Exception&) {
        badValue(column, value, "um número");
    }
}

// Rounds decimal text half away from zero to two places, on the digits themselves.
QByteArray money(const QString& column, const QVariant& value)
{
    QString text = decimalText(column, value);
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    QString whole = text.section(QLatin1Char('.'), 0, 0);
    QString fraction = text.section(QLatin1Char('.'), 1, 1).leftJustified(3, QLatin1Char('0'));
    qlonglong cents = (whole + fraction.left(2)).toLongLong() + (fraction.at(2) >= QLatin1Char('5') ? 1 : 0);
    const QString result = QStringLiteral("%1%2.%3")
                               .arg(negative && cents != 0 ? QStringLiteral("-") : QString())
                               .arg(cents / 100)
                               .arg(cents % 100, 2, 10, QLatin1Char('0'));
    return result.toLatin1();
}

QByteArray render(const QString& column, const QVariant& value, TJSONTipoCampo type)
{
    switch (type) {
    case TJSONTipoCampo::tpString:
        if (value.typeId() == QMetaType::QDate)
            return jsonString(value.toDate().toString(QStringLiteral("dd/MM/yyyy")));
        if (value.typeId() == QMetaType::QDateTime)
            return jsonString(value.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        if (value.typeId() == QMetaType::Double)
            return jsonString(QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest));
        return jsonString(value.toString());
    case TJSONTipoCampo::tpNumeric:
        return decimalText(column, value).toLatin1();
    case TJSONTipoCampo::tpInteger: {
        bool ok = false;
        const qlonglong v = value.toString().trimmed().toLongLong(&ok);
        if (!ok)
            badValue(column, value, "um inteiro");
        return QByteArray::number(v);
    }
    case TJSONTipoCampo::tpBoolean: {
        if (value.typeId() == QMetaType::Bool)
            return value.toBool() ? "true" : "false";
        const QString t = value.toString().trimmed().toUpper();
        if (t == QLatin1String("S") || t == QLatin1String("1") || t == QLatin1String("TRUE") || t == QLatin1String("T"))
            return "true";
        if (t == QLatin1String("N") || t == QLatin1String("0") || t == QLatin1String("FALSE") || t == QLatin1String("F"))
            return "false";
        badValue(column, value, "um valor lógico");
    }
    case TJSONTipoCampo::tpDate: {
        const QDate d = value.toDate();
        if (!d.isValid())
            badValue(column, value, "uma data");
        return jsonString(d.toString(Qt::ISODate));
    }
    case TJSONTipoCampo::tpDateTime: {
        const QDateTime d = value.toDateTime();
        if (!d.isValid())
            badValue(column, value, "uma data e hora");
        return jsonString(d.toString(Qt::ISODate));
    }
    case TJSONTipoCampo::tpMoney:
        return money(column, value);
    }
    return {};
}

} // namespace

QByteArray composeBankSlipJson(const FieldMapList& fields, const RowReader& row)
{
    QByteArray json = "{";
    bool first = true;
    for (int i = 0; i < fields.count(); ++i) {
        const TDeDadosParaJSON* entry = fields.object(i);
        if (!entry)
            continue;
        const QString field = entry->NomeColunaAPI().isEmpty() ? fields.key(i) : entry->NomeColunaAPI();
        const QString column = entry->NomeColunaDataSet().isEmpty() ? field : entry->NomeColunaDataSet();
        if (field.isEmpty())
            continue;
        const std::optional<QVariant> value = row(column);
        if (!value || value->isNull())
            continue;
        if (!first)
            json += ',';
        first = false;
        json += jsonString(field) + ':' + render(column, *value, entry->TipoDoCampoJSON());
    }
    return json + '}';
}

QByteArray composeBankSlipJson(const FieldMapList& fields, const QVariantHash& row)
{
    return composeBankSlipJson(fields, [&row](const QString& column) -> std::optional<QVariant> {
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            if (it.key().compare(column, Qt::CaseInsensitive) == 0)
                return it.value();
        return std::nullopt;
    });
}

} // namespace vorne::webservices
