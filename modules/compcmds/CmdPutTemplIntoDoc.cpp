/*
 * Makes a component of an element from a template and places it in the document. PutTemplIntoDoc
 * reads the template's layout, puts in the chosen image, settles the user's answers, stores the
 * rows for one or more project variants in one transaction, and then places the first of them. The
 * keys made are collected in m_created, whose first entry is the document's own component and
 * gives the number the other variants share. Replaced images are kept as pairs in two parallel
 * lists, so that the stored image usages match what the layout shows. Do reports the keys and
 * answers through m_outcome, also when the run failed.
 */
#include "modules/compcmds/CmdPutTemplIntoDoc.h"
#include "app/core/MessageIds.h"
#include "modules/compcmds/PlaceholderSelectionCheck.h"

#include "app/contracts/IModCompUI.h"
#include "app/contracts/IModPict.h"
#include "app/contracts/IModPictUI.h"
#include "app/contracts/IModSectionColor.h"
#include "app/contracts/IModVgb.h"
#include "app/contracts/DocComponent.h"
#include "app/contracts/IModComp.h"
#include "app/core/EditComponentHelperPtr.h"
#include "app/core/KeyMessage.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModCompUIPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/core/ModPictUIPtr.h"
#include "app/core/ModSectionColorPtr.h"
#include "app/core/ModVgbPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTStruct.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/kavData.h"
#include "datamodel/prsData.h"
#include "host/values/records/KypSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxBox.h"
#include "modules/compcmds/PdfPlacementFlags.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "modules/compcmds/TemplateImageSlugs.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "datamodel/bozData.h"
#include "datamodel/bvwData.h"
#include "datamodel/bloData.h"
#include "managers/proxies/ClientBvwMgr.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "modules/components/CompPropertySetting.h"
#include "modules/components/PriceLabelExchanger.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/templates/UniqueName.h"
#include "modules/compcmds/ComponentVariantRows.h"
#include "modules/compcmds/CompressionMark.h"

#include <cmath>
#include <memory>

namespace cmd_put_templ_into_doc {

// The blob type of a component's layout.
constexpr int16_t kLayoutBlob = 2;

constexpr int32_t kTextId = 5;
constexpr int32_t kNumber = 26;
constexpr int16_t kShift = 16;
constexpr int16_t kControl = 32;
constexpr const char *kPropertySection = "PalEditCompGeneralProp";
constexpr int16_t kPictureItem = 2;
// The picture frame's PDF placement attributes.
// Fitting mode 1 with the image centred.
constexpr uint32_t kFitCentred = 5;

// The new-component dialog: its title, and the category and template fields it keeps locked,
// since the template gives both.
constexpr int32_t kNewComponentTitle = 0x601F9;
constexpr int32_t kLockCategory = 3, kLockTemplate = 4;
// "Do you want to use the currently selected asset from the light table for the new component?"
constexpr int32_t kTextUseLightTableAsset = 0x602D9;
constexpr int16_t kQuestionIcon = 1;

// Points as 16.16 fixed point, rounded to the nearest unit: 100.25 points give 100.25 * 65536 =
// 6569984. Sizes must stay below 32768 points to fit 32 bits.
int32_t Fixed(double points) {
    return static_cast<int32_t>(std::lround(points * 65536.0));
}

} // namespace cmd_put_templ_into_doc

CmdPutTemplIntoDoc::CmdPutTemplIntoDoc(IModuleApp *app)
    : CompCommand(app, cmd_put_templ_into_doc::kTextId, cmd_put_templ_into_doc::kNumber) {}

void CmdPutTemplIntoDoc::MakeComponentRow(const kypData &tmpl, const proKeyObj &element, const ZTRealRect &bounds,
                                          const LBArray2 &takenNames, int32_t documentVariant, int32_t documentKey,
                                          komData &row) {
    row = komData();
    row.komtyps = tmpl.kyptyps;
    row.komifls = tmpl.kypifls;
    row.kompfls = tmpl.kyppfls;
    row.kombfls = 0;
    row.komwidi = cmd_put_templ_into_doc::Fixed(bounds.Width());
    row.komheii = cmd_put_templ_into_doc::Fixed(bounds.Height());
    // What kyplf1i means depends on the type. Types 1 and 4 take it over as komlf1i. For an asset
    // template with kyplf1i 1 and kyplf2i 500 the row gets komlf3i 1 and komlf1i 500. Other types
    // leave both fields at their defaults.
    if (tmpl.kyptyps == 1 || tmpl.kyptyps == 4) {
        row.komlf1i = tmpl.kyplf1i;
    } else if (tmpl.kyptyps == kAssetTemplate) {
        // The fitting mode and the template's image.
        row.komlf3i = tmpl.kyplf1i;
        row.komlf1i = tmpl.kyplf2i;
    }
    row.komtf1c = tmpl.kyptf1c;
    row.komkypkeyi = tmpl.kypkeyi;
    row.komrakkeyi = tmpl.kyprakkeyi;
    row.komovrc = tmpl.kypovrc;
    // Only a template bound to a project-variant type makes a local component. PutTemplIntoDoc
    // reads this field back to learn whether the other project variants come into question.
    row.komkavkeyi = tmpl.kypkvtkeyi != 0 ? documentVariant : 0;
    row.komprokeyi = element.prokeyi;
    row.komvnrs = 0;
    ZTWString name;
    row.kombezc = MakeUniqueName(name, takenNames, tmpl.kypbezc, kNameLength);
    // To be placed in this document, unless the new-component dialog says otherwise.
    row.komplas = 1;
    row.komdokkeyi = documentKey;
}

