/*
 * Builds and edits the page-item tree of a document, whose objects are linked by Hierarchy and
 * placed by a Geometry matrix to their parent. Most edits fill a LayoutCommand and process it; the
 * command picks its work by class, sends its change if it has one, and may leave a result in its
 * item list for the caller to read back. Setting up a document, page size, spread removal and
 * copying to the scrap work on the tree directly. Copy and Paste meet in the scrap, where the top
 * items carry pasteboard matrices.
 */
#include "platform/hostsim/model/common/HostLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/model/documents/PageItemCommands.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/runtime/ObjectBytes.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ICommandSequence.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/ObjectModel.h"

namespace hostsim {

void SetContentKind(IDataBase *db, UID uid, int32_t kind);
// At the index of the document's spreads; at the end for -1.
void AppendSpread(IDataBase *db, UID spread, int32_t index = -1);
bool RemoveSpread(IDataBase *db, UID spread);
void AppendLayer(IDataBase *db, UID layer);

namespace {

HostDataBase *HostDB(IDataBase *db) {
    return static_cast<HostDataBase *>(db);
}

Hierarchy *HierarchyOf(IDataBase *db, UID uid) {
    return ImplAt<Hierarchy>(db, uid, IPageItemTree::kDefaultIID);
}

Geometry *GeometryOf(IDataBase *db, UID uid) {
    return ImplAt<Geometry>(db, uid, IItemBoundsSpace::kDefaultIID);
}

// The spread's pages side by side at the size; the spread spans them.
void LayOutPages(IDataBase *db, UID spread, const PMPoint &size) {
    // Page i starts at i times the width: two pages of 600 by 800 lie at x 0 and 600, and the
    // spread's bounds become 1200 by 800. The spread keeps its own matrix, so its place among the
    // other spreads does not change here.
    const std::vector<UID> pages = HostLayout::GetPages(db, spread);
    for (size_t i = 0; i < pages.size(); ++i)
        if (Geometry *g = GeometryOf(db, pages[i]))
            g->Set(PMRect(0, 0, size.X(), size.Y()), PMMatrix::Translation(static_cast<double>(i) * size.X(), 0));
    if (Geometry *g = GeometryOf(db, spread))
        g->Set(PMRect(0, 0, static_cast<double>(pages.size()) * size.X(), size.Y()), g->ToParent());
}

// Spreads lie below each other in their order: each one's place after a spread came or went.
void PlaceSpreads(IDataBase *document) {
    const std::vector<UID> spreads = HostLayout::GetSpreads(document);
    // Spread i lies i steps down. If pages were 800 high and the gap 100, the step would be 900
    // and the spreads would start at 0, 900 and 1800.
    const double step = HostLayout::GetPageSize(document).Y() + kSpreadGap;
    // A spread is written only when its y differs from its due place, so the ones before an
    // inserted or removed spread stay untouched.
    for (size_t i = 0; i < spreads.size(); ++i)
        if (Geometry *g = GeometryOf(document, spreads[i]);
            g && g->ToParent().GetYTranslation() != static_cast<double>(i) * step)
            g->Set(g->GetInnerBounds(), PMMatrix::Translation(0, static_cast<double>(i) * step));
}

// The matrix from an object's coordinates to the pasteboard; identity for one without geometry.
PMMatrix ToPasteboard(IDataBase *db, UID uid) {
    if (Geometry *g = GeometryOf(db, uid))
        return g->GetInnerToPasteboardMatrix();
    PMMatrix m;
    // An object without geometry takes the matrix of its nearest ancestor that has one, so its
    // coordinates are that ancestor's.
    for (UID parent = HostLayout::GetParent(db, uid); parent != kInvalidUID;
         parent = HostLayout::GetParent(db, parent)) {
        if (Geometry *g = GeometryOf(db, parent))
            return g->GetInnerToPasteboardMatrix();
    }
    return m;
}

// The link has two ends, the child's parent and the parent's child list, and both are set here. An
// object that sits elsewhere must go through Detach first, or its old parent would still list it.
void Attach(IDataBase *db, UID parent, UID child, int32_t index = -1) {
    if (Hierarchy *h = HierarchyOf(db, child))
        h->SetParent(parent);
    if (Hierarchy *p = HierarchyOf(db, parent))
        p->InsertChild(child, index);
}

void Detach(IDataBase *db, UID child) {
    // Read before the child's link is cleared, since it leads to the list the child has to leave.
    const UID parent = HostLayout::GetParent(db, child);
    if (Hierarchy *p = HierarchyOf(db, parent))
        p->RemoveChild(child);
    if (Hierarchy *h = HierarchyOf(db, child))
        h->SetParent(kInvalidUID);
}

// Answers -1 for an object its parent does not list. Callers ask before they detach the object,
// while it still has a place.
int32_t IndexInParent(IDataBase *db, UID child) {
    auto siblings = HostLayout::GetChildren(db, HostLayout::GetParent(db, child));
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i] == child)
            return static_cast<int32_t>(i);
    }
    return -1;
}

// The objects a page item's UID list (0x2C0A) names that still exist.
std::vector<UID> Dependents(IDataBase *db, UID item) {
    std::vector<UID> found;
    InterfacePtr<IItemUIDRoster> list(
        static_cast<IItemUIDRoster *>(db->Instantiate(item, IItemUIDRoster::kDefaultIID)));
    if (!list)
        return found;
    for (int32_t i = 0; i < list->Length(); ++i) {
        if (db->IsValidUID(list->At(i)))
            found.push_back(list->At(i));
    }
    return found;
}

void LayoutFail(const char *text) {
    PMString message(text);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
}

// The change class each layout command notifies with; 0 for those that send none.
ClassID ChangeClassOf(ClassID command) {
    // Creation and copying share one change class, so an observer cannot tell them apart by it.
    // The guide and close commands fall to 0, which keeps Notify silent.
    switch (command) {
    case hostid::kClass_2C19:
    case hostid::kClass_F06:
        return hostid::kChangeClass_2C19;
    case hostid::kClass_F03:
        return hostid::kChangeClass_F03;
    case hostid::kClass_2C02:
        return hostid::kChangeClass_2C02;
    case hostid::kClass_405:
        return hostid::kChangeClass_405;
    case hostid::kClass_404:
        return hostid::kChangeClass_404;
    case hostid::kClass_508:
        return hostid::kChangeClass_508;
    default:
        return 0;
    }
}

