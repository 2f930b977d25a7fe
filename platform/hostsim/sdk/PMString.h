// The host's text: UTF-16 units, with a mark that says whether the host may translate it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class PMString {
public:
    enum TranslationState : int16_t { kTranslateDuringCall = 0, kNoTranslate = 1 };

    PMString() = default;
    explicit PMString(std::u16string_view text, TranslationState state = kTranslateDuringCall)
        : fText(text), fState(state) {}
    // Latin-1 text (each byte one unit), as the system's literals are.
    explicit PMString(const char *latin1, TranslationState state = kTranslateDuringCall) : fState(state) {
        for (const char *p = latin1; p && *p; ++p)
            fText.push_back(static_cast<char16_t>(static_cast<unsigned char>(*p)));
    }

    const std::u16string &GetUTF16() const { return fText; }
    const char16_t *GrabUTF16Buffer() const { return fText.c_str(); }
    int32_t CharCount() const { return static_cast<int32_t>(fText.size()); }
    bool IsEmpty() const { return fText.empty(); }
    void clear() { fText.clear(); }
    void SetString(std::u16string_view text) { fText = text; }
    void Append(std::u16string_view text) { fText += text; }
    void SetTranslatable(bool translatable) { fState = translatable ? kTranslateDuringCall : kNoTranslate; }
    bool IsTranslatable() const { return fState == kTranslateDuringCall; }
    // UTF-8 form, for logs and test output.
    std::string GetUTF8String() const;
    // A translatable text becomes its translation in the host's table (none: it stays); the result
    // is not translatable. The headless widgets' library defines it.
    void Translate();

    bool operator==(const PMString &other) const { return fText == other.fText; }

private:
    std::u16string fText;
    TranslationState fState = kTranslateDuringCall;
};

inline std::string PMString::GetUTF8String() const {
    std::string out;
    for (size_t i = 0; i < fText.size(); ++i) {
        uint32_t c = fText[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < fText.size() && fText[i + 1] >= 0xDC00 && fText[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (fText[++i] - 0xDC00);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}
