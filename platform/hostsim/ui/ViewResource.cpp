/*
 * Turns a line-based text into trees of widgets and looks the resulting views up by id and locale.
 * Parse walks the text line by line with a Cursor, whose words go to ToNumber and whose quoted
 * texts go to QuotedText and on to FromUTF8. Indentation alone carries the nesting: a chain of
 * pointers to the open widgets tells which parent a new line belongs to. Finished views collect in
 * fViews, which Find searches, so Find has results only after Parse has run.
 */
#include "platform/hostsim/ui/ViewResource.h"

#include "platform/hostsim/ui/WidgetTree.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace hostsim {

namespace {

// Reads one line from left to right. It refers to the line instead of copying it, so the string
// must outlive the cursor and stay unchanged meanwhile.
struct Cursor {
    const std::string &line;
    size_t pos = 0;
    void Skip() {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
            ++pos;
    }
    // A '#' ends the line only where a word could start. Inside a word or a quoted text it is an
    // ordinary character.
    bool AtEnd() {
        Skip();
        return pos >= line.size() || line[pos] == '#';
    }
    // Returns an empty string at the end of the line, which ToNumber then rejects as a missing
    // number.
    std::string Word() {
        Skip();
        size_t start = pos;
        while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t')
            ++pos;
        return line.substr(start, pos - start);
    }
};

// Accepts a word only when all of it is a number: "0x603" gives 1539 and "12.5" gives 12.5, while
// "12pt" fails because parsing stops at the 'p'.
bool ToNumber(const std::string &word, double &value) {
    if (word.empty())
        return false;
    char *end = nullptr;
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X'))
        value = static_cast<double>(std::strtoul(word.c_str() + 2, &end, 16));
    else
        value = std::strtod(word.c_str(), &end);
    return end && *end == 0;
}

// A quoted UTF-8 text with \" and \\ escapes, as UTF-16.
bool QuotedText(Cursor &c, std::u16string &out) {
    c.Skip();
    if (c.pos >= c.line.size() || c.line[c.pos] != '"')
        return false;
    ++c.pos;
    std::string bytes;
    while (c.pos < c.line.size() && c.line[c.pos] != '"') {
        // The backslash is dropped and the byte after it taken literally, so an escaped quote does
        // not end the text.
        if (c.line[c.pos] == '\\' && c.pos + 1 < c.line.size())
            ++c.pos;
        bytes.push_back(c.line[c.pos++]);
    }
    // The line ended without a closing quote; out is left as it was.
    if (c.pos >= c.line.size())
        return false;
    ++c.pos;
    out = ui::FromUTF8(bytes);
    return true;
}

} // namespace

