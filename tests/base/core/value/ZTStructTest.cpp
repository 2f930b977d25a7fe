/*
 * Reads tagged value streams into structures and writes them back, first with the generic
 * ZTStruct, then with records that override ReadValues and WriteValues. Streams are built by a
 * ZTTagWriter inside Written or spelled as hex for Bytes; a BytesReader feeds them to Read, and a
 * RecordingWriter catches what Write puts out. Where written bytes are compared with the source,
 * the StreamMode that was in force when the stream was built must still be in force for the write.
 * The record classes keep the version and checksum pass they were handed in fields, which the
 * tests look at afterwards.
 */
#include "base/core/value/ZTStruct.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTCrc32.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "platform/sys/Memory.h"
#include "tests/base/core/stream/TestStreams.h"
#include "tests/base/core/value/ZTTagStreamTestUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zt_struct_test {

using streamtest::Pattern;
using streamtest::RecordingWriter;
using tagtest::Bytes;
using tagtest::BytesReader;
using tagtest::Hex;
using tagtest::StreamMode;
using tagtest::Written;

// The one code these tests expect for a malformed or cut stream; a stream that ends in an allowed
// place gives 0 instead.
constexpr int32_t kBad = ZTErr::SQL_BLSTRUCT;

// Returns the bytes even when the write fails, so a caller that cares about the result has to pass
// rc.
std::string Write(ZTBlob &blob, int32_t *rc = nullptr) {
    RecordingWriter out;
    int32_t result = blob.Write(out);
    if (rc)
        *rc = result;
    return out.bytes;
}

std::string BinaryText(const ZTBinary &b) {
    return std::string(reinterpret_cast<const char *>(b.GetData()), b.GetSize());
}

// A record of every kind, including a nested structure and a byte value large enough to be
// collected in pieces.
std::string RichStream() {
    const std::string big = Pattern(40000);
    return Written([&](ZTTagWriter &w) {
        int32_t rc = 0;
        // Keeps the first error only. The writes after it still run, because the argument is
        // evaluated before step is called, but their results no longer change rc.
        auto step = [&](int32_t r) {
            if (rc == 0)
                rc = r;
        };
        step(w.WriteByte(1, 0));
        step(w.WriteByte(2, 200));
        // 200 fits an unsigned byte, so compact mode stores this short as type 1; the negative -2
        // below stays type 2. In the same way 40000 shrinks from type 3 to type 2 and -40000 does
        // not.
        step(w.WriteShort(3, 200));
        step(w.WriteShort(4, -2));
        step(w.WriteLong(5, 40000));
        step(w.WriteLong(6, -40000));
        step(w.WriteInt64(7, -5));
        step(w.WriteDouble(8, 0.5));
        step(w.WriteDouble(9, 0.0));
        step(w.WriteString(10, ZTString("abc")));
        step(w.WriteString(11, ZTString()));
        step(w.WriteWString(12, ZTWString(u"wide")));
        step(w.WriteWString(13, ZTWString(u"\u20AC\u20AC")));
        step(w.WriteBytes(14, big.data(), 3));
        step(w.WriteBytes(15, big.data(), 40000));
        // Opens a nested structure, so the ids start over at 1. Each opened structure needs its
        // own WriteEnd: the two in a row below close the inner and then the outer one, and the
        // last WriteEnd closes the record itself.
        step(w.WriteStructTag(16));
        step(w.WriteLong(1, 7));
        step(w.WriteStructTag(2));
        step(w.WriteString(1, ZTString("deep")));
        step(w.WriteEnd());
        step(w.WriteEnd());
        step(w.WriteBytes(17, nullptr, 0));
        step(w.WriteEnd());
        return rc;
    });
}

