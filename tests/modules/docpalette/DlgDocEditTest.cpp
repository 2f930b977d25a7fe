// The document settings dialog on the demo database in the headless host, over the North cover's
// layout variant open in front: the variant's values, the page layouts of its template, the free
// field rows of the project type (a mandatory text, an optional menu, a menu with an own value,
// rows without definition), what keeps OK disabled, and the results OK hands back.
#include "modules/docpalette/dialogs/DlgDocEdit.h"

#include "app/core/FrontDocumentSeam.h"
#include "base/core/misc/ZTDiscard.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "ix/core/IxAlert.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "managers/domain/common/DocumentStores.h"
#include "managers/objects/Document.h"
#include "managers/impl/IComponentRightsMgr.h"
#include "managers/impl/IDocumentRightsMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "ix/window/IxWindowManager.h"
#include "modules/docpalette/dialogs/DlgComponentMerge.h"
#include "modules/docpalette/dialogs/DocDialogViews.h"
#include "modules/docpalette/dialogs/DocumentSettingsAction.h"
#include "app/contracts/IModDokuUI.h"
#include "app/core/ModVeskLayoutBase.h"
#include "ix/utils/IxDocUtils.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/DemoSession.h"
#include "tests/support/DokuUIModuleDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlg_doc_edit_test {

// Document 1000 in project variant 101, its layout variant 60 ("North cover") and file 600;
// project type 1; template 20 ("Flyer A4") with the page layouts 40 and 41.
constexpr int32_t kDvf = 600, kKav = 101, kTemplate = 20, kThreeColumns = 41;

Document *g_front = nullptr;
Document *FrontContext(DataModelFactory *, const IxUIDRef &) {
    return g_front;
}

int32_t g_alerts = 0;
std::string g_alertText;
int32_t CountAlert(const ZTWString &text, const ZTWString &detail, int16_t, int16_t, int16_t) {
    ++g_alerts;
    for (const ZTWString *t : {&text, &detail})
        for (const char16_t *c = t->GetText(); c && *c; ++c)
            g_alertText.push_back(static_cast<char>(*c));
    return IxAlertOk;
}

std::string S(const ZTWString &text) {
    std::string out;
    for (const char16_t *c = text.GetText(); c && *c; ++c)
        out.push_back(static_cast<char>(*c));
    return out;
}

std::vector<std::string> Texts(const LBArray2 &entries) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        out.push_back(S(*entries.GetTextAt(i)));
    return out;
}

// The rights the dialog asks, each granted or refused by the test.
struct Granted {
    int32_t create = 1, fields = 1, restricted = 1, text = 1, layout = 1, current = 1;
};
Granted g_granted;

int32_t Answer(int32_t allowed, int32_t *out, int32_t second) {
    if (out)
        *out = second;
    return allowed;
}

class DocumentRights : public domaindoubles::Double<IDocumentRightsMgr> {
public:
    using Double::Double;
    int32_t MayCreateDocument(const kavKeyObj &) override { return g_granted.create; }
    int32_t MayEditDocumentFields(const dvfKeyObj &, int32_t *out) override { return Answer(g_granted.fields, out, 0); }
    int32_t MayEditDocumentFields2(const dvfKeyObj &, int32_t *out) override {
        return Answer(g_granted.restricted, out, 0);
    }
};

class ComponentRights : public domaindoubles::Double<IComponentRightsMgr> {
public:
    using Double::Double;
    int32_t MayModifyTextContent(const dokKeyObj &, int32_t *out) override { return Answer(g_granted.text, out, 0); }
    int32_t MayModifyCompLayout(const dokKeyObj &, int32_t *out) override {
        return Answer(g_granted.layout, out, g_granted.current);
    }
};

class DlgDocEditTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        g_granted = Granted();
        g_alertText.clear();
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId,
                                                new DocumentRights(ObjectModel())),
                  0);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId,
                                                new ComponentRights(ObjectModel())),
                  0);
        ui.app.factory = &factory;
        ui.app.texts[0x60007] = u"<none>";
        ui.app.texts[0x60008] = u"<empty>";
        ui.app.texts[0x60009] = u"<not defined>";
        ui.app.texts[0x6072A] = u"<Custom value>...";
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, DocDialogViewResources());
        Sql("UPDATE dva SET dvavgbkeyi = 20, dvaraskeyi = 41 WHERE dvakeyi = 60");
        Sql("UPDATE dok SET dokvf1c = '', dokvf2c = 'Satin', dokvf3c = 'Hand made', dokpods = 1, dokpbas = 300 "
            "WHERE dokkeyi = 1000 AND dokkavkeyi = 101");
        // A mandatory text, an optional menu and a menu that takes an own value, all editable.
        Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens) VALUES "
            "(1, 0, 'dokvf1c', 0, 'Campaign', 1, 4, 40), (1, 0, 'dokvf2c', 9101, 'Finish', 1, 12, 40), "
            "(1, 0, 'dokvf3c', 9101, 'Surface', 1, 1028, 40)");
        g_front = new Document(factory, dvfKeyObj(kDvf), kavKeyObj(kKav), kavKeyObj(kKav));
        DocumentMgr manager(factory);
        if (ObjectMgr(&manager, documentstores::kOpenDocuments).Add(dvfKeyObj(kDvf), g_front) != 0) {
            delete g_front;
            g_front = nullptr;
        }
        ASSERT_NE(g_front, nullptr);
        IDataBase *document = ui.host.NewDocument("North cover");
        ASSERT_NE(document, nullptr);
        ui.host.FrontDocument(document);
        FrontDocumentRoutines routines{};
        routines.getDocDbContext = &FrontContext;
        front.Fill(routines);
        g_alerts = 0;
    }
    void TearDown() override {
        g_front = nullptr;
        EditorSession::TearDown();
    }
    uidialoghost::AppDialogHost ui;
    testsupport::ScopedSlot<IxDocumentsFacadeHost> docs{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &CountAlert};
};

