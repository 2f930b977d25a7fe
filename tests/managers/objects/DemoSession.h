// A copy of the demo database in a temporary folder and a registry logged in to it through one
// of the three back ends: the stand-in Oracle client, the stand-in Sybase client, or the
// database gateway started on loopback.
#pragma once

#include "base/core/container/WTrTable.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTDatabaseConfig.h"
#include "base/io/config/ZTDatabaseConfigSection.h"
#include "db/ZTDb.h"
#include "managers/objects/DataBaseMgr.h"
#include "managers/domain/DomainManagerMakers.h"
#include "managers/objects/ObjectManagerMakers.h"
#include "managers/registry/DataModelFactory.h"
#include "platform/sys/Settings.h"
#include "tests/db/oracle/OracleTestSupport.h"
#include "tests/db/remote/RemoteTestSupport.h"
#include "tests/db/sybase/SybaseTestSupport.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace demosession {

enum class BackEnd { Oracle, Sybase, Remote };

inline const char *Name(BackEnd b) {
    return b == BackEnd::Oracle ? "Oracle" : b == BackEnd::Sybase ? "Sybase" : "Remote";
}

inline ZTWString W(const char *text) {
    ZTWString out;
    out.AssignFromString(ZTString(text), 0);
    return out;
}

inline std::string S(const ZTWString &text) {
    const ZTString narrow = ZTWideToString(text, 0);
    return std::string(narrow.GetText(), size_t(narrow.GetLength()));
}

using testsupport::QueryRows;
using testsupport::QueryText;
using testsupport::RunSql;

class DemoSession : public ::testing::Test {
protected:
    void SetUp() override {
        oratest::Standin::Get().reset();
        sybtest::Standin::Get().reset();
        psys::SetSettingOverride("LIBRARY_PATH", std::string(VESK_OCI_DIR) + ":" + VESK_CTLIB_DIR);
        ZTDb::SetTraceLevel(0);
        m_folder = std::make_unique<testsupport::TempFolder>("vesk-demo");
        ASSERT_TRUE(m_folder->Ok());
        m_dir = m_folder->Path();
        m_file = m_dir + "/demo.db";
        std::filesystem::copy_file(VESK_DEMO_DB, m_file);
        config.reset(new (std::nothrow) ZTDatabaseConfig(1));
        // As the application does at start-up: the managers that live with the business objects.
        InstallObjectManagerMakers();
        InstallDomainManagerMakers();
        factory = new DataModelFactory;
        ASSERT_EQ(factory->CreateManagers(ZTWString(u"VESK CS")), 0);
    }

    void TearDown() override {
        delete factory; // logs out
        factory = nullptr;
        m_gateway.Stop();
        ZTDb::SetTraceLevel(0);
        oratest::Standin::Get().reset();
        sybtest::Standin::Get().reset();
        psys::ClearSettingOverride("LIBRARY_PATH");
        m_folder.reset();
    }

    // A connection configuration for the back end; extra keys after the connection keys.
    void AddConfiguration(const char *name, BackEnd backEnd,
                          const std::vector<std::pair<const char *, const char *>> &extra = {}) {
        ZTDatabaseConfigSection *section = config->AddSection(W(name), 0);
        ASSERT_NE(section, nullptr);
        WTrTable &v = section->GetValues();
        switch (backEnd) {
        case BackEnd::Oracle:
            v.Set(W("db-type"), W("ORACLE"));
            v.Set(W("db-driver"), W(m_file.c_str()));
            break;
        case BackEnd::Sybase:
            v.Set(W("db-type"), W("SYBASE"));
            v.Set(W("db-driver"), W("demo"));
            v.Set(W("db-url"), W(m_file.c_str()));
            break;
        case BackEnd::Remote: {
            if (m_gateway.port <= 0) {
                ASSERT_TRUE(m_gateway.Start(m_dir, {}));
            }
            const std::string url = "127.0.0.1:" + std::to_string(m_gateway.port) + "/";
            v.Set(W("db-type"), W("HTTP"));
            v.Set(W("db-driver"), W("demo.db"));
            v.Set(W("db-url"), W(url.c_str()));
            break;
        }
        }
        for (const auto &[key, value] : extra)
            v.Set(W(key), W(value));
    }

    // PrepareLogin, the configuration selected, Login (without wide mode), the helper released.
    // With keep set the login object stays, as while the login dialog is open.
    int32_t LoginWith(const char *configuration, const char *user, const char *password, int32_t wide = 0,
                      int32_t skipAuthorization = 0, bool keep = false) {
        DataBaseMgr session(factory);
        int32_t rc = session.PrepareLogin(config.get(), nullptr);
        if (rc)
            return rc;
        session.SelectConfiguration(W(configuration));
        rc = session.Login(W(user), W(password), wide, skipAuthorization);
        if (!keep)
            session.ReleaseLoginHelper();
        return rc;
    }

    bool LoggedIn() {
        DataBaseMgr session(factory);
        return session.IsLoggedIn() == 1 && session.GetSessionSQLAccess() != nullptr;
    }

    // Runs statements on the database file directly.
    void Sql(const std::string &sql) { RunSql(m_file, sql); }
    // The object model of the logged-in registry, borrowed: the registry keeps it.
    ZTUnknown *ObjectModel() {
        ZTUnknown *model = factory ? factory->GetManager(4763) : nullptr;
        if (model)
            model->Release();
        return model;
    }
    // The manager the login made under the id, as its implementation, borrowed: null when none
    // is registered or another class serves the id.
    template <class Impl> Impl *MadeManager(int32_t id) {
        ZTUnknown *made = factory ? factory->GetManager(id) : nullptr;
        if (made)
            made->Release();
        return dynamic_cast<Impl *>(made);
    }
    std::string Text(const std::string &sql) { return QueryText(m_file, sql); }

    testsupport::ErrorRecorder log;
    std::unique_ptr<ZTDatabaseConfig> config;
    DataModelFactory *factory = nullptr;
    std::string m_dir;
    std::string m_file;

private:
    std::unique_ptr<testsupport::TempFolder> m_folder;
    remotetest::Gateway m_gateway;
};

// The demo session with the demo editor logged in through the stand-in Oracle client.
class EditorSession : public DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }
};

} // namespace demosession
