// The open-template item's dialog over the application's login and template documents module.
#pragma once

#include <cstdint>

class DocParam;
class IModuleApp;

// 0 after OK with the job filled, ZTErr::CMDCANC after Cancel, else the dialog's error.
[[nodiscard]] int32_t RunOpenTemplateDialog(IModuleApp &app, DocParam &job);
