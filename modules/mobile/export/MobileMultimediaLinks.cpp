// The multimedia links the export makes for an element from the images it uses.
#include "modules/mobile/export/MobileExporter.h"

#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/bldData.h"
#include "datamodel/bozData.h"
#include "datamodel/mlkData.h"
#include "datamodel/proData.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientBozMgr.h"
#include "managers/proxies/ClientMlkMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/mobile/export/MobileExportContext.h"
#include "modules/pictures/connectors/ZentPictCon2.h"

#include <string>

namespace mobile_multimedia_links {

constexpr int16_t kDunkaEdition = 4;

// The device-format name of a pinboard media type, empty for the others.
const ZTWString &DeviceFormat(const MobileExportContext &context, int32_t mediaType) {
    // The function returns a reference, so the empty result has to outlive the call. The other
    // references point into the context and are valid as long as it is.
    static const ZTWString none;
    switch (mediaType) {
    case 2:
        return context.PadPortrait;
    case 3:
        return context.PadLandscape;
    case 4:
        return context.PhonePortrait;
    case 5:
        return context.PhoneLandscape;
    case 6:
        return context.PadAll;
    default:
        return none;
    }
}

// Media types 0 and 1 are decided by the image's type alone. The pinboard types 2 to 6 need two
// matches: the image's type must be in the pinboard list, and the configured column of the image
// must hold exactly the device-format name for that media type.
bool Selected(const MobileExportContext &context, int32_t mediaType, const bldData &image) {
    if (mediaType == 0)
        return context.GalleryImageTypes.Find(image.bldbtykeyi) >= 0;
    if (mediaType == 1)
        return context.MainAssetImageTypes.Find(image.bldbtykeyi) >= 0;
    if (context.PinboardImageTypes.Find(image.bldbtykeyi) < 0)
        return false;
    const std::string field(context.AssetPinboardTypeField.GetText(), context.AssetPinboardTypeField.GetLength());
    const ZTWString &format = DeviceFormat(context, mediaType);
    // The field name must contain "bld", as the column is looked up in the image row. An empty
    // format is refused as well; otherwise an image with an empty column would match a device
    // format that is not configured.
    if (field.empty() || field.find("bld") == std::string::npos || format.GetLength() == 0)
        return false;
    // A negative index means that the image row has no such column, and the image is then not
    // selected.
    const int32_t column = image.FindColumn(field.c_str());
    return column >= 0 && image.GetWText(column) == format;
}

// A link is identified by image and media type together, so an image linked as a gallery picture
// still counts as unlinked for the pinboard.
bool Linked(const ZTObjArr &links, int32_t image, int32_t mediaType) {
    for (int32_t i = 0; i < links.GetCount(); ++i)
        if (const auto *link = dynamic_cast<const mlkData *>(links.GetAt(i));
            link && link->mlkbldkeyi == image && link->mlktyps == mediaType)
            return true;
    return false;
}

} // namespace mobile_multimedia_links

using namespace mobile_multimedia_links;

// Passes through the images assigned to the element, keeps those that Selected accepts for the
// media type, and inserts a link where Linked finds none. The keys cover links that were already
// there as well as new ones. An empty list with 0 is the normal answer for an element without key,
// a media type outside 0 to 6, or a missing pictures connector.
int32_t MobileExporter::CreateMultimediaLinks(const proKeyObj &element, const MobileExportContext &context,
                                              int32_t mediaType, ZTObjArr &keys) {
    keys.Reset(0);
    if (element.prokeyi == 0 || mediaType < 0 || mediaType > 6)
        return 0;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    // For this customer edition no links are made at all, and the result is an empty success.
    if (!factory || CentralConfig(factory).IsCustomer(kDunkaEdition))
        return 0;
    ModPictPtr pictures;
    auto *connector = pictures ? dynamic_cast<ZentPictCon2 *>(pictures->GetPictCon()) : nullptr;
    if (!connector)
        return 0;
    ZTObjArr used;
    if (const int32_t rc = ClientBozMgr(factory).LoadByElement(element, used); rc != 0)
        return rc;
    // The element's links are loaded once before the loop and then kept up to date in memory.
    ClientMlkMgr links(factory);
    ZTObjArr existing;
    if (const int32_t rc = links.LoadByPro(element, existing); rc != 0)
        return rc;
    for (int32_t i = 0; i < used.GetCount(); ++i) {
        const auto *assignment = dynamic_cast<const bozData *>(used.GetAt(i));
        bldData image;
        // An assignment whose image row cannot be read, or whose image has no type, is skipped
        // without ending the run.
        if (!assignment || !connector->GetRecordRow(assignment->bozbldkeyi, image) || image.bldbtykeyi == 0)
            continue;
        if (!Selected(context, mediaType, image))
            continue;
        // The narrowing loses nothing, because the media type was limited to 0 to 6 at the start.
        const auto type = static_cast<int16_t>(mediaType);
        if (!Linked(existing, image.bldkeyi, mediaType)) {
            mlkData row;
            row.mlkprokeyi = element.prokeyi;
            row.mlkkavkeyi = element.prokavkeyi;
            row.mlkbldkeyi = image.bldkeyi;
            row.mlktyps = type;
            if (const int32_t rc = links.InsertChecked(row); rc != 0)
                return rc;
            // The new row joins the existing ones, so an element that uses the same image twice
            // gets one link: the second pass finds the row and inserts nothing.
            if (const int32_t rc = existing.Add(row); rc != 0)
                return rc;
        }
        if (const int32_t rc = keys.Add(mlkKeyObj(element.prokeyi, element.prokavkeyi, image.bldkeyi, type)); rc != 0)
            return rc;
    }
    return 0;
}
