#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

// Automation job settings (jse) of one job type (0: all), ordered by type and name.
class AutomatJobSettingSelector : public ZTSelector2 {
public:
    explicit AutomatJobSettingSelector(int16_t jobType);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

private:
    int16_t m_jobType;
};
