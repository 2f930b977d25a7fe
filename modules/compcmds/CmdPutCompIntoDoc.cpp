/*
 * Puts one component's layout on the pages of the target document and records the placement.
 * PutIntoDoc finds the component and its element, takes the caller's layout or the stored one,
 * prepares it in memory (asset image, slugs, correction marks), places it, and then works on the
 * created items and the data rows. Fields such as m_newPicture, m_order and m_otherVariants carry
 * results from one step to a later one, so the steps depend on their order. Undo and Redo leave
 * page items alone and only set placement records from what the last run saved.
 */
#include "modules/compcmds/PdfPlacementFlags.h"
#include "modules/compcmds/CmdPutCompIntoDoc.h"

#include "app/contracts/ConfigData.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/core/ModSectionColorPtr.h"
#include "app/core/ModTablePtr.h"
#include "app/core/UnattendedWork.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "host/values/records/BriefingSlug.h"
#include "host/values/records/CorrectionMark.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "app/core/PageGeometry.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/misc/ZTConfig.h"
#include "datamodel/proData.h"
#include "host/values/records/KomSlug.h"
#include "base/core/misc/ZTRealRect.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "modules/compcmds/AssetBoxSizing.h"
#include "modules/compcmds/ComponentKinds.h"
#include "modules/compcmds/ComponentLayoutStore.h"
#include "modules/compcmds/PlacedFieldsUpdate.h"
#include "modules/checks/OversetCommands.h"
#include "ix/objects/IxLayObjUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementSelector.h"
#include "managers/objects/LComponent.h"
#include "base/io/config/ZTWConfig.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"

#include "base/core/object/ZTErrors.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace cmd_put_comp_into_doc {

// The new picture box of an asset: box type 2, a rectangle.
constexpr int16_t kPictureBox = 2;
constexpr int16_t kRectangle = 1;
// Every page item of a layout object.
constexpr int32_t kAnyItem = -1;
// The customer edition whose new asset boxes fit their element.
constexpr int16_t kFitToElementEdition = 4;
// An element whose components were placed.
constexpr int16_t kElementPlaced = 2;

// Names in trace lines: 8-bit, at most 1000 characters.
ZTString Narrow(const ZTWString &text) {
    // The cut is counted in wide characters, before the conversion, so only the part that is kept
    // gets converted.
    return ZTWideToString(text.GetLength() > 1000 ? text.Mid(0, 1000) : text, 0);
}

} // namespace cmd_put_comp_into_doc

using cmd_put_comp_into_doc::Narrow;

// Text overflow is resolved unless the caller switches it off.
CmdPutCompIntoDoc::CmdPutCompIntoDoc(IModuleApp *app) : PutComponentCommand(app, 1) {}

// A failed read or a missing section leaves m_centreImage as it was. It has to run before
// PutIntoDoc, because MakeAssetBox hands the value on when it sizes a new box.
void CmdPutCompIntoDoc::ReadCentreImage() {
    ZTWConfig *central = nullptr;
    if (ClientCentralConfigMgr(GetFactory()).GetSection("VESK", central, 0) != 0 || !central)
        return;
    central->SetSectionA("Components", 0);
    // The field keeps its value when the key is not there.
    central->GetBool("CenterImageWhenScaling", m_centreImage, m_centreImage);
}

// Nothing to place counts as success: PutIntoDoc then returns 0 with an empty list, and the
// message is still posted if there is a document. An error returns before the item lists are
// replaced and before the count pointer is let go.
int32_t CmdPutCompIntoDoc::Do() {
    ReadCentreImage();
    IxUIDRefList created;
    const int32_t rc = PutIntoDoc(created);
    if (rc)
        return rc;
    if (const int32_t copied = m_newItems.CopyFrom(created))
        return copied;
    if (m_newItemsOut) {
        if (const int32_t copied = m_newItemsOut->CopyFrom(created))
            return copied;
    }
    // The caller's count lives only through its own run: written once, then let go.
    if (m_overflowCountOut)
        *m_overflowCountOut = m_overflowCount;
    m_overflowCountOut = nullptr;
    if (!m_document)
        return 0;
    return PostComponentsChanged();
}

