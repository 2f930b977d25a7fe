// The host's PDF export and PostScript print to file: while the pages are drawn, the target's
// name shows nothing new (neither a part of the new file nor a damaged old one); once the
// command is done the name holds the whole file, an older file there is replaced, and no
// temporary file is left in the folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/hostsim/io/CompleteFile.h"
#include "platform/hostsim/io/HostPrint.h"
#include "platform/hostsim/io/PageRenderer.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileSystem.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPdf.h"

namespace complete_file_test {

namespace fs = std::filesystem;
using testsupport::HostDriver;

ErrorCode ExportPdf(IDataBase *doc, const std::string &path) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_2505));
    InterfacePtr<ISysFileValue> file(cmd.get(), ISysFileValue::kDefaultIID);
    InterfacePtr<IExportOutputTargets> output(cmd.get(), IExportOutputTargets::kDefaultIID);
    file->SetSysFile(IDFile(path));
    UIDList items(doc);
    for (UID s : hostsim::HostLayout::GetSpreads(doc))
        items.Append(s);
    output->SetOutputItems(items);
    output->SetOutputSpreads(1);
    return CmdUtils::ProcessCommand(cmd.get());
}

std::string Bytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Names(const std::string &folder) {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// What the target's name showed while the renderer drew the first item.
struct Watch {
    std::string path;
    std::vector<std::string> seen;
};

TEST(CompleteFileTest, TheTargetNameShowsOnlyAWholeFileForPdfAndPostScript) {
    HostDriver host;
    testsupport::TempFolder folder;
    IDataBase *doc = host.NewDocument("whole");
    ASSERT_NE(host.AddSpread(doc, 2), kInvalidUID);
    ASSERT_NE(host.Frame(doc, host.LayerOf(doc), PMRect(10, 10, 100, 100)), kInvalidUID);
    const struct {
        const char *name;
        bool pdf;
        const char *start;
    } cases[] = {{"out.pdf", true, "%PDF-"}, {"out.ps", false, "%!PS-"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Watch watch{folder.Local(c.name), {}};
        { std::ofstream(watch.path, std::ios::binary) << "OLD"; }
        const int32_t hook = hostsim::PageRenderer::AddDrawHook([&watch](const hostsim::ItemDrawContext &) {
            if (watch.seen.empty())
                watch.seen.push_back(Bytes(watch.path));
        });
        bool done = false;
        if (c.pdf) {
            done = ExportPdf(doc, watch.path) == kSuccess;
        } else {
            const hostsim::HostPrint::Job job = hostsim::HostPrint::Print(doc, watch.path, true);
            done = job.printed;
            EXPECT_EQ(job.file, watch.path);
        }
        hostsim::PageRenderer::RemoveDrawHook(hook);
        EXPECT_TRUE(done);
        ASSERT_EQ(watch.seen.size(), 1u) << "the renderer drew the rectangle";
        EXPECT_EQ(watch.seen[0], "OLD") << "the old file stays whole while the new one is written";
        EXPECT_EQ(Bytes(watch.path).rfind(c.start, 0), 0u);
        if (c.pdf) {
            EXPECT_EQ(testsupport::QpdfPageCount(watch.path), 2);
        } else {
            EXPECT_NE(Bytes(watch.path).find("%%Pages: 3"), std::string::npos);
        }
    }
    EXPECT_EQ(Names(folder.Path()).size(), 2u) << "no temporary file is left";
}

TEST(CompleteFileTest, AFileThatCannotTakeItsNameFailsAndLeavesNoTemporaryFile) {
    HostDriver host;
    testsupport::TempFolder folder;
    IDataBase *doc = host.NewDocument("blocked");
    // A folder holds the target's name: the finished file cannot take it.
    const std::string pdf = folder.Local("blocked.pdf"), ps = folder.Local("blocked.ps");
    fs::create_directories(fs::path(pdf) / "inside");
    fs::create_directories(fs::path(ps) / "inside");
    EXPECT_NE(ExportPdf(doc, pdf), kSuccess);
    const hostsim::HostPrint::Job job = hostsim::HostPrint::Print(doc, ps, true);
    EXPECT_FALSE(job.printed);
    EXPECT_FALSE(job.error.empty());
    std::vector<std::string> names = Names(folder.Path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"blocked.pdf", "blocked.ps"}));
    EXPECT_TRUE(fs::is_directory(pdf));

    // Temporary names of one target differ and stay in its folder.
    const std::string first = hostsim::CompleteFile::TemporaryFor("/x/y/a.pdf");
    EXPECT_EQ(first.rfind("/x/y/.a.pdf.", 0), 0u);
    EXPECT_NE(first, hostsim::CompleteFile::TemporaryFor("/x/y/a.pdf"));
}

