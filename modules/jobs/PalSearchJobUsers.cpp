/*
 * Runs the search tab that narrows jobs by project type, campaign, projects, variants, recipients
 * and submitters. Values from the filter and from the user go through the Set methods, which store
 * the choice, replace an empty one by a default and show the names in disabled fields;
 * SaveToFilter writes the choice back. Key 0 stands for "all" in the key lists, the text from
 * AllText in the name lists. The lists depend on each other: the type decides the campaigns and
 * variants, type and campaign decide the projects. CreateControls has to succeed first, since a
 * null m_typePopup turns the event handling off.
 */
#include "modules/jobs/PalSearchJobUsers.h"

#include "app/contracts/LanguageContext.h"
#include "app/core/ModContextPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "app/ui/DlgSelect.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/bnuData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lanData.h"
#include "datamodel/saiData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "managers/objects/JobFilter.h"
#include "managers/proxies/ClientBnuMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ClientSaiMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/JobRightsMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/jobs/DlgSearchJob.h"

#include <new>

namespace pal_search_job_users {

constexpr int32_t kEmbeddedKind = 3;
constexpr int32_t kVariantTypeNameColumn = 4; // kvtbezc
constexpr int32_t kAllText = 0x60005, kChooseText = 0x20026;
constexpr int32_t kProjectsTitle = 0x60632, kProjectColumn = 0x6003F, kVariantsTitle = 0x60633,
                  kVariantColumn = 0x60041, kUsersTitle = 0x60634, kUserColumn = 0x60027;
constexpr int32_t kSeveralChoice = 12;

// Builds the choice {0}, which the tab reads as "all". SetProjects and SetVariants add the 0 to an
// empty choice themselves, so a failed Add here ends in the same meaning.
ZTKeyArr AllKeys() {
    ZTKeyArr all;
    ZTDiscard(all.Add(0), "out of memory the choice reads as all");
    return all;
}

// Puts the entry "all" with key 0 at the top. An entry 0 already there is removed first, so
// repeated calls leave one such entry; callers run this after SortByText, which would otherwise
// sort "all" in among the names.
int32_t AllFirst(LBArray2 &list) {
    if (const int32_t at = list.FindKey(0); at >= 0)
        ZTDiscard(list.RemoveAt(at), "removing an entry that exists");
    return list.InsertAt(0, GetTextById(kAllText), 0);
}

// Keys that the list does not hold are left out of the text but stay in the caller's choice. For
// the keys {5, 9} and a list that knows just 9, the result is the name of 9 without a comma.
ZTWString Joined(const ZTKeyArr &keys, const LBArray2 &list) {
    ZTWString text;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const int32_t at = list.FindKey(keys.GetAt(i)); at >= 0) {
            // The test looks at the text and not at i, because the first keys may have been
            // skipped; with i > 0 the text could begin with a comma.
            if (text.GetLength() > 0)
                text += u", ";
            text += *list.GetTextAt(at);
        }
    return text;
}

ZTWString Joined(const ZTWStrArr &names) {
    ZTWString text;
    for (int32_t i = 0; i < names.GetCount(); ++i) {
        if (i > 0)
            text += u", ";
        text += names.GetAt(i);
    }
    return text;
}

// Brings popup and key into line. A key the list does not hold is replaced, through the reference,
// by the key of the first entry, which is 0 after AllFirst. An empty list leaves the key as it is.
void Select(IxPopup *popup, const LBArray2 &list, int32_t &key) {
    int32_t at = list.FindKey(key);
    if (at < 0 && list.GetCount() > 0) {
        at = 0;
        key = list.GetKeyAt(0);
    }
    if (popup && at >= 0)
        popup->SetSelectedIndex(at);
}

// A missing popup, no selection or an index past the list gives 0, so it reads as "all".
int32_t SelectedKey(const IxPopup *popup, const LBArray2 &list) {
    const int32_t at = popup ? popup->GetSelectedIndex() : -1;
    return at >= 0 && at < list.GetCount() ? list.GetKeyAt(at) : 0;
}

} // namespace pal_search_job_users

namespace psju = pal_search_job_users;

