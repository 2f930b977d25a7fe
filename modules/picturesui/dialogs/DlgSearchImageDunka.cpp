/*
 * Collects search terms on three tabs, one for articles and two name tabs for logos and symbols
 * that share their code, and on OK writes the terms of the tab in front into the caller's search
 * data. Each tab loads, saves, empties and stores its own fields; the dialog switches tabs, keeps
 * the changed flag and picks the tab that stores. A user's change in a tab sets that flag through
 * the dialog, and without it neither the tabs nor the dialog save settings. A name that is too
 * short keeps the dialog open.
 */
#include "modules/picturesui/dialogs/DlgSearchImageDunka.h"

#include "app/ui/AttachControls.h"
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxWindowManager.h"
#include "modules/pictures/connectors/DunkaAttrType.h"
#include "modules/pictures/connectors/DunkaSearchData.h"

#include <new>

namespace dlg_search_image_dunka {

constexpr int32_t Text(int32_t id) {
    return (176 << 16) | id;
}
constexpr int32_t kNoneText = (6 << 16) | 6;
constexpr int32_t kDashText = (6 << 16) | 10;
constexpr int32_t kMinNameLength = 3;

// The framework reports a control's own changes as 1 and 2; other codes are host changes no
// control took, such as the echo of a text the window set itself, and change nothing the user did.
bool IsControlChange(int32_t event) {
    return event == 1 || event == 2;
}

// Settings texts are 8-bit, in the default code page.
ZTWString ReadText(ZTWConfig &config, const char *key) {
    ZTString value;
    ZTDiscard(config.GetStringA(key, value, 0, ""), "a missing key is an empty field");
    return ZTStringToWide(value, 0);
}

void WriteText(ZTWConfig &config, const char16_t *key, const ZTWString &text) {
    ZTDiscard(config.SetStringA(ZTWString(key), ZTWideToString(text, 0), 0), "an unsaved term is typed again");
}

ZTWString TextOf(const IxEdit *edit) {
    ZTWString text;
    if (edit)
        edit->GetText(text);
    return text;
}

// An empty name searches by the other terms; one or two characters would find too much.
bool NameAccepted(const ZTWString &name) {
    return name.GetLength() == 0 || name.GetLength() >= kMinNameLength;
}

// The window framework lists a built sub-panel and releases it; one it never built is ours.
template <class Tab>
void ReleaseTab(Tab *tab, int32_t windowId) {
    // Ownership is decided by identity: only if the window registered under the id is this very
    // object is it left to the framework, and deleting it here as well would free it twice. With
    // no window manager, or with none or another object under the id, the tab is deleted here.
    IxWindowManager *windows = IxWindowManager::Get();
    if (tab && !(windows && windows->FindWindow(windowId) == tab))
        delete tab;
}

} // namespace dlg_search_image_dunka

namespace dsid = dlg_search_image_dunka;

// --- article tab ---

PalSearchImageDunkaArticle::PalSearchImageDunkaArticle(DlgSearchImageDunka &dialog)
    : IxPallete(kWindowId, kResourceId, DlgSearchImageDunka::kWindowId, 3, kTitleText, -1), m_dialog(dialog) {}

PalSearchImageDunkaArticle::~PalSearchImageDunkaArticle() = default;

