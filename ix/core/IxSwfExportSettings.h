// What an SWF export is asked to do: the target file, a preset name the callers carry, a range of
// spreads (or pages) given by its first and last index (inclusive), a resolution (72 to 300 goes to
// the export, any other value leaves the host's own) and whether a failed export whose target file
// was written counts as done.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"

class IxSwfExportSettings {
public:
    IxSwfExportSettings();
    IxSwfExportSettings(const IxSwfExportSettings &other);
    IxSwfExportSettings &operator=(const IxSwfExportSettings &other);

    ZTWPath path;
    ZTWString presetName;
    // Not 0: the range counts spreads; 0: it counts pages.
    int32_t bySpreads = 1;
    int32_t firstIndex = 0;
    int32_t lastIndex = 9999;
    int32_t resolution = 0;
    int32_t tolerateErrors = 0;
};
