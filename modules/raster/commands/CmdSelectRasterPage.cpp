/*
 * Scans the target document for the placements of the wanted fields, narrows their items to one
 * spread and selects them. Before that, SaveSelection puts the text selection into m_recorded,
 * which Undo exchanges for the state it finds. SaveSelection itself asks for the text tool, so Do
 * has to get the selection tool back before it selects.
 */
#include "modules/raster/commands/CmdSelectRasterPage.h"

#include "base/core/container/ZTObjHashTable.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "modules/raster/model/DocRasterElement.h"
#include "modules/raster/model/RasterOrderings.h"
#include "modules/raster/model/RasterScanners.h"

#include <utility>

CmdSelectRasterPage::CmdSelectRasterPage() : IxCommand(GetTextById(kTextId), kNumber) {}

int32_t CmdSelectRasterPage::SetFields(const ZTObjArr &fields) {
    return m_fields.CopyFrom(fields);
}

int32_t CmdSelectRasterPage::SaveSelection(Selection &into) {
    into.items.SetSize(0);
    into.story.Clear();
    into.start = into.length = 0;
    into.tool = 0;
    // SwitchTool hands back the tool kinds active before the switch, so the test below looks at
    // the earlier tool.
    const int16_t before = IxLayoutUtils::SwitchTool(kTextTool);
    if ((before & (kSelectionTool | kTextTool)) == 0)
        return 0;
    IxUIDRef frame;
    int32_t start = 0, end = 0, length = 0;
    // Without a text selection the record stays empty with tool 0, and Undo then restores nothing.
    if (IxTextUtils::GetTextSelection(frame, into.story, start, end, length) != 1)
        return 0;
    if (const int32_t rc = into.items.Add(frame))
        return rc;
    into.start = start;
    into.length = end - start;
    into.tool = kTextTool;
    return 0;
}

int32_t CmdSelectRasterPage::Do() {
    if (const int32_t rc = SaveSelection(m_recorded))
        return rc;
    ZTObjHashTable found;
    RasterPageScanner scan(found, m_fields);
    if (const int32_t rc = RasterScan::ScanDocument(scan, GetTarget()))
        return rc;
    ZTPtrArr placements;
    if (const int32_t rc = found.SelectObjects(RasterElementOrderSelector(), placements, 0))
        return rc;
    // One pass finds the lowest spread, because a lower one throws away what was kept. Items on
    // spreads 3, 1, 2, 1 keep the 3, drop it at the first 1, skip the 2 and end with both items of
    // spread 1.
    IxUIDRefList kept;
    int32_t lowest = -1;
    for (int32_t i = 0; i < placements.GetCount(); ++i) {
        const auto *placed = static_cast<const DocRasterElement *>(placements.GetAt(i));
        for (int32_t j = 0; placed && j < placed->m_items.GetCount(); ++j) {
            const IxUIDRef &item = *placed->m_items.GetAt(j);
            const int32_t spread = IxUIDRefUtils::GetSpreadIndex(item);
            if (lowest < 0 || spread < lowest) {
                kept.SetSize(0);
                lowest = spread;
            } else if (spread > lowest) {
                continue;
            }
            if (const int32_t rc = kept.Add(item))
                return rc;
        }
    }
    if (kept.GetCount() == 0)
        return 0;
    if ((IxLayoutUtils::GetActiveToolKinds() & kSelectionTool) == 0)
        ZTDiscard(IxLayoutUtils::SwitchTool(kSelectionTool), "whether it took is asked next");
    // If the tool does not change, the run ends without an error and selects nothing.
    if ((IxLayoutUtils::GetActiveToolKinds() & kSelectionTool) == 0)
        return 0;
    return IxLayoutUtils::SetSelection(kept);
}

int32_t CmdSelectRasterPage::Undo() {
    // Read before anything is restored, as this becomes the record for the next swap.
    Selection now;
    if (const int32_t rc = SaveSelection(now))
        return rc;
    int32_t rc = 0;
    if (m_recorded.tool != 0) {
        ZTDiscard(IxLayoutUtils::SwitchTool(m_recorded.tool), "whether it took is asked next");
        if ((IxLayoutUtils::GetActiveToolKinds() & m_recorded.tool) != 0) {
            rc = IxLayoutUtils::SetSelection(m_recorded.items);
            // The text range is set only once its frame is selected; start 5 and length 3 give
            // back 5 to 8.
            if (rc == 0 && m_recorded.items.GetCount() == 1 && m_recorded.tool == kTextTool)
                rc = IxTextUtils::SetTextSelection(m_recorded.story, m_recorded.start,
                                                   m_recorded.start + m_recorded.length);
        }
    }
    // The records are exchanged even when restoring failed, so rc is returned only at the end.
    m_recorded.items.SetSize(0);
    if (const int32_t added = m_recorded.items.Append(now.items))
        return added;
    m_recorded.story = now.story;
    m_recorded.start = now.start;
    m_recorded.length = now.length;
    m_recorded.tool = now.tool;
    return rc;
}
