/*
 * Checks how drive-letter paths are judged against a real directory tree: whether an entry is a
 * symbolic link, whether it is a plain file, and whether one path lies within another. The fixture
 * builds the tree afresh for each test and maps it through the DRIVES setting, with T: as the
 * temporary folder and C: as the host root. The tests then pass tables of paths to the psys
 * functions and compare the answers, so the mapping must stand before the first lookup.
 */
#include "platform/sys/FolderScan.h"

#include "platform/sys/Settings.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

#include <cstdio>
#include <fstream>
#include <ftw.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace folder_scan_test {

// A temporary folder mapped as drive T:, with a small tree and some links in it.
class FolderScanTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::TempFolder> m_tempFolder;
    void SetUp() override {
        m_tempFolder = std::make_unique<testsupport::TempFolder>("vesk-scan");
        ASSERT_TRUE(m_tempFolder->Ok());
        root = m_tempFolder->Path();
        // Entries read drive:=folder and are separated by semicolons. Q: has no entry, which the
        // tables below rely on for their unmapped drive.
        psys::SetSettingOverride("DRIVES", "C:=/;T:=" + root);
        ASSERT_EQ(mkdir((root + "/F").c_str(), 0777), 0);
        ASSERT_EQ(mkdir((root + "/F/sub").c_str(), 0777), 0);
        ASSERT_EQ(mkdir((root + "/Fx").c_str(), 0777), 0);
        std::ofstream(root + "/F/file.txt") << "x";
        ASSERT_EQ(symlink((root + "/F").c_str(), (root + "/L").c_str()), 0);
        ASSERT_EQ(symlink((root + "/F/file.txt").c_str(), (root + "/file-link").c_str()), 0);
        // symlink does not check its target, so this succeeds although nowhere is not created.
        ASSERT_EQ(symlink((root + "/nowhere").c_str(), (root + "/dangling").c_str()), 0);
    }
    // googletest runs this even after a failed ASSERT in SetUp, so the DRIVES override does not
    // reach later tests.
    void TearDown() override {
        psys::ClearSettingOverride("DRIVES");
        m_tempFolder.reset();
    }

    std::string root;
};

TEST_F(FolderScanTest, TellsLinksAndPlainFiles) {
    const struct {
        const char16_t *text;
        // Judged on the last path element itself, without following it: file-link leads to a plain
        // file, yet it counts as a link and not as regular.
        bool link;
        bool regular;
    } cases[] = {
        {u"T:\\F\\file.txt", false, true}, {u"T:\\F", false, false},         {u"T:\\L", true, false},
        {u"T:\\file-link", true, false},   {u"T:\\dangling", true, false},   {u"T:\\missing", false, false},
        {u"T:\\L\\file.txt", false, true}, // a link on the way is followed; the entry is a file
        {u"Q:\\no-drive", false, false},   {u"C:\\dev\\null", false, false}, // a device is no plain file
    };
    for (const auto &c : cases) {
        const std::u16string text(c.text);
        EXPECT_EQ(psys::IsSymbolicLink(text), c.link) << std::string(text.begin(), text.end());
        EXPECT_EQ(psys::IsRegularFile(text), c.regular) << std::string(text.begin(), text.end());
    }
}

TEST_F(FolderScanTest, SameOrInsideGoesByWhereTextsLead) {
    // Links are resolved on both sides: T:\L\sub leads to F/sub and so lies in F, and F/sub lies
    // in L just as well.
    const struct {
        const char16_t *inner;
        const char16_t *outer;
        bool inside;
    } cases[] = {
        {u"T:\\F", u"T:\\F", true},
        {u"T:\\F\\sub", u"T:\\F", true},
        {u"T:\\F\\new\\deeper", u"T:\\F", true}, // not made yet
        {u"T:\\f\\SUB", u"T:\\F", true},         // spelt in another case
        {u"T:\\L\\sub", u"T:\\F", true},         // through a link
        {u"T:\\F\\sub", u"T:\\L", true},
        {u"T:\\F\\..\\F\\sub", u"T:\\F", true},
        {u"T:\\Fx", u"T:\\F", false}, // a longer name is no child
        {u"T:\\F", u"T:\\F\\sub", false},
        {u"T:\\other", u"T:\\F", false},
        {u"T:\\F", u"T:\\missing", false},
        {u"Q:\\x", u"T:\\F", false},
        {u"T:\\anything", u"C:\\", true}, // everything lies below the root
    };
    for (const auto &c : cases) {
        const std::u16string inner(c.inner);
        const std::u16string outer(c.outer);
        EXPECT_EQ(psys::IsSameOrInside(inner, outer), c.inside)
            << std::string(inner.begin(), inner.end()) << " in " << std::string(outer.begin(), outer.end());
    }
}

} // namespace folder_scan_test
