/*
 * Turns drawing calls in device pixels into cairo operations, with one output open at a time
 * between StartDocument and EndDocument. OpenOutput makes the surface and the context m_cr that
 * the drawing methods share; CloseOutput takes them down and reports whether the writing worked.
 * Without an open document the drawing methods paint nothing. Pen, font, text colour, origin and
 * current position live in the object rather than in cairo, so they outlast a document and are
 * applied when something is drawn or the next output opens. Text takes the same path through
 * WesternToUtf8 and ApplyFont for drawing and for measuring.
 */
#include "base/geometry/bitmap/CairoDrawingSurface.h"

#include "platform/sys/Settings.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <unistd.h>
#include <vector>

namespace psys {

namespace {

// Cairo may keep a font face in its caches beyond the surface that made it, up to the process's
// exit, and releases it then. Each face therefore has a FreeType library of its own, released with
// it by FreeType's own function: this code may sit in a plug-in unloaded long before, so neither a
// function nor a static of ours may be needed then.
const cairo_user_data_key_t kFaceKey = {};
// Cairo tells user data apart by the address of the key, not by its contents, so the two keys must
// stay separate objects.
const cairo_user_data_key_t kLibraryKey = {};

cairo_destroy_func_t ReleaseFtLibrary() {
    return reinterpret_cast<cairo_destroy_func_t>(reinterpret_cast<void (*)()>(&FT_Done_FreeType));
}

// Western code page 0x80..0x9F; other bytes are Latin-1.
const char16_t kWestern80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// UTF-8 of the printable characters; control characters are not drawn.
std::string WesternToUtf8(const char *text, std::size_t length) {
    // The result is handed to cairo as a zero-terminated string, so dropping bytes below 0x20 also
    // keeps an embedded zero from cutting the text short.
    std::string out;
    out.reserve(length * 2);
    for (std::size_t i = 0; i < length; ++i) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and
        // miss the range tests and the table index.
        unsigned char b = static_cast<unsigned char>(text[i]);
        if (b < 0x20 || b == 0x7F)
            continue;
        // Byte 0x80 becomes 0x20AC and leaves as the three bytes E2 82 AC; byte 0xE9 stays 0xE9
        // and leaves as C3 A9. No value here exceeds 0xFFFF, so three bytes are the longest form.
        char32_t c = b >= 0x80 && b < 0xA0 ? kWestern80[b - 0x80] : b;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Red sits in the lowest byte: 0xFF8000 gives red 0, green 128/255 and blue 1.
void SetSourceColour(cairo_t *cr, SurfaceColour colour) {
    cairo_set_source_rgb(cr, (colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, ((colour >> 16) & 0xFF) / 255.0);
}

int32_t ParseInt(const std::string &text, int32_t fallback) {
    char *end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number from 1 to 1000000, so "600dpi" yields the fallback. A number
    // too large for long is clamped by strtol and fails the upper limit.
    if (text.empty() || *end != '\0' || value <= 0 || value > 1000000)
        return fallback;
    return static_cast<int32_t>(value);
}

// "AxB" or "A,B" into two non-negative numbers.
bool ParsePair(const std::string &text, char separator, int32_t &a, int32_t &b) {
    long x = 0, y = 0;
    char sep = 0, extra = 0;
    // The fourth conversion succeeds only when something follows the second number, so demanding
    // exactly 3 rejects "10x20x" as well as "10x". On failure a and b keep their values.
    if (std::sscanf(text.c_str(), "%ld%c%ld%c", &x, &sep, &y, &extra) != 3 || sep != separator)
        return false;
    if (x < 0 || y < 0 || x > 1000000 || y > 1000000)
        return false;
    a = static_cast<int32_t>(x);
    b = static_cast<int32_t>(y);
    return true;
}

// Cairo calls this for each piece of the PDF; closure is the FILE opened by OpenOutput, which must
// stay open until the surface is finished.
cairo_status_t WriteToFile(void *closure, const unsigned char *data, unsigned int length) {
    return std::fwrite(data, 1, length, static_cast<FILE *>(closure)) == length ? CAIRO_STATUS_SUCCESS
                                                                                : CAIRO_STATUS_WRITE_ERROR;
}

} // namespace

CairoSurfaceSettings DefaultPrinterSettings() {
    CairoSurfaceSettings s;
    s.path = GetSetting("PRINT_OUTPUT");
    const char *tmp = std::getenv("TMPDIR");
    s.outputFolder = GetSetting("PRINT_OUTPUT_DIR", tmp && *tmp ? tmp : "/tmp");
    int32_t ppi = ParseInt(GetSetting("PRINT_RESOLUTION"), 600);
    s.pixelsPerInchX = s.pixelsPerInchY = ppi;
    // Zero passes ParsePair, because a margin may be 0, but a paper side may not, so it is tested
    // here. At 300 pixels per inch the A4 fallback is 2480 by 3508.
    if (!ParsePair(GetSetting("PRINT_PAPER"), 'x', s.paperWidth, s.paperHeight) || s.paperWidth == 0 ||
        s.paperHeight == 0) {
        // A4
        s.paperWidth = static_cast<int32_t>(std::lround(210.0 / 25.4 * ppi));
        s.paperHeight = static_cast<int32_t>(std::lround(297.0 / 25.4 * ppi));
    }
    // The margin counts on both sides, so one that takes up half the paper or more would leave no
    // printable area and is dropped in both directions. The paper size must be settled before this
    // test.
    if (!ParsePair(GetSetting("PRINT_MARGIN"), ',', s.offsetX, s.offsetY) || 2 * s.offsetX >= s.paperWidth ||
        2 * s.offsetY >= s.paperHeight)
        s.offsetX = s.offsetY = 0;
    s.fontFile = GetSetting("PRINT_FONT_FILE", s.fontFile);
    s.boldFontFile = GetSetting("PRINT_BOLD_FONT_FILE", s.boldFontFile);
    return s;
}

// Result of ApplyFont for the selected font. emSize is what cairo scales glyphs by, while
// cellHeight is the line height reported to callers, ascent plus descent.
struct CairoDrawingSurface::FontSetup {
    double emSize = 0; // font size in pixels
    double ascent = 0; // pixels above the baseline
    int32_t cellHeight = 0;
};

CairoDrawingSurface::CairoDrawingSurface(const CairoSurfaceSettings &settings) : m_settings(settings) {
    // Measuring needs a context even when no document is open. Nothing is painted on it, so one
    // pixel is enough, and its untouched matrix keeps the results in device pixels.
    m_measureSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    m_measure = cairo_create(m_measureSurface);
}

CairoDrawingSurface::~CairoDrawingSurface() {
    CloseOutput();
    cairo_destroy(m_measure);
    cairo_surface_destroy(m_measureSurface);
    // Both entries may hold the same face when the regular one stands in for bold; each entry has
    // its own reference, so each is released once.
    for (cairo_font_face_t *face : m_faces)
        if (face)
            cairo_font_face_destroy(face);
}

int32_t CairoDrawingSurface::GetCap(SurfaceCap cap) const {
    switch (cap) {
    case SurfaceCap::PrintableWidth:
        // The margin is taken off both sides: a width of 4961 with an offset of 100 leaves 4761.
        return m_settings.paperWidth - 2 * m_settings.offsetX;
    case SurfaceCap::PrintableHeight:
        return m_settings.paperHeight - 2 * m_settings.offsetY;
    case SurfaceCap::PixelsPerInchX:
        return m_settings.pixelsPerInchX;
    case SurfaceCap::PixelsPerInchY:
        return m_settings.pixelsPerInchY;
    case SurfaceCap::PaperWidth:
        return m_settings.paperWidth;
    case SurfaceCap::PaperHeight:
        return m_settings.paperHeight;
    case SurfaceCap::PrintableOffsetX:
        return m_settings.offsetX;
    case SurfaceCap::PrintableOffsetY:
        return m_settings.offsetY;
    }
    return 0;
}

cairo_font_face_t *CairoDrawingSurface::Face(bool bold) {
    int i = bold ? 1 : 0;
    if (!m_faceTried[i]) {
        // Set before loading, so a font file that cannot be loaded is tried once and not again at
        // each text call. The settings are therefore read only at the first use of each weight.
        m_faceTried[i] = true;
        const std::string &file = bold ? m_settings.boldFontFile : m_settings.fontFile;
        FT_Library library = nullptr;
        FT_Face ft = nullptr;
        if (FT_Init_FreeType(&library) != 0) {
            library = nullptr;
        } else if (FT_New_Face(library, file.c_str(), 0, &ft) != 0) {
            FT_Done_FreeType(library);
        } else {
            cairo_font_face_t *face = cairo_ft_font_face_create_for_ft_face(ft, 0);
            // The face is looked up without a release; the library's release takes the face along.
            if (cairo_font_face_set_user_data(face, &kFaceKey, ft, nullptr) != CAIRO_STATUS_SUCCESS ||
                cairo_font_face_set_user_data(face, &kLibraryKey, library, ReleaseFtLibrary()) !=
                    CAIRO_STATUS_SUCCESS) {
                // The face is given up before the library, since the library's release also frees
                // the FreeType face that the cairo face refers to.
                cairo_font_face_destroy(face);
                FT_Done_FreeType(library);
            } else {
                m_faces[i] = face;
            }
        }
        // Without a bold face the regular one serves.
        if (bold && !m_faces[1] && Face(false))
            m_faces[1] = cairo_font_face_reference(m_faces[0]);
    }
    return m_faces[i];
}

// Chooses the face and works out its size from m_objects.font on each call, so a font selected
// between two calls takes effect without any notice to cairo. Cairo's font state is set only on
// the success path.
bool CairoDrawingSurface::ApplyFont(cairo_t *cr, FontSetup &setup) {
    const SurfaceFont &font = m_objects.font;
    bool bold = !font.stockGui && font.weight >= 600;
    cairo_font_face_t *face = Face(bold);
    if (!face)
        return false;
    FT_Face ft = static_cast<FT_Face>(cairo_font_face_get_user_data(face, &kFaceKey));
    double units = ft->units_per_EM > 0 ? ft->units_per_EM : 2048;
    // FreeType gives the descender as a negative number below the baseline; it is negated to match
    // usWinDescent, which is already positive.
    double ascender = ft->ascender, descender = -ft->descender;
    // The cell height is measured as the Windows metrics of the face give it.
    if (const TT_OS2 *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2))) {
        ascender = os2->usWinAscent;
        descender = os2->usWinDescent;
    }
    if (ascender + descender <= 0)
        return false;
    // A negative cellHeight is the em size itself, a positive one is the height of the whole cell.
    // With 2048 units, ascent 1900 and descent 500, a height of 75 gives an em of 75 * 2048 / 2400
    // = 64, and -64 gives a cell of 75 again. The ascent is then 59.375 pixels.
    if (font.stockGui || font.cellHeight <= 0) {
        // The stock font and the default size: 11 pixels to the em.
        setup.emSize = font.stockGui || font.cellHeight == 0 ? 11.0 : -static_cast<double>(font.cellHeight);
        setup.cellHeight = static_cast<int32_t>(std::lround(setup.emSize * (ascender + descender) / units));
    } else {
        setup.cellHeight = font.cellHeight;
        setup.emSize = setup.cellHeight * units / (ascender + descender);
    }
    setup.ascent = setup.emSize * ascender / units;
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, setup.emSize);
    // Unhinted metrics, so that measuring and drawing agree on every surface.
    cairo_font_options_t *options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    return true;
}

