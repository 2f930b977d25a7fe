/*
 * Loads a component template's stored layout, stamps the slugs on it in memory, and puts it into
 * the open document whose VgbSlug carries the wanted key. ChooseTarget settles page and point
 * before anything is placed. The list of placed items that PutLayObj fills then drives the rest:
 * placeholders, removal of raster slugs, thumbnail and optional refresh. Each step returns its
 * error at once, so the palettes are told only after a complete run.
 */
#include "modules/templates/CmdPutTemplateIntoVgb.h"

#include "app/core/MessageIds.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "host/values/records/BriefingSlug.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/RkpSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/CompTemplate.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "app/contracts/IModField.h"
#include "app/core/ModFieldPtr.h"
#include "base/io/config/ZTWConfig.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/thnData.h"
#include "ix/objects/IxTextBoxScan.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/window/IxSnapShotUtils.h"
#include "managers/sql/VeskNGErrors.h"

namespace cmd_put_template_into_vgb {

// The placed items come up selected for moving.
constexpr int16_t kSelectionTool = 1;

// The open document whose template slug names the template.
bool FindTemplateDocument(int32_t templateKey, IxUIDRef &document) {
    // The first match wins. When none matches, document is left untouched.
    IxUIDRefList open;
    IxDocUtils::GetOpenDocuments(open);
    for (int32_t i = 0; i < open.GetCount(); ++i) {
        VgbSlug slug;
        if (IxSlugUtils::GetSlugUnchecked(*open.GetAt(i), slug) == 1 && slug.vgbkey == templateKey) {
            document = *open.GetAt(i);
            return true;
        }
    }
    return false;
}

void Post() {
    ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kCompTemplatesChanged, 1, ZTWString()),
              "the palettes reload on the next change");
}

} // namespace cmd_put_template_into_vgb

using namespace cmd_put_template_into_vgb;

CmdPutTemplateIntoVgb::CmdPutTemplateIntoVgb(DataModelFactory *factory)
    : IxCommand(GetTextById(kTextId), kNumber), m_factory(factory) {}

// The two keys must be set before this runs: m_template picks the layout and m_docTemplate the
// document to receive it.
int32_t CmdPutTemplateIntoVgb::Do() {
    if (!m_factory)
        return VESKNGERR_KYP_NOTFOUND;
    CompTemplate *found = ClientCompTemplateMgr(m_factory).GetCompTemplate(m_template, 1, 0);
    if (!found)
        return VESKNGERR_KYP_NOTFOUND;
    IxUIDRef document;
    if (!FindTemplateDocument(m_docTemplate.vgbkeyi, document))
        return VESKNGERR_VGB_NOTFOUND;
    // An IxLayObj may come up without its data block, and ReadContent below dereferences that
    // block.
    IxLayObj layout;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = found->ReadContent(*layout.GetData()))
        return rc;
    // The slugs go on the layout before it is placed, so the page items arrive already marked. The
    // default BriefingSlug overwrites whatever briefing mark the stored layout brought along.
    KypSlug templateSlug(m_template.kypkeyi, found->GetData().kyptyps);
    InstSlug instance(m_instance);
    BriefingSlug noBriefing;
    if (const int32_t rc = layout.SetSlugOnAll(templateSlug))
        return rc;
    if (const int32_t rc = layout.SetSlugOnAll(instance))
        return rc;
    if (const int32_t rc = layout.SetSlugOnAll(noBriefing))
        return rc;
    ZTRealPoint origin;
    int32_t pageNumber = 0;
    if (const int32_t rc = ChooseTarget(document, layout, pageNumber, origin))
        return rc;
    ZTDiscard(IxLayoutUtils::SwitchTool(kSelectionTool), "the tool the user had is not needed back");
    // Fonts and colours the template document lacks are told to the user, not dropped silently.
    IxLayObjErrHandler errors(1);
    IxUIDRefList placed;
    if (const int32_t rc =
            IxLayObjUtils::PutLayObj(document, layout, 0, pageNumber, origin, nullptr, &errors, nullptr, placed))
        return rc;
    // The placeholders are filled before the thumbnail is taken, so the picture shows the filled
    // text.
    if (const int32_t rc = UpdatePlaceholders(document, placed))
        return rc;
    // A default RkpSlug clears the raster link on the placed items.
    RkpSlug none;
    if (const int32_t rc = IxSlugUtils::SetSlugOnList(placed, none))
        return rc;
    if (const int32_t rc = StoreThumbnailIfMissing(placed))
        return rc;
    if (m_refresh)
        ZTDiscard(IxDocUtils::RefreshDocumentOfItems(placed), "the placed items are there either way");
    Post();
    return 0;
}