void PalSearchImageDunkaArticle::CreateControls() {
    auto *articleNoLabel = new (std::nothrow) IxStaticText(this, kArticleNoLabel, dsid::Text(5));
    auto *articleNo = new (std::nothrow) IxEdit(this, kArticleNo, 0);
    auto *nameLabel = new (std::nothrow) IxStaticText(this, kNameLabel, dsid::Text(6));
    auto *name = new (std::nothrow) IxEdit(this, kName, 0);
    auto *startsWith = new (std::nothrow) IxCheckBox(this, kStartsWith, dsid::Text(7));
    auto *attributeLabel = new (std::nothrow) IxStaticText(this, kAttributeLabel, dsid::Text(8));
    auto *attribute = new (std::nothrow) IxPopup(this, kAttribute);
    auto *valueLabel = new (std::nothrow) IxStaticText(this, kValueLabel, dsid::Text(9));
    auto *value = new (std::nothrow) IxEdit(this, kValue, 0);
    if (!articleNoLabel || !articleNo || !nameLabel || !name || !startsWith || !attributeLabel || !attribute ||
        !valueLabel || !value) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    if (AttachControls({articleNo, articleNoLabel, nameLabel, attributeLabel, valueLabel, name, startsWith, attribute,
                        value}))
        return;
    // All six are set together after a successful attach. That is why LoadSettings, SaveSettings
    // and ResetFields test only m_articleNo and then use the rest without a check; a control added
    // here has to follow the same rule.
    m_articleNo = articleNo;
    m_name = name;
    m_startsWith = startsWith;
    m_attribute = attribute;
    m_valueLabel = valueLabel;
    m_value = value;
}

// m_entries runs in step with the popup and gives the key behind each position. With two types of
// ids 40 and 55 the positions 0 to 3 hold the keys 0, -1, 40 and 55. Empty slots in the type list
// are skipped, so a position cannot be turned into an index of that list; Store goes through the
// key.
void PalSearchImageDunkaArticle::InitControls() {
    if (!m_attribute)
        return;
    m_entries.Clear();
    int32_t rc = m_entries.Add(GetTextById(dsid::kNoneText), 0);
    if (rc == 0)
        rc = m_entries.Add(GetTextById(dsid::kDashText), -1);
    if (m_attributes)
        for (const auto &type : m_attributes->types)
            if (rc == 0 && type)
                rc = m_entries.Add(ZTStringToWide(type->displayText, 0), type->attributeId);
    if (rc != 0)
        IxErrorAlert(rc);
    // A failed Add stops the filling but not the dialog: the entries added so far are still shown.
    m_attribute->SetItems(m_entries, 0);
    ShowValue(false);
    m_articleNo->SetFocus();
}

void PalSearchImageDunkaArticle::ShowValue(bool shown) {
    if (m_valueLabel)
        m_valueLabel->Show(shown ? 1 : 0);
    if (m_value)
        m_value->Show(shown ? 1 : 0);
}

void PalSearchImageDunkaArticle::SetAttributeIndex(int32_t index) {
    // A stored position can lie beyond a list that is shorter this time: with four entries, 4 or
    // -1 is ignored and the selection stays.
    if (!m_attribute || index < 0 || index >= m_attribute->GetCount())
        return;
    if (m_attribute->GetSelectedIndex() != index)
        m_attribute->SetSelectedIndex(index);
    // Position 0 is no attribute, so the value is emptied before the field is hidden; text left
    // there would reappear when another attribute is picked.
    if (index == 0 && m_value)
        m_value->SetText(ZTWString());
    ShowValue(index != 0);
}

void PalSearchImageDunkaArticle::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!dsid::IsControlChange(event))
        return;
    if (widgetId == kAttribute && m_attribute)
        ShowValue(m_attribute->GetSelectedIndex() > 0);
    m_dialog.SetChanged(1);
    m_dialog.UpdateControls();
}

void PalSearchImageDunkaArticle::UpdateControls() {
    m_dialog.UpdateControls();
}

void PalSearchImageDunkaArticle::LoadSettings(ZTWConfig &config) {
    if (!m_articleNo)
        return;
    m_articleNo->SetText(dsid::ReadText(config, "ArticleNo"));
    m_name->SetText(dsid::ReadText(config, "Name"));
    int32_t flag = 0;
    ZTDiscard(config.GetBool("StartsWith", flag, 0), "missing: off");
    m_startsWith->SetChecked(flag ? 1 : 0);
    int32_t index = 0;
    ZTDiscard(config.GetLong("Attribute", index, 0), "missing: no attribute");
    SetAttributeIndex(index);
    // Comes after the attribute, because SetAttributeIndex(0) empties this field.
    m_value->SetText(dsid::ReadText(config, "Value"));
}

