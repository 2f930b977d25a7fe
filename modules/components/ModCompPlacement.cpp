// Database components placed into host documents: the layout object of a component (stored, or
// made for an asset or a component without layout), the bounds of a set of components at their
// stored positions, and the runs of place commands.
#include "app/core/CompCommandSeam.h"
#include "app/core/EditComponentHelperPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModLogoPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
// Whole: the layout's data is read as a blob.
#include "base/core/value/ZTStruct.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTConfigSection.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/komData.h"
#include "datamodel/kypData.h"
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
#include "modules/components/RawTextInsert.h"
#include "modules/pictures/ZTPictCon2.h"

#include <cstdio>

namespace mod_comp_placement {

// The box kind and the shape are separate arguments of SetShape, so kTextBox and kRectangle may
// share the value 1.
constexpr int16_t kTextBox = 1;
constexpr int16_t kPictureBox = 2;
constexpr int16_t kRectangle = 1;
constexpr double kEmptyBoxSize = 100.0;

// A text component counts as raw when its second link field is set. Its stored layout then only
// supplies the text, and RawTextLayout builds the real layout from a template.
bool IsRawText(const LComponent &component) {
    return component.GetData().komtyps == CompType::TEXT && component.GetData().komlf2i != 0;
}

// The stored layout's bounds at the stored position, moved a page width per page of offset.
int32_t PlacedBounds(const LComponent &component, double pageWidth, ZTRealRect &rect) {
    IxLayObj layout;
    // The layout's data block is where the blob is loaded, so a layout without one is reported as
    // an allocation failure before it is dereferenced.
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    // A component without a stored layout is no error here: the layout stays empty and its bounds
    // are used as they are. The cast is needed because loading is not a const method.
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
    // The page stored with the component and the page index of the layout's origin are added, so a
    // component on page 1 whose layout starts one page further on is shifted by two page widths.
    rect = ComponentBounds::Place(bounds, x, y, page + pageIndex, pageWidth);
    return 0;
}

// The remembered creation values of a component kind for a project type (INI section
// "CmpDefaults", keys "<project type>_<kind>_<value>"); read only when all five are there.
struct KindDefaults {
    // Category and template start at -1, which LoadKindDefaults treats as not remembered. The
    // three flags start with the same values that are used there as the defaults for reading.
    int32_t category = -1, docTemplate = -1, print = 1, internet = 0, global = 0;
};

// Project type 12, kind 3 and "Print" give "12_3_Print". Two 32-bit numbers take at most 11
// characters each, so with the separators and the longest name used here the key stays well within
// the callers' 96 bytes.
void DefaultsKey(char *out, std::size_t size, int32_t projectType, int32_t kind, const char *name) {
    std::snprintf(out, size, "%ld_%ld_%s", static_cast<long>(projectType), static_cast<long>(kind), name);
}

bool LoadKindDefaults(ZTConfig &config, int32_t projectType, int32_t kind, KindDefaults &values) {
    ZTConfigSection scope(config, "CmpDefaults");
    char key[96];
    // The values are gathered in a local record and handed over only when all five were found. On
    // false the caller's record is therefore unchanged, which RawTextLayout relies on when it
    // ignores the result.
    KindDefaults read;
    DefaultsKey(key, sizeof key, projectType, kind, "Category");
    const bool category = config.GetLong(key, read.category, -1) != 0 && read.category != -1;
    DefaultsKey(key, sizeof key, projectType, kind, "Template");
    const bool docTemplate = config.GetLong(key, read.docTemplate, -1) != 0 && read.docTemplate != -1;
    DefaultsKey(key, sizeof key, projectType, kind, "Print");
    const bool print = config.GetBool(key, read.print, 1) != 0;
    DefaultsKey(key, sizeof key, projectType, kind, "Internet");
    const bool internet = config.GetBool(key, read.internet, 0) != 0;
    DefaultsKey(key, sizeof key, projectType, kind, "Global");
    const bool global = config.GetBool(key, read.global, 0) != 0;
    if (!(category && docTemplate && print && internet && global))
        return false;
    values = read;
    return true;
}

void SaveKindDefaults(ZTConfig &config, int32_t projectType, int32_t kind, const KindDefaults &values) {
    ZTConfigSection scope(config, "CmpDefaults");
    char key[96];
    DefaultsKey(key, sizeof key, projectType, kind, "Category");
    config.SetLong(key, values.category);
    DefaultsKey(key, sizeof key, projectType, kind, "Template");
    config.SetLong(key, values.docTemplate);
    DefaultsKey(key, sizeof key, projectType, kind, "Print");
    config.SetBool(key, values.print);
    DefaultsKey(key, sizeof key, projectType, kind, "Internet");
    config.SetBool(key, values.internet);
    DefaultsKey(key, sizeof key, projectType, kind, "Global");
    config.SetBool(key, values.global);
}

// The template with the key for the variant type, else the one of all variant types.
CompTemplate *FindTemplate(ClientCompTemplateMgr &templates, int32_t key, int32_t variantType) {
    CompTemplate *found = templates.GetCompTemplate(kypKeyObj(key, variantType), 0, 0);
    return found ? found : templates.GetCompTemplate(kypKeyObj(key, 0), 0, 0);
}

// A template of the component's kind that lays out text the way the placement puts it.
bool Fits(const CompTemplate &found, int16_t kind, int32_t textPlacement) {
    // Both sides are reduced to 0 or 1 before they are compared, so any nonzero textPlacement asks
    // for an unlinked template and 0 asks for one that is not.
    return found.GetData().kyptyps == kind && (found.IsKindOneUnlinked() ? 1 : 0) == (textPlacement ? 1 : 0);
}

// The fields the assign dialog keeps locked.
constexpr int32_t kAssignLockedFields[] = {5, 7, 8};
// "Assign component template to raw text"
constexpr int32_t kAssignTemplateTitle = 0x601FD;

} // namespace mod_comp_placement

