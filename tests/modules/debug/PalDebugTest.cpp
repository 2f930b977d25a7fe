// The debug palette without a host: its lists and their chaining, the button enabling, the status
// line and its copy to the clipboard, the settings, the switch list, the script console and the
// SQL console on a copy of the demo database, for a user with the global right and without it.
#include "app/core/UiConfigSeam.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "host/core/IxPluginImpl.h"
#include "ix/core/IxPlugin.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxTextFacadeHost.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxPagesFacadeHost.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "host/values/text/IxStoryInImpl.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "interchange/aic/objects/InXMLInterchange.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxHostKind.h"
#include "ix/core/IxUtils.h"
#include "ix/core/IxUtilsHost.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "base/core/container/ZTPtrArr.h"
#include "platform/sys/Memory.h"
#include "ix/objects/IxStyle.h"
#include "ix/objects/IxTabObj.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/FileSystem.h"
#include "tests/support/ScopedSetting.h"
#include "host/values/records/HtmlMark.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/SpellMark.h"
#include "host/values/records/CorrectionMark.h"
#include "host/values/records/StrikeMark.h"
#include "host/values/records/TableMark.h"
#include "host/values/records/BriefingSlug.h"
#include "host/values/records/OverlaySlug.h"
#include "ix/utils/IxStoriesFacadeHost.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/SectionInstSlug.h"
#include "host/values/records/TableSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/storage/IxSlugUtilsHost.h"
#include "base/core/misc/ZTRealRect.h"
#include "managers/impl/IJobRightsMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "app/core/ModVeskLayoutBase.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "modules/debug/ModDebug.h"
#include "modules/debug/PalDebugPrototypes.h"
#include "datamodel/stlData.h"
#include "db/ZTObjectFactory.h"
#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/LanguageContext.h"
#include "app/contracts/LogoContext.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "datamodel/vgbData.h"
#include "datamodel/kypData.h"
#include "app/contracts/IModVgb.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxCommand.h"
#include "modules/checks/CmdEnlargeOversetBoxes.h"
#include "modules/context/ModContext.h"
#include "modules/logos/CmdPutLogoIntoDoc.h"
#include "app/core/CmdSetColor2White.h"
#include "ix/core/IxRemoveObjectsCmd.h"
#include "ix/core/IxRepareObjectsCmd.h"
#include "modules/debug/PalDebug.h"
#include "app/core/UIDMessage.h"
#include "ix/core/IxMsgEventManager.h"
#include "managers/domain/common/DocumentStores.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "modules/documents/CmdSavePrepDoc.h"
#include "modules/compcmds/CmdPutCompIntoDoc.h"
#include "modules/compcmds/CmdUpdateCopytexts.h"
#include "app/contracts/IModCompUI.h"
#include "app/core/ModuleIds.h"
#include "datamodel/komData.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "modules/settings/DebugUiSwitches.h"
#include "platform/sys/Clipboard.h"
#include "platform/sys/Clock.h"
#include "ix/core/IxNotify.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/managers/support/RegistryFixture.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/bloData.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayObjUtilsHost.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "tests/support/DemoSession.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/FieldModuleDouble.h"
#include "tests/support/CompModuleDouble.h"
#include "tests/support/CompUIModuleDouble.h"
#include "tests/support/ConfigModuleDouble.h"
#include "tests/support/DokuUIModuleDouble.h"
#include "app/contracts/DocParam.h"
#include "app/contracts/IModDokuUI.h"
#include "tests/support/ScopedSlot.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/text/InAttributeFont.h"
#include "host/values/text/InAttributeTabs.h"
#include "interchange/xp/objects/IxBoxXpImpl.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xp/objects/IxStoryXpImpl.h"
#include "interchange/xpimport/XpImportRoutines.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/RuRarTypeStruct.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"
#include "tests/support/VgbModuleDouble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace pal_debug_test {

std::vector<int32_t> Keys(const LBArray2 &list) {
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        keys.push_back(list.GetKeyAt(i));
    return keys;
}

std::string Out(const PalDebug &palette) {
    return testsupport::Narrow(palette.GetOutput());
}

inline std::vector<std::string> g_alerts;
inline int32_t g_alertAnswer = IxAlertOk;
int32_t RecordAlert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_alerts.push_back(testsupport::Narrow(text));
    return g_alertAnswer;
}

inline int32_t g_globalRight = 1;
class GlobalRight : public domaindoubles::Double<IJobRightsMgr> {
public:
    using Double::Double;
    int32_t MayEditAutomatJobs() override { return g_globalRight; }
};

class FactoryApp : public VeskLayoutAppImpl {
public:
    DataModelFactory *GetDataModelFactory() override { return factory; }
    IxNotify *GetProgressNotifier() override { return notifier ? notifier : VeskLayoutAppImpl::GetProgressNotifier(); }
    DataModelFactory *factory = nullptr;
    IxNotify *notifier = nullptr;
};

// A progress display whose every shown step moves the pinned millisecond counter on.
class ClockMovingNotify : public IxNotify {
public:
    int32_t Notify(const char *, int16_t) override {
        psys::SetTickMilliseconds64Override(ms += step);
        return 0;
    }
    uint64_t ms = 0, step = 0;
};

// The palette of a logged-in editor on a copy of the demo database; the global right is the test's.
class PalDebugTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        config->SetCurrentName(demosession::W("demo"));
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IJobRightsMgr::kInterfaceId, new GlobalRight(ObjectModel())),
                  0);
        g_globalRight = 1;
        g_alerts.clear();
        g_alertAnswer = IxAlertOk;
        app.factory = factory;
        palette = std::make_unique<PalDebug>(app, switches);
        psys::ResetClipboard();
    }
    void TearDown() override {
        palette.reset();
        psys::ResetClipboard();
        DemoSession::TearDown();
    }
    // The console's text typed into the output field, then the put button.
    int32_t Console(const std::u16string &text, int32_t option = PalDebug::kOptSingleStatement) {
        EXPECT_EQ(palette->ChooseCategory(PalDebug::kCatSql), 0);
        EXPECT_EQ(palette->ChooseOption(option), 0);
        palette->SetOutput(ZTWString(text.c_str()));
        return palette->Press(view_pal_debug::kPutButton);
    }

    FactoryApp app;
    DebugUiSwitches switches;
    std::unique_ptr<PalDebug> palette;
    testsupport::ScopedSlot<IxAlertHook> alertSlot{IxAlertHookSlot, RecordAlert};
};

// The first list is the fixed table (no key 11); a category's options and items follow it, a key
// still offered stays chosen after a refill and otherwise the first entry is taken.
TEST_F(PalDebugTest, TheListsFollowTheChosenCategoryAndOptionAndKeepAKeyStillOffered) {
    EXPECT_EQ(Keys(palette->GetCategories()),
              (std::vector<int32_t>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 13, 14, 15, 16, 17,
                                    18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33}));
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatUtility), 0);
    EXPECT_EQ(Keys(palette->GetOptions()),
              (std::vector<int32_t>{0, 5, 6, 7, 8, 9, 10, 11, 13, 12, 14, 15, 16, 17, 18}));
    ASSERT_EQ(palette->ChooseOption(6), 0);
    EXPECT_EQ(Keys(palette->GetItems()), (std::vector<int32_t>{13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(palette->GetItem(), 13) << "the first entry";
    ASSERT_EQ(palette->ChooseItem(16), 0);
    // The slug kinds without boxes, layout and raster instances.
    ASSERT_EQ(palette->ChooseOption(8), 0);
    EXPECT_EQ(Keys(palette->GetItems()),
              (std::vector<int32_t>{33, 35, 34, 37, 38, 39, 40, 41, 42, 45, 46, 47, 48, 49, 50, 51, 52}));
    // An option without functions leaves the third list empty.
    ASSERT_EQ(palette->ChooseOption(13), 0);
    EXPECT_EQ(palette->GetItems().GetCount(), 0);
    EXPECT_EQ(palette->GetItem(), 0);
    // The read modes of the layout objects and of the stories share their keys: kept.
    ASSERT_EQ(palette->ChooseOption(12), 0);
    ASSERT_EQ(palette->ChooseItem(5), 0);
    ASSERT_EQ(palette->ChooseOption(14), 0);
    EXPECT_EQ(palette->GetItem(), 5);
    // The commands: image loading and fitting have their own items.
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatCommand), 0);
    EXPECT_EQ(palette->GetOptions().GetCount(), 26);
    ASSERT_EQ(palette->ChooseOption(36), 0);
    EXPECT_EQ(Keys(palette->GetItems()), (std::vector<int32_t>{-1, 0, 1, 2, 3, 4, 5}));
    ASSERT_EQ(palette->ChooseOption(PalDebug::kOptSetColor2White), 0);
    EXPECT_EQ(Keys(palette->GetItems()), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(palette->GetItem(), 1) << "\"Black\" first";
    ASSERT_EQ(palette->ChooseOption(PalDebug::kOptPutLayObjIntoDoc), 0);
    EXPECT_EQ(palette->GetItems().GetCount(), 0) << "a command without items";
    EXPECT_EQ(palette->GetItem(), 0);
    // Beside the utilities and the commands every category offers just "<None>", whatever the option.
    for (const int32_t category : Keys(palette->GetCategories())) {
        if (category == PalDebug::kCatUtility || category == PalDebug::kCatCommand)
            continue;
        for (const int32_t option : {0, 5, 38, 65}) {
            LBArray2 items;
            ASSERT_EQ(PalDebug::ItemEntries(category, option, items), 0);
            EXPECT_EQ(Keys(items), std::vector<int32_t>{0}) << category << "/" << option;
            EXPECT_TRUE(items.GetTextAt(0) && items.GetTextAt(0)->EqualsText(u"<None>")) << category;
        }
    }
    // The SQL console has no "<None>": its first choice is the single statement.
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatSql), 0);
    EXPECT_EQ(Keys(palette->GetOptions()), (std::vector<int32_t>{65, 66}));
    EXPECT_EQ(palette->GetOption(), PalDebug::kOptSingleStatement);
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatSolvane), 0);
    EXPECT_EQ(Keys(palette->GetOptions()), (std::vector<int32_t>{0, 62, 63, 64}));
    EXPECT_EQ(palette->GetButtons(), (DebugButtons{1, 0, 0}));
    EXPECT_EQ(palette->Press(view_pal_debug::kImagebutton), 0) << "does nothing";
    // A key no list offers changes nothing.
    EXPECT_EQ(palette->ChooseCategory(11), ZTErr::DAT_INVAL);
    EXPECT_EQ(palette->GetCategory(), PalDebug::kCatSolvane);
}

// The enabling table: nothing for "<None>" and the separators; the rest by what the choice needs.
TEST_F(PalDebugTest, TheButtonsFollowTheEnablingTable) {
    DebugPaletteState none;
    DebugPaletteState caret;
    caret.frontDocument = caret.textFrame = caret.selectedItems = 1;
    caret.textStart = caret.textEnd = 4;
    DebugPaletteState range = caret;
    range.textEnd = 9;
    DebugPaletteState loggedIn;
    loggedIn.loggedIn = 1;
    DebugPaletteState twoItems;
    twoItems.frontDocument = 1;
    twoItems.selectedItems = 2;
    DebugPaletteState withDefaults = twoItems;
    withDefaults.documentDefaults = 1;
    const struct {
        int32_t category, option, item;
        const DebugPaletteState &state;
        DebugButtons buttons;
    } cases[] = {
        {0, 0, 0, range, {0, 0, 0}},
        {7, 0, 0, range, {0, 0, 0}},
        {21, 0, 0, range, {0, 0, 0}},
        {31, 0, 0, range, {0, 0, 0}},
        {1, 0, 0, range, {0, 1, 0}},
        {1, 0, 0, caret, {0, 0, 0}},
        {3, 0, 0, none, {1, 0, 0}},
        {6, 0, 0, none, {0, 0, 0}},
        {6, 0, 0, loggedIn, {1, 0, 0}},
        {12, 65, 0, none, {0, 1, 0}},
        {10, 59, 0, none, {0, 0, 0}},
        {10, 58, 0, none, {0, 1, 0}},
        {16, 72, 0, caret, {0, 1, 0}},
        {16, 72, 0, twoItems, {0, 0, 0}},
        {17, 0, 0, none, {1, 1, 0}},
        {18, 70, 0, loggedIn, {1, 1, 0}},
        {19, 0, 0, loggedIn, {0, 1, 0}},
        {8, 7, 30, range, {1, 0, 1}},
        {8, 7, 30, caret, {0, 1, 0}},
        {8, 5, 19, caret, {1, 0, 0}},
        {8, 5, 19, twoItems, {0, 0, 0}},
        {8, 5, 23, twoItems, {0, 1, 0}},
        {8, 6, 18, twoItems, {0, 1, 0}},
        {8, 10, 9, none, {1, 0, 0}},
        {8, 10, 11, twoItems, {0, 1, 0}},
        {8, 16, 1, none, {0, 1, 0}},
        // The snapshot asks for a file: from its get button only, with a front document.
        {8, 18, 0, range, {1, 0, 0}},
        {8, 18, 0, none, {0, 0, 0}},
        // The document defaults are applied only once read.
        {8, 10, 8, twoItems, {1, 0, 0}},
        {8, 10, 8, withDefaults, {1, 1, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.category) + "/" + std::to_string(c.option) + "/" + std::to_string(c.item));
        EXPECT_EQ(PalDebug::ButtonsFor(c.category, c.option, c.item, c.state), c.buttons);
    }
}

// Logged in with the right the status line names the connection, the version and the user, and
// the copy button puts it on the clipboard; a clipboard that refuses the text keeps what it had.
// Without the right the line is empty and hidden.
TEST_F(PalDebugTest, TheStatusLineNeedsTheRightAndItsCopyButtonFillsTheClipboard) {
    palette->UpdateStatusLine();
    ASSERT_EQ(palette->IsStatusShown(), 1);
    const std::string line = testsupport::Narrow(palette->GetStatusText());
    EXPECT_EQ(line.rfind("demo 4.13.1.226 - EDITOR - ", 0), 0u) << line;
    ASSERT_EQ(palette->Press(view_pal_debug::kCopyButton), 0);
    EXPECT_EQ(psys::ClipboardText(), line);

    ASSERT_TRUE(psys::OpenClipboard());
    ASSERT_TRUE(psys::EmptyClipboard());
    ASSERT_TRUE(psys::SetClipboardText("kept"));
    psys::CloseClipboard();
    for (void (*fail)() : {&psys::FailNextClipboardOpen, &psys::FailNextClipboardSet}) {
        fail();
        EXPECT_EQ(palette->Press(view_pal_debug::kCopyButton), 0);
        EXPECT_EQ(psys::ClipboardText(), "kept");
    }
    EXPECT_TRUE(g_alerts.empty()) << "the copy reports nothing";

    g_globalRight = 0;
    palette->UpdateStatusLine();
    EXPECT_EQ(palette->IsStatusShown(), 0);
    EXPECT_TRUE(palette->GetStatusText().IsEmpty());
}

// The switches list with their states; one toggles alone, "<All>" inverts every one.
TEST_F(PalDebugTest, TheSwitchListTogglesOneSwitchOrAll) {
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatSwitches), 0);
    EXPECT_EQ(Keys(palette->GetOptions()).size(), 16u) << "\"<All>\" and the fifteen";
    EXPECT_EQ(palette->GetOptions().GetKeyAt(0), 0);
    const std::string shown = Out(*palette);
    EXPECT_EQ(shown.rfind("May select\tactive\r\nMay paste\tactive\r\n", 0), 0u) << shown;
    ASSERT_EQ(palette->ChooseOption(DebugUiSwitches::kMayPaste), 0);
    ASSERT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(switches.Get(DebugUiSwitches::kMayPaste), 0);
    EXPECT_NE(Out(*palette).find("May paste\tdisabled\r\n"), std::string::npos);
    ASSERT_EQ(palette->ChooseOption(0), 0);
    ASSERT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    for (int32_t id = 1; id <= DebugUiSwitches::kCount; ++id)
        EXPECT_EQ(switches.Get(id), id == DebugUiSwitches::kMayPaste ? 1 : 0) << id;
}

// The plug-in's handlers with their states: a service is switched off and on without a question;
// a widget handler only when the question is answered Yes; "<All>" toggles every entry of the list.
TEST_F(PalDebugTest, TheHandlerListTogglesOneHandlerOrAllAndAsksBeforeSwitchingOffAWidget) {
    constexpr int32_t kService = 0xAD006, kWidget = 0xAD014;
    testsupport::ScopedSetting<IxPlugin *> keepPlugin(IxSettings().plugin);
    testsupport::ScopedSlot<IxPluginHost> host{IxPluginHostSlot, IxPluginImplRoutines};
    IxPlugin plugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS"));
    ASSERT_EQ(IxPlugin::Get(), &plugin);
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatModules), 0);
    LBArray2 handlers;
    plugin.GetImplementations(handlers);
    ASSERT_GT(handlers.GetCount(), 0);
    std::vector<int32_t> expected{0};
    std::string allActive;
    for (int32_t i = 0; i < handlers.GetCount(); ++i) {
        expected.push_back(handlers.GetKeyAt(i));
        allActive += testsupport::Narrow(*handlers.GetTextAt(i)) + "\tactive\r\n";
    }
    EXPECT_EQ(Keys(palette->GetOptions()), expected) << "\"<All>\" in front of the handlers";
    EXPECT_EQ(Out(*palette), allActive);

    ASSERT_EQ(palette->ChooseOption(kService), 0);
    ASSERT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(plugin.IsImplEnabled(kService), 0);
    EXPECT_EQ(Out(*palette).rfind("InActionComponent\tdisabled\r\n", 0), 0u) << Out(*palette);
    EXPECT_TRUE(g_alerts.empty()) << "a service is not asked for";
    ASSERT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(Out(*palette), allActive);

    // No keeps the widget handler on; Yes switches it off; on again without a question.
    ASSERT_EQ(palette->ChooseOption(kWidget), 0);
    g_alertAnswer = IxAlertNo;
    ASSERT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(g_alerts, (std::vector<std::string>{"Would you like to disable InListBoxDataProvider handler?"}));
    EXPECT_EQ(plugin.IsImplEnabled(kWidget), 1);
    EXPECT_EQ(Out(*palette), allActive);
    g_alertAnswer = IxAlertYes;
    ASSERT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(plugin.IsImplEnabled(kWidget), 0);
    EXPECT_NE(Out(*palette).find("\r\nInListBoxDataProvider\tdisabled\r\n"), std::string::npos) << Out(*palette);

    // "<All>" with every question answered No: the services go off, the widget handlers stay on,
    // the one that was off comes on; the second time all are on again.
    g_alerts.clear();
    g_alertAnswer = IxAlertNo;
    ASSERT_EQ(palette->ChooseOption(0), 0);
    ASSERT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    size_t widgets = 0;
    for (int32_t i = 0; i < handlers.GetCount(); ++i) {
        const std::string name = testsupport::Narrow(*handlers.GetTextAt(i));
        const int32_t id = handlers.GetKeyAt(i);
        const bool asked = std::find(g_alerts.begin(), g_alerts.end(),
                                     "Would you like to disable " + name + " handler?") != g_alerts.end();
        widgets += asked ? 1 : 0;
        EXPECT_EQ(plugin.IsImplEnabled(id), asked || id == kWidget ? 1 : 0) << name;
    }
    EXPECT_GT(widgets, 0u);
    EXPECT_EQ(widgets, g_alerts.size()) << "each widget handler asked once";
    EXPECT_FALSE(
        std::count(g_alerts.begin(), g_alerts.end(), "Would you like to disable InListBoxDataProvider handler?"))
        << "switching on asks nothing";
    EXPECT_NE(Out(*palette).find("InActionComponent\tdisabled\r\n"), std::string::npos);
    ASSERT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(Out(*palette), allActive);
    for (int32_t i = 0; i < handlers.GetCount(); ++i)
        EXPECT_EQ(plugin.IsImplEnabled(handlers.GetKeyAt(i)), 1) << handlers.GetKeyAt(i);
}

// The default script shows itself, a line per token and the value of "result"; a script without
// "result" ends with the error code.
TEST_F(PalDebugTest, TheScriptConsoleShowsTokensAndResultOrTheError) {
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatScript), 0);
    ASSERT_EQ(palette->ChooseOption(PalDebug::kOptScriptInput), 0);
    EXPECT_EQ(Out(*palette), "$(result)=0;");
    ASSERT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    const std::string out = Out(*palette);
    EXPECT_EQ(out.rfind("$(result)=0;\r\n\r\n", 0), 0u) << out;
    EXPECT_NE(out.find("\r\n4001\t=\r\n1000\tresult\r\n"), std::string::npos) << out;
    EXPECT_EQ(out.substr(out.size() - 5), "\r\n\r\n0") << out;
    EXPECT_EQ(palette->GetOption(), PalDebug::kOptScriptOutput);

    ASSERT_EQ(palette->ChooseOption(PalDebug::kOptScriptInput), 0);
    palette->SetOutput(ZTWString(u"$(other)=2;"));
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0) << "the error is in the field only";
    std::string failed = Out(*palette);
    EXPECT_EQ(failed.rfind("$(other)=2;\r\n\r\n", 0), 0u) << failed;
    const size_t at = failed.rfind("\r\n\r\nError: ");
    ASSERT_NE(at, std::string::npos) << failed;
    EXPECT_EQ(failed.substr(at), "\r\n\r\nError: 458908\r\n") << "the lookup of \"result\" leaves no detail";
    EXPECT_EQ(testsupport::Narrow(palette->GetScript()), "$(other)=2;");
    // The executor's and the tokeniser's errors: the code, then the detail the error handler keeps;
    // a text that does not tokenise gives the error lines alone.
    const struct {
        const char16_t *script;
        std::string tail;
    } errors[] = {
        {u"$(result)=$(other);", "\r\n\r\nError: 458908\r\nexpression 'other'"},
        {u"$(result)=\"open;", "Error: 458897\r\nexpression '$(result)=\"open;'"},
    };
    for (const auto &e : errors) {
        ASSERT_EQ(palette->ChooseOption(PalDebug::kOptScriptInput), 0);
        palette->SetOutput(ZTWString(e.script));
        EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
        failed = Out(*palette);
        EXPECT_GE(failed.size(), e.tail.size());
        EXPECT_EQ(failed.substr(failed.size() - std::min(failed.size(), e.tail.size())), e.tail) << failed;
    }
    EXPECT_EQ(failed, errors[1].tail) << "the error lines alone";
    EXPECT_TRUE(g_alerts.empty());
}

