// The grid of the catchword edit dialog: one row per variant type of the catchword, its variant
// type's name and the catchword's name in that type. A name typed into one row fills the empty
// rows with "-", or, in all-variants mode, every row.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCInplData2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class IModuleApp;

class EditIndexListData : public MCInplData2 {
public:
    static constexpr int32_t kTypeColumn = 0, kNameColumn = 1;
    static constexpr int32_t kTextTypeName = 0x6007B, kTextValue = 0x60022;
    // The width of a catchword's name.
    static constexpr int32_t kNameLimit = 80;

    // The application object is not owned.
    explicit EditIndexListData(IModuleApp *app) : m_app(app) {}

    [[nodiscard]] int32_t SetupColumns();
    // Row i of the grid shows rows[i]; the first error empties the grid again.
    [[nodiscard]] int32_t Fill(const ZTObjArr &rows);
    // A name typed into the name column.
    [[nodiscard]] int32_t SetCellText(int32_t columnId, int32_t rowKey, const ZTWString &text) override;
    // Switched on, every row takes the name of the first selected row (row 0 without one).
    [[nodiscard]] int32_t SetAllVariants(int32_t flag);

    const ZTObjArr &GetRows() const { return m_rows; }
    int32_t GetAllVariants() const { return m_allVariants; }

private:
    [[nodiscard]] int32_t SetName(int32_t row, const ZTWString &name);

    IModuleApp *m_app;
    ZTObjArr m_rows;
    int32_t m_allVariants = 0;
};
