/*
 * Stores chosen page items as a component of an element and, unless told otherwise, leaves them on
 * the page as its placement. Do copies the items and runs ReadCompFromDoc, which gathers facts,
 * settles the kind, may ask in a dialog, and then lets Store and Place work under one transaction.
 * Store leaves the new keys in m_created and m_row and the items it read in m_used; the later
 * steps read them from there, so it has to come first. When an existing component is updated,
 * RewriteComponent keeps its former state, which Swap exchanges with the current one.
 */
#include "modules/compcmds/CmdReadCompFromDoc.h"
#include "modules/compcmds/CmdShowHideCompBoxes.h"

#include "app/contracts/IEditComponentHelperUI.h"
#include "app/contracts/IModBoxName.h"
#include "app/contracts/IModComp.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/IModPictUI.h"
#include "app/contracts/IModSectionColor.h"
#include "app/core/EditComponentHelperPtr.h"
#include "app/core/KeyMessage.h"
#include "app/core/MessageIds.h"
#include "app/core/ModBoxNamePtr.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/core/ModPictUIPtr.h"
#include "app/contracts/IModPict.h"
#include "app/core/ModSectionColorPtr.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxMsgUtils.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "modules/compcmds/CmdPutTextCompIntoDoc.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "host/values/records/PlhMark.h"
#include "ix/objects/IxStory.h"
#include "ix/utils/IxStoryUtils.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/window/IxSnapShotUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/session/DBTransaction.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/ComponentKinds.h"
#include "modules/compcmds/ComponentLayoutStore.h"
#include "modules/compcmds/CompressionMark.h"

#include <new>

namespace cmd_read_comp {

constexpr int32_t kTitle = 5;
constexpr int32_t kNumber = 26;
// The text tool, as the layout tools count.
constexpr int16_t kTextTool = 2;
// Compared with the element's protyps; on such an element text stays in its frame, whatever the
// text tool does.
constexpr int32_t kPageElement = 2;
// The edit-component dialog's mode and title, "Read from document", and its template field.
constexpr int32_t kReadFromDocument = 0x601FA;
constexpr int32_t kLockTemplate = 4;
// The edition whose image components keep their project variant.
constexpr int16_t kImageVariantEdition = 4;

// A linear search with the keys' own Compare; callers use it before Add to keep a list free of
// duplicates.
bool Contains(const ZTObjArr &keys, const komKeyObj &key) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (keys.GetAt(i)->Compare(key) == 0)
            return true;
    return false;
}

// The cast is unchecked: pass only lists filled with komKeyObj, and an index below GetCount.
const komKeyObj &KeyAt(const ZTObjArr &keys, int32_t i) {
    return *static_cast<const komKeyObj *>(keys.GetAt(i));
}

// The distinct component keys the items' slugs name.
int32_t CollectSlugKeys(const IxUIDRefList &items, ZTObjArr &keys) {
    // The slugs are read from an expanded copy, so the caller's list keeps its items as chosen.
    IxUIDRefList expanded;
    IxLayObjUtils::ExpandItems(items, expanded, 1);
    for (int32_t i = 0; i < expanded.GetCount(); ++i) {
        KomSlug slug;
        // Items without a slug, or with component key 0, belong to no component and are passed
        // over.
        if (IxSlugUtils::GetSlug(*expanded.GetAt(i), slug) != 1 || slug.komkey == 0)
            continue;
        // Both numbers make up the key: slugs (70, 0) and (70, 3) give two entries, a second (70,
        // 3) gives none.
        const komKeyObj key(slug.komkey, slug.kavkey);
        if (!Contains(keys, key))
            if (const int32_t rc = keys.Add(key))
                return rc;
    }
    return 0;
}

// The page items of the document whose slug names the component.
class SlugItems : public IxBoxScaner {
public:
    // The key is copied but the list is held by reference, so the list must outlive the scanner.
    SlugItems(const komKeyObj &key, IxUIDRefList &found) : m_key(key), m_found(found) {}
    int32_t Visit(const IxUIDRef &item) override {
        KomSlug slug;
        if (IxSlugUtils::GetSlug(item, slug) == 1 && slug.komkey == m_key.komkeyi && slug.kavkey == m_key.komkavkeyi)
            return m_found.Add(item);
        return 0;
    }

private:
    komKeyObj m_key;
    IxUIDRefList &m_found;
};

// Replaces the content of found with the items of target that carry exactly this key. Emptying it
// first lets ReadCompFromDoc use one list for several components without mixing their items.
int32_t ItemsOf(const IxUIDRef &target, const komKeyObj &key, IxUIDRefList &found) {
    while (found.GetCount() > 0)
        found.RemoveAt(found.GetCount() - 1);
    SlugItems scanner(key, found);
    return IxBoxScaner::Scan(scanner, target);
}

// A placement written or taken back in the document's own variant; a copy text without frame
// lives in its text and keeps it.
int32_t MarkPlaced(Document &document, const komKeyObj &key, int32_t placed) {
    return document.SetComponentPlaced(key, document.GetKavKey(), placed, 0, 0, -1);
}

} // namespace cmd_read_comp

CmdReadCompFromDoc::CmdReadCompFromDoc(IModuleApp *app)
    : CompCommand(app, cmd_read_comp::kTitle, cmd_read_comp::kNumber) {}

// The command holds the thumbnail kept for Swap until the end. Release followed by Detach gives a
// bitmap up; Detach alone is used where another reference has taken the bitmap over.
CmdReadCompFromDoc::~CmdReadCompFromDoc() {
    m_previousThumbnail.Release();
    m_previousThumbnail.Detach();
}

