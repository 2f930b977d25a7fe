// The settings dialog on the headless host, logged in to the demo database: the side list and the
// tab control follow each other, OK copies the tabs into the caller's record only with a refresh
// cycle of at least 60 seconds, the asset tab keeps the box size in points, and the Folder tab
// alone takes over only folders that exist.
#include "modules/settings/DlgConfig.h"
#include "app/ui/DlgEditText.h"
#include "app/ui/DlgSelect.h"
#include "modules/debug/PalDebug.h"
#include "datamodel/stlData.h"
#include "host/values/text/IxStyleInImpl.h"
#include "host/values/text/InTextStyle.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStyle.h"
#include "managers/proxies/ClientStlMgr.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/Correction.h"
#include "managers/proxies/CorrectionMgr.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/domain/elements/ArticleMgrImpl.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleAssignment.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientAezMgr.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientArtMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "tests/support/CachedWeeklyFlyer.h"
#include "managers/proxies/ObjectMgr.h"
#include "base/core/value/ZTBinary.h"
#include "platform/sys/Memory.h"
#include "ix/core/IxModule.h"
#include "tests/support/PictUIModuleDouble.h"
#include "tests/support/ScopedSetting.h"
#include "modules/settings/DebugUiSwitches.h"

#include "app/core/AppTxtHand.h"
#include "base/core/misc/ZTDiscard.h"
#include "managers/sql/VeskNGErrors.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/VeskNGDataSet2Factory.h"
#include "db/ZTDataSet2GenericArrStruct.h"
#include "datamodel/uicData.h"
#include "db/ZTDataSet2ArrStruct.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/documents/styles/InFontsFacadeRoutines.h"
#include "ix/objects/IxFontsFacadeSlot.h"
#include "ix/objects/IxFontUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/core/IxViewConfig.h"
#include "ix/window/IxWindowManager.h"
#include "managers/impl/UiSetServiceCall.h"
#include "modules/settings/DlgConfigTabs.h"
#include "modules/settings/DlgColumnConfig.h"
#include "modules/settings/PalCentralConfig.h"
#include "modules/settings/PalConfigHighlight.h"
#include "ix/objects/IxRgbColor.h"
#include "platform/sys/ColourDialog.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "modules/settings/PalConfigChangeNotification.h"
#include "db/cnfData.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/impl/IJobRightsMgr.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/bnuData.h"
#include "ix/window/IxPallete.h"
#include "modules/settings/SettingsViews.h"
#include "platform/hostsim/sdk/IEvent.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/sys/FileSystem.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <memory>
#include <tuple>
#include <vector>

namespace dlg_config_test {

using uidialoghost::Click;
using uidialoghost::Enabled;
using uidialoghost::TextOf;
using uitesthooks::kOk;

// The UI-set service's answer for the user: two palette sets, listed by name without case.
int32_t AnswerUiSets(const ZTString &, const ZTWString &, int16_t type, ZTBinary &reply) {
    // The list is given the factory's address, so the factory is declared first and is destroyed
    // after the list.
    VeskNGDataSet2Factory rowFactory;
    ZTDataSet2ArrStruct sets(&rowFactory);
    // The rows stand in reverse name order. Left unsorted, the popup would have 7300604 at index
    // 1; sorted by name, "Editor palettes" comes first and index 1 is 7300605, which is the set
    // the OK test expects in the record after choosing index 1.
    const struct {
        int32_t key;
        const char16_t *name;
    } rows[] = {{7300605, u"editor palettes, June"}, {7300604, u"Editor palettes"}};
    for (const auto &r : rows) {
        uicData row;
        row.uickeyi = r.key;
        row.uicbezc = ZTWString(r.name);
        // The asked type is echoed into each row, so the answer fits whichever type the caller
        // requests.
        row.uictyps = type;
        if (sets.list2.Add(row) != 0)
            return ZTErr::ALLOCERR;
    }
    // Serialising is the last step, so its error code becomes the answer of the service call; zero
    // means the reply holds both sets.
    return WriteObjectToBlobMode(sets, 0, reply);
}

// A popup's entries as listed.
std::vector<std::u16string> Entries(IWindow *window, WidgetID id) {
    std::vector<std::u16string> names;
    // The loop condition tests the pointer too: a widget that is not found or has no string list
    // gives an empty vector, and the caller's comparison fails with a readable difference.
    InterfacePtr<IStringListControlData> items(dialoghost::Widget(window, id), IStringListControlData::kDefaultIID);
    for (int32_t i = 0; items && i < items->Length(); ++i)
        names.push_back(items->GetString(i).GetUTF16());
    return names;
}

// A tab's page: the shallowest widget of its id, since a tab may share its id with a widget of
// another tab further down.
IControlView *TabPanel(IWindow *window, WidgetID tab) {
    // Breadth-first search, where the vector holds one depth of the widget tree at a time. A null
    // window puts a single null into it, which is skipped, and the search ends with null.
    std::vector<IControlView *> level{window ? window->GetDialogPanel() : nullptr};
    while (!level.empty()) {
        std::vector<IControlView *> next;
        for (IControlView *view : level) {
            if (!view)
                continue;
            // The id is tested before the children are queued, and a whole depth is finished
            // before the next one starts. So a tab's own panel is found before a widget of the
            // same id inside another tab, and at equal depth the earlier one in child order wins.
            if (view->GetWidgetID() == tab)
                return view;
            // A view without panel data is a leaf: it adds nothing to the next depth, and the
            // search ends when a depth stays empty.
            InterfacePtr<IPanelControlData> children(view, IPanelControlData::kDefaultIID);
            for (int32_t i = 0; children && i < children->Length(); ++i)
                next.push_back(children->GetWidget(i));
        }
        level.swap(next);
    }
    return nullptr;
}

// Searches below the given page only, which is how the tests reach a widget whose id another tab
// uses as well. Null comes back both for a page without panel data and for an id that is not on
// it.
IControlView *InPage(IControlView *page, WidgetID id) {
    InterfacePtr<IPanelControlData> data(page, IPanelControlData::kDefaultIID);
    return data ? data->FindWidget(id, 9999) : nullptr;
}

// Narrow text lets the assertions compare against plain literals and print both sides when they
// differ.
std::string S(const ZTWString &text) {
    return testsupport::Narrow(text);
}

// The temporary folder hands out paths of the machine the tests run on, while the dialogs hold
// Windows paths, so expected values pass through here. A failed mapping is recorded without
// stopping the test, and the later comparison then fails as well.
std::string WindowsText(const std::string &local) {
    std::u16string text;
    EXPECT_TRUE(psys::MapToWindowsPath(local, text)) << local;
    return testsupport::Narrow(ZTWString(text.c_str()));
}

// The global right behind the central configuration's tab, as the test sets it.
int32_t g_mayEditCentral = 0;
// Stands in for the rights manager and overrides a single question; the other methods come from
// the shared double.
class JobRights : public domaindoubles::Double<IJobRightsMgr> {
public:
    using Double::Double;
    // Reads the global at each call, so a test can grant or withdraw the right between two presses
    // of a button without installing another double.
    int32_t MayEditAutomatJobs() override { return g_mayEditCentral; }
};

// The pictures user-interface module, recording the keyword languages its browser is told.
class KeywordLanguageRecorder : public IxModule, public testsupport::PictUIModuleDouble {
public:
    // The tests construct this object and pass it to nobody, yet the dialog's message arrives in
    // it. So being constructed is enough to be found, and it has to be alive during the Run call
    // it is meant to observe.
    KeywordLanguageRecorder() : IxModule(1010) {}
    void SetBrowserKeywordLanguage(int32_t language) override { told.push_back(language); }
    // A list, so that a test can tell "told once with 4" from "told twice" and from "not told at
    // all".
    std::vector<int32_t> told;
};

// Each test gets a logged-in demo session, a dialog host, and one record that goes into the dialog
// and is checked afterwards. The record lives as long as the test, so values stored by one Run are
// the input of the next one unless the test sets them again.
class DlgConfigTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        // A fatal assertion in the base SetUp returns from that function only. Without this test
        // the login below would go ahead on a session that was never set up.
        if (HasFatalFailure())
            return;
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        // A mail password of the central configuration, in this copy only.
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Mail', 'SmtpHost', 'mail.example'), "
            "('VESK', 'Mail', 'SmtpPassword', 'secret-1')");
        // Runs after the insert above, so whatever the login reads from the configuration table
        // already includes the two mail rows that the masking test looks for.
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        // Whether the user may replace the central configuration is the test's to say.
        g_mayEditCentral = 0;
        // Installed after the login, when the session's managers can be replaced. The global was
        // just put back to 0 because it outlives a test and could still hold the 1 of the one
        // before.
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IJobRightsMgr::kInterfaceId, new JobRights(ObjectModel())), 0);
        // Points the dialog's application object at the managers of this session, so the dialogs
        // and the test's own lookups through the factory see the same loaded objects.
        ui.app.factory = &factory;
        ASSERT_EQ(texts.LoadTextResources(), 0);
        // The side list draws these titles and the tests click entries by the same words, so a
        // changed title here must be changed in each click and expected list too.
        ui.app.texts[0x700003] = u"General";
        ui.app.texts[0x700011] = u"Folder";
        ui.app.texts[0x700018] = u"Asset";
        ui.app.texts[0x700022] = u"Highlight";
        ui.app.texts[0x700030] = u"Components";
        ui.app.texts[0x70003A] = u"Change notification";
        // The key packs 6 into the high half and the text number into the low half: (6 << 16) |
        // 1674 is 0x6068A. The five entries stand in the order the Components tab is expected to
        // list them.
        for (const auto &[text, name] : std::vector<std::pair<int32_t, std::u16string>>{
                 {1674, u"position"}, {1675, u"geometry"}, {1676, u"geometry and position"}, {1672, u"content"},
                 {1798, u"first paragraph style"}})
            ui.app.texts[(6 << 16) | text] = name;
        ui.app.texts[(6 << 16) | 1385] = u"mm";
        ui.app.texts[(6 << 16) | 1388] = u"inch";
        ui.app.texts[(6 << 16) | 1389] = u"points";
        // The recorded alerts live outside the fixture, so they are emptied here; otherwise a test
        // that counts exactly one alert would also count those of earlier tests.
        uitesthooks::Alerts().clear();
        ASSERT_TRUE(folder.Ok());
        // Start values that differ from what the tests type, so that a kept value and a taken one
        // can be told apart afterwards.
        record.ServiceURL = "http://config.example/one";
        // 45 lies under the 60-second minimum. The General tab shows 60 for it, while a run with
        // the Folder tab alone leaves 45 in the record.
        record.JobAutoRefresh = 45;
        record.ThumbSize = 100;
        record.ListThumbSize = 20;
        // The size is text in points. Shown in millimetres it becomes 300 * 25.4 / 72 = 105.833,
        // the figure the OK test reads from the field.
        record.BoxMaxSize = "300.0";
        record.FieldLanguage = 3;
        record.KeywordLanguage = 3;
    }
    // Widens character by character, which is right for plain ASCII only; a byte above 127 would
    // not be decoded. The callers pass temporary paths in their Windows form.
    static std::u16string Wide(const char *text) { return std::u16string(text, text + std::char_traits<char>::length(text)); }
    // Looks the open dialog up by its window id, so it gives a result only while ShowConfigDialog
    // is running, that is, inside a step. Outside one it returns null, and the steps use the
    // result without a test.
    DlgConfig *Dialog() const {
        IxWindowManager *windows = IxWindowManager::Get();
        return windows ? dynamic_cast<DlgConfig *>(windows->FindWindow(DlgConfig::kWindowId)) : nullptr;
    }
    // Opens the dialog modally, so each step has to be queued with ui.Step beforehand; the steps
    // run inside this call. The result is 1 after OK and 0 after Cancel. Page 0 shows the tabs
    // together, while a tab's window id shows that tab alone.
    int32_t Run(int32_t page) { return ShowConfigDialog(ui.app, &record, page); }

    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{SettingsViewResources()}};
    AppTxtHand texts;
    ConfigData record;
    testsupport::TempFolder folder{"vesk-dlg-config"};
    // Alerts are recorded here, so a refused OK can be checked by counting and the test does not
    // wait for somebody to close a message.
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    // Puts AnswerUiSets in the place of the UI-set service, which makes the perspective popup
    // offer the same two sets in every run.
    testsupport::ScopedSlot<UiSetServiceCall> uiSets{UiSetServiceCallSlot, &AnswerUiSets};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxFontsFacadeHost> fonts{IxFontsFacadeSlot, InFontsFacadeRoutines};
};

// The step only gathers values, and the expectations follow after Run. An ASSERT that fails inside
// a step leaves the lambda alone, before its closing click, so the checks that matter for the
// whole test stand outside.
TEST_F(DlgConfigTest, TheSideListAndTheTabsFollowEachOtherAndCancelKeepsTheRecord) {
    std::vector<std::u16string> titles, languages;
    int32_t openedOn = 0, afterListClick = 0, rowAfterTab = -1;
    ui.Step([&](IWindow *window) {
        titles = hostsim::user::DrawnTexts(window, view_config::kTabList);
        openedOn = Dialog()->GetCurrentTab();
        // Typed and then cancelled: the check on ServiceURL at the end proves that an edit stays
        // in the tab and does not reach the record without OK.
        hostsim::user::Type(window, view_pal_config_general::kServiceUrl, u"http://elsewhere");
        // Goes from the side list to the tab control, while the SelectTab below goes the other
        // way, so both directions are covered in a single opening.
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, view_config::kTabList, u"Asset"));
        afterListClick = Dialog()->GetCurrentTab();
        // Tab index and list row count alike from 0: index 1 is Folder, the second title, and row
        // 1 is expected to be selected.
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_config::kTabs, 1));
        rowAfterTab = Dialog()->GetSelectedTabRow();
        Click(window, uitesthooks::kCancel);
    });
    EXPECT_EQ(Run(0), 0);
    EXPECT_EQ(titles,
              (std::vector<std::u16string>{u"General", u"Folder", u"Asset", u"Highlight", u"Components",
                                            u"Change notification"}))
        << "no Configuration tab without the debug palette";
    EXPECT_EQ(openedOn, PalConfigGeneral::kWindowId);
    EXPECT_EQ(afterListClick, PalConfigImage::kWindowId);
    EXPECT_EQ(rowAfterTab, 1);
    EXPECT_EQ(std::string(record.ServiceURL.GetText()), "http://config.example/one");
}

