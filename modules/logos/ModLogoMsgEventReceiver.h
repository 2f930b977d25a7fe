// The logos module's message receiver: keeps the logo palette and the context module's project
// type, variant type and logo context in step with the front document, its selection and the
// palette's own choices; changed settings are applied to the module. Every message passes on to
// the other receivers.
#pragma once

#include "app/core/MessageIds.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class ModLogo;

class ModLogoMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    static constexpr int32_t kIds[] = {MessageIds::kSettingsChanged,
                                       MessageIds::kFrontDocumentChanged,
                                       MessageIds::kLayoutSelectionChanged,
                                       MessageIds::kCurrentDocumentFile,
                                       MessageIds::kCurrentTemplateDocument,
                                       MessageIds::kSectionDocumentsChanged,
                                       MessageIds::kCurrentElements,
                                       MessageIds::kCurrentComponents,
                                       MessageIds::kLogoSymbolOrderChosen,
                                       MessageIds::kCurrentCatalogVariantType,
                                       MessageIds::kCurrentCompTemplateContext,
                                       MessageIds::kCurrentLogoContext};

    explicit ModLogoMsgEventReceiver(ModLogo &module) : IxMsgEventReceiver(kPriority), m_module(module) {}

    [[nodiscard]] int32_t SubscribeAll();
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

private:
    ModLogo &m_module;
    // A section document come to the front brings its project type or variant type along.
    [[nodiscard]] static int32_t FollowSectionWindow(ModLogo &module);
    // The front document's project type, variant type and cluster become the current ones.
    [[nodiscard]] static int32_t FollowFrontDocument(ModLogo &module);
};
