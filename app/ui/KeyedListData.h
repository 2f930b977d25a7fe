// A list model whose rows are the keys of hashed entries in display order, with its columns as a
// table: each column's id, title, width, control and how it reads a row's cell. The model keeps
// the entries, sorts them by a column, finds and selects rows by key and reads cells through the
// table; what a list lists and how it orders two entries is its own.
//
// Traits gives Key (the row key, copied into the rows), Entry (a hashed ZTObject), Row (what a
// cell reader reads of one row), KeyOf(entry) and Same(key, key). A list of keys only keeps no
// entries (m_keysOnly): it reads its rows' cells elsewhere by key and sorts the rows themselves.
#pragma once

#include "app/contracts/LanguageContext.h"
#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCData2.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxAlert.h"

#include <cstdint>
#include <span>
#include <string>

template <class Traits> class KeyedListData : public MCData2 {
public:
    using Key = typename Traits::Key;
    using Entry = typename Traits::Entry;
    using Row = typename Traits::Row;
    // The text of the cell; index counts the column within its run.
    using CellReader = ZTWString (*)(const Row &row, int32_t index);

    // One column, or a run of count columns numbered on from id, title and control. A column
    // without title text id is captioned with label and its number in the run. flags are the
    // list's column flags.
    struct Column {
        int32_t id;
        int32_t title;
        int16_t width;
        int32_t control;
        CellReader read;
        int32_t count = 1;
        const char *label = nullptr;
        int32_t flags = 1;
    };

    KeyedListData(int32_t listId, const char *name, int32_t buckets, std::span<const Column> columns)
        : MCData2(listId), m_entries(buckets), m_columns(columns) {
        m_name = ZTString(name);
    }

    [[nodiscard]] int32_t DefineColumns() {
        for (const Column &c : m_columns)
            for (int32_t i = 0; i < c.count; ++i)
                if (const int32_t rc = AddColumn(c, i))
                    return rc;
        return 0;
    }

    // The title text id the table gives the column; 0 for none.
    int32_t ColumnTitleId(int32_t columnId) const {
        const Column *c = FindColumn(columnId);
        return c && c->title ? c->title + (columnId - c->id) : 0;
    }

    void Resort() override {
        if (GetColumnCount() == 0)
            return;
        ZTObjArr selected;
        GetSelectedRowKeys(&selected);
        SortByColumn(GetColumnIdAt(GetSortColumn() >= 0 ? GetSortColumn() : 0));
        SelectKeys(selected);
    }

    // The rows in the order of the column, the entries read again first when they were not.
    void SortByColumn(int32_t column) {
        if (column < 0)
            return;
        if (!m_loaded)
            if (const int32_t rc = Reload(); rc != 0) {
                IxErrorAlert(rc);
                return;
            }
        ZTKeyArr sorted;
        if (SelectSorted(column, sorted) != 0)
            return;
        ZTObjArr before;
        if (m_keysOnly && before.AddCopies(m_rows) != 0)
            return;
        m_rows.Reset(0);
        const int32_t count = sorted.GetCount();
        for (int32_t i = 0; i < count; ++i) {
            const int32_t at = sorted.GetAt(m_sortDescending ? count - 1 - i : i);
            if (m_keysOnly) {
                if (at >= 0 && at < before.GetCount() && m_rows.Add(*before.GetAt(at)) != 0)
                    return;
                continue;
            }
            const auto *entry = static_cast<const Entry *>(m_entries.Find(at));
            if (entry && m_rows.Add(RowKeyOf(*entry)) != 0)
                return;
        }
    }

    // The keys of the selected rows in the control's order; false without a selection.
    bool GetSelectedRowKeys(ZTObjArr *keys) {
        if (keys)
            keys->Reset(0);
        MCListBas2 *control = GetListControl();
        ZTKeyArr indexes;
        if (!control || control->GetSelection(indexes) != 0)
            return false;
        bool any = false;
        for (int32_t i = 0; i < indexes.GetCount(); ++i) {
            const int32_t row = GetRowKey(indexes.GetAt(i));
            if (row < 0 || row >= m_rows.GetCount())
                continue;
            any = true;
            if (keys && keys->Add(KeyAt(m_rows, row)) != 0)
                break;
        }
        return any;
    }

    // The rows of the keys selected in the control; the first key selected, when given.
    virtual void SelectKeys(const ZTObjArr &keys) { ZTDiscard(SelectRowsOf(keys, nullptr), "nothing to do after"); }

    const Entry *FindEntryByKey(const Key &key) const {
        auto &entries = const_cast<ZTHashTable &>(m_entries);
        entries.SaveCursor();
        const Entry *found = nullptr;
        for (ZTHashObj *obj = entries.First(); obj && !found; obj = entries.Next()) {
            const auto *entry = static_cast<const Entry *>(obj);
            if (Traits::Same(Traits::KeyOf(*entry), key))
                found = entry;
        }
        entries.RestoreCursor();
        return found;
    }

    // The key of the row; an empty key beyond the rows.
    Key GetRowKeyAt(int32_t row) const { return row >= 0 && row < m_rows.GetCount() ? KeyAt(m_rows, row) : Key(); }
    int32_t GetListedRowCount() const { return m_rows.GetCount(); }
    int32_t IsLoaded() const { return m_loaded; }

    void SetLanguageContext(const LanguageContext &context) {
        if (context.IsEqual(m_language))
            return;
        m_language = context;
        LanguageChanged();
        ReloadControl();
    }

    void SetDisplayMode(int32_t mode) {
        if (mode == m_displayMode)
            return;
        m_displayMode = mode;
        ReloadControl();
    }

    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override {
        if (rowKey < 0 || rowKey >= m_rows.GetCount())
            return ZTWString();
        Row row;
        if (!ReadRow(KeyAt(m_rows, rowKey), row))
            return ZTWString();
        const Column *c = FindColumn(columnId);
        return c && c->read ? c->read(row, columnId - c->id) : ZTWString();
    }

protected:
    static const Key &KeyAt(const ZTObjArr &keys, int32_t i) { return static_cast<const Key &>(*keys.GetAt(i)); }

    // The entries read again from what was last listed.
    [[nodiscard]] virtual int32_t Reload() = 0;
    // The keys of the entries in the order of the column; for a list of keys only, the rows'
    // present positions in that order.
    [[nodiscard]] virtual int32_t SelectSorted(int32_t column, ZTKeyArr &sorted) = 0;
    // What the cells of the row read; false for a row that shows nothing.
    virtual bool ReadRow(const Key &key, Row &row) const = 0;
    // The column titles of the new content language, before the control is reloaded.
    virtual void LanguageChanged() {}
    // The key of the entry's row.
    virtual Key RowKeyOf(const Entry &entry) const { return Traits::KeyOf(entry); }

    // The rows and the entries emptied for a new build.
    void ClearEntries() {
        m_rows.Reset(0);
        ClearRows();
        m_entries.Clear();
        m_loaded = 0;
    }

    // The entry hashed into the model, deleted when it cannot be.
    [[nodiscard]] int32_t InsertEntry(Entry *entry) {
        const int32_t rc = m_entries.Insert(entry);
        if (rc != 0)
            delete entry;
        return rc;
    }

    // The rows sorted by the sort column (the first without one) and put into the list.
    [[nodiscard]] int32_t ListSortedRows() {
        SortByColumn(GetColumnIdAt(GetSortColumn() >= 0 ? GetSortColumn() : 0));
        for (int32_t i = 0; i < m_rows.GetCount(); ++i)
            if (const int32_t rc = AddRow(i))
                return rc;
        return 0;
    }

    void ReloadControl() {
        if (MCListBas2 *control = GetListControl())
            control->Reload();
    }

    // Selects the rows of the keys in the control; first gets the first key that has a row.
    [[nodiscard]] bool SelectRowsOf(const ZTObjArr &keys, Key *first) {
        MCListBas2 *control = GetListControl();
        if (!control)
            return false;
        ZTKeyArr indexes;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const int32_t row = FindRow(KeyAt(keys, i));
            const int32_t index = row >= 0 ? GetRowIndex(row) : -1;
            if (index < 0 || indexes.Find(index) >= 0)
                continue;
            if (first && indexes.GetCount() == 0)
                *first = KeyAt(keys, i);
            if (indexes.Add(index) != 0)
                break;
        }
        ZTDiscard(control->SetSelection(indexes), "a selection the control refuses stays empty");
        return true;
    }

    int32_t FindRow(const Key &key) const {
        for (int32_t i = 0; i < m_rows.GetCount(); ++i)
            if (Traits::Same(KeyAt(m_rows, i), key))
                return i;
        return -1;
    }

    ZTObjArr m_rows; // Key, display order
    ZTHashTable m_entries;
    // The list keeps no entries: its row keys are what it lists, their cells read elsewhere.
    bool m_keysOnly = false;
    int32_t m_loaded = 0;
    int32_t m_displayMode = 0;
    LanguageContext m_language;

    // The column numbered i in the run of c.
    [[nodiscard]] int32_t AddColumn(const Column &c, int32_t i) {
        if (c.title)
            return AddColumnWithTextId(c.id + i, c.flags, c.title + i, c.width, c.control + i, -1);
        const std::string title = std::string(c.label ? c.label : "") + std::to_string(i + 1);
        return AddColumnWithTitle(c.id + i, c.flags, ZTWString(std::u16string(title.begin(), title.end()).c_str()),
                                  c.width, c.control + i, -1);
    }
    std::span<const Column> Columns() const { return m_columns; }

private:
    const Column *FindColumn(int32_t columnId) const {
        for (const Column &c : m_columns)
            if (columnId >= c.id && columnId < c.id + c.count)
                return &c;
        return nullptr;
    }

    std::span<const Column> m_columns;
};
