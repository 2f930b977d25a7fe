/*
 * Expands SQL templates with percent placeholders against a table row and follows the row's values
 * to and from the database. A statement id or a template is expanded from the row's column
 * definitions, then compiled, bound, executed and fetched through a cursor. FakeDb takes the
 * server's place: it records statements with their binds as text and answers with scripted rows,
 * row counts and errors. Marker numbers in the SQL and the order of the binds have to agree, so
 * many tests look at both. The key tests add a scripted key manager that is reached through the
 * cursor's database.
 */
#include "db/ZTStmtTemplate.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "db/ZTKeyMgr.h"
#include "tests/db/FakeDb.h"
#include "tests/db/TestRow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zt_stmt_template_test {

using namespace dbtest;

// Table abc: key, name, version.
TestRow Abc() {
    // A column is given as flags, type code and name. In the flags 1 marks a key column, 2 a
    // column that may hold NULL, 4 a column of the %M condition and 8 a reference; they combine,
    // so 1 | 8 is a key that is also a reference. Column lists elsewhere name columns by their
    // position here, counted from 0.
    return TestRow(9101, "abc", {{1, 2, "abckeyi"}, {0, 14, "abcnamc"}, {0, 2, "abcvnrs"}});
}

// Returns the text as a std::string, so the result outlives the local buffer. An empty string is
// what a refused expansion looks like to the tests.
std::string Expand(const TestRow &row, const char *tmpl, const ZTKeyArr *columns = nullptr,
                   const ZTKeyArr *keys = nullptr, int32_t skipLargeObjects = 0) {
    ZTString out;
    return S(ExpandStatementPlaceholders(out, row, tmpl, columns, keys, skipLargeObjects));
}

// A failed build comes back as "error" and its code, so a comparison with the expected SQL shows
// the code instead of an empty text.
std::string Statement(const TestRow &row, int16_t id, const ZTStmtTemplate *own = nullptr) {
    ZTString out;
    int32_t rc = BuildStatement(row, id, out, own);
    return rc ? "error " + std::to_string(rc) : S(out);
}

// A key list usable where a const ZTKeyArr& is expected.
struct Keys {
    // Keeps the order given. The order carries meaning: {3, 1, 0} must produce column 3 first, and
    // markers and binds follow it.
    Keys(std::initializer_list<int32_t> keys) {
        for (int32_t k : keys)
            list.Add(k);
    }
    // The reference points into this object, as does &list where a test passes a pointer, so the
    // Keys object has to stay alive for the whole call.
    operator const ZTKeyArr &() const { return list; }
    ZTKeyArr list;
};

// A key manager with scripted answers.
class ScriptedKeyMgr : public ZTKeyMgr {
public:
    const char *GetKeyMgrName() const override { return "test"; }
    int32_t GetCounter(SQLAccess *, const char *, int32_t &out) override {
        out = next;
        return 0;
    }
    // Hands out the scripted number or the scripted failure. The call is logged before any check,
    // so refused attempts show up in the log too; a missing count is logged as "-".
    int32_t GetNextKey(SQLAccess *, const char *table, int32_t &out, int16_t *count, const char *keyColumn) override {
        calls.push_back(std::string("next ") + table + " " + keyColumn + " " +
                        (count ? std::to_string(*count) : std::string("-")));
        // Tested before the scripted error, so a manager with both set first asks for
        // initialisation and shows the error on the repeated call.
        if (!initialised)
            return ZTErr::DB_KEYNOTINIT;
        if (error)
            return error;
        out = next;
        // Reserves a block: with next = 42 and *count = 10 the caller gets 42 and the following
        // call gets 52. Without a count the block is one key long.
        next += count ? *count : 1;
        return 0;
    }
    // Leaves next alone, so the key handed out after an initialisation is still the one the test
    // scripted.
    int32_t InitCounter(SQLAccess *, const char *table, const char *keyColumn) override {
        calls.push_back(std::string("init ") + table + " " + keyColumn);
        initialised = true;
        return 0;
    }
    // Takes the value as the last key in use: after SetCounter with 41 the next key is 42.
    int32_t SetCounter(SQLAccess *, const char *, int32_t value) override {
        next = value + 1;
        return 0;
    }

    int32_t next = 1;
    bool initialised = true;
    // Returned by GetNextKey once the counter is initialised; 0 means no failure is scripted.
    int32_t error = 0;
    // One text per GetNextKey or InitCounter call, in call order; GetCounter and SetCounter are
    // not logged.
    std::vector<std::string> calls;
};

// A database with an attached key manager and an open cursor. The order of the members matters:
// the handler must exist before the database that takes its address, and the cursor is destroyed
// before the database it came from.
struct KeyFixture {
    KeyFixture() {
        cursor.reset(db.GetCursor());
        (void)mgr.AttachTo(&db);
    }
    TestErrHand handler;
    FakeDb db{&handler};
    std::unique_ptr<SQLAccess> cursor;
    ScriptedKeyMgr mgr;
};

// --- expansion ---

