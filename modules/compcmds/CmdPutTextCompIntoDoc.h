// Puts one text component into a given text frame: the frame's story becomes (or already is) the
// story of a copy-text box component, the text component's story goes in at a text position under
// a component mark of its own, and the database learns where the text lies, that the box holds it
// and that the document's variant file holds it. The host takes the text back on undo; Undo and
// Redo here change only the recorded placement.
#pragma once

#include "datamodel/komData.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxUIDRef.h"
#include "modules/compcmds/PutComponentCommand.h"

#include <memory>
#include <vector>

class Document;
class LComponent;
class IxUIDRefList;
class ZTConfig;

class CmdPutTextCompIntoDoc : public PutComponentCommand {
public:
    // The creation mode chooses the creation defaults of a new copy-text box. Reads the copy-text
    // box options of section "DlgCreateCopyText" from the application's INI.
    CmdPutTextCompIntoDoc(IModuleApp *app, int32_t creationMode);

    int32_t GetCreationMode() const { return m_creationMode; }
    void SetFrame(const IxUIDRef &frame) { m_frame = frame; }
    // Where the text goes in the frame's story; -1 appends it.
    void SetTextPosition(int32_t position) { m_textPosition = position; }
    // Without a layout object (SetLayout) the text component's stored layout is read.
    void SetUpdateOrder(int32_t flag) { m_updateOrder = flag; }
    // The INI, not owned; a new copy-text box takes the creation defaults remembered there for
    // the text component.
    void SetConfiguration(ZTConfig *config) { m_config = config; }
    void SetCopyTextBoxOptions(int32_t local, int32_t allVariants, int32_t placeInAllVariants) {
        m_copyTextBoxLocal = local;
        m_copyTextBoxAllVariants = allVariants;
        m_placeCopyTextBoxAllVariants = placeInAllVariants;
    }
    // Where the inserted text lies in the frame's story after Do; -1 before.
    int32_t GetInsertedStart() const { return m_insertedStart; }
    int32_t GetInsertedLength() const { return m_insertedLength; }

    // PutIntoDoc, then message 1030 when it succeeded.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override;
    [[nodiscard]] int32_t Redo() override;

    // The body. No document, no text component or an empty source story: 0, nothing inserted; a
    // frame holding text that belongs to no copy-text box: 0x10000A.
    [[nodiscard]] int32_t PutIntoDoc();

private:
    // The frames of the frame's thread carry one component slug: the first frame's that has one.
    // box gets that slug's component key (0 when none has one), boxName the first box name found.
    [[nodiscard]] int32_t AgreeFrameSlugs(const IxUIDRef &story, int32_t &box, ZTWString &boxName);
    // A copy-text box component made from the thread's frames, which then carry its slug: its
    // stored layout the frames with empty stories, in the element's project variant (in every
    // project variant of the document with the all-variants option). box stays null when the
    // document has no element.
    [[nodiscard]] int32_t MakeCopyTextBox(const IxUIDRefList &frames, LComponent *&box);
    // The text's position, page offset and size, from the composed text's bounds.
    [[nodiscard]] int32_t RecordTextPosition(LComponent &text, const LComponent &box, const IxUIDRef &story,
                                             int32_t start, int32_t length);
    // Nested commands run on the frame afterwards.
    [[nodiscard]] int32_t UpdateCompOrder(const IxUIDRef &target);
    [[nodiscard]] int32_t UpdateTables(const IxUIDRef &target, const IxUIDRef &story, int32_t start, int32_t end);
    [[nodiscard]] int32_t ResolveTextOverflow(const IxUIDRef &target);
    // The copy text recorded for the document's other project variants: each variant's row the
    // variant file does not hold yet (or holds for another box) is assigned to the box's row there
    // and, with the all-variants field, recorded placed in this document, where the rights allow.
    [[nodiscard]] int32_t RecordInOtherVariants(const LComponent &text, int32_t boxNumber, const ZTWString &boxName);

    int32_t m_creationMode;
    IxUIDRef m_frame;
    int32_t m_textPosition = -1;
    int32_t m_updateOrder = 1;
    ZTConfig *m_config = nullptr; // not owned
    // The box held the text component before Do: its Undo leaves that assignment alone.
    int32_t m_assignedBefore = 0;
    int32_t m_insertedStart = -1;
    int32_t m_insertedLength = 0;
    // The other variants' rows recorded placed here, with the document and state they had.
    struct VariantCopy {
        komKeyObj component;
        int32_t documentBefore;
        int16_t stateBefore;
    };
    std::vector<VariantCopy> m_variantCopies;
};
