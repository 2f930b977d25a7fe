/*
 * Reads and writes a configuration kept as rows of name, section, key and value in table cnf,
 * through a cache that the first selection of a section fills. Reads are answered from the cached
 * current section, while writes go to the database first and change the cache when they succeed.
 * Most tests script the server's answers with FakeDb and compare the exact SQL and binds. One test
 * covers how a connection loads its settings, and the last group writes to a real table and reads
 * it back with new objects.
 */
#include "db/ZTWConfigDB.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "tests/db/FakeDb.h"
#include "tests/db/oracle/OracleTestSupport.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ztw_config_db_test {

using dbtest::Cell;
using dbtest::FakeDb;

// The scripts and the recorded calls are looked up by the full statement text, so these constants
// must match what the code sends character for character.
const char *const kLoad =
    "SELECT cnf.cnfnamc, cnf.cnfsecc, cnf.cnftagc, cnf.cnfvalc FROM cnf WHERE cnfnamc = :1 ORDER BY cnfsecc, cnftagc";
// The value stands first in the text but is marker :4, so the binds run in column order: name,
// section, key, value.
const char *const kUpdate = "UPDATE cnf SET cnfvalc = :4 WHERE cnfnamc = :1 AND cnfsecc = :2 AND cnftagc = :3";
const char *const kInsert = "INSERT INTO cnf ( cnfnamc, cnfsecc, cnftagc, cnfvalc ) VALUES ( :1, :2, :3, :4 )";
const char *const kDelete = "DELETE FROM cnf WHERE cnfnamc = :1 AND cnfsecc = :2 AND cnftagc = :3";
const char *const kDeleteSection = "DELETE FROM cnf WHERE cnfnamc = :1 AND cnfsecc = :2";
const char *const kDbi = "SELECT dbicodi, dbiflgi, dbitxtc FROM dbi ORDER BY dbicodi, dbinums";

using testsupport::U;

using testsupport::W;

std::vector<std::u16string> List(const ZTWStrArr &array) {
    std::vector<std::u16string> out;
    for (int32_t i = 0; i < array.GetCount(); ++i)
        out.push_back(U(array.GetAt(i)));
    return out;
}

dbtest::Row CnfRow(const char *name, const char *section, const char *key, const char *value) {
    return {Cell::T(name), Cell::T(section), Cell::T(key), Cell::T(value)};
}

// Gives the binds of the first run of a statement; later runs of the same text are not looked at.
std::string BindsOf(const FakeDb &db, const std::string &sql) {
    for (const dbtest::Executed &e : db.executed)
        if (e.sql == sql)
            return e.binds;
    return "(not run)";
}

// The value of a key in the current section, "(default)" when the default came back.
std::u16string Read(ZTWConfigDB &config, const char16_t *key) {
    ZTWString out;
    config.GetString(W(key), out, u"(default)");
    return U(out);
}

// Supplies one loaded configuration with the awkward cases: k1 in two sections with different
// values, an empty value, a row without a section, and a switch text that is neither yes nor no.
// The cursor is declared after the database and therefore destroyed before it.
class ConfigOnFake : public ::testing::Test {
protected:
    void SetUp() override {
        // The rows as the server orders them: by section, then key.
        db.On(kLoad).rows = {
            CnfRow("Global", "", "orphan", "x"),   CnfRow("Global", "A", "k1", "v1"),
            CnfRow("Global", "A", "k2", ""),       CnfRow("Global", "B", "k1", "w1"),
            CnfRow("Global", "B", "k3", "w3"),     CnfRow("Global", "B", "sw", "Maybe"),
            CnfRow("Global", "B", "yes", "y"),     CnfRow("Global", "B", "no", "n"),
            CnfRow("Global", "B", "mode", "WIDE"),
        };
        cursor.reset(db.GetCursor());
    }

    FakeDb db;
    std::unique_ptr<SQLAccess> cursor;
};

