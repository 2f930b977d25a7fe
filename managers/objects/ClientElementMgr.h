// The proxy of the element manager (4800); detached, every operation gives 0 or null, except
// IndexOfSubElement, which gives -1 (not in the list).
#pragma once

#include "managers/impl/IElementMgr.h"
#include "managers/objects/ProxyFrame.h"

#include <cstdint>

class ClientElementMgr : public ProxyBase<IElementMgr, ClientElementMgr> {
public:
    using ProxyBase::ProxyBase;

    Element *FindElement(const proKeyObj &key, int32_t includeDeleted) override;
    int32_t SelectDocumentElements(const ZTObject &document, ZTObjArr &keys) override;
    int32_t GetElementVariants(int32_t prokeyi, ZTObjArr &variants) override;
    int32_t UpdateElement(const proData &row, void *context) override;
    int32_t GetElementDocuments(const proKeyObj &key, ZTObjArr &documents) override;
    int32_t GetElementLinks(const ZTObject &object, const proKeyObj &key, ZTObjArr &first, ZTObjArr &second) override;
    int32_t GetSubElements(const proKeyObj &key, int32_t includeDeleted, ZTObjArr &keys) override;
    int32_t IndexOfSubElement(const proKeyObj &key, int32_t includeDeleted, const proKeyObj &sub) override;
    int32_t AppendImageAssignments(const proKeyObj &key, const ZTObjArr &assignments) override;
    int32_t SelectElements(const ZTSelector2 &selector, ZTObjArr &keys, int32_t ordered) override;
};
