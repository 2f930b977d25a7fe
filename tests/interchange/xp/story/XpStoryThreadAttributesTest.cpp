/*
 * Sets character and paragraph attributes on a thread and reads them back by position. Setters
 * take a start and a length, while the runs they leave behind hold inclusive start and end
 * positions, so a length of 3 at 2 becomes the run 2..4. Getters return the value at one position
 * and can also report the extent over which it holds. Paragraph setters widen their range to whole
 * paragraphs, and a paragraph style can clear or supply character formatting.
 */
#include "interchange/xp/story/XpStoryThread.h"

#include "interchange/xp/styles/XpTextStyle.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeShort.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xp_story_thread_attributes_test {

// EXPECT is used because ASSERT needs a function that returns void.
XpStoryThread Thread(const char16_t *text) {
    XpStoryThread t;
    EXPECT_EQ(0, t.AppendText(ZTWString(text)));
    return t;
}

// Adds the run directly instead of through SetCsize, so a test decides itself where runs begin and
// end. GetCsize reads the attribute with id 3 that is stored here; s and e are both inclusive.
void AddSize(XpStoryThread &t, int32_t s, int32_t e, double size) {
    auto *run = psys::New<XpTextRunAttribute>(s, e);
    auto *a = psys::New<IxAttributeDouble>(3);
    a->SetValue(size);
    ASSERT_EQ(0, run->GetList().Add(a));
    ASSERT_EQ(0, t.AddCharAttrRun(run));
}

std::vector<std::pair<int32_t, int32_t>> Ranges(const XpTextRunAttributeArr &list) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list.GetItem(i)->GetStart(), list.GetItem(i)->GetEnd());
    return out;
}

std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out += static_cast<char>(text.GetAt(i));
    return out;
}

// The extent follows the value, not the run: runs 0..4 and 5..9 that both hold 12.0 are reported
// from position 7 as start 0, length 10. With 14.0 in the second run the extent shrinks to start
// 5, length 5.
TEST(XpStoryThreadAttributesTest, SizeGetterExtent) {
    struct Case {
        double second;
        double value;
        int32_t start, length;
    } cases[] = {{12.0, 12.0, 0, 10}, {14.0, 14.0, 5, 5}};
    for (const Case &c : cases) {
        XpStoryThread t = Thread(u"0123456789");
        AddSize(t, 0, 4, 12.0);
        AddSize(t, 5, 9, c.second);
        int32_t start = 0;
        int32_t length = 0;
        EXPECT_EQ(c.value, t.GetCsize(7, &start, &length));
        EXPECT_EQ(c.start, start);
        EXPECT_EQ(c.length, length);
    }
    XpStoryThread t = Thread(u"0123456789");
    AddSize(t, 0, 4, 12.0);
    int32_t start = 0;
    int32_t length = 9;
    // Position 7 lies behind the only run, 0..4. The getter then overwrites both outputs with -1
    // and 0, so callers cannot rely on values they put there before.
    EXPECT_EQ(XpStoryThread::kNoValue, t.GetCsize(7, &start, &length));
    EXPECT_EQ(-1, start);
    EXPECT_EQ(0, length);
}

TEST(XpStoryThreadAttributesTest, SetSizeSplitsTheRun) {
    XpStoryThread t = Thread(u"0123456789");
    AddSize(t, 0, 9, 12.0);
    // Covers 2..4. The parts of the old run on either side, 0..1 and 5..9, stay as runs of their
    // own with 12.0.
    ASSERT_EQ(0, t.SetCsize(2, 3, 9.0));
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {2, 4}, {5, 9}}), Ranges(t.GetCharAttrRuns()));
    EXPECT_EQ(12.0, t.GetCsize(0));
    EXPECT_EQ(9.0, t.GetCsize(3));
    EXPECT_EQ(12.0, t.GetCsize(9));
    // A length of 0 changes nothing.
    ASSERT_EQ(0, t.SetCsize(0, 0, 3.0));
    EXPECT_EQ(12.0, t.GetCsize(0));
}

TEST(XpStoryThreadAttributesTest, TintIsClamped) {
    struct Case {
        double in, stored;
    } cases[] = {{1.5, 1.0}, {-0.1, 1.0}, {0.0, 0.0}, {0.4, 0.4}};
    for (const Case &c : cases) {
        XpStoryThread t = Thread(u"abc");
        ASSERT_EQ(0, t.SetCclrtint(0, 3, c.in));
        EXPECT_EQ(c.stored, t.GetCclrtint(1));
    }
}

TEST(XpStoryThreadAttributesTest, ScalesExcludeEachOther) {
    XpStoryThread t = Thread(u"abc");
    ASSERT_EQ(0, t.SetCverts(0, 3, 80.0));
    // Setting this scale takes the other one off the same range, so GetCverts finds no value
    // afterwards.
    ASSERT_EQ(0, t.SetChscale(0, 3, 90.0));
    EXPECT_EQ(90.0, t.GetChscale(1));
    EXPECT_EQ(XpStoryThread::kNoValue, t.GetCverts(1));
}

