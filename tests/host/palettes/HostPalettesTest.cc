// Palettes of a plug-in on the headless host: their panels made by the palette services in tab
// groups, the palette-set file read into the plug-in's set and written back, palettes shown and
// hidden, a palette the set does not allow hidden in a floating palette of its own, and the flyout
// menu registered as dynamic host actions whose ids come back to the pool.
#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/hostsim/ui/HostUI.h"
#include "tests/host/palettes/PalettesIds.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace host_palettes_test {

using namespace palettesids;

template <class F> F Export(const char *name) {
    void *handle = dlopen(HOST_PALETTES_PLUGIN, RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return nullptr;
    auto f = reinterpret_cast<F>(dlsym(handle, name));
    dlclose(handle);
    return f;
}

std::string ReadText(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class HostPalettesTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = host.UseConfigFolder(folder.Path());
        std::filesystem::create_directories(folder.Path() + "/zentavia/CS");
    }
    void Load() {
        ASSERT_EQ(host.LoadPlugIn(HOST_PALETTES_PLUGIN), "");
        takeReport = Export<const char *(*)()>("PalettesTestTakeReport");
        initVersion = Export<int32_t (*)()>("PalettesTestInitVersion");
        prepareQuit = Export<int32_t (*)()>("PalettesTestPrepareQuit");
        show = Export<void (*)(int32_t)>("PalettesTestShow");
        hide = Export<void (*)(int32_t)>("PalettesTestHide");
        isShown = Export<int32_t (*)(int32_t)>("PalettesTestIsShown");
        flyout = Export<const char *(*)(int32_t)>("PalettesTestFlyout");
        choose = Export<void (*)(int32_t, int32_t)>("PalettesTestChooseEntry");
        setTitle = Export<void (*)(int32_t, const char16_t *)>("PalettesTestSetTitle");
        set = Export<const char *(*)()>("PalettesTestSet");
        takeSizes = Export<const char *(*)()>("PalettesTestTakeSizes");
        ASSERT_TRUE(takeReport && initVersion && prepareQuit && show && hide && isShown && flyout && choose &&
                    setTitle && set && takeSizes);
    }
    void WriteFile(const std::string &text) { std::ofstream(file, std::ios::binary) << text; }

    testsupport::TempFolder folder;
    testsupport::HostDriver host;
    std::string file;
    const char *(*takeReport)() = nullptr;
    int32_t (*initVersion)() = nullptr;
    int32_t (*prepareQuit)() = nullptr;
    void (*show)(int32_t) = nullptr;
    void (*hide)(int32_t) = nullptr;
    int32_t (*isShown)(int32_t) = nullptr;
    const char *(*flyout)(int32_t) = nullptr;
    void (*choose)(int32_t, int32_t) = nullptr;
    void (*setTitle)(int32_t, const char16_t *) = nullptr;
    const char *(*set)() = nullptr;
    const char *(*takeSizes)() = nullptr;
};

