// "Select log entry in document": brings a check finding's object to the user by the entry's
// kind: its page item selected, its element or article current, the caret at a table's text, its
// component's page items selected or, when it lies elsewhere, the component current; a master
// catalogue's new or changed component taken over when the user confirms it. Undo and Redo have
// nothing to take back: a database change stays.
#pragma once

#include "db/LongKeyObj.h"
#include "ix/core/IxCommand.h"

#include <cstdint>

class Log;
class IModuleApp;

class CmdSelectLogInDoc : public IxCommand {
public:
    static constexpr int32_t kName = (22 << 16) | 87;
    static constexpr int32_t kKind = 65;

    explicit CmdSelectLogInDoc(IModuleApp *owner);

    void SetEntryKey(const LongKeyObj &key) { m_entryKey = key; }

    // 0; 0xE001E for an entry the log store does not hold; else the error of the step.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

private:
    // With the text tool: the caret placed, and for a table that could not be built the table
    // the generator placed selected.
    [[nodiscard]] int32_t PlaceInTable(const Log &entry);
    // The caret at the frame's first character, or two positions past the entry's one when both
    // follow.
    [[nodiscard]] int32_t PlaceCaretInTable(const Log &entry);
    [[nodiscard]] int32_t SelectComponent(const Log &entry);
    // The master catalogue's new component, confirmed in the compare dialog, made in the
    // document from the master's layout and thumbnail, linked to the master.
    [[nodiscard]] int32_t TakeOverNewMaster(const Log &entry);
    // The master's changed text, confirmed, put into the component's own layout; the component
    // row linked to the master with the new checksum, and its placements brought in step.
    [[nodiscard]] int32_t TakeOverMasterText(const Log &entry);

    IModuleApp *m_owner;
    LongKeyObj m_entryKey;
};
