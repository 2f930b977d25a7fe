#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"
#include "base/core/object/ZTUnknown.h"
#include "managers/objects/ComponentSelector.h"

#include <cstdint>

class Document;

// The components of a document's elements in stacking order: by their order in the document's
// variant (LComponent::GetOrder).
class CompLayerSelector : public ZTSelector2 {
public:
    // The elements of the document's pages; with documentKeyFlag only components placed as
    // kind 1, in this document (or, for a document without key, in any).
    CompLayerSelector(ZTUnknown *context, const Document *document, int32_t documentKeyFlag);
    // The same among the given component keys.
    CompLayerSelector(ZTUnknown *context, const Document *document, const ZTObjArr &componentKeys,
                      int32_t documentKeyFlag);
    // The components of one element; no search.
    CompLayerSelector(ZTUnknown *context, const Document *document, const ZTObject &elementKey,
                      int32_t documentKeyFlag);

    int32_t Match(const ZTObject *obj) const override;
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

    // Kind-1 components without first link: 0 leaves them out, 1 keeps those of them with a
    // second link; their test gives 0 or 1, so any other value leaves them all out.
    void SetLinkedSlotFilter(int32_t filter) { m_linkedSlot = filter; }

    const ZTObjArr &GetElementKeys() const { return m_elements; }
    int32_t GetVariantKey() const { return m_variantKey; }
    int32_t GetDocumentKeyFilter() const { return m_documentKey; }

private:
    void TakeDocument(const Document *document, int32_t documentKeyFlag);
    void SearchDocumentElements(const Document *document);

    ZTUnknown *m_context; // not owned
    ZTObjArr m_components;
    ZTObjArr m_elements;
    int32_t m_variantKey = 0;
    int32_t m_linkedSlot = 0;
    int32_t m_documentKey = 0;
};
