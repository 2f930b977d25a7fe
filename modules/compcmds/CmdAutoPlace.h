// Places every print component of the elements on the document's pages that none of its
// variant files holds yet, each through a nested place command; a failed one asks whether to go
// on. Undo and Redo have nothing of their own: the host takes the page items back.
#pragma once

#include "modules/compcmds/CompCommand.h"

#include <cstdint>
#include <functional>
#include <vector>

class DataModelFactory;
class Document;
class LComponent;

// The components of the elements on the document's pages that its variant's layers show, the
// lowest first in the variant's stacking order; wanted, when given, leaves out the others.
[[nodiscard]] int32_t SelectStackedComponents(DataModelFactory *factory, Document *document,
                                              const std::function<bool(const LComponent &)> &wanted,
                                              std::vector<LComponent *> &stacked);

class CmdAutoPlace : public CompCommand {
public:
    // The prefix of a failed component's message.
    static constexpr int32_t kTextPlaceComponent = 0x60161;

    explicit CmdAutoPlace(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    // The pages in front of the document's first page in the host document (a section document
    // holds several database documents one after the other).
    void SetPageShift(int32_t shift) { m_pageShift = shift; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

private:
    // Copy texts, internet-only and automatic components, what a variant file holds and a text
    // component placed in a document of its own are left to other roads.
    [[nodiscard]] bool IsWanted(const LComponent &component) const;

    Document *m_document = nullptr; // not owned
    int32_t m_pageShift = 0;
};
