// Text as the story sets it, in the host's output and in its composer's real-font mode: faces,
// sizes and styles in the PDF, read back with the PDF tools; the composer's lines against the
// glyph positions the PDF holds; the fixed-metrics mode chosen again by every new session.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/hostsim/io/PageRenderer.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/model/text/FontResolver.h"
#include "platform/hostsim/model/text/HostFonts.h"
#include "platform/hostsim/model/text/HostRealMetrics.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/TextAttributeTypes.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "tests/support/HostDriver.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPdf.h"

namespace host_text_output_test {

using hostsim::HostRuntime;
using hostsim::HostText;
using hostsim::PageRenderer;
using testsupport::HostDriver;

template <class Face> InterfacePtr<Face> Make(ClassID cls) {
    return InterfacePtr<Face>(static_cast<Face *>(GetObjectModelInstance()->CreateObject(cls, Face::kDefaultIID)));
}

// One attribute in a list of its own.
AttributeBossList Real(ClassID cls, double value) {
    AttributeBossList list;
    if (auto v = Make<IAttrRealValue>(cls)) {
        v->SetRealValue(value);
        list.ApplyAttribute(v.get(), cls);
    }
    return list;
}
AttributeBossList Uid(ClassID cls, UID value) {
    AttributeBossList list;
    if (auto v = Make<IAttrResourceUIDValue>(cls)) {
        v->SetUIDValue(value);
        list.ApplyAttribute(v.get(), cls);
    }
    return list;
}
AttributeBossList Face(const char16_t *name) {
    AttributeBossList list;
    if (auto v = Make<IAttrFontFaceValue>(0x1B02)) {
        v->SetFaceName(PMString(name), 0);
        list.ApplyAttribute(v.get(), 0x1B02);
    }
    return list;
}
AttributeBossList Alignment(int32_t value) {
    AttributeBossList list;
    if (auto v = Make<IAttrAlignmentValue>(0x1B7E)) {
        v->SetLongValue(value);
        list.ApplyAttribute(v.get(), 0x1B7E);
    }
    return list;
}
AttributeBossList Underline() {
    AttributeBossList list;
    if (auto v = Make<IAttrUnderlineValue>(0x1B2A)) {
        v->SetLongValue(1);
        list.ApplyAttribute(v.get(), 0x1B2A);
    }
    return list;
}
AttributeBossList StrikeThrough() {
    AttributeBossList list;
    if (auto v = Make<IAttrUnsignedShortValue>(0x1B3D)) {
        v->SetValue16(1);
        list.ApplyAttribute(v.get(), 0x1B3D);
    }
    return list;
}
AttributeBossList Tabs(std::initializer_list<std::pair<double, int32_t>> stops) {
    AttributeBossList list;
    if (auto v = Make<IAttrTabStopsValue>(0x1B29)) {
        TabStopTable table;
        for (const auto &[position, alignment] : stops) {
            TabStop stop;
            stop.SetPosition(position);
            stop.SetAlignment(alignment);
            table.Insert(stop);
        }
        v->SetTabStops(table);
        list.ApplyAttribute(v.get(), 0x1B29);
    }
    return list;
}

constexpr bool kCharacters = true, kParagraphs = false;

// A story's text with attributes applied through the text commands.
struct Story {
    Story(IDataBase *db, UID frame) : db(db), uid(HostText::StoryOfFrame(db, frame)) {}
    bool Set(const std::u16string &text) { return HostText::SetPrimaryText(db, uid, text); }
    void Apply(int32_t start, int32_t end, const AttributeBossList &list, bool characters = kCharacters) {
        InterfacePtr<ITextCommandMaker> commands(
            static_cast<ITextCommandMaker *>(db->Instantiate(uid, ITextCommandMaker::kDefaultIID)));
        ASSERT_TRUE(commands);
        InterfacePtr<ICommand> apply(commands->CreateApplyAttributesCommand(
            RangeData(start, end), list, characters ? hostid::kClass_235 : hostid::kClass_236));
        ASSERT_TRUE(apply);
        ASSERT_EQ(CmdUtils::ProcessCommand(apply.get()), kSuccess);
    }
    void Font(int32_t start, int32_t end, const std::u16string &family, double size) {
        Apply(start, end, Uid(0x1B2B, hostsim::HostFonts::AddFamily(db, family)));
        Apply(start, end, Real(0x1B03, size));
    }
    IDataBase *db;
    UID uid;
};

const std::u16string kHeadline = u"Herbstfest im Garten";
const std::u16string kBody = u"Äpfel, Birnen und Quitten aus eigenem Anbau: frisch gepresster Süßmost für 2,50 € "
                             u"und Kürbissuppe nach Großmutters Rezept. Führungen durch den Obstgarten beginnen "
                             u"jede volle Stunde am großen Tor.";

// The flyer's first page in the session's real-font mode: an 18 pt serif headline, a 9 pt sans
// body in a column 200 points wide.
struct Flyer {
    Flyer() {
        HostRuntime::Get().SetTextMetrics(HostRuntime::TextMetrics::kRealFonts);
        doc = host.NewDocument("flyer");
        page = host.Pages(doc, host.Spreads(doc)[0])[0];
        area = PageRenderer::OutputBounds(doc, page);
        headFrame = host.TextFrame(doc, host.LayerOf(doc),
                                   PMRect(area.Left() + 60, area.Top() + 60, area.Left() + 400, area.Top() + 100));
        bodyFrame = host.TextFrame(doc, host.LayerOf(doc),
                                   PMRect(area.Left() + 60, area.Top() + 120, area.Left() + 260, area.Top() + 300));
        Story head(doc, headFrame), body(doc, bodyFrame);
        EXPECT_TRUE(head.Set(kHeadline));
        EXPECT_TRUE(body.Set(kBody));
        head.Font(0, static_cast<int32_t>(kHeadline.size()), u"DejaVu Serif", 18);
        body.Font(0, static_cast<int32_t>(kBody.size()), u"DejaVu Sans", 9);
        headStory = head.uid;
        bodyStory = body.uid;
    }
    // The page as a PDF file in the folder.
    std::string Export(const std::string &name) {
        const std::string path = folder.Local(name);
        std::string error;
        EXPECT_TRUE(PageRenderer::WriteFile(hostsim::OutputKind::kPdf, doc, {page}, path, error)) << error;
        return path;
    }
    HostDriver host;
    testsupport::TempFolder folder{"text-output"};
    IDataBase *doc = nullptr;
    UID page = kInvalidUID, headFrame = kInvalidUID, bodyFrame = kInvalidUID;
    UID headStory = kInvalidUID, bodyStory = kInvalidUID;
    PMRect area;
};

using testsupport::CommandOutput;
using testsupport::PdfWords;
using Word = testsupport::PdfWord;

// UTF-8 of the story's text from start, count characters.
std::string Utf8(const std::u16string &text, int32_t start, int32_t count) {
    return PMString(text.substr(static_cast<size_t>(start), static_cast<size_t>(count))).GetUTF8String();
}

// A composed line as words: each with the composer's place of its first character.
struct ComposedWord {
    std::string text;
    double x = 0;
};
std::vector<ComposedWord> WordsOf(const std::u16string &text, const hostsim::ComposedLineData &line) {
    std::vector<ComposedWord> words;
    bool inWord = false;
    for (const hostsim::ComposedRunData &run : line.runs) {
        double x = run.left;
        for (int32_t i = 0; i < run.count; ++i) {
            const char16_t c = text[static_cast<size_t>(run.start + i)];
            const bool ink = c != u' ' && c != u'\r' && c != u'\n' && c != u'\t';
            if (ink && !inWord)
                words.push_back({"", x});
            if (ink)
                words.back().text += Utf8(text, run.start + i, 1);
            inWord = ink;
            x += run.widths[static_cast<size_t>(i)];
        }
    }
    return words;
}

TEST(HostTextOutputTest, TheExportEmbedsTheStorysSerifAndSansFacesAsSubsetsAndKeepsItsText) {
    Flyer t;
    const std::string pdf = t.Export("flyer.pdf");
    ASSERT_TRUE(testsupport::QpdfCheck(pdf));
    // Below the two heading lines of pdffonts: one line a font, the name first, then emb, sub, uni.
    std::istringstream fonts(CommandOutput("pdffonts '" + pdf + "'"));
    std::string line;
    std::vector<std::string> names;
    for (int n = 0; std::getline(fonts, line); ++n) {
        if (n < 2 || line.empty())
            continue;
        std::istringstream fields(line);
        std::string name, type, encoding, emb, sub;
        fields >> name >> type >> encoding >> emb >> sub;
        EXPECT_EQ(emb, "yes") << line;
        EXPECT_EQ(sub, "yes") << line;
        // A subset's name: six capitals, "+", the face's name.
        ASSERT_GT(name.size(), 7u) << line;
        EXPECT_EQ(name[6], '+') << line;
        names.push_back(name.substr(7));
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"DejaVuSans", "DejaVuSerif"}));
    // The text in reading order, umlauts, ß and € included.
    const std::string text = CommandOutput("pdftotext '" + pdf + "' - 2>/dev/null");
    const size_t head = text.find("Herbstfest im Garten");
    ASSERT_NE(head, std::string::npos) << text;
    for (const char *part : {"Äpfel, Birnen", "Süßmost für 2,50 €", "Großmutters Rezept.", "am großen Tor."})
        EXPECT_GT(text.find(part), head) << part << "\n" << text;
}

