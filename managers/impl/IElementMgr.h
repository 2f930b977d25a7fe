// The element manager's interface: the cached elements, their documents, links and
// sub-elements. Only the operations that callers use so far are declared; the manager adds
// the others in its order.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"

#include <cstdint>

class Element;
class ZTSelector2;
class proData;
class proKeyObj;

class IElementMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4800;

    // The cached element (loaded when needed), borrowed; a deleted one only with includeDeleted.
    virtual Element *FindElement(const proKeyObj &key, int32_t includeDeleted) = 0;
    // The keys of the elements placed in a document-variant file.
    virtual int32_t SelectDocumentElements(const ZTObject &document, ZTObjArr &keys) = 0;
    // One kavKeyObj per catalogue variant in which the element is cached.
    virtual int32_t GetElementVariants(int32_t prokeyi, ZTObjArr &variants) = 0;
    // Applies a changed row to the cached element and the variants that share its columns.
    virtual int32_t UpdateElement(const proData &row, void *context) = 0;
    virtual int32_t GetElementDocuments(const proKeyObj &key, ZTObjArr &documents) = 0;
    // The keys linked to the element for an object, in two lists.
    virtual int32_t GetElementLinks(const ZTObject &object, const proKeyObj &key, ZTObjArr &first,
                                    ZTObjArr &second) = 0;
    virtual int32_t GetSubElements(const proKeyObj &key, int32_t includeDeleted, ZTObjArr &keys) = 0;
    // -1 when the sub-element is not in the list.
    virtual int32_t IndexOfSubElement(const proKeyObj &key, int32_t includeDeleted, const proKeyObj &sub) = 0;
    // Adds image assignments (bozKeyObj) to the element.
    virtual int32_t AppendImageAssignments(const proKeyObj &key, const ZTObjArr &assignments) = 0;
    // The keys (proKeyObj) of the cached elements an ElementSelector accepts, in its order when
    // asked; a manager without cached elements selects none.
    virtual int32_t SelectElements(const ZTSelector2 &selector, ZTObjArr &keys, int32_t ordered) {
        (void)selector, (void)ordered;
        keys.Reset(0);
        return 0;
    }
};
