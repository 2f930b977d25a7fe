/*
 * Lets the layout event receivers refuse a selection. The requested items are sorted by class into
 * frames and objects, the receivers are asked about one of the two groups, and a refusal empties
 * the caller's list. Items of other classes are not asked about, and without a manager, a database
 * or a matching item the selection passes unchanged.
 */
#include "host/document/observers/InSelectionFilter.h"

#include "host/core/InUIDRefConvert.h"
#include "host/document/common/InReceiverLoop.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_selection_filter {

constexpr ClassID kObjectClass = 0x1702;
constexpr ClassID kContentClass = 0x6601;

void Add(IxUIDRefList &list, IDataBase *db, UID uid) {
    (void)list.Add(UIDRefToIxUIDRef(UIDRef(db, uid)));
}

} // namespace in_selection_filter

void InSelectionFilter::FilterSelection(UIDList &items, int32_t, const UIDList &selected, int32_t) {
    namespace f = in_selection_filter;
    bool allowed = true;
    IxLayoutEventManager *manager = IxLayoutEventManager::Get();
    IDataBase *db = items.GetDataBase();
    if (manager && db) {
        IxUIDRefList frames, objects, secondFrames;
        for (int32_t i = 0; i < items.Length(); ++i) {
            const ClassID cls = db->GetClass(items[i]);
            if (cls == hostid::kSplineItemClass) {
                f::Add(frames, db, items[i]);
            } else if (cls == f::kObjectClass) {
                f::Add(objects, db, items[i]);
            } else if (cls == f::kContentClass) {
                // Content is asked about as the item that holds it.
                InterfacePtr<IPageItemTree> hierarchy(
                    static_cast<IPageItemTree *>(db->Instantiate(items[i], IPageItemTree::kDefaultIID)));
                // Content with no hierarchy interface or no parent is left out of the question, so
                // it cannot cause a refusal by itself.
                const UID parent = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
                if (parent != kInvalidUID)
                    f::Add(objects, db, parent);
            }
        }
        // This list can belong to another database, so classes are looked up and references built
        // with its own. Only its spline items are kept, and only the question about frames uses
        // them.
        if (IDataBase *other = selected.GetDataBase()) {
            for (int32_t i = 0; i < selected.Length(); ++i)
                if (other->GetClass(selected[i]) == hostid::kSplineItemClass)
                    f::Add(secondFrames, other, selected[i]);
        }
        const IxUIDRef document = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
        // Objects go first: with two frames and one object requested, only the object is asked
        // about, and its answer decides for the frames too.
        if (objects.GetCount() > 0) {
            allowed = InAskReceivers(manager, [&](IxLayoutEventReceiver &receiver) -> int32_t {
                // A receiver's first refusal settles its answer: if it refuses the second of three
                // objects, it is not asked about the third.
                for (int32_t i = 0; i < objects.GetCount(); ++i)
                    if (receiver.CanSelectObject(document, *objects.GetAt(i)) == 0)
                        return 0;
                return 1;
            });
        } else if (frames.GetCount() > 0) {
            allowed = InAskReceivers(manager, [&](IxLayoutEventReceiver &receiver) {
                return receiver.CanSelectFrames(document, frames, secondFrames);
            });
        }
    }
    // A veto takes the whole request back, not only the vetoed items.
    if (!allowed)
        items.Clear();
}
