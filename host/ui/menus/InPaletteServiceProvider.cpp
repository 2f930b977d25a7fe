#include "host/ui/menus/InPaletteServiceProvider.h"

void InPaletteServiceProvider::GetName(PMString *name) {
    if (name)
        *name = PMString("InPaletteServiceProvider Responder Service", PMString::kNoTranslate);
}
