// The tables palette of the built plug-in module in the headless host, with the editor logged in
// to a copy of the demo database: the tableware price list built through the plug-in's own record
// commands, the caret put into the dinner set's text, and the palette clicked as the user clicks
// it. Only what the host holds is looked at: the palette's widgets, the story, the database.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/DlgEditText.h"
#include "app/ui/DlgError.h"
#include "app/ui/DlgTwoRadioButtons.h"
#include "ix/storage/IxMarkType.h"
#include "modules/tables/DlgEditTablePara.h"
#include "modules/tables/DlgTableMatrix.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/HostTools.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/plugin/host/StoryMarkReader.h"
#include "tests/plugin/host/UnattendedHostEnv.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestProfile.h"

namespace tables_palette_session_host_test {

using plugintest::Range;
using plugintest::Record;
using testsupport::ScopedEnv;

// The administrator may change the price list, which has no workflow object.
const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
const char *const kReadOnlyUser = "TABLES_RO";
const char *const kReadOnlyPassword = "Tables-Pass9";
constexpr uint64_t kIdleStep = 500;
// The command file is read five seconds after the first idle.
constexpr uint64_t kCommandPoll = 5000;

// The tableware price list: document, layout variant, variant file, project variant; the dinner
// set and its text component.
constexpr int32_t kPriceList = 16570100, kPriceListLayout = 16570200, kPriceListFile = 16570300;
constexpr int32_t kBase = 16500011, kDinnerSet = 16500101, kComponent = 16500300;
// A price list's document, layout variant and variant file; the project variant, the element and
// the element's text component its text frame holds.
struct DocumentKeys {
    int32_t document, layout, file;
    int32_t base = kBase, element = kDinnerSet, component = kComponent;
};
constexpr DocumentKeys kPriceListKeys{kPriceList, kPriceListLayout, kPriceListFile};
// A price list of the shop's template, which has a text format of its own.
constexpr DocumentKeys kShopListKeys{16910100, 16910200, 16910300};
// The glassware price list of the wine glasses, whose matrix groups nothing across.
constexpr DocumentKeys kGlasswareKeys{23100100, 23100200, 23100300, 23100011, 23100101, 23100400};
const char *const kGlassMatrix = "Glasses by name";

// The palette and its controls.
constexpr WidgetID kPalette = 709885;
constexpr WidgetID kInsertUpdate = 709917, kCreateDirect = 709918, kNew = 709919, kDuplicate = 709920, kDelete = 709921,
                   kReadFromDocument = 709922, kEdit = 709923, kMergeCells = 709929;
constexpr WidgetID kSelectInDocument = 709928, kObjectTable = 709926;
// The Insert/Update button's two pictures.
constexpr int32_t kInsertPicture = 20010, kUpdatePicture = 23310;
// A text format the test adds for the palette's matrix.
constexpr int32_t kPaletteFormat = 16910011;
constexpr WidgetID kGroup = 709910, kSelect = 709912, kMatrix = 709914, kFormat = 709916;
// The project type's matrix for the element's data.
const char *const kPaletteMatrix = "Prices of the palette";
// The insert dialog: arrangement, count, headline and delimiter; the arrangement's wrap entry.
constexpr WidgetID kTabStops = 709911;
constexpr WidgetID kInsertDialog = 709405, kArrangement = 709918, kCount = 709919, kHeadline = 709922,
                   kHeadlineLabel = 709921, kDelimiter = 709913, kOkButton = 0x602, kCancelButton = 0x603;
constexpr int32_t kWrap = 0;

constexpr ClassID kToolKind = 0x1D010, kTextTool = 0x1D303;

// The desk session of one user, on the stand-in its suite started for that user.
class TablesPaletteSession : public ::testing::Test {
protected:
    TablesPaletteSession(servicestest::SuiteStandin &standin, const char *user, const char *password, bool mayEdit)
        : s_standin(standin), m_user(user), m_password(password), m_mayEdit(mayEdit) {}

    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        m_database = folder.Local("demo.db");
        s_standin->CopyDemoDatabase(m_database);
        host = plugintest::StartDeskHost(folder, m_env);
        WriteProfile();
        // One who may not edit documents is told so at the login.
        if (!m_mayEdit)
            host->ScriptDo([](IWindow *window) { hostsim::user::PressDefault(window); });
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        host->RunIdle(kIdleStep);
        ASSERT_EQ(host->CountScriptSteps(), 0u) << "the user was not told at the login that documents stay unsaved";

        ASSERT_EQ(Query("SELECT COUNT(*) FROM epr"), "1") << "nobody logged in";
    }
    void TearDown() override { plugintest::EndDeskSession(host, db, m_env); }

    std::string Query(const std::string &sql) { return testsupport::QueryText(m_database, sql); }
    void WriteProfile() {
        m_iniFile = testsupport::TestProfile(folder.Local("profile")).IniFile();
        plugintest::WriteDeskProfile(folder, m_database, s_standin, m_user, m_password);
    }

