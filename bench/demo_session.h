// What the benchmarks on the demo database share: a copy of the demo database in a temporary
// folder (with extra elements when asked), a registry logged in to it through the stand-in
// Oracle client, and a recorder of the statements SQLite runs in this process.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTDatabaseConfig.h"
#include "base/io/config/ZTDatabaseConfigSection.h"
#include "db/ZTDb.h"
#include "managers/domain/DomainManagerMakers.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/objects/ObjectManagerMakers.h"
#include "managers/registry/DataModelFactory.h"
#include "plugin/VeskStartup.h"
#include "platform/sys/Settings.h"

#include <sqlite3.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace demobench {

inline ZTWString W(const char *text) {
    ZTWString out;
    out.AssignFromString(ZTString(text), 0);
    return out;
}

inline bool Exec(sqlite3 *db, const std::string &sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A temporary folder removed with the object.
struct Folder {
    std::string path;
    Folder() {
        char name[] = "/tmp/vesk-bench-XXXXXX";
        if (mkdtemp(name))
            path = name;
    }
    ~Folder() {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;
};

// Copies the demo database to `file` and fills table pro up to `elements` rows, each new one a
// copy of the demo element with the smallest key under a key of its own, in the demo element's
// variant. False when something failed.
inline bool MakeDemoCopy(const std::string &file, int elements) {
    std::error_code error;
    std::filesystem::copy_file(VESK_DEMO_DB, file, std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        return false;
    if (elements <= 0)
        return true;
    sqlite3 *db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    std::string columns;
    std::string values;
    sqlite3_stmt *info = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA table_info(pro)", -1, &info, nullptr);
    while (info && sqlite3_step(info) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char *>(sqlite3_column_text(info, 1));
        columns += (columns.empty() ? "" : ", ") + name;
        values += (values.empty() ? "" : ", ") + (name == "prokeyi" ? std::string("1000000 + n.i") : "p." + name);
    }
    sqlite3_finalize(info);
    const std::string fill = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                             std::to_string(elements) + " - (SELECT COUNT(*) FROM pro)) INSERT INTO pro (" + columns +
                             ") SELECT " + values +
                             " FROM n, (SELECT * FROM pro ORDER BY prokeyi, prokavkeyi LIMIT 1) p";
    const bool ok = Exec(db, "BEGIN") && Exec(db, fill) && Exec(db, "COMMIT");
    sqlite3_close(db);
    return ok;
}

// The registry of the application with the demo editor logged in through the stand-in Oracle
// client, as the application does it at start-up.
class Session {
public:
    explicit Session(const std::string &file) {
        psys::SetSettingOverride("LIBRARY_PATH", VESK_OCI_DIR);
        ZTDb::SetTraceLevel(0);
        m_config.reset(new (std::nothrow) ZTDatabaseConfig(1));
        VeskStartup();
        ZTDatabaseConfigSection *section = m_config ? m_config->AddSection(W("demo"), 0) : nullptr;
        if (!section)
            return;
        section->GetValues().Set(W("db-type"), W("ORACLE"));
        section->GetValues().Set(W("db-driver"), W(file.c_str()));
        factory = new DataModelFactory;
        m_made = factory->CreateManagers(ZTWString(u"VESK CS")) == 0;
    }
    ~Session() { delete factory; } // logs out

    // Logs the demo editor in; 0 on success.
    int32_t Login() {
        if (!m_made)
            return -1;
        DataBaseMgr session(factory);
        int32_t rc = session.PrepareLogin(m_config.get(), nullptr);
        if (rc)
            return rc;
        session.SelectConfiguration(W("demo"));
        rc = session.Login(W("EDITOR"), W("Editor-Pass2"), 0, 0);
        session.ReleaseLoginHelper();
        return rc;
    }
    int32_t Logout() {
        DataBaseMgr session(factory);
        return session.Logout();
    }

    DataModelFactory *factory = nullptr;

private:
    std::unique_ptr<ZTDatabaseConfig> m_config;
    bool m_made = false;
};

// Every statement SQLite runs on any connection this process opens while recording (the stand-in
// client links the same SQLite), with its bound values written in, and how long SQLite took.
class StatementRecorder {
public:
    struct Statement {
        int connection; // in order of first use
        std::string sql;
    };

    static StatementRecorder &Get() {
        static StatementRecorder recorder;
        return recorder;
    }
    void Start() {
        statements.clear();
        m_connections.clear();
        m_on = true;
    }
    void Stop() { m_on = false; }

    std::vector<Statement> statements;

private:
    StatementRecorder() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Attach)); }

    static int Attach(sqlite3 *db, char **, const void *) {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &Trace, db);
        return SQLITE_OK;
    }
    static int Trace(unsigned, void *context, void *p, void *x) {
        StatementRecorder &r = Get();
        const char *text = static_cast<const char *>(x);
        // Statements inside triggers arrive as "-- " comments; their statement is recorded already.
        if (!r.m_on || !text || (text[0] == '-' && text[1] == '-'))
            return 0;
        char *expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(p));
        if (!expanded)
            return 0;
        int connection = -1;
        for (size_t i = 0; i < r.m_connections.size(); ++i)
            if (r.m_connections[i] == context)
                connection = static_cast<int>(i);
        if (connection < 0) {
            connection = static_cast<int>(r.m_connections.size());
            r.m_connections.push_back(context);
        }
        r.statements.push_back({connection, expanded});
        sqlite3_free(expanded);
        return 0;
    }

    bool m_on = false;
    std::vector<void *> m_connections;
};

} // namespace demobench
