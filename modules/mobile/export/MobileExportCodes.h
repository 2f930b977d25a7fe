// The result codes of the mobile export's own checks and the stage codes whose texts the
// builders append to the detail of a code that failed in them. The texts are those of block 16.
#pragma once

#include <cstdint>

namespace MobileExportCodes {

constexpr int32_t kErrTitleDocument = 0x10003B;
constexpr int32_t kErrTitleThumbnail = 0x10003C;
constexpr int32_t kErrProjectData = 0x10003D;
constexpr int32_t kErrProjectAssets = 0x10003E;
constexpr int32_t kErrElementData = 0x10003F;
constexpr int32_t kErrMainText = 0x100040;
constexpr int32_t kErrElementAssets = 0x100041;
constexpr int32_t kErrNews = 0x100042;
constexpr int32_t kErrPinboardData = 0x100043;
constexpr int32_t kErrShopStructure = 0x100044;
constexpr int32_t kErrPageAssets = 0x100046;
constexpr int32_t kErrSectionData = 0x100047;
constexpr int32_t kErrSectionAssets = 0x100048;

} // namespace MobileExportCodes

// The failing code, returned unchanged, with the stage's text appended to its detail text (after
// "; " when there was one). Nothing is logged or shown: the job step reports the code.
[[nodiscard]] int32_t MobileExportStage(int32_t code, int32_t stage);
