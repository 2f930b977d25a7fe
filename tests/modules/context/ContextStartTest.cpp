// The context module's start: its receiver of the language goes to the session's message
// manager, with priority 2 and message 1109 only; without a manager nothing is made.
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "modules/context/ModContext.h"
#include "modules/context/ModContextMsgEventReceiver.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace context_start_test {

IxMsgEventManager *g_messages = nullptr;

IxSessionData Session() {
    IxSessionData data;
    data.msgEventManager = [] { return g_messages; };
    return data;
}

TEST(ContextStartTest, TheLanguageReceiverGoesToTheSessionsMessageManager) {
    testsupport::ScopedSlot<IxSessionData> slot{IxSessionDataSlot, Session};
    ModContext context;
    // No manager: nothing to deliver to, and nothing left behind (the leak check sees it).
    g_messages = nullptr;
    EXPECT_EQ(context.CreateListedReceivers(), 0);

    IxMsgEventManager messages;
    g_messages = &messages;
    EXPECT_EQ(context.Init(), 0);
    ASSERT_EQ(messages.GetCount(), 1);
    const auto *receiver = dynamic_cast<const ModContextMsgEventReceiver *>(messages.GetAt(0));
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->GetPriority(), 2);
    EXPECT_TRUE(receiver->IsSubscribed(1109));
    EXPECT_FALSE(receiver->IsSubscribed(1000));
    g_messages = nullptr;
}

} // namespace context_start_test
