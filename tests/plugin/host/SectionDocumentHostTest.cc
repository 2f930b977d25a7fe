// A section document of the garden catalogue with the built plug-in in the headless host and the
// administrator logged in to a copy of the demo database: the document laid out by the test as the
// creation lays it out (its section slug with one file per spread, frames with their section
// instances), saved and opened again. The host's guarded actions and its text commands follow the
// editing guard; the section palette lists the spreads and writes them back into their database
// documents. Only what the host and the database hold is looked at: action states, stories, the
// palette's widgets, the message boxes and the rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ix/storage/IxMarkType.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/runtime/DrawEvents.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IEvent.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/HostTools.h"
#include "platform/hostsim/ui/RecordingPort.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/plugin/host/PropertyListCells.h"
#include "tests/plugin/host/StoryMarkReader.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"

namespace section_document_host_test {

using plugintest::Record;

const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
constexpr uint64_t kIdleStep = 500;

// The garden catalogue: project, project variant, template and the files of its three documents
// in the order of their first pages (cover 1, plants 9, tools 17).
constexpr int32_t kCatalog = 15100010, kVariant = 15100011, kTemplate = 15100020;
constexpr int32_t kCoverFile = 15100122, kPlantsFile = 15100123, kToolsFile = 15100121;
constexpr int32_t kCoverHeadline = 15100305, kRosesText = 15100306;
constexpr int32_t kKomSlug = 21, kSectionSlug = 41, kSectionInstSlug = 42;

// The section palette and its buttons.
constexpr WidgetID kPalette = 0xAD446, kInsert = 0xAD501, kDuplicate = 0xAD502, kDelete = 0xAD503, kCheck = 0xAD504, kReimport = 0xAD505,
                   kList = 0xAD506;
// The document actions a section document refuses, with the host's owners and enabling flags.
struct HostOwned {
    ActionID id;
    ClassID owner;
    int32_t enabling;
};
constexpr HostOwned kDocumentActions[] = {{0x1803, 0x180A, 0x85}, {0x5F1A, 0x5F0C, 0x281}};
// The system's message box: its text and its No button.
constexpr WidgetID kMessageText = 0xAD516, kYes = 0x602, kNo = 0xAD518;

// "Cover headline 1x": the placeholder lies over "1x" (15 to 17).
const char16_t *const kHeadline = u"Cover headline 1x";

class SectionDocumentHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        m_database = folder.Local("demo.db");
        s_standin->CopyDemoDatabase(m_database);
        PrepareDatabase();
        host = plugintest::StartDeskHost(folder, m_env);
        plugintest::WriteDeskProfile(folder, m_database, s_standin, kUser, kPassword, Profile());
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        for (const HostOwned &action : kDocumentActions)
            host->AddHostAction(action.id, action.owner, action.enabling);
        host->RunIdle(kIdleStep);
    }
    // Rows of the test's own copy, written before the login reads the central settings.
    virtual void PrepareDatabase() {}
    // Settings of the profile beyond the login's.
    virtual std::vector<testsupport::ProfileIniValue> Profile() { return {}; }
    void TearDown() override {
        for (IDataBase *open : {m_section, m_plain})
            if (open && host && host->IsOpen(open))
                host->CloseDocument(open);
        host.reset();
        m_env.clear();
        testsupport::CloseSqlFile();
    }

    // The section document: three one-page spreads, one per database document, a text frame on
    // each with its section instance; the cover's headline ends in a placeholder. Saved and
    // opened again, as the host opens a section document the user chose.
    // `spreadKeys` are the slug's file keys, one per spread unless a test gives fewer.
    void MakeSectionDocument(const std::vector<int32_t> &spreadKeys = {kCoverFile, kPlantsFile, kToolsFile}) {
        IDataBase *built = host->NewDocument("Garden section");
        ASSERT_NE(built, nullptr);
        while (host->Spreads(built).size() < 3)
            ASSERT_NE(host->AddSpread(built, 1), kInvalidUID);
        Record slug(kSectionSlug);
        slug.Short(1).Int(kCatalog).Int(kVariant).Int(kTemplate).Int(int32_t(spreadKeys.size()));
        for (const int32_t key : spreadKeys)
            slug.Int(key);
        plugintest::AddDocumentRecord(built, slug);
        // The cover's headline and the roses' text as placed components; the tools' spread has a
        // frame the user drew.
        struct Placed {
            int32_t file;
            const char16_t *text;
            int32_t component, element;
        } placed[] = {{kCoverFile, kHeadline, kCoverHeadline, 15100203},
                      {kPlantsFile, u"Roses and tulips", kRosesText, 15100204},
                      {kToolsFile, u"Spade and rake", 0, 0}};
        for (int32_t i = 0; i < 3; ++i) {
            const UID spread = host->Spreads(built)[static_cast<size_t>(i)];
            const PMRect page = hostsim::HostLayout::GetPasteboardBounds(built, host->Pages(built, spread).front());
            const UID frame = host->TextFrame(built, host->LayerOf(built, i),
                                              PMRect(page.Left() + 40, page.Top() + 40, page.Left() + 400, page.Top() + 200));
            ASSERT_NE(frame, kInvalidUID);
            ASSERT_TRUE(host->SetStoryText(built, host->StoryOf(built, frame), placed[i].text));
            if (placed[i].component)
                plugintest::AddRecord(built, frame,
                                      Record(kKomSlug).Int(placed[i].component).Int(placed[i].element).Int(kVariant).Int(0).Short(2).Short(1));
            plugintest::AddRecord(built, frame, Record(kSectionInstSlug).Int(placed[i].file).Int(i + 1));
        }
        const UID headline = host->StoryOf(built, First(built, 0));
        plugintest::MarkStory(built, headline, Record(IxMarkType::PlhMark), IxMarkType::PlhMark, 15, 2);
        const std::string path = folder.Local("garden-section.dku");
        ASSERT_TRUE(host->SaveAs(built, path));
        ASSERT_TRUE(host->Close(built, false));
        std::string error;
        m_section = host->Open(path, &error);
        ASSERT_NE(m_section, nullptr) << error;
        m_headline = host->StoryOf(m_section, First(m_section, 0));
        ASSERT_NE(m_headline, kInvalidUID);
        host->RunIdle(kIdleStep);
    }
    // The garden documents' files at their current version on the file server, each with its
    // document slug, as the re-import loads them.
    void StoreGardenFiles() {
        struct File {
            int32_t dok, dva, dvf;
        } files[] = {{15100101, 15100111, kToolsFile}, {15100102, 15100112, kCoverFile}, {15100103, 15100113, kPlantsFile}};
        for (const File &file : files) {
            IDataBase *built = host->NewDocument("Garden " + std::to_string(file.dok));
            ASSERT_NE(built, nullptr);
            plugintest::AddDocumentRecord(
                built, Record(20).Int(file.dok).Int(file.dva).Int(file.dvf).Int(kVariant).Short(1));
            ASSERT_NO_FATAL_FAILURE(StoreFile(built, file.dvf, "v1"));
        }
    }
    // The built document stored as the version of its variant file on the file server, and closed.
    void StoreFile(IDataBase *built, int32_t file, const char *version) {
        const std::string store = s_standin.Folder() + "/store/doc/" + std::to_string(file);
        std::filesystem::create_directories(store);
        ASSERT_TRUE(host->SaveACopy(built, store + "/" + version));
        host->CloseDocument(built);
    }
    // The records of a type on the object, as their bytes.
    static std::vector<std::vector<uint8_t>> RecordsOf(IDataBase *db, UID uid, int32_t type) {
        std::vector<std::vector<uint8_t>> out;
        for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(db, uid))
            if (record.size() >= 4 && int32_t(plugintest::RecordValue(record, 0, 4)) == type)
                out.push_back(record);
        return out;
    }
    // The first page item of the spread's layer.
    UID First(IDataBase *db, int32_t spread) {
        const std::vector<UID> items = hostsim::HostLayout::GetChildren(db, host->LayerOf(db, spread));
        return items.empty() ? kInvalidUID : items.front();
    }
    // The host's text commands, as typing and deleting run them.
    ErrorCode Type(int32_t at, const char16_t *text, UID story = kInvalidUID) {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_21A));
        command->SetItemList(UIDList(UIDRef(m_section, story != kInvalidUID ? story : m_headline)));
        InterfacePtr<ITextSpanValue>(command.get(), ITextSpanValue::kDefaultIID)->Set(at, at, 0);
        InterfacePtr<ITextInsertCmdData>(command.get(), ITextInsertCmdData::kDefaultIID)
            ->SetText(WideStringConstPtr(new WideString(text, -1)));
        return CmdUtils::ProcessCommand(command.get());
    }
    ErrorCode Delete(int32_t start, int32_t end) {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_217));
        command->SetItemList(UIDList(UIDRef(m_section, m_headline)));
        InterfacePtr<ITextSpanValue>(command.get(), ITextSpanValue::kDefaultIID)->Set(start, end, 0);
        return CmdUtils::ProcessCommand(command.get());
    }
    std::u16string Headline() { return plugintest::StoryText(m_section, m_headline); }
    bool Enabled(ActionID id) {
        host->UpdateActionStates();
        return (host->ActionState(id) & 1) != 0;
    }
    bool ButtonEnabled(WidgetID id) {
        IControlView *view = host->PanelWidget(kPalette, id);
        return view && view->IsEnabled();
    }
    bool ButtonEnabledIn(WidgetID panel, WidgetID id) {
        IControlView *view = host->PanelWidget(panel, id);
        return view && view->IsEnabled();
    }
    std::vector<std::u16string> Rows() { return host->DrawnTextsInPanel(kPalette, kList); }
    static std::string Joined(const std::vector<std::u16string> &texts) {
        std::string out;
        for (const std::u16string &t : texts)
            out += psys::Utf16ToUtf8(t) + " | ";
        return out;
    }
    // Upper-case hex of the text's UTF-16 big-endian bytes, as SQLite's hex() gives them.
    static std::string HexOf(const std::u16string &text) {
        static const char *const digits = "0123456789ABCDEF";
        std::string out;
        for (char16_t c : text)
            for (int shift : {12, 8, 4, 0})
                out += digits[(c >> shift) & 0xF];
        return out;
    }
    std::string Alerts() {
        std::string out;
        for (const hostsim::AlertRecord &alert : host->TakeAlerts())
            out += alert.text + " | ";
        return out;
    }

    testsupport::TempFolder folder{"vesk-section-document-host"};
    std::string m_database;
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kUser, kPassword);
    IDataBase *m_section = nullptr;
    IDataBase *m_plain = nullptr;
    UID m_headline = kInvalidUID;
};

