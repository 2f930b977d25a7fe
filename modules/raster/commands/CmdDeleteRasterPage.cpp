/*
 * Removes page layouts key by key, first saving the document page rows that use each one, so that
 * Undo can write those rows back whole. Do fills m_unassigned and Undo reads it, while neither
 * changes m_layouts, so Redo can run Do again on the same keys. SetPageLayouts has to run before
 * Do; with no keys nothing is deleted and just the message goes out.
 */
#include "modules/raster/commands/CmdDeleteRasterPage.h"

#include "app/contracts/IModContext.h"
#include "app/core/MessageIds.h"
#include "app/core/ModContextPtr.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dpgData.h"
#include "datamodel/rasData.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/proxies/ClientDpgMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"

CmdDeleteRasterPage::CmdDeleteRasterPage(DataModelFactory *factory)
    : IxCommand(GetTextById(kTextId), kNumber), m_factory(factory) {}

int32_t CmdDeleteRasterPage::SetPageLayouts(const ZTObjArr &keys) {
    m_layouts.Reset(0);
    return m_layouts.CopyFrom(keys);
}

int32_t CmdDeleteRasterPage::Do() {
    // Redo comes through here too; without the reset the rows of the earlier run would stay in the
    // list.
    m_unassigned.Reset(0);
    ClientDpgMgr pages(m_factory);
    RasterMgr raster(m_factory);
    for (int32_t i = 0; i < m_layouts.GetCount(); ++i) {
        const auto *key = dynamic_cast<const rasKeyObj *>(m_layouts.GetAt(i));
        if (!key)
            continue;
        ZTObjArr using_;
        // The rows have to be read and kept before ClearRaster, because they are found by the very
        // layout key it takes off them.
        if (const int32_t rc = pages.LoadByRaster(*key, using_))
            return rc;
        if (const int32_t rc = m_unassigned.AddCopies(using_))
            return rc;
        if (using_.GetCount() > 0)
            if (const int32_t rc = pages.ClearRaster(*key))
                return rc;
        if (const int32_t rc = raster.DeleteRasterPage(*key))
            return rc;
    }
    // A failed post does not fail the command: the layouts are already gone, so the document is
    // just not marked as modified.
    if (IxMsgUtils::PostMessage(MessageIds::kPageLayoutsChanged, 1, ZTWString()) == 0)
        IxDocUtils::SetModified(GetTarget(), 1);
    return 0;
}

int32_t CmdDeleteRasterPage::Undo() {
    // The restored layouts leave the current page-layout selection, which may still name them.
    ModContextPtr context;
    ZTObjArr selected;
    if (context)
        context->GetPageLayouts(selected);
    const ZTDataSetKeyComparator byKey;
    RasterMgr raster(m_factory);
    for (int32_t i = 0; i < m_layouts.GetCount(); ++i) {
        const auto *key = dynamic_cast<const rasKeyObj *>(m_layouts.GetAt(i));
        if (!key)
            continue;
        // This edits the local list; the context gets it after the post below succeeded.
        if (const int32_t at = selected.FindWith(*key, &byKey); at >= 0)
            selected.DeleteAt(at);
        if (const int32_t rc = raster.RestoreRasterPage(*key))
            return rc;
    }
    // Layouts come first because the rows written here name them again.
    ClientDpgMgr pages(m_factory);
    for (int32_t i = 0; i < m_unassigned.GetCount(); ++i) {
        const auto *row = dynamic_cast<const dpgData *>(m_unassigned.GetAt(i));
        if (row)
            if (const int32_t rc = pages.Update(0, *row))
                return rc;
    }
    if (IxMsgUtils::PostMessage(MessageIds::kPageLayoutsChanged, 0, ZTWString()) == 0 && context)
        context->SetPageLayouts(selected);
    return 0;
}