TEST(XpStoryThreadAttributesTest, FaceBitsAndNames) {
    struct Case {
        int16_t stored;
        const char *name;
        // Caller bits and stored bits have the two lowest places swapped: bold is 2 for the caller
        // but 1 in the stored form, and italic the other way round. Bit 4 keeps its place and does
        // not change the name, so 7 still reads "Bold Italic".
        int16_t callerBits;
    } cases[] = {{0, "Regular", 0}, {1, "Bold", 2}, {2, "Italic", 1}, {3, "Bold Italic", 3}, {7, "Bold Italic", 7}};
    for (const Case &c : cases) {
        XpStoryThread t = Thread(u"abc");
        ASSERT_EQ(0, t.SetCface(0, 3, c.callerBits, 0));
        EXPECT_EQ(c.callerBits, t.GetCface(1));
        EXPECT_EQ(c.name, Narrow(t.GetCfaceName(1)));
    }
    XpStoryThread t = Thread(u"abc");
    ASSERT_EQ(0, t.SetCface(0, 3, 3, 1));
    EXPECT_EQ(2, t.GetCface(0)); // bold only: caller bit 0 is excluded
    struct NameCase {
        int16_t stored;
        const char16_t *name;
        const char *after;
    } names[] = {{2, u"Bold", "Bold"}, {7, u"Regular", "Regular"}, {0, u"Bold Italic", "Bold Italic"}};
    for (const NameCase &c : names) {
        XpStoryThread n = Thread(u"abc");
        // SetCface wants caller bits, so the stored value is turned round first: stored 2 (italic)
        // becomes caller 1, while 7 stays 7.
        ASSERT_EQ(
            0,
            n.SetCface(0, 3, static_cast<int16_t>(((c.stored & 1) << 1) | ((c.stored & 2) >> 1) | (c.stored & 4)), 0));
        // The name replaces bold and italic together instead of adding to them: italic text named
        // "Bold" becomes "Bold", not "Bold Italic".
        ASSERT_EQ(0, n.SetCfaceName(0, 3, ZTWString(c.name)));
        EXPECT_EQ(c.after, Narrow(n.GetCfaceName(0)));
    }
}

TEST(XpStoryThreadAttributesTest, ParagraphStyleCoversWholeParagraphs) {
    XpStoryThread t = Thread(u"ab\rcd\ref");
    // Positions 1..3 touch the paragraphs 0..2 and 3..5, so both get the style in full. The last
    // paragraph, 6..7, is not touched and has no style.
    ASSERT_EQ(0, t.SetPstyle(1, 3, ZTWString(u"Body")));
    EXPECT_EQ("Body", Narrow(t.GetPstyle(0)));
    EXPECT_EQ("Body", Narrow(t.GetPstyle(5)));
    EXPECT_EQ("", Narrow(t.GetPstyle(6)));
    int32_t start = 0;
    int32_t length = 0;
    (void)t.GetPstyle(4, &start, &length);
    EXPECT_EQ(0, start);
    EXPECT_EQ(6, length);
    // Asks for position 4 alone but works on its whole paragraph, 3..5, so the style runs meet at
    // the paragraph end and not at 4.
    ASSERT_EQ(0, t.SetPjust(4, 1, 2));
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{0, 2}, {3, 5}}), Ranges(t.GetParaStyleRuns()));
}

TEST(XpStoryThreadAttributesTest, StyleOnUnstyledParagraphDropsLocalFormatting) {
    XpStoryThread t = Thread(u"abc\r");
    AddSize(t, 0, 3, 12.0);
    ASSERT_EQ(0, t.SetCstyle(0, 2, ZTWString(u"Em")));
    // The paragraph had no style yet, so giving it one clears the character attributes and
    // character styles over the whole paragraph, though only one character was asked for.
    ASSERT_EQ(0, t.SetPstyle(0, 1, ZTWString(u"Body")));
    EXPECT_EQ(0, t.GetCharAttrRuns().GetCount());
    EXPECT_EQ(0, t.GetCharStyleRuns().GetCount());
    // Another style over a styled paragraph keeps the local attributes.
    AddSize(t, 0, 3, 12.0);
    ASSERT_EQ(0, t.SetPstyle(0, 1, ZTWString(u"Head")));
    EXPECT_EQ(12.0, t.GetCsize(1));
    // No style keeps a run named "No Style".
    ASSERT_EQ(0, t.SetPstyle(0, 1, ZTWString(u"no style")));
    // The name is matched without regard to case and kept in its fixed spelling.
    EXPECT_EQ("No Style", Narrow(t.GetPstyle(0)));
    EXPECT_EQ(12.0, t.GetCsize(1));
}

TEST(XpStoryThreadAttributesTest, CharStyleFallsBackToParagraphStyleDefinition) {
    XpStoryThread t = Thread(u"abc");
    auto *def = psys::New<XpTextStyle>();
    def->SetName(ZTWString(u"Body"));
    def->SetCharStyleName(ZTWString(u"Plain"));
    ASSERT_EQ(0, t.GetParaStyleDefs().Add(def));
    ASSERT_EQ(0, t.SetPstyle(0, 3, ZTWString(u"Body")));
    int32_t start = 0;
    int32_t length = 5;
    // No character style run covers the text, so the name comes from the definition of the
    // paragraph's style, "Body". No run stands behind it, hence the extent of -1 and 0.
    EXPECT_EQ("Plain", Narrow(t.GetCstyle(1, &start, &length)));
    EXPECT_EQ(-1, start);
    EXPECT_EQ(0, length);
    // The list hands back the very pointer that was added, not a copy.
    EXPECT_EQ(def, t.GetParaStyleDefAt(1));
}

} // namespace xp_story_thread_attributes_test
