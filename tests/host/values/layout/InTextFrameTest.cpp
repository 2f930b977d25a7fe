// Text-frame options: the stored form, the frame handle that stays out of checksums and
// comparisons, the selective copy by content-copy bits.
#include "base/core/object/ZTErrors.h"
#include "host/values/layout/InTextFrame.h"
#include "ix/objects/IxUIDRef.h"
#include "tests/host/values/ValueBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace in_text_frame_test {

using valuebytes::ReadHex;
using valuebytes::RoundTrip;
using valuebytes::WriteHex;

// Each value differs from its default, because an option at its default is not written and would
// leave its member unchecked.
void SetEveryOption(InTextFrame &f) {
    f.firstLineOffsetMethod = 1;
    f.minFirstLineOffset = 6.0;
    f.verticalJustification = 2;
    f.maxVerticalJustificationSpacing = 1.5;
    f.columns.columnCount = 2;
    f.inset.inset = 4.0;
    f.ignoreTextWrap = 1;
    f.baselineGrid.useCustomGrid = 1;
}

TEST(InTextFrameTest, EachOptionWritesItsMemberAndReadsBackEqual) {
    const struct {
        const char *what;
        std::function<void(InTextFrame &)> set;
        const char *hex;
    } cases[] = {
        {"default", [](InTextFrame &) {}, "6f ff"},
        {"frame only", [](InTextFrame &f) { f.SetFrameRef(IxUIDRef(0, 42)); }, "30 01 00 00 00 2a 6f ff"},
        {"every option", SetEveryOption,
         "30 03 00 00 00 01 40 04 00 02 36 2e 30 05 00 00 00 02 40 06 00 03 31 2e 35 "
         "60 07 30 01 00 00 00 02 6f ff 60 08 40 01 00 02 34 2e 6f ff 20 09 00 01 "
         "60 0a 20 01 00 01 6f ff 6f ff"},
        // The default gutter is left out of the nested columns.
        {"default gutter", [](InTextFrame &f) { f.columns.gutterWidth = 12.0; }, "6f ff"},
        {"a text frame is memory only", [](InTextFrame &f) { f.SetTextFrameRef(IxUIDRef(7, 9)); }, "6f ff"},
    };
    for (const auto &c : cases) {
        InTextFrame frame;
        c.set(frame);
        EXPECT_EQ(WriteHex(frame), c.hex) << c.what;
        int32_t rc = -1;
        InTextFrame back = RoundTrip(frame, &rc);
        EXPECT_EQ(rc, 0) << c.what;
        EXPECT_TRUE(back == frame) << c.what;
        // operator== ignores both handles, so they need checks of their own: the frame's id
        // survives the stream, while the text frame's reference never enters it and comes back
        // null.
        EXPECT_EQ(back.GetFrameRef().GetId(), frame.GetFrameRef().GetId()) << c.what;
        EXPECT_TRUE(back.GetTextFrameRef().IsNull()) << c.what;
    }
}

TEST(InTextFrameTest, AFrameAloneIsNotEmptyButNotModifiedAndStaysOutOfTheChecksum) {
    InTextFrame frame;
    EXPECT_TRUE(frame.IsEmpty());
    EXPECT_FALSE(frame.IsModified());
    const uint32_t bare = frame.GetChecksum();
    frame.SetFrameRef(IxUIDRef(0, 42));
    EXPECT_FALSE(frame.IsEmpty());
    EXPECT_FALSE(frame.IsModified());
    // UID 42 leaves the checksum at the value of the bare frame; the option set further down does
    // change it.
    EXPECT_EQ(frame.GetChecksum(), bare);
    // The checksum pass is over: the member is written again.
    EXPECT_EQ(WriteHex(frame), "30 01 00 00 00 2a 6f ff");
    frame.ignoreTextWrap = 1;
    EXPECT_TRUE(frame.IsModified());
    EXPECT_NE(frame.GetChecksum(), bare);
}

