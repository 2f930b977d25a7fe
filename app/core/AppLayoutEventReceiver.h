// The application's layout event receiver: the host asks it before the user changes text, page
// items or pages of a document and tells it afterwards. It holds the user to his rights on the
// database documents' components, keeps placeholder text to line breaks and soft hyphens, asks
// before a whole component text goes, keeps a variant within its page limit, keeps text typed at
// the edge of a mark out of the mark, records which components a document variant shows, and
// refuses to quit while a database or template document is open.
#pragma once

#include "app/core/NextDocumentPageLimit.h"

#include "ix/core/IxLayoutEventReceiver.h"

#include <cstdint>

class DataModelFactory;
class Document;
class VeskLayoutAppImpl;
class dokKeyObj;

// Texts of the receiver's questions and messages (block 6).
enum : int32_t {
    AppTextCloseDocumentsBeforeQuit = 0x60354,
    AppTextAskRemoveComponentText = 0x60701,
};

class AppLayoutEventReceiver : public IxLayoutEventReceiver {
public:
    // Neither the application (may be null: never busy, no database) nor the page-limit source
    // (null: the central configuration's, as the document receiver keeps them) is owned; the
    // session's layout event manager owns the receiver.
    explicit AppLayoutEventReceiver(VeskLayoutAppImpl *application, DocumentPageLimit *pageLimits = nullptr);

