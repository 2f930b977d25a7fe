// One fixture database, three back ends: Oracle through its client library, Sybase through its
// client libraries, and the HTTP gateway. Every row of the statement table runs against each
// back end on a fresh copy of the database and must give the same transcript everywhere.
#include "db/CreateDbByType.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDatum.h"
#include "db/SQLAccess.h"
#include "db/ZTDb.h"
#include "tests/db/oracle/OracleTestSupport.h"
#include "tests/db/remote/RemoteTestSupport.h"
#include "tests/db/sybase/SybaseTestSupport.h"
#include "tests/support/TempFolder.h"

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

namespace back_end_parity_test {

// Connect uses these values as indexes into its table of type texts, so the order here and there
// must agree.
enum class BackEnd { Oracle, Sybase, Remote };

// The name becomes part of a test name, where GoogleTest accepts letters, digits and underscores.
const char *NameOf(BackEnd b) {
    switch (b) {
    case BackEnd::Oracle:
        return "Oracle";
    case BackEnd::Sybase:
        return "Sybase";
    case BackEnd::Remote:
        return "Remote";
    }
    return "?";
}

// --- transcripts ---

std::string Code(int32_t rc) {
    // Codes appear in upper-case hex without a prefix, so success reads "0" and the code in
    // "execute 70031" is hexadecimal. A 32-bit value takes at most 8 digits, well within the
    // buffer.
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(rc));
    return text;
}

// Takes the calendar year and a month from 1, and shifts both for SetFromTm: Date(2024, 1, 31,
// ...) passes 124 and 0.
ZTDatum Date(int year, int month, int day, int hour, int minute, int second) {
    ZTDatum d;
    d.SetFromTm(year - 1900, month - 1, day, hour, minute, second);
    return d;
}

using Binder = std::function<void(SQLAccess &)>;

// Compiles, binds and runs a statement; the transcript of the failing step, else empty.
std::string RunSql(SQLAccess &c, const char *sql, const Binder &bind = nullptr) {
    // A result other than 0 counts as failure and ends the run, and the prefix tells which step it
    // was.
    if (int32_t rc = c.Compile(sql))
        return "compile " + Code(rc);
    // Binding has to follow Compile and precede Execute. The binders in this file discard the
    // results of their Bind calls, so a problem there shows up no earlier than in Execute or in
    // the data.
    if (bind)
        bind(c);
    if (int32_t rc = c.Execute(0))
        return "execute " + Code(rc);
    return std::string();
}

// The rows of a select, each column read as its letter says: i int32, s text, d double,
// t date and time. Rows end with ";", the end of the data with "end".
std::string Query(SQLAccess &c, const char *sql, const char *types, const Binder &bind = nullptr) {
    // Text from RunSql means that the statement failed, and it then stands for the whole result;
    // empty means there are rows to fetch.
    std::string out = RunSql(c, sql, bind);
    if (!out.empty())
        return out;
    int32_t rc;
    // Fetch gives 0 for a row and 1 at the end of the data. Other values are errors and end the
    // transcript with "fetch" and the code.
    while ((rc = c.Fetch(0)) == 0) {
        // The length of types decides how many columns are read, so it has to match the select
        // list. Column indexes start at 0.
        for (int16_t i = 0; types[i]; ++i) {
            if (i > 0)
                out += "|";
            int32_t got = 0;
            switch (types[i]) {
            case 'i': {
                int32_t v = 0;
                got = c.GetValue(i, v);
                out += std::to_string(v);
                break;
            }
            case 's': {
                ZTString v;
                got = c.GetValue(i, v);
                out += oratest::S(v);
                break;
            }
            case 'd': {
                double v = 0;
                got = c.GetValue(i, v);
                char text[32];
                // %g drops trailing zeros, so an amount of 12.50 reads 12.5 and a zero reads 0,
                // however many decimals a back end delivers.
                std::snprintf(text, sizeof text, "%g", v);
                out += text;
                break;
            }
            case 't': {
                ZTDatum v;
                got = c.GetValue(i, v);
                ZTString text;
                v.Format(text, "%Y-%m-%d %H:%M:%S");
                out += oratest::S(text);
                break;
            }
            }
            // A column that cannot be read keeps its place: the value left in the variable is
            // written with the code in brackets, and the remaining columns still follow.
            if (got)
                out += "(" + Code(got) + ")";
        }
        out += ";";
    }
    out += rc == 1 ? "end" : "fetch " + Code(rc);
    return out;
}

// The result is a transcript, not a bare number: three rows give "3;end".
std::string Count(SQLAccess &c) {
    return Query(c, "SELECT count(*) FROM parity", "i");
}