TEST(ZTStmtExpand, DefaultStatementsOfAKeyNameVersionTable) {
    // Marker numbers are column positions plus one, not the order in the text: in statement 4 the
    // key is column 0 and so gets :1 although it stands last. Statements 8 and 9 raise the version
    // in SQL; 8 also tests the old version as :3, while 9 has no marker for it. Statement 6 stops
    // after WHERE and leaves the condition open.
    struct Case {
        int16_t id;
        const char *sql;
    } cases[] = {
        {0, "SELECT abc.abckeyi, abc.abcnamc, abc.abcvnrs FROM abc"},
        {1, "SELECT abc.abckeyi, abc.abcnamc, abc.abcvnrs FROM abc WHERE abckeyi = :1"},
        {2, "DELETE FROM abc WHERE abckeyi = :1"},
        {3, "INSERT INTO abc ( abckeyi, abcnamc, abcvnrs ) VALUES ( :1, :2, :3 )"},
        {4, "UPDATE abc SET abcnamc = :2, abcvnrs = :3 WHERE abckeyi = :1"},
        {5, "SELECT MAX( abckeyi ) FROM abc"},
        {6, "DELETE FROM abc WHERE "},
        {8, "UPDATE abc SET abcnamc = :2, abcvnrs = abcvnrs + 1 WHERE abckeyi = :1 AND abcvnrs = :3"},
        {9, "UPDATE abc SET abcnamc = :2, abcvnrs = abcvnrs + 1 WHERE abckeyi = :1"},
    };
    const TestRow row = Abc();
    for (const Case &c : cases)
        EXPECT_EQ(Statement(row, c.id), c.sql) << c.id;
}

// A percent sign before an unknown letter or at the end stays as it is, and a doubled one shrinks
// to one. Scanning goes on behind the pair, so "%%%T" is read as "%%" and then "%T" and gives
// "%abc".
TEST(ZTStmtExpand, PercentSignsThatAreNoPlaceholders) {
    const TestRow row = Abc();
    struct Case {
        const char *tmpl;
        const char *sql;
    } cases[] = {
        {"%X %T", "%X abc"},
        {"100%%", "100%"},
        {"a %", "a %"},
        {"%%T", "%T"},
        {"%%%T", "%abc"},
        {"LIKE 'x%'", "LIKE 'x%'"},
        {"%IN% %T", "abckeyi, abcnamc, abcvnrsN% abc"}, // "%I" is a placeholder wherever it stands
    };
    for (const Case &c : cases)
        EXPECT_EQ(Expand(row, c.tmpl), c.sql) << c.tmpl;
}

TEST(ZTStmtExpand, CallersColumnAndKeyLists) {
    TestRow row(9102, "abd",
                {{1, 2, "abdkeyi"}, {0, 14, "abdnamc"}, {0, 2, "abdanzi"}, {0, 4, "abdwertf"}, {0, 2, "abdvnrs"}});
    // Positions in the row, deliberately out of row order. The markers count places in this list,
    // so column 3 gets :1 and column 0 gets :3.
    Keys three{3, 1, 0};
    EXPECT_EQ(Expand(row, "%V", &three.list), ":1, :2, :3");
    EXPECT_EQ(Expand(row, "%I", &three.list), "abdwertf, abdnamc, abdkeyi");
    EXPECT_EQ(Expand(row, "%A FROM %T", &three.list), "abd.abdwertf, abd.abdnamc, abd.abdkeyi FROM abd");

    // With a key list the assignments leave the listed keys out and the condition numbers
    // by position in the column list.
    Keys cols{0, 1, 2};
    // Column 0 is at place 0 of the column list, so its condition gets :1, and the two remaining
    // assignments keep :2 and :3.
    Keys key{0};
    EXPECT_EQ(Expand(row, "UPDATE %T SET %N WHERE %K", &cols.list, &key.list),
              "UPDATE abd SET abdnamc = :2, abdanzi = :3 WHERE abdkeyi = :1");
    // The key list takes the place of the key flag: the row marks abdkeyi as its key, yet both %P
    // and %K now use abdnamc. With no assignments in the template the condition counts from :1.
    Keys nameKey{1};
    EXPECT_EQ(Expand(row, "SELECT %P FROM %T WHERE %K", nullptr, &nameKey.list),
              "SELECT abdnamc FROM abd WHERE abdnamc = :1");

    // A list naming a column that does not exist gives no statement.
    Keys bad{0, 9};
    // The valid entry 0 does not save the list: position 9 is beyond the five columns, and the
    // whole result is empty, not just that name.
    EXPECT_EQ(Expand(row, "%I", &bad.list), "");
}

TEST(ZTStmtExpand, KeyNumberingByOrderOrByPosition) {
    // The keys stand at positions 1 and 2, behind a plain column, so that numbering by order and
    // numbering by position give different markers.
    TestRow row(9103, "abe", {{0, 14, "abenamc"}, {1, 2, "abekeyi"}, {1 | 8, 2, "abeabci"}, {4, 2, "abegrpi"}});
    EXPECT_EQ(Expand(row, "WHERE %K"), "WHERE abekeyi = :1 AND abeabci = :2");
    // An assignment list in the same template makes the condition number by position: abekeyi is
    // column 1 and gets :2, where the line above gave it :1. Otherwise two different columns would
    // share a marker.
    EXPECT_EQ(Expand(row, "SET %N WHERE %K"), "SET abenamc = :1, abegrpi = :4 WHERE abekeyi = :2 AND abeabci = :3");
    // What the assignments leave out depends on the condition that follows. With %M the column
    // flagged 4 is left out and the key columns are assigned like ordinary ones.
    EXPECT_EQ(Expand(row, "SET %N WHERE %M"), "SET abenamc = :1, abekeyi = :2, abeabci = :3 WHERE abegrpi = :4");
    EXPECT_EQ(Expand(row, "WHERE %M"), "WHERE abegrpi = :1");
    // Without a following condition nothing is left out.
    EXPECT_EQ(Expand(row, "SET %N"), "SET abenamc = :1, abekeyi = :2, abeabci = :3, abegrpi = :4");
    // The counter runs on through the template.
    EXPECT_EQ(Expand(row, "%K OR %K"), "abekeyi = :1 AND abeabci = :2 OR abekeyi = :3 AND abeabci = :4");
}

