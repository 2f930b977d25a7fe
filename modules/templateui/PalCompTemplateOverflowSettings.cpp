/*
 * Edits the two overflow steps that the row keeps as one semicolon-separated text. InitControls
 * splits the text, derives each step's method from its mode and fills the popups; OnControlEvent
 * passes a choice on to ChooseMethod or ChooseMode and then refreshes units and enabling; OnOk
 * joins the fields again. m_method and m_mode hold the current choice, indexed 0 and 1, while the
 * step arguments are 1 and 2. m_methodPopup[0] also serves as the sign that the controls exist:
 * when it is null, the window callbacks return early.
 */
#include "modules/templateui/PalCompTemplateOverflowSettings.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/kypData.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRadioGroup.h"
#include "ix/window/IxStaticText.h"
#include "modules/templates/OverflowValues.h"

#include <charconv>
#include <new>
#include <string>
#include <vector>

namespace pal_comp_template_overflow {

constexpr int32_t kTextStep1 = 0x74002A;
constexpr int32_t kTextStep2 = 0x74002B;
constexpr int32_t kTextMethod = 0x740019;
constexpr int32_t kTextValues = 0x74001A;
constexpr int32_t kTextBlank = 0x74001E;

// One popup row: the text shown and the number used as its key in the list.
struct Entry {
    int32_t textId;
    int32_t value;
};
// These keys must equal the kMethod constants of the class. The mode numbers in the tables below
// are what kypovrc stores, so renumbering them would change the meaning of existing rows;
// MethodOfMode and UnitTextOf switch over the same numbers and have to be changed along with them.
constexpr Entry kMethods[] = {{0x74001F, 0}, {0x740020, 1}, {0x740021, 4}, {0x740022, 7}};
constexpr Entry kVerticalModes[] = {{0x740023, 2}, {0x740024, 3}};
constexpr Entry kHorizontalModes[] = {{0x740025, 5}, {0x740026, 6}};
constexpr Entry kTextModes[] = {{0x740027, 8}, {0x740028, 9}, {0x740029, 10}};

// Clearing first keeps a second InitControls from doubling the entries. The order of the table
// becomes the order of the popup, which the Choose methods rely on when they turn an index back
// into a key.
int32_t Fill(LBArray2 &list, const Entry *entries, size_t count) {
    list.Clear();
    for (size_t i = 0; i < count; ++i)
        if (const int32_t rc = list.Add(GetTextById(entries[i].textId), entries[i].value); rc != 0)
            return rc;
    return 0;
}

template <size_t N> int32_t Fill(LBArray2 &list, const Entry (&entries)[N]) { return Fill(list, entries, N); }

// The fields of the text, each ended by ";"; what follows the last ";" is a field too when not
// empty.
std::vector<ZTWString> SplitFields(const ZTWString &text) {
    // Empty fields are kept so that the position of each value stays fixed: "2;10;50;0;;;" gives
    // the six fields "2", "10", "50", "0", "" and "".
    std::vector<ZTWString> fields;
    int32_t start = 0;
    for (int32_t at = 0; at < text.GetLength(); ++at)
        if (text.GetText()[at] == u';') {
            fields.push_back(text.Mid(start, at - start));
            start = at + 1;
        }
    if (start < text.GetLength())
        fields.push_back(text.Mid(start));
    return fields;
}

// The leading decimal integer of the text, whatever the locale; 0 when it does not begin with one.
int32_t ReadMode(const ZTWString &text) {
    // Units outside ASCII become a character that is no digit, which ends the number there. Plain
    // narrowing could turn them into digits: U+0135 would become 0x35, the digit 5.
    std::string digits;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t unit = text.GetText()[i];
        digits.push_back(unit < 0x80 ? static_cast<char>(unit) : '\x7f');
    }
    size_t at = 0;
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are stepped over by
    // hand; " +8" reads as 8.
    while (at < digits.size() && (digits[at] == ' ' || digits[at] == '\t'))
        ++at;
    if (at < digits.size() && digits[at] == '+')
        ++at;
    int32_t value = 0;
    // A number too large for 32 bits also ends here and reads as 0, which is the value for no
    // mode.
    if (std::from_chars(digits.data() + at, digits.data() + digits.size(), value).ec != std::errc())
        return 0;
    return value;
}

