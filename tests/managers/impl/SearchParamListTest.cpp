// The criteria list of the element search: replacing by field id, removing, copying with the
// value chains, and equality of entries and of whole lists.
#include "managers/impl/ZTSearchParamList.h"

#include <gtest/gtest.h>

#include <new>
#include <utility>
#include <vector>

namespace search_param_list_test {

// Returns a new entry that the tests pass to Add and never delete themselves: the list owns what
// it has been given.
ZTSearchParam *Number(int32_t field, int32_t op, int32_t value, int32_t ignoreCase = 0) {
    return new ZTSearchParam(field, op, value, ignoreCase);
}

ZTSearchParam *Text(int32_t field, int32_t op, const char *text, int32_t ignoreCase = 0) {
    return new ZTSearchParam(field, op, ZTString(text), ignoreCase);
}

// (field id, value) of every entry in order.
std::vector<std::pair<int32_t, int32_t>> Entries(const ZTSearchParamList &list) {
    // Reads each value with GetInt, so this helper suits lists of Number entries and not those
    // with texts.
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list.GetParam(i)->GetFieldId(), list.GetParam(i)->GetValue().GetInt());
    return out;
}

using Pairs = std::vector<std::pair<int32_t, int32_t>>;

TEST(SearchParamListTest, ReplaceRemoveAndFind) {
    ZTSearchParamList list;
    ASSERT_EQ(list.Add(Number(5, 0, 1), 0), 0);
    ASSERT_EQ(list.Add(Number(6, 0, 2), 0), 0);
    ASSERT_EQ(list.Add(Number(5, 0, 3), 0), 0);
    ASSERT_EQ(list.Add(Number(7, 0, 4), 0), 0);
    int32_t index = -1;
    // Fields 5, 6, 5 and 7 are now in the list. The search returns the first entry of field 5, at
    // index 0, and not the later one at index 2.
    EXPECT_EQ(list.FindById(5, &index), list.GetParam(0));
    EXPECT_EQ(index, 0);
    // Set to a value the search would not produce by itself, to show that a miss leaves the index
    // untouched. Callers have to test the returned pointer, not the index.
    index = 9;
    EXPECT_EQ(list.FindById(8, &index), nullptr);
    EXPECT_EQ(index, 9);

    // Both entries of field 5 go, the new one comes last.
    ASSERT_EQ(list.Add(Number(5, 1, 9), 1), 0);
    EXPECT_EQ(Entries(list), (Pairs{{6, 2}, {7, 4}, {5, 9}}));
    // Without the flag another entry of the field is simply added.
    ASSERT_EQ(list.Add(Number(6, 0, 5), 0), 0);
    // Removes every entry of the field: (6, 2) at the front and (6, 5) at the end both go, and the
    // others keep their order.
    list.RemoveById(6);
    EXPECT_EQ(Entries(list), (Pairs{{7, 4}, {5, 9}}));
    list.RemoveParamAt(0);
    // Only one entry is left, so index 5 is out of range; the call is ignored and the list stays
    // as it was.
    list.RemoveParamAt(5);
    EXPECT_EQ(Entries(list), (Pairs{{5, 9}}));
    // A null entry is refused with an error code and not stored, so loops over the list need not
    // expect one.
    EXPECT_EQ(list.Add(nullptr, 0), 0x70019);
    list.DeleteAll(0);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(SearchParamListTest, CopiesCarryTheValueChains) {
    ZTSearchParamList list;
    ZTSearchParam *chained = Text(26, 3, "chair", 1);
    // A value can lead to further values: this single entry holds "chair" followed by "table".
    chained->GetValue().SetNext(new (std::nothrow) ZTCritValue(ZTString("table")));
    list.Add(chained, 0);
    list.Add(new ZTSearchParam(114, 1, ZTDatum(), 1, 0), 0);

    ZTSearchParamList copy(list);
    ASSERT_EQ(copy.GetCount(), 2);
    ASSERT_NE(copy.GetParam(0)->GetValue().GetNext(), nullptr);
    EXPECT_EQ(copy.GetParam(0)->GetValue().GetNext()->GetText(), ZTString("table"));
    EXPECT_EQ(copy.GetParam(1)->GetDateForm(), 1);
    // Equality covers the chain and the date form as well, so this also confirms the parts that
    // are not compared one by one above.
    EXPECT_EQ(copy.IsEqual(list), 1);

    // Assign replaces what was held.
    ZTSearchParamList other;
    other.Add(Number(5, 0, 1), 0);
    other.Assign(list);
    EXPECT_EQ(other.IsEqual(list), 1);
    // Assign drops the old entries, so assigning a list to itself must not drop the ones it is
    // about to copy; both have to remain.
    other.Assign(other);
    EXPECT_EQ(other.GetCount(), 2);
    // A chain that differs makes the entries differ.
    other.GetParam(0)->GetValue().GetNext()->SetText(ZTString("lamp"));
    // Only the chain of other was changed. If the two lists shared their chained values, list
    // would have changed too and they would still be equal, so this also proves that Assign copies
    // the chain.
    EXPECT_EQ(other.IsEqual(list), 0);
}

TEST(SearchParamListTest, EqualityOfLists) {
    // Builds a list on the heap that takes over the given entries. The loop below deletes both
    // lists of a case after comparing them.
    auto make = [](std::vector<ZTSearchParam *> entries) {
        auto *list = new ZTSearchParamList;
        for (ZTSearchParam *entry : entries)
            list->Add(entry, 0);
        return list;
    };
    // The order of entries does not count, but their number does. In the second case every entry
    // of a occurs in b, yet b also has field 6, so looking from one side only would wrongly call
    // them equal. The type counts as well: a 16-bit 1 differs from a 32-bit 1.
    const struct {
        ZTSearchParamList *a;
        ZTSearchParamList *b;
        int32_t equal;
    } cases[] = {
        {make({Number(5, 0, 1), Number(6, 0, 2)}), make({Number(6, 0, 2), Number(5, 0, 1)}), 1},
        {make({Number(5, 0, 1), Number(5, 0, 1)}), make({Number(5, 0, 1), Number(6, 0, 1)}), 0},
        {make({Number(5, 0, 1)}), make({Number(5, 0, 1), Number(5, 0, 1)}), 0},
        {make({Text(26, 0, "a", 1)}), make({Text(26, 0, "a", 0)}), 0},
        {make({new ZTSearchParam(5, 0, int16_t(1), 0)}), make({Number(5, 0, 1)}), 0},
        {make({Number(5, 0, 1)}), make({Number(5, 7, 1)}), 0},
        {make({Text(142, 8, "x")}), make({Text(142, 8, "x")}), 0}, // full text always searches again
        {make({}), make({}), 1},
    };
    int32_t n = 0;
    for (const auto &c : cases) {
        EXPECT_EQ(c.a->IsEqual(*c.b), c.equal) << n;
        // The comparison is repeated with the sides swapped because equality has to be symmetric.
        EXPECT_EQ(c.b->IsEqual(*c.a), c.equal) << n;
        ++n;
        delete c.a;
        delete c.b;
    }
    ZTSearchParamList full;
    full.Add(Text(142, 8, "x"), 0);
    // A list with a full-text entry is not even equal to itself. A shortcut in IsEqual that
    // returns 1 for the same address would break this.
    EXPECT_EQ(full.IsEqual(full), 0);
    EXPECT_FALSE(full.GetParam(0)->IsEqual(*full.GetParam(0)));
}

} // namespace search_param_list_test
