/*
 * Answers questions about page items, such as their groups, layers, inline anchors, stacking
 * order, fill and stroke, and changes them. The public methods mostly take IxUIDRef handles,
 * convert them to UIDRef, walk the IPageItemTree hierarchy or ask InSpreadUtils, and convert the
 * result back. Grouping, ungrouping, stroke weight and RunValueCommand build a host command for
 * InCmdRunner::Process, while SetItemsHidden writes its flag directly. No state is kept between
 * calls, so an answer reflects the database at that moment. Many methods answer 0 both for a plain
 * no and for a missing interface.
 */
#include "host/core/InLayObjUtils.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InSpreadUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace in_lay_obj_utils {

constexpr ClassID kGroupClass = hostid::kClass_401;
constexpr ClassID kTableClass = hostid::kClass_B608;
constexpr PMIID kTableInterface = hostid::kInterface_B606;

// A non-null answer carries a reference that the caller must release, which is why the callers put
// it straight into an InterfacePtr. Only the database is checked here, not the UID.
IPageItemTree *QueryHierarchy(const UIDRef &item) {
    IDataBase *db = item.GetDataBase();
    return db ? static_cast<IPageItemTree *>(db->Instantiate(item.GetUID(), IPageItemTree::kDefaultIID)) : nullptr;
}

bool IsGroupRef(const UIDRef &item) {
    IDataBase *db = item.GetDataBase();
    // The order matters: the class is asked only for a UID that the database has confirmed. The
    // class must match exactly.
    return db && db->IsValidUID(item.GetUID()) && db->GetClass(item.GetUID()) == kGroupClass;
}

// A group is replaced by its children, anything else is appended as it is. For a group G holding A
// and a group H with B and C, the recursive walk gives A, B, C and the plain one gives A, H. Only
// UIDs are appended, so out must already belong to the item's database.
void Expand(const UIDRef &item, UIDList &out, bool recursive) {
    if (!IsGroupRef(item)) {
        out.Append(item.GetUID());
        return;
    }
    InterfacePtr<IPageItemTree> hierarchy(QueryHierarchy(item));
    // A group whose hierarchy cannot be read adds nothing, and neither does an empty one.
    if (!hierarchy)
        return;
    const int32_t count = hierarchy->GetChildCount();
    for (int32_t i = 0; i < count; ++i) {
        UID childUID = kInvalidUID;
        hierarchy->GetChildUID(childUID, i);
        const UIDRef child(item.GetDataBase(), childUID);
        if (recursive)
            Expand(child, out, true);
        else
            out.Append(child.GetUID());
    }
}

// Appends without emptying out first; ExpandItems relies on this to gather the results of several
// items in one list.
void ToHandles(const UIDList &uids, IxUIDRefList &out) {
    for (int32_t i = 0; i < uids.Length(); ++i)
        (void)out.Add(UIDRefToIxUIDRef(uids.GetRef(i)));
}

} // namespace in_lay_obj_utils

int32_t InLayObjUtils::IsGroup(const IxUIDRef &item) {
    return in_lay_obj_utils::IsGroupRef(IxUIDRefToUIDRef(item)) ? 1 : 0;
}

int32_t InLayObjUtils::IsTableObject(const IxUIDRef &item) {
    const UIDRef ref = IxUIDRefToUIDRef(item);
    IDataBase *db = ref.GetDataBase();
    // Class and interface are both required: an object of the table class that lacks the table
    // interface is not taken for a table.
    if (!db || !db->IsValidUID(ref.GetUID()) || db->GetClass(ref.GetUID()) != in_lay_obj_utils::kTableClass)
        return 0;
    InterfacePtr<IPMUnknown> table(db->Instantiate(ref.GetUID(), in_lay_obj_utils::kTableInterface));
    return table ? 1 : 0;
}

void InLayObjUtils::ExpandGroups(const UIDRef &item, UIDList &out, bool recursive) {
    // A new list replaces the old content and ties out to the item's database, which the bare UIDs
    // appended next depend on.
    out = UIDList(item.GetDataBase());
    in_lay_obj_utils::Expand(item, out, recursive);
}

// Option 0 opens one group level, any other value opens all levels down to the leaves. An item
// that is no group comes back as the single entry.
void InLayObjUtils::ExpandItem(const IxUIDRef &item, IxUIDRefList &out, int32_t option) {
    out.SetSize(0);
    UIDList uids;
    ExpandGroups(IxUIDRefToUIDRef(item), uids, option != 0);
    in_lay_obj_utils::ToHandles(uids, out);
}

void InLayObjUtils::ExpandItems(const IxUIDRefList &items, IxUIDRefList &out, int32_t option) {
    // The output is emptied before items is read, so the two must be different lists.
    out.SetSize(0);
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        // ExpandGroups replaces its output list, so every item gets its own; this also lets the
        // items come from different databases.
        UIDList uids;
        ExpandGroups(IxUIDRefToUIDRef(*items.GetAt(i)), uids, option != 0);
        in_lay_obj_utils::ToHandles(uids, out);
    }
}

// Lists direct children in hierarchy order. Child groups stay closed, and the item need not be a
// group itself.
void InLayObjUtils::GetChildItems(const IxUIDRef &item, IxUIDRefList &out) {
    out.SetSize(0);
    const UIDRef ref = IxUIDRefToUIDRef(item);
    InterfacePtr<IPageItemTree> hierarchy(in_lay_obj_utils::QueryHierarchy(ref));
    if (!hierarchy)
        return;
    const int32_t count = hierarchy->GetChildCount();
    for (int32_t i = 0; i < count; ++i) {
        UID child = kInvalidUID;
        hierarchy->GetChildUID(child, i);
        (void)out.Add(UIDRefToIxUIDRef(UIDRef(ref.GetDataBase(), child)));
    }
}

// Looks one level up. A parent that is not a group gives the null reference, the same answer as no
// parent.
UIDRef InLayObjUtils::GetParentGroup(const UIDRef &item) {
    InterfacePtr<IPageItemTree> hierarchy(in_lay_obj_utils::QueryHierarchy(item));
    const UID parent = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
    const UIDRef ref(item.GetDataBase(), parent);
    return parent != kInvalidUID && in_lay_obj_utils::IsGroupRef(ref) ? ref : UIDRef(nullptr, kInvalidUID);
}