using namespace mod_comp_placement;

// Builds the layout to place: the stored one, one made from a template for raw text, or a new one
// when nothing is stored. A missing document, factory, component or element gives 0 with out left
// as it was, so a result of 0 alone does not prove that out was filled. The flag pictureBox is set
// only when the box was made here for an asset.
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
    // Only for assets is the first link field read as an image; for other kinds the image stays 0
    // and the cluster check is skipped.
    const int32_t image = row.komtyps == CompType::ASSET ? row.komlf1i : 0;
    if (image != 0 && pictures)
        if (ZTPictCon2 *connector = pictures->GetPictCon(); connector && !connector->IsPictureInUserClusters(image))
            return CompErr::ASSET_NOT_IN_USER_CLUSTER;
    // The element of the document's variant is preferred, and the one of the component's own
    // variant steps in when there is none.
    Element *element = component->GetElement(document->GetVariantKavKeyValue());
    if (!element)
        element = component->GetElement(row.komkavkeyi);
    if (!element)
        return 0;
    IxLayObj layout;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = component->LoadLayoutBlob(*layout.GetData()); rc != 0 && rc != VESKNGERR_BLO_NOTFOUND)
        return rc;
    // Raw text leaves before the check for an empty layout, since its stored layout is only the
    // source of the text and never the result.
    if (IsRawText(*component))
        return RawTextLayout(*component, *document, *element, layout, textPlacement, out);
    // A logo takes this path only while its first link field is 0 and its second is set.
    const bool logo = row.komtyps == CompType::LOGO && row.komlf1i == 0 && row.komlf2i != 0;
    if (layout.IsEmpty()) {
        if (row.komtyps == CompType::ASSET) {
            // The 100 by 100 size remains when there is no pictures module to ask; otherwise the
            // image's own size replaces it.
            double width = kEmptyBoxSize, height = kEmptyBoxSize;
            if (pictures)
                if (const int32_t rc = pictures->GetImageSize(image, width, height))
                    return rc;
            IxBox box;
            if (const int32_t rc = box.SetShape(ZTRealRect(0.0, 0.0, width, height), kPictureBox, kRectangle))
                return rc;
            // The slug names the file the pictures module places the image from.
            int16_t version = 0, type = 0;
            if (pictures)
                if (const int32_t rc = pictures->GetPlacementFile(image, version, type))
                    return rc;
            // Mind the order: GetPlacementFile fills version before type, while the slug takes
            // type before version. Both are 16-bit integers, so swapping them would compile
            // without complaint.
            IxBldSlug slug(image, type, version);
            if (const int32_t rc = box.SetSlug(slug))
                return rc;
            if (const int32_t rc = layout.AddBox(box))
                return rc;
            if (pictureBox)
                *pictureBox = 1;
        } else if (logo) {
            if (const int32_t rc = LogoLayout(*component, *document, layout))
                return rc;
        } else {
            // Every other kind without a layout gets an empty text box of 100 by 100, so there is
            // something to place.
            IxBox box;
            if (const int32_t rc =
                    box.SetShape(ZTRealRect(0.0, 0.0, kEmptyBoxSize, kEmptyBoxSize), kTextBox, kRectangle))
                return rc;
            IxStory story;
            if (const int32_t rc = layout.AddFrame(box, story))
                return rc;
        }
    } else if (logo) {
        // A logo stored without extent is laid out from its variant again.
        ZTRealRect bounds;
        layout.GetBounds(bounds);
        // Only a rectangle with all four edges at exactly 0 counts as without extent. A logo with
        // any other bounds keeps its stored layout.
        if (bounds.top == 0.0 && bounds.left == 0.0 && bounds.bottom == 0.0 && bounds.right == 0.0)
            if (const int32_t rc = LogoLayout(*component, *document, layout))
                return rc;
    }
    out = layout;
    return 0;
}

