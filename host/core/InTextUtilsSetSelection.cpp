// Setting the user's text selection in the layout view, and the caret in a table's text.
#include <algorithm>

#include "host/core/InCustomDropSuite.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_text_utils_set_selection {

constexpr ClassID kTextTool = 0x1D303;

// Typing needs the text tool: unless it is current, the selection is cleared and the text tool
// made current. False when a host part is missing.
bool MakeReadyForTyping() {
    InterfacePtr<IToolStateRoutines> tools(
        static_cast<IToolStateRoutines *>(UtilsBoss::QueryUtils(IToolStateRoutines::kDefaultIID)));
    // A missing tool utility shows up as kInvalidClass too, so the single test below covers both
    // cases and tools can be used after it.
    const ClassID current = tools ? tools->GetCurrentTool(hostid::kToolBoxToolType) : kInvalidClass;
    if (current == kInvalidClass)
        return false;
    // Whichever tool the host counts as a text tool is kept, and the selection with it.
    if (tools->IsTextTool(current))
        return true;
    InterfacePtr<ISelectionRoutines> selection(
        static_cast<ISelectionRoutines *>(UtilsBoss::QueryUtils(ISelectionRoutines::kDefaultIID)));
    InterfacePtr<IPMUnknown> active(selection ? selection->QueryActiveSelection() : nullptr);
    InterfacePtr<ISelectionManager> manager(active.get(), ISelectionManager::kDefaultIID);
    const ClassID text = tools->FindTool(kTextTool);
    // Everything needed is checked before anything is changed, so a failure here leaves both the
    // selection and the tool as they were.
    if (!manager || text == kInvalidClass)
        return false;
    manager->DeselectAll();
    tools->SetCurrentTool(hostid::kToolBoxToolType, text);
    return true;
}

} // namespace in_text_utils_set_selection

// Selects start to end in the story and switches to the text tool if needed. The result is 0 on
// every path, so callers cannot tell from it whether the selection was set.
int32_t InTextUtils::SetTextSelection(const IxUIDRef &story, int32_t start, int32_t end) {
    using namespace in_text_utils_set_selection;
    const UIDRef ref = IxUIDRefToUIDRef(story);
    IDataBase *db = ref.GetDataBase();
    InterfacePtr<IStoryTextStore> model(
        db && ref.GetUID() != kInvalidUID
            ? static_cast<IStoryTextStore *>(db->Instantiate(ref.GetUID(), IStoryTextStore::kDefaultIID))
            : nullptr);
    // The story is tested first: an invalid one returns before the tool is switched or the
    // selection cleared.
    if (!model || !MakeReadyForTyping())
        return 0;
    InterfacePtr<ISelectionRoutines> utility(
        static_cast<ISelectionRoutines *>(UtilsBoss::QueryUtils(ISelectionRoutines::kDefaultIID)));
    // The active selection is asked for after MakeReadyForTyping, which may have deselected
    // everything.
    InterfacePtr<IPMUnknown> current(utility ? utility->QueryActiveSelection() : nullptr);
    InterfacePtr<ISelectionManager> manager(current.get(), ISelectionManager::kDefaultIID);
    if (!manager)
        return 0;
    // The length the selection reports with a text selection.
    InterfacePtr<IStoryFrameRoutines> frames(
        static_cast<IStoryFrameRoutines *>(UtilsBoss::QueryUtils(IStoryFrameRoutines::kDefaultIID)));
    // Without the frame utility the length is 0, and the limits below then turn the request into a
    // caret at 0.
    const int32_t length = frames ? frames->GetStoryLength(ref) : 0;
    InterfacePtr<ITextFocusRoster> focuses(model.get(), ITextFocusRoster::kDefaultIID);
    if (focuses && focuses->GetFocusCount() > 0) {
        int32_t focusStart = 0, focusEnd = 0;
        // Only the first focus is compared, and with the positions as the caller gave them, before
        // they are limited to the story's length.
        focuses->GetFocus(0, focusStart, focusEnd);
        // Already selected: nothing more (the tool has been switched all the same).
        if (focusStart == start && focusEnd == end)
            return 0;
    }
    // Both ends are held at the story's length: with a length of 50, a request for 45 to 60
    // becomes 45 to 50, and 60 to 70 becomes a caret at 50.
    start = std::min(start, length);
    end = std::min(end, length);
    const RangeData range = start == end ? RangeData(start, start, 0) : RangeData(start, end);
    // The manager was reached through utility, so utility is known to exist here.
    InterfacePtr<IPMUnknown> context(utility->QueryContext());
    InterfacePtr<ISelectionPreparer> prepare(context.get(), ISelectionPreparer::kDefaultIID);
    if (!prepare)
        return 0;
    // The context is prepared before the new range is selected; without a preparer nothing is
    // selected at all.
    prepare->Prepare(0);
    manager->SelectTextRange(ref, range.Start(), range.End());
    // A caret goes to the plug-in's caret suite, which sets it in every text part of the selection.
    InterfacePtr<InCustomDropSuite> caret(manager.get(), InCustomDropSuite::kDefaultIID);
    // With a caret suite a caret ends here and the view is not invalidated by this method. Without
    // one, a caret goes on to the redraw below like a range.
    if (caret && start == end) {
        RangeData at = range;
        caret->SetCaretState(2, &at);
        return 0;
    }
    // The front layout view shows the new selection.
    InterfacePtr<ILayoutViewRoutines> layout(
        static_cast<ILayoutViewRoutines *>(UtilsBoss::QueryUtils(ILayoutViewRoutines::kDefaultIID)));
    InterfacePtr<IControlView> view(layout ? layout->QueryFrontLayoutView() : nullptr);
    if (view) {
        view->Invalidate();
        view->Invalidate(view->GetFrame());
    }
    return 0;
}

// Selects length characters from start; a negative length counts as 0 and so sets a caret at
// start.
int32_t InTextUtils::ApplyRangeAttributes(const IxUIDRef &story, int32_t start, int32_t length) {
    return SetTextSelection(story, start, start + std::max(length, 0));
}

// Turns an offset into the table's anchored text into a story position and sets the caret there
// through SetTextSelection.
int32_t InTextUtils::PlaceCaretInTable(const IxUIDRef &table, int32_t offset) {
    const UIDRef ref = IxUIDRefToUIDRef(table);
    IDataBase *db = ref.GetDataBase();
    InterfacePtr<ITableTextAnchor> anchor(
        db && ref.GetUID() != kInvalidUID
            ? static_cast<ITableTextAnchor *>(db->Instantiate(ref.GetUID(), ITableTextAnchor::kDefaultIID))
            : nullptr);
    // SetTextSelection makes the same preparation again, but by then a text tool is normally
    // current and the second call changes nothing. Here the tool is switched before the anchor's
    // story has been checked.
    if (!anchor || !in_text_utils_set_selection::MakeReadyForTyping())
        return 0;
    const UIDRef story = anchor->GetStory();
    if (!story.GetDataBase() || story.GetUID() == kInvalidUID)
        return 0;
    const RangeData range = anchor->GetTextRange();
    // The offset is held inside the anchor's range: for 30 to 42, an offset of 5 gives 35, 20
    // gives 42 and -3 gives 30.
    const int32_t position = std::min(range.Start() + std::max(offset, 0), range.End());
    return SetTextSelection(UIDRefToIxUIDRef(story), position, position);
}
