// The image-frame operations handed to the host's routines.
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxLayObjUtils.h"

namespace ix_lay_obj_utils_images {

const IxLayObjUtilsHost &Host() {
    return IxLayObjUtilsHostSlot.Get();
}

} // namespace ix_lay_obj_utils_images

int32_t IxLayObjUtils::HasGraphicContent(const IxUIDRef &frame) {
    const auto &host = ix_lay_obj_utils_images::Host();
    return host.hasGraphicContent ? host.hasGraphicContent(frame) : 0;
}

int32_t IxLayObjUtils::InstallImage(const IxUIDRef &frame, const ZTWPath &file,
                                    const IxImageInstallSettings &settings) {
    const auto &host = ix_lay_obj_utils_images::Host();
    return host.installImage ? host.installImage(frame, file, settings) : ZTErr::ALLOCERR;
}

int32_t IxLayObjUtils::UpdateImageLink(const IxUIDRef &frame, const ZTWString &path) {
    const auto &host = ix_lay_obj_utils_images::Host();
    return host.updateImageLink ? host.updateImageLink(frame, path) : ZTErr::ALLOCERR;
}

int32_t IxLayObjUtils::GetImagePath(const IxUIDRef &frame, ZTWString &path) {
    const auto &host = ix_lay_obj_utils_images::Host();
    if (host.getImagePath)
        return host.getImagePath(frame, path);
    path = ZTWString();
    return 0;
}

int32_t IxLayObjUtils::RefreshImageContent(const IxUIDRef &frame) {
    const auto &host = ix_lay_obj_utils_images::Host();
    return host.refreshImageContent ? host.refreshImageContent(frame) : ZTErr::ALLOCERR;
}

int32_t IxLayObjUtils::SetImageScale(const IxUIDRef &frame, double sx, double sy) {
    const auto &host = ix_lay_obj_utils_images::Host();
    return host.setImageScale ? host.setImageScale(frame, sx, sy) : ZTErr::ALLOCERR;
}

int32_t IxLayObjUtils::SetImageOffset(const IxUIDRef &frame, double dx, double dy) {
    const auto &host = ix_lay_obj_utils_images::Host();
    return host.setImageOffset ? host.setImageOffset(frame, dx, dy) : ZTErr::ALLOCERR;
}

double IxLayObjUtils::GetImageRotation(const IxUIDRef &frame) {
    const auto &host = ix_lay_obj_utils_images::Host();
    return host.getImageRotation ? host.getImageRotation(frame) : 0.0;
}