// Splitting the console's text: single mode runs the first statement and keeps the rest; batch mode
// runs every finished statement and keeps the unfinished tail for the field.
TEST(PalDebugStatements, SingleAndBatchModesSplitAtSemicolons) {
    const struct {
        const char16_t *text;
        int32_t option;
        std::vector<std::string> statements;
        std::string rest;
    } cases[] = {
        {u"SELECT 1 FROM dual; \r\nSELECT 2 FROM dual;", 65, {"SELECT 1 FROM dual"}, "SELECT 2 FROM dual;"},
        {u"  \r\nSELECT 1 FROM dual", 65, {"SELECT 1 FROM dual"}, ""},
        {u"SELECT 1 FROM dual;\r\n SELECT 2 FROM dual", 66, {"SELECT 1 FROM dual"}, "SELECT 2 FROM dual"},
        {u"a;;\r\n b ;", 66, {"a", "b "}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testsupport::Narrow(ZTWString(c.text)));
        ZTWStrArr statements;
        ZTWString rest;
        PalDebug::SplitStatements(ZTWString(c.text), c.option, statements, rest);
        std::vector<std::string> got;
        for (int32_t i = 0; i < statements.GetCount(); ++i)
            got.push_back(testsupport::Narrow(statements.GetAt(i)));
        EXPECT_EQ(got, c.statements);
        EXPECT_EQ(testsupport::Narrow(rest), c.rest);
    }
    EXPECT_EQ(testsupport::Narrow(PalDebug::RealText(2.5)), "2.5");
    EXPECT_EQ(testsupport::Narrow(PalDebug::RealText(3.0)), "3");
    EXPECT_EQ(testsupport::Narrow(PalDebug::RealText(-0.125)), "-0.125");
}

// The binary copy beside an exported file: only the file name's own extension gives way, a point in
// a folder's name or at the start of the file name is no extension.
TEST(PalDebugBinaryCopy, OnlyARealExtensionIsReplaced) {
    const struct {
        const char16_t *file;
        const char *copy;
    } cases[] = {
        {u"C:\\out\\a.xml", "C:\\out\\a.bin"},
        {u"C:\\out\\a", "C:\\out\\a.bin"},
        {u"C:\\out\\dir.v2\\name", "C:\\out\\dir.v2\\name.bin"},
        {u"C:\\out\\name.tar.xml", "C:\\out\\name.tar.bin"},
        {u"C:\\out\\.xml", "C:\\out\\.xml.bin"},
        {u"C:\\out\\a.bin", "C:\\out\\a.bin"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testsupport::Narrow(ZTWString(c.file)));
        const ZTWPath copy = PalDebug::BinaryCopyPath(ZTWPath(ZTWString(c.file), ZTWPath::PLATFORM_PATH_TYPE));
        EXPECT_EQ(testsupport::Narrow(copy.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)), c.copy);
    }
}

// The SQL console on the session's connection: a table made, rows inserted and selected with their
// values and blob sizes, an empty select, the "DESC" fallback, the time taken; a failing statement
// ends the run with its code; without the right nothing runs.
TEST_F(PalDebugTest, TheSqlConsolePrintsRowsCountsDescriptionsAndTheTime) {
    ASSERT_EQ(Console(u"CREATE TABLE dbgcon (n NUMBER(10), r NUMBER(8,2), t VARCHAR2(20), b BLOB);"
                  u"INSERT INTO dbgcon (n, r, t, b) VALUES (7, 2.5, 'seven', X'789C0102');"
                  u"INSERT INTO dbgcon (n, r, t, b) VALUES (8, 3, 'eight', X'00010203');",
                  PalDebug::kOptBatchStatements),
              0);
    std::string out = Out(*palette);
    EXPECT_NE(out.find("CREATE TABLE dbgcon (n NUMBER(10), r NUMBER(8,2), t VARCHAR2(20), b BLOB);\r\n\r\n\r\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("X'789C0102');\r\n\r\n1 row is inserted\r\n\r\n"), std::string::npos) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex(R"(\r\n[0-9]+\([0-9]+\) sec\(1/60\)\r\n$)"))) << out;
    EXPECT_EQ(palette->GetSqlStatements().GetCount(), 3);

    ASSERT_EQ(Console(u"SELECT n, r, t, b FROM dbgcon ORDER BY n; SELECT 1 FROM dual"), 0);
    out = Out(*palette);
    EXPECT_NE(out.find("SELECT n, r, t, b FROM dbgcon ORDER BY n;\r\n\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("ORDER BY n;\r\n\r\nN\tR\tT\tB\t\r\n7\t2.5\tseven\tBlob size: 4\t\r\n"), std::string::npos) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("8\t3\teight\tBlob size: 4, compressed: [0-9]+\t\r\n")))
        << out;
    EXPECT_NE(out.find("2 rows are selected\r\nTotal blob size: 8, compressed: "), std::string::npos) << out;
    EXPECT_EQ(out.substr(out.size() - 18), "SELECT 1 FROM dual") << "the rest stays in the field";

    ASSERT_EQ(Console(u"SELECT n FROM dbgcon WHERE n = 0"), 0);
    out = Out(*palette);
    EXPECT_NE(out.find("WHERE n = 0;\r\n\r\n0 rows are selected\r\n\r\n"), std::string::npos) << out;

    ASSERT_EQ(Console(u"DESC dbgcon"), 0);
    out = Out(*palette);
    EXPECT_NE(out.find("DESC dbgcon;\r\n\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("DESC dbgcon;\r\n\r\nN\tNUMBER(10)\r\nR\tNUMBER(8,2)\r\nT\tCHAR(20)\r\nB\tBLOB\r\n\r\n"),
              std::string::npos)
        << out;

    g_alerts.clear();
    const int32_t failed = Console(u"UPDATE dbgcon SET n = 1; SELECT nothing FROM nowhere; UPDATE dbgcon SET n = 2;",
                               PalDebug::kOptBatchStatements);
    EXPECT_NE(failed, 0);
    out = Out(*palette);
    EXPECT_NE(out.find("2 rows are updated\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Error: " + std::to_string(failed)), std::string::npos) << out;
    EXPECT_EQ(out.find("sec(1/60)"), std::string::npos) << "no time after an error";
    EXPECT_EQ(Text("SELECT COUNT(*) FROM dbgcon WHERE n = 2"), "0") << "the run ended at the failing statement";
    EXPECT_EQ(g_alerts.size(), 1u);

    // Without the right the typed statement does not run.
    g_globalRight = 0;
    EXPECT_EQ(Console(u"DELETE FROM dbgcon"), VESKNGERR_NO_PERMISSION);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM dbgcon"), "2");
}

// The console's time runs on the counter that does not wrap: a select whose fetch takes 6 s across
// the 32-bit wrap of the millisecond counter shows 360 sixtieths.
TEST_F(PalDebugTest, TheSqlConsolesTimeIsTakenAcrossTheWrapOfTheMillisecondCounter) {
    ASSERT_EQ(Console(u"CREATE TABLE dbgtime (n NUMBER(10)); INSERT INTO dbgtime (n) VALUES (1);",
                      PalDebug::kOptBatchStatements),
              0);
    ClockMovingNotify progress;
    progress.ms = 4294967296u - 1000u;
    progress.step = 6000;
    psys::SetTickMilliseconds64Override(progress.ms);
    app.notifier = &progress;
    const int32_t rc = Console(u"SELECT n FROM dbgtime");
    app.notifier = nullptr;
    psys::ClearTickMillisecondsOverride();
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(progress.ms, 4294967296u + 5000u) << "one step shown";
    EXPECT_EQ(Out(*palette),
              "SELECT n FROM dbgtime;\r\n\r\nN\t\r\n1\t\r\n1 row is selected\r\n\r\n6(360) sec(1/60)\r\n");
}

// "Data model information" shows the factory's statistics for the chosen model ("<None>" is kind
// 0, the whole model with its object cache), and nothing once nobody is logged in.
TEST_F(PalDebugTest, TheDataModelInformationShowsTheFactorysStatisticsForTheOption) {
    // The mail category lists the users with an address, which fills the object cache.
    ASSERT_EQ(palette->ChooseCategory(14), 0);
    EXPECT_GT(palette->GetOptions().GetCount(), 1);
    ASSERT_EQ(palette->ChooseCategory(25), 0);
    ZTWString expected;
    ASSERT_EQ(factory->GetStatisticsText(0, expected), 0);
    ASSERT_FALSE(expected.IsEmpty());
    EXPECT_EQ(Out(*palette), testsupport::Narrow(expected));
    ASSERT_EQ(DataBaseMgr(factory).Logout(), 0);
    ASSERT_EQ(palette->ChooseOption(3), 0);
    EXPECT_TRUE(palette->GetOutput().IsEmpty());
}

// The front document's layers as the document utilities give them, with every change recorded.
inline std::vector<std::pair<std::u16string, int16_t>> g_layers;
inline std::vector<std::string> g_layerChanges;
IxDocumentsFacadeHost LayerHost() {
    IxDocumentsFacadeHost host;
    host.IxDocUtils_GetFrontDocument = [](IxUIDRef &doc) {
        doc = IxUIDRef(1, 7);
        return int32_t(1);
    };
    host.IxDocUtils_GetLayerNames = [](const IxUIDRef &, LBArray2 &names) {
        names.Clear();
        for (const auto &layer : g_layers)
            if (const int32_t rc = names.Add(ZTWString(layer.first.c_str()), 0))
                return rc;
        return int32_t(0);
    };
    host.IxDocUtils_IsLayerVisible = [](const IxUIDRef &, const ZTWString &name) {
        for (const auto &layer : g_layers)
            if (layer.first == name.GetText())
                return int32_t(layer.second);
        return int32_t(0);
    };
    host.IxDocUtils_SetLayerVisible = [](const IxUIDRef &, const ZTWString &name, int16_t value) {
        for (auto &layer : g_layers)
            if (layer.first == name.GetText())
                layer.second = value;
        g_layerChanges.push_back(testsupport::Narrow(name) + (value ? "+" : "-"));
        return int32_t(0);
    };
    return host;
}

// "ShowHideLayres": "-(a,b)" hides the listed layers, "(a,b)" and "a,b" show them and hide every
// other visible layer; a layer already as asked is left alone.
TEST_F(PalDebugTest, TheLayerCommandHidesOrShowsOnlyTheListedLayers) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, LayerHost};
    const struct {
        const char16_t *text;
        std::vector<std::pair<std::u16string, int16_t>> before;
        std::vector<std::string> changes;
    } cases[] = {
        {u" -( Images , Text ) ", {{u"Text", 1}, {u"Images", 1}, {u"Guides", 1}}, {"Images-", "Text-"}},
        {u"(Images)", {{u"Text", 1}, {u"Images", 0}, {u"Guides", 0}}, {"Text-", "Images+"}},
        {u"Text,Guides", {{u"Text", 1}, {u"Images", 1}, {u"Guides", 0}}, {"Images-", "Guides+"}},
        {u"  ", {{u"Text", 1}}, {}},
        {u"-()", {{u"Text", 1}}, {}},
    };
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatCommand), 0);
    // Another command, here without its module, changes no layer and leaves the field alone.
    ASSERT_EQ(palette->ChooseOption(PalDebug::kOptPutTemplateIntoDoc), 0);
    g_layerChanges.clear();
    palette->SetOutput(ZTWString(u"kept"));
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(Out(*palette), "kept");
    EXPECT_TRUE(g_layerChanges.empty());
    ASSERT_EQ(palette->ChooseOption(PalDebug::kOptShowHideLayers), 0);
    for (const auto &c : cases) {
        SCOPED_TRACE(testsupport::Narrow(ZTWString(c.text)));
        g_layers = c.before;
        g_layerChanges.clear();
        palette->SetOutput(ZTWString(c.text));
        EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
        EXPECT_EQ(g_layerChanges, c.changes);
    }
}

// The test mail: nothing for "<None>"; refused without the right; the sender must be the user's own
// address; missing SMTP settings and an unreachable server are errors, not a mail reported sent.
TEST_F(PalDebugTest, TheTestMailNeedsTheRightTheUsersAddressAndAReachableServer) {
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatMail), 0);
    ASSERT_GE(palette->GetOptions().GetCount(), 3);
    EXPECT_EQ(testsupport::Narrow(*palette->GetOptions().GetTextAt(1)), "RPDOE [jane.doe@example.test]");
    EXPECT_EQ(palette->GetOption(), 0);
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0) << "\"<None>\" sends nothing";
    ASSERT_EQ(palette->ChooseOption(1), 0);
    g_globalRight = 0;
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), VESKNGERR_NO_PERMISSION);
    g_globalRight = 1;
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), VESKNGERR_FROM_ADR_EMPTY) << "the editor has no address";
    // The editor's row given an address, read again past the object cache.
    Sql("UPDATE bnu SET bnuemac = 'editor@example.test' WHERE bnunamc = 'EDITOR'");
    factory->ClearCache();
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), VESKNGERR_SMTP_PARAMS_MISSING);
    ZTWConfig *config = nullptr;
    ASSERT_EQ(ClientCentralConfigMgr(factory).GetSection("VESK", config, 0), 0);
    ASSERT_NE(config, nullptr);
    config->SetSectionA("SMTP", 0);
    ASSERT_EQ(config->SetString(ZTWString(u"Server"), ZTWString(u"127.0.0.1")), 1);
    // A port nobody listens on.
    ASSERT_EQ(config->SetString(ZTWString(u"Port"), ZTWString(u"9")), 1);
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), VESKNGERR_SMTP_NO_CONNECTION);
    EXPECT_EQ(g_alerts.size(), 4u) << "each failure shown";
}

// The selection the layout utilities' queries run on: items 1 (overset) and 2, with their bounds;
// the sizes of the lists grouped.
inline std::vector<int64_t> g_selected;
inline std::vector<int32_t> g_grouped;
IxDocumentsFacadeHost SelectionHost() {
    IxDocumentsFacadeHost host;
    // As the host answers: 1 when something is selected.
    host.IxDocUtils_GetSelectedItems = [](IxUIDRefList &items) {
        for (const int64_t id : g_selected)
            EXPECT_EQ(items.Add(IxUIDRef(1, id)), 0);
        return int32_t(g_selected.empty() ? 0 : 1);
    };
    return host;
}
IxTextFacadeHost OversetHost() {
    IxTextFacadeHost host;
    host.IxTextUtils_GetOverflowState = [](const IxUIDRef &frame, int32_t *) { return int32_t(frame.GetId() == 1); };
    return host;
}
IxPagesFacadeHost BoundsHost() {
    IxPagesFacadeHost host;
    host.IxUIDRefUtils_GetBounds = [](const IxUIDRef &item, ZTRealRect &bounds) {
        bounds = ZTRealRect(10.0 * double(item.GetId()), 20.0, 110.5, 70.25);
        return int32_t(0);
    };
    return host;
}

// "Has overflow?" answers for one item only; "GetBoundRect" shows the first item's rectangle, zeros
// without a selection.
TEST_F(PalDebugTest, TheLayoutUtilitiesAnswerOverflowAndBoundsOfTheSelection) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, SelectionHost};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, OversetHost};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, BoundsHost};
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatUtility), 0);
    ASSERT_EQ(palette->ChooseOption(5), 0);
    ASSERT_EQ(palette->ChooseItem(29), 0);
    const struct {
        std::vector<int64_t> selected;
        const char *shown;
    } overflow[] = {{{1}, "Yes"}, {{2}, "No"}, {{1, 2}, "Please, select only one box!"}, {{}, ""}};
    for (const auto &c : overflow) {
        g_selected = c.selected;
        palette->SetOutput(ZTWString(u"before"));
        EXPECT_EQ(palette->Press(view_pal_debug::kImagebutton), 0);
        EXPECT_EQ(Out(*palette), c.shown);
    }
    ASSERT_EQ(palette->ChooseItem(28), 0);
    g_selected = {2, 1};
    EXPECT_EQ(palette->Press(view_pal_debug::kImagebutton), 0);
    EXPECT_EQ(Out(*palette), "Bounding rectangle(l,t,r,b): 20.000000, 20.000000, 110.500000, 70.250000\r\n Width: "
                             "90.500000\r\n Height: 50.250000");
    g_selected.clear();
    EXPECT_EQ(palette->Press(view_pal_debug::kImagebutton), 0);
    EXPECT_EQ(Out(*palette), "Bounding rectangle(l,t,r,b): 0.000000, 0.000000, 0.000000, 0.000000\r\n Width: "
                             "0.000000\r\n Height: 0.000000");
    // The layer of one item, and the image path of one item with a host class (item 1 only).
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, [] {
        IxLayObjFacadeHost host;
        host.IxLayObjUtils_GetHostClass = [](const IxUIDRef &item) { return int32_t(item.GetId() == 1); };
        host.IxLayObjUtils_GetItemLayer = [](const IxUIDRef &, IxUIDRef &layer, ZTWString &name) {
            layer = IxUIDRef(1, 90);
            name = ZTWString(u"Images");
            return int32_t(1);
        };
        host.IxLayObjUtils_GetLinkedFilePath = [](const IxUIDRef &, ZTWString &path) {
            path = ZTWString(u"C:\\Images\\kettle.tif");
            return int32_t(0);
        };
        host.IxLayObjUtils_GroupItems = [](const IxUIDRefList &list, IxUIDRef *group) {
            g_grouped.push_back(list.GetCount());
            *group = IxUIDRef(1, 95);
            return int32_t(0);
        };
        return host;
    }};
    const struct {
        int32_t item;
        std::vector<int64_t> selected;
        const char *shown;
    } queries[] = {{19, {2}, "Images"}, {19, {1, 2}, ""}, {20, {1}, "C:\\Images\\kettle.tif"}, {20, {2}, ""}};
    for (const auto &c : queries) {
        ASSERT_EQ(palette->ChooseItem(c.item), 0);
        g_selected = c.selected;
        palette->SetOutput(ZTWString(u"before"));
        EXPECT_EQ(palette->Press(view_pal_debug::kImagebutton), 0);
        EXPECT_EQ(Out(*palette), c.shown) << c.item << " " << c.selected.size();
    }
    // "GroupBoxes" groups two or more items, one item stays as it is.
    ASSERT_EQ(palette->ChooseItem(26), 0);
    g_grouped.clear();
    for (const std::vector<int64_t> &selected : {std::vector<int64_t>{1, 2}, std::vector<int64_t>{1}}) {
        g_selected = selected;
        EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    }
    EXPECT_EQ(g_grouped, std::vector<int32_t>{2});
}

// The front document (id 100) with its slugs, the selection (items 11 and 12 expanded, with the
// group 20 unexpanded) and their slugs, and three spreads with their guides.
IxDocumentsFacadeHost FrontHost() {
    IxDocumentsFacadeHost host;
    host.IxDocUtils_GetFrontDocument = [](IxUIDRef &doc) {
        doc = IxUIDRef(1, 100);
        return int32_t(1);
    };
    return host;
}
IxLayoutFacadeHost ItemsHost() {
    IxLayoutFacadeHost host;
    host.IxLayoutUtils_GetSelection = [](IxUIDRefList *list, int32_t expand) {
        for (const int64_t id : expand ? std::vector<int64_t>{11, 12} : std::vector<int64_t>{20})
            EXPECT_EQ(list->Add(IxUIDRef(1, id)), 0);
        return int32_t(1);
    };
    return host;
}
IxLayObjFacadeHost GroupsHost() {
    IxLayObjFacadeHost host;
    host.IxLayObjUtils_IsGroup = [](const IxUIDRef &item) { return int32_t(item.GetId() == 20); };
    host.IxLayObjUtils_GetParentGroup = [](const IxUIDRef &item) {
        return item.GetId() == 11 || item.GetId() == 12 ? IxUIDRef(1, 20) : IxUIDRef();
    };
    host.IxLayObjUtils_GetGroupItems = [](const IxUIDRef &, IxUIDRefList &items, int32_t) {
        EXPECT_EQ(items.Add(IxUIDRef(1, 11)), 0);
        EXPECT_EQ(items.Add(IxUIDRef(1, 12)), 0);
    };
    // Spread 0: two vertical guides; spread 1: none; spread 2: one vertical, three horizontal.
    host.IxLayObjUtils_CountSpreadGuides = [](const IxUIDRef &spread, int32_t orientation, int32_t) {
        const int32_t counts[3][2] = {{2, 0}, {0, 0}, {1, 3}};
        return counts[spread.GetId() - 200][orientation];
    };
    return host;
}
IxPagesFacadeHost SpreadsHost() {
    IxPagesFacadeHost host;
    host.IxUIDRefUtils_GetSpreads = [](const IxUIDRef &, IxUIDRefList &spreads) {
        for (int64_t id = 200; id < 203; ++id)
            EXPECT_EQ(spreads.Add(IxUIDRef(1, id)), 0);
        return int32_t(0);
    };
    return host;
}
// Both items carry the same section instance and layout instance; item 11 a component of part type
// 6 and a template part, item 12 a box name.
int32_t ReadSlug(const IxUIDRef &item, IxStorageData &slug) {
    const int64_t id = item.GetId();
    if (auto *dok = dynamic_cast<DokSlug *>(&slug); dok && id == 100) {
        dok->dokkey = 1, dok->dvakey = 2, dok->dvfkey = 3, dok->kavkey = 4, dok->version = 5;
        return 1;
    }
    if (auto *kom = dynamic_cast<KomSlug *>(&slug); kom && id == 11) {
        *kom = KomSlug(7, 8, 4, 9, 6, 2);
        return 1;
    }
    if (auto *kyp = dynamic_cast<KypSlug *>(&slug); kyp && id == 11) {
        kyp->kypkey = 9, kyp->kyptype = 1;
        return 1;
    }
    if (auto *name = dynamic_cast<IxBoxNameSlug *>(&slug); name && id == 12) {
        name->SetName(ZTWString(u"price"));
        name->SetCount(2);
        return 1;
    }
    if (auto *section = dynamic_cast<SectionInstSlug *>(&slug); section && (id == 11 || id == 12)) {
        section->dvfkey = 3, section->secinst = 5;
        return 1;
    }
    if (auto *inst = dynamic_cast<InstSlug *>(&slug); inst && inst->GetType() == InstSlug::kStorageType &&
                                                      (id == 11 || id == 12)) {
        inst->key = 4;
        return 1;
    }
    return 0;
}
IxSlugUtilsHost SlugsHost() {
    IxSlugUtilsHost host;
    host.getSlug = ReadSlug;
    host.getSlugUnchecked = ReadSlug;
    // Table 500 carries a table slug, table 501 none.
    host.getTableSlug = [](const IxUIDRef &table, IxStorageData &slug) {
        if (table.GetId() != 500)
            return int32_t(0);
        auto &record = static_cast<TableSlug &>(slug);
        record.selfld = 1, record.selkey = 2, record.tbmkeyi = 3, record.tbfkeyi = 4, record.wrapjoin = 5;
        record.selext = 6, record.seltext = ZTWString(u"Bolts");
        return int32_t(1);
    };
    return host;
}
// Tables 500 and 501 selected, anchored in story 300 at 12 and 40.
IxStoriesFacadeHost SelectedTablesHost() {
    IxStoriesFacadeHost host;
    host.IxTableUtils_GetSelectedTables = [](IxUIDRefList &tables) {
        EXPECT_EQ(tables.Add(IxUIDRef(1, 500)), 0);
        EXPECT_EQ(tables.Add(IxUIDRef(1, 501)), 0);
        return int32_t(1);
    };
    host.IxTableUtils_GetTableStoryRange = [](const IxUIDRef &table, IxUIDRef &story, int32_t &start,
                                              int32_t &length) {
        story = IxUIDRef(1, 300);
        start = table.GetId() == 500 ? 12 : 40, length = table.GetId() == 500 ? 7 : 3;
        return int32_t(0);
    };
    return host;
}

