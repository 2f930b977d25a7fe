/*
 * Decides whether a dragged payload may land in the front document, shows the matching cursor and
 * outline, and carries out the drop. CanAccept tests rights and payload type, CanDropAt tests the
 * place under the mouse, GetDropSize gives the outline, and OnDrop does the work through Drop.
 * Each of them finds the document and reads the payload anew, so no result is carried from one
 * call to the next. Components are split into boxes for the page and texts for a story, while
 * images, logos, templates and element layouts have drop methods of their own.
 */
#include "modules/compui/ModCompDocDragReceiver.h"
#include "app/ui/AltDropFrame.h"

#include "app/contracts/DocComponent.h"
#include "app/contracts/IModComp.h"
#include "app/core/AppLayoutEventReceiver.h"
#include "app/core/CompTemplatePlacementSeam.h"
#include "app/core/DataSetArrMessage.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/KeyMessage.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModLogoPtr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTStruct.h"
#include "ix/objects/IxLayObj.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxUtils.h"
#include "base/core/misc/ZTDiscard.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compui/CompDropPoints.h"
#include "modules/compui/ModCompUI.h"

#include <vector>

namespace mod_comp_doc_drag_receiver {

// The one component of a type 3 payload as the one key of a list.
int32_t ReadOneKey(IxStorageReader &reader, ZTObjArr &keys) {
    // The message is built with the reader's own type, because two payload types share this
    // single-key format.
    KeyMessage message(reader.GetType());
    if (const int32_t rc = reader.Read(message); rc != 0)
        return rc;
    return keys.Add(komKeyObj(message.m_key, message.m_secondKey));
}

int32_t ReadKeys(IxStorageReader &reader, ZTObjArr &keys) {
    if (reader.GetType() == ModCompDocDragReceiver::kComponent ||
        reader.GetType() == ModCompDocDragReceiver::kTextComponent)
        return ReadOneKey(reader, keys);
    DataSetArrMessage message(ModCompDocDragReceiver::kComponents);
    if (const int32_t rc = reader.Read(message); rc != 0)
        return rc;
    // Entries of another key type are skipped, so every key in the list can later be cast to
    // komKeyObj.
    for (int32_t i = 0; i < message.m_keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const komKeyObj *>(message.m_keys.GetAt(i)))
            if (const int32_t rc = keys.Add(*key); rc != 0)
                return rc;
    return 0;
}

// The common gate for all payload types. A new type must be added here and in MayDrop, whose
// default refuses it; the other switches send a type without a case of its own down the component
// path.
bool IsTakenKind(int32_t kind) {
    using R = ModCompDocDragReceiver;
    return kind == R::kComponents || kind == R::kComponent || kind == R::kTextComponent || kind == R::kImage ||
           kind == R::kImages || kind == R::kLogoVariant || kind == R::kTemplates || kind == R::kElementLayout;
}

} // namespace mod_comp_doc_drag_receiver

using namespace mod_comp_doc_drag_receiver;

// Gives two results: the document as the return value and its reference in target. A null return
// covers a missing factory as well as the lack of a front document.
Document *ModCompDocDragReceiver::FrontDocument(IxUIDRef &target) const {
    DataModelFactory *factory = m_module.Factory();
    if (!factory || !IxDocUtils::GetFrontDocument(target))
        return nullptr;
    return GetFrontDocDbContext(factory);
}

// Turns the rights on the document and the presence of a current element into 1 or 0. For example,
// a user who may change texts but not the layout can drag kComponents and kTextComponent, but not
// kComponent or an image.
int32_t ModCompDocDragReceiver::MayDrop(int32_t kind, const Document &document, const proKeyObj &element) const {
    ComponentRightsMgr rights(m_module.Factory());
    const dokKeyObj key = document.GetDokKey();
    const bool layout = rights.MayModifyCompLayout(key, nullptr) != 0;
    const bool current = element.prokeyi != 0;
    switch (kind) {
    case kComponents:
        return current && (layout || rights.MayModifyTextContent(key, nullptr)) ? 1 : 0;
    case kTextComponent:
        return current && rights.MayModifyTextContent(key, nullptr) ? 1 : 0;
    case kComponent:
    case kImage:
    case kImages:
    case kElementLayout:
        return current && layout ? 1 : 0;
    case kLogoVariant:
        // With Control held the logo goes in without an element.
        return layout && (current || (IxUtils::GetModifierKeys() & ModCompUI::kControlKeys) != 0) ? 1 : 0;
    case kTemplates:
        // The templates themselves are the palette's placement test.
        return layout || rights.MayModifyTextContent(key, nullptr) ? 1 : 0;
    default:
        return 0;
    }
}

