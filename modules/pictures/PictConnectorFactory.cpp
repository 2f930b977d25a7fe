#include "modules/pictures/PictConnectorFactory.h"

#include "app/contracts/ConfigData.h"
#include "app/core/ModConfigPtr.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/PlugInFilePath.h"
#include "base/io/file/ZTWPath.h"
#include "modules/pictures/DefaultPictureConnector.h"
#include "modules/pictures/connectors/DunkaPictCon2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"

#include <new>

ZTPictCon2 *CreatePictureConnector(const ZTWString &name, ZTPicIfc *pictures, DataModelFactory *factory,
                                   const ZTWString &version, zentavia::IZTjniConfigurator *java) {
    // The cache folder and the server address of the user's settings; the Java side is started
    // against that server. Without the settings module both stay empty.
    ZTWPath folder;
    ZTWString serverAddress;
    ModConfigPtr settings;
    if (const ConfigData *data = settings ? settings->GetConfigData() : nullptr) {
        folder = data->CachePath;
        serverAddress = ZTStringToWide(data->ServiceURL, ZTCodePageWestern);
    }
    if (name.CompareNoCase(u"dunka") == 0)
        return new (std::nothrow) DunkaPictCon2(pictures, factory, version);
    // The plug-in's own file as the host reports it; a host that cannot say gives none.
    ZTWPath pluginFile;
    if (GetPlugInFilePath(pluginFile) != 0)
        pluginFile.Clear();
    return new (std::nothrow) ZentPictCon2(pictures, factory, version, folder, serverAddress, java, pluginFile);
}
