#include "host/document/documents/common/InDocUtils.h"

#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "tests/support/HostDriver.h"

namespace in_doc_utils_test {

TEST(InDocUtilsTest, TheFrontDocumentIsTheOneFrontedLastAsItsRootsHandle) {
    testsupport::HostDriver host;
    hostsim::HostDocuments &docs = hostsim::HostDocuments::Get();
    IxUIDRef front(reinterpret_cast<uintptr_t>(&host), 7);
    EXPECT_EQ(InDocUtils::GetFrontDocument(front), 0);
    EXPECT_TRUE(front.IsNull());

    IDataBase *first = docs.New("first");
    IDataBase *second = docs.New("second");
    ASSERT_TRUE(first && second);
    ASSERT_EQ(InDocUtils::GetFrontDocument(front), 1);
    EXPECT_EQ(front, UIDRefToIxUIDRef(UIDRef(second, second->GetRootUID())));
    ASSERT_TRUE(docs.SetFront(first));
    ASSERT_EQ(InDocUtils::GetFrontDocument(front), 1);
    EXPECT_EQ(front, UIDRefToIxUIDRef(UIDRef(first, first->GetRootUID())));
    ASSERT_TRUE(docs.Close(first));
    ASSERT_EQ(InDocUtils::GetFrontDocument(front), 1);
    EXPECT_EQ(front, UIDRefToIxUIDRef(UIDRef(second, second->GetRootUID())));
}

TEST(InDocUtilsTest, TheRecoveredFlagIsTheDocumentsOwn) {
    testsupport::HostDriver host;
    hostsim::HostDocuments &docs = hostsim::HostDocuments::Get();
    IDataBase *doc = docs.New("recovered");
    ASSERT_NE(doc, nullptr);
    const IxUIDRef handle = UIDRefToIxUIDRef(UIDRef(doc, doc->GetRootUID()));
    EXPECT_EQ(InDocUtils::IsDocRecovered(handle), 0);
    ASSERT_TRUE(docs.SetRecovered(doc, true));
    EXPECT_EQ(InDocUtils::IsDocRecovered(handle), 1);
    EXPECT_EQ(InDocUtils::IsDocRecovered(IxUIDRef()), 0);
    const IxEventHostRoutines routines = InDocEventHostRoutines();
    EXPECT_EQ(routines.isDocRecovered(handle), 1);
    IxUIDRef front;
    EXPECT_EQ(routines.getFrontDocument(front), 1);
    EXPECT_EQ(front, handle);
}

} // namespace in_doc_utils_test