TEST(ZTStruct, GenericMembersWriteBackByteForByte) {
    // The type a member has after reading in each mode. Type 13 is the zero form, which compact
    // mode uses for the zero byte, 0.0, the empty string and the empty byte value; wide text comes
    // back as type 9 in both modes.
    struct Expected {
        int32_t id;
        int32_t plainType;
        int32_t compactType;
    } expected[] = {
        {1, 1, 13}, {2, 1, 1},   {3, 2, 1},  {4, 2, 2},  {5, 3, 2},  {6, 3, 3},  {7, 14, 14}, {8, 4, 4},   {9, 4, 13},
        {10, 5, 5}, {11, 5, 13}, {12, 9, 9}, {13, 9, 9}, {14, 7, 7}, {15, 7, 7}, {16, 6, 6},  {17, 7, 13},
    };
    for (bool compact : {false, true}) {
        // Stays in force for the whole pass. The stream is built, written back and measured under
        // the same mode, without which the byte comparison below could not hold.
        StreamMode mode(compact);
        const std::string bytes = RichStream();
        ZTStruct s;
        BytesReader in(bytes);
        ASSERT_EQ(s.Read(in), 0) << compact;
        EXPECT_EQ(s.GetError(), 0);
        // Has to stop the test on a mismatch, since the loop uses the member count to index
        // expected.
        ASSERT_EQ(s.GetMemberCount(), int32_t(std::size(expected)));
        for (int32_t i = 0; i < s.GetMemberCount(); ++i) {
            EXPECT_EQ(s.GetMember(i)->id, expected[i].id) << i;
            EXPECT_EQ(s.GetMember(i)->type, compact ? expected[i].compactType : expected[i].plainType)
                << "member " << expected[i].id << (compact ? " compact" : " plain");
        }
        // Member 3 keeps its value in the field that belongs to its stored type: byteValue when
        // compact mode made it a byte, shortValue otherwise.
        EXPECT_EQ(s.GetMember(2)->type == 1 ? s.GetMember(2)->value.byteValue : s.GetMember(2)->value.shortValue, 200);
        EXPECT_EQ(s.GetMember(6)->value.int64Value, -5);
        EXPECT_EQ(s.GetMember(7)->value.doubleValue, 0.5);
        EXPECT_STREQ(s.GetMember(9)->GetString()->GetText(), "abc");
        EXPECT_TRUE(s.GetMember(11)->GetWString()->EqualsText(u"wide"));
        EXPECT_TRUE(s.GetMember(12)->GetWString()->EqualsText(u"\u20AC\u20AC"));
        EXPECT_EQ(BinaryText(*s.GetMember(14)->GetBinary()), Pattern(40000));
        const ZTStruct *nested = s.GetMember(15)->GetStruct();
        ASSERT_NE(nested, nullptr);
        ASSERT_EQ(nested->GetMemberCount(), 2);
        const ZTStruct *deep = nested->GetMember(1)->GetStruct();
        ASSERT_NE(deep, nullptr);
        EXPECT_STREQ(deep->GetMember(0)->GetString()->GetText(), "deep");
        // Asking a member for a kind it does not hold gives null; member 1 is a number, not a
        // string.
        EXPECT_EQ(s.GetMember(0)->GetString(), nullptr);

        int32_t rc = -1;
        EXPECT_EQ(Hex(Write(s, &rc)), Hex(bytes)) << (compact ? "compact" : "plain");
        EXPECT_EQ(rc, 0);
        // Length and checksum cover the complete written form, the closing end marker included.
        // The checksum is the CRC-32 of those bytes started from 0.
        EXPECT_EQ(s.GetLength(), int32_t(bytes.size()));
        EXPECT_EQ(s.GetChecksum(), ZTCrc32(reinterpret_cast<const uint8_t *>(bytes.data()), uint32_t(bytes.size()), 0));
    }
}

TEST(ZTStruct, UnusualStoredFormsBecomeTheirRecordTypes) {
    // UTF-8 text is kept as wide text, fixed and packed doubles as doubles, zeros stay zeros;
    // written back plainly, each takes its plain form.
    ZTStruct s;
    // The fixed double 00 01 80 00 is 0x18000, and divided by 65536 that is 1.5. The last member
    // has the short head: id 5 comes first, then type 5 with a one-byte length. There is no end
    // marker, which is allowed at the top level.
    BytesReader in(Bytes("A0 01 00 02 68 69  B0 02 00 01 80 00  C0 03 01 1A  D0 04  00 05 50 01 7A"));
    ASSERT_EQ(s.Read(in), 0);
    ASSERT_EQ(s.GetMemberCount(), 5);
    // The types are those of the values and not of the stored forms: the short-headed text is an
    // ordinary type 5 string.
    const int32_t types[] = {9, 4, 4, 13, 5};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(s.GetMember(i)->type, types[i]) << i;
    EXPECT_EQ(s.GetMember(1)->value.doubleValue, 1.5);
    EXPECT_EQ(s.GetMember(2)->value.doubleValue, 1.0);
    // Set only now, because reading accepts these forms in either mode; the mode decides how
    // members are written.
    StreamMode plain(false);
    // The zero member stays D0 04 even in plain mode, since its original type was not stored. The
    // text gets a two-byte length, and an end marker is added although the input had none.
    EXPECT_EQ(Hex(Write(s)), "90 01 00 00 00 02 00 68 00 69 40 02 00 03 31 2E 35 40 03 00 02 31 2E D0 04 50 05 00 01 "
                             "7A 6F FF");
}