// "Slug information" writes the document's slugs, each selected item's line and slugs (all kinds
// with "<None>", one with its filter) and the instance counts, a key found twice counted once;
// "Boxes" lists the groups instead; "Guide information" counts each spread's guides.
TEST_F(PalDebugTest, TheSlugAndGuideDumpsWriteWhatTheDocumentAndTheSelectionHold) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, FrontHost};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, ItemsHost};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, GroupsHost};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, SpreadsHost};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, SlugsHost};
    const std::string d = "DocRef: 0x0000000000000001, ID: ";
    ASSERT_EQ(palette->ChooseCategory(22), 0);
    EXPECT_EQ(Out(*palette), "DokSlug slug found: DokKey=1, KavKey=4, DvaKey=2, DvfKey=3, Version=5\r\n\r\n" + d +
                                 "11\r\n"
                                 "KypSlug slug found: KypKey=9Type=Text\r\n"
                                 "KomSlug slug found: KomKey=7, Type=unknow, KavKey=4, ProKey=8, KypKey=9, Version=2 \r\n"
                                 "InstSlug slug found: LaoInstKey=4\r\n"
                                 "SectionInstSlug slug found: DvfKey=3, SectionInstKey=5\r\n\r\n" +
                                 d +
                                 "12\r\n"
                                 "InstSlug slug found: LaoInstKey=4\r\n"
                                 "IxBoxNameSlug slug found: Boxname=price, nCount=2\r\n"
                                 "SectionInstSlug slug found: DvfKey=3, SectionInstKey=5\r\n\r\n"
                                 "Section instance count: 1\r\n");
    ASSERT_EQ(palette->ChooseOption(43), 0);
    EXPECT_EQ(Out(*palette), d + "11\r\nInstSlug slug found: LaoInstKey=4\r\n\r\n" + d +
                                 "12\r\nInstSlug slug found: LaoInstKey=4\r\n\r\nLayout instance count: 1\r\n")
        << "no document slug of that kind";
    ASSERT_EQ(palette->ChooseOption(36), 0);
    EXPECT_EQ(Out(*palette), "Top group boxes:\r\n" + d + "20 (Group) (Not in group)\r\n - " + d + "11\r\n - " + d +
                                 "12\r\n\r\nNo group boxes:\r\n" + d + "11 (In Group: " + d + "20)\r\n" + d +
                                 "12 (In Group: " + d + "20)\r\n\r\nGroup boxes:\r\n" + d +
                                 "20 (Group) (Not in group)\r\n\r\n");
    // With tables selected each follows, with its range in its story and its table slug.
    {
        testsupport::ScopedSlot<IxStoriesFacadeHost> tables{IxStoriesFacadeSlot, SelectedTablesHost};
        ASSERT_EQ(palette->ChooseOption(45), 0);
        EXPECT_EQ(Out(*palette), d + "11\r\n\r\n" + d + "12\r\n\r\n" + "table " + d + "500\r\nstory " + d +
                                     "300, start: 12, length: 7 \r\n\r\n"
                                     "TableSlug slug found: nSelFld: 1, nSelKey: 2, nTbmKey: 3, nTbfKey: 4, "
                                     "nWrapJoin: 5, nKvtKey: 6, aSelStr: Bolts\r\n\r\n"
                                     "table " + d + "501\r\nstory " + d + "300, start: 40, length: 3 \r\n\r\n\r\n");
    }
    ASSERT_EQ(palette->ChooseCategory(24), 0);
    EXPECT_EQ(Out(*palette), " Spread 0 has vertical 2 guides.\r\n Spread 2 has vertical 1 guides.\r\n"
                             " Spread 2 has horizontal 3 guides.\r\n");
}

IxPagesFacadeHost RefusedSpreadsHost() {
    IxPagesFacadeHost host;
    host.IxUIDRefUtils_GetSpreads = [](const IxUIDRef &, IxUIDRefList &) { return int32_t(0x90002); };
    return host;
}

// "Guide information" answers a refused spread listing with its code; without a front document
// the field is emptied and nothing is asked.
TEST_F(PalDebugTest, TheGuideDumpAnswersARefusedSpreadListingAndNeedsAFrontDocument) {
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, GroupsHost};
    {
        testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, FrontHost};
        testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, RefusedSpreadsHost};
        EXPECT_EQ(palette->ChooseCategory(24), 0x90002);
        ASSERT_EQ(palette->ChooseCategory(0), 0);
    }
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, SpreadsHost};
    palette->SetOutput(ZTWString(u"old"));
    EXPECT_EQ(palette->ChooseCategory(24), 0);
    EXPECT_EQ(Out(*palette), "");
}

// Group 20 is a text frame of story 300 with the range the test sets, the text tool active;
// the story holds two placeholders (one of a type no field has), a component and a spell mark.
inline int32_t g_rangeStart = 0, g_rangeEnd = 0;
IxLayoutFacadeHost TextToolHost() {
    IxLayoutFacadeHost host = ItemsHost();
    host.IxLayoutUtils_GetActiveToolKinds = [] { return int16_t(2); };
    return host;
}
// A frame of no content kind: the wrap class query accepts it, but it holds no story.
IxLayObjFacadeHost UnassignedFrameHost() {
    IxLayObjFacadeHost host;
    host.IxLayObjUtils_GetHostClassWrap = [](const IxUIDRef &) { return int32_t(1); };
    return host;
}
IxTextFacadeHost NoStoryHost() {
    IxTextFacadeHost host;
    host.IxTextUtils_GetStoryOfFrame = [](const IxUIDRef &, IxUIDRef &, int32_t &, int32_t &, int32_t &) {
        return int32_t(1);
    };
    return host;
}
IxTextFacadeHost StoryHost() {
    IxTextFacadeHost host;
    host.IxTextUtils_GetStoryOfFrame = [](const IxUIDRef &, IxUIDRef &story, int32_t &start, int32_t &end,
                                          int32_t &length) {
        story = IxUIDRef(1, 300);
        start = g_rangeStart, end = g_rangeEnd, length = 40;
        return int32_t(0);
    };
    return host;
}
IxStoriesFacadeHost MarksHost() {
    IxStoriesFacadeHost host;
    // The first mark of the kind that starts at or after the position.
    host.IxMarkTextUtils_GetNextMark = [](const IxUIDRef &, int32_t position, int32_t &start, int32_t &end,
                                          IxStorageData &mark) {
        struct Placed {
            int32_t start, end;
            int32_t kind;
            char type;
        };
        // The html mark holds no text: the scan must still move on.
        const Placed marks[] = {{2, 5, PlhMark::kStorageType, '4'}, {9, 12, PlhMark::kStorageType, 'x'},
                                {20, 30, KomMark::kStorageType, 0}, {4, 6, SpellMark::kStorageType, 0},
                                {7, 7, HtmlMark::kStorageType, 0}};
        for (const Placed &m : marks) {
            if (m.kind != mark.GetType() || m.start < position)
                continue;
            start = m.start, end = m.end;
            if (auto *plh = dynamic_cast<PlhMark *>(&mark)) {
                plh->plhtype = m.type;
                plh->artkeyi = 7;
                plh->prsnums = 2;
            } else if (auto *kom = dynamic_cast<KomMark *>(&mark)) {
                kom->komkey = 11, kom->prokey = 12, kom->kavkey = 13, kom->version = 3;
            }
            return int32_t(1);
        }
        return int32_t(0);
    };
    return host;
}

// "Mark information" over the whole story lists every kind's marks; inside a range a kind's scan
// ends after the first mark beyond it; a filter keeps one kind. The frame's story decides, not
// the wrap class query (which this test's host answers 0 for every item).
TEST_F(PalDebugTest, TheMarkDumpScansTheStoryKindByKind) {
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, TextToolHost};
    testsupport::ScopedSlot<IxTextFacadeHost> stories{IxTextFacadeSlot, StoryHost};
    testsupport::ScopedSlot<IxStoriesFacadeHost> marks{IxStoriesFacadeSlot, MarksHost};
    g_rangeStart = g_rangeEnd = 0;
    ASSERT_EQ(palette->ChooseCategory(23), 0);
    EXPECT_EQ(Out(*palette), "Total story start: 0 length: 40\r\n"
                             "Placeholder mark found: \r\npos: 2, length: 3, FLDT_PRS, artkeyi: 7, prsnums: 2\r\n"
                             "Placeholder mark found: \r\npos: 9, length: 3, PZH_INVALID\r\n"
                             "Component mark found: \r\npos: 20, length: 10, komkeyi: 11, prokeyi: 12, kavkeyi: 13, "
                             "komvnrs: 3\r\n"
                             "Html mark found: \r\npos: 7, length: 0\r\n"
                             "Spell mark found: \r\npos: 4, length: 2\r\n\r\n");
    g_rangeStart = 1, g_rangeEnd = 4;
    ASSERT_EQ(palette->ChooseOption(54), 0);
    EXPECT_EQ(Out(*palette), "Total story start: 1 length: 3\r\n"
                             "Placeholder mark found: \r\npos: 2, length: 3, FLDT_PRS, artkeyi: 7, prsnums: 2\r\n\r\n")
        << "the scan ends after the mark that reaches beyond the range";
    ASSERT_EQ(palette->ChooseOption(61), 0);
    EXPECT_EQ(Out(*palette), "Total story start: 1 length: 3\r\nSpell mark found: \r\npos: 4, length: 2\r\n\r\n");
    {
        // A frame the wrap class query accepts but that holds no story dumps nothing.
        testsupport::ScopedSlot<IxLayObjFacadeHost> unassigned{IxLayObjFacadeSlot, UnassignedFrameHost};
        testsupport::ScopedSlot<IxTextFacadeHost> none{IxTextFacadeSlot, NoStoryHost};
        ASSERT_EQ(palette->ChooseOption(0), 0);
        EXPECT_EQ(Out(*palette), "");
    }
}

// One mark of each kind at 2 to 5, its values set from these; the placeholder's type and the
// correction's object type are the test's.
inline char g_plhType = 0;
inline int16_t g_objectType = 0;
IxStoriesFacadeHost OneMarkOfEachKindHost() {
    IxStoriesFacadeHost host;
    host.IxMarkTextUtils_GetNextMark = [](const IxUIDRef &, int32_t position, int32_t &start, int32_t &end,
                                          IxStorageData &mark) {
        if (position > 2)
            return int32_t(0);
        start = 2, end = 5;
        if (auto *plh = dynamic_cast<PlhMark *>(&mark)) {
            plh->plhtype = g_plhType;
            plh->dokkeyi = 4, plh->artkeyi = 7, plh->prsnums = 2, plh->prsgrp = 6, plh->ftykeyi = 8;
            plh->pagsnrs = 5, plh->tbfkeyi = 9, plh->tblsel = 10, plh->tblpar = ZTWString(u"p1"), plh->progrp = 3;
        } else if (auto *table = dynamic_cast<TableMark *>(&mark)) {
            table->selfld = 1, table->selkey = 2, table->tbmkeyi = 3, table->tbfkeyi = 4, table->wrapjoin = 5;
            table->selext = 6, table->seltext = ZTWString(u"Nuts");
        } else if (auto *strike = dynamic_cast<StrikeMark *>(&mark)) {
            strike->direction = 2, strike->color = ZTWString(u"Paper"), strike->shade = 50;
            strike->width = 1.5, strike->offsetAbove = 0.25, strike->offsetBelow = 0.75;
        } else if (auto *correction = dynamic_cast<CorrectionMark *>(&mark)) {
            correction->kortype = 3, correction->korkey = 41, correction->objkey = 42;
            correction->objtype = g_objectType;
        } else {
            return int32_t(0);
        }
        return int32_t(1);
    };
    return host;
}

// Each placeholder type is named by its character with the values of its kind, the mark's first
// key under the article key's label for "6"; a character outside the list is "PZH_INVALID".
TEST_F(PalDebugTest, TheMarkDumpNamesEachPlaceholderTypeWithItsOwnValues) {
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, TextToolHost};
    testsupport::ScopedSlot<IxTextFacadeHost> stories{IxTextFacadeSlot, StoryHost};
    testsupport::ScopedSlot<IxStoriesFacadeHost> marks{IxStoriesFacadeSlot, OneMarkOfEachKindHost};
    g_rangeStart = g_rangeEnd = 0;
    const struct {
        char type;
        const char *values;
    } cases[] = {
        {'#', "FLDT_RAWTEXT"},
        {'+', "FLDT_PEG, progrp: 3"},
        {'-', "FLDT_PRSG, progrp: 3"},
        {'0', "FLDT_PEC"},
        {'1', "FLDT_ARTC"},
        {'2', "FLDT_PRSC"},
        {'3', "FLDT_ART, artkeyi: 7"},
        {'4', "FLDT_PRS, artkeyi: 7, prsnums: 2"},
        {'5', "PZH_INVALID"},
        {'6', "FLDT_DOKC, artkeyi: 4, pagsnrs: 5"},
        {'7', "FLDT_DOK"},
        {'8', "FLDT_PRSZ, prsnums: 2"},
        {'9', "FLDT_PGR, artkeyi: 7, prsgrp: 6"},
        {'A', "FLDT_AFLC, ftykeyi: 8"},
        {'B', "FLDT_AFL, artkeyi: 7, ftykeyi: 8"},
        {'C', "FLDT_KAVC"},
        {'D', "FLDT_KATC"},
        {'E', "FLDT_DPGC"},
        {'F', "FLDT_KVTC"},
        {'L', "FLDT_AFLCLIST"},
        {'T', "FLDT_TABLE, tbfkeyi: 9"},
        {'l', "FLDT_AFLLIST, artkeyi: 7"},
        {'t', "FLDT_TABSEL, tbfkeyi: 9, tblsel: 10, tblpar: p1"},
        {'a', "PZH_INVALID"},
        {'G', "PZH_INVALID"},
    };
    ASSERT_EQ(palette->ChooseCategory(23), 0);
    for (const auto &c : cases) {
        g_plhType = c.type;
        ASSERT_EQ(palette->ChooseOption(54), 0);
        EXPECT_EQ(Out(*palette), std::string("Total story start: 0 length: 40\r\nPlaceholder mark found: \r\n"
                                             "pos: 2, length: 3, ") +
                                     c.values + "\r\n\r\n")
            << "type " << c.type;
    }
}

// The table, strike and correction marks write their own values; the correction names the object
// type of the list and nothing for another.
TEST_F(PalDebugTest, TheMarkDumpWritesTheTableStrikeAndCorrectionValues) {
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, TextToolHost};
    testsupport::ScopedSlot<IxTextFacadeHost> stories{IxTextFacadeSlot, StoryHost};
    testsupport::ScopedSlot<IxStoriesFacadeHost> marks{IxStoriesFacadeSlot, OneMarkOfEachKindHost};
    g_rangeStart = g_rangeEnd = 0;
    const std::string head = "Total story start: 0 length: 40\r\n";
    ASSERT_EQ(palette->ChooseCategory(23), 0);
    ASSERT_EQ(palette->ChooseOption(56), 0);
    EXPECT_EQ(Out(*palette), head + "Table mark found: \r\npos: 2, length: 3, nSelFld: 1, nSelKey: 2, nTbmKey: 3, "
                                    "nTbfKey: 4, nWrapJoin: 5, nKvtKey: 6, aSelStr: Nuts\r\n\r\n");
    ASSERT_EQ(palette->ChooseOption(57), 0);
    EXPECT_EQ(Out(*palette), head + "Strike mark found: \r\npos: 2, length: 3, Mode: 2, Color: Paper, Shade: 50.000000, "
                                    "Width: 1.500000, Offset top: 0.250000, Offset bottom: 0.750000\r\n\r\n");
    const struct {
        int16_t type;
        const char *name;
    } objects[] = {{100, "KYT(100)"}, {110, "KVT(110)"}, {120, "VGB(120)"}, {130, "KAT(130)"}, {140, "BLD(140)"},
                   {150, "DOK(150)"}, {160, "DVA(160)"}, {170, "PRO(170)"}, {180, "KOM(180)"}, {190, "LGO(190)"},
                   {200, "LVA(200)"}, {210, "ART(210)"}, {105, ""},         {0, ""}};
    for (const auto &object : objects) {
        g_objectType = object.type;
        ASSERT_EQ(palette->ChooseOption(55), 0);
        EXPECT_EQ(Out(*palette), head + "Correction mark found: \r\npos: 2, length: 3, Type: 3, Key: 41, Object key: 42, "
                                        "Object type: " + object.name + "\r\n\r\n")
            << object.type;
    }
    // With all kinds the order is placeholder, component, table, strike, correction.
    g_plhType = '7', g_objectType = 150;
    ASSERT_EQ(palette->ChooseOption(0), 0);
    const std::string all = Out(*palette);
    const size_t placeholder = all.find("Placeholder mark"), table = all.find("Table mark"),
                 strike = all.find("Strike mark"), correction = all.find("Correction mark");
    ASSERT_NE(correction, std::string::npos) << all;
    EXPECT_LT(placeholder, table) << all;
    EXPECT_LT(table, strike) << all;
    EXPECT_LT(strike, correction) << all;
}

// Item 11's image, template, component, briefing and overlay slugs, their codes set by the test.
inline int16_t g_slugCode = 0;
int32_t CodedSlug(const IxUIDRef &item, IxStorageData &slug) {
    if (item.GetId() != 11)
        return 0;
    if (auto *image = dynamic_cast<IxBldSlug *>(&slug)) {
        *image = IxBldSlug(31, g_slugCode, 2);
        return 1;
    }
    if (auto *kyp = dynamic_cast<KypSlug *>(&slug)) {
        kyp->kypkey = 9, kyp->kyptype = g_slugCode;
        return 1;
    }
    if (auto *kom = dynamic_cast<KomSlug *>(&slug)) {
        *kom = KomSlug(7, 8, 4, 9, g_slugCode, 2);
        return 1;
    }
    if (auto *briefing = dynamic_cast<BriefingSlug *>(&slug)) {
        briefing->version = 1, briefing->font = ZTWString(u"Serif"), briefing->face = ZTWString(u"Bold");
        briefing->size = 9.5, briefing->align = g_slugCode, briefing->transparent = g_slugCode == 1;
        briefing->color = ZTWString(u"Black");
        return 1;
    }
    if (auto *overlay = dynamic_cast<OverlaySlug *>(&slug)) {
        overlay->lovkey = 5, overlay->prokey = 6, overlay->kavkey = 4, overlay->lovtype = g_slugCode;
        return 1;
    }
    return 0;
}
IxSlugUtilsHost CodedSlugsHost() {
    IxSlugUtilsHost host;
    host.getSlug = CodedSlug;
    host.getSlugUnchecked = CodedSlug;
    return host;
}

// The codes of the slugs are written by their lists: the image types, the part types of templates
// and components (the template's straight after its key), the briefing's alignment and
// transparency and the overlay's type.
TEST_F(PalDebugTest, TheSlugDumpNamesTheCodesOfEachSlugByItsList) {
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, ItemsHost};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, CodedSlugsHost};
    const std::string d = "DocRef: 0x0000000000000001, ID: ";
    const auto dump = [&](int32_t filter, int16_t code) {
        g_slugCode = code;
        EXPECT_EQ(palette->ChooseOption(filter), 0);
        const std::string text = Out(*palette);
        const std::string head = d + "11\r\n", tail = "\r\n\r\n" + d + "12\r\n\r\n";
        if (text.rfind(head, 0) != 0 || text.size() < head.size() + tail.size() ||
            text.compare(text.size() - tail.size(), tail.size(), tail) != 0)
            return "<unexpected> " + text;
        return text.substr(head.size(), text.size() - head.size() - tail.size());
    };
    ASSERT_EQ(palette->ChooseCategory(22), 0);
    const char *images[] = {"Type=Thumbnail", "Type=Preview", "Type=Picture", "Type=FPO", "Type=unknow"};
    for (int16_t code = 0; code < 5; ++code)
        EXPECT_EQ(dump(37, code), std::string("IxBldSlug slug found: BldKey=31, Version=2, ") + images[code]);
    const char *parts[] = {"Type=unknow", "Type=Text",  "Type=Layout object", "Type=Image",        "Type=Copy text box",
                           "Type=Logo",   "Type=unknow", "Type=Table",        "Type=Table format", "Type=unknow"};
    for (int16_t code = 0; code < 10; ++code) {
        EXPECT_EQ(dump(39, code), std::string("KypSlug slug found: KypKey=9") + parts[code]) << code;
        EXPECT_EQ(dump(38, code), std::string("KomSlug slug found: KomKey=7, ") + parts[code] +
                                      ", KavKey=4, ProKey=8, KypKey=9, Version=2 ")
            << code;
    }
    const struct {
        int16_t code;
        const char *align, *transparent;
    } briefings[] = {{0, "Left", "No"}, {1, "Center", "Yes"}, {2, "Right", "No"}, {3, "Left", "No"}};
    for (const auto &b : briefings)
        EXPECT_EQ(dump(49, b.code), std::string("BriefingSlug slug found: Version=1, FontName=Serif, FontFace=Bold,"
                                                "FontSize=9.50, Align=") +
                                        b.align + ",Transparent=" + b.transparent + ",TextColor=Black")
            << b.code;
    const struct {
        int16_t code;
        const char *type;
    } overlays[] = {{170, "LOV_PRO"}, {150, "LOV_DOK"}, {160, "PRO"}, {0, "PRO"}};
    for (const auto &o : overlays)
        EXPECT_EQ(dump(50, o.code), std::string("OverlaySlug slug found: LovKey=5, ProKeyi=6, KavKey=4, LovType=") + o.type)
            << o.code;
}

// Reached through "IxSlugUtils" and "IxMarkTextUtils" of the utility functions, the dumps run on
// any list change with the class id as their filter, which names no kind: the items' lines only
// (no document slug, no slug of the items), the story's line only; a button runs no dump.
TEST_F(PalDebugTest, TheSlugAndMarkUtilitiesDumpOnAListChangeWithTheirClassAsFilter) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, FrontHost};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, TextToolHost};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, SlugsHost};
    testsupport::ScopedSlot<IxTextFacadeHost> stories{IxTextFacadeSlot, StoryHost};
    testsupport::ScopedSlot<IxStoriesFacadeHost> marks{IxStoriesFacadeSlot, MarksHost};
    g_rangeStart = g_rangeEnd = 0;
    const std::string d = "DocRef: 0x0000000000000001, ID: ";
    const std::string items = d + "11\r\n\r\n" + d + "12\r\n\r\n";
    constexpr int32_t kSlugUtilities = 8, kMarkUtilities = 9;
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatUtility), 0);
    ASSERT_EQ(palette->ChooseOption(kSlugUtilities), 0);
    EXPECT_EQ(Out(*palette), items);
    palette->SetOutput(ZTWString(u"old"));
    ASSERT_EQ(palette->ChooseItem(49), 0);
    EXPECT_EQ(Out(*palette), items) << "the third list's change dumps too";
    palette->SetOutput(ZTWString(u"old"));
    EXPECT_EQ(palette->Press(view_pal_debug::kImagebutton), 0);
    EXPECT_EQ(Out(*palette), "old") << "no dump on a button";
    ASSERT_EQ(palette->ChooseOption(kMarkUtilities), 0);
    EXPECT_EQ(Out(*palette), "Total story start: 0 length: 40\r\n\r\n");
}

// One table chosen, no table mark under the text: the host's reads of the table, each refused
// with 0x90002.
inline int32_t g_tableReads = 0;
IxStoriesFacadeHost OneTableHost() {
    IxStoriesFacadeHost host;
    host.IxMarkTextUtils_GetMarkAt = [](const IxUIDRef &, int32_t, int32_t &, int32_t &, IxStorageData &) {
        return int32_t(0);
    };
    host.IxTableUtils_GetSelectedTables = [](IxUIDRefList &tables) {
        EXPECT_EQ(tables.Add(IxUIDRef(1, 500)), 0);
        return int32_t(1);
    };
    host.IxTableUtils_ReadTable = [](const IxUIDRef &table, IxTabObjInImpl &, int32_t) {
        EXPECT_EQ(table.GetId(), 500);
        ++g_tableReads;
        return int32_t(0x90002);
    };
    return host;
}

