// Shared pieces of the Oracle back-end tests: the stand-in client's control calls, a database
// file per test, a recording error handler, and connections in either text mode.
#pragma once

#include "base/core/object/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "db/ZTDb.h"
#include "db/oracle/Ora9Access.h"
#include "db/oracle/Ora9DB.h"
#include "platform/sys/Settings.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace oratest {

// The control calls of the stand-in client, taken from the very library the back end loads
// (the loader hands out the same object for the same file).
struct Standin {
    using CreateFn = int32_t (*)(const char *, const char *, const char *);
    using OptionFn = int32_t (*)(const char *, const char *);
    using InjectFn = int32_t (*)(const char *, const char *, int32_t);
    using ResetFn = void (*)();

    void *handle = nullptr;
    CreateFn create = nullptr;
    OptionFn option = nullptr;
    InjectFn inject = nullptr;
    ResetFn reset = nullptr;

    static Standin &Get() {
        static Standin s;
        return s;
    }

private:
    Standin() {
        const std::string path = std::string(VESK_OCI_DIR) + "/liboci.so";
        handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return;
        create = reinterpret_cast<CreateFn>(dlsym(handle, "VeskStandinCreateDatabase"));
        option = reinterpret_cast<OptionFn>(dlsym(handle, "VeskStandinSetOption"));
        inject = reinterpret_cast<InjectFn>(dlsym(handle, "VeskStandinInjectError"));
        reset = reinterpret_cast<ResetFn>(dlsym(handle, "VeskStandinReset"));
    }
};

// Keeps every log line; the message of a code is "message <hex code>".
class LogHandler : public SubErrHand {
public:
    std::vector<std::string> lines;

    int32_t LookupText(int32_t code, ZTString &out) override {
        char text[32];
        std::snprintf(text, sizeof text, "message %X", static_cast<unsigned>(code));
        out = text;
        return 0;
    }
    int32_t WriteLog(const ZTWString &text) override {
        std::string line;
        for (int32_t i = 0; i < text.GetLength(); ++i)
            line += static_cast<char>(text.GetAt(i) < 128 ? text.GetAt(i) : '?');
        lines.push_back(line);
        return 0;
    }
    int32_t WriteLogA(const ZTString &text) override {
        lines.emplace_back(text.GetText(), text.GetLength());
        return 0;
    }

    // Number of log lines that hold the text.
    int Count(const std::string &part) const {
        int n = 0;
        for (const std::string &line : lines)
            if (line.find(part) != std::string::npos)
                ++n;
        return n;
    }
    std::string All() const {
        std::string all;
        for (const std::string &line : lines)
            all += line + "\n";
        return all;
    }
};

inline std::string S(const ZTString &text) {
    return std::string(text.GetText(), text.GetLength());
}

inline std::u16string U(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

inline ZTWString W(const std::u16string &text) {
    return ZTWString(text.c_str(), static_cast<int32_t>(text.size()));
}

// Connections are deleted after their cursors: the cursors give their handles back.
struct DbDeleter {
    void operator()(ZTDb *db) const { delete db; }
};
using DbPtr = std::unique_ptr<Ora9DB, DbDeleter>;
struct CursorDeleter {
    void operator()(SQLAccess *cursor) const { delete cursor; }
};
using CursorPtr = std::unique_ptr<SQLAccess, CursorDeleter>;

// Runs a statement without binds; the result code.
inline int32_t Exec(SQLAccess &cursor, const char *sql) {
    int32_t rc = cursor.Compile(sql);
    return rc ? rc : cursor.Execute(0);
}

// The first column of the first row as an integer, -1 when there is no row.
inline int32_t Count(SQLAccess &cursor, const char *sql) {
    int32_t value = -1;
    if (Exec(cursor, sql) == 0 && cursor.Fetch(0) == 0 && cursor.GetValue(0, value) != 0)
        value = -2;
    cursor.EndSelect();
    return value;
}

// A fresh database file per test whose administrator is SYSTEM/manager, and the client found
// through the loader's search path.
class OracleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Standin &s = Standin::Get();
        ASSERT_NE(s.handle, nullptr) << dlerror();
        ASSERT_NE(s.reset, nullptr);
        s.reset();
        psys::SetSettingOverride("LIBRARY_PATH", VESK_OCI_DIR);
        ZTDb::SetTraceLevel(0);
        char folder[] = "/tmp/vesk-oracle-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_dir = folder;
        m_database = m_dir + "/orcl.db";
        ASSERT_EQ(s.create(m_database.c_str(), "system", "manager"), 0);
    }

    void TearDown() override {
        ZTDb::SetTraceLevel(0);
        Standin::Get().reset();
        psys::ClearSettingOverride("LIBRARY_PATH");
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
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
    std::string m_dir;
    std::string m_database;
};

// The same tests in 8-bit and in UTF-16 mode.
class OracleModeTest : public OracleTest, public ::testing::WithParamInterface<bool> {};

inline std::string ModeName(const ::testing::TestParamInfo<bool> &info) {
    return info.param ? "Utf16" : "EightBit";
}

} // namespace oratest
