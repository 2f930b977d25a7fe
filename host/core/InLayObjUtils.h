// Page-item kinds and group members on the host: what a handle's page item is, and the items a
// group stands for. Only the kinds and expansions the records on page items and the document
// observers need so far.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/UIDRef.h"
#include "platform/hostsim/sdk/UIDList.h"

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
};
