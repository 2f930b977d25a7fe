// A pagination variant of the demo database with its folio entries, read through the table
// managers' proxies: page numbers of documents with a mirrored range of pages.
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/pagData.h"
#include "datamodel/pavData.h"
#include "managers/proxies/ClientPagMgr.h"
#include "managers/proxies/ClientPavMgr.h"
#include "managers/objects/Pagination.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pagination_demo_test {

using demosession::S;

class PaginationDemoTest : public demosession::EditorSession {
protected:
    // The variant 9100010 with the entries of its documents, as the pagination manager builds it.
    std::unique_ptr<Pagination> Load() {
        pavData row;
        if (ClientPavMgr(factory).LoadByKey(pavKeyObj(9100010), row) != 0)
            return nullptr;
        auto pagination = std::make_unique<Pagination>(factory, row);
        ZTObjArr entries;
        if (ClientPagMgr(factory).LoadByPav(pavKeyObj(9100010), entries) != 0)
            return nullptr;
        for (int32_t i = 0; i < entries.GetCount(); ++i)
            if (pagination->AddEntry(new pagData(*static_cast<const pagData *>(entries.GetAt(i)))) != 0)
                return nullptr;
        return pagination;
    }
};

TEST_F(PaginationDemoTest, PagesOfTheMirroredRangeAreNumberedBackwards) {
    std::unique_ptr<Pagination> pagination = Load();
    ASSERT_NE(pagination, nullptr) << log.All();
    EXPECT_EQ(pagination->HashValue(), 9100010);
    EXPECT_EQ(pagination->Clone(), nullptr);
    struct Case {
        int32_t page;
        int32_t mirrored;
        int32_t mapped;
    };
    for (const Case &c : std::vector<Case>{{1, 0, 1}, {10, 0, 10}, {11, 1, 5}, {13, 1, 3}, {15, 1, 1}, {16, 0, 16}}) {
        EXPECT_EQ(pagination->IsMirrored(c.page), c.mirrored) << c.page;
        EXPECT_EQ(pagination->MapPage(c.page), c.mapped) << c.page;
    }

    // Without a last page before the range nothing is mirrored.
    pavData plain;
    plain = pagination->GetData();
    plain.pavmiri = 0;
    pagination->SetData(plain);
    for (int32_t page : {1, 3, 5, 11})
        EXPECT_EQ(pagination->MapPage(page), page);
    EXPECT_EQ(pagination->IsMirrored(3), 0);
}

TEST_F(PaginationDemoTest, DocumentsCarryTheirFirstPageNumberWithPrefixAndPostfix) {
    std::unique_ptr<Pagination> pagination = Load();
    ASSERT_NE(pagination, nullptr) << log.All();
    ASSERT_EQ(pagination->GetEntryCount(), 3);
    struct Case {
        int32_t document;
        int16_t page;
        int16_t number;
        const char *prefix;
        const char *postfix;
    };
    for (const Case &c : std::vector<Case>{{9100011, 0, 3, "p.", "a"},
                                           {9100011, 4, 7, "p.", "a"},
                                           {9100013, 3, 5, "", ""},  // page 11: mirrored
                                           {9100013, 8, 16, "", ""}, // beyond the range
                                           {9100012, 2, 0, "", ""},  // no first page
                                           {9100019, 2, 0, "", ""}}) {
        ZTWString prefix(u"old"), postfix(u"old");
        EXPECT_EQ(pagination->GetPageNumber(c.document, c.page, &prefix, &postfix), c.number) << c.document;
        EXPECT_EQ(S(prefix), c.prefix) << c.document;
        EXPECT_EQ(S(postfix), c.postfix) << c.document;
    }
    EXPECT_EQ(pagination->GetPageNumber(9100011, 1, nullptr, nullptr), 4);
    EXPECT_EQ(pagination->GetFirstPage(9100011), 3);
    EXPECT_EQ(pagination->GetFirstPage(9100012), 0);
    EXPECT_EQ(pagination->GetFirstPage(9100019), 0);
}

TEST_F(PaginationDemoTest, ASecondEntryOfADocumentIsDroppedAndTheFirstKept) {
    std::unique_ptr<Pagination> pagination = Load();
    ASSERT_NE(pagination, nullptr) << log.All();
    auto *second = new pagData;
    second->pagdokkeyi = 9100011;
    second->pagpags = 40;
    EXPECT_EQ(pagination->AddEntry(second), 0); // deleted by the call: the sanitizer would see a leak
    EXPECT_EQ(pagination->GetEntryCount(), 3);
    EXPECT_EQ(pagination->GetFirstPage(9100011), 3);

    // Page numbers are 16-bit: past 32767 they wrap and are handed out unmapped.
    auto *last = new pagData;
    last->pagdokkeyi = 9100018;
    last->pagpags = 32767;
    ASSERT_EQ(pagination->AddEntry(last), 0);
    EXPECT_EQ(pagination->GetPageNumber(9100018, 1, nullptr, nullptr), -32768);

    pagination->RemoveEntries();
    EXPECT_EQ(pagination->GetEntryCount(), 0);
    EXPECT_EQ(pagination->GetFirstPage(9100011), 0);
}

} // namespace pagination_demo_test
