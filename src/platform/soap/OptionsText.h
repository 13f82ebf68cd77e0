#pragma once
// The options text of registrations: a bracketed list of key and quoted value pairs separated by a
// comma and a blank, e.g. [ReturnName="AdicionarCargaResult"] or [Namespace="...", ArrayItemName="int"].
#include <QList>
#include <QPair>
#include <QString>

namespace vorne::soap {

using OptionsList = QList<QPair<QString, QString>>;

QString formatOptions(const OptionsList& options);
// Value of one key, empty when absent. Malformed text yields no keys.
QString optionValue(const QString& optionsText, const QString& key);

} // namespace vorne::soap
