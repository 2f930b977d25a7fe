// The page and number formats of a document template for one catalogue-variant type (table tvd).
#pragma once

#include "base/core/string/ZTWString.h"
#include "datamodel/tvdData.h"
#include "managers/objects/SetTrackedObject.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

class DocTemplateDefinition : public SetTrackedObject<DocTemplateDefinition, tvdKeyObj, tvdData, 4552> {
public:
    // The caches of the read-only and the editing set.
    static constexpr int32_t kReadOnlyCache = 4678;
    static constexpr int32_t kEditingCache = 4679;

    DocTemplateDefinition(ZTUnknown *context, const tvdData &row, int32_t set)
        : SetTrackedObject(context, tvdKeyObj(row.tvdvgbkeyi, row.tvdkvtkeyi), row, set) {}
    DocTemplateDefinition(const DocTemplateDefinition &other) = default;
    DocTemplateDefinition &operator=(const DocTemplateDefinition &other) { return Assign(other); }

    // The decimal delimiter of numbers.
    ZTWString GetDpn() const { return m_row.tvddpnc; }
    ZTWString GetGra() const { return m_row.tvdgrac; }
    int16_t GetGrv() const { return m_row.tvdgrvs; }
};