// Climbs while the parent is a group: for A in H in G it goes to H, then to G, and stops there. An
// item outside any group is its own answer.
UIDRef InLayObjUtils::GetOutermostGroup(const UIDRef &item) {
    UIDRef current = item;
    for (UIDRef parent = GetParentGroup(current); parent.GetDataBase() && parent.GetUID() != kInvalidUID;
         parent = GetParentGroup(current))
        current = parent;
    return current;
}

int32_t InLayObjUtils::HasPathText(const UIDRef &item) {
    IDataBase *db = item.GetDataBase();
    // Having the interface is the whole test; nothing is read from it.
    InterfacePtr<IPMUnknown> path(db ? db->Instantiate(item.GetUID(), hostid::kInterface_B30B) : nullptr);
    return path ? 1 : 0;
}

namespace in_lay_obj_utils {

// Walks the owned items of every story of the item's document; the first story whose owned item
// holds the item as its only child ends it with its story and position.
bool FindOwner(const UIDRef &item, UIDRef &story, int32_t &position) {
    // The story list is scanned anew on each call, so the cost grows with the number of stories
    // and owned items. Without a match, story and position keep the caller's values.
    IDataBase *db = item.GetDataBase();
    if (!db)
        return false;
    InterfacePtr<IDocStoryRoster> stories(
        static_cast<IDocStoryRoster *>(db->Instantiate(db->GetRootUID(), IDocStoryRoster::kDefaultIID)));
    const int32_t count = stories ? stories->GetStoryCount() : 0;
    for (int32_t i = 0; i < count; ++i) {
        const UIDRef ref = stories->GetNthStory(i);
        // The story's own database is only tested for null; the text model is opened through the
        // item's database.
        InterfacePtr<IStoryTextStore> model(ref.GetDataBase() ? static_cast<IStoryTextStore *>(db->Instantiate(
                                                                    ref.GetUID(), IStoryTextStore::kDefaultIID))
                                                              : nullptr);
        if (!model)
            continue;
        InterfacePtr<IOwnedItemRuns> owned(
            static_cast<IOwnedItemRuns *>(model->QueryStrand(hostid::kClass_208, IOwnedItemRuns::kDefaultIID)));
        if (!owned)
            continue;
        // Asks for the owned items of the whole story text, from index 0 over its total length.
        OwnedItemList records;
        owned->GetOwnedItems(0, model->TotalLength(), records);
        for (const OwnedItemInfo &record : records) {
            InterfacePtr<IPageItemTree> anchor(QueryHierarchy(UIDRef(db, record.uid)));
            // The owned item is a holder, and the page item sought hangs below it. Holders with no
            // child or with several are passed over.
            if (!anchor || anchor->GetChildCount() != 1)
                continue;
            UID child = kInvalidUID;
            anchor->GetChildUID(child, 0);
            if (child == item.GetUID()) {
                story = ref;
                position = record.position;
                return true;
            }
        }
    }
    return false;
}

} // namespace in_lay_obj_utils

// Only an item directly under its holder counts. When a whole group is anchored, the group answers
// 1, but a member is not found through that holder.
int32_t InLayObjUtils::IsInlineItem(const UIDRef &item) {
    UIDRef story;
    int32_t position = 0;
    return in_lay_obj_utils::FindOwner(item, story, position) ? 1 : 0;
}

// The answer is the first frame of the story that owns the item, whichever frame the position
// falls in. The position is the item's text index in the story and is written only when a frame is
// returned.
UIDRef InLayObjUtils::GetInlineFrame(const UIDRef &item, int32_t *position) {
    UIDRef story;
    int32_t at = 0;
    if (!in_lay_obj_utils::FindOwner(item, story, at))
        return UIDRef(nullptr, kInvalidUID);
    UIDList frames;
    InTextUtils::CollectStoryFrames(story, frames);
    if (frames.IsEmpty())
        return UIDRef(nullptr, kInvalidUID);
    if (position)
        *position = at;
    return frames.GetRef(0);
}

// An empty list, or a missing command or data interface, answers 0 with the group reference null.
// A caller that needs the group therefore has to look at the reference and not just at the code.
int32_t InLayObjUtils::GroupItems(const UIDList &items, UIDRef *group) {
    if (group)
        *group = UIDRef(nullptr, kInvalidUID);
    if (items.IsEmpty())
        return 0;
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_405));
    if (!cmd)
        return 0;
    InterfacePtr<IGroupCmdData> data(cmd.get(), IGroupCmdData::kDefaultIID);
    if (!data)
        return 0;
    // The command data gets a heap copy, so the caller's list is not touched by the command.
    data->SetItems(new UIDList(items));
    const int32_t rc = InCmdRunner::Process(cmd.get(), 0);
    // After a successful run, the first entry of the command's item list is taken as the new
    // group.
    if (rc == 0 && group && !cmd->GetItemListReference(0).IsEmpty())
        *group = cmd->GetItemListReference(0).GetRef(0);
    return rc;
}

// An item that expands to one entry or none is left alone: no command runs, the code is 0 and the
// item itself is the only member. That covers a plain item, an empty group and a group with a
// single child.
int32_t InLayObjUtils::UngroupItem(const UIDRef &item, UIDList *members) {
    if (members)
        *members = UIDList(item.GetDataBase());
    UIDList expanded;
    // The children are read before the command runs, because afterwards the group no longer lists
    // them. One level is enough, since inner groups stay groups.
    ExpandGroups(item, expanded, false);
    if (expanded.Length() <= 1) {
        if (members)
            members->Append(item.GetUID());
        return 0;
    }
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_404));
    if (!cmd)
        return InErr::COMMAND_FAILED;
    cmd->SetItemList(UIDList(item));
    const int32_t rc = InCmdRunner::Process(cmd.get(), 0);
    // After a failure, members stays the empty list made at the top.
    if (rc == 0 && members)
        *members = expanded;
    return rc;
}