// Has the logo module build the layout for the document's variant type. A missing module and an
// empty result are both reported as VESKNGERR_BLO_NOTFOUND, which the place methods pass on as an
// error, unlike a missing template.
int32_t ModComp::LogoLayout(LComponent &component, const Document &document, IxLayObj &layout) {
    ModLogoPtr logos;
    if (!logos)
        return VESKNGERR_BLO_NOTFOUND;
    const komData &row = component.GetData();
    int32_t variant = 0;
    if (const int32_t rc = logos->BuildLogoLayout(row.komlf2i, document.GetKvtKey().kvtkeyi, row.kombezc, variant,
                                                  layout))
        return rc;
    if (layout.IsEmpty())
        return VESKNGERR_BLO_NOTFOUND;
    // The variant that was used is recorded on the component only after a layout was really built,
    // so a failed attempt leaves the link alone.
    component.SetLink(0, variant);
    return 0;
}

// Lays out raw text in three stages: settle on a template (the component's own, one from the
// context, or the remembered one), let the user confirm or change it, then put the text into the
// template's content. Every error before the last step leaves out untouched.
int32_t ModComp::RawTextLayout(LComponent &component, const Document &document, Element &element,
                               const IxLayObj &stored, int32_t textPlacement, IxLayObj &out) {
    DataModelFactory *factory = Factory();
    IxStory text(stored.GetLibType());
    if (stored.GetStoryCount() > 0)
        if (const int32_t rc = stored.GetStory(0, text))
            return rc;
    // All choices are made on a copy of the row. They reach the component only through SetData
    // after the dialog, so an error or a cancelled dialog leaves its data as it was.
    komData row = component.GetData();
    row.komlf1i = textPlacement ? 0 : 1;
    const int32_t variantType = document.GetKvtKey().kvtkeyi;
    ClientCompTemplateMgr templates(factory);
    ZTConfig *ini = GetApp() ? GetApp()->GetConfig() : nullptr;
    const int32_t projectType = document.GetKtyKey().ktykeyi;
    if (row.komkypkeyi == 0) {
        // The first of the context's templates that lays the kind out as placed here becomes the
        // kind's remembered template.
        ZTObjArr offered;
        if (ModContextPtr context; context)
            context->GetCompTemplates(offered);
        // The loop ends as soon as a template is taken, because its condition also asks for the
        // key to be still 0. Objects of another type, unknown templates and those that do not fit
        // are passed over.
        for (int32_t i = 0; i < offered.GetCount() && row.komkypkeyi == 0; ++i) {
            const auto *key = dynamic_cast<const kypKeyObj *>(offered.GetAt(i));
            CompTemplate *found = key ? templates.GetCompTemplate(*key, 0, 0) : nullptr;
            if (!found || !Fits(*found, row.komtyps, textPlacement))
                continue;
            row.komkypkeyi = key->kypkeyi;
            if (ini) {
                KindDefaults values;
                // The result is ignored on purpose: with nothing remembered the record keeps its
                // starting values. The template is then set and a category of -1 becomes 0, so
                // that the five saved keys pass the check for -1 when they are next loaded.
                LoadKindDefaults(*ini, projectType, row.komtyps, values);
                values.docTemplate = key->kypkeyi;
                if (values.category < 0)
                    values.category = 0;
                SaveKindDefaults(*ini, projectType, row.komtyps, values);
            }
        }
        KindDefaults remembered;
        // The remembered values are a fallback for when the context offered no fitting template.
        // The category is taken over even if the remembered template is gone or no longer fits;
        // only the template key depends on that check.
        if (row.komkypkeyi == 0 && ini && LoadKindDefaults(*ini, projectType, row.komtyps, remembered)) {
            row.komrakkeyi = remembered.category;
            if (CompTemplate *found = FindTemplate(templates, remembered.docTemplate, variantType);
                found && Fits(*found, row.komtyps, textPlacement))
                row.komkypkeyi = remembered.docTemplate;
        }
    }
    if (EditComponentHelperPtr helper; helper) {
        ZTKeyArr locked, articles;
        for (const int32_t field : kAssignLockedFields)
            if (const int32_t rc = locked.Add(field))
                return rc;
        // The dialog works on its own copy, and just the fields assigned below are taken back.
        // Whatever else it changes in that copy is dropped.
        komData edited = row;
        int32_t local = 0, createAll = 0, placeAll = 0, boxLocal = 0, boxCreateAll = 0, boxPlaceAll = 0;
        if (const int32_t rc = helper->EditComponent(kAssignTemplateTitle, &element, locked, edited, articles, local,
                                                     createAll, placeAll, boxLocal, boxCreateAll, boxPlaceAll))
            return rc;
        row.kombezc = edited.kombezc;
        row.komrakkeyi = edited.komrakkeyi;
        row.komflgi = edited.komflgi;
        row.komkypkeyi = edited.komkypkeyi;
        row.kompfls = edited.kompfls;
        row.komifls = edited.komifls;
        // The user's choices are stored before the template is looked up, so they stay on the
        // component even when one of the later steps fails.
        if (const int32_t rc = component.SetData(row, 0))
            return rc;
        if (const int32_t rc = component.SetArticleKeys(articles))
            return rc;
    }
    // The lookup comes after the dialog because the user may have picked another template there.
    // The error for a missing one is the code that the place methods turn into skipping the
    // component.
    CompTemplate *found = FindTemplate(templates, row.komkypkeyi, variantType);
    if (!found)
        return VESKNGERR_KYP_NOTFOUND;
    IxLayObj layout(stored.GetLibType());
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = found->ReadContent(*layout.GetData()))
        return rc;
    if (layout.GetStoryCount() == 0)
        return CompErr::TEMPLATE_WITHOUT_TEXT;
    int32_t placeholder = 0;
    if (const int32_t rc = RawTextInsert::InsertRawText(text, layout, placeholder))
        return rc;
    out = layout;
    // A template that has text but no placeholder for the raw text still fills out, yet the call
    // reports an error, so callers that check the result will not place it.
    return placeholder ? 0 : CompErr::TEMPLATE_WITHOUT_RAW_TEXT;
}

