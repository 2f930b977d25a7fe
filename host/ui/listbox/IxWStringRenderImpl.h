// A cell drawn as one wide text in the interface font: one line cut with an ellipsis when it is
// too wide, or lines wrapped at blanks; bold on request (wrapped: the first line only).
#pragma once

#include <cstdint>

#include "base/core/list/ZTCellRenderer2.h"
#include "base/core/string/ZTWString.h"

class IxWStringRenderImpl : public ZTCellRenderer2 {
public:
    // Horizontal: 2 right, 3 centred, 0 centred on one line and left when wrapped, others left.
    // Style bit 0: bold. Vertical (one line): 1 the baseline half a line above the bottom, 0 and
    // 3 one line below the top, others the bottom; wrapped: 1 and 3 start at the top.
    IxWStringRenderImpl(const ZTWString &text, int16_t horizontal, int16_t style, int16_t vertical, int16_t wrap);
    ~IxWStringRenderImpl() override = default;

    // Nothing without a port or without text.
    void Render(int32_t left, int32_t top, int32_t width, int32_t height, InCustomGraphicsPort *context);
    void Draw(int32_t x, int32_t y, int32_t width, int32_t height, InCustomGraphicsPort &port) override {
        Render(x, y, width, height, &port);
    }

private:
    ZTWString m_text;
    int16_t m_horizontal;
    int16_t m_style;
    int16_t m_vertical;
    int16_t m_wrap;
    int32_t m_fontSize = 10;
};
