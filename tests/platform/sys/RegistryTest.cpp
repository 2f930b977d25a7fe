/*
 * Exercises a registry that is read from a text file and queried through free functions in psys.
 * The fixture points the REGISTRY_FILE setting at a file in a temporary folder; its tests write
 * registry text there, reload, and then ask for keys, subkeys and values. The loaded registry and
 * the setting outlive a single test, so teardown clears the override and reloads before the next
 * test starts. The last test uses no file and compares only the key names returned for the 32-bit
 * and 64-bit views.
 */
#include "platform/sys/Registry.h"

#include "platform/sys/Settings.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace registry_test {

class RegistryTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::TempFolder> m_tempFolder;
    // Only chooses the path and redirects the setting; the file itself does not exist until a test
    // calls Write.
    void SetUp() override {
        m_tempFolder = std::make_unique<testsupport::TempFolder>("vesk-registry");
        ASSERT_TRUE(m_tempFolder->Ok());
        m_dir = m_tempFolder->Path();
        m_file = m_dir + "/reg.txt";
        psys::SetSettingOverride("REGISTRY_FILE", m_file);
    }
    void TearDown() override {
        // The override has to go before the reload, otherwise the reload would take the test's
        // keys in again. The folder is deleted last, when the setting no longer names a file in
        // it.
        psys::ClearSettingOverride("REGISTRY_FILE");
        psys::RegistryReload();
        m_tempFolder.reset();
    }
    void Write(const std::string &content) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the reload reads it. Binary mode keeps the line ends as the test wrote
        // them.
        std::ofstream(m_file, std::ios::binary) << content;
        // The path stays the same between two calls, so the new content counts only after an
        // explicit reload.
        psys::RegistryReload();
    }
    static std::vector<std::string> Names(const std::vector<psys::RegistryValueEntry> &values) {
        std::vector<std::string> names;
        for (const auto &v : values)
            names.push_back(v.name);
        return names;
    }

    std::string m_dir;
    std::string m_file;
};

// Mixes the forms a reader has to accept: a byte order mark, a header line, a comment, CRLF and
// bare LF line ends, and both the long and the short name of a root. The section with a minus sign
// marks a removed key, so the value below it must not turn up anywhere. The hex escape for the
// last mark byte ends at the W, which is not a hex digit.
const char kSample[] = "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n"
                       "\r\n"
                       "; Photoshop versions\r\n"
                       "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Adobe\\Photoshop\\12.0]\r\n"
                       "\"ApplicationPath\"=\"C:\\\\Programs\\\\PS12\\\\\"\r\n"
                       "\"Version\"=dword:0000000c\r\n"
                       "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Adobe\\Photoshop\\13.0]\r\n"
                       "\"ApplicationPath\"=\"C:\\\\Programs\\\\PS13\\\\\"\r\n"
                       "[HKLM\\SOFTWARE\\Adobe\\Photoshop\\Settings]\r\n"
                       "@=\"default \\\"quoted\\\"\"\r\n"
                       "\"Binary\"=hex:01,02\r\n"
                       "\"Zeta\"=\"first\"\r\n"
                       "\"Alpha\"=\"a\"\r\n"
                       "\"zeta\"=\"second\"\r\n"
                       "[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Removed]\r\n"
                       "\"Lost\"=\"x\"\r\n"
                       "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings]\n"
                       "\"ProxyEnable\"=dword:00000001\n"
                       "\"ProxyServer\"=\"proxy.local:3128\"\n";

