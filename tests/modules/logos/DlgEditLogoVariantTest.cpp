// The logo variant dialog in the headless host over the demo's central configuration: the name
// rules, a category that went shown as "<none>", what each mode lets the user change, the image
// transformations only with their switch, and the one edition where every variant is identical
// for all project variants. The logos module's edit of a variant writes the row and posts a new
// name (1057) or else a changed lock (1058). The logo search dialog: its fields as the caller gave
// them, OK only with a text, and the highlighting kept as "HilightType" from one search to the next.
#include "app/core/MessageIds.h"
#include "app/ui/UiIniConfig.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ConfigW.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "modules/logos/DlgSearchLogo.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/io/config/TextResources.h"
#include "ix/window/IxPopup.h"
#include "datamodel/ktyData.h"
#include "datamodel/lgoData.h"
#include "ix/core/IxMsgEventManager.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "modules/logos/ModLogo.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "modules/logos/DlgEditLogoVariant.h"
#include "modules/logos/LogoDialogViews.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/host/ui/dialogs/DialogHost.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dlg_edit_logo_variant_test {

using D = DlgEditLogoVariant;
using hostsim::user::Choose;
using hostsim::user::Click;
using hostsim::user::ShownText;
using hostsim::user::Type;

// Variant type keys: Fill takes one as the current type and Row stores one in lvakvtkeyi. A 0
// there means the variant is identical for all project variants.
constexpr int32_t kPrint = 14800011, kWeb = 14800012;
// Two categories and "<none>", sorted as the reading command gives them.
constexpr int32_t kStickers = 401, kLabels = 402;

// A widget that is not found counts as disabled, the same answer as for one that is there but
// greyed out.
bool Enabled(IWindow *window, WidgetID id) {
    IControlView *view = dialoghost::Widget(window, id);
    return view && view->IsEnabled();
}
bool Shown(IWindow *window, WidgetID id) {
    IControlView *view = dialoghost::Widget(window, id);
    return view && view->IsVisible(0);
}
// The state is read through the check box interface; a missing widget, or one without that
// interface, gives false.
bool Checked(IWindow *window, WidgetID id) {
    InterfacePtr<ITriStateControlData> box(dialoghost::Widget(window, id), ITriStateControlData::kDefaultIID);
    return box && box->IsSelected();
}

// The logo library's shipped texts, as the dialog shows them.
class LogoTexts : public ZTTextHandler {
public:
    // Loads the texts and then registers this object as the application's text handler, so it has
    // to exist before a dialog asks for its captions. As a fixture member it is ready before
    // SetUp.
    LogoTexts() {
        LBArray2 languages;
        ZTSetDefaultTextLanguages(languages);
        EXPECT_EQ(ZTLoadTextResource(m_provider, languages, 30123), 0);
        SetLanguage(3);
        ZTSetApplicationTextHandler(this);
    }
    // The handler is taken out because the texts live in this object; a pointer left behind would
    // outlast them.
    ~LogoTexts() override { ZTSetApplicationTextHandler(nullptr); }
    // The provider's return code is passed on unchanged, so a missing text is reported as the
    // provider reports it.
    int32_t GetText(int32_t key, ZTWString &out) override { return m_provider.GetText(GetLanguage(), key, out); }

private:
    ZTTextProvider m_provider;
};

class DlgEditLogoVariantTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        // The host builds dialogs from these view resources, so they are added before a test calls
        // DoModal.
        host.AddViews(LogoDialogViewResources());
    }
    // Sets what the caller of the dialog has to supply before DoModal: the mode, the names in use
    // with their variants' keys, the categories, the row to edit and the current variant type.
    void Fill(D &dialog, int32_t mode, const lvaData &row, int32_t current) {
        dialog.modeTextId = mode;
        ASSERT_EQ(dialog.existingNames.Add(ZTWString(u"Apple plain"), 14800201), 0);
        for (const auto &[text, key] : std::vector<std::pair<const char16_t *, int32_t>>{
                 {u"<none>", 0}, {u"Labels", kLabels}, {u"Stickers", kStickers}})
            ASSERT_EQ(dialog.categories.Add(ZTWString(text), key), 0);
        dialog.editedVariant = row;
        dialog.currentVariantType = kvtKeyObj(current);
    }
    // Sets one entry of the central configuration. The delete comes first so that the key ends up
    // with a single row whether or not the demo already has one.
    void Central(const char *key, const char *section, const char *value) {
        Sql(std::string("DELETE FROM cnf WHERE cnfsecc = '") + section + "' AND cnftagc = '" + key + "'");
        Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', '") + section + "', '" +
            key + "', '" + value + "')");
        // Drops the configuration already read on the client; otherwise an earlier value could
        // still be used instead of the new row.
        ClientCentralConfigMgr(factory).Clear();
    }
    // Starts from a cleared row and fills the fields the dialog tests look at. The internet
    // category is fixed to Labels, so a test can see that it stays when nobody touches it.
    static lvaData Row(const char16_t *name, int32_t print, int32_t variantType, int32_t flags) {
        lvaData row;
        row.Clear();
        row.lvakeyi = 14800201;
        row.lvabezc = ZTWString(name);
        row.lvarakkeyi = print;
        row.lvarkikeyi = kLabels;
        row.lvakvtkeyi = variantType;
        row.lvaflgi = flags;
        return row;
    }

    dialoghost::DialogHost host;
    LogoTexts texts;
};

TEST_F(DlgEditLogoVariantTest, ANewVariantNeedsAFreeNameOfAtMost80AndMayBeBoundToTheCurrentVariantType) {
    // Exactly the longest name allowed; one more character is added below to test the limit.
    const std::u16string eighty(80, u'x');
    std::vector<bool> okByName;
    std::u16string typedLong, title;
    // Each flag starts as the opposite of what is expected, so a step that never ran cannot pass
    // for a correct dialog.
    bool identicalEnabled = false, identicalAtStart = false, doNotUseEnabled = true, keepShown = true;
    // The step is only registered here and runs while DoModal has the dialog open. What it sees
    // has to leave through the captured variables.
    host.Step([&](IWindow *window) {
        InterfacePtr<IWindowTitle> shown(window, IWindowTitle::kDefaultIID);
        title = shown ? std::u16string(shown->GetTitle().GetUTF16()) : u"no title";
        identicalEnabled = Enabled(window, view_edit_logo_variant::kIdenticalForAllProjectVariants);
        identicalAtStart = Checked(window, view_edit_logo_variant::kIdenticalForAllProjectVariants);
        doNotUseEnabled = Enabled(window, view_edit_logo_variant::kDoNotUseAnymore);
        keepShown = Shown(window, view_edit_logo_variant::kKeepTransformations);
        for (WidgetID caption : {view_edit_logo_variant::kName, view_edit_logo_variant::kPrintCategory,
                                 view_edit_logo_variant::kInternetCategory})
            EXPECT_EQ(dialoghost::TextStyleOf(window, caption), 1) << "caption style";
        for (const std::u16string &name :
             {std::u16string(), std::u16string(u"Apple plain"), std::u16string(u"apple plain"), eighty})
            okByName.push_back(Type(window, view_edit_logo_variant::kNameEdit, name) &&
                               Enabled(window, uitesthooks::kOk));
        // Types 81 characters and reads back what the edit kept, which should be 80.
        Type(window, view_edit_logo_variant::kNameEdit, eighty + u"y");
        typedLong = ShownText(window, view_edit_logo_variant::kNameEdit);
        Type(window, view_edit_logo_variant::kNameEdit, u"Apple seal");
        // The box starts checked because the row's variant type is 0. This click clears it, so on
        // OK the row gets the current type, kPrint.
        Click(window, view_edit_logo_variant::kIdenticalForAllProjectVariants);
        // Index 2 is Stickers, so key 401 is expected in the row, replacing the 999 that is not
        // among the categories.
        Choose(window, view_edit_logo_variant::kPrintCategoryPopup, 2);
        Click(window, uitesthooks::kOk);
    });
    lvaData row;
    {
        // One dialog of the window at a time: the host finds the window's dialog by its id.
        D dialog(factory);
        // A print category that went opens as "<none>".
        Fill(dialog, D::kNewMode, Row(u"", 999, 0, 6), kPrint);
        ASSERT_EQ(dialog.DoModal(), 0) << log.All();
        EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
        // The row is copied out because the dialog ends with this block.
        row = dialog.editedVariant;
    }
    EXPECT_EQ(title, u"New logo variant");
    EXPECT_EQ(okByName, (std::vector<bool>{false, false, true, true})) << "another case is another name";
    EXPECT_EQ(typedLong.size(), 80u) << "the edit takes no 81st character";
    EXPECT_TRUE(identicalEnabled);
    EXPECT_TRUE(identicalAtStart);
    EXPECT_FALSE(doNotUseEnabled) << "only an edited variant can be retired";
    EXPECT_FALSE(keepShown) << "without KeepLogoTransformation";
    EXPECT_TRUE(row.lvabezc.EqualsText(u"Apple seal"));
    EXPECT_EQ(row.lvarakkeyi, kStickers);
    // The internet category was not touched and comes back as Row set it.
    EXPECT_EQ(row.lvarkikeyi, kLabels);
    EXPECT_EQ(row.lvakvtkeyi, kPrint) << "no longer identical: the current variant type";
    // The 6 has bits 1 and 2 set and bit 0 clear, and it comes back unchanged because the box for
    // bit 0 was not shown.
    EXPECT_EQ(row.lvaflgi, 6) << "the flags stay without the switch";

    // Without a current variant type the box cannot be changed, unless the caller allows it.
    for (const int32_t allow : {0, 1}) {
        // Starts as the opposite of the expected answer, which is false for 0 and true for 1.
        bool enabled = !allow;
        host.Step([&](IWindow *window) {
            enabled = Enabled(window, view_edit_logo_variant::kIdenticalForAllProjectVariants);
            Click(window, uitesthooks::kCancel);
        });
        D again(factory);
        Fill(again, D::kNewMode, Row(u"Apple seal", 0, 0, 0), 0);
        // Has to be set before DoModal; with no current variant type (key 0) it alone decides
        // whether the box is enabled.
        again.allowAllVariants = allow;
        ASSERT_EQ(again.DoModal(), 0);
        EXPECT_EQ(enabled, allow == 1) << allow;
    }
}