TEST(HostTextOutputTest, HeadlineAndBodyGlyphsHaveTheirSizesAtTheirFramesPlaces) {
    Flyer t;
    const std::vector<Word> words = PdfWords(t.Export("flyer.pdf"));
    ASSERT_GT(words.size(), 10u);
    // The first three words are the headline's, all the others the body's.
    const double headHeight = words[0].yMax - words[0].yMin;
    const double bodyHeight = words[3].yMax - words[3].yMin;
    // A word's box is the face's ascent and descent at its size: the sizes' ratio, and more than
    // the size itself.
    EXPECT_NEAR(headHeight / bodyHeight, 18.0 / 9.0, 0.01);
    EXPECT_GT(headHeight, 18.0);
    EXPECT_LT(headHeight, 18.0 * 1.3);
    for (size_t i = 0; i < words.size(); ++i) {
        const bool headline = i < 3;
        const double height = words[i].yMax - words[i].yMin;
        EXPECT_NEAR(height, headline ? headHeight : bodyHeight, 0.01) << words[i].text;
        // Inside its frame: the headline at 60..400 × 60..100, the body at 60..260 × 120..300.
        EXPECT_GE(words[i].xMin, 60 - 0.01) << words[i].text;
        EXPECT_LE(words[i].xMax, (headline ? 400 : 260) + 0.01) << words[i].text;
        EXPECT_GE(words[i].yMin, (headline ? 60 : 120) - 0.01) << words[i].text;
        EXPECT_LE(words[i].yMax, (headline ? 100 : 300) + 0.01) << words[i].text;
    }
    EXPECT_NEAR(words[0].xMin, 60, 0.01);
    EXPECT_EQ(words[0].text, "Herbstfest");
    // The composer's runs say the same sizes to those who read them back.
    for (const auto &[story, size] : {std::pair{t.headStory, 18.0}, std::pair{t.bodyStory, 9.0}})
        for (const auto &line : HostText::GetLines(t.doc, story))
            for (const auto &run : line.runs)
                EXPECT_EQ(run.pointSize, size);
    EXPECT_EQ(words[3].text, "Äpfel,");
}

