/*
 * Turns layout events into entries in the field module's list of waiting frames and a posted
 * message for the deferred update. Typed and deleted text goes through TextEdited, which needs a
 * database document the user may change and sets a due time. Pasted text and placed items go
 * through NoteChangedItems, which depends on the CharUppercase setting and sets no due time. When
 * a condition is not met both return 0 without noting anything, and on an error both empty the
 * shared list.
 */
#include "modules/fieldsui/ModFieldLayoutEventReceiver.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/MessageIds.h"
#include "app/core/ModFieldPtr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "host/values/records/PlhMark.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/contracts/IModField.h"
#include "modules/fieldsui/ModFieldUI.h"
#include "platform/sys/Clock.h"

IModField *ModFieldLayoutEventReceiver::Fields() const {
    if (m_fields)
        return m_fields;
    ModFieldPtr fields;
    return fields.Get();
}

void ModFieldLayoutEventReceiver::OnPutText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story,
                                            int32_t start, int32_t length) {
    bool scheduled = false;
    if (const int32_t rc = TextEdited(doc, frames, story, start, length, scheduled))
        IxErrorAlert(rc);
}

void ModFieldLayoutEventReceiver::OnDeleteText(const IxUIDRef &doc, const IxUIDRefList &frames,
                                               const IxUIDRef &story, int32_t start, int32_t length) {
    bool scheduled = false;
    if (const int32_t rc = TextEdited(doc, frames, story, start, length, scheduled))
        IxErrorAlert(rc);
}

void ModFieldLayoutEventReceiver::OnTextPasted(const IxUIDRef &, const IxUIDRefList &frames, const IxUIDRef &story,
                                               int32_t position, int32_t length) {
    bool noted = false;
    if (const int32_t rc = NoteChangedItems(frames, &story, position, length, noted))
        IxErrorAlert(rc);
}

void ModFieldLayoutEventReceiver::OnPutIntoDoc(const IxUIDRef &, const IxUIDRefList &items) {
    bool noted = false;
    // Whole items have no edited range: the null story skips the mark test, so the two zeros are
    // not used.
    if (const int32_t rc = NoteChangedItems(items, nullptr, 0, 0, noted))
        IxErrorAlert(rc);
}

int32_t ModFieldLayoutEventReceiver::NoteChangedItems(const IxUIDRefList &items, const IxUIDRef *story,
                                                      int32_t start, int32_t length, bool &noted) {
    noted = false;
    IModField *fields = Fields();
    if (!fields || !fields->GetCharUppercase() || items.GetCount() == 0)
        return 0;
    if (story) {
        PlhMark mark;
        int32_t markStart = 0, markEnd = 0;
        if (!IxMarkTextUtils::GetNextMark(*story, 0, markStart, markEnd, mark) || markStart > start + length)
            return 0;
    }
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < items.GetCount(); ++i)
        rc = fields->AddTextFrame(*items.GetAt(i));
    // The due time is left as it is here; only TextEdited moves it.
    if (rc == 0)
        rc = IxMsgUtils::PostMessage(MessageIds::kDeferredPlaceholderUpdate, 1, ZTWString());
    if (rc != 0) {
        // This drops all waiting frames, including those noted by earlier events, not just the
        // ones added by this call.
        if (IxUIDRefList *awaiting = fields->FramesAwaitingUpdate())
            awaiting->SetSize(0);
        return rc;
    }
    noted = true;
    return 0;
}

int32_t ModFieldLayoutEventReceiver::TextEdited(const IxUIDRef &doc, const IxUIDRefList &frames,
                                                const IxUIDRef &story, int32_t start, int32_t length,
                                                bool &scheduled) {
    scheduled = false;
    IModField *fields = Fields();
    // The routine is reached through a slot that may be unset; the edit is then passed over
    // without an error.
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    if (!fields || !routines.getDocDbContext || frames.GetCount() == 0)
        return 0;
    Document *document = routines.getDocDbContext(fields->GetSessionFactory(), doc);
    if (!document)
        return 0;
    // A missing right is not an error: 0 is returned, so no alert appears and no frame is noted.
    DocumentRightsMgr rights(fields->GetSessionFactory());
    if (!rights.MayChangeDocuments(document->GetDokKey(), nullptr))
        return 0;
    // A placeholder at or before the end of the edited range (the first one of the story does).
    PlhMark mark;
    int32_t markStart = 0, markEnd = 0;
    // The search starts at 0 and so yields the story's first placeholder; if that one lies past
    // the edit, the later ones do too. For an edit at 20 with length 5, a first placeholder
    // starting at 25 still counts and one at 26 does not.
    if (!IxMarkTextUtils::GetNextMark(story, 0, markStart, markEnd, mark) || markStart > start + length)
        return 0;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < frames.GetCount(); ++i)
        rc = fields->AddTextFrame(*frames.GetAt(i));
    if (rc == 0) {
        // Each edit moves the due time on: one at second 100 sets 105, another at 103 sets 108, so
        // the update waits for a pause. It is set before posting so that the handler meets the new
        // time.
        fields->SetDueTime(static_cast<int32_t>(psys::SecondsSince1970()) + kDelaySeconds);
        rc = IxMsgUtils::PostMessage(MessageIds::kDeferredPlaceholderUpdate, 1, ZTWString());
    }
    if (rc != 0) {
        if (IxUIDRefList *awaiting = fields->FramesAwaitingUpdate())
            awaiting->SetSize(0);
        return rc;
    }
    // Reached only when all frames were noted and the message was posted.
    scheduled = true;
    return 0;
}
