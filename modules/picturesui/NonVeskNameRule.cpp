#include "modules/picturesui/NonVeskNameRule.h"


#include <regex>
#include <string>

namespace non_vesk_name_rule {

bool StartsWith(const ZTWString &text, const ZTWString &lead) {
    return !lead.IsEmpty() && text.GetLength() >= lead.GetLength() && text.CompareN(lead.GetText(), lead.GetLength()) == 0;
}

bool EndsWith(const ZTWString &text, const ZTWString &trail) {
    const int32_t n = trail.GetLength(), at = text.GetLength() - trail.GetLength();
    return n > 0 && at >= 0 && text.Mid(at).Compare(trail) == 0;
}

std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t unit = text.GetAt(i);
        out += unit < 0x100 ? static_cast<char>(unit) : '?';
    }
    return out;
}

// A pattern that does not compile matches nothing: a mistyped configuration must not stop the run.
bool MatchesWhole(const ZTWString &pattern, const std::string &field) {
    try {
        const std::regex expression(Narrow(pattern), std::regex::ECMAScript);
        return std::regex_match(field, expression);
    } catch (const std::regex_error &) {
        return false;
    }
}

} // namespace non_vesk_name_rule

ZTWString NonVeskNameRule::ReadToken(const ZTWString &text) {
    ZTWString token(text);
    token.TrimLeft(u'"');
    token.TrimRight(u'"');
    return token.GetLength() > 1 ? token.Mid(0, 1) : token;
}

void NonVeskNameRule::ParseQuotedList(const ZTWString &text, ZTWStrArr &list) {
    list.SetSize(0);
    ZTWString rest(text);
    for (;;) {
        const int32_t open = rest.FindChar(u'"');
        const int32_t close = open < 0 ? -1 : rest.FindChar(u'"', open + 1);
        if (close < 0)
            break;
        if (close > open + 1)
            list.Add(rest.Mid(open + 1, close - open - 1));
        rest = rest.Mid(close + 1);
        rest.TrimLeft(u',');
    }
}

void NonVeskNameRule::GetNameParts(const ZTWString &fileName, ZTWStrArr &parts) const {
    parts.SetSize(0);
    ZTWString name(fileName);
    const int32_t dot = name.FindLastChar(u'.');
    if (dot >= 0)
        name = name.Mid(0, dot);
    ZTWStrArr fields;
    if (Token.IsEmpty()) {
        if (!name.IsEmpty())
            fields.Add(name);
    } else {
        const char16_t separator = Token.GetAt(0);
        for (int32_t i = 0, n = name.GetFieldCount(separator); i < n; ++i)
            fields.Add(name.GetField(i, separator));
    }
    for (int32_t f = 0; f < fields.GetCount(); ++f) {
        ZTWString field = fields.GetAt(f);
        for (int32_t i = 0; i < IgnoreLead.GetCount(); ++i)
            if (non_vesk_name_rule::StartsWith(field, IgnoreLead.GetAt(i)))
                field = field.Mid(IgnoreLead.GetAt(i).GetLength());
        for (int32_t i = 0; i < IgnoreTrail.GetCount(); ++i)
            if (non_vesk_name_rule::EndsWith(field, IgnoreTrail.GetAt(i)))
                field = field.Mid(0, field.GetLength() - IgnoreTrail.GetAt(i).GetLength());
        const std::string narrow = non_vesk_name_rule::Narrow(field);
        bool dropped = false;
        for (int32_t i = 0; i < IgnorePattern.GetCount() && !dropped; ++i)
            dropped = non_vesk_name_rule::MatchesWhole(IgnorePattern.GetAt(i), narrow);
        if (!dropped && !field.IsEmpty())
            parts.Add(field);
    }
}

ZTWString NonVeskNameRule::PartsText(const ZTWStrArr &parts) {
    ZTWString text;
    for (int32_t i = 0; i < parts.GetCount(); ++i) {
        if (i > 0)
            text += u", ";
        text += u"\"";
        text += parts.GetAt(i);
        text += u"\"";
    }
    return text;
}
