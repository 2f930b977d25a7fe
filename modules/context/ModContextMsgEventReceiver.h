// The current context's own receiver of message 1109: it applies a new language to the whole
// interface, the application's texts first, then the plug-in's windows, then the modules and
// palettes that show language-dependent data.
#pragma once

#include "app/core/MessageIds.h"
#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class IModuleApp;

class ModContextMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 2;

    // The application is not owned and may be null (no texts, no database then).
    explicit ModContextMsgEventReceiver(IModuleApp *app) : IxMsgEventReceiver(kPriority), m_app(app) {}
    ~ModContextMsgEventReceiver() override = default;

    [[nodiscard]] int32_t SubscribeAll() { return Subscribe(MessageIds::kCurrentLanguage); }

    // Takes 1109 and ignores every other id; always 0, so that the delivery goes on.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

    // The interface language of a content language, from its row's locale text: 2 when it
    // holds "de", else 4 when it holds "fr", else (no row, no locale text) 3.
    int32_t LanguageCodeFromLocale(int32_t lankeyi) const;

private:
    IModuleApp *m_app;
};