// Reads the wish to place and wipes it from the row in one step, so it has to run after the dialog
// and before the row is stored. A second call on the same row answers false.
bool CmdPutTemplIntoDoc::TakePlacement(komData &row) {
    // Only a print component that is still to be placed is; the row goes in unplaced either way.
    const bool placeAfterwards = row.komplas != 0 && row.kompfls == 0;
    row.komplas = 0;
    row.komdokkeyi = 0;
    row.komordi = 0;
    row.komsnrs = 0;
    return placeAfterwards;
}

// Answers 1 when the dialog has to run. Control or m_showDialog forces it; otherwise answers
// already set on the command, then answers remembered in the configuration, make it unnecessary.
// Remembered answers are copied into the members as a side effect.
int32_t CmdPutTemplIntoDoc::NeedsPropertyDialog(const kypData &tmpl, ZTConfig *ini) {
    if ((IxUtils::GetModifierKeys() & cmd_put_templ_into_doc::kControl) != 0 || m_showDialog != 0)
        return 1;
    // The value -1 stands for not yet answered, and both answers must be there: with 1 and -1 the
    // remembered record is still looked up.
    if (m_createInAllVariants != -1 && m_placeInAllVariants != -1)
        return 0;
    if (!ini)
        return 1;
    // The remembered record is looked up by a row that has just the type and komlf1i filled in.
    komData kind;
    kind.komtyps = tmpl.kyptyps;
    kind.komlf1i = tmpl.kyplf1i;
    CompPropertySetting remembered(CompPropertySetting::ModeNew);
    // The section is a state of the application's configuration object that others read from too,
    // so it is put back before the method returns.
    const ZTString saved = ini->m_section;
    int32_t complete = remembered.LoadForComponent(*ini, kind);
    if (complete) {
        // A record short of one of its seven fields is not a remembered answer.
        ini->m_section = cmd_put_templ_into_doc::kPropertySection;
        ZTString stored;
        ini->GetString(remembered.key.GetText(), stored, "");
        int32_t colons = 0;
        // Seven fields need six separators: "1:0:1:0:0:1:0" has six and is accepted, while "1:0:1"
        // has two and brings the dialog up.
        for (const char *c = stored.GetText(); c && *c; ++c)
            colons += *c == ':' ? 1 : 0;
        complete = colons >= 6 ? 1 : 0;
    }
    ini->m_section = saved;
    if (!complete)
        return 1;
    // CreateInOtherVariants and Place read these members, so a run without the dialog acts on the
    // remembered answers.
    m_createInAllVariants = remembered.createInAllVariants;
    m_placeInAllVariants = remembered.placeInAllVariants;
    return 0;
}

int32_t CmdPutTemplIntoDoc::Do() {
    const int32_t rc = PutTemplIntoDoc();
    // The outcome is filled before rc is looked at, so the caller gets the answers also after a
    // failure, with an empty key list if the rows were taken back.
    if (m_outcome) {
        m_outcome->createInAllVariants = m_createInAllVariants;
        m_outcome->placeInAllVariants = m_placeInAllVariants;
        // The caller's object may hold keys of an earlier run; they are dropped before the new
        // ones are copied in.
        m_outcome->created.Reset(0);
        if (const int32_t copied = m_outcome->created.CopyFrom(m_created))
            return copied;
    }
    // A cancelled dialog or a template that was not found also ends with 0, so the message is
    // posted in those cases as well.
    if (rc == 0)
        return PostComponentsChanged();
    return rc;
}

