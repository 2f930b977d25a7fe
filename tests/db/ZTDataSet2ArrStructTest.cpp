/*
 * Tests two structures that carry rows of mixed classes through a tagged byte stream: one with
 * three fixed lists, one with lists under freely chosen numbers. The test row classes describe
 * their columns in static tables, and a test factory turns the class names in the stream back into
 * rows. Round trips write a structure to a buffer and read it into another one; other tests build
 * a stream entry by entry to feed in unknown or malformed data. The remaining tests cover errors,
 * emptiness, assignment and equality, where the two structures differ in some points.
 */
#include "db/ZTDataSet2ArrStruct.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferReader.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagStream.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/string/ZTCodePage.h"
#include "db/ZTDataSet2Factory.h"
#include "db/SQLAccess.h"
#include "db/ZTDataSet2GenericArrStruct.h"
#include "db/ZTStmtTemplate.h"
#include "platform/sys/Memory.h"
#include "tests/db/TestRow.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// Row classes whose class names travel in the stream; their names must be the ones the type
// information gives, so they live outside any namespace.
namespace arstest {

// The derived class passes itself as the template argument and supplies kClassId and a static
// Columns(). A distinct C++ class per row type is needed because the stream names rows by class.
template <class Derived> class CellRow : public ZTDataSet2 {
public:
    // Calling into Derived is allowed in this constructor because Columns() is static and touches
    // no part of the object that is not built yet.
    CellRow() : m_cells(Derived::Columns().size()) {}
    CellRow(const CellRow &other) : ZTDataSet2(other), m_cells(other.m_cells) {}

    int32_t GetClassId() const override { return Derived::kClassId; }
    // The downcast holds as long as a class passes itself as Derived, as the row classes below do.
    ZTDataSet2 *Clone() const override { return new Derived(static_cast<const Derived &>(*this)); }
    ZTDataSet2 *NewInstance() const override { return new Derived(); }
    const char *TableName() const override { return "ars"; }
    int32_t ColumnCount() const override { return static_cast<int32_t>(Derived::Columns().size()); }
    int32_t ColumnType(int32_t i) const override { return Def(i).type; }
    ZTString ColumnName(int32_t i) const override { return ZTString(Def(i).name); }
    int16_t ColumnFlags(int32_t i) const override { return static_cast<int16_t>(Def(i).flags); }
    void *ColumnAddress(int32_t i) const override {
        if (i < 0 || i >= ColumnCount())
            return nullptr;
        const dbtest::RowCell &c = m_cells[size_t(i)];
        switch (Def(i).type) {
        case SQL_BIND_SHORT:
            return MemberAddress(&c.s);
        case SQL_BIND_INT:
            return MemberAddress(&c.i);
        case SQL_BIND_FLOAT:
        case SQL_BIND_DOUBLE:
            return MemberAddress(&c.d);
        case SQL_BIND_STRING:
            return MemberAddress(&c.str);
        case SQL_BIND_DATE:
        case SQL_BIND_TIME:
        case SQL_BIND_DATETIME:
            return MemberAddress(&c.date);
        case SQL_BIND_BLOB:
            // The cast to the base comes before the type is lost, so that the address fits a
            // reader that expects a ZTBlob.
            return MemberAddress(static_cast<const ZTBlob *>(&c.bin));
        case SQL_BIND_MEMO:
            return MemberAddress(&c.memo);
        case SQL_BIND_NUMBER:
            return MemberAddress(&c.num);
        default:
            return MemberAddress(&c.wstr);
        }
    }

    dbtest::RowCell &At(int32_t i) { return m_cells.at(size_t(i)); }

private:
    const dbtest::ColumnDef &Def(int32_t i) const {
        // An index out of range gets this empty definition. It is static because a reference to it
        // is returned, and it makes the type 0 and the name empty.
        static const dbtest::ColumnDef none{0, 0, ""};
        return i >= 0 && i < ColumnCount() ? Derived::Columns()[size_t(i)] : none;
    }

    std::vector<dbtest::RowCell> m_cells;
};

} // namespace arstest

