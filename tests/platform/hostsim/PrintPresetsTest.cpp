// The session's print presets, read from the host profile at session start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/hostsim/io/HostPrintCommands.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace print_presets_test {

using hostsim::HostPrintCommands;
using testsupport::HostDriver;

// VESK_HOSTSIM_PROFILE names the folder for the test's life ("" removes it).
struct Profile {
    // The old value is copied first, since the pointer from getenv need not survive the change. An
    // old value that was empty is not told apart from none and ends up unset.
    explicit Profile(const std::string &folder) {
        if (const char *old = std::getenv("VESK_HOSTSIM_PROFILE"))
            previous = old;
        if (folder.empty())
            unsetenv("VESK_HOSTSIM_PROFILE");
        else
            setenv("VESK_HOSTSIM_PROFILE", folder.c_str(), 1);
    }
    ~Profile() {
        if (previous.empty())
            unsetenv("VESK_HOSTSIM_PROFILE");
        else
            setenv("VESK_HOSTSIM_PROFILE", previous.c_str(), 1);
    }
    std::string previous;
};

// Reads the presets through the session's roster, in roster order. A session without the roster
// gives an empty list too, so an empty result alone does not prove that the roster is there.
std::vector<std::u16string> Names(HostDriver &host) {
    std::vector<std::u16string> names;
    InterfacePtr<IPrintPresetRoster> list(host.Session(), IPrintPresetRoster::kDefaultIID);
    for (int32_t i = 0; list && i < list->GetNumPresets(); ++i) {
        PMString name;
        EXPECT_EQ(list->GetNthPresetName(i, name), 0);
        names.push_back(name.GetUTF16());
    }
    return names;
}

TEST(PrintPresetsTest, TheProfilesPresetsAreTheSessionsInTheirOrder) {
    testsupport::TempFolder folder;
    Profile profile(folder.Local(""));
    ASSERT_FALSE(HostPrintCommands::ProfileFile().empty());
    {
        // Binary mode keeps the bytes as given, so the first line really ends in a carriage return
        // and a line feed; the expected name has neither.
        std::ofstream out(HostPrintCommands::ProfileFile(), std::ios::binary);
        // Of the seven lines two give presets. The repeated name at the end is dropped and the
        // first one keeps its place.
        out << "preset\tDemo PostScript\r\n"
               "preset\t\n"              // no name
               "style\tDemo print\n"     // not a preset
               "preset only the kind\n"  // no tab
               "preset\tProof\tspare\n"  // a name with a tab
               "preset\tAbz\xC3\xBCge\n" // UTF-8
               "preset\tDemo PostScript\n";
    }
    HostDriver host;
    EXPECT_EQ(Names(host), (std::vector<std::u16string>{u"Demo PostScript", u"Abz\u00FCge"}));
    // They are the user's presets: a name taken is refused, a new one comes last, each may go.
    EXPECT_FALSE(HostPrintCommands::AddPreset(u"Demo PostScript"));
    EXPECT_TRUE(HostPrintCommands::AddPreset(u"Proof"));
    InterfacePtr<IPrintPresetRoster> list(host.Session(), IPrintPresetRoster::kDefaultIID);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetNumPresets(), 3);
    EXPECT_TRUE(list->IsPresetRemovable(0));
    // 0 means success. The presets behind the removed one move up, so index 0 is another preset
    // afterwards.
    EXPECT_EQ(list->RemovePreset(0), 0);
    EXPECT_EQ(Names(host), (std::vector<std::u16string>{u"Abz\u00FCge", u"Proof"}));
}

TEST(PrintPresetsTest, WithoutAProfileOrItsFileThereAreNone) {
    testsupport::TempFolder folder;
    // The first round has no profile at all, the second a folder without the preset file.
    for (const std::string &where : {std::string(), folder.Local("")}) {
        Profile profile(where);
        HostDriver host;
        EXPECT_TRUE(Names(host).empty()) << where;
        // Adding works without a file to read from. Each round has a new host, so the preset of
        // the first is gone in the second.
        EXPECT_TRUE(HostPrintCommands::AddPreset(u"Proof"));
        EXPECT_EQ(Names(host), (std::vector<std::u16string>{u"Proof"}));
    }
}

} // namespace print_presets_test
