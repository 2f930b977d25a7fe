#include "modules/templates/CmdPutTemplateIntoVgb.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/RkpSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/CompTemplate.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

namespace cmd_put_template_into_vgb {

// The open document whose template slug names the template.
bool FindTemplateDocument(int32_t templateKey, IxUIDRef &document) {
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
    ZTDiscard(IxMsgUtils::PostMessage(CmdPutTemplateIntoVgb::kMsgPlacementChanged, 1, ZTWString()),
              "the palettes reload on the next change");
}

} // namespace cmd_put_template_into_vgb

using namespace cmd_put_template_into_vgb;

CmdPutTemplateIntoVgb::CmdPutTemplateIntoVgb(DataModelFactory *factory)
    : IxCommand(GetTextById(kTextId), kNumber), m_factory(factory) {}

int32_t CmdPutTemplateIntoVgb::Do() {
    if (!m_factory)
        return VESKNGERR_KYP_NOTFOUND;
    CompTemplate *found = ClientCompTemplateMgr(m_factory).GetCompTemplate(m_template, 1, 0);
    if (!found)
        return VESKNGERR_KYP_NOTFOUND;
    IxUIDRef document;
    if (!FindTemplateDocument(m_docTemplate.vgbkeyi, document))
        return VESKNGERR_VGB_NOTFOUND;
    IxLayObj layout;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = found->ReadContent(*layout.GetData()))
        return rc;
    KypSlug templateSlug(m_template.kypkeyi, found->GetData().kyptyps);
    InstSlug instance(m_instance);
    if (const int32_t rc = layout.SetSlugOnAll(templateSlug))
        return rc;
    if (const int32_t rc = layout.SetSlugOnAll(instance))
        return rc;
    // Where it was drawn: its stored page and position.
    ZTRealPoint origin;
    int32_t pageIndex = 0;
    layout.GetOrigin(origin, &pageIndex);
    IxUIDRefList placed;
    if (const int32_t rc = IxLayObjUtils::PutLayObj(document, layout, 0, pageIndex + 1, origin, nullptr, placed))
        return rc;
    RkpSlug none;
    if (const int32_t rc = IxSlugUtils::SetSlugOnList(placed, none))
        return rc;
    Post();
    return 0;
}

int32_t CmdPutTemplateIntoVgb::Undo() {
    Post();
    return 0;
}

int32_t CmdPutTemplateIntoVgb::Redo() {
    Post();
    return 0;
}