void PalSearchImageDunkaArticle::SaveSettings(ZTWConfig &config) {
    if (!m_dialog.IsChanged() || !m_articleNo)
        return;
    dsid::WriteText(config, u"ArticleNo", dsid::TextOf(m_articleNo));
    dsid::WriteText(config, u"Name", dsid::TextOf(m_name));
    ZTDiscard(config.SetBool(ZTWString(u"StartsWith"), m_startsWith->IsChecked()), "an unsaved term is typed again");
    // The position in the popup is stored, not the attribute's id; LoadSettings passes it back to
    // SetAttributeIndex, which checks the range.
    ZTDiscard(config.SetLong(ZTWString(u"Attribute"), m_attribute->GetSelectedIndex()),
              "an unsaved term is typed again");
    dsid::WriteText(config, u"Value", dsid::TextOf(m_value));
}

void PalSearchImageDunkaArticle::ResetFields() {
    if (!m_articleNo)
        return;
    m_articleNo->SetText(ZTWString());
    m_name->SetText(ZTWString());
    m_value->SetText(ZTWString());
    m_startsWith->SetChecked(0);
    SetAttributeIndex(0);
}

bool PalSearchImageDunkaArticle::Store(DunkaSearchData &data) const {
    const ZTWString name = dsid::TextOf(m_name);
    if (!dsid::NameAccepted(name))
        return false;
    data.SetName(name);
    data.SetArticleNo(dsid::TextOf(m_articleNo));
    data.SetIgnoreCase(1);
    data.SetStartsWith(m_startsWith && m_startsWith->IsChecked() ? 1 : 0);
    data.SetSearchType(DunkaSearchData::kArticleSearch);
    const int32_t index = m_attribute ? m_attribute->GetSelectedIndex() : 0;
    const int32_t key = index >= 0 && index < m_entries.GetCount() ? m_entries.GetKeyAt(index) : 0;
    _AttrType *chosen = nullptr;
    // "-" (key -1) names no attribute of the set: it writes no criterion, as "<none>" does.
    if (key != 0 && m_attributes)
        for (const auto &type : m_attributes->types)
            if (type && type->attributeId == key)
                chosen = type.get();
    // chosen stays owned by m_attributes. If two types had the same id the last one would be
    // taken, and without a match the typed value is dropped along with the attribute.
    ZTDiscard(data.SetAttribute(chosen, chosen ? dsid::TextOf(m_value) : ZTWString()),
              "one criterion always fits the search data's list");
    return true;
}

// --- logo and symbol tabs ---

PalSearchImageDunkaName::PalSearchImageDunkaName(DlgSearchImageDunka &dialog, int32_t windowId, int32_t resourceId,
                                                 int32_t titleText, int32_t firstWidget, int32_t searchType)
    : IxPallete(windowId, resourceId, DlgSearchImageDunka::kWindowId, 3, titleText, -1), m_dialog(dialog),
      m_firstWidget(firstWidget), m_searchType(searchType) {}

PalSearchImageDunkaName::~PalSearchImageDunkaName() = default;

// The three controls take consecutive ids from m_firstWidget: with 10 the label is 10, the name
// field 11 and the check box 12. One class can thus serve both tabs, but the view's ids have to
// keep that order.
void PalSearchImageDunkaName::CreateControls() {
    auto *label = new (std::nothrow) IxStaticText(this, m_firstWidget, dsid::Text(6));
    auto *name = new (std::nothrow) IxEdit(this, m_firstWidget + 1, 0);
    auto *startsWith = new (std::nothrow) IxCheckBox(this, m_firstWidget + 2, dsid::Text(7));
    if (!label || !name || !startsWith) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    if (AttachControls({name, label, startsWith}))
        return;
    // Null until attached; m_name alone stands for both in the checks of LoadSettings,
    // SaveSettings and ResetFields.
    m_name = name;
    m_startsWith = startsWith;
}

