// The palette set of the session: which palettes, list views and actions are shown and which
// features of the plug-in are enabled. The plug-in object holds it; it is read from the user's
// palette-set file while the plug-in starts and written back when it quits. Palettes, views and
// actions are entries the live windows made; the file only adjusts them.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "ix/core/IxPaletteConfigArr.h"

#include <cstdint>
#include <map>

class IxPaletteConfig;
class ZTKeyArr;

class IxPaletteSetConfig : public ZTStruct {
public:
    IxPaletteSetConfig() = default;
    IxPaletteSetConfig(const IxPaletteSetConfig &other);
    // Copies everything, the features included (sorted by key afterwards when more than one);
    // the copied palettes point at this set.
    IxPaletteSetConfig &operator=(const IxPaletteSetConfig &other);
    ~IxPaletteSetConfig() override = default;

    // The tagged form of the value stream (the names and the available flags are not part of it);
    // a read error clears the value.
    bool IsEmpty() const override;
    [[nodiscard]] int32_t ReadValues(ZTTagReader &reader) override;
    [[nodiscard]] int32_t WriteValues(ZTTagWriter &writer) override;

    // Name (case-sensitive), id and the palettes pairwise in list order; features are not
    // compared.
    int32_t Equals(const IxPaletteSetConfig &other) const;
    int32_t Differs(const IxPaletteSetConfig &other) const { return Equals(other) ? 0 : 1; }
    // Equal to a fresh set: empty name, id 0, no palettes.
    int32_t IsDefault() const;

    const ZTWString &GetName() const { return m_name; }
    void SetName(const ZTWString &name) { m_name = name; }
    int32_t GetId() const { return m_id; }
    void SetId(int32_t id) { m_id = id; }
    IxPaletteConfigArr &GetPalettes() { return m_palettes; }
    const IxPaletteConfigArr &GetPalettes() const { return m_palettes; }
    // Key = feature id, text = feature name.
    LBArray2 &GetFeatures() { return m_features; }
    const LBArray2 &GetFeatures() const { return m_features; }

    IxPaletteConfig *FindPalette(int32_t id) const { return m_palettes.Find(id); }
    // The palette's visible flag; 1 when no palette has the id.
    int16_t IsPaletteVisible(int32_t id) const;
    // Makes the palette entry when it is missing; 0x70019 when that fails.
    [[nodiscard]] int32_t SetPaletteVisible(int32_t id, int16_t visible);
    // Takes the palette (owned from then on) and points it at this set; the list's error
    // otherwise (the caller keeps the palette then).
    [[nodiscard]] int32_t AddPalette(IxPaletteConfig *palette);
    // 1 when one of the ids is a key of the feature list; 0 for an empty array.
    int32_t IsAnyFeatureEnabled(const ZTKeyArr &featureIds) const;
    // Numbered switches of the set that the plug-in turns on for what a login allows; a switch
    // never set is 0. Not part of the file or the tagged form. 0x70019 without memory.
    [[nodiscard]] int32_t SetFlag(int32_t entry, int32_t value);
    int32_t GetFlag(int32_t entry) const;
    // Assigns a fresh set.
    [[nodiscard]] int32_t Clear() override;

private:
    ZTWString m_name;
    int32_t m_id = 0;
    IxPaletteConfigArr m_palettes;
    LBArray2 m_features;
    std::map<int32_t, int32_t> m_flags;
};
