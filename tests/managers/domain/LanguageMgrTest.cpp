// The language manager on the demo languages and translations: the languages handed to the text
// provider with the fallback each gets from its locale, the lookups along the fallbacks, the
// alternative texts behind their switch, the record and column forms, and loads that meet bad
// rows.
#include "base/core/misc/ZTTextProvider.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/atyData.h"
#include "datamodel/btyData.h"
#include "datamodel/dokData.h"
#include "datamodel/etyData.h"
#include "datamodel/ftyData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lanData.h"
#include "datamodel/pflData.h"
#include "datamodel/proData.h"
#include "managers/domain/catalogues/LanguageMgrImpl.h"
#include "managers/proxies/LanguageMgr.h"
#include "tests/managers/domain/CentralValues.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace language_mgr_test {

using demosession::S;
using demosession::W;

// Keys of table lan. Language 1, which the lookups try last, has no constant because the tests
// write it out where they add its texts.
constexpr int32_t kGerman = 2, kEnglish = 3, kFrench = 4;
constexpr int32_t kSwissGerman = 14500001, kUsEnglish = 14500002, kSwissItalian = 14500003;
constexpr int32_t kCatalogType = 14500100, kVariantType = 14500110, kVariant = 14500130;
constexpr int32_t kElementType = 14500140, kAttributeType = 14500160;
// The key has 6 in its upper 16 bits and 2 in the lower: 6 * 65536 + 2 = 393218.
constexpr int32_t kYesText = (6 << 16) | 2;

// Works on the language manager's implementation class over the demo database. The helpers change
// rows only; the manager sees a change after the next LoadTranslations, so each test changes first
// and loads afterwards.
class LanguageMgrTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A failed ASSERT in the base set-up does not leave this function, so the manager must not
        // be asked for after one.
        if (HasFatalFailure())
            return;
        impl = MadeManager<LanguageMgrImpl>(ILanguageMgr::kInterfaceId);
        ASSERT_NE(impl, nullptr);
    }

    // A switch of the central configuration's "VESK" section, read again from the database.
    void SetSwitch(const char *group, const char *key, const char *value) {
        ASSERT_EQ(centralvalues::Set(m_file, factory, "VESK", group, key, value), 0) << log.All();
    }

    // Only these languages (key, locale) in table lan.
    void UseLanguages(const std::vector<std::pair<int32_t, std::string>> &languages) {
        // Everything is deleted first, so a later call in the same test does not keep languages of
        // an earlier one.
        Sql("DELETE FROM lan");
        for (const auto &[key, locale] : languages)
            Sql("INSERT INTO lan (lankeyi, lanbezc, lanlocc) VALUES (" + std::to_string(key) + ", 'L" +
                std::to_string(key) + "', '" + locale + "')");
    }

    // The symbol and alternative text stay empty. An empty field is allowed for the type rows,
    // where the type stands for the field.
    void AddText(int32_t language, int32_t object, int32_t type, const std::string &field, const std::string &text) {
        Sql("INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES (" +
            std::to_string(language) + ", " + std::to_string(object) + ", " + std::to_string(type) + ", '" + field +
            "', '" + text + "', '', '')");
    }

    // The default is a text that no row holds, so a lookup that found nothing can be told from one
    // that found an empty text.
    std::string Name(int32_t object, const char16_t *field, int32_t language, int32_t alternative = 0) {
        return S(impl->GetTranslation(object, ZTWString(field), language, W("(default)"), alternative));
    }

    LanguageMgrImpl *impl = nullptr;
};

