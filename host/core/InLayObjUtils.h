// Page-item kinds and group members on the host: what a handle's page item is, the items a group
// stands for, the items of a document, spread, page or story, grouping and deleting, and positions
// in the stacking order. Handle lists returned are emptied first and hold the host's order.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/PMPoint.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "platform/hostsim/sdk/UIDRef.h"
#include "platform/hostsim/sdk/UIDList.h"

class InMatrix;
class InPageItem;
class InPathGeometry;
class InStandOff;
class IxLayObjErrHandler;
class IxLayObjReplaceHandler;
class InAnchoredObjectData;
class InTextFrame;
class InTextOnPath;
class IxLayObjInfo;
class InImageItem;
// Graphic attributes read back and colour usage.
class InGraphicAttribute;
class InXPGraphicAttribute;
class IxAttribute;
class LBArray2;
class IxLayObjInImpl;
class IxBoxInImpl;
class IxImageInstallSettings;
class ZTWPath;
class IxLayObj;

class InLayObjUtils {
public:
    // 1 when the item is a group (host class 0x401), else 0.
    static int32_t IsGroup(const IxUIDRef &item);
    // 1 when the item has the table interface 0xB606 implemented by class 0xB608, else 0.
    static int32_t IsTableObject(const IxUIDRef &item);
    // 1 when the item carries text on its path (interface 0xB30B), else 0.
    static int32_t HasPathText(const UIDRef &item);
    // 1 when the item is the only child of an object owned by the text of a story of its document.
    static int32_t IsInlineItem(const UIDRef &item);
    // The first page item showing the story whose text owns the item, and the owning position (may
    // be null); (null, kInvalidUID) and a null position's target untouched when it is not inline.
    static UIDRef GetInlineFrame(const UIDRef &item, int32_t *position);
    // Groups the items (one parent) by command; the new group goes to the output (may be null),
    // which is (null, kInvalidUID) otherwise. 0 for an empty list, else the command's result.
    [[nodiscard]] static int32_t GroupItems(const UIDList &items, UIDRef *group);
    // Ungroups a group of more than one member by command, the members to the output (may be
    // null); anything else gives itself in the output and 0.
    [[nodiscard]] static int32_t UngroupItem(const UIDRef &item, UIDList *members);
    // 1 with the parent in the output (may be null) when the item's parent is a frame (0x6201).
    static int32_t GetParentFrame(const UIDRef &item, UIDRef *parent);
    // The spread or master spread that holds the item (as InSpreadUtils::GetSpreadOfItem).
    static void GetOwnerSpread(IxUIDRef &spread, const IxUIDRef &item);
    // 1 and the spread's layer for the document layer of that name (the output may be null); 0
    // and a null handle when the document has no such layer or the spread none for it.
    static int32_t FindSpreadLayer(const IxUIDRef &spread, const ZTWString &name, IxUIDRef *layer);
    // 1 and the document layer a spread layer belongs to; 0 and (null, kInvalidUID) otherwise.
    static int32_t GetDocLayerOfSpreadLayer(const UIDRef &spreadLayer, UIDRef *documentLayer);
    // The frames nested in the item, depth first, through text contents and containers. 0.
    static int32_t CollectNestedFrames(const UIDRef &item, UIDList &frames);
    // Empties the list, then: the item alone, or for a group its children in index order, each
    // expanded again when recursive. A group without hierarchy leaves the list empty.
    static void ExpandGroups(const UIDRef &item, UIDList &out, bool recursive);
    // The handles of ExpandGroups (the option is its recursive flag); the list is emptied first.
    static void ExpandItem(const IxUIDRef &item, IxUIDRefList &out, int32_t option);
    // ExpandItem of every item of the list, concatenated in order.
    static void ExpandItems(const IxUIDRefList &items, IxUIDRefList &out, int32_t option);
    // The item's hierarchy parent when that is a group, else (null, kInvalidUID).
    static UIDRef GetParentGroup(const UIDRef &item);
    // The outermost group that holds the item, or the item itself.
    static UIDRef GetOutermostGroup(const UIDRef &item);
    // The item's hierarchy children as handles; the list is emptied first.
    static void GetChildItems(const IxUIDRef &item, IxUIDRefList &out);

