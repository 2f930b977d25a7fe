// What the framework's layout-object placing asks of the host. The host library fills the slot
// with its placing routine; without it nothing is placed.
#pragma once

#include <cstdint>

class IxBox;
class IxImageInstallSettings;
class IxLayObj;
class IxLayObjErrHandler;
class IxLayObjReplaceHandler;
class IxUIDRef;
class IxLayObjInfo;
class IxUIDRefList;
class LBArray2;
class ZTRealPoint;
class ZTRealRect;
class ZTWPath;
class ZTWString;

struct IxLayObjUtilsHost {
    // Page index 0-based; the new items into the list.
    int32_t (*putLayObj)(const IxUIDRef &target, const IxLayObj &layObj, int32_t flags, int32_t pageIndex,
                         const ZTRealPoint &position, const IxUIDRefList *stayBehind, IxUIDRefList &created) = nullptr;
    // The same with the document's error handler and the section colours (either may be null).
    int32_t (*putLayObjHandled)(const IxUIDRef &target, const IxLayObj &layObj, int32_t flags, int32_t pageIndex,
                                const ZTRealPoint &position, const IxUIDRefList *stayBehind, IxLayObjErrHandler *errors,
                                IxLayObjReplaceHandler *sectionColours, IxUIDRefList &created) = nullptr;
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
    int32_t (*hasPathText)(const IxUIDRef &item) = nullptr;
    int32_t (*isGraphicFrame)(const IxUIDRef &item) = nullptr;
    int32_t (*isTable)(const IxUIDRef &item) = nullptr;
    void (*expandItem)(const IxUIDRef &item, IxUIDRefList &out, int32_t option) = nullptr;
    void (*expandItems)(const IxUIDRefList &items, IxUIDRefList &out, int32_t option) = nullptr;

    // The item hierarchy, stacking, geometry and colour use behind the list algorithms and the
    // stacking bookkeeping.
    void (*getParentItem)(IxUIDRef &parent, const IxUIDRef &item) = nullptr;
    int32_t (*getBoxName)(const IxUIDRef &item, const IxUIDRef *second, ZTWString &name) = nullptr;
    int32_t (*getItemPageInfo)(const IxUIDRef &item, int32_t outermost, IxLayObjInfo &info, int32_t lookup) = nullptr;
    // Pasteboard rectangle into the spread's inner coordinates.
    int32_t (*rectToSpreadInner)(ZTRealRect &rect, const IxUIDRef &spread) = nullptr;
    int32_t (*getGraphicAttributeListState)(const IxUIDRef &item, const LBArray2 &names, int32_t &state) = nullptr;
    int32_t (*applyGraphicAttributeList)(const IxUIDRef &item, const LBArray2 &names, int32_t state,
                                         int32_t flag) = nullptr;
    // Reading page items back and placing single boxes (page index 0-based), and the document's
    // target layer with its lock.
    int32_t (*getLayObj)(const IxUIDRefList &items, IxLayObj &layObj, int32_t pageIndex, int32_t flags,
                         IxUIDRefList *first, IxUIDRefList *second) = nullptr;
    int32_t (*readLayObjFromItems)(const IxUIDRefList &items, IxLayObj &layObj, int32_t pageIndex, int32_t flags,
                                   IxUIDRefList *read, IxLayObjReplaceHandler *sectionColours) = nullptr;
    int32_t (*getBox)(const IxUIDRef &item, IxBox &box, int32_t pageIndex) = nullptr;
    int32_t (*putBox)(const IxUIDRef &target, const IxBox &box, int32_t flags, int32_t pageIndex,
                      const ZTRealPoint &position, IxUIDRef *created) = nullptr;
    void (*getTargetLayerName)(ZTWString &name, const IxUIDRef &document) = nullptr;
    int32_t (*isLayerLocked)(const IxUIDRef &document, const ZTWString &name) = nullptr;
};
