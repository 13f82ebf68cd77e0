// Compiled against the PostgreSQL driver's own include folder: the Oracle front end both drivers
// share resolves, a header of the embedded engine beside it must not.
#include "drivers/oracle/SqlTokenizer.h"
#include "drivers/qtsql/QtSqlConnection.h"
#include "drivers/sqlite/OracleTranslator.h"
