/*
 * Checks records that are described by a table of columns: conversion to and from text, clearing,
 * hashing, comparison, keys across classes, copying, three-way merging and the registry of key
 * information. Many tests take a filled record, change one thing and put the same pair to several
 * methods, because equality, order and change detection follow different rules. The fixture sets
 * up the date environment before dates are made. Key information goes away with the last living
 * record, so records must not outlive their test.
 */
#include "base/core/value/ZTDataSet2.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/_CDSKeyInfo.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "base/core/value/ZTObjectBlob.h"
#include "platform/sys/Memory.h"
#include "tests/base/core/value/DescribedRecord.h"
#include "tests/base/core/value/ZTDatumTestEnv.h"

#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace zt_data_set2_test {

using namespace recordtest;

std::vector<int32_t> Keys(const ZTKeyArr &arr) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < arr.GetCount(); ++i)
        out.push_back(arr.GetAt(i));
    return out;
}

ZTKeyArr KeyArr(const std::vector<int32_t> &keys) {
    ZTKeyArr arr;
    for (int32_t k : keys)
        arr.Add(k);
    return arr;
}

// Comparison tests fix the sign and not the size of a result. Reducing it to -1, 0 or 1 also makes
// it safe to negate, which INT32_MIN is not.
int Sign(int32_t v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

class DataSet2Test : public ::testing::Test {
protected:
    DataSet2Test() : m_env("de_DE") {}

    static ZTDatum Date(int32_t y, int32_t mo, int32_t d, int32_t h = 0, int32_t mi = 0, int32_t s = 0) {
        return datumtest::Make(y, mo, d, h, mi, s);
    }

    static void Fill(DescribedRecord &r) {
        r.At(kKey).i = 42;
        r.At(kShort).s = -7;
        r.At(kReal).d = 2.5;
        r.At(kText8).str = "abc";
        r.At(kDateOnly).date = Date(2024, 3, 5);
        // The time column is given the full date as well; the column type decides that its text is
        // just "13:45:10".
        r.At(kTimeOnly).date = Date(2024, 3, 5, 13, 45, 10);
        r.At(kDateTime).date = Date(2024, 3, 5, 13, 45, 10);
        r.At(kBinary).bin.SetData("\x01\x02\x03", 3);
        r.At(kMemo).memo.AppendText("memo text");
        EXPECT_EQ(r.At(kNumber).num.SetTextA("123.45"), 0);
        // Picked for the 8-bit conversion: U+00EB becomes the byte 0xEB, the euro sign becomes
        // 0x80, and U+4E2D has no 8-bit form and turns into '?'.
        r.At(kText).wstr = u"Zo\u00EB \u20AC5 \u4E2D";
        r.At(kReal3).d = 0.125;
        r.At(kTextBlob).text.text = "blob text";
    }

    // Each call builds an independent record with the same content, so tests can change one and
    // compare it with another.
    static DescribedRecord Filled() {
        DescribedRecord r = MixedRecord();
        Fill(r);
        return r;
    }

private:
    datumtest::DatumEnv m_env;
};

// --- text conversion ------------------------------------------------------------------------

TEST_F(DataSet2Test, SetFromTextOnNumberColumns) {
    // White space around a number is accepted, other trailing characters are not, and a refused
    // text stores zero. The integer widths differ on overflow: the 32-bit column clamps, so
    // 99999999999 gives 2147483647, while the short column refuses 40000 with NUM_CONVERR and
    // stores 0.
    const struct {
        MixedColumn column;
        const char *text;
        int32_t rc;
        const char *stored;
    } cases[] = {
        {kKey, "12", 0, "12"},
        {kKey, "12  ", 0, "12"},
        {kKey, "12\t\r\n", 0, "12"},
        {kKey, "12ab", ZTErr::NUM_CONVERR, "0"},
        {kKey, "", 0, "0"},
        {kKey, "   ", 0, "0"},
        {kKey, " \t-7", 0, "-7"},
        {kKey, "+5", 0, "5"},
        {kKey, "x", ZTErr::NUM_CONVERR, "0"},
        {kKey, "99999999999", 0, "2147483647"},
        {kKey, "-99999999999", 0, "-2147483648"},
        {kShort, "32767", 0, "32767"},
        {kShort, "-32768", 0, "-32768"},
        {kShort, "40000", ZTErr::NUM_CONVERR, "0"},
        {kShort, "-32769", ZTErr::NUM_CONVERR, "0"},
        {kShort, "12 x", ZTErr::NUM_CONVERR, "0"},
        {kReal, "1.5", 0, "1.500000"},
        {kReal, "1,5", ZTErr::NUM_CONVERR, "0.000000"},
        {kReal, "-2e3", 0, "-2000.000000"},
        {kReal, " 3.25\r\n", 0, "3.250000"},
        {kReal, "", 0, "0.000000"},
        {kReal3, "0.125", 0, "0.125000"},
        {kReal3, "abc", ZTErr::NUM_CONVERR, "0.000000"},
    };
    for (const auto &c : cases) {
        DescribedRecord r = MixedRecord();
        // All three number members are preset, since the loop does not know which one the column
        // uses. A leftover 99 or 9.5 would show that a refused text had not reset the column.
        r.At(c.column).i = 99;
        r.At(c.column).s = 99;
        r.At(c.column).d = 9.5;
        EXPECT_EQ(r.SetFromText(c.column, c.text), c.rc) << c.column << " '" << c.text << "'";
        EXPECT_STREQ(r.GetText(c.column).GetText(), c.stored) << c.column << " '" << c.text << "'";
    }
}

TEST_F(DataSet2Test, SetFromTextOnOtherColumns) {
    DescribedRecord r = Filled();
    EXPECT_EQ(r.SetFromText(kText8, "xyz"), 0);
    EXPECT_STREQ(r.At(kText8).str.GetText(), "xyz");
    EXPECT_EQ(r.SetFromText(kText, "gr\xFC\xDF"), 0);
    EXPECT_EQ(testsupport::U(r.At(kText).wstr), u"gr\u00FC\u00DF") << "8-bit text is read as Western";
    EXPECT_EQ(r.SetFromText(kDateOnly, "06.04.2025"), 0);
    EXPECT_EQ(r.At(kDateOnly).date.Compare(Date(2025, 4, 6)), 0);

    ZTDatum probe;
    // The expected code is taken from a date that is given the same text, so the test does not
    // depend on its number.
    const int32_t badDate = probe.SetText("99.99.2024");
    ASSERT_NE(badDate, 0);
    EXPECT_EQ(r.SetFromText(kDateTime, "99.99.2024"), badDate) << "the date's own error is passed on";

    ZTNumber number;
    // Here too a separate object supplies the expected code and text, and the column has to agree
    // with it.
    const int32_t numberRc = number.SetTextA("7.25");
    EXPECT_EQ(r.SetFromText(kNumber, "7.25"), numberRc);
    EXPECT_STREQ(r.At(kNumber).num.GetText().GetText(), number.GetText().GetText());

    // Columns without a text form keep their value.
    EXPECT_EQ(r.SetFromText(kBinary, "ignored"), 0);
    EXPECT_EQ(r.At(kBinary).bin.GetSize(), 3u);
    EXPECT_EQ(r.SetFromText(kMemo, "ignored"), 0);
    EXPECT_STREQ(r.At(kMemo).memo.GetPieceText(0), "memo text");
    // kMixedCount is one past the last column. Setting it is an error, whereas GetText answers the
    // same index with an empty text.
    EXPECT_EQ(r.SetFromText(kMixedCount, "1"), ZTErr::SQL_OUTIDX);
}

TEST_F(DataSet2Test, GetTextAndGetWTextByType) {
    DescribedRecord r = Filled();
    // Both text forms are checked from one table. The binary, memo and nested blob columns have
    // content but no text form, so they give empty texts.
    const struct {
        MixedColumn column;
        const char *text;
        std::u16string wide;
    } cases[] = {
        {kKey, "42", u"42"},
        {kShort, "-7", u"-7"},
        {kReal, "2.500000", u"2.500000"},
        {kReal3, "0.125000", u"0.125000"},
        {kText8, "abc", u"abc"},
        {kDateOnly, "05.03.2024", u"05.03.2024"},
        {kTimeOnly, "13:45:10", u"13:45:10"},
        {kDateTime, "05.03.2024 13:45:10", u"05.03.2024 13:45:10"},
        {kBinary, "", u""},
        {kMemo, "", u""},
        {kTextBlob, "", u""},
        {kNumber, "123.45", u"123.45"},
        // Wide text becomes 8-bit through the merged table; what it lacks becomes '?'.
        {kText,
         "Zo\xEB \x80"
         "5 ?",
         u"Zo\u00EB \u20AC5 \u4E2D"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(std::string(r.GetText(c.column).GetText()), c.text) << c.column;
        EXPECT_EQ(testsupport::U(r.GetWText(c.column)), c.wide) << c.column;
    }
    r.At(kText8).str = "\xE4";
    EXPECT_EQ(testsupport::U(r.GetWText(kText8)), u"\u00E4") << "8-bit text is read back as Western";

    r.Clear();
    for (MixedColumn column : {kDateOnly, kTimeOnly, kDateTime}) {
        EXPECT_STREQ(r.GetText(column).GetText(), "") << "the null date has no text";
        EXPECT_TRUE(r.GetWText(column).IsEmpty());
    }
    EXPECT_TRUE(r.GetText(kMixedCount).IsEmpty());
}

// A class that overrides the 8-bit text slot, which then serves the wide one too.
class UpperCaseRecord : public DescribedRecord {
public:
    UpperCaseRecord() : DescribedRecord(MixedRecord()) {}
    int32_t SetFromText(int32_t i, const char *text) override {
        // The count tells the test which columns come through this slot.
        ++calls;
        ZTString upper(text);
        upper.MakeUpper();
        return DescribedRecord::SetFromText(i, upper.GetText());
    }
    int calls = 0;
};

TEST_F(DataSet2Test, SetValueConvertsWideText) {
    UpperCaseRecord r;
    EXPECT_EQ(r.SetValue(kKey, u" 17 "), 0);
    EXPECT_EQ(r.At(kKey).i, 17);
    EXPECT_EQ(r.SetValue(kShort, u"40000"), ZTErr::NUM_CONVERR);
    EXPECT_EQ(r.At(kShort).s, 0);
    EXPECT_EQ(r.SetValue(kReal, u"1,5"), ZTErr::NUM_CONVERR);
    EXPECT_EQ(r.SetValue(kReal, u"-0.5"), 0);
    EXPECT_EQ(r.At(kReal).d, -0.5);
    EXPECT_EQ(r.SetValue(kText, u"mixed \u4E2D"), 0);
    EXPECT_EQ(testsupport::U(r.At(kText).wstr), u"mixed \u4E2D") << "wide text is assigned as it is";
    EXPECT_EQ(r.calls, 0) << "number and wide columns do not go through the 8-bit slot";

    // An 8-bit column gets its wide text through the override: the capital 'A' shows that the
    // override saw it, and the euro sign arrives as 0x80.
    EXPECT_EQ(r.SetValue(kText8, u"a\u20AC"), 0);
    EXPECT_EQ(std::string(r.At(kText8).str.GetText()), "A\x80");
    EXPECT_EQ(r.calls, 1);
}

// --- clearing and hashing -----------------------------------------------------------------

TEST_F(DataSet2Test, ClearEmptiesEveryColumnAndClearKeyOnlyTheKey) {
    DescribedRecord r = Filled();
    // Negative zero equals 0.0 in a comparison, so just the sign bit can show later whether Clear
    // wrote a fresh zero.
    r.At(kReal).d = -0.0;
    r.ClearKey();
    EXPECT_EQ(r.At(kKey).i, 0);
    EXPECT_EQ(r.At(kShort).s, -7);
    // Eight UTF-16 units: three letters, a blank, the euro sign, '5', a blank and U+4E2D.
    EXPECT_EQ(r.At(kText).wstr.GetLength(), 8);
    EXPECT_FALSE(r.At(kBinary).bin.IsEmpty());

    r.Clear();
    EXPECT_EQ(r.At(kShort).s, 0);
    EXPECT_FALSE(std::signbit(r.At(kReal).d)) << "all eight bytes zero";
    EXPECT_EQ(r.At(kReal3).d, 0.0);
    EXPECT_TRUE(r.At(kText8).str.IsEmpty());
    for (MixedColumn column : {kDateOnly, kTimeOnly, kDateTime})
        EXPECT_TRUE(r.At(column).date.IsNullDateTime()) << column;
    EXPECT_TRUE(r.At(kBinary).bin.IsEmpty());
    EXPECT_EQ(r.At(kMemo).memo.GetCount(), 0);
    EXPECT_EQ(r.At(kMemo).memo.GetTotalLength(), 0u);
    EXPECT_TRUE(r.At(kNumber).num.IsEmpty());
    EXPECT_EQ(r.At(kNumber).num.GetPrecision(), 0);
    EXPECT_EQ(r.At(kNumber).num.GetScale(), -1);
    EXPECT_TRUE(r.At(kText).wstr.IsEmpty());
    EXPECT_TRUE(r.At(kTextBlob).text.text.empty());
}

TEST_F(DataSet2Test, HashColumnAndHashValue) {
    // In a column definition the first number marks the key (0 none, 1 key, 9 reference) and the
    // second is the type code. The hash uses the first column marked 1 whose type can be hashed.
    // With {1, 4} and {1, 5} the double in column 0 is passed over and the text in column 1 is
    // taken. A reference serves if there is no column marked 1, and without a candidate both
    // column and hash are -1.
    const struct {
        const char *what;
        std::vector<ColumnDef> columns;
        std::function<void(DescribedRecord &)> fill;
        int32_t column;
        int32_t hash;
    } cases[] = {
        {"int key", {{1, 2, "a"}, {0, 2, "b"}}, [](DescribedRecord &r) { r.At(0).i = 77; }, 0, 77},
        {"reference skipped", {{9, 2, "a"}, {1, 2, "b"}}, [](DescribedRecord &r) { r.At(1).i = 5; }, 1, 5},
        {"only references", {{9, 2, "a"}, {9, 14, "b"}}, [](DescribedRecord &r) { r.At(0).i = 3; }, 0, 3},
        {"short key widened", {{0, 2, "a"}, {1, 1, "b"}}, [](DescribedRecord &r) { r.At(1).s = -5; }, 1, -5},
        {"wide text key",
         {{1, 14, "a"}},
         [](DescribedRecord &r) { r.At(0).wstr = u"abc"; },
         0,
         ZTWStringHash(ZTWString(u"abc"))},
        {"8-bit text key",
         {{1, 4, "x"}, {1, 5, "a"}},
         [](DescribedRecord &r) { r.At(1).str = "abc"; },
         1,
         ZTStringHash(ZTString("abc"))},
        {"doubles and dates", {{1, 4, "a"}, {1, 8, "b"}}, [](DescribedRecord &) {}, -1, -1},
        {"no key", {{0, 2, "a"}}, [](DescribedRecord &) {}, -1, -1},
    };
    for (const auto &c : cases) {
        DescribedRecord r(9500, "hsh", c.columns);
        c.fill(r);
        EXPECT_EQ(r.HashColumn(), c.column) << c.what;
        EXPECT_EQ(r.HashValue(), c.hash) << c.what;
        EXPECT_EQ(r.Hash(), c.hash) << c.what;
        // The 64-bit hash is the 32-bit one with its sign extended, so -5 stays -5.
        EXPECT_EQ(r.Hash64(), int64_t(c.hash)) << c.what;
    }
}

// --- equality, order and change detection ------------------------------------------------

TEST_F(DataSet2Test, EveryColumnTakesPartInEqualityOrderAndChanges) {
    // Each case changes exactly one column, so the list of changed columns has to hold that column
    // and nothing else.
    const struct {
        MixedColumn column;
        std::function<void(DescribedRecord &)> change;
    } cases[] = {
        {kKey, [](DescribedRecord &r) { r.At(kKey).i += 1; }},
        {kShort, [](DescribedRecord &r) { r.At(kShort).s = 300; }},
        {kReal, [](DescribedRecord &r) { r.At(kReal).d = 2.75; }},
        {kText8, [](DescribedRecord &r) { r.At(kText8).str = "abd"; }},
        {kDateOnly, [](DescribedRecord &r) { r.At(kDateOnly).date = Date(2024, 3, 6); }},
        {kTimeOnly, [](DescribedRecord &r) { r.At(kTimeOnly).date = Date(2024, 3, 5, 13, 45, 11); }},
        {kDateTime, [](DescribedRecord &r) { r.At(kDateTime).date = Date(2023, 3, 5, 13, 45, 10); }},
        {kBinary, [](DescribedRecord &r) { r.At(kBinary).bin.SetData("\x01\x02\x04", 3); }},
        {kMemo, [](DescribedRecord &r) { r.At(kMemo).memo.AppendText("!"); }},
        {kNumber, [](DescribedRecord &r) { r.At(kNumber).num.SetTextA("123.46"); }},
        {kText, [](DescribedRecord &r) { r.At(kText).wstr = u"other"; }},
        {kReal3, [](DescribedRecord &r) { r.At(kReal3).d = -1.0; }},
        {kTextBlob, [](DescribedRecord &r) { r.At(kTextBlob).text.text = "changed"; }},
    };
    DescribedRecord base = Filled();
    std::unique_ptr<DescribedRecord> same(base.Clone());
    // The cast selects the overload for general objects, which also compares the class; the next
    // line calls the one for records, which looks at the columns.
    EXPECT_TRUE(base.IsEqual(static_cast<const ZTObject &>(*same)));
    EXPECT_TRUE(base.IsEqual(*same));
    EXPECT_EQ(base.Compare(*same), 0);
    ZTKeyArr changed;
    EXPECT_EQ(base.GetChangedColumns(*same, changed), 0);
    EXPECT_EQ(changed.GetCount(), 0);

    for (const auto &c : cases) {
        DescribedRecord other = Filled();
        c.change(other);
        EXPECT_FALSE(base.IsEqual(static_cast<const ZTObject &>(other))) << c.column;
        EXPECT_FALSE(base.IsEqual(other)) << c.column;
        int32_t forward = base.Compare(other);
        EXPECT_NE(forward, 0) << c.column;
        // Which side comes first is left open. Sorting depends on the sign turning round when the
        // two sides are exchanged.
        EXPECT_EQ(Sign(forward), -Sign(other.Compare(base))) << c.column;
        // ColumnEquals returns 1 for equal and 0 for different, unlike Compare and CompareColumn,
        // where 0 means equal.
        EXPECT_EQ(base.ColumnEquals(c.column, other, c.column), 0) << c.column;
        // The same list is used in each round, so GetChangedColumns has to empty it before adding.
        EXPECT_EQ(base.GetChangedColumns(other, changed), 0);
        EXPECT_EQ(Keys(changed), std::vector<int32_t>{c.column}) << c.column;
    }
}

TEST_F(DataSet2Test, LineBreaksCountForEqualityButNotForChanges) {
    // For change detection "\r\n", "\n\r" and a lone '\r' each count as one break like '\n'. The
    // number of breaks still matters: "a\r\n\r\nb" matches "a\n\nb", but "a\nb" does not.
    const struct {
        std::u16string a;
        std::u16string b;
        bool sameForChanges;
    } cases[] = {
        {u"a\r\nb", u"a\nb", true},       {u"a\rb", u"a\nb", true},   {u"a\n\rb", u"a\r\nb", true},
        {u"a\r\n\r\nb", u"a\n\nb", true}, {u"a\r\nb", u"a b", false}, {u"a\nb", u"a\n\nb", false},
    };
    for (const auto &c : cases) {
        DescribedRecord x = Filled(), y = Filled();
        x.At(kText).wstr = c.a.c_str();
        y.At(kText).wstr = c.b.c_str();
        // Narrowing character by character is enough here because the cases are plain ASCII.
        std::string a8(c.a.begin(), c.a.end()), b8(c.b.begin(), c.b.end());
        x.At(kText8).str = a8.c_str();
        y.At(kText8).str = b8.c_str();
        EXPECT_FALSE(x.IsEqual(y));
        EXPECT_EQ(x.ColumnEquals(kText, y, kText), c.sameForChanges ? 1 : 0);
        EXPECT_EQ(x.ColumnEquals(kText8, y, kText8), c.sameForChanges ? 1 : 0);
        ZTKeyArr changed;
        EXPECT_EQ(x.GetChangedColumns(y, changed), 0);
        // A real difference is listed twice, once for the wide column and once for the 8-bit one.
        EXPECT_EQ(changed.GetCount(), c.sameForChanges ? 0 : 2);
    }
}

TEST_F(DataSet2Test, NotANumberIsNeverEqualButOrdersAsEqual) {
    DescribedRecord x = Filled(), y = Filled();
    // NaN is neither equal to, less than nor greater than another NaN. Equality therefore says no,
    // while the three-way order finds no difference and gives 0, so a Compare result of 0 does not
    // imply IsEqual.
    x.At(kReal).d = std::numeric_limits<double>::quiet_NaN();
    y.At(kReal).d = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(x.IsEqual(y));
    // Holds although the column is NaN, so identity has to be recognised before columns are
    // compared.
    EXPECT_FALSE(x.IsEqual(x) == false) << "an object is equal to itself";
    EXPECT_EQ(x.CompareColumn(kReal, y, kReal), 0);
    EXPECT_EQ(x.Compare(y), 0);
}

TEST_F(DataSet2Test, ClassIdsAndColumnCounts) {
    DescribedRecord a = Filled();
    DescribedRecord b = MixedRecord(9002);
    Fill(b);
    EXPECT_FALSE(a.IsEqual(static_cast<const ZTObject &>(b))) << "other class";
    EXPECT_TRUE(a.IsEqual(b)) << "the record comparison ignores the class";
    ZTKeyArr changed;
    // The leftover entry shows that the list is emptied even when the classes differ and no column
    // is compared.
    changed.Add(5);
    EXPECT_EQ(a.GetChangedColumns(b, changed), 0);
    EXPECT_EQ(changed.GetCount(), 0) << "records of different classes list no changes";

    // Ids far apart order correctly: their difference would overflow 32 bits.
    const struct {
        int32_t left;
        int32_t right;
        int expected;
    } ids[] = {
        {-2000000000, 2000000000, -1},
        {2000000000, -2000000000, 1},
        {INT32_MIN, INT32_MAX, -1},
        {3001, 3002, -1},
    };
    for (const auto &c : ids) {
        DescribedRecord left(c.left, "x", {{1, 2, "k"}}), right(c.right, "x", {{1, 2, "k"}});
        EXPECT_EQ(Sign(left.Compare(right)), c.expected) << c.left << " " << c.right;
    }

    DescribedRecord shorter(9001, "tst", {{1, 2, "tstkeyi"}});
    EXPECT_LT(shorter.Compare(a), 0) << "same class id, fewer columns";
    EXPECT_FALSE(shorter.IsEqual(a));
}

TEST_F(DataSet2Test, ColumnsOfDifferentTypesOrderByTypeCode) {
    DescribedRecord r = Filled();
    // For different types the result is the difference of the type codes, 2 for int minus 14 for
    // wide text, and the values are not looked at.
    EXPECT_EQ(r.CompareColumn(kKey, r, kText), 2 - 14);
    EXPECT_EQ(r.ColumnEquals(kKey, r, kShort), 0);
    EXPECT_EQ(r.CompareColumn(kShort, r, kShort), 0);
}

TEST_F(DataSet2Test, KeyOrderIsThreeWayForKeysFarApart) {
    // 2000000000 minus -2000000000 is 4000000000, which does not fit in 32 bits. An order made by
    // subtracting keys would get the wrong sign here, and std::sort needs a consistent order.
    const std::vector<int32_t> keys = {2000000000, -2000000000, 0, INT32_MIN, 1500000000, -1, INT32_MAX};
    std::vector<std::unique_ptr<DescribedRecord>> records;
    for (int32_t key : keys) {
        records.push_back(std::make_unique<DescribedRecord>(MixedRecord()));
        records.back()->At(kKey).i = key;
    }
    // These pointers are borrowed from `records`, which has to stay alive and unchanged while they
    // are sorted and read.
    std::vector<const ZTObject *> order;
    for (auto &r : records)
        order.push_back(r.get());
    ZTDataSetKeyComparator comparator;
    std::sort(order.begin(), order.end(),
              [&](const ZTObject *a, const ZTObject *b) { return comparator.Compare(a, b) < 0; });
    std::vector<int32_t> sorted;
    for (const ZTObject *o : order)
        sorted.push_back(static_cast<const DescribedRecord *>(o)->At(kKey).i);
    EXPECT_EQ(sorted, (std::vector<int32_t>{INT32_MIN, -2000000000, -1, 0, 1500000000, 2000000000, INT32_MAX}));

    // Blob columns order by checksum, consistently in both directions.
    std::vector<DescribedRecord> blobs;
    // Which content has the larger checksum is not fixed here. The loops below take each pair in
    // both directions, and each record with itself, where the result must be 0.
    for (const char *bytes : {"a", "b", "c", "abc", "xyz", "0123456789"}) {
        blobs.push_back(MixedRecord());
        blobs.back().At(kBinary).bin.SetData(bytes, uint32_t(std::strlen(bytes)));
    }
    for (auto &x : blobs)
        for (auto &y : blobs)
            EXPECT_EQ(Sign(x.CompareColumn(kBinary, y, kBinary)), -Sign(y.CompareColumn(kBinary, x, kBinary)));
}

// --- keys across classes --------------------------------------------------------------------

std::vector<ColumnDef> AbcRow() {
    // Two key columns and one value column. The key class that follows repeats the two key columns
    // without the value, as a key does for its row.
    return {{1, 2, "abckeyi"}, {1, 14, "abcnamc", 20}, {0, 2, "abcwerti"}};
}
std::vector<ColumnDef> AbcKey() {
    return {{1, 2, "abckeyi"}, {1, 14, "abcnamc", 20}};
}

TEST_F(DataSet2Test, CompareKeysAcrossClassesOfOneTable) {
    DescribedRecord row(9100, "abc", AbcRow());
    DescribedRecord key(9101, "abc", AbcKey());
    row.At(0).i = 5;
    row.At(1).wstr = u"x";
    // The key record has no third column, so this value must not influence the comparison.
    row.At(2).i = 1000;
    key.At(0).i = 5;
    key.At(1).wstr = u"x";
    EXPECT_EQ(row.CompareKeys(key), 0) << "only the key columns count";
    EXPECT_EQ(key.CompareKeys(row), 0);
    ASSERT_NE(row.GetKeyInfo(), nullptr);
    ASSERT_NE(key.GetKeyInfo(), nullptr);
    // One comparison enters each class id in the other's compatible list; Find returns an index,
    // and a negative number if the id is not there.
    EXPECT_GE(row.GetKeyInfo()->GetCompatibleList().Find(9101), 0) << "remembered on both sides";
    EXPECT_GE(key.GetKeyInfo()->GetCompatibleList().Find(9100), 0);

    key.At(1).wstr = u"y";
    EXPECT_LT(row.CompareKeys(key), 0);
    EXPECT_GT(key.CompareKeys(row), 0);

    ZTDataSetKeyComparator comparator;
    // The comparator follows CompareKeys: the ints are both 5, so "x" before "y" decides.
    EXPECT_LT(comparator.Compare(&row, &key), 0);
    EXPECT_EQ(Keys(row.GetKeyInfo()->GetKeyColumnList()), (std::vector<int32_t>{0, 1}));
}

// Records of different classes and no common table: one without a table name comes before one
// with a name, whatever their class ids; two without a name compare by their key columns.
TEST_F(DataSet2Test, CompareKeysPutsARecordWithoutTableNameFirst) {
    DescribedRecord named(9100, "abc", AbcRow());
    DescribedRecord unnamed(9300, nullptr, AbcRow());
    EXPECT_LT(unnamed.CompareKeys(named), 0);
    EXPECT_GT(named.CompareKeys(unnamed), 0);
    // The unnamed classes have ids on either side of 9100, namely 9300 and 9050, and both come
    // first.
    DescribedRecord higher(9050, nullptr, AbcRow());
    EXPECT_LT(higher.CompareKeys(named), 0) << "not by class id";
    EXPECT_EQ(higher.CompareKeys(unnamed), 0);
}

// An object that is no row sorts before every row, whatever class the row has, and equals
// another object that is none.
TEST_F(DataSet2Test, KeyOrderPutsObjectsThatAreNoRowsFirst) {
    DescribedRecord row(9100, "abc", AbcRow());
    // A ZTObjGroup is an object but no row: AsDataSet gives null for it, and that is how the
    // comparator tells the two kinds apart.
    const ZTObjGroup group(row), other(row);
    const ZTObject &plain = group;
    ZTDataSetKeyComparator comparator;
    EXPECT_EQ(plain.AsDataSet(), nullptr);
    EXPECT_EQ(static_cast<const ZTObject &>(row).AsDataSet(), &row);
    EXPECT_LT(comparator.Compare(&plain, &row), 0);
    EXPECT_GT(comparator.Compare(&row, &plain), 0);
    EXPECT_EQ(comparator.Compare(&plain, &other), 0);
    // A null pointer also sorts before a row.
    EXPECT_EQ(comparator.Compare(nullptr, &row), -1);
}

TEST_F(DataSet2Test, CompareKeysOfUnrelatedClassesOrdersByClassId) {
    const struct {
        const char *what;
        int32_t leftId;
        const char *leftTable;
        std::vector<ColumnDef> leftColumns;
        int32_t rightId;
        const char *rightTable;
        std::vector<ColumnDef> rightColumns;
        int expected;
    } cases[] = {
        {"other key count", 9110, "abc", AbcRow(), 9112, "abc", {{1, 2, "abckeyi"}}, -1},
        {"other table", 9120, "abc", AbcRow(), 9050, "xyz", AbcKey(), 1},
        {"named and unnamed", 9130, nullptr, AbcKey(), 9131, "abc", AbcKey(), -1},
        {"ids far apart", 2000000000, "abc", AbcKey(), -2000000000, "xyz", AbcKey(), 1},
        {"ids far apart reversed", -2000000000, "abc", AbcKey(), 2000000000, "xyz", AbcKey(), -1},
    };
    for (const auto &c : cases) {
        DescribedRecord left(c.leftId, c.leftTable, c.leftColumns), right(c.rightId, c.rightTable, c.rightColumns);
        // Key values that would order the other way.
        left.At(0).i = c.expected < 0 ? 100 : -100;
        // The right-hand key stays at its default while the left one is 100 or -100, so comparing
        // by value would give the opposite sign.
        EXPECT_EQ(Sign(left.CompareKeys(right)), c.expected) << c.what;
        EXPECT_EQ(Sign(right.CompareKeys(left)), -c.expected) << c.what;
        // Unrelated classes must not be remembered as compatible, or a later comparison would go
        // by key values and reverse the order.
        EXPECT_LT(left.GetKeyInfo()->GetCompatibleList().Find(c.rightId), 0) << c.what;
    }
}

TEST_F(DataSet2Test, CompareKeysWithoutTableNamesOrKeyColumns) {
    DescribedRecord a(9140, nullptr, AbcKey()), b(9141, nullptr, AbcKey());
    a.At(0).i = 1;
    b.At(0).i = 2;
    EXPECT_LT(a.CompareKeys(b), 0) << "two unnamed classes with as many keys compare by value";

    // Without key columns every column is part of the key.
    DescribedRecord c(9150, "nok", {{0, 2, "x"}, {0, 14, "y"}}), d(9150, "nok", {{0, 2, "x"}, {0, 14, "y"}});
    // Column 0 is the same on both sides, so the order must come from column 1, although neither
    // column is marked as key.
    c.At(1).wstr = u"a";
    d.At(1).wstr = u"b";
    EXPECT_LT(c.CompareKeys(d), 0);
    EXPECT_EQ(Keys(c.GetKeyInfo()->GetKeyColumnList()), (std::vector<int32_t>{0, 1}));
}

TEST_F(DataSet2Test, KeyInfoOutOfMemory) {
    // The record is created before the guard, and class id 9990 is used by no other test here, so
    // its key information has yet to be built.
    DescribedRecord r(9990, "oom", AbcKey());
    {
        psys::ScopedAllocFailure fail(0);
        EXPECT_EQ(r.GetKeyInfo(), nullptr);
        // Even a record compared with itself gives -1 here, because without key information there
        // is nothing to compare by.
        EXPECT_EQ(r.CompareKeys(r), -1);
    }
    // The failure is not remembered; the next request builds the information.
    ASSERT_NE(r.GetKeyInfo(), nullptr);
    EXPECT_EQ(r.CompareKeys(r), 0);
}

TEST_F(DataSet2Test, ColumnLookupAndKeyColumns) {
    DescribedRecord r = Filled();
    EXPECT_EQ(r.FindColumn("tstbezc"), kText);
    EXPECT_EQ(r.FindColumn("TSTBEZC"), -1) << "names are case-sensitive";
    EXPECT_EQ(r.FindColumn("tstbez"), -1);
    EXPECT_EQ(r.FindColumn(nullptr), -1);
    EXPECT_EQ(r.HasKey(), 1);
    // The two foreign entries show that GetKeyColumns replaces the content of the list.
    ZTKeyArr keys = KeyArr({7, 8});
    EXPECT_EQ(r.GetKeyColumns(keys), 0);
    EXPECT_EQ(Keys(keys), std::vector<int32_t>{kKey});

    // Neither mark 0 nor mark 2 makes a key column. GetKeyColumns then gives an empty list, unlike
    // the key information, which falls back to using every column.
    DescribedRecord plain(9160, "pln", {{0, 2, "a"}, {2, 14, "b"}});
    EXPECT_EQ(plain.HasKey(), 0);
    EXPECT_EQ(plain.GetKeyColumns(keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
}

TEST_F(DataSet2Test, DescribeKey) {
    DescribedRecord row(9100, "abc", AbcRow());
    row.At(0).i = 5;
    row.At(1).wstr = u"x y";
    row.At(2).i = 7;
    // Just the key columns appear, numbers bare and texts in quotes; the 7 in the value column is
    // left out.
    EXPECT_STREQ(row.DescribeKey().GetText(), "abckeyi=5, abcnamc='x y'");

    DescribedRecord plain(
        9170, "pln", {{0, 2, "num"}, {0, 14, "longc"}, {0, 9, "datb"}, {0, 10, "memm"}, {0, 5, "shortc"}, {0, 4, "f"}});
    plain.At(0).i = -3;
    // Values are cut after twenty characters and marked with "...": this text of thirty loses ten,
    // while the one of exactly twenty below stays whole.
    plain.At(1).wstr = u"123456789012345678901234567890";
    // Binary and memo columns do not appear in the description, even when they hold something.
    plain.At(2).bin.SetData("x", 1);
    plain.At(3).memo.AppendText("memo");
    plain.At(4).str = "exactly twenty chars";
    // Written with six decimals the number has 14 + 1 + 6 = 21 characters, one too many, so the
    // last zero is replaced by the dots.
    plain.At(5).d = 12345678901234.5;
    EXPECT_STREQ(plain.DescribeKey().GetText(), "num=-3, longc='12345678901234567890...', "
                                                "shortc='exactly twenty chars', f=12345678901234.50000...");
}

// --- copying and merging --------------------------------------------------------------------

TEST_F(DataSet2Test, CopyColumnsCopiesTheListedColumnsOfEveryType) {
    // The copy has to come out the same with blob compression off and on.
    for (int32_t compress : {0, 1}) {
        SetBlobCompression(compress);
        DescribedRecord source = Filled();
        // A long run of one character compresses well, so the setting makes a real difference to
        // the stored form.
        source.At(kTextBlob).text.text = std::string(5000, 'z');
        DescribedRecord target = MixedRecord();
        std::vector<int32_t> all;
        for (int32_t k = 0; k < kMixedCount; ++k)
            if (k != kShort)
                all.push_back(k);
        EXPECT_EQ(target.CopyColumns(source, KeyArr(all)), 0);
        EXPECT_EQ(target.At(kShort).s, 0) << "an unlisted column is left alone";
        // The one unlisted column is brought into line by hand, so that a single IsEqual can judge
        // the rest.
        target.At(kShort).s = source.At(kShort).s;
        EXPECT_TRUE(target.IsEqual(source)) << compress;
        EXPECT_EQ(target.At(kTextBlob).text.text, source.At(kTextBlob).text.text);

        // The copy is independent of the source.
        source.At(kText).wstr = u"changed";
        source.At(kMemo).memo.AppendText("more");
        EXPECT_FALSE(target.At(kText).wstr == source.At(kText).wstr);
        EXPECT_EQ(target.At(kMemo).memo.GetCount(), 1);
    }
    // The setting outlasts the loop, so it is put back to 0 for the tests that follow.
    SetBlobCompression(0);

    DescribedRecord other = MixedRecord(9002);
    Fill(other);
    DescribedRecord target = MixedRecord();
    // The call reports success although the classes differ and no column is copied.
    EXPECT_EQ(target.CopyColumns(other, KeyArr({kKey, kText})), 0);
    EXPECT_EQ(target.At(kKey).i, 0) << "nothing is copied between classes";
    EXPECT_TRUE(target.At(kText).wstr.IsEmpty());
}

std::vector<ColumnDef> MergeColumns() {
    // Column 0 is the key, 1 and 2 are numbers, 3 and 4 are wide texts. Apply and Values rely on
    // the texts starting at column 3.
    return {{1, 2, "mrgkeyi"}, {0, 2, "mrgai"}, {0, 2, "mrgbi"}, {0, 14, "mrgcc"}, {0, 14, "mrgdc"}};
}

// A change carries a number for text columns too; Apply writes it there as decimal text, so that
// the merge table can be given in plain ints.
struct Change {
    int32_t column;
    int32_t value;
};

void Apply(DescribedRecord &r, const std::vector<Change> &changes) {
    for (const Change &c : changes) {
        if (c.column >= 3)
            r.At(c.column).wstr = ZTWStringFromLong(c.value);
        else
            r.At(c.column).i = c.value;
    }
}

std::vector<int32_t> Values(const DescribedRecord &r) {
    std::vector<int32_t> out;
    for (int32_t k = 0; k < r.ColumnCount(); ++k) {
        int32_t value = 0;
        if (k >= 3) {
            ZTString text = ZTWideToString(r.At(k).wstr, ZTCodePageMerged);
            // An empty text reads as 0, the same as the text "0".
            value = std::atoi(text.GetText());
        } else {
            value = r.At(k).i;
        }
        out.push_back(value);
    }
    return out;
}

TEST_F(DataSet2Test, MergeChangesThreeWay) {
    // Against the common ancestor, a change on one side is taken over or kept, and the same change
    // on both sides is no conflict. Different changes are a conflict, and the own value stays.
    // Without a conflict list a conflict stops the merge before anything is written: in "conflict
    // without list" column 1 stays 0, although it comes before the conflict in column 3. With a
    // list the other columns are still merged, so column 1 becomes 5.
    const struct {
        const char *what;
        std::vector<Change> own;
        std::vector<Change> other;
        std::vector<int32_t> ignore;
        bool withConflicts;
        int32_t rc;
        std::vector<int32_t> conflicts;
        std::vector<int32_t> result;
    } cases[] = {
        {"only the other changed", {}, {{1, 5}}, {}, false, 0, {}, {1, 5, 0, 0, 0}},
        {"both to the same value", {{2, 7}}, {{2, 7}, {1, 5}}, {}, false, 0, {}, {1, 5, 7, 0, 0}},
        {"own change kept", {{4, 9}}, {{1, 5}}, {}, false, 0, {}, {1, 5, 0, 0, 9}},
        {"conflict without list", {{3, 1}}, {{3, 2}, {1, 5}}, {}, false, ZTErr::DATASET_VERSDIFF, {}, {1, 0, 0, 1, 0}},
        {"conflict with list", {{3, 1}}, {{3, 2}, {1, 5}}, {}, true, ZTErr::DATASET_VERSDIFF, {3}, {1, 5, 0, 1, 0}},
        {"ignored column", {}, {{1, 5}, {2, 6}}, {1}, true, 0, {}, {1, 0, 6, 0, 0}},
        {"ignored conflict", {{3, 1}}, {{3, 2}}, {3}, false, 0, {}, {1, 0, 0, 1, 0}},
        {"two conflicts",
         {{1, 1}, {3, 1}},
         {{1, 2}, {3, 2}, {4, 4}},
         {},
         true,
         ZTErr::DATASET_VERSDIFF,
         {1, 3},
         {1, 1, 0, 1, 4}},
        {"nothing changed", {{2, 3}}, {}, {}, true, 0, {}, {1, 0, 3, 0, 0}},
    };
    for (const auto &c : cases) {
        DescribedRecord ancestor(9200, "mrg", MergeColumns());
        Apply(ancestor, {{0, 1}, {3, 0}, {4, 0}});
        // Both versions start as copies of the ancestor, so they differ from it exactly by the
        // changes of the case.
        DescribedRecord own(ancestor), changed(ancestor);
        Apply(own, c.own);
        Apply(changed, c.other);
        ZTKeyArr ignore = KeyArr(c.ignore);
        // The 42 is a leftover that a merge has to remove, even if it finds no conflict.
        ZTKeyArr conflicts = KeyArr({42});
        // Both lists are optional, and null is passed when a case has no use for one. An ignored
        // column takes no part: it keeps the own value and is not reported as a conflict.
        int32_t rc = own.MergeChanges(ancestor, changed, c.ignore.empty() ? nullptr : &ignore,
                                      c.withConflicts ? &conflicts : nullptr);
        EXPECT_EQ(rc, c.rc) << c.what;
        if (c.withConflicts) {
            EXPECT_EQ(Keys(conflicts), c.conflicts) << c.what;
        }
        // In "two conflicts" columns 1 and 3 keep the own 1, column 4 takes the 4 that just the
        // other side set, and the result is 1, 1, 0, 1, 4.
        EXPECT_EQ(Values(own), c.result) << c.what;
    }
}

// --- registry lifecycle ---------------------------------------------------------------------

TEST(DataSet2RegistryTest, LastRecordFreesTheKeyRegistry) {
    // The count covers the living records of the whole process, so one left over by an earlier
    // test would already show here.
    ASSERT_EQ(ZTDataSet2::GetLiveCount(), 0) << "no record may outlive another test";
    EXPECT_FALSE(ZTDataSet2::HasKeyRegistry());
    {
        DescribedRecord row(9300, "reg", AbcRow()), key(9301, "reg", AbcKey());
        EXPECT_TRUE(ZTDataSet2::HasKeyRegistry());
        // Makes the registry remember that 9300 and 9301 are compatible, which must be forgotten
        // once the records are gone.
        EXPECT_EQ(row.CompareKeys(key), 0);
        EXPECT_GE(row.GetKeyInfo()->GetCompatibleList().Find(9301), 0);
        // A clone counts as a living record like the two declared ones, which makes three; the
        // unique_ptr deletes it at the end of the block.
        std::unique_ptr<ZTDataSet2> clone(row.Clone());
        EXPECT_EQ(ZTDataSet2::GetLiveCount(), 3);
    }
    EXPECT_EQ(ZTDataSet2::GetLiveCount(), 0);
    EXPECT_FALSE(ZTDataSet2::HasKeyRegistry());

    DescribedRecord again(9300, "reg", AbcRow());
    ASSERT_NE(again.GetKeyInfo(), nullptr) << "key information is rebuilt on demand";
    // The class id and table name are the same as before, but the entry for 9301 went away with
    // the old registry.
    EXPECT_EQ(again.GetKeyInfo()->GetCompatibleList().GetCount(), 0);
    EXPECT_EQ(Keys(again.GetKeyInfo()->GetKeyColumnList()), (std::vector<int32_t>{0, 1}));
}

} // namespace zt_data_set2_test
