#include "db/ZTDb.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDatum.h"
#include "db/SQLAccess.h"
#include "platform/sys/Memory.h"
#include "platform/sys/Settings.h"
#include "tests/db/FakeDb.h"

#include <gtest/gtest.h>

#include <memory>

namespace zt_db_test {

using namespace dbtest;

const char kDbiSelect[] = "SELECT dbicodi, dbiflgi, dbitxtc FROM dbi ORDER BY dbicodi, dbinums";

// Loads dbi rows given as (code, flags, text).
int32_t LoadRows(ZTDb &db, std::initializer_list<std::tuple<int32_t, int32_t, const char *>> rows) {
    DbiDataArr arr;
    for (const auto &[code, flags, text] : rows) {
        DbiData row;
        row.code = code;
        row.flags = flags;
        row.text = text;
        arr.Add(row);
    }
    return db.LoadDbiCommands(arr);
}

void LoadBuiltIn(ZTDb &db, const char *dbms) {
    DbiDataArr rows;
    ASSERT_EQ(ZTDb::BuildBuiltInDbi(dbms, rows), 0);
    ASSERT_EQ(db.LoadDbiCommands(rows), 0);
}

std::string CommandText(const ZTDb &db, int32_t code) {
    ZTString out;
    return S(db.GetCommandText(out, code));
}

int32_t Mapped(const ZTDb &db, int32_t native) {
    int32_t code = 0;
    EXPECT_TRUE(db.MapError(native, code)) << native;
    return code;
}

// --- built-in dialects and dbi rows ---

TEST(ZTDbDialect, BuiltInErrorMappingsOfBothDialects) {
    struct Case {
        const char *dbms;
        int32_t native;
        int32_t code;
    } cases[] = {
        {"Oracle", 1, ZTErr::SQL_NOUNIQ},
        {"Oracle", 1017, ZTErr::SQL_USRPSW},
        {"Oracle", 3549, ZTErr::SQL_USRPSW},
        {"Oracle", -100, ZTErr::SQL_DBLOCK},
        {"Oracle", 1403, 1},
        {"Oracle", 1405, 0},
        {"Oracle", 1406, ZTErr::SQL_TRUNCATED},
        {"Oracle", 3113, ZTErr::SQL_DISCON},
        {"Oracle", 17002, ZTErr::SQL_DISCON},
        {"Oracle", 12500, ZTErr::SQL_NOSRV},
        {"Oracle", 24334, -5},
        {"Oracle9", 1920, ZTErr::SQL_USREXIST},
        {"Sybase", 2601, ZTErr::SQL_NOUNIQ},
        {"Sybase", 573, ZTErr::SQL_PSWLEN},
        {"Sybase", 67175468, ZTErr::SQL_USRPSW},
        {"Sybase", 84083974, ZTErr::SQL_DISCON},
        {"Sybase", 11155, 0},
    };
    for (const Case &c : cases) {
        FakeDb viaDbi;
        LoadBuiltIn(viaDbi, c.dbms);
        EXPECT_EQ(Mapped(viaDbi, c.native), c.code) << c.dbms << " " << c.native;

        FakeDb direct;
        ASSERT_EQ(direct.SetErrorMappings(ZTDb::BuiltInErrorMappings(c.dbms)), 0);
        EXPECT_EQ(Mapped(direct, c.native), c.code) << c.dbms << " " << c.native;
    }
    FakeDb db;
    LoadBuiltIn(db, "Oracle");
    int32_t out = 0;
    EXPECT_FALSE(db.MapError(942, out));
    EXPECT_EQ(out, 942);
    EXPECT_EQ(ZTDb::BuiltInErrorMappings("Http"), nullptr);
}

TEST(ZTDbDialect, BuiltInRowsChooseTheDateStatementByVersion) {
    struct Case {
        const char *dbms;
        const char *date;
    } cases[] = {
        {"Oracle8", "SELECT SYSDATE FROM dual"},
        {"Oracle1", "SELECT SYSDATE FROM dual"},
        {"Oracle9", "SELECT CAST( SYSTIMESTAMP AS TIMESTAMP ) FROM dual"},
        {"Oracle19", "SELECT CAST( SYSTIMESTAMP AS TIMESTAMP ) FROM dual"},
        {"Oracle", "SELECT CAST( SYSTIMESTAMP AS TIMESTAMP ) FROM dual"},
        {"Sybase", "SELECT getdate()"},
    };
    for (const Case &c : cases) {
        FakeDb db;
        LoadBuiltIn(db, c.dbms);
        EXPECT_EQ(CommandText(db, 100), c.date) << c.dbms;
    }
    DbiDataArr none;
    EXPECT_EQ(ZTDb::BuildBuiltInDbi("Http", none), 0);
    EXPECT_EQ(none.GetCount(), 0);
}

TEST(ZTDbDialect, BuiltInRowsKeepCodeOrderWithMappingsAfterCodeThree) {
    DbiDataArr rows;
    ASSERT_EQ(ZTDb::BuildBuiltInDbi("Oracle", rows), 0);
    int32_t previous = 0;
    int32_t mappings = 0;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        EXPECT_GE(rows[i].code, previous);
        previous = rows[i].code;
        mappings += rows[i].code == 4;
    }
    EXPECT_EQ(mappings, 25);
    EXPECT_EQ(rows[3].code, 4);

