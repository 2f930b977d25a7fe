/*
 * Edits the settings of a logo search in public fields that the caller fills beforehand and reads
 * afterwards. InitControls copies the fields into the widgets, OnControlEvent writes most of them
 * back as the user changes them, and the text follows only in OnOk. m_mode doubles as the sign
 * that the widgets exist: CreateControls clears it on failure and the methods that use the widgets
 * test it first. The highlighting alone goes through LoadSettings and SaveSettings.
 */
#include "modules/logos/DlgSearchLogo.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRadioGroup.h"
#include "ix/window/IxStaticText.h"

namespace dlg_search_logo {

constexpr int32_t kGroupText = 0x7E0002, kSearchNameText = 0x7E0003, kIgnoreCaseText = 0x7E0005,
                  kConsiderVariantsText = 0x7E0006, kPathsText = 0x7E0007, kShortestText = 0x7E0008,
                  kAllPathsText = 0x7E0009, kHighlightText = 0x7E000A;
// "contains" to "is exactly", then "none", "only one", "all".
constexpr int32_t kFirstModeText = 0x60586, kFirstHighlightText = 0x6058A;

} // namespace dlg_search_logo

using namespace dlg_search_logo;

DlgSearchLogo::DlgSearchLogo() : IxDialog(kWindowId, kResourceId, kTitleText, 0) {}

void DlgSearchLogo::CreateControls() {
    m_mode = new IxPopup(this, view_search_logo::kNamePopup);
    m_text = new IxEdit(this, view_search_logo::kEdit, 0);
    m_ignoreCase = new IxCheckBox(this, view_search_logo::kIgnoreCase, kIgnoreCaseText);
    m_variants = new IxCheckBox(this, view_search_logo::kConsiderLogoVariantNames, kConsiderVariantsText);
    m_paths = new IxRadioGroup(this, view_search_logo::kRadios, kPathsText);
    m_paths->AddButton(view_search_logo::kShowOnlyTheShortestPathToAFoundLogo, kShortestText);
    m_paths->AddButton(view_search_logo::kShowAllPathsToAFoundLogo, kAllPathsText);
    m_highlight = new IxPopup(this, view_search_logo::kHighlight);
    if (AttachControls({m_mode, m_text, m_ignoreCase, m_variants, m_paths, m_highlight,
                        new IxStaticText(this, view_search_logo::kSearchLogoFolder, kGroupText),
                        new IxStaticText(this, view_search_logo::kName, kSearchNameText),
                        new IxStaticText(this, view_search_logo::kHighlightResultsInTheTreeView, kHighlightText),
                        new IxButton(this, GetOkButtonId(), IxMsg::OK),
                        new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL)})) {
        // The cleared pointers make the later calls return early; m_highlight is cleared too
        // because LoadSettings tests it by itself.
        m_mode = m_highlight = nullptr;
        m_text = nullptr;
        EndDialog();
    }
}

// The list pairs each text with its mode value, so row and value differ: kContains is 1 but stands
// in row 0. SelectedKey turns a row back into the value.
int32_t DlgSearchLogo::FillSearchModes() {
    m_modes.Clear();
    for (int32_t mode = kContains; mode <= kIsExactly; ++mode)
        if (const int32_t rc = m_modes.Add(GetTextById(kFirstModeText + mode - kContains), mode)) {
            m_mode->Clear();
            return rc;
        }
    // kNoSearch is not in the list. OnOk leaves it behind after an empty text, so a dialog opened
    // again with the same fields starts at kContains instead of with everything disabled.
    int32_t at = m_modes.FindKey(searchMode);
    if (at < 0) {
        at = 0;
        searchMode = kContains;
    }
    m_mode->SetItems(m_modes, at);
    return 0;
}

// Here values and rows agree, 0 to 2. A value that is not in the list shows the first row.
int32_t DlgSearchLogo::FillHighlightTypes() {
    m_highlights.Clear();
    for (int32_t type = 0; type <= 2; ++type)
        if (const int32_t rc = m_highlights.Add(GetTextById(kFirstHighlightText + type), type)) {
            m_highlight->Clear();
            return rc;
        }
    const int32_t at = m_highlights.FindKey(highlightType);
    m_highlight->SetItems(m_highlights, at < 0 ? 0 : at);
    return 0;
}

