// Menus and menu items on the host: their paths, texts and states, the session's menu lists they
// join and leave, and the process-wide id pool that hands released ids out first.
#include <optional>

#include "host/document/startup/InLibServiceData.h"
#include "host/ui/menus/IxMenuImpl.h"
#include "host/ui/menus/IxMenuImplRoutines.h"
#include "host/ui/menus/IxMenuItemImpl.h"
#include "ix/core/IxMenu.h"
#include "ix/core/IxMenuItem.h"
#include "ix/core/IxMenuManager.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ix_menu_impl_test {

std::u16string Text(const ZTWString &s) {
    return s.GetText();
}

// Takes the ids that wait in the pool for the scope, so that the test sees the pool's own order,
// and gives them back after.
struct DrainedPool {
    // The count is read once, because each allocation takes one waiting id out and lowers it. With
    // three ids waiting, the loop runs three times and never reaches the point where the pool
    // makes a new number.
    DrainedPool() {
        for (int32_t n = IxMenuImpl::GetFreeMenuIdCount(); n > 0; --n)
            held.push_back(IxMenuImpl::AllocateMenuId());
    }
    // The ids go back in the order they came out. The pool hands out the id released longest ago
    // first, so they keep their order among themselves.
    ~DrainedPool() {
        for (int32_t id : held)
            IxMenuImpl::ReleaseMenuId(id);
    }
    std::vector<int32_t> held;
};

// While this lives, new menus and items find the host's routines and get an implementation. Tests
// declare it ahead of their menus, so that it is destroyed after them.
struct MenuSlot {
    testsupport::ScopedSlot<IxMenuHost> slot{IxMenuHostSlot, IxMenuImplRoutines};
};

// The drain has to come first: with old ids still waiting, a and b could be any two released
// numbers and b need not be a + 1.
TEST(IxMenuImplTest, ReleasedIdsAreHandedOutFirstThenNewNumbersFollowOn) {
    DrainedPool drained;
    ASSERT_EQ(IxMenuImpl::GetFreeMenuIdCount(), 0);
    const int32_t a = IxMenuImpl::AllocateMenuId();
    const int32_t b = IxMenuImpl::AllocateMenuId();
    EXPECT_EQ(b, a + 1);
    IxMenuImpl::ReleaseMenuId(a);
    IxMenuImpl::ReleaseMenuId(b);
    // First in, first out: a was released before b and so returns first; a stack would give b
    // here.
    EXPECT_EQ(IxMenuImpl::AllocateMenuId(), a);
    EXPECT_EQ(IxMenuImpl::AllocateMenuId(), b);
    // Both released ids are taken again, so the counter moves on: if a were 100, b would be 101
    // and this one 102.
    EXPECT_EQ(IxMenuImpl::AllocateMenuId(), b + 1);
    IxMenuImpl::ReleaseMenuId(b + 1);
    IxMenuImpl::ReleaseMenuId(b);
    IxMenuImpl::ReleaseMenuId(a);
}

TEST(IxMenuImplTest, TheFirstIdsFollowThePluginIdAndMenusAndItemsShareThePool) {
    MenuSlot slot;
    hosttest::RecordingPlugin plugin;
    DrainedPool drained;
    int32_t menuId = 0;
    {
        // The block ends the menu's life and so releases its id. With the pool drained, that is
        // the one id waiting, and the item made next must receive it as its action id.
        IxMenu menu;
        ASSERT_NE(menu.GetImpl(), nullptr);
        menuId = menu.GetImpl()->GetMenuId();
        EXPECT_GT(menuId, IxPlugin::PluginId);
    }
    IxMenuItem item;
    ASSERT_NE(item.GetImpl(), nullptr);
    EXPECT_EQ(item.GetImpl()->GetActionId(), menuId);
    EXPECT_EQ(item.GetActionId(), menuId);
}

TEST(IxMenuImplTest, AnItemWithoutImplementationHasNoActionId) {
    // Given no routines, the scoped slot is empty, so the item is made without an implementation
    // and answers 0, the same value a reset item has.
    testsupport::ScopedSlot<IxMenuHost> empty(IxMenuHostSlot);
    IxMenuItem item;
    ASSERT_EQ(item.GetImpl(), nullptr);
    EXPECT_EQ(item.GetActionId(), 0);
}

TEST(IxMenuImplTest, PathsJoinParentAndNameAndSetNameGoesBackToTheMenuBar) {
    MenuSlot slot;
    IxMenu top, sub, subsub;
    top.SetName(u"Vesk");
    sub.SetParent(u"Documents", &top);
    subsub.SetParent(u"Recent", &sub);
    EXPECT_EQ(Text(top.GetPath()), u"Main:Vesk");
    EXPECT_EQ(Text(sub.GetPath()), u"Main:Vesk:Documents");
    EXPECT_EQ(Text(subsub.GetPath()), u"Main:Vesk:Documents:Recent");
    // Naming a menu drops its parent: Main:Vesk:Documents becomes Main:Documents, and the parent
    // path is Main again.
    sub.SetName(u"Documents");
    EXPECT_EQ(Text(sub.GetPath()), u"Main:Documents");
    EXPECT_EQ(Text(sub.GetImpl()->GetParentPath()), u"Main");
}