int32_t ModCompDocDragReceiver::CanAccept(const ZTRealPoint &, IxStorageReader &reader) {
    IxUIDRef target;
    Document *document = FrontDocument(target);
    // Selected page items refuse the drag, as the other receivers do; a text caret selects none.
    if (!document || !IsTakenKind(reader.GetType()) || IxDocUtils::GetSelectedItems() != 0)
        return 0;
    ModContextPtr context;
    if (!context)
        return 0;
    // Templates are tested twice: the placement test sees the actual keys here, and MayDrop then
    // checks the general rights. A payload that cannot be read, or a test that is not installed,
    // refuses the drag.
    if (reader.GetType() == kTemplates) {
        DataSetArrMessage templates(kTemplates);
        const CompTemplatePlacementTest mayPlace = CompTemplatePlacementSlot.Get();
        if (reader.Read(templates) != 0 || !mayPlace ||
            !mayPlace(m_module.Factory(), document->GetDokKey(), templates.m_keys))
            return 0;
    }
    proKeyObj element;
    context->GetSingleProduct(element);
    return MayDrop(reader.GetType(), *document, element);
}

// Splits the payload into boxes and texts and silently leaves out components that cannot be
// placed. A result of 0 with two empty lists is therefore possible, and callers must check the
// counts.
int32_t ModCompDocDragReceiver::ReadComponents(IxStorageReader &reader, const Document &document, ZTObjArr &boxes,
                                               ZTObjArr &texts) const {
    ZTObjArr keys;
    if (const int32_t rc = ReadKeys(reader, keys); rc != 0)
        return rc;
    ClientComponentMgr components(m_module.Factory());
    const int32_t here = document.GetDokKey().dokkeyi;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*keys.GetAt(i));
        // A component already found in the document's variant files is not offered a second time.
        if (document.FindInVariantFiles(key, nullptr))
            continue;
        const LComponent *component = components.FindComponent(key, 0);
        if (!component || component->GetData().kompfls != 0)
            continue;
        const int32_t placedIn = component->GetData().komdokkeyi;
        // Unplaced components (0) and those of this document pass. With here 12, a component
        // placed in 15 is left out.
        if (placedIn != 0 && placedIn != here)
            continue;
        // One component for text goes into text whatever its kind, one for a box as page items;
        // of several, the copy texts go into text.
        const bool text =
            reader.GetType() == kTextComponent || (reader.GetType() == kComponents && component->IsKindOneUnlinked());
        if (const int32_t rc = (text ? texts : boxes).Add(key); rc != 0)
            return rc;
    }
    return 0;
}

int32_t ModCompDocDragReceiver::ReadBoxComponents(IxStorageReader &reader, const Document &document,
                                                  ZTObjArr &boxes) const {
    ZTObjArr texts;
    return ReadComponents(reader, document, boxes, texts);
}

// Finds the story and the offset under the mouse and makes sure that the text tool is active. The
// item is tested first, so a mouse over anything but a text frame leaves the user's tool alone.
bool ModCompDocDragReceiver::TextFrameUnderMouse(IxUIDRef &frame, IxUIDRef &story, int32_t &offset) {
    offset = 0;
    if (!IxLayoutUtils::GetItemUnderCursor(frame) || !IxLayObjUtils::IsTextFrame(frame))
        return false;
    int32_t end = 0, length = 0;
    if (IxTextUtils::GetStoryOfFrame(frame, story, offset, end, length) != 0)
        return false;
    if ((IxLayoutUtils::GetActiveToolKinds() & kTextTool) == 0)
        ZTDiscard(IxLayoutUtils::SwitchTool(kTextTool), "the tool the user had is not needed back");
    // Asks for the active tool again rather than relying on the switch, whose result was
    // discarded.
    return (IxLayoutUtils::GetActiveToolKinds() & kTextTool) != 0;
}

