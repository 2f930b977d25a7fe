/*
 * Makes new components from existing ones. The list command runs one single command per source key
 * on its own target and gathers the new keys. The single command builds a new row from the
 * source's, takes layout, thumbnail and images from the frames in the document or, failing that,
 * from the stored data, creates the rows, and then gives the rows of other variants their own
 * layouts. Only after that may it place the copy and delete the source, so an earlier error leaves
 * the source untouched.
 */
#include "modules/compcmds/CmdDuplicateComps.h"
#include "modules/compcmds/CmdPutCompIntoDoc.h"

#include "app/contracts/DocComponent.h"
#include "app/core/ModCompPtr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "ix/utils/IxStoryUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/objects/IxLayObjUtils.h"
#include "host/values/records/KomMark.h"
#include "base/io/config/ZTWConfig.h"
#include "app/core/ModSectionColorPtr.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/kavData.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRefList.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/CmdDeleteComp.h"
#include "modules/compcmds/CompressionMark.h"
#include "modules/compcmds/ComponentLayoutStore.h"
#include "modules/templates/UniqueName.h"

#include <cmath>
#include <new>

namespace cmd_duplicate_comps {

constexpr int32_t kTextId = 54;
constexpr int32_t kNumber = 17;
constexpr int32_t kNameLimit = 80;
constexpr int16_t kCopyTextBox = 4;
// Placement value of a copy whose source is listed in the document's variant files; Do also tests
// it to decide whether to read the layout from the document.
constexpr int16_t kListedPlacement = 2;
// A duplicate's layout read from the frames: without the written briefings, with the frames'
// section colours.
constexpr int32_t kNoBriefings = 0, kWithSectionColours = 1;

const komKeyObj &KeyAt(const ZTObjArr &keys, int32_t i) {
    return *static_cast<const komKeyObj *>(keys.GetAt(i));
}

// Each key once, compared by its key columns.
int32_t AddOnce(ZTObjArr &keys, const komKeyObj &key) {
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const komKeyObj &held = KeyAt(keys, i);
        if (held.komkeyi == key.komkeyi && held.komkavkeyi == key.komkavkeyi)
            return 0;
    }
    return keys.Add(key);
}

// A source without a stored layout is duplicated without one.
int32_t LoadLayout(LComponent &component, ZTBinary &layout) {
    // A missing layout turns into result 0, so callers look at the size of the layout to learn
    // whether there is one.
    const int32_t rc = component.LoadLayoutBinary(layout);
    return rc == VESKNGERR_BLO_NOTFOUND ? 0 : rc;
}

// Both codes mean that the source simply has no thumbnail; other codes are real errors and end the
// duplication.
bool NoThumbnail(int32_t rc) {
    return rc == VESKNGERR_THN_NOTFOUND || rc == VESKNGERR_THN_NOT_IN_DB;
}

// A copy-text box is duplicated without its texts: the component's stored layout with every story
// emptied.
int32_t WithoutStories(DataModelFactory *factory, LComponent &component, ZTBinary &layout) {
    IxLayObj object(1);
    if (const int32_t rc = ComponentLayoutStore::ReadStored(component, object))
        return rc;
    // Nothing but the stories is replaced, so the box itself stays in the layout.
    for (int32_t i = object.GetStoryCount() - 1; i >= 0; --i) {
        if (const int32_t rc = object.SetStory(i, IxStory()))
            return rc;
    }
    // Serialise hands back a checksum, which is not passed on from here.
    int32_t checksum = 0;
    return ComponentLayoutStore(factory).Serialise(object, layout, checksum);
}

} // namespace cmd_duplicate_comps

CmdDuplicateComp::CmdDuplicateComp(IModuleApp *app)
    : CompCommand(app, cmd_duplicate_comps::kTextId, cmd_duplicate_comps::kNumber) {}

