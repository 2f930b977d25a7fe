// The assets of elements for the asset export, on the demo database (data/demo/B7_images.sql):
// assigned assets, asset components and images used by components, the placed-only and
// asset-component-only options, the format filter with its log, statements of 200 keys, and
// cancelling through the notifier.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTNotify.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/proData.h"
#include "managers/domain/image/EleImageExportMgrImpl.h"
#include "managers/proxies/ClientEleImageExportMgr.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileSystem.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace ele_image_export_mgr_test {

using demosession::W;
using Options = std::array<int32_t, 7>;

// The elements given to the manager carry this variant, the stored ones of SetUp as well as the
// 450 made up for the grouping test.
constexpr int32_t kVariant = 14900001;
// kNoRow is the key without a bld row: a run without a format filter drops it, a run with one
// keeps it. The other keys do have a row, so they stay or go by the options and by their format.
constexpr int32_t kPlaced = 14900801, kLoose = 14900802, kShared = 14900803, kAssigned = 14900812, kNoRow = 14900813,
                  kTextImage = 14900814;

// Answers each notification; cancels from the given one on (0: never). Every notification is
// due: the tick clock moves a second per notification.
class Notifier : public ZTNotify {
public:
    // m_ms is declared last but is set before the constructor body runs, so the clock starts at
    // 700000 here and not at an undefined value.
    explicit Notifier(int32_t cancelAt = 0) : m_cancelAt(cancelAt) { psys::SetTickMillisecondsOverride(m_ms); }
    // Ends the override with the notifier, so the fixed time does not reach code that runs later.
    ~Notifier() override { psys::ClearTickMillisecondsOverride(); }
    // The text is stored before the count is compared, so the running call counts too. With
    // cancelAt 3 the first two calls answer 0, the third and those after it answer 1.
    int32_t Notify(const char *text, int16_t value) override {
        // Text and value are joined by one blank, so an empty text with value 0 is kept as " 0".
        // The progress test compares with that form.
        shown.push_back(std::string(text) + " " + std::to_string(value));
        // The clock moves on after each call: 701000 after the first, 702000 after the second. A
        // manager that limits its notifications by time would otherwise hold them back within a
        // fast test.
        psys::SetTickMillisecondsOverride(m_ms += 1000);
        return m_cancelAt != 0 && int32_t(shown.size()) >= m_cancelAt ? 1 : 0;
    }
    int16_t GetShowLevel() override { return 1; }
    void Show(int32_t) override {}
    void Hide() override {}
    void SetHostBarFlag(int32_t flag) override { hostBar = flag; }
    // The answer is 0 even after a cancel, so the return value of Notify is the one way by which
    // this notifier cancels.
    int32_t WasCancelled() override { return 0; }

    std::vector<std::string> shown;
    int32_t hostBar = 0;

private:
    int32_t m_cancelAt;
    uint32_t m_ms = 700000;
};

