// The folder chooser over the host's folder dialog: only a choice of exactly one folder counts,
// and anything else keeps the path it held.
#include "host/core/CSFolderChooser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hostsim/ui/HostUI.h"
#include "tests/support/HostDriver.h"

namespace cs_folder_chooser_test {

using hostsim::ChooserAnswer;

std::string PathOf(const CSFolderChooser &chooser) {
    return chooser.GetFile().GetPath();
}

TEST(CSFolderChooserTest, OnlyOneChosenFolderReplacesTheStartingPath) {
    testsupport::HostDriver host;
    struct Case {
        bool ok;
        std::vector<std::string> folders;
        int32_t chosen;
        std::string path;
    };
    const Case cases[] = {
        {true, {"/data/out"}, 1, "/data/out"},
        {false, {}, 0, "/start"},
        {true, {"/a", "/b"}, 0, "/start"},
        {true, {}, 0, "/start"},
    };
    for (const Case &c : cases) {
        CSFolderChooser chooser;
        chooser.SetFile(IDFile("/start"));
        chooser.SetChosen(1);
        hostsim::HostUI::Get().QueueChooserAnswer(ChooserAnswer{ChooserAnswer::kFolder, c.ok, c.folders});
        chooser.Choose();
        EXPECT_EQ(chooser.IsChosen(), c.chosen) << c.folders.size();
        EXPECT_EQ(PathOf(chooser), c.path);
        PMString text;
        chooser.GetPath(text);
        EXPECT_EQ(text.GetUTF16(), std::u16string(c.path.begin(), c.path.end()));
    }
    EXPECT_EQ(hostsim::HostUI::Get().CountChooserAnswers(), 0u);
}

TEST(CSFolderChooserTest, TheDialogShowsTheTitleInTheInterfaceLanguage) {
    testsupport::HostDriver host;
    hostsim::HostUI &ui = hostsim::HostUI::Get();
    ui.AddTranslation(u"Export folder", u"Exportordner");
    CSFolderChooser chooser;
    EXPECT_EQ(chooser.GetTitle().GetUTF16(), u"Choose a Folder");
    ui.QueueChooserAnswer(ChooserAnswer{ChooserAnswer::kFolder, false, {}});
    chooser.Choose();
    EXPECT_EQ(ui.GetChooserRequests().back().title, u"Choose a Folder");
    chooser.SetTitle(PMString("Export folder"));
    ui.QueueChooserAnswer(ChooserAnswer{ChooserAnswer::kFolder, false, {}});
    chooser.Choose();
    EXPECT_EQ(ui.GetChooserRequests().back().title, u"Exportordner");
    EXPECT_TRUE(ui.GetChooserRequests().back().start.empty());
}

} // namespace cs_folder_chooser_test
