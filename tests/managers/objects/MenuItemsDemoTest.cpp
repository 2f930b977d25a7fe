// The entries of a popup menu of the demo database, read through the menu-information manager
// of a login: filtered by the variant type the menus were loaded for, listed by number.
#include "base/core/container/LBArray2.h"
#include "datamodel/kvtData.h"
#include "datamodel/mniData.h"
#include "datamodel/mnuData.h"
#include "managers/impl/IMenuInfoMgr.h"
#include "managers/values/MenuInfo.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace menu_items_demo_test {

using demosession::S;
using Entries = std::vector<std::pair<int32_t, std::string>>;

// Turns a list into (number, text) pairs in list order, so one comparison covers the numbers, the
// texts and the sorting.
Entries Listed(const LBArray2 &list) {
    Entries out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list.GetKeyAt(i), S(*list.GetTextAt(i)));
    return out;
}

class MenuItemsDemoTest : public demosession::EditorSession {
protected:
    // The demo menu of this file as loaded for the variant type (0: no filter). The registry
    // owns the manager; the reference taken by the lookup is given back at once.
    MenuInfo *Finishes(int32_t variantType) {
        ZTUnknown *found = factory->GetManager(IMenuInfoMgr::kInterfaceId);
        if (!found)
            return nullptr;
        found->Release();
        auto *menus = static_cast<IMenuInfoMgr *>(found);
        // A failed load gives null just as a missing manager does; callers assert on the pointer
        // and print the log to tell why.
        if (menus->LoadMenus(kvtKeyObj(variantType)) != 0)
            return nullptr;
        // The menu is not handed over: callers neither release nor delete it. Since each call
        // loads the menus anew, a test fetches the pointer again after a further call.
        return menus->GetMenuInfo(mnuKeyObj(int16_t(9101)));
    }
};

TEST_F(MenuItemsDemoTest, TheFilterKeepsEntriesOfTheVariantTypeAndOfNoTypeByAscendingNumber) {
    // An empty contents list means that the contents are not checked for that variant type, not
    // that none are expected.
    struct Case {
        int32_t variantType;
        Entries names;
        Entries contents;
    };
    // Together the rows show which entry has which type: number 1 appears for every type, even 9,
    // which has no entries of its own; 3 and 4 belong to 7, and 2 belongs to 8. Type 7 therefore
    // lists 1, 3, 4, leaving a gap and not renumbering.
    for (const Case &c : std::vector<Case>{
             {7, {{1, "Gloss"}, {3, "Matt"}, {4, "Raw"}}, {{1, "high gloss"}, {3, "matt finish"}, {4, "untreated"}}},
             {8, {{1, "Gloss"}, {2, "Satin"}}, {{1, "high gloss"}, {2, "satin finish"}}},
             {0, {{1, "Gloss"}, {2, "Satin"}, {3, "Matt"}, {4, "Raw"}}, {}},
             {9, {{1, "Gloss"}}, {{1, "high gloss"}}}}) {
        MenuInfo *menu = Finishes(c.variantType);
        ASSERT_NE(menu, nullptr) << log.All();
        // LoadMenus brings in the menus without their entries. The first GetItemNames loads those,
        // which is why IsLoaded turns from 0 to 1 around that call.
        EXPECT_EQ(menu->IsLoaded(), 0);
        LBArray2 list;
        // The entry put in beforehand must be gone afterwards, which shows that the list is
        // replaced and not added to.
        list.Add(ZTWString(u"stale"), 99);
        ASSERT_EQ(menu->GetItemNames(list), 0) << log.All();
        EXPECT_EQ(menu->IsLoaded(), 1);
        EXPECT_EQ(Listed(list), c.names) << "variant type " << c.variantType;
        if (!c.contents.empty()) {
            ASSERT_EQ(menu->GetItemContents(list), 0);
            EXPECT_EQ(Listed(list), c.contents) << "variant type " << c.variantType;
        }
    }
}

