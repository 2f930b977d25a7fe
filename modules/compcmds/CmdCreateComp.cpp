/*
 * Do prepares a layout, a thumbnail and a list of image keys in a Built, has the component manager
 * create the component from them, and then places and selects the result in the document. The
 * content comes from FromTemplate when a template is set, from FromImage for a picture component
 * without one, and stays empty otherwise. Both also complete m_row, so they must run before
 * CreateComponent. The later steps, from PlaceAndSelect to PostCreated, work on the keys in
 * m_created.
 */
#include "modules/compcmds/CmdCreateComp.h"
#include "app/core/ModPictUIPtr.h"
#include "app/core/MessageIds.h"
#include "modules/compcmds/PlaceholderSelectionCheck.h"
#include "modules/compcmds/TemplateImageSlugs.h"

#include "app/contracts/IModContext.h"
#include "app/contracts/IModPict.h"
#include "app/contracts/IModVgb.h"
#include "app/core/KeyMessage.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/core/ModVgbPtr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/value/ZTStruct.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/kavData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxLayObj.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/ZTObjectBlob.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/CmdPutCompIntoDoc.h"
#include "modules/compcmds/CmdSelectComp.h"
#include "modules/compcmds/CompressionMark.h"
#include "modules/compcmds/ComponentLayoutStore.h"

#include <new>

namespace cmd_create_comp {

constexpr int32_t kTextId = 63;
constexpr int32_t kNumber = 11;
// A picture box, drawn as a rectangle.
constexpr int16_t kPictureBox = 2;
constexpr int16_t kRectangle = 1;
// The edition that keeps new pictures' high-resolution files on the file server, and that kind.
constexpr int16_t kServerFileEdition = 13;
constexpr int32_t kHighResolution = 2;
// The array must hold komKeyObj entries, as the cast does not check; the reference points to the
// array's own entry.
const komKeyObj &CreatedAt(const ZTObjArr &keys, int32_t i) {
    return *static_cast<const komKeyObj *>(keys.GetAt(i));
}

} // namespace cmd_create_comp

// What the run hands to the component manager.
struct CmdCreateComp::Built {
    ZTBinary layout;
    ZTBitMapRef thumbnail;
    ZTBinary thumbnailBytes;
    // Stays 0 unless thumbnailBytes got content; Do then hands null instead of an empty thumbnail
    // to CreateComponent.
    int32_t withThumbnail = 0;
    // Used twice: CreateComponent gets these keys, and LinkImages assigns them to the element.
    ZTKeyArr images;
    // Tells a cancel at the placeholder question apart from the same error code coming from
    // another step.
    int32_t placeholdersCancelled = 0;
};

CmdCreateComp::CmdCreateComp(IModuleApp *app) : CompCommand(app, cmd_create_comp::kTextId, cmd_create_comp::kNumber) {}

