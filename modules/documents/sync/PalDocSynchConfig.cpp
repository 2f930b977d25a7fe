/*
 * Lets the user pick target variants and choose, save or delete a named configuration. The
 * variants offered come in through SetTargetVariants, their names are read when the controls are
 * initialised, and GetResult hands back the chosen keys with the selected configuration. The popup
 * and m_entries share one index order, so the key of a selection is found by its position and
 * FillConfigurations has to rebuild both together. The options themselves stay with the dialog:
 * this tab asks it for the settings shown, for the stored set and to switch configuration.
 */
#include "modules/documents/sync/DlgDocSynch.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "app/ui/DlgEditText.h"
#include "app/ui/DlgSelect.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kavData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/proxies/ClientKavMgr.h"

#include <new>

namespace pal_doc_synch_config {

constexpr int32_t kConfigTabKind = 3;
constexpr int32_t kTextUserDefined = 0x6055E, kTextSelectVariants = 0x6055A, kTextVariantsColumn = 0x60042;
constexpr int32_t kTextSaveTitle = 0x60771, kTextAskOverwrite = 0x60770, kTextAskDelete = 0x6076F;
constexpr int32_t kTextName = 0x60021, kTextSave = 0x60019, kTextDelete = 0x6043F, kTextMore = 0x20026;
constexpr int32_t kSelectionFlags = 8;

// Replaces the first placeholder only; a text without one comes back unchanged. With the name
// "Shop", "Delete <CONFIGNAME>?" becomes "Delete Shop?".
ZTWString WithName(int32_t textId, const ZTWString &name) {
    const std::u16string text(GetTextById(textId).GetText());
    const std::u16string mark = u"<CONFIGNAME>";
    std::u16string out = text;
    const size_t at = out.find(mark);
    if (at != std::u16string::npos)
        out.replace(at, mark.size(), name.GetText());
    return ZTWString(out.c_str());
}

} // namespace pal_doc_synch_config

using namespace pal_doc_synch_config;

// The dialog is held by reference and called back on control events, so it has to outlive this
// tab.
PalDocSynchConfig::PalDocSynchConfig(IModuleApp *application, DlgDocSynch &dialog)
    : IxPallete(kWindowId, kResourceId, DlgDocSynch::kWindowId, kConfigTabKind, kTitleTextId, -1),
      m_application(application), m_dialog(dialog) {}

PalDocSynchConfig::~PalDocSynchConfig() = default;

void PalDocSynchConfig::SetTargetVariants(const ZTKeyArr &keys) {
    ZTDiscard(m_offered.AssignKeys(keys), "only a failed allocation offers fewer variants");
}

// The configuration is 0 when the user-defined entry is selected or the popup does not exist.
void PalDocSynchConfig::GetResult(ZTKeyArr &keys, int32_t &configuration) const {
    ZTDiscard(keys.AssignKeys(m_chosen), "only a failed allocation gives fewer variants");
    configuration = GetCurrentKey();
}

// Index 0 is the user-defined entry, and having no popup is treated the same way, so both give key
// 0. Other positions are looked up in m_entries, which must still hold the list given to the
// popup.
int32_t PalDocSynchConfig::GetCurrentKey() const {
    const int32_t index = m_popup ? m_popup->GetSelectedIndex() : 0;
    return index > 0 ? m_entries.GetKeyAt(index) : 0;
}

// A key that is not in the list falls back to entry 0. SelectedIndex is set from code here, so the
// buttons are brought into line explicitly afterwards.
void PalDocSynchConfig::SelectEntry(int32_t key) {
    const int32_t index = key == 0 ? 0 : m_entries.FindKey(key);
    if (m_popup)
        m_popup->SetSelectedIndex(index > 0 ? index : 0);
    UpdateControls();
}

