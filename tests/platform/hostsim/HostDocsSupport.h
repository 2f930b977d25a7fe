// What the document tests of the host share: an observer that records the change notifications of a
// subject, and a test storage object (UID data, a value, a list of copy-hook calls).
#pragma once

#include <string>
#include <vector>

#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "tests/platform/hostsim/TestCounter.h"

namespace hostdocstest {

// One notification with the command's data copied out while Update runs, so that tests can compare
// it later. The defaulted comparison covers every field, the UID lists included.
struct Notice {
    ClassID change;
    PMIID protocol;
    ClassID command;
    int32_t state;
    ClassID targetClass;
    UIDList items;
    UIDList itemData; // 0x1006
    UIDList targetList;

    bool operator==(const Notice &) const = default;
};

// Attached to a document's subject for the two layout protocols; not a host object.
class RecordingObserver final : public IObserver {
public:
    // The document's root must answer ISubject, as the pointer is used unchecked. The destructor
    // has to detach with the same two protocols and the same IID that are attached here.
    explicit RecordingObserver(IDataBase *document) : fDocument(document) {
        InterfacePtr<ISubject> subject(Subject());
        subject->AttachObserver(this, hostid::kProtocol_2C2A, kDefaultIID);
        subject->AttachObserver(this, hostid::kProtocol_2C04, kDefaultIID);
    }
    // Runs against the document if Forget was not called. A test that closes the document first
    // must call Forget, or Subject() would call into a closed database.
    ~RecordingObserver() {
        if (InterfacePtr<ISubject> subject = Subject()) {
            subject->DetachObserver(this, hostid::kProtocol_2C2A, kDefaultIID);
            subject->DetachObserver(this, hostid::kProtocol_2C04, kDefaultIID);
        }
    }
    // The document is closed: nothing to detach from.
    void Forget() { fDocument = nullptr; }

    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    // References are not counted, so Release never deletes the observer: its lifetime is that of
    // the variable in the test.
    void AddRef() const override {}
    void Release() const override {}
    void Update(ClassID change, ISubject *, PMIID protocol, void *changedBy) override {
        // changedBy must be the command's ICommand pointer. It is cast back to ICommand first and
        // only then down to Command, because a cast straight from void * makes no adjustment for
        // the position of the base class.
        auto *cmd = static_cast<Command *>(static_cast<ICommand *>(changedBy));
        // The values follow the order of Notice's fields. Target class and the last two lists
        // start out empty and stay so when the command lacks the interfaces asked for below.
        Notice n{change,
                 protocol,
                 GetClass(cmd->GetBoss()),
                 cmd->GetCommandState(),
                 kInvalidClass,
                 cmd->GetItemListReference(0),
                 {},
                 {}};
        if (InterfacePtr<ICmdTargetData> target{cmd->GetBoss(), ICmdTargetData::kDefaultIID}) {
            n.targetClass = target->GetClass();
            n.targetList = target->GetList();
        }
        if (InterfacePtr<ICmdItemListData> data{cmd->GetBoss(), ICmdItemListData::kDefaultIID})
            n.itemData = data->GetList();
        // Notices are kept in order of arrival, one for each call, so a change heard under both
        // protocols is recorded twice.
        notices.push_back(n);
    }
    void AutoAttach() override {}
    void AutoDetach() override {}
    void SetAttachIID(PMIID) override {}
    PMIID GetAttachIID() const override { return kDefaultIID; }
    void SetEnabled(bool16) override {}
    bool16 IsEnabled() const override { return 1; }
    void LazyUpdate(ISubject *, PMIID, const LazyNotificationData *) override {}

