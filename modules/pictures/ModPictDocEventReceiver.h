// The pictures module's receiver of the document events of images (loading before print and export, the image slugs on
// save). It registers with its manager when made, which owns it from then on, and keeps the application for the
// handlers.
#pragma once

#include "ix/core/IxDocEventReceiver.h"

#include <cstdint>

class ModPict;
class IModuleApp;

class ModPictDocEventReceiver : public IxDocEventReceiver {
public:
    static constexpr int32_t kPriority = 0;
    // The application is not owned and may be null.
    ModPictDocEventReceiver(ModPict &module, IModuleApp *app)
        : IxDocEventReceiver(kPriority), m_module(module), m_app(app) {}
    ~ModPictDocEventReceiver() override = default;

    IModuleApp *GetApp() const { return m_app; }

    // Before the print dialog and the export action: the images loaded first when unattended work
    // runs or "UpdateImagesBeforeUI" is set; 0 (the print cancelled) when the user stopped.
    [[nodiscard]] int32_t MayOutputDoc(const IxUIDRef &doc) override;
    // Just before output: the images loaded when unattended work runs or "UpdateImagesBeforeUI"
    // is off.
    void OnBeforeOutputDoc(const IxUIDRef &doc, ZTWString &text) override;
    // After output the image scales changed for it are put back.
    void OnAfterOutputDoc(const IxUIDRef &doc) override;
    // Every database image of the document loaded (type 2: the high-resolution files; -1: each
    // frame brought up to date), the cache emptied first for scaled originals; each failure
    // asked about. 0, or the code the user stopped at.
    [[nodiscard]] int32_t LoadOutputImages(const IxUIDRef &doc, int32_t loadType, int32_t scale);

private:
    ModPict &m_module;
    IModuleApp *m_app;
};
