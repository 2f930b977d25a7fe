/*
 * Fetches interfaces from objects of the simulated host, by database and UID, from another
 * interface or by class, and checks what comes back and who holds a reference. The tests share a
 * fixture that makes a document with one frame, whose reference count shows whether each pointer
 * gave back what it took. The others check when a reference counts as existing, where it stands in
 * a list, and which class and reference an interface leads to.
 */
#include "host/core/InHostInterface.h"

#include "host/core/HostInterfacePtr.h"
#include "platform/hostsim/runtime/HostDataBase.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/support/HostDriver.h"

namespace in_host_interface_test {

class InHostInterfaceTest : public testing::Test {
protected:
    void SetUp() override {
        doc = host.NewDocument("access");
        frame = host.Frame(doc, host.LayerOf(doc), PMRect(10, 10, 50, 50));
    }
    // The cast holds because the document comes from the simulated host. The UID must name an
    // existing object, as the result is used without a test.
    int32_t Count(UID uid) { return static_cast<hostsim::HostDataBase *>(doc)->GetObject(uid)->GetRefCount(); }

    testsupport::HostDriver host;
    IDataBase *doc = nullptr;
    UID frame = kInvalidUID;
};

TEST_F(InHostInterfaceTest, QueriesAnswerNullForNoObjectAndCountEachReference) {
    EXPECT_EQ(QueryHostInterface(nullptr, IPageItemTree::kDefaultIID), nullptr);
    EXPECT_EQ(InstantiateInterface(UIDRef(nullptr, frame), IPageItemTree::kDefaultIID), nullptr);
    EXPECT_EQ(InstantiateInterface(UIDRef(doc, kInvalidUID), IPageItemTree::kDefaultIID), nullptr);
    EXPECT_EQ(QueryInterfaceIntoPtr(nullptr, frame, IPageItemTree::kDefaultIID), nullptr);
    // Here the object exists but does not have the interface asked for, which also gives null and
    // not an error.
    EXPECT_EQ(InstantiateInterface(UIDRef(doc, frame), ITextPreferenceFlag::kDefaultIID), nullptr);

    const int32_t before = Count(frame);
    {
        HostInterfacePtr<IPageItemTree> first(InstantiateInterface(UIDRef(doc, frame), IPageItemTree::kDefaultIID));
        HostInterfacePtr<IItemBoundsSpace> second(QueryHostInterface(first.Get(), IItemBoundsSpace::kDefaultIID));
        HostInterfacePtr<IPageItemTree> third(doc, frame);
        ASSERT_TRUE(first && second && third);
        // The count belongs to the object and not to the interface: two pointers to one interface
        // and one to another add 3.
        EXPECT_EQ(Count(frame), before + 3);
        HostInterfacePtr<IPageItemTree> empty;
        // Moving hands the reference over without counting again, so leaving the block gives back
        // three references and not four.
        HostInterfacePtr<IPageItemTree> moved(std::move(third));
        EXPECT_FALSE(third);
    }
    EXPECT_EQ(Count(frame), before);
}

TEST_F(InHostInterfaceTest, ReferencesExistOnlyWhenTheDatabaseKnowsTheirClass) {
    EXPECT_TRUE(UIDRefExists(UIDRef(doc, frame)));
    EXPECT_FALSE(UIDRefExists(UIDRef(doc, kInvalidUID)));
    EXPECT_FALSE(UIDRefExists(UIDRef(nullptr, frame)));
    EXPECT_FALSE(UIDRefExists(UIDRef(doc, 9999)));
    ASSERT_TRUE(host.Delete(doc, {frame}));
    // The UID was known at the top of the test, so a UID kept across a deletion has to be checked
    // again before use.
    EXPECT_FALSE(UIDRefExists(UIDRef(doc, frame)));
}

TEST_F(InHostInterfaceTest, TheIndexInAListIsTheFirstEqualEntryOfTheSameDatabase) {
    IDataBase *other = host.NewDocument("other");
    UIDList list(doc);
    list.Append(frame + 1); // any other UID
    list.Append(frame);
    list.Append(frame);
    // The list holds frame + 1, frame, frame: the first match is at index 1, and the duplicate at
    // 2 is not reported. The same UID in another database is no match.
    EXPECT_EQ(UIDListIndexOf(list, UIDRef(doc, frame)), 1);
    EXPECT_EQ(UIDListIndexOf(list, UIDRef(other, frame)), -1);
    EXPECT_EQ(UIDListIndexOf(UIDList(doc), UIDRef(doc, frame)), -1);
}

TEST_F(InHostInterfaceTest, ATransientObjectGoesWithItsLastReference) {
    // The object belongs to no database, so the reference returned here is all that keeps it, and
    // the caller has to release it.
    IPMUnknown *command = CreateHostObject(hostid::kClass_217, ITextSpanValue::kDefaultIID);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(GetClass(command), hostid::kClass_217);
    EXPECT_EQ(GetDataBase(command), nullptr);
    command->Release();
    EXPECT_EQ(CreateHostObject(hostid::kClass_217, ITextPreferenceFlag::kDefaultIID), nullptr);
    EXPECT_EQ(CreateHostObject(0x7FFFFF, ITextSpanValue::kDefaultIID), nullptr);
}

TEST_F(InHostInterfaceTest, AnyInterfaceLeadsToItsObjectsClassAndReference) {
    HostInterfacePtr<IItemBoundsSpace> geometry(doc, frame);
    ASSERT_TRUE(geometry);
    EXPECT_EQ(GetClass(geometry.Get()), hostid::kClass_6201);
    EXPECT_EQ(GetUIDRef(geometry.Get()), UIDRef(doc, frame));
    EXPECT_EQ(GetClass(nullptr), kInvalidClass);
}

} // namespace in_host_interface_test
