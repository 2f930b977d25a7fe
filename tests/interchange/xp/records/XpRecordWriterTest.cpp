/*
 * Checks the bytes the record writer produces for each kind of member, and how the list class
 * built for such records copies and deletes them. A scripted record passes its writer to a
 * function from the test case, so a case can ask for members directly without a record class of
 * its own. Each script runs once in normal form and once in checksum form, where the id members
 * drop out, also in nested records. The list tests cover independent copies, out-of-range indexes
 * and failed allocations.
 */
#include "interchange/xp/records/XpRecordWriter.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "interchange/xp/styles/XpColorDataArr.h"
#include "interchange/xp/records/XpMatrix.h"
#include "interchange/xp/records/XpRecordArr.h"
#include "interchange/xp/records/XpTabAttrib.h"
#include "interchange/xp/styles/XpTextStyleArr.h"
#include "tests/interchange/xp/XpRecordBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace xp_record_writer_test {

using xprecordbytes::ChecksumHex;
using xprecordbytes::WriteHex;

// A record that writes whatever the case asks of the writer.
class Scripted : public ZTStruct {
public:
    explicit Scripted(std::function<void(XpRecordWriter &)> script) : m_script(std::move(script)) {}
    // The record has no members of its own, so there is nothing to reset.
    int32_t Clear() override { return 0; }
    int32_t WriteValues(ZTTagWriter &writer) override {
        XpRecordWriter out(writer);
        // The script runs between the creation of the writer and Finish, which adds the closing
        // marker and gives the result. It must not call Finish itself.
        m_script(out);
        return out.Finish(*this);
    }

private:
    std::function<void(XpRecordWriter &)> m_script;
};

TEST(XpRecordWriterTest, WritesEachKindWhenItsConditionHoldsAndIdsOnlyOutsideChecksums) {
    struct Case {
        const char *what;
        std::function<void(XpRecordWriter &)> script;
        const char *hex;
        const char *checksumHex;
    } cases[] = {
        {"byte, short, long",
         [](XpRecordWriter &o) {
             o.Byte(1, 0x80);
             // Numbers are written high byte first, and negative ones in two's complement, so -2
             // becomes ff fe.
             o.Short(2, -2);
             o.Long(3, 0x01020304);
         },
         "10 01 80 20 02 ff fe 30 03 01 02 03 04 6f ff", "10 01 80 20 02 ff fe 30 03 01 02 03 04 6f ff"},
        {"64-bit, text, bytes",
         [](XpRecordWriter &o) {
             o.Int64(4, 0x0102030405060708LL);
             o.WString(5, ZTWString(u"a"));
             o.Bytes(6, "\x01\x02", 2);
         },
         "e0 04 01 02 03 04 05 06 07 08 90 05 00 00 00 01 00 61 70 06 00 00 00 02 01 02 6f ff",
         "e0 04 01 02 03 04 05 06 07 08 90 05 00 00 00 01 00 61 70 06 00 00 00 02 01 02 6f ff"},
        {"conditions",
         [](XpRecordWriter &o) {
             // A false condition drops the member, tag included.
             o.Long(1, 5, false);
             o.WString(2, ZTWString(), false);
             // A zero is still written, as only the condition leaves a member out and not its
             // value.
             o.Short(3, 0);
         },
         "20 03 00 00 6f ff", "20 03 00 00 6f ff"},
        {"ids",
         [](XpRecordWriter &o) {
             o.IdShort(1, 7);
             o.IdLong(2, 8);
             o.IdInt64(3, 9, true);
             // With a false condition the id is missing from both forms. The other three ids are
             // missing from the checksum form only.
             o.IdLong(4, 1, false);
             o.Short(5, 1);
         },
         "20 01 00 07 30 02 00 00 00 08 e0 03 00 00 00 00 00 00 00 09 20 05 00 01 6f ff", "20 05 00 01 6f ff"},
    };
    for (const Case &c : cases) {
        Scripted record(c.script);
        EXPECT_EQ(WriteHex(record), c.hex) << c.what;
        EXPECT_EQ(ChecksumHex(record), c.checksumHex) << c.what;
    }
}