// "Table geometry" under the text tool reads the one chosen table, and a refused read leaves the
// field empty with its code. The chosen cells are the selection's one item, which holds no story
// of its own; under the selection tool nothing is read.
TEST_F(PalDebugTest, TheTableGeometryReadsTheOneChosenTableAndAnswersARefusedRead) {
    testsupport::ScopedSlot<IxStoriesFacadeHost> tables{IxStoriesFacadeSlot, OneTableHost};
    g_tableReads = 0;
    g_rangeStart = 2, g_rangeEnd = 6;
    {
        testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, TextToolHost};
        for (const auto story : {StoryHost, NoStoryHost}) {
            testsupport::ScopedSlot<IxTextFacadeHost> stories{IxTextFacadeSlot, story};
            palette->SetOutput(ZTWString(u"old"));
            EXPECT_EQ(palette->ChooseCategory(4), 0x90002);
            EXPECT_EQ(Out(*palette), "");
            ASSERT_EQ(palette->ChooseCategory(0), 0);
        }
        EXPECT_EQ(g_tableReads, 2);
    }
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, ItemsHost};
    testsupport::ScopedSlot<IxTextFacadeHost> stories{IxTextFacadeSlot, StoryHost};
    palette->SetOutput(ZTWString(u"old"));
    EXPECT_EQ(palette->ChooseCategory(4), 0);
    EXPECT_EQ(Out(*palette), "");
    EXPECT_EQ(g_tableReads, 2) << "not read";
}

// What the frame commands asked of the host, in order; the selection is the test's, item 12
// overset.
inline std::vector<std::string> g_frameCalls;
inline std::vector<int64_t> g_frames;
IxLayoutFacadeHost FramesHost() {
    IxLayoutFacadeHost host;
    host.IxLayoutUtils_GetSelection = [](IxUIDRefList *list, int32_t) {
        for (const int64_t id : g_frames)
            EXPECT_EQ(list->Add(IxUIDRef(1, id)), 0);
        return int32_t(1);
    };
    return host;
}
IxTextFacadeHost LinksHost() {
    IxTextFacadeHost host;
    host.IxTextUtils_GetOverflowState = [](const IxUIDRef &frame, int32_t *) { return int32_t(frame.GetId() == 12); };
    host.IxTextUtils_LinkFrames = [](const IxUIDRef &first, const IxUIDRef &second) {
        g_frameCalls.push_back("link " + std::to_string(first.GetId()) + " " + std::to_string(second.GetId()));
        return int32_t(0);
    };
    host.IxTextUtils_UnlinkFrame = [](const IxUIDRef &frame) {
        g_frameCalls.push_back("unlink " + std::to_string(frame.GetId()));
        return int32_t(0);
    };
    return host;
}
// Item 13 is a text frame.
IxLayObjUtilsHost TextFrameHost() {
    IxLayObjUtilsHost host;
    host.isTextFrame = [](const IxUIDRef &item) { return int32_t(item.GetId() == 13); };
    return host;
}
// The host class query answers for the graphic frames 11 and 12 only.
IxLayObjFacadeHost FitHost() {
    IxLayObjFacadeHost host;
    host.IxLayObjUtils_GetHostClass = [](const IxUIDRef &item) { return int32_t(item.GetId() < 13); };
    host.IxLayObjUtils_FitImage = [](const IxUIDRef &frame, uint32_t mode) {
        g_frameCalls.push_back("fit " + std::to_string(frame.GetId()) + " " + std::to_string(mode));
        return int32_t(mode == 5 ? 0x90002 : 0);
    };
    return host;
}

// "Execute command" links the overset frame of two to the other, unlinks and fits one frame with
// the fitting chosen in the third list, and does nothing with another number of frames.
TEST_F(PalDebugTest, TheFrameCommandsRunOnTheSelectedFramesOnly) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, FrontHost};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, FramesHost};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, LinksHost};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, FitHost};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, TextFrameHost};
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatCommand), 0);
    const struct {
        int32_t option, item;
        std::vector<int64_t> frames;
        int32_t rc;
        std::vector<std::string> calls;
    } cases[] = {
        {PalDebug::kOptLinkTextBoxes, -1, {11, 12}, 0, {"link 12 11"}},
        {PalDebug::kOptLinkTextBoxes, -1, {12, 11}, 0, {"link 12 11"}},
        {PalDebug::kOptLinkTextBoxes, -1, {11}, 0, {}},
        {PalDebug::kOptUnlinkTextBoxes, -1, {11}, 0, {"unlink 11"}},
        {PalDebug::kOptUnlinkTextBoxes, -1, {11, 12}, 0, {}},
        // A text frame, which the host class query does not answer for, is unlinked by its story.
        {PalDebug::kOptUnlinkTextBoxes, -1, {13}, 0, {"unlink 13"}},
        {PalDebug::kOptUnlinkTextBoxes, -1, {14}, 0, {}},
        {PalDebug::kOptFitPictureBox, 3, {14}, 0, {}},
        {PalDebug::kOptFitPictureBox, 3, {11}, 0, {"fit 11 3"}},
        {PalDebug::kOptFitPictureBox, 5, {11}, 0x90002, {"fit 11 5"}},
        // "<None>" is handed on as -1.
        {PalDebug::kOptFitPictureBox, -1, {11}, 0, {"fit 11 4294967295"}},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(palette->ChooseOption(c.option), 0);
        if (c.option == PalDebug::kOptFitPictureBox)
            ASSERT_EQ(palette->ChooseItem(c.item), 0);
        g_frames = c.frames;
        g_frameCalls.clear();
        EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), c.rc) << c.option;
        EXPECT_EQ(g_frameCalls, c.calls) << c.option << " " << c.frames.size();
    }
    EXPECT_EQ(g_alerts.size(), 1u) << "the fitting's error shown";
}

// The pictures module whose document load fails: "LoadImagesCmd" shows and answers its code.
inline IxModuleManager *g_modules = nullptr;
IxSessionData ModulesSession() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    return data;
}
class FailingLoadPictures : public ModVeskLayoutBase, public testsupport::PictModuleDouble {
public:
    FailingLoadPictures() : ModVeskLayoutBase(1009) {}
    int32_t LoadImages(const IxUIDRef &document, LBArray2 &, int32_t, int32_t, int32_t, int32_t) override {
        ++loads;
        return document.GetId() == 100 ? 0x80004 : 0;
    }
    int32_t loads = 0;
};

TEST_F(PalDebugTest, LoadImagesAnswersTheLoadsOwnCode) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, FrontHost};
    IxModuleManager modules;
    g_modules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, ModulesSession};
    auto *pictures = new FailingLoadPictures; // the module manager owns it
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatCommand), 0);
    ASSERT_EQ(palette->ChooseOption(PalDebug::kOptLoadImages), 0);
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0x80004);
    EXPECT_EQ(pictures->loads, 1);
    EXPECT_EQ(g_alerts.size(), 1u) << "the failed load is shown";
    g_modules = nullptr;
}

// "LoadImageCmd" on the selection: item 11 an image frame, 12 with an image slug but no host
// class, 13 without an image slug, 14 an image frame whose load fails.
inline std::vector<std::string> g_imageCalls;
class RecordingPictures : public ModVeskLayoutBase, public testsupport::PictModuleDouble {
public:
    RecordingPictures() : ModVeskLayoutBase(1009) {}
    int32_t LoadImage(const IxUIDRef &box, int32_t kind, int32_t scale, int32_t assetNames) override {
        g_imageCalls.push_back("load " + std::to_string(box.GetId()) + " " + std::to_string(kind) + " " +
                               std::to_string(scale) + " " + std::to_string(assetNames));
        return box.GetId() == 14 ? 0x80004 : 0;
    }
    int32_t UpdateImage(const IxUIDRef &box, int32_t option, int32_t logVersionChange, const int32_t *variant, int32_t,
                        int32_t, int32_t *) override {
        g_imageCalls.push_back("update " + std::to_string(box.GetId()) + " " + std::to_string(option) + " " +
                               std::to_string(logVersionChange) + (variant ? " variant" : ""));
        return box.GetId() == 14 ? 0x80004 : 0;
    }
};
IxLayObjFacadeHost ImageFramesHost() {
    IxLayObjFacadeHost host;
    host.IxLayObjUtils_GetHostClass = [](const IxUIDRef &item) { return int32_t(item.GetId() != 12); };
    return host;
}
IxSlugUtilsHost ImageSlugsHost() {
    IxSlugUtilsHost host;
    host.getSlug = [](const IxUIDRef &item, IxStorageData &slug) {
        auto *image = dynamic_cast<IxBldSlug *>(&slug);
        if (!image || item.GetId() == 13)
            return int32_t(0);
        image->SetImageKey(16100100 + static_cast<int32_t>(item.GetId()));
        return int32_t(1);
    };
    return host;
}

// The third list's "FPO" loads each selected image frame as FPO (3), "Original" as original (2),
// "<None>" updates it instead; items without a host class or an image slug are passed over and
// the first failure ends the run with its code.
TEST_F(PalDebugTest, LoadImageLoadsOrUpdatesEachSelectedImageFrameByTheChosenMode) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, FrontHost};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, FramesHost};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, ImageFramesHost};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, ImageSlugsHost};
    IxModuleManager modules;
    g_modules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, ModulesSession};
    new RecordingPictures; // the module manager owns it
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatCommand), 0);
    ASSERT_EQ(palette->ChooseOption(PalDebug::kOptLoadImage), 0);
    EXPECT_EQ(Keys(palette->GetItems()), (std::vector<int32_t>{0, PalDebug::kItemFpo, PalDebug::kItemOriginal}));
    const struct {
        int32_t item;
        std::vector<int64_t> frames;
        int32_t rc;
        std::vector<std::string> calls;
    } cases[] = {
        {0, {11, 12, 13}, 0, {"update 11 1 1"}},
        {PalDebug::kItemFpo, {11, 12, 13}, 0, {"load 11 3 0 0"}},
        {PalDebug::kItemOriginal, {13, 11}, 0, {"load 11 2 0 0"}},
        {PalDebug::kItemFpo, {14, 11}, 0x80004, {"load 14 3 0 0"}},
        {0, {11, 14, 11}, 0x80004, {"update 11 1 1", "update 14 1 1"}},
        {PalDebug::kItemFpo, {}, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " " + std::to_string(c.frames.size()));
        ASSERT_EQ(palette->ChooseItem(c.item), 0);
        g_frames = c.frames;
        g_imageCalls.clear();
        g_alerts.clear();
        EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), c.rc);
        EXPECT_EQ(g_imageCalls, c.calls);
        EXPECT_EQ(g_alerts.size(), c.rc ? 1u : 0u);
    }
    // Without the pictures module nothing is asked.
    g_modules = nullptr;
    g_frames = {11};
    g_imageCalls.clear();
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    EXPECT_TRUE(g_imageCalls.empty());
    g_frames.clear();
}

// The settings module's record, as "Change Language" reads it.
class SettingsDouble : public ModVeskLayoutBase, public testsupport::ConfigModuleDouble {
public:
    SettingsDouble() : ModVeskLayoutBase(1013) {}
    ConfigData *GetConfigData() override { return &data; }
    ConfigData data;
};

// "Change Language" on choosing it and on each put: English (3) becomes German (2) and back, any
// other start English; the settings record is marked as set and the context gets the new language
// as its content language and code.
TEST_F(PalDebugTest, ChangeLanguageTurnsTheFieldLanguageBetweenGermanAndEnglish) {
    IxModuleManager modules;
    g_modules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, ModulesSession};
    EXPECT_EQ(palette->ChooseCategory(PalDebug::kCatLanguage), 0) << "no modules: nothing";
    auto *settings = new SettingsDouble; // the module manager owns both
    auto *context = dynamic_cast<IModContext *>(MakeModContext());
    ASSERT_NE(context, nullptr);
    const auto language = [&] {
        LanguageContext now;
        context->GetLanguage(now);
        return std::to_string(settings->data.FieldLanguage) + " " + std::to_string(settings->data.FieldLanguageSet) +
               " " + std::to_string(now.m_contentLanguage.lankeyi) + " " + std::to_string(now.m_languageCode);
    };
    const struct {
        int32_t start;
        std::vector<std::string> steps;
    } cases[] = {
        {3, {"2 1 2 2", "3 1 3 3", "2 1 2 2"}},
        {2, {"3 1 3 3", "2 1 2 2", "3 1 3 3"}},
        {4, {"3 1 3 3", "2 1 2 2", "3 1 3 3"}},
        {0, {"3 1 3 3", "2 1 2 2", "3 1 3 3"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start);
        settings->data.FieldLanguage = c.start;
        settings->data.FieldLanguageSet = 0;
        ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatNone), 0);
        std::vector<std::string> steps;
        ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatLanguage), 0);
        steps.push_back(language());
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
            steps.push_back(language());
        }
        EXPECT_EQ(steps, c.steps);
    }
    EXPECT_TRUE(g_alerts.empty());
    g_modules = nullptr;
}

// The commands "Execute command" hands to the host's command path, as their modules build them.
inline std::vector<std::string> g_commands;
inline int32_t g_commandResult = 0;
inline const ZTNotify *g_appProgress = nullptr;
int32_t RecordCommand(const IxUIDRef &target, IxCommand *command, int16_t plain) {
    std::string line = std::to_string(target.GetId()) + " plain " + std::to_string(plain);
    if (const auto *logo = dynamic_cast<CmdPutLogoIntoDoc *>(command)) {
        line += " logo " + std::to_string(logo->GetVariant().lvakeyi) + "/" +
                std::to_string(logo->GetVariant().lvakvtkeyi);
    } else if (auto *enlarge = dynamic_cast<CmdEnlargeOversetBoxes *>(command)) {
        line += " enlarge " + std::to_string(enlarge->GetTolerance());
        for (int32_t i = 0; i < enlarge->Items().GetCount(); ++i)
            line += " " + std::to_string(enlarge->Items().GetAt(i)->GetId());
    } else if (const auto *white = dynamic_cast<CmdSetColor2White *>(command)) {
        line += " white " + std::to_string(white->GetFlags());
    } else if (dynamic_cast<IxRepareObjectsCmd *>(command)) {
        line += " repair";
    } else if (dynamic_cast<IxRemoveObjectsCmd *>(command)) {
        line += " remove";
    } else if (dynamic_cast<CmdSavePrepDoc *>(command)) {
        line += " saveprep";
    } else if (const auto *texts = dynamic_cast<CmdUpdateAllCopytexts *>(command)) {
        line += " copytexts force " + std::to_string(texts->GetForce()) +
                (texts->GetProgress() && texts->GetProgress() == g_appProgress ? " app progress" : " no progress");
    } else if (const auto *put = dynamic_cast<CmdPutCompIntoDoc *>(command)) {
        line += " putcomp " + std::to_string(put->GetComponent().komkeyi) + "/" +
                std::to_string(put->GetComponent().komkavkeyi) + " dvf " +
                std::to_string(put->GetDocument() ? put->GetDocument()->GetDvfKey().dvfkeyi : 0);
    } else {
        line += " other";
    }
    g_commands.push_back(line);
    delete command;
    return g_commandResult;
}

// The single current logo variant is placed and the selected frames are enlarged by a tenth of a
// point, each as one undoable command with the command path's code; two current variants, no
// selection or no database document run nothing; a command this tree lacks says it is missing.
// The template module as option 23 sees it: each placement recorded with its document, template
// document and template, answered in turn.
class RecordingTemplates : public ModVeskLayoutBase, public testsupport::VgbModuleDouble {
public:
    RecordingTemplates() : ModVeskLayoutBase(1008) {}
    int32_t PutTemplateIntoDoc(const IxUIDRef &document, const vgbKeyObj &docTemplate, const kypKeyObj &key) override {
        calls.push_back(std::to_string(document.GetId()) + " " + std::to_string(docTemplate.vgbkeyi) + " " +
                        std::to_string(key.kypkeyi) + "/" + std::to_string(key.kypkvtkeyi));
        const size_t at = calls.size() - 1;
        return at < answers.size() ? answers[at] : 0;
    }
    std::vector<std::string> calls;
    std::vector<int32_t> answers;
};

// The front document (100) is a template document of template 7001.
IxSlugUtilsHost TemplateSlugHost() {
    IxSlugUtilsHost host;
    host.getSlugUnchecked = [](const IxUIDRef &item, IxStorageData &slug) {
        auto *own = dynamic_cast<VgbSlug *>(&slug);
        if (!own || item.GetId() != 100)
            return int32_t(0);
        *own = VgbSlug(7001, 1, 2);
        return int32_t(1);
    };
    return host;
}

TEST_F(PalDebugTest, ExecuteCommandRunsTheLogoOversetAndFieldCommandsOnlyWhenTheirInputsAreThere) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, FrontHost};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, FramesHost};
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, RecordCommand};
    IxModuleManager modules;
    g_modules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, ModulesSession};
    auto *context = dynamic_cast<IModContext *>(MakeModContext()); // the module manager owns it
    ASSERT_NE(context, nullptr);
    ZTObjArr one, two;
    ASSERT_EQ(one.Add(lvaKeyObj(4711, 51881)), 0);
    ASSERT_EQ(two.Add(lvaKeyObj(4711, 51881)), 0);
    ASSERT_EQ(two.Add(lvaKeyObj(4712, 51881)), 0);
    const struct {
        int32_t option;
        const ZTObjArr *variants;
        std::vector<int64_t> frames;
        int32_t result;
        int32_t rc;
        std::vector<std::string> calls;
    } cases[] = {
        {PalDebug::kOptPutLogoIntoDoc, &one, {}, 0, 0, {"100 plain 1 logo 4711/51881"}},
        {PalDebug::kOptPutLogoIntoDoc, &one, {}, 0xA002D, 0xA002D, {"100 plain 1 logo 4711/51881"}},
        {PalDebug::kOptPutLogoIntoDoc, &two, {}, 0, 0, {}},
        {PalDebug::kOptEnlargeOversetBoxes, &one, {11, 12}, 0, 0, {"100 plain 1 enlarge 0.100000 11 12"}},
        {PalDebug::kOptEnlargeOversetBoxes, &one, {}, 0, 0, {}},
        // The front document of this test has no database document.
        {PalDebug::kOptSavePrepDoc, &one, {11}, 0, 0, {}},
        {PalDebug::kOptUpdateCopyTexts, &one, {11}, 0, 0, {}},
        {PalDebug::kOptUpdateAllFields, &one, {11}, 0, 0, {}},
        {PalDebug::kOptImportPlaceholders, &one, {11}, 0, 0, {}},
        {PalDebug::kOptSaveComponent, &one, {11}, 0, 0, {}},
        {PalDebug::kOptPutCompIntoDoc, &one, {11}, 0, 0, {}},
        {PalDebug::kOptUpdateComp, &one, {11}, 0, 0, {}},
        {PalDebug::kOptUpdateFields, &one, {11}, 0, 0, {}},
        // The clean-up commands run without undo; "Black", the first item, gives the colour mode 16.
        {PalDebug::kOptRepairObjects, &one, {}, 0, 0, {"100 plain 0 repair"}},
        {PalDebug::kOptRemoveObjects, &one, {}, 0x70019, 0x70019, {"100 plain 0 remove"}},
        {PalDebug::kOptSetColor2White, &one, {11}, 0, 0, {"100 plain 1 white 16"}},
        {PalDebug::kOptSetColor2White, &one, {}, 0xA002D, 0xA002D, {"100 plain 1 white 16"}},
        // No field module in this test.
        {PalDebug::kOptSaveColorFields, &one, {}, 0, 0, {}},
    };
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatCommand), 0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        context->SetLogoContext(LogoContext(lgoKeyObj(90), *c.variants));
        ASSERT_EQ(palette->ChooseOption(c.option), 0);
        palette->SetOutput(ZTWString(u"kept"));
        g_frames = c.frames;
        g_commands.clear();
        g_commandResult = c.result;
        EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), c.rc);
        EXPECT_EQ(g_commands, c.calls);
        EXPECT_EQ(Out(*palette), "kept");
    }
    // The item "Color" gives the mode 32.
    ASSERT_EQ(palette->ChooseOption(PalDebug::kOptSetColor2White), 0);
    ASSERT_EQ(palette->ChooseItem(PalDebug::kItemColor), 0);
    g_frames = {11};
    g_commands.clear();
    g_commandResult = 0;
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(g_commands, (std::vector<std::string>{"100 plain 1 white 32"}));
    // A logo selected on the page whose variants the session has not read: they are read before
    // the command, which takes its variant from the session.
    {
        const lvaKeyObj plain(14800201, 0);
        ZTObjArr apple;
        ASSERT_EQ(apple.Add(plain), 0);
        ASSERT_EQ(ClientLogoMgr(factory).GetLogoVariant(plain), nullptr);
        context->SetLogoContext(LogoContext(lgoKeyObj(14800102), apple));
        ASSERT_EQ(palette->ChooseOption(PalDebug::kOptPutLogoIntoDoc), 0);
        g_commands.clear();
        g_commandResult = 0;
        EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
        EXPECT_EQ(g_commands, std::vector<std::string>{"100 plain 1 logo 14800201/0"});
        EXPECT_NE(ClientLogoMgr(factory).GetLogoVariant(plain), nullptr);
    }
    // Every current component template goes to the template module with the front document's
    // own template (its template slug), not the context's last one; the last placement's code
    // is the action's; without templates nothing is asked.
    auto *templates = new RecordingTemplates; // the module manager owns it
    context->SetTemplateDocument(vgbKeyObj(7002));
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, TemplateSlugHost};
    ASSERT_EQ(palette->ChooseOption(PalDebug::kOptPutTemplateIntoDoc), 0);
    const struct {
        std::vector<int32_t> keys;
        std::vector<int32_t> answers;
        int32_t rc;
        std::vector<std::string> calls;
    } placements[] = {
        {{501, 502}, {0xE005F, 0}, 0, {"100 7001 501/9", "100 7001 502/9"}},
        {{501, 502}, {0, 0xE004B}, 0xE004B, {"100 7001 501/9", "100 7001 502/9"}},
        {{}, {}, 0, {}},
    };
    for (const auto &p : placements) {
        SCOPED_TRACE(p.rc);
        ZTObjArr keys;
        for (const int32_t key : p.keys)
            ASSERT_EQ(keys.Add(kypKeyObj(key, 9)), 0);
        context->SetCompTemplates(keys);
        templates->answers = p.answers;
        templates->calls.clear();
        g_commands.clear();
        palette->SetOutput(ZTWString(u"kept"));
        EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), p.rc);
        EXPECT_EQ(templates->calls, p.calls);
        EXPECT_TRUE(g_commands.empty()) << "the module runs its own command";
        EXPECT_EQ(Out(*palette), "kept");
    }
    g_alerts.clear();
    g_modules = nullptr;
}

// The folder chooser's answer: a folder, or the cancel (empty).
inline std::u16string g_chosenFolder;
IxDocumentsFacadeHost FolderHost() {
    IxDocumentsFacadeHost host;
    host.IxFileUtils_SelectFolder = [](ZTWPath &path) {
        if (g_chosenFolder.empty())
            return int32_t(0x70001);
        path = ZTWPath(ZTWString(g_chosenFolder.c_str()), ZTWPath::PLATFORM_PATH_TYPE);
        return int32_t(0);
    };
    return host;
}

