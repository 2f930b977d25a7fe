#include "managers/domain/job/AutomatMgrImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/aquData.h"
#include "datamodel/crcData.h"
#include "datamodel/crmData.h"
#include "datamodel/jczData.h"
#include "datamodel/jseData.h"
#include "datamodel/sjzData.h"
#include "datamodel/staData.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/proxies/ClientAquMgr.h"
#include "managers/proxies/ClientCrcMgr.h"
#include "managers/proxies/ClientCrmMgr.h"
#include "managers/proxies/ClientSjzMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/AutomatJobSettingSelector.h"
#include "managers/sql/SimpleJseMgr.h"
#include "managers/sql/SqlIdioms.h"

namespace {

// Appends the configurations of the group that are not in the list yet.
int32_t AppendGroupConfigurations(ZTUnknown *context, int32_t group, ZTObjArr &out) {
    ZTObjArr rows;
    int32_t rc = ClientCrmMgr(context).LoadByCrc(crcKeyObj(group), rows);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const crmData *>(rows.GetAt(i));
        bool known = false;
        for (int32_t j = 0; !known && j < out.GetCount(); ++j)
            known = static_cast<const crmData *>(out.GetAt(j))->crmkeyi == row->crmkeyi;
        if (!known)
            rc = out.Add(*row);
    }
    return rc;
}

ZTWString Trimmed(ZTWString text) {
    text.TrimLeft();
    text.TrimRight();
    return text;
}

} // namespace

int32_t AutomatMgrImpl::LoadJobSettings(const ZTKeyArr *clusters) {
    SimpleJseMgr settings(GetSessionSQLAccess(), nullptr);
    ZTObjArr rows;
    int32_t rc = 0;
    if (clusters && clusters->GetCount() > 0) {
        rc = settings.LoadByClusters(*clusters, rows);
        ZTObjArr unassigned;
        if (rc == 0)
            rc = settings.LoadUnassigned(unassigned);
        for (int32_t i = 0; rc == 0 && i < unassigned.GetCount(); ++i)
            rc = rows.Add(*unassigned.GetAt(i));
    } else {
        rc = settings.LoadAll(rows);
    }
    ZTObjArr assignments;
    if (rc == 0)
        rc = ClientCrcMgr(Registry()).LoadAllJcz(assignments);
    if (rc)
        return rc;

    ObjectMgr store(Registry(), kSettingStore);
    store.RemoveAll();
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto &row = *static_cast<const jseData *>(rows.GetAt(i));
        const jseKeyObj key(row.jsekeyi);
        // A setting of two of the clusters comes twice and is held once.
        if (store.Find(key))
            continue;
        auto *setting = new AutomatJobSetting(Registry(), row);
        if (!setting)
            return ZTErr::ALLOCERR;
        rc = store.Add(key, setting);
        if (rc) {
            delete setting;
            return rc;
        }
        rc = CollectCheckConfigurations(row, assignments, setting->GetAttachedObjects());
    }
    return rc;
}

int32_t AutomatMgrImpl::CollectCheckConfigurations(const jseData &setting, const ZTObjArr &assignments, ZTObjArr &out) {
    out.Reset(0);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < assignments.GetCount(); ++i) {
        const auto *assignment = static_cast<const jczData *>(assignments.GetAt(i));
        if (assignment->jczjsekeyi == setting.jsekeyi)
            rc = AppendGroupConfigurations(Registry(), assignment->jczcrckeyi, out);
    }
    if (rc || setting.jsechkc.IsEmpty())
        return rc;

    ZTObjArr groups;
    if ((rc = ClientCrcMgr(Registry()).LoadAll(groups)) != 0)
        return rc;
    const ZTWString &names = setting.jsechkc;
    for (int32_t start = 0; rc == 0 && start <= names.GetLength();) {
        int32_t end = names.Find(u",", start);
        if (end < 0)
            end = names.GetLength();
        const ZTWString name = Trimmed(names.Mid(start, end - start));
        for (int32_t g = 0; rc == 0 && g < groups.GetCount(); ++g) {
            const auto *group = static_cast<const crcData *>(groups.GetAt(g));
            if (group->crcbezc == name)
                rc = AppendGroupConfigurations(Registry(), group->crckeyi, out);
        }
        start = end + 1;
    }
    return rc;
}

