/*
 * Lets the user pick shops for an export by narrowing them from project type to project, and hands
 * back shop keys plus one job setting. LoadData reads the shops, project types and export settings
 * once; SelectProjectType then turns the shops that fit one type into entries, and FillShopList
 * turns the entries that fit one project into list rows. Each row carries its position in entries
 * as its key, so the selection means something only while entries stays unchanged. OnOk resolves
 * the selected positions into shop keys, and GetResult copies them out afterwards.
 */
#include "modules/automationui/DlgSelectShop.h"

#include "app/contracts/IModuleApp.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/ModContextPtr.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "data/views/SelectShop.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/jseData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/shoData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxControlManager.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/proxies/ClientJseMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ClientShoMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <map>
#include <new>

namespace dlg_select_shop {

constexpr int32_t kTextAllProjects = (6 << 16) | 5;
constexpr int32_t kTextShopName = (6 << 16) | 33;
constexpr int32_t kTextOneShop = (6 << 16) | 1815;
constexpr int32_t kTextShops = (6 << 16) | 1816;
// shomtys: every project type, bound to a project type, bound to a project.
constexpr int16_t kShopEverywhere = 0;
constexpr int16_t kShopOfProjectType = 100;
constexpr int16_t kShopOfProject = 130;

} // namespace dlg_select_shop

using namespace dlg_select_shop;

DlgSelectShop::DlgSelectShop(IModuleApp *app) : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_app(app) {}

DlgSelectShop::~DlgSelectShop() {
    // The list box was given the address of m_model, a member that is destroyed before the
    // IxDialog base part, so the link is cut while both still exist.
    if (m_list)
        m_list->SetListData(nullptr);
}

// Copies what OnOk collected. Until OnOk has run, the list is empty and the setting is 0. The
// return value is the error code of the copy, not the button that closed the dialog.
int32_t DlgSelectShop::GetResult(ZTObjArr &target, int32_t &setting) const {
    setting = jobSetting;
    return target.CopyFrom(chosenShops);
}

void DlgSelectShop::CreateControls() {
    auto *typeLabel = new (std::nothrow) IxStaticText(this, view_select_shop::kProjectType, (6 << 16) | 61);
    m_typePopup = new (std::nothrow) IxPopup(this, view_select_shop::kProjectTypes);
    auto *projectLabel = new (std::nothrow) IxStaticText(this, view_select_shop::kProject, (6 << 16) | 63);
    m_projectPopup = new (std::nothrow) IxPopup(this, view_select_shop::kProjects);
    m_list = new (std::nothrow) IxListBox(this, view_select_shop::kShops);
    auto *settingLabel = new (std::nothrow) IxStaticText(this, view_select_shop::kSettingsLabel, (273 << 16) | 2);
    m_settingPopup = new (std::nothrow) IxPopup(this, view_select_shop::kSettings);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    // The controls are attached only when every allocation succeeded; a single null turns the
    // whole set into ALLOCERR.
    const int32_t rc = typeLabel && m_typePopup && projectLabel && m_projectPopup && m_list && settingLabel &&
                               m_settingPopup && ok && cancel
                           ? AttachControls({typeLabel, m_typePopup, projectLabel, m_projectPopup, m_list,
                                             settingLabel, m_settingPopup, ok, cancel})
                           : ZTErr::ALLOCERR;
    // After a failure all control members are null together. InitControls and UpdateControls rely
    // on this: they test m_list alone and then use the popups without a check of their own.
    if (rc != 0) {
        m_typePopup = m_projectPopup = m_settingPopup = nullptr;
        m_list = nullptr;
        IxErrorAlert(rc);
    }
}

