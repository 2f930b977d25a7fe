// The drops that make new components: component templates, images and logo variants.
#include "modules/compui/ModCompDocDragReceiver.h"

#include "app/contracts/IModContext.h"
#include "app/core/DataSetArrMessage.h"
#include "app/core/KeyArrMessage.h"
#include "app/core/KeyMessage.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModPictPtr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTStruct.h"
#include "datamodel/artData.h"
#include "datamodel/kypData.h"
#include "datamodel/lvaData.h"
#include "datamodel/proData.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LLogoVariant.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compui/CompDropPoints.h"
#include "modules/compui/ModCompUI.h"

#include <vector>

namespace mod_comp_doc_drag_drops {

// The template type of copy-text boxes.
constexpr int16_t kCopyTextBoxTemplate = 4;

// The refusal of a template payload that cannot go in as boxes.
constexpr int32_t kRefused = 1;

} // namespace mod_comp_doc_drag_drops

using namespace mod_comp_doc_drag_drops;

double ModCompDocDragReceiver::StaggeredOffset() const {
    DataModelFactory *factory = m_module.Factory();
    return factory ? CentralConfig(factory).GetPlaceStaggeredOffset() : 0.0;
}

int32_t ModCompDocDragReceiver::ReadBoxTemplates(IxStorageReader &reader, ZTObjArr &keys,
                                                 std::vector<ZTRealPoint> &sizes) const {
    keys.Reset(0);
    sizes.clear();
    DataSetArrMessage message(kTemplates);
    if (const int32_t rc = reader.Read(message); rc != 0)
        return rc;
    DataModelFactory *factory = m_module.Factory();
    ModContextPtr context;
    if (!factory || !context)
        return kRefused;
    proKeyObj current;
    context->GetSingleProduct(current);
    const Element *element = current.prokeyi ? ClientElementMgr(factory).FindElement(current, 0) : nullptr;
    const bool everyElement = CentralConfig(factory).GetCopytextBoxesAtEveryElement() != 0;
    ClientCompTemplateMgr templates(factory);
    for (int32_t i = 0; i < message.m_keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const kypKeyObj *>(message.m_keys.GetAt(i));
        CompTemplate *tmpl = key ? templates.GetCompTemplate(*key, 0, 0) : nullptr;
        // A template into text needs a text frame under the mouse, which no drop here is told.
        if (!tmpl || tmpl->IsKindOneUnlinked())
            return kRefused;
        // Copy-text boxes go to elements of kind 2 unless the central setting lets every element have them.
        if (tmpl->GetData().kyptyps == kCopyTextBoxTemplate && !everyElement && (!element || !element->IsKindTwo()))
            return kRefused;
        ZTRealPoint size;
        tmpl->GetSize(size.x, size.y);
        sizes.push_back(size);
        if (const int32_t rc = keys.Add(*key); rc != 0)
            return rc;
    }
    return 0;
}

int32_t ModCompDocDragReceiver::DropTemplates(const ZTRealPoint &point, IxStorageReader &reader,
                                              const IxUIDRef &target, Document &document) {
    ZTObjArr keys;
    std::vector<ZTRealPoint> sizes;
    const int32_t read = ReadBoxTemplates(reader, keys, sizes);
    if (read == kRefused)
        return 0;
    if (read != 0)
        return read;
    ModContextPtr context;
    if (!context)
        return 0;
    ZTObjArr elements;
    context->GetProducts(elements);
    const double offset = StaggeredOffset();
    const ZTRealPoint span = CompDropPoints::StaggeredSize(sizes, offset);
    // The copy-text answers are asked once for the whole drop.
    int32_t choices[IModCompUI::kCopyTextChoices] = {-1, -1, -1, -1, -1};
    ZTObjArr firsts;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto &tmpl = static_cast<const kypKeyObj &>(*keys.GetAt(i));
        const ZTRealPoint at = CompDropPoints::StaggeredPoint(point, span, offset, i);
        for (int32_t e = 0; e < elements.GetCount(); ++e) {
            const auto *element = dynamic_cast<const proKeyObj *>(elements.GetAt(e));
            if (!element)
                continue;
            ZTObjArr made;
            if (const int32_t rc = m_module.PutTemplateIntoDoc(target, document, *element, tmpl, &at, choices, &made))
                return rc;
            if (made.GetCount() > 0)
                if (const int32_t rc = firsts.Add(*made.GetAt(0)); rc != 0)
                    return rc;
        }
    }
    return firsts.GetCount() > 0 ? m_module.SelectComponents(target, document, firsts) : 0;
}

int32_t ModCompDocDragReceiver::DropImages(const ZTRealPoint &point, IxStorageReader &reader, const IxUIDRef &target,
                                           Document &document) {
    ZTKeyArr images;
    if (reader.GetType() == kImage) {
        KeyMessage one(kImage);
        if (const int32_t rc = reader.Read(one); rc != 0)
            return rc;
        if (const int32_t rc = images.Add(one.m_key); rc != 0)
            return rc;
    } else {
        KeyArrMessage many(kImages);
        if (const int32_t rc = reader.Read(many); rc != 0)
            return rc;
        if (const int32_t rc = images.AssignKeys(many.m_keys); rc != 0)
            return rc;
    }
    ModPictPtr pictures;
    ModContextPtr context;
    if (!pictures || !context)
        return 0;
    proKeyObj element;
    context->GetSingleProduct(element);
    artKeyObj article;
    context->GetSingleArticle(article);
    // Every image goes to the same corner, one after the other.
    const ZTRealPoint at(point.x - kImageShift, point.y - kImageShift);
    for (int32_t i = 0; i < images.GetCount(); ++i)
        if (const int32_t rc =
                m_module.PutImageIntoDoc(target, document, element, article.artkeyi, images.GetAt(i), &at))
            return rc;
    return 0;
}

int32_t ModCompDocDragReceiver::LogoVariantBounds(IxStorageReader &reader, ZTRealRect &bounds, int32_t &key,
                                                  int32_t &variantType) const {
    bounds.SetZero();
    KeyMessage message(kLogoVariant);
    if (const int32_t rc = reader.Read(message); rc != 0)
        return rc;
    key = message.m_key;
    variantType = message.m_secondKey;
    DataModelFactory *factory = m_module.Factory();
    LLogoVariant *variant = factory ? ClientLogoMgr(factory).GetLogoVariant(lvaKeyObj(key, variantType)) : nullptr;
    if (!variant)
        return VESKNGERR_LVA_NOTFOUND;
    IxLayObj layout;
    ZTStruct *data = layout.GetData();
    if (!data)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = variant->ReadBlobObject(*data); rc != 0)
        return rc;
    layout.GetBounds(bounds);
    return 0;
}

int32_t ModCompDocDragReceiver::DropLogoVariant(const ZTRealPoint &point, IxStorageReader &reader,
                                                const IxUIDRef &target, Document &document) {
    ZTRealRect bounds;
    int32_t key = 0, variantType = 0;
    if (const int32_t rc = LogoVariantBounds(reader, bounds, key, variantType); rc != 0)
        return rc;
    ModContextPtr context;
    if (!context)
        return 0;
    proKeyObj element;
    context->GetSingleProduct(element);
    const ZTRealPoint at(point.x - bounds.Width() / 2, point.y - bounds.Height() / 2);
    return m_module.PutLogoVariantIntoDoc(target, document, element, lvaKeyObj(key, variantType), &at, 1);
}
