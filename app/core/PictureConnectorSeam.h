// The picture connector the administration settings make at every login: the pictures module
// fills the maker; the application configures and starts the connector and hands it the file
// manager of the server's file store. Without a maker no connector can be made, and the login's
// administration step fails with 0x70019.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class DataModelFactory;
class FileManager;
class IModuleApp;
class ZTWConfig;
class ZTWString;
namespace zentavia {
class IZTjniConfigurator;
}

// The application's view of the picture connector: its first two operations and the file
// manager member the login fills. The pictures library's connectors derive from it.
class CiPicConnector {
public:
    virtual ~CiPicConnector() = default;
    // Slot 1: reads its settings from the central configuration's "VESK" section.
    [[nodiscard]] virtual int32_t Configure(ZTWConfig *central) = 0;
    // Slot 2: called once after a successful Configure.
    virtual void Start() = 0;

    // The file manager the connector reads the server's files through; not owned.
    void SetFileManager(FileManager *files) { m_fileManager = files; }
    FileManager *GetFileManager() const { return m_fileManager; }

private:
    FileManager *m_fileManager = nullptr;
};

// The connector of that name ("default" unless the central configuration names another) for
// the application, its manager factory, the version and the Java VM's settings; null when there
// is no connector of that name. The caller owns it.
using PictureConnectorMaker = CiPicConnector *(*)(const ZTWString &name, IModuleApp *app, DataModelFactory *factory,
                                                  const ZTWString &version, zentavia::IZTjniConfigurator *java);

extern ZTHookSlot<PictureConnectorMaker> CreatePictureConnectorSlot;

// The maker's connector, or null without a maker.
CiPicConnector *CreatePictureConnector(const ZTWString &name, IModuleApp *app, DataModelFactory *factory,
                                       const ZTWString &version, zentavia::IZTjniConfigurator *java);
