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

TEST_F(DunkaSearchRunTest, TheConfigurationFindsTheUsersWorkgroup) {
    ASSERT_EQ(dunka->Configure(nullptr), 0) << log.All();
    EXPECT_EQ(dunka->GetUserWorkgroup(), 14900901);
    // Without SQL access nothing is read.
    pictures->access = nullptr;
    DunkaPictCon2 other(pictures.get(), factory, ZTWString());
    ASSERT_EQ(other.Configure(nullptr), 0);
    EXPECT_EQ(other.GetUserWorkgroup(), 0);
}

TEST_F(DunkaSearchRunTest, WithoutSqlAccessTheSearchFails) {
    pictures->access = nullptr;
    ZTKeyArr keys;
    EXPECT_NE(dunka->GetSelectedPics(keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
}

TEST_F(DunkaSearchRunTest, TheReferenceSearchMakesKeysOfIdAndTypeAndHonoursTheVlList) {
    Sql("ALTER TABLE katref ADD COLUMN refsysid NUMBER(5)");
    Sql("CREATE TABLE wfs_imgst (vlnum NUMBER(10), glbimgid NUMBER(10), glbimgst NUMBER(5))");
    Sql("INSERT INTO katinf (katid, katdisp, katvalid, kattyp, katsrch) VALUES (16109001, 'Red logo', 1, 2, 'RED LOGO')");
    Sql("INSERT INTO katinf (katid, katdisp, katvalid, kattyp, katsrch) VALUES (16109002, 'Blue logo', 1, 2, 'BLUE LOGO')");
    Sql("INSERT INTO katinf (katid, katdisp, katvalid, kattyp, katsrch) VALUES (16109003, 'Old logo', 0, 2, 'OLD LOGO')");
    Sql("INSERT INTO katref (katid, parentid, refid, reftype, refsysid) VALUES (16109001, 0, 700, 2, 1)");
    Sql("INSERT INTO katref (katid, parentid, refid, reftype, refsysid) VALUES (16109002, 0, 701, 3, 1)");
    Sql("INSERT INTO katref (katid, parentid, refid, reftype, refsysid) VALUES (16109003, 0, 702, 2, 1)");
    Sql("INSERT INTO wfs_imgmgt (glbimgid, reftype) VALUES (700, 2)");
    Sql("INSERT INTO wfs_imgmgt (glbimgid, reftype) VALUES (701, 3)");
    Sql("INSERT INTO wfs_imgmgt (glbimgid, reftype) VALUES (702, 2)");
    // The blue logo is withdrawn in VL 12.
    Sql("INSERT INTO wfs_imgst (vlnum, glbimgid, glbimgst) VALUES (12, 701, 8)");
    const struct {
        const char *name;
        int32_t type, vl;
        const char *pattern;
        std::vector<int32_t> keys;
    } cases[] = {
        {"logos of both types", 2, 0, "logo", {7002, 7013}},
        {"withdrawn in the VL", 2, 12, "logo", {7002}},
        {"one type only", 1, 0, "logo", {}},
        {"by name", 2, 0, "blue", {7013}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DunkaSearchData &data = dunka->GetSearchData();
        data.SetSearchType(c.type);
        data.SetVL(c.vl);
        data.SetName(ZTString(c.pattern));
        ZTKeyArr keys;
        ASSERT_EQ(keys.Add(99), 0); // emptied first
        ASSERT_EQ(dunka->GetSelectedPics(keys), 0) << log.All();
        EXPECT_EQ(Found(keys), c.keys);
    }
}

} // namespace dunka_search_run_test
