// The plug-in object: its global, the defaults of its hooks, what it forwards to its host
// implementation, the error handler per key object and when it reads and writes its palette set.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "ix/core/IxPaletteSetFile.h"
#include "ix/core/IxPlugin.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ix_plugin_test {

// The host implementation as the plug-in object sees it.
struct Impl {
    int32_t pluginId = 0;
    IxPlugin *plugin = nullptr;
    // Starts at 3 to differ from the 2 a plug-in answers without implementation and from the 4 of
    // getLanguage, so each number in the tests shows where it came from.
    int32_t dataLanguage = 3;
    std::vector<int32_t> disabled;
    std::vector<int32_t> values;
    bool destroyed = false;
};
Impl g_impl;

// The plug-in object carries the implementation as an opaque pointer. The cast back is valid only
// because create made that pointer from an Impl in the first place.
Impl *Of(IxPluginImpl *impl) {
    return reinterpret_cast<Impl *>(impl);
}

IxPluginHost Host() {
    IxPluginHost host;
    host.create = [](int32_t id, IxPlugin *plugin) {
        g_impl.pluginId = id;
        g_impl.plugin = plugin;
        return reinterpret_cast<IxPluginImpl *>(&g_impl);
    };
    // Only sets a flag: g_impl is a global and must not be deleted, and the test reads the flag
    // after the plug-in is gone.
    host.destroy = [](IxPluginImpl *impl) { Of(impl)->destroyed = true; };
    host.getLanguage = [](IxPluginImpl *) { return int32_t(4); };
    host.getDataLanguage = [](IxPluginImpl *impl) { return Of(impl)->dataLanguage; };
    host.setDataLanguage = [](IxPluginImpl *impl, int32_t language) {
        Of(impl)->dataLanguage = language;
        return int32_t(0);
    };
    host.getImplementations = [](IxPluginImpl *, LBArray2 &out) {
        out.Clear();
        (void)out.Add(ZTWString(u"InActionComponent"), 0xAD006);
    };
    // An id counts as enabled unless it is in the disabled list, so 0xAD057 answers 1 at first and
    // 0 once setImplEnabled has recorded it.
    host.isImplEnabled = [](IxPluginImpl *impl, int32_t id) -> int16_t {
        for (int32_t off : Of(impl)->disabled)
            if (off == id)
                return 0;
        return 1;
    };
    host.setImplEnabled = [](IxPluginImpl *impl, int32_t id, int16_t enable) {
        if (!enable)
            Of(impl)->disabled.push_back(id);
    };
    host.takeValue = [](IxPluginImpl *impl, int32_t value) { Of(impl)->values.push_back(value); };
    return host;
}

class IxPluginTest : public ::testing::Test {
protected:
    // g_impl outlives each test, so disabled ids, taken values and the destroyed flag would
    // otherwise carry over into the next one. This runs before the test body, hence before a
    // plug-in can store itself there.
    void SetUp() override { g_impl = Impl(); }
};

TEST_F(IxPluginTest, WithoutImplementationTheForwardingOperationsAnswerTheirDefaults) {
    testsupport::ScopedSlot<IxPluginHost> slot{IxPluginHostSlot};
    IxPlugin plugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS"));
    EXPECT_EQ(plugin.GetImpl(), nullptr);
    EXPECT_EQ(plugin.GetLanguage(), 2);
    EXPECT_EQ(plugin.GetDataLanguage(), 2);
    // Without an implementation the setters report success but change nothing: the UI language is
    // still 2 after being set to 4.
    EXPECT_EQ(plugin.SetDataLanguage(3), 0);
    EXPECT_EQ(plugin.SetUILanguage(4), 0);
    EXPECT_EQ(plugin.GetUILanguage(), 2);
    // The answer is neither the 0 nor the 1 of a real implementation. It is nonzero, so a plain
    // truth test would read it as enabled.
    EXPECT_EQ(plugin.IsImplEnabled(0xAD006), 0x7FFF);
    plugin.SetImplEnabled(0xAD006, 0);
    LBArray2 implementations;
    (void)implementations.Add(ZTWString(u"kept"), 1);
    // The caller's list must stay untouched, so the entry added above is still counted. The
    // routine in Host() clears the list first, which is why the other test gets exactly its one
    // entry.
    plugin.GetImplementations(implementations);
    EXPECT_EQ(implementations.GetCount(), 1);
    plugin.Hook12(5);
}

