/*
 * Answers questions about spreads, pages and master spreads by instantiating host interfaces on an
 * object's UID, and walks the items of a spread. Document-wide lists hang on the root object of
 * the database, so most lookups start from an item's hierarchy to get its spread UID and then
 * search a list at the root. Nearly all results are plain values or handles, with 0, -1 or a null
 * handle when an interface is not there. Only DeleteMasterSpreads changes the document, and it
 * does so through a command.
 */
#include "host/core/InSpreadUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InCmdRunner.h"
#include "ix/objects/InErrors.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_spread_utils {

constexpr ClassID kFrameClass = hostid::kClass_6201;
constexpr ClassID kGroupClass = hostid::kClass_401;

// Appends to what the list already holds, so the caller sets the list up with its database first.
void Take(const UIDRef &item, UIDList &items, bool expandGroups) {
    if (!expandGroups) {
        items.Append(item.GetUID());
        return;
    }
    UIDList leaves;
    InLayObjUtils::ExpandGroups(item, leaves, true);
    for (int32_t i = 0; i < leaves.Length(); ++i)
        items.Append(leaves.At(i));
}

// The item, or with expand its leaves, to the visitor; false once the visitor has had enough.
bool Visit(const UIDRef &item, bool expandGroups, const std::function<bool(UID)> &visit) {
    if (!expandGroups)
        return visit(item.GetUID());
    UIDList leaves;
    InLayObjUtils::ExpandGroups(item, leaves, true);
    for (int32_t i = 0; i < leaves.Length(); ++i)
        if (!visit(leaves.At(i)))
            return false;
    return true;
}

// The result is kInvalidUID both for an object without hierarchy and for one without children,
// which is what ends the descent in VisitLayerItems.
UID FirstChild(IDataBase *db, UID uid) {
    HostInterfacePtr<IPageItemTree> hierarchy(db, uid);
    UID child = kInvalidUID;
    if (hierarchy && hierarchy->GetChildCount() > 0)
        hierarchy->GetChildUID(child, 0);
    return child;
}

// The document's spread list, from the root of the object's database.
HostInterfacePtr<IDocSpreadRoster> SpreadList(IDataBase *db) {
    return HostInterfacePtr<IDocSpreadRoster>(
        db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocSpreadRoster::kDefaultIID) : nullptr);
}

} // namespace in_spread_utils

// The list is replaced before the walk, so it is empty rather than stale when the spread has no
// items. The visitor returns true throughout, so the walk is not cut short from here.
int32_t InSpreadUtils::GetLayerItems(const UIDRef &spread, UIDList &items, bool expandGroups) {
    items = UIDList(spread.GetDataBase());
    VisitLayerItems(spread, expandGroups, [&items](UID uid) {
        items.Append(uid);
        return true;
    });
    return items.IsEmpty() ? 0 : 1;
}

void InSpreadUtils::VisitLayerItems(const UIDRef &spread, bool expandGroups, const std::function<bool(UID)> &visit) {
    using namespace in_spread_utils;
    IDataBase *db = spread.GetDataBase();
    HostInterfacePtr<ISpreadPageRoster> data(InstantiateInterface(spread, ISpreadPageRoster::kDefaultIID));
    HostInterfacePtr<IPageItemTree> hierarchy(InstantiateInterface(spread, IPageItemTree::kDefaultIID));
    if (!data || !hierarchy)
        return;
    HostInterfacePtr<IDocLayerRoster> layers(QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocLayerRoster::kDefaultIID));
    const int32_t count = layers ? layers->GetLayerCount() : 0;
    for (int32_t i = 0; i < count; ++i) {
        HostInterfacePtr<IPMUnknown> layer(layers->QueryLayer(i));
        HostInterfacePtr<IDocLayerState> layerData(QueryHostInterface(layer.Get(), IDocLayerState::kDefaultIID));
        // A layer without its state interface ends the whole walk, whereas a hidden layer is
        // merely skipped. The same holds below: no spread layer ends it, a set flag skips one
        // layer.
        if (!layerData)
            break;
        if (!layerData->IsShown())
            continue;
        HostInterfacePtr<IPageItemTree> spreadLayer(data->QueryLayer(layer.Get(), nullptr, 0));
        if (!spreadLayer)
            break;
        HostInterfacePtr<ISpreadLayerLink> spreadLayerData(
            QueryHostInterface(spreadLayer.Get(), ISpreadLayerLink::kDefaultIID));
        if (spreadLayerData && spreadLayerData->GetLayerFlag() != 0)
            continue;
        const int32_t children = spreadLayer->GetChildCount();
        for (int32_t c = 0; c < children; ++c) {
            UID child = kInvalidUID;
            spreadLayer->GetChildUID(child, c);
            // Only frames and groups that are direct children of the spread layer are taken up; a
            // child of another class is dropped along with what it contains.
            const ClassID cls = child != kInvalidUID ? db->GetClass(child) : kInvalidClass;
            if (cls != kFrameClass && cls != kGroupClass)
                continue;
            if (cls == kFrameClass) {
                // Follows the first child of each frame as long as that child is a frame too. For
                // a frame A whose first child is frame B, whose first child is frame C, the
                // visitor gets B, C and then A. Further children on a level are not looked at, and
                // a first child of another class ends the chain.
                for (UID nested = FirstChild(db, child); nested != kInvalidUID && db->GetClass(nested) == kFrameClass;
                     nested = FirstChild(db, nested))
                    if (!Visit(UIDRef(db, nested), expandGroups, visit))
                        return;
            }
            if (!Visit(UIDRef(db, child), expandGroups, visit))
                return;
        }
    }
}