TEST(HostTextOutputTest, TheComposersLinesAreTheLinesAndGlyphPlacesOfThePdf) {
    Flyer t;
    const std::vector<Word> words = PdfWords(t.Export("flyer.pdf"));
    const std::u16string text = HostText::GetText(t.doc, t.bodyStory);
    const std::vector<hostsim::ComposedLineData> lines = HostText::GetLines(t.doc, t.bodyStory);
    ASSERT_GE(lines.size(), 4u) << "the body wraps";
    // The body's words of the PDF, line by line (one bottom edge a line).
    std::vector<std::vector<Word>> pdfLines;
    for (size_t i = 3; i < words.size(); ++i) {
        if (pdfLines.empty() || std::fabs(pdfLines.back().front().yMax - words[i].yMax) > 0.01)
            pdfLines.emplace_back();
        pdfLines.back().push_back(words[i]);
    }
    ASSERT_EQ(pdfLines.size(), lines.size());
    const double descent = pdfLines[0][0].yMax - (120 + lines[0].baseline);
    EXPECT_GT(descent, 0);
    for (size_t l = 0; l < lines.size(); ++l) {
        const std::vector<ComposedWord> composed = WordsOf(text, lines[l]);
        ASSERT_EQ(composed.size(), pdfLines[l].size()) << "line " << l;
        // Every line's bottom edge the same depth below the composer's baseline.
        EXPECT_NEAR(pdfLines[l][0].yMax - (120 + lines[l].baseline), descent, 0.01) << "line " << l;
        int32_t glyphsBefore = 0;
        for (size_t w = 0; w < composed.size(); ++w) {
            EXPECT_EQ(pdfLines[l][w].text, composed[w].text) << "line " << l;
            // A PDF keeps its glyph widths in thousandths of an em: a reader's places may drift from
            // the drawn ones by that much a glyph.
            EXPECT_NEAR(pdfLines[l][w].xMin, 60 + composed[w].x, 0.01 + 0.001 * 9 * glyphsBefore) << composed[w].text;
            for (const char byte : composed[w].text)
                glyphsBefore += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
            ++glyphsBefore; // the space after it
        }
        // The line's last word ends inside the column; the next line's first word would not have.
        EXPECT_LE(pdfLines[l].back().xMax, 260 + 0.01) << "line " << l;
        if (l + 1 < lines.size()) {
            const double nextWord = pdfLines[l + 1][0].xMax - pdfLines[l + 1][0].xMin;
            const double space = hostsim::HostRealMetrics::Advance(t.doc, t.bodyStory, text, lines[l + 1].start - 1);
            EXPECT_GT(pdfLines[l].back().xMax + space + nextWord, 260 - 0.01) << "line " << l;
        }
    }
}

TEST(HostTextOutputTest, TheRealFontsDecideWhatFitsAndEverySessionStartsWithTheFixedMetrics) {
    // 33 points hold three lines of 9 pt text with 10.8 pt leading, two of the fixed 12.
    struct Case {
        bool real;
        size_t lines;
    } cases[] = {{true, 3}, {false, 2}};
    for (const Case &c : cases) {
        HostDriver host;
        EXPECT_EQ(HostRuntime::Get().GetTextMetrics(), HostRuntime::TextMetrics::kFixed) << "a new session";
        if (c.real)
            HostRuntime::Get().SetTextMetrics(HostRuntime::TextMetrics::kRealFonts);
        IDataBase *doc = host.NewDocument("fit");
        const UID frame = host.TextFrame(doc, host.LayerOf(doc), PMRect(0, 0, 200, 33));
        Story story(doc, frame);
        ASSERT_TRUE(story.Set(kBody));
        story.Font(0, static_cast<int32_t>(kBody.size()), u"DejaVu Sans", 9);
        const auto lines = HostText::GetLines(doc, story.uid);
        ASSERT_EQ(lines.size(), c.lines) << c.real;
        const auto spans = HostText::GetColumnSpans(doc, story.uid);
        ASSERT_EQ(spans.size(), 1u);
        EXPECT_EQ(spans[0].span, lines.back().start + lines.back().count) << "the rest is overset";
        EXPECT_LT(spans[0].span, static_cast<int32_t>(kBody.size()));
        if (!c.real) {
            // The fixed metrics as before: every character 6 wide, every line 12 high.
            EXPECT_EQ(lines[1].baseline, 24);
            for (const auto &run : lines[0].runs)
                for (double w : run.widths)
                    EXPECT_TRUE(w == hostsim::kCharWidth || w == 0) << w;
        } else {
            EXPECT_NEAR(lines[2].baseline, 3 * 10.8, 1e-9);
        }
    }
}