// Fills shops, projectTypes and jobSettings, in that order, and stops at the first error, so the
// lists after it stay empty. Without an application or a factory it returns 0 and leaves all three
// empty.
int32_t DlgSelectShop::LoadData() {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ZTObjArr all;
    if (const int32_t rc = ClientShoMgr(factory).LoadAll(all); rc != 0)
        return rc;
    // Only rows whose shoshokeyi is 0 are kept; a row that refers to another key there is not
    // offered.
    for (int32_t i = 0; i < all.GetCount(); ++i)
        if (static_cast<const shoData *>(all.GetAt(i))->shoshokeyi == 0)
            if (const int32_t rc = shops.Add(*all.GetAt(i)); rc != 0)
                return rc;
    // The user's project types, named in the current language; a user without any sees them all.
    LanguageContext language;
    // Without a module context the language keeps its default values, and the type names are
    // requested with those.
    if (ModContextPtr context; context)
        context->GetLanguage(language);
    ZTObjArr types;
    if (const int32_t rc = ClientKtyMgr(factory).LoadKeyNamesByUser(ClientRightsMgr(factory).GetUserKey(),
                                                                    language.m_contentLanguage, types);
        rc != 0)
        return rc;
    if (types.GetCount() == 0)
        if (const int32_t rc = ClientKtyMgr(factory).LoadAllKeyNames(language.m_contentLanguage, types); rc != 0)
            return rc;
    for (int32_t i = 0; i < types.GetCount(); ++i) {
        const auto *type = static_cast<const KeyNameData *>(types.GetAt(i));
        if (const int32_t rc = projectTypes.Add(type->_aName, type->_nKey); rc != 0)
            return rc;
    }
    if (const int32_t rc = projectTypes.SortByText(1); rc != 0)
        return rc;
    ZTObjArr settings;
    if (const int32_t rc = ClientJseMgr(factory).SelectAllJobSettings(settings); rc != 0)
        return rc;
    for (int32_t i = 0; i < settings.GetCount(); ++i) {
        const auto *setting = static_cast<const jseData *>(settings.GetAt(i));
        // Settings of other job types are left out. The popup therefore offers settings of type 31
        // only, and an empty list here keeps OK disabled.
        if (setting->jsetyps == kShopExportType)
            if (const int32_t rc = jobSettings.Add(setting->jsebezc, setting->jsekeyi); rc != 0)
                return rc;
    }
    return jobSettings.SortByText(1);
}