// A name as long as the file system takes (255 bytes, ASCII or four-byte characters) is written
// through a temporary name that fits as well; the temporary name stays the target's own.
TEST(CompleteFileTest, ANameOfTheLongestLengthIsWrittenThroughATemporaryNameThatFits) {
    HostDriver host;
    testsupport::TempFolder folder;
    IDataBase *doc = host.NewDocument("long");
    std::string grin;
    for (int i = 0; i < 62; ++i)
        grin += "\xF0\x9F\x98\x80";
    const std::string names[] = {std::string(251, 'n') + ".pdf", grin + "abc.pdf", std::string(252, 'p') + ".ps",
                                 grin + "abcd.ps"};
    for (const std::string &name : names) {
        SCOPED_TRACE(name.size());
        ASSERT_EQ(name.size(), 255u);
        const std::string path = folder.Local(name);
        if (name.ends_with(".pdf")) {
            EXPECT_EQ(ExportPdf(doc, path), kSuccess);
        } else {
            const hostsim::HostPrint::Job job = hostsim::HostPrint::Print(doc, path, true);
            EXPECT_TRUE(job.printed) << job.error;
        }
        EXPECT_TRUE(fs::is_regular_file(path));
        const std::string temporary = hostsim::CompleteFile::TemporaryFor(path);
        const std::string own = temporary.substr(temporary.rfind('/') + 1);
        EXPECT_LE(own.size(), 255u);
        EXPECT_EQ(temporary.rfind(folder.Local("." + name.substr(0, 200)), 0), 0u);
        // Cut between two characters: every byte of it decodes (none travels as a lone byte).
        const std::u16string decoded = psys::DecodeLocalName(own);
        EXPECT_EQ(std::count_if(decoded.begin(), decoded.end(), [](char16_t c) { return c >= 0xDC80 && c <= 0xDCFF; }),
                  0);
    }
    std::vector<std::string> left = Names(folder.Path());
    std::sort(left.begin(), left.end());
    std::vector<std::string> wanted(std::begin(names), std::end(names));
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(left, wanted) << "each file under its name, no temporary file left";
}

// A spooled print to file: the print answers with its pages drawn; the file takes its name when
// a sleep reaches the spooler's delay, and with "never" no file comes.
TEST(CompleteFileTest, InTheBackgroundAPrintToFileComesLaterOrNever) {
    HostDriver host;
    testsupport::TempFolder folder;
    IDataBase *doc = host.NewDocument("spooled");
    host.RunIdle();
    hostsim::HostPrint::BackgroundMode() = {true, 1500, false};
    const std::string later = folder.Local("later.ps");
    const hostsim::HostPrint::Job job = hostsim::HostPrint::Print(doc, later, true);
    EXPECT_TRUE(job.printed);
    EXPECT_TRUE(job.background);
    EXPECT_FALSE(fs::exists(later));
    psys::SleepMilliseconds(1000);
    EXPECT_FALSE(fs::exists(later));
    psys::SleepMilliseconds(500);
    EXPECT_EQ(Bytes(later).rfind("%!PS-", 0), 0u);
    EXPECT_NE(Bytes(later).find("%%Pages: 1"), std::string::npos);

    hostsim::HostPrint::BackgroundMode() = {true, 0, true};
    const std::string never = folder.Local("never.ps");
    EXPECT_TRUE(hostsim::HostPrint::Print(doc, never, true).printed);
    host.RunIdle(600000);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"later.ps"});
}

} // namespace complete_file_test