    std::vector<Notice> notices;

private:
    InterfacePtr<ISubject> Subject() const {
        // After Forget the answer is an empty pointer, which makes the destructor skip the
        // detaching.
        if (!fDocument)
            return InterfacePtr<ISubject>();
        return InterfacePtr<ISubject>(
            static_cast<ISubject *>(fDocument->Instantiate(fDocument->GetRootUID(), ISubject::kDefaultIID)));
    }
    // Not owned; null once Forget was called.
    IDataBase *fDocument;
};

// Every copy-hook call the test storage objects heard: source UID, destination, copy.
struct HookCall {
    UID source;
    IDataBase *destination;
    UID copy;
    bool operator==(const HookCall &) const = default;
};
// Inline variables, so all test files that include this header share one list and one counter.
// AddTestStorageClass resets both.
inline std::vector<HookCall> gHookCalls;
inline int32_t gDeleteCommandsAsked = 0;

class TestScrapItem final : public CPMUnknown<IScrapItem> {
public:
    using CPMUnknown::CPMUnknown;
    // Counts the request and answers no command, so a caller gets null and has nothing to run for
    // this object.
    ICommand *CreateDeleteCommand(const UIDList *) override {
        ++gDeleteCommandsAsked;
        return nullptr;
    }
    void AfterCopy(IDataBase *destination, UID copy) override {
        // The source is the UID of the object the hook is called on; the copy is known only by the
        // UID passed in.
        gHookCalls.push_back({GetUID(GetBoss()), destination, copy});
    }
};

// The test storage object's class: UID data 0x133 (its owner), a persistent value, the copy hook.
inline constexpr ClassID kTestStorageClass = 0xAD02F;
inline constexpr ImplementationID kTestValueImpl = 0xAD043;
inline constexpr ImplementationID kTestScrapImpl = 0xAD092;

// Call it before AddStorage, which needs the class. The two implementations are added before the
// class that names them by ID, and the records are cleared so that a test starts from zero calls.
inline void AddTestStorageClass() {
    hostsim::HostRuntime &rt = hostsim::HostRuntime::Get();
    rt.Implementations().Add(
        MakeFactoryRecord<hostsimtest::Counter, hostsimtest::ITestValue>(kTestValueImpl, "TestValue"), 0);
    rt.Implementations().Add(MakeFactoryRecord<TestScrapItem, IScrapItem>(kTestScrapImpl, "TestScrapItem"), 0);
    rt.Classes().Apply({false,
                        kTestStorageClass,
                        "TestStorage",
                        {{IPartnerUIDData::kDefaultIID, hostid::kImpl_7F0110},
                         {hostsimtest::ITestValue::kDefaultIID, kTestValueImpl},
                         {IScrapItem::kDefaultIID, kTestScrapImpl}}},
                       0);
    gHookCalls.clear();
    gDeleteCommandsAsked = 0;
}

// A storage object owned by the page item, listed in its UID list, with the value.
inline UID AddStorage(IDataBase *db, UID item, int32_t value) {
    // Links both ways: the storage object keeps the item as its owner, and the item's roster lists
    // the storage object. The values are set directly on the interfaces, not through a command.
    // The item must answer IItemUIDRoster, since no pointer is checked here.
    const UID storage = db->NewUID(kTestStorageClass);
    InterfacePtr<IPartnerUIDData> owner(
        static_cast<IPartnerUIDData *>(db->Instantiate(storage, IPartnerUIDData::kDefaultIID)));
    owner->Set(item);
    InterfacePtr<hostsimtest::ITestValue> v(
        static_cast<hostsimtest::ITestValue *>(db->Instantiate(storage, hostsimtest::ITestValue::kDefaultIID)));
    v->Set(value);
    InterfacePtr<IItemUIDRoster> list(
        static_cast<IItemUIDRoster *>(db->Instantiate(item, IItemUIDRoster::kDefaultIID)));
    list->Append(storage);
    return storage;
}

// Answers -1 when the object cannot be reached or has no value, so tests should not store -1
// themselves. The cast to Counter holds because AddTestStorageClass registers Counter as the
// implementation of ITestValue.
inline int32_t ValueOf(IDataBase *db, UID storage) {
    InterfacePtr<hostsimtest::ITestValue> v(
        static_cast<hostsimtest::ITestValue *>(db->Instantiate(storage, hostsimtest::ITestValue::kDefaultIID)));
    return v ? static_cast<hostsimtest::Counter *>(v.get())->fValue : -1;
}

// kInvalidUID stands for a missing object or one without owner data, as well as for an owner that
// was never set to a valid UID.
inline UID OwnerOf(IDataBase *db, UID storage) {
    InterfacePtr<IPartnerUIDData> owner(
        static_cast<IPartnerUIDData *>(db->Instantiate(storage, IPartnerUIDData::kDefaultIID)));
    return owner ? owner->Get() : kInvalidUID;
}

// Copies the roster in its own order. Without a roster the loop condition fails at once and the
// result is empty, which looks the same as an empty roster.
inline std::vector<UID> UIDListOf(IDataBase *db, UID item) {
    std::vector<UID> uids;
    InterfacePtr<IItemUIDRoster> list(
        static_cast<IItemUIDRoster *>(db->Instantiate(item, IItemUIDRoster::kDefaultIID)));
    for (int32_t i = 0; list && i < list->Length(); ++i)
        uids.push_back(list->At(i));
    return uids;
}

} // namespace hostdocstest