void PalSearchImageDunkaName::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)widgetId;
    if (!dsid::IsControlChange(event))
        return;
    m_dialog.SetChanged(1);
    m_dialog.UpdateControls();
}

void PalSearchImageDunkaName::UpdateControls() {
    m_dialog.UpdateControls();
}

void PalSearchImageDunkaName::LoadSettings(ZTWConfig &config) {
    if (!m_name)
        return;
    m_name->SetText(dsid::ReadText(config, "Name"));
    int32_t flag = 0;
    ZTDiscard(config.GetBool("StartsWith", flag, 0), "missing: off");
    m_startsWith->SetChecked(flag ? 1 : 0);
}

// Returns without writing when nothing was changed, so the stored terms survive a dialog that was
// only opened and closed.
void PalSearchImageDunkaName::SaveSettings(ZTWConfig &config) {
    if (!m_dialog.IsChanged() || !m_name)
        return;
    dsid::WriteText(config, u"Name", dsid::TextOf(m_name));
    ZTDiscard(config.SetBool(ZTWString(u"StartsWith"), m_startsWith->IsChecked()), "an unsaved term is typed again");
}

void PalSearchImageDunkaName::ResetFields() {
    if (!m_name)
        return;
    m_name->SetText(ZTWString());
    m_startsWith->SetChecked(0);
}

bool PalSearchImageDunkaName::Store(DunkaSearchData &data) const {
    const ZTWString name = dsid::TextOf(m_name);
    if (!dsid::NameAccepted(name))
        return false;
    data.SetName(name);
    // The article number and, below, the attribute are emptied because the data may still hold
    // them from an article search.
    data.SetArticleNo(ZTWString());
    data.SetIgnoreCase(1);
    data.SetStartsWith(m_startsWith && m_startsWith->IsChecked() ? 1 : 0);
    data.SetSearchType(m_searchType);
    ZTDiscard(data.SetAttribute(static_cast<_AttrType *>(nullptr), ZTWString()), "emptying always succeeds");
    return true;
}

// --- the dialog ---

DlgSearchImageDunka::DlgSearchImageDunka() : IxDialog(kWindowId, kResourceId, kTitleText, 0) {}

// Matters for a dialog whose tabs were created but never built as windows, as after a failed
// CreateControls; ReleaseTab ignores null.
DlgSearchImageDunka::~DlgSearchImageDunka() {
    dsid::ReleaseTab(m_article, PalSearchImageDunkaArticle::kWindowId);
    dsid::ReleaseTab(m_logo, PalSearchImageDunkaLogo::kWindowId);
    dsid::ReleaseTab(m_symbol, PalSearchImageDunkaSymbol::kWindowId);
}

// Both pointers are kept and what they point to is not copied, so it must outlive the dialog.
// Before CreateControls there is no article tab yet; it gets the attributes there from
// m_attributes.
void DlgSearchImageDunka::SetSearchContext(DunkaSearchData *data, const _RefSysAttrTypes *attributes) {
    m_data = data;
    m_attributes = attributes;
    if (m_article)
        m_article->SetAttributes(attributes);
}

void DlgSearchImageDunka::CreateControls() {
    auto *rider = new (std::nothrow) IxRider(this, kRider);
    // The tabs go straight into members, ahead of the check, so the destructor finds them if the
    // set-up fails. The other controls stay in locals until they are attached.
    m_article = new (std::nothrow) PalSearchImageDunkaArticle(*this);
    m_logo = new (std::nothrow) PalSearchImageDunkaLogo(*this);
    m_symbol = new (std::nothrow) PalSearchImageDunkaSymbol(*this);
    auto *reset = new (std::nothrow) IxButton(this, kReset, dsid::Text(2));
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    if (!rider || !m_article || !m_logo || !m_symbol || !reset || !ok || !cancel) {
        IxErrorAlert(ZTErr::ALLOCERR);
        EndDialog();
        return;
    }
    if (AttachControls({rider, reset, ok, cancel})) {
        EndDialog();
        return;
    }
    m_rider = rider;
    m_reset = reset;
    m_ok = ok;
    m_cancel = cancel;
    m_rider->AddTab(PalSearchImageDunkaArticle::kWindowId);
    m_rider->AddTab(PalSearchImageDunkaLogo::kWindowId);
    m_rider->AddTab(PalSearchImageDunkaSymbol::kWindowId);
    m_article->SetAttributes(m_attributes);
    m_rider->SelectTab(PalSearchImageDunkaArticle::kWindowId);
    m_shownTab = PalSearchImageDunkaArticle::kWindowId;
}