    FakeDb db;
    ASSERT_EQ(db.LoadDbiCommands(rows), 0);
    EXPECT_EQ(S(db.GetDbmsName()), "Oracle");
    EXPECT_EQ(S(db.GetUpperFunction()), "NLS_UPPER");
    EXPECT_EQ(db.IsUpperCaseUser(), 1);
    EXPECT_EQ(CommandText(db, 109), "DROP USER :1");
    // Lists of several rows have no single text.
    EXPECT_EQ(CommandText(db, 106), "");
    ASSERT_NE(db.GetCommand(106), nullptr);
    EXPECT_EQ(db.GetCommand(106)->GetCount(), 2);
    EXPECT_EQ(db.GetCommand(106)->GetAt(0).flags, 1);
    EXPECT_EQ(db.GetCommand(106)->GetAt(1).flags, 0);

    FakeDb syb;
    LoadBuiltIn(syb, "Sybase");
    EXPECT_EQ(syb.IsUpperCaseUser(), 0);
    ASSERT_NE(syb.GetCommand(101), nullptr);
    EXPECT_EQ(syb.GetCommand(101)->GetAt(0).flags, -1);
    EXPECT_EQ(S(syb.GetCommand(101)->GetAt(1).text), "loginame");
    EXPECT_EQ(syb.GetCommand(103)->GetCount(), 2);
}

TEST(ZTDbDialect, DbiMappingsReplaceBuiltInOnesOnlyWhenPresent) {
    FakeDb replaced;
    LoadBuiltIn(replaced, "Oracle");
    ASSERT_EQ(LoadRows(replaced, {{4, 942, "1109"}, {4, 20001, "458800"}}), 0);
    EXPECT_EQ(Mapped(replaced, 942), ZTErr::SQL_NOUPD);
    EXPECT_EQ(Mapped(replaced, 20001), ZTErr::SQL_USRPSW);
    int32_t out = 0;
    EXPECT_FALSE(replaced.MapError(1017, out)); // the built-in list is gone

    FakeDb kept;
    LoadBuiltIn(kept, "Oracle");
    ASSERT_EQ(LoadRows(kept, {{3, 0, "upper"}}), 0);
    EXPECT_EQ(Mapped(kept, 1017), ZTErr::SQL_USRPSW);

    struct Case {
        const char *text;
        int32_t code;
    } texts[] = {{"1100", ZTErr::SQL_BNDOFL}, {"1128", ZTErr::SQL_NOVERSION}, {"1129", 1129}, {"0", 0}};
    for (const Case &c : texts) {
        FakeDb db;
        ASSERT_EQ(LoadRows(db, {{4, 77, c.text}}), 0);
        EXPECT_EQ(Mapped(db, 77), c.code) << c.text;
    }
}

