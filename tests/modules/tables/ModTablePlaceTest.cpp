// The table module's roads into a document of the headless host, on a copy of the demo database:
// the dinner set's table placed into its component's text under one TableMark and taken back by
// one undo, placed tables updated after the element's articles change, the document check that
// reports without touching the document, and table placeholders replaced by their tables.
#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/core/FrontDocumentSeam.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "app/ui/DocDbContext.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTSelector2.h"
#include "datamodel/bnuData.h"
#include "datamodel/crmData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/tbfData.h"
#include "datamodel/tbmData.h"
#include "datamodel/vgbData.h"
#include "db/LongKeyObj.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/TempDocSlug.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/TableMark.h"
#include "host/values/records/TableSlug.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxTableUtils.h"
#include "host/values/text/IxStoryInImpl.h"
#include "host/core/InUtilsRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/text/IxStyleInImpl.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxInlineObjFactory.h"
#include "ix/objects/IxStyle.h"
#include "ix/objects/IxTabObj.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "interchange/aic/objects/InXMLInterchange.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "managers/impl/ITableFormatMgr.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgEventManager.h"
#include "base/core/stream/ZTBuffer.h"
#include "modules/tables/CmdUpdateTables.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "app/core/StoryMarkEdits.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/string/SubErrHand.h"
#include "modules/fields/ModField.h"
#include "modules/tables/ModTable.h"
#include "app/core/Log.h"
#include "app/core/LogKind.h"
#include "modules/tables/TableParams.h"
#include "tables/builder/TableBuilder3.h"
#include "tables/creator/TabTxt.h"
#include "tables/creator/TableObjCreator.h"
#include "tables/data/LayProTableData.h"
#include "tables/document/TabObjDocData.h"
#include "tables/document/_TDTxtRowArr3.h"
#include "tables/creator/TableTxtCreator3.h"
#include "tables/document/DocTabLine.h"
#include "tables/document/_DTabLineArr.h"
#include "tables/data/TableErrors.h"
#include "tables/format/TableObjFormat.h"
#include "tables/format/TableTxtFormat3.h"
#include "tables/format/TabTxtLineFormat3.h"
#include "tables/format/TabTxtFldFormat3.h"
#include "tables/format/TabTxtFldSep3.h"
#include "tables/matrix/TableMatrix3.h"
#include "plugin/VeskStartup.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/HostTools.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/ConfigModuleDouble.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SqliteFile.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace mod_table_place_test {

// The tableware rows (C3, C4) and the flyer placed tables go into (C8).
constexpr int32_t kBase = 16500011, kTemplate = 16500050, kCatalogType = 16500001, kDinnerSet = 16500101;
// The matrix PlaceTable and PlaceObjectTable use unless a test names another. Its key is what the
// tests expect back in the tbmkeyi of a mark or slug.
constexpr int32_t kPriceMatrix = 16500081;
// kDocument is the document row the replaced front routines report, and kComponent is the text
// component ComponentText marks the story with. Both belong to the dinner set's side of the tests.
constexpr int32_t kDocument = 16501000, kComponent = 16500300;
// The cutlery set is the second element, used to make a placed table out of date without touching
// the database: MoveComponentToCutlerySet points the component mark at it.
constexpr int32_t kCutlerySet = 16500103, kCutlerySetText = 16500301;
// The tableware price list (C9): a document row, its layout variant and variant file.
constexpr int32_t kPriceList = 16570100, kPriceListLayout = 16570200, kPriceListFile = 16570300;
// The price matrix with its update switch on, the template's text format and its table object
// format bound to the tableware region (C9).
constexpr int32_t kCurrentPrices = 16570081, kPriceLines = 16570011, kRegionGrid = 16570012, kRegion = 16500031;
// The dinner set's text component whose stored text holds two table placeholders (C9).
constexpr int32_t kDinnerSetTables = 16570301;

using DemoApp = modtest::FactoryApp;

// Answers the application's questions about a host document with fixed keys, whichever document is
// asked about. Three of the four routines are canned; the variant type comes from the real
// GetDocKvtKey, so a test that needs one first has to give the document its slug through
// OpenPriceList.
FrontDocumentRoutines Routines() {
    FrontDocumentRoutines routines{};
    // The lambdas capture nothing, so they convert to the plain function pointers of the routines
    // record. Each fills the key and returns 1 without looking at its document argument.
    routines.readDocKeyFromDokSlug = [](const IxUIDRef &, dokKeyObj &key) -> int32_t {
        key.dokkeyi = kDocument;
        return 1;
    };
    routines.getDocVgbKey = [](DataModelFactory *, const IxUIDRef &, vgbKeyObj &key) -> int32_t {
        key.vgbkeyi = kTemplate;
        return 1;
    };
    routines.getDocKtyKey = [](DataModelFactory *, const IxUIDRef &, ktyKeyObj &key) -> int32_t {
        key.ktykeyi = kCatalogType;
        return 1;
    };
    // Not replaced by a lambda on purpose of the variant type test: the type kept in selext has to
    // follow from the document slug, and a fixed answer here would make the region's grid and the
    // lines for every type look alike.
    routines.getDocKvtKey = GetDocKvtKey;
    return routines;
}

// One entry for each alert shown. The pushed value is a constant, so only the size counts. It is a
// global because the alert hook is a plain function; SetUp empties it, and tests that count alerts
// case by case empty it again.
std::vector<int32_t> g_alerts;
// Answers OK at once, so that a failure the module shows to the user does not stop the run and can
// be counted afterwards.
int32_t Answer(const ZTWString &, const ZTWString &, int16_t, int16_t, int16_t) {
    g_alerts.push_back(1);
    return IxAlertOk;
}

// A half-open stretch of story text: start belongs to it, end does not. Two tables side by side
// therefore share a number, the first one's end being the second one's start.
struct Range {
    int32_t start, end;
    // Needed by the tests that compare whole vectors of ranges with one EXPECT_EQ.
    bool operator==(const Range &other) const { return start == other.start && end == other.end; }
};

// The module manager a test wants the session to report. The session record's routine is a lambda
// without captures and can reach a test's local manager only through a global. Null means no
// module manager, so a test switches the field module on and off by setting this pointer while the
// session slot stays filled.
IxModuleManager *g_fieldModules = nullptr;
IxSessionData FieldSession() {
    IxSessionData data;
    data.moduleManager = [] { return g_fieldModules; };
    return data;
}