// Runs both halves in a row, which suits the other project variants. For the document's own
// variant PutTemplIntoDoc calls the halves itself, because the dialog needs the bounds of the
// first, and the placeholder check of the second has to wait for the dialog.
int32_t CmdPutTemplIntoDoc::ReadTemplate(CompTemplate &tmpl, ZTBinary &bytes, ZTRealRect &bounds, ZTKeyArr &images,
                                         int32_t &imageKey, bool checkPlaceholders) {
    IxLayObj layout;
    if (const int32_t rc = ReadTemplateLayout(tmpl, layout, bounds, imageKey))
        return rc;
    return StoreTemplateLayout(tmpl, layout, imageKey, images, bytes, checkPlaceholders);
}

int32_t CmdPutTemplIntoDoc::ReadTemplateLayout(CompTemplate &tmpl, IxLayObj &layout, ZTRealRect &bounds,
                                               int32_t &imageKey) {
    const kypData &row = tmpl.GetData();
    // On entry imageKey is the image wanted, or 0 for the template's own; afterwards it is the
    // image to show. With kyplf2i 500 an asset template turns 0 into 500 and leaves 700 at 700;
    // for other types it becomes 0.
    imageKey = row.kyptyps != kAssetTemplate ? 0 : imageKey != 0 ? imageKey : row.kyplf2i;
    ZTStruct *data = layout.GetData();
    if (!data)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = tmpl.ReadContent(*data))
        return rc;
    // The bounds are taken from the content just read; they give the component its size and, with
    // Shift, its place.
    layout.GetBounds(bounds);
    // A placed copy belongs to the component, not to the template.
    KypSlug noTemplate;
    if (const int32_t rc = layout.SetSlugOnAll(noTemplate))
        return rc;
    // This can change imageKey once more, to the ordinary image that takes the place of an archive
    // asset.
    if (imageKey != 0)
        if (const int32_t rc = PutImageIntoTemplate(row.kyplf1i, layout, imageKey))
            return rc;
    return ResolveArchiveImages(layout);
}

int32_t CmdPutTemplIntoDoc::StoreTemplateLayout(CompTemplate &tmpl, IxLayObj &layout, int32_t imageKey,
                                                ZTKeyArr &images, ZTBinary &bytes, bool checkPlaceholders) {
    ZTStruct *data = layout.GetData();
    if (!data)
        return ZTErr::ALLOCERR;
    // Checked before the layout is serialised, so that a cancelled check leaves nothing stored and
    // the bytes hold the layout as the check left it.
    if (checkPlaceholders)
        if (const int32_t rc = CheckPlaceholders(layout))
            return rc;
    if (const int32_t rc = tmpl.GetImageKeys(images))
        return rc;
    // The usages name the images the component shows, not the archive assets they replaced.
    for (int32_t i = 0; i < images.GetCount(); ++i) {
        // The two lists run in parallel: with 500 replaced by 812, the keys 500, 7 become 812, 7.
        const int32_t replaced = m_replacedImages.Find(images.GetAt(i));
        if (replaced >= 0)
            images.SetAt(i, m_replacingImages.GetAt(replaced));
    }
    // An image from the light table is not among the template's own keys and would otherwise get
    // no usage.
    if (imageKey != 0 && images.Find(imageKey) < 0)
        if (const int32_t rc = images.Add(imageKey))
            return rc;
    // Two archive assets may have been replaced by one image, which would then stand in the list
    // twice and be recorded twice as used.
    images.RemoveDuplicates();
    return ClientBlobMgr(m_document->GetFactory()).WriteObject(*data, bytes);
}

// The selection is taken over into the command's own member; null means nothing is selected and
// clears the keys of an earlier call.
void CmdPutTemplIntoDoc::SetPlaceholderSelection(const PlaceholderKeySet *selection) {
    if (selection)
        ZTDiscard(m_placeholders.Assign(*selection), "assigning keys cannot fail");
    else
        m_placeholders.Clear();
}