// Two steps run within a single Run call. The first ends in a refused OK, so the dialog stays open
// and the second step goes on with the same tabs and with what was already typed into them.
TEST_F(DlgConfigTest, OkWantsACycleOfSixtySecondsAndCopiesTheTabsIntoTheRecord) {
    std::u16string cycleShown, thumbAfterTyping, sizeInMm;
    std::vector<std::u16string> perspectives;
    size_t alertsAfterShortCycle = 0;
    ui.Step([&](IWindow *window) {
        // Has to be read before anything is typed, as it checks what the dialog made of the 45 in
        // the record.
        cycleShown = TextOf(window, view_pal_config_general::kRefreshCycle);
        hostsim::user::Type(window, view_pal_config_general::kServiceUrl, u"http://config.example/two");
        hostsim::user::Type(window, view_pal_config_general::kRefreshCycle, u"30");
        Click(window, kOk);
        // Counted here, inside the first step. Together with the total of 1 after Run it proves
        // that the alert belongs to the cycle of 30 and that the second OK raised none.
        alertsAfterShortCycle = uitesthooks::Alerts().size();
    });
    ui.Step([&](IWindow *window) {
        // Still open: the edits of the tabs are kept.
        hostsim::user::Type(window, view_pal_config_general::kRefreshCycle, u"90");
        // The languages sorted by name: Deutsch, Deutsch (Schweiz), English, English (US), Francais, ...
        ASSERT_TRUE(hostsim::user::Choose(window, view_pal_config_general::kFieldLanguage, 4));
        // Index 1 of the popup sorted by name is "editor palettes, June", so the record must end
        // up with its key 7300605, not with the position.
        ASSERT_TRUE(hostsim::user::Choose(window, view_pal_config_general::kPerspective, 1));
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, view_config::kTabList, u"Asset"));
        // 300 is over the upper limit: the field shows 250 as soon as it is read back, before OK,
        // and 250 is stored. The list size below runs into the lower limit instead, where 5 is
        // stored as 10.
        hostsim::user::Type(window, view_pal_config_image::kThumbSize, u"300");
        thumbAfterTyping = TextOf(window, view_pal_config_image::kThumbSize);
        hostsim::user::Type(window, view_pal_config_image::kListThumbSize, u"5");
        // The check box is looked for inside the Asset page, not in the whole window, and it is
        // switched on before a size is entered.
        ASSERT_TRUE(
            hostsim::user::Click(TabPanel(window, PalConfigImage::kWindowId), view_pal_config_image::kBoxMaxSizeSet));
        // 300 points shown in millimetres, then 10 mm typed.
        ASSERT_TRUE(hostsim::user::Choose(window, view_pal_config_image::kUnit, 0));
        // Choosing the unit converts the text in the field without any typing: 300 points become
        // 105.833 mm.
        sizeInMm = TextOf(window, view_pal_config_image::kBoxMaxSize);
        // Typed while the unit is millimetres, so OK has to convert back: 10 * 72 / 25.4 = 28.346
        // points, kept with three decimals.
        hostsim::user::Type(window, view_pal_config_image::kBoxMaxSize, u"10");
        ASSERT_TRUE(hostsim::user::Choose(window, view_pal_config_image::kKeywordLanguage, 4));
        Click(window, kOk);
    });
    // Made before Run, because OK reports the new language while the dialog is still running.
    const auto pictures = std::make_unique<KeywordLanguageRecorder>();
    EXPECT_EQ(Run(0), 1);
    EXPECT_EQ(record.KeywordLanguage, 4);
    // The record starts with language 3 and index 4 was chosen, so exactly one message with 4 is
    // expected.
    EXPECT_EQ(pictures->told, std::vector<int32_t>{4}) << "the browser told of the new keyword language";
    EXPECT_EQ(cycleShown, u"60") << "an INI value under the minimum is shown as the minimum";
    // The short cycle is refused with an alert and the dialog stays open for the second step.
    ASSERT_EQ(alertsAfterShortCycle, 1u);
    EXPECT_EQ(uitesthooks::Alerts().size(), 1u) << "the second OK is taken";
    EXPECT_EQ(std::string(record.ServiceURL.GetText()), "http://config.example/two");
    EXPECT_EQ(record.JobAutoRefresh, 90);
    EXPECT_EQ(record.FieldLanguage, 4);
    // Not set by the test itself: choosing the field language 4 has to carry this value along.
    EXPECT_EQ(record.LanguageCode, 4);
    EXPECT_EQ(record.PaletteSet, 7300605) << "the sets sorted by name without case";
    // OK copies the offered sets into the record along with the chosen key, so both rows of the
    // service's answer are expected.
    ASSERT_EQ(record.PaletteSets.GetCount(), 2);
    EXPECT_EQ(thumbAfterTyping, u"250");
    EXPECT_EQ(record.ThumbSize, 250);
    EXPECT_EQ(record.ListThumbSize, 10);
    EXPECT_EQ(sizeInMm, u"105.833");
    EXPECT_EQ(record.BoxMaxSizeSet, 1);
    EXPECT_EQ(std::string(record.BoxMaxSize.GetText()), "28.346") << "held in points";
}

// Runs the dialog twice. Case one clears the refresh box and expects 0, leaving its empty cycle
// unused; case two types exactly 60, which shows that the minimum itself is accepted. No unit is
// chosen in either, so the box size is taken as points.
TEST_F(DlgConfigTest, AnUncheckedRefreshStoresNothingAndPointsAreStoredAsTyped) {
    const struct {
        bool uncheck;
        const char16_t *cycle;
        int32_t stored;
    } cases[] = {{true, u"", 0}, {false, u"60", 60}};
    for (const auto &c : cases) {
        // The record carries over from one pass to the next, so the cycle is set back to 45 before
        // each opening.
        record.JobAutoRefresh = 45;
        // The step clicks the size check box, which toggles it. If the 1 stored by the first pass
        // were left in place, the click of the second pass would switch the box off.
        record.BoxMaxSizeSet = 0;
        ui.Step([&](IWindow *window) {
            if (c.uncheck)
                Click(window, view_pal_config_general::kAutoRefresh);
            else
                hostsim::user::Type(window, view_pal_config_general::kRefreshCycle, c.cycle);
            // Index 2 is the Asset tab, the third title in the side list.
            ASSERT_TRUE(hostsim::user::SelectTab(window, view_config::kTabs, 2));
            ASSERT_TRUE(hostsim::user::Click(TabPanel(window, PalConfigImage::kWindowId),
                                             view_pal_config_image::kBoxMaxSizeSet));
            // A decimal comma is accepted on input, and the record gets a point: "12,5" is stored
            // as "12.5".
            hostsim::user::Type(window, view_pal_config_image::kBoxMaxSize, u"12,5");
            Click(window, kOk);
        });
        // A fresh recorder for each pass, so that a message in the first could not be taken for
        // one in the second. The keyword language stays at 3, hence the empty list.
        const auto pictures = std::make_unique<KeywordLanguageRecorder>();
        EXPECT_EQ(Run(0), 1);
        EXPECT_TRUE(pictures->told.empty()) << "the keyword language stayed";
        EXPECT_EQ(record.JobAutoRefresh, c.stored);
        EXPECT_EQ(std::string(record.BoxMaxSize.GetText()), "12.5");
    }
}

// Opening with the Folder tab's id builds that tab alone. The test checks both what OK takes over
// and what it leaves untouched, because the fields of the tabs not shown must survive in the
// record.
TEST_F(DlgConfigTest, TheFolderTabAloneTakesOverOnlyFoldersThatExist) {
    // The folder the chooser will name has to exist on disk before OK, since a path to a folder
    // that does not exist is not taken over.
    std::filesystem::create_directories(folder.Local("cache"));
    ASSERT_EQ(record.FileAccessList.Add(ZTWString(u"Office"), 1), 0);
    record.FileAccessIndex = 0;
    record.CachePath = ZTWPath(ZTWString(u"C:\\old\\cache"), ZTWPath::PLATFORM_PATH_TYPE);
    record.CheckoutPath = ZTWPath(ZTWString(u"C:\\old\\checkout"), ZTWPath::PLATFORM_PATH_TYPE);
    // Prepares the answer for the next folder chooser. It has to be in place before Run, because
    // the click on the cache button opens the chooser in the middle of the step.
    ui.host.AnswerFolderChooser(folder.Local("cache"));
    std::vector<std::u16string> titles;
    // Each flag starts with the opposite of the expected value, so a step that never ran cannot
    // make the checks pass.
    bool popupEnabled = true, chooseEnabled = false, generalThere = true;
    ui.Step([&](IWindow *window) {
        titles = hostsim::user::DrawnTexts(window, view_config::kTabList);
        generalThere = hostsim::user::Find(window, view_pal_config_general::kServiceUrl) != nullptr;
        popupEnabled = Enabled(window, view_pal_config_folder::kFileAccess);
        chooseEnabled = Enabled(window, view_pal_config_folder::kChooseCache);
        ASSERT_TRUE(Click(window, view_pal_config_folder::kChooseCache));
        // Typed text is accepted by the field; the folder is judged on OK. As it does not exist,
        // the record keeps C:\old\checkout, while OK still closes the dialog without an alert.
        hostsim::user::Type(window, view_pal_config_folder::kCheckoutPath, u"C:\\no\\such\\folder");
        Click(window, kOk);
    });
    EXPECT_EQ(Run(PalConfigFolder::kWindowId), 1);
    EXPECT_EQ(titles, (std::vector<std::u16string>{u"Folder"}));
    EXPECT_FALSE(generalThere);
    EXPECT_FALSE(popupEnabled) << "one file access: nothing to choose";
    EXPECT_TRUE(chooseEnabled);
    // The chooser was answered with a local path, so the expected side is mapped to its Windows
    // form before the comparison.
    EXPECT_EQ(S(record.CachePath.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)), WindowsText(folder.Local("cache")));
    EXPECT_EQ(S(record.CheckoutPath.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)), "C:\\old\\checkout");
    EXPECT_EQ(record.FileAccessIndex, 0);
    EXPECT_EQ(std::string(record.ServiceURL.GetText()), "http://config.example/one") << "the General tab was not shown";
    EXPECT_EQ(record.JobAutoRefresh, 45) << "a short cycle from the INI does not hold the Folder tab";
    EXPECT_TRUE(uitesthooks::Alerts().empty());
}

// The adapt types in their order; a type the list lacks becomes the first; the flag word keeps the
// bits the boxes do not show; a preview font the host lacks becomes its first family by name.
TEST_F(DlgConfigTest, TheComponentsTabOffersTheAdaptTypesAndKeepsTheFlagWord) {
    // 5 is the bits 1 and 4, which the tab's boxes show, and 0x40 is a bit that no box shows.
    // Clicking the unplaced box clears 4, so 0x45 becomes 0x41; rebuilding the word from the boxes
    // alone would lose the 0x40.
    record.AdaptComponentFlag = 5 | 0x40;
    // The list has no entry for 2, so the tab falls back to its first entry, "position", and OK
    // stores that entry's own key, 4, and not its index 0.
    record.AdaptComponentType = 2;
    record.PreviewFont = ZTWString(u"No such family");
    record.ShowCompSettingDlg = 1;
    std::vector<std::u16string> types;
    // Starts as true so that the later check for false depends on the step having really read the
    // widget.
    bool fontShown = true;
    ui.Step([&](IWindow *window) {
        hostsim::user::Type(window, view_pal_config_general::kRefreshCycle, u"60");
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, view_config::kTabList, u"Components"));
        types = Entries(window, view_pal_config_comps::kAdaptType);
        // Both lookups are limited to the page because the Highlight tab uses some of the same
        // ids; a search through the window could return the widget of the other tab.
        IControlView *font = InPage(TabPanel(window, PalConfigComps::kWindowId), view_pal_config_comps::kPreviewFont);
        fontShown = font && font->IsVisible(0);
        // The Components tab shares ids with the Highlight tab: its own widgets are clicked.
        IControlView *page = TabPanel(window, PalConfigComps::kWindowId);
        ASSERT_TRUE(hostsim::user::Click(page, view_pal_config_comps::kAdaptUnplaced));
        ASSERT_TRUE(hostsim::user::Click(page, view_pal_config_comps::kShowDialog));
        Click(window, kOk);
    });
    EXPECT_EQ(Run(0), 1);
    EXPECT_EQ(types, (std::vector<std::u16string>{u"position", u"geometry", u"geometry and position", u"content",
                                                  u"first paragraph style"}));
    EXPECT_FALSE(fontShown);
    EXPECT_EQ(record.AdaptComponentType, 4);
    EXPECT_EQ(record.AdaptComponentFlag, 1 | 0x40) << "the unplaced bit cleared, the others kept";
    EXPECT_EQ(record.ShowCompSettingDlg, 0);
    LBArray2 families;
    // The expected font is worked out from the families of this host, not written down as a name,
    // so the test does not depend on which fonts are installed. The count is checked first, as
    // entry 0 is read below.
    ASSERT_EQ(IxFontUtils::GetFontFamilies(families), 0);
    ASSERT_GT(families.GetCount(), 0);
    ASSERT_EQ(families.SortByText(1), 0);
    EXPECT_EQ(S(record.PreviewFont), S(*families.GetTextAt(0)));
    EXPECT_EQ(record.PreviewFontSize, 10);
}