// The list is reset before the checks, so the caller's old contents are gone even when the item
// has no hierarchy or geometry and the answer is 0.
int32_t InSpreadUtils::GetOverlappingItems(const UIDRef &item, UIDList &items, bool expandGroups) {
    using namespace in_spread_utils;
    IDataBase *db = item.GetDataBase();
    items = UIDList(db);
    HostInterfacePtr<IPageItemTree> hierarchy(InstantiateInterface(item, IPageItemTree::kDefaultIID));
    HostInterfacePtr<IItemBoundsSpace> geometry(InstantiateInterface(item, IItemBoundsSpace::kDefaultIID));
    if (!hierarchy || !geometry)
        return 0;
    // Each box is taken through its own item's matrix to the pasteboard, because boxes in inner
    // coordinates of different items cannot be compared.
    const PMRect bounds = geometry->GetBBoxUnder(geometry->GetInnerToPasteboardMatrix());
    HostInterfacePtr<ISpreadPageRoster> spread(db, hierarchy->GetSpreadUID());
    const int32_t pages = spread ? spread->GetNumPages() : 0;
    for (int32_t p = 0; p < pages; ++p) {
        UIDList onPage(db);
        spread->GetItemsOnPage(p, &onPage, 0, 1, 1);
        for (int32_t i = 0; i < onPage.Length(); ++i) {
            HostInterfacePtr<IItemBoundsSpace> other(db, onPage.At(i));
            // An item without geometry ends the search on this page only; the next page is still
            // searched.
            if (!other)
                break;
            // The test is on bounding boxes, so an item counts even when only the boxes meet and
            // not the shapes. A group is tested as a whole, and with expandGroups all its leaves
            // are then taken, wherever they lie.
            if (bounds.Intersects(other->GetBBoxUnder(other->GetInnerToPasteboardMatrix())))
                Take(onPage.GetRef(i), items, expandGroups);
        }
    }
    return items.IsEmpty() ? 0 : 1;
}

// The spread list is asked of the object itself, not of the database root as in GetSpreadIndex, so
// an ordinary page item gives an empty list.
int32_t InSpreadUtils::GetSpreadList(const IxUIDRef &object, IxUIDRefList &spreads) {
    spreads.SetSize(0);
    const UIDRef ref = IxUIDRefToUIDRef(object);
    HostInterfacePtr<IDocSpreadRoster> list(InstantiateInterface(ref, IDocSpreadRoster::kDefaultIID));
    const int32_t count = list ? list->GetSpreadCount() : 0;
    for (int32_t i = 0; i < count; ++i)
        (void)spreads.Add(UIDRefToIxUIDRef(UIDRef(ref.GetDataBase(), list->GetNthSpreadUID(i))));
    return 0;
}

int32_t InSpreadUtils::GetSpreadCount(const IxUIDRef &document) {
    HostInterfacePtr<IDocSpreadRoster> list(
        InstantiateInterface(IxUIDRefToUIDRef(document), IDocSpreadRoster::kDefaultIID));
    return list ? list->GetSpreadCount() : 0;
}

