#include "base/core/misc/ConfigW.h"

#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/IniProfile.h"
#include "platform/sys/Memory.h"

#include <cstring>
#include <string>

namespace {

constexpr uint32_t kValueBufferSize = 512;
constexpr uint32_t kKeyListBufferSize = 2048;

std::u16string WideText(const ZTString &text) {
    const ZTWString wide = ZTStringToWide(text, 0);
    return std::u16string(wide.GetText(), static_cast<std::size_t>(wide.GetLength()));
}

// Whether Windows path text starts at a root: a backslash after an optional drive ("X:") or
// at the start of a share name ("\\server").
bool IsRootedPath(const std::u16string &text) {
    std::size_t start = 0;
    if (text.size() > 1 && text[1] == u':') {
        const char16_t drive = text[0];
        if (!((drive >= u'A' && drive <= u'Z') || (drive >= u'a' && drive <= u'z')))
            return false;
        start = 2;
    }
    return start < text.size() && text[start] == u'\\';
}

} // namespace

ConfigW::ConfigW(const char *fileName) : m_filePath(fileName) {
    const uint16_t dot = m_filePath.FindLastChar('.');
    const uint16_t slash = m_filePath.FindLastChar('\\');
    const bool hasExtension = dot != ZTString::npos && (slash == ZTString::npos || dot > slash);
    if (!hasExtension)
        m_filePath.Append(".ini");
}

ConfigW::~ConfigW() = default;

const char *ConfigW::GetFileName() const {
    return m_filePath.GetText();
}

int32_t ConfigW::GetString(const char *key, ZTString &out, const char *fallback) {
    out.Empty();
    const uint32_t size = key ? kValueBufferSize : kKeyListBufferSize;
    char *buffer = static_cast<char *>(psys::Alloc(size));
    if (!buffer)
        return 0;
    const uint32_t n =
        psys::ReadIniText(m_section.GetText(), key, fallback ? fallback : "", buffer, size, WideText(m_filePath));
    if (key) {
        out.AssignCount(buffer, static_cast<uint16_t>(n));
    } else {
        // The names arrive one after the other, each with its terminator.
        uint32_t pos = 0;
        while (pos < n) {
            const std::size_t len = std::strlen(buffer + pos);
            if (pos > 0)
                out.AppendChar('\t');
            out.Append(ZTString(buffer + pos, static_cast<uint16_t>(len)));
            pos += static_cast<uint32_t>(len) + 1;
        }
    }
    psys::Free(buffer);
    return out.GetLength();
}

int32_t ConfigW::SetString(const char *key, const char *value) {
    if (value && !*value)
        value = nullptr;
    return psys::WriteIniText(m_section.GetText(), key, value, WideText(m_filePath)) ? 1 : 0;
}

int32_t ConfigW::Save() {
    Flush();
    m_saved = 1;
    return 0;
}

int32_t ConfigW::Exists() const {
    if (m_filePath.IsEmpty())
        return 0;
    const std::u16string text = WideText(m_filePath);
    if (!IsRootedPath(text))
        return 1;
    psys::FileAttributes attributes;
    return psys::QueryFileAttributes(text, attributes) == 0 ? 1 : 0;
}

void ConfigW::Flush() {
    psys::WriteIniText(nullptr, nullptr, nullptr, WideText(m_filePath));
}