    // The price list with its document slug and one text frame holding the dinner set's text
    // component, stored as version 1 of its variant file on the file server.
    void StorePriceList(const std::u16string &text, const DocumentKeys &keys = kPriceListKeys) {
        IDataBase *built = host->NewDocument("Tableware prices");
        ASSERT_NE(built, nullptr);
        plugintest::AddDocumentRecord(
            built, Record(20).Int(keys.document).Int(keys.layout).Int(keys.file).Int(keys.base).Short(1));
        const UID frame = host->TextFrame(built, host->LayerOf(built), PMRect(0, 0, 400, 400));
        const UID text_story = host->StoryOf(built, frame);
        ASSERT_TRUE(host->SetStoryText(built, text_story, text));
        plugintest::MarkStory(built, text_story,
                              Record(IxMarkType::KomMark).Int(keys.component).Int(keys.element).Int(keys.base).Short(1),
                              IxMarkType::KomMark, 0, int32_t(text.size()));
        const std::string files = s_standin.Folder() + "/store/doc/" + std::to_string(keys.file);
        std::filesystem::create_directories(files);
        ASSERT_TRUE(host->SaveACopy(built, files + "/v1"));
        host->CloseDocument(built);
    }
    // The user's open of the price list, as the desktop hands it over in the command file; the
    // documents module opens it on its queue's message.
    void OpenPriceList(const std::u16string &text, const DocumentKeys &keys = kPriceListKeys) {
        StorePriceList(text, keys);
        ASSERT_FALSE(HasFatalFailure());
        std::filesystem::create_directories(folder.Local("home/zentavia"));
        std::ofstream(folder.Local("home/zentavia/zent-layout-app-cmd.txt"))
            << "cmd=OpenDoc&dvakey=" << keys.layout << "&kavkey=" << keys.base << "\r\n";
        // Without the right to edit, the open from the command file and the opened document's
        // rights note each tell the user that changes will not be saved.
        if (!m_mayEdit)
            for (int i = 0; i < 2; ++i)
                host->ScriptDo([](IWindow *window) { hostsim::user::PressDefault(window); });
        host->RunIdle(kIdleStep);
        host->RunIdle(kCommandPoll);
        host->RunIdle(kIdleStep);
        db = host->FrontDocument();
        ASSERT_NE(db, nullptr) << "the price list did not open";
        ASSERT_EQ(Query("SELECT dvfbenc FROM dvf WHERE dvfkeyi = " + std::to_string(keys.file)),
                  m_mayEdit ? m_user : "");
        const std::vector<UID> spreads = host->Spreads(db);
        ASSERT_FALSE(spreads.empty());
        story = FirstStory();
        ASSERT_NE(story, kInvalidUID);
        ASSERT_EQ(Text(), text);
        // The opened document's preparation, queued for it, takes the selection tool.
        for (int i = 0; i < 6; ++i)
            host->RunIdle(kIdleStep);
        ASSERT_EQ(host->CountScriptSteps(), 0u) << "the user was not told this document stays unsaved";
        host->ShowPanel(kPalette);
        ASSERT_TRUE(host->IsPanelShown(kPalette));
    }
    // An element layout "Price box" of the price list's template, before the list opens.
    void AddPriceBox() {
        testsupport::RunSql(m_database, "INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, "
                                        "rafbrei, rafhoei, rafhofi, rafvofi, rafbfls) VALUES (14700993, 16500050, 0, "
                                        "'Price box', 1, 40, 30, 0, 0, 0)");
    }
    // Whether the layout palettes offer "apply" with "Price box" and the dinner set current, and
    // "apply assigned": what the user's rights on the open price list allow.
    std::vector<bool> LayoutApplyOffered() {
        constexpr WidgetID kElementLayouts = 0xAD503, kLayoutTree = 0xAD51A, kApplyLayout = 0xAD518,
                           kPageLayouts = 0xAD505, kApplyAssigned = 0xAD539, kElementList = 0xAD4C9,
                           kElementListTree = 0xAD531;
        const auto enabled = [&](WidgetID panel, WidgetID id) {
            IControlView *button = host->PanelWidget(panel, id);
            return button && button->IsEnabled();
        };
        for (WidgetID panel : {kElementLayouts, kElementList, kPageLayouts})
            host->ShowPanel(panel);
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementListTree, u"AB, Dinner set"));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(host->ClickDrawnTextInPanel(kElementLayouts, kLayoutTree, u"Price box"));
        host->RunIdle(kIdleStep);
        return {enabled(kElementLayouts, kApplyLayout), enabled(kPageLayouts, kApplyAssigned)};
    }
    UID FirstStory() {
        for (UID spread : host->Spreads(db))
            for (UID layer : hostsim::HostLayout::GetSpreadLayers(db, spread))
                for (UID item : hostsim::HostLayout::GetChildren(db, layer))
                    if (UID found = host->StoryOf(db, item); found != kInvalidUID)
                        return found;
        return kInvalidUID;
    }
    // The text tool's caret in the story.
    void Caret(int32_t at) {
        hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);
        hostsim::ui::SelectText(UIDRef(db, story), at, at);
        host->RunIdle(kIdleStep);
    }
    bool Enabled(WidgetID id) {
        IControlView *view = host->PanelWidget(kPalette, id);
        return view && view->IsEnabled();
    }
    std::vector<std::string> Entries(WidgetID id) {
        std::vector<std::string> names;
        InterfacePtr<IStringListControlData> items(host->PanelWidget(kPalette, id),
                                                   IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            names.push_back(psys::Utf16ToUtf8(items->GetString(i).GetUTF16()));
        return names;
    }
    // The text of the popup's chosen entry ("" without one).
    std::string ChosenEntry(WidgetID id) {
        InterfacePtr<IListSelection> chosen(host->PanelWidget(kPalette, id), IListSelection::kDefaultIID);
        const std::vector<std::string> names = Entries(id);
        const int32_t index = chosen ? chosen->GetSelected() : -1;
        return index >= 0 && index < int32_t(names.size()) ? names[size_t(index)] : std::string();
    }
    std::u16string Text() { return plugintest::StoryText(db, story); }
    // A text format of the price list's template for the palette's matrix, in this test's copy:
    // the learned price lines of the tableware template.
    void AddPaletteFormat() {
        RunSql("INSERT INTO tbf (tbfkeyi, tbfkvtkeyi, tbfvgbkeyi, tbftbmkeyi, tbfbezc, tbftyps, tbftbfb) SELECT " +
               std::to_string(kPaletteFormat) +
               ", 0, 16500050, 16900081, 'Palette price lines', 0, tbftbfb FROM tbf "
               "WHERE tbfkeyi = 16570011");
    }
    static size_t Count(const std::u16string &text, const std::u16string &part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::u16string::npos; at = text.find(part, at + part.size()))
            ++n;
        return n;
    }
    void RunSql(const std::string &sql) { testsupport::RunSql(m_database, sql); }
    // How often the story names each article of the dinner set between the template's marks: fork,
    // knife, spoon and the ladle a test adds.
    std::vector<size_t> ArticleNames() {
        const std::u16string text = Text();
        return {Count(text, u"<Fork>"), Count(text, u"<Knife>"), Count(text, u"<Spoon>"), Count(text, u"<Ladle>")};
    }
    // The user's INI with the matrix dialog's section holding only this splitter place.
    void SetMatrixDialogSplit(const std::string &y) {
        std::ifstream in(m_iniFile);
        std::string line, kept;
        bool inSection = false;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty() && line.front() == '[')
                inSection = line == "[DlgTableMatrix]";
            if (!inSection)
                kept += line + "\r\n";
        }
        in.close();
        std::ofstream(m_iniFile, std::ios::trunc) << kept << "[DlgTableMatrix]\r\nHorSplitterY=" << y << "\r\n";
    }
    // The picture a button of the palette shows.
    int32_t Picture(WidgetID id) {
        IControlView *view = host->PanelWidget(kPalette, id);
        return view ? int32_t(view->GetRsrcID()) : 0;
    }

    // The popup's entry of that name chosen as the user chooses it.
    void Choose(WidgetID popup, const std::string &entry) {
        const std::vector<std::string> names = Entries(popup);
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == entry) {
                ASSERT_TRUE(host->ChooseInPanel(kPalette, popup, int32_t(i)));
                host->RunIdle(kIdleStep);
                return;
            }
        FAIL() << "no entry " << entry << " in " << ::testing::PrintToString(names);
    }
    // The buttons of the row that are enabled, in the row's order.
    std::vector<WidgetID> EnabledButtons() {
        std::vector<WidgetID> out;
        for (WidgetID id : {kInsertUpdate, kSelectInDocument, kCreateDirect, kNew, kDuplicate, kDelete,
                            kReadFromDocument, kEdit, kMergeCells})
            if (Enabled(id))
                out.push_back(id);
        return out;
    }
    std::vector<Range> TableMarks() { return plugintest::StoryMarks(db, story, IxMarkType::TableMark); }
    // Insert clicked with the matrix chosen; the insert dialog answered as the user answers it:
    // wrapped into two, tab stops off and the delimiter typed.
    void InsertThroughTheDialog() {
        Choose(kMatrix, kPaletteMatrix);
        host->ScriptDo([this](IWindow *window) {
            m_dialogs.push_back(window && window->GetDialogPanel() ? window->GetDialogPanel()->GetWidgetID() : 0);
            hostsim::user::Choose(window, kArrangement, kWrap);
            hostsim::user::Choose(window, kCount, 1);
            m_counts.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(window, kCount)));
            // The price list's data give no field-name headline to offer.
            IControlView *headline = hostsim::user::Find(window, kHeadline);
            m_headlineEnabled = headline && headline->IsEnabled();
            hostsim::user::Click(window, kTabStops);
            hostsim::user::Type(window, kDelimiter, u"R&D");
            hostsim::user::Click(window, kOkButton);
        });
        ASSERT_TRUE(host->ClickInPanel(kPalette, kInsertUpdate));
        host->RunIdle(kIdleStep);
        ASSERT_EQ(host->CountScriptSteps(), 0u) << "the insert dialog was not shown";
    }

    // What the matrix dialog shows: its tree's labels from the top, the preview's cells and column
    // numbers as drawn, and the rows and columns it counts.
    struct MatrixView {
        std::vector<std::string> tree, preview;
        std::string rows, columns;
        static MatrixView Of(IWindow *window) {
            MatrixView view;
            view.tree = Drawn(window, view_table_matrix::kTree);
            view.preview = Drawn(window, view_table_matrix::kPreview);
            view.rows = psys::Utf16ToUtf8(hostsim::user::ShownText(window, view_table_matrix::kRows));
            view.columns = psys::Utf16ToUtf8(hostsim::user::ShownText(window, view_table_matrix::kColumns));
            return view;
        }
    };
    static std::vector<std::string> Drawn(IWindow *window, WidgetID id) {
        std::vector<std::string> texts;
        for (const std::u16string &text : hostsim::user::DrawnTexts(window, id))
            if (!text.empty())
                texts.push_back(psys::Utf16ToUtf8(text));
        return texts;
    }
    static bool OkEnabled(IWindow *window) {
        IControlView *ok = hostsim::user::Find(window, kOkButton);
        return ok && ok->IsEnabled();
    }
    // The entry of that text chosen in a popup of the dialog.
    static void ChooseEntry(IWindow *window, WidgetID popup, const std::u16string &entry) {
        InterfacePtr<IStringListControlData> items(hostsim::user::Find(window, popup),
                                                   IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            if (items->GetString(i).GetUTF16() == entry) {
                hostsim::user::Choose(window, popup, i);
                return;
            }
        ADD_FAILURE() << "no entry " << psys::Utf16ToUtf8(entry) << " in popup " << popup;
    }

    testsupport::TempFolder folder{"vesk-tables-session-host"};
    std::string m_database;
    std::string m_iniFile;
    std::vector<std::unique_ptr<ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
    std::vector<WidgetID> m_dialogs;
    std::vector<std::string> m_counts;
    bool m_headlineEnabled = true;
    servicestest::SuiteStandin &s_standin;
    const char *m_user;
    const char *m_password;
    // Whether the user may edit documents: one who may not is told so at the login and on the
    // open, and the document is not checked out.
    bool m_mayEdit;
};