// Turns a keyed list into its texts in list order; the keys are dropped and have to be checked
// separately where they matter.
std::vector<std::string> Names(const LBArray2 &list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.push_back(S(*list.GetTextAt(i)));
    return out;
}

// Gives the tab only while the dialog is open. The steps click the tab's title first and then use
// the result directly, without a null test.
PalConfigChangeNotification *ChangesTab() {
    IxWindowManager *windows = IxWindowManager::Get();
    return windows ? dynamic_cast<PalConfigChangeNotification *>(windows->FindWindow(PalConfigChangeNotification::kWindowId))
                   : nullptr;
}

// The central configuration watches an assignment of the element's articles, the element's name,
// the article's and the price; an entry
// moved over goes to the end of the other list and back again, and OK keeps the selection as the
// user's own. Opened again the selection is not offered twice, and "Restore defaults" with OK
// gives the central selection back.
TEST_F(DlgConfigTest, TheChangeNotificationTabMovesFieldsBetweenItsListsAndRestoresTheDefaults) {
    // The moves in full: available starts as Assigned, Name, Article, Price. Adding Article and
    // then Name leaves Assigned, Price on the left and gives Article, Name on the right. Taking
    // Article back appends it on the left and leaves Name alone on the right.
    std::vector<std::string> left, right, afterAdd, afterBack;
    bool addAtFirst = true;
    ui.Step([&](IWindow *window) {
        hostsim::user::Type(window, view_pal_config_general::kRefreshCycle, u"60");
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, view_config::kTabList, u"Change notification"));
        left = Names(ChangesTab()->GetAvailable());
        IControlView *page = TabPanel(window, PalConfigChangeNotification::kWindowId);
        ASSERT_NE(page, nullptr);
        IControlView *add = InPage(page, view_pal_config_change_notification::kAdd);
        // Read before anything is chosen in the lists. The button has to be disabled then, and the
        // clicks below enable it.
        addAtFirst = add && add->IsEnabled();
        ASSERT_TRUE(hostsim::user::ClickDrawnText(page, view_pal_config_change_notification::kAvailable, u"Article"));
        ASSERT_TRUE(hostsim::user::Click(page, view_pal_config_change_notification::kAdd));
        ASSERT_TRUE(hostsim::user::ClickDrawnText(page, view_pal_config_change_notification::kAvailable, u"Name"));
        ASSERT_TRUE(hostsim::user::Click(page, view_pal_config_change_notification::kAdd));
        afterAdd = Names(ChangesTab()->GetSelected());
        // Clicked within the list of selected fields: the same text can stand in either list, so
        // the click names the widget as well as the word.
        ASSERT_TRUE(hostsim::user::ClickDrawnText(page, view_pal_config_change_notification::kSelected, u"Article"));
        ASSERT_TRUE(hostsim::user::Click(page, view_pal_config_change_notification::kRemove));
        afterBack = Names(ChangesTab()->GetAvailable());
        right = Names(ChangesTab()->GetSelected());
        Click(window, kOk);
    });
    ASSERT_EQ(Run(0), 1);
    EXPECT_EQ(left, (std::vector<std::string>{"Assigned", "Name", "Article", "Price"})) << "in kind order";
    EXPECT_FALSE(addAtFirst) << "nothing chosen yet";
    EXPECT_EQ(afterAdd, (std::vector<std::string>{"Article", "Name"}));
    EXPECT_EQ(afterBack, (std::vector<std::string>{"Assigned", "Price", "Article"}));
    EXPECT_EQ(right, (std::vector<std::string>{"Name"}));
    // Set to 1 by an OK with a selection of the user's own. The second run has to bring it back to
    // 0, which shows that restoring is more than emptying the list.
    EXPECT_EQ(record.AllowLocalConfig, 1);
    EXPECT_EQ(Names(record.ChangeNotification.Get(ChangeNotificationSettings::kElements)),
              (std::vector<std::string>{"Name"}));

    std::vector<std::string> offered;
    // Opens the dialog again on the record that the first OK filled, so this step sees the stored
    // selection and not the state of the old tab.
    ui.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, view_config::kTabList, u"Change notification"));
        IControlView *page = TabPanel(window, PalConfigChangeNotification::kWindowId);
        ASSERT_NE(page, nullptr);
        offered = Names(ChangesTab()->GetAvailable());
        ASSERT_TRUE(hostsim::user::Click(page, view_pal_config_change_notification::kRestore));
        right = Names(ChangesTab()->GetSelected());
        Click(window, kOk);
    });
    ASSERT_EQ(Run(0), 1);
    // Name is left out because it is already selected. The others are back in kind order, so the
    // place where Article had landed at the end of the list was not remembered.
    EXPECT_EQ(offered, (std::vector<std::string>{"Assigned", "Article", "Price"}));
    EXPECT_TRUE(right.empty());
    EXPECT_EQ(record.AllowLocalConfig, 0);
    EXPECT_EQ(record.ChangeNotification.Get(ChangeNotificationSettings::kElements).GetCount(), 0);
}

// Back from entries: every key of kind 2, 4, 6, 8 or 10 goes to its list with its low 16 bits,
// a property with its name; others are dropped.
TEST(PalConfigChangeNotificationTest, OnlyKeysOfTheFiveKindsComeBackIntoTheSettings) {
    LBArray2 entries, names;
    // The high half of a key is its kind and the low half the number that is kept: 0x40003 is kind
    // 4 with number 3. Kinds 1, 3 and 11 in "low", "odd" and "high" are not among the accepted
    // five, so these three rows must vanish.
    const struct {
        const char16_t *text;
        int32_t key;
    } rows[] = {{u"low", 0x10005},   {u"reference", 0x20001}, {u"odd", 0x30002}, {u"name", 0x40003},
                {u"article", 0x60004}, {u"price", 0x80002},  {u"colour", 0xA0007}, {u"high", 0xB0001}};
    for (const auto &r : rows)
        ASSERT_EQ(entries.Add(ZTWString(r.text), r.key), 0);
    // The number 7 matches the low half of 0xA0007, which is how the attribute gets its name. The
    // entry is spelled "colour" and the name "Colour", so the two resulting lists cannot be mixed
    // up unnoticed.
    ASSERT_EQ(names.Add(ZTWString(u"Colour"), 7), 0);
    ChangeNotificationSettings settings;
    ASSERT_EQ(PalConfigChangeNotification::FromEntryList(entries, names, settings), 0);
    const struct {
        ChangeNotificationSettings::List list;
        std::vector<std::string> texts;
        int32_t key;
    } expected[] = {
        {ChangeNotificationSettings::kElementArticles, {"reference"}, 1},
        {ChangeNotificationSettings::kElements, {"name"}, 3},
        {ChangeNotificationSettings::kArticles, {"article"}, 4},
        {ChangeNotificationSettings::kPrices, {"price"}, 2},
        {ChangeNotificationSettings::kAttributeTexts, {"colour"}, 7},
        {ChangeNotificationSettings::kAttributeNames, {"Colour"}, 7},
    };
    for (const auto &e : expected) {
        EXPECT_EQ(Names(settings.Get(e.list)), e.texts) << e.list;
        // Stops the test before entry 0 of an empty list is read, and also shows that nothing else
        // slipped into this list.
        ASSERT_EQ(settings.Get(e.list).GetCount(), 1) << e.list;
        EXPECT_EQ(settings.Get(e.list).GetKeyAt(0), e.key) << e.list;
    }
    // And there again, in kind order.
    LBArray2 back;
    // Puts the kind back into the high half: number 3 from the element list becomes 0x40003 again.
    // The three dropped rows do not return, and the list of attribute names adds no entry of its
    // own.
    ASSERT_EQ(PalConfigChangeNotification::ToEntryList(settings, back), 0);
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < back.GetCount(); ++i)
        keys.push_back(back.GetKeyAt(i));
    EXPECT_EQ(keys, (std::vector<int32_t>{0x20001, 0x40003, 0x60004, 0x80002, 0xA0007}));
}

// The debug palette's place: a palette of its window id.
class DebugPaletteStandIn : public IxPallete {
public:
    // Built with the id under which the configuration dialog looks for the debug palette. The test
    // only constructs it, so its lifetime decides whether the dialog finds it.
    DebugPaletteStandIn() : IxPallete(DlgConfig::kDebugPaletteId, 30999, 0, 2, -1, 0) {}
};

// Opens a dialog through the given function, reads the side list, cancels, and expects the cancel
// result 0. The step refers to the local vector, which works because run() plays the step before
// it returns.
std::vector<std::u16string> TabTitles(std::function<int32_t()> run) {
    std::vector<std::u16string> titles;
    hostsim::HostUI::Get().QueueDialogStep([&](IWindow *window) {
        titles = hostsim::user::DrawnTexts(window, view_config::kTabList);
        Click(window, uitesthooks::kCancel);
    });
    EXPECT_EQ(run(), 0);
    return titles;
}

// Recognises the tab by the title "Central", so the test has to register that text before it opens
// the dialog.
bool HasConfigurationTab(const std::vector<std::u16string> &titles) {
    return std::find(titles.begin(), titles.end(), u"Central") != titles.end();
}

// The Configuration tab needs the debug palette and the right together: the INI switch behind
// the palette is no right, and the load asks the right again when it acts.
TEST_F(DlgConfigTest, TheConfigurationTabIsMadeOnlyBesideTheDebugPaletteAndWithTheRight) {
    // Adds the title the fixture leaves out; the helper above searches for exactly this word.
    ui.app.texts[0x700040] = u"Central";
    g_mayEditCentral = 1;
    EXPECT_FALSE(HasConfigurationTab(TabTitles([&] { return Run(0); }))) << "the right without the palette";
    {
        // Lives for the inner block. The openings inside see the palette, and the one before the
        // block does not.
        DebugPaletteStandIn palette;
        EXPECT_TRUE(HasConfigurationTab(TabTitles([&] { return Run(0); })));
        // A control hidden while the tab was away is shown again when the tab comes up.
        bool loadShown = false;
        ui.Step([&](IWindow *window) {
            auto *tab = dynamic_cast<PalCentralConfig *>(IxWindowManager::Get()->FindWindow(PalCentralConfig::kWindowId));
            ASSERT_NE(tab, nullptr);
            // Hides the button while another tab is in front. Coming to the front has to show it
            // again, which is checked after the click on "Central".
            if (IxControl *load = tab->GetControlManager().FindControl(view_pal_central_config::kLoad))
                load->Show(0);
            ASSERT_TRUE(hostsim::user::ClickDrawnText(window, view_config::kTabList, u"Central"));
            loadShown = uidialoghost::Shown(window, view_pal_central_config::kLoad);
            Click(window, uitesthooks::kCancel);
        });
        EXPECT_EQ(Run(0), 0);
        EXPECT_TRUE(loadShown);
        EXPECT_FALSE(HasConfigurationTab(TabTitles([&] { return Run(PalConfigFolder::kWindowId); })))
            << "the Folder tab alone";
        // Withdrawn while the palette still exists, so this opening differs from the successful
        // one in the right alone.
        g_mayEditCentral = 0;
        EXPECT_FALSE(HasConfigurationTab(TabTitles([&] { return Run(0); }))) << "the palette without the right";
    }
    // The path does not exist, and still the answer is the permission error, so the right is asked
    // before the file is touched.
    EXPECT_EQ(PalCentralConfig::LoadFromFile(&ui.app, ZTWString(u"/no/such/file.xml")), VESKNGERR_NO_PERMISSION);
}

