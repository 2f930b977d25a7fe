// The picture interface the application makes once at its start and keeps until shutdown: the
// pictures library's view of the application (texts, error handler, session, INI). The pictures
// module fills the maker; the application hands the object to the connector maker at every
// login. Without a maker the application has none, and the connector maker gets null.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

class IModuleApp;

class IPictureInterface {
public:
    virtual ~IPictureInterface() = default;
};

using PictureInterfaceMaker = IPictureInterface *(*)(IModuleApp *app);

extern ZTHookSlot<PictureInterfaceMaker> CreatePictureInterfaceSlot;

// The maker's object for the application, or null without a maker. The caller owns it.
IPictureInterface *CreatePictureInterface(IModuleApp *app);
