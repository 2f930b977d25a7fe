// A product data source filled by the tests: field definitions, catalogue values and placeholder
// templates answered from maps, texts from a small table of the English names.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "db/UserFld2.h"
#include "tables/data/ProTableData3.h"
#include "tables/data/TableErrors.h"
#include "tables/data/_TabProData3.h"
#include "tests/support/TestText.h"

#include <map>
#include <string>

namespace fixturepro {

using testsupport::W;

// The plain values of a field definition. A test may give the label alone; type 1, no flags and an
// empty code then apply. Fill copies code into the definition's name, not its label.
struct Def {
    std::u16string label;
    int16_t type = 1;
    int32_t flags = 0;
    std::u16string code;
};

// Tests fill the public maps first and then call the data source. The overrides answer 0 even for
// unknown keys, so a gap in the maps shows as an empty text or an untouched definition and not as
// an error code.
class FixtureProData : public ProTableData3 {
public:
    int32_t GetText(int32_t textId, ZTWString &text) override {
        // Built once, at the first call, and shared by all instances. The blanks at the end of
        // "Element field " and before " ascending" are part of the texts and are returned as they
        // stand, as is the %s of the list text.
        static const std::map<int32_t, std::u16string> texts = {{0x40037, u"Group ordering"},
                                                                {0x4000B, u"Element name"},
                                                                {0x4000A, u"Flash price"},
                                                                {0x40007, u"Position order"},
                                                                {0x40009, u"Position no."},
                                                                {0x40011, u"Article key"},
                                                                {0x40014, u"Article name"},
                                                                {0x40012, u"Article no."},
                                                                {0x40013, u"Order no."},
                                                                {0x40016, u"Article ordering"},
                                                                {0x40017, u"Price number"},
                                                                {0x40018, u"Retail price"},
                                                                {0x40004, u"Price group"},
                                                                {0x4001C, u"(integer)"},
                                                                {0x4001D, u"(fraction)"},
                                                                {0x4000C, u"Element field "},
                                                                {0x40015, u"Article field "},
                                                                {0x40019, u"Price field "},
                                                                {0x3000E, u"missing"},
                                                                {0x3000A, u"Pricing run"},
                                                                {0x3000B, u"<Group intersection>"},
                                                                {TableText::None, u"<none>"},
                                                                {TableText::TableBody, u"table body"},
                                                                {TableText::EmptyField, u"empty field"},
                                                                {TableText::List, u"%s list"},
                                                                {TableText::Ascending, u" ascending"},
                                                                {TableText::Descending, u" descending"}};
        // An unknown text id gives an empty text and still returns 0.
        auto it = texts.find(textId);
        text = W(it == texts.end() ? u"" : it->second);
        return 0;
    }
    // Leaves the definition as the caller passed it when the key is missing, so earlier contents
    // are neither cleared nor overwritten.
    static void Fill(const std::map<int32_t, Def> &defs, int32_t key, UserFld2 &definition) {
        auto it = defs.find(key);
        if (it == defs.end())
            return;
        definition.label = W(it->second.label);
        definition.type = it->second.type;
        definition.flags = it->second.flags;
        definition.name = W(it->second.code);
    }
    // The comma runs Fill first and then yields 0 as the result, as in the other definition
    // getters.
    int32_t GetCatalogFieldDef(int32_t n, UserFld2 &d) override { return Fill(catalog, n, d), 0; }
    // The type selects an inner map and n the field within it. Asking for an unknown type inserts
    // an empty inner map, so the lookup finds nothing and the definition stays untouched.
    int32_t GetElementFieldDef(int32_t type, int32_t n, UserFld2 &d) override {
        return Fill(elementFields[type], n, d), 0;
    }
    int32_t GetArticleFieldDef(int32_t type, int32_t n, UserFld2 &d) override {
        return Fill(articleFields[type], n, d), 0;
    }
    int32_t GetPriceFieldDef(int32_t type, int32_t n, UserFld2 &d) override { return Fill(priceFields[type], n, d), 0; }
    int32_t GetAttributeDef(int32_t key, UserFld2 &d) override { return Fill(attributes, key, d), 0; }
    // A field without a value gives an empty text. The index operator also inserts that empty
    // entry, so the map can grow by being read.
    int32_t GetCatalogFieldText(int32_t n, ZTWString &text) override {
        text = W(catalogValues[n]);
        return 0;
    }
    // The key is the code's text, copied into a standard string so that it can be looked up in the
    // map.
    ZTWString GetCodePrefix(const ZTWString &code) override { return W(prefixes[std::u16string(code.GetText())]); }
    ZTWString GetCodeSuffix(const ZTWString &code) override { return W(suffixes[std::u16string(code.GetText())]); }
    // A missing separator and one set to an empty string both become ", ", so a test cannot ask
    // for values joined without anything between them. An entry such as " / " is returned as it
    // is.
    ZTWString GetCodeSeparator(const ZTWString &code) override {
        const std::u16string s = separators[std::u16string(code.GetText())];
        return W(s.empty() ? u", " : s);
    }

    // A record of sub-element s, article a (index i) and price p with its text and group.
    _TabProData3 &Add(int32_t sub, int32_t article, uint16_t index, int16_t price, const std::u16string &priceText,
                      int16_t group = -1) {
        // NewRecord hands the record back through this pointer. The reference returned at the end
        // lets a test set further members of that same record.
        _TabProData3 *r = nullptr;
        EXPECT_EQ(NewRecord(r), 0);
        r->SubElement = sub;
        r->ArticleKey = article;
        r->ArticleIndex = index;
        r->PriceNumber = price;
        r->PriceText = W(priceText);
        // Stays -1 unless the test names a group.
        r->PriceGroup = group;
        return *r;
    }
    // Builds the field catalogue from two key lists given in braces. The keys are added in the
    // order written, and the result is the code of BuildFieldCatalog, which the test can check.
    int32_t Catalog(std::initializer_list<int32_t> elements, std::initializer_list<int32_t> articles, bool missing) {
        ZTKeyArr e, a;
        for (int32_t k : elements)
            (void)e.Add(k);
        for (int32_t k : articles)
            (void)a.Add(k);
        return BuildFieldCatalog(e, a, missing);
    }

    std::map<int32_t, Def> catalog;
    // The outer key is the type and the inner key the field number, so the same number can have
    // different definitions under two types.
    std::map<int32_t, std::map<int32_t, Def>> elementFields, articleFields, priceFields;
    std::map<int32_t, Def> attributes;
    std::map<int32_t, std::u16string> catalogValues;
    // These three are keyed by code, unlike the maps above, which use numbers.
    std::map<std::u16string, std::u16string> prefixes, suffixes, separators;
};

} // namespace fixturepro
