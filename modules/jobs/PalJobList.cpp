/*
 * Drives a palette that lists jobs: a filter popup, four kind boxes and eleven buttons act on the
 * model m_listData, which the host list box displays. LoadJobs fills that model by a criteria
 * search or a numbered filter, then applies the kinds and restores the selection. m_selectedJobs
 * holds job keys rather than rows, so a selection can be found again after rows have moved;
 * ReadSelection refreshes it and UpdateControls derives the button states from it. New, Duplicate
 * and Edit share SaveJob. Stepping into the jobs of one document parks the current filter in the
 * context module, where GoBack finds it again.
 */
#include "modules/jobs/PalJobList.h"
#include "modules/jobs/KeptColumnLayout.h"

#include "app/contracts/IModContext.h"
#include "app/contracts/IModDoku.h"
#include "app/contracts/IModJob.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModDokuPtr.h"
#include "app/core/ModJobPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DlgError.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/config/ZTWConfig.h"
#include "base/io/file/ZTWFileWriter.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/JobListRowData.h"
#include "datamodel/JobUserCriteriumData.h"
#include "datamodel/aufData.h"
#include "datamodel/bldData.h"
#include "datamodel/dokData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxNotify.h"
#include "ix/utils/IxFileUtils.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/objects/Job.h"
#include "managers/objects/JobAttachments.h"
#include "managers/objects/JobFilter.h"
#include "managers/objects/JobRecipients.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientJobMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/JobRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/ui/ListLayoutConfig.h"
#include "modules/jobs/DlgJob.h"
#include "modules/jobs/DlgJobOpen.h"
#include "modules/jobs/DlgSearchJob.h"
#include "modules/jobs/ModJobUI.h"

#include <climits>
#include <initializer_list>
#include <new>

namespace pal_job_list {

// Puts the block into the upper 16 bits and the id into the lower ones: Text(6, 0x66B) gives
// 0x6066B. An id of 0x10000 or more would run into the block.
constexpr int32_t Text(int32_t block, int32_t id) {
    return (block << 16) | id;
}

// The popup's entries in order; "all" entries only with the right to see all jobs.
struct FilterEntry {
    // The value kept in m_currentFilter and in the settings. It is not the position in the popup:
    // code 14 stands fifth.
    int32_t code;
    int32_t text;
    bool all;
};
// Codes 4, 10, 11 and 12 have no entry. ShowDocumentJobs sets 4 or 10 itself, and
// SelectFilterEntry then leaves the popup as it was.
const FilterEntry kFilters[] = {
    {0, Text(6, 0x66B), false},  {1, Text(6, 0x66C), false},  {2, Text(6, 0x66D), false},
    {3, Text(6, 0x66E), false},  {14, Text(6, 0x676), false}, {17, Text(6, 0x6EE), false},
    {5, Text(6, 0x66F), false},  {6, Text(6, 0x670), true},   {7, Text(6, 0x671), true},
    {8, Text(6, 0x672), true},   {9, Text(6, 0x673), true},   {15, Text(6, 0x675), true},
    {16, Text(6, 0x6EF), true},  {13, Text(6, 0x674), false},
};

// The buttons in the order they are made: widget, tooltip, palette-set item, icon.
struct Button {
    int32_t id;
    int32_t tip;
    int32_t item;
    int32_t icon;
};
// The row order has to match ButtonIndex, m_buttons and the enabled array in UpdateControls, which
// are all indexed by position. A further button must be entered at the same place in each, in
// kToolbarOrder, and in the loops that run to 11.
const Button kButtons[] = {
    {view_pal_job_list::kNew, Text(6, 0x3FB), 10169, 23210},
    {view_pal_job_list::kDuplicate, Text(6, 0x3FC), 10170, 23220},
    {view_pal_job_list::kEdit, Text(6, 0x3FD), 10166, 23215},
    {view_pal_job_list::kOpen, Text(6, 0x400), 10167, 23070},
    {view_pal_job_list::kUpdate, Text(6, 0x3FE), 10165, 23230},
    {view_pal_job_list::kDone, Text(6, 0x3FF), 10168, 23235},
    {view_pal_job_list::kJobAssets, Text(6, 0x404), 10171, 23150},
    {view_pal_job_list::kBack, Text(6, 0x402), 10172, 23245},
    {view_pal_job_list::kDocumentJobs, Text(6, 0x403), 10173, 23250},
    {view_pal_job_list::kExport, Text(6, 0x405), 10174, 20830},
    {view_pal_job_list::kDelete, Text(6, 0x401), 10175, 23240},
};
// Positions in kButtons and m_buttons. kEditAt is 2 because Edit is the third row; the double
// click relies on that.
enum ButtonIndex { kNewAt, kDuplicateAt, kEditAt, kOpenAt, kUpdateAt, kDoneAt, kAssetsAt, kBackAt, kDocJobsAt, kExportAt, kDeleteAt };

// Runs parallel to kKindKeys and m_kindBoxes, so index i means the same kind in all three.
// Changing the order here alone would store one kind's state under another's key.
const int32_t kKindOf[4] = {JobListBoxData::kKindDocument, JobListBoxData::kKindElement, JobListBoxData::kKindAsset,
                            JobListBoxData::kKindOther};
const char16_t *const kKindKeys[4] = {u"ShowDocumentJobs", u"ShowElementJobs", u"ShowImageJobs", u"ShowOtherJobs"};

constexpr int32_t kOneJob = Text(6, 0x63C), kJobs = Text(6, 0x63D);
constexpr int32_t kModeNew = 0x60677, kModeEdit = 0x60678, kModeDuplicate = 0x60679, kModeOpen = 0x6067B;
constexpr int32_t kAskDoneOne = Text(6, 0x656), kAskDoneMany = Text(6, 0x657);
constexpr int32_t kAskDeleteOne = Text(6, 0x654), kAskDeleteMany = Text(6, 0x655);
constexpr int32_t kDocumentsInWork = Text(6, 0x67A);
constexpr int32_t kExportTitle = Text(6, 0x65B), kExportWait = Text(6, 0x65D);
// The row count from which an export first shows a message: 99 rows go straight to the file, 100
// wait for OK.
constexpr int32_t kExportWaitFrom = 100;
// "Updating the job list... Please be patient!"
constexpr int32_t kUpdatingList = Text(6, 0x743);
// The toolbar as the palette set lays it out: the buttons, then the filter popup and the
// completed-jobs box.
constexpr int32_t kToolbarOrder[] = {view_pal_job_list::kNew,
                                     view_pal_job_list::kDuplicate,
                                     view_pal_job_list::kEdit,
                                     view_pal_job_list::kUpdate,
                                     view_pal_job_list::kDone,
                                     view_pal_job_list::kOpen,
                                     view_pal_job_list::kJobAssets,
                                     view_pal_job_list::kBack,
                                     view_pal_job_list::kDocumentJobs,
                                     view_pal_job_list::kExport,
                                     view_pal_job_list::kDelete,
                                     view_pal_job_list::kFilter,
                                     view_pal_job_list::kShowCompletedJobs};
constexpr int16_t kQuestion = 0;
// Jobs in one of these two states can still be set to done; SetJobsToDone passes over the others.
constexpr int16_t kStateNew = 1, kStateInWork = 2;

// True only for Yes, so any other way out of the alert counts as a refusal. Deleting preselects
// No, setting to done preselects Yes.
bool Ask(int32_t textId, int16_t defaultButton) {
    return IxModalAlert(GetTextById(textId), IxAlertYes | IxAlertNo, kQuestion, defaultButton) == IxAlertYes;
}

// Without the right to see all jobs a search asks only for the user's own, whatever the criteria
// say: they may come from the user's settings file, read before the login named the user.
void RestrictToUser(DataModelFactory *factory, JobUserCriteriumData &criteria) {
    // Without a factory the right cannot be asked, and the search is narrowed as if it were
    // missing.
    if (factory && JobRightsMgr(factory).MaySeeAllJobs() != 0)
        return;
    ZTWString user;
    if (factory)
        DataBaseMgr(factory).GetUserName(user);
    user.MakeUpper();
    // Replaces the recipients instead of adding to them; names already in the criteria would
    // otherwise widen the search.
    criteria.recipients = user;
}

} // namespace pal_job_list