// A position set through SetPosition is taken as it is. Otherwise the stored origin is used, moved
// to the page in view.
int32_t CmdPutTemplateIntoVgb::ChooseTarget(const IxUIDRef &document, const IxLayObj &layout, int32_t &pageNumber,
                                            ZTRealPoint &point) const {
    if (m_positionGiven) {
        pageNumber = m_pageNumber;
        point = m_point;
        return 0;
    }
    // Its stored place on its page, on the page the document's layout view shows.
    int32_t pageIndex = 0;
    // The layout counts pages from 0 and placing counts from 1, so index 0 becomes page 1. This
    // pair stands as the answer when the document has no current page.
    layout.GetOrigin(point, &pageIndex);
    pageNumber = pageIndex + 1;
    IxUIDRef page;
    if (!IxDocUtils::GetDocumentCurrentPage(document, page))
        return 0;
    IxLayObjInfo info;
    if (const int32_t rc = IxLayObjUtils::GetPageInfo(page, info))
        return rc;
    // The stored point is relative to its page, so the page's own origin is added: a stored (50,
    // 80) on a page whose corner is at (0, 800) gives (50, 880).
    ZTRealPoint corner;
    if (const int32_t rc = IxLayObjUtils::GetOrigin(page, corner))
        return rc;
    pageNumber = info.GetPageNum();
    point = ZTRealPoint(point.x + corner.x, point.y + corner.y);
    return 0;
}

// No fields module or no text frame among the placed items means there is nothing to fill, and
// that counts as success.
int32_t CmdPutTemplateIntoVgb::UpdatePlaceholders(const IxUIDRef &document, const IxUIDRefList &placed) {
    ModFieldPtr fields;
    if (!fields)
        return 0;
    IxUIDRefList frames;
    IxTextBoxScan scan(&frames);
    if (const int32_t rc = IxBoxScaner::ScanList(scan, placed, 0, 1))
        return rc;
    if (frames.GetCount() == 0)
        return 0;
    // The refresh covers only the frames just filled and does not depend on m_refresh, which
    // governs the one at the end of Do.
    DocTemplate *templ = DocTemplateMgr(m_factory).FindTemplate(m_docTemplate, 1);
    const int32_t rc = fields->StartUpdateFields(document, nullptr, templ, frames, 0, 0);
    if (rc == 0)
        ZTDiscard(IxDocUtils::RefreshDocumentOfItems(frames), "the fields are up to date either way");
    return rc;
}

// The key joins the component template, the thumbnail type and the variant, so each variant has a
// thumbnail of its own.
int32_t CmdPutTemplateIntoVgb::StoreThumbnailIfMissing(const IxUIDRefList &placed) {
    ThumbnailMgr thumbnails(m_factory);
    const thnKeyObj key(m_template.kypkeyi, kThumbnailType, m_template.kypkvtkeyi);
    ZTBitMapRef stored;
    int32_t rc = thumbnails.GetThumbnailBitmap(key, 0, stored, 0);
    // Missing has two forms: the database has no row, or it has one whose bitmap is empty. Another
    // error is no proof that the thumbnail is absent, so it is returned below and nothing is
    // overwritten.
    const bool missing = rc == VESKNGERR_THN_NOT_IN_DB || (rc == 0 && stored.IsEmpty());
    // Only the question whether it exists mattered; the bitmap is let go here, ahead of the
    // returns below, so that each path has released it.
    stored.Release();
    stored.Detach();
    if (rc != 0 && rc != VESKNGERR_THN_NOT_IN_DB)
        return rc;
    if (!missing)
        return 0;
    // A central configuration that cannot be read counts as off.
    int32_t high = 0;
    // The chain stops at the first failure, so SetSectionA and GetBool run only on a section that
    // was really delivered; otherwise high keeps its 0.
    ZTWConfig *central = nullptr;
    if (ClientCentralConfigMgr(m_factory).GetSection("VESK", central, 0) == 0 && central &&
        central->SetSectionA("Components", 0) == 0)
        ZTDiscard(central->GetBool("CreateHighResComponentThumb", high, 0), "missing: off");
    ZTBitMapRef picture;
    rc = IxSnapShotUtils::SnapshotItems(placed, picture, high);
    // An empty snapshot is not stored. The method then returns 0, and the thumbnail still counts
    // as missing the next time the template is placed.
    if (rc == 0 && !picture.IsEmpty())
        rc = thumbnails.SetThumbnail(key, 0, picture, 0);
    picture.Release();
    picture.Detach();
    return rc;
}

// Neither Undo nor Redo touches page items or the stored thumbnail; they only post the message.
int32_t CmdPutTemplateIntoVgb::Undo() {
    Post();
    return 0;
}

int32_t CmdPutTemplateIntoVgb::Redo() {
    Post();
    return 0;
}