// Holds the scrap between copy and paste; GetScrap fills it and the stop of the host empties it.
std::unique_ptr<HostDataBase> &ScrapInstance() {
    static std::unique_ptr<HostDataBase> scrap;
    return scrap;
}

// Copies of the trees of the roots (descendants and dependents with them) into the destination under
// the parent. Each object's dependents are made before it, and each source's IScrapItem hook hears of
// its copy as soon as the copy exists, so that an observer of the new page item finds what its
// dependents recorded. The data follows once every copy exists, references mapped to the copies.
// A text frame's story is copied with it, once for all the copied frames it runs through, with the
// items it owns: the copy's thread is the copied frames in the source's order, and neither the
// source story nor its other frames know of the copies.
// With rootParent, each root's copy goes under the parent it names instead of `parent`.
UIDList CopyTrees(IDataBase *src, const std::vector<UID> &roots, IDataBase *dest, UID parent,
                  const std::function<PMMatrix(UID)> &rootMatrix, const std::function<UID(UID)> &rootParent = {}) {
    // The order in which copies are made: a story's owned items, the story, then the frame's
    // dependents, the frame itself and its children. An object may come up more than once; the
    // remap check below settles that.
    std::vector<UID> order;
    std::vector<UID> stories;
    std::function<void(UID)> collect = [&](UID uid) {
        if (src->GetClass(uid) == kTextContentClass) {
            const UID story = HostText::StoryOfFrame(src, uid);
            if (story != kInvalidUID && src->IsValidUID(story) &&
                std::find(stories.begin(), stories.end(), story) == stories.end()) {
                // Noted before its owned items are collected, so that an owned item holding a
                // frame of the same story does not start the walk over again.
                stories.push_back(story);
                for (UID owned : HostText::GetOwnedItems(src, story))
                    if (src->IsValidUID(owned))
                        collect(owned);
                order.push_back(story);
            }
        }
        for (UID d : Dependents(src, uid))
            order.push_back(d);
        order.push_back(uid);
        for (UID child : HostLayout::GetChildren(src, uid))
            collect(child);
    };
    for (UID root : roots)
        collect(root);
    std::map<UID, UID> remap;
    for (UID uid : order) {
        // An object reached twice, say as a dependent of two items, gets one copy, and references
        // from both places map to it.
        if (remap.count(uid))
            continue;
        const UID copy = dest->NewUID(src->GetClass(uid));
        // An object that cannot be made stays out of the map: its data is not copied and, if it
        // was a root, no copy is reported for it.
        if (copy == kInvalidUID)
            continue;
        remap[uid] = copy;
        InterfacePtr<IScrapItem> hook(static_cast<IScrapItem *>(src->Instantiate(uid, IScrapItem::kDefaultIID)));
        if (hook)
            hook->AfterCopy(dest, copy);
    }
    // A pass of its own, because an object may refer to one that was copied after it. Loaded
    // during the first pass, such a reference would find no entry in the map yet.
    for (const auto &[uid, copy] : remap) {
        HostObject *from = HostDB(src)->GetObject(uid);
        HostObject *to = HostDB(dest)->GetObject(copy);
        if (!from || !to)
            continue;
        for (PMIID iid : from->GetInterfaces()) {
            std::vector<uint8_t> bytes;
            if (!SaveObjectBytes(*from, iid, bytes))
                continue;
            // What the copy's UID list gained meanwhile stays: a plug-in's observer gave the copy
            // dependents of its own from the source, and they replace the ones the host copied, so
            // that the copy holds each dependent once.
            std::vector<UID> gained;
            // Taken before the load below, which brings in the source's list.
            if (iid == IItemUIDRoster::kDefaultIID)
                gained = Dependents(dest, copy);
            LoadObjectBytes(*to, iid, bytes, &remap);
            if (!gained.empty()) {
                InterfacePtr<IItemUIDRoster> list(static_cast<IItemUIDRoster *>(dest->Instantiate(copy, iid)));
                // Say the source lists d, copied as c, while the observer gave the copy g. After
                // the load the list names c; c is removed and deleted, then g is appended, so the
                // copy ends with g alone.
                for (UID d : Dependents(src, uid)) {
                    auto made = remap.find(d);
                    if (!list || made == remap.end() || !dest->IsValidUID(made->second))
                        continue;
                    list->Remove(made->second);
                    dest->DeleteUID(made->second);
                }
                for (UID g : gained) {
                    if (list && !list->Contains(g))
                        list->Append(g);
                }
            }
        }
    }
    // Runs after the data pass, so that a copied story has its data by the time it is added.
    for (UID story : stories)
        if (auto it = remap.find(story); it != remap.end())
            HostText::AddCopiedStory(dest, it->second);
    UIDList copies(dest);
    for (UID root : roots) {
        auto it = remap.find(root);
        if (it == remap.end())
            continue;
        if (Hierarchy *h = HierarchyOf(dest, it->second))
            h->SetParent(kInvalidUID);
        // The parent a root names counts as long as it is valid in the destination; otherwise the
        // copy goes under the common parent.
        const UID into = rootParent ? rootParent(root) : parent;
        Attach(dest, dest->IsValidUID(into) ? into : parent, it->second);
        // The copied matrix was made for the source's parent, so the caller's matrix for this root
        // replaces it; the inner bounds stay.
        if (Geometry *g = GeometryOf(dest, it->second))
            g->Set(g->GetInnerBounds(), rootMatrix(root));
        copies.Append(it->second);
    }
    return copies;
}

// Deletes from the leaves up. The child list of uid's own parent is not touched, so callers detach
// the top object first.
void DeleteTree(IDataBase *db, UID uid) {
    for (UID child : HostLayout::GetChildren(db, uid))
        DeleteTree(db, child);
    for (UID d : Dependents(db, uid)) {
        InterfacePtr<IScrapItem> hook(static_cast<IScrapItem *>(db->Instantiate(d, IScrapItem::kDefaultIID)));
        if (hook) {
            UIDList none(db);
            // A dependent may bring its own delete command, which gets the first chance to remove
            // it; the check below deletes the object directly if it is still there.
            InterfacePtr<ICommand> cmd(hook->CreateDeleteCommand(&none));
            // The interface is released before the command runs, because the command may delete
            // the object it belongs to.
            hook.reset();
            if (cmd)
                (void)CmdUtils::ProcessCommand(cmd.get());
        }
        if (db->IsValidUID(d))
            db->DeleteUID(d);
    }
    db->DeleteUID(uid);
}