// The file chooser's answer for "Reduce doc. file size" (empty: cancelled), and the front
// document's two paragraph styles and one character style.
inline std::u16string g_chosenFile;
IxDocumentsFacadeHost StateHost();
IxDocumentsFacadeHost ChosenFileHost() {
    IxDocumentsFacadeHost host = StateHost();
    host.IxFileUtils_ChooseFileToOpen = [](ZTWPath &path, int32_t flags) {
        EXPECT_EQ(flags, 1);
        if (g_chosenFile.empty())
            return int32_t(0x70001);
        path = ZTWPath(ZTWString(g_chosenFile.c_str()), ZTWPath::PLATFORM_PATH_TYPE);
        return int32_t(0);
    };
    return host;
}
IxStoriesFacadeHost DocumentStylesHost() {
    IxStoriesFacadeHost host;
    host.IxStyleUtils_ReadTextStyles = [](const IxUIDRef &, int32_t paragraph, ZTPtrArr &styles) {
        for (int32_t i = 0; i < styles.GetCount(); ++i)
            psys::Delete(static_cast<IxStyle *>(styles.GetAt(i)));
        styles.SetSize(0);
        for (int32_t i = 0; i < (paragraph ? 2 : 1); ++i)
            EXPECT_EQ(styles.Add(psys::New<IxStyle>()), 0);
        return int32_t(0);
    };
    return host;
}

// "Reduce doc. file size" shows the sizes of a chosen file (the reduction is empty: both 0) and
// an empty text when the chooser is cancelled or names no file; "IxStyleUtils" reads the front
// document's paragraph and character styles, again without piling them up.
TEST_F(PalDebugTest, TheFileSizeOfAChosenFileIsShownAndTheStylesAreRead) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, ChosenFileHost};
    testsupport::ScopedSlot<IxStoriesFacadeHost> styles{IxStoriesFacadeSlot, DocumentStylesHost};
    testsupport::TempFolder folder{"vesk-debug-reduce"};
    ASSERT_TRUE(folder.Ok());
    std::ofstream(folder.Local("flyer.indd")) << "document";
    std::u16string file, missing;
    ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("flyer.indd"), file));
    ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("gone.indd"), missing));
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatUtility), 0);
    ASSERT_EQ(palette->ChooseOption(10), 0);
    ASSERT_EQ(palette->ChooseItem(9), 0);
    for (const auto &[chosen, shown] : {std::pair<std::u16string, std::string>{file, "Document file size old: 0, new 0"},
                                        {u"", ""}, {missing, ""}}) {
        g_chosenFile = chosen;
        palette->SetOutput(ZTWString(u"before"));
        EXPECT_EQ(palette->Press(view_pal_debug::kImagebutton), 0);
        EXPECT_EQ(Out(*palette), shown);
    }
    ASSERT_EQ(palette->ChooseOption(13), 0);
    for (int run = 0; run < 2; ++run) {
        palette->SetOutput(ZTWString(u"before"));
        EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
        EXPECT_EQ(Out(*palette), "");
        EXPECT_EQ(palette->GetStyleCounts(1), 2);
        EXPECT_EQ(palette->GetStyleCounts(0), 1);
    }
}

// The built-in tests run on the host model's stories and tables: a cancelled folder chooser fails
// the InsertAt test with its code and is asked again next time; with the story files every test
// succeeds, and an expected file that no longer matches fails with its number.
TEST_F(PalDebugTest, TheUnitTestsReportEachTestAndTheInsertAtFiles) {
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxTabObj>> tables{IxTabObjHostSlot, IxTabObjInImplFamily};
    testsupport::ScopedSlot<IxInterchangeRoutines> interchange{IxHostInterchangeSlot, InXMLInterchangeRoutines};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, FolderHost};
    const auto report = [](const char *insertAt) {
        std::string text;
        for (const char *line :
             {"IxTabObjUnitCase::IxTabObjUnitCase_AddRow::Success", "IxTabObjUnitCase::IxTabObjUnitCase_AddCol::Success",
              "IxStoryUnitCase::IxStoryUnitCase_IsEmpty::Success", "IxStoryUnitCase::IxStoryUnitCase_GetLength::Success",
              "IxStoryUnitCase::IxStoryUnitCase_SetCharStyleName::Success",
              "IxStoryUnitCase::IxStoryUnitCase_SetParaStyleName::Success", insertAt,
              "IxStoryUnitCase::IxStoryUnitCase_SetMark::Success", "IxStoryUnitCase::IxStoryUnitCase_ReplaceStory::Success",
              "IxStoryUnitCase::IxStoryUnitCase_InsertStory::Success"})
            text += std::string(line) + "\r\n";
        return text;
    };
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatUnitTests), 0);
    g_chosenFolder.clear();
    palette->SetOutput(ZTWString(u"before"));
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(Out(*palette), report("IxStoryUnitCase::IxStoryUnitCase_InsertAt::Failed::458753"));

    // The files: A and B, and A with B inserted at 5, 10 and 11, each written as its text says.
    testsupport::TempFolder files{"vesk-unit-tests"};
    ASSERT_TRUE(files.Ok());
    const std::u16string a = u"01234\r56789\rend", b = u"xyz";
    const auto write = [&files](const char *name, const std::u16string &text) {
        IxStory story;
        ASSERT_EQ(story.AppendText(ZTWString(text.c_str())), 0);
        std::u16string path;
        ASSERT_TRUE(psys::MapToWindowsPath(files.Local(name), path));
        ASSERT_EQ(StoryToXMLFile(story, ZTWPath(ZTWString(path.c_str()), ZTWPath::PLATFORM_PATH_TYPE), 0, 0), 0);
    };
    write("testfile01.xml", a);
    write("testfile02.xml", b);
    write("testfile03.xml", a.substr(0, 5) + b + a.substr(5));
    write("testfile04.xml", a.substr(0, 10) + b + a.substr(10));
    write("testfile05.xml", a.substr(0, 11) + b + a.substr(11));
    ASSERT_TRUE(psys::MapToWindowsPath(files.Path(), g_chosenFolder));
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(Out(*palette), report("IxStoryUnitCase::IxStoryUnitCase_InsertAt::Success"));
    // The folder is kept: a later run does not ask, and sees the changed file.
    g_chosenFolder.clear();
    write("testfile04.xml", a + b);
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(Out(*palette), report("IxStoryUnitCase::IxStoryUnitCase_InsertAt::Failed::2"));
}

// The front document with its current page and the selection (g_selected); a selected item is a
// frame with a host class whose story 300 shows the range the test sets, two tables inside it;
// the selection tool active.
IxDocumentsFacadeHost StateHost() {
    IxDocumentsFacadeHost host = SelectionHost();
    host.IxDocUtils_GetFrontDocument = [](IxUIDRef &doc) {
        doc = IxUIDRef(1, 100);
        return int32_t(1);
    };
    host.IxDocUtils_GetCurrentPage = [](IxUIDRef &page) {
        page = IxUIDRef(1, 400);
        return int32_t(1);
    };
    return host;
}
IxStoriesFacadeHost TablesHost() {
    IxStoriesFacadeHost host;
    // The user's choice holds two tables' cells while the frame's text range is not empty.
    host.IxTableUtils_GetSelectedTables = [](IxUIDRefList &tables) {
        for (int64_t id = 500; g_rangeEnd > g_rangeStart && id < 502; ++id)
            EXPECT_EQ(tables.Add(IxUIDRef(1, id)), 0);
        return int32_t(tables.GetCount() > 0);
    };
    return host;
}
IxLayoutFacadeHost SelectionToolHost() {
    IxLayoutFacadeHost host;
    host.IxLayoutUtils_GetActiveToolKinds = [] { return int16_t(1); };
    return host;
}

// What the buttons follow is read from the document: its current page, the one selected frame
// with its host class, its text range and the tables in it, and the active tool; several items
// make no text frame.
TEST_F(PalDebugTest, TheStateTheButtonsFollowIsReadFromTheSelection) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, StateHost};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, FitHost};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, StoryHost};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, TablesHost};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, SelectionToolHost};
    g_selected = {11};
    g_rangeStart = 2, g_rangeEnd = 5;
    DebugPaletteState state = palette->ReadState();
    EXPECT_EQ(state.frontDocument, 1);
    EXPECT_EQ(state.currentPage, 1);
    EXPECT_EQ(state.selectedItems, 1);
    EXPECT_EQ(state.itemWithHostClass, 1);
    EXPECT_EQ(state.textFrame, 1);
    EXPECT_EQ(state.textStart, 2);
    EXPECT_EQ(state.textEnd, 5);
    EXPECT_EQ(state.selectedTables, 2);
    EXPECT_EQ(state.tableSelectable, 1) << "a text frame takes a table";
    EXPECT_EQ(state.selectionTool, 1);
    // The text utilities' get wants a range, their put a caret.
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatUtility), 0);
    ASSERT_EQ(palette->ChooseOption(7), 0);
    EXPECT_EQ(palette->GetButtons().get, 1);
    EXPECT_EQ(palette->GetButtons().put, 0);
    g_rangeStart = g_rangeEnd = 3;
    palette->UpdateControls();
    EXPECT_EQ(palette->GetButtons().get, 0);
    EXPECT_EQ(palette->GetButtons().put, 1);
    EXPECT_EQ(palette->ReadState().selectedTables, 0) << "no table chosen";
    g_selected = {11, 12};
    state = palette->ReadState();
    EXPECT_EQ(state.textFrame, 0);
    EXPECT_EQ(state.tableSelectable, 0);
    EXPECT_EQ(state.itemWithHostClass, 0);
    EXPECT_EQ(state.textStart, 0);
}

// The front document's pages 1 to 4 (changed by the set), its spreads 200 to 202 and its current
// page 400 on spread 201; its master spreads the test's (150 and 151 at first), a listing the
// host refuses with 0x90002, and the master each range change was given.
inline int32_t g_firstPage = 1, g_lastPage = 4;
inline IxLayObjInfo g_pageRecord;
inline std::vector<int64_t> g_masters{150, 151};
inline bool g_mastersRefused = false;
inline std::vector<int64_t> g_rangeMasters;
IxPagesFacadeHost PageRangeHost() {
    IxPagesFacadeHost host = SpreadsHost();
    host.IxPageUtils_GetPageNumbers = [](const IxUIDRef &, int32_t &first, int32_t &last) {
        first = g_firstPage, last = g_lastPage;
        return int32_t(0);
    };
    host.IxUIDRefUtils_GetMasterSpreads = [](const IxUIDRef &doc, IxUIDRefList &masters) {
        EXPECT_EQ(doc.GetId(), 100);
        for (const int64_t id : g_masters)
            EXPECT_EQ(masters.Add(IxUIDRef(1, id)), 0);
        return int32_t(g_mastersRefused ? 0x90002 : 0);
    };
    host.IxPageUtils_SetPageRange = [](const IxUIDRef &, int32_t first, int32_t last, const IxUIDRef &master) {
        g_firstPage = first, g_lastPage = last;
        g_rangeMasters.push_back(master.GetId());
        return int32_t(0);
    };
    // A new section after the last page.
    host.IxPageUtils_CreateSpreadPages = [](const IxUIDRef &, int32_t first, int32_t last, const IxUIDRef &master) {
        g_lastPage += last - first + 1;
        g_rangeMasters.push_back(master.GetId());
        return int32_t(0);
    };
    // The page moved where the record says: what the page's record gives afterwards.
    host.IxPageUtils_MovePage = [](const IxUIDRef &page, const IxLayObjInfo &target) {
        EXPECT_EQ(page.GetId(), 400);
        g_pageRecord = target;
        return int32_t(0);
    };
    // Nothing left to delete: the host's code for it.
    host.IxPageUtils_DeleteMasterSpreads = [](const IxUIDRef &doc) { return int32_t(doc.GetId() == 100 ? 0x90002 : 0); };
    return host;
}
IxLayObjFacadeHost PageInfoHost() {
    IxLayObjFacadeHost host;
    host.IxLayObjUtils_GetPageInfo = [](const IxUIDRef &, IxLayObjInfo &info) {
        info = g_pageRecord;
        return int32_t(0);
    };
    return host;
}

// The page utilities show the document's range and set the one the output field names, a text
// without "end: " changing nothing; the page data names the current page's record and spread.
TEST_F(PalDebugTest, ThePageUtilitiesShowAndSetTheRangeAndShowThePageData) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, StateHost};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, PageRangeHost};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, PageInfoHost};
    g_firstPage = 1, g_lastPage = 4;
    g_rangeMasters.clear();
    g_masters = {150, 151};
    g_mastersRefused = false;
    g_pageRecord = IxLayObjInfo();
    g_pageRecord.SetSpread(IxUIDRef(1, 201));
    g_pageRecord.SetPagePos(2);
    g_pageRecord.SetPageIndex(3);
    g_pageRecord.SetPageNum(4);
    g_pageRecord.SetSecPgNum(5);
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatUtility), 0);
    ASSERT_EQ(palette->ChooseOption(6), 0);
    ASSERT_EQ(palette->ChooseItem(13), 0);
    EXPECT_EQ(palette->Press(view_pal_debug::kImagebutton), 0);
    EXPECT_EQ(Out(*palette), "Document start: 1, end: 4");
    palette->SetOutput(ZTWString(u"Document start: 3, end: 5"));
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(Out(*palette), "Document start: 3, end: 5");
    EXPECT_EQ(g_lastPage, 5);
    palette->SetOutput(ZTWString(u"start: 7"));
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(Out(*palette), "start: 7") << "the field keeps its text";
    EXPECT_EQ(g_firstPage, 3);
    // The range is set with the first of the document's master spreads, a null handle without
    // any; a refused listing keeps the field's text, sets nothing and answers its code.
    EXPECT_EQ(g_rangeMasters, (std::vector<int64_t>{150}));
    g_mastersRefused = true;
    palette->SetOutput(ZTWString(u"Document start: 2, end: 5"));
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0x90002);
    EXPECT_EQ(Out(*palette), "Document start: 2, end: 5");
    EXPECT_EQ(g_firstPage, 3) << "not set";
    g_mastersRefused = false;
    g_masters.clear();
    palette->SetOutput(ZTWString(u"start: 3, end: 5"));
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(Out(*palette), "Document start: 3, end: 5");
    g_masters = {150, 151};
    EXPECT_EQ(g_rangeMasters, (std::vector<int64_t>{150, 0}));
    ASSERT_EQ(palette->ChooseItem(16), 0);
    EXPECT_EQ(palette->Press(view_pal_debug::kImagebutton), 0);
    EXPECT_EQ(Out(*palette), "PagePos: 2, PageIndex: 3, PageNum: 4, PageSectionNum: 5, SpreadIndex: 1");
    // The record written from the five numbers: the spread at the index, none for -1 or one past
    // the last; a missing number changes nothing.
    const std::pair<const char16_t *, const char *> records[] = {
        {u"PagePos: 1, PageIndex: 6, PageNum: 7, PageSectionNum: 8, SpreadIndex: 2",
         "PagePos: 1, PageIndex: 6, PageNum: 7, PageSectionNum: 8, SpreadIndex: 2"},
        {u"PagePos: 0, PageIndex: 1, PageNum: 2, PageSectionNum: 3, SpreadIndex: -1",
         "PagePos: 0, PageIndex: 1, PageNum: 2, PageSectionNum: 3, SpreadIndex: -1"},
        {u"PagePos: 0, PageIndex: 1, PageNum: 2, PageSectionNum: 3, SpreadIndex: 3",
         "PagePos: 0, PageIndex: 1, PageNum: 2, PageSectionNum: 3, SpreadIndex: -1"},
        {u"PagePos: 5, PageIndex: 5, PageNum: 5, SpreadIndex: 0",
         "PagePos: 5, PageIndex: 5, PageNum: 5, SpreadIndex: 0"}};
    for (const auto &[typed, shown] : records) {
        palette->SetOutput(ZTWString(typed));
        EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
        EXPECT_EQ(Out(*palette), shown);
    }
    EXPECT_EQ(g_pageRecord.GetPageNum(), 2) << "the incomplete text wrote nothing";
    // "AddPageRange": a section of the pages named; without the documents module "AddPage" adds
    // nothing.
    ASSERT_EQ(palette->ChooseItem(15), 0);
    palette->SetOutput(ZTWString(u"start: 6, end: 7"));
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(Out(*palette), "Document start: 3, end: 7");
    EXPECT_EQ(g_rangeMasters.back(), 150) << "the new pages on the first master";
    ASSERT_EQ(palette->ChooseItem(18), 0);
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(g_lastPage, 7);
    // The spread utilities' removal of unused master spreads answers the host's code.
    ASSERT_EQ(palette->ChooseOption(11), 0);
    ASSERT_EQ(palette->ChooseItem(12), 0);
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0x90002);
}

// What the writing utilities asked of the host, sequences included, in order; a placeholder mark
// lies over 2 to 6 of story 300.
inline std::vector<std::string> g_edits;
inline int32_t g_failSlug = 0;
IxUtilsHost SequenceHost() {
    IxUtilsHost host;
    host.isSequenceOpen = [] { return int32_t(0); };
    host.beginSequence = [](const ZTWString &name) {
        g_edits.push_back("begin " + testsupport::Narrow(name));
        return int32_t(0);
    };
    host.finishSequence = [](int32_t flag) {
        g_edits.push_back(flag ? "commit" : "abort");
        return int32_t(0);
    };
    return host;
}
IxTextFacadeHost EditStoryHost() {
    IxTextFacadeHost host = StoryHost();
    host.IxTextUtils_DeleteText = [](const IxUIDRef &story, int32_t start, int32_t count, int32_t *) {
        g_edits.push_back("delete " + std::to_string(story.GetId()) + " " + std::to_string(start) + " " +
                          std::to_string(count));
        return int32_t(0);
    };
    return host;
}
inline std::vector<int64_t> g_selectedTables;
IxStoriesFacadeHost EditMarksHost() {
    IxStoriesFacadeHost host;
    host.IxTableUtils_GetSelectedTables = [](IxUIDRefList &tables) {
        for (const int64_t id : g_selectedTables)
            EXPECT_EQ(tables.Add(IxUIDRef(1, id)), 0);
        return int32_t(!g_selectedTables.empty());
    };
    host.IxMarkTextUtils_GetMarkAt = [](const IxUIDRef &, int32_t position, int32_t &start, int32_t &end,
                                        IxStorageData &mark) {
        if (mark.GetType() != PlhMark::kStorageType || position < 2 || position >= 6)
            return int32_t(0);
        start = 2, end = 6;
        return int32_t(1);
    };
    host.IxMarkTextUtils_CreateMark = [](const IxUIDRef &, int32_t start, int32_t length, IxStorageData &mark,
                                         ZTKeyArr *starts, ZTKeyArr *) {
        std::string what = "mark " + std::to_string(mark.GetType()) + " " + std::to_string(start) + " " +
                           std::to_string(length) + (starts ? " keyed" : "");
        if (auto *plh = dynamic_cast<PlhMark *>(&mark))
            what += std::string(" ") + std::to_string(int(plh->plhtype)) + "/" + std::to_string(int(plh->plhfield));
        g_edits.push_back(what);
        return int32_t(0);
    };
    return host;
}
IxSlugUtilsHost EditSlugsHost() {
    IxSlugUtilsHost host;
    host.setTableSlug = [](const IxUIDRef &table, IxStorageData &slug) {
        const auto &record = static_cast<TableSlug &>(slug);
        g_edits.push_back("table slug " + std::to_string(table.GetId()) + " " + std::to_string(record.selfld) + " " +
                          std::to_string(record.selkey) + " " + std::to_string(record.wrapjoin));
        return int32_t(0);
    };
    host.setSlugOnItems = [](const IxUIDRef &item, IxStorageData &slug) {
        const auto &kom = static_cast<KomSlug &>(slug);
        g_edits.push_back("slug " + std::to_string(item.GetId()) + " " + std::to_string(kom.komkey));
        return int32_t(item.GetId() == g_failSlug ? 0x90002 : 0);
    };
    return host;
}

// The writing utilities run in a sequence named after them, committed on success and aborted on
// a failure: the selected text deleted, the test slug set and taken off the items, a test mark of
// the chosen kind set over the selected text and the mark of that kind at its start taken off.
TEST_F(PalDebugTest, TheWritingUtilitiesRunInTheirOwnSequence) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, StateHost};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, EditStoryHost};
    testsupport::ScopedSlot<IxStoriesFacadeHost> marks{IxStoriesFacadeSlot, EditMarksHost};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, EditSlugsHost};
    testsupport::ScopedSlot<IxUtilsHost> sequences{IxUtilsHostSlot, SequenceHost};
    g_selected = {11};
    g_rangeStart = 3, g_rangeEnd = 5;
    g_failSlug = 0;
    const auto run = [&](int32_t option, int32_t item, int32_t button) {
        g_edits.clear();
        EXPECT_EQ(palette->ChooseOption(option), 0);
        if (item)
            EXPECT_EQ(palette->ChooseItem(item), 0);
        g_edits.clear();
        return palette->Press(button);
    };
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatUtility), 0);
    EXPECT_EQ(run(7, 31, view_pal_debug::kDeleteButton), 0);
    EXPECT_EQ(g_edits, (std::vector<std::string>{"begin PalDebug::DeleteText()", "delete 300 3 2", "commit"}));
    EXPECT_EQ(run(9, 54, view_pal_debug::kPutButton), 0);
    EXPECT_EQ(g_edits, (std::vector<std::string>{"begin PalDebug::SetMark()", "mark 2 3 2 keyed 48/67", "commit"}));
    EXPECT_EQ(run(9, 54, view_pal_debug::kDeleteButton), 0);
    EXPECT_EQ(g_edits, (std::vector<std::string>{"begin PalDebug::DeleteMark()", "mark 2 2 4 0/0", "commit"}))
        << "the placeholder mark over its own range, emptied";
    EXPECT_EQ(run(9, 53, view_pal_debug::kDeleteButton), 0);
    EXPECT_EQ(g_edits, (std::vector<std::string>{"begin PalDebug::DeleteMark()", "commit"})) << "no mark of that kind";
    g_selected = {11, 12};
    EXPECT_EQ(run(8, 0, view_pal_debug::kPutButton), 0);
    EXPECT_EQ(g_edits, (std::vector<std::string>{"begin PalDebug::SetSlug()", "slug 11 1", "slug 12 1", "commit"}));
    g_failSlug = 11;
    EXPECT_EQ(run(8, 0, view_pal_debug::kDeleteButton), 0x90002);
    EXPECT_EQ(g_edits, (std::vector<std::string>{"begin PalDebug::DeleteSlug()", "slug 11 0", "abort"}))
        << "the first failure ends the writing and the sequence is taken back";
    // Selected tables get the table slug instead, and an empty one as freshly made takes it off.
    g_selectedTables = {500, 501};
    EXPECT_EQ(run(8, 0, view_pal_debug::kPutButton), 0);
    EXPECT_EQ(g_edits, (std::vector<std::string>{"begin PalDebug::SetSlug()", "table slug 500 1 1 1",
                                                 "table slug 501 1 1 1", "commit"}));
    EXPECT_EQ(run(8, 0, view_pal_debug::kDeleteButton), 0);
    EXPECT_EQ(g_edits, (std::vector<std::string>{"begin PalDebug::DeleteSlug()", "table slug 500 0 -1 0",
                                                 "table slug 501 0 -1 0", "commit"}));
    g_selectedTables.clear();
    // "IxLayObjUtils" delete: the selected items go in the action's sequence.
    {
        testsupport::ScopedSlot<IxLayObjFacadeHost> removal{IxLayObjFacadeSlot, [] {
            IxLayObjFacadeHost host;
            host.IxLayObjUtils_RemoveItems = [](const IxUIDRefList &items) {
                std::string what = "remove";
                for (int32_t i = 0; i < items.GetCount(); ++i)
                    what += " " + std::to_string(items.GetAt(i)->GetId());
                g_edits.push_back(what);
                return int32_t(0);
            };
            return host;
        }};
        g_selected = {11, 12};
        EXPECT_EQ(run(12, 0, view_pal_debug::kDeleteButton), 0);
        EXPECT_EQ(g_edits, (std::vector<std::string>{"begin PalDebug::DeleteLayObjIntoDoc()", "remove 11 12", "commit"}));
    }
}