TEST(ZTDbDialect, DbiCommandsReplaceBuiltInOnesOnlyWhenPresent) {
    FakeDb replaced;
    LoadBuiltIn(replaced, "Oracle");
    ASSERT_EQ(LoadRows(replaced, {{100, 0, "SELECT now()"}, {110, 0, "SELECT :1.NEXTVAL FROM dual"}}), 0);
    EXPECT_EQ(CommandText(replaced, 100), "SELECT now()");
    EXPECT_EQ(CommandText(replaced, 110), "SELECT :1.NEXTVAL FROM dual");
    EXPECT_EQ(replaced.GetCommand(109), nullptr);

    FakeDb kept;
    LoadBuiltIn(kept, "Oracle");
    ASSERT_EQ(LoadRows(kept, {{1, 0, "Other"}, {2, 0, "n"}, {50, 0, "ignored"}}), 0);
    EXPECT_EQ(CommandText(kept, 109), "DROP USER :1");
    EXPECT_EQ(S(kept.GetDbmsName()), "Oracle"); // code 1 never overrides a name already set
    EXPECT_EQ(kept.IsUpperCaseUser(), 0);

    // Rows out of order give a second list of the same code.
    FakeDb twice;
    EXPECT_EQ(LoadRows(twice, {{101, 0, "a"}, {102, 0, "b"}, {101, 0, "c"}}), ZTErr::HSH_DUPKEY);
    EXPECT_EQ(twice.GetLastError(), ZTErr::HSH_DUPKEY);
}

TEST(ZTDbDialect, SettingRowsChangeTheConnection) {
    FakeDb db;
    db.SetLoginTexts("db", "scott", "pw", nullptr);
    ASSERT_EQ(LoadRows(db, {{1, 0, "MyDbms"}, {2, 0, "Ja"}, {3, 0, "UPPER"}, {5, 0, "y"}}), 0);
    EXPECT_EQ(S(db.GetDbmsName()), "MyDbms");
    EXPECT_EQ(db.IsUpperCaseUser(), 1);
    EXPECT_EQ(S(db.GetUser()), "SCOTT");
    EXPECT_EQ(S(db.GetUpperFunction()), "UPPER");
    EXPECT_EQ(db.IsConversionEnabled(), 1);
    ZTString out;
    db.ConvertToDb(out, ZTString("a|\xA4"), 0);
    EXPECT_EQ(S(out), "a|||a4");

    FakeDb off;
    ASSERT_EQ(LoadRows(off, {{5, 0, "no"}}), 0);
    EXPECT_EQ(off.IsConversionEnabled(), 0);
}

TEST(ZTDbDialect, OutOfMemoryWhileLoadingCommands) {
    DbiDataArr rows;
    ASSERT_EQ(ZTDb::BuildBuiltInDbi("Oracle", rows), 0);
    FakeDb db;
    psys::ScopedAllocFailure failure(0);
    EXPECT_EQ(db.LoadDbiCommands(rows), ZTErr::ALLOCERR);
}

// --- value escaping ---

TEST(ZTDbEscaping, EscapeAndUnescape) {
    struct Case {
        const char *plain;
        const char *escaped;
    } cases[] = {
        {"abc", "abc"},          {"a|b", "a||b"}, {"\x80\x9F", "|80|9f"}, {"\xA4\xA5\xFE\xFF", "|a4\xA5|fe\xFF"},
        {"\xE4\xD0", "\xE4|d0"}, {"", ""},
    };
    for (const Case &c : cases) {
        ZTString escaped, back;
        EscapeText(escaped, ZTString(c.plain));
        EXPECT_EQ(S(escaped), c.escaped) << c.plain;
        UnescapeText(back, escaped);
        EXPECT_EQ(S(back), c.plain) << c.escaped;
    }
}

TEST(ZTDbEscaping, UnescapeLeavesWhatIsNoEscape) {
    struct Case {
        const char *in;
        const char *out;
    } cases[] = {
        {"abc|", "abc|"}, {"|4", "|4"}, {"|zz", "|zz"}, {"|4g", "|4g"}, {"|A4", "\xA4"}, {"x||y", "x|y"}, {"|||", "||"},
    };
    for (const Case &c : cases) {
        ZTString out;
        UnescapeText(out, ZTString(c.in));
        EXPECT_EQ(S(out), c.out) << c.in;
    }
}

