// The table user interface in a document of the headless host, on a copy of the demo database:
// its two settings, the table context of the selection, tables inserted at the cursor and cells
// merged with one undo each, the maintenance of matrices and formats and the right it needs, and
// which buttons of the tables palette are enabled.
#include "app/contracts/TableContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/MessageIds.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/LBArray2.h"
#include "datamodel/szfData.h"
#include "host/document/documents/common/InStoryDocUtils.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeShort.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/utils/IxStoryUtils.h"
#include "platform/sys/Memory.h"
#include "tables/tabtext/VeskIxTabLineCalc.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/bnuData.h"
#include "datamodel/dokData.h"
#include "datamodel/ktyData.h"
#include "datamodel/tbfData.h"
#include "datamodel/tbmData.h"
#include "datamodel/vgbData.h"
#include "host/core/InUIDRefConvert.h"
#include "host/core/InUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/TableMark.h"
#include "host/values/records/TempDocSlug.h"
#include "host/values/text/IxStoryInImpl.h"
#include "host/values/text/IxStyleInImpl.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "interchange/aic/objects/InXMLInterchange.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "base/core/stream/ZTBuffer.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxInlineObjFactory.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxStyle.h"
#include "ix/objects/IxTabObj.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "ix/utils/IxTableUtils.h"
#include "managers/impl/ITableFormatMgr.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/tables/ModTable.h"
#include "modules/tables/ModTableUI.h"
#include "modules/tables/ModTableUIMsgEventReceiver.h"
#include "modules/tables/PalTable.h"
#include "modules/tables/TableParams.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/HostTools.h"
#include "plugin/VeskStartup.h"
#include "tables/format/TableTxtFormat3.h"
#include "tables/matrix/TableMatrix3.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace mod_table_ui_test {

// The tableware rows and the flyer placed tables go into.
constexpr int32_t kBase = 16500011, kTemplate = 16500050, kCatalogType = 16500001, kDinnerSet = 16500101;
// kDocument is what the stub answers for the document's key. kComponent goes into the component
// mark that ties story text to an element.
constexpr int32_t kPriceMatrix = 16500081, kDocument = 16501000, kComponent = 16500300;
// The matrix kept current and its text format "Price lines" of the tableware template.
constexpr int32_t kCurrentPrices = 16570081, kPriceLines = 16570011;

// The front document's template; a test switches it to the shop's.
int32_t g_template = kTemplate;
// The shop's format must stay out of the palette's list until g_template is switched to
// kShopTemplate.
constexpr int32_t kShopTemplate = 16900050, kShopPriceLines = 16900011, kPaletteMatrix = 16900081;

// The template is read from g_template at each call, so a test can put another template in front
// without filling the slot again.
FrontDocumentRoutines Routines() {
    FrontDocumentRoutines routines{};
    routines.readDocKeyFromDokSlug = [](const IxUIDRef &, dokKeyObj &key) -> int32_t {
        key.dokkeyi = kDocument;
        return 1;
    };
    routines.getDocVgbKey = [](DataModelFactory *, const IxUIDRef &, vgbKeyObj &key) -> int32_t {
        key.vgbkeyi = g_template;
        return 1;
    };
    routines.getDocKtyKey = [](DataModelFactory *, const IxUIDRef &, ktyKeyObj &key) -> int32_t {
        key.ktykeyi = kCatalogType;
        return 1;
    };
    // The one entry here that is not a fixed answer: it points to the program's own routine.
    routines.getDocKvtKey = GetDocKvtKey;
    return routines;
}

// The alerts shown, answered with the test's answer.
std::vector<std::u16string> g_alerts;
int32_t g_answer = IxAlertOk;
// Takes the place of the alert box. It keeps the text and returns g_answer at once, so a test
// chooses OK or Cancel before the call and can count the questions afterwards.
int32_t Answer(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_alerts.emplace_back(text.GetText(), size_t(text.GetLength()));
    return g_answer;
}