// The tests run from the general to the special and the first that fits decides, so their order
// matters. Besides komtyps the row may get komlf1i, komlf3i and a cleared komkavkeyi; fields a
// branch does not name keep what the caller put in.
void CmdReadCompFromDoc::DecideKind(const ReadCompKindFacts &facts, komData &row) {
    if (facts.itemCount != 1) {
        row.komtyps = CompKind::Layout;
        return;
    }
    // An automatic run may arrive with the kind Logo already set; it survives for a single item,
    // even a group, but not for several, which became a layout above.
    if (facts.automatic && row.komtyps == CompKind::Logo)
        return;
    if (facts.groupOrTable || facts.hasChildren) {
        row.komtyps = CompKind::Layout;
        return;
    }
    const bool pageElement = facts.elementKind == cmd_read_comp::kPageElement;
    if (facts.textFrame) {
        // An empty frame read by hand becomes a copy text box: with story length 0 on a page
        // element always, on other elements only when the central setting allows it. An automatic
        // run makes it a plain text component instead.
        if (!facts.automatic && facts.storyLength == 0 && (pageElement || facts.copyTextBoxesEverywhere)) {
            row.komtyps = CompKind::CopyTextBox;
            row.komlf1i = 1;
            return;
        }
        row.komtyps = CompKind::Text;
        // 0 stands for a copy text without frame, 1 for text with its frame. Example: 120
        // characters, text tool active, not a page element gives 0; the same frame with another
        // tool active gives 1. The later steps test this 0 to treat the text apart.
        row.komlf1i = pageElement || !(facts.textToolActive && facts.storyLength > 0) ? 1 : 0;
        return;
    }
    if (facts.graphicFrame && facts.graphicContent) {
        // While foreign images are checked for, a picture without an image key cannot be an asset
        // and is kept as a layout. Without that check it becomes an asset whose komlf1i is left
        // alone.
        if (facts.imageKey == 0 && facts.checkForeignImages) {
            row.komtyps = CompKind::Layout;
            return;
        }
        row.komtyps = CompKind::Asset;
        row.komlf3i = facts.defaultScaling;
        if (facts.imageKey) {
            row.komlf1i = facts.imageKey;
            // Variant 0 makes the component global, since the caller derives its local flag from
            // this field afterwards. An automatic run and the edition that keeps image variants
            // leave the field as it is.
            if (!facts.automatic && !facts.keepImageVariant)
                row.komkavkeyi = 0;
        }
        return;
    }
    // What is left is an empty graphic frame, which is an asset waiting for its image, or some
    // other single item, which is a layout.
    row.komtyps = facts.graphicFrame ? CompKind::Asset : CompKind::Layout;
}

int32_t CmdReadCompFromDoc::Do() {
    // Both lists are refilled by the run; emptied here, a second Do does not report or swap
    // components of the first.
    m_created.Reset(0);
    m_absorbed.Reset(0);
    // The run may add items to its list when it updates a component, so it gets a copy and m_items
    // stays as it was set.
    IxUIDRefList items;
    if (const int32_t rc = items.CopyFrom(m_items))
        return rc;
    const int32_t rc = ReadCompFromDoc(GetTarget(), items);
    // The out list lives only through the caller's run.
    ZTObjArr *out = m_createdOut;
    // Cleared before the result is looked at, so a failed run drops the pointer too and a later Do
    // never writes through it.
    m_createdOut = nullptr;
    IxUIDRefList *used = m_usedOut;
    m_usedOut = nullptr;
    if (rc == 0 && out)
        if (const int32_t copied = out->CopyFrom(m_created))
            return copied;
    if (rc == 0 && used)
        if (const int32_t copied = used->CopyFrom(m_used))
            return copied;
    if (rc != 0)
        return rc;
    // The result is kept and returned last, so the new component is announced even when this
    // message could not be posted.
    const int32_t posted = PostComponentsChanged();
    AnnounceCreated();
    return posted;
}

// Makes the first created component the current one and tells the palettes about it. It relies on
// Store having put the main row first; with an empty list, as after a cancelled dialog, nothing
// happens.
void CmdReadCompFromDoc::AnnounceCreated() {
    if (m_created.GetCount() == 0)
        return;
    const komKeyObj &first = cmd_read_comp::KeyAt(m_created, 0);
    ModContextPtr context;
    if (context) {
        // A local component is current in the document's own project variant.
        const komKeyObj current(first.komkeyi, first.komkavkeyi != 0 && m_document ? m_document->GetKavKeyValue() : 0);
        ZTObjArr keys;
        // When the key cannot be added the context simply keeps the component it had; the stored
        // one is not affected.
        if (keys.Add(current) == 0)
            context->SetComponents(keys, 0);
    }
    // An updated component existed before, so it becomes current but is not announced as created.
    if (m_updateMode)
        return;
    KeyMessage message(MessageIds::kComponentCreated, first.komkeyi, first.komkavkeyi);
    ZTDiscard(IxMsgUtils::PostDataMessage(MessageIds::kComponentCreated, message, ZTWString()),
              "the message only asks the palettes to show the new component; it is stored");
}

