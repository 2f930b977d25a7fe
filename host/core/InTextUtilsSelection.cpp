// The user's text selection as the plug-in's selection suite reports it.
#include "host/core/IInSelectionSuite.h"
#include "host/core/InTextUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

// The result is 1 only if the active selection offers the plug-in's suite, the suite calls it a
// text selection and then delivers it. In the other cases the result is 0 with null references and
// zero numbers.
int32_t InTextUtils::GetTextSelection(IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end, int32_t &length) {
    frame.Clear();
    story.Clear();
    start = end = length = 0;
    InterfacePtr<ISelectionRoutines> utility(
        static_cast<ISelectionRoutines *>(UtilsBoss::QueryUtils(ISelectionRoutines::kDefaultIID)));
    InterfacePtr<IPMUnknown> selection(utility ? utility->QueryActiveSelection() : nullptr);
    InterfacePtr<IInSelectionSuite> suite(selection.get(), IInSelectionSuite::kDefaultIID);
    if (!suite || !suite->IsTextSelection())
        return 0;
    if (suite->GetTextSelection(frame, story, start, end, length))
        return 1;
    // A suite that found nothing leaves nothing behind.
    frame.Clear();
    story.Clear();
    start = end = length = 0;
    return 0;
}

// Count is the number of selected positions, 0 for a caret, while length is passed on as the suite
// reports it. With a selection from 5 to 9, count is 4.
int32_t InTextUtils::GetSelectedRange(IxUIDRef &story, int32_t &start, int32_t &end, int32_t &length, int32_t &count) {
    IxUIDRef frame;
    count = 0;
    if (!GetTextSelection(frame, story, start, end, length))
        return 0;
    count = end - start;
    return 1;
}
