// Export mode 1: no files, one transfer-server job per document for its translation.
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTTextHandler.h"
#include "modules/export/ExportLogTexts.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "datamodel/kavData.h"
#include "datamodel/katData.h"
#include "datamodel/tsjData.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientTsjMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/export/ModExport.h"
#include "modules/documents/NonVeskDocumentMsgEventReceiver.h"

#include <vector>

using namespace export_log_texts;

namespace mod_export_translation {

// "The transfer server configuration is invalid."
constexpr int32_t kErrNoTransferServer = 0x100033;
constexpr int16_t kTranslationJobType = 5;
constexpr int16_t kTranslationJobWaiting = 1;

// The key of the catalogue's first variant of the type; 0 when it has none.
int32_t OriginalVariant(DataModelFactory *factory, int32_t catalog, int32_t variantType, int32_t &error) {
    ZTObjArr keys;
    ClientKavMgr variants(factory);
    if ((error = variants.LoadKeysByKat(katKeyObj(catalog), keys)) != 0)
        return 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const kavKeyObj *>(keys.GetAt(i));
        if (!key)
            continue;
        kavData row;
        if ((error = variants.LoadByKey(*key, row)) != 0)
            return 0;
        if (row.kavkvtkeyi == variantType)
            return row.kavkeyi;
    }
    return 0;
}

} // namespace mod_export_translation

int32_t ModExport::StartTranslationExport(const std::vector<DocParam> &queue, const ExportSettings &settings) {
    ResetRun();
    if (queue.empty() || settings.mode != ExportSettings::kModeTranslation)
        return 0;
    m_queue = queue;
    m_settings.Assign(settings);
    const int32_t rc = SubmitTranslationJobs();
    ResetRun();
    return rc;
}

int32_t ModExport::SubmitTranslationJobs() {
    using namespace mod_export_translation;
    if (m_settings.configuration == 0 || m_settings.transferServer.GetLength() == 0)
        return kErrNoTransferServer;
    DataModelFactory *factory = Factory();
    if (!factory)
        return ZTErr::ALLOCERR;
    DataBaseMgr database(factory);
    ClientTsjMgr jobs(factory);
    int32_t error = 0;
    int32_t count = 0;
    int32_t catalog = 0;
    int32_t original = 0;
    std::vector<tsjData> later;
    for (const DocParam &document : m_queue) {
        if (document._nKatKey != catalog) {
            catalog = document._nKatKey;
            original = OriginalVariant(factory, catalog, m_settings.originalVariant, error);
            if (error != 0)
                break;
        }
        if (original == 0)
            continue;
        tsjData row;
        row.Clear();
        if ((error = database.GetServerDateTime(row.tsjcred)) != 0)
            break;
        row.tsjstpd = row.tsjcred;
        row.tsjtyps = kTranslationJobType;
        row.tsjstas = kTranslationJobWaiting;
        database.GetUserName(row.tsjnlbc);
        row.tsjuntkeyi = m_settings.configuration;
        row.tsjjdnc = m_settings.transferServer;
        row.tsjlf2i = document._nDokKey;
        row.tsjlf3i = original;
        row.tsjlf4i = document._nKavKey;
        if (document._nKavKey != original) {
            later.push_back(row);
            continue;
        }
        tsjKeyObj key;
        if ((error = jobs.InsertReturningKey(row, key, 1)) != 0)
            break;
        ++count;
    }
    for (size_t i = 0; error == 0 && i < later.size(); ++i) {
        tsjKeyObj key;
        if ((error = jobs.InsertReturningKey(later[i], key, 1)) == 0)
            ++count;
    }
    if (count > 0) {
        ZTWString number;
        number.Format(u"%ld", static_cast<long>(count));
        ZTWString text = GetTextById(kTextJobsSubmitted);
        text.Replace(u"<JOBCOUNT>", number.GetText(), 0);
        GetRunHost().Alert(text);
    }
    return error;
}

DataModelFactory *ModExport::Factory() const {
    if (m_factory)
        return m_factory;
    IModuleApp *app = GetApp();
    return app ? app->GetDataModelFactory() : nullptr;
}

int32_t ModExport::ReadConfiguration() {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    if (m_foreignDocuments)
        m_foreignDocuments->Configure();
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); rc != 0 || !central) {
        if (rc != 0)
            IxErrorAlert(rc);
        return 0;
    }
    ReadExportSettings(*central);
    return 0;
}

void ModExport::ReadExportSettings(ZTWConfig &central) {
    central.SetSectionA("ImportExportXT", 0);
    int32_t clear = 1;
    ZTDiscard(central.GetLong("ClearLogFile", clear, 1), "a missing key gives the default");
    ZTWString pattern, vfs;
    ZTDiscard(central.GetString("PlaceholderString", pattern, u""), "a missing key is empty");
    ZTDiscard(central.GetString("VFSExportFolder", vfs, u""), "a missing key is empty");
    SetConfiguration(pattern, vfs, clear);
}
