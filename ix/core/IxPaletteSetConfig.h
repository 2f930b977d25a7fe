// The palette set of the session: which features of the plug-in are enabled, with the set's id
// and name. The plug-in object holds it; it is read from the user's palette-set file while the
// plug-in starts and written back when it quits. Palettes, views and actions join it with the
// windows that build them.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTKeyArr;

class IxPaletteSetConfig {
public:
    IxPaletteSetConfig() = default;
    IxPaletteSetConfig(const IxPaletteSetConfig &other);
    // Copies everything; a feature list of more than one entry is sorted by key afterwards.
    IxPaletteSetConfig &operator=(const IxPaletteSetConfig &other);
    virtual ~IxPaletteSetConfig() = default;

    const ZTWString &GetName() const { return m_name; }
    void SetName(const ZTWString &name) { m_name = name; }
    int32_t GetId() const { return m_id; }
    void SetId(int32_t id) { m_id = id; }
    // Key = feature id, text = feature name.
    LBArray2 &GetFeatures() { return m_features; }
    const LBArray2 &GetFeatures() const { return m_features; }

    // 1 when one of the ids is a key of the feature list; 0 for an empty array.
    int32_t IsAnyFeatureEnabled(const ZTKeyArr &featureIds) const;
    // Assigns a fresh set.
    void Clear();

private:
    ZTWString m_name;
    int32_t m_id = 0;
    LBArray2 m_features;
};