// Every column type the stream carries.
class arsData : public arstest::CellRow<arsData> {
public:
    static constexpr int32_t kClassId = 8101;
    // The order matters: Full and the checks address the cells by these positions. The table is
    // built at the first call and shared by all rows of the class.
    static const std::vector<dbtest::ColumnDef> &Columns() {
        static const std::vector<dbtest::ColumnDef> columns = {
            {ZTCOL_KEY, SQL_BIND_INT, "arskeyi"}, {0, SQL_BIND_SHORT, "arsnums"},  {0, SQL_BIND_DOUBLE, "arsreal"},
            {0, SQL_BIND_FLOAT, "arsflt"},        {0, SQL_BIND_STRING, "arstxtc"}, {0, SQL_BIND_DATE, "arsdatd"},
            {0, SQL_BIND_DATETIME, "arsstmd"},    {0, SQL_BIND_BLOB, "arsbinb"},   {0, SQL_BIND_WSTRING, "arswtxc"},
            {0, SQL_BIND_NUMBER, "arsnumn"},
        };
        return columns;
    }
};

// Shares column names with arsData, but arsnums is a text here.
class arsAltData : public arstest::CellRow<arsAltData> {
public:
    static constexpr int32_t kClassId = 8102;
    // The stream matches columns by name, so arstxtc may sit at index 2 here and at index 4 in
    // arsData.
    static const std::vector<dbtest::ColumnDef> &Columns() {
        static const std::vector<dbtest::ColumnDef> columns = {
            {ZTCOL_KEY, SQL_BIND_INT, "arskeyi"}, {0, SQL_BIND_STRING, "arsnums"}, {0, SQL_BIND_STRING, "arstxtc"}};
        return columns;
    }
};

// A memo column, which the stream cannot carry.
class arsMemoData : public arstest::CellRow<arsMemoData> {
public:
    static constexpr int32_t kClassId = 8103;
    static const std::vector<dbtest::ColumnDef> &Columns() {
        static const std::vector<dbtest::ColumnDef> columns = {{ZTCOL_KEY, SQL_BIND_INT, "arskeyi"},
                                                               {0, SQL_BIND_MEMO, "arsmemo"}};
        return columns;
    }
};

namespace zt_data_set2_arr_struct_test {

using testsupport::S;

// Makes rows from their class names, as the data model's registry does.
class TestFactory : public ZTDataSet2Factory {
public:
    // Names arrive with a capital first letter, "ArsData" for class arsData. An unknown name gives
    // null, which the structures must treat as an error, and it still counts as a call.
    ZTDataSet2 *CreateByName(const ZTString &name) override {
        ++calls;
        const std::string n = S(name);
        if (n == "ArsData")
            return altForArs ? static_cast<ZTDataSet2 *>(new arsAltData) : new arsData;
        if (n == "ArsAltData")
            return new arsAltData;
        if (n == "ArsMemoData")
            return new arsMemoData;
        return nullptr;
    }

