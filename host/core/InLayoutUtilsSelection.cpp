/*
 * Reads and changes the host's active selection and finds the page item under the mouse pointer.
 * Queries fetch the active selection anew on each call and ask its suite, so nothing is kept
 * between calls. GetSelection is the base of the frame and group tests, which judge a given item
 * or else the one selected item. Results are 1 for yes and 0 for no, except that SetSelection
 * returns 0 in every case.
 */
#include "host/core/IInSelectionSuite.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InTableUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/hostsim/sdk/VirtualKeyState.h"

namespace in_layout_utils_selection {

// The active selection, counted; null without one.
IPMUnknown *QuerySelection() {
    InterfacePtr<ISelectionRoutines> utility(
        static_cast<ISelectionRoutines *>(UtilsBoss::QueryUtils(ISelectionRoutines::kDefaultIID)));
    return utility ? utility->QueryActiveSelection() : nullptr;
}

void Clear(IxUIDRefList &list) {
    while (list.GetCount() > 0)
        list.RemoveAt(list.GetCount() - 1);
}

// Tests the given item, or without one the selection, which must then be exactly one item: two
// selected text frames give 0, even though each would pass the test alone.
int32_t SelectedKind(const IxUIDRef *item, int32_t (*test)(const IxUIDRef &)) {
    if (item)
        return test(*item);
    IxUIDRefList selected;
    if (!InLayoutUtils::GetSelection(&selected, 0) || selected.GetCount() != 1)
        return 0;
    return test(*selected.GetAt(0));
}

} // namespace in_layout_utils_selection

namespace sel = in_layout_utils_selection;

// Returns 1 when items, text or a table are selected, and fills the list if there is one. The list
// is emptied first, so it holds nothing from before when the answer is 0. A null list merely asks
// whether something is selected.
int32_t InLayoutUtils::GetSelection(IxUIDRefList *list, int32_t expand) {
    if (list)
        sel::Clear(*list);
    InterfacePtr<IPMUnknown> selection(sel::QuerySelection());
    InterfacePtr<IInSelectionSuite> suite(selection.get(), IInSelectionSuite::kDefaultIID);
    if (!suite)
        return 0;
    // Tables are looked at only when neither page items nor text are selected. This branch returns
    // by itself, so expand has no effect on tables.
    if (!suite->HasSelection() && !suite->IsTextSelection()) {
        if (!suite->IsTableSelection())
            return 0;
        if (list) {
            // Each selected table as its model's item with the page items nested in it.
            IxUIDRefList tables;
            suite->GetSelectedTables(tables);
            for (int32_t i = 0; i < tables.GetCount(); ++i) {
                IxUIDRef item;
                // A table whose model cannot be had is left out; the others are still listed.
                if (InTableUtils::GetTableModel(*tables.GetAt(i), item, 0) != 0)
                    continue;
                IxUIDRefList children;
                InLayObjUtils::GetChildItems(item, children);
                (void)list->Add(item);
                (void)list->Append(children);
            }
        }
        return 1;
    }
    if (!list)
        return 1;
    IxUIDRefList work;
    suite->GetSelectedItems(work);
    // A text selection may yield no page items; the frame that holds the text then stands in for
    // them.
    if (work.GetCount() == 0 && suite->IsTextSelection()) {
        IxUIDRef frame, story;
        int32_t start = 0, end = 0, length = 0;
        if (suite->GetTextSelection(frame, story, start, end, length))
            (void)work.Add(frame);
    }
    if (expand) {
        for (int32_t i = 0; i < work.GetCount(); ++i) {
            IxUIDRefList expanded;
            // The expansion of each item is appended in turn, so one selected item can become
            // several entries. The first append that fails ends the loop with the list as filled
            // so far.
            InLayObjUtils::ExpandItem(*work.GetAt(i), expanded, 1);
            if (list->Append(expanded) != 0)
                break;
        }
    } else {
        (void)list->SetSorted(work.IsSorted() ? 1 : 0);
        (void)list->Append(work);
    }
    return 1;
}

