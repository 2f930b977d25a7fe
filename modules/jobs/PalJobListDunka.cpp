/*
 * Lists jobs for a sales line, advertising medium, week and promotion chosen in popups, and lets
 * the user view, open and finish them. The four popups form a chain: a fill method queries the
 * server with the fields set by the ones before it, then reads its own field back from the popup,
 * so the fills must run in that order. A changed choice in the chain refills what lies below it
 * and empties the list, which then waits for a refresh; filter and sort only rebuild the rows
 * already loaded. Saved settings wait in the pending fields until the popups have entries to match
 * them. Filling starts once the user is logged in and the panel is shown, and UpdateButtons
 * follows nearly every step to match the buttons to the state.
 */
#include "modules/jobs/PalJobListDunka.h"
#include "modules/jobs/KeptColumnLayout.h"

#include "app/contracts/DocParam.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/IModDoku.h"
#include "app/contracts/IModDokuUI.h"
#include "app/contracts/LogoContext.h"
#include "app/core/KeyMessage.h"
#include "app/core/MessageIds.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModDokuPtr.h"
#include "app/core/ModDokuUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "ix/objects/IxUIDRefList.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/aufData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxWindowManager.h"
#include "managers/objects/DunkaDocJobInfo.h"
#include "managers/objects/DunkaLvaJobInfo.h"
#include "managers/objects/DunkaWtrKeyObj.h"
#include "managers/proxies/ClientDunkaJobMgr.h"
#include "managers/proxies/ClientDunkaVLMgr.h"
#include "managers/proxies/ClientDveMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/JobRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/docpalette/DlgSelectDoc.h"
#include "modules/docpalette/DunkaCalWeekKeyObj.h"
#include "app/ui/ListLayoutConfig.h"
#include "modules/jobs/DlgJobDunka.h"

#include <initializer_list>
#include <new>

namespace pal_job_list_dunka {

// Packs a text id with the block in the upper 16 bits: Text(6, 0x3FE) is 0x60000 | 0x3FE =
// 0x603FE. The id must stay below 0x10000, or it would run into the block.
constexpr int32_t Text(int32_t block, int32_t id) {
    return (block << 16) | id;
}

// Positions in m_popups, m_labels, kPairs and kRowOf. The four must keep the same order, since a
// popup is reached by these values but made and placed by plain loop index.
enum Popup { kSalesLineAt, kMediumAt, kWeekAt, kPromotionAt, kFilterAt, kSortAt };

// The buttons in the order they are made: widget, tooltip, palette-set item, icon.
struct Button {
    int32_t id, tip, item, icon;
};
// The order is shared with m_buttons and with the shown array in UpdateButtons, so a button moved
// here has to move there as well.
const Button kButtons[] = {
    {view_pal_job_list_dunka::kRefresh, Text(6, 0x3FE), 10165, 23230},
    {view_pal_job_list_dunka::kViewJob, Text(6, 0x406), 10166, 23215},
    {view_pal_job_list_dunka::kOpen, Text(6, 0x400), 10167, 23070},
    {view_pal_job_list_dunka::kDone, Text(6, 0x3FF), 10168, 23235},
};
enum ButtonIndex { kRefreshAt, kViewAt, kOpenAt, kDoneAt };

// The label and popup pairs in the order they are made.
struct Pair {
    int32_t label, labelText, popup;
};
const Pair kPairs[] = {
    {view_pal_job_list_dunka::kSalesLine, 0xF70003, view_pal_job_list_dunka::kSalesLinePopup},
    {view_pal_job_list_dunka::kAdvertisingMedium, 0xF70004, view_pal_job_list_dunka::kAdvertisingMediumPopup},
    {view_pal_job_list_dunka::kIssueWeek, 0xF70005, view_pal_job_list_dunka::kIssueWeekPopup},
    {view_pal_job_list_dunka::kPromotionID, 0xF70006, view_pal_job_list_dunka::kPromotionIDPopup},
    {view_pal_job_list_dunka::kFilter, 0xF70007, view_pal_job_list_dunka::kFilterPopup},
    {view_pal_job_list_dunka::kSorting, 0xF70008, view_pal_job_list_dunka::kSort},
};
// The row of each pair below the buttons: sales line and promotion, medium and filter, week
// and sort.
constexpr int32_t kRowOf[6] = {0, 1, 2, 0, 1, 2};
// Vertical step between popup rows. ArrangeControls reserves three such rows, 63 in all, before
// the list begins.
constexpr int32_t kRowHeight = 21;

constexpr int32_t kAll = Text(6, 0x5);
constexpr int32_t kOneJob = Text(6, 0x63C), kJobs = Text(6, 0x63D);
constexpr int32_t kDocumentJobsOnly = Text(6, 0x64C), kSymbolOrderJobsOnly = Text(6, 0x64D);
// The entry at index i gets the sort key i + 1, so the keys are 1 to 3 and 0 is left to mean that
// no sort is chosen.
constexpr int32_t kSortTexts[3] = {Text(6, 0x64E), Text(6, 0x64F), Text(6, 0x650)};
constexpr int32_t kAskDoneOne = Text(6, 0x656), kAskDoneMany = Text(6, 0x657);
constexpr int16_t kQuestion = 0;

} // namespace pal_job_list_dunka