// Holds the manager, its input and the results of the last collection. Collect fills assets, error
// and cancelled, while Assets, Log and Statements read them back in a form that can be compared.
class EleImageExportMgrTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A failed ASSERT in the base SetUp leaves just that function, so without this check the
        // manager would be asked of a session that was not set up.
        if (HasFatalFailure())
            return;
        // The implementation is kept because the tests read its statement list. The calls
        // themselves go through the client proxy, which has to reach this same manager for the
        // list to show their statements.
        mgr = MadeManager<EleImageExportMgrImpl>(EleImageExportMgrImpl::kInterfaceId);
        ASSERT_NE(mgr, nullptr);
        logPath = m_dir + "/AssetExport.log";
        elements.Add(proKeyObj(14900601, kVariant));
        elements.Add(proKeyObj(14900602, kVariant));
        elements.Add(proKeyObj(14900603, kVariant));
    }

    // Runs one collection through the proxy and returns its code. The key list, the error flag and
    // the cancel flag land in the members, where the next call overwrites them.
    int32_t Collect(const Options &options, ZTNotify *notifier = nullptr) {
        std::u16string windows;
        // An ASSERT needs a function that returns void, so a failed path mapping is reported with
        // EXPECT and the call goes on.
        EXPECT_TRUE(psys::MapToWindowsPath(logPath, windows));
        return ClientEleImageExportMgr(factory).CollectElementAssets(
            elements, options.data(), ZTWPath(ZTWString(windows.c_str()), ZTWPath::PLATFORM_PATH_TYPE), notifier,
            nullptr, assets, error, cancelled);
    }
    // Copies the keys out. Sorting lets a test compare the set of assets without fixing the order
    // in which the statements found them; false keeps the manager's order.
    std::vector<int32_t> Assets(bool sorted = true) const {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < assets.GetCount(); ++i)
            out.push_back(assets.GetAt(i));
        if (sorted)
            std::sort(out.begin(), out.end());
        return out;
    }
    // A file that cannot be opened reads as an empty string, so a test that expects an empty log
    // checks separately that the file exists.
    std::string Log() const {
        // Binary mode keeps the "\r\n" line ends as written, which the log test searches for.
        std::ifstream in(logPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The statements run that begin with the text.
    std::vector<std::string> Statements(const std::string &begin) const {
        std::vector<std::string> out;
        for (const std::string &s : mgr->GetStatements())
            if (s.rfind(begin, 0) == 0)
                out.push_back(s);
        return out;
    }

    EleImageExportMgrImpl *mgr = nullptr;
    std::string logPath;
    ZTObjArr elements;
    ZTKeyArr assets;
    // Both flags start at -1, a value no test expects, so a 0 or 1 shows that the call wrote them.
    int32_t error = -1;
    int32_t cancelled = -1;
};

// Judged by the cases, options 0 and 1 switch on the assigned assets and those of components, 2
// and 3 narrow the components, and 4 to 6 leave out formats.
TEST_F(EleImageExportMgrTest, OptionsChooseTheAssets) {
    struct Case {
        const char *name;
        Options options;
        std::vector<int32_t> assets;
    };
    // The expected lists must ascend because Assets sorts what it compares. Leaving out TIFF takes
    // 14900802 and 14900814 from the full set, leaving out EPS and JPEG takes 14900801, 14900803
    // and 14900812, and kNoRow appears in both results.
    const Case cases[] = {
        // The asset of the element and of its article comes once; the one without bld row goes.
        {"assignments", {1, 0, 0, 0, 0, 0, 0}, {kAssigned}},
        {"components", {0, 1, 0, 0, 0, 0, 0}, {kPlaced, kLoose, kShared, kTextImage}},
        {"placed components", {0, 1, 1, 0, 0, 0, 0}, {kPlaced}},
        {"asset components only", {0, 1, 0, 1, 0, 0, 0}, {kPlaced, kLoose, kShared}},
        {"all", {1, 1, 0, 0, 0, 0, 0}, {kPlaced, kLoose, kShared, kAssigned, kTextImage}},
        // TIF and tif go; an asset without bld row stays once a format is filtered.
        {"no TIFF", {1, 1, 0, 0, 0, 1, 0}, {kPlaced, kShared, kAssigned, kNoRow}},
        {"no EPS and JPEG", {1, 1, 0, 0, 1, 0, 1}, {kLoose, kNoRow, kTextImage}},
    };
    // The same key list serves each case, so a key left over from the case before would fail the
    // comparison.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Collect(c.options), 0);
        EXPECT_EQ(Assets(), c.assets);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(cancelled, 0);
    }
    // After the format filter the keys ascend.
    ASSERT_EQ(Collect({1, 1, 0, 0, 0, 1, 0}), 0);
    EXPECT_EQ(Assets(false), Assets(true));
}

TEST_F(EleImageExportMgrTest, WithoutAssignmentsOrComponentsNothingRunsAndTheLogIsEmpty) {
    // The stream is a temporary and is closed at the end of this statement, so the old text is on
    // disk before the manager opens the log.
    std::ofstream(logPath) << "old content";
    assets.Add(5);
    // The narrowing and format options are set on purpose: without option 0 or 1 they have nothing
    // to work on and must not cause a statement.
    ASSERT_EQ(Collect({0, 0, 1, 1, 1, 1, 1}), 0);
    EXPECT_EQ(assets.GetCount(), 0);
    EXPECT_TRUE(mgr->GetStatements().empty());
    EXPECT_TRUE(std::filesystem::exists(logPath));
    EXPECT_EQ(Log(), "");
}

