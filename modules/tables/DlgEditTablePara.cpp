/*
 * Shows a text table format in controls and carries the input back through m_copy to the caller's
 * format. The constructor can only note a failed copy in m_copyError; CreateControls then sets
 * m_ready, InitControls reports the noted error, and the handlers leave the format alone while
 * m_ready is false. The three per-field controls belong to the row in m_selectedRow, an index into
 * m_fieldIds, so they have to be stored for the old row before they are loaded for a new one.
 * Lengths stay in points inside the copy and are converted only for display and on input.
 */
#include "modules/tables/DlgEditTablePara.h"

#include "app/ui/AttachControls.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IxUnitUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "tables/format/TabTxtFldSettings.h"
#include "tables/matrix/FieldListData.h"

#include <charconv>
#include <cmath>
#include <new>
#include <string>

namespace dlgedittablepara {

// The longest text the number readers look at.
constexpr int32_t kMaxNumberText = 1000;

// The leading number of the text in the C locale: blanks, a sign, digits with one point. A
// comma is taken as the point only when asked.
double LeadingNumber(const ZTWString &text, bool commaIsPoint) {
    const ZTString narrow = ZTWideToString(text.Mid(0, kMaxNumberText), 0);
    std::string s(narrow.GetText(), static_cast<size_t>(narrow.GetLength()));
    // Only the first comma becomes a point: "1,5" reads as 1.5, while "1,234,5" turns into
    // "1.234,5" and reads as 1.234.
    if (commaIsPoint)
        if (const size_t comma = s.find(','); comma != std::string::npos)
            s[comma] = '.';
    const char *p = s.c_str();
    const char *end = p + s.size();
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    // from_chars accepts a minus but rejects a leading plus, so the plus is stepped over by hand;
    // otherwise "+5" would read as 0.
    if (p < end && *p == '+')
        ++p;
    double value = 0;
    // The fixed format knows no exponent, so "1e3" reads as 1. A failed read, as of an empty text,
    // and a number too large for a double both give 0.
    if (std::from_chars(p, end, value, std::chars_format::fixed).ec != std::errc())
        return 0;
    return value;
}

} // namespace dlgedittablepara

DlgEditTablePara::DlgEditTablePara(const ZTWString &formatName, TableTxtFormat3 &target, const LBArray2 &existingNames,
                                   const LBArray2 &fieldNames)
    : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), name(formatName), m_target(target) {
    // The three copies run in turn and stop at the first error. A constructor cannot return it, so
    // it waits in m_copyError until InitControls shows it and closes the dialog.
    m_copyError = m_copy.Assign(target);
    if (m_copyError == 0)
        m_copyError = m_fieldNames.CopyFrom(fieldNames);
    if (m_copyError == 0)
        m_copyError = m_existingNames.CopyFrom(existingNames);
}

DlgEditTablePara::~DlgEditTablePara() {
    // The list box works on m_fieldList without owning it, so it is detached before the list is
    // deleted and never holds a dangling pointer.
    if (m_fields)
        m_fields->SetListData(nullptr);
    delete m_fieldList;
}

// Turns "80" into 0.8 and "12,5" into 0.12. "0", "100" and "-5" give 0, the value that stands for
// no font scaling.
double DlgEditTablePara::ParseMinScale(const ZTWString &text) {
    const double percent = dlgedittablepara::LeadingNumber(text, false);
    return percent > 0 && percent < 100 ? percent / 100 : 0;
}

double DlgEditTablePara::ParseLength(const ZTWString &text) {
    return dlgedittablepara::LeadingNumber(text, true);
}

// to_chars writes no terminating zero, so result.ptr bounds the loop. It ignores the locale, which
// keeps the text readable for ParseLength: 12.3456 is shown as "12.35".
ZTWString DlgEditTablePara::FormatLength(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    ZTWString out;
    for (const char *p = buffer; p < result.ptr; ++p)
        out.AppendChar(static_cast<char16_t>(*p));
    return out;
}

void DlgEditTablePara::CreateControls() {
    m_name = new IxEdit(this, view_edit_table_para::kName, 0);
    m_minFree = new IxEdit(this, view_edit_table_para::kMinFree, 0);
    m_unit = new IxPopup(this, view_edit_table_para::kUnit);
    m_fields = new IxListBox(this, view_edit_table_para::kFields);
    m_flexible = new IxCheckBox(this, view_edit_table_para::kFlexible, 0x840005);
    m_fontScale = new IxCheckBox(this, view_edit_table_para::kFontScale, 0x840006);
    m_minScale = new IxEdit(this, view_edit_table_para::kMinScale, 0);
    if (AttachControls(
            {m_name, new IxStaticText(this, view_edit_table_para::kNameLabel, 0x840002), m_minFree,
             new IxStaticText(this, view_edit_table_para::kMinFreeLabel, 0x840004), m_unit, m_fields, m_flexible,
             m_fontScale, m_minScale, new IxStaticText(this, view_edit_table_para::kMinScaleLabel, 0x840007),
             new IxStaticText(this, view_edit_table_para::kPercentLabel, 0x840008),
             new IxButton(this, GetOkButtonId(), IxMsg::OK), new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL)}) !=
        0) {
        EndDialog();
        return;
    }
    // Reached only with each control attached; the later methods use the control members without
    // null checks and rely on this.
    m_ready = true;
}