// What a statement reports: its result and, for changes, the rows it touched.
std::string Change(SQLAccess &c, const char *sql, const Binder &bind) {
    // The row count is read straight after the statement, before the cursor is used for another
    // one.
    const std::string failed = RunSql(c, sql, bind);
    return failed.empty() ? "rows " + std::to_string(c.RowsAffected()) : failed;
}

// The binder keeps the pointer and not the text, so name must outlive it; the callers pass
// literals. Bind positions start at 0 while the placeholders start at 1, so BindInt(0, key) fills
// :1.
Binder InsertRow(int32_t key, const char *name) {
    return [key, name](SQLAccess &c) {
        (void)c.BindInt(0, key);
        (void)c.BindString(1, ZTString(name));
        (void)c.BindDouble(2, 1.0);
        (void)c.BindDatum(3, Date(2020, 2, 29, 12, 0, 0));
    };
}

// Without a column list the values go by position, so the order must stay that of the table in
// Populate: k, name, amount, d.
constexpr const char *kInsert = "INSERT INTO parity VALUES(:1, :2, :3, :4)";

// --- the statement table ---

// Collects the parts of a transcript in the order written: the operands of << are evaluated
// left to right, those of + are not.
class Transcript {
public:
    // An empty part still brings its separating space once there is text. A successful RunSql
    // therefore shows as two spaces in a row, as in "end  0" in one of the expected transcripts.
    Transcript &operator<<(const std::string &part) {
        if (!m_text.empty())
            m_text += " ";
        m_text += part;
        return *this;
    }
    const std::string &Text() const { return m_text; }

private:
    std::string m_text;
};

// Reduces a flag to zero or not zero, so that back ends may use different values for true.
std::string Flag(int32_t value) {
    return value ? "1" : "0";
}

// Refers to objects that the fixture owns. Most cases need the cursor alone; db is there for
// opening a second one.
struct Context {
    ZTDb &db;
    SQLAccess &cursor;
};

// There is one expected text for all back ends, with no place for an exception. The name goes into
// the test name, so it must be unique and free of spaces.
struct ParityCase {
    const char *name;
    std::function<std::string(Context &)> run;
    std::string expected;
};

