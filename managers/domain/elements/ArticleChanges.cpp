// Writes of articles, prices and attribute values with their scopes. Not available in this
// client yet: each answers FUNCTION_NOT_IMPLEMENTED and writes nothing, so no caller takes a
// change for stored.
#include "base/core/object/ZTErrors.h"
#include "managers/domain/elements/ArticleMgrImpl.h"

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

int32_t ArticleMgrImpl::RenumberArticleFields(const ZTObjArr &) {
    return ZTErr::FUNCTION_NOT_IMPLEMENTED;
}