bool ModCompDocDragReceiver::ImageFrameUnderMouse(IxUIDRef &frame) {
    return AltDropFrameUnderCursor(frame);
}

// The hover test for text drops. It has visible effects: the text tool may become active, and the
// caret follows the mouse to show where the text would go.
bool ModCompDocDragReceiver::AcceptsTextDrop() {
    IxUIDRef frame, story;
    int32_t offset = 0;
    if (!TextFrameUnderMouse(frame, story, offset))
        return false;
    KomSlug slug;
    // A frame without a slug takes text, as does a copy-text box; a frame that belongs to another
    // type of component does not.
    if (IxSlugUtils::GetSlug(frame, slug) && slug.komtype != kCopyTextBox)
        return false;
    // The marks are checked only behind the start of the story; offset 0 passes without the check.
    if (offset > 0 && AppLayoutEventReceiver::CheckTextOutsideMarks(story))
        return false;
    return IxTextUtils::SetTextSelection(story, offset, offset) == 0;
}

// The frame is looked up again at the moment of the drop. If there is none any more, the drop ends
// with 0 and no message.
int32_t ModCompDocDragReceiver::DropIntoText(const IxUIDRef &target, Document &document, const ZTObjArr &texts) {
    IxUIDRef frame, story;
    int32_t offset = 0;
    if (!TextFrameUnderMouse(frame, story, offset))
        return 0;
    if (const int32_t rc = IxTextUtils::SetTextSelection(story, offset, offset); rc != 0)
        return rc;
    return PlaceIntoStory(target, document, texts, frame, offset);
}

// texts must not be empty, because the last key is read after placing. DropIntoText is called only
// with texts present, and DropRawTextComponent passes exactly one.
int32_t ModCompDocDragReceiver::PlaceIntoStory(const IxUIDRef &target, Document &document, const ZTObjArr &texts,
                                               const IxUIDRef &frame, int32_t offset) {
    int32_t choices[IModCompUI::kCopyTextChoices] = {-1, -1, -1, -1, -1};
    if (const int32_t rc = m_module.PlaceTextComponents(target, document, texts, frame, choices, offset); rc != 0)
        return rc;
    // The insertion point goes behind the last placed text.
    ModCompPtr comp;
    DocComponent placed;
    const auto &last = static_cast<const komKeyObj &>(*texts.GetAt(texts.GetCount() - 1));
    // With a text that ends at 41 the caret goes to 42. If the text cannot be found in the
    // document, the placing still counts as done and the caret is left alone.
    if (comp && comp->FindDocTextComponent(target, last, placed) && !placed.Story.IsNull())
        return IxTextUtils::SetTextSelection(placed.Story, placed.TextEnd + 1, placed.TextEnd + 1);
    return 0;
}

