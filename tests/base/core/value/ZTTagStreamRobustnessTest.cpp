// Damaged streams: every cut and many changed bytes of valid streams must give a clean
// result (success or a format error), never a crash, a hang or a leak.
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "tests/base/core/stream/TestStreams.h"
#include "tests/base/core/value/ZTTagStreamTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace zt_tag_stream_robustness_test {

using streamtest::Pattern;
using streamtest::RecordingWriter;
using tagtest::Bytes;
using tagtest::BytesReader;
using tagtest::Hex;
using tagtest::StreamMode;

// The format error. A text with a zero byte inside is refused with ALLOCERR instead, which is why
// reads of damaged data allow both codes.
constexpr int32_t kBad = ZTErr::SQL_BLSTRUCT;

// A record of every kind, written member by member so that the member boundaries are known.
struct Sample {
    std::string bytes;
    std::set<size_t> boundaries; // offsets where a top-level member ends (and 0)
};

// bigBytes sets the size of member 13 only. A small one keeps trying every cut affordable; a large
// one makes the value span several reads.
Sample MakeSample(size_t bigBytes) {
    const std::string big = Pattern(bigBytes);
    // Held as separate functions so that the output size can be noted after each one. The byte
    // value refers to big, which lives until the function returns.
    std::vector<std::function<int32_t(ZTTagWriter &)>> members = {
        [](ZTTagWriter &w) { return w.WriteByte(1, 0); },
        [](ZTTagWriter &w) { return w.WriteByte(2, 0x9A); },
        [](ZTTagWriter &w) { return w.WriteShort(3, 200); },
        [](ZTTagWriter &w) { return w.WriteShort(4, -300); },
        [](ZTTagWriter &w) { return w.WriteLong(5, 40000); },
        [](ZTTagWriter &w) { return w.WriteLong(6, -1); },
        [](ZTTagWriter &w) { return w.WriteInt64(7, 0x123456789ALL); },
        [](ZTTagWriter &w) { return w.WriteDouble(8, -123.456); },
        [](ZTTagWriter &w) { return w.WriteDouble(9, 0.0); },
        [](ZTTagWriter &w) { return w.WriteString(10, ZTString("text")); },
        [](ZTTagWriter &w) { return w.WriteWString(11, ZTWString(u"wide")); },
        [](ZTTagWriter &w) { return w.WriteWString(12, ZTWString(u"\u0416\U0001F600")); },
        [&](ZTTagWriter &w) { return w.WriteBytes(13, big.data(), static_cast<uint32_t>(big.size())); },
        [](ZTTagWriter &w) {
            // The nested structure counts as one member: its inner ends are not boundaries,
            // because a cut there leaves it without its end marker.
            int32_t rc = w.WriteStructTag(14);
            if (rc == 0)
                rc = w.WriteLong(1, 7);
            if (rc == 0)
                rc = w.WriteStructTag(2);
            if (rc == 0)
                rc = w.WriteString(1, ZTString("deep"));
            if (rc == 0)
                rc = w.WriteEnd();
            return rc == 0 ? w.WriteEnd() : rc;
        },
        [](ZTTagWriter &w) { return w.WriteBytes(15, nullptr, 0); },
    };
    Sample s;
    RecordingWriter out;
    ZTTagWriter w(out);
    // An empty stream is a valid top-level structure, so offset 0 is a place where a cut succeeds.
    s.boundaries.insert(0);
    for (auto &m : members) {
        EXPECT_EQ(m(w), 0);
        s.boundaries.insert(out.bytes.size());
    }
    // The size after the end marker is not added to the boundaries; callers that test the full
    // length have to allow for it themselves.
    EXPECT_EQ(w.WriteEnd(), 0);
    s.bytes = out.bytes;
    return s;
}

// Reads a generic structure; on success it must write back to a form that reads and writes
// back to itself.
int32_t ReadChecked(const std::string &bytes, std::string *written = nullptr) {
    ZTStruct s;
    BytesReader in(bytes);
    const int32_t rc = s.Read(in);
    // ALLOCERR does not have to mean a lack of memory here, since damage can put a zero byte into
    // a text.
    EXPECT_TRUE(rc == 0 || rc == kBad || rc == ZTErr::ALLOCERR) << Hex(bytes.substr(0, 64)) << " gave " << rc;
    if (rc != 0)
        return rc;
    // The first output may differ from the input, for example by an added end marker or a plain
    // form in place of a short one. Only the second output can be required to equal the first.
    RecordingWriter out;
    EXPECT_EQ(s.Write(out), 0);
    ZTStruct again;
    BytesReader in2(out.bytes);
    EXPECT_EQ(again.Read(in2), 0) << Hex(out.bytes.substr(0, 64));
    RecordingWriter out2;
    EXPECT_EQ(again.Write(out2), 0);
    EXPECT_EQ(out2.bytes, out.bytes) << Hex(bytes.substr(0, 64));
    // Set on success only; after an error the caller's string is as it was.
    if (written)
        *written = out.bytes;
    return rc;
}

// Walks the stream with tags and skips only, as a record that knows no member would.
int32_t SkipAll(const std::string &bytes) {
    // Returns 1 when the stream ends properly, by its marker or by the end of the data at a member
    // boundary. The loop has no other way out than a nonzero code, so 0 is never returned.
    BytesReader in(bytes);
    ZTTagReader r(in);
    for (;;) {
        int16_t id = 0;
        uint16_t length = 0;
        int32_t rc = r.ReadTag(id, length);
        if (rc == 0)
            rc = r.SkipValue();
        if (rc != 0)
            return rc;
    }
}