// The fixture each test starts from: a logged-in session on the demo database, a table module
// ready for use, and a host document with one text frame whose slug ties it to the dinner set. The
// helpers read the members frame and story at each call, so a test points all of them at another
// frame by assigning these two.
class ModTablePlaceTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A failed ASSERT in the base class leaves only that function, not this one. Without this
        // test the steps below would go on with a session that was not set up.
        if (HasFatalFailure())
            return;
        g_alerts.clear();
        // The module gets the bare pointer of the application object, so the application has to
        // exist before the module and outlive it. TearDown and the order of the members keep to
        // this.
        app = std::make_unique<DemoApp>(factory);
        module = std::make_unique<ModTable>();
        module->SetApp(app.get());
        // Run once the session is logged in and the application is set. LoginAsAdministrator
        // repeats it after a second login, where it gives the module a new table data object.
        ASSERT_EQ(module->ReadConfiguration(), 0) << log.All();
        // The dinner set's element document is the host document's database context.
        ::Document *loaded = nullptr;
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kDinnerSet, kBase), nullptr,
                                                           &loaded, 2, 63),
                  0)
            << log.All();
        ASSERT_NE(loaded, nullptr);
        dbDocument = loaded;
        // The frame is 300 wide, from 100 to 400. The test that computes the fitting by hand makes
        // its own frame of 600 instead of using this one.
        doc = host.driver.NewDocument("flyer");
        frame = host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(100, 100, 400, 400));
        story = host.driver.StoryOf(doc, frame);
        // This slug gives the host document its data-model context, with the dinner set as
        // element. With an empty slug GetDocDbContext returns null, which the field module test
        // uses to place a table whose values stay unfilled.
        TempDocSlug slug(1, kDinnerSet, kBase, 0);
        ASSERT_EQ(IxSlugUtils::SetSlug(Document(), slug), 0);
    }
    void TearDown() override {
        // The module goes first because it holds a bare pointer to the application object, and
        // both go before the base class ends the session whose factory they were made with.
        module.reset();
        app.reset();
        EditorSession::TearDown();
    }

    // Pairs a UID with the test's document, since a UID alone says nothing about the document it
    // belongs to.
    IxUIDRef Ref(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    // The document is addressed through its root UID; document slugs and undoable document steps
    // hang on this reference.
    IxUIDRef Document() const { return Ref(doc->GetRootUID()); }
    IxUIDRef Story() const { return Ref(story); }
    IxUIDRef Frame() const { return Ref(frame); }
    std::u16string Text() { return host.driver.StoryText(doc, story); }
    int32_t Length() const { return IxTextUtils::GetStoryLength(IxUIDRef(), Story()); }

    // The story's text with the dinner set's component mark over all of it.
    void ComponentText(const std::u16string &text) {
        // The text is set first because the mark is laid over Length(), which has to be the length
        // of the new text. The usual text "Dinner set" with its return is 11 characters long,
        // which is why the tests place their tables at position 11, right behind it.
        ASSERT_TRUE(host.driver.SetStoryText(doc, story, text));
        // The mark names both the component and its element. The table module finds the element of
        // a placed table through it; with the mark removed, a table has no element and can be
        // neither placed nor updated.
        KomMark mark(kComponent, kDinnerSet, kBase);
        ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), 0, Length(), mark), 0);
    }
    // The dinner set's table by the matrix (the price matrix unless given), with the format given,
    // built and put over the range.
    void PlaceTable(int32_t start, int32_t end, int32_t formatKey = 0, int32_t matrixKey = kPriceMatrix) {
        // An insertion has start equal to end; a wider range is replaced by the table. With
        // formatKey 0 the table goes in without a stored format and its mark carries 0, so a later
        // update may report it but not rebuild it.
        TableParams params;
        params.matrixKey = matrixKey;
        params.formatKey = formatKey;
        TableMatrix3 matrix;
        const proKeyObj element(kDinnerSet, kBase);
        // Building and placing are two steps. The built table is not handed over here but stays
        // with the module, so PutTextTable has to follow its own BuildTableForParams with no other
        // build between them. The same params go into both calls, since the build may change them.
        ASSERT_EQ(module->BuildTableForParams(Document(), Frame(), Story(), start, end, element, params, 0, 0, nullptr,
                                              nullptr, nullptr, IxUIDRef(), matrix),
                  0)
            << log.All();
        // The last argument is the matrix to carry along. It is null for a table by a stored
        // matrix, whose key in the mark is enough; only a direct table passes its matrix here.
        ASSERT_EQ(module->PutTextTable(Document(), Frame(), Story(), start, end, element, params, 0, nullptr), 0)
            << log.All();
    }
    // The dinner set's table object by the price matrix, built and put inline at the position.
    void PlaceObjectTable(int32_t at) {
        TableParams params;
        params.matrixKey = kPriceMatrix;
        // Set before the build, which has to know that cells and not tabbed lines are wanted. The
        // table then gets a table slug instead of a TableMark, so TableMarks() does not find it.
        params.isObject = 1;
        TableMatrix3 matrix;
        const proKeyObj element(kDinnerSet, kBase);
        ASSERT_EQ(module->BuildTableForParams(Document(), Frame(), Story(), at, at, element, params, 0, 0, nullptr,
                                              nullptr, nullptr, IxUIDRef(), matrix),
                  0)
            << log.All();
        ASSERT_EQ(module->PutObjectTable(Document(), Frame(), Story(), IxUIDRef(), at, at, element, params, nullptr), 0)
            << log.All();
    }
    std::vector<Range> TableMarks() {
        std::vector<Range> out;
        // The type of this object selects the kind of mark that is searched, and each hit
        // overwrites its contents.
        TableMark mark;
        int32_t start = 0, end = 0, position = 0;
        while (IxMarkTextUtils::GetNextMark(Story(), position, start, end, mark) == 1) {
            out.push_back({start, end});
            // Goes on at the end of the mark found, so that a table starting exactly there is
            // still met. For marks 11 to 40 and 40 to 69 the search starts at 0, 40 and 69. An
            // empty mark has end equal to position and is stepped over by one, otherwise the loop
            // would not end.
            position = end > position ? end : position + 1;
        }
        return out;
    }
    // The filled values of the story: its "." characters, one per value.
    int32_t Values() {
        // Counts over the whole story, table cells included, and any ordinary full stop of the
        // text as well. It serves for table objects, which have no marked range that Placeholders
        // could count in; the tests compare it with an earlier count rather than with a fixed
        // number.
        const std::u16string text = Text();
        return int32_t(std::count(text.begin(), text.end(), u'.'));
    }
    ITableFormatMgr *FormatManager() {
        // GetManager hands out a reference of its own, which is given back at once. The pointer
        // returned is borrowed and must not be released by the caller.
        ZTUnknown *found = factory->GetManager(ITableFormatMgr::kInterfaceId);
        if (found)
            found->Release(); // the registry keeps it
        return static_cast<ITableFormatMgr *>(found);
    }
    // The values of the range: its placeholder marks.
    int32_t Placeholders(const Range &range) {
        // A placed price table has one placeholder for the name and two for the prices of each
        // article, so three articles give 9, four give 12 and a table restricted to one article
        // gives 3. Most expectations in these tests rest on this count.
        int32_t count = 0;
        PlhMark mark;
        int32_t start = 0, end = 0, position = range.start;
        // Stops at the first mark that begins at or behind the end of the range. The search itself
        // runs on through the story, so without this condition the values of a following table
        // would be counted too.
        while (IxMarkTextUtils::GetNextMark(Story(), position, start, end, mark) == 1 && start < range.end) {
            ++count;
            position = end > position ? end : position + 1;
        }
        return count;
    }
    // The dinner set's table put after its text, with the format learned from it stored and named
    // in its mark.
    void PlaceTableWithLearnedFormat(int32_t &learned) {
        // The key comes back through the parameter because ASSERT works only in functions that
        // return nothing. Callers wrap the call in ASSERT_NO_FATAL_FAILURE, or a failure here
        // would not stop them.
        PlaceTable(11, 11);
        ASSERT_EQ(TableMarks().size(), 1u);
        learned = StoreLearnedFormat(TableMarks()[0]);
        // A key of 0 stands for no stored format in a mark, so it must not be written there as if
        // a format had been learned.
        ASSERT_GT(learned, 0);
        // The table was placed with format key 0. Writing the key into its mark afterwards makes
        // it a table an update is allowed to rebuild, and since the format was learned from this
        // very table, an update without changed data finds nothing to do.
        SetMarkFormat(TableMarks()[0], learned);
    }
    // The learned format of the placed table, stored for the template; its key.
    int32_t StoreLearnedFormat(const Range &range) {
        TableTxtFormat3 format;
        // EXPECT and not ASSERT, because this function returns a value. It goes on after a
        // failure, and the callers check the key returned. The format is derived from the text in
        // the document, so the table has to be standing there in the given range.
        EXPECT_EQ(module->DeriveTextFormat(Document(), Frame(), Story(), range.start, range.end, 0, 0, 0, format), 0)
            << log.All();
        EXPECT_FALSE(format.IsEmpty());
        ZTUnknown *found = factory->GetManager(ITableFormatMgr::kInterfaceId);
        if (found)
            found->Release(); // the registry keeps it
        auto *formats = static_cast<ITableFormatMgr *>(found);
        EXPECT_NE(formats, nullptr);
        tbfKeyObj key;
        if (formats) {
            // The fourth argument goes with the kind of format: 0 here with a text format, 1 where
            // the update test stores a format for a table object. Template and matrix are stored
            // with it, so a table placeholder that names only the format still finds its matrix.
            EXPECT_EQ(formats->InsertFormat(ZTWString(u"Learned prices"), vgbKeyObj(kTemplate), tbmKeyObj(kPriceMatrix),
                                            0, format, key),
                      0)
                << log.All();
        }
        return key.tbfkeyi;
    }
    // The mark's format key replaced, as a table placed with that format carries it.
    void SetMarkFormat(const Range &range, int32_t formatKey) {
        TableMark mark;
        int32_t start = 0, end = 0;
        // The mark is read first so that its matrix key and grouping survive; only the format key
        // is changed before it is written back over the same range.
        ASSERT_EQ(IxMarkTextUtils::GetMarkAt(Story(), range.start, start, end, mark), 1);
        mark.tbfkeyi = formatKey;
        // CreateMark takes a start and a length, not an end, hence the difference. A mark from 11
        // to 40 is written with 11 and 29.
        ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), start, end - start, mark), 0);
    }
    // The component's text now belongs to the cutlery set, the dinner set's three articles and a
    // teaspoon; both element documents are open.
    void MoveComponentToCutlerySet() {
        ::Document *loaded = nullptr;
        // The new element has to be open before the module builds from it. The dinner set's
        // document stays open beside it.
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kCutlerySet, kBase), nullptr,
                                                           &loaded, 2, 63),
                  0)
            << log.All();
        KomMark mark;
        int32_t start = 0, end = 0;
        // Read only for its range: the new mark has to cover exactly the text the old one covered,
        // including a table placed into the component meanwhile.
        ASSERT_EQ(IxMarkTextUtils::GetMarkAt(Story(), 0, start, end, mark), 1);
        KomMark moved(kCutlerySetText, kCutlerySet, kBase);
        // This is an undo step of its own. After a later update one undo takes back the update
        // alone and leaves the component with the cutlery set; a test that wants the state before
        // the table has to undo twice.
        ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), start, end - start, moved), 0);
        // The element message: the cached element data go.
        ASSERT_EQ(module->ResetTableData(), 0);
    }
    // The price list's document row behind the host document, as an opened database document
    // carries it in its document slug.
    void OpenPriceList() {
        // Loads the variant file's document so that FindDocument can return it. RunUpdateCommand
        // looks it up by the same key and therefore needs this helper to have run first.
        ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kPriceListFile)), 0) << log.All();
        ASSERT_NE(DocumentMgr(factory).FindDocument(dvfKeyObj(kPriceListFile)), nullptr);
        // Written beside the temporary slug from SetUp. It carries the layout variant, from which
        // the variant type of the document follows, and the file key that the log entries show
        // later.
        DokSlug slug(kPriceList, kPriceListLayout, kPriceListFile, kBase, 1);
        ASSERT_EQ(IxSlugUtils::SetSlug(Document(), slug), 0);
    }
    // The teaspoon assigned to the dinner set behind the session's back, and the dinner set's
    // element document read again, as a new load of the element reads it.
    void AddTeaspoonToDinnerSet() {
        // Written directly to the database, so nothing in the session learns of it. The open
        // element document and the table data's copy of the articles both go stale and have to be
        // renewed one after the other.
        Sql("INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc) "
            "VALUES (16500101, 16500011, 16500204, 0, 4, '', '', '')");
        // Unloaded before the load below, because loading an element that is still held keeps it
        // as it was. The table data's own copy is left alone here: callers drop it with
        // ResetTableData or the element message, and one test checks that an update sees nothing
        // new before that.
        ASSERT_EQ(DocumentMgr(factory).UnloadElementDocument(proKeyObj(kDinnerSet, kBase)), 0) << log.All();
        ::Document *loaded = nullptr;
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kDinnerSet, kBase), nullptr,
                                                           &loaded, 2, 63),
                  0)
            << log.All();
    }
    // The document update's table step as the documents module runs it: through the command
    // path, on the price list's document row.
    int32_t RunUpdateCommand() {
        // Handed to ProcessCommand and not touched again here. The result is that of the whole
        // command; it is 0 as well when the user's rights keep the tables from being updated, so
        // the tests look at the table and the log to tell the two apart.
        auto *command = new CmdUpdateTables(app.get());
        command->SetDocument(DocumentMgr(factory).FindDocument(dvfKeyObj(kPriceListFile)));
        return IxCmdUtils::ProcessCommand(Document(), command, 1);
    }
    // Logged out and in again as the demo administrator, who may change every document's text;
    // the module's logout and login as the application runs them, the element document open again.
    void LoginAsAdministrator() {
        // The module logs out while the database session still exists. After the new login the
        // rights are read before the module's configuration, and the element document comes last
        // because it needs the new session. The price list is not opened here; a test that runs
        // the update command calls OpenPriceList afterwards.
        module->Logout();
        ASSERT_EQ(DataBaseMgr(factory).Logout(), 0) << log.All();
        ASSERT_EQ(LoginWith("demo", "ADMIN", "Admin-Pass1"), 0) << log.All();
        ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(ZTWString(u"ADMIN"))), 0) << log.All();
        ASSERT_EQ(module->ReadConfiguration(), 0) << log.All();
        ::Document *loaded = nullptr;
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kDinnerSet, kBase), nullptr,
                                                           &loaded, 2, 63),
                  0)
            << log.All();
    }
    // The table module's findings in the session's check log, in the fields the check palette reads.
    struct TableFinding {
        // LogEntries fills this record by position, in a braced list. The order of the members
        // therefore has to stay the same as in that list: two neighbouring integers swapped would
        // still compile.
        int32_t type = 0;
        IxUIDRef pageItem;
        int32_t position = 0;
        int32_t isObject = 0;
        int32_t file = 0;
        int32_t templ = 0;
        ZTWString source;
        ZTWString subject;
        ZTWString message;
    };
    std::vector<TableFinding> LogEntries() {
        struct Tables : public ZTSelector2 {
            // Takes the entries of the two table kinds and skips whatever else was logged. The
            // cast gives null for objects of another class, which then do not match.
            int32_t Match(const ZTObject *obj) const override {
                const auto *entry = dynamic_cast<const Log *>(obj);
                return entry && (entry->kind == LogKindTableText || entry->kind == LogKindTableError) ? 1 : 0;
            }
            // All entries count as equal, so the selection promises no useful order. Tests that
            // expect more than one entry sort them by position first.
            int32_t Compare(const ZTObject *, const ZTObject *) const override { return 0; }
        };
        ZTObjArr keys;
        // The selection yields keys, not entries. Each entry is then looked up by its key and its
        // fields are copied into a TableFinding, so later changes to the log do not touch a list
        // already taken.
        EXPECT_EQ(LogMgr(factory).SelectLogEntries(Tables(), keys), 0);
        std::vector<TableFinding> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (auto *entry = dynamic_cast<Log *>(LogMgr(factory).FindLogEntry(*keys.GetAt(i))))
                out.push_back({entry->kind, entry->pageItem, entry->value1, entry->value2,
                               entry->documentFileKey.dvfkeyi, entry->templateKey.vgbkeyi, entry->category,
                               entry->objectText, entry->message});
        return out;
    }
    static std::string Narrow(const ZTWString &text) {
        std::string out;
        // Cuts each character down to one byte. That is enough for the plain English texts
        // compared here, but two texts that differ only in characters above 255 could come out
        // equal.
        for (int32_t i = 0; i < text.GetLength(); ++i)
            out.push_back(char(text.GetAt(i)));
        return out;
    }

    // Every slot filled as the plug-in's load fills it; the test's own below.
    struct Boot {
        // The first member of the fixture, so the startup fills every slot before the members
        // below put their own routines in. Members are destroyed in reverse order, which makes the
        // shutdown run after all the others are gone.
        Boot() { VeskStartup(); }
        ~Boot() { VeskShutdown(); }
    } boot;
    // Made before the slots that follow, since their routines work on its document. All of the
    // tests' documents, frames and undo steps come from its driver.
    storagetest::StorageHost host;
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    hosttest::HostSlots hostSlots;
    hosttest::SessionSlots sessionSlots;
    // From here on each member replaces one slot with the host's implementation or a test routine
    // for the lifetime of the fixture. They have to stand below boot, whose startup would
    // otherwise overwrite them.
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
    // Takes the record made by Routines(), so document, template and catalog type are the same for
    // every host document of these tests.
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, Routines};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, Answer};
    // Stands before the module so that, even without TearDown, reverse destruction lets the module
    // go before the application object it points to.
    std::unique_ptr<DemoApp> app;
    std::unique_ptr<ModTable> module;
    ::Document *dbDocument = nullptr;
    IDataBase *doc = nullptr;
    // Invalid until SetUp has made the frame. Several tests assign both for a further frame; they
    // must change together, or Frame() and Story() would name parts that do not belong to each
    // other.
    UID frame = kInvalidUID, story = kInvalidUID;
};

