// Saves every component placed in the document through the component save, with what is saved
// decided per component by the user's rights (local components by the answers for the document's
// own variant, global ones by the answers for the whole catalogue) or by the save options, then
// sets the sizes of the variant file's elements from their placed components and tells the
// palettes. The document's layers are open for the length of it. Undo and Redo change nothing.
#pragma once

#include "datamodel/komData.h"
#include "modules/compcmds/CompCommand.h"

#include <array>

class Document;
class IxUIDRefList;
class ZTNotify;

// The nine words the creator hands down: exclusion switches per type, word 9 the mode.
using CompSaveOptions = std::array<int32_t, 9>;

// One right's answers: for local components and for global ones.
struct CompRightPair {
    int32_t local = 0;
    int32_t global = 0;
    int32_t For(bool isGlobal) const { return isGlobal ? global : local; }
};

struct CompSaveRights {
    CompRightPair text, image, internetText, internetImage, layout;
    // 1 when any answer grants anything.
    int32_t GrantsAny() const;
};

struct CompSaveSwitches {
    int32_t content = 0;
    int32_t layout = 0;
    int32_t placement = 0;
};

class CmdSaveAllComps : public CompCommand {
public:
    explicit CmdSaveAllComps(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetOptions(const CompSaveOptions &options) { m_options = options; }
    // Shows "Save component: name(n of total)" for each component saved; may be null.
    void SetProgress(ZTNotify *progress) { m_progress = progress; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

    [[nodiscard]] int32_t SaveAllComps(const IxUIDRef &target);
    // A size command for every element of the document's own variant file. The element manager
    // answers those only for a document the documents manager holds: for any other there is
    // nothing to size.
    [[nodiscard]] int32_t SetElementSizes(const IxUIDRef &target);
    [[nodiscard]] int32_t SaveComp(const IxUIDRef &target, const komKeyObj &key, const IxUIDRefList &items,
                                   const CompSaveSwitches &switches);
    static int32_t IsTextCompEditable(const Document &document, const komKeyObj &key, int32_t force);
    // The local copy texts marked in the text frames of a global copy-text box, each saved
    // through the text-component save: what a user who may change only local texts may keep.
    [[nodiscard]] int32_t SaveLocalCopyTexts(const IxUIDRef &target, const IxUIDRefList &items);

    // What one component gets saved with: row its kom row, hasVariantFile whether the document
    // has one, elementDocument whether it is an element document.
    static CompSaveSwitches Decide(const CompSaveRights &rights, const komData &row, const CompSaveOptions &options,
                                   bool hasVariantFile, bool elementDocument);
    // 1 when the main variant's document carries the component more than one version behind its
    // row: the database holds a newer layout, which the document's must not overwrite; the save
    // handler's version check gives such a component to the component update.
    static int32_t IsOvertakenInDatabase(const Document &document, const komData &row, const IxUIDRefList &items);
    // The rights of the logged-in user for the document.
    static CompSaveRights ReadRights(DataModelFactory *factory, const Document &document);

    // The number of components saved by the last run.
    int32_t GetSavedCount() const { return m_saved; }
    // Receives that number at the end of Do, for a caller whose command path may delete this.
    void SetSavedCountOut(int32_t *out) { m_savedOut = out; }

private:
    Document *m_document = nullptr; // not owned
    ZTNotify *m_progress = nullptr;  // not owned
    CompSaveOptions m_options{};
    int32_t m_saved = 0;
    int32_t *m_savedOut = nullptr; // not owned
};