// The cases start from the three rows that Populate writes: 1 alpha 12.5, 2 beta 0 and 3 gamma
// -7.25. Changing those rows changes expectations throughout this table.
const ParityCase kCases[] = {
    {"SelectAllRowsInOrder",
     [](Context &x) { return Query(x.cursor, "SELECT k, name, amount, d FROM parity ORDER BY k", "isdt"); },
     "1|alpha|12.5|2024-01-31 10:15:00;2|beta|0|2023-12-24 00:00:00;3|gamma|-7.25|1999-06-15 23:59:59;end"},
    {"SelectWithBoundValues",
     [](Context &x) {
         // All three names end in a small a, but k >= 2 leaves alpha out, so "%a" gives beta and
         // gamma. "%A" finds nothing and leaves a bare "end".
         const char *sql = "SELECT name FROM parity WHERE k >= :1 AND name LIKE :2 ORDER BY k";
         auto like = [](const char *pattern) {
             return [pattern](SQLAccess &c) {
                 (void)c.BindInt(0, 2);
                 (void)c.BindString(1, ZTString(pattern));
             };
         };
         // LIKE tells upper from lower case on every server.
         Transcript t;
         t << Query(x.cursor, sql, "s", like("%a")) << Query(x.cursor, sql, "s", like("%A"));
         return t.Text();
     },
     "beta;gamma;end end"},
    {"SelectAggregatesNoRowsAndEarlyEnd",
     [](Context &x) {
         Transcript t;
         // Three rows, highest key 3, and 12.5 + 0 - 7.25 = 5.25.
         t << Query(x.cursor, "SELECT count(*), max(k), sum(amount) FROM parity", "iid");
         // No row has key 99: the first Fetch already reports the end, which is not an error.
         t << Query(x.cursor, "SELECT name FROM parity WHERE k = :1", "s",
                    [](SQLAccess &c) { (void)c.BindInt(0, 99); });
         // A select ended after its first row leaves the cursor free for the next statement.
         t << RunSql(x.cursor, "SELECT k FROM parity ORDER BY k") << Code(x.cursor.Fetch(0))
           << Code(x.cursor.EndSelect()) << Count(x.cursor);
         return t.Text();
     },
     "3|3|5.25;end end  0 0 3;end"},
    {"InsertKeepsTextNumberAndDate",
     [](Context &x) {
         Transcript t;
         // The literal is split after \xDF because the e that follows would otherwise be read as a
         // further hex digit. The bytes above 7F must come back unchanged from each back end.
         t << Change(x.cursor, kInsert, [](SQLAccess &c) {
             (void)c.BindInt(0, 4);
             (void)c.BindString(1, ZTString("Gr\xFC\xDF"
                                            "e \x80"));
             (void)c.BindDouble(2, 1.5);
             (void)c.BindDatum(3, Date(2025, 2, 28, 8, 30, 0));
         });
         // The amount and date bound as null are read back as 0 and 1900-01-01 00:00:00, with no
         // error code beside them.
         t << Change(x.cursor, kInsert, [](SQLAccess &c) {
             (void)c.BindInt(0, 5);
             (void)c.BindString(1, ZTString(""), 1);
             (void)c.BindNull(2);
             (void)c.BindNull(3);
         });
         t << Query(x.cursor, "SELECT k, name, amount, d FROM parity WHERE k >= 4 ORDER BY k", "isdt");
         return t.Text();
     },
     "rows 1 rows 1 4|Gr\xFC\xDF"
     "e \x80|1.5|2025-02-28 08:30:00;5||0|1900-01-01 00:00:00;end"},
    {"UpdateCountsItsRows",
     [](Context &x) {
         // Here :1 is the amount and :2 the key, so the binder fills position 0 with a double and
         // position 1 with an int.
         const char *sql = "UPDATE parity SET amount = amount + :1 WHERE k <= :2";
         auto upTo = [](int32_t key) {
             return [key](SQLAccess &c) {
                 (void)c.BindDouble(0, 1.0);
                 (void)c.BindInt(1, key);
             };
         };
         Transcript t;
         // The first call changes keys 1 and 2, giving 13.5 and 1. The second matches nothing,
         // which counts as success with 0 rows.
         t << Change(x.cursor, sql, upTo(2)) << Change(x.cursor, sql, upTo(0));
         t << Query(x.cursor, "SELECT k, amount FROM parity ORDER BY k", "id");
         return t.Text();
     },
     "rows 2 rows 0 1|13.5;2|1;3|-7.25;end"},
    {"DeleteCountsItsRows",
     [](Context &x) {
         Transcript t;
         // Of the three names just beta ends in "ta", so one row goes and keys 1 and 3 remain.
         t << Change(x.cursor, "DELETE FROM parity WHERE name LIKE :1",
                     [](SQLAccess &c) { (void)c.BindString(0, ZTString("%ta")); });
         t << Query(x.cursor, "SELECT k FROM parity ORDER BY k", "i");
         return t.Text();
     },
     "rows 1 1;3;end"},
    {"ProcedureRunsItsStatements",
     [](Context &x) {
         Transcript t;
         // LoadCommand takes the place of Compile. The procedure is stored as PARITY_ADD, so the
         // call also shows that lower case finds it.
         t << Code(x.cursor.LoadCommand("parity_add"));
         (void)x.cursor.BindInt(0, 7);
         (void)x.cursor.BindString(1, ZTString("eta"));
         t << Code(x.cursor.Execute(0));
         // The procedure inserts k and name alone, and these are the columns read back.
         t << Query(x.cursor, "SELECT k, name FROM parity WHERE k > 3", "is");
         return t.Text();
     },
     "0 0 7|eta;end"},
    {"TransactionRollsBack",
     [](Context &x) {
         Transcript t;
         // BeginWork switches automatic commit off, hence the flag 0, and Rollback switches it on
         // again.
         t << Code(x.cursor.BeginWork()) << Flag(x.cursor.IsAutoCommit());
         // The open transaction sees its own row and counts 4; after the rollback the count is 3
         // again.
         t << Change(x.cursor, kInsert, InsertRow(8, "theta")) << Count(x.cursor);
         t << Code(x.cursor.Rollback()) << Flag(x.cursor.IsAutoCommit()) << Count(x.cursor);
         return t.Text();
     },
     "0 0 rows 1 4;end 0 1 3;end"},
    {"TransactionCommits",
     [](Context &x) {
         Transcript t;
         // Commit, like Rollback, brings automatic commit back: the parts are 0 for BeginWork,
         // "rows 1", 0 for Commit and the flag 1.
         t << Code(x.cursor.BeginWork()) << Change(x.cursor, kInsert, InsertRow(9, "iota")) << Code(x.cursor.Commit())
           << Flag(x.cursor.IsAutoCommit());
         // Another cursor of the connection sees the committed row.
         SQLAccess *other = x.db.GetCursor();
         // A missing cursor becomes text in the transcript, so the case fails with a readable
         // difference instead of following a null pointer.
         t << (other ? Count(*other) : "no cursor");
         // A cursor from GetCursor belongs to the caller; deleting null does nothing.
         delete other;
         return t.Text();
     },
     "0 rows 1 0 1 4;end"},
    {"DuplicateKeyIsTheSameError",
     [](Context &x) {
         Transcript t;
         // Key 1 is taken, so Execute fails with 70031 and the count stays 3. The statements after
         // it show that the cursor remains usable.
         t << Change(x.cursor, kInsert, InsertRow(1, "again")) << Count(x.cursor);
         // Inside a transaction the failed row takes nothing else with it; the rollback does.
         t << Code(x.cursor.BeginWork()) << Change(x.cursor, kInsert, InsertRow(10, "kappa"))
           << Change(x.cursor, kInsert, InsertRow(2, "again")) << Count(x.cursor) << Code(x.cursor.Rollback())
           << Count(x.cursor) << Query(x.cursor, "SELECT name FROM parity WHERE k <= 2 ORDER BY k", "s");
         return t.Text();
     },
     "execute 70031 3;end 0 rows 1 execute 70031 4;end 0 3;end alpha;beta;end"},
};