// The basic road: one insertion, one mark that covers exactly the inserted text, nine values and
// one undo step for table and mark together.
TEST_F(ModTablePlaceTest, APlacedTextTableStandsUnderOneTableMarkAndOneUndoTakesItBack) {
    ComponentText(u"Dinner set\r");
    const std::u16string before = Text();
    PlaceTable(11, 11);
    const std::vector<Range> marks = TableMarks();
    ASSERT_EQ(marks.size(), 1u) << log.All();
    EXPECT_EQ(marks[0].start, 11);
    // Everything behind the insertion point belongs to the table, because it was put at the end of
    // the text. A mark that ended earlier would leave lines behind when the table is replaced.
    EXPECT_EQ(marks[0].end, Length());
    TableMark mark;
    int32_t start = 0, end = 0;
    ASSERT_EQ(IxMarkTextUtils::GetMarkAt(Story(), 11, start, end, mark), 1);
    EXPECT_EQ(mark.tbmkeyi, kPriceMatrix);
    // 0 records that no stored format was used. The updates decide by this key whether they may
    // rebuild the table or only report it.
    EXPECT_EQ(mark.tbfkeyi, 0);
    EXPECT_EQ(mark.selkey, -1) << "a placed table looks its value up again";
    // Three articles down, a headline across.
    // Name and two prices of each of the three articles, each value a placeholder around ".".
    EXPECT_EQ(Placeholders(marks[0]), 9);
    EXPECT_EQ(Text().substr(0, 11), before.substr(0, 11));

    ASSERT_TRUE(host.driver.Undo(doc));
    EXPECT_EQ(Text(), before);
    EXPECT_TRUE(TableMarks().empty());
}

// With the field module the table's story goes in through its story command, which fills the
// placeholders the table brings from the document's data-model context.
TEST_F(ModTablePlaceTest, APlacedTableShowsItsPlaceholdersFilledByTheFieldModule) {
    ComponentText(u"Dinner set\r");
    const std::u16string before = Text();
    // The manager is declared before the session slot, so the slot is restored while the manager
    // still exists. The global is set before the field module is made, because nothing else here
    // hands the module to its manager.
    IxModuleManager modules;
    g_fieldModules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, FieldSession};
    auto *fields = new ModField(factory); // the module manager owns it
    ASSERT_EQ(fields->ReadFieldSettings(), 0) << log.All();
    PlaceTable(11, 11);
    // Switches the field module off again, so that the checks and the undo below work on what the
    // placing left in the document.
    g_fieldModules = nullptr;
    const std::u16string text = Text();
    EXPECT_NE(text.find(u"Knife"), std::u16string::npos) << Narrow(ZTWString(text.c_str()));
    EXPECT_NE(text.find(u"Fork"), std::u16string::npos);
    const std::vector<Range> marks = TableMarks();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].start, 11);
    EXPECT_EQ(marks[0].end, Length());
    // Filling replaces the "." inside a placeholder by its value but must not remove the mark, or
    // the value could not be refreshed later. Knife and Fork are therefore found in the text while
    // the count is still 9.
    EXPECT_EQ(Placeholders(marks[0]), 9) << "the values stay placeholders";
    ASSERT_TRUE(host.driver.Undo(doc));
    EXPECT_EQ(Text(), before) << "the table and its filled values are one undo step";

    // Without a data-model context the story command would place nothing: the table goes in
    // as it is, its values unfilled.
    TempDocSlug none;
    // An empty slug overwrites the one from SetUp. The second placing thus has the field module
    // but no context, and the missing Knife at the end shows that the table went in by the other
    // road.
    ASSERT_EQ(IxSlugUtils::SetSlug(Document(), none), 0);
    ASSERT_EQ(GetDocDbContext(factory, Document()), nullptr);
    g_fieldModules = &modules;
    PlaceTable(11, 11);
    g_fieldModules = nullptr;
    ASSERT_EQ(TableMarks().size(), 1u);
    EXPECT_EQ(Placeholders(TableMarks()[0]), 9);
    EXPECT_EQ(Text().find(u"Knife"), std::u16string::npos);
}

// The table is made out of date by giving its component another element. The first update proves
// that an unchanged table is left alone, the second that it is rebuilt for the element found
// through the component mark, and the undo that the rebuilding is one step.
TEST_F(ModTablePlaceTest, AnUpdateFollowsTheComponentsElementWhereTheTableHasAStoredFormatAndOneUndoTakesItBack) {
    ComponentText(u"Dinner set\r");
    int32_t learned = 0;
    ASSERT_NO_FATAL_FAILURE(PlaceTableWithLearnedFormat(learned));

    // Nothing changed: nothing replaced, nothing logged.
    int32_t updated = -1;
    // The counter starts at -1, so a call that returns success without setting it would not pass
    // for one that updated nothing. The upper bound is the largest 32-bit number, which keeps it
    // from shutting out any table.
    ASSERT_EQ(module->UpdateTables(Document(), 0, 0x7FFFFFFF, 1, 1, updated), 0) << log.All();
    EXPECT_EQ(updated, 0);
    EXPECT_TRUE(LogEntries().empty());
    EXPECT_TRUE(g_alerts.empty());

    MoveComponentToCutlerySet();
    ASSERT_EQ(module->UpdateTables(Document(), 0, 0x7FFFFFFF, 1, 1, updated), 0) << log.All();
    EXPECT_EQ(updated, 1);
    ASSERT_EQ(TableMarks().size(), 1u);
    EXPECT_EQ(Placeholders(TableMarks()[0]), 12) << "the fourth article's name and prices";
    TableMark mark;
    int32_t start = 0, end = 0;
    ASSERT_EQ(IxMarkTextUtils::GetMarkAt(Story(), 11, start, end, mark), 1);
    // The new mark has to name the same format as the old one. With 0 here the next update would
    // only report the table instead of following the element again.
    EXPECT_EQ(mark.tbfkeyi, learned);
    std::vector<TableFinding> entries = LogEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, LogKindTableText);
    EXPECT_EQ(Narrow(entries[0].message), "Table was updated");
    EXPECT_EQ(entries[0].position, 11);
    EXPECT_EQ(entries[0].isObject, 0);
    // The update replaces the text, so the entry cannot point at the old table. It names frame and
    // position, and 11 is also where the new table starts.
    EXPECT_TRUE(entries[0].pageItem == Frame()) << "the entry is selected through the table's frame";
    EXPECT_EQ(Narrow(entries[0].subject), "Cutlery set text (Element 'Cutlery set'");

    ASSERT_TRUE(host.driver.Undo(doc));
    ASSERT_EQ(TableMarks().size(), 1u);
    EXPECT_EQ(Placeholders(TableMarks()[0]), 9) << "one undo brings the three articles back";
}

// Here the element stays the same and its data change. Three copies are involved: the database
// row, the open element document and the table data. Each has to be renewed from the one before
// it, or the update compares the table with old articles and finds nothing to do.
TEST_F(ModTablePlaceTest, AFourthArticleAddedInTheDatabaseReachesTheTableAtTheNextUpdate) {
    ComponentText(u"Dinner set\r");
    int32_t learned = 0;
    ASSERT_NO_FATAL_FAILURE(PlaceTableWithLearnedFormat(learned));

    // The teaspoon assigned to the dinner set behind the session's back; the element document is
    // read again, as a new load of the element reads it, and the element message drops the table
    // data's copy of the old articles.
    Sql("INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc, aezimpc) "
        "VALUES (16500101, 16500011, 16500204, 0, 4, '', '', '')");
    ASSERT_EQ(DocumentMgr(factory).UnloadElementDocument(proKeyObj(kDinnerSet, kBase)), 0) << log.All();
    ::Document *loaded = nullptr;
    ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kDinnerSet, kBase), nullptr,
                                                       &loaded, 2, 63),
              0)
        << log.All();
    ASSERT_EQ(module->ResetTableData(), 0);

    int32_t updated = -1;
    ASSERT_EQ(module->UpdateTables(Document(), 0, 0x7FFFFFFF, 1, 1, updated), 0) << log.All();
    EXPECT_EQ(updated, 1);
    ASSERT_EQ(TableMarks().size(), 1u);
    EXPECT_EQ(Placeholders(TableMarks()[0]), 12) << "the teaspoon's name and prices";
    const std::vector<TableFinding> entries = LogEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, LogKindTableText);
    EXPECT_EQ(Narrow(entries[0].message), "Table was updated");
    EXPECT_EQ(Narrow(entries[0].subject), "Dinner set text (Element 'Dinner set'");

    ASSERT_TRUE(host.driver.Undo(doc));
    ASSERT_EQ(TableMarks().size(), 1u);
    EXPECT_EQ(Placeholders(TableMarks()[0]), 9) << "one undo brings the three articles back";
}

// The table was placed with format key 0. Its look in the document cannot be rebuilt from the
// database, so an update that finds it out of date logs the code C000F and leaves the nine values,
// and the counter stays at 0.
TEST_F(ModTablePlaceTest, ATablePlacedWithoutFormatIsReportedAndNeverReplaced) {
    ComponentText(u"Dinner set\r");
    PlaceTable(11, 11);
    MoveComponentToCutlerySet();
    int32_t updated = -1;
    ASSERT_EQ(module->UpdateTables(Document(), 0, 0x7FFFFFFF, 1, 1, updated), 0) << log.All();
    EXPECT_EQ(updated, 0);
    ASSERT_EQ(TableMarks().size(), 1u);
    EXPECT_EQ(Placeholders(TableMarks()[0]), 9);
    const std::vector<TableFinding> entries = LogEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, LogKindTableText);
    EXPECT_NE(Narrow(entries[0].message).find("C000F"), std::string::npos) << Narrow(entries[0].message);
}

