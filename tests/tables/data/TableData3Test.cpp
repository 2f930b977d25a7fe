/*
 * Checks how table data joins the values or marks of several records into one text or list, and
 * what the field queries answer by default. A small in-memory table with one missing value is
 * asked for lists by record keys and a field number; the results follow the order of the keys and
 * leave out the missing value.
 */
#include "base/core/container/ZTWStrArr.h"
#include "tables/data/PlhMarkArr.h"
#include "tests/tables/MemTableData.h"

#include <gtest/gtest.h>

namespace TableData3Test {

using memtable::MemTableData;

std::u16string U(const ZTWString &text) {
    return std::u16string(text.GetText());
}

// Prefix, suffix and separator of field 2 only; record 2 has no value in field 2.
class Decorated : public MemTableData {
public:
    Decorated()
        : MemTableData({{1, u"a"}, {2, u"b"}},
                       {{1, {{1, u"x"}, {2, u"p"}}}, {2, {{1, u"y"}}}, {3, {{1, u"z"}, {2, u"q"}}}}) {}
    ZTWString GetPrefixText(int32_t f) override { return ZTWString(f == 2 ? u"(" : u""); }
    ZTWString GetSuffixText(int32_t f) override { return ZTWString(f == 2 ? u")" : u""); }
    ZTWString GetSeparatorText(int32_t f) override { return ZTWString(f == 2 ? u" / " : u", "); }
    // A missing value gives an empty mark text, which is what lets the list functions pass over
    // the record.
    ZTWString GetMarkText(int32_t record, int32_t f, bool bare) override {
        return Text(record, f).empty() ? ZTWString() : MemTableData::GetMarkText(record, f, bare);
    }
};

ZTKeyArr Keys(std::initializer_list<int32_t> ids) {
    ZTKeyArr keys;
    for (int32_t id : ids)
        EXPECT_EQ(keys.Add(id), 0);
    return keys;
}

TEST(TableData3, ListTextsJoinTheNonEmptyValues) {
    Decorated data;
    // The value list is joined with a comma even for field 2; the separator set above shows up in
    // the mark list below.
    EXPECT_EQ(U(data.GetListValueText(Keys({1, 2, 3}), 2)), u"(p, q)");
    EXPECT_EQ(U(data.GetListValueText(Keys({1, 2, 3}), 1)), u"x, y, z");
    // With no value left, prefix and suffix are dropped too, so the result is empty and not "()".
    EXPECT_EQ(U(data.GetListValueText(Keys({2}), 2)), u"");
    // A mark text reads record, then field. The keys are given backwards to show that their order
    // counts, not that of the records.
    EXPECT_EQ(U(data.GetListMarkText(Keys({3, 2, 1}), 2)), u"([3.2] / [1.2])");
    EXPECT_EQ(U(data.GetListMarkText(Keys({}), 2)), u"");
}

TEST(TableData3, MarkListsSkipEmptyValues) {
    Decorated data;
    ZTWStrArr texts;
    // The old entry must be gone after the call: the list is replaced, not extended.
    ASSERT_EQ(texts.Add(ZTWString(u"old")), 0);
    ASSERT_EQ(data.GetMarkTexts(Keys({1, 2, 3}), 2, texts), 0);
    ASSERT_EQ(texts.GetCount(), 2);
    EXPECT_EQ(U(texts[0]), u"[1.2]");
    EXPECT_EQ(U(texts[1]), u"[3.2]");
    PlhMarkArr marks;
    ASSERT_EQ(data.GetMarks(Keys({2, 3, 1}), 2, marks), 0);
    ASSERT_EQ(marks.GetCount(), 2);
    EXPECT_EQ(marks[0].artkeyi, 3);
    EXPECT_EQ(marks[1].artkeyi, 1);
    EXPECT_EQ(data.GetFieldIdOfMark(marks[0]), 2);
}

TEST(TableData3, DefaultsOfTheFieldTests) {
    MemTableData data = memtable::SampleData();
    // Field 4 is entered as a catalog field, which bars it from lists and sorting but not from
    // grouping.
    data.catalogFields[4] = 1;
    EXPECT_TRUE(data.IsMarkField(1));
    EXPECT_TRUE(data.IsListMarkField(1));
    EXPECT_TRUE(data.MayBeListed(1));
    EXPECT_FALSE(data.MayBeListed(4));
    EXPECT_FALSE(data.MayBeSortField(4));
    EXPECT_TRUE(data.MayBeGroupField(4));
    EXPECT_EQ(U(data.GetSeparatorText(1)), u", ");
    EXPECT_EQ(U(data.GetEmptyValueText(1)), u"-");
    LBArray2 names;
    // An entry is put in first, so a count of 0 afterwards shows that the call emptied the list.
    ASSERT_EQ(names.Add(ZTWString(u"x"), 1), 0);
    ASSERT_EQ(data.GetVaryingFields(names, 3), 0);
    EXPECT_EQ(names.GetCount(), 0);
}

} // namespace TableData3Test
