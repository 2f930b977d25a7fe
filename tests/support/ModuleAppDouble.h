// The application's contract for the modules answering as an application without a session:
// no factory, handlers or settings until a test gives them, interactive, not busy. A test sets
// the members it needs or derives and overrides what it looks at.
#pragma once

#include "app/contracts/IModuleApp.h"
#include "app/contracts/IModulePictureServices.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxPaletteSetConfig.h"

#include <cstdint>

namespace testsupport {

// Answers the application contract from public fields, so a test changes an answer by assigning
// the field before the code under test asks. The setters write to the same fields, which lets a
// test also read back what the code under test set. Calls with no field behind them return a fixed
// zero, null or nothing done. One object plays both roles, as the picture services it hands out
// are itself.
class ModuleAppDouble : public IModuleApp, public IModulePictureServices {
public:
    DataModelFactory *GetDataModelFactory() override { return factory; }
    // Derived from the factory pointer, so the two can't disagree: setting factory logs the
    // session in, resetting it to null logs it out.
    int32_t IsLoggedIn() override { return factory != nullptr; }
    // Reports 0 but leaves factory and loginUserName alone, so IsLoggedIn answers the same before
    // and after.
    int32_t Login(const ZTWString *, const ZTWString *, int32_t, const ZTWString *) override { return 0; }
    const ZTWString &GetLoginUserName() const override { return loginUserName; }
    FileManager *GetFileManager() override { return fileManager; }
    const ZTWString *GetFileStoreName() override { return &fileStoreName; }

    int32_t GetAutomationMode() override { return automationMode; }
    int32_t IsBusy() override { return busy; }
    // Returns the flag it replaces so that a caller can put it back: with busy at 0, SetBusy(1)
    // returns 0, and SetBusy(0) then returns 1.
    int32_t SetBusy(int32_t flag) override {
        const int32_t previous = busy;
        busy = flag;
        return previous;
    }
    int32_t IsOpeningDocument() override { return openingDocument; }
    void SetOpeningDocument(int32_t flag) override { openingDocument = flag; }
    // No getter here reads this flag; a test looks at the field itself.
    void SetSuppressSaveEvents(int32_t flag) override { suppressSaveEvents = flag; }
    int32_t GetPlaceholderTrace() override { return 0; }
    int32_t GetComponentPlacementTrace() override { return 0; }
    int32_t CheckDocument(const IxUIDRef &, int16_t) override { return 0; }
    void RunDocumentChecks(const IxUIDRef &, ZTObjArr &, ZTObjArr &) override {}

    AppErrHand *GetErrorHandler() override { return errorHandler; }
    AppTxtHand *GetTextHandler() override { return nullptr; }
    // Leaves the caller's string as it was, so text already in it stays.
    int32_t GetText(int32_t, ZTWString &) override { return 0; }
    IxNotify *GetProgressNotifier() override { return notifier; }

    int32_t GetLanguage() const override { return language; }
    ConfigW *GetConfig() override { return config; }
    ZTWConfig *GetUiConfig() override { return nullptr; }
    ZTDatabaseConfig *GetDatabaseConfig() override { return nullptr; }
    IxPaletteSetConfig &GetPaletteSetConfig() override { return paletteSet; }
    void FillFeatureTable(IxPaletteSetConfig &) override {}
    ZTWFileCache *GetFileCache() override { return nullptr; }
    void ApplyCacheLimit() override {}
    IModulePictureServices &GetPictureServices() override { return *this; }
    CiPicConnector *GetPictureConnector() override { return nullptr; }
    IThumbStore *GetThumbStore() override { return nullptr; }
    IPictureInterface *GetPictureInterface() const override { return nullptr; }
    int32_t SetPictureConnectorMode(int32_t mode) override {
        const int32_t previous = pictureConnectorMode;
        pictureConnectorMode = mode;
        return previous;
    }

    // Borrowed pointers: this class deletes none of them, so what a test assigns must outlive
    // their use.
    DataModelFactory *factory = nullptr;
    FileManager *fileManager = nullptr;
    AppErrHand *errorHandler = nullptr;
    IxNotify *notifier = nullptr;
    ConfigW *config = nullptr;
    ZTWString loginUserName;
    ZTWString fileStoreName;
    IxPaletteSetConfig paletteSet;
    int32_t automationMode = 0;
    int32_t language = 2;
    int32_t busy = 0;
    int32_t openingDocument = 0;
    int32_t suppressSaveEvents = 0;
    int32_t pictureConnectorMode = 0;
};

} // namespace testsupport
