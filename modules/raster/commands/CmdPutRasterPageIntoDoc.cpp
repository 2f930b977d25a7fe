/*
 * Places a page layout field by field through the module's element-layout placement, in one pass
 * for each page side. Do loads the layout and its field keys, settles the page number and corner,
 * and runs PlaceFields for the first side. That pass also counts the fields it leaves for the
 * other side, and only a count above 0 starts a second pass on the following page. A missing
 * record or a failed page lookup ends the command at once, while a failed placement is kept in
 * placeError and returned after the remaining fields were tried.
 */
#include "modules/raster/commands/CmdPutRasterPageIntoDoc.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/rafData.h"
#include "datamodel/rfpData.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/LRasterPage.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/raster/ModRaster.h"

namespace cmd_put_raster_page_into_doc {

// Compared with the layout's rastyps in FindPosition; a value outside these three keeps the front
// page's own number.
constexpr int16_t kLeftPages = 0, kRightPages = 1, kCombinedDoublePages = 2;

// The pasteboard corner of the page (number, 1 the first) of the document.
int32_t PageOrigin(const IxUIDRef &document, int32_t pageNumber, ZTRealPoint &origin) {
    // The number less 1 is the child index below, so in a document of three pages 1 to 3 pass as 0
    // to 2, and 0 or 4 is refused.
    if (pageNumber < 1 || pageNumber > IxPageUtils::GetPageCount(document))
        return InErr::UNKNOWN_ERROR;
    IxUIDRef page;
    IxUIDRefUtils::GetRelatedOne(page, document, pageNumber - 1);
    if (page.IsNull())
        return InErr::UNKNOWN_ERROR;
    return IxLayObjUtils::GetOrigin(page, origin);
}

} // namespace cmd_put_raster_page_into_doc

using namespace cmd_put_raster_page_into_doc;

CmdPutRasterPageIntoDoc::CmdPutRasterPageIntoDoc(ModRaster &module, DataModelFactory *factory)
    : IxCommand(GetTextById(kTextId), kNumber), m_module(module), m_factory(factory) {}

int32_t CmdPutRasterPageIntoDoc::FindPosition(int16_t pageType, int32_t &pageNumber, ZTRealPoint &offset) const {
    IxUIDRef page;
    if (!IxDocUtils::GetCurrentPage(page))
        return InErr::UNKNOWN_ERROR;
    IxLayObjInfo info;
    if (const int32_t rc = IxLayObjUtils::GetPageInfo(page, info))
        return rc;
    pageNumber = info.GetPageNum();
    // Left and combined layouts start on the spread's first page, right ones on its last.
    const int32_t inSpread = IxUIDRefUtils::GetItemRelation(page);
    // With page 4 in front, first of a two-page spread (inSpread 0), a right layout goes to 4 + 2
    // - 1 - 0 = 5. With page 5 in front (inSpread 1), a left or combined one goes to 5 - 1 = 4. A
    // negative relation leaves the number as it is.
    if (inSpread >= 0 && (pageType == kLeftPages || pageType == kCombinedDoublePages))
        pageNumber -= inSpread;
    else if (inSpread >= 0 && pageType == kRightPages)
        pageNumber += IxUIDRefUtils::GetGeometryValue(info.GetSpread()) - 1 - inSpread;
    ZTRealPoint origin;
    // The corner is that of the page just picked, not of the front page, so number and offset
    // belong together.
    if (const int32_t rc = PageOrigin(GetTarget(), pageNumber, origin))
        return rc;
    offset = origin;
    return 0;
}

int32_t CmdPutRasterPageIntoDoc::PlaceFields(const ZTObjArr &keys, int16_t side, int32_t pageNumber,
                                             const ZTRealPoint &offset, const ZTRealRect &bounds, int32_t &secondSide,
                                             int32_t &placeError) {
    RasterMgr raster(m_factory);
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const rfpKeyObj *>(keys.GetAt(i));
        LRasterPageField *field = key ? raster.GetRasterPageField(*key, 1) : nullptr;
        if (!field)
            return VESKNGERR_RFP_NOTFOUND;
        const rfpData row = field->GetData();
        // Both values are reduced to zero or nonzero, so any nonzero rfpsnrs means the second
        // side.
        if ((row.rfpsnrs != 0) != (side != 0)) {
            if (side == 0)
                ++secondSide;
            continue;
        }
        // Stored positions count 65536 to the unit: rfppoxi 6553600 is 100.0, and with offset.x 50
        // and bounds.left 20 the field lands at x 130. Subtracting the bounds' corner puts that
        // corner on the offset.
        const ZTRealPoint at(row.rfppoxi / 65536.0 + offset.x - bounds.left, row.rfppoyi / 65536.0 + offset.y - bounds.top);
        const int32_t rc = m_module.PutElementLayoutOnPage(GetTarget(), m_docTemplate, rafKeyObj(row.rfprafkeyi),
                                                           rfpKeyObj(row.rfpraskeyi, row.rfprfns), pageNumber, at);
        if (rc != 0 && placeError == 0)
            placeError = rc;
    }
    return 0;
}

int32_t CmdPutRasterPageIntoDoc::Do() {
    RasterMgr raster(m_factory);
    LRasterPage *layout = raster.GetRasterPage(m_layout, 1);
    if (!layout)
        return VESKNGERR_RAS_NOTFOUND;
    const int16_t pageType = layout->GetData().rastyps;
    ZTObjArr keys;
    if (const int32_t rc = raster.SelectFieldsOfPage(m_layout, keys, 1, 0))
        return rc;
    ZTRealRect bounds;
    if (const int32_t rc = m_module.GetRasterPageBounds(m_layout, bounds, 0))
        return rc;
    int32_t pageNumber = m_pageNumber;
    ZTRealPoint offset = m_offset;
    if (!m_useTarget) {
        // The fields stand at their own positions from the page's corner.
        if (const int32_t rc = FindPosition(pageType, pageNumber, offset))
            return rc;
        // PlaceFields subtracts the bounds' corner again, so the two cancel and each field ends at
        // page corner plus stored position.
        offset = ZTRealPoint(offset.x + bounds.left, offset.y + bounds.top);
    }
    // A field that cannot be placed does not stop the others, but the placing is no success.
    int32_t secondSide = 0, placeError = 0;
    if (const int32_t rc = PlaceFields(keys, 0, pageNumber, offset, bounds, secondSide, placeError))
        return rc;
    if (secondSide == 0)
        return placeError;
    ZTRealRect second;
    if (const int32_t rc = m_module.GetRasterPageBounds(m_layout, second, 1))
        return rc;
    ZTRealPoint origin;
    // The second side takes its place from its own page's corner, also when SetTarget gave an
    // offset for the first. Without a following page the command ends here with the first side
    // placed.
    if (const int32_t rc = PageOrigin(GetTarget(), pageNumber + 1, origin))
        return rc;
    const ZTRealPoint next(origin.x + second.left, origin.y + second.top);
    // Stays 0, because fields are counted only in the pass for side 0.
    int32_t unused = 0;
    if (const int32_t rc = PlaceFields(keys, 1, pageNumber + 1, next, second, unused, placeError))
        return rc;
    return placeError;
}