TEST_F(LanguageMgrTest, LoadHandsTheLanguagesToTheProviderAndGivesBackItsLanguage) {
    ZTTextProvider provider;
    ASSERT_EQ(provider.AddLanguage(kEnglish, W("English"), W("en")), 0);
    ASSERT_EQ(provider.AddLanguage(99, W("Resources"), W("xx")), 0);
    // The language added last is the current one. It is one the database does not know, so a load
    // that left another language current would be noticed below.
    ASSERT_EQ(provider.GetCurrentLanguage(), 99);

    ASSERT_EQ(impl->LoadTranslations(&provider), 0) << log.All();
    EXPECT_EQ(provider.GetCurrentLanguage(), 99);
    for (int32_t language : {kGerman, kEnglish, kFrench, kSwissGerman, kUsEnglish, kSwissItalian})
        EXPECT_EQ(provider.HasLanguage(language), 0) << language;
    // English was known already and keeps its name.
    EXPECT_EQ(S(provider.FindLanguage(kEnglish)->GetName()), "English");
    EXPECT_EQ(S(provider.FindLanguage(kSwissGerman)->GetLocale()), "de_CH");
    EXPECT_EQ(impl->GetLanguageCount(), 6);
    // The user-interface override went to the provider, not into the translations.
    ZTWString text;
    // The override is looked up with the text's numeric key in the provider, while the same number
    // must find nothing among the translations further down.
    ASSERT_EQ(provider.GetText(kGerman, kYesText, text), 0);
    EXPECT_EQ(S(text), "Jawohl");
    EXPECT_EQ(S(provider.FindLanguage(kGerman)->FindText(kYesText)->GetName()), "YES");
    EXPECT_EQ(impl->GetTranslationOrEmpty(kYesText, ZTWString(u""), kGerman, 0).GetLength(), 0);
    // Thirteen rows: the override is handed on and the type-900 row without a field is no
    // translation.
    EXPECT_EQ(impl->GetTranslationRowCount(), 11);

    // Without a provider the same translations load.
    ASSERT_EQ(impl->LoadTranslations(nullptr), 0);
    EXPECT_EQ(impl->GetTranslationRowCount(), 11);
    EXPECT_EQ(Name(kCatalogType, u"ktybezc", kGerman), "Gartenmoebel");
}

