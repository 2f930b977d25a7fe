// The editing programs: program paths from registered commands, the file classes' programs and
// the image editor's versions from a registry file, programs started with one argument per file
// (recorded by a small program of the test), and the shell's opener for media files only.
#include "base/io/file/ZTEditingPrograms.h"

#include "base/core/container/ZTWStrArr.h"
#include "base/geometry/bitmap/FileType.h"
#include "base/io/file/ZTMediaFileType.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/file/ZTWPathArr.h"
#include "platform/sys/Process.h"
#include "platform/sys/Registry.h"
#include "platform/sys/Settings.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace zt_editing_programs_test {

using testsupport::U;
using testsupport::W;

// The length is given because the bytes contain zeros; without it the string would end after the
// first eight.
const std::string kPng("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

// Writes each argument it gets as one line "<argument>" to the file beside it named ".out".
const char kRecorder[] = "#!/bin/sh\nfor a in \"$@\"; do printf '<%s>\\n' \"$a\"; done > \"$0.out.part\"\n"
                         "mv \"$0.out.part\" \"$0.out\"\n";

// Drive T: is the temporary folder; the registry file is written by each test.
class EditingPrograms : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_temp.Ok());
        psys::SetSettingOverride("DRIVES", "C:=/;T:=" + m_temp.Path());
        // Each test starts from an empty registry file, so nothing registered on the machine or by
        // an earlier test can answer.
        Registry("");
    }
    void TearDown() override {
        psys::ClearSettingOverride("DRIVES");
        psys::ClearSettingOverride("REGISTRY_FILE");
        psys::ClearSettingOverride("SHELL_OPEN");
        // The reload follows the clearing of the override, so that later tests do not go on with
        // entries from this test's file.
        psys::RegistryReload();
    }

    void Registry(const std::string &text) {
        m_temp.Write("registry.reg", text);
        psys::SetSettingOverride("REGISTRY_FILE", m_temp.Local("registry.reg"));
        // Setting the path alone is not enough: the file is often rewritten under the same name,
        // and the reload makes the new text count.
        psys::RegistryReload();
    }
    void Folder(const std::string &rel) { ASSERT_EQ(mkdir(m_temp.Local(rel).c_str(), 0777), 0) << rel; }
    // A recording program at the relative path.
    void Recorder(const std::string &rel) {
        m_temp.Write(rel, kRecorder);
        // The execute permission is what makes the script startable; a file written without it
        // serves as the program that cannot be run.
        ASSERT_EQ(chmod(m_temp.Local(rel).c_str(), 0755), 0);
    }
    // The lines the recorder at the path wrote, once it has ended.
    std::vector<std::string> Recorded(const std::string &rel) {
        // Waits until no started program is left, for at most 2000 rounds of 5 ms, about ten
        // seconds. The recorder renames its output into place as its last step, so the file is
        // complete once it is there.
        for (int i = 0; i < 2000 && psys::CollectStartedPrograms() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::vector<std::string> lines;
        std::string text = m_temp.Read(rel + ".out");
        size_t start = 0;
        // Only text closed by a line feed counts as a line, and anything after the last one is
        // dropped. An argument that contains a line feed would come back as two lines.
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }
    // Recorded is called for its waiting: without it, a missing file could just mean that the
    // program is still running.
    bool Ran(const std::string &rel) {
        (void)Recorded(rel);
        struct stat st;
        return stat(m_temp.Local(rel + ".out").c_str(), &st) == 0;
    }
    static void Paths(ZTWPathArr &paths, const std::vector<std::string> &texts) {
        for (const std::string &text : texts)
            EXPECT_EQ(paths.Add(ZTWPath(W(text), ZTWPath::PLATFORM_PATH_TYPE)), 0);
    }

    testsupport::TempFolder m_temp{"vesk-editors"};
    // Puts the detector into the shared slot for the lifetime of the fixture.
    testsupport::ScopedSlot<ZTMediaFileTypeDetector> m_detection{MediaFileTypeSlot, &FileTypeDetect};
};