// Runs in fixed phases: prepare the items, decide the kind, ask the user, absorb components that
// lie inside, store and place under one transaction, and only then change or delete what stands on
// the page. A result of 0 does not mean a component was made; m_created tells that.
int32_t CmdReadCompFromDoc::ReadCompFromDoc(const IxUIDRef &target, IxUIDRefList &items) {
    using namespace cmd_read_comp;
    // Answers of an earlier dialog; without a dialog in this run they must count as no.
    m_createInAllVariants = m_placeInAllVariants = 0;
    m_articles.FreeBlock();
    // Images that are not in the asset database may be imported first; one left out stops here.
    if (m_checkForeignImages)
        if (ModPictUIPtr pictures; pictures)
            if (const int32_t rc = pictures->ImportNonDatabaseImages(items))
                return rc;
    // Has to be read before Place writes the new component's slug on the items.
    ZTObjArr existing;
    if (const int32_t rc = CollectSlugKeys(items, existing))
        return rc;
    if (ModBoxNamePtr boxNames; boxNames)
        if (const int32_t rc = boxNames->MakeUniqueBoxNames(items))
            return rc;
    DataModelFactory *factory = GetFactory();
    if (!m_document || !factory)
        return 0;
    // The row's own variant goes first, else the document's: a row with 0 in a document of variant
    // 7 looks for the element in variant 7.
    const int32_t elementVariant = m_row.komkavkeyi ? m_row.komkavkeyi : m_document->GetKavKeyValue();
    Element *element = ClientElementMgr(factory).FindElement(proKeyObj(m_row.komprokeyi, elementVariant), 0);
    if (!element || items.GetCount() == 0)
        return 0;

    // All decisions are made on this copy; m_row takes it over only after the dialog, so a
    // cancelled run leaves the command's row as it was set.
    komData row = m_row;
    row.komdokkeyi = m_document->GetDokKeyValue();
    if (row.komkavkeyi)
        row.komkavkeyi = elementVariant;
    // Placed is the starting value the dialog shows; what it holds afterwards decides whether the
    // items stay on the page.
    row.komplas = CompPlacement::Placed;
    row.komvnrs = 0;

    ZTRealRect bounds;
    int32_t pageNumber = 0;
    if (const int32_t rc = IxLayObjUtils::GetItemsBounds(items, bounds, &pageNumber))
        return rc;
    ReadCompKindFacts facts;
    facts.itemCount = items.GetCount();
    facts.automatic = m_automatic;
    facts.checkForeignImages = m_checkForeignImages;
    facts.elementKind = element->GetData().protyps;
    // For any other number of items DecideKind answers layout without looking at the remaining
    // facts, so they are gathered for a single item only.
    if (items.GetCount() == 1) {
        const IxUIDRef &item = *items.GetAt(0);
        IxUIDRefList children;
        facts.groupOrTable = IxLayObjUtils::IsGroup(item) || IxLayObjUtils::IsTable(item);
        facts.textFrame = IxLayObjUtils::IsTextFrame(item);
        // A frame's own content (a text frame's text, a picture) is no page item below it.
        facts.hasChildren = !facts.groupOrTable && !facts.textFrame &&
                            IxLayObjUtils::GetHierarchyChildItems(item, children) == 0 && children.GetCount() > 0 &&
                            !IxLayObjUtils::IsGraphicFrame(item);
        if (facts.textFrame) {
            IxUIDRef story;
            int32_t start = 0, end = 0;
            if (const int32_t rc = IxTextUtils::GetStoryOfFrame(item, story, start, end, facts.storyLength))
                return rc;
            CentralConfig central(factory);
            facts.copyTextBoxesEverywhere = central.GetCopytextBoxesAtEveryElement();
            facts.textToolActive = IxLayoutUtils::IsToolActive(kTextTool);
        } else {
            facts.graphicFrame = IxLayObjUtils::IsGraphicFrame(item);
            facts.graphicContent = facts.graphicFrame && IxLayObjUtils::HasGraphicContent(item);
            IxBldSlug image;
            if (facts.graphicContent && IxSlugUtils::GetSlug(item, image) == 1)
                facts.imageKey = image.GetImageKey();
            facts.defaultScaling = CentralConfig(factory).GetDefaultImageBoxScaling();
            facts.keepImageVariant = CentralConfig(factory).IsCustomer(kImageVariantEdition);
        }
    }
    DecideKind(facts, row);
    // Done ahead of the dialog, so that it opens with the image's name in the row. The link to the
    // element is made before the transaction below begins and is not part of it.
    if (row.komtyps == CompKind::Asset && facts.imageKey)
        if (const int32_t rc = TakeImage(*element, facts.imageKey, row))
            return rc;
    if (!m_automatic)
        if (ModCompPtr components; components)
            components->ApplyComponentKindDefaults(target, row);
    // A variant other than 0 makes the component local to that project variant; DecideKind may
    // have cleared it just above.
    bool local = row.komkavkeyi != 0;

    // An update needs all three: the request, an item that already names a component, and a
    // component key in the row. Otherwise a new component is made.
    m_updateMode = m_updateRequested && existing.GetCount() > 0 && row.komkeyi != 0 ? 1 : 0;
    if (m_showDialog) {
        const int32_t edited = EditInDialog(*element, existing, facts.textFrame && facts.storyLength > 0, row, local);
        // Cancelling is no error for the caller: it sees 0 and an empty list of created keys.
        if (edited == ZTErr::CMDCANC)
            return 0;
        if (edited != 0)
            return edited;
        // In the dialog the choice of an existing component is itself the request, so
        // m_updateRequested is not asked again.
        m_updateMode = existing.GetCount() > 0 && row.komkeyi != 0 ? 1 : 0;
    }
    IxUIDRefList placed;
    // A component that lies wholly within the items becomes part of the new one and stops being
    // placed on its own.
    if (!m_noAbsorb) {
        for (int32_t i = 0; i < existing.GetCount(); ++i) {
            const komKeyObj &key = KeyAt(existing, i);
            // Only the component number is compared, so the component being updated is not
            // absorbed in another variant either.
            if (key.komkeyi == row.komkeyi)
                continue;
            if (const int32_t rc = ItemsOf(target, key, placed))
                return rc;
            // Every item of the component must be among the chosen ones or in a group that is.
            // Example: of two frames one lies in a chosen group and the other beside it; the
            // second makes inside false and the component stays placed.
            bool inside = placed.GetCount() > 0;
            for (int32_t j = 0; j < placed.GetCount() && inside; ++j) {
                IxUIDRefList outer;
                IxLayObjUtils::GetEnclosingGroups(*placed.GetAt(j), outer);
                inside = items.Find(*placed.GetAt(j)) >= 0;
                for (int32_t g = 0; g < outer.GetCount() && !inside; ++g)
                    inside = items.Find(*outer.GetAt(g)) >= 0;
            }
            if (!inside)
                continue;
            if (const int32_t rc = MarkPlaced(*m_document, key, 0))
                return rc;
            // Remembered so that Swap can place it again, and take it back once more on redo.
            if (const int32_t rc = m_absorbed.Add(key))
                return rc;
        }
    }
    if (m_updateMode) {
        // The rewritten layout replaces the stored one, so items of the component that were not
        // chosen are added. Example: it has A and B, chosen are B and C; the list becomes B, C, A.
        if (const int32_t rc = ItemsOf(target, komKeyObj(row.komkeyi, row.komkavkeyi), placed))
            return rc;
        for (int32_t j = 0; j < placed.GetCount(); ++j)
            if (items.Find(*placed.GetAt(j)) < 0)
                if (const int32_t rc = items.Add(*placed.GetAt(j)))
                    return rc;
    }
    // Must be read before komplas is cleared. The row is stored as not placed, and Place sets the
    // placement once position, size and slugs are there.
    const bool placedAfterwards = row.komplas != 0 && row.kompfls == 0;
    row.komplas = 0;
    row.komdokkeyi = 0;
    row.komordi = 0;
    row.komsnrs = 0;
    m_row = row;

    // One transaction for the rows, the blob and the placement: a failure half-way leaves no
    // component without its layout or its placement. The host takes the items back on its own.
    DataBaseMgr session(factory);
    // Null without an attached session; the steps then run without a transaction. With a session a
    // null guard is an error.
    DBTransaction *guard = session.IsAttached() ? session.BeginTransaction() : nullptr;
    if (session.IsAttached() && !guard)
        return ZTErr::ALLOCERR;
    // A begin that failed goes into rc, which skips Store and Place but still reaches
    // EndTransaction below.
    int32_t rc = guard ? guard->GetBeginResult() : 0;
    if (rc == 0)
        rc = Store(target, items, pageNumber, local);
    // Such a text is not placed here: its frame is emptied first and ReadTextComp puts the
    // component in, after the transaction has ended.
    const bool copyText = m_row.komtyps == CompKind::Text && m_row.komlf1i == 0;
    if (rc == 0 && placedAfterwards && m_created.GetCount() > 0 && !copyText)
        rc = Place(target, pageNumber);
    if (guard) {
        const int32_t ended = session.EndTransaction(guard, rc != 0 ? 1 : 0);
        // The first error wins; the result of ending counts only when the steps before it
        // succeeded.
        if (rc == 0)
            rc = ended;
    }
    // From here on text and items are removed from the page, so this is reached only when the rows
    // are stored. Without the layout right Store returns 0 with no keys, and the page is left
    // untouched.
    if (rc != 0 || m_created.GetCount() == 0)
        return rc;
    if (copyText) {
        // The frame's text gives way: placed, the component's marked range takes its place; not
        // placed, the component lives in the database only.
        const IxUIDRef frame = *items.GetAt(0);
        if (const int32_t cleared = DeleteFrameText(frame))
            return cleared;
        // A local text made in every project variant is placed in all of them on request.
        const int32_t allVariants = local && m_placeInAllVariants && m_created.GetCount() > 1 ? 1 : 0;
        if (placedAfterwards)
            rc = ReadTextComp(target, komKeyObj(m_row.komkeyi, m_row.komkavkeyi), frame, allVariants);
        else
            ZTDiscard(IxDocUtils::RefreshDocumentOfItems(items), "a document not redrawn still holds the change");
    } else if (!placedAfterwards) {
        // Not placed afterwards: the component lives in the database only.
        for (int32_t i = 0; rc == 0 && i < items.GetCount(); ++i)
            rc = IxDocUtils::DeleteItem(*items.GetAt(i));
    }
    // Needs more than one created row; with a single one there is no other variant to place.
    if (rc == 0 && placedAfterwards && !copyText && local && m_placeInAllVariants && m_created.GetCount() > 1)
        rc = PlaceInOtherVariants();
    if (rc == 0 && m_document)
        CompressionMark::SetForCreated(*m_document, m_created);
    return rc;
}

