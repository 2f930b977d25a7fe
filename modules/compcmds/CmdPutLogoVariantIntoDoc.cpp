/*
 * Turns a logo variant into a component row with a serialised layout, stores it for one or more
 * project variants and then lets the components module place it. PutLogoVariantIntoDoc drives the
 * work: it checks the variant, reads its layout, fills the row, optionally runs the dialog,
 * creates the rows in one transaction and places the result last. Create remembers the first key
 * it gets in m_created, and the later steps use that key both as the number for the other variants
 * and as the component to place. A cancelled dialog ends with 0 and an empty m_created.
 */
#include "modules/compcmds/CmdPutLogoVariantIntoDoc.h"

#include "app/contracts/IEditComponentHelperUI.h"
#include "app/contracts/IModCompUI.h"
#include "app/contracts/IModPict.h"
#include "app/contracts/IModSectionColor.h"
#include "app/core/EditComponentHelperPtr.h"
#include "app/core/ModCompUIPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/core/ModSectionColorPtr.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTStruct.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/kavData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxUtils.h"
#include "host/values/records/LvaSlug.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LLogoVariant.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "modules/compcmds/ComponentLayoutStore.h"
#include "modules/compcmds/ComponentVariantRows.h"
#include "modules/compcmds/CompressionMark.h"
#include "modules/components/CompErrors.h"
#include "modules/templates/UniqueName.h"

#include <cmath>

namespace cmd_put_logo_variant_into_doc {

constexpr int32_t kTextId = 5;
constexpr int32_t kNumber = 26;
constexpr int16_t kControl = 32;
// The new-component dialog: its title, and the category it keeps locked, since the logo variant
// gives it.
constexpr int32_t kNewComponentTitle = 0x601F9;
constexpr int32_t kLockCategory = 3;

// Converts points to 16.16 fixed point, rounded to the nearest unit: 72.5 points give 72.5 * 65536
// = 4751360. The result fits 32 bits only for sizes below 32768 points.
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
    // A name of 95 characters keeps its first 80; shorter ones stay as they are.
    if (row.kombezc.GetLength() > kNameLength)
        row.kombezc = row.kombezc.Mid(0, kNameLength);
    row.komlf1i = variant.lvakeyi;
    row.komlf2i = variant.lvalgokeyi;
    row.komlf3i = variant.lvavnrs;
    row.komrakkeyi = variant.lvarakkeyi;
    row.komkypkeyi = 0;
    row.komwidi = cmd_put_logo_variant_into_doc::Fixed(bounds.Width());
    row.komheii = cmd_put_logo_variant_into_doc::Fixed(bounds.Height());
    // Without place the documentKey argument is ignored and the row names no document, which is
    // how CreateInOtherVariants calls this.
    if (place) {
        row.komdokkeyi = documentKey;
        row.komplas = 1;
    }
    row.komprokeyi = element.prokeyi;
    // The project variant comes from the element key here: with prokavkeyi 12, a logo variant with
    // a nonzero lvakvtkeyi gives 12, one with 0 gives a global row.
    row.komkavkeyi = variant.lvakvtkeyi != 0 ? element.prokavkeyi : 0;
    row.komvnrs = 0;
}

int32_t CmdPutLogoVariantIntoDoc::CheckVariant(const lvaData &variant, const ZTKeyArr &images, IModPict *pictures) {
    if (variant.lvaspes != 0)
        return CompErr::LOGO_VARIANT_LOCKED;
    // The first expired image decides; a null pictures pointer ends the loop before it starts.
    for (int32_t i = 0; pictures && i < images.GetCount(); ++i)
        if (pictures->IsImageExpired(images.GetAt(i)))
            return CompErr::LOGO_VARIANT_OUT_OF_DATES;
    return 0;
}