void PalDocSynchConfig::CreateControls() {
    m_targetField = new (std::nothrow) IxEdit(this, view_pal_doc_synch_config::kTargets, 0);
    auto *label = new (std::nothrow) IxStaticText(this, view_pal_doc_synch_config::kTargetVariants, 0xA50003);
    auto *choose = new (std::nothrow) IxButton(this, view_pal_doc_synch_config::kButton, kTextMore);
    m_popup = new (std::nothrow) IxPopup(this, view_pal_doc_synch_config::kNamePopup);
    auto *heading = new (std::nothrow) IxStaticText(this, view_pal_doc_synch_config::kConfiguration, 0xA50006);
    auto *name = new (std::nothrow) IxStaticText(this, view_pal_doc_synch_config::kName, kTextName);
    auto *save = new (std::nothrow) IxButton(this, view_pal_doc_synch_config::kSave, kTextSave);
    auto *remove = new (std::nothrow) IxButton(this, view_pal_doc_synch_config::kDelete, kTextDelete);
    // One failed allocation among the eight controls counts as failure of the whole set, and then
    // nothing is attached.
    const int32_t rc = m_targetField && label && choose && m_popup && heading && name && save && remove
                           ? AttachControls({m_targetField, label, choose, m_popup, heading, name, save, remove})
                           : ZTErr::ALLOCERR;
    // The two members are cleared after a failure because the other methods test them for null
    // before using the field or the popup.
    if (rc) {
        m_targetField = nullptr;
        m_popup = nullptr;
        IxErrorAlert(rc);
    }
}

// Loads each offered variant to get its name and stops at the first error, keeping the names read
// so far. Without a factory the list stays empty and the result is still 0.
int32_t PalDocSynchConfig::ReadTargetNames() {
    ZTDiscard(m_targetNames.Reset(0), "an empty list");
    DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
    for (int32_t i = 0; factory && i < m_offered.GetCount(); ++i) {
        kavData variant;
        if (const int32_t rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(m_offered.GetAt(i)), variant))
            return rc;
        if (const int32_t rc = m_targetNames.Add(variant.kavbezc, m_offered.GetAt(i)))
            return rc;
    }
    return 0;
}

// Builds the comma-separated names in the order of m_chosen, looking each one up by key in
// m_targetNames; that list must therefore be read first.
void PalDocSynchConfig::ShowTargets() {
    ZTWString text;
    for (int32_t i = 0; i < m_chosen.GetCount(); ++i) {
        const int32_t at = m_targetNames.FindKey(m_chosen.GetAt(i));
        if (i)
            text.Append(u",");
        if (at >= 0)
            text.Append(*m_targetNames.GetTextAt(at));
    }
    if (m_targetField)
        m_targetField->SetText(text);
}

// Puts the user-defined entry at index 0 with key 0, then, only if something is stored, a
// separator with key -1, then the stored configurations. With two stored ones the list has four
// entries and the first stored one is at index 2.
void PalDocSynchConfig::FillConfigurations() {
    LBArray2 stored;
    m_dialog.GetConfigurations().FillList(stored);
    ZTDiscard(m_entries.Reset(0), "an empty list");
    ZTDiscard(m_entries.Add(GetTextById(kTextUserDefined), 0), "only a failed allocation leaves an entry out");
    if (stored.GetCount() > 0)
        ZTDiscard(m_entries.Add(ZTWString(u"-"), -1), "as above");
    for (int32_t i = 0; i < stored.GetCount(); ++i)
        ZTDiscard(m_entries.Add(*stored.GetTextAt(i), stored.GetKeyAt(i)), "as above");
    if (m_popup)
        m_popup->SetItems(m_entries, 0);
}

void PalDocSynchConfig::InitControls() {
    // The field only displays the choice; changes go through the button beside it.
    if (m_targetField)
        m_targetField->Enable(0);
    // An error is reported but does not stop the set-up, so the tab still opens with the names
    // that could be read.
    if (const int32_t rc = ReadTargetNames())
        IxErrorAlert(rc);
    ShowTargets();
    FillConfigurations();
    UpdateControls();
}

