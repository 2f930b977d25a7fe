// The PDF and PostScript export jobs (types 11 and 15): the open document, or each of its pages,
// into the output folder of the job, with the subfolders "Local" or "Global" and one per
// document variant. A type-11 job over every project variant writes the first variant's file and
// appends each further variant's pages to it; PostScript is printed into a folder of the job's own
// inside the temporary folder and copied into the output folder.
#include "modules/automation/ModAutomatOld.h"

#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/AppErrHand.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/MakeFileName.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/dvaData.h"
#include "ix/core/IxPdfExportSettings.h"
#include "ix/objects/IxPsExportSettings.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientPagMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/automation/AutomatExportErrors.h"
#include "modules/automation/AutomatJobCodes.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace automat_export {

using AutomatExportErrors::kErrOneNameForPages;
using AutomatJobCodes::kErrInvalidSetting;
using AutomatJobCodes::kErrUnknownJobType;

constexpr int16_t kPdfJob = 11;
constexpr int16_t kPostScriptJob = 15;
// jself4i: the subfolders.
constexpr int32_t kLocalOption = 0x2;
constexpr int32_t kGlobalOption = 0x4;
// Texts 6/1771 and 6/1772.
constexpr int32_t kGlobalText = 0x606EB;
constexpr int32_t kLocalText = 0x606EC;
// The customer edition whose Distiller makes PDF files of the PostScript output.
constexpr int16_t kDistillerEdition = 12;
constexpr const char16_t *kTempName = u"_temp.pdf";
constexpr const char16_t *kMergeName = u"_merge.pdf";

ZTWString Full(const ZTWPath &path) {
    return path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
}

ZTWPath Child(const ZTWPath &folder, const ZTWString &name) {
    ZTWPath path = folder;
    path.InsertPart(name, INT_MAX);
    return path;
}

// The file of the name in the folder, read back from its text as every file operation reads it. A
// path that cannot be formed (a name or folder too long, a folder that is itself no path) fails
// before anything is written or moved, and the error names the path.
int32_t OutputPath(ModAutomatOld &engine, const ZTWPath &folder, const ZTWString &name, ZTWPath &path) {
    ZTWString text = Full(folder);
    if (!text.IsEmpty() && text.GetAt(text.GetLength() - 1) != u'\\')
        text.AppendChar(u'\\');
    text.Append(name);
    int32_t rc = folder.GetError() == ZTErr::FILE_INVALID ? ZTErr::FILE_INVALID : 0;
    if (rc == 0)
        rc = path.SetPath(text, ZTWPath::PLATFORM_PATH_TYPE);
    if (rc == 0 && (folder.GetPartCount() == 0 || path.GetPartCount() != folder.GetPartCount() + 1))
        rc = ZTErr::FILE_INVALID; // the name is no single part of its own
    if (rc != 0) {
        path.Clear();
        if (IModuleApp *app = engine.GetApp())
            if (AppErrHand *errors = app->GetErrorHandler())
                errors->SetErrorText(ZTWideToString(text, 0), rc);
    }
    return rc;
}

// Each PostScript job prints into a folder of its own inside the temporary folder: another job
// (of another host on this machine) printing a file of the same name meanwhile writes elsewhere.
// The folder is made exclusively, so a name already taken is never shared.
int32_t MakeOwnTempFolder(ModAutomatOld &engine, const ZTWPath &tmpFolder, ZTWPath &own) {
    constexpr int32_t kTries = 1000;
    for (int32_t n = 0; n < kTries; ++n) {
        const std::string name = "VeskPS-" + std::to_string(engine._aCurrJob.aqukeyi) + "-" + std::to_string(n);
        const ZTWString wide = ZTStringToWide(ZTString(name.c_str()), ZTCodePageWestern);
        if (int32_t rc = OutputPath(engine, tmpFolder, wide, own))
            return rc;
        const int32_t rc = own.CreateDirectory();
        if (rc == 0)
            return 0;
        if (!own.Exists()) {
            engine.SetErrorPath(rc, own);
            own.Clear();
            return rc;
        }
    }
    engine.SetErrorPath(ZTErr::FILE_DIRNOTF, own);
    own.Clear();
    return ZTErr::FILE_DIRNOTF;
}

