// The faces text is measured and drawn with. A family and style are found through fontconfig and
// the face is read with FreeType. A family fontconfig does not have is drawn in DejaVu Sans of the
// same weight and slant (the family scripts/install-deps.sh installs); each such fallback is
// written to the error stream once and kept in the resolver's log, so that none passes unseen.
// One resolver a session, dropped when the session ends.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

typedef struct FT_LibraryRec_ *FT_Library;
typedef struct FT_FaceRec_ *FT_Face;

namespace hostsim {

struct FontFace {
    std::string family; // the family found (the first of its names)
    std::string style;  // its style name
    std::string file;   // empty when fontconfig found nothing at all
    int32_t index = 0;  // the face's index in its file
    bool fallback = false;
    // In ems: above and below the baseline (both positive), the underline's centre (negative below
    // the baseline) and thickness.
    double ascent = 0.8, descent = 0.2, underlinePosition = -0.1, underlineThickness = 0.05;
};

class FontResolver {
public:
    // The family every text without a font of its own is set in.
    static constexpr const char *kDefaultFamily = "DejaVu Sans";

    static FontResolver &OfSession();
    // Fontconfig keeps what it found until the process ends; it is handed back at exit (after the
    // caller's release of what it built on it, when one is given: the first given counts) so that
    // the leak checker reports only the system's own allocations.
    static void ReleaseFontsAtExit(void (*before)() = nullptr);
    FontResolver();
    ~FontResolver();
    FontResolver(const FontResolver &) = delete;
    FontResolver &operator=(const FontResolver &) = delete;

    // The face of the family in the style ("Regular", "Bold", "Italic", "Bold Italic"…; empty is
    // regular); an empty family is the default family.
    const FontFace &Resolve(const std::string &family, const std::string &style);
    // Whether fontconfig has the family itself (no substitute), asked without logging anything.
    bool HasFamily(const std::string &family);
    // The character's advance in ems, from the face's own metrics (no hinting). A character the
    // face lacks advances as the face's missing-glyph box.
    double Advance(const FontFace &face, char32_t c);
    // One line per fallback: "font family "X" (style "Y") not found; DejaVu Sans Bold used".
    const std::vector<std::string> &FallbackLog() const { return fLog; }

private:
    struct Loaded {
        FontFace face;
        FT_Face ft = nullptr;
        std::unordered_map<char32_t, double> advances;
    };
    Loaded *Find(const FontFace &face);
    FT_Library fLibrary = nullptr;
    std::map<std::pair<std::string, std::string>, std::unique_ptr<Loaded>> fFaces;
    std::vector<std::string> fLog;
};

} // namespace hostsim
