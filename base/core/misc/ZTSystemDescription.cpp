#include "base/core/misc/ZTSystemDescription.h"

#include "base/core/string/ZTWString.h"
#include "platform/sys/SystemVersion.h"

namespace {

constexpr uint32_t kWorkstation = 1;
constexpr uint32_t kDomainController = 2;
constexpr uint32_t kServer = 3;

const char16_t *SystemName(const psys::SystemVersion &v) {
    const bool workstation = v.productType == kWorkstation;
    const bool server = v.productType == kDomainController || v.productType == kServer;
    if (v.major == 6 && workstation) {
        switch (v.minor) {
        case 0:
            return u"Windows Vista";
        case 1:
            return u"Windows 7";
        case 2:
            return u"Windows 8";
        }
    } else if (v.major == 6 && server) {
        switch (v.minor) {
        case 0:
            return u"Windows Server 2008";
        case 1:
            return u"Server 2008 R2";
        }
    } else if (v.major == 5 && workstation) {
        switch (v.minor) {
        case 0:
            return u"Windows 2000";
        case 1:
        case 2:
            return u"Windows XP";
        }
    } else if (v.major == 5 && server) {
        switch (v.minor) {
        case 0:
            return u"Windows Server";
        case 2:
            return u"Server 2003";
        }
    }
    return u"Windows ???";
}

} // namespace

int32_t ZTGetSystemDescription(ZTWString &text) {
    text.Empty();
    const psys::SystemVersion v = psys::GetSystemVersion();
    text.Append(SystemName(v));
    if (v.is64Bit)
        text.Append(u" x64");
    text.Append(u", Vers. ");
    text.Append(ZTWStringFromULong(v.major));
    text.Append(u".");
    text.Append(ZTWStringFromULong(v.minor));
    text.Append(u" Build ");
    text.Append(ZTWStringFromULong(v.build));
    if (!v.servicePack.empty()) {
        text.AppendChar(u' ');
        text.Append(ZTWString(v.servicePack.c_str(), static_cast<int32_t>(v.servicePack.size())));
    }
    return 0;
}
