// The export log on disk: byte-order mark and CR LF, the start and end lines, the settings block
// with its texts ("???" for values without one), the code-page pass, a second open replacing the
// file, and an open into a missing folder.
#include "app/contracts/ExportSettings.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "modules/export/ExportLogFile.h"
#include "tests/modules/export/ExportRunHostDouble.h"
#include "tests/modules/export/ExportTestTexts.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace export_log_file_test {

using exporttest::WinPath;
using testsupport::Narrow;
using testsupport::W;

// Binary mode keeps the byte-order mark and each CR LF as they stand on disk. A file that can't be
// opened yields an empty string, so a missing log shows up as a failed comparison.
std::string Bytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The local path is turned into its Windows text first, because the path object is told to read
// platform text.
ZTWPath Folder(const std::string &local) {
    return ZTWPath(W(WinPath(local)), ZTWPath::PLATFORM_PATH_TYPE);
}

// Writes one log with a known settings block, then compares the raw bytes. The file is read only
// after Close, and a second log is then opened over it.
TEST(ExportLogFileTest, SettingsBlockAndClosingLinesOnDisk) {
    testsupport::TempFolder folder("vesk-export-log");
    ASSERT_TRUE(folder.Ok());
    ExportSettings settings;
    settings.mode = 7;
    settings.folder = Folder(folder.Path());
    settings.useFolio = 1;
    settings.removeStrikes = 1;
    // Three kinds of entry: 0 and 5 have texts, while 9 has none and leaves nothing after the
    // slash ("EPS / ").
    settings.imageTypeModes = {{W("<none>"), 0}, {W("TIFF"), 5}, {W("EPS"), 9}};
    ExportLogFile log;
    ASSERT_EQ(log.Open(settings.folder), 0);
    EXPECT_EQ(Narrow(log.GetPathText()), WinPath(folder.Local("logfile.txt")));
    log.WriteSettings(settings, 12, 1);
    EXPECT_TRUE(log.IsClean());
    // The code-page pass keeps the two German letters, which land as the UTF-8 pairs C3 B6 and C3
    // 9F, but turns the Cyrillic one into "?".
    log.WriteText(W("Größe Ж"), 0);
    EXPECT_TRUE(log.IsClean());
    // The second argument marks an error: 1 ends the clean state, while the 0 above left it.
    log.WriteText(W("Error: something"), 1);
    EXPECT_FALSE(log.IsClean());
    log.Close();
    EXPECT_FALSE(log.IsOpen());
    EXPECT_EQ(Narrow(log.GetPathText()), "");
    // A write after Close must neither fail nor reach the file; the search for this text further
    // down proves it.
    log.WriteText(W("after the close"), 0);

    const std::string bytes = Bytes(folder.Local("logfile.txt"));
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    ASSERT_EQ(bytes.rfind("\xEF\xBB\xBF\r\nExport: ", 0), 0u);
    const size_t settingsAt = bytes.find("\r\n\r\nExport settings\r\n");
    ASSERT_NE(settingsAt, std::string::npos);
    // The literal is split after \x9F because a hex escape would swallow the following "e" as
    // another digit. The text stops at the closing "Export: ", and what follows it on that line is
    // not compared.
    const std::string expected =
        "\r\n\r\nExport settings\r\nMode: ???\r\nVisible: ???\r\nPath: " + WinPath(folder.Path()) +
        "\r\nCurrent document: No\r\nUse folio: Yes\r\nAssigned assets: No\r\n"
        "Correct file extension: No\r\nAsset info: No\r\nAdjust asset size: No\r\n"
        "Remove strikes: Yes\r\n\r\nImage types / export modes\r\n"
        "<none> / With original assets\r\nTIFF / VFS export\r\nEPS / \r\n\r\n"
        "Gr\xC3\xB6\xC3\x9F"
        "e ?\r\nError: something\r\n" +
        std::string(60, '-') + "\r\n\r\nExport: ";
    EXPECT_EQ(bytes.substr(settingsAt, expected.size()), expected);
    EXPECT_EQ(bytes.find("after the close"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // No bare line feed anywhere.
    for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
        ASSERT_EQ(bytes[at - 1], '\r') << at;

    // A second run's log replaces the first.
    ExportLogFile second;
    // Both opens use the same folder and so the same logfile.txt. The old settings block must be
    // gone, not merely pushed down by an appended start line.
    ASSERT_EQ(second.Open(settings.folder), 0);
    second.Close();
    const std::string replaced = Bytes(folder.Local("logfile.txt"));
    EXPECT_EQ(replaced.find("Export settings"), std::string::npos);
    EXPECT_EQ(replaced.rfind("\xEF\xBB\xBF\r\nExport: ", 0), 0u);
}

// Every word of the log is a text of the resources, in the interface language.
TEST(ExportLogFileTest, TheLogsWordsAreTheTextsOfTheResources) {
    testsupport::TempFolder folder("vesk-export-log");
    ASSERT_TRUE(folder.Ok());
    ExportSettings settings;
    settings.mode = 0;
    settings.folder = Folder(folder.Path());
    settings.useFolio = 1;
    settings.imageTypeModes = {{W("TIFF"), 5}};
    // From here on texts come out as bracketed number pairs. It has to exist before Open, which
    // already writes the start line.
    exporttest::NamingTexts named;
    ExportLogFile log;
    ASSERT_EQ(log.Open(settings.folder), 0);
    log.WriteSettings(settings, 55, 1);
    log.Close();
    const std::string bytes = Bytes(folder.Local("logfile.txt"));
    const std::string expected = "\xEF\xBB\xBF\r\n[6:2640]: ";
    ASSERT_EQ(bytes.rfind(expected, 0), 0u) << bytes;
    // Mode 0 gives 2645 and classes 55 give 2648. Of the yes/no lines only the folio one is set,
    // so it alone ends in [6:2] and the others in [6:3]. The type name TIFF comes from the
    // settings and stays as it is, while its mode 5 becomes 2660.
    const std::string settingsBlock = "\r\n\r\n[6:2641]\r\n[6:2642][6:2645]\r\n[6:2643][6:2648]\r\n[6:2644]" +
                                      WinPath(folder.Path()) +
                                      "\r\n[6:2653][6:3]\r\n[6:2654][6:2]\r\n[6:594][6:3]\r\n[6:2655][6:3]\r\n"
                                      "[6:2656][6:3]\r\n[6:2657][6:3]\r\n[6:2658][6:3]\r\n\r\n[6:2659]\r\n"
                                      "TIFF / [6:2660]\r\n\r\n";
    EXPECT_NE(bytes.find(settingsBlock), std::string::npos) << bytes;
    // The closing line under the dashes uses the same text number as the start line.
    EXPECT_NE(bytes.find(std::string(60, '-') + "\r\n\r\n[6:2640]: "), std::string::npos) << bytes;
}

TEST(ExportLogFileTest, AMissingFolderTakesNoLog) {
    testsupport::TempFolder folder("vesk-export-log");
    ASSERT_TRUE(folder.Ok());
    ExportLogFile log;
    // Open does not create the folder: it returns the error, stays closed and keeps no path, so a
    // caller can go on without a log.
    EXPECT_EQ(log.Open(Folder(folder.Local("absent"))), ZTErr::FILE_DIRNOTF);
    EXPECT_FALSE(log.IsOpen());
    EXPECT_EQ(Narrow(log.GetPathText()), "");
    EXPECT_FALSE(std::filesystem::exists(folder.Local("absent")));

    // Its explanation is the text of the resources.
    testsupport::ErrorRecorder errors(testsupport::ErrorRecorder::Catalogue::HexMessages);
    exporttest::NamingTexts named;
    // The open is repeated because the recorder and the numbered texts must both be in place when
    // the error is raised.
    EXPECT_EQ(log.Open(Folder(folder.Local("absent"))), ZTErr::FILE_DIRNOTF);
    EXPECT_EQ(errors.Context(ZTErr::FILE_DIRNOTF), "[16:22]");
}

TEST(ExportLogFileTest, TextsOfTheSettings) {
    struct Case {
        int32_t value;
        const char *mode, *visible, *image;
    } cases[] = {
        {0, "Collect for print", "???", "With original assets"},
        {1, "Collect for translation", "???", "Without assets"},
        {2, "List of asset components", "???", "Without TIFF assets"},
        {3, "???", "???", "Without TIFF and EPS assets"},
        {4, "???", "???", "With FPO assets"},
        {5, "???", "???", "VFS export"},
        {55, "???", "Complete document", ""},
        {49, "???", "Only local components", ""},
        {50, "???", "Only global components", ""},
        {23, "???", "Only black boxes", ""},
        {39, "???", "Only colored boxes", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Narrow(ExportLogFile::ModeText(c.value)), c.mode) << c.value;
        EXPECT_EQ(Narrow(ExportLogFile::VisibleText(c.value)), c.visible) << c.value;
        EXPECT_EQ(Narrow(ExportLogFile::ImageModeText(c.value)), c.image) << c.value;
    }
}

} // namespace export_log_file_test
