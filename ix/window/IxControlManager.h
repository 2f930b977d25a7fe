// The controls of one window. The manager owns them: its destructor deletes every control.
#pragma once

#include <cstdint>

#include "base/io/file/NonCopyable.h"
#include "ix/window/IxControlArr.h"

class IxControl;

class IxControlManager : public zentavia::NonCopyable {
public:
    IxControlManager() = default;
    ~IxControlManager() override;

    // Lists the control unless one with its widget id is listed already. A second control of a
    // widget id is kept aside, still owned and deleted with the others, so it cannot leak; it is
    // not listed, so lookups, layout and dispatch see the first one only.
    void AddControl(IxControl *control);
    // The first listed control with the widget id, or null.
    IxControl *FindControl(int32_t widgetId) const;
    // Moves the bound controls from the old size (w, h) to the new size (W, H).
    void LayoutControls(int32_t newWidth, int32_t newHeight, int32_t oldWidth, int32_t oldHeight);

    int32_t GetCount() const { return m_controls.GetCount(); }
    IxControl *GetAt(int32_t i) const { return static_cast<IxControl *>(m_controls.GetAt(i)); }

private:
    IxControlArr m_controls;
    IxControlArr m_unlisted;
};