int32_t AutomatMgrImpl::SelectJobSettingsOfType(int16_t jobType, ZTObjArr &keys) {
    return SelectJobSettings(AutomatJobSettingSelector(jobType), keys, 1);
}

int32_t AutomatMgrImpl::SelectJobSettings(const ZTSelector2 &selector, ZTObjArr &keys, int32_t sort) {
    return ObjectMgr(Registry(), kSettingStore).Select(selector, keys, sort);
}

int32_t AutomatMgrImpl::GetJobSettingNamesOfType(int16_t jobType, LBArray2 &names) {
    return GetJobSettingNames(AutomatJobSettingSelector(jobType), names, 1);
}

int32_t AutomatMgrImpl::GetJobSettingNames(const ZTSelector2 &selector, LBArray2 &names, int32_t sort) {
    names.Clear();
    ZTObjArr keys;
    int32_t rc = SelectJobSettings(selector, keys, sort);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto *key = static_cast<const jseKeyObj *>(keys.GetAt(i));
        if (const AutomatJobSetting *setting = GetJobSetting(*key))
            rc = names.Add(setting->GetData().jsebezc, key->jsekeyi);
    }
    return rc;
}

AutomatJobSetting *AutomatMgrImpl::GetJobSetting(const jseKeyObj &key) {
    return dynamic_cast<AutomatJobSetting *>(ObjectMgr(Registry(), kSettingStore).Find(key));
}

int32_t AutomatMgrImpl::AddTypedJob(int16_t jobType, const jseKeyObj &setting, int32_t first, int32_t second,
                                    int32_t third) {
    aquData row;
    row.aqujobs = jobType;
    row.aqujsekeyi = setting.jsekeyi;
    row.aqulf1i = first;
    row.aqulf2i = second;
    row.aqulf3i = third;
    return AddJob(row, nullptr);
}

int32_t AutomatMgrImpl::AddPdfExportJob(const ZTDataSet2 &row1, const ZTDataSet2 &row2, const ZTDataSet2 &row3,
                                        const jseKeyObj &setting) {
    return AddTypedJob(kPdfExport, setting, SqlFirstKey(&row1), SqlFirstKey(&row2), SqlFirstKey(&row3));
}

int32_t AutomatMgrImpl::AddPostScriptExportJob(const ZTDataSet2 &row1, const ZTDataSet2 &row2, const ZTDataSet2 &row3,
                                               const jseKeyObj &setting) {
    return AddTypedJob(kPostScriptExport, setting, SqlFirstKey(&row1), SqlFirstKey(&row2), SqlFirstKey(&row3));
}

int32_t AutomatMgrImpl::AddResampleJob(const ZTDataSet2 &row1, const ZTDataSet2 &row2, const jseKeyObj &setting) {
    return AddTypedJob(kResample, setting, SqlFirstKey(&row1), SqlFirstKey(&row2), 0);
}

int32_t AutomatMgrImpl::AddDocPreviewJob(const ZTDataSet2 &row1, const ZTDataSet2 &row2, const ZTDataSet2 &row3,
                                         const jseKeyObj &setting) {
    return AddTypedJob(kDocPreview, setting, SqlFirstKey(&row1), SqlFirstKey(&row2), SqlFirstKey(&row3));
}

int32_t AutomatMgrImpl::AddDocVariantsReportJob(const ZTDataSet2 &row1, const ZTDataSet2 &row2,
                                                const jseKeyObj &setting) {
    return AddTypedJob(kDocVariantsReport, setting, SqlFirstKey(&row1), SqlFirstKey(&row2), 0);
}

