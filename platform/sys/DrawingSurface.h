// A surface to draw on: the page of a printer (or a window's client area) as the drawing code
// sees it. Coordinates are device pixels, y growing downward, relative to the origin set with
// SetOrigin. Text is 8-bit text of the Western code page. Results of drawing calls are not
// reported, as on the original device; a surface that cannot draw simply draws nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace psys {

// 0x00BBGGRR.
using SurfaceColour = uint32_t;

constexpr SurfaceColour MakeSurfaceColour(uint8_t red, uint8_t green, uint8_t blue) {
    return static_cast<SurfaceColour>(red) | (static_cast<SurfaceColour>(green) << 8) |
           (static_cast<SurfaceColour>(blue) << 16);
}

// Measures of the surface, all in device pixels except the resolutions.
enum class SurfaceCap {
    PrintableWidth,   // width of the printable area
    PrintableHeight,  // height of the printable area
    PixelsPerInchX,   // horizontal resolution
    PixelsPerInchY,   // vertical resolution
    PaperWidth,       // physical width of the paper
    PaperHeight,      // physical height of the paper
    PrintableOffsetX, // left edge of the printable area on the paper
    PrintableOffsetY, // top edge of the printable area on the paper
};

enum class PenStyle { Solid, Dash, Dot, None };

struct SurfacePen {
    PenStyle style = PenStyle::Solid;
    int32_t width = 1; // pixels; 0 draws one pixel wide
    SurfaceColour colour = 0;

    bool operator==(const SurfacePen &) const = default;
};

struct SurfaceFont {
    bool stockGui = true; // the system's default GUI font; the fields below are then unused
    // Pixels: above 0 the cell height (ascent plus descent), below 0 the em height, 0 the
    // surface's default size.
    int32_t cellHeight = 0;
    int32_t weight = 400; // 100 to 900; 0 for any
    std::string face;     // face name

    bool operator==(const SurfaceFont &) const = default;
};

// The objects selected into a surface, saved and put back as one.
struct SurfaceObjects {
    SurfacePen pen;
    SurfaceFont font;
    SurfaceColour brush = MakeSurfaceColour(255, 255, 255);

    bool operator==(const SurfaceObjects &) const = default;
};

// Where DrawText's position lies on the text.
enum class TextAnchor { TopLeft, BaselineLeft };

struct TextExtent {
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const TextExtent &) const = default;
};

class DrawingSurface {
public:
    DrawingSurface() = default;
    DrawingSurface(const DrawingSurface &) = delete;
    DrawingSurface &operator=(const DrawingSurface &) = delete;
    virtual ~DrawingSurface() = default;

    virtual int32_t GetCap(SurfaceCap cap) const = 0;

    virtual SurfaceObjects GetObjects() const = 0;
    virtual void SetObjects(const SurfaceObjects &objects) = 0;
    virtual void SelectPen(const SurfacePen &pen) = 0;
    virtual void SelectFont(const SurfaceFont &font) = 0;

    virtual void SetTextColour(SurfaceColour colour) = 0;
    virtual SurfaceColour GetTextColour() const = 0;
    virtual void SetTextAnchor(TextAnchor anchor) = 0;

    // The device point that (0, 0) of the drawing calls maps to, negated: (x, y) is drawn at
    // (x - originX, y - originY).
    virtual void SetOrigin(int32_t x, int32_t y) = 0;
    virtual void RemoveClip() = 0;

    // A line from the current position to (x, y) with the selected pen; the end point itself
    // is not painted. The current position moves to (x, y).
    virtual void MoveTo(int32_t x, int32_t y) = 0;
    virtual void LineTo(int32_t x, int32_t y) = 0;

    virtual void DrawText(int32_t x, int32_t y, const char *text, std::size_t length) = 0;
    // Width: the advances of the characters; height: the cell height of the selected font.
    virtual TextExtent MeasureText(const char *text, std::size_t length) = 0;

    // Pixels in B, G, R, A byte order (straight alpha), rows top down, `stride` bytes apart,
    // scaled into the rectangle at (x, y) of the given width and height.
    virtual void DrawImage(const uint8_t *pixels, int32_t width, int32_t height, int32_t stride, int32_t x, int32_t y,
                           int32_t destWidth, int32_t destHeight) = 0;

    // A print job: false when the surface cannot start it.
    virtual bool StartDocument(const std::string &name) = 0;
    virtual bool StartPage() = 0;
    virtual bool EndPage() = 0;
    virtual bool EndDocument() = 0;
};

} // namespace psys