// A story's composition, asked for after every step, is the one a story given the same steps and
// composed only at their end shows: a change of the text, of a character or paragraph attribute,
// of the font, or an undo, is never answered from a composition made before it.
TEST(HostTextOutputTest, TheRealFontCompositionFollowsEveryChangeMadeAfterItWasAskedFor) {
    HostDriver host;
    HostRuntime::Get().SetTextMetrics(HostRuntime::TextMetrics::kRealFonts);
    const auto all = [](Story &s) { return static_cast<int32_t>(HostText::GetText(s.db, s.uid).size()); };
    struct Step {
        const char *what;
        std::function<void(Story &)> apply;
        // Whether it moves where the text is overset in the frame below.
        bool moves = true;
    };
    // The paragraph style each document's story is given.
    std::map<IDataBase *, UID> styles;
    InterfacePtr<ITextStyleRoutines> routines(static_cast<ITextStyleRoutines *>(UtilsBoss::QueryUtils(0xCA15)));
    ASSERT_TRUE(routines);
    const auto workspace = [](IDataBase *db) {
        return InterfacePtr<IStyleTablesHolder>(
            static_cast<IStyleTablesHolder *>(db->Instantiate(db->GetRootUID(), IStyleTablesHolder::kDefaultIID)));
    };
    const auto styled = [&](Story &s, const AttributeBossList &list) {
        UID style = kInvalidUID;
        ASSERT_EQ(routines->CreateParagraphStyle(&list, workspace(s.db).get(), PMString(std::u16string(u"Body")),
                                                 kInvalidUID, kInvalidUID, 0, 0, 0, 0, kInvalidUID, style, -1),
                  0);
        styles[s.db] = style;
        InterfacePtr<ITextCommandMaker> commands(
            static_cast<ITextCommandMaker *>(s.db->Instantiate(s.uid, ITextCommandMaker::kDefaultIID)));
        ASSERT_TRUE(commands);
        InterfacePtr<ICommand> apply(commands->CreateApplyStyleCommand(0, all(s), style, hostid::kClass_236, 0, 0, 0));
        ASSERT_TRUE(apply);
        ASSERT_EQ(CmdUtils::ProcessCommand(apply.get()), kSuccess);
    };
    // The style itself changed, not the story.
    const auto restyled = [&](Story &s, const AttributeBossList &list) {
        const UID style = styles[s.db];
        InterfacePtr<ITextStyleDescription> description(
            static_cast<ITextStyleDescription *>(s.db->Instantiate(style, ITextStyleDescription::kDefaultIID)));
        ASSERT_TRUE(description);
        ASSERT_EQ(routines->ApplyToStyle(&list, description.get(), workspace(s.db).get(), style, 0), 0);
    };
    const std::vector<Step> steps = {
        {"the text", [](Story &s) { EXPECT_TRUE(s.Set(kBody)); }},
        {"a paragraph style of 11 pt", [&](Story &s) { styled(s, Real(0x1B03, 11)); }},
        {"the style made 14 pt", [&](Story &s) { restyled(s, Real(0x1B03, 14)); }},
        {"the style given a left indent", [&](Story &s) { restyled(s, Real(0x1B16, 40)); }},
        {"12 pt on the first half", [&](Story &s) { s.Apply(0, all(s) / 2, Real(0x1B03, 12)); }},
        {"a narrower horizontal scale", [&](Story &s) { s.Apply(0, all(s) - 1, Real(0x1B06, 0.7)); }},
        {"a smaller left indent of its own", [&](Story &s) { s.Apply(0, all(s), Real(0x1B16, 10), kParagraphs); }, false},
        {"a serif family",
         [&](Story &s) { s.Apply(0, all(s) - 1, Uid(0x1B2B, hostsim::HostFonts::AddFamily(s.db, u"DejaVu Serif"))); },
         false},
        {"the undo of the family", [&](Story &s) { EXPECT_TRUE(host.Undo(s.db)); }, false},
        {"the style made 9 pt", [&](Story &s) { restyled(s, Real(0x1B03, 9)); }},
        {"other text", [](Story &s) { EXPECT_TRUE(s.Set(kHeadline + u" " + kBody + u" " + kHeadline)); }},
    };
    // What the frame shows, as the plug-in asks it: the column each character is in, none where
    // it is overset.
    const auto shownBy = [](Story &s) {
        InterfacePtr<IStoryTextStore> text(
            static_cast<IStoryTextStore *>(s.db->Instantiate(s.uid, IStoryTextStore::kDefaultIID)));
        std::vector<int32_t> shown;
        for (int32_t p = 0; text && p < text->TotalLength(); ++p) {
            InterfacePtr<IStoryColumnEntry> column(text->QueryFrameAt(p, 0, 0));
            shown.push_back(column ? 1 : 0);
        }
        return shown;
    };
    // Smaller than the text: each step moves where it is overset.
    const PMRect box(0, 0, 180, 60);
    IDataBase *doc = host.NewDocument("asked");
    Story asked(doc, host.TextFrame(doc, host.LayerOf(doc), box));
    std::vector<int32_t> before;
    for (size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE(steps[k].what);
        steps[k].apply(asked);
        const std::vector<int32_t> now = shownBy(asked);
        IDataBase *other = host.NewDocument("once");
        Story once(other, host.TextFrame(other, host.LayerOf(other), box));
        for (size_t i = 0; i <= k; ++i)
            steps[i].apply(once);
        EXPECT_EQ(now, shownBy(once));
        if (k >= 1 && steps[k].moves)
            EXPECT_NE(now, before) << "the step changes the composition";
        before = now;
    }
}

