#include "host/ui/dialogs/InUIConfig.h"

constinit ZTHookSlot<InUIConfigHook> InUIConfigSlot("InUIConfigSlot");

ZTWConfig *InUIConfig::Get() {
    InUIConfigHook hook = InUIConfigSlot.Get();
    return hook ? hook() : nullptr;
}
