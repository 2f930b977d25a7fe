/*
 * Gives the service an untranslated name; a null target is skipped.
 */
#include "host/document/observers/InLinkStateServiceProvider.h"

void InLinkStateServiceProvider::GetName(PMString *name) {
    if (name)
        *name = PMString("InLinkStateServiceProvider Service", PMString::kNoTranslate);
}
