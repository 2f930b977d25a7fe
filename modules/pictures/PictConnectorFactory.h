// The connector factory the login asks for the one picture connector of the session.
#pragma once

#include <cstdint>

class DataModelFactory;
class ZTPicIfc;
class ZTPictCon2;
class ZTWString;
namespace zentavia {
class IZTjniConfigurator;
}

// "dunka" (in any case) gives the customer edition's connector, every other name the standard
// one, on the picture interface, the factory and the Java VM's settings; null when memory runs
// out. The caller owns it.
ZTPictCon2 *CreatePictureConnector(const ZTWString &name, ZTPicIfc *pictures, DataModelFactory *factory,
                                   const ZTWString &version, zentavia::IZTjniConfigurator *java);