TEST(IxPluginHostTypeTest, ThePluginAnswersTheKindThatNewHandlesGet) {
    // Both queries below have to follow this one setting. If they disagreed, new handles would be
    // made for another host than the one the plug-in reports.
    testsupport::ScopedSetting kind(IxSettings().hostKind, IxHostKind::XPress);
    EXPECT_EQ(IxPlugin::GetHostType(), 2);
    EXPECT_EQ(IxHostKind::GetCurrent(), 2);
    // No XPress-style model here: a story made now has no implementation.
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> none(IxStoryXPressSlot);
    EXPECT_EQ(IxStory().GetImpl(), nullptr);
}

TEST_F(IxPluginTest, TheHooksAnswerTheirDefaults) {
    testsupport::ScopedSlot<IxPluginHost> slot{IxPluginHostSlot};
    IxPlugin plugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS"));
    EXPECT_EQ(plugin.Startup(), 0);
    EXPECT_EQ(plugin.StartHook(), 0);
    EXPECT_EQ(plugin.CreatePalettes(), 0);
    EXPECT_EQ(plugin.LoadModuleStates(), 0);
    EXPECT_EQ(plugin.SaveModuleStates(), 0);
    EXPECT_EQ(plugin.Shutdown(), 0);
    EXPECT_EQ(plugin.IsInteractive(), 1);
    ZTWString text(u"left");
    EXPECT_EQ(plugin.GetText(0x20004, text), 0);
    // Nonzero starting values make the zero checks below meaningful: a SetLanguage that left its
    // output arguments alone would fail them.
    int32_t a = 7, b = 8, c = 9;
    EXPECT_EQ(plugin.SetLanguage(3, 3, a, b, c), 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0);
}

TEST_F(IxPluginTest, TheImplementationIsMadeWithTheIdAndTheObjectAndGoesWithIt) {
    testsupport::ScopedSlot<IxPluginHost> slot{IxPluginHostSlot, Host};
    // With no plug-in alive the global is null and the id is 0. The same two answers are expected
    // again after the block, so the destructor has to undo what the constructor registered.
    EXPECT_EQ(IxPlugin::Get(), nullptr);
    EXPECT_EQ(IxPlugin::GetPluginId(), 0);
    {
        // The inner block ends the plug-in's life before the final checks. Construction alone
        // registers the object and calls create; no Startup is needed for either.
        IxPlugin plugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS"));
        EXPECT_EQ(IxPlugin::Get(), &plugin);
        EXPECT_EQ(IxPlugin::GetPluginId(), 0xAD200);
        EXPECT_EQ(g_impl.pluginId, 0xAD200);
        EXPECT_EQ(g_impl.plugin, &plugin);
        EXPECT_EQ(plugin.GetImpl(), reinterpret_cast<IxPluginImpl *>(&g_impl));
        EXPECT_EQ(plugin.GetName(), ZTWString(u"VESK CS"));
        EXPECT_EQ(plugin.GetConfigName(), ZTWString(u"CS"));

        EXPECT_EQ(plugin.GetLanguage(), 4);
        EXPECT_EQ(plugin.GetDataLanguage(), 3);
        EXPECT_EQ(plugin.SetDataLanguage(2), 0);
        EXPECT_EQ(plugin.GetDataLanguage(), 2);
        EXPECT_EQ(plugin.IsImplEnabled(0xAD057), 1);
        plugin.SetImplEnabled(0xAD057, 0);
        EXPECT_EQ(plugin.IsImplEnabled(0xAD057), 0);
        LBArray2 implementations;
        plugin.GetImplementations(implementations);
        ASSERT_EQ(implementations.GetCount(), 1);
        EXPECT_EQ(implementations.GetKeyAt(0), 0xAD006);
        plugin.Hook12(12);
        EXPECT_EQ(g_impl.values, std::vector<int32_t>{12});
        EXPECT_FALSE(g_impl.destroyed);
    }
    EXPECT_TRUE(g_impl.destroyed);
    EXPECT_EQ(IxPlugin::Get(), nullptr);
    EXPECT_EQ(IxPlugin::GetPluginId(), 0);
}