int32_t CmdDuplicateComp::Do() {
    using namespace cmd_duplicate_comps;
    DataModelFactory *factory = GetFactory();
    ClientComponentMgr components(factory);
    // Without a document, or with a source that is not found, nothing is made and the result is 0.
    LComponent *source = m_document ? components.FindComponent(m_source, 0) : nullptr;
    if (!source)
        return 0;
    const komData &sourceRow = source->GetData();
    const kavKeyObj own = m_document->GetVariantKavKey();
    // Without a target element the copy goes to the source's own element in the document's
    // variant: element 30 in a document of variant 5 gives the key 30 with 5.
    const proKeyObj elementKey = m_target.prokeyi != 0 ? m_target : proKeyObj(sourceRow.komprokeyi, own.kavkeyi);
    const Element *element = ClientElementMgr(factory).FindElement(elementKey, 0);
    if (!element)
        return 0;

    // The names taken on the target element.
    LBArray2 taken;
    if (const int32_t rc = element->ListComponentNames(taken))
        return rc;
    komData row(sourceRow);
    // The row starts as a full copy of the source's. Its key and document number are cleared so
    // that it does not pass for the source, whose number is kept in komkopi.
    row.komkeyi = 0;
    row.komprokeyi = elementKey.prokeyi;
    row.komkopi = sourceRow.komkeyi;
    row.komdokkeyi = 0;
    // The extra flags are added to the source's and take none away: 4 with an extra 1 gives 5.
    row.komflgi = sourceRow.komflgi | m_extraFlags;
    const kavKeyObj sourceVariant(sourceRow.komkavkeyi);
    row.komplas = m_document->FindInVariantFiles(m_source, &sourceVariant) == 1 ? kListedPlacement : 0;
    ZTWString name;
    row.kombezc = MakeUniqueName(name, taken, sourceRow.kombezc, kNameLimit);

    ZTObjArr rows, variants;
    if (const int32_t rc = components.GetComponentVariants(sourceRow.komkeyi, rows))
        return rc;
    // With all variants asked for and source rows in variants 3, 5 and 8, three entries are made.
    // Otherwise the source's own variant is the only one.
    if (m_allVariants && rows.GetCount() > 1) {
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            if (const int32_t rc = variants.Add(kavKeyObj(KeyAt(rows, i).komkavkeyi)))
                return rc;
        }
    } else if (const int32_t rc = variants.Add(sourceVariant)) {
        return rc;
    }

    ZTBinary layout, thumbnail;
    ZTKeyArr images, articles;
    // Only the blob goes to the copies; the counted picture is given back.
    ZTBitMapRef bitmap;
    // Declared after the reference it guards, so it is destroyed first, on whichever path the
    // method is left.
    const ReleasedBitmap releaseBitmap{bitmap};
    int32_t fromDocument = 0;
    if (row.komplas == kListedPlacement)
        if (const int32_t rc = ReadFromDocument(*element, *source, row, layout, thumbnail, images, fromDocument))
            return rc;
    // Also reached when the source is listed but was not found in the document; the stored layout,
    // thumbnail and images then stand in.
    if (!fromDocument) {
        if (const int32_t rc = LoadLayout(*source, layout))
            return rc;
        if (const int32_t rc = source->LoadThumbnailWithBlob(bitmap, thumbnail); rc && !NoThumbnail(rc))
            return rc;
        // Without a stored layout there are no stories to empty, and reading one would only fail.
        if (sourceRow.komtyps == kCopyTextBox && layout.GetSize() > 0) {
            if (const int32_t rc = WithoutStories(factory, *source, layout))
                return rc;
        }
        if (const int32_t rc = source->GetImageKeys(images))
            return rc;
    }
    // Articles come from the source's database side in both cases; the frames supply only layout,
    // thumbnail and images.
    if (const int32_t rc = source->GetArticleKeys(articles))
        return rc;

    ZTObjArr created;
    // An empty thumbnail is passed as null.
    if (const int32_t rc = components.CreateComponent(
            row, variants, layout, created, 0, thumbnail.GetSize() > 0 ? &thumbnail : nullptr, &articles, &images))
        return rc;
    // CreateComponent was given a single layout, that of the source's variant; rows of other
    // variants get their own here.
    int32_t rc = CopyVariantLayouts(created, sourceRow.komkavkeyi, sourceRow.komtyps);
    if (rc) {
        // Rows without their own variant's layout would be taken for finished duplicates.
        ZTDiscard(components.DeleteComponents(created, 1), "the first error is the one reported");
        return rc;
    }
    // Listed in the variant file but not found in the document: the copy is placed in its stead.
    if (row.komplas == kListedPlacement && !fromDocument && created.GetCount() > 0)
        if ((rc = PlaceCopy(komKeyObj(KeyAt(created, 0).komkeyi, sourceRow.komkavkeyi), *source)) != 0)
            return rc;
    CompressionMark::SetForCreated(*m_document, created);
    // Placed after creation and placement because the source can be given up only once its copy is
    // complete.
    if (m_deleteSource) {
        auto *removal = new (std::nothrow) CmdDeleteComp(GetApp());
        if (removal) {
            removal->SetDocument(m_document);
            // The command is still owned here when its key cannot be added, so it is deleted
            // before returning.
            if ((rc = removal->AddComponent(m_source)) != 0) {
                delete removal;
                return rc;
            }
        }
        if ((rc = RunNested(GetTarget(), removal)) != 0)
            return rc;
    }
    // The new keys are published only at the very end; after an early return the caller finds none
    // from this run.
    for (int32_t i = 0; i < created.GetCount(); ++i) {
        if ((rc = AddOnce(m_new, KeyAt(created, i))) != 0)
            return rc;
    }
    return 0;
}

