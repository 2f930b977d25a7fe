// The application's loops over the registered modules, one per lifecycle slot of ModBase. Each
// loop walks the session's module manager from the first entry and reads the count again before
// every step, so a module registered while a loop runs (as ModCompUI::Init makes
// EditComponentHelperUI) is reached by that loop after every earlier entry. The loops of slots 1
// to 7 stop at the first non-zero code and answer it; the others call every module. Without a
// module manager no module is called and the loops answer 0.
#pragma once

#include <cstdint>
#include <functional>

class ConfigW;
class IxPaletteSetConfig;
class IxUIDRef;
class VeskLayoutAppImpl;
class ZTObjArr;

class ModuleHooks {
public:
    // Stores the application into each module right before calling its Init.
    [[nodiscard]] static int32_t Init(VeskLayoutAppImpl *app);
    [[nodiscard]] static int32_t LateStartHook();
    [[nodiscard]] static int32_t PrepareQuit();
    [[nodiscard]] static int32_t CreatePalettes();
    [[nodiscard]] static int32_t StartHook();
    // advance, when given, runs after each module's call (the login's progress).
    [[nodiscard]] static int32_t ReadConfiguration(const std::function<void()> &advance = {});
    static void Logout();
    // The state and feature loops run only with an INI configuration; without one no module is
    // asked.
    static void LoadState(ConfigW *ini);
    static void SaveState(ConfigW *ini);
    static void FillFeatureTable(ConfigW *ini, IxPaletteSetConfig &table);
    static void CheckDocument(const IxUIDRef &document, ZTObjArr &ruleIds, ZTObjArr &results);
};