// A 0 also comes back when the dialog was cancelled or the document, element or variant was not
// found, and the message is posted then too.
int32_t CmdPutLogoVariantIntoDoc::Do() {
    const int32_t rc = PutLogoVariantIntoDoc();
    if (rc == 0)
        return PostComponentsChanged();
    return rc;
}

int32_t CmdPutLogoVariantIntoDoc::ReadVariant(LLogoVariant &variant, ZTBinary &bytes, ZTRealRect &bounds,
                                              ZTBinary &thumbnail) const {
    IxLayObj layout;
    // The data struct is the layout's own content: reading the blob into it fills layout, and the
    // slug change below shows up in what is written from it at the end.
    ZTStruct *data = layout.GetData();
    if (!data)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = variant.ReadBlobObject(*data))
        return rc;
    layout.GetBounds(bounds);
    // A placed copy is the component's, not the logo variant's.
    LvaSlug noVariant;
    // This has to happen before WriteObject, or the stored bytes would still carry the logo
    // variant's slug.
    if (const int32_t rc = layout.SetSlugOnAll(noVariant))
        return rc;
    // Only the thumbnail's bytes are stored; the counted picture (the shared default one for a
    // variant without its own) is let go again.
    ZTBitMapRef image;
    // Declared before the thumbnail is fetched, so the picture is let go on each way out of the
    // method.
    const ReleasedBitmap releaseImage{image};
    // A thumbnail that cannot be had is not an error: the bytes are emptied and Create then passes
    // no thumbnail.
    if (variant.GetThumbnailWithInfo(image, thumbnail) != 0)
        thumbnail = ZTBinary();
    return ClientBlobMgr(m_document->GetFactory()).WriteObject(*data, bytes);
}

int32_t CmdPutLogoVariantIntoDoc::Create(const komData &row, int32_t variant, const ZTBinary &bytes,
                                         const ZTBinary &thumbnail, const ZTKeyArr &images, const ZTKeyArr &articles) {
    ZTObjArr variants;
    // The list holds a single variant, so one call stands for one project variant and can carry
    // the layout read for it.
    if (const int32_t rc = variants.Add(kavKeyObj(variant)))
        return rc;
    ZTObjArr keys;
    if (const int32_t rc =
            ClientComponentMgr(m_document->GetFactory())
                .CreateComponent(row, variants, bytes, keys, 0, thumbnail.IsEmpty() ? nullptr : &thumbnail,
                                 articles.GetCount() > 0 ? &articles : nullptr, &images))
        return rc;
    // Later calls for other project variants find m_created filled and leave it alone, so it keeps
    // naming the component made first, which is the one placed.
    if (keys.GetCount() == 1 && m_created.komkeyi == 0)
        m_created = static_cast<const komKeyObj &>(*keys.GetAt(0));
    return 0;
}

