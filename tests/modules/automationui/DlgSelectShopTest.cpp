// The shop selection on the headless host over a copy of the demo database, opened by the jobs
// module's shop command: the shops of the project type by their kind, a shop with a variant type
// named with it, OK only with a shop and a setting, and one shop-export row per chosen shop.
#include "app/contracts/LanguageContext.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/ktyData.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/window/IxWindowManager.h"
#include "modules/automation/ModAutomatOld.h"
#include "modules/automationui/AutomatJobViews.h"
#include "modules/automationui/DlgSelectShop.h"
#include "modules/automationui/ModAutomatJobs.h"
#include "modules/context/ModContext.h"
#include "managers/impl/IKtyMgr.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/DemoSession.h"
#include "tests/modules/automationui/AutomatUiSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <memory>
#include <string>
#include <vector>

namespace dlg_select_shop_test {

// Shop jobs are queued without the automation engine: StartModules gets kNone, so engine stays
// null and a test here must not use it.
class DlgSelectShopTest : public automatuisession::JobsSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone, so the failure
        // is looked up here. StartModules needs the login, as Install copies the session slot the
        // login fills.
        if (HasFatalFailure())
            return;
        StartModules(Engine::kNone);
        AddJobViews();
    }
    // Finds the dialog only while it is open, so it is called from inside a step. The result is
    // null without a window manager, without such a window or when the window is of another class.
    static DlgSelectShop *Dialog() {
        IxWindowManager *windows = IxWindowManager::Get();
        return windows ? dynamic_cast<DlgSelectShop *>(windows->FindWindow(DlgSelectShop::kWindowId)) : nullptr;
    }
};

TEST_F(DlgSelectShopTest, TheChosenShopsGetOneExportRowEachWithTheChosenSetting) {
    // A setting of type 31, the same number as the queued rows' aqujobs. Without it OK stays off,
    // as the next test shows; its key 9310 must come back in aqujsekeyi.
    Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, jsetf2c, "
        "jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc) VALUES (9310, 'Mobile export', 31, '', 0, 0, 0, 0, '', '', '', "
        "'', 0, '', '')");
    std::vector<std::u16string> listed;
    bool okWithoutShop = true, okWithShops = false;
    ui.Step([&](IWindow *window) {
        DlgSelectShop *dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        listed = selectionuser::Rows(window, view_select_shop::kShops);
        okWithoutShop = uidialoghost::Enabled(window, uitesthooks::kOk);
        InterfacePtr<IInListBoxDataProvider> list = selectionuser::ListOf(window, view_select_shop::kShops);
        ASSERT_TRUE(list);
        for (int32_t row = 0; row < static_cast<int32_t>(listed.size()); ++row)
            list->SelectRow(row, 0, 1, 1);
        // The rows were selected on the list's provider and not by a user action, so the dialog is
        // brought up to date by hand before OK is read.
        dialog->UpdateControls();
        okWithShops = uidialoghost::Enabled(window, uitesthooks::kOk);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    ASSERT_EQ(jobs->CreateShopJobs(), 0) << log.All();
    ASSERT_FALSE(listed.empty());
    EXPECT_NE(std::find(listed.begin(), listed.end(), u"Web shop"), listed.end()) << "a shop of every project type";
    EXPECT_EQ(std::find(listed.begin(), listed.end(), u"Regional shop"), listed.end())
        << "bound to another project type";
    EXPECT_FALSE(okWithoutShop);
    EXPECT_TRUE(okWithShops);
    // Every listed row was selected, so the number of rows queued with this setting must be that
    // of the list.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu WHERE aqujobs = 31 AND aqujsekeyi = 9310 AND aqutf1c = 'EDITOR'"),
              std::to_string(listed.size()));
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu WHERE aqujobs = 31 AND aqulf1i = 80 AND aqulf2i = 0"), "1");
}