// Joins a logged-in demo session with a headless host document, so the table user interface runs
// against real rows and a real story. Tests replace the dialogs through ui->GetDialogs() and the
// alerts through Answer.
class ModTableUITest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        // These three are globals. A test that ended with Cancel as the answer or with the shop's
        // template in front would otherwise affect the next one.
        g_alerts.clear();
        g_answer = IxAlertOk;
        g_template = kTemplate;
        // The editor's rights are what let the matrix and format tests pass the maintenance check.
        // The test of the refused user loads another user's rights over them.
        ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(ZTWString(u"EDITOR"))), 0) << log.All();
        app = std::make_unique<modtest::FactoryApp>(factory);
        // ui->ReadConfiguration takes its settings only from a logged-in application; with the
        // flag at 0 both settings stay 0.
        app->SetLoggedIn(1);
        StartModules();
        ::Document *loaded = nullptr;
        // Loads the dinner set's element document, which the table builds read from. An element
        // without a loaded document cannot be read, as one of the format tests relies on.
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kDinnerSet, kBase), nullptr,
                                                           &loaded, 2, 63),
                  0)
            << log.All();
        // The host document is built from the outside in: the frame needs the document's layer,
        // and the story is the one that belongs to the frame.
        doc = host.driver.NewDocument("flyer");
        frame = host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(100, 100, 400, 400));
        story = host.driver.StoryOf(doc, frame);
        TempDocSlug slug(1, kDinnerSet, kBase, 0);
        ASSERT_EQ(IxSlugUtils::SetSlug(Document(), slug), 0);
        // A caret counts as an insertion point only while the text tool is active, so tests start
        // with it chosen.
        hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);
    }
    void TearDown() override {
        // The user interface was made from a plain pointer to the module, and the module from one
        // to the application, so they are dropped in the reverse order of their making.
        ui.reset();
        module.reset();
        app.reset();
        EditorSession::TearDown();
    }
    // Both modules made again, as the application makes them at its start.
    void StartModules() {
        // The old user interface goes before the module it points to is replaced. Tests also call
        // this to start from modules that remember nothing.
        ui.reset();
        module.reset();
        module = std::make_unique<ModTable>();
        module->SetApp(app.get());
        // The module has its table data and builder before the user interface is made on top of
        // it.
        ASSERT_EQ(module->ReadConfiguration(), 0) << log.All();
        // The factory function returns a more general pointer, and the fixture takes over the
        // object.
        ui.reset(static_cast<ModTableUI *>(MakeModTableUI(module.get())));
        ASSERT_NE(ui, nullptr);
        // Note that the user interface's own ReadConfiguration is not called here; tests that need
        // its settings or the tab-line calculator call it themselves.
        ui->SetApp(app.get());
    }

    IxUIDRef Ref(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    // Inside the fixture this name hides the class Document, which is why the tests write
    // ::Document for the loaded element document.
    IxUIDRef Document() const { return Ref(doc->GetRootUID()); }
    IxUIDRef Story() const { return Ref(story); }
    IxUIDRef Frame() const { return Ref(frame); }
    // Without arguments this reads the story. The name hides the session's Text, which runs a
    // query, so the using declaration further down brings that overload back.
    std::u16string Text() { return host.driver.StoryText(doc, story); }
    int32_t Length() const { return IxTextUtils::GetStoryLength(IxUIDRef(), Story()); }
    // The story's text with the dinner set's component mark over all of it.
    void ComponentText(const std::u16string &text) {
        // The text is replaced first, so that the length used for the mark is that of the new
        // text. The mark is what gives a caret in this text its element.
        ASSERT_TRUE(host.driver.SetStoryText(doc, story, text));
        KomMark mark(kComponent, kDinnerSet, kBase);
        ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), 0, Length(), mark), 0);
    }
    // Places a table through the module alone, without the user interface, so no dialog is asked.
    // The position is passed as both start and end, so no existing text is replaced.
    void PlaceTable(int32_t at, int32_t isObject) {
        TableParams params;
        params.matrixKey = kPriceMatrix;
        params.isObject = isObject;
        TableMatrix3 matrix;
        const proKeyObj element(kDinnerSet, kBase);
        // The build leaves its result in the module, and the put call below places that result.
        // The two belong together, with the same position, element and parameters.
        ASSERT_EQ(module->BuildTableForParams(Document(), Frame(), Story(), at, at, element, params, 0, 0, nullptr,
                                              nullptr, nullptr, IxUIDRef(), matrix),
                  0)
            << log.All();
        if (isObject)
            ASSERT_EQ(
                module->PutObjectTable(Document(), Frame(), Story(), IxUIDRef(), at, at, element, params, nullptr), 0)
                << log.All();
        else
            ASSERT_EQ(module->PutTextTable(Document(), Frame(), Story(), at, at, element, params, 0, nullptr), 0)
                << log.All();
    }
    // The end is exclusive: end minus start is the length.
    struct Range {
        int32_t start, end;
    };
    // Walks the story from mark to mark until no further one is found, and returns the ranges in
    // story order. Tests use the count to see whether a table was placed, undone or replaced.
    std::vector<Range> TableMarks() {
        std::vector<Range> out;
        TableMark mark;
        int32_t start = 0, end = 0, position = 0;
        while (IxMarkTextUtils::GetNextMark(Story(), position, start, end, mark) == 1) {
            out.push_back({start, end});
            // The search must move forward even if a mark does not end beyond the current
            // position. From 11, a mark ending at 40 continues at 40; from 40, one ending at 40
            // continues at 41 instead of being found for ever.
            position = end > position ? end : position + 1;
        }
        return out;
    }
    // Equal start and end put a caret there, different ones a selection.
    void Select(int32_t start, int32_t end) { hostsim::ui::SelectText(UIDRef(doc, story), start, end); }
    // The count comes back as text, as the query helper gives it, so tests compare the strings
    // taken before and after an operation.
    std::string Count(const char *table) { return Text(std::string("SELECT count(*) FROM ") + table); }
    using EditorSession::Text;

    static constexpr ClassID kToolKind = 0x1D010, kTextTool = 0x1D303;
    // Starts the plug-in in its constructor. As the first member it runs before the host and the
    // slots below are made, and shuts down after they are gone.
    struct Boot {
        Boot() { VeskStartup(); }
        ~Boot() { VeskShutdown(); }
    } boot;
    storagetest::StorageHost host;
    // The code under test takes the host's path while this setting stands.
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    hosttest::HostSlots hostSlots;
    hosttest::SessionSlots sessionSlots;
    // This group of slots connects the neutral objects for stories, styles, tables and layout to
    // their host implementations. They are declared after the host, so they are given up before it
    // is destroyed.
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> storyValues{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxTabObj>> tableValues{IxTabObjHostSlot, IxTabObjInImplFamily};
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> inlineTables{IxTabObjInImplInlineSlot,
                                                                       IxTabObjInImplInlineRoutines};
    testsupport::ScopedSlot<IxImplFamily<IIxStyle>> styleValues{IxStyleHostSlot, IxStyleInImplFamily};
    testsupport::ScopedSlot<IxTextFacadeHost> textFacade{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> storiesFacade{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, InUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> placing{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<InStoryReader> reader{InStoryReaderSlot, InStoryReaderRoutines};
    testsupport::ScopedSlot<IxInterchangeRoutines> interchange{IxHostInterchangeSlot, InXMLInterchangeRoutines};
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, Routines};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, Answer};
    // The order repeats the dependencies: each of these three uses the one above it and is
    // destroyed before it.
    std::unique_ptr<modtest::FactoryApp> app;
    std::unique_ptr<ModTable> module;
    std::unique_ptr<ModTableUI> ui;
    // Null until SetUp has made the document, so the reference helpers above may not be used
    // earlier.
    IDataBase *doc = nullptr;
    UID frame = kInvalidUID, story = kInvalidUID;
};

// The INI's "UpdateOnPlace" wins over the central configuration and keeps the alternative name
// placeholders off; without it both settings are the central configuration's.
TEST_F(ModTableUITest, TheIniDecidesUpdateOnPlaceBeforeTheCentralConfiguration) {
    // Both central settings are switched on, so a 0 in the cases below can come only from the INI.
    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'TableGenerator', 'UpdateOnPlace', '1');"
        "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Features', "
        "'AlternativeFieldTranslations', '1');");
    // The session's copy of the central configuration is read again.
    ClientCentralConfigMgr(factory).Clear();
    struct Case {
        const char *ini;
        int32_t updateOnPlace, alternative;
    };
    // The null row writes the section without the key and falls back to the central values, 1 and
    // 1. In the other rows the second value is 0 even where the first is 1, because a key in the
    // INI is enough to keep the placeholders off.
    const Case cases[] = {{"no", 0, 0}, {"J", 1, 0}, {"1", 1, 0}, {"Nein", 0, 0}, {nullptr, 1, 1}};
    const std::string path = (std::filesystem::temp_directory_path() / "vesk-table-ui-test.ini").string();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ini ? c.ini : "missing");
        {
            // The inner block closes the stream, so the text is in the file before ConfigW opens
            // it.
            std::ofstream file(path, std::ios::trunc);
            file << "[TableGenerator]\n";
            if (c.ini)
                file << "UpdateOnPlace=" << c.ini << "\n";
        }
        // New modules for each case, so a value read for the previous one cannot be taken for this
        // one's.
        StartModules();
        ConfigW ini(path.c_str());
        // The INI has to be handed over before ReadConfiguration, which weighs it against the
        // central values.
        ui->LoadState(ini);
        ASSERT_EQ(ui->ReadConfiguration(), 0);
        EXPECT_TRUE(g_alerts.empty()) << log.All();
        EXPECT_EQ(ui->GetUpdateOnPlace(), c.updateOnPlace);
        EXPECT_EQ(ui->GetAlternativeFieldTranslations(), c.alternative);
        EXPECT_NE(ui->GetTabLineCalc(), nullptr);
    }
    std::filesystem::remove(path);
    // Without a database connection both stay 0.
    StartModules();
    // The central rows still say 1 and the new user interface has been given no INI, so the zeros
    // show that the central configuration is not asked without a login.
    app->SetLoggedIn(0);
    ASSERT_EQ(ui->ReadConfiguration(), 0);
    EXPECT_EQ(ui->GetUpdateOnPlace(), 0);
    EXPECT_EQ(ui->GetAlternativeFieldTranslations(), 0);
}

