// The fixture the back-end tests on a stand-in client share: a fresh database file per test in
// a temporary folder, the client found through the loader's search path, tracing off, and the
// stand-in's state reset before and after.
#pragma once

#include "db/ZTDb.h"
#include "platform/sys/Settings.h"
#include "tests/support/StandinClient.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testsupport {

// What the stand-in engine may skip on databases that live only for a test: a password stored
// from now on takes one hash round (the count goes with the stored form, so checks stay right),
// and sessions do not force their writes to disk. A reset of the client undoes both.
inline void UseTestDatabaseOptions(StandinClient &client) {
    if (client.option) {
        client.option("hash_iterations", "1");
        client.option("synchronous", "off");
    }
}

class StandinDbTest : public ::testing::Test {
protected:
    // Call from SetUp: resets `client`, lets the loader search `libraryDir`, and makes the
    // database file `fileName` in a new temporary folder named after `prefix`, whose
    // administrator logs in as admin/password. Sets m_dir; the file's path goes to `database`.
    void StartStandin(StandinClient &client, const char *libraryDir, const char *prefix, const char *fileName,
                      const char *admin, const char *password, std::string &database) {
        ASSERT_NE(client.handle, nullptr) << client.loadError;
        ASSERT_NE(client.reset, nullptr);
        ASSERT_NE(client.create, nullptr);
        m_client = &client;
        client.reset();
        UseTestDatabaseOptions(client);
        psys::SetSettingOverride("LIBRARY_PATH", libraryDir);
        ZTDb::SetTraceLevel(0);
        m_folder = std::make_unique<TempFolder>(prefix);
        m_dir = m_folder->Path();
        ASSERT_FALSE(m_dir.empty());
        database = m_folder->Local(fileName);
        ASSERT_EQ(client.create(database.c_str(), admin, password), 0);
    }

    void TearDown() override {
        ZTDb::SetTraceLevel(0);
        if (m_client)
            m_client->reset();
        psys::ClearSettingOverride("LIBRARY_PATH");
        m_folder.reset();
    }

    std::string m_dir;

private:
    StandinClient *m_client = nullptr;
    std::unique_ptr<TempFolder> m_folder;
};

} // namespace testsupport
