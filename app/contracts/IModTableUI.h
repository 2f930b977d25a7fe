// The contract of ModTableUI: what other subsystems call on it.
#pragma once

#include <cstdint>

class IxUIDRef;
class TableContext;

class IModTableUI {
public:
    virtual ~IModTableUI() = default;
    // The table user interface's operations for the components and the application's selection.
    // 1 when placing components also fills their tables.
    virtual int32_t GetUpdateOnPlace() const = 0;
    // The table the user works on at the selection of the document; never an error.
    [[nodiscard]] virtual int32_t GetTableContext(const IxUIDRef &document, TableContext &context) = 0;
};