// A caret inside a placed text table finds it, one at its first character or a selection of
// exactly its text does not; a caret in the component's text elsewhere is an insertion point
// with the component's element.
TEST_F(ModTableUITest, TheSelectionsTableContextComesFromThePlacedTableOrTheInsertionPoint) {
    // Position 11 lies directly before "with", so the table goes into the middle of the
    // component's text and leaves text on both sides.
    ComponentText(u"Dinner set with six pieces\r");
    PlaceTable(11, 0);
    ASSERT_EQ(TableMarks().size(), 1u);
    // Taken from the mark, because the length of the table depends on the element's data.
    const Range table = TableMarks()[0];
    // The cases need a place strictly inside the table and a range that begins after its first
    // character.
    ASSERT_GT(table.end, table.start + 2);
    struct Case {
        const char *name;
        int32_t start, end;
        int16_t placed, insertPoint;
    };
    // The start of the selection decides. If the mark ran from 11 to 40, then 12 to 12 and 12 to
    // 40 would find the table, while 11 to 11 and 11 to 40 would not. Position 3 lies in the
    // component's text before it.
    const Case cases[] = {
        {"a caret inside the table", table.start + 1, table.start + 1, 1, 0},
        {"a range inside the table", table.start + 1, table.end, 1, 0},
        {"a caret at the table's first character", table.start, table.start, 0, 0},
        {"the table's whole text", table.start, table.end, 0, 0},
        {"a caret in the text before the table", 3, 3, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.start, c.end);
        TableContext context;
        ASSERT_EQ(ui->GetTableContext(Document(), context), 0);
        EXPECT_EQ(context.IsPlacedTable, c.placed);
        EXPECT_EQ(context.IsTextInsertPoint, c.insertPoint);
        EXPECT_EQ(context.IsEmptyFrame, 0);
        EXPECT_EQ(context.MatrixKey, c.placed ? kPriceMatrix : 0);
        // A placed table keeps the current context's single product: none here.
        EXPECT_EQ(context.ProductKey.prokeyi, c.insertPoint ? kDinnerSet : 0);
        int32_t start = 0, end = 0;
        // The lookup must agree with the context. Results the caller does not want may be null.
        EXPECT_EQ(ui->FindPlacedTable(Document(), &start, &end, nullptr, nullptr, nullptr, nullptr), c.placed);
        if (c.placed) {
            EXPECT_EQ(start, table.start);
            EXPECT_EQ(end, table.end);
        }
    }
    // Select in document: the placed table's whole text becomes the selection.
    Select(table.start + 1, table.start + 1);
    TableParams params;
    // Afterwards the selection runs from the table's start to its end, which the cases above do
    // not count as being on a placed table. A lookup that follows would have to set the caret
    // inside again.
    ASSERT_EQ(ui->SelectPlacedTable(Document(), &params), 1);
    EXPECT_EQ(params.matrixKey, kPriceMatrix);
    IxUIDRef frameOut, storyOut;
    int32_t start = -1, end = -1, length = 0;
    // The selection is read back from the host, so this checks what the user would see and not
    // what the module believes.
    ASSERT_EQ(IxTextUtils::GetTextSelection(frameOut, storyOut, start, end, length), 1);
    EXPECT_EQ(start, table.start);
    EXPECT_EQ(end, table.end);
    // Without the text tool the caret is no insertion point.
    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, 0);
    // The same caret was an insertion point with the dinner set in the last case above, so the
    // missing text tool makes the difference.
    Select(3, 3);
    TableContext context;
    ASSERT_EQ(ui->GetTableContext(Document(), context), 0);
    EXPECT_EQ(context.IsTextInsertPoint, 0);
    EXPECT_EQ(context.ProductKey.prokeyi, 0);
}

// Insert without a stored format: the insert dialog (a double here) is told the trial build and
// its typed delimiter stands in the story as typed, under one TableMark; one undo takes it back.
TEST_F(ModTableUITest, InsertWithoutAStoredFormatTakesTheDialogsLayoutAndOneUndoTakesItBack) {
    ComponentText(u"Dinner set with six pieces\r");
    const std::u16string before = Text();
    int32_t asked = 0;
    // Values are copied out of the layout while the dialog is open and checked after the call.
    ModTableUI::InsertLayout told;
    // InsertAtCursor calls this where the dialog would open. What the double writes into the
    // layout shapes the table; 0 stands for OK and CMDCANC for Cancel.
    ui->GetDialogs().insertTable = [&](ModTableUI::InsertLayout &layout) -> int32_t {
        ++asked;
        told.isObject = layout.isObject;
        told.rowRun = layout.rowRun;
        told.columnGroups = layout.columnGroups;
        EXPECT_NE(layout.headlines, nullptr);
        // The expectation above does not stop the test, so a missing list must not be read.
        if (layout.headlines) {
            EXPECT_EQ(layout.headlines->GetKeyAt(0), 0);
        }
        layout.arrangement = 1;
        // The characters & and < have a meaning in XML. Finding them unchanged in the story shows
        // that the delimiter was carried through as plain text.
        layout.delimiter = ZTWString(u"R&D<");
        layout.headline = 0;
        return 0;
    };
    Select(11, 11);
    TableParams params;
    params.matrixKey = kPriceMatrix;
    // The format key is left unset, and that is what brings up the dialog: with a stored format
    // the same formatLayout asks nothing.
    params.formatLayout = 1;
    ASSERT_EQ(ui->InsertAtCursor(Document(), params, 0), 0) << log.All();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(told.isObject, 0);
    // The trial build has run before the dialog opens, so at least one row is reported to it.
    EXPECT_GE(told.rowRun, 1);
    ASSERT_EQ(TableMarks().size(), 1u);
    EXPECT_NE(Text().find(u"R&D<"), std::u16string::npos);
    // A single step has to take back both the text and its mark; the two checks below look at one
    // each.
    ASSERT_TRUE(host.driver.Undo(doc));
    EXPECT_TRUE(TableMarks().empty());
    EXPECT_EQ(Text(), before);

    // Cancel in the dialog puts nothing and reports nothing.
    ui->GetDialogs().insertTable = [](ModTableUI::InsertLayout &) -> int32_t { return ZTErr::CMDCANC; };
    // The insertion and the undo may have moved the selection, so the caret is set again.
    Select(11, 11);
    // Cancel also returns 0, so a caller cannot tell from the code whether a table was placed.
    EXPECT_EQ(ui->InsertAtCursor(Document(), params, 0), 0);
    EXPECT_TRUE(TableMarks().empty());
    EXPECT_EQ(Text(), before);
}