void DlgEditTablePara::InitControls() {
    if (!m_ready)
        return;
    // rc carries the first error through all the steps below, starting with the one noted by the
    // constructor. Each step is skipped once it is set, and the single block after them reports
    // it.
    int32_t rc = m_copyError;
    m_name->SetText(name);

    ZTKeyArr units;
    if (rc == 0)
        rc = IxUnitUtils::GetUnitClasses(units);
    m_units.Clear();
    for (int32_t i = 0; rc == 0 && i < units.GetCount(); ++i) {
        ZTWString unitName;
        rc = IxUnitUtils::GetUnitName(units.GetAt(i), unitName);
        if (rc == 0)
            rc = m_units.Add(unitName, units.GetAt(i));
    }
    if (rc == 0) {
        const int32_t defaultUnit = IxUnitUtils::GetRulerUnit(0);
        // A ruler unit that is not on offer falls back to the first entry of the popup.
        int32_t index = m_units.FindKey(defaultUnit);
        if (index < 0)
            index = 0;
        // m_currentUnit has to name the unit the popup shows, because typed lengths are converted
        // with it alone. It is set before ShowMinFreeSpace, which reads it.
        m_currentUnit = m_units.GetKeyAt(index);
        m_unit->SetItems(m_units, index);
        ShowMinFreeSpace();
    }

    if (rc == 0) {
        m_fieldList = new (std::nothrow) FieldListData();
        if (!m_fieldList)
            rc = ZTErr::ALLOCERR;
    }
    if (rc == 0)
        rc = m_fieldList->AddTextColumn();
    ZTKeyArr formatIds;
    if (rc == 0)
        rc = m_copy.GetFieldIds(formatIds);
    LBArray2 listed;
    for (int32_t i = 0; rc == 0 && i < formatIds.GetCount(); ++i) {
        // A field of the format without a name in m_fieldNames goes into neither list, so row n of
        // the list box stays entry n of m_fieldIds. With format fields 7, 9 and 12 and no name for
        // 9, rows 0 and 1 stand for 7 and 12. The settings of field 9 stay untouched in m_copy.
        const int32_t at = m_fieldNames.FindKey(formatIds.GetAt(i));
        if (at < 0)
            continue;
        rc = listed.Add(*m_fieldNames.GetTextAt(at), formatIds.GetAt(i));
        if (rc == 0)
            rc = m_fieldIds.Add(formatIds.GetAt(i));
    }
    if (rc == 0)
        rc = m_fieldList->SetEntries(listed);
    if (rc == 0) {
        m_fields->SetListData(m_fieldList);
        rc = m_fieldList->Reload();
    }
    if (rc != 0) {
        IxErrorAlert(rc);
        m_ready = false;
        EndDialog();
        return;
    }
    m_selectedRow = 0;
    // Without fields nothing is selected; SetFieldControls then finds no valid row, sets
    // m_selectedRow to -1 and disables the per-field controls.
    if (m_fieldIds.GetCount() > 0) {
        m_fields->SelectAll(0);
        m_fields->SelectRow(0, 1);
    }
    SetFieldControls();
}

int32_t DlgEditTablePara::SelectedFieldId() const {
    return m_selectedRow >= 0 && m_selectedRow < m_fieldIds.GetCount() ? m_fieldIds.GetAt(m_selectedRow) : 0;
}

void DlgEditTablePara::ShowMinFreeSpace() {
    m_minFree->SetText(FormatLength(IxUnitUtils::PointsToUnits(m_copy.MinFreeSpace, m_currentUnit)));
}

