#include "modules/compcmds/CmdSaveComp.h"

#include "app/contracts/IModBoxName.h"
#include "app/contracts/IModPict.h"
#include "app/core/ModBoxNamePtr.h"
#include "app/core/ModPictPtr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/bldData.h"
#include "datamodel/kavData.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxGeometryUtils.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Document.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientBldMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdSaveTextComp.h"
#include "modules/compcmds/ComponentKinds.h"
#include "modules/compcmds/CopyTextMarks.h"
#include "modules/compcmds/ComponentLayoutStore.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace cmd_save_comp {

constexpr int32_t kTitle = 26;
constexpr int32_t kNumber = 29;
// Below this version a component (or the document's variant file) always gets a new thumbnail.
constexpr int32_t kFirstSavedVersion = 2;

// Every marked range of the story deleted (searching again from the start after each), then the
// text left; 1 in changed when anything went.
int32_t EmptyStory(IxStory &story, int32_t &changed) {
    for (;;) {
        KomMark mark;
        int32_t start = 0, length = 0;
        if (story.FindNextMark(0, start, length, mark) != 1 || length <= 0)
            break;
        if (const int32_t rc = story.Delete(start, length))
            return rc;
        changed = 1;
    }
    if (story.GetLength() > 0) {
        if (const int32_t rc = story.Delete(0, story.GetLength()))
            return rc;
        changed = 1;
    }
    return 0;
}

// Graphic frames of a layout object.
constexpr int32_t kPictureItem = 2;
// The box string that holds the placed image's file path.
constexpr int32_t kImagePath = 9;

// A layout read from page items lists them by their ids in the document they were read from.
IxUIDRef DocumentItem(const IxUIDRefList &readItems, const IxUIDRef &listed) {
    return readItems.GetCount() > 0 ? IxUIDRef(readItems.GetAt(0)->GetDatabase(), listed.GetId()) : listed;
}

int16_t RoundHalfUp(double value) {
    return static_cast<int16_t>(std::floor(value + 0.5));
}

// The file name of a path, the last part after a slash or a backslash.
ZTWString LastPart(const ZTWString &path) {
    const int32_t slash = std::max(path.FindLastChar(u'/'), path.FindLastChar(u'\\'));
    return slash < 0 ? path : path.Mid(slash + 1);
}

// How the picture box shows its image (the image's size in points): the part of the image the
// frame shows as fractions of the rotated image, the frame's size, the flips and the turn.
ImageRenderOptions ImageOptionsOf(const IxBox &box, double imageRotation, double imageWidth, double imageHeight) {
    ImageRenderOptions options;
    options.quality = 100;
    options.resolution = 72;
    options.flipHorizontal = box.IsFlippedHorizontal() ? 1 : 0;
    options.flipVertical = box.IsFlippedVertical() ? 1 : 0;
    double angle = 0;
    if (imageRotation != 0) {
        angle = -imageRotation;
        if (angle < 0)
            angle += 360;
        else if (angle > 360)
            angle -= 360;
        options.rotation = RoundHalfUp(angle);
    }
    double scaleX = 1, scaleY = 1;
    box.GetImageScale(scaleX, scaleY);
    const double width = imageWidth * std::fabs(scaleX), height = imageHeight * std::fabs(scaleY);
    double offsetX = 0, offsetY = 0;
    box.GetImageOffset(offsetX, offsetY);
    ZTRealRect frame;
    box.GetBounds(frame);
    const double frameWidth = frame.right - frame.left, frameHeight = frame.bottom - frame.top;
    if (width > 0 && height > 0) {
        double shownWidth = 0, shownHeight = 0;
        const ZTRealRect shown = IxGeometryUtils::GetRotatedBounds(
            ZTRealPoint(offsetX + frame.left, offsetY + frame.top), angle, width, height, shownWidth, shownHeight);
        if (shownWidth > 0 && shownHeight > 0) {
            const double left = shown.left - frame.left, top = shown.top - frame.top;
            options.areaLeft = left < 0 ? -left / shownWidth : 0;
            options.areaTop = top < 0 ? -top / shownHeight : 0;
            options.areaBottom = 1 - ((top + shownHeight) - frameHeight) / shownHeight;
            if (options.areaBottom > 1 || options.areaBottom < options.areaTop)
                options.areaBottom = 1;
            options.areaRight = 1 - ((left + shownWidth) - frameWidth) / shownWidth;
            if (options.areaRight > 1 || options.areaRight < options.areaLeft)
                options.areaRight = 1;
        }
    }
    options.width = RoundHalfUp(frameWidth);
    options.height = RoundHalfUp(frameHeight);
    return options;
}

} // namespace cmd_save_comp

