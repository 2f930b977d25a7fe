// Database images dragged onto an ordinary document: one image (storage type 5) or several (6)
// each become a new box centred on the drop point, or, with Alt held over a frame, go into that
// frame. System documents are the components module's; a template document with a selection
// refuses the drop.
#pragma once

#include "ix/core/IxDocDragReceiver.h"

#include <cstdint>

class IxUIDRef;
class ModPictUI;
class ZTKeyArr;

class ModPictDocDragReceiver : public IxDocDragReceiver {
public:
    static constexpr int32_t kImage = 5;
    static constexpr int32_t kImages = 6;
    // The feedback frame of a drop and its size, in points.
    static constexpr double kDropSize = 100.0;
    static constexpr int16_t kAltKey = 64;
    static constexpr int16_t kTextTool = 2;

    explicit ModPictDocDragReceiver(ModPictUI &module) : m_module(module) {}
    ~ModPictDocDragReceiver() override = default;

    [[nodiscard]] int32_t CanAccept(const ZTRealPoint &point, IxStorageReader &reader) override;
    [[nodiscard]] int32_t CanDropAt(const ZTRealPoint &point, IxStorageReader &reader, int32_t &cursor) override;
    // A failure is shown and returned; the result of the last image otherwise.
    [[nodiscard]] int32_t OnDrop(const ZTRealPoint &point, IxStorageReader &reader) override;
    [[nodiscard]] int32_t GetDropSize(IxStorageReader &reader, ZTRealPoint &size) override;

    // The keys of a type 5 or 6 payload, in order.
    [[nodiscard]] static int32_t ReadKeys(IxStorageReader &reader, ZTKeyArr &keys);

private:
    bool Refused(int32_t kind) const;
    // With Alt held: the text or graphic frame under the cursor, a text frame's insertion point
    // set there with the text tool; false otherwise.
    static bool FrameUnderCursor(IxUIDRef &frame);

    ModPictUI &m_module;
};
