// What the picture code (connectors, image records, thumbnail store) sees of the application:
// texts, the error handler, the trace switch, the session's SQL access, user and password, the
// INI and the local thumbnail store. The application's implementation is CiPicIFace. The
// reserved slots have no caller; they keep the named operations at their places.
#pragma once

#include "app/core/PictureInterfaceSeam.h"

#include <cstdint>

class ConfigW;
class SQLAccess;
class SubErrHand;
class ZTThumbStore;
class ZTWString;

class ZTPicIfc : public IPictureInterface {
public:
    ~ZTPicIfc() override = default;

    [[nodiscard]] virtual int32_t Reserved1(int32_t, int32_t, int32_t);
    [[nodiscard]] virtual int32_t Reserved2(int32_t, int32_t, int32_t);
    // The localized text of a code (block << 16 | id).
    virtual ZTWString &GetText(ZTWString &out, int32_t code) = 0;
    // The library's own handler, which may be null.
    virtual SubErrHand *GetErrorHandler();
    // Connectors and records write their trace lines only when this is true.
    virtual bool IsTraceOn();
    // The logged-in connection's SQL access; null before login.
    virtual SQLAccess *GetSQLAccess() = 0;
    virtual ZTWString &GetUserName(ZTWString &out) = 0;
    // The login password. It is handed on to the services that need it and never logged.
    virtual ZTWString &GetPassword(ZTWString &out) = 0;
    virtual ConfigW *GetIniConfig() = 0;
    [[nodiscard]] virtual int32_t Reserved10();
    virtual ZTThumbStore *GetThumbStore();
    [[nodiscard]] virtual int32_t Reserved12();
    virtual void Reserved13(int32_t, int32_t, int32_t, int32_t);
    [[nodiscard]] virtual int32_t Reserved14(int32_t);
    [[nodiscard]] virtual int32_t Reserved15(int32_t);
    virtual void Reserved16(int32_t);
    [[nodiscard]] virtual int32_t Reserved17();
    [[nodiscard]] virtual int32_t Reserved18();
    [[nodiscard]] virtual int32_t Reserved19();
};
