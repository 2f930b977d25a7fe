// Correction and certified documents (job types 16, 17 and 1): every spread of the open document
// as its own PDF, SWF or JPEG file on the file server with one kdc row per spread, the certified
// document's snapshots, and the switch-out of a document that serves several project variants.
#include "modules/automation/AutomatSpreadsPdf.h"
#include "modules/automation/ModAutomatOld.h"

#include "app/contracts/IModAutomatOldUI.h"
#include "app/core/ModAutomatOldUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/dokData.h"
#include "datamodel/dveData.h"
#include "datamodel/dvfData.h"
#include "datamodel/dvaData.h"
#include "datamodel/kavData.h"
#include "datamodel/kdcData.h"
#include "datamodel/proData.h"
#include "datamodel/snpData.h"
#include "datamodel/staData.h"
#include "ix/core/IxExportUtils.h"
#include "ix/core/IxPdfExportSettings.h"
#include "ix/core/IxSwfExportSettings.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxSwfExportParams.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "services/vfs/VeskVfsHttpAccess.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/objects/AutomatJobTexts.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/ClientAquMgr.h"
#include "managers/proxies/ClientCertifiedDocMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDveMgr.h"
#include "managers/proxies/ClientKdcMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ClientSnpMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/automation/AutomatJobCodes.h"
#include "services/vfs/FileManager.h"

#include <cmath>
#include <string>
#include <vector>

