// The attribute list model over the context shop: values ordered by their type's kind, the
// field and flag columns the type and the central configuration show, and the placeholders.
#include "app/core/PlhMessage.h"
#include "base/core/list/MCDataBas2.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/aezData.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "managers/objects/Element.h"
#include "managers/objects/plhData.h"
#include "managers/proxies/ClientElementMgr.h"
#include "modules/elementlists/AttributeListBoxData.h"
#include "tests/base/core/list/RecordingListControl.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/modules/elementlists/ElementListsDemoSession.h"
#include "managers/impl/IArticleRightsMgr.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace attribute_list_box_data_test {

using namespace elementliststest;
using testsupport::Narrow;

ZTObjArr Articles(const std::vector<int32_t> &keys) {
    ZTObjArr out;
    for (int32_t key : keys)
        EXPECT_EQ(out.Add(artKeyObj(key, kVariant)), 0);
    return out;
}

aflKeyObj Afl(int32_t article, int32_t type) {
    return aflKeyObj(article, kVariant, type);
}

int32_t Sign(int32_t value) {
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

class AttributeListBoxDataTest : public ElementListsDemoSession {
protected:
    void SetUp() override {
        ElementListsDemoSession::SetUp();
        if (HasFatalFailure())
            return;
        model = std::make_unique<AttributeListBoxData>(*app);
        ASSERT_EQ(model->DefineColumns(), 0);
        model->SetListControl(&control);
    }
    void TearDown() override {
        model.reset();
        ElementListsDemoSession::TearDown();
    }
    int32_t RowOf(const aflKeyObj &key) const {
        for (int32_t i = 0; i < model->GetRowCount(); ++i) {
            const aflKeyObj row = model->GetRowAttribute(model->GetRowKey(i));
            if (row.aflartkeyi == key.aflartkeyi && row.aflftykeyi == key.aflftykeyi)
                return i;
        }
        return -1;
    }
    std::string Cell(int32_t column, const aflKeyObj &key) {
        const int32_t row = RowOf(key);
        return row < 0 ? "(no row)" : Narrow(model->GetCellText(column, model->GetRowKey(row)));
    }
    bool Hidden(int32_t column) { return (model->GetColumnFlags(column) & MCDataBas2::kColumnHidden) != 0; }

    listtest::RecordingListControl control;
    std::unique_ptr<AttributeListBoxData> model;
};

// Each column in its place with its title, width and control: the leading ones, then the five
// field columns titled by their defaults and the five flag columns titled F1 to F5.
TEST_F(AttributeListBoxDataTest, ColumnsStandInTheirOrderWithTitlesWidthsAndControls) {
    struct Expected {
        int32_t id;
        std::string title; // "#n" for text id (6 << 16) | n, "@n" for (303 << 16) | n
        int16_t width;
        int32_t control;
    };
    using L = AttributeListBoxData;
    const std::vector<Expected> expected = {
        {L::kAttribute, "#1138", 40, 20263},   {L::kValue, "#1139", 40, 20264},
        {L::kInformation, "#1140", 40, 20265}, {L::kOrder, "#1141", 10, 20266},
        {L::kArticleName, "#1135", 60, 20267}, {L::kArticleNumber, "#1136", 60, 20268},
        {L::kOrderNumber, "#1137", 60, 20269}, {L::kFirstField, "@1", 40, 20270},
        {L::kFirstField + 1, "@2", 40, 20271}, {L::kFirstField + 2, "@3", 40, 20272},
        {L::kFirstField + 3, "@4", 40, 20273}, {L::kLastField, "@5", 40, 20274},
        {L::kFirstFlag, "F1", 40, 20370},      {L::kFirstFlag + 1, "F2", 40, 20371},
        {L::kFirstFlag + 2, "F3", 40, 20372},  {L::kFirstFlag + 3, "F4", 40, 20373},
        {L::kLastFlag, "F5", 40, 20374},
    };
    ASSERT_EQ(model->GetColumnCount(), static_cast<int32_t>(expected.size()));
    for (int32_t i = 0; i < model->GetColumnCount(); ++i) {
        const Expected &e = expected[static_cast<size_t>(i)];
        const int32_t id = model->GetColumnIdAt(i);
        EXPECT_EQ(id, e.id) << "position " << i;
        const int32_t textId = model->GetColumnTitleId(id);
        const std::string title = textId == -1            ? Narrow(model->GetColumnTitle(id))
                                  : (textId >> 16) == 303 ? "@" + std::to_string(textId & 0xFFFF)
                                                          : "#" + std::to_string(textId & 0xFFFF);
        EXPECT_EQ(title, e.title) << "column " << id;
        EXPECT_EQ(model->GetColumnWidth(id), e.width) << "column " << id;
        EXPECT_EQ(model->GetColumnPaletteId(id), e.control) << "column " << id;
    }
}

TEST_F(AttributeListBoxDataTest, ValuesCompareByTheirTypesKindAndAcrossTypesAsTexts) {
    ASSERT_EQ(model->SetArticles(Articles({kBench}), ElementKey(kTerrace)), 0) << log.All();
    EXPECT_EQ(model->GetRowCount(), 2);
    // The table is not the terrace's and the front document gives no element for it: the build
    // ends there without an error, and the chair after it is not listed either.
    ASSERT_EQ(model->SetArticles(Articles({kBench, kTable, kGardenChair}), ElementKey(kTerrace)), 0) << log.All();
    EXPECT_EQ(model->GetRowCount(), 2);
    EXPECT_EQ(RowOf(Afl(kGardenChair, kSize)), -1);
    const AttrListEntry *bench = model->FindEntryByKey(Afl(kBench, kLength));
    ASSERT_NE(bench, nullptr);
    EXPECT_EQ(bench->element.prokeyi, kTerrace);

    // The terrace holds the table too, as long as the test runs.
    Element *terrace = ClientElementMgr(factory).FindElement(ElementKey(kTerrace), 0);
    ASSERT_NE(terrace, nullptr);
    aezData table;
    table.aezprokeyi = kTerrace;
    table.aezkavkeyi = kVariant;
    table.aezartkeyi = kTable;
    table.aeznums = 3;
    ASSERT_EQ(terrace->AddArticleAssignment(table), 0);
    ASSERT_EQ(model->SetArticles(Articles({kBench, kTable}), ElementKey(kTerrace)), 0) << log.All();
    EXPECT_EQ(model->GetRowCount(), 4);
    struct Case {
        int32_t column;
        aflKeyObj a;
        aflKeyObj b;
        int32_t order;
    };
    const std::vector<Case> cases = {
        {AttributeListBoxData::kValue, Afl(kBench, kLength), Afl(kTable, kLength), 1},       // 10 after 9
        {AttributeListBoxData::kValue, Afl(kBench, kLoad), Afl(kTable, kLoad), -1},          // 2.5 before 10
        {AttributeListBoxData::kValue, Afl(kBench, kLength), Afl(kTable, kLoad), 0},         // "10" and "10" as texts
        {AttributeListBoxData::kValue, Afl(kTable, kLength), Afl(kBench, kLoad), 1},         // "9" after "2.5" as texts
        {AttributeListBoxData::kAttribute, Afl(kBench, kLength), Afl(kBench, kLoad), -1},    // "Length" before "Load"
        {AttributeListBoxData::kOrder, Afl(kBench, kLoad), Afl(kTable, kLength), 1},         // 2 after 1
        {AttributeListBoxData::kFirstFlag + 1, Afl(kBench, kLoad), Afl(kBench, kLength), 1}, // No (2) after Yes (1)
        {AttributeListBoxData::kArticleName, Afl(kTable, kLoad), Afl(kBench, kLoad), 1},     // "Table" after "Bench"
    };
    for (const Case &c : cases) {
        const AttributeListSelector selector(factory, c.column);
        const AttrListEntry *a = model->FindEntryByKey(c.a);
        const AttrListEntry *b = model->FindEntryByKey(c.b);
        ASSERT_TRUE(a && b) << "column " << c.column;
        EXPECT_EQ(Sign(selector.Compare(a, b)), c.order) << "column " << c.column;
    }
    // Sorted by the value, descending: the loads' 10 and 2.5 and the lengths' 10 and 9 keep their kind.
    model->SetSortColumn(model->GetColumnPosition(AttributeListBoxData::kValue));
    model->m_sortDescending = 1;
    model->Resort();
    EXPECT_LT(RowOf(Afl(kBench, kLength)), RowOf(Afl(kTable, kLength)));

    // Without a front document and without element nothing is listed; an unknown article stops.
    WithoutFrontDocument();
    EXPECT_EQ(Cell(AttributeListBoxData::kValue, Afl(kBench, kLength)), "");
    ASSERT_EQ(model->SetArticles(Articles({kBench}), proKeyObj()), 0);
    EXPECT_EQ(model->GetRowCount(), 0);
    EXPECT_EQ(model->SetArticles(Articles({15299999}), proKeyObj()), 0xE0039);
}

TEST_F(AttributeListBoxDataTest, TheTypesFieldsAndTheConfiguredFlagColumnsShowAndCellsGivePlaceholders) {
    ASSERT_EQ(model->SetArticles(Articles({kBench}), ElementKey(kTerrace)), 0) << log.All();
    control.selection = {RowOf(Afl(kBench, kLoad))};
    model->Resort();
    // The load has two fields: those columns carry its labels, the three others are hidden.
    EXPECT_EQ(Narrow(model->GetColumnTitle(AttributeListBoxData::kFirstField)), "Grade");
    EXPECT_EQ(Narrow(model->GetColumnTitle(AttributeListBoxData::kFirstField + 1)), "Note");
    EXPECT_FALSE(Hidden(AttributeListBoxData::kFirstField + 1));
    EXPECT_TRUE(Hidden(AttributeListBoxData::kFirstField + 2));
    EXPECT_TRUE(Hidden(AttributeListBoxData::kLastField));
    // Only "AttrUsrFld2" is configured: F2 shows as "Eco", the other flags are hidden.
    EXPECT_EQ(model->IsFlagShown(1), 1);
    EXPECT_EQ(Narrow(model->GetColumnTitle(AttributeListBoxData::kFirstFlag + 1)), "Eco");
    EXPECT_FALSE(Hidden(AttributeListBoxData::kFirstFlag + 1));
    EXPECT_TRUE(Hidden(AttributeListBoxData::kFirstFlag));
    EXPECT_EQ(Cell(AttributeListBoxData::kFirstFlag + 1, Afl(kBench, kLength)), "Yes");
    EXPECT_EQ(Cell(AttributeListBoxData::kFirstFlag + 1, Afl(kBench, kLoad)), "No");
    EXPECT_EQ(Cell(AttributeListBoxData::kFirstFlag, Afl(kBench, kLoad)), "") << "F1 is not configured";
    EXPECT_EQ(Cell(AttributeListBoxData::kValue, Afl(kBench, kLoad)), "2.5");
    EXPECT_EQ(Cell(AttributeListBoxData::kInformation, Afl(kBench, kLoad)), "heavy");
    EXPECT_EQ(Cell(AttributeListBoxData::kFirstField, Afl(kBench, kLoad)), "A");
    EXPECT_EQ(Cell(AttributeListBoxData::kFirstField + 2, Afl(kBench, kLoad)), "") << "beyond the type's fields";
    EXPECT_EQ(Cell(AttributeListBoxData::kArticleName, Afl(kBench, kLoad)), "Bench");

    struct Case {
        aflKeyObj attribute;
        int32_t column;
        char letter; // 0: no drag
    };
    const std::vector<Case> cases = {
        {Afl(kBench, kLength), AttributeListBoxData::kValue, 'A'},
        {Afl(kBench, kLoad), AttributeListBoxData::kValue, 0}, // the type's flag keeps it out
        {Afl(kBench, kLoad), AttributeListBoxData::kFirstField, 'K'},
        {Afl(kBench, kLoad), AttributeListBoxData::kFirstField + 1, 0}, // the field's flag
        {Afl(kBench, kLength), AttributeListBoxData::kFirstField, 0},   // no such field
        {Afl(kBench, kLength), AttributeListBoxData::kAttribute, 0},
    };
    for (const Case &c : cases) {
        PlhMessage message(8);
        const int32_t row = RowOf(c.attribute);
        ASSERT_GE(row, 0);
        EXPECT_EQ(model->FillPlaceholderMessage(row, model->GetColumnPosition(c.column), message), c.letter != 0)
            << "column " << c.column << " of type " << c.attribute.aflftykeyi;
        if (c.letter == 0)
            continue;
        EXPECT_EQ(message.m_code, int64_t(MakePlhFieldId('B', c.letter, c.attribute.aflftykeyi)));
        EXPECT_EQ(message.m_code >> 32, c.attribute.aflftykeyi) << "the type's key in the upper half";
        EXPECT_EQ(message.m_value2, kBench);
        EXPECT_EQ(message.m_value3, kVariant);
    }
}

} // namespace attribute_list_box_data_test

