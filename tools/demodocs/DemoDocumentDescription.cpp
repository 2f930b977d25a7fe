/*
 * Parses the line-by-line text of a demo document and checks it as it goes. Read splits each line
 * into words, picks a branch by the first word, and fills a local description that replaces the
 * object's own contents only after the closing checks. Order in the text matters: a spread can
 * name only masters above it, a frame only pages above it, and slugs, marks, files and runs attach
 * to the latest frame. The first error ends the reading. DemoDocumentBuilder relies on these
 * checks when it looks up pages and masters.
 */
#include "tools/demodocs/DemoDocumentDescription.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace {

// The whole word has to be a decimal number within low and high, both included. "12x" fails
// because parsing stops before the end, and a number too large for 64 bits fails through ec. On
// failure out keeps its old value.
bool Int(const std::string &word, int64_t low, int64_t high, int64_t &out) {
    int64_t value = 0;
    const char *end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || value < low || value > high)
        return false;
    out = value;
    return true;
}

// Takes whatever strtod reads as long as the whole word is used up, so "1e3" is 1000 while "1e6"
// is out of range. The empty word needs its own test, since there strtod stops at the start, which
// is also the end. The decimal sign follows the C locale in force.
bool Number(const std::string &word, double &out) {
    char *end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (word.empty() || end != word.c_str() + word.size() || value < -100000 || value > 100000)
        return false;
    out = value;
    return true;
}

// A relative path of plain parts: a description names files of the store it is built for only.
bool InsideTheStore(const std::string &path) {
    // The closing slash is tested here because getline yields no empty part after it: "a/" would
    // come out of the loop below as just "a". An empty part in the middle, as in "a//b", is caught
    // there.
    if (path.empty() || path.front() == '/' || path.back() == '/')
        return false;
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');)
        if (part.empty() || part == "." || part == "..")
            return false;
    return true;
}

// These upper limits make the later casts to int32_t and int16_t lossless.
constexpr int64_t kMaxKey = std::numeric_limits<int32_t>::max();
constexpr int64_t kMaxShort = std::numeric_limits<int16_t>::max();

} // namespace

// Summed afresh on each call, so that during Read it counts just the spreads read so far.
int32_t DemoDocumentDescription::PageCount() const {
    int32_t count = 0;
    for (const Spread &s : spreads)
        count += s.pages;
    return count;
}