using namespace pal_job_list;

// Starts with all four kinds shown; LoadSettings and SetLoggedIn may reduce them later. ui may be
// null, and the methods that use it test for that.
PalJobList::PalJobList(IModuleApp &app, ModJobUI *ui)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId), m_ui(ui),
      m_listData(&app) {
    ZTDiscard(m_featureIds.Add(kFeatureJobList), "without the feature the palette is offered everywhere");
    for (const int32_t kind : kKindOf)
        ZTDiscard(m_kinds.Add(kind), "out of memory a kind is not shown");
}

PalJobList::~PalJobList() {
    // The host list goes after the members: it must not read the model then.
    if (m_listBox)
        m_listBox->SetListData(nullptr);
    // Cuts the link in the other direction, from the model back to the control.
    m_listData.SetListControl(nullptr);
}

// Makes the controls as a chain in which each step runs only if the one before succeeded, so a
// single test at the end covers them all. After a failure the rest of the chain is not made, which
// is why other methods test each pointer before use.
void PalJobList::CreateControls() {
    m_listBox = new (std::nothrow) IxListBox(this, view_pal_job_list::kPanel);
    m_filterPopup = m_listBox ? new (std::nothrow) IxPopup(this, view_pal_job_list::kFilter) : nullptr;
    bool made = m_filterPopup != nullptr;
    for (int32_t i = 0; i < 11 && made; ++i) {
        m_buttons[i] = new (std::nothrow) IxImageButton(this, kButtons[i].id, kButtons[i].tip, kButtons[i].item);
        made = m_buttons[i] != nullptr;
    }
    m_showCompleted =
        made ? new (std::nothrow) IxCheckBox(this, view_pal_job_list::kShowCompletedJobs, 0xD00003) : nullptr;
    m_showFor =
        m_showCompleted ? new (std::nothrow) IxStaticText(this, view_pal_job_list::kShowFor, 0xD00004) : nullptr;
    made = m_showFor != nullptr;
    for (int32_t i = 0; i < 4 && made; ++i) {
        // Relies on four consecutive widget ids and text ids: i = 2 gives kDocuments + 2 and text
        // 0xD00007.
        m_kindBoxes[i] = new (std::nothrow) IxCheckBox(this, view_pal_job_list::kDocuments + i, 0xD00005 + i);
        made = m_kindBoxes[i] != nullptr;
    }
    if (!made) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    m_listBox->SetDisplayParams(kOneJob, kJobs);
    // The test of rc before each Attach skips everything after the first failure, so the alert
    // shows the error that came first.
    int32_t rc = 0;
    for (IxControl *control : std::initializer_list<IxControl *>{m_listBox, m_filterPopup, m_showCompleted, m_showFor})
        if (rc == 0)
            rc = control->Attach();
    for (IxImageButton *button : m_buttons)
        if (rc == 0)
            rc = button->Attach();
    for (IxCheckBox *box : m_kindBoxes)
        if (rc == 0)
            rc = box->Attach();
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalJobList::InitControls() {
    // The columns are defined before the list box gets the model, so it never sees one without
    // columns here.
    m_listData.InitColumns();
    if (m_listBox)
        m_listBox->SetListData(&m_listData);
    for (int32_t i = 0; i < 11; ++i)
        if (m_buttons[i])
            m_buttons[i]->SetValue(kButtons[i].icon);
    // LoadSettings reads the saved user filter only if this object exists, so it has to run after
    // this line for that filter to count.
    m_criteria.reset(new JobUserCriteriumData());
    if (const int32_t rc = FillFilterPopup()) {
        IxErrorAlert(rc);
    } else {
        // Buttons, popup and completed box wait disabled until UpdateControls finds a user logged
        // in.
        for (IxImageButton *button : m_buttons)
            if (button)
                button->Enable(0);
        if (m_filterPopup)
            m_filterPopup->Enable(0);
        if (m_showCompleted)
            m_showCompleted->Enable(0);
    }
    SetKindBoxes();
}

// Lets the palette menu place the toolbar for this width and report its bottom edge in top, then
// puts the kind row and the list below. If a toolbar id cannot be added or the menu fails, both
// stay where they are.
void PalJobList::ArrangeControls(int32_t width, int32_t height, IxPaletteConfig &config) {
    ZTKeyArr row;
    for (const int32_t id : kToolbarOrder)
        if (row.Add(id) != 0)
            return;
    int32_t top = 0;
    if (const int32_t rc = IxPalleteUtils::CreatePaletteMenu(this, row, config, width, top)) {
        IxErrorAlert(rc);
        return;
    }
    // The kind row moves up to the toolbar's bottom; the list fills what is below it.
    int32_t listTop = top;
    IxControl *kindRow[5] = {m_showFor, m_kindBoxes[0], m_kindBoxes[1], m_kindBoxes[2], m_kindBoxes[3]};
    for (IxControl *control : kindRow) {
        if (!control)
            continue;
        int32_t x = 0, y = 0, w = 0, h = 0;
        control->GetPosition(x, y);
        if (y != top)
            control->MoveTo(x, top);
        control->GetSize(w, h);
        // The deepest control of the row decides, with 5 units of space below it: for top 40 and
        // heights of 16 and 20 the list starts at 65.
        if (top + h + 5 > listTop)
            listTop = top + h + 5;
    }
    if (!m_listBox)
        return;
    int32_t x = 0, y = 0;
    m_listBox->GetPosition(x, y);
    m_listBox->MoveTo(x, listTop);
    // The list's own offset is taken off, so it ends at the palette's right and bottom edges: a
    // height of 400 and a list top of 65 leave 335.
    m_listBox->SetSize(width - x, height - listTop);
}

void PalJobList::OnResize(int32_t width, int32_t height) {
    // With its entry in the palette set the toolbar is laid out by it.
    if (IxPaletteConfig *entry = GetPaletteConfig()) {
        ArrangeControls(width, height, *entry);
        return;
    }
    if (!m_listBox)
        return;
    // The toolbar and the kind row keep their places; the list takes the rest.
    int32_t x = 0, y = 0;
    m_listBox->GetPosition(x, y);
    m_listBox->SetSize(width - x, height - y);
}

// Makes up for a load put off while the palette was hidden: SetLoggedIn sets m_reloadPending and
// loads at once only when the palette is shown. With nothing pending, the known jobs are merely
// selected again.
void PalJobList::OnActivate() {
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (factory && m_loggedIn && m_listData.GetColumnCount() > 0 && m_reloadPending) {
        ZTKeyArr selected;
        // LoadJobs reads m_selectedJobs anew from the list box, so the keys to restore are copied
        // first.
        ZTDiscard(selected.CopyFrom(m_selectedJobs), "out of memory nothing is selected again");
        LoadJobs(1);
        SelectJobs(selected, 0);
        SelectFilterEntry();
    } else if (m_selectedJobs.GetCount() > 0) {
        ZTKeyArr selected;
        ZTDiscard(selected.CopyFrom(m_selectedJobs), "out of memory nothing is selected again");
        SelectJobs(selected, 0);
    }
}

int32_t PalJobList::ShowCompleted() const {
    return m_showCompleted && m_showCompleted->IsChecked() ? 1 : 0;
}

int32_t PalJobList::LanguageKey() const {
    return m_language.m_contentLanguage.lankeyi;
}

// Defines the columns anew while carrying the user's layout across. Rows are fetched again only if
// there were some, so a list that was empty stays empty without a search.
void PalJobList::Rebuild() {
    if (m_filterPopup)
        if (const int32_t rc = FillFilterPopup())
            IxErrorAlert(rc);
    const int32_t hadRows = m_listData.GetRowCount() > 0 ? 1 : 0;
    // Has to be taken while the old columns still exist; ApplyTo puts it onto the new ones.
    const KeptColumnLayout layout(m_listData);
    ZTDiscard(m_listData.RemoveAllColumns(), "the columns are defined again at once");
    m_listData.InitColumns();
    layout.ApplyTo(m_listData);
    m_listData.SetShowCorrectionCounts(m_listData.GetShowCorrectionCounts());
    if (hadRows)
        ReloadJobs();
}

// Without the popup the call is ignored altogether, and m_language keeps its former content.
void PalJobList::SetLanguageContext(const LanguageContext &context) {
    if (!m_filterPopup)
        return;
    ZTKeyArr kept;
    // The keys are copied up front, so the titles at the end follow the jobs selected when the
    // call came in.
    ZTDiscard(kept.CopyFrom(m_selectedJobs), "out of memory no field titles follow the selection");
    m_language.Assign(context);
    if (const int32_t rc = FillFilterPopup())
        IxErrorAlert(rc);
    // The general titles are reset first and the field titles of the selected jobs set after that;
    // the other order could undo them.
    m_listData.ResetColumnTitles();
    ZTDiscard(m_listData.UpdateFieldTitles(LanguageKey(), kept), "titles that cannot be read keep their text");
}

// The boxes mirror m_kinds and not the other way round; a kind missing from the array is shown
// unchecked.
void PalJobList::SetKindBoxes() {
    for (int32_t i = 0; i < 4; ++i)
        if (m_kindBoxes[i])
            m_kindBoxes[i]->SetChecked(m_kinds.Find(kKindOf[i]) >= 0 ? 1 : 0);
}

// A login reads the central options, fills the popup by the user's rights and asks for a load,
// done now if the palette is shown and otherwise by OnActivate. A logout empties the list and
// withdraws the pending load.
void PalJobList::SetLoggedIn(int32_t loggedIn) {
    m_loggedIn = loggedIn;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (loggedIn) {
        int32_t corrections = 0;
        if (factory) {
            ZTWConfig *central = nullptr;
            // Without this section the correction counts stay off, as corrections starts at 0;
            // with the section but no such key, the default of 1 applies.
            if (ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) == 0 && central) {
                central->SetSectionA("Workflow", 0);
                ZTDiscard(central->GetBool("ElementWorkflowEnabled", m_elementJobs, 0), "a missing key keeps the default");
                central->SetSectionA("DialogOptions", 0);
                ZTDiscard(central->GetBool("JobListShowCorrectionCounts", corrections, 1),
                          "a missing key keeps the default");
            }
        }
        // The settings may have switched the element kind on, so it is taken out when the central
        // option does not allow it.
        if (!m_elementJobs)
            ZTDiscard(m_kinds.RemoveKey(JobListBoxData::kKindElement), "a kind not there stays away");
        m_listData.SetShowCorrectionCounts(corrections);
        // The starting point for the sort event, which reloads only if the column differs from
        // this one.
        m_lastSortColumn = m_listData.GetSortColumnId();
        if (m_filterPopup)
            if (const int32_t rc = FillFilterPopup())
                IxErrorAlert(rc);
        // Set before LoadJobs, which clears it. If the palette is hidden it stays set and
        // OnActivate does the work.
        m_reloadPending = 1;
        if (IsShown())
            LoadJobs(1);
    } else {
        m_listData.Clear();
        m_reloadPending = 0;
        m_elementJobs = 0;
    }
    if (IsShown())
        UpdateControls();
}