TEST_F(DlgSelectShopTest, WithoutAShopExportSettingOkStaysOff) {
    // Starts as true, so a step that stops early or never runs fails the check.
    bool ok = true;
    ui.Step([&](IWindow *window) {
        InterfacePtr<IInListBoxDataProvider> list = selectionuser::ListOf(window, view_select_shop::kShops);
        ASSERT_TRUE(list);
        list->SelectRow(0, 0, 1, 1);
        Dialog()->UpdateControls();
        ok = uidialoghost::Enabled(window, uitesthooks::kOk);
        uidialoghost::Click(window, uitesthooks::kCancel);
    });
    ASSERT_EQ(jobs->CreateShopJobs(), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu"), "0");
}

// The project types as the type store names them in the language asked for.
class NamedTypes : public domaindoubles::Double<IKtyMgr> {
public:
    using Double::Double;
    // Both name loads note the language asked for, but only this one gives names. A dialog that
    // took all types instead would end with an empty list.
    int32_t LoadKeyNamesByUser(const bnuKeyObj &, const lanKeyObj &language, ZTObjArr &names) override {
        languages.push_back(language.lankeyi);
        return Named(language, names);
    }
    int32_t LoadAllKeyNames(const lanKeyObj &language, ZTObjArr &) override {
        languages.push_back(language.lankeyi);
        return 0;
    }
    // The loads and changes from here on report success and do nothing.
    int32_t LoadKeysByUser(const bnuKeyObj &, ZTObjArr &) override { return 0; }
    int32_t LoadAllKeys(ZTObjArr &) override { return 0; }
    int32_t LoadByUser(const bnuKeyObj &, ZTObjArr &) override { return 0; }
    int32_t LoadAll(ZTObjArr &) override { return 0; }
    int32_t LoadByUserDocuments(const bnuKeyObj &, ZTObjArr &) override { return 0; }
    int32_t LoadKeysByUserDocuments(const bnuKeyObj &, ZTObjArr &) override { return 0; }
    int32_t LoadByKey(const ktyKeyObj &, ktyData &) override { return 0; }
    int32_t SetGeneralVgb(const ktyKeyObj &, const vgbKeyObj &) override { return 0; }
    int32_t Insert(const ktyData &) override { return 0; }
    int32_t DeleteMany(const ZTObjArr &) override { return 0; }
    // One entry per name load, in call order, so a repeated load shows as well as a wrong
    // language.
    std::vector<int32_t> languages;

private:
    static int32_t Named(const lanKeyObj &language, ZTObjArr &names) {
        // The names are given out of order, Zeitung before Prospekt, so that a sorted result is
        // the dialog's doing. The explicit pair sets the element type, which the plain braces
        // after it need.
        for (const auto &[key, name] : {std::pair{2, u"Zeitung"}, {1, u"Prospekt"}}) {
            KeyNameData row;
            row._nKey = key;
            row._aName = ZTWString(name);
            // A load in a language other than 2 is marked in the text itself.
            row._aName += ZTWString(language.lankeyi == 2 ? u"" : u" (other language)");
            if (const int32_t rc = names.Add(row))
                return rc;
        }
        return 0;
    }
};

// The project types are those of the user named in the context's language, sorted.
TEST_F(DlgSelectShopTest, TheProjectTypesAreNamedInTheCurrentLanguage) {
    auto *context = new ModContext; // registers itself; the manager deletes it
    LanguageContext german;
    german.m_contentLanguage.lankeyi = 2;
    context->SetLanguage(german);
    ZTUnknown *model = factory->GetManager(4763);
    ASSERT_NE(model, nullptr);
    // GetManager hands out a reference, given back here; model is still passed on below, so this
    // relies on the factory keeping the manager alive.
    model->Release();
    auto *types = new NamedTypes(model);
    // The double is in place before LoadData asks for the types; the pointer is kept only to read
    // its languages afterwards and is not deleted here.
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IKtyMgr::kInterfaceId, types), 0);
    // The dialog is never opened: LoadData alone fills the project types, so no step is laid up.
    DlgSelectShop dialog(&ui.app);
    ASSERT_EQ(dialog.LoadData(), 0) << log.All();
    std::vector<std::u16string> names;
    for (int32_t i = 0; i < dialog.GetProjectTypes().GetCount(); ++i)
        names.emplace_back(dialog.GetProjectTypes().GetTextAt(i)->GetText());
    EXPECT_EQ(names, (std::vector<std::u16string>{u"Prospekt", u"Zeitung"}));
    EXPECT_EQ(types->languages, std::vector<int32_t>{2});
}

// Resized, the popups and the list follow the width (15 from the right), the list the height (75
// from the bottom), and the settings row stays 65 above the bottom.
TEST_F(DlgSelectShopTest, TheListAndPopupsFollowTheSizeAndTheSettingsRowTheBottom) {
    std::vector<PMRect> frames;
    ui.Step([&](IWindow *window) {
        EXPECT_TRUE(hostsim::user::Resize(window, 600, 700));
        for (WidgetID id : {view_select_shop::kProjectTypes, view_select_shop::kProjects, view_select_shop::kShops,
                            view_select_shop::kSettingsLabel, view_select_shop::kSettings})
            frames.push_back(uidialoghost::Frame(window, id));
        uidialoghost::Click(window, uitesthooks::kCancel);
    });
    ASSERT_EQ(jobs->CreateShopJobs(), 0);
    // Stops the test if the step ended early, since the checks below index five frames.
    ASSERT_EQ(frames.size(), 5u);
    const auto edges = [](const PMRect &r) { return std::vector<double>{r.Left(), r.Top(), r.Right(), r.Bottom()}; };
    // The dialog hears of a width one less than its panel's: 599 by 700.
    EXPECT_EQ(edges(frames[0]), (std::vector<double>{115, 15, 584, 35}));
    EXPECT_EQ(edges(frames[1]), (std::vector<double>{115, 45, 584, 65}));
    // With the width 599 the right edge is 599 - 15 = 584; with the height 700 the bottom is 700 -
    // 75 = 625.
    EXPECT_EQ(edges(frames[2]), (std::vector<double>{15, 75, 584, 625}));
    // The settings row begins at 700 - 65 = 635, 10 below the list, and ends 20 further down at
    // 655. The label ends at 110; the popup beside it reaches to the right edge at 584.
    EXPECT_EQ(edges(frames[3]), (std::vector<double>{15, 635, 110, 655}));
    EXPECT_EQ(edges(frames[4]), (std::vector<double>{115, 635, 584, 655}));
}

} // namespace dlg_select_shop_test