void DlgSearchImageDunka::InitControls() {
    if (m_ok)
        m_ok->Enable(1);
    if (m_reset)
        m_reset->Enable(1);
}

void DlgSearchImageDunka::SetChanged(int32_t flag) {
    m_changed = flag ? 1 : 0;
    if (m_reset)
        m_reset->Enable(m_changed);
}

int32_t DlgSearchImageDunka::GetCurrentTab() const {
    return m_rider ? m_rider->GetCurrentTab() : 0;
}

void DlgSearchImageDunka::SelectTab(int32_t tabId) {
    if (!m_rider)
        return;
    m_rider->ShowTab(tabId);
    // Read back from the rider instead of taken from tabId, so that it matches the tab in front
    // even if the switch did not happen; OnControlEvent compares against it.
    m_shownTab = GetCurrentTab();
}

void DlgSearchImageDunka::UpdateControls() {
    if (m_ok)
        m_ok->Enable(1);
}

void DlgSearchImageDunka::OnControlEvent(int32_t widgetId, int32_t event) {
    // OK and Cancel are left out because counting them as changes could let a cancelled dialog
    // save: OnCancel clears the flag, and a later event for the button would set it again.
    if (!dsid::IsControlChange(event) || widgetId == GetOkButtonId() || widgetId == GetCancelButtonId())
        return;
    UpdateControls();
    if (widgetId == kRider) {
        // The tab the dialog itself chose on opening is no change of the user's.
        const int32_t shown = GetCurrentTab();
        if (shown == m_shownTab)
            return;
        m_shownTab = shown;
    } else if (widgetId == kReset) {
        // The emptied terms are stored at once; the press itself counts as a change.
        ResetFields();
    }
    SetChanged(1);
}

void DlgSearchImageDunka::ResetFields() {
    if (m_article)
        m_article->ResetFields();
    if (m_logo)
        m_logo->ResetFields();
    if (m_symbol)
        m_symbol->ResetFields();
    // Without a UI config the fields are emptied all the same, and only the storing is left out.
    if (ZTWConfig *config = ApplicationUiConfig()) {
        IxPallete *tabs[] = {m_article, m_logo, m_symbol};
        for (IxPallete *tab : tabs) {
            if (!tab)
                continue;
            // Each tab has to write under its own section: all three use the keys Name and
            // StartsWith and would otherwise overwrite one another.
            ZTDiscard(config->SetSection(tab->GetClassName()), "a section not chosen keeps the tab's old terms");
            tab->SaveSettings(*config);
        }
        ZTDiscard(config->SetSection(GetClassName()), "a section not chosen shows the article tab");
        LoadSettings(*config);
    }
    // Has to stay behind the loop, because a tab's SaveSettings returns at once while the flag is
    // 0.
    SetChanged(0);
}

