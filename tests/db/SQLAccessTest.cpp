/*
 * Runs SQLAccess cursors against scripted FakeDb connections and checks bind positions, text
 * conversion, dialect commands, user administration and the answers a cursor gives for operations
 * it does not implement. A test usually scripts the outcome of a statement text through On(),
 * makes the call on a cursor and then looks at the recorded statements, the last error or the bind
 * records. Scripts have to be in place before the call, and they are keyed by the final statement
 * text, after arguments have been put in. The administration tests also need dialect commands and
 * login texts, which AdminFixture sets up. The trace level is reached through static ZTDb
 * functions, so the tests that depend on it set it with a TraceLevelScope.
 */
#include "db/SQLAccess.h"

#include "base/core/container/ZTStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "base/core/value/ZTNumber.h"
#include "db/SQLOutParam.h"
#include "db/ZTDb.h"
#include "platform/sys/Memory.h"
#include "tests/db/FakeDb.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>

namespace sql_access_test {

using namespace dbtest;

// Turns the bind listing into a std::string so that the test macros can compare and print it; the
// local ZTString only has to live until the return value is built.
std::string Binds(SQLAccess &cursor) {
    ZTString out;
    return S(cursor.FormatBinds(out));
}

// An argument list usable where a const ZTStrArr& is expected.
struct Args {
    // The order of the texts gives their marker numbers: the first one replaces :1, the second :2.
    Args(std::initializer_list<const char *> texts) {
        for (const char *t : texts)
            list.Add(ZTString(t));
    }
    // Hands out a reference to the member, so the list lives as long as the Args object. A
    // temporary passed straight into RunCommand lasts until that call is over.
    operator const ZTStrArr &() const { return list; }
    ZTStrArr list;
};

// Returns void because the ASSERT macros need that. A failed ASSERT leaves this function alone, so
// the caller carries on and fails at its own checks.
void LoadBuiltIn(ZTDb &db, const char *dbms) {
    DbiDataArr rows;
    ASSERT_EQ(ZTDb::BuildBuiltInDbi(dbms, rows), 0);
    ASSERT_EQ(db.LoadDbiCommands(rows), 0);
}

// A connection logged in as scott with the built-in dialect and a cursor on it.
struct AdminFixture {
    // Loads the dialect first, then stores the login name in the case IsUpperCaseUser asks for.
    // With the Oracle commands the own name therefore appears as SCOTT in the expected statements.
    explicit AdminFixture(const char *dbms = "Oracle") {
        LoadBuiltIn(db, dbms);
        db.SetLoginTexts("orcl", db.IsUpperCaseUser() ? "SCOTT" : "scott", "tiger", nullptr);
        db.connected = true;
        // The unique_ptr takes over the cursor that GetCursor returns.
        cursor.reset(db.GetCursor());
    }
    // The order of these three members matters: the connection is built with a pointer to the
    // handler, and destruction runs backwards, so the cursor goes first, then the connection, then
    // the handler.
    TestErrHand handler;
    FakeDb db{&handler};
    std::unique_ptr<SQLAccess> cursor;
};

// --- the bind array ---

TEST(SQLAccessBinds, FixedAndGrowingArrays) {
    FakeDb db;
    FakeCursor cursor(&db);
    EXPECT_EQ(cursor.BindInt(0, 1), ZTErr::SQL_BNDOFL); // no positions before the first compile
    EXPECT_EQ(cursor.GetLastError(), ZTErr::SQL_BNDOFL);

    // A count of 3 allows positions 0 to 2. The used count is 3 after a single bind at position 2,
    // since it reaches up to the highest position and does not count calls; the two refused binds
    // leave it as it is.
    EXPECT_EQ(cursor.SetBindCount(3), 0);
    EXPECT_EQ(cursor.GetBindCount(), 3);
    EXPECT_EQ(cursor.BindInt(2, 1), 0);
    EXPECT_EQ(cursor.BindInt(3, 1), ZTErr::SQL_BNDOFL);
    EXPECT_EQ(cursor.BindInt(-1, 1), ZTErr::SQL_BNDOFL);
    EXPECT_EQ(cursor.GetBindsUsed(), 3);

    // A count of -1 lets the array grow with the binds. GetBindCount starts at 0 and then follows
    // the highest bound position plus one.
    EXPECT_EQ(cursor.SetBindCount(-1), 0);
    EXPECT_EQ(cursor.GetBindCount(), 0);
    EXPECT_EQ(cursor.BindInt(1, 11), 0);
    EXPECT_EQ(cursor.BindString(7, ZTString("x")), 0);
    // Records and positions in use are different numbers: binding position 7 makes 12 records, 0
    // to 11, while 8 positions count as used. GetBind goes by the records, so 11 has one and 12
    // yields null.
    EXPECT_NE(cursor.GetBind(11), nullptr); // 7 + 5 records
    EXPECT_EQ(cursor.GetBind(12), nullptr);
    EXPECT_EQ(cursor.GetBindsUsed(), 8);
    EXPECT_EQ(cursor.GetBindCount(), 8);
    EXPECT_EQ(cursor.GetBind(1)->value.i, 11); // kept across the growth
    EXPECT_EQ(cursor.GetBind(1)->type, SQL_BIND_INT);

    // Clearing resets the types and the used count but keeps the records, which is why position 7
    // can still be looked at afterwards.
    cursor.ClearBinds();
    EXPECT_EQ(cursor.GetBindsUsed(), 0);
    EXPECT_EQ(cursor.GetBind(7)->type, SQL_BIND_UNDEFINED);

    // Zero is a fixed limit with no room at all, unlike -1, so even position 0 is refused.
    EXPECT_EQ(cursor.SetBindCount(0), 0);
    EXPECT_EQ(cursor.BindNull(0), ZTErr::SQL_BNDOFL);
}

TEST(SQLAccessBinds, OutOfMemoryLeavesNoPositions) {
    FakeDb db;
    FakeCursor cursor(&db);
    {
        // The inner braces confine the allocation failure to this one call; the checks below run
        // with memory available again.
        psys::ScopedAllocFailure failure(0);
        EXPECT_EQ(cursor.SetBindCount(4), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(cursor.GetBindCount(), 0);
    // The count must not stay at 4 after the failure, or this bind would go to a record that was
    // not allocated.
    EXPECT_EQ(cursor.BindInt(0, 1), ZTErr::SQL_BNDOFL);

    (void)cursor.SetBindCount(-1);
    {
        psys::ScopedAllocFailure failure(0);
        // In growing mode the allocation happens inside the bind itself, so the bind is what
        // reports ALLOCERR.
        EXPECT_EQ(cursor.BindInt(0, 1), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(cursor.BindInt(0, 1), ZTErr::SQL_BNDOFL); // the limit fell to 0
}

TEST(SQLAccessBinds, NullRequestsAreHonouredOnlyForZeroOrEmpty) {
    FakeDb db;
    FakeCursor cursor(&db);
    (void)cursor.SetBindCount(-1);
    ZTDatum nullDate, someDate;
    // The arguments count as in struct tm, years from 1900 and months from 0, so 124, 2, 5 is 5
    // March 2024, the text expected further down.
    someDate.SetFromTm(124, 2, 5, 10, 30, 0);
    ZTNumber emptyNumber, number;
    number.SetTextA("12.50");
    ZTBinary emptyBlob;
    ZTMemo memo;
    memo.AppendText("line");

    // The binds run while the table is being initialised. A braced list is evaluated from left to
    // right, so they happen in row order, and each row's position equals its index, which the loop
    // below uses to find the record.
    struct Case {
        const char *what;
        int32_t rc;
        int32_t type;
        int32_t isNull;
    } cases[] = {
        {"short 0", cursor.BindShort(0, 0, 1), SQL_BIND_SHORT, 1},
        {"short 3", cursor.BindShort(1, 3, 1), SQL_BIND_SHORT, 0},
        {"int 0 no request", cursor.BindInt(2, 0, 0), SQL_BIND_INT, 0},
        {"double 0", cursor.BindDouble(3, 0.0, 1), SQL_BIND_DOUBLE, 1},
        {"empty string", cursor.BindString(4, ZTString(), 1), SQL_BIND_STRING, 1},
        {"string", cursor.BindString(5, ZTString("a"), 1), SQL_BIND_STRING, 0},
        {"null date", cursor.BindDatum(6, nullDate, 1), SQL_BIND_DATETIME, 1},
        {"null date no request", cursor.BindDatum(7, nullDate, 0), SQL_BIND_DATETIME, 0},
        {"date", cursor.BindDatum(8, someDate, 1), SQL_BIND_DATETIME, 0},
        {"empty number", cursor.BindNumber(9, emptyNumber, 1), SQL_BIND_NUMBER, 1},
        {"number", cursor.BindNumber(10, number, 1), SQL_BIND_NUMBER, 0},
        {"empty blob", cursor.BindBlob(11, &emptyBlob, 1), SQL_BIND_BLOB, 1},
        {"memo", cursor.BindMemo(12, &memo, 1), SQL_BIND_MEMO, 0},
        {"null", cursor.BindNull(13), SQL_BIND_NULL, 1},
    };
    // The records are read after all fourteen binds are done, so a later bind or a growth of the
    // array that disturbed an earlier record would show up here.
    for (int16_t i = 0; i < int16_t(std::size(cases)); ++i) {
        const Case &c = cases[i];
        EXPECT_EQ(c.rc, 0) << c.what;
        EXPECT_EQ(cursor.GetBind(i)->type, c.type) << c.what;
        EXPECT_EQ(cursor.GetBind(i)->isNull, c.isNull) << c.what;
    }
    // Dates and numbers are held as text in the record, while the memo is held by address.
    EXPECT_EQ(S(cursor.GetBind(8)->text), "2024-03-05 10:30:00");
    EXPECT_EQ(S(cursor.GetBind(10)->text), S(number.GetText()));
    EXPECT_EQ(cursor.GetBind(12)->value.p, &memo);

    // A date the back end cannot express leaves the position unbound.
    ZTDatum farFuture;
    // Year 1200 after 1900 is 3100. SetFromTm accepts it, so the refusal below comes from
    // BindDatum.
    ASSERT_EQ(farFuture.SetFromTm(1200, 0, 1, 0, 0, 0), 0);
    EXPECT_EQ(cursor.BindDatum(14, farFuture, 0), ZTErr::DAT_INVAL);
    EXPECT_EQ(cursor.GetBind(14)->type, SQL_BIND_UNDEFINED);
}

TEST(SQLAccessBinds, WideStringsFollowTheConnectionsMode) {
    for (bool wide : {false, true}) {
        FakeDb db;
        // The mode is set before the binds because it decides which kind of record BindWString
        // makes.
        db.wide = wide;
        FakeCursor cursor(&db);
        (void)cursor.SetBindCount(2);
        ASSERT_EQ(cursor.BindWString(0, ZTWString(u"Gr\u00FC\u00DFe \u20AC"), 1), 0);
        ASSERT_EQ(cursor.BindWString(1, ZTWString(), 1), 0);
        const SQLBindRec *rec = cursor.GetBind(0);
        if (wide) {
            // In wide mode the text stays UTF-16. Otherwise it is converted to the code page and
            // the record is an ordinary string, where the euro sign becomes the byte 0x80.
            EXPECT_EQ(rec->type, SQL_BIND_WSTRING);
            EXPECT_TRUE(rec->wtext == ZTWString(u"Gr\u00FC\u00DFe \u20AC"));
        } else {
            EXPECT_EQ(rec->type, SQL_BIND_STRING);
            // The literal is split because a hex escape takes every hex digit that follows:
            // written in one piece, the e would become part of \xDF.
            EXPECT_EQ(S(rec->text), "Gr\xFC\xDF"
                                    "e \x80");
        }
        // An empty wide string with a null request counts as NULL in both modes.
        EXPECT_EQ(cursor.GetBind(1)->isNull, 1);
    }
}

// A cursor holds a pointer to a bound blob or memo, not a copy. A value that goes away while
// bound leaves its position unbound, so that no execution reads it; a value the cursor has let
// go of, or that outlives the cursor, goes away without reaching the cursor.
TEST(SQLAccessBinds, ABoundValueThatGoesAwayLeavesItsPositionUnbound) {
    FakeDb db;
    // Declared outside the inner block so that these two outlive both cursors; the end of the test
    // covers values destroyed after the cursor that held them.
    ZTBinary kept;
    ZTMemo keptMemo;
    {
        FakeCursor cursor(&db);
        (void)cursor.SetBindCount(-1);
        // On the heap, so that the test can end their lives while they are still bound.
        auto blob = std::make_unique<ZTBinary>();
        auto memo = std::make_unique<ZTMemo>();
        ASSERT_EQ(cursor.BindBlob(0, blob.get(), 0), 0);
        ASSERT_EQ(cursor.BindMemo(1, memo.get(), 0), 0);
        ASSERT_EQ(cursor.BindBlob(2, &kept, 0), 0);
        ASSERT_EQ(cursor.BindBlob(3, blob.get(), 0), 0); // one value at two positions
        ASSERT_EQ(cursor.BindInt(30, 5, 0), 0);          // the array grows, the marks stay
        // The blob sits at positions 0 and 3, so its end has to clear both, not just the first one
        // found. The link must also have survived the growth to position 30.
        blob.reset();
        memo.reset();
        for (int16_t position : {0, 1, 3}) {
            EXPECT_EQ(cursor.GetBind(position)->type, SQL_BIND_UNDEFINED) << position;
            // The pointer is cleared along with the type, so nothing is left that refers to the
            // destroyed value.
            EXPECT_EQ(cursor.GetBind(position)->value.p, nullptr) << position;
        }
        // Position 2 holds a value that is still alive and must not be touched by the clean-up of
        // its neighbours.
        EXPECT_EQ(cursor.GetBind(2)->type, SQL_BIND_BLOB);
        EXPECT_EQ(cursor.GetBind(2)->value.p, &kept);

        // Bound again by another cursor: the first one lets it go.
        FakeCursor other(&db);
        (void)other.SetBindCount(2);
        // A value belongs to one cursor at a time, though that cursor may hold it at several
        // positions. Binding it here takes it away from the first cursor and leaves position 2
        // there undefined.
        ASSERT_EQ(other.BindBlob(0, &kept, 0), 0);
        EXPECT_EQ(cursor.GetBind(2)->type, SQL_BIND_UNDEFINED);
        EXPECT_EQ(other.GetBind(0)->value.p, &kept);

        // Released by the reset, a value goes away without the cursor noticing.
        auto released = std::make_unique<ZTMemo>();
        ASSERT_EQ(cursor.BindMemo(4, released.get(), 0), 0);
        ASSERT_EQ(cursor.BindMemo(5, &keptMemo, 0), 0);
        cursor.ClearBinds();
        // Position 4 gets a new use before the old memo is destroyed. If the memo still knew the
        // cursor, its end would mark the integer as undefined.
        ASSERT_EQ(cursor.BindInt(4, 9, 0), 0);
        released.reset();
        EXPECT_EQ(cursor.GetBind(4)->type, SQL_BIND_INT);
        // Bound once more so that the cursor is destroyed while it holds a value that lives on.
        ASSERT_EQ(cursor.BindMemo(5, &keptMemo, 0), 0);
    }
    // Both cursors are gone; the values they held go away after them without touching them.
}

// --- texts ---

TEST(SQLAccessTexts, ToDbTextFallsBackToTheMergedTableAndDropsTheRest) {
    FakeDb db;
    db.SetCodePage(ZTCodePageWestern);
    FakeCursor cursor(&db);
    ZTString out;
    // Cyrillic is not in the Western table but in the merged one; CJK is in neither.
    cursor.ToDbText(out, ZTWString(u"a\u00E4\u0416\u4E2Db"));
    // Five characters go in and four bytes come out: the CJK one is left out without a
    // placeholder, so b moves up to index 3.
    ASSERT_EQ(out.GetLength(), 4);
    EXPECT_EQ(out.GetAt(0), 'a');
    EXPECT_EQ(out.GetAt(1), 0xE4);
    // The expected byte is looked up in the merged table, so the test follows that table and does
    // not repeat its contents.
    EXPECT_EQ(out.GetAt(2), ZTUnitToCodePage(u'\u0416', ZTCodePageMerged));
    EXPECT_EQ(out.GetAt(3), 'b');

    // The two UTF-8 bytes C3 A4 are one character, U+00E4, which becomes the single byte E4.
    cursor.ToDbTextFromUtf8(out, ZTString("\xC3\xA4x"));
    EXPECT_EQ(S(out), "\xE4x");
}

TEST(SQLAccessTexts, ClassifyStatement) {
    // Leading white space is skipped and case is ignored, but the keyword has to be complete and
    // come first: SELEC and a SELECT behind a bracket both count as other.
    struct Case {
        const char *sql;
        int32_t kind;
    } cases[] = {
        {"SELECT 1 FROM dual", SQL_KIND_SELECT},
        {"  \n\tselect x", SQL_KIND_SELECT},
        {"insert into t", SQL_KIND_INSERT},
        {"UpDaTe t set", SQL_KIND_UPDATE},
        {"DELETE", SQL_KIND_DELETE},
        {"SELEC", SQL_KIND_OTHER},
        {"(SELECT 1)", SQL_KIND_OTHER},
        {"BEGIN p; END;", SQL_KIND_OTHER},
        {"", SQL_KIND_OTHER},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SQLAccess::ClassifyStatement(c.sql), c.kind) << c.sql;
        // The same text goes through the wide overload, which must agree with the narrow one.
        EXPECT_EQ(SQLAccess::ClassifyStatement(ZTStringToWide(c.sql, 0)), c.kind) << c.sql;
    }
    // The cast picks the pointer overload; a null pointer is classed like an empty text.
    EXPECT_EQ(SQLAccess::ClassifyStatement(static_cast<const char *>(nullptr)), SQL_KIND_OTHER);
}

TEST(SQLAccessTexts, FormatBindsShowsEachPosition) {
    FakeDb db;
    FakeCursor cursor(&db);
    (void)cursor.SetBindCount(4);
    (void)cursor.BindInt(0, 17);
    (void)cursor.BindInt(1, 0, 1);
    (void)cursor.BindDouble(2, 2.5);
    (void)cursor.BindNull(3);
    // A zero bound with a null request still shows its type, NULL(int32), whereas BindNull has no
    // type to show and gives a bare NULL.
    EXPECT_EQ(Binds(cursor), "17(int32), NULL(int32), 2.5(double), NULL");

    struct Case {
        const char *what;
        // Kept as a function, because each bind has to run after the loop has set up a new
        // position 0.
        std::function<void(SQLAccess &)> bind;
        const char *text;
    } cases[] = {
        {"double 2", [](SQLAccess &c) { (void)c.BindDouble(0, 2.0); }, "2(double)"},
        {"double 0.125", [](SQLAccess &c) { (void)c.BindDouble(0, 0.125); }, "0.125(double)"},
        {"double -40", [](SQLAccess &c) { (void)c.BindDouble(0, -40.0); }, "-40(double)"},
        {"short", [](SQLAccess &c) { (void)c.BindShort(0, -3); }, "-3(short)"},
        {"string", [](SQLAccess &c) { (void)c.BindString(0, ZTString("ab")); }, "\"ab\""},
        {"null string", [](SQLAccess &c) { (void)c.BindString(0, ZTString(), 1); }, "NULL(string)"},
        {"date",
         [](SQLAccess &c) {
             ZTDatum d;
             // Year 100 after 1900, month 0 and day 2 make 2 January 2000.
             d.SetFromTm(100, 0, 2, 0, 0, 0);
             (void)c.BindDatum(0, d);
         },
         "\"2000-01-02 00:00:00\"(datetime)"},
        {"number",
         [](SQLAccess &c) {
             ZTNumber n;
             n.SetTextA("-1.5");
             (void)c.BindNumber(0, n);
         },
         "-1.5(number)"},
        {"undefined", [](SQLAccess &) {}, "undefined"},
    };
    // SetBindCount(1) also wipes what the previous row bound. The last row depends on this: it
    // binds nothing and expects "undefined", not the number of the row before.
    for (const Case &c : cases) {
        (void)cursor.SetBindCount(1);
        c.bind(cursor);
        EXPECT_EQ(Binds(cursor), c.text) << c.what;
    }

    ZTBinary blob;
    ZTMemo memo;
    int32_t target = 0;
    SQLOutParam out(SQL_BIND_INT, &target);
    (void)cursor.SetBindCount(3);
    (void)cursor.BindBlob(0, &blob);
    (void)cursor.BindMemo(1, &memo);
    (void)cursor.BindOutParam(2, &out);
    // Blobs, memos and output parameters are listed by kind; neither their contents nor the
    // target's value appear.
    EXPECT_EQ(Binds(cursor), "(blob), (memo), <OutParam>(int32)");

    // The mode is switched on a connection whose cursor already exists, and the next bind follows
    // it. The listing marks the wide text with an L and shows it in code page bytes.
    db.wide = true;
    (void)cursor.SetBindCount(1);
    (void)cursor.BindWString(0, ZTWString(u"\u00C4x"));
    EXPECT_EQ(Binds(cursor), "L\"\xC4x\"");
}

TEST(SQLAccessTexts, TraceBindsAndDateTraceText) {
    TestErrHand handler;
    FakeDb db(&handler);
    FakeCursor cursor(&db);
    // Leaves no line in the handler; the count of exactly one line below would catch it.
    cursor.TraceBinds(); // nothing without positions
    (void)cursor.SetBindCount(2);
    (void)cursor.BindInt(0, 4);
    (void)cursor.BindString(1, ZTString("x"));
    cursor.TraceBinds();
    ASSERT_EQ(handler.lines.size(), 1u);
    EXPECT_EQ(handler.lines[0], "Bind: 4(int32), \"x\"");

    ZTString out;
    // Printable text is quoted as it is. Bytes with control characters among them are written in
    // hex, so 78 7C 01 1F turns into 0x787C011F.
    EXPECT_EQ(S(cursor.DateBindTraceText(out, ZTString("2024"))), "\"2024\"");
    EXPECT_EQ(S(cursor.DateBindTraceText(out, ZTString("\x78\x7C\x01\x1F"))), "0x787C011F");
}

TEST(SQLAccessTexts, RowCountText) {
    // The number is given for UPDATE, DELETE and INSERT, with the singular for exactly 1. A count
    // of -1 means unknown and gives "executed"; SELECT and other commands ignore the count, as the
    // SELECT row with 5 shows.
    struct Case {
        const char *sql;
        int32_t rows;
        const char *text;
    } cases[] = {
        {"UPDATE t SET a = 1", 3, "UPDATE 3 rows"},         {"DELETE FROM t", 1, "DELETE 1 row"},
        {"INSERT INTO t VALUES ( 1 )", 0, "INSERT 0 rows"}, {"UPDATE t SET a = 1", -1, "UPDATE executed"},
        {"SELECT 1 FROM dual", 5, "SELECT executed"},       {"CREATE TABLE x ( a INT )", 0, "Command executed"},
    };
    for (const Case &c : cases) {
        FakeDb db;
        db.On(c.sql).rowsAffected = c.rows;
        FakeCursor cursor(&db);
        ASSERT_EQ(cursor.ExecuteDirect(c.sql), 0);
        ZTString out;
        EXPECT_EQ(S(cursor.RowCountText(out)), c.text) << c.sql;
    }
}

// --- dialect commands ---

TEST(SQLAccessCommands, ExpandArgs) {
    // args says how many of the five texts are offered. All digits after the colon form one
    // number, so :10 asks for the tenth text and overflows with three, as does :0 because
    // numbering starts at 1. A doubled colon yields one colon, and a colon without a number is
    // SQL_BNDUFL.
    struct Case {
        const char *text;
        int32_t args;
        int32_t rc;
        const char *out;
    } cases[] = {
        {"sp_password :4, :5", 5, 0, "sp_password a4, a5"},
        {"GRANT x TO :1", 1, 0, "GRANT x TO a1"},
        {"a::b", 0, 0, "a:b"},
        {":1:2", 2, 0, "a1a2"},
        {":10", 3, ZTErr::SQL_BNDOFL, ""},
        {":0", 3, ZTErr::SQL_BNDOFL, ""},
        {"x :a", 3, ZTErr::SQL_BNDUFL, ""},
        {"x :", 3, ZTErr::SQL_BNDUFL, ""},
        {"no markers", 0, 0, "no markers"},
    };
    const Args args({"a1", "a2", "a3", "a4", "a5"});
    for (const Case &c : cases) {
        ZTStrArr some;
        for (int32_t i = 0; i < c.args; ++i)
            some.Add(args.list[i]);
        // Filled beforehand to show that a failed expansion empties the output and does not leave
        // an old or half-built statement in it.
        ZTString out("stale");
        EXPECT_EQ(SQLAccess::ExpandArgs(ZTString(c.text), some, out), c.rc) << c.text;
        EXPECT_EQ(S(out), c.out) << c.text;
    }
}

TEST(SQLAccessCommands, FlaggedRowsMayFailWithoutStoppingTheList) {
    struct Case {
        const char *what;
        // A row with flag 1 may fail: its error is remembered and the list goes on. A row with
        // flag 0 stops the list when it fails, and the first remembered error is then reported in
        // place of its own. In the last case 0x70100 is kept, 0x70102 does not replace it, and the
        // failure of the third row returns 0x70100 after three executions. If the plain row
        // succeeds, the remembered error is dropped.
        std::vector<std::pair<int32_t, int32_t>> rows; // flags, execute error
        int32_t rc;
        size_t executed;
    } cases[] = {
        {"all succeed", {{0, 0}, {0, 0}}, 0, 2},
        {"flagged rows fail", {{1, 0x70100}, {1, 0x70101}, {0, 0}}, 0, 3},
        {"plain row fails", {{0, 0x70100}, {0, 0}}, 0x70100, 1},
        {"remembered error wins", {{1, 0x70100}, {0, 0x70101}, {0, 0}}, 0x70100, 2},
        {"only the first flagged error", {{1, 0x70100}, {1, 0x70102}, {0, 0x70101}}, 0x70100, 3},
    };
    for (const Case &c : cases) {
        FakeDb db;
        FakeCursor cursor(&db);
        CmdSequ cmd(120);
        for (size_t i = 0; i < c.rows.size(); ++i) {
            std::string sql = "stmt " + std::to_string(i) + " :1";
            cmd.Add(c.rows[i].first, ZTString(sql.c_str()));
            // Scripted under the expanded text: "stmt 0 :1" run with the argument x is executed as
            // "stmt 0 x".
            db.On("stmt " + std::to_string(i) + " x").executeError = c.rows[i].second;
        }
        EXPECT_EQ(cursor.RunCommand(&cmd, Args({"x"})), c.rc) << c.what;
        EXPECT_EQ(cursor.GetLastError(), c.rc) << c.what;
        EXPECT_EQ(db.executed.size(), c.executed) << c.what;
    }
}

TEST(SQLAccessCommands, HiddenCommandsKeepTheirTextOutOfTraceAndErrors) {
    // Operation lines and statement texts are both switched on, so that the recorded levels show
    // which of them each run takes away.
    TraceLevelScope level(ZTDb::kTraceOps | ZTDb::kTraceSql);
    FakeDb db;
    FakeCursor cursor(&db);
    CmdSequ cmd(105);
    cmd.Add(0, ZTString("ALTER USER :1 IDENTIFIED BY :2"));
    // The last argument hides the command: with 1 the level drops to kTraceNoBinds during
    // execution, with 0 the statement texts stay on and just the operation lines go.
    ASSERT_EQ(cursor.RunCommand(&cmd, Args({"U", "secret"}), 1), 0);
    ASSERT_EQ(cursor.RunCommand(&cmd, Args({"U", "secret"}), 0), 0);
    ASSERT_EQ(db.executed.size(), 2u);
    // While running: no statement texts, no bind contexts, no operation lines.
    EXPECT_EQ(db.executed[0].traceLevel, ZTDb::kTraceNoBinds);
    EXPECT_EQ(db.executed[1].traceLevel, ZTDb::kTraceSql);
    // The level of the caller has to be back after both runs, or later statements would go
    // untraced.
    EXPECT_EQ(ZTDb::GetTraceLevel(), ZTDb::kTraceOps | ZTDb::kTraceSql);
}

// --- user administration ---

TEST(SQLAccessAdmin, AddUserRunsCreateAndRights) {
    AdminFixture f;
    f.db.On("CREATE USER ANNA IDENTIFIED BY \"pw\"").executeError = ZTErr::SQL_USREXIST;
    EXPECT_EQ(f.cursor->AddUser("anna", "pw", 1), 0); // an existing user still gets its rights
    // The failed CREATE does not end the list: the two rights statements for level 1 follow it,
    // and the call returns 0. The name is put in upper case for this dialect.
    EXPECT_EQ(f.db.ExecutedSql(),
              (std::vector<std::string>{"CREATE USER ANNA IDENTIFIED BY \"pw\"", "REVOKE DBA FROM ANNA",
                                        "GRANT CONNECT, RESOURCE TO ANNA"}));

    AdminFixture g;
    g.db.On("CREATE USER ANNA IDENTIFIED BY \"pw\"").executeError = ZTErr::SQL_USREXIST;
    g.db.On("GRANT CONNECT, RESOURCE TO ANNA").executeError = ZTErr::SQL_DISCON;
    // Here the GRANT fails as well, and the call reports the earlier error from CREATE, which was
    // held back until then.
    EXPECT_EQ(g.cursor->AddUser("anna", "pw", 1), ZTErr::SQL_USREXIST); // the held error

    AdminFixture h;
    h.db.On("GRANT CONNECT, RESOURCE TO ANNA").executeError = ZTErr::SQL_DISCON;
    // With nothing held back, the error of the GRANT itself comes through.
    EXPECT_EQ(h.cursor->AddUser("anna", "pw", 1), ZTErr::SQL_DISCON);
}

TEST(SQLAccessAdmin, PasswordsAreFramedAndQuotedForTheDialect) {
    AdminFixture f("Sybase");
    // Changes the form in which passwords enter the statements. The stored login password is not
    // affected, as the last check on this fixture shows.
    f.db.SetPWCrypt(1);
    EXPECT_EQ(f.cursor->AddUser("anna", "pw12", 2), 0);
    EXPECT_EQ(f.db.ExecutedSql()[0], "sp_addlogin 'anna', 'Zq21wpxK', 'orcl'");
    EXPECT_EQ(f.db.ExecutedSql()[1], "sp_adduser 'anna'");

    // Drops the statements of AddUser, so that the next comparison sees the password change alone.
    f.db.executed.clear();
    EXPECT_EQ(f.cursor->ChangePasswd("new1"), 0);
    EXPECT_EQ(f.db.ExecutedSql(), std::vector<std::string>{"sp_password 'ZqregitxK', 'Zq1wenxK'"});
    EXPECT_EQ(S(f.db.Password()), "new1"); // stored plain

    AdminFixture g("Sybase");
    EXPECT_EQ(g.cursor->AddUser("bob", "", 0), 0);
    // An empty password is written as an unquoted null, not as an empty literal.
    EXPECT_EQ(g.db.ExecutedSql()[0], "sp_addlogin 'bob', null, 'orcl'");
}

// The current password is the one the login took: it may hold quotes, which the literal doubles
// so that they cannot end it.
TEST(SQLAccessAdmin, TheCurrentPasswordIsQuotedAsALiteral) {
    struct Case {
        const char *current;
        const char *own;   // the statement changing the own password
        const char *other; // the statement changing anna's
    };
    // Every apostrophe is doubled and the result is enclosed in a pair of them: a password of two
    // apostrophes becomes four, six with the enclosing ones. An empty password becomes null.
    const Case cases[] = {
        {"ti'ger", "sp_password 'ti''ger', 'new1'", "sp_password 'ti''ger', 'new1', 'anna'"},
        {"x', 'y', 'sa' --", "sp_password 'x'', ''y'', ''sa'' --', 'new1'",
         "sp_password 'x'', ''y'', ''sa'' --', 'new1', 'anna'"},
        {"''", "sp_password '''''', 'new1'", "sp_password '''''', 'new1', 'anna'"},
        {"", "sp_password null, 'new1'", "sp_password null, 'new1', 'anna'"},
    };
    for (const Case &c : cases) {
        AdminFixture f("Sybase");
        // Replaces the password set by the fixture; this text is what the statements must carry as
        // the current one.
        f.db.SetLoginTexts("orcl", "scott", c.current, nullptr);
        // The other user's password has to be changed first. Changing the own one replaces the
        // stored password, and a statement sent after that would carry new1 as the current
        // password.
        EXPECT_EQ(f.cursor->ChangePasswd("anna", "new1"), 0) << c.current;
        EXPECT_EQ(f.cursor->ChangePasswd("new1"), 0) << c.current;
        EXPECT_EQ(f.db.ExecutedSql(), (std::vector<std::string>{c.other, c.own})) << c.current;
        EXPECT_EQ(S(f.db.Password()), "new1");
    }
}

TEST(SQLAccessAdmin, ChangingAnotherUsersPasswordKeepsTheOwnOne) {
    AdminFixture f;
    EXPECT_EQ(f.cursor->ChangePasswd("anna", "fresh"), 0);
    EXPECT_EQ(f.db.ExecutedSql(), std::vector<std::string>{"ALTER USER ANNA IDENTIFIED BY \"fresh\""});
    EXPECT_EQ(S(f.db.Password()), "tiger");

    // The two-argument form given the own name counts as a change of the own password, even though
    // the name is typed in lower case and the login is SCOTT, so the stored text follows.
    EXPECT_EQ(f.cursor->ChangePasswd("scott", "lion"), 0);
    EXPECT_EQ(S(f.db.Password()), "lion");

    f.db.On("ALTER USER SCOTT IDENTIFIED BY \"cat\"").executeError = ZTErr::SQL_DISCON;
    EXPECT_EQ(f.cursor->ChangePasswd("cat"), ZTErr::SQL_DISCON);
    // The stored password changes after the statement has succeeded, not before; a failed change
    // keeps the one the server still accepts.
    EXPECT_EQ(S(f.db.Password()), "lion");
}

TEST(SQLAccessAdmin, UnsafeNamesAndPasswordsAreRefusedBeforeAnyStatement) {
    const char *unsafe[] = {"a b", "x'y",  "x\"y", "a;b",  "a,b",   "a(b", "b)",
                            "a=b", "a--b", "a/*b", "a*/b", "tab\t", "nl\n"};
    for (const char *text : unsafe) {
        // A new fixture for each text, so that the empty statement list below speaks for this text
        // alone.
        AdminFixture f;
        EXPECT_EQ(f.cursor->AddUser(text, "pw", 0), ZTErr::PWSPCERR) << text;
        EXPECT_EQ(f.cursor->ChangePasswd(text, "pw"), ZTErr::PWSPCERR) << text;
        EXPECT_EQ(f.cursor->DelUser(text), ZTErr::PWSPCERR) << text;
        EXPECT_EQ(f.cursor->ChangeRechte(text, 1), ZTErr::PWSPCERR) << text;
        EXPECT_TRUE(f.db.executed.empty()) << text;
    }
    // White space and control characters stay out of a password wherever it goes.
    for (const char *text : {"a b", "tab\t", "nl\n", "del\x7F"}) {
        AdminFixture f;
        EXPECT_EQ(f.cursor->AddUser("anna", text, 0), ZTErr::PWSPCERR) << text;
        EXPECT_EQ(f.cursor->ChangePasswd(text), ZTErr::PWSPCERR) << text;
        EXPECT_EQ(f.cursor->ChangePasswd("anna", text), ZTErr::PWSPCERR) << text;
        EXPECT_TRUE(f.db.executed.empty()) << text;
    }
    AdminFixture ok;
    // Punctuation by itself is accepted in a password.
    EXPECT_EQ(ok.cursor->ChangePasswd("Pa$$w0rd#-x!"), 0);
}

// Mended: a password with quotes or punctuation goes into the account statements only quoted,
// as a name (its double quotes doubled) or as a literal (its apostrophes doubled), so the change
// goes through and the statement says nothing else.
TEST(SQLAccessAdmin, PasswordsWithQuotesGoInQuotedAndTheStatementStaysWhole) {
    struct Case {
        const char *dbms;
        const char *password;
        const char *own;   // changing the own password
        const char *other; // changing anna's
        const char *added; // creating anna
    };
    // The quoting depends on the dialect. Oracle takes the password as a quoted name: x'y keeps
    // its apostrophe, while a leading double quote is doubled and follows the opening one, which
    // gives three in a row. Sybase takes a literal, where the apostrophe is doubled instead.
    const Case cases[] = {
        {"Oracle", "x'y", "ALTER USER SCOTT IDENTIFIED BY \"x'y\"", "ALTER USER ANNA IDENTIFIED BY \"x'y\"",
         "CREATE USER ANNA IDENTIFIED BY \"x'y\""},
        {"Oracle", "x\"y", "ALTER USER SCOTT IDENTIFIED BY \"x\"\"y\"", "ALTER USER ANNA IDENTIFIED BY \"x\"\"y\"",
         "CREATE USER ANNA IDENTIFIED BY \"x\"\"y\""},
        {"Oracle", "\";DROP--", "ALTER USER SCOTT IDENTIFIED BY \"\"\";DROP--\"",
         "ALTER USER ANNA IDENTIFIED BY \"\"\";DROP--\"", "CREATE USER ANNA IDENTIFIED BY \"\"\";DROP--\""},
        {"Sybase", "x'y", "sp_password 'tiger', 'x''y'", "sp_password 'tiger', 'x''y', 'anna'",
         "sp_addlogin 'anna', 'x''y', 'orcl'"},
        {"Sybase", "a',b=(c)", "sp_password 'tiger', 'a'',b=(c)'", "sp_password 'tiger', 'a'',b=(c)', 'anna'",
         "sp_addlogin 'anna', 'a'',b=(c)', 'orcl'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.dbms) + " " + c.password);
        AdminFixture f(c.dbms);
        // Done before the own change, while the stored password is still tiger; both Sybase
        // statements are expected to carry that as the current one.
        EXPECT_EQ(f.cursor->ChangePasswd("anna", c.password), 0);
        EXPECT_EQ(S(f.db.Password()), "tiger");
        EXPECT_EQ(f.cursor->ChangePasswd(c.password), 0);
        EXPECT_EQ(S(f.db.Password()), c.password);
        // An ASSERT, because the two lines below index into the list and must not run on a shorter
        // one.
        ASSERT_EQ(f.db.ExecutedSql().size(), 2u);
        EXPECT_EQ(f.db.ExecutedSql()[0], c.other);
        EXPECT_EQ(f.db.ExecutedSql()[1], c.own);
        f.db.executed.clear();
        EXPECT_EQ(f.cursor->AddUser("anna", c.password, 0), 0);
        ASSERT_FALSE(f.db.ExecutedSql().empty());
        // Just the first statement is compared, since AddUser may send others after creating the
        // user.
        EXPECT_EQ(f.db.ExecutedSql()[0], c.added);
    }
}

// A site's own command that puts the password in as it is keeps the strict rule.
TEST(SQLAccessAdmin, ACommandWithThePlainPasswordStillRefusesQuotes) {
    AdminFixture f;
    DbiDataArr rows;
    DbiData row;
    // Code 105 is the command ChangePasswd uses for the own password. Loading a row with this code
    // after the built-in ones puts this text in their place.
    row.code = 105;
    row.flags = 0;
    // Marker :3 carries the password without quotes, as the Plain1 statement below shows. That is
    // why x'y is refused here although the built-in command accepts it.
    row.text = ZTString("ALTER USER :1 IDENTIFIED BY :3");
    ASSERT_EQ(rows.Add(row), 0);
    ASSERT_EQ(f.db.LoadDbiCommands(rows), 0);
    EXPECT_EQ(f.cursor->ChangePasswd("x'y"), ZTErr::PWSPCERR);
    EXPECT_TRUE(f.db.executed.empty());
    // A refused password must not reach the stored login text either.
    EXPECT_EQ(S(f.db.Password()), "tiger");
    EXPECT_EQ(f.cursor->ChangePasswd("Plain1"), 0);
    EXPECT_EQ(f.db.ExecutedSql(), std::vector<std::string>{"ALTER USER SCOTT IDENTIFIED BY Plain1"});
}

TEST(SQLAccessAdmin, DelUserRefusesConnectedUsers) {
    AdminFixture f;
    f.db.On("SELECT 1 FROM V$SESSION WHERE USERNAME = 'ANNA'").rows = {{Cell::I(1)}};
    EXPECT_EQ(f.cursor->DelUser("anna"), ZTErr::SQL_USRACTIVE);
    // The check for open sessions comes first: one row in its result is enough to refuse, and the
    // DROP is not sent.
    EXPECT_EQ(f.db.CountExecuted("DROP USER ANNA"), 0);
    // The check is a select that has to be ended even when its answer is a refusal.
    EXPECT_EQ(f.db.endSelects, 1);

    // No row is scripted for this user's session query, so the user counts as not connected and is
    // dropped.
    EXPECT_EQ(f.cursor->DelUser("bob"), 0);
    EXPECT_EQ(f.db.CountExecuted("DROP USER BOB"), 1);
}

TEST(SQLAccessAdmin, ConnectedUsersThroughTheUserListCommand) {
    AdminFixture f("Sybase");
    Script &who = f.db.On("sp_who");
    // The user names are in the third column, after a number and a status, so the result must be
    // read from the column called loginame and not from the first one.
    who.columns = {"spid", "status", "loginame"};
    who.rows = {{Cell::I(1), Cell::T("running"), Cell::T("scott")}, {Cell::I(2), Cell::T("sleeping"), Cell::T("anna")}};
    ZTStrArr users;
    ASSERT_EQ(f.cursor->GetConnectedUsers(users), 0);
    ASSERT_EQ(users.GetCount(), 2);
    EXPECT_EQ(S(users[1]), "anna");

    // Without command 102 the list answers, compared exactly.
    EXPECT_EQ(f.cursor->IsUserConnected("anna"), 1);
    EXPECT_EQ(f.cursor->IsUserConnected("Anna"), 0);
    // IsUserConnected answers 0 both for "not connected" and for a failure; the last error tells
    // them apart, and here it is 0.
    EXPECT_EQ(f.cursor->GetLastError(), 0);
    EXPECT_EQ(f.cursor->DelUser("anna"), ZTErr::SQL_USRACTIVE);

    // A fixed result column.
    AdminFixture o;
    Script &sessions = o.db.On("SELECT USERNAME FROM V$SESSION");
    sessions.rows = {{Cell::T("SCOTT")}};
    // The list still holds two names from the first connection. A count of 1 afterwards shows that
    // the call empties it before filling it.
    ASSERT_EQ(o.cursor->GetConnectedUsers(users), 0);
    ASSERT_EQ(users.GetCount(), 1);
    EXPECT_EQ(S(users[0]), "SCOTT");
}

TEST(SQLAccessAdmin, MissingCommandsAreNotImplemented) {
    struct Case {
        const char *what;
        // Brings every operation to one error code. IsUserConnected has no code of its own to
        // return, so its entry passes on the cursor's last error.
        std::function<int32_t(SQLAccess &)> call;
        const char *detail;
    } cases[] = {
        {"add", [](SQLAccess &c) { return c.AddUser("a", "b", 0); }, "SQLAccess::AddUser()"},
        {"del", [](SQLAccess &c) { return c.DelUser("a"); }, "SQLAccess::DelUser()"},
        {"own password", [](SQLAccess &c) { return c.ChangePasswd("b"); }, "SQLAccess::ChangePasswd()"},
        {"password", [](SQLAccess &c) { return c.ChangePasswd("a", "b"); }, "SQLAccess::ChangePasswd( <User> )"},
        {"rights", [](SQLAccess &c) { return c.ChangeRechte("a", 1); }, "SQLAccess::ChangeRechte()"},
        {"rights 3", [](SQLAccess &c) { return c.ChangeRechte("a", 3); }, "SQLAccess::ChangeRechte()"},
        {"users",
         [](SQLAccess &c) {
             ZTStrArr out;
             return c.GetConnectedUsers(out);
         },
         "SQLAccess::GetConnectedUsers()"},
        {"connected", [](SQLAccess &c) { return c.IsUserConnected("a") ? 0 : c.GetLastError(); },
         "SQLAccess::IsUserConnected()"},
        {"name", [](SQLAccess &c) { return c.SetName("n"); }, "SQLAccess::SetName()"},
        {"write", [](SQLAccess &c) { return c.WriteText(ZTString("n")); }, "SQLAccess::Write()"},
    };
    for (const Case &c : cases) {
        TestErrHand handler;
        // No dialect is loaded on this connection, so each operation finds its command missing and
        // reports SQL_NOTIMPL with its own name as the detail, without executing anything.
        FakeDb db(&handler);
        FakeCursor cursor(&db);
        EXPECT_EQ(c.call(cursor), ZTErr::SQL_NOTIMPL) << c.what;
        EXPECT_EQ(handler.Detail(ZTErr::SQL_NOTIMPL), c.detail) << c.what;
        EXPECT_TRUE(db.executed.empty()) << c.what;
    }
}

// --- defaults of the optional operations ---

TEST(SQLAccessDefaults, BaseAnswers) {
    FakeDb db;
    FakeCursor cursor(&db);
    char buffer[8];
    // A count is expected: the error code must not pass for a byte count.
    EXPECT_EQ(cursor.Read(buffer, sizeof buffer), -1);
    EXPECT_EQ(cursor.GetLastError(), ZTErr::SQL_NOTIMPL);
    EXPECT_EQ(cursor.IsNull(0), 0);
    // The qualified name calls the base class version directly, even if FakeCursor overrides it;
    // -1 stands for an unknown count.
    EXPECT_EQ(cursor.SQLAccess::RowsAffected(), -1);
    ZTString text("x");
    // The text passed in starts as "x" and must come back empty, not unchanged.
    EXPECT_TRUE(cursor.GetBindText(text).IsEmpty());
    ZTString upper;
    EXPECT_EQ(S(cursor.GetUpperFunction(upper)), "upper");

    db.On("SELECT a FROM t").rows = {{Cell::T("\xC4pfel")}};
    // On() with the same text reaches the same script, so this adds the column name to the row set
    // above.
    db.On("SELECT a FROM t").columns = {"a"};
    ASSERT_EQ(cursor.ExecuteDirect("SELECT a FROM t"), 0);
    ASSERT_EQ(cursor.Fetch(0), 0);
    ZTWString wide;
    // The wide getter converts the column's code page text: the byte C4 arrives as U+00C4.
    ASSERT_EQ(cursor.GetValue(0, wide), 0);
    EXPECT_TRUE(wide == ZTWString(u"\u00C4pfel"));
    EXPECT_TRUE(cursor.GetColumnName(wide, 0) == ZTWString(u"a"));
    EXPECT_EQ(cursor.GetValue(3, wide), ZTErr::SQL_OUTIDX);
    // The variable held "a" from the column name; a failed read empties it, so an old value cannot
    // be taken for the column's.
    EXPECT_TRUE(wide.IsEmpty());
}

TEST(SQLAccessDefaults, ExecuteDirectHidesOperationLinesOnly) {
    TraceLevelScope level(ZTDb::kTraceOps | ZTDb::kTraceRows);
    FakeDb db;
    FakeCursor cursor(&db);
    db.On("UPDATE t SET a = 1").executeError = ZTErr::SQL_DBLOCK;
    EXPECT_EQ(cursor.ExecuteDirect("UPDATE t SET a = 1"), ZTErr::SQL_DBLOCK);
    // While the statement runs, the operation flag is gone and the row flag stays.
    EXPECT_EQ(db.executed[0].traceLevel, ZTDb::kTraceRows);
    // Restored although the statement failed, so the error path must put the level back too.
    EXPECT_EQ(ZTDb::GetTraceLevel(), ZTDb::kTraceOps | ZTDb::kTraceRows);

    db.On("bad").compileError = ZTErr::ERR_SUBSYS;
    EXPECT_EQ(cursor.ExecuteDirect("bad"), ZTErr::ERR_SUBSYS);
    // A compile error ends the call before execution.
    EXPECT_EQ(db.CountExecuted("bad"), 0);
}

} // namespace sql_access_test
