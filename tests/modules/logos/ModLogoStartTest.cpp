// The logos module's start: the drop receiver of dragged logo variants and the message receiver
// of the settings and the context, each made only while its manager is there, which owns it.
#include "ix/core/IxDocDragManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "modules/logos/ModLogo.h"
#include "modules/logos/ModLogoDocDragReceiver.h"
#include "modules/logos/ModLogoMsgEventReceiver.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>

namespace mod_logo_start_test {

// Runs the module's Init against three pairings of managers, built afresh for each pass. Session
// hands out whatever these two globals point to, so the test sets them before Init and clears them
// once the managers are gone.
IxDocDragManager *g_drags = nullptr;
IxMsgEventManager *g_messages = nullptr;

IxSessionData Session() {
    IxSessionData data;
    data.docDragManager = [] { return g_drags; };
    data.msgEventManager = [] { return g_messages; };
    return data;
}

TEST(ModLogoStart, EachReceiverIsMadeWhileItsManagerIsThere) {
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    struct Case {
        bool drags;
        bool messages;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << c.drags << c.messages);
        auto drags = c.drags ? std::make_unique<IxDocDragManager>() : nullptr;
        auto messages = c.messages ? std::make_unique<IxMsgEventManager>() : nullptr;
        // Must precede Init, which can reach the managers only through the session; a null pointer
        // here plays the absent manager.
        g_drags = drags.get();
        g_messages = messages.get();
        ModLogo logos;
        ASSERT_EQ(logos.Init(), 0);
        if (drags) {
            // Fatal, because GetAt(0) below needs an entry; the exact count also catches a
            // receiver added twice.
            ASSERT_EQ(drags->GetCount(), 1);
            EXPECT_NE(dynamic_cast<ModLogoDocDragReceiver *>(drags->GetAt(0)), nullptr);
        }
        if (messages) {
            ASSERT_EQ(messages->GetCount(), 1);
            // Fatal as well, since the loop dereferences this entry for each id.
            ASSERT_NE(dynamic_cast<ModLogoMsgEventReceiver *>(messages->GetAt(0)), nullptr);
            for (const int32_t id : ModLogoMsgEventReceiver::kIds)
                EXPECT_TRUE(messages->GetAt(0)->IsSubscribed(id)) << id;
        }
        // The managers go while logos is still alive; with the globals then null, its destructor
        // cannot get a dangling manager from the session.
        drags.reset();
        messages.reset();
        g_drags = nullptr;
        g_messages = nullptr;
    }
}

} // namespace mod_logo_start_test