TEST_F(DlgEditLogoVariantTest, AnEditedVariantCanBeRetiredKeepsItsTypeAndKeepsTransformationsOnlyWithTheSwitch) {
    // The switch is written before the dialog is made, so the dialog finds it when it decides
    // whether to show the box.
    Central("KeepLogoTransformation", "CopyComponents", "Yes");
    bool identicalEnabled = true, doNotUseEnabled = false, keepShown = false, keepAtStart = true;
    host.Step([&](IWindow *window) {
        identicalEnabled = Enabled(window, view_edit_logo_variant::kIdenticalForAllProjectVariants);
        doNotUseEnabled = Enabled(window, view_edit_logo_variant::kDoNotUseAnymore);
        // Both are needed: the box has to be visible and the user has to be able to change it.
        keepShown = Shown(window, view_edit_logo_variant::kKeepTransformations) &&
                    Enabled(window, view_edit_logo_variant::kKeepTransformations);
        keepAtStart = Checked(window, view_edit_logo_variant::kKeepTransformations);
        // This click is what should turn lvaspes from 0 to 1 in the returned row.
        Click(window, view_edit_logo_variant::kDoNotUseAnymore);
        Click(window, view_edit_logo_variant::kKeepTransformations);
        Click(window, uitesthooks::kOk);
    });
    lvaData row;
    {
        D dialog(factory);
        // Its own name is not in use; the variant is the web one while print is current.
        Fill(dialog, D::kEditMode, Row(u"Apple green", kLabels, kWeb, 4), kPrint);
        ASSERT_EQ(dialog.DoModal(), 0) << log.All();
        row = dialog.editedVariant;
    }
    EXPECT_FALSE(identicalEnabled);
    EXPECT_TRUE(doNotUseEnabled);
    EXPECT_TRUE(keepShown);
    EXPECT_FALSE(keepAtStart);
    EXPECT_EQ(row.lvaspes, 1);
    // The row came in with 4, binary 100. Checking the box adds bit 0 and gives 101, which is 5.
    EXPECT_EQ(row.lvaflgi, 5) << "bit 0 set, the others kept";
    EXPECT_EQ(row.lvakvtkeyi, kWeb) << "a box the user could not change leaves the type";
    EXPECT_EQ(row.lvarakkeyi, kLabels);

    // Cancel leaves the caller's row as it was.
    host.Step([&](IWindow *window) {
        Type(window, view_edit_logo_variant::kNameEdit, u"Changed");
        Click(window, uitesthooks::kCancel);
    });
    D cancelled(factory);
    Fill(cancelled, D::kEditMode, Row(u"Apple green", kLabels, kWeb, 4), kPrint);
    ASSERT_EQ(cancelled.DoModal(), 0);
    // The caller tells a cancelled dialog by its result, since DoModal itself returns 0 for both
    // ways out.
    EXPECT_NE(cancelled.GetResult(), cancelled.GetOkButtonId());
}

