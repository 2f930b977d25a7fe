// Clips the oracle's polygon pairs (intersection, union and difference of every pair) with the
// system's polygon operations and, for comparison, with Boost.Geometry.
#include "base/geometry/ZTPolygonOps.h"
#include "base/geometry/ZTRealPolygon.h"
#include "tools/polygon_oracle/BoostShapes.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace cliporacle;

// The pairs both sides can clip: those the system clips without an error.
struct Pairs {
    // The four vectors run in parallel: index i is the same pair in each of them, so a case is
    // appended to all four or to none.
    std::vector<ZTRealPolygon> systemA, systemB;
    std::vector<BPolygon> boostA, boostB;
    int skipped = 0;

    Pairs() {
        for (const Case &c : MakeCases()) {
            ZTRealPolygon a, b, s, u, d;
            // The pair is clipped once here and its results dropped, so that a pair the system
            // rejects never reaches the timed loops. A case that cannot be converted, or whose
            // clipping returns other than 0, leaves both sides and counts only as skipped.
            if (!ToSystem(c.a, a) || !ToSystem(c.b, b) || PolygonSectUnionDiff(a, b, &s, &u, &d, nullptr) != 0) {
                ++skipped;
                continue;
            }
            systemA.push_back(a);
            systemB.push_back(b);
            boostA.push_back(ToBoost(c.a));
            boostB.push_back(ToBoost(c.b));
        }
    }
};

// Built on the first call and shared by both benchmarks. They call it ahead of their timed loops,
// so making the cases and the trial clipping is not measured.
const Pairs &GetPairs() {
    static const Pairs pairs;
    return pairs;
}

void BM_SystemSectUnionDiff(benchmark::State &state) {
    const Pairs &pairs = GetPairs();
    if (pairs.systemA.empty()) {
        state.SkipWithError("the polygon operations are built without the clipper");
        return;
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < pairs.systemA.size(); ++i) {
            ZTRealPolygon sect, unite, diff;
            int32_t rc = PolygonSectUnionDiff(pairs.systemA[i], pairs.systemB[i], &sect, &unite, &diff, nullptr);
            benchmark::DoNotOptimize(rc);
            // The counts of all three results are used, so that the compiler cannot drop the work
            // that made them.
            benchmark::DoNotOptimize(sect.GetCount() + unite.GetCount() + diff.GetCount());
        }
    }
    state.counters["pairs"] = static_cast<double>(pairs.systemA.size());
    state.counters["skipped"] = pairs.skipped;
    // One iteration clips every pair once, so the reported rate is pairs per second, not single
    // operations.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pairs.systemA.size()));
}
BENCHMARK(BM_SystemSectUnionDiff)->Unit(benchmark::kMillisecond);

void BM_BoostSectUnionDiff(benchmark::State &state) {
    const Pairs &pairs = GetPairs();
    for (auto _ : state) {
        for (std::size_t i = 0; i < pairs.boostA.size(); ++i) {
            BMulti sect, unite, diff;
            // Three calls give what the system's side gets from one, so the times compare the same
            // three results for a pair.
            bg::intersection(pairs.boostA[i], pairs.boostB[i], sect);
            bg::union_(pairs.boostA[i], pairs.boostB[i], unite);
            bg::difference(pairs.boostA[i], pairs.boostB[i], diff);
            benchmark::DoNotOptimize(sect.size() + unite.size() + diff.size());
        }
    }
    state.counters["pairs"] = static_cast<double>(pairs.boostA.size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pairs.boostA.size()));
}
BENCHMARK(BM_BoostSectUnionDiff)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
