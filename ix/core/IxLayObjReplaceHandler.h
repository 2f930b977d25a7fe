// The name replacements a reader consults before it gives up on a name the target does not
// know. Only colours (kind 4 of the error handler's kinds) have a table; the module that sets
// up the replacements owns the handler for one run.
#pragma once

#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class IxLayObjReplaceHandler {
public:
    // The one kind with a table: colour.
    static constexpr int32_t ColorKind = 4;

    IxLayObjReplaceHandler();
    // Slot 0: empties both lists.
    virtual ~IxLayObjReplaceHandler();
    IxLayObjReplaceHandler(const IxLayObjReplaceHandler &) = delete;
    IxLayObjReplaceHandler &operator=(const IxLayObjReplaceHandler &) = delete;

    // Slot 1: empties both lists; 0.
    [[nodiscard]] virtual int32_t Clear();
    // Slot 2: newName is emptied; 1 with the replacement when the kind is colour and oldName
    // is in the table, else 0.
    [[nodiscard]] virtual int32_t GetReplacement(int32_t kind, const ZTWString &oldName, ZTWString &newName);

    // 1 when there is no replacement.
    int32_t IsEmpty() const;
    // Colour and both names given: a known old name gets the new replacement in place, else
    // both are appended; any other call changes nothing (0).
    [[nodiscard]] int32_t AddReplacement(int32_t kind, const ZTWString &oldName, const ZTWString &newName);

    int32_t GetCount() const { return m_oldNames.GetCount(); }

private:
    ZTWStrArr m_oldNames;
    ZTWStrArr m_newNames;
};