// Tests the immediate parent alone. A frame further up, with a group in between, is not found and
// the answer is 0.
int32_t InLayObjUtils::GetParentFrame(const UIDRef &item, UIDRef *parent) {
    if (parent)
        *parent = UIDRef(nullptr, kInvalidUID);
    IDataBase *db = item.GetDataBase();
    if (!db)
        return 0;
    InterfacePtr<IPageItemTree> hierarchy(in_lay_obj_utils::QueryHierarchy(item));
    const UID up = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
    if (up == kInvalidUID || db->GetClass(up) != hostid::kClass_6201)
        return 0;
    if (parent)
        *parent = UIDRef(db, up);
    return 1;
}

// Appends frames below the item, a frame before the frames nested in it: a child F1 that contains
// F2 gives F1, F2. The item itself is not listed. Only UIDs are stored, so the caller must create
// frames with the item's database. The result is 0 in every case.
int32_t InLayObjUtils::CollectNestedFrames(const UIDRef &item, UIDList &frames) {
    IDataBase *db = item.GetDataBase();
    InterfacePtr<IPageItemTree> hierarchy(in_lay_obj_utils::QueryHierarchy(item));
    // A null database gives a null hierarchy and so a count of 0, which keeps the loop from using
    // the null pointer.
    const int32_t count = hierarchy ? hierarchy->GetChildCount() : 0;
    for (int32_t i = 0; i < count; ++i) {
        UID child = kInvalidUID;
        hierarchy->GetChildUID(child, i);
        if (child == kInvalidUID)
            continue;
        const ClassID cls = db->GetClass(child);
        if (cls == hostid::kClass_6201) {
            frames.Append(child);
            // Objects of these two classes are not listed, but frames inside them are still looked
            // for. Below a child of any other class the walk does not go on.
            ZTDiscard(CollectNestedFrames(UIDRef(db, child), frames),
                      "the walk goes on past a group; its frames found so far stay listed");
        } else if (cls == hostid::kClass_263 || cls == hostid::kClass_227) {
            ZTDiscard(CollectNestedFrames(UIDRef(db, child), frames),
                      "the walk goes on past a group; its frames found so far stay listed");
        }
    }
    return 0;
}

void InLayObjUtils::GetOwnerSpread(IxUIDRef &spread, const IxUIDRef &item) {
    InSpreadUtils::GetSpreadOfItem(spread, item);
}

// Goes from the name to the document's layer, found at the database root, and from there to the
// matching layer of this spread. It answers 1 only when both exist; layer may be null when the
// caller just asks.
int32_t InLayObjUtils::FindSpreadLayer(const IxUIDRef &spread, const ZTWString &name, IxUIDRef *layer) {
    if (layer)
        layer->Clear();
    const UIDRef ref = IxUIDRefToUIDRef(spread);
    IDataBase *db = ref.GetDataBase();
    HostInterfacePtr<IPageItemTree> hierarchy(InstantiateInterface(ref, IPageItemTree::kDefaultIID));
    HostInterfacePtr<IDocumentState> document(
        db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID) : nullptr);
    HostInterfacePtr<ISpreadPageRoster> data(InstantiateInterface(ref, ISpreadPageRoster::kDefaultIID));
    HostInterfacePtr<IDocLayerRoster> layers(
        db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocLayerRoster::kDefaultIID) : nullptr);
    if (!hierarchy || !document || !data || !layers)
        return 0;
    const UID found = layers->FindLayerByName(InTextUtils::ToPMString(name));
    if (found == kInvalidUID)
        return 0;
    HostInterfacePtr<IDocLayerState> documentLayer(db, found);
    if (!documentLayer)
        return 0;
    // The spread's roster is asked with the document layer, since the name belongs to the document
    // layer and not to the spread.
    HostInterfacePtr<IPageItemTree> spreadLayer(data->QueryLayer(documentLayer.Get(), nullptr, 0));
    if (!spreadLayer)
        return 0;
    if (layer)
        UIDRefToIxUIDRef(*layer, GetUIDRef(spreadLayer.Get()));
    return 1;
}

// The way back from FindSpreadLayer: the spread layer stores the UID of its document layer, and
// both lie in the same database.
int32_t InLayObjUtils::GetDocLayerOfSpreadLayer(const UIDRef &spreadLayer, UIDRef *documentLayer) {
    if (documentLayer)
        *documentLayer = UIDRef(nullptr, kInvalidUID);
    HostInterfacePtr<ISpreadLayerLink> data(InstantiateInterface(spreadLayer, ISpreadLayerLink::kDefaultIID));
    const UID layer = data ? data->GetDocLayerUID() : kInvalidUID;
    if (layer == kInvalidUID)
        return 0;
    if (documentLayer)
        *documentLayer = UIDRef(spreadLayer.GetDataBase(), layer);
    return 1;
}

int32_t InLayObjUtils::IsGraphicFrame(const IxUIDRef &item) {
    return InLayoutUtils::IsGraphicFrame(IxUIDRefToUIDRef(item));
}

int32_t InLayObjUtils::IsTextFrame(const IxUIDRef &item) {
    return InLayoutUtils::IsTextFrame(IxUIDRefToUIDRef(item));
}

int32_t InLayObjUtils::IsTable(const IxUIDRef &item) {
    return IsTableObject(item);
}

int32_t InLayObjUtils::IsInline(const IxUIDRef &item) {
    return IsInlineItem(IxUIDRefToUIDRef(item));
}

int32_t InLayObjUtils::IsPathText(const IxUIDRef &item) {
    return HasPathText(IxUIDRefToUIDRef(item));
}