// What the common preparation gives the two ways of writing.
struct ExportJob {
    int16_t type = 0;
    ZTWPath folder;
    ZTWPath tmpFolder;
    // The folder of this job's own inside tmpFolder, made by the preparation (PostScript).
    ZTWPath ownTemp;
    dokData document;
    pagData page;
    ZTWString style;
    // The job settings' file-name pattern, named when it gives two pages one name.
    ZTWString pattern;
    int32_t perPage = 0;
};

int32_t MakeFolder(const ZTWPath &folder) {
    return folder.Exists() ? 0 : folder.CreateFolders();
}

// The steps of the common preparation; false when nothing is to be written (rc says why).
bool PrepareExport(ModAutomatOld &engine, ExportJob &job, int32_t &rc) {
    IModuleApp *app = engine.GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    rc = engine.GetDocumentOutputFolder(job.folder, job.document);
    if (rc == 0 && job.type == kPostScriptJob)
        rc = engine.CheckDistillerFolder();
    job.page.Clear();
    if (rc == 0 && factory &&
        ClientPagMgr(factory).LoadByKey(pagKeyObj(job.document.dokkeyi, 0, engine._aCurrJob.aqulf3i), job.page) != 0)
        job.page.Clear(); // no page row: no first page number of a pagination
    const AutomatJobSetting *setting = nullptr;
    if (rc == 0 && engine._aCurrJob.aqujsekeyi) {
        setting = factory ? AutomatMgr(factory).GetJobSetting(jseKeyObj(engine._aCurrJob.aqujsekeyi)) : nullptr;
        if (!setting)
            rc = kErrInvalidSetting;
    }
    if (job.type == kPostScriptJob) {
        job.tmpFolder.Clear();
        if (ModConfigPtr config; config)
            if (const ConfigData *data = config->GetConfigData())
                job.tmpFolder = data->TempDirectory;
        if (job.tmpFolder.GetPartCount() == 0) {
            const int32_t temp = job.tmpFolder.SetTempFolder();
            if (rc == 0)
                rc = temp;
        }
    }
    if (rc != 0 || !setting)
        return false;
    if (job.type == kPostScriptJob) {
        rc = MakeOwnTempFolder(engine, job.tmpFolder, job.ownTemp);
        if (rc != 0)
            return false;
    }
    job.style = setting->GetFreeText(0);
    job.pattern = setting->GetData().jsefnmc;
    job.perPage = setting->GetFreeNumber(1);
    const int32_t options = setting->GetFreeNumber(3);
    if (options & (kLocalOption | kGlobalOption)) {
        job.folder.InsertPart(GetTextById((options & kLocalOption) ? kLocalText : kGlobalText), INT_MAX);
        rc = MakeFolder(job.folder);
    }
    if (rc == 0 && engine._bAllDocVariants) {
        dvaData variant;
        rc = factory ? ClientDvaMgr(factory).LoadByKey(dvaKeyObj(engine._aCurrDocParam._nDvaKey), variant)
                     : kErrInvalidSetting;
        if (rc == 0 && !variant.dvabezc.IsEmpty()) {
            // The variant's name becomes one plain folder name: never a step up or out.
            const ZTWString name = MakeFileName(variant.dvabezc);
            if (name.IsEmpty() || name == ZTWString(u".") || name == ZTWString(u".."))
                rc = ZTErr::NOT_ALLOWED_CHAR_IN_NAME;
            else {
                job.folder.InsertPart(name, INT_MAX);
                rc = MakeFolder(job.folder);
            }
        }
    }
    return rc == 0 && engine._nOpenMediaJobs == 0;
}

int32_t CollectLine(ModAutomatOld &engine, const ZTWPath &path, int32_t first, int32_t last, int32_t code) {
    return engine.WriteCommandFileLine(path, first, last, code);
}