// Parents exist without a section of their own: Photoshop is known only from the sections below
// it. A root exists even when the file does not mention it, as HKEY_CLASSES_ROOT shows, while a
// path that does not start at a root is not found.
TEST_F(RegistryTest, KeysExistWithTheirParentsAndRoots) {
    Write(kSample);
    struct Case {
        const char *key;
        bool exists;
    } cases[] = {
        {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Adobe\\Photoshop\\13.0", true},
        {"hklm\\software\\adobe\\photoshop\\13.0", true},
        {"HKLM\\SOFTWARE\\Adobe\\Photoshop", true},
        {"HKLM\\SOFTWARE\\Adobe\\Photoshop\\", true},
        {"HKEY_LOCAL_MACHINE", true},
        {"HKEY_CLASSES_ROOT", true},
        {"HKLM\\SOFTWARE\\Adobe\\Photoshop\\14.0", false},
        {"HKLM\\SOFTWARE\\Removed", false},
        {"HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings", true},
        {"SOFTWARE\\Adobe", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(psys::RegistryKeyExists(c.key), c.exists) << c.key;
}

TEST_F(RegistryTest, SubKeysInFileOrder) {
    Write(kSample);
    // The first two sections use the long root name and Settings uses HKLM, yet they form one
    // list, so both spellings lead to the same key.
    EXPECT_EQ(psys::RegistryEnumSubKeys("HKLM\\SOFTWARE\\Adobe\\Photoshop"),
              (std::vector<std::string>{"12.0", "13.0", "Settings"}));
    // SOFTWARE is listed once although several sections pass through it.
    EXPECT_EQ(psys::RegistryEnumSubKeys("HKEY_LOCAL_MACHINE"), (std::vector<std::string>{"SOFTWARE"}));
    EXPECT_TRUE(psys::RegistryEnumSubKeys("HKLM\\SOFTWARE\\Adobe\\Photoshop\\13.0").empty());
    EXPECT_TRUE(psys::RegistryEnumSubKeys("HKLM\\Nowhere").empty());
}

TEST_F(RegistryTest, ValuesInFileOrderWithTypesAndEscapes) {
    Write(kSample);
    auto values = psys::RegistryEnumValues("HKLM\\SOFTWARE\\Adobe\\Photoshop\\12.0");
    // Stops the test on a wrong count, because the lines below index into the vector.
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].name, "ApplicationPath");
    EXPECT_FALSE(values[0].isDword);
    // The path is escaped twice in the sample, once for C++ and once for the file. The file holds
    // doubled backslashes and the value comes back with single ones, including the one at the end.
    EXPECT_EQ(values[0].text, "C:\\Programs\\PS12\\");
    EXPECT_TRUE(values[1].isDword);
    // The digits after dword: are hexadecimal, so 0000000c is 12.
    EXPECT_EQ(values[1].dword, 12u);

    // The unsupported binary line is skipped; a repeated name replaces the first in its place.
    auto settings = psys::RegistryEnumValues("HKLM\\SOFTWARE\\Adobe\\Photoshop\\Settings");
    // The @ line gives the value with the empty name. The later zeta matches Zeta without regard
    // to case: the entry keeps its place and first spelling and takes the text "second".
    EXPECT_EQ(Names(settings), (std::vector<std::string>{"", "Zeta", "Alpha"}));
    EXPECT_EQ(settings[0].text, "default \"quoted\"");
    EXPECT_EQ(settings[1].text, "second");
    EXPECT_TRUE(psys::RegistryEnumValues("HKLM\\SOFTWARE\\Adobe\\Photoshop").empty());
}

TEST_F(RegistryTest, GetValueByNameIgnoresCase) {
    Write(kSample);
    auto v =
        psys::RegistryGetValue("HKCU\\SOFTWARE\\MICROSOFT\\Windows\\CurrentVersion\\Internet Settings", "proxyserver");
    ASSERT_TRUE(v);
    // The result carries the spelling from the file, not the one used in the query.
    EXPECT_EQ(v->name, "ProxyServer");
    EXPECT_EQ(v->text, "proxy.local:3128");
    auto def = psys::RegistryGetValue("HKLM\\SOFTWARE\\Adobe\\Photoshop\\Settings", "");
    ASSERT_TRUE(def);
    EXPECT_EQ(def->text, "default \"quoted\"");
    // Three ways to miss: an unknown name in a known key, an unknown key, and a value written
    // under a removed key.
    EXPECT_FALSE(psys::RegistryGetValue("HKLM\\SOFTWARE\\Adobe\\Photoshop\\12.0", "Missing"));
    EXPECT_FALSE(psys::RegistryGetValue("HKLM\\SOFTWARE\\Adobe\\Photoshop\\11.0", "ApplicationPath"));
    EXPECT_FALSE(psys::RegistryGetValue("HKLM\\SOFTWARE\\Removed", "Lost"));
}

TEST_F(RegistryTest, ReloadAndSettingChangesAreSeen) {
    Write("[HKLM\\A]\n\"v\"=\"1\"\n");
    EXPECT_EQ(psys::RegistryGetValue("HKLM\\A", "v")->text, "1");
    // Opening the file for writing truncates it, so key A must vanish instead of being merged with
    // B.
    Write("[HKLM\\B]\n");
    EXPECT_FALSE(psys::RegistryKeyExists("HKLM\\A"));
    EXPECT_TRUE(psys::RegistryKeyExists("HKLM\\B"));

    // Another file through the setting is read without an explicit reload.
    std::string other = m_dir + "/other.txt";
    std::ofstream(other) << "[HKLM\\C]\n";
    psys::SetSettingOverride("REGISTRY_FILE", other);
    EXPECT_TRUE(psys::RegistryKeyExists("HKLM\\C"));
    EXPECT_FALSE(psys::RegistryKeyExists("HKLM\\B"));

    // A missing file or no setting gives an empty registry.
    psys::SetSettingOverride("REGISTRY_FILE", m_dir + "/missing.txt");
    EXPECT_FALSE(psys::RegistryKeyExists("HKLM\\C"));
    EXPECT_TRUE(psys::RegistryEnumSubKeys("HKEY_LOCAL_MACHINE").empty());
}

TEST_F(RegistryTest, MalformedLinesAreSkipped) {
    Write("\"Orphan\"=\"before any key\"\n"
          "[HKLM\\K]\n"
          "\"Open\"=\"no end\n"
          "\"NoEquals\" \"x\"\n"
          "\"TooLong\"=dword:123456789\n"
          "\"BadHex\"=dword:xyz\n"
          "\"Good\"=dword:FFFFFFFF\n"
          "[HKLM\\Broken\n"
          "\"After\"=\"belongs to no key\"\n");
    auto values = psys::RegistryEnumValues("HKLM\\K");
    // One of the lines under K survives. A count of 1 also shows that the broken header ended K:
    // had K stayed open, "After" would have been added to it.
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].name, "Good");
    // Eight F digits fill the 32 bits exactly; the nine digits of TooLong are refused, not cut
    // short.
    EXPECT_EQ(values[0].dword, 0xFFFFFFFFu);
    EXPECT_FALSE(psys::RegistryKeyExists("HKLM\\Broken"));
}