    // The framework's kind tests: 1 or 0, also 0 when the item lacks what the test reads.
    static int32_t IsGraphicFrame(const IxUIDRef &item);
    static int32_t IsTextFrame(const IxUIDRef &item);
    static int32_t IsTable(const IxUIDRef &item);
    static int32_t IsInline(const IxUIDRef &item);
    static int32_t IsPathText(const IxUIDRef &item);

    // The group directly holding the item, or a null handle.
    static IxUIDRef GetParentGroup(const IxUIDRef &item);
    // Every enclosing group, innermost first.
    static void GetEnclosingGroups(const IxUIDRef &item, IxUIDRefList &groups);
    // For each item its outermost group, or itself when it is in none; each handle once.
    static void GetOutermostItems(const IxUIDRefList &items, IxUIDRefList &out);
    // The first frame of the story the item is anchored in and the anchor's text position; a null
    // handle (the position untouched) when the item is not anchored.
    static void GetAnchorFrame(IxUIDRef &frame, const IxUIDRef &item, int32_t &position);

    // The page items of every spread of the document in order, of one spread, or of each page
    // (those of its spread whose bounds meet the page's; an item on two pages comes twice); with a
    // nonzero option groups as their members, recursively. 1 when the list is not empty.
    static int32_t GetDocumentItems(const IxUIDRef &document, IxUIDRefList &out, int32_t option);
    static int32_t GetSpreadItems(const IxUIDRef &spread, IxUIDRefList &out, int32_t option);
    static int32_t GetPageItems(const IxUIDRefList &pages, IxUIDRefList &out, int32_t option);
    // The page items anchored in the story's text from first to last (-1: to the end; clipped to
    // the text), expanded as ExpandItems when expand is nonzero. 1 when the list is not empty.
    static int32_t GetInlineItems(const IxUIDRef &story, int32_t first, int32_t last, IxUIDRefList &out,
                                  int32_t expand);

    // Groups the items (database of the first) by command; the new group to the output (may be
    // null), which is cleared first. 0 for an empty list, else the command's result.
    [[nodiscard]] static int32_t GroupItems(const IxUIDRefList &items, IxUIDRef *group);
    // Ungroups by command; the former members to the output (may be null), emptied first.
    [[nodiscard]] static int32_t UngroupItem(const IxUIDRef &group, IxUIDRefList *members);
    // Deletes the items through the host's item-list utility with layout events suspended. 0 for
    // an empty list.
    [[nodiscard]] static int32_t RemoveItems(const IxUIDRefList &items);

    // The stacking position just in front of all the items on the lowest spread among them; 0
    // when none of them is found there.
    static int32_t GetStackPositionAbove(const IxUIDRefList &items);
    // 1 + the highest index any member of the item has in its spread's fully expanded item list;
    // 0 without such a spread.
    static int32_t GetStackPosition(const IxUIDRef &item);
    // The entry after the item in its spread's fully expanded item list; a null handle when the
    // item is last or not there.
    static void GetNextInStack(IxUIDRef &next, const IxUIDRef &item);
    // The child after the item under the item's own parent, next higher in stacking order; a null
    // handle when the item is its parent's last child or has no parent.
    static void GetNextSibling(IxUIDRef &next, const IxUIDRef &item);
    // Per spread of the first item's document the backmost of the items, in spread order. 0, or
    // 0x90002 when the slots cannot be had, or the code of a failed add.
    [[nodiscard]] static int32_t GetBackmostPerSpread(const IxUIDRefList &items, IxUIDRefList &out);

    // The page items of the document's spreads, groups as their members, leaving out the spreads
    // the host's spread utilities exclude. The list is emptied first; 1 when it is not empty.
    static int32_t GetDocumentPageItems(const IxUIDRef &document, IxUIDRefList &out);
    // Appends the layer items of the given spreads (all of the document's when the list is empty)
    // to the output, which is not emptied. The first error, else 0. The last flag is not read.
    [[nodiscard]] static int32_t CollectScanItems(const IxUIDRef &document, const IxUIDRefList &spreads,
                                                  IxUIDRefList &out, int32_t expandGroups, int32_t unused);
    // 1 and the frame (the output may be null; cleared otherwise) when the item's parent is a frame.
    static int32_t GetEnclosingFrame(const IxUIDRef &item, IxUIDRef *frame);
    // The frames nested in the item as handles (as CollectNestedFrames); emptied first and again on
    // a failed add, whose code is the result.
    [[nodiscard]] static int32_t GetSlugOwners(const IxUIDRef &item, IxUIDRefList &out);

