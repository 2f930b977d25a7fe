#include "host/core/InNotify.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "ix/core/IxNotify.h"
#include "platform/hostsim/sdk/CAlert.h"
#include "base/core/object/ZTTickCount.h"
#include "platform/hostsim/sdk/TaskProgressBar.h"

namespace in_notify {

PMString ToHost(const ZTWString *text) {
    return text ? PMString(std::u16string_view(text->GetText(), static_cast<size_t>(text->GetLength()))) : PMString();
}

TaskProgressBar *MakeBar(int32_t hostBarFlag, int32_t value) {
    return new TaskProgressBar(PMString(), 101, 1, static_cast<int16_t>(hostBarFlag), nullptr, value);
}

// Shows the level's text and percentage; answers the bar's cancelled state.
int32_t ShowLevel(TaskProgressBar *bar, const LBArray2 &levels, int32_t index) {
    bar->DoTask(ToHost(levels.GetTextAt(index)));
    bar->SetPosition(levels.GetKeyAt(index));
    return bar->WasCancelled() ? 1 : 0;
}

} // namespace in_notify

InNotify::InNotify(IxNotify *notifier) : m_notifier(notifier) {}

InNotify::~InNotify() {
    delete m_inner;
    delete m_outer;
}

void InNotify::Show(int32_t, int32_t value) {
    m_cancelled = 0;
    m_barValue = value;
    (void)m_levels.Add(ZTWString(), 0);
}

int32_t InNotify::Notify(const char *text, int16_t percentage) {
    const int32_t count = m_levels.GetCount();
    if (count == 0)
        return m_cancelled;
    // The innermost level takes the text and the percentage.
    ZTDiscard(LBArrayRemoveAt(m_levels, count - 1), "the index is in range; removing it cannot fail");
    (void)m_levels.Add(ZTStringToWide(ZTString(text ? text : ""), 0), percentage);
    if (!m_outer) {
        m_startTick = ZTTickCount();
        m_outer = in_notify::MakeBar(GetHostBarFlag(), m_barValue);
    } else if (count >= 2 && !m_inner) {
        m_inner = in_notify::MakeBar(GetHostBarFlag(), m_barValue);
    }
    Refresh();
    return m_cancelled;
}

void InNotify::Refresh() {
    if (m_outer)
        m_cancelled = in_notify::ShowLevel(m_outer, m_levels, 0);
    if (m_inner)
        m_cancelled = in_notify::ShowLevel(m_inner, m_levels, m_levels.GetCount() - 1);
}

int32_t InNotify::Hide() {
    if (m_levels.GetCount() > 0)
        ZTDiscard(LBArrayRemoveAt(m_levels, m_levels.GetCount() - 1), "the index is in range; removing it cannot fail");
    const int32_t left = m_levels.GetCount();
    if (left < 2) {
        delete m_inner;
        m_inner = nullptr;
    }
    if (left == 0) {
        delete m_outer;
        m_outer = nullptr;
        m_startTick = 0;
        return 0;
    }
    Refresh();
    return m_cancelled;
}

int32_t InNotify::GetHostBarFlag() {
    return m_notifier ? m_notifier->GetHostBarFlag() : 1;
}

int32_t InNotify::WasCancelled() {
    TaskProgressBar *bar = m_inner ? m_inner : m_outer;
    m_cancelled = bar && bar->WasCancelled() ? 1 : 0;
    return m_cancelled;
}
