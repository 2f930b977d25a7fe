// How strike marks are drawn: a line of the mark's swatch, shade and width across the marked
// text's box, inset at the top and the bottom, in the direction the mark gives.
#pragma once

#include "ix/core/IxMarkTextEventReceiver.h"

#include <cstdint>

class ModStrikeMarkEventReceiver : public IxMarkTextEventReceiver {
public:
    // Registers with the session's mark-text event manager (which then owns it).
    ModStrikeMarkEventReceiver() = default;
    ~ModStrikeMarkEventReceiver() override = default;

    // Strike marks, drawn per mark.
    void GetDrawMarkTypes(ZTKeyArr &types, ZTKeyArr &modes) override;
    // 1 with the draw data filled for a strike mark that can be read; 0 for anything else. A
    // colour that names no swatch of the document is drawn pure green.
    [[nodiscard]] int32_t CanDrawMark(const IxUIDRef &doc, const IxUIDRef &container, const IxUIDRef &story,
                                      int32_t start, IxStorageReader &reader, int32_t output,
                                      IxMarkDrawData &data) override;
};