// Reads language, login name and the right to see all jobs once; the Load and Set methods later
// work with these stored values. Without a factory m_maySeeAll stays 0, so the tab behaves as for
// a user without the right.
PalSearchJobUsers::PalSearchJobUsers(IModuleApp *app, DlgSearchJob *dialog)
    : IxPallete(kWindowId, kResourceId, DlgSearchJob::kWindowId, psju::kEmbeddedKind, kTitleText, -1), m_app(app),
      m_dialog(dialog) {
    ModContextPtr context;
    if (context) {
        LanguageContext language;
        context->GetLanguage(language);
        m_language = language.m_contentLanguage.lankeyi;
    }
    if (DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr) {
        m_maySeeAll = JobRightsMgr(factory).MaySeeAllJobs() != 0 ? 1 : 0;
        DataBaseMgr(factory).GetUserName(m_login);
    }
    ZTDiscard(m_chosenProjects.CopyFrom(psju::AllKeys()), "out of memory the choice stays empty");
    ZTDiscard(m_chosenVariants.CopyFrom(psju::AllKeys()), "out of memory the choice stays empty");
}

ZTWString PalSearchJobUsers::AllText() const {
    return GetTextById(psju::kAllText);
}

// Creates the controls and attaches them together. InitControls, OnControlEvent and UpdateControls
// test m_typePopup alone, so that pointer also serves as the sign that the whole set exists.
void PalSearchJobUsers::CreateControls() {
    m_typePopup = new (std::nothrow) IxPopup(this, view_pal_search_job_users::kProjectTypePopup);
    m_campaignPopup = new (std::nothrow) IxPopup(this, view_pal_search_job_users::kCampaignPopup);
    m_projectEdit = new (std::nothrow) IxEdit(this, view_pal_search_job_users::kProjectEdit, 0);
    m_variantEdit = new (std::nothrow) IxEdit(this, view_pal_search_job_users::kVariantsEdit, 0);
    m_recipientEdit = new (std::nothrow) IxEdit(this, view_pal_search_job_users::kRecipientsEdit, 0);
    m_submitterEdit = new (std::nothrow) IxEdit(this, view_pal_search_job_users::kSubmittersEdit, 0);
    m_projectButton = new (std::nothrow) IxButton(this, view_pal_search_job_users::kButton, psju::kChooseText);
    m_variantButton = new (std::nothrow) IxButton(this, view_pal_search_job_users::kChooseVariants, psju::kChooseText);
    m_recipientButton =
        new (std::nothrow) IxButton(this, view_pal_search_job_users::kChooseRecipients, psju::kChooseText);
    m_submitterButton =
        new (std::nothrow) IxButton(this, view_pal_search_job_users::kChooseSubmitters, psju::kChooseText);
    // The nothrow allocations give null on failure. UpdateControls uses the buttons without a test
    // of its own, so one missing control has to count as a failure of all, which clearing
    // m_typePopup does.
    if (!m_typePopup || !m_campaignPopup || !m_projectEdit || !m_variantEdit || !m_recipientEdit || !m_submitterEdit ||
        !m_projectButton || !m_variantButton || !m_recipientButton || !m_submitterButton) {
        IxErrorAlert(ZTErr::ALLOCERR);
        m_typePopup = nullptr;
        return;
    }
    if (AttachControls({m_typePopup, m_campaignPopup, m_projectEdit, m_variantEdit, m_recipientEdit, m_submitterEdit,
                        m_projectButton, m_variantButton, m_recipientButton, m_submitterButton}) != 0)
        m_typePopup = nullptr;
}

// Types and users have to be loaded before FillFromFilter: Select looks the stored type up in
// m_types, and SetRecipients and SetSubmitters drop names that m_users does not hold. When loading
// fails, the filter is not read into the tab.
void PalSearchJobUsers::InitControls() {
    if (!m_typePopup)
        return;
    int32_t rc = LoadProjectTypes();
    if (rc == 0)
        m_typePopup->SetItems(m_types, 0);
    if (rc == 0)
        rc = LoadUsers();
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    FillFromFilter();
    // The fields just display the choice; it changes through the popups and the buttons, so typed
    // text never has to be parsed.
    for (IxEdit *edit : {m_projectEdit, m_variantEdit, m_recipientEdit, m_submitterEdit})
        edit->Enable(0);
}