// Story 300 of the one selected frame holds g_storyText, the frame's range the test sets; reads
// and writes of it are recorded with the sequences, and a read of the whole story may fail.
inline std::u16string g_storyText;
inline int32_t g_failWholeRead = 0;
IxTextFacadeHost HostStoryText() {
    IxTextFacadeHost host;
    host.IxTextUtils_GetStoryOfFrame = [](const IxUIDRef &, IxUIDRef &story, int32_t &start, int32_t &end,
                                          int32_t &length) {
        story = IxUIDRef(1, 300);
        start = g_rangeStart, end = g_rangeEnd, length = int32_t(g_storyText.size());
        return int32_t(0);
    };
    host.IxTextUtils_DeleteText = [](const IxUIDRef &, int32_t start, int32_t count, int32_t *) {
        g_edits.push_back("delete " + std::to_string(start) + " " + std::to_string(count));
        g_storyText.erase(size_t(start), size_t(count));
        return int32_t(0);
    };
    return host;
}
IxStoriesFacadeHost StoryCopyHost() {
    IxStoriesFacadeHost host;
    host.IxStoryUtils_ReadStoryRange = [](const IxUIDRef &, IxStory &target, int32_t position, int32_t length,
                                          int32_t options, IxLayObjReplaceHandler *) {
        g_edits.push_back("read " + std::to_string(position) + " " + std::to_string(length) + " mode " +
                          std::to_string(options));
        if (g_failWholeRead && position == 0)
            return int32_t(0x90002);
        const std::u16string part = g_storyText.substr(size_t(position), size_t(length));
        return target.AppendText(ZTWString(part.c_str()));
    };
    host.IxStoryUtils_PutStoryRange = [](const IxStory &source, const IxUIDRef &, int32_t position,
                                         IxLayObjErrHandler *, int32_t *, IxLayObjReplaceHandler *) {
        const std::string text = testsupport::Narrow(source.GetText());
        g_edits.push_back("put " + std::to_string(position) + " " + text);
        g_storyText.insert(size_t(position), std::u16string(source.GetText().GetText()));
        return int32_t(0);
    };
    return host;
}

// The story buffer: the frame's range read in the item's read mode and shown, put back at the
// frame's start only with the text tool, the whole story rewritten without the range or with
// it in "Arial", "<inserted text>" put into the buffer at 5 and the buffer into the story; each
// writing one in its own sequence, a failing read emptying the buffer and aborting.
TEST_F(PalDebugTest, TheStoryCopiesGoThroughTheBufferInTheirOwnSequences) {
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, StateHost};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, FitHost};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, HostStoryText};
    testsupport::ScopedSlot<IxStoriesFacadeHost> copies{IxStoriesFacadeSlot, StoryCopyHost};
    testsupport::ScopedSlot<IxUtilsHost> sequences{IxUtilsHostSlot, SequenceHost};
    std::unique_ptr<testsupport::ScopedSlot<IxLayoutFacadeHost>> tool =
        std::make_unique<testsupport::ScopedSlot<IxLayoutFacadeHost>>(IxLayoutFacadeSlot, SelectionToolHost);
    // A palette made on this host, its buffer of the host's kind.
    palette = std::make_unique<PalDebug>(app, switches);
    g_selected = {20};
    g_storyText = u"0123456789";
    g_rangeStart = 3, g_rangeEnd = 6;
    g_failWholeRead = 0;
    const auto press = [&](int32_t button) {
        g_edits.clear();
        return palette->Press(button);
    };
    using Edits = std::vector<std::string>;
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatUtility), 0);
    ASSERT_EQ(palette->ChooseOption(14), 0);
    const std::pair<int32_t, int32_t> modes[] = {{1, 0}, {2, 1}, {5, 1}, {3, 2}, {6, 2}, {4, 3}, {7, 3}, {0, 0}};
    for (const auto &[item, mode] : modes)
        EXPECT_EQ(PalDebug::ReadMode(item), mode) << item;
    ASSERT_EQ(palette->ChooseItem(2), 0);
    EXPECT_EQ(press(view_pal_debug::kImagebutton), 0);
    EXPECT_EQ(g_edits, (Edits{"read 3 3 mode 1"}));
    EXPECT_EQ(Out(*palette), "345");
    // The selection tool: the put writes nothing.
    EXPECT_EQ(press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(g_edits, (Edits{"begin PalDebug::PutStoryIntoDoc()", "commit"}));
    tool.reset();
    tool = std::make_unique<testsupport::ScopedSlot<IxLayoutFacadeHost>>(IxLayoutFacadeSlot, TextToolHost);
    EXPECT_EQ(press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(g_edits, (Edits{"begin PalDebug::PutStoryIntoDoc()", "put 3 345", "commit"}));
    EXPECT_EQ(testsupport::Narrow(ZTWString(g_storyText.c_str())), "0123453456789");
    // The whole story read, the range 3 to 6 taken out of it, the story emptied and written anew.
    g_storyText = u"0123456789";
    EXPECT_EQ(press(view_pal_debug::kDeleteButton), 0);
    EXPECT_EQ(g_edits, (Edits{"begin PalDebug::DeleteFromStory()", "read 0 10 mode 0", "delete 0 10",
                              "put 0 0126789", "commit"}));
    EXPECT_EQ(testsupport::Narrow(ZTWString(g_storyText.c_str())), "0126789");
    // "Set font to story": the same with the range in "Arial".
    g_storyText = u"0123456789";
    ASSERT_EQ(palette->ChooseCategory(1), 0);
    EXPECT_EQ(press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(g_edits, (Edits{"begin PalDebug::SetFontToStory()", "read 0 10 mode 0", "delete 0 10",
                              "put 0 0123456789", "commit"}));
    EXPECT_EQ(testsupport::Narrow(palette->GetStoryBuffer().GetFontName(4)), "Arial");
    EXPECT_NE(testsupport::Narrow(palette->GetStoryBuffer().GetFontName(7)), "Arial");
    // A failing read: the buffer emptied, the sequence aborted, nothing deleted.
    g_failWholeRead = 1;
    EXPECT_EQ(press(view_pal_debug::kPutButton), 0x90002);
    EXPECT_EQ(g_edits, (Edits{"begin PalDebug::SetFontToStory()", "read 0 10 mode 0", "abort"}));
    EXPECT_EQ(palette->GetStoryBuffer().GetLength(), 0);
    g_failWholeRead = 0;
    // "InsertText": the buffer keeps what it held, the text goes in at 5, the whole buffer into
    // the frame's story at its start.
    ASSERT_EQ(palette->EditStoryBuffer().AppendText(ZTWString(u"abcdefg")), 0);
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatUtility), 0);
    ASSERT_EQ(palette->ChooseOption(7), 0);
    ASSERT_EQ(palette->ChooseItem(30), 0);
    EXPECT_EQ(press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(g_edits, (Edits{"begin PalDebug::InsertText()", "put 3 abcde<inserted text>fg", "commit"}));
    // A text frame is no graphic frame: the host-class test answers 0 for it, and the copies
    // still read and rewrite its story.
    testsupport::ScopedSlot<IxLayObjFacadeHost> textFrame{IxLayObjFacadeSlot, [] {
        IxLayObjFacadeHost host = FitHost();
        host.IxLayObjUtils_GetHostClass = [](const IxUIDRef &) { return int32_t(0); };
        return host;
    }};
    g_storyText = u"0123456789";
    ASSERT_EQ(palette->ChooseOption(14), 0);
    ASSERT_EQ(palette->ChooseItem(1), 0);
    EXPECT_EQ(press(view_pal_debug::kImagebutton), 0);
    EXPECT_EQ(g_edits, (Edits{"read 3 3 mode 0"}));
    EXPECT_EQ(Out(*palette), "345");
    EXPECT_EQ(press(view_pal_debug::kDeleteButton), 0);
    EXPECT_EQ(g_edits, (Edits{"begin PalDebug::DeleteFromStory()", "read 0 10 mode 0", "delete 0 10",
                              "put 0 0126789", "commit"}));
}

// "GetTextRect" of the one frame: the text's pasteboard rectangle, and relative to its spread at
// (100, 50).
TEST_F(PalDebugTest, TheTextRectangleIsShownOnThePasteboardAndOnItsSpread) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, StateHost};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, [] {
        IxTextFacadeHost host = StoryHost();
        host.IxTextUtils_GetTextBounds = [](const IxUIDRef &, int32_t start, int32_t count, ZTRealRect &bounds) {
            bounds = ZTRealRect(110.0 + start, 60.0, 150.5 + count, 72.0);
            return int32_t(0);
        };
        return host;
    }};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, [] {
        IxLayObjFacadeHost host;
        host.IxLayObjUtils_GetItemLayObjInfo = [](const IxUIDRef &, IxLayObjInfo &info) {
            info.SetSpread(IxUIDRef(1, 201));
            return int32_t(0);
        };
        return host;
    }};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, [] {
        IxPagesFacadeHost host;
        host.IxUIDRefUtils_GetBounds = [](const IxUIDRef &spread, ZTRealRect &bounds) {
            bounds = spread.GetId() == 201 ? ZTRealRect(100.0, 50.0, 700.0, 450.0) : ZTRealRect();
            return int32_t(0);
        };
        return host;
    }};
    g_selected = {11};
    g_rangeStart = 2, g_rangeEnd = 6;
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatUtility), 0);
    ASSERT_EQ(palette->ChooseOption(7), 0);
    ASSERT_EQ(palette->ChooseItem(32), 0);
    EXPECT_EQ(palette->Press(view_pal_debug::kImagebutton), 0);
    EXPECT_EQ(Out(*palette), "Text from 2 to 6 pasteboard rectangle (l,t,r,b): 112.000000, 60.000000, 154.500000, "
                             "72.000000\r\n spread rectangle (l,t,r,b): 12.000000, 10.000000, 54.500000, 22.000000\r\n"
                             " Width: 42.500000\r\n Height: 12.000000\r\n");
}

// The labels of a dump's lines, each without its answers.
std::vector<std::string> Labels(const std::string &text) {
    std::vector<std::string> labels;
    static const std::regex answer(" = (Yes|No)(, GlobalPerm = (Yes|No))?$");
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        labels.push_back(std::regex_replace(line, answer, " ="));
        if (end == std::string::npos)
            break;
        at = end + 2;
    }
    return labels;
}

// "User rights" asks each section's rights managers in order: "<None>" every section but the
// components', "Components" the components' and the images'; the job manager's answers are the
// test's.
TEST_F(PalDebugTest, TheRightsDumpWritesTheSectionsTheFilterChooses) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, FrontHost};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, SlugsHost};
    const auto ops = [](const char *face, std::initializer_list<const char *> names, const char *tail = " =") {
        std::vector<std::string> lines;
        for (const char *name : names)
            lines.push_back(std::string(face) + "::" + name + "() : Perm" + tail);
        return lines;
    };
    const auto join = [](std::initializer_list<std::vector<std::string>> sections) {
        std::vector<std::string> lines;
        for (const auto &section : sections) {
            lines.insert(lines.end(), section.begin(), section.end());
            lines.push_back("");
        }
        return lines;
    };
    const std::vector<std::string> images =
        ops("ImageRightsMgr", {"MayAdminImages", "MayAddImageVariant", "MayCheckinImage", "MayCheckoutImage",
                               "MayCopyImage", "MayDeleteImage", "MayEditImage", "MayEditImagePriv", "MayExportImage",
                               "MayImportImage", "MaySeeAllImages", "MayUpdateImage", "MayUseProtectedImageType"});
    std::vector<std::string> documentRights =
        ops("IDocumentRightsMgr", {"MayEditDocumentFields", "MayRestrictedUpdatePlaceHolders",
                                   "MayRestrictedUpdatePlaceHolders2", "MaySaveLocalDoc", "MaySaveDvaDocToServer",
                                   "MayUpdatePlaceHolders"});
    std::vector<std::string> elements = {"IElementRightsMgr::MayCreateElement() : Perm =",
                                         "IElementRightsMgr::MayEditElement() : Priv = False, Perm =",
                                         "IElementRightsMgr::MayApplyEleLayout() : Perm =",
                                         "IElementRightsMgr::MayApplyEleLayout() : Perm ="};
    const std::vector<std::string> jobs = {"IJobRightsMgr::MaySeeAllJobs() : Perm =", "IRightsMgr::MayEditAllJobs() : Perm =",
                                           "IJobRightsMgr::MayCreateWorkPlan() : Perm ="};
    ASSERT_EQ(palette->ChooseCategory(26), 0);
    const std::string all = Out(*palette);
    EXPECT_EQ(Labels(all), join({images, {"ICorrectionRightsMgr::MayCreateCorrection() : Perm ="}, documentRights,
                                 elements, jobs,
                                 ops("IRightsMgr", {"MaySeeCatalogsInPlanning", "MaySeeDoneCatalogs",
                                                    "MaySeeClosedCatalogs"})}))
        << all;
    // The answers as the managers give them: the editor's image rights, the test's job manager.
    EXPECT_NE(all.find("ImageRightsMgr::MayCopyImage() : Perm = Yes\r\n"), std::string::npos);
    EXPECT_NE(all.find("ImageRightsMgr::MayImportImage() : Perm = No\r\n"), std::string::npos);
    EXPECT_NE(all.find("IElementRightsMgr::MayEditElement() : Priv = False, Perm = No, GlobalPerm = No\r\n"),
              std::string::npos);
    EXPECT_NE(all.find("IJobRightsMgr::MaySeeAllJobs() : Perm = No\r\n"), std::string::npos);
    ASSERT_EQ(palette->ChooseOption(44), 0);
    std::vector<std::string> components =
        ops("IComponentRightsMgr", {"MayModifyTextContent", "MayModifyImageContent", "MayModifyAnyContent",
                                    "MayModifyCompLayout", "MayModifyTextCompLayout", "MaySaveCompLayout",
                                    "MayUserModifyCompContentOnly", "MayPlaceComponents", "MayCreateComponent"});
    components.push_back("IComponentRightsMgr::MayModifyCompLayout() : Perm =");
    components.push_back("IComponentRightsMgr::MayUserModifyCompContentOnly() : Perm =");
    EXPECT_EQ(Labels(Out(*palette)), join({components, images}));
    ASSERT_EQ(palette->ChooseOption(48), 0);
    EXPECT_EQ(Labels(Out(*palette)), join({jobs}));
}

// The palette's settings come back from the INI, each list where it was; an absent key leaves the
// defaults.
TEST_F(PalDebugTest, TheSettingsRoundTripThroughTheIni) {
    testsupport::TempFolder folder("vesk-paldebug");
    const std::string path = folder.Local("VeskCS.ini");
    std::ofstream(path) << "[PalDebug]\n";
    ConfigW ini(path.c_str());
    std::unique_ptr<ZTWConfig> ui(MakeUiIniConfig(ini));
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->SetSectionA("PalDebug", 0), 0);
    PalDebug fresh(app, switches);
    fresh.LoadSettings(*ui);
    EXPECT_EQ(testsupport::Narrow(fresh.GetFileName()), "testfile.xml");
    EXPECT_EQ(testsupport::Narrow(fresh.GetScript()), "$(result)=0;");
    EXPECT_EQ(fresh.GetCategory(), 0);

    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatUtility), 0);
    ASSERT_EQ(palette->ChooseOption(7), 0);
    ASSERT_EQ(palette->ChooseItem(31), 0);
    palette->SaveSettings(*ui);
    PalDebug again(app, switches);
    again.LoadSettings(*ui);
    EXPECT_EQ(again.GetCategory(), PalDebug::kCatUtility);
    EXPECT_EQ(again.GetOption(), 7);
    EXPECT_EQ(again.GetItem(), 31);
    EXPECT_EQ(Keys(again.GetItems()), (std::vector<int32_t>{30, 31, 32}));
}

// The session of the blob conversion: logged in, every cursor it hands out answers the select
// with the test's rows and leaves what it ran behind when the palette deletes it.
class BlobCursorSession : public mgrtest::FakeSession {
public:
    struct Kept : mgrtest::RecordingCursor {
        explicit Kept(BlobCursorSession &owner) : owner(owner) {}
        ~Kept() override { owner.ran.push_back(statements); }
        int32_t Execute(int32_t mode) override {
            for (int16_t i = 0; i < GetBindsUsed(); ++i)
                if (const SQLBindRec *bind = GetBind(i); bind && bind->type == SQL_BIND_BLOB && !bind->isNull)
                    if (const auto *blob = dynamic_cast<const ZTBinary *>(static_cast<ZTBlob *>(bind->value.p)))
                        owner.written.push_back(*blob);
            return RecordingCursor::Execute(mode);
        }
        BlobCursorSession &owner;
    };
    BlobCursorSession() : FakeSession(nullptr) {}
    int32_t IsLoggedIn() override { return 1; }
    SQLAccess *CreateSQLAccess() override {
        auto *cursor = new Kept(*this);
        cursor->On(select, reply);
        return cursor;
    }
    std::string select;
    mgrtest::Reply reply;
    std::vector<std::vector<mgrtest::Statement>> ran;
    std::vector<ZTBinary> written;
};

// The factory owns a prototype from the call on and frees one it refuses itself: a second
// prototype of one class is refused once, not freed twice.
TEST(PalDebugPrototypesTest, ASecondPrototypeOfOneClassIsRefusedAndAListStopsAtIt) {
    ZTObjectFactory prototypes;
    ASSERT_EQ(pal_debug::RegisterPrototype<stlKeyObj>(prototypes), 0);
    EXPECT_EQ(pal_debug::RegisterPrototype<stlKeyObj>(prototypes), ZTErr::HSH_DUPKEY);
    EXPECT_NE(prototypes.Find(stlKeyObj::kClassId), nullptr);
    // A list stops at its first refusal: the class after it is not registered.
    ZTObjectFactory listed;
    EXPECT_EQ((pal_debug::RegisterPrototypes<stlKeyObj, stlKeyObj, stlData>(listed)), ZTErr::HSH_DUPKEY);
    EXPECT_NE(listed.Find(stlKeyObj::kClassId), nullptr);
    EXPECT_EQ(listed.Find(stlData::kClassId), nullptr);
    ZTObjectFactory whole;
    EXPECT_EQ((pal_debug::RegisterPrototypes<stlKeyObj, stlData>(whole)), 0);
    EXPECT_NE(whole.Find(stlData::kClassId), nullptr);
}

class PalDebugBlobSqlTest : public mgrtest::RegistryOnRecordingCursor {
protected:
    void SetUp() override {
        ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0);
        blobSession = new BlobCursorSession;
        ASSERT_EQ(mgrtest::InstallSession(factory, blobSession), 0);
        ASSERT_EQ(domaindoubles::ReplaceManager(&factory, IJobRightsMgr::kInterfaceId, new GlobalRight(blobSession)),
                  0);
        g_globalRight = 1;
        g_alerts.clear();
        app.factory = &factory;
        palette = std::make_unique<PalDebug>(app, switches);
    }
    void TearDown() override {
        palette.reset();
        RegistryOnRecordingCursor::TearDown();
    }

    // A stored layout object with one picture frame per flag given.
    static std::string LayoutBlob(const std::vector<int16_t> &flags) {
        IxLayObj layout(IxHostKind::Host);
        for (size_t i = 0; i < flags.size(); ++i) {
            IxBox picture(IxHostKind::Host);
            const double top = 60.0 * static_cast<double>(i);
            EXPECT_EQ(picture.SetShape(ZTRealRect(0, top, 50, top + 50), 2, 1), 0);
            EXPECT_EQ(picture.SetFlag(13, &flags[i]), 0);
            EXPECT_EQ(layout.AddBox(picture), 0);
        }
        ZTBinary stored;
        EXPECT_EQ(WriteObjectToBlob(*layout.GetData(), stored), 0);
        return std::string(reinterpret_cast<const char *>(stored.GetData()), stored.GetLength());
    }
    // The flags of the picture frames of a stored layout object.
    static std::vector<int16_t> Flags(const ZTBinary &stored) {
        IxLayObj layout(IxHostKind::Host);
        EXPECT_EQ(ReadObjectFromBlob(stored, *layout.GetData()), 0);
        IxUIDRefList frames;
        EXPECT_EQ(layout.GetPageItemRefs(frames, 2), 0);
        std::vector<int16_t> flags;
        for (int32_t i = 0; i < frames.GetCount(); ++i) {
            IxBox box(IxHostKind::Host);
            int16_t flag = -1;
            EXPECT_EQ(layout.GetPageItem(*frames.GetAt(i), box), 0);
            EXPECT_EQ(box.GetFlag(13, flag), 0);
            flags.push_back(flag);
        }
        return flags;
    }
    int32_t Run(int32_t option) {
        EXPECT_EQ(palette->ChooseCategory(18), 0);
        EXPECT_EQ(palette->ChooseOption(option), 0);
        palette->SetOutput(ZTWString(u"SELECT * FROM blo WHERE blotyps = 2"));
        return palette->Press(view_pal_debug::kImagebutton);
    }
    // The statements run besides the select, by any cursor.
    std::vector<mgrtest::Statement> Updates() const {
        std::vector<mgrtest::Statement> out;
        for (const auto &cursor : blobSession->ran)
            for (const mgrtest::Statement &s : cursor)
                if (s.sql != blobSession->select)
                    out.push_back(s);
        return out;
    }

    FactoryApp app;
    DebugUiSwitches switches;
    std::unique_ptr<PalDebug> palette;
    BlobCursorSession *blobSession = nullptr;
    testsupport::ScopedSlot<IxAlertHook> alertSlot{IxAlertHookSlot, RecordAlert};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
};

