// The placeholder updates on the headless host with a session on a copy of the demo database: a
// story of the weekly flyer with placeholders over stale texts inside the fruit stand's component
// mark, brought up to date as one command through the host command path. What the story shows
// afterwards (text and placeholder marks), the counts, the report line, a second run, undo, the
// removed, converted and damaged placeholders and the rights of a restricted user are looked at.
#include "app/core/DocumentCheckLogEntry.h"
#include "app/core/FrontDocumentSeam.h"
#include "base/core/container/ZTObjArr.h"
#include "db/LongKeyObj.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "host/core/InUIDRefConvert.h"
#include "host/core/InUtilsRoutines.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/PlhMark.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxMarkType.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "ix/utils/IxStoryUtils.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "app/contracts/IModBatch.h"
#include "app/contracts/IModTable.h"
#include "app/core/UnattendedWork.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "modules/fields/CmdPutFieldIntoDoc.h"
#include "modules/fields/CmdUpdateAllFields.h"
#include "modules/fields/CmdUpdateFields.h"
#include "modules/fields/FieldUpdateProgress.h"
#include "modules/fields/ModField.h"
#include "modules/fieldsui/ModFieldUI.h"
#include "modules/fieldsui/ModFieldDocDragReceiver.h"
#include "modules/context/ModContext.h"
#include "app/core/PlhMessage.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/stream/ZTBuffer.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "managers/objects/plhData.h"
#include "managers/objects/Article.h"
#include "managers/objects/Price.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientPrsMgr.h"
#include "datamodel/artData.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/HostTools.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "app/core/StoryMarkEdits.h"
#include "modules/fields/CmdSaveColorFields.h"
#include "tests/app/host/MarkedStorySession.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/support/BatchModuleDouble.h"
#include "tests/support/DemoSession.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TableModuleDouble.h"

#include "platform/hostsim/model/common/HostLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace field_update_commands_test {

using markhost::MarkHost;

// The weekly flyer's variant file and catalogue variant; the fruit stand and its component.
constexpr int32_t kFlyerFile = 18900600;
constexpr int32_t kTemplate = 7700001;
constexpr int32_t kVariant = 18900200;
constexpr int32_t kFruitStand = 18901000;
constexpr int32_t kComponent = 18905001;

struct Placed {
    std::string text;
    char kind, field;
    bool operator==(const Placed &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Placed &p) {
    return out << "'" << p.text << "' " << p.kind << p.field;
}

// The document object the seam finds for any host document: the test's.
Document *g_documentObject = nullptr;
Document *TheDocument(DataModelFactory *, const IxUIDRef &) {
    return g_documentObject;
}
FrontDocumentRoutines TestRoutines() {
    FrontDocumentRoutines routines{};
    routines.getDocDbContext = TheDocument;
    return routines;
}

class RecordedProgress : public FieldUpdateProgress {
public:
    void Start(const ZTWString &text) override { steps.push_back("start " + demosession::S(text)); }
    void Step(int32_t percent, const ZTWString &text) override {
        steps.push_back(std::to_string(percent) + " " + demosession::S(text));
    }
    void End() override { steps.push_back("end"); }
    std::vector<std::string> steps;
};

class FieldUpdateCommandsTest : public hosttest::MarkedStorySession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        BeforeLoad();
        fields = std::make_unique<ModField>(factory);
        ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kFruitStand, kVariant),
                                                           nullptr, &flyer, 2, 63),
                  0)
            << log.All();
        ASSERT_NE(flyer, nullptr);
    }
    // Changes of the database copy that the loaded objects are to see.
    virtual void BeforeLoad() {}
    void TearDown() override {
        g_documentObject = nullptr;
        fields.reset();
        EditorSession::TearDown();
    }

    // A frame whose story is the segments' text: each segment with a mark gets a placeholder over
    // it, and the component mark covers the segments before the first one marked outside.
    void MakeStory(const std::vector<std::pair<std::u16string, PlhMark>> &segments, size_t componentEnd) {
        size_t componentLength = 0;
        if (componentEnd <= segments.size())
            for (size_t i = 0; i < componentEnd; ++i)
                componentLength += segments[i].first.size();
        MakeMarkedStory(segments, KomMark(kComponent, kFruitStand, kVariant), static_cast<int32_t>(componentLength));
    }
    // Every placeholder of the story: the text it covers and what it names.
    std::vector<Placed> Placeholders() {
        std::vector<Placed> out;
        for (const auto &[text, mark] : MarkedRuns())
            out.push_back({text, mark.plhtype, mark.plhfield});
        return out;
    }
    FieldUpdateCounts Update(int32_t report = 1) {
        FieldUpdateCounts counts;
        IxUIDRefList frames(Frame());
        EXPECT_EQ(fields->StartUpdateFieldsCounting(Doc(), flyer, flyer->GetTemplate(), frames, report, 0, &counts), 0)
            << log.All();
        return counts;
    }
    std::vector<int32_t> FlyerLogEntries() {
        struct OfFile : public ZTSelector2 {
            int32_t Match(const ZTObject *obj) const override {
                const auto *entry = dynamic_cast<const DocumentCheckLogEntry *>(obj);
                return entry && entry->GetFile() == kFlyerFile ? 1 : 0;
            }
            int32_t Compare(const ZTObject *, const ZTObject *) const override { return 0; }
        };
        ZTObjArr keys;
        EXPECT_EQ(LogMgr(factory).SelectLogEntries(OfFile(), keys), 0);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (const auto *key = dynamic_cast<const LongKeyObj *>(keys.GetAt(i)))
                out.push_back(key->keyi);
        return out;
    }

    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, TestRoutines()};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    // Made last, so that it is the handler the log lines go to.
    testsupport::ErrorRecorder lines;
    std::unique_ptr<ModField> fields;
    Document *flyer = nullptr;
};

const PlhMark kPlain;

// The stand's name, its flash-price article's name and price over stale texts, a mark naming no
// field and an element field outside the component.
std::vector<std::pair<std::u16string, PlhMark>> StaleFlyer() {
    return {{u"Name ", kPlain}, {u"old stand", PlhMark('0', 'C')}, {u"; ", kPlain}, {u"old goods", PlhMark('1', 'C')},
            {u"; ", kPlain},    {u"0,00", PlhMark('2', 'A')},      {u"; ", kPlain}, {u"raw text", PlhMark('0', 'Z')},
            {u" | ", kPlain},   {u"nobody", PlhMark('0', 'C')}};
}
constexpr size_t kStaleComponentEnd = 9;

TEST_F(FieldUpdateCommandsTest, EachPlaceholderEndsInItsOutcomeUnderItsMark) {
    MakeStory(StaleFlyer(), kStaleComponentEnd);
    ASSERT_FALSE(HasFatalFailure());
    const std::string before = Text();
    const FieldUpdateCounts counts = Update();
    EXPECT_EQ(Text(), "Name Stand: Fruit stand; Williams pears; 2,99; raw text | ");
    // The updated texts keep their marks; the mark naming no field is plain text now, the empty
    // placeholder is gone with its text.
    const std::vector<Placed> expected = {
        {"Stand: Fruit stand", '0', 'C'}, {"Williams pears", '1', 'C'}, {"2,99", '2', 'A'}};
    EXPECT_EQ(Placeholders(), expected);
    EXPECT_EQ(counts.checked, 5);
    EXPECT_EQ(counts.updated, 3);
    EXPECT_EQ(counts.removed, 1);
    EXPECT_EQ(counts.converted, 1);
    EXPECT_EQ(counts.errors, 0);
    EXPECT_EQ(lines.LinesWith("Placeholder check for 5 fields, 3 updated, 1 rwemoved, 1 to text").size(), 1u)
        << log.All();

    // Nothing stale is left: a second run replaces nothing.
    lines.ClearLines();
    const FieldUpdateCounts again = Update();
    EXPECT_EQ(again.checked, 3);
    EXPECT_EQ(again.updated, 0);
    EXPECT_EQ(again.removed + again.converted + again.errors, 0);
    EXPECT_EQ(Placeholders(), expected);
    EXPECT_EQ(lines.LinesWith("Placeholder check for 3 fields").size(), 1u) << log.All();
    EXPECT_TRUE(lines.LinesWith("updated").empty()) << lines.All();

    // One undo step per update: the second took nothing, the first gives the stale story back.
    ASSERT_TRUE(marks.host.driver.Undo(db));
    ASSERT_TRUE(marks.host.driver.Undo(db));
    EXPECT_EQ(Text(), before);
    const std::vector<Placed> stale = {{"old stand", '0', 'C'},
                                       {"old goods", '1', 'C'},
                                       {"0,00", '2', 'A'},
                                       {"raw text", '0', 'Z'},
                                       {"nobody", '0', 'C'}};
    EXPECT_EQ(Placeholders(), stale);
}

