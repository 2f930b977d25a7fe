// The raster module's message receiver: it passes the changes of documents, templates,
// selection and layouts on to the raster palettes; an unreadable context is reported and touches
// no palette. Every message passes on.
#pragma once

#include "ix/core/IxMsgEventReceiver.h"

#include <cstdint>

class IModuleApp;
class ModRaster;
class vgbKeyObj;

class ModRasterMsgEventReceiver : public IxMsgEventReceiver {
public:
    static constexpr int32_t kPriority = 0;

    // Neither is owned; the application may be null.
    ModRasterMsgEventReceiver(ModRaster &module, IModuleApp *app)
        : IxMsgEventReceiver(kPriority), m_module(module), m_app(app) {}
    ~ModRasterMsgEventReceiver() override = default;

    // The ids in the order the palettes expect them.
    [[nodiscard]] int32_t SubscribeAll();
    // 0 for every id; an unreadable context is shown.
    [[nodiscard]] int32_t OnMessage(int32_t id, IxStorageReader &reader) override;

    IModuleApp *GetApp() const { return m_app; }

private:
    // The palettes' share of the message; a palette that is not there is passed over.
    void ToPalettes(int32_t id, IxStorageReader &reader);
    // The template shown by both palettes, with the kind flag (1 the template document itself,
    // 0 a database document made from it).
    void ShowTemplate(const vgbKeyObj &docTemplate, int32_t edit, int32_t force);

    ModRaster &m_module;
    IModuleApp *m_app;
};
