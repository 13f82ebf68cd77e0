/*
 * Converts remotable objects to JSON and back, guided by the property descriptors of their class.
 * Writing walks the properties of the class and picks the form by kind, descending into nested
 * objects and arrays. Reading walks the members of the JSON object instead, looks up the property
 * for each and builds a value of its kind, so properties the JSON leaves out keep what they had. A
 * JSON value of the wrong sort ends in an exception naming the property. A single property can
 * also be set from plain text.
 */
#include "webservices/RemotableJson.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "webservices/BankSlipJson.h"
#include "webservices/XmlValueCodec.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <cmath>

namespace vorne::webservices {

using namespace vorne::soap;

namespace {
// The cast is unchecked: call it only for a type of kind Object, whose info is then a class
// descriptor.
const RemotableClass& classOf(const XsTypeRef& type)
{
    return static_cast<const RemotableClass&>(*type.info);
}

const ArrayTypeInfo& arrayOf(const XsTypeRef& type)
{
    return static_cast<const ArrayTypeInfo&>(*type.info);
}

// Writes one scalar, also as an item of a simple array. An invalid QVariant means "no value" and
// becomes null; kinds without a case of their own become quoted text.
QByteArray simpleJson(const QString& property, const XsTypeRef& type, const QVariant& value)
{
    if (!value.isValid())
        return "null";
    switch (type.kind) {
    case XsKind::Int: case XsKind::Short: case XsKind::Long: case XsKind::UnsignedByte:
        return bankSlipJsonValue(property, value, TJSONTipoCampo::tpInteger);
    case XsKind::Double:
        return bankSlipJsonValue(property, value, TJSONTipoCampo::tpNumeric);
    case XsKind::Boolean:
        return value.toBool() ? "true" : "false";
    // A variant declares no kind, so the type actually held decides: the integer 5 goes out as a
    // number, the string "5" in quotes.
    case XsKind::Variant:
        if (value.typeId() == QMetaType::Bool)
            return value.toBool() ? "true" : "false";
        if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
            return bankSlipJsonValue(property, value, TJSONTipoCampo::tpInteger);
        if (value.typeId() == QMetaType::Double)
            return bankSlipJsonValue(property, value, TJSONTipoCampo::tpNumeric);
        return jsonString(value.toString());
    default:
        return jsonString(simpleToText(type, value));
    }
}

// Declared ahead because objectJson and propertyJson call each other for nested objects.
QByteArray objectJson(const Remotable* object);

QByteArray propertyJson(const Remotable& object, int index)
{
    const PropertyInfo& p = object.propertyAt(index);
    switch (p.type.kind) {
    case XsKind::Object:
        return objectJson(object.object(p.name));
    case XsKind::Decimal: {
        // The decimal hands over its own text, with no detour through a double that could change
        // its digits.
        const XSDecimal* d = object.decimal(p.name);
        return d ? bankSlipJsonValue(p.name, d->text(), TJSONTipoCampo::tpNumeric) : QByteArray("null");
    }
    case XsKind::DateTime: {
        const XSDateTime* d = object.dateTime(p.name);
        return d ? jsonString(d->text()) : QByteArray("null");
    }
    case XsKind::Array: {
        const ArrayTypeInfo& array = arrayOf(p.type);
        // An array of objects always gives a list, "[]" when it has no items. An array of simple
        // values distinguishes unset, written as null, from empty.
        if (array.holdsObjects()) {
            QByteArray json = "[";
            // The size exceeds 1 once anything follows the opening bracket, so the comma comes
            // only from the second item on.
            for (const auto& item : object.objects(p.name))
                json += (json.size() > 1 ? "," : "") + objectJson(item.get());
            return json + ']';
        }
        const QVariant value = object.value(p.name);
        if (!value.isValid())
            return "null";
        // Bytes travel as one base64 string, not as a list of numbers: the bytes 1, 2, 3 become
        // "AQID".
        if (array.item().kind == XsKind::UnsignedByte)
            return jsonString(QString::fromLatin1(value.toByteArray().toBase64()));
        QByteArray json = "[";
        for (const QVariant& item : value.toList())
            json += (json.size() > 1 ? "," : "") + simpleJson(p.name, array.item(), item);
        return json + ']';
    }
    default:
        return simpleJson(p.name, p.type, object.value(p.name));
    }
}

QByteArray objectJson(const Remotable* object)
{
    if (!object)
        return "null";
    QByteArray json = "{";
    for (int i = 0; i < int(object->remotableClass().properties().size()); ++i) {
        const PropertyInfo& p = object->propertyAt(i);
        // A property that is not stored is left out entirely, rather than written as null. The
        // comma therefore depends on the text so far and not on i: if property 0 is skipped,
        // property 1 must not start with a comma.
        if (!object->isStored(p.name))
            continue;
        json += (json.size() > 1 ? "," : "") + jsonString(p.name) + ':' + propertyJson(*object, i);
    }
    return json + '}';
}

[[noreturn]] void misfit(const QString& property, const QJsonValue& value)
{
    // QJsonDocument serialises only arrays and objects, so a bare value is wrapped in an array and
    // the brackets are cut off again: true becomes [true], then true.
    const QString shown = value.isString() ? value.toString() : QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    throw Exception(Catalogue::tr("Valor %1 não serve para a propriedade %2").arg(shown, property));
}

// Reverse of simpleJson: null gives an invalid QVariant. A string is accepted for any kind here
// and converted by simpleFromText, except that a variant keeps it as a string.
QVariant simpleFromJson(const QString& property, const XsTypeRef& type, const QJsonValue& value)
{
    if (value.isNull())
        return {};
    if (value.isString())
        return type.kind == XsKind::Variant ? QVariant(value.toString()) : simpleFromText(type, value.toString());
    if (value.isBool()) {
        if (type.kind != XsKind::Boolean && type.kind != XsKind::Variant)
            misfit(property, value);
        return value.toBool();
    }
    if (value.isDouble()) {
        const double d = value.toDouble();
        switch (type.kind) {
        case XsKind::Double: return d;
        // JSON has one number type, so a whole value is taken as an integer: 5 and 5.0 both give
        // the integer 5, while 5.5 stays a double.
        case XsKind::Variant: return d == qint64(d) ? QVariant(qint64(d)) : QVariant(d);
        case XsKind::Int: case XsKind::Short: case XsKind::Long: case XsKind::UnsignedByte:
            // Beyond 2^53 a JSON number has already lost digits: such integers come as text.
            if (d != std::trunc(d) || std::fabs(d) > 9007199254740992.0)
                misfit(property, value);
            return simpleFromText(type, QString::number(qint64(d)));
        default:
            // Seventeen significant digits identify every double uniquely.
            return simpleFromText(type, QString::number(d, 'g', 17));
        }
    }
    // Reached by arrays and objects, which no simple kind can take.
    misfit(property, value);
}

// Null gives a null pointer, not an empty object. Nested objects recurse through fillFromJson; if
// that throws, the unique_ptr frees the half-filled object.
std::unique_ptr<Remotable> objectFromJson(const QString& property, const RemotableClass& cls, const QJsonValue& value)
{
    if (value.isNull())
        return nullptr;
    if (!value.isObject())
        misfit(property, value);
    auto object = std::make_unique<Remotable>(cls);
    fillFromJson(*object, value.toObject());
    return object;
}

QString decimalText(const QString& property, const QJsonValue& value)
{
    // Text is passed on digit for digit, so it suits amounts with more digits than a double holds.
    // A number takes the shortest fixed notation that reads back as the same double: 0.1 gives
    // "0.1" and 1e3 gives "1000".
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    misfit(property, value);
}
} // namespace

QByteArray remotableToJson(const Remotable& object)
{
    return objectJson(&object);
}

// Sets the properties one at a time, so when one value is refused, those already handled keep
// their new values.
void fillFromJson(Remotable& object, const QJsonObject& json)
{
    for (auto it = json.begin(); it != json.end(); ++it) {
        const QString name = it.key();
        const QJsonValue value = it.value();
        const PropertyInfo& p = object.propertyAt(object.indexOf(name));
        switch (p.type.kind) {
        case XsKind::Object:
            object.setObject(name, objectFromJson(name, classOf(p.type), value));
            break;
        case XsKind::Decimal:
            object.setDecimal(name, value.isNull() ? nullptr : std::make_unique<XSDecimal>(XSDecimal::fromText(decimalText(name, value))));
            break;
        case XsKind::DateTime:
            // Checked first because toString() yields an empty string for a value that is not a
            // string, and a number would reach the date parser as empty text.
            if (!value.isNull() && !value.isString())
                misfit(name, value);
            object.setDateTime(name, value.isNull() ? nullptr : std::make_unique<XSDateTime>(XSDateTime::fromText(value.toString())));
            break;
        case XsKind::Array: {
            const ArrayTypeInfo& array = arrayOf(p.type);
            // Counterpart of the base64 form in propertyJson; it must come before the test for a
            // JSON array, since these bytes arrive as a string.
            if (array.item().kind == XsKind::UnsignedByte) {
                if (!value.isString())
                    misfit(name, value);
                object.setValue(name, QByteArray::fromBase64(value.toString().toLatin1()));
                break;
            }
            // toArray() returns an empty array for other values, so without this test a wrong
            // value would silently empty the list.
            if (!value.isArray())
                misfit(name, value);
            if (array.holdsObjects()) {
                // Items are collected before the property is set, so a bad item leaves the old
                // list in place. A null item becomes a null pointer and keeps its position.
                std::vector<std::unique_ptr<Remotable>> items;
                for (const QJsonValue& item : value.toArray())
                    items.push_back(objectFromJson(name, classOf(array.item()), item));
                object.setObjects(name, std::move(items));
            } else {
                QVariantList items;
                for (const QJsonValue& item : value.toArray())
                    items << simpleFromJson(name, array.item(), item);
                object.setValue(name, items);
            }
            break;
        }
        default:
            object.setValue(name, simpleFromJson(name, p.type, value));
        }
    }
}

// Sets one property from plain text, choosing the setter by kind as fillFromJson does. Objects and
// lists have no plain text form here and are refused.
void setFromText(Remotable& object, const QString& property, const QString& text)
{
    const PropertyInfo& p = object.propertyAt(object.indexOf(property));
    switch (p.type.kind) {
    case XsKind::Decimal:
        object.setDecimal(property, std::make_unique<XSDecimal>(XSDecimal::fromText(text)));
        return;
    case XsKind::DateTime:
        object.setDateTime(property, std::make_unique<XSDateTime>(XSDateTime::fromText(text)));
        return;
    case XsKind::Object: case XsKind::Array:
        throw Exception(Catalogue::tr("%1 é um objeto ou uma lista: dê-o em JSON (--json)").arg(property));
    default:
        // A variant keeps the text as a string, so "5" does not turn into a number; other kinds
        // are converted to their own type.
        object.setValue(property, p.type.kind == XsKind::Variant ? QVariant(text) : simpleFromText(p.type, text));
    }
}

} // namespace vorne::webservices