// The table module as the field module sees it: a table placeholder's text, and the page items
// whose tables it is told to make again.
class PlaceholderTables : public IxModule, public testsupport::TableModuleDouble {
public:
    PlaceholderTables() : IxModule(1026) {}
    void PutPlaceholderTablesInItems(const IxUIDRef &, const IxUIDRefList &items) override {
        for (int32_t i = 0; i < items.GetCount(); ++i)
            regenerated.push_back(*items.GetAt(i));
    }
    int32_t GetPlaceholderText(const IxUIDRef &document, const PlhMark &mark, ZTWString &text, int32_t &flag) override {
        const IxLayObjErrHandler *errors = GetLayObjErrHandler(document);
        alertsDuring.push_back(errors ? errors->IsInteractive() : -1);
        formats.push_back(mark.tbfkeyi);
        text = ZTWString(u"Table: Prices");
        flag = putAgain;
        return 0;
    }
    int32_t putAgain = 0;
    std::vector<int32_t> formats;
    std::vector<IxUIDRef> regenerated;
    std::vector<int32_t> alertsDuring;
};

class BatchWithJobs : public IxModule, public testsupport::BatchModuleDouble {
public:
    BatchWithJobs() : IxModule(1028) { jobs = 1; }
};

IxModuleManager *g_tableModules = nullptr;
IxSessionData TableSession() {
    IxSessionData data;
    data.moduleManager = [] { return g_tableModules; };
    return data;
}

// A table placeholder shows what the table module names it; the frames of those whose table the
// module is to put again go to it after the walk. Without the module it has no text and goes.
TEST_F(FieldUpdateCommandsTest, TablePlaceholdersTakeTheTableModulesTextAndTables) {
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, TableSession};
    struct Case {
        const char *name;
        bool module;
        int32_t putAgain;
        const char *text;
        std::vector<Placed> placed;
        size_t regenerated;
    };
    const Case cases[] = {
        {"no table module", false, 0, "Goods ", {}, 0},
        {"replaced", true, 0, "Goods Table: Prices", {{"Table: Prices", 'T', 'T'}}, 0},
        {"put again", true, 1, "Goods Table: Prices", {{"Table: Prices", 'T', 'T'}}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        IxModuleManager modules;
        g_tableModules = &modules;
        PlaceholderTables *tables = c.module ? new PlaceholderTables : nullptr; // the manager owns it
        if (tables)
            tables->putAgain = c.putAgain;
        PlhMark table('T', 'T');
        table.tbfkeyi = 7;
        MakeStory({{u"Goods ", kPlain}, {u"old table", table}}, 2);
        ASSERT_FALSE(HasFatalFailure());
        Update();
        EXPECT_EQ(Text(), c.text) << log.All();
        EXPECT_EQ(Placeholders(), c.placed);
        if (tables) {
            EXPECT_EQ(tables->formats, std::vector<int32_t>{7});
            ASSERT_EQ(tables->regenerated.size(), c.regenerated);
            if (c.regenerated)
                EXPECT_EQ(tables->regenerated[0], Frame());
        }
        g_tableModules = nullptr;
    }

    // A put during a batch print: the document's layout errors go to the log while it runs, and
    // are shown again after it.
    IxPlugin plugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS"));
    IxModuleManager modules;
    g_tableModules = &modules;
    auto *tables = new PlaceholderTables;
    for (const bool batch : {false, true}) {
        if (batch)
            new BatchWithJobs;
        MakeStory({{u"Goods ", kPlain}}, 1);
        ASSERT_FALSE(HasFatalFailure());
        PlhMark table('T', 'T');
        table.tbfkeyi = 7;
        auto *command = new CmdPutFieldIntoDoc(fields.get(), table);
        command->SetDocument(Doc(), flyer, flyer->GetTemplate());
        command->SetSelection(Frame(), Story(), 6, 6);
        EXPECT_EQ(IxCmdUtils::ProcessCommand(Doc(), command), 0) << log.All();
        EXPECT_EQ(Text(), "Goods Table: Prices");
        ASSERT_NE(GetLayObjErrHandler(Doc()), nullptr);
        EXPECT_EQ(GetLayObjErrHandler(Doc())->IsInteractive(), 1);
    }
    EXPECT_EQ(tables->alertsDuring, (std::vector<int32_t>{1, 0}));
    // An update while the batch print runs keeps the alerts off as well.
    PlhMark table('T', 'T');
    table.tbfkeyi = 7;
    MakeStory({{u"Goods ", kPlain}, {u"old table", table}}, 2);
    ASSERT_FALSE(HasFatalFailure());
    Update();
    EXPECT_EQ(Text(), "Goods Table: Prices");
    EXPECT_EQ(tables->alertsDuring, (std::vector<int32_t>{1, 0, 0}));
    EXPECT_EQ(GetLayObjErrHandler(Doc())->IsInteractive(), 1);
    g_tableModules = nullptr;
}

// The host command path as the update after a component's modification uses it: the plain flag
// of each update command is noted before the host runs it.
IxProcessCommandFn g_runUpdate = nullptr;
std::vector<int16_t> g_updatePlain;
int32_t NoteUpdatePlain(const IxUIDRef &target, IxCommand *command, int16_t plain) {
    if (dynamic_cast<CmdUpdateFields *>(command))
        g_updatePlain.push_back(plain);
    return g_runUpdate(target, command, plain);
}

// The update that follows a modified component runs outside the undo history and brings the
// placeholders up to date as the usual update does.
TEST_F(FieldUpdateCommandsTest, TheUpdateAfterAModificationRunsOutsideTheUndoHistory) {
    MakeStory(StaleFlyer(), kStaleComponentEnd);
    ASSERT_FALSE(HasFatalFailure());
    g_runUpdate = IxProcessCommandSlot.Get();
    ASSERT_NE(g_runUpdate, nullptr);
    g_updatePlain.clear();
    testsupport::ScopedSlot<IxProcessCommandFn> noted{IxProcessCommandSlot, &NoteUpdatePlain};
    IxUIDRefList frames(Frame());
    EXPECT_EQ(fields->UpdateFieldsOutsideUndo(Doc(), flyer, flyer->GetTemplate(), frames), 0) << log.All();
    EXPECT_EQ(g_updatePlain, std::vector<int16_t>{0});
    EXPECT_EQ(Text(), "Name Stand: Fruit stand; Williams pears; 2,99; raw text | ");
}