TEST(ZTStmtExpand, LargeObjectsCanBeLeftOut) {
    // Types 9 and 10 count as large objects. A nonzero last argument drops both columns and closes
    // the gap in the list.
    TestRow row(9104, "abf", {{1, 2, "abfkeyi"}, {0, 9, "abfdatb"}, {0, 10, "abftxtm"}, {0, 14, "abfnamc"}});
    EXPECT_EQ(Expand(row, "%I"), "abfkeyi, abfdatb, abftxtm, abfnamc");
    EXPECT_EQ(Expand(row, "%I", nullptr, nullptr, 1), "abfkeyi, abfnamc");
}

TEST(ZTStmtExpand, WideTemplatesKeepTheirText) {
    const TestRow row = Abc();
    ZTWString out;
    // The literal mixes Western letters with a Cyrillic one, which no single Western code page can
    // hold, so the template has to stay wide all the way through.
    ExpandStatementPlaceholdersW(out, row, ZTWString(u"SELECT %A FROM %T WHERE abcnamc = 'Gr\u00FC\u00DFe \u0416'"));
    EXPECT_TRUE(
        out ==
        ZTWString(u"SELECT abc.abckeyi, abc.abcnamc, abc.abcvnrs FROM abc WHERE abcnamc = 'Gr\u00FC\u00DFe \u0416'"));
    // %C numbers by position even without assignments: key :1, version :3, and no :2 in between.
    // The output is replaced, not appended to.
    ExpandStatementPlaceholdersW(out, row, ZTWString(u"%C"));
    EXPECT_TRUE(out == ZTWString(u"abckeyi = :1 AND abcvnrs = :3"));
}

TEST(ZTStmtExpand, VersionAndOwnKeyColumns) {
    // The version column is the first one whose name has "vnrs" at its end and that is neither a
    // key nor a reference. In the third case columns 0 and 1 carry fitting names but flags 1 and
    // 8, so column 2 is found. Without such a column the result is -1.
    struct VersionCase {
        std::vector<ColumnDef> columns;
        int32_t version;
    } versions[] = {
        {{{1, 2, "abckeyi"}, {0, 2, "abcvnrs"}}, 1},
        {{{0, 2, "vnrsabc"}, {0, 2, "abcvnrsx"}}, -1},
        {{{1, 2, "abcvnrs"}, {8, 2, "abdvnrs"}, {0, 2, "abevnrs"}}, 2},
        {{{0, 2, "abcvnrsvnrs"}}, -1}, // the first "vnrs" must end the name
        {{}, -1},
    };
    for (const VersionCase &c : versions)
        EXPECT_EQ(FindVersionColumn(TestRow(1, "t", c.columns)), c.version);

    // A row has an own key when exactly one key column lacks the reference flag and no reference
    // key stands before it. Reference keys behind it do no harm, as in the second case, but one in
    // front gives -1, and so do two own keys.
    struct KeyCase {
        std::vector<ColumnDef> columns;
        int32_t own;
    } keys[] = {
        {{{0, 14, "n"}, {1, 2, "k"}}, 1},
        {{{1, 2, "k"}, {1 | 8, 2, "r1"}, {1 | 8, 2, "r2"}}, 0},
        {{{1 | 8, 2, "r"}, {1, 2, "k"}}, -1},
        {{{1, 2, "k1"}, {1, 2, "k2"}}, -1},
        {{{0, 2, "n"}}, -1},
    };
    for (const KeyCase &c : keys)
        EXPECT_EQ(FindOwnKeyColumn(TestRow(1, "t", c.columns)), c.own);
}

// --- templates ---

TEST(ZTStmtTemplates, OwnTablesOverrideAndExtendTheDefaults) {
    // The table is passed as a bare pointer without a length, so the closing entry with the null
    // text must stay last. Id 1 replaces a default, id 12 has none, and id 2, which is not listed
    // here, falls back to the default.
    const ZTStmtTemplate own[] = {
        {1, 3, "SELECT %A FROM %T WHERE %K ORDER BY abcnamc"},
        {12, 2, "SELECT %I FROM %T"},
        {0, 0, nullptr},
    };
    const TestRow row = Abc();
    EXPECT_EQ(Statement(row, 1, own), "SELECT abc.abckeyi, abc.abcnamc, abc.abcvnrs FROM abc WHERE abckeyi = :1 ORDER "
                                      "BY abcnamc");
    EXPECT_EQ(Statement(row, 12, own), "SELECT abckeyi, abcnamc, abcvnrs FROM abc");
    EXPECT_EQ(Statement(row, 2, own), "DELETE FROM abc WHERE abckeyi = :1");
    EXPECT_EQ(LookupStmtTemplate(12, nullptr), nullptr);

    // The handler receives reported errors without being passed to any call, so it has to be
    // declared before the calls whose errors it is to see.
    TestErrHand handler;
    // Starts with old text to show that a failed build empties the buffer and does not leave the
    // previous statement for the caller to run.
    ZTString out("stale");
    EXPECT_EQ(BuildStatement(row, 42, out, own), ZTErr::SQL_IDNOTF);
    EXPECT_TRUE(out.IsEmpty());
    EXPECT_EQ(handler.Detail(ZTErr::SQL_IDNOTF), "abc/42");

    FakeDb db;
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());
    EXPECT_EQ(RunStatement(row, cursor.get(), -7), ZTErr::SQL_IDNOTF);
    EXPECT_EQ(handler.Detail(ZTErr::SQL_IDNOTF), "abc/-7");
    // An unknown id ends the run before the cursor is given anything to compile.
    EXPECT_TRUE(db.compiled.empty());
}

