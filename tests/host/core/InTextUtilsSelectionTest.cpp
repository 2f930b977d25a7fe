// The user's text selection read through the plug-in's selection suite on the headless host's
// active selection, directly and through the framework's text facade.
#include <gtest/gtest.h>

#include <string>

#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "ix/objects/IxTextUtils.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "tests/host/document/DocEventSession.h"
#include "tests/host/ui/dialogs/DialogHost.h"
#include "tests/support/ScopedSlot.h"

namespace in_text_utils_selection_test {

// What a text selection read gave, as one comparable value.
struct Read {
    // 1 when text is selected, a caret included, and 0 when there is none.
    int32_t result;
    IxUIDRef frame, story;
    // start and end delimit the selection with end exclusive, while length is that of the whole
    // story and not of the selected part.
    int32_t start, end, length;
    bool operator==(const Read &) const = default;
};

// Lets a failed comparison print readable values. Handles appear by their id alone, so two that
// differ in something else would print alike.
std::ostream &operator<<(std::ostream &out, const Read &r) {
    return out << "{" << r.result << ", frame " << r.frame.GetId() << ", story " << r.story.GetId() << ", " << r.start
               << ".." << r.end << " of " << r.length << "}";
}

// One story runs through two threaded frames, so a test can ask which of them shows a selection.
// The graphic frame gives the tests something to select that is not text.
class InTextUtilsSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc = host.host.NewDocument("text-selection");
        ASSERT_NE(doc, nullptr);
        const UID layer = host.host.LayerOf(doc, 0);
        first = host.host.TextFrame(doc, layer, PMRect(0, 100, 200, 140));
        second = host.host.TextFrame(doc, layer, PMRect(0, 200, 200, 240));
        graphic = host.host.Frame(doc, layer, PMRect(300, 0, 350, 50));
        ASSERT_TRUE(host.host.ThreadFrames(doc, first, second));
        story = host.host.StoryOf(doc, first);
        std::u16string text;
        // The text, 40 times 25 characters, has to run on into the second frame, because a test
        // selects a range there.
        for (int i = 0; i < 40; ++i)
            text += u"Line of text that wraps. ";
        ASSERT_TRUE(host.host.SetStoryText(doc, story, text));
        // Read back from the story instead of taken from the string above, so the expected length
        // follows what the story really holds.
        length = static_cast<int32_t>(host.host.StoryText(doc, story).size());
        manager = InterfacePtr<ISelectionManager>(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
        ASSERT_TRUE(manager);
    }
    // The active selection comes from a free function and does not belong to the fixture. It is
    // cleared here because the first test expects nothing to be selected when it begins.
    void TearDown() override { manager->DeselectAll(); }