// Shows the image in the first picture item of the layout. The item is read into a box, changed
// there and written back at the end, so an early return leaves the item in the layout as it was.
// On success imageKey names the image really shown.
int32_t CmdPutTemplIntoDoc::PutImageIntoTemplate(int32_t fitMode, IxLayObj &layout, int32_t &imageKey) {
    using namespace cmd_put_templ_into_doc;
    ModPictUIPtr picturesUI;
    if (!picturesUI)
        return 0;
    // Starts as the wanted image, so it still holds a usable key if the call below does not
    // replace it.
    int32_t useKey = imageKey;
    if (const int32_t rc = picturesUI->ResolveArchiveImage(imageKey, useKey))
        return rc;
    ModPictPtr pictures;
    // Both stay 0 without the pictures module and then go into the slug as they are.
    int16_t version = 0, kind = 0;
    if (pictures)
        if (const int32_t rc = pictures->GetPlacementFile(useKey, version, kind))
            return rc;
    IxUIDRefList items;
    if (const int32_t rc = layout.GetPageItemRefs(items, kPictureItem))
        return rc;
    // A template without a picture item keeps its layout, and imageKey stays as the caller gave
    // it.
    if (items.GetCount() == 0)
        return 0;
    const IxUIDRef item = *items.GetAt(0);
    IxBox box(layout.GetLibType());
    if (const int32_t rc = layout.GetPageItem(item, box))
        return rc;
    if (pictures) {
        if (const int32_t rc = pdf_placement_flags::Apply(*pictures.Get(), box))
            return rc;
    }
    IxBldSlug shown;
    const int32_t hadSlug = box.GetSlug(shown) == 1 ? 1 : 0;
    // A slug that already names this image is left untouched, with the version and kind it has.
    if (!hadSlug || shown.GetImageKey() != useKey) {
        IxBldSlug image(useKey, kind, version);
        if (const int32_t rc = box.SetSlug(image))
            return rc;
        // The usages name the image the frame shows now.
        if (hadSlug && shown.GetImageKey() != 0 && m_replacedImages.Find(shown.GetImageKey()) < 0) {
            // The two additions belong together, because StoreTemplateLayout uses an index found
            // in the first list for the second. A key already listed is not added again, so its
            // first replacement stands.
            if (const int32_t rc = m_replacedImages.Add(shown.GetImageKey()))
                return rc;
            if (const int32_t rc = m_replacingImages.Add(useKey))
                return rc;
        }
    }
    // Modes outside 0 to 4 leave the content of the box unfitted, and so does a missing pictures
    // module, which is needed for the image size.
    if (fitMode >= 0 && fitMode <= 4 && pictures) {
        double width = 0, height = 0;
        if (const int32_t rc = pictures->GetImageSize(useKey, width, height))
            return rc;
        // Mode 1 becomes 5 when m_centreImage is set and stays 1 when it is not; the other modes
        // go through unchanged.
        const uint32_t mode = fitMode == 1 && m_centreImage ? kFitCentred : static_cast<uint32_t>(fitMode);
        if (const int32_t rc = box.FitContent(mode, width, height))
            return rc;
    }
    if (const int32_t rc = layout.SetPageItem(item, box))
        return rc;
    imageKey = useKey;
    return 0;
}

// Adds to the same two lists PutImageIntoTemplate fills, so StoreTemplateLayout can correct the
// image keys for both kinds of replacement in one pass.
int32_t CmdPutTemplIntoDoc::ResolveArchiveImages(IxLayObj &layout) {
    return TemplateImageSlugs::ResolveArchive(layout, cmd_put_templ_into_doc::kPictureItem, m_replacedImages,
                                              m_replacingImages);
}

int32_t CmdPutTemplIntoDoc::CheckPlaceholders(IxLayObj &layout) {
    const int32_t rc = CheckPlaceholderSelection(m_placeholders, layout);
    // The cancel code still goes back as a failure, which makes a running transaction undo its
    // rows; the flag lets PutTemplIntoDoc turn it into a quiet end with 0 afterwards.
    if (rc == ZTErr::CMDCANC)
        m_placeholdersCancelled = 1;
    return rc;
}

int32_t CmdPutTemplIntoDoc::Create(const komData &row, int32_t variant, const ZTBinary &bytes, const ZTKeyArr &images) {
    ZTObjArr variants;
    if (const int32_t rc = variants.Add(kavKeyObj(variant)))
        return rc;
    ZTObjArr keys;
    // The selection's article goes with the component made for the document's own variant only.
    ZTKeyArr articles;
    // An empty m_created marks the first call, so the keys may be added to it only after the
    // articles have been settled.
    if (m_created.GetCount() == 0) {
        for (int32_t i = 0; i < m_dialogArticles.GetCount(); ++i)
            if (const int32_t rc = articles.AddUnique(m_dialogArticles.GetAt(i)))
                return rc;
        // The selected article can also be among those chosen in the dialog; AddUnique keeps it
        // from being listed twice.
        if (m_placeholders.articleKey != 0)
            if (const int32_t rc = articles.AddUnique(m_placeholders.articleKey))
                return rc;
    }
    if (const int32_t rc = ClientComponentMgr(m_document->GetFactory())
                               .CreateComponent(row, variants, bytes, keys, 0, nullptr,
                                                articles.GetCount() ? &articles : nullptr, &images))
        return rc;
    // Appending keeps the order of creation, and with it the document's own component at index 0.
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const int32_t rc = m_created.Add(*keys.GetAt(i)))
            return rc;
    return 0;
}

