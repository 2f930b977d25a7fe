/*
 * Subscribes to a fixed table of message ids and, while the automation runs, hands each delivery
 * to the module together with the start tick of the job delay.
 */
#include "modules/automation/ModAutomatMsgEventReceiverOld.h"

#include "app/core/MessageIds.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "modules/automation/ModAutomatOld.h"

namespace {

// The constructor subscribes to these ids alone, so a new message for HandleMessage needs an entry
// here too.
constexpr int32_t kCycleMessages[] = {
    MessageIds::kDocumentAfterClose,  MessageIds::kDbDocumentOpened,         MessageIds::kTempDocumentOpened,
    MessageIds::kAutomationFetch,     MessageIds::kAutomationOpen,           MessageIds::kAutomationUpdate,
    MessageIds::kAutomationOutput,    MessageIds::kAutomationCheck,          MessageIds::kAutomationOutputNext,
    MessageIds::kAutomationClose,     MessageIds::kAutomationStoreFile,      MessageIds::kAutomationNextQueued,
    MessageIds::kAutomationSinglePdf, MessageIds::kAutomationExportFinished, MessageIds::kUploadDocumentFile,
    MessageIds::kDocumentFileStored};

} // namespace

ModAutomatMsgEventReceiverOld::ModAutomatMsgEventReceiverOld(ModAutomatOld &module, IModuleApp *app)
    : IxMsgEventReceiver(kPriority), m_module(module), m_app(app) {
    for (int32_t id : kCycleMessages)
        ZTDiscard(Subscribe(id), "a receiver that cannot subscribe simply hears nothing");
}

int32_t ModAutomatMsgEventReceiverOld::OnMessage(int32_t id, IxStorageReader &reader) {
    ModAutomatOld *automat = &m_module;
    if (!m_app)
        return 0;
    // Outside automation mode, _bExplicitKeys also lets messages through; either way _bRunning
    // must be set.
    if ((!m_app->GetAutomationMode() && !automat->_bExplicitKeys) || !automat->_bRunning)
        return 0;
    // The field is signed, the tick unsigned: 3000000000 is kept as -1294967296 and the casts
    // restore it unchanged.
    uint32_t start = static_cast<uint32_t>(_nJobDelayStart);
    automat->HandleMessage(id, reader, start);
    _nJobDelayStart = static_cast<int32_t>(start);
    return 0;
}
