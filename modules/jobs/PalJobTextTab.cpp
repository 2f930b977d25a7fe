/*
 * Shows one text of the job in a field and writes it back to the job at each event of that field.
 * A derived tab supplies Read and Write: InitControls fills the field through the one,
 * OnControlEvent stores it through the other. CreateControls has to come first, since both do
 * nothing while m_field is null.
 */
#include "modules/jobs/PalJobTextTab.h"

#include "app/ui/AttachControls.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxEdit.h"
#include "modules/jobs/DlgJob.h"
#include "modules/jobs/JobDialogData.h"

#include <new>
#include <string>
#include <string_view>

namespace pal_job_text_tab {
constexpr int32_t kEmbeddedKind = 3;
} // namespace pal_job_text_tab

PalJobTextTab::PalJobTextTab(int32_t windowId, int32_t resourceId, int32_t titleText, int32_t fieldId, DlgJob *dialog,
                             JobDialogData *data)
    : IxPallete(windowId, resourceId, DlgJob::kWindowId, pal_job_text_tab::kEmbeddedKind, titleText, -1),
      m_dialog(dialog), m_data(data), m_fieldId(fieldId) {}

// Pairs are formed from left to right: "\n\r\n" is the pair "\n\r" and then a lone "\n", so two
// breaks, and "\n\n" is two as well because equal characters never pair.
ZTWString PalJobTextTab::WithCrLf(const ZTWString &text) {
    const std::u16string_view in(text.GetText(), static_cast<size_t>(text.GetLength()));
    std::u16string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        const char16_t c = in[i];
        if (c != u'\r' && c != u'\n') {
            out.push_back(c);
            continue;
        }
        // A pair of different break characters is one break.
        if (i + 1 < in.size() && (in[i + 1] == u'\r' || in[i + 1] == u'\n') && in[i + 1] != c)
            ++i;
        out += u"\r\n";
    }
    return ZTWString(out.c_str());
}

void PalJobTextTab::CreateControls() {
    m_field = new (std::nothrow) IxEdit(this, m_fieldId, 0);
    if (!m_field) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    if (AttachControls({m_field}) != 0)
        m_field = nullptr;
}

void PalJobTextTab::InitControls() {
    if (!m_field || !m_data || !m_data->job)
        return;
    m_field->SetText(WithCrLf(Read()));
    m_field->SetMaxLength(kMaxLength);
}

void PalJobTextTab::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (widgetId != m_fieldId || !m_field || !m_data || !m_data->job)
        return;
    ZTWString text;
    m_field->GetText(text);
    Write(text);
    // Read before SetModified overwrites it, so that the dialog refreshes its controls only at the
    // first change and not at each further event.
    const int32_t was = m_data->modified;
    m_data->SetModified(1);
    if (was == 0 && m_dialog)
        m_dialog->UpdateControls();
}
