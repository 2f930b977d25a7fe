// The table module on a copy of the demo database: what a login makes and reads, what a logout
// drops, and the table data prepared for a document's element as a one-element cache.
#include "app/core/FrontDocumentSeam.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dokData.h"
#include "datamodel/ktyData.h"
#include "datamodel/tbmData.h"
#include "datamodel/vgbData.h"
#include "base/core/stream/ZTBuffer.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "modules/tables/ModTable.h"
#include "modules/tables/TableParams.h"
#include "tables/builder/_TMRowArr3.h"
#include "tables/creator/TableTxtCreator3.h"
#include "tables/matrix/TableMatrix3.h"
#include "tables/data/LayProTableData.h"
#include "tables/data/TableErrors.h"
#include "tables/document/TabObjDocData.h"
#include "tables/document/_TDTxtRowArr3.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>

namespace mod_table_test {

// The demo's product tables: a catalogue variant, a template and two elements.
constexpr int32_t kBase = 16500011, kTemplate = 16500050, kDinnerSet = 16500101, kTeaSet = 16500102;
// Reported for whatever document reference is asked while g_hasSlug is 1. The stub ignores the
// reference, so the tests can pass a made-up one such as IxUIDRef(1, 2).
constexpr int32_t kDocumentKey = 77;
constexpr int32_t kCatalogType = 16500001, kPriceMatrix = 16500081;

using DemoApp = modtest::FactoryApp;

// The document as the table module asks it: a document slug, and the demo template.
inline int32_t g_hasSlug = 1;
// The lambdas capture nothing and read g_hasSlug when they are called, so a test can change the
// answer after the fixture has filled the slot.
FrontDocumentRoutines Routines() {
    FrontDocumentRoutines routines{};
    routines.readDocKeyFromDokSlug = [](const IxUIDRef &, dokKeyObj &key) -> int32_t {
        key.dokkeyi = g_hasSlug ? kDocumentKey : 0;
        return g_hasSlug;
    };
    // Template and catalogue type are answered even while the slug is switched off, so a refusal
    // in that state comes from the slug lookup alone.
    routines.getDocVgbKey = [](DataModelFactory *, const IxUIDRef &, vgbKeyObj &key) -> int32_t {
        key.vgbkeyi = kTemplate;
        return 1;
    };
    routines.getDocKtyKey = [](DataModelFactory *, const IxUIDRef &, ktyKeyObj &key) -> int32_t {
        key.ktykeyi = kCatalogType;
        return 1;
    };
    return routines;
}

// Without a session the module still makes the builder, the creators and the read-back tables.
TEST(ModTableWithoutSessionTest, MakesWhatNeedsNoSessionAndResetsSafely) {
    ModTable module;
    // This reset and the next one run before ReadConfiguration has made anything, so both must
    // cope with objects that do not exist yet.
    module.ResetWorkingState();
    EXPECT_EQ(module.ResetTableData(), 0);
    // A missing session is no error here: the call returns 0 and leaves the table data null.
    ASSERT_EQ(module.ReadConfiguration(), 0);
    EXPECT_EQ(module.GetTableData(), nullptr);
    EXPECT_NE(module.GetBuilder(), nullptr);
    EXPECT_NE(module.GetObjectCreator(), nullptr);
    EXPECT_NE(module.GetTextCreator(), nullptr);
    EXPECT_NE(module.GetDocumentRows(), nullptr);
    EXPECT_NE(module.GetDocumentTable(), nullptr);
    // Both formats must really exist at this point, or the null checks after the reset would pass
    // without proving anything.
    ASSERT_NE(module.MakeTextFormat(), nullptr);
    ASSERT_NE(module.MakeObjectFormat(), nullptr);
    module.ResetWorkingState();
    EXPECT_EQ(module.GetTextFormat(), nullptr);
    EXPECT_EQ(module.GetObjectFormat(), nullptr);
}

class ModTableTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A fatal failure in the base SetUp leaves only that function. Without this check the
        // application would be built on a login that did not happen.
        if (HasFatalFailure())
            return;
        // The flag is a global, so a test that left it at 0 would otherwise change the next one.
        g_hasSlug = 1;
        app = std::make_unique<DemoApp>(factory);
        module = std::make_unique<ModTable>();
        module->SetApp(app.get());
    }
    void TearDown() override {
        // The module holds a plain pointer to the application, and the application was built on
        // the session's factory, so they go in this order and before the session ends.
        module.reset();
        app.reset();
        // Group selection and sorting are static settings of ProTableData3 that outlive the
        // module. ReadConfiguration turns them on, so they are put back to 0 for later tests.
        ProTableData3::SetGroupSelect(0);
        ProTableData3::SetSortSettings(0, 0);
        EditorSession::TearDown();
    }
    // Loads the element's document under the demo template. Tests that prepare or build table data
    // call it first and assert the returned code.
    int32_t Open(int32_t element) {
        Document *document = nullptr;
        return DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(element, kBase), nullptr,
                                                        &document, 2, 63);
    }

    // Declared before the application and the module, so the routines are in place before both are
    // made and stay until both are gone.
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, Routines};
    std::unique_ptr<DemoApp> app;
    std::unique_ptr<ModTable> module;
};