// Rebuilds the entries by the present rights and finds the current filter among them. One that is
// not offered falls back to code 1, and failing that to the first entry: a saved 6 becomes 1 for a
// user who may not see all jobs. Stops with the error of the first entry that cannot be added.
int32_t PalJobList::FillFilterPopup() {
    m_filterEntries.Clear();
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    const bool all = factory && m_loggedIn && JobRightsMgr(factory).MaySeeAllJobs() != 0;
    for (const FilterEntry &entry : kFilters)
        if (!entry.all || all)
            if (const int32_t rc = m_filterEntries.Add(GetTextById(entry.text), entry.code))
                return rc;
    int32_t index = m_filterEntries.FindKey(m_currentFilter);
    if (index < 0)
        index = m_filterEntries.FindKey(1);
    if (index < 0)
        index = 0;
    // The fallback is written back, so the next load asks for the filter the popup shows.
    m_currentFilter = m_filterEntries.GetKeyAt(index);
    if (m_filterPopup)
        m_filterPopup->SetItems(m_filterEntries, index);
    return 0;
}

void PalJobList::SelectFilterEntry() {
    // A filter without an entry, such as 10, gives a negative index and leaves the popup alone.
    const int32_t index = m_filterEntries.FindKey(m_currentFilter);
    if (m_filterPopup && index >= 0)
        m_filterPopup->SetSelectedIndex(index);
}

