// The core module of the placeholder fields without a host: its settings from the central
// configuration, its definition cache per catalogue type and language, and the field list.
#include "base/core/container/LBArray64.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/ktyData.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/plhData.h"
#include "modules/fields/ModField.h"

#include "datamodel/fdfData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mod_field_test {

// Built from pointer and length, so a comparison covers the whole text and does not stop at a zero
// character inside it.
std::u16string U(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

// Each UTF-16 unit is cut down to one char, which keeps ASCII readable but loses the upper byte of
// anything wider: U+2014 would come out as 0x14. Settings that may hold such characters are
// therefore compared through U, and this form serves ASCII values and trace messages.
std::string Narrow(const ZTWString &text) {
    std::string out;
    for (char16_t c : U(text))
        out += static_cast<char>(c);
    return out;
}

// The central configuration's "VESK" tree as the module reads it: values by (section, key), and
// with an empty key the section's key names, tab-separated, in the order they were put.
class CentralTree : public ZTWConfig {
public:
    using ZTWConfig::GetString;

    // The three listing calls and SetString are stubs that report 0 and leave their arguments
    // alone; the tree answers through GetString.
    int32_t GetSections(ZTWStrArr &) override { return 0; }
    int32_t GetEntries(const ZTWString &, ZTWStrArr &, ZTWStrArr &) override { return 0; }
    int32_t GetKeys(const ZTWString &, ZTWStrArr &) override { return 0; }
    // The section is not a parameter: it comes from the base class's m_section, so a caller has to
    // select it before asking. The result is the list's length for an empty key, 1 for a stored
    // value and 0 when the fallback was used.
    int32_t GetString(const ZTWString &key, ZTWString &out, const char16_t *fallback) override {
        const std::u16string section = U(m_section);
        // With the keys "b", "a" and "c" put in that order the text is "b\ta\tc" and the result 5.
        // A section without keys gives an empty text and 0.
        if (key.IsEmpty()) {
            std::u16string list;
            for (const auto &[s, k] : order)
                if (s == section)
                    list += (list.empty() ? u"" : u"\t") + k;
            out = ZTWString(list.c_str(), static_cast<int32_t>(list.size()));
            return out.GetLength();
        }
        // A key stored with an empty value counts as found: the text is empty, the result is 1 and
        // the fallback is not used. The cases with an empty setting rely on this difference from
        // an absent key.
        auto it = values.find({section, U(key)});
        if (it != values.end()) {
            out = ZTWString(it->second.c_str(), static_cast<int32_t>(it->second.size()));
            return 1;
        }
        // A null fallback is turned into an empty text, so the caller's earlier content of out
        // does not survive a missing key.
        out = fallback ? ZTWString(fallback) : ZTWString();
        return 0;
    }
    int32_t SetString(const ZTWString &, const ZTWString &) override { return 0; }

    // Putting a key a second time replaces its value but keeps its first place in the list, so a
    // name is not listed twice.
    void Put(const char16_t *section, const char16_t *key, const char16_t *value) {
        if (!values.count({section, key}))
            order.emplace_back(section, key);
        values[{section, key}] = value;
    }

    // The two containers are kept in step by Put alone. Erasing from values directly leaves the
    // name in order, so a listing still shows the key while reading it gives the fallback.
    std::map<std::pair<std::u16string, std::u16string>, std::u16string> values;
    std::vector<std::pair<std::u16string, std::u16string>> order;
};

// Copies the table in its stored sequence, because the order of the entries is part of what the
// tests compare.
std::vector<std::pair<std::u16string, std::u16string>> Replacements(const ModField &fields) {
    std::vector<std::pair<std::u16string, std::u16string>> out;
    const _TrEntry2Arr &table = fields.GetReplacements();
    for (int32_t i = 0; i < table.GetCount(); ++i)
        out.emplace_back(U(table.GetAt(i).from), U(table.GetAt(i).to));
    return out;
}

TEST(ModFieldSettingsTest, ANewModuleAndAMissingTreeKeepTheDefaults) {
    ModField fields;
    EXPECT_EQ(fields.GetModuleId(), 1011);
    // A null tree is accepted with result 0, and the values set by the constructor must still
    // stand afterwards.
    ASSERT_EQ(fields.ReadFieldSettingsFrom(nullptr), 0);
    EXPECT_EQ(Narrow(fields.GetEmptyString()), "-");
    EXPECT_TRUE(fields.GetEmptyPaginaString().IsEmpty());
    EXPECT_EQ(Narrow(fields.GetDefaultDbItemSeparator()), ",");
    EXPECT_EQ(fields.GetDecimals(), 2);
    EXPECT_EQ(fields.GetUseTemplateForEmpty(), 0);
    EXPECT_EQ(fields.GetCharUppercase(), 0);
    EXPECT_EQ(fields.GetTrimDecimals(), 0);
    EXPECT_EQ(fields.GetReplacements().GetCount(), 0);
}

// Here the tree exists but holds no keys, so the values come from the fallbacks handed to
// GetString and from the module's handling of empty results, not from a skipped read.
TEST(ModFieldSettingsTest, AnEmptyPlaceholderSectionGivesTheDefaultsOfTheKeys) {
    ModField fields;
    CentralTree central;
    ASSERT_EQ(fields.ReadFieldSettingsFrom(&central), 0);
    EXPECT_EQ(Narrow(fields.GetEmptyString()), "-");
    EXPECT_EQ(Narrow(fields.GetArticleOrderStartsWith()), "1");
    // An empty database item separator becomes ",".
    EXPECT_EQ(Narrow(fields.GetDbItemSeparator()), ",");
    EXPECT_TRUE(fields.GetItemSeparator().IsEmpty());
    EXPECT_EQ(fields.GetAlternativeFieldTranslations(), 0);
}

// The reference is decoded when it makes up the entire value: "&#", decimal digits, ";". So
// "&#32;" becomes a space and "&#8212;" becomes U+2014, while a hexadecimal form, a trailing
// character, missing digits or a stray ";" leave the value unchanged. An empty value becomes "-".
TEST(ModFieldSettingsTest, TheEmptyTextTakesOneDecimalCharacterReferenceElseTheValueAsItStands) {
    const struct {
        const char16_t *setting;
        const char16_t *text;
    } cases[] = {
        {u"&#32;", u" "}, {u"&#x20;", u"&#x20;"}, {u"&#32;x", u"&#32;x"},  {u"", u"-"},
        {u"&#;", u"&#;"}, {u"n/a", u"n/a"},       {u"&#8212;", u"\u2014"}, {u"&#3;2;", u"&#3;2;"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Narrow(ZTWString(c.setting)));
        // The conversion is checked twice, first by itself and then through a settings read, so a
        // read that bypassed it would show up.
        EXPECT_EQ(U(ModField::EmptyTextOf(ZTWString(c.setting))), std::u16string(c.text));
        ModField fields;
        CentralTree central;
        central.Put(u"Placeholder", u"EmptyString", c.setting);
        ASSERT_EQ(fields.ReadFieldSettingsFrom(&central), 0);
        EXPECT_EQ(U(fields.GetEmptyString()), std::u16string(c.text));
    }
}

TEST(ModFieldSettingsTest, StringsAndFlagsOfThePlaceholderSection) {
    ModField fields;
    CentralTree central;
    central.Put(u"Placeholder", u"ArticleOrderStartsWith", u"A1");
    central.Put(u"Placeholder", u"EmptyPaginaString", u"?");
    central.Put(u"Placeholder", u"ItemSeparator", u" / ");
    central.Put(u"Placeholder", u"DbItemSeparator", u";");
    central.Put(u"Placeholder", u"ExportFileNamePattern", u"$(DOC)");
    // The four switches use different spellings of on, "J", "Y", "1" and "yes", and each must
    // arrive as 1.
    central.Put(u"Placeholder", u"UseTemplateForEmpty", u"J");
    central.Put(u"Placeholder", u"CharUppercase", u"Y");
    central.Put(u"Placeholder", u"TrimDecimals", u"1");
    central.Put(u"Placeholder", u"ConcatOrderPrePostfix", u"yes");
    // Neither on nor off: the default stays.
    central.Put(u"Placeholder", u"AflListOnlyVisibleAttributes", u"x");
    central.Put(u"Features", u"AlternativeFieldTranslations", u"1");
    ASSERT_EQ(fields.ReadFieldSettingsFrom(&central), 0);
    // One character of the setting is kept: "A1" is stored as "A".
    EXPECT_EQ(Narrow(fields.GetArticleOrderStartsWith()), "A");
    EXPECT_EQ(Narrow(fields.GetEmptyPaginaString()), "?");
    EXPECT_EQ(Narrow(fields.GetItemSeparator()), " / ");
    EXPECT_EQ(Narrow(fields.GetDbItemSeparator()), ";");
    EXPECT_EQ(Narrow(fields.GetExportFileNamePattern()), "$(DOC)");
    EXPECT_EQ(fields.GetUseTemplateForEmpty(), 1);
    EXPECT_EQ(fields.GetCharUppercase(), 1);
    EXPECT_EQ(fields.GetTrimDecimals(), 1);
    EXPECT_EQ(fields.GetConcatOrderPrePostfix(), 1);
    EXPECT_EQ(fields.GetOnlyVisibleAttributes(), 0);
    EXPECT_EQ(fields.GetAlternativeFieldTranslations(), 1);

    // Read again with the switch off: nothing of the last read sticks.
    central.Put(u"Placeholder", u"CharUppercase", u"N");
    // This switch is removed rather than set to off, while CharUppercase gets an explicit "N".
    // Both ways must bring the value back to 0 on a module that had read 1 before.
    central.values.erase({u"Features", u"AlternativeFieldTranslations"});
    ASSERT_EQ(fields.ReadFieldSettingsFrom(&central), 0);
    EXPECT_EQ(fields.GetCharUppercase(), 0);
    EXPECT_EQ(fields.GetAlternativeFieldTranslations(), 0);
}

// ReplacementOrder steers the table and does not become an entry itself. With the keys b, a, c and
// the order "{c}{x}", c comes first, x is passed over because no such key exists, and the rest
// follows descending as b, a.
TEST(ModFieldSettingsTest, TheReplacementTableTakesTheNamedOrderFirstThenTheRestDescending) {
    struct Case {
        const char *name;
        std::vector<std::pair<const char16_t *, const char16_t *>> keys;
        std::vector<std::pair<std::u16string, std::u16string>> table;
    };
    // The second case tells the two sort orders apart: descending by code units would give ct, b,
    // EUR, since capital E lies below the small letters, whereas the locale's order gives EUR, ct,
    // b. In the third case "a" is named by the order and still dropped, because its value is
    // empty.
    const Case cases[] = {
        {"order names one key and one that is absent",
         {{u"b", u"B"}, {u"a", u"A"}, {u"c", u"C"}, {u"ReplacementOrder", u"{c}{x}"}},
         {{u"c", u"C"}, {u"b", u"B"}, {u"a", u"A"}}},
        {"no order: descending in the locale's order, not by code units",
         {{u"EUR", u"\u20ac"}, {u"ct", u"\u00a2"}, {u"b", u"B"}},
         {{u"EUR", u"\u20ac"}, {u"ct", u"\u00a2"}, {u"b", u"B"}}},
        {"a key without value adds nothing; empty braces name nothing",
         {{u"a", u""}, {u"b", u"B"}, {u"ReplacementOrder", u"{}{a}{b}"}},
         {{u"b", u"B"}}},
        {"the order's own sequence wins over the sort",
         {{u"a", u"A"}, {u"b", u"B"}, {u"c", u"C"}, {u"ReplacementOrder", u"{a}{c}"}},
         {{u"a", u"A"}, {u"c", u"C"}, {u"b", u"B"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ModField fields;
        CentralTree central;
        for (const auto &[key, value] : c.keys)
            central.Put(u"PlaceholderFormat", key, value);
        ASSERT_EQ(fields.ReadFieldSettingsFrom(&central), 0);
        EXPECT_EQ(Replacements(fields), c.table);
    }
}

TEST(ModFieldSettingsTest, AReadReplacesTheEarlierReplacementTable) {
    ModField fields;
    CentralTree central;
    central.Put(u"PlaceholderFormat", u"x", u"y");
    ASSERT_EQ(fields.ReadFieldSettingsFrom(&central), 0);
    ASSERT_EQ(Replacements(fields).size(), 1u);
    CentralTree other;
    other.Put(u"PlaceholderFormat", u"p", u"q");
    // The second tree lacks "x", so a table of size one shows that the read starts afresh instead
    // of appending.
    ASSERT_EQ(fields.ReadFieldSettingsFrom(&other), 0);
    const auto table = Replacements(fields);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].first, u"p");
}

// Two catalogue types held by the test.
class ModFieldDefinitionsTest : public ::testing::Test {
protected:
    // Apart from its key the row keeps its defaults. The key is what the definition cache files a
    // type under, so the two types need different ones.
    static std::unique_ptr<CatalogType> MakeType(int32_t key) {
        ktyData row;
        row.ktykeyi = key;
        return std::unique_ptr<CatalogType>(new CatalogType(nullptr, row));
    }
    std::unique_ptr<CatalogType> market = MakeType(8100001);
    std::unique_ptr<CatalogType> garden = MakeType(8000001);
    // Declared after the two types and therefore destroyed before them, so the catalogue types
    // outlive the module that was asked about them.
    ModField fields;
};

TEST_F(ModFieldDefinitionsTest, EachCatalogueTypeGetsItsOwnDefinitionOfAnIdentity) {
    const uint64_t identity = MakePlhFieldId('0', 'K', 0);
    plhData *first = nullptr;
    ASSERT_EQ(fields.GetFieldDefOfType(market.get(), identity, first), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetFieldId(), identity);

    plhData *again = nullptr;
    ASSERT_EQ(fields.GetFieldDefOfType(market.get(), identity, again), 0);
    EXPECT_EQ(again, first) << "the cached definition is handed out again";

    // The other type does not get the first type's definition.
    EXPECT_EQ(fields.GetDefinitions().Find(8000001, identity), nullptr);
    plhData *other = nullptr;
    ASSERT_EQ(fields.GetFieldDefOfType(garden.get(), identity, other), 0);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
    // Both lookups come after the second type's definition was made, which shows that the new
    // entry neither replaced nor moved the first one.
    EXPECT_EQ(fields.GetDefinitions().Find(8100001, identity), first);
    EXPECT_EQ(fields.GetDefinitions().Find(8000001, identity), other);
    EXPECT_EQ(fields.GetDefinitions().GetCount(), 2);
}

TEST_F(ModFieldDefinitionsTest, WithoutCatalogueTypeThereIsNoDefinitionAndNothingIsCached) {
    // The pointer starts with a non-null dummy value so that the null check below proves the
    // method wrote to it. It must not be dereferenced.
    plhData *definition = reinterpret_cast<plhData *>(this);
    EXPECT_EQ(fields.GetFieldDefOfType(nullptr, MakePlhFieldId('0', 'K', 0), definition), 0);
    EXPECT_EQ(definition, nullptr);
    EXPECT_EQ(fields.GetDefinitions().GetCount(), 0);
}

TEST_F(ModFieldDefinitionsTest, LogoutAndANewLanguageEmptyTheCacheTheSameLanguageKeepsIt) {
    plhData *definition = nullptr;
    ASSERT_EQ(fields.GetFieldDefOfType(market.get(), MakePlhFieldId('7', 'A', 0), definition), 0);
    // Setting the current language again has to leave the one cached definition in place.
    fields.SetLanguage(fields.GetLanguage());
    EXPECT_EQ(fields.GetDefinitions().GetCount(), 1);
    // This step needs a starting language other than 2; otherwise it would count as no change and
    // the cache would stay filled.
    fields.SetLanguage(2);
    EXPECT_EQ(fields.GetLanguage(), 2);
    EXPECT_EQ(fields.GetDefinitions().GetCount(), 0);
    // The cache is filled again so that the repeated SetLanguage(2) and then Logout have something
    // to keep or to drop.
    ASSERT_EQ(fields.GetFieldDefOfType(market.get(), MakePlhFieldId('7', 'A', 0), definition), 0);
    fields.SetLanguage(2);
    EXPECT_EQ(fields.GetDefinitions().GetCount(), 1);
    fields.Logout();
    EXPECT_EQ(fields.GetDefinitions().GetCount(), 0);
}

// The low byte of an identity is the field letter and the byte above it the kind: '7' and 'A' are
// 0x37 and 0x41, so the low 16 bits 0x3741 read as "7A". Higher bits are dropped, so entries
// differing there look the same.
std::vector<std::string> Codes(const LBArray64 &list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const uint64_t id = static_cast<uint64_t>(list.GetKeyAt(i));
        out.push_back(std::string{static_cast<char>((id >> 8) & 0xFF), static_cast<char>(id & 0xFF)});
    }
    return out;
}

bool Has(const std::vector<std::string> &codes, const std::string &code) {
    for (const std::string &c : codes)
        if (c == code)
            return true;
    return false;
}

TEST_F(ModFieldDefinitionsTest, AnIdentityIsListedOnceAndAPairWithoutFieldNotAtAll) {
    LBArray64 list;
    ASSERT_EQ(fields.AddFieldEntry(market.get(), list, '7', 'A', 0), 0);
    ASSERT_EQ(fields.AddFieldEntry(market.get(), list, '7', 'A', 0), 0);
    // A pair that names no field is skipped with result 0, not reported as an error, so the result
    // alone does not tell whether an entry was added.
    ASSERT_EQ(fields.AddFieldEntry(market.get(), list, '7', 'V', 0), 0);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(static_cast<uint64_t>(list.GetKeyAt(0)), MakePlhFieldId('7', 'A', 0));
    // The entry is named by the cached definition.
    plhData *definition = nullptr;
    ASSERT_EQ(fields.GetFieldDefOfType(market.get(), MakePlhFieldId('7', 'A', 0), definition), 0);
    ASSERT_NE(definition, nullptr);
    ASSERT_NE(list.GetTextAt(0), nullptr);
    EXPECT_EQ(U(*list.GetTextAt(0)), U(definition->GetDescriptionText()));
    EXPECT_EQ(fields.GetDefinitions().GetCount(), 1) << "the pair without field made no definition";
}

TEST_F(ModFieldDefinitionsTest, TheFlagWordsChooseTheListedFields) {
    struct Case {
        const char *name;
        uint32_t flags1, flags2;
        std::vector<std::string> present, absent;
    };
    // The present and absent codes are samples, not the complete list, so further codes in the
    // result do not fail a case.
    const Case cases[] = {
        {"context prices with bit 2",
         1u << 2,
         0,
         {"2A", "2B", "2C", "2K", "2T", "20", "29", "2a", "2j", "2p", "2y"},
         {"2D", "2E", "<K", "4A"}},
        {"bit 8 without bit 2 lists D and E in place of C", 1u << 8, 0, {"2A", "2B", "2D", "2E"}, {"2C"}},
        {"price names with word 2 bit 5", 1u << 2, 1u << 5, {"<K", "<T", "<0", "<9"}, {"<A"}},
        {"element fields", 1u << 0, 1u << 3, {"0A", "0C", "0K", "0T", "0D", "0E", "0F", ":K", ":T"}, {"+A", "0B"}},
        {"article fields without names", 1u << 1, 0, {"1A", "1D", "1K", "1T"}, {";K", "3A"}},
        {"document fields",
         (1u << 11) | (1u << 6) | (1u << 5) | (1u << 17) | (1u << 31),
         1u << 1,
         {"7B", "7N", "7O", "7A", "6A", "7a", "7j", "7U", "7W"},
         {"7C", "@a"}},
        {"page fields and their names", 1u << 24, 1u << 12, {"EK", "EO", "eK", "eO"}, {"EP"}},
        {"catalogue-variant fields without printing-plant planning", 1u << 21, 0, {"CK", "CT"}, {"CV", "cK"}},
        {"price-group fields stop at T", 1u << 9, 0, {"9A", "9K", "9T"}, {"9U"}},
        {"attribute lists", (1u << 25) | (1u << 26), 0, {"LA", "lA"}, {"0A"}},
        {"nothing asked", 0, 0, {}, {"0A", "7A"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The list is new for each case, but the module is shared, so later cases may meet
        // definitions cached by earlier ones. The flags have to decide the result regardless of
        // that.
        LBArray64 list;
        ASSERT_EQ(fields.ListFieldsOfType(market.get(), false, list, c.flags1, c.flags2), 0);
        const auto codes = Codes(list);
        for (const std::string &code : c.present)
            EXPECT_TRUE(Has(codes, code)) << code;
        for (const std::string &code : c.absent)
            EXPECT_FALSE(Has(codes, code)) << code;
    }
}

// A catalogue type with its own document, page and catalogue fields offers only those whose
// definition is active and shown, up to its last defined one; lists it defines nothing in keep
// the default counts.
TEST_F(ModFieldDefinitionsTest, TheTypesOwnFieldsAreOfferedWhenActiveAndShown) {
    // The number in a column name picks the letter: dokvf1c and dokvf3c give "a" and "c", with "b"
    // left out because its row is switched off. Page letters start at K, so dpgvf2c alone gives
    // "EL" without "EK".
    const struct {
        const char16_t *column;
        int16_t type;
        int32_t flags;
    } definitions[] = {
        {u"dokvf1c", 1, 0},  {u"dokvf2c", 1, 1}, {u"dokvf3c", 1, 0}, // the second one switched off
        {u"dpgvf2c", 1, 0},                                          // the first page field undefined
        {u"katpf1dc", 1, 0},
    };
    for (const auto &d : definitions) {
        fdfData row;
        // The row carries the key of the market type, to which it is added below.
        row.fdfobjkeyi = 8100001;
        row.fdfmtys = 0;
        row.fdffldc = ZTWString(d.column);
        row.fdftyps = d.type;
        row.fdfflgi = d.flags;
        ASSERT_EQ(market->AddFieldDef(row), 0);
    }
    // "DW" is listed although no row defines it. No row names a catalogue-variant field either, so
    // that list keeps its default ten, K to T.
    const struct {
        uint32_t flags1, flags2;
        std::vector<std::string> listed;
    } cases[] = {
        {1u << 17, 0, {"7a", "7c"}},
        {0, 1u << 11, {"@a", "@c"}},
        {1u << 24, 1u << 12, {"EL", "eL"}},
        {1u << 23, 0, {"DK", "DW"}},
        {1u << 21, 0, {"CK", "CL", "CM", "CN", "CO", "CP", "CQ", "CR", "CS", "CT"}},
    };
    for (const auto &c : cases) {
        LBArray64 list;
        ASSERT_EQ(fields.ListFieldsOfType(market.get(), false, list, c.flags1, c.flags2), 0);
        // The whole list is compared, so an extra code or a different order fails here, unlike in
        // the flag-word test.
        EXPECT_EQ(Codes(list), c.listed) << c.flags1 << " " << c.flags2;
    }
}

TEST_F(ModFieldDefinitionsTest, PrintingPlantPlanningAddsTheVariantFieldV) {
    CentralTree central;
    central.Put(u"PrintingPlantPlanning", u"PrintingPlantPlanningEnabled", u"1");
    ASSERT_EQ(fields.ReadFieldSettingsFrom(&central), 0);
    LBArray64 list;
    // The same flag bit without this setting lists no "CV", as the flag-word cases check; the
    // added field also has to come first.
    ASSERT_EQ(fields.ListFieldsOfType(market.get(), false, list, 1u << 21, 0), 0);
    const auto codes = Codes(list);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), "CV");
}

TEST_F(ModFieldDefinitionsTest, ATemplateAddsTheGroupMembersFirstField) {
    LBArray64 list;
    ASSERT_EQ(fields.ListFieldsOfType(market.get(), true, list, 1u << 0, 0), 0);
    const auto codes = Codes(list);
    // Stops the test before the indexed reads below if the list is too short.
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(codes[0], "0A");
    EXPECT_EQ(codes[1], "+A");
    EXPECT_EQ(codes[2], "0C");
}

TEST_F(ModFieldDefinitionsTest, WithoutCatalogueTypeTheListIsEmptied) {
    LBArray64 list;
    // An entry is put in beforehand to show that the call clears the list rather than merely
    // adding nothing.
    ASSERT_EQ(list.Add(ZTWString(u"old"), 5), 0);
    // All flag bits are set, so the empty result can only come from the missing catalogue type and
    // not from fields that were not asked for.
    EXPECT_EQ(fields.ListFieldsOfType(nullptr, false, list, ~0u, ~0u), 0);
    EXPECT_EQ(list.GetCount(), 0);
}

} // namespace mod_field_test
