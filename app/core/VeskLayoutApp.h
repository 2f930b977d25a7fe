// The application object as the modules see it: the framework's plug-in object (slots 0 to 14,
// the start, language, palette, version, state and quit hooks the host calls) followed by the
// application's own operations (slots 15 to 51). Every operation is implemented by
// VeskLayoutAppImpl; this class implements none but the destructor.
#pragma once

#include "ix/core/IxPlugin.h"

#include <cstdint>

class AppErrHand;
class AppTxtHand;
class CiPicConnector;
class IThumbStore;
class ConfigW;
class DataModelFactory;
class FileManager;
class IxNotify;
class IxUIDRef;
class RestWebService;
class ZTDatabaseConfig;
class ZTObjArr;
class ZTString;
class ZTWFileCache;
class ZTWString;

// The plug-in object is not copyable already (IxPlugin derives from zentavia::NonCopyable).
class VeskLayoutApp : public IxPlugin {
public:
    // Plug-in id 0xAD200, name "VESK CS", configuration sub-folder "CS".
    VeskLayoutApp();
    ~VeskLayoutApp() override;

    // Slots 15 to 51.
    virtual DataModelFactory *GetDataModelFactory() = 0;
    virtual void GetSessionText(ZTString &out) = 0;
    virtual AppErrHand *GetErrorHandler() = 0;
    virtual AppTxtHand *GetTextHandler() = 0;
    virtual int32_t IsClosing() = 0;
    virtual int32_t GetAutomationMode() = 0;
    // Returns the previous mode.
    [[nodiscard]] virtual int32_t SetAutomationMode(int32_t mode) = 0;
    virtual int32_t GetComponentPlacementTrace() = 0;
    virtual int32_t GetPlaceholderTrace() = 0;
    [[nodiscard]] virtual int32_t AutoLogin() = 0;
    [[nodiscard]] virtual int32_t Login(const ZTWString *user, const ZTWString *password, int32_t option,
                                        const ZTWString *configuration) = 0;
    [[nodiscard]] virtual int32_t Logout() = 0;
    virtual void GetVersion(int32_t &productCode, int32_t &major, int32_t &minor, int32_t &build) = 0;
    virtual int32_t IsLoggedIn() = 0;
    virtual void SetLoggedIn(int32_t flag) = 0;
    [[nodiscard]] virtual int32_t DeleteDataModelFactory() = 0;
    [[nodiscard]] virtual int32_t CreateDataModelFactory() = 0;
    [[nodiscard]] virtual int32_t ReleaseSession() = 0;
    [[nodiscard]] virtual int32_t ReadAdminSettings() = 0;
    virtual ZTDatabaseConfig *GetDatabaseConfig() = 0;
    virtual void SetDatabaseConfig(const ZTDatabaseConfig &config) = 0;
    virtual ConfigW *GetConfig() = 0;
    virtual FileManager *GetFileManager() = 0;
    virtual ZTWFileCache *GetFileCache() = 0;
    virtual void ApplyCacheLimit() = 0;
    virtual CiPicConnector *GetPictureConnector() = 0;
    virtual IThumbStore *GetThumbStore() = 0;
    virtual IxNotify *GetProgressNotifier() = 0;
    virtual RestWebService *GetRestWebService() = 0;
    virtual const ZTWString *GetFileStoreName() = 0;
    virtual int32_t IsBusy() = 0;
    // Returns the previous flag.
    [[nodiscard]] virtual int32_t SetBusy(int32_t busy) = 0;
    // mode: 0 on demand, 1 before save, 2 after open.
    [[nodiscard]] virtual int32_t CheckDocument(const IxUIDRef &document, int16_t mode) = 0;
    // Every module's document check with the document, the rule ids and the result list.
    virtual void RunDocumentChecks(const IxUIDRef &document, ZTObjArr &rules, ZTObjArr &results) = 0;
    [[nodiscard]] virtual int32_t SessionHeartbeat() = 0;
    virtual int32_t IsOpeningDocument() = 0;
    virtual void SetOpeningDocument(int32_t flag) = 0;
};
