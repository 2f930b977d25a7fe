// Overflow frames: while "ShowBoxes" is on, a selected component text frame whose text is
// overset gets a threaded frame beside it, so the hidden text can be read and edited. Those
// frames are temporary: they go when the selection moves on, before a save or an output, and
// when the switch is turned off.
#pragma once

#include "app/contracts/IModOverflow.h"
#include "app/core/ModVeskLayoutBase.h"

#include <cstdint>

class IxUIDRef;

class ModOverflow : public ModVeskLayoutBase, public IModOverflow {
public:
    static constexpr int32_t kModuleId = 1030;
    // Gap between a frame and its overflow frame, in points.
    static constexpr double kGap = 5.0;

    ModOverflow();
    ~ModOverflow() override;

    // The message and document receivers, outside automation mode only.
    [[nodiscard]] int32_t Init() override;
    // Made from the module's receiver rows (tools/receivers_gen.py).
    [[nodiscard]] int32_t CreateListedReceivers();
    // "ShowBoxes" after login; an error is shown, not returned.
    [[nodiscard]] int32_t ReadConfiguration() override;

    // The settings module's "Overflow"/"ShowBoxes" switch (left as it is without the module).
    [[nodiscard]] int32_t ReadShowBoxes();
    // Every overflow frame of the document deleted as one undoable step; nothing runs when
    // there is none.
    [[nodiscard]] static int32_t DeleteOverflowFrames(const IxUIDRef &document);
    // For a component frame only: a frame of the same size 5 points right of it, top-aligned,
    // carrying the overflow slug and the component's slug, threaded after it.
    [[nodiscard]] static int32_t AddOverflowFrame(const IxUIDRef &document, const IxUIDRef &frame);
    // Whether the item carries the overflow slug.
    bool IsOverflowFrame(const IxUIDRef &item) override;
    // Shows or removes the overflow frame as the selection asks.
    [[nodiscard]] int32_t OnSelectionChanged(const IxUIDRef &document);

    int32_t showBoxes = 0;
    int32_t overflowShown = 0;
};

// The start-up's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModOverflow();