// Where the composer put each character of a story's lines: (line, x, width).
struct Placed {
    size_t line = 0;
    char16_t c = 0;
    double x = 0, width = 0;
};
std::vector<Placed> PlacesOf(IDataBase *db, UID story) {
    const std::u16string text = HostText::GetText(db, story);
    std::vector<Placed> places;
    const auto lines = HostText::GetLines(db, story);
    for (size_t l = 0; l < lines.size(); ++l) {
        for (const hostsim::ComposedRunData &run : lines[l].runs) {
            double x = run.left;
            for (int32_t i = 0; i < run.count; ++i) {
                const double w = run.widths[static_cast<size_t>(i)];
                places.push_back({l, text[static_cast<size_t>(run.start + i)], x, w});
                x += w;
            }
        }
    }
    return places;
}
// The end of the last ink of the line.
double InkEnd(const std::vector<Placed> &places, size_t line) {
    double end = 0;
    for (const Placed &p : places)
        if (p.line == line && p.c != u' ' && p.c != u'\r' && p.c != u'\t')
            end = p.x + p.width;
    return end;
}

TEST(HostTextOutputTest, ScaleTrackingAlignmentIndentsAndTabsPlaceTheCharacters) {
    HostDriver host;
    HostRuntime::Get().SetTextMetrics(HostRuntime::TextMetrics::kRealFonts);
    IDataBase *doc = host.NewDocument("places");
    auto make = [&](const std::u16string &text, double size) {
        Story story(doc, host.TextFrame(doc, host.LayerOf(doc), PMRect(0, 0, 200, 200)));
        EXPECT_TRUE(story.Set(text));
        story.Font(0, static_cast<int32_t>(text.size()), u"DejaVu Sans", size);
        return story;
    };
    const std::u16string line = u"Mittag am Markt";
    const auto n = static_cast<int32_t>(line.size());
    const std::vector<Placed> plain = PlacesOf(doc, make(line, 10).uid);
    ASSERT_EQ(plain.size(), line.size() + 1);
    EXPECT_EQ(plain[0].x, 0);
    const double ink = InkEnd(plain, 0);
    ASSERT_GT(ink, 60);
    ASSERT_LT(ink, 150);
    struct Case {
        const char *what;
        std::function<void(Story &)> apply;
        std::function<void(const std::vector<Placed> &)> expect;
    };
    const std::vector<Case> cases = {
        {"half the horizontal scale halves every advance", [&](Story &s) { s.Apply(0, n, Real(0x1B06, 0.5)); },
         [&](const std::vector<Placed> &p) {
             for (size_t i = 0; i < line.size(); ++i)
                 EXPECT_NEAR(p[i].width, plain[i].width / 2, 1e-9) << i;
         }},
        {"tracking of a tenth of an em adds a point to each advance",
         [&](Story &s) { s.Apply(0, n, Real(0x1B0B, 0.1)); },
         [&](const std::vector<Placed> &p) {
             for (size_t i = 0; i < line.size(); ++i)
                 EXPECT_NEAR(p[i].width, plain[i].width + 1.0, 1e-9) << i;
         }},
        {"right-aligned with a right indent ends at the indent",
         [&](Story &s) {
             s.Apply(0, n + 1, Alignment(2), kParagraphs);
             s.Apply(0, n + 1, Real(0x1B17, 10), kParagraphs);
         },
         [&](const std::vector<Placed> &p) {
             EXPECT_NEAR(InkEnd(p, 0), 190, 1e-9);
             EXPECT_NEAR(p[0].x, 190 - ink, 1e-9);
         }},
        {"centred shares the room left on both sides", [&](Story &s) { s.Apply(0, n + 1, Alignment(1), kParagraphs); },
         [&](const std::vector<Placed> &p) { EXPECT_NEAR(p[0].x, (200 - ink) / 2, 1e-9); }},
        {"the left and first-line indents move the first line, the left indent the others",
         [&](Story &s) {
             s.Set(line + u"\r" + line);
             s.Font(0, 2 * n + 1, u"DejaVu Sans", 10);
             s.Apply(0, 2 * n + 2, Real(0x1B16, 20), kParagraphs);
             s.Apply(0, 2 * n + 2, Real(0x1B18, 15), kParagraphs);
         },
         [&](const std::vector<Placed> &p) {
             EXPECT_NEAR(p[0].x, 35, 1e-9);
             EXPECT_EQ(p[static_cast<size_t>(n) + 1].line, 1u);
             EXPECT_NEAR(p[static_cast<size_t>(n) + 1].x, 35, 1e-9) << "a new paragraph starts indented";
         }},
    };
    for (const Case &c : cases) {
        Story story = make(line, 10);
        c.apply(story);
        c.expect(PlacesOf(doc, story.uid));
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << c.what;
            break;
        }
    }
    // A wrapped indented paragraph: its second line at the left indent alone.
    {
        Story story = make(kBody, 9);
        story.Apply(0, static_cast<int32_t>(kBody.size()) + 1, Real(0x1B16, 20), kParagraphs);
        story.Apply(0, static_cast<int32_t>(kBody.size()) + 1, Real(0x1B18, 15), kParagraphs);
        const std::vector<Placed> p = PlacesOf(doc, story.uid);
        const auto second = std::find_if(p.begin(), p.end(), [](const Placed &x) { return x.line == 1; });
        ASSERT_NE(second, p.end());
        EXPECT_NEAR(p[0].x, 35, 1e-9);
        EXPECT_NEAR(second->x, 20, 1e-9);
    }
    // Justified: every line but the paragraph's last fills the column; letters keep their widths.
    {
        Story story = make(kBody, 9);
        story.Apply(0, static_cast<int32_t>(kBody.size()) + 1, Alignment(3), kParagraphs);
        const std::vector<Placed> p = PlacesOf(doc, story.uid);
        const std::vector<Placed> ragged = PlacesOf(doc, make(kBody, 9).uid);
        ASSERT_EQ(p.size(), ragged.size());
        const size_t last = p.back().line;
        ASSERT_GE(last, 2u);
        for (size_t l = 0; l < last; ++l)
            EXPECT_NEAR(InkEnd(p, l), 200, 1e-9) << "line " << l;
        EXPECT_LT(InkEnd(p, last), 200 - 1);
        for (size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].line, ragged[i].line) << i;
            if (p[i].c != u' ') {
                EXPECT_NEAR(p[i].width, ragged[i].width, 1e-9) << i;
            }
        }
    }
    // Tab stops at 120: the field after the tab starts there, is centred on it or ends there.
    for (const int32_t alignment : {0, 1, 2}) {
        Story story = make(u"A\tBBB", 10);
        story.Apply(0, 6, Tabs({{120, alignment}}), kParagraphs);
        const std::vector<Placed> p = PlacesOf(doc, story.uid);
        ASSERT_GE(p.size(), 5u);
        const double field = p[4].x + p[4].width - p[2].x;
        const double expected = alignment == 0 ? 120 : alignment == 1 ? 120 - field / 2 : 120 - field;
        EXPECT_NEAR(p[2].x, expected, 1e-9) << alignment;
    }
}

