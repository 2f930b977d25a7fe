// The image tree editor's edits over a recorded hierarchy: the order of the module's steps, the
// refused move into itself or below, the asked deletion, the buttons by the two selections, and
// the preview fitted with its proportions.
#include "modules/picturesui/dialogs/ImageTreeEdits.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace image_tree_edits_test {

using namespace vesk::modPict;

// Tests the edit, button and preview code through plain tables, with a store that does no real
// work but writes down each call. An edit in the first test runs against a fresh store, and the
// steps it leaves there are compared as a whole list, so an extra, missing or reordered call fails
// as surely as a wrong result. The refusals depend on the parent links the store answers from. The
// button and preview tests need no store: they pass values in and check the values that come out.
class RecordingStore : public ImageTreeStore {
public:
    // Leaves no step behind, so an edit may climb the parents as often as it needs without
    // changing the expected lists. The top level is 0, and a folder absent from the map answers
    // -1.
    [[nodiscard]] int32_t ParentOf(int32_t folder) override {
        const auto found = parents.find(folder);
        return found == parents.end() ? -1 : found->second;
    }
    // The one store call whose result a case can choose; the step is recorded even when the call
    // is made to fail.
    int32_t AddImageToFolder(int32_t image, int32_t folder) override {
        return Step("add " + std::to_string(image) + " to " + std::to_string(folder), addRc);
    }
    int32_t RemoveImageFromFolder(int32_t image, int32_t folder) override {
        return Step("remove " + std::to_string(image) + " from " + std::to_string(folder), 0);
    }
    int32_t MoveImageFolder(int32_t folder, int32_t target) override {
        return Step("move folder " + std::to_string(folder) + " to " + std::to_string(target), 0);
    }
    int32_t CreateImageFolder(int32_t parent) override { return Step("new below " + std::to_string(parent), 0); }
    int32_t DeleteImageFolder(int32_t folder) override { return Step("delete " + std::to_string(folder), 0); }
    bool ConfirmDelete() override {
        steps.push_back("asked");
        return yes;
    }
    void TellIntoItself() override { steps.push_back("into itself"); }
    int32_t Rebuild() override { return Step("rebuild", 0); }

    // Records first and answers second, which is why a failed addition still shows up as the last
    // step of its case.
    int32_t Step(const std::string &step, int32_t rc) {
        steps.push_back(step);
        return rc;
    }

    // A (1) holds B (2), which holds C (3); D (4) is at the top level; 9 loops onto itself.
    std::map<int32_t, int32_t> parents{{1, 0}, {2, 1}, {3, 2}, {4, 0}, {9, 9}};
    // Holds the calls in the order they came; the test compares it in full, so an empty list means
    // the edit touched nothing.
    std::vector<std::string> steps;
    int32_t addRc = 0;
    bool yes = true;
};

