#pragma once
// Statement texts for Qt's ODBC driver, whose parameter markers are `?`, bound by position.
#include "drivers/qtsql/PgTranslator.h"

namespace vorne::db::qtsql {

// The PostgreSQL statements with each $N written `?`; each statement's parameter list then names
// what every `?` binds, in order.
PgTranslation withPositionalMarkers(PgTranslation translation);

// An Oracle statement sent as the library wrote it: `:name` markers become `?` and a closing ';'
// of a statement that is not a block is left out (one statement per call). Throws DatabaseError
// for an empty statement.
PgTranslation oracleAsWritten(const QString& sql);

} // namespace vorne::db::qtsql