int32_t CmdPutTemplIntoDoc::CreateInOtherVariants(const komData &made, int32_t ownVariant) {
    ZTUnknown *context = m_document->GetFactory();
    ZTKeyArr kept;
    if (const int32_t rc = ComponentVariantRows::CreatableVariants(*m_document, m_element.prokeyi, kept))
        return rc;
    // Nothing more is made when there is no second project variant, when the user said no, or when
    // the first component did not come about.
    if (kept.GetCount() <= 1 || m_createInAllVariants == 0 || m_created.GetCount() == 0)
        return 0;
    const int32_t number = static_cast<const komKeyObj &>(*m_created.GetAt(0)).komkeyi;
    ClientCompTemplateMgr templates(context);
    for (int32_t i = 0; i < kept.GetCount(); ++i) {
        const int32_t variant = kept.GetAt(i);
        if (variant == ownVariant)
            continue;
        const CatalogVariant *catalogVariant = ClientCatalogMgr(context).FindCatalogVariant(kavKeyObj(variant));
        if (!catalogVariant)
            continue;
        // The element may be absent in this project variant. The pointer is tested further down,
        // where the component is then stored without it.
        Element *element = ClientElementMgr(context).FindElement(proKeyObj(m_element.prokeyi, variant), 0);
        // The template made for the project variant's type comes first, then the one without a
        // type: for template 30 and type 2 the keys are (30, 2), then (30, 0). With neither, the
        // project variant is passed over.
        CompTemplate *tmpl =
            templates.GetCompTemplate(kypKeyObj(m_template.kypkeyi, catalogVariant->GetData().kavkvtkeyi), 0, 0);
        if (!tmpl)
            tmpl = templates.GetCompTemplate(kypKeyObj(m_template.kypkeyi, 0), 0, 0);
        if (!tmpl)
            continue;
        ZTBinary bytes;
        ZTRealRect bounds;
        ZTKeyArr images;
        // A variant's template without an image of its own shows the light table's.
        int32_t imageKey = tmpl->GetData().kyplf2i != 0 ? 0 : m_lightTableKey;
        // Placeholders are checked only where the element exists in this project variant.
        if (const int32_t rc = ReadTemplate(*tmpl, bytes, bounds, images, imageKey, element != nullptr))
            return rc;
        // The copy brings along the name and the answers from the dialog; size, image and fitting
        // mode are replaced, since each project variant can have a template of its own.
        komData row = made;
        row.komkeyi = number;
        row.komkavkeyi = variant;
        row.komwidi = cmd_put_templ_into_doc::Fixed(bounds.Width());
        row.komheii = cmd_put_templ_into_doc::Fixed(bounds.Height());
        const kypData &own = tmpl->GetData();
        if (own.kyptyps == 1 || own.kyptyps == 4) {
            row.komlf1i = own.kyplf1i;
        } else if (own.kyptyps == kAssetTemplate) {
            row.komlf3i = own.kyplf1i;
            // With no image key the row keeps the image copied from the document's own component.
            if (imageKey != 0)
                row.komlf1i = imageKey;
        }
        if (!element) {
            if (const int32_t rc = InsertWithoutElement(row, variant, bytes, images, own.kyptyps == kAssetTemplate))
                return rc;
            continue;
        }
        if (const int32_t rc = Create(row, variant, bytes, images))
            return rc;
        // Follows Create, so the images are linked to the element only once the component using
        // them has been stored.
        if (own.kyptyps == kAssetTemplate)
            if (const int32_t rc = element->LinkImages(images))
                return rc;
    }
    return 0;
}