// Unites the stored positions of all components that can be found; entries that are no component
// key or are unknown are skipped. If none is left, the bounds stay zero and the result is still 0.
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
        // The flag tells Unite that bounds holds nothing yet. Uniting with the zero rectangle
        // would drag the result to the origin: a single component from 50 to 100 would come out as
        // 0 to 100.
        ComponentBounds::Unite(bounds, rect, first);
        first = false;
    }
    return 0;
}

// The shared step behind the single and the repeated placing: it gets the layout, fills the
// command's fields and runs the command. An unknown component gives 0 and places nothing. New
// items are added to placed only after the command succeeded, so entries from earlier calls
// survive a failure.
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
    // The whole "or" is the condition here: write-back is on when the variant matches the template
    // or when the document already has this component.
    fields.writeBack = document.VariantMatchesTemplate() || document.HasComponentKey(key) ? 1 : 0;
    fields.fitToElement = pictureBox && CentralConfig(factory).IsCustomer(kDunkaEdition) ? 1 : 0;
    fields.allVariants = allVariants;
    fields.tables = tables;
    IxUIDRefList created;
    // The fields point to this local list and to the local layout, so the command has to be
    // processed before this method returns.
    fields.newItems = &created;
    fields.behind = behind;
    IxCommand *command = makers.putCompIntoDoc ? makers.putCompIntoDoc(GetApp(), fields) : nullptr;
    if (!command)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = IxCmdUtils::ProcessCommand(target, command, 1))
        return rc;
    return placed.Append(created);
}

