// Text edits near placeholders in a database document the user may change: the frames are noted
// for the field module's deferred update, due five seconds later, and message 1110 is posted so
// that the update runs once the user has stopped typing. With CharUppercase on, pasted text next
// to a placeholder and page items put into the document are noted too: a capital after a full
// stop may have to change.
#pragma once

#include "ix/core/IxLayoutEventReceiver.h"

#include <cstdint>

class IxUIDRef;
class IxUIDRefList;
class IModField;

class ModFieldLayoutEventReceiver : public IxLayoutEventReceiver {
public:
    static constexpr int32_t kDelaySeconds = 5;

    // fields: the field module to use (null: the registered one).
    explicit ModFieldLayoutEventReceiver(IModField *fields = nullptr) : m_fields(fields) {}
    ~ModFieldLayoutEventReceiver() override = default;

    void OnPutText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story, int32_t start,
                   int32_t length) override;
    void OnDeleteText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story, int32_t start,
                      int32_t length) override;
    void OnTextPasted(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story, int32_t position,
                      int32_t length) override;
    void OnPutIntoDoc(const IxUIDRef &doc, const IxUIDRefList &items) override;

    // The edit of [start, start + length): scheduled tells whether the frames were noted and the
    // update posted. 0 or the error (the frame list emptied then).
    [[nodiscard]] int32_t TextEdited(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story,
                                     int32_t start, int32_t length, bool &scheduled);

    // With CharUppercase on: the text of [start, start + length) changed with a placeholder at or
    // before its end, or the page items changed (story null: no mark test). noted tells whether
    // the items were noted and the update posted; 0 or the error (the frame list emptied then).
    [[nodiscard]] int32_t NoteChangedItems(const IxUIDRefList &items, const IxUIDRef *story, int32_t start,
                                           int32_t length, bool &noted);

private:
    IModField *Fields() const;

    IModField *m_fields;
};
