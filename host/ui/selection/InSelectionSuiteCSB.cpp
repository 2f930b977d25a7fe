#include "host/ui/selection/InSelectionSuiteCSB.h"

#include <algorithm>
#include <array>

#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_selection_suite_csb {

constexpr ClassID kGroupClass = 0x401;
// The containers that end an upward walk.
constexpr std::array<ClassID, 4> kTops = {0x301, 0x262, 0x401, 0x1046B};
// Graphic content inside a frame.
constexpr std::array<ClassID, 6> kGraphics = {0x1702, 0x660F, 0x6603, 0x6601, 0x6602, 0x2501};

bool In(const auto &set, ClassID cls) {
    return std::find(set.begin(), set.end(), cls) != set.end();
}

// The item just below the first container of kTops above it; false when the walk runs out of
// hierarchy first.
bool WalkUp(IDataBase *db, UID item, UID &top) {
    UID current = item;
    for (int guard = 0; guard < 1000; ++guard) {
        InterfacePtr<IPageItemTree> hierarchy(
            static_cast<IPageItemTree *>(db->Instantiate(current, IPageItemTree::kDefaultIID)));
        if (!hierarchy)
            return false;
        const UID parent = hierarchy->GetParentUID();
        if (parent == kInvalidUID || !db->IsValidUID(parent))
            return false;
        if (In(kTops, db->GetClass(parent))) {
            top = current;
            return true;
        }
        current = parent;
    }
    return false;
}

bool SelectedItems(const IPMUnknown *boss, UIDList &items) {
    InterfacePtr<ILayoutSelectionItems> target(boss, ILayoutSelectionItems::kDefaultIID);
    if (!target)
        return false;
    target->GetSelectedItems(items, 1, 0);
    return true;
}

bool Focus(const IPMUnknown *boss, UIDRef &story, int32_t &start, int32_t &end) {
    InterfacePtr<ITextFocusTarget> target(boss, ITextFocusTarget::kDefaultIID);
    return target && target->GetTextFocus(story, start, end) != 0;
}

} // namespace in_selection_suite_csb

namespace csb = in_selection_suite_csb;

InSelectionSuiteCSB::~InSelectionSuiteCSB() = default;

int16_t InSelectionSuiteCSB::HasSelection() {
    UIDList items;
    if (csb::SelectedItems(GetBoss(), items)) {
        IDataBase *db = items.GetDataBase();
        for (int32_t i = 0; db && i < items.Length(); ++i) {
            const ClassID cls = db->GetClass(items[i]);
            UID top = kInvalidUID;
            if (cls == csb::kGroupClass || csb::In(csb::kGraphics, cls) ||
                (cls == hostid::kSplineItemClass && csb::WalkUp(db, items[i], top)))
                return 1;
        }
        return 0;
    }
    return IsTextSelection();
}

int16_t InSelectionSuiteCSB::IsTextSelection() {
    UIDRef story;
    int32_t start = 0, end = 0;
    return csb::Focus(GetBoss(), story, start, end) ? 1 : 0;
}

int16_t InSelectionSuiteCSB::IsTableSelection() {
    InterfacePtr<ITableSelectionState> table(GetBoss(), ITableSelectionState::kDefaultIID);
    return table ? table->HasTableSelection() : 0;
}

void InSelectionSuiteCSB::GetSelectedItems(IxUIDRefList &out) {
    UIDList items;
    if (!csb::SelectedItems(GetBoss(), items))
        return;
    IDataBase *db = items.GetDataBase();
    for (int32_t i = 0; db && i < items.Length(); ++i) {
        const ClassID cls = db->GetClass(items[i]);
        UID add = kInvalidUID;
        if (cls == csb::kGroupClass)
            add = items[i];
        else if (cls == hostid::kSplineItemClass || csb::In(csb::kGraphics, cls))
            (void)csb::WalkUp(db, items[i], add);
        if (add == kInvalidUID)
            continue;
        const IxUIDRef handle = UIDRefToIxUIDRef(UIDRef(db, add));
        if (out.Find(handle) < 0)
            (void)out.Add(handle);
    }
}

int16_t InSelectionSuiteCSB::GetTextSelection(IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end,
                                              int32_t &length) {
    frame.Clear();
    story.Clear();
    start = end = length = 0;
    UIDRef focusStory;
    int32_t focusStart = 0, focusEnd = 0;
    if (!csb::Focus(GetBoss(), focusStory, focusStart, focusEnd) || !focusStory.GetDataBase())
        return 0;
    InterfacePtr<IStoryFrameRoutines> text(
        static_cast<IStoryFrameRoutines *>(UtilsBoss::QueryUtils(IStoryFrameRoutines::kDefaultIID)));
    if (!text)
        return 0;
    UIDRef found = text->GetFrameAt(focusStory, focusStart, 0x101);
    if (!found.GetDataBase()) {
        // A caret after the last shown text: the last frame's last index.
        int32_t first = 0, span = 0;
        const UIDRef last = text->GetLastFrame(focusStory, first, span);
        if (last.GetDataBase())
            found = text->GetFrameAt(focusStory, std::max(0, first + span - 1), 0x101);
    }
    IDataBase *db = found.GetDataBase();
    if (!db || found.GetUID() == kInvalidUID)
        return 0;
    story = UIDRefToIxUIDRef(focusStory);
    start = focusStart;
    end = focusEnd;
    length = text->GetStoryLength(focusStory);
    InterfacePtr<IPathTextSource> path(
        static_cast<IPathTextSource *>(db->Instantiate(found.GetUID(), IPathTextSource::kDefaultIID)));
    frame = UIDRefToIxUIDRef(path ? UIDRef(db, path->GetPathItemUID()) : found);
    return 1;
}

void InSelectionSuiteCSB::GetSelectedTables(IxUIDRefList &tables) {
    InterfacePtr<ITableSelectionState> table(GetBoss(), ITableSelectionState::kDefaultIID);
    if (!table)
        return;
    const IxUIDRef handle = UIDRefToIxUIDRef(table->GetTable());
    if (tables.Find(handle) < 0)
        (void)tables.Add(handle);
}

void InSelectionSuiteCSB::GetTableCellRange(IxUIDRef &table, int32_t &a, int32_t &b, int32_t &c, int32_t &d) {
    IxUIDRef handle;
    int32_t w[4] = {-1, -1, -1, -1};
    InterfacePtr<ITableSelectionState> selection(GetBoss(), ITableSelectionState::kDefaultIID);
    if (selection) {
        handle = UIDRefToIxUIDRef(selection->GetTable());
        int32_t area[4] = {0, 0, 0, 0};
        selection->GetCellArea(area[0], area[1], area[2], area[3]);
        // The area's exclusive ends become last indices.
        w[0] = area[1];
        w[1] = area[0];
        w[2] = area[3] - 1;
        w[3] = area[2] - 1;
    }
    table = handle;
    a = w[0];
    b = w[1];
    c = w[2];
    d = w[3];
}
