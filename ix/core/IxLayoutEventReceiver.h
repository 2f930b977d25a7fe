// Base of the receivers of layout events: the host asks them before it changes a document
// (answers are 32-bit, 0 refuses) and tells them afterwards. A module overrides what it cares
// about and creates the receiver with new; the constructor registers it with the session's
// layout event manager, which owns it from then on, and the destructor unregisters it.
//
// Slots without a caller that names them yet keep a placeholder name and take the document and
// 32-bit values; the deliverer that first calls one names it and fixes its arguments.
#pragma once

#include <cstdint>

class IxBldSlug;
class IxUIDRef;
class IxUIDRefList;
class ZTKeyArr;
class ZTWString;

class IxLayoutEventReceiver {
public:
    IxLayoutEventReceiver();
    // Slot 0.
    virtual ~IxLayoutEventReceiver();

    IxLayoutEventReceiver(const IxLayoutEventReceiver &) = delete;
    IxLayoutEventReceiver &operator=(const IxLayoutEventReceiver &) = delete;

    // Questions; the base allows unless said otherwise.
    // 1 for a host document that is none of the system's.
    [[nodiscard]] virtual int32_t IsPlainDocument(const IxUIDRef &doc); // 1
    // A 0 cancels the quit.
    [[nodiscard]] virtual int32_t MayQuit();                    // 2
    virtual int32_t CanRunDocumentCommand(const IxUIDRef &doc); // 3
    virtual int32_t CanModifyDocument(const IxUIDRef &doc);     // 4
    virtual int32_t CanEditTextRange(const IxUIDRef &doc, const IxUIDRef &first, const IxUIDRef &second, int32_t start,
                                     int32_t flag);      // 5
    virtual int32_t CanModifyItems(const IxUIDRef &doc); // 6
    virtual int32_t CanInsertText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story,
                                  int32_t position, const ZTWString &text, int32_t kind1, int32_t kind2,
                                  const ZTKeyArr &markKinds); // 7
    virtual int32_t CanCreateItems(const IxUIDRef &doc);      // 8
    virtual int32_t CanSelectFrames(const IxUIDRef &doc, const IxUIDRefList &frames,
                                    const IxUIDRefList &others);                                   // 9
    virtual int32_t CanPasteIntoItem(const IxUIDRef &doc, const IxUIDRef &item);                   // 10
    virtual int32_t CanArrangeItems(const IxUIDRef &doc, const IxUIDRefList &items, int32_t kind); // 11
    // Whether the page items may be taken as they are (a component's items kept together).
    [[nodiscard]] virtual int32_t ApproveItems(const IxUIDRef &doc, const IxUIDRefList &items);         // 12
    virtual int32_t CanChangeItemsOfKind(const IxUIDRef &doc, const IxUIDRefList &items, int32_t kind); // 13
    [[nodiscard]] virtual int32_t MayDeleteText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story,
                                                int32_t start,
                                                int32_t length);                                // 14
    [[nodiscard]] virtual int32_t MayJoinItems(const IxUIDRef &doc, const IxUIDRefList &items); // 15
    [[nodiscard]] virtual int32_t MayApplyAttributes(const IxUIDRef &doc, const IxUIDRefList &frames,
                                                     const IxUIDRef &story, int32_t start, int32_t length); // 16
    virtual int32_t CanSelectContent(const IxUIDRef &doc, const IxUIDRef &item);                            // 17
    // Slot 18 rather than 20: both take the document and one handle and allow by default, but the
    // caller of slot 20 may pass an empty handle when no single item is selected, while this
    // question is always asked about one frame.
    virtual int32_t CanChangeItem(const IxUIDRef &doc, const IxUIDRef &frame);  // 18
    virtual int32_t CanSelectObject(const IxUIDRef &doc, const IxUIDRef &item); // 19
    // The item, or an empty handle when no single item is selected.
    virtual int32_t CanChangeItemContent(const IxUIDRef &doc, const IxUIDRef &item); // 20
    virtual int32_t CanChangeTextAt(const IxUIDRef &item, const IxUIDRef &story, int32_t range1, int32_t range2,
                                    int32_t range3, int32_t range4); // 21
    // The base copies value into out.
    [[nodiscard]] virtual int32_t AdjustInsertPosition(const IxUIDRef &doc, const IxUIDRefList &frames,
                                                       const IxUIDRef &story, int32_t value, int32_t flag1,
                                                       int32_t flag2, int32_t flag3,
                                                       int32_t &out); // 22
    // The state of the frame's image as a links list shows it: 1 current, 2 not known here, 3 out of
    // date, 4 missing; 0 (the base) leaves the answer to another receiver.
    [[nodiscard]] virtual int32_t GetImageStatus(const IxUIDRef &doc, const IxUIDRef &frame); // 23, 0
    // The image file of a placed image's slug into the path (and a second text); 0, or the code that
    // ends the placement. The base fills nothing.
    [[nodiscard]] virtual int32_t ResolveImageSlug(const IxBldSlug &slug, ZTWString &path, ZTWString &second); // 24, 0
    virtual int32_t CanPasteIntoItemNow(const IxUIDRef &doc, const IxUIDRef &item);                            // 25
    virtual int32_t CanArrangeItemsNow(const IxUIDRef &doc, const IxUIDRefList &items, int32_t kind);          // 26

    // Notifications; the base does nothing unless said otherwise.
    virtual void Reserved27(const IxUIDRef &doc, int32_t value);                      // 27
    virtual void OnPagesChanged(const IxUIDRef &doc, int32_t value1, int32_t value2); // 28
    virtual void OnPutText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story, int32_t start,
                           int32_t length);                                    // 29
    virtual void OnPutIntoDoc(const IxUIDRef &doc, const IxUIDRefList &items); // 30
    virtual void OnDeleteText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story, int32_t start,
                              int32_t length);                                    // 31
    virtual void OnDeleteFromDoc(const IxUIDRef &doc, const IxUIDRefList &items); // 32
    // The base tells OnPutIntoDoc with the document and the first list.
    virtual void OnBoxCopyIntoContainer(const IxUIDRef &doc, const IxUIDRef &container, const IxUIDRefList &items,
                                        const IxUIDRefList &others); // 33
    virtual void OnBoxCopy(const IxUIDRefList &sources, const IxUIDRef &doc, const IxUIDRefList &copies,
                           int32_t value); // 34
    // Told after OnPutText for a paste.
    virtual void OnTextPasted(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story, int32_t position,
                              int32_t length);                                       // 35
    virtual void OnItemsJoined(const IxUIDRef &doc, const IxUIDRefList &items);      // 36
    virtual void OnDeleteImageItems(const IxUIDRef &doc, const IxUIDRefList &items); // 37
    // The frame's image loaded again; a set update flag (may be null) brings it up to date first.
    virtual void ReloadImage(const IxUIDRef &doc, const IxUIDRef &frame, int32_t *update); // 38
    virtual void Reserved39(const IxUIDRef &doc, int32_t value);                           // 39
    // The image item and the file path may be empty.
    virtual void OnImagePlaced(const IxUIDRef &doc, const IxUIDRef &frame, const IxUIDRef &image,
                               const ZTWString &path); // 40

    // Questions the host's paste and place actions ask as they run; the base allows.
    // Pasting into the text selection at position of the story.
    [[nodiscard]] virtual int32_t MayPasteText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story,
                                               int32_t position);
    // Placing a file into the one selected frame.
    [[nodiscard]] virtual int32_t MayPlaceImage(const IxUIDRef &doc, const IxUIDRef &frame);
    // Placing a file with nothing selected, into a new frame of the document.
    [[nodiscard]] virtual int32_t MayImportImageIntoDoc(const IxUIDRef &doc);
};
