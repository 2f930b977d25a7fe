// The steps of the engine's PDF merge part that the export jobs call: the merge of single PDF
// files and the transfer-server job of a finished file. A merge that is not there answers
// 0x100003, so that the job fails and keeps the earlier pages; a missing transfer step is skipped.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/file/ZTWPathArr.h"

#include <cstdint>
#include <functional>

struct AutomatExportSeam {
    std::function<int32_t(const ZTWPathArr &sources, const ZTKeyArr &pageCounts, const ZTWPath &merged, int32_t log)>
        merge;
    std::function<int32_t(const ZTWPath &path)> transferJob;
};