// Returns 1 and sets cursor when a drop here would be taken. On 0 the cursor value is not set.
int32_t ModCompDocDragReceiver::CanDropAt(const ZTRealPoint &, IxStorageReader &reader, int32_t &cursor) {
    IxUIDRef target;
    Document *document = FrontDocument(target);
    // Selected page items refuse the drag, as the other receivers do; a text caret selects none.
    if (!document || !IsTakenKind(reader.GetType()) || IxDocUtils::GetSelectedItems() != 0)
        return 0;
    switch (reader.GetType()) {
    case kImage:
    case kImages: {
        IxUIDRef frame;
        cursor = IxLayObjUtils::GetBoxClassId(ImageFrameUnderMouse(frame) ? kFrameFeedback : kBoxFeedback);
        return 1;
    }
    case kLogoVariant: {
        ZTRealRect bounds;
        int32_t key = 0, variantType = 0;
        // The bounds are not needed here; the call only proves that the variant exists and that
        // its layout can be read.
        if (LogoVariantBounds(reader, bounds, key, variantType) != 0)
            return 0;
        break;
    }
    case kTemplates: {
        ZTObjArr keys;
        std::vector<ZTRealPoint> sizes;
        bool intoText = false;
        if (ReadTemplates(reader, keys, sizes, intoText) != 0 || keys.GetCount() == 0)
            return 0;
        if (intoText) {
            if (!AcceptsTextDrop())
                return 0;
            cursor = IxLayObjUtils::GetBoxClassId(kTextFeedback);
            return 1;
        }
        break;
    }
    case kElementLayout:
        if (!LayoutElement(*document))
            return 0;
        break;
    default: {
        ZTObjArr boxes, texts;
        if (ReadComponents(reader, *document, boxes, texts) != 0 || (boxes.GetCount() == 0 && texts.GetCount() == 0))
            return 0;
        // A type 2 drag is a text drop only with both kinds in it.
        const bool textDrop = reader.GetType() == kTextComponent || (boxes.GetCount() > 0 && texts.GetCount() > 0);
        if (textDrop) {
            if (!AcceptsTextDrop())
                return 0;
            cursor = IxLayObjUtils::GetBoxClassId(kTextFeedback);
            return 1;
        }
    }
    }
    cursor = IxLayObjUtils::GetBoxClassId(kBoxFeedback);
    return 1;
}

// Without the component module the bounds stay zero and the call succeeds; GetDropSize then uses
// its default size.
int32_t ModCompDocDragReceiver::StoredBounds(const IxUIDRef &target, const ZTObjArr &boxes, ZTRealRect &bounds) {
    bounds.SetZero();
    ModCompPtr comp;
    return comp ? comp->GetComponentsBounds(target, boxes, bounds) : 0;
}

// Sends each payload type to its own method; what is left are components, which are read and split
// here. Errors are returned and not shown, since OnDrop reports them.
int32_t ModCompDocDragReceiver::Drop(const ZTRealPoint &point, IxStorageReader &reader) {
    IxUIDRef target;
    Document *document = FrontDocument(target);
    if (!document || !IsTakenKind(reader.GetType()))
        return 0;
    switch (reader.GetType()) {
    case kImage:
    case kImages:
        return DropImages(point, reader, target, *document);
    case kLogoVariant:
        return DropLogoVariant(point, reader, target, *document);
    case kTemplates:
        return DropTemplates(point, reader, target, *document);
    case kElementLayout:
        return DropElementLayout(point, reader, target, *document);
    default:
        break;
    }
    ZTObjArr boxes, texts;
    if (const int32_t rc = ReadComponents(reader, *document, boxes, texts); rc != 0)
        return rc;
    if (boxes.GetCount() == 0)
        return texts.GetCount() > 0 ? DropIntoText(target, *document, texts) : 0;
    // Must come before StoredBounds and PlaceComponents, so that a logo without a stored layout
    // has one when it is measured and placed. Only a single dragged component gets this step.
    if (reader.GetType() == kComponent)
        if (const int32_t rc = GiveLogoItsLayout(*document, static_cast<const komKeyObj &>(*boxes.GetAt(0))))
            return rc;
    ZTRealRect bounds;
    if (const int32_t rc = StoredBounds(target, boxes, bounds); rc != 0)
        return rc;
    const ZTRealPoint topLeft = CompDropPoints::Centred(point, bounds);
    return m_module.PlaceComponents(target, *document, boxes, &topLeft);
}

