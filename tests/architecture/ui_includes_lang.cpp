// Compiled against the user-interface layer's own include folder: its headers resolve, a header of
// the language layer above it must not.
#include "ui/Form.h"
#include "lang/WindowTranslator.h"
