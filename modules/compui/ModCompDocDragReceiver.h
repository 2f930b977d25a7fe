// Components dragged from the system's palettes onto the front database document: one component
// (storage type 3) or several (type 2) become page items through the components UI module,
// centred on the drop point and keeping their stored arrangement.
#pragma once

#include "ix/core/IxDocDragReceiver.h"

#include <cstdint>

class Document;
class IxUIDRef;
class ModCompUI;
class ZTObjArr;
class ZTRealRect;

class ModCompDocDragReceiver : public IxDocDragReceiver {
public:
    // The storage types of the payloads taken.
    static constexpr int32_t kComponents = 2;
    static constexpr int32_t kComponent = 3;
    // The host's box type of the feedback for a box drop.
    static constexpr int32_t kBoxFeedback = 2;

    explicit ModCompDocDragReceiver(ModCompUI &module) : m_module(module) {}
    ~ModCompDocDragReceiver() override = default;

    [[nodiscard]] int32_t CanAccept(const ZTRealPoint &point, IxStorageReader &reader) override;
    [[nodiscard]] int32_t CanDropAt(const ZTRealPoint &point, IxStorageReader &reader, int32_t &cursor) override;
    // Failures are shown at once; the result is always 0.
    [[nodiscard]] int32_t OnDrop(const ZTRealPoint &point, IxStorageReader &reader) override;
    [[nodiscard]] int32_t GetDropSize(IxStorageReader &reader, ZTRealPoint &size) override;

private:
    // The front document and its database document; null without one.
    Document *FrontDocument(IxUIDRef &target) const;
    // The dragged components that can go into this document as boxes: they exist, no variant
    // file of the document holds them, they are for print and unplaced or placed here.
    [[nodiscard]] int32_t ReadBoxComponents(IxStorageReader &reader, const Document &document, ZTObjArr &boxes) const;
    // The union of their stored layouts; 0 or the code of reading them.
    [[nodiscard]] static int32_t StoredBounds(const IxUIDRef &target, const ZTObjArr &boxes, ZTRealRect &bounds);
    [[nodiscard]] int32_t Drop(const ZTRealPoint &point, IxStorageReader &reader);

    ModCompUI &m_module;
};
