// Releasing open demo documents: the last release of a document evicts it with the objects it
// holds (elements of its pages, pages of every catalogue variant, corrections, workflow objects
// and statuses, variant files, variant and catalogue documents), gives its catalogue back and,
// when asked, the login user's edit lock; objects another open document holds stay.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/korData.h"
#include "datamodel/wfsData.h"
#include "datamodel/wobData.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/OpenDocuments.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace document_release_test {

using namespace opendocuments;

class DocumentReleaseTest : public OpenDocumentSession {
protected:
    // What the open north file holds, by store and key.
    struct Held {
        int32_t store;
        const ZTObject *key;
        const char *name;
    };

    bool HoldsDocumentObjects() {
        const dpgKeyObj page0(kDocument, kNorth, 0), page2(kDocument, kSouth, 2);
        const korKeyObj typo(9700700, 0), price(9700701, 0);
        const wobKeyObj north(9700400), south(9700401);
        const wfsKeyObj status(9700400, 52);
        const dvfKeyObj northFile(kNorthFile), southFile(kSouthFile);
        const dvaKeyObj variant(kMainVariant);
        const dokKeyObj northDocument(kDocument, kNorth), southDocument(kDocument, kSouth);
        const Held held[] = {
            {DocumentMgrImpl::kPageStore, &page0, "page 0"},
            {DocumentMgrImpl::kPageStore, &page2, "south page 2"},
            {DocumentMgrImpl::kCorrectionStore, &typo, "correction"},
            {DocumentMgrImpl::kCorrectionStore, &price, "variant correction"},
            {DocumentMgrImpl::kWorkflowObjectStore, &north, "workflow"},
            {DocumentMgrImpl::kWorkflowObjectStore, &south, "south workflow"},
            {DocumentMgrImpl::kWorkflowStatusStore, &status, "status"},
            {DocumentMgrImpl::kVariantFileStore, &northFile, "file"},
            {DocumentMgrImpl::kVariantFileStore, &southFile, "south file"},
            {DocumentMgrImpl::kVariantStore, &variant, "variant"},
            {DocumentMgrImpl::kCatalogDocumentStore, &northDocument, "catalogue document"},
            {DocumentMgrImpl::kCatalogDocumentStore, &southDocument, "south catalogue document"},
        };
        int32_t present = 0;
        for (const Held &entry : held)
            present += Cached(entry.store, *entry.key) ? 1 : 0;
        // All or nothing: a partial release is a fault of its own.
        EXPECT_TRUE(present == 0 || present == int32_t(std::size(held))) << present;
        return present == int32_t(std::size(held)) && ElementCached(9700600, kNorth) && ElementCached(9700601, kNorth);
    }

    std::string Editor(int32_t file) { return Text("SELECT dvfbenc FROM dvf WHERE dvfkeyi = " + std::to_string(file)); }
};

TEST_F(DocumentReleaseTest, TheLastReleaseEvictsTheDocumentAndItsObjects) {
    Open(kNorthFile);
    Open(kBackFile);
    ASSERT_TRUE(HoldsDocumentObjects());
    // Before the release: a status of the second workflow, and the back document's objects.
    ASSERT_TRUE(Cached(DocumentMgrImpl::kWorkflowStatusStore, wfsKeyObj(9700401, 51)));
    ASSERT_TRUE(ElementCached(9700602, kNorth));

    DocumentMgr(model).ReleaseDocument(dvfKeyObj(kNorthFile), 0);
    EXPECT_EQ(manager->FindDocument(dvfKeyObj(kNorthFile)), nullptr);
    EXPECT_FALSE(HoldsDocumentObjects());
    EXPECT_FALSE(Cached(DocumentMgrImpl::kWorkflowStatusStore, wfsKeyObj(9700401, 51)));
    EXPECT_EQ(catalogs->released, std::vector<int32_t>{kCatalog});

    // The back document on pages 6 and 7 keeps everything.
    EXPECT_NE(manager->FindDocument(dvfKeyObj(kBackFile)), nullptr);
    EXPECT_TRUE(ElementCached(9700602, kNorth));
    EXPECT_TRUE(Cached(DocumentMgrImpl::kPageStore, dpgKeyObj(kBackDocument, kNorth, 1)));
    EXPECT_TRUE(Cached(DocumentMgrImpl::kCorrectionStore, korKeyObj(9700710, 0)));
    EXPECT_TRUE(Cached(DocumentMgrImpl::kWorkflowObjectStore, wobKeyObj(9700410)));
    EXPECT_TRUE(Cached(DocumentMgrImpl::kVariantFileStore, dvfKeyObj(kBackFile)));
    EXPECT_TRUE(Cached(DocumentMgrImpl::kCatalogDocumentStore, dokKeyObj(kBackDocument, kNorth)));
    EXPECT_EQ(manager->GetLoadedDocumentCount(), 1);

    // A file that is not loaded is ignored.
    DocumentMgr(model).ReleaseDocument(dvfKeyObj(kNorthFile), 1);
    EXPECT_EQ(catalogs->released.size(), 1u);
}

