/*
 * Turns a family and style into one cached face with its metrics in ems, and measures characters
 * against it. Resolve asks fontconfig, logs a substitute, then opens the file with FreeType.
 * Advance must be given the very reference Resolve returned, because it finds the open face by
 * address. OfSession makes the shared resolver on first use and drops it when the runtime stops,
 * while fontconfig itself is released at process exit.
 */
#include "platform/hostsim/model/text/FontResolver.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "platform/hostsim/runtime/HostRuntime.h"

namespace hostsim {

namespace font_resolver {

// Works byte by byte. The unsigned char parameter matters: std::tolower is undefined for negative
// values, which bytes beyond ASCII are where char is signed.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::unique_ptr<FontResolver> &Instance() {
    static std::unique_ptr<FontResolver> instance;
    return instance;
}

struct Match {
    std::vector<std::string> families; // every name the face answers to, lower case
    std::string family, style, file;
    int32_t index = 0;
};

// What fontconfig gives for the family with the weight and slant the style names.
Match MatchFont(const std::string &family, const std::string &style) {
    Match out;
    FcPattern *pattern = FcPatternCreate();
    if (!pattern)
        return out;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.c_str()));
    const std::string s = Lower(style);
    // The style is searched for words, so "Bold Italic" sets both weight and slant, "SemiBold"
    // counts as bold, and "Light" or an empty style asks for the regular weight.
    FcPatternAddInteger(pattern, FC_WEIGHT, s.find("bold") != std::string::npos ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    const bool slanted = s.find("italic") != std::string::npos || s.find("oblique") != std::string::npos;
    FcPatternAddInteger(pattern, FC_SLANT, slanted ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return out;
    // The strings fontconfig returns belong to match, so they are copied before it is destroyed.
    FcChar8 *text = nullptr;
    for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &text) == FcResultMatch; ++n) {
        const std::string name = reinterpret_cast<const char *>(text);
        if (n == 0)
            out.family = name;
        out.families.push_back(Lower(name));
    }
    if (FcPatternGetString(match, FC_STYLE, 0, &text) == FcResultMatch)
        out.style = reinterpret_cast<const char *>(text);
    if (FcPatternGetString(match, FC_FILE, 0, &text) == FcResultMatch)
        out.file = reinterpret_cast<const char *>(text);
    int index = 0;
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch)
        out.index = index;
    FcPatternDestroy(match);
    return out;
}

// What runs at exit before fontconfig is released.
void (*&BeforeRelease())() {
    static void (*before)() = nullptr;
    return before;
}

// Fontconfig offers a substitute for a family it lacks, so a match proves nothing until the wanted
// name is found among the face's names.
bool Answers(const Match &m, const std::string &family) {
    return std::find(m.families.begin(), m.families.end(), Lower(family)) != m.families.end();
}

} // namespace font_resolver

// A later call without a callback does not clear the one kept. A callback given after OfSession's
// bare call still runs, because it is looked up at exit.
void FontResolver::ReleaseFontsAtExit(void (*before)()) {
    if (before && !font_resolver::BeforeRelease())
        font_resolver::BeforeRelease() = before;
    static const bool registered = [] {
        std::atexit([] {
            if (void (*release)() = font_resolver::BeforeRelease())
                release();
            FcFini();
        });
        return true;
    }();
    (void)registered;
}

FontResolver &FontResolver::OfSession() {
    std::unique_ptr<FontResolver> &instance = font_resolver::Instance();
    // The stop hook empties the instance, so the next session comes through here again. References
    // from Resolve end with the old resolver.
    if (!instance) {
        ReleaseFontsAtExit();
        instance = std::make_unique<FontResolver>();
        HostRuntime::Get().OnStop([] { font_resolver::Instance().reset(); });
    }
    return *instance;
}

FontResolver::FontResolver() {
    if (FT_Init_FreeType(&fLibrary) != 0)
        fLibrary = nullptr;
}

FontResolver::~FontResolver() {
    // Faces go first: FT_Done_FreeType also destroys the faces its library still has, so closing
    // one afterwards would touch freed memory.
    for (auto &entry : fFaces)
        if (entry.second->ft)
            FT_Done_Face(entry.second->ft);
    if (fLibrary)
        FT_Done_FreeType(fLibrary);
}

