// Keeps placed components intact while the user works on their page items with the host's own
// tools: arranging may not break a component's stacking, and the frame of a copy-text box keeps
// its text content.
#pragma once

#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/compui/CompZOrderCheck.h"

#include <cstdint>

class Document;
class KomSlug;
class ModCompUI;

class ModCompLayoutEventReceiverUI : public IxLayoutEventReceiver {
public:
    // The customer edition whose users arrange freely.
    static constexpr int16_t kFreeArrangeEdition = 8;
    static constexpr int32_t kTextRefused = 0x607AC;

    explicit ModCompLayoutEventReceiverUI(ModCompUI &module) : m_module(module) {}
    ~ModCompLayoutEventReceiverUI() override = default;

    // 0 for the text frame of a copy-text box of a database document.
    int32_t CanChangeItemContent(const IxUIDRef &doc, const IxUIDRef &item) override;
    // The same for the paste into the frame (the host asks while it enables the action).
    int32_t CanPasteIntoItem(const IxUIDRef &doc, const IxUIDRef &item) override;
    // Before the paste into the frame runs: refused without a word for a copy-text box's text
    // frame; for the frame of a text or asset component the user is asked first, since the
    // component becomes a layout object.
    int32_t CanPasteIntoItemNow(const IxUIDRef &doc, const IxUIDRef &item) override;
    static constexpr int32_t kTextBecomesLayoutObject = 0x607AF;
    // The stacking check, with its message on a refusal.
    int32_t CanArrangeItemsNow(const IxUIDRef &doc, const IxUIDRefList &items, int32_t kind) override;
    // Each given item (a group with its members) holds its placed components whole: no component
    // partly inside and partly outside of it.
    [[nodiscard]] int32_t ApproveItems(const IxUIDRef &doc, const IxUIDRefList &items) override;
    // Text frames of a database document are linked only when they are stacked directly above each
    // other: differently named frames of different components, or with another component's item between
    // them, are refused with a message; a link to or from an overflow frame is always taken.
    [[nodiscard]] int32_t MayJoinItems(const IxUIDRef &doc, const IxUIDRefList &frames) override;

    // Copies of a placed component's page items in a database document: asked, the copies become
    // a new component of their own (one undo step); else they stay plain copies. A copy made
    // while the user is being asked only adds its items to the running answer.
    void OnBoxCopy(const IxUIDRefList &sources, const IxUIDRef &doc, const IxUIDRefList &copies,
                   int32_t value) override;

    static constexpr int32_t kTextDuplicateToo = 0x60301;
    // The customer edition whose copies become new components without a question.
    static constexpr int16_t kDuplicateUnaskedEdition = 4;
    // The active tool kind of the text tool.
    static constexpr int16_t kTextTool = 2;

    // Items pasted into a frame: an asset or text component whose frame receives them becomes a
    // layout object through the component dialog; the pasted items carry no database slugs or
    // component marks afterwards; a component no longer found in the document (its items were
    // cut) is recorded as not placed.
    void OnBoxCopyIntoContainer(const IxUIDRef &doc, const IxUIDRef &container, const IxUIDRefList &items,
                                const IxUIDRefList &others) override;

    // The text of the direction of an arrange code; empty for another code.
    [[nodiscard]] static int32_t DirectionText(int32_t arrangeCode);
    // The component key of an item's slug; cleared without one.
    static CompZOrderCheck::Key ItemKey(const IxUIDRef &item);

private:
    int32_t IsFreeArrangeEdition() const;
    // The link of the first frame to the second, as MayJoinItems asks it.
    [[nodiscard]] static bool MayLinkFrames(const IxUIDRef &first, const IxUIDRef &second);

    // With the text tool a selected text frame apart from sources and copies, else a copy
    // anchored in a story.
    [[nodiscard]] static bool CopyWentIntoText(const IxUIDRefList &sources, const IxUIDRefList &copies);
    // One question for the whole copy: each component copied becomes a new one, or its copies
    // plain copies; a copy into text or of grouped members is always plain.
    [[nodiscard]] int32_t DuplicateCopies(const IxUIDRef &doc, bool intoText, const IxUIDRef &wholeGroup);
    // Copies without placeholders and component marks.
    [[nodiscard]] static int32_t PlainCopies(const IxUIDRefList &copies);
    [[nodiscard]] int32_t CreateFromCopies(const IxUIDRef &doc, Document &document, const KomSlug &slug,
                                           const IxUIDRefList &collected, const IxUIDRefList &members,
                                           const IxUIDRef &wholeGroup);
    // Every component mark of the frame's story overwritten by an empty one, which takes it off.
    [[nodiscard]] static int32_t ClearComponentMarks(const IxUIDRef &frame);
    // changed: a component's row or placement changed.
    [[nodiscard]] int32_t PasteInto(const IxUIDRef &doc, const IxUIDRef &container, const IxUIDRefList &items,
                                    int32_t &changed);

    ModCompUI &m_module;
    // The items of the copies being answered: sources and copies by member, and whether the
    // user is being asked.
    IxUIDRefList m_sourceMembers;
    IxUIDRefList m_copyMembers;
    int32_t m_busy = 0;
};
