#include "platform/sys/UserFolder.h"

#include "platform/sys/FileSystem.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace user_folder_test {

class UserFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.Ok());
        if (const char *old = std::getenv("TMPDIR")) {
            m_old = old;
            m_had = true;
        }
        setenv("TMPDIR", m_folder.Path().c_str(), 1);
        m_own = m_folder.Path() + "/app-" + std::to_string(geteuid());
    }
    void TearDown() override {
        if (m_had)
            setenv("TMPDIR", m_old.c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    testsupport::TempFolder m_folder{"user-folder"};
    std::string m_own;
    std::string m_old;
    bool m_had = false;
};

TEST_F(UserFolderTest, TheFolderIsMadeForTheUserAloneAndFoundAgain) {
    std::u16string text;
    ASSERT_TRUE(psys::GetUserTempFolder("app", text));
    std::string local;
    ASSERT_EQ(psys::MapToLocalPath(text, local), 0u);
    EXPECT_EQ(local, m_own);
    struct stat st;
    ASSERT_EQ(lstat(m_own.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    std::u16string again;
    ASSERT_TRUE(psys::GetUserTempFolder("app", again));
    EXPECT_EQ(again, text);

    for (const char *bad : {"", ".", "..", "a/b", "a\\b"}) {
        std::u16string out(u"stale");
        EXPECT_FALSE(psys::GetUserTempFolder(bad, out)) << bad;
        EXPECT_TRUE(out.empty()) << bad;
    }
}

TEST_F(UserFolderTest, WhatSomeoneElseCouldHavePlantedIsRefused) {
    // A link to a folder of the right kind: not followed.
    const std::string elsewhere = m_folder.Local("elsewhere");
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
    ASSERT_EQ(symlink(elsewhere.c_str(), m_own.c_str()), 0);
    std::u16string text;
    EXPECT_FALSE(psys::GetUserTempFolder("app", text));
    ASSERT_EQ(unlink(m_own.c_str()), 0);

    // A folder others may enter or write to, and a plain file.
    ASSERT_EQ(mkdir(m_own.c_str(), 0700), 0);
    ASSERT_EQ(chmod(m_own.c_str(), 0770), 0);
    EXPECT_FALSE(psys::GetUserTempFolder("app", text));
    ASSERT_EQ(chmod(m_own.c_str(), 0700), 0);
    EXPECT_TRUE(psys::GetUserTempFolder("app", text));
    ASSERT_EQ(rmdir(m_own.c_str()), 0);
    m_folder.Write("app-" + std::to_string(geteuid()), "file");
    EXPECT_FALSE(psys::GetUserTempFolder("app", text));
}

} // namespace user_folder_test