namespace pjld = pal_job_list_dunka;

PalJobListDunka::PalJobListDunka(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId), m_listData(&app) {
    ZTDiscard(m_featureIds.Add(kFeatureKey), "without the feature the palette is offered everywhere");
    m_minWidth = 207;
    m_minHeight = 112;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

PalJobListDunka::~PalJobListDunka() {
    // The host list goes after the members: it must not read the model then.
    if (m_listBox)
        m_listBox->SetListData(nullptr);
    // Cuts the link from the model's side too, so that neither the list box nor the model still
    // refers to the other while both are being destroyed.
    m_listData.SetListControl(nullptr);
}

// Makes the controls first and attaches them afterwards. The loops stop at the first failed
// allocation, which is reported once and ends the method before anything is attached.
void PalJobListDunka::CreateControls() {
    m_listBox = new (std::nothrow) IxListBox(this, view_pal_job_list_dunka::kPanel);
    bool made = m_listBox != nullptr;
    for (int32_t i = 0; i < 4 && made; ++i) {
        m_buttons[i] = new (std::nothrow) IxImageButton(this, pjld::kButtons[i].id, pjld::kButtons[i].tip, pjld::kButtons[i].item);
        made = m_buttons[i] != nullptr;
    }
    for (int32_t i = 0; i < 6 && made; ++i) {
        m_labels[i] = new (std::nothrow) IxStaticText(this, pjld::kPairs[i].label, pjld::kPairs[i].labelText);
        // A missing label also leaves the popup null, so the one test of the popup below covers
        // both allocations.
        m_popups[i] = m_labels[i] ? new (std::nothrow) IxPopup(this, pjld::kPairs[i].popup) : nullptr;
        made = m_popups[i] != nullptr;
    }
    if (!made) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    // From here on the list box, buttons, labels and popups are known to exist, which is why they
    // are used without null tests.
    m_listBox->SetDisplayParams(pjld::kOneJob, pjld::kJobs);
    for (IxStaticText *label : m_labels)
        label->SetAlignment(1);
    // The first attach error is kept and holds back the remaining attaches, so the user gets a
    // single alert with the original cause.
    int32_t rc = m_listBox->Attach();
    for (IxImageButton *button : m_buttons)
        if (rc == 0)
            rc = button->Attach();
    for (int32_t i = 0; i < 6; ++i) {
        if (rc == 0)
            rc = m_labels[i]->Attach();
        if (rc == 0)
            rc = m_popups[i]->Attach();
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

// The columns are defined before the list box receives the model. Filter and sort have fixed
// entries and can be filled now; the sales line and what hangs on it need a login and wait for
// InitialFill.
void PalJobListDunka::InitControls() {
    m_listData.m_headerClicks = 1;
    int32_t rc = m_listData.DefineColumns();
    if (m_listBox)
        m_listBox->SetListData(&m_listData);
    for (int32_t i = 0; i < 4; ++i)
        if (m_buttons[i])
            m_buttons[i]->SetValue(pjld::kButtons[i].icon);
    if (rc == 0)
        rc = FillSort();
    if (rc == 0)
        rc = FillFilter();
    if (rc != 0)
        IxErrorAlert(rc);
}

// Renews the texts that depend on the language without losing the user's column layout. The jobs
// are loaded again only if the list showed rows before.
void PalJobListDunka::RebuildColumns() {
    // Row count and layout are both taken before the columns are removed; afterwards there would
    // be no old layout left to put back.
    const int32_t rows = m_listData.GetRowCount();
    const KeptColumnLayout layout(m_listData);
    ZTDiscard(m_listData.RemoveAllColumns(), "the columns are defined again at once");
    int32_t rc = m_listData.DefineColumns();
    if (rc == 0)
        layout.ApplyTo(m_listData);
    if (rc == 0 && rows > 0)
        ReloadJobs();
    ZTDiscard(FillFilter(), "the fixed entries only change their language");
    ZTDiscard(FillSort(), "the fixed entries only change their language");
    if (rc != 0)
        IxErrorAlert(rc);
}

// Gives the entry list behind a popup position. kSortAt has no case of its own: it shares the
// default with values outside the enum.
const LBArray2 &PalJobListDunka::GetEntries(int32_t popup) const {
    switch (popup) {
    case pjld::kSalesLineAt:
        return m_salesLines;
    case pjld::kMediumAt:
        return m_media;
    case pjld::kWeekAt:
        return m_weeks;
    case pjld::kPromotionAt:
        return m_promotions;
    case pjld::kFilterAt:
        return m_filters;
    default:
        return m_sorts;
    }
}

// Turns the popup's selected position into the key stored at the same position in entries. Gives 0
// for a missing popup, no selection or a position beyond the list. Since "<all>" also has key 0,
// callers read 0 as no restriction. With keys 0, 12, 17 and position 2 selected the result is 17.
int32_t PalJobListDunka::KeyOf(const IxPopup *popup, const LBArray2 &entries) const {
    const int32_t at = popup ? popup->GetSelectedIndex() : -1;
    return at >= 0 && at < entries.GetCount() ? entries.GetKeyAt(at) : 0;
}

// Moves only the popup's selection; the matching member is left to the caller. A key that is not
// among the entries changes nothing.
void PalJobListDunka::SelectKey(IxPopup *popup, const LBArray2 &entries, int32_t key) {
    if (const int32_t at = entries.FindKey(key); popup && at >= 0)
        popup->SetSelectedIndex(at);
}

int32_t PalJobListDunka::GetSalesLine() const {
    return KeyOf(m_popups[pjld::kSalesLineAt], m_salesLines);
}

// The medium is identified by its text, not its key. "<all>" has key 0 and yields an empty string,
// the same as no selection, so its translated text never ends up in a query or in the settings.
ZTWString PalJobListDunka::GetAdvertisingMedium() const {
    const IxPopup *popup = m_popups[pjld::kMediumAt];
    const int32_t at = popup ? popup->GetSelectedIndex() : -1;
    if (at < 0 || at >= m_media.GetCount() || m_media.GetKeyAt(at) == 0)
        return ZTWString();
    return *m_media.GetTextAt(at);
}

int32_t PalJobListDunka::GetWeek() const {
    return KeyOf(m_popups[pjld::kWeekAt], m_weeks);
}

int32_t PalJobListDunka::GetPromotion() const {
    return KeyOf(m_popups[pjld::kPromotionAt], m_promotions);
}

int32_t PalJobListDunka::GetFilter() const {
    return KeyOf(m_popups[pjld::kFilterAt], m_filters);
}

int32_t PalJobListDunka::GetSort() const {
    return KeyOf(m_popups[pjld::kSortAt], m_sorts);
}

// Shows the entries and picks the selection by rank: the saved key, then the key chosen until now,
// then the first entry. With keys 0, 12, 17, a pending 17 selects position 2 and is reset to 0; a
// pending 99 with current key 12 selects position 1, and 99 stays pending for a later fill.
void PalJobListDunka::ShowEntries(IxPopup *popup, const LBArray2 &entries, int32_t &pendingKey, int32_t currentKey) {
    if (!popup)
        return;
    // An empty list leaves pendingKey alone, so a saved choice outlasts a fill that had nothing to
    // offer.
    if (entries.GetCount() == 0) {
        popup->Clear();
        return;
    }
    int32_t at = pendingKey != 0 ? entries.FindKey(pendingKey) : -1;
    if (at >= 0)
        pendingKey = 0;
    else if (currentKey != 0)
        at = entries.FindKey(currentKey);
    popup->SetItems(entries, at >= 0 ? at : 0);
}

// Start of the chain. Without a data model factory the list is simply empty and 0 is returned; a
// failed query empties list, popup and m_salesLine together, so that no later fill asks for a line
// that is no longer shown.
int32_t PalJobListDunka::FillSalesLines() {
    m_salesLines.Clear();
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (const int32_t rc = factory ? ClientDunkaVLMgr(factory).FillVLList(m_salesLines, 1) : 0) {
        m_salesLines.Clear();
        if (m_popups[pjld::kSalesLineAt])
            m_popups[pjld::kSalesLineAt]->Clear();
        m_salesLine = 0;
        return rc;
    }
    ShowEntries(m_popups[pjld::kSalesLineAt], m_salesLines, m_pendingSalesLine, m_salesLine);
    // Read back from the popup, because ShowEntries may have fallen back to another entry than the
    // one remembered.
    m_salesLine = GetSalesLine();
    return 0;
}

// Does for the media what ShowEntries does for keys, with the text as identity: first the pending
// medium, then m_medium, then the first entry.
void PalJobListDunka::ShowMedia() {
    IxPopup *popup = m_popups[pjld::kMediumAt];
    if (!popup)
        return;
    if (m_media.GetCount() == 0) {
        popup->Clear();
        return;
    }
    // The medium is found by its text; "<all>" is no medium.
    auto find = [this](const ZTWString &text) {
        // An empty text ends the search at once, so a medium that was never saved matches no
        // entry.
        for (int32_t i = 0; !text.IsEmpty() && i < m_media.GetCount(); ++i)
            if (m_media.GetKeyAt(i) != 0 && *m_media.GetTextAt(i) == text)
                return i;
        return -1;
    };
    int32_t at = find(m_pendingMedium);
    if (at >= 0)
        m_pendingMedium = ZTWString();
    else
        at = find(m_medium);
    popup->SetItems(m_media, at >= 0 ? at : 0);
}

// Depends on m_salesLine. With no sales line the query is skipped, the popup is cleared and
// m_medium becomes empty.
int32_t PalJobListDunka::FillAdvertisingMedia() {
    m_media.Clear();
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    int32_t rc = 0;
    if (m_salesLine != 0 && factory)
        rc = ClientDunkaVLMgr(factory).FillWtrList(ktyKeyObj(m_salesLine), m_media);
    // Here "<all>" only stands in when the query gave no entry; weeks and promotions have it put
    // in front whenever they are queried. With it selected m_medium is empty, and UpdateButtons
    // then offers the refresh for symbol order jobs only.
    if (rc == 0 && m_salesLine != 0 && m_media.GetCount() == 0)
        rc = m_media.Add(GetTextById(pjld::kAll), 0);
    if (rc != 0)
        m_media.Clear();
    ShowMedia();
    m_medium = GetAdvertisingMedium();
    return rc;
}

// Depends on m_salesLine and m_medium, so both must be up to date before the call. The week number
// itself serves as the entry's key, and WeekText supplies what the user reads.
int32_t PalJobListDunka::FillWeeks() {
    m_weeks.Clear();
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    int32_t rc = 0;
    if (m_salesLine != 0 && factory) {
        ZTKeyArr weeks;
        rc = ClientDunkaVLMgr(factory).GetWtrNumbers(DunkaWtrKeyObj(ktyKeyObj(m_salesLine), m_medium), weeks);
        for (int32_t i = 0; rc == 0 && i < weeks.GetCount(); ++i)
            rc = m_weeks.Add(DunkaCalWeekKeyObj::WeekText(weeks.GetAt(i)), weeks.GetAt(i));
        // Inserted last but at position 0, the one ShowEntries falls back to; a saved or current
        // week that is gone therefore ends in "<all>".
        if (rc == 0)
            rc = m_weeks.InsertAt(0, GetTextById(pjld::kAll), 0);
    }
    if (rc != 0)
        m_weeks.Clear();
    ShowEntries(m_popups[pjld::kWeekAt], m_weeks, m_pendingWeek, m_week);
    m_week = GetWeek();
    return rc;
}

// End of the chain, narrowed by sales line, medium and week. A chosen "<all>" reaches the query as
// an empty medium or as week 0.
int32_t PalJobListDunka::FillPromotions() {
    m_promotions.Clear();
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    int32_t rc = 0;
    if (m_salesLine != 0 && factory) {
        // The documents module's switch; without the module the catalogue restriction holds.
        ModDokuUIPtr documents;
        const int32_t restrict = documents ? documents->GetDunkaValue() : 1;
        rc = ClientDunkaVLMgr(factory).FillCatInfoList(DunkaWtrKeyObj(ktyKeyObj(m_salesLine), m_medium), m_week,
                                                       restrict, m_promotions, 1);
        if (rc == 0)
            rc = m_promotions.InsertAt(0, GetTextById(pjld::kAll), 0);
    }
    if (rc != 0)
        m_promotions.Clear();
    ShowEntries(m_popups[pjld::kPromotionAt], m_promotions, m_pendingPromotion, m_promotion);
    m_promotion = GetPromotion();
    return rc;
}

// Offers only the kinds of job the user may see. Before login, or without a factory, the rights
// cannot be asked and both kinds are offered; InitialFill fills the popup again after login.
int32_t PalJobListDunka::FillFilter() {
    m_filters.Clear();
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    int32_t documents = 1, symbols = 1;
    if (m_loggedIn && factory) {
        JobRightsMgr rights(factory);
        documents = rights.MaySeeDocumentJobs() != 0 ? 1 : 0;
        symbols = rights.MaySeeSymbolOrderJobs() != 0 ? 1 : 0;
    }
    int32_t rc = 0;
    // "<all>" needs both rights. With the symbol order right alone the list has one entry, which
    // is selected at position 0; with neither right it is empty, m_filter becomes 0 and the
    // refresh button stays hidden.
    if (documents && symbols)
        rc = m_filters.Add(GetTextById(pjld::kAll), JobListBoxDataDunka::kAllJobs);
    if (rc == 0 && documents)
        rc = m_filters.Add(GetTextById(pjld::kDocumentJobsOnly), JobListBoxDataDunka::kDocumentJobs);
    if (rc == 0 && symbols)
        rc = m_filters.Add(GetTextById(pjld::kSymbolOrderJobsOnly), JobListBoxDataDunka::kSymbolOrderJobs);
    if (rc != 0)
        m_filters.Clear();
    if (IxPopup *popup = m_popups[pjld::kFilterAt]) {
        if (m_filters.GetCount() > 0)
            popup->SetItems(m_filters, 0);
        else
            popup->Clear();
    }
    m_filter = GetFilter();
    return rc;
}

int32_t PalJobListDunka::FillSort() {
    m_sorts.Clear();
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < 3; ++i)
        rc = m_sorts.Add(GetTextById(pjld::kSortTexts[i]), i + 1);
    if (rc != 0)
        m_sorts.Clear();
    if (IxPopup *popup = m_popups[pjld::kSortAt])
        popup->SetItems(m_sorts, 0);
    m_sort = GetSort();
    return rc;
}

// Forgets saved choices that matched no entry, so that they cannot override the user's own
// selection in a later fill.
void PalJobListDunka::ClearPending() {
    m_pendingSalesLine = 0;
    m_pendingMedium = ZTWString();
    m_pendingWeek = m_pendingPromotion = m_pendingFilter = m_pendingSort = 0;
}

// Logging out empties the list and resets m_initialised, so the next login fills the popups anew
// with that user's rights. With the panel hidden, a login is only noted.
void PalJobListDunka::SetLoggedIn(int32_t loggedIn) {
    m_loggedIn = loggedIn ? 1 : 0;
    if (!m_loggedIn) {
        m_listData.Clear();
        m_initialised = 0;
    } else if (IsShown()) {
        InitialFill();
    }
    if (IsShown())
        UpdateButtons();
}

// Fills the popups once per login and may be called repeatedly: it returns at once when hidden,
// logged out or already done. It loads no jobs; that is left to the refresh.
void PalJobListDunka::InitialFill() {
    if (!IsShown() || !m_loggedIn || m_initialised)
        return;
    int32_t rc = FillFilter();
    if (rc == 0)
        rc = FillSalesLines();
    if (rc == 0)
        rc = FillAdvertisingMedia();
    if (rc == 0)
        rc = FillWeeks();
    if (rc == 0)
        rc = FillPromotions();
    // m_initialised stays 0 after an error, so a later call tries again, and saved choices not yet
    // matched are still pending for it.
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    // FillFilter and FillSort select the first entry and ignore the pending keys, so the saved
    // choice is applied here. A saved filter the user has no right to is not among the entries,
    // and the first one stays selected.
    if (m_filters.FindKey(m_pendingFilter) >= 0) {
        SelectKey(m_popups[pjld::kFilterAt], m_filters, m_pendingFilter);
        m_filter = m_pendingFilter;
    }
    if (m_sorts.FindKey(m_pendingSort) >= 0) {
        SelectKey(m_popups[pjld::kSortAt], m_sorts, m_pendingSort);
        m_sort = m_pendingSort;
    }
    ClearPending();
    m_initialised = 1;
    UpdateButtons();
}

// Asks the server again for media, weeks and promotions, keeping the current choices where they
// still exist, and then loads the jobs of the resulting catalogues.
void PalJobListDunka::ReloadJobs() {
    if (m_listBox)
        m_listBox->SelectAll(0);
    // ShowEntries prefers pending keys to current ones; without this reset a leftover from the
    // settings could replace what the user has chosen.
    m_pendingSalesLine = 0;
    m_pendingMedium = ZTWString();
    m_pendingWeek = m_pendingPromotion = 0;
    int32_t rc = FillAdvertisingMedia();
    if (rc == 0)
        rc = FillWeeks();
    if (rc == 0)
        rc = FillPromotions();
    ZTObjArr catalogs;
    // A chosen promotion gives one catalogue; "<all>" gives every entry except the one with key 0.
    // With promotion keys 0, 31, 32, the choice 32 loads only 32, while the choice 0 loads 31 and
    // 32.
    if (rc == 0 && m_promotion != 0)
        rc = catalogs.Add(katKeyObj(m_promotion));
    for (int32_t i = 0; rc == 0 && m_promotion == 0 && i < m_promotions.GetCount(); ++i)
        if (m_promotions.GetKeyAt(i) != 0)
            rc = catalogs.Add(katKeyObj(m_promotions.GetKeyAt(i)));
    // Without a catalogue the load runs only under the symbol order filter, the one that does not
    // depend on promotions.
    if (rc == 0 && (catalogs.GetCount() > 0 || m_filter == JobListBoxDataDunka::kSymbolOrderJobs))
        rc = m_listData.Load(ktyKeyObj(m_salesLine), catalogs, m_filter, m_sort);
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateButtons();
}

// Gives 0 for no selection and also for several, so the actions meant for one job need no count of
// their own.
int32_t PalJobListDunka::GetSelectedJob() const {
    if (!m_listBox || m_listBox->GetSelectedCount() != 1)
        return 0;
    return const_cast<JobListBoxDataDunka &>(m_listData).GetRowKey(m_listBox->GetSelectedRow());
}

// Replaces the contents of jobs with the keys of the selected rows; rows without a job key are
// left out, so the result can be shorter than the selection.
void PalJobListDunka::GetSelectedJobs(ZTKeyArr &jobs) const {
    jobs.FreeBlock();
    if (!m_listBox)
        return;
    ZTKeyArr rows;
    m_listBox->GetSelectedRows(rows);
    auto &model = const_cast<JobListBoxDataDunka &>(m_listData);
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const int32_t key = model.GetRowKey(rows.GetAt(i)); key != 0)
            ZTDiscard(jobs.Add(key), "out of memory a job is not acted on");
}

// Finds the present row of each job, as the row numbers change whenever the rows are rebuilt. Jobs
// that the rows no longer contain are passed over.
void PalJobListDunka::SelectJobs(const ZTKeyArr &jobs) {
    ZTKeyArr rows;
    for (int32_t i = 0; i < jobs.GetCount(); ++i)
        if (const int32_t row = m_listData.GetRowIndex(jobs.GetAt(i)); row >= 0)
            ZTDiscard(rows.Add(row), "out of memory a job is not selected");
    if (m_listBox)
        m_listBox->SetSelectedRows(rows);
    UpdateButtons();
}

// Compares the key with the documents open in this application. Open documents whose slug yields
// no document key are skipped, and key 0 counts as not open.
int32_t PalJobListDunka::IsDocumentOpen(int32_t documentKey) const {
    if (documentKey == 0)
        return 0;
    IxUIDRefList open;
    IxDocUtils::GetOpenDocuments(open);
    for (int32_t i = 0; i < open.GetCount(); ++i) {
        dokKeyObj key;
        if (ReadDocKeyFromDokSlug(*open.GetAt(i), key) && key.dokkeyi == documentKey)
            return 1;
    }
    return 0;
}

// Decides whether the whole selection may be set to done; one unfit job is enough for false. An
// empty selection gives true, so the caller has to test the count itself.
bool PalJobListDunka::Qualifies(const ZTKeyArr &jobs) const {
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    ZTWString user;
    if (factory)
        DataBaseMgr(factory).GetUserName(user);
    for (int32_t i = 0; i < jobs.GetCount(); ++i) {
        const DunkaJobInfo *info = m_listData.GetJob(jobs.GetAt(i));
        if (!info)
            return false;
        if (info->GetKind() == DunkaJobInfo::kDocumentJob) {
            const DunkaDocJobDetails &d = static_cast<const DunkaDocJobInfo *>(info)->GetDetails();
            // A document job is held back while its document is open here or while someone else is
            // entered as editor of the file. An empty editor or the user's own name passes.
            if (IsDocumentOpen(d.documentKey) || (!d.fileEditor.IsEmpty() && d.fileEditor != user))
                return false;
        } else if (static_cast<const DunkaLvaJobInfo *>(info)->GetReferenceType() == kSymbolOrderNotDone) {
            return false;
        }
    }
    return true;
}

void PalJobListDunka::UpdateButtons() {
    if (!IsShown())
        return;
    const bool logged = m_loggedIn && GetApp().GetDataModelFactory() != nullptr;
    ZTKeyArr selected;
    GetSelectedJobs(selected);
    const bool one = selected.GetCount() == 1;
    const bool done = logged && selected.GetCount() > 0 && Qualifies(selected);
    // The refresh needs a value from each popup that the load depends on. Week and promotion are
    // not asked for, since 0 means "<all>" there, and symbol order jobs do without a medium.
    const bool refresh = logged && m_salesLine != 0 && m_filter != 0 &&
                         (m_filter == JobListBoxDataDunka::kSymbolOrderJobs || !m_medium.IsEmpty()) && m_sort != 0;
    const bool shown[4] = {refresh, one, one, done};
    // A button whose action the palette set withholds stays hidden whatever the selection.
    for (int32_t i = 0; i < 4; ++i)
        if (m_buttons[i])
            m_buttons[i]->Show(shown[i] && IsGrantedBySet(*m_buttons[i]) ? 1 : 0);
    for (IxPopup *popup : m_popups)
        if (popup)
            popup->Show(logged ? 1 : 0);
}

// Sends widget events to the actions and keeps the popup chain consistent. The actions return
// their error instead of showing it, so the alert comes from one place at the end.
void PalJobListDunka::OnControlEvent(int32_t widgetId, int32_t event) {
    int32_t rc = 0;
    bool stale = false;
    switch (widgetId) {
    case view_pal_job_list_dunka::kPanel:
        if (event == kEventDoubleClick && m_listBox && m_listBox->GetSelectedCount() == 1)
            rc = OpenAttachment();
        else
            UpdateButtons();
        break;
    case view_pal_job_list_dunka::kRefresh:
        ReloadJobs();
        break;
    case view_pal_job_list_dunka::kViewJob:
        rc = ViewJob();
        break;
    case view_pal_job_list_dunka::kOpen:
        rc = OpenAttachment();
        break;
    case view_pal_job_list_dunka::kDone:
        rc = SetJobsToDone();
        break;
    case view_pal_job_list_dunka::kSalesLinePopup:
        if (const int32_t key = GetSalesLine(); key != m_salesLine) {
            m_salesLine = key;
            rc = FillAdvertisingMedia();
            if (rc == 0)
                rc = FillWeeks();
            if (rc == 0)
                rc = FillPromotions();
            stale = true;
        }
        break;
    case view_pal_job_list_dunka::kAdvertisingMediumPopup:
        if (const ZTWString medium = GetAdvertisingMedium(); !(medium == m_medium)) {
            m_medium = medium;
            rc = FillWeeks();
            if (rc == 0)
                rc = FillPromotions();
            stale = true;
        }
        break;
    case view_pal_job_list_dunka::kIssueWeekPopup:
        if (const int32_t key = GetWeek(); key != m_week) {
            m_week = key;
            rc = FillPromotions();
            stale = true;
        }
        break;
    case view_pal_job_list_dunka::kPromotionIDPopup:
        if (const int32_t key = GetPromotion(); key != m_promotion) {
            m_promotion = key;
            stale = true;
        }
        break;
    case view_pal_job_list_dunka::kFilterPopup:
    case view_pal_job_list_dunka::kSort: {
        const int32_t key = widgetId == view_pal_job_list_dunka::kFilterPopup ? GetFilter() : GetSort();
        // A reference, so that the comparison and the assignment below serve m_filter and m_sort
        // alike.
        int32_t &current = widgetId == view_pal_job_list_dunka::kFilterPopup ? m_filter : m_sort;
        if (key != current) {
            current = key;
            // Filter and sort work on the jobs already loaded, without a new query. The selection
            // is taken as job keys before the rows are rebuilt and set again afterwards, as a job
            // may have moved to another row.
            if (m_listData.GetLoadedKinds() != 0) {
                ZTKeyArr selected;
                GetSelectedJobs(selected);
                rc = m_listData.BuildRows(m_filter, m_sort);
                if (rc == 0)
                    SelectJobs(selected);
            }
        }
        break;
    }
    default:
        break;
    }
    // The rows still belong to the former choice, so they are removed; the new ones come with the
    // next refresh.
    if (rc == 0 && stale)
        m_listData.Clear();
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateButtons();
}

int32_t PalJobListDunka::ViewJob() {
    const DunkaJobInfo *job = m_listData.GetJob(GetSelectedJob());
    if (!job)
        return 0;
    DlgJobDunka dialog(&GetApp());
    dialog.SetJob(job);
    ZTDiscard(dialog.DoModal(), "the view changes nothing, whatever its end");
    return 0;
}

// Asks first, with a text for one job or for several, and finishes the jobs in a single call. A
// declined question returns 0 and leaves the selection as it was.
int32_t PalJobListDunka::SetJobsToDone() {
    ZTKeyArr selected;
    GetSelectedJobs(selected);
    if (selected.GetCount() == 0)
        return 0;
    const int32_t question = selected.GetCount() == 1 ? pjld::kAskDoneOne : pjld::kAskDoneMany;
    if (IxModalAlert(GetTextById(question), IxAlertYes | IxAlertNo, pjld::kQuestion, IxAlertYes) != IxAlertYes)
        return 0;
    // The keys are already in selected, so the list can give up its selection before the rows are
    // replaced.
    if (m_listBox)
        m_listBox->SelectAll(0);
    ZTObjArr jobs, done;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < selected.GetCount(); ++i)
        rc = jobs.Add(aufKeyObj(selected.GetAt(i)));
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (rc == 0 && factory)
        rc = ClientDunkaJobMgr(factory).FinishLogoVariantJobs(jobs, done);
    m_listData.RedrawView();
    // Runs after a failure as well, so the list shows the state the server has now. The error of
    // the finishing call is still returned to the caller.
    ReloadJobs();
    return rc;
}

