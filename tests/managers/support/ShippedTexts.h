// Shipped text resources as the application's text handler while a test runs, and name lists
// read back as (key, text) pairs for comparing.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/TextResources.h"

#include <string>
#include <utility>
#include <vector>

namespace shippedtexts {

// One text module (30004 the messages) in the given language, answering GetTextById.
class ShippedMessages : public ZTTextHandler {
public:
    explicit ShippedMessages(int32_t language, int32_t module = 30004) {
        LBArray2 languages;
        ZTSetDefaultTextLanguages(languages);
        loaded = ZTLoadTextResource(m_provider, languages, module);
        SetLanguage(language);
        ZTSetApplicationTextHandler(this);
    }
    ~ShippedMessages() override { ZTSetApplicationTextHandler(nullptr); }
    int32_t GetText(int32_t key, ZTWString &out) override { return m_provider.GetText(GetLanguage(), key, out); }

    int32_t loaded = -1;

private:
    ZTTextProvider m_provider;
};

// The same, also answering in the 8-bit form in which progress texts are shown.
class ShippedMessagesA : public ShippedMessages {
public:
    explicit ShippedMessagesA(int32_t language) : ShippedMessages(language) {}
    int32_t GetTextA(int32_t key, ZTString &out) override {
        ZTWString text;
        const int32_t rc = GetText(key, text);
        out = ZTWideToString(text, 0);
        return rc;
    }
};

using Entries = std::vector<std::pair<int32_t, std::u16string>>;

inline Entries Read(const LBArray2 &names) {
    Entries out;
    for (int32_t i = 0; i < names.GetCount(); ++i) {
        const ZTWString *text = names.GetTextAt(i);
        out.emplace_back(names.GetKeyAt(i),
                         text ? std::u16string(text->GetText(), size_t(text->GetLength())) : std::u16string());
    }
    return out;
}

} // namespace shippedtexts