class TablesPaletteSessionHostTest : public TablesPaletteSession {
protected:
    TablesPaletteSessionHostTest()
        : TablesPaletteSession(plugintest::DeskStandin(kUser, kPassword), kUser, kPassword, true) {}
};

// The editor whose role lacks the right to maintain table matrices and formats.
class TablesPaletteReadOnlySessionHostTest : public TablesPaletteSession {
protected:
    TablesPaletteReadOnlySessionHostTest()
        : TablesPaletteSession(plugintest::DeskStandin(kReadOnlyUser, kReadOnlyPassword), kReadOnlyUser,
                               kReadOnlyPassword, false) {}
};

// With the caret in the dinner set's text the palette lists the element's grouping fields, the
// project type's matrices for the element's data and the template's formats of the chosen
// matrix; the buttons follow what the caret stands on and what is chosen.
TEST_F(TablesPaletteSessionHostTest, WithTheCaretInTheElementsTextThePaletteOffersWhatTheCaretAndTheChoiceAllow) {
    AddPriceBox();
    OpenPriceList(u"Dinner set with six pieces");
    ASSERT_FALSE(HasFatalFailure());
    Caret(11);
    // The dinner set's fields with more than one value among its articles, read for this element;
    // no grouping is the first choice.
    EXPECT_EQ(Entries(kGroup),
              (std::vector<std::string>{"<none>", "Article key", "Article name", "Article no.", "Article ordering",
                                        "Order no.", "Packing", "Price group", "Price number", "Pricing run",
                                        "Retail price", "Share", "Size", "Steel"}));
    EXPECT_EQ(Entries(kSelect), std::vector<std::string>{"<none>"});
    EXPECT_EQ(Entries(kMatrix), (std::vector<std::string>{"<none>", kPaletteMatrix}));
    EXPECT_EQ(Entries(kFormat), std::vector<std::string>{"<none>"});
    struct Case {
        const char *situation;
        std::vector<WidgetID> enabled;
    };
    const Case cases[] = {
        {"caret, nothing chosen", {kCreateDirect, kNew}},
        {"caret, matrix chosen", {kInsertUpdate, kCreateDirect, kNew, kDuplicate, kDelete, kEdit}},
        {"caret on the placed table",
         {kInsertUpdate, kSelectInDocument, kNew, kDuplicate, kDelete, kReadFromDocument, kEdit}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.situation);
        if (c.situation == cases[1].situation)
            Choose(kMatrix, kPaletteMatrix);
        if (c.situation == cases[2].situation) {
            InsertThroughTheDialog();
            ASSERT_EQ(TableMarks().size(), 1u);
            Caret(TableMarks()[0].start + 1);
        }
        EXPECT_EQ(EnabledButtons(), c.enabled);
    }
    // The administrator may apply the element layout and the assigned page layouts.
    EXPECT_EQ(LayoutApplyOffered(), (std::vector<bool>{true, true}));
}

// Insert without a stored format asks the insert dialog for the layout: the table stands in the
// story under one table mark with the delimiter as typed, and one undo takes it away.
TEST_F(TablesPaletteSessionHostTest, InsertAsksTheDialogForTheLayoutAndOneUndoTakesTheTableAway) {
    OpenPriceList(u"Dinner set with six pieces");
    ASSERT_FALSE(HasFatalFailure());
    Caret(11);
    const std::u16string before = Text();
    InsertThroughTheDialog();
    EXPECT_EQ(m_dialogs, std::vector<WidgetID>{kInsertDialog});
    EXPECT_FALSE(m_headlineEnabled);
    ASSERT_EQ(TableMarks().size(), 1u);
    EXPECT_NE(Text().find(u"R&D"), std::u16string::npos) << psys::Utf16ToUtf8(Text());
    ASSERT_TRUE(host->Undo(db));
    EXPECT_TRUE(TableMarks().empty());
    EXPECT_EQ(Text(), before);
}

