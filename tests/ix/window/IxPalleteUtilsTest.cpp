// The palette set built from live windows, and the user's palette-set file read into it and
// written from it, in a temporary roaming application-data folder.
#include "ix/window/IxPalleteUtils.h"

#include "base/core/container/ZTKeyArr.h"
#include "ix/core/IxControlConfig.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxViewConfig.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxWindow.h"
#include "ix/window/IxWindowManager.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ix_pallete_utils_test {

// The session data's routine is a lambda without captures, so it reaches the fixture's window
// manager through this global.
IxWindowManager *gWindows = nullptr;
// Entries are keyed by widget id and outlive a test. Button sets a value for each button it makes,
// so an old entry with the same id is overwritten.
std::map<int32_t, int32_t> gValues;
std::vector<std::string> gEnabled;

// Supplies the texts behind the title and button text ids. The ampersands in them are there to
// show how names are derived from menu-style captions.
class Plugin : public IxPlugin {
public:
    Plugin() : IxPlugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS")) {}
    // An unknown id gives an empty text and still returns 0, so a caller can't tell it from
    // success by the code.
    int32_t GetText(int32_t textId, ZTWString &out) override {
        static const std::map<int32_t, const char16_t *> texts = {
            {1, u"&Components"}, {2, u"&New && more"}, {3, u"Hidden"}, {4, u"Pictures"}, {5, u"Show"}};
        const auto it = texts.find(textId);
        out = ZTWString(it == texts.end() ? u"" : it->second);
        return 0;
    }
};

// A window that answers from constructor arguments and needs no window host. Its features go into
// the inherited list and decide whether its palette is available: {7} is met by the set ModulesSet
// makes, {99} is not.
class Window : public IxWindow {
public:
    Window(int32_t id, int32_t titleTextId, int32_t configId, int32_t parentId, std::vector<int32_t> features)
        : IxWindow(titleTextId, configId), m_id(id), m_parentId(parentId) {
        for (int32_t feature : features)
            (void)m_featureIds.Add(feature);
    }
    int32_t GetWindowId() override { return m_id; }
    int32_t GetParentWindowId() override { return m_parentId; }
    int32_t GetWindowKind() override { return 2; }
    int32_t IsShown() override { return 0; }

private:
    int32_t m_id;
    int32_t m_parentId;
};

// Control implementations that keep a value and record enabling, keyed by widget id.
IxControlHost ControlHost() {
    IxControlHost host;
    // The handle is a heap copy of the widget id. The value and enabling routines get just the
    // handle, so the id must be stored in it to find the control's entry again.
    host.create = [](IxControl *control, int32_t) {
        return reinterpret_cast<IxControlImpl *>(new int32_t(control->GetWidgetId()));
    };
    host.destroy = [](IxControlImpl *impl) { delete reinterpret_cast<int32_t *>(impl); };
    host.setValue = [](IxControlImpl *impl, int32_t value) { gValues[*reinterpret_cast<int32_t *>(impl)] = value; };
    host.getValue = [](IxControlImpl *impl) { return gValues[*reinterpret_cast<int32_t *>(impl)]; };
    host.setEnabled = [](IxControlImpl *impl, int32_t enabled) {
        gEnabled.push_back(std::to_string(*reinterpret_cast<int32_t *>(impl)) + "=" + std::to_string(enabled));
    };
    return host;
}

// The features go into the button's action ids, which decide availability as a window's features
// do for its palette. A viewId of -1 leaves the button without a configuration id, so it gets no
// entry in the set.
IxImageButton *Button(IxWindow *window, int32_t widgetId, int32_t textId, int32_t viewId, int32_t value,
                      std::vector<int32_t> features = {}) {
    auto *button = new IxImageButton(window, widgetId, textId, viewId);
    button->SetValue(value);
    for (int32_t feature : features)
        (void)button->GetActionIds().Add(feature);
    return button;
}