// The list shows the section's entries with the password masked; "Save..." writes the rows with
// the password masked, and loading that file back keeps the held password and the other values.
TEST_F(DlgConfigTest, PasswordsAreMaskedInTheListAndTheFileAndTheRoundTripKeepsEveryValue) {
    // Goes through the whole round trip: the rows in the list, the saved file, an edit of that
    // file, and the configuration held after loading. The right is granted first, since loading is
    // refused without it.
    g_mayEditCentral = 1;
    CentralConfigData data(&ui.app);
    // The columns are set up before a section is shown; the cell texts are then read by position,
    // with section, tag and value in 1, 2 and 3.
    ASSERT_EQ(data.SetColumns(), 0);
    ASSERT_EQ(data.ShowSection(ZTWString(u"VESK"), ZTWString(u"Mail")), 0);
    std::vector<std::string> shown;
    for (int32_t row = 0; row < data.GetRowCount(); ++row)
        shown.push_back(S(data.GetCellText(1, row)) + "/" + S(data.GetCellText(2, row)) + "=" +
                        S(data.GetCellText(3, row)));
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Mail/SmtpPassword=********"), shown.end()) << shown.size();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Mail/SmtpHost=mail.example"), shown.end());
    // The demo's print spooler login, under the other configuration name.
    ASSERT_EQ(data.ShowSection(ZTWString(u"PRINT"), ZTWString(u"Output")), 0);
    // The second ShowSection replaced the rows in the list, so the collected texts start afresh
    // too.
    shown.clear();
    for (int32_t row = 0; row < data.GetRowCount(); ++row)
        shown.push_back(S(data.GetCellText(2, row)) + "=" + S(data.GetCellText(3, row)));
    EXPECT_NE(std::find(shown.begin(), shown.end(), "SpoolPassword=********"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "SpoolUser=spool"), shown.end());

    const std::string file = folder.Local("central.xml");
    // The path as the host's file chooser gives it.
    const std::string chosen = WindowsText(file);
    // Saving takes no section: it writes the rows of the other configuration names as well,
    // whatever the list shows at the moment. The checks for SpoolUser and mail.example rely on
    // this.
    ASSERT_EQ(PalCentralConfig::SaveToFile(&ui.app, ZTWString(Wide(chosen.c_str()).c_str())), 0);
    std::ifstream in(file);
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Searches for the clear text itself and not for the mask, so a password written under any tag
    // or attribute would be noticed.
    EXPECT_EQ(xml.find("secret-1"), std::string::npos) << "no password in clear";
    EXPECT_EQ(xml.find("spool-demo-7"), std::string::npos);
    EXPECT_NE(xml.find("SpoolUser"), std::string::npos) << "the other name's rows too";
    EXPECT_NE(xml.find("mail.example"), std::string::npos);
    EXPECT_NE(xml.find("DataModel"), std::string::npos);

    // The file edited outside: a new host; loaded, it replaces the held configuration.
    std::string edited = xml;
    const size_t at = edited.find("mail.example");
    // Has to hold before the replace below, which would otherwise be given an impossible position.
    ASSERT_NE(at, std::string::npos);
    edited.replace(at, std::string("mail.example").size(), "relay.example");
    // The stream is a temporary and is closed at the end of the statement, so the load on the next
    // line reads the complete text.
    std::ofstream(file, std::ios::trunc) << edited;
    ASSERT_EQ(PalCentralConfig::LoadFromFile(&ui.app, ZTWString(Wide(chosen.c_str()).c_str())), 0);
    ZTWConfig *central = nullptr;
    // Asks the manager anew after the load and gets a pointer to the configuration held now; the
    // test does not delete it.
    ASSERT_EQ(ClientCentralConfigMgr(factory).GetSection("VESK", central, 0), 0);
    ASSERT_NE(central, nullptr);
    // Selects the section that both GetString calls then read from, so it has to come first.
    central->SetSectionA("Mail", 0);
    ZTWString host, password;
    // The result code is dropped on purpose. The comparison of the text below is the check, and it
    // fails if the value was not read.
    ZTDiscard(central->GetString("SmtpHost", host, u""), "read below");
    ZTDiscard(central->GetString("SmtpPassword", password, u""), "read below");
    EXPECT_EQ(S(host), "relay.example");
    // The file carries only the mask for this tag. Taking the mask over as a value would destroy
    // the password, so the load keeps the one already held while replacing the host next to it.
    EXPECT_EQ(S(password), "secret-1") << "the masked password keeps the held one";
}

// The configuration popup needs two file accesses to choose from, the cache "Folder..." one; a
// chosen entry shows the cache folder, none leaves the field empty.
TEST_F(DlgConfigTest, TheFolderTabOffersTheFileAccessesAsTheListAllows) {
    // Walks through none, one and two file accesses. Index -1 stands for nothing chosen, and there
    // the cache field stays empty although the record has a cache path.
    const struct {
        int32_t entries;
        int16_t index;
        bool popup, choose;
        const char *cache;
    } cases[] = {{0, -1, false, false, ""}, {1, -1, false, true, ""}, {2, 1, true, true, "C:\\old\\cache"}};
    for (const auto &c : cases) {
        // The record outlives the pass, so without the clearing the second case would find the
        // entries of the earlier one as well.
        record.FileAccessList.Clear();
        for (int32_t i = 0; i < c.entries; ++i)
            ASSERT_EQ(record.FileAccessList.Add(ZTWString(i == 0 ? u"Office" : u"Remote"), i + 1), 0);
        record.FileAccessIndex = c.index;
        record.CachePath = ZTWPath(ZTWString(u"C:\\old\\cache"), ZTWPath::PLATFORM_PATH_TYPE);
        // Set to the opposite of what the case expects, and the text to a mark that no case uses,
        // so values left over from a step that did not run show up as failures.
        bool popup = !c.popup, choose = !c.choose;
        std::u16string cache = u"?";
        ui.Step([&](IWindow *window) {
            popup = Enabled(window, view_pal_config_folder::kFileAccess);
            choose = Enabled(window, view_pal_config_folder::kChooseCache);
            cache = TextOf(window, view_pal_config_folder::kCachePath);
            Click(window, uitesthooks::kCancel);
        });
        EXPECT_EQ(Run(PalConfigFolder::kWindowId), 0);
        EXPECT_EQ(popup, c.popup) << c.entries;
        EXPECT_EQ(choose, c.choose) << c.entries;
        EXPECT_EQ(S(ZTWString(cache.c_str())), c.cache) << c.entries;
    }
}

// A mode the tab does not offer shows None and stays until a button is chosen; "Color..." opens
// the system chooser on the colour as 0 to 255 and takes the confirmed one, a cancel keeps it.
TEST_F(DlgConfigTest, TheHighlightTabSetsTheModesAtOnceAndTakesTheChosenColour) {
    // Four rows with four outcomes: 3 is offered by no button and stays, 5 is already set and
    // stays, 1 becomes 5 through the frame button, and 1 becomes 0 through the none button.
    record.HighlightModes[0] = 3;
    record.HighlightModes[1] = 5;
    record.HighlightModes[2] = 1;
    record.HighlightModes[3] = 1;
    // The green part checks the rounding: 0.5 * 255 is 127.5 and the chooser is expected to open
    // with 127, so the fraction is cut off.
    record.HighlightColors[0] = IxRgbColor(1.0, 0.5, 0.0);
    record.HighlightColors[1] = IxRgbColor(0.0, 0.0, 1.0);
    std::vector<std::vector<uint32_t>> asked;
    // One answer for each expected opening of the chooser, in order: the first is confirmed and
    // the second cancelled.
    std::vector<bool> answers{true, false};
    // The packed colour has red in the lowest byte, then green, then blue. The hook notes what it
    // is given before it changes anything, so "asked" holds the colour each opening started from.
    psys::SetColourDialogHook([&](uint32_t &colour, uint32_t *, uint32_t) {
        asked.push_back({colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF});
        const bool confirm = answers[asked.size() - 1];
        if (confirm)
            colour = 10 | (20 << 8) | (30 << 16);
        return confirm;
    });
    ui.Step([&](IWindow *window) {
        hostsim::user::Type(window, view_pal_config_general::kRefreshCycle, u"60");
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, view_config::kTabList, u"Highlight"));
        IControlView *page = TabPanel(window, PalConfigHighlight::kWindowId);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(hostsim::user::Click(page, PalConfigHighlight::kIds[0].color));
        ASSERT_TRUE(hostsim::user::Click(page, PalConfigHighlight::kIds[1].color));
        ASSERT_TRUE(hostsim::user::Click(page, PalConfigHighlight::kIds[2].frame));
        ASSERT_TRUE(hostsim::user::Click(page, PalConfigHighlight::kIds[3].none));
        Click(window, kOk);
    });
    EXPECT_EQ(Run(0), 1);
    // The hook refers to local vectors of this test, so it is removed before they go out of scope.
    psys::SetColourDialogHook(nullptr);
    EXPECT_EQ(asked, (std::vector<std::vector<uint32_t>>{{255, 127, 0}, {0, 0, 255}}));
    EXPECT_EQ(record.HighlightModes[0], 3) << "kept until a button is chosen";
    EXPECT_EQ(record.HighlightModes[1], 5);
    EXPECT_EQ(record.HighlightModes[2], 5);
    EXPECT_EQ(record.HighlightModes[3], 0);
    // The confirmed bytes 10, 20 and 30 come back as fractions of 255, the reverse of the
    // conversion done on opening.
    EXPECT_EQ(record.HighlightColors[0], IxRgbColor(10 / 255.0, 20 / 255.0, 30 / 255.0));
    EXPECT_EQ(record.HighlightColors[1], IxRgbColor(0.0, 0.0, 1.0)) << "a cancel keeps the colour";
}

