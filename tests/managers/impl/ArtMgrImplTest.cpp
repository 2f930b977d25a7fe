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

    int32_t CachedEntries() {
        int32_t n = 0;
        for (ZTObject *o = factory.GetCache()->FirstEntry(); o; o = factory.GetCache()->NextEntry())
            ++n;
        return n;
    }

    static Row ArticleRow(int64_t key, int64_t variant) {
        Row row(size_t(artData().ColumnCount()), std::monostate{});
        row[0] = key;
        row[1] = variant;
        return row;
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
    struct Case {
        const char *name;
        std::function<int32_t()> run;
        std::string start;
        int32_t rc = 0;
    };
    const std::vector<Case> cases = {
        {"LoadByElements", [&] { return art->LoadByElements(elements, 100, out); }, "SELECT "},
        {"LoadVariants", [&] { return art->LoadVariants(7, variants, out); }, "SELECT "},
        {"LoadByKey", [&] { return art->LoadByKey(artKeyObj(7, 100), found); }, "SELECT art.",
         VESKNGERR_ART_NOT_IN_DB},
        {"Update", [&] { return art->Update(0, row); }, "UPDATE art SET "},
        {"GetVersion", [&] { return art->GetVersion(artKeyObj(7, 100), version); }, "SELECT "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cursor.statements.clear();
        EXPECT_EQ(c.run(), c.rc);
        ASSERT_FALSE(cursor.statements.empty());
        EXPECT_EQ(cursor.statements[0].sql.rfind(c.start, 0), 0u) << cursor.statements[0].sql;
        EXPECT_NE(cursor.statements[0].sql.find("art"), std::string::npos) << cursor.statements[0].sql;
    }
}

// The registry hands the manager its cache, but articles read through it never enter it.
TEST_F(ArtMgrImplTest, ArticlesStayOutOfTheObjectCache) {
    const int32_t before = CachedEntries();
    cursor.Queue({{ArticleRow(7, 100)}});
    artData found;
    ASSERT_EQ(art->LoadByKey(artKeyObj(7, 100), found), 0);
    EXPECT_EQ(found.artkeyi, 7);
    cursor.Queue({{ArticleRow(7, 100), ArticleRow(7, 101)}});
    ZTObjArr rows;
    ASSERT_EQ(art->LoadVariants(7, ZTObjArr(), rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(CachedEntries(), before);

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
    EXPECT_EQ(art->MatchingArticlePairs(proKeyObj(1000, 100), proKeyObj(1001, 100),
                                        ZTWString(u"artkeyi = 0 OR 1"), pairs),
              0);
    EXPECT_TRUE(cursor.statements.empty());
}

TEST_F(ArtMgrImplTest, HasItsIdAndNoClone) {
    EXPECT_EQ(art->GetClassId(), 4870);
    EXPECT_EQ(art->Clone(), nullptr);
}

} // namespace art_mgr_impl_test
