// The media entry of the exported catalogue: its header, its text from the configured column,
// and the detail picture named in the configured column, written beside the title pictures.
#include "modules/mobile/export/MobileExporter.h"

#include "app/core/ModPictPtr.h"
#include "app/core/VeskLayoutApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/katData.h"
#include "datamodel/mobile/VeskMobileAsset.h"
#include "datamodel/mobile/VeskMobileMedia.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientBldMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/mobile/export/MobileExportCodes.h"
#include "modules/mobile/export/MobileExportContext.h"
#include "modules/mobile/export/MobileExportRules.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/ZTPict2.h"

#include <memory>
#include <string>

namespace mobile_media_builder {

// The text of the catalogue column the setting names, when it names one ("kat" in it).
bool ConfiguredColumn(const ZTString &field, const katData &row, ZTWString &text) {
    const std::string name(field.GetText(), field.GetLength());
    if (name.find("kat") == std::string::npos)
        return false;
    const int32_t column = row.FindColumn(name.c_str());
    if (column < 0)
        return false;
    text = row.GetWText(column);
    return true;
}

} // namespace mobile_media_builder

using namespace mobile_media_builder;

int32_t MobileExporter::BuildMedia(const IxUIDRef &document, const MobileExportContext &context,
                                   const katData &catalog, const ZTDatum &runDate, const VeskMobileMediaList &list,
                                   const ZTWPath &folder, VeskMobileMedia &media) {
    media.Clear();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    const Document *object = GetDocDbContextByDokSlug(factory, document);
    if (!object || object->GetDvfKey().dvfkeyi == 0)
        return 0;
    return BuildMediaOfCatalog(context, catalog, runDate, list, folder, media);
}

int32_t MobileExporter::BuildMediaOfCatalog(const MobileExportContext &context, const katData &catalog,
                                            const ZTDatum &runDate, const VeskMobileMediaList &,
                                            const ZTWPath &folder, VeskMobileMedia &media) {
    media.Clear();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    media.katkeyi = catalog.katkeyi;
    media.katbezc = catalog.katbezc;
    media.katinac = catalog.katinac;
    media.katexpd = runDate;
    media.katvfrd = catalog.katvfrd;
    media.katvtod = catalog.katvtod;
    media.kattxtc = catalog.katinfc;
    ZTDiscard(ConfiguredColumn(context.CatalogDetailTextField, catalog, media.kattxtc), "else the info text");

    ZTWString name;
    if (!ConfiguredColumn(context.CatalogDetailAssetField, catalog, name) || name.GetLength() == 0)
        return 0;
    const auto stage = [](int32_t rc) { return MobileExportStage(rc, MobileExportCodes::kErrProjectAssets); };
    ZTKeyArr found;
    if (const int32_t rc = ClientBldMgr(factory).LoadKeysByName(name, found); rc != 0)
        return stage(rc);
    if (found.GetCount() == 0)
        return 0;
    const int32_t image = found.GetAt(0);
    ZTPict2 *opened = nullptr;
    const int32_t rc = PictOpenImage(image, opened);
    std::unique_ptr<ZTPict2> held(opened);
    if (rc != 0)
        return stage(rc);
    int32_t version = 0, kind = kMobileMediaUnknown;
    if (held) {
        ModPictPtr pictures;
        version = pictures && pictures->UseFpoFile(held.get()) ? held->GetFpoVersion() : held->GetVersion();
        kind = held->GetAssetType();
    }
    held.reset();
    const std::string pattern = "media-" + std::to_string(catalog.katkeyi) + "-%ld-%ld-details.jpg";
    ZTKeyArr keys, kinds;
    if (const int32_t added = keys.Add(image); added != 0)
        return stage(added);
    if (const int32_t added = kinds.Add(kind); added != 0)
        return stage(added);
    if (const int32_t written = WriteImageFiles(keys, kinds, pattern.c_str(), 400, folder); written != 0)
        return stage(written);
    VeskMobileAsset detail;
    detail.nUID = 2;
    detail.bldkeyi = image;
    detail.bldfilc = ZTStringToWide(MobileFileName(pattern.c_str(), image, version), 0);
    detail.bThumbnail = 0;
    detail.bBackground = 0;
    if (const int32_t added = media.assets.Add(detail); added != 0)
        return stage(added);
    return 0;
}