TEST(ZTStruct, EmptyCutAndMalformedStreams) {
    struct Case {
        const char *name;
        const char *hex;
        int32_t result;
        // Members left after the read. Those completed before an error are kept, while the one
        // that failed is not added: in the type 8 case the byte with id 1 remains.
        int32_t members;
    } cases[] = {
        {"empty data", "", 0, 0},
        {"only the end marker", "6F FF", 0, 0},
        {"no end marker", "10 01 05", 0, 1},
        {"ends right after a tag", "30 01", kBad, 0},
        {"ends inside a value", "30 01 00 00", kBad, 0},
        {"nested without end", "60 01 10 02 05", kBad, 0},
        {"type 8 member", "10 01 05 80 02", kBad, 1},
        {"type 15 member", "F0 02", kBad, 0},
        {"data after the end marker is not read", "10 01 05 6F FF 30", 0, 1},
    };
    // The end marker is optional at the top level but required for a nested structure. In the last
    // case the trailing 30 would be a cut tag if it were read, so a result of 0 shows that reading
    // stopped at the marker.
    for (const Case &c : cases) {
        ZTStruct s;
        BytesReader in(Bytes(c.hex));
        EXPECT_EQ(s.Read(in), c.result) << c.name;
        EXPECT_EQ(s.GetError(), c.result) << c.name;
        EXPECT_EQ(s.GetMemberCount(), c.members) << c.name;
    }
}

TEST(ZTStruct, ReadingReplacesAndClearDeletes) {
    ZTStruct s;
    BytesReader first(Bytes("10 01 05 10 02 06"));
    ASSERT_EQ(s.Read(first), 0);
    // One member against the two of the first stream, so appending instead of replacing would show
    // in the count.
    BytesReader second(Bytes("10 07 08"));
    ASSERT_EQ(s.Read(second), 0);
    ASSERT_EQ(s.GetMemberCount(), 1);
    EXPECT_EQ(s.GetMember(0)->id, 7);
    EXPECT_FALSE(s.IsEmpty());
    // Plants an error so that the check after Clear proves it was reset.
    s.SetError(5);
    EXPECT_EQ(s.Clear(), 0);
    EXPECT_EQ(s.GetError(), 0);
    EXPECT_EQ(s.GetMemberCount(), 0);
    // IsEmpty does not follow the member count: it is false here with no members, just as it was
    // with one.
    EXPECT_FALSE(s.IsEmpty());
    // The zero value read into a nested structure clears it too.
    BytesReader zero(Bytes("D0 01"));
    ZTTagReader r(zero);
    int16_t id = 0;
    uint16_t length = 0;
    // ReadStruct works on the tag read last, so the tag must be taken first. Refilling s from a
    // separate reader in between leaves that tag pending in r.
    ASSERT_EQ(r.ReadTag(id, length), 0);
    BytesReader again(Bytes("10 07 08"));
    ASSERT_EQ(s.Read(again), 0);
    EXPECT_EQ(r.ReadStruct(s), 0);
    EXPECT_EQ(s.GetMemberCount(), 0);
}

TEST(ZTStruct, AllocationFailuresAreReportedAndFreeEverything) {
    StreamMode mode(true);
    const std::string bytes = RichStream();
    int32_t failures = 0;
    // ok is the number of allocations let through before one fails. Raising it by one each round
    // moves the failure to each allocation of the read in turn, until the read needs no more than
    // ok and succeeds.
    for (long ok = 0;; ++ok) {
        ZTStruct s;
        BytesReader in(bytes);
        int32_t rc;
        {
            // Limited to the read, so that the write and the test's own strings below can allocate
            // normally.
            psys::ScopedAllocFailure fail(ok);
            rc = s.Read(in);
        }
        if (rc == 0) {
            EXPECT_EQ(Hex(Write(s)), Hex(bytes)) << "after " << ok << " allocations";
            break;
        }
        ASSERT_EQ(rc, ZTErr::ALLOCERR) << "after " << ok << " allocations";
        ++failures;
        ASSERT_LT(ok, 10000) << "reading never succeeds";
    }
    // Guards against a pass without meaning: if the failures were not reaching the read, the first
    // round would succeed and nothing would have been tried.
    EXPECT_GT(failures, 10);
}

