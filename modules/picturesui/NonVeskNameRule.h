// How the file name of a locally linked image is cut into the parts that find its database
// image: the configured separator, the texts trimmed from the start and the end of a part and
// the expressions that drop a part, as read from the central configuration at login.
#pragma once

#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class NonVeskNameRule {
public:
    // The separator: double quotes trimmed from both ends, then only the first character kept.
    static ZTWString ReadToken(const ZTWString &text);
    // Replaces the list by the non-empty texts between pairs of double quotes; everything else
    // (commas, blanks, an unpaired quote at the end) is skipped.
    static void ParseQuotedList(const ZTWString &text, ZTWStrArr &list);

    // The parts of the file name (extension removed) that are left after the trims and the
    // patterns, in name order; none when nothing usable is left.
    void GetNameParts(const ZTWString &fileName, ZTWStrArr &parts) const;
    // Every part in double quotes, joined by ", ": the text the candidate dialog shows.
    static ZTWString PartsText(const ZTWStrArr &parts);

    ZTWString Token;
    ZTWStrArr IgnorePattern;
    ZTWStrArr IgnoreLead;
    ZTWStrArr IgnoreTrail;
};