// Where the insertion point's paragraph has a rule below that fits its leading, the tab-line
// calculator gives the tab-stop text: the table's first line opens with it as a rule above, and
// the creator ends that rule after the line.
TEST_F(ModTableUITest, InsertWithTabStopsOpensTheTableWithTheCalculatorsRuleAbove) {
    ComponentText(u"Dinner set\r");
    IxAttributeArr attributes;
    // Adds one numeric attribute to the paragraph's list. The new object is handed to the array
    // and not freed here.
    auto real = [&](int32_t id, double value) {
        auto *attribute = psys::New<IxAttributeDouble>(id);
        attribute->SetValue(value);
        ASSERT_EQ(attributes.Add(attribute), 0);
    };
    // A rule below with offset 2 and stroke 1 against a leading of 12: small enough to fit, which
    // is what lets the calculator offer tab stops.
    real(0x1B1B, 12); // leading
    auto *ruleBelow = psys::New<IxAttributeShort>(0x1B5D);
    ruleBelow->SetValue(1);
    ASSERT_EQ(attributes.Add(ruleBelow), 0);
    real(0x1B56, 2); // its offset
    real(0x1B54, 1); // its stroke
    // The attributes must stand on the paragraph before the insertion, since the calculator works
    // from the paragraph at the caret.
    ASSERT_EQ(InStoryDocUtils::ApplyParaAttributes(Story(), 0, attributes), 0);
    // The fixture's start does not read the user interface's configuration, and that read is what
    // makes the calculator.
    if (!ui->GetTabLineCalc())
        ASSERT_EQ(ui->ReadConfiguration(), 0);
    ASSERT_NE(ui->GetTabLineCalc(), nullptr);
    // One row given by the test takes the place of stored glyph rows, so the result does not hang
    // on what the demo database holds.
    szfData glyph;
    glyph.szffntc = ZTWString(u"Rules");
    glyph.szfchrc = ZTWString(u"a");
    glyph.szfvhpi = 250;
    glyph.szflspi = 2000;
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(glyph), 0);
    ASSERT_EQ(ui->GetTabLineCalc()->SetRows(rows), 0);
    int32_t offered = -1;
    ui->GetDialogs().insertTable = [&](ModTableUI::InsertLayout &layout) -> int32_t {
        // Noted before the double changes the layout: it shows whether the user interface offered
        // tab stops for this paragraph.
        offered = layout.tabStops;
        layout.arrangement = 1;
        // A tab between the columns goes with the tab-stop text; the other insert tests use
        // visible delimiters.
        layout.delimiter = ZTWString(u"\t");
        layout.lineThickness = 0;
        layout.headline = 0;
        return 0;
    };
    Select(11, 11);
    TableParams params;
    params.matrixKey = kPriceMatrix;
    params.formatLayout = 1;
    ASSERT_EQ(ui->InsertAtCursor(Document(), params, 0), 0) << log.All();
    EXPECT_EQ(offered, 1);
    ASSERT_EQ(TableMarks().size(), 1u);
    const Range table = TableMarks()[0];
    IxStory placed(1);
    // The reader wants a start and a length, so the range's end is turned into one.
    ASSERT_EQ(IxStoryUtils::ReadStoryRange(Story(), placed, table.start, table.end - table.start), 0);
    ZTWString aic;
    // The plain story text has no paragraph attributes. Written out as XML, the rule can be
    // searched for by name.
    ASSERT_EQ(StoryToXMLText(placed, aic, 1, 1, 0), 0);
    const std::u16string text(aic.GetText(), size_t(aic.GetLength()));
    EXPECT_NE(text.find(u"prulea"), std::u16string::npos) << "the first line's rule above";
}

// Selected cells of a placed table object merge in one undo step; a range of one cell is
// refused.
TEST_F(ModTableUITest, MergingTheSelectedCellsIsOneUndoStep) {
    ComponentText(u"Dinner set\r");
    // The 1 asks for a table object, since text tables have no cells to select.
    PlaceTable(11, 1);
    IxUIDRefList tables;
    ASSERT_EQ(IxTableUtils::GetTables(Story(), 0, Length(), &tables), 1);
    const IxUIDRef table = *tables.GetAt(0);
    hostsim::ui::SelectTableCells(IxUIDRefToUIDRef(table), 0, 0, 1, 2);
    IxUIDRef selected;
    int32_t firstColumn = -1, firstRow = -1, lastColumn = -1, lastRow = -1;
    // The user interface works on the range the host reports, so the range is read back instead of
    // repeating the selected numbers. The selection covers columns 0 and 1.
    ASSERT_EQ(IxTableUtils::GetSelectedCellRange(selected, firstColumn, firstRow, lastColumn, lastRow), 1);
    EXPECT_EQ(selected, table);
    EXPECT_EQ(firstColumn, 0);
    EXPECT_EQ(lastColumn, 1);
    int32_t rowSpan = 0, columnSpan = 0;
    ASSERT_EQ(IxTextUtils::GetCellArea(table, 0, 0, rowSpan, columnSpan), 0);
    // The starting span must be 1, or the 2 after the merge would not show that anything was
    // joined.
    ASSERT_EQ(columnSpan, 1);
    ASSERT_EQ(ui->MergeSelectedCells(Document(), table, firstColumn, firstRow, lastColumn, lastRow), 0);
    ASSERT_EQ(IxTextUtils::GetCellArea(table, 0, 0, rowSpan, columnSpan), 0);
    // Columns 0 to 1 give a span of 1 - 0 + 1 = 2 at the first cell.
    EXPECT_EQ(columnSpan, 2);
    // One step is enough to split the cells again, so the merge may not leave several entries in
    // the undo history.
    ASSERT_TRUE(host.driver.Undo(doc));
    ASSERT_EQ(IxTextUtils::GetCellArea(table, 0, 0, rowSpan, columnSpan), 0);
    EXPECT_EQ(columnSpan, 1);
    // First and last cell are the same here. Such a range is answered with an error and not with a
    // silent 0, so callers should expect the code.
    EXPECT_EQ(ui->MergeSelectedCells(Document(), table, 0, 0, 0, 0), InErr::TABLE_CELLSMERGE_FAILED);
}

// A new matrix is stored under the dialog's name, a cancelled dialog stores nothing, and a
// matrix is deleted only after the question is answered with OK.
TEST_F(ModTableUITest, AMatrixIsStoredFromItsDialogAndDeletedOnlyAfterTheQuestion) {
    ComponentText(u"Dinner set\r");
    // Compared again at the end: one matrix is created and deleted in between, and the cancelled
    // dialog may add none.
    const std::string matrices = Count("tbm");
    int32_t readOnlyTold = -1;
    // Stands in for the matrix dialog. A stored matrix comes with a name to fill in and with a
    // list of other names; for a direct table both pointers are null, hence the check before the
    // name is written.
    ui->GetDialogs().tableMatrix = [&](LayProTableData *data, TableMatrix3 &, int32_t, int32_t, const ZTWString &,
                                       ZTWString *name, LBObjArr *others, int32_t readOnly) -> int32_t {
        EXPECT_NE(data, nullptr);
        EXPECT_NE(others, nullptr);
        readOnlyTold = readOnly;
        if (name)
            *name = ZTWString(u"Palette prices");
        return 0;
    };
    TableParams params;
    params.matrixKey = kPriceMatrix;
    tbmKeyObj created;
    ASSERT_EQ(ui->NewMatrix(Document(), params, proKeyObj(kDinnerSet, kBase), created), 0) << log.All();
    ASSERT_GT(created.tbmkeyi, 0);
    EXPECT_EQ(readOnlyTold, 0);
    // The name is read from the database itself, which shows that the matrix was stored and not
    // just kept in memory.
    EXPECT_EQ(Text("SELECT tbmbezc FROM tbm WHERE tbmkeyi = " + std::to_string(created.tbmkeyi)), "Palette prices");

    ui->GetDialogs().tableMatrix = [](LayProTableData *, TableMatrix3 &, int32_t, int32_t, const ZTWString &,
                                      ZTWString *, LBObjArr *, int32_t) -> int32_t { return ZTErr::CMDCANC; };
    tbmKeyObj none;
    ASSERT_EQ(ui->NewMatrix(Document(), params, proKeyObj(kDinnerSet, kBase), none), 0);
    // Cancel returns 0 here as well. The key that stays 0 is the sign that no matrix was created.
    EXPECT_EQ(none.tbmkeyi, 0);

    g_answer = IxAlertCancel;
    ASSERT_EQ(ui->DeleteMatrix(Document(), created), 0);
    // The question was asked once, and the row count below shows that Cancel kept the matrix.
    ASSERT_EQ(g_alerts.size(), 1u);
    EXPECT_EQ(Text("SELECT count(*) FROM tbm WHERE tbmkeyi = " + std::to_string(created.tbmkeyi)), "1");
    g_answer = IxAlertOk;
    ASSERT_EQ(ui->DeleteMatrix(Document(), created), 0);
    EXPECT_EQ(Count("tbm"), matrices);
}

