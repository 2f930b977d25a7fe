#include "app/modules/SelectDocListData.h"

#include "base/core/string/ZTWString.h"

#include <cstdint>

namespace select_doc_list_data {

struct Column {
    int32_t id;
    int32_t titleTextId;
    int16_t width;
    bool number;
};

// Id, title, width, kind: the order is the order of definition.
constexpr Column kColumns[] = {
    {SelectDocListData::kWpFrom, 0x6004A, 30, true},       {SelectDocListData::kWpTo, 0x6004B, 30, true},
    {SelectDocListData::kFolioFirst, 0x6005E, 30, true},   {SelectDocListData::kFolioLast, 0x6005F, 30, true},
    {SelectDocListData::kProjectType, 0x6003D, 50, false}, {SelectDocListData::kSection, 0x60061, 50, false},
    {SelectDocListData::kProject, 0x6003F, 50, false},     {SelectDocListData::kProjectVariant, 0x60041, 50, false},
    {SelectDocListData::kCampaign, 0x6003E, 50, false},    {SelectDocListData::kLayoutVariant, 0x60046, 50, false},
    {SelectDocListData::kWorkingPlan, 0x60060, 50, false},
};
// Each column's description carries this value.
constexpr int32_t kColumnValue = 100;

// A whole decimal number of at most 18 digits with an optional sign, nothing else.
bool ReadNumber(const ZTWString &text, int64_t &value) {
    const int32_t length = text.GetLength();
    int32_t i = 0;
    bool negative = false;
    if (i < length && (text.GetText()[i] == u'-' || text.GetText()[i] == u'+'))
        negative = text.GetText()[i++] == u'-';
    if (i == length || length - i > 18)
        return false;
    value = 0;
    for (; i < length; ++i) {
        const char16_t c = text.GetText()[i];
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c - u'0');
    }
    if (negative)
        value = -value;
    return true;
}

} // namespace select_doc_list_data

using namespace select_doc_list_data;

SelectDocListData::SelectDocListData() {
    m_sortable = 1;
}

bool SelectDocListData::IsNumberColumn(int32_t columnId) {
    return columnId == kWpFrom || columnId == kWpTo || columnId == kFolioFirst || columnId == kFolioLast;
}

int32_t SelectDocListData::DefineColumns() {
    for (const Column &c : kColumns) {
        if (const int32_t rc = AddColumnWithTextId(c.id, 0, c.titleTextId, c.width, -1, kColumnValue); rc != 0)
            return rc;
        if (const int32_t rc = SetColumnEditor(c.id, c.number ? kNumberShowOnly : kShowOnly, 0, -1, nullptr, nullptr,
                                               nullptr, nullptr);
            rc != 0)
            return rc;
    }
    return 0;
}

int32_t SelectDocListData::CompareRows(int32_t columnId, int32_t rowKeyA, int32_t rowKeyB) {
    if (IsNumberColumn(columnId)) {
        int64_t a = 0, b = 0;
        if (ReadNumber(GetCellText(columnId, rowKeyA), a) && ReadNumber(GetCellText(columnId, rowKeyB), b))
            return a < b ? -1 : (a > b ? 1 : 0);
    }
    return MCInplData2::CompareRows(columnId, rowKeyA, rowKeyB);
}
