// The application's layout event receiver: the host asks it before the user changes text, page
// items or pages of a document and tells it afterwards. It keeps placeholder text to line breaks
// and soft hyphens, asks before a whole component text goes, keeps text typed at the edge of a
// mark out of the mark, and refuses to quit while a database or template document is open.
#pragma once

#include "ix/core/IxLayoutEventReceiver.h"

#include <cstdint>

class VeskLayoutAppImpl;

// Texts of the receiver's questions and messages (block 6).
enum : int32_t {
    AppTextCloseDocumentsBeforeQuit = 0x60354,
    AppTextAskRemoveComponentText = 0x60701,
};

class AppLayoutEventReceiver : public IxLayoutEventReceiver {
public:
    // The application is not owned (may be null: never busy); the session's layout event manager
    // owns the receiver.
    explicit AppLayoutEventReceiver(VeskLayoutAppImpl *application);

    // 1 when the document carries neither a document slug nor a template slug.
    int32_t IsPlainDocument(const IxUIDRef &doc) override;
    // 0 while the application is busy, or, after saying so, while a database or template
    // document is open.
    [[nodiscard]] int32_t MayQuit() override;
    // Only line breaks and soft hyphens go strictly inside a placeholder mark; insertions of the
    // kinds 1, 3 and 4 are refused.
    int32_t CanInsertText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story, int32_t position,
                          const ZTWString &text, int32_t kind1, int32_t kind2, const ZTKeyArr &markKinds) override;
    // A range that cuts a placeholder mark may only hold line breaks and soft hyphens; each whole
    // component text in the range is removed only after the user agreed.
    [[nodiscard]] int32_t MayDeleteText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story,
                                        int32_t start, int32_t length) override;
    // A position strictly inside a placeholder mark of a database or template document cannot be
    // edited.
    int32_t CanEditTextRange(const IxUIDRef &doc, const IxUIDRef &first, const IxUIDRef &story, int32_t position,
                             int32_t flag) override;
    // Text put at the end of a mark is taken out of it again; pasted text keeps no table or
    // component marks of its own; text put before a component mark at the story's start joins it.
    void OnPutText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story, int32_t start,
                   int32_t length) override;

    // 1 when the object carries a document slug or a template slug.
    int32_t HasSystemSlug(const IxUIDRef &object);

private:
    VeskLayoutAppImpl *m_application;
};
