// The selector of cached components by component keys, elements, variant, type, raster
// category, deletion and lock bits; ordered by element, then component number and key.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"
#include "base/core/object/ZTUnknown.h"

#include <cstdint>

class Document;

class ComponentSelector : public ZTSelector2 {
public:
    // The keys go to the component keys (komKeyObj) or the element keys (proKeyObj, variant 0
    // for any) by their class.
    ComponentSelector(ZTUnknown *context, const ZTObjArr &keys);
    // One component key value.
    ComponentSelector(ZTUnknown *context, int32_t componentKey);
    // The components of one element in the catalogue variants of the list, one element key
    // (element, variant) per entry.
    ComponentSelector(ZTUnknown *context, int32_t elementKey, const ZTKeyArr &variantKeys);
    // With a document: its variant (Document::GetVariantKavKeyValue) and the elements of that
    // variant on its pages; the component keys as for the first form.
    ComponentSelector(ZTUnknown *context, const Document *document, const ZTObjArr &componentKeys);
    // Components of a type; with a document: its variant and the elements on its pages, found
    // in the document's catalogue (byCatalog) or in its variant.
    ComponentSelector(ZTUnknown *context, const Document *document, int32_t byCatalog, int16_t type);

    int32_t Match(const ZTObject *obj) const override;
    // With a variant, components of different elements follow their elements (masters
    // first, then element number); then component number and key.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

    void SetType(int16_t type) { m_type = type; }
    void SetVariant(int32_t variantKey) { m_variantKey = variantKey; }
    void SetVariantOnly(int32_t flag) { m_variantOnly = flag; }
    void SetIncludeDeleted(int32_t flag) { m_includeDeleted = flag; }
    // Only components of that raster category (komrakkeyi); 0: any.
    void SetRasterCategory(int32_t category) { m_rasterCategory = category; }
    // -1 none, 0 not read automatically (komspes value 2 clear), 1 read automatically, 2
    // automatic (value 4); other values are ignored.
    void SetAutomaticFilter(int32_t filter);

    // The element keys the selector ended with (proKeyObj).
    const ZTObjArr &GetElementKeys() const { return m_elements; }
    int32_t GetVariantKey() const { return m_variantKey; }

private:
    void AddComponentKeys(const ZTObjArr &keys);
    // The variant of the document and the elements on its pages.
    void TakeDocumentElements(const Document &document, int32_t byCatalog);

    ZTUnknown *m_context; // not owned
    ZTObjArr m_components;
    ZTObjArr m_elements;
    int32_t m_variantKey = 0;
    int32_t m_componentKey = 0;
    int16_t m_type = 0;
    int32_t m_rasterCategory = 0;
    int32_t m_includeDeleted = 0;
    int32_t m_variantOnly = 0;
    int32_t m_lockFilter = -1;
};