TEST_F(DocumentReleaseTest, ADocumentLoadedTwiceIsEvictedByTheSecondRelease) {
    Document *first = Open(kNorthFile);
    Document *second = Open(kNorthFile);
    ASSERT_EQ(first, second);

    manager->ReleaseDocument(dvfKeyObj(kNorthFile), 0);
    EXPECT_EQ(manager->FindDocument(dvfKeyObj(kNorthFile)), first);
    EXPECT_TRUE(HoldsDocumentObjects());
    EXPECT_TRUE(catalogs->released.empty());

    manager->ReleaseDocument(dvfKeyObj(kNorthFile), 0);
    EXPECT_EQ(manager->FindDocument(dvfKeyObj(kNorthFile)), nullptr);
    EXPECT_FALSE(HoldsDocumentObjects());
}

TEST_F(DocumentReleaseTest, SharedObjectsStayWhileAnotherDocumentHoldsThem) {
    Open(kNorthFile);
    // A second open document shows the lamp and the north page 1.
    elements->FindElement(proKeyObj(9700600, kNorth), 1)->AddRef();
    manager->FindDocumentPage(dpgKeyObj(kDocument, kNorth, 1))->AddRef();

    manager->ReleaseDocument(dvfKeyObj(kNorthFile), 0);
    EXPECT_TRUE(ElementCached(9700600, kNorth));
    EXPECT_FALSE(ElementCached(9700601, kNorth));
    EXPECT_TRUE(Cached(DocumentMgrImpl::kPageStore, dpgKeyObj(kDocument, kNorth, 1)));
    EXPECT_FALSE(Cached(DocumentMgrImpl::kPageStore, dpgKeyObj(kDocument, kNorth, 0)));
}

TEST_F(DocumentReleaseTest, OnlyPagesOfTheDocumentsRangeAreReleased) {
    Open(kNorthFile);
    // Pages 3 to 5 are cached as 0 to 2; a page 3 (the document's page 6) lies beyond.
    ASSERT_NE(manager->AddDocumentPage(PageRow(kNorth, 3)), nullptr);

    manager->ReleaseDocument(dvfKeyObj(kNorthFile), 0);
    for (int16_t page = 0; page < 3; ++page)
        EXPECT_FALSE(Cached(DocumentMgrImpl::kPageStore, dpgKeyObj(kDocument, kNorth, page))) << page;
    EXPECT_TRUE(Cached(DocumentMgrImpl::kPageStore, dpgKeyObj(kDocument, kNorth, 3)));
}