void DlgSearchImageDunka::OnOk() {
    if (!m_data) {
        IxDialog::OnOk();
        return;
    }
    // Each tab checks its name before it writes anything: a refused name leaves the data as it was.
    DunkaSearchData &terms = *m_data;
    const int32_t tab = GetCurrentTab();
    bool accepted = false;
    // A current tab that is neither logo nor symbol, including the 0 returned without a rider, is
    // treated as the article tab.
    if (tab == PalSearchImageDunkaLogo::kWindowId && m_logo)
        accepted = m_logo->Store(terms);
    else if (tab == PalSearchImageDunkaSymbol::kWindowId && m_symbol)
        accepted = m_symbol->Store(terms);
    else if (m_article)
        accepted = m_article->Store(terms);
    // Returning without the base call keeps the dialog open, so the name can be corrected.
    if (!accepted) {
        IxErrorAlert(kTooShort);
        return;
    }
    IxDialog::OnOk();
}

void DlgSearchImageDunka::OnCancel() {
    // Cleared before the base class handles the cancel: while the flag is 0 the SaveSettings
    // methods write nothing, so a save on closing does not store the terms typed before it.
    SetChanged(0);
    IxDialog::OnCancel();
}

void DlgSearchImageDunka::LoadSettings(ZTWConfig &config) {
    if (!m_rider)
        return;
    // The class name of the tab in front is the default for Tab, so with nothing stored the tab
    // does not change.
    ZTWString current;
    if (GetCurrentTab() == PalSearchImageDunkaLogo::kWindowId && m_logo)
        current = m_logo->GetClassName();
    else if (GetCurrentTab() == PalSearchImageDunkaSymbol::kWindowId && m_symbol)
        current = m_symbol->GetClassName();
    else if (m_article)
        current = m_article->GetClassName();
    ZTString stored;
    // The converted default is a temporary whose text is valid only until this statement ends, so
    // its pointer must not be moved into a variable.
    ZTDiscard(config.GetStringA("Tab", stored, 0, ZTWideToString(current, 0).GetText()), "missing: the current tab");
    const ZTWString name = ZTStringToWide(stored, 0);
    // A stored name that fits neither the logo nor the symbol tab opens the article tab.
    int32_t tab = PalSearchImageDunkaArticle::kWindowId;
    if (m_logo && name.Compare(m_logo->GetClassName()) == 0)
        tab = PalSearchImageDunkaLogo::kWindowId;
    else if (m_symbol && name.Compare(m_symbol->GetClassName()) == 0)
        tab = PalSearchImageDunkaSymbol::kWindowId;
    SelectTab(tab);
}

void DlgSearchImageDunka::SaveSettings(ZTWConfig &config) {
    if (!m_changed)
        return;
    // The tab is stored by class name, which LoadSettings compares, so its window id can change
    // without touching the settings. The terms are not written here; each tab saves its own.
    ZTWString current;
    const int32_t tab = GetCurrentTab();
    if (tab == PalSearchImageDunkaArticle::kWindowId && m_article)
        current = m_article->GetClassName();
    else if (tab == PalSearchImageDunkaLogo::kWindowId && m_logo)
        current = m_logo->GetClassName();
    else if (tab == PalSearchImageDunkaSymbol::kWindowId && m_symbol)
        current = m_symbol->GetClassName();
    dsid::WriteText(config, u"Tab", current);
}

namespace dlg_search_image_dunka {

int32_t RunDialog(DunkaSearchData &data, const _RefSysAttrTypes *attributes, int32_t &ended) {
    // ended keeps 0 when the result is neither button's id, as well as on an error. The dialog
    // writes data only in OnOk, so another way out leaves it as it came.
    ended = 0;
    DlgSearchImageDunka dialog;
    dialog.SetSearchContext(&data, attributes);
    if (const int32_t rc = dialog.DoModal())
        return rc;
    const int32_t result = dialog.GetResult();
    if (result == dialog.GetOkButtonId())
        ended = DlgSearchImageDunkaHook::kOk;
    else if (result == dialog.GetCancelButtonId())
        ended = DlgSearchImageDunkaHook::kCancel;
    return 0;
}

} // namespace dlg_search_image_dunka

DlgSearchImageDunkaHook SearchImageDunkaDialogRoutines() {
    DlgSearchImageDunkaHook hook;
    hook.run = dlg_search_image_dunka::RunDialog;
    return hook;
}
