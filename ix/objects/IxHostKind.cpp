/*
 * Answers from the session settings, read afresh on each call.
 */
#include "ix/objects/IxHostKind.h"

#include "ix/objects/IxSessionSettings.h"

int32_t IxHostKind::GetCurrent() {
    return IxSettings().hostKind;
}
