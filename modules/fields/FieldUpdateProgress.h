// The progress an update of many stories reports: started once with its text, told before each
// story how far it is, ended once. The caller owns it; the update only calls it.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class FieldUpdateProgress {
public:
    virtual ~FieldUpdateProgress() = default;
    virtual void Start(const ZTWString &text) = 0;
    virtual void Step(int32_t percent, const ZTWString &text) = 0;
    virtual void End() = 0;
};
