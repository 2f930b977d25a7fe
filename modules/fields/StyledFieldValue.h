// A database value on its way into a story. Values may carry character styling as interchange
// markup, and that styling comes along; they are written by many hands (users, supplier imports,
// translations), so marks, slugs, inline objects and raw records in them are dropped before the
// markup is read, lest a value plant them in every document that shows it.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class IxStory;

class StyledFieldValue {
public:
    // Of text already escaped with its markup kept: interchange tags that are not character
    // styling removed, other tags turned back into text, the text around them kept. True when
    // the result is to be read as markup: styling or an entity remains, or a tag was removed.
    static bool KeepStylingOnly(const ZTWString &escaped, ZTWString &out);

    // The value into the story (emptied first): read as interchange content when the escape kept
    // markup and the filter leaves some to read, else, or when that read fails, inserted as plain
    // text; the result is that of the plain insertion then.
    [[nodiscard]] static int32_t ReadInto(const ZTWString &value, IxStory &story);
};
