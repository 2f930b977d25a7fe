/*
 * Deletes an element layout together with its placements in the target document. Do() scans the
 * document for placements of m_layout, removes their page items, then deletes the layout's folder
 * assignment and finally the layout itself. Undo() restores the two records in the opposite order
 * and makes the layout current again; it does not touch page items. Both end in Announce(), which
 * is reached only when each step before it returned 0.
 */
#include "modules/raster/commands/CmdDeleteRasterElement.h"

#include "app/contracts/ElementLayoutContext.h"
#include "app/contracts/IModContext.h"
#include "app/core/MessageIds.h"
#include "app/core/ModContextPtr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/ohzData.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/raster/model/DocRasterElement.h"
#include "modules/raster/model/RasterOrderings.h"
#include "modules/raster/model/RasterScanners.h"

namespace cmd_delete_raster_element {

// A message that cannot be posted is ignored, so the document is marked as modified either way.
void Announce(const IxUIDRef &document) {
    ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kElementLayoutsChanged, 1, ZTWString()),
              "the palettes reload on the next change");
    IxDocUtils::SetModified(document, 1);
}

} // namespace cmd_delete_raster_element

using namespace cmd_delete_raster_element;

CmdDeleteRasterElement::CmdDeleteRasterElement(DataModelFactory *factory)
    : IxCommand(GetTextById(kTextId), kNumber), m_factory(factory) {}

int32_t CmdDeleteRasterElement::Do() {
    ZTObjHashTable found;
    RasterElementScanner scan(m_factory, found, m_layout);
    // The scan comes first, so a failure here returns before anything has been changed.
    if (const int32_t rc = RasterScan::ScanDocument(scan, GetTarget()))
        return rc;
    ZTPtrArr placements;
    if (const int32_t rc = found.SelectObjects(RasterElementOrderSelector(), placements, 0))
        return rc;
    // Without placements the loop does nothing and the records are still deleted.
    for (int32_t i = 0; i < placements.GetCount(); ++i) {
        const auto *placed = static_cast<const DocRasterElement *>(placements.GetAt(i));
        // Removed while the layout events wait, so no receiver sees the placement half gone.
        if (placed)
            if (const int32_t rc = IxLayObjUtils::RemoveItems(placed->m_items))
                return rc;
    }
    if (const int32_t rc = HierarchyMgr(m_factory).DeleteAssignment(
            ohzKeyObj(m_folder.hirkeyi, 0, m_layout.rafkeyi, kElementLayoutAssignment)))
        return rc;
    if (const int32_t rc = RasterMgr(m_factory).DeleteRasterElement(m_layout))
        return rc;
    Announce(GetTarget());
    return 0;
}

int32_t CmdDeleteRasterElement::Undo() {
    // The layout comes back before its assignment, so the folder does not refer to a layout that
    // is still deleted.
    if (const int32_t rc = RasterMgr(m_factory).RestoreRasterElement(m_layout))
        return rc;
    if (const int32_t rc = HierarchyMgr(m_factory).UndeleteAssignment(
            ohzKeyObj(m_folder.hirkeyi, 0, m_layout.rafkeyi, kElementLayoutAssignment)))
        return rc;
    if (ModContextPtr context; context) {
        // The current context is read first so that its other values survive; only the layout and
        // folder keys are replaced. Without a context this step is left out and the undo still
        // succeeds.
        ElementLayoutContext current;
        context->GetElementLayoutContext(current);
        current.m_layoutKey.rafkeyi = m_layout.rafkeyi;
        current.m_folderKey.hirkeyi = m_folder.hirkeyi;
        current.m_folderKey.hirvarkeyi = m_folder.hirvarkeyi;
        context->SetElementLayoutContext(current);
    }
    Announce(GetTarget());
    return 0;
}