// Without a factory the list stays as it was and the result is 0, so InitControls goes on. The
// "all" entry is put in after sorting and stays on top.
int32_t PalSearchJobUsers::LoadProjectTypes() {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ZTObjArr rows;
    if (const int32_t rc = ClientKtyMgr(factory).LoadAllKeyNames(lanKeyObj(m_language), rows))
        return rc;
    m_types.Clear();
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const KeyNameData *>(rows.GetAt(i));
        if (const int32_t rc = m_types.Add(row->_aName, row->_nKey))
            return rc;
    }
    ZTDiscard(m_types.SortByText(1), "unsorted types are still all there");
    return psju::AllFirst(m_types);
}

int32_t PalSearchJobUsers::LoadUsers() {
    // Without the right the list holds the own login under key 1 and no entry "all". SetRecipients
    // relies on the same flag to keep to that name.
    m_users.Clear();
    if (!m_maySeeAll)
        return m_users.Add(m_login, 1);
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ZTObjArr rows;
    if (const int32_t rc = ClientBnuMgr(factory).LoadAll(rows))
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *user = dynamic_cast<const bnuData *>(rows.GetAt(i)))
            if (const int32_t rc = m_users.Add(user->bnunamc, i + 1))
                return rc;
    ZTDiscard(m_users.SortByText(1), "unsorted users are still all there");
    return psju::AllFirst(m_users);
}

int32_t PalSearchJobUsers::LoadCampaigns() {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    // The new list is built in a local first. If reading or adding a row fails, m_campaigns and
    // the popup still show the former campaigns and still match each other. Type 0 gives a list
    // with "all" alone.
    LBArray2 campaigns;
    if (m_projectType != 0 && factory) {
        ZTObjArr rows;
        if (const int32_t rc = ClientSaiMgr(factory).LoadKeyNamesForUser(ktyKeyObj(m_projectType), rows))
            return rc;
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            const auto *row = static_cast<const KeyNameData *>(rows.GetAt(i));
            if (const int32_t rc = campaigns.Add(row->_aName, row->_nKey))
                return rc;
        }
        ZTDiscard(campaigns.SortByText(1), "unsorted campaigns are still all there");
    }
    if (const int32_t rc = psju::AllFirst(campaigns))
        return rc;
    m_campaigns.Clear();
    for (int32_t i = 0; i < campaigns.GetCount(); ++i)
        if (const int32_t rc = m_campaigns.Add(*campaigns.GetTextAt(i), campaigns.GetKeyAt(i)))
            return rc;
    // Index and key have to agree, because SelectedKey maps the popup's index back through
    // m_campaigns; so the popup is filled from that very list, in the same order.
    if (m_campaignPopup)
        m_campaignPopup->SetItems(m_campaigns, 0);
    return 0;
}

// Needs m_projectType and m_campaign to be settled by Select before. With both 0 nothing is read
// and the list holds "all" alone. The list is cleared at the start, so after an error the old
// projects are gone.
int32_t PalSearchJobUsers::LoadProjects() {
    m_projects.Clear();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (factory && (m_projectType != 0 || m_campaign != 0)) {
        ZTObjArr rows;
        ZTKeyArr classes, structured;
        ClientKatMgr catalogs(factory);
        // A chosen campaign takes precedence over the type. Either way classes runs parallel to
        // rows: classes.GetAt(i) belongs to the project in rows.GetAt(i).
        const int32_t rc = m_campaign != 0
                               ? catalogs.VisibleNamesBySai(saiKeyObj(m_campaign), rows, classes, structured)
                               : catalogs.VisibleNamesByType(ktyKeyObj(m_projectType), rows, classes, structured);
        if (rc != 0)
            return rc;
        ClientRightsMgr rights(factory);
        // The projects of the type the user may see; none read means no restriction.
        LBObjArr allowed;
        if (m_projectType != 0)
            if (const int32_t denied = rights.GetUserCatalogs(ktyKeyObj(m_projectType), allowed))
                return denied;
        // Access to all documents lifts the limit for the classes 1 and 2 below, but not for class
        // 3, which depends on the planning right alone.
        const int32_t global = DocumentRightsMgr(factory).MayAccessAllDocuments() != 0;
        const bool inPlanning = rights.MaySeeCatalogsInPlanning() != 0;
        const bool closed = rights.MaySeeClosedCatalogs() != 0 || global;
        const bool done = rights.MaySeeDoneCatalogs() != 0 || global;
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            const auto *row = static_cast<const KeyNameData *>(rows.GetAt(i));
            // A row without a class counts as class 0, which needs no extra right.
            const int32_t visibility = i < classes.GetCount() ? classes.GetAt(i) : 0;
            const bool permitted = allowed.GetCount() == 0 || allowed.FindKey(katKeyObj(row->_nKey)) >= 0;
            // Permission and class must both agree. A permitted project of class 1 shows when
            // closed is true, one of class 2 when done is true, one of class 3 when inPlanning is
            // true; a class outside 0 to 3 stays hidden. A project that is not in a filled allowed
            // list is hidden even with class 0.
            const bool shown = permitted && (visibility == 0 || (visibility == 1 && closed) || (visibility == 2 && done) ||
                               (visibility == 3 && inPlanning));
            if (shown)
                if (const int32_t added = m_projects.Add(row->_aName, row->_nKey))
                    return added;
        }
        ZTDiscard(m_projects.SortByText(1), "unsorted projects are still all there");
    }
    return psju::AllFirst(m_projects);
}

