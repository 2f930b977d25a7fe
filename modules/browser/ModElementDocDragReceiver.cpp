/*
 * Decides whether components, copy texts or an element dragged from the browser may go into the
 * front document, and carries out the drop. CanAccept tests only the kind and the document, while
 * CanDropAt also loads the dragged keys from the database and picks the cursor. A dropped element
 * is posted as a message with its key and position; components and copy texts are handed to the
 * component module for the current element. The frame size comes from the element module's drag
 * bounds, which both Drop and GetDropSize read.
 */
#include "modules/browser/ModElementDocDragReceiver.h"

#include "app/contracts/IModCompUI.h"
#include "app/contracts/IModContext.h"
#include "app/core/DataSetArrMessage.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/KeyPointMessage.h"
#include "app/core/MessageIds.h"
#include "app/core/ModCompUIPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModElementPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxStorageReader.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Element.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <cmath>

namespace mod_element_doc_drag_receiver {

constexpr int32_t kTextFrame = 1, kGraphicFrame = 2;
constexpr int16_t kTextTool = 2;
// The component kind of a frame made for copy texts.
constexpr int16_t kCopyTextBox = 4;
// Width and height reported by GetDropSize when no drag bounds are known.
constexpr double kEmptyBoundsSize = 100.0;

bool IsTakenKind(int32_t kind) {
    return kind == ModElementDocDragReceiver::kComponents || kind == ModElementDocDragReceiver::kCopyText ||
           kind == ModElementDocDragReceiver::kElement;
}

// The message is a local, so the keys are copied into the caller's array to outlive it.
int32_t ReadKeys(IxStorageReader &reader, ZTObjArr &keys) {
    DataSetArrMessage message(reader.GetType());
    if (const int32_t rc = reader.Read(message))
        return rc;
    return keys.AddCopies(message.m_keys);
}

// The one selected page item; false when nothing or several are selected.
bool SelectedItem(IxUIDRef &item) {
    // Exactly one item counts, because a copy text can go into only one frame.
    IxUIDRefList selection;
    if (!IxLayoutUtils::GetSelection(&selection, 0) || selection.GetCount() != 1 || !selection.GetAt(0))
        return false;
    item = *selection.GetAt(0);
    return !item.IsNull();
}

} // namespace mod_element_doc_drag_receiver

namespace medr = mod_element_doc_drag_receiver;

// Moves the point by half the width and height so that the frame lies centred on it: point 200/100
// with bounds 80 wide and 40 high gives 160/80. The absolute values make the result independent of
// which edge is the larger one. Empty bounds give the point itself.
ZTRealPoint CentredOrigin(const ZTRealPoint &point, const ZTRealRect &bounds) {
    return ZTRealPoint(point.x - std::fabs(bounds.right - bounds.left) / 2,
                       point.y - std::fabs(bounds.bottom - bounds.top) / 2);
}

// Follows the result of GetDragBounds: 1 means no bounds. A missing module counts the same, and
// bounds is then empty.
int32_t ModElementDocDragReceiver::DragBounds(ZTRealRect &bounds) const {
    bounds = ZTRealRect();
    ModElementPtr module;
    return module ? module->GetDragBounds(bounds) : 1;
}

// database tells the two kinds of document apart: 1 for one bound to a database document, 0 for a
// temporary one. Null is the answer without an application, a factory or a front document, so a
// result that is not null also proves that m_app and its factory exist.
Document *ModElementDocDragReceiver::FrontDocument(int32_t &database) const {
    database = 0;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    IxUIDRef front;
    if (!factory || !IxDocUtils::GetFrontDocument(front))
        return nullptr;
    if (Document *document = GetFrontDocDbContextByDokSlug(factory)) {
        database = 1;
        return document;
    }
    return GetFrontDocDbContextByTempDocSlug(factory);
}

