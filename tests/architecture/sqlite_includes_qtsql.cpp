// Compiled against the embedded engine's own include folder: the Oracle front end both drivers
// share resolves, a header of the PostgreSQL driver beside it must not.
#include "drivers/oracle/SqlTokenizer.h"
#include "drivers/sqlite/SqliteConnection.h"
#include "drivers/qtsql/PgTranslator.h"
