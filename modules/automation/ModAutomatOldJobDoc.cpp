// The document steps of a job: the document parameters of the queue row, the opening through the
// documents module, and the update before the output step.
#include "modules/automation/ModAutomatOld.h"

#include "app/core/CompCommandSeam.h"
#include "app/core/ModDokuPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/objects/Document.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientAquMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDveMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientVdzMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/automation/AutomatJobCodes.h"

namespace {

using namespace AutomatJobCodes;

constexpr const char *kTextOpenDocument = " Open document";
constexpr const char *kTextUpdateDocument = " Update document";
constexpr const char *kTextLoadAssets = "    Load assets: ";
// The component boxes a PDF or PostScript job shows, by the option bits of its settings: the
// command's kinds (local components 1, global ones 2, everything 7).
constexpr int32_t kShowLocalBoxesOnly = 0x2, kShowGlobalBoxesOnly = 0x4;
constexpr int32_t kLocalBoxes = 1, kGlobalBoxes = 2, kAllBoxes = 7;
// The printing-plant planning's record of a document in a project variant.
constexpr int16_t kPrintingPlantRecordLevel = 2;

bool IsDocumentJobType(int16_t type) {
    switch (type) {
    case 1:
    case 8:
    case 10:
    case 11:
    case 12:
    case 15:
    case 16:
    case 17:
    case 21:
    case 24:
    case 25:
    case 27:
    case 28:
    case 29:
    case 32:
    case 14:
    case 34:
        return true;
    default:
        return false;
    }
}

bool IsElementJobType(int16_t type) {
    return type == 3 || type == 4 || type == 9;
}

// The label of an asset load mode and the values the pictures module takes for it.
struct AssetLoad {
    const char *label;
    int32_t kind;
    int32_t adjust;
};

AssetLoad AssetLoadOf(int32_t mode) {
    switch (mode) {
    case 0:
        return {"Originals", 2, 0};
    case 1:
        return {"Previews", 3, 0};
    case 2:
        return {"Assets used for layout", -1, 0};
    case 4:
        return {"Originals with adjusted size", 2, 1};
    default:
        return {"none", 0, 0};
    }
}

DataModelFactory *DocStepFactory(IModuleApp *app) {
    return app ? app->GetDataModelFactory() : nullptr;
}

} // namespace

int32_t ModAutomatOld::BuildDocParams(const aquData &row) {
    if (row.aqujobs == 8)
        return BuildRawProofDocParams(row);
    DataModelFactory *factory = DocStepFactory(GetApp());
    if (!factory)
        return kErrNoDocument;
    ZTObjArr documents;
    int32_t rc = ClientDokMgr(factory).LoadByDocVariant(dvaKeyObj(row.aqulf1i), documents);
    if (rc != 0)
        return rc;
    const auto *document = documents.GetCount() > 0 ? dynamic_cast<const dokData *>(documents.GetAt(0)) : nullptr;
    if (!document)
        return VESKNGERR_DOK_NOTFOUND;
    // The layout variant and the content variant of the job's project variant; without an
    // equivalence the job's own variant is both.
    kavKeyObj layout(row.aqulf2i), content(row.aqulf2i);
    // The Harnwold edition prints only what the printing-plant planning has a record of.
    if (row.aqujobs == 15 && CentralConfig(factory).GetPrintingPlantPlanningEnabled()) {
        kavKeyObj planned;
        const int32_t asked = ClientVdzMgr(factory).GetMinEquivalentVariant(dokKeyObj(document->dokkeyi, row.aqulf2i),
                                                                            kPrintingPlantRecordLevel, planned);
        if ((asked != 0 || planned.kavkeyi == 0) && IsDistillerCustomer())
            return kErrPrintingPlantDataMissing;
    }
    ClientDveMgr equivalents(factory);
    for (int16_t level = 0; level < 2; ++level) {
        kavKeyObj found;
        rc = equivalents.EquivalentVariant(document->dokkeyi, kavKeyObj(row.aqulf2i), level, found);
        if (rc == VESKNGERR_DVE_NOT_IN_DB) {
            rc = 0;
            continue;
        }
        if (rc != 0)
            return rc;
        if (found.kavkeyi != 0)
            (level == 0 ? layout : content) = found;
    }
    dvfData file;
    rc = ClientDvfMgr(factory).LoadOne(row.aqulf1i, layout.kavkeyi, file);
    if (rc != 0)
        return rc;
    DocParam &param = _aCurrDocParam;
    param._nKatKey = document->dokkatkeyi;
    param._nDokKey = document->dokkeyi;
    param._nKavKey = layout.kavkeyi;
    param._nContentKavKey = content.kavkeyi;
    param._nAquKavKey = row.aqulf2i;
    param._nDvaKey = row.aqulf1i;
    param._nDvfKey = file.dvfkeyi;
    param._nJobType = row.aqujobs;
    if (row.aqujobs == 10 || row.aqujobs == 11 || row.aqujobs == 12 || row.aqujobs == 15)
        param._nPavKey = row.aqulf3i;
    // Unattended: no dialog of the host's open. Only the saving jobs change the stored document,
    // so only they take its lock: the output jobs read it, also while a user holds it.
    param._nSilentOpen = 1;
    param._nLockVariant = row.aqujobs == 21 || row.aqujobs == 25 || row.aqujobs == 28 ? 1 : 0;
    param._nKeepLock = (row.aquflgi & kKeepLockFlag) ? 1 : 0;
    // Page by page where the PDF job's settings ask for it; the open marks the document so.
    if ((row.aqujobs == 11 || row.aqujobs == 15) && row.aqujsekeyi) {
        const AutomatJobSetting *setting = AutomatMgr(factory).GetJobSetting(jseKeyObj(row.aqujsekeyi));
        if (!setting)
            return kErrInvalidSetting;
        param._nSinglePages = setting->GetFreeNumber(1) == 1 ? 1 : 0;
    }
    // The save job's status: the row's when its flag asks for it or its settings do.
    if (row.aqujobs == 21) {
        const AutomatJobSetting *setting =
            row.aqujsekeyi ? AutomatMgr(factory).GetJobSetting(jseKeyObj(row.aqujsekeyi)) : nullptr;
        const bool moveStatus = (row.aquflgi & kMoveStatusFlag) || (setting && (setting->GetFreeNumber(3) & 0x20));
        param._nDocStatusToSet = moveStatus ? row.aqulf5i : 0;
    }
    if (row.aqujobs == 25) {
        param._nFileKind = 12;
        param._nOpenFileKind = _bImportTranslationIntoVfs ? 0 : 12;
    } else if (row.aqujobs == 28) {
        param._nFileKind = param._nOpenFileKind = 13;
    }
    return 0;
}