int32_t CmdCreateComp::Do() {
    // Keys of an earlier run must not stay behind, since the steps below go over all of m_created.
    m_created.Reset(0);
    DataModelFactory *factory = GetFactory();
    ClientElementMgr elements(factory);
    const Element *element = elements.FindElement(m_element, 0);
    // Kept apart because m_row.komplas may be reset to 0 below, while PlaceAndSelect goes by what
    // the caller asked for.
    const int16_t requestedPlacement = m_row.komplas;
    // Without the element nothing is created, and the result is just that of the change message.
    if (!element)
        return PostComponentsChanged();
    if (m_article.artkeyi != 0 && !element->HasArticle(m_article))
        m_article = artKeyObj();

    Built built;
    // Declared after built and so destroyed before it, while the bitmap it refers to still exists.
    ReleasedBitmap released{built.thumbnail};
    if (m_template.kypkeyi != 0) {
        const int32_t rc = FromTemplate(built);
        // The user left the placeholders' question: nothing is made.
        if (rc == ZTErr::CMDCANC && built.placeholdersCancelled)
            return PostComponentsChanged();
        // A template that is gone still has the palettes told before its error.
        if (rc == VESKNGERR_KYP_NOTFOUND)
            ZTDiscard(PostComponentsChanged(), "the missing template is the error to give");
        if (rc)
            return rc;
    } else if (m_row.komtyps == kPictureComponent) {
        if (const int32_t rc = FromImage(built))
            return rc;
    }

    // A document whose variant does not match its template gets no placed rows; the document key
    // asked for is given after that reset.
    if (m_document && !m_document->VariantMatchesTemplate()) {
        m_row.komplas = 0;
        m_row.komdokkeyi = 0;
    }
    if (m_document && m_setDocumentKey)
        m_row.komdokkeyi = m_document->GetDokKeyValue();

    ClientComponentMgr components(factory);
    ZTObjArr created;
    // Thumbnail, further keys and images are optional and go as null when there are none.
    if (const int32_t rc = components.CreateComponent(
            m_row, m_variants, built.layout, created, 0, built.withThumbnail ? &built.thumbnailBytes : nullptr,
            m_furtherKeys.GetCount() ? &m_furtherKeys : nullptr, built.images.GetCount() ? &built.images : nullptr))
        return rc;
    if (const int32_t rc = m_created.CopyFrom(created))
        return rc;
    if (m_createdOut)
        if (const int32_t rc = m_createdOut->CopyFrom(created))
            return rc;

    // Placing, linking and marking need a document; without one the component is created but not
    // placed, and its images are not assigned to the element.
    if (m_document) {
        if (const int32_t rc = PlaceAndSelect(GetTarget(), requestedPlacement))
            return rc;
        if (const int32_t rc = LinkImages(*element, built.images))
            return rc;
        CompressionMark::SetForCreated(*m_document, m_created);
    }
    if (const int32_t rc = PostComponentsChanged())
        return rc;
    // Comes last, so the new component is announced only after each earlier step has succeeded.
    PostCreated();
    return 0;
}

// Works on the template's layout in memory: placeholders are checked, images replaced and the
// component's own image put in before WriteObject turns the layout into the bytes of built.layout.
// A change to the layout after that call would not reach the created component.
int32_t CmdCreateComp::FromTemplate(Built &built) {
    ClientCompTemplateMgr templates(GetFactory());
    CompTemplate *found = templates.GetCompTemplate(m_template, 0, 0);
    if (!found)
        return VESKNGERR_KYP_NOTFOUND;
    const kypData &kyp = found->GetData();
    IxLayObj layout;
    ZTStruct *data = layout.GetData();
    if (!data)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = found->ReadContent(*data))
        return rc;
    // Asked before m_row is touched, so a cancel leaves the row as the caller set it.
    if (const int32_t rc = CheckPlaceholders(layout)) {
        built.placeholdersCancelled = rc == ZTErr::CMDCANC ? 1 : 0;
        return rc;
    }
    // Parallel lists: the image at a position in replaced gives way to the one at the same
    // position in replacing.
    ZTKeyArr replaced, replacing;
    if (const int32_t rc =
            TemplateImageSlugs::ResolveArchive(layout, cmd_create_comp::kPictureBox, replaced, replacing))
        return rc;
    m_row.komkypkeyi = kyp.kypkeyi;
    int32_t image = 0;
    if (m_row.komtyps == kPictureComponent) {
        // A picture component shows its own image, else the template's (or what replaced it).
        image = m_row.komlf1i ? m_row.komlf1i : kyp.kyplf2i;
        // With komlf1i 0, a template image 500 and 500 replaced by 812, the image becomes 812. The
        // row gets 812 as its image and, as that differs from the template's 500, the kNeverPlaced
        // flag. Had nothing been replaced, the image would be 500 and no flag would be added.
        if (const int32_t at = replaced.Find(image); at >= 0)
            image = replacing.GetAt(at);
        m_row.komlf1i = image;
        m_row.komlf3i = kyp.kyplf1i;
        if (image != kyp.kyplf2i)
            m_row.komflgi |= kNeverPlaced;
        // An image key of 0 leaves the layout's pictures as the template has them.
        if (image)
            if (const int32_t rc = ShowImageInFirstPicture(layout, image))
                return rc;
    }
    if (const int32_t rc = ClientBlobMgr(GetFactory()).WriteObject(*data, built.layout))
        return rc;
    if (const int32_t rc = found->ReadThumbnailBoth(built.thumbnail, built.thumbnailBytes))
        return rc;
    // The bytes decide, not the bitmap: a template without thumbnail bytes gives a component
    // without a thumbnail.
    built.withThumbnail = built.thumbnailBytes.GetSize() > 0 ? 1 : 0;
    // Every image the layout shows, the template's own pictures beside the component's image.
    return layout.CollectSlugIds(built.images);
}

