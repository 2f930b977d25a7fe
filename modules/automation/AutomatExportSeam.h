// The steps of the engine's PDF merge that the export jobs call: the merge of single PDF
// files and the transfer-server job of a finished file. A merge that is not there answers
// 0x100003, so that the job fails and keeps the earlier pages; a missing transfer step is skipped.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/file/ZTWPathArr.h"

#include <cstdint>
#include <functional>

struct AutomatExportSeam {
    // The merge a test hands in; without one the engine's own merge runs, or 0x100003 when the
    // engine has none.
    std::function<int32_t(const ZTWPathArr &sources, const ZTKeyArr &pageCounts, const ZTWPath &merged, int32_t log)>
        merge;
    // The transfer-server job a test hands in; without one the engine's own step runs, if any.
    std::function<int32_t(const ZTWPath &path)> transferJob;

    template <class Engine>
    [[nodiscard]] static int32_t Merge(Engine &engine, const ZTWPathArr &sources, const ZTKeyArr &pageCounts,
                                       const ZTWPath &merged, int32_t log, int32_t missing) {
        if (engine.exportSeam.merge)
            return engine.exportSeam.merge(sources, pageCounts, merged, log);
        if constexpr (requires { engine.MergePdfFiles(sources, pageCounts, merged, log); })
            return engine.MergePdfFiles(sources, pageCounts, merged, log);
        else
            return missing;
    }
    template <class Engine> [[nodiscard]] static int32_t Transfer(Engine &engine, const ZTWPath &path) {
        if (engine.exportSeam.transferJob)
            return engine.exportSeam.transferJob(path);
        if constexpr (requires { engine.CreateTransferJob(path); })
            return engine.CreateTransferJob(path);
        else
            return 0;
    }
};
