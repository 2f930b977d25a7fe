// The story options that an object style carries.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InObjectStylesStoryOptions : public ZTStruct {
public:
    InObjectStylesStoryOptions();
    InObjectStylesStoryOptions(const InObjectStylesStoryOptions &other);
    ~InObjectStylesStoryOptions() override;
    InObjectStylesStoryOptions &operator=(const InObjectStylesStoryOptions &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    bool operator==(const InObjectStylesStoryOptions &other) const;
    bool operator!=(const InObjectStylesStoryOptions &other) const { return !(*this == other); }

    int16_t storyOption1 = 0;
    int32_t storyOption2 = 0;
    double storyOption3 = 0.0;
    int16_t storyOption4 = 0;
};
