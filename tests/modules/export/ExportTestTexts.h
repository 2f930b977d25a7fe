// The texts the export run shows, as the application has them: the shipped resources of the
// layout client's labels and notices, of the export settings and of the element module; and texts that name their id, to show that
// a line or an alert is read from the resources.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/TextResources.h"

#include <string>

namespace exporttest {

class ShippedTexts : public ZTTextHandler {
public:
    ShippedTexts() : m_previous(ZTGetApplicationTextHandler()) {
        LBArray2 languages;
        ZTSetDefaultTextLanguages(languages);
        loaded = ZTLoadTextResource(m_provider, languages, 30005);
        for (const int32_t resource : {30015, 30043, 30059})
            if (loaded == 0)
                loaded = ZTLoadTextResource(m_provider, languages, resource);
        SetLanguage(3);
        ZTSetApplicationTextHandler(this);
    }
    ~ShippedTexts() override { ZTSetApplicationTextHandler(m_previous); }
    ShippedTexts(const ShippedTexts &) = delete;
    ShippedTexts &operator=(const ShippedTexts &) = delete;
    int32_t GetText(int32_t key, ZTWString &out) override { return m_provider.GetText(GetLanguage(), key, out); }
    int32_t loaded = -1;

private:
    ZTTextHandler *m_previous;
    ZTTextProvider m_provider;
};

// Every text is "[block:id]", a "%ls" or "<JOBCOUNT>" after it where the shipped text has one.
class NamingTexts : public ZTTextHandler {
public:
    NamingTexts() : m_previous(ZTGetApplicationTextHandler()) { ZTSetApplicationTextHandler(this); }
    ~NamingTexts() override { ZTSetApplicationTextHandler(m_previous); }
    NamingTexts(const NamingTexts &) = delete;
    NamingTexts &operator=(const NamingTexts &) = delete;
    int32_t GetText(int32_t key, ZTWString &out) override {
        ZTWString shipped;
        const bool has = m_previous && m_previous->GetText(key, shipped) == 0;
        std::u16string text = u"[" + Number(key >> 16) + u":" + Number(key & 0xFFFF) + u"]";
        const std::u16string original = has ? std::u16string(shipped.GetText()) : std::u16string();
        for (const char16_t *token : {u"%ls", u"<JOBCOUNT>"})
            for (size_t at = original.find(token); at != std::u16string::npos; at = original.find(token, at + 1))
                text += token;
        out = ZTWString(text.c_str());
        return 0;
    }

private:
    static std::u16string Number(int32_t value) {
        const std::string digits = std::to_string(value);
        return std::u16string(digits.begin(), digits.end());
    }
    ZTTextHandler *m_previous;
};

} // namespace exporttest