// The guard as the host asks it: the document actions are off in the section document only, and
// the placeholder at the headline's end stays whole.
TEST_F(SectionDocumentHostTest, TheHostRefusesWhatTheEditingGuardRefusesInTheSectionDocumentOnly) {
    ASSERT_NO_FATAL_FAILURE(MakeSectionDocument());
    host->FrontDocument(m_section);
    for (const HostOwned &action : kDocumentActions)
        EXPECT_FALSE(Enabled(action.id)) << "action " << action.id << " in the section document";
    m_plain = host->NewDocument("Plain");
    ASSERT_NE(m_plain, nullptr);
    host->FrontDocument(m_plain);
    for (const HostOwned &action : kDocumentActions)
        EXPECT_TRUE(Enabled(action.id)) << "action " << action.id << " in an ordinary document";
    host->FrontDocument(m_section);
    host->RunIdle(kIdleStep);
    // The logo palette follows the section document: its project type and variant type shown,
    // both popups and "Read from doc." closed; over the plain document the project type may be
    // chosen again.
    constexpr WidgetID kLogos = 0xAD4E6, kLogoTypes = 709913, kLogoVariants = 709915, kReadFromDoc = 709940;
    host->ShowPanel(kLogos);
    host->RunIdle(kIdleStep);
    const auto logoOn = [&](WidgetID id) {
        IControlView *view = host->PanelWidget(kLogos, id);
        return view && view->IsEnabled();
    };
    const auto chosen = [&](WidgetID id) {
        InterfacePtr<IStringListControlData> items(host->PanelWidget(kLogos, id), IStringListControlData::kDefaultIID);
        InterfacePtr<IListSelection> selection(host->PanelWidget(kLogos, id), IListSelection::kDefaultIID);
        const int32_t at = selection ? selection->GetSelected() : -1;
        return items && at >= 0 && at < items->Length() ? psys::Utf16ToUtf8(items->GetString(at).GetUTF16())
                                                        : std::string();
    };
    EXPECT_EQ(chosen(kLogoTypes), "Garden");
    EXPECT_EQ(chosen(kLogoVariants), "Spring");
    EXPECT_FALSE(logoOn(kLogoTypes) || logoOn(kLogoVariants) || logoOn(kReadFromDoc));
    host->FrontDocument(m_plain);
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(logoOn(kLogoTypes)) << "an ordinary document in front";
    host->HidePanel(kLogos);
    host->FrontDocument(m_section);
    host->RunIdle(kIdleStep);

    // Inside the placeholder only a soft hyphen goes in; before it anything.
    EXPECT_EQ(Type(16, u"y"), kSuccess);
    EXPECT_EQ(Headline(), kHeadline) << "typing inside the placeholder is refused";
    // A forced line break goes in and out again; with another character beside it, not.
    EXPECT_EQ(Type(16, u"\ny"), kSuccess);
    EXPECT_EQ(Headline(), kHeadline);
    EXPECT_EQ(Type(16, u"\n"), kSuccess);
    EXPECT_EQ(Headline(), u"Cover headline 1\nx");
    EXPECT_EQ(Delete(16, 17), kSuccess);
    EXPECT_EQ(Headline(), kHeadline);
    EXPECT_EQ(Type(16, u"\u00AD"), kSuccess);
    EXPECT_EQ(Headline(), u"Cover headline 1\u00ADx");
    EXPECT_EQ(Type(0, u"New "), kSuccess);
    EXPECT_EQ(Headline(), u"New Cover headline 1\u00ADx");
    // Deleting across the placeholder's start is refused; the soft hyphen alone may go.
    EXPECT_EQ(Delete(17, 20), kSuccess);
    EXPECT_EQ(Headline(), u"New Cover headline 1\u00ADx");
    EXPECT_EQ(Delete(20, 21), kSuccess);
    EXPECT_EQ(Headline(), u"New Cover headline 1x");
    EXPECT_TRUE(host->TakeAlerts().empty());

    // The headline and the roses' text duplicated at once: each copy lies beside its original, so
    // one copy event brings copies on two spreads, and each gets a section instance of its own, of
    // the file of the spread it lies on; the originals keep theirs.
    const auto instanceOf = [this](UID item) {
        std::vector<uint32_t> found;
        for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(m_section, item))
            if (record.size() == 12 && plugintest::RecordValue(record, 0, 4) == uint32_t(kSectionInstSlug))
                found = {plugintest::RecordValue(record, 4, 4), plugintest::RecordValue(record, 8, 4)};
        return found;
    };
    const UID headline = First(m_section, 0), roses = First(m_section, 1);
    const UIDList copies = host->Duplicate(m_section, {headline, roses});
    ASSERT_EQ(copies.Length(), 2);
    host->RunIdle(kIdleStep);
    EXPECT_EQ(instanceOf(headline), (std::vector<uint32_t>{uint32_t(kCoverFile), 1}));
    EXPECT_EQ(instanceOf(roses), (std::vector<uint32_t>{uint32_t(kPlantsFile), 2}));
    std::set<uint32_t> numbers;
    const int32_t spreadFiles[] = {kCoverFile, kPlantsFile};
    for (int32_t i = 0; i < copies.Length(); ++i) {
        ASSERT_EQ(hostsim::HostLayout::GetParent(m_section, copies[i]), host->LayerOf(m_section, i));
        const std::vector<uint32_t> instance = instanceOf(copies[i]);
        ASSERT_EQ(instance.size(), 2u) << "copy " << i;
        EXPECT_EQ(instance[0], uint32_t(spreadFiles[i])) << "copy " << i;
        EXPECT_GT(instance[1], 3u) << "a number no item of the document had";
        numbers.insert(instance[1]);
    }
    EXPECT_EQ(numbers.size(), 2u) << "one instance per copy";
    EXPECT_EQ(Alerts(), "");

    // Threading, as the host's link command runs it: frames of one spread are joined and share
    // the lower instance of their file; a plants frame threaded to a frame on the tools' spread
    // is refused, the host takes the threading back, and the tools frame keeps its own instance.
    const auto emptyFrame = [this](int32_t spread, int32_t file, int32_t number) {
        const UID page = host->Pages(m_section, host->Spreads(m_section)[static_cast<size_t>(spread)]).front();
        const PMRect at = hostsim::HostLayout::GetPasteboardBounds(m_section, page);
        const UID frame = host->TextFrame(m_section, host->LayerOf(m_section, spread),
                                          PMRect(at.Left() + 40, at.Top() + 300, at.Left() + 400, at.Top() + 400));
        plugintest::AddRecord(m_section, frame, Record(kSectionInstSlug).Int(file).Int(number));
        return frame;
    };
    const auto link = [this](UID previous, UID next) {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_213));
        command->SetItemList(testsupport::HostDriver::List(m_section, {previous, next}));
        return CmdUtils::ProcessCommand(command.get());
    };
    const UID coverNext = emptyFrame(0, kCoverFile, 7), toolsNext = emptyFrame(2, kToolsFile, 9);
    ASSERT_EQ(link(headline, coverNext), kSuccess);
    EXPECT_EQ(instanceOf(coverNext), (std::vector<uint32_t>{uint32_t(kCoverFile), 1})) << "joined on one spread";
    EXPECT_EQ(instanceOf(headline), (std::vector<uint32_t>{uint32_t(kCoverFile), 1}));
    EXPECT_NE(link(roses, toolsNext), kSuccess) << "the refusal fails the host's link command";
    EXPECT_NE(host->StoryOf(m_section, roses), host->StoryOf(m_section, toolsNext)) << "the frames stay apart";
    EXPECT_EQ(instanceOf(toolsNext), (std::vector<uint32_t>{uint32_t(kToolsFile), 9})) << "not joined across spreads";
    EXPECT_EQ(instanceOf(roses), (std::vector<uint32_t>{uint32_t(kPlantsFile), 2}));
    EXPECT_EQ(Alerts(), "");

    // The tools document taken into a status without the text and image rights (in this test's
    // copy): its frame's text cannot be typed into nor its objects selected; the cover's still can.
    testsupport::RunSql(m_database, "INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, "
                                    "wobvarkeyi) VALUES (15100990, 12400001, 12401, 0, 15100101, 150, 15100011);");
    const UID tools = First(m_section, 2);
    const UID toolsStory = host->StoryOf(m_section, tools);
    EXPECT_EQ(Type(0, u"Old ", toolsStory), kSuccess);
    EXPECT_EQ(plugintest::StoryText(m_section, toolsStory), u"Spade and rake") << "no text right";
    // The object-selection actions ask about every selected item: off with the tools' frame
    // selected, on with the cover's.
    constexpr ActionID kSelectNext = 0x2C1B;
    host->AddHostAction(kSelectNext, 0x1D093, 1);
    ASSERT_TRUE(host->SelectItems(m_section, {tools}));
    EXPECT_FALSE(Enabled(kSelectNext)) << "no image right on the tools' document";
    ASSERT_TRUE(host->SelectItems(m_section, {headline}));
    EXPECT_TRUE(Enabled(kSelectNext));
    EXPECT_EQ(Type(0, u"Big "), kSuccess);
    EXPECT_EQ(Headline(), u"Big New Cover headline 1x");
    EXPECT_EQ(Alerts(), "");
    // A frame whose file the database does not know is refused too, and said once.
    const UID unknown = emptyFrame(2, 15100199, 11);
    const UID unknownStory = host->StoryOf(m_section, unknown);
    std::vector<std::u16string> told;
    host->ScriptDo([&told](IWindow *dialog) {
        told.push_back(hostsim::user::ShownText(dialog, kMessageText));
        hostsim::user::PressDefault(dialog);
    });
    EXPECT_EQ(Type(0, u"a", unknownStory), kSuccess);
    EXPECT_EQ(Type(0, u"b", unknownStory), kSuccess);
    EXPECT_EQ(plugintest::StoryText(m_section, unknownStory), u"");
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the failed read was not told";
    EXPECT_EQ(told.size(), 1u) << "told once";
    EXPECT_EQ(Alerts(), "");

    // A thread across spreads as stored before the guard (plants, tools, tools) cut after its
    // second frame: the guard refuses the two frames left together, yet the cut stays.
    const UID toolsLast = emptyFrame(2, kToolsFile, 10);
    ASSERT_TRUE(hostsim::HostText::ThreadFrames(m_section, roses, toolsNext));
    ASSERT_TRUE(hostsim::HostText::ThreadFrames(m_section, toolsNext, toolsLast));
    InterfacePtr<ICommand> unlink(CmdUtils::CreateCommand(hostid::kClass_214));
    unlink->SetItemList(
        testsupport::HostDriver::List(m_section, {hostsim::HostText::ContentOfFrame(m_section, toolsNext)}));
    EXPECT_EQ(CmdUtils::ProcessCommand(unlink.get()), kSuccess) << "a refused join takes no unlink back";
    EXPECT_NE(host->StoryOf(m_section, toolsLast), host->StoryOf(m_section, toolsNext));
    EXPECT_EQ(host->StoryOf(m_section, toolsNext), host->StoryOf(m_section, roses));
    EXPECT_EQ(Alerts(), "");
}

// The palette lists the three spreads with their documents; a delete is offered only for a
// selected spread. A re-import of every spread asks first and does nothing on No; on Yes it writes
// each spread back into its database document, unless the document check finds a frame of another
// document on a spread.
TEST_F(SectionDocumentHostTest, ThePaletteListsTheSpreadsAndReimportsThemWhenTheCheckFindsNothing) {
    ASSERT_NE(host->Panel(kPalette), nullptr) << "the section feature is on in the demo\n" << host->DumpPanels();
    ASSERT_NO_FATAL_FAILURE(StoreGardenFiles());
    ASSERT_NO_FATAL_FAILURE(MakeSectionDocument());
    host->FrontDocument(m_section);
    host->ShowPanel(kPalette);
    ASSERT_TRUE(host->ResizePanel(kPalette, 1800, 400));
    host->RunIdle(kIdleStep);
    // One row per spread in spread order, each with its document's pages first; the fourteen
    // column titles end with the tenth document field (narrow columns show their texts cut).
    const std::vector<std::u16string> rows = Rows();
    ASSERT_EQ(rows.size(), 3u * 4u + 14u) << Joined(rows);
    EXPECT_EQ(rows[0], u"1 - 2") << Joined(rows);
    EXPECT_EQ(rows[4], u"9 - 10");
    EXPECT_EQ(rows[8], u"17 - 18");
    EXPECT_EQ(rows[12], u"Page");
    EXPECT_EQ(rows.back(), u"Document field 10");
    EXPECT_TRUE(ButtonEnabled(kCheck));
    EXPECT_TRUE(ButtonEnabled(kReimport));
    EXPECT_FALSE(ButtonEnabled(kDelete)) << "no row selected";

    // The check runs on the document as laid out: nothing to tell.
    EXPECT_TRUE(host->ClickInPanel(kPalette, kCheck));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Alerts(), "");

    const std::string versions = "SELECT group_concat(dvfvnrs) FROM (SELECT dvfvnrs FROM dvf WHERE dvfkeyi IN "
                                 "(15100121, 15100122, 15100123) ORDER BY dvfkeyi)";
    const std::string before = testsupport::QueryText(m_database, versions);
    std::u16string asked;
    host->ScriptDo([&asked](IWindow *dialog) {
        asked = hostsim::user::ShownText(dialog, kMessageText);
        hostsim::user::Click(dialog, kNo);
    });
    EXPECT_TRUE(host->ClickInPanel(kPalette, kReimport));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(asked, u"The section document will be reimported. Continue?");
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(testsupport::QueryText(m_database, versions), before) << "No imports nothing";

    // The user edits the headline before the text's placeholder, and threads the headline's frame
    // on into a frame drawn below it, which has no section instance yet.
    ASSERT_EQ(Type(0, u"New "), kSuccess);
    ASSERT_EQ(Headline(), u"New Cover headline 1x");
    const UID headlineFrame = First(m_section, 0);
    const PMRect coverPage =
        hostsim::HostLayout::GetPasteboardBounds(m_section, host->Pages(m_section, host->Spreads(m_section)[0]).front());
    const UID threaded = host->TextFrame(m_section, host->LayerOf(m_section, 0),
                                         PMRect(coverPage.Left() + 40, coverPage.Top() + 220, coverPage.Left() + 400,
                                                coverPage.Top() + 280));
    ASSERT_NE(threaded, kInvalidUID);
    ASSERT_TRUE(host->ThreadFrames(m_section, headlineFrame, threaded));
    // A frame of no document on the roses' spread: the check tells of it without blocking.
    const PMRect rosesPage =
        hostsim::HostLayout::GetPasteboardBounds(m_section, host->Pages(m_section, host->Spreads(m_section)[1]).front());
    ASSERT_NE(host->Frame(m_section, host->LayerOf(m_section, 1),
                          PMRect(rosesPage.Left() + 40, rosesPage.Top() + 300, rosesPage.Left() + 100, rosesPage.Top() + 360)),
              kInvalidUID);

    // Yes: each spread goes back into its database document, saved as its next version on the
    // file server; the hand-drawn frames hold no image, so they become components of their
    // documents' own elements, the page elements the documents' loads registered.
    std::vector<std::u16string> said;
    for (WidgetID button : {kYes, WidgetID(0)}) {
        host->ScriptDo([&said, button](IWindow *dialog) {
            said.push_back(hostsim::user::ShownText(dialog, kMessageText));
            if (button)
                hostsim::user::Click(dialog, button);
            else
                hostsim::user::PressDefault(dialog);
        });
    }
    EXPECT_TRUE(host->ClickInPanel(kPalette, kReimport));
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(Alerts(), "");
    std::string shown;
    for (const std::u16string &text : said)
        shown += psys::Utf16ToUtf8(text) + " | ";
    EXPECT_EQ(shown, "The section document will be reimported. Continue? | The changes in section document were imported | ");
    // The documents' rows are written, their layout files are not: the rows keep the stored
    // versions, which the file server holds.
    EXPECT_EQ(testsupport::QueryText(m_database, versions), "1,1,1");
    // The headline and the roses' text stay placed in their documents, every other component is
    // no longer placed; the tools' drawn text and the roses' drawn frame are new components, named
    // by their kind, of no variant (only a logo of a variant type takes the section's); the
    // headline's stored layout holds the edited text.
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT group_concat(kombezc || '/' || komdokkeyi || '/' || (komprokeyi "
                                                 "= (SELECT prokeyi FROM pro WHERE protyps = 2 AND promaskeyi = "
                                                 "komdokkeyi)) || '/' || komkavkeyi) FROM (SELECT * FROM kom WHERE "
                                                 "(komkavkeyi = 15100011 OR (komkavkeyi = 0 AND kombezc LIKE 'Auto%')) "
                                                 "AND komdokkeyi IS NOT NULL ORDER BY kombezc)"),
              "AutoLayoutObject/15100103/1/0,AutoText/15100101/1/0,Cover headline/15100102/0/15100011,Roses "
              "text/15100103/0/15100011");
    // The layout keeps its text in runs of eight UTF-16 characters, big-endian.
    const std::string stored = testsupport::QueryText(m_database, "SELECT hex(bloblob) FROM blo WHERE bloobjkeyi = 15100305");
    EXPECT_NE(stored.find(HexOf(u"New Cove")), std::string::npos) << stored;
    EXPECT_FALSE(host->IsModified(m_section));
    // The chain's frames share the instance of its first frame.
    for (const UID frame : {headlineFrame, threaded}) {
        std::vector<std::vector<uint32_t>> instances;
        for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(m_section, frame))
            if (record.size() == 12 && plugintest::RecordValue(record, 0, 4) == uint32_t(kSectionInstSlug))
                instances.push_back({plugintest::RecordValue(record, 4, 4), plugintest::RecordValue(record, 8, 4)});
        EXPECT_EQ(instances, (std::vector<std::vector<uint32_t>>{{uint32_t(kCoverFile), 1}})) << "frame " << frame;
    }

    // The tulips' price put onto the cover's spread: rule 700 finds a frame of another document
    // there, and the re-import writes nothing.
    const UID cover = host->Spreads(m_section).front();
    const PMRect page = hostsim::HostLayout::GetPasteboardBounds(m_section, host->Pages(m_section, cover).front());
    const UID foreign = host->Frame(m_section, host->LayerOf(m_section, 0),
                                    PMRect(page.Left() + 40, page.Top() + 300, page.Left() + 200, page.Top() + 400));
    plugintest::AddRecord(m_section, foreign,
                          Record(kKomSlug).Int(15100307).Int(15100205).Int(kVariant).Int(0).Short(3).Short(1));
    plugintest::AddRecord(m_section, foreign, Record(kSectionInstSlug).Int(kPlantsFile).Int(9));
    said.clear();
    for (WidgetID button : {kYes, WidgetID(0)}) {
        host->ScriptDo([&said, button](IWindow *dialog) {
            said.push_back(hostsim::user::ShownText(dialog, kMessageText));
            if (button)
                hostsim::user::Click(dialog, button);
            else
                hostsim::user::PressDefault(dialog);
        });
    }
    EXPECT_TRUE(host->ClickInPanel(kPalette, kReimport));
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    shown.clear();
    for (const std::u16string &text : said)
        shown += psys::Utf16ToUtf8(text) + " | ";
    EXPECT_EQ(shown, "The section document will be reimported. Continue? | Document check failed. | ");
    EXPECT_EQ(testsupport::QueryText(m_database, versions), "1,1,1") << "nothing written";
}

