#include "modules/pictures/DefaultPictureConnector.h"

#include "base/core/string/ZTWString.h"

#include <new>

CiPicConnector *MakePictureConnector(const ZTWString &name, VeskLayoutAppImpl *, DataModelFactory *,
                                        const ZTWString &, zentavia::IZTjniConfigurator *) {
    if (name.CompareNoCase(u"default") != 0)
        return nullptr;
    return new (std::nothrow) DefaultPictureConnector;
}
