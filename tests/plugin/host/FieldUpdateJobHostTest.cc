// The weekly flyer's placeholders brought up to date by the documents module's open in the loaded
// plug-in: the flyer is built in code with its document slug, the stand's component mark and
// placeholder marks over stale texts, stored on the suite's file server as the first version of
// its variant file, and opened by the automaton's job through the documents module; the job's
// delay holds the opened flyer in the host while the test reads its story.
#include "tests/plugin/host/AutomationHostFixture.h"

#include "host/core/IInSingleStorageData.h"
#include "ix/storage/IxMarkType.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "tests/plugin/host/StoryMarkReader.h"

namespace field_update_job_host_test {

using automationhost::AutomationHostFixture;
using automationhost::QueueRow;
using plugintest::Range;
using plugintest::Record;

// The weekly flyer: document variant, variant file, catalogue variant; the fruit stand and its
// component.
constexpr int32_t kFlyerVariant = 18900500;
constexpr int32_t kFlyerFile = 18900600;
constexpr int32_t kVariant = 18900200;
constexpr int32_t kFlyer = 18900400;
constexpr int32_t kFruitStand = 18901000;
constexpr int32_t kComponent = 18905001;
constexpr int32_t kPears = 18902002;
// A variant type of the flyer's catalogue type (the component placement's demo rows).
constexpr int32_t kMarketNorth = 19100010;

// A run of the story: its stale text, the placeholder over it (none for plain text), and what the
// update leaves there at the demo rows' prices 299 and then 349 (the same for plain text).
struct Segment {
    std::u16string text;
    char type = 0, field = 0;
    std::u16string at299, at349;
    bool keepsMark = true;
};

// Inside the stand's component: the stand's name through its script and its opening hours, the
// flash-price article's name (not the first article's) and order number with its prefix, the
// price and its integer and fraction parts in the template's delimiters, the price user field,
// the sum over the article's prices (the other one is 450), and a mark naming no field, which
// becomes plain text. Outside it an element field without an element, which goes with its text.
Segment Plain(const std::u16string &text) {
    return {text, 0, 0, text, text, false};
}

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
        Plain(u"; "),         {u"raw text", '0', 'Z', u"raw text", u"raw text", false},
        Plain(u" | "),        {u"nobody", '0', 'C', u"", u"", false}};
    return segments;
}
constexpr size_t kComponentEnd = 21;

// The story as built, and the ranges of all its placeholders.
std::pair<std::u16string, std::vector<Range>> Stale() {
    std::u16string text;
    std::vector<Range> marks;
    for (const Segment &segment : StaleFlyer()) {
        if (segment.type)
            marks.push_back({int32_t(text.size()), int32_t(text.size() + segment.text.size())});
        text += segment.text;
    }
    return {text, marks};
}

// The story after the update at one of the two prices, and its placeholders' ranges.
std::pair<std::u16string, std::vector<Range>> Updated(bool at349) {
    std::u16string text;
    std::vector<Range> marks;
    for (const Segment &segment : StaleFlyer()) {
        const std::u16string &now = !segment.type ? segment.text : at349 ? segment.at349 : segment.at299;
        if (segment.type && segment.keepsMark)
            marks.push_back({int32_t(text.size()), int32_t(text.size() + now.size())});
        text += now;
    }
    return {text, marks};
}

