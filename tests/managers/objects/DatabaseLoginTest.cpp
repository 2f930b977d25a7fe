// The login of the session manager on the demo database through the stand-in Oracle client:
// the direct login with the user's own server account, the login through the database account
// with the stored password, the authorization service (a test double), and the refusals with
// their codes. No password reaches the log, whatever the trace level.
#include "base/core/misc/PwCrypt.h"
#include "base/core/value/ZTDatum.h"
#include "managers/proxies/DataBaseMgr.h"
#include "db/SQLAccess.h"
#include "managers/session/DBTransaction.h"
#include "managers/session/DBLoginHelper.h"
#include "tests/support/DemoSession.h"
#include "managers/session/LoginAuthorization.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace database_login_test {

using demosession::BackEnd;
using demosession::S;
using demosession::W;

// The same code answers a wrong password, an unknown or locked user and an empty name or password,
// so a failing case must be told apart by its traced name, not by the code.
constexpr int32_t kBadLogin = 0x70030;
constexpr int32_t kNoPermission = 0xF0002;
constexpr int32_t kAuthMissing = 0x700C5;
constexpr int32_t kBadPwChars = 0x7001A;
constexpr int32_t kNoUnicode = 0x7004F;
constexpr int32_t kNoPwChange = 0xF0003;

// The authorization service as the test wants it: the account it answers, or a refusal.
class FakeAuthorization : public LoginAuthorization {
public:
    // Judges by the password alone and ignores the user. The call is counted before the check, so
    // refusals count too, and a refusal leaves both output strings untouched.
    int32_t CheckLoginParams(const ZTString &url, const ZTString &user, const ZTString &password, ZTString &dbUser,
                             ZTString &dbPassword) override {
        ++calls;
        lastUrl = std::string(url.GetText(), size_t(url.GetLength()));
        if (std::string(password.GetText()) != acceptedPassword)
            return kBadLogin;
        (void)user;
        // The same database account that the "account" configuration stores. It opens the
        // connection, while the session is still expected to report the name the user logged in
        // with.
        dbUser = "system";
        dbPassword = "manager";
        return 0;
    }
    int calls = 0;
    std::string lastUrl;
    std::string acceptedPassword = "Layout-Pass3";
};

// GoogleTest builds a new fixture for each test, so the call counter of the service starts at 0
// and can be compared with an exact number.
class DatabaseLoginTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        // The extra values choose the login form: none means the user's own server account, a
        // stored name and password mean the database account, and a URL means the authorization
        // service.
        AddConfiguration("direct", BackEnd::Oracle);
        AddConfiguration("account", BackEnd::Oracle, {{"db-user-name", "system"}, {"db-user-password", "manager"}});
        AddConfiguration("service", BackEnd::Oracle, {{"db-auth-url", "https://auth.example/check"}});
    }
    // Must stay declared before authSlot, whose initializer takes its address. Members are
    // destroyed in reverse order, so the slot guard ends while this object still exists.
    FakeAuthorization auth;
    // The login's authorization service, as start-up fills it.
    testsupport::ScopedSlot<LoginAuthorization *> authSlot{LoginAuthorizationSlot, &auth};
};