TextExtent CairoDrawingSurface::MeasureText(const char *text, std::size_t length) {
    TextExtent extent;
    FontSetup setup;
    if (!ApplyFont(m_measure, setup))
        return extent;
    // Empty text, or text of control characters only, still has the font's line height, with width
    // 0. Only a missing font leaves the extent at its defaults.
    extent.height = setup.cellHeight;
    std::string utf8 = WesternToUtf8(text, length);
    if (!utf8.empty()) {
        cairo_text_extents_t te;
        cairo_text_extents(m_measure, utf8.c_str(), &te);
        // The advance, not the inked width, is reported, so trailing blanks count and the result
        // tells where following text would start.
        extent.width = static_cast<int32_t>(std::lround(te.x_advance));
    }
    return extent;
}

void CairoDrawingSurface::DrawText(int32_t x, int32_t y, const char *text, std::size_t length) {
    if (!m_cr)
        return;
    std::string utf8 = WesternToUtf8(text, length);
    FontSetup setup;
    if (utf8.empty() || !ApplyFont(m_cr, setup))
        return;
    SetSourceColour(m_cr, m_textColour);
    // Cairo places text by its baseline, so a top-left anchor is moved down by the ascent; with
    // the other anchor y is already the baseline.
    double baseline = m_anchor == TextAnchor::TopLeft ? y + setup.ascent : y;
    cairo_move_to(m_cr, x, baseline);
    cairo_show_text(m_cr, utf8.c_str());
    // Showing text leaves a current point behind the last glyph; clearing it keeps that out of
    // later paths.
    cairo_new_path(m_cr);
}