namespace automat_correction {

// The kdctyps value written into each new spread row.
constexpr int16_t kSpreadRowType = 160;
// File types of the file server.
constexpr int32_t kCorrectionPdf = 2, kCorrectionImage = 15, kCertifiedPdf = 14, kCertifiedJpeg = 18,
                  kSwitchOutSwf = 17;
// Output kinds of "CorrectionDocumentFormat".
constexpr int32_t kPdf = 0x1, kSwf = 0x2, kJpg = 0x4;
// Counts only in a job of type 16; IsSwitchOutJob tests both together.
constexpr int32_t kSwitchOutFlag = 0x200;
// Read from the job's flags only for job type 1; the other certified jobs take the choice from
// their setting.
constexpr int32_t kCertifiedWithEProofFlag = 0x4;
constexpr int16_t kCorrectionJob = 16, kCertifiedJob = 17, kEProofJob = 1;
// The correction preset serves the PDF files and both kinds of SWF file; the certified preset is
// used for the snapshot PDFs alone.
constexpr const char16_t *kCorrectionPreset = u"Correction Documents Settings";
constexpr const char16_t *kCertifiedPreset = u"Certified Documents Settings";

ZTWString Full(const ZTWPath &path) {
    return path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
}

ZTWString Number(long value) {
    const std::string text = std::to_string(value);
    return ZTWString(std::u16string(text.begin(), text.end()).c_str());
}

// Both steps log the bleed through this line; the figures are the rounded ones that can also go
// into the row.
ZTWString BleedLine(int32_t left, int32_t top) {
    return ZTWString(u"  Used PDF bleed: Left=") + Number(left) + ZTWString(u", Top=") + Number(top);
}

// The switch-out spread's log lines, in the user-interface language.
constexpr int32_t kTextSwfCreated = (6 << 16) | 1932;
constexpr int32_t kTextSwfResolution = (6 << 16) | 1934;
constexpr int32_t kTextSwfNoResolution = (6 << 16) | 1935;

// A resolution of 0 stands for none: 150 gives "  Resolution in SWF file: 150 dpi", 0 gives "
// Resolution in SWF file: not defined".
ZTWString ResolutionLine(const char16_t *kind, int32_t resolution) {
    ZTWString line(u"  Resolution in ");
    line.Append(kind);
    line.Append(u" file: ");
    if (resolution == 0) {
        line.Append(u"not defined");
    } else {
        ZTWString value(u"<RESOLUTION> dpi");
        value.Replace(u"<RESOLUTION>", Number(resolution).GetText(), 0);
        line.Append(value);
    }
    return line;
}

// Key, type and version must be the same ones later given to PutFileWhenReady, because the file is
// stored under them. The extension is set here since SWF and JPEG share file type 15.
ZTWPath CachePath(FileManager &files, int32_t key, int32_t type, int32_t version, const char16_t *extension) {
    ZTWPath path = files.GetCachePath(key, type, version);
    path.SetExtension(extension);
    return path;
}

// Rounds halves away from zero, 8.5 to 9 and -8.5 to -9, where a plain cast would cut them to 8
// and -8.
int32_t Rounded(double value) {
    return static_cast<int32_t>(std::lround(value));
}

// What one spread's correction files gave the row.
struct SpreadFiles {
    // RunSpreadLoop copies these into the spread's row, so they must describe the file that leads:
    // the PDF if one is made, else the SWF or JPEG.
    ZTWString name;
    int32_t bleedLeft = 0, bleedTop = 0;
};

// The correction files of one spread (file types 2 and 15) under the row's key and version. With
// quiet set, the bleed, file and resolution lines of the SWF or JPEG file are logged only when no
// PDF is made.
int32_t WriteCorrectionFiles(ModAutomatOld &engine, const IxUIDRef &document, FileManager &files, int32_t key,
                             int32_t spread, int32_t version, int32_t quiet, SpreadFiles &out) {
    const AutoSettings &settings = engine.GetSettings();
    // A set of bits: 5 is 0x1 | 0x4 and asks for PDF and JPEG. With 0x2 and 0x4 both set, only the
    // SWF is made, as both would use file type 15.
    const int32_t formats = settings.CorrectionDocFormats;
    int32_t rc = 0;
    if (formats & kPdf) {
        const ZTWPath path = CachePath(files, key, kCorrectionPdf, version, u"pdf");
        // The same index as first and last limits the export to this one spread.
        const IxPdfExportSettings params =
            AutomatSpreadsPdf(path, kCorrectionPreset, spread, spread, settings.SuppressPDFErrors_NoGUI);
        rc = engine.ExportDocumentPdf(document, params, 1, nullptr);
        // The argument from version == 0 is 1 for a row that was just inserted and 0 for one whose
        // version was raised.
        if (rc == 0)
            rc = engine.PutFileWhenReady(&files, key, kCorrectionPdf, path, version, 1, version == 0 ? 1 : 0, 0);
        if (rc != 0)
            return rc;
        out.name = path.GetName();
        // These values belong to the latest PDF export, so they are read before another one can
        // replace them.
        out.bleedLeft = Rounded(IxExportUtils::GetLastPdfBleedLeft());
        out.bleedTop = Rounded(IxExportUtils::GetLastPdfBleedTop());
        engine.LogText(BleedLine(out.bleedLeft, out.bleedTop), 2, 1);
    }
    if (!(formats & (kSwf | kJpg)))
        return 0;
    const bool swf = (formats & kSwf) != 0;
    const ZTWPath path = CachePath(files, key, kCorrectionImage, version, swf ? u"swf" : u"jpg");
    // Stay 0 for JPEG, since only the SWF branch asks the export for its bleed.
    int32_t left = 0, top = 0;
    if (swf) {
        IxSwfExportSettings params;
        params.path = path;
        params.presetName = kCorrectionPreset;
        params.bySpreads = 1;
        params.firstIndex = params.lastIndex = spread;
        params.resolution = settings.SWFResolution;
        params.tolerateErrors = settings.SuppressPDFErrors_NoGUI;
        rc = IxExportUtils::ExportSwf(document, params);
        left = Rounded(IxExportUtils::GetExportBleedLeft());
        top = Rounded(IxExportUtils::GetExportBleedTop());
    } else {
        IxSwfExportParams params;
        params.SetTarget(path);
        params.SetRange(spread, spread);
        rc = engine.ExportPageImages(document, params);
    }
    if (rc == 0)
        rc = engine.PutFileWhenReady(&files, key, kCorrectionImage, path, version, 1, version == 0 ? 1 : 0, 0);
    if (rc != 0)
        return rc;
    const bool pdf = (formats & kPdf) != 0;
    // Name and bleed of the PDF are kept if there is one; the image fills them only in its
    // absence.
    if (!pdf) {
        out.name = path.GetName();
        out.bleedLeft = left;
        out.bleedTop = top;
    }
    // The files are done by now, so returning here leaves out nothing but log lines.
    if (quiet && pdf)
        return 0;
    engine.LogText(BleedLine(left, top), 2, 1);
    if (swf) {
        engine.LogText(ZTWString(u" Create SWF file: ") + Full(path), 2, 1);
        engine.LogText(ResolutionLine(u"SWF", settings.SWFResolution), 2, 1);
    } else {
        engine.LogText(ZTWString(u" Create JPG file: ") + Full(path), 2, 1);
        // The JPEG resolution is the engine's own field, unlike the SWF resolution, which comes
        // from the settings.
        engine.LogText(ResolutionLine(u"JPG", engine.CorrectionDocJpgResolution), 2, 1);
    }
    return 0;
}

// Matches only rows whose kdcsdskeyi is 0. The pointer belongs to rows, so the caller copies the
// record before the array goes; null means the spread has no row yet.
const kdcData *FindSpreadRow(const ZTObjArr &rows, int32_t spread) {
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const kdcData *>(rows.GetAt(i));
        if (row->kdcspns == spread && row->kdcsdskeyi == 0)
            return row;
    }
    return nullptr;
}

