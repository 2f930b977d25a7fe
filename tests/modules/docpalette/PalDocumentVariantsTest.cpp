// The documents palette's variant entries: the group a selected entry belongs to, the keys an
// action and the document list get, the entry a refilled popup selects, the catalogue's further
// variants behind the separator, group members under their head, and the selection line.
#include "modules/docpalette/PalDocumentVariants.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/dveData.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pal_document_variants_test {

using testsupport::U;
using testsupport::W;
using Entries = std::vector<std::pair<std::u16string, int32_t>>;

// Entry lists cannot be copied; tests keep them in place.
struct List {
    explicit List(const Entries &entries = {}) {
        for (const auto &[text, key] : entries)
            EXPECT_EQ(list.Add(W(text), key), 0);
    }
    operator LBArray2 &() { return list; }
    LBArray2 list;
};

Entries Read(const LBArray2 &list) {
    Entries out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(U(*list.GetTextAt(i)), list.GetKeyAt(i));
    return out;
}

std::vector<int32_t> Keys(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

// Two groups, a plain variant, the separator and a further variant.
const Entries kPopup = {{u"Germany", 10}, {u"  Austria", 11}, {u"  Swiss", 12}, {u"Italy", 20},
                        {u":-", 0},       {u"Spain", 30}};

TEST(PalDocumentVariants, SelectionReadsTheGroupHeadAsTopAndTheEntryAsContentVariant) {
    List popup(kPopup);
    struct Case {
        int32_t selected;
        int32_t top, chosen;
        std::vector<int32_t> topKeys, chosenKeys;
    };
    const std::vector<Case> cases = {
        {0, 10, 10, {10}, {10}},
        {2, 10, 12, {10}, {12}},
        {3, 20, 20, {20}, {20}},
        {5, 30, 30, {30}, {30}},
        // The separator has no key: the action gets every entry's key, the list every real one.
        {4, 0, 0, {10, 11, 12, 20, 30}, {10, 11, 12, 20, 0, 30}},
        {-1, 0, 0, {}, {}},
        {6, 0, 0, {}, {}},
    };
    paldocumentvariants::VariantSelection selection;
    for (const Case &c : cases) {
        ASSERT_EQ(paldocumentvariants::ReadVariantSelection(popup, c.selected, selection), 0);
        EXPECT_EQ(selection.topKey, c.top) << c.selected;
        EXPECT_EQ(selection.selectedKey, c.chosen) << c.selected;
        // Read again into the same selection: nothing of the previous read is kept.
        EXPECT_EQ(Keys(selection.topKeys), c.topKeys) << c.selected;
        EXPECT_EQ(Keys(selection.selectedKeys), c.chosenKeys) << c.selected;
    }
    // A member at the top has no head above it: it is its own top.
    List orphan({{u"  Austria", 11}, {u"  Swiss", 12}});
    EXPECT_EQ(paldocumentvariants::GroupHeadIndex(orphan, 1), 0);
}

TEST(PalDocumentVariants, RefilledPopupSelectsTheFirstKeyPresentElseTheFirstEntry) {
    List popup(kPopup);
    EXPECT_EQ(paldocumentvariants::ChooseEntry(popup, {12, 20, 30}), 2);
    EXPECT_EQ(paldocumentvariants::ChooseEntry(popup, {99, 20, 30}), 3);
    EXPECT_EQ(paldocumentvariants::ChooseEntry(popup, {99, 0, 30}), 5);
    // Key 0 means "none", not the separator.
    EXPECT_EQ(paldocumentvariants::ChooseEntry(popup, {0, 0}), 0);
    EXPECT_EQ(paldocumentvariants::ChooseEntry(popup, {99}), 0);
    EXPECT_EQ(paldocumentvariants::ChooseEntry(List(), {10}), -1);
}

TEST(PalDocumentVariants, FurtherVariantsFollowTheSeparatorByNameWithoutCase) {
    List catalogue({{u"spain", 30}, {u"Italy", 20}, {u"Belgium", 40}, {u"austria", 11}});
    List entries({{u"Italy", 20}, {u"  Malta", 21}});
    ASSERT_EQ(paldocumentvariants::AppendFurtherVariants(entries, catalogue), 0);
    EXPECT_EQ(Read(entries.list), (Entries{{u"Italy", 20},
                                      {u"  Malta", 21},
                                      {u":-", 0},
                                      {u"austria", 11},
                                      {u"Belgium", 40},
                                      {u"spain", 30}}));

    // Without entries of the selected documents there is nothing to separate.
    List none;
    ASSERT_EQ(paldocumentvariants::AppendFurtherVariants(none, catalogue), 0);
    EXPECT_EQ(Read(none.list), (Entries{{u"austria", 11}, {u"Belgium", 40}, {u"Italy", 20}, {u"spain", 30}}));

    // Every variant already listed: no separator either.
    List all({{u"Italy", 20}});
    ASSERT_EQ(paldocumentvariants::AppendFurtherVariants(all, List({{u"Italy", 20}})), 0);
    EXPECT_EQ(Read(all.list), (Entries{{u"Italy", 20}}));
}

TEST(PalDocumentVariants, GroupMembersGoIndentedUnderTheirHeadWithoutTheHeadItself) {
    List entries({{u"Germany", 10}, {u"Italy", 20}});
    int32_t inserted = -1;
    ASSERT_EQ(paldocumentvariants::InsertGroupMembers(entries, 0, List({{u"swiss", 12}, {u"Germany", 10}, {u"Austria", 11}}),
                                                      inserted),
              0);
    EXPECT_EQ(inserted, 2);
    EXPECT_EQ(Read(entries.list), (Entries{{u"Germany", 10}, {u"  Austria", 11}, {u"  swiss", 12}, {u"Italy", 20}}));
    // The inserted members read as members of the head.
    paldocumentvariants::VariantSelection selection;
    ASSERT_EQ(paldocumentvariants::ReadVariantSelection(entries, 2, selection), 0);
    EXPECT_EQ(selection.topKey, 10);

    ASSERT_EQ(paldocumentvariants::InsertGroupMembers(entries, 3, List(), inserted), 0);
    EXPECT_EQ(inserted, 0);
    ASSERT_EQ(paldocumentvariants::InsertGroupMembers(entries, 9, List({{u"Malta", 21}}), inserted), 0);
    EXPECT_EQ(inserted, 0);
    EXPECT_EQ(entries.list.GetCount(), 4);
}

dveData GroupRow(int32_t document, int32_t head, int32_t member, int16_t level) {
    dveData row;
    row.Clear();
    row.dvedokkeyi = document;
    row.dvekavkeyi = head;
    row.dvekvekeyi = member;
    row.dvelvls = level;
    return row;
}

TEST(PalDocumentVariants, GroupMembersAreThoseEveryFurtherDocumentSharesByWholeKey) {
    auto rowsOf = [](ZTObjArr &rows, std::vector<dveData> list) {
        for (const dveData &row : list)
            ASSERT_EQ(rows.Add(row), 0);
    };
    // The same document's rows read twice: every row is kept, the head among them is no member.
    ZTObjArr rows, again;
    rowsOf(rows, {GroupRow(500, 10, 10, 0), GroupRow(500, 10, 11, 1), GroupRow(500, 10, 12, 1)});
    rowsOf(again, {GroupRow(500, 10, 12, 1), GroupRow(500, 10, 11, 1), GroupRow(500, 10, 10, 0)});
    paldocumentvariants::KeepCommonGroupRows(rows, again);
    ZTKeyArr members;
    ASSERT_EQ(paldocumentvariants::GroupMemberKeys(rows, 10, members), 0);
    EXPECT_EQ(Keys(members), (std::vector<int32_t>{11, 12}));

    // A row of another level is another row.
    ZTObjArr level;
    rowsOf(level, {GroupRow(500, 10, 11, 2), GroupRow(500, 10, 12, 1)});
    paldocumentvariants::KeepCommonGroupRows(rows, level);
    ZTKeyArr kept;
    ASSERT_EQ(paldocumentvariants::GroupMemberKeys(rows, 10, kept), 0);
    EXPECT_EQ(Keys(kept), (std::vector<int32_t>{12}));

    // A second document: its rows carry its own key, so nothing is shared.
    ZTObjArr second;
    rowsOf(second, {GroupRow(501, 10, 12, 1)});
    paldocumentvariants::KeepCommonGroupRows(rows, second);
    EXPECT_EQ(rows.GetCount(), 0);

    // A further document without rows leaves none.
    ZTObjArr first, none;
    rowsOf(first, {GroupRow(500, 10, 11, 1)});
    paldocumentvariants::KeepCommonGroupRows(first, none);
    EXPECT_EQ(first.GetCount(), 0);
}

TEST(PalDocumentVariants, SelectionLineReplacesEveryPlaceholder) {
    EXPECT_EQ(U(paldocumentvariants::SelectionText(W(u"<NUMDOK> document(s) / <NUMDVA> layout variant(s) selected"), 3, 1)),
              u"3 document(s) / 1 layout variant(s) selected");
    EXPECT_EQ(U(paldocumentvariants::SelectionText(W(u"<NUMDOK>/<NUMDOK> <NUMDVA>"), 12, 0)), u"12/12 0");
}

} // namespace pal_document_variants_test
