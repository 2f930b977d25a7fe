// Page references of other documents as a document field shows them, and the pagination that
// numbers them.
#include "app/core/AppTxtHand.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/pagData.h"
#include "datamodel/pavData.h"
#include "managers/objects/Document.h"
#include "managers/objects/Pagination.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/objects/DocumentModel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace document_texts_test {

using demosession::S;

class DocumentTextsTest : public documentmodel::DocumentModel {};

TEST_F(DocumentTextsTest, PageReferencesFromThePaginationOrTheDocumentsFirstPage) {
    Document document(model, dvfKeyObj(600), kavKeyObj(101), kavKeyObj(101));
    ZTWString text(u"stale");
    // Without a pagination there is nothing to say.
    EXPECT_EQ(document.GetPaginaValue(1000, 0, 0, text), 0);
    EXPECT_TRUE(text.IsEmpty());

    document.SetPaginationKey(pavKeyObj(70));
    const struct {
        int32_t document;
        int32_t offset;
        int32_t code;
        const char *text;
    } cases[] = {
        {1000, 0, 0, "S.11*"}, // the pagination's folio
        {1000, 3, 0, "S.14*"},
        {1002, 2, 0, "(14)"}, // same catalogue: its first page plus the offset
        {1001, 0, 0, "(3)"},
        {1100, 0, VESKNGERR_PZH_EMPTY, ""}, // another catalogue
        {9999, 0, VESKNGERR_PZH_EMPTY, ""}, // no such document
    };
    for (int pass = 0; pass < 2; ++pass)
        for (const auto &c : cases) {
            EXPECT_EQ(document.GetPaginaValue(c.document, c.offset, 0, text), c.code) << c.document;
            EXPECT_EQ(S(text), c.text) << c.document << " pass " << pass;
        }
    // Documents without a folio are remembered with their first page, 0 where none counts.
    int32_t page = -1;
    EXPECT_EQ(document.GetPageCache().Lookup(1002, page), 1);
    EXPECT_EQ(page, 12);
    EXPECT_EQ(document.GetPageCache().Lookup(1100, page), 1);
    EXPECT_EQ(page, 0);
    EXPECT_EQ(document.GetPageCache().Lookup(1000, page), 0);

    // The log line only when traced.
    log.ClearLines();
    EXPECT_EQ(document.GetPaginaValue(1100, 0, 0, text), VESKNGERR_PZH_EMPTY);
    EXPECT_EQ(log.Count("VESKNGERR_PZH_EMPTY"), 0);
    EXPECT_EQ(document.GetPaginaValue(1100, 0, 1, text), VESKNGERR_PZH_EMPTY);
    EXPECT_EQ(log.Count("Document::GetPaginaValue::VESKNGERR_PZH_EMPTY:1"), 1);
}

TEST(PaginationTest, FoliosAndMirroredPages) {
    pavData row;
    row.pavkeyi = 70;
    row.pavmiri = 10;
    row.pavnpgi = 5;
    Pagination pagination(nullptr, row);
    EXPECT_EQ(pagination.GetClassId(), 4512);
    EXPECT_EQ(pagination.HashValue(), 70);
    EXPECT_EQ(pagination.Clone(), nullptr);
    const struct { int32_t page, mapped; } pages[] = {{10, 10}, {11, 5}, {15, 1}, {16, 16}, {-3, -3}};
    for (const auto &p : pages) {
        EXPECT_EQ(pagination.MapPage(p.page), p.mapped) << p.page;
        EXPECT_EQ(pagination.IsMirrored(p.page), p.page != p.mapped ? 1 : 0) << p.page;
    }
    row.pavmiri = 0;
    Pagination plain(nullptr, row);
    EXPECT_EQ(plain.IsMirrored(3), 0);

    auto entry = [](int32_t document, int16_t first, const char16_t *prefix) {
        auto *folio = new pagData;
        folio->pagdokkeyi = document;
        folio->pagpags = first;
        folio->pagprec = prefix;
        folio->pagposc = u"+";
        return folio;
    };
    ASSERT_EQ(pagination.AddEntry(entry(1, 3, u"A")), 0);
    ASSERT_EQ(pagination.AddEntry(entry(2, 0, u"B")), 0);
    // A second folio of a document is dropped; the first stays.
    ASSERT_EQ(pagination.AddEntry(entry(1, 9, u"C")), 0);
    EXPECT_EQ(pagination.GetEntryCount(), 2);
    EXPECT_EQ(pagination.GetFirstPage(1), 3);
    EXPECT_EQ(pagination.GetFirstPage(7), 0);
    ZTWString prefix, postfix;
    EXPECT_EQ(pagination.GetPageNumber(1, 0, &prefix, &postfix), 3);
    EXPECT_EQ(S(prefix), "A");
    EXPECT_EQ(S(postfix), "+");
    EXPECT_EQ(pagination.GetPageNumber(1, 4, nullptr, nullptr), 7);
    // Pages 11 to 15 count backwards.
    EXPECT_EQ(pagination.GetPageNumber(1, 9, nullptr, nullptr), 4);
    EXPECT_EQ(pagination.GetPageNumber(2, 4, &prefix, &postfix), 0);
    EXPECT_TRUE(prefix.IsEmpty());
    EXPECT_TRUE(postfix.IsEmpty());
}

} // namespace document_texts_test

