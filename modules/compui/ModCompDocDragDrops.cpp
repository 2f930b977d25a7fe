// The drops that make new components: component templates, images and logo variants.
#include "modules/compui/ModCompDocDragReceiver.h"
#include "app/contracts/IModuleApp.h"

#include "app/contracts/IModComp.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/IModRaster.h"
#include "app/contracts/IPalElementList.h"
#include "app/core/PalElementListSeam.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "app/core/CompCommandSeam.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModRasterPtr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/komData.h"
#include "datamodel/rafData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxCommand.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ElementRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/core/DataSetArrMessage.h"
#include "app/core/KeyArrMessage.h"
#include "app/core/KeyMessage.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/core/ModPictUIPtr.h"
#include "app/contracts/IModPictUI.h"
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

// The second link of a text component that is a raw text.
constexpr int32_t kRawTextLink = 1;

} // namespace mod_comp_doc_drag_drops

using namespace mod_comp_doc_drag_drops;

// Without a factory there is no central setting to read, and 0.0 means no offset between the
// templates.
double ModCompDocDragReceiver::StaggeredOffset() const {
    DataModelFactory *factory = m_module.Factory();
    return factory ? CentralConfig(factory).GetPlaceStaggeredOffset() : 0.0;
}

// Sorts a template payload into "all texts" or "all boxes" and returns 0, kRefused or a read
// error. DropTemplates turns kRefused into a silent end, while CanDropAt and GetDropSize treat
// every non-zero result as "no". After a refusal keys and sizes may be partly filled, so they
// count only when the result is 0.
int32_t ModCompDocDragReceiver::ReadTemplates(IxStorageReader &reader, ZTObjArr &keys, std::vector<ZTRealPoint> &sizes,
                                              bool &intoText) const {
    keys.Reset(0);
    sizes.clear();
    intoText = false;
    DataSetArrMessage message(kTemplates);
    if (const int32_t rc = reader.Read(message); rc != 0)
        return rc;
    DataModelFactory *factory = m_module.Factory();
    ModContextPtr context;
    if (!factory || !context)
        return kRefused;
    proKeyObj current;
    context->GetSingleProduct(current);
    // A product key of 0 means that there is no single current element. The null pointer is kept,
    // because box templates of other types can still go in without an element.
    const Element *element = current.prokeyi ? ClientElementMgr(factory).FindElement(current, 0) : nullptr;
    const bool everyElement = CentralConfig(factory).GetCopytextBoxesAtEveryElement() != 0;
    ClientCompTemplateMgr templates(factory);
    bool texts = false, boxes = false;
    // One template that is unknown or not allowed refuses the whole payload; nothing is dropped in
    // part.
    for (int32_t i = 0; i < message.m_keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const kypKeyObj *>(message.m_keys.GetAt(i));
        CompTemplate *tmpl = key ? templates.GetCompTemplate(*key, 0, 0) : nullptr;
        if (!tmpl)
            return kRefused;
        if (tmpl->IsKindOneUnlinked()) {
            // A text goes into the current element's text; an element of kind 2 takes none.
            if (!element || element->IsKindTwo())
                return kRefused;
            texts = true;
        } else {
            // Copy-text boxes go to elements of kind 2 unless the central setting lets every element have them.
            if (tmpl->GetData().kyptyps == kCopyTextBoxTemplate && !everyElement && (!element || !element->IsKindTwo()))
                return kRefused;
            boxes = true;
            ZTRealPoint size;
            tmpl->GetSize(size.x, size.y);
            // Only boxes add a size, so for a box payload sizes[i] belongs to keys[i], and for a
            // text payload sizes stays empty.
            sizes.push_back(size);
        }
        // Texts need a story and boxes need a point on the page, so one drop cannot serve both.
        // For example, a text followed by a box is refused at the second template.
        if (texts && boxes)
            return kRefused;
        if (const int32_t rc = keys.Add(*key); rc != 0)
            return rc;
    }
    intoText = texts;
    return 0;
}