// Gives the row the image's name and links the image to the element. A name already in the row is
// kept.
int32_t CmdReadCompFromDoc::TakeImage(Element &element, int32_t image, komData &row) {
    if (row.kombezc.IsEmpty())
        if (ModPictPtr pictures; pictures)
            if (const int32_t rc = pictures->GetImageName(image, row.kombezc))
                return rc;
    ZTKeyArr images;
    if (const int32_t rc = images.Add(image))
        return rc;
    if (const int32_t rc = element.LinkImages(images))
        return rc;
    const proKeyObj key = element.GetKey();
    KeyMessage linked(MessageIds::kElementImagesChanged, key.prokeyi, key.prokavkeyi);
    ZTDiscard(IxMsgUtils::PostDataMessage(MessageIds::kElementImagesChanged, linked, ZTWString()),
              "the message only asks the palettes to show the element's images; the link is stored");
    return 0;
}

// Row, local flag and articles are written only after the dialog was confirmed; every other result
// goes back unchanged, the cancel code included. Without the helper it returns 0 and the run goes
// on with the row as decided.
int32_t CmdReadCompFromDoc::EditInDialog(Element &element, const ZTObjArr &existing, int32_t textWithCharacters,
                                         komData &row, bool &local) {
    EditComponentHelperPtr helper;
    if (!helper)
        return 0;
    // With characters in the frame the template field is locked in the dialog.
    ZTKeyArr locked;
    if (textWithCharacters)
        if (const int32_t rc = locked.Add(cmd_read_comp::kLockTemplate))
            return rc;
    int32_t answer = local ? 1 : 0, createAll = 0, placeAll = 0, boxLocal = 0, boxCreate = 0, boxPlace = 0;
    // The dialog works on a copy, so a cancelled edit cannot leak into the caller's row.
    komData edited = row;
    ZTKeyArr articles;
    const int32_t rc =
        helper->EditComponentOfItems(cmd_read_comp::kReadFromDocument, &element, locked, existing, edited, articles,
                                     answer, createAll, placeAll, boxLocal, boxCreate, boxPlace);
    if (rc != 0)
        return rc;
    row = edited;
    local = answer != 0;
    // The dialog's local answer decides the scope the rows are made for; read into one of the
    // components found, the row keeps that component's key.
    if (existing.GetCount() == 0 || row.komkeyi == 0)
        row.komkavkeyi = local ? (row.komkavkeyi != 0 ? row.komkavkeyi : m_document->GetKavKeyValue()) : 0;
    // Each answer depends on the one before: placing in all variants counts only if they are
    // created, and creating only if the component is local. Local with createAll 0 and placeAll 1
    // thus gives 0 and 0.
    m_createInAllVariants = local ? createAll : 0;
    m_placeInAllVariants = m_createInAllVariants ? placeAll : 0;
    return m_articles.CopyFrom(articles);
}

