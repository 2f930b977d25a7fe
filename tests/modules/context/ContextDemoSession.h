// The current-context module on a copy of the demo database, logged in through the stand-in
// Oracle client: the session's module and message managers are the test's, the application
// answers the demo login's managers, and a recorder takes every message the context posts.
#pragma once

#include "app/core/AppTxtHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxModuleManager.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "modules/context/ModContext.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/ScopedSlot.h"

#include <memory>
#include <utility>
#include <vector>

namespace contexttest {

// The demo's context element, its catalogue variant and the template it is loaded with.
constexpr int32_t kContextElement = 15200200;
constexpr int32_t kContextVariant = 15200003;
constexpr int32_t kContextTemplate = 15200010;

inline IxModuleManager *g_modules = nullptr;
inline IxMsgEventManager *g_messages = nullptr;

inline IxSessionData ContextSessionData() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    data.msgEventManager = [] { return g_messages; };
    return data;
}

// The application as far as the context asks it: the demo login's managers and a text handler.
class DemoApp : public VeskLayoutAppImpl {
public:
    explicit DemoApp(DataModelFactory *factory) : m_factory(factory) {}
    DataModelFactory *GetDataModelFactory() override { return m_factory; }
    AppTxtHand *GetTextHandler() override { return &m_texts; }

private:
    DataModelFactory *m_factory;
    AppTxtHand m_texts;
};

class ContextDemoSession : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        m_modules = std::make_unique<IxModuleManager>();
        m_messages = std::make_unique<IxMsgEventManager>();
        g_modules = m_modules.get();
        g_messages = m_messages.get();
        // The element is held as a page item of a loaded document would hold it.
        Document *loaded = nullptr;
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kContextTemplate),
                                                           proKeyObj(kContextElement, kContextVariant), nullptr,
                                                           &loaded, 1, 63),
                  0)
            << log.All();
        app = std::make_unique<DemoApp>(factory);
        context = std::make_unique<ModContext>();
        context->SetApp(app.get());
        auto *recorder = new testsupport::ModuleMessageRecorder(
            m_delivered, {1000, 1001, 1009, 1022, 1023, 1024, 1025, 1029, 1032, 1035, 1037, 1038, 1040, 1043,
                          1047, 1053, 1054, 1063, 1065, 1067, 1068, 1071, 1072, 1074, 1075, 1077, 1079, 1109});
        ASSERT_TRUE(recorder->Subscribed());
    }
    void TearDown() override {
        context.reset();
        if (factory)
            ZTDiscard(DocumentMgr(factory).UnloadElementDocument(proKeyObj(kContextElement, kContextVariant)),
                      "the session goes with the factory");
        app.reset();
        m_messages.reset();
        m_modules.reset();
        g_messages = nullptr;
        g_modules = nullptr;
        EditorSession::TearDown();
    }

    // Posted and not yet delivered, in queue order.
    std::vector<testsupport::ModuleMessage> Queued() const { return testsupport::QueuedMessages(*m_messages); }
    // Delivers the queue as the idle pump does; what the receivers got, in delivery order.
    std::vector<testsupport::ModuleMessage> Deliver() {
        m_delivered.clear();
        ZTDiscard(m_messages->DeliverQueued(nullptr), "every receiver here answers 0");
        return m_delivered;
    }

    // What was delivered since the last look, also outside a delivery of the queue.
    std::vector<testsupport::ModuleMessage> TakeDelivered() { return std::exchange(m_delivered, {}); }

    testsupport::ScopedSlot<IxSessionData> sessionSlot{IxSessionDataSlot, ContextSessionData};
    std::unique_ptr<DemoApp> app;
    std::unique_ptr<ModContext> context;

private:
    std::unique_ptr<IxModuleManager> m_modules;
    std::unique_ptr<IxMsgEventManager> m_messages;
    std::vector<testsupport::ModuleMessage> m_delivered;
};

} // namespace contexttest
