// The section documents' editing guard: in a document with a section slug the host asks it before
// edits, threading and selection. It keeps placeholder marks whole, applies the content rights of
// the database document each item belongs to (through its section-instance slug), threads frames
// only within one parent, and gives copies a section instance of their own. Every other document
// is left alone.
#pragma once

#include "ix/core/IxLayoutEventReceiver.h"

#include <cstdint>

class DataModelFactory;
class IxStorageData;
class IxUIDRef;
class IxUIDRefList;
class SectionInstSlug;
class IModuleApp;
class ZTWString;
class dokKeyObj;

class ModSectionLayoutEventReceiverUI : public IxLayoutEventReceiver {
public:
    // Registers with the session's layout event manager (which then owns it).
    explicit ModSectionLayoutEventReceiverUI(IModuleApp *application) : m_app(application) {}
    ~ModSectionLayoutEventReceiverUI() override = default;

    // Document actions 0x1803 and 0x5F1A: never in a section document.
    int32_t CanRunDocumentCommand(const IxUIDRef &doc) override;
    // Cut, copy-out and paste over a text selection.
    int32_t CanEditTextRange(const IxUIDRef &doc, const IxUIDRef &frame, const IxUIDRef &story, int32_t start,
                             int32_t flag) override;
    int32_t CanInsertText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story, int32_t position,
                          const ZTWString &text, int32_t kind1, int32_t kind2, const ZTKeyArr &markKinds) override;
    [[nodiscard]] int32_t MayDeleteText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story,
                                        int32_t start, int32_t length) override;
    // Threading: only frames of one parent.
    [[nodiscard]] int32_t MayJoinItems(const IxUIDRef &doc, const IxUIDRefList &items) override;
    [[nodiscard]] int32_t MayApplyAttributes(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story,
                                             int32_t start, int32_t length) override;
    // A frame's text before overrides: the text right of its database document.
    int32_t CanChangeItem(const IxUIDRef &doc, const IxUIDRef &frame) override;
    // Action 0x1BB01: not on the graphic frame of a component.
    int32_t CanChangeItemContent(const IxUIDRef &doc, const IxUIDRef &item) override;
    // The image right of the item's database document.
    int32_t CanSelectObject(const IxUIDRef &doc, const IxUIDRef &item) override;
    void OnBoxCopy(const IxUIDRefList &sources, const IxUIDRef &doc, const IxUIDRefList &copies,
                   int32_t value) override;
    // Joined frames share the lowest instance of the first file met.
    void OnItemsJoined(const IxUIDRef &doc, const IxUIDRefList &items) override;

    // The database document (key and project variant) of the first item that carries a
    // section-instance slug: 0 with the key set, 0 with the key empty when no item carries one,
    // or the error of reading the file's rows (a file without rows is an error too).
    [[nodiscard]] int32_t FindDocumentKey(const IxUIDRefList &items, dokKeyObj &key);
    // The file key of the first slugged page item of the spread; 0 when none.
    static int32_t FindSpreadFileKey(const IxUIDRef &document, int32_t spreadIndex);
    // A new section instance for the items, with the file key of their spread (or of the nearest
    // spread that has one) and the document's next instance number; an empty slug when no file
    // key is found. 0 or the counter's error.
    [[nodiscard]] static int32_t NewInstanceSlug(const IxUIDRef &document, const IxUIDRefList &items,
                                                 SectionInstSlug &slug);

private:
    // 1 when the right holds (or the items belong to no database document), 0 when it does not or
    // the database cannot tell; image selects the image right instead of the text right.
    [[nodiscard]] int32_t RightsAllow(const IxUIDRefList &items, int32_t image, int32_t &flag);
    // A read error is shown once, not on every keystroke; a later good read rearms it.
    void ReportReadError(int32_t rc);
    DataModelFactory *Factory() const;

    IModuleApp *m_app;
    int32_t m_reported = 0;
};
