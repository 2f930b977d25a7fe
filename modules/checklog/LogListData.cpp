#include "modules/checklog/LogListData.h"

#include "app/core/Log.h"
#include "app/core/LogSelector.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "managers/proxies/LogMgr.h"
#include "app/contracts/IModuleApp.h"
#include "managers/registry/DataModelFactory.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace log_list_data {

constexpr int32_t kTextOneMessage = 0x602A5;
constexpr int32_t kTextMessages = 0x602A6;

struct Column {
    int32_t id;
    int32_t title;
    int16_t width;
};
// In the order they are added.
constexpr Column kColumns[] = {{LogListData::kCategory, 0x606A0, 100},
                               {LogListData::kObject, 0x606A1, 200},
                               {LogListData::kVariant, 0x60043, 200},
                               {LogListData::kWorkingPage, 0x606A3, 150},
                               {LogListData::kMessage, 0x606A2, 300}};

ZTWString TextOf(const Log &entry, int32_t column) {
    switch (column) {
    case LogListData::kCategory:
        return entry.category;
    case LogListData::kObject:
        return entry.objectText;
    case LogListData::kMessage:
        return entry.message;
    case LogListData::kVariant:
        return entry.variantName;
    case LogListData::kWorkingPage:
        return entry.workingPages;
    default:
        return ZTWString();
    }
}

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

LogListData::LogListData(IModuleApp &owner) : m_owner(owner), m_documentFileKey(0), m_templateKey(0) {}

DataModelFactory *LogListData::Factory() const {
    return m_owner.GetDataModelFactory();
}

int32_t LogListData::AddColumns() {
    for (const Column &c : kColumns)
        if (const int32_t rc = AddColumnWithTextId(c.id, 0, c.title, c.width, -1, -1))
            return rc;
    return 0;
}

int32_t LogListData::Reload(int32_t rc) {
    ClearRows();
    for (int32_t i = 0; i < m_rowKeys.GetCount() && rc == 0; ++i)
        rc = AddRow(i);
    if (m_listControl)
        m_listControl->Reload();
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
    m_rowKeys.Reset(0);
    return Reload(LogMgr(Factory()).SelectLogEntries(LogSelector(m_documentFileKey, m_categoryFilter), m_rowKeys));
}

int32_t LogListData::LoadTemplate(const vgbKeyObj &templ, int32_t flag) {
    if (!flag)
        return 0;
    if (templ.vgbkeyi != m_templateKey.vgbkeyi) {
        m_templateKey = templ;
        m_categoryFilter = ZTWString();
        m_documentFileKey = dvfKeyObj(-1);
    }
    m_rowKeys.Reset(0);
    const int32_t rc =
        Reload(LogMgr(Factory()).SelectLogEntries(LogSelector(m_templateKey, m_categoryFilter), m_rowKeys));
    Sort();
    const int32_t count = GetRowCount();
    SetColumnTitle(kMessage, WithCount(count == 1 ? kTextOneMessage : kTextMessages, count), -1);
    return rc;
}

ZTWString LogListData::GetCellText(int32_t columnId, int32_t rowKey) {
    if (rowKey < 0 || rowKey >= m_rowKeys.GetCount())
        return ZTWString();
    const auto *entry = dynamic_cast<const Log *>(LogMgr(Factory()).FindLogEntry(*m_rowKeys.GetAt(rowKey)));
    return entry ? TextOf(*entry, columnId) : ZTWString();
}

void LogListData::Sort() {
    if (GetColumnCount() == 0)
        return;
    const int32_t position = GetSortColumn() < 0 ? 0 : GetSortColumn();
    const int32_t column = GetColumnIdAt(position);
    if (column < kCategory || column > kWorkingPage)
        return;
    std::vector<std::pair<std::u16string, int32_t>> pairs;
    for (int32_t i = 0; i < m_rowKeys.GetCount(); ++i)
        pairs.emplace_back(Lower(GetCellText(column, i)), i);
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    if (m_sortDescending)
        std::reverse(pairs.begin(), pairs.end());
    ZTObjArr sorted;
    for (const auto &pair : pairs)
        if (sorted.Add(*m_rowKeys.GetAt(pair.second)) != 0)
            return;
    m_rowKeys.Reset(0);
    if (m_rowKeys.AddCopies(sorted) != 0)
        m_rowKeys.Reset(0);
    if (m_listControl)
        m_listControl->Redraw();
}

LongKeyObj LogListData::GetSelectedKey() {
    if (!m_listControl || m_listControl->GetSelectedCount() != 1)
        return LongKeyObj();
    const int32_t row = GetRowKey(m_listControl->GetSingleSelection());
    const auto *key = row >= 0 && row < m_rowKeys.GetCount() ? dynamic_cast<const LongKeyObj *>(m_rowKeys.GetAt(row))
                                                              : nullptr;
    return key ? *key : LongKeyObj();
}