    // The document layer of the item and its name; 0, with a cleared handle and an empty name when
    // the item has no hierarchy or the layer no name.
    static int32_t GetItemLayer(const IxUIDRef &item, IxUIDRef &layer, ZTWString &name);
    static void CopyHandle(IxUIDRef &out, const IxUIDRef &item);
    // The fill swatch's name, whether it is the None swatch, and the tint (0 to 1; 1 when not
    // set). 0; empty name, 0 and 0 without a graphic state. With the gradient flag a fill without
    // a name is named by its related swatch, else "Gradient".
    static int32_t GetFillColor(const IxUIDRef &item, ZTWString &name, int16_t &none, double &tint, int32_t gradient);
    // 1 when the item's fill swatch is its document's None swatch, else 0.
    static int32_t IsFillNone(const IxUIDRef &item);
    // The item's stroke weight; 0 without a graphic state.
    static double GetStrokeWeight(const IxUIDRef &item);
    // Sets the stroke weight by the host's apply-attributes command; its result.
    [[nodiscard]] static int32_t SetStrokeWeight(const IxUIDRef &item, double weight);
    // The plug-in's hidden flag (0xAD01F) on every listed item that has it; others are skipped. 0.
    static int32_t SetItemsHidden(const IxUIDRefList &items, int16_t flag);
    // 0 when the item's hidden flag is set, else 1 (also without the flag).
    static int32_t IsItemVisible(const IxUIDRef &item);
    // Runs the host's value command with the value on the items (database of the first). 0; its
    // result is the host's to report.
    static int32_t RunValueCommand(const IxUIDRefList &items, int32_t value);

    // Placing stored page items: empty items made, put into their parents and stacking, moved
    // and transformed; then filled with geometry, wrap and content. Results are codes, 0 success.
    // A free-standing item of the bounds' size at the origin in the parent's database; (null,
    // kInvalidUID) when nothing was made.
    static UIDRef CreatePageItem(const UIDRef &parent, const PMRect &bounds, ClassID cls, int16_t kind);
    // Into the parent at the z-index among its children (-1: in front of all of them).
    [[nodiscard]] static int32_t InsertIntoParent(const UIDRef &parent, const UIDRef &item, int32_t index);
    // Where a new item goes to lie directly behind the object's outermost group on the named layer
    // (the object's own when the document has no such layer): the spread layer and z-index.
    [[nodiscard]] static int32_t GetInsertPositionBehind(const UIDRef &behind, const ZTWString &layer, IxUIDRef *parent,
                                                         int32_t &index);
    [[nodiscard]] static int32_t FindInsertPositionBehind(const UIDRef &behind, const ZTWString &layer, UIDRef *parent,
                                                          int32_t &index);
    // Moves the item so that its inner top-left corner lies on the point (pasteboard).
    [[nodiscard]] static int32_t SetItemPosition(const UIDRef &item, const PMPoint &point);
    // The item's matrix to its parent made as scale, skew, rotation, then translation.
    [[nodiscard]] static int32_t SetItemMatrix(const UIDRef &item, const InMatrix &matrix);

    // The path geometry by the set-path command, its transform, and with a position a move there.
    [[nodiscard]] static int32_t ApplyGeometry(const ZTRealPoint *position, const IxUIDRef &item,
                                               const InPathGeometry &geometry);
    [[nodiscard]] static int32_t SetPathGeometry(const IxUIDRef &item, const InPathGeometry &geometry);
    // A line's start and end on its bounds, in the direction of its first two points; 0 and the
    // points untouched without a path.
    [[nodiscard]] static int32_t GetLineEnds(const IxUIDRef &item, ZTRealPoint &start, ZTRealPoint &end);
    // The same, refused (InErr::UNKNOWN_ERROR, the points untouched) for an item that is no line:
    // one without an open path of two points or more.
    [[nodiscard]] static int32_t GetLineEndPoints(const IxUIDRef &item, ZTRealPoint &start, ZTRealPoint &end);