// The selection dialog works on a copy of the chosen keys. They are copied back only when it was
// closed with OK, so cancelling or an error keeps the earlier choice.
void PalDocSynchConfig::ChooseTargets() {
    ZTKeyArr chosen;
    ZTDiscard(chosen.AssignKeys(m_chosen), "only a failed allocation preselects fewer");
    DlgSelect select(kTextSelectVariants);
    int32_t rc = select.Init(m_targetNames, &chosen, kTextVariantsColumn, kSelectionFlags, ZTWString());
    if (rc == 0)
        rc = select.DoModal();
    if (rc)
        IxErrorAlert(rc);
    else if (select.GetResult() == select.GetOkButtonId())
        ZTDiscard(m_chosen.AssignKeys(chosen), "only a failed allocation chooses fewer variants");
    ShowTargets();
    UpdateControls();
}

void PalDocSynchConfig::SaveAs() {
    DlgEditText ask(DlgEditText::kTextMode);
    ask.titleTextId = kTextSaveTitle;
    ask.maxLength = kMaxNameLength;
    if (ask.DoModal() != 0 || ask.GetResult() != ask.GetOkButtonId())
        return;
    // Key 0 stands for a new configuration. The loop skips the user-defined entry by starting at 1
    // and the separator by requiring a positive key, so typing "-" does not match the separator.
    int32_t key = 0;
    for (int32_t i = 1; i < m_entries.GetCount(); ++i)
        if (*m_entries.GetTextAt(i) == ask.text && m_entries.GetKeyAt(i) > 0)
            key = m_entries.GetKeyAt(i);
    // An existing name is overwritten under its own key, and only after a Yes; a new name is saved
    // without a question.
    if (key != 0 && IxModalAlert(WithName(kTextAskOverwrite, ask.text), IxAlertYes | IxAlertNo, 0, IxAlertNo) != IxAlertYes)
        return;
    synchronizeData options;
    ZTObjArr users, groups;
    m_dialog.ReadShownSettings(options, users, groups);
    // Save takes the key by reference, so the calls below use the value it leaves there, which
    // matters when a new configuration started from 0.
    if (const int32_t rc = m_dialog.GetConfigurations().Save(key, ask.text, options, users, groups)) {
        IxErrorAlert(rc);
        return;
    }
    // The list has to be refilled before SelectEntry, which searches m_entries for the key.
    FillConfigurations();
    SelectEntry(key);
    m_dialog.SelectConfiguration(key);
}

// Key 0 has no stored configuration behind it and is ignored. The name is looked up just for the
// question and is empty if the key is not listed.
void PalDocSynchConfig::Delete(int32_t key) {
    if (key == 0)
        return;
    const int32_t at = m_entries.FindKey(key);
    const ZTWString name = at >= 0 ? *m_entries.GetTextAt(at) : ZTWString();
    if (IxModalAlert(WithName(kTextAskDelete, name), IxAlertYes | IxAlertNo, 0, IxAlertNo) != IxAlertYes)
        return;
    if (const int32_t rc = m_dialog.GetConfigurations().Delete(key)) {
        IxErrorAlert(rc);
        return;
    }
    FillConfigurations();
    // The deleted key no longer exists, so the dialog goes back to the user-defined settings.
    m_dialog.SelectConfiguration(0);
    UpdateControls();
}

// Save acts only on the user-defined entry and Delete only on a later one, the same conditions
// UpdateControls uses to enable the buttons.
void PalDocSynchConfig::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    const int32_t index = m_popup ? m_popup->GetSelectedIndex() : 0;
    if (widgetId == view_pal_doc_synch_config::kButton)
        ChooseTargets();
    else if (widgetId == view_pal_doc_synch_config::kNamePopup)
        m_dialog.SelectConfiguration(GetCurrentKey());
    else if (widgetId == view_pal_doc_synch_config::kSave && index == 0)
        SaveAs();
    else if (widgetId == view_pal_doc_synch_config::kDelete && index > 0)
        Delete(GetCurrentKey());
    // The selection is read afresh here because the action above may have changed it.
    UpdateControls();
}

void PalDocSynchConfig::UpdateControls() {
    const int32_t index = m_popup ? m_popup->GetSelectedIndex() : 0;
    EnableControl(view_pal_doc_synch_config::kSave, index == 0 ? 1 : 0);
    EnableControl(view_pal_doc_synch_config::kDelete, index > 0 ? 1 : 0);
    m_dialog.UpdateControls();
}
