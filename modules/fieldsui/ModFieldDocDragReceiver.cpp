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
#include "modules/fields/ModField.h"

PlhMessage ModFieldDocDragReceiver::MakeMessage(uint64_t identity, int32_t key, int32_t secondValue) {
    return PlhMessage(kPlaceholderDrag, static_cast<int64_t>(identity), 0, key, 0, static_cast<int16_t>(secondValue));
}

int32_t ModFieldDocDragReceiver::FrontKind(IxUIDRef &document) const {
    if (!IxDocUtils::GetFrontDocument(document))
        return 0;
    ModFieldPtr fieldsPtr;
    ModField *fields = m_fields ? m_fields : dynamic_cast<ModField *>(fieldsPtr.Get());
    if (!fields)
        return 0;
    if (GetFrontDocDbContext(fields->GetSessionFactory()))
        return 1;
    return LoadFrontVgb(fields->GetSessionFactory()) ? 2 : 0;
}

bool ModFieldDocDragReceiver::DropPosition(int32_t kind, IxUIDRef &story, int32_t &position) const {
    if ((IxLayoutUtils::GetActiveToolKinds() & kTextTool) == 0)
        ZTDiscard(IxLayoutUtils::SwitchTool(kTextTool), "the tool the user had is not needed back");
    IxUIDRef frame;
    if (!IxTextUtils::GetTextAtCursor(frame, story, position) || story.IsNull() || position < 0)
        return false;
    PlhMark placed;
    int32_t start = 0, end = 0;
    if (IxMarkTextUtils::GetMarkAt(story, position, start, end, placed) && start < position && position < end)
        return false;
    if (kind == 1) {
        // The text there must be the context's current element's.
        ModContextPtr registered;
        IModContext *context = m_context ? m_context : registered.Get();
        if (!context)
            return false;
        proKeyObj current;
        context->GetSingleProduct(current);
        KomMark component;
        if (current.prokeyi == 0 || !IxMarkTextUtils::GetMarkAt(story, position, start, end, component) ||
            component.prokey != current.prokeyi)
            return false;
    }
    return true;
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
    int32_t rc = IxTextUtils::SetTextSelection(story, position, position);
    PlhMessage message(kPlaceholderDrag);
    if (rc == 0)
        rc = reader.Read(message);
    if (rc == 0)
        rc = m_module.PutField(document, static_cast<uint64_t>(message.m_code), message.m_value2, message.m_short1,
                               message.m_value3, message.m_text.IsEmpty() ? nullptr : &message.m_text);
    if (rc != 0)
        IxErrorAlert(rc);
    return 0;
}
