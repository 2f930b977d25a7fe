// How the cost of clipping grows with the vertex count: two smooth outlines of n vertices each
// (wavy circles that cross each other a few times), intersection, union and difference with
// the system's polygon operations and with Boost.Geometry. Prints the median time of each side
// per n and their ratio (system / Boost).
#include "base/geometry/ZTPolygonOps.h"
#include "base/geometry/ZTRealContour.h"
#include "base/geometry/ZTRealPointArr.h"
#include "base/geometry/ZTRealPolygon.h"

#ifndef BOOST_ALLOW_DEPRECATED_HEADERS
#define BOOST_ALLOW_DEPRECATED_HEADERS
#endif
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using BMulti = bg::model::multi_polygon<BPolygon>;

// A wavy circle of n vertices around (cx, cy), running the way the system calls forward
// (positive area with y down).
std::vector<std::pair<double, double>> Outline(int n, double cx, double cy, double radius, double phase) {
    std::vector<std::pair<double, double>> pts;
    pts.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double a = -2 * M_PI * i / n;
        const double r = radius * (1 + 0.08 * std::sin(5 * a + phase) + 0.03 * std::cos(11 * a));
        pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return pts;
}

struct Pair {
    ZTRealPolygon systemA, systemB;
    BPolygon boostA, boostB;
};

ZTRealPolygon ToSystem(const std::vector<std::pair<double, double>> &pts) {
    ZTRealPointArr arr;
    for (const auto &p : pts)
        arr.Add(ZTRealPoint(p.first, p.second));
    ZTRealPolygon polygon;
    polygon.AddContour(ZTRealContour(nullptr, arr));
    polygon.MarkSimple(true, nullptr);
    return polygon;
}

BPolygon ToBoost(const std::vector<std::pair<double, double>> &pts) {
    BPolygon polygon;
    for (const auto &p : pts)
        bg::append(polygon.outer(), BPoint(p.first, p.second));
    bg::correct(polygon);
    return polygon;
}

const Pair &PairOf(int n) {
    static std::map<int, Pair> pairs;
    auto it = pairs.find(n);
    if (it == pairs.end()) {
        // Large enough that every vertex stands off the line of its neighbours by more than
        // the geometry tolerance (0.001), so that the clipper keeps all n of them.
        const double r = std::max(100.0, static_cast<double>(n) * n / 1000.0);
        const auto a = Outline(n, 0, 0, r, 0.0);
        const auto b = Outline(n, 0.6 * r, 0.25 * r, 0.9 * r, 1.3);
        Pair p;
        p.systemA = ToSystem(a);
        p.systemB = ToSystem(b);
        p.boostA = ToBoost(a);
        p.boostB = ToBoost(b);
        it = pairs.emplace(n, std::move(p)).first;
    }
    return it->second;
}

void BM_System(benchmark::State &state) {
    const Pair &pair = PairOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ZTRealPolygon sect, unite, diff;
        const int32_t rc = PolygonSectUnionDiff(pair.systemA, pair.systemB, &sect, &unite, &diff, nullptr);
        if (rc != 0) {
            state.SkipWithError("the clipper failed");
            break;
        }
        benchmark::DoNotOptimize(sect.GetCount() + unite.GetCount() + diff.GetCount());
    }
}

void BM_Boost(benchmark::State &state) {
    const Pair &pair = PairOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        BMulti sect, unite, diff;
        bg::intersection(pair.boostA, pair.boostB, sect);
        bg::union_(pair.boostA, pair.boostB, unite);
        bg::difference(pair.boostA, pair.boostB, diff);
        benchmark::DoNotOptimize(sect.size() + unite.size() + diff.size());
    }
}

void Sizes(benchmark::internal::Benchmark *b) {
    for (int n : {100, 1000, 10000, 100000})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_System)->Apply(Sizes);
BENCHMARK(BM_Boost)->Apply(Sizes);

// Keeps the medians and prints the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.aggregate_name != "median" || run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name;
            const int n = std::stoi(run.run_name.args);
            (name == "BM_System" ? m_system : m_boost)[n] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%10s %14s %14s %10s\n", "n", "system (ms)", "Boost (ms)", "ratio");
        for (const auto &[n, system] : m_system) {
            auto boost = m_boost.find(n);
            if (boost == m_boost.end())
                continue;
            std::printf("%10d %14.3f %14.3f %9.2fx\n", n, system, boost->second, system / boost->second);
        }
    }

private:
    std::map<int, double> m_system, m_boost;
};

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