void CairoDrawingSurface::SetOrigin(int32_t x, int32_t y) {
    m_originX = x;
    m_originY = y;
    ApplyTransform();
}

void CairoDrawingSurface::RemoveClip() {
    if (m_cr)
        cairo_reset_clip(m_cr);
}

void CairoDrawingSurface::ApplyTransform() {
    if (!m_cr)
        return;
    // Starts from the identity, so repeated calls do not add up. Cairo applies the last step
    // first: a point is shifted in pixels, then scaled to points. With offset 100 and origin 20, x
    // = 20 lands on paper pixel 100, which at 600 pixels per inch is 12 points.
    cairo_identity_matrix(m_cr);
    if (m_settings.output == CairoSurfaceSettings::Output::Pdf)
        cairo_scale(m_cr, 72.0 / m_settings.pixelsPerInchX, 72.0 / m_settings.pixelsPerInchY);
    cairo_translate(m_cr, static_cast<double>(m_settings.offsetX) - m_originX,
                    static_cast<double>(m_settings.offsetY) - m_originY);
}

void CairoDrawingSurface::MoveTo(int32_t x, int32_t y) {
    m_posX = x;
    m_posY = y;
}

void CairoDrawingSurface::LineTo(int32_t x, int32_t y) {
    // The position moves even when nothing is drawn, so a chain of lines stays joined. The early
    // return for equal points also keeps the length below from being zero in the division.
    int32_t fromX = m_posX, fromY = m_posY;
    m_posX = x;
    m_posY = y;
    const SurfacePen &pen = m_objects.pen;
    if (!m_cr || pen.style == PenStyle::None || (fromX == x && fromY == y))
        return;
    // Pixel (px, py) is the square from (px, py) to (px + 1, py + 1). The stroke covers the
    // pixels from the start towards the end, leaving out the end pixel.
    double dx = static_cast<double>(x) - fromX, dy = static_cast<double>(y) - fromY;
    double len = std::sqrt(dx * dx + dy * dy);
    double ux = dx / len, uy = dy / len;
    double width = pen.width > 0 ? pen.width : 1;
    cairo_new_path(m_cr);
    // Both ends are pulled back half a pixel along the line. From (10, 5) to (14, 5) the stroke
    // runs from x = 10 to 14 at y = 5.5 and fills pixels 10 to 13; drawn backwards it runs from 15
    // to 11 and leaves out pixel 10.
    cairo_move_to(m_cr, fromX + 0.5 - 0.5 * ux, fromY + 0.5 - 0.5 * uy);
    cairo_line_to(m_cr, x + 0.5 - 0.5 * ux, y + 0.5 - 0.5 * uy);
    cairo_set_line_width(m_cr, width);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_BUTT);
    if (pen.style == PenStyle::Dash) {
        const double dashes[] = {18, 6};
        cairo_set_dash(m_cr, dashes, 2, 0);
    } else if (pen.style == PenStyle::Dot) {
        const double dots[] = {3, 3};
        cairo_set_dash(m_cr, dots, 2, 0);
    } else {
        // The dash pattern stays in the context, so a solid line must clear what an earlier one
        // set.
        cairo_set_dash(m_cr, nullptr, 0, 0);
    }
    SetSourceColour(m_cr, pen.colour);
    cairo_stroke(m_cr);
}