class FieldUpdateJobHostTest : public AutomationHostFixture {
protected:
    // The plug-in's add-record command on the document itself.
    static void AddDocumentRecord(IDataBase *db, const Record &record) {
        InterfacePtr<IInMultyStorageItem> records(
            static_cast<IInMultyStorageItem *>(db->Instantiate(db->GetRootUID(), IInMultyStorageItem::kDefaultIID)));
        ASSERT_TRUE(records);
        InterfacePtr<ICommand> add(records->CreateAddCmd(record.Buffer()));
        ASSERT_TRUE(add);
        ASSERT_EQ(CmdUtils::ProcessCommand(add.get()), kSuccess);
    }
    // The plug-in's mark command over [start, start + length).
    static void Mark(IDataBase *db, UID story, const Record &record, int32_t kind, int32_t start, int32_t length) {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_AD105));
        ASSERT_TRUE(command);
        InterfacePtr<IInt32Value>(command.get(), IInt32Value::kDefaultIID)->Set(kind);
        InterfacePtr<ITextSpanValue>(command.get(), ITextSpanValue::kDefaultIID)->Set(start, start + length, 0);
        InterfacePtr<IInSingleStorageData>(command.get(), IInSingleStorageData::kDefaultIID)->Set(record.Buffer());
        command->SetItemList(UIDList(UIDRef(db, story)));
        ASSERT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
    }

    // "Weekly flyer" of four pages with its document slug and the stale story on page 1, built with
    // the plug-in loaded, stored as version 1 of its variant file on the file server and closed.
    void StoreStaleFlyer() {
        IDataBase *db = host->NewDocument("Weekly flyer");
        ASSERT_NE(db, nullptr);
        const std::vector<UID> spreads = host->Spreads(db);
        ASSERT_FALSE(spreads.empty());
        ASSERT_TRUE(host->AddPages(db, spreads[0], 1, 3));
        AddDocumentRecord(db,
                          Record(kDocumentSlug).Int(kFlyer).Int(kFlyerVariant).Int(kFlyerFile).Int(kVariant).Short(1));
        const UID frame = host->TextFrame(db, host->LayerOf(db), PMRect(0, 0, 600, 600));
        m_story = host->StoryOf(db, frame);
        std::u16string text;
        std::vector<Range> ranges;
        int32_t componentLength = 0;
        for (size_t i = 0; i < StaleFlyer().size(); ++i) {
            const Segment &segment = StaleFlyer()[i];
            ranges.push_back({int32_t(text.size()), int32_t(text.size() + segment.text.size())});
            text += segment.text;
            if (i + 1 == kComponentEnd)
                componentLength = int32_t(text.size());
        }
        ASSERT_TRUE(host->SetStoryText(db, m_story, text));
        Mark(db, m_story, Record(IxMarkType::KomMark).Int(kComponent).Int(kFruitStand).Int(kVariant).Short(1),
             IxMarkType::KomMark, 0, componentLength);
        for (size_t i = 0; i < StaleFlyer().size(); ++i)
            if (StaleFlyer()[i].type)
                Mark(db, m_story, Record(IxMarkType::PlhMark).Char(StaleFlyer()[i].type).Char(StaleFlyer()[i].field),
                     IxMarkType::PlhMark, ranges[i].start, ranges[i].end - ranges[i].start);
        ASSERT_FALSE(HasFatalFailure());
        std::filesystem::create_directories(FileFolder());
        ASSERT_TRUE(host->SaveACopy(db, FileFolder() + "/v1"));
        host->CloseDocument(db);
    }
    static std::string FileFolder() { return Store() + "/doc/" + std::to_string(kFlyerFile); }

    // A job of type 10 on the flyer's variant, up to its update step: the flyer is then open in the
    // host, held for the job delay. Answers the open document, or null.
    IDataBase *OpenThroughJob(int32_t key) {
        Queue({.key = key, .dva = kFlyerVariant, .kav = kVariant});
        m_from = Log().size();
        for (int i = 0; i < 40 && Log().find(" Update document\r\n", m_from) == std::string::npos; ++i)
            Idle();
        EXPECT_NE(Log().find(" Update document\r\n", m_from), std::string::npos) << Log().substr(m_from);
        return host->FrontDocument();
    }
    // The rest of the job: executed, closed with the file's lock released, its row deleted.
    void FinishJob(int32_t key) {
        for (int i = 0; i < 100 && Log().find("jobs executed", m_from) == std::string::npos; ++i)
            Idle();
        // The count is the session's: each test's job is one more.
        EXPECT_NE(Log().find(" Close document\r\n", m_from), std::string::npos) << Log().substr(m_from);
        EXPECT_NE(Log().find(" jobs executed\r\n", m_from), std::string::npos) << Log().substr(m_from);
        EXPECT_EQ(Row(key, "aqukeyi"), "");
        EXPECT_EQ(host->FrontDocument(), nullptr);
        EXPECT_EQ(Text("SELECT COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = " + std::to_string(kFlyerFile)), "");
    }
    std::u16string StoryText(IDataBase *db) const { return plugintest::StoryText(db, m_story); }
    std::vector<Range> Marks(IDataBase *db, int32_t kind) const { return plugintest::StoryMarks(db, m_story, kind); }

    size_t m_from = 0;
    UID m_story = kInvalidUID;
};