// Depends on the type and the login, not on the campaign, which is why a change of campaign
// reloads the projects and leaves this list alone. Type 0 gives "all" alone.
int32_t PalSearchJobUsers::LoadVariants() {
    m_variantTypes.Clear();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (factory && m_projectType != 0) {
        ZTObjArr rows;
        if (const int32_t rc =
                ClientKvtMgr(factory).LoadByKtyForUser(ktyKeyObj(m_projectType), bnuKeyObj(m_login), rows))
            return rc;
        LanguageMgr languages(factory);
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            if (const auto *row = dynamic_cast<const kvtData *>(rows.GetAt(i))) {
                // The type's name in the content language, its own where none is given.
                ZTWString name = languages.GetRecordTranslation(*row, psju::kVariantTypeNameColumn, lanKeyObj(m_language));
                if (name.IsEmpty())
                    name = row->kvtbezc;
                if (const int32_t rc = m_variantTypes.Add(name, row->kvtkeyi))
                    return rc;
            }
        ZTDiscard(m_variantTypes.SortByText(1), "unsorted variants are still all there");
    }
    return psju::AllFirst(m_variantTypes);
}

// Selects a type and reloads the lists below it. Called with the type already set, it reloads but
// keeps campaign, projects and variants, which FillFromFilter uses. The fields still show the old
// names afterwards; callers follow with SetProjects and SetVariants.
void PalSearchJobUsers::SetProjectType(int32_t key) {
    // Campaign, projects and variants belong to the old type, so a real change puts them back to
    // "all".
    if (key != m_projectType) {
        m_projectType = key;
        m_campaign = 0;
        ZTDiscard(m_chosenProjects.CopyFrom(psju::AllKeys()), "out of memory the choice stays");
        ZTDiscard(m_chosenVariants.CopyFrom(psju::AllKeys()), "out of memory the choice stays");
    }
    // The order matters: Select may replace an unknown type by the first entry, LoadCampaigns
    // reads the resulting type, and LoadProjects needs the campaign that the second Select has
    // checked against the new list.
    psju::Select(m_typePopup, m_types, m_projectType);
    int32_t rc = LoadCampaigns();
    if (rc == 0) {
        psju::Select(m_campaignPopup, m_campaigns, m_campaign);
        rc = LoadProjects();
    }
    if (rc == 0)
        rc = LoadVariants();
    if (rc != 0)
        IxErrorAlert(rc);
}

// A new campaign puts projects and variants back to "all", so FillFromFilter calls this before it
// sets the stored projects. A key that is not among the loaded campaigns becomes that of the first
// entry.
void PalSearchJobUsers::SetCampaign(int32_t key) {
    if (key != m_campaign) {
        m_campaign = key;
        ZTDiscard(m_chosenProjects.CopyFrom(psju::AllKeys()), "out of memory the choice stays");
        ZTDiscard(m_chosenVariants.CopyFrom(psju::AllKeys()), "out of memory the choice stays");
    }
    psju::Select(m_campaignPopup, m_campaigns, m_campaign);
    if (const int32_t rc = LoadProjects())
        IxErrorAlert(rc);
}

