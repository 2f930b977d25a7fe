/*
 * Relays a text field's reads and writes to its host widget and turns the text into numbers. The
 * host is skipped when the implementation or the routine is absent. Both number readers take one
 * path: NumberText fetches the text, NumberStart steps over what std::from_chars does not accept,
 * and a failed parse gives 0.
 */
#include "ix/window/IxEdit.h"

#include <cctype>
#include <charconv>
#include <string>

#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

IxEdit::IxEdit(IxWindow *window, int32_t widgetId, int32_t)
    : IxControl(window, widgetId, -1, -1), m_impl(CreateImpl(this, kIxEdit)) {}

IxEdit::~IxEdit() {
    DestroyImpl(m_impl);
}

namespace {

// The text as 8-bit text with its first comma as a point, the form both number readers parse.
std::string NumberText(const IxEdit &edit) {
    ZTWString text;
    // GetText is virtual, so an override in a derived field also feeds GetInt and GetDouble.
    edit.GetText(text);
    ZTString narrow = ZTWideToString(text, 1000);
    std::string s(narrow.GetText(), static_cast<size_t>(narrow.GetLength()));
    // Only the first comma changes: "1,5" reads as 1.5, but "1,234,5" becomes "1.234,5" and reads
    // as 1.234.
    if (size_t comma = s.find(','); comma != std::string::npos)
        s[comma] = '.';
    return s;
}

// The standard readers' leading part: blanks, an optional sign, then the longest number; the
// C locale's forms whatever the process locale is.
const char *NumberStart(const std::string &s, const char *&end) {
    const char *p = s.c_str();
    end = p + s.size();
    while (p < end && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    // std::from_chars takes a minus but no plus. The plus stays in front of a minus, so that "+-5"
    // fails and gives 0 instead of -5.
    if (p < end && *p == '+' && p + 1 < end && *(p + 1) != '-')
        ++p;
    return p;
}

} // namespace

void IxEdit::GetText(ZTWString &out) const {
    out.Empty();
    if (m_impl && Host().getText)
        Host().getText(m_impl, out);
}

void IxEdit::SetText(const ZTWString &text) {
    if (m_impl && Host().setText)
        Host().setText(m_impl, text);
}

void IxEdit::GetInt(int32_t &out) const {
    std::string s = NumberText(*this);
    // Both pointers point into s, which has to outlive the parse.
    const char *end = nullptr;
    const char *p = NumberStart(s, end);
    int64_t value = 0;
    // Parsing stops at the first character that does not fit, so "12,7" gives 12.
    if (std::from_chars(p, end, value).ec != std::errc())
        value = 0;
    out = static_cast<int32_t>(value);
}

void IxEdit::GetDouble(double &out) const {
    std::string s = NumberText(*this);
    const char *end = nullptr;
    const char *p = NumberStart(s, end);
    double value = 0;
    if (std::from_chars(p, end, value, std::chars_format::general).ec != std::errc())
        value = 0;
    out = value;
}

void IxEdit::SetMaxLength(int32_t maxLength) {
    if (m_impl && Host().setMaxLength)
        Host().setMaxLength(m_impl, maxLength);
}

void IxEdit::SetEditable(int32_t editable) {
    if (m_impl && Host().setEditable)
        Host().setEditable(m_impl, editable);
}

void IxEdit::SetMode(int16_t mode) {
    if (m_impl && Host().setMode)
        Host().setMode(m_impl, mode);
}

void IxEdit::SelectAll() {
    if (m_impl && Host().selectAll)
        Host().selectAll(m_impl);
}