// Places every template once for every product of the context. With two templates and three
// elements that makes six calls at two points, because the point depends on the template index
// alone and all elements share it.
int32_t ModCompDocDragReceiver::DropTemplates(const ZTRealPoint &point, IxStorageReader &reader, const IxUIDRef &target,
                                              Document &document) {
    ZTObjArr keys;
    std::vector<ZTRealPoint> sizes;
    bool intoText = false;
    const int32_t read = ReadTemplates(reader, keys, sizes, intoText);
    // A refusal is no error for the user, so it ends the drop with 0; real read errors go on to
    // the caller.
    if (read == kRefused)
        return 0;
    if (read != 0)
        return read;
    // A single template may give way to the palette's current raw text component. When that method
    // has taken the drop, or failed in it, no template is placed.
    if (keys.GetCount() == 1) {
        bool placed = false;
        if (const int32_t rc = DropRawTextComponent(target, document, placed); rc != 0 || placed)
            return rc;
    }
    ModContextPtr context;
    if (!context)
        return 0;
    ZTObjArr elements;
    context->GetProducts(elements);
    const double offset = StaggeredOffset();
    const ZTRealPoint span = CompDropPoints::StaggeredSize(sizes, offset);
    // The copy-text answers are asked once for the whole drop.
    int32_t choices[IModCompUI::kCopyTextChoices] = {-1, -1, -1, -1, -1};
    // Text templates go into the text frame under the mouse, the one found first for every element.
    IxUIDRef frame, story;
    int32_t textOffset = 0;
    bool haveFrame = false;
    ZTObjArr firsts;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        // The cast holds because ReadTemplates adds only keys that passed its check for this type.
        const auto &tmpl = static_cast<const kypKeyObj &>(*keys.GetAt(i));
        const ZTRealPoint at = CompDropPoints::StaggeredPoint(point, span, offset, i);
        for (int32_t e = 0; e < elements.GetCount(); ++e) {
            const auto *element = dynamic_cast<const proKeyObj *>(elements.GetAt(e));
            if (!element)
                continue;
            ZTObjArr made;
            if (intoText) {
                // The frame is looked up only for the first text. Later texts use the stored
                // story, so a mouse that moves meanwhile cannot spread one drop over several
                // frames.
                if (!haveFrame && !TextFrameUnderMouse(frame, story, textOffset))
                    return 0;
                haveFrame = true;
                if (const int32_t rc = m_module.PutTemplateIntoText(target, document, *element, tmpl, story, textOffset,
                                                                    choices, &made))
                    return rc;
            } else if (const int32_t rc =
                           m_module.PutTemplateIntoDoc(target, document, *element, tmpl, &at, choices, &made)) {
                return rc;
            }
            // A call can make several components, and only the first of each is remembered for the
            // selection at the end. A call that made none adds nothing.
            if (made.GetCount() > 0)
                if (const int32_t rc = firsts.Add(*made.GetAt(0)); rc != 0)
                    return rc;
        }
    }
    // Selecting comes last, after all placing is done, and is skipped when nothing was made.
    return firsts.GetCount() > 0 ? m_module.SelectComponents(target, document, firsts) : 0;
}

// Tries to place the palette's current raw text component into the item under the cursor. A result
// of 0 with placed false means "not my case", and the caller goes on with the template. Once
// placed is true the drop belongs to this method, even if it then returns an error.
int32_t ModCompDocDragReceiver::DropRawTextComponent(const IxUIDRef &target, Document &document, bool &placed) {
    placed = false;
    IPalElementList *palette = FindPalElementList();
    if (!palette)
        return 0;
    komData current;
    palette->GetCurrentComponentData(current);
    IxUIDRef item;
    // Three things are needed: a current component, the raw text link in its second link field,
    // and an item under the cursor.
    if (current.komkeyi == 0 || current.komlf2i != kRawTextLink || !IxLayoutUtils::GetItemUnderCursor(item))
        return 0;
    if ((IxLayoutUtils::GetActiveToolKinds() & kTextTool) == 0)
        ZTDiscard(IxLayoutUtils::SwitchTool(kTextTool), "the tool the user had is not needed back");
    // The tool is asked for again because the result of the switch is discarded; if the text tool
    // is still not active, the template path takes over.
    if ((IxLayoutUtils::GetActiveToolKinds() & kTextTool) == 0)
        return 0;
    // From here the drop is the raw text's: an item that holds no story ends it with that error.
    placed = true;
    IxUIDRef story;
    int32_t offset = 0, end = 0, length = 0;
    if (const int32_t rc = IxTextUtils::GetStoryOfFrame(item, story, offset, end, length); rc != 0)
        return rc;
    ZTObjArr raw;
    if (const int32_t rc = raw.Add(komKeyObj(current.komkeyi, current.komkavkeyi)); rc != 0)
        return rc;
    // The item doubles as the text frame, and the offset is the one GetStoryOfFrame gave for it.
    return PlaceIntoStory(target, document, raw, item, offset);
}

