// Object styles: the stored form with its repeated category member, UIDs out of checksums,
// and the comparison rules (no UIDs, no shortcut character, categories as a set).
#include "base/core/object/ZTErrors.h"
#include "host/values/layout/InObjectStyle.h"
#include "tests/host/values/ValueBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace in_object_style_test {

using valuebytes::ReadHex;
using valuebytes::RoundTrip;
using valuebytes::WriteHex;

// Fills just the name and the three shortcut members; the rest stays at its default, so two
// results differ only by the arguments.
InObjectStyle Shortcut(const char16_t *name, int16_t keyCode, uint8_t character, int16_t modifiers) {
    InObjectStyle style;
    style.name = name;
    style.shortcutKeyCode = keyCode;
    style.shortcutChar = character;
    style.shortcutModifiers = modifiers;
    return style;
}

TEST(InObjectStyleTest, ScalarMembersAndEachCategoryAreWrittenInOrder) {
    InObjectStyle style = Shortcut(u"A", 0x41, 'a', 2);
    style.styleUID = 7;
    style.basedOnName = u"B";
    style.basedOnUID = 9;
    ASSERT_EQ(style.AddCategory(0x37C8), 0);
    ASSERT_EQ(style.AddCategory(0x1B940), 0);
    style.standOff.mode = 1;
    style.paragraphStyleOption = 3;
    const char *hex = "91 2d 00 00 00 01 00 41 31 2e 00 00 00 07 91 2f 00 00 00 01 00 42 31 30 00 00 00 09 "
                      "21 31 00 41 11 32 61 21 33 00 02 31 38 00 00 37 c8 31 38 00 01 b9 40 "
                      "61 39 25 15 00 01 6f ff 21 3e 00 03 6f ff";
    // Both categories appear in the order they were added, each as a member with the same tag and
    // without a count.
    EXPECT_EQ(WriteHex(style), hex);

    InObjectStyle back;
    ASSERT_EQ(ReadHex(back, hex), 0);
    EXPECT_TRUE(back == style);
    // These members are checked one by one because operator== leaves UIDs and the shortcut
    // character out, so equality alone would not notice their loss.
    EXPECT_EQ(back.styleUID, 7);
    EXPECT_EQ(back.basedOnUID, 9);
    EXPECT_EQ(back.shortcutChar, 'a');
    ASSERT_EQ(back.GetCategoryCount(), 2);
    // The order is kept on reading, although the comparison treats categories as a set.
    EXPECT_EQ(back.GetCategoryAt(0), 0x37C8);
    EXPECT_EQ(back.GetCategoryAt(1), 0x1B940);
    EXPECT_EQ(back.standOff.mode, 1);
}

TEST(InObjectStyleTest, EveryNestedSettingComesBackFromTheStream) {
    InObjectStyle style;
    // The literal stands for two backslashes in the name, and they must come back as they are.
    style.name = u"Frame\\\\Style";
    ASSERT_EQ(style.graphicAttributes.SetStrokeWeight(0.5), 0);
    ASSERT_EQ(style.transparencyAttributes.SetDoubleAttribute(0x1B00A, 50.0), 0);
    style.textFrame.SetFrameRef(IxUIDRef(0, 12));
    style.textFrame.columns.columnCount = 3;
    style.anchoredObject.settings[2] = 4;
    style.anchoredObject.offsetY = -3.0;
    style.standOff.mode = 2;
    style.standOff.offsets = ZTRealRect(1.0, 2.0, 3.0, 4.0);
    style.contourWrap.contourType = 2;
    style.storyOptions.storyOption3 = 0.25;
    // The same kind of setting as in graphicAttributes, but 2.0 instead of 0.5, so a reader that
    // swaps or merges the two lists is found out.
    ASSERT_EQ(style.extraAttributes.SetStrokeWeight(2.0), 0);
    style.paragraphStyle.name = u"Body";
    style.paragraphStyle.isParagraphStyle = 1;
    style.paragraphStyleOption = 1;

    int32_t rc = -1;
    InObjectStyle back = RoundTrip(style, &rc);
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(back == style);
    double weight = 0.0;
    EXPECT_TRUE(back.graphicAttributes.GetStrokeWeight(&weight));
    EXPECT_EQ(weight, 0.5);
    EXPECT_TRUE(back.extraAttributes.GetStrokeWeight(&weight));
    EXPECT_EQ(weight, 2.0);
    EXPECT_TRUE(back.transparencyAttributes == style.transparencyAttributes);
    EXPECT_EQ(back.textFrame.GetFrameRef().GetId(), 12);
    EXPECT_EQ(back.textFrame.columns.columnCount, 3);
    EXPECT_TRUE(back.anchoredObject == style.anchoredObject);
    EXPECT_TRUE(back.standOff == style.standOff);
    EXPECT_TRUE(back.contourWrap == style.contourWrap);
    EXPECT_TRUE(back.storyOptions == style.storyOptions);
    EXPECT_TRUE(ZTWStringEqual(back.paragraphStyle.name, u"Body"));
    // Needs its own check, since comparing styles looks at nothing of the paragraph style but its
    // name.
    EXPECT_EQ(back.paragraphStyle.isParagraphStyle, 1);
}