// A user without the right to maintain matrices and formats is refused by every operation with
// the permission error, and nothing is asked or stored.
TEST_F(ModTableUITest, WithoutTheMaintenanceRightEveryMatrixAndFormatOperationIsRefused) {
    // The starting point: the editor has the right, so the refusals below come from the change of
    // user.
    EXPECT_EQ(ui->MayMaintainTables(), 1) << "the demo editor may maintain tables";
    ASSERT_EQ(DataBaseMgr(factory).Logout(), 0) << log.All();
    ASSERT_EQ(LoginWith("demo", "TABLES_RO", "Tables-Pass9"), 0) << log.All();
    // Rights are loaded separately from the login. Without this call the manager could still
    // answer with the editor's.
    ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(ZTWString(u"TABLES_RO"))), 0) << log.All();
    // Modules made after the change of user cannot hold an answer from the editor's session.
    StartModules();
    ComponentText(u"Dinner set\r");
    PlaceTable(11, 0);
    // One character behind the place where the table was inserted, so the caret is on it. The two
    // operations that read a format from the document then have a table to read, and their refusal
    // is due to the right.
    Select(12, 12);
    EXPECT_EQ(ui->MayMaintainTables(), 0);
    int32_t dialogs = 0;
    ui->GetDialogs().tableMatrix = [&](LayProTableData *, TableMatrix3 &, int32_t, int32_t, const ZTWString &,
                                       ZTWString *, LBObjArr *, int32_t) -> int32_t {
        ++dialogs;
        return 0;
    };
    const std::string matrices = Count("tbm"), formats = Count("tbf");
    TableParams params;
    params.matrixKey = kPriceMatrix;
    tbmKeyObj newMatrix;
    tbfKeyObj newFormat;
    const proKeyObj product(kDinnerSet, kBase);
    struct Case {
        const char *name;
        int32_t rc;
    };
    // The operations run while this array is filled, in the order written; the loop afterwards
    // only compares their codes.
    const Case cases[] = {
        {"new matrix", ui->NewMatrix(Document(), params, product, newMatrix)},
        {"edit matrix", ui->EditMatrix(Document(), params, product)},
        {"delete matrix", ui->DeleteMatrix(Document(), tbmKeyObj(kPriceMatrix))},
        {"new format from the document", ui->NewFormatFromDocument(Document(), newFormat)},
        {"update the format from the document", ui->UpdateFormatFromDocument(Document())},
        {"edit format", ui->EditFormat(Document(), tbfKeyObj(1, 0))},
        {"delete format", ui->DeleteFormat(tbfKeyObj(1, 0))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.rc, VESKNGERR_NO_PERMISSION);
    }
    // The matrix of a placed direct table is the document's, not maintenance: no refusal (here no
    // direct table stands at the caret, so there is nothing to edit).
    TableParams direct;
    direct.matrixKey = -1;
    EXPECT_EQ(ui->EditMatrix(Document(), direct, product), 0);
    EXPECT_EQ(newMatrix.tbmkeyi, 0);
    EXPECT_EQ(newFormat.tbfkeyi, 0);
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(g_alerts.empty());
    EXPECT_EQ(Count("tbm"), matrices);
    EXPECT_EQ(Count("tbf"), formats);

    // The palette offers such a user every format of the template instead of the matrices' own.
    host.driver.FrontDocument(doc);
    PalTable palette(*app, *ui);
    // The right is fetched before the lists are filled, because it decides whether the matrix list
    // offers all formats.
    palette.FetchRight();
    EXPECT_EQ(palette.HasRight(), 0);
    ASSERT_EQ(palette.FillMatrices(0), 0) << log.All();
    // The entry at index 1 is read next, so the list must have at least two.
    ASSERT_GE(palette.GetMatrices().GetCount(), 2);
    EXPECT_EQ(palette.GetMatrices().GetKeyAt(1), PalTable::kAllFormats);
    // Filling with 0 as the wanted key selects the entry for all formats for this user, whereas a
    // user with the right is not offered it.
    EXPECT_EQ(palette.GetMatrixKey(), PalTable::kAllFormats);
    ASSERT_EQ(palette.FillFormats(0), 0) << log.All();
    // Index 0 is the entry for no format, so a real format is found at 1 or later; a missing key
    // gives a negative index.
    EXPECT_GE(palette.GetFormats().FindKey(kPriceLines), 1);
    palette.ChooseFormat(kPriceLines);
    // The chosen entry for all formats is not a matrix. The palette takes the matrix from the
    // selected format, so that an insertion still has one to build from.
    EXPECT_EQ(palette.GetEffectiveMatrixKey(), kCurrentPrices) << "the matrix of the chosen format";
}

// The palette lists the element's grouping fields and the matrices of the catalogue type; the
// formats of the chosen matrix are those of the front document's template.
TEST_F(ModTableUITest, ThePaletteListsGroupsAndMatricesAndTheFrontTemplatesFormats) {
    ComponentText(u"Dinner set\r");
    Select(3, 3);
    TableContext context;
    // The context is taken from the real selection, so the palette gets the same values as in the
    // running program.
    ASSERT_EQ(ui->GetTableContext(Document(), context), 0);
    ASSERT_EQ(context.IsTextInsertPoint, 1);
    host.driver.FrontDocument(doc);
    PalTable palette(*app, *ui);
    palette.FetchRight();
    EXPECT_EQ(palette.HasRight(), 1);
    // The context carries the element whose grouping fields are listed, so it is set before the
    // lists are filled.
    palette.SetContext(context);
    EXPECT_TRUE(palette.GetContext() == context);

    ASSERT_EQ(palette.FillGroups(0), 0) << log.All();
    ASSERT_GE(palette.GetGroups().GetCount(), 1);
    // The entry with key 0 stands for no grouping. It comes first and is selected when 0 is asked
    // for.
    EXPECT_EQ(palette.GetGroups().GetKeyAt(0), 0);
    EXPECT_EQ(palette.GetGroupKey(), 0);
    ASSERT_GE(palette.GetSelects().GetCount(), 1);
    EXPECT_EQ(palette.GetSelectKey(), 0);

    // The argument is the key to select after filling, as when a palette returns to its former
    // choice.
    ASSERT_EQ(palette.FillMatrices(kPaletteMatrix), 0) << log.All();
    EXPECT_EQ(palette.GetMatrices().GetKeyAt(0), 0);
    EXPECT_EQ(palette.GetMatrixKey(), kPaletteMatrix);
    EXPECT_LT(palette.GetMatrices().FindKey(PalTable::kAllFormats), 0) << "a user with the right sees no <all formats>";
    // Filling the matrices has also filled the formats of the chosen one. The shop's format is
    // missing because the tableware template is still in front.
    EXPECT_LT(palette.GetFormats().FindKey(kShopPriceLines), 0);
    TableParams params;
    palette.GetParams(params);
    EXPECT_EQ(params.matrixKey, kPaletteMatrix);
    EXPECT_EQ(params.formatKey, 0);
    // With no stored format chosen the parameters ask for a layout, which leads to the insert
    // dialog.
    EXPECT_EQ(params.formatLayout, 1);
    EXPECT_EQ(params.isObject, 0);

    // Another template in front, opened as its documents open it: the shop's own format is
    // listed and can be chosen.
    ZTUnknown *found = factory->GetManager(ITableFormatMgr::kInterfaceId);
    ASSERT_NE(found, nullptr);
    found->Release(); // the registry keeps it
    ASSERT_EQ(static_cast<ITableFormatMgr *>(found)->OpenTemplate(vgbKeyObj(kShopTemplate)), 0) << log.All();
    // From here on the stub reports the shop as the front document's template.
    g_template = kShopTemplate;
    // The list was filled for the former template, so it has to be filled again after the switch.
    ASSERT_EQ(palette.FillFormats(0), 0) << log.All();
    EXPECT_EQ(palette.GetFormats().GetKeyAt(0), 0);
    EXPECT_GE(palette.GetFormats().FindKey(kShopPriceLines), 1);
    palette.ChooseFormat(kShopPriceLines);
    EXPECT_EQ(palette.GetFormatKey(), kShopPriceLines);
    // Table objects have no format of that template.
    palette.ChooseObjectTable(1);
    // What remains is the entry for no format, and the selection falls back to its key 0. The text
    // format chosen before must not be carried over to a table object.
    EXPECT_EQ(palette.GetFormats().GetCount(), 1);
    EXPECT_EQ(palette.GetFormatKey(), 0);
}

