// The layout position value: its tagged form, what reading skips, equality and its list.
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferReader.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "ix/objects/IxLayoutPosition.h"
#include "ix/objects/IxLayoutPositionArr.h"
#include "tests/support/SelfAssign.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace ix_layout_position_test {

using testsupport::U;
using testsupport::W;

// Gives the written bytes as pairs of digits with a blank between them, the form that ReadHex
// takes, so a stored text can be fed straight back.
std::string Hex(IxLayoutPosition &value) {
    ZTBuffer buffer;
    ZTBufferWriter writer(buffer);
    EXPECT_EQ(0, value.Write(writer));
    std::string out;
    char byte[4];
    for (int32_t i = 0; i < buffer.GetSize(); ++i) {
        std::snprintf(byte, sizeof(byte), i == 0 ? "%02X" : " %02X", buffer.GetData()[i]);
        out += byte;
    }
    return out;
}

int32_t ReadHex(IxLayoutPosition &value, const std::string &hex) {
    ZTBuffer buffer;
    int32_t n = 0;
    // Each step covers two digits and a blank. The bound i + 1 still admits the last pair, which
    // has no blank after it: "6F FF" has 5 characters and is read at 0 and 3.
    for (size_t i = 0; i + 1 < hex.size(); i += 3) {
        const uint8_t byte = static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16));
        EXPECT_EQ(0, buffer.Write(&byte, n++, 1));
    }
    ZTBufferReader reader(buffer);
    return value.Read(reader);
}

// Sets all five fields to values other than their defaults, so a field that is not written,
// cleared or copied makes a comparison fail.
IxLayoutPosition Sample() {
    IxLayoutPosition value;
    value.SetX(1.5);
    value.SetY(-2.0);
    value.SetFirstNumber(7);
    value.SetName(W(u"Ab"));
    // Four different bytes, so the stored text shows their order: 01 02 03 04, highest first.
    value.SetSecondNumber(0x01020304);
    return value;
}

TEST(IxLayoutPositionTest, WritesOnlyFieldsThatDifferFromTheDefault) {
    IxLayoutPosition empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ("6F FF", Hex(empty));
    // Starts out filled because a field left at its default is not stored. Reading must therefore
    // reset the fields first, or old values would survive.
    IxLayoutPosition back = Sample();
    ASSERT_EQ(0, ReadHex(back, "6F FF"));
    EXPECT_EQ(IxLayoutPosition(), back);

    IxLayoutPosition value = Sample();
    EXPECT_FALSE(value.IsEmpty());
    const std::string stored = Hex(value);
    EXPECT_EQ("40 01 00 03 31 2E 35 40 02 00 03 2D 32 2E 30 03 00 00 00 07 90 04 00 00 00 02 00 41 00 62 "
              "30 05 01 02 03 04 6F FF",
              stored);
    ASSERT_EQ(0, ReadHex(back, stored));
    EXPECT_EQ(value, back);

    IxLayoutPosition nameOnly;
    nameOnly.SetName(W(u"N"));
    EXPECT_EQ("90 04 00 00 00 01 00 4E 6F FF", Hex(nameOnly));
}

TEST(IxLayoutPositionTest, UnknownTagsAreSkippedAndFailuresClear) {
    IxLayoutPosition value;
    // The entry with tag 09 stands between two known ones. The second number still reads as 2, so
    // its value was skipped along with the tag.
    ASSERT_EQ(0, ReadHex(value, "30 03 00 00 00 07 30 09 00 00 00 05 30 05 00 00 00 02 6F FF"));
    EXPECT_EQ(7, value.GetFirstNumber());
    EXPECT_EQ(2, value.GetSecondNumber());

    // The input breaks off inside the second number, after the first was complete. The object must
    // end up empty, with neither the new 8 nor the earlier 7 and 2.
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, ReadHex(value, "30 03 00 00 00 08 30 05 00 00"));
    EXPECT_TRUE(value.IsEmpty());
}

TEST(IxLayoutPositionTest, EqualityLooksAtEveryField) {
    const IxLayoutPosition a = Sample();
    IxLayoutPosition b(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(u"Ab", U(b.GetName()));
    b.SetName(W(u"Ac"));
    EXPECT_NE(a, b);
    // Made equal again first, so that the inequality at the end is due to the second number alone.
    b = a;
    EXPECT_EQ(a, b);
    testsupport::AssignToItself(b);
    EXPECT_EQ(a, b);
    b.SetSecondNumber(0);
    EXPECT_NE(a, b);
}

TEST(IxLayoutPositionTest, TheListOwnsItsPositions) {
    IxLayoutPositionArr list;
    for (int32_t i = 0; i < 3; ++i) {
        // The list takes over the raw pointer, so the test deletes nothing after Add.
        auto *value = new IxLayoutPosition();
        value->SetFirstNumber(i);
        ASSERT_EQ(0, list.Add(value));
    }
    EXPECT_EQ(2, list.GetPosition(2)->GetFirstNumber());
    list.SetSize(0);
    EXPECT_EQ(0, list.GetCount());
    // Left in the list on purpose, so that its destructor has a position to release, as SetSize(0)
    // had before.
    ASSERT_EQ(0, list.Add(new IxLayoutPosition()));
}

} // namespace ix_layout_position_test