TEST_F(DatabaseLoginTest, EveryLoginFormAndEveryRefusalGivesItsCode) {
    struct Case {
        const char *what;
        const char *configuration;
        const char *user;
        const char *password;
        // Goes to LoginWith as its fifth argument. The one row that sets it expects a refusal,
        // because the password is compared all the same.
        int32_t skip;
        int32_t code;
        // Read only when code is 0, so the refused rows may leave it null.
        const char *sessionUser; // after success
    };
    const Case cases[] = {
        {"own server account", "direct", "EDITOR", "Editor-Pass2", 0, 0, "EDITOR"},
        {"own account, wrong password", "direct", "EDITOR", "wrong", 0, kBadLogin, nullptr},
        {"own account, locked in the user table", "direct", "LOCKED", "Locked-Pass4", 0, kBadLogin, nullptr},
        {"empty password", "direct", "EDITOR", "", 0, kBadLogin, nullptr},
        {"empty user", "direct", "", "x", 0, kBadLogin, nullptr},
        {"reserved account in any case", "direct", "BeXuN", "bExUn", 0, kNoPermission, nullptr},
        {"database account, stored password", "account", "LAYOUT", "Layout-Pass3", 0, 0, "LAYOUT"},
        {"database account, lower-case name found in upper case", "account", "layout", "Layout-Pass3", 0, 0, "LAYOUT"},
        {"database account, mixed-case user as stored", "account", "mixed", "Mixed-Pass5", 0, 0, "mixed"},
        {"database account, password compared with its case", "account", "LAYOUT", "layout-pass3", 0, kBadLogin,
         nullptr},
        {"database account, unknown user", "account", "NOBODY", "Layout-Pass3", 0, kBadLogin, nullptr},
        {"database account, locked user", "account", "LOCKED", "Locked-Pass4", 0, kBadLogin, nullptr},
        {"database account, skip flag still checks the password", "account", "LAYOUT", "any", 1, kBadLogin, nullptr},
        {"service answers the account", "service", "LAYOUT", "Layout-Pass3", 0, 0, "LAYOUT"},
        {"service refuses", "service", "LAYOUT", "wrong", 0, kBadLogin, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LoginWith(c.configuration, c.user, c.password, 0, c.skip), c.code) << log.All();
        DataBaseMgr session(factory);
        EXPECT_EQ(LoggedIn(), c.code == 0);
        if (c.code == 0) {
            ZTWString name;
            session.GetUserName(name);
            // The expected name is the spelling in the user table, not the typed one: "layout"
            // becomes "LAYOUT", but "mixed" stays as it is because a row with that spelling
            // exists.
            EXPECT_EQ(S(name), c.sessionUser);
            // Ends the session before the next row. A connection left open could make a following
            // refusal look like a login.
            EXPECT_EQ(session.Logout(), 0);
            EXPECT_FALSE(LoggedIn());
        } else {
            ZTWString name;
            // A refusal must not leave the name of the rejected user in the session either.
            session.GetUserName(name);
            EXPECT_TRUE(name.IsEmpty());
        }
    }
    // Of the fifteen rows only the two with the "service" configuration ask the service. The
    // others must not reach it, although the slot is filled for them as well.
    EXPECT_EQ(auth.calls, 2);
    EXPECT_EQ(auth.lastUrl, "https://auth.example/check");
}

TEST_F(DatabaseLoginTest, AMissingDatabaseOrBackEndIsRefusedWithTheBackEndsCode) {
    AddConfiguration("gone", BackEnd::Oracle);
    // Values are overwritten by position, so this relies on the order in which AddConfiguration
    // writes them: the type at 0, the database at 1.
    config->FindSection(W("gone"))->GetValues().SetToAt(1, W((m_dir + "/nothing/here.db").c_str()));
    const int32_t rc = LoginWith("gone", "EDITOR", "Editor-Pass2");
    // Only a non-zero code is required here, since it comes from the back end. The unknown type
    // below has a fixed code of its own.
    EXPECT_NE(rc, 0);
    EXPECT_FALSE(LoggedIn());
    AddConfiguration("unknown type", BackEnd::Oracle, {{"db-type", "NOSUCHDB"}});
    config->FindSection(W("unknown type"))->GetValues().SetToAt(0, W("NOSUCHDB"));
    EXPECT_EQ(LoginWith("unknown type", "EDITOR", "Editor-Pass2"), 0x70049);
    EXPECT_FALSE(LoggedIn());
}

