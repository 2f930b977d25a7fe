// Database components placed into host documents: the layout object of a component (stored, or
// made for an asset or a component without layout), the bounds of a set of components at their
// stored positions, and the runs of place commands.
#include "app/core/CompCommandSeam.h"
#include "app/core/ModPictPtr.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/komData.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxCommand.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/utils/IxPageUtils.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/components/CompErrors.h"
#include "modules/components/ComponentBounds.h"
#include "modules/components/ComponentTypes.h"
#include "modules/components/ModComp.h"
#include "modules/pictures/ZTPictCon2.h"

namespace mod_comp_placement {

constexpr int16_t kTextBox = 1;
constexpr int16_t kPictureBox = 2;
constexpr int16_t kRectangle = 1;
constexpr double kEmptyBoxSize = 100.0;

bool IsRawText(const LComponent &component) {
    return component.GetData().komtyps == CompType::TEXT && component.GetData().komlf2i != 0;
}

// The stored layout's bounds at the stored position, moved a page width per page of offset.
int32_t PlacedBounds(const LComponent &component, double pageWidth, ZTRealRect &rect) {
    IxLayObj layout;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = const_cast<LComponent &>(component).LoadLayoutBlob(*layout.GetData());
        rc != 0 && rc != VESKNGERR_BLO_NOTFOUND)
        return rc;
    double x = 0, y = 0;
    int16_t page = 0;
    component.GetPosition(x, y, page);
    ZTRealRect bounds;
    layout.GetBounds(bounds);
    ZTRealPoint origin;
    int32_t pageIndex = 0;
    layout.GetOrigin(origin, &pageIndex);
    rect = ComponentBounds::Place(bounds, x, y, page + pageIndex, pageWidth);
    return 0;
}

// The layout of a raw-text component: its story put into the raw-text placeholder of its
// template's stored text.
int32_t RawTextLayout(DataModelFactory *factory, const LComponent &component, const Document &document,
                      const IxLayObj &stored, IxLayObj &out) {
    const int32_t templateKey = component.GetData().komkypkeyi;
    ClientCompTemplateMgr templates(factory);
    CompTemplate *found = templates.GetCompTemplate(kypKeyObj(templateKey, document.GetKvtKey().kvtkeyi), 0, 0);
    if (!found)
        found = templates.GetCompTemplate(kypKeyObj(templateKey, 0), 0, 0);
    if (!found)
        return VESKNGERR_KYP_NOTFOUND;
    IxLayObj templateLayout;
    if (!templateLayout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = found->ReadContent(*templateLayout.GetData()))
        return rc;
    if (templateLayout.GetStoryCount() == 0)
        return CompErr::TEMPLATE_WITHOUT_TEXT;
    (void)stored;
    (void)out;
    // The story would go into the template's raw-text placeholder; this build has no routine that
    // finds that placeholder in a layout object's stories, so a raw text is not laid out.
    return ZTErr::FUNCTION_NOT_IMPLEMENTED;
}

} // namespace mod_comp_placement

using namespace mod_comp_placement;

int32_t ModComp::GetComponentLayObj(const IxUIDRef &target, const komKeyObj &key, IxLayObj &out, int32_t textPlacement,
                                    int32_t *pictureBox) {
    if (pictureBox)
        *pictureBox = 0;
    Document *document = DocumentOf(target);
    DataModelFactory *factory = Factory();
    if (!document || !factory)
        return 0;
    LComponent *component = ClientComponentMgr(factory).FindComponent(key, 0);
    if (!component)
        return 0;
    const komData &row = component->GetData();
    ModPictPtr pictures;
    const int32_t image = row.komtyps == CompType::ASSET ? row.komlf1i : 0;
    if (image != 0 && pictures)
        if (ZTPictCon2 *connector = pictures->GetPictCon(); connector && !connector->IsPictureInUserClusters(image))
            return CompErr::ASSET_NOT_IN_USER_CLUSTER;
    if (!component->GetElement(document->GetVariantKavKeyValue()) && !component->GetElement(row.komkavkeyi))
        return 0;
    IxLayObj layout;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = component->LoadLayoutBlob(*layout.GetData()); rc != 0 && rc != VESKNGERR_BLO_NOTFOUND)
        return rc;
    if (IsRawText(*component)) {
        IxLayObj made;
        (void)textPlacement;
        const int32_t rc = RawTextLayout(factory, *component, *document, layout, made);
        if (rc == 0)
            out = made;
        return rc;
    }
    if (layout.IsEmpty()) {
        if (row.komtyps == CompType::ASSET) {
            double width = kEmptyBoxSize, height = kEmptyBoxSize;
            if (pictures)
                if (const int32_t rc = pictures->GetImageSize(image, width, height))
                    return rc;
            IxBox box;
            if (const int32_t rc = box.SetShape(ZTRealRect(0.0, 0.0, width, height), kPictureBox, kRectangle))
                return rc;
            IxBldSlug slug(image, static_cast<int16_t>(pictures && pictures->UseFpoFile(nullptr) ? 3 : 2), 0);
            if (const int32_t rc = box.SetSlug(slug))
                return rc;
            if (const int32_t rc = layout.AddBox(box))
                return rc;
            if (pictureBox)
                *pictureBox = 1;
        } else if (row.komtyps == CompType::LOGO && row.komlf1i == 0 && row.komlf2i != 0) {
            // The logo layout comes from the logo module; without it there is nothing to place.
            return VESKNGERR_BLO_NOTFOUND;
        } else {
            IxBox box;
            if (const int32_t rc =
                    box.SetShape(ZTRealRect(0.0, 0.0, kEmptyBoxSize, kEmptyBoxSize), kTextBox, kRectangle))
                return rc;
            IxStory story;
            if (const int32_t rc = layout.AddFrame(box, story))
                return rc;
        }
    }
    out = layout;
    return 0;
}

