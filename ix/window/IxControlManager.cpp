#include "ix/window/IxControlManager.h"

#include "base/core/misc/ZTDiscard.h"
#include "ix/window/IxControl.h"

namespace ix_control_manager {

void DeleteEvery(IxControlArr &controls) {
    for (int32_t i = 0; i < controls.GetCount(); ++i)
        delete static_cast<IxControl *>(controls.GetAt(i));
    controls.SetSize(0);
}

// One axis of the layout: the edges (lo, hi) of a control for the new extent N against the old
// extent n. centre, low and high are the axis' three binding flags.
void Bind(int32_t flags, int32_t centre, int32_t low, int32_t high, int32_t N, int32_t n, int32_t &lo, int32_t &hi) {
    const int32_t oldLo = lo, oldHi = hi;
    if (flags & centre) {
        lo = N / 2 - (oldHi - oldLo) / 2;
        hi = oldHi + (lo - oldLo);
    } else if ((flags & low) && (flags & high)) {
        hi = N + oldHi - n;
    } else if (flags & high) {
        hi = N + oldHi - n;
        lo = hi + (oldLo - oldHi);
    }
}

} // namespace ix_control_manager

IxControlManager::~IxControlManager() {
    ix_control_manager::DeleteEvery(m_controls);
    ix_control_manager::DeleteEvery(m_unlisted);
}

void IxControlManager::AddControl(IxControl *control) {
    if (!control)
        return;
    if (FindControl(control->GetWidgetId())) {
        if (m_unlisted.IndexOf(control) < 0)
            ZTDiscard(m_unlisted.Add(control), "the index of the new entry is not needed");
        return;
    }
    ZTDiscard(m_controls.Add(control), "the index of the new entry is not needed");
}

IxControl *IxControlManager::FindControl(int32_t widgetId) const {
    for (int32_t i = 0; i < m_controls.GetCount(); ++i) {
        if (GetAt(i) && GetAt(i)->GetWidgetId() == widgetId)
            return GetAt(i);
    }
    return nullptr;
}

void IxControlManager::LayoutControls(int32_t newWidth, int32_t newHeight, int32_t oldWidth, int32_t oldHeight) {
    for (int32_t i = 0; i < m_controls.GetCount(); ++i) {
        IxControl *control = GetAt(i);
        const int32_t flags = control ? control->GetFrameBinding() & 0xFFFF : 0;
        if (!flags)
            continue;
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        control->GetFrame(left, top, right, bottom);
        int32_t l = left, t = top, r = right, b = bottom;
        ix_control_manager::Bind(flags, 0x10, 0x01, 0x02, newWidth, oldWidth, l, r);
        ix_control_manager::Bind(flags, 0x20, 0x04, 0x08, newHeight, oldHeight, t, b);
        if (l != left || t != top || r != right || b != bottom)
            control->SetFrame(l, t, r, b);
    }
}