// The wine glasses' matrix groups nothing across, so the insert dialog offers a headline: the
// table inserted with "field names" begins with a line of the body's field names between the
// typed delimiters, the one inserted with "<none>" does not, and each goes with one undo. The
// headed table read back from the document gives a format that places it again as it was.
TEST_F(TablesPaletteSessionHostTest, AHeadlineChosenInTheInsertDialogHeadsTheInsertedTable) {
    OpenPriceList(u"Wine glasses", kGlasswareKeys);
    ASSERT_FALSE(HasFatalFailure());
    Caret(5);
    EXPECT_EQ(Entries(kMatrix), (std::vector<std::string>{"<none>", kGlassMatrix}));
    Choose(kMatrix, kGlassMatrix);
    const std::u16string before = Text();
    struct Case {
        const char *headline;
        bool headed;
    };
    const Case cases[] = {{"<none>", false}, {"field names", true}};
    std::u16string headedTable;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.headline);
        std::vector<std::string> headlines, arrangements;
        std::string headlineLabel;
        bool headlineEnabled = false;
        host->ScriptDo([&](IWindow *window) {
            headlineLabel = psys::Utf16ToUtf8(hostsim::user::ShownText(window, kHeadlineLabel));
            IControlView *headline = hostsim::user::Find(window, kHeadline);
            headlineEnabled = headline && headline->IsEnabled();
            InterfacePtr<IStringListControlData> items(headline, IStringListControlData::kDefaultIID);
            for (int32_t i = 0; items && i < items->Length(); ++i)
                headlines.push_back(psys::Utf16ToUtf8(items->GetString(i).GetUTF16()));
            InterfacePtr<IStringListControlData> ways(hostsim::user::Find(window, kArrangement),
                                                      IStringListControlData::kDefaultIID);
            for (int32_t i = 0; ways && i < ways->Length(); ++i)
                arrangements.push_back(psys::Utf16ToUtf8(ways->GetString(i).GetUTF16()));
            ChooseEntry(window, kHeadline, psys::Utf8ToUtf16(c.headline));
            hostsim::user::Click(window, kTabStops);
            hostsim::user::Type(window, kDelimiter, u" | ");
            hostsim::user::Click(window, kOkButton);
        });
        ASSERT_TRUE(host->ClickInPanel(kPalette, kInsertUpdate));
        host->RunIdle(kIdleStep);
        ASSERT_EQ(host->CountScriptSteps(), 0u) << "the insert dialog was not shown";
        EXPECT_TRUE(headlineEnabled);
        EXPECT_EQ(headlineLabel, "Headline") << "the headline runs across, not down the first column";
        EXPECT_EQ(headlines, (std::vector<std::string>{"<none>", "field names", "name placeholders"}));
        EXPECT_EQ(arrangements, (std::vector<std::string>{"wrap", "join"}));
        ASSERT_EQ(TableMarks().size(), 1u) << psys::Utf16ToUtf8(Text());
        const Range table = TableMarks()[0];
        const std::u16string placed = Text().substr(size_t(table.start), size_t(table.end - table.start));
        // A line per glass, its name and its price between the delimiters: the story put fills the
        // placeholders the table brings.
        const std::u16string body = u"Red wine glass | 11,50\rWater glass | 6,90\rWhite wine glass | 10,50";
        EXPECT_EQ(psys::Utf16ToUtf8(placed),
                  psys::Utf16ToUtf8(c.headed ? u"Article name | Retail price\r" + body : body));
        if (c.headed) {
            // The headed table read back from the document as a format of its own.
            Caret(table.start + 1);
            ASSERT_TRUE(Enabled(kReadFromDocument));
            host->ScriptDo([](IWindow *window) {
                hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"Headed glass lines");
                hostsim::user::Click(window, kOkButton);
            });
            ASSERT_TRUE(host->ClickInPanel(kPalette, kReadFromDocument));
            host->RunIdle(kIdleStep);
            ASSERT_EQ(host->CountScriptSteps(), 0u) << "no name was asked";
            headedTable = placed;
        }
        ASSERT_TRUE(host->Undo(db));
        EXPECT_TRUE(TableMarks().empty());
        EXPECT_EQ(Text(), before);
    }
    // The learned format places the same headed table without asking for a layout.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM tbf WHERE tbfbezc = 'Headed glass lines' AND tbftbmkeyi = 23100081"), "1");
    Caret(5);
    Choose(kMatrix, kGlassMatrix);
    Choose(kFormat, "Headed glass lines");
    ASSERT_TRUE(host->ClickInPanel(kPalette, kInsertUpdate));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(TableMarks().size(), 1u) << psys::Utf16ToUtf8(Text());
    const Range table = TableMarks()[0];
    EXPECT_EQ(psys::Utf16ToUtf8(Text().substr(size_t(table.start), size_t(table.end - table.start))),
              psys::Utf16ToUtf8(headedTable));
}

// Insert with a stored format places the table without asking for its layout; with the caret on
// the placed table the button shows its update picture, and pressing it builds the table again
// under the same single mark, as an undoable step of its own, from the element as the session
// last read it from the database.
TEST_F(TablesPaletteSessionHostTest, AStoredFormatPlacesWithoutADialogAndThePlacedTableIsUpdatedFromTheButton) {
    AddPaletteFormat();
    OpenPriceList(u"Dinner set with six pieces");
    ASSERT_FALSE(HasFatalFailure());
    Caret(11);
    const std::u16string before = Text();
    EXPECT_EQ(Picture(kInsertUpdate), kInsertPicture);
    Choose(kMatrix, kPaletteMatrix);
    EXPECT_EQ(Entries(kFormat), (std::vector<std::string>{"<none>", "Palette price lines"}));
    Choose(kFormat, "Palette price lines");
    ASSERT_TRUE(host->ClickInPanel(kPalette, kInsertUpdate));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(TableMarks().size(), 1u) << "nothing placed";
    // A line per article of the dinner set, its name between the template's marks: the story put
    // fills the placeholders the table brings.
    EXPECT_EQ(ArticleNames(), (std::vector<size_t>{1, 1, 1, 0})) << psys::Utf16ToUtf8(Text());
    EXPECT_EQ(Count(Text(), u"<.>"), 0u) << psys::Utf16ToUtf8(Text());

    Caret(TableMarks()[0].start + 1);
    EXPECT_EQ(Picture(kInsertUpdate), kUpdatePicture);
    ASSERT_TRUE(Enabled(kInsertUpdate));
    // The update, asked for no layout, puts the same data's same table in place as one step of
    // its own: its undo leaves the table that was inserted, the next undo removes that.
    const std::u16string placed = Text();
    ASSERT_TRUE(host->ClickInPanel(kPalette, kInsertUpdate));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(TableMarks().size(), 1u);
    EXPECT_EQ(Text(), placed);
    Caret(TableMarks()[0].start + 1);
    EXPECT_EQ(Picture(kInsertUpdate), kUpdatePicture);

    // Meanwhile a ladle joins the dinner set in the database. The update builds from the element
    // as the open of the price list read it, so it shows no ladle yet; once a document of the
    // element is opened, which reads the element again and tells the table module, the next
    // update adds the ladle's line.
    RunSql("INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artbezc, artanrc, artbnrc, artvnrs) "
           "VALUES (16500290, 16500011, 16500001, 0, 'Ladle', 'L-1', '1004', 1)");
    RunSql("INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc) "
           "VALUES (16500101, 16500011, 16500290, 0, 4, '', '', '')");
    RunSql("INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc) VALUES "
           "(16500290, 16500011, 1, 0, '1999'), (16500290, 16500011, 2, 0, '2099')");
    ASSERT_TRUE(host->ClickInPanel(kPalette, kInsertUpdate));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Text(), placed);
    IDataBase *priceList = db;
    const UID priceStory = story;
    OpenPriceList(u"Dinner set for the shop", kShopListKeys);
    ASSERT_FALSE(HasFatalFailure());
    IDataBase *shopList = db;
    host->FrontDocument(priceList);
    host->RunIdle(kIdleStep);
    db = priceList;
    story = priceStory;
    Caret(TableMarks()[0].start + 1);
    ASSERT_TRUE(host->ClickInPanel(kPalette, kInsertUpdate));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(TableMarks().size(), 1u);
    EXPECT_EQ(ArticleNames(), (std::vector<size_t>{1, 1, 1, 1})) << psys::Utf16ToUtf8(Text());
    host->CloseDocument(shopList);
    ASSERT_TRUE(host->Undo(db));
    EXPECT_EQ(Text(), placed) << "the update of the changed data was no step of its own";
    ASSERT_TRUE(host->Undo(db));
    EXPECT_EQ(Text(), placed);

    ASSERT_TRUE(host->Undo(db));
    ASSERT_EQ(TableMarks().size(), 1u) << "the update was no step of its own";
    EXPECT_EQ(Text(), placed);
    ASSERT_TRUE(host->Undo(db));
    EXPECT_TRUE(TableMarks().empty());
    EXPECT_EQ(Text(), before);
}