TEST_F(ConfigOnFake, ReadsComeFromTheCurrentSectionOfTheLoadedConfiguration) {
    ZTWConfigDB config(cursor.get(), "Global", ZTCodePageWestern);
    ZTWString out;
    // No section chosen yet: nothing is loaded and every read gives the default.
    EXPECT_EQ(config.GetString(W(u"k1"), out, u"dflt"), 4);
    EXPECT_EQ(U(out), u"dflt");
    EXPECT_EQ(config.GetString(W(u"k1"), out, nullptr), 0);
    EXPECT_TRUE(db.executed.empty());

    // The first selection of a section triggers the load, which fetches all sections of the name
    // at once. That is why the later changes of section need no further statement.
    ASSERT_EQ(config.SetSection(W(u"B")), 0);
    EXPECT_EQ(BindsOf(db, kLoad), "\"Global\"");
    EXPECT_EQ(Read(config, u"k1"), u"w1");
    EXPECT_EQ(Read(config, u"k3"), u"w3");
    EXPECT_EQ(Read(config, u"k2"), u"(default)"); // only in section A
    const std::u16string allKeys = u"k1\tk3\tsw\tyes\tno\tmode";
    // An empty key asks for the names of all keys in the section, joined by tabs. The result
    // counts the characters without a terminator.
    EXPECT_EQ(config.GetString(W(u""), out, nullptr), static_cast<int32_t>(allKeys.size()));
    EXPECT_EQ(U(out), allKeys);

    ASSERT_EQ(config.SetSection(W(u"A")), 0);
    EXPECT_EQ(Read(config, u"k1"), u"v1");
    EXPECT_EQ(Read(config, u"k2"), u"(default)"); // an empty value counts as missing
    EXPECT_EQ(Read(config, u"orphan"), u"(default)");

    // A section the database does not hold starts empty, without another load.
    ASSERT_EQ(config.SetSection(W(u"Fresh")), 0);
    EXPECT_EQ(Read(config, u"k1"), u"(default)");
    EXPECT_EQ(db.CountExecuted(kLoad), 1);
    EXPECT_EQ(db.endSelects, 1);

    ZTWStrArr sections;
    // The array already holds B. GetSections adds to it without repeating that name, and it also
    // lists Fresh, which so far exists in the cache alone.
    sections.Add(W(u"B"));
    EXPECT_EQ(config.GetSections(sections), 0);
    std::vector<std::u16string> names = List(sections);
    // The entry that was there before has to stay first; the order of the added names is not part
    // of the check, so they are sorted.
    std::sort(names.begin() + 1, names.end());
    EXPECT_EQ(names, (std::vector<std::u16string>{u"B", u"A", u"Fresh"}));

    ZTWStrArr keys, values;
    EXPECT_EQ(config.GetEntries(W(u"A"), keys, values), 0);
    EXPECT_EQ(List(keys), (std::vector<std::u16string>{u"k1", u"k2"}));
    // The listing shows k2 with its empty value, whereas a single read of k2 gives the default.
    EXPECT_EQ(List(values), (std::vector<std::u16string>{u"v1", u""}));
    ZTWStrArr onlyKeys;
    EXPECT_EQ(config.GetKeys(W(u"B"), onlyKeys), 0);
    EXPECT_EQ(onlyKeys.GetCount(), 6);
    ZTWStrArr none;
    EXPECT_EQ(config.GetKeys(W(u"Z"), none), 0);
    EXPECT_EQ(none.GetCount(), 0);
}

TEST_F(ConfigOnFake, TypedReadsInterpretTheStoredTexts) {
    ZTWConfigDB config(cursor.get(), "Global", ZTCodePageWestern);
    ASSERT_EQ(config.SetSection(W(u"B")), 0);
    // The return value tells whether the key exists, not whether its text made sense: "Maybe" is
    // found, yet the flag gets the default 9. A missing key also writes the default, which the
    // start value -1 makes visible.
    struct Case {
        const char *key;
        int32_t expected;
        bool found;
    } cases[] = {{"yes", 1, true}, {"no", 0, true}, {"sw", 9, true}, {"missing", 9, false}};
    for (const Case &c : cases) {
        int32_t flag = -1;
        EXPECT_EQ(config.GetBool(c.key, flag, 9) != 0, c.found) << c.key;
        EXPECT_EQ(flag, c.expected) << c.key;
    }
    LBArray2 modes;
    // The stored text is "WIDE", so the match with "wide" has to ignore case. The default -1 would
    // show a failed match.
    modes.Add(W(u"narrow"), 1);
    modes.Add(W(u"wide"), 2);
    int32_t mode = 0;
    EXPECT_NE(config.GetEnum(W(u"mode"), mode, modes, -1), 0);
    EXPECT_EQ(mode, 2);
}

TEST_F(ConfigOnFake, ANewNameDropsTheCacheAndLoadsAgain) {
    ZTWConfigDB config(cursor.get(), "Global", ZTCodePageWestern);
    ASSERT_EQ(config.SetSection(W(u"B")), 0);
    // Drops the cached rows and the chosen section; reads give the default until a section is
    // selected again.
    config.SetName(W(u"Other"));
    EXPECT_EQ(Read(config, u"k1"), u"(default)");
    db.On(kLoad).rows = {CnfRow("Other", "B", "k1", "other")};
    // The same section name as before still selects the section of the new load.
    ASSERT_EQ(config.SetSection(W(u"B")), 0);
    EXPECT_EQ(Read(config, u"k1"), u"other");
    EXPECT_EQ(db.executed.back().binds, "\"Other\"");
}