TEST(IxMenuImplTest, UnderAParentWithoutImplementationThePathIsAColonAndTheName) {
    MenuSlot slot;
    // The optional puts off construction until the slot is empty, yet lets the menu outlive that
    // inner scope. Once the scope closes, the routines are back and the next menu gets an
    // implementation.
    std::optional<IxMenu> bare;
    {
        testsupport::ScopedSlot<IxMenuHost> none{IxMenuHostSlot};
        bare.emplace();
    }
    ASSERT_EQ(bare->GetImpl(), nullptr);
    IxMenu menu;
    // The parent's path is empty, but the joining colon is still written, giving ":Tools". A menu
    // never placed has no colon at all.
    menu.SetParent(u"Tools", &*bare);
    EXPECT_EQ(Text(menu.GetPath()), u":Tools");
    IxMenu fresh;
    EXPECT_TRUE(fresh.GetPath().IsEmpty());
}

TEST(IxMenuImplTest, AnItemCopiesItsMenusPathAndKeepsItWhenTheMenuIsRenamed) {
    MenuSlot slot;
    IxMenu menu;
    menu.SetName(u"Vesk");
    IxMenuItem item;
    item.SetMenu(&menu);
    menu.SetName(u"Other");
    EXPECT_EQ(Text(item.GetMenuPath()), u"Main:Vesk");
    item.SetTexts(u"Open", u"Open title", u"third");
    item.SetShortcut(u"Ctrl+Alt+O");
    EXPECT_EQ(Text(item.GetName()), u"Open");
    EXPECT_EQ(Text(item.GetImpl()->GetTitle()), u"Open title");
    EXPECT_EQ(Text(item.GetImpl()->GetThirdText()), u"third");
    EXPECT_EQ(item.IsEnabled(), 1);
    item.SetEnabled(0);
    EXPECT_EQ(item.IsEnabled(), 0);
    EXPECT_EQ(item.GetConfigId(), -1);

    item.GetImpl()->SetActionId(0x121200);
    // Reset returns the item to its defaults, not to all zeroes: the item disabled above is
    // enabled again, while the action id set just before becomes 0.
    item.GetImpl()->Reset();
    EXPECT_TRUE(item.GetMenuPath().IsEmpty());
    EXPECT_TRUE(item.GetName().IsEmpty());
    EXPECT_TRUE(item.GetImpl()->GetShortcut().IsEmpty());
    EXPECT_EQ(item.IsEnabled(), 1);
    EXPECT_EQ(item.GetImpl()->GetActionId(), 0);
}

TEST(IxMenuImplTest, OnlyTheExactNameMarksASeparator) {
    MenuSlot slot;
    const struct {
        const char16_t *name;
        int32_t separator;
    } cases[] = {{u":-", 1}, {u"-", 0}, {u":-:", 0}, {u" :-", 0}, {u"", 0}, {u"Open", 0}};
    for (const auto &c : cases) {
        IxMenuItem item;
        item.SetTexts(c.name, c.name, u"");
        // The failure text narrows the name character by character, which loses nothing as the
        // names are plain ASCII.
        EXPECT_EQ(item.IsSeparator(), c.separator) << std::string(c.name, c.name + Text(c.name).size());
    }
}

TEST(IxMenuImplTest, WithoutImplementationEveryOperationAnswersEmpty) {
    testsupport::ScopedSlot<IxMenuHost> none{IxMenuHostSlot};
    IxMenu menu;
    menu.SetName(u"Vesk");
    IxMenuItem item;
    item.SetMenu(&menu);
    item.SetTexts(u":-", u":-", u"");
    EXPECT_EQ(menu.GetImpl(), nullptr);
    EXPECT_TRUE(menu.GetPath().IsEmpty());
    // Even the separator's exact name answers 0 here, and enabled is 0 too, whereas an item with
    // an implementation starts at 1.
    EXPECT_EQ(item.IsSeparator(), 0);
    EXPECT_EQ(item.IsEnabled(), 0);
}

// The session is set up before any menu is made, since the manager that lists them is reached
// through it, and the menus are destroyed before it.
TEST(IxMenuImplTest, MenusAndItemsJoinTheSessionsListsAndLeaveThemWhenDeleted) {
    testsupport::HostDriver host;
    hosttest::SessionSlots session;
    std::string error;
    ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
    MenuSlot slot;
    IxMenuManager *manager = IxMenuManager::Get();
    ASSERT_NE(manager, nullptr);
    auto top = std::make_unique<IxMenu>();
    auto sub = std::make_unique<IxMenu>();
    top->SetName(u"Vesk");
    sub->SetParent(u"Tools", top.get());
    auto item = std::make_unique<IxMenuItem>();
    EXPECT_EQ(manager->GetMenuCount(), 2);
    EXPECT_EQ(manager->GetMenuItemCount(), 1);
    EXPECT_EQ(manager->FindMenuByPath(u"Main:Vesk:Tools"), sub.get());
    EXPECT_EQ(manager->FindMenuByPath(u"Main:Vesk"), top.get());
    // Lookup needs the whole path, including the leading Main.
    EXPECT_EQ(manager->FindMenuByPath(u"Vesk"), nullptr);
    sub.reset();
    item.reset();
    EXPECT_EQ(manager->GetMenuCount(), 1);
    EXPECT_EQ(manager->GetMenuAt(0), top.get());
    EXPECT_EQ(manager->GetMenuItemCount(), 0);
}

} // namespace ix_menu_impl_test