// No popup, no selection or a row beyond the list gives 0, which reads as kNoSearch for the mode
// and as none for the highlighting.
int32_t DlgSearchLogo::SelectedKey(const IxPopup *popup, const LBArray2 &list) const {
    const int32_t at = popup ? popup->GetSelectedIndex() : -1;
    return at >= 0 && at < list.GetCount() ? list.GetKeyAt(at) : 0;
}

void DlgSearchLogo::InitControls() {
    if (!m_mode)
        return;
    // The lists must be filled before anything is selected or switched; a failure closes the
    // dialog before the other widgets are touched.
    int32_t rc = FillSearchModes();
    if (rc == 0)
        rc = FillHighlightTypes();
    if (rc != 0) {
        IxErrorAlert(rc);
        EndDialog();
        return;
    }
    m_text->SetText(searchText);
    m_ignoreCase->SetChecked(ignoreCase ? 1 : 0);
    m_variants->SetChecked(considerVariants ? 1 : 0);
    m_paths->SetSelected(showAllPaths == 1 ? view_search_logo::kShowAllPathsToAFoundLogo
                                           : view_search_logo::kShowOnlyTheShortestPathToAFoundLogo);
    m_text->SetFocus();
    UpdateControls();
}

// Typing in the edit field has no case of its own: it falls to the default and still reaches
// UpdateControls, which brings the OK button up to date.
void DlgSearchLogo::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_mode)
        return;
    switch (widgetId) {
    case view_search_logo::kNamePopup:
        searchMode = SelectedKey(m_mode, m_modes);
        break;
    case view_search_logo::kIgnoreCase:
        ignoreCase = m_ignoreCase->IsChecked() ? 1 : 0;
        break;
    case view_search_logo::kConsiderLogoVariantNames:
        considerVariants = m_variants->IsChecked() ? 1 : 0;
        break;
    case view_search_logo::kShowOnlyTheShortestPathToAFoundLogo:
    case view_search_logo::kShowAllPathsToAFoundLogo:
    case view_search_logo::kRadios:
        // The event may carry the id of the group or of one of its buttons, so the state is asked
        // from the group and not taken from the id.
        showAllPaths = m_paths->IsSelected(view_search_logo::kShowAllPathsToAFoundLogo) ? 1 : 0;
        break;
    case view_search_logo::kHighlight:
        highlightType = SelectedKey(m_highlight, m_highlights);
        break;
    default:
        break;
    }
    UpdateControls();
}

// The mode popup stays enabled throughout, as it is the way back from kNoSearch.
void DlgSearchLogo::UpdateControls() {
    if (!m_mode)
        return;
    const int32_t searching = searchMode != kNoSearch ? 1 : 0;
    // The list type is spelled out because the widgets have different classes, and a plain braced
    // list could not deduce a common pointer type.
    for (IxControl *control : std::initializer_list<IxControl *>{m_text, m_ignoreCase, m_variants, m_paths, m_highlight})
        control->Enable(searching);
    ZTWString typed;
    m_text->GetText(typed);
    // OK needs both a mode and at least one typed character.
    EnableControl(GetOkButtonId(), searching && typed.GetLength() > 0 ? 1 : 0);
}

void DlgSearchLogo::OnOk() {
    if (!m_mode)
        return;
    m_text->GetText(searchText);
    // An empty text is handed to the caller as kNoSearch, so the mode alone tells whether to
    // search.
    if (searchText.GetLength() == 0)
        searchMode = kNoSearch;
    IxDialog::OnOk();
}

// Works before or after InitControls: earlier, only the field is set and FillHighlightTypes picks
// it up; later, the popup is moved as well.
void DlgSearchLogo::LoadSettings(ZTWConfig &config) {
    int32_t kept = -1;
    ZTDiscard(config.GetLong("HilightType", kept, -1), "a missing key keeps the caller's highlighting");
    // The default of -1 lies outside the range, so a missing key and a stored value that is out of
    // range both leave highlightType as it was.
    if (kept >= 0 && kept <= 2) {
        highlightType = kept;
        if (m_highlight && m_highlights.FindKey(kept) >= 0)
            m_highlight->SetSelectedIndex(m_highlights.FindKey(kept));
    }
}

// The key must stay spelled exactly as in LoadSettings, or the stored value is not found again.
void DlgSearchLogo::SaveSettings(ZTWConfig &config) {
    ZTDiscard(config.SetLong(ZTWString(u"HilightType"), highlightType),
              "a highlighting that cannot be kept is chosen again next time");
}