TEST(InTextFrameTest, AStoredUidWidensWithItsSignAndWritesBackTheSameBytes) {
    InTextFrame frame;
    ASSERT_EQ(ReadHex(frame, "30 01 ff ff ff fb 6f ff"), 0);
    // ff ff ff fb is read as a signed 32-bit value and widened to 64 bits, which gives -5. The
    // page item's unsigned read would give 4294967291 for the same bytes.
    EXPECT_EQ(frame.GetFrameRef().GetId(), int64_t{-5}) << "UID -5, the further word -1";
    EXPECT_EQ(frame.GetFrameRef().GetDatabase(), 0u);
    EXPECT_EQ(WriteHex(frame), "30 01 ff ff ff fb 6f ff");
}

TEST(InTextFrameTest, FramesThatDifferOnlyInTheirHandlesCompareEqual) {
    InTextFrame a(IxUIDRef(1, 10)), b(IxUIDRef(2, 20));
    a.SetTextFrameRef(IxUIDRef(3, 30));
    EXPECT_TRUE(a == b);
    a.minFirstLineOffset = 0.5;
    EXPECT_FALSE(a == b);
}

TEST(InTextFrameTest, CopyValuesCopiesTheOptionsOnlyUnderItsBitAndKeepsTheHandles) {
    InTextFrame source(IxUIDRef(1, 10));
    SetEveryOption(source);
    source.SetTextFrameRef(IxUIDRef(1, 11));

    InTextFrame target(IxUIDRef(2, 20));
    target.SetTextFrameRef(IxUIDRef(2, 21));
    // Bit 0x2 alone does not cover the text options. The call still returns 0, so the result does
    // not tell whether anything was copied.
    EXPECT_EQ(target.CopyValues(source, 0x2), 0);
    EXPECT_FALSE(target.IsModified());

    EXPECT_EQ(target.CopyValues(source, 0x4 | 0x1), 0);
    // Equality holds here although the handles differ. The two checks below show that the target
    // keeps its own (2, 20) and (2, 21), so it does not end up pointing at the source's frame.
    EXPECT_TRUE(target == source);
    EXPECT_EQ(target.GetFrameRef(), IxUIDRef(2, 20));
    EXPECT_EQ(target.GetTextFrameRef(), IxUIDRef(2, 21));
}

TEST(InTextFrameTest, AssignmentTakesBothHandlesAndClearDropsThem) {
    InTextFrame source(IxUIDRef(1, 10));
    source.SetTextFrameRef(IxUIDRef(1, 11));
    source.inset.sides.left = 2.0;
    InTextFrame copy(source);
    EXPECT_EQ(copy.GetFrameRef(), IxUIDRef(1, 10));
    EXPECT_EQ(copy.GetTextFrameRef(), IxUIDRef(1, 11));
    EXPECT_TRUE(copy == source);
    // Clear has to drop the frame handle too, because a frame reference alone already makes
    // IsEmpty false.
    EXPECT_EQ(copy.Clear(), 0);
    EXPECT_TRUE(copy.GetFrameRef().IsNull());
    EXPECT_TRUE(copy.GetTextFrameRef().IsNull());
    EXPECT_TRUE(copy.IsEmpty());
}

TEST(InTextFrameTest, UnusedAndUnknownMembersAreSkippedAndACutStreamLeavesDefaults) {
    InTextFrame frame;
    // Member 2 is not used; 99 is unknown.
    ASSERT_EQ(ReadHex(frame, "30 02 00 00 00 05 20 63 00 01 20 09 00 01 6f ff"), 0);
    // The skipped members have different sizes, four bytes for 30 02 and two for 20 63. The reader
    // must step over exactly that much, or it would miss the tag 20 09 behind them.
    EXPECT_EQ(frame.ignoreTextWrap, 1);
    EXPECT_TRUE(frame.GetFrameRef().IsNull());
    // The frame still holds ignoreTextWrap 1 from the read above. The cut falls inside the nested
    // columns, after UID 42 and the option were complete, and the frame ends up empty all the
    // same.
    EXPECT_EQ(ReadHex(frame, "30 01 00 00 00 2a 20 09 00 01 60 07 30 01 00 00"), ZTErr::SQL_BLSTRUCT);
    EXPECT_TRUE(frame.IsEmpty());
}

} // namespace in_text_frame_test
