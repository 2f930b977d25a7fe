// Places the placeable components of one element, each through a nested place command, and
// records the element placed. Host undo takes the components' page items back with their own
// commands; Undo and Redo here only set the element's placement state back or again.
#pragma once

#include "datamodel/proData.h"
#include "modules/compcmds/CompCommand.h"

class Document;
class LComponent;
class komKeyObj;

class CmdPlaceElem : public CompCommand {
public:
    // The question when no component was placed before.
    static constexpr int32_t kTextPlaceAllInstead = 0x607A7;
    // The prefix of a failed component's message.
    static constexpr int32_t kTextInsertElement = 0x60358;
    // The placement state of a placed element.
    static constexpr int16_t kElementPlaced = 2;

    explicit CmdPlaceElem(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetElement(const proKeyObj &element) { m_element = element; }
    void SetUpdateTables(int32_t flag) { m_updateTables = flag; }
    // 1: only components placed (komplas 1); 0: only those that are not.
    void SetPlacedOnly(int32_t flag) { m_placedOnly = flag; }
    // 1: only components placed before and taken out again (komplas 2).
    void SetPreviouslyPlacedOnly(int32_t flag) { m_previouslyPlacedOnly = flag; }
    void SetKeepInPage(int32_t flag) { m_keepInPage = flag; }
    [[nodiscard]] int16_t GetOldElementState() const { return m_oldState; }

    // 0xE0051 without document or element; a failed component asks whether to go on (No:
    // 0x70001).
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override;
    [[nodiscard]] int32_t Redo() override;

    // Runs a place command for the component, fields updated, as a nested command.
    [[nodiscard]] int32_t PlaceComponent(const IxUIDRef &target, Document *document, const komKeyObj &component);

private:
    [[nodiscard]] bool IsPlaceable(const LComponent *component) const;
    [[nodiscard]] bool IsWanted(const LComponent &component, int32_t previouslyPlacedOnly) const;
    [[nodiscard]] int32_t MarkPlaced();
    [[nodiscard]] int32_t Posted(int32_t rc) const;

    Document *m_document = nullptr; // not owned
    proKeyObj m_element;
    int16_t m_oldState = -1;
    int32_t m_updateTables = 0;
    int32_t m_placedOnly = 0;
    int32_t m_previouslyPlacedOnly = 0;
    int32_t m_keepInPage = 1;
};