// The user's file as the plug-in wrote it: the image button hidden, the pictures palette hidden.
constexpr const char kFile[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<uiconfig id=\"2\" name=\"Mine\"><feature id=\"7\" name=\"Layout\"/><controls>"
    "<view id=\"10\" name=\"Components\" visible=\"1\"><action id=\"20\" name=\"Place\" visible=\"0\"/></view>"
    "<view id=\"11\" name=\"Elements\" visible=\"1\"/><view id=\"12\" name=\"Pictures\" visible=\"0\"/>"
    "</controls></uiconfig>";
// The same file written back: the elements palette's lists are views of the set, each with its
// entries.
constexpr const char kFileWritten[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<uiconfig id=\"2\" name=\"Mine\"><feature id=\"7\" name=\"Layout\"/><controls>"
    "<view id=\"10\" name=\"Components\" visible=\"1\"><action id=\"20\" name=\"Place\" visible=\"0\"/></view>"
    "<view id=\"11\" name=\"Elements\" visible=\"1\"><view id=\"30\" name=\"\" visible=\"1\">"
    "<action id=\"40\" name=\"Name\" visible=\"1\"/><action id=\"41\" name=\"Debug\" visible=\"1\"/>"
    "<action id=\"42\" name=\"Layout\" visible=\"1\"/><action id=\"43\" name=\"Price\" visible=\"1\"/></view>"
    "<view id=\"31\" name=\"\" visible=\"1\"><action id=\"40\" name=\"Name\" visible=\"1\"/></view></view>"
    "<view id=\"12\" name=\"Pictures\" visible=\"0\"/></controls></uiconfig>";

TEST_F(HostPalettesTest, PalettesGetPanelsInTabGroupsAndTheSetDecidesWhichMayBeShown) {
    WriteFile(kFile);
    Load();
    // One tab group per group key, each shown; the flyout menu is built at the first activation.
    EXPECT_EQ(host.DumpPanels(), "0xAD4E0 shown group 2 \"Elements\" flyout \"PaletteContextMenu709856\" context "
                                 "\"PaletteContextMenu709856\"\n"
                                 "0xAD4E1 shown group 2 \"Elements\" context \"PaletteContextMenu709857\"\n"
                                 "0xAD4E2 shown group 4 \"Pictures\" context \"PaletteContextMenu709858\"\n"
                                 "0xAD4E3 shown group 6 \"Debug\" context \"PaletteContextMenu709859\"\n");
    EXPECT_EQ(std::string(takeReport()), "activate 0xAD4E0\nactivate 0xAD4E1\nactivate 0xAD4E2\nactivate 0xAD4E3\n");
    // The set: built from the palettes, the file's flags on the available entries; the debug
    // palette's feature is not enabled.
    ASSERT_EQ(initVersion(), 0);
    EXPECT_EQ(std::string(set()), "10:1/1 20:0/1 11:1/1 12:0/1 13:0/0 ");

    // An allowed palette hides and shows again, and its window hears both.
    hide(kElements);
    EXPECT_EQ(isShown(kElements), 0);
    show(kElements);
    EXPECT_EQ(isShown(kElements), 1);
    EXPECT_EQ(std::string(takeReport()), "deactivate 0xAD4E1\nactivate 0xAD4E1\n");

    // Palettes the set does not allow (hidden by the file, or their feature off) are moved into a
    // floating palette of their own and hidden; their windows never hear they were shown.
    for (int32_t id : {kPictures, kDebug}) {
        hide(id);
        (void)takeReport();
        show(id);
        EXPECT_EQ(isShown(id), 0) << id;
        EXPECT_EQ(std::string(takeReport()), "") << id;
    }
    const std::string panels = host.DumpPanels();
    EXPECT_NE(panels.find("0xAD4E2 hidden group 8 "), std::string::npos) << panels;
    EXPECT_NE(panels.find("0xAD4E3 hidden group 10 "), std::string::npos) << panels;
    // The others stay where they were.
    EXPECT_NE(panels.find("0xAD4E1 shown group 2 "), std::string::npos) << panels;
}

TEST_F(HostPalettesTest, TheFlyoutMenuBecomesDynamicActionsWhoseIdsComeBackWhenItIsRebuilt) {
    Load();
    // The entry whose feature is off is left out; ids and entries stay aligned.
    EXPECT_EQ(std::string(flyout(kComponents)), "0x14ED00:101 0x14ED01:102 0x14ED02:104 ");
    EXPECT_EQ(host.DumpMenus(), "PaletteContextMenu709856\n  0x14ED00 Refresh\n  0x14ED01 Delete\n  0x14ED02 Info\n");
    EXPECT_EQ(host.ActionName(0x14ED00), u"Refresh");
    // A palette without a menu gets no flyout path and no actions.
    EXPECT_EQ(std::string(flyout(kElements)), "");
    EXPECT_EQ(host.DumpPanels().find("flyout \"PaletteContextMenu709857\""), std::string::npos);

    // Showing again rebuilds the menu at the next activation: the old ids go back to the pool
    // first, so the same ids are taken again and nothing is registered twice.
    hide(kComponents);
    show(kComponents);
    EXPECT_EQ(std::string(flyout(kComponents)), "0x14ED00:101 0x14ED01:102 0x14ED02:104 ");
    EXPECT_EQ(host.DumpMenus(), "PaletteContextMenu709856\n  0x14ED00 Refresh\n  0x14ED01 Delete\n  0x14ED02 Info\n");
    EXPECT_FALSE(host.IsActionRegistered(0x14ED03));

    // The chosen entry's position reaches the palette as its item id; one outside does nothing.
    (void)takeReport();
    choose(kComponents, 2);
    choose(kComponents, 3);
    choose(kComponents, -1);
    EXPECT_EQ(std::string(takeReport()), "item 0 104\n");

    // Chosen by the user, an entry's host action reaches the palette the same way.
    ASSERT_TRUE(host.PerformAction(0x14ED00));
    EXPECT_EQ(std::string(takeReport()), "item 0 101\n");
}

TEST_F(HostPalettesTest, TheSetWrittenBackIsTheFileItWasReadFromAndAFileWithoutFeaturesKeepsTheModules) {
    WriteFile(kFile);
    Load();
    ASSERT_EQ(initVersion(), 0);
    ASSERT_EQ(prepareQuit(), 0);
    // The unavailable debug palette is not written; the lists' views are.
    EXPECT_EQ(ReadText(file), kFileWritten);

    WriteFile("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<uiconfig id=\"3\" name=\"\"><controls>"
              "<view id=\"10\" visible=\"0\"/></controls></uiconfig>");
    ASSERT_EQ(initVersion(), 0);
    // The components palette keeps its module's feature 7 and takes the file's flag.
    EXPECT_EQ(std::string(set()), "10:0/1 20:1/1 11:1/1 12:1/1 13:0/0 ");

    // A malformed file leaves the set as the palettes build it and is not written over at once.
    const std::string broken = "<uiconfig id=\"4\"><controls><view id=";
    WriteFile(broken);
    (void)initVersion();
    EXPECT_EQ(std::string(set()), "10:1/1 20:1/1 11:1/1 12:1/1 13:0/0 ");
    EXPECT_EQ(ReadText(file), broken);
}

TEST_F(HostPalettesTest, APanelIsKeptInsideItsPalettesLimitsAndTheSizesReachThePalette) {
    Load();
    // Only a palette with limits that leave room is resizable.
    EXPECT_FALSE(host.ResizePanel(kPictures, 250, 400));
    (void)takeSizes();
    // A resize is reported one point larger each way; shown at that size, the size itself.
    ASSERT_TRUE(host.ResizePanel(kElements, 250, 400));
    EXPECT_EQ(std::string(takeSizes()), "0xAD4E1 251 401\n");
    hide(kElements);
    show(kElements);
    // The panel view reports it, then the window observer as it attaches.
    EXPECT_EQ(std::string(takeSizes()), "0xAD4E1 250 400\n0xAD4E1 250 400\n");
    // The same size again does nothing at all; a size outside the limits is brought inside.
    ASSERT_TRUE(host.ResizePanel(kElements, 250, 400));
    EXPECT_EQ(std::string(takeSizes()), "");
    ASSERT_TRUE(host.ResizePanel(kElements, 500, 50));
    EXPECT_EQ(std::string(takeSizes()), "0xAD4E1 401 101\n");
    // The palette services run again make nothing new: a group whose first panel cannot be made
    // (no view resource) stays without panels, the others have theirs.
    EXPECT_EQ(host.Panel(kNoView), nullptr);
    EXPECT_EQ(host.Panel(kAfterNoView), nullptr);
    const std::string panels = host.DumpPanels();
    host.InitPalettes();
    EXPECT_EQ(host.DumpPanels(), panels);
}

TEST_F(HostPalettesTest, ATitleIsThePanelsTextAndTheLabelOfItsPalette) {
    Load();
    setTitle(kPictures, u"Bilder & Grafik");
    EXPECT_NE(host.DumpPanels().find("0xAD4E2 shown group 4 \"Bilder & Grafik\""), std::string::npos)
        << host.DumpPanels();
}

TEST_F(HostPalettesTest, AShownPalettesTextsFollowTheInterfaceLanguage) {
    Load();
    auto setLanguage = Export<int32_t (*)(int32_t)>("PalettesTestSetLanguage");
    ASSERT_TRUE(setLanguage);
    ASSERT_EQ(isShown(kPictures), 1);
    // English (3), German (2), English again.
    for (const auto &[language, caption] :
         {std::pair<int32_t, std::u16string>{3, u"Caption"}, {2, u"Bildunterschrift"}, {3, u"Caption"}}) {
        ASSERT_EQ(setLanguage(language), 0);
        EXPECT_EQ(hostsim::user::ShownText(host.Panel(kPictures), kCaption), caption) << language;
    }
}

TEST_F(HostPalettesTest, AWorkspaceFileBesideTheModuleIsCopiedIntoTheHostsWorkspaceFolder) {
    Load();
    auto install = Export<int32_t (*)(const char16_t *)>("PalettesTestInstallWorkspace");
    ASSERT_TRUE(install);
    const std::string app = folder.Path() + "/app";
    const std::string workspaces = app + "/Presets/InDesign Workspaces/";
    std::filesystem::create_directories(workspaces);
    hostsim::HostUI::Get().SetAppFolder(app);
    // The module's folder is the build's: the file put there goes again at the end.
    const std::string name = "Workspace " + std::to_string(getpid()) + ".xml";
    const std::u16string wide(name.begin(), name.end());
    const std::string shipped = std::filesystem::path(HOST_PALETTES_PLUGIN).parent_path().string() + "/" + name;
    std::ofstream(shipped, std::ios::binary) << "<workspace/>";
    EXPECT_EQ(install(wide.c_str()), 0);
    EXPECT_EQ(ReadText(workspaces + name), "<workspace/>");
    // An installed file is replaced.
    std::ofstream(shipped, std::ios::binary) << "<workspace version=\"2\"/>";
    EXPECT_EQ(install(wide.c_str()), 0);
    EXPECT_EQ(ReadText(workspaces + name), "<workspace version=\"2\"/>");
    std::filesystem::remove(shipped);
    // A name the plug-in does not ship copies nothing.
    EXPECT_EQ(install(u"Missing Workspace.xml"), 0);
    EXPECT_FALSE(std::filesystem::exists(workspaces + "Missing Workspace.xml"));
    // Without the host's installation folder nothing is copied anywhere.
    std::ofstream(shipped, std::ios::binary) << "<workspace/>";
    hostsim::HostUI::Get().SetAppFolder("");
    EXPECT_EQ(install(wide.c_str()), 0x70015);
    std::filesystem::remove(shipped);
}

TEST_F(HostPalettesTest, ApplyingTheSetMovesThePalettesItDoesNotAllowOutOfTheWorkspace) {
    WriteFile(kFile);
    Load();
    auto apply = Export<int32_t (*)(int32_t)>("PalettesTestApplySet");
    ASSERT_TRUE(apply);
    const std::string before = host.DumpPanels();
    // A fresh set changes nothing, even before the file is read.
    EXPECT_EQ(apply(1), 0);
    EXPECT_EQ(host.DumpPanels(), before);
    ASSERT_EQ(initVersion(), 0);
    (void)takeReport();
    EXPECT_EQ(apply(0), 0);
    const std::string panels = host.DumpPanels();
    // The pictures palette (hidden by the file) and the debug palette (its feature off) each go
    // into a floating palette of their own, hidden; the allowed ones stay shown where they were,
    // the components palette with its flyout menu built again.
    EXPECT_NE(panels.find("0xAD4E2 hidden group 8 "), std::string::npos) << panels;
    EXPECT_NE(panels.find("0xAD4E3 hidden group 10 "), std::string::npos) << panels;
    EXPECT_NE(panels.find("0xAD4E0 shown group 2 \"Elements\" flyout \"PaletteContextMenu709856\""), std::string::npos)
        << panels;
    EXPECT_NE(panels.find("0xAD4E1 shown group 2 "), std::string::npos) << panels;
    EXPECT_EQ(isShown(kPictures), 0);
    EXPECT_EQ(isShown(kDebug), 0);
    EXPECT_EQ(isShown(kElements), 1);
}

TEST_F(HostPalettesTest, ApplyingTheSetDropsTheHostsPaletteActionsAndHidesTheListEntriesItDoesNotAllow) {
    WriteFile(kFile);
    Load();
    auto apply = Export<int32_t (*)(int32_t, int32_t)>("PalettesTestApplySetWithListView");
    auto flags = Export<int32_t (*)(int32_t, int32_t)>("PalettesTestEntryFlags");
    auto layoutChanged = Export<int32_t (*)(int32_t)>("PalettesTestLayoutChanged");
    ASSERT_TRUE(apply && flags && layoutChanged);
    ASSERT_EQ(initVersion(), 0);
    // The 256 action ids from 0x14ED00 are the palettes' (the flyout menus take theirs from the
    // start of the range and get them again when their menu is built again); the id after them
    // is not one of them.
    const std::vector<ActionID> ids = {0x14EDF0, 0x14EDFF, 0x14EE00};
    const std::vector<std::u16string> keys = {u"Ctrl+F9", u"Ctrl+F10", u"Ctrl+F11"};
    for (size_t i = 0; i < ids.size(); ++i) {
        VirtualKey key;
        int16_t modifiers = 0;
        ASSERT_TRUE(hostsim::ParseShortcutText(keys[i], key, modifiers));
        hostsim::HostAction action;
        action.id = ids[i];
        action.name = PMString("Old palette");
        host.Actions().AddAction(action);
        host.Actions().AddMenuEntry({ids[i], u"Main:&Window:Old palette", 1.0, {0, 0}});
        host.Actions().AddShortcut({u"DefaultContext", key, modifiers, ids[i]});
    }
    EXPECT_EQ(apply(30, 40), 0);
    for (ActionID id : ids) {
        const bool kept = id == 0x14EE00;
        EXPECT_EQ(host.IsActionRegistered(id), kept) << std::hex << id;
        EXPECT_EQ(host.Actions().MenuOfAction(id).empty(), !kept) << std::hex << id;
        EXPECT_EQ(host.Actions().GetShortcutsOf(id).empty(), !kept) << std::hex << id;
    }
    // List 30: the entry the view hides and the one whose only feature is off get the hidden flag
    // beside their own; the one with an enabled feature and the plain one keep theirs. List 31's
    // view comes from the live list: its one entry's only feature is off, so it is hidden too.
    struct Case {
        int32_t list, entry, flags;
    };
    for (const Case &c : {Case{30, 1, 0x4}, Case{30, 2, 0x14}, Case{30, 3, 0}, Case{30, 4, 0x10}, Case{31, 1, 0x4}})
        EXPECT_EQ(flags(c.list, c.entry), c.flags) << c.list << " " << c.entry;
    // What the set hides is no change of the user's layout: the lists' stored layouts stay as
    // they were (a written layout gives the element tree other node names after a restart).
    EXPECT_EQ(layoutChanged(30), 0);
    EXPECT_EQ(layoutChanged(31), 0);
    // The elements palette itself is allowed and stays shown.
    EXPECT_EQ(isShown(kElements), 1);
}

// Palettes made after the start get host panels through the facade: one tab group for the two of
// one group, shown, each told its size; the one the set hides gets none; a second run makes
// nothing new.
TEST_F(HostPalettesTest, PalettesMadeLaterGetPanelsInATabGroupOfTheirOwnWhereTheSetAllows) {
    Load();
    auto createLate = Export<int32_t (*)(int32_t)>("PalettesTestCreateLate");
    ASSERT_TRUE(createLate);
    const std::string before = host.DumpPanels();
    (void)takeReport();
    (void)takeSizes();
    ASSERT_EQ(createLate(1), 0);
    EXPECT_EQ(host.DumpPanels(), before + "0xAD4E6 shown group 8 \"Pictures\" context \"PaletteContextMenu709862\"\n"
                                          "0xAD4E7 shown group 8 \"Pictures\" context \"PaletteContextMenu709863\"\n");
    EXPECT_EQ(std::string(takeReport()), "activate 0xAD4E6\nactivate 0xAD4E7\n");
    // Showing the group reports each size; the new palettes are then told their size once more.
    const std::string sizes = takeSizes();
    ASSERT_GE(sizes.size(), 32u) << sizes;
    EXPECT_EQ(sizes.substr(sizes.size() - 32), "0xAD4E6 200 300\n0xAD4E7 200 300\n") << sizes;
    EXPECT_EQ(host.Panel(kLateHidden), nullptr);
    EXPECT_EQ(isShown(kLateFirst), 1);
    EXPECT_EQ(isShown(kLateSecond), 1);

    const std::string panels = host.DumpPanels();
    EXPECT_EQ(createLate(0), 0);
    EXPECT_EQ(host.DumpPanels(), panels);
    EXPECT_EQ(std::string(takeSizes()), "");
}

// Palettes a module makes after the host made its panels get theirs from the version step, as the
// palette set read from the user's file allows.
TEST_F(HostPalettesTest, TheVersionStepBuildsHostPalettesForTheLatePalettesFromTheSetItRead) {
    WriteFile("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<uiconfig id=\"2\" name=\"Mine\"><feature id=\"7\" "
              "name=\"Layout\"/><controls><view id=\"16\" name=\"Late\" visible=\"0\"/></controls></uiconfig>");
    Load();
    auto makeLate = Export<void (*)()>("PalettesTestMakeLate");
    ASSERT_TRUE(makeLate);
    const std::string before = host.DumpPanels();
    makeLate();
    EXPECT_EQ(host.DumpPanels(), before);
    ASSERT_EQ(initVersion(), 0);
    const std::string after = host.DumpPanels();
    EXPECT_NE(after.find("0xAD4E6 shown group "), std::string::npos) << after;
    EXPECT_NE(after.find("0xAD4E7 shown group "), std::string::npos) << after;
    EXPECT_EQ(host.Panel(kLateHidden), nullptr);
    EXPECT_EQ(isShown(kLateFirst), 1);
    // The palettes the host made at load stay as they were.
    EXPECT_EQ(after.substr(0, before.size()), before);
}

} // namespace host_palettes_test
