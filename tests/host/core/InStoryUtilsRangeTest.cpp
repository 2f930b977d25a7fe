// A story's text range read into a story value of the host kind, with the story's frames.
#include <gtest/gtest.h>

#include <string>

#include "host/core/InStoryUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "tests/host/StoryRangeDoc.h"

namespace in_story_utils_range_test {

using Doc = hosttest::StoryRangeDoc;

TEST(InStoryUtilsRangeTest, ARangeIsReadWithTheStorysFrames) {
    Doc t;
    struct Case {
        int32_t position, length;
        std::u16string text;
    };
    // A length of -1 reads to the story's end, and a length past the end is cut: the 20 characters
    // of "Hello snapshot world" leave only "ld" from position 18.
    for (const Case &c : {Case{6, 8, u"snapshot"}, Case{15, -1, u"world"}, Case{0, 0, u""}, Case{18, 10, u"ld"}}) {
        IxStory value(1);
        // Text put in beforehand shows that reading replaces the content, even for the empty
        // range.
        ASSERT_EQ(value.AppendText(ZTWString(u"stale")), 0);
        ASSERT_EQ(InStoryUtils::ReadStoryRange(t.Ref(t.story), value, c.position, c.length, 0, nullptr), 0);
        EXPECT_EQ(t.TextOf(value), c.text) << c.position;
        IxUIDRefList frames;
        ASSERT_EQ(value.GetFrames(frames), 0);
        ASSERT_EQ(frames.GetCount(), 1);
        EXPECT_EQ(*frames.GetAt(0), t.Ref(t.frame));
    }
    // A value made with 2 instead of 1 is refused with a code.
    IxStory other(2);
    EXPECT_EQ(InStoryUtils::ReadStoryRange(t.Ref(t.story), other, 0, 5, 0, nullptr), 0x90002);
}

} // namespace in_story_utils_range_test