TEST(ZTStruct, WriterErrorsStopTheWrite) {
    ZTStruct s;
    BytesReader in(Bytes("10 01 05 60 02 10 03 06 6F FF"));
    ASSERT_EQ(s.Read(in), 0);
    // failAt counts writer calls from 0. The failing call is recorded too, so failAt + 1 calls
    // show that nothing was sent after the error, whether it struck in the outer or the nested
    // structure.
    for (int failAt = 0; failAt < 4; ++failAt) {
        RecordingWriter out(0x70007, failAt);
        EXPECT_EQ(s.Write(out), 0x70007) << failAt;
        EXPECT_EQ(s.GetError(), 0x70007);
        EXPECT_EQ(out.calls.size(), size_t(failAt + 1)) << failAt;
    }
    // The nested structure must not keep a checksum pass from a write that was broken off.
    EXPECT_EQ(s.GetMember(1)->GetStruct()->GetChecksumPass(), 0);
}

TEST(ZTStruct, NestingDepthIsBounded) {
    // Makes depth structures inside each other, each with id 1, around a single byte member. The
    // markers close only the nested ones; the top level has none, so the written form is longer by
    // one 6F FF.
    auto nested = [](int depth) {
        std::string bytes;
        for (int i = 0; i < depth; ++i)
            bytes += Bytes("60 01");
        bytes += Bytes("10 02 05");
        for (int i = 0; i < depth; ++i)
            bytes += Bytes("6F FF");
        return bytes;
    };
    struct Case {
        int depth;
        int32_t result;
    } cases[] = {{ZTTagReader::kMaxNesting, 0}, {ZTTagReader::kMaxNesting + 1, kBad}, {100000, kBad}};
    for (const Case &c : cases) {
        ZTStruct s;
        BytesReader in(nested(c.depth));
        EXPECT_EQ(s.Read(in), c.result) << c.depth;
        if (c.result == 0) {
            const ZTStruct *inner = &s;
            // Each step enters the only member of the current structure, so after depth steps
            // inner is the one that holds the byte.
            for (int i = 0; i < c.depth; ++i)
                inner = inner->GetMember(0)->GetStruct();
            EXPECT_EQ(inner->GetMember(0)->value.byteValue, 5);
            EXPECT_EQ(Write(s), nested(c.depth) + Bytes("6F FF"));
        }
    }
}

TEST(ZTStruct, EqualValuesCompareEqual) {
    ZTStruct a, b, c;
    BytesReader ia(Bytes("10 01 05 50 02 00 01 41"));
    // The same values as a, but with an explicit end marker: equality depends on the values and
    // not on how the source stream ended. The third stream differs in the last text byte only.
    BytesReader ib(Bytes("10 01 05 50 02 00 01 41 6F FF"));
    BytesReader ic(Bytes("10 01 05 50 02 00 01 42"));
    ASSERT_EQ(a.Read(ia), 0);
    ASSERT_EQ(b.Read(ib), 0);
    ASSERT_EQ(c.Read(ic), 0);
    EXPECT_TRUE(ZTBlobEqual(a, b));
    EXPECT_FALSE(ZTBlobEqual(a, c));
}

// A record of its own: a point with a label and a stamp that stays out of its checksum.
class PointRecord : public ZTStruct {
public:
    // Runs until ReadTag or a value read gives a nonzero code, and returns that code even at the
    // regular end of the record. Read turns the end code into 0, so a record needs no end check of
    // its own.
    int32_t ReadValues(ZTTagReader &r) override {
        // A member absent from the stream must end up zero or empty and not keep the value of an
        // earlier read.
        x = y = stamp = 0;
        label.Empty();
        readVersion = r.GetVersion();
        for (;;) {
            int16_t id = 0;
            uint16_t length = 0;
            int32_t rc = r.ReadTag(id, length);
            if (rc == 0) {
                switch (id) {
                case 1:
                    rc = r.ReadLong(x);
                    break;
                case 2:
                    rc = r.ReadLong(y);
                    break;
                case 3:
                    rc = r.ReadWString(label);
                    break;
                case 9:
                    rc = r.ReadLong(stamp);
                    break;
                default:
                    // Steps over the value, a whole nested structure included. Without it the next
                    // ReadTag would take the value's bytes for a tag.
                    rc = r.SkipValue();
                    break;
                }
            }
            if (rc != 0)
                return rc;
        }
    }
    // Writes the members only, without an end marker; the caller closes the record. It also runs
    // when a checksum is computed, and then GetChecksumPass is nonzero.
    int32_t WriteValues(ZTTagWriter &w) override {
        writeVersion = w.GetVersion();
        sawPass = GetChecksumPass();
        int32_t rc = w.WriteLong(1, x);
        if (rc == 0)
            rc = w.WriteLong(2, y);
        if (rc == 0)
            rc = w.WriteWString(3, label);
        if (rc == 0 && !GetChecksumPass())
            rc = w.WriteLong(9, stamp);
        return rc;
    }

