#pragma once

#include "app/contracts/IModuleApp.h"
#include "app/contracts/IModulePictureServices.h"
#include "base/core/misc/ZTDiscard.h"

#include <cstdint>

// Sets the picture connector's mode for a scope and puts the previous one back at its end.
class PictureConnectorModeScope {
public:
    PictureConnectorModeScope(IModuleApp *app, int32_t mode)
        : m_app(app), m_previous(app ? app->GetPictureServices().SetPictureConnectorMode(mode) : 0) {}
    ~PictureConnectorModeScope() {
        if (m_app)
            ZTDiscard(m_app->GetPictureServices().SetPictureConnectorMode(m_previous),
                      "the scope's own value is not needed");
    }
    PictureConnectorModeScope(const PictureConnectorModeScope &) = delete;
    PictureConnectorModeScope &operator=(const PictureConnectorModeScope &) = delete;

private:
    IModuleApp *m_app;
    int32_t m_previous;
};