// Pasted into a frame, the items become its content in place of the graphic it showed: the
// placed graphic goes; the frame's text and the items pasted into it before stay.
void DropGraphic(IDataBase *db, UID frame) {
    for (UID child : HostLayout::GetChildren(db, frame)) {
        const ClassID cls = db->GetClass(child);
        if (cls == kFrameClass || cls == kGroupClass || cls == kTextContentClass)
            continue;
        Detach(db, child);
        DeleteTree(db, child);
    }
}

} // namespace

// The heap list a group command's data holds; null without one.
const UIDList *GroupItemsOf(IGroupCmdData *data);

// The host's layout commands: one implementation, what it does chosen by its class.
class LayoutCommand final : public Command {
public:
    explicit LayoutCommand(IPMUnknown *boss) : Command(boss) {}

    void Do() override {
        // Observers are told here, in state kNotDone with the document still unchanged, and again
        // through DoNotify. For a delete this first notice is the one during which the items can
        // still be looked at.
        SetCommandState(kNotDone);
        Notify();
        SetCommandState(kDoing);
        switch (GetClass(GetBoss())) {
        case hostid::kClass_2C19:
            // With insertion data the command puts an existing item into a parent.
            if (!InsertIntoParent(*this))
                DoCreate();
            break;
        case hostid::kClass_F03:
            DoDelete();
            break;
        case hostid::kClass_F06:
            DoCopy();
            break;
        case hostid::kClass_2C02:
            DoRestructure();
            break;
        case hostid::kClass_405:
            DoGroup();
            break;
        case hostid::kClass_404:
            DoUngroup();
            break;
        case hostid::kClass_508:
            DoPages();
            break;
        case hostid::kClass_3303:
            DoGuide();
            break;
        case hostid::kClass_16444:
            DoCloseWindow();
            break;
        case hostid::kClass_E0A:
            DoCloseDocument();
            break;
        default:
            LayoutFail("unknown layout command");
        }
    }
    void DoNotify() override { Notify(); }
    // The items of a group may come as its data (0x401) instead of its item list.
    void SetUpTarget() override {
        InterfacePtr<IGroupCmdData> data(GetBoss(), IGroupCmdData::kDefaultIID);
        // The data fills an empty item list and nothing more, so items given explicitly win over
        // it.
        if (data && GetItemListReference(0).IsEmpty() && GroupItemsOf(data.get()))
            SetItemList(*GroupItemsOf(data.get()));
        // Done here and not in DoDelete, so that the groups are already in the item list when Do
        // sends its first notice.
        if (GetClass(GetBoss()) == hostid::kClass_F03)
            AddEmptiedGroups();
        // The new-pages form names its spread in its data.
        if (InterfacePtr<IPageCmdData> pages(GetBoss(), IPageCmdData::kDefaultIID);
            pages && GetItemListReference(0).IsEmpty() && pages->GetSpread().GetDataBase())
            SetItemList(UIDList(pages->GetSpread()));
        Command::SetUpTarget();
    }
    PMString CreateName() override {
        PMString name;
        InterfacePtr<IPlugInFactoryRegistry> registry(GetExecutionContextSessionObject(),
                                                      IPlugInFactoryRegistry::kDefaultIID);
        // An unknown class leaves the name empty, which is the answer then.
        if (registry)
            (void)registry->GetCommandClassName(GetClass(GetBoss()), name);
        return name;
    }

    // What the host's callers give the command besides its data interfaces.
    UID fParent = kInvalidUID;
    // In pasteboard coordinates; DoCreate turns them into the parent's.
    PMRect fBounds;
    int32_t fKind = kUnassignedContent;
    double fDx = 0, fDy = 0;
    IDataBase *fSource = nullptr;
    // The items to copy or, for a restructure, the items that move. The item list has another role
    // there: it receives the copies, or names the new parent.
    std::vector<UID> fSourceItems;
    // Gives the matrix to the parent for the copy of a root; it is asked with the UID of the
    // source.
    std::function<PMMatrix(UID)> fRootMatrix;
    // The parent of each copied root; empty: fParent for all.
    std::function<UID(UID)> fRootParent;

private:
    static IPMUnknown *GetExecutionContextSessionObject() { return HostRuntime::Get().Session(); }

    void Notify() {
        IDataBase *db = GetTarget();
        const ClassID change = ChangeClassOf(GetClass(GetBoss()));
        if (!db || !change || !HostDocuments::Get().IsOpen(db))
            return;
        // Refreshed at each notice, because the list can differ between the two: for a new frame
        // it is empty before the work and names the frame after it.
        if (InterfacePtr<ICmdItemListData> data{GetBoss(), ICmdItemListData::kDefaultIID})
            data->Set(GetItemListReference(0));
        InterfacePtr<ISubject> subject(
            static_cast<ISubject *>(db->Instantiate(db->GetRootUID(), ISubject::kDefaultIID)));
        if (!subject)
            return;
        subject->Change(change, hostid::kProtocol_2C2A, static_cast<ICommand *>(this));
        subject->Change(change, hostid::kProtocol_2C04, static_cast<ICommand *>(this));
    }

    void Result(const UIDList &items) { SetItemList(items); }

    // A group whose members all go is deleted with them, and so on up: the host leaves no empty
    // group behind. The groups join the item list, so that the delete's observers hear of them.
    void AddEmptiedGroups() {
        UIDList items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        if (!db)
            return;
        bool added = false;
        // The length is read anew each round, so that appended groups get their turn. If group G
        // holds just H, and H just item A, then deleting A adds H, and the turn of H adds G.
        for (int32_t i = 0; i < items.Length(); ++i) {
            if (!db->IsValidUID(items.At(i)))
                continue;
            const UID parent = HostLayout::GetParent(db, items.At(i));
            if (parent == kInvalidUID || db->GetClass(parent) != kGroupClass || items.Contains(parent))
                continue;
            const std::vector<UID> members = HostLayout::GetChildren(db, parent);
            // The members are compared with the list as it stands. With A and B of one group both
            // listed, the turn of A already adds the group, and the Contains test above keeps the
            // turn of B from adding it again.
            if (std::all_of(members.begin(), members.end(), [&](UID m) { return items.Contains(m); })) {
                items.Append(parent); // looked at in its turn, for its own group
                added = true;
            }
        }
        if (added)
            SetItemList(items);
    }

