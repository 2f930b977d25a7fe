/*
 * Stores the page layout row and its fields first, then scans the spread once per field and slugs
 * the items found. The store must come first, because a new layout's key exists only afterwards
 * and each slug carries it. m_fields and m_instances run in parallel: the instance number at an
 * index finds the placement of the field row at that index.
 */
#include "modules/raster/commands/CmdReadRasterPageFromDoc.h"

#include "app/core/MessageIds.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/rfpData.h"
#include "host/values/records/RfpSlug.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/storage/IxStorageType.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/raster/model/RasterScanners.h"

CmdReadRasterPageFromDoc::CmdReadRasterPageFromDoc(DataModelFactory *factory)
    : IxCommand(GetTextById(kTextId), kNumber), m_factory(factory) {}

int32_t CmdReadRasterPageFromDoc::SetFields(const ZTObjArr &fields, const ZTKeyArr &instances) {
    m_fields.Reset(0);
    if (const int32_t rc = m_fields.CopyFrom(fields))
        return rc;
    return m_instances.CopyFrom(instances);
}

int32_t CmdReadRasterPageFromDoc::Do() {
    if (!DocTemplateMgr(m_factory).FindTemplate(m_template, 1))
        return VESKNGERR_VGB_NOTFOUND;
    RasterMgr layouts(m_factory);
    if (m_row.raskeyi == 0) {
        if (const int32_t rc = layouts.CreateRasterPage(m_folder, m_row, m_fields, m_key))
            return rc;
        // The rows were handed over before the new key existed; the slugs below read rfpraskeyi
        // from them.
        for (int32_t i = 0; i < m_fields.GetCount(); ++i)
            if (auto *field = dynamic_cast<rfpData *>(m_fields.GetAt(i)))
                field->rfpraskeyi = m_key.raskeyi;
    } else if (const int32_t rc = layouts.UpdateRasterPage(m_key, m_row, m_fields)) {
        return rc;
    }
    if (m_report) {
        *m_report = m_key;
        // Used once only, since the caller's variable may be gone when Do runs again.
        m_report = nullptr;
    }
    const IxUIDRef &document = GetTarget();
    const int32_t spread = IxUIDRefUtils::GetItemIndex(m_spread);
    for (int32_t i = 0; i < m_fields.GetCount() && i < m_instances.GetCount(); ++i) {
        const auto *field = dynamic_cast<const rfpData *>(m_fields.GetAt(i));
        if (!field)
            continue;
        IxUIDRefList items;
        LayoutInstanceScanner scan(IxStorageType::RafInstSlug, m_instances.GetAt(i), &items);
        if (const int32_t rc = IxBoxScaner::Scan(scan, document, spread, spread, 0, 0, 1, 1, 0))
            return rc;
        // A field without items on the spread is stored all the same and just gets no slug.
        if (items.GetCount() == 0)
            continue;
        RfpSlug slug(field->rfpraskeyi, field->rfprfns);
        if (const int32_t rc = IxSlugUtils::SetSlugOnList(items, slug))
            return rc;
    }
    // A failed post does not skip the modified mark, as the slugs are already written; its code is
    // returned last.
    const int32_t rc = IxMsgUtils::PostMessage(MessageIds::kPageLayoutsChanged, 1, ZTWString());
    IxDocUtils::SetModified(document, 1);
    return rc;
}