// The keys are not read here, so a drag accepted now can still be refused by CanDropAt.
int32_t ModElementDocDragReceiver::CanAccept(const ZTRealPoint &, IxStorageReader &reader) {
    int32_t database = 0;
    return medr::IsTakenKind(reader.GetType()) && FrontDocument(database) ? 1 : 0;
}

// Uses m_app and the factory without a test, so FrontDocument must have succeeded before, as in
// CanDropAt. A single key of another class or a component that cannot be loaded refuses the whole
// drag.
int32_t ModElementDocDragReceiver::AcceptsComponents(IxStorageReader &reader, int32_t database) const {
    DataModelFactory *factory = m_app->GetDataModelFactory();
    ZTObjArr keys;
    if (medr::ReadKeys(reader, keys) != 0)
        return 0;
    ClientKomMgr components(factory);
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(keys.GetAt(i));
        komData row;
        if (!key || components.LoadByKey(*key, row, 0) != 0)
            return 0;
        // Marked both for print and for the internet it belongs to neither document kind.
        if (database && row.kompfls != 0 && row.komifls != 0)
            return 0;
    }
    // Components need nothing more; a copy text also depends on the element currently being worked
    // on.
    if (reader.GetType() == kComponents)
        return 1;
    ModContextPtr context;
    proKeyObj current;
    if (context)
        context->GetSingleProduct(current);
    const Element *element = current.prokeyi ? ClientElementMgr(factory).FindElement(current, 0) : nullptr;
    if (!element)
        return 0;
    // An element for which IsKindTwo holds takes copy texts only when the central configuration
    // allows boxes at every element; other elements take them regardless.
    return !element->IsKindTwo() || CentralConfig(factory).GetCopytextBoxesAtEveryElement() ? 1 : 0;
}

// Only a single dragged element is accepted; several keys, a foreign key class or a failed load
// give 0. Like AcceptsComponents it needs the earlier FrontDocument test.
int32_t ModElementDocDragReceiver::AcceptsElement(IxStorageReader &reader) const {
    ZTObjArr keys;
    if (medr::ReadKeys(reader, keys) != 0 || keys.GetCount() != 1)
        return 0;
    const auto *key = dynamic_cast<const proKeyObj *>(keys.GetAt(0));
    proData row;
    // An element made of sub-elements is not placed as one frame.
    return key && ClientProMgr(m_app->GetDataModelFactory()).LoadByKey(*key, row) == 0 && row.protyps != 1 ? 1 : 0;
}

// cursor is written only when a frame cursor applies. For copy texts the result can be 1 with
// cursor left as the caller passed it, so the caller should set it beforehand.
int32_t ModElementDocDragReceiver::CanDropAt(const ZTRealPoint &, IxStorageReader &reader, int32_t &cursor) {
    int32_t database = 0;
    if (!medr::IsTakenKind(reader.GetType()) || !FrontDocument(database))
        return 0;
    if (reader.GetType() == kElement) {
        if (!AcceptsElement(reader))
            return 0;
        cursor = IxLayObjUtils::GetBoxClassId(medr::kGraphicFrame);
        return 1;
    }
    if (!AcceptsComponents(reader, database))
        return 0;
    if (reader.GetType() == kComponents)
        cursor = IxLayObjUtils::GetBoxClassId(medr::kGraphicFrame);
    else
        return AcceptsCopyTextFrame(cursor);
    return 1;
}