CmdSaveComp::CmdSaveComp(IModuleApp *app) : CompCommand(app, cmd_save_comp::kTitle, cmd_save_comp::kNumber) {}

int32_t CmdSaveComp::Do() {
    IxUIDRefList items;
    if (const int32_t rc = items.CopyFrom(m_items))
        return rc;
    IxUIDRefList *saved = m_savedOut;
    m_savedOut = nullptr;
    const int32_t rc = SaveComp(GetTarget(), m_component, items);
    if (rc == 0 && saved)
        return saved->CopyFrom(m_savedItems);
    return rc;
}

int32_t CmdSaveComp::IsTextCompEditable(const Document &document, const komKeyObj &key) {
    const DocVarFile *file = document.GetVariantFile();
    if (!file || document.VariantMatchesTemplate())
        return 1;
    return file->HasComponentMark(key) ? 1 : 0;
}

int32_t CmdSaveComp::SaveTextComp(const IxUIDRef &target, const komKeyObj &key, const IxUIDRef &frame,
                                  const IxUIDRef &story, int32_t start, int32_t length) {
    auto *command = new (std::nothrow) CmdSaveTextComp(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(m_document);
    command->SetComponent(key);
    command->SetRange(frame, story, start, length);
    command->SetPageOffset(m_pageOffset);
    return RunNested(target, command);
}

int32_t CmdSaveComp::SelectStored(LComponent &component, IxLayObj &layout, int32_t &thumbnailByChecksum) {
    const bool content = m_saveContent != 0, shape = m_saveLayout != 0, placement = m_savePlacement != 0;
    if (!((content && !shape) || (shape && !content) || (placement && !shape)))
        return 0;
    IxLayObj stored(layout.GetLibType());
    if (!stored.GetData())
        return ZTErr::ALLOCERR;
    const int32_t read = component.LoadLayoutBlob(*stored.GetData());
    // Nothing stored yet: the page items' layout is the first the component gets.
    if (read == VESKNGERR_BLO_NOTFOUND)
        return 0;
    if (read)
        return read;
    if (!shape)
        thumbnailByChecksum = 0;
    if (stored.IsEmpty())
        return 0;
    // The parts asked for, where both layouts have the same structure.
    const int32_t parts = m_copyFlags;
    if (shape) {
        // The page items' geometry stays; their content is the stored one.
        if (layout.TakeContentFrom(stored, parts, 0) == 0)
            return layout.CopyStoriesFrom(stored, parts);
        return 0;
    }
    const bool same = stored.TakeContentFrom(layout, parts, 0) == 0;
    if (content && same && MayTakeContent(component.GetData(), layout))
        if (const int32_t rc = stored.CopyStoriesFrom(layout, parts))
            return rc;
    // The content alone never replaces the stored geometry; the placement alone keeps what was
    // read from the page items when the structures differ.
    if (content || same)
        layout = stored;
    return 0;
}

bool CmdSaveComp::MayTakeContent(const komData &row, const IxLayObj &layout) const {
    ComponentRightsMgr rights(GetFactory());
    const dokKeyObj key = m_document->GetDokKey();
    // Each right answers for the component's scope: its own variant's, or the whole catalogue's
    // for a global one.
    const bool global = row.komkavkeyi == 0;
    const auto granted = [&](int32_t (IComponentRightsMgr::*right)(const dokKeyObj &, int32_t *)) {
        int32_t forGlobal = 0;
        const int32_t forLocal = (rights.*right)(key, &forGlobal);
        return (global ? forGlobal : forLocal) != 0;
    };
    // An internet-only component has rights of its own.
    const bool internetOnly = row.komifls != 0 && row.kompfls != 0;
    const bool text = granted(internetOnly ? &IComponentRightsMgr::MayModifyFlaggedTextContent
                                           : &IComponentRightsMgr::MayModifyTextContent);
    const bool image = granted(internetOnly ? &IComponentRightsMgr::MayModifyFlaggedImageContent
                                            : &IComponentRightsMgr::MayModifyImageContent);
    const bool any = granted(internetOnly ? &IComponentRightsMgr::MayModifyInternetAnyContent
                                          : &IComponentRightsMgr::MayModifyAnyContent);
    const int32_t pictures = layout.CountSluggedItems(), stories = layout.GetStoryCount();
    const bool textOnly = pictures == 0 && stories != 0, imageOnly = pictures != 0 && stories == 0;
    return (!textOnly && !imageOnly && any) || (imageOnly && image) || (textOnly && text);
}

int32_t CmdSaveComp::SaveTexts(const IxUIDRef &target, LComponent &component, int32_t &overflow) {
    overflow = 0;
    const komData row = component.GetData();
    const bool copyTextBox = row.komtyps == CompKind::CopyTextBox;
    IxUIDRefList expanded;
    IxLayObjUtils::ExpandItems(m_savedItems, expanded, 1);
    IxUIDRefList seen;
    ZTKeyArr present;
    ClientComponentMgr components(GetFactory());
    const int32_t fileVariant = m_document->GetVariantKavKeyValue();
    const int32_t ownVariant = m_document->GetKavKeyValue();
    for (int32_t i = 0; i < expanded.GetCount(); ++i) {
        const IxUIDRef &frame = *expanded.GetAt(i);
        if (!IxLayObjUtils::IsTextFrame(frame))
            continue;
        int32_t firstOverset = -1;
        if (!overflow && IxTextUtils::GetOverflowState(frame, &firstOverset))
            overflow = 1;
        if (!copyTextBox)
            continue;
        IxUIDRef story;
        if (const int32_t rc = CopyTextMarks::StoryOnce(frame, seen, story))
            return rc;
        if (story.IsNull())
            continue;
        IxBoxNameSlug boxName;
        if (IxSlugUtils::GetSlug(frame, boxName) != 1)
            boxName = IxBoxNameSlug();
        // A mark whose component is not loaded keeps its link under the mark's own key: its text still
        // stands in the box.
        const auto save = [&](const komKeyObj &key, LComponent *, int32_t markStart, int32_t markEnd) -> int32_t {
            if (m_saveTextComponents && IsTextCompEditable(*m_document, key))
                if (const int32_t rc = SaveTextComp(target, key, frame, story, markStart, markEnd - markStart))
                    return rc;
            if (!m_assignTextComponents)
                return 0;
            // The registration may fail for a component the file already holds: that is no error.
            ZTDiscard(m_document->SetComponentPlaced(key, m_document->GetVariantKavKey(), 1, 0, 0, -1),
                      "a text component the file already holds is no failure of the save");
            if (component.SetComponentAssignment(key, boxName.GetName()) == 0)
                return present.Add(key.komkeyi);
            return 0;
        };
        if (const int32_t rc = CopyTextMarks::ForEachMarkedComponent(components, story, fileVariant, ownVariant, save))
            return rc;
    }
    if (copyTextBox && m_assignTextComponents) {
        return component.RemoveComponentAssignments(present, proKeyObj(row.komprokeyi, fileVariant));
    }
    return 0;
}

int32_t CmdSaveComp::RefreshImageSlugs(IxLayObj &layout, int32_t &changed) const {
    using namespace cmd_save_comp;
    IxUIDRefList items;
    if (const int32_t rc = layout.GetPageItemRefs(items, kPictureItem))
        return rc;
    ClientBldMgr images(GetFactory());
    ModPictPtr pictures;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef item = *items.GetAt(i);
        IxBox box(layout.GetLibType());
        if (const int32_t rc = layout.GetPageItem(item, box))
            return rc;
        ZTWString path;
        if (const int32_t rc = box.GetString(kImagePath, path))
            return rc;
        if (path.IsEmpty())
            continue;
        bldData row;
        const int32_t found = images.LoadByFileName(LastPart(path), row);
        if (found == VESKNGERR_BLD_NOT_IN_DB)
            continue;
        if (found)
            return found;
        if (row.bldkeyi == 0)
            continue;
        int16_t version = 0, kind = 0;
        ZTWString placed;
        if (pictures)
            if (const int32_t rc = pictures->GetPlacementFilePath(row.bldkeyi, version, placed, kind))
                return rc;
        // Without a placement file the box keeps the file it shows.
        if (!placed.IsEmpty())
            if (const int32_t rc = box.SetString(kImagePath, placed))
                return rc;
        IxBldSlug slug(row.bldkeyi, kind, version, &row.bldbezc, &row.bldfnmc, 0);
        if (const int32_t rc = box.SetSlug(slug))
            return rc;
        if (const int32_t rc = layout.SetPageItem(item, box))
            return rc;
        IxUIDRef shown = DocumentItem(m_savedItems, item);
        if (const int32_t rc = IxSlugUtils::SetSlugOnItems(shown, slug))
            return rc;
        changed = 1;
    }
    return 0;
}