TEST_F(FieldUpdateCommandsTest, TheReportLineNamesOnlyWhatHappened) {
    const struct {
        FieldUpdateCounts counts;
        const char *line;
    } cases[] = {
        {{10, 2, 0, 0, 0}, "Placeholder check for 10 fields, 2 updated"},
        {{0, 0, 0, 0, 0}, "Placeholder check for 0 fields"},
        {{7, 0, 1, 2, 3}, "Placeholder check for 7 fields, 1 rwemoved, 2 to text, 3 errors"},
        {{4, 1, 1, 1, 1}, "Placeholder check for 4 fields, 1 updated, 1 rwemoved, 1 to text, 1 errors"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(std::string(CmdUpdateFields::ReportLine(c.counts).GetText()), c.line);
}

TEST_F(FieldUpdateCommandsTest, NoReportLineWithoutTheFlag) {
    MakeStory(StaleFlyer(), kStaleComponentEnd);
    ASSERT_FALSE(HasFatalFailure());
    const FieldUpdateCounts counts = Update(0);
    EXPECT_EQ(counts.updated, 3);
    EXPECT_TRUE(lines.LinesWith("Placeholder check for").empty()) << log.All();
}

// A mark whose record cannot be read goes with its text and is shown; the placeholders after it
// are still updated. The component mark around both keeps its extent.
TEST_F(FieldUpdateCommandsTest, ADamagedMarkIsDeletedAndTheWalkGoesOn) {
    MakeStory({{u"Name ", kPlain}, {u"broken", kPlain}, {u"; ", kPlain}, {u"old stand", PlhMark('0', 'C')}}, 4);
    ASSERT_FALSE(HasFatalFailure());
    // A kind the record reader does not know.
    ASSERT_EQ(MarkHost::CreateMark(db, story, IxMarkType::PlhMark, 5, 6, MarkHost::Record({0, 0, 0, 2, '?', 'A'})), 0);
    const FieldUpdateCounts counts = Update();
    EXPECT_EQ(Text(), "Name ; Stand: Fruit stand");
    const std::vector<Placed> expected = {{"Stand: Fruit stand", '0', 'C'}};
    EXPECT_EQ(Placeholders(), expected);
    EXPECT_EQ(counts.checked, 1);
    EXPECT_EQ(counts.updated, 1);
    EXPECT_EQ(alerts.Questions().size(), 1u);
    KomMark component;
    int32_t start = -1, end = -1;
    EXPECT_EQ(IxMarkTextUtils::GetMarkAt(Story(), 0, start, end, component), 1);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 25);
    // The check log takes entries only for a database document; without one the update goes on
    // and nothing is filed.
    EXPECT_EQ(FlyerLogEntries().size(), 0u);
}

// A mark record cut short is of no storage type the reader takes: the alert says the placeholder
// was deleted. Another damage keeps the error's own detail.
TEST_F(FieldUpdateCommandsTest, ACutShortMarkIsReportedAsDeleted) {
    const struct {
        std::initializer_list<uint8_t> record;
        const char *detail;
    } cases[] = {
        {{0, 0}, "Damaged placeholder was deleted from document."},
        {{0, 0, 0, 2, '?', 'A'}, ""},
    };
    for (const auto &c : cases) {
        MakeStory({{u"Name ", kPlain}, {u"broken", kPlain}, {u" end", kPlain}}, 2);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(MarkHost::CreateMark(db, story, IxMarkType::PlhMark, 5, 6, MarkHost::Record(c.record)), 0);
        alerts.Questions().clear();
        Update();
        EXPECT_EQ(Text(), "Name  end");
        ASSERT_EQ(alerts.Questions().size(), 1u);
        EXPECT_EQ(alerts.Questions()[0].detail, c.detail) << alerts.Questions()[0].text;
    }
}

// An empty placeholder right after another mark's end takes nothing of that mark along.
TEST_F(FieldUpdateCommandsTest, RemovingAPlaceholderKeepsTheMarkBeforeIt) {
    MakeStory({{u"Name ", kPlain}, {u"old stand", PlhMark('0', 'C')}, {u"nobody", PlhMark('0', 'C')}}, 2);
    ASSERT_FALSE(HasFatalFailure());
    const FieldUpdateCounts counts = Update();
    EXPECT_EQ(counts.updated, 1);
    EXPECT_EQ(counts.removed, 1);
    EXPECT_EQ(Text(), "Name Stand: Fruit stand");
    const std::vector<Placed> expected = {{"Stand: Fruit stand", '0', 'C'}};
    EXPECT_EQ(Placeholders(), expected);
    KomMark component;
    int32_t start = -1, end = -1;
    EXPECT_EQ(IxMarkTextUtils::GetMarkAt(Story(), 0, start, end, component), 1);
    EXPECT_EQ(end, 23);
}

// Each update takes its template's separator into its own requests.
TEST_F(FieldUpdateCommandsTest, TheDecimalSeparatorComesFromTheTemplateForEachUpdate) {
    EXPECT_EQ(CmdUpdateFields::TemplateDecimalSeparator(nullptr, nullptr), u'.');
    DocTemplate *docTemplate = flyer->GetTemplate();
    ASSERT_NE(docTemplate, nullptr);
    const ZTWString delimiter = docTemplate->GetDefinitionDpg(flyer->GetKvtKey());
    EXPECT_EQ(CmdUpdateFields::TemplateDecimalSeparator(flyer, docTemplate),
              delimiter.IsEmpty() ? u'.' : delimiter.GetAt(0));
    // The separator is the command's: a new request carries it; nothing program-wide changes.
    CmdUpdateFields first(fields.get()), second(fields.get());
    first.SetDecimalSeparator(u',');
    EXPECT_EQ(first.NewParam().decimalSeparator, u',');
    EXPECT_EQ(second.NewParam().decimalSeparator, u'.');
}

TEST_F(FieldUpdateCommandsTest, TheProgressCountsStoriesBeforeEachOne) {
    MakeStory(StaleFlyer(), kStaleComponentEnd);
    ASSERT_FALSE(HasFatalFailure());
    RecordedProgress progress;
    auto *command = new CmdUpdateFields(fields.get());
    command->SetDocument(Doc(), flyer, flyer->GetTemplate());
    ASSERT_EQ(command->SetPageItems(IxUIDRefList(Frame())), 0);
    command->SetProgress(&progress);
    FieldUpdateCounts counts;
    command->SetCountsOut(&counts);
    ASSERT_EQ(IxCmdUtils::ProcessCommand(Doc(), command), 0);
    const std::vector<std::string> expected = {"start Update placeholders in text boxes: (%d of %d)",
                                               "0 Update placeholders in text boxes: (0 of 1)", "end"};
    EXPECT_EQ(progress.steps, expected);
    EXPECT_EQ(counts.updated, 3);
}

} // namespace field_update_commands_test

