#pragma once

#include "base/core/object/ZTSelector2.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/stlData.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

class StyleSelector : public ZTSelector2 {
public:
    // Each key 0 matches any; a style of variant type 0 matches any variant type.
    StyleSelector(int32_t templateKey, int32_t styleKey, int32_t variantTypeKey)
        : m_template(templateKey), m_style(styleKey), m_variantType(variantTypeKey) {}

    void SetIncludeDeleted(int32_t flag) { m_includeDeleted = flag; }
    // 0: only styles whose stlcsts is 0; positive: only those whose stlcsts is not 0; negative: any.
    void SetKindFilter(int16_t value) { m_kind = value == 0 ? 0 : (value < 0 ? -1 : 1); }
    void SetName(const ZTWString &name) { m_name = name; }

    int32_t Match(const ZTObject *obj) const override;
    // Ascending style key.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t m_template;
    int32_t m_style;
    int32_t m_variantType;
    ZTWString m_name;
    int32_t m_includeDeleted = 0;
    int32_t m_kind = -1;
};
