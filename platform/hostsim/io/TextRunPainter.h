// Draws a story's composed lines as the story sets them: each character in its family and style
// (FontResolver), size, horizontal scale, colour and tint, raised by its baseline shift, at the
// place the composer gave it; underline and strike-through under and through the characters that
// have them. Glyphs are drawn through cairo's FreeType fonts with their text, so that PDF output
// embeds each face as a subset and text extraction gives the characters back. Without a family of
// its own a character is drawn in the default family; with the composer's fixed metrics in its
// monospaced member, whose advances the fixed widths follow.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/text/TextStyleReader.h"
#include "platform/hostsim/sdk/IDataBase.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_font_face cairo_font_face_t;

namespace hostsim {

struct FontFace;

class TextRunPainter {
public:
    // The fill of a swatch with a tint (below 0: the swatch's own) as red, green and blue; false
    // for a swatch that paints nothing.
    using SwatchColor = std::function<bool(UID swatch, double tint, double rgb[3])>;

    TextRunPainter(cairo_t *cr, IDataBase *db, UID story, SwatchColor color);
    ~TextRunPainter();
    TextRunPainter(const TextRunPainter &) = delete;
    TextRunPainter &operator=(const TextRunPainter &) = delete;

    // The line's characters, in the coordinates the cairo_t has (the line's own).
    void PaintLine(const ComposedLineData &line);

private:
    const CharacterLook &Look(int32_t position);
    const FontFace &FaceOf(const CharacterLook &look);
    cairo_font_face_t *CairoFace(const FontFace &face);

    cairo_t *fCairo;
    std::u16string fText;
    TextStyleReader fReader;
    SwatchColor fColor;
    bool fRealFonts;
    std::map<int32_t, CharacterLook> fLooks;
    std::map<std::pair<std::string, int32_t>, cairo_font_face_t *> fFaces;
};

} // namespace hostsim
