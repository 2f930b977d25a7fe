// The selector of cached elements for the element manager's selections: by catalogue, page
// range, catalogue variants, element, master and group master, deletion and flags; ordered
// with the kind-2 elements first, then by element number and key.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

class dokKeyObj;

class ElementSelector : public ZTSelector2 {
public:
    // The elements of a catalogue on a page range (either page 0: any page), in one catalogue
    // variant (0: any); masters also match when their variant is masterVariantKey.
    ElementSelector(int32_t catalogKey, int32_t firstPage, int32_t lastPage, int32_t variantKey,
                    int32_t masterVariantKey);
    // The same in the catalogue variants of the list (empty: any).
    ElementSelector(int32_t catalogKey, int32_t firstPage, int32_t lastPage, const ZTKeyArr &variantKeys);
    // One element, in one catalogue variant (0: in every variant).
    ElementSelector(int32_t elementKey, int32_t variantKey);
    // The master element (kind 2) of a catalogue document, in the document's variant.
    explicit ElementSelector(const dokKeyObj &document);
    // The members (kind 3) of the group whose master is the first column of the key, in the
    // catalogue variants of the list (empty: any).
    ElementSelector(const ZTObject &groupMaster, const ZTKeyArr &variantKeys);

    int32_t Match(const ZTObject *obj) const override;
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

    void SetIncludeActive(int32_t flag) { m_includeActive = flag; }
    void SetIncludeDeleted(int32_t flag) { m_includeDeleted = flag; }
    void SetExcludeFlagged(int32_t flag) { m_excludeFlagged = flag; }

private:
    int32_t m_catalogKey = 0;
    int32_t m_firstPage = 0;
    int32_t m_lastPage = 0;
    ZTKeyArr m_variantKeys; // empty: any
    int32_t m_elementKey = 0;
    int32_t m_masterKey = 0;
    int32_t m_variantKey = 0;
    int32_t m_groupMasterKey = 0;
    int32_t m_includeDeleted = 0;
    int32_t m_excludeFlagged = 0;
    int32_t m_includeActive = 1;
};
