/*
 * Checks the text style value and its paragraph and character variants: stored bytes, attribute
 * lists, comparison, checksum and lookup. A style holds two attribute lists, one for characters
 * and one for paragraphs, and each attribute is stored as a type number followed by a nested
 * value. Reading turns the type number back into an object, and for fonts this needs a maker in a
 * shared slot, which the fixture fills. Equality leaves out some stored fields, so the tests check
 * those fields one by one.
 */
#include "host/values/text/InTextStyle.h"

#include "base/core/object/ZTErrors.h"
#include "host/values/text/InAttributeFont.h"
#include "host/values/text/InCharStyle.h"
#include "host/values/text/InParaStyle.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributeMakers.h"
#include "tests/host/values/ValueBytes.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <new>

namespace in_text_style_test {

using valuebytes::ReadHex;
using valuebytes::WriteHex;

constexpr int32_t kPointSize = 0x1B03;
constexpr int32_t kLeading = 0x1B1B;
constexpr int32_t kHorizontalScale = 0x1B06;
constexpr int32_t kTracking = 0x1B0B;

// Makes a heap attribute holding a real number. The tests pass the result straight to a style's
// attribute list and never delete it themselves.
IxAttribute *Real(int32_t id, double value) {
    auto *attribute = new (std::nothrow) IxAttributeDouble(id);
    attribute->SetValue(value);
    return attribute;
}

// The attribute factory as start-up leaves it: fonts known.
class InTextStyleTest : public ::testing::Test {
protected:
    // Stays filled as long as the fixture lives. With the slot empty, reading a font attribute
    // ends in ALLOCERR, as FontsNeedTheirMaker shows.
    testsupport::ScopedSlot<IxAttributeMaker> fonts{InAttributeFontMakerSlot, MakeInAttributeFont};
};

TEST_F(InTextStyleTest, WritesOnlyWhatIsSet) {
    InTextStyle style;
    EXPECT_EQ(WriteHex(style), "6f ff");
    EXPECT_TRUE(style.IsEmpty());
    style.name = u"Body";
    // The name is written as a four-byte count of characters, here 4, and then two bytes per
    // character, high byte first. The closing 6f ff is what an empty style writes on its own.
    EXPECT_EQ(WriteHex(style), "91 2d 00 00 00 04 00 42 00 6f 00 64 00 79 6f ff");

    InTextStyle full;
    full.name = u"H";
    full.nameUid = 0x51;
    full.baseStyleName = u"B";
    full.baseStyleUid = 2;
    full.nextStyleName = u"N";
    full.nextStyleUid = 3;
    full.isParagraphStyle = 1;
    full.charStyleName = u"C";
    full.charStyleUid = 4;
    full.shortcutKey = 0x31;
    full.shortcutChar = 'a';
    full.shortcutModifiers = 6;
    // Fields follow one another in a fixed order, and their widths differ: uids take four bytes,
    // the paragraph flag, shortcut key and modifiers take two, and the shortcut character takes
    // one. The uid 0x51 thus appears as 00 00 00 51 and the key 0x31 as 00 31.
    EXPECT_EQ(WriteHex(full), "91 2d 00 00 00 01 00 48 31 2e 00 00 00 51 91 2f 00 00 00 01 00 42 31 30 00 00 00 02 "
                              "91 31 00 00 00 01 00 4e 31 32 00 00 00 03 21 37 00 01 91 38 00 00 00 01 00 43 "
                              "31 39 00 00 00 04 21 3a 00 31 11 3b 61 21 3c 00 06 6f ff");
    InTextStyle back;
    EXPECT_EQ(ReadHex(back, WriteHex(full)), 0);
    EXPECT_EQ(back, full);
    // Equality ignores uids and the shortcut character, so the comparison above would pass even if
    // they were lost. They need checks of their own.
    EXPECT_EQ(back.nameUid, 0x51);
    EXPECT_EQ(back.charStyleUid, 4);
    EXPECT_EQ(back.shortcutChar, 'a');
    EXPECT_TRUE(back.IsParagraphStyle());
}

TEST_F(InTextStyleTest, AttributesGoAsTypeAndNestedValueInListOrder) {
    InTextStyle style;
    style.charAttributes.Add(Real(kPointSize, 9.0));
    auto *font = new (std::nothrow) InAttributeFont(0x1B02);
    font->SetFontName(u"M");
    style.charAttributes.Add(font);
    auto *count = new (std::nothrow) IxAttributeLong(0x1B50);
    style.paraAttributes.Add(count);
    // Each attribute is a type number followed by its nested value, which closes with its own 6f
    // ff. The real 9.0 travels as the two characters "9.", and the long attribute, whose value was
    // never set, writes only its id.
    EXPECT_EQ(WriteHex(style), "31 33 00 00 00 05 61 34 30 01 00 00 1b 03 40 03 00 02 39 2e 6f ff "
                               "31 33 00 00 00 01 61 34 30 01 00 00 1b 02 90 65 00 00 00 01 00 4d 6f ff "
                               "31 35 00 00 00 04 61 36 30 01 00 00 1b 50 6f ff 6f ff");
    InTextStyle back;
    EXPECT_EQ(ReadHex(back, WriteHex(style)), 0);
    EXPECT_EQ(back, style);
    ASSERT_EQ(back.GetCharAttributeCount(), 2);
    // The type is checked before the cast below, which does no checking itself.
    EXPECT_EQ(back.GetCharAttributeAt(1)->GetType(), IxAttributeType::Font);
    EXPECT_TRUE(ZTWStringEqual(static_cast<InAttributeFont *>(back.GetCharAttributeAt(1))->GetFontName(), u"M"));
    EXPECT_EQ(back.GetParaAttributeAt(0)->GetId(), 0x1B50);

    // Copies hold clones of their own.
    InTextStyle copy(style);
    EXPECT_EQ(copy, style);
    EXPECT_NE(copy.GetCharAttributeAt(0), style.GetCharAttributeAt(0));
    // Changing the copy's point size must make the two styles differ. If both lists shared one
    // attribute, they would still be equal.
    static_cast<IxAttributeDouble *>(copy.GetCharAttributeAt(0))->SetValue(10.0);
    EXPECT_NE(copy, style);
}

TEST_F(InTextStyleTest, UnknownAttributeTypesEndTheReadAndStrayValuesAreSkipped) {
    InTextStyle style;
    // A value kind no library makes known.
    EXPECT_EQ(ReadHex(style, "91 2d 00 00 00 01 00 48 31 33 00 00 00 63 61 34 6f ff 6f ff"), ZTErr::ALLOCERR);
    // The name H came before the unknown type 0x63 and had already been read. A failed read leaves
    // nothing of it behind.
    EXPECT_TRUE(style.IsEmpty());
    // The style also keeps the error code, so it can be asked for after the read.
    EXPECT_EQ(style.GetError(), ZTErr::ALLOCERR);
    // An attribute value without its type before it is skipped, and so is a second one.
    EXPECT_EQ(ReadHex(style, "61 34 30 01 00 00 1b 03 6f ff 31 35 00 00 00 05 61 36 30 01 00 00 1b 03 6f ff "
                             "61 36 30 01 00 00 1b 04 6f ff 91 2d 00 00 00 01 00 48 6f ff"),
              0);
    // The first nested value had no type number ahead of it, so no character attribute was made
    // from it.
    EXPECT_EQ(style.GetCharAttributeCount(), 0);
    ASSERT_EQ(style.GetParaAttributeCount(), 1);
    // A type number serves for one value only: id 0x1B03 used it up, and the value with id 0x1B04
    // was passed over.
    EXPECT_EQ(style.GetParaAttributeAt(0)->GetId(), kPointSize);
    // The name stands after the skipped values, so reading went on behind them.
    EXPECT_TRUE(ZTWStringEqual(style.name, u"H"));
}

TEST_F(InTextStyleTest, FontsNeedTheirMaker) {
    // Hides the fixture's maker for the length of this test by emptying the same slot.
    testsupport::ScopedSlot<IxAttributeMaker> none(InAttributeFontMakerSlot);
    InTextStyle style;
    EXPECT_EQ(ReadHex(style, "31 33 00 00 00 01 61 34 30 01 00 00 1b 02 6f ff 6f ff"), ZTErr::ALLOCERR);
}

TEST_F(InTextStyleTest, UidsAndTheShortcutCharacterAreNotPartOfTheComparisonOrChecksum) {
    InTextStyle a;
    a.name = u"Body";
    a.nameUid = 10;
    a.baseStyleUid = 11;
    a.nextStyleUid = 12;
    a.charStyleUid = 13;
    a.charAttributes.Add(Real(kPointSize, 9.0));
    InTextStyle b(a);
    b.nameUid = 20;
    b.baseStyleUid = 21;
    b.nextStyleUid = 0;
    b.charStyleUid = 23;
    EXPECT_EQ(a, b);
    // The uids are still stored, so equal styles can have different bytes. Bytes are no substitute
    // for the comparison.
    EXPECT_NE(WriteHex(a), WriteHex(b));
    EXPECT_EQ(a.GetChecksum(), b.GetChecksum());
    InTextStyle noUids(a);
    // Zero uids give the same checksum as well, so it doesn't matter whether they were ever
    // assigned.
    noUids.nameUid = noUids.baseStyleUid = noUids.nextStyleUid = noUids.charStyleUid = 0;
    EXPECT_EQ(a.GetChecksum(), noUids.GetChecksum());

    b.shortcutChar = 'x';
    EXPECT_EQ(a, b);
    b.shortcutModifiers = 1;
    EXPECT_NE(a, b);
    // Set back so that the last check depends on the name alone, which is compared with regard to
    // case.
    b.shortcutModifiers = 0;
    b.name = u"body";
    EXPECT_NE(a, b);
}

TEST_F(InTextStyleTest, RealAttributesAreFoundCharacterListFirstAndSetWhereTheyAre) {
    InTextStyle style;
    EXPECT_EQ(style.GetPointSize(), 0.0);
    style.SetPointSize(10.0);
    // Setting a point size on a style without such an attribute adds none. The setter only changes
    // what is there.
    EXPECT_EQ(style.GetCharAttributeCount() + style.GetParaAttributeCount(), 0);

    style.charAttributes.Add(Real(kPointSize, 9.0));
    style.charAttributes.Add(Real(kTracking, 20.0));
    style.paraAttributes.Add(Real(kPointSize, 12.0));
    style.paraAttributes.Add(Real(kHorizontalScale, 90.0));
    style.paraAttributes.Add(Real(kLeading, 14.0));
    // Both lists hold a point size, and the one in the character list, 9.0, wins over 12.0.
    EXPECT_EQ(style.GetPointSize(), 9.0);
    // The character list has no horizontal scale, so the value comes from the paragraph list.
    EXPECT_EQ(style.GetHorizontalScale(), 90.0);
    EXPECT_EQ(style.GetTracking(), 20.0);
    style.SetPointSize(10.0);
    EXPECT_EQ(static_cast<IxAttributeDouble *>(style.GetCharAttributeAt(0))->GetValue(), 10.0);
    // The setter reaches both lists, although the getter reads only the first match. The former
    // 12.0 is now 10.0 too.
    EXPECT_EQ(static_cast<IxAttributeDouble *>(style.GetParaAttributeAt(0))->GetValue(), 10.0);
    style.SetLeading(16.0);
    EXPECT_EQ(static_cast<IxAttributeDouble *>(style.GetParaAttributeAt(2))->GetValue(), 16.0);

    // Starts at a value neither search returns, so both the hit and the miss must write it.
    int32_t index = 5;
    EXPECT_EQ(style.FindParaAttribute(kLeading, &index), style.GetParaAttributeAt(2));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(style.FindCharAttribute(kLeading, &index), nullptr);
    // A miss sets the index to -1 and does not leave the 2 from the search before.
    EXPECT_EQ(index, -1);
    style.RemoveParaAttributeAt(0);
    EXPECT_EQ(style.GetParaAttributeCount(), 2);
    EXPECT_EQ(style.FindAttribute(kPointSize), style.GetCharAttributeAt(0));
}

TEST_F(InTextStyleTest, TheTwoKindsBehaveAsTheStyle) {
    InParaStyle para;
    para.name = u"P";
    para.isParagraphStyle = 1;
    para.paraAttributes.Add(Real(kLeading, 14.0));
    InParaStyle paraCopy(para);
    EXPECT_EQ(paraCopy, para);
    EXPECT_FALSE(para.IsEmpty());
    para.Clear();
    EXPECT_TRUE(para.IsEmpty());
    // Clearing empties the attribute list along with the plain fields.
    EXPECT_EQ(para.GetParaAttributeCount(), 0);

    InCharStyle character;
    character.name = u"C";
    InCharStyle back;
    EXPECT_EQ(ReadHex(back, WriteHex(character)), 0);
    EXPECT_EQ(back, character);
    EXPECT_TRUE(ZTWStringEqual(InTextStyle::GetNoParagraphStyleName(), u"[No paragraph style]"));
    EXPECT_TRUE(ZTWStringEqual(InTextStyle::GetNoCharacterStyleName(), u"[No character style]"));
}

} // namespace in_text_style_test