namespace attribute_list_box_data_test {

// The front document as its document slug names it: the garden pages.
FrontDocumentRoutines GardenPagesInFront() {
    FrontDocumentRoutines routines = Routines();
    routines.readDocKeyFromDokSlug = [](const IxUIDRef &, dokKeyObj &key) {
        key = dokKeyObj(15200500, kVariant);
        return 1;
    };
    return routines;
}

// The right to edit the attributes of the garden pages, in place of the login's rights manager
// (the session's factory goes with the test).
class GrantingAttributes : public domaindoubles::Double<IArticleRightsMgr> {
public:
    using Double::Double;
    int32_t MayEditAttributes(const dokKeyObj &document, int32_t, int32_t *out) override {
        const int32_t may = document.dokkeyi == 15200500 ? granted : 0;
        if (out)
            *out = may;
        return may;
    }
    int32_t granted = 1;
};

// Rows move by dragging only while one article is listed by its attribute order and the front
// document names itself by its slug.
TEST_F(AttributeListBoxDataTest, RowsMoveOnlyForOneArticleInAttributeOrderInANamedDocument) {
    const int32_t order = model->GetColumnPosition(AttributeListBoxData::kOrder);
    model->SetSortColumn(order);
    ASSERT_EQ(model->SetArticles(Articles({kBench}), ElementKey(kTerrace)), 0) << log.All();
    EXPECT_EQ(model->CanMoveRows(), 0) << "the front document carries no document key";
    testsupport::ScopedSlot<FrontDocumentRoutines> named{FrontDocumentRoutinesSlot, GardenPagesInFront()};
    EXPECT_EQ(model->CanMoveRows(), 0) << "the editor may not edit the garden pages' attributes";
    auto *right = new GrantingAttributes(ObjectModel());
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IArticleRightsMgr::kInterfaceId, right), 0);
    EXPECT_EQ(model->CanMoveRows(), 1);
    model->SetSortColumn(model->GetColumnPosition(AttributeListBoxData::kValue));
    EXPECT_EQ(model->CanMoveRows(), 0) << "sorted by value";
    model->SetSortColumn(order);
    ASSERT_EQ(model->SetArticles(Articles({kBench, kGardenChair}), ElementKey(kTerrace)), 0) << log.All();
    ASSERT_GT(model->GetRowCount(), 2);
    EXPECT_EQ(model->CanMoveRows(), 0) << "two articles";
}

