/*
 * Checks the story implementation behind IxStory handles of library type 2, mostly through the
 * handle and, for the stored form, on the implementation itself. The fixture fills the family slot
 * before a test body runs, so a handle built there finds its implementation. Calls that change a
 * story return 0 on success, and questions about it answer 1 or 0. The stored form travels as hex
 * text: Hex writes a story's data out and ReadHex feeds that text into another story. Out
 * parameters start at negative values no result can have, so a written value and an untouched one
 * can be told apart.
 */
#include "interchange/xp/objects/IxStoryXpImpl.h"

#include "interchange/xp/story/XpStory.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxStorageData.h"
#include "tests/interchange/xp/XpStreamBytes.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace IxStoryXpImplTest {

using xp_stream_bytes::Hex;
using xp_stream_bytes::ReadHex;

using testsupport::W;

// Narrows each character to one byte so that gtest can compare and print plain strings. This works
// for the ASCII texts used here; a character beyond one byte would lose its upper part.
std::string N(const ZTWString &wide) {
    std::string out;
    for (int32_t i = 0; i < wide.GetLength(); ++i)
        out += static_cast<char>(wide.GetAt(i));
    return out;
}

class IxStoryXpImplTest : public ::testing::Test {
protected:
    // As a fixture member, the slot is filled before the test body builds its first handle. A
    // handle of type 2 built earlier would find no family in it.
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> m_family{IxStoryXPressSlot, IxStoryXpImplFamily()};
};

// Offsets run over the joined text: "Hello" takes 0 to 4, the inserted " world" takes 5 to 10,
// which makes 11 characters with the 'w' at 6.
TEST_F(IxStoryXpImplTest, HandleEditsAndFormatsTheThread) {
    IxStory story(2);
    ASSERT_NE(nullptr, IxStoryXpImpl::Of(story));
    EXPECT_EQ(2, story.GetLibType());
    ASSERT_EQ(0, story.AppendText(W("Hello")));
    ASSERT_EQ(0, story.InsertText(5, W(" world")));
    EXPECT_EQ("Hello world", N(story.GetText()));
    EXPECT_EQ(11, story.GetLength());
    EXPECT_EQ(u'w', story.GetChar(6));

    ASSERT_EQ(0, story.SetFontSize(0, 5, 14.0));
    int32_t start = -9;
    int32_t length = -9;
    // Position 2 lies inside the formatted stretch 0 to 4, and the start and length handed back
    // describe that whole run, not the position asked for.
    EXPECT_DOUBLE_EQ(14.0, story.GetFontSize(2, &start, &length));
    EXPECT_EQ(0, start);
    EXPECT_EQ(5, length);
    // The arguments are start and length, so 6 and 5 cover "world", positions 6 to 10. The query
    // at 7 falls inside.
    ASSERT_EQ(0, story.SetCharStyle(6, 5, W("Emphasis")));
    EXPECT_EQ(1, story.HasCharStyles());
    EXPECT_EQ("Emphasis", N(story.GetCharStyleName(7)));

    // Formatting goes, the text stays.
    ASSERT_EQ(0, story.ClearFormatting(1));
    EXPECT_EQ(0, story.HasCharStyles());
    EXPECT_EQ("Hello world", N(story.GetText()));
    // Six characters go, the space included, which leaves "world" without a leading blank.
    ASSERT_EQ(0, story.Delete(0, 6));
    EXPECT_EQ("world", N(story.GetText()));
}

TEST_F(IxStoryXpImplTest, StoriesOfOtherKindsArePassedOver) {
    IxStory head(2);
    IxStory tail(2);
    ASSERT_EQ(0, head.AppendText(W("ab")));
    ASSERT_EQ(0, tail.AppendText(W("cd")));
    // Appending gives "abcd"; inserting the same tail at 1 then puts "cd" between 'a' and 'b',
    // hence "acdbcd". The tail can be used twice because neither call takes its text away.
    ASSERT_EQ(0, head.AppendStory(tail));
    ASSERT_EQ(0, head.InsertStory(1, tail));
    EXPECT_EQ("acdbcd", N(head.GetText()));

    // No host model is installed here: the host handle carries no implementation.
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> noHost{IxStoryHostSlot};
    // Appending such a handle is no error: the call returns 0 and the text stays as it was, so a
    // caller can't tell from the result that nothing was added.
    IxStory host(1);
    EXPECT_EQ(0, head.AppendStory(host));
    EXPECT_EQ("acdbcd", N(head.GetText()));
}