namespace in_lay_obj_utils {

// A reference that lacks its database or its UID becomes an empty handle, so callers can rely on
// IsNull alone.
IxUIDRef ToHandle(const UIDRef &ref) {
    return ref.GetDataBase() && ref.GetUID() != kInvalidUID ? UIDRefToIxUIDRef(ref) : IxUIDRef();
}

// The list takes the first item's database and then only UIDs, so the items must share one
// database; the UID of an item from elsewhere would be read as an object of the first one. An
// empty input gives a list without a database.
UIDList ToUIDList(const IxUIDRefList &items) {
    UIDList uids(items.GetCount() > 0 ? IxUIDRefToUIDRef(*items.GetAt(0)).GetDataBase() : nullptr);
    for (int32_t i = 0; i < items.GetCount(); ++i)
        uids.Append(IxUIDRefToUIDRef(*items.GetAt(i)).GetUID());
    return uids;
}

// The spread's items with groups as their leaves, as handles.
bool FullyExpandedSpreadItems(const IxUIDRef &spread, IxUIDRefList &out) {
    return InLayObjUtils::GetSpreadItems(spread, out, 1) != 0;
}

// 1 + the highest index any of the leaves has in the spread's fully expanded item list; 0 when
// none is there. The walk stops once every leaf was met.
int32_t StackPositionOf(const IxUIDRef &spread, const UIDList &leaves) {
    // Each leaf is kept once, because a match below erases one entry. A leftover duplicate would
    // never be met again, and the walk would run to the end.
    std::vector<UID> wanted;
    for (int32_t i = 0; i < leaves.Length(); ++i)
        if (std::find(wanted.begin(), wanted.end(), leaves.At(i)) == wanted.end())
            wanted.push_back(leaves.At(i));
    if (wanted.empty())
        return 0;
    int32_t index = 0, position = 0;
    // With the expanded list A, B, C, D and the leaves B and D, B sets the position to 2 and D to
    // 4. Then wanted is empty, the false return stops the walk, and the answer is 4.
    InSpreadUtils::VisitLayerItems(IxUIDRefToUIDRef(spread), true, [&](UID uid) {
        ++index;
        auto it = std::find(wanted.begin(), wanted.end(), uid);
        if (it != wanted.end()) {
            position = index;
            wanted.erase(it);
        }
        return !wanted.empty();
    });
    return position;
}

// The item's leaves, as the spread's expanded list holds them.
void LeavesOf(const IxUIDRef &item, UIDList &leaves) {
    InLayObjUtils::ExpandGroups(IxUIDRefToUIDRef(item), leaves, true);
}

} // namespace in_lay_obj_utils

IxUIDRef InLayObjUtils::GetParentGroup(const IxUIDRef &item) {
    return in_lay_obj_utils::ToHandle(GetParentGroup(IxUIDRefToUIDRef(item)));
}

// Innermost group first, outermost last, without the item: for A in H in G the list is H, G. The
// empty handle returned for a parent that is no group ends the loop.
void InLayObjUtils::GetEnclosingGroups(const IxUIDRef &item, IxUIDRefList &groups) {
    groups.SetSize(0);
    for (IxUIDRef group = GetParentGroup(item); !group.IsNull(); group = GetParentGroup(group))
        if (groups.Add(group) != 0)
            return;
}

// Two members of the same outermost group give a single entry, placed where the first of them
// stood. An ungrouped item stands for itself.
void InLayObjUtils::GetOutermostItems(const IxUIDRefList &items, IxUIDRefList &out) {
    out.SetSize(0);
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef outer = UIDRefToIxUIDRef(GetOutermostGroup(IxUIDRefToUIDRef(*items.GetAt(i))));
        if (out.Find(outer) < 0 && out.Add(outer) != 0)
            return;
    }
}

// Without an anchor, the frame is an empty handle and the position keeps the value the caller
// passed in.
void InLayObjUtils::GetAnchorFrame(IxUIDRef &frame, const IxUIDRef &item, int32_t &position) {
    frame = in_lay_obj_utils::ToHandle(GetInlineFrame(IxUIDRefToUIDRef(item), &position));
}

// Gathers items spread by spread in the order of the spread list. The result tells whether
// anything was found; a failed append ends the walk but keeps what is already there.
int32_t InLayObjUtils::GetDocumentItems(const IxUIDRef &document, IxUIDRefList &out, int32_t option) {
    out.SetSize(0);
    IxUIDRefList spreads;
    ZTDiscard(InSpreadUtils::GetSpreadList(document, spreads), "a document whose spreads are not listed has no items");
    for (int32_t i = 0; i < spreads.GetCount(); ++i) {
        IxUIDRefList items;
        (void)GetSpreadItems(*spreads.GetAt(i), items, option);
        if (out.Append(items) != 0)
            break;
    }
    return out.GetCount() > 0 ? 1 : 0;
}

// A nonzero option lists the leaves of groups, 0 lists the groups themselves. The answer is 1 for
// a non-empty list, so 0 covers both an empty spread and one that cannot be read.
int32_t InLayObjUtils::GetSpreadItems(const IxUIDRef &spread, IxUIDRefList &out, int32_t option) {
    out.SetSize(0);
    UIDList items;
    ZTDiscard(InSpreadUtils::GetLayerItems(IxUIDRefToUIDRef(spread), items, option != 0),
              "a spread whose layers are not listed has no items");
    in_lay_obj_utils::ToHandles(items, out);
    return out.GetCount() > 0 ? 1 : 0;
}

// Each page is turned into its spread and its index there, because the roster is asked by spread
// and page index. A page without such an index is skipped and the others still count.
int32_t InLayObjUtils::GetPageItems(const IxUIDRefList &pages, IxUIDRefList &out, int32_t option) {
    out.SetSize(0);
    for (int32_t p = 0; p < pages.GetCount(); ++p) {
        const IxUIDRef &page = *pages.GetAt(p);
        IxUIDRef spread;
        InSpreadUtils::GetSpreadOfItem(spread, page);
        const int32_t index = InSpreadUtils::GetPageIndexInSpread(page);
        const UIDRef spreadRef = IxUIDRefToUIDRef(spread);
        HostInterfacePtr<ISpreadPageRoster> data(
            index >= 0 ? InstantiateInterface(spreadRef, ISpreadPageRoster::kDefaultIID) : nullptr);
        if (!data)
            continue;
        UIDList onPage(spreadRef.GetDataBase());
        data->GetItemsOnPage(index, &onPage, 0, 1, 1);
        for (int32_t i = 0; i < onPage.Length(); ++i) {
            // A nonzero option opens groups down to the leaves; otherwise the item goes in as a
            // list of one, so that one loop serves both cases.
            UIDList members;
            if (option != 0)
                ExpandGroups(onPage.GetRef(i), members, true);
            else
                members = UIDList(onPage.GetRef(i));
            for (int32_t m = 0; m < members.Length(); ++m)
                if (out.Add(UIDRefToIxUIDRef(members.GetRef(m))) != 0)
                    return out.GetCount() > 0 ? 1 : 0;
        }
    }
    return out.GetCount() > 0 ? 1 : 0;
}