    // The first pass: the value's page items made on the page of the document (0-based), on the
    // layer the mode chooses (0 the value's, 1 the value's or the active one, 2 the topmost usable,
    // 3 the active one), behind the object when one is given, the value's top-left corner at the
    // position. The created item is cleared first; 0x90002 when nothing could be made.
    [[nodiscard]] static int32_t PutPageItemIntoDoc(const IxUIDRef &document, InPageItem &value, int32_t page,
                                                    const ZTRealPoint &position, const IxUIDRef *behind, int32_t mode,
                                                    IxUIDRef &created);
    // An inner item (or group) made in front of the parent's children.
    [[nodiscard]] static int32_t PutNestedItemIntoDoc(InPageItem &value, const IxUIDRef &parent, IxUIDRef &created);
    // An item anchored in text: not moved in the stacking; a single item's geometry at the position.
    [[nodiscard]] static int32_t PutInlineItemIntoDoc(InPageItem &value, const IxUIDRef &parent, int32_t ignored,
                                                      const ZTRealPoint &position, IxUIDRef &created);
    // Text wrap of a page item, one host command each; 0x90002 when it cannot be made.
    [[nodiscard]] static int32_t SetStandOffMode(const UIDRef &item, int16_t value);
    [[nodiscard]] static int32_t SetStandOffForm(const UIDRef &item, int16_t value);
    [[nodiscard]] static int32_t SetStandOffSetting3(const UIDRef &item, int16_t value);
    [[nodiscard]] static int32_t SetStandOffSetting4(const UIDRef &item, int16_t value);
    // The offsets go to the host as top, left, bottom, right.
    [[nodiscard]] static int32_t SetStandOffOffsets(const UIDRef &item, const PMRect &offsets);

    // Graphic attributes written through the graphic-attribute writer.
    // The fill by swatch name ("None" with the none flag; the process names Cyan, Magenta, Yellow
    // and Black become their process swatches) and tint (0 to 1): 0, or the writer's code.
    [[nodiscard]] static int32_t SetFillColor(const IxUIDRef &item, const ZTWString &name, int16_t none, double tint);

    // Text frames and text on a path (InLayObjUtilsTextPath.cpp).
    // Runs the host's convert-to-text-frame command on the item; its result, 0x90002 when the
    // command cannot be made.
    [[nodiscard]] static int32_t ConvertToTextFrame(const UIDRef &item);
    // The item's text on path into the value: 0 and the value untouched without text on path;
    // 0x90002 when the read cannot complete.
    [[nodiscard]] static int32_t ReadTextOnPath(const IxUIDRef &item, InTextOnPath &value);
    // Recreates the value's text on path on the item; 0 for an empty value, 0x90002 on any failure.
    [[nodiscard]] static int32_t PutTextOnPathIntoDoc(const IxUIDRef &item, InTextOnPath &value);

    // Text frame options and anchored-object settings read back (InLayObjUtilsReadTextFrame.cpp,
    // InLayObjUtilsAnchoredObject.cpp).
    // The options of a text frame into the value; only the handle of its text item when they all
    // equal its object style's (flag 2 turns that comparison off for a style that names its
    // categories). Always 0; a graphic frame or a group leaves the value untouched.
    static int32_t ReadTextFrame(const IxUIDRef &frame, InTextFrame &value, int32_t flags);
    // The anchored-object settings of a page item in text. Always 0; an item without them leaves
    // the value untouched.
    static int32_t ReadAnchoredObjectData(const IxUIDRef &item, InAnchoredObjectData &value);
    // 1 when the frame's first child is placed graphic content, else 0.
    static int32_t HasGraphicContent(const IxUIDRef &frame);
    // Removes the frame's placed graphic when it carries an image slug; the command's code, else 0.
    [[nodiscard]] static int32_t RefreshImageContent(const IxUIDRef &frame);
    // Takes the frame's placed graphic out and drops the frame's image slug, as one undo step;
    // nothing and 0 for a frame without placed graphic, else the first failing command's code.
    [[nodiscard]] static int32_t RemoveImage(const IxUIDRef &frame);
    // 1 for a frame whose content kind is not set yet (class 0x6201, no child, content kind 0);
    // 0 for everything else.
    static int32_t IsUnassignedFrame(const IxUIDRef &item);
    // Owner class (InLayObjUtilsOwner.cpp).
    // 1 when the item's owner (its hierarchy's owning object) is of the master-spread class, else 0.
    static int32_t TestOwnerClass(const IxUIDRef &item);

