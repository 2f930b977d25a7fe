/*
 * Do turns the document's page ranges into units, lets the element manager sort by them, and ends
 * in Refresh, the body that Undo and Redo share. A failing step returns before Refresh, so the
 * document is refreshed only after a successful update.
 */
#include "modules/compcmds/CmdUpdateElementPosSort.h"

#include "app/core/MessageIds.h"
#include "app/core/PageGeometry.h"
#include "base/core/container/ZTDynArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/ElementPageUnits.h"

namespace cmd_update_element_pos_sort {

constexpr int32_t kTextId = 35;
constexpr int32_t kNumber = 41;

} // namespace cmd_update_element_pos_sort

CmdUpdateElementPosSort::CmdUpdateElementPosSort(IModuleApp *app)
    : CompCommand(app, cmd_update_element_pos_sort::kTextId, cmd_update_element_pos_sort::kNumber) {}

int32_t CmdUpdateElementPosSort::Do() {
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return 0;
    // The array is untyped: the element size given here must match the PageRange cast in the loop
    // below.
    ZTDynArr ranges(static_cast<int32_t>(sizeof(PageRange)), 4);
    if (const int32_t rc = PageGeometry::BuildPageRanges(factory, GetTarget(), false, m_file, ranges))
        return rc;
    ZTObjArr units;
    // Units are added in the order of the ranges: ranges 1 to 2 and 3 to 4 give two units, the
    // first pages first.
    for (int32_t i = 0; i < ranges.GetCount(); ++i) {
        const auto *range = static_cast<const PageRange *>(ranges.GetAt(i));
        if (const int32_t rc = ElementPageUnits::Add(units, range->first, range->last))
            return rc;
    }
    if (const int32_t rc = ClientElementMgr(factory).UpdatePositionSort(m_file, units))
        return rc;
    return Refresh();
}

// The result is 0 even when the message cannot be posted, and the document is refreshed whether or
// not posting is switched on.
int32_t CmdUpdateElementPosSort::Refresh() {
    IxDocUtils::RefreshDocumentB(GetTarget());
    if (m_postMessage)
        ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kElementsChanged, 1, ZTWString()),
                  "the message only asks the palettes to show the new order; the order is stored");
    return 0;
}
