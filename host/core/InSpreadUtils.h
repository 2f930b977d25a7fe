// Spreads on the host: the items of a spread by layer and those overlapping an item, a document's
// spreads, the spread of an item, a spread's pages and their bounds.
#pragma once

#include <cstdint>
#include <functional>

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UIDRef.h"

class InSpreadUtils {
public:
    // The spread's items, layer by layer in the document's order (layers whose flag is off and
    // spread layers whose own flag is set left out), each frame after the frames pasted into it;
    // with expand, groups as their leaf items. 1 when the list is not empty.
    static int32_t GetLayerItems(const UIDRef &spread, UIDList &items, bool expandGroups);
    // The items of GetLayerItems one by one in its order, until the visitor returns false: what
    // asks for one item's place need not list the whole spread.
    static void VisitLayerItems(const UIDRef &spread, bool expandGroups, const std::function<bool(UID)> &visit);
    // The items of the pages of the item's spread whose pasteboard bounds meet the item's (the item
    // too when it lies on a page). 1 when the list is not empty.
    static int32_t GetOverlappingItems(const UIDRef &item, UIDList &items, bool expandGroups);

    // The spreads of the object's spread list (a document's, in order); an empty list for an object
    // without one. 0.
    static int32_t GetSpreadList(const IxUIDRef &object, IxUIDRefList &spreads);
    static int32_t GetSpreadCount(const IxUIDRef &document);
    // The index of the spread in its document, -1 when absent.
    static int32_t GetSpreadIndex(const IxUIDRef &spread);
    // The spread that holds the item or page; a null handle without hierarchy.
    static void GetSpreadOfItem(IxUIDRef &spread, const IxUIDRef &item);
    // The index of the item's spread in the document's spread list, -1 when none.
    static int32_t GetSpreadIndexOfItem(const IxUIDRef &item);
    static int32_t GetSpreadPageCount(const IxUIDRef &spread);
    // The page at the index; a null handle without the spread data.
    static void GetSpreadPage(IxUIDRef &page, const IxUIDRef &spread, int32_t index);
    // The page's index within its spread, -1 when it has none.
    static int32_t GetPageIndexInSpread(const IxUIDRef &page);
    // The index of the item's spread in the spread list, else that of its master spread in the
    // master list, else -1 (the two kinds share the numbers).
    static int32_t GetSpreadOrMasterIndex(const IxUIDRef &item);
    // Adds the object's master spreads (a document's, in order) to the list, which keeps what it
    // held. 0.
    static int32_t GetMasterSpreads(const IxUIDRef &object, IxUIDRefList &masters);
    // The master spread's name; empty without one. 0.
    static int32_t GetMasterName(const IxUIDRef &master, ZTWString &name);
    // 1 when the item's spread is one of its document's master spreads, else 0.
    static int32_t IsOnMasterSpread(const IxUIDRef &item);
    // Deletes the master spreads the host's master utility lists for the document (those no page
    // uses) by command; the command's result, 0 when none is listed.
    [[nodiscard]] static int32_t DeleteMasterSpreads(const IxUIDRef &document);
    // The pages' bounds on the pasteboard: top, left, bottom, right; zeros without spread data. 0.
    static int32_t GetPagesBounds(const IxUIDRef &spread, double bounds[4]);

    // The page of an item (InSpreadUtilsPageOfItem.cpp): the document index of the page under the
    // top-left corner of the item's outermost group (else the nearest page); -1 without the item's
    // document setup (0x515) or a page within its page count.
    static int32_t GetPageOfItem(const IxUIDRef &item);
};