// Places the components one after another. The first error other than a missing template ends the
// run, and items placed before it remain in the document and are still reported through newItems.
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
            // The same page width as for the union has to be used, or the rectangle would not lie
            // where the union counted it. With the union's corner at (50, 40), a component at (80,
            // 60) and a drop at (200, 100), the component goes to (230, 120).
            if ((result = PlacedBounds(*component, pageWidth, rect)) != 0)
                break;
            at = ComponentBounds::DropPosition(*drop, rect, united);
        }
        result = PlaceOne(target, document, *key, allVariants, drop ? &at : nullptr, placed, tables);
        // A raw text without its template is not placed; the run goes on.
        if (result == VESKNGERR_KYP_NOTFOUND)
            result = 0;
    }
    // An error from placing takes precedence: a failed append is reported only when the run itself
    // went well.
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
    // For a single component a cancelled dialog counts as done with nothing placed.
    // PutComponentsIntoDoc does not do this: there a cancel ends the run and is returned.
    if (result == VESKNGERR_KYP_NOTFOUND || result == ZTErr::CMDCANC)
        result = 0;
    if (newItems && newItems->Append(placed) != 0 && result == 0)
        result = ZTErr::ALLOCERR;
    return result;
}

// Places one text component into an existing text at textPosition. The layout is requested with
// textPlacement 1, so raw text looks for an unlinked template. A missing template or a cancel
// gives 0, whether it comes from building the layout or from the command.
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
    // The command is told to resolve the overflow itself, since no further component follows that
    // could change the text again.
    fields.resolveOverflow = 1;
    IxCommand *command = makers.putTextCompIntoDoc ? makers.putTextCompIntoDoc(GetApp(), fields) : nullptr;
    if (!command)
        return ZTErr::ALLOCERR;
    rc = IxCmdUtils::ProcessCommand(target, command, 1);
    return rc == VESKNGERR_KYP_NOTFOUND || rc == ZTErr::CMDCANC ? 0 : rc;
}

// Puts a run of components into the same text target and resolves the overflow once at the end,
// not after each one. A component without a template is skipped, while a cancel or any other error
// ends the run at once and leaves the overflow unresolved.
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
        // Only the last entry's command updates the fields, which spares the others that work.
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
    // ResolveTextOverflow checks for itself whether the target is an overflowing frame of a text
    // component, so no test is needed here. The null count means that a changed frame size is not
    // saved by this call.
    return ResolveTextOverflow(target, textTarget, nullptr);
}
