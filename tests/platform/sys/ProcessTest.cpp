// Starting programs: command lines read by the Windows rules and written back, programs started
// from argument vectors (a small recording program of the test writes what it got), their
// failures as system error numbers, and the shell's opener.
#include "platform/sys/Process.h"

#include "platform/sys/Settings.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace process_test {

using Args = std::vector<std::u16string>;

// Writes each argument in angle brackets on a line of its own to a file named after the script
// plus .out, so an empty argument still shows as <>.
const char kRecorder[] = "#!/bin/sh\nfor a in \"$@\"; do printf '<%s>\\n' \"$a\"; done > \"$0.out\"\n";

TEST(SplitCommandLine, FollowsTheWindowsArgumentRules) {
    // Backslashes are special only before a quote: each pair gives one backslash, and an odd one
    // left over makes the quote literal. So a\\"b c" gives a\b c, with the quote opening a quoted
    // part, while a\\\"b gives a\"b. Inside quotes a doubled quote stands for one, and a missing
    // closing quote ends with the line. A bare pair of quotes is one empty argument, but a line of
    // blanks has none.
    const struct {
        const char16_t *line;
        Args args;
    } cases[] = {
        {u"", {}},
        {u"  \t ", {}},
        {u"a b\tc", {u"a", u"b", u"c"}},
        {u" \"a b\" c", {u"a b", u"c"}},
        {u"\"\"", {u""}},
        {u"a\"b c\"d", {u"ab cd"}},
        {u"C:\\a\\b", {u"C:\\a\\b"}},
        {u"a\\\"b", {u"a\"b"}},
        {u"a\\\\\"b c\"", {u"a\\b c"}},
        {u"a\\\\\\\"b", {u"a\\\"b"}},
        {u"\"a\\\\\" b", {u"a\\", u"b"}},
        {u"\"say \"\"hi\"\"\"", {u"say \"hi\""}},
        {u"\"open end", {u"open end"}},
    };
    for (const auto &c : cases) {
        const std::u16string line(c.line);
        EXPECT_EQ(psys::SplitCommandLine(line), c.args) << std::string(line.begin(), line.end());
    }
}

TEST(JoinCommandLine, IsReadBackAsTheSameArguments) {
    // These are the arguments that are hard to quote: quotes, blanks, tabs, an empty one, and
    // backslashes at the end, which would swallow the closing quote if they weren't doubled.
    const Args cases[] = {
        {u"C:\\Images\\x.png", u"C:\\y.png"},
        {u"a\" \"b", u"c"},
        {u"ends in a backslash\\", u"\\\\server\\share\\"},
        {u"", u"two  blanks", u"\ttab"},
        {u"\\\"", u"\\\\\"\\"},
    };
    for (const Args &args : cases)
        EXPECT_EQ(psys::SplitCommandLine(psys::JoinCommandLine(args)), args);
    EXPECT_EQ(psys::JoinCommandLine({u"C:\\a.png", u"C:\\b.png"}), u" \"C:\\a.png\" \"C:\\b.png\"");
}

// Drive T: is the temporary folder, the recorder sits in it.
class StartedPrograms : public ::testing::Test {
protected:
    // The drive mapping lets the tests pass Windows paths: T:\rec.sh is rec.sh in the temporary
    // folder. The script needs its execute bit to be started directly.
    void SetUp() override {
        ASSERT_TRUE(m_temp.Ok());
        psys::SetSettingOverride("DRIVES", "C:=/;T:=" + m_temp.Path());
        m_temp.Write("rec.sh", kRecorder);
        ASSERT_EQ(chmod(m_temp.Local("rec.sh").c_str(), 0755), 0);
    }
    void TearDown() override {
        psys::ClearSettingOverride("DRIVES");
        psys::ClearSettingOverride("SHELL_OPEN");
    }

    std::string Recorded(int32_t pid) {
        // The output file is complete only once the program has ended, so the wait has to come
        // before the read.
        EXPECT_EQ(psys::WaitForStartedProgram(pid, 20000), 0);
        return m_temp.Read("rec.sh.out");
    }

    testsupport::TempFolder m_temp{"vesk-process"};
};

