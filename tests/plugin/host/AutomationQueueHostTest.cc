// The automation engine's countdown, queue read and failure rules with the built plug-in loaded in
// the headless host's automation mode, on the virtual clock: the interval between two reads (also
// after a long pause and across the wrap of the tick counter), the package with its priority
// line, doubles and key filter, the rules that release, lock or delete a failed job, a released
// job kept claimed while it runs with its settings' layer list, and a save job's kept lock, given
// back at the close or kept past the upload.
#include "tests/plugin/host/AutomationHostFixture.h"

namespace automation_queue_host_test {

using automationhost::AutomationHostFixture;
using automationhost::QueueRow;

class AutomationQueueHostTest : public AutomationHostFixture {
protected:
    // How often the text stands in the log.
    size_t Count(const std::string &text) const {
        const std::string log = Log();
        size_t count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++count;
        return count;
    }
    // Idle passes until the next queue read is logged; the virtual time of that pass, or 0 when
    // none came within `passes`.
    uint64_t NextRead(int passes) {
        const size_t before = Count(" Start processing new jobs\r\n");
        for (int i = 0; i < passes; ++i) {
            Idle();
            if (Count(" Start processing new jobs\r\n") > before)
                return VirtualNow();
        }
        return 0;
    }
};

// With TimeInterval 5 the queue is read again five seconds after the last cycle ended: never at
// once, never days later. After a pause of 49 days on the host's clock the next pass reads at
// once (the wait read as a signed number), and the next read after that, across the tick
// counter's wrap at 2^32 milliseconds, again waits its five seconds.
TEST_F(AutomationQueueHostTest, TheCountdownWaitsItsIntervalAlsoAfterALongPauseAndAcrossTheTickWrap) {
    WriteProfile({{"Automat Settings", "TimeInterval", "5"}});
    Load();
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20)) << Log();
    // The first read of the countdown, then the interval to the next one.
    const uint64_t first = NextRead(40);
    ASSERT_NE(first, 0u) << Log();
    const uint64_t second = NextRead(40);
    ASSERT_NE(second, 0u) << Log();
    EXPECT_GE(second - first, 4000u);
    EXPECT_LE(second - first, 6500u);

    // The empty package's fetch ends the cycle on the next pass; then the host's clock jumps on
    // to 2.5 s before the millisecond counter wraps.
    Idle();
    constexpr uint64_t kWrap = uint64_t(1) << 32;
    const uint64_t jumpTo = (VirtualNow() / kWrap + 1) * kWrap - 2500;
    hostsim::IdlePump::Get().Advance(jumpTo - VirtualNow() - automationhost::kIdleStep);
    const uint64_t late = NextRead(1);
    ASSERT_NE(late, 0u) << "a read long due comes on the next pass\n" << Log();
    EXPECT_EQ(late, jumpTo);
    const uint64_t wrapped = NextRead(40);
    ASSERT_NE(wrapped, 0u) << "the wait across the wrap is no longer than its interval\n" << Log();
    EXPECT_LT(wrapped % kWrap, 10000u) << "read after the wrap";
    EXPECT_GE(wrapped - late, 5000u);
    EXPECT_LE(wrapped - late, 6500u);
}

