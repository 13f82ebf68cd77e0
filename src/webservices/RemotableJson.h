#pragma once
// Remotable objects to JSON and back, for commands that call services by hand (vorne-soap).
//
// Out: one JSON member per property, in element order; an optional element never received is left
// out and an absent or nil one is null. Decimals are written as exact numbers and date-times as ISO
// texts, as the bank-slip field map writes its numbers and dates; enumerations by member name; byte
// streams in base64; arrays as arrays.
// In: the same shapes. A member the class does not have, or a value that does not fit its
// property, raises vorne::Exception naming the property.
#include "soap/Remotable.h"
#include <QJsonObject>

namespace vorne::webservices {

QByteArray remotableToJson(const soap::Remotable& object);
void fillFromJson(soap::Remotable& object, const QJsonObject& json);
// One simple property (string, number, boolean, enumeration, decimal, date-time) from its text.
void setFromText(soap::Remotable& object, const QString& property, const QString& text);

} // namespace vorne::webservices