// Turns the selected jobs into the keys a filter works on: the jobs themselves for 14 and 15,
// their documents for 4 and 10 to 12, their workflow objects for 16 and 17. Other filters add no
// keys. The first key that cannot be added ends the collection with its error.
int32_t PalJobList::CollectObjectKeys(int32_t filter, int32_t useContext, ZTObjArr &keys) {
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    ClientJobMgr jobs(factory);
    const bool documents = filter == 4 || filter == 10 || filter == 11 || filter == 12;
    for (int32_t i = 0; i < m_selectedJobs.GetCount(); ++i) {
        const aufKeyObj key(m_selectedJobs.GetAt(i));
        int32_t rc = 0;
        if (filter == 14 || filter == 15) {
            rc = keys.Add(key);
        } else if (documents || filter == 16 || filter == 17) {
            Job *job = jobs.GetJob(key);
            // A job that cannot be found is left out; the remaining ones still count.
            if (!job)
                continue;
            if (documents) {
                const dokKeyObj document = job->GetDocumentKey();
                // Key 0 stands for a job without a document.
                if (document.dokkeyi != 0)
                    rc = keys.Add(document);
            } else {
                int32_t object = 0, variant = 0;
                int16_t type = 0;
                job->GetWorkflowObjectRef(object, variant, type);
                // The type decides which key class wraps the numbers. Assets are addressed without
                // a variant, and a type other than these three adds nothing.
                if (type == JobListBoxData::kKindAsset)
                    rc = keys.Add(bldKeyObj(object));
                else if (type == JobListBoxData::kKindDocument)
                    rc = keys.Add(dokKeyObj(object, variant));
                else if (type == JobListBoxData::kKindElement)
                    rc = keys.Add(proKeyObj(object, variant));
            }
        }
        if (rc != 0)
            return rc;
    }
    // If the selection yields no documents, those remembered from the last load stand in, and the
    // result is stored for the next one. Thus a list of document 12's jobs can be loaded again
    // with nothing selected.
    if (documents && useContext) {
        ModContextPtr context;
        if (keys.GetCount() == 0 && context)
            context->GetJobSelection(keys);
        if (context)
            context->SetJobSelection(keys);
    }
    return 0;
}

void PalJobList::LoadUserFilter(ZTWConfig &config) {
    if (!m_criteria)
        return;
    JobFilter filter;
    // The config belongs to the caller, so the section is remembered here and put back right after
    // the filter is read.
    const ZTWString section = config.GetSection();
    config.SetSection(ZTWString(u"DlgSearchJob"));
    ListLayoutConfig settings(config);
    filter.Load(&settings);
    config.SetSection(section);
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    // The settings file is the user's to edit: the right decides whose jobs are searched.
    if (!factory || JobRightsMgr(factory).MaySeeAllJobs() == 0) {
        ZTWString user;
        if (factory)
            DataBaseMgr(factory).GetUserName(user);
        // Emptied first, so that the user's name replaces the stored recipients and does not join
        // them.
        filter.recipients.SetSize(0);
        ZTDiscard(filter.recipients.Add(user), "out of memory the search names nobody");
    }
    filter.ToCriterium(*m_criteria);
}

// Reads the selection, fetches the rows, notes their keys, applies the kinds and selects again, in
// that order. With showProgress set, a message stands while this runs, provided the app has a
// notifier. Errors are shown here and not returned, so callers cannot tell whether the load
// worked.
void PalJobList::LoadJobs(int32_t showProgress) {
    ZTNotify *notice = showProgress ? GetApp().GetProgressNotifier() : nullptr;
    if (notice) {
        notice->Begin(0);
        ZTDiscard(notice->Notify(ZTWideToString(GetTextById(kUpdatingList), 0).GetText(), 0),
                  "the reload cannot be cancelled");
    }
    // Needed before the rows are replaced: the keys are restored afterwards, and CollectObjectKeys
    // takes its jobs from them too.
    ReadSelection();
    ZTKeyArr selected;
    ZTDiscard(selected.CopyFrom(m_selectedJobs), "out of memory nothing is selected again");
    m_loadedJobs.FreeBlock();
    int32_t rc = 0;
    if (m_currentFilter == kFilterUser) {
        if (m_criteria)
            RestrictToUser(GetApp().GetDataModelFactory(), *m_criteria);
        // Without criteria the search is skipped and counts as a success.
        rc = m_criteria ? m_listData.LoadByCriteria(*m_criteria, ShowCompleted(), 0) : 0;
    } else {
        // 11 is loaded as 4 and 12 as 10; every other code goes through unchanged. ExportJobsTo
        // repeats this mapping, so both must change together.
        const int32_t filter = m_currentFilter == 11 ? 4 : m_currentFilter == 12 ? 10 : m_currentFilter;
        ZTObjArr keys;
        rc = CollectObjectKeys(filter, 1, keys);
        if (rc == 0)
            rc = m_listData.LoadByFilter(filter, keys, ShowCompleted(), 0);
    }
    if (rc == 0) {
        // DeleteJobs later shows the list again from these keys, which is why they are kept apart
        // from the model.
        rc = m_listData.GetLoadedJobKeys(m_loadedJobs);
        m_listData.ApplyKindFilter(LanguageKey(), m_kinds);
        SelectJobs(selected, 0);
    }
    // Ends the message after a failure as well, and before the alert opens.
    if (notice)
        notice->End();
    // Cleared after a failed load too, so activating the palette does not repeat the same error.
    m_reloadPending = 0;
    if (rc != 0)
        IxErrorAlert(rc);
}

// Translates row numbers into job keys, as rows shift with sorting and filtering while keys do
// not. Rows that give key 0 are skipped. Without a list box the former keys remain.
void PalJobList::ReadSelection() {
    if (!m_listBox)
        return;
    ZTKeyArr rows;
    m_listBox->GetSelectedRows(rows);
    m_selectedJobs.FreeBlock();
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const int32_t job = m_listData.GetJobKeyOfVisibleRow(rows.GetAt(i)); job != 0)
            ZTDiscard(m_selectedJobs.Add(job), "out of memory a job is not acted on");
}

// Gives 0 for an empty selection, which EditJob and DuplicateJob take as nothing to do.
int32_t PalJobList::FirstSelectedJob() const {
    return m_selectedJobs.GetCount() > 0 ? m_selectedJobs.GetAt(0) : 0;
}

