// The contract of ModTableUI: what other subsystems call on it.
#pragma once

#include "base/core/container/LBArray2.h"

#include <cstdint>

class IxUIDRef;
class TableContext;
class TableParams;

class IModTableUI {
public:
    virtual ~IModTableUI() = default;
    // The table user interface's operations for the components and the application's selection.
    // 1 when placing components also fills their tables.
    virtual int32_t GetUpdateOnPlace() const = 0;
    // The table the user works on at the selection of the document; never an error.
    [[nodiscard]] virtual int32_t GetTableContext(const IxUIDRef &document, TableContext &context) = 0;
    // The table formats (name, key) of the document's template and variant type, of a kind (0 text,
    // 1 object, -1 every kind); the placeholder tree lists them.
    [[nodiscard]] virtual int32_t ListFormats(const IxUIDRef &document, int32_t kind, LBArray2 &list) {
        (void)document;
        (void)kind;
        list.Clear();
        return 0;
    }
    // Selects the text range of the table placed at the document's insertion point: 1 when there
    // is one, else 0; its parameters when asked.
    [[nodiscard]] virtual int32_t SelectPlacedTable(const IxUIDRef &document, TableParams *params) {
        (void)document;
        (void)params;
        return 0;
    }
};
