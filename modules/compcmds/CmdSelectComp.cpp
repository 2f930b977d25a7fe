/*
 * Replaces the current selection with that of one component and remembers the former text
 * selection for a later exchange. Do first reads and keeps what is selected, then goes by the kind
 * of the component: SelectMarkedText searches the stories for its mark, SelectFrames asks the
 * components module for its page items. A missing document, component, module or placement ends
 * with 0 and leaves the selection alone. The static helpers hold no state of the command, and
 * CmdSelectComps works with them too.
 */
#include "modules/compcmds/CmdSelectComp.h"

#include "app/contracts/DocComponent.h"
#include "app/core/ModCompPtr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/komData.h"
#include "host/values/records/KomMark.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace cmd_select_comp {

constexpr int32_t kTextId = 28;
constexpr int32_t kNumber = 30;
// The page items of a spread with groups opened.
constexpr int32_t kExpanded = 1;

} // namespace cmd_select_comp

CmdSelectComp::CmdSelectComp(IModuleApp *app) : CompCommand(app, cmd_select_comp::kTextId, cmd_select_comp::kNumber) {}

// The return value reports errors alone. Callers tell from the tool whether something was read,
// because an unsuitable selection also returns 0.
int32_t CmdSelectComp::ReadSelection(Selection &into) {
    into.items.SetSize(0);
    into.story.Clear();
    into.start = into.length = 0;
    into.tool = kNoTool;
    IxUIDRefList items;
    // The tool kinds are bits, so the text tool is tested with a mask and may be active along with
    // another kind.
    if (IxLayoutUtils::GetSelection(&items, 0) != 1 || items.GetCount() != 1 ||
        !IxLayObjUtils::IsTextFrame(*items.GetAt(0)) || !(IxLayoutUtils::GetActiveToolKinds() & kTextTool))
        return 0;
    // The range selected in the frame's story, so that the exchange brings that range back.
    IxUIDRef frame;
    int32_t start = 0, end = 0, length = 0;
    if (IxTextUtils::GetTextSelection(frame, into.story, start, end, length) != 1)
        return 0;
    if (const int32_t rc = into.items.Append(items))
        return rc;
    into.start = start;
    // Derived from the two ends, so 10 to 15 gives 5; the length handed back by the call is not
    // used.
    into.length = end - start;
    into.tool = kTextTool;
    return 0;
}

int32_t CmdSelectComp::Keep(const Selection &current) {
    // Emptied first because Append adds to what is there; items of an earlier selection would
    // otherwise stay in the list.
    m_savedItems.SetSize(0);
    if (const int32_t rc = m_savedItems.Append(current.items))
        return rc;
    m_savedStory = current.story;
    m_savedStart = current.start;
    m_savedLength = current.length;
    m_savedTool = current.tool;
    return 0;
}

int32_t CmdSelectComp::Do() {
    Selection current;
    if (const int32_t rc = ReadSelection(current))
        return rc;
    // Nothing read leaves what was saved before.
    if (current.tool != kNoTool)
        if (const int32_t rc = Keep(current))
            return rc;
    // Tested after Keep, so a text selection is saved even when there turns out to be nothing to
    // select.
    if (!m_document)
        return 0;
    const LComponent *component = ClientComponentMgr(GetFactory()).FindComponent(m_component, 0);
    if (!component)
        return 0;
    if (component->IsKindOneUnlinked())
        return SelectMarkedText(GetTarget(), m_component.komkeyi);
    return SelectFrames(m_component);
}

// Both items and lowest carry over from call to call and must be passed on together. Candidates on
// spreads 3, 1, 1 and 2 first give the item on 3, which is dropped when 1 is met; both items on 1
// stay and the one on 2 is ignored.
int32_t CmdSelectComp::KeepLowestSpread(const IxUIDRefList &candidates, IxUIDRefList &items, int32_t &lowest) {
    for (int32_t i = 0; i < candidates.GetCount(); ++i) {
        const IxUIDRef &item = *candidates.GetAt(i);
        const int32_t spread = IxUIDRefUtils::GetSpreadIndex(item);
        // An item without a spread is skipped; its negative index would otherwise be taken for the
        // value that means no spread was met yet.
        if (spread < 0)
            continue;
        if (lowest < 0 || spread < lowest) {
            lowest = spread;
            items.SetSize(0);
        }
        if (spread == lowest)
            if (const int32_t rc = items.Add(item))
                return rc;
    }
    return 0;
}

