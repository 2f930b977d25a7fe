/*
 * Runs the component template editor as a dialog with a rider of tabs. The caller's setters fill
 * the working data first; CreateControls then builds the tabs that the mode and type call for and
 * hands them that data. OnOk collects the tabs' results back into the members, where the getters
 * find them. A null tab pointer means that the tab is not part of this run, so each use tests it.
 */
#include "modules/templateui/DlgCompTemplate.h"
#include "modules/templateui/PalPlhFormat.h"

#include "app/core/ModLimitPtr.h"
#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxWindowManager.h"
#include "modules/templateui/CompTemplateEditorRules.h"
#include "modules/templateui/PalCompTemplateChooseFTTemplates.h"
#include "modules/templateui/PalCompTemplateGeneral.h"
#include "modules/templateui/PalCompTemplateLimit.h"
#include "modules/templateui/PalCompTemplateOverflowSettings.h"
#include "modules/templateui/PalImageTemplate.h"

#include <new>

namespace dlg_comp_template {

// A tab the window manager lists is the host's to delete; one it does not list stays ours.
template <class Tab> bool ListedTab(const Tab *tab) {
    // Compares the pointer as well as the id, so another window registered under the same id is
    // not taken for this tab.
    IxWindowManager *windows = IxWindowManager::Get();
    return windows && windows->FindWindow(Tab::kWindowId) == tab;
}

// Clears the pointer in either case, so a tab left to the host is not reached through this dialog
// again.
template <class Tab> void DropTab(Tab *&tab) {
    if (tab && !ListedTab(tab))
        delete tab;
    tab = nullptr;
}

} // namespace dlg_comp_template

using namespace dlg_comp_template;

DlgCompTemplate::DlgCompTemplate(ZTUnknown *factory)
    // No title text for the host to put over the mode's title, which CreateControls sets.
    : IxDialog(kWindowId, kResourceId, -1, 0), m_factory(factory) {}

// Tabs that were created but never listed, for example because CreateTabs returned early, are
// deleted here.
DlgCompTemplate::~DlgCompTemplate() {
    DropTab(m_general);
    DropTab(m_image);
    DropTab(m_copyTexts);
    DropTab(m_overflow);
    DropTab(m_limits);
    DropTab(m_formatsTab);
}

// Copies rows and texts into the dialog, so a second call replaces the first. The data must be set
// before the run, since CreateTabs passes it to the formats tab.
int32_t DlgCompTemplate::SetPlaceholderFormats(const ZTObjArr &rows, const LBArray64 &keyedTexts) {
    if (const int32_t rc = m_formats.CopyFrom(rows); rc != 0)
        return rc;
    m_formatTexts.Clear();
    for (int32_t i = 0; i < keyedTexts.GetCount(); ++i)
        if (const int32_t rc = m_formatTexts.Add(*keyedTexts.GetTextAt(i), keyedTexts.GetKeyAt(i)); rc != 0)
            return rc;
    return 0;
}

// Only the available templates are sorted by name; the selected ones keep the caller's order.
int32_t DlgCompTemplate::SetCopyTextTemplates(const LBObjArr &available, const LBObjArr &selected) {
    if (const int32_t rc = m_available.Assign(available); rc != 0)
        return rc;
    m_available.SortByName(0);
    return m_selected.Assign(selected);
}

int32_t DlgCompTemplate::GetSelectedCopyTextTemplates(LBObjArr &out) const {
    return out.Assign(m_selected);
}

int32_t DlgCompTemplate::GetPlaceholderFormats(ZTObjArr &out) const {
    // Without a placeholder-format tab the caller keeps its own rows.
    return m_formatsTab ? out.CopyFrom(m_formatsTab->GetWorkingFormats()) : 0;
}