// The part of a step that belongs to one spread: its files under the row's key and version, and
// whether correction files were made (only then is the row written).
struct SpreadStep {
    virtual ~SpreadStep() = default;
    // Called with a row that already has its key and version. The step sets written only if
    // correction files were made; without it the loop leaves the stored row unchanged, even though
    // the version was raised in memory.
    virtual int32_t Run(const kdcData &row, int32_t spread, bool isNew, SpreadFiles &files, bool &written) = 0;
};

// The spread loop of both steps: one kdc row per spread, written after its files, a new row taken
// back when its files fail, and the rows of spreads the document no longer has removed with their
// PDF files.
int32_t RunSpreadLoop(ModAutomatOld &engine, const IxUIDRef &document, DataModelFactory *factory, FileManager *files,
                      SpreadStep &step) {
    const DocParam &param = engine._aCurrDocParam;
    const aquData &job = engine._aCurrJob;
    dokData dok;
    // Needed for doksnei, the number to which the page offsets are added.
    int32_t rc = ClientDokMgr(factory).LoadByKey(dokKeyObj(param._nDokKey, param._nKavKey), dok, 0);
    ClientKdcMgr spreadRows(factory);
    ZTObjArr existing;
    if (rc == 0)
        rc = spreadRows.LoadByDvf(dvfKeyObj(param._nDvfKey), existing);
    IxUIDRefList spreads;
    if (rc == 0)
        rc = IxUIDRefUtils::GetSpreads(document, spreads);
    // Counts the pages of the spreads passed so far. Spreads of 1, 2 and 2 pages with doksnei 10
    // give the page ranges 10 to 10, 11 to 12 and 13 to 14.
    int32_t offset = 0;
    for (int32_t i = 0; rc == 0 && i < spreads.GetCount(); ++i) {
        const int32_t pages = IxUIDRefUtils::GetGeometryValue(*spreads.GetAt(i));
        const int32_t first = offset, last = offset + pages - 1;
        offset += pages;
        kdcData row;
        bool isNew = false;
        if (const kdcData *found = FindSpreadRow(existing, i)) {
            row = *found;
            // The new version gives the files a new place, so the ones under the old version are
            // not overwritten. The raise reaches the database only through the Update below.
            ++row.kdcvnrs;
        } else {
            row.Clear();
            row.kdcsdskeyi = 0;
            row.kdcobjkeyi = job.aqulf1i;
            row.kdctyps = kSpreadRowType;
            row.kdcvarkeyi = job.aqulf2i;
            row.kdcspns = static_cast<int16_t>(i);
            row.kdcvnrs = 0;
            kdcKeyObj key;
            // Inserted before any file is made, because the files are stored under the row's key.
            rc = spreadRows.InsertReturningKey(row, key);
            if (rc == ZTErr::SQL_NOUNIQ) {
                // Another run wrote the spread's row meanwhile: take it and raise its version.
                ZTObjArr again;
                rc = spreadRows.LoadByDvf(dvfKeyObj(param._nDvfKey), again);
                const kdcData *other = rc == 0 ? FindSpreadRow(again, i) : nullptr;
                // The insert reported a duplicate but the row is not to be found; the error is put
                // back so the loop does not go on with a row without a key.
                if (rc == 0 && !other)
                    rc = ZTErr::SQL_NOUNIQ;
                // isNew stays false on this path, so a failure further on does not delete a row
                // that another run created.
                if (other) {
                    row = *other;
                    ++row.kdcvnrs;
                }
            } else if (rc == 0) {
                row.kdckeyi = key.kdckeyi;
                isNew = true;
            }
            if (rc != 0)
                break;
        }
        SpreadFiles made;
        bool written = false;
        // The row holds a valid key here, whether found, taken over or inserted.
        rc = step.Run(row, i, isNew, made, written);
        if (rc == 0 && written) {
            row.kdcfnmc = made.name;
            row.kdcabsi = dok.doksnei + first;
            row.kdcabei = dok.doksnei + last;
            row.kdchmri = made.bleedLeft;
            row.kdcvmri = made.bleedTop;
            // The date is the database server's, so it does not depend on the clock of the machine
            // running the job.
            rc = DataBaseMgr(factory).GetServerDateTime(row.kdcdatd);
            if (rc == 0)
                rc = spreadRows.Update(kdcKeyObj(row.kdckeyi, row.kdcsdskeyi), row);
        }
        // Also covers a failed Update. Only a row inserted in this pass is removed; an existing
        // one keeps its stored version and values.
        if (rc != 0 && isNew) {
            ZTObjArr keys;
            if (keys.Add(kdcKeyObj(row.kdckeyi, 0)) == 0)
                ZTDiscard(spreadRows.DeleteMany(keys), "the failure in hand is the one reported");
        }
    }
    if (rc != 0)
        return rc;
    ZTObjArr stale;
    // The argument is the last valid index: with 3 spreads it is 2, and the rows of spreads from 3
    // on are stale. Reached only after every spread succeeded, so a failed run removes no old
    // rows.
    rc = spreadRows.LoadByDvaAfterPage(dvaKeyObj(job.aqulf1i), kavKeyObj(job.aqulf2i),
                                       static_cast<int16_t>(spreads.GetCount() - 1), stale);
    if (rc != 0 || stale.GetCount() == 0)
        return rc;
    ZTWString line(u" Delete entries for spreads in database and VFS (%ld)");
    // The placeholder is replaced as text; the line is not used as a format string.
    line.Replace(u"%ld", Number(stale.GetCount()).GetText(), 0);
    engine.LogText(line, 2, 1);
    // The rows go before their files: a stop between leaves a file no row names, never a row
    // that names a file the file server no longer has.
    ZTObjArr keys;
    for (int32_t i = 0; rc == 0 && i < stale.GetCount(); ++i) {
        const auto *row = static_cast<const kdcData *>(stale.GetAt(i));
        rc = keys.Add(kdcKeyObj(row->kdckeyi, row->kdcsdskeyi));
    }
    if (rc == 0)
        rc = spreadRows.DeleteMany(keys);
    // Runs only if the rows were deleted. The records in stale are copies in memory and still
    // supply key and version.
    for (int32_t i = 0; rc == 0 && i < stale.GetCount(); ++i) {
        const auto *row = static_cast<const kdcData *>(stale.GetAt(i));
        rc = files->Del(row->kdckeyi, kCorrectionPdf, row->kdcvnrs, 1);
        // A file the file server no longer has is gone already.
        if (rc == VfsErr::FILE_NOT_FOUND)
            rc = 0;
    }
    return rc;
}

