// The automation engine of the built plug-in in the headless host's automation mode, on a copy of
// the demo database behind the stand-in server: the late start with its login, dated log and
// settings dump, and rows an earlier run left in work locked and reported by mail.
#include "tests/plugin/host/AutomationHostFixture.h"

namespace automation_host_test {

using automationhost::AutomationHostFixture;
using automationhost::QueueRow;

class AutomationHostTest : public AutomationHostFixture {};

// The late start logs in with the INI's credentials, reads the central settings, opens the dated
// log named from the pinned local time (a byte-order mark, CR LF lines) and logs the login, the
// start and the settings dump; the central clamp of the merge check interval holds.
TEST_F(AutomationHostTest, TheLateStartLogsInOpensTheDatedLogAndDumpsTheSettings) {
    SetCentral("Automat", "VariantPDFMergeCheckInterval", "2");
    WriteProfile(MailSettings());
    Load();
    ASSERT_TRUE(IdleUntilLogged("Starting the Automat", 20)) << Log();
    EXPECT_EQ(LogFiles(), std::vector<std::string>{DatedLogName()});
    const std::string bytes = LogBytes();
    EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), 0u);
    const std::string log = Log();
    // Every line ends in CR LF.
    for (size_t at = log.find('\n'); at != std::string::npos; at = log.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && log[at - 1] == '\r') << "a bare LF at " << at << "\n" << log;
    const std::vector<size_t> order =
        InOrder({" User AUTOMAT log-in to the database\r\n", " Automatic start of the Automat XTension\r\n",
                 " Starting the Automat Night-Run\r\n", "  AutoStart: ", "  VariantPDFMergeCheckInterval: 5\r\n"});
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_NE(order[i], std::string::npos) << "line " << i << " missing or out of order\n" << log;
    // Neither the login's password nor the mail login's appears anywhere in the log.
    EXPECT_EQ(log.find(automationhost::kAutomatPassword), std::string::npos);
    EXPECT_EQ(log.find(automationhost::kMailPassword), std::string::npos);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM epr"), "1");
}

} // namespace automation_host_test
