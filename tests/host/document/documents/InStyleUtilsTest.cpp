#include "host/document/documents/InStyleUtils.h"

#include "host/core/IxPluginImpl.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

namespace in_style_utils_test {

struct MapCase {
    int32_t language;
    const char16_t *name;
    int32_t toInterfaceLanguage;
    const char16_t *result;
    int32_t matched;
};

TEST(InStyleUtilsTest, BuiltInObjectStyleNamesMapBetweenEnglishAndTheInterfaceLanguage) {
    hosttest::HostSlots slots;
    hosttest::RecordingPlugin plugin;
    const MapCase cases[] = {
        {2, u"[none]", 1, u"[Ohne]", 1}, // any case of the English name
        {3, u"[none]", 1, u"[none]", 0}, // English has no rows
        {4, u"[Sans]", 0, u"[None]", 1}, // back to English
        {2, u"[Sans]", 0, u"[Sans]", 0}, // another language's name
        {2, u"[Basic Text Frame]", 1, u"[Einfacher Textrahmen]", 1},
        {2, u"[EINFACHER GRAFIKRAHMEN]", 0, u"[Basic Graphics Frame]", 1},
        {8, u"[None]", 1, u"[Ei mit\u00E4\u00E4n]", 1},
        {10, u"[Basic Graphics Frame]", 1, u"[Grundl\u00E6ggende...grafik ramme]", 1}, // three full stops
        {11, u"[Basistekstkader]", 0, u"[Basic Text Frame]", 1},
        {9, u"[Basic Text Frame]", 1, u"[Enkel textram]", 1},
        {4, u"[Bloc de texte standard]", 1, u"[Bloc de texte standard]", 0}, // already local
        {2, u"Frames", 1, u"Frames", 0},
        {5, u"[None]", 1, u"[None]", 0},
    };
    for (const MapCase &c : cases) {
        ASSERT_EQ(plugin.GetImpl()->SetLanguage(c.language, c.language), 0);
        ZTWString result(u"stale");
        SCOPED_TRACE(testing::Message() << "language " << c.language << " case " << (&c - cases));
        EXPECT_EQ(InStyleUtils::MapBuiltInObjectStyleName(ZTWString(c.name), c.toInterfaceLanguage, result), c.matched);
        EXPECT_EQ(result.Compare(c.result), 0);
    }
}

} // namespace in_style_utils_test
