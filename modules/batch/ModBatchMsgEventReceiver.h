// The batch print's message receiver: runs the steps the batch module posts to itself and starts
// the print once the application reports the opened database document.
#pragma once

#include "app/core/MessageIds.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModBatch;
class IModuleApp;

class ModBatchMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    // The subscribed ids, in the order they are subscribed.
    static constexpr int32_t kIds[] = {MessageIds::kBatchOpenNext, MessageIds::kBatchPrintFront,
                                       MessageIds::kBatchCloseFront, MessageIds::kDbDocumentOpened};

    ModBatchMsgEventReceiver(ModBatch &module, IModuleApp *app)
        : IxMsgEventReceiver(kPriority), m_module(module), m_app(app) {}
    ~ModBatchMsgEventReceiver() override = default;

    // Subscribes to the ids above; the first failure is answered.
    [[nodiscard]] int32_t SubscribeAll() {
        for (int32_t id : kIds)
            if (const int32_t rc = Subscribe(id); rc != 0)
                return rc;
        return 0;
    }

    // Shows the error of a step and answers 0 for every id, so that the delivery goes on.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

    IModuleApp *GetApp() const { return m_app; }

private:
    ModBatch &m_module;
    IModuleApp *m_app;
};
