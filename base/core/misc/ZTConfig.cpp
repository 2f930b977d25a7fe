#include "base/core/misc/ZTConfig.h"

#include "base/core/misc/ReadLong32.h"
#include "platform/sys/Memory.h"

#include <climits>
#include <cstdlib>
#include <cstring>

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
        out = ReadLong32(text.GetText());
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
