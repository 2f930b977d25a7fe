// The plug-in object: its global, the defaults of its hooks, what it forwards to its host
// implementation, the error handler per key object and the palette set it reads and writes.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "ix/core/IxPalleteUtils.h"
#include "ix/core/IxPlugin.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxStory.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace ix_plugin_test {

// The host implementation as the plug-in object sees it.
struct Impl {
    int32_t pluginId = 0;
    IxPlugin *plugin = nullptr;
    int32_t dataLanguage = 3;
    std::vector<int32_t> disabled;
    std::vector<int32_t> values;
    bool destroyed = false;
};
Impl g_impl;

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
    void SetUp() override { g_impl = Impl(); }
};

TEST_F(IxPluginTest, WithoutImplementationTheForwardingOperationsAnswerTheirDefaults) {
    testsupport::ScopedSlot<IxPluginHost> slot{IxPluginHostSlot};
    IxPlugin plugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS"));
    EXPECT_EQ(plugin.GetImpl(), nullptr);
    EXPECT_EQ(plugin.GetLanguage(), 2);
    EXPECT_EQ(plugin.GetDataLanguage(), 2);
    EXPECT_EQ(plugin.SetDataLanguage(3), 0);
    EXPECT_EQ(plugin.IsImplEnabled(0xAD006), 0x7FFF);
    plugin.SetImplEnabled(0xAD006, 0);
    LBArray2 implementations;
    (void)implementations.Add(ZTWString(u"kept"), 1);
    plugin.GetImplementations(implementations);
    EXPECT_EQ(implementations.GetCount(), 1);
    plugin.Hook12(5);
}

TEST(IxPluginHostTypeTest, ThePluginAnswersTheKindThatNewHandlesGet) {
    const int32_t saved = IxPlugin::GetHostType();
    IxPlugin::SetHostType(2);
    EXPECT_EQ(IxPlugin::GetHostType(), 2);
    EXPECT_EQ(IxHostKind::GetCurrent(), 2);
    // No XPress-style model here: a story made now has no implementation.
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> none(IxStoryXPressSlot);
    EXPECT_EQ(IxStory().GetImpl(), nullptr);
    IxPlugin::SetHostType(saved);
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
    int32_t a = 7, b = 8, c = 9;
    EXPECT_EQ(plugin.SetLanguage(3, 3, a, b, c), 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0);
}

TEST_F(IxPluginTest, TheImplementationIsMadeWithTheIdAndTheObjectAndGoesWithIt) {
    testsupport::ScopedSlot<IxPluginHost> slot{IxPluginHostSlot, Host};
    EXPECT_EQ(IxPlugin::Get(), nullptr);
    EXPECT_EQ(IxPlugin::GetPluginId(), 0);
    {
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
    IxLayObjErrHandler *first = plugin.GetLayObjErrHandler(IxUIDRef(0x1000, 10));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->IsInteractive(), 1);
    EXPECT_EQ(plugin.GetLayObjErrHandler(IxUIDRef(0x1000, 10)), first);
    IxLayObjErrHandler *second = plugin.GetLayObjErrHandler(IxUIDRef(0x1000, 11));
    EXPECT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(plugin.GetLayObjErrHandler(IxUIDRef()), nullptr);
    EXPECT_EQ(plugin.GetLayObjErrHandler(IxUIDRef(0x1000, 10)), first);
}

