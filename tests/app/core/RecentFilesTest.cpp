// The recent-documents list in the INI file: entries written and read back in order, the parse of
// entries written by hand, and the clear that empties the section.
#include "app/core/RecentFiles.h"

#include "app/contracts/DocParam.h"
#include "base/core/misc/ConfigW.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace recent_files_test {

TEST(RecentFilesTest, EntriesAreParsedBackIntoTheFieldsTheyWereWrittenFrom) {
    DocParam job;
    job._nDvfKey = 11;
    job._nPavKey = 7;
    job._nKavKey = 99;
    job._nContentKavKey = 2;
    job._nAquKavKey = 3;
    const std::string entry = FormatRecentFileEntry("Autumn (flyer) $(1)", job);
    EXPECT_EQ(entry, "$(11)$(7)$(2)$(3)$(Autumn (flyer) $(1))");
    // A field whose number the entry does not hold keeps what it held before the parse.
    constexpr int32_t kBefore = -5;
    const struct {
        std::string entry;
        int32_t accepted;
        std::string name;
        int32_t dvf, pav, content, aqu;
    } cases[] = {
        {entry, 1, "Autumn (flyer) $(1)", 11, 7, 2, 3},
        {"$(12)$(3)$(0)$(5)$(Catalogue)", 1, "Catalogue", 12, 3, 0, 5},
        {"$(12)$(3)$(Catalogue)", 1, "Catalogue", 12, 3, kBefore, kBefore},
        {"$(12)$(3)$(7)$(Catalogue)", 1, "Catalogue", 12, 3, 7, kBefore},
        {"$(1)$(2)$(3)$(4)$(Shop (new))", 1, "Shop (new)", 1, 2, 3, 4},
        // Keys of ten digits, up to the largest a key holds; leading zeros count for nothing.
        {"$(1000000000)$(2147483647)$(0000000000012)$(4)$(Big)", 1, "Big", 1000000000, 2147483647, 12, 4},
        {"$(2147483648)$(7)$(110)$(111)$(Flyer)", 0, "", 0, 0, 0, 0},
        {"$(610)$(99999999999999999999)$(110)$(111)$(Flyer)", 0, "", 0, 0, 0, 0},
        {"$(610)$(Flyer)", 0, "", 0, 0, 0, 0},
        {"$(610)$()$(110)$(111)$(Flyer)", 0, "", 0, 0, 0, 0},
        {"$(610)$(7)$(110)$(111)$()", 0, "", 0, 0, 0, 0},
        {"$(6a0)$(7)$(110)$(111)$(Flyer)", 0, "", 0, 0, 0, 0},
        {"$(-6)$(7)$(110)$(111)$(Flyer)", 0, "", 0, 0, 0, 0},
        {"$(610)$(7)$(110)$(111)$(Flyer", 0, "", 0, 0, 0, 0},
        {"", 0, "", 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        DocParam read;
        read._nKavKey = kBefore;
        read._nContentKavKey = kBefore;
        read._nAquKavKey = kBefore;
        std::string name;
        ASSERT_EQ(ParseRecentFileEntry(c.entry, name, read), c.accepted);
        if (!c.accepted)
            continue;
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(read._nDvfKey, c.dvf);
        EXPECT_EQ(read._nPavKey, c.pav);
        EXPECT_EQ(read._nContentKavKey, c.content);
        EXPECT_EQ(read._nAquKavKey, c.aqu);
        EXPECT_EQ(read._nKavKey, kBefore) << "the entry holds no catalogue variant of the document itself";
    }
}

TEST(RecentFilesTest, TheListOfADatabaseIsWrittenReadBackAndCleared) {
    testsupport::TempFolder folder("vesk-recent-files");
    ASSERT_TRUE(folder.Ok());
    ConfigW ini((folder.Path() + "/VeskCS.ini").c_str());
    std::vector<std::string> entries;
    for (int i = 0; i < 10; ++i)
        entries.push_back("$(" + std::to_string(600 + i) + ")$(0)$(0)$(0)$(Document " + std::to_string(i) + ")");
    ASSERT_EQ(WriteRecentFiles(&ini, "CS1", "demo", entries), 0);
    std::vector<std::string> read;
    ASSERT_EQ(ReadRecentFiles(&ini, "CS1", "demo", read), 0);
    EXPECT_EQ(read, entries);
    // Another database has a list of its own.
    ASSERT_EQ(ReadRecentFiles(&ini, "CS1", "other", read), 0);
    EXPECT_TRUE(read.empty());
    // A shorter list replaces the longer one whole.
    ASSERT_EQ(WriteRecentFiles(&ini, "CS1", "demo", {entries[3], entries[1]}), 0);
    ASSERT_EQ(ReadRecentFiles(&ini, "CS1", "demo", read), 0);
    EXPECT_EQ(read, (std::vector<std::string>{entries[3], entries[1]}));
    ASSERT_EQ(ClearRecentFiles(&ini, "CS1", "demo"), 0);
    ASSERT_EQ(ReadRecentFiles(&ini, "CS1", "demo", read), 0);
    EXPECT_TRUE(read.empty());
    ini.m_section = "RecentFilesCS1demo";
    ZTString keys;
    (void)ini.GetString(nullptr, keys, "");
    EXPECT_EQ(keys.GetLength(), 0);
    EXPECT_NE(ReadRecentFiles(nullptr, "CS1", "demo", read), 0);
}

// A description with line breaks cannot add lines or sections to the INI file that also holds
// the login settings: the entry is written on one line, and an entry handed over with breaks too.
TEST(RecentFilesTest, LineBreaksAndOtherControlCharactersNeverReachTheIniFile) {
    DocParam job;
    job._nDvfKey = 610;
    const std::string entry = FormatRecentFileEntry("Autumn\r\n[Login]\nPassword=x\t\x7f", job);
    EXPECT_EQ(entry, "$(610)$(0)$(0)$(0)$(Autumn[Login]Password=x)");
    testsupport::TempFolder folder("vesk-recent-lines");
    ASSERT_TRUE(folder.Ok());
    ConfigW ini((folder.Path() + "/VeskCS.ini").c_str());
    ASSERT_EQ(WriteRecentFiles(&ini, "CS1", "demo", {entry, "$(611)$(0)$(0)$(0)$(Winter\n[Other]\nKey=1)"}), 0);
    std::vector<std::string> read;
    ASSERT_EQ(ReadRecentFiles(&ini, "CS1", "demo", read), 0);
    EXPECT_EQ(read, (std::vector<std::string>{entry, "$(611)$(0)$(0)$(0)$(Winter[Other]Key=1)"}));
    for (const char *section : {"Login", "Other"}) {
        ini.m_section = section;
        ZTString keys;
        (void)ini.GetString(nullptr, keys, "");
        EXPECT_EQ(keys.GetLength(), 0) << section;
    }
    std::string name;
    DocParam back;
    ASSERT_EQ(ParseRecentFileEntry(read[0], name, back), 1);
    EXPECT_EQ(name, "Autumn[Login]Password=x");
}

} // namespace recent_files_test
