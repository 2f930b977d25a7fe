/*
 * Answers what is asked about the keyboard, the mouse and the page item under a point. One shared
 * state holds the pressed keys, the cursor and a log of command runs: the setters in hostsim::ui
 * write it, and the global IsVirtualKeyPressed and GetCursorPosition read it back. The hit test
 * does not use that cursor; it takes its point from the caller and its spread from the
 * IDragParentInfo on its own boss, then searches down the page-item tree.
 */
#include "platform/hostsim/ui/HostQueries.h"

#include <set>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/VirtualKeyState.h"

namespace hostsim::ui {

namespace {

struct QueryInputState {
    std::set<int32_t> down;
    PMPoint cursor;
    std::vector<Command133Run> runs;
};

// Made on the first call and kept until the process ends, so keys, cursor and runs carry over from
// one use to the next unless they are reset.
QueryInputState &QueryInput() {
    static QueryInputState input;
    return input;
}

class QueryCommand133 final : public Command {
public:
    explicit QueryCommand133(IPMUnknown *boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<IBooleanValue> flag(GetBoss(), IBooleanValue::kDefaultIID);
        InterfacePtr<IInt32Value> value(GetBoss(), IInt32Value::kDefaultIID);
        // A boss lacking either interface still logs a run, with false or 0 in that place.
        QueryInput().runs.push_back({flag && flag->Get() != 0, value ? value->Get() : 0});
    }
};

// The innermost item under the point among the children of the object, the last child first
// (drawn on top).
UID HitIn(IDataBase *db, UID parent, const PMPoint &point, bool layersOnly) {
    InterfacePtr<IPageItemTree> hierarchy(
        static_cast<IPageItemTree *>(db->Instantiate(parent, IPageItemTree::kDefaultIID)));
    if (!hierarchy)
        return kInvalidUID;
    for (int32_t i = hierarchy->GetChildCount() - 1; i >= 0; --i) {
        UID child = kInvalidUID;
        hierarchy->GetChildUID(child, i);
        if (child == kInvalidUID)
            continue;
        // Directly under the spread only spread layers are entered. They get no bounds test and
        // are never the hit themselves.
        if (layersOnly) {
            if (db->GetClass(child) != kSpreadLayerClass)
                continue;
            const UID hit = HitIn(db, child, point, false);
            if (hit != kInvalidUID)
                return hit;
            // A layer without a hit lets the search go on to the layer beneath it.
            continue;
        }
        InterfacePtr<IItemBoundsSpace> geometry(
            static_cast<IItemBoundsSpace *>(db->Instantiate(child, IItemBoundsSpace::kDefaultIID)));
        if (!geometry)
            continue;
        // Bounds are in pasteboard space, so the same point serves at all depths. Edges count as
        // inside: a box from 0 to 100 holds 100.
        const PMRect box = geometry->GetPasteboardBounds();
        if (point.X() < box.Left() || point.X() > box.Right() || point.Y() < box.Top() || point.Y() > box.Bottom())
            continue;
        const UID inner = HitIn(db, child, point, false);
        // The topmost child whose box holds the point ends the search; siblings below it are not
        // tried.
        return inner != kInvalidUID ? inner : child;
    }
    return kInvalidUID;
}

class LayoutHitTest final : public CPMUnknown<IPageItemHitTest> {
public:
    using CPMUnknown::CPMUnknown;
    UIDRef HitTestPageItem(const PMPoint &point, uint32_t, uint32_t, int32_t) const override {
        InterfacePtr<IDragParentInfo> data(GetBoss(), IDragParentInfo::kDefaultIID);
        const UIDRef spread = data ? data->GetCurrentSpread() : UIDRef();
        IDataBase *db = spread.GetDataBase();
        if (!db || !db->IsValidUID(spread.GetUID()))
            return UIDRef(nullptr, kInvalidUID);
        const UID hit = HitIn(db, spread.GetUID(), point, true);
        return hit != kInvalidUID ? UIDRef(db, hit) : UIDRef(nullptr, kInvalidUID);
    }
};

} // namespace

void SetKeyDown(int32_t key, bool down) {
    if (down)
        QueryInput().down.insert(key);
    else
        QueryInput().down.erase(key);
}

void ReleaseAllKeys() {
    QueryInput().down.clear();
}

void SetCursorPosition(const PMPoint &screen) {
    QueryInput().cursor = screen;
}

// Hands out the live log, so a caller can clear it between runs.
std::vector<Command133Run> &Command133Runs() {
    return QueryInput().runs;
}

} // namespace hostsim::ui

bool16 IsVirtualKeyPressed(int32_t key) {
    return hostsim::ui::QueryInput().down.count(key) ? 1 : 0;
}

PMPoint GetCursorPosition() {
    return hostsim::ui::QueryInput().cursor;
}

namespace hostsim {

void RegisterQueryImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<ui::QueryCommand133, ICommand>(hostid::kImpl_7F12A9, "QueryCommand133"), 0);
    table.Add(MakeFactoryRecord<ui::LayoutHitTest, IPageItemHitTest>(hostid::kImpl_7F12AA, "LayoutHitTest"), 0);
}

} // namespace hostsim
