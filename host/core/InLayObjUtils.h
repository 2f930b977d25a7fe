// Page-item kinds and group members on the host: what a handle's page item is, and the items a
// group stands for. Only the kinds and expansions the records on page items and the document
// observers need so far.
#pragma once

#include <cstdint>

#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/UIDRef.h"
#include "platform/hostsim/sdk/UIDList.h"

class InLayObjUtils {
public:
    // 1 when the item is a group (host class 0x401), else 0.
    static int32_t IsGroup(const IxUIDRef &item);
    // 1 when the item has the table interface 0xB606 implemented by class 0xB608, else 0.
    static int32_t IsTable(const IxUIDRef &item);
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
