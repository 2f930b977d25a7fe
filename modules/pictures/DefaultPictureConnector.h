// The picture connector named "default": it needs no settings and nothing to start, and reads
// the server's files through the file manager the login hands it.
#pragma once

#include "app/core/PictureConnectorSeam.h"

class DefaultPictureConnector : public CiPicConnector {
public:
    [[nodiscard]] int32_t Configure(ZTWConfig *) override { return 0; }
    [[nodiscard]] int32_t Start() override { return 0; }
    void SetFileManager(FileManager *files) override { m_files = files; }
    FileManager *GetFileManager() const { return m_files; }

private:
    FileManager *m_files = nullptr; // not owned
};

// Fills CreatePictureConnectorSlot: the default connector for the name "default" (in any case),
// null for any other name.
CiPicConnector *MakePictureConnector(const ZTWString &name, VeskLayoutAppImpl *app, DataModelFactory *factory,
                                        const ZTWString &version, zentavia::IZTjniConfigurator *java);
