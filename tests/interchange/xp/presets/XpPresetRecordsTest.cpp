/*
 * Writes layer, H&J, L&F and list records to hex text, reads that text back and checks both the
 * bytes and the equality of the records. Most checks follow one path: a record is filled, Hex
 * gives its bytes, ReadHex loads them into another record, and that record is compared or written
 * again. For the L&F record the value count held among its attributes decides how many values are
 * written, apart from what has been set. For lists the order of the styles counts as well as their
 * content.
 */
#include "interchange/xp/presets/XpHandJ.h"
#include "interchange/xp/presets/XpLandF.h"
#include "interchange/xp/presets/XpLayer.h"
#include "interchange/xp/presets/XpListDef.h"
#include "tests/interchange/xp/XpStreamBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace XpPresetRecordsTest {

using xp_stream_bytes::Hex;
using xp_stream_bytes::ReadHex;

// The L&F value member's tag as it starts a member in the bytes.
constexpr const char *kValueTag = "41 2F";

// The search resumes one character after each match, and the loop ends at npos. A text without the
// tag gives 0.
int32_t Occurrences(const std::string &hex, const std::string &what) {
    int32_t n = 0;
    for (size_t at = hex.find(what); at != std::string::npos; at = hex.find(what, at + 1))
        ++n;
    return n;
}

