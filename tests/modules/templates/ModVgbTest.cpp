// The template documents module: its instance numbers and INI flag without a login; its folder
// workers and its template delete on a copy of the demo database, each worker one transaction.
#include "app/contracts/DocParam.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ConfigW.h"
#include "datamodel/cltData.h"
#include "datamodel/hirData.h"
#include "datamodel/ktyData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templates/ModVgb.h"
#include "base/core/misc/ZTTextHandler.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mod_vgb_test {

using testsupport::Narrow;

struct Shown {
    std::string text;
    int16_t buttons;
};
std::vector<Shown> g_shown;
int32_t g_answer = IxAlertYes;

int32_t Recording(const ZTWString &text, const ZTWString &, int16_t buttons, int16_t, int16_t) {
    g_shown.push_back({Narrow(text), buttons});
    return g_answer;
}

TEST(ModVgbStateTest, InstanceNumbersPerTemplateAndTheIniFlagComeBack) {
    ModVgb module;
    EXPECT_EQ(module.GetNextInstance(vgbKeyObj(20)), 0) << "a template never seen";
    ASSERT_EQ(module.SetNextInstance(vgbKeyObj(20), 5), 0);
    ASSERT_EQ(module.SetNextInstance(vgbKeyObj(21), 2), 0);
    EXPECT_EQ(module.GetNextInstance(vgbKeyObj(20)), 5);
    ASSERT_EQ(module.SetNextInstance(vgbKeyObj(20), 6), 0);
    EXPECT_EQ(module.GetNextInstance(vgbKeyObj(20)), 6) << "overwritten";
    EXPECT_EQ(module.GetNextInstance(vgbKeyObj(21)), 2);
    IxUIDRef found;
    EXPECT_EQ(module.FindOpenTemplateDocument(vgbKeyObj(20), &found), 0) << "no template document is open";

    testsupport::TempFolder folder("vesk-vgb-state");
    const std::string path = folder.Local("VeskCS.ini");
    {
        std::ofstream file(path);
        file << "[ComponentTemplates]\nUseCurrentArticleSelectionForPlaceholders=y\n";
    }
    ConfigW ini(path.c_str());
    module.LoadState(ini);
    EXPECT_EQ(module.GetUseCurrentArticleSelection(), 1);
    module.SetUseCurrentArticleSelection(0);
    module.SaveState(ini);
    ModVgb again;
    again.SetUseCurrentArticleSelection(1);
    again.LoadState(ini);
    EXPECT_EQ(again.GetUseCurrentArticleSelection(), 0) << "saved as off";
    std::ofstream(path, std::ios::trunc) << "[Other]\n";
    again.SetUseCurrentArticleSelection(1);
    again.LoadState(ini);
    EXPECT_EQ(again.GetUseCurrentArticleSelection(), 0) << "a missing key is off";
}

class ModVgbSessionTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        app = std::make_unique<modtest::FactoryApp>(factory);
        module.SetApp(app.get());
        alerts.Fill(Recording);
        g_shown.clear();
        g_answer = IxAlertYes;
        // Top > Middle > Bottom and Beside, folders of catalogue type 1; templates 20 and 22 in
        // Middle, 21 in Bottom.
        Sql("INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES "
            "(9810001, 0, 0, 'Top', 1, 3, 17, 0), (9810002, 0, 9810001, 'Middle', 1, 3, 17, 0), "
            "(9810003, 0, 9810002, 'Bottom', 1, 3, 17, 0), (9810004, 0, 0, 'Beside', 1, 3, 17, 0)");
        Sql("INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES "
            "(9810002, 0, 20, 17, 0, 0), (9810002, 0, 22, 17, 0, 0), (9810003, 0, 21, 17, 0, 0)");
    }
    std::string Parent(int32_t folder) {
        return Text("SELECT IFNULL(hirhirkeyi, 0) FROM hir WHERE hirkeyi = " + std::to_string(folder));
    }
    // The template's links into the test's folders.
    std::string Links(int32_t templ) {
        return Text("SELECT group_concat(ohzhirkeyi, ',') FROM (SELECT ohzhirkeyi FROM ohz WHERE ohztyps = 17 AND "
                    "ohzhirkeyi BETWEEN 9810001 AND 9810099 AND ohzobjkeyi = " +
                    std::to_string(templ) + " ORDER BY ohzhirkeyi)");
    }
    static hirKeyObj F(int32_t key) { return hirKeyObj(key, 0); }

    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot};
    std::unique_ptr<modtest::FactoryApp> app;
    ModVgb module;
};

