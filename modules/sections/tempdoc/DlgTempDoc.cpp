/*
 * Asks how an element is to be opened and turns the state of the controls into three numbers: a
 * mode, a target and a set of type flags. SetAvailability has to come first, because InitControls
 * and LoadSettings decide from its values which modes are offered. Each change of mode is followed
 * by UpdateControls, which enables the targets and types for one mode only. OnOk copies the
 * controls into members, and GetChoice reads just those. The tables below tie widget ids, text
 * ids, config keys and results together by position.
 */
#include "modules/sections/tempdoc/DlgTempDoc.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxRadioGroup.h"

#include <new>

namespace dlg_temp_doc {

// Puts the text group 153 into the upper 16 bits, so Text(2) is 0x990002; ids must stay below
// 0x10000.
constexpr int32_t Text(int32_t id) {
    return (153 << 16) | id;
}
// The position decides the result: OnOk reports index + 1 as the mode, and CreateControls gives
// the button text 2 + index. A reordering changes both, and the last entry has to stay the
// fallback mode 6.
constexpr int32_t kModes[] = {
    view_temp_doc::kAllTextsWithBoxesInTemporaryDocument,  view_temp_doc::kOneTextWithBoxInTemporaryDocument,
    view_temp_doc::kApplyElementLayoutInTemporaryDocument, view_temp_doc::kElementInTemporaryDocument,
    view_temp_doc::kOpenProjectDocumentOfTheElement,       view_temp_doc::kEmpty};
// The index is the target number that GetChoice hands out, and 9 + index is the text.
constexpr int32_t kTargets[] = {view_temp_doc::kPrint, view_temp_doc::kInternet, view_temp_doc::kPrintAndInternet};
// The index is also the bit in the flags. The keys name stored user settings, so a renamed key
// loses what was saved under the old one.
constexpr const char *kTypeKeys[] = {"CopyText", "TextWithBox", "LayoutObject", "Image", "CopyTextBox", "Logo"};

} // namespace dlg_temp_doc

namespace dtd = dlg_temp_doc;

DlgTempDoc::DlgTempDoc() : IxDialog(kWindowId, kResourceId, kTitleTextId, 0) {}

DlgTempDoc::~DlgTempDoc() = default;

void DlgTempDoc::SetAvailability(int32_t componentGiven, int32_t noProjectFile, int32_t layoutUnusable,
                                 int32_t groupOrPage) {
    m_componentGiven = componentGiven;
    m_noProjectFile = noProjectFile;
    m_layoutUnusable = layoutUnusable;
    m_groupOrPage = groupOrPage;
}

// Stops at the first control that fails, after one alert. The member of the failed control goes
// back to null and later ones are still null, which is why the other methods test the pointers
// before use.
void DlgTempDoc::CreateControls() {
    auto made = [](IxControl *control) {
        if (!control) {
            IxErrorAlert(ZTErr::ALLOCERR);
            return false;
        }
        if (const int32_t rc = control->Attach()) {
            IxErrorAlert(rc);
            return false;
        }
        return true;
    };
    m_modes = new (std::nothrow) IxRadioGroup(this, view_temp_doc::kAllTextsWithBoxesInTemporaryDocument, dtd::Text(2));
    if (m_modes)
        for (int32_t i = 0; i < 6; ++i)
            m_modes->AddButton(dtd::kModes[i], dtd::Text(2 + i));
    if (!made(m_modes)) {
        m_modes = nullptr;
        return;
    }
    m_targets = new (std::nothrow) IxRadioGroup(this, view_temp_doc::kPrint, dtd::Text(9));
    if (m_targets)
        for (int32_t i = 0; i < 3; ++i)
            m_targets->AddButton(dtd::kTargets[i], dtd::Text(9 + i));
    if (!made(m_targets)) {
        m_targets = nullptr;
        return;
    }
    if (!made(new (std::nothrow) IxRadioGroup(this, view_temp_doc::kTypesFrame, dtd::Text(12))))
        return;
    for (int32_t i = 0; i < kTypeCount; ++i) {
        m_types[i] = new (std::nothrow) IxCheckBox(this, view_temp_doc::kFirstType + i, dtd::Text(13 + i));
        if (!made(m_types[i])) {
            m_types[i] = nullptr;
            return;
        }
    }
    if (!made(new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK)))
        return;
    ZTDiscard(made(new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL)), "shown by the attaching");
}

// Two buttons have no condition and fall to the default: all texts with boxes, and the empty
// document. So at least these two can be chosen whatever SetAvailability said.
int32_t DlgTempDoc::IsModeOffered(int32_t button) const {
    switch (button) {
    case view_temp_doc::kOneTextWithBoxInTemporaryDocument:
        return m_componentGiven ? 1 : 0;
    case view_temp_doc::kOpenProjectDocumentOfTheElement:
        return m_noProjectFile ? 0 : 1;
    case view_temp_doc::kApplyElementLayoutInTemporaryDocument:
        return m_layoutUnusable ? 0 : 1;
    case view_temp_doc::kElementInTemporaryDocument:
        return m_groupOrPage ? 0 : 1;
    default:
        return 1;
    }
}