TEST(HostTextOutputTest, AFamilyTheSystemLacksIsDrawnInDejaVuSansAndTheFallbackIsLoggedOnce) {
    Flyer t;
    Story body(t.doc, t.bodyFrame);
    body.Font(0, 5, u"Vesk Missing Grotesk", 9);
    body.Apply(0, 5, Face(u"Bold"));
    const std::string pdf = t.Export("fallback.pdf");
    (void)HostText::GetLines(t.doc, t.bodyStory);
    (void)t.Export("again.pdf");
    const std::vector<std::string> &log = hostsim::FontResolver::OfSession().FallbackLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("\"Vesk Missing Grotesk\" (style \"Bold\") not found"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("DejaVu Sans Bold used"), std::string::npos) << log[0];
    const std::string fonts = CommandOutput("pdffonts '" + pdf + "'");
    EXPECT_NE(fonts.find("+DejaVuSans-Bold "), std::string::npos) << fonts;
    // The families the system has are not fallbacks: a new session's log starts empty.
    HostDriver fresh;
    EXPECT_TRUE(hostsim::FontResolver::OfSession().FallbackLog().empty());
}

TEST(HostTextOutputTest, HorizontalScaleAndTrackingReachThePdfsGlyphs) {
    // Three words in 12 pt: one at half the width, one tracked by 3 % of an em, one plain.
    HostDriver host;
    HostRuntime::Get().SetTextMetrics(HostRuntime::TextMetrics::kRealFonts);
    testsupport::TempFolder folder("scale");
    IDataBase *doc = host.NewDocument("scale");
    const UID page = host.Pages(doc, host.Spreads(doc)[0])[0];
    const PMRect area = PageRenderer::OutputBounds(doc, page);
    Story story(doc, host.TextFrame(doc, host.LayerOf(doc),
                                    PMRect(area.Left() + 50, area.Top() + 50, area.Left() + 450, area.Top() + 100)));
    const std::u16string text = u"Markt Markt Markt";
    ASSERT_TRUE(story.Set(text));
    story.Font(0, 17, u"DejaVu Sans", 12);
    story.Apply(0, 5, Real(0x1B06, 0.5));
    story.Apply(6, 11, Real(0x1B0B, 0.03));
    const std::string pdf = folder.Local("scale.pdf");
    std::string error;
    ASSERT_TRUE(PageRenderer::WriteFile(hostsim::OutputKind::kPdf, doc, {page}, pdf, error)) << error;
    const std::vector<Word> words = PdfWords(pdf);
    ASSERT_EQ(words.size(), 3u);
    const std::vector<Placed> places = PlacesOf(doc, story.uid);
    // A word's box ends at its last glyph's own advance: without the tracking after it.
    struct Expect {
        size_t first, last;
        double trackingAfter;
    } expect[] = {{0, 4, 0}, {6, 10, 0.36}, {12, 16, 0}};
    for (size_t w = 0; w < 3; ++w) {
        const Expect &e = expect[w];
        const double from = places[e.first].x, to = places[e.last].x + places[e.last].width - e.trackingAfter;
        // Within the thousandth of an em a glyph the PDF's widths keep.
        const double slack = 0.01 + 0.012 * static_cast<double>(e.last + 1);
        EXPECT_NEAR(words[w].xMin - 50, from, slack) << w;
        EXPECT_NEAR(words[w].xMax - words[w].xMin, to - from, slack) << w;
    }
    // The half-wide word is half as wide as the plain one; the tracked one four trackings wider.
    EXPECT_NEAR(words[0].xMax - words[0].xMin, (words[2].xMax - words[2].xMin) / 2, 0.1);
    EXPECT_NEAR(words[1].xMax - words[1].xMin, words[2].xMax - words[2].xMin + 4 * 0.36, 0.1);
}