    void DoCreate() {
        IDataBase *db = GetTarget();
        const ClassID parentClass = db ? db->GetClass(fParent) : kInvalidClass;
        // A null database arrives here as kInvalidClass and is refused with the wrong parents.
        if (parentClass != kSpreadLayerClass && parentClass != kGroupClass) {
            LayoutFail("a page item goes onto a spread layer or into a group");
            return;
        }
        const UID frame = db->NewUID(kFrameClass);
        if (frame == kInvalidUID) {
            LayoutFail("the frame cannot be made");
            return;
        }
        Attach(db, fParent, frame);
        const PMMatrix parentMatrix = ToPasteboard(db, fParent);
        // Applied from left to right: the inner origin goes to the frame's corner on the
        // pasteboard, then into the parent's coordinates. Bounds 50, 70, 150, 110 under a parent
        // at 20, 30 give inner bounds 0, 0, 100, 40 and an offset of 30, 40.
        const PMMatrix toParent = PMMatrix::Translation(fBounds.Left(), fBounds.Top()).Then(parentMatrix.Inverse());
        const PMRect inner(0, 0, fBounds.Width(), fBounds.Height());
        GeometryOf(db, frame)->Set(inner, toParent);
        PageItemPlacement::SetRectanglePath(db, frame, inner);
        SetContentKind(db, frame, fKind);
        // A text frame holds its text through a child object, which is attached to the frame
        // before HostText sets it up.
        if (fKind == kTextContent) {
            const UID text = db->NewUID(kTextContentClass);
            if (text != kInvalidUID)
                Attach(db, frame, text);
            if (text != kInvalidUID)
                HostText::SetUpTextContent(db, text);
        }
        UIDList items(db);
        items.Append(frame);
        Result(items);
    }

    void DoDelete() {
        const UIDList items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        // The stories the deleted text frames show: one no other frame shows goes with them, so
        // that no text is left that nothing shows (undo brings both back).
        std::vector<UID> stories;
        // Run for each item before its deletion, since afterwards nothing leads from the frame to
        // its story. The walk goes down through the children, so text frames inside groups or
        // other frames count too.
        std::function<void(UID)> collect = [&](UID uid) {
            const UID story = HostText::StoryOfFrame(db, uid);
            if (story != kInvalidUID && std::find(stories.begin(), stories.end(), story) == stories.end())
                stories.push_back(story);
            for (UID child : HostLayout::GetChildren(db, uid))
                collect(child);
        };
        for (int32_t i = 0; i < items.Length(); ++i) {
            const UID uid = items.At(i);
            // An item may be gone already when it lay inside an earlier one of the list, for
            // instance when a group is listed before its member.
            if (!db->IsValidUID(uid))
                continue;
            collect(uid);
            Detach(db, uid);
            DeleteTree(db, uid);
        }
        for (UID story : stories)
            if (db->IsValidUID(story))
                (void)HostText::DeleteOrphanStory(db, story); // false: another frame still shows it
    }

    void DoCopy() {
        IDataBase *db = GetTarget();
        if (!db || !fSource || !db->IsValidUID(fParent)) {
            LayoutFail("nothing to copy or nowhere to put it");
            return;
        }
        // A paste into a frame replaces its graphic. A duplicate sets fRootParent and skips this,
        // as its source may be the very graphic inside that frame.
        if (!fRootParent && db->GetClass(fParent) == kFrameClass)
            DropGraphic(db, fParent);
        Result(CopyTrees(fSource, fSourceItems, db, fParent, fRootMatrix, fRootParent));
    }

    void DoRestructure() {
        IDataBase *db = GetTarget();
        InterfacePtr<ICmdItemListData> moved(GetBoss(), ICmdItemListData::kDefaultIID);
        const UIDList &items = GetItemListReference(0);
        if (!db || items.Length() != 1 || !HierarchyOf(db, items.At(0))) {
            LayoutFail("restructure takes one item with a hierarchy");
            return;
        }
        const UID parent = items.At(0);
        const PMMatrix inverse = ToPasteboard(db, parent).Inverse();
        for (UID uid : fSourceItems) {
            // The item keeps its place on the pasteboard: its matrix is read before it leaves the
            // old parent, then carried into the new parent's coordinates. An item at 50, 70 moved
            // under a parent at 20, 30 ends with an offset of 30, 40.
            const PMMatrix keep = ToPasteboard(db, uid);
            Detach(db, uid);
            Attach(db, parent, uid);
            if (Geometry *g = GeometryOf(db, uid))
                g->Set(g->GetInnerBounds(), keep.Then(inverse));
        }
    }

    void DoGroup() {
        const UIDList items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        if (!db || items.IsEmpty()) {
            LayoutFail("nothing to group");
            return;
        }
        const UID parent = HostLayout::GetParent(db, items.At(0));
        // Checked before the group is made, so a list with mixed parents changes nothing. The
        // shared parent is also what lets the members keep their matrices below.
        for (int32_t i = 0; i < items.Length(); ++i) {
            if (HostLayout::GetParent(db, items.At(i)) != parent || parent == kInvalidUID) {
                LayoutFail("the items of a group share one parent");
                return;
            }
        }
        const UID group = db->NewUID(kGroupClass);
        // Read before the first item is detached, while it still has its place in the parent.
        const int32_t index = IndexInParent(db, items.At(0));
        PMRect all = HostLayout::GetPasteboardBounds(db, items.At(0));
        for (int32_t i = 0; i < items.Length(); ++i) {
            // The bounds are read before the detach, because the way to the pasteboard leads
            // through the parent.
            const PMRect r = HostLayout::GetPasteboardBounds(db, items.At(i));
            all = PMRect(std::min(all.Left(), r.Left()), std::min(all.Top(), r.Top()), std::max(all.Right(), r.Right()),
                         std::max(all.Bottom(), r.Bottom()));
            Detach(db, items.At(i));
            Attach(db, group, items.At(i));
        }
        Attach(db, parent, group, index);
        const PMMatrix inverse = ToPasteboard(db, parent).Inverse();
        // The group gets the identity as its matrix and bounds in the parent's coordinates, so the
        // members' matrices, made for that parent, hold inside the group without a change.
        GeometryOf(db, group)->Set(inverse.Transform(all), PMMatrix());
        UIDList result(db);
        result.Append(group);
        Result(result);
    }