TEST(ZTStmtTemplates, MissingVersionColumn) {
    TestRow row(9105, "abg", {{1, 2, "abgkeyi"}, {0, 14, "abgnamc"}});
    FakeDb db;
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());
    ZTString out;
    EXPECT_EQ(BuildStatement(row, 8, out), ZTErr::ALLOCERR);
    EXPECT_EQ(CompileStatement(row, cursor.get(), 9), ZTErr::ALLOCERR);
    EXPECT_EQ(CompileForDataSet(row, cursor.get(), ZTString("UPDATE %T SET %F WHERE %C")), ZTErr::ALLOCERR);
    // Bind kind 5 needs to know the version column in order to skip it. The missing column is
    // reported with its own code here, although %F in the same template by itself leads to
    // ALLOCERR, as the line above shows.
    EXPECT_EQ(CompileBindExecute(row, cursor.get(), ZTString("UPDATE %T SET %F WHERE %K"), 5), ZTErr::SQL_NOVERSION);
    EXPECT_EQ(BindAllColumns(row, cursor.get(), 1, -1), ZTErr::SQL_NOVERSION);
    EXPECT_TRUE(db.compiled.empty());
}

TEST(ZTStmtTemplates, CompileSelectWithSuffix) {
    const TestRow row = Abc();
    FakeDb db;
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());
    ASSERT_EQ(CompileSelectWithSuffix(row, cursor.get(), "WHERE abckeyi > 5", nullptr), 0);
    // An empty suffix adds nothing, not even the separating space, so the second statement ends
    // right after the table name.
    ASSERT_EQ(CompileSelectWithSuffix(row, cursor.get(), "", nullptr), 0);
    ASSERT_EQ(db.compiled.size(), 2u);
    EXPECT_EQ(db.compiled[0], "SELECT abc.abckeyi, abc.abcnamc, abc.abcvnrs FROM abc WHERE abckeyi > 5");
    EXPECT_EQ(db.compiled[1], "SELECT abc.abckeyi, abc.abcnamc, abc.abcvnrs FROM abc");

    // A suffix that does not fit whole is not cut off.
    std::string huge(70000, 'x');
    EXPECT_EQ(CompileSelectWithSuffix(row, cursor.get(), huge.c_str(), nullptr), ZTErr::ALLOCERR);
    EXPECT_EQ(db.compiled.size(), 2u);
}

// --- binding by kind ---

TEST(ZTStmtBind, BindKindsBindInMarkerOrder) {
    // Holds one column for each treatment: key, plain text, nullable reference, %M column and
    // version. The values differ so that a swapped bind shows up in the text.
    TestRow row(9106, "abh",
                {{1, 2, "abhkeyi"}, {0, 14, "abhnamc"}, {2 | 8, 2, "abhabci"}, {4, 2, "abhgrpi"}, {0, 2, "abhvnrs"}});
    row.At(0).i = 7;
    row.At(1).wstr = u"n";
    // Zero in a nullable reference stands for "no reference" and is bound as NULL when the whole
    // row is bound.
    row.At(2).i = 0;
    row.At(3).i = 3;
    row.At(4).i = 2;
    // Puts the key last, so the binds have to follow the list and not the row: "n", 2, 7.
    Keys cols{1, 4, 0};
    Keys keys{1};
    // Kind 1 binds nothing, 2 the whole row or the column list, 3 the key columns or the key list,
    // 4 the columns flagged 4, and 5 the same as 2 without the version. For the list {1, 4, 0}
    // kind 5 skips column 4 and binds "n" and 7. The kind must suit the template: %F with %K has
    // no marker for the version, while %F with %C needs it and so goes with kind 2.
    struct Case {
        const char *what;
        const char *tmpl;
        int32_t kind;
        const ZTKeyArr *columns;
        const ZTKeyArr *keys;
        const char *binds;
    } cases[] = {
        {"kind 1", "SELECT 1 FROM %T", 1, nullptr, nullptr, ""},
        {"kind 2 whole row", "UPDATE %T SET %N WHERE %K", 2, nullptr, nullptr,
         "7(int32), \"n\", NULL(int32), 3(int32), 2(int32)"},
        {"kind 2 list", "UPDATE %T SET %N WHERE %K", 2, &cols.list, nullptr, "\"n\", 2(int32), 7(int32)"},
        {"kind 3 keys", "DELETE FROM %T WHERE %K", 3, nullptr, nullptr, "7(int32)"},
        {"kind 3 list", "DELETE FROM %T WHERE %K", 3, nullptr, &keys.list, "\"n\""},
        {"kind 4", "DELETE FROM %T WHERE %M", 4, nullptr, nullptr, "3(int32)"},
        {"kind 5 whole row", "UPDATE %T SET %F WHERE %K", 5, nullptr, nullptr,
         "7(int32), \"n\", NULL(int32), 3(int32)"},
        {"kind 5 list", "UPDATE %T SET %F WHERE %K", 5, &cols.list, nullptr, "\"n\", 7(int32)"},
        {"kind 2 version check", "UPDATE %T SET %F WHERE %C", 2, &cols.list, nullptr, "\"n\", 2(int32), 7(int32)"},
    };
    for (const Case &c : cases) {
        // A new database for each case, so executed[0] is the statement of this case.
        FakeDb db;
        std::unique_ptr<SQLAccess> cursor(db.GetCursor());
        ASSERT_EQ(CompileBindExecute(row, cursor.get(), ZTString(c.tmpl), c.kind, c.columns, c.keys), 0) << c.what;
        ASSERT_EQ(db.executed.size(), 1u) << c.what;
        EXPECT_EQ(db.executed[0].binds, c.binds) << c.what << ": " << db.executed[0].sql;
    }
}

