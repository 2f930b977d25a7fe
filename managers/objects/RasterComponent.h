// A raster component (table rkp): places a component template into an element layout (raf)
// for a raster category. Made for the read-only (0) or the editing (1) raster-component store;
// the flag chooses the store of its element layout. Positions and sizes are 16.16 fixed point.
// Its selectors pick the components of a template or of an element layout, ordered by number
// or by stacking order.
#pragma once

#include "datamodel/rkpData.h"
#include "managers/objects/SetTrackedObject.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

class RasterElement;
class ZTBlob;
class rafKeyObj;
class vgbKeyObj;

class RasterComponent : public SetTrackedObject<RasterComponent, rkpKeyObj, rkpData, 4546> {
public:
    static constexpr int32_t kReadOnlyStore = 4664;
    static constexpr int32_t kEditingStore = 4665;
    static constexpr int16_t kBlobType = 8;

    RasterComponent(ZTUnknown *context, const rkpData &row, int32_t editing)
        : SetTrackedObject(context, rkpKeyObj(row.rkpkeyi), row, editing) {}
    RasterComponent(const RasterComponent &other) : SetTrackedObject(other) {}
    RasterComponent &operator=(const RasterComponent &) = delete;

    int32_t GetEditing() const { return m_set; }
    double GetX() const;
    double GetWidth() const;
    double GetHeight() const;
    int16_t GetNumber() const { return m_row.rkpnums; }
    void SetNumber(int16_t number);
    // The element layout from the raster manager, borrowed; null when it is not held or deleted.
    RasterElement *GetElementLayout() const;
    // The stored content (blob type 8 of the component); fetched into the store once when the
    // first read finds it empty.
    [[nodiscard]] int32_t ReadBlobObject(ZTBlob &object) const;
};
