// A palette set given to the plug-in object: copied into its own, handed to its hook, written at
// once and the host palettes made from it; the file's error comes back first.
#include "ix/core/IxPlugin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxPaletteSetFile.h"
#include "tests/support/ScopedSlot.h"

namespace ix_plugin_palette_set_test {

// The hook and both routines append to this one log, so the order of its entries is the order of
// the steps. Nothing empties it between tests, so each test clears it before it acts.
std::vector<std::string> g_log;
int32_t g_writeResult = 0;
int32_t g_applyResult = 0;

class HookPlugin : public IxPlugin {
public:
    HookPlugin() : IxPlugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS")) {}
    void Hook11(void *arg) override {
        const auto *set = static_cast<const IxPaletteSetConfig *>(arg);
        // The comparison prints as 1 or 0: "hook 1 6" means that the hook got the plug-in's own
        // set, already holding id 6, and not the caller's object.
        g_log.push_back("hook " + std::to_string(set == &GetPaletteSetConfig()) + " " + std::to_string(set->GetId()));
    }
};

IxPaletteSetFile File() {
    IxPaletteSetFile file;
    file.write = [](const ZTWString &name, const IxPaletteSetConfig &set) {
        // The length tells which name arrives: 2 fits "CS", while "VESK CS" would log 7.
        g_log.push_back("write " + std::to_string(name.GetLength()) + " " + std::to_string(set.GetId()));
        return g_writeResult;
    };
    return file;
}

IxPluginHost Host() {
    IxPluginHost host;
    host.applyPaletteSet = [](const IxPaletteSetConfig &set) {
        g_log.push_back("apply " + std::to_string(set.GetId()));
        return g_applyResult;
    };
    return host;
}

TEST(IxPluginPaletteSetTest, TheNewSetIsCopiedHookedWrittenAndApplied) {
    struct Case {
        int32_t write, apply, result;
    };
    // Success, a failure of the palettes alone, then both failing, where the write's 0x700B4 wins
    // over the later 0x90005.
    for (const Case &c : {Case{0, 0, 0}, Case{0, 0x90005, 0x90005}, Case{0x700B4, 0x90005, 0x700B4}}) {
        SCOPED_TRACE(c.result);
        testsupport::ScopedSlot<IxPluginHost> host{IxPluginHostSlot, Host};
        testsupport::ScopedSlot<IxPaletteSetFile> files{IxPaletteSetFileSlot, File};
        g_log.clear();
        g_writeResult = c.write;
        g_applyResult = c.apply;
        HookPlugin plugin;
        IxPaletteSetConfig set;
        set.SetId(6);
        ASSERT_EQ(set.GetFeatures().Add(ZTWString(u"Layout"), 7), 0);
        EXPECT_EQ(plugin.SetPaletteSet(set), c.result);
        EXPECT_EQ(plugin.GetPaletteSetConfig().GetId(), 6);
        EXPECT_EQ(plugin.GetPaletteSetConfig().GetFeatures().GetCount(), 1);
        // Even a failed write leaves the palettes made from the new set.
        EXPECT_EQ(g_log, (std::vector<std::string>{"hook 1 6", "write 2 6", "apply 6"}));
    }
}

TEST(IxPluginPaletteSetTest, ItsOwnSetGivenBackIsKeptAndWithoutRoutinesOnlyTheHookRuns) {
    testsupport::ScopedSlot<IxPluginHost> host{IxPluginHostSlot};
    testsupport::ScopedSlot<IxPaletteSetFile> files{IxPaletteSetFileSlot};
    g_log.clear();
    HookPlugin plugin;
    plugin.GetPaletteSetConfig().SetId(3);
    // Source and destination are the same object here, so a copy that emptied its destination
    // first would lose id 3. The log holds only the hook's entry because both slots have no
    // routines, and the result is still 0.
    EXPECT_EQ(plugin.SetPaletteSet(plugin.GetPaletteSetConfig()), 0);
    EXPECT_EQ(plugin.GetPaletteSetConfig().GetId(), 3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"hook 1 3"}));
}

} // namespace ix_plugin_palette_set_test