int32_t PalJobListDunka::OpenAttachment() {
    const DunkaJobInfo *job = m_listData.GetJob(GetSelectedJob());
    if (!job)
        return 0;
    const int32_t rc = job->GetKind() == DunkaJobInfo::kDocumentJob
                           ? OpenDocumentJob(*static_cast<const DunkaDocJobInfo *>(job))
                           : OpenSymbolOrderJob(*static_cast<const DunkaLvaJobInfo *>(job));
    // A locked document is not treated as a failure: it becomes 0, and OnControlEvent shows no
    // alert for it.
    return rc == DlgSelectDoc::kDocumentLocked ? 0 : rc;
}

// Finds the variant and its file, locks the file, and only then hands the document over for
// opening. An error on the way ends the method before the document is opened.
int32_t PalJobListDunka::OpenDocumentJob(const DunkaDocJobInfo &job) {
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (!factory)
        return 0;
    const DunkaDocJobDetails &d = job.GetDetails();
    kavKeyObj equivalent;
    int32_t rc = ClientDveMgr(factory).EquivalentVariant(d.documentKey, kavKeyObj(d.variantKey), 0, equivalent);
    // A missing equivalent is an expected answer and not an error; the job's own variant is used
    // then.
    if (rc != 0 && rc != VESKNGERR_DVE_NOT_IN_DB)
        return rc;
    // With variant 40 in the job and 52 as equivalent, 52 is opened; with no equivalent, or key 0,
    // it is 40. The job's own key still travels along in _nAquKavKey.
    const int32_t variant = rc == 0 && equivalent.kavkeyi != 0 ? equivalent.kavkeyi : d.variantKey;
    dvfData file;
    if ((rc = ClientDvfMgr(factory).LoadOne(d.versionKey, variant, file)) != 0)
        return rc;
    ModDokuPtr documents;
    int32_t noLock = 0, loaded = 0;
    if (documents && (rc = documents->LockDocumentVariant(dvfKeyObj(file.dvfkeyi), noLock, loaded, 0)) != 0)
        return rc;
    // Locked by another user, or not unlocked by this one: the lock has told the user.
    if (noLock == 1)
        return 0;
    // Loaded only for its katpavkeyi, which the job details do not supply here.
    katData catalog;
    if ((rc = ClientKatMgr(factory).LoadByKey(katKeyObj(d.catalogKey), catalog, 0)) != 0)
        return rc;
    DocParam params;
    params._nKatKey = d.catalogKey;
    params._nDokKey = d.documentKey;
    params._nKavKey = variant;
    params._nAquKavKey = d.variantKey;
    params._nDvaKey = d.versionKey;
    params._nDvfKey = file.dvfkeyi;
    params._nPavKey = catalog.katpavkeyi;
    params._nVgbKey = d.templateKey;
    params._nAbpKey = d.workflowKey;
    params._nWorkflowState = d.workflowStatus;
    params._nFirstPage = d.firstPage;
    params._nLastPage = d.lastPage;
    ModDokuUIPtr ui;
    return ui ? ui->OpenDocument(params) : 0;
}

