// The application object: the framework's plug-in object (slots 0 to 14, the start, language,
// palette, version, state and quit hooks the host calls), the modules' view of it (IModuleApp)
// and the application's own operations. Every operation is implemented by VeskLayoutAppImpl;
// this class implements none but the destructor and the palette set both bases name.
#pragma once

#include "app/contracts/IModuleApp.h"
#include "ix/core/IxPlugin.h"

#include <cstdint>

class IxUIDRef;
class RestWebService;
class ZTDatabaseConfig;
class ZTObjArr;
class ZTString;

// The plug-in object is not copyable already (IxPlugin derives from zentavia::NonCopyable).
class VeskLayoutApp : public IxPlugin, public IModuleApp {
public:
    // Plug-in id IxPlugin::PluginId, name "VESK CS", configuration sub-folder "CS".
    VeskLayoutApp();
    ~VeskLayoutApp() override;

    // Both bases name these; the plug-in object's are the ones.
    IxPaletteSetConfig &GetPaletteSetConfig() override { return IxPlugin::GetPaletteSetConfig(); }
    void FillFeatureTable(IxPaletteSetConfig &config) override = 0;
    [[nodiscard]] int32_t GetText(int32_t textId, ZTWString &out) override = 0;
    int32_t GetLanguage() const override { return IxPlugin::GetLanguage(); }

    // The application's own operations.
    virtual void GetSessionText(ZTString &out) = 0;
    virtual int32_t IsClosing() = 0;
    // Returns the previous mode.
    [[nodiscard]] virtual int32_t SetAutomationMode(int32_t mode) = 0;
    [[nodiscard]] virtual int32_t AutoLogin() = 0;
    [[nodiscard]] virtual int32_t Logout() = 0;
    virtual void GetVersion(int32_t &productCode, int32_t &major, int32_t &minor, int32_t &build) = 0;
    virtual void SetLoggedIn(int32_t flag) = 0;
    [[nodiscard]] virtual int32_t DeleteDataModelFactory() = 0;
    [[nodiscard]] virtual int32_t CreateDataModelFactory() = 0;
    [[nodiscard]] virtual int32_t ReleaseSession() = 0;
    [[nodiscard]] virtual int32_t ReadAdminSettings() = 0;
    virtual void SetDatabaseConfig(const ZTDatabaseConfig &config) = 0;
    virtual RestWebService *GetRestWebService() = 0;
    [[nodiscard]] virtual int32_t SessionHeartbeat() = 0;
};
