// The copy dialog over the autumn flyer of the demo database: the copy modes and destinations,
// the stored configurations, the general tab's options and fields, what the settings bring back
// and what they keep, and the question when the head variant would not get the copy.
#include "modules/browser/DlgCopyElementFromLT.h"
#include "modules/browser/CopyElementDialogRun.h"

#include "app/core/AppTxtHand.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/ui/DocDbContext.h"
#include "app/ui/UiIniConfig.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/katData.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "host/values/records/DokSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "managers/objects/Document.h"
#include "modules/browser/ElementDialogViews.h"
#include "modules/browser/PalCopyElementTabs.h"
#include "modules/elementdata/ElementLifecycleViews.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace copy_element_dialog_test {

using uidialoghost::TextOf;

// The flyer, the autumn project and its base variant are expected in the demo database; the north
// variant comes from kRows, where its key and the project's are written as literals and have to
// change along with these.
constexpr int32_t kFlyer = 610, kAutumn = 11, kAutumnBase = 110, kAutumnNorth = 13530001;
constexpr WidgetID kOk = 0x602, kCancel = 0x603;

// Two stored configurations of the editor and one of a user who is gone; a second variant of the
// autumn project that the flyer has a layout in; in this copy only.
constexpr const char kRows[] =
    "INSERT INTO xcg (xcgkeyi, xcgtypc, xcgbezc, xcgusrc, xcgobjc, xcgxmlb) VALUES"
    " (13530101, 'dialogConfig', 'Mine', 'EDITOR', 'CopyElementDialog', CAST('<propertyConfig><property><name>"
    "<![CDATA[DEL_FIELDS]]></name><value><![CDATA[13, 27]]></value></property></propertyConfig>' AS BLOB)),"
    " (13530102, 'dialogConfig', 'Prices', 'EDITOR', 'CopyElementDialog', CAST('<propertyConfig><property><name>"
    "<![CDATA[COPY_PRICES]]></name><value><![CDATA[true]]></value></property></propertyConfig>' AS BLOB)),"
    " (13530103, 'dialogConfig', 'Left', 'GONE', 'CopyElementDialog', NULL);"
    "INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES"
    " (13530001, 11, 0, 0, 'Autumn north');"
    "INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES"
    " (13530201, 1100, 13530001, 'Autumn north layout', 0);";