    int32_t calls = 0;
    // When set, "ArsData" yields an arsAltData row, which plays a receiver whose class has
    // changed.
    bool altForArs = false;
};

// Fills all ten columns with non-empty values, so that none is left out of the stream.
arsData *Full(int32_t key) {
    auto *row = new arsData;
    row->At(0).i = key;
    row->At(1).s = -3;
    row->At(2).d = 2.5;
    row->At(3).d = 0.25;
    row->At(4).str = "A&B \xe4";
    // The arguments follow the tm convention, with years since 1900 and months from 0: 124, 2, 5
    // is 2024-03-05.
    row->At(5).date.SetFromTm(124, 2, 5, 0, 0, 0);
    row->At(6).date.SetFromTm(124, 6, 1, 14, 30, 15);
    const uint8_t bytes[] = {1, 2, 255};
    row->At(7).bin.SetData(bytes, 3);
    // Three characters, which is why the expected entry is "w3"; both symbols lie outside Latin-1,
    // so they need the wide form.
    row->At(8).wstr = u"\u20ac \u4e2d";
    row->At(9).num.SetTextA("12.50");
    return row;
}

// The column arsnums stays empty, so it does not appear in a written stream.
arsAltData *Alt(int32_t key, const char *text) {
    auto *row = new arsAltData;
    row->At(0).i = key;
    row->At(2).str = text;
    return row;
}

// The return value and the stored error must agree. The bytes are returned after a failed write
// too, so a test can see how far it got.
ZTBuffer WriteOut(ZTStruct &s, int32_t expected = 0) {
    ZTBuffer bytes;
    ZTBufferWriter writer(bytes);
    writer.Open();
    EXPECT_EQ(s.Write(writer), expected);
    EXPECT_EQ(s.GetError(), expected);
    return bytes;
}

// Leaves judging the result to the caller, but checks that the stored error equals the returned
// one.
int32_t ReadIn(ZTStruct &s, const ZTBuffer &bytes) {
    ZTBufferReader reader(bytes);
    reader.Open();
    const int32_t rc = s.Read(reader);
    EXPECT_EQ(s.GetError(), rc);
    return rc;
}

// The stream's entries as "id:value" texts, up to the end marker.
std::vector<std::string> Entries(const ZTBuffer &bytes) {
    // Decodes the stream with the tag reader alone, so the written form is tested apart from the
    // structures' own Read. A letter before the value shows its type: s for short, l for long, d
    // for double, w for wide text.
    ZTBufferReader reader(bytes);
    reader.Open();
    ZTTagReader tags(reader);
    std::vector<std::string> out;
    for (;;) {
        int16_t id = 0;
        uint16_t length = 0;
        if (tags.ReadTag(id, length) != 0)
            break;
        std::string entry = std::to_string(id) + ":";
        // Each branch reads or skips the value, because the next ReadTag has to start behind it.
        switch (tags.GetValueType()) {
        case ZTTagType::Chars: {
            ZTString text;
            tags.ReadString(text);
            entry += S(text);
            break;
        }
        case ZTTagType::Short: {
            int16_t v = 0;
            tags.ReadShort(v);
            entry += "s" + std::to_string(v);
            break;
        }
        case ZTTagType::Long: {
            int32_t v = 0;
            tags.ReadLong(v);
            entry += "l" + std::to_string(v);
            break;
        }
        case ZTTagType::DoubleText: {
            double v = 0;
            tags.ReadDouble(v);
            entry += "d" + std::to_string(v);
            break;
        }
        case ZTTagType::Bytes:
            // The length is taken first, and then the bytes are skipped unread.
            entry += "bytes" + std::to_string(tags.GetBinaryLength());
            tags.SkipValue();
            break;
        case ZTTagType::WString: {
            ZTWString text;
            tags.ReadWString(text);
            // Wide text is shown by its length alone; its content is covered by the round trip.
            entry += "w" + std::to_string(text.GetLength());
            break;
        }
        default:
            entry += "?";
            tags.SkipValue();
            break;
        }
        out.push_back(entry);
    }
    return out;
}

// A stream written entry by entry.
template <class Fill> ZTBuffer Stream(Fill fill) {
    // The callback writes just the entries; the end marker is added here, so malformed cases are
    // still complete streams.
    ZTBuffer bytes;
    ZTBufferWriter writer(bytes);
    writer.Open();
    ZTTagWriter tags(writer);
    fill(tags);
    tags.WriteEnd();
    return bytes;
}

// Entry 1, 2 or 3 starts a row in the list of that number and carries the class name. Then each
// written column has three entries: 4 for its name, 5 for its type and 6 for its value. The first
// row is empty except for its blob, which goes out with 0 bytes.
TEST(ZTDataSet2ArrStruct, RowsAreWrittenAsClassNameAndNonEmptyColumns) {
    ZTDataSet2ArrStruct s;
    ASSERT_EQ(s.list1.AddOwned(new arsData), 0);
    ASSERT_EQ(s.list2.AddOwned(Full(7)), 0);
    ASSERT_EQ(s.list3.AddOwned(Alt(0, "")), 0);
    const ZTBuffer bytes = WriteOut(s);
    // The expected date-time text is taken from the row itself, and the checks at the end pin its
    // form: 20 characters with a Z as the last.
    ZTString utc = static_cast<arsData *>(s.list2.GetAt(0))->At(6).date.FormatIso(true);
    // Zero numbers, empty texts and null dates are left out; a blob always goes.
    const std::vector<std::string> expected = {
        "1:ArsData", "4:arsbinb", "5:s9", "6:bytes0", "2:ArsData", "4:arskeyi", "5:s2", "6:l7", "4:arsnums", "5:s1",
        "6:s-3", "4:arsreal", "5:s4", "6:d2.500000", "4:arsflt", "5:s3", "6:d0.250000", "4:arstxtc", "5:s5",
        "6:A&B \xe4", "4:arsdatd", "5:s6", "6:2024-03-05", "4:arsstmd", "5:s8", "6:" + S(utc), "4:arsbinb", "5:s9",
        "6:bytes3", "4:arswtxc", "5:s14", "6:w3", "4:arsnumn", "5:s12", "6:12.5",
        // A row without any value is its class name alone.
        "3:ArsAltData"};
    EXPECT_EQ(Entries(bytes), expected);
    EXPECT_EQ(S(utc).size(), 20u);
    EXPECT_EQ(S(utc).back(), 'Z');
}

TEST(ZTDataSet2ArrStruct, RowsComeBackThroughTheFactory) {
    ZTDataSet2ArrStruct out;
    ASSERT_EQ(out.list1.AddOwned(Full(1)), 0);
    ASSERT_EQ(out.list1.AddOwned(Alt(2, "two")), 0);
    ASSERT_EQ(out.list3.AddOwned(new arsData), 0); // empty columns, empty blob
    const ZTBuffer bytes = WriteOut(out);

    TestFactory factory;
    ZTDataSet2ArrStruct in(&factory);
    ASSERT_EQ(ReadIn(in, bytes), 0);
    // One call per row: two for the first list and one for the third.
    EXPECT_EQ(factory.calls, 3);
    ASSERT_EQ(in.list1.GetCount(), 2);
    EXPECT_EQ(in.list2.GetCount(), 0);
    ASSERT_EQ(in.list3.GetCount(), 1);
    for (int32_t i = 0; i < 2; ++i) {
        auto *sent = static_cast<ZTDataSet2 *>(out.list1.GetAt(i));
        auto *got = static_cast<ZTDataSet2 *>(in.list1.GetAt(i));
        EXPECT_EQ(got->GetClassId(), sent->GetClassId());
        // The texts are compared column by column, because IsEqual looks at the keys and would
        // miss a lost value.
        for (int32_t c = 0; c < sent->ColumnCount(); ++c)
            EXPECT_EQ(S(got->GetText(c)), S(sent->GetText(c))) << i << " " << S(sent->ColumnName(c));
        EXPECT_TRUE(got->IsEqual(*sent)) << i;
    }
    auto *binary = static_cast<arsData *>(in.list1.GetAt(0));
    // An assertion, because the next check reads the byte at index 2.
    ASSERT_EQ(binary->At(7).bin.GetSize(), 3u);
    EXPECT_EQ(binary->At(7).bin.GetData()[2], 255);
    EXPECT_TRUE(static_cast<ZTDataSet2 *>(in.list3.GetAt(0))->IsEqual(arsData()));
    EXPECT_TRUE(in.IsEqual(out));
}

TEST(ZTDataSet2ArrStruct, AValueOfAnotherTypeIsSkippedAndTheReadGoesOn) {
    ZTDataSet2ArrStruct out;
    ASSERT_EQ(out.list1.AddOwned(Full(5)), 0);
    const ZTBuffer bytes = WriteOut(out);
    TestFactory factory;
    factory.altForArs = true; // the receiver's class has arsnums as a text
    ZTDataSet2ArrStruct in(&factory);
    ASSERT_EQ(ReadIn(in, bytes), 0);
    ASSERT_EQ(in.list1.GetCount(), 1);
    auto *row = static_cast<arsAltData *>(in.list1.GetAt(0));
    // The key stands before the mismatched arsnums in the stream and arstxtc behind it. Both must
    // arrive, so the skip takes exactly the one value and the reader stays in step. Columns that
    // arsAltData does not have, such as arsreal, are passed over too.
    EXPECT_EQ(row->At(0).i, 5);
    // The short -3 is not turned into text; the column stays empty.
    EXPECT_TRUE(row->At(1).str.IsEmpty());
    EXPECT_EQ(S(row->At(2).str), "A&B \xe4");
}

TEST(ZTDataSet2ArrStruct, MalformedOrUnknownDataLeavesTheStructEmpty) {
    struct Case {
        const char *what;
        ZTBuffer bytes;
        bool withFactory;
        int32_t error;
    } cases[] = {
        {"unknown class", Stream([](ZTTagWriter &w) {
             // A good row comes before the unknown one, so the empty result shows that rows
             // already read are dropped when a later one fails.
             w.WriteString(1, ZTString("ArsData"));
             w.WriteString(1, ZTString("NoSuchData"));
         }),
         true, ZTErr::WEBSERVICE_DATA_ERR},
        {"no factory", Stream([](ZTTagWriter &w) { w.WriteString(1, ZTString("ArsData")); }), false,
         ZTErr::WEBSERVICE_DATA_ERR},
        {"value before any row", Stream([](ZTTagWriter &w) { w.WriteLong(6, 1); }), true, ZTErr::SQL_BLSTRUCT},
        {"memo value", Stream([](ZTTagWriter &w) {
             // The factory can make this row and the column exists; it is the memo type of the
             // value that ends the read.
             w.WriteString(1, ZTString("ArsMemoData"));
             w.WriteString(4, ZTString("arsmemo"));
             w.WriteShort(5, SQL_BIND_MEMO);
             w.WriteString(6, ZTString("text"));
         }),
         true, ZTErr::DB_TYPEUNDEF},
    };
    for (Case &c : cases) {
        TestFactory factory;
        ZTDataSet2ArrStruct in(c.withFactory ? &factory : nullptr);
        // An old row in a list that the streams never fill: it too must be gone after a failed
        // read.
        ASSERT_EQ(in.list2.AddOwned(Alt(1, "old")), 0);
        EXPECT_EQ(ReadIn(in, c.bytes), c.error) << c.what;
        EXPECT_TRUE(in.IsEmpty()) << c.what;
        EXPECT_EQ(in.list1.GetCount(), 0) << c.what;
    }
}

// Unknown entries are tolerated, in contrast to a value entry before any row, which is an error.
TEST(ZTDataSet2ArrStruct, UnknownEntriesAndColumnsAreSkipped) {
    const ZTBuffer bytes = Stream([](ZTTagWriter &w) {
        // Id 0 has no meaning for this structure and comes before any row, yet it must not stop
        // the read.
        w.WriteLong(0, 99);
        w.WriteString(1, ZTString("ArsAltData"));
        // The row has no such column, so the type and value that follow must be dropped, not
        // stored in another column.
        w.WriteString(4, ZTString("nosuchcolumn"));
        w.WriteShort(5, SQL_BIND_STRING);
        w.WriteString(6, ZTString("lost"));
        // An unknown id between two columns must not disturb the column that comes next.
        w.WriteString(7, ZTString("future member"));
        w.WriteString(4, ZTString("arstxtc"));
        w.WriteShort(5, SQL_BIND_STRING);
        w.WriteString(6, ZTString("kept"));
    });
    TestFactory factory;
    ZTDataSet2ArrStruct in(&factory);
    ASSERT_EQ(ReadIn(in, bytes), 0);
    ASSERT_EQ(in.list1.GetCount(), 1);
    EXPECT_EQ(S(static_cast<arsAltData *>(in.list1.GetAt(0))->At(2).str), "kept");
}

TEST(ZTDataSet2ArrStruct, AColumnTheStreamCannotCarryStopsTheWrite) {
    ZTDataSet2ArrStruct s;
    ASSERT_EQ(s.list1.AddOwned(Alt(1, "first")), 0);
    // The key is column 0 and goes out before the memo column fails, so the stream ends with entry
    // "6:l2". The row in the second list is never reached.
    auto *memo = new arsMemoData;
    memo->At(0).i = 2;
    ASSERT_EQ(s.list1.AddOwned(memo), 0);
    ASSERT_EQ(s.list2.AddOwned(Alt(3, "never")), 0);
    const ZTBuffer bytes = WriteOut(s, ZTErr::DB_TYPEUNDEF);
    // What went out before the memo column stays written.
    EXPECT_EQ(Entries(bytes),
              (std::vector<std::string>{"1:ArsAltData", "4:arskeyi", "5:s2", "6:l1", "4:arstxtc", "5:s5", "6:first",
                                        "1:ArsMemoData", "4:arskeyi", "5:s2", "6:l2"}));
}

TEST(ZTDataSet2ArrStruct, EmptinessClearAssignAndEquality) {
    TestFactory factory;
    ZTDataSet2ArrStruct a(&factory);
    EXPECT_TRUE(a.IsEmpty());
    ASSERT_EQ(a.list3.AddOwned(Alt(1, "x")), 0);
    EXPECT_FALSE(a.IsEmpty());
    // Clear resets the error along with the rows, but keeps the factory.
    a.SetError(ZTErr::SQL_BLSTRUCT);
    EXPECT_EQ(a.Clear(), 0);
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetError(), 0);
    EXPECT_EQ(a.GetFactory(), &factory);

