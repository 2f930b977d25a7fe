// The automation's report writer and the dated log of the user-interface module: one line per
// flush by its class, the palette's filter and switches, the file opened for appending with its
// byte-order mark and CR LF lines, and a run with no palette open.
#include "modules/automation/AutomatLogPath.h"
#include "modules/automation/AutomatLogWriter.h"
#include "modules/automation/IAutomatLogPanel.h"
#include "modules/automation/ModAutomatOldUI.h"

#include "app/core/AppTxtHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "ix/core/IxExportUtils.h"
#include "ix/objects/IxErrors.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileSystem.h"
#include "tests/support/PinnedTimeZone.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace automat_log_test {

using testsupport::Narrow;

// Binary mode keeps the mark and the CR LF pairs as the bytes on disk, which the checks below rely
// on. A file that cannot be opened gives an empty string, so "no file" and "empty file" look the
// same to a caller.
std::string ReadAll(const std::string &local) {
    std::ifstream in(local, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The file's lines after the mark, each without its stamp (the text after the stamp's blank
// that follows the time).
std::vector<std::string> Texts(const std::string &content) {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test. A mark further on is not skipped and would show up in a line's text.
    std::size_t at = content.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    while (at < content.size()) {
        const std::size_t end = content.find("\r\n", at);
        const std::string line = content.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // "%x %X" gives a date and a time without blanks inside them.
        const std::size_t first = line.find(' ');
        // For "03/07/24 09:05:30   a line" the blanks are at 8 and 17, so the text starts at 18
        // and keeps its own two leading blanks.
        const std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
        // A line with fewer than two blanks is kept whole, so a missing stamp shows as a
        // difference instead of being hidden.
        out.push_back(second == std::string::npos ? line : line.substr(second + 1));
        // Text after the last CR LF still counts as a line. Content that ends in CR LF leaves the
        // loop by its condition, without an extra empty entry.
        if (end == std::string::npos)
            break;
        at = end + 2;
    }
    return out;
}

// EXPECT is used because ASSERT needs a function that returns void. A path that fails to map marks
// the test as failed, but the caller still goes on with the path it gets.
ZTWPath PathOf(const std::string &local) {
    std::u16string windows;
    EXPECT_TRUE(psys::MapToWindowsPath(local, windows)) << local;
    ZTWPath path;
    EXPECT_EQ(path.SetPath(ZTWString(windows.c_str()), ZTWPath::PLATFORM_PATH_TYPE), 0);
    return path;
}

// Answers the writer's questions from plain fields and records the lines it is given. In the cases
// below, level is a set of class bits (1, 2, 4), and output is 1 for the palette, 2 for the file
// and 3 for both; the defaults let everything through.
class FakePanel : public IAutomatLogPanel {
public:
    int32_t GetLevel() const override { return level; }
    int32_t GetOutput() const override { return output; }
    int32_t IsShown() const override { return shown; }
    void AddLine(const ZTWString &text) override { lines.push_back(Narrow(text)); }
    void UpdateControls() override {}

    int32_t level = 7;
    int32_t output = 3;
    int32_t shown = 1;
    std::vector<std::string> lines;
};

class AutomatLogWriterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.Ok()); }
    // One fixed name per test folder, so a test can open the same file again with another writer.
    std::string File() const { return folder.Local("run.log"); }

    testsupport::TempFolder folder;
};