void CairoDrawingSurface::DrawImage(const uint8_t *pixels, int32_t width, int32_t height, int32_t stride, int32_t x,
                                    int32_t y, int32_t destWidth, int32_t destHeight) {
    // The row size is computed in 64 bits because width * 4 can overflow 32 bits.
    if (!m_cr || !pixels || width <= 0 || height <= 0 || destWidth <= 0 || destHeight <= 0 ||
        stride < static_cast<int64_t>(width) * 4)
        return;
    cairo_surface_t *image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return;
    }
    cairo_surface_flush(image);
    unsigned char *data = cairo_image_surface_get_data(image);
    int dataStride = cairo_image_surface_get_stride(image);
    for (int32_t row = 0; row < height; ++row) {
        const uint8_t *src = pixels + static_cast<std::size_t>(row) * stride;
        uint32_t *dst = reinterpret_cast<uint32_t *>(data + static_cast<std::size_t>(row) * dataStride);
        for (int32_t col = 0; col < width; ++col, src += 4) {
            // Source pixels are blue, green, red, alpha with plain colours, while cairo wants
            // colours multiplied by alpha: red 200 at alpha 128 becomes 100. Rounding down keeps a
            // colour from exceeding its alpha.
            uint32_t a = src[3];
            uint32_t r = src[2] * a / 255, g = src[1] * a / 255, b = src[0] * a / 255;
            dst[col] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    // The pixels were written behind cairo's back; without this call it may go on using stale
    // contents.
    cairo_surface_mark_dirty(image);
    cairo_save(m_cr);
    // The clip is set before the matrix changes and holds the paint to the target rectangle.
    // Without it the repeated edge pixels would spread over the rest of the page.
    cairo_rectangle(m_cr, x, y, destWidth, destHeight);
    cairo_clip(m_cr);
    cairo_translate(m_cr, x, y);
    cairo_scale(m_cr, static_cast<double>(destWidth) / width, static_cast<double>(destHeight) / height);
    cairo_set_source_surface(m_cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_GOOD);
    // Edge pixels repeat outwards, so that scaling does not fade the image's border.
    cairo_pattern_set_extend(cairo_get_source(m_cr), CAIRO_EXTEND_PAD);
    cairo_paint(m_cr);
    cairo_restore(m_cr);
    cairo_surface_destroy(image);
}

std::string CairoDrawingSurface::PngPagePath(int32_t page) const {
    if (page <= 1)
        return m_outputPath;
    std::string base = m_outputPath;
    std::string ext;
    std::size_t dot = base.find_last_of('.');
    std::size_t slash = base.find_last_of('/');
    // A dot counts only in the last path component: page 2 of "out.png" is "out-2.png", but
    // "/tmp/a.b/page" becomes "/tmp/a.b/page-2".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        ext = base.substr(dot);
        base.erase(dot);
    }
    return base + "-" + std::to_string(page) + ext;
}