// Builds a layout of one frame: the first frame of the marked text is read as it stands, then its
// story is replaced by the marked range alone. The caller must have checked that there is at least
// one page item.
int32_t CmdDuplicateComp::ReadMarkedText(const DocComponent &placed, IxLayObj &object, int32_t &firstPage) {
    DataModelFactory *factory = GetFactory();
    // Stays 0 unless the central configuration, its section and the entry are all found, so a
    // missing setting reads as no.
    int32_t saveStyles = 0;
    ZTWConfig *central = nullptr;
    if (factory && ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) == 0 && central &&
        central->SetSectionA("Components", 0) == 0)
        ZTDiscard(central->GetBool("SaveStyleDefinitions", saveStyles, 0), "absent: the styles are not stored");
    // Stays null when the section colour module is not there; both reads below are then given no
    // replace handler.
    IxLayObjReplaceHandler *colours = nullptr;
    if (ModSectionColorPtr sections; sections)
        colours = sections->GetReplaceHandler(GetTarget(), m_source, 0);
    // The frame the text stands in, holding only the marked text, without its mark.
    const IxUIDRef &frame = *placed.PageItems.GetAt(0);
    firstPage = IxDocUtils::GetPageOfItem(frame);
    if (const int32_t rc = IxLayObjUtils::ReadLayObjFromItems(IxUIDRefList(frame), object, firstPage + 1, saveStyles,
                                                              nullptr, colours))
        return rc;
    IxStory text;
    if (const int32_t rc =
            IxStoryUtils::ReadStoryRange(placed.Story, text, placed.TextStart, placed.TextLength, saveStyles, colours))
        return rc;
    // Each component mark cleared over its own range (a range over more would overlap it).
    for (int32_t from = 0;;) {
        KomMark found;
        int32_t start = 0, length = 0;
        if (text.FindNextMark(from, start, length, found) != 1)
            break;
        KomMark none;
        if (const int32_t rc = text.SetMark(start, length, none))
            return rc;
        // The position moves on by at least one, so a mark of length 0 cannot hold the loop: a
        // mark at 4 with length 6 continues at 10, one at 4 with length 0 at 5.
        from = start + (length > 0 ? length : 1);
    }
    return object.SetStory(0, text);
}

int32_t CmdDuplicateComp::PlaceCopy(const komKeyObj &copy, const LComponent &source) {
    // A copy text found nowhere in the document has no frame to go into.
    if (source.IsKindOneUnlinked())
        return 0;
    auto *put = new (std::nothrow) CmdPutCompIntoDoc(GetApp());
    if (!put)
        return ZTErr::ALLOCERR;
    IxUIDRefList placed;
    put->SetDocument(m_document);
    put->SetComponent(copy);
    put->SetUpdateFields(1);
    put->SetNewItemsOut(&placed);
    if (const int32_t rc = RunNested(GetTarget(), put))
        return rc;
    // The refresh works on the items the nested command reported; with none reported there is
    // nothing to redraw.
    return placed.GetCount() > 0 ? IxDocUtils::RefreshDocumentOfItems(placed) : 0;
}

