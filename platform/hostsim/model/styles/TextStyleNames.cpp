#include "platform/hostsim/model/styles/TextStyleNames.h"

#include <atomic>

namespace hostsim {

namespace text_style_names {

std::atomic<int32_t> gLanguage{3};

struct Row {
    int32_t language;
    const char16_t *stored;
    const char16_t *shown;
};

// The stored names are the host's own; what it shows for them depends on the interface language.
constexpr Row kRows[] = {
    {2, u"[No paragraph style]", u"[Kein Absatzformat]"},
    {2, u"[No character style]", u"[Kein Zeichenformat]"},
    {2, u"NormalParagraphStyle", u"[Einfacher Absatz]"},
    {3, u"[No paragraph style]", u"[No Paragraph Style]"},
    {3, u"[No character style]", u"[No Character Style]"},
    {3, u"NormalParagraphStyle", u"[Basic Paragraph]"},
    {4, u"[No paragraph style]", u"[Aucun style]"},
    {4, u"[No character style]", u"[Aucun style]"},
    {4, u"NormalParagraphStyle", u"[Paragraphe standard]"},
    {8, u"[No paragraph style]", u"[Ei kappaletyyli\u00E4]"},
    {8, u"[No character style]", u"[Ei mit\u00E4\u00E4n]"},
    {8, u"NormalParagraphStyle", u"[Peruskappale]"},
    {9, u"[No paragraph style]", u"[Inget styckeformat]"},
    {9, u"[No character style]", u"[Inget]"},
    {9, u"NormalParagraphStyle", u"[Allm\u00E4nt styckeformat]"},
    {10, u"[No paragraph style]", u"[Intet afsnitsformat]"},
    {10, u"[No character style]", u"[Ingen]"},
    {10, u"NormalParagraphStyle", u"[Grundl\u00E6ggende afsnit]"},
    {11, u"[No paragraph style]", u"[Geen alineastijl]"},
    {11, u"[No character style]", u"[Geen]"},
    {11, u"NormalParagraphStyle", u"[Basisalinea]"},
    // The root table and cell styles and the basic table style.
    {2, u"[No Table Style]", u"[Kein Tabellenformat]"},
    {2, u"[Basic Table]", u"[Einfache Tabelle]"},
    {2, u"[None]", u"[Ohne]"},
    {4, u"[No Table Style]", u"[Aucun style  de tableau]"},
    {4, u"[Basic Table]", u"[Tableau simple]"},
    {4, u"[None]", u"[Sans]"},
    {8, u"[No Table Style]", u"[Ei taulukkotyyli\u00E4]"},
    {8, u"[Basic Table]", u"[Perustaulukko]"},
    {8, u"[None]", u"[Ei mit\u00E4\u00E4n]"},
    {9, u"[No Table Style]", u"[Inget tabellformat]"},
    {9, u"[Basic Table]", u"[Grundl\u00E4ggande tabell]"},
    {9, u"[None]", u"Inget"},
    {10, u"[No Table Style]", u"[Intet tabelformat]"},
    {10, u"[Basic Table]", u"[Grundl\u00E6ggende tabel]"},
    {10, u"[None]", u"Ingen"},
    {11, u"[No Table Style]", u"[Geen tabelstijl]"},
    {11, u"[Basic Table]", u"[Basistabel]"},
    {11, u"[None]", u"Geen"},
};

} // namespace text_style_names

void TextStyleNames::SetInterfaceLanguage(int32_t language) {
    text_style_names::gLanguage = language;
}

int32_t TextStyleNames::InterfaceLanguage() {
    return text_style_names::gLanguage;
}

std::u16string TextStyleNames::DisplayName(const std::u16string &stored) {
    const int32_t language = InterfaceLanguage();
    for (const text_style_names::Row &row : text_style_names::kRows)
        if (row.language == language && stored == row.stored)
            return row.shown;
    return stored;
}

} // namespace hostsim