// The debug palette's blob conversion: the rows of a key list naming classes or giving ids go to
// the file the prompt names (a document template's key gives none); the file's rows, edited,
// update table blo or are inserted; a cancelled prompt writes nothing.
TEST_F(DlgConfigTest, TheBlobRowsOfAKeyListGoToAFileAndBackIntoTheTable) {
    g_mayEditCentral = 1;
    DebugUiSwitches switches;
    PalDebug palette(ui.app, switches);
    const std::string file = folder.Local("blobs.xml");
    const std::u16string path = Wide(WindowsText(file).c_str());
    // Queues the answer to the next prompt, so it has to be called before the Press that opens the
    // prompt. The flag is copied into the step because the step runs after this lambda has
    // returned; the path is only referred to and outlives it.
    const auto answer = [this, &path](bool ok) {
        ui.Step([ok, &path](IWindow *window) {
            hostsim::user::Type(window, view_dlg_edit_text::kEdit, path);
            Click(window, ok ? kOk : uitesthooks::kCancel);
        });
    };
    ASSERT_EQ(palette.ChooseCategory(PalDebug::kCatBlobs), 0);
    // Three kinds of row: a key object given by class name, a row given by the numeric class id
    // 3049, and a document template's key. The first two lead to blobs 9000101 and 9000100, the
    // third to none.
    palette.SetOutput(ZTWString(u"<DataModel><dataset classid=\"lvaKeyObj\" tabname=\"lva\" lvakeyi=\"9000101\" "
                                u"lvakvtkeyi=\"9000102\"/><dataset classid=\"3049\" tabname=\"blo\" bloobjkeyi=\"9000100\" "
                                u"blotyps=\"3\" blokavkeyi=\"0\"/><dataset classid=\"vgbKeyObj\" tabname=\"vgb\" "
                                u"vgbkeyi=\"5\"/></DataModel>"));
    // The cancelled round comes first, while the file does not exist yet, so finding no file
    // afterwards proves that nothing was written.
    answer(false);
    EXPECT_EQ(palette.Press(view_pal_debug::kImagebutton), 0);
    EXPECT_FALSE(std::filesystem::exists(file)) << "cancelled";
    answer(true);
    EXPECT_EQ(palette.Press(view_pal_debug::kImagebutton), 0);
    std::string xml;
    {
        std::ifstream in(file);
        xml.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_NE(xml.find("bloobjkeyi=\"9000101\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("bloobjkeyi=\"9000100\""), std::string::npos) << xml;
    // Blob bytes stand in the file as two-digit hex numbers with a space between them; the edits
    // below keep to that form.
    EXPECT_NE(xml.find("0a 0b"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("vgbkeyi"), std::string::npos) << xml;
    EXPECT_EQ(S(palette.GetFileName()), WindowsText(file)) << "the prompt's text is the palette's file name";

    // The file edited outside: a new blob for 9000101, the other row under a key not in the table.
    const size_t blob = xml.find("0a 0b");
    xml.replace(blob, 5, "0c 0d");
    // Searched after the first replacement. That one swaps five characters for five, so the
    // positions in the text do not shift.
    const size_t key = xml.find("bloobjkeyi=\"9000100\"");
    xml.replace(key, std::string("bloobjkeyi=\"9000100\"").size(), "bloobjkeyi=\"9000199\"");
    std::ofstream(file, std::ios::trunc) << xml;
    ASSERT_EQ(palette.ChooseOption(PalDebug::kOptUpdateDatabase), 0);
    answer(true);
    EXPECT_EQ(palette.Press(view_pal_debug::kPutButton), 0);
    // hex() gives the stored bytes without spaces and in capitals, so "0c 0d" in the file is 0C0D
    // here.
    EXPECT_EQ(Text("SELECT hex(bloblob) FROM blo WHERE bloobjkeyi = 9000101 AND blotyps = 3"), "0C0D");
    // This row was edited in its key alone. The insert therefore carries the bytes written out for
    // 9000100, now under 9000199.
    EXPECT_EQ(Text("SELECT hex(bloblob) FROM blo WHERE bloobjkeyi = 9000199 AND blotyps = 3"), "0102030405")
        << "a row the table lacks is inserted";
    // A blob loaded for editing takes the file's row for "Update datamodel." and the table stays;
    // both targets for "Update datamodel and database."; a blob not loaded stays unloaded.
    const bloKeyObj edited(9000101, 3, 9000102);
    LBlob *loaded = nullptr;
    // Loads the blob as an object, so the following puts have both a loaded copy and a table row
    // that they could change. The object stays with its manager and is not deleted here.
    ASSERT_EQ(ClientBlobMgr(factory).GetBlob(edited, 1, &loaded), 0);
    ASSERT_NE(loaded, nullptr);
    // Lists the bytes in decimal, each followed by a space: 0e 0f in the file is "14 15 " here.
    const auto loadedHex = [&loaded] {
        ZTBinary bytes;
        EXPECT_EQ(loaded->GetBinary(bytes), 0);
        std::string hex;
        for (int32_t i = 0; i < bytes.GetLength(); ++i)
            hex += std::to_string(bytes.GetData()[i]) + " ";
        return hex;
    };
    // The second pass builds on the first. Updating the data model leaves the table at 0C0D from
    // the earlier put while the object has 14 15; updating both then brings table and object to 1a
    // 1b.
    for (const auto &[option, fileBlob, model, table] :
         {std::tuple{PalDebug::kOptUpdateDataModel, "0e 0f", "14 15 ", "0C0D"},
          std::tuple{PalDebug::kOptUpdateBoth, "1a 1b", "26 27 ", "1A1B"}}) {
        SCOPED_TRACE(option);
        const size_t at = xml.find("bloobjkeyi=\"9000101\"");
        // The search starts at the row's key, so it finds the blob attribute of this row and not
        // that of a row before it.
        const size_t bytes = xml.find("bloblob=\"", at) + std::string("bloblob=\"").size();
        xml.replace(bytes, 5, fileBlob);
        std::ofstream(file, std::ios::trunc) << xml;
        ASSERT_EQ(palette.ChooseOption(option), 0);
        answer(true);
        EXPECT_EQ(palette.Press(view_pal_debug::kPutButton), 0);
        EXPECT_EQ(loadedHex(), model);
        EXPECT_EQ(Text("SELECT hex(bloblob) FROM blo WHERE bloobjkeyi = 9000101 AND blotyps = 3"), table);
    }
    // Without the right nothing is written.
    g_mayEditCentral = 0;
    // No answer is queued for this press, so the right has to be checked before the prompt opens.
    EXPECT_EQ(palette.Press(view_pal_debug::kPutButton), VESKNGERR_NO_PERMISSION);
}

// The blob conversion of an empty key list writes a file with an empty data model; a file read
// with "<None>" changes neither the table nor the loaded blob.
TEST_F(DlgConfigTest, AnEmptyKeyListWritesAnEmptyModelAndAFileReadForNoTargetWritesNothing) {
    // Two borderline cases in one test: nothing to write out, and a file read in while no target
    // is chosen. Both presses have to end with 0.
    g_mayEditCentral = 1;
    DebugUiSwitches switches;
    PalDebug palette(ui.app, switches);
    const std::string file = folder.Local("empty-blobs.xml");
    const std::u16string path = Wide(WindowsText(file).c_str());
    const auto answer = [this, &path] {
        ui.Step([&path](IWindow *window) {
            hostsim::user::Type(window, view_dlg_edit_text::kEdit, path);
            Click(window, kOk);
        });
    };
    const auto read = [&file] {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    ASSERT_EQ(palette.ChooseCategory(PalDebug::kCatBlobs), 0);
    palette.SetOutput(ZTWString(u"<DataModel></DataModel>"));
    answer();
    EXPECT_EQ(palette.Press(view_pal_debug::kImagebutton), 0);
    const std::string empty = read();
    // rfind with start position 0 can match at the very beginning only, so this checks that the
    // file starts with the XML declaration.
    EXPECT_EQ(empty.rfind("<?xml version=\"1.0\"", 0), 0u) << empty;
    EXPECT_NE(empty.find("DataModel"), std::string::npos) << empty;
    EXPECT_EQ(empty.find("<dataset"), std::string::npos) << empty;

    // The row of a loaded blob, its bytes changed in the file, read with no target chosen.
    const bloKeyObj edited(9000101, 3, 9000102);
    LBlob *loaded = nullptr;
    ASSERT_EQ(ClientBlobMgr(factory).GetBlob(edited, 1, &loaded), 0);
    ASSERT_NE(loaded, nullptr);
    ZTBinary before;
    ASSERT_EQ(loaded->GetBinary(before), 0);
    // Taken from the table at run time, so the final comparison shows "unchanged" without fixing
    // the demo data's bytes here.
    const std::string table = Text("SELECT hex(bloblob) FROM blo WHERE bloobjkeyi = 9000101 AND blotyps = 3");
    ASSERT_FALSE(table.empty());
    palette.SetOutput(ZTWString(u"<DataModel><dataset classid=\"bloKeyObj\" tabname=\"blo\" bloobjkeyi=\"9000101\" "
                                u"blotyps=\"3\" blokavkeyi=\"9000102\"/></DataModel>"));
    answer();
    EXPECT_EQ(palette.Press(view_pal_debug::kImagebutton), 0);
    std::string xml = read();
    const size_t bytes = xml.find("bloblob=\"");
    ASSERT_NE(bytes, std::string::npos) << xml;
    // Replaces five characters, that is two bytes, by two other bytes. The length of the blob
    // stays the same, so only its content could give away an unwanted update.
    xml.replace(bytes + std::string("bloblob=\"").size(), 5, "7e 7f");
    std::ofstream(file, std::ios::trunc) << xml;
    // 0 is the entry "<None>": the file is still asked for and read, but neither the table nor the
    // loaded object is a target.
    ASSERT_EQ(palette.ChooseOption(0), 0);
    answer();
    EXPECT_EQ(palette.Press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(Text("SELECT hex(bloblob) FROM blo WHERE bloobjkeyi = 9000101 AND blotyps = 3"), table);
    ZTBinary after;
    ASSERT_EQ(loaded->GetBinary(after), 0);
    // The equal length is required before the loop, which reads both buffers with the same index.
    ASSERT_EQ(after.GetLength(), before.GetLength());
    for (int32_t i = 0; i < after.GetLength(); ++i)
        EXPECT_EQ(after.GetData()[i], before.GetData()[i]) << i;
}

// "Object information" with "Blob": the loaded blobs' rows go to the file the prompt names, the
// editing set's before the reading set's (a blob loaded in both is written twice), and the same
// rows three times into the binary copy beside it, which an existing file keeps unless the user
// agrees; the output field is emptied. The file, edited, is read back into the loaded blobs only:
// the table stays. A loaded correction's row goes out and, edited, back into the loaded object.
// Without the right nothing is read.
TEST_F(DlgConfigTest, TheLoadedObjectsGoToAFileWithABinaryCopyAndBackIntoTheLoadedObjects) {
    g_mayEditCentral = 1;
    DebugUiSwitches switches;
    PalDebug palette(ui.app, switches);
    const std::string file = folder.Local("objects.xml"), copy = folder.Local("objects.bin");
    const std::u16string path = Wide(WindowsText(file).c_str());
    const auto answer = [this, &path](bool ok) {
        ui.Step([ok, &path](IWindow *window) {
            hostsim::user::Type(window, view_dlg_edit_text::kEdit, path);
            Click(window, ok ? kOk : uitesthooks::kCancel);
        });
    };
    // Opened in binary mode because the same helper reads the binary copy, whose bytes must come
    // through without line-end conversion.
    const auto read = [](const std::string &name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // The first key is loaded for editing (1) and for reading (0), the second for reading only.
    // That gives three rows in total, which is the count expected in the file's binary copy.
    const bloKeyObj both(9000101, 3, 9000102), readOnly(9000100, 3, 0);
    LBlob *edited = nullptr, *shown = nullptr, *other = nullptr;
    ASSERT_EQ(ClientBlobMgr(factory).GetBlob(both, 1, &edited), 0);
    ASSERT_EQ(ClientBlobMgr(factory).GetBlob(both, 0, &shown), 0);
    ASSERT_EQ(ClientBlobMgr(factory).GetBlob(readOnly, 0, &other), 0);
    ASSERT_TRUE(edited && shown && other);
    ASSERT_EQ(palette.ChooseCategory(PalDebug::kCatObjectInformation), 0);
    ASSERT_EQ(palette.ChooseOption(52), 0);

    // Puts an older copy in place so that the first press meets the question whether to overwrite
    // it.
    std::ofstream(copy, std::ios::binary) << "old";
    palette.SetOutput(ZTWString(u"kept"));
    answer(true);
    // Emptied right before the press, so the single alert counted below is the question about the
    // copy.
    uitesthooks::Alerts().clear();
    EXPECT_EQ(palette.Press(view_pal_debug::kImagebutton), 0);
    EXPECT_EQ(S(palette.GetOutput()), "");
    std::string xml = read(file);
    const size_t first = xml.find("bloobjkeyi=\"9000101\"");
    ASSERT_NE(first, std::string::npos) << xml;
    const size_t second = xml.find("bloobjkeyi=\"9000101\"", first + 1);
    EXPECT_NE(second, std::string::npos) << "loaded for editing and for reading: " << xml;
    EXPECT_LT(first, xml.find("bloobjkeyi=\"9000100\"")) << "the editing set first: " << xml;
    // Both searches have to stop at the same position: the first class id in the file is 3048.
    EXPECT_EQ(xml.find("classid=\"3048\""), xml.find("classid=")) << xml;
    EXPECT_EQ(read(copy), "old") << "an existing copy is replaced only on a yes";
    ASSERT_EQ(uitesthooks::Alerts().size(), 1u);
    EXPECT_NE(uitesthooks::Alerts()[0].find("objects.bin"), std::string::npos) << uitesthooks::Alerts()[0];
    {
        // Answers yes for this block alone, and thus to the same question that the recording hook
        // above did not agree to.
        testsupport::ScopedSlot<IxAlertHook> yes{IxAlertHookSlot, [](const ZTWString &, const ZTWString &, int16_t,
                                                                     int16_t, int16_t) { return int32_t(IxAlertYes); }};
        answer(true);
        EXPECT_EQ(palette.Press(view_pal_debug::kImagebutton), 0);
    }
    const std::string bytes = read(copy);
    ZTBinary binary;
    ASSERT_EQ(binary.SetData(bytes.data(), uint32_t(bytes.size())), 0);
    VeskNGDataSet2Factory classes;
    // The factory lets the reader create rows of the data model's classes from the copy; the cast
    // to bloData below depends on it.
    ZTDataSet2GenericArrStruct lists(&classes);
    ASSERT_EQ(ReadObjectFromBlob(binary, lists), 0) << "the copy reads back with the data model's rows";
    // The copy holds the same rows under three list numbers. Each list has three rows, 9000101
    // twice and 9000100 once, and begins with the row from the editing set.
    for (const int32_t list : {4, 5, 6}) {
        ZTObjArr rows;
        EXPECT_EQ(lists.GetRows(list, rows), 0);
        ASSERT_EQ(rows.GetCount(), 3) << list;
        const auto *row = dynamic_cast<const bloData *>(rows.GetAt(0));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->bloobjkeyi, 9000101);
    }
    // A cancelled prompt writes nothing and still empties the field.
    std::filesystem::remove(file);
    palette.SetOutput(ZTWString(u"kept"));
    answer(false);
    EXPECT_EQ(palette.Press(view_pal_debug::kImagebutton), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(S(palette.GetOutput()), "");

    // Back: the file's new bytes for 9000101 go into both loaded blobs; the table keeps its row.
    for (size_t at = xml.find("bloobjkeyi=\"9000101\""); at != std::string::npos;
         at = xml.find("bloobjkeyi=\"9000101\"", at + 1)) {
        // Both rows of 9000101 are edited. The old bytes are replaced up to the closing quote,
        // whatever their number, and since the change lies behind the key, the search can go on
        // from at + 1.
        const size_t blob = xml.find("bloblob=\"", at) + std::string("bloblob=\"").size();
        xml.replace(blob, xml.find('"', blob) - blob, "1c 1d");
    }
    std::ofstream(file, std::ios::trunc) << xml;
    const std::string table = Text("SELECT hex(bloblob) FROM blo WHERE bloobjkeyi = 9000101 AND blotyps = 3");
    answer(true);
    EXPECT_EQ(palette.Press(view_pal_debug::kPutButton), 0);
    // The blob is held in two sets, one for editing and one for reading, and the put has to reach
    // both objects, not just the first it finds.
    for (LBlob *blob : {edited, shown}) {
        ZTBinary loaded;
        ASSERT_EQ(blob->GetBinary(loaded), 0);
        ASSERT_EQ(loaded.GetLength(), 2);
        EXPECT_EQ(loaded.GetData()[0], 0x1c);
        EXPECT_EQ(loaded.GetData()[1], 0x1d);
    }
    EXPECT_EQ(Text("SELECT hex(bloblob) FROM blo WHERE bloobjkeyi = 9000101 AND blotyps = 3"), table)
        << "nothing goes to the database";

    // "Correction": the loaded correction's row to the file; back, the row edited takes the
    // loaded object through the object-update manager, and a row of a correction not loaded
    // loads nothing.
    korData held;
    held.korkeyi = 9000501;
    held.kortyps = 160;
    held.korbezc = u"Before";
    ASSERT_EQ(
        ObjectMgr(ObjectModel(), Correction::kStoreId).Add(korKeyObj(9000501, 0), new Correction(ObjectModel(), held)),
        0);
    // Changes the option within the same category, and the file is written anew; the check that no
    // blob key is in it shows that only corrections went out.
    ASSERT_EQ(palette.ChooseOption(54), 0);
    answer(true);
    EXPECT_EQ(palette.Press(view_pal_debug::kImagebutton), 0);
    std::string corrections = read(file);
    const size_t name = corrections.find("korbezc=\"Before\"");
    ASSERT_NE(name, std::string::npos) << corrections;
    EXPECT_EQ(corrections.find("bloobjkeyi"), std::string::npos) << "corrections only: " << corrections;
    corrections.replace(name, std::string("korbezc=\"Before\"").size(), "korbezc=\"After\"");
    // Worked out after the name was replaced, because "After" is shorter than "Before" and the end
    // of the row has moved.
    const size_t rowStart = corrections.rfind("<dataset", name), rowEnd = corrections.find("/>", name) + 2;
    std::string stranger = corrections.substr(rowStart, rowEnd - rowStart);
    // A copy of the whole row under a key that is not loaded. It is inserted directly after the
    // real row, so it is read by the same put.
    stranger.replace(stranger.find("korkeyi=\"9000501\""), std::string("korkeyi=\"9000501\"").size(),
                     "korkeyi=\"9000599\"");
    corrections.insert(rowEnd, stranger);
    std::ofstream(file, std::ios::trunc) << corrections;
    answer(true);
    EXPECT_EQ(palette.Press(view_pal_debug::kPutButton), 0);
    const Correction *taken = CorrectionMgr(factory).GetCorrection(korKeyObj(9000501, 0));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(S(taken->GetData().korbezc), "After");
    // The put returned 0 and still created nothing for this key: rows of objects that are not
    // loaded are passed over, not reported.
    EXPECT_EQ(CorrectionMgr(factory).GetCorrection(korKeyObj(9000599, 0)), nullptr);
    g_mayEditCentral = 0;
    EXPECT_EQ(palette.Press(view_pal_debug::kPutButton), VESKNGERR_NO_PERMISSION);
}

// "Object information" of the other kinds: each kind's loaded objects, and only they, go to the
// file; a text changed in the file is in the loaded object after the put, nothing reaches the
// table, and a row whose object is not loaded loads nothing.
TEST_F(DlgConfigTest, EachKindOfLoadedObjectGoesToTheFileAndTakesTheFilesValuesBack) {
    // Each kind goes through the same cycle: write the file, change a single text in the object's
    // own row, add a copy under a foreign key, read the file back, and look at the loaded object.
    g_mayEditCentral = 1;
    DebugUiSwitches switches;
    PalDebug palette(ui.app, switches);
    const std::string file = folder.Local("objects.xml");
    const std::u16string path = Wide(WindowsText(file).c_str());
    const auto answer = [this, &path] {
        ui.Step([&path](IWindow *window) {
            hostsim::user::Type(window, view_dlg_edit_text::kEdit, path);
            Click(window, kOk);
        });
    };
    // The anchor element with its article and the article's assignment, a component of the
    // element, and the weekly flyer open with its variant file: loaded as their lists load them.
    constexpr int32_t kElement = 9800601, kVariant = 9800011, kArticle = 9800901, kComponent = 9100001;
    using Flyer = demosession::WeeklyFlyerKeys;
    proData element;
    ASSERT_EQ(ClientProMgr(ObjectModel()).LoadByKey(proKeyObj(kElement, kVariant), element), 0) << log.All();
    auto *elements = MadeManager<ElementMgrImpl>(IElementMgr::kInterfaceId);
    ASSERT_NE(elements, nullptr);
    // The row was read from the database, but only registering it makes it a loaded object that
    // the palette can list.
    ASSERT_EQ(elements->RegisterElement(element), 0);
    artData article;
    ASSERT_EQ(ClientArtMgr(ObjectModel()).LoadByKey(artKeyObj(kArticle, kVariant), article), 0) << log.All();
    auto *articles = MadeManager<ArticleMgrImpl>(IArticleMgr::kInterfaceId);
    ASSERT_NE(articles, nullptr);
    ASSERT_EQ(articles->AddArticle(article), 0);
    aezData assignment;
    ASSERT_EQ(ClientAezMgr(ObjectModel()).LoadByKey(aezKeyObj(kElement, kVariant, kArticle), assignment), 0);
    // The assignment belongs to the element object, so the element has to be registered and found
    // before the assignment can be added to it.
    Element *loadedElement = ClientElementMgr(factory).FindElement(proKeyObj(kElement, kVariant), 0);
    ASSERT_NE(loadedElement, nullptr);
    ASSERT_EQ(loadedElement->AddArticleAssignment(assignment), 0);
    // Filled in by hand, not read from the database. "Anchor part" is the text the file is then
    // expected to change.
    komData component;
    component.komkeyi = kComponent;
    component.komkavkeyi = kVariant;
    component.komprokeyi = kElement;
    component.komtyps = 1;
    component.kombezc = u"Anchor part";
    auto *components = MadeManager<ComponentMgrImpl>(IComponentMgr::kInterfaceId);
    ASSERT_NE(components, nullptr);
    ASSERT_EQ(components->RegisterComponent(component), 0);
    Document *flyer = nullptr;
    // The helper's fatal assertions return from the helper alone; this wrapper ends the test
    // there, so that no unopened document is used below.
    ASSERT_NO_FATAL_FAILURE(demosession::OpenCachedWeeklyFlyer(ObjectModel(), factory, nullptr, flyer));

    const std::string keyOfArticle = "artkeyi=\"" + std::to_string(kArticle) + "\"";
    // One row per option of the category: the class id every exported row must carry, the key
    // attribute that finds the object's row, the column to change and its new text, and a function
    // that reads the text back.
    const struct {
        int32_t option;
        const char *classId;
        std::string key;    // in the loaded object's row
        const char *column; // the text changed in the file
        const char *value;  // what the file says then
        std::function<std::string()> loaded;
    } kinds[] = {
        {50, "3023", keyOfArticle, "artbezc", "Rope, 20 m",
         [&] {
             const Article *a = ClientArticleMgr(factory).FindArticle(artKeyObj(kArticle, kVariant), 0);
             return a ? S(a->GetData().artbezc) : "<none>";
         }},
        {51, "3011", "aezartkeyi=\"" + std::to_string(kArticle) + "\"", "aezbprc", "B-17",
         [&] {
             const Element *e = ClientElementMgr(factory).FindElement(proKeyObj(kElement, kVariant), 0);
             const ArticleAssignment *a = e ? e->FindArticleAssignment(kArticle) : nullptr;
             return a ? S(a->GetData().aezbprc) : "<none>";
         }},
        {53, "3175", "komkeyi=\"" + std::to_string(kComponent) + "\"", "kombezc", "Anchor part, left",
         [&] {
             const LComponent *c = ClientComponentMgr(factory).FindComponent(komKeyObj(kComponent, kVariant), 0);
             return c ? S(c->GetData().kombezc) : "<none>";
         }},
        {55, "3101", "dvfkeyi=\"" + std::to_string(Flyer::kDvf) + "\"", "dvfbenc", "EDITOR",
         [&] {
             const DocVarFile *f = DocumentMgr(factory).FindVariantFile(dvfKeyObj(Flyer::kDvf));
             return f ? S(f->GetData().dvfbenc) : "<none>";
         }},
        {56, "3088", "dokkeyi=\"" + std::to_string(Flyer::kDok) + "\"", "dokbenc", "Weekly flyer 2",
         [&] {
             const CatalogDocument *d =
                 DocumentMgr(factory).FindCatalogDocument(dokKeyObj(Flyer::kDok, Flyer::kVariant));
             return d ? S(d->GetData().dokbenc) : "<none>";
         }},
        {57, "3257", "prokeyi=\"" + std::to_string(kElement) + "\"", "probezc", "Anchor, galvanised",
         [&] {
             const Element *e = ClientElementMgr(factory).FindElement(proKeyObj(kElement, kVariant), 0);
             return e ? S(e->GetData().probezc) : "<none>";
         }},
    };
    // The column is changed in the loaded article later on; this copy of the table's value shows
    // at the end that the change stayed there.
    const std::string articleInTable = Text("SELECT artbezc FROM art WHERE artkeyi = 9800901 AND artkavkeyi = 9800011");
    ASSERT_EQ(palette.ChooseCategory(PalDebug::kCatObjectInformation), 0);
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.option);
        ASSERT_EQ(palette.ChooseOption(kind.option), 0);
        // Removed before every pass, because an existing binary copy would raise the question
        // about overwriting it.
        std::filesystem::remove(folder.Local("objects.bin"));
        answer();
        ASSERT_EQ(palette.Press(view_pal_debug::kImagebutton), 0);
        std::string xml;
        {
            std::ifstream in(file, std::ios::binary);
            xml.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        // Every row is of the kind, and the loaded object's row is among them.
        for (size_t at = xml.find("classid=\""); at != std::string::npos; at = xml.find("classid=\"", at + 1))
            EXPECT_EQ(xml.compare(at + 9, 5, std::string(kind.classId) + "\""), 0) << xml.substr(at, 40);
        const size_t row = xml.find(kind.key);
        ASSERT_NE(row, std::string::npos) << xml;
        // Finds the row around the key: back to its opening "<dataset" and on past its closing
        // "/>".
        const size_t rowStart = xml.rfind("<dataset", row), rowEnd = xml.find("/>", row) + 2;
        // The leading space keeps the search from matching the tail of a longer attribute name.
        const std::string attribute = std::string(" ") + kind.column + "=\"";
        const size_t value = xml.find(attribute, rowStart);
        ASSERT_LT(value, rowEnd) << xml.substr(rowStart, rowEnd - rowStart);
        const size_t from = value + attribute.size();
        // The new text may differ in length from the old one, so rowEnd no longer holds and the
        // end of the row is searched for again below.
        xml.replace(from, xml.find('"', from) - from, kind.value);
        // A second row under a key nobody loaded.
        std::string stranger = xml.substr(rowStart, xml.find("/>", rowStart) + 2 - rowStart);
        const size_t keyAt = stranger.find(kind.key);
        ASSERT_NE(keyAt, std::string::npos);
        // Puts a 9 before the closing quote: artkeyi="9800901" becomes artkeyi="98009019". These
        // are the keys that the checks after the loop ask for as kArticle * 10 + 9.
        stranger.replace(keyAt, kind.key.size(), kind.key.substr(0, kind.key.size() - 1) + "9\"");
        xml.insert(xml.find("/>", rowStart) + 2, stranger);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << xml;
        answer();
        EXPECT_EQ(palette.Press(view_pal_debug::kPutButton), 0);
        EXPECT_EQ(kind.loaded(), kind.value);
    }
    EXPECT_EQ(ClientElementMgr(factory).FindElement(proKeyObj(kElement * 10 + 9, kVariant), 0), nullptr)
        << "a row of an element not loaded loads nothing";
    EXPECT_EQ(ClientArticleMgr(factory).FindArticle(artKeyObj(kArticle * 10 + 9, kVariant), 0), nullptr);
    EXPECT_EQ(Text("SELECT artbezc FROM art WHERE artkeyi = 9800901 AND artkavkeyi = 9800011"), articleInTable)
        << "nothing goes to the database";
}

// "Change font size in styles": the two numbers asked for go into the style blob of every listed
// stl key and the list becomes the sample; a key without a row stops with its error line, a text
// that is not data-set XML changes nothing, a cancel asks no more, and without the right nothing
// is written.
TEST_F(DlgConfigTest, TheFontSizeAndLeadingGoIntoTheListedStyleBlobs) {
    // Supplies the implementation behind IxStyle. It has to be in place before the first style is
    // made, since IxStyleInImpl::Of is used on it right away.
    testsupport::ScopedSlot<IxImplFamily<IIxStyle>> styleValues{IxStyleHostSlot, IxStyleInImplFamily};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    g_mayEditCentral = 1;
    // A paragraph style of 12 pt on 14 pt, stored as the system stores styles.
    const auto stored = [] {
        IxStyle style;
        InTextStyle &s = IxStyleInImpl::Of(style)->GetStyle();
        s.name = u"Body";
        s.isParagraphStyle = 1;
        for (const auto &[id, value] : {std::pair{0x1B03, 12.0}, std::pair{0x1B1B, 14.0}}) {
            // The attribute is made with New and handed to the list; this code does not delete it
            // afterwards.
            auto *attribute = psys::New<IxAttributeDouble>(id);
            attribute->SetValue(value);
            EXPECT_EQ(s.paraAttributes.Add(attribute), 0);
        }
        ZTBinary bytes;
        EXPECT_EQ(WriteObjectToBlob(*style.GetData(), bytes), 0);
        std::string hex;
        // Room for two hex digits and the terminating zero of one byte.
        char digits[3];
        for (int32_t i = 0; i < bytes.GetLength(); ++i) {
            std::snprintf(digits, sizeof digits, "%02X", bytes.GetData()[i]);
            hex += digits;
        }
        return hex;
    }();
    // Both styles get the same known sizes, so the values read after the change can only come from
    // the palette.
    Sql("UPDATE stl SET stlstlb = X'" + stored + "' WHERE stlkeyi IN (9000201, 9000202);");
    // Reads the row back from the database and rebuilds the style from its blob, so it checks what
    // was stored and not an object in memory.
    const auto sizes = [this](int32_t key) {
        stlData row;
        // The second part of the key differs between the two demo styles: 0 for 9000201 and
        // 9000211 for the other ones asked for.
        EXPECT_EQ(ClientStlMgr(factory).LoadByKey(stlKeyObj(key, key == 9000201 ? 0 : 9000211), row),
                  0);
        IxStyle style;
        EXPECT_EQ(ReadObjectFromBlob(row.stlstlb, *style.GetData()), 0);
        const InTextStyle &s = IxStyleInImpl::Of(style)->GetStyle();
        const auto *leading = dynamic_cast<const IxAttributeDouble *>(s.FindParaAttribute(0x1B1B));
        // -1 stands for a style without a leading attribute, so it cannot be confused with a real
        // value.
        return std::pair{s.GetPointSize(), leading ? leading->GetValue() : -1.0};
    };
    DebugUiSwitches switches;
    PalDebug palette(ui.app, switches);
    const auto answer = [this](std::vector<const char16_t *> numbers) {
        // One step is queued per number, in the order of the questions: first the size, then the
        // leading. number[0] picks the button, so a text with a first character is confirmed and
        // one without is cancelled.
        for (const char16_t *number : numbers)
            ui.Step([number](IWindow *window) {
                hostsim::user::Type(window, view_dlg_edit_text::kEdit, number);
                Click(window, number[0] ? kOk : uitesthooks::kCancel);
            });
    };
    constexpr int32_t kStyleSizes = 19;
    ASSERT_EQ(palette.ChooseCategory(kStyleSizes), 0);
    const ZTWString keys(u"<DataModel><dataset classid=\"stlKeyObj\" tabname=\"stl\" stlkeyi=\"9000201\" "
                         u"stlkvtkeyi=\"0\"/><dataset classid=\"stlKeyObj\" tabname=\"stl\" stlkeyi=\"9000202\" "
                         u"stlkvtkeyi=\"9000211\"/></DataModel>");
    palette.SetOutput(keys);
    // The numbers are typed with their unit, and the stored values are plain points: "9.5 pt"
    // becomes 9.5.
    answer({u"9.5 pt", u"11 pt"});
    EXPECT_EQ(palette.Press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(sizes(9000201), (std::pair{9.5, 11.0}));
    EXPECT_EQ(sizes(9000202), (std::pair{9.5, 11.0}));
    // After a successful run the key list itself is kept as the sample.
    EXPECT_EQ(S(palette.GetStyleSample()), S(keys));
    // A key without a row stops with its error line after the rows before it.
    Sql("UPDATE stl SET stlstlb = X'" + stored + "' WHERE stlkeyi = 9000201;");
    palette.SetOutput(ZTWString(u"<DataModel><dataset classid=\"stlKeyObj\" tabname=\"stl\" stlkeyi=\"9000201\" "
                                u"stlkvtkeyi=\"0\"/><dataset classid=\"stlKeyObj\" tabname=\"stl\" stlkeyi=\"9000299\" "
                                u"stlkvtkeyi=\"0\"/></DataModel>"));
    answer({u"8 pt", u"10 pt"});
    const int32_t missing = palette.Press(view_pal_debug::kPutButton);
    EXPECT_EQ(missing, VESKNGERR_STL_NOT_IN_DB) << "Style sheet could not be found in the database.";
    EXPECT_EQ(S(palette.GetOutput()),
              "Error = " + std::to_string(missing) + " by update stlkeyi = 9000299, stlkvtkeyi = 0");
    // The first row was set back to 12 on 14 before this run, so 8 on 10 shows that it was stored
    // before the second key stopped the run; there is no rollback.
    EXPECT_EQ(sizes(9000201), (std::pair{8.0, 10.0}));
    // Not data-set XML: the reader's error, no style changed, the sample kept.
    palette.SetOutput(ZTWString(u"no keys"));
    answer({u"6 pt", u"6 pt"});
    EXPECT_NE(palette.Press(view_pal_debug::kPutButton), 0);
    EXPECT_EQ(sizes(9000201), (std::pair{8.0, 10.0}));
    EXPECT_NE(S(palette.GetStyleSample()), "no keys");
    // A row without a stored style stops with its error line and stays without one.
    palette.SetOutput(ZTWString(u"<DataModel><dataset classid=\"stlKeyObj\" tabname=\"stl\" stlkeyi=\"9000203\" "
                                u"stlkvtkeyi=\"9000212\"/></DataModel>"));
    answer({u"8 pt", u"10 pt"});
    // The row exists here but has no style in it, and it is reported with the same code as a key
    // without a row.
    EXPECT_EQ(palette.Press(view_pal_debug::kPutButton), VESKNGERR_STL_NOT_IN_DB);
    EXPECT_EQ(S(palette.GetOutput()), "Error = " + std::to_string(VESKNGERR_STL_NOT_IN_DB) +
                                          " by update stlkeyi = 9000203, stlkvtkeyi = 9000212");
    EXPECT_EQ(Text("SELECT stlstlb IS NULL FROM stl WHERE stlkeyi = 9000203"), "1");
    // A cancelled first question asks no second one; without the right nothing is asked.
    palette.SetOutput(keys);
    answer({u""});
    EXPECT_EQ(palette.Press(view_pal_debug::kPutButton), 0);
    // Still the sizes of the first run: the rounds in between did not list this style, and the
    // cancelled round changed nothing.
    EXPECT_EQ(sizes(9000202), (std::pair{9.5, 11.0}));
    g_mayEditCentral = 0;
    EXPECT_EQ(palette.Press(view_pal_debug::kPutButton), VESKNGERR_NO_PERMISSION);
}

// The table-delete dialog shows its four entries under its texts; OK says the matrix is deleted,
// Cancel that it is not; nothing is deleted either way.
TEST_F(DlgConfigTest, TheTableDeleteDialogOnlyTellsWhatItWouldDo) {
    DebugUiSwitches switches;
    PalDebug palette(ui.app, switches);
    ASSERT_EQ(palette.ChooseCategory(PalDebug::kCatTableDelete), 0);
    // Both answers go through the same dialog and return 0 from Press; only the message that
    // follows tells them apart.
    for (const bool ok : {true, false}) {
        std::vector<std::u16string> entries;
        std::u16string question;
        ui.Step([&](IWindow *window) {
            entries = hostsim::user::DrawnTexts(window, view_dlg_select::kList);
            question = hostsim::user::ShownText(window, view_dlg_select::kInfoText);
            Click(window, ok ? kOk : uitesthooks::kCancel);
        });
        // Cleared on each pass, because the check below compares the whole list with a single
        // message.
        uitesthooks::Alerts().clear();
        EXPECT_EQ(palette.Press(view_pal_debug::kImagebutton), 0);
        EXPECT_EQ(question, u"Are you sure you want to delete this matrix?");
        EXPECT_NE(std::find(entries.begin(), entries.end(), u"Entry 1"), entries.end());
        EXPECT_NE(std::find(entries.begin(), entries.end(), u"Entry 4"), entries.end());
        EXPECT_EQ(uitesthooks::Alerts(), std::vector<std::string>{ok ? "Matrix deleted." : "Matrix is not deleted."});
    }
}

// A list of five columns A to E, ids 10 to 14.
class FiveColumns : public MCData2 {
public:
    // Every column starts with flags 1 and the ids run from 10 to 14; Order and GridOrder subtract
    // 10, so the expected lists can be written as 0 to 4.
    FiveColumns() : MCData2(-1) {
        const char16_t *titles[] = {u"A", u"B", u"C", u"D", u"E"};
        for (int32_t i = 0; i < 5; ++i)
            EXPECT_EQ(AddColumnWithTitle(10 + i, 1, ZTWString(titles[i]), 50, 0, 0), 0);
    }
    // The tests with this list are about columns only, so no cell needs a text.
    ZTWString GetCellText(int32_t, int32_t) override { return ZTWString(); }
    // The order the list had each time it was told its columns changed.
    void ColumnsChanged() override { told.push_back(Order()); }
    // Keeps the order at each notification, which reveals both how often the list was told and
    // whether the moves were already done at that moment.
    std::vector<std::vector<int32_t>> told;
    std::vector<int32_t> Order() {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < GetColumnCount(); ++i)
            ids.push_back(GetColumnIdAt(i) - 10);
        return ids;
    }
};

// Each row of the dialog's grid stands for one column of the target list, so the order of the rows
// is the column order the user sees before OK.
std::vector<int32_t> GridOrder(const ColumnConfigListData &data) {
    std::vector<int32_t> ids;
    for (const auto &row : data.GetArrays())
        ids.push_back(row.id - 10);
    return ids;
}

// Rows 2 and 3 moved up give 0, 2, 3, 1, 4 and stay selected; hiding them through the check box
// sets the hidden flag and keeps the alignment bits; OK reorders and hides the target's columns.
TEST(DlgColumnConfigTest, MovingTwoRowsUpKeepsThemSelectedAndOkReordersTheTargetColumns) {
    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{SettingsViewResources()}};
    FiveColumns target;
    // 2 is the alignment and 0x10000 a high bit. After hiding, the expected flags are 2 | 4: the
    // alignment stays, 4 marks the column hidden, and the high bit is gone.
    target.SetColumnFlags(12, 2 | 0x10000);
    std::vector<int32_t> afterMove;
    std::vector<int32_t> selectedAfterMove;
    bool okAtFirst = true, upWithFirstRow = true;
    std::vector<int32_t> beforeOk;
    ui.Step([&](IWindow *window) {
        IControlView *panel = window->GetDialogPanel();
        okAtFirst = Enabled(window, kOk);
        auto *dialog = dynamic_cast<DlgColumnConfig *>(IxWindowManager::Get()->FindWindow(DlgColumnConfig::kWindowId));
        ASSERT_NE(dialog, nullptr);
        // Control adds the second row to the grid's selection.
        ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, view_column_config::kGrid, u"C"));
        // Without the control key this click would replace the selection, and only D would move.
        ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, view_column_config::kGrid, u"D", 1, IEvent::kControl));
        ASSERT_TRUE(Click(window, view_column_config::kMoveUp));
        afterMove = GridOrder(*dialog->GetGridData());
        ZTKeyArr rows;
        // These are row positions, not column ids. After the move C and D stand in rows 1 and 2,
        // so {1, 2} means that the selection went along with them.
        dialog->GetGridData()->GetSelectedRows(rows);
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            selectedAfterMove.push_back(rows.GetAt(i));
        // Both shown rows hidden at once.
        Click(window, view_column_config::kColumnVisible);
        // The first click on the box may leave the rows shown, depending on the state it started
        // from. A second click is made only then, so both rows are hidden in either case.
        if (dialog->GetGridData()->IsRowVisible(1))
            Click(window, view_column_config::kColumnVisible);
        // Selecting the first row alone has to disable the button for moving up, as there is no
        // row above it.
        ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, view_column_config::kGrid, u"A"));
        upWithFirstRow = Enabled(window, view_column_config::kMoveUp);
        beforeOk = GridOrder(*dialog->GetGridData());
        Click(window, kOk);
    });
    DlgColumnConfig dialog;
    // The target has to be set before DoModal. The return value of DoModal is an error code; which
    // button was pressed is asked through GetResult.
    dialog.Setup(&target);
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    EXPECT_FALSE(okAtFirst) << "nothing changed yet";
    EXPECT_EQ(afterMove, (std::vector<int32_t>{0, 2, 3, 1, 4}));
    EXPECT_EQ(selectedAfterMove, (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(upWithFirstRow);
    EXPECT_EQ(beforeOk, (std::vector<int32_t>{0, 2, 3, 1, 4}));
    EXPECT_EQ(target.Order(), (std::vector<int32_t>{0, 2, 3, 1, 4}));
    EXPECT_EQ(target.told, (std::vector<std::vector<int32_t>>{{0, 2, 3, 1, 4}})) << "told once, after the moves";
    EXPECT_EQ(target.GetColumnFlags(12), 2 | 4) << "hidden, the alignment kept, the high bits cut";
    EXPECT_EQ(target.GetColumnFlags(13), 1 | 4);
    EXPECT_EQ(target.GetColumnFlags(11), 1);
}

// Resized, the grid keeps its corner and leaves 15 to the right and 45 below; the controls below
// it follow the bottom edge, OK the corner; the dialog stays within 500 by 300 and 2500 by 1000.
TEST(DlgColumnConfigTest, TheGridTakesTheRoomWithinTheSizeLimits) {
    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{SettingsViewResources()}};
    FiveColumns target;
    PMRect grid, up, visible, ok, smallest, largest;
    // One step goes through three sizes: one within the limits to measure the layout, one below
    // and one above to see the frame stop at the limits.
    ui.Step([&](IWindow *window) {
        EXPECT_TRUE(hostsim::user::Resize(window, 900, 600));
        grid = uidialoghost::Frame(window, view_column_config::kGrid);
        up = uidialoghost::Frame(window, view_column_config::kMoveUp);
        visible = uidialoghost::Frame(window, view_column_config::kColumnVisible);
        ok = uidialoghost::Frame(window, kOk);
        EXPECT_TRUE(hostsim::user::Resize(window, 300, 200));
        smallest = uidialoghost::WindowFrame(window);
        EXPECT_TRUE(hostsim::user::Resize(window, 3000, 1500));
        largest = uidialoghost::WindowFrame(window);
        Click(window, uitesthooks::kCancel);
    });
    DlgColumnConfig dialog;
    dialog.Setup(&target);
    ASSERT_EQ(dialog.DoModal(), 0);
    // The size handed to the dialog, read back from where OK went (OK keeps 20 to the right).
    const double w = ok.Right() + 20, h = ok.Bottom() + 13;
    EXPECT_NEAR(w, 900, 2);
    EXPECT_NEAR(h, 600, 2);
    // Compared with the size worked out from the OK button and not with 900 by 600, because the
    // size the dialog gets may differ by up to 2. At exactly 900 by 600 the grid would end at 885
    // and 555.
    EXPECT_EQ(grid, PMRect(10, 10, w - 15, h - 45));
    EXPECT_EQ(up.Left(), 10);
    EXPECT_EQ(up.Top(), grid.Bottom() + 10) << "the move buttons stay below the grid";
    EXPECT_EQ(up.Height(), 22);
    EXPECT_EQ(visible.Left(), 75);
    EXPECT_EQ(visible.Top(), up.Top() + 2);
    EXPECT_EQ(ok.Width(), 80);
    // The request was 300 by 200, and both directions stop at their own minimum; 3000 by 1500
    // likewise stops at 2500 by 1000.
    EXPECT_EQ(smallest.Width(), 500);
    EXPECT_EQ(smallest.Height(), 300);
    EXPECT_EQ(largest.Width(), 2500);
    EXPECT_EQ(largest.Height(), 1000);
}