TEST(ZTDbEscaping, ConversionAppliesWhenForcedOrAlwaysOn) {
    FakeDb db;
    ZTString out;
    db.ConvertToDb(out, ZTString("|"), 1);
    EXPECT_EQ(S(out), "|"); // nothing installed

    db.SetValueConversion(0, EscapeText, UnescapeText);
    EXPECT_EQ(S(db.ConvertToDb(out, ZTString("|"), 0)), "|");
    EXPECT_EQ(S(db.ConvertToDb(out, ZTString("|"), 1)), "||");
    EXPECT_EQ(S(db.ConvertFromDb(out, ZTString("||"), 1)), "|");

    // Both functions are needed.
    db.SetValueConversion(1, EscapeText, nullptr);
    EXPECT_EQ(db.IsConversionEnabled(), 0);
    EXPECT_EQ(S(db.ConvertToDb(out, ZTString("|"), 1)), "|");

    // In place.
    db.SetValueConversion(1, EscapeText, UnescapeText);
    ZTString text("a|b");
    db.ConvertToDb(text, text, 0);
    EXPECT_EQ(S(text), "a||b");
}

// --- password framing ---

TEST(ZTDbPassword, FramingReversesBetweenTheLetterPairs) {
    ZTString framed;
    ZTDb::FramePassword(framed, ZTString("secret"));
    EXPECT_EQ(S(framed), "ZqtercesxK");
    EXPECT_TRUE(ZTDb::IsFramedPassword(framed));
    EXPECT_FALSE(ZTDb::IsFramedPassword(ZTString("secret")));
    EXPECT_FALSE(ZTDb::IsFramedPassword(ZTString("ZqxK"))); // four characters are not enough

    psys::SetSettingOverride("DB_PASSWORD_FRAME", "AbcD");
    ZTDb::FramePassword(framed, ZTString("pw"));
    EXPECT_EQ(S(framed), "AbwpcD");
    EXPECT_TRUE(ZTDb::IsFramedPassword(framed));
    psys::ClearSettingOverride("DB_PASSWORD_FRAME");
}

TEST(ZTDbPassword, LoginPasswordIsFramedOnlyWhenAskedAndOn) {
    FakeDb db;
    db.SetLoginTexts("db", "u", "secret", nullptr);
    ZTString out;
    EXPECT_EQ(S(db.GetLoginPassword(out, 1)), "secret");
    db.SetPWCrypt(1);
    EXPECT_EQ(S(db.GetLoginPassword(out, 0)), "secret");
    EXPECT_EQ(S(db.GetLoginPassword(out, 1)), "ZqtercesxK");
}

// --- attached objects and error mappings ---

TEST(ZTDbObjects, RegisterReplaceAndRemoveWithoutDeleting) {
    FakeDb db;
    int a = 1, b = 2;
    EXPECT_EQ(db.RegisterObject(ZTDb::kKeyMgrObject, &a), 0);
    EXPECT_EQ(db.GetObject(ZTDb::kKeyMgrObject), &a);
    EXPECT_EQ(db.RegisterObject(ZTDb::kKeyMgrObject, &b), 0);
    EXPECT_EQ(db.GetObject(ZTDb::kKeyMgrObject), &b);
    EXPECT_EQ(db.GetObject(7), nullptr);
    EXPECT_EQ(db.RegisterObject(ZTDb::kKeyMgrObject, nullptr), 0);
    EXPECT_EQ(db.GetObject(ZTDb::kKeyMgrObject), nullptr);
    EXPECT_EQ(b, 2); // still the caller's
    EXPECT_EQ(db.RegisterObject(55, nullptr), 0);

    psys::ScopedAllocFailure failure(0);
    EXPECT_EQ(db.RegisterObject(9, &a), ZTErr::ALLOCERR);
    EXPECT_EQ(db.GetLastError(), ZTErr::ALLOCERR);
    EXPECT_EQ(db.GetObject(9), nullptr);
}