// A slug that lists fewer files than the document has spreads: the palette lists a file for every
// spread, matched from the spreads' items, without writing them into the slug; a re-import asks to
// confirm them first, and No writes nothing into the slug or the database documents.
TEST_F(SectionDocumentHostTest, SpreadKeysThatNoLongerMatchAreNotWrittenAndBlockTheReimportUntilConfirmed) {
    ASSERT_NO_FATAL_FAILURE(StoreGardenFiles());
    ASSERT_NO_FATAL_FAILURE(MakeSectionDocument({kCoverFile, kPlantsFile}));
    host->FrontDocument(m_section);
    host->ShowPanel(kPalette);
    ASSERT_TRUE(host->ResizePanel(kPalette, 1800, 400));
    host->RunIdle(kIdleStep);
    const std::vector<std::u16string> rows = Rows();
    ASSERT_EQ(rows.size(), 3u * 4u + 14u) << Joined(rows);
    EXPECT_EQ(rows[8], u"17 - 18") << "the tools' frame names its file";
    ASSERT_TRUE(host->DragHeaderBorderInPanel(kPalette, kList, 3, 200));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Rows()[11], u"17 - 18 (Original) (unconfirmed)") << "shown as not matching the slug" << Joined(Rows());
    const auto slugKeys = [this] {
        std::vector<uint32_t> keys;
        for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(m_section, m_section->GetRootUID()))
            if (record.size() >= 22 && plugintest::RecordValue(record, 0, 4) == uint32_t(kSectionSlug))
                for (size_t at = 22; at + 4 <= record.size(); at += 4)
                    keys.push_back(plugintest::RecordValue(record, at, 4));
        return keys;
    };
    const std::vector<uint32_t> listed{uint32_t(kCoverFile), uint32_t(kPlantsFile)};
    EXPECT_EQ(slugKeys(), listed) << "the list's refresh writes nothing";

    const std::string versions = "SELECT group_concat(dvfvnrs) FROM (SELECT dvfvnrs FROM dvf WHERE dvfkeyi IN "
                                 "(15100121, 15100122, 15100123) ORDER BY dvfkeyi)";
    const std::string before = testsupport::QueryText(m_database, versions);
    std::vector<std::string> said;
    for (WidgetID button : {kYes, kNo})
        host->ScriptDo([&said, button](IWindow *dialog) {
            said.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMessageText)));
            hostsim::user::Click(dialog, button);
        });
    EXPECT_TRUE(host->ClickInPanel(kPalette, kReimport));
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the confirmation was not asked";
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0], "The section document will be reimported. Continue?");
    EXPECT_EQ(said[1], "The spreads of the section document no longer match its database documents. The list shows the "
                       "documents they were matched to. Re-import into these documents?");
    EXPECT_EQ(Alerts(), "");
    EXPECT_EQ(slugKeys(), listed);
    EXPECT_EQ(testsupport::QueryText(m_database, versions), before) << "nothing imported";

    // With a row chosen the re-import first asks which pages, all preset to the chosen ones;
    // Cancel there asks nothing more and writes nothing.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kList, Rows()[11])) << Joined(Rows());
    host->RunIdle(kIdleStep);
    constexpr WidgetID kAllPages = 0xAD515, kChosenPages = 0xAD516, kCancel = 0x603;
    std::vector<std::string> choices;
    const auto whichPages = [&choices](IWindow *dialog) {
        const bool modeDialog = dialog && dialog->GetDialogPanel() &&
                                dialog->GetDialogPanel()->GetWidgetID() == WidgetID(0xAD313);
        choices.push_back(modeDialog ? psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kAllPages)) + " / " +
                                           psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kChosenPages))
                                     : "another dialog");
    };
    host->ScriptDo([&](IWindow *dialog) {
        whichPages(dialog);
        hostsim::user::Click(dialog, kCancel);
    });
    EXPECT_TRUE(host->ClickInPanel(kPalette, kReimport));
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the pages were not asked for";
    EXPECT_EQ(choices, std::vector<std::string>{"All pages / Selected pages only"});
    EXPECT_EQ(slugKeys(), listed);
    EXPECT_EQ(testsupport::QueryText(m_database, versions), before) << "Cancel imports nothing";

    // All pages, then Yes to the keys the list matched: they go into the slug and the re-import
    // goes on, every spread into its document.
    said.clear();
    host->ScriptDo([&](IWindow *dialog) {
        whichPages(dialog);
        hostsim::user::Click(dialog, kAllPages);
        hostsim::user::Click(dialog, kYes);
    });
    host->ScriptDo([&said](IWindow *dialog) {
        said.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMessageText)));
        hostsim::user::Click(dialog, kYes);
    });
    host->ScriptDo([&said](IWindow *dialog) {
        said.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMessageText)));
        hostsim::user::PressDefault(dialog);
    });
    EXPECT_TRUE(host->ClickInPanel(kPalette, kReimport));
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "a question was not asked";
    EXPECT_EQ(choices.size(), 2u);
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0], "The spreads of the section document no longer match its database documents. The list shows the "
                       "documents they were matched to. Re-import into these documents?");
    EXPECT_EQ(said[1], "The changes in section document were imported");
    EXPECT_EQ(Alerts(), "");
    EXPECT_EQ(slugKeys(), (std::vector<uint32_t>{uint32_t(kCoverFile), uint32_t(kPlantsFile), uint32_t(kToolsFile)}));
    // Rows written without their layout files keep the stored versions.
    EXPECT_EQ(testsupport::QueryText(m_database, versions), "1,1,1");
}

// An empty spread goes in after the selected row's spread for the same document; a spread goes only
// while its document is shown on another spread too, after the user agreed.
TEST_F(SectionDocumentHostTest, AnInsertedSpreadOfTheCoverCanBeDeletedAgainButNotItsLastOne) {
    ASSERT_NO_FATAL_FAILURE(MakeSectionDocument());
    // A page-number placeholder of the tools document on its page, with a number that is not the
    // page's.
    const UID toolsStory = host->StoryOf(m_section, First(m_section, 2));
    const auto numberPage = [&](const char16_t *number) {
        ASSERT_TRUE(host->SetStoryText(m_section, toolsStory, std::u16string(u"Tools page ") + number));
        plugintest::MarkStory(m_section, toolsStory, Record(IxMarkType::PlhMark).Char('6').Char('A').Int(15100101).Short(1),
                              IxMarkType::PlhMark, 11, int32_t(std::u16string(number).size()));
    };
    const auto toolsText = [&] { return plugintest::StoryText(m_section, toolsStory); };
    ASSERT_NO_FATAL_FAILURE(numberPage(u"99"));
    host->FrontDocument(m_section);
    host->ShowPanel(kPalette);
    ASSERT_TRUE(host->ResizePanel(kPalette, 1800, 400));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kList, u"1 - 2"));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(ButtonEnabled(kInsert));
    EXPECT_FALSE(ButtonEnabled(kDelete)) << "the cover's only spread";
    EXPECT_TRUE(host->ClickInPanel(kPalette, kInsert));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Alerts(), "");
    EXPECT_EQ(host->Spreads(m_section).size(), 4u);
    std::vector<std::u16string> rows = Rows();
    ASSERT_EQ(rows.size(), 4u * 4u + 14u) << Joined(rows);
    EXPECT_EQ(rows[0], u"1 - 2");
    EXPECT_EQ(rows[4], u"1 - 2") << "the new spread shows the cover too" << Joined(rows);
    EXPECT_EQ(toolsText(), u"Tools page 17") << "the tools document starts at page 17";
    ASSERT_NO_FATAL_FAILURE(numberPage(u"5"));

    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kList, u"9 - 10"));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(ButtonEnabled(kDelete)) << "the plants' only spread";
    // The cover now shows on two spreads: the plants' row chosen, the re-import asks whether the
    // chosen pages go (No writes nothing); with the cover's row chosen it is off.
    const std::string versions = "SELECT group_concat(dvfvnrs) FROM (SELECT dvfvnrs FROM dvf WHERE dvfkeyi IN "
                                 "(15100121, 15100122, 15100123) ORDER BY dvfkeyi)";
    const std::string before = testsupport::QueryText(m_database, versions);
    std::u16string reimportAsked;
    host->ScriptDo([&reimportAsked](IWindow *dialog) {
        reimportAsked = hostsim::user::ShownText(dialog, kMessageText);
        hostsim::user::Click(dialog, kNo);
    });
    EXPECT_TRUE(host->ClickInPanel(kPalette, kReimport));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the re-import of the chosen pages was not asked";
    EXPECT_EQ(psys::Utf16ToUtf8(reimportAsked),
              "The selected pages of the section document will be reimported. Continue?");
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kList, u"1 - 2"));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(ButtonEnabled(kReimport)) << "the cover's row is shared";
    EXPECT_EQ(testsupport::QueryText(m_database, versions), before) << "nothing imported";
    EXPECT_EQ(Alerts(), "");
    EXPECT_TRUE(ButtonEnabled(kDelete));
    std::u16string asked;
    host->ScriptDo([&asked](IWindow *dialog) {
        asked = hostsim::user::ShownText(dialog, kMessageText);
        hostsim::user::Click(dialog, kYes);
    });
    EXPECT_TRUE(host->ClickInPanel(kPalette, kDelete));
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(asked.empty());
    EXPECT_EQ(Alerts(), "");
    EXPECT_EQ(host->Spreads(m_section).size(), 3u) << psys::Utf16ToUtf8(asked);
    rows = Rows();
    ASSERT_EQ(rows.size(), 3u * 4u + 14u) << Joined(rows);
    EXPECT_EQ(rows[0], u"1 - 2");
    EXPECT_EQ(rows[4], u"9 - 10");
    EXPECT_EQ(toolsText(), u"Tools page 17") << "renumbered after the delete too";
    EXPECT_EQ(plugintest::StoryMarks(m_section, toolsStory, IxMarkType::PlhMark),
              (std::vector<plugintest::Range>{{11, 13}}))
        << "the placeholder stays over the number";
}

