// Shared pieces of the Sybase back-end tests: the stand-in client's control calls, a database
// file per test (which is also the server holding the logins), a recording error handler, and
// logged-in connections.
#pragma once

#include "base/core/object/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "db/SQLAccess.h"
#include "db/ZTDb.h"
#include "db/sybase/SycAccess.h"
#include "db/sybase/SycDBWin.h"
#include "platform/sys/Settings.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sybtest {

// The control calls of the stand-in, taken from the very library the back end loads (the loader
// hands out the same object for the same file).
struct Standin {
    using CreateFn = int32_t (*)(const char *, const char *, const char *);
    using OptionFn = int32_t (*)(const char *, const char *);
    using InjectFn = int32_t (*)(const char *, const char *, int32_t);
    using ResetFn = void (*)();
    using CountFn = int32_t (*)();
    using StatementFn = const char *(*)(int32_t);

    void *handle = nullptr;
    CreateFn create = nullptr;
    OptionFn option = nullptr;
    InjectFn inject = nullptr;
    ResetFn reset = nullptr;
    CountFn count = nullptr;
    StatementFn statement = nullptr;

    static Standin &Get() {
        static Standin s;
        return s;
    }

    std::vector<std::string> Statements() const {
        std::vector<std::string> out;
        for (int32_t i = 0; i < count(); ++i)
            out.emplace_back(statement(i));
        return out;
    }
    std::string Last() const {
        const int32_t n = count();
        return n > 0 ? statement(n - 1) : "";
    }
    int Sent(const std::string &text) const {
        int n = 0;
        for (const std::string &s : Statements())
            n += s == text;
        return n;
    }

private:
    Standin() {
        const std::string path = std::string(VESK_CTLIB_DIR) + "/libct.so";
        handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return;
        create = reinterpret_cast<CreateFn>(dlsym(handle, "VeskStandinCreateDatabase"));
        option = reinterpret_cast<OptionFn>(dlsym(handle, "VeskStandinSetOption"));
        inject = reinterpret_cast<InjectFn>(dlsym(handle, "VeskStandinInjectError"));
        reset = reinterpret_cast<ResetFn>(dlsym(handle, "VeskStandinReset"));
        count = reinterpret_cast<CountFn>(dlsym(handle, "VeskStandinStatementCount"));
        statement = reinterpret_cast<StatementFn>(dlsym(handle, "VeskStandinStatement"));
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

    int Count(const std::string &part) const {
        int n = 0;
        for (const std::string &line : lines)
            n += line.find(part) != std::string::npos;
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

// Connections are deleted after their cursors: the cursors give their handles back.
struct DbDeleter {
    void operator()(ZTDb *db) const { delete db; }
};
using DbPtr = std::unique_ptr<SycDBWin, DbDeleter>;
struct CursorDeleter {
    void operator()(SQLAccess *cursor) const { delete cursor; }
};
using CursorPtr = std::unique_ptr<SQLAccess, CursorDeleter>;

inline int32_t Exec(SQLAccess &cursor, const char *sql) {
    int32_t rc = cursor.Compile(sql);
    return rc ? rc : cursor.Execute(0);
}

// The first column of the first row as an integer; -1 when there is no row.
inline int32_t Count(SQLAccess &cursor, const char *sql) {
    int32_t value = -1;
    if (Exec(cursor, sql) == 0 && cursor.Fetch(0) == 0 && cursor.GetValue(0, value) != 0)
        value = -2;
    cursor.EndSelect();
    return value;
}

// A fresh database file per test, "proddb" on the server of the same file, whose login
// "sa" (password "Secret1") has every role; the client found through the loader's search path.
class SybaseTest : public ::testing::Test {
protected:
    static constexpr const char *kAdmin = "sa";
    static constexpr const char *kAdminPassword = "Secret1";

    void SetUp() override {
        Standin &s = Standin::Get();
        ASSERT_NE(s.handle, nullptr) << dlerror();
        ASSERT_NE(s.statement, nullptr);
        s.reset();
        psys::SetSettingOverride("LIBRARY_PATH", VESK_CTLIB_DIR);
        ZTDb::SetTraceLevel(0);
        char folder[] = "/tmp/vesk-sybase-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_dir = folder;
        m_server = m_dir + "/proddb.db";
        ASSERT_EQ(s.create(m_server.c_str(), kAdmin, kAdminPassword), 0);
    }

    void TearDown() override {
        ZTDb::SetTraceLevel(0);
        Standin::Get().reset();
        psys::ClearSettingOverride("LIBRARY_PATH");
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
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
    std::string m_dir;
    std::string m_server;
};

} // namespace sybtest