TEST_F(DocumentReleaseTest, UnlockGivesUpOnlyTheLoginUsersLock) {
    const struct {
        int32_t file;
        const char *holder;
        int32_t unlock;
        const char *after;
    } cases[] = {
        {kNorthFile, "EDITOR", 1, ""},
        {kNorthFile, "EDITOR", 0, "EDITOR"},
        {kSouthFile, "OTHER", 1, "OTHER"},
        {kNorthFile, "", 1, ""},
    };
    for (const auto &entry : cases) {
        Sql("UPDATE dvf SET dvfbenc = '" + std::string(entry.holder) +
            "' WHERE dvfkeyi = " + std::to_string(entry.file));
        Open(entry.file);
        manager->ReleaseDocument(dvfKeyObj(entry.file), entry.unlock);
        EXPECT_EQ(manager->FindDocument(dvfKeyObj(entry.file)), nullptr);
        EXPECT_EQ(Editor(entry.file), entry.after) << entry.file << " " << entry.holder << " " << entry.unlock;
    }
}

TEST_F(DocumentReleaseTest, WithoutItsVariantFileNothingIsReleased) {
    Document *document = Open(kNorthFile);
    ObjectMgr(model, DocumentMgrImpl::kVariantFileStore).Remove(dvfKeyObj(kNorthFile));

    EXPECT_EQ(manager->ReleaseDocumentObjects(*document), VESKNGERR_DVF_NOTFOUND);
    EXPECT_TRUE(Cached(DocumentMgrImpl::kPageStore, dpgKeyObj(kDocument, kNorth, 0)));
    EXPECT_TRUE(Cached(DocumentMgrImpl::kVariantStore, dvaKeyObj(kMainVariant)));
    EXPECT_TRUE(ElementCached(9700600, kNorth));
    // The release of the document itself still takes it out of the store.
    manager->ReleaseDocument(dvfKeyObj(kNorthFile), 0);
    EXPECT_EQ(manager->FindDocument(dvfKeyObj(kNorthFile)), nullptr);
}

// The catalogue, pages and document number of a document are found through its variant and
// catalogue documents; without them the release must leave the back document's objects alone.
TEST_F(DocumentReleaseTest, WithoutItsCatalogueDocumentsOrVariantNoOtherDocumentsObjectIsReleased) {
    const std::vector<std::vector<std::pair<int32_t, const ZTObject *>>> missing = {
        {{DocumentMgrImpl::kCatalogDocumentStore, new dokKeyObj(kDocument, kNorth)},
         {DocumentMgrImpl::kCatalogDocumentStore, new dokKeyObj(kDocument, kSouth)}},
        {{DocumentMgrImpl::kVariantStore, new dvaKeyObj(kMainVariant)}},
    };
    for (const auto &keys : missing) {
        Open(kNorthFile);
        Open(kBackFile);
        for (const auto &[store, key] : keys) {
            ObjectMgr(model, store).Remove(*key);
            delete key;
        }
        manager->ReleaseDocument(dvfKeyObj(kNorthFile), 0);
        EXPECT_EQ(manager->FindDocument(dvfKeyObj(kNorthFile)), nullptr);
        // The back document's objects keep the one reference it holds.
        EXPECT_TRUE(ElementCached(9700602, kNorth));
        EXPECT_TRUE(Cached(DocumentMgrImpl::kWorkflowObjectStore, wobKeyObj(9700410)));
        EXPECT_TRUE(Cached(DocumentMgrImpl::kWorkflowStatusStore, wfsKeyObj(9700410, 51)));
        manager->ReleaseDocument(dvfKeyObj(kBackFile), 0);
        EXPECT_FALSE(ElementCached(9700602, kNorth));
        EXPECT_FALSE(Cached(DocumentMgrImpl::kWorkflowObjectStore, wobKeyObj(9700410)));
        EXPECT_EQ(manager->GetLoadedDocumentCount(), 0);
    }
}

TEST_F(DocumentReleaseTest, ReleasingObjectsLeavesTheDocumentInPlace) {
    Document *document = Open(kNorthFile);
    EXPECT_EQ(manager->ReleaseDocumentObjects(*document), 0);
    EXPECT_FALSE(HoldsDocumentObjects());
    EXPECT_EQ(manager->FindDocument(dvfKeyObj(kNorthFile)), document);
}

} // namespace document_release_test