// A duplicated spread comes after the row's spread with copies of its objects; deleting the
// original then leaves the copy as the cover's spread.
TEST_F(SectionDocumentHostTest, ADuplicatedCoverSpreadCarriesACopyOfItsHeadlineAndOutlivesItsOriginal) {
    ASSERT_NO_FATAL_FAILURE(MakeSectionDocument());
    // A sticker beside and above the cover's page, partly on the pasteboard.
    const PMRect cover = hostsim::HostLayout::GetPasteboardBounds(m_section, host->Pages(m_section, host->Spreads(m_section)[0]).front());
    const UID sticker = host->Frame(m_section, host->LayerOf(m_section, 0),
                                    PMRect(cover.Left() - 60, cover.Top() - 30, cover.Left() + 20, cover.Top() + 40));
    ASSERT_NE(sticker, kInvalidUID);
    // The tools' page-number placeholder is renumbered by the duplicate too.
    const UID toolsStory = host->StoryOf(m_section, First(m_section, 2));
    ASSERT_TRUE(host->SetStoryText(m_section, toolsStory, u"Tools page 99"));
    plugintest::MarkStory(m_section, toolsStory, Record(IxMarkType::PlhMark).Char('6').Char('A').Int(15100101).Short(1),
                          IxMarkType::PlhMark, 11, 2);
    host->FrontDocument(m_section);
    host->ShowPanel(kPalette);
    ASSERT_TRUE(host->ResizePanel(kPalette, 1800, 400));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kList, u"1 - 2"));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(ButtonEnabled(kDuplicate));
    EXPECT_TRUE(host->ClickInPanel(kPalette, kDuplicate));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Alerts(), "");
    ASSERT_EQ(host->Spreads(m_section).size(), 4u);
    const UID copy = First(m_section, 1);
    ASSERT_NE(copy, kInvalidUID) << host->Dump(m_section);
    EXPECT_EQ(plugintest::StoryText(m_section, host->StoryOf(m_section, copy)), u"Cover headline 1x");
    EXPECT_EQ(hostsim::HostLayout::GetChildren(m_section, host->LayerOf(m_section, 0)).size(), 2u)
        << "the original keeps its frame and its sticker";
    // The sticker's copy lies beside and above the copy's page as the sticker lies by the cover.
    const std::vector<UID> copied = hostsim::HostLayout::GetChildren(m_section, host->LayerOf(m_section, 1));
    ASSERT_EQ(copied.size(), 2u) << host->Dump(m_section);
    const PMRect page = hostsim::HostLayout::GetPasteboardBounds(m_section, host->Pages(m_section, host->Spreads(m_section)[1]).front());
    const PMRect stuck = hostsim::HostLayout::GetPasteboardBounds(m_section, copied[1]);
    EXPECT_EQ(std::vector<double>({stuck.Left() - page.Left(), stuck.Top() - page.Top(), stuck.Right() - page.Left(),
                                   stuck.Bottom() - page.Top()}),
              std::vector<double>({-60, -30, 20, 40}));
    std::vector<std::u16string> rows = Rows();
    ASSERT_EQ(rows.size(), 4u * 4u + 14u) << Joined(rows);
    EXPECT_EQ(rows[4], u"1 - 2") << "the copy shows the cover too";
    EXPECT_EQ(plugintest::StoryText(m_section, toolsStory), u"Tools page 17");
    // The working-pages column widened by its border: the cover's two spreads are its original
    // and its first repetition.
    ASSERT_TRUE(host->DragHeaderBorderInPanel(kPalette, kList, 3, 120));
    host->RunIdle(kIdleStep);
    rows = Rows();
    ASSERT_EQ(rows.size(), 4u * 4u + 14u) << Joined(rows);
    EXPECT_EQ(std::vector<std::u16string>({rows[3], rows[7], rows[11], rows[15]}),
              std::vector<std::u16string>({u"1 - 2 (Original)", u"1 - 2 (Variant1)", u"9 - 10 (Original)",
                                           u"17 - 18 (Original)"}))
        << Joined(rows);

    ASSERT_TRUE(host->ClickDrawnTextInPanel(kPalette, kList, u"1 - 2"));
    host->RunIdle(kIdleStep);
    host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, kYes); });
    EXPECT_TRUE(host->ClickInPanel(kPalette, kDelete));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->Spreads(m_section).size(), 3u);
    EXPECT_EQ(First(m_section, 0), copy) << "the copy is the cover's spread now";
}

// The strike palette as the user works it in an ordinary document with the text tool: its title
// and labels the texts of its block; one of its two buttons at a time, after the text selection;
// Strike marks the selected range, Remove Strike with the caret inside takes the whole strike out,
// and one undo brings it back.
TEST_F(SectionDocumentHostTest, TheStrikePalettesButtonsFollowTheTextSelectionAndStrikeAndRemove) {
    constexpr WidgetID kStrikes = 0xAD50A, kStrike = 0xAD515, kRemoveStrike = 0xAD516;
    m_plain = host->NewDocument("Strikes");
    ASSERT_NE(m_plain, nullptr);
    const UID frame = host->TextFrame(m_plain, host->LayerOf(m_plain), PMRect(0, 0, 300, 100));
    const UID story = host->StoryOf(m_plain, frame);
    ASSERT_TRUE(host->SetStoryText(m_plain, story, u"0123456789abcdefghij"));
    ASSERT_NE(hostsim::Swatches::AddColor(m_plain, u"Red", 5, {1.0, 0.0, 0.0}), kInvalidUID);
    host->ShowPanel(kStrikes);
    // The colours are the front document's, read when another document comes to the front.
    m_section = host->NewDocument("Other");
    ASSERT_NE(m_section, nullptr);
    host->FrontDocument(m_section);
    host->RunIdle(kIdleStep);
    host->FrontDocument(m_plain);
    ASSERT_NE(host->Panel(kStrikes), nullptr) << host->DumpPanels();
    // Its title and labels are the texts of its block, as the user reads them.
    const auto label = [](IControlView *view) {
        InterfacePtr<ITextControlData> data(view, ITextControlData::kDefaultIID);
        PMString text = data ? data->GetString() : PMString();
        text.Translate();
        return text.GetUTF16();
    };
    std::vector<std::u16string> labels{label(host->Panel(kStrikes))};
    for (WidgetID id : {0xAD518, 0xAD51A, 0xAD51C, 0xAD51E, 0xAD520, 0xAD522})
        labels.push_back(label(host->PanelWidget(kStrikes, id)));
    EXPECT_EQ(labels, (std::vector<std::u16string>{u"Strikes", u"Direction", u"Color", u"Shade", u"Width", u"Offset top",
                                                   u"Offset bottom"}))
        << Joined(labels);
    hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, 0x1D303);
    const auto shown = [this](WidgetID id) {
        IControlView *view = host->PanelWidget(kStrikes, id);
        return view && view->IsVisible(true) && view->IsEnabled();
    };
    const auto select = [&](int32_t start, int32_t end) {
        hostsim::ui::SelectText(UIDRef(m_plain, story), start, end);
        host->RunIdle(kIdleStep);
    };
    select(2, 6);
    EXPECT_TRUE(shown(kStrike));
    EXPECT_FALSE(shown(kRemoveStrike));
    // The palette's values as the user sets them: the document's red, half shade, a 2 pt line
    // reaching 1 pt above and 1.5 pt below the text.
    constexpr WidgetID kColor = 0xAD519, kShade = 0xAD51B, kWidth = 0xAD51D, kAbove = 0xAD51F, kBelow = 0xAD521;
    const auto colours = [this] {
        std::vector<std::u16string> out;
        InterfacePtr<IStringListControlData> list(host->PanelWidget(kStrikes, kColor), IStringListControlData::kDefaultIID);
        for (int32_t i = 0; list && i < list->Length(); ++i)
            out.push_back(list->GetString(i).GetUTF16());
        return out;
    };
    const std::vector<std::u16string> offered = colours();
    const auto redAt = std::find(offered.begin(), offered.end(), u"Red");
    ASSERT_NE(redAt, offered.end()) << Joined(offered);
    for (const char16_t *hidden : {u"[None]", u"[Registration]"})
        EXPECT_EQ(std::count(offered.begin(), offered.end(), std::u16string(hidden)), 0) << Joined(offered);
    ASSERT_TRUE(host->ChooseInPanel(kStrikes, kColor, int32_t(redAt - offered.begin())));
    for (const auto &[id, text] : std::vector<std::pair<WidgetID, std::u16string>>{
             {kShade, u"50"}, {kWidth, u"2"}, {kAbove, u"1"}, {kBelow, u"1.5"}})
        ASSERT_TRUE(host->TypeInPanel(kStrikes, id, text));
    host->RunIdle(kIdleStep);
    select(2, 6);
    EXPECT_TRUE(host->ClickInPanel(kStrikes, kStrike));
    host->RunIdle(kIdleStep);
    const std::vector<plugintest::Range> struck{{2, 6}};
    EXPECT_EQ(plugintest::StoryMarks(m_plain, story, IxMarkType::StrikeMark), struck);
    EXPECT_EQ(plugintest::StoryText(m_plain, story), u"0123456789abcdefghij");
    // Drawn over its glyphs in those values.
    std::vector<std::string> drawn;
    {
        hostsim::ui::RecordingPort port;
        (void)hostsim::DrawEvents::DrawItem(m_plain, frame, &port);
        for (const auto &op : port.GetOps())
            drawn.push_back(op.ToString());
    }
    std::string ops;
    for (const std::string &op : drawn)
        ops += op + "; ";
    for (const char *expected : {"setrgbcolor 1 0 0", "setlinewidth 2", "setopacity 0.5 0"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), std::string(expected)), drawn.end()) << expected << " in " << ops;
    // One diagonal over "2345" (6 pt a glyph), from 1.5 pt below the baseline at 12 up to 1 pt
    // above the line's top.
    EXPECT_NE(ops.find("moveto 12 13.5; lineto 36 -1; stroke; "), std::string::npos) << ops;
    // The caret in the strike shows its values in the palette's value texts.
    const auto edit = [this](WidgetID id) {
        InterfacePtr<ITextControlData> data(host->PanelWidget(kStrikes, id), ITextControlData::kDefaultIID);
        return data ? data->GetString().GetUTF16() : std::u16string();
    };
    select(8, 8);
    select(3, 3);
    EXPECT_EQ(std::vector<std::u16string>({edit(kShade), edit(kWidth), edit(kAbove), edit(kBelow)}),
              std::vector<std::u16string>({u"50%", u"2 pt", u"1pt", u"1.5pt"}));

    select(4, 4);
    EXPECT_FALSE(shown(kStrike));
    EXPECT_TRUE(shown(kRemoveStrike)) << "the caret inside the strike";
    EXPECT_TRUE(host->ClickInPanel(kStrikes, kRemoveStrike));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(plugintest::StoryMarks(m_plain, story, IxMarkType::StrikeMark).empty());
    ASSERT_TRUE(host->Undo(m_plain));
    EXPECT_EQ(plugintest::StoryMarks(m_plain, story, IxMarkType::StrikeMark), struck) << "one undo step";
    select(8, 8);
    EXPECT_FALSE(shown(kStrike));
    EXPECT_FALSE(shown(kRemoveStrike)) << "a caret outside every strike";

    // A second strike; a range from inside the first into the second takes both out, and one
    // undo brings both back.
    select(8, 12);
    ASSERT_TRUE(host->ClickInPanel(kStrikes, kStrike));
    host->RunIdle(kIdleStep);
    const std::vector<plugintest::Range> both{{2, 6}, {8, 12}};
    ASSERT_EQ(plugintest::StoryMarks(m_plain, story, IxMarkType::StrikeMark), both);
    select(3, 10);
    EXPECT_TRUE(shown(kRemoveStrike));
    ASSERT_TRUE(host->ClickInPanel(kStrikes, kRemoveStrike));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(plugintest::StoryMarks(m_plain, story, IxMarkType::StrikeMark).empty());
    ASSERT_TRUE(host->Undo(m_plain));
    EXPECT_EQ(plugintest::StoryMarks(m_plain, story, IxMarkType::StrikeMark), both) << "one undo step";

    // Table cells: Strike for a cell range without strikes, Remove Strike once a cell holds one.
    hostsim::TableSpec spec;
    spec.rowHeights = {20, 20};
    spec.colWidths = {60, 60};
    spec.cellTexts = {u"ab", u"cd", u"ef", u"gh"};
    const UID table = hostsim::HostTables::CreateTable(m_plain, story, 20, spec);
    ASSERT_NE(table, kInvalidUID);
    const auto cells = [&] {
        hostsim::ui::SelectTableCells(UIDRef(m_plain, table), 0, 0, 2, 2);
        host->RunIdle(kIdleStep);
    };
    cells();
    EXPECT_TRUE(shown(kStrike));
    EXPECT_FALSE(shown(kRemoveStrike));
    ASSERT_TRUE(host->ClickInPanel(kStrikes, kStrike));
    host->RunIdle(kIdleStep);
    const size_t marked = plugintest::StoryMarks(m_plain, story, IxMarkType::StrikeMark).size();
    EXPECT_GT(marked, both.size()) << "the cells are struck";
    cells();
    EXPECT_FALSE(shown(kStrike));
    EXPECT_TRUE(shown(kRemoveStrike));
    ASSERT_TRUE(host->ClickInPanel(kStrikes, kRemoveStrike));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(plugintest::StoryMarks(m_plain, story, IxMarkType::StrikeMark), both) << "the cells' strikes went";
    EXPECT_EQ(Alerts(), "");

    // "[Black]" and "[Paper]" chosen are stored in the strikes as "Black" and "Paper"; closing the palette keeps its values
    // under "PalStrike", with '.' as the decimal point.
    {
        const std::vector<std::u16string> names = colours();
        const auto strikeIn = [&](const char16_t *shown, int32_t start, int32_t end) {
            const auto at = std::find(names.begin(), names.end(), std::u16string(shown));
            ASSERT_NE(at, names.end()) << Joined(names);
            ASSERT_TRUE(host->ChooseInPanel(kStrikes, kColor, int32_t(at - names.begin())));
            host->RunIdle(kIdleStep);
            select(start, end);
            ASSERT_TRUE(host->ClickInPanel(kStrikes, kStrike));
            host->RunIdle(kIdleStep);
        };
        ASSERT_NO_FATAL_FAILURE(strikeIn(u"[Black]", 14, 16));
        ASSERT_NO_FATAL_FAILURE(strikeIn(u"[Paper]", 17, 19));
        std::vector<std::string> stored;
        for (const std::vector<uint8_t> &record : plugintest::StoryMarkRecords(m_plain, story, IxMarkType::StrikeMark)) {
            std::string text;
            for (uint8_t byte : record)
                if (byte != 0)
                    text += char(byte);
            stored.push_back(text);
        }
        const auto holding = [&stored](const std::string &part) {
            return std::count_if(stored.begin(), stored.end(),
                                 [&part](const std::string &t) { return t.find(part) != std::string::npos; });
        };
        EXPECT_EQ(holding("Black"), 1) << ::testing::PrintToString(stored);
        EXPECT_EQ(holding("Paper"), 1) << ::testing::PrintToString(stored);
        EXPECT_EQ(holding("[Black]") + holding("[Paper]"), 0) << ::testing::PrintToString(stored);
        EXPECT_EQ(holding("Red"), 2) << "the earlier strikes keep theirs";
        host->HidePanel(kStrikes);
        host->RunIdle(kIdleStep);
        std::ifstream file(folder.Local("profile") + "/CS/VeskCS.ini", std::ios::binary);
        std::string ini((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ini.erase(std::remove(ini.begin(), ini.end(), '\0'), ini.end());
        ini.erase(std::remove(ini.begin(), ini.end(), '\r'), ini.end());
        const size_t section = ini.find("[PalStrike]");
        ASSERT_NE(section, std::string::npos) << ini;
        const std::string values = ini.substr(section, ini.find("\n[", section + 1) - section);
        for (const char *line : {"Direction=2\n", "Shade=0.500000\n", "Width=2.000000\n", "OffsetAbove=1.000000\n",
                                 "OffsetBelow=1.500000\n"})
            EXPECT_NE(values.find(line), std::string::npos) << line << " in " << values;
    }
}

// A palette set that withholds the Strike action: a text selection that offers striking leaves
// the button hidden.
class StrikeWithoutStrikeActionHostTest : public SectionDocumentHostTest {
protected:
    static constexpr int32_t kSet = 7399201;
    void PrepareDatabase() override {
        const std::u16string xml = u"<?xml version=\"1.0\"?><uiconfig id=\"7399201\" name=\"No strikes\"><controls>"
                                   u"<view id=\"44\" name=\"Strikes\" visible=\"1\"><action id=\"10089\" "
                                   u"name=\"Strike\" visible=\"0\"/></view></controls></uiconfig>";
        testsupport::RunSql(m_database, "INSERT INTO uic (uickeyi, uicbezc, uictyps, uicdlad, uicuicb) VALUES (" +
                                            std::to_string(kSet) + ", 'No strikes', 2001, '2027-05-05 00:00:00', " +
                                            plugintest::PaletteSetBlob(xml) + ")");
    }
    std::vector<testsupport::ProfileIniValue> Profile() override {
        return {{"General", "PaletteSet", std::to_string(kSet)}};
    }
};

TEST_F(StrikeWithoutStrikeActionHostTest, TheSetKeepsTheStrikeButtonHiddenWhateverTheSelection) {
    constexpr WidgetID kStrikes = 0xAD50A, kStrike = 0xAD515, kRemoveStrike = 0xAD516;
    m_plain = host->NewDocument("Strikes");
    ASSERT_NE(m_plain, nullptr);
    const UID frame = host->TextFrame(m_plain, host->LayerOf(m_plain), PMRect(0, 0, 300, 100));
    const UID story = host->StoryOf(m_plain, frame);
    ASSERT_TRUE(host->SetStoryText(m_plain, story, u"0123456789abcdefghij"));
    host->ShowPanel(kStrikes);
    host->RunIdle(kIdleStep);
    ASSERT_NE(host->Panel(kStrikes), nullptr) << host->DumpPanels();
    hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, 0x1D303);
    const auto shown = [this](WidgetID id) {
        IControlView *view = host->PanelWidget(kStrikes, id);
        return view && view->IsVisible(true);
    };
    hostsim::ui::SelectText(UIDRef(m_plain, story), 2, 6);
    host->RunIdle(kIdleStep);
    EXPECT_FALSE(shown(kStrike)) << "the set withholds its action";
    EXPECT_FALSE(shown(kRemoveStrike)) << "no strike in the selection";
}