TEST_F(DlgDocEditTest, TheRowsShowTheDocumentAndOkWaitsForTheMandatoryFieldThenHandsBackTheResults) {
    std::u16string name, templ, resolution;
    std::vector<std::u16string> labels;
    std::vector<bool> ok;
    std::u16string ownValue;
    bool ownValueEnabled = true, row4Popup = true;
    size_t capped = 0;
    DlgDocEdit dialog(&ui.app);
    ui.Step([&](IWindow *window) {
        name = uidialoghost::TextOf(window, view_document_settings::kName);
        templ = uidialoghost::TextOf(window, view_document_settings::kTemplate);
        resolution = uidialoghost::TextOf(window, view_document_settings::kResolution);
        for (int32_t r = 0; r < 4; ++r)
            labels.push_back(uidialoghost::TextOf(window, view_document_settings::kField1Label + r));
        ownValue = uidialoghost::TextOf(window, view_document_settings::kField1Edit + 2);
        ownValueEnabled = uidialoghost::Enabled(window, view_document_settings::kField1Edit + 2);
        row4Popup = uidialoghost::Shown(window, view_document_settings::kField1Popup + 3);
        ok.push_back(uidialoghost::Enabled(window, uitesthooks::kOk));
        hostsim::user::Type(window, view_document_settings::kField1Edit, u"Spring sale");
        ok.push_back(uidialoghost::Enabled(window, uitesthooks::kOk));
        hostsim::user::Type(window, view_document_settings::kName, u"");
        ok.push_back(uidialoghost::Enabled(window, uitesthooks::kOk));
        // The edit takes 40 characters at most.
        hostsim::user::Type(window, view_document_settings::kName, std::u16string(41, u'n'));
        capped = uidialoghost::TextOf(window, view_document_settings::kName).size();
        hostsim::user::Type(window, view_document_settings::kName, u"North cover two");
        ok.push_back(uidialoghost::Enabled(window, uitesthooks::kOk));
        // The optional menu back to "<empty>"; the page layout to "<none>".
        hostsim::user::Choose(window, view_document_settings::kField1Popup + 1, 0);
        hostsim::user::Choose(window, view_document_settings::kPageLayout, 0);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    dialog.SetCallerInfo(ZTWString(u"EDITOR"), 0);
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId()) << log.All();
    EXPECT_EQ(name, u"North cover");
    EXPECT_EQ(templ, u"Flyer A4");
    EXPECT_EQ(resolution, u"300");
    EXPECT_EQ(labels, (std::vector<std::u16string>{u"Campaign(*)", u"Finish", u"Surface(*)", u"<not defined>"}));
    EXPECT_FALSE(row4Popup);
    EXPECT_EQ(Texts(dialog.GetRasters()), (std::vector<std::string>{"<none>", "Two columns", "Three columns"}));
    EXPECT_EQ(Texts(dialog.GetFieldEntries(1)),
              (std::vector<std::string>{"<empty>", "Gloss", "Satin", "Matt", "Raw"}));
    EXPECT_EQ(Texts(dialog.GetFieldEntries(2)),
              (std::vector<std::string>{"Gloss", "Satin", "Matt", "Raw", "<Custom value>..."}));
    EXPECT_EQ(dialog.GetFieldEntries(2).GetKeyAt(4), 5) << "one above the largest key";
    // A value the menu lacks selects the own-value entry and shows in the disabled edit.
    EXPECT_EQ(ownValue, u"Hand made");
    EXPECT_FALSE(ownValueEnabled);
    EXPECT_EQ(ok, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(capped, 40u);

    DlgDocEdit::Results results;
    dialog.GetResults(results);
    EXPECT_EQ(S(results.variantName), "North cover two");
    EXPECT_EQ(results.templateKey, kTemplate);
    EXPECT_EQ(results.rasterKey, 0);
    EXPECT_EQ(S(results.document.dokvf1c), "Spring sale");
    EXPECT_EQ(S(results.document.dokvf2c), "") << "\"<empty>\" writes an empty field";
    EXPECT_EQ(S(results.document.dokvf3c), "Hand made");
    for (int32_t r = 3; r < DlgDocEdit::kFieldCount; ++r)
        EXPECT_EQ(S(DlgDocEdit::FreeField(results.document, r)), "") << r;
    EXPECT_EQ(results.document.dokpods, 1);
    EXPECT_EQ(results.document.dokpbas, 300);
    EXPECT_EQ(g_alerts, 0) << g_alertText << log.All();
}

// No resolution (-1) hides its edit and unit; Cancel leaves the stored page layout and fields.
TEST_F(DlgDocEditTest, NoResolutionHidesItsControlsAndCancelHandsBackTheStoredValues) {
    Sql("UPDATE dok SET dokpbas = -1, dokvf1c = 'Autumn' WHERE dokkeyi = 1000 AND dokkavkeyi = 101");
    bool resolutionShown = true, unitShown = true;
    DlgDocEdit dialog(&ui.app);
    ui.Step([&](IWindow *window) {
        resolutionShown = uidialoghost::Shown(window, view_document_settings::kResolution);
        unitShown = uidialoghost::Shown(window, view_document_settings::kResolutionUnit);
        uidialoghost::Click(window, uitesthooks::kCancel);
    });
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    EXPECT_EQ(dialog.GetResult(), dialog.GetCancelButtonId());
    EXPECT_EQ(g_alerts, 0) << g_alertText << log.All();
    EXPECT_FALSE(resolutionShown);
    EXPECT_FALSE(unitShown);
    DlgDocEdit::Results results;
    dialog.GetResults(results);
    EXPECT_EQ(results.rasterKey, kThreeColumns);
    EXPECT_EQ(S(results.document.dokvf1c), "Autumn");
}

// Another layout variant is the current one and its file is checked out by another user. Making
// this one current opens the transfer dialog (the merge switch is on) and keeps its answer; OK
// then tells who holds the current variant, unchecks the box and leaves the dialog open.
TEST_F(DlgDocEditTest, MakingTheVariantCurrentAsksTheTransferAndACheckedOutCurrentVariantKeepsTheDialogOpen) {
    Sql("INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (24100061, 1000, 101, 'North main', 22)");
    Sql("INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (24100601, 24100061, 101, 'OTHER', '', 1)");
    Sql("UPDATE dok SET dokdvakeyi = 24100061, dokvgbkeyi = 22, dokvf1c = 'Autumn' WHERE dokkeyi = 1000 AND dokkavkeyi = 101");
    ui.app.texts[0x6055F] = u"Current variant is checked out by user '";
    ui.app.texts[0x60560] = u"'.";
    bool enabledAtStart = false, checkedAfterOk = true, stillOpen = false;
    DlgDocEdit dialog(&ui.app);
    ui.Step([&](IWindow *window) {
        enabledAtStart = uidialoghost::Enabled(window, view_document_settings::kCurrent);
        uidialoghost::Click(window, view_document_settings::kCurrent);
        uidialoghost::Click(window, uitesthooks::kOk);
        stillOpen = IxWindowManager::Get()->FindWindow(DlgDocEdit::kWindowId) != nullptr;
        InterfacePtr<ITriStateControlData> box(dialoghost::Widget(window, view_document_settings::kCurrent),
                                               ITriStateControlData::kDefaultIID);
        checkedAfterOk = !box || box->IsSelected();
        uidialoghost::Click(window, uitesthooks::kCancel);
    });
    // The transfer dialog, opened by the click on the box.
    ui.Step([&](IWindow *window) {
        uidialoghost::Click(window, view_transfer_components::kAsset);
        uidialoghost::Click(window, view_transfer_components::kBoth);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    dialog.SetCallerInfo(ZTWString(u"EDITOR"), 1);
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    EXPECT_TRUE(enabledAtStart);
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(checkedAfterOk);
    EXPECT_EQ(dialog.GetResult(), dialog.GetCancelButtonId());
    EXPECT_EQ(g_alerts, 1);
    EXPECT_NE(g_alertText.find("checked out by user 'OTHER'."), std::string::npos) << g_alertText;
    DlgDocEdit::Results results;
    dialog.GetResults(results);
    EXPECT_EQ(results.makeCurrent, 0);
    EXPECT_EQ(std::vector<int32_t>(results.transfer, results.transfer + 9),
              (std::vector<int32_t>{0, 0, 0, 1, 0, 0, 0, 0, DlgComponentMerge::kModeBoth}));
}

// The box shows whether the document row names this layout variant as its current one: checked and
// closed when it does, open to be checked while another variant is current, also one on the same
// template as this one. Each case on its own copy: the document row is read once per session.
class DlgDocEditCurrentTest : public DlgDocEditTest {
protected:
    void Expect(int32_t currentVariant, int32_t documentTemplate, bool expectChecked) {
        Sql("INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES "
            "(24100061, 1000, 101, 'North main', 20)");
        Sql("INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES "
            "(24100601, 24100061, 101, '', '', 1)");
        Sql("UPDATE dok SET dokdvakeyi = " + std::to_string(currentVariant) +
            ", dokvgbkeyi = " + std::to_string(documentTemplate) +
            ", dokvf1c = 'Autumn' WHERE dokkeyi = 1000 AND dokkavkeyi = 101");
        bool checked = !expectChecked, enabled = expectChecked;
        DlgDocEdit dialog(&ui.app);
        ui.Step([&](IWindow *window) {
            enabled = uidialoghost::Enabled(window, view_document_settings::kCurrent);
            InterfacePtr<ITriStateControlData> box(dialoghost::Widget(window, view_document_settings::kCurrent),
                                                   ITriStateControlData::kDefaultIID);
            checked = box && box->IsSelected();
            uidialoghost::Click(window, uitesthooks::kOk);
        });
        ASSERT_EQ(dialog.DoModal(), 0) << log.All();
        EXPECT_EQ(checked, expectChecked);
        EXPECT_EQ(enabled, !expectChecked) << "the rights allow making a variant current";
        DlgDocEdit::Results results;
        dialog.GetResults(results);
        EXPECT_EQ(results.makeCurrent, expectChecked ? 1 : 0);
    }
};

TEST_F(DlgDocEditCurrentTest, TheVariantTheDocumentRowNamesIsCurrentWhateverTheDocumentsTemplate) {
    Expect(60, 22, true);
}

TEST_F(DlgDocEditCurrentTest, AnotherVariantOnTheSameTemplateLeavesThisOneToBeMadeCurrent) {
    Expect(24100061, 20, false);
}

// A mandatory menu of one entry never holds OK back. The current variant checked out by the user
// himself asks first; going on keeps the box and OK closes the dialog with the variant to become
// the current one.
TEST_F(DlgDocEditTest, AOneEntryMenuNeverBlocksOkAndTheUsersOwnCheckOutIsAskedAbout) {
    Sql("INSERT INTO mnu (mnukeys, mnuktykeyi, mnutyps, mnubezc) VALUES (9180, 1, 1, 'Single')");
    Sql("INSERT INTO mni (mnikeyi, mnikvtkeyi, mnimnukeys, mnimnikeyi, mninums, mnibezc, mniinhc, mnidfgs, mniinac) "
        "VALUES (24100081, 0, 9180, 0, 1, 'Only', 'only', 0, NULL)");
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens) VALUES "
        "(1, 0, 'dokvf4c', 9180, 'Single', 1, 4, 40)");
    Sql("INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (24100061, 1000, 101, 'North main', 22)");
    Sql("INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES "
        "(24100601, 24100061, 101, 'EDITOR', '', 1)");
    Sql("UPDATE dok SET dokdvakeyi = 24100061, dokvgbkeyi = 22, dokvf1c = 'Autumn', dokvf4c = '' "
        "WHERE dokkeyi = 1000 AND dokkavkeyi = 101");
    ui.app.texts[0x602ED] = u"Current variant is checked out by you.";
    bool okAtStart = false;
    DlgDocEdit dialog(&ui.app);
    ui.Step([&](IWindow *window) {
        okAtStart = uidialoghost::Enabled(window, uitesthooks::kOk);
        uidialoghost::Click(window, view_document_settings::kCurrent);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    dialog.SetCallerInfo(ZTWString(u"editor"), 0);
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    EXPECT_TRUE(okAtStart);
    EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    EXPECT_EQ(g_alerts, 1);
    EXPECT_NE(g_alertText.find("checked out by you"), std::string::npos) << g_alertText;
    DlgDocEdit::Results results;
    dialog.GetResults(results);
    EXPECT_EQ(results.makeCurrent, 1);
    EXPECT_EQ(S(results.document.dokvf4c), "Only");
    EXPECT_EQ(std::vector<int32_t>(results.transfer, results.transfer + 9), std::vector<int32_t>(9, 0))
        << "without the merge switch no transfer is asked";
}

// A menu of several values shows the stored values beside "<Multiple values>..."; choosing that
// entry opens the selection with the stored values chosen (blanks around them do not count), and
// its OK writes them back joined by ", ".
TEST_F(DlgDocEditTest, SeveralValuesArePreselectedInTheSelectionAndWrittenBackJoined) {
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens) VALUES "
        "(1, 0, 'dokvf4c', 9101, 'Finishes', 1, 516, 40)");
    Sql("UPDATE dok SET dokvf1c = 'Autumn', dokvf4c = ' Raw ,Gloss' WHERE dokkeyi = 1000 AND dokkavkeyi = 101");
    ui.app.texts[0x6072B] = u"<Multiple values>...";
    std::u16string shownBefore, shownAfter;
    std::vector<std::string> entries;
    DlgDocEdit dialog(&ui.app);
    ui.Step([&](IWindow *window) {
        shownBefore = uidialoghost::TextOf(window, view_document_settings::kField1Edit + 3);
        entries = Texts(dialog.GetFieldEntries(3));
        hostsim::user::Choose(window, view_document_settings::kField1Popup + 3, 4);
        shownAfter = uidialoghost::TextOf(window, view_document_settings::kField1Edit + 3);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    // The selection dialog, taken as it opens.
    ui.Step([&](IWindow *window) { uidialoghost::Click(window, uitesthooks::kOk); });
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    EXPECT_EQ(entries, (std::vector<std::string>{"Gloss", "Satin", "Matt", "Raw", "<Multiple values>..."}));
    EXPECT_EQ(shownBefore, u" Raw ,Gloss");
    EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    DlgDocEdit::Results results;
    dialog.GetResults(results);
    EXPECT_EQ(S(results.document.dokvf4c), S(ZTWString(shownAfter.c_str())));
    EXPECT_EQ(shownAfter, u"Gloss, Raw");
}

// Without the rights the rows and the variant's choices cannot be changed; OK stays possible.
TEST_F(DlgDocEditTest, WithoutTheRightsTheFieldsAndLayoutChoicesAreClosed) {
    Sql("UPDATE dok SET dokvf1c = 'Autumn' WHERE dokkeyi = 1000 AND dokkavkeyi = 101");
    g_granted = Granted{0, 0, 0, 0, 0, 0};
    std::vector<bool> enabled;
    DlgDocEdit dialog(&ui.app);
    ui.Step([&](IWindow *window) {
        for (WidgetID id : {view_document_settings::kField1Edit, view_document_settings::kField1Popup + 1,
                            view_document_settings::kPageLayout, view_document_settings::kNumbering,
                            view_document_settings::kChooseTemplate, view_document_settings::kInfo,
                            view_document_settings::kCurrent, view_document_settings::kVisible, uitesthooks::kOk})
            enabled.push_back(uidialoghost::Enabled(window, id));
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, false, false, false, false, true, true}));
    DlgDocEdit::Results results;
    dialog.GetResults(results);
    EXPECT_EQ(S(results.document.dokvf1c), "Autumn");
    EXPECT_EQ(S(results.document.dokvf2c), "Satin");
}

namespace dlg_doc_edit_action_test {

// The documents module's interface side: notes what the settings item hands it.
class SettingsDokuUI : public ModVeskLayoutBase, public testsupport::DokuUIModuleDouble {
public:
    SettingsDokuUI() : ModVeskLayoutBase(IModDokuUI::kModuleId) {}
    int32_t QueueDocumentToOpen(const DocParam &) override { return 1; }
    int32_t OpenDocument(const DocParam &) override { return 1; }
    int32_t OpenDocumentInVariant(const IxUIDRef &, const kavKeyObj &) override { return 1; }
    int32_t CreateVariantFromOpenDoc(const IxUIDRef &, const DocParam &, int32_t) override { return 1; }
    int32_t ChangeDocumentStatus(const dvfKeyObj &, int32_t *) override { return 1; }
    int32_t ApplyDocumentSettings(const IxUIDRef &document, const dokData &row, const vgbKeyObj &templ,
                                  int32_t visible, int32_t makeCurrent, int32_t pageLayout, const ZTWString &name,
                                  const int32_t (&transfer)[9]) override {
        ++calls;
        withDocument = document.IsValid();
        field = testsupport::Narrow(row.dokvf1c);
        templateKey = templ.vgbkeyi;
        visibleComponents = visible;
        current = makeCurrent;
        layout = pageLayout;
        variantName = testsupport::Narrow(name);
        firstTransfer = transfer[0];
        transferMode = transfer[8];
        // The module shows none of its failures itself: the item hands them back to be shown.
        return fail;
    }
    int32_t ShowDocumentSchedule(const IxUIDRef &) override { return 1; }
    int32_t GenerateIndex(const IxUIDRef &) override { return 1; }
    int32_t AutoPlaceComponents(const IxUIDRef &) override { return 1; }

    int32_t calls = 0, fail = 0;
    bool withDocument = false;
    std::string field, variantName;
    int32_t templateKey = 0, visibleComponents = 0, current = -1, layout = -1, firstTransfer = -1, transferMode = -1;
};

} // namespace dlg_doc_edit_action_test

// "Document settings...": the dialog over the front document, its results handed on unchanged
// after OK, nothing after Cancel.
TEST_F(DlgDocEditTest, TheSettingsItemHandsTheResultsOfOkToTheDocumentsModuleAndNothingAfterCancel) {
    dlg_doc_edit_action_test::SettingsDokuUI documents;
    IxUIDRef front;
    ASSERT_TRUE(IxDocUtils::GetFrontDocument(front));
    ui.Step([&](IWindow *window) {
        hostsim::user::Type(window, view_document_settings::kField1Edit, u"Spring sale");
        hostsim::user::Type(window, view_document_settings::kName, u"North cover two");
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(RunDocumentSettings(ui.app, front), 0) << log.All();
    ASSERT_EQ(documents.calls, 1);
    EXPECT_TRUE(documents.withDocument);
    EXPECT_EQ(documents.field, "Spring sale");
    EXPECT_EQ(documents.variantName, "North cover two");
    EXPECT_EQ(documents.templateKey, kTemplate);
    EXPECT_EQ(documents.layout, kThreeColumns);
    EXPECT_EQ(documents.visibleComponents, DlgDocEdit::kCompleteDocument);

    ui.Step([&](IWindow *window) { uidialoghost::Click(window, uitesthooks::kCancel); });
    EXPECT_EQ(RunDocumentSettings(ui.app, front), 0);
    EXPECT_EQ(documents.calls, 1) << "a cancel hands nothing on";
    EXPECT_EQ(g_alerts, 0) << g_alertText;

    // The module shows none of its failures itself: the item hands its code back to be shown.
    documents.fail = 0x70019;
    ui.Step([&](IWindow *window) {
        hostsim::user::Type(window, view_document_settings::kField1Edit, u"Summer sale");
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(RunDocumentSettings(ui.app, front), 0x70019);
    EXPECT_EQ(documents.calls, 2);
}

// Another layout variant is the document's current one. Made current here without the transfer
// dialog (the merge switch is off), the variant takes its components over all the same: the
// transfer mode handed on is 1.
TEST_F(DlgDocEditTest, AVariantMadeCurrentWithoutAChosenTransferModeHandsOnModeOne) {
    Sql("INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES "
        "(24100061, 1000, 101, 'North main', 20)");
    Sql("INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES "
        "(24100601, 24100061, 101, '', '', 1)");
    Sql("UPDATE dok SET dokdvakeyi = 24100061, dokvf1c = 'Autumn' WHERE dokkeyi = 1000 AND dokkavkeyi = 101");
    ASSERT_EQ(g_front->IsMainVariant(), 0);
    dlg_doc_edit_action_test::SettingsDokuUI documents;
    IxUIDRef front;
    ASSERT_TRUE(IxDocUtils::GetFrontDocument(front));
    ui.Step([&](IWindow *window) {
        uidialoghost::Click(window, view_document_settings::kCurrent);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(RunDocumentSettings(ui.app, front), 0) << log.All();
    ASSERT_EQ(documents.calls, 1);
    EXPECT_EQ(documents.current, 1);
    EXPECT_EQ(documents.transferMode, 1);
}

} // namespace dlg_doc_edit_test
