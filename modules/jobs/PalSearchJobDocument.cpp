/*
 * Edits the document side of a job search: a working plan, some of its statuses, and ranges of
 * pages and folios. InitControls loads the plans and then lets FillFromFilter copy the filter into
 * members and controls; events change the members, and SaveToFilter writes them back. Key 0 stands
 * for "<all>" in the plan list, the status list and the chosen statuses. The status list belongs
 * to the current plan, so it has to be loaded before chosen statuses can be shown by name. The
 * dialog is told when the changed flag or the validity of the number fields flips.
 */
#include "modules/jobs/PalSearchJobDocument.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "app/ui/DlgSelect.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/abpData.h"
#include "datamodel/cltData.h"
#include "datamodel/ktyData.h"
#include "datamodel/staData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/objects/JobFilter.h"
#include "managers/proxies/ClientAbpMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/jobs/DlgSearchJob.h"

#include <iterator>
#include <new>

namespace pal_search_job_document {

constexpr int32_t kEmbeddedKind = 3;
constexpr int32_t kAllText = 0x60005, kChooseText = 0x20026, kStatusTitle = 0x606B7;
constexpr int32_t kSeveralChoice = 12;

struct Label {
    int32_t widget;
    int32_t text;
};
namespace views = view_pal_search_job_document;
// CreateControls stores the label of entry i in m_labels[i] and hands eight of them to
// AttachControls by index, so another entry also needs room in that array and a place in that
// call.
constexpr Label kLabels[] = {
    {views::kWorkingPage, 0x7D000E}, {views::kFrom, 0x7D000F},           {views::kTo, 0x7D0010},
    {views::kFolio, 0x7D0011},       {views::kFromLabel, 0x7D0012},      {views::kToLabel, 0x7D0013},
    {views::kWorkingPlan, 0x7D0014}, {views::kDocumentStatus, 0x7D0015},
};

ZTWString EditText(const IxEdit *edit) {
    ZTWString text;
    if (edit)
        edit->GetText(text);
    return text;
}

// Zero and below show as an empty field, which NumberOf reads back as 0, so "no bound" survives
// the way to the screen and back.
ZTWString Shown(int32_t value) {
    ZTWString text;
    if (value > 0)
        text.Format(u"%d", static_cast<int>(value));
    return text;
}

// "<all>" (key 0) moved to the front, or put there.
int32_t AllFirst(LBArray2 &list) {
    if (const int32_t at = list.FindKey(0); at >= 0)
        ZTDiscard(list.RemoveAt(at), "removing an entry that exists");
    return list.InsertAt(0, GetTextById(kAllText), 0);
}

} // namespace pal_search_job_document

namespace psjdoc = pal_search_job_document;

PalSearchJobDocument::PalSearchJobDocument(IModuleApp *app, DlgSearchJob *dialog)
    : IxPallete(kWindowId, kResourceId, DlgSearchJob::kWindowId, psjdoc::kEmbeddedKind, kTitleText, -1), m_app(app),
      m_dialog(dialog) {}

// Accepts plain digits only: a sign, a blank or a letter anywhere gives kNotANumber, while an
// empty text gives 0, meaning no bound.
int32_t PalSearchJobDocument::NumberOf(const ZTWString &text) {
    int64_t value = 0;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetText()[i];
        if (c < u'0' || c > u'9')
            return kNotANumber;
        value = value * 10 + (c - u'0');
        // Tested after each digit, so the 64-bit value cannot overflow however long the text is:
        // "2147483647" passes, "2147483648" is refused at its last digit.
        if (value > INT32_MAX)
            return kNotANumber;
    }
    return static_cast<int32_t>(value);
}