// Every garden component with a stored layout of one text frame (the demo's pumpkin text), as a
// placed one leaves it; the garden catalogue in a campaign, where the documents palette was left.
class SectionDocumentCreationHostTest : public SectionDocumentHostTest {
protected:
    static constexpr WidgetID kDocuments = 709968, kDocumentList = 710000, kCreate = 709997;

    std::vector<testsupport::ProfileIniValue> Profile() override {
        return {{"PalDocument", "opendoctreectrldata",
                 "<opendoctreectrldata><dataset classid=\"3183\" tabname=\"kty\" ktykeyi=\"15100001\"/><dataset "
                 "classid=\"3305\" tabname=\"sai\" saikeyi=\"15100021\"/><dataset classid=\"3162\" tabname=\"kat\" "
                 "katkeyi=\"15100010\"/></opendoctreectrldata>"}};
    }

    void PrepareDatabase() override {
        testsupport::RunSql(m_database,
                            "INSERT INTO sai (saikeyi, saiktykeyi, saibezc) VALUES (15100021, 15100001, 'Garden sale');"
                            "UPDATE kat SET katsaikeyi = 15100021 WHERE katkeyi = 15100010;"
                            "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT komkeyi, 2, 15100011, "
                            "(SELECT bloblob FROM blo WHERE bloobjkeyi = 21300101 AND blotyps = 2 LIMIT 1) FROM kom "
                            "WHERE komkeyi BETWEEN 15100301 AND 15100307;");
    }
    static std::string NameOf(IDataBase *db) {
        InterfacePtr<IDocumentState> state(
            static_cast<IDocumentState *>(db->Instantiate(db->GetRootUID(), IDocumentState::kDefaultIID)));
        return state ? state->GetName().GetUTF8String() : std::string();
    }
    // The spread that holds the page item.
    static int32_t SpreadOf(IDataBase *db, UID item) {
        const std::vector<UID> spreads = hostsim::HostLayout::GetSpreads(db);
        for (size_t s = 0; s < spreads.size(); ++s) {
            bool found = false;
            std::function<void(UID)> walk = [&](UID uid) {
                found = found || uid == item;
                for (UID child : hostsim::HostLayout::GetChildren(db, uid))
                    walk(child);
            };
            walk(spreads[s]);
            if (found)
                return int32_t(s);
        }
        return -1;
    }
};

// The user chooses the three garden documents in the documents palette and creates their section
// document: they are laid out in the order of their first pages, one file key per spread, every
// placed component marked with its section instance on its own document's spreads; the document is
// saved where the chooser answers and registered, so the section palette lists its spreads.
TEST_F(SectionDocumentCreationHostTest, TheDocumentsPaletteCreatesTheSectionDocumentOfTheChosenDocuments) {
    ASSERT_NO_FATAL_FAILURE(StoreGardenFiles());
    host->ShowPanel(kDocuments);
    host->RunIdle(kIdleStep);
    IControlView *documents = host->Panel(kDocuments);
    ASSERT_NE(documents, nullptr);
    EXPECT_FALSE(ButtonEnabledIn(kDocuments, kCreate)) << "no document chosen";
    // Chosen in key order; the creation orders them by their pages.
    ASSERT_TRUE(hostsim::user::ClickDrawnText(documents, kDocumentList, u"Garden tools"))
        << Joined(host->DrawnTextsInPanel(kDocuments, kDocumentList));
    for (const char16_t *name : {u"Garden cover", u"Garden plants"})
        ASSERT_TRUE(hostsim::user::ClickDrawnText(documents, kDocumentList, name, 1, IEvent::kControl));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(ButtonEnabledIn(kDocuments, kCreate)) << "three free documents of one template";

    const std::string target = folder.Local("garden-made.dku");
    host->AnswerSaveFile(target);
    EXPECT_TRUE(host->ClickInPanel(kDocuments, kCreate));
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(Alerts(), "");
    m_section = host->FrontDocument();
    ASSERT_NE(m_section, nullptr);
    EXPECT_TRUE(std::filesystem::exists(target)) << "saved where the chooser answered";
    EXPECT_EQ(host->FileOf(m_section), target);
    EXPECT_EQ(NameOf(m_section), "Streckendokument_Garden spring");

    const std::vector<std::vector<uint8_t>> slugs = RecordsOf(m_section, m_section->GetRootUID(), kSectionSlug);
    ASSERT_EQ(slugs.size(), 1u);
    const std::vector<uint8_t> &slug = slugs.front();
    ASSERT_GE(slug.size(), 22u);
    EXPECT_EQ(int32_t(plugintest::RecordValue(slug, 6, 4)), kCatalog);
    EXPECT_EQ(int32_t(plugintest::RecordValue(slug, 10, 4)), kVariant);
    EXPECT_EQ(int32_t(plugintest::RecordValue(slug, 14, 4)), kTemplate);
    const size_t count = plugintest::RecordValue(slug, 18, 4);
    ASSERT_EQ(slug.size(), 22u + 4u * count);
    const std::vector<UID> spreads = hostsim::HostLayout::GetSpreads(m_section);
    ASSERT_EQ(count, spreads.size()) << "one file key per spread";
    std::vector<int32_t> keys, order;
    for (size_t k = 0; k < count; ++k) {
        keys.push_back(int32_t(plugintest::RecordValue(slug, 22 + 4 * k, 4)));
        if (order.empty() || order.back() != keys.back())
            order.push_back(keys.back());
    }
    EXPECT_EQ(order, (std::vector<int32_t>{kCoverFile, kPlantsFile, kToolsFile})) << "pages 1, 9, 17";

    // Each placed component's items carry the instance of their own document's file, and the
    // items of one component share one number.
    std::map<int32_t, std::set<int32_t>> instancesOfComponent;
    std::set<int32_t> components;
    plugintest::ForEachPageItem(m_section, [&](UID item) {
        for (const std::vector<uint8_t> &component : RecordsOf(m_section, item, kKomSlug)) {
            const int32_t key = int32_t(plugintest::RecordValue(component, 4, 4));
            components.insert(key);
            const std::vector<std::vector<uint8_t>> instances = RecordsOf(m_section, item, kSectionInstSlug);
            ASSERT_EQ(instances.size(), 1u) << "component " << key;
            ASSERT_EQ(instances.front().size(), 12u);
            const int32_t spread = SpreadOf(m_section, item);
            ASSERT_GE(spread, 0);
            EXPECT_EQ(int32_t(plugintest::RecordValue(instances.front(), 4, 4)), keys[size_t(spread)])
                << "component " << key << " on spread " << spread;
            instancesOfComponent[key].insert(int32_t(plugintest::RecordValue(instances.front(), 8, 4)));
        }
    });
    EXPECT_FALSE(components.empty()) << "the garden components are placed";
    std::set<int32_t> numbers;
    for (const auto &[key, instances] : instancesOfComponent) {
        EXPECT_EQ(instances.size(), 1u) << "component " << key;
        numbers.insert(instances.begin(), instances.end());
    }
    EXPECT_EQ(numbers.size(), instancesOfComponent.size()) << "every component instance its own number";

    // Registered: the section palette lists the new document's spreads with their pages.
    host->ShowPanel(kPalette);
    ASSERT_TRUE(host->ResizePanel(kPalette, 1800, 400));
    host->RunIdle(kIdleStep);
    const std::vector<std::u16string> rows = Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], u"1 - 2") << Joined(rows);
    EXPECT_TRUE(std::find(rows.begin(), rows.end(), u"17 - 18") != rows.end()) << Joined(rows);

    // Again, with the save cancelled: the second section document stays open, named and
    // registered, in its cache file beside the first one's.
    host->CancelChooser(hostsim::ChooserAnswer::kSaveFile);
    EXPECT_TRUE(host->ClickInPanel(kDocuments, kCreate));
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(Alerts(), "");
    m_plain = host->FrontDocument();
    ASSERT_NE(m_plain, m_section);
    ASSERT_NE(m_plain, nullptr);
    EXPECT_TRUE(host->IsOpen(m_section));
    EXPECT_EQ(NameOf(m_plain), "Streckendokument_Garden spring");
    EXPECT_EQ(std::filesystem::path(host->FileOf(m_plain)).filename().string(), "sec_2.dku") << host->FileOf(m_plain);
    ASSERT_EQ(RecordsOf(m_plain, m_plain->GetRootUID(), kSectionSlug).size(), 1u);
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Rows(), rows) << "the palette lists the front section document";

    // The first one re-imported with two text frames the user drew on the cover's spread: the
    // document check finds nothing that blocks, every spread goes back into its database document,
    // and the frames become components of the cover's own element, named by their kind.
    host->FrontDocument(m_section);
    host->RunIdle(kIdleStep);
    const PMRect cover =
        hostsim::HostLayout::GetPasteboardBounds(m_section, host->Pages(m_section, host->Spreads(m_section)[0]).front());
    for (int i = 0; i < 2; ++i) {
        const double top = cover.Top() + 500 + 80 * i;
        const UID drawn = host->TextFrame(m_section, host->LayerOf(m_section, 0),
                                          PMRect(cover.Left() + 40, top, cover.Left() + 300, top + 60));
        ASSERT_NE(drawn, kInvalidUID);
        ASSERT_TRUE(host->SetStoryText(m_section, host->StoryOf(m_section, drawn), u"Drawn by hand"));
    }
    std::vector<std::string> said;
    for (WidgetID button : {kYes, WidgetID(0)})
        host->ScriptDo([&said, button](IWindow *dialog) {
            said.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kMessageText)));
            if (button)
                hostsim::user::Click(dialog, button);
            else
                hostsim::user::PressDefault(dialog);
        });
    EXPECT_TRUE(host->ClickInPanel(kPalette, kReimport));
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(said, (std::vector<std::string>{"The section document will be reimported. Continue?",
                                              "The changes in section document were imported"}));
    EXPECT_EQ(Alerts(), "");
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT group_concat(dvfvnrs) FROM (SELECT dvfvnrs FROM dvf WHERE "
                                                 "dvfkeyi IN (15100121, 15100122, 15100123) ORDER BY dvfkeyi)"),
              "1,1,1")
        << "the rows written without their layout files keep the stored versions";
    // The cover's own element is the page element its load registered for its document key.
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT group_concat(kombezc || '/' || komdokkeyi) FROM (SELECT * FROM "
                                                 "kom WHERE komprokeyi = (SELECT prokeyi FROM pro WHERE protyps = 2 AND "
                                                 "promaskeyi = 15100102) ORDER BY kombezc)"),
              "AutoText/15100102,AutoText_1/15100102");
}