// The step of the correction job. It keeps references, so the engine, the document and the file
// manager must outlive it; both callers' steps live no longer than the method that makes them.
struct CorrectionStep final : SpreadStep {
    CorrectionStep(ModAutomatOld &engine, const IxUIDRef &document, FileManager &files)
        : engine(engine), document(document), files(files) {}
    int32_t Run(const kdcData &row, int32_t spread, bool, SpreadFiles &made, bool &written) override {
        // Quiet is 0, so the image's lines are logged even beside a PDF.
        int32_t rc = WriteCorrectionFiles(engine, document, files, row.kdckeyi, spread, row.kdcvnrs, 0, made);
        written = rc == 0;
        // Must come after the correction files: the switch-out export removes items from this
        // spread of the open document, and files made later would lack them. It is left out when
        // the kept variant is the job's own.
        if (rc == 0 && switchOut && switchOut != engine._aCurrJob.aqulf2i && elements.GetCount() > 0)
            rc = engine.ExportSwitchOutPageSwf(document, spread, row.kdckeyi, row.kdcvnrs, elements);
        return rc;
    }
    ModAutomatOld &engine;
    const IxUIDRef &document;
    FileManager &files;
    // The content variant whose elements stay on the spread; 0 means no switch-out.
    int32_t switchOut = 0;
    // The page elements of that variant, loaded once before the loop and used for each spread.
    ZTObjArr elements;
};