TEST(InObjectStyleTest, TheChecksumCoversContentNotTheHostObjects) {
    InObjectStyle a;
    a.name = u"Style";
    a.textFrame.inset.inset = 1.0;
    // The copy is taken before the UIDs and the frame reference are set, so the two styles differ
    // in exactly those. The written bytes still differ, which shows that only the checksum leaves
    // them out.
    InObjectStyle b(a);
    a.styleUID = 100;
    a.basedOnUID = 101;
    a.textFrame.SetFrameRef(IxUIDRef(0, 102));
    EXPECT_EQ(a.GetChecksum(), b.GetChecksum());
    EXPECT_NE(WriteHex(a), WriteHex(b));
    // The counterpart: a changed inset is content and must alter the checksum.
    b.textFrame.inset.inset = 2.0;
    EXPECT_NE(a.GetChecksum(), b.GetChecksum());
}

TEST(InObjectStyleTest, TheShortcutCharacterIsNotComparedButTheKeyCodeAndModifiersAre) {
    EXPECT_TRUE(Shortcut(u"S", 65, 'A', 1) == Shortcut(u"S", 65, 'B', 1));
    EXPECT_FALSE(Shortcut(u"S", 65, 'A', 1) == Shortcut(u"S", 66, 'A', 1));
    EXPECT_FALSE(Shortcut(u"S", 65, 'A', 1) == Shortcut(u"S", 65, 'A', 2));
    // Names are compared with case, so S and s are different styles.
    EXPECT_FALSE(Shortcut(u"S", 65, 'A', 1) == Shortcut(u"s", 65, 'A', 1));
}

TEST(InObjectStyleTest, CategoriesCompareAsASetOfTheSameSize) {
    InObjectStyle a, b;
    a.name = b.name = u"S";
    ASSERT_EQ(a.AddCategory(0x37C8), 0);
    ASSERT_EQ(a.AddCategory(0x37C9), 0);
    ASSERT_EQ(b.AddCategory(0x37C9), 0);
    // One shared category is not enough while the counts differ, 2 against 1. Once the second is
    // added the sets match, although the two styles received them in opposite order.
    EXPECT_FALSE(a == b);
    ASSERT_EQ(b.AddCategory(0x37C8), 0);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(b.HasCategory(0x37C8));
    InObjectStyle c(b);
    // Equal categories do not make up for a different based-on name.
    c.basedOnName = u"Other";
    EXPECT_FALSE(c == b);
}

TEST(InObjectStyleTest, OfTheParagraphStyleOnlyTheNameIsCompared) {
    InObjectStyle a, b;
    a.name = b.name = u"S";
    a.paragraphStyle.name = b.paragraphStyle.name = u"Body";
    // The shortcut key of the paragraph style differs between the two and must not matter; the
    // name changed further down must.
    a.paragraphStyle.shortcutKey = 5;
    EXPECT_TRUE(a == b);
    b.paragraphStyle.name = u"Head";
    EXPECT_FALSE(a == b);
}

TEST(InObjectStyleTest, AStyleWithoutANameIsEmptyAndClearResetsEveryMember) {
    InObjectStyle style;
    style.styleUID = 3;
    style.shortcutKeyCode = 1;
    ASSERT_EQ(style.AddCategory(0x37C8), 0);
    style.standOff.mode = 0;
    style.paragraphStyle.name = u"Body";
    // A UID, a key code, a category and a paragraph style name are set, yet the style counts as
    // empty because its own name is missing.
    EXPECT_TRUE(style.IsEmpty());
    style.name = u"S";
    EXPECT_FALSE(style.IsEmpty());
    EXPECT_EQ(style.Clear(), 0);
    EXPECT_TRUE(style.IsEmpty());
    EXPECT_TRUE(style == InObjectStyle());
    // Equality with a default style does not cover the UID, so it is checked here. The bytes at
    // the end show that nothing else is left to store either.
    EXPECT_EQ(style.styleUID, 0);
    EXPECT_EQ(style.GetCategoryCount(), 0);
    EXPECT_TRUE(style.standOff.IsEmpty());
    EXPECT_EQ(WriteHex(style), "6f ff");
}

TEST(InObjectStyleTest, AFailedReadLeavesADefaultStyle) {
    InObjectStyle style;
    // The category list and the name are read before the nested wrap is cut off.
    EXPECT_EQ(ReadHex(style, "91 2d 00 00 00 01 00 41 31 38 00 00 37 c8 61 39 25 15 00"), ZTErr::SQL_BLSTRUCT);
    // The name A had already been read, so a style that kept its partial content would not be
    // empty here, and its category would still be counted.
    EXPECT_TRUE(style.IsEmpty());
    EXPECT_EQ(style.GetCategoryCount(), 0);
}

} // namespace in_object_style_test