TEST(ZTStmtBind, NullableReferencesAreNullOnlyWhenTheWholeRowIsBound) {
    // Only abiabci carries both flags 2 and 8, and only its zero becomes NULL. abianzi is nullable
    // but a plain number, so 0 is a real value, and the text reference abiabcc is not nullable and
    // is bound as empty text.
    TestRow row(9107, "abi", {{1, 2, "abikeyi"}, {2 | 8, 2, "abiabci"}, {2, 2, "abianzi"}, {8, 14, "abiabcc"}});
    row.At(0).i = 5;
    FakeDb db;
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());
    ASSERT_EQ(UpdateDataSet(row, cursor.get()), 0);
    ASSERT_EQ(InsertDataSet(row, cursor.get(), 0), 0);
    // Names the nullable reference again, this time in a caller's list: the same zero is now bound
    // as 0, not as NULL.
    Keys list{1, 0};
    ASSERT_EQ(CompileBindExecute(row, cursor.get(), ZTString("UPDATE %T SET %N WHERE %K"), 2, &list.list), 0);
    ASSERT_EQ(db.executed.size(), 3u);
    EXPECT_EQ(db.executed[0].sql, "UPDATE abi SET abiabci = :2, abianzi = :3, abiabcc = :4 WHERE abikeyi = :1");
    EXPECT_EQ(db.executed[0].binds, "5(int32), NULL(int32), 0(int32), \"\"");
    EXPECT_EQ(db.executed[1].binds, "5(int32), NULL(int32), 0(int32), \"\"");
    EXPECT_EQ(db.executed[2].binds, "0(int32), 5(int32)");
}

// An empty date goes as NULL into a column that may hold NULL when the whole row is written; a
// NOT NULL column keeps the null date's text, and a set date is written as it is.
TEST(ZTStmtBind, EmptyDatesOfNullableColumnsAreNullWhenTheWholeRowIsBound) {
    TestRow row(9114, "abd", {{1, 2, "abdkeyi"}, {2, 8, "abddlad"}, {0, 8, "abdcrtd"}, {2, 8, "abdendd"}});
    row.At(0).i = 5;
    // Takes the fields as struct tm does, with years from 1900 and months from 0: 126 and 11 give
    // December 2026.
    ASSERT_EQ(row.At(3).date.SetFromTm(126, 11, 24, 8, 30, 0), 0);
    FakeDb db;
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());
    ASSERT_EQ(InsertDataSet(row, cursor.get(), 0), 0);
    ASSERT_EQ(UpdateDataSet(row, cursor.get()), 0);
    // Column 1 is the nullable date that was never set, the one that went as NULL in the two
    // whole-row writes.
    Keys list{1, 0};
    ASSERT_EQ(CompileBindExecute(row, cursor.get(), ZTString("UPDATE %T SET %N WHERE %K"), 2, &list.list), 0);
    ASSERT_EQ(db.executed.size(), 3u);
    const std::string whole = "5(int32), NULL(datetime), \"1900-01-01 00:00:00\"(datetime), "
                              "\"2026-12-24 08:30:00\"(datetime)";
    EXPECT_EQ(db.executed[0].binds, whole);
    EXPECT_EQ(db.executed[1].binds, whole);
    // Without the NULL request (a caller's column list) the null date's text stays.
    EXPECT_EQ(db.executed[2].binds, "\"1900-01-01 00:00:00\"(datetime), 5(int32)");
}

