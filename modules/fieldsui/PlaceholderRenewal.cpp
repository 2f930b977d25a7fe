#include "modules/fieldsui/PlaceholderRenewal.h"

#include "host/values/records/KomMark.h"
#include "host/values/records/PlhMark.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxTextBoxScan.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "modules/fields/CmdUpdateField.h"
#include "modules/fieldsui/PlaceholderPaletteRules.h"

#include <new>

namespace placeholder_renewal {

// The element whose component mark holds the position; 0 outside every component.
int32_t ElementAt(const IxUIDRef &story, int32_t position) {
    KomMark component;
    int32_t start = 0, end = 0;
    return IxMarkTextUtils::GetMarkAt(story, position, start, end, component) ? component.prokey : 0;
}

// The page the item stands on (the nearest one off the pages); null when the host cannot tell.
IxUIDRef PageOf(const IxUIDRef &item) {
    IxLayObjInfo info;
    if (IxPageUtils::GetItemPageInfo(item, 0, info, 1) != 0)
        return IxUIDRef();
    return info.GetPage();
}

bool Holds(const IxUIDRefList &list, const IxUIDRef &handle) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (*list.GetAt(i) == handle)
            return true;
    return false;
}

} // namespace placeholder_renewal

using namespace placeholder_renewal;

int32_t RenewPlaceholdersShowingTheSameValue(IModField &fields, const IxUIDRef &document, Document *documentObject,
                                             DocTemplate *docTemplate, const IxUIDRef &frame, const IxUIDRef &story,
                                             int32_t position, int32_t &renewed) {
    renewed = 0;
    PlhMark selected;
    int32_t selectedStart = 0, selectedEnd = 0;
    if (!IxMarkTextUtils::GetMarkAt(story, position, selectedStart, selectedEnd, selected))
        return 0;
    const int32_t selectionElement = ElementAt(story, position);
    // Page fields follow the page: only they need the page of each frame.
    const bool byPage = selected.plhtype == 'E';
    const IxUIDRef selectedPage = byPage ? PageOf(frame) : IxUIDRef();
    IxUIDRefList frames;
    IxTextBoxScan scan(&frames);
    int32_t rc = IxBoxScaner::Scan(scan, document, 0, 0x7FFFFFFF, 1);
    IxUIDRefList visited;
    for (int32_t i = 0; rc == 0 && i < frames.GetCount(); ++i) {
        const IxUIDRef &item = *frames.GetAt(i);
        IxUIDRef shown;
        int32_t first = 0, last = 0, length = 0;
        ZTDiscard(IxTextUtils::GetStoryOfFrame(item, shown, first, last, length), "a frame without story is skipped");
        if (shown.IsNull() || Holds(visited, shown))
            continue;
        rc = visited.Add(shown);
        const bool samePage = item == frame || (byPage && !selectedPage.IsNull() && PageOf(item) == selectedPage);
        for (int32_t from = 0; rc == 0;) {
            PlhMark mark;
            int32_t start = 0, end = 0;
            if (!IxMarkTextUtils::GetNextMark(shown, from, start, end, mark) || end <= from)
                break;
            const bool same = placeholder_palette::ShowsSameValue(
                selected, mark, ElementAt(shown, start) == selectionElement, samePage);
            if (!same) {
                from = end > start ? end : start + 1;
                continue;
            }
            auto *command = new (std::nothrow) CmdUpdateField(&fields);
            if (!command) {
                rc = ZTErr::ALLOCERR;
                break;
            }
            int32_t newStart = start, newLength = end - start;
            command->SetPageItem(item);
            command->SetTextPosition(start);
            command->SetDocument(document, documentObject, docTemplate);
            command->SetOutputs(&newStart, &newLength);
            rc = IxCmdUtils::ProcessCommand(document, command);
            if (rc == 0)
                ++renewed;
            from = newStart + (newLength > 0 ? newLength : 1);
        }
    }
    ZTDiscard(IxTextUtils::SetTextSelection(story, position, position), "the caret only goes back where it was");
    IxDocUtils::RefreshDocument(document);
    return rc;
}