TEST(ZTDbObjects, ErrorMappingsRefuseDuplicatesAndStopAtTheFirstError) {
    FakeDb db;
    EXPECT_EQ(db.AddErrorMapping(5, 6), 0);
    EXPECT_EQ(db.AddErrorMapping(5, 7), ZTErr::HSH_DUPKEY);
    EXPECT_EQ(Mapped(db, 5), 6);

    const ZTDbErrorPair pairs[] = {{1, 10}, {2, 20}, {1, 30}, {3, 40}, {0, 0}};
    EXPECT_EQ(db.SetErrorMappings(pairs), ZTErr::HSH_DUPKEY);
    EXPECT_EQ(Mapped(db, 2), 20);
    int32_t out = 0;
    EXPECT_FALSE(db.MapError(3, out));
    EXPECT_FALSE(db.MapError(5, out)); // cleared first

    EXPECT_EQ(db.SetErrorMappings(nullptr), 0);
    EXPECT_EQ(Mapped(db, 2), 20);
}

// --- log output ---

TEST(ZTDbLog, TraceAndLogErrorLines) {
    TestErrHand handler;
    FakeDb db(&handler);
    db.Trace("text", "prefix");
    db.Trace("text", "");
    db.Trace("text", nullptr);
    db.LogError(ZTErr::SQL_NOUNIQ, "Insert abc");
    ASSERT_EQ(handler.lines.size(), 4u);
    EXPECT_EQ(handler.lines[0], "prefix text");
    EXPECT_EQ(handler.lines[1], "text");
    EXPECT_EQ(handler.lines[2], "text");
    EXPECT_EQ(handler.lines[3], "Insert abc message 70031");

    FakeDb silent(nullptr);
    silent.Trace("x", "y");
    silent.LogError(1, nullptr);
    ZTString text("keep");
    EXPECT_EQ(silent.GetErrorText(1017, text), 0);
    EXPECT_TRUE(text.IsEmpty());
}

// --- login-related operations ---

TEST(ZTDbLogin, LoginLikeTakesOverSettingsAndLoginTexts) {
    TestErrHand handler;
    FakeDb source(&handler);
    source.SetLoginTexts("orcl", "scott", "tiger", "srv");
    source.SetPWCrypt(1);
    source.SetValueConversion(1, EscapeText, UnescapeText);
    source.SetSecondName(ZTString("host1"));
    source.SetModule(ZTString("Automation"), nullptr);
    (void)source.SetUser(ZTWString(u"Anna"), nullptr);

    FakeDb copy(nullptr);
    copy.SetModule(ZTString("Own"), nullptr);
    copy.connected = true;
    EXPECT_EQ(copy.LoginLike(source), 0);
    EXPECT_EQ(copy.logoutCalls, 1);
    EXPECT_EQ(copy.loginCalls, 1);
    EXPECT_EQ(S(copy.GetDatabase()), "orcl");
    EXPECT_EQ(S(copy.GetUser()), "scott");
    EXPECT_EQ(S(copy.Password()), "tiger"); // the plain password, not the framed one
    EXPECT_EQ(S(copy.GetServer()), "srv");
    EXPECT_EQ(copy.IsPWCrypt(), 1);
    EXPECT_EQ(copy.IsConversionEnabled(), 1);
    EXPECT_EQ(copy.GetErrorHandler(), &handler);
    EXPECT_EQ(S(copy.GetSecondName()), "host1");
    EXPECT_EQ(S(copy.GetModuleName()), "Own"); // its own name is kept
    EXPECT_TRUE(copy.GetUserName() == ZTWString(u"Anna"));

    FakeDb refused(nullptr);
    refused.passwords = {"other"};
    EXPECT_EQ(refused.LoginLike(source), ZTErr::SQL_USRPSW);
    EXPECT_EQ(refused.GetLastError(), ZTErr::SQL_USRPSW);
}