// Stores the choice and writes its names from m_projects, so that list has to be loaded first. An
// empty choice becomes {0}.
void PalSearchJobUsers::SetProjects(const ZTKeyArr &keys) {
    // Callers pass m_chosenProjects itself to refresh the text after a reload; the test keeps the
    // array from being copied onto itself.
    if (&keys != &m_chosenProjects)
        ZTDiscard(m_chosenProjects.CopyFrom(keys), "out of memory the choice stays");
    if (m_chosenProjects.GetCount() == 0)
        ZTDiscard(m_chosenProjects.Add(0), "out of memory the choice reads as all");
    if (m_projectEdit)
        m_projectEdit->SetText(psju::Joined(m_chosenProjects, m_projects));
}

// Works as SetProjects does, with the names taken from m_variantTypes, even when ChooseVariants
// offered the variants under other names.
void PalSearchJobUsers::SetVariants(const ZTKeyArr &keys) {
    if (&keys != &m_chosenVariants)
        ZTDiscard(m_chosenVariants.CopyFrom(keys), "out of memory the choice stays");
    if (m_chosenVariants.GetCount() == 0)
        ZTDiscard(m_chosenVariants.Add(0), "out of memory the choice reads as all");
    if (m_variantEdit)
        m_variantEdit->SetText(psju::Joined(m_chosenVariants, m_variantTypes));
}

// Takes over the names that m_users knows and falls back to a default when none is left: "all"
// with the right, the own login without it. A stored name that is no longer a user thus drops out
// of the search.
void PalSearchJobUsers::SetRecipients(const ZTWStrArr &names) {
    // If the caller passes m_recipients itself, SetSize(0) would empty the source before it is
    // read.
    if (&names != &m_recipients) {
        m_recipients.SetSize(0);
        for (int32_t i = 0; i < names.GetCount(); ++i) {
            const ZTWString &name = names.GetAt(i);
            // Without the right to see all jobs the own name is the only recipient there is.
            const bool take = m_maySeeAll ? (m_users.FindText(name) >= 0 || name == AllText())
                                          : (name == m_login && m_recipients.Find(m_login) < 0);
            if (take)
                ZTDiscard(m_recipients.Add(name), "out of memory fewer recipients are searched");
        }
        if (m_recipients.GetCount() == 0)
            ZTDiscard(m_recipients.Add(m_maySeeAll ? AllText() : m_login), "out of memory none is chosen");
    }
    ShowNames();
    UpdateControls();
}

// Unlike the recipients, the submitters may be "all" without the right to see all jobs. In that
// case m_users holds just the own login, so any other stored name is dropped.
void PalSearchJobUsers::SetSubmitters(const ZTWStrArr &names) {
    if (&names != &m_submitters) {
        m_submitters.SetSize(0);
        for (int32_t i = 0; i < names.GetCount(); ++i)
            if (m_users.FindText(names.GetAt(i)) >= 0 || names.GetAt(i) == AllText())
                ZTDiscard(m_submitters.Add(names.GetAt(i)), "out of memory fewer submitters are searched");
        if (m_submitters.GetCount() == 0)
            ZTDiscard(m_submitters.Add(AllText()), "out of memory none is chosen");
    }
    ShowNames();
    UpdateControls();
}

void PalSearchJobUsers::ShowNames() {
    if (m_recipientEdit)
        m_recipientEdit->SetText(psju::Joined(m_recipients));
    if (m_submitterEdit)
        m_submitterEdit->SetText(psju::Joined(m_submitters));
}

// Gives 0 when the user confirmed with OK, 1 when the dialog ended in another way, and otherwise
// the error of Init. Callers stay silent on 1 and show an alert for other values, and they read
// chosen only after 0.
int32_t PalSearchJobUsers::Choose(int32_t title, LBArray2 &list, ZTKeyArr &chosen, int32_t column) {
    DlgSelect dialog(title);
    if (const int32_t rc = dialog.Init(list, &chosen, column, psju::kSeveralChoice, ZTWString()))
        return rc;
    if (dialog.DoModal() != 0 || dialog.GetResult() != dialog.GetOkButtonId())
        return 1;
    return 0;
}

