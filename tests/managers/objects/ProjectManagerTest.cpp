// The project manager through its client proxy over a demo session: the operations that act for
// the login user, the read past the cached row, and the plain reads and writes.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/bnuData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/saiData.h"
#include "managers/proxies/ClientKatMgr.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace project_manager_test {

using demosession::BackEnd;
using demosession::S;
using demosession::W;

std::vector<int32_t> Keys(const ZTObjArr &objects) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < objects.GetCount(); ++i)
        out.push_back(static_cast<const katKeyObj *>(objects.GetAt(i))->katkeyi);
    std::sort(out.begin(), out.end());
    return out;
}

// Projects 21 to 23 of sai entry 5 and type 1 in clusters 1, 2 and none; EDITOR is assigned
// to cluster 1 only, ADMIN to no cluster.
class ProjectManagerTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", BackEnd::Oracle);
        for (int cluster : {1, 2})
            Sql("INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltbezc) VALUES (" + std::to_string(cluster) +
                ", 1, 0, 'cluster')");
        Sql("INSERT INTO bcz (bczbnunamc, bczcltkeyi) VALUES ('EDITOR', 1)");
        Project(21, 1, "Alpha");
        Project(22, 2, "Beta");
        Project(23, 0, "Gamma");
    }
    void Project(int32_t key, int32_t cluster, const std::string &name) {
        Sql("INSERT INTO kat (katkeyi, katktykeyi, katsaikeyi, katcltkeyi, katbezc, katinfc, katspes) VALUES (" +
            std::to_string(key) + ", 1, 5, " + std::to_string(cluster) + ", '" + name + "', '', 0)");
    }
    std::vector<std::string> Names(const ZTObjArr &names) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < names.GetCount(); ++i)
            out.push_back(S(static_cast<const KeyNameData *>(names.GetAt(i))->_aName));
        return out;
    }
};

TEST_F(ProjectManagerTest, TheSaiAndNameListsReadForTheLoginUser) {
    struct Case {
        const char *user, *password;
        std::vector<int32_t> bySai;
        std::vector<std::string> namesBySai, byType;
    };
    const std::vector<Case> cases = {
        // A project without cluster stays visible to a restricted user in the sai key list only.
        {"EDITOR", "Editor-Pass2", {21, 23}, {"Alpha"}, {"Alpha"}},
        {"ADMIN", "Admin-Pass1", {21, 22, 23}, {"Alpha", "Beta", "Gamma"}, {"Alpha", "Autumn flyer", "Beta", "Gamma", "Spring flyer"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user);
        ASSERT_EQ(LoginWith("demo", c.user, c.password), 0) << log.All();
        ClientKatMgr projects(factory);
        ZTObjArr keys;
        ASSERT_EQ(projects.LoadVisibleBySai(saiKeyObj(5), keys), 0) << log.All();
        EXPECT_EQ(Keys(keys), c.bySai);

        ZTObjArr names;
        ZTKeyArr kinds, structured;
        ASSERT_EQ(projects.VisibleNamesByType(ktyKeyObj(1), names, kinds, structured), 0) << log.All();
        EXPECT_EQ(Names(names), c.byType);
        EXPECT_EQ(kinds.GetCount(), names.GetCount());
        ASSERT_EQ(projects.VisibleNamesBySai(saiKeyObj(5), names, kinds, structured), 0) << log.All();
        EXPECT_EQ(Names(names), c.namesBySai);
        DataBaseMgr(factory).Logout();
    }
}

TEST_F(ProjectManagerTest, TheFreshFlagReadsPastTheCachedProject) {
    ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    ClientKatMgr projects(factory);
    katData row;
    ASSERT_EQ(projects.LoadByKey(katKeyObj(21), row, 0), 0) << log.All();
    Sql("UPDATE kat SET katbezc = 'Renamed' WHERE katkeyi = 21");
    EXPECT_EQ(projects.LoadByKey(katKeyObj(21), row, 0), 0);
    EXPECT_EQ(S(row.katbezc), "Alpha");
    EXPECT_EQ(projects.LoadByKey(katKeyObj(21), row, 1), 0);
    EXPECT_EQ(S(row.katbezc), "Renamed");
    EXPECT_EQ(projects.LoadByKey(katKeyObj(21), row, 0), 0);
    EXPECT_EQ(S(row.katbezc), "Alpha"); // the fresh read left the cached row alone
    EXPECT_EQ(projects.DropCached(nullptr), 0);
    EXPECT_EQ(projects.LoadByKey(katKeyObj(21), row, 0), 0);
    EXPECT_EQ(S(row.katbezc), "Renamed");
    EXPECT_EQ(projects.LoadByKey(katKeyObj(99), row, 1), 0xE0016);
}

TEST_F(ProjectManagerTest, PlainReadsAndWrites) {
    ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    ClientKatMgr projects(factory);
    ZTObjArr rows, keys;
    // Every project of the type, however many the demo data holds: the demo's 10 and 11 and the
    // three made here among them.
    std::vector<int32_t> ofType;
    for (const auto &row : demosession::QueryRows(m_file, "SELECT katkeyi FROM kat WHERE katktykeyi = 1"))
        ofType.push_back(std::stoi(row[0]));
    std::sort(ofType.begin(), ofType.end());
    for (int32_t made : {10, 11, 21, 22, 23})
        EXPECT_NE(std::find(ofType.begin(), ofType.end(), made), ofType.end()) << made;
    ASSERT_EQ(projects.LoadByType(ktyKeyObj(1), rows), 0) << log.All();
    std::vector<int32_t> loaded;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        loaded.push_back(static_cast<const katData *>(rows.GetAt(i))->katkeyi);
    std::sort(loaded.begin(), loaded.end());
    EXPECT_EQ(loaded, ofType);
    ASSERT_EQ(projects.KeysByType(ktyKeyObj(1), keys), 0);
    EXPECT_EQ(Keys(keys), ofType);
    // The caller names the user here; EDITOR's cluster rule hides Beta and the projects without cluster.
    bnuKeyObj editor;
    editor.bnunamc = W("EDITOR");
    ASSERT_EQ(projects.KeysVisibleByType(editor, ktyKeyObj(1), keys), 0);
    EXPECT_EQ(Keys(keys), (std::vector<int32_t>{21}));

    katData orphan;
    orphan.katbezc = W("No type");
    EXPECT_EQ(projects.Insert(orphan), 0xE001A);
    katData row;
    row.katktykeyi = 1;
    row.katbezc = W("Delta");
    ASSERT_EQ(projects.Insert(row), 0) << log.All();
    EXPECT_EQ(Text("SELECT count(*) FROM kat WHERE katbezc = 'Delta'"), "1");
    ASSERT_EQ(projects.LoadByType(ktyKeyObj(1), rows), 0);
    EXPECT_EQ(rows.GetCount(), 6);

    ZTObjArr gone;
    ASSERT_EQ(gone.Add(katKeyObj(22)), 0);
    ASSERT_EQ(projects.DeleteMany(gone), 0);
    EXPECT_EQ(Text("SELECT count(*) FROM kat WHERE katkeyi = 22"), "0");
}

} // namespace project_manager_test
