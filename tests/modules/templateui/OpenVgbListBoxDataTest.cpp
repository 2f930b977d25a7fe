// The open-template dialog's template list on a copy of the demo database: the template
// workshop's templates (General Template "Main layout") by cluster, folder and state, the
// in-use mark, the sort by each column with the General Template kept on top of the name
// column, and the selection kept over a reload.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bnuData.h"
#include "datamodel/hirData.h"
#include "datamodel/ktyData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "modules/templateui/OpenVgbListBoxData.h"
#include "tests/base/core/list/RecordingListControl.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/io/config/TextResources.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace open_vgb_list_box_data_test {

using L = OpenVgbListBoxData;
constexpr int32_t kWorkshop = 9600001, kHarbour = 9600011;

// The messages (the General Template's name) and the labels (the states) as the texts.
class ListTexts : public ZTTextHandler {
public:
    ListTexts() {
        LBArray2 languages;
        ZTSetDefaultTextLanguages(languages);
        EXPECT_EQ(ZTLoadTextResource(messages, languages, 30004), 0);
        EXPECT_EQ(ZTLoadTextResource(labels, languages, 30005), 0);
        SetLanguage(3);
        ZTSetApplicationTextHandler(this);
    }
    ~ListTexts() override { ZTSetApplicationTextHandler(nullptr); }
    int32_t GetText(int32_t key, ZTWString &out) override {
        return ((key >> 16) == 5 ? messages : labels).GetText(GetLanguage(), key, out);
    }

private:
    ZTTextProvider messages, labels;
};

class OpenVgbListBoxDataTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(demosession::W("EDITOR"))), 0) << log.All();
        // A template of a state that is never listed, dates and a holder, Inland layout used by
        // a catalogue, and a folder holding beta harbour and a link of another kind.
        Sql("INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES "
            "(9830001, 9600001, 0, 'Hidden away', 1, NULL, 2)");
        Sql("UPDATE vgb SET vgbdlad = '2026-12-03 10:00:00', vgbbenc = 'LAYOUT', vgbnlbc = 'EDITOR' WHERE vgbkeyi = "
            "9600102");
        Sql("UPDATE vgb SET vgbdlad = '2025-05-01 09:00:00' WHERE vgbkeyi = 9600104");
        Sql("UPDATE vgb SET vgbdlad = '2026-01-15 12:00:00' WHERE vgbkeyi = 9600105");
        Sql("UPDATE kat SET katvgbkeyi = 9600104 WHERE katkeyi = (SELECT MIN(katkeyi) FROM kat)");
        Sql("INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES "
            "(9830010, 0, 0, 'Harbour files', 9600011, 5, 17, 0)");
        Sql("INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES "
            "(9830010, 0, 9600102, 17, 0, 0), (9830010, 0, 9600104, 4, 0, 0)");
        list = std::make_unique<L>(factory);
        ASSERT_EQ(list->DefineColumns(), 0);
        list->SetListControl(&control);
    }
    void TearDown() override {
        if (list)
            list->SetListControl(nullptr);
        list.reset();
        EditorSession::TearDown();
    }
    // The column's texts in row order.
    std::vector<std::string> Column(int32_t id) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < list->GetRowCount(); ++i)
            out.push_back(testsupport::Narrow(list->GetCellText(id, list->GetRowKey(i))));
        return out;
    }
    std::vector<std::string> SortedBy(int32_t position, int32_t descending) {
        list->SetSortColumn(position);
        list->m_sortDescending = descending;
        list->Resort();
        return Column(L::kName);
    }
    int32_t Load(int32_t cluster, int32_t showInactive, int32_t force = 1, int32_t folder = 0) {
        return list->Load(ktyKeyObj(kWorkshop), cluster, hirKeyObj(folder, 0), showInactive, force);
    }

    ListTexts texts;
    listtest::RecordingListControl control;
    std::unique_ptr<L> list;
};