namespace field_update_commands_test {

// A restricted update changes only the fields whose definition carries the flag of its right: the
// stand name's definition here carries only the first flag. An empty placeholder stays unless
// the update may remove it.
class RestrictedFieldUpdateTest : public FieldUpdateCommandsTest {
protected:
    void BeforeLoad() override {
        Sql("UPDATE fdf SET fdfflgi = 16 WHERE fdfobjkeyi = 18900030 AND fdffldc = 'probezc'");
    }
};

TEST_F(RestrictedFieldUpdateTest, ARestrictedUpdateChangesOnlyTheFieldsWithItsFlag) {
    const struct {
        int32_t flag1, flag2, removeEmpty;
        const char *text;
        int32_t updated, removed;
    } cases[] = {
        {0, 1, 0, "Name old stand | nobody", 0, 0},
        {1, 0, 0, "Name Stand: Fruit stand | nobody", 1, 0},
        {0, 1, 1, "Name old stand | ", 0, 1},
        {0, 0, 0, "Name Stand: Fruit stand | ", 1, 1},
    };
    for (const auto &c : cases) {
        MakeStory(
            {{u"Name ", kPlain}, {u"old stand", PlhMark('0', 'C')}, {u" | ", kPlain}, {u"nobody", PlhMark('0', 'C')}},
            3);
        ASSERT_FALSE(HasFatalFailure());
        auto *command = new CmdUpdateFields(fields.get());
        command->SetDocument(Doc(), flyer, flyer->GetTemplate());
        command->SetUpdateFilters(c.flag1, c.flag2, c.removeEmpty);
        ASSERT_EQ(command->SetPageItems(IxUIDRefList(Frame())), 0);
        FieldUpdateCounts counts;
        command->SetCountsOut(&counts);
        ASSERT_EQ(IxCmdUtils::ProcessCommand(Doc(), command), 0);
        EXPECT_EQ(Text(), c.text) << c.flag1 << c.flag2 << c.removeEmpty;
        EXPECT_EQ(counts.checked, 2);
        EXPECT_EQ(counts.updated, c.updated) << c.flag1 << c.flag2 << c.removeEmpty;
        EXPECT_EQ(counts.removed, c.removed) << c.flag1 << c.flag2 << c.removeEmpty;
    }
}

} // namespace field_update_commands_test

namespace field_update_commands_test {

// Every text frame of the document is updated in one command; undone in one step.
TEST_F(FieldUpdateCommandsTest, UpdatingAllFieldsReachesEveryTextFrame) {
    MakeStory(StaleFlyer(), kStaleComponentEnd);
    ASSERT_FALSE(HasFatalFailure());
    const UID second = marks.host.driver.TextFrame(db, marks.host.driver.LayerOf(db), PMRect(0, 700, 600, 900));
    const UID secondStory = marks.host.driver.StoryOf(db, second);
    ASSERT_TRUE(marks.host.driver.SetStoryText(db, secondStory, u"Price 1,00"));
    const IxUIDRef secondHandle = UIDRefToIxUIDRef(UIDRef(db, secondStory));
    KomMark component(kComponent, kFruitStand, kVariant);
    ASSERT_EQ(IxMarkTextUtils::CreateMark(secondHandle, 0, 10, component), 0);
    PlhMark price('2', 'A');
    ASSERT_EQ(IxMarkTextUtils::CreateMark(secondHandle, 6, 4, price), 0);

    auto *command = new CmdUpdateAllFields(fields.get());
    command->SetDocument(Doc(), flyer, flyer->GetTemplate());
    command->SetOptions(1, 0);
    FieldUpdateCounts counts;
    command->SetCountsOut(&counts);
    ASSERT_EQ(IxCmdUtils::ProcessCommand(Doc(), command), 0);
    EXPECT_EQ(Text(), "Name Stand: Fruit stand; Williams pears; 2,99; raw text | ");
    EXPECT_EQ(demosession::S(ZTWString(MarkHost::Text(db, secondStory).c_str())), "Price 2,99\r");
    EXPECT_EQ(counts.checked, 6);
    EXPECT_EQ(counts.updated, 4);
    EXPECT_EQ(lines.LinesWith("Placeholder check for 6 fields, 4 updated, 1 rwemoved, 1 to text").size(), 1u)
        << lines.All();
    ASSERT_TRUE(marks.host.driver.Undo(db));
    EXPECT_EQ(demosession::S(ZTWString(MarkHost::Text(db, secondStory).c_str())), "Price 1,00\r");
    EXPECT_EQ(Text(), "Name old stand; old goods; 0,00; raw text | nobody");
}

// The nested-item pass, on after construction, reaches a text frame placed inside a graphic
// frame; switched off, only the spreads' own frames are updated.
TEST_F(FieldUpdateCommandsTest, TheNestedItemPassReachesATextFrameInsideAFrame) {
    MakeStory(StaleFlyer(), kStaleComponentEnd);
    ASSERT_FALSE(HasFatalFailure());
    const UID holder = marks.host.driver.Frame(db, marks.host.driver.LayerOf(db), PMRect(0, 700, 600, 900));
    const UID nested = marks.host.driver.TextFrame(db, marks.host.driver.LayerOf(db), PMRect(10, 710, 590, 890));
    UIDList moved(db);
    moved.Append(nested);
    ASSERT_TRUE(hostsim::HostLayout::Restructure(db, holder, moved));
    ASSERT_EQ(hostsim::HostLayout::GetParent(db, nested), holder);
    const UID nestedStory = marks.host.driver.StoryOf(db, nested);
    ASSERT_TRUE(marks.host.driver.SetStoryText(db, nestedStory, u"Price 1,00"));
    const IxUIDRef nestedHandle = UIDRefToIxUIDRef(UIDRef(db, nestedStory));
    KomMark component(kComponent, kFruitStand, kVariant);
    ASSERT_EQ(IxMarkTextUtils::CreateMark(nestedHandle, 0, 10, component), 0);
    PlhMark price('2', 'A');
    ASSERT_EQ(IxMarkTextUtils::CreateMark(nestedHandle, 6, 4, price), 0);
    const auto nestedText = [&] { return demosession::S(ZTWString(MarkHost::Text(db, nestedStory).c_str())); };

    ASSERT_EQ(fields->UpdateAllFieldsWith(Doc(), *flyer, flyer->GetTemplate(), 0, 0x7FFFFFFF, 0, 0, nullptr), 0);
    EXPECT_EQ(Text(), "Name Stand: Fruit stand; Williams pears; 2,99; raw text | ");
    EXPECT_EQ(nestedText(), "Price 1,00\r") << "off: the frame inside the frame is left";
    ASSERT_EQ(fields->UpdateAllFields(Doc(), *flyer, flyer->GetTemplate(), 0, 0x7FFFFFFF), 0);
    EXPECT_EQ(nestedText(), "Price 2,99\r") << "on: it is reached";
}

// The application's progress display: what it was told, and how deep its levels are.
class RecordedNotify : public ZTNotify {
public:
    int32_t Notify(const char *text, int16_t value) override {
        told.push_back(std::to_string(value) + " " + text + " at level " + std::to_string(GetLevel()));
        return 0;
    }
    int16_t GetShowLevel() override { return 1; }
    void Show(int32_t) override {}
    void Hide() override {}
    void SetHostBarFlag(int32_t) override {}
    int32_t WasCancelled() override { return 0; }
    std::vector<std::string> told;
};

// The update of all fields shows each frame's story on the progress display it is given, inside
// one level of its own; without one it shows nothing.
TEST_F(FieldUpdateCommandsTest, UpdatingAllFieldsShowsEachStoryOnTheGivenProgress) {
    MakeStory(StaleFlyer(), kStaleComponentEnd);
    ASSERT_FALSE(HasFatalFailure());
    const UID second = marks.host.driver.TextFrame(db, marks.host.driver.LayerOf(db), PMRect(0, 700, 600, 900));
    ASSERT_TRUE(marks.host.driver.SetStoryText(db, marks.host.driver.StoryOf(db, second), u"Price 1,00"));
    RecordedNotify notify;
    ASSERT_EQ(fields->UpdateAllFields(Doc(), *flyer, flyer->GetTemplate(), 0, 0x7FFFFFFF, &notify), 0);
    EXPECT_EQ(notify.told, (std::vector<std::string>{"0 Update placeholders in text boxes: (0 of 2) at level 1",
                                                     "50 Update placeholders in text boxes: (1 of 2) at level 1"}));
    EXPECT_EQ(notify.GetLevel(), 0);
    EXPECT_EQ(Text(), "Name Stand: Fruit stand; Williams pears; 2,99; raw text | ");
}

// The plain flag of each run of the whole update, the command then run as usual.
int32_t NoteUpdateAllPlain(const IxUIDRef &target, IxCommand *command, int16_t plain) {
    if (dynamic_cast<CmdUpdateAllFields *>(command))
        g_updatePlain.push_back(plain);
    return g_runUpdate(target, command, plain);
}

// The update of all fields outside the undo history runs as one bracketed command, shows its
// progress and brings every frame up to date as the usual update does.
TEST_F(FieldUpdateCommandsTest, UpdatingAllFieldsOutsideTheUndoHistoryRunsBracketed) {
    MakeStory(StaleFlyer(), kStaleComponentEnd);
    ASSERT_FALSE(HasFatalFailure());
    g_runUpdate = IxProcessCommandSlot.Get();
    ASSERT_NE(g_runUpdate, nullptr);
    g_updatePlain.clear();
    testsupport::ScopedSlot<IxProcessCommandFn> noted{IxProcessCommandSlot, &NoteUpdateAllPlain};
    RecordedNotify notify;
    ASSERT_EQ(fields->UpdateAllFieldsOutsideUndo(Doc(), flyer, flyer->GetTemplate(), &notify), 0) << log.All();
    EXPECT_EQ(g_updatePlain, std::vector<int16_t>{0});
    EXPECT_EQ(notify.told, (std::vector<std::string>{"0 Update placeholders in text boxes: (0 of 1) at level 1"}));
    EXPECT_EQ(Text(), "Name Stand: Fruit stand; Williams pears; 2,99; raw text | ");
}

// One placeholder at a text position: its new range comes back; a position outside every
// placeholder changes nothing.
TEST_F(FieldUpdateCommandsTest, OnePlaceholderAtATextPosition) {
    MakeStory(StaleFlyer(), kStaleComponentEnd);
    ASSERT_FALSE(HasFatalFailure());
    const struct {
        int32_t position;
        const char *text;
        int32_t start, length;
    } cases[] = {
        {17, "Name old stand; Williams pears; 0,00; raw text | nobody", 16, 14},
        {2, "Name old stand; Williams pears; 0,00; raw text | nobody", 0, 0},
    };
    for (const auto &c : cases) {
        auto *command = new CmdUpdateField(fields.get());
        command->SetDocument(Doc(), flyer, flyer->GetTemplate());
        command->SetPageItem(Frame());
        command->SetTextPosition(c.position);
        int32_t start = -1, length = -1;
        command->SetOutputs(&start, &length);
        ASSERT_EQ(IxCmdUtils::ProcessCommand(Doc(), command), 0);
        EXPECT_EQ(Text(), c.text) << c.position;
        EXPECT_EQ(start, c.start) << c.position;
        EXPECT_EQ(length, c.length) << c.position;
    }
}

// The article behind a placeholder: the flash-price article of the stand for its article and
// price fields (with the price number for the price), the mark's own article and price number
// for a fixed article's price; nothing for an element or document field, plain text, an article
// field outside any component, or a document without its database document.
TEST_F(FieldUpdateCommandsTest, TheArticleAtATextPositionFollowsTheKindOfItsPlaceholder) {
    constexpr int32_t kPears = 18902002, kCoxApples = 18902001;
    PlhMark fixedPrice('4', 'A');
    fixedPrice.artkeyi = kCoxApples;
    fixedPrice.prsnums = 2;
    MakeStory({{u"Name ", kPlain},
               {u"old stand", PlhMark('0', 'C')},
               {u"; ", kPlain},
               {u"old goods", PlhMark('1', 'C')},
               {u"; ", kPlain},
               {u"0,00", PlhMark('2', 'A')},
               {u"; ", kPlain},
               {u"9,99", fixedPrice},
               {u"; ", kPlain},
               {u"(9)", PlhMark('7', 'A')},
               {u" | ", kPlain},
               {u"nobody", PlhMark('1', 'C')}},
              11);
    ASSERT_FALSE(HasFatalFailure());
    g_documentObject = flyer;
    const struct {
        int32_t position;
        bool found;
        int32_t article, variant, price;
    } cases[] = {
        {6, false, 0, 0, 0},                 // the stand's name
        {17, true, kPears, kVariant, 0},     // the article's name
        {28, true, kPears, kVariant, 1},     // the flash price
        {34, true, kCoxApples, kVariant, 2}, // a fixed article's price
        {41, false, 0, 0, 0},                // the folio
        {2, false, 0, 0, 0},                 // plain text
        {47, false, 0, 0, 0},                // an article field outside the component
    };
    for (const auto &c : cases) {
        ArticleAtPosition at;
        at.articleKey = at.priceNumber = -1;
        EXPECT_EQ(fields->GetArticleAtPosition(Doc(), Frame(), Story(), c.position, at), c.found) << c.position;
        EXPECT_EQ(at.found, c.found) << c.position;
        EXPECT_EQ(at.articleKey, c.article) << c.position;
        EXPECT_EQ(at.variantKey, c.variant) << c.position;
        EXPECT_EQ(at.priceNumber, c.price) << c.position;
    }
    g_documentObject = nullptr;
    ArticleAtPosition at;
    EXPECT_FALSE(fields->GetArticleAtPosition(Doc(), Frame(), Story(), 17, at));
    EXPECT_EQ(at.articleKey, 0);
}

// Blank marks keep the text and name no field: a later update leaves them alone.
TEST_F(FieldUpdateCommandsTest, BlankMarksNameNoField) {
    MakeStory(StaleFlyer(), kStaleComponentEnd);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(fields->BlankDocumentMarks(Doc()), 0);
    EXPECT_TRUE(Placeholders().empty());
    const FieldUpdateCounts counts = Update();
    EXPECT_EQ(counts.checked, 0);
    EXPECT_EQ(Text(), "Name old stand; old goods; 0,00; raw text | nobody");
    // The component mark is not the field module's.
    KomMark component;
    int32_t start = -1, end = -1;
    EXPECT_EQ(IxMarkTextUtils::GetMarkAt(Story(), 0, start, end, component), 1);
    EXPECT_EQ(end, 44);
}

} // namespace field_update_commands_test