TEST(ZTStmtBind, KeyAfterTheVersionColumnKeepsMarkersAndBindsInStep) {
    // The version column is not bound by bind kind 5, so a key column behind it moves up.
    TestRow row(9113, "abo", {{0, 14, "abonamc"}, {0, 2, "abovnrs"}, {1, 2, "abokeyi"}});
    row.At(0).wstr = u"n";
    row.At(1).i = 4;
    row.At(2).i = 8;
    // In statement 9 the version has no marker, so the key at position 2 moves up to :2 and two
    // values are bound. Statement 8 needs the old version as :2, which keeps the key at :3
    // although it comes first in the condition. The values 4 and 8 tell version and key apart.
    struct Case {
        int16_t id;
        const char *sql;
        const char *binds;
    } cases[] = {
        {9, "UPDATE abo SET abonamc = :1, abovnrs = abovnrs + 1 WHERE abokeyi = :2", "\"n\", 8(int32)"},
        {8, "UPDATE abo SET abonamc = :1, abovnrs = abovnrs + 1 WHERE abokeyi = :3 AND abovnrs = :2",
         "\"n\", 4(int32), 8(int32)"},
        {4, "UPDATE abo SET abonamc = :1, abovnrs = :2 WHERE abokeyi = :3", "\"n\", 4(int32), 8(int32)"},
    };
    for (const Case &c : cases) {
        FakeDb db;
        std::unique_ptr<SQLAccess> cursor(db.GetCursor());
        ASSERT_EQ(RunStatement(row, cursor.get(), c.id), 0) << c.id;
        EXPECT_EQ(db.executed[0].sql, c.sql);
        EXPECT_EQ(db.executed[0].binds, c.binds);
    }
}

// --- reading ---

TEST(ZTStmtRead, LoadByKeyReadsTheRowAndEndsTheSelect) {
    // One column for each type code under test, so every branch of the conversion from a result
    // cell to a row value is taken once.
    TestRow row(9108, "abj",
                {{1, 2, "abjkeyi"},
                 {0, 1, "abjnums"},
                 {0, 4, "abjwertf"},
                 {0, 5, "abjcodc"},
                 {0, 8, "abjaend"},
                 {0, 10, "abjmemm"},
                 {0, 12, "abjbetn"},
                 {0, 14, "abjbezc"}});
    row.At(0).i = 4;
    ZTDatum when;
    // Years count from 1900 and months from 0, so this is 1 June 2024, 08:00.
    when.SetFromTm(124, 5, 1, 8, 0, 0);
    FakeDb db;
    const char *select = "SELECT abj.abjkeyi, abj.abjnums, abj.abjwertf, abj.abjcodc, abj.abjaend, abj.abjmemm, "
                         "abj.abjbetn, abj.abjbezc FROM abj WHERE abjkeyi = :1";
    // The last cell is the single byte E4, which has to arrive in the wide text column as U+00E4.
    db.On(select).rows = {{Cell::I(4), Cell::I(-2), Cell::R(1.5), Cell::T("c"), Cell::D(when), Cell::T("memo"),
                           Cell::T("3.25"), Cell::T("\xE4")}};
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());
    ASSERT_EQ(LoadDataSetByKey(row, cursor.get()), 0);
    EXPECT_EQ(db.executed[0].binds, "4(int32)");
    EXPECT_EQ(row.At(1).s, -2);
    EXPECT_EQ(row.At(2).d, 1.5);
    EXPECT_EQ(S(row.At(3).str), "c");
    EXPECT_EQ(row.At(4).date.Compare(when), 0);
    EXPECT_EQ(S(row.At(5).memo.GetPiece(0)), "memo");
    EXPECT_EQ(S(row.At(6).num.GetText()), "3.25");
    EXPECT_TRUE(row.At(7).wstr == ZTWString(u"\u00E4"));
    EXPECT_EQ(db.endSelects, 1);

    db.On(select).rows.clear();
    // The result 1 means that no row was found and is not an error. The select has run out by
    // itself, so the count of ended selects stays at 1.
    EXPECT_EQ(LoadDataSetByKey(row, cursor.get()), 1); // no row: nothing to end
    EXPECT_EQ(db.endSelects, 1);

    // 70000 is beyond the 16-bit range of the second column, whose largest value is 32767. The
    // load reports it instead of storing a cut value, and the select is still ended because a row
    // had been fetched.
    db.On(select).rows = {{Cell::I(4), Cell::I(70000)}};
    EXPECT_EQ(LoadDataSetByKey(row, cursor.get()), ZTErr::SQL_TRUNCATED);
    EXPECT_EQ(db.endSelects, 2);
}

TEST(ZTStmtRead, FetchWithAColumnListReadsFromTheFirstResultColumns) {
    const TestRow templ = Abc();
    TestRow row = Abc();
    FakeDb db;
    db.On("SELECT abcvnrs, abcnamc FROM abc").rows = {{Cell::I(9), Cell::T("x")}, {Cell::I(10), Cell::T("y")}};
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());
    // Has to be the same list for compiling and for fetching: result column 1 goes to row column 2
    // and result column 2 to row column 1. Column 0 is not listed and keeps its value.
    Keys list{2, 1};
    ASSERT_EQ(CompileForDataSet(templ, cursor.get(), ZTString("SELECT %I FROM %T"), &list.list), 0);
    ASSERT_EQ(cursor->Execute(0), 0);
    ASSERT_EQ(FetchIntoDataSet(row, cursor.get(), &list.list), 0);
    EXPECT_EQ(row.At(2).i, 9);
    EXPECT_TRUE(row.At(1).wstr == ZTWString(u"x"));
    EXPECT_EQ(row.At(0).i, 0);
    ASSERT_EQ(FetchIntoDataSet(row, cursor.get(), &list.list), 0);
    EXPECT_EQ(row.At(2).i, 10);
    EXPECT_EQ(FetchIntoDataSet(row, cursor.get(), &list.list), 1);
}

// --- row operations ---

