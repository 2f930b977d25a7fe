// The customer edition's image record on the customer's tables and stored functions in a copy
// of the demo database: key decoding, names, version flag and paths, and the first failure kept.
#include "managers/proxies/DataBaseMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/connectors/DunkaPict2.h"
#include "modules/pictures/connectors/DunkaPictCon2.h"
#include "tests/modules/pictures/connectors/PictureConnectorSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace dunka_pict2_test {

using namespace picturetest;

// The stored functions are read when the session connects: the tables and functions go into
// the copy before the login.
class DunkaPict2Test : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql("ALTER TABLE wfs_imgmgt ADD COLUMN glbimgdisp VARCHAR2(200)");
        Sql("ALTER TABLE wfs_imgmgt ADD COLUMN glbimgsrch VARCHAR2(200)");
        Sql("ALTER TABLE wfs_imgmgt ADD COLUMN vlnum NUMBER(10)");
        Sql("ALTER TABLE wfs_pcsmgt ADD COLUMN bldtyp NUMBER(5)");
        Sql("ALTER TABLE wfs_pcsmgt ADD COLUMN bldversion NUMBER(5)");
        Sql("CREATE TABLE wfs_imgpath (glbimgid NUMBER(10), kind NUMBER(5), path VARCHAR2(400))");
        Sql("INSERT INTO wfs_imgmgt (glbimgid, reftype, glbimgdisp, glbimgsrch, vlnum) VALUES "
            "(12345, 1, 'Red kettle', 'RED KETTLE', 7), (100000000, 1, 'Far', 'FAR', 8), (222, 1, 'No FPO', 'NO FPO', 9), "
            "(333, 1, '', '', 1)");
        Sql("INSERT INTO wfs_pcsmgt (pcsid, bldid, pcstyp, usrid, bldtyp, bldversion) VALUES "
            "(1234567893, 12345, 1, 1, 2, 5), (1234567894, 12345, 1, 1, 3, 0), (1234567895, 333, 1, 1, 3, 1)");
        Sql("INSERT INTO wfs_imgpath VALUES (12345, 2, '/dunka/12345.tif'), (12345, 3, '/dunka/12345.jpg'), "
            "(100000000, 2, '/dunka/far.tif'), (100000000, 3, '/dunka/far.jpg'), (222, 2, '/dunka/222.tif'), "
            "(222, 3, ''), (333, 2, ''), (333, 3, '/dunka/333.jpg'), (1234567893, 1, '/dunka/process/proc.tif'), "
            "(1234567894, 1, '/dunka/process/other.tif'), (1234567895, 1, '/dunka/process/three.tif')");
        Sql("INSERT INTO zt_functions (name, arguments, body) VALUES ('SF_ZENT_BILDVERSION', 1, "
            "'SELECT bldversion FROM wfs_pcsmgt WHERE pcsid = :1'), ('SF_WFS_BDB_GETPATH_AG', 3, "
            "'SELECT path FROM wfs_imgpath WHERE glbimgid = :1 AND kind = :2')");
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        pictures = std::make_unique<FakePicIfc>(&log, m_dir + "/layout.ini");
        pictures->access = DataBaseMgr(factory).GetSessionSQLAccess();
        ASSERT_NE(pictures->access, nullptr);
        dunka = std::make_unique<DunkaPictCon2>(pictures.get(), factory, ZTWString());
    }
    void TearDown() override {
        dunka.reset();
        pictures.reset();
        DemoSession::TearDown();
    }
    std::unique_ptr<FakePicIfc> pictures;
    std::unique_ptr<DunkaPictCon2> dunka;
};

TEST_F(DunkaPict2Test, KeysDecodeIntoImageOrProcessWithTheirNamesVersionAndPaths) {
    const struct {
        int32_t key;
        int32_t result, imageId;
        int16_t type, version;
        const char *name, *highRes, *fpo;
    } cases[] = {
        {123452, 0, 12345, 2, 0, "Red kettle", "/dunka/12345.tif", "/dunka/12345.jpg"},
        {1000000000, 0, 100000000, 0, 0, "Far", "/dunka/far.tif", "/dunka/far.jpg"},
        // A process: image and type from its row, the version flag limited to 1.
        {1234567893, 0, 12345, 2, 1, "Red kettle", "/dunka/12345.tif", "/dunka/12345.jpg"},
        {1234567894, 0, 12345, 3, 0, "Red kettle", "/dunka/12345.tif", "/dunka/12345.jpg"},
        // Without a display name the process path's last part.
        {1234567895, PictErr::ASSET_PATH_EMPTY, 333, 3, 1, "three.tif", "", ""},
        // An image the table does not list has no names; its paths still decide (the function
        // answers no path from dual).
        {99991, PictErr::ASSET_PATH_EMPTY, 9999, 1, 0, "", "", ""},
        // An empty kind-2 path is kept although the kind-3 one is there.
        {3330, PictErr::ASSET_PATH_EMPTY, 333, 0, 0, "", "", ""},
        {2221, PictErr::ASSET_PATH_EMPTY, 222, 1, 0, "No FPO", "/dunka/222.tif", ""},
        // A process the customer's tables do not hold.
        {1234567000, VESKNGERR_BLD_NOT_IN_DB, 0, 3, 0, "", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        DunkaPict2 record(dunka.get());
        EXPECT_EQ(record.Load(c.key), c.result) << log.All();
        EXPECT_EQ(record.Hash(), c.key);
        EXPECT_EQ(record.GetImageId(), c.imageId);
        EXPECT_EQ(record.GetType(), c.type);
        EXPECT_EQ(record.GetRow().versionFlag, c.version);
        EXPECT_EQ(testsupport::Narrow(record.GetRow().displayName, 65001), c.name);
        EXPECT_EQ(std::string(record.GetPathText(2).GetText() ? record.GetPathText(2).GetText() : ""), c.highRes);
        EXPECT_EQ(std::string(record.GetPathText(3).GetText() ? record.GetPathText(3).GetText() : ""), c.fpo);
    }
    DunkaPict2 known(dunka.get());
    ASSERT_EQ(known.Load(123452), 0);
    EXPECT_EQ(testsupport::Narrow(known.GetRow().searchName, 65001), "RED KETTLE");
    EXPECT_EQ(known.GetRow().versionList, 7);
}

TEST_F(DunkaPict2Test, WithoutSqlAccessNothingIsLoadedAndTheLoadFails) {
    pictures->access = nullptr;
    DunkaPict2 record(dunka.get());
    EXPECT_NE(record.Load(123452), 0);
    EXPECT_EQ(record.GetImageId(), 0);
    EXPECT_TRUE(record.GetRow().displayName.IsEmpty());
    DunkaPict2 orphan(nullptr);
    EXPECT_NE(orphan.Load(123452), 0);
}

} // namespace dunka_pict2_test