// The page drawn at one pixel a point; pixels read as 0xRRGGBB.
struct Picture {
    Picture(IDataBase *doc, UID page) {
        const PMRect area = PageRenderer::OutputBounds(doc, page);
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(area.Width()),
                                             static_cast<int>(area.Height()));
        cairo_t *cr = cairo_create(surface);
        EXPECT_TRUE(PageRenderer::RenderSpreadOrPage(cr, doc, page, false));
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    ~Picture() { cairo_surface_destroy(surface); }
    uint32_t At(int x, int y) const {
        const unsigned char *data = cairo_image_surface_get_data(surface);
        return *reinterpret_cast<const uint32_t *>(data + y * cairo_image_surface_get_stride(surface) + x * 4) &
               0xFFFFFF;
    }
    // The first row from the given one up in the column darker than the paper.
    int LowestInk(int x, int from) const {
        for (int y = from; y >= 0; --y)
            if (At(x, y) != 0xFFFFFF)
                return y;
        return -1;
    }
    cairo_surface_t *surface;
};

TEST(HostTextOutputTest, ColourTintUnderlineStrikeThroughAndBaselineShiftAreDrawn) {
    // Two full blocks 40 points high with three spaces between them, in a frame at (100, 100) of
    // the page: the first block's middle shows the colour, the gap between them the lines, its
    // bottom (above the frame's edge) the shift.
    const std::u16string text = u"\u2588   \u2588";
    const auto n = static_cast<int32_t>(text.size());
    struct Case {
        const char *what;
        std::function<void(Story &, UID red)> apply;
        uint32_t block, underline, strike;
        int shift;
    } cases[] = {
        {"plain", [](Story &, UID) {}, 0x000000, 0xFFFFFF, 0xFFFFFF, 0},
        {"red", [n](Story &s, UID red) { s.Apply(0, n, Uid(0x1B01, red)); }, 0xFF0000, 0xFFFFFF, 0xFFFFFF, 0},
        {"red at half tint",
         [n](Story &s, UID red) {
             s.Apply(0, n, Uid(0x1B01, red));
             s.Apply(0, n, Real(0x1B42, 50));
         },
         0xFF8080, 0xFFFFFF, 0xFFFFFF, 0},
        {"underlined", [n](Story &s, UID) { s.Apply(0, n, Underline()); }, 0x000000, 0x000000, 0xFFFFFF, 0},
        {"struck through", [n](Story &s, UID) { s.Apply(0, n, StrikeThrough()); }, 0x000000, 0xFFFFFF, 0x000000, 0},
        {"raised by 10", [n](Story &s, UID) { s.Apply(0, n, Real(0x1B10, 10)); }, 0x000000, 0xFFFFFF, 0xFFFFFF, 10},
    };
    int plainTop = -1;
    for (const Case &c : cases) {
        HostDriver host;
        HostRuntime::Get().SetTextMetrics(HostRuntime::TextMetrics::kRealFonts);
        IDataBase *doc = host.NewDocument("looks");
        const UID page = host.Pages(doc, host.Spreads(doc)[0])[0];
        const PMRect area = PageRenderer::OutputBounds(doc, page);
        const UID red = hostsim::Swatches::AddColor(doc, u"Red", 5, {1, 0, 0});
        Story story(doc,
                    host.TextFrame(doc, host.LayerOf(doc),
                                   PMRect(area.Left() + 100, area.Top() + 100, area.Left() + 500, area.Top() + 200)));
        ASSERT_TRUE(story.Set(text));
        story.Font(0, n, u"DejaVu Sans", 40);
        c.apply(story, red);
        const auto places = PlacesOf(doc, story.uid);
        const auto lines = HostText::GetLines(doc, story.uid);
        ASSERT_EQ(lines.size(), 1u);
        const hostsim::FontFace &face = hostsim::FontResolver::OfSession().Resolve("DejaVu Sans", "");
        const double baseline = 100 + lines[0].baseline - c.shift;
        const int blockX = static_cast<int>(100 + places[0].width / 2);
        const int gapX = static_cast<int>(100 + (places[1].x + places[4].x) / 2);
        Picture picture(doc, page);
        const uint32_t block = picture.At(blockX, static_cast<int>(baseline - 15));
        for (int shiftBits : {16, 8, 0})
            EXPECT_NEAR(static_cast<int>((block >> shiftBits) & 0xFF), static_cast<int>((c.block >> shiftBits) & 0xFF),
                        1)
                << c.what;
        EXPECT_EQ(picture.At(gapX, static_cast<int>(baseline - face.underlinePosition * 40)), c.underline) << c.what;
        EXPECT_EQ(picture.At(gapX, static_cast<int>(baseline - 0.28 * 40)), c.strike) << c.what;
        if (c.shift == 0 && plainTop < 0) {
            plainTop = picture.LowestInk(blockX, 197);
        } else if (c.shift != 0) {
            EXPECT_EQ(picture.LowestInk(blockX, 197), plainTop - c.shift) << c.what;
        }
    }
}

