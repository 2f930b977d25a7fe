// Module messages: sent at once or posted into the session's queue and delivered later, to the
// subscribed receivers by priority until one objects; payloads read through storage readers.
#include "base/core/stream/ZTBuffer.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxEventHostRoutines.h"
#include "ix/core/IxIdleEventManager.h"
#include "ix/core/IxIdleMsgEventReceiver.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxStorageData.h"
#include "ix/storage/IxWriter.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/RecordingNotifier.h"
#include "tests/support/SameAddress.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ix_msg_event_manager_test {

using testsupport::Narrow;

// A payload of two members.
class Payload : public IxStorageData {
public:
    // Receiver compares this with the reader's type before it reads a payload, so a message sent
    // without data is recorded by its id alone.
    static constexpr int32_t kType = 4711;
    Payload() : IxStorageData(kType) {}
    // Reads the members in the order WriteMembers writes them, number before name. The two must
    // change together. The first error ends the reading and is returned.
    int32_t ReadMembers(IxReader &reader) override {
        const int32_t err = reader.ReadInt(number);
        return err != 0 ? err : reader.ReadWString(name);
    }
    int32_t WriteMembers(IxWriter &writer) override {
        // A test sets failWrite to have the writing fail before any member is written; the callers
        // are then expected to get exactly this code back.
        if (failWrite != 0)
            return failWrite;
        const int32_t err = writer.WriteInt(number);
        return err != 0 ? err : writer.WriteWString(name);
    }
    int32_t number = 0;
    ZTWString name;
    int32_t failWrite = 0;
};

IxMsgEventManager *g_messages = nullptr;
IxIdleEventManager *g_idle = nullptr;
std::vector<std::string> g_calls;

// The callbacks read g_messages and g_idle at each call, not when the slot is filled. A test can
// therefore swap or remove a manager while the session stays the same.
IxSessionData SessionData() {
    IxSessionData data;
    data.msgEventManager = [] { return g_messages; };
    data.idleEventManager = [] { return g_idle; };
    return data;
}

// Records each message it gets as "<name>:<id>" plus the payload it read, and answers as told.
class Receiver : public IxMsgEventReceiver {
public:
    // The receiver enters the list of the manager that g_messages names at this moment, so that
    // pointer must be set before a receiver is made. An answer of 0 lets the delivery go on to the
    // next receiver; another value stops it.
    Receiver(const char *name, int32_t priority, std::vector<int32_t> ids, int32_t answer = 0)
        : IxMsgEventReceiver(priority), m_name(name), m_answer(answer) {
        for (int32_t id : ids)
            EXPECT_EQ(Subscribe(id), 0);
    }
    // Message 2 with number 7 and name "x" gives "r:2 7 x" for a receiver named "r"; message 1
    // without a payload gives "r:1". The payload is a local object, so each receiver reads the
    // data for itself.
    int32_t OnMessage(int32_t id, IxStorageReader &reader) override {
        std::string call = m_name + ":" + std::to_string(id);
        if (reader.GetType() == Payload::kType) {
            Payload payload;
            EXPECT_EQ(reader.Read(payload), 0);
            call += " " + std::to_string(payload.number) + " " + Narrow(payload.name);
        }
        g_calls.push_back(call);
        // The hook runs after the call is recorded, so g_calls keeps the order of arrival even
        // when the hook posts messages or changes the list. It may take this receiver off the list
        // but must not delete it, as m_answer is read afterwards.
        if (onMessage)
            onMessage(id);
        return m_answer;
    }
    std::function<void(int32_t)> onMessage;

private:
    std::string m_name;
    int32_t m_answer;
};

// Four documents that differ in their database number, which is what g_open holds.
const IxUIDRef kFront(0xA000, 1);
const IxUIDRef kOther(0xB000, 1);
const IxUIDRef kClosed(0xC000, 1);
const IxUIDRef kRecovered(0xD000, 1);
std::set<uintptr_t> g_open;

