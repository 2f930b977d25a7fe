// The documents module's save and close of a database document with the built plug-in loaded in
// the headless host: the automaton's save job opens the autumn flyer from the suite's file
// server; while the job waits out its delay the test moves a component on the flyer's first page
// (its page items carrying component slugs a version or two behind the database); the job then
// saves through the host and closes through the host's close command. The database, the file
// server's store and the next open of the file show what the save and the close did.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostTransforms.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "tests/plugin/host/AutomationHostFixture.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/plugin/host/StoryMarkReader.h"
#include "tests/services/StandinServer.h"

namespace document_save_close_host_test {

using automationhost::kFlyerDvf;
using hostsim::HostLayout;

// The pumpkins' components the database holds for the flyer: the text at version 2, the picture
// at version 3 (C9_document_save_close.sql); the layout file's items carry them at version 1.
constexpr int32_t kPumpkins = 21300010;
constexpr int32_t kPumpkinText = 21300101, kPumpkinPicture = 21300102;
constexpr int32_t kFlyerKav = automationhost::kFlyerKav;
// How far the test moves the pumpkin text down, in points.
constexpr double kMoveDown = 24;

// A component slug on an item: component, element, project variant and version.
struct ComponentSlug {
    int32_t component = 0, element = 0, kav = 0;
    int16_t version = 0;
    bool operator==(const ComponentSlug &other) const {
        return component == other.component && element == other.element && kav == other.kav && version == other.version;
    }
};
void PrintTo(const ComponentSlug &slug, std::ostream *out) {
    *out << "{" << slug.component << ", " << slug.element << ", " << slug.kav << ", v" << slug.version << "}";
}

class DocumentSaveCloseHostTest : public automationhost::AutomationHostFixture {
protected:
    void SetUp() override {
        AutomationHostFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(RestoreStore());
        // The rights of a document ask for its variant's type, which the flyer's variant lacks:
        // the flyer type's region type lets the automaton store the file.
        Sql("UPDATE kav SET kavkvtkeyi = 5 WHERE kavkeyi = 110");
        // The job waits two seconds (120 ticks) between the update and its save: the test's turn.
        WriteProfile({{"Automat Settings", "JobType", "21"}, {"Automat Settings", "JobDelay", "120"}});
    }

    // The suite's other tests fetch the flyer's stored version 1: the versions a save stored go
    // again.
    void TearDown() override {
        AutomationHostFixture::TearDown();
        EXPECT_TRUE(RestoreStore());
    }
    static bool RestoreStore() {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(Store()) / "doc" / std::to_string(kFlyerDvf), ignored);
        return servicestest::StandinServer::CopyDemoStore(Store());
    }

    // Queues a save job of the flyer and runs the host until the flyer is open and updated; the
    // flyer then waits for the job's save.
    IDataBase *OpenFlyerInASaveJob(int32_t key) {
        AddJobSetting({.key = key, .name = "Save flyer", .type = 21});
        Queue({.key = key + 1, .type = 21, .setting = key});
        const size_t from = Log().size();
        if (!host)
            Load();
        if (!IdleUntilLogged(" Update document\r\n", 60, from)) {
            ADD_FAILURE() << Log();
            return nullptr;
        }
        return host->FrontDocument();
    }
    // Idle until the job in hand has ended.
    void RunJobToItsEnd(const std::string &ended = "----- 1 jobs executed\r\n") {
        ASSERT_TRUE(IdleUntilLogged(ended, 120, m_jobsEnded)) << Log();
        m_jobsEnded = Log().find(ended, m_jobsEnded) + 1;
    }

