/*
 * Gives the print-setup service an untranslated name; null is skipped.
 */
#include "host/document/observers/InPrintSetupProvider.h"

void InPrintSetupProvider::GetName(PMString *name) {
    if (name)
        *name = PMString("InPrintSetupProvider Service", PMString::kNoTranslate);
}