TEST(HostTextOutputTest, TableCellsComposeWithTheRealFontsAndTheirLineHeights) {
    HostDriver host;
    HostRuntime::Get().SetTextMetrics(HostRuntime::TextMetrics::kRealFonts);
    IDataBase *doc = host.NewDocument("cells");
    const UID frame = host.TextFrame(doc, host.LayerOf(doc), PMRect(0, 0, 300, 200));
    Story story(doc, frame);
    ASSERT_TRUE(story.Set(u"Preise"));
    // Three by three cells 60 wide and 24 high; the second column's texts wrap in 9 pt.
    hostsim::TableSpec spec;
    spec.rowHeights = {24, 24, 24};
    spec.colWidths = {60, 60, 60};
    spec.cellTexts = {u"Äpfel",  u"Süßmost frisch", u"2,50 €", u"Birnen", u"Quittengelee",
                      u"3,20 €", u"Kürbis",         u"Suppe",  u"4,10 €"};
    ASSERT_NE(hostsim::HostTables::CreateTable(doc, story.uid, 6, spec), kInvalidUID);
    const auto threads = HostText::GetThreads(doc, story.uid);
    ASSERT_EQ(threads.size(), 10u);
    for (const auto &[start, length] : threads)
        story.Font(start, start + length - 1 > start ? start + length - 1 : start + length, u"DejaVu Sans", 9);
    const std::u16string text = HostText::GetText(doc, story.uid);
    std::vector<hostsim::ComposedLineData> cells;
    for (const auto &line : HostText::GetLines(doc, story.uid))
        if (line.parcel != 0)
            cells.push_back(line);
    // "Süßmost frisch" takes two lines of 10.8 in its 24 points; the fixed 12 would have fitted two too,
    // but every advance is the face's own.
    ASSERT_EQ(cells.size(), 10u);
    for (const auto &line : cells) {
        EXPECT_NEAR(line.height, 10.8, 1e-9);
        for (const auto &run : line.runs)
            for (int32_t i = 0; i < run.count; ++i)
                EXPECT_NEAR(run.widths[static_cast<size_t>(i)],
                            hostsim::HostRealMetrics::Advance(doc, story.uid, text, run.start + i), 1e-9);
    }
    EXPECT_NEAR(cells[1].baseline, 10.8, 1e-9);
    EXPECT_NEAR(cells[2].baseline, 21.6, 1e-9);
    EXPECT_EQ(Utf8(text, cells[1].start, cells[1].count), "Süßmost ");
    EXPECT_EQ(Utf8(text, cells[2].start, cells[2].count), "frisch\r");
}

TEST(HostTextOutputTest, ThePostScriptOutputCarriesTheSameFacesAsResources) {
    Flyer t;
    const std::string path = t.folder.Local("flyer.ps");
    std::string error;
    ASSERT_TRUE(PageRenderer::WriteFile(hostsim::OutputKind::kPostScript, t.doc, {t.page}, path, error)) << error;
    std::ifstream in(path, std::ios::binary);
    const std::string ps((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Each face once, embedded as a resource of the file, none of the monospaced one.
    for (const char *face : {"/FontName /DejaVuSerif def", "/FontName /DejaVuSans def"}) {
        const size_t at = ps.find(face);
        EXPECT_NE(at, std::string::npos) << face;
        EXPECT_EQ(ps.find(face, at + 1), std::string::npos) << face;
    }
    EXPECT_EQ(ps.find("DejaVuSansMono"), std::string::npos);
    EXPECT_NE(ps.find("%%BeginResource: font"), std::string::npos);
}

} // namespace host_text_output_test
