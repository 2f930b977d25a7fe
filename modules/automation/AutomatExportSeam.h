// The steps of the engine's other output parts that the PDF and PostScript export jobs call:
// the document's output folder, its file name, the collect job's command-file line, the
// Distiller folder, the merge of single PDF files and the transfer-server job of a finished
// file. A step that is not there answers 0x100003, so that a job fails instead of writing its
// file somewhere else.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/file/ZTWPathArr.h"
#include "datamodel/dokData.h"
#include "datamodel/pagData.h"

#include <cstdint>
#include <functional>

struct AutomatExportSeam {
    // The folder below the job's output folder (made), and the document row read on the way.
    std::function<int32_t(ZTWPath &folder, dokData &document)> outputFolder;
    // The file name of the rows' document or page range; with the extension of the job type.
    std::function<ZTWString(const dokData &document, const pagData &page, int32_t withExtension)> fileName;
    std::function<int32_t(const ZTWPath &path, int32_t first, int32_t last, int32_t code)> commandFileLine;
    std::function<int32_t()> distillerFolder;
    std::function<int32_t(const ZTWPathArr &sources, const ZTKeyArr &pageCounts, const ZTWPath &merged, int32_t log)>
        merge;
    std::function<int32_t(const ZTWPath &path)> transferJob;
};