// Loads the data, fills the popups and connects the list to its model. An error is held back until
// the end, so whatever was loaded before it is still shown and the controls still get a consistent
// state.
void DlgSelectShop::InitControls() {
    if (!m_list)
        return;
    int32_t rc = LoadData();
    if (projectTypes.GetCount() > 0)
        m_typePopup->SetItems(projectTypes, 0);
    if (jobSettings.GetCount() > 0)
        m_settingPopup->SetItems(jobSettings, 0);
    // The first type is loaded directly rather than through a control event. projectType starts at
    // -1, so a first key such as 7 differs from it and passes the early return in
    // SelectProjectType.
    if (rc == 0 && projectTypes.GetCount() > 0)
        rc = SelectProjectType(projectTypes.GetKeyAt(0));
    m_list->SetDisplayParams(kTextOneShop, kTextShops);
    // Several shops may be chosen at once: Ctrl and Shift clicks extend the selection.
    m_model.m_cellClickOption = 1;
    m_list->SetListData(&m_model);
    m_list->SelectAll(0);
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

// Rebuilds projects and entries for one project type and then shows the shops of all its projects.
// Choosing the current type again returns at once, which keeps the chosen project and the selected
// shops.
int32_t DlgSelectShop::SelectProjectType(int32_t key) {
    if (key == projectType)
        return 0;
    projects.Clear();
    entries.clear();
    // The selected row keys are positions in entries, which has just been emptied, so the
    // selection must go as well.
    if (m_list)
        m_list->SelectAll(0);
    projectType = key;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ZTObjArr rows;
    if (const int32_t rc = ClientKvtMgr(factory).LoadByKty(ktyKeyObj(key), rows); rc != 0)
        return rc;
    // The variant types of this project type serve two purposes below: they supply the text shown
    // behind a shop name, and a shop whose variant type is not among them is dropped.
    LBArray2 variantTypes;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *type = static_cast<const kvtData *>(rows.GetAt(i));
        if (const int32_t rc = variantTypes.Add(type->kvtbezc, type->kvtkeyi); rc != 0)
            return rc;
    }
    ZTObjArr catalogues;
    if (const int32_t rc = ClientKatMgr(factory).LoadByType(ktyKeyObj(key), catalogues); rc != 0)
        return rc;
    for (int32_t i = 0; i < catalogues.GetCount(); ++i) {
        const auto *project = static_cast<const katData *>(catalogues.GetAt(i));
        if (const int32_t rc = projects.Add(project->katbezc, project->katkeyi); rc != 0)
            return rc;
    }
    if (const int32_t rc = projects.SortByText(1); rc != 0)
        return rc;
    // Inserted after the sort so that it stays on top whatever the project names are. Its key 0 is
    // the value that FillShopList takes as no restriction.
    if (const int32_t rc = projects.InsertAt(0, GetTextById(kTextAllProjects), 0); rc != 0)
        return rc;
    if (m_projectPopup)
        m_projectPopup->SetItems(projects, 0);
    // The variant type of each project variant looked up once in this call.
    std::map<int32_t, int32_t> typeOfVariant;
    // Each shop is matched by shomtys, and one that does not fit the type is skipped with
    // continue. Shops valid everywhere pass unchanged, with variantType and project left at 0.
    for (int32_t i = 0; i < shops.GetCount(); ++i) {
        const auto *shop = static_cast<const shoData *>(shops.GetAt(i));
        ShopEntry entry;
        entry.shop = shop->shokeyi;
        entry.shopVariant = shop->shovarkeyi;
        entry.name = shop->shobezc;
        if (shop->shomtys == kShopEverywhere) {
            // Neither variant type nor project.
        } else if (shop->shomtys == kShopOfProjectType) {
            // For this kind shomaskeyi holds a project type key. With key 7, a shop bound to 7
            // stays and one bound to 8 is skipped.
            if (shop->shomaskeyi != key)
                continue;
            // Here shovarkeyi is already a variant type key and can be looked up directly, unlike
            // in the project branch below; 0 means no variant type.
            if (shop->shovarkeyi != 0) {
                const int32_t at = variantTypes.FindKey(shop->shovarkeyi);
                if (at < 0)
                    continue;
                entry.variantType = shop->shovarkeyi;
                entry.variantTypeText = *variantTypes.GetTextAt(at);
            }
        } else if (shop->shomtys == kShopOfProject) {
            // The project must be one of those loaded for the current type, so this lookup depends
            // on projects having been filled first.
            if (projects.FindKey(shop->shomaskeyi) < 0)
                continue;
            entry.project = shop->shomaskeyi;
            if (shop->shovarkeyi != 0) {
                // For a shop of a project, shovarkeyi names a project variant, whose row has to be
                // loaded to learn its variant type. Shops that share a variant cost one load.
                auto found = typeOfVariant.find(shop->shovarkeyi);
                if (found == typeOfVariant.end()) {
                    kavData variant;
                    if (const int32_t rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(shop->shovarkeyi), variant); rc != 0)
                        return rc;
                    found = typeOfVariant.emplace(shop->shovarkeyi, variant.kavkvtkeyi).first;
                }
                const int32_t at = variantTypes.FindKey(found->second);
                if (at < 0)
                    continue;
                entry.variantType = found->second;
                entry.variantTypeText = *variantTypes.GetTextAt(at);
            }
        } else {
            continue;
        }
        entries.push_back(entry);
    }
    return FillShopList(0);
}

// Shows the entries that fit the project, where 0 stands for all of them. It leaves entries
// untouched, so switching between projects needs no new database access.
int32_t DlgSelectShop::FillShopList(int32_t project) {
    if (m_list)
        m_list->SelectAll(0);
    m_rows.Clear();
    for (size_t i = 0; i < entries.size(); ++i) {
        const ShopEntry &entry = entries[i];
        // An entry without a project belongs under every project. With project 5 chosen, entries
        // with project 0 and 5 are listed and one with project 9 is left out.
        if (project != 0 && entry.project != 0 && entry.project != project)
            continue;
        ZTWString text = entry.name;
        if (entry.variantType != 0) {
            text += u" (";
            text += entry.variantTypeText;
            text += u")";
        }
        // The key is the position in entries, not the shop key. It survives the sort below, and
        // OnOk uses it to find both the shop and its variant.
        if (const int32_t rc = m_rows.Add(text, static_cast<int32_t>(i)); rc != 0)
            return rc;
    }
    if (const int32_t rc = m_rows.SortByText(1); rc != 0)
        return rc;
    if (const int32_t rc = m_model.SetEntries(m_rows, kTextShopName); rc != 0)
        return rc;
    UpdateControls();
    return 0;
}