void ModAutomatOld::OpenDoc() {
    _aCurrDoc = IxUIDRef();
    _nOpenFailure = 0;
    ApplyHidePrices();
    _nOpenMediaJobs = 0;
    int32_t rc = 0;
    const int16_t type = _aCurrJob.aqujobs;
    // A type that opens no document logs only its error.
    if (IsElementJobType(type) || IsDocumentJobType(type))
        Log(kTextOpenDocument, 2, 1);
    if (IsElementJobType(type)) {
        // The opened temporary document reports itself with message 1018, which posts 1090.
        rc = OpenElementJobDocument();
    } else if (!IsDocumentJobType(type)) {
        rc = kErrUnknownJobType;
    } else if (ModDokuPtr documents; !documents) {
        rc = kErrNoDocument;
    } else {
        // Gone settings end the open through the parameters' own check of them.
        ZTDiscard(ApplyImageLoadMode(), "the parameters report settings that are gone");
        const int32_t keepLock = type == 21 && (_aCurrJob.aquflgi & kKeepLockFlag) ? 1 : 0;
        const bool variantPdf = type == 14 || type == 34;
        if (variantPdf && _aDocParams.GetCount() > 0)
            _aCurrDocParam = *_aDocParams.At(0);
        rc = variantPdf ? (_aDocParams.GetCount() > 0 ? 0 : kErrNoDocument) : BuildDocParams(_aCurrJob);
        int32_t nothingLeft = 0;
        if (rc == 0)
            rc = ChooseJobVariant(nothingLeft);
        if (rc == 0 && nothingLeft) {
            // Every variant has been worked: the job is done without another document.
            EndAsyncJob(0);
            return;
        }
        if (rc == 0) {
            if (keepLock)
                LogDocumentLockHolder();
            // A raw proof's file is a copy of its template, which goes again after the close.
            rc = documents->OpenDocument(_aCurrDocParam, _aCurrDoc, type == 8 ? &_aRawProofCopy : nullptr, keepLock);
        }
        if (rc == 0)
            TraceOpenedDocument(_bAllDocVariants ? 1 : _bAllProjectVariants ? 2 : 3);
        if (rc == 0 && (_aCurrJob.aquflgi & kRepeatFlag)) {
            _aCurrJob.aquspes = 0;
            _aCurrJob.aquflgi &= ~kRepeatFlag;
            if (DataModelFactory *factory = DocStepFactory(GetApp()))
                rc = ClientAquMgr(factory).Update(0, _aCurrJob);
        }
        if (rc == 0)
            MarkUnusedMasterPages();
    }
    // The documents module reports the opened document with message 1003, which posts 1090.
    FinishJob(rc);
}