// The step of the certified document: it makes snapshot files under new keys for each spread and,
// where asked, the correction files as well.
struct CertifiedStep final : SpreadStep {
    CertifiedStep(ModAutomatOld &engine, const IxUIDRef &document, FileManager &files, DataModelFactory *factory)
        : engine(engine), document(document), files(files), factory(factory) {}
    int32_t Run(const kdcData &row, int32_t spread, bool isNew, SpreadFiles &made, bool &written) override {
        const AutoSettings &settings = engine.GetSettings();
        snpData snapshot;
        // Each spread gets a fresh key, which names its files in the cache. The keys are gathered
        // in spread order for CertifyDocument, which runs after the loop.
        int32_t rc = ClientSnpMgr(factory).NewKey(snapshot);
        if (rc == 0)
            rc = snapshots.Add(snapshot.snpkeyi);
        if (rc == 0 && (settings.CorrectionDocFormats & kPdf)) {
            // Version 0 is enough because the key is new. The file is only made in the cache here;
            // no PutFileWhenReady follows, and the file manager goes to CertifyDocument together
            // with the keys.
            const ZTWPath path = CachePath(files, snapshot.snpkeyi, kCertifiedPdf, 0, u"pdf");
            const IxPdfExportSettings params =
                AutomatSpreadsPdf(path, kCertifiedPreset, spread, spread, settings.SuppressPDFErrors_NoGUI);
            rc = engine.ExportDocumentPdf(document, params, 1, nullptr);
        }
        // Certified files exist as PDF and JPEG only, so the SWF bit has no effect here; the mask
        // given to CertifyDocument matches this.
        if (rc == 0 && (settings.CorrectionDocFormats & kJpg)) {
            IxSwfExportParams params;
            params.SetTarget(CachePath(files, snapshot.snpkeyi, kCertifiedJpeg, 0, u"jpg"));
            params.SetRange(spread, spread);
            rc = engine.ExportPageImages(document, params);
        }
        // A spread without a row yet gets its e-proof files in any case.
        if (rc == 0 && (withEProof || isNew)) {
            // Quiet is 1, so beside a PDF the image's log lines are dropped.
            rc = WriteCorrectionFiles(engine, document, files, row.kdckeyi, spread, row.kdcvnrs, 1, made);
            written = rc == 0;
        }
        return rc;
    }
    ModAutomatOld &engine;
    const IxUIDRef &document;
    FileManager &files;
    DataModelFactory *factory;
    // Chosen by CreateCertifiedDocument before the loop; 0 limits the correction files to spreads
    // whose row is new.
    int32_t withEProof = 0;
    ZTKeyArr snapshots;
};

// The condition shared by the switch-out methods. For other jobs they return 0 without doing
// anything, so their callers need not ask first.
bool IsSwitchOutJob(const aquData &job) {
    return job.aqujobs == kCorrectionJob && (job.aquflgi & kSwitchOutFlag) != 0;
}