// Runs the same update twice with different rights. Between the two runs nothing about the table
// or the database changes, so the difference from 9 to 12 values comes from the login alone.
TEST_F(ModTablePlaceTest, TheUpdateCommandLeavesADocumentWhoseTextTheUserMayNotChangeAndASecondLoginKeepsTheBuilder) {
    // The demo layouter's rights, as the application's login reads them.
    ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(ZTWString(u"LAYOUT"))), 0) << log.All();
    ComponentText(u"Dinner set\r");
    // The tests of the update command place their tables with kCurrentPrices, the matrix whose
    // update switch is on. The tests that call UpdateTables directly use kPriceMatrix.
    PlaceTable(11, 11, kPriceLines, kCurrentPrices);
    ASSERT_NO_FATAL_FAILURE(AddTeaspoonToDinnerSet());
    ASSERT_NO_FATAL_FAILURE(OpenPriceList());
    ASSERT_EQ(module->ResetTableData(), 0);

    // The demo layouter holds no text right on the price list: nothing rebuilt, nothing logged.
    ASSERT_EQ(RunUpdateCommand(), 0) << log.All();
    ASSERT_EQ(TableMarks().size(), 1u);
    EXPECT_EQ(Placeholders(TableMarks()[0]), 9);
    EXPECT_TRUE(LogEntries().empty());

    // A second login: a new table data object, the builder, creators and read-back records kept.
    const LayProTableData *oldData = module->GetTableData();
    ASSERT_NE(oldData, nullptr);
    // The addresses are noted before the login and compared after it. These objects have to
    // survive a second ReadConfiguration, since a pointer taken in the first session would
    // otherwise be left dangling.
    TableBuilder3 *builder = module->GetBuilder();
    TableTxtCreator3 *textCreator = module->GetTextCreator();
    TableObjCreator *objectCreator = module->GetObjectCreator();
    _TDTxtRowArr3 *rows = module->GetDocumentRows();
    TabObjDocData *table = module->GetDocumentTable();
    ASSERT_NO_FATAL_FAILURE(LoginAsAdministrator());
    ASSERT_NE(module->GetTableData(), nullptr);
    // Checked by content and not by address: memory given back by the old object may be handed out
    // again for the new one, so two equal addresses would prove nothing.
    EXPECT_EQ(module->GetTableData()->ElementKey.prokeyi, 0) << "nothing of the old session's element";
    EXPECT_EQ(module->GetBuilder(), builder);
    EXPECT_EQ(module->GetTextCreator(), textCreator);
    EXPECT_EQ(module->GetObjectCreator(), objectCreator);
    EXPECT_EQ(module->GetDocumentRows(), rows);
    EXPECT_EQ(module->GetDocumentTable(), table);

    // The administrator may: the table follows the database, in one undo step.
    ASSERT_NO_FATAL_FAILURE(OpenPriceList());
    // No ResetTableData is needed after the second login. The new table data object holds no
    // articles yet and reads the dinner set with its fourth one.
    ASSERT_EQ(RunUpdateCommand(), 0) << log.All();
    ASSERT_EQ(TableMarks().size(), 1u);
    EXPECT_EQ(Placeholders(TableMarks()[0]), 12);
    const std::vector<TableFinding> entries = LogEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, LogKindTableText);
    EXPECT_EQ(Narrow(entries[0].message), "Table was updated");
    // File and template come from the price list's document, which the command was given. The
    // tests that call UpdateTables directly check neither.
    EXPECT_EQ(entries[0].file, kPriceListFile);
    EXPECT_EQ(entries[0].templ, kTemplate);
    ASSERT_TRUE(host.driver.Undo(doc));
    EXPECT_EQ(Placeholders(TableMarks()[0]), 9);
}

// One update meets three tables: a text table with stored format, one without, and a table object
// with stored format in another story. It has to rebuild the first and the last, report the one
// between, and do all of it in a single undo step.
TEST_F(ModTablePlaceTest, AfterAFourthArticleAndTheElementMessageTheUpdateCommandReplacesTheTablesWithAStoredFormat) {
    ASSERT_NO_FATAL_FAILURE(LoginAsAdministrator());
    // This is the one test that calls Init, and the one that sends the element message through the
    // event manager instead of calling ResetTableData. The message has to find its way to the
    // module by itself.
    ASSERT_EQ(module->Init(), 0);
    ASSERT_NO_FATAL_FAILURE(OpenPriceList());
    ComponentText(u"Dinner set\r");
    // By the stored text format, and right after it the same table without format.
    PlaceTable(11, 11, kPriceLines, kCurrentPrices);
    // Placing the second table exactly at the end of the first makes their marks touch. When the
    // first grows from 9 to 12 values, the mark of the second has to move along without being
    // swallowed or cut.
    const int32_t firstEnd = TableMarks()[0].end;
    PlaceTable(firstEnd, firstEnd, 0, kCurrentPrices);
    ASSERT_EQ(TableMarks().size(), 2u);
    TableMark mark;
    int32_t start = 0, end = 0;
    ASSERT_EQ(IxMarkTextUtils::GetMarkAt(Story(), 11, start, end, mark), 1);
    EXPECT_EQ(mark.tbmkeyi, kCurrentPrices);
    EXPECT_EQ(mark.tbfkeyi, kPriceLines);
    EXPECT_EQ(mark.selext, 0) << "a text format for every variant type";
    // And a table object by the region's grid, in a frame of its own.
    const UID textFrame = frame, textStory = story;
    frame = host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(100, 420, 400, 700));
    story = host.driver.StoryOf(doc, frame);
    ComponentText(u"Dinner set\r");
    {
        TableParams params;
        params.matrixKey = kCurrentPrices;
        params.formatKey = kRegionGrid;
        params.isObject = 1;
        TableMatrix3 matrix;
        const proKeyObj element(kDinnerSet, kBase);
        ASSERT_EQ(module->BuildTableForParams(Document(), Frame(), Story(), 11, 11, element, params, 0, 0, nullptr,
                                              nullptr, nullptr, IxUIDRef(), matrix),
                  0)
            << log.All();
        ASSERT_EQ(module->PutObjectTable(Document(), Frame(), Story(), IxUIDRef(), 11, 11, element, params, nullptr), 0)
            << log.All();
    }
    const UID objectStory = story;
    // Counted while story still names the table object's story. Afterwards the count has to go
    // through the lambda below, which keeps to that story.
    const int32_t objectValues = Values();
    frame = textFrame;
    story = textStory;
    const auto valuesOfObject = [&] {
        const std::u16string text = host.driver.StoryText(doc, objectStory);
        return int32_t(std::count(text.begin(), text.end(), u'.'));
    };

    // Nothing changed: nothing replaced, nothing logged.
    ASSERT_EQ(RunUpdateCommand(), 0) << log.All();
    EXPECT_EQ(Placeholders(TableMarks()[0]), 9);
    EXPECT_EQ(Placeholders(TableMarks()[1]), 9);
    EXPECT_EQ(valuesOfObject(), objectValues);
    EXPECT_TRUE(LogEntries().empty());

    // The element's new article is read, but the table data keeps its copy of the old ones
    // until the element message drops it.
    ASSERT_NO_FATAL_FAILURE(AddTeaspoonToDinnerSet());
    // The price list read again as well: while it holds the element, a new element load keeps
    // the element as it was.
    ASSERT_EQ(DocumentMgr(factory).UnloadDocument(dvfKeyObj(kPriceListFile)), 0) << log.All();
    ASSERT_NO_FATAL_FAILURE(OpenPriceList());
    // The database, the element document and the price list are all up to date by now, and still
    // nothing may happen: the table data answers from its own copy. This shows that the message
    // below, and not the reloading, makes the difference.
    ASSERT_EQ(RunUpdateCommand(), 0) << log.All();
    EXPECT_EQ(Placeholders(TableMarks()[0]), 9);
    EXPECT_TRUE(LogEntries().empty());
    ASSERT_NE(IxMsgEventManager::Get(), nullptr);
    // Delivered without data. It makes the module drop its cached element data, just as
    // ResetTableData does in the other tests.
    ASSERT_EQ(IxMsgEventManager::Get()->Deliver(1026, ZTBuffer(), nullptr, ZTWString()), 0);

    ASSERT_EQ(RunUpdateCommand(), 0) << log.All();
    const std::vector<Range> tables = TableMarks();
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(Placeholders(tables[0]), 12) << "the teaspoon's name and prices";
    EXPECT_EQ(Placeholders(tables[1]), 9) << "a table without format is only reported";
    EXPECT_EQ(tables[1].start, tables[0].end);
    // Only an increase is checked, because the "." of the heading or other cells would make an
    // exact number depend on how the grid is laid out.
    EXPECT_GT(valuesOfObject(), objectValues) << "the teaspoon's cells";
    std::vector<TableFinding> entries = LogEntries();
    // The text tables by position, the table object last.
    std::sort(entries.begin(), entries.end(), [](const TableFinding &a, const TableFinding &b) {
        return a.isObject != b.isObject ? a.isObject < b.isObject : a.position < b.position;
    });
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].type, LogKindTableText);
    EXPECT_EQ(entries[0].position, 11);
    EXPECT_EQ(Narrow(entries[0].message), "Table was updated");
    EXPECT_EQ(entries[1].type, LogKindTableText);
    EXPECT_NE(Narrow(entries[1].message).find("C000F"), std::string::npos) << Narrow(entries[1].message);
    EXPECT_EQ(entries[2].isObject, 1);
    EXPECT_EQ(Narrow(entries[2].message), "Table was updated");
    EXPECT_TRUE(g_alerts.empty());

    // One undo takes the whole update back.
    ASSERT_TRUE(host.driver.Undo(doc));
    ASSERT_EQ(TableMarks().size(), 2u);
    EXPECT_EQ(Placeholders(TableMarks()[0]), 9);
    EXPECT_EQ(Placeholders(TableMarks()[1]), 9);
    EXPECT_EQ(valuesOfObject(), objectValues);
}

// A table keeps the variant type its format was made for in selext, a table object in its slug and
// a text table in its mark. A format for every variant type leaves 0 there.
TEST_F(ModTablePlaceTest, ATableByAFormatBoundToAVariantTypeKeepsThatTypeInItsSlugOrMark) {
    // The price list in the tableware base variant, of the tableware region's type.
    ASSERT_NO_FATAL_FAILURE(OpenPriceList());
    struct Case {
        const char *name;
        int32_t isObject;
        int32_t format;
        int32_t variantType;
    };
    const Case cases[] = {
        {"a table object by the region's grid", 1, kRegionGrid, kRegion},
        {"a text table by the lines for every variant type", 0, kPriceLines, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A frame and story for each case, so that position 11 is free again and the table of the
        // case before is not found.
        frame = host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(100, 420, 400, 700));
        story = host.driver.StoryOf(doc, frame);
        ComponentText(u"Dinner set\r");
        TableParams params;
        params.matrixKey = kCurrentPrices;
        params.formatKey = c.format;
        params.isObject = c.isObject;
        TableMatrix3 matrix;
        const proKeyObj element(kDinnerSet, kBase);
        ASSERT_EQ(module->BuildTableForParams(Document(), Frame(), Story(), 11, 11, element, params, 0, 0, nullptr,
                                              nullptr, nullptr, IxUIDRef(), matrix),
                  0)
            << log.All();
        if (c.isObject) {
            ASSERT_EQ(
                module->PutObjectTable(Document(), Frame(), Story(), IxUIDRef(), 11, 11, element, params, nullptr), 0)
                << log.All();
            IxUIDRefList tables;
            ASSERT_EQ(IxTableUtils::GetTables(Story(), 0, Length(), &tables), 1);
            TableSlug slug;
            // GetTableSlug returns 1 when the table has a slug of this kind. The slug is read from
            // the table itself, not from the story or the frame around it.
            ASSERT_EQ(IxSlugUtils::GetTableSlug(*tables.GetAt(0), slug), 1);
            EXPECT_EQ(slug.tbmkeyi, kCurrentPrices);
            EXPECT_EQ(slug.tbfkeyi, c.format);
            EXPECT_EQ(slug.selext, c.variantType);
        } else {
            ASSERT_EQ(module->PutTextTable(Document(), Frame(), Story(), 11, 11, element, params, 0, nullptr), 0)
                << log.All();
            TableMark mark;
            int32_t start = 0, end = 0;
            ASSERT_EQ(IxMarkTextUtils::GetMarkAt(Story(), 11, start, end, mark), 1);
            EXPECT_EQ(mark.tbmkeyi, kCurrentPrices);
            EXPECT_EQ(mark.tbfkeyi, c.format);
            EXPECT_EQ(mark.selext, c.variantType);
            // Uses the range GetMarkAt has just filled in, which is the whole table and not only
            // the part behind position 11.
            EXPECT_EQ(Placeholders({start, end}), 9);
        }
    }
}

