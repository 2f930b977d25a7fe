// Document statistics on the demo database (keys 12700000 on), logged in as the editor: the
// counts of three documents of one catalogue variant, a missing document, and a count that fails
// on the database after others have been made.
#include "datamodel/dokData.h"
#include "managers/domain/documents/DocStatisticMgrImpl.h"
#include "managers/impl/DocStatisticData.h"
#include "managers/proxies/ClientDocStatisticMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace doc_statistic_mgr_test {

constexpr int32_t kVariant = 12700001;

using Counts = std::array<int32_t, 9>; // first and last page, then the seven counts

Counts CountsOf(const DocStatisticData &s) {
    return {s.firstPage,          s.lastPage,
            s.assetComponents,    s.assignedAssets,
            s.elementsWithoutAssets, s.elementsWithAssets,
            s.assetsWithoutPlaceholderFlag, s.assetsWithPlaceholderFlag,
            s.placeholderPercentage};
}

// The counts only read, and the manager keeps nothing between calls: one login serves the suite.
class DocStatisticMgrTest : public demosession::SharedEditorSession {
protected:
    DocStatisticMgrImpl *Manager() { return MadeManager<DocStatisticMgrImpl>(DocStatisticMgrImpl::kInterfaceId); }
};

// Drops a table, so it takes a database of its own.
class DocStatisticMgrBrokenTest : public demosession::EditorSession {};

struct Case {
    const char *name;
    int32_t document;
    Counts counts;
};

TEST_F(DocStatisticMgrTest, CountsTheElementsAndAssetsOfThePageRange) {
    ASSERT_NE(Manager(), nullptr);
    const Case cases[] = {
        // Pages 5-8: an element spanning 3-6 counts; an asset component of another catalogue
        // variant does not; an image used twice counts once; 2 of 5 images flagged.
        {"pages 5-8", 12700100, {5, 8, 3, 3, 1, 4, 3, 2, 40}},
        // Pages 9-10: one of three images flagged gives 33, truncated.
        {"pages 9-10", 12700110, {9, 10, 1, 2, 0, 2, 2, 1, 33}},
        // No element on the pages: all counts 0 and no division.
        {"empty pages", 12700120, {20, 22, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DocStatisticData statistics;
        statistics.placeholderPercentage = 77;
        // Through the proxy, as the documents module asks.
        ASSERT_EQ(ClientDocStatisticMgr(factory).GetDocumentStatistics(dokKeyObj(c.document, kVariant), statistics),
                  0);
        EXPECT_EQ(CountsOf(statistics), c.counts);
        EXPECT_EQ(statistics.document.dokkeyi, c.document);
        EXPECT_EQ(statistics.document.dokkavkeyi, kVariant);
    }
}

TEST_F(DocStatisticMgrTest, SingleStepsCountAndPercentageAgree) {
    DocStatisticMgrImpl *mgr = Manager();
    ASSERT_NE(mgr, nullptr);
    const dokKeyObj key(12700100, kVariant);
    int32_t count = -1;
    // The range of the element before the document's pages: its flagged asset and nothing else.
    ASSERT_EQ(mgr->CountAssetsWithPlaceholderFlag(key, 1, 2, count), 0);
    EXPECT_EQ(count, 1);
    ASSERT_EQ(mgr->CountAssetsWithoutPlaceholderFlag(key, 1, 2, count), 0);
    EXPECT_EQ(count, 0);
    ASSERT_EQ(mgr->GetPlaceholderPercentage(key, 1, 2, count), 0);
    EXPECT_EQ(count, 100);
    // The other catalogue variant sees only its own element.
    ASSERT_EQ(mgr->CountElementsWithAssets(dokKeyObj(12700100, 12700002), 5, 8, count), 0);
    EXPECT_EQ(count, 1);
}

TEST_F(DocStatisticMgrTest, MissingDocumentLeavesTheRecordAlone) {
    DocStatisticData statistics;
    statistics.firstPage = 11;
    statistics.assetComponents = 12;
    statistics.placeholderPercentage = 13;
    EXPECT_EQ(ClientDocStatisticMgr(factory).GetDocumentStatistics(dokKeyObj(12700199, kVariant), statistics),
              VESKNGERR_DOK_NOT_IN_DB);
    EXPECT_EQ(statistics.document.dokkeyi, 0);
    EXPECT_EQ(statistics.firstPage, 11);
    EXPECT_EQ(statistics.assetComponents, 12);
    EXPECT_EQ(statistics.placeholderPercentage, 13);
}

TEST_F(DocStatisticMgrBrokenTest, AFailingCountKeepsTheCountsMadeBefore) {
    // Without the image table the asset counts fail; the element counts before them stand.
    Sql("DROP TABLE bld");
    DocStatisticData statistics;
    EXPECT_NE(ClientDocStatisticMgr(factory).GetDocumentStatistics(dokKeyObj(12700100, kVariant), statistics), 0);
    EXPECT_EQ(CountsOf(statistics), (Counts{5, 8, 3, 3, 1, 4, 0, 0, 0}));
}

} // namespace doc_statistic_mgr_test