TEST(ZTTagStreamRobustness, EveryCutOfAValidStream) {
    for (bool compact : {false, true}) {
        StreamMode mode(compact);
        const Sample sample = MakeSample(40);
        const std::string &full = sample.bytes;
        // Runs up to and including the full length, so the uncut stream is checked as well.
        for (size_t cut = 0; cut <= full.size(); ++cut) {
            const std::string part = full.substr(0, cut);
            // A top-level structure may end with the data at a member boundary; any other
            // cut lies inside a tag or a value.
            const bool whole = sample.boundaries.count(cut) != 0 || cut == full.size();
            std::string written;
            EXPECT_EQ(ReadChecked(part, &written), whole ? 0 : kBad) << "cut at " << cut;
            if (whole) {
                // The last member ends 2 bytes before the full size, where the end marker begins.
                // Taking at most that much and adding one marker fits both kinds of cut: a
                // boundary cut gains a marker, and the full stream does not get a second one.
                EXPECT_EQ(written, part.substr(0, std::min(cut, full.size() - 2)) + Bytes("6F FF")) << cut;
            }
            // Skipping has to find the same faults as reading, although it builds no values.
            EXPECT_EQ(SkipAll(part), whole ? 1 : kBad) << "skipping, cut at " << cut;
        }
    }
}

TEST(ZTTagStreamRobustness, CutsInsideALargeByteValue) {
    const Sample sample = MakeSample(40000);
    const std::string &full = sample.bytes;
    // Steps of 997 give about forty cuts, nearly all of them inside the 40000 bytes of member 13.
    // The full size is not reached here and is read separately below.
    for (size_t cut = 1; cut < full.size(); cut += 997) {
        const bool whole = sample.boundaries.count(cut) != 0;
        EXPECT_EQ(ReadChecked(full.substr(0, cut)), whole ? 0 : kBad) << cut;
    }
    EXPECT_EQ(ReadChecked(full), 0);
}

TEST(ZTTagStreamRobustness, ChangedBytes) {
    for (bool compact : {false, true}) {
        StreamMode mode(compact);
        const std::string full = MakeSample(40).bytes;
        for (size_t i = 0; i < full.size(); ++i) {
            // The type is in the upper half of a tag's first byte, so 0x10, 0x40 and 0x80 change
            // it. The byte member 10 02 9A with mask 0x40 becomes 50 02 9A, a text whose length is
            // then taken from the bytes that follow.
            for (uint8_t mask : {0x01, 0x08, 0x10, 0x40, 0x80, 0xFF}) {
                std::string changed = full;
                changed[i] = static_cast<char>(changed[i] ^ mask);
                // The result is not looked at, since a changed byte may well give another valid
                // stream; the checks are inside ReadChecked.
                ReadChecked(changed);
                const int32_t rc = SkipAll(changed);
                // ALLOCERR is not allowed here, unlike in ReadChecked, because skipping does not
                // turn text into strings.
                EXPECT_TRUE(rc == 1 || rc == kBad) << "byte " << i << " mask " << int(mask) << " gave " << rc;
            }
        }
    }
}

TEST(ZTTagStreamRobustness, RandomDamageAndRandomData) {
    // A fixed seed repeats the same damage on each run, so a reported stream can be studied again.
    std::mt19937 random(20240611u);
    // The second stream has forms the writer does not choose for these members, such as the short
    // heads, and bytes after the end marker that only damage can bring into play.
    const std::string samples[] = {MakeSample(40).bytes, Bytes("00 05 50 03 61 62 63 00 06 00 00 D0 01 6F FF FF FF")};
    for (int round = 0; round < 4000; ++round) {
        std::string bytes = samples[round % 2];
        const int edits = 1 + static_cast<int>(random() % 4);
        // An edit may remove everything, and the remainder by size below would then divide by
        // zero, so the edits stop there.
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            const size_t at = random() % bytes.size();
            // One of four kinds of damage: overwrite a byte, delete up to four, insert one, or cut
            // the rest off. A deletion that reaches past the end takes only what is there.
            switch (random() % 4) {
            case 0:
                bytes[at] = static_cast<char>(random());
                break;
            case 1:
                bytes.erase(at, 1 + random() % 4);
                break;
            case 2:
                bytes.insert(at, 1, static_cast<char>(random()));
                break;
            default:
                bytes.resize(at);
                break;
            }
        }
        // Affects how ReadChecked writes the structure back. Every third round is compact while
        // the samples alternate, so both samples meet both modes.
        StreamMode mode(round % 3 == 0);
        ReadChecked(bytes);
        const int32_t rc = SkipAll(bytes);
        EXPECT_TRUE(rc == 1 || rc == kBad) << Hex(bytes);
    }
    for (int round = 0; round < 2000; ++round) {
        // From 0 to 63 bytes without any valid structure behind them, the empty stream included.
        std::string bytes(random() % 64, '\0');
        for (char &c : bytes)
            c = static_cast<char>(random());
        ReadChecked(bytes);
        const int32_t rc = SkipAll(bytes);
        EXPECT_TRUE(rc == 1 || rc == kBad) << Hex(bytes);
    }
}

} // namespace zt_tag_stream_robustness_test