// Has side effects although it is only a question: it can switch the user's tool and move the text
// caret. It refuses in one case, a selected text frame that belongs to a component of another
// kind.
int32_t ModElementDocDragReceiver::AcceptsCopyTextFrame(int32_t &cursor) const {
    IxUIDRef frame, story;
    int32_t start = 0, end = 0, length = 0;
    // Without a selected text frame the host makes its own frame at the point.
    if (!medr::SelectedItem(frame) || IxTextUtils::GetStoryOfFrame(frame, story, start, end, length) != 0 ||
        story.IsNull())
        return 1;
    if ((IxLayoutUtils::GetActiveToolKinds() & medr::kTextTool) == 0)
        ZTDiscard(IxLayoutUtils::SwitchTool(medr::kTextTool), "the tool the user had is not needed back");
    // The result of the switch was discarded, so the tool is asked for again. Without a text tool
    // the drop is still accepted, but no caret is set and the frame's kind is not examined.
    if ((IxLayoutUtils::GetActiveToolKinds() & medr::kTextTool) == 0)
        return 1;
    // The copy text goes in at the end of the frame's text.
    ZTDiscard(IxTextUtils::SetTextSelection(story, length, length),
              "without the caret the text goes in where the host puts it");
    KomSlug slug;
    // A frame without a slug belongs to no component and is accepted; with a slug, komtype 4
    // passes and any other value is refused.
    if (IxSlugUtils::GetSlug(frame, slug) && slug.komtype != medr::kCopyTextBox)
        return 0;
    cursor = IxLayObjUtils::GetBoxClassId(medr::kTextFrame);
    return 1;
}

// A result of 0 covers both a finished drop and one with nothing to do, such as no front document
// or an unknown kind. Other codes are real errors, which OnDrop shows.
int32_t ModElementDocDragReceiver::Drop(const ZTRealPoint &point, IxStorageReader &reader) {
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front))
        return 0;
    ZTRealRect bounds;
    ZTDiscard(DragBounds(bounds), "empty bounds leave the frame's corner on the point");
    const ZTRealPoint origin = CentredOrigin(point, bounds);
    ZTObjArr keys;
    if (reader.GetType() == kElement) {
        if (const int32_t rc = medr::ReadKeys(reader, keys))
            return rc;
        const auto *key = keys.GetCount() == 1 ? dynamic_cast<const proKeyObj *>(keys.GetAt(0)) : nullptr;
        if (!key)
            return 0;
        // The element is not placed here: the message carries its two keys and the already centred
        // corner, and whoever receives it does the placing.
        KeyPointMessage message(MessageIds::kElementDropped, key->prokeyi, key->prokavkeyi, origin.x, origin.y);
        return IxMsgUtils::PostDataMessage(MessageIds::kElementDropped, message, ZTWString());
    }
    if (reader.GetType() != kComponents && reader.GetType() != kCopyText)
        return 0;
    IxUIDRefList selection;
    // A copy text needs something selected to go into, whereas components are placed freely at the
    // point.
    if (reader.GetType() == kCopyText &&
        (!IxLayoutUtils::GetSelection(&selection, 0) || selection.GetCount() == 0))
        return 0;
    ModCompUIPtr components;
    ModContextPtr context;
    if (!components || !context)
        return 0;
    proKeyObj current;
    context->GetSingleProduct(current);
    // Components are always placed for the current element, so without one the drop ends before
    // the keys are read.
    if (current.prokeyi == 0)
        return 0;
    if (const int32_t rc = medr::ReadKeys(reader, keys))
        return rc;
    return components->PlaceElementBrowserComponents(keys, &origin);
}

// The error is shown to the user here and not passed on, so the host always gets 0.
int32_t ModElementDocDragReceiver::OnDrop(const ZTRealPoint &point, IxStorageReader &reader) {
    if (const int32_t rc = Drop(point, reader))
        IxErrorAlert(rc);
    return 0;
}

// Copy texts have no size of their own: the result is 0 and size stays untouched.
int32_t ModElementDocDragReceiver::GetDropSize(IxStorageReader &reader, ZTRealPoint &size) {
    if (reader.GetType() != kComponents && reader.GetType() != kElement)
        return 0;
    ZTRealRect bounds;
    // DragBounds is true when there are no bounds, so this branch gives the 100 by 100 substitute.
    // Otherwise an area from left 10 to right 90 and top 20 to bottom 50 gives 80 by 30.
    if (DragBounds(bounds))
        size = ZTRealPoint(medr::kEmptyBoundsSize, medr::kEmptyBoundsSize);
    else
        size = ZTRealPoint(std::fabs(bounds.right - bounds.left), std::fabs(bounds.bottom - bounds.top));
    return 1;
}
