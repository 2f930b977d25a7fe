// Moving components to another element: every project-variant row of a component takes the new
// element and the next order number there, and its stored texts name the new element's articles
// of the same match field. A local row whose variant the new element lacks is
// marked deleted, not erased, so that the move back restores it; the old numbers are kept and
// exchanged on every move.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;
class IModComp;
class LComponent;

class CmdMoveComp : public CompCommand {
public:
    explicit CmdMoveComp(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    // Before Do the target element; afterwards the element the next Undo or Redo moves to.
    void SetElement(const proKeyObj &element) { m_element = element; }
    const proKeyObj &GetElement() const { return m_element; }
    void SetComponent(const komKeyObj &key) { m_component = key; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return MoveBack(); }
    [[nodiscard]] int32_t Redo() override { return MoveBack(); }

    // One component from the old element to the new one; layoutChanged tells whether a stored
    // layout was rewritten.
    [[nodiscard]] int32_t MoveComponent(const proKeyObj &oldElement, const proKeyObj &newElement,
                                        const komKeyObj &component, int32_t &layoutChanged);

private:
    [[nodiscard]] int32_t MoveBack();
    // The document's page items of the component get its slug anew, naming its element now.
    // The placed items take the moved row's slug, a copy text's range its mark; with sortBoxes a
    // copy text's box is sorted again.
    [[nodiscard]] int32_t RelabelPlacedItems(int32_t sortBoxes);
    // The placeholders of the text frames among the items brought up to date for the document
    // and its template, and the document refreshed.
    [[nodiscard]] int32_t UpdateFields(const IxUIDRefList &items);
    [[nodiscard]] int32_t RemarkCopyText(IModComp &components, const LComponent &moved, int32_t sortBoxes);
    // The next order number on the element: one above its highest, 0 without components.
    [[nodiscard]] int32_t NextNumber(const proKeyObj &element, int16_t &number);

    Document *m_document = nullptr; // not owned
    proKeyObj m_element{0, 0};
    komKeyObj m_component{0, 0};
    ZTKeyArr m_variants; // variants whose row got a new number, in the order met
    ZTKeyArr m_numbers;  // the number each of those rows had before
    ZTObjArr m_deleted;  // rows marked deleted by the last move, restored by the next
};

class CmdMoveComps : public CompCommand {
public:
    explicit CmdMoveComps(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetElement(const proKeyObj &element) { m_element = element; }
    [[nodiscard]] int32_t AddComponent(const komKeyObj &key) { return m_components.Add(key); }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return PostComponentsChanged(); }
    [[nodiscard]] int32_t Redo() override { return PostComponentsChanged(); }

private:
    Document *m_document = nullptr; // not owned
    proKeyObj m_element{0, 0};
    ZTObjArr m_components;
};