int32_t CmdSaveComp::StoreImageOptions(const IxLayObj &layout, const IxUIDRefList &readItems, LComponent &component) {
    using namespace cmd_save_comp;
    ModPictPtr pictures;
    if (!pictures)
        return 0;
    IxUIDRefList items;
    if (const int32_t rc = layout.GetPageItemRefs(items, kPictureItem))
        return rc;
    bool shown = false;
    ZTWString text;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef item = *items.GetAt(i);
        IxBox box(layout.GetLibType());
        if (const int32_t rc = layout.GetPageItem(item, box))
            return rc;
        IxBldSlug image;
        if (box.GetSlug(image) != 1 || image.GetImageKey() == 0)
            continue;
        int32_t opened = 0;
        double width = 0, height = 0;
        if (const int32_t rc = pictures->GetOpenedImageSize(image.GetImageKey(), opened, width, height))
            return rc;
        if (!opened)
            continue;
        // With several pictures the last one's options are kept.
        text = pictures->FormatImageOptions(
            ImageOptionsOf(box, IxLayObjUtils::GetImageRotation(DocumentItem(readItems, item)), width, height));
        shown = true;
    }
    if (shown)
        component.SetText(1, text);
    return 0;
}

int32_t CmdSaveComp::SaveComp(const IxUIDRef &target, const komKeyObj &key, const IxUIDRefList &items) {
    using namespace cmd_save_comp;
    if (!m_document)
        return 0;
    DataModelFactory *factory = GetFactory();
    LComponent *component = ClientComponentMgr(factory).FindComponent(key, 0);
    if (!component)
        return 0;
    const bool everything =
        (m_saveContent && m_saveLayout && m_savePlacement) || (!m_saveContent && !m_saveLayout && !m_savePlacement);
    const bool saveLayout = everything || m_saveLayout;
    const bool savePlacement = everything || m_savePlacement;

    const DocVarFile *file = m_document->GetVariantFile();
    // A first version of the component or of the file, or a thumbnail marked out of date, always
    // gets a new thumbnail.
    const bool outdatedThumbnail = component->GetFlagBit6();
    const bool forceThumbnail = component->GetData().komvnrs < kFirstSavedVersion || outdatedThumbnail ||
                                (file && file->GetData().dvfvnrs < kFirstSavedVersion);
    if (saveLayout) {
        const komData &before = component->GetData();
        // A picture still waiting for its fit action takes the configured default of image boxes.
        const bool awaitsDefault = before.komtyps == CompKind::Asset && component->GetFlagBit3() &&
                                   before.komkypkeyi == 0 && before.komlf3i == 0;
        if (awaitsDefault)
            component->SetLink(2, CentralConfig(factory).GetDefaultImageBoxScaling());
        component->SetFlagBit3(0);
        if (m_document->VariantMatchesTemplate() && file)
            if (const int32_t rc = component->SetDocument(m_document->GetDokKeyValue(), 1))
                return rc;
    }

    // The page-item names module makes the items' names unique before they are stored.
    {
        ModBoxNamePtr names;
        if (names)
            if (const int32_t rc = names->MakeUniqueBoxNames(items))
                return rc;
    }

    const komData row = component->GetData();
    const ComponentLayoutStore store(factory);
    IxLayObj layout;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = m_savedItems.CopyFrom(items))
        return rc;
    int32_t firstPage = 0;
    if (const int32_t rc = store.ReadItems(key, row, m_savedItems, layout, firstPage, target))
        return rc;
    // What the page items as read show, to know a thumbnail of this session drawn from the same.
    int32_t source = 0;
    if (const int32_t rc = ComponentLayoutStore::DrawingChecksum(layout, source))
        return rc;
    ZTRealPoint origin;
    layout.GetOrigin(origin);
    if (const int32_t rc = ComponentLayoutStore::StripForeignCorrectionMarks(layout, row.komkeyi))
        return rc;

    int32_t thumbnailByChecksum = 1;
    if (!everything)
        if (const int32_t rc = SelectStored(*component, layout, thumbnailByChecksum))
            return rc;

    ZTRealRect bounds;
    layout.GetBounds(bounds);
    ClientElementMgr elements(factory);
    Element *element = elements.FindElement(proKeyObj(row.komprokeyi, m_document->GetKavKeyValue()), 0);
    if (!element)
        element = elements.FindElement(proKeyObj(row.komprokeyi, m_document->GetVariantKavKeyValue()), 0);
    int32_t elementStart = 0;
    if (element)
        m_document->GetElementPageIndex(element, elementStart);

    // Image slugs and image links follow the element: a component whose element neither variant
    // holds keeps both as they are.
    int32_t imageSlugChanged = 0;
    if (element && row.komtyps == CompKind::Asset && m_refreshImageSlugs)
        if (const int32_t rc = RefreshImageSlugs(layout, imageSlugChanged))
            return rc;

    ZTKeyArr images;
    if (const int32_t rc = layout.CollectSlugIds(images))
        return rc;
    if (element) {
        // The images the component shows are the element's too.
        if (images.GetCount() > 0)
            if (const int32_t rc = element->AssignImages(images))
                return rc;
        // The first link of a text component tells a copy text from a text with its own box, and a
        // logo component's names its logo variant: it holds an image only for the other kinds.
        if (row.komtyps != CompKind::Text && row.komtyps != CompKind::CopyTextBox && row.komtyps != CompKind::Logo)
            component->SetLink(0, images.GetCount() > 0 ? images.GetAt(0) : 0);
    }

    KomSlug slug(row.komkeyi, row.komprokeyi, row.komkavkeyi, row.komkypkeyi, row.komtyps, row.komvnrs);
    if (const int32_t rc = IxSlugUtils::SetSlugOnList(m_savedItems, slug))
        return rc;

    int32_t moved = 0;
    if (saveLayout || savePlacement) {
        const auto page = static_cast<int16_t>(firstPage - elementStart - m_pageOffset);
        if (const int32_t rc = component->SetPosition(origin.x, origin.y, page, &moved))
            return rc;
        if (const int32_t rc = component->SetSize(bounds.right - bounds.left, bounds.bottom - bounds.top, &moved))
            return rc;
        const int32_t order = ComponentLayoutStore::GetStackPositionOf(m_savedItems);
        // The order holds in every project variant sharing the document's variant file.
        ZTKeyArr orderVariants;
        ZTObjArr shared;
        if (file)
            if (const int32_t rc = m_document->GetKavKeys(shared))
                return rc;
        for (int32_t i = 0; i < shared.GetCount(); ++i)
            if (const auto *variant = dynamic_cast<const kavKeyObj *>(shared.GetAt(i)))
                if (const int32_t rc = orderVariants.AddUnique(variant->kavkeyi))
                    return rc;
        if (orderVariants.GetCount() == 0)
            if (const int32_t rc = orderVariants.Add(m_document->GetKavKeyValue()))
                return rc;
        if (const int32_t rc = component->SetOrderForVariants(orderVariants, order))
            return rc;
        if (const int32_t rc = StoreImageOptions(layout, m_savedItems, *component))
            return rc;
    }
    if (m_document->VariantMatchesTemplate())
        if (const int32_t rc = component->SetDocument(m_document->GetDokKeyValue(), -1))
            return rc;

    int32_t overflow = 0;
    if (const int32_t rc = SaveTexts(target, *component, overflow))
        return rc;
    component->SetFlagBit5(overflow);

    if (row.komtyps == CompKind::CopyTextBox) {
        // Its texts live in its text components.
        for (int32_t i = 0; i < layout.GetStoryCount(); ++i) {
            IxStory story;
            if (const int32_t rc = layout.GetStory(i, story))
                return rc;
            int32_t changed = 0;
            if (const int32_t rc = EmptyStory(story, changed))
                return rc;
            if (changed)
                if (const int32_t rc = layout.SetStory(i, story))
                    return rc;
        }
    }
    if (const int32_t rc = ComponentLayoutStore::ClearPlacementSlugs(layout))
        return rc;

    ZTBinary bytes;
    int32_t checksum = 0;
    if (const int32_t rc = store.Serialise(layout, bytes, checksum))
        return rc;
    const int32_t unchanged = moved || imageSlugChanged ? 0 : 1;
    // A thumbnail this session drew from the same page items is not drawn again: the one stored is
    // what a new one would show.
    const bool alreadyShown = unchanged && component->ThumbnailShows(source);
    const bool newThumbnail = forceThumbnail || (!alreadyShown && thumbnailByChecksum &&
                                                 !(unchanged && checksum == component->GetData().komchki));
    if (!newThumbnail) {
        if (const int32_t rc = component->WriteLayoutBlob(bytes, checksum, unchanged))
            return rc;
    } else {
        ZTBitMapRef thumbnail;
        const ReleasedBitmap releaseThumbnail{thumbnail};
        const int32_t onlyIfChanged = unchanged && !forceThumbnail ? 1 : 0;
        // A thumbnail that cannot be drawn fails the save: the stored one would no longer show it.
        if (!ComponentLayoutStore::DrawThumbnail(m_savedItems, thumbnail, store.HighResThumbnail()))
            return ZTErr::ALLOCERR;
        if (const int32_t rc = component->WriteLayoutAndThumbnail(bytes, thumbnail, 0, checksum, onlyIfChanged))
            return rc;
        component->SetThumbnailSource(source);
        component->SetFlagBit6(0);
    }
    return component->SetImageKeys(images);
}
