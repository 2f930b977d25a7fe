// The built plug-in module loaded by the headless host, logged in unattended to a copy of the demo
// database, with the weekly flyer built in code through the plug-in's own record commands: its
// document slug on the document, a text frame whose story holds the fruit stand's component mark
// and placeholder marks over stale texts. Only what the host holds is looked at: the story's text
// and marks, the host's quit and the database.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/core/stream/ZTBuffer.h"
#include "host/core/IInMultyStorageItem.h"
#include "host/core/IInSingleStorageData.h"
#include "ix/storage/IxMarkType.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/plugin/host/StoryMarkReader.h"
#include "tests/plugin/host/UnattendedHostEnv.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestProfile.h"

namespace field_update_host_test {

using testsupport::ScopedEnv;
using testsupport::TestProfile;

const char *const kUser = "EDITOR";
const char *const kPassword = "Editor-Pass2";
constexpr int16_t kEnglishHost = 5;
constexpr uint64_t kIdleStep = 500;

// The weekly flyer: document, document variant, variant file, catalogue variant; the fruit stand
// and its component.
constexpr int32_t kFlyer = 18900400;
constexpr int32_t kFlyerVariant = 18900500;
constexpr int32_t kFlyerFile = 18900600;
constexpr int32_t kVariant = 18900200;
constexpr int32_t kFruitStand = 18901000;
constexpr int32_t kComponent = 18905001;

using plugintest::Range;
using plugintest::Record;

// A placeholder of a type whose record holds no keys after its two characters.
Record Placeholder(char type, char field) {
    Record record(IxMarkType::PlhMark);
    record.Char(type).Char(field);
    return record;
}

struct Segment {
    std::u16string text;
    char type = 0, field = 0;
};

// The stand's name, its flash-price article's name and price over stale texts, a mark naming no
// field, all inside the stand's component; an element field outside it, with no element.
const std::vector<Segment> &StaleFlyer() {
    static const std::vector<Segment> segments = {
        {u"Name "}, {u"old stand", '0', 'C'}, {u"; "},  {u"old goods", '1', 'C'}, {u"; "}, {u"0,00", '2', 'A'},
        {u"; "},    {u"raw text", '0', 'Z'},  {u" | "}, {u"nobody", '0', 'C'}};
    return segments;
}
constexpr size_t kComponentEnd = 9;

class FieldUpdateHostTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(s_standin.Start("vesk-fields-standin", kUser, kPassword)); }
    static void TearDownTestSuite() { s_standin.Stop(); }

    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        m_database = folder.Local("demo.db");
        s_standin->CopyDemoDatabase(m_database);
        plugintest::SetUnattendedHostEnv(folder, kStart, m_env);
        WriteProfile();
        host = std::make_unique<testsupport::HostDriver>();
        host->SetUserInterfaceLocale(kEnglishHost);
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        ASSERT_EQ(host->GlobalError(), 0) << "a start step failed";
        // The unattended login of the first idle.
        host->RunIdle(kIdleStep);
        ASSERT_EQ(Query("SELECT COUNT(*) FROM epr"), "1") << "nobody logged in";
    }
    void TearDown() override {
        if (db && host && host->IsOpen(db))
            host->CloseDocument(db);
        host.reset();
        m_env.clear();
        testsupport::CloseSqlFile();
    }

    std::string Profile() const { return folder.Local("profile"); }
    std::string Query(const std::string &sql) { return testsupport::QueryText(m_database, sql); }
    void WriteProfile() {
        testsupport::ProfileDatabase entry;
        entry.name = "demo";
        entry.driver = m_database;
        entry.serviceUrl = s_standin->Here() + "/VeskWebServices/services";
        entry.authUrl = s_standin->Here() + "/auth/AuthService";
        entry.sso = true;
        TestProfile profile(Profile());
        std::u16string cache;
        ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("cache"), cache));
        std::string error;
        ASSERT_TRUE(profile.WriteIni(
            kUser, kPassword,
            {{"General", "DefaultConfiguration", "demo"}, {"General", "CachePath", psys::Utf16ToUtf8(cache)}}, error))
            << error;
        ASSERT_TRUE(profile.WriteDatabaseConfig({entry}, error)) << error;
    }

    void AddDocumentRecord(const Record &record) { plugintest::AddDocumentRecord(db, record); }
    void Mark(const Record &record, int32_t kind, int32_t start, int32_t length) {
        plugintest::MarkStory(db, story, record, kind, start, length);
    }

    // "Weekly flyer" of four pages with its document slug, and on page 1 a text frame whose story
    // is the segments' text: each segment with a type under a placeholder, the first ones under
    // the stand's component.
    void BuildFlyer(const std::vector<Segment> &segments, size_t componentEnd) {
        db = host->NewDocument("Weekly flyer");
        ASSERT_NE(db, nullptr);
        const std::vector<UID> spreads = host->Spreads(db);
        ASSERT_FALSE(spreads.empty());
        ASSERT_TRUE(host->AddPages(db, spreads[0], 1, 3));
        AddDocumentRecord(Record(20).Int(kFlyer).Int(kFlyerVariant).Int(kFlyerFile).Int(kVariant).Short(1));
        const UID frame = host->TextFrame(db, host->LayerOf(db), PMRect(0, 0, 600, 600));
        story = host->StoryOf(db, frame);
        std::u16string text;
        int32_t componentLength = 0;
        for (size_t i = 0; i < segments.size(); ++i) {
            ranges.push_back(
                {static_cast<int32_t>(text.size()), static_cast<int32_t>(text.size() + segments[i].text.size())});
            text += segments[i].text;
            if (i + 1 == componentEnd)
                componentLength = static_cast<int32_t>(text.size());
        }
        ASSERT_TRUE(host->SetStoryText(db, story, text));
        Mark(Record(IxMarkType::KomMark).Int(kComponent).Int(kFruitStand).Int(kVariant).Short(1), IxMarkType::KomMark,
             0, componentLength);
        for (size_t i = 0; i < segments.size(); ++i)
            if (segments[i].type)
                Mark(Placeholder(segments[i].type, segments[i].field), IxMarkType::PlhMark, ranges[i].start,
                     ranges[i].end - ranges[i].start);
    }
    int32_t PageCount() {
        int32_t count = 0;
        for (UID spread : host->Spreads(db))
            count += static_cast<int32_t>(host->Pages(db, spread).size());
        return count;
    }
    std::u16string Text() { return plugintest::StoryText(db, story); }
    std::vector<Range> Marks(int32_t kind) { return plugintest::StoryMarks(db, story, kind); }
    // The ranges of the segments that carry a placeholder.
    std::vector<Range> PlaceholderRanges(const std::vector<Segment> &segments) const {
        std::vector<Range> out;
        for (size_t i = 0; i < segments.size(); ++i)
            if (segments[i].type)
                out.push_back(ranges[i]);
        return out;
    }

    static constexpr int64_t kStart = 1800000000;
    testsupport::TempFolder folder{"vesk-fields-host"};
    std::string m_database;
    std::vector<std::unique_ptr<ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
    std::vector<Range> ranges;
    static servicestest::SuiteStandin s_standin;
};