// Of the layout objects the select returns, the check counts those with a picture frame whose
// PDF-transparency flag is off; the repair turns the flag on in every such frame and writes only
// those rows back by their key; without the right it writes nothing.
TEST_F(PalDebugBlobSqlTest, TheFlagCheckCountsAndTheRepairWritesBackTheRowsWithAFrameOff) {
    blobSession->select = "SELECT * FROM blo WHERE blotyps = 2";
    blobSession->reply.rows = {
        {int64_t{501}, int64_t{2}, int64_t{0}, LayoutBlob({1, 0, 0})},
        {int64_t{502}, int64_t{2}, int64_t{0}, LayoutBlob({1})},
        {int64_t{503}, int64_t{2}, int64_t{0}, LayoutBlob({})},
    };

    EXPECT_EQ(Run(PalDebug::kOptCheckBlobSql), 0);
    EXPECT_EQ(g_alerts, (std::vector<std::string>{"There are 1 layout object found to be converted."}));
    EXPECT_TRUE(Updates().empty()) << "the check writes nothing";
    EXPECT_TRUE(blobSession->written.empty());

    g_globalRight = 0;
    g_alerts.clear();
    blobSession->ran.clear();
    EXPECT_EQ(Run(PalDebug::kOptUpdateBlobSql), VESKNGERR_NO_PERMISSION);
    EXPECT_TRUE(blobSession->ran.empty()) << "no cursor without the right";

    g_globalRight = 1;
    g_alerts.clear();
    EXPECT_EQ(Run(PalDebug::kOptUpdateBlobSql), 0);
    EXPECT_EQ(g_alerts, (std::vector<std::string>{"There were 1 layout object converted."}));
    std::vector<mgrtest::Statement> writes;
    for (const mgrtest::Statement &s : Updates())
        if (s.executed)
            writes.push_back(s);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].sql.rfind("UPDATE blo", 0), 0u) << writes[0].sql;
    EXPECT_NE(std::find(writes[0].binds.begin(), writes[0].binds.end(), "int 501"), writes[0].binds.end())
        << "the row's key";
    ASSERT_EQ(blobSession->written.size(), 1u);
    EXPECT_EQ(Flags(blobSession->written[0]), (std::vector<int16_t>{1, 1, 1})) << "every frame that was off";
}

// "PutLayObjIntoDocCmd" reads a stored layout object in the model its writer recorded, compressed
// or not; the host places an XPress-style one converted with the fallback's "ArialMT", and
// stories without page items in a text frame of 100 x 100 pt.
TEST(PalDebugStoredLayObj, TheStoredModelIsReadAndMadePlaceableForTheHost) {
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> hostLayObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> hostBoxes{IxBoxHostSlot, IxBoxInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> hostStories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> xpLayObjs{IxLayObjXPressSlot, IxLayObjXpImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> xpBoxes{IxBoxXPressSlot, IxBoxXpImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> xpStories{IxStoryXPressSlot, IxStoryXpImplFamily};
    testsupport::ScopedSlot<IxInterchangeRoutines> xpImport{IxXPressInterchangeSlot, XpImportInterchangeRoutines};
    testsupport::ScopedSlot<IxAttributeMaker> fonts{InAttributeFontMakerSlot, MakeInAttributeFont};
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    testsupport::ScopedSlot<IxAttributeMaker> tabs{InAttributeTabsMakerSlot, MakeInAttributeTabs};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};

    const auto Corners = [](const ZTRealRect &r) {
        char text[96];
        std::snprintf(text, sizeof text, "%g %g %g %g", r.left, r.top, r.right, r.bottom);
        return std::string(text);
    };
    // A text frame of the kind at (10, 20) showing the text in "ArialMT"; without frame when asked.
    const auto stored = [](int32_t model, const std::u16string &text, bool frame, int32_t compress) {
        IxBox box(model);
        IxStory story(model);
        EXPECT_EQ(box.SetShape(ZTRealRect(10, 20, 210, 70), 1, 1), 0);
        EXPECT_EQ(story.InsertText(0, ZTWString(text.c_str())), 0);
        EXPECT_EQ(story.SetFont(0, static_cast<int32_t>(text.size()), ZTWString(u"ArialMT")), 0);
        IxLayObj layout(model);
        EXPECT_EQ(layout.AddFrame(box, story), 0);
        if (!frame)
            static_cast<IxLayObjInImpl *>(layout.GetImpl())->pageItems.DeleteAll();
        ZTBinary blob;
        EXPECT_EQ(WriteObjectToBlobMode(*layout.GetData(), compress, blob), 0);
        return blob;
    };
    const struct {
        const char *name;
        ZTBinary blob;
        int32_t storedKind, storedItems;
        ZTRealRect placed;
        const char *family;
    } cases[] = {
        {"host", stored(IxHostKind::Host, u"Host text", true, 0), 1, 1, ZTRealRect(10, 20, 210, 70), "ArialMT"},
        {"host compressed", stored(IxHostKind::Host, u"Host text", true, 1), 1, 1, ZTRealRect(10, 20, 210, 70),
         "ArialMT"},
        // The conversion puts the object at its origin.
        {"xpress", stored(IxHostKind::XPress, u"XPress text", true, 0), 2, 1, ZTRealRect(0, 0, 200, 50), "Arial"},
        {"xpress compressed", stored(IxHostKind::XPress, u"XPress text", true, 1), 2, 1, ZTRealRect(0, 0, 200, 50),
         "Arial"},
        {"story only", stored(IxHostKind::Host, u"Story only", false, 1), 1, 0, ZTRealRect(0, 0, 100, 100), "ArialMT"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetStoredLibType(c.blob), c.storedKind);
        // Read into a handle of the other model: the stored one wins.
        IxLayObj layout(c.storedKind == IxHostKind::Host ? IxHostKind::XPress : IxHostKind::Host);
        ASSERT_EQ(PalDebug::ReadStoredLayObj(c.blob, layout), 0);
        EXPECT_EQ(layout.GetLibType(), c.storedKind);
        EXPECT_EQ(layout.CountPageItems(-1), c.storedItems);
        ASSERT_EQ(layout.GetStoryCount(), 1);
        IxStory before(c.storedKind);
        ASSERT_EQ(layout.GetStory(0, before), 0);
        const std::string text = testsupport::Narrow(before.GetText());

        ASSERT_EQ(PalDebug::MakePlaceableLayObj(layout), 0);
        EXPECT_EQ(layout.GetLibType(), IxHostKind::Host);
        EXPECT_EQ(layout.CountPageItems(-1), 1);
        ASSERT_EQ(layout.GetStoryCount(), 1);
        ZTRealRect bounds;
        layout.GetBounds(bounds);
        EXPECT_EQ(Corners(bounds), Corners(c.placed));
        IxStory after(IxHostKind::Host);
        ASSERT_EQ(layout.GetStory(0, after), 0);
        EXPECT_EQ(testsupport::Narrow(after.GetText()), text);
        EXPECT_EQ(testsupport::Narrow(after.GetFontName(0)), c.family);
        IxUIDRefList frames;
        ASSERT_EQ(layout.GetStoryFrames(0, frames), 0);
        EXPECT_EQ(frames.GetCount(), 1) << "the story shown in the frame";
    }
    // An empty blob holds nothing to place.
    IxLayObj empty;
    ASSERT_EQ(PalDebug::ReadStoredLayObj(ZTBinary(), empty), 0);
    EXPECT_TRUE(empty.IsEmpty());
}

// The documents module that records what it is asked to open.
inline std::vector<std::string> g_opened;
class OpeningDokuUI : public ModVeskLayoutBase, public testsupport::DokuUIModuleDouble {
public:
    OpeningDokuUI() : ModVeskLayoutBase(1003) {}
    int32_t OpenDocument(const DocParam &p) override {
        g_opened.push_back("action " + std::to_string(p._nAction) + " dok " + std::to_string(p._nDokKey) + " kav " +
                           std::to_string(p._nKavKey) + "/" + std::to_string(p._nContentKavKey) + "/" +
                           std::to_string(p._nAquKavKey) + " dvf " + std::to_string(p._nDvfKey));
        return 0;
    }
};

// "OpenDocument": two decimal keys separated by one "/" open the document in the variant's file
// of the demo database (the variant as all three of its keys); any other text opens nothing, and
// a pair without a file answers the read's code.
TEST_F(PalDebugTest, OpenDocumentOpensTheDocumentOfTheKeysInItsVariantsFile) {
    IxModuleManager modules;
    g_modules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, ModulesSession};
    new OpeningDokuUI; // the module manager owns it
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatOpenDocument), 0);
    EXPECT_EQ(palette->GetButtons(), (DebugButtons{1, 0, 0}));
    const struct {
        const char16_t *text;
        std::vector<std::string> opened;
    } cases[] = {
        {u"1001/100", {"action 4 dok 1001 kav 100/100/100 dvf 602"}},
        {u"1000/100", {"action 4 dok 1000 kav 100/100/100 dvf 601"}},
        {u"1001", {}},
        {u"1001/100/7", {}},
        {u"1001/x", {}},
        {u"/100", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testsupport::Narrow(ZTWString(c.text)));
        g_opened.clear();
        palette->SetOutput(ZTWString(c.text));
        EXPECT_EQ(palette->Press(view_pal_debug::kImagebutton), 0);
        EXPECT_EQ(g_opened, c.opened);
    }
    EXPECT_TRUE(g_alerts.empty());
    g_opened.clear();
    palette->SetOutput(ZTWString(u"4711/100"));
    EXPECT_NE(palette->Press(view_pal_debug::kImagebutton), 0) << "no such document";
    EXPECT_TRUE(g_opened.empty());
    EXPECT_EQ(g_alerts.size(), 1u);
    g_modules = nullptr;
}

// The fields module whose placeholder conversion is recorded and may fail.
inline std::vector<int64_t> g_converted;
inline int32_t g_conversionResult = 0;
class ConvertingFields : public ModVeskLayoutBase, public testsupport::FieldModuleDouble {
public:
    ConvertingFields() : ModVeskLayoutBase(1011) {}
    int32_t BlankDocumentMarks(const IxUIDRef &document) override {
        g_converted.push_back(document.GetId());
        return g_conversionResult;
    }
};
inline int32_t g_frontDocument = 1;
inline int32_t g_chooserResult = 0x70001;
IxDocumentsFacadeHost SelectionWithFrontHost() {
    IxDocumentsFacadeHost host = SelectionHost();
    host.IxDocUtils_GetFrontDocument = [](IxUIDRef &doc) {
        doc = g_frontDocument ? IxUIDRef(1, 100) : IxUIDRef();
        return g_frontDocument;
    };
    host.IxFileUtils_ChooseFileToOpen = [](ZTWPath &, int32_t flags) {
        g_edits.push_back("choose " + std::to_string(flags));
        return g_chooserResult;
    };
    return host;
}

// "Convert document placeholders" hands the front document to the fields module, which shows its
// own failure: the action answers 0 either way, and runs nothing without a front document.
TEST_F(PalDebugTest, ThePlaceholderConversionHandsTheFrontDocumentToTheFieldsModule) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, SelectionWithFrontHost};
    IxModuleManager modules;
    g_modules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, ModulesSession};
    new ConvertingFields; // the module manager owns it
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatConvertPlaceholders), 0);
    g_converted.clear();
    for (const int32_t result : {0, 0x90002}) {
        g_conversionResult = result;
        EXPECT_EQ(palette->Press(view_pal_debug::kDeleteButton), 0);
    }
    EXPECT_EQ(g_converted, (std::vector<int64_t>{100, 100}));
    EXPECT_EQ(palette->Press(view_pal_debug::kImagebutton), 0);
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(g_converted.size(), 2u) << "the delete button only";
    g_frontDocument = 0;
    EXPECT_EQ(palette->Press(view_pal_debug::kDeleteButton), 0);
    g_frontDocument = 1;
    EXPECT_EQ(g_converted.size(), 2u) << "no front document";
    EXPECT_TRUE(g_alerts.empty());
    g_conversionResult = 0;
    g_modules = nullptr;
}

// The layout utilities on the selection: "SetImagePath" only asks; "InstallImage" asks for a file
// for the one item with a host class (a cancel answers 0, a failing chooser its code);
// "RemoveBoxes" removes the selected items; "GetStoryBoxes" counts the items anchored in the one
// frame's text from start to end inclusive under the text tool, on any list change.
inline int32_t g_textTool = 1;
IxLayoutFacadeHost StoryBoxesToolHost() {
    IxLayoutFacadeHost host;
    host.IxLayoutUtils_GetActiveToolKinds = [] { return int16_t(g_textTool ? 2 : 1); };
    return host;
}
IxLayObjFacadeHost StoryBoxesItemsHost() {
    IxLayObjFacadeHost host;
    host.IxLayObjUtils_GetHostClass = [](const IxUIDRef &item) { return int32_t(item.GetId() == 11); };
    host.IxLayObjUtils_RemoveItems = [](const IxUIDRefList &items) {
        std::string what = "remove";
        for (int32_t i = 0; i < items.GetCount(); ++i)
            what += " " + std::to_string(items.GetAt(i)->GetId());
        g_edits.push_back(what);
        return int32_t(0);
    };
    host.IxLayObjUtils_GetInlineItems = [](const IxUIDRef &story, int32_t first, int32_t last, IxUIDRefList &out,
                                           int32_t expand) {
        g_edits.push_back("anchored " + std::to_string(story.GetId()) + " " + std::to_string(first) + " " +
                          std::to_string(last) + " " + std::to_string(expand));
        out.SetSize(0);
        for (int32_t i = first; i <= last; i += 2)
            EXPECT_EQ(out.Add(IxUIDRef(1, 900 + i)), 0);
        return int32_t(out.GetCount() > 0);
    };
    return host;
}
TEST_F(PalDebugTest, TheLayoutUtilitiesPlaceAnImageRemoveBoxesAndCountTheAnchoredOnes) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, SelectionWithFrontHost};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, StoryBoxesToolHost};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, StoryBoxesItemsHost};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, StoryHost};
    constexpr int32_t kLayoutUtilities = 5, kSetImagePath = 21, kInstallImage = 22, kRemoveBoxes = 25,
                      kGetStoryBoxes = 27;
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatUtility), 0);
    ASSERT_EQ(palette->ChooseOption(kLayoutUtilities), 0);
    const auto put = [&](int32_t item, std::vector<int64_t> selected) {
        g_selected = std::move(selected);
        EXPECT_EQ(palette->ChooseItem(item), 0);
        g_edits.clear();
        return palette->Press(view_pal_debug::kPutButton);
    };
    palette->SetOutput(ZTWString(u"kept"));
    EXPECT_EQ(put(kSetImagePath, {11}), 0);
    EXPECT_TRUE(g_edits.empty()) << "it only asks";
    EXPECT_EQ(Out(*palette), "kept");
    for (const int32_t chooser : {0x70001, 0x90002}) {
        g_chooserResult = chooser;
        EXPECT_EQ(put(kInstallImage, {11}), chooser == 0x70001 ? 0 : chooser);
        EXPECT_EQ(g_edits, std::vector<std::string>{"choose 1"});
    }
    g_chooserResult = 0x70001;
    EXPECT_EQ(put(kInstallImage, {12}), 0);
    EXPECT_TRUE(g_edits.empty()) << "no host class: no file asked for";
    EXPECT_EQ(put(kInstallImage, {11, 12}), 0);
    EXPECT_TRUE(g_edits.empty()) << "one item only";
    EXPECT_EQ(put(kRemoveBoxes, {11, 12}), 0);
    EXPECT_EQ(g_edits, std::vector<std::string>{"remove 11 12"});
    EXPECT_EQ(put(kRemoveBoxes, {}), 0);
    EXPECT_TRUE(g_edits.empty());

    const struct {
        int32_t start, end, tool;
        std::vector<int64_t> selected;
        std::string shown;
        std::vector<std::string> asked;
    } cases[] = {
        {3, 8, 1, {20}, "3 anchored boxes", {"anchored 300 3 8 0"}},
        {4, 4, 1, {20}, "1 anchored boxes", {"anchored 300 4 4 0"}},
        {3, 8, 0, {20}, "", {}},
        {3, 8, 1, {20, 21}, "", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        g_rangeStart = c.start, g_rangeEnd = c.end, g_textTool = c.tool, g_selected = c.selected;
        palette->SetOutput(ZTWString(u"old"));
        g_edits.clear();
        EXPECT_EQ(palette->ChooseItem(kGetStoryBoxes), 0);
        EXPECT_EQ(Out(*palette), c.shown);
        EXPECT_EQ(g_edits, c.asked);
    }
    g_textTool = 1, g_rangeStart = 3, g_rangeEnd = 8, g_selected = {20};
    palette->SetOutput(ZTWString(u"old"));
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(Out(*palette), "old") << "a list change only";
    EXPECT_EQ(palette->ChooseOption(kLayoutUtilities), 0);
    EXPECT_EQ(Out(*palette), "3 anchored boxes") << "the second list as well";
    EXPECT_EQ(g_alerts.size(), 1u) << "the chooser's failure";
    g_selected.clear();
    g_rangeStart = g_rangeEnd = 0;
}

// The snapshot writes a file: without the global right it is refused before any file is asked for.
TEST_F(PalDebugTest, TheSnapshotIsRefusedWithoutTheRight) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, SelectionWithFrontHost};
    constexpr int32_t kSnapShotUtilities = 18;
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatUtility), 0);
    ASSERT_EQ(palette->ChooseOption(kSnapShotUtilities), 0);
    g_globalRight = 0;
    g_edits.clear();
    EXPECT_EQ(palette->Press(view_pal_debug::kImagebutton), VESKNGERR_NO_PERMISSION);
    EXPECT_TRUE(g_edits.empty()) << "no file asked for";
    EXPECT_EQ(g_alerts.size(), 1u);
    g_globalRight = 1;
}

// Hiding and locking: each list goes to the host in one call, recorded with its value.
void RecordItemFlag(const char *what, const IxUIDRefList &items, int16_t value) {
    std::string line = std::string(what) + " " + std::to_string(value);
    for (int32_t i = 0; i < items.GetCount(); ++i)
        line += " " + std::to_string(items.GetAt(i)->GetId());
    g_edits.push_back(line);
}
inline int32_t g_flagResult = 0;
inline int32_t g_currentSpread = 1;
IxLayoutFacadeHost ShowLockHost() {
    IxLayoutFacadeHost host;
    host.IxLayoutUtils_SetVisible = [](const IxUIDRefList &items, int16_t visible) {
        RecordItemFlag("visible", items, visible);
        return g_flagResult;
    };
    host.IxLayoutUtils_LockBoxes = [](const IxUIDRefList &items, int16_t locked) {
        RecordItemFlag("lock", items, locked);
        return g_flagResult;
    };
    return host;
}
IxDocumentsFacadeHost CurrentSpreadHost() {
    IxDocumentsFacadeHost host = SelectionWithFrontHost();
    host.IxDocUtils_GetCurrentSpread = [](IxUIDRef &spread) {
        spread = g_currentSpread ? IxUIDRef(1, 40) : IxUIDRef();
        return g_currentSpread;
    };
    return host;
}
IxPagesFacadeHost SpreadItemsHost() {
    IxPagesFacadeHost host;
    host.IxUIDRefUtils_GetRelated = [](const IxUIDRef &owner, IxUIDRefList &items, int32_t expand, int32_t frames) {
        g_edits.push_back("related " + std::to_string(owner.GetId()) + " " + std::to_string(expand) + " " +
                          std::to_string(frames));
        items.SetSize(0);
        if (owner.GetId() == 40)
            for (const int64_t id : {41, 42, 43})
                EXPECT_EQ(items.Add(IxUIDRef(1, id)), 0);
        return int32_t(items.GetCount() > 0 ? 1 : 0);
    };
    return host;
}

// "SetVisible" hides every page item of the current spread, groups not expanded, and "LockBoxes"
// locks the selection, each list in one host call; nothing without a spread or a selection; the
// host's failure is the action's.
TEST_F(PalDebugTest, TheLayoutUtilitiesHideTheCurrentSpreadsItemsAndLockTheSelectedOnes) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, CurrentSpreadHost};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, ShowLockHost};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, SpreadItemsHost};
    constexpr int32_t kLayoutUtilities = 5;
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatUtility), 0);
    ASSERT_EQ(palette->ChooseOption(kLayoutUtilities), 0);
    const struct {
        int32_t item, spread, result;
        std::vector<int64_t> selected;
        int32_t rc;
        std::vector<std::string> edits;
    } cases[] = {
        {PalDebug::kItemSetVisible, 1, 0, {11}, 0, {"related 40 0 1", "visible 0 41 42 43"}},
        {PalDebug::kItemSetVisible, 1, 0xA002D, {}, 0xA002D, {"related 40 0 1", "visible 0 41 42 43"}},
        {PalDebug::kItemSetVisible, 0, 0, {11}, 0, {}},
        {PalDebug::kItemLockBoxes, 1, 0, {11, 12}, 0, {"lock 1 11 12"}},
        {PalDebug::kItemLockBoxes, 1, 0xA002D, {11}, 0xA002D, {"lock 1 11"}},
        {PalDebug::kItemLockBoxes, 1, 0, {}, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " " + std::to_string(c.rc));
        ASSERT_EQ(palette->ChooseItem(c.item), 0);
        g_currentSpread = c.spread, g_flagResult = c.result, g_selected = c.selected;
        g_edits.clear();
        EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), c.rc);
        EXPECT_EQ(g_edits, c.edits);
    }
    g_currentSpread = 1, g_flagResult = 0;
    g_selected.clear();
    g_alerts.clear();
}

// Option 43 hands the front document to the host's undo history, whose failure is shown; nothing
// without a front document. Option 29 needs a database document, which this front document has
// not.
inline std::vector<std::string> g_clears;
inline int32_t g_clearResult = 0;
IxUtilsHost ClearHistoryHost() {
    IxUtilsHost host;
    host.clearUndoHistory = [](const IxUIDRef &document) {
        g_clears.push_back("clear " + std::to_string(document.GetId()));
        return g_clearResult;
    };
    return host;
}
IxUtilsHost NoUtilsHost() {
    return IxUtilsHost();
}
TEST_F(PalDebugTest, ClearUndoHistoryHandsTheFrontDocumentToTheHost) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, SelectionWithFrontHost};
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, ClearHistoryHost};
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, RecordCommand};
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatCommand), 0);
    ASSERT_EQ(palette->ChooseOption(PalDebug::kOptClearUndoHistory), 0);
    palette->SetOutput(ZTWString(u"kept"));
    for (const auto &[front, result, clears] : {std::tuple{1, 0, std::vector<std::string>{"clear 100"}},
                                                std::tuple{1, 0x90005, std::vector<std::string>{"clear 100"}},
                                                std::tuple{0, 0, std::vector<std::string>{}}}) {
        SCOPED_TRACE(std::to_string(front) + " " + std::to_string(result));
        g_frontDocument = front, g_clearResult = result;
        g_clears.clear();
        g_alerts.clear();
        EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), result);
        EXPECT_EQ(g_clears, clears);
        EXPECT_EQ(g_alerts.size(), result ? 1u : 0u);
        EXPECT_EQ(Out(*palette), "kept");
    }
    g_frontDocument = 1, g_clearResult = 0;
    g_alerts.clear();
    {
        testsupport::ScopedSlot<IxUtilsHost> none{IxUtilsHostSlot, NoUtilsHost};
        EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0x70019) << "no host to clear it";
    }
    g_alerts.clear();
    g_selected = {11};
    g_commands.clear();
    ASSERT_EQ(palette->ChooseOption(PalDebug::kOptUpdateCompsOrder), 0);
    EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), 0);
    EXPECT_TRUE(g_commands.empty());
    EXPECT_EQ(Out(*palette), "kept");
    g_selected.clear();
}