TEST_F(ModTableTest, ALoginMakesTheOwnedObjectsAndReadsTheTableSettings) {
    ASSERT_EQ(module->ReadConfiguration(), 0) << log.All();
    ASSERT_NE(module->GetTableData(), nullptr);
    EXPECT_EQ(ProTableData3::GetGroupSelect(), 1);
    EXPECT_EQ(ProTableData3::GetSmartSorting(), 1);
    // These pointers are kept to compare identities after the second read and after the logout.
    TableBuilder3 *builder = module->GetBuilder();
    TableTxtCreator3 *textCreator = module->GetTextCreator();
    TableObjCreator *objectCreator = module->GetObjectCreator();
    _TDTxtRowArr3 *rows = module->GetDocumentRows();
    TabObjDocData *table = module->GetDocumentTable();
    TableTxtFormat3 *format = module->MakeTextFormat();
    ASSERT_NE(format, nullptr);

    // Read again without a logout: nothing new is made.
    LayProTableData *data = module->GetTableData();
    // The key serves as a marker: had the second read emptied the object in place, the pointer
    // would still match but the key would be 0.
    data->ElementKey = proKeyObj(kDinnerSet, kBase);
    ASSERT_EQ(module->ReadConfiguration(), 0);
    EXPECT_EQ(module->GetTableData(), data);
    EXPECT_TRUE(module->GetTableData()->ElementKey.IsEqual(proKeyObj(kDinnerSet, kBase)));

    // A logout drops the table data only; the next login makes a fresh one.
    module->Logout();
    EXPECT_EQ(module->GetTableData(), nullptr);
    ASSERT_EQ(module->ReadConfiguration(), 0);
    ASSERT_NE(module->GetTableData(), nullptr);
    // The dropped object carried the dinner set's key, so 0 shows a fresh one. Comparing addresses
    // would not do, because memory can be reused.
    EXPECT_EQ(module->GetTableData()->ElementKey.prokeyi, 0);
    EXPECT_EQ(module->GetBuilder(), builder);
    EXPECT_EQ(module->GetTextCreator(), textCreator);
    EXPECT_EQ(module->GetObjectCreator(), objectCreator);
    EXPECT_EQ(module->GetDocumentRows(), rows);
    EXPECT_EQ(module->GetDocumentTable(), table);
    // The text format outlives the logout too; ResetWorkingState is what drops it.
    EXPECT_EQ(module->GetTextFormat(), format);
}

TEST_F(ModTableTest, AFailedSettingsReadIsReturnedWithEveryOwnedObjectMade) {
    // A session whose central configuration is gone: read again, it fails.
    Sql("DELETE FROM cnf");
    // The login may have left a cached copy of the configuration, which would hide the deleted
    // rows.
    ClientCentralConfigMgr(factory).Clear();
    ZTWConfig *central = nullptr;
    const int32_t expected = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0);
    // If this read succeeded, the comparison below would be 0 against 0 and show nothing.
    ASSERT_NE(expected, 0);
    // Cleared again so that the module's own read starts from the same state as the one that gave
    // the expected code.
    ClientCentralConfigMgr(factory).Clear();

    EXPECT_EQ(module->ReadConfiguration(), expected);
    EXPECT_NE(module->GetTableData(), nullptr);
    EXPECT_NE(module->GetBuilder(), nullptr);
    EXPECT_NE(module->GetObjectCreator(), nullptr);
    EXPECT_NE(module->GetTextCreator(), nullptr);
    EXPECT_NE(module->GetDocumentRows(), nullptr);
    EXPECT_NE(module->GetDocumentTable(), nullptr);
    // What every build starts with runs on the objects made.
    ASSERT_NE(module->MakeTextFormat(), nullptr);
    module->ResetWorkingState();
    EXPECT_EQ(module->GetTextFormat(), nullptr);
    // The row object stays and is emptied, whereas the text format is dropped.
    EXPECT_EQ(module->GetDocumentRows()->GetCount(), 0);
}

