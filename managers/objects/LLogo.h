// A logo folder or logo (table lgo) in the logo store (4651), with the keys of the logos it is
// linked below (its parents) and of the logos linked below it (its sub-logos), both as the logo
// manager read the links (table llz).
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/cltData.h"
#include "datamodel/lgoData.h"
#include "managers/objects/TrackedObject.h"
#include "managers/values/ValueObject.h"

#include <cstdint>

class LLogo : public TrackedObject<LLogo, lgoKeyObj, lgoData, 4534> {
public:
    static constexpr int32_t kStoreId = 4651;

    // Both link lists empty, tracking on, unchanged.
    LLogo(ZTUnknown *context, const lgoData &row) : TrackedObject(context, lgoKeyObj(row.lgokeyi), row) {}
    LLogo(const LLogo &other);
    LLogo &operator=(const LLogo &) = delete;

    // Key, row, both lists (as separate key objects, in order), tracking and state; nothing
    // for the object itself.
    LLogo &Assign(const LLogo &other);

    // The keys (lgoKeyObj) of the logo's variants, which the logo manager loads when needed;
    // the manager's code.
    [[nodiscard]] int32_t GetLogoVariantKeys(ZTObjArr &keys);
    cltKeyObj GetClusterKey() const { return cltKeyObj(m_row.lgocltkeyi); }
    // A differing name is stored and, tracked, marks the logo modified.
    void SetName(const ZTWString &name);

    // Filled by the logo manager, one entry per link in the order read.
    ZTObjArr &GetParentKeys() { return m_parents; }
    const ZTObjArr &GetParentKeys() const { return m_parents; }
    ZTObjArr &GetSubLogoKeys() { return m_subLogos; }
    const ZTObjArr &GetSubLogoKeys() const { return m_subLogos; }

    // The logo selector looks for a logo's parent among the parent keys.
    const ZTObjArr *SelectedKeyList() const override { return &m_parents; }

private:
    ZTObjArr m_parents;  // lgoKeyObj
    ZTObjArr m_subLogos; // lgoKeyObj
};
