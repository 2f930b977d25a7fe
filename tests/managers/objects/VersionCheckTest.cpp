// The version check at login on the demo database: the dbv row against the program and host
// versions, then the range of program versions in the central configuration.
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientDbvMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>

namespace version_check_test {

using demosession::BackEnd;

class VersionCheckTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }

    void Row(const std::string &values) {
        Sql("DELETE FROM dbv; INSERT INTO dbv (dbvmavi, dbvmivi, dbvxpvi) VALUES (" + values + ")");
    }

    // The range settings as stored; null leaves the key out. The store reads them afresh.
    void Range(const char *versionCheck, const char *text) {
        Sql("DELETE FROM cnf WHERE cnfsecc = 'ProgrammVersion'");
        if (versionCheck)
            Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ProgrammVersion', "
                            "'VersionCheck', '") +
                versionCheck + "')");
        if (text)
            Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ProgrammVersion', "
                            "'VESK CS', '") +
                text + "')");
        ClientCentralConfigMgr(factory).Clear();
    }

    int32_t Check(const char16_t *version, int32_t host, int32_t &major, int32_t &minor, int32_t &dbHost) {
        return ClientDbvMgr(factory).CheckVersion(ZTWString(version), host, major, minor, dbHost);
    }

    int32_t Check(const char16_t *version) {
        int32_t major = 0, minor = 0, dbHost = 0;
        return Check(version, -1, major, minor, dbHost);
    }
};

TEST_F(VersionCheckTest, DatabaseHalfComparesTheOneRow) {
    Range(nullptr, nullptr);
    struct Case {
        const char *row;
        const char16_t *version;
        int32_t host;
        int32_t code;
        int32_t major, minor, dbHost; // what the caller gets back
    };
    const Case cases[] = {
        {"4, 13, -1", u"4.13.1.226", 307, 0, 4, 13, -1},
        {"4, 14, -1", u"4.13.1.226", 307, VESKNGERR_DBV_PRG_OLD, 4, 14, -1},
        {"4, 12, -1", u"4.13.1.226", 307, VESKNGERR_DBV_DB_OLD, 4, 12, -1},
        {"5, 0, -1", u"4.13", 307, VESKNGERR_DBV_PRG_OLD, 5, 0, -1},
        {"4, 13, 500", u"4.13", 400, VESKNGERR_DBV_INDESIGN_OLDER_THAN_DB, 4, 13, 500},
        {"4, 13, 100", u"4.13", 200, VESKNGERR_DBV_XTLIB_NEWER_THAN_DB, 4, 13, 100},
        {"4, 13, 500", u"4.13", -1, 0, 4, 13, 500},
        {"-1, -1, -1", u"7.1", 307, 0, 7, 1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        Row(c.row);
        int32_t major = 4, minor = 13, dbHost = 0;
        EXPECT_EQ(Check(c.version, c.host, major, minor, dbHost), c.code);
        EXPECT_EQ(major, c.major);
        EXPECT_EQ(minor, c.minor);
        EXPECT_EQ(dbHost, c.dbHost);
    }
    Sql("DELETE FROM dbv");
    EXPECT_EQ(Check(u"4.13"), VESKNGERR_DBV_NOTFOUND);
    Sql("INSERT INTO dbv (dbvmavi, dbvmivi, dbvxpvi) VALUES (4, 13, -1), (4, 13, -1)");
    EXPECT_EQ(Check(u"4.13"), VESKNGERR_DBV_TOOMUCH);
}

TEST_F(VersionCheckTest, ConfiguredRangeOfProgramVersions) {
    // A row without major and minor leaves the program version to the configuration alone.
    Row("-1, -1, -1");
    struct Case {
        const char *versionCheck;
        const char *text;
        const char16_t *version;
        int32_t code;
    };
    const int32_t kOut = VESKNGERR_DBV_PRG_VERSION;
    const Case cases[] = {
        {"0", "min:9", u"4.13.1.226", 0},
        {"2", "min:9", u"4.13.1.226", 0},
        {nullptr, "min:9", u"4.13.1.226", 0},
        {"1", nullptr, u"4.13.1.226", 0},
        {"1", "", u"4.13.1.226", 0},
        {"1", "min:4.10,max:4.20", u"4.13.1.226", 0},
        {"1", "min:4.10,max:4.20", u"4.9.0.0", kOut},
        {"1", "min:4.10,max:4.20", u"4.21.0.0", kOut},
        // Missing parts count as -1: max:4.13 lies below 4.13.0.0, min:4.13 admits it.
        {"1", "max:4.13", u"4.13.1.226", kOut},
        {"1", "max:4.13", u"4.12.5.0", 0},
        {"1", "min:4.13", u"4.13.0.0", 0},
        {"1", "min:0.5", u"0.1", 0},
        {"1", "max:0.5", u"9.9", 0},
        {"1", "min:4.13.1.226,max:4.13.1.226", u"4.13.1.226", 0},
        {"1", "min:4.13.1.227", u"4.13.1.226", kOut},
        // A later item overwrites an earlier bound; an item without a marker changes nothing.
        {"1", "min:4.20,min:4.10", u"4.13", 0},
        {"1", "release 4,min:4.14", u"4.13", kOut},
        // Majors from 22 on must not turn the comparison over.
        {"1", "min:25", u"4.13.1.226", kOut},
        {"1", "max:30", u"25.0.0.0", 0},
        {"1", "max:25", u"30.1", kOut},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.versionCheck ? c.versionCheck : "-") + " " + (c.text ? c.text : "-"));
        Range(c.versionCheck, c.text);
        int32_t major = 0, minor = 0, dbHost = 0;
        EXPECT_EQ(Check(c.version, -1, major, minor, dbHost), c.code);
    }
}