    ASSERT_EQ(a.list1.AddOwned(Alt(1, "one")), 0);
    ASSERT_EQ(a.list1.AddOwned(Alt(2, "two")), 0);
    ASSERT_EQ(a.list2.AddOwned(Full(3)), 0);
    ZTDataSet2ArrStruct b;
    EXPECT_EQ(b.Assign(a), 0);
    // The target had no factory and takes over the source's; the end of the test shows that one it
    // already has is kept.
    EXPECT_EQ(b.GetFactory(), &factory);
    EXPECT_EQ(b.list1.GetCount(), 2);
    EXPECT_NE(b.list1.GetAt(0), a.list1.GetAt(0)) << "rows are copied";
    EXPECT_TRUE(b.IsEqual(a));
    // Assigning the structure to itself must not empty the lists before they are copied.
    EXPECT_EQ(b.Assign(b), 0);
    EXPECT_EQ(b.list1.GetCount(), 2);

    // Equality looks at keys only: other texts under the same keys are equal rows.
    static_cast<arsAltData *>(b.list1.GetAt(0))->At(2).str = "changed";
    EXPECT_TRUE(b.IsEqual(a));
    static_cast<arsAltData *>(b.list1.GetAt(0))->At(0).i = 9;
    EXPECT_FALSE(b.IsEqual(a));
    // Removes the row with the changed key, which leaves one row against two: a different count
    // also makes the lists unequal.
    b.list1.DeleteAt(0);
    EXPECT_FALSE(b.IsEqual(a));

