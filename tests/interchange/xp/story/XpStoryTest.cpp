/*
 * Builds small stories and checks their text, frames and paragraph style lookup in memory, and the
 * thread and frames also through the stored bytes. Frames are written behind the thread and come
 * back when the bytes are read, but equality and the checksum leave them out, so two stories that
 * differ only in frames count as equal.
 */
#include "interchange/xp/story/XpStory.h"

#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "ix/objects/IxAttributeIdName.h"
#include "platform/sys/Memory.h"
#include "tests/interchange/xp/XpStreamBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace xp_story_test {

// Keeps the low byte of each character, which is enough for the ASCII texts used here.
std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out += static_cast<char>(text.GetAt(i));
    return out;
}

// The run's end is inclusive. A failed ASSERT leaves only this helper, not the calling test.
void AddParaStyleRun(XpStory &story, int32_t s, int32_t e, const char16_t *name) {
    auto *run = psys::New<XpTextRunAttribute>(s, e);
    auto *style = psys::New<IxAttributeIdName>(55);
    style->SetName(ZTWString(name));
    ASSERT_EQ(0, run->GetList().Add(style));
    ASSERT_EQ(0, story.GetThread().GetParaStyleRuns().Add(run));
}

TEST(XpStoryTest, FramesFollowTheThreadButNotInChecksum) {
    XpStory story;
    ASSERT_EQ(0, story.AppendText(ZTWString(u"ab")));
    XpStory bare;
    // Taken before the frames are added, so bare has the same thread but no frames.
    ASSERT_EQ(0, bare.Assign(story));
    for (int64_t id : {7LL, 0x100000002LL, 3LL})
        ASSERT_EQ(0, story.AddFrame(id));
    const std::string thread = "62 BD 30 65 00 00 00 00 30 66 00 00 00 01 90 67 00 00 00 02 00 61 00 62 6F FF "
                               "32 C7 00 00 00 00 32 C8 00 00 00 02 6F FF";
    struct Case {
        XpStory *story;
        std::string bytes;
    } cases[] = {
        {&bare, "61 91 " + thread + " 6F FF"},
        {&story,
         "61 91 " + thread +
             " E1 94 00 00 00 00 00 00 00 07 E1 94 00 00 00 01 00 00 00 02 E1 94 00 00 00 00 00 00 00 03 6F FF"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.bytes, xp_stream_bytes::Hex(*c.story));
        XpStory back;
        ASSERT_EQ(0, xp_stream_bytes::ReadHex(back, c.bytes));
        EXPECT_TRUE(back.Equals(*c.story));
        // Equals does not see frames, so their count and the rewritten bytes have to show that
        // they came back.
        EXPECT_EQ(c.story->GetFrames().GetCount(), back.GetFrames().GetCount());
        EXPECT_EQ(c.bytes, xp_stream_bytes::Hex(back));
    }
    // This id needs more than 32 bits; cut to 32 it would come back as 2.
    EXPECT_EQ(0x100000002LL, story.GetFrames().GetAt(1)->GetId());
    // The checksum does not see the frames.
    EXPECT_EQ(bare.GetChecksum(), story.GetChecksum());
    EXPECT_TRUE(story.Equals(bare));
    EXPECT_FALSE(story.IsEmpty());
    EXPECT_FALSE(bare.IsEmpty());
    XpStory empty;
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(XpStoryTest, CopyFromTakesTheThreadOnlyWithItsFlag) {
    XpStory source;
    ASSERT_EQ(0, source.AppendText(ZTWString(u"abc")));
    XpStory target;
    EXPECT_EQ(0, target.CopyFrom(source, 0));
    EXPECT_EQ(0, target.GetLength());
    EXPECT_EQ(0, target.CopyFrom(source, XpStory::kCopyThread));
    EXPECT_EQ("abc", Narrow(target.GetText()));
}

TEST(XpStoryTest, DeleteToTheEnd) {
    XpStory story;
    ASSERT_EQ(0, story.AppendText(ZTWString(u"abcdef")));
    // A length of -1 reaches to the end of the text.
    EXPECT_EQ(0, story.DeleteText(2, -1));
    EXPECT_EQ("ab", Narrow(story.GetText()));
}

TEST(XpStoryTest, FindParaStyleNameWalksTheStyleRuns) {
    XpStory story;
    ASSERT_EQ(0, story.AppendText(ZTWString(u"ab\rcd\r")));
    AddParaStyleRun(story, 0, 2, u"No Style");
    AddParaStyleRun(story, 3, 5, u"Body");
    int32_t start = -9;
    int32_t length = -9;
    // With true the lookup passes over "No Style" and goes on to the next run. For the run 3..5
    // the expected length is 2, end minus start.
    EXPECT_EQ("Body", Narrow(story.FindParaStyleName(0, true, &start, &length)));
    EXPECT_EQ(3, start);
    EXPECT_EQ(2, length);
    EXPECT_EQ("No Style", Narrow(story.FindParaStyleName(0, false, &start, &length)));
    EXPECT_EQ(0, start);
    start = -9;
    // The first argument counts runs, not characters: 2 is past both runs, so the name is empty
    // and start keeps its -9.
    EXPECT_EQ("", Narrow(story.FindParaStyleName(2, false, &start, &length)));
    EXPECT_EQ(-9, start);
}

} // namespace xp_story_test