int32_t ModComp::GetComponentsBounds(const IxUIDRef &target, const ZTObjArr &components, ZTRealRect &bounds) {
    bounds.SetZero();
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    const double pageWidth = IxPageUtils::GetPageWidth(target);
    bool first = true;
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i));
        LComponent *component = key ? ClientComponentMgr(factory).FindComponent(*key, 0) : nullptr;
        if (!component)
            continue;
        ZTRealRect rect;
        if (const int32_t rc = PlacedBounds(*component, pageWidth, rect))
            return rc;
        ComponentBounds::Unite(bounds, rect, first);
        first = false;
    }
    return 0;
}

int32_t ModComp::PlaceOne(const IxUIDRef &target, Document &document, const komKeyObj &key, int32_t allVariants,
                          const ZTRealPoint *position, IxUIDRefList &placed, int32_t tables,
                          const IxUIDRefList *behind) {
    DataModelFactory *factory = Factory();
    LComponent *component = factory ? ClientComponentMgr(factory).FindComponent(key, 0) : nullptr;
    if (!component)
        return 0;
    IxLayObj layout;
    int32_t pictureBox = 0;
    if (const int32_t rc = GetComponentLayObj(target, key, layout, 0, &pictureBox))
        return rc;
    const CompCommandMakers &makers = CompCommandMakersSlot.Get();
    PutCompFields fields;
    fields.document = &document;
    fields.component = key;
    // An asset without a stored layout gets its picture box from the command, which limits it to
    // the settings' largest box size, fits the image by the component's action and records the
    // first placement; the image-sized box made here would pass all of that by.
    fields.layout = pictureBox ? nullptr : &layout;
    fields.ini = GetApp() ? GetApp()->GetConfig() : nullptr;
    if (position) {
        fields.positionGiven = 1;
        fields.position = *position;
    }
    fields.updateFields = 1;
    fields.writeBack = document.VariantMatchesTemplate() || document.FindInVariantFiles(key, nullptr) ? 1 : 0;
    fields.fitToElement = pictureBox && CentralConfig(factory).IsCustomer(kDunkaEdition) ? 1 : 0;
    fields.allVariants = allVariants;
    fields.tables = tables;
    IxUIDRefList created;
    fields.newItems = &created;
    fields.behind = behind;
    IxCommand *command = makers.putCompIntoDoc ? makers.putCompIntoDoc(GetApp(), fields) : nullptr;
    if (!command)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = IxCmdUtils::ProcessCommand(target, command, 1))
        return rc;
    return placed.Append(created);
}

int32_t ModComp::PutComponentsIntoDoc(const IxUIDRef &target, Document &document, const ZTObjArr &components,
                                      int32_t allVariants, const ZTRealPoint *drop, IxUIDRefList *newItems,
                                      int32_t tables) {
    if (newItems)
        newItems->SetSize(0);
    const double pageWidth = IxPageUtils::GetPageWidth(target);
    ZTRealRect united;
    if (const int32_t rc = GetComponentsBounds(target, components, united))
        return rc;
    DataModelFactory *factory = Factory();
    IxUIDRefList placed;
    int32_t result = 0;
    for (int32_t i = 0; i < components.GetCount() && result == 0; ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i));
        LComponent *component = key && factory ? ClientComponentMgr(factory).FindComponent(*key, 0) : nullptr;
        if (!component)
            continue;
        ZTRealPoint at;
        if (drop) {
            // The components keep their arrangement with the union's top-left at the drop point.
            ZTRealRect rect;
            if ((result = PlacedBounds(*component, pageWidth, rect)) != 0)
                break;
            at = ComponentBounds::DropPosition(*drop, rect, united);
        }
        result = PlaceOne(target, document, *key, allVariants, drop ? &at : nullptr, placed, tables);
        // A raw text without its template is not placed; the run goes on.
        if (result == VESKNGERR_KYP_NOTFOUND)
            result = 0;
    }
    if (newItems && newItems->Append(placed) != 0 && result == 0)
        result = ZTErr::ALLOCERR;
    return result;
}

