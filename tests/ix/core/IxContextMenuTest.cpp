// Context menus: the items a palette set offers, with their ids and entry kinds kept aligned.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "ix/core/IxContextMenu.h"
#include "ix/core/IxContextMenuItem.h"
#include "ix/core/IxPaletteSetConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ix_context_menu_test {

// Builds context menus against a palette set's features and compares what comes out. Build fills
// two parallel lists, one of ids and one of captions with kinds, and Built joins them by index
// into Entry values that compare as a whole. An item is left out when its feature is not in the
// set.
struct Entry {
    int32_t id;
    std::u16string caption;
    int32_t kind;
    bool operator==(const Entry &) const = default;
};

std::vector<Entry> Built(const IxContextMenu &menu, const IxPaletteSetConfig &set) {
    ZTKeyArr ids;
    LBArray2 entries;
    EXPECT_EQ(menu.Build(set, ids, entries), 0);
    // The lists are joined by index, so unequal lengths would pair an id with the wrong caption.
    EXPECT_EQ(ids.GetCount(), entries.GetCount());
    std::vector<Entry> out;
    for (int32_t i = 0; i < ids.GetCount(); ++i)
        out.push_back({ids.GetAt(i), std::u16string(entries.GetTextAt(i)->GetText()), entries.GetKeyAt(i)});
    return out;
}

TEST(IxContextMenuTest, OnlyItemsWithAnEnabledFeatureOrNoneAreOfferedAndKindsFollowTheFlags) {
    IxPaletteSetConfig set;
    ASSERT_EQ(set.GetFeatures().Add(ZTWString(u"Prices"), 7), 0);
    IxContextMenu menu;
    ASSERT_EQ(menu.AddItem(u"Open", 10, 1), 0);
    ASSERT_EQ(menu.AddItem(u"Locked", 11, 0), 0);
    // The set holds feature 7 only, so this item with feature 8 is dropped and id 12 is absent
    // from the result.
    ASSERT_EQ(menu.AddItemWithFeature(u"Hidden", 12, 1, 8), 0);
    ASSERT_EQ(menu.AddItemWithFeature(u"Prices", 13, 0, 7), 0);
    ASSERT_EQ(menu.AddItem(u"", 14, 1), 0);
    // The separator flag outranks the enabled flag: this item is enabled, yet its kind is 2 and
    // not 0.
    menu.GetAt(4)->SetSeparator(1);
    EXPECT_EQ(Built(menu, set),
              (std::vector<Entry>{{10, u"Open", 0}, {11, u"Locked", 1}, {13, u"Prices", 1}, {14, u"", 2}}));
}

TEST(IxContextMenuTest, ASetWithoutFeaturesDropsEveryFeatureItemAndBuildEmptiesOldOutputs) {
    IxPaletteSetConfig set;
    IxContextMenu menu;
    ASSERT_EQ(menu.AddItemWithFeature(u"A", 1, 1, 3), 0);
    ZTKeyArr ids;
    LBArray2 entries;
    // Both outputs start with an old entry, so empty lists afterwards prove that Build clears
    // them.
    ASSERT_EQ(ids.Add(99), 0);
    ASSERT_EQ(entries.Add(ZTWString(u"stale"), 0), 0);
    EXPECT_EQ(menu.Build(set, ids, entries), 0);
    EXPECT_EQ(ids.GetCount(), 0);
    EXPECT_EQ(entries.GetCount(), 0);
    ASSERT_NE(menu.GetAt(0), nullptr);
    EXPECT_EQ(menu.GetAt(0)->GetFeatureIds().GetAt(0), 3);
    // An index past the end answers null.
    EXPECT_EQ(menu.GetAt(1), nullptr);
}

} // namespace ix_context_menu_test