// The dialog works with keys, the choice is kept as names, so names are turned into keys before it
// and back after it. A nonzero argument means the submitters, 0 the recipients.
void PalSearchJobUsers::ChooseUsers(int32_t submitters) {
    const ZTWStrArr &names = submitters ? m_submitters : m_recipients;
    ZTKeyArr chosen;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        if (const int32_t at = m_users.FindText(names.GetAt(i)); at >= 0)
            ZTDiscard(chosen.Add(m_users.GetKeyAt(at)), "out of memory fewer are preselected");
    if (m_maySeeAll)
        ZTDiscard(psju::AllFirst(m_users), "out of memory the list keeps its order");
    // "All" next to single users would be a mixed preselection, so it is reduced to the entry
    // "all".
    if (chosen.Find(0) >= 0)
        ZTDiscard(chosen.CopyFrom(psju::AllKeys()), "out of memory the preselection stays");
    const int32_t rc = Choose(psju::kUsersTitle, m_users, chosen, psju::kUserColumn);
    if (rc != 0) {
        if (rc != 1)
            IxErrorAlert(rc);
        return;
    }
    ZTWStrArr picked;
    int32_t real = 0, pickedReal = 0;
    for (int32_t i = 0; i < m_users.GetCount(); ++i) {
        // The entry "all" is neither counted nor taken as a name. If it is the only one ticked,
        // picked stays empty and the Set method puts in its default.
        if (m_users.GetKeyAt(i) == 0)
            continue;
        ++real;
        if (chosen.Find(m_users.GetKeyAt(i)) >= 0) {
            ++pickedReal;
            ZTDiscard(picked.Add(*m_users.GetTextAt(i)), "out of memory fewer are chosen");
        }
    }
    // Ticking each user by hand means the same as "all": with three users and three ticks real and
    // pickedReal are both 3, and the names give way to the one text. Recipients without the right
    // are excepted, so the own login stays a name.
    if (real > 0 && pickedReal == real && (m_maySeeAll || submitters)) {
        picked.SetSize(0);
        ZTDiscard(picked.Add(AllText()), "out of memory none is chosen");
    }
    if (submitters)
        SetSubmitters(picked);
    else
        SetRecipients(picked);
}

void PalSearchJobUsers::ChooseProjects() {
    ZTDiscard(psju::AllFirst(m_projects), "out of memory the list keeps its order");
    if (m_chosenProjects.Find(0) >= 0)
        ZTDiscard(m_chosenProjects.CopyFrom(psju::AllKeys()), "out of memory the choice stays");
    // The dialog gets a copy, so that leaving it without OK does not change the chosen projects.
    ZTKeyArr chosen;
    ZTDiscard(chosen.CopyFrom(m_chosenProjects), "out of memory nothing is preselected");
    const int32_t rc = Choose(psju::kProjectsTitle, m_projects, chosen, psju::kProjectColumn);
    if (rc != 0) {
        if (rc != 1)
            IxErrorAlert(rc);
        return;
    }
    int32_t real = 0, picked = 0;
    for (int32_t i = 0; i < m_projects.GetCount(); ++i)
        if (m_projects.GetKeyAt(i) != 0) {
            ++real;
            picked += chosen.Find(m_projects.GetKeyAt(i)) >= 0 ? 1 : 0;
        }
    // Four projects with four ticks become {0}; with three ticks the three keys are kept. A choice
    // that contains 0 beside other keys counts as "all" too, since SaveToFilter looks for the 0
    // first.
    SetProjects(real > 0 && picked == real ? psju::AllKeys() : chosen);
}

