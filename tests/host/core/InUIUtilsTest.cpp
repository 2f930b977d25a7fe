/*
 * Opens a small modal dialog and checks how InUIUtils::ShowPopupMenu turns list entries into menu
 * items and the menu's answer into an index. A Hook stands in for the system menu: it records what
 * would be shown and returns a fixed command. The menu calls that need a window run inside
 * host.Step, while DoModal is active.
 */
#include "host/core/InUIUtils.h"

#include "base/core/container/LBArray2.h"
#include "ix/window/IxButton.h"
#include "platform/sys/PopupMenu.h"
#include "tests/host/ui/dialogs/DialogHost.h"

#include <gtest/gtest.h>

namespace in_ui_utils_test {

// The view and control numbers must match those passed in the Dialog constructor, and 0x602 is the
// button the tests click to end the modal loop.
constexpr const char kViews[] = "view 20001\n"
                                "dialog 0xAD100 class 0xAD0F0 frame 0 0 200 100\n"
                                "  button 0xAD102 frame 10 10 80 30 text \"List\"\n"
                                "  button 0x602 frame 100 70 180 90 text \"OK\"\n";

class Dialog : public IxDialog {
public:
    Dialog() : IxDialog(0xAD100, 20001, -1, 0) { button = new IxButton(this, 0xAD102, -1); }
    IxButton *button;
};

// The installed lambda captures this object, so it must stay in place while the hook is set; the
// destructor removes it.
struct Hook {
    Hook(uint32_t answer) {
        psys::SetPopupMenuHook([this, answer](void *owner, const std::vector<psys::PopupMenuItem> &shown) {
            this->owner = owner;
            items = shown;
            return answer;
        });
    }
    ~Hook() { psys::SetPopupMenuHook({}); }
    void *owner = nullptr;
    std::vector<psys::PopupMenuItem> items;
};

class InUIUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.AddViews(kViews);
        ASSERT_EQ(entries.Add(ZTWString(u"First"), 0), 0);
        // The second argument decides the kind of item: 0 is a normal entry, 1 a disabled one, 2 a
        // separator.
        ASSERT_EQ(entries.Add(ZTWString(u"Off"), 1), 0);
        ASSERT_EQ(entries.Add(ZTWString(u""), 2), 0);
        ASSERT_EQ(entries.Add(ZTWString(u"Last"), 0), 0);
    }
    dialoghost::DialogHost host;
    LBArray2 entries;
};

TEST_F(InUIUtilsTest, TheMenuShowsTheEntriesOverTheControlsWindowAndAnswersTheIndex) {
    Dialog dialog;
    int32_t chosen = -2;
    Hook hook(4);
    host.Step([&](IWindow *window) {
        chosen = InUIUtils::ShowPopupMenu(dialog.button, entries);
        dialoghost::Click(window, 0x602);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    // Commands count from 1 so that 0 can mean no choice; command 4 becomes index 3. The separator
    // takes a number too, so indexes match the positions in the list.
    EXPECT_EQ(chosen, 3);
    EXPECT_NE(hook.owner, nullptr);
    ASSERT_EQ(hook.items.size(), 4u);
    EXPECT_EQ(hook.items[0].text, u"First");
    EXPECT_EQ(hook.items[0].command, 1u);
    EXPECT_TRUE(hook.items[1].disabled);
    EXPECT_FALSE(hook.items[1].separator);
    EXPECT_TRUE(hook.items[2].separator);
    EXPECT_EQ(hook.items[3].command, 4u);
}

TEST_F(InUIUtilsTest, NoChoiceOrNoWidgetGivesMinusOne) {
    // The inner block ends the first hook before the next is installed; otherwise its destructor
    // would remove the new one.
    Dialog dialog;
    {
        // Not open: the control has no widget yet, and no menu is shown.
        Hook hook(1);
        EXPECT_EQ(InUIUtils::ShowPopupMenu(dialog.button, entries), -1);
        EXPECT_TRUE(hook.items.empty());
        EXPECT_EQ(InUIUtils::ShowPopupMenu(nullptr, entries), -1);
    }
    Hook dismissed(0);
    // Starting at -2 proves that the step ran, since -1 is the expected answer.
    int32_t chosen = -2;
    host.Step([&](IWindow *window) {
        chosen = InUIUtils::ShowPopupMenu(dialog.button, entries);
        dialoghost::Click(window, 0x602);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(chosen, -1);
}

} // namespace in_ui_utils_test
