/*
 * Checks how stories, tab stops and tab stop tables are compared and streamed. Besides round trips
 * through hex text, the tests list the member ids a value writes at its top level, which shows
 * what is left out when empty, at its default or in a checksum pass. A story's frames are written
 * and read but take no part in comparison or checksum, so tests that care about frames look at
 * them separately.
 */
#include "host/values/text/InStory.h"

#include "base/core/stream/PtrReader.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "base/core/value/ZTTagReader.h"
#include "host/values/text/InTabStop.h"
#include "host/values/text/InTabStopTable.h"
#include "platform/sys/Memory.h"
#include "tests/host/values/ValueBytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace in_story_test {

using valuebytes::ReadHex;
using valuebytes::WriteHex;

// The member ids a value writes at its top level, in order (with the checksum pass when asked).
std::vector<int> TopLevelIds(ZTStruct &value, int32_t checksumPass = 0) {
    ZTBuffer buffer;
    ZTBufferWriter writer(buffer);
    writer.Open();
    // The pass is a state of the value itself. It is set just for this write and put back to 0, so
    // later comparisons and writes of the same value are not affected.
    value.SetChecksumPass(checksumPass);
    const int32_t rc = value.Write(writer);
    value.SetChecksumPass(0);
    EXPECT_EQ(rc, 0);
    // The reader gets the number of bytes written, not the size of the buffer, so nothing behind
    // the value is taken for a tag.
    PtrReader reader(buffer.GetData(), static_cast<uint32_t>(writer.GetPosition()));
    reader.Open();
    ZTTagReader tags(reader);
    std::vector<int> ids;
    for (;;) {
        int16_t id = 0;
        uint16_t textLength = 0;
        // A nonzero result ends the list, whether it stands for the end of the value or for a
        // failed read.
        if (tags.ReadTag(id, textLength) != 0)
            break;
        ids.push_back(id);
        // Skipping the whole value keeps the ids inside a nested one, such as a thread, out of the
        // list.
        if (tags.SkipValue() != 0)
            break;
    }
    return ids;
}

InStory StoryWithText(const char16_t *text) {
    InStory story;
    EXPECT_EQ(story.thread.AppendText(ZTWString(text)), 0);
    return story;
}

TEST(InStoryTest, FramesAreWhereTheStoryStandsNotWhatItHolds) {
    InStory story;
    ASSERT_EQ(story.frames.Add(IxUIDRef(7, 41)), 0);
    ASSERT_EQ(story.frames.Add(IxUIDRef(7, 42)), 0);
    // An empty thread with frames is not an empty story.
    EXPECT_FALSE(story.IsEmpty());
    // One 403 for each frame and no 401, because the empty thread is not written. In a checksum
    // pass the frames drop out too and nothing remains.
    EXPECT_EQ(TopLevelIds(story), (std::vector<int>{403, 403}));
    EXPECT_TRUE(TopLevelIds(story, 1).empty());

    InStory text = StoryWithText(u"Hello");
    InStory same = StoryWithText(u"Hello");
    // The extra frame must change neither equality nor the checksum.
    ASSERT_EQ(same.frames.Add(IxUIDRef(7, 99)), 0);
    EXPECT_TRUE(text == same);
    EXPECT_EQ(text.GetChecksum(), same.GetChecksum());
    EXPECT_TRUE(text != StoryWithText(u"Hellp"));
}

TEST(InStoryTest, ReadsFramesAsUidsWithoutDatabaseAndTheThreadBack) {
    InStory story = StoryWithText(u"Price list");
    // 70000 does not fit into 16 bits, so a uid cut to that size would be noticed.
    for (int64_t uid : {5, 6, 70000})
        ASSERT_EQ(story.frames.Add(IxUIDRef(3, uid)), 0);
    const std::string hex = WriteHex(story);
    EXPECT_EQ(TopLevelIds(story), (std::vector<int>{401, 403, 403, 403}));

    InStory back;
    ASSERT_EQ(ReadHex(back, hex), 0);
    // Equality passes over the frames, so this line says nothing about them; the count, the uid
    // and the database are checked on their own. Database 3 is not kept in the stream and comes
    // back as 0.
    EXPECT_TRUE(back == story);
    ASSERT_EQ(back.frames.GetCount(), 3);
    EXPECT_EQ(back.frames.GetAt(2)->GetId(), 70000);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(back.frames.GetAt(i)->GetDatabase(), 0u);
    EXPECT_EQ(back.thread.GetText().Compare(u"Price list"), 0);
}

