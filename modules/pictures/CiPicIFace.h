// The application's picture interface: every operation forwards to the application object or
// to a manager proxy on the factory of the login at that moment, so before login and after
// logout the session's answers are null, empty or 0. It keeps nothing between calls.
#pragma once

#include "modules/pictures/ZTPicIfc.h"

class IModuleApp;

class CiPicIFace : public ZTPicIfc {
public:
    explicit CiPicIFace(IModuleApp *app) : m_app(app) {}

    ZTWString &GetText(ZTWString &out, int32_t code) override;
    SubErrHand *GetErrorHandler() override;
    bool IsTraceOn() override { return true; }
    SQLAccess *GetSQLAccess() override;
    ZTWString &GetUserName(ZTWString &out) override;
    ZTWString &GetPassword(ZTWString &out) override;
    ConfigW *GetIniConfig() override;
    ZTThumbStore *GetThumbStore() override;
    // The customer-edition number of the central configuration; 0 without one.
    virtual int16_t GetCustomerId();

private:
    IModuleApp *m_app; // not owned
};

// Fills CreatePictureInterfaceSlot.
IPictureInterface *MakePictureInterface(IModuleApp *app);
