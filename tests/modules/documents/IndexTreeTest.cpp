// The catchword tree's loader on a copy of the demo database with catchwords of the test's own:
// two variant types of one catalogue type, one with the alphabet "$(aAäÄ)$(bB)"; letter nodes at
// the configured levels, the alphabet's order, the children flags and the depth of a node.
#include "modules/documents/catchwords/IndexTree.h"

#include "modules/documents/catchwords/EditIndexListData.h"
#include "modules/documents/catchwords/IndexData2.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/value/LBObjArr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "platform/sys/Utf8.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace index_tree_test {

constexpr int32_t kType = 12800, kGerman = 12801, kPlain = 12802;
// Catchwords: apfel (with the children Kern and Boskop), Ähre, Birne, a second Birne and one
// without a name; the German rows, and plain rows of other names for apfel only.
constexpr int32_t kApfel = 12810, kAehre = 12811, kBirne = 12812, kBirne2 = 12813, kNameless = 12814;
constexpr int32_t kKern = 12820, kBoskop = 12821;

std::string Cwo(int32_t key, int32_t kvt, int32_t parent, const char *name) {
    return "INSERT INTO cwo (cwokeyi, cwokvtkeyi, cwoktykeyi, cwocwokeyi, cwobezc, cwoflgi) VALUES (" +
           std::to_string(key) + ", " + std::to_string(kvt) + ", " + std::to_string(kType) + ", " +
           std::to_string(parent) + ", '" + name + "', 0);";
}

class IndexTreeTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql("INSERT INTO kty (ktykeyi, ktyvgbkeyi, ktykatkeyi, ktykvtkeyi, ktyabpkeyi, ktybezc, ktyinac) VALUES (" +
            std::to_string(kType) + ", 0, 0, " + std::to_string(kGerman) + ", 0, 'Index type', '');"
            "INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtbezc, kvtsrtc) VALUES (" + std::to_string(kGerman) + ", " +
            std::to_string(kType) + ", 'German', '$(aAäÄ)$(bB)'), (" + std::to_string(kPlain) + ", " +
            std::to_string(kType) + ", 'Plain', '');" +
            Cwo(kApfel, kGerman, 0, "apfel") + Cwo(kAehre, kGerman, 0, "Ähre") + Cwo(kBirne, kGerman, 0, "Birne") +
            Cwo(kBirne2, kGerman, 0, "Birne") + Cwo(kNameless, kGerman, 0, "") + Cwo(kKern, kGerman, kApfel, "Kern") +
            Cwo(kBoskop, kGerman, kApfel, "Boskop") + Cwo(kApfel, kPlain, 0, "Apple") + Cwo(kKern, kPlain, kApfel, "Core"));
        Settings();
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        // As opening a document of the type does.
        ASSERT_EQ(ClientCatalogTypeMgr(factory).LoadCatalogType(ktyKeyObj(kType), 0), 0) << log.All();
        app = std::make_unique<modtest::FactoryApp>(factory);
        loader = std::make_unique<IndexTreeLoader>(app.get(), &nodes);
    }
    // Central settings written before the login reads them.
    virtual void Settings() {}

    // The names of a loaded node's children, in order.
    static std::vector<std::string> Names(const ZTObjGroup &group) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < group.GetChildren().GetCount(); ++i) {
            const ZTWString &name = group.GetChildren().GetName(i);
            out.push_back(psys::Utf16ToUtf8(std::u16string(name.GetText(), size_t(name.GetLength()))));
        }
        return out;
    }
    // The loaded node of a key.
    ZTObjGroup *Node(const ZTDataSet2 &key) { return static_cast<ZTObjGroup *>(nodes.Find(key)); }
    ZTObjGroup *Load(const ZTDataSet2 &key) {
        ZTObjGroup *node = Node(key);
        EXPECT_NE(node, nullptr);
        if (node)
            EXPECT_EQ(loader->LoadChildren(*node), 0);
        return node;
    }

    ZTObjHashTable nodes{8003};
    std::unique_ptr<modtest::FactoryApp> app;
    std::unique_ptr<IndexTreeLoader> loader;
    ZTObjGroup root{RootKeyObj(RootKeyObj::kTreeRoot)};
};