// A fallback is found by cutting the locale at its underscores from the right until a known locale
// is left. German and English are known even without a row of the plain locale; for other
// languages there must be one.
TEST_F(LanguageMgrTest, FallbackLanguagesComeFromTheLocales) {
    struct Case {
        const char *name;
        std::vector<std::pair<int32_t, std::string>> languages;
        std::vector<std::pair<int32_t, int32_t>> fallbacks; // language, fallback (0: none)
    };
    // de_CH_ZH finds de_CH, language 11, before de. en_US leads to 3 and de_AT to 2 although table
    // lan holds neither language, but fr_CH gets 0 because no row has the locale fr. The demo case
    // has to stay first, as the later ones replace the demo languages.
    const Case cases[] = {
        {"demo",
         {},
         {{kSwissGerman, kGerman}, {kUsEnglish, kEnglish}, {kSwissItalian, 0}, {kGerman, 0}, {kEnglish, 0}}},
        {"no language of locale fr", {{2, "de"}, {7, "de_CH"}, {9, "fr_CH"}}, {{7, 2}, {9, 0}, {2, 0}}},
        {"en without a language of its own", {{5, "en_US"}, {6, "de_AT"}}, {{5, 3}, {6, 2}}},
        {"the longest shorter locale wins", {{10, "de"}, {11, "de_CH"}, {12, "de_CH_ZH"}}, {{12, 11}, {11, 10}}},
        {"an underscore first cuts nothing", {{13, "_x"}}, {{13, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An empty list means the demo rows as they are, not an empty table.
        if (!c.languages.empty())
            UseLanguages(c.languages);
        ASSERT_EQ(impl->LoadTranslations(nullptr), 0) << log.All();
        for (const auto &[language, fallback] : c.fallbacks)
            EXPECT_EQ(impl->GetFallbackLanguage(language), fallback) << language;
    }
}

TEST_F(LanguageMgrTest, LookupsFollowTheFallbacksThenEnglishThenLanguageOne) {
    // Added for the one field that has neither a French nor an English text, so that the last step
    // of the search is reached.
    AddText(1, kVariant, 270, "kavvf2c", "first language");
    ASSERT_EQ(impl->LoadTranslations(nullptr), 0) << log.All();
    struct Case {
        int32_t object;
        const char16_t *field;
        int32_t language;
        const char *expected;
    };
    // Swiss Italian shows the path without a fallback: nothing of its own, fallback 0, then
    // English. US English on the variant type runs through all steps and ends at the default,
    // since the German text is not on its path.
    const Case cases[] = {
        {kCatalogType, u"ktybezc", kGerman, "Gartenmoebel"},
        {kCatalogType, u"ktybezc", kFrench, "Meubles de jardin"},
        // Swiss German falls back to German; Swiss Italian has no fallback and takes English.
        {kCatalogType, u"ktybezc", kSwissGerman, "Gartenmoebel"},
        {kCatalogType, u"ktybezc", kSwissItalian, "Garden furniture"},
        // German only: US English falls back to English, which has none, nor has language 1.
        {kVariantType, u"kvtbezc", kUsEnglish, "(default)"},
        {kVariantType, u"kvtbezc", kGerman, "Druckausgabe"},
        {kVariant, u"kavvf2c", kFrench, "first language"},
        // Another field of a translated object, an object without translations.
        {kCatalogType, u"ktyinac", kGerman, "(default)"},
        {4242, u"ktybezc", kGerman, "(default)"},
        // Type 900 rows keep their field name.
        {kCatalogType, u"katpf1c", kGerman, "Saison"},
        {kAttributeType, u"ftypatc", kGerman, "Muster"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Name(c.object, c.field, c.language), c.expected) << c.object << " " << c.language;

    EXPECT_EQ(S(impl->GetTypeTranslation(kElementType, LanguageMgrImpl::kElementTypes, kGerman, 0)), "Artikelblock");
    // The form by type follows the fallbacks too: Swiss German has no text and takes the German
    // one.
    EXPECT_EQ(S(impl->GetTypeTranslation(kCatalogType, LanguageMgrImpl::kCatalogTypes, kSwissGerman, 0)),
              "Gartenmoebel");
    // The object does have a type-900 row, but such rows are known by their field name, so the
    // type alone finds nothing.
    EXPECT_EQ(impl->GetTypeTranslation(kCatalogType, 900, kGerman, 0).GetLength(), 0);
    EXPECT_EQ(impl->GetTranslationOrEmpty(4242, ZTWString(u"ktybezc"), kGerman, 0).GetLength(), 0);
}

// The two languages name each other as fallback, so a search that simply followed the chain would
// not end.
TEST_F(LanguageMgrTest, FallbacksInACircleEndAtLanguageOne) {
    // German's locale leads to English (en) and English's to German (de).
    UseLanguages({{2, "en_US"}, {3, "de_AT"}});
    // A row of type 100 without a field is found under ktybezc, the name column of that type.
    AddText(1, 14500999, 100, "", "language one");
    ASSERT_EQ(impl->LoadTranslations(nullptr), 0) << log.All();
    // Fatal, because the lookups below prove nothing unless the circle is really there.
    ASSERT_EQ(impl->GetFallbackLanguage(2), 3);
    ASSERT_EQ(impl->GetFallbackLanguage(3), 2);
    EXPECT_EQ(Name(14500999, u"ktybezc", 2), "language one");
    EXPECT_EQ(Name(14500999, u"ktybezc", 3), "language one");
    // With no text in any language the search must still come to an end and give the default.
    EXPECT_EQ(Name(14500998, u"ktybezc", 2), "(default)");
}

TEST_F(LanguageMgrTest, AlternativeTextsOnlyWhileSwitchedOn) {
    ASSERT_EQ(impl->LoadTranslations(nullptr), 0);
    EXPECT_EQ(impl->GetAlternativeTranslationsEnabled(), 0);
    // Off: the alternative texts were dropped at load.
    EXPECT_EQ(Name(kElementType, u"etybezc", kGerman, 1), "Artikelblock");

    SetSwitch("Features", "AlternativeFieldTranslations", "Y");
    // The switch is read at load time, so setting it alone changes nothing until the translations
    // are loaded again.
    ASSERT_EQ(impl->LoadTranslations(nullptr), 0) << log.All();
    EXPECT_EQ(impl->GetAlternativeTranslationsEnabled(), 1);
    EXPECT_EQ(Name(kElementType, u"etybezc", kGerman, 1), "Block");
    EXPECT_EQ(Name(kElementType, u"etybezc", kGerman, 0), "Artikelblock");
    // No alternative text: the text.
    EXPECT_EQ(Name(kElementType, u"etybezc", kEnglish, 1), "Article block");

    SetSwitch("Features", "AlternativeFieldTranslations", "N");
    ASSERT_EQ(impl->LoadTranslations(nullptr), 0);
    EXPECT_EQ(impl->GetAlternativeTranslationsEnabled(), 0);
    EXPECT_EQ(Name(kElementType, u"etybezc", kGerman, 1), "Artikelblock");
}

// The class of the record decides which object's texts are searched, the column which field, and a
// name in the record itself serves as default where there is one. Key objects carry no name and so
// have no default of their own.
TEST_F(LanguageMgrTest, RecordsChooseObjectFieldAndDefaultByTheirClass) {
    AddText(kGerman, kVariantType + 1, 100, "kvtcurc", "Waehrung");
    AddText(kGerman, kCatalogType, 100, "katbezc", "Katalogname");
    AddText(kGerman, 14500150, 220, "", "Stoff");
    AddText(kGerman, 14500170, 240, "", "Foto");
    ASSERT_EQ(impl->LoadTranslations(nullptr), 0) << log.All();

    ktyData type;
    type.ktykeyi = kCatalogType;
    type.ktybezc = W("Garden");
    ktyData untranslated;
    untranslated.ktykeyi = 14500101;
    untranslated.ktybezc = W("Patio");
    kvtData variantType;
    variantType.kvtkeyi = kVariantType;
    // A catalogue type of its own, 14500111, so that the text found for kvtcurc can only have come
    // through this link and not from the variant type's key.
    variantType.kvtktykeyi = kVariantType + 1;
    variantType.kvtbezc = W("Print");
    katData catalog;
    catalog.katkeyi = 1;
    catalog.katktykeyi = kCatalogType;
    kavData variant;
    variant.kavkeyi = kVariant;
    variant.kavbezc = W("North");
    etyData elementType;
    elementType.etykeyi = kElementType;
    elementType.etybezc = W("Block");
    ftyData attributeType;
    attributeType.ftykeyi = kAttributeType;
    aflData attribute;
    attribute.aflftykeyi = kAttributeType;
    proData element;
    element.proetykeyi = kElementType;
    artData article;
    article.artatykeyi = 14500150;
    btyKeyObj imageType(14500170);
    ftyKeyObj zeroKey(0);
    const ktyKeyObj typeKey(kCatalogType);
    const kavKeyObj variantKey(kVariant);
    dokData document;
    // Set to a key that does have translations, so the empty answer must come from the class and
    // not from an unknown number.
    document.dokkeyi = kCatalogType;

    struct Case {
        const char *name;
        // A reference, so the records above have to live as long as the table.
        const ZTDataSet2 &record;
        const char *column; // null: an index outside the record
        int32_t language;
        const char *expected;
    };
    const Case cases[] = {
        {"type row, name", type, "ktybezc", kGerman, "Gartenmoebel"},
        {"type row, index outside", type, nullptr, kFrench, "Meubles de jardin"},
        {"type row without translation: its own name", untranslated, "ktybezc", kGerman, "Patio"},
        {"type row, other column: no default", untranslated, "ktyinac", kGerman, ""},
        {"key object", typeKey, "ktykeyi", kEnglish, "Garden furniture"},
        {"variant type name", variantType, "kvtbezc", kGerman, "Druckausgabe"},
        {"variant type, other column: its catalogue type's", variantType, "kvtcurc", kGerman, "Waehrung"},
        {"variant type, other untranslated column", variantType, "kvtinac", kGerman, ""},
        {"catalogue: its type under the column's name", catalog, "katbezc", kGerman, "Katalogname"},
        {"catalogue, index outside: its type's name", catalog, nullptr, kGerman, "Gartenmoebel"},
        {"variant name", variant, "kavbezc", kGerman, "Nordausgabe"},
        {"variant free field", variant, "kavvf1c", kSwissGerman, "Region"},
        {"variant key object", variantKey, "kavkeyi", kGerman, "Nordausgabe"},
        {"element type row", elementType, "etybezc", kGerman, "Artikelblock"},
        {"element: its type's name", element, nullptr, kGerman, "Artikelblock"},
        {"attribute type row", attributeType, "ftypatc", kGerman, "Muster"},
        {"attribute value: its type", attribute, nullptr, kGerman, "Farbe"},
        {"article: its type", article, nullptr, kGerman, "Stoff"},
        {"image type key", imageType, "btykeyi", kGerman, "Foto"},
        {"object key 0", zeroKey, "ftykeyi", kGerman, ""},
        {"other class", document, "dokkeyi", kGerman, ""},
    };
    for (const Case &c : cases) {
        // The column count is one past the last index and so the first that lies outside the
        // record.
        const int32_t column = c.column ? c.record.FindColumn(c.column) : c.record.ColumnCount();
        // Catches a misspelled column name, which would otherwise be tested as just another index
        // outside the record.
        ASSERT_GE(column, 0) << c.name;
        EXPECT_EQ(S(impl->GetRecordTranslationAlt(c.record, column, c.language, 0)), c.expected) << c.name;
    }
    // The typed entries of the proxy reach the same lookup.
    LanguageMgr languages(factory);
    EXPECT_EQ(S(languages.GetRecordTranslation(type, type.FindColumn("ktybezc"), lanKeyObj(kGerman))), "Gartenmoebel");
    EXPECT_EQ(S(languages.GetRecordTranslation(variantType, variantType.FindColumn("kvtbezc"), lanKeyObj(kGerman))),
              "Druckausgabe");
    // Column 0 is not the name column, so the element type's own name is not offered as default
    // either.
    EXPECT_EQ(S(languages.GetRecordTranslation(elementType, 0, lanKeyObj(kGerman))), "");
}

TEST_F(LanguageMgrTest, ColumnFormsTranslateTheColumnOfTheirTable) {
    // Two fields under one object number and type, so the table's column name is all that
    // separates the two texts.
    AddText(kGerman, 14500200, 900, "artbezc", "Artikelname");
    AddText(kGerman, 14500200, 900, "probezc", "Elementname");
    ASSERT_EQ(impl->LoadTranslations(nullptr), 0) << log.All();
    LanguageMgr languages(factory);
    // The temporary record serves only to turn the column name into the index the proxy takes.
    const int32_t kavColumn = kavData().FindColumn("kavvf1c");
    EXPECT_EQ(S(languages.GetCatalogueVariantFieldTranslation(kavKeyObj(kVariant), kavColumn, lanKeyObj(kGerman))),
              "Region");
    EXPECT_EQ(S(languages.GetCatalogueVariantFieldTranslation(kavKeyObj(kVariant), kavData().FindColumn("kavbezc"),
                                                              lanKeyObj(kSwissGerman))),
              "Nordausgabe");
    const int32_t artColumn = artData().FindColumn("artbezc");
    EXPECT_EQ(S(languages.GetArticleFieldTranslation(14500200, artColumn, kGerman)), "Artikelname");
    EXPECT_EQ(S(languages.GetElementFieldTranslation(14500200, proData().FindColumn("probezc"), kGerman)),
              "Elementname");
    // Same number, another table's column: no text; an index outside the table: none either.
    EXPECT_EQ(languages.GetElementFieldTranslation(14500200, proData().FindColumn("prokeyi"), kGerman).GetLength(), 0);
    EXPECT_EQ(languages.GetArticleFieldTranslation(14500200, 10000, kGerman).GetLength(), 0);
}

TEST_F(LanguageMgrTest, ASecondTextOfTheSameFieldIsLeftOutAndLogged) {
    // The demo data already holds a German text for this field, so this row is the duplicate.
    AddText(kGerman, kCatalogType, 100, "ktybezc", "Zweiter Text");
    ASSERT_EQ(impl->LoadTranslations(nullptr), 0) << log.All();
    EXPECT_EQ(Name(kCatalogType, u"ktybezc", kGerman), "Gartenmoebel");
    // Logged once and not treated as an error: the load above still returned 0.
    EXPECT_EQ(log.Count("second text of object 14500100, field ktybezc, language 2"), 1) << log.All();
    // Everything after it loaded all the same.
    EXPECT_EQ(impl->GetTranslationRowCount(), 11);
    EXPECT_EQ(Name(kAttributeType, u"ftypatc", kGerman), "Muster");
}

TEST_F(LanguageMgrTest, FailingLoadsReturnTheirCode) {
    // A good load first, so that the failing ones below have something to lose.
    ASSERT_EQ(impl->LoadTranslations(nullptr), 0);
    // A user-interface text of a language the provider does not know ends the load.
    AddText(77, 393219, 1001, "", "Nein");
    ZTTextProvider provider;
    EXPECT_EQ(impl->LoadTranslations(&provider), ZTErr::MS_NOTFOUND);

    // Without the translations table the read fails; the languages read before stay.
    Sql("DROP TABLE lso");
    EXPECT_NE(impl->LoadTranslations(nullptr), 0);
    // The languages are read before the translations, so all six are there although the load
    // failed.
    EXPECT_EQ(impl->GetLanguageCount(), 6);
    // The old texts are gone as well: a failed load does not fall back to the translations of the
    // last good one.
    EXPECT_EQ(Name(kCatalogType, u"ktybezc", kGerman), "(default)");
}

TEST_F(LanguageMgrTest, AReloadForgetsWhatTheLastLoadRead) {
    ASSERT_EQ(impl->LoadTranslations(nullptr), 0);
    // Makes sure the text was there before its row is deleted; otherwise the default below would
    // prove nothing.
    ASSERT_EQ(Name(kVariant, u"kavbezc", kGerman), "Nordausgabe");
    Sql("DELETE FROM lso WHERE lsoobjkeyi = " + std::to_string(kVariant));
    Sql("DELETE FROM lan WHERE lankeyi = " + std::to_string(kSwissGerman));
    ASSERT_EQ(impl->LoadTranslations(nullptr), 0);
    EXPECT_EQ(Name(kVariant, u"kavbezc", kGerman), "(default)");
    // Six demo languages less the one deleted.
    EXPECT_EQ(impl->GetLanguageCount(), 5);
    // An unknown language gives the same 0 as one without a fallback.
    EXPECT_EQ(impl->GetFallbackLanguage(kSwissGerman), 0);
}

} // namespace language_mgr_test