TEST_F(ModTableTest, PreparesTheDocumentsElementOnceUntilAnotherIsAsked) {
    // Both documents are loaded up front, so that switching elements later depends on the module
    // alone.
    ASSERT_EQ(Open(kDinnerSet), 0) << log.All();
    ASSERT_EQ(Open(kTeaSet), 0) << log.All();
    const IxUIDRef document(1, 2);
    LayProTableData *data = nullptr;

    g_hasSlug = 0;
    EXPECT_EQ(module->PrepareTableData(document, proKeyObj(kDinnerSet, kBase), data, 1, 0), TableErr::NODATA);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(module->GetTableData(), nullptr) << "nothing is made for a document without a slug";

    g_hasSlug = 1;
    // This test does not call ReadConfiguration: PrepareTableData makes the table data itself once
    // the slug is found. The last argument arrives in ListMarkVariant.
    ASSERT_EQ(module->PrepareTableData(document, proKeyObj(kDinnerSet, kBase), data, 1, 1), 0) << log.All();
    // The caller gets the module's own object, not a copy, so the next prepare changes what this
    // pointer shows.
    ASSERT_EQ(data, module->GetTableData());
    ASSERT_GT(data->GetRecordCount(), 0);
    EXPECT_EQ(data->ListMarkVariant, 1);
    EXPECT_TRUE(data->ElementKey.IsEqual(proKeyObj(kDinnerSet, kBase)));

    // The same element again: not loaded again, so what the data holds stays.
    data->HasArticles = 77;
    data->CatalogFieldsHidden = 1;
    // A hit keeps the loaded data but sets the call's own settings again: HasArticles stays 77,
    // while CatalogFieldsHidden and ListMarkVariant both go from 1 to 0.
    ASSERT_EQ(module->PrepareTableData(document, proKeyObj(kDinnerSet, kBase), data, 1, 0), 0);
    EXPECT_EQ(data->HasArticles, 77);
    EXPECT_EQ(data->CatalogFieldsHidden, 0);
    EXPECT_EQ(data->ListMarkVariant, 0);

    // Another element is loaded.
    ASSERT_EQ(module->PrepareTableData(document, proKeyObj(kTeaSet, kBase), data, 1, 0), 0) << log.All();
    EXPECT_NE(data->HasArticles, 77);
    EXPECT_TRUE(data->ElementKey.IsEqual(proKeyObj(kTeaSet, kBase)));

    // An element that does not load (its catalogue variant is unknown) is forgotten: asked
    // again, it is tried again instead of answering the empty data as loaded.
    const proKeyObj unknownVariant(kDinnerSet, 999);
    for (int32_t attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_EQ(module->PrepareTableData(document, unknownVariant, data, 1, 0), TableErr::NODATA);
        // Before the first attempt the pointer still held the tea set's data, so a failure has to
        // clear it.
        EXPECT_EQ(data, nullptr);
        EXPECT_EQ(module->GetTableData()->ElementKey.prokeyi, 0);
    }
}

TEST_F(ModTableTest, ABuildTurnsTheLookupErrorsIntoTheTableCodes) {
    ASSERT_EQ(Open(kDinnerSet), 0) << log.All();
    // A text format row of the template, and a key the template does not know.
    Sql("INSERT INTO tbf (tbfkeyi, tbfkvtkeyi, tbfvgbkeyi, tbftbmkeyi, tbfbezc, tbftyps) "
        "VALUES (16500090, 0, 16500050, 16500081, 'Prices text', 0)");
    ASSERT_EQ(module->ReadConfiguration(), 0);
    const IxUIDRef document(1, 2);
    const proKeyObj element(kDinnerSet, kBase);
    struct Case {
        const char *name;
        int32_t matrixKey;
        int32_t formatKey;
        int32_t isObject;
        int32_t expected;
    };
    // The first row is the control: this matrix builds without a format. The later rows change the
    // matrix or the format request, so their codes come from that change.
    const Case cases[] = {
        {"no format", kPriceMatrix, 0, 0, 0},
        {"a matrix gone", 16500999, 0, 0, TableErr::MATRIX_DELETED},
        {"a format the template lacks", kPriceMatrix, 16500999, 0, TableErr::FORMAT_UNDEFINED},
        {"a text format read as an object format", kPriceMatrix, 16500090, 1, TableErr::FORMAT_EMPTY},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TableParams params;
        params.matrixKey = c.matrixKey;
        params.formatKey = c.formatKey;
        params.isObject = c.isObject;
        EXPECT_EQ(module->BuildTable(document, element, params, nullptr, nullptr, nullptr, nullptr), c.expected)
            << log.All();
    }

    // A build without a format writes the element's rows as text.
    TableParams params;
    params.matrixKey = kPriceMatrix;
    ASSERT_EQ(module->BuildTable(document, element, params, nullptr, nullptr, nullptr, nullptr), 0) << log.All();
    ASSERT_NE(module->GetBuiltRows(), nullptr);
    EXPECT_GT(module->GetBuiltRows()->GetCount(), 0);
    ZTWString text;
    // The text creator writes out what the last build left in it, so this has to follow a
    // successful BuildTable.
    ASSERT_EQ(module->GetTextCreator()->WriteText(text), 0);
    EXPECT_GT(text.GetLength(), 0);
}

