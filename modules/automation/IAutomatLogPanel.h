// The report palette as the log writer sees it: its level filter, its output switches and its
// list. The writer never holds one; the caller looks the palette up for each line and passes
// null when it is not there.
#pragma once

#include <cstdint>

class ZTWString;

class IAutomatLogPanel {
public:
    virtual ~IAutomatLogPanel() = default;

    // The report classes to show: 1 error, 2 standard, 4 extended.
    virtual int32_t GetLevel() const = 0;
    // Where lines go: 1 into the palette, 2 into the file.
    virtual int32_t GetOutput() const = 0;
    virtual int32_t IsShown() const = 0;
    virtual void AddLine(const ZTWString &text) = 0;
    virtual void UpdateControls() = 0;
};