// Opens no document: it brings up the logo palette, announces the sales line by message and puts
// the job's logo variant into the shared context.
int32_t PalJobListDunka::OpenSymbolOrderJob(const DunkaLvaJobInfo &job) {
    if (job.GetLogoVariantKey() == 0)
        return VESKNGERR_LVA_NOT_IN_DB;
    // The cast gives null for a window that does not exist or is no palette, so only an existing,
    // hidden palette is shown.
    if (IxWindowManager *windows = IxWindowManager::Get())
        if (auto *logos = dynamic_cast<IxPallete *>(windows->FindWindow(kLogoPalette)); logos && !logos->IsShown())
            logos->ShowPanel();
    KeyMessage message(MessageIds::kLogoSymbolOrderChosen, m_salesLine, 0);
    ModContextPtr context;
    if (context)
        context->SetCatalogType(ktyKeyObj(m_salesLine));
    // If the message cannot be posted the method ends here, and the logo context keeps its former
    // value.
    if (const int32_t rc = IxMsgUtils::PostDataMessage(MessageIds::kLogoSymbolOrderChosen, message, ZTWString()))
        return rc;
    ZTObjArr variants;
    lvaKeyObj variant;
    variant.lvakeyi = job.GetLogoVariantKey();
    variant.lvakvtkeyi = -1;
    if (const int32_t rc = variants.Add(variant))
        return rc;
    if (context)
        context->SetLogoContext(LogoContext(lgoKeyObj(job.GetLogoKey()), variants));
    return 0;
}

