// The component transfer dialog on the headless host: the transfer block follows the boxes and
// the chosen mode ("Content" unless another is clicked), and Cancel leaves the starting block.
#include "modules/docpalette/dialogs/DlgComponentMerge.h"
#include "modules/docpalette/dialogs/DocDialogViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <vector>

namespace dlg_component_merge_test {

using Block = std::vector<int32_t>;

// Both tests share this fixture's way of working: queue the user's clicks on the host, open the
// dialog modally, then read the nine-number block back from it.
class DlgComponentMergeTest : public ::testing::Test {
protected:
    void SetUp() override { host.AddViews(DocDialogViewResources()); }
    Block Run(const Block &start, const std::vector<int32_t> &clicks, int32_t closeWith, int32_t *result = nullptr) {
        // The step has to be queued before DoModal, which runs it while the window is open.
        // Capturing by reference holds because DoModal returns before Run does.
        host.Step([&](IWindow *window) {
            for (int32_t id : clicks)
                uidialoghost::Click(window, id);
            uidialoghost::Click(window, closeWith);
        });
        DlgComponentMerge dialog(start.data());
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(dialog.DoModal(), 0);
        if (result)
            *result = dialog.GetResult();
        // No expected block contains -7, so a place the dialog fails to write shows up as a
        // mismatch.
        Block out(DlgComponentMerge::kBlockSize, -7);
        dialog.GetTransferBlock(out.data());
        return out;
    }
    uidialoghost::UiDialogHost host;
};

TEST_F(DlgComponentMergeTest, OkWritesTheCheckedTypesAndTheModeIntoTheirPlaces) {
    using D = DlgComponentMerge;
    // A starting block with values everywhere: OK replaces all nine.
    const Block start{9, 9, 9, 9, 9, 9, 9, 9, 9};
    // Places 0 to 7 hold the boxes, place 8 the mode. Clicking kCheck, kAsset and kGeometry sets
    // places 1 and 3 and the mode kModeGeometry. A starting 9 does not check a box: without clicks
    // its place becomes 0, and one click makes it 1.
    struct Case {
        std::vector<int32_t> clicks;
        Block expected;
    } cases[] = {
        {{}, {0, 0, 0, 0, 0, 0, 0, 0, D::kModeContent}},
        {{view_transfer_components::kBoth}, {0, 0, 0, 0, 0, 0, 0, 0, D::kModeBoth}},
        {{view_transfer_components::kCheck, view_transfer_components::kAsset, view_transfer_components::kGeometry},
         {0, 1, 0, 1, 0, 0, 0, 0, D::kModeGeometry}},
        {{view_transfer_components::kLayoutObject, view_transfer_components::kCopyTextBox,
          view_transfer_components::kLogo, view_transfer_components::kBoth},
         {0, 0, 1, 0, 1, 1, 0, 0, D::kModeBoth}},
        // A box clicked twice is unchecked again.
        {{view_transfer_components::kLogo, view_transfer_components::kLogo, view_transfer_components::kCheck},
         {0, 1, 0, 0, 0, 0, 0, 0, D::kModeContent}},
    };
    // The cases share one host, but each Run queues its own step and builds a new dialog.
    for (const Case &c : cases) {
        int32_t result = 0;
        EXPECT_EQ(Run(start, c.clicks, uitesthooks::kOk, &result), c.expected) << c.clicks.size() << " clicks";
        EXPECT_EQ(result, uitesthooks::kOk);
    }
}

TEST_F(DlgComponentMergeTest, CancelLeavesTheStartingBlockAndTheTextsAreShown) {
    std::u16string okText, advice;
    host.plugin.texts[0x770002] = u"Transfer";
    host.plugin.texts[0x770003] = u"Please be advised";
    // The texts are read here because the widgets can be asked only while the dialog is open.
    host.Step([&](IWindow *window) {
        okText = uidialoghost::TextOf(window, uitesthooks::kOk);
        advice = uidialoghost::TextOf(window, view_transfer_components::kLabel);
        uidialoghost::Click(window, view_transfer_components::kAsset);
        uidialoghost::Click(window, uitesthooks::kCancel);
    });
    // Place 3 starts at 0, so the kAsset click would show as a 1 there if Cancel let it through.
    const Block start{0, 1, 1, 0, 0, 1, 0, 0, 3};
    DlgComponentMerge dialog(start.data());
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(dialog.GetResult(), uitesthooks::kCancel);
    Block out(DlgComponentMerge::kBlockSize, -7);
    dialog.GetTransferBlock(out.data());
    EXPECT_EQ(out, start);
    EXPECT_EQ(okText, u"Transfer");
    EXPECT_EQ(advice, u"Please be advised");
}

} // namespace dlg_component_merge_test