// "Read from doc." on a table placed without a stored format learns its format: the name dialog
// proposes the matrix's name, the typed name is stored as a text format of the document's
// template for the table's matrix, and the palette lists and chooses it.
TEST_F(TablesPaletteSessionHostTest, ReadFromTheDocumentStoresTheFormatOfATablePlacedWithoutOne) {
    OpenPriceList(u"Dinner set with six pieces");
    ASSERT_FALSE(HasFatalFailure());
    Caret(11);
    InsertThroughTheDialog();
    ASSERT_EQ(TableMarks().size(), 1u);
    Caret(TableMarks()[0].start + 1);
    ASSERT_TRUE(Enabled(kReadFromDocument));
    std::u16string proposed;
    host->ScriptDo([&proposed](IWindow *window) {
        proposed = hostsim::user::ShownText(window, view_dlg_edit_text::kEdit);
        hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"Learned price lines");
        hostsim::user::Click(window, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kPalette, kReadFromDocument));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "no name was asked";
    EXPECT_EQ(psys::Utf16ToUtf8(proposed), kPaletteMatrix);
    EXPECT_EQ(testsupport::QueryRows(m_database, "SELECT tbfvgbkeyi, tbftbmkeyi, tbftyps, tbfkvtkeyi, "
                                                 "length(tbftbfb) > 0 FROM tbf WHERE tbfbezc = 'Learned price lines'"),
              (std::vector<std::vector<std::string>>{{"16500050", "16900081", "0", "0", "1"}}));
    const std::vector<std::string> formats = Entries(kFormat);
    EXPECT_NE(std::find(formats.begin(), formats.end(), "Learned price lines"), formats.end())
        << ::testing::PrintToString(formats);
}