// Returns 0 for a mode without a unit, including 0 itself; ShowUnits then shows an empty text.
int32_t UnitTextOf(int32_t mode) {
    switch (mode) {
    case 2:
    case 3:
    case 5:
    case 6:
        return 0x74001B; // mm
    case 8:
        return 0x74001C; // point
    case 9:
        return 0x74001D; // %
    case 10:
        return kTextBlank;
    default:
        return 0;
    }
}

int32_t IndexOfKey(const LBArray2 &list, int32_t key) { return list.FindKey(key); }

} // namespace pal_comp_template_overflow

using namespace pal_comp_template_overflow;

// The row is held by reference, not copied, so it must outlive the tab.
PalCompTemplateOverflowSettings::PalCompTemplateOverflowSettings(kypData &row)
    : IxPallete(kWindowId, kResourceId, kEditorWindowId, 3, kTitleTextId, -1), m_row(row) {}

// Any number that is not a listed mode counts as no method, so 0, but also 4 or 7, which are
// method numbers, give kMethodNone. Mode 9 gives kMethodText.
int32_t PalCompTemplateOverflowSettings::MethodOfMode(int32_t mode) {
    switch (mode) {
    case 2:
    case 3:
        return kMethodBoxVertical;
    case 5:
    case 6:
        return kMethodBoxHorizontal;
    case 8:
    case 9:
    case 10:
        return kMethodText;
    default:
        return kMethodNone;
    }
}

// Null means that the method has no modes; callers must test for it. The pointer refers to a
// member list and shows its later changes.
const LBArray2 *PalCompTemplateOverflowSettings::ModesOf(int32_t method) const {
    switch (method) {
    case kMethodBoxVertical:
        return &m_verticalModes;
    case kMethodBoxHorizontal:
        return &m_horizontalModes;
    case kMethodText:
        return &m_textModes;
    default:
        return nullptr;
    }
}

void PalCompTemplateOverflowSettings::CreateControls() {
    const int32_t frames[2] = {view_pal_comp_template_overflow_settings::kStep1Frame,
                               view_pal_comp_template_overflow_settings::kStep2Frame};
    const int32_t frameTexts[2] = {kTextStep1, kTextStep2};
    const int32_t methodLabels[2] = {view_pal_comp_template_overflow_settings::kStep1MethodLabel,
                                     view_pal_comp_template_overflow_settings::kStep2MethodLabel};
    const int32_t methods[2] = {view_pal_comp_template_overflow_settings::kStep1Method,
                                view_pal_comp_template_overflow_settings::kStep2Method};
    const int32_t valueLabels[2] = {view_pal_comp_template_overflow_settings::kStep1ValueLabel,
                                    view_pal_comp_template_overflow_settings::kStep2ValueLabel};
    const int32_t modes[2] = {view_pal_comp_template_overflow_settings::kStep1Mode,
                              view_pal_comp_template_overflow_settings::kStep2Mode};
    const int32_t minimums[2] = {view_pal_comp_template_overflow_settings::kStep1Minimum,
                                 view_pal_comp_template_overflow_settings::kStep2Minimum};
    const int32_t maximums[2] = {view_pal_comp_template_overflow_settings::kStep1Maximum,
                                 view_pal_comp_template_overflow_settings::kStep2Maximum};
    const int32_t units[2] = {view_pal_comp_template_overflow_settings::kStep1Unit,
                              view_pal_comp_template_overflow_settings::kStep2Unit};
    for (int32_t s = 0; s < 2; ++s) {
        m_frame[s] = new (std::nothrow) IxRadioGroup(this, frames[s], frameTexts[s]);
        m_methodLabel[s] = new (std::nothrow) IxStaticText(this, methodLabels[s], kTextMethod);
        m_methodPopup[s] = new (std::nothrow) IxPopup(this, methods[s]);
        m_valueLabel[s] = new (std::nothrow) IxStaticText(this, valueLabels[s], kTextValues);
        m_modePopup[s] = new (std::nothrow) IxPopup(this, modes[s]);
        m_minimum[s] = new (std::nothrow) IxEdit(this, minimums[s], 0);
        m_maximum[s] = new (std::nothrow) IxEdit(this, maximums[s], 0);
        m_unit[s] = new (std::nothrow) IxStaticText(this, units[s], kTextBlank);
    }
    m_message =
        new (std::nothrow) IxStaticText(this, view_pal_comp_template_overflow_settings::kMessageLine, kTextBlank);
    // The nothrow allocations give null on failure, so all controls are checked together before
    // any of them is attached.
    bool complete = m_message != nullptr;
    for (int32_t s = 0; s < 2; ++s)
        complete = complete && m_frame[s] && m_methodLabel[s] && m_methodPopup[s] && m_valueLabel[s] &&
                   m_modePopup[s] && m_minimum[s] && m_maximum[s] && m_unit[s];
    if (!complete) {
        m_createResult = ZTErr::ALLOCERR;
        // The other pointers may still be set at this point, so code that needs the controls has
        // to test this one and not its own.
        m_methodPopup[0] = nullptr;
        return;
    }
    // The window owns its controls; without them the tab shows nothing and writes back nothing.
    m_createResult = AttachControls({m_frame[0],      m_methodLabel[0], m_methodPopup[0], m_valueLabel[0],
                                     m_modePopup[0],  m_minimum[0],     m_maximum[0],     m_unit[0],
                                     m_frame[1],      m_methodLabel[1], m_methodPopup[1], m_valueLabel[1],
                                     m_modePopup[1],  m_minimum[1],     m_maximum[1],     m_unit[1],
                                     m_message});
    if (m_createResult != 0)
        m_methodPopup[0] = nullptr;
}

