/*
 * Forwards to the registered connector maker; the slot is read once into a local, so the test and
 * the call use the same pointer.
 */
#include "app/core/PictureConnectorSeam.h"

constinit ZTHookSlot<PictureConnectorMaker> CreatePictureConnectorSlot("CreatePictureConnectorSlot");

CiPicConnector *CreatePictureConnector(const ZTWString &name, IModuleApp *app, DataModelFactory *factory,
                                       const ZTWString &version, zentavia::IZTjniConfigurator *java) {
    const PictureConnectorMaker maker = CreatePictureConnectorSlot.Get();
    return maker ? maker(name, app, factory, version, java) : nullptr;
}