// The event code is not evaluated. Events of controls other than the two popups still reach
// UpdateControls, so a click in the list or on a setting updates the OK button.
void DlgSelectShop::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    int32_t rc = 0;
    if (widgetId == view_select_shop::kProjectTypes && m_typePopup) {
        const int32_t at = m_typePopup->GetSelectedIndex();
        if (at >= 0 && at < projectTypes.GetCount())
            rc = SelectProjectType(projectTypes.GetKeyAt(at));
    } else if (widgetId == view_select_shop::kProjects && m_projectPopup) {
        const int32_t at = m_projectPopup->GetSelectedIndex();
        if (at >= 0 && at < projects.GetCount())
            rc = FillShopList(projects.GetKeyAt(at));
    }
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

// Starts from an empty result, so a repeated OK does not add the same shops twice. If a key cannot
// be added, the method returns before the base OnOk is called.
void DlgSelectShop::OnOk() {
    chosenShops.Reset(0);
    jobSetting = 0;
    ZTKeyArr chosen;
    m_model.GetSelectedKeys(chosen);
    for (int32_t i = 0; i < chosen.GetCount(); ++i) {
        // A key outside entries is skipped rather than used as an index.
        const int32_t index = chosen.GetAt(i);
        if (index < 0 || index >= static_cast<int32_t>(entries.size()))
            continue;
        if (const int32_t rc = chosenShops.Add(shoKeyObj(entries[index].shop, entries[index].shopVariant)); rc != 0) {
            IxErrorAlert(rc);
            return;
        }
    }
    const int32_t at = m_settingPopup ? m_settingPopup->GetSelectedIndex() : -1;
    // The popup index can be used on jobSettings because that list is sorted before it is handed
    // to the popup and is not changed afterwards.
    if (at >= 0 && at < jobSettings.GetCount())
        jobSetting = jobSettings.GetKeyAt(at);
    IxDialog::OnOk();
}

void DlgSelectShop::UpdateControls() {
    if (!m_list)
        return;
    m_typePopup->Enable(projectTypes.GetCount() > 0 ? 1 : 0);
    m_projectPopup->Enable(projects.GetCount() > 0 ? 1 : 0);
    m_settingPopup->Enable(jobSettings.GetCount() > 0 ? 1 : 0);
    ZTKeyArr chosen;
    m_model.GetSelectedKeys(chosen);
    const int32_t at = m_settingPopup->GetSelectedIndex();
    // OK needs at least one selected shop and a valid setting, so that each export job has both.
    EnableControl(GetOkButtonId(), chosen.GetCount() > 0 && at >= 0 && at < jobSettings.GetCount() ? 1 : 0);
}

void DlgSelectShop::GetSizeLimits() {
    m_minWidth = 350;
    m_minHeight = 400;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

// Moves only the edges that depend on the window size. The helper reads a control's frame, lets
// the given function change it and writes it back; an id without a control is ignored.
void DlgSelectShop::OnResize(int32_t width, int32_t height) {
    const auto place = [this](int32_t id, auto frame) {
        if (IxControl *control = GetControlManager().FindControl(id)) {
            int32_t l = 0, t = 0, r = 0, b = 0;
            control->GetFrame(l, t, r, b);
            frame(l, t, r, b);
            control->SetFrame(l, t, r, b);
        }
    };
    const auto widen = [width](int32_t &, int32_t &, int32_t &r, int32_t &) { r = width - 15; };
    place(view_select_shop::kProjectTypes, widen);
    place(view_select_shop::kProjects, widen);
    place(view_select_shop::kShops, [width, height](int32_t &l, int32_t &, int32_t &r, int32_t &b) {
        // At width 600 and height 500, a list starting at 15 ends at 585 on the right, level with
        // the popups, and at 425 below, ten above the settings row.
        r = l + width - 30;
        b = height - 75;
    });
    const auto bottomRow = [height](int32_t &, int32_t &t, int32_t &, int32_t &b) {
        // The bottom edge is set first because it needs the old top edge to keep the control's
        // height. At height 500, a control from 300 to 320 moves to 435 to 455.
        b = height - 65 + (b - t);
        t = height - 65;
    };
    place(view_select_shop::kSettingsLabel, bottomRow);
    place(view_select_shop::kSettings, [&](int32_t &l, int32_t &t, int32_t &r, int32_t &b) {
        bottomRow(l, t, r, b);
        widen(l, t, r, b);
    });
}