bool CairoDrawingSurface::OpenOutput() {
    bool pdf = m_settings.output == CairoSurfaceSettings::Output::Pdf;
    FILE *file = nullptr;
    if (!m_settings.path.empty()) {
        m_outputPath = m_settings.path;
        if (pdf)
            file = std::fopen(m_outputPath.c_str(), "wb");
    } else {
        // A fresh name that nobody else can have planted (created exclusively).
        std::string pattern = m_settings.outputFolder + "/Print Job-XXXXXX" + (pdf ? ".pdf" : ".png");
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        // The 4 is the length of ".pdf" or ".png", which must follow the six X characters. For PNG
        // the empty file only reserves the name until EndPage writes page 1 over it.
        int fd = mkstemps(name.data(), 4);
        if (fd < 0)
            return false;
        m_outputPath = name.data();
        if (pdf) {
            file = fdopen(fd, "wb");
            if (!file)
                ::close(fd);
        } else {
            ::close(fd);
        }
    }
    if (pdf) {
        if (!file)
            return false;
        // Stored before the surface is checked, so that CloseOutput closes the file if creating
        // the surface failed.
        m_file = file;
        m_surface = cairo_pdf_surface_create_for_stream(WriteToFile, file,
                                                        m_settings.paperWidth * 72.0 / m_settings.pixelsPerInchX,
                                                        m_settings.paperHeight * 72.0 / m_settings.pixelsPerInchY);
    } else {
        m_surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, m_settings.paperWidth, m_settings.paperHeight);
    }
    if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) {
        CloseOutput();
        return false;
    }
    m_cr = cairo_create(m_surface);
    ApplyTransform();
    return true;
}

