/*
 * Checks the popup menu call from a control down to the chosen entry. The function asks the host
 * in the slot for the control's view, gets its native window, shows the menu and turns the chosen
 * command into an entry index. FakeHost stands in for the host, a hook or a setting makes the
 * choice, and -1 means that nothing was chosen.
 */
#include "base/core/misc/ZTShowPopupMenu.h"

#include "base/core/misc/ZTHostQuery.h"
#include "platform/sys/PopupMenu.h"
#include "platform/sys/Settings.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zt_show_popup_menu_test {

// A host whose controls are plain ints: a control with a positive value is on screen.
class FakeHost : public ZTHostQuery {
public:
    void *QueryHostInterface(void *hostObject, int32_t interfaceId) override {
        lastId = interfaceId;
        if (!hostObject)
            return nullptr;
        // Only a non-null answer is counted, since only that one has to be released.
        ++held;
        return hostObject;
    }
    void ReleaseHostInterface(void *) override { --held; }
    void *GetNativeWindow(void *controlView) override {
        return *static_cast<int *>(controlView) > 0 ? &window : nullptr;
    }

    int window = 0;
    int held = 0;
    int32_t lastId = 0;
};

class ZTShowPopupMenuTest : public ::testing::Test {
protected:
    void SetUp() override { hostSlot.Fill(&host); }
    // The hook and the setting are process-wide, so leaving them set would steer later tests.
    void TearDown() override {
        psys::SetPopupMenuHook(nullptr);
        psys::ClearSettingOverride("POPUP_MENU_CHOICE");
    }

    FakeHost host;
    // Declared after host, so it is destroyed before the object its slot points to.
    testsupport::ScopedSlot<ZTHostQuery *> hostSlot{ZTHostQuerySlot};
    int onScreen = 1;
    int hidden = 0;
    ZTPopupMenuEntry entries[4] = {{ZTWString(u"Open"), 0},
                                   {ZTWString(u"Locked"), ZTPopupMenuEntry::FlagDisabled},
                                   {ZTWString(u""), ZTPopupMenuEntry::FlagSeparator},
                                   {ZTWString(u"Delete"), 0}};
};

TEST_F(ZTShowPopupMenuTest, BuildsOneItemPerEntryAndReturnsTheChosenIndex) {
    std::vector<psys::PopupMenuItem> shown;
    void *owner = nullptr;
    psys::SetPopupMenuHook([&](void *o, const std::vector<psys::PopupMenuItem> &items) {
        owner = o;
        shown = items;
        // Commands count from 1, since 0 means no choice; command 4 is therefore entry 3.
        return uint32_t(4);
    });
    EXPECT_EQ(ZTShowPopupMenu(&onScreen, entries, 4), 3);
    EXPECT_EQ(owner, &host.window);
    EXPECT_EQ(host.lastId, ZTHostQuery::kControlViewId);
    EXPECT_EQ(host.held, 0); // the queried interface was released
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].text, u"Open");
    EXPECT_EQ(shown[0].command, 1u);
    EXPECT_TRUE(shown[1].disabled);
    EXPECT_FALSE(shown[1].separator);
    EXPECT_TRUE(shown[2].separator);
    EXPECT_EQ(shown[3].command, 4u);
}

TEST_F(ZTShowPopupMenuTest, NothingChosenOrNoWindowGivesMinusOne) {
    int calls = 0;
    psys::SetPopupMenuHook([&](void *, const std::vector<psys::PopupMenuItem> &) {
        ++calls;
        return uint32_t(0);
    });
    EXPECT_EQ(ZTShowPopupMenu(&onScreen, entries, 4), -1);
    EXPECT_EQ(calls, 1);
    // No window: no menu is shown at all.
    EXPECT_EQ(ZTShowPopupMenu(&hidden, entries, 4), -1);
    EXPECT_EQ(ZTShowPopupMenu(nullptr, entries, 4), -1);
    hostSlot.Clear();
    // The slot is empty now, so even a visible control has no window to show a menu on.
    EXPECT_EQ(ZTShowPopupMenu(&onScreen, entries, 4), -1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ZTShowPopupMenuTest, TheSettingChoosesWhenNoHookAnswers) {
    // Choices are commands counted from 1 as well. 2 and 3 name entries that cannot be chosen, 5
    // and 0 lie outside the four entries, and x is no number.
    const struct {
        const char *setting;
        int32_t index;
    } cases[] = {{"1", 0},  {"4", 3}, {"2", -1} /* disabled */, {"3", -1} /* separator */, {"5", -1}, {"0", -1},
                 {"x", -1}, {"", -1}};
    for (const auto &c : cases) {
        psys::SetSettingOverride("POPUP_MENU_CHOICE", c.setting);
        EXPECT_EQ(ZTShowPopupMenu(&onScreen, entries, 4), c.index) << c.setting;
    }
}

} // namespace zt_show_popup_menu_test