    void DoUngroup() {
        const UIDList items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        if (!db || items.Length() != 1 || db->GetClass(items.At(0)) != kGroupClass) {
            LayoutFail("ungroup takes one group");
            return;
        }
        const UID group = items.At(0);
        const UID parent = HostLayout::GetParent(db, group);
        int32_t index = IndexInParent(db, group);
        const PMMatrix groupMatrix = GeometryOf(db, group)->ToParent();
        UIDList members(db);
        for (UID member : HostLayout::GetChildren(db, group)) {
            Detach(db, member);
            // The members take the group's place in their order: with the group at index 2 and two
            // members, they go to 2 and 3 and push the group to 4, from where it is detached.
            Attach(db, parent, member, index++);
            // The group's matrix is folded into the member's, so the members of a group that was
            // moved stay where they appeared.
            if (Geometry *g = GeometryOf(db, member))
                g->Set(g->GetInnerBounds(), g->ToParent().Then(groupMatrix));
            members.Append(member);
        }
        Detach(db, group);
        db->DeleteUID(group);
        Result(members);
    }

    void DoPages() {
        IDataBase *db = GetTarget();
        InterfacePtr<IPageCmdData> pages(GetBoss(), IPageCmdData::kDefaultIID);
        const UIDList &items = GetItemListReference(0);
        if (!db || !pages || items.Length() != 1 || db->GetClass(items.At(0)) != kSpreadClass) {
            LayoutFail("pages change on one spread");
            return;
        }
        const UID spread = items.At(0);
        // A snapshot: the positions used for removal mean the pages as they were before the
        // change, however many have gone meanwhile.
        auto current = HostLayout::GetPages(db, spread);
        const int32_t position = pages->GetFirst(), count = pages->GetSecond();
        const int32_t n = static_cast<int32_t>(current.size());
        // A negative count removes pages from position on, so position - count is one past the
        // last of them. On three pages, position 1 with -2 gives 3 and leaves one page; with -3 it
        // gives 4 and is refused. The last test keeps at least one page on the spread.
        if (position < 0 || position > n || (count < 0 && position - count > n) || n + count < 1) {
            LayoutFail("no such pages");
            return;
        }
        const int32_t firstPage = static_cast<int32_t>(HostLayout::GetChildren(db, spread).size()) - n;
        // New pages take the size the document's pages have.
        const PMPoint size = HostLayout::GetPageSize(db);
        // Pages named by their bounds must each have that size: the headless host keeps one page size.
        if (pages->GetSpread().GetDataBase()) {
            const std::vector<PMRect> bounds = pages->GetPageBounds();
            // A default rectangle passes as naming no size of its own; other bounds must start at
            // 0, 0 and match within 1e-6. For pages of 600 by 800, the bounds 0, 0, 600, 800 pass
            // and 10, 0, 610, 800 do not.
            const auto sized = [&](const PMRect &r) {
                return r == PMRect() || (r.Left() == 0 && r.Top() == 0 && std::abs(r.Right() - size.X()) < 1e-6 &&
                                         std::abs(r.Bottom() - size.Y()) < 1e-6);
            };
            if (bounds.empty() || !std::all_of(bounds.begin(), bounds.end(), sized)) {
                LayoutFail("new pages need bounds of the document's page size");
                return;
            }
        }
        // The page size was read before this point, because GetPageSize takes the first page it
        // finds and that could be one of the new pages, which have no size yet.
        if (count > 0) {
            // The master of the command's apply-master data goes behind every new page.
            const UID master = HostViews::MasterToApply(GetBoss(), db);
            for (int32_t i = 0; i < count; ++i) {
                const UID page = db->NewUID(kPageClass);
                Attach(db, spread, page, firstPage + position + i);
                if (master != kInvalidUID && !HostViews::SetPageMaster(db, page, master)) {
                    LayoutFail("the master could not be applied");
                    return;
                }
            }
        } else {
            // A count of 0 comes here too, removes nothing and has the pages laid out again.
            for (int32_t i = 0; i < -count; ++i) {
                const UID page = current[static_cast<size_t>(position + i)];
                Detach(db, page);
                db->DeleteUID(page);
            }
        }
        // Pages lie side by side; the spread spans them.
        LayOutPages(db, spread, size);
    }

    void DoGuide() {
        IDataBase *db = GetTarget();
        InterfacePtr<IGuideCmdValues> values(GetBoss(), IGuideCmdValues::kDefaultIID);
        if (!db || !values || !db->IsValidUID(values->GetOwner())) {
            LayoutFail("a guide needs its values and an owner");
            return;
        }
        UID layer = values->GetParentLayer();
        // A parent layer that is no spread layer is replaced by the first spread layer of the
        // owner's spread. An owner without one fails here, before a guide is made.
        if (db->GetClass(layer) != kSpreadLayerClass) {
            InterfacePtr<IPageItemTree> owner(
                static_cast<IPageItemTree *>(db->Instantiate(values->GetOwner(), IPageItemTree::kDefaultIID)));
            auto layers = owner ? HostLayout::GetSpreadLayers(db, owner->GetSpreadUID()) : std::vector<UID>();
            if (layers.empty()) {
                LayoutFail("the guide's owner is on no spread");
                return;
            }
            layer = layers.front();
        }
        const UID guide = db->NewUID(kGuideClass);
        Attach(db, layer, guide);
        const PMRect span = HostLayout::GetPasteboardBounds(db, values->GetOwner());
        const double p = values->GetPosition();
        // The guide is a rectangle without thickness across its owner: a horizontal one at 100,
        // over an owner from x 0 to 600, is 0, 100, 600, 100. These are pasteboard coordinates,
        // and the inverse of the layer's matrix set below makes them come out there unchanged.
        const PMRect line =
            values->IsHorizontal() ? PMRect(span.Left(), p, span.Right(), p) : PMRect(p, span.Top(), p, span.Bottom());
        GeometryOf(db, guide)->Set(line, ToPasteboard(db, layer).Inverse());
        // The guide gets the command's values for itself, with the layer it landed on in place of
        // the one that was asked for.
        if (InterfacePtr<IGuideCmdValues> data{
                static_cast<IGuideCmdValues *>(db->Instantiate(guide, IGuideCmdValues::kDefaultIID))})
            data->Set(layer, values->IsHorizontal(), values->GetPosition(), values->GetOwner(), values->IsFitToPage(),
                      values->GetViewThreshold(), values->GetColorIndex());
        UIDList result(db);
        result.Append(guide);
        Result(result);
    }

    void DoCloseWindow() {
        InterfacePtr<IDocWindowLinkData> data(GetBoss(), IDocWindowLinkData::kDefaultIID);
        if (!data || !HostDocuments::Get().CloseWindow(data->Get()))
            LayoutFail("no such window");
    }

    void DoCloseDocument() {
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        if (!db || !HostDocuments::Get().CloseWithSignals(db))
            LayoutFail("no such document");
    }
};