TEST(ZTDbLogin, SessionProceduresRunOnlyWhileConnected) {
    for (bool wide : {false, true}) {
        FakeDb db;
        db.wide = wide;
        (void)db.SetUser(ZTWString(u"J\u00FCrgen"), nullptr);
        db.SetModule(ZTString("Layout"), nullptr);
        EXPECT_TRUE(db.executed.empty());
        EXPECT_TRUE(db.GetUserName() == ZTWString(u"J\u00FCrgen"));

        db.connected = true;
        db.SetLastError(123);
        (void)db.SetUser(ZTWString(u"J\u00FCrgen"), nullptr);
        db.SetModule(ZTString("Layout"), nullptr);
        ASSERT_EQ(db.executed.size(), 2u);
        EXPECT_EQ(db.executed[0].sql, "CALL zt_setuser");
        EXPECT_EQ(db.executed[0].binds, wide ? "L\"J\xFCrgen\"" : "\"J\xFCrgen\"");
        EXPECT_EQ(db.executed[1].sql, "CALL zt_setmodule");
        EXPECT_EQ(db.executed[1].binds, "\"Layout\"");
        EXPECT_EQ(db.GetLastError(), 123); // the calls leave no trace in the last error
    }
}

// --- reading from the database ---

TEST(ZTDbRead, ReadDbiTableGivesRowsOrEmptiesOnError) {
    FakeDb db;
    db.connected = true;
    db.On(kDbiSelect).rows = {{Cell::I(1), Cell::I(0), Cell::T("Oracle")}, {Cell::I(4), Cell::I(942), Cell::N()}};
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());
    DbiDataArr rows;
    ASSERT_EQ(db.ReadDbiTable(cursor.get(), rows), 0);
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(rows[1].code, 4);
    EXPECT_EQ(rows[1].flags, 942);
    EXPECT_TRUE(rows[1].text.IsEmpty());
    EXPECT_EQ(db.executed.back().quiet, 1);

    db.On(kDbiSelect).fetchError = ZTErr::SQL_DISCON;
    EXPECT_EQ(db.ReadDbiTable(cursor.get(), rows), ZTErr::SQL_DISCON);
    EXPECT_EQ(rows.GetCount(), 0);
    EXPECT_EQ(db.endSelects, 1);
}

TEST(ZTDbRead, LoadConfigurationReadsPWCryptAndTheDbiTable) {
    const char *cnfSelect = "SELECT cnf.cnfnamc, cnf.cnfsecc, cnf.cnftagc, cnf.cnfvalc FROM cnf WHERE cnfnamc = :1 "
                            "ORDER BY cnfsecc, cnftagc";
    struct Case {
        const char *value; // null: no row
        int32_t readSwitch;
        int32_t pwCrypt;
    } cases[] = {{"Y", 1, 1},  {"j", 1, 1}, {"1", 1, 1},     {"0", 1, 0},
                 {"No", 1, 0}, {"x", 1, 0}, {nullptr, 1, 0}, {"Y", 0, 0}};
    for (const Case &c : cases) {
        FakeDb db;
        db.connected = true;
        db.SetPWCrypt(1);
        db.SetReadPWCrypt(c.readSwitch);
        if (c.value)
            db.On(cnfSelect).rows = {{Cell::T("Global"), Cell::T("Database"), Cell::T("PWCrypt"), Cell::T(c.value)}};
        std::unique_ptr<SQLAccess> cursor(db.GetCursor());
        EXPECT_EQ(db.LoadConfiguration(cursor.get()), 0);
        EXPECT_EQ(db.IsPWCrypt(), c.pwCrypt) << (c.value ? c.value : "(none)") << " " << c.readSwitch;
        EXPECT_EQ(db.CountExecuted(cnfSelect), c.readSwitch);
        if (c.readSwitch) {
            EXPECT_NE(db.executed.front().binds.find("\"Global\""), std::string::npos);
        }
    }
}