int32_t InSpreadUtils::GetSpreadIndex(const IxUIDRef &spread) {
    const UIDRef ref = IxUIDRefToUIDRef(spread);
    HostInterfacePtr<IDocSpreadRoster> list = in_spread_utils::SpreadList(ref.GetDataBase());
    // An invalid UID is not looked up at all, and whatever negative value the list gives is turned
    // into -1 below.
    const int32_t index = list && ref.GetUID() != kInvalidUID ? list->GetSpreadIndex(ref.GetUID()) : -1;
    return index >= 0 ? index : -1;
}

// The handle is built in the item's own database, since a UID has meaning only there.
void InSpreadUtils::GetSpreadOfItem(IxUIDRef &spread, const IxUIDRef &item) {
    const UIDRef ref = IxUIDRefToUIDRef(item);
    HostInterfacePtr<IPageItemTree> hierarchy(InstantiateInterface(ref, IPageItemTree::kDefaultIID));
    spread = hierarchy ? UIDRefToIxUIDRef(UIDRef(ref.GetDataBase(), hierarchy->GetSpreadUID())) : IxUIDRef();
}

int32_t InSpreadUtils::GetSpreadIndexOfItem(const IxUIDRef &item) {
    const UIDRef ref = IxUIDRefToUIDRef(item);
    HostInterfacePtr<IDocSpreadRoster> list = in_spread_utils::SpreadList(ref.GetDataBase());
    HostInterfacePtr<IPageItemTree> hierarchy(InstantiateInterface(ref, IPageItemTree::kDefaultIID));
    if (!list || !hierarchy)
        return -1;
    const int32_t index = list->GetSpreadIndex(hierarchy->GetSpreadUID());
    return index >= 0 ? index : -1;
}

int32_t InSpreadUtils::GetSpreadPageCount(const IxUIDRef &spread) {
    HostInterfacePtr<ISpreadPageRoster> data(
        InstantiateInterface(IxUIDRefToUIDRef(spread), ISpreadPageRoster::kDefaultIID));
    return data ? data->GetNumPages() : 0;
}

void InSpreadUtils::GetSpreadPage(IxUIDRef &page, const IxUIDRef &spread, int32_t index) {
    const UIDRef ref = IxUIDRefToUIDRef(spread);
    HostInterfacePtr<ISpreadPageRoster> data(InstantiateInterface(ref, ISpreadPageRoster::kDefaultIID));
    // The index is handed on unchecked; callers keep it from 0 to below GetSpreadPageCount.
    page = data ? UIDRefToIxUIDRef(UIDRef(ref.GetDataBase(), data->GetNthPageUID(index))) : IxUIDRef();
}

// Goes from the page up to its spread and then asks that spread for the page's place, so the
// number restarts at 0 on each spread and is not a document page index.
int32_t InSpreadUtils::GetPageIndexInSpread(const IxUIDRef &page) {
    const UIDRef ref = IxUIDRefToUIDRef(page);
    HostInterfacePtr<IPageItemTree> hierarchy(InstantiateInterface(ref, IPageItemTree::kDefaultIID));
    const UID spread = hierarchy ? hierarchy->GetSpreadUID() : kInvalidUID;
    HostInterfacePtr<ISpreadPageRoster> data(
        spread != kInvalidUID ? QueryInterfaceIntoPtr(ref.GetDataBase(), spread, ISpreadPageRoster::kDefaultIID)
                              : nullptr);
    return data ? data->GetPageIndex(ref.GetUID()) : -1;
}

// The array is zeroed first and the result is 0 either way, so a caller can tell missing spread
// data only by the zeros.
int32_t InSpreadUtils::GetPagesBounds(const IxUIDRef &spread, double bounds[4]) {
    bounds[0] = bounds[1] = bounds[2] = bounds[3] = 0.0;
    HostInterfacePtr<ISpreadPageRoster> data(
        InstantiateInterface(IxUIDRefToUIDRef(spread), ISpreadPageRoster::kDefaultIID));
    if (!data)
        return 0;
    PMRect r;
    data->GetPagesBounds(r, 0);
    bounds[0] = r.Top();
    bounds[1] = r.Left();
    bounds[2] = r.Bottom();
    bounds[3] = r.Right();
    return 0;
}