// Removes only the range of the story this frame shows, from start up to but not including end;
// text the story holds in other frames stays. A frame without story or with an empty range is left
// alone with 0.
int32_t CmdReadCompFromDoc::DeleteFrameText(const IxUIDRef &frame) {
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    if (const int32_t rc = IxTextUtils::GetStoryOfFrame(frame, story, start, end, length))
        return rc;
    if (story.IsNull() || end <= start)
        return 0;
    int32_t deleted = 0;
    return IxTextUtils::DeleteText(story, start, end - start, &deleted);
}

// Puts the stored text into the emptied frame at position 0 through a nested command, so
// DeleteFrameText has to run before it.
int32_t CmdReadCompFromDoc::ReadTextComp(const IxUIDRef &target, const komKeyObj &key, const IxUIDRef &frame,
                                         int32_t allVariants) {
    auto *put = new (std::nothrow) CmdPutTextCompIntoDoc(GetApp(), 0);
    if (put) {
        put->SetDocument(m_document);
        put->SetComponent(key);
        put->SetFrame(frame);
        put->SetTextPosition(0);
        put->SetAllVariants(allVariants);
    }
    return RunNested(target, put);
}

// Gives the sister rows the position and size of the main one. Place must have run, since it is
// what writes those values to the main component.
int32_t CmdReadCompFromDoc::PlaceInOtherVariants() {
    using namespace cmd_read_comp;
    ClientComponentMgr components(GetFactory());
    const komKeyObj main(m_row.komkeyi, m_row.komkavkeyi);
    const LComponent *source = components.FindComponent(main, 0);
    if (!source)
        return VESKNGERR_KOM_NOTFOUND;
    double x = 0, y = 0, width = 0, height = 0;
    int16_t page = 0;
    source->GetPosition(x, y, page);
    source->GetSize(width, height);
    for (int32_t i = 0; i < m_created.GetCount(); ++i) {
        const komKeyObj &key = KeyAt(m_created, i);
        if (key.Compare(main) == 0)
            continue;
        LComponent *other = components.FindComponent(key, 0);
        // A missing sister row is skipped, whereas the missing main row above ends the step with
        // an error.
        if (!other)
            continue;
        if (const int32_t rc = other->SetPosition(x, y, page))
            return rc;
        if (const int32_t rc = other->SetSize(width, height))
            return rc;
        // Each row is placed in its own variant, unlike MarkPlaced, which uses the document's.
        if (const int32_t rc = m_document->SetComponentPlaced(key, kavKeyObj(key.komkavkeyi), 1, 0, 0, -1))
            return rc;
    }
    return 0;
}

