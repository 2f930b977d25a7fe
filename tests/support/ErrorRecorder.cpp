#include "tests/support/ErrorRecorder.h"

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"

#include <cstdio>

namespace testsupport {

int32_t ErrorRecorder::LookupText(int32_t code, ZTString &out) {
    if (m_catalogue == Catalogue::None) {
        out.Empty();
        return 1;
    }
    char text[32];
    std::snprintf(text, sizeof text, "message %X", static_cast<unsigned>(code));
    out = text;
    return 0;
}

int32_t ErrorRecorder::WriteLog(const ZTWString &text) {
    const ZTString utf8 = ZTWStringToUTF8(text);
    lines.emplace_back(utf8.GetText(), utf8.GetLength());
    return 0;
}

int32_t ErrorRecorder::WriteLogA(const ZTString &text) {
    lines.emplace_back(text.GetText(), text.GetLength());
    return 0;
}

std::string ErrorRecorder::Detail(int32_t code) {
    ZTString out;
    GetErrorText(code, out);
    return std::string(out.GetText(), out.GetLength());
}

std::string ErrorRecorder::Context(int32_t code) {
    ZTString out;
    GetErrorContext(code, out);
    return std::string(out.GetText(), out.GetLength());
}

std::vector<std::string> ErrorRecorder::LinesWith(const std::string &part) const {
    std::vector<std::string> found;
    for (const std::string &line : lines)
        if (line.find(part) != std::string::npos)
            found.push_back(line);
    return found;
}

int ErrorRecorder::Count(const std::string &part) const {
    return static_cast<int>(LinesWith(part).size());
}

std::string ErrorRecorder::All() const {
    std::string all;
    for (const std::string &line : lines)
        all += line + "\n";
    return all;
}

} // namespace testsupport
