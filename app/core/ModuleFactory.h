// Start-up's making of the modules: the rows of the module factory table (ModuleMakerSlots.h) in
// their order, each module registering itself with the session's module manager as it is made.
//
// Unlike the original chain, which treats a module that could not be made as a failure, a row
// whose slot no library fills is skipped: a module that is not built into the plug-in is simply
// absent, and its handle answers null as for any module that is not installed. A maker that
// answers null (memory short) still ends the chain with 0x70019, the modules made up to then
// staying registered. Without a module manager nothing is made: a module registers with the
// manager, which owns it, and one made without it would be owned by nobody.
#pragma once

#include <cstdint>

class ModVeskLayoutBase;

class ModuleFactory {
public:
    // The core list, then CreateUIModules with the ModTable made (or null), then the module made
    // after it. 0, or 0x70019 at the first maker that answers null.
    [[nodiscard]] static int32_t CreateModules();
    // The user-interface list; the makers that are handed a module get table. 1, or 0 at the
    // first maker that answers null (the rest are not made).
    [[nodiscard]] static int32_t CreateUIModules(ModVeskLayoutBase *table);
};