namespace {

// A new layout command of the class for the database, with its target data (no target reference).
InterfacePtr<ICommand> MakeCommand(ClassID cls, IDataBase *db, const UIDList &items, const UIDList &targetItems) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    if (!cmd)
        return cmd;
    // Set explicitly, because the item list may be empty, as it is for a new frame, and then names
    // no object to take a target from.
    cmd->SetTarget(db);
    cmd->SetItemList(items);
    if (InterfacePtr<ICmdTargetData> target{cmd.get(), ICmdTargetData::kDefaultIID})
        target->Set(UIDRef(), targetItems);
    return cmd;
}

// An unchecked cast: it holds for the command classes that LayoutCommand implements, and those are
// the ones asked of MakeCommand here.
LayoutCommand *AsLayout(ICommand *cmd) {
    return static_cast<LayoutCommand *>(cmd);
}

} // namespace

void RegisterLayoutCommand(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<LayoutCommand, ICommand>(hostid::kImpl_7F0122, "LayoutCommand"), 0);
}

PMPoint HostLayout::GetPageSize(IDataBase *document) {
    // The first page with geometry, in spread order, speaks for the whole document; without such a
    // page the default size is the answer.
    for (UID spread : GetSpreads(document))
        for (UID page : GetPages(document, spread))
            if (Geometry *g = GeometryOf(document, page)) {
                const PMRect bounds = g->GetInnerBounds();
                return PMPoint(bounds.Right() - bounds.Left(), bounds.Bottom() - bounds.Top());
            }
    return PMPoint(kPageWidth, kPageHeight);
}

bool HostLayout::SetPageSize(IDataBase *document, double width, double height) {
    // The form !(x > 0) also refuses NaN, which a test for x <= 0 would let through.
    if (!HostDocuments::Get().IsOpen(document) || !(width > 0) || !(height > 0))
        return false;
    const PMPoint size(width, height);
    for (UID spread : GetSpreads(document))
        LayOutPages(document, spread, size);
    // The step between spreads comes from the page height, so the spreads are placed again once
    // the pages have their new size.
    PlaceSpreads(document);
    return true;
}

void HostLayout::SetUpNewDocument(IDataBase *document) {
    // One document layer here and one spread layer on the spread below: the two are paired by
    // position later, so their numbers must agree from the start.
    const UID layer = document->NewUID(kDocumentLayerClass);
    AppendLayer(document, layer);
    const UID spread = document->NewUID(kSpreadClass);
    AppendSpread(document, spread);
    // The spread is entered twice, in the document's spread list and in the tree under the root.
    // GetSpreads reads the list, while GetParent and GetChildren follow the tree.
    Attach(document, document->GetRootUID(), spread);
    Attach(document, spread, document->NewUID(kSpreadLayerClass));
    const UID page = document->NewUID(kPageClass);
    Attach(document, spread, page);
    GeometryOf(document, page)->Set(PMRect(0, 0, kPageWidth, kPageHeight), PMMatrix());
    GeometryOf(document, spread)->Set(PMRect(0, 0, kPageWidth, kPageHeight), PMMatrix());
}

std::vector<UID> HostLayout::GetSpreads(IDataBase *document) {
    std::vector<UID> spreads;
    // A null document yields an empty list, which lets InsertSpread count the spreads before it
    // has checked the document.
    InterfacePtr<IDocSpreadRoster> list(static_cast<IDocSpreadRoster *>(
        document ? document->Instantiate(document->GetRootUID(), IDocSpreadRoster::kDefaultIID) : nullptr));
    for (int32_t i = 0; list && i < list->GetSpreadCount(); ++i)
        spreads.push_back(list->GetNthSpreadUID(i));
    return spreads;
}

// Pages and spread layers are children of the same spread; this and GetSpreadLayers pick theirs by
// class and keep the child order.
std::vector<UID> HostLayout::GetPages(IDataBase *document, UID spread) {
    std::vector<UID> pages;
    for (UID child : GetChildren(document, spread)) {
        if (document->GetClass(child) == kPageClass)
            pages.push_back(child);
    }
    return pages;
}

std::vector<UID> HostLayout::GetSpreadLayers(IDataBase *document, UID spread) {
    std::vector<UID> layers;
    for (UID child : GetChildren(document, spread)) {
        if (document->GetClass(child) == kSpreadLayerClass)
            layers.push_back(child);
    }
    return layers;
}

// Answers a copy of the list, so callers may detach or delete children while they loop over it.
std::vector<UID> HostLayout::GetChildren(IDataBase *db, UID uid) {
    Hierarchy *h = HierarchyOf(db, uid);
    return h ? h->Children() : std::vector<UID>();
}

UID HostLayout::GetParent(IDataBase *db, UID uid) {
    Hierarchy *h = HierarchyOf(db, uid);
    return h ? h->GetParentUID() : kInvalidUID;
}

PMRect HostLayout::GetPasteboardBounds(IDataBase *db, UID uid) {
    Geometry *g = GeometryOf(db, uid);
    return g ? g->GetPasteboardBounds() : PMRect();
}

bool HostLayout::ChangePages(IDataBase *document, UID spread, int32_t position, int32_t count) {
    UIDList items(document);
    items.Append(spread);
    InterfacePtr<ICommand> cmd = MakeCommand(hostid::kClass_508, document, items, items);
    if (!cmd)
        return false;
    InterfacePtr<IPageCmdData> pages(cmd.get(), IPageCmdData::kDefaultIID);
    pages->Set(position, count);
    return CmdUtils::ProcessCommand(cmd.get()) == kSuccess;
}

UID HostLayout::AddSpread(IDataBase *document, int32_t pages) {
    return InsertSpread(document, -1, pages);
}