TEST(ZTStmtRows, UpdateNeedsAChangedRowUnlessTheCountIsUnknown) {
    // Zero changed rows is an error because the row to update was not there. A count of -1 means
    // the server gave none and passes, and more than one row passes as well.
    struct Case {
        int32_t rows;
        int32_t rc;
    } cases[] = {{1, 0}, {0, ZTErr::SQL_NOUPD}, {-1, 0}, {2, 0}};
    for (const Case &c : cases) {
        TestErrHand handler;
        TestRow row = Abc();
        row.At(0).i = 12;
        FakeDb db;
        db.On("UPDATE abc SET abcnamc = :2, abcvnrs = :3 WHERE abckeyi = :1").rowsAffected = c.rows;
        std::unique_ptr<SQLAccess> cursor(db.GetCursor());
        EXPECT_EQ(UpdateDataSet(row, cursor.get()), c.rc) << c.rows;
        if (c.rc) {
            EXPECT_FALSE(row.DescribeKey().IsEmpty());
            EXPECT_EQ(handler.Detail(c.rc), "abc " + S(row.DescribeKey()));
        }
    }
}

TEST(ZTStmtRows, DeleteByKeyAndMatching) {
    // Flag 1 selects the column for the delete by key and flag 4 those for the delete of matching
    // rows. The second delete ignores the key, so it can remove many rows, and its markers start
    // again at :1.
    TestRow row(9109, "abk", {{1, 2, "abkkeyi"}, {4, 2, "abkgrpi"}, {4, 14, "abkartc"}});
    row.At(0).i = 1;
    row.At(1).i = 2;
    row.At(2).wstr = u"t";
    FakeDb db;
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());
    ASSERT_EQ(DeleteDataSetByKey(row, cursor.get()), 0);
    ASSERT_EQ(DeleteMatchingDataSets(row, cursor.get()), 0);
    EXPECT_EQ(db.executed[0].sql, "DELETE FROM abk WHERE abkkeyi = :1");
    EXPECT_EQ(db.executed[0].binds, "1(int32)");
    EXPECT_EQ(db.executed[1].sql, "DELETE FROM abk WHERE abkgrpi = :1 AND abkartc = :2");
    EXPECT_EQ(db.executed[1].binds, "2(int32), \"t\"");
}

// --- keys ---

TEST(ZTStmtKeys, GenerateNewKeyFillsTheOwnKeyColumn) {
    KeyFixture f;
    TestRow row(9110, "abl", {{1, 2, "ablkeyi"}, {0, 14, "ablnamc"}});
    f.mgr.next = 42;
    // Asks for ten keys in one call. The row receives the first, 42, and the counter moves to 52,
    // which leaves 43 to 51 to the caller.
    int16_t count = 10;
    ASSERT_EQ(GenerateNewKey(row, f.cursor.get(), &count), 0);
    EXPECT_EQ(row.At(0).i, 42);
    EXPECT_EQ(f.mgr.next, 52);
    EXPECT_EQ(f.mgr.calls, std::vector<std::string>{"next abl ablkeyi 10"});

    // A count below one still reserves one key.
    count = 0;
    ASSERT_EQ(GenerateNewKey(row, f.cursor.get(), &count), 0);
    // The corrected count is written back, so the caller can see how many keys were really
    // reserved.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(row.At(0).i, 52);
    EXPECT_EQ(f.mgr.next, 53);
}

TEST(ZTStmtKeys, CounterIsInitialisedOnDemand) {
    KeyFixture f;
    TestRow row(9110, "abl", {{1, 2, "ablkeyi"}});
    f.mgr.initialised = false;
    f.mgr.next = 7;
    ASSERT_EQ(GenerateNewKey(row, f.cursor.get()), 0);
    EXPECT_EQ(row.At(0).i, 7);
    // The first request is refused as not initialised, the counter is then set up, and the request
    // is repeated once with the same arguments.
    EXPECT_EQ(f.mgr.calls, (std::vector<std::string>{"next abl ablkeyi -", "init abl ablkeyi", "next abl ablkeyi -"}));

    f.mgr.error = ZTErr::SQL_DISCON;
    EXPECT_EQ(GenerateNewKey(row, f.cursor.get()), ZTErr::SQL_DISCON);
}

// A key needs a single own key column of an integer type and a registered key manager. The limit
// cases use type 1: 40000 does not fit into 16 bits, while 32767 is the largest value that does.
TEST(ZTStmtKeys, KeysThatCannotBeGenerated) {
    struct Case {
        const char *what;
        std::vector<ColumnDef> columns;
        int32_t next;
        bool attach;
        int32_t rc;
    } cases[] = {
        {"reference first", {{1 | 8, 2, "r"}, {1, 2, "k"}}, 1, true, ZTErr::DB_KEYNOTAVAIL},
        {"two own keys", {{1, 2, "k1"}, {1, 2, "k2"}}, 1, true, ZTErr::DB_KEYNOTAVAIL},
        {"text key", {{1, 14, "k"}}, 1, true, ZTErr::DB_KEYNOTAVAIL},
        {"no key manager", {{1, 2, "k"}}, 1, false, ZTErr::DB_KEYNOTINIT},
        {"short too large", {{1, 1, "k"}}, 40000, true, ZTErr::SQL_TRUNCATED},
        {"short fits", {{1, 1, "k"}}, 32767, true, 0},
    };
    for (const Case &c : cases) {
        KeyFixture f;
        // Registering null under the manager's name takes it away again, after the fixture has
        // attached it.
        if (!c.attach)
            f.db.RegisterObject(ZTDb::kKeyMgrObject, nullptr);
        f.mgr.next = c.next;
        TestRow row(1, "t", c.columns);
        // A value no case generates, so a zero after the failed range check must have been written
        // by the call and is not left over from the start.
        row.At(0).s = 99;
        EXPECT_EQ(GenerateNewKey(row, f.cursor.get()), c.rc) << c.what;
        if (c.rc == ZTErr::SQL_TRUNCATED) {
            EXPECT_EQ(row.At(0).s, 0) << c.what;
        } else if (c.rc == 0) {
            EXPECT_EQ(row.At(0).s, c.next) << c.what;
        }
    }
}

