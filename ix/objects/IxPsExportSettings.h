// What a PostScript output is asked to do: the target file, the name of the host's print preset,
// whether all pages go out (not 0) or only the pages from the first to the last index (0-based,
// both inclusive).
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"

class IxPsExportSettings {
public:
    IxPsExportSettings();
    IxPsExportSettings(const IxPsExportSettings &other);
    IxPsExportSettings &operator=(const IxPsExportSettings &other);

    ZTWPath path;
    ZTWString presetName;
    // Not 0: every page (the record counts spreads); 0: the page range below.
    int32_t bySpreads = 1;
    int32_t firstIndex = 0;
    int32_t lastIndex = 9999;
};
