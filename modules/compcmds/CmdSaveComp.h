// Stores one placed component from the open document: the layout read back from its page items
// (a copy-text box with empty stories), its blob only when it changed, a thumbnail, its page,
// position, size, stacking order and overflow state in its row, its image keys, the component slug
// on every page item, the image options of its picture, and the text components marked in a
// copy-text box's text. Undo and Redo change nothing: what was written stays.
#pragma once

#include "datamodel/komData.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/compcmds/CompCommand.h"

class Document;
class IxLayObj;
class LComponent;

class CmdSaveComp : public CompCommand {
public:
    explicit CmdSaveComp(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetComponent(const komKeyObj &key) { m_component = key; }
    [[nodiscard]] int32_t SetItems(const IxUIDRefList &items) { return m_items.CopyFrom(items); }
    // What is taken from the document; all three 0 or all three 1 take everything.
    void SetSwitches(int32_t saveContent, int32_t saveLayout, int32_t savePlacement) {
        m_saveContent = saveContent;
        m_saveLayout = saveLayout;
        m_savePlacement = savePlacement;
    }
    void SetPageOffset(int32_t offset) { m_pageOffset = offset; }
    // The parts a partial save copies between the stored layout and the page items' one: 1 story
    // texts, 2 image content, 4 frame attributes.
    void SetCopyFlags(int32_t flags) { m_copyFlags = flags; }
    void SetSaveTextComponents(int32_t flag) { m_saveTextComponents = flag; }
    void SetAssignTextComponents(int32_t flag) { m_assignTextComponents = flag; }
    // A picture component's image slugs are read again from the image table by the file names
    // its boxes show, for images exchanged outside the database.
    void SetRefreshImageSlugs(int32_t flag) { m_refreshImageSlugs = flag; }
    // The page items that went into the stored layout.
    const IxUIDRefList &GetSavedItems() const { return m_savedItems; }
    // Where a run's saved page items are copied (not owned; the command path may own the command).
    void SetSavedItemsOut(IxUIDRefList *out) { m_savedOut = out; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

    // No document or no component under the key: 0, nothing written.
    [[nodiscard]] int32_t SaveComp(const IxUIDRef &target, const komKeyObj &key, const IxUIDRefList &items);
    // Runs a text-component save for the marked range as a nested command.
    [[nodiscard]] int32_t SaveTextComp(const IxUIDRef &target, const komKeyObj &key, const IxUIDRef &frame,
                                       const IxUIDRef &story, int32_t start, int32_t length);
    // 1 when the document has no variant file, its variant matches its template, or its variant
    // file lists the component.
    static int32_t IsTextCompEditable(const Document &document, const komKeyObj &key);

private:
    // For a partial save: the layout only takes the stored content into the page items' layout;
    // the content only goes into the stored layout, which is then stored; the placement alone
    // stores the stored layout when both have the same structure.
    [[nodiscard]] int32_t SelectStored(LComponent &component, IxLayObj &layout, int32_t &thumbnailByChecksum);
    // Whether the user's content rights let the page items' content into the stored layout: the
    // text right for text alone, the image right for pictures alone, else the right to any
    // content.
    bool MayTakeContent(const komData &row, const IxLayObj &layout) const;
    // The overflow state of the first overflowing text frame; for a copy-text box the marked
    // text components saved and assigned.
    [[nodiscard]] int32_t SaveTexts(const IxUIDRef &target, LComponent &component, int32_t &overflow);
    // Every picture box showing a file takes the image row of its file name: the image's
    // placement file and a new image slug, in the layout and on the page item; 1 in changed when
    // one did.
    [[nodiscard]] int32_t RefreshImageSlugs(IxLayObj &layout, int32_t &changed) const;
    // The rendering options of the last picture box whose image opens, as text into the row;
    // the row keeps its text when none does. The page items the layout was read from.
    [[nodiscard]] static int32_t StoreImageOptions(const IxLayObj &layout, const IxUIDRefList &readItems,
                                                   LComponent &component);

    Document *m_document = nullptr; // not owned
    komKeyObj m_component;
    IxUIDRefList m_items;
    IxUIDRefList m_savedItems;
    IxUIDRefList *m_savedOut = nullptr; // not owned
    int32_t m_saveContent = 0;
    int32_t m_saveLayout = 0;
    int32_t m_savePlacement = 0;
    int32_t m_pageOffset = 0;
    int32_t m_copyFlags = 7;
    int32_t m_saveTextComponents = 1;
    int32_t m_assignTextComponents = 1;
    int32_t m_refreshImageSlugs = 0;
};
