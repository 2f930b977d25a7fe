#include "modules/compcmds/CmdPutLogoVariantIntoDoc.h"

#include "app/contracts/IModCompUI.h"
#include "app/contracts/IModPict.h"
#include "app/core/ModCompUIPtr.h"
#include "app/core/ModPictPtr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTStruct.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/kavData.h"
#include "host/values/records/LvaSlug.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LLogoVariant.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "modules/components/CompErrors.h"

#include <cmath>

namespace cmd_put_logo_variant_into_doc {

constexpr int32_t kTextId = 5;
constexpr int32_t kNumber = 26;

int32_t Fixed(double points) {
    return static_cast<int32_t>(std::lround(points * 65536.0));
}

} // namespace cmd_put_logo_variant_into_doc

CmdPutLogoVariantIntoDoc::CmdPutLogoVariantIntoDoc()
    : CompCommand(nullptr, cmd_put_logo_variant_into_doc::kTextId, cmd_put_logo_variant_into_doc::kNumber) {}

void CmdPutLogoVariantIntoDoc::MakeComponentRow(const lvaData &variant, const proKeyObj &element,
                                                const ZTRealRect &bounds, int32_t documentKey, int32_t place,
                                                komData &row) {
    row = komData();
    row.komtyps = kLogoComponent;
    row.kombezc = variant.lvabezc;
    if (row.kombezc.GetLength() > kNameLength)
        row.kombezc = row.kombezc.Mid(0, kNameLength);
    row.komlf1i = variant.lvakeyi;
    row.komlf2i = variant.lvalgokeyi;
    row.komlf3i = variant.lvavnrs;
    row.komrakkeyi = variant.lvarakkeyi;
    row.komkypkeyi = 0;
    row.komwidi = cmd_put_logo_variant_into_doc::Fixed(bounds.Width());
    row.komheii = cmd_put_logo_variant_into_doc::Fixed(bounds.Height());
    if (place) {
        row.komdokkeyi = documentKey;
        row.komplas = 1;
    }
    row.komprokeyi = element.prokeyi;
    row.komkavkeyi = variant.lvakvtkeyi != 0 ? element.prokavkeyi : 0;
    row.komvnrs = 0;
}

int32_t CmdPutLogoVariantIntoDoc::CheckVariant(const lvaData &variant, const ZTKeyArr &images, IModPict *pictures) {
    if (variant.lvaspes != 0)
        return CompErr::LOGO_VARIANT_LOCKED;
    for (int32_t i = 0; pictures && i < images.GetCount(); ++i)
        if (pictures->IsImageExpired(images.GetAt(i)))
            return CompErr::LOGO_VARIANT_OUT_OF_DATES;
    return 0;
}

int32_t CmdPutLogoVariantIntoDoc::Do() {
    const int32_t rc = PutLogoVariantIntoDoc();
    if (rc == 0)
        return PostComponentsChanged();
    return rc;
}

int32_t CmdPutLogoVariantIntoDoc::PutLogoVariantIntoDoc() {
    m_created = komKeyObj(0, 0);
    if (!m_document)
        return 0;
    ZTUnknown *context = m_document->GetFactory();
    Element *element = ClientElementMgr(context).FindElement(m_element, 0);
    LLogoVariant *variant = element ? ClientLogoMgr(context).GetLogoVariant(m_variant) : nullptr;
    if (!variant)
        return 0;

    ZTKeyArr images;
    if (const int32_t rc = variant->GetImageKeys(images))
        return rc;
    ModPictPtr pictures;
    if (const int32_t rc = CheckVariant(variant->GetData(), images, pictures.Get()))
        return rc;

    IxLayObj layout;
    ZTStruct *data = layout.GetData();
    if (!data)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = variant->ReadBlobObject(*data))
        return rc;
    ZTRealRect bounds;
    layout.GetBounds(bounds);
    // A placed copy is the component's, not the logo variant's.
    LvaSlug noVariant;
    if (const int32_t rc = layout.SetSlugOnAll(noVariant))
        return rc;
    ZTBitMapRef image;
    ZTBinary thumbnail;
    const int32_t hasThumbnail = variant->GetThumbnailWithInfo(image, thumbnail) == 0 && !thumbnail.IsEmpty();

    komData row;
    MakeComponentRow(variant->GetData(), m_element, bounds, m_document->GetDokKeyValue(), m_place, row);
    // The new-component dialog belongs to the edit helper module, which answers as absent here:
    // the component is made directly.
    const int32_t placeAfterwards = row.komplas != 0;
    row.komplas = 0;
    row.komdokkeyi = 0;
    row.komordi = 0;
    row.komsnrs = 0;

    ZTBinary bytes;
    if (const int32_t rc = ClientBlobMgr(context).WriteObject(*data, bytes))
        return rc;
    ZTObjArr variants;
    if (const int32_t rc = variants.Add(kavKeyObj(row.komkavkeyi != 0 ? m_document->GetVariantKavKeyValue() : 0)))
        return rc;
    ZTObjArr keys;
    if (const int32_t rc = ClientComponentMgr(context).CreateComponent(
            row, variants, bytes, keys, 0, hasThumbnail ? &thumbnail : nullptr, nullptr, &images))
        return rc;
    if (keys.GetCount() != 1)
        return 0;
    m_created = static_cast<const komKeyObj &>(*keys.GetAt(0));

    ModCompUIPtr module;
    if (!module || !placeAfterwards)
        return 0;
    ZTObjArr placed;
    if (const int32_t rc = placed.Add(m_created))
        return rc;
    return module->PlaceComponents(GetTarget(), *m_document, placed, m_hasPosition ? &m_position : nullptr);
}