TEST_F(EleImageExportMgrTest, PlacedMarkerAndGroupsOfTwoHundred) {
    // Drops the three elements of SetUp, which would otherwise shift the groups and the first key
    // looked for below.
    elements.Reset(0);
    // 450 keys split into 200, 200 and 50, which covers full groups as well as a shorter last one.
    // The test looks at the statement texts, not at rows found.
    for (int32_t i = 0; i < 450; ++i)
        elements.Add(proKeyObj(20000000 + i, kVariant));
    ASSERT_EQ(Collect({1, 1, 1, 1, 0, 0, 0}), 0);
    const auto assigned = Statements("SELECT DISTINCT bozbldkeyi");
    ASSERT_EQ(assigned.size(), 3u);
    // A list of n keys has n - 1 commas, so counting them gives the group size without parsing the
    // statement: 2 * 199 = 398 for a full group, 2 * 49 = 98 for the last.
    std::vector<size_t> commas;
    for (const std::string &s : assigned)
        commas.push_back(size_t(std::count(s.begin(), s.end(), ',')));
    // Both lists of a statement hold the group: 199, 199 and 49 commas each.
    EXPECT_EQ(commas, (std::vector<size_t>{398, 398, 98}));
    const auto components = Statements("SELECT DISTINCT komlf1i");
    // Three groups in two forms: 0 to 2 compare element and variant as a pair, 3 to 5 look for
    // components without a variant by element alone. Index 3 is therefore the first group again.
    ASSERT_EQ(components.size(), 6u);
    EXPECT_NE(components[0].find("komtyps = 3 AND komplas = 1 AND komkavkeyi <> 0 AND (komprokeyi, komkavkeyi) "
                                 "IN ((20000000,14900001),"),
              std::string::npos)
        << components[0];
    EXPECT_NE(components[3].find("komkavkeyi = 0 AND komprokeyi IN (20000000,"), std::string::npos);
    // Only asset components were asked for.
    EXPECT_TRUE(Statements("SELECT DISTINCT bvwbldkeyi").empty());

    ASSERT_EQ(Collect({0, 1, 0, 0, 0, 0, 0}), 0);
    const auto unplaced = Statements("SELECT DISTINCT komlf1i");
    // Six and not twelve: the list holds the statements of the latest run, not those of the run
    // before.
    ASSERT_EQ(unplaced.size(), 6u);
    // The blanks around the empty marker stay.
    EXPECT_NE(unplaced[0].find("komtyps = 3 AND  komkavkeyi <> 0"), std::string::npos) << unplaced[0];
    const auto used = Statements("SELECT DISTINCT bvwbldkeyi");
    ASSERT_EQ(used.size(), 6u);
    EXPECT_NE(used[0].find("WHERE  (komprokeyi,komkavkeyi) IN ((20000000,14900001),"), std::string::npos) << used[0];
}

TEST_F(EleImageExportMgrTest, UnreadableFormatsAreLoggedAndDropped) {
    // The statement that reads the formats fails without this column, while the one that finds the
    // assigned assets still runs.
    Sql("ALTER TABLE bld RENAME COLUMN bldftyc TO bldftyc_gone");
    // Option 6 makes the manager read the formats. The failure is reported by the error flag and
    // the log, not by the return code, which stays 0.
    ASSERT_EQ(Collect({1, 0, 0, 0, 0, 0, 1}), 0);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(assets.GetCount(), 0);
    const std::string log = Log();
    EXPECT_NE(log.find(" (Image-Key: 14900812)\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find(" (Image-Key: 14900813)\r\n"), std::string::npos) << log;
    // One line for each of the two assets, so nothing else was logged.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2);
}

TEST_F(EleImageExportMgrTest, StatementErrorsLeaveNoKeys) {
    Sql("ALTER TABLE boz RENAME TO boz_gone");
    // A key from earlier must go as well, so the empty list is the work of the failed call and not
    // just its starting state.
    assets.Add(7);
    EXPECT_NE(Collect({1, 1, 0, 0, 0, 0, 0}), 0);
    EXPECT_EQ(assets.GetCount(), 0);
    // The component step never ran.
    EXPECT_TRUE(Statements("SELECT DISTINCT komlf1i").empty());
}

TEST_F(EleImageExportMgrTest, ProgressAndCancelling) {
    {
        // The inner blocks end one notifier before the next begins. Both set the same clock
        // override, and a late destructor would clear the one the second still needs.
        Notifier notifier;
        ASSERT_EQ(Collect({1, 1, 0, 0, 0, 0, 0}, &notifier), 0);
        EXPECT_EQ(notifier.hostBar, 1);
        // The level must be back at 0 once the call returns, here after a full run and below after
        // a cancelled one.
        EXPECT_EQ(notifier.GetLevel(), 0);
        ASSERT_FALSE(notifier.shown.empty());
        EXPECT_EQ(notifier.shown.front(), " 0");
        EXPECT_EQ(notifier.shown.back(), " 100");
    }
    {
        // Cancelled before the first component statement: the assigned assets found stay.
        Notifier notifier(3);
        // A cancel is no error: the return code stays 0 and the flag alone tells it.
        ASSERT_EQ(Collect({1, 1, 0, 0, 0, 0, 0}, &notifier), 0);
        EXPECT_EQ(cancelled, 1);
        // kNoRow is still listed here although a complete run with these options drops it, so the
        // list of a cancelled run is not the finished result.
        EXPECT_EQ(Assets(), (std::vector<int32_t>{kAssigned, kNoRow}));
        EXPECT_TRUE(Statements("SELECT DISTINCT komlf1i").empty());
        EXPECT_EQ(notifier.GetLevel(), 0);
    }
}

} // namespace ele_image_export_mgr_test