// The range includes both ends, and a last of -1 means up to the end of the story. The answer is 1
// when the list holds something.
int32_t InLayObjUtils::GetInlineItems(const IxUIDRef &story, int32_t first, int32_t last, IxUIDRefList &out,
                                      int32_t expand) {
    out.SetSize(0);
    const UIDRef ref = IxUIDRefToUIDRef(story);
    IDataBase *db = ref.GetDataBase();
    InterfacePtr<IStoryTextStore> model(
        db ? static_cast<IStoryTextStore *>(db->Instantiate(ref.GetUID(), IStoryTextStore::kDefaultIID)) : nullptr);
    if (!model)
        return 0;
    InterfacePtr<IOwnedItemRuns> owned(
        static_cast<IOwnedItemRuns *>(model->QueryStrand(hostid::kClass_208, IOwnedItemRuns::kDefaultIID)));
    if (!owned)
        return 0;
    // In a story of length 50, first 10 and last 19 give end 20 and ask for 10 positions, while
    // last 80 is cut to 49 and asks for 40. With length 0 the cut itself yields -1, and end is
    // still 0.
    if (last != -1 && last > model->TotalLength() - 1)
        last = model->TotalLength() - 1;
    const int32_t end = last == -1 ? model->TotalLength() : last + 1;
    OwnedItemList records;
    // An empty or reversed range asks for nothing and leaves the record list empty.
    if (end > first)
        owned->GetOwnedItems(first, end - first, records);
    IxUIDRefList anchored;
    for (const OwnedItemInfo &record : records) {
        // A record counts only when its object leads through both interfaces to a hierarchy with a
        // child. Unlike FindOwner, this takes the first child even when there are several.
        InterfacePtr<IPMUnknown> item(db->Instantiate(record.uid, hostid::kInterface_282));
        InterfacePtr<IPMUnknown> inlineData(item ? item->QueryInterface(hostid::kInterface_254) : nullptr);
        InterfacePtr<IPageItemTree> hierarchy(
            inlineData ? static_cast<IPageItemTree *>(inlineData->QueryInterface(IPageItemTree::kDefaultIID))
                       : nullptr);
        if (!hierarchy || hierarchy->GetChildCount() < 1)
            continue;
        UID child = kInvalidUID;
        hierarchy->GetChildUID(child, 0);
        if (anchored.Add(UIDRefToIxUIDRef(UIDRef(db, child))) != 0)
            return 0;
    }
    // Any nonzero value reaches ExpandItems as its option and opens groups down to their leaves.
    if (expand != 0) {
        ExpandItems(anchored, out, expand);
    } else {
        if (out.Append(anchored) != 0)
            out.SetSize(0);
        (void)out.SetSorted(anchored.IsSorted() ? 1 : 0);
    }
    return out.GetCount() > 0 ? 1 : 0;
}

// The handle version of GroupItems: all items must share the first one's database. The group
// handle is empty whenever no group was made, even with the code 0.
int32_t InLayObjUtils::GroupItems(const IxUIDRefList &items, IxUIDRef *group) {
    if (group)
        group->Clear();
    if (items.GetCount() == 0)
        return 0;
    UIDRef made;
    const int32_t rc = GroupItems(in_lay_obj_utils::ToUIDList(items), &made);
    if (rc == 0 && group)
        *group = in_lay_obj_utils::ToHandle(made);
    return rc;
}

// Former members are handed over only on success. For an item that was not worth ungrouping, the
// list holds that item itself.
int32_t InLayObjUtils::UngroupItem(const IxUIDRef &group, IxUIDRefList *members) {
    if (members)
        members->SetSize(0);
    UIDList former;
    const int32_t rc = UngroupItem(IxUIDRefToUIDRef(group), &former);
    if (rc == 0 && members)
        in_lay_obj_utils::ToHandles(former, *members);
    return rc;
}

int32_t InLayObjUtils::RemoveItems(const IxUIDRefList &items) {
    if (items.GetCount() == 0)
        return 0;
    const UIDList uids = in_lay_obj_utils::ToUIDList(items);
    // Receivers would see a document half deleted; they are told nothing until it is done.
    IxLayoutEventManager *events = IxLayoutEventManager::Get();
    const int32_t previous = events ? events->SetEnabled(0) : 0;
    const int32_t rc = InLayoutUtils::ProcessItemList(uids);
    // The earlier setting is put back instead of switching events on, so a caller that had already
    // turned them off keeps them off. This happens after a failed removal too.
    if (events)
        (void)events->SetEnabled(previous);
    return rc;
}

// Considers only the items on the spread with the lowest index and gives the 1-based position of
// their topmost leaf there. Items without a spread are ignored; when nothing remains, the answer
// is 0.
int32_t InLayObjUtils::GetStackPositionAbove(const IxUIDRefList &items) {
    int32_t lowest = -1;
    std::vector<const IxUIDRef *> kept;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const int32_t s = InSpreadUtils::GetSpreadIndexOfItem(*items.GetAt(i));
        if (s < 0)
            continue;
        // Meeting a lower spread drops what was kept for a higher one: for items on spreads 3, 1,
        // 1 the first is kept, then dropped, and the last two remain.
        if (lowest < 0 || s < lowest) {
            lowest = s;
            kept.clear();
        }
        if (s == lowest)
            kept.push_back(items.GetAt(i));
    }
    if (kept.empty())
        return 0;
    IxUIDRef spread;
    InSpreadUtils::GetSpreadOfItem(spread, *kept.front());
    if (spread.IsNull())
        return 0;
    IDataBase *db = IxUIDRefToUIDRef(spread).GetDataBase();
    UIDList leaves(db);
    for (const IxUIDRef *item : kept) {
        // An item of another document has no place in this spread.
        if (IxUIDRefToUIDRef(*item).GetDataBase() != db)
            continue;
        UIDList own;
        in_lay_obj_utils::LeavesOf(*item, own);
        for (int32_t i = 0; i < own.Length(); ++i)
            leaves.Append(own.At(i));
    }
    return in_lay_obj_utils::StackPositionOf(spread, leaves);
}