// Replaces a page item instead of text. The new table has to stand at the same point, carry the
// old one's component slug on both the table and its frame, and be recognised by the check and the
// update without any component mark.
TEST_F(ModTablePlaceTest, ATableObjectAsAPageItemTakesTheOldTablesPlaceAndComponentAndOneUndoBringsItBack) {
    // An old table in a frame of its own on the first page, carrying the component's slug.
    IxLayObj layout(1);
    IxTabObj oldTable(1);
    ASSERT_EQ(oldTable.Create(2, 2, 20.0, 10.0), 0);
    ASSERT_EQ(layout.AddTableFrame(oldTable), 0);
    KomSlug component(kComponent, kDinnerSet, kBase, 0, 0, 1);
    // The component slug is the only link to the element here, as a table page item has no
    // component text around it. Put on the whole layout, it has to pass over to the new table.
    ASSERT_EQ(layout.SetSlugOnAll(component), 0);
    IxUIDRefList created;
    ASSERT_EQ(IxLayObjUtils::PutLayObj(Document(), layout, 0, 1, ZTRealPoint(100, 450), nullptr, created), 0);
    ASSERT_EQ(created.GetCount(), 1);
    const IxUIDRef oldFrame = *created.GetAt(0);
    IxUIDRefList items, stories;
    // Only tables with a table slug are collected. This first call sets the base line: the old
    // table is there but does not count as one of the module's.
    ASSERT_EQ(module->CollectObjectTables(Document(), 0, 0x7FFFFFFF, items, stories), 0);
    EXPECT_EQ(items.GetCount(), 0) << "the old table has no table slug";

    TableParams params;
    params.matrixKey = kPriceMatrix;
    params.isObject = 1;
    TableMatrix3 matrix;
    const proKeyObj element(kDinnerSet, kBase);
    // A null story with -1 as start and end says that the table is a page item and not part of a
    // text. The old frame is the place to build for and, in the call below, the item to be
    // replaced.
    ASSERT_EQ(module->BuildTableForParams(Document(), oldFrame, IxUIDRef(), -1, -1, element, params, 0, 0, nullptr,
                                          nullptr, nullptr, IxUIDRef(), matrix),
              0)
        << log.All();
    ASSERT_EQ(module->PutObjectTable(Document(), oldFrame, IxUIDRef(), IxUIDRef(), -1, -1, element, params, nullptr), 0)
        << log.All();

    // The lists are used again from above and once more after the undo, where 0 is expected after
    // 1, so each call has to start them empty. They run in parallel: the story at an index belongs
    // to the item at the same index.
    ASSERT_EQ(module->CollectObjectTables(Document(), 0, 0x7FFFFFFF, items, stories), 0);
    ASSERT_EQ(items.GetCount(), 1);
    EXPECT_NE(*items.GetAt(0), oldFrame) << "the old frame went";
    ZTRealPoint origin;
    ASSERT_EQ(IxLayObjUtils::GetPasteboardOrigin(*items.GetAt(0), origin), 0);
    EXPECT_DOUBLE_EQ(origin.x, 100);
    EXPECT_DOUBLE_EQ(origin.y, 450);
    EXPECT_TRUE(stories.GetAt(0)->IsNull()) << "a table page item is updated through its frame, with no story";
    IxUIDRef frameStory;
    int32_t shownStart = 0, shownEnd = 0, shownLength = 0;
    ASSERT_EQ(IxTextUtils::GetStoryOfFrame(*items.GetAt(0), frameStory, shownStart, shownEnd, shownLength), 0);
    IxUIDRefList tables;
    ASSERT_EQ(IxTableUtils::GetTables(frameStory, 0, IxTextUtils::GetStoryLength(IxUIDRef(), frameStory), &tables), 1);
    ASSERT_EQ(tables.GetCount(), 1);
    const IxUIDRef table = *tables.GetAt(0);
    TableSlug slug;
    ASSERT_EQ(IxSlugUtils::GetTableSlug(table, slug), 1);
    EXPECT_EQ(slug.tbmkeyi, kPriceMatrix);
    EXPECT_EQ(slug.selkey, -1);
    // Both holders are checked because they are read in different places: the frame's slug leads
    // from the page item to its element, the table's own slug goes with the table.
    for (const IxUIDRef &holder : {table, *items.GetAt(0)}) {
        KomSlug kept;
        ASSERT_EQ(IxSlugUtils::GetSlug(holder, kept), 1);
        EXPECT_EQ(kept.komkey, kComponent);
        EXPECT_EQ(kept.prokey, kDinnerSet);
    }
    // The frame's component slug names the element: the check finds the table as built, and the
    // update keeps it linked.
    ZTObjArr ruleIds, found;
    ASSERT_EQ(ruleIds.Add(crmKeyObj(500)), 0);
    ASSERT_EQ(module->CheckDocument(Document(), ruleIds, found), 0);
    EXPECT_TRUE(LogEntries().empty()) << Narrow(LogEntries().empty() ? ZTWString() : LogEntries()[0].message);
    int32_t updated = -1;
    // An update unlinks a table whose element it cannot find. A result of 0 updates alone would
    // not show that, so the slug is read again below.
    ASSERT_EQ(module->UpdateTables(Document(), 0, 0x7FFFFFFF, 1, 1, updated), 0) << log.All();
    EXPECT_EQ(updated, 0);
    TableSlug still;
    ASSERT_EQ(IxSlugUtils::GetTableSlug(table, still), 1);
    EXPECT_EQ(still.tbmkeyi, kPriceMatrix) << "not unlinked";
    EXPECT_TRUE(g_alerts.empty());

    ASSERT_TRUE(host.driver.Undo(doc));
    ASSERT_EQ(module->CollectObjectTables(Document(), 0, 0x7FFFFFFF, items, stories), 0);
    EXPECT_EQ(items.GetCount(), 0);
    ZTRealPoint back;
    // The reference taken before the replacement is valid again: the undo brings back the same
    // item and not a copy under another UID.
    EXPECT_EQ(IxLayObjUtils::GetPasteboardOrigin(oldFrame, back), 0) << "the old frame is back";
}

// Check and update find the same difference, but the check may only report it. The text, the mark
// and the nine values are compared with the state before the check to prove that.
TEST_F(ModTablePlaceTest, TheDocumentCheckWithRule500ReportsWithoutChangingTheDocument) {
    ComponentText(u"Dinner set\r");
    PlaceTable(11, 11);
    MoveComponentToCutlerySet();
    const std::u16string placed = Text();

    // Without the table rule nothing is checked.
    ZTObjArr otherRules;
    // A rule list without 500 has to leave the tables alone even though one of them is out of
    // date. This keeps the second part honest, where 500 is added behind the same rule.
    ASSERT_EQ(otherRules.Add(crmKeyObj(12500101)), 0);
    ZTObjArr results;
    EXPECT_EQ(module->CheckDocument(Document(), otherRules, results), 0);
    EXPECT_EQ(results.GetCount(), 0);
    EXPECT_TRUE(LogEntries().empty());

    ZTObjArr rules;
    ASSERT_EQ(rules.Add(crmKeyObj(12500101)), 0);
    ASSERT_EQ(rules.Add(crmKeyObj(500)), 0);
    EXPECT_EQ(module->CheckDocument(Document(), rules, results), 0);
    EXPECT_EQ(results.GetCount(), 1);
    std::vector<TableFinding> entries = LogEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(Narrow(entries[0].message).find("C000F"), std::string::npos) << Narrow(entries[0].message);
    EXPECT_EQ(Text(), placed);
    ASSERT_EQ(TableMarks().size(), 1u);
    EXPECT_EQ(Placeholders(TableMarks()[0]), 9);
}

// The same broken table is given to the check and to the update. The check logs it and leaves the
// mark; the update takes the mark away, after which the text stays as ordinary text, and logs
// nothing.
TEST_F(ModTablePlaceTest, ATableWhoseElementIsNotFoundIsUnlinkedOnlyByAnUpdate) {
    struct Case {
        const char *name;
        bool update;
        size_t marksAfter;
        size_t entriesAfter;
    };
    const Case cases[] = {
        {"the check keeps the mark and logs the table", false, 1, 1},
        {"the update unlinks it", true, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A story of its own for each case.
        frame = host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(100, 420, 400, 700));
        story = host.driver.StoryOf(doc, frame);
        ComponentText(u"Dinner set\r");
        PlaceTable(11, 11);
        // The component mark gone: no element is found for the table.
        KomMark none;
        // An empty component mark over the whole story takes the old one's place. The table mark
        // is of another kind and stays, so the table is still found but no longer belongs to an
        // element.
        ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), 0, Length(), none), 0);
        // The session's log is not emptied between the cases, so the entries are counted as a
        // difference from here.
        const size_t before = LogEntries().size();
        if (c.update) {
            int32_t updated = -1;
            ASSERT_EQ(module->UpdateTables(Document(), 0, 0x7FFFFFFF, 1, 0, updated), 0) << log.All();
        } else {
            ZTObjArr rules, results;
            ASSERT_EQ(rules.Add(crmKeyObj(500)), 0);
            EXPECT_EQ(module->CheckDocument(Document(), rules, results), 0);
        }
        EXPECT_EQ(TableMarks().size(), c.marksAfter);
        EXPECT_EQ(LogEntries().size() - before, c.entriesAfter);
    }
}

// Guards the step from one table to the next: a search that went on one character behind the end
// of a mark would miss a table that begins exactly there.
TEST_F(ModTablePlaceTest, TwoTablesSideBySideAreBothVisited) {
    ComponentText(u"Dinner set\r");
    PlaceTable(11, 11);
    const int32_t firstEnd = TableMarks()[0].end;
    PlaceTable(firstEnd, firstEnd);
    // Both tables are built from the same data and have the same length. If the first runs from 11
    // to 40, the second has to run from 40 to 69.
    ASSERT_EQ(TableMarks(), (std::vector<Range>{{11, firstEnd}, {firstEnd, firstEnd + (firstEnd - 11)}}));
    MoveComponentToCutlerySet();
    ZTObjArr rules, results;
    ASSERT_EQ(rules.Add(crmKeyObj(500)), 0);
    EXPECT_EQ(module->CheckDocument(Document(), rules, results), 0);
    std::vector<int32_t> positions;
    for (const TableFinding &entry : LogEntries())
        positions.push_back(entry.position);
    std::sort(positions.begin(), positions.end());
    EXPECT_EQ(positions, (std::vector<int32_t>{11, firstEnd}));
}