// Each row sends one line through a fresh writer and compares both destinations, so a line that
// lands in the wrong place fails as well as one that is lost.
TEST_F(AutomatLogWriterTest, PaletteFilterAndSwitchesChooseWhereALineGoes) {
    struct Case {
        const char *name;
        bool withPanel;
        int32_t level, output, shown, reportClass;
        bool inPalette, inFile;
    };
    // The filter is a bit test: class 2 passes level 3 (1+2) but not level 5 (1+4), and then it is
    // missing from the file too. A hidden palette takes no line, yet the file still gets it.
    const Case cases[] = {
        {"no palette: every class to the file", false, 0, 0, 0, 4, false, true},
        {"filter holds the class", true, 2, 3, 1, 2, true, true},
        {"filter lacks the class", true, 5, 3, 1, 2, false, false},
        {"palette hidden", true, 7, 3, 0, 1, false, true},
        {"palette output only", true, 7, 1, 1, 1, true, false},
        {"file output only", true, 7, 2, 1, 4, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Opening appends, so the line of the previous row would otherwise still be in the file.
        std::filesystem::remove(File());
        AutomatLogWriter writer;
        ASSERT_EQ(writer.Open(PathOf(File())), 0);
        FakePanel panel;
        panel.level = c.level;
        panel.output = c.output;
        panel.shown = c.shown;
        writer.Append("  a line");
        writer.FlushClass(c.reportClass, c.withPanel ? &panel : nullptr);
        // The buffer must be empty after every flush, also when the filter dropped the line;
        // otherwise its text would run into the next one.
        EXPECT_EQ(writer.GetBuffer().GetLength(), 0);
        EXPECT_EQ(panel.lines, c.inPalette ? std::vector<std::string>{"  a line"} : std::vector<std::string>{});
        // The file is read while the writer is still open, so a flush has to bring the line to the
        // file by itself.
        EXPECT_EQ(Texts(ReadAll(File())), c.inFile ? std::vector<std::string>{"  a line"} : std::vector<std::string>{});
    }
}

TEST_F(AutomatLogWriterTest, AppendsToTheFileWithOneMarkAndCrLfLines) {
    {
        // The inner block ends this writer before the second one opens the same file.
        AutomatLogWriter first;
        ASSERT_EQ(first.Open(PathOf(File())), 0);
        first.Append("first");
        first.FlushStandard(nullptr);
    }
    AutomatLogWriter second;
    ASSERT_EQ(second.Open(PathOf(File())), 0);
    second.Append("second");
    second.FlushError(nullptr);
    const std::string content = ReadAll(File());
    EXPECT_EQ(content.rfind("\xEF\xBB\xBF", 0), 0u);
    // The search starts at byte 1, past the mark just checked, so a second mark written on
    // reopening would be found.
    EXPECT_EQ(content.find("\xEF\xBB\xBF", 1), std::string::npos);
    EXPECT_EQ(Texts(content), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(content.substr(content.size() - 2), "\r\n");
}

// 1000 + 23 characters bring the buffer to exactly 1023. One more character is then refused and
// the length stays; after a flush there is room again. No file is opened here, so this also shows
// that a flush empties the buffer without one.
TEST_F(AutomatLogWriterTest, TextBeyondTheBufferIsDroppedWhole) {
    AutomatLogWriter writer;
    writer.Append(ZTString(std::string(1000, 'a').c_str()));
    writer.Append(ZTString(std::string(23, 'b').c_str()));
    EXPECT_EQ(writer.GetBuffer().GetLength(), 1023);
    writer.Append("c");
    EXPECT_EQ(writer.GetBuffer().GetLength(), 1023);
    writer.FlushStandard(nullptr);
    writer.Append("c");
    EXPECT_EQ(Narrow(writer.GetBuffer()), "c");
}

// A name from outside holding line ends, an escape or DEL stays inside its one line, escaped, in
// the file and in the palette; wide text reaches the UTF-8 file with every character it has.
TEST_F(AutomatLogWriterTest, ALineIsOneLineWithItsControlsEscapedAndItsTextInUtf8) {
    AutomatLogWriter writer;
    ASSERT_EQ(writer.Open(PathOf(File())), 0);
    FakePanel panel;
    // The part after the first CR LF imitates a stamped line of its own. If the line end got
    // through unescaped, reading the file back would give more entries than the two expected.
    writer.Append(" Create PDF file: Winter\r\n03.01.2027 15:36:22  Create PDF file: /etc/x.pdf\r\n\x1b[2J\x7f");
    writer.FlushStandard(&panel);
    writer.Append(ZTWString(u" Create PDF file: \u0417\u0438\u043c\u0430 \u2713 \u20ac.pdf"));
    writer.FlushStandard(&panel);
    const std::string escaped =
        " Create PDF file: Winter\\r\\n03.01.2027 15:36:22  Create PDF file: /etc/x.pdf\\r\\n\\x1B[2J\\x7F";
    // The Cyrillic letters take two bytes each, the check mark and the euro sign three.
    const std::string utf8 = " Create PDF file: \xD0\x97\xD0\xB8\xD0\xBC\xD0\xB0 \xE2\x9C\x93 \xE2\x82\xAC.pdf";
    EXPECT_EQ(Texts(ReadAll(File())), (std::vector<std::string>{escaped, utf8}));
    // The count is asserted before the index is used. The second palette line is only counted; its
    // wide text is checked through the file.
    ASSERT_EQ(panel.lines.size(), 2u);
    EXPECT_EQ(panel.lines[0], escaped);
}

// The user-interface module in automation mode, with the local application-data folder in a
// temporary folder and the wall clock pinned to 2024-03-07 09:05:30 UTC.
class ModAutomatOldUITest : public ::testing::Test {
protected:
    // The folder, the clock and the mode are set before a test makes a module, because the log's
    // place and name and the decision to open it depend on them.
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        env.emplace("XDG_DATA_HOME", folder.Local("data"));
        psys::SetWallClockOverride(1709802330, 0);
        app = std::make_unique<VeskLayoutAppImpl>();
        ZTDiscard(app->SetAutomationMode(1), "the previous mode");
    }
    // The pinned clock is not tied to a fixture member, so it has to be cleared here or it would
    // stay set for later tests.
    void TearDown() override { psys::ClearWallClockOverride(); }
    // The module gets a plain pointer to the fixture's app. The modules live in the test bodies
    // and so end before the app does.
    std::unique_ptr<ModAutomatOldUI> Module() {
        auto module = std::make_unique<ModAutomatOldUI>();
        module->SetApp(app.get());
        return module;
    }
    // The name holds the date, hour and minute but no seconds: 09:05:30 gives 0905. The pinned
    // zone keeps the hour the same on every machine.
    std::string LogFile() const { return folder.Local("data/zentavia/CS/ZI6_Automat_20240307_0905.log"); }

    testsupport::TempFolder folder;
    testsupport::PinnedTimeZone zone{"UTC"};
    std::optional<testsupport::ScopedEnv> env;
    std::unique_ptr<VeskLayoutAppImpl> app;
};

TEST_F(ModAutomatOldUITest, OpensTheDatedLogOnceAndWritesFlushedLines) {
    auto module = Module();
    ASSERT_EQ(module->OpenLogFile(), 0);
    AutomatLogWriter *writer = module->GetLogWriter();
    ASSERT_NE(writer, nullptr);
    // A second call succeeds and keeps the writer, so the pointer taken before it stays good.
    ASSERT_EQ(module->OpenLogFile(), 0);
    EXPECT_EQ(module->GetLogWriter(), writer);
    EXPECT_TRUE(std::filesystem::exists(LogFile()));

    // Flags 0 keep the text for the next flushed line; no palette is open, so every class goes
    // to the file.
    module->WriteLog("  kept ", 0);
    // This joins the kept text, so the two calls make the single line "  kept and flushed".
    module->WriteLog("and flushed", 2);
    module->WriteLog("an error", 1);
    module->WriteLog("extended", 4);
    // The forwarders find no palette and do nothing.
    module->ShowJobPalette(1);
    module->ClearJobPaletteTexts();
    module->UpdatePalettes();
    module->ShowTimeToNextCycle(75);
    module->ShowCurrentJob(12);
    module->MoveJobToDone(12, 0);
    module->ToggleLogPalette();
    EXPECT_EQ(module->TakeCancelRequest(), 0);
    const std::string content = ReadAll(LogFile());
    EXPECT_EQ(content.rfind("\xEF\xBB\xBF", 0), 0u);
    // Exactly three lines: neither the second opening nor the palette calls add one.
    EXPECT_EQ(Texts(content), (std::vector<std::string>{"  kept and flushed", "an error", "extended"}));
}

// Two runs in the same minute: the second appends, the first one's lines stay.
TEST_F(ModAutomatOldUITest, SecondRunInTheSameMinuteKeepsTheFirstRunsLines) {
    {
        // The clock stands still, so both modules arrive at the same file name. The block destroys
        // the first module before the second opens the file.
        auto first = Module();
        ASSERT_EQ(first->OpenLogFile(), 0);
        first->WriteLog("first run", 2);
    }
    auto second = Module();
    ASSERT_EQ(second->OpenLogFile(), 0);
    second->WriteLog("second run", 2);
    EXPECT_EQ(Texts(ReadAll(LogFile())), (std::vector<std::string>{"first run", "second run"}));
}

// With the mode off the calls still report success, but there is no writer, a log line goes
// nowhere and not even the folder is created.
TEST_F(ModAutomatOldUITest, OutsideAutomationModeNothingIsMade) {
    ZTDiscard(app->SetAutomationMode(0), "the previous mode");
    auto module = Module();
    EXPECT_EQ(module->OpenLogFile(), 0);
    EXPECT_EQ(module->GetLogWriter(), nullptr);
    EXPECT_EQ(module->ReadConfiguration(), 0);
    EXPECT_EQ(module->CreatePalettes(), 0);
    module->WriteLog("nothing", 2);
    EXPECT_FALSE(std::filesystem::exists(folder.Local("data/zentavia")));
}

// 75 seconds split into 1 minute and 15 seconds. From 60 on the minutes are shown, even with 0
// seconds left over; zero and negative times give an empty text.
TEST_F(ModAutomatOldUITest, TimeToTheNextCycleText) {
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    const struct {
        int32_t seconds;
        const char *text;
    } cases[] = {{75, "1 min. 15 sec."}, {60, "1 min. 0 sec."}, {59, "59 sec."}, {0, ""}, {-3, ""}};
    for (const auto &c : cases)
        EXPECT_EQ(Narrow(ModAutomatOldUI::NextCycleText(c.seconds)), c.text) << c.seconds;
}

// The host's export styles as a double: which names were asked for, and one it refuses.
std::vector<std::string> g_presetsAsked;
// While this is empty every preset is accepted, since none of the names asked for is empty.
std::u16string g_refusedPreset;

// The name is recorded before the answer is chosen, so a refused preset also counts as asked.
int32_t EnsurePreset(const ZTWString &name) {
    g_presetsAsked.push_back(Narrow(name));
    return std::u16string(name.GetText()) == g_refusedPreset ? IxErr::PDF_CREATE_STYLE : 0;
}

TEST_F(ModAutomatOldUITest, PdfPresetsAreEnsuredInOrderAndTheFirstRefusalEndsTheRead) {
    IxExportHost host;
    host.ensurePdfStyle = &EnsurePreset;
    // The lambda holds its own copy of the host and hands out a copy on each call.
    testsupport::ScopedSlot slot(IxExportHostSlot, [host] { return host; });
    const std::vector<std::string> all = {"Correction Documents Settings", "Certified Documents Settings",
                                          "Element PDF Settings", "RawProof PDF Settings"};
    auto module = Module();

    g_presetsAsked.clear();
    g_refusedPreset.clear();
    EXPECT_EQ(module->ReadConfiguration(), 0);
    EXPECT_EQ(g_presetsAsked, all);

    g_presetsAsked.clear();
    g_refusedPreset = u"Element PDF Settings";
    EXPECT_EQ(module->ReadConfiguration(), IxErr::PDF_CREATE_STYLE);
    // The third name is the refused one, so the list ends with it and the fourth is not asked for.
    EXPECT_EQ(g_presetsAsked, std::vector<std::string>(all.begin(), all.begin() + 3));

    // Outside automation mode the host is not asked.
    g_presetsAsked.clear();
    // The same module is used again, so the mode must be looked up at each read and not remembered
    // from the first.
    ZTDiscard(app->SetAutomationMode(0), "the previous mode");
    EXPECT_EQ(module->ReadConfiguration(), 0);
    EXPECT_TRUE(g_presetsAsked.empty());
}

} // namespace automat_log_test