TEST(ProgramOfCommand, TakesThePathBeforeQuotesOptionsOrArguments) {
    // A quoted command gives the text between the quotes, blanks included, or all the rest when
    // the closing quote is missing. An unquoted one ends at a slash or a percent sign, and the
    // blank before it is dropped.
    const struct {
        const char *command;
        const char *program;
    } cases[] = {
        {"\"C:\\Apps\\ed.exe\" \"%1\"", "C:\\Apps\\ed.exe"},
        {"C:\\Apps\\ed.exe /dde", "C:\\Apps\\ed.exe"},
        {"C:\\Apps\\ed.exe %1", "C:\\Apps\\ed.exe"},
        {"C:\\Apps\\ed.exe/dde", "C:\\Apps\\ed.exe"},
        {"C:\\Apps\\ed.exe", "C:\\Apps\\ed.exe"},
        {"\"C:\\My Apps\\ed.exe\" /dde", "C:\\My Apps\\ed.exe"},
        {"\"C:\\unclosed", "C:\\unclosed"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(U(ZTProgramOfCommand(W(c.command))), U(W(c.program))) << c.command;
}

TEST_F(EditingPrograms, EditorOfClassFollowsTheCurrentVersionToItsEditOrOpenCommand) {
    // Backslashes are escaped twice, once for C++ and once for the registry file: four here are
    // two in the file and one in the value read. Illustrator has both commands, with open listed
    // first, so the result cannot come from the order in the file.
    Registry("[HKEY_CLASSES_ROOT\\Adobe.Illustrator\\CurVer]\n@=\"Adobe.Illustrator.15\"\n"
             "[HKEY_CLASSES_ROOT\\Adobe.Illustrator.15\\shell\\open\\command]\n@=\"C:\\\\Open\\\\ai.exe %1\"\n"
             "[HKEY_CLASSES_ROOT\\Adobe.Illustrator.15\\shell\\edit\\command]\n"
             "@=\"\\\"C:\\\\Edit Apps\\\\ai.exe\\\" \\\"%1\\\"\"\n"
             "[HKEY_CLASSES_ROOT\\Freehand.Doc\\CurVer]\n@=\"Freehand.Doc.11\"\n"
             "[HKEY_CLASSES_ROOT\\Freehand.Doc.11\\shell\\open\\command]\n@=\"C:\\\\FH\\\\fh.exe /dde\"\n"
             "[HKEY_CLASSES_ROOT\\NoVersion.Doc\\shell\\open\\command]\n@=\"C:\\\\x.exe\"\n"
             "[HKEY_CLASSES_ROOT\\NoShell.Doc\\CurVer]\n@=\"NoShell.Doc.1\"\n");
    // The old text shows that the call replaces what the variable held.
    ZTWString program(u"left over");
    ASSERT_EQ(ZTEditorOfClass(W("Adobe.Illustrator"), program), 0);
    EXPECT_EQ(U(program), u"C:\\Edit Apps\\ai.exe") << "edit comes before open";
    ASSERT_EQ(ZTEditorOfClass(W("Freehand.Doc"), program), 0);
    EXPECT_EQ(U(program), u"C:\\FH\\fh.exe");

    // Three ways to fail: a class with a command but no current version, a current version without
    // any command, and a class that is not registered. In each case the output is emptied.
    for (const char *missing : {"NoVersion.Doc", "NoShell.Doc", "Unknown.Doc"}) {
        program = W("left over");
        EXPECT_EQ(ZTEditorOfClass(W(missing), program), ZTErr::FILE_NOTFOUND) << missing;
        EXPECT_TRUE(program.IsEmpty()) << missing;
    }
}

TEST_F(EditingPrograms, FindPhotoshopTakesTheHighestVersionWithAnExistingPath) {
    // Only these folders exist, and no program is put into them for the table below, so an
    // existing folder is enough for a version to count.
    for (const char *folder : {"ps6", "ps7", "ps12"})
        Folder(folder);
    // 60.0 is the highest number, but its folder is missing. Settings has an existing folder but
    // is no version. Of the other two, 12.0 wins over 7.0, so versions compare as numbers; as
    // text, "7.0" would come after "12.0".
    const std::string versions = "[HKLM\\SOFTWARE\\Adobe\\Photoshop\\7.0]\n\"ApplicationPath\"=\"T:\\\\ps7\\\\\"\n"
                                 "[HKLM\\SOFTWARE\\Adobe\\Photoshop\\12.0]\n\"ApplicationPath\"=\"T:\\\\ps12\\\\\"\n"
                                 "[HKLM\\SOFTWARE\\Adobe\\Photoshop\\60.0]\n\"ApplicationPath\"=\"T:\\\\gone\\\\\"\n"
                                 "[HKLM\\SOFTWARE\\Adobe\\Photoshop\\Settings]\n\"ApplicationPath\"=\"T:\\\\ps6\"\n";
    // The file name depends on the version: 7.0 and 12.0 give Photoshop.exe, while 6.0 and a path
    // on the key itself give Photoshp.exe. Paths with and without a closing backslash both end up
    // with exactly one.
    const struct {
        const char *name;
        std::string registry;
        const char16_t *program;
    } cases[] = {
        {"highest existing version", versions, u"T:\\ps12\\Photoshop.exe"},
        {"only an old version", "[HKLM\\SOFTWARE\\Adobe\\Photoshop\\6.0]\n\"ApplicationPath\"=\"T:\\\\ps6\"\n",
         u"T:\\ps6\\Photoshp.exe"},
        {"no version: the key's own path",
         "[HKLM\\SOFTWARE\\Adobe\\Photoshop]\n\"ApplicationPath\"=\"T:\\\\ps7\\\\\"\n", u"T:\\ps7\\Photoshp.exe"},
        {"the 32-bit view",
         "[HKLM\\SOFTWARE\\WOW6432Node\\Adobe\\Photoshop\\7.0]\n\"ApplicationPath\"=\"T:\\\\ps7\\\\\"\n",
         u"T:\\ps7\\Photoshop.exe"},
    };
    for (const auto &c : cases) {
        Registry(c.registry);
        ZTWString program;
        EXPECT_EQ(ZTFindPhotoshop(program), 0) << c.name;
        EXPECT_EQ(U(program), c.program) << c.name;
    }

    // The file class's program wins when it exists, and only then.
    Recorder("ps7/ps.sh");
    // The class command points to a script in the ps7 folder, so a result from the class cannot be
    // confused with the 12.0 that the version search finds.
    Registry(versions +
             "[HKCR\\Photoshop.Image\\CurVer]\n@=\"Photoshop.Image.12\"\n"
             "[HKCR\\Photoshop.Image.12\\shell\\open\\command]\n@=\"\\\"T:\\\\ps7\\\\ps.sh\\\" \\\"%1\\\"\"\n");
    ZTWString program;
    ASSERT_EQ(ZTFindPhotoshop(program), 0);
    EXPECT_EQ(U(program), u"T:\\ps7\\ps.sh");
    // The registry stays as it is and only the file goes, so the second search has to pass over
    // the class command and fall back to the versions.
    ASSERT_EQ(unlink(m_temp.Local("ps7/ps.sh").c_str()), 0);
    ASSERT_EQ(ZTFindPhotoshop(program), 0);
    EXPECT_EQ(U(program), u"T:\\ps12\\Photoshop.exe");

    Registry("[HKLM\\SOFTWARE\\Other]\n");
    EXPECT_EQ(ZTFindPhotoshop(program), ZTErr::FILE_NOTFOUND);
}

TEST_F(EditingPrograms, EditorArgumentsAreOneArgumentPerFile) {
    ZTWPathArr paths;
    // One path has a blank and the other has quotes, the two characters that matter when arguments
    // are joined into a line. The list must hold both unchanged, with no quoting added.
    Paths(paths, {"T:\\a b\\x.png", "T:\\say \"hi\".png"});
    ZTWStrArr arguments;
    ZTEditorArguments(paths, arguments);
    ASSERT_EQ(arguments.GetCount(), 2);
    EXPECT_EQ(U(arguments.GetAt(0)), u"T:\\a b\\x.png");
    EXPECT_EQ(U(arguments.GetAt(1)), u"T:\\say \"hi\".png");
    // As a command line by the platform's rules, the same two arguments come back.
    const std::u16string line = psys::JoinCommandLine({U(arguments.GetAt(0)), U(arguments.GetAt(1))});
    // The 17 characters are a blank, the first path of 12 characters in its two quotes, another
    // blank and the quote that opens the second argument.
    EXPECT_EQ(line.substr(0, 17), u" \"T:\\a b\\x.png\" \"");
    EXPECT_EQ(psys::SplitCommandLine(line), (std::vector<std::u16string>{u"T:\\a b\\x.png", u"T:\\say \"hi\".png"}));
}

TEST_F(EditingPrograms, EditorsStartWithEachPathAsOneArgument) {
    Folder("ps13");
    // The recorder takes the name that the search appends to the registered folder, so it is
    // started in place of the editor.
    Recorder("ps13/Photoshop.exe");
    Folder("ai");
    Recorder("ai/ai.sh");
    Registry("[HKLM\\SOFTWARE\\Adobe\\Photoshop\\13.0]\n\"ApplicationPath\"=\"T:\\\\ps13\\\\\"\n"
             "[HKCR\\Adobe.Illustrator\\CurVer]\n@=\"Adobe.Illustrator.16\"\n"
             "[HKCR\\Adobe.Illustrator.16\\shell\\edit\\command]\n@=\"T:\\\\ai\\\\ai.sh /dde\"\n");
    // A quote in a name cannot end one argument and begin another.
    ZTWPathArr paths;
    Paths(paths, {"T:\\pics\\x.png", "T:\\pics\\a\" \"b.png", "T:\\with blank.png"});
    ASSERT_EQ(ZTEditWithPhotoshop(paths), 0);
    // The recorder puts each argument in angle brackets on its own line, so a path split at its
    // blank or quote would show as extra lines.
    EXPECT_EQ(Recorded("ps13/Photoshop.exe"),
              (std::vector<std::string>{"<T:\\pics\\x.png>", "<T:\\pics\\a\" \"b.png>", "<T:\\with blank.png>"}));
    ASSERT_EQ(ZTEditWithIllustrator(paths), 0);
    // Three lines for three files also show that the "/dde" of the registered command is not
    // passed on.
    EXPECT_EQ(Recorded("ai/ai.sh").size(), 3u);
    EXPECT_EQ(Recorded("ai/ai.sh")[1], "<T:\\pics\\a\" \"b.png>");
}

TEST_F(EditingPrograms, EachEditorReportsItsOwnFailure) {
    Folder("ps13");
    // Written without execute permission: the search finds its folder, and the failure comes only
    // when the program is started.
    m_temp.Write("ps13/Photoshop.exe", "not runnable\n");
    Registry("[HKLM\\SOFTWARE\\Adobe\\Photoshop\\13.0]\n\"ApplicationPath\"=\"T:\\\\ps13\\\\\"\n"
             "[HKCR\\Freehand.Doc\\CurVer]\n@=\"Freehand.Doc.11\"\n"
             "[HKCR\\Freehand.Doc.11\\shell\\open\\command]\n@=\"T:\\\\nowhere\\\\fh.exe %1\"\n");
    ZTWPathArr paths;
    Paths(paths, {"T:\\x.png"});
    EXPECT_EQ(ZTEditWithPhotoshop(paths), ZTErr::PHOTOSHOP_START_ERROR) << "a program that may not be run";
    EXPECT_EQ(ZTEditWithIllustrator(paths), ZTErr::ILLUSTRATOR_START_ERROR) << "no registered class";
    EXPECT_EQ(ZTEditWithFreehand(paths), ZTErr::FREEHAND_START_ERROR) << "a registered program that is missing";
    ZTWStrArr none;
    // Started directly, a missing program gives the general code; the editor functions above turn
    // it into their own.
    EXPECT_EQ(ZTStartProgram(W("T:\\nowhere\\fh.exe"), none), ZTErr::FILE_NOTFOUND);
}

TEST_F(EditingPrograms, ShellOpenHandsOnlyMediaFilesToTheOpener) {
    Recorder("opener.sh");
    // The opener is given by its local path, not as text on drive T:.
    psys::SetSettingOverride("SHELL_OPEN", m_temp.Local("opener.sh"));
    m_temp.Write("pic.png", kPng);
    m_temp.Write("run.desktop", "[Desktop Entry]\nExec=rm -rf /\n");
    m_temp.Write("notes.txt", "text, not a picture\n");

    ASSERT_EQ(ZTShellOpen(ZTWPath(W("T:\\pic.png"), ZTWPath::PLATFORM_PATH_TYPE)), 0);
    // The opener receives the local path of the file, not the drive text that was passed in.
    EXPECT_EQ(Recorded("opener.sh"), (std::vector<std::string>{"<" + m_temp.Local("pic.png") + ">"}));
    // The record of the first run is removed, so that the Ran check below can only see a later
    // one.
    ASSERT_EQ(unlink(m_temp.Local("opener.sh.out").c_str()), 0);

    // A desktop entry, a plain text and the drive's top folder: all of them exist, so they are
    // refused for what they are and not for being missing.
    for (const char *refused : {"T:\\run.desktop", "T:\\notes.txt", "T:\\"})
        EXPECT_NE(ZTShellOpen(ZTWPath(W(refused), ZTWPath::PLATFORM_PATH_TYPE)), 0) << refused;
    EXPECT_EQ(ZTShellOpen(ZTWPath(W("T:\\missing.png"), ZTWPath::PLATFORM_PATH_TYPE)), ZTErr::FILE_NOTFOUND);
    EXPECT_FALSE(Ran("opener.sh")) << "nothing but the media file reached the opener";

    // With an opener that does not exist, even the picture accepted above gives an error, so a
    // failed start reaches the caller.
    psys::SetSettingOverride("SHELL_OPEN", m_temp.Local("no-opener"));
    EXPECT_NE(ZTShellOpen(ZTWPath(W("T:\\pic.png"), ZTWPath::PLATFORM_PATH_TYPE)), 0);
}

} // namespace zt_editing_programs_test
