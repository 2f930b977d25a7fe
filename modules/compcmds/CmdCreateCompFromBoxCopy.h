// "Duplicate component by box copy": pasted copies of a placed component's frames still carry the
// source's slug; they are read back as a new component of the source's kind and template, for the
// source's element when the document lists it, else for the element current in the user
// interface, under a name not yet taken there. On request a copy-text box's copy texts are
// duplicated too, and a local component is made in the other project variants with the source's
// layouts there. What was created stays in the database on Undo; the palettes are told.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>
#include <vector>

class Document;

class CmdCreateCompFromBoxCopy : public CompCommand {
public:
    static constexpr int32_t kTextDuplicateCopyTexts = 0x602DB;
    static constexpr int32_t kTextOtherVariants = 0x602DC;
    // The edition whose duplicates may inherit from the master variant.
    static constexpr int16_t kInheritingEdition = 4;
    static constexpr int32_t kTextInheritFromMaster = 0x602DA;
    static constexpr int32_t kTextNotAllVariants = 0x60355;
    static constexpr int16_t kCopyTextBox = 4;

    explicit CmdCreateCompFromBoxCopy(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetSlug(const KomSlug &slug) { m_slug = slug; }
    [[nodiscard]] int32_t SetItems(const IxUIDRefList &items) { return m_items.CopyFrom(items); }
    void SetCopyTextOption(int32_t option) { m_copyTextOption = option; }
    // Receives the keys (komKeyObj) of the new component's rows (not owned; the caller's array
    // outlives the run, which the host command path may end by deleting the command).
    void SetCreatedOut(ZTObjArr *out) { m_createdOut = out; }

    // Without document or without the components UI nothing is made and the result is 0.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return Refreshed(); }
    [[nodiscard]] int32_t Redo() override { return Refreshed(); }

private:
    [[nodiscard]] int32_t Refreshed();
    // The copies' stories emptied: the copy texts they held belong to the source.
    [[nodiscard]] int32_t EmptyCopiedStories();
    // The copy texts made from the copies, each put into the first copied item as marked text.
    [[nodiscard]] int32_t PlaceCopyTexts(const ZTObjArr &created);
    [[nodiscard]] int32_t MakeInOtherVariants(const komKeyObj &made);
    // The source's rows that inherit from the master variant: their project variants (neither 0
    // nor the master's) where bit value 4 of komflgi is set. Empty on any failure.
    void FindInheritingVariants(int32_t element);
    // Bit value 4 of komflgi of the row: set when the user chose to inherit and its project
    // variant is one of the inheriting ones.
    bool Inherits(int32_t variant) const;
    // Every row of the new component's number gets bit value 4 as Inherits says, and is stored.
    [[nodiscard]] int32_t MarkInheritingRows(int32_t component);

    Document *m_document = nullptr; // not owned
    KomSlug m_slug;
    IxUIDRefList m_items;
    int32_t m_copyTextOption = 0;
    ZTObjArr *m_createdOut = nullptr; // not owned
    // The inheriting edition's state of one run.
    bool m_inheritingEdition = false;
    std::vector<int32_t> m_inheritingVariants;
    bool m_inherit = false;
};
