#include "modules/fields/StyledFieldValue.h"

#include "base/io/xml/ZTXmlEscape.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxStory.h"

namespace {

// The character styling of the interchange story content; everything else of it (paragraph
// settings, marks, frame ids, tables, layout objects, envelopes) is not a value's to carry.
constexpr const char16_t *kStylingElements[] = {u"aic:cfont", u"aic:cface",    u"aic:cspecg", u"aic:color",
                                                u"aic:tint",  u"aic:gradient", u"aic:endattr"};

bool IsNameEnd(char16_t unit) {
    return unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n' || unit == u'/' || unit == u'>';
}

// The element name of a tag body ("<" to ">" exclusive), without a leading "/".
ZTWString ElementName(const ZTWString &body) {
    int32_t at = body.GetLength() > 0 && body.GetAt(0) == u'/' ? 1 : 0;
    const int32_t start = at;
    while (at < body.GetLength() && !IsNameEnd(body.GetAt(at)))
        ++at;
    return body.Mid(start, at - start);
}

bool IsStyling(const ZTWString &name) {
    for (const char16_t *element : kStylingElements)
        if (name.EqualsText(element))
            return true;
    return false;
}

} // namespace

bool StyledFieldValue::KeepStylingOnly(const ZTWString &escaped, ZTWString &out) {
    out.Empty();
    bool markup = false;
    for (int32_t at = 0; at < escaped.GetLength();) {
        const char16_t unit = escaped.GetAt(at);
        if (unit == u'<') {
            const int32_t close = escaped.Find(u">", at);
            if (close < 0) {
                // The escape step leaves no open tag; should one come, it is text.
                out.Append(u"&lt;");
                ++at;
                continue;
            }
            const ZTWString body = escaped.Mid(at + 1, close - at - 1);
            const ZTWString name = ElementName(body);
            if (IsStyling(name)) {
                out.Append(escaped.Mid(at, close - at + 1));
                markup = true;
            } else if (name.Mid(0, 4).EqualsText(u"aic:")) {
                // Interchange markup that is not styling goes; the text around it stays.
                markup = true;
            } else {
                // Any other tag was never markup of the story: it is text ("<5mm>").
                out.Append(u"&lt;");
                out.Append(body);
                out.Append(u"&gt;");
            }
            at = close + 1;
            continue;
        }
        if (unit == u'&') {
            // The five escapes of the escape step are plain text; other entities are kept markup.
            const int32_t end = escaped.Find(u";", at);
            const ZTWString entity = escaped.Mid(at, end < 0 ? 1 : end - at + 1);
            if (!(entity.EqualsText(u"&amp;") || entity.EqualsText(u"&lt;") || entity.EqualsText(u"&gt;") ||
                  entity.EqualsText(u"&apos;") || entity.EqualsText(u"&quot;")))
                markup = true;
            out.Append(entity);
            at += entity.GetLength();
            continue;
        }
        out.AppendChar(unit);
        ++at;
    }
    return markup;
}

int32_t StyledFieldValue::ReadInto(const ZTWString &value, IxStory &story) {
    ZTWString escaped;
    if (ZTXmlEscapeKeepMarkup(value, escaped)) {
        ZTWString styled;
        if (KeepStylingOnly(escaped, styled) && story.Clear() == 0 && StoryFromXMLText(styled, story, 0, 0, 1) == 0)
            return 0;
    }
    if (int32_t rc = story.Clear())
        return rc;
    return story.AppendText(value);
}