// A package stops at "JobsPerPackage": the read takes the due rows in priority order, passes over
// rows outside "JobKeys_NoGUI", logs and deletes a double of a taken row and logs the priority of
// the last one taken; the rest waits unclaimed until the package is done and is read at once
// after it.
TEST_F(AutomationQueueHostTest, TheReadTakesAPackageInPriorityOrderDeletesDoublesAndKeepsToTheJobKeys) {
    // Type 5 has no document step: each job ends at its open, locked.
    WriteProfile({{"Automat Settings", "JobType", "5"},
                  {"Automat Settings", "JobsPerPackage", "2"},
                  {"Automat Settings", "JobKeys_NoGUI", "11611,11612,11613,11614"}});
    Queue({.key = 11610, .type = 5, .dva = 61, .priority = 2});
    Queue({.key = 11611, .type = 5, .dva = 61, .priority = 1});
    Queue({.key = 11612, .type = 5, .dva = 61, .priority = 1});
    Queue({.key = 11613, .type = 5, .dva = 62, .priority = 0});
    Queue({.key = 11614, .type = 5, .dva = 63, .priority = -1});
    Load();
    ASSERT_TRUE(IdleUntilLogged(" Start Job 11613\r\n", 40)) << Log();
    EXPECT_EQ(Row(11614, "COALESCE(aquwrkc, '')"), "") << "left waiting, not claimed by the read";
    ASSERT_TRUE(IdleUntilLogged(" Start Job 11614\r\n", 40)) << Log();
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done\r\n", 20, Log().find(" Start Job 11614\r\n"))) << Log();
    const std::vector<size_t> order =
        InOrder({" Double entry 11612 deleted\r\n", " 2 jobs are read from the queue (Priority: Middle)\r\n",
                 " Start Job 11611\r\n", " Start Job 11613\r\n", " One job is read from the queue (Priority: Low)\r\n",
                 " Start Job 11614\r\n"});
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_NE(order[i], std::string::npos) << "line " << i << " missing or out of order\n" << Log();
    EXPECT_EQ(Row(11612, "aqukeyi"), "");
    for (int32_t key : {11611, 11613, 11614}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Row(key, "aquspes"), "1");
    }
    // Outside the job keys: never taken, whatever its priority.
    EXPECT_EQ(Log().find("Start Job 11610"), std::string::npos) << Log();
    EXPECT_EQ(Row(11610, "COALESCE(aquwrkc, '')"), "");
    EXPECT_EQ(Row(11610, "aquspes"), "0");
}

// A failed job is released for a later attempt, locked or deleted by its rules, on the real road
// of each failure: a type without a document step (locked, a try used), element jobs (retry types:
// released while tries are left, locked after the last), a flyer another user holds for a save job
// (a lock error: released with a try used, and with none left locked naming the holder, so that a
// lock never given up ends the job), settings that are gone, and an
// error text of 2,500 characters stored as "..." and its last 1,997.
TEST_F(AutomationQueueHostTest, AFailedJobIsReleasedLockedOrDeletedByItsRules) {
    WriteProfile({{"Automat Settings", "JobType", "3,4,5,10,21"}});
    std::string folder = "/no/such/folder/";
    for (int32_t i = 0; folder.size() < 2500; ++i)
        folder += std::to_string(i % 10);
    AddJobSetting({.key = 11630, .name = "Far away", .type = 24, .texts = {"", folder.c_str(), "", ""}});
    Sql("UPDATE dvf SET dvfbenc = 'EDITOR' WHERE dvfkeyi = 610");
    Queue({.key = 11631, .type = 5, .dva = 61});
    Queue({.key = 11632, .type = 3, .dva = 0, .kav = 0});
    Queue({.key = 11633, .type = 4, .dva = 0, .kav = 0, .tries = 1});
    Queue({.key = 11634, .type = 21, .tries = 2});
    // Not a double of the row before: another pagination variant.
    Queue({.key = 11635, .type = 21, .pav = 1, .tries = 0});
    Queue({.key = 11636, .type = 10, .dva = 62, .setting = 11630});
    Queue({.key = 11637, .type = 10, .dva = 61, .setting = 987654});
    Load();
    ASSERT_TRUE(IdleUntilLogged(" Start Job 11637\r\n", 100)) << Log();
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done\r\n", 20, Log().find(" Start Job 11637\r\n"))) << Log();

    struct Case {
        int32_t key;
        const char *name;
        // "" for a deleted row, else tries, stopped flag, repeat bit and worker
        const char *tries, *stopped, *repeat, *worker;
    } cases[] = {
        {11631, "no document step: locked, a try used", "2", "1", "0", automationhost::kAutomatName},
        {11632, "retry type with tries left: released", "2", "0", "8", ""},
        {11633, "retry type, last try used: locked", "0", "1", "0", automationhost::kAutomatName},
        {11634, "lock error: released, a try used", "1", "0", "8", ""},
        {11635, "lock error with no tries left: locked", "0", "1", "0", automationhost::kAutomatName},
        {11636, "a folder that is missing: locked", "2", "1", "0", automationhost::kAutomatName},
        {11637, "settings that are gone: locked", "2", "1", "0", automationhost::kAutomatName},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!*c.tries) {
            EXPECT_EQ(Row(c.key, "aqukeyi"), "");
            continue;
        }
        EXPECT_EQ(Row(c.key, "aqutrys"), c.tries);
        EXPECT_EQ(Row(c.key, "aquspes"), c.stopped);
        EXPECT_EQ(Row(c.key, "aquflgi & 8"), c.repeat);
        EXPECT_EQ(Row(c.key, "COALESCE(aquwrkc, '')"), c.worker);
        EXPECT_NE(Row(c.key, "aquerrc"), "");
        EXPECT_NE(Row(c.key, "aqunxtd"), "2020-01-01 08:00:00") << "the next attempt is dated now";
    }
    EXPECT_EQ(Row(11631, "aquerrc"), "Unknown job type. The job cannot be processed.");
    for (int32_t key : {11634, 11635})
        EXPECT_EQ(Row(key, "aquerrc"), "The document is locked. (variant file 610, locked by EDITOR)") << key;
    EXPECT_EQ(Text("SELECT dvfbenc FROM dvf WHERE dvfkeyi = 610"), "EDITOR");
    // The long text keeps its end behind three dots.
    const std::string stored = Row(11636, "aquerrc");
    ASSERT_EQ(stored.size(), 2000u) << stored.substr(0, 80);
    EXPECT_EQ(stored.substr(0, 3), "...");
    const std::string whole = folder + "\"";
    EXPECT_EQ(stored.substr(3), whole.substr(whole.size() - 1997));
    EXPECT_NE(InOrder({" Start Job 11637\r\n", " Job setting not found\r\n"}).back(), std::string::npos) << Log();
    // The explanation of the missing folder belongs to job 11636, not to the next job's failure.
    EXPECT_EQ(Row(11637, "aquerrc"), "The automat job setting is not valid. The job cannot be done!");
    EXPECT_EQ(Log().find("jobs executed"), std::string::npos) << Log();
}

