// Raw proofs (job type 8): the documents of a project's page range, each opened in its project
// variants from a fresh copy of its template, exported into the local file cache, stored as raw
// proofs and mailed to the user who ordered them.
#include "modules/automation/AutomatSpreadsPdf.h"
#include "modules/automation/ModAutomatOld.h"

#include "app/contracts/IModDoku.h"
#include "app/core/CompCommandSeam.h"
#include "app/core/ModDokuPtr.h"
#include "app/core/AppErrHand.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/file/ZTWPathArr.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dveData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/rpdData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxNotify.h"
#include "ix/core/IxPdfExportSettings.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDveMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/DocumentCompressorMgr.h"
#include "managers/proxies/RawProofMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/automation/AutomatJobCodes.h"
#include "services/vfs/FileManager.h"

#include <cstdio>
#include <string>

namespace {

using namespace AutomatJobCodes;

// Returned by BuildRawProofDocParams when the current position has no document row or no project
// variant behind it.
constexpr int32_t kErrJobParameters = 0x100004;
// The mail's log line and the error mail's words, in the user-interface language.
constexpr int32_t kTextRawProofMailSent = (6 << 16) | 1524;
constexpr int32_t kTextRawProofBadJob = (6 << 16) | 560;
constexpr int32_t kTextRawProofProject = (6 << 16) | 63;
constexpr int32_t kTextRawProofProjectVariant = (6 << 16) | 65;
constexpr int32_t kTextRawProofPagesFrom = (6 << 16) | 74;
constexpr int32_t kTextRawProofPagesTo = (6 << 16) | 75;
constexpr const char16_t *kRawProofPreset = u"RawProof PDF Settings";
// One proof of all project variants of a document instead of one per variant.
constexpr int32_t kMergeVariantsFlag = 0x20;
// The file types of a template document and of a document file on the file server.
constexpr int32_t kTemplateFile = 1, kDocumentFile = 0;

DataModelFactory *RawProofFactory(IModuleApp *app) {
    return app ? app->GetDataModelFactory() : nullptr;
}

ZTWString Wide(const char *text) {
    return ZTStringToWide(ZTString(text), 0);
}

ZTWString Number(long value) {
    char text[32];
    std::snprintf(text, sizeof text, "%ld", value);
    return Wide(text);
}

// Gives null both for an index outside the list and for an object that is not a document row, so
// callers need a single test.
const dokData *DokRowAt(const ZTObjArr &rows, int32_t index) {
    return index >= 0 && index < rows.GetCount() ? dynamic_cast<const dokData *>(rows.GetAt(index)) : nullptr;
}

} // namespace

// The lists and the two indexes are one state and have to be reset together, since an index kept
// from an earlier job would point into another job's list. The empty lists are also the signal on
// which BuildRawProofDocParams loads them again.
void ModAutomatOld::ClearRawProofLists() {
    _aRawProofKeys.Reset(0);
    _aRawDokRows.Reset(0);
    _aRawDvaKeys.FreeBlock();
    _aRawKavKeys.FreeBlock();
    _nRawDocIndex = 0;
    _nRawKavIndex = 0;
}

// Looks ahead without moving. It is true while the current document has another project variant or
// another document follows.
bool ModAutomatOld::HasMoreRawProofPositions() const {
    return _nRawDocIndex + 1 < _aRawDvaKeys.GetCount() || _nRawKavIndex + 1 < _aRawKavKeys.GetCount();
}

// Moves through the project variants of a document first and then on to the next document. With
// two documents that have two and one variants, the positions are (0,0), (0,1) and (1,0), and the
// call after that returns false and leaves the position where it is. BuildRawProofDocParams has to
// run after a successful step, because it fills the variant list of a new document.
bool ModAutomatOld::NextRawProofPosition() {
    // The index test also covers the empty list, where position 0 is already past the end.
    if (_aCurrJob.aqujobs != 8 || _nRawDocIndex >= _aRawDvaKeys.GetCount())
        return false;
    if (_nRawKavIndex + 1 < _aRawKavKeys.GetCount()) {
        ++_nRawKavIndex;
        return true;
    }
    if (_nRawDocIndex + 1 < _aRawDvaKeys.GetCount()) {
        ++_nRawDocIndex;
        // The next document has its own project variants. Without emptying the list,
        // BuildRawProofDocParams would keep those of the previous document.
        _aRawKavKeys.FreeBlock();
        _nRawKavIndex = 0;
        return true;
    }
    return false;
}