int32_t CmdPutCompIntoDoc::PutIntoDoc(IxUIDRefList &created) {
    // Reset before the first early return, so that a run which places nothing reports no items, no
    // order and no overflow from the run before.
    created.SetSize(0);
    m_order = -1;
    m_overflowCount = 0;
    const IxUIDRef target = GetTarget();
    // A local object, so it lasts over every return path below.
    const QuietWhileUnattended quiet(GetLayObjErrHandler(target));
    if (!m_document)
        return 0;
    DataModelFactory *factory = GetFactory();
    ClientComponentMgr components(factory);
    LComponent *component = components.FindComponent(m_component, 0);
    if (!component)
        return 0;
    // Taken as a copy before anything is recorded: the old placement state is read from it further
    // down, and later steps keep working with the values found here.
    const komData row = component->GetData();
    ClientElementMgr elements(factory);
    // The element may have its row under the document's own key or only under that of its variant,
    // and the own key is tried first. With neither, nothing is placed and the result is 0.
    Element *element = elements.FindElement(proKeyObj(row.komprokeyi, m_document->GetKavKeyValue()), 0);
    if (!element)
        element = elements.FindElement(proKeyObj(row.komprokeyi, m_document->GetVariantKavKeyValue()), 0);
    if (!element)
        return 0;
    IxLayObj layout(m_layout ? m_layout->GetLibType() : IxHostKind::Host);
    if (m_layout)
        layout = *m_layout;
    // Without a layout from the caller the component's stored one is placed.
    if (layout.IsEmpty())
        if (const int32_t rc = ComponentLayoutStore::ReadStored(*component, layout))
            return rc;
    // Collected before the asset's image is put into the layout, which is why CheckExpiry gets
    // that image as a separate argument. The same keys are stored on the component after the
    // write-back.
    ZTKeyArr images;
    if (const int32_t rc = layout.CollectSlugIds(images))
        return rc;
    // 0 stands both for a component that is no asset and for an asset without an image; either way
    // the whole image part below is skipped.
    const int32_t assetImage = row.komtyps == CompKind::Asset ? row.komlf1i : 0;
    if (const int32_t rc = CheckExpiry(images, assetImage))
        return rc;
    m_newPicture = 0;
    if (assetImage != 0) {
        // A local copy, because the edition test below may switch fitting on for this run without
        // changing the caller's setting.
        int32_t fitToElement = m_fitToElement;
        IxBldSlug picture(assetImage);
        if (const int32_t rc = AssetImageSlug(assetImage, picture))
            return rc;
        // One of three places that set m_newPicture; ShowAssetImage and MakeAssetBox are the
        // others. If any of them does, FitAssetImages runs once the items are on the page.
        if (component->GetFlagBit3()) {
            m_newPicture = 1;
            Trace("Component was never placed");
        }
        // An asset with no layout gets a new box built for its image. One that has a layout keeps
        // it, and only the image shown in it is exchanged where needed.
        if (layout.IsEmpty()) {
            if (const int32_t rc = MakeAssetBox(row, picture, layout))
                return rc;
            if (CentralConfig(factory).IsCustomer(cmd_put_comp_into_doc::kFitToElementEdition))
                fitToElement = 1;
        } else if (const int32_t rc = ShowAssetImage(picture, layout)) {
            return rc;
        }
        if (fitToElement) {
            if (const int32_t rc = FitImageBoxToElement(layout, *element))
                return rc;
        }
    }
    // Still empty here when a component other than an asset has no stored layout, or when
    // MakeAssetBox found no picture module. Nothing is placed then, and it is no error.
    if (layout.IsEmpty())
        return 0;

    int32_t pageNumber = 1;
    ZTRealPoint point;
    // A position from the caller is used as it stands, and PlaceAtPoint is asked only for the page
    // number. Otherwise the page geometry works out both page and point, and only then do
    // m_pageShift and m_keepInPage play a part.
    if (m_positionGiven) {
        IxLayObjInfo place;
        if (const int32_t rc = IxLayObjUtils::PlaceAtPoint(target, m_position, place))
            return rc;
        pageNumber = place.GetPageNum();
        point = m_position;
    } else if (const int32_t rc = PageGeometry::GetComponentPlacePoint(target, *m_document, component, *element, layout,
                                                                       m_pageShift, pageNumber, point, m_keepInPage)) {
        return rc;
    }

    // Kept for Undo, which hands it back as the component's earlier state.
    m_oldPlacement = row.komplas;
    // The slug ties the items to this row by its component, element and variant keys. It is set
    // while the layout is still in memory, so the items carry it from the moment they are placed.
    KomSlug slug(row.komkeyi, row.komprokeyi, row.komkavkeyi, row.komkypkeyi, row.komtyps, row.komvnrs);
    if (const int32_t rc = layout.SetSlugOnAll(slug))
        return rc;
    // A stored layout's briefings are not the placed component's.
    BriefingSlug briefing;
    if (const int32_t rc = layout.SetSlugOnAll(briefing))
        return rc;

    if (const int32_t rc = StripForeignCorrections(row.komkeyi, layout))
        return rc;

    // Stays null when the section colour module is not there, and PutLayObj is then called without
    // a replace handler.
    IxLayObjReplaceHandler *sectionColours = nullptr;
    ModSectionColorPtr colours;
    if (colours)
        sectionColours = colours->GetReplaceHandler(target, m_component, 1);
    {
        char line[1200];
        // Both names together may be longer than the buffer; snprintf then cuts the line and still
        // ends it with a zero.
        std::snprintf(line, sizeof line,
                      "CmdPutCompIntoDoc::PutIntoDoc(): putting component into doc \"%s\", key = (%ld,%ld), element "
                      "\"%s\" (%ld)",
                      Narrow(component->GetName()).GetText(), static_cast<long>(row.komkeyi),
                      static_cast<long>(row.komkavkeyi), Narrow(element->GetData().probezc).GetText(),
                      static_cast<long>(row.komprokeyi));
        Trace(ZTString(line));
    }
    // The document's handler reports under this placement's name and gets its own back after.
    IxLayObjErrHandler *errors = GetLayObjErrHandler(target);
    ZTWString savedContext;
    if (errors) {
        savedContext = errors->GetContextText();
        errors->SetContextText(PlacementContext(*component, *element));
    }
    const int32_t put =
        IxLayObjUtils::PutLayObj(target, layout, 0, pageNumber, point, m_behind.GetCount() > 0 ? &m_behind : nullptr,
                                 errors, sectionColours, created);
    // Put back before the result is tested, so that a failed placement does not leave its name on
    // the handler.
    if (errors)
        errors->SetContextText(savedContext);
    if (put)
        return put;
    // From here on the items stand on the page. An error returned by a later step makes Do leave
    // without copying them to m_newItems.
    if (const int32_t rc = RemoveOversetMarksInItems(target, created))
        return rc;
    if (const int32_t rc = ClearTableSlugs(created))
        return rc;
    if (const int32_t rc = LoadPlacedImages(created))
        return rc;
    if (m_newPicture) {
        if (const int32_t rc = FitAssetImages(row, created))
            return rc;
    }
    if (const int32_t rc = PlaceCopyTexts(row, created))
        return rc;
    PlacedExtent extent;
    // Without the write-back the extent stays unknown, and the image keys stored on the component
    // are left alone.
    if (m_writeBack) {
        if (const int32_t rc = WriteBack(*component, *element, target, pageNumber, layout, created, extent))
            return rc;
        if (const int32_t rc = component->SetImageKeys(images))
            return rc;
    }

    m_otherVariants.clear();
    // Only a document with a variant file records placements per project variant, and only there
    // is the place on the page the component's own: an element document keeps the stored one.
    // The stacking order is stored whether or not the layout was written back (an update
    // re-places without).
    if (m_document->IsVariantFileDocument()) {
        m_order = StackingOrder(created);
        // Null unless a write-back ran and gave an extent, so the steps below can take the pointer
        // itself as the sign that there is a place to store.
        const PlacedExtent *written = m_writeBack && extent.known ? &extent : nullptr;
        // A global row, with variant key 0, never takes this way even if all variants are asked
        // for. It goes to MarkElementsPlaced, which deals with the elements of the variants
        // itself.
        if (m_allVariants && row.komkavkeyi != 0) {
            if (const int32_t rc = RecordInAllVariants(*component, written))
                return rc;
        } else if (m_writeBack) {
            if (written) {
                if (const int32_t rc = StoreExtent(*component, *written))
                    return rc;
            }
            if (const int32_t rc = MarkElementsPlaced(row, *element))
                return rc;
        }
        // Runs after either branch and stores the order for the document's own key on the
        // component that was placed; rows of other variants get theirs in RecordInAllVariants.
        if (const int32_t rc = component->SetOrder(m_document->GetKavKeyValue(), m_order))
            return rc;
    }
    const kavKeyObj variant = m_document->GetVariantKavKey();
    // An answer of 1 means that the component is recorded already, for instance by
    // RecordInAllVariants just above, and it is not recorded a second time.
    if (m_document->FindInVariantFiles(m_component, &variant) != 1) {
        if (const int32_t rc = m_document->SetComponentPlaced(m_component, variant, 1, 0, 0, -1))
            return rc;
    }
    // Placed afresh: the items now show the row, so the next update leaves them alone.
    component->SetTransientValue(0);
    // A text placed in a box of its own stays a text with box, no longer linked to a raw text.
    if (row.komtyps == CompKind::Text && row.komlf1i != 0)
        component->SetKindOneLink2(0);
    return FinishPlacedItems(row, target, created);
}

