// The value types of the host's scripting requests: script ids, the request context, a value
// handed to or returned by a request.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/PMLocaleId.h"

// An element, property or event of the scripting model, often four characters ('sbkt').
using ScriptID = uint32_t;

namespace ScriptInfo {

// The version of the scripting model a request is written against.
inline constexpr int32_t kCS2ScriptVersion = 4;
// What a request does with the properties of its element.
inline constexpr int32_t kGetRequest = 1;
inline constexpr int32_t kSetRequest = 2;

// What a request runner is made for: the script manager (not counted), the model version, the
// locale.
class RequestContext {
public:
    RequestContext(IPMUnknown *manager, int32_t version, const PMLocaleId &locale)
        : fManager(manager), fVersion(version), fLocale(locale) {}
    IPMUnknown *GetManager() const { return fManager; }
    int32_t GetVersion() const { return fVersion; }
    const PMLocaleId &GetLocale() const { return fLocale; }

private:
    IPMUnknown *fManager;
    int32_t fVersion;
    PMLocaleId fLocale;
};

} // namespace ScriptInfo

// One value of a request; the host's scripting model knows more kinds than the real.
class ScriptData {
public:
    ScriptData() = default;
    explicit ScriptData(double value) : fValue(value), fIsReal(true) {}
    // Non-zero when the value is a real; the real in value.
    [[nodiscard]] int32_t GetPMReal(double &value) const {
        if (!fIsReal)
            return 0;
        value = fValue;
        return 1;
    }
    bool IsEmpty() const { return !fIsReal; }

private:
    double fValue = 0.0;
    bool fIsReal = false;
};

// A value a request returned, with the property it belongs to.
class ScriptReturnData {
public:
    ScriptReturnData() = default;
    ScriptReturnData(ScriptID property, const ScriptData &value) : fProperty(property), fValue(value) {}
    ScriptID GetPropertyID() const { return fProperty; }
    const ScriptData &GetReturnValue() const { return fValue; }

private:
    ScriptID fProperty = 0;
    ScriptData fValue;
};