int32_t CmdDuplicateComp::ReadFromDocument(const Element &element, LComponent &source, komData &row, ZTBinary &layout,
                                           ZTBinary &thumbnail, ZTKeyArr &images, int32_t &read) {
    // Set to 1 only at the very end. A return of 0 before that tells Do to use the stored data
    // instead, while an error code ends the duplication.
    read = 0;
    ModCompPtr module;
    if (!module)
        return 0;
    const IxUIDRef target = GetTarget();
    // A copy text stands as marked text in a frame, any other component as its frames.
    const bool marked = source.IsKindOneUnlinked();
    DocComponent placed;
    // A marked text counts as found only with a story, because its range is read from there.
    if (marked ? module->FindDocTextComponent(target, m_source, placed) != 1 || placed.Story.IsNull()
               : module->FindDocComponent(target, m_source, placed, 1) != 1)
        return 0;
    if (placed.PageItems.GetCount() == 0)
        return 0;
    DataModelFactory *factory = GetFactory();
    const ComponentLayoutStore store(factory);
    IxLayObj object(1);
    if (!object.GetData())
        return ZTErr::ALLOCERR;
    IxUIDRefList items;
    if (const int32_t rc = items.CopyFrom(placed.PageItems))
        return rc;
    int32_t firstPage = 0;
    if (marked) {
        if (const int32_t rc = ReadMarkedText(placed, object, firstPage))
            return rc;
    } else if (const int32_t rc =
                   store.ReadItems(m_source, source.GetData(), items, object, firstPage, target,
                                   cmd_duplicate_comps::kNoBriefings, cmd_duplicate_comps::kWithSectionColours)) {
        return rc;
    }
    // The copy stands where the frames stand now, in their size.
    ZTRealPoint origin;
    object.GetOrigin(origin);
    ZTRealRect bounds;
    object.GetBounds(bounds);
    int32_t elementStart = 0;
    // The page is stored relative to the element's first page: a frame on page 6 of an element
    // that starts on page 4 gives 2.
    ZTDiscard(m_document->GetElementPageIndex(&element, elementStart), "without it the page counts from 0");
    // Positions and sizes are stored as whole numbers in units of 1/65536, rounded to the nearest:
    // 12.5 becomes 819200.
    row.kompoxi = static_cast<int32_t>(std::lround(origin.x * 65536.0));
    row.kompoyi = static_cast<int32_t>(std::lround(origin.y * 65536.0));
    row.komsnrs = static_cast<int16_t>(firstPage - elementStart);
    row.komwidi = static_cast<int32_t>(std::lround((bounds.right - bounds.left) * 65536.0));
    row.komheii = static_cast<int32_t>(std::lround((bounds.bottom - bounds.top) * 65536.0));
    // Same rule as for the stored layout, applied here to the layout just read from the frames.
    if (row.komtyps == cmd_duplicate_comps::kCopyTextBox) {
        for (int32_t i = object.GetStoryCount() - 1; i >= 0; --i)
            if (const int32_t rc = object.SetStory(i, IxStory()))
                return rc;
    }
    // Has to come before Serialise, or the copy's stored layout would carry the placement of the
    // source.
    if (const int32_t rc = ComponentLayoutStore::ClearPlacementSlugs(object))
        return rc;
    if (const int32_t rc = object.CollectSlugIds(images))
        return rc;
    int32_t checksum = 0;
    if (const int32_t rc = store.Serialise(object, layout, checksum))
        return rc;
    // A thumbnail is optional: when nothing can be drawn the blob stays empty and the copy is
    // created without one.
    ZTBitMapRef drawn;
    const ReleasedBitmap releaseDrawn{drawn};
    if (ComponentLayoutStore::DrawThumbnail(items, drawn, store.HighResThumbnail()) && drawn.GetBitMap())
        if (const int32_t rc = WriteObjectToBlob(*drawn.GetBitMap(), thumbnail))
            return rc;
    read = 1;
    return 0;
}

