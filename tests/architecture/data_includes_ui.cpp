// Compiled against the data layer's own include folder: its headers resolve, a header of the
// user-interface layer above it must not.
#include "data/Query.h"
#include "ui/Form.h"