// Returns 0 when a key was generated and -1 when there was nothing to do: the key is already set,
// the row has no key column, or the key is text. The -1 is no failure, and the row stays
// unchanged.
TEST(ZTStmtKeys, GenerateKeyIfZero) {
    KeyFixture f;
    f.mgr.next = 5;
    TestRow set(9110, "abl", {{1, 2, "ablkeyi"}});
    set.At(0).i = 3;
    EXPECT_EQ(GenerateKeyIfZero(set, f.cursor.get()), -1);
    EXPECT_EQ(set.At(0).i, 3);
    TestRow zero(9110, "abl", {{1, 2, "ablkeyi"}});
    EXPECT_EQ(GenerateKeyIfZero(zero, f.cursor.get()), 0);
    EXPECT_EQ(zero.At(0).i, 5);
    TestRow noKey(9111, "abm", {{0, 2, "abmnumi"}});
    EXPECT_EQ(GenerateKeyIfZero(noKey, f.cursor.get()), -1);
    TestRow textKey(9112, "abn", {{1, 14, "abnkeyc"}});
    EXPECT_EQ(GenerateKeyIfZero(textKey, f.cursor.get()), -1);
}

TEST(ZTStmtKeys, InsertGeneratesTheKeyAndRepairsTheCounterAfterADuplicate) {
    KeyFixture f;
    f.mgr.next = 42;
    TestRow row(9110, "abl", {{1, 2, "ablkeyi"}, {0, 14, "ablnamc"}});
    row.At(1).wstr = u"x";
    ASSERT_EQ(InsertDataSet(row, f.cursor.get(), 1), 0);
    EXPECT_EQ(f.db.executed[0].sql, "INSERT INTO abl ( ablkeyi, ablnamc ) VALUES ( :1, :2 )");
    EXPECT_EQ(f.db.executed[0].binds, "42(int32), \"x\"");

    // From here on this insert fails as a duplicate, until the scripts are cleared.
    f.db.On("INSERT INTO abl ( ablkeyi, ablnamc ) VALUES ( :1, :2 )").executeError = ZTErr::SQL_NOUNIQ;
    // A new row is needed: the first one now holds 42 and would count as a row whose key the
    // caller gave.
    TestRow second(9110, "abl", {{1, 2, "ablkeyi"}, {0, 14, "ablnamc"}});
    EXPECT_EQ(InsertDataSet(second, f.cursor.get(), 1), ZTErr::SQL_NOUNIQ);
    // A duplicate on a generated key means the counter lags behind the table, so it is initialised
    // again. The insert itself is not repeated, and the caller still gets the error.
    EXPECT_EQ(f.mgr.calls.back(), "init abl ablkeyi");
    EXPECT_EQ(f.handler.Detail(ZTErr::SQL_NOUNIQ), "abl " + S(second.DescribeKey()));

    // A key given by the caller: no counter repair.
    f.mgr.calls.clear();
    TestRow given(9110, "abl", {{1, 2, "ablkeyi"}, {0, 14, "ablnamc"}});
    given.At(0).i = 3;
    EXPECT_EQ(InsertDataSet(given, f.cursor.get(), 1), ZTErr::SQL_NOUNIQ);
    EXPECT_TRUE(f.mgr.calls.empty());

    // Without key generation a zero key is inserted as it is.
    f.db.scripts.clear();
    TestRow plain(9110, "abl", {{1, 2, "ablkeyi"}, {0, 14, "ablnamc"}});
    EXPECT_EQ(InsertDataSet(plain, f.cursor.get(), 0), 0);
    EXPECT_EQ(f.db.executed.back().binds, "0(int32), \"\"");
    EXPECT_TRUE(f.mgr.calls.empty());
}

TEST(ZTStmtKeys, MaxKeyQuery) {
    FakeDb db;
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());
    db.On("SELECT max( ablkeyi ) FROM abl").rows = {{Cell::I(41)}};
    int32_t largest = -1;
    ASSERT_EQ(MaxKeyQuery(cursor.get(), "abl", "ablkeyi", largest), 0);
    EXPECT_EQ(largest, 41);
    EXPECT_EQ(db.endSelects, 1);

    // No rows are scripted for this table. The call succeeds and sets the result to 0, so the 41
    // of the previous query does not remain.
    ASSERT_EQ(MaxKeyQuery(cursor.get(), "abm", "abmkeyi", largest), 0);
    EXPECT_EQ(largest, 0);
}

} // namespace zt_stmt_template_test
