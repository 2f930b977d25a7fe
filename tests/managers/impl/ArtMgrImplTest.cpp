// The article manager in a real registry over the recording cursor: registered at login under
// its id, it runs its class's methods, never touches the object cache and makes no copies.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/artData.h"
#include "datamodel/proData.h"
#include "managers/impl/IArtMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/CacheCount.h"
#include "tests/managers/support/OperationCases.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace art_mgr_impl_test {

using mgrtest::Reply;
using mgrtest::Row;

class ArtMgrImplTest : public mgrtest::RegistryOnRecordingCursor {
protected:
    void SetUp() override {
        RegistryOnRecordingCursor::SetUp();
        if (HasFatalFailure())
            return;
        art = Manager<IArtMgr>();
        ASSERT_NE(art, nullptr);
    }

    IArtMgr *art = nullptr;
};

TEST_F(ArtMgrImplTest, OperationsRunTheirClassMethods) {
    ZTObjArr out;
    ZTKeyArr elements;
    elements.Add(1000);
    ZTObjArr variants;
    artData row;
    row.artkeyi = 7;
    row.artkavkeyi = 100;
    artData found;
    int16_t version = -1;
    const std::vector<mgrtest::OperationCase> cases = {
        // The element keys go into the text as a list; the variant is bound.
        {"LoadByElements", [&] { return art->LoadByElements(elements, 100, out); }, "SELECT artkeyi, ", {"int 100"}},
        {"LoadVariants", [&] { return art->LoadVariants(7, variants, out); }, "SELECT /*+ INDEX(art pk_art) */ art.",
         {"int 7"}},
        {"LoadByKey", [&] { return art->LoadByKey(artKeyObj(7, 100), found); }, "SELECT art.", VESKNGERR_ART_NOT_IN_DB},
        {"Update", [&] { return art->Update(0, row); }, "UPDATE art SET "},
        {"GetVersion", [&] { return art->GetVersion(artKeyObj(7, 100), version); }, "SELECT "},
    };
    mgrtest::ExpectFirstStatements(cursor, cases);
}

// The registry hands the manager its cache, but articles read through it never enter it.
TEST_F(ArtMgrImplTest, ArticlesStayOutOfTheObjectCache) {
    cursor.Queue(mgrtest::RowsOf(artData(), {{{"artkeyi", int64_t(7)}, {"artkavkeyi", int64_t(100)}}}));
    artData found;
    ASSERT_EQ(art->LoadByKey(artKeyObj(7, 100), found), 0);
    EXPECT_EQ(found.artkeyi, 7);
    cursor.Queue(mgrtest::RowsOf(artData(), {{{"artkeyi", int64_t(7)}, {"artkavkeyi", int64_t(100)}},
                                             {{"artkeyi", int64_t(7)}, {"artkavkeyi", int64_t(101)}}}));
    ZTObjArr rows;
    ASSERT_EQ(art->LoadVariants(7, ZTObjArr(), rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(mgrtest::CachedRowsOf(factory.GetCache(), "art"), 0);

    // So a second read asks the database again.
    cursor.statements.clear();
    EXPECT_EQ(art->LoadByKey(artKeyObj(7, 100), found), VESKNGERR_ART_NOT_IN_DB);
    EXPECT_EQ(cursor.statements.size(), 1u);
}

TEST_F(ArtMgrImplTest, ArticlePairsNeedBothElementsAndAColumnOfArt) {
    ZTKeyValueMap pairs;
    EXPECT_EQ(art->MatchingArticlePairs(proKeyObj(0, 100), proKeyObj(1001, 100), ZTWString(u"artnumc"), pairs),
              VESKNGERR_PRO_NOT_IN_DB);
    // A text that is no column of art reads nothing.
    EXPECT_EQ(
        art->MatchingArticlePairs(proKeyObj(1000, 100), proKeyObj(1001, 100), ZTWString(u"artkeyi = 0 OR 1"), pairs),
        0);
    EXPECT_TRUE(cursor.statements.empty());
}

TEST_F(ArtMgrImplTest, HasItsIdAndNoClone) {
    EXPECT_EQ(art->GetClassId(), 4870);
    EXPECT_EQ(art->Clone(), nullptr);
}

} // namespace art_mgr_impl_test