// Selects those of the jobs that have a visible row and then reads the selection back.
// m_selectedJobs can therefore end up shorter than jobKeys: from 5, 8 and 9 with 8 not visible, 5
// and 9 remain.
void PalJobList::SelectJobs(const ZTKeyArr &jobKeys, int32_t loadMore) {
    ZTKeyArr rows;
    for (int32_t i = 0; i < jobKeys.GetCount(); ++i)
        if (const int32_t row = m_listData.GetVisibleRowOfJob(jobKeys.GetAt(i), loadMore); row >= 0)
            ZTDiscard(rows.Add(row), "out of memory a job is not selected");
    if (m_listBox)
        m_listBox->SetSelectedRows(rows);
    ReadSelection();
    UpdateControls();
}

void PalJobList::UpdateControls() {
    if (!IsShown())
        return;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    ModJobPtr module;
    // The condition shared by all controls: a factory, a login, defined columns and a workflow
    // that is not switched off. A job module that cannot be reached does not count as switched
    // off.
    const bool logged = factory && m_loggedIn && m_listData.GetColumnCount() > 0 &&
                        (!module || module->IsWorkflowEnabled() != 0);
    const bool one = m_selectedJobs.GetCount() == 1, any = m_selectedJobs.GetCount() > 0;
    bool doc = false, attached = false, assets = false, dup = false, mine = false;
    bool mayCreate = false, mayEditAll = false;
    if (logged) {
        JobRightsMgr rights(factory);
        mayCreate = rights.MayEditJobs() != 0;
        mayEditAll = rights.MayEditAllJobs() != 0;
        // The job and its attachments are looked up only for a single selection; the buttons that
        // depend on them also demand exactly one job.
        if (one) {
            ClientJobMgr jobs(factory);
            const aufKeyObj key(FirstSelectedJob());
            if (Job *job = jobs.GetJob(key)) {
                doc = job->GetDocumentKey().dokkeyi != 0;
                if (JobAttachments *attachments = jobs.GetJobAttachments(key)) {
                    attached = attachments->GetRows().GetCount() > 0;
                    ZTObjArr images;
                    assets = attachments->GetImageKeys(images) == 0 && images.GetCount() > 0;
                }
                // With aufwobkeyi set, duplicating depends on the workflow right; otherwise the
                // right needed for New is enough.
                dup = job->GetData().aufwobkeyi != 0 ? rights.MayEditWorkflowJobs() != 0 : mayCreate;
                ZTWString user;
                DataBaseMgr(factory).GetUserName(user);
                int32_t index = -1;
                JobRecipients *recipients = jobs.GetJobRecipients(key);
                // The job counts as the user's own if aufbnunamc holds the name or the user is
                // found among the recipients.
                mine = job->GetData().aufbnunamc == user || (recipients && recipients->FindUser(user, index));
            }
        }
    }
    bool open = false, undone = false;
    ModDokuPtr documents;
    for (int32_t i = 0; i < m_selectedJobs.GetCount(); ++i) {
        const JobListRowData *row = m_listData.GetRowOfJob(m_selectedJobs.GetAt(i));
        // One unfinished job enables Done for a mixed selection, and so does a job whose row is
        // not at hand; SetJobsToDone picks out those that qualify.
        if (!row || row->jobState == kStateNew || row->jobState == kStateInWork)
            undone = true;
        // A single open document blocks Done and Delete for the whole selection.
        if (row && documents && row->objectType == JobListBoxData::kKindDocument && row->objectKey != 0 &&
            documents->IsDocumentOpen(dokKeyObj(row->objectKey, row->objectVariantKey)))
            open = true;
    }
    ModContextPtr context;
    // -1 is what ClearSavedFilter writes when no filter is parked.
    const bool back = context && context->GetCurrentJob() != -1;
    // In the order of kButtons. The document jobs button also needs back to be false; pressing it
    // a second time would overwrite the parked filter that Back returns to.
    const bool enabled[11] = {
        logged && mayCreate,                 logged && one && dup,
        logged && one && (mine || mayEditAll), logged && one && attached,
        logged,                              logged && undone && !open,
        logged && one && assets,             logged && back,
        logged && one && doc && !back,       logged && m_listData.GetRowCount() > 0,
        logged && any && !open,
    };
    for (int32_t i = 0; i < 11; ++i)
        if (m_buttons[i])
            m_buttons[i]->Enable(enabled[i] ? 1 : 0);
    if (m_filterPopup)
        m_filterPopup->Enable(logged ? 1 : 0);
    if (m_showCompleted)
        m_showCompleted->Enable(logged ? 1 : 0);
    // The element box stays disabled until the central option allows element jobs.
    for (int32_t i = 0; i < 4; ++i)
        if (m_kindBoxes[i])
            m_kindBoxes[i]->Enable(logged && (kKindOf[i] != JobListBoxData::kKindElement || m_elementJobs) ? 1 : 0);
    SetKindBoxes();
}

