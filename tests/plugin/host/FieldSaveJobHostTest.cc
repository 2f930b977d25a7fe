// The weekly flyer's placeholders on the automaton's roads in the loaded plug-in: saved by the
// save job after its open brought them up to date, and opened and saved again with nothing left
// to change; the outcomes of the field texts' error cases, with their tags in the error log
// when the placeholder log switch is on, and the prices in another variant type's form; and the
// update of a flyer whose workflow status grants only the second restricted update.
#include "tests/plugin/host/WeeklyFlyerHostFixture.h"

namespace field_save_job_host_test {

using namespace weeklyflyerhost;

// Inside the stand's component: its name through its script, the flash-price article's order
// number with its prefix and its name, the retail price in the delimiters of the variant's type
// (the region type: a decimal point), the price user field, the document's folio on page 1 (the
// job names no pagination: the page in parentheses) and the stand's position number.
const std::vector<Segment> &SevenPlaceholders() {
    static const std::vector<Segment> segments = {
        Plain(u"Stand "),      {u"old stand", '0', 'C', u"Stand: Fruit stand", u"Stand: Fruit stand"},
        Plain(u", "),          {u"No. 0", '1', 'B', u"No. 4712", u"No. 4712"},
        Plain(u" "),           {u"old goods", '1', 'C', u"Williams pears", u"Williams pears"},
        Plain(u" at "),        {u"0,00", '2', 'A', u"2.99", u"3.49"},
        Plain(u", deposit "),  {u"0,00", '2', 'K', u"0.25", u"0.25"},
        Plain(u", page "),     {u"(9)", '7', 'A', u"(1)", u"(1)"},
        Plain(u", position "), {u"0", '0', 'A', u"1", u"1"}};
    return segments;
}

// The save job's settings and its two queue rows.
constexpr int32_t kSaveSetting = 11910, kFirstSave = 11911, kSecondSave = 11912;
constexpr int32_t kCasesJob = 11913;
// A workflow status that takes the full placeholder update away and grants the second restricted
// one, on its own working plan, and the flyer's workflow row in it; the job of that test.
constexpr int32_t kRestrictedStatus = 11920, kRestrictedPlan = 11921, kFlyerInStatus = 11922;
constexpr int32_t kRestrictedJob = 11923;

class FieldSaveJobHostTest : public WeeklyFlyerHostFixture {
protected:
    // The application's error log in the profile's folder, "" while there is none.
    std::string ErrorLog() const {
        std::ifstream file(Profile() + "/CS/ZI6.log", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }
    size_t Count(const std::string &text, const std::string &in) const {
        size_t count = 0;
        for (size_t at = in.find(text); at != std::string::npos; at = in.find(text, at + 1))
            ++count;
        return count;
    }
    // Every row of every table of the copy except the queue and the variant files (whose version
    // and lock the save job moves), table by table.
    std::vector<std::vector<std::string>> AllRows() {
        std::vector<std::vector<std::string>> rows;
        for (const std::vector<std::string> &table : testsupport::QueryRows(
                 m_database, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT IN ('aqu', 'dvf') "
                             "AND name NOT LIKE 'sqlite_%' ORDER BY name")) {
            rows.push_back({"table " + table[0]});
            for (std::vector<std::string> &row : testsupport::QueryRows(m_database, "SELECT * FROM " + table[0]))
                rows.push_back(std::move(row));
        }
        return rows;
    }
    std::string Version() { return Text("SELECT dvfvnrs FROM dvf WHERE dvfkeyi = " + std::to_string(kFlyerFile)); }
};

// The save job's open brings the seven placeholders to the demo rows' values under their marks
// and the job stores the flyer as version 2. The next save job opens version 2: its update finds
// nothing to change (one undo of it leaves the same text under the same marks), it stores
// version 3, and no row of the database changed between the two saves. The update of this road
// runs without its report flag, so the error log holds no report line.
TEST_F(FieldSaveJobHostTest, ASecondUpdateOfTheSavedFlyerChangesNoTextMarkOrRow) {
    // Ten seconds of job delay (sixtieths of a second) hold the flyer open after its update.
    WriteProfile({{"Automat Settings", "JobDelay", "600"}, {"Automat Settings", "JobType", "21"}});
    // The variant on the region type, on which the automaton may both update the placeholders and
    // store the file on the file server; its prices are written with a decimal point.
    Sql("UPDATE kav SET kavkvtkeyi = 5 WHERE kavkeyi = " + std::to_string(kVariant));
    AddJobSetting({.key = kSaveSetting, .name = "Save weekly flyer", .type = 21});
    Load();
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20)) << Log();
    StoreStaleFlyer(SevenPlaceholders(), SevenPlaceholders().size());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Version(), "1");

    const auto [updated, updatedMarks] = Updated(SevenPlaceholders(), false);
    IDataBase *flyer = OpenThroughJob(kFirstSave, 21, kSaveSetting);
    ASSERT_NE(flyer, nullptr) << Log();
    EXPECT_EQ(StoryText(flyer), updated);
    EXPECT_EQ(Marks(flyer, IxMarkType::PlhMark), updatedMarks);
    EXPECT_EQ(Marks(flyer, IxMarkType::KomMark), (std::vector<Range>{{0, int32_t(updated.size())}}));
    FinishJob(kFirstSave);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Version(), "2") << Log() << ErrorLog();
    EXPECT_TRUE(std::filesystem::exists(FileFolder() + "/v2"));
    const std::vector<std::vector<std::string>> afterFirst = AllRows();

    flyer = OpenThroughJob(kSecondSave, 21, kSaveSetting);
    ASSERT_NE(flyer, nullptr) << Log();
    EXPECT_EQ(StoryText(flyer), updated);
    EXPECT_EQ(Marks(flyer, IxMarkType::PlhMark), updatedMarks);
    // What the second update undoes is what it found: version 2 as saved.
    ASSERT_TRUE(host->Undo(flyer));
    EXPECT_EQ(StoryText(flyer), updated);
    EXPECT_EQ(Marks(flyer, IxMarkType::PlhMark), updatedMarks);
    EXPECT_EQ(Marks(flyer, IxMarkType::KomMark), (std::vector<Range>{{0, int32_t(updated.size())}}));
    FinishJob(kSecondSave);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Version(), "3") << Log();
    EXPECT_TRUE(std::filesystem::exists(FileFolder() + "/v3"));
    EXPECT_EQ(AllRows(), afterFirst);
    EXPECT_EQ(ErrorLog().find("Placeholder check for"), std::string::npos) << ErrorLog();
}

