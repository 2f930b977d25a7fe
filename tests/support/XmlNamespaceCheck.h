// Whether a document is namespace-well-formed, as a standard parser with namespaces sees it:
// Xerces-C with namespace processing on reports neither error nor warning, and every namespace
// the document declares is a URI reference (RFC 3986 characters and percent escapes only), an
// absolute URI (with a scheme) where that is asked for. The checks answer the problems found, one
// a line; empty when there are none.
#pragma once

#include <cctype>
#include <cstring>
#include <functional>
#include <string>

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTMemo.h"
#include "base/io/xml/ZTXmlAttributes.h"
#include "base/io/xml/ZTXmlParser.h"
#include "base/io/xml/ZTXmlParserHandler.h"

namespace testsupport {

enum class NamespaceForm { Reference, Absolute };

namespace xml_namespace_check {

inline std::string U8(const ZTWString &text) {
    const ZTString bytes = ZTWStringToUTF8(text);
    return std::string(bytes.GetText(), bytes.GetLength());
}

// The parser's own complaints.
class Complaints : public ZTXmlParserHandler {
public:
    int32_t Warning(ZTWString message) override {
        found += "warning: " + U8(message) + "\n";
        return 0;
    }
    int32_t Error(ZTWString message) override {
        found += "error: " + U8(message) + "\n";
        return 0;
    }
    int32_t FatalError(ZTWString message) override {
        found += "fatal: " + U8(message) + "\n";
        return ZTXmlParserHandler::FatalError(message);
    }
    std::string found;
};

// With namespace processing off the declarations arrive as plain attributes.
class Declarations : public Complaints {
public:
    explicit Declarations(NamespaceForm form) : m_form(form) {}
    int32_t StartElement(ZTWString, ZTXmlAttributes &attributes) override {
        for (int32_t i = 0; i < attributes.GetLength(); ++i) {
            const std::string name = U8(attributes.GetName(i));
            if (name == "xmlns" || name.rfind("xmlns:", 0) == 0)
                Check(name, U8(attributes.GetValue(i)));
        }
        return 0;
    }

private:
    void Check(const std::string &name, const std::string &value) {
        const char *allowed = "-._~:/?#[]@!$&'()*+,;=";
        bool valid = !value.empty();
        for (size_t i = 0; valid && i < value.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(value[i]);
            if (c == '%')
                valid = i + 2 < value.size() && std::isxdigit(static_cast<unsigned char>(value[i + 1])) &&
                        std::isxdigit(static_cast<unsigned char>(value[i + 2]));
            else
                valid = c < 0x80 && (std::isalnum(c) || std::strchr(allowed, c));
        }
        if (!valid) {
            found += name + "=\"" + value + "\" is not a URI reference\n";
            return;
        }
        if (m_form != NamespaceForm::Absolute)
            return;
        size_t end = 0;
        while (end < value.size() &&
               (std::isalnum(static_cast<unsigned char>(value[end])) || std::strchr("+-.", value[end])))
            ++end;
        if (end == 0 || end == value.size() || value[end] != ':' || !std::isalpha(static_cast<unsigned char>(value[0])))
            found += name + "=\"" + value + "\" is not an absolute URI\n";
    }

    NamespaceForm m_form;
};

inline std::string Problems(const std::function<int32_t(ZTXmlParser &)> &parse, NamespaceForm form) {
    std::string found;
    Complaints strict;
    ZTXmlParser aware(&strict);
    const int32_t r = parse(aware);
    found += strict.found;
    if (r != 0)
        found += "the namespace-aware parse answered " + std::to_string(r) + "\n";
    Declarations declared(form);
    ZTXmlParser plain(&declared);
    plain.SetNamespaceProcessing(false);
    if (parse(plain) == 0)
        found += declared.found;
    return found;
}

} // namespace xml_namespace_check

// A document in UTF-16 text.
inline std::string NamespaceProblems(const ZTWString &text, NamespaceForm form) {
    return xml_namespace_check::Problems([&](ZTXmlParser &parser) { return parser.ParseString(text); }, form);
}

// A document in bytes that name their own encoding (a UTF-8 file's content).
inline std::string NamespaceProblems(const std::string &bytes, NamespaceForm form) {
    return xml_namespace_check::Problems(
        [&](ZTXmlParser &parser) {
            ZTMemo memo;
            memo.Append(ZTString(bytes.c_str()));
            return parser.ParseMemo(memo);
        },
        form);
}

} // namespace testsupport