// The job's open document and the stores its spread loop needs; both steps fail alike without them.
int32_t DocumentAndStores(ModAutomatOld &automat, IxUIDRef &document, DataModelFactory *&factory, FileManager *&files) {
    // The order of the checks decides the error: a missing document is reported before missing
    // stores. The references passed in may be null after a failure and must not be used then.
    IModuleApp *app = automat.GetApp();
    factory = app ? app->GetDataModelFactory() : nullptr;
    files = app ? app->GetFileManager() : nullptr;
    if (!automat.HasDocument(document))
        return AutomatJobCodes::kErrNoDocument;
    if (!factory || !files)
        return VESKNGERR_VFS_CACHE_CONFIG;
    return 0;
}

} // namespace automat_correction

namespace correction = automat_correction;

// Makes the files of all spreads and, for a switch-out, queues one job for each further variant.
// aqulf5i tells the two kinds of run apart: 0 is the first job, which finds the content variant
// and queues the others; a value marks a queued job, which takes it over and queues nothing.
int32_t ModAutomatOld::CreateCorrectionDocument() {
    IxUIDRef document;
    DataModelFactory *factory = nullptr;
    FileManager *files = nullptr;
    if (const int32_t rc = correction::DocumentAndStores(*this, document, factory, files); rc != 0)
        return rc;
    correction::CorrectionStep step(*this, document, *files);
    const int32_t found = _aCurrJob.aqulf5i;
    int32_t rc = 0;
    step.switchOut = found;
    if (found == 0)
        rc = FindDominantContentVariant(step.switchOut);
    // Loaded for the content variant, not for the job's own, since these are the elements that
    // stay on the spread.
    if (rc == 0 && step.switchOut)
        rc = ClientProMgr(factory).LoadPageElement(dokKeyObj(_aCurrDocParam._nDokKey, step.switchOut), step.elements);
    if (rc == 0)
        rc = correction::RunSpreadLoop(*this, document, factory, files, step);
    // Only after all spreads succeeded, and only from the first job; if the queued jobs did this
    // too, they would keep queuing each other.
    if (rc == 0 && found == 0 && step.switchOut)
        rc = CreateSwitchOutJobs(step.switchOut);
    return rc;
}

// Two phases: the loop makes the files and gathers one snapshot key for each spread, then
// CertifyDocument receives all keys together. A failure in any spread ends the job before anything
// is certified.
int32_t ModAutomatOld::CreateCertifiedDocument() {
    IxUIDRef document;
    DataModelFactory *factory = nullptr;
    FileManager *files = nullptr;
    if (const int32_t rc = correction::DocumentAndStores(*this, document, factory, files); rc != 0)
        return rc;
    correction::CertifiedStep step(*this, document, *files, factory);
    // Job type 1 carries the choice in its flags; another job needs a setting of type 17 whose
    // free number 0 is not 0. Without either, withEProof stays 0.
    if (_aCurrJob.aqujobs == correction::kEProofJob) {
        step.withEProof = (_aCurrJob.aquflgi & correction::kCertifiedWithEProofFlag) != 0;
    } else if (_aCurrJob.aqujsekeyi) {
        const AutomatJobSetting *setting = AutomatMgr(factory).GetJobSetting(jseKeyObj(_aCurrJob.aqujsekeyi));
        step.withEProof =
            setting && setting->GetData().jsetyps == correction::kCertifiedJob && setting->GetFreeNumber(0) != 0;
    }
    int32_t rc = correction::RunSpreadLoop(*this, document, factory, files, step);
    if (rc != 0)
        return rc;
    Log(" Create certified document", 2, 1);
    // Needs the complete list of snapshots, so it cannot move into the loop. The status key is the
    // low 16 bits of aqulf3i: 0x10003 gives 3.
    return ClientCertifiedDocMgr(factory).CertifyDocument(
        files, dokKeyObj(_aCurrDocParam._nDokKey, _aCurrDocParam._nKavKey), dvaKeyObj(_aCurrJob.aqulf1i),
        staKeyObj(static_cast<int16_t>(_aCurrJob.aqulf3i & 0xFFFF)), _aCurrJob.aqutf1c, _aCurrJob.aqutf3c,
        step.snapshots, settings.CorrectionDocFormats & (correction::kPdf | correction::kJpg));
}

