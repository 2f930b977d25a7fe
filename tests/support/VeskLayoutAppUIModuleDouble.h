// The application's user-interface module contract answering as a module whose dialogs are
// cancelled and which loads no palette set. A test double derives from it and overrides what its
// test looks at.
#pragma once

#include "app/contracts/IModVeskLayoutAppUI.h"

#include <cstdint>

namespace testsupport {

class VeskLayoutAppUIModuleDouble : public IModVeskLayoutAppUI {
public:
    int32_t ShowLoginDialog(ConfigW *, ZTDatabaseConfig *) override { return 0; }
    int32_t ShowSettingsDialog(ConfigData *) override { return 0; }
    int32_t LoadPaletteSet(const uicKeyObj &, IxPaletteSetConfig &) override { return 0; }
};

} // namespace testsupport