// A job released by an earlier attempt (repeat bit 0x8) runs again on the flyer: the open clears
// the bit in its row and the row stays claimed by this automaton while the job runs, so no other
// automaton can take it. Its settings' layer list, read as PostScript settings give it, hides the
// flyer's layer while the document is open.
TEST_F(AutomationQueueHostTest, AReleasedJobStaysClaimedWhileItRunsAndItsLayerListIsApplied) {
    WriteProfile({{"Automat Settings", "JobDelay", "600"}});
    std::filesystem::create_directories(folder.Local("out"));
    std::u16string output;
    ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("out"), output));
    const std::string shown = psys::Utf16ToUtf8(output);
    // Only a layer the flyer does not have is to be shown: every layer of the flyer is hidden.
    AddJobSetting({.key = 11650, .name = "Proof layers", .type = 15, .texts = {"Any", shown.c_str(), "(Proofs)", ""}});
    Queue({.key = 11651, .flags = 0x8, .setting = 11650});
    Load();
    ASSERT_TRUE(IdleUntilLogged("   Show layers: Proofs\r\n", 60)) << Log();
    EXPECT_EQ(Row(11651, "aquwrkc"), automationhost::kAutomatName);
    EXPECT_EQ(Row(11651, "aquflgi & 8"), "0");
    const std::string log = Log();
    const size_t hidden = log.find("   Hide layers: ");
    ASSERT_NE(hidden, std::string::npos) << log;
    EXPECT_LT(hidden, log.find("   Show layers: Proofs\r\n"));
    EXPECT_NE(log.substr(hidden, log.find('\r', hidden) - hidden), "   Hide layers: ") << "names the hidden layers";
    ASSERT_TRUE(IdleUntilLogged("----- 1 jobs executed\r\n", 100)) << Log();
    EXPECT_EQ(Row(11651, "aqukeyi"), "");
}

