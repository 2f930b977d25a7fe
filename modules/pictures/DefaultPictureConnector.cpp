/*
 * Answers each request to open a picture with null and a file-not-found code, and passes the
 * application's picture interface on to the connector factory.
 */
#include "modules/pictures/DefaultPictureConnector.h"

#include "app/contracts/IModuleApp.h"
#include "app/contracts/IModulePictureServices.h"
#include "base/core/string/ZTWString.h"
#include "services/java/IZTjniConfigurator.h"
#include "base/core/object/ZTErrors.h"
#include "modules/pictures/PictConnectorFactory.h"
#include "modules/pictures/ZTPicIfc.h"

int32_t DefaultPictureConnector::OpenPicture(int32_t, ZTPict2 *&image) {
    image = nullptr;
    return ZTErr::FILE_NOTFOUND;
}

CiPicConnector *MakePictureConnector(const ZTWString &name, IModuleApp *app, DataModelFactory *factory,
                                     const ZTWString &version, zentavia::IZTjniConfigurator *java) {
    // Without an application, or when its picture interface is not a ZTPicIfc, the factory is
    // still called, with a null pictures pointer.
    auto *pictures = app ? dynamic_cast<ZTPicIfc *>(app->GetPictureServices().GetPictureInterface()) : nullptr;
    return CreatePictureConnector(name, pictures, factory, version, java);
}
