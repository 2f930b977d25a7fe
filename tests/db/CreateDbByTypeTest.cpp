/*
 * Checks how a type text, or its absence, decides which database object the factory creates. With
 * a text, the result's class, width, connection state and error handler are examined, or the
 * refusal and its detail text. Before the calls the output pointer is set to a bogus address, so a
 * factory that left it untouched would be noticed. The probes without a type depend on which
 * client libraries a process has already bound, so they run in child processes and report through
 * the exit code.
 */
#include "db/CreateDbByType.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "db/ZTDb.h"
#include "db/oracle/Ora9DB.h"
#include "db/oracle/OracleClient.h"
#include "db/remote/HttpDb.h"
#include "db/sybase/SycDBWin.h"
#include "platform/sys/Memory.h"
#include "platform/sys/Settings.h"
#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace create_db_by_type_test {

// The handler is never passed to the factory, yet new connections are expected to refer to it. It
// must therefore exist before CreateDbByType is called.
class Handler : public testsupport::ErrorRecorder {
public:
    int32_t LookupText(int32_t, ZTString &out) override {
        out = "text";
        return 0;
    }
};

enum class Kind { Oracle, Sybase, Http, Other };

// A null pointer also gives Other, since dynamic_cast of null yields null.
Kind KindOf(ZTDb *db) {
    if (dynamic_cast<Ora9DB *>(db))
        return Kind::Oracle;
    if (dynamic_cast<SycDBWin *>(db))
        return Kind::Sybase;
    if (dynamic_cast<HttpDb *>(db))
        return Kind::Http;
    return Kind::Other;
}

struct Deleter {
    void operator()(ZTDb *db) const { delete db; }
};
using DbPtr = std::unique_ptr<ZTDb, Deleter>;

TEST(CreateDbByType, TypeTextNamesTheBackEndInAnyCase) {
    Handler handler;
    struct Case {
        const char *type;
        Kind kind;
        int32_t wide;
    };
    const Case cases[] = {
        {"ORACLE", Kind::Oracle, 0}, {"Oracle9", Kind::Oracle, 0}, {"oracle9w", Kind::Oracle, 1},
        {"SYBASE", Kind::Sybase, 0}, {"http", Kind::Http, 0},      {"HttpW", Kind::Http, 1},
    };
    for (const Case &k : cases) {
        ZTDb *out = reinterpret_cast<ZTDb *>(&handler); // must be overwritten
        ASSERT_EQ(CreateDbByType(out, k.type), 0) << k.type;
        DbPtr db(out);
        ASSERT_NE(db, nullptr) << k.type;
        EXPECT_EQ(KindOf(db.get()), k.kind) << k.type;
        EXPECT_EQ(db->IsWideMode() != 0, k.wide != 0) << k.type;
        EXPECT_EQ(db->IsConnected(), 0) << k.type;
        EXPECT_EQ(db->GetErrorHandler(), &handler) << k.type;
    }
}

TEST(CreateDbByType, UnknownTypeIsRefusedWithTheTextAsGiven) {
    Handler handler;
    // Near misses: the whole text has to match, so neither a longer name nor a blank at either end
    // is accepted, and the W suffix does not work for Sybase.
    for (const char *type : {"odbc", "ORACLE10", " ORACLE", "ORACLE ", "SYBASE9W", "HTTPS"}) {
        ZTDb *out = reinterpret_cast<ZTDb *>(&handler);
        EXPECT_EQ(CreateDbByType(out, type), ZTErr::DB_TYPEUNDEF) << type;
        EXPECT_EQ(out, nullptr) << type;
        ZTString detail;
        handler.GetErrorText(ZTErr::DB_TYPEUNDEF, detail);
        EXPECT_STREQ(detail.GetText(), type);
    }
}

TEST(CreateDbByType, OutOfMemoryCreatesNothing) {
    Handler handler;
    for (const char *type : {"ORACLE9W", "SYBASE", "HTTP"}) {
        ZTDb *out = reinterpret_cast<ZTDb *>(&handler);
        // Lasts to the end of the loop body, so each type starts with the failure set anew.
        psys::ScopedAllocFailure failure(0);
        EXPECT_EQ(CreateDbByType(out, type), ZTErr::ALLOCERR) << type;
        EXPECT_EQ(out, nullptr) << type;
    }
}

// Without a type the installed clients decide. A client once bound stays bound in a process, so
// each probe runs in a fresh process of its own.
struct ProbeCase {
    const char *name;
    std::string folders; // the library search path
    int32_t result;
    Kind kind;
};

// Returns 0 for success, otherwise the step that failed: 1 a client was already bound, 2 wrong
// result, 3 pointer not cleared on refusal, 4 wrong object, 5 probing bound a client.
int CheckProbe(const ProbeCase &k) {
    Handler handler;
    psys::SetSettingOverride("LIBRARY_PATH", k.folders);
    if (IsOracleClientBound() || IsSybaseClientLoaded())
        return 1;
    for (const char *type : {static_cast<const char *>(nullptr), ""}) {
        ZTDb *out = reinterpret_cast<ZTDb *>(&handler);
        if (CreateDbByType(out, type) != k.result)
            return 2;
        DbPtr db(out);
        if (k.result != 0)
            return out == nullptr ? 0 : 3;
        if (!db || KindOf(db.get()) != k.kind || db->IsWideMode() || db->IsConnected())
            return 4;
    }
    // Probing binds nothing.
    return IsOracleClientBound() || IsSybaseClientLoaded() ? 5 : 0;
}

TEST(CreateDbByTypeDeathTest, WithoutTypeTheFirstInstalledClientIsTaken) {
    // This style starts the test program afresh for the child instead of just forking.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string oracle = VESK_OCI_DIR;
    const std::string sybase = VESK_CTLIB_DIR;
    const std::string none = "/nonexistent-vesk-clients";
    // "both" names the Sybase folder first and still expects Oracle: the preference does not
    // follow the search path.
    const ProbeCase cases[] = {
        {"both", sybase + ":" + oracle, 0, Kind::Oracle},
        {"Oracle only", none + ":" + oracle, 0, Kind::Oracle},
        {"Sybase only", sybase, 0, Kind::Sybase},
        {"none", none, ZTErr::DB_NONEAVAIL, Kind::Other},
    };
    for (const ProbeCase &k : cases)
        EXPECT_EXIT(std::_Exit(CheckProbe(k)), ::testing::ExitedWithCode(0), "") << k.name;
}

} // namespace create_db_by_type_test