IxEventHostRoutines Host() {
    // The braces set the routines not filled in here to their empty value. A document counts as
    // open by its database number alone, but as recovered only if the whole reference equals
    // kRecovered.
    IxEventHostRoutines host{};
    host.isDocOpen = [](const IxUIDRef &doc) { return g_open.count(doc.GetDatabase()) ? 1 : 0; };
    host.isDocRecovered = [](const IxUIDRef &doc) { return doc == kRecovered ? 1 : 0; };
    return host;
}

// Lists the ids still waiting, oldest first, so that a test can compare the whole queue at once.
std::vector<int32_t> Queued(const IxMsgEventManager &manager) {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < manager.GetQueuedCount(); ++i)
        ids.push_back(manager.GetQueuedId(i));
    return ids;
}

class IxMsgEventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        // kClosed is left out, so a message aimed at it has no open document from the start.
        g_open = {kFront.GetDatabase(), kOther.GetDatabase(), kRecovered.GetDatabase()};
        g_messages = &manager;
        g_idle = nullptr;
    }
    // Runs before the fixture's members are destroyed. Receivers that go with the manager
    // therefore find no session manager, and nothing reaches the manager through g_messages while
    // it is being destroyed.
    void TearDown() override {
        g_messages = nullptr;
        g_idle = nullptr;
    }

    Payload MakePayload(int32_t number, const char16_t *name) {
        Payload payload;
        payload.number = number;
        payload.name = ZTWString(name);
        return payload;
    }

    testsupport::ScopedSlot<IxSessionData> sessionSlot{IxSessionDataSlot, SessionData};
    testsupport::ScopedSlot<IxEventHostRoutines> hostSlot{IxEventHostRoutinesSlot, Host};
    testsupport::ErrorRecorder log;
    // Declared last and so destroyed first, while both slots are still filled and the error log is
    // still there.
    IxMsgEventManager manager;
};

TEST_F(IxMsgEventManagerTest, PostingWithTheDropFlagKeepsOneMessageOfTheId) {
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(IxMsgUtils::PostMessage(1001, 1, ZTWString(u"refresh")), 0);
    ASSERT_EQ(IxMsgUtils::PostMessage(1002, 0, ZTWString(u"other")), 0);
    // The queue is {1001, 1002} at this point. The expected {1002, 1001} shows that the older 1001
    // is taken out and the new one joins at the end; throwing away the new one would have left the
    // order as it was.
    ASSERT_EQ(IxMsgUtils::PostMessage(1001, 1, ZTWString(u"refresh")), 0);
    EXPECT_EQ(Queued(manager), (std::vector<int32_t>{1002, 1001}));

    // Without the flag equal ids pile up, and the entries already waiting stay untouched.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(IxMsgUtils::PostMessage(1003, 0, ZTWString(u"each")), 0);
    EXPECT_EQ(Queued(manager), (std::vector<int32_t>{1002, 1001, 1003, 1003, 1003}));
}