// Creates each tab that the rules ask for and returns at the first failure, leaving the tabs made
// so far in their members for the destructor. The rider learns of them only after all have been
// created.
int32_t DlgCompTemplate::CreateTabs() {
    // The text-limit module's switch; off while the module is absent.
    const ModLimitPtr limits;
    const bool limitsInUse = limits && limits->GetUseLimitText() != 0;
    const CompTemplateEditorTabs tabs = GetCompTemplateEditorTabs(m_mode, m_row.kyptyps, limitsInUse);
    if (tabs.image) {
        m_image = new (std::nothrow) PalImageTemplate(m_row, m_mode);
        if (!m_image)
            return ZTErr::ALLOCERR;
    }
    if (tabs.copyTexts) {
        m_copyTexts = new (std::nothrow) PalCompTemplateChooseFTTemplates(m_factory, *this);
        if (!m_copyTexts)
            return ZTErr::ALLOCERR;
        if (const int32_t rc = m_copyTexts->SetLists(m_available, m_selected); rc != 0)
            return rc;
    }
    // The tab also appears where its flag is off: an edited type 3 template gets it with 0, even
    // while limits are in use.
    if (tabs.limits) {
        m_limits = new (std::nothrow) PalCompTemplateLimit(tabs.limitsFlag ? 1 : 0);
        if (!m_limits)
            return ZTErr::ALLOCERR;
        m_limits->SetDefinition(m_limitDefinition);
    }
    if (tabs.overflow) {
        m_overflow = new (std::nothrow) PalCompTemplateOverflowSettings(m_row);
        if (!m_overflow)
            return ZTErr::ALLOCERR;
    }
    if (tabs.placeholderFormats) {
        m_formatsTab = new (std::nothrow) PalPlhFormat(m_factory, *this);
        if (!m_formatsTab)
            return ZTErr::ALLOCERR;
        if (const int32_t rc = m_formatsTab->SetPlaceholderData(m_formats, m_formatTexts); rc != 0)
            return rc;
    }
    if (tabs.general) {
        m_general = new (std::nothrow) PalCompTemplateGeneral(*this);
        if (!m_general)
            return ZTErr::ALLOCERR;
    }
    // GetFirstTab tests the tabs in this same order, so the two should be changed together.
    if (m_rider) {
        if (m_general)
            m_rider->AddTab(PalCompTemplateGeneral::kWindowId);
        if (m_formatsTab)
            m_rider->AddTab(PalPlhFormat::kWindowId);
        if (m_image)
            m_rider->AddTab(PalImageTemplate::kWindowId);
        if (m_copyTexts)
            m_rider->AddTab(PalCompTemplateChooseFTTemplates::kWindowId);
        if (m_limits)
            m_rider->AddTab(PalCompTemplateLimit::kWindowId);
        if (m_overflow)
            m_rider->AddTab(PalCompTemplateOverflowSettings::kWindowId);
    }
    return 0;
}

void DlgCompTemplate::CreateControls() {
    // A mode without a title yields 0, which becomes an empty title instead of a text lookup.
    const int32_t title = GetCompTemplateEditorTitle(m_mode);
    SetTitle(title != 0 ? GetTextById(title) : ZTWString());
    // Must happen before CreateTabs, which hands m_row to the tabs.
    if (m_noLocal != 0)
        m_row.kypkvtkeyi = 0;
    m_rider = new (std::nothrow) IxRider(this, view_comp_template::kRiderId);
    // Each control is created only if the one before it was, so a single test of the three covers
    // a failure at any point.
    auto *ok = m_rider ? new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK) : nullptr;
    auto *cancel = ok ? new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL) : nullptr;
    int32_t rc = m_rider && ok && cancel ? AttachControls({m_rider, ok, cancel}) : ZTErr::ALLOCERR;
    // Without a rider, InitControls selects no tab.
    if (rc != 0)
        m_rider = nullptr;
    if (rc == 0)
        rc = CreateTabs();
    if (rc != 0) {
        IxErrorAlert(rc);
        EndDialog();
    }
}

// The limit and overflow tabs need no test: the rules give them only together with the general
// tab, which is found first.
int32_t DlgCompTemplate::GetFirstTab() const {
    if (m_general)
        return PalCompTemplateGeneral::kWindowId;
    if (m_formatsTab)
        return PalPlhFormat::kWindowId;
    if (m_image)
        return PalImageTemplate::kWindowId;
    if (m_copyTexts)
        return PalCompTemplateChooseFTTemplates::kWindowId;
    return 0;
}

void DlgCompTemplate::InitControls() {
    if (const int32_t first = GetFirstTab(); first != 0 && m_rider)
        m_rider->SelectTab(first);
}

void DlgCompTemplate::UpdateControls() {
    // Without a general tab there is no name to check, so OK stays enabled.
    const bool valid = !m_general || m_general->IsValid();
    EnableControl(GetOkButtonId(), valid ? 1 : 0);
}

// Collects the tabs in turn and closes only if none objects. The copy-text and overflow tabs can
// stop it, and the dialog then stays open with m_confirmed not set by this attempt.
void DlgCompTemplate::OnOk() {
    if (m_general)
        m_general->OnOk();
    if (m_image)
        m_image->OnOk();
    if (m_copyTexts)
        if (const int32_t rc = m_copyTexts->GetSelected(m_selected); rc != 0) {
            IxErrorAlert(rc);
            return;
        }
    if (m_limits) {
        m_limits->OnOk();
        // Kept in the dialog, so the definition can still be read from it once the run is over.
        m_limitDefinition = m_limits->GetDefinition();
    }
    if (m_overflow) {
        if (!m_overflow->CheckValues()) {
            // What the other tabs wrote stays in the working row; the user corrects the values.
            IxErrorAlert(ZTErr::MAX_SMALLER_THAN_MIN);
            return;
        }
        m_overflow->OnOk();
    }
    // The formats tab stores an existing template's formats at once: only once nothing can keep the
    // dialog open, so that a Cancel after a refused OK leaves them as they were.
    if (m_formatsTab)
        m_formatsTab->OnOk();
    // Set only after every tab has delivered, so an OK that was refused does not count as a
    // confirmation.
    m_confirmed = 1;
    IxDialog::OnOk();
}
