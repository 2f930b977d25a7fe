// Re-activates or deletes elements as one undoable document command: the elements in the object
// model, their placed components in the document (on the first run only), the element order and
// the palettes. Undoing a deletion brings every entry back; undoing an activation deletes again,
// permanently the elements that were marked deleted before.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;
class IModuleApp;
class proKeyObj;

class CmdActivateElement : public CompCommand {
public:
    static constexpr int32_t kCommandNumber = 5;
    // "Activate deleted elements" and "Delete element" (block 22).
    static constexpr int32_t kActivateText = 30;
    static constexpr int32_t kDeleteText = 8;
    static constexpr int32_t kElementsChanged = 1026;
    static constexpr int32_t kElementsDeleted = 1028;

    CmdActivateElement(IModuleApp *app, Document *document, int32_t activate);

    // The elements (proKeyObj), each followed by its other variants when allVariants is set;
    // permanently (deleting only) marks them deleted instead of setting prodels.
    [[nodiscard]] int32_t SetElements(const ZTObjArr &elements, int32_t allVariants, int32_t permanently);

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override;
    [[nodiscard]] int32_t Redo() override;

    const ZTObjArr &GetEntries() const { return m_entries; }
    const ZTObjArr &GetAffectedComponents() const { return m_affectedComponents; }

private:
    [[nodiscard]] int32_t Run(int32_t activate, int32_t firstRun);
    [[nodiscard]] int32_t ProcessEntry(const proKeyObj &entry, int32_t activate, bool componentStep);
    [[nodiscard]] int32_t ActivateEntry(const proKeyObj &entry, bool componentStep);
    [[nodiscard]] int32_t DeleteEntry(const proKeyObj &entry, bool componentStep);
    [[nodiscard]] int32_t ReassignComponents();

    Document *m_document;
    ZTObjArr m_entries;
    ZTObjArr m_affectedComponents;
    int32_t m_activate;
    ZTKeyArr m_markedKeys;
    int32_t m_recordMarked = 1;
};