void PalSearchJobDocument::CreateControls() {
    m_planPopup = new (std::nothrow) IxPopup(this, view_pal_search_job_document::kWorkingPlanPopup);
    m_firstPageEdit = new (std::nothrow) IxEdit(this, view_pal_search_job_document::kFromEdit, 0);
    m_lastPageEdit = new (std::nothrow) IxEdit(this, view_pal_search_job_document::kToEdit, 0);
    m_statusEdit = new (std::nothrow) IxEdit(this, view_pal_search_job_document::kDocumentStatusEdit, 0);
    m_firstFolioEdit = new (std::nothrow) IxEdit(this, view_pal_search_job_document::kFirstFolio, 0);
    m_lastFolioEdit = new (std::nothrow) IxEdit(this, view_pal_search_job_document::kLastFolio, 0);
    m_choose = new (std::nothrow) IxButton(this, view_pal_search_job_document::kChooseStatuses, psjdoc::kChooseText);
    // The labels take their texts from the text resources, in the user's language.
    bool labels = true;
    for (size_t i = 0; i < std::size(psjdoc::kLabels); ++i) {
        m_labels[i] = new (std::nothrow) IxStaticText(this, psjdoc::kLabels[i].widget, psjdoc::kLabels[i].text);
        labels = labels && m_labels[i];
    }
    // m_planPopup stands for the whole set of controls: it is nulled when one of them is missing
    // or attaching fails, and InitControls, OnControlEvent and UpdateControls test only this
    // pointer before they use the others.
    if (!m_planPopup || !m_firstPageEdit || !m_lastPageEdit || !m_statusEdit || !m_firstFolioEdit || !m_lastFolioEdit ||
        !m_choose || !labels) {
        IxErrorAlert(ZTErr::ALLOCERR);
        m_planPopup = nullptr;
        return;
    }
    if (AttachControls({m_planPopup, m_firstPageEdit, m_lastPageEdit, m_statusEdit, m_firstFolioEdit, m_lastFolioEdit,
                        m_choose, m_labels[0], m_labels[1], m_labels[2], m_labels[3], m_labels[4], m_labels[5],
                        m_labels[6], m_labels[7]}) != 0)
        m_planPopup = nullptr;
}

void PalSearchJobDocument::InitControls() {
    if (!m_planPopup)
        return;
    if (const int32_t rc = LoadWorkingPlans()) {
        IxErrorAlert(rc);
        return;
    }
    // The popup gets its items in the order of m_plans, because SetWorkingPlan and
    // OnWorkingPlanChanged use one index for both. FillFromFilter has to follow, as it selects one
    // of these items.
    m_planPopup->SetItems(m_plans, 0);
    m_statusEdit->Enable(m_plan != 0 ? 1 : 0);
    FillFromFilter();
}

// Without a factory the list stays empty and the result is still 0; UpdateControls then finds no
// entry for the plan and disables the popup.
int32_t PalSearchJobDocument::LoadWorkingPlans() {
    m_plans.Clear();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ZTObjArr clusters, rows;
    int32_t rc = ClientRightsMgr(factory).GetUserClusters(ktyKeyObj(0), clusters);
    // A user without any cluster gets all plans. Otherwise cluster 0 joins the user's own, so
    // clusters 4 and 7 load the plans of 4, 7 and 0.
    if (rc == 0 && clusters.GetCount() == 0) {
        rc = ClientAbpMgr(factory).LoadAll(rows);
    } else if (rc == 0) {
        rc = clusters.Add(cltKeyObj(0));
        if (rc == 0)
            rc = ClientAbpMgr(factory).LoadByClusters(clusters, rows);
    }
    // The first failed Add ends the loop, and its error is returned below instead of a shortened
    // list.
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
        if (const auto *plan = dynamic_cast<const abpData *>(rows.GetAt(i)))
            rc = m_plans.Add(plan->abpbezc, plan->abpkeyi);
    if (rc != 0)
        return rc;
    // Sorting comes before AllFirst, otherwise "<all>" would be sorted in among the plan names and
    // index 0 would no longer be key 0.
    ZTDiscard(m_plans.SortByText(1), "unsorted plans are still all there");
    return psjdoc::AllFirst(m_plans);
}

int32_t PalSearchJobDocument::LoadStatuses() {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ZTObjArr rows;
    if (const int32_t rc = ClientStaMgr(factory).LoadByAbp(abpKeyObj(m_plan), rows))
        return rc;
    // Cleared only after the read has succeeded, so a failed read leaves the previous list in
    // place.
    m_statusList.Clear();
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *status = dynamic_cast<const staData *>(rows.GetAt(i)))
            if (const int32_t rc = m_statusList.Add(status->stabezc, status->stakeys))
                return rc;
    return psjdoc::AllFirst(m_statusList);
}

// A different key resets the chosen statuses to "<all>", since they belong to the previous plan;
// the same key keeps them. The status list is loaded again in both cases.
void PalSearchJobDocument::SetWorkingPlan(int32_t key) {
    if (key != m_plan) {
        m_plan = key;
        ZTKeyArr all;
        ZTDiscard(all.Add(0), "out of memory the statuses stay");
        ZTDiscard(m_statuses.CopyFrom(all), "out of memory the statuses stay");
    }
    int32_t at = m_plans.FindKey(m_plan);
    // A plan that is not in the list, for instance one the user's clusters do not include, falls
    // back to the first entry, which is "<all>" with key 0.
    if (at < 0 && m_plans.GetCount() > 0) {
        at = 0;
        m_plan = m_plans.GetKeyAt(0);
    }
    if (m_planPopup && at >= 0)
        m_planPopup->SetSelectedIndex(at);
    if (const int32_t rc = LoadStatuses())
        IxErrorAlert(rc);
}