namespace field_update_commands_test {

struct PutCase {
    const char *label;
    int32_t start, end;
    int32_t replace;
    PlhMark mark;
    int32_t result;
    const char *text;
    std::vector<Placed> placeholders;
    int32_t rangeStart, rangeEnd;
};

// A placeholder put at the caret or over a selection: its text under its mark, the range it
// took, and one undo for the whole; a getter error puts nothing.
TEST_F(FieldUpdateCommandsTest, PuttingAPlaceholderAtTheSelection) {
    const PutCase cases[] = {
        {"caret",
         5,
         5,
         1,
         PlhMark('0', 'C'),
         0,
         "Name Stand: Fruit stand; old goods; 0,00 end",
         {{"Stand: Fruit stand", '0', 'C'}, {"old goods", '1', 'C'}, {"0,00", '2', 'A'}},
         5,
         23},
        {"one placeholder replaced",
         7,
         16,
         1,
         PlhMark('2', 'A'),
         0,
         "Name ; 2,99; 0,00 end",
         {{"2,99", '2', 'A'}, {"0,00", '2', 'A'}},
         7,
         11},
        {"widened over two",
         9,
         20,
         1,
         PlhMark('1', 'C'),
         0,
         "Name ; Williams pears end",
         {{"Williams pears", '1', 'C'}},
         7,
         21},
        {"inserted before the selection",
         7,
         16,
         0,
         PlhMark('2', 'A'),
         0,
         "Name ; 2,99old goods; 0,00 end",
         {{"2,99", '2', 'A'}, {"old goods", '1', 'C'}, {"0,00", '2', 'A'}},
         7,
         11},
        {"outside the component",
         26,
         26,
         1,
         PlhMark('0', 'C'),
         VESKNGERR_PZH_EMPTY,
         "Name ; old goods; 0,00 end",
         {{"old goods", '1', 'C'}, {"0,00", '2', 'A'}},
         -1,
         -1},
    };
    for (const PutCase &c : cases) {
        MakeStory({{u"Name ", kPlain},
                   {u"; ", kPlain},
                   {u"old goods", PlhMark('1', 'C')},
                   {u"; ", kPlain},
                   {u"0,00", PlhMark('2', 'A')},
                   {u" end", kPlain}},
                  5);
        ASSERT_FALSE(HasFatalFailure());
        const std::string before = Text();
        auto *command = new CmdPutFieldIntoDoc(fields.get(), c.mark);
        command->SetDocument(Doc(), flyer, flyer->GetTemplate());
        command->SetSelection(Frame(), Story(), c.start, c.end);
        command->SetReplaceSelection(c.replace);
        int32_t start = -1, end = -1;
        command->SetRangeOut(&start, &end);
        EXPECT_EQ(IxCmdUtils::ProcessCommand(Doc(), command), c.result) << c.label;
        EXPECT_EQ(Text(), c.text) << c.label;
        EXPECT_EQ(Placeholders(), c.placeholders) << c.label;
        EXPECT_EQ(start, c.rangeStart) << c.label;
        EXPECT_EQ(end, c.rangeEnd) << c.label;
        if (c.result == 0) {
            ASSERT_TRUE(marks.host.driver.Undo(db)) << c.label;
            EXPECT_EQ(Text(), before) << c.label;
        }
    }
}

} // namespace field_update_commands_test

