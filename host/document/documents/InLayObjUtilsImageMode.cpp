#include "host/core/InLayObjUtils.h"

#include <atomic>

namespace in_lay_obj_utils_image_mode {

std::atomic<int32_t> &Mode() {
    static std::atomic<int32_t> mode{1};
    return mode;
}

} // namespace in_lay_obj_utils_image_mode

void InLayObjUtils::SetImageUpdateMode(int32_t mode) {
    in_lay_obj_utils_image_mode::Mode() = mode;
}

int32_t InLayObjUtils::GetImageUpdateMode() {
    return in_lay_obj_utils_image_mode::Mode();
}
