// The printer of this platform: a drawing surface that writes each print job as a PDF file (or
// each page as a PNG file) through cairo. Device pixels are mapped onto the paper at the
// surface's resolution. Text is set in faces loaded from font files named by settings, never
// chosen by the machine's font configuration.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sys/DrawingSurface.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_font_face cairo_font_face_t;

namespace psys {

struct CairoSurfaceSettings {
    enum class Output { Pdf, Png };

    Output output = Output::Pdf;
    // The file to write. Empty: a new file with a unique name in outputFolder. PNG pages after
    // the first get "-N" before the extension.
    std::string path;
    std::string outputFolder;
    int32_t paperWidth = 4961; // pixels; A4 at 600 pixels per inch
    int32_t paperHeight = 7016;
    int32_t pixelsPerInchX = 600;
    int32_t pixelsPerInchY = 600;
    int32_t offsetX = 0; // unprintable margin at the left and right
    int32_t offsetY = 0; // unprintable margin at the top and bottom
    std::string fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string boldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

// The default printer, from the settings PRINT_OUTPUT (the PDF file), PRINT_OUTPUT_DIR (else a
// new file there; default TMPDIR or /tmp), PRINT_RESOLUTION (pixels per inch, default 600),
// PRINT_PAPER ("WxH" in pixels, default A4), PRINT_MARGIN ("X,Y" in pixels, default "0,0"),
// PRINT_FONT_FILE and PRINT_BOLD_FONT_FILE (default DejaVu Sans).
CairoSurfaceSettings DefaultPrinterSettings();

class CairoDrawingSurface : public DrawingSurface {
public:
    explicit CairoDrawingSurface(const CairoSurfaceSettings &settings);
    ~CairoDrawingSurface() override;

    int32_t GetCap(SurfaceCap cap) const override;
    SurfaceObjects GetObjects() const override { return m_objects; }
    void SetObjects(const SurfaceObjects &objects) override { m_objects = objects; }
    void SelectPen(const SurfacePen &pen) override { m_objects.pen = pen; }
    void SelectFont(const SurfaceFont &font) override { m_objects.font = font; }
    void SetTextColour(SurfaceColour colour) override { m_textColour = colour; }
    SurfaceColour GetTextColour() const override { return m_textColour; }
    void SetTextAnchor(TextAnchor anchor) override { m_anchor = anchor; }
    void SetOrigin(int32_t x, int32_t y) override;
    void RemoveClip() override;
    void MoveTo(int32_t x, int32_t y) override;
    void LineTo(int32_t x, int32_t y) override;
    void DrawText(int32_t x, int32_t y, const char *text, std::size_t length) override;
    TextExtent MeasureText(const char *text, std::size_t length) override;
    void DrawImage(const uint8_t *pixels, int32_t width, int32_t height, int32_t stride, int32_t x, int32_t y,
                   int32_t destWidth, int32_t destHeight) override;
    bool StartDocument(const std::string &name) override;
    bool StartPage() override;
    bool EndPage() override;
    bool EndDocument() override;

    // The file of the current or last document (PDF) or of its first page (PNG).
    const std::string &GetOutputPath() const { return m_outputPath; }

private:
    struct FontSetup;

    bool OpenOutput();
    // False when anything of the output failed to be written.
    bool CloseOutput();
    void ApplyTransform();
    // Sets the selected font on cr; false when no face could be loaded.
    bool ApplyFont(cairo_t *cr, FontSetup &setup);
    cairo_font_face_t *Face(bool bold);
    std::string PngPagePath(int32_t page) const;

    CairoSurfaceSettings m_settings;
    SurfaceObjects m_objects;
    SurfaceColour m_textColour = 0;
    TextAnchor m_anchor = TextAnchor::TopLeft;
    int32_t m_originX = 0;
    int32_t m_originY = 0;
    int32_t m_posX = 0;
    int32_t m_posY = 0;

    std::string m_outputPath;
    void *m_file = nullptr; // FILE* of the PDF
    cairo_surface_t *m_surface = nullptr;
    cairo_t *m_cr = nullptr;
    int32_t m_page = 0;
    bool m_pageOpen = false;

    cairo_surface_t *m_measureSurface = nullptr;
    cairo_t *m_measure = nullptr;
    cairo_font_face_t *m_faces[2] = {nullptr, nullptr};
    bool m_faceTried[2] = {false, false};
};

} // namespace psys