TEST_F(IxStoryXpImplTest, EmptinessIgnoresFramesAndCopyKeepsThem) {
    IxStory story(2);
    IxStoryXpImpl *impl = IxStoryXpImpl::Of(story);
    // The frame is added on the model behind the handle and later read back through the handle as
    // the ref (0, 7).
    ASSERT_EQ(0, impl->GetStory().AddFrame(7));
    EXPECT_EQ(1, story.IsEmpty()) << "a frame without text is still an empty story";
    ASSERT_EQ(0, story.AppendText(W("x")));
    EXPECT_EQ(0, story.IsEmpty());

    // The comparison yields an int, 0 for equal stories. The frame is looked up separately below,
    // so the copy is shown to carry it along with the text.
    IxStory copy(story);
    EXPECT_EQ(0, copy != story);
    IxUIDRefList frames;
    ASSERT_EQ(0, copy.GetFrames(frames));
    ASSERT_EQ(1, frames.GetCount());
    EXPECT_EQ(IxUIDRef(0, 7), *frames.GetAt(0));

    // Changing the copy must leave the source alone. If both shared one text, they would still
    // compare equal here.
    ASSERT_EQ(0, copy.AppendText(W("y")));
    EXPECT_NE(0, copy != story);
    // Emptiness says nothing about frames, so the list is fetched again after clearing. It still
    // holds the entry from the copy, which GetFrames has to replace and not add to.
    ASSERT_EQ(0, story.Clear());
    EXPECT_EQ(1, story.IsEmpty());
    ASSERT_EQ(0, story.GetFrames(frames));
    EXPECT_EQ(0, frames.GetCount());
}

// A stored mark: its type big-endian, then one member byte.
IxStorageData MarkData(int32_t type, uint8_t member) {
    // For type 3 and member 0x11 the buffer holds 00 00 00 03 11. Just the low byte of the type is
    // written, so types passed in must stay below 256. The check is an EXPECT because an ASSERT
    // can't be used in a function that returns a value.
    IxStorageData data(type);
    const uint8_t bytes[] = {0, 0, 0, static_cast<uint8_t>(type), member};
    EXPECT_EQ(0, data.GetBuffer().Write(bytes, 0, 5));
    return data;
}

TEST_F(IxStoryXpImplTest, MarksAreFoundAndAMissKeepsTheRange) {
    IxStory story(2);
    ASSERT_EQ(0, story.AppendText(W("0123456789abcdefghij")));
    IxStorageData mark = MarkData(3, 0x11);
    // The mark covers positions 4 to 6; the hits and misses below follow from that range.
    ASSERT_EQ(0, story.SetMark(4, 3, mark));

    // Same type as the stored mark but another member byte, so the hits below show that this byte
    // need not match.
    IxStorageData out = MarkData(3, 0);
    int32_t start = -5;
    int32_t length = -6;
    EXPECT_EQ(1, story.FindNextMark(0, start, length, out));
    EXPECT_EQ(4, start);
    EXPECT_EQ(3, length);
    start = -5;
    length = -6;
    EXPECT_EQ(1, story.FindMarkAt(5, start, length, out));
    EXPECT_EQ(4, start);
    // The last mark that still reaches the position.
    start = -5;
    // The mark begins after position 2 and still counts, since its end lies beyond it. From
    // position 15 the same mark is out of reach.
    EXPECT_EQ(1, story.FindPrevMark(2, start, length, out));
    EXPECT_EQ(4, start);

    // Set once for three misses in a row, so a write by one of the searches would show in the
    // checks at the end.
    start = -5;
    length = -6;
    EXPECT_EQ(0, story.FindNextMark(10, start, length, out));
    EXPECT_EQ(0, story.FindMarkAt(12, start, length, out));
    EXPECT_EQ(0, story.FindPrevMark(15, start, length, out));
    EXPECT_EQ(-5, start) << "a miss leaves the caller's range";
    EXPECT_EQ(-6, length);
}