TEST(XpPresetRecords, NamedRecordsStreamByteExact) {
    XpLayer named;
    named.SetName(ZTWString(u"Ab"));
    XpHandJ handJ;
    handJ.SetName(ZTWString(u"Ab"));
    ASSERT_EQ(0, handJ.GetAttributes().SetShort(5, 7));
    XpLayer emptyLayer;
    XpHandJ emptyHandJ;
    // The table holds references, so the records declared above have to outlive it. The checks
    // after the loop pick rows by index, 2 for the named layer and 3 for the H&J set, and need
    // updating if rows are moved.
    const struct {
        const char *what;
        ZTStruct &record;
        const char *bytes;
    } cases[] = {
        // An empty name and an empty storage are written all the same.
        {"empty layer", emptyLayer, "91 2D 00 00 00 00 61 2E 6F FF 6F FF"},
        {"empty H&J set", emptyHandJ, "91 2D 00 00 00 00 61 2E 6F FF 6F FF"},
        {"named layer", named, "91 2D 00 00 00 02 00 41 00 62 61 2E 6F FF 6F FF"},
        {"H&J set with a setting", handJ,
         "91 2D 00 00 00 02 00 41 00 62 61 2E 30 64 00 00 00 03 60 65 30 01 00 00 00 05 20 03 00 07 6F FF 6F FF 6F FF"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.bytes, Hex(c.record)) << c.what;

    XpHandJ back;
    ASSERT_EQ(0, ReadHex(back, cases[3].bytes));
    EXPECT_TRUE(back.Equals(handJ));
    XpLayer layerBack;
    ASSERT_EQ(0, ReadHex(layerBack, cases[2].bytes));
    EXPECT_TRUE(layerBack.Equals(named));
    EXPECT_FALSE(layerBack.Equals(emptyLayer));
    XpLayer copy(named);
    EXPECT_EQ(cases[2].bytes, Hex(copy));
}

TEST(XpPresetRecords, LandFWritesAsManyValuesAsItsCountSays) {
    XpLandF three;
    // The count is set to 3 while values 0, 2 and 5 are filled. Indexes 0 to 2 are written,
    // including the untouched 1, and index 5 is left out.
    ASSERT_EQ(0, three.GetAttributes().SetShort(XpLandF::kAttrValueCount, 3));
    three.SetValue(0, 1.5);
    three.SetValue(2, -2.25);
    three.SetValue(5, 9.0);
    const std::string bytes = Hex(three);
    EXPECT_EQ(3, Occurrences(bytes, kValueTag)) << bytes;
    XpLandF back;
    ASSERT_EQ(0, ReadHex(back, bytes));
    EXPECT_EQ(bytes, Hex(back));
    EXPECT_DOUBLE_EQ(-2.25, back.GetValue(2));
    EXPECT_DOUBLE_EQ(0.0, back.GetValue(5)) << "a value past the count is not stored";
    // The original still holds 9.0 at index 5 and the read record holds 0.0, yet the two are
    // equal.
    EXPECT_TRUE(back.Equals(three)) << "the values take no part in the comparison";

    // More than 41: the rest are written as 0 and dropped when read.
    XpLandF many;
    // A count of 45 exceeds the 41 values the record holds, so 45 members are written and the last
    // four are zeros.
    ASSERT_EQ(0, many.GetAttributes().SetShort(XpLandF::kAttrValueCount, 45));
    for (int32_t i = 0; i < XpLandF::kValueCount; ++i)
        many.SetValue(i, i + 1.0);
    const std::string manyBytes = Hex(many);
    EXPECT_EQ(45, Occurrences(manyBytes, kValueTag));
    XpLandF manyBack;
    ASSERT_EQ(0, ReadHex(manyBack, manyBytes));
    for (int32_t i = 0; i < XpLandF::kValueCount; ++i)
        EXPECT_DOUBLE_EQ(i + 1.0, manyBack.GetValue(i)) << i;
    // Index 41 is just past the last held value and gives 0.0.
    EXPECT_DOUBLE_EQ(0.0, manyBack.GetValue(41));
    // The count of 45 survives the reading, so the four padding zeros are written again and the
    // bytes match.
    EXPECT_EQ(manyBytes, Hex(manyBack));

    XpLandF copy(many);
    EXPECT_DOUBLE_EQ(41.0, copy.GetValue(40));
    XpLandF assigned;
    // The assigned record has to carry both the count and the values, or its bytes would differ
    // from the source's.
    assigned.Assign(three);
    EXPECT_DOUBLE_EQ(1.5, assigned.GetValue(0));
    EXPECT_EQ(bytes, Hex(assigned));

    // A negative count writes no values.
    XpLandF negative;
    ASSERT_EQ(0, negative.GetAttributes().SetShort(XpLandF::kAttrValueCount, -4));
    EXPECT_EQ(0, Occurrences(Hex(negative), kValueTag));
    XpLandF none;
    // Without a count among its attributes the record reports 0 values.
    EXPECT_EQ(0, none.GetValueCount());
    EXPECT_EQ(0, Occurrences(Hex(none), kValueTag));
}

// Builds a style whose setting 1 is the indent. EXPECT_EQ is used because ASSERT_EQ cannot be used
// in a function that returns a value.
XpListStyle Level(int16_t indent) {
    XpListStyle style;
    EXPECT_EQ(0, style.SetShort(1, indent));
    return style;
}

TEST(XpPresetRecords, ListDefinitionsKeepTheirStylesInOrder) {
    XpListDef list;
    list.SetName(ZTWString(u"Bullets"));
    for (int16_t indent : {10, 20, 30})
        ASSERT_EQ(0, list.GetListStyles().AddCopy(Level(indent)));
    const std::string bytes = Hex(list);
    XpListDef back;
    ASSERT_EQ(0, ReadHex(back, bytes));
    ASSERT_EQ(3, back.GetListStyles().GetCount());
    // Checking by position shows the order: indexes 0, 1 and 2 must give 10, 20 and 30.
    for (int32_t i = 0; i < 3; ++i) {
        int16_t indent = 0;
        ASSERT_EQ(0, back.GetListStyles().GetItem(i)->GetShort(1, indent));
        EXPECT_EQ(10 * (i + 1), indent) << i;
    }
    EXPECT_TRUE(back.Equals(list));
    EXPECT_EQ(bytes, Hex(back));

    XpListDef reordered;
    reordered.SetName(ZTWString(u"Bullets"));
    // The same three styles with the first two swapped, so only the order can make the lists
    // unequal.
    for (int16_t indent : {20, 10, 30})
        ASSERT_EQ(0, reordered.GetListStyles().AddCopy(Level(indent)));
    EXPECT_FALSE(reordered.Equals(list));
    XpListDef fewer;
    fewer.SetName(ZTWString(u"Bullets"));
    // The single style equals the first one of the full list, so the difference has to come from
    // the number of styles.
    ASSERT_EQ(0, fewer.GetListStyles().AddCopy(Level(10)));
    EXPECT_NE(0, fewer.Compare(list));

    // Assign replaces the styles; a copy has them too.
    reordered.Assign(list);
    EXPECT_TRUE(reordered.Equals(list));
    XpListDef copy(list);
    EXPECT_EQ(bytes, Hex(copy));

    // Reading resets first: nothing of the old styles stays.
    XpListDef reused(list);
    // The target starts with three styles and reads a stream with one. Appending without a reset
    // would leave four.
    ASSERT_EQ(0, ReadHex(reused, Hex(fewer)));
    EXPECT_TRUE(reused.Equals(fewer));
    EXPECT_TRUE(XpListDef().IsEmpty());
}

TEST(XpPresetRecords, NamesCompareCaseSensitively) {
    XpLayer upper;
    upper.SetName(ZTWString(u"Layer"));
    XpLayer lower;
    lower.SetName(ZTWString(u"layer"));
    EXPECT_FALSE(upper.Equals(lower));
    lower.SetName(ZTWString(u"Layer"));
    EXPECT_TRUE(upper.Equals(lower));
    // The names are equal by now, so this setting alone makes the records differ.
    ASSERT_EQ(0, lower.GetAttributes().SetShort(2, 1));
    EXPECT_FALSE(upper.Equals(lower)) << "then the settings";
}

} // namespace XpPresetRecordsTest
