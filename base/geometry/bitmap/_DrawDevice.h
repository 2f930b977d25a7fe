// _DrawDevice: lines, text and bitmaps on a device surface, in device pixels, tenths of a
// millimetre or points, with one pen, one font and four named text colours. Drawing happens
// only between Begin and End.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"
#include "base/geometry/ZTPair.h"
#include "base/geometry/ZTRectangle.h"
#include "base/geometry/bitmap/DrawDeviceState.h"
#include "base/geometry/bitmap/PrintFont.h"
#include "platform/sys/DrawingSurface.h"

class ZTBitMapRef;

// Unit modes of a device.
constexpr int32_t DRAWDEVICE_UNIT_PIXELS = 0;
constexpr int32_t DRAWDEVICE_UNIT_TENTH_MM = 1;
constexpr int32_t DRAWDEVICE_UNIT_POINTS = 2;

// Pen styles of SetPen; any other value draws no line.
constexpr int32_t DRAWDEVICE_PEN_SOLID = 1;
constexpr int32_t DRAWDEVICE_PEN_DASHED = 2;
constexpr int32_t DRAWDEVICE_PEN_DOTTED = 3;

ZTPair ZTPairDifference(const ZTPair &a, const ZTPair &b);

class _DrawDevice {
public:
    _DrawDevice();
    _DrawDevice(const _DrawDevice &) = delete;
    _DrawDevice &operator=(const _DrawDevice &) = delete;

    virtual void OnBegin() = 0;
    virtual void OnEnd() = 0;
    virtual void SelectFont();
    virtual ~_DrawDevice();

    void Begin();
    void End();

    int32_t GetUnitMode() const { return m_unitMode; }
    void SetUnitMode(int32_t mode) { m_unitMode = mode; }
    int32_t GetBeginCount() const { return m_beginCount; }

    void PixelsToPoints(ZTPair &p);
    void PointsToPixels(ZTPair &p);
    // From the unit mode to device pixels and back; unchanged in unit mode 0.
    ZTPair PointToDevice(const ZTPair &p);
    ZTPair SizeToDevice(const ZTPair &s);
    ZTRectangle RectToDevice(const ZTRectangle &r);
    ZTPair SizeToUser(const ZTPair &s);
    ZTRectangle RectToUser(const ZTRectangle &r);

    // Colour components: the low byte of each is used.
    void SetPen(const uint16_t colour[3], int32_t style, int32_t width);
    void SetFont(const PrintFont &font);
    const PrintFont &GetFont() const { return m_font; }

    // 1 dark red, 2 orange, 3 green, anything else black.
    void SetTextColorType(int32_t type);
    void SetTextRGB(uint8_t red, uint8_t green, uint8_t blue);
    // -1 for black and for any colour that is none of the three.
    void GetTextColorType(int32_t &type);

    void DrawLine(const ZTPair &from, const ZTPair &to);
    void DrawText(const ZTString &text, const ZTPair &position);
    void DrawBitmap(ZTBitMapRef &bitmap, const ZTRectangle &rect);
    // Device pixels.
    ZTPair MeasureText(const ZTString &text);

    psys::DrawingSurface *GetSurface() const { return m_state.dc; }

protected:
    // Takes over the surface to draw on (not owned; null for none).
    void SetSurface(psys::DrawingSurface *dc) { m_state.dc = dc; }
    // Measures the page once when it has not been measured; false when it has no size.
    bool EnsurePageSize();

    int32_t m_unitMode = DRAWDEVICE_UNIT_PIXELS;
    uint16_t m_penColour[3] = {0, 0, 0};
    int32_t m_penWidth = 1;
    int32_t m_penStyle = DRAWDEVICE_PEN_SOLID;
    PrintFont m_font;
    int32_t m_beginCount = 0;
    DrawDeviceState m_state;

private:
    // Device pixels from a unit of the given size in millimetres, and back; unchanged while the
    // page has no size.
    void ScaleToDevice(ZTPair &p, double millimetresPerUnit);
    void ScaleToUser(ZTPair &p, double unitsPerMillimetre);
    psys::TextExtent MeasureRaw(const char *text, std::size_t length);
    void DrawTextLine(const char *line, std::size_t length, const ZTPair &p, int32_t tab);
    ZTPair MeasureTextLine(const char *line, std::size_t length, int32_t tab);
};