TEST_F(DlgEditLogoVariantTest, InTheCustomerEditionEveryVariantIsIdenticalForAllProjectVariants) {
    // This edition is recognised by the Customer entry, so the existing row is changed in the
    // database.
    Sql("UPDATE cnf SET cnfvalc = 'Dunka' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
    // The configuration is loaded again after the SQL change, so that the dialog sees the new
    // customer.
    ASSERT_EQ(CentralConfig(factory).Load(), 0) << log.All();
    bool identical = false, enabled = true;
    host.Step([&](IWindow *window) {
        identical = Checked(window, view_edit_logo_variant::kIdenticalForAllProjectVariants);
        enabled = Enabled(window, view_edit_logo_variant::kIdenticalForAllProjectVariants);
        Click(window, uitesthooks::kOk);
    });
    D dialog(factory);
    // The row comes in bound to kPrint, which is also the current type, so a checked box and a
    // final 0 can come only from the edition's rule.
    Fill(dialog, D::kNewMode, Row(u"Apple seal", 0, kPrint, 0), kPrint);
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    EXPECT_TRUE(identical);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(dialog.editedVariant.lvakvtkeyi, 0);
}

// The module's application object is the host's plug-in object here.
class ModLogoEditTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        // The application gets the address of the base fixture's factory. The base outlives ui, so
        // the pointer stays good for as long as the application exists.
        ui.app.factory = &factory;
    }
    void Step(hostsim::HostUI::DialogStep step) { ui.Step(std::move(step)); }

    uidialoghost::AppDialogHost ui{LogoDialogViewResources()};
};

