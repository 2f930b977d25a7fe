#include "modules/checklog/LogListData.h"

#include "app/core/Log.h"
#include "app/core/LogSelector.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "managers/proxies/LogMgr.h"
#include "app/contracts/IModuleApp.h"
#include "managers/registry/DataModelFactory.h"

#include <string>
#include <algorithm>
#include <vector>
#include <utility>

namespace log_list_data {

constexpr int32_t kTextOneMessage = 0x602A5;
constexpr int32_t kTextMessages = 0x602A6;

using Column = LogListData::Column;

// In the order they are added.
constexpr Column kColumns[] = {
    {LogListData::kCategory, 0x606A0, 100, -1, [](const LogListRow &row, int32_t) { return row.entry->category; }, 1,
     nullptr, 0},
    {LogListData::kObject, 0x606A1, 200, -1, [](const LogListRow &row, int32_t) { return row.entry->objectText; }, 1,
     nullptr, 0},
    {LogListData::kVariant, 0x60043, 200, -1, [](const LogListRow &row, int32_t) { return row.entry->variantName; }, 1,
     nullptr, 0},
    {LogListData::kWorkingPage, 0x606A3, 150, -1,
     [](const LogListRow &row, int32_t) { return row.entry->workingPages; }, 1, nullptr, 0},
    {LogListData::kMessage, 0x606A2, 300, -1, [](const LogListRow &row, int32_t) { return row.entry->message; }, 1,
     nullptr, 0},
};

std::u16string Lower(const ZTWString &text) {
    std::u16string out(text.GetText(), static_cast<size_t>(text.GetLength()));
    for (char16_t &c : out)
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
    return out;
}

// "%lu" of a count text filled in.
ZTWString WithCount(int32_t textId, int32_t count) {
    std::u16string text(GetTextById(textId).GetText());
    const size_t at = text.find(u"%lu");
    if (at != std::u16string::npos) {
        const std::string digits = std::to_string(count);
        text.replace(at, 3, std::u16string(digits.begin(), digits.end()));
    }
    return ZTWString(text.c_str());
}

} // namespace log_list_data

using namespace log_list_data;

LogListData::LogListData(IModuleApp &owner)
    : KeyedListData(-1, "", 1, kColumns), m_owner(owner), m_documentFileKey(0), m_templateKey(0) {
    m_keysOnly = true;
}

DataModelFactory *LogListData::Factory() const {
    return m_owner.GetDataModelFactory();
}

int32_t LogListData::List(const ZTObjArr &keys, int32_t rc) {
    ClearEntries();
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const LongKeyObj *>(keys.GetAt(i));
        if (!key)
            continue;
        if (const int32_t added = m_rows.Add(*key))
            return added;
        if (rc == 0)
            rc = AddRow(m_rows.GetCount() - 1);
    }
    m_loaded = 1;
    ReloadControl();
    return rc;
}

int32_t LogListData::LoadDocumentFile(const dvfKeyObj &file, int32_t flag) {
    if (!flag)
        return 0;
    if (file.dvfkeyi != m_documentFileKey.dvfkeyi) {
        m_documentFileKey = file;
        m_categoryFilter = ZTWString();
        m_templateKey = vgbKeyObj(-1);
    }
    ZTObjArr keys;
    const int32_t rc = LogMgr(Factory()).SelectLogEntries(LogSelector(m_documentFileKey, m_categoryFilter), keys);
    return List(keys, rc);
}

int32_t LogListData::LoadTemplate(const vgbKeyObj &templ, int32_t flag) {
    if (!flag)
        return 0;
    if (templ.vgbkeyi != m_templateKey.vgbkeyi) {
        m_templateKey = templ;
        m_categoryFilter = ZTWString();
        m_documentFileKey = dvfKeyObj(-1);
    }
    ZTObjArr keys;
    const int32_t rc =
        List(keys, LogMgr(Factory()).SelectLogEntries(LogSelector(m_templateKey, m_categoryFilter), keys));
    Sort();
    const int32_t count = GetRowCount();
    SetColumnTitle(kMessage, WithCount(count == 1 ? kTextOneMessage : kTextMessages, count), -1);
    return rc;
}

bool LogListData::ReadRow(const LongKeyObj &key, LogListRow &row) const {
    row.entry = dynamic_cast<const Log *>(LogMgr(Factory()).FindLogEntry(key));
    return row.entry != nullptr;
}

int32_t LogListData::SelectSorted(int32_t column, ZTKeyArr &sorted) {
    // Equal texts keep the order they stood in.
    std::vector<std::pair<std::u16string, int32_t>> texts;
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        texts.emplace_back(Lower(GetCellText(column, i)), i);
    std::stable_sort(texts.begin(), texts.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &text : texts)
        if (const int32_t rc = sorted.Add(text.second))
            return rc;
    return 0;
}

void LogListData::Sort() {
    if (GetColumnCount() == 0)
        return;
    const int32_t position = GetSortColumn() < 0 ? 0 : GetSortColumn();
    const int32_t column = GetColumnIdAt(position);
    if (column < kCategory || column > kWorkingPage)
        return;
    SortByColumn(column);
    if (m_listControl)
        m_listControl->Redraw();
}

LongKeyObj LogListData::GetSelectedKey() {
    if (!m_listControl || m_listControl->GetSelectedCount() != 1)
        return LongKeyObj();
    return GetRowKeyAt(GetRowKey(m_listControl->GetSingleSelection()));
}