// Works on a partly opened output too, as each part is tested first. The order matters: finishing
// the surface still writes through WriteToFile, so the file closes last. Every step runs even
// after a failure, and ok keeps the first one.
bool CairoDrawingSurface::CloseOutput() {
    bool ok = true;
    if (m_cr) {
        ok = cairo_status(m_cr) == CAIRO_STATUS_SUCCESS;
        cairo_destroy(m_cr);
        m_cr = nullptr;
    }
    if (m_surface) {
        // Most of a PDF is written only now: a full disk shows here.
        cairo_surface_finish(m_surface);
        ok = ok && cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(m_surface);
        m_surface = nullptr;
    }
    if (m_file) {
        // cairo does not always pass a failed write on; the stream remembers it.
        FILE *file = static_cast<FILE *>(m_file);
        ok = !std::ferror(file) && ok;
        ok = std::fclose(file) == 0 && ok;
        m_file = nullptr;
    }
    m_pageOpen = false;
    return ok;
}

bool CairoDrawingSurface::StartDocument(const std::string &name) {
    if (m_surface)
        return false;
    m_page = 0;
    if (!OpenOutput())
        return false;
    if (m_settings.output == CairoSurfaceSettings::Output::Pdf)
        cairo_pdf_surface_set_metadata(m_surface, CAIRO_PDF_METADATA_TITLE, name.c_str());
    return true;
}

bool CairoDrawingSurface::StartPage() {
    if (!m_cr || m_pageOpen)
        return false;
    m_pageOpen = true;
    ++m_page;
    if (m_settings.output == CairoSurfaceSettings::Output::Png) {
        // All PNG pages share one image, so the previous page is painted over in white. The matrix
        // and clip are set aside to reach the whole paper, margins included, and restored
        // afterwards.
        cairo_save(m_cr);
        cairo_identity_matrix(m_cr);
        cairo_reset_clip(m_cr);
        cairo_set_source_rgb(m_cr, 1, 1, 1);
        cairo_paint(m_cr);
        cairo_restore(m_cr);
    }
    return true;
}

bool CairoDrawingSurface::EndPage() {
    if (!m_cr || !m_pageOpen)
        return false;
    m_pageOpen = false;
    if (m_settings.output == CairoSurfaceSettings::Output::Png) {
        cairo_surface_flush(m_surface);
        // A PNG page reports its own write failure here; for a PDF, EndPage returns true and
        // failures come out of EndDocument.
        return cairo_surface_write_to_png(m_surface, PngPagePath(m_page).c_str()) == CAIRO_STATUS_SUCCESS;
    }
    cairo_show_page(m_cr);
    return true;
}

bool CairoDrawingSurface::EndDocument() {
    if (!m_surface)
        return false;
    return CloseOutput();
}

} // namespace psys