// Loads the controls of the row now selected. Flexible width and font scaling exclude each other
// here: with flexible width on, a stored scale is not shown, and the next StoreFieldControls
// writes it as 0 unless scaling is switched on.
void DlgEditTablePara::SetFieldControls() {
    m_selectedRow = m_fields->GetSelectedRowAt(0);
    if (m_selectedRow < 0 || m_selectedRow >= m_fieldIds.GetCount()) {
        m_selectedRow = -1;
        m_flexible->SetChecked(0);
        m_flexible->Enable(0);
        m_fontScale->SetChecked(0);
        m_fontScale->Enable(0);
        m_minScale->SetText(ZTWString());
        m_minScale->Enable(0);
        return;
    }
    const int32_t fieldId = SelectedFieldId();
    TabTxtFldSettings settings;
    m_copy.GetFieldSettings(fieldId, settings);
    const int32_t allowed = m_copy.IsFlexibleAllowed(fieldId) ? 1 : 0;
    m_flexible->Enable(allowed);
    m_flexible->SetChecked(allowed && settings.FlexibleWidth ? 1 : 0);
    m_fontScale->Enable(1);
    double percent = 0;
    if (!(allowed && settings.FlexibleWidth)) {
        // The stored fraction becomes per cent: 0.8 gives 80. A scale of 1 or more allows no
        // shrinking and is shown like 0, with the box off and the edit empty.
        percent = settings.MinFontScale * 100;
        if (percent >= 100)
            percent = 0;
    }
    m_fontScale->SetChecked(percent > 0 ? 1 : 0);
    if (percent > 0) {
        ZTWString shown;
        // The edit shows whole per cents, and its text is what gets stored later: 0.125 appears as
        // 13 and comes back as 0.13.
        shown.Format(u"%ld", static_cast<long>(std::lround(percent)));
        m_minScale->SetText(shown);
        m_minScale->Enable(1);
    } else {
        m_minScale->SetText(ZTWString());
        m_minScale->Enable(0);
    }
}

// Writes to the row the controls were loaded for, which m_selectedRow still names, even if the
// list box already has another row selected.
void DlgEditTablePara::StoreFieldControls() {
    if (m_selectedRow < 0 || m_selectedRow >= m_fieldIds.GetCount())
        return;
    const int32_t fieldId = SelectedFieldId();
    TabTxtFldSettings settings;
    settings.FlexibleWidth = m_copy.IsFlexibleAllowed(fieldId) && m_flexible->IsChecked() ? 1 : 0;
    settings.MinFontScale = 0;
    if (m_fontScale->IsChecked()) {
        ZTWString text;
        m_minScale->GetText(text);
        // A typed value outside the range is kept as 0, so the box appears switched off when the
        // row is loaded again.
        settings.MinFontScale = ParseMinScale(text);
    }
    m_copy.SetFieldSettings(fieldId, settings);
}

void DlgEditTablePara::NameChanged() {
    ZTWString text;
    m_name->GetText(text);
    // The name the dialog was opened with stays valid even if the list holds it. The comparison
    // works because the member keeps the opening name until OnOk replaces it.
    const bool taken = !(text == name) && m_existingNames.FindText(text) >= 0;
    EnableControl(GetOkButtonId(), text.IsEmpty() || taken ? 0 : 1);
}

void DlgEditTablePara::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_ready)
        return;
    switch (widgetId) {
    case view_edit_table_para::kName:
        NameChanged();
        break;
    case view_edit_table_para::kMinFree: {
        ZTWString text;
        m_minFree->GetText(text);
        // Stored in points at once, so a later change of the unit only needs the same length shown
        // again and loses no input.
        m_copy.MinFreeSpace = IxUnitUtils::UnitsToPoints(ParseLength(text), m_currentUnit);
        break;
    }
    case view_edit_table_para::kUnit: {
        const int32_t index = m_unit->GetSelectedIndex();
        if (index >= 0 && index < m_units.GetCount()) {
            m_currentUnit = m_units.GetKeyAt(index);
            ShowMinFreeSpace();
        }
        break;
    }
    case view_edit_table_para::kFields:
        // The order matters: SetFieldControls overwrites both m_selectedRow and the controls, and
        // the input for the old row would be lost if it ran first.
        StoreFieldControls();
        SetFieldControls();
        break;
    default:
        break;
    }
}

// Flexible width and font scaling lock each other: the one that is on disables the other, so the
// user has to switch it off before changing over. The percentage can be edited only while scaling
// is on.
void DlgEditTablePara::UpdateControls() {
    if (!m_ready)
        return;
    if (m_selectedRow >= 0 && m_selectedRow < m_fieldIds.GetCount()) {
        // A field that may not take a flexible width never offers the switch.
        m_flexible->Enable(!m_fontScale->IsChecked() && m_copy.IsFlexibleAllowed(SelectedFieldId()) ? 1 : 0);
        m_fontScale->Enable(m_flexible->IsChecked() ? 0 : 1);
        m_minScale->Enable(m_fontScale->IsChecked() ? 1 : 0);
    } else {
        m_flexible->Enable(0);
        m_fontScale->Enable(0);
        m_minScale->Enable(0);
    }
}

void DlgEditTablePara::OnOk() {
    if (m_ready) {
        // The current row has had no selection change to store it, so its controls are saved
        // before the copy is handed over. If Assign fails, the early return keeps the dialog open.
        StoreFieldControls();
        m_name->GetText(name);
        if (const int32_t rc = m_target.Assign(m_copy)) {
            IxErrorAlert(rc);
            return;
        }
    }
    IxDialog::OnOk();
}
