// "Update automatic components": once the layout artist put an image into the page by hand, the
// automatic components of the document's element leave the document and are marked deleted, so
// that the save reads them anew. Runs only in documents whose variant matches its template;
// Undo and Redo change nothing, the host's undo takes the page items back.
#pragma once

#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;

class CmdUpdateAutoComps : public CompCommand {
public:
    explicit CmdUpdateAutoComps(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    // Set by the creators, not read here.
    void SetValue(int32_t value) { m_value = value; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return NothingBody(); }
    [[nodiscard]] int32_t Redo() override { return NothingBody(); }

private:
    // 1 when the document holds an image item made by hand: not inline, without a component,
    // correction or image-key slug, and not inside a table that is a component of its own.
    static int32_t HasHandMadeImage(const IxUIDRef &target);

    Document *m_document = nullptr; // not owned
    int32_t m_value = 0;
};