int32_t CmdCreateComp::ShowImageInFirstPicture(IxLayObj &layout, int32_t image) {
    IxUIDRefList items;
    if (const int32_t rc = layout.GetPageItemRefs(items, cmd_create_comp::kPictureBox))
        return rc;
    // A layout without a picture box is no error; the image then stands in the row only.
    return items.GetCount() > 0 ? TemplateImageSlugs::SetPlaced(layout, *items.GetAt(0), image) : 0;
}

// Null stands for no selection and removes one that was set before.
void CmdCreateComp::SetPlaceholderSelection(const PlaceholderKeySet *selection) {
    if (selection)
        ZTDiscard(m_placeholders.Assign(*selection), "assigning keys cannot fail");
    else
        m_placeholders.Clear();
}

int32_t CmdCreateComp::CheckPlaceholders(IxLayObj &layout) {
    return CheckPlaceholderSelection(m_placeholders, layout);
}

int32_t CmdCreateComp::FromImage(Built &built) {
    using namespace cmd_create_comp;
    const int32_t image = m_row.komlf1i;
    // A picture component may be created without an image; it then gets no layout, no thumbnail
    // and nothing to link.
    if (image == 0)
        return 0;
    // Recorded before the picture module is asked for, so the image is passed on and linked even
    // when that module is not there.
    if (const int32_t rc = built.images.Add(image))
        return rc;
    int32_t width = 0, height = 0, xResolution = 0, yResolution = 0;
    ModPictPtr pictures;
    // Without the module the four values stay 0, which leads into the branch below for an image
    // that cannot be fitted.
    if (pictures) {
        if (const int32_t rc = pictures->GetPixelSizeAndResolution(image, width, height, xResolution, yResolution))
            return rc;
    }
    // An image that tells no size or resolution cannot be fitted: the placing sizes its box
    // when it is first placed.
    if (width && height && xResolution && yResolution) {
        m_row.komlf3i = CentralConfig(GetFactory()).GetDefaultImageBoxScaling();
    } else {
        m_row.komlf3i = 0;
        m_row.komflgi |= kNeverPlaced;
    }
    // The row is complete at this point; the layout and the thumbnail need the module.
    if (!pictures)
        return 0;
    // The component shows the image in a picture box of the image's size, its preview as the
    // thumbnail.
    if (const int32_t rc = pictures->GetPreviewBitmap(image, built.thumbnail))
        return rc;
    // Version and kind of the placement file go into the slug below, next to the image key.
    int16_t version = 0, kind = 0;
    if (const int32_t rc = pictures->GetPlacementFile(image, version, kind))
        return rc;
    double points = 0, pointsHigh = 0;
    if (const int32_t rc = pictures->GetImageSize(image, points, pointsHigh))
        return rc;
    IxLayObj layout;
    ZTStruct *data = layout.GetData();
    if (!data)
        return ZTErr::ALLOCERR;
    // The rectangle starts at the origin and takes the image's size: values of 300 and 200 give
    // ZTRealRect(0, 0, 300, 200). Shape and slug are set before the box is added, and the layout
    // is written to bytes only once it holds the box.
    IxBox box(layout.GetLibType());
    if (const int32_t rc = box.SetShape(ZTRealRect(0, 0, points, pointsHigh), kPictureBox, kRectangle))
        return rc;
    IxBldSlug slug(image, kind, version);
    if (const int32_t rc = box.SetSlug(slug))
        return rc;
    if (const int32_t rc = layout.AddBox(box))
        return rc;
    if (const int32_t rc = ClientBlobMgr(GetFactory()).WriteObject(*data, built.layout))
        return rc;
    // An image without a preview is still created, just without a thumbnail.
    if (!built.thumbnail.IsEmpty() && built.thumbnail.GetBitMap()) {
        if (const int32_t rc = WriteObjectToBlob(*built.thumbnail.GetBitMap(), built.thumbnailBytes))
            return rc;
        built.withThumbnail = 1;
    }
    // This edition keeps the high-resolution file of every new picture on the file server.
    if (CentralConfig(GetFactory()).IsCustomer(kServerFileEdition))
        return pictures->EnsureServerFile(image, kHighResolution);
    return 0;
}