TEST_F(ConfigOnFake, AFailedLoadIsReportedAndTriedAgain) {
    struct Case {
        const char *what;
        int32_t compileError;
        int32_t executeError;
        int32_t fetchError;
    } cases[] = {
        {"compile", ZTErr::SQL_NOSRV, 0, 0},
        {"execute", 0, ZTErr::SQL_DISCON, 0},
        {"fetch after some rows", 0, 0, ZTErr::SQL_DISCON},
    };
    for (const Case &c : cases) {
        // The reference stays in use further down, where the errors are taken back so that the
        // same object can load again.
        dbtest::Script &script = db.On(kLoad);
        script.compileError = c.compileError;
        script.executeError = c.executeError;
        script.fetchError = c.fetchError;
        db.executed.clear();
        // One of the three is nonzero in each case, so combining them gives exactly that code.
        const int32_t error = c.compileError | c.executeError | c.fetchError;
        ZTWConfigDB config(cursor.get(), "Global", ZTCodePageWestern);
        EXPECT_EQ(config.SetSection(W(u"B")), error) << c.what;
        EXPECT_EQ(config.GetLastError(), error) << c.what;
        EXPECT_EQ(Read(config, u"k1"), u"(default)") << c.what;
        ZTWStrArr sections;
        EXPECT_EQ(config.GetSections(sections), 0);
        EXPECT_EQ(sections.GetCount(), 0) << c.what << ": rows read before the error are dropped";
        // The next selection does not take the failure for an empty configuration.
        EXPECT_EQ(config.SetSection(W(u"B")), error) << c.what;

        // The failed load must not have marked the configuration as loaded, or this selection
        // would find an empty cache. Success also clears the last error.
        script.compileError = script.executeError = script.fetchError = 0;
        EXPECT_EQ(config.SetSection(W(u"B")), 0) << c.what;
        EXPECT_EQ(Read(config, u"k1"), u"w1") << c.what;
        EXPECT_EQ(config.GetLastError(), 0) << c.what;
    }
}

TEST_F(ConfigOnFake, WritesGoToTheDatabaseAndFollowInTheCurrentSection) {
    ZTWConfigDB config(cursor.get(), "Global", ZTCodePageWestern);
    ASSERT_EQ(config.SetSection(W(u"A")), 0);
    // The cases share one object and build on each other, so their order matters: k9, inserted by
    // the second case, is still cached when the fourth tries to delete it. An update that touches
    // no row is followed by an insert, an empty value deletes the key, and an empty key deletes
    // the section whatever the value is. A delete without a matching row returns 0 but is no
    // error.
    struct Case {
        const char *what;
        const char16_t *key;
        const char16_t *value;
        int32_t rowsAffected; // of the first statement
        int32_t result;
        std::vector<std::string> statements;
        std::string binds; // of the last statement
        const char16_t *k1After;
    } cases[] = {
        {"update", u"k1", u"new", 1, 1, {kUpdate}, "\"Global\", \"A\", \"k1\", \"new\"", u"new"},
        {"insert", u"k9", u"nine", 0, 1, {kUpdate, kInsert}, "\"Global\", \"A\", \"k9\", \"nine\"", u"new"},
        {"delete", u"k1", u"", 1, 1, {kDelete}, "\"Global\", \"A\", \"k1\"", u"(default)"},
        {"delete nothing", u"k9", u"", 0, 0, {kDelete}, "\"Global\", \"A\", \"k9\"", u"(default)"},
        {"whole section", u"", u"", 3, 1, {kDeleteSection}, "\"Global\", \"A\"", u"(default)"},
        {"empty section", u"", u"x", 0, 0, {kDeleteSection}, "\"Global\", \"A\"", u"(default)"},
    };
    for (const Case &c : cases) {
        db.executed.clear();
        // Scripts the count for the first statement, which decides how it goes on: 0 rows for the
        // update leads to the insert, 1 row ends the write there.
        db.On(c.statements.front()).rowsAffected = c.rowsAffected;
        EXPECT_EQ(config.SetString(W(c.key), W(c.value)), c.result) << c.what;
        EXPECT_EQ(config.GetLastError(), 0) << c.what;
        EXPECT_EQ(db.ExecutedSql(), c.statements) << c.what;
        EXPECT_EQ(db.executed.back().binds, c.binds) << c.what;
        EXPECT_EQ(Read(config, u"k1"), c.k1After) << c.what;
    }
    // The inserted key was in the cache until the section went.
    EXPECT_EQ(Read(config, u"k9"), u"(default)");
    ZTWStrArr keys;
    config.GetKeys(W(u"A"), keys);
    EXPECT_EQ(keys.GetCount(), 0);
}

