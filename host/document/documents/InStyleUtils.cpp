#include "host/document/documents/InStyleUtils.h"

#include "ix/core/IxPlugin.h"

namespace in_style_utils {

struct BuiltInName {
    const char16_t *english;
    const char16_t *local;
    int32_t language;
};

// The host shows the built-in styles under these names; English (3) keeps its own.
constexpr BuiltInName kBuiltInNames[] = {
    {u"[None]", u"[Ohne]", 2},
    {u"[Basic Graphics Frame]", u"[Einfacher Grafikrahmen]", 2},
    {u"[Basic Text Frame]", u"[Einfacher Textrahmen]", 2},
    {u"[None]", u"[Sans]", 4},
    {u"[Basic Graphics Frame]", u"[Bloc graphique standard]", 4},
    {u"[Basic Text Frame]", u"[Bloc de texte standard]", 4},
    {u"[None]", u"[Ei mit\u00E4\u00E4n]", 8},
    {u"[Basic Graphics Frame]", u"[Perusgrafiikkakehys]", 8},
    {u"[Basic Text Frame]", u"[Perustekstikehys]", 8},
    {u"[None]", u"[Ingen]", 10},
    {u"[Basic Graphics Frame]", u"[Grundl\u00E6ggende...grafik ramme]", 10},
    {u"[Basic Text Frame]", u"[Grundl\u00E6ggende...tekstramme]", 10},
    {u"[None]", u"[Geen]", 11},
    {u"[Basic Graphics Frame]", u"[Basisafbeeldingskader]", 11},
    {u"[Basic Text Frame]", u"[Basistekstkader]", 11},
    {u"[None]", u"[Inget]", 9},
    {u"[Basic Graphics Frame]", u"[Enkel bildram]", 9},
    {u"[Basic Text Frame]", u"[Enkel textram]", 9},
    {nullptr, nullptr, 0},
};

int32_t InterfaceLanguage() {
    const IxPlugin *plugin = IxPlugin::Get();
    // Without a plug-in object the framework's default language holds.
    return plugin ? plugin->GetLanguage() : 2;
}

} // namespace in_style_utils

int32_t InStyleUtils::MapBuiltInObjectStyleName(const ZTWString &name, int32_t toInterfaceLanguage, ZTWString &result) {
    result = name;
    const int32_t language = in_style_utils::InterfaceLanguage();
    for (const in_style_utils::BuiltInName *row = in_style_utils::kBuiltInNames; row->english; ++row) {
        if (row->language != language)
            continue;
        const char16_t *from = toInterfaceLanguage ? row->english : row->local;
        if (name.CompareNoCase(from) == 0) {
            result = toInterfaceLanguage ? row->local : row->english;
            return 1;
        }
    }
    return 0;
}
