/*
 * Fills a list with jobs of two kinds and answers its cells from the job objects held in m_jobs.
 * Load stores the sales line and catalogues, then goes through LoadKinds and BuildRows; BuildRows
 * can run again on its own with another filter or sort, since LoadKinds reads only the kinds whose
 * bit is missing in m_loadedKinds. A row key is the job's key in m_jobs, so the cell methods get
 * from row to job through GetJob. m_jobs and m_loadedKinds are emptied together, because a bit
 * left set would keep its kind from being read again.
 */
#include "modules/jobs/JobListBoxDataDunka.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/staData.h"
#include "ix/objects/IxRgbColor.h"
#include "ix/window/IxPrimitiveOval.h"
#include "ix/window/IxPrimitiveRender.h"
#include "managers/objects/DunkaDocJobInfo.h"
#include "managers/objects/DunkaJobInfo.h"
#include "managers/objects/StatusNumComparator.h"
#include "managers/proxies/ClientDunkaJobMgr.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/selectors/DunkaJobSelector.h"

#include <new>
#include <string>

namespace job_list_box_data_dunka {

// Packs the block into the upper 16 bits and the id into the lower 16: Text(6, 0x4B5) is 0x604B5.
// An id of 0x10000 or more would run into the block.
constexpr int32_t Text(int32_t block, int32_t id) {
    return (block << 16) | id;
}

struct Column {
    int32_t id, flags, title;
    int16_t width;
    int32_t tag;
};
constexpr Column kColumns[] = {
    {JobListBoxDataDunka::kDue, 27, 0, 14, 20851},
    {JobListBoxDataDunka::kId, 1, Text(6, 0x4B5), 40, 20852},
    {JobListBoxDataDunka::kKind, 17, Text(6, 0x651), 30, 20853},
    {JobListBoxDataDunka::kCreated, 1, Text(6, 0x4BD), 80, 20854},
    {JobListBoxDataDunka::kDueDate, 1, Text(6, 0x4C7), 80, 20855},
    {JobListBoxDataDunka::kAttachment, 1, Text(6, 0x67E), 120, 20856},
    {JobListBoxDataDunka::kProject, 1, Text(6, 0x3F), 80, 20857},
    {JobListBoxDataDunka::kWeek, 1, Text(6, 0x73), 40, 20858},
    {JobListBoxDataDunka::kPhase, 1, Text(6, 0x75), 30, 20859},
    {JobListBoxDataDunka::kVariant, 1, Text(6, 0x43), 80, 20860},
    {JobListBoxDataDunka::kCoding, 1, Text(6, 0x652), 120, 20861},
    {JobListBoxDataDunka::kAssetOrder, 1, Text(6, 0x653), 80, 20862},
    {JobListBoxDataDunka::kDocumentStatus, 1, Text(6, 0x4A0), 80, 20863},
    {JobListBoxDataDunka::kUser, 1, Text(6, 0x27), 80, 20864},
    {JobListBoxDataDunka::kLastUser, 1, Text(6, 0x2A), 80, 20865},
    {JobListBoxDataDunka::kLastModified, 1, Text(6, 0x2B), 80, 20866},
    {JobListBoxDataDunka::kFolio, 1, Text(6, 0x4D9), 40, 20867},
};

// Widens byte by byte without a code page, so it suits 7-bit text only, such as digits and
// separators.
ZTWString Ascii(const std::string &text) {
    return ZTWString(std::u16string(text.begin(), text.end()).c_str());
}

ZTWString Number(int32_t value) {
    return Ascii(std::to_string(value));
}

// Equal ends give one number: 4 and 4 give "4", 4 and 7 give "4 - 7".
ZTWString Range(int32_t from, int32_t to) {
    return from == to ? Number(from) : Ascii(std::to_string(from) + " - " + std::to_string(to));
}

// Formatted as 8-bit text and widened in the default code page.
ZTWString DateText(const ZTDatum &date) {
    ZTString text;
    ZTDiscard(date.Format(text, "%x %X"), "the format always succeeds");
    ZTWString out;
    out.AssignFromString(text, 0);
    return out;
}

// A job without an end date is never due; any other is due from that very moment on. The clock is
// read at each call, so the answer can change without a reload.
bool IsDue(const aufData &job) {
    if (job.aufbisd.IsNull())
        return false;
    ZTDatum now;
    now.SetNow();
    return now >= job.aufbisd;
}

} // namespace job_list_box_data_dunka