int32_t ModAutomatOld::ShowJobCompBoxes(const IxUIDRef &document, const AutomatJobSetting *setting) {
    const int32_t options = setting ? setting->GetFreeNumber(3) : 0;
    const int32_t shown = options & kShowLocalBoxesOnly    ? kLocalBoxes
                          : options & kShowGlobalBoxesOnly ? kGlobalBoxes
                                                           : kAllBoxes;
    if (shown == kAllBoxes)
        return 0;
    const CompCommandMakers &makers = CompCommandMakersSlot.Get();
    IxCommand *command = makers.showHideCompBoxes ? makers.showHideCompBoxes(shown) : nullptr;
    if (!command)
        return ZTErr::ALLOCERR;
    // The command path owns the command from here.
    const int32_t rc = IxCmdUtils::ProcessCommand(document, command, 1);
    // The items it showed or hid are all this document's: its views follow them.
    if (rc == 0)
        IxDocUtils::RefreshDocument(document);
    return rc;
}

void ModAutomatOld::UpdateDocument() {
    const int16_t type = _aCurrJob.aqujobs;
    if (type == 36)
        return;
    IxUIDRef document;
    if (!HasDocument(document)) {
        int32_t rc = _nOpenFailure ? _nOpenFailure : kErrNoDocument;
        FinishJob(rc);
        return;
    }
    Log(kTextUpdateDocument, 2, 1);
    int32_t rc = 0;
    const AutomatJobSetting *setting = nullptr;
    if (_aCurrJob.aqujsekeyi) {
        if (DataModelFactory *factory = DocStepFactory(GetApp()))
            setting = AutomatMgr(factory).GetJobSetting(jseKeyObj(_aCurrJob.aqujsekeyi));
        if (!setting)
            rc = kErrInvalidSetting;
    }
    int32_t mode = 3;
    switch (type) {
    case 1:
        mode = settings.ReloadPicts ? 2 : 1;
        break;
    case 16:
        mode = settings.ProofResolutionHigh ? 0 : settings.ReloadPicts ? 2 : 1;
        break;
    case 17:
        mode = setting && setting->GetFreeNumber(0) != 0 && settings.ProofResolutionHigh ? 0
               : settings.ReloadPicts                                                    ? 2
                                                                                         : 1;
        break;
    case 11:
    case 15:
    case 14:
    case 34:
        if (setting)
            mode = setting->GetFreeNumber(0);
        if (rc == 0)
            rc = ShowJobCompBoxes(document, setting);
        break;
    case 8:
        // The raw proof's save and page layout come before its header.
        if (rc == 0)
            rc = PrepareRawProofDocument(document);
        break;
    case 32:
        mode = 4;
        break;
    default:
        break;
    }
    if (rc == 0)
        rc = SetLayerVisibility();
    // An update error ends the job; its close brings the next fetch.
    if (rc != 0) {
        FinishJob(rc);
        return;
    }
    const AssetLoad load = AssetLoadOf(mode);
    ZTString line(kTextLoadAssets);
    line.Append(load.label);
    Log(line, 2, 1);
    if (mode != 3) {
        if (ModPictPtr pictures; pictures) {
            LBArray2 messages;
            const int32_t imageDocument = type == 28 || type == 29 ? 1 : 0;
            // The originals with adjusted size get their scaled copies instead of a load.
            rc = type == 32 ? pictures->CreateMediaJobs(document, messages, load.kind, load.adjust, imageDocument)
                            : pictures->LoadImages(document, messages, load.kind, load.adjust, imageDocument, 0);
            // The job waits for the media jobs its load left open.
            if (rc == 0)
                _nOpenMediaJobs = pictures->GetMediaJobCount();
            for (int32_t i = 0; i < messages.GetCount(); ++i)
                if (const ZTWString *text = messages.GetTextAt(i))
                    LogText(*text, 2, 1);
            // A load that went through yet listed an asset link it could not load still ends the
            // job: its output would show the wrong asset.
            if (rc == 0 && messages.GetCount() > 0)
                rc = messages.GetKeyAt(0);
        }
    }
    if (rc != 0) {
        FinishJob(rc);
        return;
    }
    Post(type == 14 || type == 34 ? 1097 : 1091, 0);
}