    // Items under a point (InLayObjUtilsItemsAtPoint.cpp).
    // The spread's items (groups as their members) whose pasteboard bounds hold the point, in the
    // spread's order: kind 1 text frames only, 2 graphic frames only, else all. Always 0.
    static int32_t GetItemsAtPoint(const IxUIDRef &spread, double x, double y, int32_t kind, IxUIDRefList &out);

    // The item's bounds from the geometry utility (InLayObjUtilsGeometryBounds.cpp); always 0.
    static int32_t GetGeometryBounds(const IxUIDRef &item, ZTRealRect &bounds);

    // The host class of a box type of the framework (InLayObjUtilsBoxTypes.cpp); -2 for another.
    static int32_t MapBoxType(int32_t boxType);

    // The first child the text facades ask for (InLayObjUtilsFirstChild.cpp): for a story its first
    // text frame, else the item's first hierarchy child; a cleared handle when there is none.
    static void GetFirstChildItem(const IxUIDRef &object, IxUIDRef &child);

    // Where an item stands in the host hierarchy (InLayObjUtilsRelations.cpp).
    // The parent the item's hierarchy reports, in the item's database (a spread layer for an item
    // on a spread, the spread for a page or layer); the null handle without a hierarchy or parent.
    static IxUIDRef &GetParentItem(IxUIDRef &parent, const IxUIDRef &item);
    // The item's place among its parent's children; -1 without a parent or when it is not there.
    static int32_t GetItemIndex(const IxUIDRef &item);
    // The place of the item's parent in its document's spread list; -1 when the parent is no spread.
    static int32_t GetIndexInSpreadList(const IxUIDRef &item);

    // A document's image frames and a path's ends (InLayObjUtilsItemQueries.cpp).
    // The graphic frames among the document's page items (groups as their members), in order; the
    // list is emptied first. 1 when it is not empty.
    static int32_t GetImageItems(const IxUIDRef &document, IxUIDRefList &frames);
    // The anchors of the first and the last point of the item's first path, in its own
    // coordinates; both untouched without a path.
    static void GetPathEnds(const IxUIDRef &item, ZTRealPoint &first, ZTRealPoint &last);

    // The colour of a page item's fill or stroke (InLayObjUtilsColors.cpp): which 1 is the stroke,
    // any other value the fill (as GetFillColor and SetFillColor). The stroke reads as the fill
    // does (name, None flag, tint 0 to 1, 1 when not set; empty, 0 and 0 without a graphic state)
    // and is set by swatch name with the tint times 100, the process inks as their swatches.
    static int32_t GetColor(const IxUIDRef &item, ZTWString &name, int16_t &none, double &tint, int32_t which);
    [[nodiscard]] static int32_t SetColor(const IxUIDRef &item, const ZTWString &name, int32_t which, double tint);

    // The box name of a page item (InLayObjUtilsBoxName.cpp): its box-name slug's name, empty
    // without one; the second handle is not used. 0.
    static int32_t GetBoxName(const IxUIDRef &item, const IxUIDRef *second, ZTWString &name);
    // A colour by name into graphic attributes (InLayObjUtilsProcessInks.cpp): the stroke when
    // stroke is 1, else the fill. Cyan, Magenta, Yellow and Black go in as their process swatches
    // with their CMYK values, any other name as it is; the attributes' code.
    [[nodiscard]] static int32_t SetNamedColor(InGraphicAttribute &attributes, const ZTWString &name, int32_t stroke);

    // An item's hierarchy as one value (InLayObjUtilsHierarchy.cpp).
    // The number of the item's hierarchy children (a spread's layers and pages, a group's members);
    // 0 without a hierarchy.
    static int32_t GetHierarchyValue(const IxUIDRef &item);
    // What an item shows beside a story or a placed graphic: a group its members (their number),
    // any other item nothing (0).
    static int32_t GetContentMeasure(const IxUIDRef &item);
    // The spread's page at the index (as GetSpreadPage), then the parent its hierarchy names: 0, or
    // 0x90002 and the null handle without such a page or parent.
    [[nodiscard]] static int32_t GetGeometryChildOf(const IxUIDRef &item, int32_t index, IxUIDRef &object);
};