// Every level grouped by default: the letters in the alphabet's order, each showing the first
// initial met in its group; below a letter the catchwords of equal initials, ordered by what
// follows; below a catchword its children under letters again.
TEST_F(IndexTreeTest, LettersGroupTheCatchwordsInTheAlphabetsOrder) {
    ASSERT_EQ(loader->LoadChildren(root), 0);
    EXPECT_TRUE(Names(root).empty()) << "no context";

    loader->SetContext(ktyKeyObj(kType), kvtKeyObj(kGerman));
    ASSERT_EQ(loader->LoadChildren(root), 0);
    EXPECT_EQ(Names(root), (std::vector<std::string>{"", "a", "B"})) << "an empty name has a letter of its own";
    EXPECT_EQ(loader->HasChildren(root), 1);

    ZTObjGroup *a = Load(LetterKeyObj(ktyKeyObj(kType), ZTWString(u"a")));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Names(*a), (std::vector<std::string>{"Ähre", "apfel"}));
    EXPECT_EQ(loader->HasChildren(*a), 1);
    ZTObjGroup *b = Load(LetterKeyObj(ktyKeyObj(kType), ZTWString(u"B")));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Names(*b), (std::vector<std::string>{"Birne", "Birne"})) << "two catchwords of one name";
    ZTObjGroup *blank = Load(LetterKeyObj(ktyKeyObj(kType), ZTWString()));
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(Names(*blank), (std::vector<std::string>{""}));

    ZTObjGroup *apfel = Node(cwoKeyObj(kApfel, kGerman));
    ASSERT_NE(apfel, nullptr);
    EXPECT_EQ(loader->HasChildren(*apfel), 1);
    EXPECT_EQ(loader->HasChildren(*Node(cwoKeyObj(kBirne, kGerman))), 0);
    EXPECT_EQ(loader->GetDepth(cwoKeyObj(kApfel, kGerman)), 1) << "a letter above adds no level";
    ASSERT_EQ(loader->LoadChildren(*apfel), 0);
    EXPECT_EQ(Names(*apfel), (std::vector<std::string>{"K", "B"})) << "outside the alphabet comes first";
    ZTObjGroup *k = Load(LetterKeyObj(cwoKeyObj(kApfel, kGerman), ZTWString(u"K")));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(Names(*k), (std::vector<std::string>{"Kern"}));
    EXPECT_EQ(loader->GetDepth(cwoKeyObj(kKern, kGerman)), 2);

    // Released, the levels below go from the table; the catchword itself stays.
    ASSERT_EQ(loader->ReleaseGroup(*apfel), 0);
    EXPECT_TRUE(Names(*apfel).empty());
    EXPECT_EQ(Node(cwoKeyObj(kKern, kGerman)), nullptr);
    EXPECT_NE(Node(cwoKeyObj(kApfel, kGerman)), nullptr);
}

// The other variant type shows its own rows, by code unit without an alphabet.
TEST_F(IndexTreeTest, AnotherVariantTypeShowsItsOwnNames) {
    loader->SetContext(ktyKeyObj(kType), kvtKeyObj(kPlain));
    ASSERT_EQ(loader->LoadChildren(root), 0);
    EXPECT_EQ(Names(root), (std::vector<std::string>{"A"}));
    ZTObjGroup *a = Load(LetterKeyObj(ktyKeyObj(kType), ZTWString(u"A")));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Names(*a), (std::vector<std::string>{"Apple"}));
    ZTObjGroup *apple = Load(cwoKeyObj(kApfel, kPlain));
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(Names(*apple), (std::vector<std::string>{"C"}));
}

class IndexTreeSettingsTest : public IndexTreeTest {
protected:
    void Settings() override {
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Catchwords', 'ShowSortingLevel1', "
            "'no'), ('VESK', 'Catchwords', 'ShowSortingLevel2', 'x'), ('VESK', 'Catchwords', 'SortInGroup', 'y');");
    }
};

// Level 1 not grouped: the catchwords straight below the root, ordered inside their group by the
// alphabet's own order (a before Ä); level 2 keeps its default, grouped, for a value it does not
// know.
TEST_F(IndexTreeSettingsTest, TheSettingsChooseTheGroupedLevelsAndTheOrderInsideAGroup) {
    loader->SetContext(ktyKeyObj(kType), kvtKeyObj(kGerman));
    EXPECT_FALSE(loader->IsLetterLevel(1));
    EXPECT_TRUE(loader->IsLetterLevel(2));
    EXPECT_EQ(loader->GetSortInGroup(), 1);
    ASSERT_EQ(loader->LoadChildren(root), 0);
    EXPECT_EQ(Names(root), (std::vector<std::string>{"", "apfel", "Ähre", "Birne", "Birne"}));
    ZTObjGroup *apfel = Load(cwoKeyObj(kApfel, kGerman));
    ASSERT_NE(apfel, nullptr);
    EXPECT_EQ(Names(*apfel), (std::vector<std::string>{"K", "B"}));
    EXPECT_EQ(loader->GetDepth(cwoKeyObj(kApfel, kGerman)), 1);
}