// Four stories with one placeholder each. The placeholder either becomes its table, is removed
// when trying again could not help, or stays when the element may still turn up later.
TEST_F(ModTablePlaceTest, TablePlaceholdersBecomeTablesAndOnlyAPermanentFailureRemovesOne) {
    ComponentText(u"Dinner set\r");
    PlaceTable(11, 11);
    const int32_t learned = StoreLearnedFormat(TableMarks()[0]);
    ASSERT_GT(learned, 0);
    // Takes back the table and its mark in the document. The format was stored in the database and
    // is not part of the document's undo, so its key can be used in the placeholders below.
    ASSERT_TRUE(host.driver.Undo(doc));

    struct Case {
        const char *name;
        char kind;
        const char16_t *value;
        bool component;
        // What stands at the placeholder's place afterwards.
        bool table;
        bool placeholderStays;
        int32_t values;
    };
    const Case cases[] = {
        {"a table by format", 'T', u"", true, true, false, 9},
        {"a table by format restricted to one article", 't', u"Knife", true, true, false, 3},
        {"a grouping value the element lacks: removed", 't', u"Gold", true, false, false, 0},
        {"an element that cannot be found: kept", 'T', u"", false, false, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frame = host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(100, 420, 400, 700));
        story = host.driver.StoryOf(doc, frame);
        if (c.component) {
            ComponentText(u"Dinner set\r.\r");
        } else {
            ASSERT_TRUE(host.driver.SetStoryText(doc, story, u"Dinner set\r.\r"));
        }
        // The placeholder covers the single "." at position 11. The field 201 is set for both
        // kinds but counts only for 't', as the check of selfld shows: 'T' always gives the whole
        // table and leaves 0 in the mark.
        PlhMark placeholder(c.kind, 0);
        placeholder.tbfkeyi = learned;
        placeholder.tblsel = 201;
        placeholder.tblpar = ZTWString(c.value);
        ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), 11, 1, placeholder), 0);
        g_alerts.clear();

        // Returns 0 in all four cases, the failed ones too. A table that cannot be placed is shown
        // as an alert, and the others in the story still get their turn.
        EXPECT_EQ(module->PutPlaceholderTables(Document(), Frame(), Story()), 0) << log.All();
        const std::vector<Range> tables = TableMarks();
        EXPECT_EQ(!tables.empty(), c.table);
        if (c.table) {
            EXPECT_EQ(tables[0].start, 11);
            EXPECT_EQ(Placeholders(tables[0]), c.values);
            TableMark mark;
            int32_t start = 0, end = 0;
            ASSERT_EQ(IxMarkTextUtils::GetMarkAt(Story(), 11, start, end, mark), 1);
            EXPECT_EQ(mark.tbfkeyi, learned);
            EXPECT_EQ(mark.tbmkeyi, kPriceMatrix);
            // The grouping value travels as its text, to be looked up again at the next update.
            EXPECT_EQ(mark.selfld, c.kind == 't' ? 201 : 0);
            // -1 says that the value is known only by its text. At an update the text is looked up
            // again, so the table does not depend on a key that may have changed.
            EXPECT_EQ(mark.selkey, -1);
            EXPECT_EQ(Narrow(mark.seltext), c.kind == 't' ? Narrow(ZTWString(c.value)) : "");
            EXPECT_TRUE(g_alerts.empty());
        } else {
            EXPECT_EQ(g_alerts.size(), 1u) << "the error is shown";
        }
        PlhMark left;
        int32_t start = 0, end = 0;
        // Being a placeholder is not enough: the table that replaced it begins with placeholders
        // of its own at position 11. Only the original kind, 'T' or 't', shows that the old one is
        // still there.
        const bool stays = IxMarkTextUtils::GetMarkAt(Story(), 11, start, end, left) == 1 && left.plhtype == c.kind;
        EXPECT_EQ(stays, c.placeholderStays);
        // The story ends with the host's own end of story.
        if (!c.table) {
            // Traced on the text "Dinner set", return, ".", return: kept, it is followed by the
            // host's own return, which makes two at the end. With the "." removed, the return
            // before it joins them, which makes three.
            EXPECT_EQ(Text(), c.placeholderStays ? u"Dinner set\r.\r\r" : u"Dinner set\r\r\r");
        }
    }
}

// Goes through the stored form of a component instead of marks made in code: the blob is read, its
// first story is put into the document with its marks, and its two placeholders are replaced in
// one call.
TEST_F(ModTablePlaceTest, TheStoredComponentTextsTablePlaceholdersBecomeTheirTables) {
    // The dinner set's stored text component (C9), read from its layout blob.
    ZTBinary blob;
    {
        testsupport::sqlitefile::Use file(m_file);
        ASSERT_NE(file.Db(), nullptr);
        sqlite3_stmt *st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(file.Db(),
                                     "SELECT bloblob FROM blo WHERE bloobjkeyi = 16570301 AND blotyps = 2 AND "
                                     "blokavkeyi = 16500011",
                                     -1, &st, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        // The column's memory belongs to the statement and is valid only until it is finalized, so
        // the bytes are taken over first. The statement in turn has to be finalized before the
        // file is closed at the end of this block.
        ASSERT_EQ(blob.SetData(static_cast<const uint8_t *>(sqlite3_column_blob(st, 0)),
                               static_cast<uint32_t>(sqlite3_column_bytes(st, 0))),
                  0);
        sqlite3_finalize(st);
    }
    IxLayObj layout(1);
    // The blob is read into the host's own layout data, which only this implementation has. The
    // cast succeeds because the fixture put that family into the layout slot.
    auto *stored = dynamic_cast<IxLayObjInImpl *>(layout.GetImpl());
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(ReadObjectFromBlob(blob, *stored->GetData()), 0);
    IxStory content(1);
    ASSERT_EQ(layout.GetStory(0, content), 0);
    // The marks have to survive the insertion, since the table placeholders are nothing but marks
    // on the text. Inserted as plain text the story would have nothing left to replace.
    ASSERT_EQ(InsertStoryKeepingMarks(Story(), 0, content, nullptr), 0);
    KomMark mark(kDinnerSetTables, kDinnerSet, kBase);
    // Laid over the story after the insertion, so that its length is final. Without it the
    // placeholders would find no element and stay.
    ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), 0, Length(), mark), 0);
    g_alerts.clear();

    EXPECT_EQ(module->PutPlaceholderTables(Document(), Frame(), Story()), 0) << log.All();
    EXPECT_TRUE(g_alerts.empty());
    const std::vector<Range> tables = TableMarks();
    ASSERT_EQ(tables.size(), 2u) << Narrow(ZTWString(Text().c_str()));
    EXPECT_EQ(Placeholders(tables[0]), 9) << "the whole table";
    EXPECT_EQ(Placeholders(tables[1]), 3) << "the knife's line";
    for (const Range &table : tables) {
        TableMark placed;
        int32_t start = 0, end = 0;
        ASSERT_EQ(IxMarkTextUtils::GetMarkAt(Story(), table.start, start, end, placed), 1);
        EXPECT_EQ(placed.tbfkeyi, kPriceLines);
        // The placeholders name only a format. The matrix has to come from the format's database
        // row, and it is that one and not the kPriceMatrix most tests use.
        EXPECT_EQ(placed.tbmkeyi, kCurrentPrices) << "the format's matrix";
    }
    TableMark grouped;
    int32_t start = 0, end = 0;
    ASSERT_EQ(IxMarkTextUtils::GetMarkAt(Story(), tables[1].start, start, end, grouped), 1);
    EXPECT_EQ(grouped.selfld, 201);
    EXPECT_EQ(Narrow(grouped.seltext), "Knife");
}

// Three tables stand side by side, and only the first may change when the component is placed for
// another element. The others keep their nine values but have to move behind the longer first one
// with their marks intact.
TEST_F(ModTablePlaceTest, PlacingTheComponentAgainRebuildsOnlyItsTablesWithStoredFormat) {
    ComponentText(u"Dinner set\r");
    int32_t learned = 0;
    ASSERT_NO_FATAL_FAILURE(PlaceTableWithLearnedFormat(learned));
    const int32_t firstEnd = TableMarks()[0].end;
    // A second table without stored format right after it.
    PlaceTable(firstEnd, firstEnd);
    ASSERT_EQ(TableMarks().size(), 2u);
    // And a direct table, which carries its matrix in its mark.
    const int32_t secondEnd = TableMarks()[1].end;
    TableMatrix3 direct;
    // A direct table starts here from a loaded matrix, but with matrixKey -1 nothing points back
    // to the database. The matrix has to be given to the build and again to PutTextTable, which
    // stores it in the mark.
    ASSERT_EQ(module->LoadMatrix(Document(), tbmKeyObj(kPriceMatrix), direct), 0) << log.All();
    TableParams params;
    params.matrixKey = -1;
    const proKeyObj element(kDinnerSet, kBase);
    ASSERT_EQ(module->BuildTable(Document(), element, params, nullptr, nullptr, &direct, nullptr), 0) << log.All();
    ASSERT_EQ(module->PutTextTable(Document(), Frame(), Story(), secondEnd, secondEnd, element, params, 0, &direct), 0)
        << log.All();
    ASSERT_EQ(TableMarks().size(), 3u);

    MoveComponentToCutlerySet();
    EXPECT_EQ(module->PutComponentTables(Document(), Frame(), Story(), 0, -1), 0) << log.All();
    const std::vector<Range> tables = TableMarks();
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(Placeholders(tables[0]), 12) << "rebuilt for the cutlery set";
    EXPECT_EQ(Placeholders(tables[1]), 9) << "a table without stored format stays as it was";
    // The first table has grown by an article, and the second has to begin where it now ends. A
    // gap or an overlap would show that the replacement damaged a neighbour's mark.
    EXPECT_EQ(tables[1].start, tables[0].end);
    EXPECT_EQ(Placeholders(tables[2]), 9) << "a direct table stays as it was";
    TableMark mark;
    int32_t start = 0, end = 0;
    ASSERT_EQ(IxMarkTextUtils::GetMarkAt(Story(), tables[2].start, start, end, mark), 1);
    EXPECT_EQ(mark.tbmkeyi, -1);
    // With -1 as key the matrix in the mark is the only description of the table. Were it lost in
    // the move, the table could not be built again.
    EXPECT_NE(mark.matrix, nullptr);
    EXPECT_TRUE(g_alerts.empty());
}

// The table object is anchored in the text like a character, at the insertion point 11. The second
// half shows that a report leaves no undo step behind, by counting the steps back to the start.
TEST_F(ModTablePlaceTest, ATableObjectStandsInlineWithItsTableSlugAndOneUndoTakesItBack) {
    ComponentText(u"Dinner set\r");
    const std::u16string before = Text();
    ASSERT_NO_FATAL_FAILURE(PlaceObjectTable(11));
    IxUIDRefList tables;
    // GetTables returns 1 when it finds a table and 0 when it finds none. The list may be null
    // where only this answer is wanted, as at the end of this test.
    ASSERT_EQ(IxTableUtils::GetTables(Story(), 0, Length(), &tables), 1);
    ASSERT_EQ(tables.GetCount(), 1);
    TableSlug slug;
    ASSERT_EQ(IxSlugUtils::GetTableSlug(*tables.GetAt(0), slug), 1);
    EXPECT_EQ(slug.tbmkeyi, kPriceMatrix);
    EXPECT_EQ(slug.tbfkeyi, 0);
    EXPECT_EQ(slug.selkey, -1);
    IxUIDRef anchorStory;
    int32_t anchor = -1;
    EXPECT_GT(IxTableUtils::GetTableAnchor(*tables.GetAt(0), anchorStory, anchor), 0);
    EXPECT_EQ(anchor, 11);

    // Without stored format a changed table object is reported, never replaced.
    MoveComponentToCutlerySet();
    int32_t updated = -1;
    ASSERT_EQ(module->UpdateTables(Document(), 0, 0x7FFFFFFF, 1, 1, updated), 0) << log.All();
    EXPECT_EQ(updated, 0);
    const std::vector<TableFinding> entries = LogEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].isObject, 1);
    // For a table object the position is 0, not its anchor: a reader of the log has to look at
    // isObject before using the position.
    EXPECT_EQ(entries[0].position, 0);
    EXPECT_NE(Narrow(entries[0].message).find("C000F"), std::string::npos) << Narrow(entries[0].message);

    // The report changed nothing: the last step is the component's move, the one before it the table.
    ASSERT_TRUE(host.driver.Undo(doc));
    EXPECT_EQ(IxTableUtils::GetTables(Story(), 0, Length(), nullptr), 1);
    ASSERT_TRUE(host.driver.Undo(doc));
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(IxTableUtils::GetTables(Story(), 0, Length(), nullptr), 0);
}

