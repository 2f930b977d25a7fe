/*
 * Sends signals to InDocWchResponder and checks the bookkeeping they cause: the observer's
 * handler, the document's command manager and the session's command interceptor. Session supplies
 * the event and command managers through the session data slot, so it has to be alive before the
 * first Respond. The signals are sent by hand, in the order a document's opening and closing would
 * need.
 */
#include "base/core/misc/ZTDiscard.h"
#include "host/document/observers/InDocWchResponder.h"

#include "ix/core/IxDocCommandManager.h"
#include "ix/core/IxDocEventManager.h"
#include "ix/core/IxSessionData.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/sdk/Session.h"
#include "tests/host/HostCommandFixture.h"

namespace in_doc_wch_responder_test {

using hosttest::CommandHost;
using hosttest::JournalCommand;

// The slot takes the addresses of plain functions, which carry no object with them, so these
// globals lead to the managers of the current Session. They are null outside its lifetime, and two
// Sessions at once would overwrite each other's.
IxDocEventManager *g_events = nullptr;
IxDocCommandManager *g_commands = nullptr;
IxDocEventManager *Events() {
    return g_events;
}
IxDocCommandManager *Commands() {
    return g_commands;
}

struct Session {
    Session() {
        g_events = &events;
        g_commands = &commands;
        IxSessionData data;
        data.docEventManager = &Events;
        data.docCommandManager = &Commands;
        slot.Fill(data);
    }
    // The slot is cleared first, so nobody can reach the accessors through it once the globals are
    // null. The managers themselves are destroyed after this body.
    ~Session() {
        slot.Clear();
        g_events = nullptr;
        g_commands = nullptr;
    }
    IxDocEventManager events;
    IxDocCommandManager commands;
    testsupport::ScopedSlot<IxSessionData> slot{IxSessionDataSlot};
};

TEST(InDocWchResponderTest, ANewOrOpenedDocumentGetsItsObserversAndOneCommandManagerUntilItCloses) {
    for (uint32_t signal : {hostid::kSignal_E0B, hostid::kSignal_E0E}) {
        SCOPED_TRACE(signal);
        CommandHost host;
        Session session;
        IDataBase *db = host.OpenDocument(false);
        const UIDRef root(db, db->GetRootUID());
        EXPECT_EQ(host.Observer(db)->GetInvalHandler(), nullptr);
        InDocWchResponder::Respond(signal, root);
        // The repeated signal must add nothing: the count below is still 1.
        InDocWchResponder::Respond(signal, root);
        ASSERT_NE(host.Observer(db)->GetInvalHandler(), nullptr);
        EXPECT_NE(session.commands.FindManager(CommandHost::Handle(db)), nullptr);
        EXPECT_EQ(session.commands.GetManagers().GetCount(), 1);

        // From now on the document's commands are undoable.
        EXPECT_EQ(host.Run(db, new JournalCommand(host.journal, "A")), 0);
        EXPECT_TRUE(host.driver.CanUndo(db));

        // This is the signal that precedes closing, so the handler has to go while the database is
        // still open.
        InDocWchResponder::Respond(hostid::kSignal_E19, root);
        EXPECT_EQ(host.Observer(db)->GetInvalHandler(), nullptr);
    }
}

TEST(InDocWchResponderTest, ADisabledDocumentEventManagerSuppressesTheBookkeeping) {
    CommandHost host;
    Session session;
    ZTDiscard(session.events.SetEnabled(0), "the previous state is not restored in the test");
    IDataBase *db = host.OpenDocument(false);
    // With the manager enabled, this same signal sets the handler and creates a command manager,
    // so both checks below depend on the switch alone.
    InDocWchResponder::Respond(hostid::kSignal_E0B, UIDRef(db, db->GetRootUID()));
    EXPECT_EQ(host.Observer(db)->GetInvalHandler(), nullptr);
    EXPECT_EQ(session.commands.GetManagers().GetCount(), 0);
}

TEST(InDocWchResponderTest, WhileADocumentOpensTheSessionsInterceptorIsInstalled) {
    CommandHost host;
    Session session;
    // The session's interceptor, as the plug-in's class resource adds it to the session.
    std::vector<hostsim::ClassEdit> edits;
    std::string error;
    ASSERT_TRUE(hostsim::ParseClassResource(InPlugInClassResource(), edits, error)) << error;
    for (const hostsim::ClassEdit &edit : edits)
        if (edit.cls == hostid::kClass_7F0001)
            host.driver.Host().Classes().Apply(edit, 0xAD200);
    InterfacePtr<ICommandInterceptor> interceptor(GetExecutionContextSession(), ICommandInterceptor::kDefaultIID);
    ASSERT_TRUE(interceptor);
    auto &processor = hostsim::CommandProcessor::Get();
    // The checks compare with this count and not with 0 or 1, so interceptors that are already
    // installed do not matter.
    const int32_t before = processor.CountInterceptors();
    IDataBase *db = host.OpenDocument(false);
    const UIDRef root(db, db->GetRootUID());
    InDocWchResponder::Respond(hostid::kSignal_E0E, root);
    EXPECT_EQ(processor.CountInterceptors(), before + 1);
    InDocWchResponder::Respond(hostid::kSignal_E0F, root);
    EXPECT_EQ(processor.CountInterceptors(), before);
    // A new document is no opening.
    InDocWchResponder::Respond(hostid::kSignal_E0B, root);
    EXPECT_EQ(processor.CountInterceptors(), before);
    // Takes the observer's handler off again before the session and the host are destroyed.
    InDocWchResponder::Respond(hostid::kSignal_E19, root);
}

} // namespace in_doc_wch_responder_test
