/*
 * Offers the two variant choices as radio buttons and returns the answer in the same flags word
 * that brought the caller's input bits. InitControls copies those bits to m_inputFlags before OnOk
 * can overwrite them, then sets title, preselection and enabled buttons; the settings methods test
 * that copy. m_choice is also the sign that the controls exist: it is null after a failed attach,
 * and the other methods then leave the controls alone.
 */
#include "app/ui/DlgLocalGlobal.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxRadioGroup.h"

namespace {

// SaveSettings writes the same name as a wide literal of its own; change both together or the
// stored choice is no longer found.
constexpr const char *kRememberedKey = "CatalogVariant";

} // namespace

DlgLocalGlobal::DlgLocalGlobal() : IxDialog(kWindowId, kResourceId, kTitleTextId, 0) {}

int32_t DlgLocalGlobal::TitleOfFlags(int32_t flags) {
    const int32_t titles[][2] = {{kTitleDelete, (6 << 16) | 1269},
                                 {kTitleMove, (6 << 16) | 1267},
                                 {kTitleCopy, (6 << 16) | 1268},
                                 {kTitleDeleteElement, (6 << 16) | 928},
                                 {kTitleDuplicate, (6 << 16) | 1270}};
    // The first match in table order wins: 0x18 (move and copy) gives the move title.
    for (const auto &title : titles)
        if (flags & title[0])
            return title[1];
    return 0;
}

void DlgLocalGlobal::CreateControls() {
    m_choice = new IxRadioGroup(this, view_dlg_local_global::kAllVariants, -1);
    m_choice->AddButton(view_dlg_local_global::kAllVariants, kAllVariantsTextId);
    m_choice->AddButton(view_dlg_local_global::kCurrentVariant, kCurrentVariantTextId);
    // Shown; the dialog stays open without its choice.
    if (AttachControls({m_choice, new IxButton(this, GetOkButtonId(), IxMsg::OK),
                        new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL)}))
        m_choice = nullptr;
}

void DlgLocalGlobal::InitControls() {
    if (!m_choice)
        return;
    m_inputFlags = m_flags;
    // With no title bit, or a text that is missing or empty, the title from the constructor stays.
    if (const int32_t titleId = TitleOfFlags(m_flags)) {
        ZTWString title;
        if (IxPlugin *plugin = IxPlugin::Get(); plugin && plugin->GetText(titleId, title) == 0 && !title.IsEmpty())
            SetTitle(title);
    }
    // kNoPreset beats the allow bits: 0x103 presets neither button, while 3 presets all variants.
    if (m_flags & kNoPreset)
        m_choice->SetSelected(0);
    else if (m_flags & kAllowAll)
        m_choice->SetSelected(view_dlg_local_global::kAllVariants);
    else if (m_flags & kAllowCurrent)
        m_choice->SetSelected(view_dlg_local_global::kCurrentVariant);
    // LoadSettings reads this enabled state back to decide whether a remembered choice may be
    // used, so it has to be set first.
    m_choice->EnableButton(view_dlg_local_global::kAllVariants, (m_flags & kAllowAll) ? 1 : 0);
    m_choice->EnableButton(view_dlg_local_global::kCurrentVariant, (m_flags & kAllowCurrent) ? 1 : 0);
    // OK first, then Cancel: Enter cancels.
    SetDefaultButton(GetOkButtonId());
    SetDefaultButton(GetCancelButtonId());
}

void DlgLocalGlobal::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (m_choice &&
        (widgetId == view_dlg_local_global::kAllVariants || widgetId == view_dlg_local_global::kCurrentVariant))
        m_choice->SetSelected(widgetId);
}

void DlgLocalGlobal::UpdateControls() {
    if (!m_choice)
        return;
    // OnOk takes everything but all variants as 2, so OK must stay disabled until one of the two
    // is really selected.
    const int32_t selected = m_choice->GetSelected();
    EnableControl(GetOkButtonId(), selected == view_dlg_local_global::kAllVariants ||
                                       selected == view_dlg_local_global::kCurrentVariant);
}

void DlgLocalGlobal::OnOk() {
    if (m_choice)
        m_flags = m_choice->GetSelected() == view_dlg_local_global::kAllVariants ? 1 : 2;
    IxDialog::OnOk();
}

void DlgLocalGlobal::LoadSettings(ZTWConfig &config) {
    if (!m_choice || (m_inputFlags & kNoPreset))
        return;
    // Without a stored value the current variant is wanted, so flags 3 then end on it although
    // InitControls preset all variants.
    int32_t current = 1;
    ZTDiscard(config.GetBool(kRememberedKey, current, 1), "no remembered choice keeps the default");
    // A remembered choice stands only where the caller allows it.
    const int32_t wanted = current ? view_dlg_local_global::kCurrentVariant : view_dlg_local_global::kAllVariants;
    if (m_choice->IsButtonEnabled(wanted))
        m_choice->SetSelected(wanted);
}

void DlgLocalGlobal::SaveSettings(ZTWConfig &config) {
    // The caller's bits: OK has replaced the flags by the answer before the settings are saved.
    if (!m_choice || (m_inputFlags & kNoPreset))
        return;
    ZTDiscard(config.SetBool(ZTWString(u"CatalogVariant"),
                             m_choice->IsSelected(view_dlg_local_global::kCurrentVariant) ? 1 : 0),
              "a choice that cannot be kept is asked again");
}