TEST_F(IxMsgEventManagerTest, QueuedMessagesGoToTheirDocumentAndThoseForAClosedOneAreDropped) {
    // A message for another open document waits for that document's turn in front.
    auto *receiver = new Receiver("r", 1, {1, 2, 3, 4, 5, 6});
    Payload payload = MakePayload(7, u"x");
    // Posted during the delivery, for the other document: it queues behind the older waiting one.
    receiver->onMessage = [&](int32_t id) {
        if (id == 1)
            EXPECT_EQ(IxMsgUtils::PostTargetMessage(5, payload, kOther, ZTWString(u"other, later")), 0);
    };
    // Six messages go in: 1 without target, 2 for the front, 3 for the closed document, 4 for the
    // other one, then 2 and 5 for the recovered one. Delivering for kFront should hand over 1 and
    // both 2s, drop 3 and keep 4 and 5. The hook adds one more 5, for kOther, at the end.
    ASSERT_EQ(IxMsgUtils::PostMessage(1, 0, ZTWString(u"no target")), 0);
    ASSERT_EQ(IxMsgUtils::PostTargetMessage(2, payload, kFront, ZTWString(u"front")), 0);
    ASSERT_EQ(IxMsgUtils::PostTargetMessage(3, payload, kClosed, ZTWString(u"closed")), 0);
    ASSERT_EQ(IxMsgUtils::PostTargetMessage(4, payload, kOther, ZTWString(u"other open")), 0);
    ASSERT_EQ(IxMsgUtils::PostTargetMessage(2, payload, kRecovered, ZTWString(u"recovered")), 0);
    ASSERT_EQ(IxMsgUtils::PostTargetMessage(5, payload, kRecovered, ZTWString(u"recovered, not 2")), 0);
    g_open.erase(kClosed.GetDatabase());

    EXPECT_EQ(manager.DeliverQueuedFor(kFront, nullptr), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r:1", "r:2 7 x", "r:2 7 x"}));
    // The recovered document's message other than 2 waits too.
    EXPECT_EQ(Queued(manager), (std::vector<int32_t>{4, 5, 5}));
    receiver->onMessage = nullptr;
    // A second pass for the same document neither delivers nor loses what waits for others, and it
    // keeps the order.
    EXPECT_EQ(manager.DeliverQueuedFor(kFront, nullptr), 0);
    EXPECT_EQ(Queued(manager), (std::vector<int32_t>{4, 5, 5}));
    g_calls.clear();
    // Takes 4 and the 5 posted by the hook. The 5 that remains is the one for kRecovered, which
    // stood between them in the queue.
    EXPECT_EQ(manager.DeliverQueuedFor(kOther, nullptr), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r:4 7 x", "r:5 7 x"}));
    EXPECT_EQ(Queued(manager), std::vector<int32_t>{5});
    // Once its document is closed the last message has nowhere to go. The next pass drops it,
    // whichever document that pass is for.
    g_open.erase(kRecovered.GetDatabase());
    EXPECT_EQ(manager.DeliverQueuedFor(kFront, nullptr), 0);
    EXPECT_EQ(manager.GetQueuedCount(), 0);

    // Without a document only the messages without target are delivered.
    g_calls.clear();
    ASSERT_EQ(IxMsgUtils::PostTargetMessage(6, payload, kFront, ZTWString(u"front")), 0);
    ASSERT_EQ(IxMsgUtils::PostDataMessage(6, payload, ZTWString(u"none")), 0);
    // The message for kFront does not wait here although kFront is open: the receiver is called
    // once and the queue ends empty.
    EXPECT_EQ(manager.DeliverQueued(nullptr), 0);
    EXPECT_EQ(g_calls, std::vector<std::string>{"r:6 7 x"});
    EXPECT_EQ(manager.GetQueuedCount(), 0);
}

TEST_F(IxMsgEventManagerTest, AReceiversErrorStopsTheDeliveryAndTheRestOfTheQueueIsLogged) {
    new Receiver("low", 5, {1001, 1002});
    // Made after "low" but called before it because of the higher priority. Its error ends the
    // delivery of 1001, so "low" sees only 1002.
    new Receiver("high", 10, {1001}, 0x90005);
    EXPECT_EQ(IxMsgUtils::SendMessage(1001, nullptr, ZTWString(u"now")), 0x90005);
    EXPECT_EQ(g_calls, std::vector<std::string>{"high:1001"});

    g_calls.clear();
    ASSERT_EQ(IxMsgUtils::PostMessage(1002, 0, ZTWString(u"before")), 0);
    ASSERT_EQ(IxMsgUtils::PostMessage(1001, 0, ZTWString(u"failing")), 0);
    ASSERT_EQ(IxMsgUtils::PostMessage(1002, 0, ZTWString(u"Update prices")), 0);
    Payload payload;
    ASSERT_EQ(IxMsgUtils::PostTargetMessage(1002, payload, kFront, ZTWString(u"For the front")), 0);
    // The first 1002 reaches "low", then 1001 fails at "high". The two messages behind it are
    // neither delivered nor kept for a later pass. The log counts just those two as dropped, not
    // the failing message itself.
    EXPECT_EQ(manager.DeliverQueuedFor(kFront, nullptr), 0x90005);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"low:1002", "high:1001"}));
    EXPECT_EQ(manager.GetQueuedCount(), 0);
    // Each message lost behind the error is named in the log with its id and text.
    ASSERT_EQ(log.Count("dropped"), 2) << log.All();
    EXPECT_EQ(log.Count("Message 1002 dropped after error 0x90005: Update prices"), 1) << log.All();
    EXPECT_EQ(log.Count("Message 1002 dropped after error 0x90005: For the front"), 1) << log.All();
}