// Accepts one image or a list and brings both into one key array, so that the code below needs a
// single loop. The images then go either into an existing frame or into new components, never into
// a mix of the two.
int32_t ModCompDocDragReceiver::DropImages(const ZTRealPoint &point, IxStorageReader &reader, const IxUIDRef &target,
                                           Document &document) {
    ZTKeyArr images;
    // The two payload types have different message formats, so the reader's type must choose the
    // message before Read is called.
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
    IxUIDRef frame;
    if (ImageFrameUnderMouse(frame)) {
        // Into the frame under the mouse instead of a new component; several images need both
        // picture modules and the context as their placing as components does.
        ModPictUIPtr picturesUI;
        if (!picturesUI || (reader.GetType() == kImages && (!pictures || !context)))
            return 0;
        // Every image is placed into the same frame in payload order; the first error ends the
        // loop and leaves the rest unplaced.
        for (int32_t i = 0; i < images.GetCount(); ++i) {
            int32_t placed = 0;
            if (const int32_t rc = picturesUI->PlaceImageIntoFrame(target, frame, images.GetAt(i), placed))
                return rc;
        }
        return 0;
    }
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

// Reads the payload, looks the variant up and takes the bounds from its stored layout. The hover
// test, the outline size and the drop all use it, so a variant that cannot be found or read fails
// in each of them. On success key and variantType together identify the variant.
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
    // The blob is read into the layout object's own data, which is why GetBounds can be asked
    // directly afterwards.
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
    // Centres the logo on the mouse: a drop at (100, 80) with bounds of 40 by 20 gives the corner
    // (80, 70).
    const ZTRealPoint at(point.x - bounds.Width() / 2, point.y - bounds.Height() / 2);
    return m_module.PutLogoVariantIntoDoc(target, document, element, lvaKeyObj(key, variantType), &at, 1);
}

namespace mod_comp_doc_drag_drops {

// "If you assign a new element layout to an element, the currently placed components will be
// unplaced in all variants. Do you want to proceed?"
constexpr int32_t kTextLayoutUnplaces = 0x607CE;
// The element's placement state above which it has placed components.
constexpr int16_t kElementUnplacedState = 1;
constexpr int16_t kAssignedTextKind = 1, kAssignedBoxKind = 4, kUnplacedState = 2;

// The copies of the element's components in the project variants other than the element's.
int32_t OtherVariantCopies(ClientComponentMgr &components, const proKeyObj &element, ZTObjArr &copies) {
    ZTObjArr keys;
    // Asking with variant 0 instead of the element's own variant is what lets the loop start from
    // the element number alone.
    if (const int32_t rc = components.SelectElementComponents(proKeyObj(element.prokeyi, 0), keys))
        return rc;
    ZTKeyArr seen;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const int32_t number = static_cast<const komKeyObj &>(*keys.GetAt(i)).komkeyi;
        // Each component number is expanded into its variants once; without this a number listed
        // twice would add its copies twice.
        if (seen.Find(number) >= 0)
            continue;
        if (const int32_t rc = seen.Add(number))
            return rc;
        ZTObjArr variants;
        if (const int32_t rc = components.GetComponentVariants(number, variants))
            return rc;
        for (int32_t j = 0; j < variants.GetCount(); ++j) {
            const auto &copy = static_cast<const komKeyObj &>(*variants.GetAt(j));
            // For an element in variant 3, a component with copies in variants 0, 3 and 5 adds
            // only the copy in 5. Variant 0 and the element's own variant are left out.
            if (copy.komkavkeyi != 0 && copy.komkavkeyi != element.prokavkeyi)
                if (const int32_t rc = copies.Add(copy))
                    return rc;
        }
    }
    return 0;
}

} // namespace mod_comp_doc_drag_drops

// Finds the element that may take a new layout, or null. There must be exactly one product in the
// context, it must not be of kind 2, and the user must have the right to edit it. CanDropAt and
// DropElementLayout both use this test, so the cursor and the drop agree.
const Element *ModCompDocDragReceiver::LayoutElement(const Document &document) const {
    ModContextPtr context;
    DataModelFactory *factory = m_module.Factory();
    if (!context || !factory)
        return nullptr;
    ZTObjArr products;
    context->GetProducts(products);
    if (products.GetCount() != 1)
        return nullptr;
    const Element *element =
        ClientElementMgr(factory).FindElement(static_cast<const proKeyObj &>(*products.GetAt(0)), 0);
    if (!element || element->IsKindTwo())
        return nullptr;
    return ElementRightsMgr(factory).MayEditElement(document.GetDvfKey(), 0, nullptr) == 1 ? element : nullptr;
}

