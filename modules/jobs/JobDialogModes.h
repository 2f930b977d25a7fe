// The modes of the job dialog: text ids whose texts are the window titles.
#pragma once

#include <cstdint>

namespace jobmodes {

constexpr int32_t kNew = 0x60677;
constexpr int32_t kEdit = 0x60678;
constexpr int32_t kDuplicate = 0x60679;
constexpr int32_t kOpen = 0x6067B;
// Set by no caller; the General tab treats it as a new job.
constexpr int32_t kNewOther = 0x6067D;

} // namespace jobmodes
