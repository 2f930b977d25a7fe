/*
 * Checks that the template exists, stores the row with its fields through RasterMgr, keeps the new
 * key in m_key and then posts the change. The setters have to run before Do.
 */
#include "modules/raster/commands/CmdDuplicateRasterPage.h"

#include "app/core/MessageIds.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

CmdDuplicateRasterPage::CmdDuplicateRasterPage(DataModelFactory *factory)
    : IxCommand(GetTextById(kTextId), kNumber), m_factory(factory) {}

int32_t CmdDuplicateRasterPage::SetFields(const ZTObjArr &fields, const ZTKeyArr &positions) {
    m_fields.Reset(0);
    if (const int32_t rc = m_fields.CopyFrom(fields))
        return rc;
    return m_positions.CopyFrom(positions);
}

int32_t CmdDuplicateRasterPage::Do() {
    if (!DocTemplateMgr(m_factory).FindTemplate(m_template, 1))
        return VESKNGERR_VGB_NOTFOUND;
    // A row that already has a key skips both the storing and the key report, but the message
    // still goes out.
    if (m_row.raskeyi == 0) {
        if (const int32_t rc = RasterMgr(m_factory).CreateRasterPage(m_folder, m_row, m_fields, m_key))
            return rc;
        if (m_report) {
            *m_report = m_key;
            // Dropping the pointer keeps a later Do from writing to the caller's variable again.
            m_report = nullptr;
        }
    }
    const int32_t rc = IxMsgUtils::PostMessage(MessageIds::kPageLayoutDuplicated, 1, ZTWString());
    if (rc == 0)
        IxDocUtils::SetModified(GetTarget(), 1);
    return rc;
}