// A direct table object carries its matrix in its slug and is rebuilt from it; a slug without
// one is a broken binary object, named in the error's detail text.
TEST_F(ModTablePlaceTest, ADirectTableObjectIsRebuiltFromItsSlugsMatrixAndOneWithoutIsRefused) {
    ComponentText(u"Dinner set\r");
    const proKeyObj element(kDinnerSet, kBase);
    TableParams params;
    params.matrixKey = kPriceMatrix;
    params.isObject = 1;
    TableMatrix3 matrix;
    // The 1 after params asks for a direct table: the build loads the stored matrix into the
    // variable given and sets params.matrixKey to -1. Both are checked next, as the following
    // build and placing depend on them.
    ASSERT_EQ(module->BuildTableForParams(Document(), Frame(), Story(), 11, 11, element, params, 1, 0, nullptr, nullptr,
                                          nullptr, IxUIDRef(), matrix),
              0)
        << log.All();
    ASSERT_EQ(params.matrixKey, -1);
    ASSERT_FALSE(matrix.IsEmpty());
    ASSERT_EQ(module->BuildTable(Document(), element, params, nullptr, nullptr, &matrix, nullptr), 0) << log.All();
    ASSERT_EQ(module->PutObjectTable(Document(), Frame(), Story(), IxUIDRef(), 11, 11, element, params, &matrix), 0)
        << log.All();
    IxUIDRefList tables;
    ASSERT_EQ(IxTableUtils::GetTables(Story(), 0, Length(), &tables), 1);
    const IxUIDRef table = *tables.GetAt(0);

    // This time neither a key nor a matrix is given, only the reference of the placed table. The
    // build has to read the matrix from its slug and hand it back in the last parameter.
    TableParams direct;
    direct.matrixKey = -1;
    direct.isObject = 1;
    TableMatrix3 read;
    EXPECT_EQ(module->BuildTableForParams(Document(), Frame(), Story(), 0, 0, element, direct, 0, 0, nullptr, nullptr,
                                          nullptr, table, read),
              0)
        << log.All();
    EXPECT_FALSE(read.IsEmpty()) << "the slug's matrix";

    TableSlug empty;
    // A slug that says direct table but holds no matrix contradicts itself. The build must fail
    // with its own code instead of making an empty table, and the detail text names the part that
    // was missing.
    empty.tbmkeyi = -1;
    ASSERT_EQ(IxSlugUtils::SetTableSlug(table, empty), 0);
    TableMatrix3 none;
    EXPECT_EQ(module->BuildTableForParams(Document(), Frame(), Story(), 0, 0, element, direct, 0, 0, nullptr, nullptr,
                                          nullptr, table, none),
              0x70035);
    ZTString detail;
    ASSERT_NE(SubErrHand::GetInstance(), nullptr);
    EXPECT_EQ(SubErrHand::GetInstance()->GetErrorText(0x70035, detail), 1);
    EXPECT_STREQ(detail.GetText(), "TableSlug/Matrix");
}

// The counterpart of the text table's update for a table object. Its format is learned from the
// placed table, stored, and named in its slug, which then allows the update to replace it.
TEST_F(ModTablePlaceTest, ATableObjectWithAStoredFormatIsReplacedByTheUpdateAndOneUndoBringsItBack) {
    ComponentText(u"Dinner set\r");
    TableParams params;
    params.matrixKey = kPriceMatrix;
    params.isObject = 1;
    TableMatrix3 matrix;
    const proKeyObj element(kDinnerSet, kBase);
    ASSERT_EQ(module->BuildTableForParams(Document(), Frame(), Story(), 11, 11, element, params, 0, 0, nullptr, nullptr,
                                          nullptr, IxUIDRef(), matrix),
              0)
        << log.All();
    ASSERT_EQ(module->PutObjectTable(Document(), Frame(), Story(), IxUIDRef(), 11, 11, element, params, nullptr), 0)
        << log.All();
    IxUIDRefList tables;
    ASSERT_EQ(IxTableUtils::GetTables(Story(), 0, Length(), &tables), 1);
    const IxUIDRef placed = *tables.GetAt(0);
    const int32_t values = Values();
    // The format learned from the placed table, stored for the template and named in the slug.
    ASSERT_EQ(module->BuildTableForParams(Document(), Frame(), Story(), 11, 11, element, params, 0, 0, nullptr, nullptr,
                                          nullptr, IxUIDRef(), matrix),
              0);
    TableObjFormat format;
    ASSERT_EQ(module->DeriveObjectFormat(placed, 0, format), 0) << log.All();
    ASSERT_FALSE(format.IsEmpty());
    tbfKeyObj key;
    ASSERT_EQ(FormatManager()->InsertFormat(ZTWString(u"Learned grid"), vgbKeyObj(kTemplate), tbmKeyObj(kPriceMatrix),
                                            1, format, key),
              0)
        << log.All();
    TableSlug slug;
    // Read, changed and written back, so that matrix and grouping stay. A fresh slug with only the
    // format key would cut the table off from its matrix.
    ASSERT_EQ(IxSlugUtils::GetTableSlug(placed, slug), 1);
    slug.tbfkeyi = key.tbfkeyi;
    ASSERT_EQ(IxSlugUtils::SetTableSlug(placed, slug), 0);

    int32_t updated = -1;
    ASSERT_EQ(module->UpdateTables(Document(), 0, 0x7FFFFFFF, 1, 1, updated), 0) << log.All();
    // The format was learned from this very table, so building with it gives the same result. If
    // it did not, each update would replace the table again without any change in the data.
    EXPECT_EQ(updated, 0) << "the table is as the database gives it";
    MoveComponentToCutlerySet();
    ASSERT_EQ(module->UpdateTables(Document(), 0, 0x7FFFFFFF, 1, 1, updated), 0) << log.All();
    EXPECT_EQ(updated, 1);
    // The update puts a new table in place of the old one, so the old reference is of no more use.
    // The list is emptied before it is filled again, so that the count below covers only this
    // call.
    tables.SetSize(0);
    ASSERT_EQ(IxTableUtils::GetTables(Story(), 0, Length(), &tables), 1);
    ASSERT_EQ(tables.GetCount(), 1);
    EXPECT_GT(Values(), values) << "the teaspoon's cells";
    ASSERT_EQ(IxSlugUtils::GetTableSlug(*tables.GetAt(0), slug), 1);
    EXPECT_EQ(slug.tbfkeyi, key.tbfkeyi);
    const std::vector<TableFinding> entries = LogEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(Narrow(entries[0].message), "Table was updated");
    EXPECT_EQ(entries[0].isObject, 1);

    ASSERT_TRUE(host.driver.Undo(doc));
    EXPECT_EQ(Values(), values);
    EXPECT_EQ(IxTableUtils::GetTables(Story(), 0, Length(), nullptr), 1);
}

// The settings module as the table module reads it: its record only.
class ExpansionSetting : public IxModule, public testsupport::ConfigModuleDouble {
public:
    // The module registers under 1013, the number under which the table module asks for the
    // settings.
    ExpansionSetting() : IxModule(1013) {}
    // Hands out the address of the member itself, so a test can flip a switch in data between two
    // calls and the module sees it at once.
    ConfigData *GetConfigData() override { return &data; }
    ConfigData data;
};

// Works like g_fieldModules for the other session record: null until a test sets it, and set back
// before the test's own manager goes out of scope.
IxModuleManager *g_placeModules = nullptr;
IxSessionData PlaceSession() {
    IxSessionData data;
    data.moduleManager = [] { return g_placeModules; };
    return data;
}

// Checks the text shown for a table placeholder, and then the flag that tells whether the table
// itself is to be put there again.
TEST_F(ModTablePlaceTest, ATablePlaceholderShowsTheFormatsNameAndItsGrouping) {
    ComponentText(u"Dinner set\r");
    PlaceTable(11, 11);
    const int32_t learned = StoreLearnedFormat(TableMarks()[0]);
    ASSERT_GT(learned, 0);
    struct Case {
        const char *name;
        char kind;
        int32_t format;
        int32_t field;
        const char16_t *value;
        int32_t result;
        const char *text;
    };
    const Case cases[] = {
        {"by format", 'T', learned, 0, u"", 0, "Table: Learned prices"},
        {"by format and a grouping the element type does not list", 't', learned, 999999, u"Gold", 0,
         "Table: Learned prices(Sel.:Gold)"},
        {"a format the template lacks", 'T', 16500999, 0, u"", 0xE0003, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PlhMark mark(c.kind, 0);
        mark.tbfkeyi = c.format;
        mark.tblsel = c.field;
        mark.tblpar = ZTWString(c.value);
        // Filled beforehand so that the failing case proves something: the old text has to be
        // cleared, not merely left unset.
        ZTWString text(u"old");
        int32_t flag = -1;
        EXPECT_EQ(module->GetPlaceholderText(Document(), mark, text, flag), c.result);
        EXPECT_EQ(Narrow(text), c.text);
        if (c.result == 0) {
            EXPECT_EQ(flag, 0) << "a database document without the settings module's switch";
        }
    }
    // With the settings module the table is put again unless its expansion is switched off.
    IxModuleManager modules;
    g_placeModules = &modules;
    // In place before the settings module is made, because the manager has to be reachable by
    // then. The slot is restored before the manager goes, being declared after it.
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, PlaceSession};
    auto *settings = new ExpansionSetting; // the module manager owns it
    for (const int32_t noExpansion : {0, 1}) {
        settings->data.NoTablePlaceholderExpansion = noExpansion;
        PlhMark mark('T', 0);
        mark.tbfkeyi = learned;
        ZTWString text;
        int32_t flag = -1;
        EXPECT_EQ(module->GetPlaceholderText(Document(), mark, text, flag), 0);
        // The flag is the reverse of the setting: 0 for NoTablePlaceholderExpansion gives 1, and 1
        // gives 0. Without any settings module, as in the cases above, it is 0 too.
        EXPECT_EQ(flag, noExpansion ? 0 : 1) << noExpansion;
    }
    g_placeModules = nullptr;
}

// A table cannot be put into a cell of another one. Waiting would not change that, so the
// placeholder is removed after the error is shown.
TEST_F(ModTablePlaceTest, ATablePlaceholderInsideATableCellIsRefusedAndRemoved) {
    ComponentText(u"Dinner set\r");
    ASSERT_NO_FATAL_FAILURE(PlaceObjectTable(11));
    // A cell's value made a table placeholder.
    const std::u16string text = Text();
    // The heading ends at 11, where the table is anchored, so the first "." from 12 on is a value
    // in a cell. The check with GetCellText makes sure of it before the cell's mark is replaced.
    const int32_t cell = int32_t(text.find(u'.', 12));
    ASSERT_GT(cell, 11);
    ASSERT_EQ(IxTableUtils::GetCellText(Story(), cell, nullptr, nullptr, nullptr), 1);
    PlhMark placeholder('T', 0);
    placeholder.tbfkeyi = 16500999;
    ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), cell, 1, placeholder), 0);
    const int32_t values = Values();
    g_alerts.clear();

    EXPECT_EQ(module->PutPlaceholderTables(Document(), Frame(), Story()), 0) << log.All();
    EXPECT_EQ(g_alerts.size(), 1u) << "0xD0004 is shown";
    // The "." under the placeholder was one of the values counted before. Exactly one may be
    // missing; a larger difference would mean that neighbouring cells were emptied too.
    EXPECT_EQ(Values(), values - 1) << "the placeholder's text is gone";
    PlhMark left;
    int32_t start = 0, end = 0;
    // After the removal another value's placeholder may stand at this position, so the kind is
    // compared as well and not only whether there is a mark.
    EXPECT_FALSE(IxMarkTextUtils::GetMarkAt(Story(), cell, start, end, left) == 1 && left.plhtype == 'T');
}

