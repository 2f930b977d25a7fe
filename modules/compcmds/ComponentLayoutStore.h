// What the commands that store a placed component share: its page items read back into a layout
// object through the components module, the layout's bytes with their checksum, the central
// switch for high-resolution thumbnails, the thumbnail drawn from page items, and the stacking
// position of the items.
#pragma once

#include "datamodel/komData.h"

#include <cstdint>

class ClientComponentMgr;
class DataModelFactory;
class LComponent;
class IxLayObj;
class IxStory;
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
    // The same with the briefings and section colours switches given, not the row's.
    [[nodiscard]] int32_t ReadItems(const komKeyObj &key, const komData &row, IxUIDRefList &items, IxLayObj &layout,
                                    int32_t &firstPage, const IxUIDRef &target, int32_t briefings,
                                    int32_t sectionColours) const;
    // The layout's bytes as stored in the blob and the checksum of its serialised data; an empty
    // layout gives no bytes and checksum 0.
    [[nodiscard]] int32_t Serialise(const IxLayObj &layout, ZTBinary &bytes, int32_t &checksum) const;
    // The checksum of what a thumbnail drawn from the layout's page items shows: the layout without
    // the items' names, which no drawing shows and which the save gives the boxes a placement left
    // unnamed. 0 for a layout without data.
    [[nodiscard]] static int32_t DrawingChecksum(const IxLayObj &layout, int32_t &checksum);
    // "CreateHighResComponentThumb" of the central configuration's group "Components".
    int32_t HighResThumbnail() const;
    // 1 with a bitmap drawn from the items; a host that draws none leaves it empty (0).
    [[nodiscard]] static int32_t DrawThumbnail(const IxUIDRefList &items, ZTBitMapRef &bitmap, int32_t high);
    // One more than the highest index of the items in the stacking of their spread.
    static int32_t GetStackPositionOf(const IxUIDRefList &items);
    // Every correction mark of the story that is not one of the component's own (object type 180,
    // the component's number) cleared; changed is 1 when one was.
    [[nodiscard]] static int32_t StripForeignCorrectionMarks(IxStory &story, int32_t componentKey, int32_t &changed);
    // The same in every story of the layout, a changed story written back.
    [[nodiscard]] static int32_t StripForeignCorrectionMarks(IxLayObj &layout, int32_t componentKey);
    // The slugs the stored layout never keeps, cleared on every item: component, raster frame,
    // raster component, the two instance kinds, logo variant, template and section instance.
    [[nodiscard]] static int32_t ClearPlacementSlugs(IxLayObj &layout);
    // The component a copy-text mark names: the global one, else the one of the variant file's
    // project variant, else the one of the document's own; null when none is loaded.
    static LComponent *FindMarkedComponent(ClientComponentMgr &components, int32_t componentKey, int32_t fileVariant,
                                           int32_t ownVariant);
    // The component's stored layout (its blob of type 2) read into layout; a component without
    // one leaves layout empty and answers 0. A layout without model gives 0x70019.
    [[nodiscard]] static int32_t ReadStored(LComponent &component, IxLayObj &layout);

private:
    DataModelFactory *m_factory; // not owned
};