int32_t CmdPutCompIntoDoc::RemoveOversetMarks(const IxUIDRef &target, const IxUIDRef &story) {
    auto *command = new (std::nothrow) CmdRemoveOversetMarks;
    if (command)
        command->SetStory(story);
    return RunNested(target, command);
}

// Frames of one thread share a story, and the list of finished stories keeps the nested command to
// one run for each. Three frames of one story and one frame of another give two runs.
int32_t CmdPutCompIntoDoc::RemoveOversetMarksInItems(const IxUIDRef &target, const IxUIDRefList &items) {
    IxUIDRefList done;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        if (!IxLayObjUtils::IsTextFrame(item))
            continue;
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        // A frame whose story the host does not give carries no marks to take off.
        if (IxTextUtils::GetStoryOfFrame(item, story, start, end, length) != 0 || story.IsNull() ||
            done.Find(story) >= 0)
            continue;
        if (const int32_t rc = done.Add(story))
            return rc;
        if (const int32_t rc = RemoveOversetMarks(target, story))
            return rc;
    }
    return 0;
}

// Overflow comes last so that it is resolved on the text as the field and table updates left it.
// It concerns only texts and copy text boxes; other kinds end after the tables.
int32_t CmdPutCompIntoDoc::FinishPlacedItems(const komData &row, const IxUIDRef &target, const IxUIDRefList &created) {
    IxUIDRefList expanded;
    IxLayObjUtils::ExpandItems(created, expanded, 0);
    if (m_updateFields) {
        if (const int32_t rc = PlacedFieldsUpdate::Run(target, m_document, expanded))
            return rc;
    }
    if (m_updateTables)
        UpdateTablesInItems(target, expanded);
    if (m_resolveOverflow && (row.komtyps == CompKind::Text || row.komtyps == CompKind::CopyTextBox))
        return ResolveTextOverflowInItems(target, expanded);
    return 0;
}