int32_t ModComp::PutComponentIntoDoc(const IxUIDRef &target, Document &document, const komKeyObj &component,
                                     int32_t allVariants, const ZTRealPoint *position, IxUIDRefList *newItems,
                                     int32_t tables) {
    if (newItems)
        newItems->SetSize(0);
    IxUIDRefList placed;
    int32_t result = PlaceOne(target, document, component, allVariants, position, placed, tables);
    if (result == VESKNGERR_KYP_NOTFOUND || result == ZTErr::CMDCANC)
        result = 0;
    if (newItems && newItems->Append(placed) != 0 && result == 0)
        result = ZTErr::ALLOCERR;
    return result;
}

int32_t ModComp::PutTextComponentIntoDoc(const IxUIDRef &target, Document &document, const komKeyObj &component,
                                         const IxUIDRef &textTarget, int32_t allVariants, int32_t textPosition,
                                         int32_t tables) {
    IxLayObj layout;
    int32_t rc = GetComponentLayObj(target, component, layout, 1, nullptr);
    if (rc == VESKNGERR_KYP_NOTFOUND || rc == ZTErr::CMDCANC)
        return 0;
    if (rc != 0)
        return rc;
    const CompCommandMakers &makers = CompCommandMakersSlot.Get();
    PutTextCompFields fields;
    fields.document = &document;
    fields.component = component;
    fields.layout = &layout;
    fields.ini = GetApp() ? GetApp()->GetConfig() : nullptr;
    fields.textTarget = textTarget;
    fields.textPosition = textPosition;
    fields.allVariants = allVariants;
    fields.tables = tables;
    fields.updateFields = 1;
    fields.resolveOverflow = 1;
    IxCommand *command = makers.putTextCompIntoDoc ? makers.putTextCompIntoDoc(GetApp(), fields) : nullptr;
    if (!command)
        return ZTErr::ALLOCERR;
    rc = IxCmdUtils::ProcessCommand(target, command, 1);
    return rc == VESKNGERR_KYP_NOTFOUND || rc == ZTErr::CMDCANC ? 0 : rc;
}

int32_t ModComp::PutTextComponentsIntoDoc(const IxUIDRef &target, Document &document, const ZTObjArr &components,
                                          const IxUIDRef &textTarget, int32_t allVariants, int32_t copyTextBoxLocally,
                                          int32_t copyTextBoxToAllVariants, int32_t placeTextBoxInAllVariants,
                                          int32_t textPosition, int32_t tables) {
    const CompCommandMakers &makers = CompCommandMakersSlot.Get();
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i));
        if (!key)
            continue;
        IxLayObj layout;
        int32_t rc = GetComponentLayObj(target, *key, layout, 1, nullptr);
        if (rc == VESKNGERR_KYP_NOTFOUND)
            continue;
        if (rc != 0)
            return rc;
        const bool last = i == components.GetCount() - 1;
        PutTextCompFields fields;
        fields.document = &document;
        fields.component = *key;
        fields.layout = &layout;
        fields.ini = GetApp() ? GetApp()->GetConfig() : nullptr;
        fields.textTarget = textTarget;
        fields.textPosition = textPosition;
        fields.allVariants = allVariants;
        fields.copyTextBoxLocally = copyTextBoxLocally;
        fields.copyTextBoxToAllVariants = copyTextBoxToAllVariants;
        fields.placeTextBoxInAllVariants = placeTextBoxInAllVariants;
        fields.tables = tables;
        fields.updateFields = last ? 1 : 0;
        fields.lastOfRun = last ? 1 : 0;
        IxCommand *command = makers.putTextCompIntoDoc ? makers.putTextCompIntoDoc(GetApp(), fields) : nullptr;
        if (!command)
            return ZTErr::ALLOCERR;
        rc = IxCmdUtils::ProcessCommand(target, command, 1);
        if (rc != 0 && rc != VESKNGERR_KYP_NOTFOUND)
            return rc;
    }
    return ResolveTextOverflow(target, textTarget, nullptr);
}