// Adds to the views already held. On failure, error names the line and the views read so far stay
// in fViews.
bool ViewResourceSet::Parse(const std::string &text, std::string &error) {
    std::istringstream in(text);
    std::string line;
    int32_t number = 0;
    ViewResource *current = nullptr;
    // The open widgets of the current view, one per depth.
    std::vector<ViewWidget *> open;
    auto fail = [&](const std::string &why) {
        error = "view resource line " + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        // With CRLF line ends the '\r' would otherwise stick to the last word and spoil a number
        // or keyword.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t indent = 0;
        while (indent < line.size() && line[indent] == ' ')
            ++indent;
        Cursor c{line, indent};
        if (c.AtEnd())
            continue;
        const std::string head = c.Word();
        if (head == "view") {
            if (indent != 0)
                return fail("\"view\" is not indented");
            double id = 0;
            if (!ToNumber(c.Word(), id))
                return fail("a view needs a resource id");
            fViews.push_back({});
            // Taken anew for each view, since adding to fViews may move the earlier ones; the
            // chain is cleared below for the same reason.
            current = &fViews.back();
            current->id = static_cast<RsrcID>(id);
            open.clear();
            if (!c.AtEnd()) {
                double locale = 0;
                // The tests run from left to right, each consuming its word, so their order is the
                // order of the syntax.
                if (c.Word() != "locale" || !ToNumber(c.Word(), locale) || !c.AtEnd())
                    return fail("after the view's id only \"locale N\" may follow");
                current->locale = static_cast<int32_t>(locale);
            }
            continue;
        }
        if (!current)
            return fail("a widget before the first \"view\"");
        if (indent % 2 != 0)
            return fail("indent by two spaces a level");
        const size_t depth = indent / 2;
        // A widget may go at most one level below the last one read. With a top widget and one
        // child open (size 2), an indent of 4 gives depth 2 and fits, while 6 gives depth 3 and
        // fails.
        if (depth > open.size() || (depth == 0 && !open.empty()))
            return fail(depth == 0 ? "a view has one top widget"
                                   : "a widget indented deeper than a child of the line above");
        ViewWidget w;
        w.kind = head;
        w.line = number;
        double id = 0;
        if (!ToNumber(c.Word(), id))
            return fail("a widget needs a widget id after its kind");
        w.id = static_cast<WidgetID>(id);
        // Attributes may come in any order. A repeated one overwrites the earlier value, except
        // "tab", which adds another title.
        while (!c.AtEnd()) {
            const std::string key = c.Word();
            double v = 0;
            if (key == "frame") {
                double f[4];
                for (double &x : f) {
                    if (!ToNumber(c.Word(), x))
                        return fail("a frame is left, top, right and bottom");
                }
                w.frame = PMRect(f[0], f[1], f[2], f[3]);
            } else if (key == "text") {
                if (!QuotedText(c, w.text))
                    return fail("a text is written in double quotes");
                w.hasText = true;
            } else if (key == "tab") {
                std::u16string tab;
                if (!QuotedText(c, tab))
                    return fail("a tab's title is written in double quotes");
                w.tabs.push_back(tab);
            } else if (key == "hidden") {
                w.hidden = true;
            } else if (key == "disabled") {
                w.disabled = true;
            } else if (key == "class" || key == "rsrc" || key == "binding" || key == "title" || key == "max") {
                if (!ToNumber(c.Word(), v))
                    return fail("\"" + key + "\" needs a number");
                if (key == "class")
                    w.cls = static_cast<ClassID>(v);
                else if (key == "rsrc")
                    w.rsrc = static_cast<RsrcID>(v);
                else if (key == "binding")
                    w.binding = static_cast<int32_t>(v);
                else if (key == "title")
                    w.title = static_cast<WidgetID>(v);
                else
                    w.maxChars = static_cast<int32_t>(v);
            } else {
                return fail("unknown attribute \"" + key + "\"");
            }
        }
        // Closes the previous widget at this depth and everything below it. From a chain of 3, a
        // line at depth 1 leaves only the top widget, which becomes the parent. This also drops
        // pointers to siblings before the next push_back can move them.
        open.resize(depth);
        if (depth == 0) {
            current->root = std::move(w);
            open.push_back(&current->root);
        } else {
            ViewWidget *parent = open[depth - 1];
            parent->children.push_back(std::move(w));
            // Children of the parent may move when it grows: re-point the open chain below it.
            open.push_back(&parent->children.back());
        }
    }
    for (const ViewResource &v : fViews) {
        // A widget read from a line has a non-empty kind, so an empty one means no widget line
        // followed the "view" line.
        if (v.root.kind.empty()) {
            error = "view resource " + std::to_string(v.id) + " has no widget";
            return false;
        }
    }
    return true;
}

// An exact locale match wins wherever it stands; otherwise the first view with locale -1 serves,
// and null means neither exists. The result points into the set's own storage.
const ViewResource *ViewResourceSet::Find(RsrcID id, int16_t locale) const {
    const ViewResource *any = nullptr;
    for (const ViewResource &v : fViews) {
        if (v.id != id)
            continue;
        if (v.locale == locale)
            return &v;
        if (v.locale == -1 && !any)
            any = &v;
    }
    return any;
}

namespace ui {

std::string HexId(uint32_t id) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", id);
    return text;
}

std::u16string FromUTF8(const std::string &bytes) {
    std::u16string out;
    for (size_t i = 0; i < bytes.size();) {
        auto b = static_cast<unsigned char>(bytes[i]);
        uint32_t cp = b;
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        // Keeps the lead byte's payload bits: 0xE2 has two bytes to follow, so the mask is 0x0F
        // and leaves 2; 0x82 and 0xAC then make it 0x20AC.
        if (extra)
            cp = b & (0x3F >> extra);
        ++i;
        // The bound on i ends a sequence cut off at the end of the input.
        for (int k = 0; k < extra && i < bytes.size(); ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
        if (cp >= 0x10000) {
            // Beyond 16 bits a surrogate pair is needed: 0x1F600 becomes 0xF600, which splits into
            // 0xD83D and 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

} // namespace ui

} // namespace hostsim