// A missing table module is not an error: the tables stay as they were placed and the caller goes
// on.
void CmdPutCompIntoDoc::UpdateTablesInItems(const IxUIDRef &target, const IxUIDRefList &items) {
    ModTablePtr tables;
    if (m_document && tables)
        tables->PutComponentTablesInItems(target, items);
}

int32_t CmdPutCompIntoDoc::ResolveTextOverflowInItems(const IxUIDRef &target, const IxUIDRefList &items) {
    ModCompPtr components;
    if (!m_document || !components)
        return 0;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        if (!IxLayObjUtils::IsTextFrame(item))
            continue;
        IxUIDRef first;
        IxTextUtils::GetFirstFrame(first, item);
        // A later frame of a thread is resolved with its first one.
        if (!first.IsNull() && !(first == item))
            continue;
        int32_t resolved = 0;
        if (const int32_t rc = components->ResolveTextOverflow(target, item, &resolved))
            return rc;
        // The counter starts at 0 for each frame, so a frame in which nothing is reported adds
        // nothing. The sum reaches the caller through Do.
        if (m_countOverflow)
            m_overflowCount += resolved;
    }
    return 0;
}

// Takes off the correction marks that belong to another object, which a layout can bring along
// from elsewhere. Default marks and those of this very component stay. A story is written back
// only if one of its marks was changed.
int32_t CmdPutCompIntoDoc::StripForeignCorrections(int32_t component, IxLayObj &layout) {
    for (int32_t s = 0; s < layout.GetStoryCount(); ++s) {
        IxStory story(layout.GetLibType());
        if (const int32_t rc = layout.GetStory(s, story))
            return rc;
        bool changed = false;
        for (int32_t position = 0; position < story.GetLength();) {
            CorrectionMark mark;
            int32_t start = 0, length = 0;
            // No further mark, or a range without length, ends the search in this story.
            if (story.FindNextMark(position, start, length, mark) == 0 || length <= 0)
                break;
            if (!mark.IsDefault() && (mark.objtype != CompObjectKind || mark.objkey != component)) {
                CorrectionMark empty;
                if (const int32_t rc = story.SetMark(start, length, empty))
                    return rc;
                changed = true;
            }
            // The position must grow on each pass or the loop would not end. A mark from 10 with
            // length 5 leads on to 15; a range that ends at or before the current position moves
            // it by just one.
            position = start + length > position ? start + length : position + 1;
        }
        if (changed) {
            if (const int32_t rc = layout.SetStory(s, story))
                return rc;
        }
    }
    return 0;
}

