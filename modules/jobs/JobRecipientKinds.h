// The node kinds of the recipients dialog's trees (the class ids of their node records).
#pragma once

#include <cstdint>

namespace jobrecipients {

constexpr int32_t kRoot = 2;
constexpr int32_t kUser = 7;
constexpr int32_t kGroup = 8;
constexpr int32_t kUserFolder = 9;
constexpr int32_t kGroupFolder = 10;
constexpr int32_t kUserIcon = 23270, kGroupIcon = 23275;
constexpr int32_t kTableBuckets = 8003;

} // namespace jobrecipients
