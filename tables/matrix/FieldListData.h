// A one-column list of (key, text) entries: the fields of a text table format by name in the
// dialog "Table characteristics". Row keys are the entry indexes from 0.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/list/MCData2.h"

#include <cstdint>

class FieldListData : public MCData2 {
public:
    FieldListData() : MCData2(-1) {}

    // Copies the entries; 0x70019 when out of memory.
    [[nodiscard]] int32_t SetEntries(const LBArray2 &entries) { return Entries.CopyFrom(entries); }
    // The single column: id 1, left aligned, title 0x60584 "Columns", width 300.
    [[nodiscard]] int32_t AddTextColumn();
    // The text of the entry at the row key; empty beyond the entries. The column does not count.
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // One row per entry (stopping at the first error); the control then has row 0 among its
    // selection and redraws.
    [[nodiscard]] int32_t Reload();

    // The one column the list has once it is added.
    int32_t RemoveAllColumns() override;
    int32_t GetColumnCount() override { return m_hasColumn ? 1 : 0; }
    int32_t GetColumnIdAt(int32_t position) override { return m_hasColumn && position == 0 ? m_column.id : 0; }
    int32_t GetColumnPosition(int32_t id) override { return Has(id) ? 0 : -1; }
    int16_t GetColumnWidth(int32_t id) override { return Has(id) ? m_column.width : int16_t{10}; }
    void SetColumnWidth(int32_t id, int16_t width) override;
    ZTWString GetColumnTitle(int32_t id) override { return Has(id) ? m_column.title : ZTWString(); }
    int32_t GetColumnTitleId(int32_t id) override { return Has(id) ? m_column.titleTextId : -1; }
    int32_t GetColumnFlags(int32_t id) override { return Has(id) ? m_column.flags : 0; }
    void SetColumnFlags(int32_t id, int32_t flags) override;
    void SetColumnTitleId(int32_t id, int32_t textId) override;
    void SetColumnTitle(int32_t id, const ZTWString &title, int32_t textId) override;
    // A second column is refused with 0x70020, as the column table refuses a second id.
    int32_t AddColumnWithTextId(int32_t id, int32_t flags, int32_t titleTextId, int16_t width, int32_t paletteColumnId,
                                int32_t paletteKey) override;
    int32_t AddColumnWithTitle(int32_t id, int32_t flags, const ZTWString &title, int16_t width,
                               int32_t paletteColumnId, int32_t paletteKey) override;
    int32_t RemoveColumn(int32_t id, int32_t redraw) override;
    // One column stays where it is.
    int32_t MoveColumn(int32_t, int32_t) override { return 0; }
    void GetColumnColor(int32_t id, int16_t &red, int16_t &green, int16_t &blue) override;
    void SetColumnColor(int32_t, uint16_t, uint16_t, uint16_t) override {}
    int32_t GetColumnPaletteId(int32_t) override { return -1; }
    int32_t GetColumnFilterMode(int32_t) override { return 0; }
    void SetColumnFilterMode(int32_t, int32_t) override {}
    ZTWString GetColumnFilter(int32_t) override { return ZTWString(); }
    void SetColumnFilter(int32_t, int32_t, const ZTWString &) override {}
    int32_t GetCellColor(int32_t, int32_t) override { return -1; }
    // The dialog keeps no layout of this list.
    int32_t LoadLayout(ZTConfig &) override { return 0; }
    int32_t SaveLayout(ZTConfig &) override { return 0; }

    LBArray2 Entries;

private:
    struct Column {
        int32_t id = 0;
        int32_t flags = 1;
        int32_t titleTextId = -1;
        ZTWString title;
        int16_t width = 0;
    };
    bool Has(int32_t id) const { return m_hasColumn && id == m_column.id; }
    int32_t AddColumn(const Column &column);

    bool m_hasColumn = false;
    Column m_column;
};