namespace field_update_commands_test {

constexpr ClassID kToolKind = 0x1D010, kSelectionTool = 0x1D010, kTextTool = 0x1D303;

// The page items whose document the host was asked to redraw.
std::vector<IxUIDRef> g_redrawn;
IxDocumentsFacadeHost RecordingRedraw() {
    IxDocumentsFacadeHost host = InDocumentsFacadeRoutines();
    host.IxDocUtils_RefreshDocumentOfItems = [](const IxUIDRefList &items) -> int32_t {
        for (int32_t i = 0; i < items.GetCount(); ++i)
            g_redrawn.push_back(*items.GetAt(i));
        return 0;
    };
    return host;
}

class PutFieldTest : public FieldUpdateCommandsTest {
protected:
    testsupport::ScopedSlot<IxTextUtilsHost> textUtils{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
};

// With the text tool at a caret in the stand's text, the stand's name field goes in as a filled
// placeholder with the caret after it; one undo takes it away. Without the text tool nothing
// happens.
TEST_F(PutFieldTest, TheElementNameGoesInAtTheCaret) {
    MakeStory({{u"Name ", kPlain}, {u" end", kPlain}}, 2);
    ASSERT_FALSE(HasFatalFailure());
    g_documentObject = flyer;
    ModFieldUI ui(fields.get());
    const uint64_t identity = MakePlhFieldId('0', 'C', 0);

    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kSelectionTool);
    hostsim::ui::SelectText(UIDRef(db, story), 5, 5);
    EXPECT_EQ(ui.PutField(Doc(), identity, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(Text(), "Name  end");

    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);
    hostsim::ui::SelectText(UIDRef(db, story), 5, 5);
    {
        // The frame is redrawn after the caret is placed.
        testsupport::ScopedSlot<IxDocumentsFacadeHost> redraw{IxDocumentsFacadeSlot, RecordingRedraw};
        g_redrawn.clear();
        ASSERT_EQ(ui.PutField(Doc(), identity, 0, 0, 0, nullptr), 0) << log.All();
        EXPECT_EQ(g_redrawn, std::vector<IxUIDRef>{Frame()});
    }
    EXPECT_EQ(Text(), "Name Stand: Fruit stand end");
    const std::vector<Placed> expected = {{"Stand: Fruit stand", '0', 'C'}};
    EXPECT_EQ(Placeholders(), expected);
    IxUIDRef frameOut, storyOut;
    int32_t start = -1, end = -1, length = 0;
    ASSERT_EQ(IxTextUtils::GetTextSelection(frameOut, storyOut, start, end, length), 1);
    EXPECT_EQ(storyOut, Story());
    EXPECT_EQ(start, 23);
    EXPECT_EQ(end, 23);
    ASSERT_TRUE(marks.host.driver.Undo(db));
    EXPECT_EQ(Text(), "Name  end");
    EXPECT_TRUE(Placeholders().empty());
}

// The text under the mouse as a drop into text asks the host: the test's position in its story.
IxUIDRef g_dropStory;
int32_t g_dropAt = -1;
bool DropText(IxUIDRef &frameOut, IxUIDRef &storyOut, int32_t &position) {
    storyOut = g_dropStory;
    position = g_dropAt;
    frameOut.Clear();
    return !g_dropStory.IsNull() && g_dropAt >= 0;
}

// A placeholder dragged from the palette goes in at the text position under the mouse of the
// current element's text, with the text tool made active and the caret after it. A position
// strictly inside a placed placeholder, text of another element than the current one, no
// current element, or another kind of payload refuse the drag and change nothing.
TEST_F(PutFieldTest, APaletteEntryDraggedIntoTheElementsTextGoesInAtTheDropPosition) {
    MakeStory({{u"Name ", kPlain}, {u" end", kPlain}}, 2);
    ASSERT_FALSE(HasFatalFailure());
    g_documentObject = flyer;
    ModFieldUI ui(fields.get());
    ModContext context;
    ModFieldDocDragReceiver receiver(ui, fields.get(), &context);
    IxTextUtilsHost routines = InTextUtilsStyleRoutines();
    routines.getTextAtCursor = DropText;
    testsupport::ScopedSlot<IxTextUtilsHost> cursor{IxTextUtilsHostSlot, routines};
    g_dropStory = Story();

    ZTBuffer payload;
    {
        IxStorageWriter writer(&payload);
        PlhMessage message = ModFieldDocDragReceiver::MakeMessage(MakePlhFieldId('0', 'C', 0), -1, 0);
        ASSERT_EQ(writer.Write(message), 0);
    }
    auto accepts = [&](const ZTBuffer &buffer) {
        IxStorageReader reader(&buffer);
        int32_t shown = 0;
        const int32_t accepted = receiver.CanAccept(ZTRealPoint(), reader);
        IxStorageReader again(&buffer);
        return accepted && receiver.CanDropAt(ZTRealPoint(), again, shown);
    };
    auto drop = [&](const ZTBuffer &buffer) {
        IxStorageReader reader(&buffer);
        EXPECT_EQ(receiver.OnDrop(ZTRealPoint(), reader), 0);
    };
    auto makeCurrent = [&](int32_t element) {
        ZTObjArr keys;
        if (element)
            EXPECT_EQ(keys.Add(proKeyObj(element, kVariant)), 0);
        context.SetProducts(keys);
    };

    g_dropAt = 5;
    EXPECT_FALSE(accepts(payload)) << "no current element";
    makeCurrent(kFruitStand + 1);
    EXPECT_FALSE(accepts(payload)) << "the text is another element's";
    makeCurrent(kFruitStand);
    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kSelectionTool);
    EXPECT_TRUE(accepts(payload));
    EXPECT_EQ(hostsim::ui::HostTools::Get().GetActiveTool(kToolKind), kTextTool) << "the text tool is made active";
    drop(payload);
    ASSERT_EQ(Text(), "Name Stand: Fruit stand end") << log.All();
    EXPECT_EQ(Placeholders(), (std::vector<Placed>{{"Stand: Fruit stand", '0', 'C'}}));
    IxUIDRef frameOut, storyOut;
    int32_t start = -1, end = -1, length = 0;
    ASSERT_EQ(IxTextUtils::GetTextSelection(frameOut, storyOut, start, end, length), 1);
    EXPECT_EQ(start, 23);

