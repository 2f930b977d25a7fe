/*
 * Checks that a footnote survives being written, read, compared and copied, both as a value and as
 * the inline object of a text run. The tests turn values into hex text and read that text into
 * other objects, so single bytes can be checked or cut off as characters. The fixture puts the
 * footnote routines into the inline slot around each test, so that runs can deal with footnote
 * objects.
 */
#include "host/values/text/InFootnote.h"

#include "host/values/text/InStoryThread.h"
#include "ix/objects/IxInlineObjFactory.h"
#include "ix/objects/IxTextRunInline.h"
#include "tests/host/values/ValueBytes.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

namespace in_footnote_test {

using valuebytes::ReadHex;
using valuebytes::WriteHex;

class InFootnoteTest : public ::testing::Test {
protected:
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> footnotes{InFootnoteInlineSlot, InFootnoteInlineRoutines};
};

TEST_F(InFootnoteTest, DefaultFootnoteWritesAnEmptyValue) {
    InFootnote footnote;
    EXPECT_TRUE(footnote.IsEmpty());
    EXPECT_FALSE(footnote.value.IsEmpty());
    EXPECT_EQ(footnote.GetLibType(), 1);
    EXPECT_EQ(footnote.GetData(), footnote.GetValueStruct());
    // Only the end marker.
    const std::string hex = WriteHex(footnote.value);
    // Two bytes in hex with a space between them make five characters.
    EXPECT_EQ(hex.size(), 5u) << hex;

    IxTextRunInline run(1, 0, 0, IxTextRunInline::kPlaceholder);
    run.SetInlineObj(IxInlineObjType::Footnote, new (std::nothrow) InFootnote());
    IxTextRunInline back;
    ASSERT_EQ(ReadHex(back, WriteHex(run)), 0);
    ASSERT_NE(back.GetInlineObj(), nullptr);
    EXPECT_TRUE(back == run);
    EXPECT_TRUE(static_cast<InFootnote *>(back.GetInlineObj())->IsEmpty());
}

TEST_F(InFootnoteTest, WritesOnlyWhatIsSet) {
    InFootnote footnote;
    ASSERT_EQ(footnote.thread.AppendText(ZTWString(u"note")), 0);
    const std::string textOnly = WriteHex(footnote.value);
    // A nested value under 1304 (0x518), no long under 1301 (0x515).
    EXPECT_EQ(textOnly.substr(0, 5), "65 18") << textOnly;
    // The tag's first hex digit gives the kind and the other three the id: 6 and 518 for the
    // nested thread, 3 and 515 for the long.
    EXPECT_EQ(textOnly.find("35 15"), std::string::npos) << textOnly;

    footnote.hostValue = 0x1234;
    InFootnote back;
    ASSERT_EQ(ReadHex(back.value, WriteHex(footnote.value)), 0);
    EXPECT_TRUE(back == footnote);
    EXPECT_EQ(back.hostValue, 0x1234);
    EXPECT_EQ(back.thread.GetText(), ZTWString(u"note"));

    // A broken stream leaves a cleared footnote.
    std::string cut = WriteHex(footnote.value);
    // Nine characters are three bytes with their separators: the two-byte end marker and one byte
    // before it. back still holds the full footnote from above, so an empty result shows that the
    // failed read cleared it.
    cut = cut.substr(0, cut.size() - 9);
    EXPECT_NE(ReadHex(back.value, cut), 0);
    EXPECT_TRUE(back.IsEmpty());
}

TEST_F(InFootnoteTest, CopiedRunsHoldIndependentFootnotes) {
    IxTextRunInline run(1, 3, 3, IxTextRunInline::kPlaceholder);
    auto *footnote = new (std::nothrow) InFootnote();
    ASSERT_EQ(footnote->thread.AppendText(ZTWString(u"first")), 0);
    run.SetInlineObj(IxInlineObjType::Footnote, footnote);

    IxTextRunInline copy(run);
    ASSERT_NE(copy.GetInlineObj(), nullptr);
    ASSERT_NE(copy.GetInlineObj(), run.GetInlineObj());
    EXPECT_TRUE(copy == run);
    // Appending to the copy's thread must not reach the original; a shared footnote would turn
    // "first" into "first!" in both runs.
    ASSERT_EQ(static_cast<InFootnote *>(copy.GetInlineObj())->thread.AppendText(ZTWString(u"!")), 0);
    EXPECT_EQ(footnote->thread.GetText(), ZTWString(u"first"));
    EXPECT_FALSE(copy == run);
}

} // namespace in_footnote_test