int32_t PalSearchJobDocument::OnWorkingPlanChanged() {
    const int32_t at = m_planPopup ? m_planPopup->GetSelectedIndex() : -1;
    // No selection, or an index outside the list, counts as key 0.
    m_plan = at >= 0 && at < m_plans.GetCount() ? m_plans.GetKeyAt(at) : 0;
    if (const int32_t rc = LoadStatuses())
        return rc;
    // Only after the new list is loaded, because SetStatuses looks up the text of "<all>" in it.
    // When loading fails, the chosen statuses are not touched.
    SetStatuses(ZTKeyArr());
    return 0;
}

// Takes over the keys and shows their names joined by ", ". An empty array means all and is turned
// into the single key 0, so later code can test for 0 alone. A key missing from m_statusList stays
// chosen but adds no name to the text.
void PalSearchJobDocument::SetStatuses(const ZTKeyArr &keys) {
    if (&keys != &m_statuses)
        ZTDiscard(m_statuses.CopyFrom(keys), "out of memory the statuses stay");
    if (m_statuses.GetCount() == 0)
        ZTDiscard(m_statuses.Add(0), "out of memory the statuses read as all");
    ZTWString text;
    for (int32_t i = 0; i < m_statuses.GetCount(); ++i)
        if (const int32_t at = m_statusList.FindKey(m_statuses.GetAt(i)); at >= 0) {
            if (text.GetLength() > 0)
                text += u", ";
            text += *m_statusList.GetTextAt(at);
        }
    if (m_statusEdit)
        m_statusEdit->SetText(text);
}

void PalSearchJobDocument::ChooseStatuses() {
    ZTDiscard(psjdoc::AllFirst(m_statusList), "out of memory the list keeps its order");
    // Key 0 is replaced by the keys of all real statuses, so that the dialog opens with each of
    // them preselected.
    if (m_statuses.Find(0) >= 0) {
        ZTKeyArr every;
        for (int32_t i = 0; i < m_statusList.GetCount(); ++i)
            if (m_statusList.GetKeyAt(i) != 0)
                ZTDiscard(every.Add(m_statusList.GetKeyAt(i)), "out of memory fewer are preselected");
        ZTDiscard(m_statuses.CopyFrom(every), "out of memory the choice stays");
    }
    // The dialog works on this copy; its result reaches m_statuses only through SetStatuses after
    // OK.
    ZTKeyArr chosen;
    ZTDiscard(chosen.CopyFrom(m_statuses), "out of memory nothing is preselected");
    DlgSelect dialog(psjdoc::kStatusTitle);
    if (const int32_t rc =
            dialog.Init(m_statusList, &chosen, psjdoc::kStatusTitle, psjdoc::kSeveralChoice, ZTWString())) {
        IxErrorAlert(rc);
        return;
    }
    if (dialog.DoModal() != 0 || dialog.GetResult() != dialog.GetOkButtonId())
        return;
    // Counts the real statuses and the chosen ones among them, leaving out "<all>". With 4 of 4
    // chosen, an empty array goes to SetStatuses and becomes "<all>" again; with 3 of 4 the chosen
    // keys are taken as they are. The test for real > 0 keeps a list without real statuses from
    // counting as fully chosen.
    int32_t real = 0, chosenReal = 0;
    for (int32_t i = 0; i < m_statusList.GetCount(); ++i)
        if (m_statusList.GetKeyAt(i) != 0) {
            ++real;
            if (chosen.Find(m_statusList.GetKeyAt(i)) >= 0)
                ++chosenReal;
        }
    SetStatuses(real > 0 && chosenReal == real ? ZTKeyArr() : chosen);
}

// Stores the bounds even when there are no fields yet, so the members hold the filter's values in
// either case.
void PalSearchJobDocument::ShowPages(int32_t first, int32_t last) {
    m_firstPage = first;
    m_lastPage = last;
    if (m_firstPageEdit) {
        m_firstPageEdit->SetText(psjdoc::Shown(first));
        m_lastPageEdit->SetText(psjdoc::Shown(last));
    }
}

void PalSearchJobDocument::ShowFolios(int32_t first, int32_t last) {
    m_firstFolio = first;
    m_lastFolio = last;
    if (m_firstFolioEdit) {
        m_firstFolioEdit->SetText(psjdoc::Shown(first));
        m_lastFolioEdit->SetText(psjdoc::Shown(last));
    }
}