// Without the picture module the slug names the image by its key alone; with it, the kind and
// version of the placement file are added.
int32_t CmdPutCompIntoDoc::AssetImageSlug(int32_t image, IxBldSlug &slug) {
    slug = IxBldSlug(image);
    ModPictPtr pictures;
    if (!pictures)
        return 0;
    int16_t version = 0, kind = 0;
    if (const int32_t rc = pictures->GetPlacementFile(image, version, kind))
        return rc;
    // An image whose pixels cannot be read is not placed.
    int32_t width = 0, height = 0, xResolution = 0, yResolution = 0;
    // The four values are not used further; only the return code counts here.
    if (const int32_t rc = pictures->GetPixelSizeAndResolution(image, width, height, xResolution, yResolution))
        return rc;
    slug = IxBldSlug(image, kind, version);
    return 0;
}

// Only the first picture box of the layout is looked at, and a layout without one is left as it
// is. The comparison goes by image key alone: with the same key the box keeps its slug and
// m_newPicture keeps the value the caller gave it.
int32_t CmdPutCompIntoDoc::ShowAssetImage(const IxBldSlug &image, IxLayObj &layout) {
    IxUIDRefList pictures;
    if (const int32_t rc = layout.GetPageItemRefs(pictures, cmd_put_comp_into_doc::kPictureBox))
        return rc;
    if (pictures.GetCount() == 0)
        return 0;
    const IxUIDRef first = *pictures.GetAt(0);
    IxBldSlug shown;
    if (layout.GetSlug(first, shown) == 1 && shown.GetImageKey() == image.GetImageKey())
        return 0;
    m_newPicture = 1;
    IxBldSlug asset(image);
    return layout.SetSlug(first, asset);
}

