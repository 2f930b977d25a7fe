/*
 * Feeds document signals to InDocWchResponder::Respond and compares which receivers were called,
 * and in what order, through a journal that the receivers of a test share. Receivers join the
 * session's event manager when they are constructed, so the session has to exist before them. The
 * last test sends nothing and checks the list of signals the service provider announces.
 */
#include "base/core/misc/ZTDiscard.h"
#include "host/document/observers/InDocWchResponder.h"
#include "host/document/observers/InDocWchServiceProvider.h"
#include "tests/host/HostCommandFixture.h"
#include "tests/host/document/DocEventSession.h"

namespace in_doc_signals_test {

using doctest_support::DocEventSession;
using doctest_support::DocReceiver;
using hosttest::CommandHost;

// The calls must match the whole journal, so an empty list demands that no receiver is called for
// the signal.
struct SignalCase {
    uint32_t signal;
    std::vector<std::string> calls;
};

TEST(InDocSignalsTest, EachSignalReachesTheReceiversAsItsDocumentEventInPriorityOrder) {
    const std::vector<SignalCase> cases = {
        {hostid::kSignal_E0A, {}},
        {hostid::kSignal_E0B, {}},
        {hostid::kSignal_E0C, {"high.OnNewDoc", "low.OnNewDoc"}},
        {hostid::kSignal_E0D, {}},
        {hostid::kSignal_E0E, {}},
        {hostid::kSignal_E0F, {"high.OnOpenDoc", "low.OnOpenDoc"}},
        {hostid::kSignal_E10, {}},
        {hostid::kSignal_E11, {"high.OnSaveDoc", "low.OnSaveDoc"}},
        {hostid::kSignal_E12, {}},
        // Without the plug-in's own full save a save as is a save as.
        {hostid::kSignal_E13, {"high.OnSaveDocAs", "low.OnSaveDocAs"}},
        {hostid::kSignal_E14, {}},
        {hostid::kSignal_E19, {"high.OnBeforeCloseDoc", "low.OnBeforeCloseDoc"}},
        {hostid::kSignal_E1A, {"high.OnCloseDoc", "low.OnCloseDoc"}},
    };
    CommandHost host;
    DocEventSession session;
    // The low priority receiver is created first on purpose: "high" before "low" in the journal
    // can then only come from the priorities 5 and 1, not from the order of creation.
    new DocReceiver(session.journal, "low", 1);
    new DocReceiver(session.journal, "high", 5);
    IDataBase *db = host.OpenDocument(false);
    for (const SignalCase &c : cases) {
        SCOPED_TRACE(c.signal);
        session.journal.clear();
        InDocWchResponder::Respond(c.signal, UIDRef(db, db->GetRootUID()));
        EXPECT_EQ(session.journal, c.calls);
    }
}

TEST(InDocSignalsTest, AReceiverThatChangesTheListDuringAnEventEndsNoLoopPastItsEnd) {
    CommandHost host;
    DocEventSession session;
    // The first receiver removes the last one and adds another while it is called: the loop goes
    // over the list as it was, skips the one that left, and calls nobody twice.
    new DocReceiver(session.journal, "middle", 5);
    // The test keeps this pointer in a local variable and hands out its address, so that the
    // receiver that deletes the object can also set the pointer to null.
    DocReceiver *victim = new DocReceiver(session.journal, "last", 1);
    // A local class cannot use the local variables of the function around it, so the victim and
    // the journal reach it through pointer members. Those must be set before the first signal,
    // since OnNewDoc follows them unchecked.
    struct SelfRemover : DocReceiver {
        using DocReceiver::DocReceiver;
        void OnNewDoc(const IxUIDRef &doc) override {
            DocReceiver::OnNewDoc(doc);
            delete *victim;
            *victim = nullptr;
            // Priority 3 puts the new receiver behind "middle" at 5, in the part of the list the
            // loop has not reached yet, where a loop over the live list would still find it.
            added = new DocReceiver(*journal, "added", 3);
        }
        DocReceiver **victim = nullptr;
        std::vector<std::string> *journal = nullptr;
        DocReceiver *added = nullptr;
    };
    auto *first = new SelfRemover(session.journal, "first", 9);
    first->victim = &victim;
    first->journal = &session.journal;

    IDataBase *db = host.OpenDocument(false);
    InDocWchResponder::Respond(hostid::kSignal_E0C, UIDRef(db, db->GetRootUID()));
    EXPECT_EQ(session.journal, (std::vector<std::string>{"first.OnNewDoc", "middle.OnNewDoc"}));
    // Three receivers were there, one left and one came: 3 - 1 + 1 = 3.
    EXPECT_EQ(session.docEvents.GetCount(), 3);

    // The next signal reaches the list as it is now.
    session.journal.clear();
    // A close signal is used because OnNewDoc would add one more receiver, while OnCloseDoc is not
    // overridden. The order follows the priorities 9, 5, 3.
    InDocWchResponder::Respond(hostid::kSignal_E1A, UIDRef(db, db->GetRootUID()));
    EXPECT_EQ(session.journal, (std::vector<std::string>{"first.OnCloseDoc", "middle.OnCloseDoc", "added.OnCloseDoc"}));
}

TEST(InDocSignalsTest, ADisabledManagerSuppressesEveryEvent) {
    CommandHost host;
    DocEventSession session;
    new DocReceiver(session.journal, "r", 1);
    ZTDiscard(session.docEvents.SetEnabled(0), "the previous state is not restored in the test");
    IDataBase *db = host.OpenDocument(false);
    // These four signals each call a receiver while the manager is enabled, as the first test
    // shows, so an empty journal is due to the switch.
    for (uint32_t signal : {hostid::kSignal_E0C, hostid::kSignal_E0F, hostid::kSignal_E11, hostid::kSignal_E1A})
        InDocWchResponder::Respond(signal, UIDRef(db, db->GetRootUID()));
    EXPECT_TRUE(session.journal.empty());
}

TEST(InDocSignalsTest, TheProviderAnswersTheSeventeenDocumentSignalsInAscendingOrder) {
    InDocWchServiceProvider provider(nullptr);
    // The list starts with one foreign entry to show that the provider appends and does not
    // replace: 1 + 17 = 18. The entry is left out of the sort check.
    ServiceIDList ids{0x1};
    provider.GetServiceIDs(ids);
    ASSERT_EQ(ids.size(), 18u);
    EXPECT_EQ(ids[1], hostid::kSignal_E0A);
    EXPECT_EQ(ids.back(), hostid::kSignal_E1A);
    EXPECT_TRUE(std::is_sorted(ids.begin() + 1, ids.end()));
    EXPECT_EQ(provider.GetServiceID(), hostid::kSignal_E0A);
    EXPECT_TRUE(provider.HasMultipleIDs());
    PMString name;
    provider.GetName(&name);
    EXPECT_EQ(name.GetUTF8String(), "InDocWchServiceProvider Responder Service");
}

} // namespace in_doc_signals_test
