// The translation document export: the job's document saved as a ".dku" file of its own for a
// translator outside the database, with the translatable fields and the components it shows in
// its offline slugs, and its components marked as in translation.
#include "modules/automation/ModAutomatOld.h"

#include "app/contracts/IModComp.h"
#include "app/core/ModCompPtr.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTTextCodes.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/komData.h"
#include "host/values/records/OfflineComponentSlug.h"
#include "host/values/records/OfflineSlug.h"
#include "host/values/records/TranslateComponent.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/automation/AutomatJobCodes.h"
#include "modules/automation/TranslationFieldCollector.h"

#include <string>
#include <vector>

namespace automat_translation {

ZTWString Decimal(long value) {
    const std::string text = std::to_string(value);
    return ZTWString(std::u16string(text.begin(), text.end()).c_str());
}

// In translation: the two lowest bits of komflgi become 2, and the version counts on.
void MarkExported(komData &row) {
    row.komflgi = (row.komflgi & ~3) + 2;
    ++row.komvnrs;
}

} // namespace automat_translation

int32_t ModAutomatOld::BuildTranslationFileName(const ZTWString &project, const ZTWString &variant, int32_t page,
                                                int32_t fileKey, ZTWString &name) {
    using namespace automat_translation;
    ZTWStrArr placeholders, values;
    int32_t rc = 0;
    for (const char16_t *placeholder : {u"<KAT>", u"<VAR>", u"<PAGE>", u"<DVFKEYI>"})
        if (rc == 0)
            rc = placeholders.Add(ZTWString(placeholder));
    if (rc == 0)
        rc = values.Add(project);
    if (rc == 0)
        rc = values.Add(variant);
    if (rc == 0)
        rc = values.Add(Decimal(page));
    if (rc == 0)
        rc = values.Add(Decimal(fileKey));
    if (rc == 0)
        rc = FillFileNameTemplate(ZTWString(u"<KAT>_<VAR>_<PAGE>_<DVFKEYI>"), placeholders, values, name);
    if (rc == 0)
        name.Append(ZTWString(u".dku"));
    return rc;
}

int32_t ModAutomatOld::ExportTranslationDocument() {
    using namespace automat_translation;
    if (!settings.OfflineEnabled)
        return AutomatJobCodes::kErrTranslationOff;
    IxUIDRef document;
    if (!HasDocument(document))
        return 0;
    VeskLayoutAppImpl *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    Document *context = factory ? GetDocDbContextByDokSlug(factory, document) : nullptr;
    if (!context || context->GetDokKeyValue() == 0)
        return 0;
    const AutomatJobSetting *setting =
        _aCurrJob.aqujsekeyi ? AutomatMgr(factory).GetJobSetting(jseKeyObj(_aCurrJob.aqujsekeyi)) : nullptr;
    if (_aCurrJob.aqujsekeyi && !setting)
        return AutomatJobCodes::kErrInvalidSetting;
    const ZTWString folder = setting ? setting->GetFreeText(1) : ZTWString();

    const Catalog *catalog = context->GetCatalog();
    const CatalogVariant *variant = context->GetCatalogVariant(context->GetKavKey());
    int32_t first = 0, last = 0;
    context->GetPageRange(first, last);
    ZTWString name;
    int32_t rc = BuildTranslationFileName(catalog ? catalog->GetData().katbezc : ZTWString(),
                                          variant ? variant->GetData().kavbezc : ZTWString(), first,
                                          context->GetDvfKey().dvfkeyi, name);
    OfflineSlug slug;
    if (rc == 0) {
        FillOfflineSlug(slug);
        TranslationFieldCollector collector(app);
        rc = collector.Collect(document, slug.componentKeys);
    }
    if (rc == 0)
        rc = IxSlugUtils::SetSlug(document, slug);

    ZTObjArr records;
    ModCompPtr module;
    if (rc == 0 && module)
        rc = module->CollectTranslateComponents(factory, document, records);
    std::vector<komKeyObj> keys;
    OfflineComponentSlug components;
    for (int32_t i = 0; rc == 0 && i < records.GetCount(); ++i)
        if (const auto *record = dynamic_cast<const TranslateComponent *>(records.GetAt(i))) {
            keys.emplace_back(record->komkey, record->kavkey);
            rc = components.Add(*record);
        }
    if (rc == 0)
        rc = IxSlugUtils::SetSlug(document, components);

    ZTWPath path(folder, ZTWPath::PLATFORM_PATH_TYPE);
    path.Append(name);
    if (rc == 0 && path.Exists())
        rc = path.Remove();
    if (rc == 0)
        rc = IxDocUtils::SaveDocumentToPath(document, path);
    if (rc == 0)
        LogText(ZTWString(u"  Create file ") + path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), 2, 1);

    ClientComponentMgr cache(factory);
    for (size_t i = 0; rc == 0 && i < keys.size(); ++i) {
        LComponent *component = cache.FindComponent(keys[i], 0);
        if (!component)
            continue;
        komData row = component->GetData();
        MarkExported(row);
        rc = component->SetData(row, 0);
        if (rc == 0)
            rc = ClientKomMgr(factory).Update(keys[i], row);
    }
    return rc;
}