TEST(XpRecordWriterTest, ANestedRecordTakesTheWritersChecksumMode) {
    // the nested record leaves its id out only while the outer one is written for a checksum
    class Inner : public ZTStruct {
    public:
        int32_t Clear() override { return 0; }
        int32_t WriteValues(ZTTagWriter &writer) override {
            XpRecordWriter out(writer);
            out.IdLong(1, 42);
            out.Short(2, 3);
            return out.Finish(*this);
        }
    } inner;
    // The script captures the nested record by reference, so that record has to exist whenever the
    // outer one is written.
    Scripted outer([&](XpRecordWriter &o) { o.Struct(9, inner); });
    EXPECT_EQ(WriteHex(outer), "60 09 30 01 00 00 00 2a 20 02 00 03 6f ff 6f ff");
    EXPECT_EQ(ChecksumHex(outer), "60 09 20 02 00 03 6f ff 6f ff");
    // The checksum mode is lent to the nested record for the one pass only. Were it to stay set, a
    // later normal write would lose the id.
    EXPECT_EQ(inner.GetChecksumPass(), 0);
}

TEST(XpRecordArrTest, CopiesOwnsAndDeletesItsRecords) {
    XpRecordArr<XpTabAttrib> list;
    ASSERT_EQ(list.AddCopy(XpTabAttrib(1)), 0);
    ASSERT_EQ(list.AddCopy(XpTabAttrib(2)), 0);
    ASSERT_EQ(list.AddCopy(XpTabAttrib(3)), 0);
    XpRecordArr<XpTabAttrib> copy;
    ASSERT_EQ(copy.AddCopy(XpTabAttrib(9)), 0);
    // The assignment replaces the old content: the record with 9 is gone and the count is 3, not
    // 4.
    EXPECT_EQ(copy.AssignFrom(list), 0);
    ASSERT_EQ(copy.GetCount(), 3);
    EXPECT_EQ(copy.GetItem(2)->GetAlignment(), 3);
    // Different addresses show that each list has its own records, so deleting from one cannot
    // affect the other.
    EXPECT_NE(copy.GetItem(0), list.GetItem(0));
    // Assigning a list to itself must not empty it before copying.
    EXPECT_EQ(copy.AssignFrom(copy), 0);
    EXPECT_EQ(copy.GetCount(), 3);
    copy.DeleteItemAt(1);
    // Index 7 is past the end and is ignored, so only one record has been removed and the third
    // moves to index 1.
    copy.DeleteItemAt(7);
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy.GetItem(1)->GetAlignment(), 3);
    {
        // With allocation failing, the assignment has already dropped the old records and ends
        // with an empty list, while the source keeps its three. Callers cannot expect the former
        // content after ALLOCERR.
        psys::ScopedAllocFailure failing(0);
        EXPECT_EQ(copy.AssignFrom(list), ZTErr::ALLOCERR);
        EXPECT_EQ(copy.AddCopy(XpTabAttrib()), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(copy.GetCount(), 0);
    EXPECT_EQ(list.GetCount(), 3);
    copy.SetSize(0);
    XpRecordArr<XpMatrix> matrices;
    ASSERT_EQ(matrices.AddCopy(XpMatrix(2)), 0);
    EXPECT_EQ(matrices.GetItem(0)->GetA(), 2.0);
    // the deep records copy whole: names, attribute lists, storages
    XpTextStyle style;
    style.SetName(u"S");
    XpTextStyleArr styles;
    ASSERT_EQ(styles.AddCopy(style), 0);
    EXPECT_TRUE(styles.GetItem(0)->Equals(style));
    XpColorData color;
    ASSERT_EQ(color.GetFirstStorage().SetLong(101, 1), 0);
    XpColorDataArr colors;
    ASSERT_EQ(colors.AddCopy(color), 0);
    EXPECT_TRUE(colors.GetItem(0)->Equals(color));
}

} // namespace xp_record_writer_test