int32_t InSpreadUtils::GetSpreadOrMasterIndex(const IxUIDRef &item) {
    const UIDRef ref = IxUIDRefToUIDRef(item);
    IDataBase *db = ref.GetDataBase();
    HostInterfacePtr<IDocSpreadRoster> list = in_spread_utils::SpreadList(db);
    HostInterfacePtr<IPageItemTree> hierarchy(InstantiateInterface(ref, IPageItemTree::kDefaultIID));
    HostInterfacePtr<IMasterSpreadRoster> masters(
        db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IMasterSpreadRoster::kDefaultIID) : nullptr);
    // All three interfaces are required up front: without the master list the answer is -1 even
    // for an item on an ordinary spread.
    if (!list || !hierarchy || !masters)
        return -1;
    const UID spread = hierarchy->GetSpreadUID();
    const int32_t index = list->GetSpreadIndex(spread);
    if (index >= 0)
        return index;
    // The ordinary list is tried first. An item on the third spread gives 2, and so does one on
    // the third master spread; IsOnMasterSpread tells the two apart.
    const int32_t master = masters->GetMasterSpreadIndex(spread);
    return master >= 0 ? master : -1;
}

// Unlike GetSpreadList this does not empty the list first, so calling it twice with the same list
// adds the masters twice.
int32_t InSpreadUtils::GetMasterSpreads(const IxUIDRef &object, IxUIDRefList &masters) {
    const UIDRef ref = IxUIDRefToUIDRef(object);
    HostInterfacePtr<IMasterSpreadRoster> list(InstantiateInterface(ref, IMasterSpreadRoster::kDefaultIID));
    const int32_t count = list ? list->GetMasterSpreadCount() : 0;
    for (int32_t i = 0; i < count; ++i)
        (void)masters.Add(UIDRefToIxUIDRef(UIDRef(ref.GetDataBase(), list->GetNthMasterSpreadUID(i))));
    return 0;
}

int32_t InSpreadUtils::GetMasterName(const IxUIDRef &master, ZTWString &name) {
    // Cleared before the lookup so that a name from an earlier call does not survive when the
    // master has none.
    name = ZTWString();
    HostInterfacePtr<IMasterSpreadName> data(
        InstantiateInterface(IxUIDRefToUIDRef(master), IMasterSpreadName::kDefaultIID));
    if (data)
        name = InTextUtils::ToWString(data->GetName());
    return 0;
}

int32_t InSpreadUtils::IsOnMasterSpread(const IxUIDRef &item) {
    const UIDRef ref = IxUIDRefToUIDRef(item);
    IDataBase *db = ref.GetDataBase();
    HostInterfacePtr<IPageItemTree> hierarchy(InstantiateInterface(ref, IPageItemTree::kDefaultIID));
    if (!db || !hierarchy)
        return 0;
    const UID spread = hierarchy->GetSpreadUID();
    HostInterfacePtr<IMasterSpreadRoster> list(
        InstantiateInterface(UIDRef(db, db->GetRootUID()), IMasterSpreadRoster::kDefaultIID));
    // An item whose spread UID is invalid skips the search and counts as not on a master.
    for (int32_t i = 0; list && spread != kInvalidUID && i < list->GetMasterSpreadCount(); ++i)
        if (list->GetNthMasterSpreadUID(i) == spread)
            return 1;
    return 0;
}

// The document state is taken from the database root, so a handle to another object of the same
// document works as well.
int32_t InSpreadUtils::DeleteMasterSpreads(const IxUIDRef &document) {
    const UIDRef ref = IxUIDRefToUIDRef(document);
    IDataBase *db = ref.GetDataBase();
    HostInterfacePtr<IDocumentState> data(db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID)
                                             : nullptr);
    if (!data)
        return 0;
    UIDList unused(db);
    {
        HostInterfacePtr<IMasterSpreadRoutines> utility(UtilsBoss::QueryUtils(IMasterSpreadRoutines::kDefaultIID));
        if (utility)
            utility->GetUnusedMasters(data.Get(), unused);
    }
    // With nothing to delete, no command is made and the call counts as a success.
    if (unused.IsEmpty())
        return 0;
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_1405));
    if (!cmd)
        return InErr::COMMAND_FAILED;
    // The whole list goes into one command, so the masters are deleted in a single step rather
    // than one by one.
    cmd->SetItemList(unused);
    return InCmdRunner::Process(cmd.Get(), 0);
}
