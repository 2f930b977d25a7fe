/*
 * Exercises an inline object that holds a run of raw bytes: its stored form, what it accepts on
 * reading, and how the inline object factory compares, creates and copies it. Fill and Bytes move
 * text in and out, while Hex and ReadHex carry the stored form from one object to another. The
 * factory finds the class through routines that the fixture installs, so the factory tests depend
 * on it.
 */
#include "interchange/xp/objects/IxBinaryObj.h"

#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxInlineObjFactory.h"
#include "tests/interchange/xp/XpStreamBytes.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace IxBinaryObjTest {

using xp_stream_bytes::Hex;
using xp_stream_bytes::ReadHex;

// The length comes from strlen, so the terminating zero is not stored and the bytes can't contain
// a zero: "abc" gives a size of 3.
void Fill(IxBinaryObj &object, const char *bytes) {
    ASSERT_EQ(0, object.GetBinary().SetData(bytes, static_cast<uint32_t>(std::strlen(bytes))));
}

std::string Bytes(const IxBinaryObj &object) {
    const ZTBinary &data = object.GetBinary();
    // The size is passed along because Fill stores no terminator to stop at.
    return std::string(reinterpret_cast<const char *>(data.GetData()), data.GetSize());
}

class IxBinaryObjTest : public ::testing::Test {
protected:
    // The fixture object is made anew for each test, so the routines are in place before the test
    // body calls the factory.
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> m_binary{IxBinaryObjInlineSlot, IxBinaryObjInlineRoutines()};
};

TEST_F(IxBinaryObjTest, StoredFormIsCountThenBytes) {
    IxBinaryObj empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(0, empty.GetLibType());
    const std::string emptyBytes = Hex(*empty.GetData());
    IxBinaryObj readEmpty;
    // One byte is put in first, so the read has to drop the old content and can't pass by leaving
    // the object as it was.
    Fill(readEmpty, "x");
    ASSERT_EQ(0, ReadHex(*readEmpty.GetData(), emptyBytes));
    EXPECT_TRUE(readEmpty.IsEmpty()) << "no members at all reads back as empty";

    IxBinaryObj object;
    Fill(object, "abc");
    const std::string bytes = Hex(*object.GetData());
    IxBinaryObj back;
    ASSERT_EQ(0, ReadHex(*back.GetData(), bytes));
    EXPECT_EQ("abc", Bytes(back));
    // Writing the object again must give the same bytes, which would show a member lost or added
    // on the way.
    EXPECT_EQ(bytes, Hex(*back.GetData()));
    EXPECT_GT(bytes.size(), emptyBytes.size());
}

// Stored forms written member by member: what each reads as.
struct StreamCase {
    const char *name;
    int32_t order; // 0: count then bytes, 1: bytes then count, 2: a foreign member, 3: count above the bytes
    int32_t rc;
    const char *content;
};

TEST_F(IxBinaryObjTest, ReadingStoredForms) {
    const StreamCase cases[] = {
        {"count then bytes", 0, 0, "hello"},
        {"bytes before their count are passed over", 1, 0, ""},
        {"a foreign member is malformed", 2, ZTErr::SQL_BLSTRUCT, ""},
        {"a count above the stored bytes is malformed", 3, ZTErr::SQL_BLSTRUCT, ""},
    };
    for (const StreamCase &c : cases) {
        ZTBuffer buffer;
        {
            ZTBufferWriter out(buffer);
            ZTTagWriter writer(out);
            // When the bytes come first, the reader has no count for them yet. It skips them, and
            // the count of 5 that follows does not bring them back: the read returns 0 with empty
            // content.
            if (c.order == 1) {
                ASSERT_EQ(0, writer.WriteBytes(2, "hello", 5));
                ASSERT_EQ(0, writer.WriteLong(1, 5));
            } else {
                // Order 3 announces 9 bytes although 5 are stored, so the reader has to notice
                // that the data falls short.
                ASSERT_EQ(0, writer.WriteLong(1, c.order == 3 ? 9 : 5));
                if (c.order == 2) {
                    // Tag 7 is neither the count (1) nor the bytes (2), and this class fails on it
                    // instead of skipping it.
                    ASSERT_EQ(0, writer.WriteLong(7, 1));
                }
                ASSERT_EQ(0, writer.WriteBytes(2, "hello", 5));
            }
            ASSERT_EQ(0, writer.WriteEnd());
        }
        IxBinaryObj object;
        // The earlier content must not survive, not even a failed read: both malformed cases
        // expect an empty object and not "old".
        Fill(object, "old");
        ZTBufferReader in(buffer);
        EXPECT_EQ(c.rc, object.GetData()->Read(in)) << c.name;
        EXPECT_EQ(c.content, Bytes(object)) << c.name;
    }
}

