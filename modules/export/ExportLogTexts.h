// The texts the export run writes into its log and shows at its end, of the layout client's
// message block.
#pragma once

#include <cstdint>

namespace export_log_texts {

constexpr int32_t kTextOpenDocument = (6 << 16) | 23;
constexpr int32_t kTextError = (6 << 16) | 11;
constexpr int32_t kTextExportDocument = (6 << 16) | 2661;
constexpr int32_t kTextVfsExport = (6 << 16) | 2660;
constexpr int32_t kTextVfsExportOfImage = (6 << 16) | 2662;
constexpr int32_t kTextLocalCopyStays = (6 << 16) | 2664;
constexpr int32_t kTextFolderExists = (6 << 16) | 2665;
constexpr int32_t kTextCancelled = (6 << 16) | 608;
constexpr int32_t kTextReadTheMessages = (6 << 16) | 602;
constexpr int32_t kTextDone = (6 << 16) | 2666;
constexpr int32_t kTextJobsSubmitted = (6 << 16) | 2663;
// The run's progress: its title, and the line of each document.
constexpr int32_t kTextExportTitle = (220 << 16) | 18;
constexpr int32_t kTextExportProgress = (6 << 16) | 2680;

} // namespace export_log_texts