    // The frames of the first spread, in the order the layout file made them: the text frame and
    // the picture frame of page 1.
    static std::vector<UID> FirstSpreadFrames(IDataBase *db) {
        std::vector<UID> frames;
        const std::vector<UID> spreads = HostLayout::GetSpreads(db);
        if (spreads.empty())
            return frames;
        for (UID layer : HostLayout::GetSpreadLayers(db, spreads[0]))
            for (UID item : HostLayout::GetChildren(db, layer))
                frames.push_back(item);
        return frames;
    }
    static void AddRecord(IDataBase *db, UID item, const plugintest::Record &record) {
        plugintest::AddRecord(db, item, record);
    }
    static constexpr int32_t kOverflowSlug = 3;
    static void PutComponentSlug(IDataBase *db, UID item, const ComponentSlug &slug) {
        AddRecord(db, item,
                  plugintest::Record(kComponentSlug)
                      .Int(slug.component)
                      .Int(slug.element)
                      .Int(slug.kav)
                      .Int(0)
                      .Short(1)
                      .Short(slug.version));
    }
    // The component slugs on the item.
    static std::vector<ComponentSlug> ComponentSlugs(IDataBase *db, UID item) {
        std::vector<ComponentSlug> out;
        for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(db, item)) {
            const auto read = [&record](size_t at, size_t width) { return plugintest::RecordValue(record, at, width); };
            if (record.size() < 24 || int32_t(read(0, 4)) != kComponentSlug)
                continue;
            out.push_back({int32_t(read(4, 4)), int32_t(read(8, 4)), int32_t(read(12, 4)), int16_t(read(22, 2))});
        }
        return out;
    }

    // The file server's requests for the flyer's file, in order: "cmd=Get" or "cmd=Put".
    std::vector<std::string> FlyerRequests() {
        std::vector<std::string> out;
        std::istringstream in(Control("vfs plain"));
        for (std::string line; std::getline(in, line);) {
            if (line.find("type=doc&id=" + std::to_string(kFlyerDvf) + "&") == std::string::npos)
                continue;
            for (const char *command : {"cmd=Get", "cmd=Put"})
                if (line.find(command) != std::string::npos)
                    out.push_back(command);
        }
        return out;
    }
    // The page records of the flyer's document in the project variant: page:spread:position.
    std::string PageRecords(int32_t kav) {
        return Text("SELECT group_concat(dpgsnrs || ':' || dpgspns || ':' || dpgspos, ' ') FROM (SELECT * FROM dpg "
                    "WHERE dpgdokkeyi = 1100 AND dpgkavkeyi = " +
                    std::to_string(kav) + " ORDER BY dpgsnrs)");
    }
    // The application's own log, where unattended alerts are written.
    std::string ApplicationLog() const {
        std::ifstream in(folder.Local("profile") + "/CS/ZI6.log", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string Holder() { return Text("SELECT COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = 610"); }
    std::string Version() { return Text("SELECT dvfvnrs FROM dvf WHERE dvfkeyi = 610"); }
    static bool Stored(int32_t version) {
        return std::filesystem::exists(std::filesystem::path(Store()) / "doc" / std::to_string(kFlyerDvf) /
                                       ("v" + std::to_string(version)));
    }

    // In the job's turn: the pumpkin text and picture of page 1 carry their components at version
    // 1, and the text moves down.
    void MovePumpkinText(IDataBase *flyer, UID &text, UID &picture, PMRect &moved) {
        const std::vector<UID> frames = FirstSpreadFrames(flyer);
        ASSERT_EQ(frames.size(), 2u);
        text = frames[0];
        picture = frames[1];
        ASSERT_NO_FATAL_FAILURE(PutComponentSlug(flyer, text, {kPumpkinText, kPumpkins, kFlyerKav, 1}));
        ASSERT_NO_FATAL_FAILURE(PutComponentSlug(flyer, picture, {kPumpkinPicture, kPumpkins, kFlyerKav, 1}));
        const PMRect bounds = HostLayout::GetPasteboardBounds(flyer, text);
        moved = PMRect(bounds.Left(), bounds.Top() + kMoveDown, bounds.Right(), bounds.Bottom() + kMoveDown);
        UIDList items(flyer);
        items.Append(text);
        ASSERT_EQ(hostsim::ResizeItemsToBounds(items, moved, PMMatrix()), kSuccess);
    }

    size_t m_jobsEnded = 0;
};

// Save and close with the plug-in loaded: the variant file's version goes one up in the database,
// the moved component's row takes its place and size and the page records of both project
// variants are written, the slugs follow (the component one version behind is saved and carries
// the version its save gave it; the one two behind is left to the component update, its newer
// stored layout untouched), the file server holds the new version and the lock is gone; the next
// open takes that version, with the component where the test moved it.
TEST_F(DocumentSaveCloseHostTest, TheSaveJobStoresTheMovedComponentAsTheNextVersionWhichTheNextOpenTakes) {
    ASSERT_EQ(Version(), "1");
    // The pumpkin components are placed by the test in the job's turn, not laid out by the
    // update from their stored layouts: they start as not placed.
    Sql("UPDATE kom SET komplas = 0 WHERE komkeyi IN (21300101, 21300102)");
    // A second project variant of the flyer, in this copy only: its document row and its file of
    // the main layout variant, free and never stored. The save writes its page records beside the
    // main variant's.
    Sql("INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (11300121, 11, 5, 110, "
        "'Autumn west')");
    Sql("INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, "
        "dokdvakeyi) VALUES (1100, 11300121, 11, 'Autumn cover', 1, 4, 1, 'Autumn pages', 21300001, 63)");
    Sql("INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (11300621, 63, 11300121, "
        "NULL, NULL, 1)");
    // An overlay link of the pumpkins at 10, 10 of their page, 50 x 20 pt.
    Sql("INSERT INTO lov (lovkeyi, lovprokeyi, lovkavkeyi, lovkomkeyi, lovtyps, lovobjkeyi, lovbezc, lovsnrs, lovpoxi, "
        "lovpoyi, lovwidi, lovheii) VALUES (11300700, 21300010, 110, 0, 1, 21300010, 'Pumpkin overlay', 0, 655360, "
        "655360, 3276800, 1310720)");
    IDataBase *flyer = OpenFlyerInASaveJob(11330);
    ASSERT_NE(flyer, nullptr);
    EXPECT_EQ(Holder(), automationhost::kAutomatUser);
    UID text = kInvalidUID, picture = kInvalidUID;
    PMRect moved;
    ASSERT_NO_FATAL_FAILURE(MovePumpkinText(flyer, text, picture, moved));
    // An overflow frame beside the text shows overset text only while the user works: the save
    // deletes it, so the stored file has the two frames again.
    {
        const std::vector<UID> layers = HostLayout::GetSpreadLayers(flyer, HostLayout::GetSpreads(flyer)[0]);
        ASSERT_FALSE(layers.empty());
        const UID overflow = host->TextFrame(flyer, layers[0], PMRect(moved.Right() + 5, moved.Top(),
                                                                      moved.Right() + 105, moved.Bottom()));
        ASSERT_NE(overflow, kInvalidUID);
        AddRecord(flyer, overflow, plugintest::Record(kOverflowSlug));
        ASSERT_EQ(FirstSpreadFrames(flyer).size(), 3u);
    }
    // The link's frame, as the mobile module puts it (its overlay record: link, element, variant,
    // type), moved to 30, 40 of the first page and made 60 x 25 pt: the save measures it into
    // the link and leaves it out of the stored file.
    const PMRect firstPage =
        HostLayout::GetPasteboardBounds(flyer, host->Pages(flyer, HostLayout::GetSpreads(flyer)[0]).at(0));
    {
        const std::vector<UID> layers = HostLayout::GetSpreadLayers(flyer, HostLayout::GetSpreads(flyer)[0]);
        ASSERT_FALSE(layers.empty());
        const UID frame = host->Frame(
            flyer, layers.back(),
            PMRect(firstPage.Left() + 10, firstPage.Top() + 10, firstPage.Left() + 60, firstPage.Top() + 30));
        ASSERT_NE(frame, kInvalidUID);
        AddRecord(flyer, frame, plugintest::Record(40).Int(11300700).Int(21300010).Int(kFlyerKav).Short(1));
        UIDList items(flyer);
        items.Append(frame);
        ASSERT_EQ(hostsim::ResizeItemsToBounds(
                      items,
                      PMRect(firstPage.Left() + 30, firstPage.Top() + 40, firstPage.Left() + 90, firstPage.Top() + 65),
                      PMMatrix()),
                  kSuccess);
    }
    ASSERT_NO_FATAL_FAILURE(RunJobToItsEnd());
    EXPECT_EQ(Version(), "2") << Log();
    // Position and size in 16.16 from the first page's corner (the pasteboard's), page 0, the
    // version one up; the placement state stays, as the flyer's variant does not match its
    // template. The picture's row is as stored.
    const auto Fixed = [](double points) { return std::to_string(static_cast<int64_t>(points * 65536)); };
    EXPECT_EQ(Text("SELECT kompoxi || ',' || kompoyi || ',' || komwidi || ',' || komheii || ',' || komsnrs || ',' || "
                   "komplas || ',' || komvnrs FROM kom WHERE komkeyi = 21300101"),
              Fixed(moved.Left()) + "," + Fixed(moved.Top()) + "," + Fixed(moved.Width()) + "," +
                  Fixed(moved.Height()) + ",0,0,3");
    EXPECT_EQ(Text("SELECT komvnrs || ',' || komplas FROM kom WHERE komkeyi = 21300102"), "3,0");
    EXPECT_EQ(Text("SELECT lovsnrs || ',' || (lovpoxi / 65536.0) || ',' || (lovpoyi / 65536.0) || ',' || "
                   "(lovwidi / 65536.0) || ',' || (lovheii / 65536.0) FROM lov WHERE lovkeyi = 11300700"),
              "0,30.0,40.0,60.0,25.0")
        << "the moved overlay frame measured into its link";
    EXPECT_EQ(Holder(), "");
    EXPECT_EQ(FlyerRequests(), (std::vector<std::string>{"cmd=Get", "cmd=Put"}));
    EXPECT_TRUE(Stored(2));
    // The picture, two versions behind on the main variant, went to the component update, which
    // asks for its stored layout: the demo holds none, so the update reports the missing blob.
    EXPECT_NE(ApplicationLog().find("Unattended alert: Blob object could not be found."), std::string::npos)
        << ApplicationLog();
    // Four pages in spreads of 1, 2 and 1 in the page records of each project variant, each at its
    // place in its spread (a spread's only page on the right).
    EXPECT_EQ(PageRecords(kFlyerKav), "0:0:1 1:1:0 2:1:1 3:2:1");
    EXPECT_EQ(PageRecords(11300121), "0:0:1 1:1:0 2:1:1 3:2:1");

    // The next open takes version 2, the copy the close stored and the automaton's cache keeps
    // (nothing is fetched again): its slug, the text where it was moved with its component slug at
    // the component's version, the picture's slug as it was.
    Control("clear");
    IDataBase *again = OpenFlyerInASaveJob(11340);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(FlyerRequests(), std::vector<std::string>{});
    EXPECT_EQ(DocumentSlugs(again), (std::vector<std::vector<int32_t>>{{1100, 63, 610, 110, 2}}));
    const std::vector<UID> frames = FirstSpreadFrames(again);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(HostLayout::GetPasteboardBounds(again, frames[0]), moved);
    EXPECT_EQ(ComponentSlugs(again, frames[0]), (std::vector<ComponentSlug>{{kPumpkinText, kPumpkins, kFlyerKav, 3}}));
    EXPECT_EQ(ComponentSlugs(again, frames[1]),
              (std::vector<ComponentSlug>{{kPumpkinPicture, kPumpkins, kFlyerKav, 1}}));
    // The second save stores the document its update touched as the next version, and the job
    // ends.
    for (int i = 0; i < 120 && !Row(11341, "aqukeyi").empty(); ++i)
        Idle();
    EXPECT_EQ(Row(11341, "aqukeyi"), "") << Log();
    EXPECT_EQ(Version(), "3");
    EXPECT_TRUE(Stored(3));
}

// The file server refuses the upload of the saved flyer: the database keeps the element sizes the
// save set but names the stored version still (the new one only once the store holds its file),
// the store lacks the new version, and the automaton keeps the file's lock for the local copy
// that waits; the job fails naming the file server and the file, and is tried again, as the export
// jobs are: with the server back, the next try stores the flyer and frees it.
TEST_F(DocumentSaveCloseHostTest, ARefusedUploadAtTheCloseKeepsTheLockOfTheSavedFlyer) {
    IDataBase *flyer = OpenFlyerInASaveJob(11350);
    ASSERT_NE(flyer, nullptr);
    // The open's update laid out the pumpkin text, stored for the flyer's first page but missing
    // from the layout file, on that page's spread with its component slug at the stored version;
    // nothing else of the pumpkins was laid out.
    std::vector<ComponentSlug> laidOut;
    for (UID item : FirstSpreadFrames(flyer))
        for (const ComponentSlug &slug : ComponentSlugs(flyer, item))
            laidOut.push_back(slug);
    EXPECT_EQ(laidOut, (std::vector<ComponentSlug>{{kPumpkinText, kPumpkins, kFlyerKav, 2}}));
    EXPECT_EQ(ComponentSlugsOnSpreads(flyer).size(), 1u);
    ASSERT_EQ(Control("vfs fault cmd=Put error=5 count=9"), "ok\n");
    const size_t from = Log().size();
    ASSERT_TRUE(IdleUntilLogged(" Close document\r\n", 60, from)) << Log();
    // Seen as the job fails, before its next try.
    ASSERT_TRUE(IdleUntilLogged(" Error: ", 20, from)) << Log();
    EXPECT_EQ(host->FrontDocument(), nullptr);
    EXPECT_EQ(Version(), "1") << Log();
    EXPECT_TRUE(Stored(1));
    EXPECT_FALSE(Stored(2));
    EXPECT_EQ(Holder(), automationhost::kAutomatUser);
    // The close showed the refused upload, naming the saved file (the alert answered itself).
    const std::string shown = ApplicationLog();
    bool alerted = false;
    std::istringstream lines(shown);
    for (std::string line; std::getline(lines, line);)
        alerted = alerted || (line.find(" Unattended alert: ") != std::string::npos &&
                              line.find("k610v2.dku") != std::string::npos);
    EXPECT_TRUE(alerted) << shown;
    // The database save sized the pumpkins' element by the one component the file still holds,
    // the text the update laid out (the picture, without a stored layout, went unplaced).
    EXPECT_EQ(Text("SELECT komplas FROM kom WHERE komkeyi = 21300101"), "1");
    EXPECT_EQ(Text("SELECT prowidi || ',' || proheii FROM pro WHERE prokeyi = 21300010"),
              Text("SELECT komwidi || ',' || komheii FROM kom WHERE komkeyi = 21300101"));
    EXPECT_NE(Text("SELECT prowidi FROM pro WHERE prokeyi = 21300010"), "0");
    // The job is handed back with a try used, its reason naming the server and the stored file.
    const std::string error = Row(11351, "aquerrc");
    EXPECT_EQ(Row(11351, "aquspes"), "0") << Log();
    EXPECT_EQ(Row(11351, "aqutrys"), "2") << Log();
    EXPECT_EQ(error.rfind("The file could not be saved! (file server http://127.0.0.1:", 0), 0u) << error;
    EXPECT_NE(error.find("/servlet/vfs, k610v2.dku (version 2) of document 1100 (Autumn base), variant file 610"),
              std::string::npos)
        << error;
    EXPECT_EQ(Log().find("jobs executed"), std::string::npos) << Log();
    // The server takes files again: the next try stores the flyer and leaves it free.
    Control("clear");
    ASSERT_TRUE(IdleUntilLogged("----- 1 jobs executed\r\n", 200)) << Log();
    EXPECT_EQ(Row(11351, "aqukeyi"), "");
    // The next try's open stored the copy the failed try left, then its own save: every version
    // the database names is on the file server.
    // The open's line in the automation log carries the date and time.
    EXPECT_NE(Log().find(" Local copy from previous crash stored as version 2\r\n"), std::string::npos) << Log();
    EXPECT_GE(StampSeconds("Local copy from previous crash stored as version 2\r\n"), 0) << Log();
    EXPECT_EQ(Version(), "3");
    EXPECT_TRUE(Stored(2));
    EXPECT_TRUE(Stored(3));
    EXPECT_FALSE(Stored(4));
    EXPECT_EQ(Holder(), "");
}

// The flyer's second layout variant has its file held by the demo layouter: the save job's open
// ends with the lock error before anything is fetched, and the file keeps its holder and version.
TEST_F(DocumentSaveCloseHostTest, AFileTheLayouterHoldsIsNeitherFetchedNorChanged) {
    AddJobSetting({.key = 11360, .name = "Save flyer", .type = 21});
    Queue({.key = 11361, .type = 21, .dva = 22600064, .setting = 11360});
    Load();
    Control("clear");
    ASSERT_TRUE(IdleUntilLogged(" Error: The document is locked. (variant file 22600613, locked by LAYOUT)\r\n", 40))
        << Log();
    EXPECT_EQ(Control("vfs plain").find("id=22600613"), std::string::npos) << Control("vfs plain");
    EXPECT_EQ(host->FrontDocument(), nullptr);
    EXPECT_EQ(Text("SELECT dvfbenc || ':' || dvfvnrs FROM dvf WHERE dvfkeyi = 22600613"), "LAYOUT:1");
    EXPECT_EQ(Holder(), "");
}

// A variant file whose row names a stored version (2) that the file server does not hold is not
// made from the flyer's template: an unattended save would store the template over the document.
// The job asks the file server for the file, fetches the template the file manager falls back to,
// and stops there: no document is opened, nothing is stored, the row keeps its version and loses
// the lock, and the queue row names the document and the missing file.
TEST_F(DocumentSaveCloseHostTest, AFileAheadOfEveryStoredVersionIsNotMadeFromTheTemplateUnattended) {
    constexpr int32_t kThirdLayout = 22600065, kThirdFile = 22600615;
    Sql("INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (22600065, 1100, 110, "
        "'Autumn third layout', 21300001)");
    Sql("INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (22600615, 22600065, 110, "
        "NULL, '', 2)");
    struct StoredFile {
        std::filesystem::path folder;
        ~StoredFile() {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    } made{std::filesystem::path(Store()) / "doc" / std::to_string(kThirdFile)};
    AddJobSetting({.key = 11370, .name = "Save flyer", .type = 21});
    Queue({.key = 11371, .type = 21, .dva = kThirdLayout, .setting = 11370});
    Load();
    Control("clear");
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done\r\n", 60)) << Log();
    EXPECT_EQ(host->FrontDocument(), nullptr);
    EXPECT_EQ(Log().find(" Update document\r\n"), std::string::npos) << Log();
    EXPECT_EQ(Log().find("jobs executed"), std::string::npos) << Log();
    EXPECT_EQ(Text("SELECT COALESCE(dvfbenc, '') || ':' || dvfvnrs FROM dvf WHERE dvfkeyi = 22600615"), ":2");
    const std::string error = Row(11371, "aquerrc");
    EXPECT_EQ(error, "VFS cannot find the file (4). File k22600615v2.dku (version 2) of document 1100 (Autumn base), "
                     "variant file 22600615")
        << Log();
    EXPECT_NE(Log().find(" Error: " + error + "\r\n"), std::string::npos) << Log();
    const std::string requests = Control("vfs plain");
    const size_t file = requests.find("cmd=Get&type=doc&id=22600615&");
    const size_t layout = requests.find("cmd=Get&type=templ&id=21300001&");
    EXPECT_LT(file, layout) << requests;
    EXPECT_NE(layout, std::string::npos) << requests;
    EXPECT_EQ(requests.find("cmd=Put&"), std::string::npos) << requests;
    std::error_code ignored;
    EXPECT_TRUE(std::filesystem::is_empty(made.folder, ignored) || !std::filesystem::exists(made.folder));
}

} // namespace document_save_close_host_test