// The open of the job brings each placeholder to the value of the demo rows under its mark: the
// stand's name through its script, the flash-price article's name (not the first article's), the
// price "299" in the template's delimiters; the mark naming no field becomes plain text and the
// element field without an element goes with its text. One undo gives the stale story back under
// its marks. After the price is changed in the database the next job's open shows the new price
// under the same mark.
TEST_F(FieldUpdateJobHostTest, TheJobsOpenBringsThePlaceholdersToTheDatabaseValuesUnderTheirMarks) {
    // Ten seconds of job delay (sixtieths of a second) hold the flyer open after its update.
    WriteProfile({{"Automat Settings", "JobDelay", "600"}});
    // The placeholder update right is the automaton's on the catalogue's variant types only.
    Sql("UPDATE kav SET kavkvtkeyi = " + std::to_string(kMarketNorth) + " WHERE kavkeyi = " + std::to_string(kVariant));
    Load();
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20)) << Log();
    StoreStaleFlyer();
    ASSERT_FALSE(HasFatalFailure());

    IDataBase *flyer = OpenThroughJob(11901);
    ASSERT_NE(flyer, nullptr) << Log();
    EXPECT_EQ(DocumentSlugs(flyer),
              (std::vector<std::vector<int32_t>>{{kFlyer, kFlyerVariant, kFlyerFile, kVariant, 1}}));
    EXPECT_EQ(Text("SELECT dvfbenc FROM dvf WHERE dvfkeyi = " + std::to_string(kFlyerFile)),
              automationhost::kAutomatUser);
    const auto [text299, marks299] = Updated(false);
    EXPECT_EQ(StoryText(flyer), text299);
    EXPECT_EQ(Marks(flyer, IxMarkType::PlhMark), marks299);
    // The component's mark grows and shrinks with the texts inside it.
    EXPECT_EQ(Marks(flyer, IxMarkType::KomMark), (std::vector<Range>{{0, int32_t(text299.size())}}));
    // Undone, the update gives the stale story back under its marks.
    ASSERT_TRUE(host->Undo(flyer));
    const auto [stale, staleMarks] = Stale();
    EXPECT_EQ(StoryText(flyer), stale);
    EXPECT_EQ(Marks(flyer, IxMarkType::PlhMark), staleMarks);
    FinishJob(11901);
    ASSERT_FALSE(HasFatalFailure());

    // The price changed in the database: the next open shows it under the same mark.
    Sql("UPDATE prs SET prsprsc = '349' WHERE prsartkeyi = " + std::to_string(kPears) +
        " AND prskavkeyi = " + std::to_string(kVariant) + " AND prsnums = 1");
    flyer = OpenThroughJob(11902);
    ASSERT_NE(flyer, nullptr) << Log();
    const auto [text349, marks349] = Updated(true);
    EXPECT_EQ(StoryText(flyer), text349);
    EXPECT_EQ(Marks(flyer, IxMarkType::PlhMark), marks349);
    FinishJob(11902);
}

} // namespace field_update_job_host_test
