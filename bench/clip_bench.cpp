// Clips the oracle's polygon pairs (intersection, union and difference of every pair) with the
// system's polygon operations and, for comparison, with Boost.Geometry.
#include "base/geometry/ZTPolygonOps.h"
#include "base/geometry/ZTRealPolygon.h"
#include "tools/polygon_oracle/PolygonOracle.h"

// Boost 1.74's geometry still includes headers it has deprecated itself.
#ifndef BOOST_ALLOW_DEPRECATED_HEADERS
#define BOOST_ALLOW_DEPRECATED_HEADERS
#endif
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace cliporacle;

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using BMulti = bg::model::multi_polygon<BPolygon>;

// Built before the timing starts: the benchmark times Boost's operations, not the conversion.
BPolygon ToBoost(const Shape &s) {
    BPolygon poly;
    for (const auto &p : s.outer)
        bg::append(poly.outer(), BPoint(p.first, p.second));
    poly.inners().resize(s.holes.size());
    for (std::size_t h = 0; h < s.holes.size(); ++h)
        for (const auto &p : s.holes[h])
            bg::append(poly.inners()[h], BPoint(p.first, p.second));
    bg::correct(poly);
    return poly;
}

// The pairs both sides can clip: those the system clips without an error.
struct Pairs {
    std::vector<ZTRealPolygon> systemA, systemB;
    std::vector<BPolygon> boostA, boostB;
    int skipped = 0;

    Pairs() {
        for (const Case &c : MakeCases()) {
            ZTRealPolygon a, b, s, u, d;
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
            benchmark::DoNotOptimize(sect.GetCount() + unite.GetCount() + diff.GetCount());
        }
    }
    state.counters["pairs"] = static_cast<double>(pairs.systemA.size());
    state.counters["skipped"] = pairs.skipped;
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pairs.systemA.size()));
}
BENCHMARK(BM_SystemSectUnionDiff)->Unit(benchmark::kMillisecond);

void BM_BoostSectUnionDiff(benchmark::State &state) {
    const Pairs &pairs = GetPairs();
    for (auto _ : state) {
        for (std::size_t i = 0; i < pairs.boostA.size(); ++i) {
            BMulti sect, unite, diff;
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