TEST_F(VersionCheckTest, DemoDatabaseAdmitsThisProgram) {
    // The shipped rows: dbv 4.13 without host number, range 4.13.0.0 to 4.13.99.9999.
    int32_t major = 4, minor = 13, dbHost = 7;
    EXPECT_EQ(Check(u"4.13.1.226", 7, major, minor, dbHost), 0);
    major = 4;
    minor = 14;
    EXPECT_EQ(Check(u"4.14.0.0", -1, major, minor, dbHost), VESKNGERR_DBV_DB_OLD);
    major = 4;
    minor = 13;
    EXPECT_EQ(Check(u"4.13.100.0", -1, major, minor, dbHost), VESKNGERR_DBV_PRG_VERSION);
}

TEST_F(VersionCheckTest, RowsOfAnotherReleaseAdmitItsProgramAndRefuseOthers) {
    // dbv 10.2 without host number, range 10.0.0 to 10.9.99. The caller passes its major and
    // minor number beside the text.
    Row("10, 2, 0");
    Range("1", "min:10.0.0,max:10.9.99");
    int32_t major = 10, minor = 2, dbHost = 7;
    EXPECT_EQ(Check(u"10.2.1.5", -1, major, minor, dbHost), 0);
    EXPECT_EQ(major, 10);
    EXPECT_EQ(minor, 2);
    major = 10;
    minor = 2;
    EXPECT_EQ(Check(u"10.11.0.0", -1, major, minor, dbHost), VESKNGERR_DBV_PRG_VERSION);
    EXPECT_EQ(major, 10);
    EXPECT_EQ(minor, 11);
    major = 4;
    minor = 13;
    EXPECT_EQ(Check(u"4.13.1.226", -1, major, minor, dbHost), VESKNGERR_DBV_PRG_OLD);
    EXPECT_EQ(major, 10);
    EXPECT_EQ(minor, 2);
    int32_t third = 0, fourth = 0;
    ClientDbvMgr(factory).ParseVersion(ZTWString(u"10.2.1"), major, minor, third, fourth);
    EXPECT_EQ(third, 1);
    EXPECT_EQ(fourth, -1);
}

TEST_F(VersionCheckTest, WithoutSessionTheCheckFails) {
    ASSERT_EQ(DataBaseMgr(factory).Logout(), 0);
    EXPECT_EQ(Check(u"10.2.1.5"), VESKNGERR_DBV_NOTFOUND);
}

} // namespace version_check_test