// The price-number names for the placeholder palette: outside the Dunka edition none, though the
// catalogue type has some; in it each as "name (number)" under its number, sorted by number, and
// none for a catalogue type without any. A list given filled is emptied first.
std::vector<std::pair<int32_t, std::string>> Entries(const LBArray2 &list) {
    std::vector<std::pair<int32_t, std::string>> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list.GetKeyAt(i), Narrow(*list.GetTextAt(i)));
    return out;
}

class ModVgbDunkaTest : public demosession::DemoSession {};

TEST_F(ModVgbDunkaTest, PriceNumberNamesOfTheCatalogueTypeSortedByNumber) {
    using Names = std::vector<std::pair<int32_t, std::string>>;
    Sql("INSERT INTO pnz (pnzktykeyi, pnzprsnums, pnzbezc) VALUES (1, 0, 'Base price')");
    AddConfiguration("demo", demosession::BackEnd::Oracle);
    ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    ASSERT_EQ(factory->CreateEditionManagers(ZTWString(u"VESK CS"), 4), 0);
    modtest::FactoryApp app(factory);
    ModVgb module;
    module.SetApp(&app);
    LBArray2 list;
    ASSERT_EQ(list.Add(ZTWString(u"stale"), 9), 0);
    ASSERT_EQ(module.GetPriceNumberNames(ktyKeyObj(1), list), 0);
    EXPECT_EQ(Entries(list), Names{}) << "another edition";

    Sql("UPDATE cnf SET cnfvalc = 'Dunka' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
    CentralConfig central(factory);
    ASSERT_EQ(central.Load(), 0);
    ASSERT_EQ(central.IsCustomer(4), 1);
    ASSERT_EQ(list.Add(ZTWString(u"stale"), 9), 0);
    ASSERT_EQ(module.GetPriceNumberNames(ktyKeyObj(1), list), 0) << log.All();
    EXPECT_EQ(Entries(list), (Names{{0, "Base price (0)"}, {1, "Regular price (1)"}, {2, "Offer price (2)"}}));
    ASSERT_EQ(module.GetPriceNumberNames(ktyKeyObj(2), list), 0);
    EXPECT_EQ(Entries(list), Names{});
}

TEST_F(ModVgbSessionTest, FolderMovesRefuseItselfAndItsChildrenAndEndOnALoopInTheStoredParents) {
    const struct {
        const char *name;
        int32_t folder, parent;
        int32_t wantRc;
        const char *wantParent;
        size_t wantShown;
    } cases[] = {
        {"into itself", 9810001, 9810001, 0, "0", 1},
        {"into its grandchild", 9810001, 9810003, 0, "0", 1},
        {"into its parent's sibling", 9810003, 9810004, 0, "9810004", 0},
        {"to the top level", 9810002, 0, 0, "0", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        g_shown.clear();
        EXPECT_EQ(module.MoveTemplateFolder(F(c.folder), F(c.parent)), c.wantRc) << log.All();
        EXPECT_EQ(Parent(c.folder), c.wantParent);
        ASSERT_EQ(g_shown.size(), c.wantShown);
        if (c.wantShown)
            EXPECT_EQ(g_shown[0].buttons, IxAlertOk);
    }

    // Two folders whose parents lead to each other.
    Sql("INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES "
        "(9810005, 0, 9810006, 'Loop A', 1, 3, 17, 0), (9810006, 0, 9810005, 'Loop B', 1, 3, 17, 0)");
    EXPECT_EQ(module.MoveTemplateFolder(F(9810001), F(9810005)), VESKNGERR_HIR_LOOP);
    EXPECT_EQ(Parent(9810001), "0") << "nothing written";
    // The caller shows the code: the shipped errors say what it means.
    shippedtexts::ShippedMessages errors{3, 30013};
    EXPECT_EQ(Narrow(GetTextById(VESKNGERR_HIR_LOOP)),
              "The folder hierarchy in the database is damaged: a folder's parents lead back to itself.");
}

TEST_F(ModVgbSessionTest, AFailedTemplateMoveLeavesTheOldLinkGoneAndAFolderDeleteMovesEverythingUp) {
    // Template 20 is filed in Beside as well: the new link cannot be inserted twice.
    Sql("INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES "
        "(9810004, 0, 20, 17, 0, 0)");
    EXPECT_NE(module.MoveTemplateToFolder(vgbKeyObj(20), F(9810004), F(9810002)), 0);
    EXPECT_EQ(Links(20), "9810004") << "the old link went before the failed insert";
    EXPECT_EQ(module.MoveTemplateToFolder(vgbKeyObj(22), F(9810004), F(9810002)), 0) << log.All();
    EXPECT_EQ(Links(22), "9810004");
    EXPECT_EQ(module.MoveTemplateToFolder(vgbKeyObj(0), F(9810004), F(9810002)), 0) << "no template, nothing";

    // No keeps the folder.
    g_answer = IxAlertNo;
    EXPECT_EQ(module.DeleteTemplateFolder(F(9810002)), 0);
    ASSERT_EQ(g_shown.size(), 1u);
    EXPECT_EQ(g_shown[0].text, "Are you sure to delete the folder \"Middle\"?");
    EXPECT_EQ(g_shown[0].buttons, IxAlertYes | IxAlertNo);
    EXPECT_EQ(Parent(9810002), "9810001");

    // A second-level folder: its sub-folder and its templates move into its parent.
    g_answer = IxAlertYes;
    EXPECT_EQ(module.DeleteTemplateFolder(F(9810002)), 0) << log.All();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM hir WHERE hirkeyi = 9810002"), "0");
    EXPECT_EQ(Parent(9810003), "9810001");
    EXPECT_EQ(Links(20), "9810004");
    EXPECT_EQ(Links(21), "9810003");

    // A folder whose link cannot move up (the template is in Top already): the error ends the
    // delete, and the folder stays with its links.
    Sql("INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES "
        "(9810003, 0, 20, 17, 0, 0), (9810001, 0, 20, 17, 0, 0)");
    EXPECT_NE(module.DeleteTemplateFolder(F(9810003)), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM hir WHERE hirkeyi = 9810003"), "1");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM ohz WHERE ohzhirkeyi = 9810003 AND ohztyps = 17"), "2");

    // At the top level the templates end up in no folder.
    EXPECT_EQ(module.DeleteTemplateFolder(F(9810001)), 0) << log.All();
    EXPECT_EQ(Parent(9810003), "0");
    EXPECT_EQ(Links(20), "9810003,9810004");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM hir WHERE hirkeyi = 9810001"), "0");
}

TEST_F(ModVgbSessionTest, ATemplateHeldByAnotherUserIsNotDeletedAndAFreeOneLosesItsRowsFirst) {
    DocParam job;
    job._nVgbKey = 21; // held by LAYOUT
    g_shown.clear();
    EXPECT_EQ(module.DeleteTemplateDocument(job), 0) << "its own error shown, nothing left for the dialog";
    ASSERT_EQ(g_shown.size(), 1u);
    {
        // The code shown has its text among the shipped errors.
        shippedtexts::ShippedMessages errors{3, 30013};
        EXPECT_EQ(Narrow(GetTextById(VESKNGERR_VGB_LOCKED)), "The template is being edited by another user.");
    }
    EXPECT_EQ(Text("SELECT vgbbenc FROM vgb WHERE vgbkeyi = 21"), "LAYOUT");

    job._nVgbKey = 22;
    g_shown.clear();
    const int32_t rc = module.DeleteTemplateDocument(job);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM vgb WHERE vgbkeyi = 22"), "0") << log.All();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM ohz WHERE ohzobjkeyi = 22 AND ohztyps = 17"), "0") << "its links went with it";
    // Without a file server the stored file cannot go: the template is deleted all the same.
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(g_shown.empty()) << g_shown[0].text;
}

} // namespace mod_vgb_test