int32_t AppendToMergeFile(ModAutomatOld &engine, const IxUIDRef &document, const IxPdfExportSettings &params,
                          int32_t count) {
    ZTWPath folder;
    params.CopyParentTo(folder, INT_MAX);
    const ZTWString name = params.GetName();
    const ZTWPath temp = Child(folder, kTempName);
    // A "_temp.pdf" left by an earlier run makes the rename fail: nothing is overwritten.
    int32_t rc = params.Rename(kTempName);
    // The file in the way is the one to name.
    if (rc != 0)
        engine.SetErrorPath(rc, temp);
    if (rc == 0) {
        rc = engine.ExportDocumentPdf(document, params, 1, nullptr);
        if (rc == 0) {
            const ZTWPath merged = Child(folder, kMergeName);
            ZTWPathArr sources;
            ZTKeyArr counts;
            ZTWPath exported = params;
            if (sources.Add(temp) < 0 || sources.Add(exported) < 0 || counts.Add(count) != 0 || counts.Add(count) != 0)
                rc = ZTErr::ALLOCERR;
            if (rc == 0)
                rc = engine.WaitForPdfFile(sources, counts, merged, 0);
            // Only this variant's export goes; the earlier variants' pages stay until the merged
            // file has them.
            ZTWPath(params).Remove();
            // The earlier pages go only once the merged file has their name: a stop in between
            // leaves them whole as "_temp.pdf".
            if (rc == 0)
                rc = merged.Rename(name);
            if (rc == 0) {
                ZTWPath(temp).Remove();
            } else if (merged.Exists()) {
                ZTWPath(merged).Remove();
            }
        }
        if (rc != 0 && !params.Exists() && temp.Exists())
            ZTDiscard(temp.Rename(name), "the earlier pages stay as \"_temp.pdf\" when the name cannot be had");
    }
    if (engine._nDocDone >= engine._nDocCount)
        ZTDiscard(engine.exportSeam.transferJob ? engine.exportSeam.transferJob(params)
                                                : engine.CreateTransferJob(params),
                  "the transfer job's outcome does not change the job's");
    return rc;
}

// The PostScript of the range into the temporary folder, then copied into the output folder and
// the temporary copy deleted; a failed print or copy leaves the temporary file.
int32_t PrintAndCopy(ModAutomatOld &engine, const IxUIDRef &document, const ExportJob &job, const ZTWString &name,
                     int32_t bySpreads, int32_t first, int32_t last) {
    ZTWPath path;
    IxPsExportSettings params;
    int32_t rc = OutputPath(engine, job.folder, name, path);
    if (rc == 0)
        rc = OutputPath(engine, job.ownTemp, name, params.path);
    if (rc != 0)
        return rc;
    params.presetName = job.style;
    params.bySpreads = bySpreads;
    params.firstIndex = first;
    params.lastIndex = last;
    rc = engine.ExportDocumentPostScript(document, params, 1);
    if (rc == 0)
        rc = params.path.CopyFile(path, 1);
    if (rc != 0)
        return rc;
    engine.LogText(ZTWString(u"Postscript file ") + Full(params.path) + ZTWString(u" copied to ") + Full(path), 2, 1);
    rc = ZTWPath(params.path).Remove();
    if (rc == 0)
        engine.LogText(ZTWString(u"Postscript file ") + Full(params.path) + ZTWString(u" deleted"), 2, 1);
    return rc;
}

// The PDF of the range: appended to the project-variant file of the earlier variants, or exported.
int32_t ExportOrAppend(ModAutomatOld &engine, const IxUIDRef &document, const ExportJob &job, const ZTWString &name,
                       int32_t bySpreads, int32_t first, int32_t last, IxPdfExportSettings &params) {
    if (const int32_t rc = OutputPath(engine, job.folder, name, params))
        return rc;
    params.SetStyleName(job.style);
    params.SetSpreads(bySpreads);
    params.SetFirst(first);
    params.SetLast(last);
    params.SetTolerateErrors(engine.GetSettings().SuppressPDFErrors_NoGUI);
    if (engine._bAllProjectVariants && engine._nDocDone > 1 && params.Exists())
        return AppendToMergeFile(engine, document, params, last - first + 1);
    return engine.ExportDocumentPdf(document, params, 1, nullptr);
}

// The detail of a pattern that gives several pages one name: the pattern and the name.
void NameSharedPageName(ModAutomatOld &engine, const ZTWString &pattern, const ZTWString &name) {
    ZTWString text(u"\"");
    text.Append(pattern);
    text.Append(u"\" (");
    text.Append(name);
    text.Append(u")");
    if (IModuleApp *app = engine.GetApp())
        if (AppErrHand *errors = app->GetErrorHandler())
            errors->SetErrorText(ZTWideToString(text, 0), kErrOneNameForPages);
}

