#pragma once

#include "base/core/object/ZTSelector2.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/kypData.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

class CompTemplateSelector : public ZTSelector2 {
public:
    CompTemplateSelector(int32_t docTemplate, int32_t folder, int32_t templateKey, int32_t variantType);
    CompTemplateSelector(int32_t docTemplate, int32_t variantType, const ZTWString &name);

    int32_t Match(const ZTObject *obj) const override;
    // By name, then by key.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

    // The link filter applies to type 1 only: 0 only unlinked, 1 only linked, else no test.
    void SetType(int16_t type, int16_t linkFilter) {
        m_type = type;
        m_linkFilter = linkFilter;
    }
    // 0 any, -1 only templates without raster category.
    void SetRasterCategory(int32_t key) { m_rasterCategory = key; }
    void SetIncludeDeleted(int32_t flag) { m_includeDeleted = flag; }
    // The folder test applies even for folder 0 (then only templates without folder match).
    void SetExactFolder(int32_t flag) { m_exactFolder = flag; }

private:
    int32_t m_docTemplate;
    int32_t m_folder;
    int32_t m_templateKey;
    int32_t m_variantType;
    int32_t m_rasterCategory = 0;
    int32_t m_includeDeleted = 0;
    int32_t m_exactFolder = 0;
    int16_t m_type = 0;
    int16_t m_linkFilter = 0;
    ZTWString m_name;
};
