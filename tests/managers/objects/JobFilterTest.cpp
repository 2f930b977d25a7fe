// The job search filter in a real INI file: the read rules of its 24 keys, values cut at the
// reader's limit, writing them back, and the criteria record made from it.
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTConfig.h"
#include "datamodel/JobUserCriteriumData.h"
#include "datamodel/aufData.h"
#include "datamodel/dokData.h"
#include "datamodel/katData.h"
#include "datamodel/kvtData.h"
#include "datamodel/proData.h"
#include "datamodel/staData.h"
#include "datamodel/wobData.h"
#include "managers/objects/JobFilter.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace job_filter_test {

using demosession::S;
using demosession::W;

// Keeps the order of the list, since the read rules tested here include which of two equal entries
// stays.
std::vector<int32_t> Keys(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

// The first column of each key object, or both columns of pairs.
std::vector<std::string> Objects(const ZTObjArr &keys) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        // The cast is unchecked: the entries have to be data sets with columns. A key of two
        // columns comes out as "10,2", the same form it has in the INI file.
        const auto *key = static_cast<const ZTDataSet2 *>(keys.GetAt(i));
        std::string text;
        for (int32_t c = 0; c < key->ColumnCount(); ++c) {
            const ZTString column = key->GetText(c);
            text += (c ? "," : "") + std::string(column.GetText(), column.GetLength());
        }
        out.push_back(text);
    }
    return out;
}

std::vector<std::string> Names(const ZTWStrArr &names) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        out.push_back(S(names.GetAt(i)));
    return out;
}

// Records what a filter writes, in order, and answers reads from what it holds.
class RecordingConfig : public ZTConfig {
public:
    // A value that is held wins, then the fallback, and a null fallback counts as empty text. The
    // result is the length of the text.
    int32_t GetString(const char *key, ZTString &out, const char *fallback) override {
        auto found = values.find(key);
        out.AssignText(found != values.end() ? found->second.c_str() : fallback ? fallback : "");
        return out.GetLength();
    }
    int32_t SetString(const char *key, const char *value) override {
        // A null value is noted as "(null)", so that a comparison can tell it from an empty text.
        // The list keeps repeated writes and their order, while the map keeps the last value of
        // each key.
        written.emplace_back(key, value ? value : "(null)");
        values[key] = value ? value : "";
        return 1;
    }
    int32_t Save() override { return 0; }

    std::map<std::string, std::string> values;
    std::vector<std::pair<std::string, std::string>> written;
};

class JobFilterTest : public ::testing::Test {
protected:
    // A configuration over an INI file holding the section with the given lines.
    std::unique_ptr<ConfigW> Config(const std::string &lines) {
        // The same file name is used for each call, so a test that needs several configurations in
        // turn has to finish with one before it asks for the next.
        const std::string path = folder.Write("VeskCS.ini", "[DlgSearchJob]\n" + lines);
        auto config = std::make_unique<ConfigW>(path.c_str());
        // Has to match the section header written above, or the keys would be looked for in
        // another section.
        config->m_section.AssignText("DlgSearchJob");
        return config;
    }

    testsupport::TempFolder folder{"vesk-jobfilter"};
    testsupport::ErrorRecorder log;
};

TEST_F(JobFilterTest, MissingKeysGiveANewFilter) {
    // Members of several kinds are filled first, so that the defaults checked below can only come
    // from Load. An absent key resets its member: keys and numbers to 0, options to -1, lists and
    // texts to empty.
    JobFilter filter;
    filter.catalogType = ktyKeyObj(4);
    filter.dueMode = 2;
    filter.statusOption = 1;
    filter.catalogs.Add(katKeyObj(9));
    filter.recipients.Add(W("ANNA"));
    filter.elementName = W("chairs");
    // The configuration lives until the end of this statement, which is enough because the filter
    // is not asked to read from it again.
    filter.Load(Config("Other=1\n").get());
    EXPECT_EQ(filter.catalogType.ktykeyi, 0);
    EXPECT_EQ(filter.season.saikeyi, 0);
    EXPECT_EQ(filter.dueMode, -1);
    EXPECT_EQ(filter.statusOption, -1);
    EXPECT_EQ(filter.startDateOption, -1);
    EXPECT_EQ(filter.firstFolio, 0);
    EXPECT_EQ(filter.catalogs.GetCount(), 0);
    EXPECT_EQ(filter.recipients.GetCount(), 0);
    EXPECT_TRUE(filter.elementName.IsEmpty());
    // Without a configuration nothing happens.
    filter.dueMode = 3;
    // Here dueMode keeps its 3. A null configuration is not the same as one without keys, which
    // would have set it to -1.
    filter.Load(nullptr);
    filter.Save(nullptr);
    EXPECT_EQ(filter.dueMode, 3);
}