// Readable parameter names in test listings.
void PrintTo(BackEnd b, std::ostream *os) {
    *os << NameOf(b);
}
void PrintTo(const ParityCase &c, std::ostream *os) {
    *os << c.name;
}

// --- the fixture ---

using Param = std::tuple<BackEnd, ParityCase>;

class BackEndParityTest : public ::testing::TestWithParam<Param> {
protected:
    std::unique_ptr<testsupport::TempFolder> m_tempFolder;
    static constexpr const char *kOracleUser = "system";
    static constexpr const char *kOraclePassword = "manager";
    static constexpr const char *kSybaseUser = "sa";
    static constexpr const char *kSybasePassword = "Secret1";

    // The order matters: the library path must be set before a client is loaded, the database must
    // be filled before the connection under test opens, and an ASSERT that fails on the way skips
    // the test body.
    void SetUp() override {
        ASSERT_NE(oratest::Standin::Get().create, nullptr);
        ASSERT_NE(sybtest::Standin::Get().create, nullptr);
        oratest::Standin::Get().reset();
        sybtest::Standin::Get().reset();
        psys::SetSettingOverride("LIBRARY_PATH", std::string(VESK_OCI_DIR) + ":" + VESK_CTLIB_DIR);
        ZTDb::SetTraceLevel(0);
        m_tempFolder = std::make_unique<testsupport::TempFolder>("vesk-parity");
        ASSERT_TRUE(m_tempFolder->Ok());
        m_dir = m_tempFolder->Path();
        m_file = m_dir + "/parity.db";
        // One file that knows the logins of both servers.
        ASSERT_EQ(oratest::Standin::Get().create(m_file.c_str(), kOracleUser, kOraclePassword), 0);
        ASSERT_EQ(sybtest::Standin::Get().create(m_file.c_str(), kSybaseUser, kSybasePassword), 0);
        // An ASSERT failing inside Populate leaves Populate alone; this wrapper makes SetUp stop
        // as well.
        ASSERT_NO_FATAL_FAILURE(Populate());

        const BackEnd backEnd = std::get<0>(GetParam());
        // The gateway has to run before Connect, which builds its address from the gateway's port.
        if (backEnd == BackEnd::Remote) {
            ASSERT_TRUE(m_gateway.Start(m_dir, {}));
        }
        m_db = Connect(backEnd);
        ASSERT_NE(m_db, nullptr);
        m_cursor = m_db->GetCursor();
        ASSERT_NE(m_cursor, nullptr) << m_log.All();
    }

    // GoogleTest calls this even after SetUp has failed part way, so the pointers may still be
    // null. The cursor goes before its connection, the connection before the gateway, and the
    // folder with the database file last.
    void TearDown() override {
        delete m_cursor;
        if (m_db) {
            m_db->Logout();
            delete m_db;
        }
        m_gateway.Stop();
        ZTDb::SetTraceLevel(0);
        oratest::Standin::Get().reset();
        sybtest::Standin::Get().reset();
        psys::ClearSettingOverride("LIBRARY_PATH");
        m_tempFolder.reset();
    }

