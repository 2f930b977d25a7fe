// A copy of the demo database in a temporary folder and a registry logged in to it through one
// of the three back ends: the stand-in Oracle client, the stand-in Sybase client, or the
// database gateway started on loopback.
#pragma once

#include "base/core/container/WTrTable.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTDatabaseConfig.h"
#include "base/io/config/ZTDatabaseConfigSection.h"
#include "db/ZTDb.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/domain/DomainManagerMakers.h"
#include "managers/objects/ObjectManagerMakers.h"
#include "managers/registry/DataModelFactory.h"
#include "platform/sys/Settings.h"
#include "tests/db/oracle/OracleTestSupport.h"
#include "tests/db/remote/RemoteTestSupport.h"
#include "tests/db/sybase/SybaseTestSupport.h"
#include "tests/managers/support/RegistrySlots.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/StandinDbTest.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace demosession {

enum class BackEnd { Oracle, Sybase, Remote };

inline const char *Name(BackEnd b) {
    return b == BackEnd::Oracle ? "Oracle" : b == BackEnd::Sybase ? "Sybase" : "Remote";
}

using testsupport::W;

inline std::string S(const ZTWString &text) {
    return testsupport::Narrow(text);
}

using testsupport::QueryRows;
using testsupport::QueryText;
using testsupport::RunSql;

// The demo database, copied once per test process into a folder of its own from which every
// test copies it. The first time a test of the process logs in to an account with its right
// password, the template stores that password again at the test hash count: later copies check
// it cheaply, and any other password still fails.
class DemoTemplate {
public:
    static DemoTemplate &Get() {
        static DemoTemplate t;
        return t;
    }

    const std::string &Path() const { return m_path; }

    // Needs the test options of the stand-in (UseTestDatabaseOptions) in force.
    void MakeCheap(const std::string &storedName, const std::string &password) {
        testsupport::StandinClient &oci = oratest::Standin::Get();
        // Each pair is tried once: the login may have gone through another server account.
        if (m_path.empty() || !oci.rehashPassword || m_done.count(storedName) ||
            !m_tried.insert(storedName + '\n' + password).second)
            return;
        if (oci.rehashPassword(m_path.c_str(), storedName.c_str(), password.c_str()) == 0)
            m_done.insert(storedName);
    }

private:
    DemoTemplate() {
        if (!m_folder.Ok())
            return;
        std::error_code error;
        std::filesystem::copy_file(VESK_DEMO_DB, m_folder.Local("demo.db"), error);
        if (!error)
            m_path = m_folder.Local("demo.db");
    }

    testsupport::TempFolder m_folder{"vesk-demo-template"};
    std::string m_path;
    std::set<std::string> m_done;
    std::set<std::string> m_tried;
};

class DemoSession : public ::testing::Test {
protected:
    // What start-up fills for the data layer: the registry's services and the makers of the
    // managers that live with the business objects.
    mgrtest::RegistrySlots registrySlots;
    testsupport::ScopedSlot<UpperManagerMakerList> objectMakers{ObjectManagerMakersSlot, ObjectManagerMakers};
    testsupport::ScopedSlot<UpperManagerMakerList> domainMakers{DomainManagerMakersSlot, DomainManagerMakers};

    void SetUp() override {
        oratest::Standin::Get().reset();
        sybtest::Standin::Get().reset();
        psys::SetSettingOverride("LIBRARY_PATH", std::string(VESK_OCI_DIR) + ":" + VESK_CTLIB_DIR);
        ZTDb::SetTraceLevel(0);
        m_folder = std::make_unique<testsupport::TempFolder>("vesk-demo");
        ASSERT_TRUE(m_folder->Ok());
        m_dir = m_folder->Path();
        m_file = m_dir + "/demo.db";
        const std::string &demo = DemoTemplate::Get().Path();
        std::filesystem::copy_file(demo.empty() ? std::string(VESK_DEMO_DB) : demo, m_file);
        for (testsupport::StandinClient *standin : {&oratest::Standin::Get(), &sybtest::Standin::Get()})
            testsupport::UseTestDatabaseOptions(*standin);
        config.reset(new (std::nothrow) ZTDatabaseConfig(1));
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
        testsupport::CloseSqlFile();
        m_folder.reset();
    }

    // A connection configuration for the back end; extra keys after the connection keys.
    void AddConfiguration(const char *name, BackEnd backEnd,
                          const std::vector<std::pair<const char *, const char *>> &extra = {}) {
        ZTDatabaseConfigSection *section = config->AddSection(W(name), 0);
        ASSERT_NE(section, nullptr);
        WTrTable &v = section->GetValues();
        m_backEnds[name] = backEnd;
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
        // The account's name as the back end stores it; the gateway's accounts are left alone.
        std::string stored;
        const auto backEnd = m_backEnds.find(configuration);
        if (backEnd != m_backEnds.end() && backEnd->second != BackEnd::Remote) {
            stored = user;
            if (backEnd->second == BackEnd::Oracle)
                for (char &c : stored)
                    c = char(std::toupper(static_cast<unsigned char>(c)));
        }
        rc = session.Login(W(user), W(password), wide, skipAuthorization);
        if (rc == 0 && !stored.empty())
            DemoTemplate::Get().MakeCheap(stored, password);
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
    std::map<std::string, BackEnd> m_backEnds;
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

// The session of Base (EditorSession, or another fixture whose SetUp logs in), logged in once for
// a whole suite. Only for suites whose tests cannot see each other: they write nothing to the
// database, fill no cache of the login's managers that another test reads, and look only at the
// log lines of their own test (the log is emptied before each). A test that needs more keeps a
// session of its own.
template <class Base = EditorSession> class SharedSession : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_session = new Session;
        s_session->Start();
        s_ready = !HasFatalFailure() && s_session->LoggedIn();
    }

    static void TearDownTestSuite() {
        if (s_session)
            s_session->Stop();
        delete s_session;
        s_session = nullptr;
        s_ready = false;
    }

    void SetUp() override {
        ASSERT_TRUE(s_ready) << "the suite's login failed";
        log.ClearLines();
    }

    ZTUnknown *ObjectModel() { return s_session->ObjectModel(); }
    template <class Impl> Impl *MadeManager(int32_t id) { return s_session->template MadeManager<Impl>(id); }
    std::string Text(const std::string &sql) { return s_session->Text(sql); }

    testsupport::ErrorRecorder &log = s_session->log;
    DataModelFactory *const factory = s_session->factory;
    const std::string &m_file = s_session->m_file;

private:
    class Session : public Base {
    public:
        void Start() { Base::SetUp(); }
        void Stop() { Base::TearDown(); }
        using DemoSession::factory;
        using DemoSession::log;
        using DemoSession::LoggedIn;
        using DemoSession::m_file;
        using DemoSession::MadeManager;
        using DemoSession::ObjectModel;
        using DemoSession::Text;

    private:
        void TestBody() override {}
    };

    static inline Session *s_session = nullptr;
    static inline bool s_ready = false;
};

using SharedEditorSession = SharedSession<>;

} // namespace demosession