// Finds the content variant that occurs most often in the document's rows. A result of 0 with
// return value 0 means there is none, and the caller then skips the switch-out.
int32_t ModAutomatOld::FindDominantContentVariant(int32_t &kavKey) {
    kavKey = 0;
    if (!correction::IsSwitchOutJob(_aCurrJob) || _aCurrDocParam._nDokKey == 0)
        return 0;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ZTObjArr rows;
    const int32_t rc = ClientDveMgr(factory).LoadByDocumentLevel(dokKeyObj(_aCurrDocParam._nDokKey, 0), 1, rows);
    if (rc != 0)
        return rc;
    // Variants in the order they first appear, with their counts; the first of the highest wins.
    std::vector<std::pair<int32_t, int32_t>> counts;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const int32_t variant = static_cast<const dveData *>(rows.GetAt(i))->dvekavkeyi;
        bool seen = false;
        for (auto &entry : counts)
            if (entry.first == variant) {
                ++entry.second;
                seen = true;
            }
        if (!seen)
            counts.emplace_back(variant, 1);
    }
    // The comparison is strict, so a tie stays with the earlier variant: rows 7, 9, 9, 7, 4 give
    // the counts 2, 2 and 1, and 7 is kept. Without rows kavKey remains 0.
    int32_t best = 0;
    for (const auto &entry : counts)
        if (entry.second > best) {
            best = entry.second;
            kavKey = entry.first;
        }
    return 0;
}

int32_t ModAutomatOld::ExportSwitchOutPageSwf(const IxUIDRef &document, int32_t spread, int32_t key, int32_t version,
                                              const ZTObjArr &elements) {
    // Key 0 would give the file no row to belong to, and without elements every item would count
    // as foreign and be removed.
    if (!correction::IsSwitchOutJob(_aCurrJob) || key == 0 || elements.GetCount() == 0)
        return 0;
    IxUIDRefList spreads;
    int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads);
    // An index outside the document yields rc, which is 0 here, so such a spread is passed over
    // without an error.
    if (rc != 0 || spread < 0 || spread >= spreads.GetCount())
        return rc;
    IxUIDRefList items;
    IxLayObjUtils::GetSpreadItems(*spreads.GetAt(spread), items, 1);
    // A spread without items has nothing to show, so no file is made for it.
    if (items.GetCount() == 0)
        return 0;
    // Everything that is no component of the kept elements goes. The list holds the content
    // variant's elements and this job's variant always differs from it, so only the element keys
    // are compared: the whole key with the job's variant would match nothing and empty the spread.
    IxUIDRefList foreign;
    for (int32_t i = 0; rc == 0 && i < items.GetCount(); ++i) {
        int32_t element = 0;
        komKeyObj component;
        bool keep = false;
        // Only a result of 1 means that the item carries a component. Other items, such as plain
        // decoration, are not kept.
        if (ReadKomSlugOfItem(*items.GetAt(i), element, component) == 1)
            for (int32_t e = 0; e < elements.GetCount() && !keep; ++e)
                keep = static_cast<const proData *>(elements.GetAt(e))->prokeyi == element;
        if (!keep)
            rc = foreign.Add(*items.GetAt(i));
    }
    // Changes the open document itself, and nothing here puts the items back. Collecting first and
    // removing afterwards keeps the item list steady while it is walked.
    if (rc == 0 && foreign.GetCount() > 0)
        rc = IxLayObjUtils::RemoveItems(foreign);
    IModuleApp *app = GetApp();
    FileManager *files = app ? app->GetFileManager() : nullptr;
    if (rc != 0 || !files)
        return rc;
    // Uses the row's key and version like the correction files; file type 17 keeps the switch-out
    // file apart from them.
    const ZTWPath path = correction::CachePath(*files, key, correction::kSwitchOutSwf, version, u"swf");
    IxSwfExportSettings params;
    params.path = path;
    params.presetName = correction::kCorrectionPreset;
    params.bySpreads = 1;
    params.firstIndex = params.lastIndex = spread;
    params.tolerateErrors = settings.SuppressPDFErrors_NoGUI;
    params.resolution = settings.SWFResolution;
    // A copy, because path is const and is still needed for the export and the upload.
    ZTWPath older = path;
    if (older.GetKind() == ZTWPath::KIND_FILE)
        ZTDiscard(older.Remove(), "the export writes the file anew");
    rc = IxExportUtils::ExportSwf(document, params);
    if (rc == 0)
        rc = PutFileWhenReady(files, key, correction::kSwitchOutSwf, path, version, 1, 0, 0);
    LogText(GetTextById(correction::kTextSwfCreated) + correction::Full(path), 2, 1);
    ZTWString resolution =
        GetTextById(settings.SWFResolution ? correction::kTextSwfResolution : correction::kTextSwfNoResolution);
    if (settings.SWFResolution)
        resolution.Replace(u"<RESOLUTION>", correction::Number(settings.SWFResolution).GetText(), 0);
    LogText(resolution, 2, 1);
    return rc;
}