// The position is 1-based within the spread's fully expanded list. A group has no entry of its own
// there, so its topmost leaf counts: leaves at 4 and 6 give 6. No spread, or no leaf in the list,
// gives 0.
int32_t InLayObjUtils::GetStackPosition(const IxUIDRef &item) {
    IxUIDRef spread;
    InSpreadUtils::GetSpreadOfItem(spread, item);
    if (spread.IsNull())
        return 0;
    UIDList leaves;
    in_lay_obj_utils::LeavesOf(item, leaves);
    return in_lay_obj_utils::StackPositionOf(spread, leaves);
}

void InLayObjUtils::GetNextInStack(IxUIDRef &next, const IxUIDRef &item) {
    // Cleared before the item is read, so next and item must not be the same object.
    next.Clear();
    IxUIDRef spread;
    InSpreadUtils::GetSpreadOfItem(spread, item);
    IxUIDRefList stack;
    if (spread.IsNull() || !in_lay_obj_utils::FullyExpandedSpreadItems(spread, stack))
        return;
    // The expanded list holds leaves, so a group is not found and next stays empty. In a stack A,
    // B, C the item B gives C, and C gives nothing.
    const int32_t at = stack.Find(item);
    if (at >= 0 && at + 1 < stack.GetCount())
        next = *stack.GetAt(at + 1);
}

// Stays within the item's parent and treats a group as one sibling, where GetNextInStack crosses
// group borders leaf by leaf. As there, next must not be the same object as item.
void InLayObjUtils::GetNextSibling(IxUIDRef &next, const IxUIDRef &item) {
    next.Clear();
    const UIDRef ref = IxUIDRefToUIDRef(item);
    InterfacePtr<IPageItemTree> hierarchy(in_lay_obj_utils::QueryHierarchy(ref));
    const UID parentUid = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
    if (parentUid == kInvalidUID)
        return;
    InterfacePtr<IPageItemTree> parent(in_lay_obj_utils::QueryHierarchy(UIDRef(ref.GetDataBase(), parentUid)));
    const int32_t count = parent ? parent->GetChildCount() : 0;
    // The bound leaves out the last child, which has no following sibling; reading i + 1 below
    // depends on it.
    for (int32_t i = 0; i + 1 < count; ++i) {
        UID child = kInvalidUID;
        parent->GetChildUID(child, i);
        if (child != ref.GetUID())
            continue;
        UID following = kInvalidUID;
        parent->GetChildUID(following, i + 1);
        if (following != kInvalidUID)
            next = UIDRefToIxUIDRef(UIDRef(ref.GetDataBase(), following));
        return;
    }
}

// For each spread, picks the item with the smallest stack position and returns the picks in spread
// order. With positions 5 and 3 on the first spread and 7 on the third, the items at 3 and 7 come
// back. The output is emptied only after the items have been read, so an early return leaves it as
// it was.
int32_t InLayObjUtils::GetBackmostPerSpread(const IxUIDRefList &items, IxUIDRefList &out) {
    if (items.GetCount() == 0)
        return 0;
    const UIDRef firstRef = IxUIDRefToUIDRef(*items.GetAt(0));
    IDataBase *db = firstRef.GetDataBase();
    if (!db)
        return 0;
    const IxUIDRef document = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
    const int32_t count = InSpreadUtils::GetSpreadCount(document);
    struct Slot {
        IxUIDRef item;
        // The highest possible start value lets the first item on a spread take the slot.
        int32_t position = INT_MAX;
    };
    std::vector<Slot> slots;
    // A failed allocation is turned into an error code here, so the exception does not reach the
    // caller.
    try {
        slots.resize(static_cast<size_t>(count > 0 ? count : 0));
    } catch (...) {
        return InErr::UNKNOWN_ERROR;
    }
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        // An item of another document has a spread index that does not fit these slots.
        if (IxUIDRefToUIDRef(item).GetDataBase() != db)
            continue;
        const int32_t s = InSpreadUtils::GetSpreadIndexOfItem(item);
        // The index is checked against the slot count before it is used to address the vector.
        if (s < 0 || s >= count)
            continue;
        const int32_t position = GetStackPosition(item);
        // The strict comparison keeps the earlier item when two have the same position.
        if (position < slots[static_cast<size_t>(s)].position)
            slots[static_cast<size_t>(s)] = Slot{item, position};
    }
    out.SetSize(0);
    for (const Slot &slot : slots) {
        // A spread that none of the items lies on has an empty slot and adds nothing.
        if (slot.item.IsNull())
            continue;
        const int32_t rc = out.Add(slot.item);
        if (rc != 0)
            return rc;
    }
    return 0;
}

// Like GetDocumentItems with groups opened to their leaves, but without the spreads the host names
// as excluded.
int32_t InLayObjUtils::GetDocumentPageItems(const IxUIDRef &document, IxUIDRefList &out) {
    out.SetSize(0);
    IxUIDRefList spreads;
    if (InSpreadUtils::GetSpreadList(document, spreads) != 0)
        return out.GetCount() > 0 ? 1 : 0;
    const UIDRef root = IxUIDRefToUIDRef(document);
    IDataBase *db = root.GetDataBase();
    UIDList excluded(db);
    HostInterfacePtr<IDocumentState> doc(db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID)
                                            : nullptr);
    InterfacePtr<IMasterSpreadRoutines> spreadUtils(
        static_cast<IMasterSpreadRoutines *>(UtilsBoss::QueryUtils(IMasterSpreadRoutines::kDefaultIID)));
    // If either interface is missing, the excluded list stays empty and no spread is left out.
    if (doc && spreadUtils)
        spreadUtils->GetExcludedSpreads(doc.Get(), excluded);
    for (int32_t i = 0; i < spreads.GetCount(); ++i) {
        const IxUIDRef &spread = *spreads.GetAt(i);
        if (excluded.Location(IxUIDRefToUIDRef(spread).GetUID()) >= 0)
            continue;
        IxUIDRefList items;
        if (GetSpreadItems(spread, items, 1) != 0 && out.Append(items) != 0)
            break;
    }
    return out.GetCount() > 0 ? 1 : 0;
}

