#include "app/ui/ListLayoutConfig.h"

#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"

int32_t ListLayoutConfig::GetString(const char *key, ZTString &out, const char *fallback) {
    ZTWString value;
    if (!key || m_settings.GetString(ZTWStringFromUTF8(ZTString(key)), value, nullptr) == 0 || value.IsEmpty()) {
        out = ZTString(fallback ? fallback : "");
        return 0;
    }
    out = ZTWStringToUTF8(value);
    return out.GetLength();
}

int32_t ListLayoutConfig::SetString(const char *key, const char *value) {
    if (!key)
        return 0;
    const ZTWString text = value ? ZTWStringFromUTF8(ZTString(value)) : ZTWString();
    return m_settings.SetString(ZTWStringFromUTF8(ZTString(key)), text) == 0 ? 1 : 0;
}
