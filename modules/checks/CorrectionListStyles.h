// The texts with which the corrections module writes its correction list into a story: after
// each part it writes, the paragraph style of that part is set by name, and every part ends in a
// paragraph end (two in a row leave an empty paragraph).
#pragma once

struct CorrectionListStyles {
    // The document heading.
    static constexpr const char16_t kDocument[] = u"Cor_Document";
    // Of each correction: its headline, status line and description.
    static constexpr const char16_t kHeadline[] = u"Cor_Headline";
    static constexpr const char16_t kStatus[] = u"Cor_Status";
    static constexpr const char16_t kDescription[] = u"Cor_Description";
    static constexpr const char16_t kParagraphEnd[] = u"\r";
};
