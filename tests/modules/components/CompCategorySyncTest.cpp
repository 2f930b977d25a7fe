// What synchronising by category decides before copying: the target elements offered, and which
// components are replaced and which elements get a new one.
#include "base/core/container/LBArray2.h"
#include "modules/compui/CompCategorySync.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace comp_category_sync_test {

using categorysync::ListedElement;
using categorysync::Selected;

ListedElement Listed(int32_t prokeyi, int32_t kavkeyi, const char16_t *text, int32_t kindTwo = 0, int32_t found = 1) {
    ListedElement element;
    element.prokeyi = prokeyi;
    element.kavkeyi = kavkeyi;
    element.found = found;
    element.kindTwo = kindTwo;
    element.text = ZTWString(text);
    return element;
}

std::vector<std::pair<std::u16string, int32_t>> Read(const LBArray2 &list) {
    std::vector<std::pair<std::u16string, int32_t>> out;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        std::u16string text;
        const ZTWString &shown = *list.GetTextAt(i);
        for (int32_t c = 0; c < shown.GetLength(); ++c)
            text.push_back(shown.GetAt(c));
        out.emplace_back(text, list.GetKeyAt(i));
    }
    return out;
}

// Each element once, never the source's or one of kind 2, under the own variant's text, sorted
// by text without regard to case.
TEST(CompCategorySyncTest, TheCandidatesAreTheOtherElementsOnceSortedWithTheOwnVariantsText) {
    const int32_t own = 20, other = 30;
    const std::vector<ListedElement> listed = {
        Listed(1, other, u"source"),          // the source's element
        Listed(2, other, u"pears (south)"),   // replaced by the own variant's text below
        Listed(3, own, u"apples"),
        Listed(4, own, u"Master", 1),         // kind 2
        Listed(2, own, u"Pears"),
        Listed(5, other, u"bananas"),
        Listed(5, other, u"bananas again"),   // another variant, not the own: the first text stays
        Listed(6, own, u"gone", 0, 0),        // does not load
    };
    LBArray2 out;
    ASSERT_EQ(categorysync::Candidates(listed, 1, own, out), 0);
    EXPECT_EQ(Read(out), (std::vector<std::pair<std::u16string, int32_t>>{
                             {u"apples", 3}, {u"bananas", 5}, {u"Pears", 2}}));

    // Capital umlauts fold to their small letters too.
    const std::vector<ListedElement> umlauts = {Listed(7, own, u"\u00C4rger"), Listed(8, own, u"\u00E4pfel")};
    ASSERT_EQ(categorysync::Candidates(umlauts, 1, own, out), 0);
    EXPECT_EQ(Read(out), (std::vector<std::pair<std::u16string, int32_t>>{{u"\u00E4pfel", 8}, {u"\u00C4rger", 7}}));
}

// Only global, loaded components of the category that are no copy texts are replaced, those not
// placed only when missing ones are created; new components go to the chosen elements that none
// of the replaced covers, only when missing ones are created.
TEST(CompCategorySyncTest, ReplacedAndNewFollowTheCategoryThePlacementAndTheCreateFlag) {
    auto component = [](int32_t key, int32_t variant, int32_t element, int32_t category, int32_t placement,
                        int32_t copyText = 0, int32_t found = 1) {
        Selected s;
        s.komkeyi = key;
        s.komkavkeyi = variant;
        s.prokeyi = element;
        s.category = category;
        s.placement = placement;
        s.copyText = copyText;
        s.found = found;
        return s;
    };
    const std::vector<Selected> selected = {
        component(100, 0, 2, 7, 1),     // placed: replaced
        component(101, 0, 3, 7, 0),     // not placed: only when creating
        component(102, 20, 4, 7, 1),    // local
        component(103, 0, 4, 8, 1),     // another category
        component(104, 0, 4, 7, 1, 1),  // a copy text
        component(105, 0, 4, 7, 1, 0, 0), // does not load
    };
    const std::vector<int32_t> chosen = {2, 3, 4, 5};
    struct Case {
        int32_t create;
        std::vector<int32_t> replaced, created;
    } cases[] = {
        {0, {100}, {}},
        {1, {100, 101}, {4, 5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.create);
        std::vector<int32_t> replaced = {9}, created = {9};
        categorysync::Partition(selected, 7, c.create, chosen, replaced, created);
        EXPECT_EQ(replaced, c.replaced);
        EXPECT_EQ(created, c.created);
    }
}

} // namespace comp_category_sync_test