// The bench's second attribute dragged above its first: both are numbered by their new places in
// the database and the list shows them in that order; back below, past the last row.
TEST_F(AttributeListBoxDataTest, MovedRowsNumberTheArticlesAttributesByTheirPlaces) {
    const std::string stored = "SELECT group_concat(aflftykeyi || ':' || aflnums, ' ') FROM (SELECT aflftykeyi, "
                               "aflnums FROM afl WHERE aflartkeyi = 15200110 AND aflkavkeyi = 15200003 ORDER BY "
                               "aflftykeyi)";
    model->SetSortColumn(model->GetColumnPosition(AttributeListBoxData::kOrder));
    ASSERT_EQ(model->SetArticles(Articles({kBench}), ElementKey(kTerrace)), 0) << log.All();
    ASSERT_EQ(RowOf(Afl(kBench, kLength)), 0);
    ASSERT_EQ(Text(stored), "15200050:1 15200051:2");
    ZTKeyArr second;
    ASSERT_EQ(second.Add(1), 0);
    ASSERT_EQ(model->MoveRows(0, second), 0) << log.All();
    EXPECT_EQ(Text(stored), "15200050:2 15200051:1");
    EXPECT_EQ(RowOf(Afl(kBench, kLength)), 1);
    EXPECT_EQ(Cell(AttributeListBoxData::kOrder, Afl(kBench, kLength)), "2");

    ZTKeyArr first;
    ASSERT_EQ(first.Add(0), 0);
    ASSERT_EQ(model->MoveRows(2, first), 0) << log.All();
    EXPECT_EQ(Text(stored), "15200050:1 15200051:2");
    EXPECT_EQ(RowOf(Afl(kBench, kLength)), 0);
}

} // namespace attribute_list_box_data_test