// Prepares the current position for opening. The document list is filled once per job and the
// variant list once per document, each when it is found empty; the rest runs for each position.
// The template is copied into place before _aCurrDocParam is touched, so a failure up to there
// leaves the parameters of the previous position. Just the final lookup of the project can still
// fail after that.
int32_t ModAutomatOld::BuildRawProofDocParams(const aquData &row) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = RawProofFactory(app);
    if (!factory)
        return kErrNoDocument;
    if (CancelJobs())
        return ZTErr::CMDCANC;
    int32_t rc = 0;
    if (_aRawDvaKeys.GetCount() == 0) {
        // Each document variant once, in the order of the first pages.
        ZTObjArr rows;
        rc = ClientDokMgr(factory).LoadByProjectPages(katKeyObj(row.aqulf1i), row.aqulf3i, row.aqulf4i, rows);
        for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
            const auto *document = dynamic_cast<const dokData *>(rows.GetAt(i));
            // _aRawDvaKeys and _aRawDokRows run in parallel and _nRawDocIndex is used for both. A
            // row that is skipped must therefore be missing from both lists, and a row that is
            // kept must be added to both.
            if (!document || _aRawDvaKeys.Find(document->dokdvakeyi) >= 0)
                continue;
            rc = _aRawDvaKeys.Add(document->dokdvakeyi);
            if (rc == 0)
                rc = _aRawDokRows.Add(*document);
        }
        if (rc != 0)
            return rc;
    }
    // An empty list means that the position has just reached a new document. The log line, the
    // compression and the choice of variants thus happen once per document and not again for its
    // further variants.
    if (_aRawKavKeys.GetCount() == 0) {
        const dokData *document = DokRowAt(_aRawDokRows, _nRawDocIndex);
        if (!document)
            return kErrJobParameters;
        ZTWString line(u" Document: dokkeyi=");
        line.Append(Number(document->dokkeyi));
        line.Append(ZTWString(u", WP "));
        line.Append(Number(document->doksnei));
        // A document from page 4 to 5 is logged as "WP 4-5", one that starts and ends on page 4 as
        // "WP 4".
        if (document->doksnei != document->doksnli) {
            line.Append(ZTWString(u"-"));
            line.Append(Number(document->doksnli));
        }
        LogText(line, 2, 1);
        rc = DocumentCompressorMgr(factory).CompressDocument(document->dokkeyi);
        if (rc != 0)
            return rc;
        // A project variant named in the job restricts the proof to that variant. With 0 there,
        // the variants are worked out from the document.
        if (row.aqulf2i) {
            rc = _aRawKavKeys.Add(row.aqulf2i);
        } else {
            // The document variant's own project variant, then those that take their layout from it.
            dvaData docVariant;
            rc = ClientDvaMgr(factory).LoadByKey(dvaKeyObj(document->dokdvakeyi), docVariant);
            // A document variant without a project variant of its own falls back to the one in the
            // document row.
            const int32_t own = docVariant.dvakavkeyi ? docVariant.dvakavkeyi : document->dokkavkeyi;
            if (rc == 0)
                rc = _aRawKavKeys.Add(own);
            ZTObjArr equivalents;
            if (rc == 0)
                rc = ClientDveMgr(factory).LoadByDocumentLevel(dokKeyObj(document->dokkeyi, own), 0, equivalents);
            // Having no equivalents is a normal case, so this code is turned into success and the
            // list keeps just the document's own variant.
            if (rc == VESKNGERR_DVE_NOT_IN_DB)
                rc = 0;
            for (int32_t i = 0; rc == 0 && i < equivalents.GetCount(); ++i) {
                const auto *equivalent = dynamic_cast<const dveData *>(equivalents.GetAt(i));
                // The key is looked up before it is added, because a variant listed twice would be
                // exported twice and, in a merged proof, appear twice.
                if (equivalent && equivalent->dvekvekeyi != 0 && _aRawKavKeys.Find(equivalent->dvekvekeyi) < 0)
                    rc = _aRawKavKeys.Add(equivalent->dvekvekeyi);
            }
        }
        // A half-filled list would look complete to the next call, which tests just for emptiness.
        // Freeing it makes that call build the list from the start.
        if (rc != 0) {
            _aRawKavKeys.FreeBlock();
            return rc;
        }
    }
    const dokData *document = DokRowAt(_aRawDokRows, _nRawDocIndex);
    if (!document || _nRawKavIndex >= _aRawKavKeys.GetCount())
        return kErrJobParameters;
    const int32_t dvaKey = _aRawDvaKeys.GetAt(_nRawDocIndex);
    const int32_t kavKey = _aRawKavKeys.GetAt(_nRawKavIndex);
    dvfData file;
    // The row for this pair of document variant and project variant supplies the key and version
    // from which the path of the cached document file is built below.
    rc = ClientDvfMgr(factory).LoadOne(dvaKey, kavKey, file);
    kavData variant;
    if (rc == 0)
        rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(kavKey), variant);
    if (rc != 0)
        return rc;
    ZTWString line(u" Open document (");
    line.Append(variant.kavbezc);
    line.Append(ZTWString(u", "));
    line.Append(Number(kavKey));
    line.Append(ZTWString(u")"));
    LogText(line, 2, 1);
    // The proof always starts from a fresh copy of the document variant's template.
    dvaData docVariant;
    vgbData docTemplate;
    rc = ClientDvaMgr(factory).LoadByKey(dvaKeyObj(dvaKey), docVariant);
    if (rc == 0)
        rc = ClientVgbMgr(factory).LoadByKey(vgbKeyObj(docVariant.dvavgbkeyi), docTemplate);
    FileManager *files = app->GetFileManager();
    if (rc == 0 && !files)
        rc = VESKNGERR_VFS_CACHE_CONFIG;
    ZTWPath templatePath;
    if (rc == 0)
        rc = files->Get(docTemplate.vgbkeyi, kTemplateFile, templatePath, docTemplate.vgbvnrs, 0, 0, nullptr);
    // The template goes to the document file's own place in the cache, under the key and version
    // of the dvf row. A failed fetch skips the copy, and the error is returned before any
    // parameter is set.
    if (rc == 0)
        rc = templatePath.CopyFile(files->GetCachePath(file.dvfkeyi, kDocumentFile, file.dvfvnrs), 1);
    if (rc != 0)
        return rc;
    DocParam &param = _aCurrDocParam;
    param._nKatKey = document->dokkatkeyi;
    param._nDokKey = document->dokkeyi;
    param._nDvaKey = dvaKey;
    // The opened variant, the variant of the content and the job's variant are the same for a raw
    // proof, so the three keys are set together.
    param._nKavKey = param._nContentKavKey = param._nAquKavKey = kavKey;
    param._nDvfKey = file.dvfkeyi;
    param._nJobType = row.aqujobs;
    param._nFirstPage = document->doksnei;
    param._nLastPage = document->doksnli;
    // The file is the template's fresh copy, opened unattended and without a lock: the proof
    // stores nothing back.
    param._nNewDocument = 1;
    param._nSilentOpen = 1;
    param._nLockVariant = 0;
    // The pagination given in the job takes precedence. With 0 there, the project is read and its
    // katpavkeyi is used.
    param._nPavKey = row.aqulf5i;
    if (row.aqulf5i == 0) {
        katData project;
        rc = ClientKatMgr(factory).LoadByKey(katKeyObj(document->dokkatkeyi), project, 0);
        if (rc != 0)
            return rc;
        param._nPavKey = project.katpavkeyi;
    }
    return 0;
}

