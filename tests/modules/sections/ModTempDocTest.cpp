// The temporary documents module without a host: the file of an element's temporary document in
// the root of the file cache, and the list of the open temporary documents.
#include "base/io/file/ZTWFileCache.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "ix/objects/IxUIDRef.h"
#include "modules/sections/tempdoc/ModTempDoc.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TempFolder.h"
#include "base/core/misc/ZTDiscard.h"
#include "tests/support/TestText.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/values/records/TempDocSlug.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace mod_temp_doc_test {

ZTWPath PathOf(const std::string &text) {
    return ZTWPath(testsupport::Widen(text.c_str()), 4);
}

TEST(ModTempDocTest, TheFileIsNamedAfterTheElementAndItsVariantInTheCacheRoot) {
    testsupport::TempFolder folder;
    ZTWFileCache cache;
    ASSERT_EQ(cache.Setup(PathOf(folder.Path()), 100, 300), 0);
    ZTWPath path;
    ASSERT_EQ(ModTempDoc::MakeTempDocPath(&cache, proKeyObj(16500101, 16500011), path), 0);
    EXPECT_EQ(testsupport::Narrow(path.GetPathText(4)), folder.Path() + "/ele16500101_16500011.dku");
    ASSERT_EQ(ModTempDoc::MakeTempDocPath(&cache, proKeyObj(7, -1), path), 0);
    EXPECT_EQ(testsupport::Narrow(path.GetName()), "ele7_-1.dku");
}

TEST(ModTempDocTest, ACacheRootThatIsNoFolderGivesDirectoryNotFoundAndLeavesThePath) {
    testsupport::TempFolder folder;
    const std::string file = folder.Path() + "/root";
    std::ofstream(file) << "not a folder";
    ZTWFileCache cache;
    ZTDiscard(cache.Setup(PathOf(file), 100, 300), "a file for a root cannot be set up");
    ZTWPath path = PathOf(folder.Path());
    EXPECT_EQ(ModTempDoc::MakeTempDocPath(&cache, proKeyObj(1, 2), path), 0x70015);
    EXPECT_EQ(testsupport::Narrow(path.GetPathText(4)), folder.Path());
    EXPECT_EQ(ModTempDoc::MakeTempDocPath(nullptr, proKeyObj(1, 2), path), 0x70015);
    ModTempDoc module;
    EXPECT_EQ(module.MakeTempDocPath(proKeyObj(1, 2), path), 0x70015) << "without an application";
}

TEST(ModTempDocTest, OpenDocumentsAreListedOnceInTheOrderOfOpening) {
    ModTempDoc module;
    const IxUIDRef first(7, 1), second(7, 2), other(8, 1);
    ASSERT_EQ(module.AddDocument(first), 0);
    ASSERT_EQ(module.AddDocument(second), 0);
    ASSERT_EQ(module.AddDocument(first), 0);
    EXPECT_EQ(module.GetOpenDocuments().GetCount(), 2);
    EXPECT_EQ(module.FindDocument(second), 1);
    EXPECT_EQ(module.FindDocument(other), -1);
    module.RemoveDocumentAt(5);
    module.RemoveDocumentAt(0);
    EXPECT_EQ(module.FindDocument(first), -1);
    EXPECT_EQ(module.FindDocument(second), 0);
}

// The element modes show the element's pages (a missing first page is 1, a last page before the
// first is the first); every other mode shows page 1 alone.
TEST(ModTempDocTest, OnlyTheElementModesShowTheElementsPages) {
    struct Case {
        int32_t mode, elementFirst, elementLast, first, last;
    } cases[] = {
        {ModTempDoc::kModeElement, 3, 5, 3, 5},        {ModTempDoc::kModeElement, 3, 0, 3, 3},
        {ModTempDoc::kModeElementLayout, 0, 0, 1, 1},  {ModTempDoc::kModeElementLayout, 0, 4, 1, 4},
        {ModTempDoc::kModeAllTexts, 3, 5, 1, 1},       {ModTempDoc::kModeOneText, 3, 5, 1, 1},
        {ModTempDoc::kModeEmpty, 3, 5, 1, 1},          {ModTempDoc::kModeComponent, 3, 5, 1, 1},
    };
    for (const Case &c : cases) {
        int32_t first = -1, last = -1;
        ModTempDoc::ChoosePageRange(c.mode, c.elementFirst, c.elementLast, first, last);
        EXPECT_EQ(first, c.first) << "mode " << c.mode << " pages " << c.elementFirst << "-" << c.elementLast;
        EXPECT_EQ(last, c.last) << "mode " << c.mode << " pages " << c.elementFirst << "-" << c.elementLast;
    }
}