// Works only on a layout that is exactly one picture box and nothing else; any other layout is
// returned unchanged and without error. The box is made smaller if it is too large for the
// element, never larger, and is then moved to the element's position.
int32_t CmdPutCompIntoDoc::FitImageBoxToElement(IxLayObj &layout, const Element &element) {
    using namespace cmd_put_comp_into_doc;
    if (layout.CountPageItems(kAnyItem) != 1 || layout.CountPageItems(kPictureBox) != 1)
        return 0;
    IxUIDRefList pictures;
    if (const int32_t rc = layout.GetPageItemRefs(pictures, kPictureBox))
        return rc;
    if (pictures.GetCount() != 1)
        return 0;
    const IxUIDRef item = *pictures.GetAt(0);
    IxBox box(layout.GetLibType());
    if (const int32_t rc = layout.GetPageItem(item, box))
        return rc;
    ZTRealRect frame;
    box.GetBounds(frame);
    const double boxWidth = frame.right - frame.left, boxHeight = frame.bottom - frame.top;
    double width = 0, height = 0;
    element.GetSize(width, height);
    if (width > 0 && height > 0 && boxWidth > 0 && boxHeight > 0 && (width < boxWidth || height < boxHeight)) {
        // The smaller ratio makes both sides fit and keeps the proportions. A box of 200 by 100 in
        // an element of 100 by 80 gives min(0.5, 0.8) = 0.5, so it becomes 100 by 50, and an image
        // scale of 0.8 becomes 0.4.
        const double scale = std::min(width / boxWidth, height / boxHeight);
        IxBldSlug image;
        double imageWidth = 0, imageHeight = 0;
        ModPictPtr pictures;
        // Without the module or an image in the box, the image size is passed on as 0 by 0.
        if (pictures && box.GetSlug(image) == 1 && image.GetImageKey() != 0) {
            if (const int32_t rc = pictures->GetImageSize(image.GetImageKey(), imageWidth, imageHeight))
                return rc;
        }
        double scaleX = 1, scaleY = 1;
        box.GetImageScale(scaleX, scaleY);
        box.SetSize(boxWidth * scale, boxHeight * scale);
        box.SetImageScale(scaleX * scale, scaleY * scale, imageWidth, imageHeight);
        // Read again because the move below is measured from the left and top edges as they are
        // after the resizing.
        box.GetBounds(frame);
    }
    double x = 0, y = 0;
    element.GetPosition(x, y);
    // Also done for a box that fitted from the start: one at (10, 20) for an element at (50, 60)
    // moves by (40, 40).
    box.MoveBy(ZTRealPoint(x - frame.left, y - frame.top), 0);
    return layout.SetPageItem(item, box);
}

// Builds the box step by step and adds it to the layout last, so an error on the way leaves the
// layout as it came. Without the picture module it returns 0 and the layout stays empty, which
// makes the caller place nothing.
int32_t CmdPutCompIntoDoc::MakeAssetBox(const komData &row, const IxBldSlug &picture, IxLayObj &layout) {
    ModPictPtr pictures;
    if (!pictures)
        return 0;
    double width = 0, height = 0;
    if (const int32_t rc = pictures->GetImageSize(row.komlf1i, width, height))
        return rc;
    // Without the settings module the box keeps the image's size (limit off, 300 pt).
    int32_t limited = 0;
    double largest = 300.0;
    ModConfigPtr settings;
    // The settings pointer is tested before it is used, so a missing module and missing data both
    // end with the defaults above. An empty size setting also counts as 300.
    if (const ConfigData *data = settings ? settings->GetConfigData() : nullptr) {
        limited = data->BoxMaxSizeSet;
        largest = data->BoxMaxSize.IsEmpty() ? 300.0 : std::atof(data->BoxMaxSize.GetText());
    }
    const AssetBox sized = AssetBoxSizing::Compute(width, height, limited, largest, row.komlf3i, m_centreImage);
    IxBox box(layout.GetLibType());
    if (const int32_t rc = box.SetShape(ZTRealRect(0, 0, sized.width, sized.height), cmd_put_comp_into_doc::kPictureBox,
                                        cmd_put_comp_into_doc::kRectangle))
        return rc;
    if (!m_boxName.IsEmpty())
        box.SetName(m_boxName);
    if (const int32_t rc = pdf_placement_flags::Apply(*pictures.Get(), box))
        return rc;
    IxBldSlug image(picture);
    if (const int32_t rc = box.SetSlug(image))
        return rc;
    // FitContent gets the size of the image, not that of the box, which may have come out smaller.
    if (sized.fitted) {
        if (const int32_t rc = box.FitContent(static_cast<uint32_t>(sized.fitAction), width, height))
            return rc;
    }
    m_assetFitAction = sized.fitAction;
    m_newPicture = 1;
    char line[80];
    std::snprintf(line, sizeof line, "Fit pict to new box with action %ld", static_cast<long>(sized.fitAction));
    Trace(ZTString(line));
    return layout.AddBox(box);
}