// Columns A to D carry the palette keys 110 to 113, E none.
class KeyedColumns : public FiveColumns {
public:
    // Maps the ids 10 to 13 to 110 to 113. Id 14 gets -1, the sign that the column has no palette
    // key.
    int32_t GetColumnPaletteId(int32_t id) override { return id < 14 ? id + 100 : -1; }
};

// Outside palette-set mode a column the perspective hides is not offered; in palette-set mode
// every column is, the grid shows title and visibility only, the move buttons are hidden, and OK
// records each keyed column's visibility in the view and leaves the order alone.
TEST(DlgColumnConfigTest, APerspectiveHidesItsColumnsAndInItsOwnModeRecordsTheirVisibility) {
    IxViewConfig view(ZTWString(u"list"), 1, 1, 1);
    // 113 is the key of column D, so the perspective starts with D hidden and the others
    // untouched.
    ASSERT_EQ(view.SetActionVisible(113, 0), 0);
    {
        uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{SettingsViewResources()}};
        KeyedColumns target;
        std::vector<int32_t> offered;
        ui.Step([&](IWindow *window) {
            auto *dialog =
                dynamic_cast<DlgColumnConfig *>(IxWindowManager::Get()->FindWindow(DlgColumnConfig::kWindowId));
            ASSERT_NE(dialog, nullptr);
            offered = GridOrder(*dialog->GetGridData());
            Click(window, uitesthooks::kCancel);
        });
        DlgColumnConfig dialog;
        // The third argument chooses the mode: 0 filters the offered columns by the perspective,
        // and 1, used below, edits the perspective itself.
        dialog.Setup(&target, &view, 0);
        ASSERT_EQ(dialog.DoModal(), 0);
        EXPECT_EQ(offered, (std::vector<int32_t>{0, 1, 2, 4})) << "D is hidden by the perspective";
    }
    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{SettingsViewResources()}};
    KeyedColumns target;
    std::vector<int32_t> offered;
    int32_t gridColumns = 0;
    bool upShown = true, downShown = true;
    ui.Step([&](IWindow *window) {
        IControlView *panel = window->GetDialogPanel();
        auto *dialog = dynamic_cast<DlgColumnConfig *>(IxWindowManager::Get()->FindWindow(DlgColumnConfig::kWindowId));
        ASSERT_NE(dialog, nullptr);
        offered = GridOrder(*dialog->GetGridData());
        gridColumns = dialog->GetGridData()->GetColumnCount();
        IControlView *up = hostsim::user::Find(window, view_column_config::kMoveUp);
        IControlView *down = hostsim::user::Find(window, view_column_config::kMoveDown);
        upShown = up && up->IsVisible(0);
        downShown = down && down->IsVisible(0);
        // C hidden, D shown again.
        ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, view_column_config::kGrid, u"C"));
        Click(window, view_column_config::kColumnVisible);
        // A second click only if the first left the row shown, so that C ends hidden whatever the
        // box showed before.
        if (dialog->GetGridData()->IsRowVisible(2))
            Click(window, view_column_config::kColumnVisible);
        // E is hidden too, but it has no key; this is what the later search for action -1 is
        // about.
        ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, view_column_config::kGrid, u"E"));
        Click(window, view_column_config::kColumnVisible);
        if (dialog->GetGridData()->IsRowVisible(4))
            Click(window, view_column_config::kColumnVisible);
        Click(window, kOk);
    });
    DlgColumnConfig dialog;
    dialog.Setup(&target, &view, 1);
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    EXPECT_EQ(offered, (std::vector<int32_t>{0, 1, 2, 3, 4})) << "every column in the perspective's own mode";
    EXPECT_EQ(gridColumns, 2);
    EXPECT_FALSE(upShown);
    EXPECT_FALSE(downShown);
    EXPECT_EQ(view.IsActionVisible(112), 0);
    // A was never touched in the dialog. It is still written to the view, as the FindAction check
    // below shows, so OK records the shown columns too and not just the changed ones.
    EXPECT_EQ(view.IsActionVisible(110), 1);
    ASSERT_NE(view.FindAction(110), nullptr) << "every keyed column is recorded";
    // The view had D hidden before the dialog opened. The grid takes visibility from the list's
    // own columns, where D is shown, and OK writes that over the earlier value.
    EXPECT_EQ(view.IsActionVisible(113), 1) << "shown in the grid, so shown in the perspective";
    EXPECT_EQ(view.FindAction(-1), nullptr) << "a column without key is not recorded";
    EXPECT_EQ(target.Order(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(target.told.empty()) << "no columns moved in the perspective's own mode";
}

// The cell rules of the grid: visibility and alignment masked, filter mode none empties the
// filter, the colour name none makes the colour white; each marks the grid changed.
TEST(ColumnConfigListDataTest, TheChoiceCellsMaskTheFlagsAndClearTheFilter) {
    ColumnConfigListData data;
    ASSERT_EQ(data.SetColumns(), 0);
    ColumnConfigListData::Row row;
    row.id = 7;
    // 3 is the alignment, 4 the hidden flag and 0x30000 are high bits. The first choice below has
    // to clear the 4 and the high bits at once.
    row.flags = 0x30000 | 4 | 3;
    row.filter = ZTWString(u"spring");
    row.filterMode = 1;
    row.red = 10;
    ASSERT_EQ(data.SetArrays({row}), 0);
    // Filling the grid is not a change made by the user, so the mark stays 0.
    EXPECT_EQ(data.Modified, 0);
    // The cases work on the same row one after another, so their order matters: 0x30007 becomes 3,
    // then 7, 5, 6 and 7. The alignment is stored as the choice plus 1 in the low two bits, and
    // the hidden flag survives each alignment change.
    const struct {
        int32_t column;
        int32_t choice;
        int32_t flags;
    } cases[] = {
        {ColumnConfigListData::kVisible, 1, 3},
        {ColumnConfigListData::kVisible, 0, 4 | 3},
        {ColumnConfigListData::kAlignment, 0, 4 | 1},
        {ColumnConfigListData::kAlignment, 1, 4 | 2},
        {ColumnConfigListData::kAlignment, 2, 4 | 3},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(data.SetCellChoice(c.column, 0, c.choice), 0);
        EXPECT_EQ(data.GetArrays()[0].flags, c.flags) << c.column << "/" << c.choice;
    }
    EXPECT_EQ(data.Modified, 1);
    // Choice 0 is filter mode none. The filter text "spring" has to go from the row and from the
    // shown cell, so that no unused filter stays behind.
    ASSERT_EQ(data.SetCellChoice(ColumnConfigListData::kFilterMode, 0, 0), 0);
    EXPECT_EQ(S(data.GetArrays()[0].filter), "");
    EXPECT_EQ(S(data.GetCellText(ColumnConfigListData::kFilter, 0)), "");
    ASSERT_EQ(data.SetCellChoice(ColumnConfigListData::kColorName, 0, 0), 0);
    // The row's red was 10 before; 255 belongs to white, the colour for "no colour".
    EXPECT_EQ(data.GetArrays()[0].red, 255);
}

// The colour cell: the button opens the system chooser on the row's colour and names the chosen
// one, white too; only a different colour marks the grid changed, a cancel keeps everything. The
// colour name then offers the colour beside "<none>", and the swatch is drawn only for a colour.
TEST(ColumnConfigListDataTest, TheColourButtonTakesTheChosenColourAndNamesIt) {
    ColumnConfigListData data;
    ASSERT_EQ(data.SetColumns(), 0);
    ColumnConfigListData::Row row;
    row.red = 10;
    row.green = 20;
    row.blue = 30;
    ASSERT_EQ(data.SetArrays({row}), 0);
    EXPECT_NE(data.GetCellGraphic(ColumnConfigListData::kColor, 0), nullptr);
    // Cancelled, confirmed with the colour the row already has, and confirmed with white. Only the
    // last changes the row, so only there is the mark expected to be 1.
    const struct {
        bool confirm;
        uint32_t chosen;
        int32_t modified;
        const char *name;
        uint16_t red;
    } cases[] = {
        {false, 0xFFFFFF, 0, "<R = 10, G = 20, B = 30>", 10},
        {true, 10 | (20 << 8) | (30 << 16), 0, "<R = 10, G = 20, B = 30>", 10},
        {true, 0xFFFFFF, 1, "<R = 255, G = 255, B = 255>", 255},
    };
    std::vector<uint32_t> asked;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Put back for each case, as the mark is only ever raised by the grid's actions and would
        // hide a case that expects 0.
        data.Modified = 0;
        psys::SetColourDialogHook([&](uint32_t &colour, uint32_t *, uint32_t) {
            asked.push_back(colour);
            if (c.confirm)
                colour = c.chosen;
            return c.confirm;
        });
        data.OnCellButton(ColumnConfigListData::kColor, 0);
        // The hook refers to the loop's case and to "asked", so it is taken out again as soon as
        // the button has been handled.
        psys::SetColourDialogHook(nullptr);
        EXPECT_EQ(data.Modified, c.modified);
        EXPECT_EQ(S(data.GetCellText(ColumnConfigListData::kColorName, 0)), c.name);
        EXPECT_EQ(data.GetArrays()[0].red, c.red);
    }
    EXPECT_EQ(asked.front(), 10u | (20u << 8) | (30u << 16)) << "opened on the row's colour";
    EXPECT_EQ(data.GetCellGraphic(ColumnConfigListData::kColor, 0), nullptr) << "white draws no swatch";
    // No check follows: on a column without a chooser, and with no hook installed, the call only
    // has to return.
    data.OnCellButton(ColumnConfigListData::kTitle, 0);

    row.red = 200;
    ASSERT_EQ(data.SetArrays({row}), 0);
    LBArray2 choices;
    int32_t current = -1;
    ASSERT_EQ(data.GetCellChoices(ColumnConfigListData::kColorName, 0, choices, current), 0);
    ASSERT_EQ(choices.GetCount(), 2);
    EXPECT_EQ(S(*choices.GetTextAt(1)), "<R = 200, G = 20, B = 30>");
    EXPECT_EQ(current, 1);
    data.Modified = 0;
    ASSERT_EQ(data.SetCellChoice(ColumnConfigListData::kColorName, 0, 1), 0);
    // Differs from the colour button: choosing an entry marks the grid changed even when the
    // colour stays the same.
    EXPECT_EQ(data.Modified, 1);
    EXPECT_EQ(data.GetArrays()[0].red, 200) << "the colour's own entry changes nothing";
}