int32_t CmdPutLogoVariantIntoDoc::CreateInOtherVariants(const komData &made, const lvaData &logo, int32_t ownVariant,
                                                        const int32_t *answered) {
    ZTUnknown *context = m_document->GetFactory();
    ZTKeyArr kept;
    // Asks which project variants of this element accept new components; with one or none there is
    // no other variant to serve and no question to put.
    if (const int32_t rc = ComponentVariantRows::CreatableVariants(*m_document, m_element.prokeyi, kept))
        return rc;
    if (kept.GetCount() <= 1)
        return 0;
    // A null pointer means the dialog did not run, so the question is asked here; otherwise the
    // dialog's answer stands and the user is not asked twice.
    if (answered) {
        if (*answered == 0)
            return 0;
    } else {
        const int32_t question = logo.lvakvtkeyi != 0 ? kTextLogoForVariants : kTextCreateForVariants;
        if (IxModalAlert(GetTextById(question), IxAlertYes | IxAlertNo, 1, IxAlertYes) != IxAlertYes)
            return 0;
    }
    ClientLogoMgr logos(context);
    for (int32_t i = 0; i < kept.GetCount(); ++i) {
        const int32_t variant = kept.GetAt(i);
        // The row for this variant was already made by the caller under the same component number.
        if (variant == ownVariant)
            continue;
        const CatalogVariant *catalogVariant = ClientCatalogMgr(context).FindCatalogVariant(kavKeyObj(variant));
        if (!catalogVariant)
            continue;
        // The logo variant of the project variant's own type is tried first, then the one without
        // a type: for logo 40 and type 3 the keys are (40, 3), then (40, 0). With neither, this
        // project variant gets no component.
        LLogoVariant *other = logos.GetLogoVariant(lvaKeyObj(logo.lvakeyi, catalogVariant->GetData().kavkvtkeyi));
        if (!other)
            other = logos.GetLogoVariant(lvaKeyObj(logo.lvakeyi, 0));
        if (!other)
            continue;
        ZTBinary bytes, thumbnail;
        ZTRealRect bounds;
        if (const int32_t rc = ReadVariant(*other, bytes, bounds, thumbnail))
            return rc;
        ZTKeyArr images;
        if (const int32_t rc = other->GetImageKeys(images))
            return rc;
        // The copy carries over what the user entered in the dialog; only the fields that depend
        // on the logo variant are then replaced from fresh.
        komData row = made;
        komData fresh;
        MakeComponentRow(other->GetData(), proKeyObj(m_element.prokeyi, variant), bounds, 0, 0, fresh);
        // The shared number is what makes these rows one component in several project variants.
        row.komkeyi = m_created.komkeyi;
        row.kombezc = fresh.kombezc;
        row.komlf1i = fresh.komlf1i;
        row.komlf2i = fresh.komlf2i;
        row.komlf3i = fresh.komlf3i;
        row.komrakkeyi = fresh.komrakkeyi;
        row.komwidi = fresh.komwidi;
        row.komheii = fresh.komheii;
        // The empty list keeps the chosen articles with the first component alone.
        if (const int32_t rc = Create(row, variant, bytes, thumbnail, images, ZTKeyArr()))
            return rc;
    }
    return 0;
}