    // Inside the placed placeholder: refused; at its start: taken.
    g_dropAt = 9;
    EXPECT_FALSE(accepts(payload));
    drop(payload);
    EXPECT_EQ(Text(), "Name Stand: Fruit stand end");
    g_dropAt = 5;
    EXPECT_TRUE(accepts(payload));

    ZTBuffer other;
    {
        IxStorageWriter writer(&other);
        PlhMessage message(3, int64_t(MakePlhFieldId('0', 'C', 0)));
        ASSERT_EQ(writer.Write(message), 0);
    }
    EXPECT_FALSE(accepts(other)) << "another kind of payload";
    g_dropStory.Clear();
    g_dropAt = -1;
}

// The template's placeholder settings give the stand's name a prefix and a postfix, and the
// attribute list one of each for its entries.
class PutFieldPrefixTest : public PutFieldTest {
protected:
    void BeforeLoad() override {
        Sql("INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES (7700001, 0, "
            "'0C', '', 'at ', '!', '')");
        Sql("INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES (7700001, 0, "
            "'LA', '', '* ', '; ', '')");
        Sql("INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES (7700001, 0, "
            "'0K', '', 'Today. ', '', '')");
        Sql("UPDATE pro SET provf1c = 'open daily' WHERE prokeyi = 18901000");
    }
};

// The prefix and postfix go in around the placeholder, outside its mark. The attribute list of the
// flash-price article goes in without a mark of its own: each entry between the list's prefix and
// postfix under its own mark. Each put is one undo step.
TEST_F(PutFieldPrefixTest, PrefixAndPostfixStayOutsideTheMarkAndAListGoesInAsItsEntries) {
    MakeStory({{u"Name ", kPlain}, {u" end", kPlain}}, 2);
    ASSERT_FALSE(HasFatalFailure());
    g_documentObject = flyer;
    ModFieldUI ui(fields.get());
    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);
    hostsim::ui::SelectText(UIDRef(db, story), 5, 5);
    ASSERT_EQ(ui.PutField(Doc(), MakePlhFieldId('0', 'C', 0), 0, 0, 0, nullptr), 0) << log.All();
    EXPECT_EQ(Text(), "Name at Stand: Fruit stand! end");
    EXPECT_EQ(Placeholders(), (std::vector<Placed>{{"Stand: Fruit stand", '0', 'C'}}));

    hostsim::ui::SelectText(UIDRef(db, story), 5, 5);
    ASSERT_EQ(ui.PutField(Doc(), MakePlhFieldId('L', 'A', 0), 0, 0, 0, nullptr), 0) << log.All();
    EXPECT_EQ(Text(), "Name * green; * Colour; * -; * Shade; at Stand: Fruit stand! end");
    EXPECT_EQ(Placeholders(), (std::vector<Placed>{{"green", 'A', 'A'},
                                                   {"Colour", 'a', 'A'},
                                                   {"-", 'A', 'L'},
                                                   {"Shade", 'a', 'L'},
                                                   {"Stand: Fruit stand", '0', 'C'}}));
    ASSERT_TRUE(marks.host.driver.Undo(db));
    EXPECT_EQ(Text(), "Name at Stand: Fruit stand! end");
    ASSERT_TRUE(marks.host.driver.Undo(db));
    EXPECT_EQ(Text(), "Name  end");
    EXPECT_TRUE(Placeholders().empty());
}

// With capitals at sentence starts, a prefix that ends a sentence makes the field start one: the
// placeholder is computed once more where it stands, and takes its capital.
class PutFieldCapitalsTest : public PutFieldPrefixTest {
protected:
    void BeforeLoad() override {
        PutFieldPrefixTest::BeforeLoad();
        Sql("UPDATE cnf SET cnfvalc = '1' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Placeholder' AND cnftagc = "
            "'CharUppercase'");
    }
};

TEST_F(PutFieldCapitalsTest, APrefixEndingASentenceGivesTheFieldItsCapital) {
    ASSERT_EQ(fields->GetCharUppercase(), 1);
    MakeStory({{u"Name ", kPlain}, {u" end", kPlain}}, 2);
    ASSERT_FALSE(HasFatalFailure());
    g_documentObject = flyer;
    ModFieldUI ui(fields.get());
    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);
    hostsim::ui::SelectText(UIDRef(db, story), 5, 5);
    ASSERT_EQ(ui.PutField(Doc(), MakePlhFieldId('0', 'K', 0), 0, 0, 0, nullptr), 0) << log.All();
    EXPECT_EQ(Text(), "Name Today. Open daily end");
    EXPECT_EQ(Placeholders(), (std::vector<Placed>{{"Open daily", '0', 'K'}}));
    // The second computation is part of the put: one undo takes both.
    ASSERT_TRUE(marks.host.driver.Undo(db));
    EXPECT_EQ(Text(), "Name  end");
    EXPECT_TRUE(Placeholders().empty());
}