// Reads the items into a layout and writes it, either over the existing component or as new rows.
// It opens no transaction itself; the caller holds it. A result of 0 with m_created empty means
// the user may not store here.
int32_t CmdReadCompFromDoc::Store(const IxUIDRef &target, IxUIDRefList &items, int32_t pageNumber, bool local) {
    DataModelFactory *factory = GetFactory();
    const ComponentLayoutStore store(factory);
    IxLayObj layout;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    // The element's own swatches go back under their section swatches in the stored layout.
    IxLayObjReplaceHandler *colours = nullptr;
    if (ModSectionColorPtr sections; sections)
        colours =
            sections->GetReplaceHandlerForElement(target, proKeyObj(m_row.komprokeyi, m_document->GetKavKeyValue()), 0);
    int32_t saveStyles = 0;
    ZTWConfig *central = nullptr;
    if (factory && ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) == 0 && central &&
        central->SetSectionA("Components", 0) == 0)
        ZTDiscard(central->GetBool("SaveStyleDefinitions", saveStyles, 0), "absent: the styles are not stored");
    // Also fills m_used with the items read; the thumbnail below, Place and the caller of Do work
    // with that list.
    if (const int32_t rc =
            IxLayObjUtils::ReadLayObjFromItems(items, layout, pageNumber, saveStyles ? 1 : 0, &m_used, colours))
        return rc;
    if (const int32_t rc = ComponentLayoutStore::StripForeignCorrectionMarks(layout, 0))
        return rc;
    // Comes before the thumbnail is drawn and the layout serialised, so that both hold the
    // filled-in texts.
    if (m_fillArticleTexts && m_articleKey)
        if (const int32_t rc = FillArticleTexts(target, layout))
            return rc;

    // Slugs of earlier placements must not go into the stored layout; Place writes the new
    // component's slug into it afterwards.
    if (const int32_t rc = ComponentLayoutStore::ClearPlacementSlugs(layout))
        return rc;
    ZTBitMapRef thumbnail;
    const ReleasedBitmap releaseThumbnail{thumbnail};
    if (m_row.komtyps == CompKind::Text && m_row.komlf1i == 0 && items.GetCount() > 0) {
        // A copy text without frame shows its text, not the frame it was written in.
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        if (IxTextUtils::GetStoryOfFrame(*items.GetAt(0), story, start, end, length) == 0 && !story.IsNull())
            ZTDiscard(IxSnapShotUtils::SnapshotTextRange(story, start, end - start, thumbnail),
                      "a host that draws no thumbnail leaves the component without one");
    } else {
        ZTDiscard(ComponentLayoutStore::DrawThumbnail(m_used, thumbnail, store.HighResThumbnail()),
                  "a host that draws no thumbnail leaves the component without one");
    }

    // An update changes the one row and creates none, so the choice of variants below is skipped.
    if (m_updateMode)
        return RewriteComponent(m_row, layout, thumbnail);

    int32_t global = 0;
    const int32_t may = ComponentRightsMgr(factory).MayModifyCompLayout(m_document->GetDokKey(), &global);
    ZTObjArr variants;
    if (may) {
        // Three cases, for a document of variant 7: global with the global right gives one row of
        // variant 0; local, wanted everywhere and with that right gives a row for each variant of
        // the element; anything else gives one row of variant 7, also a component meant as global
        // when the right is missing.
        if (!local && global) {
            if (const int32_t rc = variants.Add(kavKeyObj(0)))
                return rc;
        } else if (m_createInAllVariants && global) {
            // Every project variant of the element gets its row under the one number.
            if (const int32_t rc = ClientElementMgr(factory).GetElementVariants(m_row.komprokeyi, variants))
                return rc;
        } else if (const int32_t rc = variants.Add(m_document->GetKavKey())) {
            return rc;
        }
    }
    // Without the layout right nothing is stored: the items stay as they were.
    if (variants.GetCount() == 0)
        return 0;
    // Uses the same condition as the first case above and has to be changed together with it, or
    // the row would name another variant than the one created.
    if (!local && global)
        m_row.komkavkeyi = 0;
    else
        m_row.komkavkeyi = m_document->GetKavKeyValue();
    // Serialised once: all rows made below share these bytes and this checksum.
    ZTBinary bytes;
    int32_t checksum = 0;
    if (const int32_t rc = store.Serialise(layout, bytes, checksum))
        return rc;
    // The images the layout's slugs name are handed over with the rows.
    ZTKeyArr images;
    if (const int32_t rc = layout.CollectSlugIds(images))
        return rc;
    // Every new row gets the thumbnail, and the layout's checksum with its blob.
    ZTBinary thumbnailBytes;
    if (!thumbnail.IsEmpty() && thumbnail.GetBitMap())
        if (const int32_t rc = WriteObjectToBlob(*thumbnail.GetBitMap(), thumbnailBytes))
            return rc;
    m_row.komchki = checksum;
    ClientComponentMgr components(factory);
    if (const int32_t rc = components.CreateComponent(m_row, variants, bytes, m_created, 0,
                                                      thumbnailBytes.IsEmpty() ? nullptr : &thumbnailBytes,
                                                      m_articles.GetCount() > 0 ? &m_articles : nullptr, &images))
        return rc;
    if (m_created.GetCount() == 0)
        return 0;
    // The main row: the document's own project variant's among several, else the first.
    int32_t main = 0;
    // Example: created are (70, 3), (70, 7) and (70, 9) in a document of variant 7. main becomes
    // 1, and the swap below leaves (70, 7), (70, 3), (70, 9).
    for (int32_t i = 0; local && m_created.GetCount() > 1 && i < m_created.GetCount(); ++i)
        if (cmd_read_comp::KeyAt(m_created, i).komkavkeyi == m_document->GetKavKeyValue())
            main = i;
    // Placement and palettes take the main row first.
    if (main != 0)
        if (const int32_t rc = m_created.Swap(0, main))
            return rc;
    // The new number is known only now. Place, ReadTextComp and PlaceInOtherVariants take their
    // key from m_row, not from the list.
    m_row.komkeyi = cmd_read_comp::KeyAt(m_created, 0).komkeyi;
    m_row.komkavkeyi = cmd_read_comp::KeyAt(m_created, 0).komkavkeyi;
    if (!components.FindComponent(cmd_read_comp::KeyAt(m_created, 0), 0))
        return VESKNGERR_KOM_NOTFOUND;
    return 0;
}