servicestest::SuiteStandin FieldUpdateHostTest::s_standin;

TEST_F(FieldUpdateHostTest, TheFlyerTakesItsSlugAndMarksThroughThePlugInsOwnCommands) {
    BuildFlyer(StaleFlyer(), kComponentEnd);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(PageCount(), 4);
    EXPECT_EQ(Text(), u"Name old stand; old goods; 0,00; raw text | nobody");
    // Each mark lies over exactly its text: the plug-in read every record it was given.
    EXPECT_EQ(Marks(IxMarkType::PlhMark), PlaceholderRanges(StaleFlyer()));
    EXPECT_EQ(Marks(IxMarkType::KomMark), (std::vector<Range>{{0, ranges[kComponentEnd - 1].end}}));
    // The slug makes it a database document to the plug-in: the quit is refused while it is open.
    EXPECT_FALSE(host->Quit());
    EXPECT_TRUE(host->IsOpen(db));
    // One undo step per record command; the last takes the last placeholder away, its text stays.
    ASSERT_TRUE(host->Undo(db));
    std::vector<Range> fewer = PlaceholderRanges(StaleFlyer());
    fewer.pop_back();
    EXPECT_EQ(Marks(IxMarkType::PlhMark), fewer);
    EXPECT_EQ(Text(), u"Name old stand; old goods; 0,00; raw text | nobody");
}

} // namespace field_update_host_test
