/*
 * Checks how XpColorData stores, compares and restores a colour with its names, source colours,
 * trapping entries and two attribute storages. Colours are filled through setters, written as hex
 * and read into a second object, or read from handwritten records that show how incomplete and
 * damaged input is treated. Reading is not a plain mirror of writing, because empty further names
 * are filled in on the way.
 */
#include "interchange/xp/styles/XpColorData.h"

#include "base/core/object/ZTErrors.h"
#include "tests/interchange/xp/XpRecordBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace xp_color_data_test {

using xprecordbytes::ChecksumHex;
using xprecordbytes::Dbl;
using xprecordbytes::ReadHex;
using xprecordbytes::WriteHex;

const std::string kNewColor = "21 2d ff fc 91 2e 00 00 00 00 91 2f 00 00 00 00 91 30 00 00 00 00 31 31 00 00 00 00 "
                              "91 32 00 00 00 00 11 33 00 61 38 6f ff 61 39 6f ff 6f ff";

TEST(XpColorDataTest, ANewColourWritesEveryMemberAndIsEmpty) {
    XpColorData color;
    EXPECT_TRUE(color.IsEmpty());
    EXPECT_EQ(WriteHex(color), kNewColor);
    EXPECT_EQ(ChecksumHex(color), kNewColor);
    XpColorData back;
    // The model is changed first so that the read has to put the default back; without this an
    // ignored model member would go unnoticed.
    back.SetModel(3);
    ASSERT_EQ(ReadHex(back, kNewColor), 0);
    EXPECT_TRUE(back.IsEmpty());
}

TEST(XpColorDataTest, AFullColourRoundTripsByteForByte) {
    XpColorData color;
    color.SetModel(2);
    color.SetName(u"Red");
    color.SetSecondName(u"R");
    color.SetThirdName(u"Rot");
    color.SetValue(-7);
    color.SetFlag(1);
    color.SetFourthText(u"x");
    // Source colours are a plain list: the second entry with id 4 is added beside the first, where
    // SetTrapping would replace it.
    ASSERT_EQ(color.AddSourceColor(4, 0.5), 0);
    ASSERT_EQ(color.AddSourceColor(4, 0.25), 0);
    ASSERT_EQ(color.SetTrapping(9, 2), 0);
    ASSERT_EQ(color.GetFirstStorage().SetLong(101, 5), 0);
    ASSERT_EQ(color.GetSecondStorage().SetDouble(201, 1.5), 0);
    const std::string hex = WriteHex(color);
    // The prefix is 16 bytes long, 47 characters with the spaces between them: four for the model,
    // six for the name's tag and length, and six for the three letters.
    EXPECT_EQ(hex.substr(0, 12 * 3 + 11), "21 2d 00 02 91 2e 00 00 00 03 00 52 00 65 00 64");
    // both source colours of id 4 in order, then the trapping entry
    EXPECT_NE(hex.find("21 34 00 04 " + Dbl(309, "5.e-1") + " 21 34 00 04 " + Dbl(309, "2.5e-1") + " 21 36 00 09 " +
                       Dbl(311, "2.")),
              std::string::npos)
        << hex;
    XpColorData back;
    ASSERT_EQ(ReadHex(back, hex), 0);
    // This holds only because the second and third names were set; empty ones would come back as
    // the first name.
    EXPECT_TRUE(back.Equals(color));
    EXPECT_EQ(WriteHex(back), hex);
    EXPECT_EQ(back.GetSourceColors().GetCount(), 2);
    XpColorData copy(color);
    EXPECT_TRUE(copy.Equals(color));
    EXPECT_EQ(copy.Clear(), 0);
    EXPECT_TRUE(copy.IsEmpty());
}

TEST(XpColorDataTest, EmptyFurtherNamesReadAsTheName) {
    XpColorData color;
    color.SetName(u"Blue");
    XpColorData back;
    ASSERT_EQ(ReadHex(back, WriteHex(color)), 0);
    EXPECT_EQ(back.GetSecondName(), ZTWString(u"Blue"));
    EXPECT_EQ(back.GetThirdName(), ZTWString(u"Blue"));
    // The filled names make the object differ from its source, so a colour with only a first name
    // does not survive a round trip unchanged.
    EXPECT_FALSE(back.Equals(color));
}

