#include "modules/checklog/LogListData.h"

#include "app/core/Log.h"
#include "app/core/LogSelector.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTSelector2.h"
#include "managers/proxies/LogMgr.h"
#include "app/contracts/IModuleApp.h"
#include "managers/registry/DataModelFactory.h"

#include <string>
#include <unordered_map>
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

// The text of each listed key in the sort column, case ignored, and its place in the rows, so
// that equal texts keep the order they stood in.
struct SortText {
    std::u16string text;
    int32_t position = 0;
};
using SortTexts = std::unordered_map<int32_t, SortText>;

class LogListSelector : public ZTSelector2 {
public:
    explicit LogListSelector(const SortTexts &texts) : m_texts(texts) {}

    int32_t Match(const ZTObject *) const override { return 1; }
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override {
        const SortText &x = Of(*a), &y = Of(*b);
        if (const int32_t order = x.text.compare(y.text))
            return order < 0 ? -1 : 1;
        return x.position < y.position ? -1 : x.position > y.position ? 1 : 0;
    }

private:
    const SortText &Of(const ZTObject &entry) const {
        static const SortText kNone;
        const auto found = m_texts.find(static_cast<const LogListEntry &>(entry).key.keyi);
        return found != m_texts.end() ? found->second : kNone;
    }

    const SortTexts &m_texts;
};

} // namespace log_list_data

using namespace log_list_data;

LogListData::LogListData(IModuleApp &owner)
    : KeyedListData(-1, "", 17, kColumns), m_owner(owner), m_documentFileKey(0), m_templateKey(0) {}

DataModelFactory *LogListData::Factory() const {
    return m_owner.GetDataModelFactory();
}

int32_t LogListData::List(const ZTObjArr &keys, int32_t rc) {
    ClearEntries();
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const LongKeyObj *>(keys.GetAt(i));
        if (!key)
            continue;
        auto *entry = new LogListEntry;
        if (!entry)
            return ZTErr::ALLOCERR;
        entry->key = *key;
        if (const int32_t inserted = InsertEntry(entry))
            return inserted;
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
    SortTexts texts;
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        texts[KeyAt(m_rows, i).keyi] = SortText{Lower(GetCellText(column, i)), i};
    return m_entries.SelectKeys(LogListSelector(texts), sorted, 1);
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