// "CloseDocument" schedules the front document's close with the document utilities, whose code
// it answers, and never closes it under the palette's own event; without a front document
// nothing happens.
inline std::vector<std::string> g_closes;
inline int32_t g_closeResult = 0;
IxDocumentsFacadeHost ClosingHost() {
    IxDocumentsFacadeHost host = SelectionWithFrontHost();
    host.IxDocUtils_ScheduleCommand = [](const IxUIDRef &doc) {
        g_closes.push_back("schedule " + std::to_string(doc.GetId()));
        return g_closeResult;
    };
    host.IxDocUtils_CloseDocument = [](const IxUIDRef &doc) {
        g_closes.push_back("close " + std::to_string(doc.GetId()));
        return int32_t(0);
    };
    return host;
}
TEST_F(PalDebugTest, CloseDocumentSchedulesTheFrontDocumentsClose) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, ClosingHost};
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatCommand), 0);
    ASSERT_EQ(palette->ChooseOption(PalDebug::kOptCloseDocument), 0);
    for (const auto &[front, result, closes] : {std::tuple{1, 0, std::vector<std::string>{"schedule 100"}},
                                                std::tuple{1, 0x90005, std::vector<std::string>{"schedule 100"}},
                                                std::tuple{0, 0, std::vector<std::string>{}}}) {
        SCOPED_TRACE(std::to_string(front) + " " + std::to_string(result));
        g_frontDocument = front, g_closeResult = result;
        g_closes.clear();
        g_alerts.clear();
        EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), result);
        EXPECT_EQ(g_closes, closes);
        EXPECT_EQ(g_alerts.size(), result ? 1u : 0u);
    }
    g_frontDocument = 1, g_closeResult = 0;
}

// The strawberry week's document: the front document's slug names its variant file.
int32_t ReadStrawberrySlug(const IxUIDRef &document, IxStorageData &slug) {
    auto *dok = dynamic_cast<DokSlug *>(&slug);
    if (!dok || document.GetId() != 100)
        return 0;
    dok->dokkey = 19100400, dok->dvakey = 19100500, dok->dvfkey = 19100600, dok->kavkey = 19100200;
    dok->version = 1;
    return 1;
}
IxSlugUtilsHost StrawberrySlugHost() {
    IxSlugUtilsHost host;
    host.getSlug = ReadStrawberrySlug;
    host.getSlugUnchecked = ReadStrawberrySlug;
    return host;
}

// "Component z-order" lists the components of the document's elements that its variant file
// holds and its layer selector takes, in the stacking order of its variant whatever order they
// were placed in. Without a front document the list is empty and replaces the field's text.
TEST_F(PalDebugTest, ComponentZOrderListsTheVariantFilesComponentsInStackingOrder) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, SelectionWithFrontHost};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, StrawberrySlugHost};
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(19100600)), 0);
    Document *document = DocumentMgr(factory).FindDocument(dvfKeyObj(19100600));
    ASSERT_NE(document, nullptr);
    DocVarFile *file = document->FindVariantFile(dvfKeyObj(19100600));
    ASSERT_NE(file, nullptr);
    // The story (komordi 6) before the picture (2); the unlinked copy slot is no layer; the
    // layout (1) is in no variant file.
    for (const int32_t key : {19101006, 19101004, 19101002})
        ASSERT_EQ(file->SetComponentMark(komKeyObj(key, 19100200), 1), 0);
    palette->SetOutput(ZTWString(u"old"));
    EXPECT_EQ(palette->ChooseCategory(PalDebug::kCatComponentOrder), 0);
    EXPECT_EQ(Out(*palette), "komordi: 2 komkeyi: 19101002 komkavkeyi: 19100200 kombezc: Teapot picture \r\n"
                             "komordi: 6 komkeyi: 19101006 komkavkeyi: 19100200 kombezc: Strawberry story \r\n");
    EXPECT_TRUE(g_alerts.empty());
    g_frontDocument = 0;
    palette->SetOutput(ZTWString(u"old"));
    EXPECT_EQ(palette->ChooseCategory(PalDebug::kCatComponentOrder), 0);
    EXPECT_EQ(Out(*palette), "") << "an empty list replaces the field's text";
    g_frontDocument = 1;
}

// The utilities that show a text show an empty one when their front document, page, selection
// or frame is missing; the range and page-record setters and the defaults' read keep the field's
// text, and the bounding rectangle is all zeros.
TEST_F(PalDebugTest, TheShowingUtilitiesEmptyTheFieldWithoutTheirDocumentSelectionOrFrame) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, SelectionWithFrontHost};
    const std::string zeros = "Bounding rectangle(l,t,r,b): 0.000000, 0.000000, 0.000000, 0.000000\r\n Width: "
                              "0.000000\r\n Height: 0.000000";
    struct Case {
        int32_t option, item, button;
        std::string shown;
        // Also with a front document that has no current page and nothing selected.
        bool withFront;
    };
    const Case cases[] = {
        {6, 13, view_pal_debug::kImagebutton, "", false},    // GetPageRange
        {6, 16, view_pal_debug::kImagebutton, "", true},     // GetPageData
        {6, 14, view_pal_debug::kPutButton, "old", true},    // SetPageRange
        {6, 15, view_pal_debug::kPutButton, "old", true},    // AddPageRange
        {6, 17, view_pal_debug::kPutButton, "old", true},    // SetPageData
        {5, 19, view_pal_debug::kImagebutton, "", true},     // GetBoxLayer
        {5, 20, view_pal_debug::kImagebutton, "", true},     // GetImagePath
        {5, 28, view_pal_debug::kImagebutton, zeros, true},  // GetBoundRect
        {5, 29, view_pal_debug::kImagebutton, "", true},     // Has overflow?
        {7, 32, view_pal_debug::kImagebutton, "", true},     // GetTextRect
        {12, 1, view_pal_debug::kImagebutton, "", true},     // the page items read
        {14, 1, view_pal_debug::kImagebutton, "", true},     // the story read
        {10, 8, view_pal_debug::kImagebutton, "old", false}, // the document defaults read
    };
    g_selected.clear();
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatUtility), 0);
    for (const int32_t front : {0, 1}) {
        g_frontDocument = front;
        for (const Case &c : cases) {
            if (front && !c.withFront)
                continue;
            SCOPED_TRACE(testing::Message() << "front " << front << ", option " << c.option << ", item " << c.item);
            ASSERT_EQ(palette->ChooseOption(c.option), 0);
            ASSERT_EQ(palette->ChooseItem(c.item), 0);
            palette->SetOutput(ZTWString(u"old"));
            EXPECT_EQ(palette->Press(c.button), 0);
            EXPECT_EQ(Out(*palette), c.shown);
        }
    }
    g_frontDocument = 1;
    EXPECT_TRUE(g_alerts.empty());
}

// The front document 100 whose document slug names the variant file 3, which the open documents
// hold; the session's modules and message manager; the fields module records the placeholder
// import and answers with the test's code.
inline IxMsgEventManager *g_messages = nullptr;
IxSessionData ModulesAndMessagesSession() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    data.msgEventManager = [] { return g_messages; };
    return data;
}
inline std::vector<std::string> g_imports;
inline int32_t g_importResult = 0;
class ImportingFields : public ModVeskLayoutBase, public testsupport::FieldModuleDouble {
public:
    ImportingFields() : ModVeskLayoutBase(1011) {}
    int32_t ImportPlaceholderFields(const IxUIDRef &document, Document &context, ZTNotify *) override {
        g_imports.push_back(std::to_string(document.GetId()) + " dvf " + std::to_string(context.GetDvfKey().dvfkeyi));
        return g_importResult;
    }
};

// With the database document the save preparation is handed to the command path with undo on and
// message 1005 then carries the front document, whatever the preparation gave; the placeholder
// import goes to the fields module with that document and answers the module's code. Without the
// global right both are refused before anything runs. The copy-text update of every box is one
// undoable command, forced, showing its steps on the application's progress display.
TEST_F(PalDebugTest, TheSavePreparationPlaceholderImportAndCopyTextUpdateRunOnTheDatabaseDocument) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, FrontHost};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, SlugsHost};
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, RecordCommand};
    IxModuleManager modules;
    IxMsgEventManager messages;
    g_modules = &modules;
    g_messages = &messages;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, ModulesAndMessagesSession};
    new ImportingFields; // the module manager owns it
    std::vector<testsupport::ModuleMessage> delivered;
    auto *recorder = new testsupport::ModuleMessageRecorder(delivered, {1005}); // the manager owns it
    ASSERT_TRUE(recorder->Subscribed());
    auto *context = new Document(factory, dvfKeyObj(3), kavKeyObj(4), kavKeyObj(4));
    DocumentMgr manager(factory);
    if (ObjectMgr(&manager, documentstores::kOpenDocuments).Add(dvfKeyObj(3), context) != 0) {
        delete context;
        FAIL() << "the open documents took no document";
    }
    UIDMessage saved(1005, IxUIDRef(1, 100));
    ASSERT_EQ(saved.Write(), 0);
    const testsupport::ModuleMessage message{1005, testsupport::BytesOf(&saved.GetBuffer())};
    const struct {
        int32_t option, right, result, rc;
        std::vector<std::string> commands, imports;
        size_t messages;
    } cases[] = {
        {PalDebug::kOptSavePrepDoc, 1, 0, 0, {"100 plain 1 saveprep"}, {}, 1},
        {PalDebug::kOptSavePrepDoc, 1, 0xA002D, 0xA002D, {"100 plain 1 saveprep"}, {}, 1},
        {PalDebug::kOptSavePrepDoc, 0, 0, VESKNGERR_NO_PERMISSION, {}, {}, 0},
        {PalDebug::kOptImportPlaceholders, 1, 0, 0, {}, {"100 dvf 3"}, 0},
        {PalDebug::kOptImportPlaceholders, 1, 0x90002, 0x90002, {}, {"100 dvf 3"}, 0},
        {PalDebug::kOptImportPlaceholders, 0, 0, VESKNGERR_NO_PERMISSION, {}, {}, 0},
        // Every copy text brought up to date, under the application's progress display.
        {PalDebug::kOptUpdateCopyTexts, 1, 0, 0, {"100 plain 1 copytexts force 1 app progress"}, {}, 0},
        {PalDebug::kOptUpdateCopyTexts, 1, 0xA002D, 0xA002D, {"100 plain 1 copytexts force 1 app progress"}, {}, 0},
    };
    IxNotify progress;
    app.notifier = &progress;
    g_appProgress = &progress;
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatCommand), 0);
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.option) + " right " + std::to_string(c.right) + " " + std::to_string(c.result));
        ASSERT_EQ(palette->ChooseOption(c.option), 0);
        g_globalRight = c.right;
        g_commandResult = g_importResult = c.result;
        g_commands.clear();
        g_imports.clear();
        delivered.clear();
        EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), c.rc);
        EXPECT_EQ(g_commands, c.commands);
        EXPECT_EQ(g_imports, c.imports);
        EXPECT_EQ(delivered, std::vector<testsupport::ModuleMessage>(c.messages, message));
    }
    g_globalRight = 1;
    g_commandResult = g_importResult = 0;
    g_modules = nullptr;
    g_messages = nullptr;
    app.notifier = nullptr;
    g_appProgress = nullptr;
}

// The field and component modules that record what the field update and the component update get.
inline std::vector<std::string> g_updates;
class UpdatingFields : public ModVeskLayoutBase, public testsupport::FieldModuleDouble {
public:
    UpdatingFields() : ModVeskLayoutBase(1011) {}
    // The updates in the undo history, which the debug commands do not use.
    int32_t StartUpdateFields(const IxUIDRef &, Document *, DocTemplate *, const IxUIDRefList &, int32_t,
                              int32_t) override {
        g_updates.push_back("undoable fields");
        return g_commandResult;
    }
    int32_t UpdateAllTemplateFields(const IxUIDRef &, DocTemplate *) override {
        g_updates.push_back("undoable all fields");
        return g_commandResult;
    }
    int32_t UpdateFieldsOutsideUndo(const IxUIDRef &document, Document *context, DocTemplate *,
                                    const IxUIDRefList &items) override {
        std::string line = "fields " + std::to_string(document.GetId()) + " dvf " +
                           std::to_string(context ? context->GetDvfKey().dvfkeyi : 0);
        for (int32_t i = 0; i < items.GetCount(); ++i)
            line += " " + std::to_string(items.GetAt(i)->GetId());
        g_updates.push_back(line);
        return g_commandResult;
    }
    int32_t UpdateAllFieldsOutsideUndo(const IxUIDRef &document, Document *context, DocTemplate *docTemplate,
                                       ZTNotify *progress) override {
        g_updates.push_back("all fields " + std::to_string(document.GetId()) + " vgb " +
                            std::to_string(docTemplate ? docTemplate->GetKey().vgbkeyi : 0) + " dvf " +
                            std::to_string(context ? context->GetDvfKey().dvfkeyi : 0) + (progress ? " progress" : ""));
        return g_commandResult;
    }
};
class UpdatingComponents : public ModVeskLayoutBase, public testsupport::CompModuleDouble {
public:
    UpdatingComponents() : ModVeskLayoutBase(1004) {}
    int32_t UpdateComponentInDoc(const IxUIDRef &document, Document *context, const komKeyObj &component) override {
        g_updates.push_back("component " + std::to_string(document.GetId()) + " dvf " +
                            std::to_string(context ? context->GetDvfKey().dvfkeyi : 0) + " kom " +
                            std::to_string(component.komkeyi) + "/" + std::to_string(component.komkavkeyi));
        return g_commandResult;
    }
};

// With the database document "UpdateFieldsCmd" hands the selected items to the field module and
// "UpdateCompCmd" the component the selected item carries to the component module, each answering
// the module's code; without a selection neither runs.
TEST_F(PalDebugTest, TheFieldAndComponentUpdatesGetTheDatabaseDocumentAndTheSelection) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, FrontHost};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, FramesHost};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, SlugsHost};
    IxModuleManager modules;
    IxMsgEventManager messages;
    g_modules = &modules;
    g_messages = &messages;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, ModulesAndMessagesSession};
    new UpdatingFields; // the module manager owns both
    new UpdatingComponents;
    auto *context = new Document(factory, dvfKeyObj(3), kavKeyObj(4), kavKeyObj(4));
    DocumentMgr manager(factory);
    if (ObjectMgr(&manager, documentstores::kOpenDocuments).Add(dvfKeyObj(3), context) != 0) {
        delete context;
        FAIL() << "the open documents took no document";
    }
    const struct {
        int32_t option;
        std::vector<int64_t> frames;
        int32_t result;
        std::vector<std::string> updates;
    } cases[] = {
        {PalDebug::kOptUpdateFields, {11, 12}, 0, {"fields 100 dvf 3 11 12"}},
        {PalDebug::kOptUpdateFields, {11}, 0xA002D, {"fields 100 dvf 3 11"}},
        {PalDebug::kOptUpdateFields, {}, 0, {}},
        // Every field of the document under the application's progress display.
        {PalDebug::kOptUpdateAllFields, {}, 0, {"all fields 100 vgb 0 dvf 3 progress"}},
        // Item 11 carries component 7 of the catalogue variant 4.
        {PalDebug::kOptUpdateComp, {11}, 0, {"component 100 dvf 3 kom 7/4"}},
        {PalDebug::kOptUpdateComp, {11}, 0xA002D, {"component 100 dvf 3 kom 7/4"}},
        {PalDebug::kOptUpdateComp, {}, 0, {}},
    };
    IxNotify progress;
    app.notifier = &progress;
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatCommand), 0);
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.option) + " " + std::to_string(c.frames.size()) + " " + std::to_string(c.result));
        ASSERT_EQ(palette->ChooseOption(c.option), 0);
        g_frames = c.frames;
        g_commandResult = c.result;
        g_updates.clear();
        EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), c.updates.empty() ? 0 : c.result);
        EXPECT_EQ(g_updates, c.updates);
    }
    g_frames.clear();
    g_commandResult = 0;
    g_modules = nullptr;
    g_messages = nullptr;
    app.notifier = nullptr;
}

// The front document (100) as a template document of the demo's "Flyer A4" (20), or of nothing.
inline int32_t g_frontTemplate = 0;
IxSlugUtilsHost FrontTemplateSlugHost() {
    IxSlugUtilsHost host;
    host.getSlug = host.getSlugUnchecked = [](const IxUIDRef &item, IxStorageData &slug) {
        auto *own = dynamic_cast<VgbSlug *>(&slug);
        if (!own || item.GetId() != 100 || g_frontTemplate == 0)
            return int32_t(0);
        *own = VgbSlug(g_frontTemplate, 1, 1);
        return int32_t(1);
    };
    return host;
}

// Without a database document the field updates take the template that the front document's
// template slug names, the single update its selected items and the whole update every page; with
// neither a database document nor a template nothing runs.
TEST_F(PalDebugTest, TheFieldUpdatesOfATemplateDocumentTakeTheTemplateItsSlugNames) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, FrontHost};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, FramesHost};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, FrontTemplateSlugHost};
    IxModuleManager modules;
    g_modules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, ModulesSession};
    new UpdatingFields; // the module manager owns it
    const struct {
        int32_t option, templ;
        std::vector<int64_t> frames;
        int32_t result;
        std::vector<std::string> updates;
    } cases[] = {
        {PalDebug::kOptUpdateFields, 20, {11, 12}, 0, {"fields 100 dvf 0 11 12"}},
        {PalDebug::kOptUpdateFields, 20, {}, 0, {}},
        {PalDebug::kOptUpdateFields, 0, {11}, 0, {}},
        {PalDebug::kOptUpdateAllFields, 20, {}, 0, {"all fields 100 vgb 20 dvf 0"}},
        {PalDebug::kOptUpdateAllFields, 20, {}, 0xA002D, {"all fields 100 vgb 20 dvf 0"}},
        {PalDebug::kOptUpdateAllFields, 0, {}, 0, {}},
    };
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatCommand), 0);
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.option) + " vgb " + std::to_string(c.templ) + " " + std::to_string(c.result));
        ASSERT_EQ(palette->ChooseOption(c.option), 0);
        g_frontTemplate = c.templ;
        g_frames = c.frames;
        g_commandResult = c.result;
        g_updates.clear();
        EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), c.updates.empty() ? 0 : c.result);
        EXPECT_EQ(g_updates, c.updates);
    }
    g_frontTemplate = 0;
    g_frames.clear();
    g_commandResult = 0;
    g_modules = nullptr;
}

// The components UI module as option 29 sees it: each order update recorded with its document and
// page item.
class OrderingCompUI : public ModVeskLayoutBase, public testsupport::CompUIModuleDouble {
public:
    OrderingCompUI() : ModVeskLayoutBase(ModuleIds::kModCompUI) {}
    int32_t UpdateComponentOrder(const IxUIDRef &target, const IxUIDRef &item) override {
        g_updates.push_back("order " + std::to_string(target.GetId()) + " " + std::to_string(item.GetId()));
        return g_commandResult;
    }
};
// The first selected item is a graphic frame (host class) or a text frame (its story), or neither.
inline int32_t g_hostClass = 0;
inline int32_t g_hasStory = 0;
IxLayObjFacadeHost HostClassHost() {
    IxLayObjFacadeHost host;
    host.IxLayObjUtils_GetHostClass = [](const IxUIDRef &) { return g_hostClass; };
    return host;
}
IxTextFacadeHost FrameStoryHost() {
    IxTextFacadeHost host;
    host.IxTextUtils_GetStoryOfFrame = [](const IxUIDRef &, IxUIDRef &story, int32_t &start, int32_t &end,
                                          int32_t &length) {
        story = g_hasStory ? IxUIDRef(1, 300) : IxUIDRef();
        start = end = length = 0;
        return int32_t(g_hasStory ? 0 : 1);
    };
    return host;
}

// With the database document "UpdateCompsOrderCmd" hands the first selected item to the components
// UI module when it carries a component and is a graphic frame or a text frame (a copy-text box
// is one), answering the module's code; "PutCompIntoDocCmd" places the one current component into
// the database document as one undoable command, and nothing with two current components.
TEST_F(PalDebugTest, TheOrderUpdateAndThePlacementGetTheCopyTextBoxAndTheCurrentComponent) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, FrontHost};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, FramesHost};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, SlugsHost};
    testsupport::ScopedSlot<IxLayObjFacadeHost> classes{IxLayObjFacadeSlot, HostClassHost};
    testsupport::ScopedSlot<IxTextFacadeHost> stories{IxTextFacadeSlot, FrameStoryHost};
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, RecordCommand};
    IxModuleManager modules;
    IxMsgEventManager messages;
    g_modules = &modules;
    g_messages = &messages;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, ModulesAndMessagesSession};
    new OrderingCompUI; // the module manager owns both
    auto *current = dynamic_cast<IModContext *>(MakeModContext());
    ASSERT_NE(current, nullptr);
    auto *context = new Document(factory, dvfKeyObj(3), kavKeyObj(4), kavKeyObj(4));
    DocumentMgr manager(factory);
    if (ObjectMgr(&manager, documentstores::kOpenDocuments).Add(dvfKeyObj(3), context) != 0) {
        delete context;
        FAIL() << "the open documents took no document";
    }
    const struct {
        std::vector<int64_t> frames;
        int32_t hostClass, story, result;
        std::vector<std::string> updates;
    } orders[] = {
        // Item 11 carries component 7; item 12 none.
        {{11}, 0, 1, 0, {"order 100 11"}}, {{11, 12}, 0, 1, 0xA002D, {"order 100 11"}},
        {{11}, 1, 0, 0, {"order 100 11"}}, {{11}, 0, 0, 0, {}},
        {{12, 11}, 1, 1, 0, {}},           {{}, 1, 1, 0, {}},
    };
    ASSERT_EQ(palette->ChooseCategory(PalDebug::kCatCommand), 0);
    ASSERT_EQ(palette->ChooseOption(PalDebug::kOptUpdateCompsOrder), 0);
    for (const auto &c : orders) {
        SCOPED_TRACE(std::to_string(c.frames.size()) + " class " + std::to_string(c.hostClass) + " story " +
                     std::to_string(c.story));
        g_frames = c.frames;
        g_hostClass = c.hostClass, g_hasStory = c.story;
        g_commandResult = c.result;
        g_updates.clear();
        EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), c.updates.empty() ? 0 : c.result);
        EXPECT_EQ(g_updates, c.updates);
    }
    ZTObjArr one, two;
    ASSERT_EQ(one.Add(komKeyObj(19101004, 19100200)), 0);
    ASSERT_EQ(two.Add(komKeyObj(19101004, 19100200)), 0);
    ASSERT_EQ(two.Add(komKeyObj(19101006, 19100200)), 0);
    const struct {
        const ZTObjArr *components;
        int32_t result;
        std::vector<std::string> calls;
    } placements[] = {
        {&one, 0, {"100 plain 1 putcomp 19101004/19100200 dvf 3"}},
        {&one, 0xA002D, {"100 plain 1 putcomp 19101004/19100200 dvf 3"}},
        {&two, 0, {}},
    };
    ASSERT_EQ(palette->ChooseOption(PalDebug::kOptPutCompIntoDoc), 0);
    for (const auto &p : placements) {
        SCOPED_TRACE(std::to_string(p.components->GetCount()) + " " + std::to_string(p.result));
        current->SetComponents(*p.components, 0);
        g_commandResult = p.result;
        g_commands.clear();
        EXPECT_EQ(palette->Press(view_pal_debug::kPutButton), p.result);
        EXPECT_EQ(g_commands, p.calls);
    }
    g_frames.clear();
    g_hostClass = g_hasStory = g_commandResult = 0;
    g_modules = nullptr;
    g_messages = nullptr;
}

} // namespace pal_debug_test