TEST_F(ModLogoEditTest, TheModuleWritesTheEditedRowAndPostsANewNameOrElseANewLock) {
    // The logo type, the logo and the variant under edit, from the outside in; EditVariant takes
    // its three keys in this order.
    constexpr int32_t kBrandsType = 14800001, kApple = 14800102, kApplePlain = 14800201;
    ModLogo module;
    module.SetApp(&ui.app);
    ASSERT_EQ(ClientLogoMgr(factory).LoadLogos(ktyKeyObj(kBrandsType)), 0) << log.All();
    ZTObjArr variants;
    ASSERT_EQ(ClientLogoMgr(factory).GetLogoVariants(lgoKeyObj(kApple), variants), 0) << log.All();
    IxMsgEventManager *messages = IxMsgEventManager::Get();
    ASSERT_NE(messages, nullptr);
    // Returns the ids queued since its last call and takes them out of the queue. The ids are
    // copied first, because removing changes the queue that is being read.
    const auto posted = [&] {
        std::vector<int32_t> ids;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(*messages))
            ids.push_back(m.id);
        for (int32_t id : ids)
            messages->RemoveQueued(id);
        return ids;
    };
    // Throws away what set-up and loading may have queued, so the first check sees just the
    // messages of the first edit.
    posted();
    // Name and lock joined in one text, such as "Apple round/0", so one comparison covers both.
    // The variant type 0 picks the row that holds for all project variants.
    const std::string row =
        "SELECT lvabezc || '/' || lvaspes FROM lva WHERE lvakvtkeyi = 0 AND lvakeyi = " + std::to_string(kApplePlain);
    // The steps have to be registered before EditVariant, because that call does not return until
    // its dialog is closed.
    const auto edit = [&](const std::vector<hostsim::HostUI::DialogStep> &steps) {
        for (const hostsim::HostUI::DialogStep &step : steps)
            Step(step);
        return module.EditVariant(ktyKeyObj(kBrandsType), lgoKeyObj(kApple), lvaKeyObj(kApplePlain, 0));
    };
    // The other variant's name is taken; its own is not.
    std::vector<bool> ok;
    // Filled in the step and compared after it; it shows that the dialog opened with the name
    // stored in the database.
    std::u16string shown;
    ASSERT_EQ(edit({[&](IWindow *window) {
                  shown = ShownText(window, view_edit_logo_variant::kNameEdit);
                  ok.push_back(Enabled(window, uitesthooks::kOk));
                  Type(window, view_edit_logo_variant::kNameEdit, u"Apple green");
                  ok.push_back(Enabled(window, uitesthooks::kOk));
                  Type(window, view_edit_logo_variant::kNameEdit, u"Apple round");
                  Click(window, uitesthooks::kOk);
              }}),
              0)
        << log.All();
    EXPECT_EQ(shown, u"Apple plain");
    // OK is enabled while the variant has its own name and disabled once the name of its neighbour
    // is typed.
    EXPECT_EQ(ok, (std::vector<bool>{true, false}));
    EXPECT_EQ(Text(row), "Apple round/0");
    // The comparison is with the whole list, so a lock message sent along with the rename would
    // fail here.
    EXPECT_EQ(posted(), std::vector<int32_t>{MessageIds::kLogoVariantRenamed});

    // Retired under the same name: the lock is posted.
    ASSERT_EQ(edit({[&](IWindow *window) {
                  Click(window, view_edit_logo_variant::kDoNotUseAnymore);
                  Click(window, uitesthooks::kOk);
              }}),
              0)
        << log.All();
    EXPECT_EQ(Text(row), "Apple round/1");
    // The name was left alone this time, so the lock message has to be the only one.
    EXPECT_EQ(posted(), std::vector<int32_t>{MessageIds::kLogoVariantSpesChanged});

    // Cancel writes and posts nothing; a variant that is not there is an error.
    ASSERT_EQ(edit({[&](IWindow *window) {
                  Type(window, view_edit_logo_variant::kNameEdit, u"Changed");
                  Click(window, uitesthooks::kCancel);
              }}),
              0);
    EXPECT_EQ(Text(row), "Apple round/1");
    EXPECT_TRUE(posted().empty());
    // No step is registered for this call: the missing variant has to be reported before a dialog
    // would wait for the user.
    EXPECT_EQ(module.EditVariant(ktyKeyObj(kBrandsType), lgoKeyObj(kApple), lvaKeyObj(14809999, 0)),
              VESKNGERR_LVA_NOTFOUND);
}

class DlgSearchLogoTest : public ::testing::Test {
protected:
    // No database is needed here. The settings live in an ini file in a temporary folder, so a
    // kept highlighting cannot come from or reach another run.
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        ini = std::make_unique<ConfigW>((folder.Path() + "/ZI6.ini").c_str());
        // The settings object works on the ConfigW made above, so ini has to be created first and
        // live longer; the order of the members takes care of the second.
        settings = std::make_unique<UiIniConfig>(*ini);
        // The hook in settingsSlot hands out whatever is stored here, so it is set before any
        // dialog reads its settings.
        uitesthooks::SettingsInUse() = settings.get();
        host.AddViews(LogoDialogViewResources());
    }
    // Cleared while the settings still exist; the fixture destroys them only after TearDown.
    void TearDown() override { uitesthooks::SettingsInUse() = nullptr; }
    // Reads the kept highlighting straight from the ini object and not through a dialog. The
    // section has to be set before the read, and an entry that does not exist comes back as an
    // empty text.
    std::string Kept() {
        ini->m_section = ZTString("DlgSearchLogo");
        ZTString value;
        ini->GetString("HilightType", value, "");
        return value.GetText();
    }
    // A control that is not found gives -2, which differs from the -1 the test variables start
    // with, so a failure shows whether the step ran.
    int32_t Selected(DlgSearchLogo &dialog, int32_t id) {
        auto *popup = static_cast<IxPopup *>(dialog.GetControlManager().FindControl(id));
        return popup ? popup->GetSelectedIndex() : -2;
    }

    dialoghost::DialogHost host;
    LogoTexts texts;
    testsupport::TempFolder folder{"vesk-logo-search-dialog"};
    std::unique_ptr<ConfigW> ini;
    std::unique_ptr<UiIniConfig> settings;
    // Declared last and so destroyed first: the hook is gone before the settings and the ini file
    // behind it.
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
};

