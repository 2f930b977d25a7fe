// Page items on the host: the graphic item classes, conversions between the pasteboard and an
// item's own coordinates, item bounds and the page at a point.
#pragma once

#include <cstdint>
#include <type_traits>

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTWString.h"
#include "host/values/graphics/InGraphicLayerInfo.h"
#include "host/values/graphics/InPathGeometry.h"
#include "host/values/scheme/InClipSettings.h"
#include "host/values/scheme/InFrameFittingOptions.h"
#include "host/values/scheme/InPDFPlacePrefs.h"
#include "host/values/scheme/InStandOffContourWrapSettings.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/IDFile.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UIDRef.h"

class IxBox;
class IxUIDRefList;

class InLayoutUtils {
public:
    // 1 when the class is one of the host's graphic content classes (0x1702, 0x660F, 0x6603, 0x6601,
    // 0x6602, 0x2501), else 0.
    static int32_t IsGraphicClass(ClassID cls);
    // 1 for a frame with a child of a graphic content class, or a childless frame (0x6201) whose
    // content kind (0x16201) is graphic (1 or 2); else 0.
    static int32_t IsGraphicFrame(const UIDRef &item);
    // 1 when the item's first child is a text frame's content (0x263), else 0.
    static int32_t IsTextFrame(const UIDRef &item);
    // 1 and the spread the front layout view shows (the output may be null); 0 and (null,
    // kInvalidUID) without a front view or a shown spread.
    static int32_t GetFrontSpread(UIDRef *spread);
    // Hands a copy of the items to the host's item-list utility (0x2C71, which deletes them). 0.
    static int32_t ProcessItemList(const UIDList &items);

    // Pasteboard to the item's inner coordinates, in place; 0x70019 without geometry (unchanged).
    [[nodiscard]] static int32_t PasteboardRectToInner(ZTRealRect &rect, const IxUIDRef &item);
    [[nodiscard]] static int32_t PasteboardPointToInner(ZTRealPoint &point, const IxUIDRef &item);
    // The item's inner coordinates to the pasteboard, in place (the bounding box of the moved
    // rectangle); 0x70019 without geometry (unchanged).
    [[nodiscard]] static int32_t InnerRectToPasteboard(ZTRealRect &rect, const IxUIDRef &item);
    // The same for the handle of a carrier built on one, or held as the given member.
    template <class Carrier>
    requires(std::is_base_of_v<IxUIDRef, Carrier> && !std::is_same_v<Carrier, IxUIDRef>) [[nodiscard]] static int32_t
        PasteboardRectToInner(ZTRealRect &rect, const Carrier &carrier) {
        IxUIDRef item;
        IxUIDRef::CopyTo(carrier, item);
        return PasteboardRectToInner(rect, item);
    }
    template <class Carrier>
    requires(std::is_base_of_v<IxUIDRef, Carrier> && !std::is_same_v<Carrier, IxUIDRef>) [[nodiscard]] static int32_t
        PasteboardPointToInner(ZTRealPoint &point, const Carrier &carrier) {
        IxUIDRef item;
        IxUIDRef::CopyTo(carrier, item);
        return PasteboardPointToInner(point, item);
    }
    template <class Carrier>
    [[nodiscard]] static int32_t PasteboardRectToInner(ZTRealRect &rect, const Carrier &carrier,
                                                       IxUIDRef Carrier::*member) {
        IxUIDRef item;
        IxUIDRef::CopyMemberTo(carrier, member, item);
        return PasteboardRectToInner(rect, item);
    }
    template <class Carrier>
    [[nodiscard]] static int32_t PasteboardPointToInner(ZTRealPoint &point, const Carrier &carrier,
                                                        IxUIDRef Carrier::*member) {
        IxUIDRef item;
        IxUIDRef::CopyMemberTo(carrier, member, item);
        return PasteboardPointToInner(point, item);
    }
    // The item's inner bounding box on the pasteboard; 0x90002 without geometry (unchanged).
    [[nodiscard]] static int32_t GetItemBounds(const IxUIDRef &item, ZTRealRect &bounds);
    // The top-left corner of GetItemBounds, (0, 0) when that fails; its result.
    [[nodiscard]] static int32_t GetItemOrigin(const IxUIDRef &item, ZTRealPoint &origin);
    // The spread's bounds from the geometry utility; 0x90002 without geometry or page list.
    [[nodiscard]] static int32_t GetSpreadBounds(const IxUIDRef &spread, ZTRealRect &bounds);
    // The bounding box under the item's inner-to-pasteboard matrix; zeros without geometry.
    static int32_t GetItemBoundsUnderMatrix(const IxUIDRef &item, ZTRealRect &bounds);
    // The page of the spread under the point (the first spread when none is), the nearest page
    // of it by x; its position through InPageUtils::GetPagePosition. 0x90002 without spreads.
    [[nodiscard]] static int32_t GetNearestPageAtPoint(const IxUIDRef &document, const ZTRealPoint &point,
                                                       IxLayObjInfo &position);
    // The same, but only a page whose bounds hold the point; 0 and the position unchanged when
    // no page does.
    [[nodiscard]] static int32_t GetPageAtPoint(const IxUIDRef &document, const ZTRealPoint &point,
                                                IxLayObjInfo &position);

    // How long the image placement waits after placing a file that is no raster image, in
    // milliseconds (0: no wait); one value for the process.
    static void SetLineGraphicWait(int32_t milliseconds);
    static int32_t GetLineGraphicWait();