// Step 2 starts with the full list of methods, copied once m_methods is complete; InitControls and
// ChooseMethod then take out the direction used by step 1.
int32_t PalCompTemplateOverflowSettings::FillLists() {
    int32_t rc = Fill(m_methods, kMethods);
    if (rc == 0)
        rc = Fill(m_verticalModes, kVerticalModes);
    if (rc == 0)
        rc = Fill(m_horizontalModes, kHorizontalModes);
    if (rc == 0)
        rc = Fill(m_textModes, kTextModes);
    if (rc == 0)
        rc = m_step2Methods.CopyFrom(m_methods);
    return rc;
}

// Reads m_method and m_mode, so both must be set before the call. Without a method the popup is
// emptied.
void PalCompTemplateOverflowSettings::ShowModes(int32_t step) {
    const int32_t s = Step(step);
    const LBArray2 *modes = ModesOf(m_method[s]);
    if (!modes) {
        m_modePopup[s]->Clear();
        return;
    }
    m_modePopup[s]->SetItems(*modes, 0);
    if (m_mode[s] != 0)
        m_modePopup[s]->SetSelectedIndex(IndexOfKey(*modes, m_mode[s]));
}

void PalCompTemplateOverflowSettings::InitControls() {
    // Each step takes three fields: mode, minimum, maximum. "2;10;50;8;1;3;" gives the modes 2 and
    // 8, hence the methods 1 and 7, with 10 and 50 for step 1 and 1 and 3 for step 2. With fewer
    // than six fields nothing is taken over: both steps start without a method and with empty
    // values. Fields after the sixth are ignored.
    const std::vector<ZTWString> fields = SplitFields(m_row.kypovrc);
    const bool complete = fields.size() > 5;
    m_mode[0] = complete ? ReadMode(fields[0]) : 0;
    m_mode[1] = complete ? ReadMode(fields[3]) : 0;
    for (int32_t s = 0; s < 2; ++s)
        m_method[s] = MethodOfMode(m_mode[s]);
    // Modes and methods are already set here, so GetMode and GetMethod answer from the row even
    // when the controls are missing.
    if (FillLists() != 0 || !m_methodPopup[0])
        return;

    m_methodPopup[0]->SetItems(m_methods, IndexOfKey(m_methods, m_method[0]));
    // Step 2 cannot grow the box in the direction step 1 already grows it.
    if (m_method[0] == kMethodBoxVertical || m_method[0] == kMethodBoxHorizontal)
        ZTDiscard(m_step2Methods.RemoveAt(IndexOfKey(m_step2Methods, m_method[0])), "the entry is there");
    ShowModes(1);
    m_methodPopup[1]->SetItems(m_step2Methods, IndexOfKey(m_step2Methods, m_method[1]));
    ShowModes(2);
    const ZTWString empty;
    m_minimum[0]->SetText(complete ? fields[1] : empty);
    m_maximum[0]->SetText(complete ? fields[2] : empty);
    m_minimum[1]->SetText(complete ? fields[4] : empty);
    m_maximum[1]->SetText(complete ? fields[5] : empty);
    m_message->Show(0);
    ShowUnits();
}