// Spreads passed in take precedence; the document is asked for its spread list only when there are
// none. Items are appended to what out already holds, because it is not emptied here.
int32_t InLayObjUtils::CollectScanItems(const IxUIDRef &document, const IxUIDRefList &spreads, IxUIDRefList &out,
                                        int32_t expandGroups, int32_t) {
    IxUIDRefList work;
    int32_t rc = 0;
    if (spreads.GetCount() > 0)
        rc = work.Append(spreads);
    else
        rc = InSpreadUtils::GetSpreadList(document, work);
    for (int32_t i = 0; rc == 0 && i < work.GetCount(); ++i) {
        IxUIDRefList items;
        // A spread without items is passed over and is not an error; a failed append ends the loop
        // and is returned.
        if (GetSpreadItems(*work.GetAt(i), items, expandGroups) != 0)
            rc = out.Append(items);
    }
    return rc;
}

// The frame handle is emptied even when nothing is found. It may be null when only the answer
// matters.
int32_t InLayObjUtils::GetEnclosingFrame(const IxUIDRef &item, IxUIDRef *frame) {
    UIDRef parent;
    const int32_t found = GetParentFrame(IxUIDRefToUIDRef(item), &parent);
    if (frame) {
        frame->Clear();
        if (found)
            UIDRefToIxUIDRef(*frame, parent);
    }
    return found;
}

// The list consists of the frames nested below the item, in the order CollectNestedFrames finds
// them. A failed add empties it again, so the caller gets the complete list or none.
int32_t InLayObjUtils::GetSlugOwners(const IxUIDRef &item, IxUIDRefList &out) {
    out.SetSize(0);
    const UIDRef ref = IxUIDRefToUIDRef(item);
    UIDList frames(ref.GetDataBase());
    int32_t rc = CollectNestedFrames(ref, frames);
    if (rc != 0)
        return rc;
    for (int32_t i = 0; i < frames.Length(); ++i) {
        rc = out.Add(UIDRefToIxUIDRef(frames.GetRef(i)));
        if (rc != 0) {
            out.SetSize(0);
            return rc;
        }
    }
    return 0;
}

// Every path returns 0, so the caller tells success by the layer handle. Handle and name are
// filled together, once the layer's name source is at hand.
int32_t InLayObjUtils::GetItemLayer(const IxUIDRef &item, IxUIDRef &layer, ZTWString &name) {
    layer.Clear();
    name = ZTWString();
    const UIDRef ref = IxUIDRefToUIDRef(item);
    IDataBase *db = ref.GetDataBase();
    InterfacePtr<IPageItemTree> hierarchy(in_lay_obj_utils::QueryHierarchy(ref));
    InterfacePtr<ILayerRoutines> layers(
        static_cast<ILayerRoutines *>(UtilsBoss::QueryUtils(ILayerRoutines::kDefaultIID)));
    // A null database ends here too, since it gives no hierarchy; the use of db below relies on
    // that.
    if (!hierarchy || !layers)
        return 0;
    UID uid = kInvalidUID;
    layers->GetItemLayer(uid, hierarchy.get());
    if (uid == kInvalidUID)
        return 0;
    InterfacePtr<ILayerNameSource> named(
        static_cast<ILayerNameSource *>(db->Instantiate(uid, ILayerNameSource::kDefaultIID)));
    if (!named)
        return 0;
    UIDRefToIxUIDRef(layer, UIDRef(db, uid));
    PMString text;
    named->GetLayerName(text);
    name = InTextUtils::ToWString(text);
    return 0;
}

namespace in_lay_obj_utils {

// The item's graphic state when it has a hierarchy too, as the readers expect of a page item.
IGraphicStyleState *QueryGraphicState(const UIDRef &item) {
    // A hierarchy can only come from a non-null database, so the database needs no test of its own
    // in the return below.
    InterfacePtr<IPageItemTree> hierarchy(QueryHierarchy(item));
    IDataBase *db = item.GetDataBase();
    return hierarchy
               ? static_cast<IGraphicStyleState *>(db->Instantiate(item.GetUID(), IGraphicStyleState::kDefaultIID))
               : nullptr;
}

IGraphicAttrRoutines *QueryAttributeUtils() {
    return static_cast<IGraphicAttrRoutines *>(UtilsBoss::QueryUtils(IGraphicAttrRoutines::kDefaultIID));
}

ISwatchRoutines *QuerySwatchUtils() {
    return static_cast<ISwatchRoutines *>(UtilsBoss::QueryUtils(ISwatchRoutines::kDefaultIID));
}

} // namespace in_lay_obj_utils