TEST_F(IxPluginTest, OneErrorHandlerPerKeyObjectMadeAtTheFirstRequest) {
    testsupport::ScopedSlot<IxPluginHost> slot{IxPluginHostSlot};
    IxPlugin plugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS"));
    // The handler is found by the value of the key: a separately built reference with the same
    // 0x1000 and 10 yields the same pointer, while 11 yields another. No host implementation is
    // needed for this.
    IxLayObjErrHandler *first = plugin.GetLayObjErrHandler(IxUIDRef(0x1000, 10));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->IsInteractive(), 1);
    EXPECT_EQ(plugin.GetLayObjErrHandler(IxUIDRef(0x1000, 10)), first);
    IxLayObjErrHandler *second = plugin.GetLayObjErrHandler(IxUIDRef(0x1000, 11));
    EXPECT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(plugin.GetLayObjErrHandler(IxUIDRef()), nullptr);
    // Asked again after a second handler was added, so pointers handed out earlier must stay valid
    // as the collection grows.
    EXPECT_EQ(plugin.GetLayObjErrHandler(IxUIDRef(0x1000, 10)), first);
}

class FeaturePlugin : public IxPlugin {
public:
    FeaturePlugin() : IxPlugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS")) {}
    // InitVersion calls this before it reads the file. The one feature added here is the 1 in
    // "read 2 1".
    void FillFeatureTable(IxPaletteSetConfig &config) override {
        g_fileLog.push_back("fill");
        (void)config.GetFeatures().Add(ZTWString(u"Layout"), 7);
    }
    // Static so that the capture-free lambdas of the file routines can log to it as well, which
    // puts the hook and the routines into one sequence. It is shared by all objects of the class.
    static std::vector<std::string> g_fileLog;
};
std::vector<std::string> FeaturePlugin::g_fileLog;

TEST_F(IxPluginTest, InitVersionReadsThePaletteSetAfterTheFeaturesAndPrepareQuitWritesIt) {
    testsupport::ScopedSlot<IxPluginHost> slot{IxPluginHostSlot};
    FeaturePlugin::g_fileLog.clear();
    IxPaletteSetFile file;
    // Changes the set and still reports an error. The id 4 in the later "palettes 4" and "write 4"
    // entries shows that what was read is used despite that code.
    file.read = [](const ZTWString &name, IxPaletteSetConfig &set) -> int32_t {
        // The modules' features are there when the file is read.
        FeaturePlugin::g_fileLog.push_back("read " + std::to_string(name.GetLength()) + " " +
                                           std::to_string(set.GetFeatures().GetCount()));
        set.SetId(4);
        return 0x700B4;
    };
    file.write = [](const ZTWString &, const IxPaletteSetConfig &set) -> int32_t {
        FeaturePlugin::g_fileLog.push_back("write " + std::to_string(set.GetId()));
        return 0;
    };
    // The host palettes are built from the set as the file left it; a failure does not stop the start.
    file.createPalettes = [](const IxPaletteSetConfig &set) -> int32_t {
        FeaturePlugin::g_fileLog.push_back("palettes " + std::to_string(set.GetId()));
        return 0x70019;
    };
    testsupport::ScopedSlot<IxPaletteSetFile> files{IxPaletteSetFileSlot, file};
    FeaturePlugin plugin;
    // Answers 0 although the read gave 0x700B4 and the palettes 0x70019; neither error reaches the
    // caller.
    EXPECT_EQ(plugin.InitVersion(), 0);
    EXPECT_EQ(plugin.PrepareQuit(), 0);
    EXPECT_EQ(FeaturePlugin::g_fileLog, (std::vector<std::string>{"fill", "read 2 1", "palettes 4", "write 4"}));
    // Without the file's routines the set stays as the modules made it.
    files.Clear();
    // A new object, because the first one's set already holds id 4 from the read. Here the id
    // stays 0, and the single feature shows that the table is filled even when there is no file to
    // read.
    FeaturePlugin alone;
    EXPECT_EQ(alone.InitVersion(), 0);
    EXPECT_EQ(alone.PrepareQuit(), 0);
    EXPECT_EQ(alone.GetPaletteSetConfig().GetFeatures().GetCount(), 1);
    EXPECT_EQ(alone.GetPaletteSetConfig().GetId(), 0);
}

} // namespace ix_plugin_test