    // 1 when the document carries neither a document slug nor a template slug.
    int32_t IsPlainDocument(const IxUIDRef &doc) override;
    // 0 while the application is busy, or, after saying so, while a database or template
    // document is open.
    [[nodiscard]] int32_t MayQuit() override;
    // A page is added to a database document only with the right to create documents in its
    // variant and below the variant's page limit.
    int32_t CanRunDocumentCommand(const IxUIDRef &doc) override;
    // The host's own document actions are not for the system's documents.
    int32_t CanModifyDocument(const IxUIDRef &doc) override;
    // Inside a placeholder no position is editable; in a database document only with the right
    // to change text content; in a story that starts with component text, only when all of its
    // text is component text.
    int32_t CanEditTextRange(const IxUIDRef &doc, const IxUIDRef &first, const IxUIDRef &story, int32_t position,
                             int32_t flag) override;
    // Page items of a database document are changed only with the layout right and not by a user
    // who may change contents only.
    int32_t CanModifyItems(const IxUIDRef &doc) override;
    // Only line breaks and soft hyphens go strictly inside a placeholder mark; insertions of the
    // kinds 1, 3 and 4 are refused; a database document needs the right to change text content.
    int32_t CanInsertText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story, int32_t position,
                          const ZTWString &text, int32_t kind1, int32_t kind2, const ZTKeyArr &markKinds) override;
    // As CanModifyItems, for the tools that make page items.
    int32_t CanCreateItems(const IxUIDRef &doc) override;
    // Moving and transforming the selected page items of a database document: the layout right,
    // else the limits-only or text-in-layout right, else the component templates' text limits.
    int32_t CanSelectFrames(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRefList &others) override;
    // Which actions each component type allows: kind 1 for types 1 and 4, kind 2 for type 3, both
    // for types 2 and 5, none for other types.
    int32_t CanChangeItemsOfKind(const IxUIDRef &doc, const IxUIDRefList &items, int32_t kind) override;
    // A range that cuts a placeholder mark may only hold line breaks and soft hyphens; each whole
    // component text in the range is removed only after the user agreed; a database document
    // needs the right to change text content.
    [[nodiscard]] int32_t MayDeleteText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story,
                                        int32_t start, int32_t length) override;
    // Frames of two components, or of a component and a logo, are not linked.
    [[nodiscard]] int32_t MayJoinItems(const IxUIDRef &doc, const IxUIDRefList &items) override;
    // Text attributes and text content of a database document need the right to change text
    // content.
    [[nodiscard]] int32_t MayApplyAttributes(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story,
                                             int32_t start, int32_t length) override;
    int32_t CanSelectContent(const IxUIDRef &doc, const IxUIDRef &item) override;
    // A page item of a component is not changed as a single item.
    int32_t CanChangeItem(const IxUIDRef &doc, const IxUIDRef &frame) override;
    // The image of a database document's page item needs the right to change image content.
    int32_t CanSelectObject(const IxUIDRef &doc, const IxUIDRef &item) override;
    // As CanSelectObject for a single item; never in a template document.
    int32_t CanChangeItemContent(const IxUIDRef &doc, const IxUIDRef &item) override;
    // Not for the text of a component's page item.
    int32_t CanChangeTextAt(const IxUIDRef &item, const IxUIDRef &story, int32_t range1, int32_t range2, int32_t range3,
                            int32_t range4) override;
    // The page the host names has new page numbers: the fields of a known document on it are
    // brought up to date.
    void Reserved27(const IxUIDRef &doc, int32_t value) override;
    // Pages came or went: the documents module checks the pages against the variant's.
    void OnPagesChanged(const IxUIDRef &doc, int32_t value1, int32_t value2) override;
    // Text put at the end of a mark is taken out of it again; pasted text keeps no table or
    // component marks of its own; text put before a component mark at the story's start joins it.
    void OnPutText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story, int32_t start,
                   int32_t length) override;
    // Components that came into a known document are recorded in its variant.
    void OnPutIntoDoc(const IxUIDRef &doc, const IxUIDRefList &items) override;
    // Components whose text left a known document, and that no longer show in its text, are
    // handed to the components module.
    void OnDeleteText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story, int32_t start,
                      int32_t length) override;
    // Components whose last page item or text left a known document are no longer recorded in its
    // variant; the pictures module hears of deleted images.
    void OnDeleteFromDoc(const IxUIDRef &doc, const IxUIDRefList &items) override;
    // Linked frames take the component slug of the first of them that has one.
    void OnItemsJoined(const IxUIDRef &doc, const IxUIDRefList &items) override;

    // 1 when the object carries a document slug or a template slug.
    int32_t HasSystemSlug(const IxUIDRef &object);
    // 1 when some text of the story lies outside its component marks.
    [[nodiscard]] static int32_t CheckTextOutsideMarks(const IxUIDRef &story);
    // Whether a page may follow the last page: 1 without a source or limit (-1) or below the
    // limit; 0 at or beyond it, and 0 with the read's error in `error` when the limit cannot be
    // read (an unknown limit must not let the document grow).
    [[nodiscard]] static int32_t PageAddAllowed(int32_t last, DocumentPageLimit *pageLimits, const dokKeyObj &document,
                                                int32_t &error);

private:
    DataModelFactory *Factory() const;
    Document *KnownDocument(const IxUIDRef &doc);
    [[nodiscard]] int32_t IsDatabaseDocument(const IxUIDRef &doc, dokKeyObj &key);
    int32_t IsTemplateDocument(const IxUIDRef &doc);
    // 1 when the database document's text may be changed at the position.
    [[nodiscard]] int32_t MayChangeTextContent(const dokKeyObj &document, const IxUIDRef &frame, const IxUIDRef &story,
                                               int32_t position);
    [[nodiscard]] int32_t MayChangeLayout(const dokKeyObj &document);
    // 1 when the image of the item may be changed.
    [[nodiscard]] int32_t MayChangeImage(const IxUIDRef &doc, const IxUIDRef &item);
    // 1 when every item belongs to a component whose template's text limits let text editors lay out.
    [[nodiscard]] int32_t TextLimitsLetLayout(const IxUIDRef &doc, const IxUIDRefList &items);

    VeskLayoutAppImpl *m_application;
    NextDocumentPageLimit m_documentLimits;
    DocumentPageLimit *m_pageLimits;
};
