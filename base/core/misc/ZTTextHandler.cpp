#include "base/core/misc/ZTTextHandler.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

ZTTextHandler::~ZTTextHandler() = default;

int32_t ZTTextHandler::GetText(int32_t key, ZTWString &out) {
    ZTString text;
    const int32_t err = GetTextA(key, text);
    if (err) {
        out.Empty();
        return err;
    }
    out = ZTStringToWide(text, 0);
    return 0;
}

int32_t ZTTextHandler::GetTextA(int32_t key, ZTString &out) {
    const char *text = FindTableText(key);
    out = text ? text : "";
    return out.IsEmpty() ? ZTErr::MS_NOTFOUND : 0;
}

int32_t ZTTextHandler::GetLanguage() {
    return m_language;
}

int32_t ZTTextHandler::SetLanguage(int32_t language) {
    m_language = language;
    return 0;
}

const char *ZTTextHandler::FindTableText(int32_t key) const {
    if (m_tableSize <= 0 || key < m_table[0].key || key > m_table[m_tableSize - 1].key)
        return nullptr;
    int32_t low = 0;
    int32_t high = m_tableSize - 1;
    int32_t first = -1;
    while (low <= high) {
        int32_t mid = low + (high - low) / 2;
        if (m_table[mid].key == key) {
            while (mid > 0 && m_table[mid - 1].key == key)
                --mid;
            first = mid;
            break;
        }
        if (m_table[mid].key < key)
            low = mid + 1;
        else
            high = mid - 1;
    }
    if (first < 0)
        return nullptr;
    // The current language wins at once; among the others the one listed earliest.
    const char *candidate = nullptr;
    int32_t bestRank = 0x7FFF;
    for (int32_t i = first; i < m_tableSize && m_table[i].key == key; ++i) {
        if (m_table[i].language == m_language)
            return m_table[i].text;
        const int32_t position = m_preference.Find(m_table[i].language);
        if (position >= 0 && position + 1 < bestRank) {
            candidate = m_table[i].text;
            bestRank = position + 1;
        }
    }
    return candidate;
}

namespace {
ZTTextHandler *g_applicationTextHandler = nullptr;
}

void ZTSetApplicationTextHandler(ZTTextHandler *handler) {
    g_applicationTextHandler = handler;
}

ZTTextHandler *ZTGetApplicationTextHandler() {
    return g_applicationTextHandler;
}

ZTWString &GetTextById(ZTWString &out, int32_t id) {
    out.Empty();
    if (g_applicationTextHandler)
        g_applicationTextHandler->GetText(id, out);
    return out;
}

ZTWString GetTextById(int32_t id) {
    ZTWString text;
    GetTextById(text, id);
    return text;
}

ZTString &GetTextByIdA(ZTString &out, int32_t id) {
    out.Empty();
    if (g_applicationTextHandler)
        g_applicationTextHandler->GetTextA(id, out);
    return out;
}
