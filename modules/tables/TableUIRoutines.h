// What the table palette's actions share: the session's factory and the end of a dialog.
#pragma once

#include "app/contracts/IModuleApp.h"
#include "base/core/object/ZTErrors.h"
#include "modules/tables/ModTableUI.h"

#include <cstdint>

namespace table_ui {

inline DataModelFactory *FactoryOf(const ModTableUI &module) {
    IModuleApp *app = module.GetApp();
    return app ? app->GetDataModelFactory() : nullptr;
}

// A cancelled dialog ends the action without an error.
[[nodiscard]] inline int32_t Finish(int32_t rc) {
    return rc == ZTErr::CMDCANC ? 0 : rc;
}

} // namespace table_ui