int32_t AutomatMgrImpl::AddVariantPdfJob(const ZTDataSet2 &row1, const ZTDataSet2 &row2, const ZTDataSet2 &row3,
                                         const jseKeyObj &setting) {
    return AddTypedJob(kVariantPdf, setting, SqlFirstKey(&row1), SqlFirstKey(&row2), SqlFirstKey(&row3));
}

int32_t AutomatMgrImpl::AddEProofJob(const ZTDataSet2 &row1, const ZTDataSet2 &row2, const jseKeyObj &setting) {
    return AddTypedJob(kEProof, setting, SqlFirstKey(&row1), SqlFirstKey(&row2), 0);
}

int32_t AutomatMgrImpl::AddCertifiedDocJob(const ZTDataSet2 &row1, const ZTDataSet2 &row2, const staKeyObj &status,
                                           const jseKeyObj &setting) {
    return AddTypedJob(kCertifiedDoc, setting, SqlFirstKey(&row1), SqlFirstKey(&row2), status.stakeys);
}

int32_t AutomatMgrImpl::AddJob(const aquData &given, aquKeyObj *key) {
    if (key)
        key->aqukeyi = 0;
    aquData row(given);
    row.aqukeyi = 0;
    row.aquwrkc = ZTWString();
    row.aqutrys = 3;
    row.aquspes = 0;
    row.aquerrc = ZTWString();
    DataBaseMgr session(Registry());
    int32_t rc = session.GetServerDateTime(row.aqunxtd);
    if (rc)
        return rc;
    session.GetUserName(row.aqutf1c);

    if (const AutomatJobSetting *setting = GetJobSetting(jseKeyObj(row.aqujsekeyi))) {
        const int16_t priority = setting->GetData().jsepris;
        row.aqupris = priority;
        // Collecting runs just behind the jobs whose output it collects.
        if (row.aqujobs == kCollectPdf && priority >= -1)
            row.aqupris = static_cast<int16_t>(priority - 1);
    }

    ClientAquMgr queue(Registry());
    if (queue.CountEqualFreeJobs(row) == 1)
        return 0;
    return queue.Insert(row, key);
}

int32_t AutomatMgrImpl::AddJobOfSetting(const AutomatJobSetting &setting, const ZTDataSet2 &row1,
                                        const ZTDataSet2 &row2, const ZTDataSet2 &row3, const staKeyObj &status) {
    const jseKeyObj &key = setting.GetKey();
    switch (setting.GetData().jsetyps) {
    case kPdfExport:
        return AddPdfExportJob(row1, row2, row3, key);
    case kDocPreview:
        return AddDocPreviewJob(row1, row2, row3, key);
    case kPostScriptExport:
        return AddPostScriptExportJob(row1, row2, row3, key);
    case kEProof:
        return AddEProofJob(row1, row2, key);
    case kCertifiedDoc:
        return AddCertifiedDocJob(row1, row2, status, key);
    case kResample:
        return AddResampleJob(row1, row2, key);
    default:
        return 0;
    }
}

int32_t AutomatMgrImpl::AddJobsForStatus(const ZTDataSet2 &row1, const ZTDataSet2 &row2, const ZTDataSet2 &row3,
                                         const staKeyObj &status, const ZTKeyArr *excluded) {
    ZTObjArr assignments;
    int32_t rc = ClientSjzMgr(Registry()).LoadBySta(assignments, status);
    if (rc)
        return rc;
    // The jobs of one status are queued together or not at all.
    return RunInSessionTransaction(Registry(), [&](SQLAccess *) {
        int32_t result = 0;
        for (int32_t i = 0; result == 0 && i < assignments.GetCount(); ++i) {
            const auto *assignment = static_cast<const sjzData *>(assignments.GetAt(i));
            // Only settings the automation loaded are known; the others are passed over.
            const AutomatJobSetting *setting = GetJobSetting(jseKeyObj(assignment->sjzjsekeyi));
            if (!setting)
                continue;
            if (excluded && excluded->Find(setting->GetData().jsetyps) >= 0)
                continue;
            result = AddJobOfSetting(*setting, row1, row2, row3, status);
        }
        return result;
    });
}
