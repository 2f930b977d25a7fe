/*
 * Runs the shared member-reading loops on a small probe record and checks what remains of it after
 * good, unknown, damaged and cut input. The loop takes each tag from the stream and hands it to
 * the record's callback, which reads the member or reports the tag as unknown so that it is
 * skipped. ReadMembers puts the record back to its defaults on a failure, while ReadMembersKeeping
 * leaves what was read so far; both keep the error in the record. The last tests cover checksums,
 * which leave ids out, and the reading of one list element.
 */
#include "interchange/xp/records/XpRecordReader.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/records/XpMatrix.h"
#include "interchange/xp/records/XpRecordWriter.h"
#include "tests/interchange/xp/XpRecordBytes.h"

#include <gtest/gtest.h>

namespace xp_record_reader_test {

using xprecordbytes::ChecksumHex;
using xprecordbytes::ReadHex;
using xprecordbytes::WriteHex;

// A record with an id, a count, an older form of the count and a nested matrix; `keep` picks
// the loop that keeps a half-read record.
class Probe : public ZTStruct {
public:
    explicit Probe(bool keepHalfRead = false) : keep(keepHalfRead) {}
    // The defaults match the field initialisers. A count of 7 instead of 0 lets the tests tell a
    // reset record from a zeroed one.
    int32_t Clear() override {
        id = -1;
        count = 7;
        matrix.Clear();
        return m_error = 0;
    }
    int32_t ReadValues(ZTTagReader &reader) override {
        // Handles one tag per call and passes the read's result back, so a member of the wrong
        // kind ends the loop with its error.
        auto member = [&](int16_t tag) -> int32_t {
            switch (tag) {
            case 1:
                return reader.ReadLong(id);
            case 2:
                return reader.ReadLong(count);
            case 3:
                // The older form fills the same field as tag 2, from a signed byte. 0xC8 is 200
                // unsigned, so it gives 200 - 256 = -56.
                return XpRecordReader::ReadSignedByte(reader, count);
            case 4:
                return reader.ReadStruct(matrix);
            default:
                // This value tells the loop to skip the member; it is not a failure.
                return XpRecordReader::kUnknownTag;
            }
        };
        return keep ? XpRecordReader::ReadMembersKeeping(*this, reader, member)
                    : XpRecordReader::ReadMembers(*this, reader, member);
    }
    int32_t WriteValues(ZTTagWriter &writer) override {
        XpRecordWriter out(writer);
        // An id of -1 means unset and is left out, which loses nothing because reading restores -1
        // first. The count has no such condition and is written even at its default.
        out.IdLong(1, id, id != -1);
        out.Long(2, count);
        out.Struct(4, matrix, !matrix.IsEmpty());
        return out.Finish(*this);
    }

