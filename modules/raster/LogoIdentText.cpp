#include "modules/raster/LogoIdentText.h"

#include <cstdlib>
#include <string>

namespace LogoIdentText {

namespace {

ZTWString Wide(const std::string &text) {
    ZTWString out;
    for (const char c : text)
        out.AppendChar(static_cast<char16_t>(c));
    return out;
}

} // namespace

ZTWString Make(int32_t kind, int32_t key) {
    switch (kind) {
    case kElementField:
        return Wide("provf" + std::to_string(key) + "c");
    case kArticleField:
        return Wide("artvf" + std::to_string(key) + "c");
    case kAttributeType:
        return Wide("fty." + std::to_string(key));
    case kPropertyType:
        return Wide("pty." + std::to_string(key));
    default:
        return ZTWString();
    }
}

Leaf Parse(const ZTWString &text) {
    std::string lower;
    const char16_t *units = text.GetText();
    for (int32_t i = 0; units && i < text.GetLength(); ++i) {
        const char16_t c = units[i];
        lower.push_back(c < 0x80 ? static_cast<char>(c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c) : '?');
    }
    struct Prefix {
        const char *text;
        int32_t kind;
    } const prefixes[] = {{"provf", kElementField}, {"artvf", kArticleField}, {"fty.", kAttributeType},
                          {"pty.", kPropertyType}};
    Leaf leaf;
    for (const Prefix &prefix : prefixes) {
        const std::string start(prefix.text);
        if (lower.compare(0, start.size(), start) != 0)
            continue;
        const long number = std::strtol(lower.c_str() + start.size(), nullptr, 10);
        if (number < INT32_MIN || number > INT32_MAX)
            return leaf;
        if (prefix.kind == kElementField && (number < 1 || number > kUserFields))
            return leaf;
        leaf.kind = prefix.kind;
        leaf.key = static_cast<int32_t>(number);
        return leaf;
    }
    return leaf;
}

} // namespace LogoIdentText
