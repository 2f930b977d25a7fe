// The raster module's layout receiver: page items duplicated in a template document get their
// own raster-instance and layout-instance numbers, so that the copies do not count as part of
// the source instance; their raster slugs are copied over.
#pragma once

#include "ix/core/IxLayoutEventReceiver.h"

#include <cstdint>

class IModuleApp;
class ModRaster;

class ModRasterLayoutEventReceiverUI : public IxLayoutEventReceiver {
public:
    // Neither is owned; the application may be null.
    ModRasterLayoutEventReceiverUI(ModRaster &module, IModuleApp *app) : m_module(module), m_app(app) {}
    ~ModRasterLayoutEventReceiverUI() override = default;

    // Source item i and copy i correspond; nested items are walked too. The first error is shown.
    void OnBoxCopy(const IxUIDRefList &sources, const IxUIDRef &doc, const IxUIDRefList &copies,
                   int32_t value) override;
    // The same with the error returned; 0 outside template documents.
    [[nodiscard]] int32_t RenumberCopies(const IxUIDRefList &sources, const IxUIDRef &doc,
                                         const IxUIDRefList &copies);

    IModuleApp *GetApp() const { return m_app; }

private:
    ModRaster &m_module;
    IModuleApp *m_app;
};