// The leaflet of the demo as a database document with section colours: its first document field
// names the swatch "Red", which its section swatch "Section1" takes on opening; two elements on
// its page override that colour through their first field.
class SectionColourHostTest : public SectionDocumentHostTest {
protected:
    // The file server is the program's: the leaflet's version of this test goes with it.
    void TearDown() override {
        SectionDocumentHostTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove(s_standin.Folder() + "/store/doc/22700300/v7", ignored);
    }
    void PrepareDatabase() override {
        testsupport::RunSql(
            m_database,
            "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Document', 'SectionColors', '1'),"
            "('VESK', 'Document', 'SectionColorsBaseName', 'Section'),"
            // Marks drawn at the height of the old versions.
            "('VESK', 'Layout', 'MarkHeightCalculationLegacyMode', '1');"
            "INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
            "fdfpatc, fdfppdc, fdfinac) VALUES (16500001, 0, 'dokvf1c', 0, 'Section colour', 1, 0, 40, 0, '', '', '');"
            "UPDATE dok SET dokvf1c = 'Red' WHERE dokkeyi = 22700100;"
            // A version of the leaflet's file of this test's own on the shared file server.
            "UPDATE dvf SET dvfvnrs = 7 WHERE dvfkeyi = 22700300;"
            // Two elements on the leaflet's page whose first field overrides the first section's
            // colour: blue, and red as the document's own.
            "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Document', 'ElementSectionColors', "
            "'1'), ('VESK', 'Document', 'SectionColorDocFieldToEleField', '1=1');"
            "INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (22790050, 16500001, 'Coloured box');"
            "INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
            "fdfpatc, fdfppdc, fdfinac) VALUES (22790050, 2, 'provf1c', 0, 'Own colour', 1, 4, 40, 0, '', '', '');"
            "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, "
            "provf1c) VALUES (22790201, 22700011, 22700010, 'Blue offer', 1, 1, 1, 22790050, 0, 'Blue'),"
            "(22790202, 22700011, 22700010, 'Red offer', 1, 1, 1, 22790050, 0, 'Red');"
            // An offer on a page no document of the variant reaches.
            "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) "
            "VALUES (22790203, 22700011, 22700010, 'Loose offer', 50, 50, 1, 0, 0);"
            // The leaflets' own template, which the template choice offers for the loose offer.
            "UPDATE kat SET katvgbkeyi = 16500050 WHERE katkeyi = 22700010;"
            // A text of the blue offer for print and internet, which opens in a temporary document.
            "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, kompfls, komifls) "
            "VALUES (22790301, 22700011, 22790201, 22700100, 'Blue text', 1, 2, 1, 1);"
            // A print text of the blue offer placed on the leaflet, 100 pt right and 300 down on
            // its page, whose stored layout names the offer through a placeholder.
            "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komplas, kompfls, kompoxi, kompoyi, komwidi, komheii) VALUES (22790302, 22700011, 22790201, 22700100, "
            "'Blue price', 1, 1, 1, 1, 0, 6553600, 19660800, 10485760, 1966080),"
            // Another, 400 down, whose stored layout still carries two overset marks behind its
            // placeholder.
            "(22790303, 22700011, 22790201, 22700100, 'Blue note', 1, 1, 1, 1, 0, 6553600, 26214400, 10485760, "
            "1966080);");
    }
    std::vector<testsupport::ProfileIniValue> Profile() override {
        return {{"PalElementListNew", "ShowCompList", "y"}};
    }
    // One line of the application's command file, run as the idle receiver reads it.
    void RunCommand(const std::string &line) {
        std::filesystem::create_directories(folder.Local("home/zentavia"));
        std::ofstream(folder.Local("home/zentavia/zent-layout-app-cmd.txt")) << line << "\r\n";
        host->RunIdle(kIdleStep);
        host->RunIdle(5000);
        for (int i = 0; i < 4; ++i)
            host->RunIdle(kIdleStep);
    }
    static UID Swatch(IDataBase *db, const char16_t *name) {
        InterfacePtr<IDocSwatchRoster> list(
            static_cast<IDocSwatchRoster *>(db->Instantiate(db->GetRootUID(), IDocSwatchRoster::kDefaultIID)));
        return list ? list->FindSwatch(PMString(std::u16string(name))) : kInvalidUID;
    }
    static UID FillOf(IDataBase *db, UID item) {
        hostsim::GraphicValue value;
        return hostsim::ReadGraphicValue(db, item, 0x6E68, value) ? value.uid : kInvalidUID;
    }
    static std::vector<double> ColourOf(IDataBase *db, const char16_t *name) {
        const UID swatch = Swatch(db, name);
        InterfacePtr<ISwatchColorValues> colour(
            swatch != kInvalidUID
                ? static_cast<ISwatchColorValues *>(db->Instantiate(swatch, ISwatchColorValues::kDefaultIID))
                : nullptr);
        return colour ? colour->GetComponents() : std::vector<double>();
    }
};

