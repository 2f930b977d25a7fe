// The links list of the headless host with the built plug-in and the editor logged in to a copy of
// the demo database: the state the list shows for a frame's image is the pictures module's (current,
// not a database image, out of date, missing), the list's reload loads the frame's image again or
// brings it up to date, and a print or a PDF export checks the links once the document is being
// output, when a missing file is fetched again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/hostsim/io/HostPrint.h"
#include "platform/hostsim/io/PdfExport.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/model/graphics/HostLinks.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"

namespace image_links_host_test {

using plugintest::Record;

const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
constexpr uint64_t kIdleStep = 500;
// The demo's red kettle and blue teapot; the image slug's record.
constexpr int32_t kKettle = 16100001, kTeapot = 16100002;
constexpr int32_t kImageSlug = 1;
// The states the list shows.
constexpr int32_t kCurrent = 1, kNotDatabaseImage = 2, kOutOfDate = 3, kMissing = 4;

class ImageLinksHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(plugintest::StartDeskWithPlugIn(folder, s_standin, folder.Local("demo.db"), kUser,
                                                                kPassword, VESK_PLUGIN_MODULE, m_env, host));
        host->RunIdle(kIdleStep);
        db = host->NewDocument("Links");
        ASSERT_NE(db, nullptr);
        host->RunIdle(kIdleStep);
    }
    void TearDown() override { plugintest::EndDeskSession(host, db, m_env); }

    // A graphic frame with the image slug of the key, kind and version.
    UID SluggedFrame(double top, int32_t key, int16_t kind, int16_t version) {
        const UID frame = host->Frame(db, host->LayerOf(db), PMRect(0, top, 120, top + 80));
        plugintest::AddRecord(db, frame, Record(kImageSlug).Int(key).Short(kind).Short(version));
        return frame;
    }
    std::string LinkOf(UID frame) const {
        const std::vector<UID> children = hostsim::HostLayout::GetChildren(db, frame);
        return children.empty() ? std::string() : hostsim::HostImages::GetLinkPath(db, children.front());
    }
    static std::string NameOf(const std::string &path) { return std::filesystem::path(path).filename().string(); }
    std::string Store() const { return s_standin.Folder() + "/store"; }

    testsupport::TempFolder folder{"vesk-image-links-host"};
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    IDataBase *db = nullptr;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kUser, kPassword);
};

// The list's state of each frame: the teapot loaded by the list's reload is current; a frame that
// shows a file from outside without an image slug is not the module's; the teapot's cached file
// deleted is missing; a print checks the links while the document is output, and the plug-in
// fetches the missing file, so the print finds it current and the file is back.
TEST_F(ImageLinksHostTest, TheListShowsThePlugInsStateAndAPrintFetchesAMissingFileBeforeTheOutput) {
    const UID teapot = SluggedFrame(0, kTeapot, 0, 0);
    EXPECT_EQ(hostsim::HostLinks::GetFrameState(db, teapot), kMissing) << "nothing placed yet";
    hostsim::HostLinks::Reload(db, teapot, false);
    const std::string cached = LinkOf(teapot);
    ASSERT_EQ(NameOf(cached).rfind("hires16100002v", 0), 0u) << cached;
    EXPECT_EQ(hostsim::HostLinks::GetFrameState(db, teapot), kCurrent);

    const UID foreign = host->Frame(db, host->LayerOf(db), PMRect(200, 0, 320, 80));
    std::string why;
    ASSERT_NE(hostsim::HostImages::MakeContent(db, Store() + "/hires/16100001/v1", foreign, why), kInvalidUID) << why;
    EXPECT_EQ(hostsim::HostLinks::GetFrameState(db, foreign), kNotDatabaseImage);

    ASSERT_TRUE(std::filesystem::remove(cached)) << cached;
    EXPECT_EQ(hostsim::HostLinks::GetFrameState(db, teapot), kMissing);

    const hostsim::HostPrint::Job job = hostsim::HostPrint::Print(db, folder.Local("links.ps"), true);
    EXPECT_TRUE(job.printed) << job.error;
    const std::vector<std::pair<UID, int32_t>> expected = {{teapot, kCurrent}, {foreign, kNotDatabaseImage}};
    std::vector<std::pair<UID, int32_t>> checked = job.links;
    std::sort(checked.begin(), checked.end());
    std::vector<std::pair<UID, int32_t>> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(checked, sorted);
    EXPECT_TRUE(std::filesystem::exists(LinkOf(teapot))) << LinkOf(teapot);
    EXPECT_EQ(hostsim::HostLinks::GetFrameState(db, teapot), kCurrent);
}