// The code is 0 on every path; the results are the three output values, which start as an empty
// name, not none, and tint 0 and keep those values when an interface is missing.
int32_t InLayObjUtils::GetFillColor(const IxUIDRef &item, ZTWString &name, int16_t &none, double &tint,
                                    int32_t gradient) {
    name = ZTWString();
    none = 0;
    tint = 0;
    const UIDRef ref = IxUIDRefToUIDRef(item);
    InterfacePtr<IGraphicStyleState> state(in_lay_obj_utils::QueryGraphicState(ref));
    InterfacePtr<IGraphicAttrRoutines> attributes(in_lay_obj_utils::QueryAttributeUtils());
    InterfacePtr<ISwatchRoutines> swatches(in_lay_obj_utils::QuerySwatchUtils());
    if (!state || !attributes || !swatches)
        return 0;
    UID fill = kInvalidUID;
    if (attributes->GetFillSwatch(fill, state.get()) == 0 && fill != kInvalidUID) {
        PMString text;
        swatches->GetSwatchName(text, ref.GetDataBase(), fill);
        name = InTextUtils::ToWString(text);
        // A swatch without a name gets a substitute only when the caller asks for gradients: first
        // the name of the related swatch, if the kind is 6 and there is one, and otherwise the
        // word Gradient.
        if (name.GetLength() == 0 && gradient != 0) {
            if (swatches->GetSwatchKind(ref.GetDataBase(), fill) == 6) {
                const UID related = swatches->GetRelatedSwatch(ref.GetDataBase(), fill);
                if (related != kInvalidUID) {
                    swatches->GetSwatchName(text, ref.GetDataBase(), related);
                    name = InTextUtils::ToWString(text);
                }
            }
            if (name.GetLength() == 0)
                name = ZTWString(u"Gradient");
        }
        // Decided by comparing UIDs, not names, so it does not depend on what the none swatch is
        // called.
        none = fill == swatches->GetNoneSwatch(ref.GetDataBase()) ? 1 : 0;
    }
    double percent = 0;
    // Percent becomes a fraction: 50 gives 0.5 and 0 gives 0, while a negative value counts as
    // full tint, 1.0. If the tint cannot be read, it stays 0.
    if (attributes->GetFillTint(percent, state.get()) == 0)
        tint = percent >= 0 ? percent / 100.0 : 1.0;
    return 0;
}

// Answers 1 only when the fill was read and is the none swatch; a fill that cannot be read answers
// 0, like a real colour.
int32_t InLayObjUtils::IsFillNone(const IxUIDRef &item) {
    const UIDRef ref = IxUIDRefToUIDRef(item);
    InterfacePtr<IGraphicStyleState> state(in_lay_obj_utils::QueryGraphicState(ref));
    InterfacePtr<IGraphicAttrRoutines> attributes(in_lay_obj_utils::QueryAttributeUtils());
    InterfacePtr<ISwatchRoutines> swatches(in_lay_obj_utils::QuerySwatchUtils());
    UID fill = kInvalidUID;
    if (!state || !attributes || !swatches || attributes->GetFillSwatch(fill, state.get()) != 0)
        return 0;
    return fill == swatches->GetNoneSwatch(ref.GetDataBase()) ? 1 : 0;
}

// A result of 0 stands both for a stroke of no weight and for an item whose weight cannot be read.
double InLayObjUtils::GetStrokeWeight(const IxUIDRef &item) {
    InterfacePtr<IGraphicStyleState> state(in_lay_obj_utils::QueryGraphicState(IxUIDRefToUIDRef(item)));
    InterfacePtr<IGraphicAttrRoutines> attributes(in_lay_obj_utils::QueryAttributeUtils());
    double weight = 0;
    if (!state || !attributes || attributes->GetStrokeWeight(weight, state.get()) != 0)
        return 0;
    return weight;
}

// Wraps the weight in an attribute object and applies it with one command. If the attribute or the
// command's attribute list is missing, nothing runs and the code is 0.
int32_t InLayObjUtils::SetStrokeWeight(const IxUIDRef &item, double weight) {
    const UIDRef ref = IxUIDRefToUIDRef(item);
    InterfacePtr<IGraphicAttrRoutines> attributes(in_lay_obj_utils::QueryAttributeUtils());
    InterfacePtr<IPMUnknown> attribute(attributes ? attributes->CreateStrokeWeightAttribute(weight) : nullptr);
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_6E4D));
    InterfacePtr<IGraphicAttrCmdList> list(
        cmd ? static_cast<IGraphicAttrCmdList *>(cmd->QueryInterface(IGraphicAttrCmdList::kDefaultIID)) : nullptr);
    if (!attribute || !list)
        return 0;
    list->AddAttribute(attribute.get());
    UIDList items(ref.GetDataBase());
    items.Append(ref.GetUID());
    // The command pointer needs no test here, because the list checked above can only come from a
    // non-null command.
    cmd->SetItemList(items);
    return InCmdRunner::Process(cmd.get(), 0);
}

void InLayObjUtils::CopyHandle(IxUIDRef &out, const IxUIDRef &item) {
    out = item;
}

// One command carries the value for the whole list, so it succeeds or fails as a unit. The items
// must share the first one's database, as only their UIDs are passed on.
int32_t InLayObjUtils::RunValueCommand(const IxUIDRefList &items, int32_t value) {
    if (items.GetCount() == 0)
        return 0;
    UIDList uids(IxUIDRefToUIDRef(*items.GetAt(0)).GetDataBase());
    for (int32_t i = 0; i < items.GetCount(); ++i)
        uids.Append(IxUIDRefToUIDRef(*items.GetAt(i)).GetUID());
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_2C21));
    if (!cmd)
        return 0;
    InterfacePtr<IInt32Value> data(cmd.get(), IInt32Value::kDefaultIID);
    if (data)
        data->Set(value);
    cmd->SetItemList(uids);
    return InCmdRunner::Process(cmd.get(), 0);
}

// Writes the flag straight into each item without a host command. Items lacking the interface are
// skipped, and the result is 0 regardless.
int32_t InLayObjUtils::SetItemsHidden(const IxUIDRefList &items, int16_t flag) {
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        HostInterfacePtr<IBooleanValue> hidden(
            InstantiateInterface(IxUIDRefToUIDRef(*items.GetAt(i)), hostid::kInterface_AD01F));
        if (hidden)
            hidden->Set(flag);
    }
    return 0;
}

// Reads the flag SetItemsHidden writes and turns it round: a set flag gives 0. An item without the
// flag counts as visible.
int32_t InLayObjUtils::IsItemVisible(const IxUIDRef &item) {
    HostInterfacePtr<IBooleanValue> hidden(InstantiateInterface(IxUIDRefToUIDRef(item), hostid::kInterface_AD01F));
    return hidden && hidden->Get() ? 0 : 1;
}