// On opening, the section swatch takes the colour the document's field names, and the elements'
// overrides make or merge their own swatches in one undo step. Its elements, opened for editing
// from the command file, find it open, or offer it as their project document once it is closed.
TEST_F(SectionColourHostTest, OpeningTheDocumentGivesItsSectionSwatchTheColourItsFieldNames) {
    constexpr int32_t kLeaflet = 22700100, kLayout = 22700200, kFile = 22700300, kCoast = 22700011,
                      kBluePrice = 22790302, kBlueNote = 22790303;
    IDataBase *built = host->NewDocument("Leaflet");
    ASSERT_NE(built, nullptr);
    plugintest::AddDocumentRecord(built, Record(20).Int(kLeaflet).Int(kLayout).Int(kFile).Int(kCoast).Short(7));
    ASSERT_NE(hostsim::Swatches::AddColor(built, u"Section1", 5, {1.0, 1.0, 1.0}), kInvalidUID);
    ASSERT_NE(hostsim::Swatches::AddColor(built, u"Section2", 5, {1.0, 1.0, 1.0}), kInvalidUID);
    ASSERT_NE(hostsim::Swatches::AddColor(built, u"Red", 5, {1.0, 0.0, 0.0}), kInvalidUID);
    ASSERT_NE(hostsim::Swatches::AddColor(built, u"Blue", 5, {0.0, 0.0, 1.0}), kInvalidUID);
    ASSERT_NE(hostsim::Swatches::AddColor(built, u"Green", 5, {0.0, 1.0, 0.0}), kInvalidUID);
    // The red offer's own swatch from an earlier override, and a frame filled with it.
    const UID own = hostsim::Swatches::AddColor(built, u"Section1_22790202", 5, {0.0, 1.0, 0.0});
    ASSERT_NE(own, kInvalidUID);
    const UID frame = host->Frame(built, host->LayerOf(built), PMRect(0, 0, 50, 50));
    ASSERT_TRUE(hostsim::SetItemFill(built, frame, own, -1.0));
    // A text in it too: its first word by its own attributes, its second by a paragraph style.
    const UID textFrame = host->TextFrame(built, host->LayerOf(built), PMRect(0, 60, 200, 120));
    ASSERT_TRUE(host->SetStoryText(built, host->StoryOf(built, textFrame), u"Own Style"));
    ASSERT_TRUE(host->ColourText(built, host->StoryOf(built, textFrame), 4, 9, own, true));
    ASSERT_TRUE(host->ColourText(built, host->StoryOf(built, textFrame), 0, 3, own));
    // The blue offer's print text as an earlier version laid it out.
    const UID stale = host->TextFrame(built, host->LayerOf(built), PMRect(100, 300, 260, 330));
    ASSERT_TRUE(host->SetStoryText(built, host->StoryOf(built, stale), u"Offer: stale"));
    plugintest::AddRecord(built, stale,
                          Record(kKomSlug).Int(kBluePrice).Int(22790201).Int(kCoast).Int(0).Short(1).Short(1));
    // The blue note as an earlier version left it, overset-marked by the overset check.
    const UID staleNote = host->TextFrame(built, host->LayerOf(built), PMRect(100, 400, 260, 430));
    ASSERT_TRUE(host->SetStoryText(built, host->StoryOf(built, staleNote), u"Note: stale"));
    ASSERT_NO_FATAL_FAILURE(plugintest::MarkStory(built, host->StoryOf(built, staleNote),
                                                  Record(IxMarkType::OversetMark), IxMarkType::OversetMark, 6, 5));
    plugintest::AddRecord(built, staleNote,
                          Record(kKomSlug).Int(kBlueNote).Int(22790201).Int(kCoast).Int(0).Short(1).Short(1));
    ASSERT_NO_FATAL_FAILURE(StoreFile(built, kFile, "v7"));

    RunCommand("cmd=OpenDoc&dvakey=" + std::to_string(kLayout) + "&kavkey=" + std::to_string(kCoast));
    IDataBase *opened = host->FrontDocument();
    ASSERT_NE(opened, nullptr) << "the leaflet did not open: " << Alerts();
    m_plain = opened;
    EXPECT_EQ(ColourOf(opened, u"Section1"), (std::vector<double>{1.0, 0.0, 0.0})) << Alerts();
    EXPECT_EQ(ColourOf(opened, u"Section2"), (std::vector<double>{1.0, 1.0, 1.0})) << "no field names its colour";
    EXPECT_EQ(ColourOf(opened, u"Red"), (std::vector<double>{1.0, 0.0, 0.0}));
    // The blue offer gets a swatch of its own in blue; the red offer's own swatch is merged into
    // the section's, whose colour its frame now takes.
    EXPECT_EQ(ColourOf(opened, u"Section1_22790201"), (std::vector<double>{0.0, 0.0, 1.0}));
    EXPECT_EQ(Swatch(opened, u"Section1_22790202"), kInvalidUID);
    const UID filled = First(opened, 0);
    EXPECT_EQ(FillOf(opened, filled), Swatch(opened, u"Section1"));
    UID text = kInvalidUID;
    plugintest::ForEachPageItem(opened, [&](UID item) {
        if (text == kInvalidUID && host->StoryText(opened, host->StoryOf(opened, item)).rfind(u"Own Style", 0) == 0)
            text = host->StoryOf(opened, item);
    });
    ASSERT_NE(text, kInvalidUID);
    const auto textColours = [&] {
        return std::vector<UID>{host->TextColourAt(opened, text, 0), host->TextColourAt(opened, text, 5)};
    };
    EXPECT_EQ(textColours(), (std::vector<UID>{Swatch(opened, u"Section1"), Swatch(opened, u"Section1")}))
        << "the text's own colour and its style's follow the merge";
    // The blue offer's colour changed, so its placed print text was laid out again from its stored
    // layout, at its place, and its placeholder filled with the offer's name.
    const auto placedOf = [&](int32_t component) {
        std::vector<UID> placed;
        plugintest::ForEachPageItem(opened, [&](UID item) {
            for (const std::vector<uint8_t> &slug : RecordsOf(opened, item, kKomSlug))
                if (slug.size() >= 8 && int32_t(plugintest::RecordValue(slug, 4, 4)) == component)
                    placed.push_back(item);
        });
        return placed;
    };
    const auto bluePrice = [&] { return placedOf(kBluePrice); };
    {
        const std::vector<UID> placed = bluePrice();
        ASSERT_EQ(placed.size(), 1u) << host->Dump(opened);
        EXPECT_EQ(host->StoryText(opened, host->StoryOf(opened, placed[0])).substr(0, 17), u"Offer: Blue offer");
        const PMRect page = hostsim::HostLayout::GetPasteboardBounds(
            opened, hostsim::HostLayout::GetPages(opened, hostsim::HostLayout::GetSpreads(opened)[0])[0]);
        const PMRect at = hostsim::HostLayout::GetPasteboardBounds(opened, placed[0]);
        EXPECT_EQ(PMPoint(at.Left() - page.Left(), at.Top() - page.Top()), PMPoint(100, 300));
    }
    // The blue note too: both overset marks its stored layout brought are taken off the placed
    // story, its placeholder stays.
    {
        const std::vector<UID> placed = placedOf(kBlueNote);
        ASSERT_EQ(placed.size(), 1u) << host->Dump(opened);
        const UID story = host->StoryOf(opened, placed[0]);
        EXPECT_EQ(plugintest::StoryText(opened, story), u"Note on Blue offer: more and overleaf");
        EXPECT_EQ(plugintest::StoryMarks(opened, story, IxMarkType::PlhMark),
                  (std::vector<plugintest::Range>{{8, 18}}));
        EXPECT_TRUE(plugintest::StoryMarks(opened, story, IxMarkType::OversetMark).empty());
    }
    // One undo takes the element colours back as one step: the merged swatch and its frame's
    // fill return, the blue offer's swatch goes; the section's colour stays.
    ASSERT_TRUE(host->Undo(opened));
    EXPECT_NE(Swatch(opened, u"Section1_22790202"), kInvalidUID);
    EXPECT_EQ(FillOf(opened, filled), Swatch(opened, u"Section1_22790202"));
    EXPECT_EQ(textColours(),
              (std::vector<UID>{Swatch(opened, u"Section1_22790202"), Swatch(opened, u"Section1_22790202")}));
    EXPECT_EQ(Swatch(opened, u"Section1_22790201"), kInvalidUID);
    EXPECT_EQ(ColourOf(opened, u"Section1"), (std::vector<double>{1.0, 0.0, 0.0}));
    {
        const std::vector<UID> placed = bluePrice();
        ASSERT_EQ(placed.size(), 1u) << host->Dump(opened);
        EXPECT_EQ(host->StoryText(opened, host->StoryOf(opened, placed[0])), u"Offer: stale\r")
            << "the print text's update is part of the same step";
    }
    {
        const std::vector<UID> placed = placedOf(kBlueNote);
        ASSERT_EQ(placed.size(), 1u) << host->Dump(opened);
        const UID story = host->StoryOf(opened, placed[0]);
        EXPECT_EQ(plugintest::StoryText(opened, story), u"Note: stale");
        EXPECT_EQ(plugintest::StoryMarks(opened, story, IxMarkType::OversetMark),
                  (std::vector<plugintest::Range>{{6, 11}}));
        EXPECT_TRUE(plugintest::StoryMarks(opened, story, IxMarkType::PlhMark).empty());
    }

    // The blue offer lies on the open leaflet: opening it for editing says so, and the leaflet
    // comes forward over another document.
    IDataBase *other = host->NewDocument("Other");
    ASSERT_NE(other, nullptr);
    host->FrontDocument(other);
    ASSERT_EQ(host->FrontDocument(), other);
    std::u16string said;
    host->ScriptDo([&said](IWindow *dialog) {
        said = hostsim::user::ShownText(dialog, kMessageText);
        hostsim::user::Click(dialog, kYes);
    });
    RunCommand("cmd=OpenInTempDoc&prokey=22790201&kavkey=" + std::to_string(kCoast));
    EXPECT_EQ(said, u"You already have the element open for editing in a project document.");
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(host->FrontDocument(), opened);
    host->CloseDocument(other);
    host->FrontDocument(opened);
    // An offer of no open document asks for the mode, without the one-text mode (no component)
    // and without the project document (none reaches its page); Cancel opens nothing and says
    // nothing.
    bool oneText = true, projectDocument = true, empty = false;
    host->ScriptDo([&](IWindow *dialog) {
        oneText = hostsim::user::Find(dialog, 0xAD516) && hostsim::user::Find(dialog, 0xAD516)->IsEnabled();
        projectDocument = hostsim::user::Find(dialog, 0xAD519) && hostsim::user::Find(dialog, 0xAD519)->IsEnabled();
        empty = hostsim::user::Find(dialog, 0xAD51A) && hostsim::user::Find(dialog, 0xAD51A)->IsEnabled();
        hostsim::user::Click(dialog, 0x603);
    });
    RunCommand("cmd=OpenInTempDoc&prokey=22790203&kavkey=" + std::to_string(kCoast));
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the mode was not asked";
    EXPECT_FALSE(oneText);
    EXPECT_FALSE(projectDocument);
    EXPECT_TRUE(empty);
    EXPECT_EQ(host->FrontDocument(), opened);
    EXPECT_EQ(Alerts(), "");

    // With the leaflet closed, the blue offer's project document is offered: chosen, the
    // leaflet opens again for editing, and its section swatch takes the field's colour again.
    // Not saved: the leaflet's file on the program's file server stays the one later tests read.
    host->AnswerNextAlert(2);
    ASSERT_TRUE(host->Close(opened, false));
    m_plain = nullptr;
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Alerts().rfind("Save changes to the document", 0), 0u);
    bool offered = false;
    host->ScriptDo([&offered](IWindow *dialog) {
        IControlView *project = hostsim::user::Find(dialog, 0xAD519);
        offered = project && project->IsEnabled();
        hostsim::user::Click(dialog, 0xAD519);
        hostsim::user::Click(dialog, kYes);
    });
    RunCommand("cmd=OpenInTempDoc&prokey=22790201&kavkey=" + std::to_string(kCoast));
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_TRUE(offered);
    IDataBase *again = host->FrontDocument();
    ASSERT_NE(again, nullptr) << Alerts();
    m_plain = again;
    EXPECT_EQ(ColourOf(again, u"Section1"), (std::vector<double>{1.0, 0.0, 0.0})) << Alerts();
    EXPECT_EQ(Alerts(), "");


    // The loose offer opened empty: the mode, then the template (OK on the one offered); the
    // cache root's copy named after the element and its variant, marked as its temporary document
    // in that mode, with no component of the template or the element on it. The tableware
    // templates' files at a version of this test's own, each with a component left on its page
    // and a swatch named after it.
    for (const int32_t key : {16500050, 16900050}) {
        testsupport::RunSql(m_database, "UPDATE vgb SET vgbvnrs = 77 WHERE vgbkeyi = " + std::to_string(key));
        IDataBase *layout = host->NewDocument("Tableware");
        ASSERT_NE(layout, nullptr);
        plugintest::AddDocumentRecord(layout, Record(22).Int(key).Short(77).Short(0));
        const std::u16string mark = u"Template" + psys::Utf8ToUtf16(std::to_string(key));
        ASSERT_NE(hostsim::Swatches::AddColor(layout, mark.c_str(), 5, {0.0, 0.0, 0.0}), kInvalidUID);
        const UID box = host->TextFrame(layout, host->LayerOf(layout), PMRect(50, 50, 150, 100));
        ASSERT_NE(box, kInvalidUID);
        plugintest::AddRecord(layout, box, Record(kKomSlug).Int(22790999).Int(22790203).Int(kCoast).Int(0).Short(1).Short(1));
        const std::string store = s_standin.Folder() + "/store/templ/" + std::to_string(key);
        std::filesystem::create_directories(store);
        ASSERT_TRUE(host->SaveACopy(layout, store + "/v77"));
        host->CloseDocument(layout);
    }
    host->FrontDocument(again);
    host->RunIdle(kIdleStep);
    // From the leaflet in front, the element list's "Edit in temporary document" opens the blue
    // offer's text in the component mode (7) on the leaflet's template, without asking for the
    // mode.
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kCompList = 0xAD557, kEditInTempDoc = 0xAD54F;
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    std::u16string blueNode;
    for (const std::u16string &node : host->DrawnTextsInPanel(kElementList, kElementTree))
        if (node.size() > 12 && node.compare(node.size() - 12, 12, u", Blue offer") == 0)
            blueNode = node;
    ASSERT_FALSE(blueNode.empty()) << Joined(host->DrawnTextsInPanel(kElementList, kElementTree));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, blueNode));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kCompList, u"Blue text"))
        << Joined(host->DrawnTextsInPanel(kElementList, kCompList));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kElementList, kEditInTempDoc));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Alerts(), "");
    IDataBase *component = host->FrontDocument();
    ASSERT_NE(component, again) << "nothing opened";
    std::vector<std::vector<uint32_t>> componentMarks;
    for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(component, component->GetRootUID()))
        if (record.size() >= 20 && plugintest::RecordValue(record, 0, 4) == 35)
            componentMarks.push_back({plugintest::RecordValue(record, 4, 4), plugintest::RecordValue(record, 8, 4)});
    EXPECT_EQ(componentMarks, (std::vector<std::vector<uint32_t>>{{7, 22790201}}));
    // The corrections palette on the element's document: a text typed into its frame and chosen
    // with the text tool may get a highlight correction of the element; a strike correction is
    // only a database document's.
    {
        constexpr WidgetID kCorrections = 0xAD508, kHighlight = 0xAD521, kStrike = 0xAD522;
        UID story = kInvalidUID;
        plugintest::ForEachPageItem(component, [&](UID uid) {
            const UID own = host->StoryOf(component, uid);
            if (story == kInvalidUID && own != kInvalidUID)
                story = own;
        });
        ASSERT_NE(story, kInvalidUID) << host->Dump(component);
        ASSERT_TRUE(host->SetStoryText(component, story, u"Blue plates"));
        host->ShowPanel(kCorrections);
        const ClassID wasActive = hostsim::ui::HostTools::Get().GetActiveTool(0x1D010);
        hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, 0x1D303);
        hostsim::ui::SelectText(UIDRef(component, story), 0, 4);
        host->RunIdle(kIdleStep);
        const auto on = [&](WidgetID id) {
            IControlView *view = host->PanelWidget(kCorrections, id);
            return view && view->IsEnabled();
        };
        EXPECT_TRUE(on(kHighlight));
        EXPECT_FALSE(on(kStrike)) << "not in an element's document";
        hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, wasActive);
        host->HidePanel(kCorrections);
        EXPECT_EQ(Alerts(), "");
    }
    host->AnswerNextAlert(2);
    ASSERT_TRUE(host->Close(component, false));
    host->RunIdle(kIdleStep);
    const std::string closing = Alerts();
    EXPECT_TRUE(closing.empty() || closing.rfind("Save changes to the document", 0) == 0) << closing;
    // Edited in the element dialog with the leaflet in front, the blue offer's own colour becomes
    // the document's red: its own swatch goes into the section's at once.
    constexpr WidgetID kEditElement = 0xAD52A;
    host->FrontDocument(again);
    host->RunIdle(kIdleStep);
    ASSERT_NE(Swatch(again, u"Section1_22790201"), kInvalidUID) << "the blue offer's own swatch";
    // First edited to green, a colour that is not the section's: its own swatch stays and takes
    // the green swatch's colour.
    {
        const UID blueOwn = Swatch(again, u"Section1_22790201");
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, blueNode));
        host->RunIdle(kIdleStep);
        bool greened = false;
        host->ScriptDo([&](IWindow *dialog) {
            greened = plugintest::TypeBesideLabel(*host, dialog, u"Own colour", u"Green");
            hostsim::user::Click(dialog, kYes);
        });
        ASSERT_TRUE(host->ClickInPanel(kElementList, kEditElement));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the element dialog was not shown";
        EXPECT_TRUE(greened);
        EXPECT_EQ(Alerts(), "");
        EXPECT_EQ(Swatch(again, u"Section1_22790201"), blueOwn) << "the same swatch";
        EXPECT_EQ(ColourOf(again, u"Section1_22790201"), (std::vector<double>{0.0, 1.0, 0.0}));
        EXPECT_EQ(ColourOf(again, u"Section1"), (std::vector<double>{1.0, 0.0, 0.0}));
        // The tree, drawn again, may number the offer now.
        for (const std::u16string &node : host->DrawnTextsInPanel(kElementList, kElementTree))
            if (node.size() > 12 && node.compare(node.size() - 12, 12, u", Blue offer") == 0)
                blueNode = node;
    }
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, blueNode));
    host->RunIdle(kIdleStep);
    bool recoloured = false;
    host->ScriptDo([&](IWindow *dialog) {
        recoloured = plugintest::TypeBesideLabel(*host, dialog, u"Own colour", u"Red");
        hostsim::user::Click(dialog, kYes);
    });
    ASSERT_TRUE(host->ClickInPanel(kElementList, kEditElement));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the element dialog was not shown";
    EXPECT_TRUE(recoloured);
    EXPECT_EQ(Alerts(), "");
    EXPECT_EQ(Swatch(again, u"Section1_22790201"), kInvalidUID) << "merged into the section's swatch";
    EXPECT_EQ(ColourOf(again, u"Section1"), (std::vector<double>{1.0, 0.0, 0.0}));
    host->HidePanel(kElementList);
    host->FrontDocument(again);
    int32_t templates = 0;
    host->ScriptDo([](IWindow *dialog) {
        hostsim::user::Click(dialog, 0xAD51A);
        hostsim::user::Click(dialog, kYes);
    });
    host->ScriptDo([&templates](IWindow *dialog) {
        templates = hostsim::user::Find(dialog, kYes) ? 1 : 0;
        hostsim::user::Click(dialog, kYes);
    });
    RunCommand("cmd=OpenInTempDoc&prokey=22790203&kavkey=" + std::to_string(kCoast));
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the mode and the template were asked";
    EXPECT_EQ(templates, 1);
    IDataBase *empty6 = host->FrontDocument();
    ASSERT_NE(empty6, nullptr);
    ASSERT_NE(empty6, again) << Alerts();
    EXPECT_EQ(Alerts(), "");
    EXPECT_EQ(std::filesystem::path(host->FileOf(empty6)).filename().string(), "ele22790203_22700011.dku");
    std::vector<std::vector<uint32_t>> marks;
    for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(empty6, empty6->GetRootUID()))
        if (record.size() >= 20 && plugintest::RecordValue(record, 0, 4) == 35)
            marks.push_back({plugintest::RecordValue(record, 4, 4), plugintest::RecordValue(record, 8, 4),
                             plugintest::RecordValue(record, 12, 4), plugintest::RecordValue(record, 16, 4)});
    EXPECT_EQ(marks, (std::vector<std::vector<uint32_t>>{{6, 22790203, uint32_t(kCoast), 0}}));
    size_t components = 0;
    plugintest::ForEachPageItem(empty6, [&](UID item) {
        for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(empty6, item))
            components += record.size() >= 4 && plugintest::RecordValue(record, 0, 4) == uint32_t(kKomSlug) ? 1 : 0;
    });
    EXPECT_EQ(components, 0u) << "empty";
    m_section = empty6;
    {
        std::ifstream file(folder.Local("profile") + "/CS/VeskCS.ini", std::ios::binary);
        std::string ini((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ini.erase(std::remove(ini.begin(), ini.end(), '\0'), ini.end());
        ini.erase(std::remove(ini.begin(), ini.end(), '\r'), ini.end());
        // The template taken with OK is remembered for the next choice.
        EXPECT_NE(ini.find("[ModTempDoc]\nVgbKey=16500050\n"), std::string::npos) << ini;
    }

    // Asked for again with the leaflet in front, the offer's temporary document says so and comes
    // forward; nothing new is made.
    // The element list, shown meanwhile, selects the offer once its temporary document is in
    // front (1017), and keeps it with nothing selected in that document.
    host->ShowPanel(kElementList);
    host->FrontDocument(again);
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->HighlightedTextsInPanel(kElementList, kElementTree), std::vector<std::u16string>{})
        << Joined(host->DrawnTextsInPanel(kElementList, kElementTree));
    std::u16string told;
    host->ScriptDo([&told](IWindow *dialog) {
        told = hostsim::user::ShownText(dialog, kMessageText);
        hostsim::user::PressDefault(dialog);
    });
    RunCommand("cmd=OpenInTempDoc&prokey=22790203&kavkey=" + std::to_string(kCoast));
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "nothing was told";
    EXPECT_EQ(psys::Utf16ToUtf8(told),
              "You already have the element open in a temporary document.\r\nDo you want to continue editing it there?");
    EXPECT_EQ(host->FrontDocument(), empty6);
    EXPECT_EQ(Alerts(), "");
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->HighlightedTextsInPanel(kElementList, kElementTree), std::vector<std::u16string>{u"-, Loose offer"})
        << Joined(host->DrawnTextsInPanel(kElementList, kElementTree));
    // The garden set, a group element, opened empty: once its temporary document is in front
    // the element list selects it with its live sub-elements.
    {
        host->ScriptDo([](IWindow *dialog) {
            hostsim::user::Click(dialog, 0xAD51A);
            hostsim::user::Click(dialog, kYes);
        });
        // The template remembered from the leaflet is none of the garden set's: the set's first
        // template stands chosen, and OK takes it unchanged.
        host->ScriptDo([](IWindow *dialog) {
            constexpr WidgetID kTemplatePopup = 0xAD515;
            InterfacePtr<IStringListControlData> items(hostsim::user::Find(dialog, kTemplatePopup),
                                                       IStringListControlData::kDefaultIID);
            InterfacePtr<IListSelection> selection(hostsim::user::Find(dialog, kTemplatePopup),
                                                   IListSelection::kDefaultIID);
            ASSERT_TRUE(items && selection);
            ASSERT_EQ(items->Length(), 1);
            EXPECT_EQ(selection->GetSelected(), 0);
            EXPECT_EQ(psys::Utf16ToUtf8(items->GetString(0).GetUTF16()), "Garden section");
            EXPECT_TRUE(hostsim::user::Find(dialog, kYes)->IsEnabled()) << "the first template stands chosen";
            hostsim::user::Click(dialog, kYes);
        });
        RunCommand("cmd=OpenInTempDoc&prokey=15100701&kavkey=15100011");
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the mode and the template were asked";
        IDataBase *garden = host->FrontDocument();
        ASSERT_NE(garden, nullptr);
        ASSERT_NE(garden, empty6) << Alerts();
        EXPECT_EQ(Alerts(), "");
        host->FrontDocument(again);
        host->RunIdle(kIdleStep);
        host->FrontDocument(garden);
        host->RunIdle(kIdleStep);
        const std::vector<std::u16string> chosen = host->HighlightedTextsInPanel(kElementList, kElementTree);
        for (const char16_t *element : {u"-, Garden set", u"-, Watering can", u"-, Garden hose"})
            EXPECT_EQ(std::count(chosen.begin(), chosen.end(), std::u16string(element)), 1)
                << psys::Utf16ToUtf8(element) << " in " << Joined(chosen);
        EXPECT_EQ(std::count(chosen.begin(), chosen.end(), std::u16string(u"-, Loose offer")), 0) << Joined(chosen);
        host->AnswerNextAlert(2);
        ASSERT_TRUE(host->Close(garden, false));
        host->RunIdle(kIdleStep);
        Alerts();
        host->FrontDocument(empty6);
        host->RunIdle(kIdleStep);
    }
    host->HidePanel(kElementList);

    // A copy of it saved elsewhere and opened by hand holds no element document of its own: it
    // goes again and the temporary document comes forward, which keeps the element document it
    // holds until its own close below.
    const std::string copyPath = folder.Local("loose-offer-copy.dku");
    ASSERT_TRUE(host->SaveACopy(empty6, copyPath));
    host->FrontDocument(again);
    std::string why;
    IDataBase *copy = host->Open(copyPath, &why);
    ASSERT_NE(copy, nullptr) << why;
    // The close is a scheduled host command, run on a later pass.
    for (int pass = 0; pass < 4 && host->IsOpen(copy); ++pass)
        host->RunIdle(kIdleStep);
    EXPECT_FALSE(host->IsOpen(copy)) << "the copy went again";
    EXPECT_EQ(host->FrontDocument(), empty6);
    EXPECT_EQ(Alerts(), "");

    // Closed, the temporary document gives its element document back: the offer opens again
    // under the other tableware template, which a kept element document of the first one would
    // refuse. The first opening took the catalogue's template; the shop's is the second of the
    // chooser's list.
    ASSERT_NE(Swatch(empty6, u"Template16500050"), kInvalidUID);
    constexpr WidgetID kTemplatePopup = 0xAD515;
    host->AnswerNextAlert(2);
    ASSERT_TRUE(host->Close(empty6, false));
    m_section = nullptr;
    host->RunIdle(kIdleStep);
    const std::string asked = Alerts();
    EXPECT_TRUE(asked.empty() || asked.rfind("Save changes to the document", 0) == 0) << asked;
    bool chosen = false;
    host->ScriptDo([](IWindow *dialog) {
        hostsim::user::Click(dialog, 0xAD51A);
        hostsim::user::Click(dialog, kYes);
    });
    host->ScriptDo([&chosen](IWindow *dialog) {
        chosen = hostsim::user::Choose(dialog, kTemplatePopup, 1);
        hostsim::user::Click(dialog, kYes);
    });
    RunCommand("cmd=OpenInTempDoc&prokey=22790203&kavkey=" + std::to_string(kCoast));
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the mode and the template were asked";
    EXPECT_TRUE(chosen);
    EXPECT_EQ(Alerts(), "");
    IDataBase *reopened = host->FrontDocument();
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(reopened, again) << "nothing opened";
    m_section = reopened;
    EXPECT_EQ(std::filesystem::path(host->FileOf(reopened)).filename().string(), "ele22790203_22700011.dku");
    EXPECT_NE(Swatch(reopened, u"Template16900050"), kInvalidUID);
    // Asked once more, the choice offers the shop's, taken last, over the catalogue's template
    // found for the offer; Cancel there goes on with it: the offer opens again under the shop's.
    host->AnswerNextAlert(2);
    ASSERT_TRUE(host->Close(reopened, false));
    m_section = nullptr;
    host->RunIdle(kIdleStep);
    const std::string askedAgain = Alerts();
    EXPECT_TRUE(askedAgain.empty() || askedAgain.rfind("Save changes to the document", 0) == 0) << askedAgain;
    IDataBase *frontBefore = host->FrontDocument();
    int32_t preselected = -1;
    host->ScriptDo([](IWindow *dialog) {
        hostsim::user::Click(dialog, 0xAD51A);
        hostsim::user::Click(dialog, kYes);
    });
    host->ScriptDo([&preselected](IWindow *dialog) {
        InterfacePtr<IListSelection> popup(hostsim::user::Find(dialog, kTemplatePopup), IListSelection::kDefaultIID);
        preselected = popup ? popup->GetSelected() : -1;
        hostsim::user::Click(dialog, 0x603);
    });
    const size_t openBefore = hostsim::HostDocuments::Get().GetDocuments().size();
    RunCommand("cmd=OpenInTempDoc&prokey=22790203&kavkey=" + std::to_string(kCoast));
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the mode and the template were asked";
    EXPECT_EQ(preselected, 1) << "the shop's template, the last choice";
    EXPECT_EQ(Alerts(), "");
    IDataBase *cancelled = host->FrontDocument();
    ASSERT_NE(cancelled, frontBefore) << "Cancel in the template choice goes on with the offered template";
    EXPECT_EQ(hostsim::HostDocuments::Get().GetDocuments().size(), openBefore + 1);
    EXPECT_NE(Swatch(cancelled, u"Template16900050"), kInvalidUID);
    m_section = cancelled;

    // The legacy mark height is on in this copy: a strike reaches from the baseline only as high
    // as the text's size makes it (0.6875 of 10 pt), not to the line's top.
    IDataBase *struck = host->NewDocument("Legacy strikes");
    ASSERT_NE(struck, nullptr);
    m_plain = struck;
    const UID strikeFrame = host->TextFrame(struck, host->LayerOf(struck), PMRect(0, 0, 300, 100));
    const UID strikeStory = host->StoryOf(struck, strikeFrame);
    ASSERT_TRUE(host->SetStoryText(struck, strikeStory, u"0123456789"));
    host->FrontDocument(struck);
    constexpr WidgetID kStrikes = 0xAD50A, kStrike = 0xAD515;
    host->ShowPanel(kStrikes);
    hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, 0x1D303);
    hostsim::ui::SelectText(UIDRef(struck, strikeStory), 2, 6);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kStrikes, kStrike));
    host->RunIdle(kIdleStep);
    std::string ops;
    {
        hostsim::ui::RecordingPort port;
        (void)hostsim::DrawEvents::DrawItem(struck, strikeFrame, &port);
        for (const auto &op : port.GetOps())
            ops += op.ToString() + "; ";
    }
    EXPECT_NE(ops.find("moveto 12 12; lineto 36 5.125; stroke; "), std::string::npos) << ops;
    EXPECT_EQ(Alerts(), "");
}