TEST_F(IxMsgEventManagerTest, SendingReachesSubscribersByPriorityAndEachReadsTheWholePayload) {
    new Receiver("five", 5, {7});
    new Receiver("ten", 10, {7, 8});
    // Has the highest priority of the four but did not subscribe to 7, so it must not appear among
    // the calls.
    new Receiver("unsubscribed", 20, {8});
    new Receiver("five again", 5, {7});
    Payload payload = MakePayload(-3, u"Ab");
    EXPECT_EQ(IxMsgUtils::SendDataMessage(7, payload, nullptr, ZTWString(u"send")), 0);
    // Priority 10 comes before 5, and the two receivers of priority 5 keep the order in which they
    // were made. All three report -3 and "Ab", so reading the payload in one receiver does not use
    // it up for the next.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"ten:7 -3 Ab", "five:7 -3 Ab", "five again:7 -3 Ab"}));

    g_calls.clear();
    // A message nobody subscribed to is not an error.
    EXPECT_EQ(IxMsgUtils::SendMessage(9, nullptr, ZTWString(u"nobody")), 0);
    EXPECT_TRUE(g_calls.empty());

    // A payload that cannot be written is neither sent nor posted.
    payload.failWrite = 0x70019;
    EXPECT_EQ(IxMsgUtils::SendDataMessage(7, payload, nullptr, ZTWString(u"send")), 0x70019);
    EXPECT_EQ(IxMsgUtils::PostDataMessage(7, payload, ZTWString(u"post")), 0x70019);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(manager.GetQueuedCount(), 0);
}