namespace jlbdd = job_list_box_data_dunka;

JobListBoxDataDunka::JobListBoxDataDunka(IModuleApp *app) : MCData2(kListId), m_app(app) {
    m_name = ZTString("JobListBoxDataDunka");
    // The palette acts on several selected jobs at once.
    m_cellClickOption = 1;
    // If the oval cannot be allocated, both pointers stay null and GetCellGraphic returns no
    // graphic, while the cell texts still work.
    auto *oval = new (std::nothrow) IxPrimitiveOval(5, 5);
    if (oval) {
        const IxRgbColor black(0, 0, 0);
        oval->SetForeColor(black);
        oval->SetBackColor(black);
        m_render = new (std::nothrow) IxPrimitiveRender(oval);
    }
    m_marker = oval;
}

// The renderer goes before the oval it was built on; either may be null after a failed allocation.
JobListBoxDataDunka::~JobListBoxDataDunka() {
    delete m_render;
    delete m_marker;
}

int32_t JobListBoxDataDunka::DefineColumns() {
    ClearRows();
    if (GetColumnCount() > 0)
        return 0;
    for (const jlbdd::Column &c : jlbdd::kColumns)
        if (const int32_t rc = AddColumnWithTextId(c.id, c.flags, c.title, c.width, c.tag, -1))
            return rc;
    return 0;
}

// Fills m_statusNames once, all or nothing. A failure empties it again and is not reported: the
// jobs stay loaded and their document status cells are blank.
void JobListBoxDataDunka::ReadStatusNames() {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory || m_statusNames.GetCount() > 0)
        return;
    ZTObjArr rows;
    int32_t rc = ClientStaMgr(factory).LoadAll(rows);
    if (rc == 0) {
        StatusNumComparator byNumber;
        // Sorted before the loop, because the names enter the table in the order of the rows.
        rows.Sort(&byNumber);
    }
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const staData *>(rows.GetAt(i)))
            rc = m_statusNames.Add(row->stabezc, row->stakeys);
    if (rc != 0)
        m_statusNames.Clear();
}

int32_t JobListBoxDataDunka::LoadKinds(int32_t filter) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ClientDunkaJobMgr jobs(factory);
    // With bit 1 already loaded and filter 3, only the symbol order jobs are read. Each bit is set
    // after its read succeeded, so a kind that failed is tried again by the next call.
    if ((filter & kDocumentJobs) && !(m_loadedKinds & kDocumentJobs)) {
        if (const int32_t rc = jobs.LoadDocumentJobs(m_salesLine, m_catalogs, m_jobs))
            return rc;
        m_loadedKinds |= kDocumentJobs;
        ReadStatusNames();
    }
    if ((filter & kSymbolOrderJobs) && !(m_loadedKinds & kSymbolOrderJobs)) {
        if (const int32_t rc = jobs.LoadLogoVariantJobs(m_salesLine, m_jobs))
            return rc;
        m_loadedKinds |= kSymbolOrderJobs;
    }
    return 0;
}

int32_t JobListBoxDataDunka::Load(const ktyKeyObj &salesLine, const ZTObjArr &catalogs, int32_t filter, int32_t sort) {
    m_jobs.Clear();
    m_loadedKinds = 0;
    // Kept in members because a later BuildRows may have to read a further kind for the same sales
    // line and catalogues.
    m_salesLine = salesLine;
    int32_t rc = m_catalogs.CopyFrom(catalogs);
    if (rc == 0)
        rc = LoadKinds(filter);
    if (rc == 0)
        rc = BuildRows(filter, sort);
    // The document jobs may be in the table already when the second kind fails, so jobs and bits
    // are both dropped.
    if (rc != 0) {
        m_jobs.Clear();
        m_loadedKinds = 0;
        return rc;
    }
    if (m_listControl)
        m_listControl->Redraw();
    return 0;
}