void PalCompTemplateOverflowSettings::ShowUnits() {
    for (int32_t s = 0; s < 2; ++s) {
        const int32_t textId = UnitTextOf(m_mode[s]);
        m_unit[s]->SetText(textId != 0 ? GetTextById(textId) : ZTWString());
    }
}

// Takes over the method selected in the step's popup. A new choice in step 1 also resets step 2,
// since the methods offered there depend on it.
void PalCompTemplateOverflowSettings::ChooseMethod(int32_t step) {
    const int32_t s = Step(step);
    // The index must be looked up in the list this popup shows. With method 1 in step 1, step 2
    // offers the keys 0, 4 and 7, so index 1 means 4 there, but 1 in m_methods.
    const LBArray2 &offered = s == 0 ? m_methods : m_step2Methods;
    const int32_t index = m_methodPopup[s]->GetSelectedIndex();
    if (index < 0 || index >= offered.GetCount())
        return;
    const int32_t method = offered.GetKeyAt(index);
    // Choosing the same method again must not go on, since the code below resets the mode and
    // empties the value fields.
    if (method == m_method[s])
        return;
    m_method[s] = method;
    const LBArray2 *modes = ModesOf(method);
    // A new method starts with the first mode of its list: 2, 5 or 8, and 0 for no method.
    m_mode[s] = modes ? modes->GetKeyAt(0) : 0;
    if (s == 0) {
        // Rebuilt from the full list because an earlier choice may have removed an entry.
        // Otherwise a change from vertical to horizontal would leave step 2 without either
        // direction.
        if (m_step2Methods.CopyFrom(m_methods) != 0)
            return;
        if (method == kMethodBoxVertical || method == kMethodBoxHorizontal)
            ZTDiscard(m_step2Methods.RemoveAt(IndexOfKey(m_step2Methods, method)), "the entry is there");
        m_method[1] = kMethodNone;
        m_mode[1] = 0;
        m_methodPopup[1]->SetItems(m_step2Methods, IndexOfKey(m_step2Methods, kMethodNone));
        m_modePopup[1]->Clear();
        m_minimum[0]->SetText(ZTWString());
        m_maximum[0]->SetText(ZTWString());
    }
    ShowModes(step);
    // Step 2's values are emptied whichever step changed; step 1's are emptied above only when its
    // own method changed.
    m_minimum[1]->SetText(ZTWString());
    m_maximum[1]->SetText(ZTWString());
}

// Changes only the mode; the minimum and maximum texts stay. An index outside the list leaves the
// mode as it was.
void PalCompTemplateOverflowSettings::ChooseMode(int32_t step) {
    const int32_t s = Step(step);
    const LBArray2 *modes = ModesOf(m_method[s]);
    const int32_t index = m_modePopup[s]->GetSelectedIndex();
    if (!modes) {
        m_mode[s] = 0;
        return;
    }
    if (index >= 0 && index < modes->GetCount())
        m_mode[s] = modes->GetKeyAt(index);
}