bool DemoDocumentDescription::Read(const std::string &text, std::string &error) {
    DemoDocumentDescription read;
    std::istringstream lines(text);
    std::string line;
    int32_t number = 0;
    // Line numbers start at 1 and include blank and comment lines. The checks after the loop use
    // it too and so name the last line of the text.
    auto fail = [&](const std::string &what) {
        error = "line " + std::to_string(number) + ": " + what;
        return false;
    };
    while (std::getline(lines, line)) {
        ++number;
        // The mark cuts the line wherever it stands, even inside a word: "No#1" in a text
        // statement leaves "No".
        if (const size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream in(line);
        std::vector<std::string> w;
        // Splitting at any white space also drops the carriage return of a line that ends in CR
        // LF.
        for (std::string word; in >> word;)
            w.push_back(word);
        if (w.empty())
            continue;
        const std::string &what = w[0];
        // The keys and the 16-bit versions of the words after the statement's name.
        std::vector<int64_t> v(w.size(), 0);
        // Checks the words from index from up to but not including to, and leaves each value in v
        // at the index of its word: ints(2, 3, ...) reads w[2] into v[2]. It does not check the
        // word count, so the size test has to stand first in each condition.
        auto ints = [&](size_t from, size_t to, int64_t low, int64_t high) {
            for (size_t i = from; i < to; ++i)
                if (!Int(w[i], low, high, v[i]))
                    return false;
            return true;
        };
        if (what == "file") {
            if (w.size() != 4 || (w[1] != "doc" && w[1] != "templ") || !ints(2, 3, 1, kMaxKey) ||
                !ints(3, 4, 1, kMaxShort))
                return fail("file <doc|templ> <key> <version>");
            // The type doubles as the sign that the statement was seen, since only "doc" and
            // "templ" get this far.
            if (!read.fileType.empty())
                return fail("a second file statement");
            read.fileType = w[1];
            read.fileKey = static_cast<int32_t>(v[2]);
            read.fileVersion = static_cast<int32_t>(v[3]);
        } else if (what == "master") {
            if (w.size() != 3 || !ints(2, 3, 1, 10))
                return fail("master <name> <pages 1 to 10>");
            for (const Master &m : read.masters)
                if (m.name == w[1])
                    return fail("master " + w[1] + " twice");
            read.masters.push_back({w[1], static_cast<int32_t>(v[2])});
        } else if (what == "spread") {
            if (w.size() < 2 || w.size() > 3 || !ints(1, 2, 1, 10))
                return fail("spread <pages 1 to 10> [<master>]");
            Spread spread{static_cast<int32_t>(v[1]), w.size() == 3 ? w[2] : std::string()};
            // A spread without a master passes at once; otherwise the name must match a master
            // already read.
            bool known = spread.master.empty();
            for (const Master &m : read.masters)
                known = known || m.name == spread.master;
            if (!known)
                return fail("no master " + spread.master + " above");
            read.spreads.push_back(spread);
        } else if (what == "frame") {
            Frame frame;
            if (w.size() != 7 || !ints(1, 2, 1, kMaxShort) || (w[2] != "text" && w[2] != "graphic") ||
                !Number(w[3], frame.left) || !Number(w[4], frame.top) || !Number(w[5], frame.right) ||
                !Number(w[6], frame.bottom))
                return fail("frame <page> <text|graphic> <left> <top> <right> <bottom>");
            frame.page = static_cast<int32_t>(v[1]);
            frame.text = w[2] == "text";
            // With spreads of 1 and 2 pages above, pages 1 to 3 are accepted. A spread further
            // down does not count yet.
            if (frame.page > read.PageCount())
                return fail("page " + w[1] + " is not on a spread above");
            // Equal edges are refused as well as reversed ones, so a frame has a width and a
            // height above zero.
            if (frame.right <= frame.left || frame.bottom <= frame.top)
                return fail("an empty frame");
            read.frames.push_back(frame);
        } else if (what == "document-slug") {
            if (w.size() != 6 || !ints(1, 5, 1, kMaxKey) || !ints(5, 6, 1, kMaxShort))
                return fail("document-slug <dok> <dva> <dvf> <kav> <version>");
            read.hasDocumentSlug = true;
            read.dok = static_cast<int32_t>(v[1]);
            read.dva = static_cast<int32_t>(v[2]);
            read.dvf = static_cast<int32_t>(v[3]);
            read.kav = static_cast<int32_t>(v[4]);
            read.documentVersion = static_cast<int16_t>(v[5]);
        } else if (what == "template-slug") {
            if (w.size() != 4 || !ints(1, 2, 1, kMaxKey) || !ints(2, 4, 0, kMaxShort))
                return fail("template-slug <vgb> <version> <generation>");
            read.hasTemplateSlug = true;
            read.vgb = static_cast<int32_t>(v[1]);
            read.templateVersion = static_cast<int16_t>(v[2]);
            read.templateGeneration = static_cast<int16_t>(v[3]);
        } else if (what == "component-slug") {
            // kom and pro must be at least 1, while kav, kyp, type and version may be 0.
            if (w.size() != 7 || !ints(1, 3, 1, kMaxKey) || !ints(3, 5, 0, kMaxKey) || !ints(5, 7, 0, kMaxShort))
                return fail("component-slug <kom> <pro> <kav> <kyp> <type> <version>");
            if (read.frames.empty())
                return fail("a component slug without a frame above");
            Frame &frame = read.frames.back();
            if (frame.hasComponent)
                return fail("a second component slug on one frame");
            frame.hasComponent = true;
            frame.component = {static_cast<int32_t>(v[1]), static_cast<int32_t>(v[2]), static_cast<int32_t>(v[3]),
                               static_cast<int32_t>(v[4]), static_cast<int16_t>(v[5]), static_cast<int16_t>(v[6])};
        } else if (what == "component-mark") {
            if (w.size() != 5 || !ints(1, 3, 1, kMaxKey) || !ints(3, 4, 0, kMaxKey) || !ints(4, 5, 0, kMaxShort))
                return fail("component-mark <kom> <pro> <kav> <version>");
            // The runs may still follow the mark, so only the kind of frame is tested here;
            // whether it has any text is settled after the last line.
            if (read.frames.empty() || !read.frames.back().text)
                return fail("a component mark without a text frame above");
            Frame &frame = read.frames.back();
            if (frame.hasComponentMark)
                return fail("a second component mark on one frame");
            frame.hasComponentMark = true;
            frame.componentMark = {static_cast<int32_t>(v[1]), static_cast<int32_t>(v[2]), static_cast<int32_t>(v[3]),
                                   static_cast<int16_t>(v[4])};
        } else if (what == "image-slug") {
            if (w.size() != 4 || !ints(1, 2, 1, kMaxKey) || !ints(2, 4, 0, kMaxShort))
                return fail("image-slug <bld> <image type> <version>");
            if (read.frames.empty() || read.frames.back().text)
                return fail("an image slug without a graphic frame above");
            Frame &frame = read.frames.back();
            if (frame.hasImage)
                return fail("a second image slug on one frame");
            frame.hasImage = true;
            frame.image = {static_cast<int32_t>(v[1]), static_cast<int16_t>(v[2]), static_cast<int16_t>(v[3])};
        } else if (what == "image-file") {
            if (w.size() != 2 || !InsideTheStore(w[1]))
                return fail("image-file <path inside the store>");
            // An image slug is accepted only on a graphic frame, so testing for the slug covers
            // the kind of frame too.
            if (read.frames.empty() || !read.frames.back().hasImage)
                return fail("an image file without a graphic frame with an image slug above");
            Frame &frame = read.frames.back();
            if (!frame.imageFile.empty())
                return fail("a second image file on one frame");
            frame.imageFile = w[1];
        } else if (what == "text") {
            TextRun run;
            if (w.size() < 4 || !Number(w[1], run.size) || run.size < 1 || run.size > 500)
                return fail("text <size 1 to 500> <family> <words...>");
            if (read.frames.empty() || !read.frames.back().text)
                return fail("a text without a text frame above");
            run.family = w[2];
            // The family has to be a single word in the statement, hence the underscores:
            // "Some_Serif" becomes "Some Serif". Underscores in the run's own text are kept.
            for (char &c : run.family)
                if (c == '_')
                    c = ' ';
            // The words are joined with one blank each, so wider gaps in the description shrink to
            // a single one. The size test above ensures at least one word, and with it a run that
            // is not empty.
            for (size_t i = 3; i < w.size(); ++i)
                run.text += (i > 3 ? " " : "") + w[i];
            read.frames.back().runs.push_back(run);
        } else if (what == "placeholder") {
            // The length is counted in bytes, so a character that takes several bytes in UTF-8 is
            // refused.
            if (w.size() != 3 || w[1].size() != 1 || w[2].size() != 1)
                return fail("placeholder <kind> <field>");
            // Applies to the latest run of the latest frame, so it has to stand before the next
            // text or frame statement.
            if (read.frames.empty() || read.frames.back().runs.empty())
                return fail("a placeholder without a text above");
            TextRun &run = read.frames.back().runs.back();
            // A kind other than 0 marks the run as taken; the builder uses the same test to tell
            // placeholders from plain text.
            if (run.placeholderKind)
                return fail("a second placeholder on one text");
            run.placeholderKind = w[1][0];
            run.placeholderField = w[2][0];
        } else {
            return fail("unknown statement " + what);
        }
    }
    if (read.fileType.empty())
        return fail("no file statement");
    if (read.spreads.empty())
        return fail("no spread");
    // Either slug may be absent, but a document carries at most one of the two.
    if (read.hasDocumentSlug && read.hasTemplateSlug)
        return fail("a document slug and a template slug");
    // Can be decided only now that all runs are known. SetText is skipped for a frame without
    // runs, which would leave the mark nothing to cover.
    for (const Frame &frame : read.frames)
        if (frame.hasComponentMark && frame.runs.empty())
            return fail("a component mark over a frame without text");
    *this = std::move(read);
    return true;
}