// The positions in the text: "with" covers 11 to 15 and is a placeholder, "six" 16 to 19, and
// "pieces" 20 to 26 with a table mark on its first three characters. A range may touch a mark at
// its border but not begin or end inside it.
TEST_F(ModTablePlaceTest, ATableMayGoOnlyWhereItCutsNoMarkInsideAComponentsText) {
    ComponentText(u"Dinner set with six pieces\r");
    PlhMark placeholder('C', 'C');
    ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), 11, 4, placeholder), 0); // "with"
    TableMark table(0, kPriceMatrix);
    ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), 20, 3, table), 0); // "pie" of "pieces"
    struct Case {
        const char *name;
        int32_t start, end;
        int32_t expected;
    };
    const Case cases[] = {
        {"an insertion point in the text", 7, 7, 1},
        {"a range ending at a placeholder", 0, 11, 1},
        {"a range ending inside a placeholder", 0, 13, 0},
        {"a range starting inside a placeholder", 12, 20, 0},
        {"the end of the story", Length() - 1, Length() - 1, 0},
        {"an insertion point in the word a table stands in", 24, 24, 0},
        {"an insertion point right after a table inside its word", 23, 23, 0},
        {"an insertion point in the word before the table's", 17, 17, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        proKeyObj found;
        EXPECT_EQ(module->CanPlaceTableAt(Document(), Frame(), Story(), c.start, c.end, &found), c.expected);
        // The element is checked only for places that are allowed; what the call leaves in the key
        // after a refusal is not fixed here.
        if (c.expected) {
            EXPECT_EQ(found.prokeyi, kDinnerSet);
        }
    }
    // Without a component there is no element to build for.
    KomMark none;
    ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), 0, Length(), none), 0);
    EXPECT_EQ(module->CanPlaceTableAt(Document(), Frame(), Story(), 7, 7, nullptr), 0);
}

// Fitting may change tab stops and scales only where a stored format allows it. The stops are
// noted before the calls and compared line by line afterwards, as the text alone would not show a
// moved stop.
TEST_F(ModTablePlaceTest, FittingATableToItsFrameNeedsAStoredFormatWithFlexibleFieldsOrScales) {
    ComponentText(u"Dinner set\r");
    int32_t learned = 0;
    ASSERT_NO_FATAL_FAILURE(PlaceTableWithLearnedFormat(learned));
    const Range table = TableMarks()[0];
    _DTabLineArr before;
    ASSERT_EQ(TabTxt::SplitTabLines(Story(), table.start, table.end, before), 0);
    ASSERT_GT(before.GetCount(), 0);
    const std::u16string text = Text();
    struct Case {
        const char *name;
        int32_t formatKey;
        bool fails;
    };
    const Case cases[] = {
        {"no format", 0, false},
        {"a format without flexible fields and scales", learned, false},
        {"a format the database does not know", 16500999, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TableParams params;
        params.matrixKey = kPriceMatrix;
        params.formatKey = c.formatKey;
        const int32_t rc = module->AdjustTextTable(Document(), Story(), table.start, params);
        // No format, or one with nothing flexible in it, is no error: the call returns 0 and does
        // nothing. Only a key that the database does not know gives an error, and even then the
        // table has to stay as it was.
        EXPECT_EQ(rc != 0, c.fails) << std::hex << rc;
        // The table stays as put: its text, and the tab stops of every line.
        EXPECT_EQ(Text(), text);
        _DTabLineArr after;
        ASSERT_EQ(TabTxt::SplitTabLines(Story(), table.start, table.end, after), 0);
        ASSERT_EQ(after.GetCount(), before.GetCount());
        for (int32_t i = 0; i < after.GetCount(); ++i) {
            ASSERT_EQ(after.GetLine(i)->Tabs.GetCount(), before.GetLine(i)->Tabs.GetCount());
            for (int32_t t = 0; t < after.GetLine(i)->Tabs.GetCount(); ++t)
                EXPECT_DOUBLE_EQ(after.GetLine(i)->Tabs.GetAt(t).position, before.GetLine(i)->Tabs.GetAt(t).position);
        }
    }
}

// The dinner set's three articles stand side by side in one line: name, price, price, three
// times, each value the plain composer's 6 pt a character wide (a name 18, a price 54). The
// stored format puts the stops 24, 50 and 60 after each other (24, 74, 134, 158, 208, 268, 292,
// 342), lets the name spread and the prices narrow to half, with a gap of 2.
// In a 600 pt frame the line ends at 342 + 54 = 396, so 204 are free, 68 for each name. The
// first name's stop is before the line, so the stops after half of the first distance (12) move;
// the other names stand after stops 134 and 268, each adding 68 after 134 + 12 and 268 + 12:
// 92, 142, 202, 294, 344, 404, 496, 546, and the line ends at 600.
// A price after a stop has 50 or 60 up to the next one, the last 54 up to the frame's edge: it
// needs (50 - 2) / 54 = 8/9, and every price of the line takes that scale.
TEST_F(ModTablePlaceTest, ANewTableWithAStoredFormatIsFittedToItsFrameAsComputedByHand) {
    // From 100 to 700 the frame is 600 wide, the number the calculation above starts from. The
    // story in it is new, so position 11 is again the end of the heading.
    frame = host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(100, 500, 700, 800));
    story = host.driver.StoryOf(doc, frame);
    ComponentText(u"Dinner set\r");
    const std::u16string before = Text();
    // Placed once without format only to learn one from it. The learned format is then changed by
    // hand, and the table is taken back so that the second placing starts from the same text.
    PlaceTable(11, 11);
    ASSERT_EQ(TableMarks().size(), 1u);
    TableTxtFormat3 format;
    ASSERT_EQ(module->DeriveTextFormat(Document(), Frame(), Story(), TableMarks()[0].start, TableMarks()[0].end, 0, 0,
                                       0, format),
              0)
        << log.All();
    ASSERT_TRUE(host.driver.Undo(doc));
    ASSERT_TRUE(TableMarks().empty());

    constexpr int32_t kName = 201, kPrice = 301;
    TabTxtLineFormat3 *line = format.GetLineCount() == 1 ? format.GetLine(0) : nullptr;
    ASSERT_NE(line, nullptr);
    TabTxtFldFormat3 *name = line->FindField(kName, -1);
    TabTxtFldFormat3 *price = line->FindField(kPrice, -1);
    // The ids are compared as well as the pointers, so that a field entry found for some other
    // field cannot pass for the name or the price.
    ASSERT_TRUE(name && price && name->FieldId == kName && price->FieldId == kPrice);
    // Adds one tab stop to a separator. The distance is counted from the stop before it and not
    // from the edge of the frame: 24, 50 and 60 stand at 24, 74 and 134, and the next 24 at 158.
    auto stop = [](TabTxtFldSep3 *sep, double distance) {
        ASSERT_NE(sep, nullptr);
        IxTextTabulator tab;
        tab.Set(0, IxTextTabulator::kDefaultAlignChar, ZTWString(), distance, 0);
        ASSERT_EQ(sep->Tabs.Add(tab), 0);
    };
    // Which stop belongs where: 24 between name and first price, 50 between the two prices, 60
    // between the last price and the next article's name. Nothing follows the third article, so
    // three articles give 3 + 3 + 2 = 8 stops.
    stop(name->FindSep(kPrice, price->LineId), 24);
    stop(price->FindSep(kPrice, price->LineId), 50);
    stop(price->FindSep(-2, -1), 60);
    name->FlexibleWidth = 1;
    // The lower limit for narrowing a price. The scale needed here is 48 / 54 = 8/9, well above
    // 0.5, so the limit does not come into play.
    price->MinFontScale = 0.5;
    format.MinFreeSpace = 2;
    tbfKeyObj key;
    ASSERT_EQ(FormatManager()->InsertFormat(ZTWString(u"Fitted prices"), vgbKeyObj(kTemplate), tbmKeyObj(kPriceMatrix),
                                            0, format, key),
              0)
        << log.All();

    PlaceTable(11, 11, key.tbfkeyi);
    const std::vector<Range> marks = TableMarks();
    ASSERT_EQ(marks.size(), 1u) << log.All();
    TableMark mark;
    int32_t start = 0, end = 0;
    ASSERT_EQ(IxMarkTextUtils::GetMarkAt(Story(), marks[0].start, start, end, mark), 1);
    EXPECT_EQ(mark.tbmkeyi, kPriceMatrix);
    EXPECT_EQ(mark.tbfkeyi, key.tbfkeyi);
    _DTabLineArr lines;
    ASSERT_EQ(TabTxt::SplitTabLines(Story(), marks[0].start, marks[0].end, lines), 0);
    ASSERT_EQ(lines.GetCount(), 1) << Narrow(lines.Dump());
    const DocTabLine &fitted = *lines.GetLine(0);
    std::vector<double> stops;
    for (int32_t t = 0; t < fitted.Tabs.GetCount(); ++t)
        stops.push_back(fitted.Tabs.GetAt(t).position);
    // The eight stops traced: 24, 74 and 134 move by 68, 158, 208 and 268 by 136, and 292 and 342
    // by 204. The last price adds its 54 to 546, which is the right edge at 600.
    EXPECT_EQ(stops, (std::vector<double>{92, 142, 202, 294, 344, 404, 496, 546})) << Narrow(lines.Dump());
    EXPECT_DOUBLE_EQ(fitted.GetLineEnd(), 600);
    // The names keep their width (no scale of their own), every price is narrowed.
    ASSERT_EQ(fitted.GetCount(), 9);
    for (int32_t f = 0; f < fitted.GetCount(); ++f) {
        const DocTabFld &field = fitted.GetAt(f);
        for (int32_t c = field.CharPos; c < field.CharPos + field.CharCount; ++c) {
            double scale = 0;
            ASSERT_EQ(IxTextUtils::GetCharAttributeB(Story(), c, scale, 1), 0);
            // The fields run name, price, price, so every third one from 0 on is a name. 0 is the
            // answer for a character without a scale of its own; each character of a price is
            // checked, because a scale set on part of a field would also shift the line.
            EXPECT_NEAR(scale, f % 3 == 0 ? 0.0 : 8.0 / 9.0, 1e-9) << "field " << f << " character " << c;
        }
    }

    // One undo takes the table, its mark and the fitting back.
    ASSERT_TRUE(host.driver.Undo(doc));
    EXPECT_TRUE(TableMarks().empty());
    EXPECT_EQ(Text(), before);
}

// The text tool's selection over text a new table replaces: one strictly inside goes to the
// end of the table, any other stays where the text edits leave it.
TEST_F(ModTablePlaceTest, ASelectionInsideTheReplacedTextGoesToTheEndOfTheNewTable) {
    constexpr ClassID kToolKind = 0x1D010, kTextTool = 0x1D303;
    // The selection belongs to the text tool, so that tool has to be the active one for the
    // selection to be set and read below.
    hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kTextTool);
    // The heading takes 0 to 11, "old prices" 11 to 21, and the return behind it stands at 21. The
    // range 11 to 21 is what each case replaces.
    ComponentText(u"Dinner set\rold prices\r");
    struct Case {
        const char *name;
        int32_t start, end;
        bool moved;
    };
    // The selection moves when it starts behind 11 and ends no later than 21: 13 to 16 and 14 to
    // 21 do. 11 to 14 starts on the border and 13 to 22 reaches past it, so both are left to the
    // text edits.
    const Case cases[] = {
        {"strictly inside", 13, 16, true},       {"inside up to the range end", 14, 21, true},
        {"at the range start", 11, 14, false},   {"before the range", 2, 5, false},
        {"beyond the range end", 13, 22, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        hostsim::ui::SelectText(UIDRef(doc, story), c.start, c.end);
        PlaceTable(11, 21);
        ASSERT_EQ(TableMarks().size(), 1u);
        const int32_t tableEnd = TableMarks()[0].end;
        IxUIDRef frameOut, storyOut;
        int32_t start = -1, end = -1, length = 0;
        ASSERT_EQ(IxTextUtils::GetTextSelection(frameOut, storyOut, start, end, length), 1);
        EXPECT_EQ(storyOut, Story());
        if (c.moved) {
            EXPECT_EQ(start, tableEnd);
            EXPECT_EQ(end, tableEnd);
        } else {
            // Where such a selection ends up is not fixed, except that it was not sent to the end
            // of the table. Only one that lies wholly before the range has known numbers, checked
            // below.
            EXPECT_FALSE(start == tableEnd && end == tableEnd) << start << ".." << end;
        }
        if (c.end <= 11) {
            EXPECT_EQ(start, c.start);
            EXPECT_EQ(end, c.end);
        }
        // Brings the old text back, so that the positions of the next case are valid again.
        ASSERT_TRUE(host.driver.Undo(doc));
    }
}

} // namespace mod_table_place_test