int32_t CmdSelectComp::SelectFrames(const komKeyObj &key) const {
    ModCompPtr module;
    if (!module)
        return 0;
    DocComponent placed;
    if (module->FindDocComponent(GetTarget(), key, placed, 0) != 1)
        return 0;
    IxUIDRefList items;
    int32_t lowest = -1;
    if (const int32_t rc = KeepLowestSpread(placed.PageItems, items, lowest))
        return rc;
    if (items.GetCount() == 0)
        return 0;
    if (!IxLayoutUtils::IsToolActive(kLayoutTool))
        ZTDiscard(IxLayoutUtils::SwitchTool(kLayoutTool), "the tools before the switch are not needed");
    return IxLayoutUtils::SetSelection(items);
}

// Goes through spreads, items and marks in order and ends at the first match. Each story is
// searched from position 0, not just the part its frame shows, so the match may lie outside the
// frame that led to it.
int32_t CmdSelectComp::SelectMarkedText(const IxUIDRef &target, int32_t komkeyi) {
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(target, spreads))
        return rc;
    for (int32_t s = 0; s < spreads.GetCount(); ++s) {
        IxUIDRefList items;
        if (IxLayObjUtils::GetSpreadItems(*spreads.GetAt(s), items, cmd_select_comp::kExpanded) == 0)
            continue;
        for (int32_t i = 0; i < items.GetCount(); ++i) {
            const IxUIDRef &frame = *items.GetAt(i);
            if (!IxLayObjUtils::IsTextFrame(frame))
                continue;
            IxUIDRef story;
            int32_t start = 0, end = 0, length = 0;
            ZTDiscard(IxTextUtils::GetStoryOfFrame(frame, story, start, end, length),
                      "a frame without story gives none");
            if (story.IsNull())
                continue;
            for (int32_t position = 0;;) {
                KomMark mark;
                int32_t markStart = 0, markEnd = 0;
                // An empty range must end the search as well: position would not move past it and
                // the loop could run for ever.
                if (IxMarkTextUtils::GetNextMark(story, position, markStart, markEnd, mark) != 1 ||
                    markEnd <= markStart)
                    break;
                position = markEnd;
                if (mark.komkey != komkeyi)
                    continue;
                if (!IxLayoutUtils::IsToolActive(kTextTool))
                    ZTDiscard(IxLayoutUtils::SwitchTool(kTextTool), "the tools before the switch are not needed");
                // The result of the switch is discarded, so the tool itself is asked whether the
                // switch took place.
                if (!IxLayoutUtils::IsToolActive(kTextTool))
                    return 0;
                return IxTextUtils::SetTextSelection(story, markStart, markEnd);
            }
        }
    }
    return 0;
}

// The current selection is read before the restoring replaces it. Keep has to come last, since it
// overwrites the saved members that RestoreSelection receives by reference. In contrast to Do, a
// reading with kNoTool is kept too, and the next call then restores nothing.
int32_t CmdSelectComp::Undo() {
    Selection current;
    if (const int32_t rc = ReadSelection(current))
        return rc;
    if (m_savedTool != kNoTool)
        RestoreSelection(m_savedTool, m_savedItems, m_savedStory, m_savedStart, m_savedLength);
    return Keep(current);
}

void CmdSelectComp::RestoreSelection(int16_t tool, const IxUIDRefList &items, const IxUIDRef &story, int32_t start,
                                     int32_t length) {
    if (!IxLayoutUtils::IsToolActive(tool))
        ZTDiscard(IxLayoutUtils::SwitchTool(tool), "the tools before the switch are not needed");
    if (!IxLayoutUtils::IsToolActive(tool))
        return;
    const int32_t rc = IxLayoutUtils::SetSelection(items);
    // A range is set only inside a single text frame whose selection succeeded: start 10 and
    // length 5 select 10 to 15.
    if (rc == 0 && items.GetCount() == 1 && tool == kTextTool && story.IsValid())
        ZTDiscard(IxTextUtils::SetTextSelection(story, start, start + length),
                  "the items are selected; the range inside them is a nicety");
}