// The roaming application-data folder of the test, as the environment names it.
class PaletteSetFolder {
public:
    PaletteSetFolder() {
        const char *old = std::getenv("XDG_CONFIG_HOME");
        m_had = old != nullptr;
        if (old)
            m_old = old;
        setenv("XDG_CONFIG_HOME", m_folder.Path().c_str(), 1);
    }
    ~PaletteSetFolder() {
        if (m_had)
            setenv("XDG_CONFIG_HOME", m_old.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
    const testsupport::TempFolder &Folder() const { return m_folder; }

private:
    testsupport::TempFolder m_folder;
    bool m_had = false;
    std::string m_old;
};

class FeaturePlugin : public IxPlugin {
public:
    FeaturePlugin() : IxPlugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS")) {}
    void FillFeatureTable(IxPaletteSetConfig &config) override {
        ++filled;
        (void)config.GetFeatures().Add(ZTWString(u"Layout"), 7);
    }
    int filled = 0;
};

TEST_F(IxPluginTest, InitVersionFillsTheFeaturesAndReadsThePaletteSetThatPrepareQuitWrote) {
    testsupport::ScopedSlot<IxPluginHost> slot{IxPluginHostSlot};
    PaletteSetFolder folder;
    std::filesystem::create_directories(folder.Folder().Local("zentavia/CS"));
    {
        FeaturePlugin plugin;
        // No file yet: the set stays as the feature table made it.
        EXPECT_EQ(plugin.InitVersion(), 0);
        EXPECT_EQ(plugin.filled, 1);
        IxPaletteSetConfig &set = plugin.GetPaletteSetConfig();
        ASSERT_EQ(set.GetFeatures().GetCount(), 1);
        set.SetId(4);
        set.SetName(ZTWString(u"Mine & <yours>"));
        (void)set.GetFeatures().Add(ZTWString(u""), 12);
        EXPECT_EQ(plugin.PrepareQuit(), 0);
    }
    const std::string written = folder.Folder().Read("zentavia/CS/Default_Palette_Set.xml");
    EXPECT_EQ(written, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<uiconfig id=\"4\" name=\"Mine &amp; &lt;yours&gt;\"><feature id=\"7\" name=\"Layout\"/>"
                       "<feature id=\"12\"/><controls/></uiconfig>");
    FeaturePlugin again;
    EXPECT_EQ(again.InitVersion(), 0);
    const IxPaletteSetConfig &set = again.GetPaletteSetConfig();
    EXPECT_EQ(set.GetId(), 4);
    EXPECT_EQ(set.GetName(), ZTWString(u"Mine & <yours>"));
    // The module's feature is not doubled by the file's entry of the same key.
    ASSERT_EQ(set.GetFeatures().GetCount(), 2);
    ZTKeyArr wanted;
    wanted.Add(12);
    EXPECT_EQ(set.IsAnyFeatureEnabled(wanted), 1);
    EXPECT_EQ(set.IsAnyFeatureEnabled(ZTKeyArr()), 0);
}

TEST_F(IxPluginTest, AMalformedPaletteSetFileIsReportedAndLeavesTheSetAsItWas) {
    PaletteSetFolder folder;
    std::filesystem::create_directories(folder.Folder().Local("zentavia/CS"));
    folder.Folder().Write("zentavia/CS/Default_Palette_Set.xml",
                          "<uiconfig id=\"3\" name=\"Read\"><feature id=\"9\"/><feature id=");
    IxPaletteSetConfig set;
    (void)set.GetFeatures().Add(ZTWString(u"Layout"), 7);
    EXPECT_NE(IxPalleteUtils::ReadPaletteSet(ZTWString(u"CS"), set), 0);
    EXPECT_EQ(set.GetId(), 0);
    EXPECT_EQ(set.GetName().GetLength(), 0);
    ASSERT_EQ(set.GetFeatures().GetCount(), 1);
    EXPECT_EQ(set.GetFeatures().GetKeyAt(0), 7);
    IxPaletteSetConfig copy(set);
    EXPECT_EQ(copy.GetFeatures().GetKeyAt(0), 7);
    copy.Clear();
    EXPECT_EQ(copy.GetFeatures().GetCount(), 0);
    EXPECT_EQ(copy.GetId(), 0);
}

TEST_F(IxPluginTest, TheFilesFeaturesReplaceTheModulesOnesAndAFileWithoutAnyKeepsThem) {
    PaletteSetFolder folder;
    std::filesystem::create_directories(folder.Folder().Local("zentavia/CS"));
    struct Case {
        const char *file;
        std::vector<int32_t> keys;
        int32_t id;
    };
    const Case cases[] = {
        // Listed twice, added once; the module's feature 7 is replaced.
        {"<uiconfig id=\"2\" name=\"\"><feature id=\"12\" name=\"A\"/><feature id=\"12\"/>"
         "<controls/></uiconfig>",
         {12},
         2},
        // No feature elements: the modules' features stay rather than every feature being off.
        {"<uiconfig id=\"5\"><controls/></uiconfig>", {7}, 5},
        // Another root is not interpreted.
        {"<other id=\"6\"><feature id=\"13\"/></other>", {7}, 0},
        // Features below another element are not the set's.
        {"<uiconfig id=\"1\"><controls><feature id=\"14\"/></controls></uiconfig>", {7}, 1},
    };
    for (const Case &c : cases) {
        folder.Folder().Write("zentavia/CS/Default_Palette_Set.xml", c.file);
        IxPaletteSetConfig set;
        (void)set.GetFeatures().Add(ZTWString(u"Layout"), 7);
        EXPECT_EQ(IxPalleteUtils::ReadPaletteSet(ZTWString(u"CS"), set), 0) << c.file;
        std::vector<int32_t> keys;
        for (int32_t i = 0; i < set.GetFeatures().GetCount(); ++i)
            keys.push_back(set.GetFeatures().GetKeyAt(i));
        EXPECT_EQ(keys, c.keys) << c.file;
        EXPECT_EQ(set.GetId(), c.id) << c.file;
    }
}

TEST_F(IxPluginTest, ASetWithOnlyFeaturesIsWrittenAndAFreshSetIsNot) {
    PaletteSetFolder folder;
    std::filesystem::create_directories(folder.Folder().Local("zentavia/CS"));
    const std::string file = folder.Folder().Local("zentavia/CS/Default_Palette_Set.xml");
    EXPECT_EQ(IxPalleteUtils::WritePaletteSet(ZTWString(u"CS"), IxPaletteSetConfig()), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    IxPaletteSetConfig set;
    (void)set.GetFeatures().Add(ZTWString(u"Layout"), 7);
    EXPECT_EQ(IxPalleteUtils::WritePaletteSet(ZTWString(u"CS"), set), 0);
    EXPECT_EQ(folder.Folder().Read("zentavia/CS/Default_Palette_Set.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<uiconfig id=\"0\" name=\"\"><feature id=\"7\" name=\"Layout\"/><controls/></uiconfig>");
}

} // namespace ix_plugin_test
