// The section documents' message receiver: a section document the host opened is scanned for its
// section instances and registered with its next free instance number; a closed document leaves
// the register. Every change is posted as message 1111.
#pragma once

#include "app/core/MessageIds.h"
#include "app/core/ModuleLink.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class IxUIDRef;
class IModuleApp;
class ModSectionUI;

class ModSectionMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    static constexpr int32_t kIds[] = {MessageIds::kDocumentOpened,          MessageIds::kDocumentAfterClose,
                                       MessageIds::kFrontDocumentChanged,    MessageIds::kCurrentDocumentFile,
                                       MessageIds::kCurrentTemplateDocument, MessageIds::kSectionDocumentsChanged};

    // Holds the module until it goes; then its palette is no longer refreshed.
    ModSectionMsgEventReceiver(ModSectionUI &module, IModuleApp *app);
    ~ModSectionMsgEventReceiver() override = default;

    // 0 or the first failure.
    [[nodiscard]] int32_t SubscribeAll();
    // Always 0, so that the delivery goes on.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

    // Nothing for a document without a section slug; a failed scan is shown and leaves the
    // document unregistered.
    void OnDocumentOpened(const IxUIDRef &document);
    void OnDocumentClosed(const IxUIDRef &document);

    IModuleApp *GetApp() const { return m_app; }

private:
    ModuleLink<ModSectionUI> m_module;
    IModuleApp *m_app;
};
