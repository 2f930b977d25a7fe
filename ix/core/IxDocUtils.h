// Document utilities of the framework.
#pragma once

#include <cstdint>

#include "base/io/file/ZTWPath.h"

class IxDocUtils {
public:
    // Printing: the batch-printing flag (set by the batch printing module while it prints, 0 at
    // load) and the print-file path, a file the next print job writes into (empty: none); the
    // print-setup handler reads the path and clears it.
    static int32_t IsBatchPrinting();
    static void SetBatchPrinting(int32_t printing);
    static const ZTWPath &GetPrintFilePath();
    static void SetPrintFilePath(const ZTWPath &path);
    static void ClearPrintFilePath();
};
