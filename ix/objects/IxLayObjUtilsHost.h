// What the framework's layout-object placing asks of the host. The host library fills the slot
// with its placing routine; without it nothing is placed.
#pragma once

#include <cstdint>

class IxImageInstallSettings;
class IxLayObj;
class IxUIDRef;
class IxUIDRefList;
class ZTRealPoint;
class ZTWPath;
class ZTWString;

struct IxLayObjUtilsHost {
    // Page index 0-based; the new items into the list.
    int32_t (*putLayObj)(const IxUIDRef &target, const IxLayObj &layObj, int32_t flags, int32_t pageIndex,
                         const ZTRealPoint &position, const IxUIDRefList *stayBehind, IxUIDRefList &created) = nullptr;
    // The image-frame operations.
    int32_t (*hasGraphicContent)(const IxUIDRef &frame) = nullptr;
    int32_t (*installImage)(const IxUIDRef &frame, const ZTWPath &file,
                            const IxImageInstallSettings &settings) = nullptr;
    int32_t (*updateImageLink)(const IxUIDRef &frame, const ZTWString &path) = nullptr;
    int32_t (*getImagePath)(const IxUIDRef &frame, ZTWString &path) = nullptr;
    int32_t (*refreshImageContent)(const IxUIDRef &frame) = nullptr;
    int32_t (*setImageScale)(const IxUIDRef &frame, double sx, double sy) = nullptr;
    int32_t (*setImageOffset)(const IxUIDRef &frame, double dx, double dy) = nullptr;
    double (*getImageRotation)(const IxUIDRef &frame) = nullptr;

    // Kinds of page items and the items a group stands for.
    int32_t (*isTextFrame)(const IxUIDRef &item) = nullptr;
    int32_t (*isGraphicFrame)(const IxUIDRef &item) = nullptr;
    int32_t (*isTable)(const IxUIDRef &item) = nullptr;
    void (*expandItem)(const IxUIDRef &item, IxUIDRefList &out, int32_t option) = nullptr;
    void (*expandItems)(const IxUIDRefList &items, IxUIDRefList &out, int32_t option) = nullptr;
};
