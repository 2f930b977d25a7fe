// The collect-for-output job: the automation only lists the documents and builds the settings;
// the export module collects them on idle and reports the end with 1098.
#include "modules/automation/ModAutomatOld.h"

#include "app/contracts/BatchProp.h"
#include "app/contracts/DocParam.h"
#include "app/contracts/ExportSettings.h"
#include "app/contracts/IModExport.h"
#include "app/core/ModExportPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/dvaData.h"
#include "datamodel/dveData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDveMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/automation/AutomatJobCodes.h"

#include <algorithm>
#include <vector>

namespace automat_collect_output {

// The record kind the export dialogs give a document taken from their database lists.
constexpr int32_t kDatabaseListDocument = 13;
// jself2i
constexpr int32_t kUseFolioBit = 0x1, kAssignedAssetsBit = 0x2, kContentVariantsBit = 0x4;
// The entry of the files without a file type.
constexpr const char16_t *kNoFileType = u"<none>";

} // namespace automat_collect_output

// An error returned here means that no export is running. 0 means only that the export has
// started, so the job is not finished when this method returns.
int32_t ModAutomatOld::CollectForOutput() {
    using namespace automat_collect_output;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    // Without a factory or with setting key 0 the pointer is null, which ends in the same error as
    // a setting that cannot be found.
    const AutomatJobSetting *setting = factory && _aCurrJob.aqujsekeyi
                                           ? AutomatMgr(factory).GetJobSetting(jseKeyObj(_aCurrJob.aqujsekeyi))
                                           : nullptr;
    if (!setting)
        return AutomatJobCodes::kErrInvalidSetting;
    // The setting's free fields are read by position: text 1 is the target folder, number 0 the
    // asset mode and number 1 the flag bits.
    const ZTWString text = setting->GetFreeText(1);
    if (text.IsEmpty())
        return AutomatJobCodes::kErrInvalidSetting;
    ZTWPath folder(text, ZTWPath::PLATFORM_PATH_TYPE);
    // Made before the database is read, so a folder that cannot be created ends the job early.
    int32_t rc = folder.Exists() ? 0 : folder.CreateFolders();
    if (rc != 0)
        return rc;
    const int32_t assetMode = setting->GetFreeNumber(0);
    const int32_t flags = setting->GetFreeNumber(1);

    // In this job aqulf1i holds the document variant's key and aqulf2i the project variant's key.
    const int32_t dvaKey = _aCurrJob.aqulf1i;
    const int32_t kavKey = _aCurrJob.aqulf2i;
    dvfData file;
    dvaData documentVariant;
    kavData variant;
    katData project;
    rc = ClientDvfMgr(factory).LoadOne(dvaKey, kavKey, file);
    // A load can succeed and still leave an empty record; key 0 is therefore turned into the
    // not-found error.
    if (rc == 0 && file.dvfkeyi == 0)
        rc = VESKNGERR_DVF_NOTFOUND;
    if (rc == 0)
        rc = ClientDvaMgr(factory).LoadByKey(dvaKeyObj(dvaKey), documentVariant);
    if (rc == 0)
        rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(kavKey), variant);
    // The project's key comes out of the variant just loaded, so this load has to follow that one.
    if (rc == 0)
        rc = ClientKatMgr(factory).LoadByKey(katKeyObj(variant.kavkatkeyi), project, 0);
    if (rc != 0)
        return rc;

    std::vector<DocParam> documents;
    // Reads the four loaded records by reference and so may be called only after all the loads
    // succeeded. _nKavKey remains the job's variant in each entry; only the content variant and
    // the pagination differ.
    auto add = [&](int32_t content, int32_t pagination) {
        DocParam param;
        param._nAction = kDatabaseListDocument;
        param._nKtyKey = project.katktykeyi;
        param._nKatKey = variant.kavkatkeyi;
        param._nDokKey = documentVariant.dvadokkeyi;
        param._nKavKey = kavKey;
        param._nContentKavKey = content;
        param._nAquKavKey = content;
        param._nDvaKey = dvaKey;
        param._nDvfKey = file.dvfkeyi;
        param._nPavKey = pagination;
        documents.push_back(param);
    };
    // The job's own variant comes first in the list. A variant without its own pagination uses the
    // project's: with kavpavkeyi 0 and katpavkeyi 7 the entry gets 7.
    add(kavKey, variant.kavpavkeyi ? variant.kavpavkeyi : project.katpavkeyi);

    if (flags & kContentVariantsBit) {
        ClientDveMgr equivalents(factory);
        ZTObjArr rows;
        rc = equivalents.LoadByDocumentLevel(dokKeyObj(documentVariant.dvadokkeyi, kavKey), 0, rows);
        // A document without such rows is a normal case, and the list then keeps just the job's
        // own variant.
        if (rc == VESKNGERR_DVE_NOT_IN_DB)
            rc = 0;
        std::vector<int32_t> keys;
        for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
            const auto *row = dynamic_cast<const dveData *>(rows.GetAt(i));
            if (!row || row->dvekvekeyi == kavKey)
                continue;
            kavKeyObj found;
            rc = equivalents.EquivalentVariant(documentVariant.dvadokkeyi, kavKeyObj(row->dvekvekeyi), 1, found);
            // The loop runs only while rc is 0, so the code for "no equivalent" must be cleared
            // before going on, or the remaining rows would be skipped.
            if (rc == VESKNGERR_DVE_NOT_IN_DB) {
                rc = 0;
                continue;
            }
            // Keeps each variant once and in the order found. With job variant 10, the results 12,
            // 10, 0, 15, 12 leave 12 and 15; a repeated key would put the same content into the
            // output twice.
            if (rc == 0 && found.kavkeyi != 0 && found.kavkeyi != kavKey &&
                std::find(keys.begin(), keys.end(), found.kavkeyi) == keys.end())
                keys.push_back(found.kavkeyi);
        }
        // The variants are loaded only now, after duplicates are gone, since their records are
        // needed just for the pagination.
        for (size_t i = 0; rc == 0 && i < keys.size(); ++i) {
            kavData equivalent;
            rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(keys[i]), equivalent);
            if (rc == 0)
                add(keys[i], equivalent.kavpavkeyi ? equivalent.kavpavkeyi : project.katpavkeyi);
        }
        if (rc != 0)
            return rc;
    }

    // Hides the engine's member of the same name from here to the end of the method.
    ExportSettings settings;
    settings.Reset();
    settings.mode = ExportSettings::kModePrint;
    settings.folder = folder;
    // The bits become 0 or 1. Flags 5 is 0x1 | 0x4: folio on, assigned assets off, and the content
    // variants gathered above.
    settings.useFolio = (flags & kUseFolioBit) ? 1 : 0;
    settings.exportAssignedAssets = (flags & kAssignedAssetsBit) ? 1 : 0;
    settings.removeStrikes = 1;
    // Every file type the pictures module supports gets the job's asset mode, files without a
    // type first; without the module the list stays empty.
    if (ModPictPtr pictures; pictures) {
        LBArray2 types;
        // A failed query ends the job instead of starting an export with a partial list of types.
        if (const int32_t listed = pictures->GetSupportedFileTypes(types, 0))
            return listed;
        settings.imageTypeModes.emplace_back(ZTWString(kNoFileType), assetMode);
        for (int32_t i = 0; i < types.GetCount(); ++i)
            if (const ZTWString *name = types.GetTextAt(i))
                settings.imageTypeModes.emplace_back(*name, assetMode);
    }

    BatchProp properties;
    properties._nVisibleBoxes = BatchProp::kCompleteDocument;

    ModExportPtr exporter;
    // The export module is optional, and without it nothing could report the job's end, so the job
    // fails here.
    if (!exporter)
        return IModExport::kErrNotStarted;
    if (const int32_t rc = exporter->StartExport(documents, settings, properties))
        return rc;
    // A run that did not start would never send the 1098 that ends the job.
    return exporter->IsRunning() ? 0 : IModExport::kErrNotStarted;
}