TEST_F(ModTableTest, AMatrixThatIsNotUpdatedBuildsNothingWhenTheUpdateIsAsked) {
    ASSERT_EQ(Open(kDinnerSet), 0) << log.All();
    const IxUIDRef document(1, 2);
    const proKeyObj element(kDinnerSet, kBase);
    TableMatrix3 matrix;
    ASSERT_EQ(module->ReadConfiguration(), 0);
    ASSERT_EQ(module->LoadMatrix(document, tbmKeyObj(kPriceMatrix), matrix), 0) << log.All();
    for (int32_t autoUpdate : {0, 1}) {
        SCOPED_TRACE(autoUpdate);
        matrix.AutoUpdate = autoUpdate;
        TableParams params;
        // With -1 for both keys the build works on the matrix handed over by pointer, so the
        // AutoUpdate set in memory decides.
        params.matrixKey = -1;
        params.formatKey = -1;
        // Neither expected answer is -5, so a build that leaves the value unwritten is noticed.
        int32_t update = -5;
        ASSERT_EQ(module->BuildTable(document, element, params, &update, nullptr, &matrix, nullptr), 0) << log.All();
        EXPECT_EQ(update, autoUpdate);
        // A skipped build also returns 0. What tells the two apart is the update flag and whether
        // there are built rows.
        EXPECT_EQ(module->GetBuiltRows() != nullptr, autoUpdate == 1);
    }
}

IxModuleManager *g_modules = nullptr;
IxMsgEventManager *g_messages = nullptr;
// The getters read the two globals when called, so the test can point them at its local managers.
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    data.msgEventManager = [] { return g_messages; };
    return data;
}

TEST_F(ModTableTest, MessagesOfChangedElementsAndDocumentsDropTheCachedElement) {
    // Placed outside the inner block, so the session data are still there while the two managers
    // are destroyed.
    testsupport::ScopedSlot<IxSessionData> slot{IxSessionDataSlot, Session};
    {
        // Declared before the module manager and therefore destroyed after it, so the owned module
        // goes while the message manager still exists.
        IxMsgEventManager messages;
        IxModuleManager modules;
        // The new module is handed to neither manager below, so both globals are set before it is
        // made.
        g_messages = &messages;
        g_modules = &modules;
        auto *table = new ModTable; // the module manager owns it
        table->SetApp(app.get());
        ASSERT_EQ(table->Init(), 0);
        ASSERT_EQ(table->ReadConfiguration(), 0) << log.All();
        ASSERT_NE(table->GetTableData(), nullptr);
        struct Case {
            int32_t id;
            bool resets;
        };
        const Case cases[] = {{1003, true}, {1026, true}, {1027, true},  {1033, true},  {1034, true},
                              {1036, true}, {1041, true}, {1000, false}, {1074, false}, {1109, false}};
        for (const Case &c : cases) {
            SCOPED_TRACE(c.id);
            // An earlier message may have cleared the key, so it is set again for each case.
            table->GetTableData()->ElementKey = proKeyObj(kDinnerSet, kBase);
            // The payload is empty, so the reset cannot depend on which element a message names.
            EXPECT_EQ(messages.Deliver(c.id, ZTBuffer(), nullptr, ZTWString()), 0);
            EXPECT_EQ(table->GetTableData()->ElementKey.prokeyi, c.resets ? 0 : kDinnerSet);
        }
    }
    // The managers were locals of the block above; the globals must not keep pointing at them.
    g_modules = nullptr;
    g_messages = nullptr;
}

} // namespace mod_table_test