TEST(ZTDbRead, LoadConfigurationKeepsBuiltInsWithoutDbiTable) {
    struct Case {
        int32_t error;
        bool connected;
        int32_t result;
    } cases[] = {
        {ZTErr::ERR_SUBSYS, true, 0},
        {ZTErr::ERR_SUBSYS, false, ZTErr::ERR_SUBSYS},
        {ZTErr::SQL_DISCON, true, ZTErr::SQL_DISCON},
    };
    for (const Case &c : cases) {
        FakeDb db;
        LoadBuiltIn(db, "Oracle");
        db.connected = c.connected;
        db.SetReadPWCrypt(0);
        db.On(kDbiSelect).executeError = c.error;
        std::unique_ptr<SQLAccess> cursor(db.GetCursor());
        EXPECT_EQ(db.LoadConfiguration(cursor.get()), c.result);
        EXPECT_EQ(CommandText(db, 109), "DROP USER :1");
    }

    FakeDb loaded;
    LoadBuiltIn(loaded, "Oracle");
    loaded.connected = true;
    loaded.SetReadPWCrypt(0);
    loaded.On(kDbiSelect).rows = {{Cell::I(109), Cell::I(0), Cell::T("DROP USER :1 CASCADE")}};
    std::unique_ptr<SQLAccess> cursor(loaded.GetCursor());
    EXPECT_EQ(loaded.LoadConfiguration(cursor.get()), 0);
    EXPECT_EQ(CommandText(loaded, 109), "DROP USER :1 CASCADE");
    EXPECT_EQ(loaded.GetCommand(101), nullptr);

    FakeDb skipped;
    skipped.SetReadPWCrypt(0);
    skipped.SetSkipDbi(1);
    std::unique_ptr<SQLAccess> cursor2(skipped.GetCursor());
    EXPECT_EQ(skipped.LoadConfiguration(cursor2.get()), 0);
    EXPECT_TRUE(skipped.executed.empty());
}

TEST(ZTDbRead, QueryServerVersion) {
    const char *sql = "SELECT * FROM product_component_version";
    struct Case {
        std::vector<Row> rows;
        const char *name;
        int16_t major;
    } cases[] = {
        {{{Cell::T("NLSRTL"), Cell::T("19.3.0.0.0")}, {Cell::T("Oracle Database 19c"), Cell::T("19.3.0.0.0")}},
         "Oracle19",
         19},
        {{{Cell::T("Oracle8i Enterprise"), Cell::T("8.1.7")}}, "Oracle8", 8},
        {{{Cell::T("Oracle Database 23ai"), Cell::T("23.4.0")}}, "", 0},
        {{{Cell::T("PL/SQL"), Cell::T("9.2")}}, "", 0},
        {{}, "", 0},
    };
    for (const Case &c : cases) {
        FakeDb db;
        db.On(sql).rows = c.rows;
        std::unique_ptr<SQLAccess> cursor(db.GetCursor());
        ZTString name("stale");
        int16_t major = -1;
        EXPECT_EQ(db.QueryServerVersion(cursor.get(), name, &major), 0);
        EXPECT_EQ(S(name), c.name);
        EXPECT_EQ(major, c.major);
    }
}

TEST(ZTDbRead, CurrentDateAsksTheServerOnceWithinTenMinutes) {
    FakeDb db;
    LoadBuiltIn(db, "Sybase");
    ZTDatum serverNow;
    serverNow.SetNow();
    ASSERT_EQ(serverNow.AddDaysSeconds(0, 3600), 0);
    db.On("SELECT getdate()").rows = {{Cell::D(serverNow)}};
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());

    for (int i = 0; i < 2; ++i) {
        ZTDatum local, result;
        local.SetNow();
        ASSERT_EQ(cursor->GetCurrentDate(result), 0);
        int64_t diff = (int64_t{result.GetDayNumber()} - local.GetDayNumber()) * 86400 +
                       (int64_t{result.GetTime()} - local.GetTime());
        EXPECT_NEAR(double(diff), 3600.0, 2.0);
    }
    EXPECT_EQ(db.CountExecuted("SELECT getdate()"), 1);
}

TEST(ZTDbRead, CurrentDateFallsBackToTheLocalTime) {
    FakeDb without;
    std::unique_ptr<SQLAccess> cursor(without.GetCursor());
    ZTDatum before, result;
    before.SetNow();
    EXPECT_EQ(without.GetCurrentDate(cursor.get(), result), 0);
    EXPECT_LE(before.Compare(result), 0);
    EXPECT_TRUE(without.executed.empty());

    FakeDb noRow;
    LoadBuiltIn(noRow, "Sybase");
    std::unique_ptr<SQLAccess> cursor2(noRow.GetCursor());
    EXPECT_EQ(noRow.GetCurrentDate(cursor2.get(), result), 1);
    EXPECT_LE(before.Compare(result), 0);
}

} // namespace zt_db_test