// Brings the opened copy up to date in three steps that build on each other: prepare the save,
// apply the page layout, place the page header. The first failure stops the rest and is returned.
// When no loaded document belongs to the reference there is nothing to prepare, and the result is
// 0 rather than an error.
int32_t ModAutomatOld::PrepareRawProofDocument(const IxUIDRef &document) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = RawProofFactory(app);
    Document *loaded = factory ? GetDocDbContext(factory, document) : nullptr;
    if (!loaded)
        return 0;
    ZTNotify *progress = app->GetProgressNotifier();
    ModDokuPtr documents;
    // The components are saved with the component save's own choices.
    const int32_t options[9] = {};
    int32_t rc = documents ? documents->PrepareSave(document, loaded, options, progress) : ZTErr::ALLOCERR;
    if (rc == 0) {
        // The command comes from a maker function held in a slot. A slot without that function, or
        // a maker that returns no command, ends as ALLOCERR instead of a call through null.
        const CompCommandMakers &makers = CompCommandMakersSlot.Get();
        IxCommand *command = makers.applyPageLayout ? makers.applyPageLayout(app, *loaded, 0, 1, progress) : nullptr;
        // The command path owns the command from here.
        rc = command ? IxCmdUtils::ProcessCommand(document, command, 1) : ZTErr::ALLOCERR;
    }
    if (rc == 0)
        rc = PlacePageHeader(document, loaded->GetVgbKey(), loaded->GetKvtKey());
    return rc;
}