std::vector<int32_t> Keys(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

bool Checked(IWindow *window, WidgetID id) {
    InterfacePtr<ITriStateControlData> box(dialoghost::Widget(window, id), ITriStateControlData::kDefaultIID);
    return box && box->IsSelected();
}

std::vector<std::u16string> Items(IWindow *window, WidgetID id) {
    std::vector<std::u16string> items;
    InterfacePtr<IStringListControlData> list(dialoghost::Widget(window, id), IStringListControlData::kDefaultIID);
    for (int32_t i = 0; list && i < list->Length(); ++i)
        items.push_back(list->GetString(i).GetUTF16());
    return items;
}

// The popup's chosen entry.
std::u16string Chosen(IWindow *window, WidgetID id) {
    InterfacePtr<IListSelection> selection(dialoghost::Widget(window, id), IListSelection::kDefaultIID);
    const std::vector<std::u16string> items = Items(window, id);
    // A missing selection counts as -1, and an index outside the entries gives an empty text, so a
    // caller sees a failed comparison and no access past the end.
    const int32_t index = selection ? selection->GetSelected() : -1;
    return index >= 0 && index < static_cast<int32_t>(items.size()) ? items[static_cast<size_t>(index)] : u"";
}

// Builds the two sides the dialog connects: the database session with the flyer open, and a
// simulated host whose front document carries the flyer's slug. The settings live in an ini file
// in a temporary folder, written by Store, read by the dialog and read back by Stored.
class DlgCopyElementFromLTTest : public opendocuments::OpenDocumentSession {
protected:
    void SetUp() override {
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        // The rows go in before the flyer is opened, so the second layout and variant exist by the
        // time the document is read.
        Sql(kRows);
        ASSERT_EQ(texts.LoadTextResources(), 0);
        // Installs a pointer to a member; TearDown takes it out again before the fixture and its
        // texts are destroyed.
        ZTSetApplicationTextHandler(&texts);
        ui.app.factory = &factory;
        flyer = Open(kFlyer);
        ASSERT_NE(flyer, nullptr);
        IDataBase *document = ui.host.NewDocument("Autumn flyer");
        ASSERT_NE(document, nullptr);
        ui.host.FrontDocument(document);
        ASSERT_TRUE(IxDocUtils::GetFrontDocument(front));
        // Ties the host document to the flyer's layout with variant 110. The dialog is expected to
        // report this variant as its head variant, which decides whether OK asks a question.
        DokSlug slug(flyer->GetDokKeyValue(), flyer->GetDvaKeyValue(), kFlyer, kAutumnBase, 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(front, slug), 0);
        ASSERT_TRUE(folder.Ok());
        ini = std::make_unique<ConfigW>((folder.Path() + "/ZI6.ini").c_str());
        settings = std::make_unique<UiIniConfig>(*ini);
        // A plain pointer shared with the settings hook; TearDown clears it while the object still
        // exists.
        uitesthooks::SettingsInUse() = settings.get();
        // The recorder's list outlives a single test, so it is emptied for the question counts to
        // start at 0.
        hosttest::AlertHookRecorder::Questions().clear();
    }
    void TearDown() override {
        uitesthooks::SettingsInUse() = nullptr;
        ZTSetApplicationTextHandler(nullptr);
        // GoogleTest runs TearDown even after a fatal failure in SetUp, when the flyer may not
        // have been opened.
        if (flyer)
            flyer->Release();
        OpenDocumentSession::TearDown();
    }
    void Store(const std::map<std::string, std::string> &values) {
        // The section is state of the shared ConfigW object, so Store and Stored both set it
        // before they touch a key.
        ini->m_section = ZTString("DlgCopyElementFromLT");
        for (const auto &[key, value] : values)
            ASSERT_NE(ini->SetString(key.c_str(), value.c_str()), 0) << key;
    }
    std::string Stored(const char *key) {
        ini->m_section = ZTString("DlgCopyElementFromLT");
        ZTString value;
        // The default "-" marks a key that is absent and cannot be confused with stored values
        // such as "0" or "n".
        ini->GetString(key, value, "-");
        return value.GetText();
    }
    // The dialog for an element of the autumn project's base variant, or of another project.
    void SetUp(DlgCopyElementFromLT &dialog, int32_t sameProject, const katKeyObj &target = katKeyObj(kAutumn),
               std::initializer_list<int32_t> sources = {kAutumnBase}) {
        // Prepares the dialog without showing it; DoModal follows in the test. By default the
        // source is base variant 110 and the target its own project.
        ZTKeyArr keys;
        for (int32_t key : sources)
            ASSERT_EQ(keys.Add(key), 0);
        ASSERT_EQ(dialog.SetUp(target, sameProject, keys, 1100), 0) << log.All();
    }
    std::string Errors() { return ::testing::PrintToString(hostsim::HostUI::Get().GetErrors()); }

    uidialoghost::AppDialogHost ui{
        std::initializer_list<const char *>{ElementDialogViewResources(), ElementLifecycleViewResources()}};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> docs{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<FrontDocumentRoutines> frontSlot{FrontDocumentRoutinesSlot, CommonUiDocumentRoutines()};
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
    // Records the question and gives the preset Answer() as the user's reply, so no alert has to
    // be clicked.
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &hosttest::AlertHookRecorder::Hook};
    testsupport::TempFolder folder{"vesk-copy-element"};
    // Declared before settings, which is built from it and is therefore destroyed first.
    std::unique_ptr<ConfigW> ini;
    std::unique_ptr<UiIniConfig> settings;
    AppTxtHand texts;
    Document *flyer = nullptr;
    IxUIDRef front;
};

// The modes offered with Straight chosen, the destinations by mode, a stored configuration
// applied and shown on the general tab, then dropped by a change there: OK closes at once (the
// head variant gets the copy) and the settings keep the options and fields, not the
// configuration.
TEST_F(DlgCopyElementFromLTTest, TheModesDestinationsAndAConfigurationBecomeTheChoices) {
    std::vector<std::u16string> modes, configs;
    std::u16string mode, straight, duplicate, chosen, fields, afterChange;
    bool okWithDuplicate = false;
    DlgCopyElementFromLT dialog(ui.app);
    SetUp(dialog, 1);
    EXPECT_EQ(dialog.GetHeadVariant(), kAutumnBase);
    // North is in the list because kRows gives document 1100 a layout in that variant.
    EXPECT_EQ(Keys(dialog.GetDocumentVariants()), (std::vector<int32_t>{kAutumnBase, kAutumnNorth}));
    // Queued before DoModal, which does not return until a step closes the dialog; the OK click
    // therefore has to come last.
    ui.Step([&](IWindow *window) {
        modes = Items(window, view_pal_config::kMode);
        mode = Chosen(window, view_pal_config::kMode);
        straight = TextOf(window, view_pal_config::kDestinations);
        // Entry 0 is Duplicate. The destinations change with the mode at once: Straight offers the
        // base variant alone, Duplicate both variants.
        ASSERT_TRUE(hostsim::user::Choose(window, view_pal_config::kMode, 0));
        duplicate = TextOf(window, view_pal_config::kDestinations);
        okWithDuplicate = uidialoghost::Enabled(window, kOk);
        configs = Items(window, view_pal_config::kConfiguration);
        const auto mine = std::find(configs.begin(), configs.end(), u"Mine");
        ASSERT_NE(mine, configs.end());
        ASSERT_TRUE(hostsim::user::Choose(window, view_pal_config::kConfiguration,
                                          static_cast<int32_t>(mine - configs.begin())));
        chosen = Chosen(window, view_pal_config::kConfiguration);
        // Mine holds DEL_FIELDS with 13 and 27, which show as captions on the general tab.
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_copy_element_from_lt::kRider, 1));
        fields = TextOf(window, view_pal_common::kDeleteFields);
        // Mine does not set the prices, so this click turns the option on and makes the choices
        // differ from the configuration.
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_common::kCopyPrices));
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_copy_element_from_lt::kRider, 0));
        afterChange = Chosen(window, view_pal_config::kConfiguration);
        ASSERT_TRUE(uidialoghost::Click(window, kOk));
    });
    ASSERT_EQ(dialog.DoModal(), 0) << Errors();
    EXPECT_EQ(dialog.GetResult(), kOk);
    EXPECT_EQ(modes, (std::vector<std::u16string>{u"Duplicate", u"Straight preferred", u"Straight"}));
    EXPECT_EQ(mode, u"Straight");
    EXPECT_EQ(straight, u"Autumn base");
    EXPECT_EQ(duplicate, u"<All>");
    EXPECT_TRUE(okWithDuplicate);
    // The gone user's too, as for all users.
    const std::u16string mark(GetTextById((5 << 16) | 316).GetText());
    ASSERT_FALSE(configs.empty());
    EXPECT_EQ(configs.at(0), u"<No configuration selected>");
    // Left belongs to GONE and not to the logged-in EDITOR; its entry has the mark behind the
    // name, while Mine and Prices stand without one.
    EXPECT_NE(std::find(configs.begin(), configs.end(), u"Left" + mark), configs.end());
    EXPECT_NE(std::find(configs.begin(), configs.end(), u"Prices"), configs.end());
    EXPECT_EQ(chosen, u"Mine");
    EXPECT_EQ(fields, u"Info; Element field 1");
    EXPECT_EQ(afterChange, u"<No configuration selected>");
    // Variant 110, the head one, is among the destinations, so OK has nothing to ask.
    EXPECT_TRUE(hosttest::AlertHookRecorder::Questions().empty());

    const ElementCopyChoices &choices = dialog.GetChoices();
    EXPECT_EQ(choices.copyMode, element_copy_choices::kDuplicate);
    EXPECT_EQ(choices.move, 0);
    EXPECT_EQ(choices.copyPrices, 1);
    // Dropping the configuration clears its selection, not its effect: the fields it brought stay
    // chosen.
    EXPECT_EQ(Keys(choices.deleteFields), (std::vector<int32_t>{13, 27}));
    EXPECT_EQ(Keys(choices.destinations), (std::vector<int32_t>{kAutumnBase, kAutumnNorth}));
    EXPECT_EQ(dialog.GetTargetDocument(), 1100);
    EXPECT_EQ(Stored("ConfigKey"), "0");
    EXPECT_EQ(Stored("CheckCopyPrices"), "y");
    EXPECT_EQ(Stored("CheckCopyComponents"), "n");
    EXPECT_EQ(Stored("DeleteFields"), "13;27");
    // The "-" is the default from Stored, so the key is absent: the choice of copy or move is read
    // from the settings but not written on OK.
    EXPECT_EQ(Stored("Copy0_Or_Move1"), "-") << "never written";
}

