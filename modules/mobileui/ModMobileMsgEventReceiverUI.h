// The mobile publishing module's message receiver: the overlay frames of a database document
// follow the show switch when it becomes the current document or is opened, and come back after a
// save without leaving the document modified. Nothing of it runs during unattended work.
#pragma once

#include "app/core/MessageIds.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class IxUIDRef;
class ModMobileUI;
class ZTObjArr;
class dvfKeyObj;

class ModMobileMsgEventReceiverUI : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    static constexpr int32_t kIds[] = {MessageIds::kLayoutSelectionChanged, MessageIds::kCurrentDocumentFile,
                                       MessageIds::kDbDocumentOpened,       MessageIds::kDbDocumentAfterSave,
                                       MessageIds::kCurrentElements,        MessageIds::kPlacedComponentsChanged,
                                       MessageIds::kCurrentOverlayLinks,    MessageIds::kMobileDataChanged,
                                       MessageIds::kMobileUnused,           MessageIds::kMobileRefresh};

    // The module is not owned.
    explicit ModMobileMsgEventReceiverUI(ModMobileUI *module) : IxMsgEventReceiver(kPriority), m_module(module) {}

    [[nodiscard]] int32_t SubscribeAll();
    // The result of the overlay frames' work; errors are shown.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

    // The front database document listed by the documents module gets its frames put or removed.
    [[nodiscard]] int32_t OnFrontDocument();
    [[nodiscard]] int32_t OnDocumentSaved(const IxUIDRef &document);
    // The elements of the current overlay links become the context's current elements.
    [[nodiscard]] int32_t OnCurrentOverlayLinks(const ZTObjArr &keys);

private:
    ModMobileUI *m_module;
};