    // The page's top-left corner on the pasteboard; 0x90002 and (0, 0) without geometry.
    [[nodiscard]] static int32_t GetPageOrigin(const IxUIDRef &page, ZTRealPoint &origin);
    // Images: import into a frame, clipping, wrap, fitting, graphic layers, PDF place preferences,
    // object styles.
    // Imports the file into the frame by the host's import command; the imported item to the
    // output (may be null). 0x9000F when the file cannot be had or nothing was imported; a failed
    // insertion into the frame is returned and the imported item deleted.
    [[nodiscard]] static int32_t ImportFile(const UIDRef &frame, const IDFile &file, UIDRef *item);
    // Imports through the host's import service; 0x90002 or 0xA0006 when it cannot.
    [[nodiscard]] static int32_t ImportImage(const UIDRef &frame, const IDFile &file, UIDRef *item);
    // Channels beyond the colour channels of the image item; 0 without image attributes.
    static int32_t GetExtraChannelCount(const UIDRef &item);
    // Paths the image file embeds; the file's own clipping path's position to the output (may be
    // null), -1 when it marks none.
    static int16_t GetEmbeddedPathCount(const UIDRef &item, int32_t *clipIndex);
    // Position of the first embedded path of that name; -1 when none has it.
    static int32_t FindEmbeddedPath(const uint8_t *resources, int32_t length, int32_t count, const PMString &name);
    // Brings the item's clipping in line with the stored settings and path; 0 or the code.
    [[nodiscard]] static int32_t SetClipValues(const UIDRef &item, const InClipSettings &settings,
                                               const InPathGeometry &path);
    // Single-command setters; 0x90002 when the command cannot be made, else its result.
    [[nodiscard]] static int32_t SetContourWrap(const UIDRef &item, const InStandOffContourWrapSettings &settings);
    [[nodiscard]] static int32_t SetFrameFitting(const UIDRef &frame, const InFrameFittingOptions &options);
    // Layer visibility of a layered graphic; the last argument is not read.
    [[nodiscard]] static int32_t SetGraphicLayers(const UIDRef &item, const InGraphicLayerInfo &layers, int32_t unused);
    // The session's PDF place preferences, read and set; both 0.
    static int32_t GetPDFPlacePrefs(InPDFPlacePrefs &prefs);
    static int32_t SetPDFPlacePrefs(const InPDFPlacePrefs &prefs);

    // The selection: read (into the list, which may be null; expanded fully when asked) and set
    // through the active selection, kind tests of one item or of the single selected item.
    static int32_t GetSelection(IxUIDRefList *list, int32_t expand);
    static int32_t SetSelection(const IxUIDRefList &list);
    // The host's test over the selected page items: 1 when one is selected as a page item (a text
    // caret or range selects none), else 0.
    static int32_t CheckSelectedItems();
    static int32_t IsGraphicFrameSelected(const IxUIDRef *item);
    static int32_t IsTextFrameSelected(const IxUIDRef *item);
    static int32_t IsGroupSelected(const IxUIDRef *item);
    // The frame under the mouse cursor in the front layout view (the frame, not the graphic in
    // it); 1 when an item was hit, else 0 and an empty handle.
    static int32_t GetItemUnderCursor(IxUIDRef &out);
    // The items shown or hidden, locked or unlocked, by one undoable host command; 0 for no items,
    // else the command's result (InLayoutUtilsShowLock.cpp).
    [[nodiscard]] static int32_t SetItemsShown(const IxUIDRefList &items, int16_t shown);
    [[nodiscard]] static int32_t SetItemsLocked(const IxUIDRefList &items, int16_t locked);

    // Layout tools (InLayoutUtilsTools.cpp): kind 1 the page-item selection tool, kind 2 the text tool.
    // The kinds the active layout tool belongs to (bits 1 and 2); 0 when none is active.
    static int16_t GetActiveToolKinds();
    // Makes a tool of the wanted kind active when none is (kind 1 first); the kinds active before.
    // Nothing changes while no tool is active.
    static int16_t SwitchTool(int16_t wanted);
    // Makes the text tool active when flag is 0.
    static void SwitchToolUnless(int32_t flag);

    // The front layout's target (InLayoutUtilsTarget.cpp): 1 and its first object in the output
    // (may be null), else 0 and a null handle.
    static int32_t GetLayoutTargetItem(IxUIDRef *item);
    // The front layout's target objects into items: 1, else 0 when no layout shows a target.
    static int32_t GetLayoutTargetItems(UIDList &items);

    // Rectangles into the inner coordinates of what a framework value stands for
    // (InLayoutUtilsValueRects.cpp), as PasteboardRectToInner: a box of the host kind its page
    // item (the one it was placed as, else the one it was read from), 0x90002 for another box or
    // one standing for no page item; a page record its spread.
    [[nodiscard]] static int32_t RectToInnerOfBox(ZTRealRect &rect, const IxBox &box);
    [[nodiscard]] static int32_t RectToInnerOfLayObj(ZTRealRect &rect, const IxLayObjInfo &place);
};

// 1 when left <= x <= right and top <= y <= bottom (the edges count as inside), else 0.
int32_t IsPointInRect(const ZTRealPoint &point, const ZTRealRect &rect);
double DegreesToRadians(double degrees);
