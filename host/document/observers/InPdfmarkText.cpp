#include "host/document/observers/InPdfmarkText.h"

namespace in_pdfmark_text {

bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == 0;
}

// Characters that end a PostScript name.
bool EndsName(char16_t c) {
    return IsSpace(c) || c == u'/' || c == u'[' || c == u']' || c == u'(' || c == u')' || c == u'<' || c == u'>' ||
           c == u'{' || c == u'}' || c == u'%';
}

} // namespace in_pdfmark_text

bool InPdfmarkText::Holds(const ZTWString &text) {
    using namespace in_pdfmark_text;
    const ZTWString word(u"pdfmark");
    const int32_t length = text.GetLength();
    for (int32_t at = text.Find(word); at >= 0; at = text.Find(word, at + 1)) {
        const int32_t end = at + word.GetLength();
        // A word of its own, after blanks: "/ANNpdfmark" is one name.
        if ((end < length && !EndsName(text.GetAt(end))) || at == 0 || !IsSpace(text.GetAt(at - 1)))
            continue;
        // Before it: blanks, a name's characters and its slash.
        int32_t i = at;
        while (i > 0 && IsSpace(text.GetAt(i - 1)))
            --i;
        const int32_t nameEnd = i;
        while (i > 0 && !EndsName(text.GetAt(i - 1)))
            --i;
        if (i > 0 && i < nameEnd && text.GetAt(i - 1) == u'/')
            return true;
    }
    return false;
}