// Builds and stores a layout for a logo component that has none yet. Components that need nothing
// return 0, so the caller can go on in either case.
int32_t ModCompDocDragReceiver::GiveLogoItsLayout(const Document &document, const komKeyObj &key) {
    DataModelFactory *factory = m_module.Factory();
    LComponent *component = factory ? ClientComponentMgr(factory).FindComponent(key, 0) : nullptr;
    ModLogoPtr logos;
    if (!component || !logos)
        return 0;
    const komData &row = component->GetData();
    // Only a logo with its second link set and its first link still 0 is handled.
    if (row.komtyps != kLogoComponent || row.komlf1i != 0 || row.komlf2i == 0)
        return 0;
    IxLayObj layout;
    ZTStruct *value = layout.GetData();
    if (!value)
        return ZTErr::ALLOCERR;
    const int32_t read = component->LoadLayoutBlob(*value);
    // A blob that was not found is the expected case and leads on to the building; other read
    // errors end the method.
    if (read != 0 && read != VESKNGERR_BLO_NOTFOUND)
        return read;
    ZTRealRect bounds;
    layout.GetBounds(bounds);
    // A stored layout is kept if it has an extent in at least one direction: 0 by 12 stays, 0 by 0
    // is built anew.
    if (read == 0 && !layout.IsEmpty() && (bounds.Width() != 0.0 || bounds.Height() != 0.0))
        return 0;
    int32_t variant = 0;
    if (const int32_t rc =
            logos->BuildLogoLayout(row.komlf2i, document.GetKvtKey().kvtkeyi, row.kombezc, variant, layout))
        return rc;
    if (layout.IsEmpty())
        return VESKNGERR_BLO_NOTFOUND;
    ZTBinary bytes;
    // value is the data of layout, so this writes what BuildLogoLayout has just put there. Bytes
    // and checksum come from the same data and must stay a pair.
    if (const int32_t rc = ClientBlobMgr(factory).WriteObject(*value, bytes))
        return rc;
    if (const int32_t rc = component->WriteLayoutBlob(bytes, static_cast<int32_t>(value->GetChecksum()), 1))
        return rc;
    // The link is set last, so it never names a variant whose layout could not be written.
    component->SetLink(0, variant);
    return 0;
}

// Shows the error here and returns 0 in every case, so the caller cannot tell a failed drop from a
// good one.
int32_t ModCompDocDragReceiver::OnDrop(const ZTRealPoint &point, IxStorageReader &reader) {
    if (const int32_t rc = Drop(point, reader); rc != 0)
        IxErrorAlert(rc);
    return 0;
}

// Gives the size of the drag outline and returns 1, or 0 when there is nothing to show. It follows
// the same payload types as Drop, so that the outline fits what would be placed.
int32_t ModCompDocDragReceiver::GetDropSize(IxStorageReader &reader, ZTRealPoint &size) {
    size = ZTRealPoint();
    IxUIDRef target;
    Document *document = FrontDocument(target);
    if (!document || !IsTakenKind(reader.GetType()))
        return 0;
    switch (reader.GetType()) {
    case kImage:
    case kImages:
        size = ZTRealPoint(CompDropPoints::kDefaultSize, CompDropPoints::kDefaultSize);
        return 1;
    case kLogoVariant: {
        ZTRealRect bounds;
        int32_t key = 0, variantType = 0;
        if (LogoVariantBounds(reader, bounds, key, variantType) != 0)
            return 0;
        size = ZTRealPoint(bounds.Width(), bounds.Height());
        return 1;
    }
    case kTemplates: {
        ZTObjArr keys;
        std::vector<ZTRealPoint> sizes;
        bool intoText = false;
        if (ReadTemplates(reader, keys, sizes, intoText) != 0 || keys.GetCount() == 0)
            return 0;
        // Text templates have no outline of their own.
        size = CompDropPoints::StaggeredSize(sizes, StaggeredOffset());
        return 1;
    }
    case kElementLayout: {
        ZTRealRect bounds;
        int32_t key = 0;
        if (ElementLayoutBounds(reader, key, bounds) != 0)
            return 0;
        size = ZTRealPoint(bounds.Width(), bounds.Height());
        return 1;
    }
    default:
        break;
    }
    ZTObjArr boxes;
    ZTRealRect bounds;
    if (ReadBoxComponents(reader, *document, boxes) != 0 || boxes.GetCount() == 0 ||
        StoredBounds(target, boxes, bounds) != 0)
        return 0;
    // One missing extent is enough: bounds of 0 by 50 give the default size in both directions,
    // not just in the width.
    const bool empty = bounds.Width() <= 0.0 || bounds.Height() <= 0.0;
    size.x = empty ? CompDropPoints::kDefaultSize : bounds.Width();
    size.y = empty ? CompDropPoints::kDefaultSize : bounds.Height();
    return 1;
}