TEST(InStoryTest, CopyTextTakesTheThreadOnlyWithFlagBitZero) {
    InStory target = StoryWithText(u"old");
    const InStory source = StoryWithText(u"new text");
    // 2 has bit 0 clear: the call succeeds but leaves the text alone. 1 has it set and takes the
    // thread over.
    EXPECT_EQ(target.CopyText(source, 2), 0);
    EXPECT_EQ(target.thread.GetText().Compare(u"old"), 0);
    EXPECT_EQ(target.CopyText(source, 1), 0);
    EXPECT_EQ(target.thread.GetText().Compare(u"new text"), 0);
}

InTabStop Stop(double position, int16_t alignment = 0, const char16_t *leader = u"") {
    InTabStop stop;
    stop.position = position;
    stop.alignment = alignment;
    stop.leader = leader;
    return stop;
}

TEST(InTabStopTest, OrdersByLeaderThenPositionThenCodes) {
    EXPECT_LT(Stop(36.0).Compare(Stop(72.0)), 0);
    EXPECT_GT(Stop(72.0).Compare(Stop(36.0)), 0);
    EXPECT_EQ(Stop(72.0, 2, u".").Compare(Stop(72.0, 2, u".")), 0);
    EXPECT_TRUE(Stop(72.0, 2, u".") == Stop(72.0, 2, u"."));
    // The leader decides before the position.
    EXPECT_LT(Stop(99.0, 0, u"a").Compare(Stop(1.0, 0, u"b")), 0);
    InTabStop onChar = Stop(10.0);
    // Leader, position and alignment are equal here, so the character code alone decides.
    onChar.alignOnChar = 44;
    EXPECT_GT(onChar.Compare(Stop(10.0)), 0);
    EXPECT_TRUE(InTabStop().IsEmpty());
    EXPECT_FALSE(Stop(0.0, 1).IsEmpty());
}

TEST(InTabStopTest, WritesOnlyMembersOffTheirDefaultAndReadsThemBack) {
    InTabStop stop = Stop(72.0, 2, u"..");
    // The two members still at their default leave no id behind. They are set next, so that the
    // round trip covers them as well.
    EXPECT_EQ(TopLevelIds(stop), (std::vector<int>{101, 102, 103}));
    stop.alignOnChar = 0x2C;
    stop.tbidef = 3;
    InTabStop back;
    ASSERT_EQ(ReadHex(back, WriteHex(stop)), 0);
    EXPECT_TRUE(back == stop);
    EXPECT_EQ(back.tbidef, 3);
}

TEST(InTabStopTableTest, ComparesByCountThenStopsAndStreamsEveryStop) {
    InTabStopArr list;
    // The stop at 0.0 equals a default one and is there to show that a table does not drop it.
    for (double position : {36.0, 72.0, 0.0})
        ASSERT_EQ(list.Add(psys::New<InTabStop>(Stop(position))), 0);
    InTabStopTable three;
    ASSERT_EQ(three.SetStops(list), 0);
    InTabStopArr single;
    ASSERT_EQ(single.Add(psys::New<InTabStop>(Stop(36.0))), 0);
    InTabStopTable one;
    ASSERT_EQ(one.SetStops(single), 0);

    // Three stops against one give the difference of the counts, 2. Both tables start with the
    // same stop at 36.0.
    EXPECT_EQ(three.Compare(one), 2);
    EXPECT_LT(one.Compare(three), 0);
    EXPECT_FALSE(three.IsEmpty());
    InTabStopTable empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(TopLevelIds(empty).empty());

    // The default stop at the end is a stop all the same.
    EXPECT_EQ(TopLevelIds(three), (std::vector<int>{101, 101, 101}));
    InTabStopTable back;
    ASSERT_EQ(ReadHex(back, WriteHex(three)), 0);
    EXPECT_EQ(back.stops.GetCount(), 3);
    EXPECT_TRUE(back == three);
    const InTabStopTable copy(three);
    EXPECT_TRUE(copy == three);
    // The copy has stop objects of its own, equal in value but at other addresses, so changing a
    // stop in one table does not change the other.
    EXPECT_NE(copy.stops.GetAt(0), three.stops.GetAt(0));
}

} // namespace in_story_test