TEST_F(ConfigOnFake, FailedWritesReturnTheirErrorAndLeaveTheCache) {
    ZTWConfigDB config(cursor.get(), "Global", ZTCodePageWestern);
    ASSERT_EQ(config.SetSection(W(u"A")), 0);
    struct Case {
        const char *what;
        const char16_t *key;
        const char16_t *value;
        const char *failing;
        int32_t updateRows;
        std::vector<std::string> statements;
    } cases[] = {
        {"update", u"k1", u"new", kUpdate, 1, {}},
        {"insert after no update", u"k1", u"new", kInsert, 0, {kUpdate}},
        {"delete", u"k1", u"", kDelete, 1, {}},
        {"section delete", u"", u"", kDeleteSection, 1, {}},
    };
    for (const Case &c : cases) {
        db.executed.clear();
        // Clears what the previous case scripted; an update error left behind would stop the
        // insert case before it reached its insert.
        db.scripts.erase(kUpdate);
        db.scripts.erase(kInsert);
        db.scripts.erase(kDelete);
        db.scripts.erase(kDeleteSection);
        db.On(kUpdate).rowsAffected = c.updateRows;
        db.On(c.failing).executeError = ZTErr::SQL_DISCON;
        int32_t changed = -1;
        // WriteValue returns the error code itself and reports the number of changes separately.
        // SetString returns just the number, so after a 0 the caller has to ask GetLastError to
        // tell a failure from a write that changed nothing.
        EXPECT_EQ(config.WriteValue(W(c.key), W(c.value), &changed), ZTErr::SQL_DISCON) << c.what;
        EXPECT_EQ(changed, 0) << c.what;
        EXPECT_EQ(config.SetString(W(c.key), W(c.value)), 0) << c.what;
        EXPECT_EQ(config.GetLastError(), ZTErr::SQL_DISCON) << c.what;
        std::vector<std::string> expected = c.statements;
        expected.push_back(c.failing);
        // Both calls run the same statements, so the expected list is doubled. The copy is needed
        // because a vector must not be given a range of its own elements to insert.
        const std::vector<std::string> once = expected;
        expected.insert(expected.end(), once.begin(), once.end());
        EXPECT_EQ(db.ExecutedSql(), expected) << c.what;
        // The cache still holds the old value, in step with the table that was not changed.
        EXPECT_EQ(Read(config, u"k1"), u"v1") << c.what;
    }
}

// --- the database-held settings of the connection ------------------------------------------

TEST(DatabaseSettings, PasswordSchemeIsNotGuessedWhenTheConfigurationCannotBeRead) {
    // The same server error has two meanings: on a live connection it stands for a missing table
    // and the load goes on to dbi, but on a dead one it is returned. In the failing cases dbi is
    // not read at all.
    struct Case {
        const char *what;
        int32_t error;
        bool connected;
        int32_t result;
        bool dbiRead;
    } cases[] = {
        {"connection lost", ZTErr::SQL_DISCON, true, ZTErr::SQL_DISCON, false},
        {"server busy", ZTErr::SQL_DBLOCK, true, ZTErr::SQL_DBLOCK, false},
        // A database without table cnf configures nothing, as one without table dbi.
        {"no table cnf", ZTErr::ERR_SUBSYS, true, 0, true},
        {"server error while down", ZTErr::ERR_SUBSYS, false, ZTErr::ERR_SUBSYS, false},
    };
    for (const Case &c : cases) {
        FakeDb db;
        db.connected = c.connected;
        // Starts with the setting switched on, so that the 0 expected below has to come from the
        // load and cannot be the initial value.
        db.SetPWCrypt(1);
        db.On(kLoad).executeError = c.error;
        std::unique_ptr<SQLAccess> cursor(db.GetCursor());
        EXPECT_EQ(db.LoadConfiguration(cursor.get()), c.result) << c.what;
        EXPECT_EQ(db.GetLastError(), c.result) << c.what;
        EXPECT_EQ(db.IsPWCrypt(), 0) << c.what;
        EXPECT_EQ(db.CountExecuted(kDbi), c.dbiRead ? 1 : 0) << c.what;
    }
}

