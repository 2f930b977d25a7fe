/*
 * Checks how XpTextStyle stores, compares, copies and searches a style made of names, ids, a
 * shortcut key and two attribute lists, one for characters and one for paragraphs. Styles are
 * written in two modes, and the checksum mode leaves out the ids, so styles that differ only in
 * ids share a checksum. Handwritten records, put together by Attr and LongMembers, cover older,
 * incomplete and damaged streams. A failed read resets the whole style.
 */
#include "interchange/xp/styles/XpTextStyle.h"

#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeLong.h"
#include "tests/interchange/xp/XpRecordBytes.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

namespace xp_text_style_test {

using xprecordbytes::ChecksumHex;
using xprecordbytes::Dbl;
using xprecordbytes::ReadHex;
using xprecordbytes::WriteHex;

IxAttribute *Double(int32_t id, double value) {
    auto *attribute = new (std::nothrow) IxAttributeDouble(id);
    attribute->SetValue(value);
    return attribute;
}

IxAttribute *Long(int32_t id, int32_t value) {
    auto *attribute = new (std::nothrow) IxAttributeLong(id);
    attribute->SetValue(value);
    return attribute;
}

// A stored attribute: its kind under the kind tag, then its members nested under the next tag.
std::string Attr(int kindTag, int kind, const std::string &members) {
    char head[64];
    // For the tag 0x133 this gives "31 33 00 00 00 kk 61 34". The 1 in 31 and 61 is the high digit
    // of the tag and is fixed here, so the helper serves tags from 0x100 to 0x1fe, and the kind
    // has to fit in one byte.
    std::snprintf(head, sizeof head, "31 %02x 00 00 00 %02x 61 %02x ", kindTag & 0xFF, kind, (kindTag + 1) & 0xFF);
    return head + members + " 6f ff";
}

// A long attribute's members: id under tag 1, the value under tag 3.
std::string LongMembers(int id, int value) {
    char text[64];
    // Only the last byte of each number is filled in, so id and value must lie between 0 and 255.
    std::snprintf(text, sizeof text, "30 01 00 00 00 %02x 30 03 00 00 00 %02x", id, value);
    return text;
}

TEST(XpTextStyleTest, ANewStyleWritesItsIdAndFlagAndOnlyTheFlagInChecksumMode) {
    XpTextStyle style;
    EXPECT_TRUE(style.IsEmpty());
    // The id of a new style is 0, which is a real id and is written; only -1 is left out.
    EXPECT_EQ(WriteHex(style), "21 2e 00 00 21 37 00 00 6f ff");
    EXPECT_EQ(ChecksumHex(style), "21 37 00 00 6f ff");
}

// Each case is checked in both directions: the setters must give the expected bytes, and those
// bytes must read back as an equal style that writes the same bytes again.
TEST(XpTextStyleTest, WritesMembersInTheirOrderUnderTheirConditions) {
    struct Case {
        const char *what;
        void (*set)(XpTextStyle &);
        std::string hex, checksumHex;
    } cases[] = {
        {"name, no id",
         [](XpTextStyle &s) {
             s.SetName(u"Ab");
             s.SetId(-1);
         },
         "91 2d 00 00 00 02 00 41 00 62 21 37 00 00 6f ff", "91 2d 00 00 00 02 00 41 00 62 21 37 00 00 6f ff"},
        {"referred styles, key and modifiers",
         [](XpTextStyle &s) {
             // The ids 4, 5 and 6 and the style's own id appear in the first string but not in the
             // checksum string. The names, the flag, the key and the modifiers appear in both.
             s.SetBaseStyleName(u"B");
             s.SetBaseStyleId(4);
             s.SetNextStyleName(u"N");
             s.SetNextStyleId(5);
             s.SetCharStyleName(u"C");
             s.SetCharStyleId(6);
             s.SetKey(5);
             s.SetModifiers(2);
             s.SetParagraphFlag(1);
         },
         "21 2e 00 00 91 2f 00 00 00 01 00 42 21 30 00 04 91 31 00 00 00 01 00 4e 21 32 00 05 "
         "21 37 00 01 91 38 00 00 00 01 00 43 21 39 00 06 21 3a 00 05 21 3b 00 02 6f ff",
         "91 2f 00 00 00 01 00 42 91 31 00 00 00 01 00 4e 21 37 00 01 91 38 00 00 00 01 00 43 "
         "21 3a 00 05 21 3b 00 02 6f ff"},
        {"attributes: character list, then paragraph list, each kind before its attribute",
         [](XpTextStyle &s) {
             // Without an id the record begins directly with the attributes.
             s.SetId(-1);
             (void)s.AddCharAttr(Long(7, 2));
             (void)s.AddParaAttr(Long(8, 3));
         },
         Attr(0x133, 4, LongMembers(7, 2)) + " " + Attr(0x135, 4, LongMembers(8, 3)) + " 21 37 00 00 6f ff", ""},
    };
    for (const Case &c : cases) {
        XpTextStyle style;
        c.set(style);
        EXPECT_EQ(WriteHex(style), c.hex) << c.what;
        // An empty string means that the case makes no statement about the checksum bytes.
        if (!c.checksumHex.empty()) {
            EXPECT_EQ(ChecksumHex(style), c.checksumHex) << c.what;
        }
        XpTextStyle back;
        EXPECT_EQ(ReadHex(back, c.hex), 0) << c.what;
        EXPECT_TRUE(back.Equals(style)) << c.what;
        EXPECT_EQ(WriteHex(back), c.hex) << c.what;
    }
}

TEST(XpTextStyleTest, AStyleWithoutAnIdReadsBackWithoutOne) {
    // the id is left out when it is -1: a stream without it must not give the id 0
    struct Case {
        std::string hex;
        int16_t id;
    } cases[] = {{"6f ff", -1}, {"21 37 00 01 6f ff", -1}, {"21 2e 00 00 6f ff", 0}, {"21 2e 00 07 6f ff", 7}};
    for (const Case &c : cases) {
        XpTextStyle style;
        ASSERT_EQ(ReadHex(style, c.hex), 0) << c.hex;
        EXPECT_EQ(style.GetId(), c.id) << c.hex;
    }
    // The id arrives here as a long instead of a short, so the read fails and the style falls back
    // to its defaults. That gives id 0, not the -1 of a valid record without an id.
    XpTextStyle damaged;
    EXPECT_EQ(ReadHex(damaged, "31 2e 00 00 00 01 6f ff"), ZTErr::SQL_BLSTRUCT);
    EXPECT_EQ(damaged.GetId(), 0);
}

TEST(XpTextStyleTest, AParagraphStyleWithAttributesRoundTripsAndCopies) {
    XpTextStyle style;
    style.SetName(u"Body");
    style.SetId(12);
    style.SetBaseStyleName(u"Normal");
    style.SetBaseStyleId(0);
    style.SetNextStyleName(u"Body");
    style.SetNextStyleId(12);
    style.SetCharStyleName(u"Plain");
    style.SetCharStyleId(3);
    style.SetKey(5);
    style.SetModifiers(2);
    style.SetParagraphFlag(1);
    ASSERT_EQ(style.AddCharAttr(Double(XpTextStyle::kCharSize, 11.5)), 0);
    ASSERT_EQ(style.AddCharAttr(Double(XpTextStyle::kCharTracking, -10)), 0);
    ASSERT_EQ(style.AddParaAttr(Double(XpTextStyle::kParaLeading, 14)), 0);
    ASSERT_EQ(style.AddParaAttr(Long(3, 1)), 0);

    XpTextStyle back;
    ASSERT_EQ(ReadHex(back, WriteHex(style)), 0);
    EXPECT_TRUE(back.Equals(style));
    EXPECT_EQ(back.GetCharAttrCount(), 2);
    EXPECT_EQ(back.GetParaAttrCount(), 2);
    EXPECT_EQ(back.GetSize(), 11.5);
    EXPECT_EQ(back.GetTracking(), -10.0);
    // No such attribute was added, and a missing one reads as 0.0.
    EXPECT_EQ(back.GetHorizontalScale(), 0.0);

    XpTextStyle copy(style);
    EXPECT_TRUE(copy.Equals(style));
    // The copy must own its attributes. If the lists were shared, this call would also change the
    // 11.5 in the original.
    copy.SetSize(9);
    EXPECT_EQ(copy.GetSize(), 9.0);
    EXPECT_EQ(style.GetSize(), 11.5);
    // A leading attribute is already present, so its value changes from 14 to 20 in place.
    copy.SetLeading(20);
    EXPECT_EQ(static_cast<IxAttributeDouble *>(copy.FindAttr(XpTextStyle::kParaLeading))->GetValue(), 20.0);
    EXPECT_FALSE(copy.Equals(style));
    // The changed attributes have to be replaced, not added to, or the copy would not be equal
    // again.
    copy.Assign(style);
    EXPECT_TRUE(copy.Equals(style));
    // the checksum ignores the ids
    copy.SetId(99);
    copy.SetCharStyleId(-1);
    EXPECT_FALSE(copy.Equals(style));
    EXPECT_EQ(copy.GetChecksum(), style.GetChecksum());
    EXPECT_EQ(copy.Clear(), 0);
    EXPECT_TRUE(copy.IsEmpty());
}

// Both styles hold the same two attributes, but in reverse order, and that is enough to make them
// different. Names are compared exactly, so "Head" and "head" differ too.
TEST(XpTextStyleTest, EqualityLooksAtOrderAndCodeUnits) {
    XpTextStyle a, b;
    ASSERT_EQ(a.AddCharAttr(Long(1, 1)), 0);
    ASSERT_EQ(a.AddCharAttr(Long(2, 2)), 0);
    ASSERT_EQ(b.AddCharAttr(Long(2, 2)), 0);
    ASSERT_EQ(b.AddCharAttr(Long(1, 1)), 0);
    EXPECT_FALSE(a.Equals(b));
    XpTextStyle upper, lower;
    upper.SetName(u"Head");
    lower.SetName(u"head");
    EXPECT_FALSE(upper.Equals(lower));
    // the same attribute in the other list is another style
    XpTextStyle inChars, inParas;
    ASSERT_EQ(inChars.AddCharAttr(Long(1, 1)), 0);
    ASSERT_EQ(inParas.AddParaAttr(Long(1, 1)), 0);
    EXPECT_FALSE(inChars.Equals(inParas));
}

TEST(XpTextStyleTest, SizeAndLeadingLookOnlyInTheirOwnListAndAtDoubles) {
    XpTextStyle style;
    ASSERT_EQ(style.AddParaAttr(Double(3, 1)), 0); // the relative-leading flag, not a size
    EXPECT_EQ(style.GetSize(), 0.0);
    // SetSize changes an existing size but does not create one. The character list stays empty,
    // and the paragraph attribute with id 3 keeps its 1.0.
    style.SetSize(12);
    EXPECT_EQ(style.GetCharAttrCount(), 0);
    EXPECT_EQ(static_cast<IxAttributeDouble *>(style.GetParaAttrAt(0))->GetValue(), 1.0);
    ASSERT_EQ(style.AddParaAttr(Double(XpTextStyle::kParaLeading, 14)), 0);
    // The start value 7 shows that the search writes the index in both outcomes: the place in the
    // list when found, and -1 when not. This differs from the run search of XpStoryThread, which
    // gives an insertion index.
    int32_t index = 7;
    EXPECT_EQ(style.FindParaAttr(XpTextStyle::kParaLeading, &index), style.GetParaAttrAt(1));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(style.FindAttr(XpTextStyle::kParaLeading), style.GetParaAttrAt(1));
    EXPECT_EQ(style.FindCharAttr(XpTextStyle::kParaLeading, &index), nullptr);
    EXPECT_EQ(index, -1);
    // a stored style may hold a size of another kind: it has no double value
    ASSERT_EQ(style.AddCharAttr(Long(XpTextStyle::kCharSize, 12)), 0);
    EXPECT_EQ(style.GetSize(), 0.0);
    // The stored size is a long, so the setter leaves it alone and the 12 stays. Writing a double
    // through the wrong type would damage the attribute.
    style.SetSize(5);
    EXPECT_EQ(static_cast<IxAttributeLong *>(style.GetCharAttrAt(0))->GetValue(), 12);
    EXPECT_EQ(XpTextStyle::GetNoStyleName(), ZTWString(u"No Style"));
}

TEST(XpTextStyleTest, ReadsOlderTabsIntoTheParagraphListAndKeepsAnnouncedAttributes) {
    XpTextStyle style;
    // a character attribute with id 54 (the paragraph tabs in older streams) between two others
    const std::string hex = Attr(0x133, 4, LongMembers(7, 1)) + " " + Attr(0x133, 4, LongMembers(54, 2)) + " " +
                            Attr(0x133, 4, LongMembers(9, 3)) + " 21 37 00 01 6f ff";
    ASSERT_EQ(ReadHex(style, hex), 0);
    ASSERT_EQ(style.GetCharAttrCount(), 2);
    EXPECT_EQ(style.GetCharAttrAt(0)->GetId(), 7);
    EXPECT_EQ(style.GetCharAttrAt(1)->GetId(), 9);
    ASSERT_EQ(style.GetParaAttrCount(), 1);
    EXPECT_EQ(style.GetParaAttrAt(0)->GetId(), 54);
    // The attribute was moved and not copied; the other two close up and keep their order.
    EXPECT_EQ(style.FindCharAttr(54), nullptr);

    // a kind without its attribute stays with the defaults of its kind; an attribute without
    // a kind is skipped
    ASSERT_EQ(ReadHex(style, "31 35 00 00 00 04 61 34 " + LongMembers(5, 5) + " 6f ff 6f ff"), 0);
    ASSERT_EQ(style.GetParaAttrCount(), 1);
    EXPECT_EQ(style.GetCharAttrCount(), 0);
    EXPECT_EQ(style.GetParaAttrAt(0)->GetType(), IxAttributeType::Long);
    EXPECT_TRUE(style.GetParaAttrAt(0)->IsEmpty());
}

// The style is filled beforehand, and three records deliver the name "A" before the fault. Being
// empty afterwards therefore means that both the old content and the part already read are gone.
// XpColorData behaves differently and keeps the members read before the failure.
TEST(XpTextStyleTest, AFailedReadLeavesTheDefaults) {
    struct Case {
        const char *what;
        std::string hex;
        int32_t rc;
    } cases[] = {
        // a kind no library makes: the record is foreign or damaged, not short of memory
        {"unknown kind", "91 2d 00 00 00 01 00 41 31 33 00 00 00 63 6f ff", ZTErr::SQL_BLSTRUCT},
        {"damaged attribute", "91 2d 00 00 00 01 00 41 " + Attr(0x133, 4, "30 01 00 00 00 07 50 03 00 01 41"),
         ZTErr::SQL_BLSTRUCT},
        {"cut attribute", "91 2d 00 00 00 01 00 41 31 33 00 00 00 04 61 34 30 01 00 00", ZTErr::SQL_BLSTRUCT},
        {"name as a long", "31 2d 00 00 00 01 6f ff", ZTErr::SQL_BLSTRUCT},
    };
    for (const Case &c : cases) {
        XpTextStyle style;
        style.SetName(u"Old");
        ASSERT_EQ(style.AddCharAttr(Long(1, 1)), 0);
        EXPECT_EQ(ReadHex(style, c.hex), c.rc) << c.what;
        EXPECT_TRUE(style.IsEmpty()) << c.what;
    }
    // unknown tags are skipped
    XpTextStyle style;
    // The skipped member has to be consumed with its value, or the name after it would be read
    // from the wrong place.
    ASSERT_EQ(ReadHex(style, "30 09 00 00 00 01 91 2d 00 00 00 01 00 41 6f ff"), 0);
    EXPECT_EQ(style.GetName(), ZTWString(u"A"));
}

} // namespace xp_text_style_test