// Offers the variants of the chosen projects rather than those of the whole type, so the list is
// put together anew on each call.
void PalSearchJobUsers::ChooseVariants() {
    ZTDiscard(psju::AllFirst(m_variantTypes), "out of memory the list keeps its order");
    if (m_chosenVariants.Find(0) >= 0)
        ZTDiscard(m_chosenVariants.CopyFrom(psju::AllKeys()), "out of memory the choice stays");
    ZTKeyArr projects;
    if (m_chosenProjects.Find(0) >= 0) {
        for (int32_t i = 0; i < m_projects.GetCount(); ++i)
            ZTDiscard(projects.Add(m_projects.GetKeyAt(i)), "out of memory fewer projects are looked at");
    } else {
        ZTDiscard(projects.CopyFrom(m_chosenProjects), "out of memory fewer projects are looked at");
    }
    LBArray2 offered;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    for (int32_t i = 0; factory && i < projects.GetCount(); ++i) {
        ZTObjArr rows;
        ZTDiscard(ClientKavMgr(factory).LoadByKat(katKeyObj(projects.GetAt(i)), rows), "a project without variants");
        for (int32_t j = 0; j < rows.GetCount(); ++j)
            if (const auto *row = dynamic_cast<const kavData *>(rows.GetAt(j));
                row && offered.FindKey(row->kavkvtkeyi) < 0)
                ZTDiscard(offered.Add(row->kavbezc, row->kavkvtkeyi), "out of memory fewer variants are offered");
    }
    // If the projects yield no variants, the type's whole list is offered. It brings its own entry
    // "all", which is why AllFirst runs in the other branch alone.
    if (offered.GetCount() == 0) {
        for (int32_t i = 0; i < m_variantTypes.GetCount(); ++i)
            ZTDiscard(offered.Add(*m_variantTypes.GetTextAt(i), m_variantTypes.GetKeyAt(i)), "fewer are offered");
    } else {
        ZTDiscard(offered.SortByText(1), "unsorted variants are still all there");
        ZTDiscard(psju::AllFirst(offered), "out of memory no entry for all");
    }
    ZTKeyArr chosen;
    ZTDiscard(chosen.CopyFrom(m_chosenVariants), "out of memory nothing is preselected");
    const int32_t rc = Choose(psju::kVariantsTitle, offered, chosen, psju::kVariantColumn);
    if (rc != 0) {
        if (rc != 1)
            IxErrorAlert(rc);
        return;
    }
    int32_t real = 0, picked = 0;
    for (int32_t i = 0; i < offered.GetCount(); ++i)
        if (offered.GetKeyAt(i) != 0) {
            ++real;
            picked += chosen.Find(offered.GetKeyAt(i)) >= 0 ? 1 : 0;
        }
    SetVariants(real > 0 && picked == real ? psju::AllKeys() : chosen);
}

// Carries the filter into the tab from the top down: type, campaign, projects, variants, then the
// names. SetCampaign may reset projects and variants, so these have to come after it.
void PalSearchJobUsers::FillFromFilter() {
    if (m_filter) {
        // Set ahead of the call, the type counts as unchanged in SetProjectType, which then loads
        // the lists without resetting anything.
        m_projectType = m_filter->catalogType.ktykeyi;
        SetProjectType(m_projectType);
        SetCampaign(m_filter->season.saikeyi);
        ZTKeyArr keys;
        // AddUnique drops repeated keys. An empty list in the filter leaves keys empty, and
        // SetProjects turns that into "all".
        for (int32_t i = 0; i < m_filter->catalogs.GetCount(); ++i)
            ZTDiscard(keys.AddUnique(static_cast<const katKeyObj *>(m_filter->catalogs.GetAt(i))->katkeyi),
                      "out of memory fewer projects are chosen");
        SetProjects(keys);
        ZTDiscard(keys.CopyFrom(ZTKeyArr()), "emptying always succeeds");
        for (int32_t i = 0; i < m_filter->variantTypes.GetCount(); ++i)
            ZTDiscard(keys.AddUnique(static_cast<const kvtKeyObj *>(m_filter->variantTypes.GetAt(i))->kvtkeyi),
                      "out of memory fewer variants are chosen");
        SetVariants(keys);
        ZTWStrArr recipients, submitters;
        ZTDiscard(recipients.CopyFrom(m_filter->recipients), "out of memory fewer recipients are taken");
        ZTDiscard(submitters.CopyFrom(m_filter->submitters), "out of memory fewer submitters are taken");
        SetRecipients(recipients);
        SetSubmitters(submitters);
    }
    // Runs without a filter as well and then shows the current choice. The type is the one already
    // set, so the choices survive the reload, and the calls below write their names from the fresh
    // lists.
    SetProjectType(m_projectType);
    SetProjects(m_chosenProjects);
    SetVariants(m_chosenVariants);
    ShowNames();
    UpdateControls();
}