// Setting a colour again replaces its value, and -1.0 removes the entry. Removing a colour that
// has none, such as 8, still succeeds and adds nothing. FindTrapping returns 0 when it finds an
// entry and -1 otherwise.
TEST(XpColorDataTest, TrappingKeepsOneEntryPerColour) {
    XpColorData color;
    double value = 0;
    ASSERT_EQ(color.SetTrapping(3, 0.5), 0);
    ASSERT_EQ(color.SetTrapping(3, 0.75), 0);
    EXPECT_EQ(color.GetTrapping().GetCount(), 1);
    EXPECT_EQ(color.FindTrapping(3, value), 0);
    EXPECT_EQ(value, 0.75);
    ASSERT_EQ(color.SetTrapping(3, -1.0), 0);
    EXPECT_EQ(color.FindTrapping(3, value), -1);
    ASSERT_EQ(color.SetTrapping(8, -1.0), 0);
    EXPECT_EQ(color.GetTrapping().GetCount(), 0);
}

TEST(XpColorDataTest, ComparesMembersInOrder) {
    XpColorData a, b;
    ASSERT_EQ(a.SetTrapping(1, 0.5), 0);
    ASSERT_EQ(b.SetTrapping(1, 0.25), 0);
    EXPECT_GT(a.Compare(b), 0);
    EXPECT_LT(b.Compare(a), 0);
    // the model comes before everything else
    b.SetModel(-3);
    // A new colour has the model -4 (ff fc in its record), so a now sorts below b with -3,
    // although its trapping value is still the larger one.
    EXPECT_LT(a.Compare(b), 0);
    XpColorData c, d;
    ASSERT_EQ(c.AddSourceColor(1, 1), 0);
    EXPECT_GT(c.Compare(d), 0);
    ASSERT_EQ(d.AddSourceColor(2, 0), 0);
    // The ids decide before the values: 1 is less than 2, even though c holds the larger value.
    EXPECT_LT(c.Compare(d), 0);
    XpColorData e, f;
    e.GetSecondStorage().SetShort(202, 1);
    EXPECT_NE(e.Compare(f), 0);
}

TEST(XpColorDataTest, ListEntriesCompleteOnTheirValueAndAFailedReadKeepsWhatCameBefore) {
    // a value without its id takes id 0; a trapping value then an id without a value
    XpColorData color;
    // An entry is added when its value arrives. The last id, 5, has no value after it, so the
    // trapping list keeps just the entry for id 0.
    ASSERT_EQ(ReadHex(color, Dbl(309, "1.") + " " + Dbl(311, "3.") + " 21 36 00 05 6f ff"), 0);
    ASSERT_EQ(color.GetSourceColors().GetCount(), 1);
    EXPECT_EQ(color.GetSourceColors()[0].colorId, 0);
    double value = 0;
    EXPECT_EQ(color.FindTrapping(0, value), 0);
    EXPECT_EQ(value, 3.0);
    EXPECT_EQ(color.GetTrapping().GetCount(), 1);

    // the value comes as a text: the model and name read before it stay, names are not filled
    XpColorData half;
    EXPECT_EQ(ReadHex(half, "21 2d 00 02 91 2e 00 00 00 01 00 41 51 31 00 01 41 6f ff"), ZTErr::SQL_BLSTRUCT);
    EXPECT_EQ(half.GetModel(), 2);
    EXPECT_EQ(half.GetName(), ZTWString(u"A"));
    EXPECT_TRUE(half.GetSecondName().IsEmpty());
    EXPECT_EQ(half.GetError(), ZTErr::SQL_BLSTRUCT);

    // unknown tags are skipped
    XpColorData skipped;
    ASSERT_EQ(ReadHex(skipped, "31 99 00 00 00 01 21 2d 00 07 6f ff"), 0);
    EXPECT_EQ(skipped.GetModel(), 7);
}

} // namespace xp_color_data_test
