// Layout objects put into host documents, as the modules ask for it; the host's placing routine
// comes through IxLayObjUtilsHostSlot.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTHookSlot.h"
#include "ix/objects/IxLayObjUtilsFacades.h"
#include "ix/objects/IxLayObjUtilsHost.h"

class IxBox;
class IxImageInstallSettings;
class IxLayObj;
class IxLayObjErrHandler;
class IxLayObjReplaceHandler;
class IxUIDRef;
class IxUIDRefList;
class LBArray2;
class ZTRealPoint;
class ZTRealRect;
class ZTWPath;
class ZTWString;

extern ZTHookSlot<IxLayObjUtilsHost> IxLayObjUtilsHostSlot;

// The one-line page-item facades come from the generated base; the members here are the framework's own.
class IxLayObjUtils : public IxLayObjUtilsFacades {
public:
    // The object's items placed into the target's document on the page (number, 1 the first;
    // 0 counts as 1) at the position; the new items into the list, emptied first. 0xA002D when
    // the target layer is locked, else the host's result; 0x70019 without the host.
    [[nodiscard]] static int32_t PutLayObj(const IxUIDRef &target, const IxLayObj &layObj, int32_t flags,
                                           int32_t pageNumber, const ZTRealPoint &position,
                                           const IxUIDRefList *stayBehind, IxUIDRefList &created);
    // The same with the document's layout-object error handler (may be null; the caller sets its
    // context text) and the section colours (may be null) standing in for the colours of the
    // items' object styles.
    [[nodiscard]] static int32_t PutLayObj(const IxUIDRef &target, const IxLayObj &layObj, int32_t flags,
                                           int32_t pageNumber, const ZTRealPoint &position,
                                           const IxUIDRefList *stayBehind, IxLayObjErrHandler *errors,
                                           IxLayObjReplaceHandler *sectionColours, IxUIDRefList &created);

    // The image-frame operations, each the host's (IxLayObjUtilsImages.cpp). Without the host the
    // queries answer 0 (an empty path) and the changes 0x70019.
    static int32_t HasGraphicContent(const IxUIDRef &frame);
    [[nodiscard]] static int32_t InstallImage(const IxUIDRef &frame, const ZTWPath &file,
                                              const IxImageInstallSettings &settings);
    [[nodiscard]] static int32_t UpdateImageLink(const IxUIDRef &frame, const ZTWString &path);
    [[nodiscard]] static int32_t GetImagePath(const IxUIDRef &frame, ZTWString &path);
    [[nodiscard]] static int32_t RefreshImageContent(const IxUIDRef &frame);
    [[nodiscard]] static int32_t SetImageScale(const IxUIDRef &frame, double sx, double sy);
    [[nodiscard]] static int32_t SetImageOffset(const IxUIDRef &frame, double dx, double dy);
    static double GetImageRotation(const IxUIDRef &frame);

    // Kinds of page items: 1 or 0, also 0 without the host.
    static int32_t IsTextFrame(const IxUIDRef &item);
    // The item carries text on its path (host interface 0xB30B).
    static int32_t HasPathText(const IxUIDRef &item);
    static int32_t IsGraphicFrame(const IxUIDRef &item);
    static int32_t IsTable(const IxUIDRef &item);
    // The item alone, or a group's members (again for groups among them with a nonzero option);
    // the list is emptied first and stays empty without the host. ExpandItems concatenates.
    static void ExpandItem(const IxUIDRef &item, IxUIDRefList &out, int32_t option);
    static void ExpandItems(const IxUIDRefList &items, IxUIDRefList &out, int32_t option);

    // The list algorithms (IxLayObjUtilsLists.cpp).
    // The smallest set covering the list when a group whose members are all covered stands for
    // them, up to the outermost complete group.
    static void CollapseToGroups(const IxUIDRefList &items, IxUIDRefList &out);
    // The items with the removed ones taken out of their groups: a group losing some members is
    // ungrouped and the rest grouped again (no group of one). The output may be null.
    [[nodiscard]] static int32_t RemoveFromGroups(const IxUIDRefList &items, const IxUIDRefList &removed,
                                                  IxUIDRefList *out);
    // The bounds, in the spread's inner coordinates, of the items on the first item's spread
    // (anchored items left out) and the lowest page number among them; empty and 0 without items.
    [[nodiscard]] static int32_t GetItemsBounds(const IxUIDRefList &items, ZTRealRect &bounds, int32_t *pageNumber);
    // The highest colour state of the items (0 none, 1 listed colours only, 2 others), stopping at 2.
    [[nodiscard]] static int32_t GetItemsGraphicAttributeListState(const IxUIDRefList &items, const LBArray2 &names,
                                                                   int32_t &state);
    [[nodiscard]] static int32_t ApplyGraphicAttributeListToItems(const IxUIDRefList &items, const LBArray2 &names,
                                                                  int32_t state, int32_t flag);

    // Page items read into layout objects and boxes, and single boxes placed
    // (IxLayObjUtilsBoxes.cpp). Page numbers count from 1 (below 1 as 1). Without the host 0x70019.
    // The items read into the cleared layout object; the out lists (may be null) are emptied
    // first, the first receives the items read.
    [[nodiscard]] static int32_t GetLayObj(const IxUIDRefList &items, IxLayObj &layObj, int32_t pageNumber,
                                           int32_t flags, IxUIDRefList *first, IxUIDRefList *second);
    // The same, each colour the items name passed through the section colours (may be null)
    // first; the items read into the out list (may be null).
    [[nodiscard]] static int32_t ReadLayObjFromItems(const IxUIDRefList &items, IxLayObj &layObj, int32_t pageNumber,
                                                     int32_t flags, IxUIDRefList *read,
                                                     IxLayObjReplaceHandler *sectionColours);
    [[nodiscard]] static int32_t GetBox(const IxUIDRef &item, IxBox &box, int32_t pageNumber);
    // The box placed as a layout object of one item; 0xA002D when the target layer is locked. The
    // new item (a null handle when none) to the out handle when given.
    [[nodiscard]] static int32_t PutBox(const IxUIDRef &target, const IxBox &box, int32_t flags, int32_t pageNumber,
                                        const ZTRealPoint &position, IxUIDRef *created);
};
