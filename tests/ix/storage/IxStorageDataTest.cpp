// Records: the frame of type and members, reading into a record of another or an unknown kind,
// passing on bytes a class cannot read, defaults, equality and later versions of a class.
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxStorageData.h"
#include "ix/storage/IxWriter.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace ix_storage_data_test {

using testsupport::S;
using testsupport::U;
using testsupport::W;

std::string Hex(const ZTBuffer &buffer) {
    std::string out;
    char byte[4];
    for (int32_t i = 0; i < buffer.GetSize(); ++i) {
        std::snprintf(byte, sizeof(byte), i == 0 ? "%02X" : " %02X", buffer.GetData()[i]);
        out += byte;
    }
    return out;
}

void Fill(IxStorageData &record, const std::vector<uint8_t> &bytes) {
    EXPECT_EQ(0, record.GetBuffer().SetData(bytes.data(), static_cast<int32_t>(bytes.size())));
}

// A record of kind 21 with a number, a name, a wide title and a handle; version 2 of the class
// appended a flag that records of version 1 do not carry.
class Sample : public IxStorageData {
public:
    Sample() : IxStorageData(21) {}

    bool IsDefault() const override {
        return count == 0 && S(name).empty() && U(title).empty() && handle.IsNull() && flag == 1;
    }
    int32_t ReadMembers(IxReader &reader) override {
        int32_t rc = reader.ReadInt(count);
        rc = rc ? rc : reader.ReadString(name);
        rc = rc ? rc : reader.ReadWString(title);
        rc = rc ? rc : reader.ReadUIDRef(handle);
        if (rc != 0)
            return rc;
        // Absent in records of the first version: the default stays.
        int16_t read = 0;
        rc = reader.ReadShort(read);
        if (rc == ZTErr::SQL_BLSTRUCT)
            return 0;
        flag = read;
        return rc;
    }
    int32_t WriteMembers(IxWriter &writer) override {
        int32_t rc = writer.WriteInt(count);
        rc = rc ? rc : writer.WriteString(name);
        rc = rc ? rc : writer.WriteWString(title);
        rc = rc ? rc : writer.WriteUIDRef(handle);
        return rc ? rc : writer.WriteShort(flag);
    }

    int32_t count = 0;
    ZTString name;
    ZTWString title;
    IxUIDRef handle;
    int16_t flag = 1;
};

// A record whose class does not know its members.
class Opaque : public IxStorageData {
public:
    explicit Opaque(int32_t type) : IxStorageData(type) {}
};

// Writes one member, then fails.
class FailsAfterOneMember : public IxStorageData {
public:
    FailsAfterOneMember() : IxStorageData(4) {}
    int32_t WriteMembers(IxWriter &writer) override {
        EXPECT_EQ(0, writer.WriteShort(0x0102));
        return 0x7004D;
    }
};

const char *const kSampleHex = "00 00 00 15 "             // type 21
                               "FF FF FF FE "             // count -2
                               "00 02 6F 6B "             // name "ok"
                               "00 00 00 01 00 C4 "       // title "Ä"
                               "00 00 00 00 00 00 00 07 " // handle id 7
                               "00 00 00 00 00 00 00 09 " // database 9
                               "00 00";                   // flag 0

TEST(IxStorageData, ARecordIsItsTypeFollowedByItsMembers) {
    Sample record;
    record.count = -2;
    record.name = "ok";
    record.title = W(u"\u00C4");
    record.handle = IxUIDRef(9, 7);
    record.flag = 0;
    ASSERT_EQ(0, record.Write());
    EXPECT_EQ(kSampleHex, Hex(record.GetBuffer()));

    Sample back;
    back.GetBuffer() = record.GetBuffer();
    ASSERT_EQ(0, back.Read());
    EXPECT_EQ(-2, back.count);
    EXPECT_EQ("ok", S(back.name));
    EXPECT_EQ(u"\u00C4", U(back.title));
    EXPECT_EQ(IxUIDRef(9, 7), back.handle);
    EXPECT_EQ(0, back.flag);
}

TEST(IxStorageData, ARecordOfTheFirstVersionReadsWithTheLaterMembersDefault) {
    Sample record;
    Fill(record, {0, 0, 0, 21, 0, 0, 0, 5, 0, 1, 'x', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 4});
    record.flag = 1;
    ASSERT_EQ(0, record.Read());
    EXPECT_EQ(5, record.count);
    EXPECT_EQ("x", S(record.name));
    EXPECT_EQ(IxUIDRef(4, 3), record.handle);
    EXPECT_EQ(1, record.flag);

    // A member in the middle that is cut short is an error.
    Sample cut;
    Fill(cut, {0, 0, 0, 21, 0, 0, 0, 5, 0, 4, 'x'});
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, cut.Read());
}

