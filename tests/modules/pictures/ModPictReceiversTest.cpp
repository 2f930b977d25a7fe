// The pictures module's start: one receiver of each kind, with the application, registered with
// the session's document, message and layout managers, which own them; without a manager none of
// its kind is made, as nothing would call or delete it.
#include "app/core/MessageIds.h"
#include "modules/pictures/ModPict.h"
#include "modules/pictures/ModPictDocEventReceiver.h"
#include "modules/pictures/ModPictLayoutEventReceiver.h"
#include "modules/pictures/ModPictMsgEventReceiver.h"

#include "app/core/VeskLayoutAppImpl.h"
#include "ix/core/IxDocEventManager.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>

namespace mod_pict_receivers_test {

IxDocEventManager *g_documents = nullptr;
IxMsgEventManager *g_messages = nullptr;
IxLayoutEventManager *g_layout = nullptr;

IxSessionData Session() {
    IxSessionData data;
    data.docEventManager = [] { return g_documents; };
    data.msgEventManager = [] { return g_messages; };
    data.layoutEventManager = [] { return g_layout; };
    return data;
}

TEST(ModPictReceiversTest, TheStartRegistersOneReceiverOfEachKindWithTheApplication) {
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    auto documents = std::make_unique<IxDocEventManager>();
    auto messages = std::make_unique<IxMsgEventManager>();
    auto layout = std::make_unique<IxLayoutEventManager>();
    g_documents = documents.get();
    g_messages = messages.get();
    g_layout = layout.get();
    VeskLayoutAppImpl app;
    ModPict module;
    module.SetApp(&app);
    ASSERT_EQ(module.Init(), 0);
    ASSERT_EQ(documents->GetCount(), 1);
    ASSERT_EQ(messages->GetCount(), 1);
    ASSERT_EQ(layout->GetCount(), 1);
    auto *document = dynamic_cast<ModPictDocEventReceiver *>(documents->GetAt(0));
    auto *message = dynamic_cast<ModPictMsgEventReceiver *>(messages->GetAt(0));
    auto *placing = dynamic_cast<ModPictLayoutEventReceiver *>(layout->GetAt(0));
    ASSERT_NE(document, nullptr);
    ASSERT_NE(message, nullptr);
    ASSERT_NE(placing, nullptr);
    EXPECT_EQ(document->GetApp(), &app);
    EXPECT_EQ(message->GetApp(), &app);
    EXPECT_EQ(placing->GetApp(), &app);
    EXPECT_EQ(document->GetPriority(), 0);
    EXPECT_EQ(message->GetPriority(), 0);
    // Only the opened-document message is the core module's.
    EXPECT_TRUE(message->IsSubscribed(MessageIds::kDocumentOpened));
    EXPECT_FALSE(message->IsSubscribed(9));
    // The managers delete what they hold.
    documents.reset();
    messages.reset();
    layout.reset();
    g_documents = nullptr;
    g_messages = nullptr;
    g_layout = nullptr;
}

TEST(ModPictReceiversTest, WithoutAManagerNoReceiverOfItsKindIsMade) {
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    auto messages = std::make_unique<IxMsgEventManager>();
    g_messages = messages.get();
    ModPict module;
    ASSERT_EQ(module.Init(), 0);
    EXPECT_EQ(messages->GetCount(), 1);
    messages.reset();
    g_messages = nullptr;
    // No manager at all: nothing is made and nothing leaks.
    ModPict alone;
    EXPECT_EQ(alone.Init(), 0);
}

} // namespace mod_pict_receivers_test