// The kind of event is not looked at: any event from one of the four popups reads its selection
// again. ChooseMethod tolerates this by returning when the method has not changed.
void PalCompTemplateOverflowSettings::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_methodPopup[0])
        return;
    switch (widgetId) {
    case view_pal_comp_template_overflow_settings::kStep1Method:
        ChooseMethod(1);
        break;
    case view_pal_comp_template_overflow_settings::kStep1Mode:
        ChooseMode(1);
        break;
    case view_pal_comp_template_overflow_settings::kStep2Method:
        ChooseMethod(2);
        break;
    case view_pal_comp_template_overflow_settings::kStep2Mode:
        ChooseMode(2);
        break;
    default:
        break;
    }
    // Both depend on m_method and m_mode, so they run after the choice has been stored.
    ShowUnits();
    UpdateControls();
}

// Step 2 is available only when step 1 resizes the box, and a maximum only for a box method. With
// the methods 1 and 7, step 1 has both values enabled, while step 2 has its minimum enabled and
// its maximum disabled. With 7 in step 1, all of step 2 is disabled.
void PalCompTemplateOverflowSettings::UpdateControls() {
    if (!m_methodPopup[0])
        return;
    const int32_t first = m_method[0] != kMethodNone ? 1 : 0;
    const int32_t box = m_method[0] == kMethodBoxVertical || m_method[0] == kMethodBoxHorizontal ? 1 : 0;
    const int32_t second = box && m_method[1] != kMethodNone ? 1 : 0;
    const int32_t secondBox =
        box && (m_method[1] == kMethodBoxVertical || m_method[1] == kMethodBoxHorizontal) ? 1 : 0;
    m_methodLabel[0]->Enable(1);
    m_methodPopup[0]->Enable(1);
    for (IxControl *control : {static_cast<IxControl *>(m_valueLabel[0]), static_cast<IxControl *>(m_modePopup[0]),
                               static_cast<IxControl *>(m_minimum[0]), static_cast<IxControl *>(m_unit[0])})
        control->Enable(first);
    // Enabling has an effect beyond display: CheckValues reads the enabled state of the fields to
    // decide whether a step has a range to compare.
    m_maximum[0]->Enable(box);
    m_methodLabel[1]->Enable(box);
    m_methodPopup[1]->Enable(box);
    for (IxControl *control : {static_cast<IxControl *>(m_valueLabel[1]), static_cast<IxControl *>(m_modePopup[1]),
                               static_cast<IxControl *>(m_minimum[1]), static_cast<IxControl *>(m_unit[1])})
        control->Enable(second);
    m_maximum[1]->Enable(secondBox);
}

void PalCompTemplateOverflowSettings::OnOk() {
    if (!m_methodPopup[0])
        return;
    ZTWString texts[4];
    m_minimum[0]->GetText(texts[0]);
    m_maximum[0]->GetText(texts[1]);
    m_minimum[1]->GetText(texts[2]);
    m_maximum[1]->GetText(texts[3]);
    ZTWString text;
    // The final ";" matters. Without it, a row with no values would be "0;;;0;;", which
    // SplitFields cuts into five fields, and InitControls would treat it as incomplete. With it
    // there are six.
    text.Format(u"%ld;%ls;%ls;%ld;%ls;%ls;", static_cast<long>(m_mode[0]), texts[0].GetText(), texts[1].GetText(),
                static_cast<long>(m_mode[1]), texts[2].GetText(), texts[3].GetText());
    m_row.kypovrc = text;
}

// Without controls the answer is 1, since there is nothing entered that could be out of order. The
// method changes neither the row nor the controls.
int32_t PalCompTemplateOverflowSettings::CheckValues() const {
    if (!m_methodPopup[0])
        return 1;
    // Read as the components' overflow rule reads them: a comma is the decimal point, whatever
    // the locale.
    OverflowStepValues steps[2];
    for (int32_t s = 0; s < 2; ++s) {
        m_minimum[s]->GetText(steps[s].minimum);
        m_maximum[s]->GetText(steps[s].maximum);
        // Relies on UpdateControls having run after the last choice. A text method has its maximum
        // disabled, so its step is not marked for comparison.
        steps[s].bothEnabled = m_minimum[s]->IsEnabled() && m_maximum[s]->IsEnabled();
    }
    return IsOverflowInOrder(steps[0], steps[1]) ? 1 : 0;
}