// Stores a component for a project variant that has no such element, writing the row, the layout
// blob, the image usages and the image assignments one after the other. It runs inside the
// transaction CreateRows opened, so returning at a failed step undoes the earlier ones. The row
// comes by value because its name may change here.
int32_t CmdPutTemplIntoDoc::InsertWithoutElement(komData row, int32_t variant, const ZTBinary &bytes,
                                                 const ZTKeyArr &images, bool asset) {
    ZTUnknown *context = m_document->GetFactory();
    const proKeyObj element(m_element.prokeyi, variant);
    ZTObjArr elements, rows;
    if (const int32_t rc = elements.Add(element))
        return rc;
    ClientKomMgr components(context);
    // There is no element object to list the names, so they are gathered from the component rows
    // stored under the element's key in this project variant.
    if (const int32_t rc = components.LoadByProKeys(elements, rows))
        return rc;
    LBArray2 taken;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *stored = dynamic_cast<const komData *>(rows.GetAt(i)))
            if (const int32_t rc = taken.Add(stored->kombezc, stored->komkeyi))
                return rc;
    ZTWString name;
    // The name was unique in the document's variant but may be taken in this one, so it is checked
    // again here.
    row.kombezc = MakeUniqueName(name, taken, row.kombezc, kNameLength);
    ZTObjArr variants, keys;
    if (const int32_t rc = variants.Add(kavKeyObj(variant)))
        return rc;
    if (const int32_t rc = components.InsertForVariants(row, variants, keys))
        return rc;
    // The layout is stored under the component number and the project variant, so the same number
    // can have another layout in each of them.
    bloData blob;
    blob.bloobjkeyi = row.komkeyi;
    blob.blotyps = cmd_put_templ_into_doc::kLayoutBlob;
    blob.blokavkeyi = variant;
    blob.bloblob = bytes;
    if (const int32_t rc = ClientBloMgr(context).InsertOrUpdate(blob))
        return rc;
    ClientBvwMgr usages(context);
    ZTObjArr links;
    // Each image gives one usage row and one prepared assignment; the assignments are written only
    // for an asset template, after the loop.
    for (int32_t i = 0; i < images.GetCount(); ++i) {
        if (const int32_t rc = usages.Insert(bvwKeyObj(row.komkeyi, 0, variant, images.GetAt(i))))
            return rc;
        if (const int32_t rc = links.Add(bozKeyObj(images.GetAt(i), m_element.prokeyi, 1)))
            return rc;
    }
    if (asset && links.GetCount() > 0)
        if (const int32_t rc = ClientElementMgr(context).AppendImageAssignments(element, links))
            return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const int32_t rc = m_created.Add(*keys.GetAt(i)))
            return rc;
    return 0;
}

int32_t CmdPutTemplIntoDoc::CreateRows(const komData &row, const ZTBinary &layout, const ZTKeyArr &images,
                                       int32_t ownVariant, bool variantTemplate) {
    const int32_t rc = ComponentVariantRows::InTransaction(m_document->GetFactory(), [&]() -> int32_t {
        // The document's own component has to be made first: the others take their number from the
        // first key in m_created, and Place uses that key too.
        if (const int32_t failed = Create(row, row.komkavkeyi != 0 ? ownVariant : 0, layout, images))
            return failed;
        return variantTemplate ? CreateInOtherVariants(row, ownVariant) : 0;
    });
    // The keys were collected inside the transaction and would name rows that have been taken
    // back.
    if (rc != 0)
        m_created.Reset(0);
    return rc;
}

int32_t CmdPutTemplIntoDoc::Place(const komData &row, const ZTRealRect &bounds, bool shiftHeld) {
    ModCompUIPtr module;
    if (!module || m_created.GetCount() == 0)
        return 0;
    // A position given by the caller wins over Shift. Otherwise the template's bounds are moved by
    // the page origin: left 40 on a page with origin x 10 gives x 50.
    if (shiftHeld && !m_hasPosition) {
        // The template's own place on the page the front layout window shows.
        ZTRealPoint pageOrigin;
        if (IxUIDRef page; IxDocUtils::GetCurrentPage(page) == 1 && !page.IsNull())
            ZTDiscard(IxLayObjUtils::GetOrigin(page, pageOrigin), "a page without geometry has its origin at 0, 0");
        m_position = ZTRealPoint(bounds.left + pageOrigin.x, bounds.top + pageOrigin.y);
        m_hasPosition = 1;
    }
    const komKeyObj &made = static_cast<const komKeyObj &>(*m_created.GetAt(0));
    // A type 1 component with komlf1i 0 goes in as text at m_textTarget and m_textIndex;
    // everything else is placed at a position.
    if (row.komtyps == 1 && row.komlf1i == 0) {
        ZTObjArr one;
        if (const int32_t rc = one.Add(made))
            return rc;
        // The array goes in with the current answers and comes back with those given during
        // placing, so the order of its entries matters on both sides.
        int32_t choices[IModCompUI::kCopyTextChoices] = {m_createInAllVariants, m_placeInAllVariants, m_copyTextLocal,
                                                         m_copyTextCopyAll, m_copyTextPlaceAll};
        const int32_t rc =
            module->PlaceTextComponents(GetTarget(), *m_document, one, m_textTarget, choices, m_textIndex);
        // Copied back before rc is tested, so Do can report the answers also when placing failed.
        m_createInAllVariants = choices[0];
        m_placeInAllVariants = choices[1];
        if (rc != 0)
            return rc;
        // Typing goes on after the placed text with the text attributes in force.
        ModCompPtr components;
        DocComponent placed;
        if (!components || components->FindDocTextComponent(GetTarget(), made, placed) != 1 || placed.Story.IsNull())
            return 0;
        // The end of the text is its start plus its length: a text at 120 of length 35 is
        // continued at 155.
        return IxTextUtils::ApplyRangeAttributes(placed.Story, placed.TextStart + placed.TextLength, 0);
    }
    return module->PlaceComponent(GetTarget(), *m_document, made, m_placeInAllVariants,
                                  m_hasPosition ? &m_position : nullptr);
}