// Goes over the created components, reads each layout back and assigns the collected images to the
// element when the component is a picture. The first component that is missing or cannot be read
// ends the loop with its error.
int32_t CmdCreateComp::LinkImages(const Element &element, const ZTKeyArr &images) {
    using namespace cmd_create_comp;
    ClientComponentMgr components(GetFactory());
    bool linked = false;
    for (int32_t i = 0; i < m_created.GetCount(); ++i) {
        LComponent *component = components.FindComponent(CreatedAt(m_created, i), 0);
        if (!component)
            return VESKNGERR_KOM_NOTFOUND;
        // Its layout is read back as stored: a component the database does not give back whole
        // is not linked nor announced.
        ZTBinary stored;
        if (const int32_t rc = component->LoadLayoutBinary(stored))
            return rc;
        // A picture component's images become the element's.
        if (component->GetData().komtyps == kPictureComponent && images.GetCount() > 0) {
            if (const int32_t rc = element.AssignImages(images))
                return rc;
            linked = true;
        }
        if (linked) {
            // The message names the element, not the component, because it is the element's set of
            // images that changed.
            const proKeyObj key = element.GetKey();
            KeyMessage message(MessageIds::kElementImagesChanged, key.prokeyi, key.prokavkeyi);
            ZTDiscard(IxMsgUtils::PostDataMessage(MessageIds::kElementImagesChanged, message, ZTWString()),
                      "the message only asks the palettes to show the element's images");
        }
    }
    return 0;
}

int32_t CmdCreateComp::PlaceAndSelect(const IxUIDRef &target, int16_t requestedPlacement) {
    // Tests the placement asked for, since Do may have cleared the one in m_row. A row with a
    // nonzero kompfls is not placed here.
    if (!requestedPlacement || m_row.kompfls != 0)
        return 0;
    const int32_t own = m_document->GetVariantKavKeyValue();
    for (int32_t i = 0; i < m_created.GetCount(); ++i) {
        const komKeyObj key = cmd_create_comp::CreatedAt(m_created, i);
        // Only the first key that is global or of the document's own variant is placed and
        // selected. With own variant 7 and created keys of variants 9, 0 and 7, the first is
        // skipped, the second is placed, and the third is not reached.
        if (key.komkavkeyi != 0 && key.komkavkeyi != own)
            continue;
        if (const int32_t rc = PlaceComp(target, *m_document, key))
            return rc;
        // Follows the placing, because the component has to be in the document before it can be
        // selected there.
        return SelectComp(target, *m_document, key);
    }
    return 0;
}

int32_t CmdCreateComp::PlaceComp(const IxUIDRef &target, Document &document, const komKeyObj &key) {
    auto *put = new (std::nothrow) CmdPutCompIntoDoc(GetApp());
    if (put) {
        put->SetDocument(&document);
        put->SetComponent(key);
        put->SetAllVariants(m_placeInAllVariants);
        // Without a position from the caller none is passed on, and the place command goes by its
        // own rules.
        if (m_positionGiven)
            put->SetPosition(m_position);
    }
    return RunNested(target, put);
}

int32_t CmdCreateComp::SelectComp(const IxUIDRef &target, Document &document, const komKeyObj &key) {
    auto *select = new (std::nothrow) CmdSelectComp(GetApp());
    if (select) {
        select->SetDocument(&document);
        select->SetComponent(key);
    }
    return RunNested(target, select);
}

void CmdCreateComp::PostCreated() const {
    if (m_created.GetCount() == 0)
        return;
    // Of several created components the first one stands for all, in the message as well as in the
    // context below.
    const komKeyObj first = cmd_create_comp::CreatedAt(m_created, 0);
    KeyMessage message(MessageIds::kComponentCreated, first.komkeyi, first.komkavkeyi);
    ZTDiscard(IxMsgUtils::PostDataMessage(MessageIds::kComponentCreated, message, ZTWString()),
              "the message only asks the palettes to show the new component; it is created");
    // The context module is optional; without it the message alone tells of the new component.
    ModContextPtr context;
    if (context) {
        ZTObjArr keys;
        if (keys.Add(first) == 0)
            context->SetComponents(keys, 0);
    }
}
