// A user's profile folder for a run of the host program (layout-host --profile DIR): the INI file
// DIR/CS/VeskCS.ini with the database credentials scrambled as the application stores them (PwCrypt,
// width 40, section "General", keys "DBUser" and "DBPassword") and further values, and the database
// configuration DIR/vesk-db-config.xml. Both files are readable by their owner only, the folders
// made for them owner-only as well. Where the application's own files go: the log, the palette set.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// One connection entry of the database configuration; its name is the entry's name.
struct ProfileDatabase {
    std::string name;
    std::string type = "ORACLE"; // the database layer's back-end name
    std::string driver;          // for the stand-in Oracle client: the database file
    std::string url;
    std::string serviceUrl;        // the web services' address
    std::string authUrl;           // the authorization service; an entry with one may be single sign-on
    bool sso = false;              // "db-auth-sso" (needs authUrl)
    std::string vfsName = "files"; // the file store: an entry is made for each store (needs one)
};

struct ProfileIniValue {
    std::string section;
    std::string key;
    std::string value;
};

class TestProfile {
public:
    explicit TestProfile(std::string folder) : m_folder(std::move(folder)) {}

    // Writes the INI file anew; false (with the reason in error) when it cannot be made, or the
    // credentials cannot be scrambled (too long for the scrambler's width).
    bool WriteIni(const std::string &user, const std::string &password, const std::vector<ProfileIniValue> &more,
                  std::string &error) const;
    // Writes the database configuration anew.
    bool WriteDatabaseConfig(const std::vector<ProfileDatabase> &databases, std::string &error) const;

    const std::string &Folder() const { return m_folder; }
    std::string IniFile() const { return m_folder + "/CS/VeskCS.ini"; }
    std::string LogFile() const { return m_folder + "/CS/ZI6.log"; }
    std::string DatabaseConfigFile() const { return m_folder + "/vesk-db-config.xml"; }
    // The framework keeps it in the plug-in's configuration folder, beside the INI; it makes no
    // folder of its own for it.
    std::string PaletteSetFile(const std::string &configuration = "CS") const {
        return m_folder + "/" + configuration + "/Default_Palette_Set.xml";
    }

    // A value scrambled as the INI file holds it; empty when it cannot be.
    static std::string Scramble(const std::string &plain);

private:
    std::string m_folder;
};

} // namespace testsupport