// The open on the demo database, with the application's cache in a temporary folder. A second
// load of an element document under another template is refused while the first is loaded
// (0xE00ED), so it tells whether the open left the element document loaded.
class ModTempDocOpenTest : public demosession::EditorSession {
protected:
    class CacheApp : public modtest::FactoryApp {
    public:
        using FactoryApp::FactoryApp;
        ZTWFileCache *GetFileCache() override { return &cache; }
        ZTWFileCache cache;
    };
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        app = std::make_unique<CacheApp>(factory);
        module.SetApp(app.get());
    }
    void TearDown() override {
        module.SetApp(nullptr);
        app.reset();
        EditorSession::TearDown();
    }
    // The pumpkins' element document loaded under the other flyer template, and given back.
    int32_t LoadUnderOtherTemplate() {
        ::Document *loaded = nullptr;
        const int32_t rc = DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kOtherTemplate), kPumpkins, nullptr,
                                                                    &loaded, 2, 63);
        if (rc == 0)
            ZTDiscard(DocumentMgr(factory).UnloadElementDocument(kPumpkins), "the test's own load");
        return rc;
    }
    static constexpr int32_t kTemplate = 20, kOtherTemplate = 21;
    const proKeyObj kPumpkins = proKeyObj(21300010, 110);
    testsupport::TempFolder folder;
    std::unique_ptr<CacheApp> app;
    ModTempDoc module;
};

TEST_F(ModTempDocOpenTest, AFailedOpenLeavesNoElementDocumentLoaded) {
    // A cache root that is no folder: 0x70015 before anything is loaded or opened.
    const std::string file = folder.Path() + "/root";
    std::ofstream(file) << "not a folder";
    ZTDiscard(app->cache.Setup(PathOf(file), 100, 300), "a file for a root cannot be set up");
    IxUIDRef document;
    EXPECT_EQ(module.OpenInTempDoc(kPumpkins, vgbKeyObj(kTemplate), ModTempDoc::kModeElement, document, nullptr, 2, 63),
              0x70015);
    EXPECT_TRUE(document.IsNull());
    EXPECT_EQ(LoadUnderOtherTemplate(), 0) << log.All();

    // A root that exists, but no file server to fetch the template's file from: the element
    // document loaded for the open is given back.
    ASSERT_EQ(app->cache.Setup(PathOf(folder.Path()), 100, 300), 0);
    EXPECT_NE(module.OpenInTempDoc(kPumpkins, vgbKeyObj(kTemplate), ModTempDoc::kModeElement, document, nullptr, 2, 63),
              0);
    EXPECT_TRUE(document.IsNull());
    EXPECT_EQ(LoadUnderOtherTemplate(), 0) << log.All();
}

// The receiver's steps on documents of the headless host, in the cache root of the test's folder.
class ModTempDocEventsTest : public ModTempDocOpenTest {
protected:
    void SetUp() override {
        ModTempDocOpenTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(app->cache.Setup(PathOf(folder.Path()), 100, 300), 0);
    }
    // A host document marked as the pumpkins' empty temporary document.
    IxUIDRef TempDoc() {
        IDataBase *db = host.Document();
        EXPECT_NE(db, nullptr);
        const IxUIDRef document = storagetest::StorageHost::Handle(db, db->GetRootUID());
        TempDocSlug slug(6, kPumpkins.prokeyi, kPumpkins.prokavkeyi, 0);
        EXPECT_EQ(InSlugUtils::WriteSlug(document, slug), 0);
        return document;
    }
    storagetest::StorageHost host;
    testsupport::ScopedSlot<IxProcessCommandFn> process{IxProcessCommandSlot, IxCmdUtilsHostProcess};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugSlot{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> docSlot{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
};

// The temporary document holds the one reference its open took. A saved copy of it opened by
// hand while it is open holds none: it is not listed, and its close gives back nothing, so the
// element document stays loaded (a load under the other template is refused) until the
// temporary document itself closes.
TEST_F(ModTempDocEventsTest, ACopyOpenedBesideTheTemporaryDocumentGivesBackNothingWhenClosed) {
    ::Document *loaded = nullptr;
    ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), kPumpkins, nullptr, &loaded, 2, 63), 0)
        << log.All();
    const IxUIDRef first = TempDoc(), copy = TempDoc();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(module.OnOpened(first), 0) << log.All();
    ASSERT_EQ(module.FindDocument(first), 0);
    EXPECT_EQ(module.OnOpened(copy), 0);
    EXPECT_EQ(module.FindDocument(copy), -1) << "the copy is not listed";
    EXPECT_EQ(module.OnClosed(copy), 0);
    EXPECT_NE(LoadUnderOtherTemplate(), 0) << "the temporary document's element document stays loaded";
    EXPECT_EQ(module.OnClosed(first), 0);
    EXPECT_EQ(module.FindDocument(first), -1);
    EXPECT_EQ(LoadUnderOtherTemplate(), 0) << "given back with the temporary document";
}

} // namespace mod_temp_doc_test