// Replaces article keys in the layout's stories by those of the element's matching articles and
// then shows the result on the page. Without the component module it does nothing.
int32_t CmdReadCompFromDoc::FillArticleTexts(const IxUIDRef &target, IxLayObj &layout) {
    ModCompPtr module;
    if (!module)
        return 0;
    // The field by which articles of the two elements are matched; artanrc serves when none is
    // set.
    ZTWString field = module->GetMatchField();
    if (field.IsEmpty())
        field = ZTWString(u"artanrc");
    const int32_t variant = m_document->GetKavKeyValue();
    ZTKeyValueMap articles;
    if (const int32_t rc = ClientElementMgr(GetFactory())
                               .MatchArticlesByField(proKeyObj(m_articleKey, variant),
                                                     proKeyObj(m_row.komprokeyi, variant), field, articles))
        return rc;
    int32_t replaced = 0;
    if (const int32_t rc = module->ReplaceArticleKeysInStories(layout, &articles, replaced))
        return rc;
    // With no key replaced the page already shows what is stored, so its text is not touched.
    if (!replaced)
        return 0;
    // The items on the page show what the component stores.
    for (int32_t s = 0; s < layout.GetStoryCount(); ++s) {
        IxStory story(layout.GetLibType());
        if (const int32_t rc = layout.GetStory(s, story))
            return rc;
        PlhMark mark;
        int32_t start = 0, length = 0;
        // Only stories with a mark are written back; plain text on the page keeps its state.
        if (story.FindNextMark(0, start, length, mark) == 0)
            continue;
        IxUIDRefList frames;
        if (const int32_t rc = story.GetFrames(frames))
            return rc;
        if (frames.GetCount() == 0)
            continue;
        IxUIDRef host;
        int32_t first = 0, end = 0, total = 0;
        // The first frame is enough to find the story on the page, which is then replaced as a
        // whole.
        if (const int32_t rc = IxTextUtils::GetStoryOfFrame(*frames.GetAt(0), host, first, end, total))
            return rc;
        if (host.IsNull())
            continue;
        const int32_t shown = IxTextUtils::GetStoryLength(*frames.GetAt(0), host);
        // The old text goes first, because the new one is inserted at 0 and would otherwise stand
        // in front of it. An empty story has nothing to delete.
        if (shown > 0) {
            int32_t deleted = 0;
            if (const int32_t rc = IxTextUtils::DeleteText(host, 0, shown, &deleted))
                return rc;
        }
        if (const int32_t rc = IxStoryUtils::PutStoryRange(story, host, 0, GetLayObjErrHandler(target), nullptr))
            return rc;
    }
    return 0;
}

// Turns the items on the page into the placement of the stored component: order, position and
// size, then the slugs, and the placed mark last. An error part of the way goes back to the
// caller, which ends the transaction with it.
int32_t CmdReadCompFromDoc::Place(const IxUIDRef &target, int32_t pageNumber) {
    DataModelFactory *factory = GetFactory();
    const komKeyObj key(m_row.komkeyi, m_row.komkavkeyi);
    LComponent *component = ClientComponentMgr(factory).FindComponent(key, 0);
    if (!component)
        return VESKNGERR_KOM_NOTFOUND;
    if (const int32_t rc =
            component->SetOrder(m_document->GetKavKeyValue(), ComponentLayoutStore::GetStackPositionOf(m_used)))
        return rc;
    // The page is taken from m_used, the items really read, and not from the number passed in.
    ZTRealRect bounds;
    int32_t firstPage = 0;
    if (const int32_t rc = IxLayObjUtils::GetItemsBounds(m_used, bounds, &firstPage))
        return rc;
    (void)pageNumber;
    // Stays 0 when the element is not found; the page then counts from the start of the document.
    int32_t elementStart = 0;
    ClientElementMgr elements(factory);
    if (Element *element = elements.FindElement(proKeyObj(m_row.komprokeyi, m_document->GetKavKeyValue()), 0))
        m_document->GetElementPageIndex(element, elementStart);
    // A second layout, read from the items only to learn their origin and extent; it is not
    // stored.
    IxLayObj layout;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = IxLayObjUtils::GetLayObj(m_used, layout, firstPage, 0, nullptr, nullptr))
        return rc;
    ZTRealPoint origin;
    layout.GetOrigin(origin);
    ZTRealRect extent;
    layout.GetBounds(extent);
    // The page is kept relative to the element: items on 12, an element starting at 10 and a
    // correction of 0 give 2, with a correction of 1 they give 1.
    const auto page = static_cast<int16_t>(firstPage - elementStart - m_pageOffsetCorrection);
    if (const int32_t rc = component->SetPosition(origin.x, origin.y, page))
        return rc;
    if (const int32_t rc = component->SetSize(extent.right - extent.left, extent.bottom - extent.top))
        return rc;
    const komData &row = component->GetData();
    KomSlug slug(row.komkeyi, row.komprokeyi, row.komkavkeyi, row.komkypkeyi, row.komtyps, row.komvnrs);
    // This ties the page items to the component: CollectSlugKeys and ItemsOf find them again by
    // this slug alone.
    if (const int32_t rc = IxSlugUtils::SetSlugOnList(m_used, slug))
        return rc;
    // The stored layout names the component on every item too; it is stored again only when that
    // changed it.
    if (const int32_t rc = StoreWithSlug(*component, slug))
        return rc;
    if (const int32_t rc = cmd_read_comp::MarkPlaced(*m_document, key, 1))
        return rc;
    // Takes over what the steps above changed in the component, so m_row matches the stored state.
    m_row = component->GetData();
    // A document that hides some kinds of component boxes hides the new component's too.
    const int32_t shown = m_document->GetOutputOptions() & CmdShowHideCompBoxes::kShowAll;
    // With all the bits set no kind is hidden, and neither the nested command nor the redraw is
    // needed.
    if (shown == CmdShowHideCompBoxes::kShowAll)
        return 0;
    auto *boxes = new (std::nothrow) CmdShowHideCompBoxes();
    if (!boxes)
        return ZTErr::ALLOCERR;
    boxes->SetFlags(shown);
    // Until RunNested gets the command it belongs to this method, hence the delete on this way
    // out.
    if (const int32_t rc = boxes->SetItems(m_used)) {
        delete boxes;
        return rc;
    }
    if (const int32_t rc = RunNested(target, boxes))
        return rc;
    return IxDocUtils::RefreshDocumentOfItems(m_used);
}