int32_t CmdPutTemplIntoDoc::PutTemplIntoDoc() {
    // Create takes an empty list as the sign of the first call, so keys from an earlier run must
    // go.
    m_created.Reset(0);
    m_placeholdersCancelled = 0;
    if (!m_document)
        return 0;
    ZTUnknown *context = m_document->GetFactory();
    Element *element = ClientElementMgr(context).FindElement(m_element, 0);
    CompTemplate *tmpl = element ? ClientCompTemplateMgr(context).GetCompTemplate(m_template, 0, 0) : nullptr;
    if (!tmpl)
        return 0;

    LBArray2 names;
    if (const int32_t rc = element->ListComponentNames(names))
        return rc;
    // Shift counts as it was held when the user started, not after the dialogs.
    const bool shiftHeld = (IxUtils::GetModifierKeys() & cmd_put_templ_into_doc::kShift) != 0;
    // A copy, because ChooseLightTableAsset may give it the asset's name; the template object
    // keeps its own.
    kypData tmplRow = tmpl->GetData();
    if (const int32_t rc = ChooseLightTableAsset(tmplRow))
        return rc;
    ZTRealRect bounds;
    IxLayObj content;
    int32_t imageKey = m_lightTableTaken ? m_lightTableKey : 0;
    // Read before the dialog, since the row needs the size of the layout.
    if (const int32_t rc = ReadTemplateLayout(*tmpl, content, bounds, imageKey))
        return rc;

    IModuleApp *app = GetApp();
    const int32_t ask = NeedsPropertyDialog(tmplRow, app ? app->GetConfig() : nullptr);

    const int32_t ownVariant = m_document->GetVariantKavKeyValue();
    komData row;
    MakeComponentRow(tmplRow, m_element, bounds, names, ownVariant, m_document->GetDokKeyValue(), row);
    // Taken from the template before the dialog can make the component global, so CreateRows
    // decides by the template and not by that answer.
    const bool variantTemplate = row.komkavkeyi != 0;
    // Replaces the template's image in the row, because a light-table choice or a resolved archive
    // asset can have changed it.
    if (row.komtyps == kAssetTemplate && imageKey != 0)
        row.komlf1i = imageKey;
    m_dialogArticles.FreeBlock();
    // Without the edit helper module the remembered answers stand and the component is made directly.
    EditComponentHelperPtr helper;
    if (ask && helper) {
        ZTKeyArr locked;
        if (const int32_t rc = locked.Add(cmd_put_templ_into_doc::kLockCategory))
            return rc;
        if (const int32_t rc = locked.Add(cmd_put_templ_into_doc::kLockTemplate))
            return rc;
        int32_t local = row.komkavkeyi != 0 ? 1 : 0;
        const int32_t rc = helper->EditComponent(cmd_put_templ_into_doc::kNewComponentTitle, element, locked, row,
                                                 m_dialogArticles, local, m_createInAllVariants, m_placeInAllVariants,
                                                 m_copyTextLocal, m_copyTextCopyAll, m_copyTextPlaceAll);
        // Nothing has been stored at this point, so cancelling ends the command with 0.
        if (rc == ZTErr::CMDCANC)
            return 0;
        if (rc != 0)
            return rc;
        row.komkavkeyi = local ? ownVariant : 0;
    }
    // The dialog may have changed the channel or said not to place.
    const bool placeAfterwards = TakePlacement(row);
    // The placeholders are tied to the selection once the component is decided on.
    ZTBinary layout;
    ZTKeyArr images;
    // A cancelled placeholder check is the user's choice and ends with 0; other failures are
    // passed on.
    if (const int32_t rc = StoreTemplateLayout(*tmpl, content, imageKey, images, layout))
        return m_placeholdersCancelled ? 0 : rc;
    if (const int32_t rc = CreateRows(row, layout, images, ownVariant, variantTemplate))
        return m_placeholdersCancelled ? 0 : rc;
    // The other project variants link their images as they are made; this serves the document's
    // own, under the project variant the found element really has.
    if (row.komtyps == kAssetTemplate && images.GetCount() > 0)
        if (const int32_t rc = LinkImages(proKeyObj(m_element.prokeyi, element->GetData().prokavkeyi), images))
            return rc;
    if (!placeAfterwards || m_created.GetCount() == 0)
        return 0;
    // The key is copied out, so it does not depend on what later steps do with m_created.
    const komKeyObj made = static_cast<const komKeyObj &>(*m_created.GetAt(0));
    // A light-table asset was never placed: the placement fits it into its box.
    if (m_lightTableTaken)
        if (LComponent *component = ClientComponentMgr(context).FindComponent(made, 0);
            component && !component->GetFlagBit3())
            component->SetFlagBit3(1);
    // Placing comes after the transaction has ended: if it fails, the component exists but the
    // steps below are not run.
    if (const int32_t rc = Place(row, bounds, shiftHeld))
        return rc;
    CompressionMark::SetForCreated(*m_document, m_created);
    if (const int32_t rc = ExchangePriceLabels(made))
        return rc;
    // The placed items may name section swatches the document has not coloured yet.
    ModCompUIPtr placing;
    // The components module is only tested for being there; the colouring itself needs just the
    // colours module.
    ModSectionColorPtr colours;
    if (placing && colours)
        return colours->SetSectionColors(GetTarget(), 1);
    return 0;
}

