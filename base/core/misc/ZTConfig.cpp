#include "base/core/misc/ZTConfig.h"

#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/IniProfile.h"
#include "platform/sys/Memory.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr uint32_t kValueBufferSize = 512;
constexpr uint32_t kKeyListBufferSize = 2048;

// The platform's long is 32 bits: out-of-range numbers saturate as its atol does.
int32_t TextToLong(const char *text) {
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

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

// --- ZTConfig ---

ZTConfig::~ZTConfig() = default;

const char *ZTConfig::GetFileName() const {
    return nullptr;
}

int32_t ZTConfig::IsSaved() const {
    return m_saved;
}

int32_t ZTConfig::Exists() const {
    return 1;
}

void ZTConfig::Flush() {}

int32_t ZTConfig::GetLong(const char *key, int32_t &out, int32_t fallback) {
    out = fallback;
    ZTString text;
    const int32_t n = GetString(key, text, nullptr);
    if (n > 0)
        out = TextToLong(text.GetText());
    return n;
}

int32_t ZTConfig::GetBool(const char *key, int32_t &out, int32_t fallback) {
    out = fallback;
    ZTString text;
    const int32_t n = GetString(key, text, nullptr);
    if (n <= 0)
        return n;
    switch (std::toupper(static_cast<unsigned char>(text.GetText()[0]))) {
    case '0':
    case 'N':
        out = 0;
        return n;
    case '1':
    case 'J':
    case 'Y':
        out = 1;
        return n;
    default:
        return 0;
    }
}

int32_t ZTConfig::SetLong(const char *key, int32_t value) {
    return SetString(key, ZTStringFromLong(value).GetText());
}

int32_t ZTConfig::SetBool(const char *key, int32_t flag) {
    return SetString(key, flag ? "y" : "n");
}

void *ZTConfig::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void *ZTConfig::operator new(std::size_t size, const std::nothrow_t &) noexcept {
    return psys::Alloc(size);
}

void ZTConfig::operator delete(void *block) noexcept {
    psys::Free(block);
}

void ZTConfig::operator delete(void *block, const std::nothrow_t &) noexcept {
    psys::Free(block);
}

// --- ConfigW ---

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