// Goes through the document's variants and, for each, through the linked variant keys, or just the
// variant itself if none are linked. Two document variants with three linked keys give up to six
// records, without links up to two. Every record made is noted in m_otherVariants for Undo and
// Redo.
int32_t CmdPutCompIntoDoc::RecordInAllVariants(LComponent &component, const PlacedExtent *extent) {
    ZTObjArr variants;
    if (const int32_t rc = m_document->GetKavKeys(variants))
        return rc;
    // The variants the document's catalogue document links; without any, each of the document's
    // project variants places its own row of the component.
    ZTObjArr listed;
    if (const int32_t rc = DocumentMgr(GetFactory()).GetLinkedVariantKeys(m_document->GetDvfKey(), listed))
        return rc;
    const komData row = component.GetData();
    const kavKeyObj fileVariant = m_document->GetVariantKavKey();
    DataModelFactory *factory = GetFactory();
    ClientComponentMgr components(factory);
    ClientElementMgr elements(factory);
    for (int32_t i = 0; i < variants.GetCount(); ++i) {
        const auto *variant = dynamic_cast<const kavKeyObj *>(variants.GetAt(i));
        if (!variant)
            continue;
        const int32_t count = listed.GetCount() > 0 ? listed.GetCount() : 1;
        for (int32_t j = 0; j < count; ++j) {
            const auto *rowVariant = listed.GetCount() > 0 ? dynamic_cast<const kavKeyObj *>(listed.GetAt(j)) : variant;
            if (!rowVariant)
                continue;
            const komKeyObj key(row.komkeyi, rowVariant->kavkeyi);
            LComponent *other = components.FindComponent(key, 0);
            // A pair that has no row, or is recorded already, is left out of m_otherVariants as
            // well, so that Undo does not take back a placement this run did not make.
            if (!other || m_document->FindInVariantFiles(key, variant) == 1)
                continue;
            // The placed row takes the written-back place; another row takes it when the position
            // was given or the row was never placed, else it keeps its own.
            if (extent && (key.komkavkeyi == row.komkavkeyi || m_positionGiven || other->GetPlacementState() == 0)) {
                if (const int32_t rc = StoreExtent(*other, *extent))
                    return rc;
            }
            if (m_writeBack) {
                if (Element *element = elements.FindElement(proKeyObj(row.komprokeyi, key.komkavkeyi), 0))
                    ZTDiscard(element->SetPfg(cmd_put_comp_into_doc::kElementPlaced),
                              "the change is recorded on the element itself");
            }
            // Has to be read before SetComponentPlaced, since Undo gives this value back to the
            // row.
            const int16_t before = other->GetPlacementState();
            if (const int32_t rc = m_document->SetComponentPlaced(key, *variant, 1, 0, 0, -1))
                return rc;
            // Entered only once the record has succeeded, so the list holds nothing that was not
            // done.
            m_otherVariants.push_back({key, *variant, before});
            // The order was taken from the items on this document's pages, so it is stored only in
            // the pass for the document's own variant.
            if (variant->kavkeyi == fileVariant.kavkeyi) {
                if (const int32_t rc = other->SetOrder(key.komkavkeyi, m_order))
                    return rc;
            }
        }
    }
    return 0;
}