TEST_F(IxBinaryObjTest, EqualOnlyWithEqualBytes) {
    IxBinaryObj a;
    IxBinaryObj b;
    IxBinaryObj c;
    Fill(a, "abcd");
    Fill(b, "abcd");
    Fill(c, "abce");
    EXPECT_TRUE(IxInlineObjFactory::Compare(IxInlineObjType::Binary, &a, &b));
    EXPECT_FALSE(IxInlineObjFactory::Compare(IxInlineObjType::Binary, &a, &c)) << "same count, other bytes";
    // A missing second object counts as unequal, and the call has to cope with the null pointer.
    EXPECT_FALSE(IxInlineObjFactory::Compare(IxInlineObjType::Binary, &a, nullptr));
    IxBinaryObj e1;
    IxBinaryObj e2;
    EXPECT_TRUE(IxInlineObjFactory::Compare(IxInlineObjType::Binary, &e1, &e2));
}

TEST_F(IxBinaryObjTest, FactoryMakesAndCopiesByPair) {
    IIxInlineObj *made = nullptr;
    ASSERT_EQ(0, IxInlineObjFactory::Create(0, IxInlineObjType::Binary, made));
    // The caller owns what Create and Copy return. The raw pointers stay usable until the owners
    // go at the end of the test.
    std::unique_ptr<IIxInlineObj> owned(made);
    ASSERT_NE(nullptr, dynamic_cast<IxBinaryObj *>(made));
    EXPECT_TRUE(made->IsEmpty());

    Fill(*static_cast<IxBinaryObj *>(made), "data");
    IIxInlineObj *copy = nullptr;
    ASSERT_EQ(0, IxInlineObjFactory::Copy(IxInlineObjType::Binary, made, copy));
    std::unique_ptr<IIxInlineObj> ownedCopy(copy);
    EXPECT_EQ("data", Bytes(*static_cast<IxBinaryObj *>(copy)));
    EXPECT_TRUE(IxInlineObjFactory::Compare(IxInlineObjType::Binary, made, copy));

    // Pairs no class serves are malformed records.
    const struct {
        // Both halves of the pair count: Binary works with library type 0 above and is refused
        // with 2.
        int32_t libType;
        int16_t type;
    } unknown[] = {{2, IxInlineObjType::Binary}, {0, IxInlineObjType::LayObj}, {3, IxInlineObjType::Table}};
    for (const auto &pair : unknown) {
        // The pointer starts out non-null, so the check for null proves that a failed call resets
        // it. Otherwise a caller could delete an object that belongs to someone else.
        IIxInlineObj *none = made;
        EXPECT_EQ(ZTErr::SQL_BLSTRUCT, IxInlineObjFactory::Create(pair.libType, pair.type, none));
        EXPECT_EQ(nullptr, none);
    }
    IIxInlineObj *none = made;
    // The type passed in counts, not the class of the source: made is a binary object, yet a copy
    // as Table is refused.
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, IxInlineObjFactory::Copy(IxInlineObjType::Table, made, none));
    EXPECT_EQ(nullptr, none);
}

} // namespace IxBinaryObjTest