// "Read from doc." on a table placed with its stored format updates that format after the
// variant question: kept for all variants it stays one row, for this variant type only it is
// split into a row per variant type of the catalogue type, and Cancel leaves it as it was.
TEST_F(TablesPaletteSessionHostTest, ReadFromTheDocumentUpdatesTheStoredFormatAsTheVariantQuestionIsAnswered) {
    AddPaletteFormat();
    OpenPriceList(u"Dinner set with six pieces");
    ASSERT_FALSE(HasFatalFailure());
    Caret(11);
    Choose(kMatrix, kPaletteMatrix);
    Choose(kFormat, "Palette price lines");
    ASSERT_TRUE(host->ClickInPanel(kPalette, kInsertUpdate));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(TableMarks().size(), 1u);
    const std::string rowsOf = "SELECT tbfkvtkeyi, tbfbezc FROM tbf WHERE tbfkeyi = " + std::to_string(kPaletteFormat) +
                               " ORDER BY tbfkvtkeyi";
    const std::vector<std::vector<std::string>> before = testsupport::QueryRows(m_database, rowsOf);
    ASSERT_EQ(before, (std::vector<std::vector<std::string>>{{"0", "Palette price lines"}}));
    struct Case {
        const char *answer;
        WidgetID choice; // 0: Cancel
        std::vector<std::vector<std::string>> rows;
    };
    const Case cases[] = {
        {"Cancel", 0, before},
        {"all variants", view_dlg_two_radio_buttons::kSecond, before},
        {"this variant type",
         view_dlg_two_radio_buttons::kFirst,
         {{"16500031", "Palette price lines"}, {"16570031", "Palette price lines"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        Caret(TableMarks()[0].start + 1);
        ASSERT_TRUE(Enabled(kReadFromDocument));
        bool asked = false;
        host->ScriptDo([&](IWindow *window) {
            asked = window && window->GetDialogPanel() &&
                    window->GetDialogPanel()->GetWidgetID() == WidgetID(DlgTwoRadioButtons::kWindowId);
            if (c.choice == 0) {
                hostsim::user::Click(window, kCancelButton);
                return;
            }
            hostsim::user::Click(window, c.choice);
            hostsim::user::Click(window, kOkButton);
        });
        ASSERT_TRUE(host->ClickInPanel(kPalette, kReadFromDocument));
        host->RunIdle(kIdleStep);
        ASSERT_EQ(host->CountScriptSteps(), 0u) << "the variant question was not asked";
        EXPECT_TRUE(asked);
        EXPECT_EQ(testsupport::QueryRows(m_database, rowsOf), c.rows);
        EXPECT_EQ(TableMarks().size(), 1u) << "reading a format changes no text";
    }
}

// New opens the matrix dialog on an empty matrix: the user draws it up criterion by criterion, an
// edit that would make the sub tables uneven is taken back with its message, and OK under a new
// name stores the matrix, which the palette then chooses. Duplicate opens the dialog on a copy of
// the chosen matrix: a name another matrix has keeps OK disabled, a new one stores the copy as a
// matrix of the catalogue type with the data's kind, and the palette chooses it. Delete,
// confirmed, removes the chosen matrix's row.
TEST_F(TablesPaletteSessionHostTest, NewAndDuplicateStoreMatricesUnderNewNamesAndDeleteRemovesTheChosenMatrix) {
    OpenPriceList(u"Dinner set with six pieces");
    ASSERT_FALSE(HasFatalFailure());
    Caret(11);
    ASSERT_TRUE(Enabled(kNew));
    MatrixView empty, byArticle, withPacking, afterUneven, withBody;
    std::vector<bool> okByName;
    std::u16string unevenMessage;
    host->ScriptDo([&](IWindow *window) {
        empty = MatrixView::Of(window);
        okByName.push_back(OkEnabled(window));
        // The articles side by side: criterion 1 across.
        ChooseEntry(window, view_table_matrix::kCriterion, u"Article name");
        hostsim::user::Click(window, view_table_matrix::kVertical);
        hostsim::user::Click(window, view_table_matrix::kApply);
        byArticle = MatrixView::Of(window);
        // Below each, a sub table by the prices' packing.
        hostsim::user::ClickDrawnText(window, view_table_matrix::kTree, u"Criterion 2(<none>)");
        ChooseEntry(window, view_table_matrix::kCriterion, u"Packing");
        hostsim::user::Click(window, view_table_matrix::kVertical);
        hostsim::user::Click(window, view_table_matrix::kSubTable);
        hostsim::user::Click(window, view_table_matrix::kApply);
        withPacking = MatrixView::Of(window);
        // The price numbers down each sub table would not line up: the edit is taken back.
        hostsim::user::ClickDrawnText(window, view_table_matrix::kTree, u"Criterion 3(<none>)");
        ChooseEntry(window, view_table_matrix::kCriterion, u"Price number");
        hostsim::user::Click(window, view_table_matrix::kVertical);
        hostsim::user::Click(window, view_table_matrix::kApply);
        afterUneven = MatrixView::Of(window);
        hostsim::user::ClickDrawnText(window, view_table_matrix::kTree, u"dependent fields");
        hostsim::user::ClickDrawnText(window, view_table_matrix::kAvailable, u"Element name");
        hostsim::user::Click(window, view_table_matrix::kAdd);
        withBody = MatrixView::Of(window);
        for (const char16_t *name : {u"", u"Prices of the palette", u"Prices by article"}) {
            hostsim::user::Type(window, view_table_matrix::kName, name);
            okByName.push_back(OkEnabled(window));
        }
        hostsim::user::Click(window, kOkButton);
    });
    // The message of the edit taken back, answered.
    host->ScriptDo([&](IWindow *window) {
        unevenMessage = hostsim::user::ShownText(window, view_dlg_error::kMessageText);
        hostsim::user::PressDefault(window);
    });
    ASSERT_TRUE(host->ClickInPanel(kPalette, kNew));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the matrix dialog or its message was not shown";
    EXPECT_EQ(empty.tree, (std::vector<std::string>{"Criterion 1(<none>)", "dependent fields"}));
    EXPECT_EQ(empty.rows + "x" + empty.columns, "0x0");
    EXPECT_EQ(byArticle.tree,
              (std::vector<std::string>{"Criterion 1(Article name)", "Criterion 2(<none>)", "dependent fields"}));
    EXPECT_EQ(byArticle.preview, (std::vector<std::string>{"<Fork>", "<Knife>", "<Spoon>", "1", "2", "3"}));
    EXPECT_EQ(withPacking.tree, (std::vector<std::string>{"Criterion 1(Article name)", "Criterion 2(Packing)",
                                                          "Criterion 3(<none>)", "dependent fields"}));
    EXPECT_EQ(withPacking.rows, "3");
    EXPECT_EQ(unevenMessage, u"The table has inhomogeneous sub tables.");
    EXPECT_EQ(afterUneven.tree, withPacking.tree) << "the uneven criterion was not taken back";
    EXPECT_EQ(afterUneven.preview, withPacking.preview);
    ASSERT_GE(withBody.tree.size(), 1u);
    EXPECT_EQ(withBody.tree.back(), "Element name");
    EXPECT_EQ(okByName, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(testsupport::QueryRows(m_database, "SELECT tbmktykeyi, tbmtdis, length(tbmtbmb) > 0 FROM tbm WHERE "
                                                 "tbmbezc = 'Prices by article'"),
              (std::vector<std::vector<std::string>>{{"16500001", "2", "1"}}));
    EXPECT_EQ(Entries(kMatrix), (std::vector<std::string>{"<none>", "Prices by article", kPaletteMatrix}));
    EXPECT_EQ(ChosenEntry(kMatrix), "Prices by article");

    Choose(kMatrix, kPaletteMatrix);
    ASSERT_TRUE(Enabled(kDuplicate));
    struct Naming {
        const char16_t *name;
        bool okEnabled;
    };
    const Naming namings[] = {{u"", false}, {u"Prices of the palette", false}, {u"Palette prices, copy", true}};
    std::vector<bool> okEnabled;
    WidgetID shown = 0;
    host->ScriptDo([&](IWindow *window) {
        shown = window && window->GetDialogPanel() ? window->GetDialogPanel()->GetWidgetID() : 0;
        for (const Naming &naming : namings) {
            hostsim::user::Type(window, view_table_matrix::kName, naming.name);
            IControlView *ok = hostsim::user::Find(window, kOkButton);
            okEnabled.push_back(ok && ok->IsEnabled());
        }
        hostsim::user::Click(window, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kPalette, kDuplicate));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the matrix dialog was not shown";
    EXPECT_EQ(shown, WidgetID(DlgTableMatrix::kWindowId));
    ASSERT_EQ(okEnabled.size(), std::size(namings));
    for (size_t i = 0; i < okEnabled.size(); ++i)
        EXPECT_EQ(okEnabled[i], namings[i].okEnabled) << psys::Utf16ToUtf8(namings[i].name);
    EXPECT_EQ(testsupport::QueryRows(m_database, "SELECT tbmktykeyi, tbmtdis, length(tbmtbmb) > 0 FROM tbm WHERE "
                                                 "tbmbezc = 'Palette prices, copy'"),
              (std::vector<std::vector<std::string>>{{"16500001", "2", "1"}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM tbm WHERE tbmbezc = 'Prices of the palette'"), "1");
    std::vector<std::string> matrices = Entries(kMatrix);
    ASSERT_NE(std::find(matrices.begin(), matrices.end(), "Palette prices, copy"), matrices.end())
        << ::testing::PrintToString(matrices);

    Choose(kMatrix, "Palette prices, copy");
    ASSERT_TRUE(Enabled(kDelete));
    host->ScriptDo([](IWindow *window) { hostsim::user::PressDefault(window); });
    ASSERT_TRUE(host->ClickInPanel(kPalette, kDelete));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the deletion was not asked";
    EXPECT_EQ(Query("SELECT COUNT(*) FROM tbm WHERE tbmbezc = 'Palette prices, copy'"), "0");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM tbm WHERE tbmbezc = 'Prices of the palette'"), "1");
    matrices = Entries(kMatrix);
    EXPECT_EQ(std::find(matrices.begin(), matrices.end(), "Palette prices, copy"), matrices.end())
        << ::testing::PrintToString(matrices);
}

// Edit on a text format opens the characteristics dialog: the minimum free space typed in
// millimetres, the first field's minimum scale and the price field's flexible width are written
// back on OK and shown again on the next Edit; Cancel leaves the stored format as it was.
TEST_F(TablesPaletteSessionHostTest, EditOnATextFormatWritesTheCharacteristicsOnOkAndCancelLeavesThem) {
    AddPaletteFormat();
    OpenPriceList(u"Dinner set with six pieces");
    ASSERT_FALSE(HasFatalFailure());
    Caret(11);
    Choose(kMatrix, kPaletteMatrix);
    Choose(kFormat, "Palette price lines");
    ASSERT_TRUE(Enabled(kEdit));
    const std::string blobOf = "SELECT hex(tbftbfb) FROM tbf WHERE tbfkeyi = " + std::to_string(kPaletteFormat);
    const std::string stored = Query(blobOf);
    ASSERT_FALSE(stored.empty());

    // The dialog's unit popup set to millimetres.
    auto toMillimetres = [](IWindow *window) {
        InterfacePtr<IStringListControlData> units(hostsim::user::Find(window, view_edit_table_para::kUnit),
                                                   IStringListControlData::kDefaultIID);
        for (int32_t i = 0; units && i < units->Length(); ++i)
            if (psys::Utf16ToUtf8(units->GetString(i).GetUTF16()).rfind("Mill", 0) == 0)
                return hostsim::user::Choose(window, view_edit_table_para::kUnit, i);
        return false;
    };
    struct Run {
        const char *how;
        WidgetID button;
        bool changed;
    };
    auto checked = [](IWindow *window, WidgetID id) {
        InterfacePtr<ITriStateControlData> box(hostsim::user::Find(window, id), ITriStateControlData::kDefaultIID);
        return box && box->IsSelected();
    };
    const Run runs[] = {{"Cancel", kCancelButton, false}, {"OK", kOkButton, true}};
    for (const Run &run : runs) {
        SCOPED_TRACE(run.how);
        WidgetID shown = 0;
        bool inMillimetres = false;
        host->ScriptDo([&](IWindow *window) {
            shown = window && window->GetDialogPanel() ? window->GetDialogPanel()->GetWidgetID() : 0;
            inMillimetres = toMillimetres(window);
            hostsim::user::Type(window, view_edit_table_para::kMinFree, u"5");
            IControlView *scale = hostsim::user::Find(window, view_edit_table_para::kMinScale);
            if (scale && !scale->IsEnabled())
                hostsim::user::Click(window, view_edit_table_para::kFontScale);
            hostsim::user::Type(window, view_edit_table_para::kMinScale, u"80");
            // The price field takes a flexible width instead of a scale.
            hostsim::user::ClickDrawnText(window, view_edit_table_para::kFields, u"Retail price");
            if (!checked(window, view_edit_table_para::kFlexible))
                hostsim::user::Click(window, view_edit_table_para::kFlexible);
            hostsim::user::Click(window, run.button);
        });
        ASSERT_TRUE(host->ClickInPanel(kPalette, kEdit));
        host->RunIdle(kIdleStep);
        ASSERT_EQ(host->CountScriptSteps(), 0u) << "the characteristics dialog was not shown";
        EXPECT_EQ(shown, WidgetID(DlgEditTablePara::kWindowId));
        EXPECT_TRUE(inMillimetres);
        EXPECT_EQ(Query(blobOf) != stored, run.changed);
    }
    // Shown again as written.
    std::string minFree, minScale;
    bool nameFlexible = true, priceFlexible = false;
    host->ScriptDo([&](IWindow *window) {
        toMillimetres(window);
        minFree = psys::Utf16ToUtf8(hostsim::user::ShownText(window, view_edit_table_para::kMinFree));
        minScale = psys::Utf16ToUtf8(hostsim::user::ShownText(window, view_edit_table_para::kMinScale));
        nameFlexible = checked(window, view_edit_table_para::kFlexible);
        hostsim::user::ClickDrawnText(window, view_edit_table_para::kFields, u"Retail price");
        priceFlexible = checked(window, view_edit_table_para::kFlexible);
        hostsim::user::Click(window, kCancelButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kPalette, kEdit));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_NEAR(std::strtod(minFree.c_str(), nullptr), 5.0, 0.01) << minFree;
    EXPECT_EQ(minScale, "80");
    EXPECT_FALSE(nameFlexible);
    EXPECT_TRUE(priceFlexible);
}

// The matrix dialog puts its splitter where "HorSplitterY" says when that is at least its lowest
// place, keeps the drawn place for a smaller one, and keeps where the user dragged it for the
// next run.
TEST_F(TablesPaletteSessionHostTest, TheMatrixDialogKeepsItsSplitterAcrossRuns) {
    OpenPriceList(u"Dinner set with six pieces");
    ASSERT_FALSE(HasFatalFailure());
    Caret(11);
    Choose(kMatrix, kPaletteMatrix);
    // One run of the dialog, cancelled: where its splitter stood when it opened, after the
    // optional drag to dragTo.
    auto runDialog = [this](double dragTo) {
        double shownAt = -1;
        host->ScriptDo([&shownAt, dragTo](IWindow *window) {
            IControlView *split = hostsim::user::Find(window, view_table_matrix::kSplit);
            if (split) {
                shownAt = split->GetFrame().Top();
                if (dragTo > 0) {
                    split->MoveTo(PMPoint(split->GetFrame().Left(), dragTo), 1);
                    hostsim::user::MoveSplitBar(window, view_table_matrix::kSplit);
                }
            }
            hostsim::user::Click(window, kCancelButton);
        });
        EXPECT_TRUE(host->ClickInPanel(kPalette, kDuplicate));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the matrix dialog was not shown";
        return shownAt;
    };
    const double drawn = runDialog(0);
    ASSERT_GT(drawn, 0);
    struct Case {
        const char *stored;
        double expected; // < 0: as drawn
    };
    const Case cases[] = {{"314", -1}, {"315", 315}, {"402", 402}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        // What the run before kept is replaced by the value stored here.
        SetMatrixDialogSplit(c.stored);
        EXPECT_EQ(runDialog(0), c.expected < 0 ? drawn : c.expected);
    }
    runDialog(430);
    EXPECT_EQ(runDialog(0), 430);
}

// The format list follows the front document's template: the shop's price list offers the shop's
// format for the palette's matrix, and the price list brought to the front again offers none.
TEST_F(TablesPaletteSessionHostTest, AnotherFrontDocumentWithAnotherTemplateRefillsTheFormats) {
    OpenPriceList(u"Dinner set with six pieces");
    ASSERT_FALSE(HasFatalFailure());
    IDataBase *priceList = db;
    const UID priceStory = story;
    OpenPriceList(u"Dinner set for the shop", kShopListKeys);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(db, priceList);
    IDataBase *shopList = db;
    struct Case {
        const char *front;
        IDataBase *document;
        UID text;
        std::vector<std::string> formats;
    };
    const Case cases[] = {
        {"the shop's list", shopList, story, {"<none>", "Shop price lines"}},
        {"the price list", priceList, priceStory, {"<none>"}},
        {"the shop's list again", shopList, story, {"<none>", "Shop price lines"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.front);
        host->FrontDocument(c.document);
        host->RunIdle(kIdleStep);
        db = c.document;
        story = c.text;
        Caret(11);
        Choose(kMatrix, kPaletteMatrix);
        EXPECT_EQ(Entries(kFormat), c.formats);
    }
    host->CloseDocument(shopList);
    db = priceList;
}

// "Create direct table" opens the matrix dialog fitted to the element's data. A third criterion
// (the steel) and the element's name moved into the body each refit the matrix, and the preview
// shows the builder's rows; with "Automatic update on open" turned on, OK asks the layout and
// places the table in the story under one mark. The mark carries the matrix: Edit on the placed
// table shows it again with the same preview. The placed direct table offers no format to read,
// and one undo takes it away.
TEST_F(TablesPaletteSessionHostTest, CreateDirectTablePlacesWhatTheMatrixDialogDrewUp) {
    OpenPriceList(u"Dinner set with six pieces");
    ASSERT_FALSE(HasFatalFailure());
    Caret(11);
    const std::u16string before = Text();
    Choose(kMatrix, kPaletteMatrix);
    ASSERT_TRUE(Enabled(kCreateDirect));
    WidgetID shown = 0;
    std::string rowsAtStart, rowsSwitched;
    bool okEnabled = false, applyAtStart = true;
    MatrixView atStart, withSteel, withBody;
    host->ScriptDo([&](IWindow *window) {
        shown = window && window->GetDialogPanel() ? window->GetDialogPanel()->GetWidgetID() : 0;
        rowsAtStart = psys::Utf16ToUtf8(hostsim::user::ShownText(window, view_table_matrix::kRows));
        IControlView *apply = hostsim::user::Find(window, view_table_matrix::kApply);
        applyAtStart = apply && apply->IsEnabled();
        hostsim::user::Click(window, view_table_matrix::kAutoUpdate);
        rowsSwitched = psys::Utf16ToUtf8(hostsim::user::ShownText(window, view_table_matrix::kRows));
        atStart = MatrixView::Of(window);
        hostsim::user::ClickDrawnText(window, view_table_matrix::kTree, u"Criterion 3(<none>)");
        ChooseEntry(window, view_table_matrix::kCriterion, u"Steel");
        hostsim::user::Click(window, view_table_matrix::kApply);
        withSteel = MatrixView::Of(window);
        hostsim::user::ClickDrawnText(window, view_table_matrix::kTree, u"dependent fields");
        hostsim::user::ClickDrawnText(window, view_table_matrix::kAvailable, u"Element name");
        hostsim::user::Click(window, view_table_matrix::kAdd);
        withBody = MatrixView::Of(window);
        IControlView *ok = hostsim::user::Find(window, kOkButton);
        okEnabled = ok && ok->IsEnabled();
        hostsim::user::Click(window, kOkButton);
    });
    // A direct table has no stored format: the insert dialog asks for its layout.
    WidgetID layoutShown = 0;
    host->ScriptDo([&](IWindow *window) {
        layoutShown = window && window->GetDialogPanel() ? window->GetDialogPanel()->GetWidgetID() : 0;
        hostsim::user::Click(window, kOkButton);
    });
    ASSERT_TRUE(host->ClickInPanel(kPalette, kCreateDirect));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the matrix dialog or the insert dialog was not shown";
    EXPECT_EQ(shown, WidgetID(DlgTableMatrix::kWindowId));
    EXPECT_EQ(layoutShown, kInsertDialog);
    // A row per article of the dinner set, as the builder fits the matrix to the data.
    EXPECT_EQ(rowsAtStart, "3");
    EXPECT_EQ(rowsSwitched, "3") << "the switch changes no row";
    EXPECT_FALSE(applyAtStart) << "nothing to apply before a criterion is edited";
    const std::vector<std::string> columnTitles{"1", "2", "3"};
    EXPECT_EQ(atStart.tree, (std::vector<std::string>{"Criterion 1(Price number)", "Criterion 2(Article name)",
                                                      "Criterion 3(<none>)", "dependent fields"}));
    // The article rows, each with its two prices; then the columns' numbers.
    EXPECT_EQ(atStart.preview,
              (std::vector<std::string>{"<Fork>", "EUR ...", "EUR 12,99 net", "<Knife>", "EUR ...", "EUR 14,99 net",
                                        "<Spoon>", "EUR ...", "EUR 8,99 net", "1", "2", "3"}));
    // Only the knife is of steel: its prices go below a heading row of their own.
    EXPECT_EQ(withSteel.tree,
              (std::vector<std::string>{"Criterion 1(Price number)", "Criterion 2(Article name)", "Criterion 3(Steel)",
                                        "Criterion 4(<none>)", "dependent fields"}));
    EXPECT_EQ(withSteel.rows + "x" + withSteel.columns, "4x5");
    EXPECT_EQ(withSteel.preview,
              (std::vector<std::string>{"Inox", "Inox", "<Fork>", "EUR ...", "EUR ...", "<Knife>", "EUR ...",
                                        "EUR 14,99 net", "<Spoon>", "EUR ...", "EUR ...", "1", "2", "3", "4", "5"}));
    // The element's name stands in the body before the price, a column beside each price.
    ASSERT_GE(withBody.tree.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(withBody.tree.end() - 2, withBody.tree.end()),
              (std::vector<std::string>{"Element name", "Retail price"}));
    EXPECT_EQ(withBody.rows + "x" + withBody.columns, "4x9");
    EXPECT_EQ(std::count_if(withBody.preview.begin(), withBody.preview.end(),
                            [](const std::string &cell) { return cell.rfind("#Din", 0) == 0; }),
              6)
        << ::testing::PrintToString(withBody.preview);
    EXPECT_TRUE(okEnabled);
    ASSERT_EQ(TableMarks().size(), 1u) << psys::Utf16ToUtf8(Text());
    // The element's name beside each of the six prices: the story put fills the placeholders the
    // table brings.
    EXPECT_EQ(Count(Text(), u"#Dinner set\tEUR "), 6u) << psys::Utf16ToUtf8(Text());
    EXPECT_EQ(Count(Text(), u"#.\tEUR . net"), 0u) << psys::Utf16ToUtf8(Text());
    Caret(TableMarks()[0].start + 1);
    // On a direct table the matrix is the table's own: neither a stored matrix to delete nor a
    // format to read back.
    EXPECT_EQ(EnabledButtons(), (std::vector<WidgetID>{kInsertUpdate, kSelectInDocument, kNew, kDuplicate, kEdit}));

    // Edit reads the matrix back out of the table's mark.
    MatrixView readBack;
    bool autoUpdate = false;
    host->ScriptDo([&](IWindow *window) {
        readBack = MatrixView::Of(window);
        InterfacePtr<ITriStateControlData> state(hostsim::user::Find(window, view_table_matrix::kAutoUpdate),
                                                 ITriStateControlData::kDefaultIID);
        autoUpdate = state && state->IsSelected();
        hostsim::user::Click(window, kCancelButton);
    });
    const std::u16string placed = Text();
    ASSERT_TRUE(host->ClickInPanel(kPalette, kEdit));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the matrix dialog was not shown";
    ASSERT_GE(readBack.tree.size(), 3u);
    EXPECT_EQ(readBack.tree[2], "Criterion 3(Steel)");
    EXPECT_EQ(readBack.rows + "x" + readBack.columns, "4x9");
    EXPECT_EQ(readBack.preview, withBody.preview);
    EXPECT_TRUE(autoUpdate);
    EXPECT_EQ(Text(), placed) << "a cancelled edit changes nothing";

    ASSERT_TRUE(host->Undo(db));
    EXPECT_TRUE(TableMarks().empty());
    EXPECT_EQ(Text(), before);
}

// With a range of a placed table object's cells selected, "Merge table cells" merges it into one
// cell in one undo step.
TEST_F(TablesPaletteSessionHostTest, MergeTableCellsMergesTheSelectedRangeInOneUndoStep) {
    OpenPriceList(u"Dinner set with six pieces");
    ASSERT_FALSE(HasFatalFailure());
    Caret(11);
    Choose(kMatrix, kPaletteMatrix);
    ASSERT_TRUE(host->ClickInPanel(kPalette, kObjectTable));
    host->RunIdle(kIdleStep);
    host->ScriptDo([](IWindow *window) { hostsim::user::Click(window, kOkButton); });
    ASSERT_TRUE(host->ClickInPanel(kPalette, kInsertUpdate));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the insert dialog was not shown";
    const std::vector<UID> tables = hostsim::HostTables::GetTables(db, story);
    ASSERT_EQ(tables.size(), 1u) << "no table object placed";
    const UID table = tables[0];
    EXPECT_FALSE(Enabled(kMergeCells));
    auto spanAtTopLeft = [&] { return hostsim::HostTables::GetCellArea(db, table, GridAddress(0, 0)); };
    ASSERT_EQ(spanAtTopLeft(), GridArea(0, 0, 1, 1));
    hostsim::ui::SelectTableCells(UIDRef(db, table), 0, 0, 1, 2);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(Enabled(kMergeCells));
    ASSERT_TRUE(host->ClickInPanel(kPalette, kMergeCells));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(spanAtTopLeft(), GridArea(0, 0, 1, 2));
    ASSERT_TRUE(host->Undo(db));
    EXPECT_EQ(spanAtTopLeft(), GridArea(0, 0, 1, 1));
    EXPECT_EQ(hostsim::HostTables::GetTables(db, story).size(), 1u) << "the undo took only the merge back";
}

// Without the maintenance right the palette offers no New, Duplicate, Delete, Edit or Read, in
// every situation where the administrator has them; placing stays offered, and updating a placed
// table also needs the right to change the document's text content, which this role lacks.
TEST_F(TablesPaletteReadOnlySessionHostTest, WithoutTheMaintenanceRightNoMaintenanceButtonIsEnabled) {
    AddPaletteFormat();
    AddPriceBox();
    OpenPriceList(u"Dinner set with six pieces");
    ASSERT_FALSE(HasFatalFailure());
    Caret(11);
    const std::string matrices = Query("SELECT COUNT(*) FROM tbm"), formats = Query("SELECT COUNT(*) FROM tbf");
    struct Case {
        const char *situation;
        std::vector<WidgetID> enabled;
    };
    // Without the right a table is inserted only with a stored format.
    const Case cases[] = {
        {"caret, nothing chosen", {kCreateDirect}},
        {"caret, matrix chosen", {kCreateDirect}},
        {"caret, matrix and format chosen", {kInsertUpdate, kCreateDirect}},
        {"caret on the placed table", {kSelectInDocument}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.situation);
        if (c.situation == cases[1].situation)
            Choose(kMatrix, kPaletteMatrix);
        if (c.situation == cases[2].situation)
            Choose(kFormat, "Palette price lines");
        if (c.situation == cases[3].situation) {
            ASSERT_TRUE(host->ClickInPanel(kPalette, kInsertUpdate));
            host->RunIdle(kIdleStep);
            ASSERT_EQ(TableMarks().size(), 1u);
            Caret(TableMarks()[0].start + 1);
        }
        EXPECT_EQ(EnabledButtons(), c.enabled);
    }
    EXPECT_EQ(Query("SELECT COUNT(*) FROM tbm"), matrices);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM tbf"), formats);

    // Nor does this user's role hold the right to apply element layouts or the assigned page
    // layouts, which the administrator has.
    EXPECT_EQ(LayoutApplyOffered(), (std::vector<bool>{false, false}));
}

} // namespace tables_palette_session_host_test