TEST_F(IxStoryXpImplTest, StoredFormNamesTheModelAndRoundTrips) {
    IxStoryXpImpl story;
    ASSERT_EQ(0, story.AppendText(W("Stored")));
    ASSERT_EQ(0, story.SetFontSize(0, 3, 9.0));
    ASSERT_EQ(0, story.GetStory().AddFrame(3));
    const std::string bytes = Hex(*story.GetData());
    EXPECT_NE(std::string::npos, bytes.find("58 50 52 45 53 53")) << "XPRESS";

    IxStoryXpImpl back;
    // The old text has to be gone after the read: reading replaces the content and doesn't append
    // to it.
    ASSERT_EQ(0, back.AppendText(W("old")));
    ASSERT_EQ(0, ReadHex(*back.GetData(), bytes));
    EXPECT_TRUE(back.IsEqual(story));
    EXPECT_EQ("Stored", N(back.GetText()));
    // Null is accepted for the run's start and length when just the size is wanted.
    EXPECT_DOUBLE_EQ(9.0, back.GetFontSize(1, nullptr, nullptr));
    ASSERT_EQ(1, back.GetStory().GetFrames().GetCount());
    // Writing the story again must give the same bytes, which also covers stored details that the
    // comparison above might not look at.
    EXPECT_EQ(bytes, Hex(*back.GetData()));

    // A cut-off record leaves the story empty, not half read.
    IxStoryXpImpl broken;
    ASSERT_EQ(0, broken.AppendText(W("keep?")));
    // Half of a valid record has to be reported as an error, and the text held before the read is
    // not brought back.
    EXPECT_NE(0, ReadHex(*broken.GetData(), bytes.substr(0, bytes.size() / 2)));
    EXPECT_EQ(1, broken.IsEmpty());
}

} // namespace IxStoryXpImplTest

namespace IxStoryXpImplTest {

// The text is split at '#' into family and face. A '#' in first place doesn't split, so "#Bold" is
// a family name as a whole, while a trailing one is dropped and names no face.
TEST_F(IxStoryXpImplTest, AFontTextSetsFamilyAndFace) {
    const struct {
        const char *font;
        const char *family;
        const char *face;
    } cases[] = {
        {"Arial#Bold Italic", "Arial", "Bold Italic"},
        {"Arial#Italic", "Arial", "Italic"},
        // Without a face the face stays as it was.
        {"Arial", "Arial", "Regular"},
        {"Arial#", "Arial", "Regular"},
        {"#Bold", "#Bold", "Regular"},
    };
    // A new story for each case keeps a face set by one case from showing up as the unchanged face
    // of the next.
    for (const auto &c : cases) {
        IxStory story(2);
        ASSERT_EQ(0, story.AppendText(W("abc")));
        ASSERT_EQ(0, story.SetFont(0, 3, W(c.font))) << c.font;
        EXPECT_EQ(c.family, N(story.GetFontName(1))) << c.font;
        EXPECT_EQ(c.face, N(story.GetFontFace(1))) << c.font;
    }
}

TEST_F(IxStoryXpImplTest, TheDefaultOnlyFlagFindsRunsOfTheDefaultParagraphStyle) {
    IxStory story(2);
    // Each paragraph is four characters long with its return, so the three start at 0, 4 and 8,
    // and the style ranges below match them exactly.
    ASSERT_EQ(0, story.AppendText(W("aaa\rbbb\rccc\r")));
    ASSERT_EQ(0, story.SetParaStyle(0, 4, W("Body")));
    ASSERT_EQ(0, story.SetParaStyle(4, 4, W("No Style")));
    ASSERT_EQ(0, story.SetParaStyle(8, 4, W("Head")));
    const struct {
        // The search starts at this run index. From 0 without the flag it gives "Body" at once;
        // with the flag it passes on to "No Style" at 4. From 2 with the flag nothing is left, so
        // the name is empty and both out values keep their -7. A length of 3 stands for the four
        // positions 4 to 7.
        int32_t firstRun;
        int32_t defaultOnly;
        const char *name;
        int32_t start;
        int32_t length;
    } cases[] = {
        // The length out is the run's last position minus its first.
        {0, 0, "Body", 0, 3}, {0, 1, "No Style", 4, 3}, {1, 0, "No Style", 4, 3},
        {2, 0, "Head", 8, 3}, {2, 1, "", -7, -7},
    };
    for (const auto &c : cases) {
        int32_t start = -7;
        int32_t length = -7;
        EXPECT_EQ(c.name, N(story.FindParaStyleRun(c.firstRun, c.defaultOnly, &start, &length)))
            << c.firstRun << " " << c.defaultOnly;
        EXPECT_EQ(c.start, start) << c.firstRun << " " << c.defaultOnly;
        EXPECT_EQ(c.length, length) << c.firstRun << " " << c.defaultOnly;
    }
}

} // namespace IxStoryXpImplTest