// A refused move, a drop on the same folder and a declined deletion all return 0: they count as
// handled, not as errors. Only a store's error comes back to the caller, and then without a
// rebuild.
TEST(ImageTreeEditsTest, EachEditRunsTheModulesStepsInOrderAndRebuildsOnlyAfterSuccess) {
    using Steps = std::vector<std::string>;
    struct Case {
        const char *name;
        // Takes the edits object as a parameter because each case gets its own, built on its own
        // store inside the loop.
        std::function<int32_t(ImageTreeEdits &)> edit;
        int32_t addRc;
        bool yes;
        int32_t rc;
        Steps steps;
    };
    // MoveImage takes the image, the target folder and the folder it leaves, so (50, 4, 2) adds to
    // 4 before removing from 2; target 0 skips the addition. For MoveFolder(1, 3) the parents of 3
    // run 3, 2, 1 and meet the moved folder, so it is refused. Folder 9 is its own parent, so
    // climbing from it never arrives at 0, and the move must still end, as a refusal.
    const Case cases[] = {
        {"an image moved: added first, then taken out", [](ImageTreeEdits &e) { return e.MoveImage(50, 4, 2); }, 0,
         true, 0, Steps{"add 50 to 4", "remove 50 from 2", "rebuild"}},
        {"dropped on its own folder: stays", [](ImageTreeEdits &e) { return e.MoveImage(50, 2, 2); }, 0, true, 0,
         Steps{}},
        {"a failed addition keeps it in its folder", [](ImageTreeEdits &e) { return e.MoveImage(50, 4, 2); }, 0x70019,
         true, 0x70019, Steps{"add 50 to 4"}},
        {"removed from the hierarchy", [](ImageTreeEdits &e) { return e.MoveImage(50, 0, 2); }, 0, true, 0,
         Steps{"remove 50 from 2", "rebuild"}},
        {"copied", [](ImageTreeEdits &e) { return e.CopyImage(50, 4); }, 0, true, 0, Steps{"add 50 to 4", "rebuild"}},
        {"a folder moved", [](ImageTreeEdits &e) { return e.MoveFolder(2, 4); }, 0, true, 0,
         Steps{"move folder 2 to 4", "rebuild"}},
        {"a top-level folder to the top level", [](ImageTreeEdits &e) { return e.MoveFolder(1, 0); }, 0, true, 0,
         Steps{"move folder 1 to 0", "rebuild"}},
        {"into itself", [](ImageTreeEdits &e) { return e.MoveFolder(1, 1); }, 0, true, 0, Steps{"into itself"}},
        {"into its own child", [](ImageTreeEdits &e) { return e.MoveFolder(1, 2); }, 0, true, 0, Steps{"into itself"}},
        {"into a grandchild", [](ImageTreeEdits &e) { return e.MoveFolder(1, 3); }, 0, true, 0, Steps{"into itself"}},
        {"below an unknown or looping folder", [](ImageTreeEdits &e) { return e.MoveFolder(1, 9); }, 0, true, 0,
         Steps{"into itself"}},
        {"no folder", [](ImageTreeEdits &e) { return e.MoveFolder(0, 4); }, 0, true, 0, Steps{}},
        {"a new folder", [](ImageTreeEdits &e) { return e.NewFolder(0); }, 0, true, 0,
         Steps{"new below 0", "rebuild"}},
        {"a deletion agreed", [](ImageTreeEdits &e) { return e.DeleteFolder(1); }, 0, true, 0,
         Steps{"asked", "delete 1", "rebuild"}},
        {"a deletion declined", [](ImageTreeEdits &e) { return e.DeleteFolder(1); }, 0, false, 0, Steps{"asked"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingStore store;
        // Both answers have to be set before the edit runs, since the store hands them out during
        // it.
        store.addRc = c.addRc;
        store.yes = c.yes;
        ImageTreeEdits edits(store);
        EXPECT_EQ(c.edit(edits), c.rc);
        EXPECT_EQ(store.steps, c.steps);
    }
}

// Move and copy differ on purpose: an image may not move to the folder it is already in, yet copy
// stays enabled there.
TEST(ImageTreeEditsTest, TheButtonsFollowBothSelectionsAndTheTreeUsedLast) {
    struct Case {
        const char *name;
        ImageTreeSelection s;
        bool move, copy, toTop, removesImage, newFolder, deleteFolder;
    };
    // In the folder rows the third number is the selected folder, the fourth its parent and the
    // fifth the folder on the right. So {1, 0, 2, 1, 1} is folder 2 dropped on its parent 1, where
    // move is off, while {1, 0, 2, 1, 4} allows it. The last flag, set when the right tree was
    // used last, turns off everything but move.
    const Case cases[] = {
        {"nothing selected", {}, false, false, false, false, true, false},
        {"an image on the left, a folder on the right", {1, 50, 0, 2, 4, false}, true, true, true, true, false, false},
        {"an image onto the folder it is in", {1, 50, 0, 4, 4, false}, false, true, true, true, false, false},
        {"a folder onto itself", {1, 0, 4, 0, 4, false}, false, false, true, false, true, true},
        {"a folder onto its parent", {1, 0, 2, 1, 1, false}, false, false, true, false, true, true},
        {"a folder onto another", {1, 0, 2, 1, 4, false}, true, false, true, false, true, true},
        {"the right tree clicked last", {1, 0, 2, 1, 4, true}, true, false, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ImageTreeButtons b = EvaluateImageTreeButtons(c.s);
        EXPECT_EQ(b.move, c.move);
        EXPECT_EQ(b.copy, c.copy);
        EXPECT_EQ(b.toTop, c.toTop);
        EXPECT_EQ(b.toTopRemovesImage, c.removesImage);
        EXPECT_EQ(b.newFolder, c.newFolder);
        EXPECT_EQ(b.deleteFolder, c.deleteFolder);
    }
}

// The longer side becomes 100 and the other follows in whole numbers, for small bitmaps too: 80 by
// 80 grows to 100 by 100.
TEST(ImageTreeEditsTest, ThePreviewKeepsTheBitmapsProportionsInItsHundredBox) {
    struct Case {
        int32_t w, h, width, height;
    };
    // 7 by 3 gives 3 * 100 / 7 = 42, rounded down. An empty bitmap, 0 by 0, fills the box, so no
    // division by zero may happen; 0 by 50 keeps its zero width.
    const Case cases[] = {{300, 600, 50, 100}, {600, 300, 100, 50}, {80, 80, 100, 100},
                          {0, 0, 100, 100},    {0, 50, 0, 100},     {7, 3, 100, 42}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " by " + std::to_string(c.h));
        // Starting at -1, a value no case expects, shows that both results are really written.
        int32_t width = -1, height = -1;
        FitImageTreePreview(c.w, c.h, width, height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

} // namespace image_tree_edits_test