// The palette's group lists read the element asked for, even when another element's data were
// the last the table module loaded.
TEST_F(ModTableUITest, ThePaletteListsTheGroupValuesOfTheElementAskedFor) {
    constexpr int32_t kCutlerySet = 16500103;
    // Whether a value list of the element's grouping fields holds the text.
    auto listsValue = [&](int32_t element, const std::u16string &value) {
        // Two lookups are needed: the element's grouping fields first, then the values of each
        // field.
        LBArray2 fields;
        EXPECT_EQ(ui->ListPaletteGroupFields(Document(), proKeyObj(element, kBase), 0, fields), 0) << log.All();
        for (int32_t i = 0; i < fields.GetCount(); ++i) {
            // This is the entry for no grouping, which has no values to list.
            if (fields.GetKeyAt(i) == 0)
                continue;
            LBArray2 values;
            EXPECT_EQ(ui->ListPaletteGroupValues(Document(), proKeyObj(element, kBase), fields.GetKeyAt(i), values), 0);
            for (int32_t v = 0; v < values.GetCount(); ++v) {
                const ZTWString &text = *values.GetTextAt(v);
                if (std::u16string(text.GetText(), size_t(text.GetLength())) == value)
                    return true;
            }
        }
        return false;
    };
    ::Document *loaded = nullptr;
    ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kCutlerySet, kBase), nullptr,
                                                       &loaded, 2, 63),
              0)
        << log.All();
    LayProTableData *data = nullptr;
    // The module keeps the data of one element. Loading the dinner set last makes sure that the
    // cutlery set's lists cannot come from what is already there.
    ASSERT_EQ(module->PrepareTableData(Document(), proKeyObj(kDinnerSet, kBase), data, 1, 0), 0) << log.All();
    EXPECT_TRUE(listsValue(kCutlerySet, u"Teaspoon")) << "the cutlery set's own articles";
    // The element changes once more, so the cutlery set's data must not answer for the dinner set.
    EXPECT_FALSE(listsValue(kDinnerSet, u"Teaspoon"));
    // Without this line the check above would also pass on an empty list.
    EXPECT_TRUE(listsValue(kDinnerSet, u"Knife"));
}

// With a stored format the table goes in without a dialog; with the caret on it the update
// replaces it under the same keys, and each of the two is one undo step.
TEST_F(ModTableUITest, AStoredFormatPlacesWithoutADialogAndTheCaretOnTheTableUpdatesIt) {
    ComponentText(u"Dinner set with six pieces\r");
    const std::u16string before = Text();
    int32_t asked = 0;
    // If the dialog were asked after all, this answer would cancel the insertion and the mark
    // count below would show it.
    ui->GetDialogs().insertTable = [&](ModTableUI::InsertLayout &) -> int32_t {
        ++asked;
        return ZTErr::CMDCANC;
    };
    TableParams params;
    params.matrixKey = kCurrentPrices;
    // A stored format settles the layout, so no dialog is needed even though formatLayout is 1.
    params.formatKey = kPriceLines;
    params.formatLayout = 1;
    Select(11, 11);
    ASSERT_EQ(ui->InsertAtCursor(Document(), params, 0), 0) << log.All();
    EXPECT_EQ(asked, 0);
    ASSERT_EQ(TableMarks().size(), 1u);
    const std::u16string placed = Text();
    const Range table = TableMarks()[0];
    // One character in, because a caret at the table's first character does not find it.
    Select(table.start + 1, table.start + 1);
    ASSERT_EQ(ui->UpdatePlacedTable(Document(), 1), 0) << log.All();
    EXPECT_EQ(asked, 0);
    ASSERT_EQ(TableMarks().size(), 1u);
    TableMark mark;
    int32_t start = 0, end = 0;
    // The update has replaced the table and its mark, so the mark is searched for again and not
    // taken from the earlier range.
    ASSERT_EQ(IxMarkTextUtils::GetMarkAt(Story(), TableMarks()[0].start, start, end, mark), 1);
    EXPECT_EQ(mark.tbmkeyi, kCurrentPrices);
    EXPECT_EQ(mark.tbfkeyi, kPriceLines);
    EXPECT_EQ(Text(), placed) << "the same data gives the same table";
    EXPECT_TRUE(g_alerts.empty());
    // Goes back until the text from before the insertion is reached. The loop also ends when there
    // is nothing left to undo, and the comparison after it then decides.
    while (host.driver.Undo(doc) && Text() != before) {
    }
    EXPECT_EQ(Text(), before);
}

// Edit on a text format opens the characteristics dialog (a double here) on a copy: OK stores
// the edited copy under the dialog's name, Cancel stores nothing.
TEST_F(ModTableUITest, EditingATextFormatStoresTheDialogsCopyOnOkAndNothingOnCancel) {
    ComponentText(u"Dinner set\r");
    // The caret in the component's text tells which element's fields the dialog offers.
    Select(3, 3);
    // The content is a binary column, so it is fetched in hexadecimal and can be compared as text.
    const std::string stored = Text("SELECT hex(tbftbfb) FROM tbf WHERE tbfkeyi = 16570011");
    // The double refers to this variable, so the same dialog first answers Cancel and later OK.
    int32_t answer = ZTErr::CMDCANC;
    int32_t fieldsTold = -1;
    ui->GetDialogs().textFormat = [&](TableTxtFormat3 &format, ZTWString &name, LBObjArr &others,
                                      LBArray2 &fields) -> int32_t {
        EXPECT_FALSE(format.IsEmpty());
        EXPECT_EQ(std::u16string(name.GetText(), size_t(name.GetLength())), u"Price lines");
        EXPECT_LT(others.FindName(name), 0) << "the format's own name is not refused";
        fieldsTold = fields.GetCount();
        // The name is changed on both runs. That it is still the old one after Cancel shows that
        // the dialog works on a copy.
        name = ZTWString(u"Price lines, edited");
        return answer;
    };
    ASSERT_EQ(ui->EditFormat(Document(), tbfKeyObj(kPriceLines, 0)), 0) << log.All();
    EXPECT_EQ(Text("SELECT tbfbezc FROM tbf WHERE tbfkeyi = 16570011"), "Price lines");
    EXPECT_EQ(Text("SELECT hex(tbftbfb) FROM tbf WHERE tbfkeyi = 16570011"), stored);
    answer = 0;
    ASSERT_EQ(ui->EditFormat(Document(), tbfKeyObj(kPriceLines, 0)), 0) << log.All();
    // With OK the changed name reaches the stored row, under the same format key.
    EXPECT_EQ(Text("SELECT tbfbezc FROM tbf WHERE tbfkeyi = 16570011"), "Price lines, edited");
    EXPECT_GT(fieldsTold, 0) << "the element's fields are offered";
}