int32_t JobListBoxDataDunka::BuildRows(int32_t filter, int32_t sort) {
    if (const int32_t rc = LoadKinds(filter))
        return rc;
    ZTKeyArr rows;
    if (const int32_t rc = m_jobs.SelectKeys(DunkaJobSelector(filter, 0, 0, sort), rows, 1))
        return rc;
    // Replaced only once the selection has worked; a failed selection leaves the former rows in
    // place.
    if (const int32_t rc = m_rows.CopyFrom(rows))
        return rc;
    if (m_listControl)
        m_listControl->Reload();
    return 0;
}

// The sales line and catalogues stay, so a later BuildRows reads the jobs for them again.
void JobListBoxDataDunka::Clear() {
    m_rows.FreeBlock();
    m_jobs.Clear();
    m_loadedKinds = 0;
    if (m_listControl)
        m_listControl->Reload();
}

const DunkaJobInfo *JobListBoxDataDunka::GetJob(int32_t jobKey) const {
    return DunkaJobInfo::From(static_cast<const ZTObject *>(m_jobs.Find(jobKey)));
}

ZTWString JobListBoxDataDunka::GetCellText(int32_t columnId, int32_t rowKey) {
    const DunkaJobInfo *info = GetJob(rowKey);
    if (!info)
        return ZTWString();
    const aufData &job = info->GetJob();
    switch (columnId) {
    case kDue:
        return ZTWString(jlbdd::IsDue(job) ? u"1" : u"0");
    case kId:
        return jlbdd::Number(job.aufkeyi);
    case kKind:
        return ZTWString(info->GetKind() == DunkaJobInfo::kDocumentJob ? u"DOK" : u"SYM");
    case kCreated:
        return jlbdd::DateText(job.aufaufd);
    case kDueDate:
        return job.aufbisd.IsNull() ? ZTWString(u"-") : jlbdd::DateText(job.aufbisd);
    case kAttachment:
        return info->GetDisplayText();
    default:
        break;
    }
    // The cast below holds for document jobs only, so the other kind has to leave here, with a
    // blank cell.
    if (info->GetKind() != DunkaJobInfo::kDocumentJob)
        return ZTWString();
    const DunkaDocJobDetails &d = static_cast<const DunkaDocJobInfo *>(info)->GetDetails();
    switch (columnId) {
    case kProject:
        return d.catalogName;
    case kWeek:
        // The last two digits come first, without a leading zero: 202407 becomes "7/2024".
        return jlbdd::Ascii(std::to_string(d.catalogNumber1 % 100) + "/" + std::to_string(d.catalogNumber1 / 100));
    case kPhase:
        return jlbdd::Number(d.catalogNumber2);
    case kVariant:
        return d.variantName;
    case kCoding:
        return d.documentText1;
    case kAssetOrder:
        return d.assetStatusText;
    case kPages:
        return jlbdd::Range(d.firstPage, d.lastPage);
    case kDocumentStatus: {
        // The status is looked up by key, not by position; a key that is not in the table gives a
        // blank cell.
        const int32_t at = m_statusNames.FindKey(d.workflowStatus);
        return at >= 0 ? *m_statusNames.GetTextAt(at) : ZTWString();
    }
    case kUser:
        return d.fileEditor;
    case kLastUser:
        return d.fileChangedBy;
    case kLastModified:
        return d.fileDate.IsNull() ? ZTWString() : jlbdd::DateText(d.fileDate);
    case kFolio:
        return d.folioFirstPage <= 0 ? ZTWString(u"-") : jlbdd::Range(d.folioFirstPage, d.folioLastPage);
    default:
        return ZTWString();
    }
}

ZTCellRenderer2 *JobListBoxDataDunka::GetCellGraphic(int32_t columnId, int32_t rowKey) {
    if (columnId != kDue || !m_render)
        return nullptr;
    const DunkaJobInfo *info = GetJob(rowKey);
    // One renderer serves every due row and stays owned by this object, so callers must not delete
    // it.
    return info && jlbdd::IsDue(info->GetJob()) ? m_render : nullptr;
}
