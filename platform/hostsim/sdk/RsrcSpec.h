// Names one resource of a plug-in: locale, plug-in id, type (four letters as one code), id and two
// flags the host keeps.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/PMLocaleId.h"
#include "platform/hostsim/sdk/PMTypes.h"

// 'VIEW': the type of a view resource.
inline constexpr uint32_t kViewRsrcType = 0x56494557;

class RsrcSpec {
public:
    RsrcSpec() = default;
    RsrcSpec(PMLocaleId locale, PluginID pluginId, uint32_t type, RsrcID id, bool16 first = 1, bool16 second = 0)
        : fLocale(locale), fPluginId(pluginId), fType(type), fId(id), fFirst(first), fSecond(second) {}
    PMLocaleId GetLocale() const { return fLocale; }
    PluginID GetPluginID() const { return fPluginId; }
    uint32_t GetType() const { return fType; }
    RsrcID GetRsrcID() const { return fId; }
    bool16 GetFirstFlag() const { return fFirst; }
    bool16 GetSecondFlag() const { return fSecond; }

private:
    PMLocaleId fLocale;
    PluginID fPluginId = 0;
    uint32_t fType = 0;
    RsrcID fId = 0;
    bool16 fFirst = 1;
    bool16 fSecond = 0;
};
