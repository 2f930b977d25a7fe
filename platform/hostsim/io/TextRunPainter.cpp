/*
 * Paints one composed line of text with cairo, each character at the position the composer gave
 * it. PaintLine first turns the line's runs into a flat list of placed characters, then splits
 * that list into stretches of equal look and paints each one with its colour, face, glyphs and
 * decorations. Looks and cairo faces are cached in the painter, so repeated lines cost little, and
 * the faces are released when it is destroyed.
 */
#include "platform/hostsim/io/TextRunPainter.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <vector>

#include "platform/hostsim/model/text/FontResolver.h"
#include "platform/hostsim/model/text/HostRealMetrics.h"

namespace hostsim {

namespace text_run_painter {

constexpr const char *kFixedFamily = "DejaVu Sans Mono";

// Characters that leave ink: not white space, line ends, the soft hyphen, the second half of a
// surrogate pair, nor the anchors of owned items.
bool Inks(char32_t c) {
    // The low surrogate range is excluded because PaintLine has already merged the pair into the
    // entry of its first half.
    return c > 0x20 && c != 0x7F && c != 0xA0 && c != 0xAD && !(c >= 0xDC00 && c < 0xE000) && c != 0xFFFC &&
           c != 0xFEFF;
}

// Shorter codes take fewer bytes: U+00E9 becomes C3 A9, and U+20AC becomes E2 82 AC.
void AppendUtf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Compares all the fields that PaintLine uses. A new field that affects painting must be added
// here, or a stretch would take its value from the first character alone.
bool SameLook(const CharacterLook &a, const CharacterLook &b) {
    return a.family == b.family && a.style == b.style && a.size == b.size && a.horizontalScale == b.horizontalScale &&
           a.baselineShift == b.baselineShift && a.color == b.color && a.tint == b.tint && a.underline == b.underline &&
           a.strikeThrough == b.strikeThrough;
}

// One text position with its code, left edge and advance; the second half of a surrogate pair
// keeps an entry of its own.
struct Placed {
    int32_t at = 0;
    char32_t code = 0;
    double x = 0, width = 0;
};

} // namespace text_run_painter

TextRunPainter::TextRunPainter(cairo_t *cr, IDataBase *db, UID story, SwatchColor color)
    : fCairo(cr), fText(HostText::GetText(db, story)), fReader(db, story), fColor(std::move(color)),
      fRealFonts(HostRealMetrics::Active()) {}

TextRunPainter::~TextRunPainter() {
    // Entries may be null, as CairoFace also remembers files that gave no face.
    for (auto &entry : fFaces)
        if (entry.second)
            cairo_font_face_destroy(entry.second);
}

// The reader is asked once per position; later calls return the stored look.
const CharacterLook &TextRunPainter::Look(int32_t position) {
    auto it = fLooks.find(position);
    if (it == fLooks.end())
        it = fLooks.emplace(position, fReader.Character(position)).first;
    return it->second;
}

// A look without a family falls back to the resolver's default with real fonts, otherwise to the
// fixed family.
const FontFace &TextRunPainter::FaceOf(const CharacterLook &look) {
    const std::string family = !look.family.empty() ? look.family
                               : fRealFonts         ? FontResolver::kDefaultFamily
                                                    : text_run_painter::kFixedFamily;
    return FontResolver::OfSession().Resolve(family, look.style);
}

// Returns a face owned by the cache, which callers must not destroy, or null when the font has no
// file or cannot be loaded.
cairo_font_face_t *TextRunPainter::CairoFace(const FontFace &face) {
    if (face.file.empty())
        return nullptr;
    const auto key = std::make_pair(face.file, face.index);
    if (auto it = fFaces.find(key); it != fFaces.end())
        return it->second;
    cairo_font_face_t *made = nullptr;
    if (FcPattern *pattern = FcPatternCreate()) {
        FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8 *>(face.file.c_str()));
        FcPatternAddInteger(pattern, FC_INDEX, face.index);
        made = cairo_ft_font_face_create_for_pattern(pattern);
        FcPatternDestroy(pattern);
        if (made && cairo_font_face_status(made) != CAIRO_STATUS_SUCCESS) {
            cairo_font_face_destroy(made);
            made = nullptr;
        }
    }
    // A failure is stored as null too, so a bad file is tried only once.
    fFaces.emplace(key, made);
    return made;
}

