/*
 * Keeps the image update mode in one atomic integer shared by the whole process. It is a local
 * static, created with the value 1 on first use, so the order of static initialisation does not
 * matter.
 */
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/InLayObjDocUtils.h"

#include <atomic>

namespace in_lay_obj_utils_image_mode {

std::atomic<int32_t> &Mode() {
    static std::atomic<int32_t> mode{1};
    return mode;
}

} // namespace in_lay_obj_utils_image_mode

void InLayObjDocUtils::SetImageUpdateMode(int32_t mode) {
    in_lay_obj_utils_image_mode::Mode() = mode;
}

int32_t InLayObjDocUtils::GetImageUpdateMode() {
    return in_lay_obj_utils_image_mode::Mode();
}