    TestFactory other;
    ZTDataSet2ArrStruct c(&other);
    EXPECT_EQ(c.Assign(a), 0);
    EXPECT_EQ(c.GetFactory(), &other) << "a struct keeps its own factory";
}

// --- generic lists -------------------------------------------------------------------------

ZTObjArr Rows(std::vector<ZTDataSet2 *> rows) {
    // The returned array owns the rows, so the calls below can create them in place.
    ZTObjArr out;
    for (ZTDataSet2 *row : rows)
        out.AddOwned(row);
    return out;
}

// Here the list number itself is the entry id that carries the class name, and the columns use 1
// for the name, 2 for the type and 3 for the value. Lists keep the order in which they were set,
// so 6 comes before 4 in the numbers and in the stream.
TEST(ZTDataSet2GenericArrStruct, ListsTravelUnderTheirNumbers) {
    ZTDataSet2GenericArrStruct out;
    EXPECT_EQ(out.SetRows(6, Rows({Alt(1, "a")})), 0);
    EXPECT_EQ(out.SetRows(4, Rows({Alt(2, "b"), Full(3)})), 0);
    // An empty list is kept in memory under its number but writes no entry, so three lists go out
    // and two come back.
    EXPECT_EQ(out.SetRows(5, Rows({})), 0);
    EXPECT_EQ(out.GetError(), 0);
    ASSERT_EQ(out.GetListNumbers().GetCount(), 3);
    EXPECT_EQ(out.GetListNumbers().GetAt(0), 6);
    EXPECT_EQ(out.GetListNumbers().GetAt(1), 4);

    const ZTBuffer bytes = WriteOut(out);
    const std::vector<std::string> entries = Entries(bytes);
    // An assertion, because the next check steps eight entries on from begin().
    ASSERT_GE(entries.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(entries.begin(), entries.begin() + 8),
              (std::vector<std::string>{"6:ArsAltData", "1:arskeyi", "2:s2", "3:l1", "1:arstxtc", "2:s5", "3:a",
                                        "4:ArsAltData"}));

    TestFactory factory;
    ZTDataSet2GenericArrStruct in(&factory);
    ASSERT_EQ(ReadIn(in, bytes), 0);
    // An empty list leaves nothing in the stream.
    ASSERT_EQ(in.GetListNumbers().GetCount(), 2);
    EXPECT_EQ(in.GetListNumbers().GetAt(0), 6);
    EXPECT_EQ(in.GetListNumbers().GetAt(1), 4);
    ZTObjArr got;
    EXPECT_EQ(in.GetRows(4, got), 0);
    ASSERT_EQ(got.GetCount(), 2);
    EXPECT_TRUE(static_cast<ZTDataSet2 *>(got.GetAt(1))->IsEqual(*static_cast<ZTDataSet2 *>(out.GetList(4)->GetAt(1))));
    // The output still holds two rows from the call before; a list that is not there empties it
    // and returns 0.
    EXPECT_EQ(in.GetRows(5, got), 0);
    EXPECT_EQ(got.GetCount(), 0);
    // GetList tells an absent list by null, which GetRows does not: it gives an empty array in
    // both cases.
    EXPECT_EQ(in.GetList(5), nullptr);
    EXPECT_EQ(in.GetRows(77, got), 0);
    EXPECT_EQ(got.GetCount(), 0);

    // Setting a present list replaces its rows.
    EXPECT_EQ(in.SetRows(4, Rows({Alt(9, "z")})), 0);
    ASSERT_EQ(in.GetList(4)->GetCount(), 1);
    EXPECT_EQ(in.GetListNumbers().GetCount(), 2);
}