// For the 32-bit view the node goes in directly after SOFTWARE, and the root comes back under its
// long name. A key that needs no change, such as one already below the node or outside machine
// software, is returned exactly as passed, short root name included.
TEST(RegistryView, ThirtyTwoBitViewOfMachineSoftwareIsBelowWow6432Node) {
    const struct {
        const char *key;
        psys::RegistryView view;
        const char *expected;
    } cases[] = {
        {"HKLM\\SOFTWARE\\Adobe\\Photoshop", psys::RegistryView::Bits32,
         "HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Adobe\\Photoshop"},
        {"HKEY_LOCAL_MACHINE\\software", psys::RegistryView::Bits32, "HKEY_LOCAL_MACHINE\\software\\WOW6432Node"},
        {"HKLM\\SOFTWARE\\Adobe", psys::RegistryView::Bits64, "HKLM\\SOFTWARE\\Adobe"},
        {"HKLM\\SOFTWARE\\Wow6432Node\\Adobe", psys::RegistryView::Bits32, "HKLM\\SOFTWARE\\Wow6432Node\\Adobe"},
        {"HKCR\\Photoshop.Image", psys::RegistryView::Bits32, "HKCR\\Photoshop.Image"},
        {"HKLM\\SYSTEM\\Setup", psys::RegistryView::Bits32, "HKLM\\SYSTEM\\Setup"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(psys::RegistryKeyInView(c.key, c.view), c.expected) << c.key;
}

} // namespace registry_test