// Returns 1 as soon as one selected page item has a non-null reference. Unlike GetSelection, it
// does not count a text or table selection that yields no items.
int32_t InLayoutUtils::CheckSelectedItems() {
    InterfacePtr<IPMUnknown> selection(sel::QuerySelection());
    InterfacePtr<IInSelectionSuite> suite(selection.get(), IInSelectionSuite::kDefaultIID);
    if (!suite)
        return 0;
    IxUIDRefList items;
    suite->GetSelectedItems(items);
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        if (!items.GetAt(i)->IsNull())
            return 1;
    }
    return 0;
}

// Replaces the selection with the items of the list; an empty list deselects everything and leaves
// the tool as it is.
int32_t InLayoutUtils::SetSelection(const IxUIDRefList &list) {
    InterfacePtr<IPMUnknown> selection(sel::QuerySelection());
    InterfacePtr<ISelectionManager> manager(selection.get(), ISelectionManager::kDefaultIID);
    if (!manager)
        return 0;
    if (list.GetCount() == 0) {
        manager->DeselectAll();
        return 0;
    }
    // The list takes its database from the first item and only the UIDs from the rest, so all
    // items must belong to the same document.
    UIDList items(IxUIDRefToUIDRef(*list.GetAt(0)).GetDataBase());
    for (int32_t i = 0; i < list.GetCount(); ++i)
        items.Append(IxUIDRefToUIDRef(*list.GetAt(i)).GetUID());
    // Items can only be selected with the selection tool.
    (void)SwitchTool(1);
    manager->Select(items, 0, 1);
    return 0;
}

int32_t InLayoutUtils::IsGraphicFrameSelected(const IxUIDRef *item) {
    return sel::SelectedKind(item, &InLayObjUtils::IsGraphicFrame);
}

int32_t InLayoutUtils::IsTextFrameSelected(const IxUIDRef *item) {
    return sel::SelectedKind(item, &InLayObjUtils::IsTextFrame);
}

int32_t InLayoutUtils::IsGroupSelected(const IxUIDRef *item) {
    return sel::SelectedKind(item, &InLayObjUtils::IsGroup);
}

// Returns 1 with the page item under the pointer in the front layout view. With no such view or no
// hit, out stays cleared and the result is 0.
int32_t InLayoutUtils::GetItemUnderCursor(IxUIDRef &out) {
    out.Clear();
    InterfacePtr<ILayoutViewRoutines> layout(
        static_cast<ILayoutViewRoutines *>(UtilsBoss::QueryUtils(ILayoutViewRoutines::kDefaultIID)));
    InterfacePtr<IControlView> view(layout ? layout->QueryFrontLayoutView() : nullptr);
    InterfacePtr<IControlView> control(view.get(), IControlView::kDefaultIID);
    if (!control)
        return 0;
    // The pointer position is in screen coordinates while the hit test works on the pasteboard.
    // The layout utility is present here, because without it there would be no view.
    const PMPoint point = layout->ConvertScreenToPasteboard(control.get(), GetCursorPosition());
    InterfacePtr<IPageItemHitTest> hitTest(control.get(), IPageItemHitTest::kDefaultIID);
    const UIDRef hit = hitTest ? hitTest->HitTestPageItem(point, 0x1D07C, 0x16C8, 2) : UIDRef(nullptr, kInvalidUID);
    IDataBase *db = hit.GetDataBase();
    if (!db || hit.GetUID() == kInvalidUID)
        return 0;
    InterfacePtr<IPageItemTree> hierarchy(
        static_cast<IPageItemTree *>(db->Instantiate(hit.GetUID(), IPageItemTree::kDefaultIID)));
    if (!hierarchy)
        return 0;
    UID item = hit.GetUID();
    // The frame rather than the graphic inside it.
    if (InLayoutUtils::IsGraphicClass(db->GetClass(item)) && hierarchy->GetParentUID() != kInvalidUID)
        item = hierarchy->GetParentUID();
    out = UIDRefToIxUIDRef(UIDRef(db, item));
    return 1;
}