// Numbers 1, 2 and 3 would clash with the column entries. SetRows returns 0 even when it refuses a
// number, so callers have to look at GetError.
TEST(ZTDataSet2GenericArrStruct, NumbersTheStreamCannotCarryAreRefused) {
    for (int32_t number : {1, 2, 3, 4095, -1, 70000}) {
        ZTDataSet2GenericArrStruct s;
        EXPECT_EQ(s.SetRows(number, Rows({Alt(1, "a")})), 0) << number;
        EXPECT_EQ(s.GetError(), ZTErr::SQL_BLSTRUCT) << number;
        EXPECT_TRUE(s.IsEmpty()) << number;
    }
    // Number 0 is allowed and makes an ordinary list.
    ZTDataSet2GenericArrStruct zero;
    EXPECT_EQ(zero.SetRows(0, Rows({Alt(1, "a")})), 0);
    EXPECT_EQ(zero.GetError(), 0);
    EXPECT_NE(zero.GetList(0), nullptr);
}

TEST(ZTDataSet2GenericArrStruct, RowsTheFactoryCannotMakeFailTheRead) {
    // The first row can be made by the factory, so the empty result shows that it is dropped again
    // when "Nobody" fails.
    const ZTBuffer bytes = Stream([](ZTTagWriter &w) {
        w.WriteString(4, ZTString("ArsAltData"));
        w.WriteString(5, ZTString("Nobody"));
    });
    TestFactory factory;
    ZTDataSet2GenericArrStruct withFactory(&factory);
    EXPECT_EQ(ReadIn(withFactory, bytes), ZTErr::ALLOCERR);
    EXPECT_TRUE(withFactory.IsEmpty());
    ZTDataSet2GenericArrStruct without;
    // A missing factory gives the same error as one that returns null. The structure with three
    // lists reports WEBSERVICE_DATA_ERR in both cases instead.
    EXPECT_EQ(ReadIn(without, bytes), ZTErr::ALLOCERR);
    EXPECT_TRUE(without.IsEmpty());
}