// An element whose table data do not read opens no format dialog: the read's error is the result.
TEST_F(ModTableUITest, EditingAFormatForAnElementThatDoesNotReadOpensNoDialog) {
    constexpr int32_t kCutlerySet = 16500103; // its document is not loaded
    // ComponentText would mark the text with the dinner set, so the text and the mark for the
    // other element are set by hand.
    ASSERT_TRUE(host.driver.SetStoryText(doc, story, u"Cutlery\r"));
    KomMark mark(kComponent, kCutlerySet, kBase);
    ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), 0, Length(), mark), 0);
    Select(3, 3);
    int32_t dialogs = 0;
    ui->GetDialogs().textFormat = [&](TableTxtFormat3 &, ZTWString &, LBObjArr &, LBArray2 &) -> int32_t {
        ++dialogs;
        return 0;
    };
    const std::string stored = Text("SELECT hex(tbftbfb) FROM tbf WHERE tbfkeyi = 16570011");
    // The read comes before the dialog. Its failure is passed on, unlike a cancelled dialog, which
    // gives 0.
    EXPECT_NE(ui->EditFormat(Document(), tbfKeyObj(kPriceLines, 0)), 0) << log.All();
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(Text("SELECT hex(tbftbfb) FROM tbf WHERE tbfkeyi = 16570011"), stored);
}

// A format is deleted only when the question is answered with OK.
TEST_F(ModTableUITest, AFormatIsDeletedOnlyAfterTheQuestionIsAnsweredWithOk) {
    const std::string where = " FROM tbf WHERE tbfkeyi = " + std::to_string(kPriceLines);
    // Answer reads this value when the question comes up, so it is set before the call.
    g_answer = IxAlertCancel;
    ASSERT_EQ(ui->DeleteFormat(tbfKeyObj(kPriceLines, 0)), 0);
    ASSERT_EQ(g_alerts.size(), 1u);
    EXPECT_EQ(Text("SELECT count(*)" + where), "1");
    g_answer = IxAlertOk;
    ASSERT_EQ(ui->DeleteFormat(tbfKeyObj(kPriceLines, 0)), 0) << log.All();
    // The second attempt asks again: an earlier Cancel is not remembered.
    EXPECT_EQ(g_alerts.size(), 2u);
    EXPECT_EQ(Text("SELECT count(*)" + where), "0");
}

// A direct table is drawn up in the matrix dialog (a double here) and keeps its matrix in its
// mark; a cancelled matrix dialog puts nothing into the story.
TEST_F(ModTableUITest, ADirectTableKeepsItsMatrixInItsMarkAndACancelledMatrixDialogPutsNothing) {
    ComponentText(u"Dinner set with six pieces\r");
    const std::u16string before = Text();
    // Another element's table data were the last loaded: the dialog gets the dinner set's.
    constexpr int32_t kCutlerySet = 16500103;
    ::Document *loaded = nullptr;
    ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kCutlerySet, kBase), nullptr,
                                                       &loaded, 2, 63),
              0)
        << log.All();
    LayProTableData *cutlery = nullptr;
    ASSERT_EQ(module->PrepareTableData(Document(), proKeyObj(kCutlerySet, kBase), cutlery, 1, 0), 0) << log.All();
    int32_t matrixDialogs = 0;
    // The matrix of a direct table is not stored under a name of its own, so the dialog gets
    // neither a name to fill in nor other names to compare with.
    ui->GetDialogs().tableMatrix = [&](LayProTableData *data, TableMatrix3 &matrix, int32_t, int32_t, const ZTWString &,
                                       ZTWString *name, LBObjArr *others, int32_t) -> int32_t {
        ++matrixDialogs;
        EXPECT_NE(data, nullptr);
        if (data) {
            // The cutlery set was prepared just before. This proves that the element at the caret
            // is loaded again before the dialog opens.
            EXPECT_TRUE(data->ElementKey.IsEqual(proKeyObj(kDinnerSet, kBase)));
        }
        EXPECT_EQ(name, nullptr);
        EXPECT_EQ(others, nullptr);
        EXPECT_FALSE(matrix.IsEmpty()) << "the chosen matrix is the start";
        // The counter has already been raised: the first call cancels, the second gives OK.
        return matrixDialogs == 1 ? ZTErr::CMDCANC : 0;
    };
    ui->GetDialogs().insertTable = [](ModTableUI::InsertLayout &layout) -> int32_t {
        layout.arrangement = 1;
        layout.delimiter = ZTWString(u" | ");
        return 0;
    };
    TableParams params;
    params.matrixKey = kPriceMatrix;
    params.formatLayout = 1;
    Select(11, 11);
    // The last argument asks for a direct table; the other insert tests pass 0. Cancelling its
    // matrix dialog is reported as 0, like Cancel in the insert dialog.
    EXPECT_EQ(ui->InsertAtCursor(Document(), params, 1), 0);
    EXPECT_EQ(matrixDialogs, 1);
    EXPECT_TRUE(TableMarks().empty());
    EXPECT_EQ(Text(), before);

    Select(11, 11);
    ASSERT_EQ(ui->InsertAtCursor(Document(), params, 1), 0) << log.All();
    EXPECT_EQ(matrixDialogs, 2);
    ASSERT_EQ(TableMarks().size(), 1u);
    const Range table = TableMarks()[0];
    Select(table.start + 1, table.start + 1);
    TableContext context;
    ASSERT_EQ(ui->GetTableContext(Document(), context), 0);
    EXPECT_EQ(context.IsPlacedTable, 1);
    // A direct table has no stored matrix or format, and -1 in both keys says so. The palette uses
    // the same value to tell it from a stored matrix.
    EXPECT_EQ(context.MatrixKey, -1);
    EXPECT_EQ(context.FormatKey, -1);
    // Text, mark and the matrix kept in the mark were placed as one step.
    ASSERT_TRUE(host.driver.Undo(doc));
    EXPECT_EQ(Text(), before);
}