int32_t CmdPutLogoVariantIntoDoc::PutLogoVariantIntoDoc() {
    // Create fills m_created only while its number is 0, so a key left from an earlier run has to
    // be cleared first.
    m_created = komKeyObj(0, 0);
    if (!m_document)
        return 0;
    ZTUnknown *context = m_document->GetFactory();
    Element *element = ClientElementMgr(context).FindElement(m_element, 0);
    // A missing element also leaves variant null, so the one test below covers both.
    LLogoVariant *variant = element ? ClientLogoMgr(context).GetLogoVariant(m_variant) : nullptr;
    if (!variant)
        return 0;

    ZTKeyArr images;
    if (const int32_t rc = variant->GetImageKeys(images))
        return rc;
    ModPictPtr pictures;
    // Done before the layout is read, the dialog shown or a row written.
    if (const int32_t rc = CheckVariant(variant->GetData(), images, pictures.Get()))
        return rc;

    ZTBinary bytes, thumbnail;
    ZTRealRect bounds;
    if (const int32_t rc = ReadVariant(*variant, bytes, bounds, thumbnail))
        return rc;

    komData row;
    MakeComponentRow(variant->GetData(), m_element, bounds, m_document->GetDokKeyValue(), m_place, row);
    // Placed again for the same element, the logo gets a name of its own there.
    LBArray2 taken;
    if (const int32_t rc = element->ListComponentNames(taken))
        return rc;
    ZTWString unique;
    // Replaces the name MakeComponentRow set, starting again from the logo variant's full name
    // with the same limit of 80.
    row.kombezc = MakeUniqueName(unique, taken, variant->GetData().lvabezc, kNameLength);
    const int32_t ownVariant = m_document->GetVariantKavKeyValue();
    int32_t dialogRan = 0, createInAllVariants = 0, placeInAllVariants = 0;
    ZTKeyArr articles;
    const int32_t ask =
        (IxUtils::GetModifierKeys() & cmd_put_logo_variant_into_doc::kControl) != 0 || m_showDialog != 0;
    // Without the edit helper module the component is made directly.
    EditComponentHelperPtr helper;
    if (ask && helper) {
        ZTKeyArr locked;
        if (const int32_t rc = locked.Add(cmd_put_logo_variant_into_doc::kLockCategory))
            return rc;
        // The dialog works with a yes or no for local; the answer is turned back into a project
        // variant key below.
        int32_t local = row.komkavkeyi != 0 ? 1 : 0;
        int32_t boxLocal = 0, boxCreate = 0, boxPlace = 0;
        const int32_t rc =
            helper->EditComponent(cmd_put_logo_variant_into_doc::kNewComponentTitle, element, locked, row, articles,
                                  local, createInAllVariants, placeInAllVariants, boxLocal, boxCreate, boxPlace);
        // Cancelling is a normal end: nothing has been written yet, and m_created is still empty.
        if (rc == ZTErr::CMDCANC)
            return 0;
        if (rc != 0)
            return rc;
        dialogRan = 1;
        // After the dialog a local component takes the document's project variant, where
        // MakeComponentRow had taken the element's.
        row.komkavkeyi = local ? ownVariant : 0;
        if (row.kompfls != 0) {
            // An internet-only component is made but never placed.
            row.komdokkeyi = 0;
            row.komplas = 0;
            ZTDiscard(IxModalAlert(GetTextById(kTextInternetOnly), IxAlertOk, 0, IxAlertOk), "OK is the only answer");
        }
    }
    // The wish to place has to be read before the row is cleared. The row is stored as unplaced,
    // and placing follows once the rows exist.
    const int32_t placeAfterwards = row.komplas != 0;
    row.komplas = 0;
    row.komdokkeyi = 0;
    row.komordi = 0;
    row.komsnrs = 0;

    // The rows of every variant in one transaction: a failure half-way leaves none of them.
    const int32_t rc = ComponentVariantRows::InTransaction(m_document->GetFactory(), [&]() -> int32_t {
        if (const int32_t failed =
                Create(row, row.komkavkeyi != 0 ? ownVariant : 0, bytes, thumbnail, images, articles))
            return failed;
        // A global component already counts for the other project variants, so only a local one
        // goes on to them.
        if (m_created.komkeyi == 0 || row.komkavkeyi == 0)
            return 0;
        return CreateInOtherVariants(row, variant->GetData(), ownVariant, dialogRan ? &createInAllVariants : nullptr);
    });
    if (rc != 0) {
        // The transaction took the rows back, so a key set inside it would name a component that
        // does not exist.
        m_created = komKeyObj(0, 0);
        return rc;
    }
    if (m_created.komkeyi == 0)
        return 0;

    ModCompUIPtr module;
    if (module && placeAfterwards) {
        // Only the dialog can have answered whether to place in all variants, so that flag goes
        // along with PlaceComponent alone.
        if (dialogRan) {
            if (const int32_t rc = module->PlaceComponent(GetTarget(), *m_document, m_created, placeInAllVariants,
                                                          m_hasPosition ? &m_position : nullptr))
                return rc;
        } else {
            ZTObjArr placed;
            if (const int32_t rc = placed.Add(m_created))
                return rc;
            if (const int32_t rc =
                    module->PlaceComponents(GetTarget(), *m_document, placed, m_hasPosition ? &m_position : nullptr))
                return rc;
        }
    }
    // The new component's items may name section swatches the document has not coloured yet.
    if (ModSectionColorPtr colours; colours)
        if (const int32_t rc = colours->SetSectionColors(GetTarget(), 1))
            return rc;
    // The mark depends on whether the component made is local to a project variant (1) or global
    // (0).
    CompressionMark::Set(*m_document, m_created.komkavkeyi != 0 ? 1 : 0);
    return 0;
}
