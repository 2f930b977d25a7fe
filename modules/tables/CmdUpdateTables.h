// "Update tables": every placed table of the document's index range rebuilt from the database
// and replaced where it differs, as the document update runs it; one undo takes it back.
#pragma once

#include "ix/core/IxCommand.h"

#include <cstdint>

class Document;
class IModuleApp;

class CmdUpdateTables : public IxCommand {
public:
    static constexpr int32_t kName = 0x60169;
    static constexpr int32_t kKind = 88;

    explicit CmdUpdateTables(IModuleApp *application);

    void SetWord(int32_t word) { m_word = word; }
    int32_t GetWord() const { return m_word; }
    // The document to update (not owned); null leaves the command without work.
    void SetDocument(Document *document) { m_document = document; }
    void SetRange(int32_t first, int32_t last) {
        m_first = first;
        m_last = last;
    }

    int32_t IsUndoable() override { return 1; }
    // 0 without a document, without the right to change its text, or without the table module;
    // else the table module's update with logging on and each table's matrix deciding.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    IModuleApp *m_application;
    // Set by callers, not read here.
    int32_t m_word = 0;
    Document *m_document = nullptr;
    int32_t m_first = 0;
    int32_t m_last = 0x7FFFFFFF;
};