// Offers the asset selected on the light table in place of the template's image. A 0 means either
// outcome, so the caller has to look at m_lightTableTaken to learn whether the asset was accepted.
int32_t CmdPutTemplIntoDoc::ChooseLightTableAsset(kypData &tmpl) {
    m_lightTableKey = 0;
    m_lightTableTaken = 0;
    ModPictUIPtr picturesUI;
    if (tmpl.kyptyps != kAssetTemplate || !picturesUI)
        return 0;
    ZTKeyArr selected;
    if (const int32_t rc = picturesUI->GetLightTableSelection(selected))
        return rc;
    // With none or several assets selected there is no clear choice, and the template's image
    // stays.
    if (selected.GetCount() != 1)
        return 0;
    // The key is kept even if the user declines below, because CreateInOtherVariants uses it for
    // templates that have no image of their own.
    m_lightTableKey = selected.GetAt(0);
    if (m_lightTableKey == tmpl.kyplf2i)
        return 0;
    if (IxModalAlert(GetTextById(cmd_put_templ_into_doc::kTextUseLightTableAsset), IxAlertYes | IxAlertNo,
                     cmd_put_templ_into_doc::kQuestionIcon, IxAlertYes) != IxAlertYes)
        return 0;
    ModPictPtr pictures;
    if (pictures) {
        ZTPict2 *opened = nullptr;
        const int32_t rc = pictures->OpenImage(m_lightTableKey, opened);
        // Takes over the opened image before rc is tested, so it is freed on the failure path as
        // well.
        std::unique_ptr<ZTPict2> image(opened);
        if (rc)
            return rc;
        ZTWString name;
        if (image)
            image->GetName(name);
        // An asset without a name leaves the template's name as the base for the component's.
        if (!name.IsEmpty())
            tmpl.kypbezc = name;
    }
    // Set last, so a failure to open the image does not leave the asset marked as taken.
    m_lightTableTaken = 1;
    return 0;
}

int32_t CmdPutTemplIntoDoc::LinkImages(const proKeyObj &element, const ZTKeyArr &images) {
    Element *linked = ClientElementMgr(m_document->GetFactory()).FindElement(element, 0);
    if (!linked)
        return 0;
    if (const int32_t rc = linked->LinkImages(images))
        return rc;
    // Sent after the link has succeeded, with the element key and project variant that were
    // linked; an element that is not found sends nothing.
    KeyMessage message(MessageIds::kElementImagesChanged, element.prokeyi, element.prokavkeyi);
    return IxMsgUtils::PostDataMessage(MessageIds::kElementImagesChanged, message, ZTWString());
}

int32_t CmdPutTemplIntoDoc::ExchangePriceLabels(const komKeyObj &component) {
    ModCompPtr components;
    PriceLabelExchanger *labels = components ? components->GetPriceLabelExchanger() : nullptr;
    // Having no components module, no exchanger or an inactive one is a normal state, and the
    // placed component keeps its labels.
    if (!labels || !labels->IsActive())
        return 0;
    // The price is addressed by the article and price number of the placeholder selection; the
    // keys are those the selection holds, also when it was cleared.
    return labels->UpdatePlacedComponent(GetTarget(), component, m_element, m_document->GetVgbKey(),
                                         prsKeyObj(m_placeholders.articleKey, 0, m_placeholders.priceNumber));
}
