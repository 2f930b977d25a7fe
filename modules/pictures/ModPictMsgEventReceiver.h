// The pictures module's receiver of the messages that concern images. It registers with its manager when made, which
// owns it from then on, and keeps its module and the application for the handlers.
#pragma once

#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class IxUIDRef;
class IModuleApp;
class ModPict;

class ModPictMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    // Neither is owned; the application may be null.
    ModPictMsgEventReceiver(ModPict &module, IModuleApp *app)
        : IxMsgEventReceiver(kPriority), m_module(module), m_app(app) {}
    ~ModPictMsgEventReceiver() override = default;

    IModuleApp *GetApp() const { return m_app; }
    // The document's open alone.
    [[nodiscard]] int32_t SubscribeAll();

    // An opened document's images brought up to date; always 0, so that delivery goes on, a
    // failure shown here.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;
    // Every image of an opened plain document brought up to date while a user is logged in;
    // database and template documents are left to their own modules. 0 or the failing code.
    [[nodiscard]] int32_t UpdateOpenedDocument(const IxUIDRef &document);

private:
    ModPict &m_module;
    IModuleApp *m_app;
};
