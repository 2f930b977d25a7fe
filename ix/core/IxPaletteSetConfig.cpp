#include "ix/core/IxPaletteSetConfig.h"

#include "base/core/container/ZTKeyArr.h"

IxPaletteSetConfig::IxPaletteSetConfig(const IxPaletteSetConfig &other) {
    *this = other;
}

IxPaletteSetConfig &IxPaletteSetConfig::operator=(const IxPaletteSetConfig &other) {
    if (this == &other)
        return *this;
    m_name = other.m_name;
    m_id = other.m_id;
    (void)m_features.CopyFrom(other.m_features);
    if (m_features.GetCount() > 1)
        (void)m_features.SetSortKind(2);
    return *this;
}

int32_t IxPaletteSetConfig::IsAnyFeatureEnabled(const ZTKeyArr &featureIds) const {
    for (int32_t i = 0; i < featureIds.GetCount(); ++i)
        if (m_features.FindKey(featureIds.GetAt(i)) >= 0)
            return 1;
    return 0;
}

void IxPaletteSetConfig::Clear() {
    *this = IxPaletteSetConfig();
}