// Rows dragged onto a position: the dragged ones, in their order, before the row that was there;
// a single row cannot be dragged.
TEST(ColumnConfigListDataTest, DraggedRowsGoInFrontOfTheTargetInTheirOrder) {
    ColumnConfigListData data;
    ASSERT_EQ(data.SetColumns(), 0);
    const auto rows = [](std::initializer_list<int32_t> ids) {
        std::vector<ColumnConfigListData::Row> out;
        for (const int32_t id : ids) {
            ColumnConfigListData::Row row;
            row.id = id;
            out.push_back(row);
        }
        return out;
    };
    const auto order = [&data] {
        std::vector<int32_t> ids;
        for (const ColumnConfigListData::Row &row : data.GetArrays())
            ids.push_back(row.id);
        return ids;
    };
    ASSERT_EQ(data.SetArrays(rows({0})), 0);
    // With a single row there is no other place to drag it to; the five rows in the loop below
    // give 1.
    EXPECT_EQ(data.CanMoveRows(), 0);
    // Target 0 with rows 3 and 1 gives 1, 3, 0, 2, 4: the rows keep their order in the list, not
    // that of the drag. Target 5 lies behind the last row, so 0 and 2 go to the end. Row 3 dropped
    // on itself leaves the order alone.
    const struct {
        int32_t target;
        std::vector<int32_t> dragged, order;
    } cases[] = {
        {0, {3, 1}, {1, 3, 0, 2, 4}},
        {5, {0, 2}, {1, 3, 4, 0, 2}},
        {3, {3}, {0, 1, 2, 3, 4}},
    };
    for (const auto &c : cases) {
        // Each case starts from the untouched order, so the target positions and expected lists
        // can be read independently of each other.
        ASSERT_EQ(data.SetArrays(rows({0, 1, 2, 3, 4})), 0);
        EXPECT_EQ(data.CanMoveRows(), 1);
        data.Modified = 0;
        ZTKeyArr dragged;
        for (const int32_t r : c.dragged)
            ASSERT_EQ(dragged.Add(r), 0);
        ASSERT_EQ(data.MoveRows(c.target, dragged), 0);
        EXPECT_EQ(order(), c.order) << c.target;
        // Holds for the third case too, where the order did not change: a drop counts as a change
        // in itself.
        EXPECT_EQ(data.Modified, 1);
    }
}

// No step is queued, because the dialog must not open at all; a dialog that did open would have
// nobody to close it.
TEST_F(DlgConfigTest, WithoutARecordTheDialogIsNotRunAndTheErrorIsShown) {
    DlgConfig dialog(&ui.app);
    // Without a record the call answers with its own error code and raises no alert itself; the
    // alert comes from ShowConfigDialog.
    EXPECT_EQ(dialog.SetConfigData(nullptr, 0), 0x70002);
    // The result is 0, the same as after a cancel, so a caller cannot tell the two apart by the
    // return value; the single alert below is what informs the user.
    EXPECT_EQ(ShowConfigDialog(ui.app, nullptr, 0), 0);
    EXPECT_EQ(uitesthooks::Alerts().size(), 1u);
}

} // namespace dlg_config_test
