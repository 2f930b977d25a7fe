// The framework's page and stack positions on the headless host while a placement changes the
// document between the questions, as the page build does: each round makes a frame on one of P
// pages (one page a spread) and asks that page's position and the frame's stack position. With
// every spread holding F frames already, the stack position of a frame at the front.
//
//   page_lookup_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <vector>

#include "host/core/InLayObjUtils.h"
#include "host/core/InPageUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxLayObjInfo.h"
#include "platform/hostsim/io/DocumentLife.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/ui/HostUI.h"

namespace {

using Layout = hostsim::HostLayout;

struct Document {
    IDataBase *db = nullptr;
    std::vector<UID> pages, layers;
};

Document Make(int32_t pages, int32_t framesPerSpread) {
    Document d;
    d.db = hostsim::DocumentLife::New("bench");
    for (int32_t i = 1; i < pages; ++i)
        (void)Layout::AddSpread(d.db, 1);
    for (UID spread : Layout::GetSpreads(d.db)) {
        d.pages.push_back(Layout::GetPages(d.db, spread).front());
        d.layers.push_back(Layout::GetSpreadLayers(d.db, spread).front());
        const PMRect page = Layout::GetPasteboardBounds(d.db, d.pages.back());
        for (int32_t f = 0; f < framesPerSpread; ++f)
            (void)Layout::CreateFrame(
                d.db, d.layers.back(),
                PMRect(page.Left() + 10, page.Top() + f % 40 * 10, page.Left() + 50, page.Top() + f % 40 * 10 + 8),
                hostsim::kGraphicContent);
    }
    return d;
}

void Round(benchmark::State &state, int32_t pages, int32_t frames) {
    hostsim::UseHostUI();
    hostsim::HostRuntime::Reset();
    const Document d = Make(pages, frames);
    size_t at = 0;
    for (auto _ : state) {
        const size_t p = at++ * 7 % d.pages.size();
        const PMRect page = Layout::GetPasteboardBounds(d.db, d.pages[p]);
        const UID frame = Layout::CreateFrame(
            d.db, d.layers[p], PMRect(page.Left() + 60, page.Top() + 10, page.Left() + 90, page.Top() + 30),
            hostsim::kGraphicContent);
        IxLayObjInfo info;
        benchmark::DoNotOptimize(InPageUtils::GetPagePosition(UIDRefToIxUIDRef(UIDRef(d.db, d.pages[p])), info));
        benchmark::DoNotOptimize(InLayObjUtils::GetStackPosition(UIDRefToIxUIDRef(UIDRef(d.db, frame))));
    }
    (void)hostsim::DocumentLife::Close(d.db, false);
    hostsim::HostRuntime::Reset();
}

void PageAndStackPosition(benchmark::State &state) {
    Round(state, static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
}

} // namespace

BENCHMARK(PageAndStackPosition)->Args({16, 16})->Args({64, 16})->Args({256, 16})->Args({16, 250})->Iterations(2000);

BENCHMARK_MAIN();
