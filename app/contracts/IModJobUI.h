// The contract of ModJobUI: what other subsystems call on it. The image browser makes a new job
// for the assets chosen in it.
#pragma once

#include <cstdint>

class LanguageContext;
class ZTObjArr;

class IModJobUI {
public:
    virtual ~IModJobUI() = default;

    // The assets are the operation's own copy (bldKeyObj); 0 also on Cancel.
    [[nodiscard]] virtual int32_t CreateJobForImages(ZTObjArr assets) = 0;
    // The language of the context, for the job list (message 1109); a module without a job list
    // does nothing.
    virtual void SetLanguageContext(const LanguageContext &language) { (void)language; }
};
