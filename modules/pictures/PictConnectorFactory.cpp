#include "modules/pictures/PictConnectorFactory.h"

#include "base/core/string/ZTWString.h"
#include "modules/pictures/DefaultPictureConnector.h"
#include "modules/pictures/connectors/DunkaPictCon2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"

#include <new>

ZTPictCon2 *CreatePictureConnector(const ZTWString &name, ZTPicIfc *pictures, DataModelFactory *factory,
                                   const ZTWString &version, zentavia::IZTjniConfigurator *java) {
    if (name.CompareNoCase(u"dunka") == 0)
        return new (std::nothrow) DunkaPictCon2(pictures, factory, version);
    return new (std::nothrow) ZentPictCon2(pictures, factory, version, java);
}
