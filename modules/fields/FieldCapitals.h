// Which characters of a field text just put into a story become capitals: the first when the
// field starts a sentence, and with the every-word rule of the frame's component template each
// one after a blank or a "/".
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <vector>

class FieldCapitals {
public:
    // At the start of the story, after ". ", "! " or "? ", or right after a carriage return;
    // before holds the (up to) two characters in front of the insertion point.
    static bool StartsSentence(bool storyStart, const ZTWString &before);
    // The positions of the text due for a capital, in order; before as above.
    static std::vector<int32_t> DuePositions(const ZTWString &text, bool sentenceStart, bool everyWord,
                                             const ZTWString &before);
    // The system's upper-case form of one character (the character itself when it has none).
    static char16_t Upper(char16_t c);
};
