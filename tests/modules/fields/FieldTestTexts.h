// The shipped field labels and messages in English as the application's texts, for the tests of
// field texts that show them.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/io/config/TextResources.h"

class FieldTestTexts : public ZTTextHandler {
public:
    FieldTestTexts() {
        LBArray2 languages;
        ZTSetDefaultTextLanguages(languages);
        loaded = ZTLoadTextResource(m_provider, languages, 30003);
        if (loaded == 0)
            loaded = ZTLoadTextResource(m_provider, languages, 30004);
        SetLanguage(3);
        ZTSetApplicationTextHandler(this);
    }
    ~FieldTestTexts() override { ZTSetApplicationTextHandler(nullptr); }
    FieldTestTexts(const FieldTestTexts &) = delete;
    FieldTestTexts &operator=(const FieldTestTexts &) = delete;
    int32_t GetText(int32_t key, ZTWString &out) override { return m_provider.GetText(GetLanguage(), key, out); }
    int32_t loaded = -1;

private:
    ZTTextProvider m_provider;
};