// Two dialogs one after the other: the first is confirmed and writes its highlighting, the second
// is cancelled and shows what was read back.
TEST_F(DlgSearchLogoTest, TheFieldsComeBackAsChosenAndTheHighlightingIsKeptForTheNextSearch) {
    using S = DlgSearchLogo;
    int32_t modeAtStart = -1, highlightAtStart = -1;
    std::vector<bool> ok;
    std::u16string shownMode;
    {
        S dialog;
        dialog.searchMode = S::kNoSearch;
        // Starts at 1 so that the click on the shortest-path choice has something to change; 0 is
        // expected at the end.
        dialog.showAllPaths = 1;
        host.Step([&](IWindow *window) {
            // The popups are read through the dialog object and not the window, which is why the
            // step captures the dialog.
            modeAtStart = Selected(dialog, view_search_logo::kNamePopup);
            highlightAtStart = Selected(dialog, view_search_logo::kHighlight);
            InterfacePtr<IStringListControlData> modes(dialoghost::Widget(window, view_search_logo::kNamePopup),
                                                       IStringListControlData::kDefaultIID);
            // Joins the entries into one text, so that a missing, extra or moved entry fails a
            // single comparison.
            for (int32_t i = 0; modes && i < modes->Length(); ++i)
                shownMode += (i ? u", " : u"") + std::u16string(modes->GetString(i).GetUTF16());
            ok.push_back(Enabled(window, uitesthooks::kOk));
            Type(window, view_search_logo::kEdit, u"Apple");
            ok.push_back(Enabled(window, uitesthooks::kOk));
            // Index 2 is the third entry, "ends with", which has to come back as kEndsWith.
            Choose(window, view_search_logo::kNamePopup, 2);
            Click(window, view_search_logo::kConsiderLogoVariantNames);
            Click(window, view_search_logo::kShowOnlyTheShortestPathToAFoundLogo);
            // A choice other than the 0 it opened with, so the kept "2" must come from this
            // search.
            Choose(window, view_search_logo::kHighlight, 2);
            Click(window, uitesthooks::kOk);
        });
        ASSERT_EQ(dialog.DoModal(), 0);
        EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
        EXPECT_EQ(modeAtStart, 0) << "no search mode opens as \"contains\"";
        EXPECT_EQ(shownMode, u"contains, begins with, ends with, is exactly");
        EXPECT_EQ(highlightAtStart, 0);
        EXPECT_EQ(ok, (std::vector<bool>{false, true})) << "OK needs a text";
        EXPECT_EQ(dialog.searchMode, S::kEndsWith);
        EXPECT_TRUE(dialog.searchText.EqualsText(u"Apple"));
        // No step touches the case setting, so this is what the dialog gives back when the user
        // leaves it alone.
        EXPECT_EQ(dialog.ignoreCase, 1);
        EXPECT_EQ(dialog.considerVariants, 1);
        EXPECT_EQ(dialog.showAllPaths, 0);
        EXPECT_EQ(dialog.highlightType, 2);
    }
    // The value is already in the ini object once the confirmed dialog is gone, and it is the
    // index of the entry as text.
    EXPECT_EQ(Kept(), "2");

    // The next search opens with the kept highlighting whatever the caller set.
    {
        S again;
        // Only the text is set; the highlighting is left at the value a new dialog has, so the 2
        // expected below has to come from the settings.
        again.searchText = ZTWString(u"Seal");
        int32_t highlight = -1;
        bool allPaths = false;
        host.Step([&](IWindow *window) {
            highlight = Selected(again, view_search_logo::kHighlight);
            allPaths = Checked(window, view_search_logo::kShowAllPathsToAFoundLogo);
            Click(window, uitesthooks::kCancel);
        });
        ASSERT_EQ(again.DoModal(), 0);
        EXPECT_EQ(highlight, 2);
        // The kept value also stands in the dialog's own field after Cancel, not just in the
        // popup.
        EXPECT_EQ(again.highlightType, 2);
        // The caller did not set showAllPaths this time, and the dialog opens with all paths
        // chosen: the shortest-path choice of the first search is not kept.
        EXPECT_TRUE(allPaths);
    }
}

} // namespace dlg_edit_logo_variant_test
