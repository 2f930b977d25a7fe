// Picking thumbnails in the headless host: every image of the source is made once before the
// list shows, clicks and Ctrl-clicks give the chosen images' keys, one-image mode keeps OK off
// for two, and the list sits below the info line.
#include "app/ui/DlgSelectImageList.h"

#include "base/core/misc/ZTDrawPrimitive.h"
#include "base/core/misc/ZTImageListData.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace dlg_select_image_list_test {

using namespace selectionuser;
using uidialoghost::Enabled;
using uitesthooks::kCancel;
using uitesthooks::kOk;

constexpr WidgetID kList = view_dlg_select_image_list::kImageList;
constexpr int32_t kTitle = (6 << 16) | 2030;

// The smallest concrete drawing the list can be given. It paints nothing, since the tests look at
// selection, keys and placement and not at pixels.
class Thumbnail : public ZTDrawPrimitive {
public:
    void Draw(InCustomGraphicsPort &) override {}
    void Reset() override {}
    int32_t IsDefault() const override { return 0; }
    ZTDrawPrimitive *Clone() const override { return nullptr; }
};

// Three images 50 by 60, keyed 501 to 503; it notes which images were made.
class Images : public ZTImageListData {
public:
    int32_t GetCount() override { return 3; }
    int32_t GetKeyAt(int32_t index) override { return 501 + index; }
    // The inverse of GetKeyAt: 503 gives index 2, while 500 and 504 give -1 for no such image.
    int32_t GetIndexOf(int32_t key) override { return key >= 501 && key <= 503 ? key - 501 : -1; }
    ZTDrawPrimitive *GetItem(int32_t index) override {
        // Noted before the range check, so a request for an index outside 0 to 2 would also be in
        // the set and fail the comparison with {0, 1, 2}.
        made.insert(index);
        return index >= 0 && index < 3 ? &thumbnail : nullptr;
    }
    uint16_t GetCellWidth() override { return 50; }
    uint16_t GetCellHeight() override { return 60; }

    // One object serves all three indexes. GetItem hands out its address, so the pointer is good
    // for as long as this Images object lives.
    Thumbnail thumbnail;
    // Being a set, it tells which indexes were asked for, not how often.
    std::set<int32_t> made;
};

class DlgSelectImageListTest : public ::testing::Test {
protected:
    std::string Errors() { return ::testing::PrintToString(hostsim::HostUI::Get().GetErrors()); }
    uidialoghost::UiDialogHost ui;
    // A member of the fixture, so it outlives the dialogs, which are local to the loops and are
    // given its address.
    Images images;
};

TEST_F(DlgSelectImageListTest, ClickedImagesGiveTheirKeysAndOneImageModeWantsExactlyOne) {
    struct Case {
        const char *name;
        int32_t flags;
        bool okWithOne, okWithTwo, closesWithTwo;
        Keys result;
    } cases[] = {
        {"several", 0, true, true, true, {501, 503}},
        {"exactly one", DlgSelectImageList::kSingleImage, true, false, false, {502}},
    };
    for (const Case &c : cases) {
        // The source is shared by both cases; without clearing, the second would find the indexes
        // noted in the first.
        images.made.clear();
        std::set<int32_t> madeBeforeShowing;
        bool okAtStart = true, okWithOne = false, okWithTwo = false, openAfterOk = false;
        ui.Step([&](IWindow *window) {
            // Copied as the first act of the step, before a click could ask for an image, so it
            // holds what was made up to then.
            madeBeforeShowing = images.made;
            Screen screen(window, {kList});
            okAtStart = Enabled(window, kOk);
            screen.ClickImage(kList, 0);
            okWithOne = Enabled(window, kOk);
            // Adds image 2 to image 0, giving keys 501 and 503. That is the final choice when
            // several are allowed and one too many in one-image mode.
            screen.CtrlClickImage(kList, 2);
            okWithTwo = Enabled(window, kOk);
            // Pressed also where it is off: the dialog keeps its rule by itself.
            dialoghost::Click(window, kOk);
            openAfterOk = window->IsOpen();
            // With several images allowed the window has closed by now and must not be clicked
            // again. In one-image mode it is still open; a plain click on image 1 replaces both
            // and leaves key 502 for OK.
            if (openAfterOk) {
                screen.ClickImage(kList, 1);
                hostsim::user::Click(window, kOk);
            }
        });
        DlgSelectImageList dialog(kTitle);
        dialog.Setup(&images, c.flags, ZTWString());
        ASSERT_EQ(dialog.DoModal(), 0) << c.name << Errors();
        EXPECT_EQ(madeBeforeShowing, (std::set<int32_t>{0, 1, 2})) << c.name;
        EXPECT_FALSE(okAtStart) << c.name;
        EXPECT_EQ(okWithOne, c.okWithOne) << c.name;
        EXPECT_EQ(okWithTwo, c.okWithTwo) << c.name;
        EXPECT_EQ(!openAfterOk, c.closesWithTwo) << c.name;
        EXPECT_EQ(dialog.GetResult(), kOk) << c.name;
        ZTKeyArr keys;
        ASSERT_EQ(dialog.GetSelectedKeys(keys), 0);
        EXPECT_EQ(KeysOf(keys), c.result) << c.name;
    }
}

TEST_F(DlgSelectImageListTest, TheListSitsBelowTheInfoLineAndFollowsTheWindowsSize) {
    struct Case {
        const char16_t *info;
        bool infoShown;
        // Without the info line the top moves up from 85 to 15, and the bottom stays at 305
        // because it depends on OK.
        PMRect list;
        // The width is 599 less 15 on either side, that is 569. The heights 370 and 440 differ by
        // the same 70 as the two tops.
        PMRect resized;
    } cases[] = {
        // The info line ends at 75; the list ends 10 above OK (top 315); the window hears of a width
        // one less than the user's 600.
        {u"Pick the logo", true, PMRect(15, 85, 385, 305), PMRect(0, 0, 569, 370)},
        {u"", false, PMRect(15, 15, 385, 305), PMRect(0, 0, 569, 440)},
    };
    for (const Case &c : cases) {
        ListPlacement placed;
        // Starts as the opposite of the expected value, so the check fails if PlaceList never
        // filled it in.
        placed.infoShown = !c.infoShown;
        ui.Step([&](IWindow *window) {
            PlaceList(window, kList, view_dlg_select_image_list::kInfoText, placed);
            hostsim::user::Click(window, kCancel);
        });
        DlgSelectImageList dialog(kTitle);
        dialog.Setup(&images, 0, ZTWString(c.info));
        ASSERT_EQ(dialog.DoModal(), 0) << Errors();
        EXPECT_EQ(placed.infoShown, c.infoShown) << c.infoShown;
        EXPECT_EQ(placed.list, c.list) << c.infoShown;
        EXPECT_EQ(placed.resized, c.resized) << c.infoShown;
        EXPECT_EQ(dialog.GetResult(), kCancel);
        ZTKeyArr keys;
        ASSERT_EQ(dialog.GetSelectedKeys(keys), 0);
        // A cancelled dialog still answers the call with 0, but with no keys.
        EXPECT_EQ(keys.GetCount(), 0);
    }
}

} // namespace dlg_select_image_list_test
