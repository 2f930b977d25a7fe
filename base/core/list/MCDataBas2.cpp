#include "base/core/list/MCDataBas2.h"

#include "base/core/container/LBArray2.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "platform/sys/FileStream.h"

#include <string>

void MCDataBas2::ResetContent() {
    if (m_listControl)
        m_listControl->Reload();
}

int32_t MCDataBas2::GetCellEditor(int32_t columnId, int32_t rowKey, int32_t &editFlags, int32_t &limit) {
    editFlags = IsCellEditable(columnId, rowKey);
    limit = -1;
    return 0;
}

int32_t MCDataBas2::GetCellChoices(int32_t, int32_t, LBArray2 &choices, int32_t &current) {
    while (choices.GetCount() > 0)
        (void)choices.RemoveAt(choices.GetCount() - 1);
    current = -1;
    return 0;
}

int32_t MCDataBas2::IsCheckText(const ZTWString &text) {
    if (text.IsEmpty())
        return 0;
    const char16_t c = text.GetAt(0);
    return c == u'n' || c == u'N' || c == u'0' || c == u'-' || c == u' ' ? 0 : 1;
}

int32_t MCDataBas2::GetCellCheck(int32_t columnId, int32_t rowKey, int32_t &state) {
    state = IsCheckText(GetCellText(columnId, rowKey));
    return 0;
}

int32_t MCDataBas2::SetCellCheck(int32_t columnId, int32_t rowKey, int32_t state) {
    return SetCellText(columnId, rowKey, state ? ZTWString(u"1") : ZTWString());
}

void MCDataBas2::RedrawView() {
    if (m_listControl)
        m_listControl->Redraw();
}

int32_t MCDataBas2::RowMatchesPrefix(const ZTWString &typed, int32_t rowIndex) {
    if (typed.IsEmpty())
        return 0;
    for (int32_t position = 0; position < GetColumnCount(); ++position) {
        const int32_t id = GetColumnIdAt(position);
        if (GetColumnFlags(id) & kColumnNoTypeAhead)
            continue;
        const ZTWString text = GetCellText(id, GetRowKey(rowIndex));
        return !text.IsEmpty() && text.Mid(0, typed.GetLength()).CompareNoCase(typed) == 0 ? 1 : 0;
    }
    return 0;
}

int32_t MCDataBas2::ExportText(const ZTWString &path) {
    ZTKeyArr columns;
    for (int32_t p = 0; p < GetColumnCount(); ++p)
        if ((GetColumnFlags(GetColumnIdAt(p)) & kColumnHidden) == 0)
            if (const int32_t rc = columns.Add(GetColumnIdAt(p)))
                return rc;
    auto cell = [](const ZTWString &text) {
        ZTWString out;
        for (const char16_t *u = text.GetText(); *u; ++u) {
            if (*u == u'\n')
                continue;
            const char16_t one[2] = {*u == u'\t' || *u == u'\r' ? u' ' : *u, 0};
            out += one;
        }
        return ZTWideToString(out, 0);
    };
    std::string text;
    for (int32_t c = 0; c < columns.GetCount(); ++c) {
        text += cell(GetColumnTitle(columns.GetAt(c))).GetText();
        text += '\t';
    }
    text += "\r\n";
    for (int32_t r = 0; r < GetRowCount(); ++r) {
        const int32_t key = GetRowKey(r);
        for (int32_t c = 0; c < columns.GetCount(); ++c) {
            text += cell(GetCellText(columns.GetAt(c), key)).GetText();
            text += '\t';
        }
        text += "\r\n";
    }
    psys::LocalFile file;
    if (file.Open(std::u16string(path.GetText()), "wb") != 0)
        return ZTErr::FILE_NOOPEN;
    const bool written = file.Write(text.data(), text.size()) == text.size();
    const bool closed = file.Close() == 0;
    return written && closed && !file.HasError() ? 0 : ZTErr::FILE_IOERR;
}
