// Progress of the template copy's passes over rows, on the caller's notifier; silent without one.
#pragma once

#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTNotify.h"
#include "managers/domain/ProgressLevel.h"
#include "base/core/string/ZTString.h"

#include <cstdint>

namespace copy_doc_template_progress {

// One level for a numbered pass: an empty text at the start, then "title i/count" at every
// tenth row; the level ends with the pass, also on errors.
class RowProgress {
public:
    RowProgress(ZTNotify *notifier, int32_t titleId, int32_t count)
        : m_level(notifier), m_notifier(notifier), m_count(count) {
        if (!m_notifier)
            return;
        GetTextByIdA(m_title, titleId);
        m_notifier->Update("", 0);
    }

    // shown: the number written before the slash (the passes differ by one).
    void Row(int32_t index, int32_t shown) {
        if (!m_notifier || index % 10 != 0 || m_count <= 0)
            return;
        ZTString text(m_title);
        text.Append(ZTStringFromLong(shown));
        text.Append("/");
        text.Append(ZTStringFromLong(m_count));
        m_notifier->Update(text.GetText(), static_cast<int16_t>(int64_t(index) * 100 / m_count));
    }

private:
    ProgressLevel m_level;
    ZTNotify *m_notifier;
    int32_t m_count;
    ZTString m_title;
};

} // namespace copy_doc_template_progress