// Places the controls from top to bottom. CreatePaletteMenu lays out the buttons and reports in
// top where the rest may begin, so it has to run first.
void PalJobListDunka::ArrangeControls(int32_t width, int32_t height, IxPaletteConfig &config) {
    ZTKeyArr row;
    for (const pjld::Button &button : pjld::kButtons)
        if (row.Add(button.id) != 0)
            return;
    int32_t top = 0;
    if (const int32_t rc = IxPalleteUtils::CreatePaletteMenu(this, row, config, width, top)) {
        IxErrorAlert(rc);
        return;
    }
    for (int32_t i = 0; i < 6; ++i) {
        // With top at 30 the rows lie at 30, 51 and 72; pairs 0 and 3 share the first. Only the
        // height is set, each control keeping its own x, which is what holds two pairs apart in
        // one row.
        const int32_t y = top + pjld::kRowOf[i] * pjld::kRowHeight;
        for (IxControl *control : std::initializer_list<IxControl *>{m_labels[i], m_popups[i]}) {
            if (!control)
                continue;
            int32_t x = 0, old = 0;
            control->GetPosition(x, old);
            control->MoveTo(x, y);
        }
    }
    if (!m_listBox)
        return;
    int32_t x = 0, y = 0;
    m_listBox->GetPosition(x, y);
    m_listBox->MoveTo(x, top + 3 * pjld::kRowHeight);
    // The list takes what is left. With top 30, x 4 and a panel of 300 by 400 it starts at 93 and
    // measures 296 by 307.
    m_listBox->SetSize(width - x, height - (top + 3 * pjld::kRowHeight));
}

