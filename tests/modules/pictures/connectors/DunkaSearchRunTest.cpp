// The customer edition's searches on the customer's article tables in a copy of the demo
// database: what they find, the keys they make and their bound.
#include "managers/proxies/DataBaseMgr.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/connectors/DunkaPictCon2.h"
#include "tests/modules/pictures/connectors/PictureConnectorSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace dunka_search_run_test {

using namespace picturetest;

class DunkaSearchRunTest : public ConnectorSession {
protected:
    void SetUp() override {
        ConnectorSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql("CREATE TABLE wfs_artbas (glbartid NUMBER(10) NOT NULL, artrefsys NUMBER(5), artrefkey01 VARCHAR2(40), "
            "artrefkey02 VARCHAR2(40), artbezdisp VARCHAR2(200), artbezsrch VARCHAR2(200))");
        Sql("CREATE TABLE wfs_artimg (glbbldid NUMBER(10) NOT NULL, glbobjid NUMBER(10), glbobjtyp NUMBER(5))");
        Sql("INSERT INTO wfs_artbas VALUES (1, 1, '4711', '', 'Red kettle', 'RED KETTLE')");
        Sql("INSERT INTO wfs_artbas VALUES (2, 1, '4712', '', 'Kettle lid', 'KETTLE LID')");
        Sql("INSERT INTO wfs_artbas VALUES (3, 1, '4713', '', 'Teapot', 'TEAPOT')");
        Sql("INSERT INTO wfs_artbas VALUES (4, 2, '4714', '', 'Other system kettle', 'KETTLE')");
        Sql("INSERT INTO wfs_artimg VALUES (501, 1, 1)");
        Sql("INSERT INTO wfs_artimg VALUES (502, 2, 1)");
        Sql("INSERT INTO wfs_artimg VALUES (503, 3, 1)");
        Sql("INSERT INTO wfs_artimg VALUES (504, 4, 1)");
        Sql("INSERT INTO wfs_artimg VALUES (505, 1, 2)"); // not an article's image
        pictures->access = DataBaseMgr(factory).GetSessionSQLAccess();
        ASSERT_NE(pictures->access, nullptr);
        dunka = std::make_unique<DunkaPictCon2>(pictures.get(), factory, ZTWString());
    }
    void TearDown() override {
        dunka.reset();
        ConnectorSession::TearDown();
    }
    std::vector<int32_t> Found(ZTKeyArr &keys) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(keys.GetAt(i));
        std::sort(out.begin(), out.end());
        return out;
    }
    std::unique_ptr<DunkaPictCon2> dunka;
};

TEST_F(DunkaSearchRunTest, TheArticleSearchFindsByNameAndNumberWithBoundValues) {
    const struct {
        const char *name;
        const char *pattern;
        const char *article;
        int32_t startsWith;
        std::vector<int32_t> keys;
    } cases[] = {
        {"any case", "kettle", "", 0, {5010, 5020}},
        {"starts with", "kett", "", 1, {5020}},
        {"by number", "", "4713", 0, {5030}},
        {"a quote is only a value", "' OR 1=1 --", "", 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DunkaSearchData &data = dunka->GetSearchData();
        data.SetSearchType(DunkaSearchData::kArticleSearch);
        data.SetName(ZTString(c.pattern));
        data.SetArticleNo(ZTString(c.article));
        data.SetStartsWith(c.startsWith);
        ZTKeyArr keys;
        ASSERT_EQ(dunka->GetSelectedPics(keys), 0) << log.All();
        EXPECT_EQ(Found(keys), c.keys);
    }
}

TEST_F(DunkaSearchRunTest, AtMostFiveHundredRowsAreTaken) {
    Sql("WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 599) "
        "INSERT INTO wfs_artimg SELECT 1000 + k, 3, 1 FROM n");
    DunkaSearchData &data = dunka->GetSearchData();
    data.SetSearchType(DunkaSearchData::kArticleSearch);
    data.SetName(ZTString("teapot"));
    ZTKeyArr keys;
    ASSERT_EQ(keys.Add(7), 0);
    ASSERT_EQ(dunka->GetSelectedPics(keys), 0) << log.All();
    // Added to what the array held.
    EXPECT_EQ(keys.GetCount(), 501);
    EXPECT_EQ(keys.GetAt(0), 7);
}

TEST_F(DunkaSearchRunTest, WithoutSqlAccessTheSearchFails) {
    pictures->access = nullptr;
    ZTKeyArr keys;
    EXPECT_NE(dunka->GetSelectedPics(keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
}

} // namespace dunka_search_run_test