// The cache ignores case in the style but not in the family. The reference stays valid as long as
// the resolver, since Loaded sits on the heap and no entry is removed earlier.
const FontFace &FontResolver::Resolve(const std::string &family, const std::string &style) {
    using font_resolver::Lower;
    using font_resolver::Match;
    const std::string wanted = family.empty() ? kDefaultFamily : family;
    const auto key = std::make_pair(wanted, Lower(style));
    if (auto it = fFaces.find(key); it != fFaces.end())
        return it->second->face;
    auto loaded = std::make_unique<Loaded>();
    Match m = font_resolver::MatchFont(wanted, style);
    const std::string asked = Lower(style), found = Lower(m.style);
    const bool bold = asked.find("bold") != std::string::npos;
    const bool slanted = asked.find("italic") != std::string::npos || asked.find("oblique") != std::string::npos;
    // Asking for "Bold Italic" and getting "Bold" lands here because of the missing slant;
    // "Oblique" would do for "Italic".
    if (font_resolver::Answers(m, wanted) &&
        ((bold && found.find("bold") == std::string::npos) ||
         (slanted && found.find("italic") == std::string::npos && found.find("oblique") == std::string::npos))) {
        // The family without the style asked for: said as well.
        loaded->face.fallback = true;
        const std::string line =
            "font style \"" + style + "\" of \"" + wanted + "\" not found; " + m.family + " " + m.style + " used";
        fLog.push_back(line);
        std::fprintf(stderr, "layout-host: %s\n", line.c_str());
    } else if (!font_resolver::Answers(m, wanted)) {
        // Never a silent substitute: the fallback is said once per family and style.
        Match fallback = font_resolver::MatchFont(kDefaultFamily, style);
        // If the default family gives no file either, the substitute fontconfig chose first is
        // kept.
        if (!fallback.file.empty())
            m = fallback;
        loaded->face.fallback = true;
        const std::string line = "font family \"" + wanted + "\" (style \"" + (style.empty() ? "Regular" : style) +
                                 "\") not found; " + m.family + " " + m.style + " used";
        fLog.push_back(line);
        std::fprintf(stderr, "layout-host: %s\n", line.c_str());
    }
    FontFace &face = loaded->face;
    face.family = m.family;
    face.style = m.style;
    face.file = m.file;
    face.index = m.index;
    // The metrics are divided by units_per_EM, so it must be above zero. A face that fails here
    // keeps FontFace's default metrics, and Advance answers 0.6 for it.
    if (fLibrary && !face.file.empty() && FT_New_Face(fLibrary, face.file.c_str(), face.index, &loaded->ft) == 0 &&
        loaded->ft->units_per_EM > 0) {
        const double em = loaded->ft->units_per_EM;
        face.ascent = loaded->ft->ascender / em;
        // FreeType gives the descender as negative below the baseline: -500 in an em of 2000 units
        // becomes a descent of 0.25.
        face.descent = -loaded->ft->descender / em;
        face.underlinePosition = loaded->ft->underline_position / em;
        face.underlineThickness = loaded->ft->underline_thickness / em;
    } else {
        loaded->ft = nullptr;
    }
    return fFaces.emplace(key, std::move(loaded)).first->second->face;
}

bool FontResolver::HasFamily(const std::string &family) {
    return !family.empty() && font_resolver::Answers(font_resolver::MatchFont(family, std::string()), family);
}

FontResolver::Loaded *FontResolver::Find(const FontFace &face) {
    for (auto &entry : fFaces)
        if (&entry.second->face == &face)
            return entry.second.get();
    return nullptr;
}

double FontResolver::Advance(const FontFace &face, char32_t c) {
    Loaded *loaded = Find(face);
    if (!loaded || !loaded->ft)
        return 0.6; // no face at all: the fixed composer's share of an em
    if (auto it = loaded->advances.find(c); it != loaded->advances.end())
        return it->second;
    // Unscaled advances come in font units: 1024 in an em of 2048 gives 0.5. A character that
    // fails to load is cached at 0.6 and not tried again.
    double advance = 0.6;
    if (FT_Load_Char(loaded->ft, c, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
        advance = static_cast<double>(loaded->ft->glyph->advance.x) / loaded->ft->units_per_EM;
    loaded->advances.emplace(c, advance);
    return advance;
}

} // namespace hostsim