    IxUIDRef H(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    // Outputs start out dirty so that a reset shows.
    static Read Direct() {
        Read r{0, IxUIDRef(), IxUIDRef(), -5, -5, -5};
        r.result = InTextUtils::GetTextSelection(r.frame, r.story, r.start, r.end, r.length);
        return r;
    }
    // The same read as Direct with the same dirty start values, but through the framework's
    // facade, so that the two results can be compared as whole values.
    static Read Facade() {
        Read r{0, IxUIDRef(), IxUIDRef(), -5, -5, -5};
        r.result = IxTextUtils::GetTextSelection(r.frame, r.story, r.start, r.end, r.length);
        return r;
    }

    // Members are destroyed in reverse order, so the manager, declared last, is released before
    // the session and the host go.
    dialoghost::DialogHost host;
    doctest_support::DocEventSession session;
    IDataBase *doc = nullptr;
    UID first = kInvalidUID, second = kInvalidUID, graphic = kInvalidUID, story = kInvalidUID;
    int32_t length = 0;
    InterfacePtr<ISelectionManager> manager;
};

// Goes through the states in turn: nothing, a caret, a range in the first frame, a range in the
// second, and finally a page item.
TEST_F(InTextUtilsSelectionTest, TheSelectionGivesItsFrameStoryRangeAndTheStorysLength) {
    // The last column span of the story belongs to the second frame. Three characters past its
    // start is safely inside it, not on the border between the frames.
    const int32_t inSecond = hostsim::HostText::GetColumnSpans(doc, story).back().start + 3;
    // Without a text selection the result is 0, both handles are null and the numbers are 0, so
    // none of the -5 start values may survive.
    const Read none{0, IxUIDRef(), IxUIDRef(), 0, 0, 0};
    EXPECT_EQ(Direct(), none) << "nothing selected";

    hostsim::ui::SelectText(UIDRef(doc, story), 4, 4);
    EXPECT_EQ(Direct(), (Read{1, H(first), H(story), 4, 4, length})) << "a caret";
    hostsim::ui::SelectText(UIDRef(doc, story), 2, 9);
    EXPECT_EQ(Direct(), (Read{1, H(first), H(story), 2, 9, length}));
    // The story handle is the same as before, but the frame changes to the one that shows this
    // range.
    hostsim::ui::SelectText(UIDRef(doc, story), inSecond, inSecond + 4);
    EXPECT_EQ(Direct(), (Read{1, H(second), H(story), inSecond, inSecond + 4, length})) << "the frame showing it";

    // Page items end the text selection.
    manager->Select(UIDList(UIDRef(doc, graphic)), 0, 1);
    EXPECT_EQ(Direct(), none);
}

// The count is end minus start: 3 to 11 gives 8, and a caret at 3 gives 0 while the call still
// answers 1. The total stays the length of the whole story in each case.
TEST_F(InTextUtilsSelectionTest, TheSelectedRangeCountsTheSelectedCharacters) {
    // Begins as a valid handle and the numbers as -5, so the first call, made with nothing
    // selected, has to reset each output.
    IxUIDRef found = H(graphic);
    int32_t start = -5, end = -5, total = -5, count = -5;
    EXPECT_EQ(InTextUtils::GetSelectedRange(found, start, end, total, count), 0);
    EXPECT_TRUE(found.IsNull());
    EXPECT_EQ((std::vector<int32_t>{start, end, total, count}), (std::vector<int32_t>{0, 0, 0, 0}));

    struct Case {
        int32_t start, end, count;
    } cases[] = {{3, 3, 0}, {3, 11, 8}, {0, 1, 1}};
    for (const Case &c : cases) {
        hostsim::ui::SelectText(UIDRef(doc, story), c.start, c.end);
        EXPECT_EQ(InTextUtils::GetSelectedRange(found, start, end, total, count), 1);
        EXPECT_EQ(found, H(story));
        EXPECT_EQ((std::vector<int32_t>{start, end, total, count}),
                  (std::vector<int32_t>{c.start, c.end, length, c.count}));
    }
}

// Without routines in the slot the facade gives the same answer as for an empty selection, so its
// caller cannot tell the two apart.
TEST_F(InTextUtilsSelectionTest, TheFacadeAsksTheHostAndWithoutItFindsNoSelection) {
    hostsim::ui::SelectText(UIDRef(doc, story), 5, 8);
    {
        testsupport::ScopedSlot<IxTextUtilsHost> slot{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
        // Compares result, handles and numbers at once. The check of the result that follows rules
        // out that both calls agree merely because neither found a selection.
        EXPECT_EQ(Facade(), Direct());
        EXPECT_EQ(Facade().result, 1);
        IxUIDRef found;
        int32_t start = 0, end = 0, total = 0, count = 0;
        EXPECT_EQ(IxTextUtils::GetSelectedRange(found, start, end, total, count), 1);
        EXPECT_EQ(found, H(story));
        EXPECT_EQ(count, 3);
    }
    // The text from 5 to 8 is still selected here, so the empty answer below comes from the slot
    // and not from the selection.
    testsupport::ScopedSlot<IxTextUtilsHost> none(IxTextUtilsHostSlot);
    EXPECT_EQ(Facade(), (Read{0, IxUIDRef(), IxUIDRef(), 0, 0, 0}));
    // Filled with a valid handle, and the numbers with 1, to show that the facade itself clears
    // the outputs.
    IxUIDRef found = H(story);
    int32_t start = 1, end = 1, total = 1, count = 1;
    EXPECT_EQ(IxTextUtils::GetSelectedRange(found, start, end, total, count), 0);
    EXPECT_TRUE(found.IsNull());
    EXPECT_EQ(count, 0);
}

} // namespace in_text_utils_selection_test
