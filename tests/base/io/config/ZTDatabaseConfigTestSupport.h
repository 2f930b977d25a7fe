// Helpers of the connection-configuration tests: readable dumps of a list and its
// configurations, scrambling, and a temporary roaming and common application-data folder.
#pragma once

#include "base/core/misc/PwCrypt.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTDatabaseConfig.h"
#include "platform/sys/Settings.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace dbconfigtest {

// Passes the length along, so that a text with a zero character inside is not cut off there.
inline std::string U8(const ZTWString &text) {
    const ZTString bytes = ZTWStringToUTF8(text);
    return std::string(bytes.GetText(), bytes.GetLength());
}

using testsupport::W;

// "key=value|key=value" in the order of the configuration.
inline std::string Dump(const ZTDatabaseConfigSection &section) {
    std::string out;
    const WTrTable &values = section.GetValues();
    // The order is kept on purpose, so tests also notice when a value lands in another place. A
    // key with an empty value shows as "key=", and a section without values gives an empty string.
    for (int32_t i = 0; i < values.GetCount(); ++i) {
        if (i > 0)
            out += "|";
        out += U8(values.GetFromAt(i)) + "=" + U8(values.GetToAt(i));
    }
    return out;
}

// "name#number" of every configuration, from the list's index (GetNames).
inline std::vector<std::string> Names(const ZTDatabaseConfig &config) {
    // A new list has no sort kind set, so the names arrive in the order in which they were added.
    LBArray2 names;
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns one.
    EXPECT_EQ(config.GetNames(names), 0);
    std::vector<std::string> out;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        out.push_back(U8(*names.GetTextAt(i)) + "#" + std::to_string(names.GetKeyAt(i)));
    return out;
}

// Every configuration as "name#number: dump", from the configurations themselves.
inline std::vector<std::string> Sections(const ZTDatabaseConfig &config) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < config.GetSectionCount(); ++i) {
        const ZTDatabaseConfigSection *s = config.GetSectionAt(i);
        // The number comes from the section itself, whereas Names takes it from the index. A
        // section without values ends in a colon and a blank, as in "F#1: ".
        out.push_back(U8(s->GetName()) + "#" + std::to_string(s->GetNumber()) + ": " + Dump(*s));
    }
    return out;
}

// The index and the configurations describe the same names in the same order.
inline void ExpectConsistent(const ZTDatabaseConfig &config) {
    LBArray2 names;
    ASSERT_EQ(config.GetNames(names), 0);
    // Has to stop here on a mismatch, since the loop uses positions of the index to fetch
    // sections.
    ASSERT_EQ(names.GetCount(), config.GetSectionCount());
    for (int32_t i = 0; i < names.GetCount(); ++i) {
        EXPECT_EQ(U8(*names.GetTextAt(i)), U8(config.GetSectionAt(i)->GetName()));
        EXPECT_EQ(names.GetKeyAt(i), config.GetSectionAt(i)->GetNumber());
        // Compares addresses: looking up a name must lead to the very section at that position,
        // not to one that merely looks alike.
        EXPECT_EQ(config.FindSection(config.GetSectionAt(i)->GetName()), config.GetSectionAt(i));
    }
}

// Produces the form in which passwords stand in the test documents; the XML handler turns it back,
// so Scramble("dsp") is read as dsp.
inline std::string Scramble(const char *plain) {
    PwCrypt crypt(40);
    ZTString out;
    EXPECT_EQ(crypt.Encrypt(ZTString(plain), out), 0) << plain;
    return std::string(out.GetText(), out.GetLength());
}

// Reads the bytes unchanged. A file that cannot be opened gives an empty string and no error.
inline std::string ReadFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The user's roaming application data and the common program data below a temporary folder.
class ConfigFolders : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::TempFolder> m_tempFolder;
    void SetUp() override {
        m_tempFolder = std::make_unique<testsupport::TempFolder>("vesk-dbconfig");
        ASSERT_TRUE(m_tempFolder->Ok());
        m_dir = m_tempFolder->Path();
        m_roaming = m_dir + "/roaming";
        m_common = m_dir + "/common";
        std::filesystem::create_directories(m_roaming + "/zentavia");
        std::filesystem::create_directories(m_common);
        // Copied into a string of its own, because the pointer from getenv may become invalid with
        // the setenv below.
        if (const char *old = std::getenv("XDG_CONFIG_HOME"))
            m_oldConfigHome = old;
        setenv("XDG_CONFIG_HOME", m_roaming.c_str(), 1);
        psys::SetSettingOverride("PROGRAM_DATA", m_common);
    }
    void TearDown() override {
        if (m_oldConfigHome)
            setenv("XDG_CONFIG_HOME", m_oldConfigHome->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        psys::ClearSettingOverride("PROGRAM_DATA");
        // SetUp does not set these two; they are cleared here so that a test that does leaves
        // nothing behind for the next one.
        psys::ClearSettingOverride("DB_GENERIC_USER_NAME");
        psys::ClearSettingOverride("DB_GENERIC_PASSWORD");
        // Goes last, after the environment and the settings no longer point into the folder.
        m_tempFolder.reset();
    }

    // Creates missing parent folders and replaces the content of an existing file.
    static void Write(const std::string &path, const std::string &content) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    static std::string Fixture(const char *name) { return ReadFile(std::string(VESK_FIXTURES) + "/config/" + name); }

    std::string m_dir, m_roaming, m_common;
    // Empty means the variable was not set at all, in which case TearDown removes it instead of
    // setting it to an empty text.
    std::optional<std::string> m_oldConfigHome;
};

} // namespace dbconfigtest