// Exports the document of the current position and decides what happens to the PDF. Without
// merging it is stored at once; with merging it stays in the cache until the document's last
// variant has been exported. The keys of stored proofs gather in _aRawProofKeys over the whole
// job, so that the last position can send one mail for all of them. Without an open document the
// method returns 0 and does nothing.
int32_t ModAutomatOld::CreateRawProof() {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = RawProofFactory(app);
    const DocParam &param = _aCurrDocParam;
    const bool mergeVariants = (_aCurrJob.aquflgi & kMergeVariantsFlag) != 0;
    const bool lastVariant = _nRawKavIndex + 1 >= _aRawKavKeys.GetCount();
    int32_t rc = 0;
    IxUIDRef document;
    if (HasDocument(document)) {
        IxUIDRefList spreads;
        rc = IxUIDRefUtils::GetSpreads(document, spreads);
        ZTWPath proof;
        // The path depends on the project variant, so the exports of a document's variants lie
        // side by side. The merge below relies on finding the earlier ones there.
        if (rc == 0)
            rc = GetRawProofPdfPath(proof, param._nKavKey, 1);
        if (rc == 0) {
            // Spreads are counted from 0, so the range 0 to count - 1 takes in the whole document.
            const IxPdfExportSettings params = AutomatSpreadsPdf(
                proof, ZTWString(kRawProofPreset), 0, spreads.GetCount() - 1, settings.SuppressPDFErrors_NoGUI);
            rc = ExportDocumentPdf(document, params, 1, nullptr);
        }
        ZTWPath store;
        int32_t storeIt = 0;
        // When merging is on and further variants follow, neither branch applies: storeIt stays 0
        // and the exported file simply waits for the last variant.
        if (rc == 0 && !mergeVariants) {
            store = proof;
            storeIt = 1;
        } else if (rc == 0 && lastVariant) {
            // One proof for every project variant: this variant's pages, then the earlier ones'.
            rc = GetRawProofPdfPath(store, 0, 0);
            if (rc == 0)
                rc = proof.CopyFile(store, 1);
            // With a single variant the copy just made is already the complete proof and no merge
            // is needed.
            const int32_t variants = _aRawKavKeys.GetCount();
            if (rc == 0 && variants > 1) {
                ZTWPathArr sources;
                ZTKeyArr pageCounts;
                // Both ends belong to the range, so pages 4 to 7 give 4. The same count goes with
                // each source, because the variants are exports of the same document pages.
                const int32_t pages = param._nLastPage - param._nFirstPage + 1;
                rc = sources.Add(proof);
                if (rc == 0)
                    rc = pageCounts.Add(pages);
                // The current variant is the last in the list and was added first, so the loop
                // stops before it. Variants A, B and C are thus merged in the order C, A, B.
                for (int32_t i = 0; rc == 0 && i < variants - 1; ++i) {
                    ZTWPath earlier;
                    rc = GetRawProofPdfPath(earlier, _aRawKavKeys.GetAt(i), 0);
                    if (rc == 0)
                        rc = sources.Add(earlier);
                    if (rc == 0)
                        rc = pageCounts.Add(pages);
                }
                if (rc == 0)
                    rc = WaitForPdfFile(sources, pageCounts, store, 0);
            }
            storeIt = 1;
        }
        if (storeIt) {
            ZTWPath found(store);
            if (rc == 0 && found.Exists() && found.GetKind() == ZTWPath::KIND_FILE) {
                // The proof is the ordering user's: its row, and so the mail of its link, names that
                // user rather than the automaton that claimed the job.
                aquData orderedBy(_aCurrJob);
                orderedBy.aquwrkc = _aCurrJob.aqutf1c;
                rpdKeyObj stored;
                // A merged proof belongs to no single project variant and is stored with variant
                // key 0.
                rc = factory ? RawProofMgr(factory).SaveRawProof(dvaKeyObj(param._nDvaKey),
                                                                 kavKeyObj(mergeVariants ? 0 : param._nKavKey),
                                                                 orderedBy, store, app->GetFileManager(), stored)
                             : kErrNoDocument;
                if (rc == 0)
                    rc = _aRawProofKeys.Add(stored);
            }
            // The stored proof is on the file server; the cache keeps no copy of it.
            if (found.Exists())
                ZTDiscard(found.Remove(), "the cache trims what stays");
        }
        // True just at the last variant of the last document. The mail goes out once and names the
        // proofs of the whole job; after an error at this position it is not sent.
        if (rc == 0 && _nRawDocIndex + 1 >= _aRawDvaKeys.GetCount() && lastVariant) {
            ZTWString line;
            line.Format(GetTextById(kTextRawProofMailSent).GetText(), _aCurrJob.aqutf1c.GetText());
            LogText(line, 2, 1);
            if (factory)
                rc = RawProofMgr(factory).SendRawProofMail(_aRawProofKeys);
        }
    }
    // A locked document is reported by mail just when aqutrys is 1, whereas other errors are
    // mailed whenever they occur. The code is returned in either case, so the caller still learns
    // of the lock.
    if (rc != 0 && (rc != kErrDocumentLocked || _aCurrJob.aqutrys == 1))
        MailRawProofError(rc);
    return rc;
}

