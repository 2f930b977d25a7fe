// The object model: its stores made at login, lookups that fall through to the manager
// registry, and the stores' lookups back through it.
#include "base/core/object/ZTErrors.h"
#include "managers/impl/IDataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "managers/registry/ObjectModelFactory.h"

#include <gtest/gtest.h>

#include <string>

namespace object_model_factory_test {

std::u16string Name(ObjectMgrImpl *store) {
    const ZTWString name = store->GetName();
    return std::u16string(name.GetText(), size_t(name.GetLength()));
}

TEST(ObjectModelFactoryTest, StoresAreMadeAtLoginAndLookupsFallThroughToTheRegistry) {
    DataModelFactory factory;
    ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0);
    ZTUnknown *found = factory.GetManager(ObjectModelFactory::kInterfaceId);
    ASSERT_NE(found, nullptr);
    auto *model = static_cast<ObjectModelFactory *>(found);
    found->Release();
    ASSERT_NE(model->GetRegistry(), nullptr);
    EXPECT_EQ(model->GetRegistry()->GetCount(), kObjectManagerCount);
    EXPECT_EQ(kObjectManagerCount, 130);

    ZTUnknown *documents = model->GetManager(4636);
    ASSERT_NE(documents, nullptr);
    EXPECT_EQ(documents->GetCount(), 1);
    EXPECT_EQ(Name(static_cast<ObjectMgrImpl *>(documents)), u"Document manager");
    EXPECT_EQ(static_cast<ObjectMgrImpl *>(documents)->GetCount(), 0);
    // A store reaches the session manager through the object model and the registry.
    ZTUnknown *session = documents->QueryInterface(IDataBaseMgr::kInterfaceId);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->GetClassId(), IDataBaseMgr::kInterfaceId);
    session->Release();
    documents->Release();
    ZTUnknown *edition = model->GetManager(4663);
    ASSERT_NE(edition, nullptr);
    EXPECT_EQ(Name(static_cast<ObjectMgrImpl *>(edition)), u"Raster element manager(edition)");
    edition->Release();
    EXPECT_EQ(model->GetManager(4715), nullptr);

    // A second store under a taken id is refused and stays the caller's.
    EXPECT_EQ(model->AddObjectManager(ZTWString(u"again"), 4636), ZTErr::HSH_DUPKEY);

    // A clone has no stores of its own: it answers what the registry holds.
    ZTObject *clone = model->Clone();
    ASSERT_NE(clone, nullptr);
    auto *copy = static_cast<ObjectModelFactory *>(clone);
    EXPECT_EQ(copy->GetManager(4636), nullptr);
    ZTUnknown *viaClone = copy->GetManager(IDataBaseMgr::kInterfaceId);
    ASSERT_NE(viaClone, nullptr);
    viaClone->Release();
    delete clone;
}

} // namespace object_model_factory_test