// The list under the tree: the number, then the name of each variant type's row in a column of
// that type (by name), empty where the catchword has no row; new keys, new rows.
TEST_F(IndexTreeTest, TheDetailListShowsTheNamesOfEveryVariantType) {
    IndexData2 list(app.get());
    ZTKeyArr keys;
    for (const int32_t key : {kApfel, kAehre})
        ASSERT_EQ(keys.Add(key), 0);
    ASSERT_EQ(list.Load(kType, 0, keys), 0) << log.All();
    EXPECT_EQ(list.GetName(), ZTString("IndexData"));
    std::vector<std::string> titles;
    for (int32_t i = 0; i < list.GetColumnCount(); ++i) {
        const ZTWString title = list.GetColumnTitle(list.GetColumnIdAt(i));
        titles.push_back(psys::Utf16ToUtf8(std::u16string(title.GetText(), size_t(title.GetLength()))));
    }
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(list.GetColumnIdAt(1), kGerman + 1);
    EXPECT_EQ(list.GetColumnIdAt(2), kPlain + 1);
    EXPECT_EQ((std::vector<std::string>{titles[1], titles[2]}), (std::vector<std::string>{"German", "Plain"}));
    const auto cell = [&](int32_t column, int32_t row) {
        const ZTWString text = list.GetCellText(column, row);
        return psys::Utf16ToUtf8(std::u16string(text.GetText(), size_t(text.GetLength())));
    };
    ASSERT_EQ(list.GetRowCount(), 2);
    EXPECT_EQ(cell(IndexData2::kIdColumn, kApfel), std::to_string(kApfel));
    EXPECT_EQ(cell(kGerman + 1, kApfel), "apfel");
    EXPECT_EQ(cell(kPlain + 1, kApfel), "Apple");
    EXPECT_EQ(cell(kGerman + 1, kAehre), "Ähre");
    EXPECT_EQ(cell(kPlain + 1, kAehre), "") << "no plain row";

    ZTKeyArr other;
    ASSERT_EQ(other.Add(kKern), 0);
    ASSERT_EQ(list.Reload(other), 0);
    ASSERT_EQ(list.GetRowCount(), 1);
    EXPECT_EQ(list.GetRowKey(0), kKern);
    EXPECT_EQ(cell(kPlain + 1, kKern), "Core");
}

// The edit dialog's grid: a new catchword's rows of both variant types; a name typed into one row
// fills the empty other with "-", in all-variants mode every row takes it, and switching the mode
// on copies the first row's name to all.
TEST_F(IndexTreeTest, TheEditGridFillsEmptyNamesAndCopiesInAllVariantsMode) {
    EditIndexListData grid(app.get());
    ASSERT_EQ(grid.SetupColumns(), 0);
    ZTObjArr rows;
    for (const int32_t kvt : {kGerman, kPlain}) {
        cwoData row;
        row.cwokvtkeyi = kvt;
        row.cwoktykeyi = kType;
        ASSERT_EQ(rows.Add(row), 0);
    }
    ASSERT_EQ(grid.Fill(rows), 0) << log.All();
    const auto cell = [&](int32_t column, int32_t row) {
        const ZTWString text = grid.GetCellText(column, row);
        return psys::Utf16ToUtf8(std::u16string(text.GetText(), size_t(text.GetLength())));
    };
    const auto names = [&]() {
        std::vector<std::string> out;
        for (int32_t i = 0; i < grid.GetRows().GetCount(); ++i) {
            const ZTWString &name = static_cast<const cwoData *>(grid.GetRows().GetAt(i))->cwobezc;
            out.push_back(psys::Utf16ToUtf8(std::u16string(name.GetText(), size_t(name.GetLength()))));
            EXPECT_EQ(cell(EditIndexListData::kNameColumn, i), out.back()) << "the cell shows the row's name";
        }
        return out;
    };
    ASSERT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(cell(EditIndexListData::kTypeColumn, 0), "German");
    EXPECT_EQ(cell(EditIndexListData::kTypeColumn, 1), "Plain");
    int32_t flags = 0, limit = 0;
    EXPECT_EQ(grid.GetCellEditor(EditIndexListData::kNameColumn, 0, flags, limit), MCInplData2::kTextField);
    EXPECT_EQ(limit, 80);

    EXPECT_EQ(grid.SetCellText(EditIndexListData::kNameColumn, 0, ZTWString(u"Birne")), 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"Birne", "-"}));
    EXPECT_EQ(grid.SetCellText(EditIndexListData::kNameColumn, 1, ZTWString(u"Pear")), 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"Birne", "Pear"}));
    EXPECT_EQ(grid.SetCellText(EditIndexListData::kTypeColumn, 1, ZTWString(u"Other")), 0);
    EXPECT_EQ(cell(EditIndexListData::kTypeColumn, 1), "Plain") << "the type's name is not edited";

    ASSERT_EQ(grid.SetAllVariants(1), 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"Birne", "Birne"}));
    EXPECT_EQ(grid.SetCellText(EditIndexListData::kNameColumn, 1, ZTWString(u"Quitte")), 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"Quitte", "Quitte"}));

    // A variant type that cannot be read leaves the grid empty.
    cwoData lost;
    lost.cwokvtkeyi = 12899;
    ASSERT_EQ(rows.Add(lost), 0);
    EXPECT_NE(grid.Fill(rows), 0);
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_EQ(grid.GetRows().GetCount(), 0);
}

} // namespace index_tree_test
