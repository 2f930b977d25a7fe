// Layout objects put into host documents, as the modules ask for it; the host's placing routine
// comes through IxLayObjUtilsHostSlot.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTHookSlot.h"
#include "ix/objects/IxLayObjUtilsFacades.h"
#include "ix/objects/IxLayObjUtilsHost.h"

class IxImageInstallSettings;
class IxLayObj;
class IxUIDRef;
class IxUIDRefList;
class ZTRealPoint;
class ZTWPath;
class ZTWString;

extern ZTHookSlot<IxLayObjUtilsHost> IxLayObjUtilsHostSlot;

// The one-line page-item facades come from the generated base; the members here are the framework's own.
class IxLayObjUtils : public IxLayObjUtilsFacades {
public:
    // The object's items placed into the target's document on the page (number, 1 the first;
    // 0 counts as 1) at the position; the new items into the list, emptied first. The host's
    // result; 0x70019 without the host.
    [[nodiscard]] static int32_t PutLayObj(const IxUIDRef &target, const IxLayObj &layObj, int32_t flags,
                                           int32_t pageNumber, const ZTRealPoint &position,
                                           const IxUIDRefList *stayBehind, IxUIDRefList &created);

    // The image-frame operations, each the host's (IxLayObjUtilsImages.cpp). Without the host the
    // queries answer 0 (an empty path) and the changes 0x70019.
    static int32_t HasGraphicContent(const IxUIDRef &frame);
    [[nodiscard]] static int32_t InstallImage(const IxUIDRef &frame, const ZTWPath &file,
                                              const IxImageInstallSettings &settings);
    [[nodiscard]] static int32_t UpdateImageLink(const IxUIDRef &frame, const ZTWString &path);
    static int32_t GetImagePath(const IxUIDRef &frame, ZTWString &path);
    [[nodiscard]] static int32_t RefreshImageContent(const IxUIDRef &frame);
    [[nodiscard]] static int32_t SetImageScale(const IxUIDRef &frame, double sx, double sy);
    [[nodiscard]] static int32_t SetImageOffset(const IxUIDRef &frame, double dx, double dy);
    static double GetImageRotation(const IxUIDRef &frame);

    // Kinds of page items: 1 or 0, also 0 without the host.
    static int32_t IsTextFrame(const IxUIDRef &item);
    static int32_t IsGraphicFrame(const IxUIDRef &item);
    static int32_t IsTable(const IxUIDRef &item);
    // The item alone, or a group's members (again for groups among them with a nonzero option);
    // the list is emptied first and stays empty without the host. ExpandItems concatenates.
    static void ExpandItem(const IxUIDRef &item, IxUIDRefList &out, int32_t option);
    static void ExpandItems(const IxUIDRefList &items, IxUIDRefList &out, int32_t option);
};