// The receiver hands the current-context module's table context to the palette; a payload that
// does not read is shown and leaves the palette as it was.
TEST_F(ModTableUITest, TheReceiverGivesTheContextToThePaletteAndShowsAPayloadThatDoesNotRead) {
    ASSERT_EQ(ui->CreatePalettes(), 0);
    PalTable *palette = ui->GetPalette();
    ASSERT_NE(palette, nullptr);
    // The product, the selected text and the insertion flag are set so that the comparison below
    // has something to tell apart from an empty context.
    TableContext sent;
    sent.ProductKey = proKeyObj(kDinnerSet, kBase);
    sent.SelText = ZTWString(u"Ab");
    sent.IsTextInsertPoint = 1;
    // Writes the fields into the context's own buffer. It has to come before GetBuffer, from which
    // both readers below are fed.
    ASSERT_EQ(sent.Write(), 0);
    ModTableUIMsgEventReceiver receiver(*ui);
    IxStorageReader whole(&sent.GetBuffer());
    EXPECT_EQ(receiver.OnMessage(MessageIds::kCurrentTableContext, whole), 0);
    EXPECT_TRUE(palette->GetContext() == sent);
    EXPECT_TRUE(g_alerts.empty());

    ZTBuffer cut;
    // Three bytes are missing at the end, so reading starts well and fails before the context is
    // complete.
    ASSERT_EQ(cut.SetData(sent.GetBuffer().GetData(), sent.GetBuffer().GetSize() - 3), 0);
    IxStorageReader broken(&cut);
    // The failed read is answered with 0 as well. The user learns of it from the alert, and the
    // sender does not.
    EXPECT_EQ(receiver.OnMessage(MessageIds::kCurrentTableContext, broken), 0);
    EXPECT_EQ(g_alerts.size(), 1u);
    // The palette still holds the whole context from the first message, so no half-read values may
    // reach it.
    EXPECT_TRUE(palette->GetContext() == sent);
    // The text compares case by case.
    TableContext lower(sent);
    // A copy that differs in one letter's case, "ab" against "Ab", must count as a different
    // context.
    lower.SelText = ZTWString(u"ab");
    EXPECT_TRUE(lower != sent);
}

// The palette's enabled controls, one case per row of its rules.
TEST(PalTableStatesTest, TheEnabledControlsFollowTheContextTheChoiceAndTheRight) {
    using Inputs = PalTable::Inputs;
    using States = PalTable::States;
    // Names one field of the result by a member pointer, so each row checks a single control and
    // its failure names the rule.
    struct Case {
        const char *name;
        Inputs in;
        int32_t States::*control;
        int32_t enabled;
    };
    // The starting inputs grant everything, with a product, the text tool and a database context,
    // but nothing is placed or chosen. A row changes just what its rule depends on.
    auto with = [](auto change) {
        Inputs in;
        in.product = 1;
        in.textTool = 1;
        in.dbContext = 1;
        in.mayUpdate = 1;
        in.mayChange = 1;
        in.right = 1;
        change(in);
        return in;
    };
    // The keys 7 and 5 stand for some stored matrix and format, -1 for the direct table and -10
    // for the entry of all formats. Compare the rows that differ in one input: without the right
    // an insertion point gives 0, and with format 5 added it gives 1. Deleting works without a
    // product, while creating a matrix does not.
    const Case cases[] = {
        {"insert: a placed table the user may change", with([](Inputs &i) { i.placed = 1; }), &States::insertUpdate, 1},
        {"insert: a placed table in a document the user may not change",
         with([](Inputs &i) { i.placed = 1, i.mayChange = 0; }), &States::insertUpdate, 0},
        {"insert: an insertion point where the matrix applies",
         with([](Inputs &i) { i.insertPoint = 1, i.insertable = 1; }), &States::insertUpdate, 1},
        {"insert: an insertion point where the matrix does not apply", with([](Inputs &i) { i.insertPoint = 1; }),
         &States::insertUpdate, 0},
        {"insert: no right and no format", with([](Inputs &i) { i.insertPoint = 1, i.insertable = 1, i.right = 0; }),
         &States::insertUpdate, 0},
        {"insert: no right but a format",
         with([](Inputs &i) { i.insertPoint = 1, i.insertable = 1, i.right = 0, i.formatKey = 5; }),
         &States::insertUpdate, 1},
        {"insert: neither table nor insertion point", with([](Inputs &i) { i.insertable = 1; }), &States::insertUpdate,
         0},
        {"select in document: a placed table", with([](Inputs &i) { i.placed = 1; }), &States::selectInDocument, 1},
        {"select in document: none", with([](Inputs &) {}), &States::selectInDocument, 0},
        {"direct table: an insertion point", with([](Inputs &i) { i.insertPoint = 1; }), &States::createDirect, 1},
        {"direct table: without the text tool", with([](Inputs &i) { i.insertPoint = 1, i.textTool = 0; }),
         &States::createDirect, 0},
        {"new: product and right", with([](Inputs &) {}), &States::newMatrix, 1},
        {"new: no right", with([](Inputs &i) { i.right = 0; }), &States::newMatrix, 0},
        {"new: no product", with([](Inputs &i) { i.product = 0; }), &States::newMatrix, 0},
        {"duplicate: a matrix", with([](Inputs &i) { i.matrixKey = 7; }), &States::duplicate, 1},
        {"duplicate: the direct table", with([](Inputs &i) { i.matrixKey = -1; }), &States::duplicate, 1},
        {"duplicate: <none>", with([](Inputs &) {}), &States::duplicate, 0},
        {"duplicate: <all formats>", with([](Inputs &i) { i.matrixKey = -10; }), &States::duplicate, 0},
        {"delete: a stored matrix", with([](Inputs &i) { i.matrixKey = 7, i.product = 0; }), &States::remove, 1},
        {"delete: the direct table", with([](Inputs &i) { i.matrixKey = -1; }), &States::remove, 0},
        {"delete: no right", with([](Inputs &i) { i.matrixKey = 7, i.right = 0; }), &States::remove, 0},
        {"read: a placed table of a stored matrix", with([](Inputs &i) { i.placed = 1, i.contextMatrix = 7; }),
         &States::readFromDocument, 1},
        {"read: a placed direct table", with([](Inputs &i) { i.placed = 1, i.contextMatrix = -1; }),
         &States::readFromDocument, 0},
        {"read: updates not allowed", with([](Inputs &i) { i.placed = 1, i.contextMatrix = 7, i.mayUpdate = 0; }),
         &States::readFromDocument, 0},
        {"edit: a stored format", with([](Inputs &i) { i.formatKey = 5; }), &States::edit, 1},
        {"edit: a direct table without the right", with([](Inputs &i) { i.formatKey = -1, i.right = 0; }),
         &States::edit, 1},
        {"edit: a direct table without updates",
         with([](Inputs &i) { i.formatKey = -1, i.right = 0, i.mayUpdate = 0; }), &States::edit, 0},
        {"edit: no matrix and no format", with([](Inputs &) {}), &States::edit, 0},
        {"edit: no product", with([](Inputs &i) { i.formatKey = 5, i.product = 0; }), &States::edit, 0},
        {"merge: a readable cell range", with([](Inputs &i) { i.cellRange = 1; }), &States::mergeCells, 1},
        {"merge: none", with([](Inputs &) {}), &States::mergeCells, 0},
        {"group popups: no product", with([](Inputs &i) { i.product = 0; }), &States::groupPopups, 0},
        {"matrix popups: a database document", with([](Inputs &i) { i.product = 0; }), &States::matrixPopups, 1},
        {"matrix popups: no database context", with([](Inputs &i) { i.dbContext = 0; }), &States::matrixPopups, 0},
        {"table kind: a placed table", with([](Inputs &i) { i.placed = 1; }), &States::tableKind, 0},
        {"table kind: an insertion point", with([](Inputs &i) { i.insertPoint = 1; }), &States::tableKind, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The states follow from the inputs alone, so this test needs no session, document or
        // palette object.
        EXPECT_EQ(PalTable::ComputeStates(c.in).*(c.control), c.enabled);
    }
}

} // namespace mod_table_ui_test
