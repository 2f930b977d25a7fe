/*
 * Takes a dragged placeholder from the hover test to its insertion. CanAccept looks only at the
 * storage type and the front document, while CanDropAt and OnDrop both go through FrontKind and
 * DropPosition, so a drop is judged by the same rules as the hover before it. OnDrop then reads
 * the message, may turn an element field into a group-member field and passes the result to
 * m_module. The field and context modules are looked up at each use unless the constructor was
 * given them.
 */
#include "modules/fieldsui/ModFieldDocDragReceiver.h"

#include "app/contracts/IModFieldUI.h"
#include "app/contracts/IModContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModFieldPtr.h"
#include "app/core/PlhMessage.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "datamodel/proData.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/PlhMark.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "app/contracts/IModField.h"
#include "managers/objects/plhData.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"

// The second value is cut to its low 16 bits, so 40000 travels as -25536. The identity travels as
// a signed number, and OnDrop casts it back.
PlhMessage ModFieldDocDragReceiver::MakeMessage(uint64_t identity, int32_t key, int32_t secondValue) {
    return PlhMessage(kPlaceholderDrag, static_cast<int64_t>(identity), 0, key, 0, static_cast<int16_t>(secondValue));
}

int32_t ModFieldDocDragReceiver::FrontKind(IxUIDRef &document) const {
    if (!IxDocUtils::GetFrontDocument(document))
        return 0;
    IModField *fields = Fields();
    if (!fields)
        return 0;
    // The database test comes first; a template is looked for only when it finds nothing.
    if (GetFrontDocDbContext(fields->GetSessionFactory()))
        return 1;
    return LoadFrontVgb(fields->GetSessionFactory()) ? 2 : 0;
}

bool ModFieldDocDragReceiver::DropPosition(int32_t kind, IxUIDRef &story, int32_t &position) const {
    // This runs while hovering too, because CanDropAt calls it. A failed switch is not reported;
    // the cursor lookup below decides.
    if ((IxLayoutUtils::GetActiveToolKinds() & kTextTool) == 0)
        ZTDiscard(IxLayoutUtils::SwitchTool(kTextTool), "the tool the user had is not needed back");
    IxUIDRef frame;
    if (!IxTextUtils::GetTextAtCursor(frame, story, position) || story.IsNull() || position < 0)
        return false;
    PlhMark placed;
    int32_t start = 0, end = 0;
    // Both edges of a placeholder are allowed: with one from 10 to 14, positions 10 and 14 pass,
    // while 11 to 13 refuse.
    if (IxMarkTextUtils::GetMarkAt(story, position, start, end, placed) && start < position && position < end)
        return false;
    // Only a database document has the element test; a template document takes the drop at this
    // point.
    return kind != 1 || IsContextElementsText(story, position);
}

IModField *ModFieldDocDragReceiver::Fields() const {
    ModFieldPtr fieldsPtr;
    return m_fields ? m_fields : fieldsPtr.Get();
}

int32_t ModFieldDocDragReceiver::MemberIndexAt(const IxUIDRef &story, int32_t position, int32_t element) const {
    IModField *fields = Fields();
    KomMark component;
    int32_t start = 0, end = 0;
    if (!fields || element == 0 || !IxMarkTextUtils::GetMarkAt(story, position, start, end, component) ||
        component.prokey == 0 || component.prokey == element)
        return -1;
    // Group and element are looked up under the same kavkey, the one held by the mark in the text.
    const proKeyObj group(component.prokey, component.kavkey);
    return ClientElementMgr(fields->GetSessionFactory()).IndexOfSubElement(group, 0,
                                                                          proKeyObj(element, component.kavkey));
}

bool ModFieldDocDragReceiver::IsContextElementsText(const IxUIDRef &story, int32_t position) const {
    ModContextPtr registered;
    IModContext *context = m_context ? m_context : registered.Get();
    if (!context)
        return false;
    proKeyObj current;
    context->GetSingleProduct(current);
    KomMark component;
    int32_t start = 0, end = 0;
    // Without a current element key the answer is no before the text is looked at, so such a drop
    // is refused in a database document.
    if (current.prokeyi == 0 || !IxMarkTextUtils::GetMarkAt(story, position, start, end, component))
        return false;
    return component.prokey == current.prokeyi || MemberIndexAt(story, position, current.prokeyi) >= 0;
}

// The high byte of the code is compared with '0'; the low byte and the number are carried over.
// Code 0x3041, the pair '0' and 'A', becomes '+' and 'A' with the same number. If no member
// identity can be built (0), the given one comes back, which OnDrop takes as "no member form" and
// leaves the key alone too.
uint64_t ModFieldDocDragReceiver::MemberIdentity(uint64_t identity) {
    int32_t number = 0;
    const uint16_t code = SplitPlhFieldId(identity, &number);
    if ((code >> 8) != '0')
        return identity;
    const uint64_t member = MakePlhFieldId('+', static_cast<char>(code & 0xFF), number);
    return member != 0 ? member : identity;
}

int32_t ModFieldDocDragReceiver::CanAccept(const ZTRealPoint &, IxStorageReader &reader) {
    IxUIDRef document;
    return reader.GetType() == kPlaceholderDrag && FrontKind(document) != 0 ? 1 : 0;
}

int32_t ModFieldDocDragReceiver::CanDropAt(const ZTRealPoint &, IxStorageReader &reader, int32_t &cursor) {
    IxUIDRef document, story;
    int32_t position = -1;
    const int32_t kind = reader.GetType() == kPlaceholderDrag ? FrontKind(document) : 0;
    if (kind == 0 || !DropPosition(kind, story, position))
        return 0;
    // Start and end are equal, so this sets a caret that shows the user where the drop would go.
    // If it can't be set, the position is refused.
    if (IxTextUtils::SetTextSelection(story, position, position) != 0)
        return 0;
    cursor = IxLayObjUtils::GetBoxClassId(kTextFeedback);
    return 1;
}

int32_t ModFieldDocDragReceiver::OnDrop(const ZTRealPoint &, IxStorageReader &reader) {
    IxUIDRef document, story;
    int32_t position = -1;
    const int32_t kind = reader.GetType() == kPlaceholderDrag ? FrontKind(document) : 0;
    if (kind == 0 || !DropPosition(kind, story, position))
        return 0;
    // PutField is given no text position, so the caret has to stand at the drop position before it
    // is called.
    int32_t rc = IxTextUtils::SetTextSelection(story, position, position);
    PlhMessage message(kPlaceholderDrag);
    if (rc == 0)
        rc = reader.Read(message);
    // After a failed selection or read these are only the message's initial values; the rc tests
    // below keep them from being placed.
    uint64_t identity = static_cast<uint64_t>(message.m_code);
    int32_t key = message.m_value2;
    // An element field of a member dropped into its group's text names the member by its place.
    if (const int32_t member = kind == 1 ? MemberIndexAt(story, position, message.m_value1) : -1;
        rc == 0 && member >= 0 && MemberIdentity(identity) != identity) {
        // Identity and key must change together: the member form is keyed by the index in the
        // group, no longer by the key from the message.
        identity = MemberIdentity(identity);
        key = member;
    }
    if (rc == 0)
        rc = m_module.PutField(document, identity, key, message.m_short1, message.m_value3,
                               message.m_text.IsEmpty() ? nullptr : &message.m_text);
    if (rc != 0)
        IxErrorAlert(rc);
    return 0;
}
