// Story handles read from and put into a host story, and story values compared by text and runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/values/text/InStory.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "ix/utils/IxStoryUtils.h"
#include "tests/host/StoryRangeDoc.h"

namespace in_story_utils_range_test {

using hosttest::StoryRangeDoc;

// The cast is unchecked, so the story must have an implementation of the host kind. A story whose
// GetImpl is null, as in the tests with an emptied slot, must not be passed.
const InStory &ValueOf(const IxStory &story) {
    return static_cast<IxStoryInImpl *>(story.GetImpl())->GetStory();
}

// A length of -1 reads to the end of the story, without its closing return. A length of 0 reads no
// text but succeeds and still delivers the story's frame.
TEST(InStoryUtilsRangeTest, ARangeIsReadIntoTheHandleWithTheStorysFrames) {
    StoryRangeDoc d;
    struct Case {
        int32_t position, length;
        std::u16string text;
    } cases[] = {{0, 5, u"Hello"}, {6, 8, u"snapshot"}, {6, -1, u"snapshot world"}, {0, 0, u""}};
    for (const Case &c : cases) {
        IxStory value(1);
        ASSERT_EQ(InStoryDocUtils::ReadStoryRange(d.Ref(d.story), value.GetImpl(), c.position, c.length, 0, nullptr),
                  0);
        EXPECT_EQ(d.TextOf(value), c.text) << c.position;
        IxUIDRefList frames;
        EXPECT_EQ(value.GetFrames(frames), 0);
        ASSERT_EQ(frames.GetCount(), 1) << c.position;
        EXPECT_EQ(*frames.GetAt(0), d.Ref(d.frame));
        // The same as the reader gives its value directly.
        InStory direct;
        ASSERT_EQ(InStoryDocUtils::ReadStory(UIDRef(d.doc, d.story), direct, c.position, c.length, 0, nullptr), 0);
        EXPECT_TRUE(ValueOf(value) == direct) << c.position;
    }
}

TEST(InStoryUtilsRangeTest, AStoryValueIsPutAtThePositionAndReadBackEqual) {
    StoryRangeDoc d;
    IxStory inserted(1);
    ASSERT_EQ(inserted.AppendText(ZTWString(u"big ")), 0);
    ASSERT_EQ(inserted.SetCharStyle(0, 3, ZTWString(u"[No character style]")), 0);
    int32_t grew = -1;
    ASSERT_EQ(InStoryDocUtils::PutStoryRange(inserted.GetImpl(), d.Ref(d.story), 6, nullptr, &grew, nullptr), 0);
    // The growth equals the four characters of "big ", the space included.
    EXPECT_EQ(grew, 4);
    EXPECT_EQ(d.host.StoryText(d.doc, d.story), u"Hello big snapshot world\r");

    IxStory back(1);
    ASSERT_EQ(InStoryDocUtils::ReadStoryRange(d.Ref(d.story), back.GetImpl(), 6, 4, 0, nullptr), 0);
    // With flags 0 the comparison looks at the texts and passes over styles and attributes.
    EXPECT_EQ(InStoryDocUtils::CompareStories(d.Document(), back, inserted, 0), 0);
}

TEST(InStoryUtilsRangeTest, WithoutAStoryValueOfTheHostKindNothingIsReadOrWritten) {
    StoryRangeDoc d;
    // An empty slot stands in for the host's story implementations until the end of the test, so
    // the story made next has none. Reading and putting must both answer 0x70019 and leave the
    // document as it was.
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> none{IxStoryXPressSlot};
    IxStory other(2);
    ASSERT_EQ(other.GetImpl(), nullptr);
    EXPECT_EQ(InStoryDocUtils::ReadStoryRange(d.Ref(d.story), other.GetImpl(), 0, 5, 0, nullptr), 0x70019);
    EXPECT_EQ(InStoryDocUtils::PutStoryRange(other.GetImpl(), d.Ref(d.story), 0, nullptr, nullptr, nullptr), 0x70019);
    EXPECT_EQ(d.host.StoryText(d.doc, d.story), u"Hello snapshot world\r");
}

// A story value of the text with formatting set by the builder.
IxStory Story(const std::u16string &text, const std::function<void(IxStory &)> &format = nullptr) {
    // The text is handed over as a null-terminated string, so it must not contain a null
    // character. The checks are EXPECT because fatal assertions need a function returning void.
    IxStory story(1);
    EXPECT_EQ(story.AppendText(ZTWString(text.c_str())), 0);
    if (format)
        format(story);
    return story;
}

// The result is the difference of the first two characters that do not match, and a text that has
// ended counts as 0: "abc" against "ab" gives 99, the code of "c". Flag 0x10 passes over breaks
// and soft hyphens in the first story, 0x20 in the second. So "a\nb" against "ab" with 0x20 still
// meets the break and gives 10 - 98 = -88.
TEST(InStoryUtilsRangeTest, StoriesCompareByTheirTextsPassingOverBreaksAndSoftHyphensOnRequest) {
    StoryRangeDoc d;
    struct Case {
        std::u16string a, b;
        int32_t flags;
        int32_t result;
    } cases[] = {
        {u"a\nb", u"ab", 0x10, 0},
        {u"a\nb", u"ab", 0, 10 - 98},
        {u"a\nb", u"ab", 0x20, 10 - 98},
        {u"ab", u"a\nb", 0x20, 0},
        {u"ab", u"a\nb", 0x10, 98 - 10},
        {u"ab\u00ADc", u"abc", 0x10, 0},
        {u"a\n\u00ADb\n", u"ab", 0x10, 0},
        {u"abc", u"ab", 0, 99},
        {u"ab", u"abd", 0x30, -100},
        {u"abc", u"abc", 0, 0},
        {u"", u"", 0x3D, 0},
    };
    for (const Case &c : cases) {
        const IxStory a = Story(c.a), b = Story(c.b);
        EXPECT_EQ(InStoryDocUtils::CompareStories(d.Document(), a, b, c.flags), c.result) << c.flags;
    }
}

// Flag 1 asks for paragraph styles, 4 for attributes and 8 for character styles; they add up with
// 0x10 and 0x20, so 0x18 compares character styles while skipping breaks in the first story.
// Differing runs give -1 or 1.
TEST(InStoryUtilsRangeTest, RunsCountOnlyUnderTheirFlagsAndLineUpPastSkippedCharacters) {
    StoryRangeDoc d;
    auto paragraph = [](const char16_t *name) {
        return [name](IxStory &s) { EXPECT_EQ(s.SetParaStyle(0, s.GetLength(), ZTWString(name)), 0); };
    };
    // These setters take a start and a length. In "ab\ncd" the range (3, 2) is "cd", which lines
    // up with (2, 2) in "abcd" once the break is skipped. The range (2, 2) covers the break and
    // "c", so "d" lacks the style and the result is -1.
    auto character = [](int32_t start, int32_t length, const char16_t *name) {
        return [=](IxStory &s) { EXPECT_EQ(s.SetCharStyle(start, length, ZTWString(name)), 0); };
    };
    auto size = [](int32_t start, int32_t length, double points) {
        return [=](IxStory &s) { EXPECT_EQ(s.SetFontSize(start, length, points), 0); };
    };
    struct Case {
        const char *what;
        IxStory a, b;
        int32_t flags;
        int32_t result;
    } cases[] = {
        {"paragraph styles differ", Story(u"abcd", paragraph(u"P1")), Story(u"abcd", paragraph(u"P2")), 1, -1},
        {"paragraph styles unasked", Story(u"abcd", paragraph(u"P1")), Story(u"abcd", paragraph(u"P2")), 0xC, 0},
        {"character styles differ", Story(u"abcd", character(2, 2, u"C2")), Story(u"abcd", character(2, 2, u"C1")), 8,
         1},
        {"character styles unasked", Story(u"abcd", character(2, 2, u"C2")), Story(u"abcd", character(2, 2, u"C1")), 5,
         0},
        {"attributes differ", Story(u"abcd", size(0, 4, 12)), Story(u"abcd", size(0, 4, 10)), 4, 1},
        {"attributes unasked", Story(u"abcd", size(0, 4, 12)), Story(u"abcd", size(0, 4, 10)), 9, 0},
        {"equal runs", Story(u"abcd", size(1, 2, 12)), Story(u"abcd", size(1, 2, 12)), 0xD, 0},
        {"a's run ends inside b's", Story(u"abcd", character(0, 2, u"C")), Story(u"abcd", character(0, 4, u"C")), 8,
         -1},
        {"runs behind a skipped break", Story(u"ab\ncd", character(3, 2, u"C")), Story(u"abcd", character(2, 2, u"C")),
         0x18, 0},
        {"runs behind a break skipped in b", Story(u"abcd", character(2, 2, u"C")),
         Story(u"a\u00ADbcd", character(3, 2, u"C")), 0x28, 0},
        {"runs one off behind the break", Story(u"ab\ncd", character(2, 2, u"C")),
         Story(u"abcd", character(2, 2, u"C")), 0x18, -1},
        {"the text decides first", Story(u"abce", paragraph(u"P1")), Story(u"abcd", paragraph(u"P2")), 1, 1},
    };
    // In the last row the styles alone would give -1, as the "P1" row shows. The result 1 is "e"
    // minus "d", so the texts are compared before the runs.
    for (const Case &c : cases)
        EXPECT_EQ(InStoryDocUtils::CompareStories(d.Document(), c.a, c.b, c.flags), c.result) << c.what;
}

TEST(InStoryUtilsRangeTest, AStoryGoesIntoTheTargetOrTheStoryOfTheBoxsFrameAndTheListSaysWhere) {
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
    testsupport::ScopedSlot<IxStoriesFacadeHost> slot{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    // The value goes to the target story, or with none to the story of the box's frame: through
    // the facade and its routine alike, each on a document of its own; the list's old entry goes.
    for (const bool viaBox : {false, true}) {
        for (const bool throughFacade : {true, false}) {
            SCOPED_TRACE(std::to_string(viaBox) + std::to_string(throughFacade));
            StoryRangeDoc d;
            IxBox box(1);
            if (viaBox)
                IxBoxInImpl::Of(box)->GetPageItem().ref = d.Ref(d.frame);
            // An empty target makes the put go through the box to its frame and from there to the
            // story. With a target the box has no frame set, so the two routes cannot be confused.
            const IxUIDRef target = viaBox ? IxUIDRef() : d.Ref(d.story);
            const IxStory value = Story(u"big ");
            // The list starts with an entry that does not belong there, to show that the put
            // clears it before adding its own.
            IxUIDRefList made(d.Ref(d.frame));
            ASSERT_EQ(throughFacade ? IxStoryUtils::PutStoryIntoDoc(value, target, box, 0, made, 6, 0)
                                    : InStoryDocUtils::PutStoryIntoDoc(value.GetImpl(), target, box, 0, made, 6, 0),
                      0);
            EXPECT_EQ(d.host.StoryText(d.doc, d.story), u"Hello big snapshot world\r");
            ASSERT_EQ(made.GetCount(), 1);
            // The list names the story that received the text, even when it was reached through
            // the frame.
            EXPECT_EQ(*made.GetAt(0), d.Ref(d.story));
        }
    }
    // Nothing to write into (no target, a box of no frame), and an empty value: nothing made.
    StoryRangeDoc d;
    const IxBox empty(1);
    IxUIDRefList made(d.Ref(d.frame));
    // Neither target nor frame is an error of its own, 0x90002, and the old entry is removed all
    // the same.
    EXPECT_EQ(IxStoryUtils::PutStoryIntoDoc(Story(u"A"), IxUIDRef(), empty, 0, made, 0, 0), 0x90002);
    EXPECT_EQ(made.GetCount(), 0);
    // An empty value is no error, but as nothing was put the list stays empty.
    EXPECT_EQ(IxStoryUtils::PutStoryIntoDoc(Story(u""), d.Ref(d.story), empty, 0, made, 0, 0), 0);
    EXPECT_EQ(made.GetCount(), 0);
    // From here the facade has no host routines. The call fails with 0x70019 and must still empty
    // the list, so that a caller does not take the stale entry for a result.
    testsupport::ScopedSlot<IxStoriesFacadeHost> nohost{IxStoriesFacadeSlot};
    IxUIDRefList stale(d.Ref(d.frame));
    EXPECT_EQ(IxStoryUtils::PutStoryIntoDoc(Story(u"A"), d.Ref(d.story), empty, 0, stale, 0, 0), 0x70019);
    EXPECT_EQ(stale.GetCount(), 0);
    EXPECT_EQ(d.host.StoryText(d.doc, d.story), u"Hello snapshot world\r");
}

// The inner block confines the host routines: its slot objects end with it, and the calls after it
// meet an empty facade slot.
TEST(InStoryUtilsRangeTest, TheStoryFacadesHandTheHandlesOnAndWithoutTheHostDoNothing) {
    StoryRangeDoc d;
    {
        testsupport::ScopedSlot<IxStoriesFacadeHost> slot{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
        IxStory viaFacade(1), direct(1);
        ASSERT_EQ(IxStoryUtils::ReadStoryRange(d.Ref(d.story), viaFacade, 6, 8, 0, nullptr), 0);
        ASSERT_EQ(InStoryDocUtils::ReadStoryRange(d.Ref(d.story), direct.GetImpl(), 6, 8, 0, nullptr), 0);
        EXPECT_EQ(d.TextOf(viaFacade), u"snapshot");
        EXPECT_TRUE(ValueOf(viaFacade) == ValueOf(direct));
        // 0x3D joins the three run flags with both skipping flags, so this is the fullest
        // comparison the tests use.
        EXPECT_EQ(IxStoryUtils::CompareStories(d.Document(), viaFacade, direct, 0x3D), 0);
        const IxStory a = Story(u"a\nb"), b = Story(u"ab");
        for (int32_t flags : {0, 0x10, 0x20})
            EXPECT_EQ(IxStoryUtils::CompareStories(d.Document(), a, b, flags),
                      InStoryDocUtils::CompareStories(d.Document(), a, b, flags));

        int32_t grew = -1;
        ASSERT_EQ(IxStoryUtils::PutStoryRange(viaFacade, d.Ref(d.story), 0, nullptr, &grew), 0);
        EXPECT_EQ(grew, 8);
        EXPECT_EQ(d.host.StoryText(d.doc, d.story), u"snapshotHello snapshot world\r");

        // The facade still has its routines here. It is the story value that lacks an
        // implementation, and the error is the same 0x70019 as for a missing host.
        testsupport::ScopedSlot<IxImplFamily<IIxStory>> none{IxStoryXPressSlot};
        IxStory other(2);
        EXPECT_EQ(IxStoryUtils::ReadStoryRange(d.Ref(d.story), other, 0, 5), 0x70019);
        EXPECT_EQ(IxStoryUtils::PutStoryRange(other, d.Ref(d.story), 0), 0x70019);
    }
    testsupport::ScopedSlot<IxStoriesFacadeHost> none{IxStoriesFacadeSlot};
    IxStory value(1);
    EXPECT_EQ(IxStoryUtils::ReadStoryRange(d.Ref(d.story), value, 0, 5), 0x70019);
    // The value must come out untouched when there is no host to read through.
    EXPECT_EQ(d.TextOf(value), u"");
    EXPECT_EQ(IxStoryUtils::PutStoryRange(Story(u"x"), d.Ref(d.story), 0), 0x70019);
    EXPECT_EQ(d.host.StoryText(d.doc, d.story), u"snapshotHello snapshot world\r");
    // Even a value compared with itself must not give 0 here, as 0 would tell the caller that the
    // stories were compared and found equal.
    EXPECT_NE(IxStoryUtils::CompareStories(d.Document(), value, value, 0), 0) << "no host, no equality";
}

} // namespace in_story_utils_range_test
