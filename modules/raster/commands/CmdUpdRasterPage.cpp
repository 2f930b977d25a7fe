/*
 * Apply does the work of Do, Undo and Redo: it copies the old row and fields, stores the held ones
 * and then holds the copies, so that the next Apply writes them back. In Do, Renumber runs ahead
 * of the store, since it matches the placements' slugs against the field keys still in use. With
 * m_fields empty only the row is changed.
 */
#include "modules/raster/commands/CmdUpdRasterPage.h"

#include "app/core/MessageIds.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/rfpData.h"
#include "host/values/records/RfpSlug.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/LRasterPage.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/raster/model/DocRasterElement.h"
#include "modules/raster/model/RasterOrderings.h"
#include "modules/raster/model/RasterScanners.h"
#include "base/core/misc/ZTRealRect.h"
#include "ix/objects/IxLayObjUtils.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace cmd_upd_raster_page {

// The position returned is the old field's index as m_origins counts it, provided the keys are
// sorted by number.
int32_t IndexOfField(const ZTObjArr &keys, const rfpKeyObj &field) {
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const rfpKeyObj *>(keys.GetAt(i));
        if (key && key->rfpraskeyi == field.rfpraskeyi && key->rfprfns == field.rfprfns)
            return i;
    }
    return -1;
}

// When an old field is named as origin twice, the first position wins and its placements go to the
// earlier row.
int32_t IndexOfOrigin(const ZTKeyArr &origins, int32_t old) {
    for (int32_t i = 0; i < origins.GetCount(); ++i)
        if (origins.GetAt(i) == old)
            return i;
    return -1;
}

} // namespace cmd_upd_raster_page

using namespace cmd_upd_raster_page;

CmdUpdRasterPage::CmdUpdRasterPage(DataModelFactory *factory)
    : IxCommand(GetTextById(kTextId), kNumber), m_factory(factory) {}

int32_t CmdUpdRasterPage::SetFields(const ZTObjArr &rows, const ZTKeyArr &origins) {
    if (const int32_t rc = m_fields.CopyFrom(rows))
        return rc;
    return m_origins.AssignKeys(origins);
}

// Needs currentKeys in ascending field number, because m_origins counts the old fields that way.
// With origins 2, 0 a placement of old field 0 is found at position 1 and takes the second row's
// slug, one of old field 2 takes the first row's, and one of old field 1 keeps the slug it has.
int32_t CmdUpdRasterPage::Renumber(const ZTObjArr &currentKeys) {
    ZTObjHashTable found;
    RasterPageScanner scan(found, currentKeys);
    // The scan is complete before any slug is written, so two fields that change places cannot be
    // confused halfway.
    if (const int32_t rc = RasterScan::ScanDocument(scan, GetTarget()))
        return rc;
    ZTPtrArr all;
    if (const int32_t rc = found.SelectObjects(RasterElementOrderSelector(), all, 0))
        return rc;
    // The scanner keeps no bounds: the reading order comes from the placed items themselves.
    std::vector<std::pair<ZTRealRect, DocRasterElement *>> ordered;
    for (int32_t i = 0; i < all.GetCount(); ++i) {
        auto *placed = static_cast<DocRasterElement *>(all.GetAt(i));
        if (!placed || placed->m_items.GetCount() == 0)
            continue;
        ZTRealRect bounds;
        if (const int32_t rc = IxLayObjUtils::GetItemsBounds(placed->m_items, bounds, nullptr))
            return rc;
        ordered.emplace_back(bounds, placed);
    }
    // Top to bottom, then left to right; placements with equal top and left stay in the selector's
    // order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto &a, const auto &b) {
        return a.first.top != b.first.top ? a.first.top < b.first.top : a.first.left < b.first.left;
    });
    for (const auto &[bounds, placed] : ordered) {
        const int32_t old = IndexOfField(currentKeys, placed->m_fieldKey);
        const int32_t at = old >= 0 ? IndexOfOrigin(m_origins, old) : -1;
        const auto *row = at >= 0 ? dynamic_cast<const rfpData *>(m_fields.GetAt(at)) : nullptr;
        if (!row)
            continue;
        RfpSlug slug(row->rfpraskeyi, row->rfprfns);
        if (const int32_t rc = IxSlugUtils::SetSlugOnList(placed->m_items, slug))
            return rc;
    }
    return 0;
}

int32_t CmdUpdRasterPage::Apply(int32_t renumber) {
    RasterMgr raster(m_factory);
    LRasterPage *page = raster.GetRasterPage(m_key, 1);
    if (!page)
        return VESKNGERR_RAS_NOTFOUND;
    // Copied before the store, as the exchange at the end needs the replaced values.
    rasData oldRow;
    ZTDiscard(oldRow = page->GetData(), "a row copy cannot fail");
    ZTObjArr oldFields;
    if (m_fields.GetCount() > 0) {
        ZTObjArr keys;
        if (const int32_t rc = raster.SelectFieldsOfPage(m_key, keys, 1, 0))
            return rc;
        const ZTRfpFieldNumberComparator byNumber;
        // Gives each key the index that m_origins uses; Renumber depends on it.
        keys.Sort(&byNumber);
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto *key = dynamic_cast<const rfpKeyObj *>(keys.GetAt(i));
            LRasterPageField *field = key ? raster.GetRasterPageField(*key, 1) : nullptr;
            if (!field)
                return VESKNGERR_RFP_NOTFOUND;
            if (const int32_t rc = oldFields.Add(field->GetData()))
                return rc;
        }
        if (renumber)
            if (const int32_t rc = Renumber(keys))
                return rc;
        if (const int32_t rc = raster.UpdateRasterPage(m_key, m_row, m_fields))
            return rc;
    } else {
        page->SetData(m_row);
    }
    if (const int32_t rc = IxMsgUtils::PostMessage(MessageIds::kPageLayoutsChanged, 1, ZTWString()))
        return rc;
    // Reached only after store and post have succeeded; an earlier failure leaves the held values
    // as they were.
    ZTDiscard(m_row = oldRow, "a row copy cannot fail");
    if (m_fields.GetCount() > 0)
        if (const int32_t rc = m_fields.CopyFrom(oldFields))
            return rc;
    IxDocUtils::SetModified(GetTarget(), 1);
    return 0;
}
