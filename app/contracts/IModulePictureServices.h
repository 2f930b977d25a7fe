// The pictures' services the application keeps for the session, as the pictures module and the
// exports reach them: the pictures module's makers make them, the application owns them (the
// picture interface from its start, the connector and the thumbnail store from each login's
// administration settings) and hands the connector the file manager of that login.
#pragma once

#include <cstdint>

class CiPicConnector;
class IPictureInterface;
class IThumbStore;

class IModulePictureServices {
public:
    virtual ~IModulePictureServices() = default;

    // Null before the login, or without their makers.
    virtual CiPicConnector *GetPictureConnector() = 0;
    virtual IThumbStore *GetThumbStore() = 0;
    // Null without its maker.
    virtual IPictureInterface *GetPictureInterface() const = 0;
    // The picture connector's mode (1 while a document is prepared for export); returns the
    // previous one.
    [[nodiscard]] virtual int32_t SetPictureConnectorMode(int32_t mode) = 0;
};