void PalSearchJobDocument::FillFromFilter() {
    // Collected in a local array because SetWorkingPlan below overwrites m_statuses. Without a
    // filter it stays empty, which SetStatuses turns into "<all>", while plan and bounds keep
    // their present values.
    ZTKeyArr statuses;
    if (m_filter) {
        // A bound that is no page (as an older version stored for letters) is no bound.
        auto bound = [](int32_t value) { return value > 0 ? value : 0; };
        m_firstPage = bound(m_filter->firstWorkingPage);
        m_lastPage = bound(m_filter->lastWorkingPage);
        m_firstFolio = bound(m_filter->firstFolio);
        m_lastFolio = bound(m_filter->lastFolio);
        m_plan = m_filter->workingPlan.abpkeyi;
        // AddUnique matters because SetStatuses writes one name per key: a status listed twice in
        // the filter would show twice.
        for (int32_t i = 0; i < m_filter->objectStatuses.GetCount(); ++i)
            ZTDiscard(statuses.AddUnique(static_cast<const staKeyObj *>(m_filter->objectStatuses.GetAt(i))->stakeys),
                      "out of memory fewer statuses are chosen");
    }
    ShowPages(m_firstPage, m_lastPage);
    ShowFolios(m_firstFolio, m_lastFolio);
    const int32_t plan = m_plan;
    m_plan = -1; // taken again below, without resetting the statuses it brought
    SetWorkingPlan(plan);
    // Has to follow SetWorkingPlan, which loads the list in which the names of these statuses are
    // found.
    SetStatuses(statuses);
    UpdateControls();
}

void PalSearchJobDocument::SaveToFilter() {
    if (!m_filter)
        return;
    m_filter->workingPlan = abpKeyObj(m_plan);
    // OK is disabled while a field holds no number; no negative bound is ever stored.
    auto bound = [](int32_t value) { return value > 0 ? value : 0; };
    m_filter->firstWorkingPage = bound(m_firstPage);
    m_filter->lastWorkingPage = bound(m_lastPage);
    m_filter->firstFolio = bound(m_firstFolio);
    m_filter->lastFolio = bound(m_lastFolio);
    m_filter->objectStatuses.Reset(0);
    // Key 0 is left out, so "<all>" is stored as an empty list, and FillFromFilter reads an empty
    // list back as "<all>".
    for (int32_t i = 0; i < m_statuses.GetCount(); ++i)
        if (m_statuses.GetAt(i) != 0)
            ZTDiscard(m_filter->objectStatuses.Add(staKeyObj(static_cast<int16_t>(m_statuses.GetAt(i)))),
                      "out of memory fewer statuses are searched");
}

// An empty field holds 0 and passes. Only a text that NumberOf refused makes the tab invalid.
bool PalSearchJobDocument::IsValid() const {
    return m_firstPage != kNotANumber && m_lastPage != kNotANumber && m_firstFolio != kNotANumber &&
           m_lastFolio != kNotANumber;
}

void PalSearchJobDocument::SetModified(int32_t flag) {
    if (flag == m_changed)
        return;
    m_changed = flag;
    if (m_dialog)
        m_dialog->UpdateControls();
}

void PalSearchJobDocument::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_planPopup)
        return;
    // Taken before the switch, since the cases below overwrite the bounds that IsValid looks at.
    const bool wasValid = IsValid();
    switch (widgetId) {
    case view_pal_search_job_document::kFromEdit:
        m_firstPage = NumberOf(psjdoc::EditText(m_firstPageEdit));
        break;
    case view_pal_search_job_document::kToEdit:
        m_lastPage = NumberOf(psjdoc::EditText(m_lastPageEdit));
        break;
    case view_pal_search_job_document::kFirstFolio:
        m_firstFolio = NumberOf(psjdoc::EditText(m_firstFolioEdit));
        break;
    case view_pal_search_job_document::kLastFolio:
        m_lastFolio = NumberOf(psjdoc::EditText(m_lastFolioEdit));
        break;
    case view_pal_search_job_document::kChooseStatuses:
        ChooseStatuses();
        break;
    case view_pal_search_job_document::kWorkingPlanPopup:
        ZTDiscard(OnWorkingPlanChanged(), "a status list that cannot be read stays as it was");
        break;
    default:
        return;
    }
    SetModified(1);
    UpdateControls();
    // SetModified is silent once the tab counts as changed, so a change of validity needs its own
    // call: after "12" has marked the tab, going on to "12a" would otherwise not reach the dialog.
    if (wasValid != IsValid() && m_dialog)
        m_dialog->UpdateControls();
}

void PalSearchJobDocument::UpdateControls() {
    if (!m_planPopup)
        return;
    // Statuses can be chosen only for a definite plan; with key 0 the status field and its button
    // are disabled.
    m_planPopup->Enable(m_plans.FindKey(m_plan) >= 0 ? 1 : 0);
    m_statusEdit->Enable(m_plan != 0 ? 1 : 0);
    m_choose->Enable(m_plan != 0 ? 1 : 0);
}
