// The document manager as the login makes it: registered under its interface id on the object
// model's context, reached through its proxy, cloned onto the same context and never deleted by
// its own reference count.
#include "datamodel/dvfData.h"
#include "managers/domain/documents/DocumentMgrImpl.h"
#include "managers/proxies/DocumentMgr.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <memory>

namespace document_mgr_frame_test {

class DocumentMgrFrameTest : public demosession::EditorSession {
protected:
    DocumentMgrImpl *Registered() {
        ZTUnknown *manager = factory->GetManager(IDocumentMgr::kInterfaceId);
        if (manager)
            manager->Release();
        return dynamic_cast<DocumentMgrImpl *>(manager);
    }
};

TEST_F(DocumentMgrFrameTest, TheLoginRegistersTheManagerOnTheObjectModel) {
    DocumentMgrImpl *manager = Registered();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetClassId(), 4794);
    EXPECT_EQ(manager->HashValue(), 4794);
    // Made on the object model's context, so it reaches the object stores by their ids.
    EXPECT_EQ(manager->Registry(), ObjectModel());
    EXPECT_NE(manager->QueryInterface(DocumentMgrImpl::kDocumentStore), nullptr);

    DocumentMgr proxy(ObjectModel());
    EXPECT_EQ(proxy.GetLoadedDocumentCount(), 0);
    EXPECT_EQ(proxy.FindDocument(dvfKeyObj(601)), nullptr);
}

TEST_F(DocumentMgrFrameTest, CloneWorksOnTheSameContextAndReleaseNeverDeletes) {
    DocumentMgrImpl *manager = Registered();
    ASSERT_NE(manager, nullptr);
    std::unique_ptr<ZTObject> clone(manager->Clone());
    auto *copy = dynamic_cast<DocumentMgrImpl *>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, manager);
    EXPECT_EQ(copy->Registry(), manager->Registry());
    EXPECT_NE(copy->Compare(*manager), 0);
    EXPECT_EQ(manager->Compare(*manager), 0);

    // Counted down past zero, the registry's manager is still the one it holds.
    manager->AddRef();
    EXPECT_EQ(manager->Release(), 1);
    EXPECT_EQ(manager->Release(), 1);
    EXPECT_EQ(Registered(), manager);
}

} // namespace document_mgr_frame_test