int32_t WriteExport(ModAutomatOld &engine, ExportJob &job) {
    IxUIDRef document;
    const bool open = engine.HasDocument(document);
    const bool pdf = job.type == kPdfJob;
    const int16_t folio = job.page.pagpags;
    int32_t rc = 0;
    if (job.perPage == 0) {
        const int32_t first = job.document.doksnei, last = job.document.doksnli;
        int32_t spreads = 0, pages = 0;
        if (open) {
            IxUIDRefList list;
            rc = IxUIDRefUtils::GetSpreads(document, list);
            spreads = list.GetCount();
            // The host's page count is the document's, whatever item of it is asked.
            pages = IxPageUtils::GetPageCount(document);
        }
        if (!pdf)
            engine._sDistillerPdfNames = ZTWString();
        ZTWString name = engine.BuildOutputFileName(job.document, job.page, 1);
        if (pdf && engine._bAllProjectVariants) {
            if (engine._nDocDone < 2)
                engine._sMergeFileName = name;
            else
                name = engine._sMergeFileName;
        }
        if (rc == 0 && pdf) {
            IxPdfExportSettings params;
            // Every page of the spreads, each a PDF page of its own: the host's export by spreads
            // would make one wide page of a spread of two. The pages are also what the merge counts.
            rc = ExportOrAppend(engine, document, job, name, 0, 0, pages - 1, params);
            const int32_t line = folio != 0 ? CollectLine(engine, params, folio, folio + last - first, rc)
                                            : CollectLine(engine, params, first, last, rc);
            if (rc == 0)
                rc = line;
        } else if (rc == 0) {
            rc = PrintAndCopy(engine, document, job, name, 1, 0, spreads - 1);
        }
        return rc;
    }
    if (job.perPage != 1)
        return 0;
    int32_t nFirst = 0, nLast = 0;
    if (open)
        rc = IxPageUtils::GetPageNumbers(document, nFirst, nLast);
    if (!pdf)
        engine._sDistillerPdfNames = ZTWString();
    // Every page's name before the first is written: a pattern that gives two pages one name
    // would leave the last of them only, so such a job writes nothing and names its pattern.
    std::vector<ZTWString> names;
    for (int32_t n = nFirst; rc == 0 && n <= nLast && open; ++n) {
        dokData pageDocument = job.document;
        pageDocument.doksnei = pageDocument.doksnli = n;
        pagData pageRow = job.page;
        if (pageRow.pagpags != 0)
            pageRow.pagpags = static_cast<int16_t>(pageRow.pagpags + (n - nFirst));
        ZTWString name = engine.BuildOutputFileName(pageDocument, pageRow, 1);
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            rc = kErrOneNameForPages;
            NameSharedPageName(engine, job.pattern, name);
        }
        names.push_back(std::move(name));
    }
    for (int32_t n = nFirst; rc == 0 && n <= nLast && open; ++n) {
        const ZTWString &name = names[static_cast<size_t>(n - nFirst)];
        // The host counts the document's pages from 0.
        const int32_t index = n - nFirst;
        if (pdf) {
            IxPdfExportSettings params;
            rc = ExportOrAppend(engine, document, job, name, 0, index, index, params);
            const int32_t m = folio != 0 ? folio + (n - nFirst) : n;
            const int32_t line = CollectLine(engine, params, m, m, rc);
            if (rc == 0)
                rc = line;
        } else {
            rc = PrintAndCopy(engine, document, job, name, 0, index, index);
        }
    }
    return rc;
}

} // namespace automat_export

namespace exjobs = automat_export;

int32_t ModAutomatOld::ExportPdfDocuments() {
    exjobs::ExportJob job;
    job.type = exjobs::kPdfJob;
    int32_t rc = 0;
    if (!exjobs::PrepareExport(*this, job, rc))
        return rc;
    return exjobs::WriteExport(*this, job);
}

int32_t ModAutomatOld::ExportPostScript() {
    exjobs::ExportJob job;
    job.type = exjobs::kPostScriptJob;
    int32_t rc = 0;
    if (!exjobs::PrepareExport(*this, job, rc)) {
        if (job.ownTemp.GetPartCount() != 0)
            ZTDiscard(job.ownTemp.Remove(), "the job's own folder is still empty");
        return rc;
    }
    rc = exjobs::WriteExport(*this, job);
    // Empty once every file went into the output folder: it goes. A failed print or copy leaves
    // its file there, and the folder, which is then not empty, with it.
    if (job.ownTemp.GetPartCount() != 0)
        ZTDiscard(job.ownTemp.Remove(), "a folder still holding a file stays");
    return rc;
}

bool ModAutomatOld::IsDistillerCustomer() {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    return factory && CentralConfig(factory).IsCustomer(exjobs::kDistillerEdition) != 0;
}
