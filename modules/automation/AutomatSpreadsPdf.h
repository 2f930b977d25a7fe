// What the engine's steps hand the PDF export: spreads first to last of a document into one file.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "ix/core/IxPdfExportSettings.h"

#include <cstdint>

// The settings for path with the named preset; tolerate as the automaton's settings say.
IxPdfExportSettings AutomatSpreadsPdf(const ZTWPath &path, const ZTWString &preset, int32_t first, int32_t last,
                                      int32_t tolerate);
