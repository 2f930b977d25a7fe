// Writes of articles, prices and attribute values with their scopes. Those still missing in
// this client answer FUNCTION_NOT_IMPLEMENTED and write nothing, so no caller takes a change
// for stored.
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aflData.h"
#include "managers/domain/elements/ArticleMgrImpl.h"
#include "managers/objects/Attribute.h"
#include "managers/objects/ClientAflMgr.h"

int32_t ArticleMgrImpl::UpdateArticleOfElement(const artData &, const proKeyObj &, int32_t) {
    return ZTErr::FUNCTION_NOT_IMPLEMENTED;
}

int32_t ArticleMgrImpl::UpdateArticle(const artData &, int32_t) {
    return ZTErr::FUNCTION_NOT_IMPLEMENTED;
}

int32_t ArticleMgrImpl::UpdatePriceOfElement(const prsData &, const proKeyObj &) {
    return ZTErr::FUNCTION_NOT_IMPLEMENTED;
}

int32_t ArticleMgrImpl::UpdatePrice(const prsData &) {
    return ZTErr::FUNCTION_NOT_IMPLEMENTED;
}

int32_t ArticleMgrImpl::SavePriceProperty(const pflData &) {
    return ZTErr::FUNCTION_NOT_IMPLEMENTED;
}

Attribute *ArticleMgrImpl::FindArticleFieldByName(const artKeyObj &, const ZTWString &) {
    return nullptr;
}

int32_t ArticleMgrImpl::InsertArticleField(const aflData &) {
    return ZTErr::FUNCTION_NOT_IMPLEMENTED;
}

int32_t ArticleMgrImpl::UpdateArticleField(const aflData &) {
    return ZTErr::FUNCTION_NOT_IMPLEMENTED;
}

int32_t ArticleMgrImpl::DeleteArticleField(const aflKeyObj &) {
    return ZTErr::FUNCTION_NOT_IMPLEMENTED;
}

int32_t ArticleMgrImpl::RenumberArticleFields(const ZTObjArr &rows) {
    ClientAflMgr stored(Registry());
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const aflData *>(rows.GetAt(i));
        Attribute *value = row ? FindArticleField(aflKeyObj(row->aflartkeyi, row->aflkavkeyi, row->aflftykeyi)) : nullptr;
        if (!value)
            continue;
        value->SetNumber(static_cast<uint16_t>(i + 1));
        // The order number is the value's own: no other variant takes it.
        aflData copy(value->GetData());
        int32_t count = 0;
        if (const int32_t rc = stored.UpdatePropagated(copy, 0, count))
            return rc;
    }
    return 0;
}