// Routes the events of all widgets to their actions. Most actions hand their error back in rc, so
// it is shown once at the end; widgets not known here go to the base class.
void PalJobList::OnControlEvent(int32_t widgetId, int32_t event) {
    int32_t rc = 0;
    if (widgetId == view_pal_job_list::kPanel) {
        if (event == kEventSort) {
            const int32_t column = m_listData.GetSortColumnId();
            // Three things must meet for a new load: another column, one the rows were not fetched
            // by, and a list that is not complete. Sorting just the part already loaded would then
            // leave out rows that belong at the top.
            if (column != m_lastSortColumn && column != m_listData.GetServerSortColumn() && !m_listData.IsComplete())
                LoadJobs(1);
            m_lastSortColumn = column;
        }
        if (event == kEventSelection) {
            ReadSelection();
            ZTDiscard(m_listData.UpdateFieldTitles(LanguageKey(), m_selectedJobs),
                      "titles that cannot be read keep their text");
        }
        UpdateControls();
        // A double click obeys the same conditions as the Edit button; UpdateControls has just
        // run, so the button's state is current.
        if (event == kEventDoubleClick && m_buttons[kEditAt] && m_buttons[kEditAt]->IsEnabled())
            rc = EditJob();
    } else if (widgetId == view_pal_job_list::kFilter) {
        if (m_filterPopup)
            ChooseFilter(m_filterEntries.GetKeyAt(m_filterPopup->GetSelectedIndex()));
    } else if (widgetId == view_pal_job_list::kShowCompletedJobs) {
        LoadJobs(1);
    } else if (widgetId >= view_pal_job_list::kDocuments && widgetId <= view_pal_job_list::kOther) {
        // The distance from the first box id is the index into kKindOf, so the four ids must be
        // consecutive and in that order.
        const int32_t kind = kKindOf[widgetId - view_pal_job_list::kDocuments];
        if (m_kindBoxes[widgetId - view_pal_job_list::kDocuments]->IsChecked())
            rc = m_kinds.AddUnique(kind);
        else
            ZTDiscard(m_kinds.RemoveKey(kind), "a kind not there stays away");
        // Works on the rows the model already has; LoadJobs is not called for a change of kinds.
        m_listData.ApplyKindFilter(LanguageKey(), m_kinds);
    } else {
        switch (widgetId) {
        case view_pal_job_list::kNew:
            rc = NewJob();
            break;
        case view_pal_job_list::kDuplicate:
            rc = DuplicateJob();
            break;
        case view_pal_job_list::kEdit:
            rc = EditJob();
            break;
        case view_pal_job_list::kOpen:
            rc = OpenJob();
            break;
        case view_pal_job_list::kUpdate:
            ReloadJobs();
            break;
        case view_pal_job_list::kDone:
            rc = SetJobsToDone();
            break;
        case view_pal_job_list::kJobAssets:
            rc = ShowJobAssets();
            break;
        case view_pal_job_list::kBack:
            rc = GoBack();
            break;
        case view_pal_job_list::kDocumentJobs:
            rc = ShowDocumentJobs(1);
            break;
        case view_pal_job_list::kExport:
            rc = ExportJobs();
            break;
        case view_pal_job_list::kDelete:
            rc = DeleteJobs();
            break;
        default: PalBasePalette::OnControlEvent(widgetId, event); return;
        }
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

// Choosing the current filter again has no effect, except for the user filter, whose dialog must
// stay reachable so that its criteria can be changed.
void PalJobList::ChooseFilter(int32_t filter) {
    if (filter == m_currentFilter && filter != kFilterUser)
        return;
    // A choice from the popup ends the stay in a document's jobs, so the parked filter and the
    // remembered documents go first.
    ClearSavedFilter();
    // These two never become the current filter here: they act as a step into the document's jobs,
    // 14 ending as filter 4 and 15 as filter 10.
    if (filter == 15 || filter == 14) {
        if (const int32_t rc = ShowDocumentJobs(filter == 15 ? 1 : 0))
            IxErrorAlert(rc);
        return;
    }
    if (filter == kFilterUser) {
        if (!EditUserFilter()) {
            // The popup already shows the user entry at this point; after a cancelled dialog it is
            // set back to the filter still in force.
            SelectFilterEntry();
            return;
        }
        // -1 differs from kFilterUser, so the comparison below loads again even if the user filter
        // was current and only its criteria changed.
        m_currentFilter = -1;
    }
    if (filter != m_currentFilter) {
        m_currentFilter = filter;
        LoadJobs(1);
    }
}

// Returns 1 only after OK. Until then m_criteria is not touched, so cancelling keeps the search in
// force.
int32_t PalJobList::EditUserFilter() {
    JobFilter filter;
    DlgSearchJob dialog(&GetApp());
    dialog.SetFilter(&filter);
    if (dialog.DoModal() != 0 || dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    if (!m_criteria)
        m_criteria.reset(new JobUserCriteriumData());
    if (!m_criteria)
        return 0;
    filter.ToCriterium(*m_criteria);
    return 1;
}

// Writes the -1 that disables Back, and empties the document keys that CollectObjectKeys would
// otherwise fall back on.
void PalJobList::ClearSavedFilter() {
    if (ModContextPtr context; context) {
        context->SetCurrentJob(-1);
        context->SetJobSelection(ZTObjArr());
    }
}

// Steps into the jobs of the selected job's document; LoadJobs finds that document through the
// selection, hence exactly one job. With filter 2 current and all set, 2 is parked and 10 is
// loaded, and GoBack returns to 2.
int32_t PalJobList::ShowDocumentJobs(int32_t all) {
    if (m_selectedJobs.GetCount() != 1)
        return 0;
    // The context's slot for a current job carries a filter code here, not a job key.
    if (ModContextPtr context; context)
        context->SetCurrentJob(m_currentFilter);
    m_currentFilter = all ? 10 : 4;
    LoadJobs(0);
    return 0;
}

// The parked filter must be read before ClearSavedFilter overwrites it, and the load comes last so
// that it runs with the filter just restored. Without a context module the present filter is
// loaded again.
int32_t PalJobList::GoBack() {
    ModContextPtr context;
    if (context)
        m_currentFilter = context->GetCurrentJob();
    SelectFilterEntry();
    ClearSavedFilter();
    LoadJobs(0);
    return 0;
}

// The common path of New, Duplicate and Edit: the dialog runs on a copy, its result goes into
// fresh objects, and the job module creates or updates from these. Returns 0 without saving if the
// user cancels, the job is not found or there is no job module.
int32_t PalJobList::SaveJob(int32_t mode, int32_t jobKey) {
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    ClientJobMgr jobs(factory);
    Job *stored = jobKey != 0 ? jobs.GetJob(aufKeyObj(jobKey)) : nullptr;
    if (jobKey != 0 && !stored)
        return 0;
    // Being a copy, it leaves the manager's job unchanged while the dialog is open or if it is
    // cancelled.
    const Job shown = stored ? Job(*stored) : Job(factory, aufKeyObj());
    DlgJob dialog(&GetApp());
    dialog.SetJob(&GetApp(), shown, mode);
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    // A new job starts from key 0, while Edit and Duplicate start from the key of the selected
    // job; GetJob then fills in the dialog's values.
    Job job(factory, aufKeyObj(mode == kModeNew ? 0 : jobKey));
    JobRecipients recipients(factory, aufKeyObj(mode == kModeNew ? 0 : jobKey));
    JobAttachments attachments(factory, aufKeyObj(mode == kModeNew ? 0 : jobKey));
    if (const int32_t rc = dialog.GetJob(job, recipients, attachments))
        return rc;
    ModJobPtr module;
    if (!module)
        return 0;
    if (mode == kModeEdit) {
        ZTObjArr changed;
        const int32_t rc = module->UpdateJob(job, recipients, attachments, changed, 0);
        // An update that reports nothing changed saves the reload.
        if (rc == 0 && changed.GetCount() > 0)
            LoadJobs(0);
        return rc;
    }
    // Only a new job without a date gets the present time; a duplicate keeps the date that came
    // out of the dialog.
    if (mode == kModeNew && job.GetData().aufaufd.IsNull()) {
        aufData row = job.GetData();
        row.aufaufd.SetNow();
        job.SetData(row);
    }
    const int32_t rc = module->CreateJob(job, recipients, attachments, 0);
    if (rc == 0)
        LoadJobs(0);
    return rc;
}

int32_t PalJobList::NewJob() {
    return SaveJob(kModeNew, 0);
}

int32_t PalJobList::DuplicateJob() {
    return FirstSelectedJob() != 0 ? SaveJob(kModeDuplicate, FirstSelectedJob()) : 0;
}

int32_t PalJobList::EditJob() {
    return FirstSelectedJob() != 0 ? SaveJob(kModeEdit, FirstSelectedJob()) : 0;
}

// First lets the UI module open a single attachment directly; if that does not happen, a dialog
// asks what to open. The list is reloaded and the job selected again in either case.
int32_t PalJobList::OpenJob() {
    const int32_t selected = FirstSelectedJob();
    ModJobUI *ui = m_ui;
    int32_t rc = 0;
    ZTObjArr changed;
    if (!ui || !ui->OpenSingleAttachment(aufKeyObj(selected), changed)) {
        DataModelFactory *factory = GetApp().GetDataModelFactory();
        Job *stored = selected != 0 ? ClientJobMgr(factory).GetJob(aufKeyObj(selected)) : nullptr;
        if (stored) {
            const Job copy(*stored);
            DlgJobOpen dialog(&GetApp());
            dialog.SetJob(&GetApp(), copy, kModeOpen);
            rc = dialog.DoModal();
            if (rc == 0 && dialog.GetResult() == dialog.GetOkButtonId() && ui) {
                DocParam params;
                ZTObjArr assets;
                rc = dialog.GetOpenParameters(params, assets);
                // An empty asset list means that the job's document is to be opened; otherwise the
                // chosen images are.
                if (rc == 0)
                    rc = assets.GetCount() == 0 ? ui->OpenJobDocument(copy, params, changed)
                                                : ui->OpenJobImages(copy, assets, changed);
            }
        }
    }
    // Runs after a cancelled dialog or an error too; rc is handed back only once the list is up to
    // date.
    ReloadJobs();
    if (selected != 0) {
        ZTKeyArr one;
        ZTDiscard(one.Add(selected), "out of memory the job is not selected again");
        // The only call that passes 1 for loadMore, as the job has to be found again in a list
        // that was just reloaded.
        SelectJobs(one, 1);
    }
    UpdateControls();
    return rc;
}

// Opens the images of the first selected job without asking which. An empty image list is not
// tested for here, as UpdateControls enables the button only when there is at least one image.
int32_t PalJobList::ShowJobAssets() {
    const int32_t selected = FirstSelectedJob();
    ModJobUI *ui = m_ui;
    if (selected == 0 || !ui)
        return 0;
    ClientJobMgr jobs(GetApp().GetDataModelFactory());
    Job *job = jobs.GetJob(aufKeyObj(selected));
    JobAttachments *attachments = job ? jobs.GetJobAttachments(aufKeyObj(selected)) : nullptr;
    if (!attachments)
        return 0;
    ZTObjArr images, changed;
    if (const int32_t rc = attachments->GetImageKeys(images))
        return rc;
    return ui->OpenJobImages(*job, images, changed);
}

// Narrows the selection step by step: unfinished jobs, the user's consent, locked documents,
// rights. Only what is left goes to the job module. A refusal by the user returns 0, while no
// permitted job at all returns kMayNotSetDone. Afterwards the list is refreshed, reloaded or
// shortened, depending on the completed box.
int32_t PalJobList::SetJobsToDone() {
    ZTObjArr candidates;
    ZTKeyArr candidateKeys;
    for (int32_t i = 0; i < m_selectedJobs.GetCount(); ++i) {
        const JobListRowData *row = m_listData.GetRowOfJob(m_selectedJobs.GetAt(i));
        if (row && (row->jobState == kStateNew || row->jobState == kStateInWork)) {
            if (const int32_t rc = candidates.Add(aufKeyObj(row->jobKey)))
                return rc;
            ZTDiscard(candidateKeys.Add(row->jobKey), "out of memory a finished job stays listed");
        }
    }
    if (candidates.GetCount() == 0)
        return 0;
    // Yes is preselected here, as the jobs module's accept question has it.
    if (!Ask(candidates.GetCount() == 1 ? kAskDoneOne : kAskDoneMany, IxAlertYes))
        return 0;
    ModJobPtr module;
    if (!module)
        return 0;
    ZTWString locked;
    if (const int32_t rc = module->CheckLockedDocuments(candidates, locked))
        return rc;
    // Locked documents do not stop the action by themselves: they are listed, and OK goes on with
    // all candidates.
    if (!locked.IsEmpty() &&
        DlgError::ShowAlert(GetTextById(kDocumentsInWork), locked, IxAlertOk | IxAlertCancel, 1, IxAlertOk) != IxAlertOk)
        return 0;
    ZTObjArr allowed;
    if (const int32_t rc = module->MaySetToDone(candidates, allowed))
        return rc;
    // An error only if nothing is permitted. With 2 of 3 candidates allowed, those 2 are set to
    // done and the third is passed over without a message.
    if (allowed.GetCount() == 0)
        return kMayNotSetDone;
    ZTObjArr rows;
    if (const int32_t rc = module->SetJobsToDone(allowed, rows, 0))
        return rc;
    ZTKeyArr done;
    // The cast depends on allowed holding nothing but job keys, as the candidates do.
    for (int32_t i = 0; i < allowed.GetCount(); ++i)
        ZTDiscard(done.Add(static_cast<const aufKeyObj *>(allowed.GetAt(i))->aufkeyi), "out of memory a job stays");
    if (ShowCompleted()) {
        ZTKeyArr selected;
        ZTDiscard(selected.CopyFrom(m_selectedJobs), "out of memory nothing is selected again");
        // Completed jobs stay listed here, so the returned rows are replaced in place. If no rows
        // came back, or the list is sorted by column 3, 5 or 7, it is loaded again.
        if (rows.GetCount() > 0 && m_lastSortColumn != 3 && m_lastSortColumn != 5 && m_lastSortColumn != 7)
            m_listData.UpdateRows(rows);
        else
            LoadJobs(0);
        SelectJobs(selected, 0);
        return 0;
    }
    // With completed jobs hidden, the finished ones leave m_loadedJobs as well; DeleteJobs shows
    // the list from these keys and would bring them back.
    for (int32_t i = 0; i < done.GetCount(); ++i)
        ZTDiscard(m_loadedJobs.RemoveKey(done.GetAt(i)), "a job not listed stays away");
    // The list forgets its selection when rows go; the jobs still chosen stay chosen.
    ZTKeyArr stillSelected;
    // From 5, 7 and 9 selected with 7 done, 5 and 9 are selected again.
    ZTDiscard(stillSelected.SetDifference(m_selectedJobs, done), "out of memory nothing is selected again");
    const int32_t rc = m_listData.RemoveJobs(done);
    SelectJobs(stillSelected, 0);
    return rc;
}

// Deletes job by job and stops at the first error. Jobs deleted before it stay deleted, and the
// list is brought into line with them before the error is returned.
int32_t PalJobList::DeleteJobs() {
    if (m_selectedJobs.GetCount() == 0)
        return 0;
    if (!Ask(m_selectedJobs.GetCount() == 1 ? kAskDeleteOne : kAskDeleteMany, IxAlertNo))
        return 0;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    ClientJobMgr jobs(factory);
    ModJobPtr module;
    const bool mayEditAll = JobRightsMgr(factory).MayEditAllJobs() != 0;
    ZTWString user;
    DataBaseMgr(factory).GetUserName(user);
    int32_t deleted = 0, rc = 0;
    ZTKeyArr selected;
    // The loop runs over a copy, so it does not depend on m_selectedJobs staying unchanged while
    // jobs are deleted.
    ZTDiscard(selected.CopyFrom(m_selectedJobs), "out of memory nothing is deleted");
    for (int32_t i = 0; i < selected.GetCount() && rc == 0; ++i) {
        const aufKeyObj key(selected.GetAt(i));
        Job *job = jobs.GetJob(key);
        if (!job)
            continue;
        // Stricter than for editing: being a recipient is not enough, only aufbnunamc counts. If
        // the third of four jobs fails this test, the first two are gone and the fourth is not
        // tried.
        if (!mayEditAll && job->GetData().aufbnunamc != user) {
            rc = VESKNGERR_NO_PERMISSION;
            break;
        }
        rc = module ? module->DeleteJobs(ZTObjArr(key), 0) : 0;
        if (rc == 0) {
            ++deleted;
            ZTDiscard(m_loadedJobs.RemoveKey(key.aufkeyi), "a job not listed stays away");
        }
    }
    // After a partial run the remaining jobs are shown too. An error from deleting takes
    // precedence over one from showing the list.
    if (deleted > 0)
        if (const int32_t shown = m_listData.ShowJobs(m_loadedJobs, 0); rc == 0)
            rc = shown;
    ReadSelection();
    UpdateControls();
    return rc;
}

int32_t PalJobList::ExportJobs() {
    ZTWPath path(ZTWPath::PLATFORM_PATH_TYPE);
    ZTDiscard(IxFileUtils::GetAppFolder(path), "without the folder the name alone is proposed");
    path.SetPartText(ZTWString(u"JobExport.txt"), INT_MAX, 1);
    const int32_t asked =
        IxFileUtils::ChooseFileToSaveTitled(path, ZTWString(u"JobExport.txt"), GetTextById(kExportTitle));
    // Cancelling is no error, and turning it into 0 keeps OnControlEvent from showing an alert.
    if (asked == ZTErr::CMDCANC)
        return 0;
    if (asked != 0)
        return asked;
    return ExportJobsTo(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
}

// Loads the jobs into a model of its own, so the visible list, its selection and m_loadedJobs are
// left alone. Filter, completed box and kinds apply as in LoadJobs.
int32_t PalJobList::ExportJobsTo(const ZTWString &path) {
    // The file exists before the search; one that cannot be made ends the export with its error.
    if (!ZTWPath(path, ZTWPath::PLATFORM_PATH_TYPE).Exists()) {
        ZTWFileWriter empty(path, 1);
        // The writer is closed after a failed Open as well. Either failure leads to the same
        // returned code, so rc only tells whether one occurred.
        int32_t rc = empty.Open();
        if (const int32_t closed = empty.Close(); rc == 0)
            rc = closed;
        // A file that cannot be made is told as the writer tells one it cannot open.
        if (rc != 0)
            return ZTErr::FILE_NOOPEN;
    }
    JobListBoxData model(&GetApp());
    model.InitColumns();
    model.SetShowCorrectionCounts(m_listData.GetShowCorrectionCounts());
    int32_t rc = 0;
    if (m_currentFilter == kFilterUser) {
        if (m_criteria)
            RestrictToUser(GetApp().GetDataModelFactory(), *m_criteria);
        rc = m_criteria ? model.LoadByCriteria(*m_criteria, ShowCompleted(), 1) : 0;
    } else {
        const int32_t filter = m_currentFilter == 11 ? 4 : m_currentFilter == 12 ? 10 : m_currentFilter;
        ZTObjArr keys;
        // The 0 keeps the export from reading or replacing the document keys in the context
        // module.
        rc = CollectObjectKeys(filter, 0, keys);
        if (rc == 0)
            rc = model.LoadByFilter(filter, keys, ShowCompleted(), 1);
    }
    if (rc != 0)
        return rc;
    model.ApplyKindFilter(LanguageKey(), m_kinds);
    if (model.GetRowCount() >= kExportWaitFrom) {
        ZTWString text = GetTextById(kExportWait);
        ZTWString number;
        number.Format(u"%ld", static_cast<long>(model.GetRowCount()));
        // The placeholder is nine characters long, hence at + 9: "Export <NUMJOBS> jobs" with 120
        // rows becomes "Export 120 jobs". A text without it is shown unchanged.
        const int32_t at = text.Find(u"<NUMJOBS>");
        if (at >= 0)
            text = text.Mid(0, at) + number + text.Mid(at + 9);
        ZTDiscard(IxModalAlert(text, IxAlertOk, 3, IxAlertOk), "the message has only OK");
    }
    // The header names the document and page fields as the first job's catalogue type does.
    if (model.GetRowCount() > 0) {
        ZTKeyArr first;
        if (first.Add(model.GetJobKeyOfVisibleRow(0)) == 0)
            ZTDiscard(model.UpdateFieldTitles(LanguageKey(), first), "unread names keep the numbered titles");
    }
    return model.ExportText(path);
}

// Restores column layout, kinds and current filter. A value that cannot be read is passed over and
// the rest is still restored, with kinds on and filter 1 as defaults.
void PalJobList::LoadSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    ZTDiscard(m_listData.LoadLayout(layout), "a missing layout keeps the defined columns");
    m_kinds.FreeBlock();
    for (int32_t i = 0; i < 4; ++i) {
        int32_t on = 1;
        ZTDiscard(config.GetBool(ZTWString(kKindKeys[i]), on, 1), "a missing key keeps the default");
        if (on)
            ZTDiscard(m_kinds.Add(kKindOf[i]), "out of memory a kind is not shown");
    }
    int32_t filter = 1;
    ZTDiscard(config.GetLong("CurrentFilter", filter, 1), "a missing key keeps the default");
    // A number such as -1 or 18 leaves the current filter as it is. One that is in range but has
    // no popup entry is settled when FillFilterPopup runs.
    if (filter >= 0 && filter <= 17)
        m_currentFilter = filter;
    if (m_currentFilter == kFilterUser && m_criteria)
        LoadUserFilter(config);
    // A hidden palette just keeps the values; the next LoadJobs applies the kinds.
    if (IsShown()) {
        SetKindBoxes();
        m_listData.ApplyKindFilter(LanguageKey(), m_kinds);
    }
}

// Writes under the keys that LoadSettings reads, and one value that fails does not keep the others
// from being stored. The criteria of the user filter are not written here, only the code of the
// filter.
void PalJobList::SaveSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    ZTDiscard(m_listData.SaveLayout(layout), "a layout not saved is defined again next time");
    for (int32_t i = 0; i < 4; ++i)
        ZTDiscard(config.SetBool(ZTWString(kKindKeys[i]), m_kinds.Find(kKindOf[i]) >= 0 ? 1 : 0),
                  "settings are kept as the file allows");
    ZTDiscard(config.SetLong(ZTWString(u"CurrentFilter"), m_currentFilter), "settings are kept as the file allows");
}