int32_t CmdDuplicateComp::CopyVariantLayouts(const ZTObjArr &created, int32_t sourceVariant, int16_t type) {
    ClientComponentMgr components(GetFactory());
    for (int32_t i = 0; i < created.GetCount(); ++i) {
        const komKeyObj &key = cmd_duplicate_comps::KeyAt(created, i);
        // The row of the source's variant got its layout, thumbnail and images at creation.
        if (key.komkavkeyi == sourceVariant)
            continue;
        LComponent *from = components.FindComponent(komKeyObj(m_source.komkeyi, key.komkavkeyi), 0);
        LComponent *to = components.FindComponent(key, 0);
        // A row missing on either side is an error, upon which Do deletes the rows it created.
        if (!from || !to)
            return VESKNGERR_KOM_NOTFOUND;
        ZTBinary layout;
        if (const int32_t rc = cmd_duplicate_comps::LoadLayout(*from, layout))
            return rc;
        if (layout.GetSize() > 0) {
            // Replaces the layout just loaded by one with its stories emptied, as for the source's
            // own variant.
            if (type == cmd_duplicate_comps::kCopyTextBox) {
                if (const int32_t rc = cmd_duplicate_comps::WithoutStories(GetFactory(), *from, layout))
                    return rc;
            }
            // Always written: the new row carries the checksum of the source's own variant.
            if (const int32_t rc = to->WriteLayoutBlob(layout, from->GetData().komchki, 0))
                return rc;
        }
        ZTBitMapRef thumbnail;
        const ReleasedBitmap releaseThumbnail{thumbnail};
        // A thumbnail that cannot be loaded is skipped without error; a failed write ends the
        // copying.
        if (from->LoadThumbnail(thumbnail) == 0 && !thumbnail.IsEmpty()) {
            if (const int32_t rc = to->WriteThumbnail(thumbnail))
                return rc;
        }
        // The images of that variant's layout are the copy's in that variant.
        ZTKeyArr images;
        if (const int32_t rc = from->GetImageKeys(images))
            return rc;
        // Replaces the image list given at creation, which was that of the source's variant.
        if (const int32_t rc = to->SetImageKeys(images))
            return rc;
    }
    return 0;
}

CmdDuplicateComps::CmdDuplicateComps(IModuleApp *app)
    : CompCommand(app, cmd_duplicate_comps::kTextId, cmd_duplicate_comps::kNumber) {}

int32_t CmdDuplicateComps::Do() {
    const IxUIDRef target = GetTarget();
    for (int32_t i = 0; i < m_sources.GetCount(); ++i) {
        auto *single = new (std::nothrow) CmdDuplicateComp(GetApp());
        // The result of a failed allocation is left to RunNested, which is handed null.
        if (!single)
            return RunNested(target, nullptr);
        // Run here, not through the host: it reads, places and deletes on this command's target.
        single->SetTarget(target);
        single->SetDocument(m_document);
        single->SetTargetElement(m_target);
        single->SetSource(cmd_duplicate_comps::KeyAt(m_sources, i));
        single->SetAllVariants(m_allVariants);
        single->SetDeleteSource(m_deleteSource);
        single->SetExtraFlags(m_extraFlags);
        // A single duplicate's Undo and Redo do nothing: it runs here, and its list is read
        // before it goes.
        ZTObjArr created;
        const int32_t rc = single->Do();
        if (rc == 0)
            ZTDiscard(created.AddCopies(single->GetNewComponents()), "copied below");
        delete single;
        // Sources handled before the failing one keep their duplicates; no message is posted for
        // them.
        if (rc)
            return rc;
        for (int32_t j = 0; j < created.GetCount(); ++j) {
            // Despite its name, the variable holds an error code; 0 means the key was added or
            // already held.
            if (const int32_t added = cmd_duplicate_comps::AddOnce(m_new, cmd_duplicate_comps::KeyAt(created, j)))
                return added;
        }
    }
    // The caller's list is filled only after every source has succeeded.
    if (m_newOut)
        if (const int32_t rc = m_newOut->CopyFrom(m_new))
            return rc;
    // One message covers the whole run, since the single commands post none of their own here.
    return PostComponentsChanged();
}