void TextRunPainter::PaintLine(const ComposedLineData &line) {
    using text_run_painter::Placed;
    std::vector<Placed> placed;
    for (const ComposedRunData &run : line.runs) {
        // Positions add up from the run's left edge, so characters that are not shown still move
        // those after them.
        double x = run.left;
        for (int32_t i = 0; i < run.count; ++i) {
            const size_t at = static_cast<size_t>(run.start + i);
            if (at >= fText.size())
                break;
            char32_t c = fText[at];
            if (c >= 0xD800 && c < 0xDC00 && at + 1 < fText.size()) // a surrogate pair: one glyph
                c = 0x10000 + ((c - 0xD800) << 10) + (fText[at + 1] - 0xDC00);
            // A character without a width from the composer counts as zero wide.
            const double width = static_cast<size_t>(i) < run.widths.size() ? run.widths[static_cast<size_t>(i)] : 0.0;
            placed.push_back({static_cast<int32_t>(at), c, x, width});
            x += width;
        }
    }
    // Decorations stop at the line's last ink, not at its trailing spaces.
    double inkEnd = 0;
    // For two letters and two spaces from x 10 with widths 6, 6, 3 and 3, the ink ends at 22, not
    // 28.
    for (const Placed &p : placed)
        if (text_run_painter::Inks(p.code))
            inkEnd = p.x + p.width;
    for (size_t first = 0; first < placed.size();) {
        const CharacterLook look = Look(placed[first].at);
        size_t last = first + 1;
        while (last < placed.size() && text_run_painter::SameLook(Look(placed[last].at), look))
            ++last;
        double rgb[3] = {0, 0, 0};
        // No colour set means black. A colour that cannot be resolved leaves the whole stretch
        // unpainted, decorations included.
        const bool inks = look.color == kInvalidUID || (fColor && fColor(look.color, look.tint, rgb));
        if (inks) {
            const FontFace &face = FaceOf(look);
            // Subtracted because y grows downwards: a positive shift raises the text.
            const double y = line.baseline - look.baselineShift;
            cairo_save(fCairo);
            cairo_set_source_rgb(fCairo, rgb[0], rgb[1], rgb[2]);
            std::string utf8;
            std::vector<const Placed *> shown;
            // Spaces go into the PDF too: its readers then find the words where the composer put them.
            for (size_t k = first; k < last; ++k) {
                // U+0020 is the only inkless character let through; tabs, line ends and anchors
                // are left out of the text.
                if (text_run_painter::Inks(placed[k].code) || placed[k].code == u' ') {
                    text_run_painter::AppendUtf8(utf8, placed[k].code);
                    shown.push_back(&placed[k]);
                }
            }
            cairo_font_face_t *cairoFace = CairoFace(face);
            if (cairoFace && !shown.empty()) {
                cairo_set_font_face(fCairo, cairoFace);
                cairo_matrix_t size;
                // The horizontal scale widens only the x axis: size 12 at 0.8 gives 9.6 by 12.
                cairo_matrix_init(&size, look.size * look.horizontalScale, 0, 0, look.size, 0, 0);
                cairo_set_font_matrix(fCairo, &size);
                cairo_font_options_t *options = cairo_font_options_create();
                // Hinting would round shapes and advances to the pixel grid, away from the
                // composer's unrounded positions.
                cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
                cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
                cairo_set_font_options(fCairo, options);
                cairo_font_options_destroy(options);
                cairo_glyph_t *glyphs = nullptr;
                cairo_text_cluster_t *clusters = nullptr;
                int glyphCount = 0, clusterCount = 0;
                cairo_text_cluster_flags_t flags{};
                const cairo_status_t status = cairo_scaled_font_text_to_glyphs(
                    cairo_get_scaled_font(fCairo), 0, y, utf8.data(), static_cast<int>(utf8.size()), &glyphs,
                    &glyphCount, &clusters, &clusterCount, &flags);
                // Positions are assigned index by index, which works only with exactly one glyph
                // per shown character. The clusters tie the glyphs to their text, so that a PDF
                // can be searched.
                if (status == CAIRO_STATUS_SUCCESS && glyphCount == static_cast<int>(shown.size())) {
                    // Every glyph where the composer put its character.
                    for (int g = 0; g < glyphCount; ++g) {
                        glyphs[g].x = shown[static_cast<size_t>(g)]->x;
                        glyphs[g].y = y;
                    }
                    cairo_show_text_glyphs(fCairo, utf8.data(), static_cast<int>(utf8.size()), glyphs, glyphCount,
                                           clusters, clusterCount, flags);
                } else {
                    // Otherwise each character is drawn by itself, still at its composed position.
                    for (const Placed *p : shown) {
                        std::string one;
                        text_run_painter::AppendUtf8(one, p->code);
                        cairo_move_to(fCairo, p->x, y);
                        cairo_show_text(fCairo, one.c_str());
                    }
                }
                cairo_glyph_free(glyphs);
                cairo_text_cluster_free(clusters);
            }
            const double from = placed[first].x;
            // Decorations are drawn even when no cairo face was found, and they end at the line's
            // last ink at the latest.
            const double to = std::min(placed[last - 1].x + placed[last - 1].width, inkEnd);
            // Never thinner than 0.25: a thickness of 0.05 at size 4 would be 0.2.
            const double thickness = std::max(0.25, face.underlineThickness * look.size);
            if (to > from && look.underline) {
                // The bar is centred on the underline position, which is a fraction of the size
                // and negative below the baseline: -0.1 at size 10 puts its middle 1 below y.
                cairo_rectangle(fCairo, from, y - face.underlinePosition * look.size - thickness / 2, to - from,
                                thickness);
                cairo_fill(fCairo);
            }
            if (to > from && look.strikeThrough) {
                // Through the middle of the lower-case letters.
                cairo_rectangle(fCairo, from, y - 0.28 * look.size - thickness / 2, to - from, thickness);
                cairo_fill(fCairo);
            }
            // Drops this stretch's colour, font and options before the next one.
            cairo_restore(fCairo);
        }
        first = last;
    }
}

} // namespace hostsim
