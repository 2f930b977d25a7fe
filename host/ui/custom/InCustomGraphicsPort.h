// The drawing surface of one draw pass of a custom control: the pass's host port with a cache of
// the current colour, the interface colours and the drawing helpers that providers draw with.
// Every pointer is borrowed for the pass; the area view fills the fields before it draws.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "host/ui/custom/InRGBColor.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMPoint.h"
#include "platform/hostsim/sdk/PMRect.h"

class IGraphicsContext;
class ZTBitMapRef;

class InCustomGraphicsPort {
public:
    InCustomGraphicsPort() = default;
    virtual ~InCustomGraphicsPort();

    // The host colour of an interface colour index (0 to 9); above 9 the colour stays as it was.
    static void GetUIColor(uint32_t index, InRGBColor &color);
    // Sends the colour to the port unless it is the colour sent last.
    void SetColor(const InRGBColor &color);

    void DrawLine(const PMPoint &from, const PMPoint &to);
    void DrawLine(const InRGBColor &color, const PMPoint &from, const PMPoint &to);
    // Outlined with that line width, dashed with one length when dash is not 0.
    void FrameRect(const InRGBColor &color, const PMRect &rect, double width, int16_t dash);
    void FillRect(const InRGBColor &color, const PMRect &rect);
    void DrawOval(const InRGBColor &frame, const InRGBColor &fill, const PMRect &rect);
    void FrameOval(const InRGBColor &color, const PMRect &rect);
    // Direction 0 up, 1 down, 2 left, 3 right.
    void DrawTriangle(const InRGBColor &frame, const InRGBColor &fill, const PMRect &rect, int32_t direction);
    void FrameTriangle(const InRGBColor &color, const PMRect &rect, int32_t direction);
    void DrawDiamond(const InRGBColor &frame, const InRGBColor &fill, const PMRect &rect);
    void FrameDiamond(const InRGBColor &color, const PMRect &rect);
    // The small filled triangle in the top right corner of a column header.
    void DrawSortMarker(const InRGBColor &color, const PMRect &rect, int32_t ascending);
    // In the interface font; style bit 0 is bold. Horizontal 0 and 3 centre, 2 right-aligns.
    void DrawText(const InRGBColor &color, const PMRect &rect, const ZTWString &text, int32_t horizontal,
                  int32_t vertical, int32_t style, int32_t wrap);
    // Scaled to fit the rectangle and centred in it.
    void DrawBitmap(const PMRect &rect, const ZTBitMapRef &bitmap, int32_t useAlpha);
    void EraseBackground(const PMRect &rect);
    void DimRect(const PMRect &rect);

    // The pass's host objects and frame (the area view sets them).
    IGraphicsPort *m_port = nullptr;
    IGraphicsContext *m_context = nullptr;
    IPMUnknown *m_view = nullptr;
    // The pass's offscreen viewport (0x1602), where platform icons draw.
    IPMUnknown *m_viewPort = nullptr;
    // The parent's interface 0x112; text is shortened only in a pass that has it and a context.
    IPMUnknown *m_parent = nullptr;
    int32_t m_offscreenValue = 0;
    PMRect m_frame;
    PMRect m_frameCopy;

private:
    void TrianglePath(const PMRect &rect, int32_t direction);
    void DiamondPath(const PMRect &rect);
    void OvalPath(const PMRect &rect);
    void FillAndStroke(const InRGBColor &frame, const InRGBColor &fill);

    InRGBColor m_color{1.0, 1.0, 1.0};
    int32_t m_colorValid = 0;
};
