/*
 * Shows the caller's type and mode pairs as editable rows and writes each choice back into them.
 * Setup has to run before Fill, which checks modes against the copy Setup made. The vector given
 * to Fill must outlive the list's use, since SetCellChoice writes through the kept pointer.
 */
#include "modules/export/ImageTypeModeData.h"

int32_t ImageTypeModeData::Setup(const LBArray2 &modes) {
    if (const int32_t rc = m_modes.CopyFrom(modes))
        return rc;
    constexpr int32_t kFlags = 0x209;
    constexpr int16_t kWidth = 100;
    // Columns are added only when absent, so a repeated Setup does not double them.
    if (GetColumnPosition(kTypeColumn) < 0)
        if (const int32_t rc = AddColumnWithTitle(kTypeColumn, kFlags, ZTWString(u"Asset type"), kWidth, 0, -1))
            return rc;
    if (GetColumnPosition(kModeColumn) < 0)
        if (const int32_t rc = AddColumnWithTitle(kModeColumn, kFlags, ZTWString(u"Export"), kWidth, 0, -1))
            return rc;
    return SetColumnEditor(kModeColumn, kChoiceList, 1, -1, nullptr, &m_modes, nullptr, nullptr);
}

int32_t ImageTypeModeData::Fill(std::vector<std::pair<ZTWString, int32_t>> &entries, const LBArray2 &types) {
    ClearAllRows();
    m_entries = &entries;
    int32_t rc = 0;
    for (size_t i = 0; rc == 0 && i < entries.size(); ++i) {
        const int32_t type = types.FindText(entries[i].first);
        if (type < 0)
            continue;
        const int32_t key = types.GetKeyAt(type);
        rc = AddRow(key);
        if (rc == 0)
            rc = StoreCellText(kTypeColumn, key, entries[i].first);
        // The fallback to the first mode is display only: the entry keeps its unknown mode until a
        // choice is made.
        if (rc == 0 && m_modes.GetCount() > 0)
            rc = StoreCellChoice(kModeColumn, key,
                                 m_modes.FindKey(entries[i].second) >= 0 ? entries[i].second : m_modes.GetKeyAt(0));
    }
    if (rc != 0)
        ClearAllRows();
    RedrawView();
    return rc;
}

int32_t ImageTypeModeData::SetCellChoice(int32_t columnId, int32_t rowKey, int32_t index) {
    // The base class goes first, so a choice it refuses leaves the entries unchanged.
    if (const int32_t rc = MCInplData2::SetCellChoice(columnId, rowKey, index))
        return rc;
    if (columnId != kModeColumn || !m_entries || index < 0 || index >= m_modes.GetCount())
        return 0;
    const ZTWString type = GetCellText(kTypeColumn, rowKey);
    for (auto &entry : *m_entries)
        if (entry.first == type) {
            entry.second = m_modes.GetKeyAt(index);
        }
    return 0;
}
