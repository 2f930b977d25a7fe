#include "app/core/PictureInterfaceSeam.h"

constinit ZTHookSlot<PictureInterfaceMaker> CreatePictureInterfaceSlot("CreatePictureInterfaceSlot");

IPictureInterface *CreatePictureInterface(VeskLayoutAppImpl *app) {
    const PictureInterfaceMaker maker = CreatePictureInterfaceSlot.Get();
    return maker ? maker(app) : nullptr;
}