// With the placeholder log switch on: the mark naming no field becomes plain text; a user field
// the stand's type does not define has no text and goes, with the element getter's tag; an
// element field and an article field outside any component have no object, so each goes with
// its text and its resolver tag, as do the page-count field, a variant of an element without
// variants, outside the stand the flash-price and article-element fields, and in the breakfast
// set's component its deleted variant, while its live variant beside it shows its name. Each
// tag is in the error log once. With the variant on type 5, the price, the price user field and the sum over the
// article's prices take that type's delimiters.
TEST_F(FieldSaveJobHostTest, TheErrorCasesEndInTheirOutcomesWithTheirTagsAndPricesTakeTheVariantTypesForm) {
    WriteProfile({{"Automat Settings", "JobDelay", "600"}, {"LogFile", "Placeholders", "1"}});
    Sql("UPDATE kav SET kavkvtkeyi = 5 WHERE kavkeyi = " + std::to_string(kVariant));
    Load();
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20)) << Log();
    const std::vector<Segment> segments = {{u"old stand", '0', 'C', u"Stand: Fruit stand", u""},
                                           Plain(u"; "),
                                           {u"0,00", '2', 'A', u"2.99", u""},
                                           Plain(u"; "),
                                           {u"0,00", '2', 'K', u"0.25", u""},
                                           Plain(u"; "),
                                           {u"0,00", '1', 'K', u"7.49", u""},
                                           Plain(u"; "),
                                           {u"raw text", '0', 'Z', u"raw text", u"", false},
                                           Plain(u"; "),
                                           {u"count", '#', '#', u"", u"", false},
                                           Plain(u"; "),
                                           {u"variant", '+', 'C', u"", u"", false, {}, {0}},
                                           Plain(u"; "),
                                           {u"no field", '0', 'L', u"", u"", false},
                                           Plain(u" | "),
                                           {u"nobody", '0', 'C', u"", u"", false},
                                           Plain(u" | "),
                                           {u"no goods", '1', 'C', u"", u"", false},
                                           Plain(u" | "),
                                           {u"no flash", 'A', 'A', u"", u"", false, {}, {}, {0}},
                                           Plain(u" | "),
                                           {u"no number", '3', '"', u"", u"", false, {}, {}, {0}},
                                           Plain(u" | "),
                                           {u"variant 2", '+', 'C', u"Stand: Croissants", u"", true, {}, {1}},
                                           Plain(u", "),
                                           {u"deleted variant", '+', 'C', u"", u"", false, {}, {2}},
                                           Plain(u" end")};
    // The breakfast set's variants as stored: coffee beans, croissants and the deleted old jam.
    constexpr int32_t kBreakfastSet = 18901300, kBreakfastComponent = 18905301;
    StoreStaleFlyer(segments, 15, {{kBreakfastComponent, kBreakfastSet, 24, 27}});
    ASSERT_FALSE(HasFatalFailure());

    IDataBase *flyer = OpenThroughJob(kCasesJob);
    ASSERT_NE(flyer, nullptr) << Log();
    const auto [updated, updatedMarks] = Updated(segments, false);
    EXPECT_EQ(StoryText(flyer), updated);
    EXPECT_EQ(Marks(flyer, IxMarkType::PlhMark), updatedMarks);
    const std::string errors = ErrorLog();
    EXPECT_EQ(Count("PlhContextResolver::GetFieldParam::VESKNGERR_PZH_EMPTY:1", errors), 1u) << errors;
    // The page-count field, the breakfast set's deleted variant, a variant of an element without
    // variants, a flash-price field and an article's element field outside any component: cases
    // 3, 4, 5, 6 and 7, once each.
    for (const char *number : {"2", "3", "4", "5", "6", "7"})
        EXPECT_EQ(Count(std::string("PlhContextResolver::GetFieldParam::VESKNGERR_PZH_EMPTY:") + number, errors), 1u)
            << number << errors;
    EXPECT_EQ(Count("ModField::GetProField::VESKNGERR_PZH_EMPTY:5", errors), 1u) << errors;
    FinishJob(kCasesJob);
}

