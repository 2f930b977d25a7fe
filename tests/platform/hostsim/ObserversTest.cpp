/*
 * Checks how subjects, model changes and databases tell their observers, by comparing a log of
 * text lines with the lines expected. The observers, a command and a database observer all write
 * into one global log, so a test shows both what was told and in which order. The fixture empties
 * the log and registers the classes before a test body runs; CreateObject and CreateCommand then
 * make objects from those registrations. A command's changes go from DoNotify through the
 * subject's ModelChange to Update, and the list data arrives later through LazyUpdate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hostsim/sdk/CDatabaseObserver.h"
#include "platform/hostsim/sdk/CObserver.h"
#include "platform/hostsim/sdk/CSubject.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/IDatabaseObserver.h"
#include "platform/hostsim/sdk/ListLazyNotificationData.h"
#include "tests/platform/hostsim/TestCounter.h"
#include "tests/support/HostDriver.h"

namespace ObserversTest {

using testsupport::HostDriver;

// Outlives a single test, so SetUp empties it; without that, lines of an earlier test in the same
// process would stand before the expected ones.
std::vector<std::string> gLog;

constexpr PMIID kProtocolA = hostid::kProtocol_2C2A;
constexpr PMIID kProtocolB = hostid::kProtocol_AD02B;
constexpr ClassID kChange = hostid::kChangeClass_AD028;
constexpr ClassID kWatcherClass = 0xAD00F;
constexpr ClassID kModelCmdClass = 0xAD029;

// Joins the items with commas in the order the data gives them: 1, 2 and 3 become "1,2,3". Null
// data, data of another type and an empty list all give an empty text, since dynamic_cast answers
// null for the first two.
std::string Items(const LazyNotificationData *data) {
    std::string text;
    if (auto *list = dynamic_cast<const ListLazyNotificationData *>(data)) {
        for (int64_t item : list->GetChangedItems())
            text += (text.empty() ? "" : ",") + std::to_string(item);
    }
    return text;
}

// Logs what it is told under its name; its object's name comes from the test.
class LogObserver final : public CObserver {
public:
    using CObserver::CObserver;
    // For kChange on protocol P by "cmd" the line reads "a update 1 P by cmd"; another change
    // class gives 0 in place of 1, and a null changedBy leaves the end off. Whoever notifies a
    // LogObserver must pass a std::string or null as changedBy, because the cast would misread
    // anything else.
    void Update(ClassID theChange, ISubject *theSubject, PMIID protocol, void *changedBy) override {
        gLog.push_back(fName + " update " + std::to_string(theChange == kChange) + " " + std::to_string(protocol) +
                       (theSubject == fExpectedSubject ? "" : " from another subject") +
                       (changedBy ? " by " + *static_cast<std::string *>(changedBy) : ""));
        // Runs after the logging, while the subject is still in its round. The protocol being told
        // and the other observer's own attach id name the attachment to remove.
        if (fDetachOther)
            theSubject->DetachObserver(fDetachOther, protocol, fDetachOther->GetAttachIID());
    }
    // Turns the data into text during the call, so the log keeps no pointer to it.
    void LazyUpdate(ISubject *theSubject, PMIID protocol, const LazyNotificationData *data) override {
        gLog.push_back(fName + " lazy " + std::to_string(protocol) + " [" + Items(data) + "]" +
                       (theSubject == fExpectedSubject ? "" : " from another subject"));
    }
    std::string fName;
    // Compared by address; while it is null, the lines carry "from another subject".
    ISubject *fExpectedSubject = nullptr;
    // Not owned: the test must hold that observer for as long as this one may be told of a change.
    IObserver *fDetachOther = nullptr;
};

using hostsimtest::Counter;
using hostsimtest::ITestValue;

// Sets a counter when told one, then makes its model changes on its target's subject, each with list
// data.
class ModelCmd final : public Command {
public:
    using Command::Command;
    // Logs before it touches the counter, so the "dirty" line of a database observer comes after
    // "do". With fCounter invalid the target is left alone.
    void Do() override {
        gLog.push_back("do");
        if (fCounter != kInvalidUID) {
            InterfacePtr<ITestValue> counter(
                static_cast<ITestValue *>(GetTarget()->Instantiate(fCounter, ITestValue::kDefaultIID)));
            counter->Set(1);
        }
    }
    // Makes one ModelChange per inner list of fChanges, so {{1, 2}, {2, 3}} tells the subject
    // twice. The subject is that of the target's root object; if there is none, the loop stops
    // before it allocates data, and "notified" is still logged.
    void DoNotify() override {
        IDataBase *db = GetTarget();
        InterfacePtr<ISubject> subject(static_cast<ISubject *>(db->Instantiate(db->GetRootUID(), ISubject::kDefaultIID)));
        for (const auto &items : fChanges) {
            if (!subject)
                break;
            auto *data = new ListLazyNotificationData;
            for (int64_t item : items)
                data->ItemChanged(item);
            // The data is handed over here: the command keeps no pointer to it and does not delete
            // it. The changer's address stays valid as long as the command lives.
            subject->ModelChange(kChange, fProtocol, &fBy, data);
        }
        gLog.push_back("notified");
    }
    std::vector<std::vector<int64_t>> fChanges;
    PMIID fProtocol = kProtocolA;
    UID fCounter = kInvalidUID;
    // The changer observers are handed (the real command hands itself).
    std::string fBy = "cmd";
};

class HostObservers : public ::testing::Test {
protected:
    void SetUp() override {
        gLog.clear();
        auto &rt = host.Host();
        // A failed ASSERT in SetUp makes googletest skip the test body, so no test runs with one
        // of these implementations unregistered.
        ASSERT_TRUE(rt.Implementations().Add(
            MakeFactoryRecord<LogObserver, IObserver>(hostid::kImpl_AD05C, "LogObserver"), 0));
        ASSERT_TRUE(
            rt.Implementations().Add(MakeFactoryRecord<ModelCmd, ICommand>(hostid::kImpl_AD05D, "ModelCmd"), 0));
        ASSERT_TRUE(
            rt.Implementations().Add(MakeFactoryRecord<Counter, ITestValue>(hostid::kImpl_AD043, "Counter"), 0));
        // One class carries two interfaces: the observer that Watcher asks for and the counter
        // that the database test reaches by UID. The implementation ids must be the ones
        // registered above, since they link the class to its C++ types.
        rt.Classes().Apply({false,
                            kWatcherClass,
                            "Watcher",
                            {{IObserver::kDefaultIID, hostid::kImpl_AD05C}, {ITestValue::kDefaultIID, hostid::kImpl_AD043}}},
                           0);
        rt.Classes().Apply({false, kModelCmdClass, "ModelCmd", {{ICommand::kDefaultIID, hostid::kImpl_AD05D}}}, 0);
    }

    // A new observer object; the test holds it.
    InterfacePtr<IObserver> Watcher(const std::string &name, ISubject *expected) {
        InterfacePtr<IObserver> observer(static_cast<IObserver *>(CreateObject(kWatcherClass, IObserver::kDefaultIID)));
        // The cast holds because SetUp maps the observer interface of kWatcherClass to
        // LogObserver; with another implementation there it would be undefined behaviour.
        auto *log = static_cast<LogObserver *>(observer.get());
        log->fName = name;
        log->fExpectedSubject = expected;
        return observer;
    }

    // googletest builds a new fixture for each test, so a test gets its own driver.
    HostDriver host;
};

TEST_F(HostObservers, ASubjectTellsTheEnabledObserversOfTheProtocolInAttachOrder) {
    InterfacePtr<ISubject> application(host.Session(), ISubject::kDefaultIID);
    ASSERT_TRUE(application);
    auto a = Watcher("a", application.get());
    auto b = Watcher("b", application.get());
    auto c = Watcher("c", application.get());
    // b goes first, so the order b, a in the log follows from attaching and not from the order of
    // creation.
    application->AttachObserver(b.get(), kProtocolA, IObserver::kDefaultIID);
    // The object form finds the observer under the attach id; attaching again changes nothing.
    application->AttachObserver(static_cast<IPMUnknown *>(a.get()), kProtocolA, IObserver::kDefaultIID);
    application->AttachObserver(a.get(), kProtocolA, IObserver::kDefaultIID);
    application->AttachObserver(c.get(), kProtocolB, IObserver::kDefaultIID);
    EXPECT_TRUE(application->IsAttached(a.get(), kProtocolA, IObserver::kDefaultIID));
    EXPECT_TRUE(application->IsAttached(static_cast<IPMUnknown *>(b.get()), kProtocolA, IObserver::kDefaultIID));
    // c is attached, but on the other protocol, and a under another attach id: observer, protocol
    // and attach id must all match.
    EXPECT_FALSE(application->IsAttached(c.get(), kProtocolA, IObserver::kDefaultIID));
    EXPECT_FALSE(application->IsAttached(a.get(), kProtocolA, 0xAD00A));

    std::string by = "quit";
    application->Change(kChange, kProtocolA, &by);
    const std::string pa = std::to_string(kProtocolA);
    // Two lines although a was attached twice, and none from c, which listens on kProtocolB.
    EXPECT_EQ(gLog, (std::vector<std::string>{"b update 1 " + pa + " by quit", "a update 1 " + pa + " by quit"}));

    gLog.clear();
    // While disabled, b is skipped and the round goes on to a behind it.
    b->SetEnabled(0);
    application->Change(kChange, kProtocolA, nullptr);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a update 1 " + pa}));

    gLog.clear();
    // Muting acts on the whole subject: even the enabled a hears nothing.
    application->Mute(1);
    application->Change(kChange, kProtocolA, nullptr);
    EXPECT_TRUE(gLog.empty());
    application->Mute(0);
    // Enabled again before it is detached, so b's silence in the next change comes from the
    // detaching alone.
    b->SetEnabled(1);
    application->DetachObserver(static_cast<IPMUnknown *>(b.get()), kProtocolA, IObserver::kDefaultIID);
    application->DetachObserver(c.get(), kProtocolB, IObserver::kDefaultIID);
    application->Change(kChange, kProtocolA, nullptr);
    application->Change(kChange, kProtocolB, nullptr);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a update 1 " + pa}));
    application->DetachObserver(a.get(), kProtocolA, IObserver::kDefaultIID);
}

TEST_F(HostObservers, AnObserverDetachedDuringAChangeIsNotToldOfIt) {
    InterfacePtr<ISubject> application(host.Session(), ISubject::kDefaultIID);
    auto a = Watcher("a", application.get());
    auto b = Watcher("b", application.get());
    static_cast<LogObserver *>(a.get())->fDetachOther = b.get();
    // a must be attached before b: it is told first and removes b while b's turn is still to come.
    // The other way round, b would already have logged its line.
    application->AttachObserver(a.get(), kProtocolA, IObserver::kDefaultIID);
    application->AttachObserver(b.get(), kProtocolA, IObserver::kDefaultIID);
    application->Change(kChange, kProtocolA, nullptr);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a update 1 " + std::to_string(kProtocolA)}));
    EXPECT_FALSE(application->IsAttached(b.get(), kProtocolA, IObserver::kDefaultIID));
    application->DetachObserver(a.get(), kProtocolA, IObserver::kDefaultIID);
}

// Model changes: Update at once; the data of one subject and protocol merged into one LazyUpdate once
// the top-level command and its scheduled commands are over.
TEST_F(HostObservers, ModelChangesAreToldAtOnceAndLazilyMergedAfterTheCommand) {
    IDataBase *document = host.OpenDocument();
    InterfacePtr<ISubject> subject(static_cast<ISubject *>(document->Instantiate(document->GetRootUID(), ISubject::kDefaultIID)));
    ASSERT_TRUE(subject);
    auto a = Watcher("a", subject.get());
    auto b = Watcher("b", subject.get());
    subject->AttachObserver(a.get(), kProtocolA, IObserver::kDefaultIID);
    subject->AttachObserver(b.get(), kProtocolB, IObserver::kDefaultIID);

    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kModelCmdClass));
    cmd->SetTarget(document);
    auto *model = static_cast<ModelCmd *>(cmd.get());
    // Item 2 stands in both lists, so a real merge shows [1,2,3] and not [1,2,2,3], while Update
    // still comes twice.
    model->fChanges = {{1, 2}, {2, 3}};
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    InterfacePtr<ICommand> other(CmdUtils::CreateCommand(kModelCmdClass));
    other->SetTarget(document);
    static_cast<ModelCmd *>(other.get())->fChanges = {{7}};
    static_cast<ModelCmd *>(other.get())->fProtocol = kProtocolB;
    // Scheduling does not run the command yet: it runs after the command of the next
    // ProcessCommand, which is cmd for the second time.
    CmdUtils::ScheduleCommand(other.get(), 1);
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);

    const std::string pa = std::to_string(kProtocolA), pb = std::to_string(kProtocolB);
    const std::string ua = "a update 1 " + pa + " by cmd", ub = "b update 1 " + pb + " by cmd";
    // The log was not cleared in between, so its first five lines belong to the first processing,
    // which ended with a lazy round of its own.
    EXPECT_EQ(gLog, (std::vector<std::string>{"do", ua, ua, "notified", "a lazy " + pa + " [1,2,3]",
                                              // The scheduled command runs after the second one; one lazy
                                              // round follows both.
                                              "do", ua, ua, "notified", "do", ub, "notified",
                                              "a lazy " + pa + " [1,2,3]", "b lazy " + pb + " [7]"}));

    // Outside a command the lazy change waits for idle.
    gLog.clear();
    // The null changer drops " by cmd" from the line, and the empty list shows that LazyUpdate
    // comes even when no item was named.
    subject->ModelChange(kChange, kProtocolB, nullptr, new ListLazyNotificationData);
    EXPECT_EQ(gLog, (std::vector<std::string>{"b update 1 " + pb}));
    host.RunIdle();
    EXPECT_EQ(gLog, (std::vector<std::string>{"b update 1 " + pb, "b lazy " + pb + " []"}));
    subject->DetachObserver(a.get(), kProtocolA, IObserver::kDefaultIID);
    subject->DetachObserver(b.get(), kProtocolB, IObserver::kDefaultIID);
}

TEST_F(HostObservers, TheLazyChangesOfAClosedDocumentAreDropped) {
    IDataBase *document = host.OpenDocument();
    // Null is enough here, as the log is cleared before the check and the wording of the Update
    // line does not matter.
    auto a = Watcher("a", nullptr);
    {
        // The inner block releases the subject before CloseDocument, so the test holds no
        // interface of an object whose database is going away.
        InterfacePtr<ISubject> subject(
            static_cast<ISubject *>(document->Instantiate(document->GetRootUID(), ISubject::kDefaultIID)));
        subject->AttachObserver(a.get(), kProtocolA, IObserver::kDefaultIID);
        auto *data = new ListLazyNotificationData;
        data->ItemChanged(5);
        // Made outside a command, so the data is still waiting for idle when the document closes.
        subject->ModelChange(kChange, kProtocolA, nullptr, data);
    }
    host.CloseDocument(document);
    // Removes the Update line that came at once; a line found after RunIdle could then only be a
    // late one.
    gLog.clear();
    host.RunIdle();
    EXPECT_TRUE(gLog.empty());
}

// A database observer as a plug-in writes one, outside any object for the test.
class LogDatabaseObserver final : public CDatabaseObserver {
public:
    // The object lives on the test's stack, so counting references must have no effect: deleting
    // it at a count of zero would free memory that new never gave.
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
    // The last number is 1 for an object of kWatcherClass and 0 for another class.
    void NewUID(IDataBase *, UID uid, ClassID cls) override {
        gLog.push_back("new " + std::to_string(uid) + " " + std::to_string(cls == kWatcherClass));
    }
    void SetDirty(IDataBase *, UID uid, PMIID) override { gLog.push_back("dirty " + std::to_string(uid)); }
    void DeleteUID(IDataBase *, UID uid) override { gLog.push_back("delete " + std::to_string(uid)); }
    void BeginTransaction(IDataBase *) override { gLog.push_back("begin"); }
    void EndTransaction(IDataBase *) override { gLog.push_back("end"); }
    void SetModified(IDataBase *, bool16 modified) override { gLog.push_back("modified " + std::to_string(modified)); }
    void AttachedTo(IDataBase *db) override { gLog.push_back(db == fExpected ? "attached" : "attached elsewhere"); }
    IDataBase *fExpected = nullptr;
};

TEST_F(HostObservers, DatabaseObserversHearOfObjectsOutermostBracketsAndTheModifiedState) {
    // The session database, where the plug-in registers its database observer.
    InterfacePtr<ISessionDatabaseSource> sessionDB(host.Session(), hostid::kInterface_7514);
    IDataBase *db = sessionDB->GetDataBase();
    LogDatabaseObserver observer;
    observer.fExpected = db;
    db->AttachObserver(&observer);
    // The second attach must add nothing: "attached" is expected once, and each later event gives
    // one line and not two.
    db->AttachObserver(&observer);
    const UID uid = db->NewUID(kWatcherClass);
    // Of these four nested calls, the outer begin and the outer end are the ones reported.
    db->BeginTransaction();
    db->BeginTransaction();
    db->EndTransaction();
    db->EndTransaction();
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kModelCmdClass));
    cmd->SetTarget(db);
    // fChanges stays empty, so DoNotify's loop never uses the subject, and the "dirty" line comes
    // from the counter that Do sets.
    static_cast<ModelCmd *>(cmd.get())->fCounter = uid;
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    // The state changes once: a second change of the modified database says nothing.
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    hostsim::CommandProcessor::Get().ForgetDataBase(db);
    EXPECT_TRUE(db->DeleteUID(uid));
    const std::string id = std::to_string(uid);
    EXPECT_EQ(gLog, (std::vector<std::string>{"attached", "new " + id + " 1", "begin", "end", "do", "dirty " + id,
                                              "notified", "modified 1", "do", "dirty " + id, "notified",
                                              "delete " + id}));
    // Needed before the test ends: the observer is a local, while the session database belongs to
    // the host, which outlives the test body, and would keep a dangling pointer.
    db->DetachObserver(&observer);
    gLog.clear();
    (void)db->NewUID(kWatcherClass);
    EXPECT_TRUE(gLog.empty());
}

} // namespace ObserversTest