    int32_t x = 0, y = 0, stamp = 0;
    ZTWString label;
    // -1 means that the record has not been read or written yet, which no expected version or pass
    // equals.
    int32_t readVersion = -1, writeVersion = -1, sawPass = -1;
};

// A record holding a point, to see what nested records are handed.
class Holder : public ZTStruct {
public:
    int32_t ReadValues(ZTTagReader &r) override {
        for (;;) {
            int16_t id = 0;
            uint16_t length = 0;
            int32_t rc = r.ReadTag(id, length);
            if (rc == 0)
                rc = id == 5 ? r.ReadStruct(point) : r.SkipValue();
            // Taken after the nested read, to show that the reader is back at its own version once
            // point is done. At the end of the record rc is nonzero, so the last value stays.
            if (rc == 0)
                versionAfter = r.GetVersion();
            if (rc != 0)
                return rc;
        }
    }
    int32_t WriteValues(ZTTagWriter &w) override {
        int32_t rc = w.WriteStruct(5, point);
        versionAfter = w.GetVersion();
        return rc;
    }
    PointRecord point;
    int32_t versionAfter = -1;
};

TEST(ZTStructRecord, ReadsItsMembersAndSkipsUnknownOnes) {
    // A later writer's members with ids this record does not know, nested ones included.
    const std::string bytes = Written([](ZTTagWriter &w) {
        int32_t rc = w.WriteLong(1, -3);
        if (rc == 0)
            rc = w.WriteStructTag(40);
        // Id 1 again, but inside the unknown structure 40. If skipping stopped short, 99 would
        // land in x in place of -3.
        if (rc == 0)
            rc = w.WriteLong(1, 99);
        if (rc == 0)
            rc = w.WriteEnd();
        if (rc == 0)
            rc = w.WriteBytes(41, "xyz", 3);
        if (rc == 0)
            rc = w.WriteWString(3, ZTWString(u"label"));
        // Id 2 after id 3, and after the unknown members: order does not matter to the record, and
        // reading must resume at the right place.
        if (rc == 0)
            rc = w.WriteLong(2, 40000);
        return rc == 0 ? w.WriteEnd() : rc;
    });
    PointRecord p;
    BytesReader in(bytes);
    ASSERT_EQ(p.Read(in), 0);
    EXPECT_EQ(p.x, -3);
    EXPECT_EQ(p.y, 40000);
    EXPECT_TRUE(p.label.EqualsText(u"label"));
}

TEST(ZTStructRecord, ChecksumLeavesVolatileMembersOut) {
    PointRecord a, b;
    a.x = b.x = 10;
    a.label = b.label = ZTWString(u"p");
    a.stamp = 1;
    b.stamp = 2;
    EXPECT_NE(Write(a), Write(b));
    EXPECT_EQ(a.GetChecksum(), b.GetChecksum());
    // GetChecksum was the last call to run WriteValues on a, so the pass it saw is 1; the plain
    // write before it saw 0.
    EXPECT_EQ(a.sawPass, 1);
    EXPECT_EQ(a.GetChecksumPass(), 0);

    // A nested record is handed the writer's checksum pass, and it is reset afterwards.
    Holder ha, hb;
    ha.point.stamp = 1;
    hb.point.stamp = 2;
    EXPECT_EQ(ha.GetChecksum(), hb.GetChecksum());
    EXPECT_EQ(ha.point.sawPass, 1);
    EXPECT_EQ(ha.point.GetChecksumPass(), 0);
    EXPECT_NE(Write(ha), Write(hb));
    EXPECT_EQ(ha.point.sawPass, 0);
}

TEST(ZTStructRecord, NestedRecordsWorkUnderTheirOwnVersion) {
    Holder out;
    out.point.SetVersion(3);
    out.point.x = 4;
    out.SetVersion(7);
    const std::string bytes = Write(out);
    EXPECT_EQ(out.point.writeVersion, 3);
    // The version 7 set on the outer record is not used for a top-level write. The value 1 also
    // shows that the writer did not keep the 3 of the nested record.
    EXPECT_EQ(out.versionAfter, 1); // a top-level write starts from the default version

    Holder in;
    in.point.SetVersion(3);
    in.SetVersion(7);
    BytesReader reader(bytes);
    ASSERT_EQ(in.Read(reader), 0);
    EXPECT_EQ(in.point.readVersion, 3);
    EXPECT_EQ(in.versionAfter, 1);
    EXPECT_EQ(in.point.x, 4);
    // The end code that the nested ReadValues returns must not remain as an error in the nested
    // record.
    EXPECT_EQ(in.point.GetError(), 0);
}

} // namespace zt_struct_test
