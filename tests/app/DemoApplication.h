// The application pointed at a copy of the demo database behind a stand-in server, as the tests
// of the application and its modules set it up before a login.
#pragma once

#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ConfigW.h"
#include "base/io/config/ZTDatabaseConfigSection.h"
#include "platform/sys/FileSystem.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace apptest {

using testsupport::Narrow;
using testsupport::W;

// A local path in the Windows form the INI keeps.
inline std::string WindowsText(const std::string &local) {
    std::u16string text;
    EXPECT_TRUE(psys::MapToWindowsPath(local, text)) << local;
    return Narrow(ZTWString(text.c_str()));
}

// Adds the database configuration `name` for the copy `dbFile` with the server at `server`, the
// server's file service in the copy's central configuration, and an INI in `folder` whose cache
// folder exists; the INI is the application's from now on. Null when the section or the INI
// cannot be made.
inline ZTDatabaseConfigSection *ConnectToDemoCopy(VeskLayoutAppImpl &app, const char *name, const std::string &dbFile,
                                                  const std::string &server, const std::string &folder,
                                                  std::unique_ptr<ConfigW> &ini) {
    ZTDatabaseConfigSection *section = app.GetDatabaseConfig()->AddSection(W(name), 0);
    if (!section)
        return nullptr;
    section->GetValues().Set(W("db-type"), W("ORACLE"));
    section->GetValues().Set(W("db-driver"), W(dbFile.c_str()));
    section->GetValues().Set(W("db-service-url"), W((server + "/VeskWebServices/services").c_str()));
    section->GetValues().Set(W("vfs-name"), W("files"));
    demosession::RunSql(dbFile, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'files', "
                                "'HostURL', '" + server + "/servlet/vfs')");
    std::filesystem::create_directories(folder + "/cache");
    ini = std::make_unique<ConfigW>(WindowsText(folder + "/VeskCS.ini").c_str());
    ini->m_section = "General";
    if (!ini->SetString("CachePath", WindowsText(folder + "/cache").c_str()))
        return nullptr;
    app.SetConfig(ini.get());
    return section;
}

} // namespace apptest
