// One level of a caller's progress notifier for the whole of a long operation: begun at once,
// ended on every way out, and silent when the caller gives no notifier.
#pragma once

#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/ZTString.h"

#include <cstdint>

class ProgressLevel {
public:
    explicit ProgressLevel(ZTNotify *notifier) : m_notifier(notifier) {
        if (m_notifier)
            m_notifier->Begin(0);
    }
    ~ProgressLevel() {
        if (m_notifier)
            m_notifier->End();
    }
    ProgressLevel(const ProgressLevel &) = delete;
    ProgressLevel &operator=(const ProgressLevel &) = delete;

    // The 8-bit text of a message of the text resources with a percentage.
    void Show(int32_t textId, int32_t percent) {
        if (!m_notifier)
            return;
        ZTString text;
        GetTextByIdA(text, textId);
        m_notifier->Update(text.GetText(), static_cast<int16_t>(percent));
    }

private:
    ZTNotify *m_notifier;
};