// Queues a copy of this job for each other variant of the document. Each copy carries contentKav,
// so its own run uses the variant found here and does not come back to this method.
int32_t ModAutomatOld::CreateSwitchOutJobs(int32_t contentKav) {
    if (!correction::IsSwitchOutJob(_aCurrJob))
        return 0;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ZTObjArr sources, own;
    int32_t rc = ClientDveMgr(factory).VariantsWithAndWithout(_aCurrDocParam._nDokKey, own, sources);
    if (rc != 0)
        return rc;
    std::vector<int32_t> variants;
    // The order decides the order of the jobs: first the variants from sources, then those from
    // own.
    for (const ZTObjArr *list : {&sources, &own})
        for (int32_t i = 0; i < list->GetCount(); ++i)
            variants.push_back(static_cast<const kavKeyObj *>(list->GetAt(i))->kavkeyi);
    ModAutomatOldUIPtr ui;
    ClientAquMgr queue(factory);
    for (const int32_t variant : variants) {
        // The running job has just made the files for its own variant.
        if (variant == _aCurrJob.aqulf2i)
            continue;
        // The whole job is copied, so settings, flags and document stay the same; only the fields
        // that belong to one run are reset. Key 0 leaves the new key to the insert.
        aquData copy(_aCurrJob);
        copy.aqukeyi = 0;
        copy.aqulf2i = variant;
        copy.aquwrkc.Empty();
        copy.aquerrc.Empty();
        copy.aquspes = 0;
        // Must not be 0: CreateCorrectionDocument would take the copy for a first job and queue
        // the variants again.
        copy.aqulf5i = contentKav;
        aquKeyObj key;
        // A failure stops the loop, but the jobs inserted before it remain in the queue.
        if ((rc = queue.Insert(copy, &key)) != 0)
            return rc;
        copy.aqukeyi = key.aqukeyi;
        // Each key goes to the front, so variants handled as A, B, C stand in the list as C, B, A,
        // ahead of the keys already there.
        if ((rc = _aJobKeys.InsertAt(0, key.aqukeyi)) != 0)
            return rc;
        // The list on screen is optional; without the user interface the jobs are queued all the
        // same.
        if (ui) {
            ZTWString text(u"SWITCHOUT: "), type;
            ZTWString title;
            GetAutomatJobObjectText(title, factory, copy);
            GetAutomatJobTypeText(type, factory, copy);
            text.Append(title);
            text.Append(u" (");
            text.Append(type);
            text.Append(u")");
            LBArray2 entry;
            // The key goes along with the text, so the line in the list can be traced back to its
            // job.
            if ((rc = entry.Add(text, key.aqukeyi)) == 0)
                rc = ui->AddJobsToList(entry);
            if (rc != 0)
                return rc;
        }
    }
    return 0;
}