// A local row marks just the element it was given. A global row has no variant of its own, so the
// elements the selector finds for its element key are marked instead.
int32_t CmdPutCompIntoDoc::MarkElementsPlaced(const komData &row, Element &element) {
    if (row.komkavkeyi != 0) {
        ZTDiscard(element.SetPfg(cmd_put_comp_into_doc::kElementPlaced),
                  "the change is recorded on the element itself");
        return 0;
    }
    ClientElementMgr elements(GetFactory());
    ZTObjArr keys;
    if (const int32_t rc = elements.SelectElements(ElementSelector(row.komprokeyi, 0), keys, 0))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const proKeyObj *>(keys.GetAt(i));
        // A key of another type, or one whose element is not found, is passed over without an
        // error.
        if (Element *variant = key ? elements.FindElement(*key, 0) : nullptr)
            ZTDiscard(variant->SetPfg(cmd_put_comp_into_doc::kElementPlaced),
                      "the change is recorded on the element itself");
    }
    return 0;
}

int32_t CmdPutCompIntoDoc::ClearTableSlugs(const IxUIDRefList &created) {
    IxUIDRefList expanded;
    IxLayObjUtils::ExpandItems(created, expanded, 1);
    IxUIDRefList handled;
    for (int32_t i = 0; i < expanded.GetCount(); ++i) {
        const IxUIDRef &item = *expanded.GetAt(i);
        if (!IxLayObjUtils::IsTable(item) || handled.Find(item) >= 0)
            continue;
        // A table outside a group keeps the component's slug; the clearing below concerns only
        // tables that are members of a group.
        const IxUIDRef group = IxLayObjUtils::GetParentGroup(item);
        if (group.IsNull())
            continue;
        IxUIDRefList members;
        IxLayObjUtils::GetGroupItems(group, members, 0);
        for (int32_t j = 0; j < members.GetCount(); ++j) {
            if (!(*members.GetAt(j) == item))
                continue;
            KomSlug none;
            if (const int32_t rc = IxSlugUtils::SetSlugOnItems(*members.GetAt(j), none))
                return rc;
        }
        if (const int32_t rc = handled.Append(members))
            return rc;
    }
    return 0;
}

// Gives the rows in m_otherVariants the state each had before the run, and the component itself
// m_oldPlacement. The codes are joined with |= so that one failure does not keep the remaining
// rows from being set; the joined value only tells zero from not zero.
int32_t CmdPutCompIntoDoc::Undo() {
    if (!m_document)
        return 0;
    // A failed record is not the host's business: the page items are already gone.
    int32_t failed = 0;
    for (const VariantPlacement &placed : m_otherVariants)
        failed |= m_document->SetComponentPlaced(placed.component, placed.variant, 0, 0, 0, placed.before);
    failed |= m_document->SetComponentPlaced(m_component, m_document->GetVariantKavKey(), 0, 0, 0, m_oldPlacement);
    if (failed == 0)
        return PostComponentsChanged();
    return 0;
}

// Records the same pairs again that Undo took back. It passes -1 as the last argument, as the
// first placement does, where Undo passes the earlier state.
int32_t CmdPutCompIntoDoc::Redo() {
    if (!m_document)
        return 0;
    int32_t failed = 0;
    for (const VariantPlacement &placed : m_otherVariants)
        failed |= m_document->SetComponentPlaced(placed.component, placed.variant, 1, 0, 0, -1);
    failed |= m_document->SetComponentPlaced(m_component, m_document->GetVariantKavKey(), 1, 0, 0, -1);
    if (failed == 0)
        return PostComponentsChanged();
    return 0;
}
