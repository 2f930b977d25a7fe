// The tagged binary value stream against memcpy of the same bytes: a record of 300 members
// (integers of every width, fractional and integral doubles, short texts; about 3.5 KB in the
// plain form) encoded into memory and decoded from it, the way records read and write
// themselves. Prints encode/memcpy and decode/memcpy.
#include "median_ratio.h"

#include "base/core/stream/PtrReader.h"
#include "base/core/stream/PtrWriter.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTStruct.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tagstream_bench {

// Sets the member ids too: group g owns ids g * 6 + 1 to g * 6 + 6, so 50 groups give ids 1 to
// 300. The "300 members" that main prints is plain text and doesn't follow a change here.
constexpr int kGroups = 50; // six members each

// A record as the system's records are built: typed fields, written member by member, read
// back with a loop of tags and typed reads by member id.
class Record : public ZTStruct {
public:
    // The six arrays stand in id order within a group: WriteValues adds 0 to 5 to the group's
    // first id in this order, and the switch in ReadValues relies on the same order. shorts[2],
    // for example, is member 2 * 6 + 2 = 14.
    int32_t longs[kGroups] = {};
    int16_t shorts[kGroups] = {};
    double fractions[kGroups] = {};
    ZTString texts[kGroups];
    int64_t bigs[kGroups] = {};
    double coordinates[kGroups] = {};

    // Values depend on the group number alone, so each run encodes the same bytes and ratios stay
    // comparable between runs.
    void Fill() {
        for (int g = 0; g < kGroups; ++g) {
            // Runs up to 488031 in size, beyond 16 bits, with every third group negative.
            longs[g] = (g % 3 == 0 ? -1 : 1) * (100000 + g * 7919);
            shorts[g] = static_cast<int16_t>(g * 37 - 500);
            // The division by 3 gives values with long decimal expansions, unlike the whole
            // numbers in coordinates.
            fractions[g] = (g % 4 == 0 ? -1.0 : 1.0) * (g + 1) * 1.37 / 3.0;
            char text[16];
            // At most 12 characters and the terminator, as in "Artikel-0637" for group 49, so 16
            // bytes are enough.
            std::snprintf(text, sizeof(text), "Artikel-%04d", g * 13);
            texts[g] = text;
            bigs[g] = 1000000000000LL + g * 977;
            coordinates[g] = 150.0 + g * 10.0;
        }
    }

    // Doubles are compared exactly, without a tolerance: a stream that loses even the last bit of
    // one fails the round trip.
    bool SameAs(const Record &o) const {
        for (int g = 0; g < kGroups; ++g)
            if (longs[g] != o.longs[g] || shorts[g] != o.shorts[g] || fractions[g] != o.fractions[g] ||
                !(texts[g] == o.texts[g]) || bigs[g] != o.bigs[g] || coordinates[g] != o.coordinates[g])
                return false;
        return true;
    }

    // The first nonzero code ends both the group and the loop and is returned, so nothing is
    // written after a failed member.
    int32_t WriteValues(ZTTagWriter &w) override {
        int32_t rc = 0;
        for (int g = 0; rc == 0 && g < kGroups; ++g) {
            const uint16_t id = static_cast<uint16_t>(g * 6 + 1);
            rc = w.WriteLong(id, longs[g]);
            if (rc == 0)
                rc = w.WriteShort(id + 1, shorts[g]);
            if (rc == 0)
                rc = w.WriteDouble(id + 2, fractions[g]);
            if (rc == 0)
                rc = w.WriteString(id + 3, texts[g]);
            if (rc == 0)
                rc = w.WriteInt64(id + 4, bigs[g]);
            if (rc == 0)
                rc = w.WriteDouble(id + 5, coordinates[g]);
        }
        return rc;
    }

    // Takes members in whatever order their tags arrive; a member absent from the stream keeps its
    // old value. The loop ends only on a nonzero code, so this never returns 0, and the code from
    // ReadTag is handed on unchanged.
    int32_t ReadValues(ZTTagReader &r) override {
        for (;;) {
            int16_t id = 0;
            uint16_t length = 0;
            int32_t rc = r.ReadTag(id, length);
            if (rc != 0)
                return rc;
            // Undoes the id arithmetic of WriteValues: id 14 gives k = 13, group 2 and remainder
            // 1, which is shorts[2].
            const int k = id - 1;
            const int g = k / 6;
            // Both tests are needed: id 0 gives k = -1, but -1 / 6 is 0 in C++, so the group alone
            // would look valid. Id 301 gives group 50, one past the arrays. The value of such a
            // member still has to be passed over before the next tag can be read.
            if (k < 0 || g >= kGroups) {
                rc = r.SkipValue();
            } else {
                switch (k % 6) {
                case 0:
                    rc = r.ReadLong(longs[g]);
                    break;
                case 1:
                    rc = r.ReadShort(shorts[g]);
                    break;
                case 2:
                    rc = r.ReadDouble(fractions[g]);
                    break;
                case 3:
                    rc = r.ReadString(texts[g]);
                    break;
                case 4:
                    rc = r.ReadInt64(bigs[g]);
                    break;
                default:
                    rc = r.ReadDouble(coordinates[g]);
                    break;
                }
            }
            if (rc != 0)
                return rc;
        }
    }
};

struct Data {
    Record record;
    std::vector<uint8_t> bytes;

