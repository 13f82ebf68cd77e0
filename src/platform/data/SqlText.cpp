#include "data/SqlText.h"

#include "core/SqlQuoting.h"
#include "drivers/oracle/SqlTokenizer.h"

namespace vorne::data {

QStringList parameterNamesIn(const QString& sql) { return db::oracle::SqlTokenizer::parameterNames(sql); }

QString quoteString(const QString& text) { return sqlStringLiteral(text); }

QString quoteIdentifier(const QString& name) { return sqlQuotedIdentifier(name); }

} // namespace vorne::data