// The slot still holds the fake service in this test. What "direct" lacks, compared with
// "service", is the URL, and that is enough for the refusal.
TEST_F(DatabaseLoginTest, UseAuthorizationWithoutServiceRefusesAlsoWithTheSkipFlag) {
    struct Case {
        const char *value;
        int32_t skip;
        int32_t code;
    };
    const Case cases[] = {
        {"y", 0, kAuthMissing}, {"J", 0, kAuthMissing}, {"1", 1, kAuthMissing}, {"n", 0, 0}, {"0", 0, 0}, {"", 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        // The switch lives in the database and is changed before each login. Each row overwrites
        // the value of the row before, so the order of the rows does not matter.
        Sql(std::string("UPDATE cnf SET cnfvalc = '") + c.value + "' WHERE cnftagc = 'UseAuthorization'");
        EXPECT_EQ(LoginWith("direct", "EDITOR", "Editor-Pass2", 0, c.skip), c.code);
        EXPECT_EQ(LoggedIn(), c.code == 0);
        DataBaseMgr(factory).Logout();
    }
    // A missing setting counts as switched off, like "n", "0" and the empty text.
    Sql("DELETE FROM cnf WHERE cnftagc = 'UseAuthorization'");
    EXPECT_EQ(LoginWith("direct", "EDITOR", "Editor-Pass2"), 0);
}

TEST_F(DatabaseLoginTest, WideModeRequiredOnANarrowConnectionLeavesNoConnection) {
    // The fourth argument 2 demands wide mode; 0 takes whatever the client offers, as the last
    // login of this test shows.
    EXPECT_EQ(LoginWith("direct", "EDITOR", "Editor-Pass2", 2), 0) << log.All();
    EXPECT_EQ(DataBaseMgr(factory).IsWideMode(), 1);
    DataBaseMgr(factory).Logout();
    EXPECT_EQ(DataBaseMgr(factory).IsWideMode(), 0);
    // A client without UTF-16 gives a narrow connection.
    ASSERT_EQ(oratest::Standin::Get().option("refuse_utf16", "1"), 0);
    // The same client is accepted below with mode 0, so it is the demand that fails, and the
    // refused login must not leave its narrow connection open.
    EXPECT_EQ(LoginWith("direct", "EDITOR", "Editor-Pass2", 2), kNoUnicode);
    EXPECT_FALSE(LoggedIn());
    EXPECT_EQ(LoginWith("direct", "EDITOR", "Editor-Pass2", 0), 0);
    EXPECT_EQ(DataBaseMgr(factory).IsWideMode(), 0);
}

TEST_F(DatabaseLoginTest, ChangePasswordChecksCharactersKeepsTheUserNameAndChangesBothPasswords) {
    // The password dialog runs while the login object exists.
    ASSERT_EQ(LoginWith("account", "mixed", "Mixed-Pass5", 0, 0, true), 0);
    DataBaseMgr session(factory);
    const std::string stored = Text("SELECT bnupswc FROM bnu WHERE bnunamc = 'mixed'");
    // Two kinds of refused characters, a space and a letter outside ASCII. The row is compared
    // afterwards because the check has to come before any write.
    EXPECT_EQ(session.ChangePassword(W("new pass")), kBadPwChars);
    EXPECT_EQ(session.ChangePassword(testsupport::Widen("neu\xe4")), kBadPwChars);
    EXPECT_EQ(Text("SELECT bnupswc FROM bnu WHERE bnunamc = 'mixed'"), stored);
    EXPECT_EQ(session.ChangePassword(W("Fresh-Pass6")), 0) << log.All();
    ZTWString name, password;
    session.GetUserName(name);
    session.GetPassword(password);
    // The user is stored in lower case. A change that turned the name into upper case would no
    // longer match the row at the next login.
    EXPECT_EQ(S(name), "mixed");
    EXPECT_EQ(S(password), "Fresh-Pass6");
    EXPECT_NE(Text("SELECT bnupswc FROM bnu WHERE bnunamc = 'mixed'"), stored);
    // The last argument of LoginWith kept the login object alive, so it is released here before
    // the session ends.
    session.ReleaseLoginHelper();
    session.Logout();
    // Only a new login proves that the change reached the database; GetPassword above answers from
    // the session.
    EXPECT_EQ(LoginWith("account", "mixed", "Mixed-Pass5"), kBadLogin);
    EXPECT_EQ(LoginWith("account", "mixed", "Fresh-Pass6"), 0);

    // A user with an own server account: the account and the row change together.
    DataBaseMgr(factory).Logout();
    ASSERT_EQ(LoginWith("direct", "EDITOR", "Editor-Pass2", 0, 0, true), 0);
    EXPECT_EQ(session.ChangePassword(W("EditorPass7")), 0) << log.All();
    session.ReleaseLoginHelper();
    session.Logout();
    EXPECT_NE(LoginWith("direct", "EDITOR", "Editor-Pass2"), 0);
    EXPECT_EQ(LoginWith("direct", "EDITOR", "EditorPass7"), 0);

    // With an authorization service the password is not changed here.
    DataBaseMgr(factory).Logout();
    ASSERT_EQ(LoginWith("service", "LAYOUT", "Layout-Pass3", 0, 0, true), 0);
    // The query and the refusal must agree, so that a caller asking first gets the same answer as
    // one that just tries.
    EXPECT_EQ(session.CanChangePassword(), 0);
    EXPECT_EQ(session.ChangePassword(W("Other-Pass8")), kNoPwChange);
}

TEST_F(DatabaseLoginTest, NoPasswordReachesTheLogAtAnyTraceLevel) {
    ZTDb::SetTraceLevel(0x3F);
    ASSERT_EQ(LoginWith("account", "LAYOUT", "Layout-Pass3", 0, 0, true), 0);
    DataBaseMgr session(factory);
    ASSERT_EQ(session.ChangePassword(W("Secret-Pass9")), 0);
    session.ReleaseLoginHelper();
    session.Logout();
    // A refused password must stay out of the log as well, so one login fails on purpose.
    EXPECT_EQ(LoginWith("account", "LAYOUT", "wrong-Pass0"), kBadLogin);
    EXPECT_EQ(LoginWith("direct", "EDITOR", "Editor-Pass2"), 0);
    ZTDb::SetTraceLevel(0);
    // Without lines in the log the searches below would find nothing and pass without proving
    // anything.
    ASSERT_FALSE(log.lines.empty()); // the trace ran
    ZTString scrambled;
    PwCrypt crypt(40);
    // The encrypted form of the new password is searched for too, not just its plain text. The
    // string outlives the loop that uses its pointer.
    ASSERT_EQ(crypt.Encrypt(ZTString("Secret-Pass9"), scrambled), 0);
    for (const char *secret : {"Layout-Pass3", "Secret-Pass9", "wrong-Pass0", "Editor-Pass2", "manager",
                               static_cast<const char *>(scrambled.GetText())})
        EXPECT_EQ(log.All().find(secret), std::string::npos) << secret << "\n" << log.All();
}

TEST_F(DatabaseLoginTest, ConfigurationTextHidesTheAccountPasswordAndSetsTrimmedLines) {
    DataBaseMgr session(factory);
    // Hands over the configurations without logging in; reading and changing their text needs no
    // connection.
    ASSERT_EQ(session.PrepareLogin(config.get(), nullptr), 0);
    ZTWString text;
    EXPECT_EQ(session.GetConfigurationText(W("account"), text), 0);
    const std::string shown = S(text);
    EXPECT_EQ(shown.find("manager"), std::string::npos);
    // The \r right after the mask shows that nothing of the value follows it. Eight asterisks
    // stand for a seven-character password, so the mask does not give its length.
    EXPECT_NE(shown.find("db-user-password=********\r"), std::string::npos) << shown;
    EXPECT_NE(shown.find("db-user-name=system\r"), std::string::npos) << shown;

    // The text comes back from the dialog: the placeholder keeps the stored password.
    EXPECT_EQ(session.SetConfigurationText(W("account"), W(" x = 5 \rnoequals\r=7\ry=\rdb-user-password=********")), 0);
    // A reference into the section, so the second change further down is seen through it without a
    // new lookup.
    const WTrTable &v = config->FindSection(W("account"))->GetValues();
    // " x = 5 " is split at the equals sign and both halves are trimmed, giving the name "x" and
    // the value "5".
    EXPECT_EQ(S(v.Translate(W("x"))), "5");
    // The index shows that "y=" made an entry, which an empty translation alone would not prove.
    // The line without an equals sign makes none and gives a negative index.
    EXPECT_GE(v.FindFrom(W("y")), 0);
    EXPECT_EQ(S(v.Translate(W("y"))), "");
    EXPECT_EQ(S(v.Translate(W("db-user-password"))), "manager");
    EXPECT_LT(v.FindFrom(W("noequals")), 0);
    // A new password typed in the dialog is taken.
    EXPECT_EQ(session.SetConfigurationText(W("account"), W("db-user-password=other")), 0);
    EXPECT_EQ(S(v.Translate(W("db-user-password"))), "other");
}

TEST_F(DatabaseLoginTest, SessionStateWithoutLoginObjectOrConnection) {
    DataBaseMgr session(factory);
    ZTDatum date;
    // Without a connection the query succeeds but the date is null, so a caller has to test the
    // date and not just the code.
    EXPECT_EQ(session.GetServerDateTime(date), 0);
    EXPECT_TRUE(date.IsNull());
    EXPECT_EQ(session.Logout(), 0);
    // There is no transaction without a connection, and EndTransaction accepts the null pointer,
    // so begin and end can be paired without a check.
    EXPECT_EQ(session.NewTransaction(), nullptr);
    EXPECT_EQ(session.EndTransaction(nullptr, 0), 0);
    ASSERT_EQ(LoginWith("direct", "EDITOR", "Editor-Pass2"), 0);
    ZTWString url;
    session.GetDbUrl(url);
    EXPECT_TRUE(url.IsEmpty());
    // The login object was not kept this time, so the password cannot be changed, although the
    // same account can do so while that object exists.
    EXPECT_EQ(session.CanChangePassword(), 0);
    ZTWString connectionPassword;
    session.GetConnectionPassword(connectionPassword);
    EXPECT_TRUE(connectionPassword.IsEmpty());
    EXPECT_EQ(session.GetServerDateTime(date), 0);
    EXPECT_FALSE(date.IsNull());

    // A transaction rolled back leaves nothing; a nested guard begins nothing of its own.
    DBTransaction *outer = session.BeginTransaction();
    ASSERT_NE(outer, nullptr);
    // The nested guard is a real object, not null, so it is ended like the outer one.
    DBTransaction *inner = session.BeginTransaction();
    ASSERT_NE(inner, nullptr);
    SQLAccess *cursor = session.GetSessionSQLAccess();
    ASSERT_EQ(cursor->Compile("UPDATE kat SET katbezc = 'changed' WHERE katkeyi = 10"), 0);
    ASSERT_EQ(cursor->Execute(), 0);
    EXPECT_EQ(session.EndTransaction(inner, 0), 0); // began nothing, commits nothing
    // A second argument of 1 rolls back, 0 commits. Had ending the inner guard committed the
    // update, the old text could not be read back below.
    EXPECT_EQ(session.EndTransaction(outer, 1), 0);
    EXPECT_EQ(Text("SELECT katbezc FROM kat WHERE katkeyi = 10"), "Spring flyer");
}

} // namespace database_login_test