// Describes the failure with the project, variant and pages in _aCurrDocParam, which must
// therefore still belong to the failed position. It returns nothing: if the mail cannot be sent,
// that second error is logged and the first one remains the job's result.
void ModAutomatOld::MailRawProofError(int32_t code) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = RawProofFactory(app);
    if (!factory)
        return;
    ZTString message;
    if (AppErrHand *errors = app->GetErrorHandler())
        ZTDiscard(errors->GetMessage(code, message, nullptr), "the message of a code is always made");
    const DocParam &param = _aCurrDocParam;
    // A row that cannot be read leaves its name empty.
    katData project;
    kavData variant;
    if (ClientKatMgr(factory).LoadByKey(katKeyObj(param._nKatKey), project, 0) != 0)
        project.katbezc = ZTWString();
    if (ClientKavMgr(factory).LoadByKey(kavKeyObj(param._nKavKey), variant) != 0)
        variant.kavbezc = ZTWString();
    ZTWString text;
    text.Format(GetTextById(kTextRawProofBadJob).GetText(), ZTStringToWide(message, 0).GetText());
    text.Append(ZTWString(u"\n"));
    text.Append(GetTextById(kTextRawProofProject));
    text.Append(ZTWString(u": "));
    text.Append(project.katbezc);
    text.Append(GetTextById(kTextRawProofProjectVariant));
    text.Append(ZTWString(u": "));
    text.Append(variant.kavbezc);
    text.Append(GetTextById(kTextRawProofPagesFrom));
    text.Append(ZTWString(u": "));
    text.Append(Number(param._nFirstPage));
    text.Append(GetTextById(kTextRawProofPagesTo));
    text.Append(ZTWString(u": "));
    text.Append(Number(param._nLastPage));
    if (const int32_t rc = RawProofMgr(factory).SendUserMail(_aCurrJob.aqutf1c, text))
        LogError(rc, 1, 1, 0);
}

// Remembers whether a path is set at this moment, not whether the file exists. RemoveRawProofCopy
// acts on this note alone.
void ModAutomatOld::NoteRawProofCopy() {
    _bRawProofCopyNoted = _aRawProofCopy.GetPartCount() > 0 ? 1 : 0;
}

// The note is cleared before the file is touched, so a repeated call returns at once. The path is
// cleared as well, even if the file could not be removed.
void ModAutomatOld::RemoveRawProofCopy() {
    if (!_bRawProofCopyNoted)
        return;
    _bRawProofCopyNoted = 0;
    if (_aRawProofCopy.Exists())
        ZTDiscard(_aRawProofCopy.Remove(), "a copy that stays is replaced by the next raw proof or fetch");
    _aRawProofCopy.Clear();
}
