// What a test hands the export jobs in place of the engine's own PDF merge (which starts the Java
// machine) and transfer-server job.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/file/ZTWPathArr.h"

#include <cstdint>
#include <functional>

struct AutomatExportSeam {
    // The merge a test hands in; without one the engine's own merge runs.
    std::function<int32_t(const ZTWPathArr &sources, const ZTKeyArr &pageCounts, const ZTWPath &merged, int32_t log)>
        merge;
    // The transfer-server job a test hands in; without one the engine's own step runs.
    std::function<int32_t(const ZTWPath &path)> transferJob;
};