TEST_F(JobFilterTest, ListsAreReadByTheirRules) {
    JobFilter filter;
    // The lines mix good entries with ones that each break a rule: zeros, letters, gaps, repeats,
    // a number too large for its key, and pairs with one, three or a zero part.
    filter.Load(Config("JobFilterKtyKey=7\n"
                       "JobFilterSeasonKey=x\n"
                       "JobFilterKatKeys=12,0,x,15\n"
                       "JobFilterKvtKeys=3,,4\n"
                       "JobFilterKatStatus=3,3,0\n"
                       "JobFilterRecipients=anna,,bob\n"
                       "JobFilterSubmitters=Carl\n"
                       "JobFilterJobStatus=1,2,1\n"
                       "JobFilterFirstFolio=12\n"
                       "JobFilterElementName=Garden chairs\n"
                       "JobFilterAbpKey=8600501\n"
                       "JobFilterTemplateStatus=5,0,70000,6\n"
                       "JobFilterObjectStatus=8601\n"
                       "JobFilterObjectTypes=150,-1,150\n"
                       "JobFilterWobKeys=0,8600601\n"
                       "JobFilterDokKeys=10,2;11;12,0;13,4\n"
                       "JobFilterProKeys=8600201,8600011;1,2,3\n"
                       "JobFilterJobKeys=8600701,0\n")
                    .get());
    EXPECT_EQ(filter.catalogType.ktykeyi, 7);
    // The value "x" is no number and reads as 0, the same as a missing key.
    EXPECT_EQ(filter.season.saikeyi, 0);
    EXPECT_EQ(filter.firstFolio, 12);
    EXPECT_EQ(filter.workingPlan.abpkeyi, 8600501);
    EXPECT_EQ(S(filter.elementName), "Garden chairs");
    // Key lists drop 0, empty entries and text that is no number: "12,0,x,15" gives 12 and 15.
    // Pair lists need exactly two parts other than 0, so of "10,2;11;12,0;13,4" the first and the
    // last remain. Status keys have 16 bits, which 70000 does not fit.
    const std::vector<std::pair<const ZTObjArr *, std::vector<std::string>>> objects = {
        {&filter.catalogs, {"12", "15"}},
        {&filter.variantTypes, {"3", "4"}},
        {&filter.templateStatuses, {"5", "6"}}, // 70000 is no status key
        {&filter.objectStatuses, {"8601"}},
        {&filter.workflowObjects, {"8600601"}},
        {&filter.documents, {"10,2", "13,4"}},
        {&filter.elements, {"8600201,8600011"}},
        {&filter.jobs, {"8600701"}},
    };
    for (const auto &[list, expected] : objects)
        EXPECT_EQ(Objects(*list), expected);
    // Lists of plain numbers follow other rules than key lists: 0 and negative numbers are real
    // entries, and a repeated number is kept once, at its first place. "3,3,0" gives 3 and 0.
    EXPECT_EQ(Keys(filter.catalogStatuses), (std::vector<int32_t>{3, 0}));
    EXPECT_EQ(Keys(filter.jobStatuses), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Keys(filter.objectTypes), (std::vector<int32_t>{150, -1}));
    // Names become upper case on reading, and the gap between two commas gives no entry.
    EXPECT_EQ(Names(filter.recipients), (std::vector<std::string>{"ANNA", "BOB"}));
    EXPECT_EQ(Names(filter.submitters), (std::vector<std::string>{"CARL"}));
}

TEST_F(JobFilterTest, ModesOutsideTheirRangeLeaveTheMember) {
    // The members start as 1, 0 and 1. Values out of range, 7, 2 and -2, leave them so; -1 is
    // within the range and is taken; a missing key sets -1.
    const struct {
        const char *lines;
        int32_t due, status, start;
    } cases[] = {
        {"JobFilterDueMode=7\nJobFilterStatusOption=2\nJobFilterStartDateOption=-2\n", 1, 0, 1},
        {"JobFilterDueMode=3\nJobFilterStatusOption=-1\nJobFilterStartDateOption=0\n", 3, -1, 0},
        {"", -1, -1, -1},
    };
    for (const auto &c : cases) {
        JobFilter filter;
        // None of the starting values is -1, so a member that was left alone can be told from one
        // that was reset.
        filter.dueMode = 1;
        filter.statusOption = 0;
        filter.startDateOption = 1;
        filter.Load(Config(c.lines).get());
        EXPECT_EQ(filter.dueMode, c.due) << c.lines;
        EXPECT_EQ(filter.statusOption, c.status) << c.lines;
        EXPECT_EQ(filter.startDateOption, c.start) << c.lines;
    }
}