// --- on the database stand-in --------------------------------------------------------------

class ConfigOnDatabase : public oratest::OracleModeTest {
protected:
    void SetUp() override {
        OracleModeTest::SetUp();
        // A fatal failure in the base class only returns from the base's own SetUp, so it has to
        // be checked here before connecting.
        if (HasFatalFailure())
            return;
        m_db = Connect(GetParam());
        m_cursor = Cursor(*m_db);
        ASSERT_EQ(oratest::Exec(*m_cursor, "CREATE TABLE cnf(cnfnamc VARCHAR2(20), cnfsecc VARCHAR2(40), "
                                           "cnftagc VARCHAR2(40), cnfvalc VARCHAR2(2000), "
                                           "PRIMARY KEY(cnfnamc, cnfsecc, cnftagc))"),
                  0);
        // Shares section and key with the rows written later, so a statement that left out the
        // configuration name would hit this row as well.
        ASSERT_EQ(oratest::Exec(*m_cursor, "INSERT INTO cnf VALUES('Other', 'Paths', 'Root', 'E:')"), 0);
    }
    void TearDown() override {
        // The cursor belongs to the connection and must go first; both must be gone before the
        // base class cleans up.
        m_cursor.reset();
        m_db.reset();
        OracleModeTest::TearDown();
    }

    // A fresh reader of configuration Global, section Paths.
    std::unique_ptr<ZTWConfigDB> Fresh() {
        // A new object has an empty cache, so what it reads has come from the table and not from
        // an earlier write.
        auto config = std::make_unique<ZTWConfigDB>(m_cursor.get(), "Global", ZTCodePageWestern);
        EXPECT_EQ(config->SetSection(W(u"Paths")), 0) << m_log.All();
        return config;
    }

    oratest::DbPtr m_db;
    oratest::CursorPtr m_cursor;
};

TEST_P(ConfigOnDatabase, ValuesSurviveInTheTable) {
    {
        auto config = Fresh();
        EXPECT_EQ(config->SetString(W(u"Root"), W(u"C:\\data")), 1) << m_log.All();
        // The second write to the same key finds the row and updates it, so the key still counts
        // once. The text carries a backslash and umlauts to test the conversion in both
        // directions.
        EXPECT_EQ(config->SetString(W(u"Root"), W(u"D:\\\u00e4\u00f6\u00fc")), 1) << m_log.All();
        EXPECT_EQ(config->SetLong(W(u"Count"), -12), 1);
        EXPECT_EQ(config->SetBool(W(u"Flag"), 1), 1);
        EXPECT_EQ(config->SetString(W(u"Gone"), W(u"soon")), 1);
        // An empty value removes the row just written and counts as one change; for Never there is
        // no row, so the result is 0 without an error.
        EXPECT_EQ(config->SetString(W(u"Gone"), W(u"")), 1);
        EXPECT_EQ(config->SetString(W(u"Never"), W(u"")), 0);
        EXPECT_EQ(config->GetLastError(), 0);
    }
    // Root, Count and Flag are left; Gone was deleted and Never was not stored.
    EXPECT_EQ(oratest::Count(*m_cursor, "SELECT count(*) FROM cnf WHERE cnfnamc = 'Global'"), 3);
    {
        auto config = Fresh();
        EXPECT_EQ(Read(*config, u"Root"), u"D:\\\u00e4\u00f6\u00fc");
        int32_t count = 0, flag = 0;
        EXPECT_NE(config->GetLong(W(u"Count"), count, 0), 0);
        EXPECT_EQ(count, -12);
        EXPECT_NE(config->GetBool(W(u"Flag"), flag, 0), 0);
        EXPECT_EQ(flag, 1);
        EXPECT_EQ(Read(*config, u"Gone"), u"(default)");
        // The whole section goes, in this configuration only.
        EXPECT_EQ(config->SetString(W(u""), W(u"")), 1) << m_log.All();
        EXPECT_EQ(Read(*config, u"Root"), u"(default)");
    }
    EXPECT_EQ(oratest::Count(*m_cursor, "SELECT count(*) FROM cnf WHERE cnfnamc = 'Global'"), 0);
    // The row of the other configuration is still there, although its section has the same name as
    // the deleted one.
    EXPECT_EQ(oratest::Count(*m_cursor, "SELECT count(*) FROM cnf WHERE cnfnamc = 'Other'"), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, ConfigOnDatabase, ::testing::Values(false, true), oratest::ModeName);

} // namespace ztw_config_db_test
