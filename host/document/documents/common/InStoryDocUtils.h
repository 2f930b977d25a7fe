// The members of InStoryUtils whose bodies need this library: they cannot sit below it.
#pragma once

#include "host/core/InStoryUtils.h"

class InStoryDocUtils : public InStoryUtils {
public:
    // Marks and inline objects of a put story, and layout objects anchored in text
    // (host/document/documents/story/InStoryDocUtilsInline.cpp, InStoryDocUtilsAnchored.cpp).
    // The mark step of a put: the thread's mark runs, shifted past the dropped positions, made
    // over the inserted text at position; runs outside it are logged and skipped. A failed mark
    // goes to the error handler's continue decision. 0 or the first code kept.
    [[nodiscard]] static int32_t PutMarkRuns(const InStoryThread &thread, const UIDRef &story, int32_t position,
                                             int32_t insertedLength, const ZTKeyArr &dropped,
                                             IxLayObjErrHandler *errors);
    // The inline step of a put: each inline run's placeholder replaced by its frame, table, text
    // variable or footnote. insertedLength grows by what the objects changed in the thread's
    // length, also after an error.
    [[nodiscard]] static int32_t PutInlineRuns(const InStoryThread &thread, const UIDRef &story, int32_t position,
                                               int32_t &insertedLength, const ZTKeyArr &dropped,
                                               IxLayObjErrHandler *errors);
    // A host footnote at the position with the footnote's text put into its own thread; the new
    // footnote into footnoteRef (empty first).
    [[nodiscard]] static int32_t InsertFootnote(const UIDRef &story, int32_t position, const InFootnote &footnote,
                                                IxLayObjErrHandler *errors, UIDRef &footnoteRef);
    // The layout object's page items made, their stories filled, and the first item anchored at
    // the position with the object's anchored settings; marks ending at the position stay before
    // the anchor. items (emptied first) gets every made item on success.
    [[nodiscard]] static int32_t PutIntoDocImpl(IxLayObjInImpl &layObj, const IxUIDRef &story, int32_t position,
                                                IxLayObjErrHandler *errors, IxUIDRefList *items);

    // Interchange stories into host stories (host/document/documents/story/InStoryDocUtilsPut.cpp).
    // The thread's text inserted into the host story at the position, with its paragraph and
    // character styles and attributes, marks and inline objects. insertedLength (may be null)
    // gets the number of characters the story grew by, 0 when the result is not 0. A story
    // reference without a database does nothing and answers 0.
    [[nodiscard]] static int32_t PutIntoDoc(const InStoryThread &thread, const UIDRef &story, int32_t position,
                                            IxLayObjErrHandler *errors, int32_t *insertedLength,
                                            IxLayObjReplaceHandler *names);
    // PutIntoDoc with the story value's thread.
    [[nodiscard]] static int32_t PutStory(const InStory &value, const UIDRef &story, int32_t position,
                                          IxLayObjErrHandler *errors, int32_t *insertedLength,
                                          IxLayObjReplaceHandler *names);
    // The offset in the inserted text of an interchange position, past the positions (ascending)
    // of the characters the host left out.
    static int32_t SkipDroppedChars(const ZTKeyArr &dropped, int32_t position);
    // A run end cut to the last inserted position; each new cut value is logged once.
    static int32_t ClampRunEnd(int32_t end, int32_t last);

    // Reading host stories into interchange threads (host/document/documents/story/InStoryDocUtilsReadRuns.cpp).
    // The range [start, start + length) of the story thread that holds start (length -1: to the
    // thread's end, which is left out) appended to the target's runs in interchange positions; the
    // target's two values become 0 and the characters appended. Options as the readers take them
    // (1 details, 2 style attributes into the attribute runs, 4 style runs); the handler maps the
    // names the attribute reader reads. 0 also without a text model; 0x70019 or a reader's error.
    [[nodiscard]] static int32_t ReadStoryRuns(const UIDRef &story, InStoryThread &target, int32_t start,
                                               int32_t length, int32_t options, IxLayObjReplaceHandler *names);
    // ReadStoryRuns into the story's thread, then the story's frames and the page items anchored
    // in it into the value's lists (replacing them). 0 and nothing read without a database.
    [[nodiscard]] static int32_t ReadStory(const UIDRef &story, InStory &target, int32_t start, int32_t length,
                                           int32_t options, IxLayObjReplaceHandler *names);
    // The characters the owned items in [from, to) of the strand take (1 for an item without its
    // owned-item interface); adjusted, the one placeholder of each inline object is left out
    // (anchored objects, footnotes, text variables and table anchors).
    static int32_t CountOwnedItemChars(const UIDRef &story, int32_t from, int32_t to, IOwnedItemRuns *strand,
                                       int32_t adjust);

    // Paragraph attributes for the style facade (host/document/documents/story/InStoryDocUtilsParaAttributes.cpp).
    // The interchange attributes applied by one command to the paragraph that holds the position,
    // its end character included, with the text limits ignored. 0 when none of them is a host
    // attribute; 0x90002 without the story's text, its commands or its document; else the first
    // conversion error or the command's result.
    [[nodiscard]] static int32_t ApplyParaAttributes(const IxUIDRef &story, int32_t position,
                                                     const IxAttributeArr &attributes);

    // Story values of the framework's handles (host/document/documents/story/InStoryDocUtilsRange.cpp).
    // ReadStory into the host story value behind the implementation: the range's runs, then the
    // story's frames and anchored items. 0x70019 and nothing read without an implementation of
    // the host kind.
    [[nodiscard]] static int32_t ReadStoryRange(const IxUIDRef &story, IIxStory *target, int32_t position,
                                                int32_t length, int32_t options, IxLayObjReplaceHandler *names);
    // PutStory of the host story value behind the implementation at the position; 0x70019 and
    // nothing written without an implementation of the host kind.
    [[nodiscard]] static int32_t PutStoryRange(IIxStory *source, const IxUIDRef &story, int32_t position,
                                               IxLayObjErrHandler *errors, int32_t *insertedLength,
                                               IxLayObjReplaceHandler *names);
    // 0 when the texts are equal, with flag 0x10 (0x20) forced line breaks and soft hyphens of a
    // (b) passed over where they make a difference, and, for flags 1, 4 and 8, the paragraph
    // style runs, the attribute runs and the character style runs agree; else the difference
    // of the first differing code units (a minus b), the style names' order, 1 for differing
    // attributes or -1 for runs that do not line up. The document is not looked at.
    static int32_t CompareStories(const IxUIDRef &document, const IxStory &a, const IxStory &b, int32_t flags);

    // A story value put into a document's story (host/document/documents/story/InStoryDocUtilsIntoDoc.cpp):
    // the list is emptied, then PutStoryRange writes the value at the position of the target
    // story, or, for a null target, of the story of the text frame the box stands for (the item it
    // was placed as, else read from); the story written into goes to the list when it grew. The
    // options are not read by this writer. 0x90002 without a story to write into; else the
    // writer's result.
    [[nodiscard]] static int32_t PutStoryIntoDoc(IIxStory *source, const IxUIDRef &target, const IxBox &box,
                                                 int32_t options, IxUIDRefList &made, int32_t position,
                                                 int32_t furtherOptions);
};
