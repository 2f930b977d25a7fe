// The connector of every name but the customer edition's until the standard connector takes
// its place: the base answers, the "Image" settings, no assets. Its maker fills
// CreatePictureConnectorSlot for the login.
#pragma once

#include "modules/pictures/ZTPictCon2.h"

class DefaultPictureConnector : public ZTPictCon2 {
public:
    explicit DefaultPictureConnector(ZTPicIfc *pictures) : ZTPictCon2(pictures) {}
    // It holds no assets: null and "file not found" for every key.
    [[nodiscard]] int32_t OpenPicture(int32_t key, ZTPict2 *&image) override;
};

// Fills CreatePictureConnectorSlot: the factory's connector on the application's picture
// interface.
CiPicConnector *MakePictureConnector(const ZTWString &name, IModuleApp *app, DataModelFactory *factory,
                                     const ZTWString &version, zentavia::IZTjniConfigurator *java);