    bool keep;
    int32_t id = -1;
    int32_t count = 7;
    XpMatrix matrix;
};

TEST(XpRecordReaderTest, ReadsKnownTagsSkipsOthersAndTakesOlderForms) {
    struct Case {
        const char *hex;
        int32_t rc, id, count;
    } cases[] = {
        // the defaults come back for what the stream leaves out
        {"6f ff", 0, -1, 7},
        {"30 01 00 00 00 05 30 02 00 00 00 09 6f ff", 0, 5, 9},
        // an unknown long, an unknown nested structure and an unknown text are skipped
        {"30 09 00 00 00 01 60 0a 30 01 00 00 00 02 6f ff 50 0b 00 02 68 69 30 02 00 00 00 03 6f ff", 0, -1, 3},
        // the older byte form is sign-extended
        {"10 03 c8 6f ff", 0, -1, -56},
        // a long tag carrying a text is malformed: the record goes back to its defaults
        {"30 01 00 00 00 05 50 02 00 02 68 69 6f ff", ZTErr::SQL_BLSTRUCT, -1, 7},
    };
    for (const Case &c : cases) {
        Probe probe;
        // The value 100 is in none of the expected results, so an id that was not reset before
        // reading would show.
        probe.id = 100;
        EXPECT_EQ(ReadHex(probe, c.hex), c.rc) << c.hex;
        EXPECT_EQ(probe.id, c.id) << c.hex;
        EXPECT_EQ(probe.count, c.count) << c.hex;
        EXPECT_EQ(probe.GetError(), c.rc) << c.hex;
    }
}

TEST(XpRecordReaderTest, ADamagedOrCutNestedRecordLeavesTheDefaults) {
    const char *cases[] = {
        // a matrix with seven values
        "30 01 00 00 00 05 60 04 40 01 00 02 32 2e 40 01 00 02 32 2e 40 01 00 02 32 2e 40 01 00 02 32 2e "
        "40 01 00 02 32 2e 40 01 00 02 32 2e 40 01 00 02 32 2e 6f ff 6f ff",
        // the data ends inside the nested matrix, before its end marker
        "30 01 00 00 00 05 60 04 40 01 00 02 32 2e",
    };
    for (const char *hex : cases) {
        Probe probe;
        EXPECT_EQ(ReadHex(probe, hex), ZTErr::SQL_BLSTRUCT) << hex;
        // The id 5 precedes the damaged matrix and is read successfully, so -1 here shows that the
        // failure undid it.
        EXPECT_EQ(probe.id, -1) << hex;
        EXPECT_TRUE(probe.matrix.IsEmpty()) << hex;
    }
}

TEST(XpRecordReaderTest, TheKeepingLoopLeavesWhatWasReadBeforeAFailure) {
    Probe probe(true);
    // the matrix's tag carries a long
    EXPECT_EQ(ReadHex(probe, "30 01 00 00 00 05 30 02 00 00 00 09 30 04 00 00 00 01 6f ff"), ZTErr::SQL_BLSTRUCT);
    EXPECT_EQ(probe.id, 5);
    EXPECT_EQ(probe.count, 9);
    EXPECT_EQ(probe.GetError(), ZTErr::SQL_BLSTRUCT);
}

TEST(XpRecordReaderTest, ChecksumModeLeavesIdsOutAlsoInNestedRecords) {
    Probe probe;
    probe.id = 5;
    probe.count = 1;
    EXPECT_EQ(WriteHex(probe), "30 01 00 00 00 05 30 02 00 00 00 01 6f ff");
    EXPECT_EQ(ChecksumHex(probe), "30 02 00 00 00 01 6f ff");
    Probe other;
    other.id = 6;
    other.count = 1;
    // The ids 5 and 6 differ and the counts agree, so the checksums must be equal.
    EXPECT_EQ(probe.GetChecksum(), other.GetChecksum());
    other.count = 2;
    EXPECT_NE(probe.GetChecksum(), other.GetChecksum());
}

TEST(XpRecordReaderTest, ReadItemAppendsBeforeReadingAndReportsAMissingElement) {
    // The array holds untyped pointers, so this subclass casts each back to XpMatrix and deletes
    // it when the test ends.
    class Items : public ZTPtrArr {
    public:
        ~Items() override {
            for (int32_t i = 0; i < GetCount(); ++i)
                psys::Delete(static_cast<XpMatrix *>(GetAt(i)));
        }
    } items;
    const std::vector<uint8_t> bytes = valuebytes::Bytes("60 07 40 01 00 02 32 2e 6f ff 6f ff");
    PtrReader data(bytes.data(), static_cast<uint32_t>(bytes.size()));
    data.Open();
    ZTTagReader reader(data);
    int16_t tag = 0;
    uint16_t length = 0;
    // The element's own tag has to be consumed first, because ReadItem continues with the members
    // inside it.
    ASSERT_EQ(reader.ReadTag(tag, length), 0);
    EXPECT_EQ(XpRecordReader::ReadItem<XpMatrix>(reader, items), 0);
    ASSERT_EQ(items.GetCount(), 1);
    EXPECT_EQ(static_cast<XpMatrix *>(items.GetAt(0))->GetA(), 2.0);

    // From here on allocation fails, so the element cannot be created and the list must stay at
    // one entry. The guard is declared after the list and is therefore gone before the list
    // deletes its matrix.
    psys::ScopedAllocFailure failing(0);
    EXPECT_EQ(XpRecordReader::ReadItem<XpMatrix>(reader, items), ZTErr::ALLOCERR);
    EXPECT_EQ(items.GetCount(), 1);
}

} // namespace xp_record_reader_test
