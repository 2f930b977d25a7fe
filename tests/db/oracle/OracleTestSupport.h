// Shared pieces of the Oracle back-end tests: the stand-in client's control calls, a database
// file per test, a recording error handler, and connections in either text mode.
#pragma once

#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "db/ZTDb.h"
#include "db/oracle/Ora9Access.h"
#include "db/oracle/Ora9DB.h"
#include "platform/sys/Settings.h"
#include "tests/support/DbTestHelpers.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/StandinClient.h"
#include "tests/support/StandinDbTest.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace oratest {

// The control calls of the stand-in client, taken from the very library the back end loads.
struct Standin {
    static testsupport::StandinClient &Get() {
        static testsupport::StandinClient s(std::string(VESK_OCI_DIR) + "/liboci.so");
        return s;
    }
};

// Keeps every log line; the message of a code is "message <hex code>".
using LogHandler = testsupport::HexErrorRecorder;

using testsupport::S;

using testsupport::U;

using testsupport::W;

using testsupport::DbDeleter;
using DbPtr = std::unique_ptr<Ora9DB, DbDeleter>;
using testsupport::Count;
using testsupport::CursorDeleter;
using testsupport::CursorPtr;
using testsupport::Exec;

// A fresh database file per test whose administrator is SYSTEM/manager, and the client found
// through the loader's search path.
class OracleTest : public testsupport::StandinDbTest {
protected:
    void SetUp() override {
        StartStandin(Standin::Get(), VESK_OCI_DIR, "vesk-oracle", "orcl.db", "system", "manager", m_database);
    }

    // A connection logged in as SYSTEM, in wide mode when asked.
    DbPtr Connect(bool wide, const char *user = "system", const char *password = "manager") {
        DbPtr db(new Ora9DB(&m_log));
        db->SetWideMode(wide ? 1 : 0);
        const int32_t rc = db->Login(m_database.c_str(), user, password, nullptr);
        EXPECT_EQ(rc, 0) << m_log.All();
        return db;
    }

    CursorPtr Cursor(ZTDb &db) {
        CursorPtr cursor(db.GetCursor());
        EXPECT_NE(cursor, nullptr);
        return cursor;
    }

    LogHandler m_log;
    std::string m_database;
};

// The same tests in 8-bit and in UTF-16 mode.
class OracleModeTest : public OracleTest, public ::testing::WithParamInterface<bool> {};

inline std::string ModeName(const ::testing::TestParamInfo<bool> &info) {
    return info.param ? "Utf16" : "EightBit";
}

} // namespace oratest