// A text of an element opened alone in the one-text mode is copied with a frame of its own
// into the temporary document, which takes the document's column defaults (one column, no
// gutter), not the host's own for a new frame.
TEST_F(SectionColourHostTest, AOneTextOpeningCopiesTheTextWithTheDocumentsColumnDefaults) {
    constexpr int32_t kCoast = 22700011, kLooseText = 22790304;
    testsupport::RunSql(m_database,
                        "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, kombezc, komvnrs, komtyps, "
                        "komlf1i, kompfls) VALUES (22790304, 22700011, 22790203, 'Loose text', 1, 1, 1, 1)");
    for (const int32_t key : {16500050, 16900050}) {
        testsupport::RunSql(m_database, "UPDATE vgb SET vgbvnrs = 77 WHERE vgbkeyi = " + std::to_string(key));
        IDataBase *layout = host->NewDocument("Tableware");
        ASSERT_NE(layout, nullptr);
        plugintest::AddDocumentRecord(layout, Record(22).Int(key).Short(77).Short(0));
        const std::string store = s_standin.Folder() + "/store/templ/" + std::to_string(key);
        std::filesystem::create_directories(store);
        ASSERT_TRUE(host->SaveACopy(layout, store + "/v77"));
        host->CloseDocument(layout);
    }
    IDataBase *other = host->NewDocument("Other");
    ASSERT_NE(other, nullptr);
    host->FrontDocument(other);
    host->ScriptDo([](IWindow *dialog) {
        hostsim::user::Click(dialog, 0xAD516);
        hostsim::user::Click(dialog, kYes);
    });
    host->ScriptDo([](IWindow *dialog) { hostsim::user::Click(dialog, kYes); });
    RunCommand("cmd=OpenInTempDoc&prokey=22790203&kavkey=" + std::to_string(kCoast) +
               "&komkey=" + std::to_string(kLooseText));
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the mode and the template were asked";
    IDataBase *temporary = host->FrontDocument();
    ASSERT_NE(temporary, nullptr);
    ASSERT_NE(temporary, other) << Alerts();
    UID copied = kInvalidUID;
    plugintest::ForEachPageItem(temporary, [&](UID item) {
        for (const std::vector<uint8_t> &record : plugintest::ObjectRecords(temporary, item))
            if (record.size() >= 8 && plugintest::RecordValue(record, 0, 4) == uint32_t(kKomSlug) &&
                plugintest::RecordValue(record, 4, 4) == uint32_t(kLooseText))
                copied = item;
    });
    ASSERT_NE(copied, kInvalidUID) << Alerts();
    const std::vector<UID> content = hostsim::HostLayout::GetChildren(temporary, copied);
    ASSERT_FALSE(content.empty());
    InterfacePtr<ITextFrameColumnLayout> columns(static_cast<ITextFrameColumnLayout *>(
        temporary->Instantiate(content.front(), ITextFrameColumnLayout::kDefaultIID)));
    ASSERT_TRUE(columns);
    EXPECT_EQ(columns->GetColumnCount(), 1);
    EXPECT_DOUBLE_EQ(columns->GetGutter(), 0.0) << "the document's gutter, not the host's 12 pt";
    EXPECT_EQ(Alerts(), "");
}

} // namespace section_document_host_test
