/*
 * Takes one copy text out of its story. The text is recorded as not placed, its marked range is
 * looked up under the document's variant and then under variant 0, and the range is deleted. When
 * nothing was deleted or a step failed, the command drops its document, and Do, Undo and Redo read
 * that as nothing to report, restore or repeat.
 */
#include "modules/compcmds/CmdDeleteTextCompFromDoc.h"

#include "app/core/ModCompPtr.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"

namespace cmd_delete_text_comp_from_doc {

constexpr int32_t kTextId = 6;
constexpr int32_t kNumber = 14;

} // namespace cmd_delete_text_comp_from_doc

CmdDeleteTextCompFromDoc::CmdDeleteTextCompFromDoc(Document *document)
    : CompCommand(nullptr, cmd_delete_text_comp_from_doc::kTextId, cmd_delete_text_comp_from_doc::kNumber),
      m_document(document) {}

int32_t CmdDeleteTextCompFromDoc::Do() {
    const int32_t rc = RemoveFromDoc();
    if (rc == 0 && m_document)
        return PostComponentsChanged();
    return rc;
}

// Needs a document; the callers check for one before they call.
int32_t CmdDeleteTextCompFromDoc::RecordPlaced(int32_t placed) {
    return m_document->SetComponentPlaced(m_key, m_document->GetVariantKavKey(), placed, m_placementFlags, 0, -1);
}

int32_t CmdDeleteTextCompFromDoc::RemoveFromDoc() {
    if (!m_document)
        return 0;
    // Not placed from here on, whether or not its text is still there; a failed deletion below
    // puts a listed text back, so that the record matches the text that stays.
    const kavKeyObj own = m_document->GetVariantKavKey();
    // Read before the record changes, since it decides whether a failed deletion may record the
    // text as placed again.
    const bool listed = m_document->FindInVariantFiles(m_key, &own) == 1;
    int32_t rc = RecordPlaced(0);
    int32_t deleted = 0;
    ModCompPtr components;
    // A failed record skips the search but still reaches the cleanup at the end, so the error is
    // returned and the document dropped.
    if (components && rc == 0) {
        const IxUIDRef target = GetTarget();
        DocComponent text;
        const komKeyObj tries[] = {komKeyObj(m_key.komkeyi, m_document->GetVariantKavKeyValue()),
                                   komKeyObj(m_key.komkeyi, 0)};
        for (const komKeyObj &key : tries) {
            if (components->FindDocTextComponent(target, key, text) != 1)
                continue;
            rc = IxTextUtils::DeleteText(text.Story, text.TextStart, text.TextLength, &deleted);
            if (rc != 0 && listed)
                ZTDiscard(RecordPlaced(1), "the deletion's own error is the one to report");
            if (rc == 0 && deleted > 0)
                ZTDiscard(IxDocUtils::RefreshDocumentOfItems(text.PageItems),
                          "the text is gone; a late redraw is all that a failed refresh costs");
            // Only the first key that finds the text is used; a failed deletion does not go on to
            // variant 0.
            break;
        }
    }
    // A text that was not found leaves deleted at 0 with rc 0, so the result is success, yet Do
    // posts no message.
    if (rc != 0 || deleted == 0) {
        m_document = nullptr;
        m_key.komkeyi = 0;
    }
    return rc;
}

int32_t CmdDeleteTextCompFromDoc::Undo() {
    if (!m_document)
        return 0;
    if (const int32_t rc = RecordPlaced(1))
        return rc;
    return PostComponentsChanged();
}

int32_t CmdDeleteTextCompFromDoc::Redo() {
    if (!m_document)
        return 0;
    if (const int32_t rc = RecordPlaced(0))
        return rc;
    return PostComponentsChanged();
}
