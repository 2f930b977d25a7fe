#include "app/ui/DlgEditText.h"

#include "app/ui/AttachControls.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTNumber.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"

#include <cmath>

namespace {

void Trim(ZTWString &text) {
    text.TrimLeft();
    text.TrimRight();
}

} // namespace

DlgEditText::DlgEditText(int32_t editMode) : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), mode(editMode) {}

ZTWString DlgEditText::UnitOfFormat(const ZTWString &format) {
    ZTWString unit = format;
    for (const char16_t *conversion : {u"%ld", u"%d", u"%.2f"})
        unit.Replace(conversion, u"", 0);
    Trim(unit);
    return unit;
}

int32_t DlgEditText::ParseNumber(const ZTWString &input, const ZTWString &format, double &out) {
    ZTWString digits = input;
    const ZTWString unit = UnitOfFormat(format);
    if (!unit.IsEmpty())
        digits.Replace(unit, ZTWString(), 0);
    Trim(digits);
    if (digits.IsEmpty())
        return ZTErr::NUM_TYPMIS;
    // Only digits, one sign and one decimal separator make a number; anything else is refused
    // rather than repaired.
    int32_t separators = 0;
    for (int32_t i = 0; i < digits.GetLength(); ++i) {
        const char16_t c = digits.GetText()[i];
        if (c == u'.' || c == u',') {
            if (++separators > 1)
                return ZTErr::NUM_TYPMIS;
        } else if ((c == u'-' || c == u'+') && i == 0) {
        } else if (c < u'0' || c > u'9') {
            return ZTErr::NUM_TYPMIS;
        }
    }
    digits.Replace(u",", u".", 0);
    ZTNumber value;
    if (const int32_t rc = value.SetText(ZTWideToString(digits, 0)))
        return rc;
    return value.GetDouble(out);
}

ZTWString DlgEditText::FormatNumber(const ZTWString &format, double value) {
    ZTWString shown;
    // A whole-number conversion gets a whole number: a double through "%d" would be read wrongly.
    const int32_t whole = format.Find(u"%ld");
    const int32_t plain = format.Find(u"%d");
    if (whole >= 0 && (plain < 0 || whole <= plain))
        shown.Format(format.GetText(), static_cast<long>(std::lround(value)));
    else if (plain >= 0 && format.Find(u"%.2f") < 0)
        shown.Format(format.GetText(), static_cast<int>(std::lround(value)));
    else
        shown.Format(format.GetText(), value);
    shown.Replace(u".00 ", u" ", 0);
    return shown;
}

void DlgEditText::CreateControls() {
    m_edit = new IxEdit(this, view_dlg_edit_text::kEdit, 0);
    if (AttachControls({m_edit, new IxButton(this, GetOkButtonId(), IxMsg::OK),
                        new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL)})) {
        m_edit = nullptr;
        EndDialog();
    }
}

void DlgEditText::InitControls() {
    if (!m_edit)
        return;
    if (titleTextId != 0) {
        ZTWString title;
        if (IxPlugin *plugin = IxPlugin::Get(); plugin && plugin->GetText(titleTextId, title) == 0)
            SetTitle(title);
    }
    m_edit->SetFocus();
    m_edit->SetText(mode == kNumberMode ? FormatNumber(text, number) : text);
    if (maxLength > 0)
        m_edit->SetMaxLength(maxLength);
}

void DlgEditText::UpdateControls() {
    if (!m_edit)
        return;
    ZTWString current;
    m_edit->GetText(current);
    const int32_t length = current.GetLength();
    int32_t ok = length > 0;
    if (ok && minLength > 1 && length < minLength)
        ok = 0;
    if (ok && maxLength > 0 && length > maxLength)
        ok = 0;
    if (ok && forbidden.FindText(current) >= 0)
        ok = 0;
    double parsed = 0;
    if (ok && mode == kNumberMode && ParseNumber(current, text, parsed) != 0)
        ok = 0;
    EnableControl(GetOkButtonId(), ok);
}

void DlgEditText::OnOk() {
    if (!m_edit)
        return;
    ZTWString current;
    m_edit->GetText(current);
    if (mode == kNumberMode) {
        double parsed = 0;
        if (const int32_t rc = ParseNumber(current, text, parsed)) {
            IxErrorAlert(rc);
            return;
        }
        number = parsed;
    } else {
        text = current;
    }
    IxDialog::OnOk();
}