// Stores the saved choices as pending, since the entries they refer to may not have been fetched
// yet. The fill methods and InitialFill apply them later.
void PalJobListDunka::LoadSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    ZTDiscard(m_listData.LoadLayout(layout), "a missing layout keeps the defined columns");
    int32_t value = 0;
    ZTDiscard(config.GetLong("VL", value, 0), "a missing key keeps the default");
    m_pendingSalesLine = value;
    ZTDiscard(config.GetString(ZTWString(u"Wtr"), m_pendingMedium, u""), "a missing key keeps the default");
    // The two arrays belong together by position, and the names must match those written in
    // SaveSettings.
    int32_t *pending[4] = {&m_pendingWeek, &m_pendingPromotion, &m_pendingFilter, &m_pendingSort};
    const char *keys[4] = {"Week", "Cat", "Filter", "Sort"};
    for (int32_t i = 0; i < 4; ++i) {
        // Reset in each round, so that a missing key yields 0, meaning nothing pending, and not
        // the value read before it.
        value = 0;
        ZTDiscard(config.GetLong(keys[i], value, 0), "a missing key keeps the default");
        *pending[i] = value;
    }
    if (IsShown()) {
        SelectKey(m_popups[pjld::kFilterAt], m_filters, m_pendingFilter);
        SelectKey(m_popups[pjld::kSortAt], m_sorts, m_pendingSort);
    }
}

// Writes what the popups show at this moment. The medium is stored as text, as ShowMedia searches
// for it by text.
void PalJobListDunka::SaveSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    ZTDiscard(m_listData.SaveLayout(layout), "a layout not saved is defined again next time");
    auto keep = [](int32_t rc) { ZTDiscard(rc, "settings are kept as the file allows"); };
    // Without a sales line the popups below it have nothing to say either. The four stored values
    // are then left untouched, so a session that never filled them does not wipe out the earlier
    // choice.
    if (GetSalesLine() != 0) {
        keep(config.SetLong(ZTWString(u"VL"), GetSalesLine()));
        keep(config.SetString(ZTWString(u"Wtr"), GetAdvertisingMedium()));
        keep(config.SetLong(ZTWString(u"Week"), GetWeek()));
        keep(config.SetLong(ZTWString(u"Cat"), GetPromotion()));
    }
    keep(config.SetLong(ZTWString(u"Filter"), GetFilter()));
    keep(config.SetLong(ZTWString(u"Sort"), GetSort()));
}
