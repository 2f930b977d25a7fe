// The application's text handler: the text resources compiled into the module, loaded at
// start-up into a text provider and looked up by id in the user-interface language, with
// English standing in for a text the language lacks.
#pragma once

#include "base/core/misc/ZTTextHandler.h"
#include "base/core/misc/ZTTextProvider.h"

#include <cstdint>

class ZTString;
class ZTWString;

// Language numbers of the user interface; texts exist for these three only.
enum : int32_t {
    AppLanguageGerman = 2,
    AppLanguageEnglish = 3,
    AppLanguageFrench = 4,
};

class AppTxtHand : public ZTTextHandler {
public:
    // Becomes the process's application text handler (GetTextById answers through it).
    AppTxtHand();
    ~AppTxtHand() override;

    // Slot 0: the text in the current language, else in English; the provider's result
    // (0x7001E with an empty text when neither has it).
    [[nodiscard]] int32_t GetText(int32_t key, ZTWString &out) override;
    // Slot 1: the same, converted to 8-bit text with the merged code page.
    [[nodiscard]] int32_t GetTextA(int32_t key, ZTString &out) override;
    // Slot 3.
    int32_t GetLanguage() override;
    // Slot 4: stores the language and lets the provider select it; the provider's answer
    // (0x7001E when it has no texts in that language).
    [[nodiscard]] int32_t SetLanguage(int32_t language) override;

    // Reads the error texts' resource, then every resource of the load list, logging each;
    // a missing or malformed resource is logged and skipped. Returns 0.
    [[nodiscard]] int32_t LoadTextResources();

    ZTTextProvider &GetProvider() { return m_provider; }

private:
    ZTTextProvider m_provider;
};

// The application's text handler, or null before it exists and after it is gone.
AppTxtHand *GetApplicationTextHandler();

// The client's name as the database sessions know it: "VESK CS". Returns 0.
[[nodiscard]] int32_t GetClientName(ZTString &out);