class IxPalleteUtilsTest : public ::testing::Test {
protected:
    // Redirects the configuration folder to a temporary one, so the tests do not touch the user's
    // own palette set. The members, including the plug-in, are already built when this body runs.
    IxPalleteUtilsTest() {
        const char *old = std::getenv("XDG_CONFIG_HOME");
        // Remembers whether the variable existed at all, since an empty value must be put back as
        // empty and a missing one must be removed.
        m_hadHome = old != nullptr;
        // The text is copied before setenv runs, because the pointer from getenv may no longer be
        // valid after the environment changes.
        if (old)
            m_oldHome = old;
        setenv("XDG_CONFIG_HOME", m_folder.Path().c_str(), 1);
        std::filesystem::create_directories(m_folder.Local("zentavia/CS"));
        gWindows = &m_windows;
        IxSessionData data;
        data.windowManager = [] { return gWindows; };
        m_session.Fill(data);
        m_controls.Fill(ControlHost());
        gEnabled.clear();
    }
    // The plug-in goes first, while the temporary folder is still the configuration folder and the
    // host slots are still filled. The members, with their windows, are destroyed after this body.
    ~IxPalleteUtilsTest() override {
        m_plugin.reset();
        if (m_hadHome)
            setenv("XDG_CONFIG_HOME", m_oldHome.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        gWindows = nullptr;
    }

    // Palette 10 (feature 7) with its button 20; palette 11 (feature 99); two windows outside the
    // set; palette 12 below window 0xAD600 with button 21 (feature 8).
    void AddWindows() {
        // The second button has no configuration id and the two windows below lack either a
        // configuration id or a title. They check what is left out of the set, which ends up with
        // palettes 10, 11 and 12.
        auto *components = new Window(0xAD4DA, 1, 10, 0, {7});
        Button(components, 0x100, 2, 20, 5);
        Button(components, 0x101, 2, -1, 6);
        (void)m_windows.AddWindow(components);
        (void)m_windows.AddWindow(new Window(0xAD4DB, 3, 11, 0, {99}));
        (void)m_windows.AddWindow(new Window(0xAD4DC, 3, -1, 0, {}));
        (void)m_windows.AddWindow(new Window(0xAD4DD, -1, 13, 0, {}));
        // The parent id is carried into the palette's configuration. The window itself needs no
        // feature, while its button needs feature 8, so the palette can be available with an
        // unavailable button in it.
        auto *pictures = new Window(0xAD4DE, 4, 12, 0xAD600, {});
        Button(pictures, 0x102, 5, 21, 0, {8});
        (void)m_windows.AddWindow(pictures);
    }
    // Stands for the features the modules enable: 7 and nothing else. Features 8 and 99 are
    // therefore missing until a file brings them in.
    IxPaletteSetConfig ModulesSet() {
        IxPaletteSetConfig set;
        (void)set.GetFeatures().Add(ZTWString(u"Layout"), 7);
        return set;
    }
    void WriteFile(const std::string &text) { m_folder.Write("zentavia/CS/Default_Palette_Set.xml", text); }
    std::string ReadFile() { return m_folder.Read("zentavia/CS/Default_Palette_Set.xml"); }

    // "id:visible/available" of palettes and their controls in list order.
    static std::string Flags(const IxPaletteSetConfig &set) {
        // Each entry ends with a space, the last one too, so the expected strings must end with
        // one. Palettes are followed directly by their controls, so a missing, extra or reordered
        // entry changes the text.
        std::string out;
        for (int32_t p = 0; p < set.GetPalettes().GetCount(); ++p) {
            const IxPaletteConfig *palette = set.GetPalettes().Get(p);
            out += std::to_string(palette->GetId()) + ":" + std::to_string(palette->GetVisible()) + "/" +
                   std::to_string(palette->GetAvailable()) + " ";
            for (int32_t c = 0; c < palette->GetControls().GetCount(); ++c) {
                const IxControlConfig *control = palette->GetControls().Get(c);
                out += std::to_string(control->GetId()) + ":" + std::to_string(control->GetVisible()) + "/" +
                       std::to_string(control->GetAvailable()) + " ";
            }
        }
        return out;
    }

    testsupport::TempFolder m_folder;
    bool m_hadHome = false;
    std::string m_oldHome;
    testsupport::ScopedSlot<IxSessionData> m_session{IxSessionDataSlot};
    testsupport::ScopedSlot<IxControlHost> m_controls{IxControlHostSlot};
    testsupport::ScopedSlot<IxPluginHost> m_pluginHost{IxPluginHostSlot};
    std::unique_ptr<Plugin> m_plugin = std::make_unique<Plugin>();
    // Declared last and so destroyed first: the windows it still lists are deleted while the
    // control and session slots are in place. Moving it above the slots would reverse that.
    IxWindowManager m_windows;
};

TEST_F(IxPalleteUtilsTest, TheSetIsBuiltFromWindowsWithATitleAndAConfigurationIdAndTheirImageButtons) {
    AddWindows();
    IxPaletteSetConfig set = ModulesSet();
    // Palette 10 needs feature 7, which the set has, and gets 1/1. Palette 11 needs 99 and button
    // 21 needs 8, so both get 0/0. Button 20 and palette 12 ask for no feature and are available.
    ASSERT_EQ(IxPalleteUtils::FillPaletteSetConfig(set), 0);
    // Features not enabled make the palette and the button unavailable and hidden.
    EXPECT_EQ(Flags(set), "10:1/1 20:1/1 11:0/0 12:1/1 21:0/0 ");
    const IxPaletteConfig *components = set.FindPalette(10);
    // The ampersand of the caption is dropped from the name.
    EXPECT_EQ(components->GetName(), ZTWString(u"Components"));
    EXPECT_EQ(components->GetParentWindowId(), 0);
    EXPECT_EQ(components->GetOwner(), &set);
    // The doubled ampersand is dropped as well and not turned into a single one. The spaces on
    // both sides of it stay, which is why the name has two.
    EXPECT_EQ(components->GetControls().Get(0)->GetName(), ZTWString(u"New  more"));
    EXPECT_EQ(components->GetControls().Get(0)->GetValue(), 5);
    EXPECT_EQ(set.FindPalette(12)->GetParentWindowId(), 0xAD600);
    // Without a file the read gives just that set, built afresh each time.
    IxPaletteSetConfig read = ModulesSet();
    // The second read goes into an already filled set. If it added to the old palettes, the
    // comparison with the set built once would fail.
    ASSERT_EQ(IxPalleteUtils::ReadPaletteSet(ZTWString(u"CS"), read), 0);
    ASSERT_EQ(IxPalleteUtils::ReadPaletteSet(ZTWString(u"CS"), read), 0);
    EXPECT_EQ(read.Equals(set), 1);
}

TEST_F(IxPalleteUtilsTest, TheFileWrittenForOnePaletteWithAListViewIsTheFormatsExample) {
    auto *components = new Window(0xAD4DA, 1, 10, 0, {7});
    Button(components, 0x100, 2, 20, 5);
    (void)m_windows.AddWindow(components);
    IxPaletteSetConfig set = ModulesSet();
    ASSERT_EQ(IxPalleteUtils::FillPaletteSetConfig(set), 0);
    // The list view a list box of the palette would list.
    auto *view = new IxViewConfig(ZTWString(), 30, 1, 1);
    // The view is added before it gets its action, and the action still reaches the file. The set
    // therefore holds this very object, and the test does not delete it.
    ASSERT_EQ(set.FindPalette(10)->AddView(view), 0);
    ASSERT_EQ(view->GetActions().Add(new IxControlConfig(ZTWString(u"Place"), -1, 31, 1, 1)), 0);
    ASSERT_EQ(IxPalleteUtils::WritePaletteSet(ZTWString(u"CS"), set), 0);
    // Nested views come before the palette's own actions. The button's value 5 and the
    // availability flags are not written, while an id of 0 and an empty name are.
    EXPECT_EQ(ReadFile(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<uiconfig id=\"0\" name=\"\"><feature id=\"7\" name=\"Layout\"/><controls>"
                          "<view id=\"10\" name=\"Components\" visible=\"1\"><view id=\"30\" name=\"\" visible=\"1\">"
                          "<action id=\"31\" name=\"Place\" visible=\"1\"/></view>"
                          "<action id=\"20\" name=\"New  more\" visible=\"1\"/></view></controls></uiconfig>");
}

// The order matters for palette 11 in the first case. Judged by the modules' feature 7 it would be
// unavailable and the file's flag would be passed over; judged by the file's feature 99 it is
// available and becomes 0/1. Button 21 needs feature 8, which neither case has, so it stays 0/0
// although the first file asks for it to be visible.
TEST_F(IxPalleteUtilsTest, TheFilesFeaturesDecideAvailabilityBeforeItsVisibilityIsApplied) {
    AddWindows();
    // One run: the file's text, the feature ids expected in the set after reading, and the flags
    // expected from Flags.
    struct Case {
        std::string file;
        std::vector<int32_t> features;
        std::string flags;
    };
    const std::vector<Case> cases = {
        // Feature 99 instead of 7: palette 11 becomes available and takes the file's flag,
        // palette 10 is unavailable and keeps its built state.
        {"<uiconfig id=\"3\" name=\"Set\"><feature id=\"99\"/><controls><view id=\"10\" visible=\"1\"/>"
         "<view id=\"11\" visible=\"0\"/><view id=\"12\" visible=\"0\"><action id=\"21\" visible=\"1\"/></view>"
         "</controls></uiconfig>",
         {99},
         "10:0/0 20:1/1 11:0/1 12:0/1 21:0/0 "},
        // A file without features keeps the modules' ones, so palette 10 and its button stay
        // available and take the file's flags.
        {"<uiconfig id=\"3\"><controls><view id=\"10\" visible=\"0\"><action id=\"20\" visible=\"0\"/></view>"
         "<view id=\"11\" visible=\"1\"/></controls></uiconfig>",
         {7},
         "10:0/1 20:0/1 11:0/0 12:1/1 21:0/0 "},
    };
    // Each round overwrites the same file and starts from a fresh modules' set, so the features of
    // one case can't reach the next. The windows stay the same.
    for (const Case &c : cases) {
        WriteFile(c.file);
        IxPaletteSetConfig set = ModulesSet();
        ASSERT_EQ(IxPalleteUtils::ReadPaletteSet(ZTWString(u"CS"), set), 0) << c.file;
        EXPECT_EQ(set.GetId(), 3);
        // Compares the whole key list, so features that were merged instead of replaced would show
        // up as an extra key.
        std::vector<int32_t> keys;
        for (int32_t i = 0; i < set.GetFeatures().GetCount(); ++i)
            keys.push_back(set.GetFeatures().GetKeyAt(i));
        EXPECT_EQ(keys, c.features) << c.file;
        EXPECT_EQ(Flags(set), c.flags) << c.file;
    }
}

TEST_F(IxPalleteUtilsTest, WhatIsWrittenReadsBackAndUnavailablePalettesAreLeftOut) {
    AddWindows();
    IxPaletteSetConfig set = ModulesSet();
    // There is no file yet, so this gives the set built from the windows. The changes below then
    // play the user's edits.
    ASSERT_EQ(IxPalleteUtils::ReadPaletteSet(ZTWString(u"CS"), set), 0);
    set.SetId(4);
    set.SetName(ZTWString(u"Mine"));
    set.FindPalette(10)->FindControl(20)->SetVisible(0);
    set.FindPalette(12)->SetVisible(0);
    ASSERT_EQ(IxPalleteUtils::WritePaletteSet(ZTWString(u"CS"), set), 0);
    // Palette 11 needs feature 99 and is unavailable, so its id must not occur anywhere in the
    // text.
    EXPECT_EQ(ReadFile().find("id=\"11\""), std::string::npos);
    IxPaletteSetConfig again = ModulesSet();
    ASSERT_EQ(IxPalleteUtils::ReadPaletteSet(ZTWString(u"CS"), again), 0);
    // The unavailable palette 11 comes back from the live windows and not from the file, which is
    // how the sets can be equal although it was not written. The 0/1 entries for 20 and 12 are the
    // user's edits, hidden but still available.
    EXPECT_EQ(again.Equals(set), 1);
    EXPECT_EQ(Flags(again), "10:1/1 20:0/1 11:0/0 12:0/1 21:0/0 ");
}

TEST_F(IxPalleteUtilsTest, AMalformedFileIsReportedGivesTheBuiltSetAndIsLeftAsItIs) {
    AddWindows();
    // The text breaks off after a valid id, name and feature. A reader that filled the set as it
    // went would leave id 3 or feature 9 behind, which the checks on the id and the features below
    // would notice.
    const std::string broken = "<uiconfig id=\"3\" name=\"Read\"><feature id=\"9\"/><feature id=";
    WriteFile(broken);
    IxPaletteSetConfig set = ModulesSet();
    testsupport::ErrorRecorder log{testsupport::ErrorRecorder::Catalogue::HexMessages};
    EXPECT_NE(IxPalleteUtils::ReadPaletteSet(ZTWString(u"CS"), set), 0);
    // The log names the file.
    EXPECT_EQ(log.Count("Default_Palette_Set.xml"), 1) << log.Count("message");
    EXPECT_EQ(set.GetId(), 0);
    ASSERT_EQ(set.GetFeatures().GetCount(), 1);
    EXPECT_EQ(set.GetFeatures().GetKeyAt(0), 7);
    EXPECT_EQ(Flags(set), "10:1/1 20:1/1 11:0/0 12:1/1 21:0/0 ");
    // A failed read must not replace the user's file with the built set.
    EXPECT_EQ(ReadFile(), broken);
}

TEST_F(IxPalleteUtilsTest, ASetWithOnlyFeaturesIsWrittenAndADefaultOneWithoutFeaturesIsNot) {
    const std::string file = m_folder.Local("zentavia/CS/Default_Palette_Set.xml");
    // A set with id 0, no name, no features and no palettes counts as nothing to save: the call
    // succeeds but creates no file.
    ASSERT_EQ(IxPalleteUtils::WritePaletteSet(ZTWString(u"CS"), IxPaletteSetConfig()), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_EQ(IxPalleteUtils::WritePaletteSet(ZTWString(u"CS"), ModulesSet()), 0);
    EXPECT_EQ(ReadFile(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<uiconfig id=\"0\" name=\"\"><feature id=\"7\" name=\"Layout\"/><controls/></uiconfig>");
    // And the plug-in object gets the features back through its start-up routines.
    testsupport::ScopedSlot<IxPaletteSetFile> files{IxPaletteSetFileSlot, IxPalleteUtilsFileRoutines()};
    // The old plug-in is destroyed before the new one is made. The assignment alone would build
    // the new object first, and both would exist for a moment.
    m_plugin.reset();
    m_plugin = std::make_unique<Plugin>();
    // The new object starts without the set written above. Its start-up reaches the file through
    // the routines in the slot, so feature 7 below comes from the file.
    EXPECT_EQ(m_plugin->InitVersion(), 0);
    ASSERT_EQ(m_plugin->GetPaletteSetConfig().GetFeatures().GetCount(), 1);
    EXPECT_EQ(m_plugin->GetPaletteSetConfig().GetFeatures().GetKeyAt(0), 7);
}

TEST_F(IxPalleteUtilsTest, ControlsAreEnabledAsTheirPalettesConfigurationSays) {
    auto *window = new Window(0xAD4DA, 1, 10, 0, {});
    Button(window, 0x100, 2, 20, 0);
    Button(window, 0x101, 2, 21, 0, {8});
    Button(window, 0x102, 2, 22, 0, {7});
    Button(window, 0x103, 2, -1, 0, {8});
    Button(window, 0x104, 2, 23, 0);
    (void)m_windows.AddWindow(window);
    IxPaletteSetConfig set = ModulesSet();
    ASSERT_EQ(IxPalleteUtils::FillPaletteSetConfig(set), 0);
    // Button 23 is available but hidden, which must disable it just as a missing feature does.
    set.FindPalette(10)->FindControl(23)->SetVisible(0);
    // Drops what was recorded while the buttons were made, so the list holds just the calls of the
    // function under test.
    gEnabled.clear();
    ZTKeyArr widgets;
    for (int32_t id : {0x100, 0x101, 0x102, 0x103, 0x104, 0x999})
        (void)widgets.Add(id);
    EXPECT_EQ(IxPalleteUtils::ApplyConfigToControls(window, *set.FindPalette(10), widgets), 0);
    // The ids appear in decimal, 0x100 as 256. 257 needs feature 8, which is missing, and 260 was
    // hidden, so both are disabled. 259 also names feature 8 but has no configuration id, so it is
    // enabled. 0x999 belongs to no control and leaves no entry.
    EXPECT_EQ(gEnabled, (std::vector<std::string>{"256=1", "257=0", "258=1", "259=1", "260=0"}));
}

TEST_F(IxPalleteUtilsTest, WithoutTheHostsPaletteRoutinesNothingIsLaidOutOrInstalled) {
    testsupport::ScopedSlot<IxPalleteUtilsHost> none{IxPalleteUtilsHostSlot};
    auto *window = new Window(0xAD4DB, 1, 10, 0, {});
    Button(window, 0x100, 2, 20, 0);
    (void)m_windows.AddWindow(window);
    IxPaletteSetConfig set = ModulesSet();
    ASSERT_EQ(IxPalleteUtils::FillPaletteSetConfig(set), 0);
    gEnabled.clear();
    ZTKeyArr widgets;
    (void)widgets.Add(0x100);
    // Starting at -1 shows that all four results are written even when nothing is laid out.
    int32_t left = -1, top = -1, right = -1, bottom = -1;
    EXPECT_EQ(IxPalleteUtils::ApplyPaletteConfig(window, widgets, *set.FindPalette(10), 4, 6, 200, 300, left, top,
                                                 right, bottom),
              0);
    // The result is an empty rectangle at the given position: right equals left at 4 and bottom
    // equals top at 6. The limits 200 and 300 do not appear in it.
    EXPECT_EQ((std::vector<int32_t>{left, top, right, bottom}), (std::vector<int32_t>{4, 6, 4, 6}));
    // Without the routines the controls are not even enabled or disabled, although the button has
    // an entry in the configuration.
    EXPECT_TRUE(gEnabled.empty());
    EXPECT_EQ(IxPalleteUtils::ApplyPaletteSet(set), 0);
    // Applying a set without routines counts as success, but installing a workspace reports an
    // error.
    EXPECT_EQ(IxPalleteUtils::InstallWorkspace(ZTWString(u"Document Default.xml")), 0x70015);
}

} // namespace ix_pallete_utils_test
