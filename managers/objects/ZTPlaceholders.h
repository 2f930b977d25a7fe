// The placeholder tokens "$(name)" that texts for file names, report titles and export targets
// may hold: the fixed table of the known tokens, and cutting a text into literal parts and
// tokens. The substitution of values is the modules' business.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTPlaceholders {
public:
    // Token numbers run from 0 to kTokenCount - 1.
    static constexpr int32_t kTokenCount = 129;

    virtual ~ZTPlaceholders() = default;

    // Empty outside the table.
    static ZTWString GetToken(int32_t number);
    // Compared in the user's locale, case-sensitive; -1 for a text that is no token of the table.
    static int32_t FindToken(const ZTWString &text);
    // The id of the token's descriptive text (text block << 16 | text number); 0 outside the table.
    static int32_t GetTextId(int32_t number);
    // Parts and numbers in step: -1 for a literal part and for an unknown name in token form.
    // The parts joined give the text back.
    static void Split(const ZTWString &text, ZTWStrArr &parts, ZTKeyArr &numbers);
    // Appends the number of every known token in order of appearance, repeats included.
    static void CollectTokens(const ZTWString &text, ZTKeyArr &numbers);
};
