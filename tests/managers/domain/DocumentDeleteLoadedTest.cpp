// Deleting documents that are open in the object model: the Documents of the deleted variant
// files leave the store whatever their reference count, the objects they hold are released, and
// the statuses of a loaded workflow object go with the document; other open documents stay.
#include "managers/proxies/DocumentMgr.h"
#include "tests/managers/domain/OpenDocuments.h"

#include <gtest/gtest.h>

namespace document_delete_loaded_test {

using namespace opendocuments;

class DocumentDeleteLoadedTest : public OpenDocumentSession {
protected:
    std::string Count(const std::string &sql) { return Text("SELECT COUNT(*) FROM " + sql); }
};

// Both files of the main variant are open (the north one twice); deleting the document by its
// north key evicts both and their objects, deletes the workflow statuses of both loaded
// workflow objects, and leaves the back document open and in the database.
TEST_F(DocumentDeleteLoadedTest, OpenFilesOfADeletedDocumentAreEvicted) {
    Open(kNorthFile);
    Open(kNorthFile);
    Open(kSouthFile);
    Open(kBackFile);
    ASSERT_EQ(manager->GetLoadedDocumentCount(), 3);
    ASSERT_TRUE(Cached(DocumentMgrImpl::kWorkflowObjectStore, wobKeyObj(9700400)));

    ZTObjArr keys;
    ASSERT_EQ(keys.Add(dokKeyObj(kDocument, kNorth)), 0);
    ASSERT_EQ(DocumentMgr(model).DeleteDocuments(keys), 0) << log.All();

    EXPECT_EQ(manager->FindDocument(dvfKeyObj(kNorthFile)), nullptr);
    EXPECT_EQ(manager->FindDocument(dvfKeyObj(kSouthFile)), nullptr);
    EXPECT_FALSE(Cached(DocumentMgrImpl::kVariantFileStore, dvfKeyObj(kNorthFile)));
    EXPECT_FALSE(Cached(DocumentMgrImpl::kPageStore, dpgKeyObj(kDocument, kNorth, 0)));
    EXPECT_NE(manager->FindDocument(dvfKeyObj(kBackFile)), nullptr);
    EXPECT_EQ(manager->GetLoadedDocumentCount(), 1);

    EXPECT_EQ(Count("dok WHERE dokkeyi = 9700100"), "0");
    EXPECT_EQ(Count("dva WHERE dvadokkeyi = 9700100"), "0");
    EXPECT_EQ(Count("dvf WHERE dvfkeyi IN (9700301, 9700302, 9700303)"), "0");
    EXPECT_EQ(Count("wfs WHERE wfswobkeyi IN (9700400, 9700401)"), "0");
    EXPECT_EQ(Count("wfs WHERE wfswobkeyi = 9700410"), "1");
    EXPECT_EQ(Count("dok WHERE dokkeyi = 9700110"), "1");
}

// Deleting one of two variants evicts only the open files of that variant.
TEST_F(DocumentDeleteLoadedTest, DeletingAVariantEvictsOnlyItsOpenFiles) {
    Open(kNorthFile);
    Open(kSecondFile);
    ASSERT_EQ(DocumentMgr(model).DeleteDocumentVariant(dvaKeyObj(kSecondVariant)), 0) << log.All();
    EXPECT_EQ(manager->FindDocument(dvfKeyObj(kSecondFile)), nullptr);
    EXPECT_NE(manager->FindDocument(dvfKeyObj(kNorthFile)), nullptr);
    EXPECT_EQ(Count("dva WHERE dvakeyi = 9700201"), "0");
    EXPECT_EQ(Count("dva WHERE dvakeyi = 9700200"), "1");
    EXPECT_EQ(Count("dok WHERE dokkeyi = 9700100"), "2");
}

} // namespace document_delete_loaded_test
