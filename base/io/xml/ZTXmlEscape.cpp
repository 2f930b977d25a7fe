/*
 * Replaces markup characters by entities, either everywhere or only outside references and tags
 * that are already complete. The plain forms look up each character on its own. The markup-keeping
 * form is a state machine: it holds back what follows an "&" or "<" until the construct completes
 * and is copied unchanged, or breaks off and is escaped.
 */
#include "base/io/xml/ZTXmlEscape.h"

#include <cstdint>

const char *ZTXmlEscapeChar(char16_t unit) {
    switch (unit) {
    case u'"':
        return "&quot;";
    case u'&':
        return "&amp;";
    case u'\'':
        return "&apos;";
    case u'<':
        return "&lt;";
    case u'>':
        return "&gt;";
    // Listed ahead of the default, which would turn them into "?" because they are below 32.
    case u'\t':
    case u'\n':
    case u'\r':
        return nullptr;
    default:
        return unit < 32 ? "?" : nullptr;
    }
}

ZTString ZTXmlEscapeString(const ZTString &text) {
    ZTString out;
    const char *s = text.GetText();
    for (uint16_t i = 0; i < text.GetLength(); ++i) {
        if (const char *replacement = ZTXmlEscapeChar(static_cast<uint8_t>(s[i])))
            out.Append(replacement);
        else
            out.AppendChar(s[i]);
    }
    return out;
}

namespace {

void AppendAscii(ZTWString &out, const char *text) {
    for (; *text; ++text)
        out.AppendChar(static_cast<char16_t>(static_cast<uint8_t>(*text)));
}

} // namespace

ZTWString ZTXmlEscapeWString(const ZTWString &text) {
    ZTWString out;
    // Only a starting size: one quote grows to six units.
    out.Reserve(text.GetLength());
    const char16_t *s = text.GetText();
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char *replacement = s[i] < 256 ? ZTXmlEscapeChar(s[i]) : nullptr;
        if (replacement)
            AppendAscii(out, replacement);
        else
            out.AppendChar(s[i]);
    }
    return out;
}

namespace {

// Plain means nothing is held back; the other states tell how far the construct after the opener
// has got.
enum MarkupState {
    Plain = 0,
    AfterAmp = 1,
    AfterHash = 2,
    DecimalRef = 3,
    HexRef = 4,
    EntityName = 5,
    InTag = 6,
};

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
bool IsLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}
bool IsHexDigit(char16_t c) {
    return IsDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// What a scan state does with the next unit.
enum class Step { Stay, Enter, Complete, Invalid };

// Decides on one unit without writing output. Stay and Enter both make the caller hold the unit
// back; they differ only in whether next changes.
Step NextStep(int32_t state, char16_t c, bool pendingEmpty, int32_t &next) {
    next = state;
    switch (state) {
    case AfterAmp:
        // The comma expression stores the new state in next, then returns the step.
        if (c == u'#')
            return next = AfterHash, Step::Enter;
        // A name must start with a letter, so "&a1;" is kept and "&1a;" is escaped.
        if (IsLetter(c))
            return next = EntityName, Step::Enter;
        return Step::Invalid;
    case AfterHash:
        if (c == u'x' || c == u'X')
            return next = HexRef, Step::Enter;
        if (IsDigit(c))
            return next = DecimalRef, Step::Enter;
        return Step::Invalid;
    case DecimalRef:
        if (c == u';')
            return Step::Complete;
        return IsDigit(c) ? Step::Stay : Step::Invalid;
    case HexRef:
        if (c == u';')
            return Step::Complete;
        return IsHexDigit(c) ? Step::Stay : Step::Invalid;
    case EntityName:
        if (c == u';')
            return Step::Complete;
        return (IsDigit(c) || IsLetter(c)) ? Step::Stay : Step::Invalid;
    case InTag:
        // The empty tag "<>" is not kept.
        if (c == u'>')
            return pendingEmpty ? Step::Invalid : Step::Complete;
        if (c == u'<' || c == u'&')
            return Step::Invalid;
        return Step::Stay;
    default:
        return Step::Stay;
    }
}

// A reference or tag that did not complete: its opener escaped, the rest as plain text.
void FlushInvalid(ZTWString &out, char16_t opener, const ZTWString &pending) {
    // After "&" the held units can only be "#", letters and digits, so they need no escaping.
    // After "<" they can include quotes, but not "<", ">" or "&", which end the tag state.
    if (opener == u'&') {
        out.Append(u"&amp;");
        out.Append(pending);
        return;
    }
    out.Append(u"&lt;");
    const char16_t *s = pending.GetText();
    for (int32_t i = 0; i < pending.GetLength(); ++i) {
        if (s[i] == u'\'')
            out.Append(u"&apos;");
        else if (s[i] == u'"')
            out.Append(u"&quot;");
        else
            out.AppendChar(s[i]);
    }
}

// "&" and "<" do not get here, because the caller takes them as openers.
void WritePlain(ZTWString &out, char16_t c) {
    switch (c) {
    case u'>':
        out.Append(u"&gt;");
        break;
    case u'\'':
        out.Append(u"&apos;");
        break;
    case u'"':
        out.Append(u"&quot;");
        break;
    default:
        out.AppendChar(c);
        break;
    }
}

} // namespace

bool ZTXmlEscapeKeepMarkup(const ZTWString &in, ZTWString &out) {
    // Emptied before the input is read, so in and out must be different objects.
    out.Empty();
    out.Reserve(in.GetLength());
    bool kept = false;
    int32_t state = Plain;
    ZTWString pending;
    char16_t opener = 0;
    const char16_t *s = in.GetText();
    for (int32_t i = 0; i < in.GetLength(); ++i) {
        const char16_t c = s[i];
        // Example: in "a&b<c>" the "<" breaks off the name, which writes "&amp;b"; the same "<"
        // then opens a tag that completes, giving "a&amp;b<c>" and true.
        if (state != Plain) {
            int32_t next;
            switch (NextStep(state, c, pending.IsEmpty(), next)) {
            case Step::Enter:
            case Step::Stay:
                pending.AppendChar(c);
                state = next;
                continue;
            case Step::Complete:
                out.AppendChar(opener);
                out.Append(pending);
                out.AppendChar(c);
                kept = true;
                state = Plain;
                continue;
            case Step::Invalid:
                // The break below leaves only the switch, so this unit can itself open a new
                // construct.
                FlushInvalid(out, opener, pending);
                state = Plain;
                break; // the unit is treated again as plain text
            }
        }
        if (c == u'&' || c == u'<') {
            state = c == u'&' ? AfterAmp : InTag;
            opener = c;
            // Pending excludes the opener, which is written separately.
            pending.Empty();
        } else {
            WritePlain(out, c);
        }
    }
    // The text ended inside a construct: "x<y" becomes "x&lt;y".
    if (state != Plain)
        FlushInvalid(out, opener, pending);
    return kept;
}
