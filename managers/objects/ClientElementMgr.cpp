#include "managers/objects/ClientElementMgr.h"

Element *ClientElementMgr::FindElement(const proKeyObj &key, int32_t includeDeleted) {
    return Impl() ? Impl()->FindElement(key, includeDeleted) : nullptr;
}

int32_t ClientElementMgr::SelectDocumentElements(const ZTObject &document, ZTObjArr &keys) {
    return Impl() ? Impl()->SelectDocumentElements(document, keys) : 0;
}

int32_t ClientElementMgr::GetElementVariants(int32_t prokeyi, ZTObjArr &variants) {
    return Impl() ? Impl()->GetElementVariants(prokeyi, variants) : 0;
}

int32_t ClientElementMgr::UpdateElement(const proData &row, void *context) {
    return Impl() ? Impl()->UpdateElement(row, context) : 0;
}

int32_t ClientElementMgr::GetElementDocuments(const proKeyObj &key, ZTObjArr &documents) {
    return Impl() ? Impl()->GetElementDocuments(key, documents) : 0;
}

int32_t ClientElementMgr::GetElementLinks(const ZTObject &object, const proKeyObj &key, ZTObjArr &first,
                                          ZTObjArr &second) {
    return Impl() ? Impl()->GetElementLinks(object, key, first, second) : 0;
}

int32_t ClientElementMgr::GetSubElements(const proKeyObj &key, int32_t includeDeleted, ZTObjArr &keys) {
    return Impl() ? Impl()->GetSubElements(key, includeDeleted, keys) : 0;
}

int32_t ClientElementMgr::IndexOfSubElement(const proKeyObj &key, int32_t includeDeleted, const proKeyObj &sub) {
    return Impl() ? Impl()->IndexOfSubElement(key, includeDeleted, sub) : -1;
}

int32_t ClientElementMgr::AppendImageAssignments(const proKeyObj &key, const ZTObjArr &assignments) {
    return Impl() ? Impl()->AppendImageAssignments(key, assignments) : 0;
}

int32_t ClientElementMgr::SelectElements(const ZTSelector2 &selector, ZTObjArr &keys, int32_t ordered) {
    if (!Impl()) {
        keys.Reset(0);
        return 0;
    }
    return Impl()->SelectElements(selector, keys, ordered);
}