// The reader takes at most 511 characters of a value. A list cut there loses its last entry
// rather than reading a shortened key in its place.
TEST_F(JobFilterTest, ListCutAtTheReadersLimitDropsItsLastEntry) {
    std::string keys, pairs;
    std::vector<std::string> written;
    // Each key after the first adds six characters, so the loop ends after 101 keys with 605
    // characters. The pairs, at nine characters each, are longer still, and both lists exceed the
    // limit.
    for (int32_t key = 10000; keys.size() < 600; ++key) {
        keys += (keys.empty() ? "" : ",") + std::to_string(key);
        pairs += (pairs.empty() ? "" : ";") + std::to_string(key) + ",77";
        written.push_back(std::to_string(key));
    }
    JobFilter filter;
    filter.Load(Config("JobFilterKatKeys=" + keys + "\nJobFilterDokKeys=" + pairs + "\n").get());
    // 511 characters hold 85 keys of five digits, a comma and the first digit of the next.
    EXPECT_EQ(Objects(filter.catalogs), std::vector<std::string>(written.begin(), written.begin() + 85));
    // They hold 56 pairs and the next one without the last digit of its variant.
    const std::vector<std::string> documents = Objects(filter.documents);
    // 56 pairs and their semicolons take 504 characters, and the remaining seven hold "10056,7".
    // That looks like a complete pair, so nothing in the text itself shows the cut; the entry has
    // to go because of the length reached.
    ASSERT_EQ(documents.size(), 56u);
    EXPECT_EQ(documents.back(), written[55] + ",77");
    // Cut lists are reported, a list within the limit is not.
    EXPECT_EQ(log.Count("\"JobFilterKatKeys\" is longer"), 1) << log.All();
    EXPECT_EQ(log.Count("\"JobFilterDokKeys\" is longer"), 1) << log.All();
    // Without this the two reports of the first load would still be counted below.
    log.ClearLines();
    filter.Load(Config("JobFilterKatKeys=12,15\n").get());
    EXPECT_EQ(log.Count("is longer"), 0) << log.All();
}

TEST_F(JobFilterTest, SaveWritesEveryKeyAndLoadReadsItBack) {
    JobFilter filter;
    filter.Load(Config("JobFilterKtyKey=7\n"
                       "JobFilterKatKeys=12,15\n"
                       "JobFilterRecipients=anna,bob\n"
                       "JobFilterDueMode=2\n"
                       "JobFilterElementName=Chairs\n"
                       "JobFilterTemplateStatus=5,6\n"
                       "JobFilterStatusOption=1\n"
                       "JobFilterDokKeys=10,2;13,4\n")
                    .get());
    // Added directly in lower case, past the conversion that Load makes, so that the upper case in
    // the output must come from Save.
    filter.submitters.Add(W("carl"));
    RecordingConfig recorded;
    filter.Save(&recorded);
    // All 24 keys are written, in this order and once each, including those that were never set:
    // keys and numbers as 0, lists and texts as empty, options as -1. Writing the empty ones
    // matters, because otherwise an older value would stay in the file.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"JobFilterKtyKey", "7"},           {"JobFilterSeasonKey", "0"},        {"JobFilterKatKeys", "12,15"},
        {"JobFilterKvtKeys", ""},           {"JobFilterKatStatus", ""},         {"JobFilterRecipients", "ANNA,BOB"},
        {"JobFilterSubmitters", "CARL"},    {"JobFilterJobStatus", ""},         {"JobFilterDueMode", "2"},
        {"JobFilterFirstWP", "0"},          {"JobFilterLastWP", "0"},           {"JobFilterFirstFolio", "0"},
        {"JobFilterLastFolio", "0"},        {"JobFilterElementName", "Chairs"}, {"JobFilterAbpKey", "0"},
        {"JobFilterTemplateStatus", "5,6"}, {"JobFilterObjectStatus", ""},      {"JobFilterStatusOption", "1"},
        {"JobFilterStartDateOption", "-1"}, {"JobFilterObjectTypes", ""},       {"JobFilterWobKeys", ""},
        {"JobFilterDokKeys", "10,2;13,4"},  {"JobFilterProKeys", ""},           {"JobFilterJobKeys", ""},
    };
    EXPECT_EQ(recorded.written, expected);
    // The filter's own names are upper case now.
    EXPECT_EQ(Names(filter.submitters), (std::vector<std::string>{"CARL"}));

    // Through the INI file and back.
    auto file = Config("");
    filter.Save(file.get());
    const std::string text = folder.Read("VeskCS.ini");
    EXPECT_NE(text.find("JobFilterDokKeys=10,2;13,4"), std::string::npos) << text;
    EXPECT_NE(text.find("JobFilterSubmitters=CARL"), std::string::npos) << text;
    JobFilter again;
    // Reads through the same configuration object that has just been written to.
    again.Load(file.get());
    EXPECT_EQ(again.catalogType.ktykeyi, 7);
    EXPECT_EQ(again.dueMode, 2);
    EXPECT_EQ(again.statusOption, 1);
    EXPECT_EQ(again.startDateOption, -1);
    EXPECT_EQ(Objects(again.catalogs), Objects(filter.catalogs));
    EXPECT_EQ(Objects(again.templateStatuses), (std::vector<std::string>{"5", "6"}));
    EXPECT_EQ(Objects(again.documents), Objects(filter.documents));
    EXPECT_EQ(Names(again.recipients), (std::vector<std::string>{"ANNA", "BOB"}));
    EXPECT_EQ(S(again.elementName), "Chairs");
    // "JobFilterJobKeys=" was written with an empty value. It reads back as an empty list, not as
    // a list with a key of 0.
    EXPECT_EQ(again.jobs.GetCount(), 0);

    // The copy has to carry the lists with their contents, of key objects as well as of names.
    JobFilter copy(again);
    EXPECT_EQ(Objects(copy.documents), Objects(again.documents));
    EXPECT_EQ(Names(copy.recipients), Names(again.recipients));
}