TEST_F(StartedPrograms, ArgumentsArriveAsGiven) {
    int32_t pid = 0;
    // The last argument would run commands if a shell read it; it must arrive letter for letter.
    ASSERT_EQ(psys::StartProgram(u"T:\\rec.sh", {u"plain", u"a\" \"b", u"with blank", u"", u"$(id) `id` ; |"}, &pid),
              0u);
    EXPECT_EQ(Recorded(pid), "<plain>\n<a\" \"b>\n<with blank>\n<>\n<$(id) `id` ; |>\n");
    // Once ended and collected, it is no longer waited for.
    EXPECT_EQ(psys::WaitForStartedProgram(pid, 0), -1);
}

TEST_F(StartedPrograms, CommandLineIsSplitIntoArguments) {
    int32_t pid = 0;
    // Without the C++ escapes the line is "T:\a b.png" x\"y "T:\c\\". The last part ends in two
    // backslashes, which give one and leave the quote free to close.
    ASSERT_EQ(psys::StartProgramWithCommandLine(u"T:\\rec.sh", u" \"T:\\a b.png\" x\\\"y \"T:\\c\\\\\"", &pid), 0u);
    EXPECT_EQ(Recorded(pid), "<T:\\a b.png>\n<x\"y>\n<T:\\c\\>\n");
}

TEST_F(StartedPrograms, FailuresAreSystemErrorNumbers) {
    m_temp.Write("plain.txt", "no program\n");
    ASSERT_EQ(mkdir(m_temp.Local("folder").c_str(), 0777), 0);
    // The literal is split because the E would otherwise belong to the hex escape. The result is
    // 13 bytes, 1 plus 12: it starts like an ELF program but has no valid header after that.
    m_temp.Write("bad.bin", std::string("\x7f"
                                        "ELF nonsense",
                                        13));
    ASSERT_EQ(chmod(m_temp.Local("bad.bin").c_str(), 0755), 0);
    // These are Windows error numbers: 2 for a file not found, 5 for access denied, here a file
    // without execute bit and a folder, and 193 for a bad program format.
    const struct {
        const char16_t *program;
        uint32_t error;
    } cases[] = {
        {u"T:\\missing.sh", 2}, {u"T:\\plain.txt", 5}, {u"T:\\folder", 5}, {u"T:\\bad.bin", 193}, {u"", 2},
    };
    for (const auto &c : cases) {
        const std::u16string program(c.program);
        EXPECT_EQ(psys::StartProgram(program, {u"x"}), c.error) << std::string(program.begin(), program.end());
    }
    // The length of 9 keeps the zero inside the argument. A C string would end at cut, so the call
    // is refused with 87, invalid parameter, instead of passing on a shortened argument.
    EXPECT_EQ(psys::StartProgram(u"T:\\rec.sh", {std::u16string(u"cut\0short", 9)}), 87u);
}

TEST_F(StartedPrograms, ShellOpenRunsTheConfiguredOpenerOnTheLocalFile) {
    psys::SetSettingOverride("SHELL_OPEN", m_temp.Local("rec.sh"));
    // The leading dash could be taken for an option; the opener gets the full local path, which
    // starts with the folder instead.
    m_temp.Write("-x.png", "image\n");
    int32_t pid = 0;
    // As with the Windows shell call, results above 32 mean success and lower ones are errors.
    EXPECT_GT(psys::ShellOpenFile(u"T:\\-x.png", &pid), 32);
    EXPECT_EQ(Recorded(pid), "<" + m_temp.Local("-x.png") + ">\n");

    // A missing file in an existing folder gives 2, a missing folder gives 3.
    EXPECT_EQ(psys::ShellOpenFile(u"T:\\missing.png"), 2);
    EXPECT_EQ(psys::ShellOpenFile(u"T:\\gone\\missing.png"), 3);
    // An opener that can't be found gives the same result whether it is set as a path or as a bare
    // name.
    psys::SetSettingOverride("SHELL_OPEN", m_temp.Local("no-opener"));
    EXPECT_EQ(psys::ShellOpenFile(u"T:\\-x.png"), psys::kShellOpenNoAssociation);
    psys::SetSettingOverride("SHELL_OPEN", "vesk-no-such-opener-anywhere");
    EXPECT_EQ(psys::ShellOpenFile(u"T:\\-x.png"), psys::kShellOpenNoAssociation);
}

} // namespace process_test