    // Encodes the record once and decodes it again before anything is timed; a failed or unequal
    // round trip aborts the program, so no ratio is printed for a broken stream.
    Data() {
        record.Fill();
        std::vector<uint8_t> out(64 * 1024);
        PtrWriter writer(out.data(), static_cast<uint32_t>(out.size()));
        if (writer.Open() != 0 || record.Write(writer) != 0)
            std::abort();
        // Cut to the written length, because the benchmarks take their buffer sizes and byte
        // counts from bytes.size().
        bytes.assign(out.begin(), out.begin() + writer.GetWritten());
        Record back;
        PtrReader reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
        if (back.Read(reader) != 0 || !back.SameAs(record))
            std::abort();
    }
};

// Built on the first call, which main makes before the benchmarks run, so the setup falls outside
// the timings.
const Data &Shared() {
    static const Data data;
    return data;
}

void BM_TagEncode(benchmark::State &state) {
    Data &data = const_cast<Data &>(Shared());
    // Exactly the length of the first encoding, so the record must not encode to more bytes than
    // it did in Data().
    std::vector<uint8_t> out(data.bytes.size());
    for (auto _ : state) {
        // A new writer each round starts again at the front of the same buffer, so no allocation
        // of the output is timed.
        PtrWriter writer(out.data(), static_cast<uint32_t>(out.size()));
        writer.Open();
        if (data.record.Write(writer) != 0)
            state.SkipWithError("write failed");
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.bytes.size()));
}

void BM_TagDecode(benchmark::State &state) {
    const Data &data = Shared();
    // Kept across rounds, so building a Record isn't part of the decode time.
    Record record;
    for (auto _ : state) {
        PtrReader reader(data.bytes.data(), static_cast<uint32_t>(data.bytes.size()));
        if (record.Read(reader) != 0)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(&record);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.bytes.size()));
}

void BM_Memcpy(benchmark::State &state) {
    const Data &data = Shared();
    std::vector<uint8_t> out(data.bytes.size());
    for (auto _ : state) {
        // Makes the source pointer opaque to the compiler; with the barriers below, the copy can't
        // be dropped or moved out of the loop.
        benchmark::DoNotOptimize(data.bytes.data());
        std::memcpy(out.data(), data.bytes.data(), data.bytes.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.bytes.size()));
}

// What the format alone demands of any encoder and decoder: each of the record's 100 doubles is
// stored as the text of its 18 significant digits, so writing one costs at least the standard
// library's conversion to that text and reading one at least its conversion back.
void BM_DoubleTextFloor(benchmark::State &state) {
    const Data &data = Shared();
    // Two slots a group, fractions at 2 * g and coordinates at 2 * g + 1. The longest text is 25
    // characters: sign, digit, point, 17 digits, "e", exponent sign and three exponent digits.
    char text[kGroups * 2][32];
    for (auto _ : state) {
        for (int g = 0; g < kGroups; ++g) {
            // Precision 17 counts the digits after the point; with the one before it that makes
            // 18.
            benchmark::DoNotOptimize(std::to_chars(text[2 * g], text[2 * g] + 32, data.record.fractions[g],
                                                   std::chars_format::scientific, 17));
            benchmark::DoNotOptimize(std::to_chars(text[2 * g + 1], text[2 * g + 1] + 32,
                                                   data.record.coordinates[g], std::chars_format::scientific, 17));
        }
        benchmark::ClobberMemory();
    }
}

void BM_DoubleParseFloor(benchmark::State &state) {
    const Data &data = Shared();
    char text[kGroups * 2][32];
    // std::to_chars writes no terminator, so the length of each text has to be kept for
    // std::from_chars.
    size_t length[kGroups * 2];
    for (int g = 0; g < kGroups; ++g)
        for (int k = 0; k < 2; ++k) {
            const double v = k == 0 ? data.record.fractions[g] : data.record.coordinates[g];
            char *at = text[2 * g + k];
            length[2 * g + k] =
                static_cast<size_t>(std::to_chars(at, at + 32, v, std::chars_format::scientific, 17).ptr - at);
        }
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < kGroups * 2; ++i) {
            benchmark::DoNotOptimize(text[i]);
            double v = 0;
            std::from_chars(text[i], text[i] + length[i], v);
            // The sum gives every parsed value a use, so the compiler can't discard the
            // conversions.
            sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
}

// main names these functions as strings when it asks for ratios, so a rename has to be made there
// as well.
BENCHMARK(BM_TagEncode)->Unit(benchmark::kNanosecond)->Repetitions(5);
BENCHMARK(BM_DoubleTextFloor)->Unit(benchmark::kNanosecond)->Repetitions(5);
BENCHMARK(BM_DoubleParseFloor)->Unit(benchmark::kNanosecond)->Repetitions(5);
BENCHMARK(BM_TagDecode)->Unit(benchmark::kNanosecond)->Repetitions(5);
BENCHMARK(BM_Memcpy)->Unit(benchmark::kNanosecond)->Repetitions(5);

} // namespace tagstream_bench

int main(int argc, char **argv) {
    median_ratio::Initialize(&argc, argv);
    // This first call to Shared() also runs the round-trip check, ahead of every benchmark.
    std::printf("record: %zu bytes, 300 members\n", tagstream_bench::Shared().bytes.size());
    median_ratio::Reporter reporter;
    // The ratios below come from this same reporter, so they can be printed only after the run has
    // filled it.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("tagged stream encode / memcpy", "BM_TagEncode", "BM_Memcpy");
    reporter.PrintRatio("tagged stream decode / memcpy", "BM_TagDecode", "BM_Memcpy");
    reporter.PrintRatio("floor: the doubles' texts alone (std::to_chars) / memcpy", "BM_DoubleTextFloor", "BM_Memcpy");
    reporter.PrintRatio("floor: the doubles' values alone (std::from_chars) / memcpy", "BM_DoubleParseFloor",
                        "BM_Memcpy");
    benchmark::Shutdown();
    return 0;
}