TEST(ZTDataSet2GenericArrStruct, OutOfMemoryLeavesNoHalfList) {
    ZTDataSet2GenericArrStruct s;
    // Built before the forced failure starts, since making the rows allocates memory too.
    const ZTObjArr rows = Rows({Alt(1, "a")});
    {
        psys::ScopedAllocFailure fail;
        // The return value stays 0 here as well; the failure is visible in GetError. Neither the
        // list nor its number may remain, or the two would no longer match.
        EXPECT_EQ(s.SetRows(4, rows), 0);
    }
    EXPECT_EQ(s.GetError(), ZTErr::ALLOCERR);
    EXPECT_EQ(s.GetList(4), nullptr);
    EXPECT_EQ(s.GetListNumbers().GetCount(), 0);
}

TEST(ZTDataSet2GenericArrStruct, EmptinessClearAssignAndEquality) {
    TestFactory factory;
    ZTDataSet2GenericArrStruct a(&factory);
    EXPECT_TRUE(a.IsEmpty());
    // The list has a number but no rows, and that is enough to make the structure non-empty.
    a.SetRows(4, Rows({}));
    EXPECT_FALSE(a.IsEmpty()) << "an empty list is still a list";
    EXPECT_EQ(a.Clear(), 0);
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetFactory(), &factory);

    a.SetRows(4, Rows({Alt(1, "a"), Alt(2, "b")}));
    a.SetRows(5, Rows({Full(3)}));
    ZTDataSet2GenericArrStruct b;
    EXPECT_EQ(b.Assign(a), 0);
    // This differs from the structure with three lists, whose Assign hands its factory to a target
    // that has none.
    EXPECT_EQ(b.GetFactory(), nullptr) << "the factory is not copied";
    EXPECT_TRUE(b.IsEqual(a));
    EXPECT_TRUE(a.IsEqual(b));
    // Different addresses: the target has lists of its own, so the key change below does not reach
    // the source.
    EXPECT_NE(b.GetList(4), a.GetList(4));

    static_cast<arsAltData *>(b.GetList(4)->GetAt(1))->At(0).i = 8;
    EXPECT_FALSE(b.IsEqual(a));
    ZTDataSet2GenericArrStruct c;
    // The same lists as in a, set as 5 and then 4. Order is part of equality here, just as it
    // decides the order in the stream.
    c.SetRows(5, Rows({Full(3)}));
    c.SetRows(4, Rows({Alt(1, "a"), Alt(2, "b")}));
    EXPECT_FALSE(c.IsEqual(a)) << "the same lists in another order";
}

} // namespace zt_data_set2_arr_struct_test