UID HostLayout::InsertSpread(IDataBase *document, int32_t position, int32_t pages) {
    const int32_t count = static_cast<int32_t>(GetSpreads(document).size());
    // A position equal to the count appends, as a negative one does. A greater one is refused
    // before the sequence is opened, so there is nothing to take back.
    if (!HostDocuments::Get().IsOpen(document) || pages < 1 || position > count)
        return kInvalidUID;
    // The steps from here on form one sequence. The failing path has to abort it and the normal
    // path to end it, or it would stay open.
    ICommandSequence *sequence = CmdUtils::BeginAbortableCmdSeq();
    // The spread itself is part of the step, so that undo takes it away again.
    const UID spread = document->NewUID(kSpreadClass);
    const int32_t index = position < 0 ? count : position;
    AppendSpread(document, spread, index);
    Attach(document, document->GetRootUID(), spread);
    InterfacePtr<IDocLayerRoster> layers(
        static_cast<IDocLayerRoster *>(document->Instantiate(document->GetRootUID(), IDocLayerRoster::kDefaultIID)));
    // One spread layer for each document layer, so that the new spread can be paired with the
    // layer list by position.
    for (int32_t i = 0; layers && i < layers->GetLayerCount(); ++i)
        Attach(document, spread, document->NewUID(kSpreadLayerClass));
    // The spread gets its place before its pages, as LayOutPages later sets the bounds and keeps
    // the matrix. The page size still comes from the older spreads, since the new one has no page
    // yet.
    GeometryOf(document, spread)
        ->Set(PMRect(), PMMatrix::Translation(0, index * (GetPageSize(document).Y() + kSpreadGap)));
    if (!ChangePages(document, spread, 0, pages)) {
        CmdUtils::AbortCommandSequence(sequence);
        return kInvalidUID;
    }
    // Moves the spreads behind the new one down by a step; they were placed when it was not there.
    PlaceSpreads(document);
    return CmdUtils::EndCommandSequence(sequence) == kSuccess ? spread : kInvalidUID;
}

bool HostLayout::DeleteSpread(IDataBase *document, UID spread) {
    const std::vector<UID> spreads = GetSpreads(document);
    // The last remaining spread cannot be deleted, and a UID that is not in the document's list is
    // refused.
    if (spreads.size() < 2 || std::find(spreads.begin(), spreads.end(), spread) == spreads.end())
        return false;
    if (!RemoveSpread(document, spread))
        return false;
    Detach(document, spread);
    // The spreads behind the gap move up: when the second of three goes, the third comes from two
    // steps down to one.
    PlaceSpreads(document);
    return true;
}

UID HostLayout::CreateFrame(IDataBase *db, UID parent, const PMRect &bounds, int32_t contentKind) {
    UIDList targets(db);
    targets.Append(parent);
    // The item list goes in empty, and the parent travels as target data and in fParent. DoCreate
    // puts the new frame into the list, from where it is read back below.
    InterfacePtr<ICommand> cmd = MakeCommand(hostid::kClass_2C19, db, UIDList(db), targets);
    if (!cmd)
        return kInvalidUID;
    AsLayout(cmd.get())->fParent = parent;
    AsLayout(cmd.get())->fBounds = bounds;
    AsLayout(cmd.get())->fKind = contentKind;
    if (CmdUtils::ProcessCommand(cmd.get()) != kSuccess)
        return kInvalidUID;
    const UIDList &made = cmd->GetItemListReference(0);
    return made.IsEmpty() ? kInvalidUID : made.At(0);
}

bool HostLayout::Delete(const UIDList &items) {
    InterfacePtr<ICommand> cmd = MakeCommand(hostid::kClass_F03, items.GetDataBase(), items, items);
    return cmd && CmdUtils::ProcessCommand(cmd.get()) == kSuccess;
}

UIDList HostLayout::Duplicate(const UIDList &items, double dx, double dy) {
    IDataBase *db = items.GetDataBase();
    if (items.IsEmpty())
        return UIDList(db);
    InterfacePtr<ICommand> cmd = MakeCommand(hostid::kClass_F06, db, UIDList(db), items);
    if (!cmd)
        return UIDList(db);
    LayoutCommand *lc = AsLayout(cmd.get());
    // DoCopy needs a valid parent to start, so the first item's serves; where each copy really
    // goes is decided by fRootParent.
    lc->fParent = GetParent(db, items.At(0));
    lc->fSource = db;
    for (int32_t i = 0; i < items.Length(); ++i)
        lc->fSourceItems.push_back(items.At(i));
    // Each copy beside its own original, on that one's spread.
    lc->fRootParent = [db](UID src) { return GetParent(db, src); };
    // The shift follows the original's matrix to its parent, so dx and dy count in the parent's
    // coordinates. An original at 100, 200 with a shift of 10, 5 gives a copy at 110, 205.
    lc->fRootMatrix = [db, dx, dy](UID src) {
        Geometry *g = GeometryOf(db, src);
        return (g ? g->ToParent() : PMMatrix()).Then(PMMatrix::Translation(dx, dy));
    };
    if (CmdUtils::ProcessCommand(cmd.get()) != kSuccess)
        return UIDList(db);
    return cmd->GetItemListReference(0);
}

UID HostLayout::Group(const UIDList &items) {
    InterfacePtr<ICommand> cmd = MakeCommand(hostid::kClass_405, items.GetDataBase(), items, items);
    if (!cmd || CmdUtils::ProcessCommand(cmd.get()) != kSuccess)
        return kInvalidUID;
    const UIDList &result = cmd->GetItemListReference(0);
    return result.Length() == 1 ? result.At(0) : kInvalidUID;
}

UIDList HostLayout::Ungroup(IDataBase *db, UID group) {
    UIDList items(db);
    items.Append(group);
    InterfacePtr<ICommand> cmd = MakeCommand(hostid::kClass_404, db, items, items);
    if (!cmd || CmdUtils::ProcessCommand(cmd.get()) != kSuccess)
        return UIDList(db);
    return cmd->GetItemListReference(0);
}

bool HostLayout::Restructure(IDataBase *db, UID newParent, const UIDList &items) {
    UIDList target(db);
    target.Append(newParent);
    // Here the item list names the new parent, while the items that move are the target data and
    // fSourceItems; DoRestructure reads them that way round.
    InterfacePtr<ICommand> cmd = MakeCommand(hostid::kClass_2C02, db, target, items);
    if (!cmd)
        return false;
    for (int32_t i = 0; i < items.Length(); ++i)
        AsLayout(cmd.get())->fSourceItems.push_back(items.At(i));
    return CmdUtils::ProcessCommand(cmd.get()) == kSuccess;
}

UID HostLayout::NewGuide(IDataBase *document, const GuideValues &v) {
    InterfacePtr<ICommand> cmd = MakeCommand(hostid::kClass_3303, document, UIDList(document), UIDList(document));
    if (!cmd)
        return kInvalidUID;
    InterfacePtr<IGuideCmdValues> data(cmd.get(), IGuideCmdValues::kDefaultIID);
    data->Set(v.parentLayer, v.horizontal, v.position, v.owner, v.fitToPage, v.viewThreshold, v.colorIndex);
    if (CmdUtils::ProcessCommand(cmd.get()) != kSuccess)
        return kInvalidUID;
    const UIDList &made = cmd->GetItemListReference(0);
    return made.IsEmpty() ? kInvalidUID : made.At(0);
}