// The keys a placeholder takes from the caller, by its kind.
TEST_F(PutFieldTest, TheMarkTakesTheKeysItsKindNames) {
    struct Case {
        char kind, field;
        int32_t number;
        int32_t dunka;
        int32_t artkeyi, prsnums, prsgrp, ftykeyi, progrp, ikey, tbfkeyi, tblsel, extkey;
    };
    const Case cases[] = {
        {'+', 'C', 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0},   {'3', 'A', 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0},
        {'4', 'A', 0, 0, 7, 3, 0, 0, 0, 0, 0, 0, 0},   {'9', 'A', 0, 0, 7, 0, 3, 0, 0, 0, 0, 0, 0},
        {'8', 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},   {'8', 'A', 0, 1, 0, 3, 0, 0, 0, 0, 0, 0, 0},
        {'A', 'A', 55, 0, 0, 0, 0, 55, 0, 0, 0, 0, 0}, {'B', 'A', 55, 0, 7, 0, 0, 55, 0, 0, 0, 0, 0},
        {'i', 'A', 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0},   {'T', 'A', 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0},
        {'t', 'A', 0, 0, 0, 0, 0, 0, 0, 0, 7, 3, 0},   {'0', '_', 66, 0, 0, 0, 0, 0, 0, 0, 0, 0, 66},
        {'7', 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    const ZTWString tableText(u"cols");
    for (const Case &c : cases) {
        const uint32_t code = uint32_t(uint8_t(c.kind)) << 8 | uint8_t(c.field);
        plhData definition(factory, nullptr, 0, code, uint32_t(c.number));
        PlhMark mark;
        ASSERT_EQ(ModFieldUI::BuildMark(definition, 7, 3, &tableText, c.dunka, mark), 0) << c.kind;
        const std::string label = std::string(1, c.kind) + c.field + (c.dunka ? " dunka" : "");
        EXPECT_EQ(mark.plhtype, c.kind) << label;
        EXPECT_EQ(mark.plhfield, c.field) << label;
        EXPECT_EQ(mark.artkeyi, c.artkeyi) << label;
        EXPECT_EQ(mark.prsnums, c.prsnums) << label;
        EXPECT_EQ(mark.prsgrp, c.prsgrp) << label;
        EXPECT_EQ(mark.ftykeyi, c.ftykeyi) << label;
        // The group index keeps the mark's default but where the kind names it.
        EXPECT_EQ(mark.progrp, c.kind == '+' ? c.progrp : PlhMark().progrp) << label;
        EXPECT_EQ(mark.ikey, c.ikey) << label;
        EXPECT_EQ(mark.tbfkeyi, c.tbfkeyi) << label;
        EXPECT_EQ(mark.tblsel, c.tblsel) << label;
        EXPECT_EQ(mark.extkey, c.extkey) << label;
        EXPECT_EQ(demosession::S(mark.tblpar), c.kind == 't' ? "cols" : "") << label;
    }
}

} // namespace field_update_commands_test

namespace field_update_commands_test {

// A price changed in the database through the price manager shows at the next update under the
// same mark; only that placeholder counts as updated.
// The stand's name, its flash-price article's order number and name, the retail price, the price
// user field, the document's folio and the stand's position number, all inside the component.
std::vector<std::pair<std::u16string, PlhMark>> SevenPlaceholders() {
    return {{u"Stand ", kPlain},      {u"old stand", PlhMark('0', 'C')},
            {u", ", kPlain},          {u"No. 0", PlhMark('1', 'B')},
            {u" ", kPlain},           {u"old goods", PlhMark('1', 'C')},
            {u" at ", kPlain},        {u"0,00", PlhMark('2', 'A')},
            {u", deposit ", kPlain},  {u"0,00", PlhMark('2', 'K')},
            {u", page ", kPlain},     {u"(9)", PlhMark('7', 'A')},
            {u", position ", kPlain}, {u"0", PlhMark('0', 'A')}};
}

// The seven placeholders over stale texts are counted and reported as checked and updated (the
// session's document is the stand's element document, which has no folio, so the folio shows the
// empty text); a second update changes nothing; after the price changes in the database through
// the price manager only the price is updated, and the undo gives the earlier price back under
// its mark.
TEST_F(FieldUpdateCommandsTest, AChangedPriceShowsAtTheNextUpdate) {
    MakeStory(SevenPlaceholders(), SevenPlaceholders().size());
    ASSERT_FALSE(HasFatalFailure());
    const FieldUpdateCounts first = Update();
    EXPECT_EQ(first.checked, 7);
    EXPECT_EQ(first.updated, 7);
    EXPECT_EQ(first.removed + first.converted + first.errors, 0);
    EXPECT_EQ(lines.LinesWith("Placeholder check for 7 fields, 7 updated").size(), 1u) << log.All();
    const std::vector<Placed> at299 = {{"Stand: Fruit stand", '0', 'C'},
                                       {"No. 4712", '1', 'B'},
                                       {"Williams pears", '1', 'C'},
                                       {"2,99", '2', 'A'},
                                       {"0,25", '2', 'K'},
                                       {"-", '7', 'A'},
                                       {"1", '0', 'A'}};
    EXPECT_EQ(Text(), "Stand Stand: Fruit stand, No. 4712 Williams pears at 2,99, deposit 0,25, page -, position 1");
    EXPECT_EQ(Placeholders(), at299);

    lines.ClearLines();
    const FieldUpdateCounts unchanged = Update();
    EXPECT_EQ(unchanged.checked, 7);
    EXPECT_EQ(unchanged.updated, 0);
    EXPECT_EQ(lines.LinesWith("Placeholder check for 7 fields").size(), 1u) << log.All();
    EXPECT_EQ(Placeholders(), at299);

    Article *pears = ClientArticleMgr(factory).FindArticle(artKeyObj(18902002, kVariant), 0);
    ASSERT_NE(pears, nullptr);
    Price *price = pears->GetPrice(1);
    ASSERT_NE(price, nullptr);
    prsData row = price->GetData();
    row.prsprsc = ZTWString(u"349");
    ASSERT_EQ(ClientPrsMgr(factory).Update(0, row), 0) << log.All();
    price->SetData(row);

    lines.ClearLines();
    const FieldUpdateCounts second = Update();
    EXPECT_EQ(second.checked, 7);
    EXPECT_EQ(second.updated, 1);
    EXPECT_EQ(lines.LinesWith("Placeholder check for 7 fields, 1 updated").size(), 1u) << log.All();
    std::vector<Placed> at349 = at299;
    at349[3] = {"3,49", '2', 'A'};
    EXPECT_EQ(Placeholders(), at349);
    // Undone, the earlier price is back under its mark.
    ASSERT_TRUE(marks.host.driver.Undo(db));
    EXPECT_EQ(Placeholders(), at299);
}

} // namespace field_update_commands_test

namespace field_update_commands_test {

// The coloured placeholders of a document are its variant's dpc rows: a red price, a black stand
// name at half tint, but not the article name in full black; a later save that fails keeps the
// rows there were, and the module's command run for the save preparation stores the new set.
TEST_F(FieldUpdateCommandsTest, ColouredPlaceholdersAreSavedAsOneSet) {
    MakeStory(StaleFlyer(), kStaleComponentEnd);
    ASSERT_FALSE(HasFatalFailure());
    g_documentObject = flyer;
    hostsim::Swatches::AddColor(db, u"Red", 5, {1, 0, 0});
    hostsim::Swatches::AddColor(db, u"Ink", 5, {0, 0, 0});
    const auto colour = [&](int32_t start, int32_t length, const char16_t *swatch, double tint) {
        IxStory content;
        ASSERT_EQ(IxStoryUtils::ReadStoryRange(Story(), content, start, length), 0);
        ASSERT_EQ(content.SetColor(0, length, ZTWString(swatch)), 0);
        ASSERT_EQ(content.SetColorTint(0, length, tint), 0);
        int32_t written = 0;
        ASSERT_EQ(ReplaceStoryTextKeepingMarks(Story(), start, length, content, nullptr, &written), 0);
    };
    // "Name old stand; old goods; 0,00; ...": the stand [5, 14), the goods [16, 25), the price [27, 31).
    colour(5, 9, u"Ink", 50);
    colour(16, 9, u"Ink", 100);
    colour(27, 4, u"Red", 100);
    const int32_t variant = flyer->GetVariantKavKeyValue();
    const std::string where = "FROM dpc WHERE dpcdvakeyi = " + std::to_string(flyer->GetDvaKeyValue()) +
                              " AND dpckavkeyi = " + std::to_string(variant);
    Sql("INSERT INTO dpc (dpcdvakeyi, dpckavkeyi, dpcpltc, dpcplfc, dpcke1i, dpcke2i, dpcparc, dpccfgs) VALUES (" +
        std::to_string(flyer->GetDvaKeyValue()) + ", " + std::to_string(variant) + ", '9', 'A', 1, 2, '', 1)");
    const std::string rows = "SELECT group_concat(dpcpltc || dpcplfc || ':' || dpcke1i || ':' || dpcke2i || ':' || "
                             "dpccfgs, ' ') FROM (SELECT * " +
                             where + " ORDER BY dpcpltc)";
    ASSERT_EQ(IxCmdUtils::ProcessCommand(Doc(), new CmdSaveColorFields(fields.get(), Doc())), 0) << log.All();
    EXPECT_EQ(EditorSession::Text(rows), "0C:18901000:0:1 2A:18901000:0:1");
    EXPECT_TRUE(alerts.Questions().empty());

    // A store that refuses one row takes none of the new set.
    colour(16, 9, u"Red", 100);
    Sql("CREATE TRIGGER dpc_refuse BEFORE INSERT ON dpc WHEN NEW.dpcpltc = '1' BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END");
    EXPECT_NE(fields->SaveColorFields(Doc()), 0);
    EXPECT_EQ(EditorSession::Text(rows), "0C:18901000:0:1 2A:18901000:0:1");
    EXPECT_EQ(alerts.Questions().size(), 1u);

    // The save preparation's road, the module's own command run nested, stores the new set.
    Sql("DROP TRIGGER dpc_refuse");
    EXPECT_EQ(fields->RunSaveColorFields(Doc()), 0) << log.All();
    EXPECT_EQ(EditorSession::Text("SELECT count(*) " + where), "3");
    EXPECT_EQ(EditorSession::Text("SELECT count(*) " + where + " AND dpcpltc = '1'"), "1");
}

} // namespace field_update_commands_test