    // A connection made by the factory and logged in to the fixture.
    ZTDb *Connect(BackEnd backEnd) {
        // In the order of BackEnd, whose value is the index.
        static constexpr const char *kTypes[] = {"ORACLE", "SYBASE", "HTTP"};
        ZTDb *db = nullptr;
        EXPECT_EQ(CreateDbByType(db, kTypes[static_cast<int>(backEnd)]), 0);
        if (!db)
            return nullptr;
        int32_t rc = 0;
        switch (backEnd) {
        case BackEnd::Oracle:
            // Each back end takes the database in its own way: Oracle has the file as the first
            // argument, Sybase a name first and the file last, and the gateway the file's name
            // within its folder first and its address last.
            rc = db->Login(m_file.c_str(), kOracleUser, kOraclePassword, nullptr);
            break;
        case BackEnd::Sybase:
            rc = db->Login("parity", kSybaseUser, kSybasePassword, m_file.c_str());
            break;
        case BackEnd::Remote: {
            const std::string url = "127.0.0.1:" + std::to_string(m_gateway.port) + "/";
            rc = db->Login("parity.db", kOracleUser, kOraclePassword, url.c_str());
            break;
        }
        }
        EXPECT_EQ(rc, 0) << m_log.All();
        // A connection that could not log in is deleted here, so callers get either a usable
        // connection or null and never have to clean up a half-open one.
        if (rc) {
            delete db;
            return nullptr;
        }
        return db;
    }

    // The schema, three rows and a procedure, written once through the Oracle client.
    void Populate() {
        // Uses a connection of its own and closes it before SetUp opens the one under test, so all
        // back ends read data written in the same way.
        ZTDb *db = Connect(BackEnd::Oracle);
        ASSERT_NE(db, nullptr);
        SQLAccess *c = db->GetCursor();
        ASSERT_NE(c, nullptr);
        // Column types that both servers' dialects know; empty configuration and dialect tables.
        for (const char *ddl :
             {"CREATE TABLE parity(k int PRIMARY KEY, name varchar(40), amount numeric(12,2), d datetime)",
              "CREATE TABLE cnf(cnfnamc varchar(20), cnfsecc varchar(40), cnftagc varchar(40), cnfvalc varchar(255))",
              "CREATE TABLE dbi(dbicodi int, dbiflgi int, dbitxtc varchar(255), dbinums int)"})
            EXPECT_EQ(RunSql(*c, ddl), "") << ddl;
        struct Row {
            int32_t k;
            const char *name;
            double amount;
            ZTDatum d;
        };
        const Row rows[] = {{1, "alpha", 12.5, Date(2024, 1, 31, 10, 15, 0)},
                            {2, "beta", 0, Date(2023, 12, 24, 0, 0, 0)},
                            {3, "gamma", -7.25, Date(1999, 6, 15, 23, 59, 59)}};
        // RunSql compiles the insert anew for each row and returns an empty string on success.
        for (const Row &r : rows)
            EXPECT_EQ(RunSql(*c, kInsert,
                             [&](SQLAccess &s) {
                                 (void)s.BindInt(0, r.k);
                                 (void)s.BindString(1, ZTString(r.name));
                                 (void)s.BindDouble(2, r.amount);
                                 (void)s.BindDatum(3, r.d);
                             }),
                      "");
        // The procedure is an ordinary row holding its name and its statement. It sets k and name,
        // leaving amount and d without values.
        EXPECT_EQ(
            RunSql(*c, "INSERT INTO zt_procedures VALUES('PARITY_ADD', 'INSERT INTO parity(k, name) VALUES(:1, :2)')"),
            "");
        delete c;
        db->Logout();
        delete db;
    }

    remotetest::LogHandler m_log;
    remotetest::Gateway m_gateway;
    std::string m_dir;
    std::string m_file;
    // Owned by the fixture through plain pointers and released in TearDown; null until SetUp has
    // got that far.
    ZTDb *m_db = nullptr;
    SQLAccess *m_cursor = nullptr;
};

TEST_P(BackEndParityTest, AnswersLikeEveryOtherBackEnd) {
    const ParityCase &k = std::get<1>(GetParam());
    Context x{*m_db, *m_cursor};
    // The back ends are not compared with one another: each must match the same fixed text, and
    // from that it follows that they agree. The log is added to explain a failure.
    EXPECT_EQ(k.run(x), k.expected) << m_log.All();
}

// Gives names such as Oracle_SelectAllRowsInOrder, so a filter can pick one back end or one
// statement.
std::string ParamName(const ::testing::TestParamInfo<Param> &info) {
    return std::string(NameOf(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
}

// Pairs the three back ends with the whole table, so a new entry in kCases runs on all of them
// without further changes.
INSTANTIATE_TEST_SUITE_P(Statements, BackEndParityTest,
                         ::testing::Combine(::testing::Values(BackEnd::Oracle, BackEnd::Sybase, BackEnd::Remote),
                                            ::testing::ValuesIn(kCases)),
                         ParamName);

} // namespace back_end_parity_test
