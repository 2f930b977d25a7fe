// Page references of other documents as a document field shows them, and the pagination that
// numbers them.
#include "datamodel/pagData.h"
#include "datamodel/pavData.h"
#include "managers/objects/Document.h"
#include "managers/objects/Pagination.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/objects/DocumentModel.h"

#include <gtest/gtest.h>

#include <string>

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
