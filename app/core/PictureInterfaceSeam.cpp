/*
 * Tests and calls one copy of the registered maker, so an unfilled slot gives null.
 */
#include "app/core/PictureInterfaceSeam.h"

constinit ZTHookSlot<PictureInterfaceMaker> CreatePictureInterfaceSlot("CreatePictureInterfaceSlot");

IPictureInterface *CreatePictureInterface(IModuleApp *app) {
    const PictureInterfaceMaker maker = CreatePictureInterfaceSlot.Get();
    return maker ? maker(app) : nullptr;
}