namespace document_display_texts_test {

using demosession::S;

// The texts as the menus show them: English labels.
class DocumentDisplayTextsTest : public documentmodel::DocumentModel {
protected:
    void SetUp() override {
        DocumentModel::SetUp();
        EXPECT_EQ(0, texts.LoadTextResources());
        ZTDiscard(texts.SetLanguage(AppLanguageEnglish), "the texts read next show which language took");
    }

    std::pair<std::string, std::string> Texts(Document &document, int16_t flags, int16_t width) {
        ZTWString main(u"untouched"), second(u"untouched");
        EXPECT_EQ(document.GetDisplayTexts(main, second, flags, width), 0);
        std::string bullet;
        for (int32_t i = 0; i < second.GetLength(); ++i)
            bullet += second.GetAt(i) == u'\u2022' ? std::string("*") : std::string(1, char(second.GetAt(i)));
        return {S(main), bullet};
    }

    AppTxtHand texts;
};

TEST_F(DocumentDisplayTextsTest, VariantFileTextsFittedIntoTheWidth) {
    Document autumn(model, dvfKeyObj(610), kavKeyObj(110), kavKeyObj(110));
    Document north(model, dvfKeyObj(600), kavKeyObj(101), kavKeyObj(101));
    Document second(model, dvfKeyObj(603), kavKeyObj(101), kavKeyObj(101));
    const struct {
        Document *document;
        int16_t flags;
        int16_t width;
        const char *main;
        const char *second;
    } cases[] = {
        // One catalogue variant and the main variant: no variant name, the bullet.
        {&autumn, 0, 40, "Autumn flyer WP 1-4", "*"},
        {&autumn, 1, 60, "Autumn flyer-Autumn base WP 1-4", "Autumn main"},
        // With both names too long, each keeps half of what it has beyond the room.
        {&autumn, 1, 40, "Aut WP 1-4", "Autumn main"},
        {&north, 0, 40, "Spring flyer-North WP 1-2", "*"},
        {&second, 0, 60, "Spring flyer-North WP 1-2", "Cover second layout"},
        // Too long: the catalogue name goes first, then the variant names.
        {&north, 0, 20, "S...-North WP 1-2", "*"},
        {&north, 0, 10, "North ...", "*"},
        {&north, 1, 20, " WP 1-2", "North cover"},
        {&second, 0, 30, "North WP...", "Cover second layout"},
        {&second, 0, 20, "North WP 1-2", "Cover..."},
        // No room for either: both stay as they are.
        {&second, 0, 12, "North WP 1-2", "Cover second layout"},
    };
    for (const auto &c : cases) {
        const auto texts = Texts(*c.document, c.flags, c.width);
        EXPECT_EQ(texts.first, c.main) << c.width;
        EXPECT_EQ(texts.second, c.second) << c.width;
    }

    // With a pagination its folios follow, their unsafe characters replaced.
    north.SetPaginationKey(pavKeyObj(70));
    EXPECT_EQ(Texts(north, 0, 60).first, "Spring flyer-North WP 1-2 P S_11_-S_12_");

    // A document without either key leaves the texts alone.
    Document none(model, dvfKeyObj(0), kavKeyObj(0), kavKeyObj(0));
    EXPECT_EQ(Texts(none, 0, 40), std::make_pair(std::string("untouched"), std::string("untouched")));
}

TEST_F(DocumentDisplayTextsTest, ElementTexts) {
    Document roses(model, vgbKeyObj(7), proKeyObj(2001, 101));
    const struct {
        int16_t width;
        const char *main;
        const char *second;
    } cases[] = {
        // The catalogue has several variants: the element's variant is named.
        {40, "Element", "Roses north-North"},
        {20, "...", "Roses north-North"},
        // A label longer than the width: five characters of it, and the rest of the width for
        // the element; too narrow for anything of the element, only the mark stays.
        {6, "Eleme...", "..."},
        {12, "Eleme...", "R..."},
    };
    for (const auto &c : cases) {
        const auto texts = Texts(roses, 0, c.width);
        EXPECT_EQ(texts.first, c.main) << c.width;
        EXPECT_EQ(texts.second, c.second) << c.width;
    }
    Document gone(model, vgbKeyObj(7), proKeyObj(2999, 100));
    EXPECT_EQ(Texts(gone, 0, 40).second, "???");
}

class DunkaDisplayTextsTest : public DocumentDisplayTextsTest {
protected:
    void BeforeLogin() override {
        Sql("UPDATE cnf SET cnfvalc = 'Dunka' WHERE cnftagc = 'Customer';"
            "UPDATE kat SET katimpc = 'Dunka,1,4711' WHERE katkeyi = 10;");
    }
};

TEST_F(DunkaDisplayTextsTest, AdvertisingNumberPageAndVariantAsAFileName) {
    Document north(model, dvfKeyObj(600), kavKeyObj(101), kavKeyObj(101));
    EXPECT_EQ(Texts(north, 0, 40), std::make_pair(std::string("4711_1_North"), std::string("*")));
    north.SetPaginationKey(pavKeyObj(70));
    EXPECT_EQ(Texts(north, 1, 40).first, "4711_11_North");
    // Without an advertising number: the placeholder, cut to 20 and made safe.
    Document autumn(model, dvfKeyObj(610), kavKeyObj(110), kavKeyObj(110));
    EXPECT_EQ(Texts(autumn, 1, 40).first, "_WerbID___1_Autumn_b");
}

} // namespace document_display_texts_test