// A delivery takes only the messages that were waiting when it began. If it also took new ones, a
// receiver that answers each message by posting another could keep a single delivery from ever
// ending.
TEST_F(IxMsgEventManagerTest, MessagesPostedDuringADeliveryWaitForTheNextOne) {
    auto *receiver = new Receiver("r", 1, {1, 2});
    receiver->onMessage = [](int32_t id) {
        if (id == 1) {
            EXPECT_EQ(IxMsgUtils::PostMessage(2, 0, ZTWString(u"later")), 0);
        }
    };
    ASSERT_EQ(IxMsgUtils::PostMessage(1, 0, ZTWString(u"first")), 0);
    EXPECT_EQ(manager.DeliverQueued(nullptr), 0);
    EXPECT_EQ(g_calls, std::vector<std::string>{"r:1"});
    EXPECT_EQ(Queued(manager), std::vector<int32_t>{2});
    // Delivers the 2 that was held back. The hook posts only for id 1, so nothing new is queued.
    EXPECT_EQ(manager.DeliverQueued(nullptr), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r:1", "r:2"}));
}

// A message receiver of another class, to be made where a Receiver was.
class Stranger : public IxMsgEventReceiver {
public:
    explicit Stranger(int32_t priority) : IxMsgEventReceiver(priority) { EXPECT_EQ(Subscribe(7), 0); }
    int32_t OnMessage(int32_t id, IxStorageReader &) override {
        // The prefix is one no Receiver in these cases writes, so a call that lands on this object
        // cannot be mistaken for one to the receiver it replaced.
        g_calls.push_back("stranger:" + std::to_string(id));
        return 0;
    }
};

// A delivery must remember more than the addresses of its receivers. When one is deleted and
// another made at the same address, a check that the remembered pointer is still listed succeeds,
// yet the object is a different one that was not there when the delivery began. The slot forces
// this reuse of the address, which the heap would give only by chance.
TEST_F(IxMsgEventManagerTest, AMessageGoesToTheReceiversListedWhenItsDeliveryBeganThatAreStillThere) {
    using Slot = testsupport::SameAddress<IxMsgEventReceiver, 256>;
    struct Case {
        const char *what;
        // Called once, while "first" gets the first message.
        std::function<void(Slot &last, Receiver &first)> change;
        // The calls expected in the delivery that makes the change, and below them those of the
        // one after it, when the new list holds.
        std::vector<std::string> during;
        std::vector<std::string> next;
    };
    const Case cases[] = {
        {"the last receiver deleted and a new one made at its address",
         [](Slot &last, Receiver &) { last.Make<Receiver>("added", 3, std::vector<int32_t>{7}); },
         {"first:7", "middle:7"},
         {"first:7", "middle:7", "added:7"}},
        {"a receiver of another class made there",
         [](Slot &last, Receiver &) { last.Make<Stranger>(3); },
         {"first:7", "middle:7"},
         {"first:7", "middle:7", "stranger:7"}},
        {"the last receiver deleted",
         [](Slot &last, Receiver &) { last.Destroy(); },
         {"first:7", "middle:7"},
         {"first:7", "middle:7"}},
        {"the called receiver leaves the list",
         [](Slot &, Receiver &first) { IxMsgEventManager::Get()->Unregister(&first); },
         {"first:7", "middle:7", "last:7"},
         {"middle:7", "last:7"}},
    };
    // Both ways of delivering are checked, directly sent and through the queue, with the same
    // expectations.
    for (const bool queued : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (queued ? ", queued" : ", sent"));
            g_calls.clear();
            // A manager for this case alone, so that no receiver of an earlier case is listed.
            IxMsgEventManager messages;
            g_messages = &messages;
            auto *first = new Receiver("first", 9, {7});
            new Receiver("middle", 5, {7});
            Slot last;
            const void *lastAddress = last.Make<Receiver>("last", 1, std::vector<int32_t>{7});
            // The receiver has to begin exactly at the slot's address, or the cases would not test
            // the reuse of it.
            ASSERT_EQ(lastAddress, last.Address());
            bool changed = false;
            first->onMessage = [&](int32_t) {
                // std::exchange gives back the old value, false only the first time, so the second
                // delivery leaves the list alone.
                if (!std::exchange(changed, true))
                    c.change(last, *first);
            };
            const auto deliver = [&] {
                if (!queued)
                    return IxMsgUtils::SendMessage(7, nullptr, ZTWString(u"now"));
                EXPECT_EQ(IxMsgUtils::PostMessage(7, 0, ZTWString(u"later")), 0);
                return messages.DeliverQueued(nullptr);
            };
            EXPECT_EQ(deliver(), 0);
            EXPECT_TRUE(changed);
            EXPECT_EQ(g_calls, c.during);
            g_calls.clear();
            EXPECT_EQ(deliver(), 0);
            EXPECT_EQ(g_calls, c.next);
            // In the last case the receiver has left the list, so the manager will not delete it
            // and the test has to. In the others it is still listed and goes with the manager.
            if (messages.GetReceivers().IndexOf(first) < 0)
                delete first;
            // What the slot holds leaves the list before the manager goes.
            last.Destroy();
            // The case's manager is destroyed at the end of this round, so g_messages is turned to
            // the fixture's manager before that.
            g_messages = &manager;
        }
    }
}

