// What the commands that store a placed component share: its page items read back into a layout
// object through the components module, the layout's bytes with their checksum, the central
// switch for high-resolution thumbnails, the thumbnail drawn from page items, and the stacking
// position of the items.
#pragma once

#include "datamodel/komData.h"

#include <cstdint>

class DataModelFactory;
class IxLayObj;
class IxUIDRef;
class IxUIDRefList;
class ZTBinary;
class ZTBitMapRef;

// A drawn bitmap is counted: the holder lets go of it on every road out.
struct ReleasedBitmap {
    ZTBitMapRef &bitmap;
    ~ReleasedBitmap();
};

class ComponentLayoutStore {
public:
    explicit ComponentLayoutStore(DataModelFactory *factory) : m_factory(factory) {}

    // The component's page items read into layout; items becomes the items read and firstPage the
    // lowest page among them. Without the components module layout stays as it is.
    [[nodiscard]] int32_t ReadItems(const komKeyObj &key, const komData &row, IxUIDRefList &items, IxLayObj &layout,
                                    int32_t &firstPage, const IxUIDRef &target) const;
    // The layout's bytes as stored in the blob and the checksum of its serialised data; an empty
    // layout gives no bytes and checksum 0.
    [[nodiscard]] int32_t Serialise(const IxLayObj &layout, ZTBinary &bytes, int32_t &checksum) const;
    // "CreateHighResComponentThumb" of the central configuration's group "Components".
    int32_t HighResThumbnail() const;
    // 1 with a bitmap drawn from the items; a host that draws none leaves it empty (0).
    [[nodiscard]] static int32_t DrawThumbnail(const IxUIDRefList &items, ZTBitMapRef &bitmap, int32_t high);
    // One more than the highest index of the items in the stacking of their spread.
    static int32_t GetStackPositionOf(const IxUIDRefList &items);

private:
    DataModelFactory *m_factory; // not owned
};