// A save job that keeps the user's lock (flag 0x100) on the flyer EDITOR holds: the open names the
// holder and goes on under the kept lock. When the file's lock is the automaton's by the time the
// job closes the document, the close gives it back to EDITOR, with the line that says so.
TEST_F(AutomationQueueHostTest, ASaveJobThatKeepsTheUsersLockGivesItBackAtTheClose) {
    WriteProfile({{"Automat Settings", "JobType", "21"}, {"Automat Settings", "JobDelay", "300"}});
    AddJobSetting({.key = 11660, .name = "Save for the editor", .type = 21});
    Queue({.key = 11661, .type = 21, .flags = 0x100, .setting = 11660});
    // The flyer type's region type, so that the automaton may store the file (as a save job needs).
    Sql("UPDATE kav SET kavkvtkeyi = 5 WHERE kavkeyi = 110");
    Sql("UPDATE dvf SET dvfbenc = 'EDITOR' WHERE dvfkeyi = 610");
    Load();
    ASSERT_TRUE(IdleUntilLogged(" Update document\r\n", 100)) << Log();
    EXPECT_EQ(Text("SELECT COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = 610"), "EDITOR") << "the kept lock";
    // Meanwhile the lock has become the automaton's.
    Sql("UPDATE dvf SET dvfbenc = 'AUTOMAT' WHERE dvfkeyi = 610");
    ASSERT_TRUE(IdleUntilLogged(" Close document\r\n", 100)) << Log();
    for (int i = 0; i < 20; ++i)
        Idle();
    const std::vector<size_t> order =
        InOrder({" Start Job 11661\r\n", " Open document\r\n", " Document is locked by user EDITOR\r\n",
                 " Close document\r\n", " Restore document lock for user EDITOR\r\n"});
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_NE(order[i], std::string::npos) << "line " << i << " missing or out of order\n" << Log();
    EXPECT_EQ(Text("SELECT COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = 610"), "EDITOR") << Log();
}

// Save jobs the automaton's own user ordered on the flyer it holds: the one that keeps the user's
// lock (flag 0x100) stores its new version and leaves the file locked after the upload at its
// close; the next one, without the flag, stores the version after it and gives the lock up.
TEST_F(AutomationQueueHostTest, ASaveJobThatKeepsTheLockLeavesTheFileLockedAfterItsUpload) {
    WriteProfile({{"Automat Settings", "JobType", "21"}});
    AddJobSetting({.key = 11670, .name = "Save for the automaton", .type = 21});
    Queue({.key = 11671, .type = 21, .flags = 0x100, .setting = 11670});
    Queue({.key = 11672, .type = 21, .pav = 1, .setting = 11670, .priority = -1});
    Sql(std::string("UPDATE aqu SET aqutf1c = '") + automationhost::kAutomatUser + "'");
    // The flyer type's region type, so that the automaton may store the file (as a save job needs).
    Sql("UPDATE kav SET kavkvtkeyi = 5 WHERE kavkeyi = 110");
    Sql(std::string("UPDATE dvf SET dvfbenc = '") + automationhost::kAutomatUser + "' WHERE dvfkeyi = 610");
    Load();
    ASSERT_TRUE(IdleUntilLogged("----- 1 jobs executed\r\n", 200)) << Log();
    EXPECT_EQ(Row(11671, "aqukeyi"), "") << Log();
    EXPECT_EQ(Text("SELECT dvfvnrs || ':' || COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = 610"),
              std::string("2:") + automationhost::kAutomatUser)
        << "stored and still locked\n"
        << Log();
    EXPECT_TRUE(std::filesystem::is_regular_file(Store() + "/doc/610/v2"));
    // The count of executed jobs goes on within the package.
    ASSERT_TRUE(IdleUntilLogged("----- 2 jobs executed\r\n", 200)) << Log();
    EXPECT_EQ(Row(11672, "aqukeyi"), "") << Log();
    EXPECT_EQ(Text("SELECT dvfvnrs || ':' || COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = 610"), "3:") << Log();
}

} // namespace automation_queue_host_test
