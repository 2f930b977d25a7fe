// The storage type numbers of slugs, the records kept on page items and documents: one number
// per class, fixed for ever, stored as the first field of every record. The framework's own
// slugs are 1 to 5; the application's follow from 20.
#pragma once

#include <cstdint>

namespace IxStorageType {
constexpr int32_t BldSlug = 1;
constexpr int32_t NameSlug = 2;
constexpr int32_t OverflowSlug = 3;
constexpr int32_t BoxNameSlug = 4;
constexpr int32_t SavedBoxFrameSlug = 5;
constexpr int32_t DokSlug = 20;
constexpr int32_t KomSlug = 21;
constexpr int32_t VgbSlug = 22;
constexpr int32_t KypSlug = 24;
constexpr int32_t LvaSlug = 25;
constexpr int32_t KorSlug = 26;
// InstSlug records: one instance of a layout.
constexpr int32_t LaoInstSlug = 27;
constexpr int32_t RkpSlug = 28;
constexpr int32_t RafSlug = 29;
constexpr int32_t ImageKeySlug = 30;
// InstSlug records: one instance of an element layout.
constexpr int32_t RafInstSlug = 31;
constexpr int32_t PlhFormatSlug = 32;
constexpr int32_t TableSlug = 34;
constexpr int32_t TempDocSlug = 35;
constexpr int32_t BriefingSlug = 36;
constexpr int32_t RfpSlug = 37;
constexpr int32_t ColorSepSlug = 38;
constexpr int32_t OfflineSlug = 39;
constexpr int32_t OverlaySlug = 40;
constexpr int32_t SectionSlug = 41;
constexpr int32_t SectionInstSlug = 42;
constexpr int32_t OfflineComponentSlug = 43;
} // namespace IxStorageType