TEST(IxStorageData, AFreshRecordWithoutMembersIsItsFourTypeBytes) {
    IxStorageData record(21);
    EXPECT_TRUE(record.IsDefault());
    ASSERT_EQ(0, record.Write());
    EXPECT_EQ("00 00 00 15", Hex(record.GetBuffer()));
    EXPECT_FALSE(record.IsDefault());

    // Empty again, of the same kind.
    record.ClearBuffer();
    EXPECT_TRUE(record.IsDefault());
    EXPECT_EQ(21, record.GetType());
    EXPECT_EQ(0, record.GetBuffer().GetSize());

    IxStorageData negative(-2);
    ASSERT_EQ(0, negative.Write());
    EXPECT_EQ("FF FF FF FE", Hex(negative.GetBuffer()));
}

TEST(IxStorageData, ABufferOfAnotherKindIsRefusedOrTeachesAnUnknownRecordItsKind) {
    const std::vector<uint8_t> typeThree = {0, 0, 0, 3, 0, 0, 0, 1};

    // Of another kind: refused, members and type untouched.
    Sample known;
    known.count = 44;
    Fill(known, {0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, known.Read());
    EXPECT_EQ(44, known.count);
    EXPECT_EQ(21, known.GetType());

    Opaque one(1);
    Fill(one, typeThree);
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, one.Read());
    EXPECT_EQ(1, one.GetType());

    // Of unknown kind: learns 3 and reads nothing, so a receiver can tell what it got.
    Opaque unknown(0);
    Fill(unknown, typeThree);
    EXPECT_EQ(0, unknown.Read());
    EXPECT_EQ(3, unknown.GetType());

    // No bytes at all: the type cannot be read.
    IxStorageData empty(3);
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, empty.Read());
    Opaque shortType(3);
    Fill(shortType, {0, 0, 0});
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, shortType.Read());
}

TEST(IxStorageData, AClassThatWritesNoMembersPassesOnTheBytesItWasReadFrom) {
    Opaque record(7);
    Fill(record, {0, 0, 0, 7, 0xDE, 0xAD, 0xBE, 0xEF});
    ASSERT_EQ(0, record.Read());
    ASSERT_EQ(0, record.Write());
    EXPECT_EQ("00 00 00 07 DE AD BE EF", Hex(record.GetBuffer()));

    // With no bytes yet it gets its type.
    Opaque fresh(7);
    ASSERT_EQ(0, fresh.Write());
    EXPECT_EQ("00 00 00 07", Hex(fresh.GetBuffer()));

    // A class that knows its members writes them anew.
    Sample sample;
    Fill(sample, {0, 0, 0, 21, 0xDE, 0xAD, 0xBE, 0xEF});
    sample.count = 1;
    ASSERT_EQ(0, sample.Write());
    EXPECT_EQ("00 00 00 15 00 00 00 01", Hex(sample.GetBuffer()).substr(0, 23));
}

TEST(IxStorageData, AFailingWriteReplacesTheBufferWithWhatWasWrittenAndReportsTheError) {
    FailsAfterOneMember record;
    Fill(record, {0, 0, 0, 4, 9, 9, 9, 9, 9});
    EXPECT_EQ(0x7004D, record.Write());
    EXPECT_EQ("00 00 00 04 01 02", Hex(record.GetBuffer()));
}

TEST(IxStorageData, CopiesShareTheBytesAndEqualityComparesTypeAndBytesOnly) {
    Sample a;
    a.count = 3;
    ASSERT_EQ(0, a.Write());
    Sample b(a);
    EXPECT_EQ(a.GetBuffer().GetData(), b.GetBuffer().GetData());
    EXPECT_EQ(3, b.count);
    EXPECT_TRUE(a.Equals(b));

    // Members are not compared: only what was written.
    b.count = 4;
    EXPECT_TRUE(a.Equals(b));
    ASSERT_EQ(0, b.Write());
    EXPECT_FALSE(a.Equals(b));
    // The copy's new bytes left the original's alone.
    EXPECT_EQ("00 00 00 15 00 00 00 03", Hex(a.GetBuffer()).substr(0, 23));

    // Same bytes, other type; both empty, other type.
    Opaque x(1), y(2);
    EXPECT_FALSE(x.Equals(y));
    Fill(x, {1, 2});
    Fill(y, {1, 2});
    EXPECT_FALSE(x.Equals(y));
    Opaque z(1);
    Fill(z, {1, 2});
    EXPECT_TRUE(x.Equals(z));

    Opaque assigned(9);
    assigned = x;
    EXPECT_EQ(1, assigned.GetType());
    EXPECT_TRUE(assigned.Equals(x));
}

} // namespace ix_storage_data_test
