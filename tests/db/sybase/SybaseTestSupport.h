// Shared pieces of the Sybase back-end tests: the stand-in client's control calls, a database
// file per test (which is also the server holding the logins), a recording error handler, and
// logged-in connections.
#pragma once

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "db/SQLAccess.h"
#include "db/ZTDb.h"
#include "db/sybase/SycAccess.h"
#include "db/sybase/SycDBWin.h"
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

namespace sybtest {

// The control calls of the stand-in, taken from the very library the back end loads.
struct Standin {
    static testsupport::StandinClient &Get() {
        static testsupport::StandinClient s(std::string(VESK_CTLIB_DIR) + "/libct.so");
        return s;
    }
};

// Keeps every log line; the message of a code is "message <hex code>".
using LogHandler = testsupport::HexErrorRecorder;

using testsupport::S;

using testsupport::DbDeleter;
using DbPtr = std::unique_ptr<SycDBWin, DbDeleter>;
using testsupport::Count;
using testsupport::CursorDeleter;
using testsupport::CursorPtr;
using testsupport::Exec;

// A fresh database file per test, "proddb" on the server of the same file, whose login
// "sa" (password "Secret1") has every role; the client found through the loader's search path.
class SybaseTest : public testsupport::StandinDbTest {
protected:
    static constexpr const char *kAdmin = "sa";
    static constexpr const char *kAdminPassword = "Secret1";

    void SetUp() override {
        ASSERT_NE(Standin::Get().statement, nullptr);
        StartStandin(Standin::Get(), VESK_CTLIB_DIR, "vesk-sybase", "proddb.db", kAdmin, kAdminPassword, m_server);
    }

    DbPtr Connect(const char *user = kAdmin, const char *password = kAdminPassword) {
        DbPtr db(new SycDBWin(&m_log));
        const int32_t rc = db->Login("proddb", user, password, m_server.c_str());
        EXPECT_EQ(rc, 0) << m_log.All();
        return db;
    }

    CursorPtr Cursor(ZTDb &db) {
        CursorPtr cursor(db.GetCursor());
        EXPECT_NE(cursor, nullptr) << m_log.All();
        return cursor;
    }

    LogHandler m_log;
    std::string m_server;
};

} // namespace sybtest