int32_t ModCompDocDragReceiver::ElementLayoutBounds(IxStorageReader &reader, int32_t &key, ZTRealRect &bounds) const {
    bounds.SetZero();
    KeyMessage message(kElementLayout);
    if (const int32_t rc = reader.Read(message))
        return rc;
    key = message.m_key;
    ModRasterPtr raster;
    // Without the raster module this still succeeds, with the bounds left at zero.
    return raster ? raster->GetElementLayoutBounds(rafKeyObj(key), 0, bounds) : 0;
}

// Replaces the layout of the current element. The order matters: ask the user, make sure that the
// modules and the layout bounds are available, unplace the components, detach the copies in other
// variants, and only then apply the new layout.
int32_t ModCompDocDragReceiver::DropElementLayout(const ZTRealPoint &point, IxStorageReader &reader,
                                                  const IxUIDRef &target, Document &document) {
    const Element *found = LayoutElement(document);
    DataModelFactory *factory = m_module.Factory();
    if (!found || !factory)
        return 0;
    // Key, layout and state are copied here, and the steps below use these copies rather than the
    // element pointer.
    const proKeyObj element = found->GetKey();
    const int32_t previousLayout = found->GetData().prorafkeyi;
    const int16_t placement = found->GetData().propfgs;
    ClientComponentMgr components(factory);
    KeyMessage message(kElementLayout);
    if (const int32_t rc = reader.Read(message))
        return rc;
    // The question comes only when the layout really changes and something is placed. A state of 2
    // asks and 1 does not; dropping the layout the element already has does not ask either.
    if (message.m_key != previousLayout && placement > kElementUnplacedState) {
        ZTObjArr own;
        if (const int32_t rc = components.SelectElementComponents(proKeyObj(element.prokeyi, 0), own))
            return rc;
        // Any answer but Yes ends the drop before anything was changed.
        if (own.GetCount() > 0 &&
            IxModalAlert(GetTextById(kTextLayoutUnplaces), IxAlertYes | IxAlertNo, 1, IxAlertNo) != IxAlertYes)
            return 0;
    }
    ModRasterPtr raster;
    ModCompPtr comp;
    if (!raster || !comp)
        return 0;
    const rafKeyObj layout(message.m_key);
    ZTRealRect bounds;
    // The bounds are read before the unplacing, so a layout that cannot be read stops the drop
    // while the components are still placed.
    if (const int32_t rc = raster->GetElementLayoutBounds(layout, 0, bounds))
        return rc;
    const CompCommandMakers &makers = CompCommandMakersSlot.Get();
    // A missing command maker and a maker that returns null are treated alike, as an allocation
    // error.
    IxCommand *unplace = makers.unplaceElem ? makers.unplaceElem(m_module.GetApp(), document, element) : nullptr;
    if (const int32_t rc = unplace ? IxCmdUtils::ProcessCommand(target, unplace, 1) : ZTErr::ALLOCERR)
        return rc;
    ZTObjArr copies;
    if (const int32_t rc = OtherVariantCopies(components, element, copies))
        return rc;
    for (int32_t i = 0; i < copies.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*copies.GetAt(i));
        LComponent *copy = components.FindComponent(key, 0);
        // A key whose component cannot be found is skipped and does not stop the others.
        if (!copy)
            continue;
        // Document 0 together with the unplaced state detaches the copy from its document. Copies
        // of kinds 1 and 4 also have their assignment marked as deleted, if there is one.
        if (const int32_t rc = copy->SetDocument(0, kUnplacedState))
            return rc;
        if (copy->GetData().komtyps == kAssignedTextKind || copy->GetData().komtyps == kAssignedBoxKind)
            if (ComponentAssignment *assignment = components.FindComponentAssignment(key, 0))
                assignment->SetDeleted(1);
    }
    const double width = bounds.Width(), height = bounds.Height();
    // The area keeps the layout's size and is centred on the mouse: a drop at (100, 80) with a 40
    // by 20 layout covers x from 80 to 120 and y from 70 to 90.
    const ZTRealRect area(point.x - width / 2.0, point.y - height / 2.0, point.x + width / 2.0, point.y + height / 2.0);
    return comp->ApplyElementLayout(target, document, element, layout, &area);
}
