// A section document of the garden catalogue with the built plug-in in the headless host and the
// administrator logged in to a copy of the demo database: the document laid out by the test as the
// creation lays it out (its section slug with one file per spread, frames with their section
// instances), saved and opened again. The host's guarded actions and its text commands follow the
// editing guard; the section palette lists the spreads and asks before a re-import. Only what the
// host holds is looked at: action states, stories, the palette's widgets and the alerts.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ix/storage/IxMarkType.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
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
constexpr int32_t kSectionSlug = 41, kSectionInstSlug = 42;

// The section palette and its buttons.
constexpr WidgetID kPalette = 0xAD446, kDelete = 0xAD503, kCheck = 0xAD504, kReimport = 0xAD505,
                   kList = 0xAD506;
// The document actions a section document refuses, with the host's owners and enabling flags.
struct HostOwned {
    ActionID id;
    ClassID owner;
    int32_t enabling;
};
constexpr HostOwned kDocumentActions[] = {{0x1803, 0x180A, 0x85}, {0x5F1A, 0x5F0C, 0x281}};
// The system's message box: its text and its No button.
constexpr WidgetID kMessageText = 0xAD516, kNo = 0xAD518;

// "Cover headline 1x": the placeholder lies over "1x" (15 to 17).
const char16_t *const kHeadline = u"Cover headline 1x";

class SectionDocumentHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        m_database = folder.Local("demo.db");
        s_standin->CopyDemoDatabase(m_database);
        host = plugintest::StartDeskHost(folder, m_env);
        plugintest::WriteDeskProfile(folder, m_database, s_standin, kUser, kPassword);
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        for (const HostOwned &action : kDocumentActions)
            host->AddHostAction(action.id, action.owner, action.enabling);
        host->RunIdle(kIdleStep);
    }
    void TearDown() override {
        for (IDataBase *open : {m_section, m_plain})
            if (open && host && host->IsOpen(open))
                host->Close(open, false);
        host.reset();
        m_env.clear();
        testsupport::CloseSqlFile();
    }

    // The section document: three one-page spreads, one per database document, a text frame on
    // each with its section instance; the cover's headline ends in a placeholder. Saved and
    // opened again, as the host opens a section document the user chose.
    void MakeSectionDocument() {
        IDataBase *built = host->NewDocument("Garden section");
        ASSERT_NE(built, nullptr);
        while (host->Spreads(built).size() < 3)
            ASSERT_NE(host->AddSpread(built, 1), kInvalidUID);
        plugintest::AddDocumentRecord(built, Record(kSectionSlug)
                                                 .Short(1)
                                                 .Int(kCatalog)
                                                 .Int(kVariant)
                                                 .Int(kTemplate)
                                                 .Int(3)
                                                 .Int(kCoverFile)
                                                 .Int(kPlantsFile)
                                                 .Int(kToolsFile));
        const int32_t files[] = {kCoverFile, kPlantsFile, kToolsFile};
        const char16_t *texts[] = {kHeadline, u"Roses and tulips", u"Spade and rake"};
        for (int32_t i = 0; i < 3; ++i) {
            const UID frame = host->TextFrame(built, host->LayerOf(built, i), PMRect(40, 40, 400, 200));
            ASSERT_NE(frame, kInvalidUID);
            ASSERT_TRUE(host->SetStoryText(built, host->StoryOf(built, frame), texts[i]));
            plugintest::AddRecord(built, frame, Record(kSectionInstSlug).Int(files[i]).Int(files[i] * 100 + 1));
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
    // The first page item of the spread's layer.
    UID First(IDataBase *db, int32_t spread) {
        const std::vector<UID> items = hostsim::HostLayout::GetChildren(db, host->LayerOf(db, spread));
        return items.empty() ? kInvalidUID : items.front();
    }
    // The host's text commands, as typing and deleting run them.
    ErrorCode Type(int32_t at, const char16_t *text) {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_21A));
        command->SetItemList(UIDList(UIDRef(m_section, m_headline)));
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
    std::vector<std::u16string> Rows() { return host->DrawnTextsInPanel(kPalette, kList); }
    static std::string Joined(const std::vector<std::u16string> &texts) {
        std::string out;
        for (const std::u16string &t : texts)
            out += psys::Utf16ToUtf8(t) + " | ";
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

    // Inside the placeholder only a soft hyphen goes in; before it anything.
    EXPECT_EQ(Type(16, u"y"), kSuccess);
    EXPECT_EQ(Headline(), kHeadline) << "typing inside the placeholder is refused";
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
}

// The palette lists the three spreads with their documents; a delete is offered only for a
// selected spread, and a re-import of every spread asks first and does nothing on No.
TEST_F(SectionDocumentHostTest, ThePaletteListsTheSpreadsAndAsksBeforeAReimport) {
    ASSERT_NE(host->Panel(kPalette), nullptr) << "the section feature is on in the demo\n" << host->DumpPanels();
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
}

} // namespace section_document_host_test