TEST_F(OpenVgbListBoxDataTest, TheCatalogueTypesTemplatesByClusterFolderAndStateWithTheirCells) {
    ASSERT_EQ(Load(-1, 0), 0) << log.All();
    std::vector<std::string> names = SortedBy(0, 0);
    EXPECT_EQ(names, (std::vector<std::string>{" <General Template>", "beta harbour", "cluster-free layout",
                                               "Inland layout"}))
        << "active ones only; never the hidden one";
    ASSERT_EQ(Load(-1, 1), 0);
    EXPECT_EQ(SortedBy(0, 0), (std::vector<std::string>{" <General Template>", "Alpha harbour", "beta harbour",
                                                       "cluster-free layout", "Inland layout", "Zeta special"}));
    EXPECT_EQ(Column(L::kStatus), (std::vector<std::string>{"active", "inactive", "active", "active", "active",
                                                           "inactive"}));
    EXPECT_EQ(Column(L::kInUse), (std::vector<std::string>{"", "", "", "", "#", ""}));
    EXPECT_TRUE(list->IsInUse(9600104));
    EXPECT_NE(list->GetCellGraphic(L::kInUse, 9600104), nullptr) << "the oval";
    EXPECT_EQ(list->GetCellGraphic(L::kInUse, 9600102), nullptr);
    EXPECT_EQ(list->GetCellGraphic(L::kName, 9600104), nullptr);
    EXPECT_EQ(Column(L::kUser)[2], "LAYOUT");
    EXPECT_EQ(Column(L::kLastUser)[2], "EDITOR");
    EXPECT_FALSE(Column(L::kLastModified)[2].empty());
    EXPECT_EQ(Column(L::kLastModified)[0], "") << "never saved: no date rather than the null date";

    // A cluster: its own templates; a folder: its template links only.
    ASSERT_EQ(Load(kHarbour, 0), 0);
    EXPECT_EQ(SortedBy(0, 0), std::vector<std::string>{"beta harbour"}) << "the inactive Alpha harbour left out";
    ASSERT_EQ(Load(0, 0), 0);
    EXPECT_EQ(SortedBy(0, 0), (std::vector<std::string>{" <General Template>", "cluster-free layout"}))
        << "the Global entry: without cluster, also none at all";
    ASSERT_EQ(Load(kHarbour, 1, 1, 9830010), 0);
    EXPECT_EQ(Column(L::kName), std::vector<std::string>{"beta harbour"});
}

TEST_F(OpenVgbListBoxDataTest, EachColumnSortsBothWaysDatesByTimeAndTheGeneralTemplateStaysOnTop) {
    ASSERT_EQ(Load(-1, 0), 0);
    EXPECT_EQ(SortedBy(0, 1), (std::vector<std::string>{" <General Template>", "Inland layout", "cluster-free layout",
                                                       "beta harbour"}))
        << "descending, the General Template still first";
    // Last modified (position 5): no date first, then by time across months and years.
    EXPECT_EQ(SortedBy(5, 0), (std::vector<std::string>{" <General Template>", "Inland layout", "cluster-free layout",
                                                       "beta harbour"}));
    EXPECT_EQ(SortedBy(5, 1), (std::vector<std::string>{"beta harbour", "cluster-free layout", "Inland layout",
                                                       " <General Template>"}))
        << "other columns leave the General Template where it sorts";
    // The in-use column (position 2): the used one last ascending.
    EXPECT_EQ(SortedBy(2, 0).back(), "Inland layout");
}

TEST_F(OpenVgbListBoxDataTest, AnUnchangedLoadTouchesNothingAndAReloadKeepsTheSelectionOfWhatIsStillListed) {
    ASSERT_EQ(Load(-1, 1), 0);
    ASSERT_EQ(SortedBy(0, 0).size(), 6u);
    // The user selects Alpha harbour and Inland layout.
    ZTObjArr chosen;
    ASSERT_EQ(chosen.Add(vgbKeyObj(9600103)), 0);
    ASSERT_EQ(chosen.Add(vgbKeyObj(9600104)), 0);
    ASSERT_TRUE(list->SelectKeys(chosen));
    control.Take();
    EXPECT_EQ(list->Load(ktyKeyObj(kWorkshop), -1, hirKeyObj(0, 0), 1, 0), 0);
    EXPECT_TRUE(control.Take().empty()) << "the same arguments unforced: nothing told";
    ZTObjArr selected;
    ASSERT_TRUE(list->GetSelectedKeys(selected));
    ASSERT_EQ(selected.GetCount(), 2);

    // Without the inactive ones: Inland layout stays selected, Alpha harbour is gone.
    ASSERT_EQ(Load(-1, 0, 0), 0);
    ASSERT_TRUE(list->GetSelectedKeys(selected));
    ASSERT_EQ(selected.GetCount(), 1);
    EXPECT_EQ(static_cast<const vgbKeyObj *>(selected.GetAt(0))->vgbkeyi, 9600104);
    // A catalogue type that cannot be read: nothing listed, its error told.
    EXPECT_NE(list->Load(ktyKeyObj(9839999), -1, hirKeyObj(0, 0), 0, 1), 0);
    EXPECT_EQ(list->GetRowCount(), 0);
    EXPECT_FALSE(list->GetSelectedKeys(selected));
}

} // namespace open_vgb_list_box_data_test