TEST_F(MenuItemsDemoTest, LookupsReadTheEntriesHeldWithoutLoading) {
    MenuInfo *menu = Finishes(7);
    ASSERT_NE(menu, nullptr) << log.All();
    // The outputs start with values a failed lookup must overwrite; GetDefaultItem resets all
    // three of them even when it returns false.
    int32_t number = 5;
    ZTWString name(u"x"), content(u"y");
    // Nothing is held before a load.
    EXPECT_FALSE(menu->GetDefaultItem(number, name, content));
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(name.IsEmpty() && content.IsEmpty());
    // The text does belong to entry 1 in the database, but a lookup does not trigger a load, so
    // the answer is -1 for not found.
    EXPECT_EQ(menu->FindItemByContent(ZTWString(u"high gloss")), -1);
    EXPECT_TRUE(menu->GetItemContent(1).IsEmpty());

    ASSERT_EQ(menu->LoadItems(), 0);
    EXPECT_EQ(menu->GetItemCount(), 3);
    EXPECT_TRUE(menu->GetDefaultItem(number, name, content));
    EXPECT_EQ(number, 1);
    EXPECT_EQ(S(name), "Gloss");
    EXPECT_EQ(S(content), "high gloss");

    // The match is exact: a capital letter or a trailing blank is enough to miss. "satin finish"
    // exists in the table but belongs to variant type 8, so a menu loaded for 7 does not find it.
    const std::vector<std::pair<std::u16string, int32_t>> finds = {
        {u"matt finish", 3}, {u"untreated", 4}, {u"Untreated", -1}, {u"untreated ", -1}, {u"satin finish", -1}};
    for (const auto &[text, expected] : finds)
        EXPECT_EQ(menu->FindItemByContent(ZTWString(text.c_str())), expected) << S(ZTWString(text.c_str()));
    EXPECT_EQ(S(menu->GetItemContent(4)), "untreated");
    EXPECT_TRUE(menu->GetItemContent(2).IsEmpty()); // filtered out
    EXPECT_TRUE(menu->GetItemContent(77).IsEmpty());

    // A menu whose entries have no default mark.
    Sql("UPDATE mni SET mnidfgs = 0 WHERE mnimnukeys = 9101");
    // LoadItems reads the table again although the menu is already loaded; otherwise the changed
    // default marks would not show.
    ASSERT_EQ(menu->LoadItems(), 0);
    // The outputs still hold 1, "Gloss" and "high gloss" from the lookup above, so this also
    // checks that they are cleared when no entry is the default.
    EXPECT_FALSE(menu->GetDefaultItem(number, name, content));
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(name.IsEmpty() && content.IsEmpty());
}

TEST_F(MenuItemsDemoTest, ACopyOfALoadedMenuReportsLoadedAndHoldsNoEntries) {
    MenuInfo *menu = Finishes(7);
    ASSERT_NE(menu, nullptr) << log.All();
    ASSERT_EQ(menu->LoadItems(), 0);
    // The caller owns what Clone returns, unlike the menu itself, which stays with the manager.
    std::unique_ptr<MenuInfo> copy(static_cast<MenuInfo *>(menu->Clone()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->IsLoaded(), 1);
    EXPECT_EQ(copy->GetVariantTypeKey(), 7);
    EXPECT_EQ(copy->HashValue(), 9101);
    EXPECT_EQ(copy->GetItemCount(), 0);
    LBArray2 list;
    // The copy counts as loaded, so asking for names does not fetch them: the call succeeds with
    // an empty list. Code that needs the entries of a copy has to call LoadItems on it first.
    ASSERT_EQ(copy->GetItemNames(list), 0);
    EXPECT_EQ(list.GetCount(), 0);
    // Copying takes nothing away from the source menu, which still holds its entries 1, 3 and 4.
    EXPECT_EQ(menu->GetItemCount(), 3);
}

TEST_F(MenuItemsDemoTest, AFailedLoadListsNothingAndLeavesTheMenuUnloaded) {
    MenuInfo *menu = Finishes(0);
    ASSERT_NE(menu, nullptr) << log.All();
    // With the table renamed the query for the entries fails, while the menu object, loaded
    // before, stays usable.
    Sql("ALTER TABLE mni RENAME TO mni_gone");
    LBArray2 list;
    list.Add(ZTWString(u"stale"), 99);
    EXPECT_NE(menu->GetItemNames(list), 0);
    // The list is emptied on failure too, so a caller that ignores the result code does not show
    // old entries.
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(menu->IsLoaded(), 0);
    Sql("ALTER TABLE mni_gone RENAME TO mni");
    // Because the failed load left the menu unloaded, this call tries again and gets all four
    // entries, variant type 0 being no filter.
    ASSERT_EQ(menu->GetItemNames(list), 0);
    EXPECT_EQ(list.GetCount(), 4);
}

// Needs no login and no database: the menu is built directly from a row with a null context, so no
// manager for its entries can be found.
TEST(MenuItemsTest, WithoutAnEntryManagerTheListsSayItAndStayEmpty) {
    mnuData row;
    row.mnukeys = 9101;
    MenuInfo menu(nullptr, row);
    LBArray2 list;
    list.Add(ZTWString(u"stale"), 99);
    EXPECT_EQ(menu.GetItemNames(list), VESKNGERR_MGR_NOT_AVAILABLE);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(menu.IsLoaded(), 0);
}

} // namespace menu_items_demo_test