// What the stored settings bring back: copy or move (only copy from another project), a stored
// configuration instead of the stored options, nothing of a configuration that is gone.
TEST_F(DlgCopyElementFromLTTest, TheSettingsBringBackCopyOrMoveAndTheConfigurationOrTheOptions) {
    struct Case {
        const char *what;
        int32_t sameProject;
        std::map<std::string, std::string> stored;
        // radiosEnabled stands for both radio buttons together; one disabled button makes it
        // false.
        bool copy, radiosEnabled;
        int32_t move;
        std::u16string configuration;
        std::vector<int32_t> fields;
        int32_t copyPrices;
    };
    // A stored move counts with sameProject 1 but gives copy with 0. Configuration 13530101 wins
    // over the stored options: fields 13 and 27 instead of 5, prices 0 in spite of "y". Key
    // 13539999 has no row, and then the options stored beside it are not used either. With
    // ConfigKey 0 they are: "0;13;13" becomes 0 and 13, the duplicate dropped.
    const Case cases[] = {
        {"from another project", 0, {{"Copy0_Or_Move1", "1"}}, true, false, 0, u"<No configuration selected>", {}, 0},
        {"move stored", 1, {{"Copy0_Or_Move1", "1"}}, false, true, 1, u"<No configuration selected>", {}, 0},
        {"a configuration", 1, {{"ConfigKey", "13530101"}, {"CheckCopyPrices", "y"}, {"DeleteFields", "5"}}, true,
         true, 0, u"Mine", {13, 27}, 0},
        {"a configuration that is gone", 1, {{"ConfigKey", "13539999"}, {"CheckCopyPrices", "y"}, {"DeleteFields", "5"}},
         true, true, 0, u"<No configuration selected>", {}, 0},
        {"the options", 1, {{"ConfigKey", "0"}, {"CheckCopyPrices", "y"}, {"DeleteFields", "0;13;13"}}, true, true, 0,
         u"<No configuration selected>", {0, 13}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ini->m_section = ZTString("DlgCopyElementFromLT");
        // Without a key or value the call empties the section. Otherwise the stored move of the
        // second case would still be there in the third, which expects copy.
        static_cast<void>(ini->SetString(nullptr, nullptr));
        Store(c.stored);
        // Start as the opposite of what is expected, so a step that did not run fails the checks.
        bool copy = !c.copy, radiosEnabled = !c.radiosEnabled;
        std::u16string configuration, fields;
        ui.Step([&](IWindow *window) {
            copy = Checked(window, view_pal_config::kCopy);
            radiosEnabled = uidialoghost::Enabled(window, view_pal_config::kCopy) &&
                            uidialoghost::Enabled(window, view_pal_config::kMove);
            configuration = Chosen(window, view_pal_config::kConfiguration);
            ASSERT_TRUE(hostsim::user::SelectTab(window, view_copy_element_from_lt::kRider, 1));
            fields = TextOf(window, view_pal_common::kDeleteFields);
            // Cancel is enough: the choices are filled from the settings, and the checks below
            // read them without an OK.
            ASSERT_TRUE(uidialoghost::Click(window, kCancel));
        });
        DlgCopyElementFromLT dialog(ui.app);
        SetUp(dialog, c.sameProject);
        ASSERT_EQ(dialog.DoModal(), 0) << Errors();
        EXPECT_EQ(copy, c.copy);
        EXPECT_EQ(radiosEnabled, c.radiosEnabled);
        EXPECT_EQ(dialog.GetChoices().move, c.move);
        EXPECT_EQ(configuration, c.configuration);
        EXPECT_EQ(Keys(dialog.GetChoices().deleteFields), c.fields);
        EXPECT_EQ(dialog.GetChoices().copyPrices, c.copyPrices);
        // Id 0 has no caption.
        if (c.fields == std::vector<int32_t>{0, 13})
            EXPECT_EQ(fields, u"Info");
    }
}

// A copy that the front document's head variant would not get is confirmed first: Cancel keeps
// the dialog open, OK closes it.
TEST_F(DlgCopyElementFromLTTest, WithoutTheHeadVariantAmongTheDestinationsTheUserIsAsked) {
    // The element's north variant has its counterpart in the market project only.
    Sql("INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (13530301, 7700001, 0, 0, 'Far');"
        "INSERT INTO kat (katkeyi, katktykeyi, katcltkeyi, katbezc, katspes, katpavkeyi, katflgi) VALUES"
        " (13530302, 7700001, 0, 'Far project', 0, 0, 0);"
        "INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES"
        " (13530303, 13530302, 13530301, 0, 'Far base'), (13530304, 11, 13530301, 0, 'Autumn far');");
    bool stillOpen = false;
    std::u16string destinations;
    // Answers the first OK click; the step changes it between the two clicks.
    hosttest::AlertHookRecorder::Answer() = IxAlertCancel;
    DlgCopyElementFromLT dialog(ui.app);
    // Source 13530304 has type 13530301, and in target project 13530302 variant 13530303 has the
    // same type, so that one becomes the destination. The head variant 110 is not among the
    // destinations.
    SetUp(dialog, 0, katKeyObj(13530302), {13530304});
    ui.Step([&](IWindow *window) {
        destinations = TextOf(window, view_pal_config::kDestinations);
        ASSERT_TRUE(uidialoghost::Click(window, kOk));
        stillOpen = dialog.IsShown() != 0;
        hosttest::AlertHookRecorder::Answer() = IxAlertOk;
        ASSERT_TRUE(uidialoghost::Click(window, kOk));
    });
    ASSERT_EQ(dialog.DoModal(), 0) << Errors();
    EXPECT_EQ(destinations, u"Far base");
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(dialog.GetResult(), kOk);
    // One question for each OK click: the answer Cancel is not remembered.
    ASSERT_EQ(hosttest::AlertHookRecorder::Questions().size(), 2u);
    const auto &question = hosttest::AlertHookRecorder::Questions().front();
    EXPECT_EQ(question.text, "The element to be copied does not exist in the currently open head variant and is "
                             "therefore after the copy not visible. Do you want to continue?");
    EXPECT_EQ(question.buttons, IxAlertOk | IxAlertCancel);
    EXPECT_EQ(question.icon, 1);
    EXPECT_EQ(Keys(dialog.GetChoices().destinations), (std::vector<int32_t>{13530303}));
}


// The element data module's road to the dialog: its offer of variants in place of the document's,
// the choices handed back after OK only.
TEST_F(DlgCopyElementFromLTTest, TheCopySettingsGoBackToTheCallerAfterOkOnly) {
    // Each case gets a fresh value because the call changes its argument. The element lives in the
    // base variant, but north alone is offered.
    const auto choice = [] {
        CopyElementChoice c;
        c.catalogueKey = kAutumn;
        c.sameCatalogue = 1;
        EXPECT_EQ(c.elementVariants.Add(kAutumnBase), 0);
        EXPECT_EQ(c.offeredVariants.Add(kAutumnNorth), 0);
        c.documentKey = 1100;
        // 7 is a marker: if it is still there afterwards, the targets were not touched.
        EXPECT_EQ(c.targetVariants.Add(7), 0);
        return c;
    };
    struct Case {
        const char *what;
        WidgetID button;
        int32_t ok;
        std::vector<int32_t> targets;
        int32_t copyPrices, copyMode;
    };
    // Both cases make the same clicks up to the last button, so the difference in the results
    // comes from it. Cancelled leaves 7 and the two zeros; confirmed replaces 7 by the offered
    // north variant and takes over prices and mode.
    for (const Case &c : {Case{"cancelled", kCancel, 0, {7}, 0, 0},
                          Case{"confirmed", kOk, 1, {kAutumnNorth}, 1, element_copy_choices::kDuplicate}}) {
        SCOPED_TRACE(c.what);
        // Closing stores the options; each case starts without them.
        ini->m_section = ZTString("DlgCopyElementFromLT");
        static_cast<void>(ini->SetString(nullptr, nullptr));
        // The base variant, the head one, is not offered: OK asks first.
        hosttest::AlertHookRecorder::Answer() = IxAlertOk;
        ui.Step([&](IWindow *window) {
            ASSERT_TRUE(hostsim::user::Choose(window, view_pal_config::kMode, 0));
            ASSERT_TRUE(hostsim::user::SelectTab(window, view_copy_element_from_lt::kRider, 1));
            ASSERT_TRUE(uidialoghost::Click(window, view_pal_common::kCopyPrices));
            ASSERT_TRUE(uidialoghost::Click(window, c.button));
        });
        CopyElementChoice asked = choice();
        int32_t ok = -1;
        // Cancelling is no error: the call returns 0 in both cases and reports the button through
        // ok.
        ASSERT_EQ(RunCopyElementDialog(&ui.app, asked, ok), 0) << Errors();
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(Keys(asked.targetVariants), c.targets);
        EXPECT_EQ(asked.copyPrices, c.copyPrices);
        EXPECT_EQ(asked.copyMode, c.copyMode);
        EXPECT_EQ(asked.documentKey, 1100);
    }
    // Counted over both cases, as the list is not cleared between them: the confirmed one asked,
    // the cancelled one did not.
    EXPECT_EQ(hosttest::AlertHookRecorder::Questions().size(), 1u);
}


// "Choose..." offers the target project's variants by type, the destinations preselected: after
// OK every variant of the chosen types is a destination ("<All>" for all of the project's), after
// Cancel the destinations stay.
TEST_F(DlgCopyElementFromLTTest, ChosenVariantsBecomeTheDestinations) {
    // Both autumn variants of the demo's region type.
    Sql("UPDATE kav SET kavkvtkeyi = 5 WHERE kavkeyi IN (110, 13530001)");
    struct Case {
        const char *what;
        WidgetID button;
        std::u16string shown;
        std::vector<int32_t> destinations;
    };
    // With both variants of type 5, confirming the preselected type of variant 110 brings in
    // 13530001 as well, and the text changes from "Autumn base" to "<All>". Cancelling leaves 110
    // alone.
    for (const Case &c : {Case{"cancelled", kCancel, u"Autumn base", {kAutumnBase}},
                          Case{"confirmed", kOk, u"<All>", {kAutumnBase, kAutumnNorth}}}) {
        SCOPED_TRACE(c.what);
        std::u16string before, after;
        bool chooseEnabled = false;
        ui.Step([&](IWindow *window) {
            before = TextOf(window, view_pal_config::kDestinations);
            chooseEnabled = uidialoghost::Enabled(window, view_pal_config::kChooseVariants);
            // The chooser opens within this click and takes the next queued step, so the following
            // line reads the text after the chooser has closed.
            ASSERT_TRUE(uidialoghost::Click(window, view_pal_config::kChooseVariants));
            after = TextOf(window, view_pal_config::kDestinations);
            ASSERT_TRUE(uidialoghost::Click(window, kCancel));
        });
        // Presses the button without selecting anything, so OK confirms what was preselected.
        ui.Step([&](IWindow *chooser) { ASSERT_TRUE(uidialoghost::Click(chooser, c.button)); });
        DlgCopyElementFromLT dialog(ui.app);
        SetUp(dialog, 1);
        ASSERT_EQ(dialog.DoModal(), 0) << Errors();
        EXPECT_TRUE(chooseEnabled) << "Copy is chosen";
        EXPECT_EQ(before, u"Autumn base");
        EXPECT_EQ(after, c.shown);
        // The chosen variants can be read even though the copy dialog was cancelled.
        EXPECT_EQ(Keys(dialog.GetChoices().destinations), c.destinations);
    }
}

} // namespace copy_element_dialog_test
