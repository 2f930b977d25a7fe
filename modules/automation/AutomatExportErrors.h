// The result codes of the PDF and PostScript export jobs and their file waits.
#pragma once

#include <cstdint>

namespace AutomatExportErrors {

constexpr int32_t kErrPdfNotCreated = 0x10004C;        // "A PDF file was not created: "
constexpr int32_t kErrPostScriptNotCreated = 0x100052; // "A Postscript file was not created: "
constexpr int32_t kErrMergeSourceMissing = 0x100053;   // a single document of a merge is missing
constexpr int32_t kErrMergeSourceInUse = 0x100054;     // a single document of a merge is in use
constexpr int32_t kErrOneNameForPages = 0x100061;      // a page-by-page pattern names two pages alike

} // namespace AutomatExportErrors