// Reads the stored layout back, puts the slug on its items and writes bytes and checksum together,
// so that the two keep matching. A component whose layout is empty is left as it is.
int32_t CmdReadCompFromDoc::StoreWithSlug(LComponent &component, const KomSlug &slug) {
    IxLayObj stored(1);
    if (const int32_t rc = ComponentLayoutStore::ReadStored(component, stored))
        return rc;
    if (stored.IsEmpty())
        return 0;
    KomSlug onAll(slug);
    if (const int32_t rc = stored.SetSlugOnAll(onAll))
        return rc;
    const ComponentLayoutStore store(GetFactory());
    ZTBinary bytes;
    int32_t checksum = 0;
    if (const int32_t rc = store.Serialise(stored, bytes, checksum))
        return rc;
    return component.WriteLayoutBlob(bytes, checksum, 1);
}

// Serves both the update in Store and the exchange in Swap: it writes the given state and keeps
// the one it replaced. A row without a key changes nothing and returns 0.
int32_t CmdReadCompFromDoc::RewriteComponent(const komData &row, const IxLayObj &layout, const ZTBitMapRef &thumbnail) {
    if (row.komkeyi == 0)
        return 0;
    DataModelFactory *factory = GetFactory();
    ClientComponentMgr components(factory);
    const komKeyObj key(row.komkeyi, row.komkavkeyi);
    LComponent *component = components.FindComponent(key, 0);
    if (!component)
        return VESKNGERR_KOM_NOTFOUND;
    // Row, layout and thumbnail must be fetched before ModifyComponent, which overwrites them.
    komData before = component->GetData();
    IxLayObj stored(1);
    if (const int32_t rc = ComponentLayoutStore::ReadStored(*component, stored))
        return rc;
    ZTBitMapRef previous;
    ZTDiscard(component->LoadThumbnail(previous), "a component without thumbnail keeps none");

    const ComponentLayoutStore store(factory);
    ZTBinary bytes;
    int32_t checksum = 0;
    if (const int32_t rc = store.Serialise(layout, bytes, checksum))
        return rc;
    komData next = row;
    next.komchki = checksum;
    int32_t rc =
        components.ModifyComponent(key, next, &bytes, checksum, thumbnail, thumbnail.IsEmpty() ? 0 : 1, nullptr, 0);
    // The kept state changes only after a successful write; a failed one leaves the earlier state
    // for Swap.
    if (rc == 0) {
        m_previousRow = before;
        m_previousLayout = stored;
        // The order counts: give up the old bitmap, let the member take the new one, then detach
        // the local reference, so that the Release at the end does not free what the member now
        // holds.
        m_previousThumbnail.Release();
        m_previousThumbnail.Detach();
        m_previousThumbnail = previous;
        previous.Detach();
        // Each Swap comes through here again, and the key must stay in the list only once.
        if (!cmd_read_comp::Contains(m_created, key))
            rc = m_created.Add(key);
    }
    previous.Release();
    previous.Detach();
    return rc;
}

// Takes the command back with redo 0 and does it again with redo 1. For an update both directions
// are the same exchange; for a new component the rows stay stored and only the placement changes.
int32_t CmdReadCompFromDoc::Swap(int32_t redo) {
    if (!m_document)
        return 0;
    if (m_updateMode) {
        // Copies, because RewriteComponent overwrites the m_previous members while it writes this
        // very state.
        const komData row = m_previousRow;
        const IxLayObj layout = m_previousLayout;
        ZTBitMapRef thumbnail = m_previousThumbnail;
        // The swap keeps the current state as the previous one.
        m_previousThumbnail.Detach();
        // The bitmap now belongs to the local reference. Had the member not let go of it,
        // RewriteComponent would free it when it replaces the kept thumbnail.
        const int32_t rc = RewriteComponent(row, layout, thumbnail);
        thumbnail.Release();
        thumbnail.Detach();
        if (rc)
            return rc;
    } else if (m_created.GetCount() > 0 && !(m_row.komtyps == CompKind::Text && m_row.komlf1i == 0)) {
        // redo doubles as the placed value: 0 takes the placement back, 1 sets it again. The first
        // key is the main row.
        if (const int32_t rc = cmd_read_comp::MarkPlaced(*m_document, cmd_read_comp::KeyAt(m_created, 0), redo))
            return rc;
    }
    // Absorbed components go the opposite way: when the new component is taken back they are
    // placed again, and on redo they are unplaced once more.
    for (int32_t i = 0; i < m_absorbed.GetCount(); ++i)
        if (const int32_t rc =
                cmd_read_comp::MarkPlaced(*m_document, cmd_read_comp::KeyAt(m_absorbed, i), redo ? 0 : 1))
            return rc;
    return PostComponentsChanged();
}