// The list of receivers is fixed per message, not per pass through the queue. While 7 is
// delivered, "last" is replaced by "added": nobody but "first" gets 7, but 8 comes up afterwards
// and goes to "first" and "added".
TEST_F(IxMsgEventManagerTest, EachQueuedMessageGoesToTheReceiversListedWhenItComesUp) {
    testsupport::SameAddress<IxMsgEventReceiver, 256> last;
    auto *first = new Receiver("first", 9, {7, 8});
    last.Make<Receiver>("last", 1, std::vector<int32_t>{7, 8});
    first->onMessage = [&](int32_t id) {
        if (id == 7)
            last.Make<Receiver>("added", 3, std::vector<int32_t>{7, 8});
    };
    ASSERT_EQ(IxMsgUtils::PostMessage(7, 0, ZTWString(u"one")), 0);
    ASSERT_EQ(IxMsgUtils::PostMessage(8, 0, ZTWString(u"two")), 0);
    EXPECT_EQ(manager.DeliverQueued(nullptr), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first:7", "first:8", "added:8"}));
    last.Destroy();
}

TEST_F(IxMsgEventManagerTest, ProgressShowsEachMessagesTextAndShare) {
    testsupport::RecordingNotifier progress;
    progress.passAll = true;
    new Receiver("a", 2, {1});
    new Receiver("b", 1, {1});
    EXPECT_EQ(IxMsgUtils::SendMessage(1, &progress, ZTWString(u"Sending")), 0);
    EXPECT_EQ(progress.GetLevel(), 0);
    // With two receivers for one message, the step before each shows its share: 0 of 2 is 0
    // percent, 1 of 2 is 50.
    ASSERT_EQ(progress.shown.size(), 2u);
    EXPECT_EQ(progress.shown[0], (std::pair<std::string, int16_t>{"Sending", 0}));
    EXPECT_EQ(progress.shown[1], (std::pair<std::string, int16_t>{"Sending", 50}));

    progress.shown.clear();
    for (const char16_t *text : {u"one", u"two", u"three", u"four"})
        ASSERT_EQ(IxMsgUtils::PostMessage(1, 0, ZTWString(text)), 0);
    // Four messages go to two receivers each, but only four steps are shown. In a queue the share
    // counts messages, so the third begins at 2 of 4, which is 50 percent, and the receivers add
    // no steps of their own.
    EXPECT_EQ(manager.DeliverQueued(&progress), 0);
    EXPECT_EQ(progress.GetLevel(), 0);
    const std::vector<std::pair<std::string, int16_t>> expected{{"one", 0}, {"two", 25}, {"three", 50}, {"four", 75}};
    EXPECT_EQ(progress.shown, expected);
}

TEST_F(IxMsgEventManagerTest, WithoutAManagerNothingIsSentOrPosted) {
    // The fixture's manager still exists but the session no longer names it. The calls answer 0 as
    // if they had succeeded, and the empty queue at the end shows that they did not reach it.
    g_messages = nullptr;
    Payload payload = MakePayload(1, u"a");
    EXPECT_EQ(IxMsgUtils::SendMessage(1, nullptr, ZTWString()), 0);
    EXPECT_EQ(IxMsgUtils::SendDataMessage(1, payload, nullptr, ZTWString()), 0);
    EXPECT_EQ(IxMsgUtils::PostMessage(1, 1, ZTWString()), 0);
    EXPECT_EQ(IxMsgUtils::PostTargetMessage(1, payload, kFront, ZTWString()), 0);
    EXPECT_EQ(manager.GetQueuedCount(), 0);
    // A receiver made now belongs to no manager.
    delete new Receiver("alone", 1, {1});
}

TEST_F(IxMsgEventManagerTest, AModulesNewReceiverIsAdoptedByTheManagerOrDeleted) {
    // Starts at a value that is not the expected one, so the 0 below proves that Adopted() set it.
    int32_t rc = -1;
    auto *kept = new Receiver("kept", 1, {1});
    // True means that the manager lists the receiver and the caller may go on using the pointer.
    // After false the receiver is deleted and must not be touched.
    EXPECT_TRUE(IxMsgEventManager::Adopted(kept, rc));
    EXPECT_EQ(rc, 0);
    ASSERT_EQ(manager.GetCount(), 1);
    EXPECT_EQ(manager.GetAt(0), kept);

    // Without a manager nobody would delete it: it goes at once, and that is no error.
    g_messages = nullptr;
    rc = -1;
    EXPECT_FALSE(IxMsgEventManager::Adopted(new Receiver("alone", 1, {1}), rc));
    EXPECT_EQ(rc, 0);
}

TEST_F(IxMsgEventManagerTest, ReadersAndWritersOverAPayload) {
    Payload written = MakePayload(12, u"name");
    ZTBuffer bytes;
    IxStorageWriter writer(&bytes);
    ASSERT_EQ(writer.Write(written), 0);
    EXPECT_EQ(bytes, written.GetBuffer());

    IxStorageReader reader(&bytes);
    EXPECT_EQ(reader.GetType(), Payload::kType);
    Payload first, second;
    ASSERT_EQ(reader.Read(first), 0);
    // The second read gives the full payload again, so each one starts at the beginning of the
    // data. Several receivers depend on this when they share one reader.
    ASSERT_EQ(reader.Read(second), 0);
    EXPECT_EQ(second.number, 12);
    EXPECT_EQ(Narrow(second.name), "name");

    IxStorageData otherKind(3);
    // The buffer holds type 4711 and the object is of type 3, so the reader refuses with an error
    // instead of filling in foreign members.
    EXPECT_EQ(reader.Read(otherKind), 0x70035);

    // Without a buffer there is no type and nothing to read, and neither reading nor writing is an
    // error. A message without data works this way.
    IxStorageReader empty(nullptr);
    EXPECT_EQ(empty.GetType(), 0);
    EXPECT_EQ(empty.Read(first), 0);
    IxStorageWriter nowhere(nullptr);
    EXPECT_EQ(nowhere.Write(written), 0);
}

TEST_F(IxMsgEventManagerTest, TheIdleReceiverDeliversForTheFrontDocumentOutsideAnEditingContext) {
    IxIdleEventManager idle;
    g_idle = &idle;
    // Being static, both flags can be used in the lambdas without a capture. They also keep their
    // values if the test runs again in the same process, so hasFront has to be true again at the
    // end.
    static int32_t editing = 0;
    static bool hasFront = true;
    // Starts from the fixture's routines, so the checks for open and recovered documents stay in
    // force, and adds the two that the idle receiver needs.
    IxEventHostRoutines host = Host();
    host.testActiveContext = [] { return editing; };
    host.getFrontDocument = [](IxUIDRef &doc) {
        doc = hasFront ? kFront : IxUIDRef();
        return hasFront ? 1 : 0;
    };
    hostSlot.Fill([host] { return host; });
    // Registers with the idle manager that g_idle names, so g_idle is set first. It is then the
    // entry at index 0.
    new IxIdleMsgEventReceiver();
    new Receiver("r", 1, {1});
    Payload payload;

    editing = 1;
    ASSERT_EQ(IxMsgUtils::PostTargetMessage(1, payload, kFront, ZTWString(u"front")), 0);
    // During editing the idle call leaves the queue as it is, so the message is late but not lost.
    idle.GetAt(0)->OnIdle();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(manager.GetQueuedCount(), 1);

    editing = 0;
    idle.GetAt(0)->OnIdle();
    // The payload was left at its defaults, number 0 and an empty name, hence the space at the
    // end.
    EXPECT_EQ(g_calls, std::vector<std::string>{"r:1 0 "});

    // Without a front document a message for a document is not delivered.
    hasFront = false;
    ASSERT_EQ(IxMsgUtils::PostTargetMessage(1, payload, kFront, ZTWString(u"front")), 0);
    idle.GetAt(0)->OnIdle();
    EXPECT_EQ(g_calls, std::vector<std::string>{"r:1 0 "});
    hasFront = true;
    // The idle manager is a local object and ends with this test, so the pointer to it is cleared
    // first.
    g_idle = nullptr;
}

} // namespace ix_msg_event_manager_test
