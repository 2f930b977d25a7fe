// The selector of cached elements for the element manager's selections: by catalogue, page
// range, catalogue variants, element, master and group master, deletion and flags; ordered
// with the kind-2 elements first, then by element number and key. So far the form by element
// and variant; the other forms come with their callers.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTObject.h"

#include <cstdint>

class ElementSelector : public ZTSelector2 {
public:
    // One element, in one catalogue variant (0: in every variant).
    ElementSelector(int32_t elementKey, int32_t variantKey);

    int32_t Match(const ZTObject *obj) const override;
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

    void SetIncludeActive(int32_t flag) { m_includeActive = flag; }
    void SetIncludeDeleted(int32_t flag) { m_includeDeleted = flag; }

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