// The flyer's workflow status grants only the second restricted update, read through the rights
// manager at the job's login: only the fields whose definitions carry the second update flag
// change. The stand's name (both flags) and the deposit (the second) are brought up to date; the
// opening hours (the first flag only) and the retail price (no definition, so no flag) keep their
// stale texts under their marks.
TEST_F(FieldSaveJobHostTest, ARestrictedStatusUpdatesOnlyTheFieldsWithTheSecondUpdateFlag) {
    WriteProfile({{"Automat Settings", "JobDelay", "600"}});
    Sql("UPDATE kav SET kavkvtkeyi = 5 WHERE kavkeyi = " + std::to_string(kVariant));
    Sql("INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums, stacoli, starc3i) VALUES (" +
        std::to_string(kRestrictedStatus) + ", " + std::to_string(kRestrictedPlan) +
        ", 0, 'Prices only', 1, 0, " + std::to_string(0x100 | 0x200) + ")");
    Sql("INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (" +
        std::to_string(kFlyerInStatus) + ", " + std::to_string(kRestrictedPlan) + ", " +
        std::to_string(kRestrictedStatus) + ", 0, " + std::to_string(kFlyer) + ", 150, " + std::to_string(kVariant) +
        ")");
    Load();
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20)) << Log();
    const std::vector<Segment> segments = {Plain(u"Stand "),
                                           {u"old stand", '0', 'C', u"Stand: Fruit stand", u""},
                                           Plain(u", hours "),
                                           {u"old hours", '0', 'K', u"old hours", u""},
                                           Plain(u", deposit "),
                                           {u"0,00", '2', 'K', u"0.25", u""},
                                           Plain(u" at "),
                                           {u"0,00", '2', 'A', u"0,00", u""}};
    StoreStaleFlyer(segments, segments.size());
    ASSERT_FALSE(HasFatalFailure());

    IDataBase *flyer = OpenThroughJob(kRestrictedJob);
    ASSERT_NE(flyer, nullptr) << Log();
    const auto [updated, updatedMarks] = Updated(segments, false);
    EXPECT_EQ(StoryText(flyer), updated);
    EXPECT_EQ(Marks(flyer, IxMarkType::PlhMark), updatedMarks);
    EXPECT_EQ(Marks(flyer, IxMarkType::KomMark), (std::vector<Range>{{0, int32_t(updated.size())}}));
    FinishJob(kRestrictedJob);
}

} // namespace field_save_job_host_test
