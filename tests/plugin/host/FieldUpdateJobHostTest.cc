// The weekly flyer's placeholders brought up to date by the documents module's open in the loaded
// plug-in: the flyer is built in code with its document slug, the stand's component mark and
// placeholder marks over stale texts, stored on the suite's file server as the first version of
// its variant file, and opened by the automaton's job through the documents module; the job's
// delay holds the opened flyer in the host while the test reads its story.
#include "tests/plugin/host/WeeklyFlyerHostFixture.h"

namespace field_update_job_host_test {

using namespace weeklyflyerhost;

// The attribute list of the flash-price article between the prefix and postfix of the list's
// placeholder setting: the colour's value and name, its empty sub-value and that one's name. The
// list's mark gives way to a mark on each entry.
const std::u16string kAttributeList = u"* green; * Colour; * -; * Shade; ";
const std::vector<Range> kAttributeEntries = {{2, 7}, {11, 17}, {21, 22}, {26, 31}};

// Inside the stand's component: the stand's name through its script and its opening hours, the
// flash-price article's name (not the first article's) and order number with its prefix, the
// price and its integer and fraction parts in the template's delimiters, the price user field,
// the sum over the article's prices (the other one is 450), the article's attribute list, and a
// mark naming no field, which becomes plain text. Outside it an element field without an
// element, which goes with its text.
const std::vector<Segment> &StaleFlyer() {
    static const std::vector<Segment> segments = {
        Plain(u"Name "),      {u"old stand", '0', 'C', u"Stand: Fruit stand", u"Stand: Fruit stand"},
        Plain(u"; "),         {u"old hours", '0', 'K', u"Mon to Sat 7-13", u"Mon to Sat 7-13"},
        Plain(u"; "),         {u"old goods", '1', 'C', u"Williams pears", u"Williams pears"},
        Plain(u" "),          {u"No. 0", '1', 'B', u"No. 4712", u"No. 4712"},
        Plain(u"; "),         {u"0,00", '2', 'A', u"2,99", u"3,49"},
        Plain(u" = "),        {u"0", '2', 'B', u"2", u"3"},
        Plain(u"+"),          {u"00", '2', 'C', u"99", u"49"},
        Plain(u"; deposit "), {u"0,00", '2', 'K', u"0,25", u"0,25"},
        Plain(u"; total "),   {u"0,00", '1', 'K', u"7,49", u"7,99"},
        Plain(u"; "),         {u"old list", 'L', 'A', kAttributeList, kAttributeList, false, kAttributeEntries},
        Plain(u"; "),         {u"raw text", '0', 'Z', u"raw text", u"raw text", false},
        Plain(u" | "),        {u"nobody", '0', 'C', u"", u"", false}};
    return segments;
}
constexpr size_t kComponentEnd = 23;
constexpr int32_t kColour = 7700030;

// The placeholder marks' records as the flyer is built: kind and field.
std::vector<std::vector<uint8_t>> StaleRecords() {
    std::vector<std::vector<uint8_t>> records;
    for (const Segment &segment : StaleFlyer())
        if (segment.type)
            records.push_back(Record(IxMarkType::PlhMark).Char(segment.type).Char(segment.field).Bytes());
    return records;
}

// After the update: the records of the marks that stay, and the list's entries in its place.
std::vector<std::vector<uint8_t>> UpdatedRecords() {
    std::vector<std::vector<uint8_t>> records;
    for (const Segment &segment : StaleFlyer()) {
        if (segment.type && segment.keepsMark)
            records.push_back(Record(IxMarkType::PlhMark).Char(segment.type).Char(segment.field).Bytes());
        if (!segment.entries.empty())
            for (const auto &[kind, field] : {std::pair{'A', 'A'}, {'a', 'A'}, {'A', 'L'}, {'a', 'L'}})
                records.push_back(Record(IxMarkType::PlhMark).Char(kind).Char(field).Int(kColour).Bytes());
    }
    return records;
}

class FieldUpdateJobHostTest : public WeeklyFlyerHostFixture {};

// The open of the job brings each placeholder to the value of the demo rows under its mark: the
// stand's name through its script, the flash-price article's name (not the first article's), the
// price "299" in the template's delimiters; the mark naming no field becomes plain text and the
// element field without an element goes with its text. One undo gives the stale story back under
// its marks. After the price is changed in the database the next job's open shows the new price
// under the same mark.
TEST_F(FieldUpdateJobHostTest, TheJobsOpenBringsThePlaceholdersToTheDatabaseValuesUnderTheirMarks) {
    // Ten seconds of job delay (sixtieths of a second) hold the flyer open after its update.
    WriteProfile({{"Automat Settings", "JobDelay", "600"}});
    Sql("INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES (7700001, 0, "
        "'LA', '', '* ', '; ', '')");
    // The placeholder update right is the automaton's on the catalogue's variant types only.
    Sql("UPDATE kav SET kavkvtkeyi = " + std::to_string(kMarketNorth) + " WHERE kavkeyi = " + std::to_string(kVariant));
    Load();
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20)) << Log();
    StoreStaleFlyer(StaleFlyer(), kComponentEnd);
    ASSERT_FALSE(HasFatalFailure());

    IDataBase *flyer = OpenThroughJob(11901);
    ASSERT_NE(flyer, nullptr) << Log();
    EXPECT_EQ(DocumentSlugs(flyer),
              (std::vector<std::vector<int32_t>>{{kFlyer, kFlyerVariant, kFlyerFile, kVariant, 1}}));
    // A job that outputs the flyer reads it without a lock.
    EXPECT_EQ(Text("SELECT COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = " + std::to_string(kFlyerFile)), "");
    const auto [text299, marks299] = Updated(StaleFlyer(), false);
    EXPECT_EQ(StoryText(flyer), text299);
    EXPECT_EQ(Marks(flyer, IxMarkType::PlhMark), marks299);
    // Each updated text keeps its mark's record as it was written; the list's entries carry their
    // kind and field and the colour's attribute type.
    EXPECT_EQ(MarkRecords(flyer, IxMarkType::PlhMark), UpdatedRecords());
    // The component's mark grows and shrinks with the texts inside it.
    EXPECT_EQ(Marks(flyer, IxMarkType::KomMark), (std::vector<Range>{{0, int32_t(text299.size())}}));
    // Undone, the update gives the stale story back under its marks.
    ASSERT_TRUE(host->Undo(flyer));
    const auto [stale, staleMarks] = Stale(StaleFlyer());
    EXPECT_EQ(StoryText(flyer), stale);
    EXPECT_EQ(Marks(flyer, IxMarkType::PlhMark), staleMarks);
    EXPECT_EQ(MarkRecords(flyer, IxMarkType::PlhMark), StaleRecords());
    FinishJob(11901);
    ASSERT_FALSE(HasFatalFailure());

    // The price changed in the database: the next open shows it under the same mark.
    Sql("UPDATE prs SET prsprsc = '349' WHERE prsartkeyi = " + std::to_string(kPears) +
        " AND prskavkeyi = " + std::to_string(kVariant) + " AND prsnums = 1");
    flyer = OpenThroughJob(11902);
    ASSERT_NE(flyer, nullptr) << Log();
    const auto [text349, marks349] = Updated(StaleFlyer(), true);
    EXPECT_EQ(StoryText(flyer), text349);
    EXPECT_EQ(Marks(flyer, IxMarkType::PlhMark), marks349);
    EXPECT_EQ(MarkRecords(flyer, IxMarkType::PlhMark), UpdatedRecords());
    FinishJob(11902);
}

} // namespace field_update_job_host_test
