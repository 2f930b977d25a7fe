// The commands of one open document, kept so that the host's undo and redo notifications can be
// turned into calls of the commands' Undo and Redo. The host's undo records own the commands that
// they record; this manager owns only what is appended to it.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/io/file/NonCopyable.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>
#include "ix/core/IxCommandArr.h"
#include "ix/core/IxCommandManagerArr.h"

class IxCommand;

class IxCommandManager : public zentavia::NonCopyable {
public:
    explicit IxCommandManager(const IxUIDRef &document);
    ~IxCommandManager() override;

    const IxUIDRef &GetDocument() const { return m_document; }

    // Deletes all commands, empties the first key list and resets the word to 0.
    void Clear();
    // The last command with the undo cookie, or null.
    IxCommand *FindByCookie(int32_t cookie) const;
    // Undoes from the last command down to the last one with the cookie, through the commands'
    // implementations; every error is shown and the rest goes on. The last result, 0 for an
    // unknown cookie.
    [[nodiscard]] int32_t UndoTo(int32_t cookie);
    // Redoes from the last command with the cookie up to the last command, as UndoTo.
    [[nodiscard]] int32_t RedoFrom(int32_t cookie);

    IxCommandArr &GetCommands() { return m_commands; }
    // The host notification code's bookkeeping.
    ZTKeyArr &GetKeys1() { return m_keys1; }
    ZTKeyArr &GetKeys2() { return m_keys2; }
    int32_t GetWord() const { return m_word; }
    void SetWord(int32_t word) { m_word = word; }

private:
    int32_t LastIndexOf(int32_t cookie) const;

    IxCommandArr m_commands;
    IxUIDRef m_document;
    ZTKeyArr m_keys1;
    ZTKeyArr m_keys2;
    int32_t m_word = 0;
};
