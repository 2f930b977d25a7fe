// Appending to one growing text, as the aic and ztxp writers build a story or a table: n appends
// of one unit (and of a short run) to ZTWString and to the 8-bit ZTString, against
// std::u16string's own appends. The cost per append stays flat as n grows: the complexity row
// fits O(n).
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void WStringAppendChar(benchmark::State &state) {
    const int64_t n = state.range(0);
    for (auto _ : state) {
        ZTWString text;
        for (int64_t i = 0; i < n; ++i)
            text.AppendChar(u'x');
        benchmark::DoNotOptimize(text.GetText());
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}

void WStringAppendRun(benchmark::State &state) {
    const int64_t n = state.range(0);
    const ZTWString run(u"<cell>");
    for (auto _ : state) {
        ZTWString text;
        for (int64_t i = 0; i < n; ++i)
            text.Append(run);
        benchmark::DoNotOptimize(text.GetText());
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}

void StdU16AppendChar(benchmark::State &state) {
    const int64_t n = state.range(0);
    for (auto _ : state) {
        std::u16string text;
        for (int64_t i = 0; i < n; ++i)
            text.push_back(u'x');
        benchmark::DoNotOptimize(text.data());
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}

// The 8-bit text holds at most 65,523 characters.
void StringAppendChar(benchmark::State &state) {
    const int64_t n = state.range(0);
    for (auto _ : state) {
        ZTString text;
        for (int64_t i = 0; i < n; ++i)
            text.AppendChar('x');
        benchmark::DoNotOptimize(text.GetText());
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

BENCHMARK(WStringAppendChar)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(WStringAppendRun)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(StdU16AppendChar)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(StringAppendChar)->RangeMultiplier(4)->Range(1024, 65523)->Complexity(benchmark::oN);

BENCHMARK_MAIN();