// Replaces the filter's lists by the tab's choice. "All" variants, recipients or submitters are
// written as an empty list, which FillFromFilter reads as "all" again; without the right the
// recipients are the own login.
void PalSearchJobUsers::SaveToFilter() {
    if (!m_filter)
        return;
    m_filter->catalogType = ktyKeyObj(m_projectType);
    m_filter->season = saiKeyObj(m_campaign);
    m_filter->catalogs.Reset(0);
    if (m_chosenProjects.Find(0) < 0) {
        for (int32_t i = 0; i < m_chosenProjects.GetCount(); ++i)
            ZTDiscard(m_filter->catalogs.Add(katKeyObj(m_chosenProjects.GetAt(i))), "fewer projects are searched");
    } else if (m_campaign != 0) {
        // A campaign is searched as its projects.
        for (int32_t i = 0; i < m_projects.GetCount(); ++i)
            ZTDiscard(m_filter->catalogs.Add(katKeyObj(m_projects.GetKeyAt(i))), "fewer projects are searched");
    }
    m_filter->variantTypes.Reset(0);
    if (m_chosenVariants.Find(0) < 0)
        for (int32_t i = 0; i < m_chosenVariants.GetCount(); ++i)
            ZTDiscard(m_filter->variantTypes.Add(kvtKeyObj(m_chosenVariants.GetAt(i))), "fewer variants are searched");
    const ZTWString all = AllText();
    m_filter->recipients.SetSize(0);
    if (m_recipients.Find(all) < 0)
        for (int32_t i = 0; i < m_recipients.GetCount(); ++i)
            ZTDiscard(m_filter->recipients.Add(m_recipients.GetAt(i)), "fewer recipients are searched");
    m_filter->submitters.SetSize(0);
    if (m_submitters.Find(all) < 0)
        for (int32_t i = 0; i < m_submitters.GetCount(); ++i)
            ZTDiscard(m_filter->submitters.Add(m_submitters.GetAt(i)), "fewer submitters are searched");
}

// The dialog is updated only when the flag really changes, so repeated events do not refresh it
// each time.
void PalSearchJobUsers::SetModified(int32_t flag) {
    if (flag == m_changed)
        return;
    m_changed = flag;
    if (m_dialog)
        m_dialog->UpdateControls();
}

void PalSearchJobUsers::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_typePopup)
        return;
    switch (widgetId) {
    case view_pal_search_job_users::kProjectTypePopup:
        SetProjectType(psju::SelectedKey(m_typePopup, m_types));
        // SetProjectType has replaced the lists and, for a new type, the choices; passing the
        // members back in brings the fields up to date.
        SetProjects(m_chosenProjects);
        SetVariants(m_chosenVariants);
        break;
    case view_pal_search_job_users::kCampaignPopup: {
        // Set directly and not through SetCampaign, which would put the projects back to "all";
        // here the chosen projects that the new campaign also has are kept.
        m_campaign = psju::SelectedKey(m_campaignPopup, m_campaigns);
        if (const int32_t rc = LoadProjects()) {
            IxErrorAlert(rc);
            break;
        }
        // With {5, 9} chosen and a new list of 0 and 5, kept is {5}. If none is left, SetProjects
        // makes it "all"; a former {0} survives because the list has that entry.
        ZTKeyArr kept;
        for (int32_t i = 0; i < m_chosenProjects.GetCount(); ++i)
            if (m_projects.FindKey(m_chosenProjects.GetAt(i)) >= 0)
                ZTDiscard(kept.Add(m_chosenProjects.GetAt(i)), "out of memory fewer projects stay chosen");
        SetProjects(kept);
        break;
    }
    case view_pal_search_job_users::kButton:
        ChooseProjects();
        break;
    case view_pal_search_job_users::kChooseVariants:
        ChooseVariants();
        break;
    case view_pal_search_job_users::kChooseRecipients:
        ChooseUsers(0);
        break;
    case view_pal_search_job_users::kChooseSubmitters:
        ChooseUsers(1);
        break;
    default:
        // Other widgets do not touch the search, so they leave before the tab is marked as
        // changed.
        return;
    }
    SetModified(1);
    UpdateControls();
}

// The one test covers the buttons too, since m_typePopup is set only if all controls were created
// and attached. Projects and variants can be chosen once a type other than "all" is set.
void PalSearchJobUsers::UpdateControls() {
    if (!m_typePopup)
        return;
    m_typePopup->Enable(m_types.FindKey(m_projectType) >= 0 ? 1 : 0);
    m_projectButton->Enable(m_projectType != 0 ? 1 : 0);
    m_variantButton->Enable(m_projectType != 0 ? 1 : 0);
    m_recipientButton->Enable(m_maySeeAll);
    m_submitterButton->Enable(1);
}