void DlgTempDoc::InitControls() {
    if (m_modes)
        for (int32_t mode : dtd::kModes)
            m_modes->EnableButton(mode, IsModeOffered(mode));
    UpdateControls();
}

// Disabled controls keep their selection and ticks, and OnOk and SaveSettings still read them.
void DlgTempDoc::UpdateControls() {
    const int32_t element = m_modes && m_modes->GetSelected() == view_temp_doc::kElementInTemporaryDocument ? 1 : 0;
    if (m_targets)
        m_targets->EnableAll(element);
    for (int32_t i = 0; i < kTypeCount; ++i)
        EnableControl(view_temp_doc::kFirstType + i, element);
}

void DlgTempDoc::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    // The widget id alone decides; whichever event a mode button sends selects it. The targets and
    // types must then follow the new mode.
    for (int32_t mode : dtd::kModes)
        if (widgetId == mode && m_modes) {
            m_modes->SetSelected(widgetId);
            UpdateControls();
        }
    for (int32_t target : dtd::kTargets)
        if (widgetId == target && m_targets)
            m_targets->SetSelected(widgetId);
}

// DocMode and TargetMedia hold widget ids, not the mode and target numbers of GetChoice, so
// changed ids in the view give saved settings another meaning.
void DlgTempDoc::LoadSettings(ZTWConfig &config) {
    int32_t mode = view_temp_doc::kEmpty;
    ZTDiscard(config.GetLong("DocMode", mode, view_temp_doc::kEmpty), "a missing key keeps the default");
    // A remembered mode that this element does not offer falls back to the first one.
    if (mode > view_temp_doc::kAllTextsWithBoxesInTemporaryDocument && mode < view_temp_doc::kEmpty &&
        !IsModeOffered(mode))
        mode = view_temp_doc::kAllTextsWithBoxesInTemporaryDocument;
    if (m_modes)
        m_modes->SetSelected(mode);
    int32_t target = view_temp_doc::kPrint;
    ZTDiscard(config.GetLong("TargetMedia", target, view_temp_doc::kPrint), "as above");
    if (m_targets)
        m_targets->SetSelected(target);
    for (int32_t i = 0; i < kTypeCount; ++i) {
        // Types without a stored value start ticked, so a first OK with nothing changed gives the
        // flags 0x3F.
        int32_t ticked = 1;
        ZTDiscard(config.GetLong(dtd::kTypeKeys[i], ticked, 1), "as above");
        if (m_types[i])
            m_types[i]->SetChecked(ticked != 0 ? 1 : 0);
    }
    UpdateControls();
}

void DlgTempDoc::SaveSettings(ZTWConfig &config) {
    ZTDiscard(config.SetLong(ZTWString(u"DocMode"), m_modes ? m_modes->GetSelected() : 0), "settings that cannot be written are chosen again next time");
    ZTDiscard(config.SetLong(ZTWString(u"TargetMedia"), m_targets ? m_targets->GetSelected() : 0), "settings that cannot be written are chosen again next time");
    for (int32_t i = 0; i < kTypeCount; ++i) {
        ZTWString key;
        key.AssignFromString(ZTString(dtd::kTypeKeys[i]), 0);
        ZTDiscard(config.SetLong(key, m_types[i] && m_types[i]->IsChecked() ? 1 : 0), "settings that cannot be written are chosen again next time");
    }
}

void DlgTempDoc::OnOk() {
    const int32_t mode = m_modes ? m_modes->GetSelected() : 0;
    // Only the first five buttons are compared; the sixth, or no selection at all, leaves 6. With
    // the fourth button selected, i is 3 and the mode becomes 4.
    m_mode = 6;
    for (int32_t i = 0; i < 5; ++i)
        if (mode == dtd::kModes[i])
            m_mode = i + 1;
    const int32_t target = m_targets ? m_targets->GetSelected() : 0;
    for (int32_t i = 0; i < 3; ++i)
        if (target == dtd::kTargets[i])
            m_target = i;
    // The flags start from 0 so that ticks of an earlier OK do not remain. Types 0 and 3 ticked
    // give 1 | 8 = 9.
    m_flags = 0;
    for (int32_t i = 0; i < kTypeCount; ++i)
        if (m_types[i] && m_types[i]->IsChecked())
            m_flags |= 1 << i;
    // The base class comes last, when the choice is already in the members and no longer depends
    // on the controls.
    IxDialog::OnOk();
}

void DlgTempDoc::GetChoice(int32_t &mode, int32_t &target, int32_t &flags) const {
    mode = m_mode;
    target = m_target;
    flags = m_flags;
}