IDataBase *HostLayout::GetScrap() {
    auto &scrap = ScrapInstance();
    if (!scrap) {
        scrap = std::make_unique<HostDataBase>("scrap", kScrapClass);
        // Registered whenever a scrap is made, so that a later start of the host begins with a
        // new, empty one.
        HostRuntime::Get().OnStop([] { ScrapInstance().reset(); });
    }
    return scrap.get();
}

bool HostLayout::Copy(const UIDList &items) {
    IDataBase *src = items.GetDataBase();
    if (!src || items.IsEmpty())
        return false;
    IDataBase *scrap = GetScrap();
    // The scrap holds the items of one copy, so the earlier ones go first. Each is detached before
    // its tree is deleted, so that the root no longer lists it.
    for (UID top : GetChildren(scrap, scrap->GetRootUID())) {
        Detach(scrap, top);
        DeleteTree(scrap, top);
    }
    // The stories of the frames copied before go with them.
    std::vector<UID> oldStories;
    // The stories are gathered before one is deleted, because NextUID continues from the UID it is
    // given, and that one should still exist.
    for (UID uid = scrap->NextUID(kInvalidUID); uid != kInvalidUID; uid = scrap->NextUID(uid))
        if (scrap->GetClass(uid) == kStoryClass)
            oldStories.push_back(uid);
    for (UID story : oldStories)
        if (scrap->IsValidUID(story))
            (void)HostText::DeleteOrphanStory(scrap, story);
    std::vector<UID> roots;
    for (int32_t i = 0; i < items.Length(); ++i) {
        if (!src->IsValidUID(items.At(i)))
            return false;
        roots.push_back(items.At(i));
    }
    // In the scrap an item keeps its place on the pasteboard.
    CopyTrees(src, roots, scrap, scrap->GetRootUID(), [src](UID uid) { return ToPasteboard(src, uid); });
    return true;
}

UIDList HostLayout::Paste(IDataBase *document, UID spreadLayer) {
    IDataBase *scrap = GetScrap();
    // The items to paste are the children of the scrap's root. An empty scrap pastes nothing and
    // runs no command.
    UIDList originals(scrap);
    for (UID top : GetChildren(scrap, scrap->GetRootUID()))
        originals.Append(top);
    if (originals.IsEmpty())
        return UIDList(document);
    InterfacePtr<ICommand> cmd = MakeCommand(hostid::kClass_F06, document, UIDList(document), originals);
    if (!cmd)
        return UIDList(document);
    LayoutCommand *lc = AsLayout(cmd.get());
    lc->fParent = spreadLayer;
    lc->fSource = scrap;
    for (int32_t i = 0; i < originals.Length(); ++i)
        lc->fSourceItems.push_back(originals.At(i));
    // In the scrap a top item's matrix leads to the pasteboard, so the inverse of the target's
    // matrix brings it to the same spot in the document. An item at 50, 70 pasted on a layer whose
    // spread lies at 0, 900 gets an offset of 50, -830.
    const PMMatrix inverse = ToPasteboard(document, spreadLayer).Inverse();
    lc->fRootMatrix = [scrap, inverse](UID src) {
        Geometry *g = GeometryOf(scrap, src);
        return (g ? g->ToParent() : PMMatrix()).Then(inverse);
    };
    if (CmdUtils::ProcessCommand(cmd.get()) != kSuccess)
        return UIDList(document);
    return cmd->GetItemListReference(0);
}

namespace {

std::string Hex(const std::vector<uint8_t> &bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        // The high half of the byte comes first: 0xA7 gives a7.
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

std::string Number(double v) {
    char text[32];
    // Six significant digits without trailing zeros: 612.0 reads 612, and 0.1 + 0.2 reads 0.3, so
    // tiny rounding differences do not show in a dump.
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

void DumpObject(IDataBase *db, UID uid, int depth, std::string &out, std::vector<bool> &seen) {
    HostObject *object = HostDB(db)->GetObject(uid);
    // The seen test ends a walk that comes back to an object, and keeps the later pass over the
    // UIDs in Dump from printing the objects of the tree again.
    if (!object || uid >= seen.size() || seen[uid])
        return;
    seen[uid] = true;
    const ClassDef *def = HostRuntime::Get().Classes().Find(object->GetClass());
    char head[64];
    std::snprintf(head, sizeof head, " #%u", uid);
    out += std::string(static_cast<size_t>(depth) * 2, ' ') + (def ? def->name : "?") + head;
    if (Geometry *g = GeometryOf(db, uid)) {
        const PMRect r = g->GetPasteboardBounds();
        out +=
            " [" + Number(r.Left()) + " " + Number(r.Top()) + " " + Number(r.Right()) + " " + Number(r.Bottom()) + "]";
    }
    for (PMIID iid : object->GetInterfaces()) {
        std::vector<uint8_t> bytes;
        // Hierarchy and geometry are left out as raw bytes, since the indentation and the
        // bracketed bounds show them in readable form.
        if (iid == IPageItemTree::kDefaultIID || iid == IItemBoundsSpace::kDefaultIID ||
            !SaveObjectBytes(*object, iid, bytes))
            continue;
        char name[16];
        std::snprintf(name, sizeof name, " %X=", iid);
        out += name + Hex(bytes);
    }
    out += "\n";
    for (UID d : Dependents(db, uid))
        DumpObject(db, d, depth + 1, out, seen);
    for (UID child : HostLayout::GetChildren(db, uid))
        DumpObject(db, child, depth + 1, out, seen);
}

} // namespace

std::string HostLayout::Dump(IDataBase *document) {
    std::string out;
    if (!document)
        return out;
    UID last = kInvalidUID;
    // The walk runs in UID order, so the last one met is the highest; it sizes the seen table with
    // one entry for each possible UID up to it.
    for (UID uid = document->NextUID(kInvalidUID); uid != kInvalidUID; uid = document->NextUID(uid))
        last = uid;
    std::vector<bool> seen(static_cast<size_t>(last) + 1, false);
    // The tree goes first, so that its objects are printed at their depth and not as loose ones by
    // the pass below.
    DumpObject(document, document->GetRootUID(), 0, out, seen);
    // Objects outside the hierarchy (document layers, plug-in objects) follow in UID order.
    for (UID uid = document->NextUID(kInvalidUID); uid != kInvalidUID; uid = document->NextUID(uid))
        DumpObject(document, uid, 0, out, seen);
    out += HostText::Dump(document);
    return out;
}

} // namespace hostsim