// A PDF export is output as a print is: a link checked while the export runs whose cached file went
// away (here just after the file was written) is fetched again and current; once the export is over
// the same loss is only reported as missing.
TEST_F(ImageLinksHostTest, APdfExportFetchesAFileThatWentAwayWhileItRunsAndAfterwardsReportsItMissing) {
    const UID teapot = SluggedFrame(0, kTeapot, 0, 0);
    hostsim::HostLinks::Reload(db, teapot, false);
    const std::string cached = LinkOf(teapot);
    ASSERT_EQ(NameOf(cached).rfind("hires16100002v", 0), 0u) << cached;

    int32_t stateWhileExporting = 0;
    bool backWhileExporting = false;
    hostsim::PdfExport::OnWritten() = [&](const std::string &) {
        ASSERT_TRUE(std::filesystem::remove(LinkOf(teapot))) << LinkOf(teapot);
        stateWhileExporting = hostsim::HostLinks::GetFrameState(db, teapot);
        backWhileExporting = std::filesystem::exists(LinkOf(teapot));
    };
    const std::string pdf = folder.Local("links.pdf");
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_2505));
    ASSERT_TRUE(command);
    if (InterfacePtr<ISysFileValue> file{command.get(), ISysFileValue::kDefaultIID})
        file->SetSysFile(IDFile(pdf));
    if (InterfacePtr<IExportInteractionFlag> interaction{command.get(), IExportInteractionFlag::kDefaultIID})
        interaction->Set(0);
    UIDList spreads(db);
    for (const UID spread : hostsim::HostLayout::GetSpreads(db))
        spreads.Append(spread);
    if (InterfacePtr<IExportOutputTargets> output{command.get(), IExportOutputTargets::kDefaultIID}) {
        output->SetOutputItems(spreads);
        output->SetOutputSpreads(1);
    }
    const ErrorCode exported = CmdUtils::ProcessCommand(command.get());
    hostsim::PdfExport::OnWritten() = nullptr;
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    EXPECT_EQ(exported, kSuccess);
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(stateWhileExporting, kCurrent);
    EXPECT_TRUE(backWhileExporting) << LinkOf(teapot);

    ASSERT_TRUE(std::filesystem::remove(LinkOf(teapot))) << LinkOf(teapot);
    EXPECT_EQ(hostsim::HostLinks::GetFrameState(db, teapot), kMissing);
    EXPECT_FALSE(std::filesystem::exists(LinkOf(teapot)));
}

// A kettle frame showing the kettle's first version is out of date; the list's reload with the
// update flag gives it the current file, and the state is current; without the flag a frame is
// loaded with the file of the kind the layout takes.
TEST_F(ImageLinksHostTest, TheReloadWithTheUpdateFlagBringsAnOutOfDateFrameUpToDate) {
    const UID kettle = SluggedFrame(0, kKettle, 2, 1);
    std::string why;
    ASSERT_NE(hostsim::HostImages::MakeContent(db, Store() + "/hires/16100001/v1", kettle, why), kInvalidUID) << why;
    EXPECT_EQ(hostsim::HostLinks::GetFrameState(db, kettle), kOutOfDate) << LinkOf(kettle);
    hostsim::HostLinks::Reload(db, kettle, true);
    EXPECT_NE(LinkOf(kettle), Store() + "/hires/16100001/v1");
    EXPECT_EQ(hostsim::HostLinks::GetFrameState(db, kettle), kCurrent) << LinkOf(kettle);

    const UID second = SluggedFrame(100, kKettle, 2, 1);
    hostsim::HostLinks::Reload(db, second, false);
    EXPECT_EQ(NameOf(LinkOf(second)), NameOf(LinkOf(kettle))) << "the same kind and version";
    EXPECT_EQ(hostsim::HostLinks::GetFrameState(db, second), kCurrent);
}

} // namespace image_links_host_test
