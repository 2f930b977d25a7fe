// The text conversions of the core library: the four code pages and the merged set, UTF-8 in
// both directions, portable file names, the short number codes and the password scrambler.
// Conversions never fail, so every input must give a result with the properties below.
#include "base/core/misc/PwCrypt.h"
#include "base/core/misc/ZTTextCodes.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTSafeFileName.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "fuzz/fuzz_support.h"

#include <cstring>
#include <string>

namespace {

using fuzzsupport::Require;

bool SameUnits(const ZTWString &a, const ZTWString &b) {
    return a.GetLength() == b.GetLength() &&
           std::memcmp(a.GetText(), b.GetText(), sizeof(char16_t) * static_cast<size_t>(a.GetLength())) == 0;
}

void CodePages(const ZTString &bytes) {
    for (int32_t page : {0, 1, 2, 3, 1000}) {
        const ZTWString wide = ZTStringToWide(bytes, page);
        const ZTString back = ZTWideToString(wide, page);
        // Every byte of the four code pages decodes to a unit that encodes to it again.
        if (page != 1000)
            Require(back.GetLength() == bytes.GetLength() &&
                    std::memcmp(back.GetText(), bytes.GetText(), bytes.GetLength()) == 0);
        const ZTString utf8 = ZTCodePageToUTF8(bytes, page);
        const ZTWString fromUtf8 = ZTWStringFromUTF8(utf8);
        Require(SameUnits(fromUtf8, wide));
        ZTUTF8ToCodePage(bytes, page);
    }
}

void Utf8(const ZTString &bytes) {
    // Malformed bytes vanish on the first decoding; what is left is stable.
    const ZTWString wide = ZTWStringFromUTF8(bytes);
    const ZTString utf8 = ZTWStringToUTF8(wide);
    if (ZTUTF8Length(wide) <= ZTStringMaxLength) {
        Require(utf8.GetLength() == static_cast<uint16_t>(ZTUTF8Length(wide)));
        Require(SameUnits(ZTWStringFromUTF8(utf8), wide));
    }
}

void Units(const uint8_t *data, size_t size) {
    // The input as UTF-16 units: every unit but 0 survives UTF-8 and back, lone surrogates too.
    std::u16string units;
    for (size_t i = 0; i + 1 < size; i += 2) {
        const char16_t u = static_cast<char16_t>(data[i] << 8 | data[i + 1]);
        if (u != 0)
            units.push_back(u);
    }
    const ZTWString wide(units.c_str(), static_cast<int32_t>(units.size()));
    const ZTString utf8 = ZTWStringToUTF8(wide);
    if (ZTUTF8Length(wide) <= ZTStringMaxLength)
        Require(SameUnits(ZTWStringFromUTF8(utf8), wide));
    for (int32_t page : {0, 1, 2, 3, 1000}) {
        const ZTString narrow = ZTWideToString(wide, page);
        Require(narrow.GetLength() == units.size());
    }
    const ZTWString safe = ZTSafeFileNameW(wide);
    Require(safe.GetLength() <= 255);
}

void SafeName(const ZTString &name) {
    const ZTString safe = ZTSafeFileName(name);
    Require(safe.GetLength() <= 255);
    // The name part keeps no character a file system refuses; only a kept extension is
    // copied as it is, and it holds none of them either.
    for (uint16_t i = 0; i < safe.GetLength(); ++i) {
        const uint8_t c = safe.GetAt(i);
        Require(c >= 32 && c < 127);
        Require(std::strchr("\"$*/:?\\|`", c) == nullptr);
    }
}

void NumberCodes(uint32_t number, const ZTString &text) {
    const ZTString code = NumberToCode90(number);
    Require(code.GetLength() == 5);
    const ZTString letters = NumberToLetters(static_cast<int32_t>(number));
    Require(letters.GetLength() == 7);
    Require(LettersToNumber(letters.GetText()) == static_cast<int32_t>(number));
    LettersToNumber(text.GetText());
    CheckDigitText(static_cast<int32_t>(number));
}

void Scrambler(const ZTString &text) {
    PwCrypt crypt(40);
    ZTString out;
    crypt.Decrypt(text, out);
    ZTString scrambled;
    if (crypt.Encrypt(text, scrambled) != 0)
        return;
    Require(scrambled.GetLength() == 40);
    ZTString back;
    Require(crypt.Decrypt(scrambled, back) == 0);
    Require(back.GetLength() == text.GetLength() && std::memcmp(back.GetText(), text.GetText(), text.GetLength()) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size > 16384)
        return 0;
    fuzzsupport::Input input(data, size);
    const uint32_t number = input.Word();
    // As an 8-bit string the text ends at its first 0 byte.
    std::string text(reinterpret_cast<const char *>(input.Data()), input.Size());
    text.resize(std::strlen(text.c_str()));
    const ZTString bytes(text.c_str(), static_cast<uint16_t>(text.size()));
    CodePages(bytes);
    Utf8(bytes);
    Units(input.Data(), input.Size());
    SafeName(bytes);
    NumberCodes(number, bytes);
    Scrambler(bytes);
    return 0;
}