TEST_F(JobFilterTest, CriteriaRecord) {
    const struct {
        // The record numbers its modes differently: due mode 2 becomes 3, 3 becomes 2 and 0
        // becomes 4. A set due mode goes before the start date option, as the first two rows show
        // with start at 1. With due mode -1, start option 1 gives 1 and 0 gives 0.
        int32_t due, status, start;
        int16_t expected;
    } modes[] = {
        {2, 1, 1, 3}, {3, 0, 1, 2}, {-1, 1, 1, 1}, {-1, 1, 0, 0}, {0, 0, -1, 4}, {1, -1, -1, 0},
    };
    for (const auto &m : modes) {
        JobFilter filter;
        filter.dueMode = m.due;
        filter.statusOption = m.status;
        filter.startDateOption = m.start;
        JobUserCriteriumData record;
        filter.ToCriterium(record);
        EXPECT_EQ(record.dueFilter, m.expected) << m.due << " " << m.status << " " << m.start;
    }

    JobFilter filter;
    filter.catalogType = ktyKeyObj(7);
    filter.season = saiKeyObj(3);
    filter.catalogs.Add(katKeyObj(5));
    filter.catalogs.Add(katKeyObj(7));
    filter.variantTypes.Add(kvtKeyObj(11));
    filter.recipients.Add(W("anna"));
    filter.recipients.Add(W("Bob"));
    filter.firstWorkingPage = 2;
    filter.lastFolio = 9;
    filter.workingPlan = abpKeyObj(8600501);
    filter.objectStatuses.Add(staKeyObj(int16_t(8601)));
    filter.objectStatuses.Add(staKeyObj(int16_t(8602)));
    filter.objectTypes.Add(150);
    JobUserCriteriumData record;
    // The filter has no first folio, so this text has to be emptied. A record that is used again
    // must not keep a limit from before.
    record.folioFrom = W("stale");
    filter.ToCriterium(record);
    EXPECT_EQ(record.catalogTypeKey, 7);
    // The filter's season 3 does not reach the record.
    EXPECT_EQ(record.seasonKey, 0);
    EXPECT_EQ(S(record.catalogKeys), "5,7");
    EXPECT_EQ(S(record.variantKeys), "11");
    // The names are joined in upper case in the record alone. Save, in contrast, also changes the
    // filter's own lists.
    EXPECT_EQ(S(record.recipients), "ANNA,BOB");
    EXPECT_EQ(S(record.submittedUsers), "");
    // Page and folio limits are texts in the record. A limit of 0 means none and becomes an empty
    // text, not "0", as wpTo and folioFrom show.
    EXPECT_EQ(S(record.wpFrom), "2");
    EXPECT_EQ(S(record.wpTo), "");
    EXPECT_EQ(S(record.folioFrom), "");
    EXPECT_EQ(S(record.folioTo), "9");
    EXPECT_EQ(record.workPlanKey, 8600501);
    EXPECT_EQ(S(record.objStatusKeys), "8601,8602");
    // The filter's object type 150 is not passed on into this text.
    EXPECT_EQ(S(record.workflowObjTypes), "");
    // The filter's own names stay as they were.
    EXPECT_EQ(Names(filter.recipients), (std::vector<std::string>{"anna", "Bob"}));
}

} // namespace job_filter_test
