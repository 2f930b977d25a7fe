/*
 * Builds the wide strings of aic markup from which story and table documents are put together. The
 * fixed pieces are narrow literals passed through Wide; the table opening also expands
 * kAicDefaultRuns into a long list of attribute elements. Opening and closing pieces are separate
 * strings, so the caller has to join them in nesting order. Tab-stop and mark texts take another
 * path: a fragment builder fills an XML content node, the node is written to the string, and a
 * failure at either step shows only as an empty result. No state is kept between calls.
 */
#include "interchange/aic/text/AicTextTemplates.h"

#include <cstring>
#include <string>

#include "base/core/string/ZTString.h"
#include "base/io/xml/ZTXMLContentNode.h"
#include "base/io/xml/ZTXmlEscape.h"
#include "interchange/aic/text/AicFragments.h"
#include "ix/core/IxStorageReader.h"

namespace {

// The default table attributes: runs of elements with the same content, in template order. "B"
// is the colour Black, "P" the colour Paper, anything else a "val".
struct AicDefaultRun {
    // Names are parted by exactly one space, with none in front: DefaultAttributes cuts at each
    // space, so a doubled one would yield an element without a name.
    const char *names;
    // Copied into the output unchanged and unescaped, so it must not hold a quote, an ampersand or
    // an angle bracket.
    const char *content;
};

// Elements come out in this order. Long name lists are split into adjacent literals, where the
// space before the closing quote keeps the last name of one literal from fusing with the first
// name of the next. Numbers are ready-made text, three-digit exponent included, and are not
// formatted again.
const AicDefaultRun kAicDefaultRuns[] = {
    {"aic:trwheight", "3.000000e+000"},
    {"aic:tclwidth", "1.000000e+000"},
    {"aic:tcli aic:tcti aic:tcri aic:tcbi", "4.000000e+000"},
    {"aic:tctype", "0"},
    {"aic:tcdctype", "46693"},
    {"aic:trowsweight", "1.000000e+000"},
    {"aic:trowsclr", "B"},
    {"aic:tcolsweight", "1.000000e+000"},
    {"aic:tcolsclr", "B"},
    {"aic:tcfop", "0"},
    {"aic:tcftint", "1.000000e+002"},
    {"aic:tclsweight aic:tcrsweight aic:tctsweight aic:tcbsweight", "1.000000e+000"},
    {"aic:tclsclr aic:tctsclr aic:tcrsclr aic:tcbsclr", "B"},
    {"aic:tclstype aic:tcrstype aic:tctstype aic:tcbstype", "23081"},
    {"aic:tolsweight", "1.000000e+000"},
    {"aic:tolsclr", "B"},
    {"aic:tolstype", "23081"},
    {"aic:torsweight", "1.000000e+000"},
    {"aic:torsclr", "B"},
    {"aic:torstype", "23081"},
    {"aic:totsweight", "1.000000e+000"},
    {"aic:totsclr", "B"},
    {"aic:totstype", "23081"},
    {"aic:tobsweight", "1.000000e+000"},
    {"aic:tobsclr", "B"},
    {"aic:tobstype aic:trowstype aic:tcolstype", "23081"},
    {"aic:tbspace", "4.000000e+000"},
    {"aic:taspace", "-4.000000e+000"},
    {"aic:tcminrs", "3.000000e+000"},
    {"aic:tcmaxrs", "6.000000e+002"},
    {"aic:tcrot", "0.000000e+000"},
    {"aic:tcflo", "1"},
    {"aic:tcvj", "0"},
    {"aic:tcmaxvjips", "0.000000e+000"},
    {"aic:trwfpfclr", "B"},
    {"aic:trwfpfc aic:trwfpsr", "0"},
    {"aic:tclfpfclr", "B"},
    {"aic:tclfpfc aic:tclfpsc aic:tfillpp", "0"},
    {"aic:trwspfclr aic:trwspsclr", "B"},
    {"aic:trwspfc aic:trwspsc", "0"},
    {"aic:trwspfty aic:trwspsty", "23081"},
    {"aic:tclspfclr aic:tclspsclr", "B"},
    {"aic:tclspfc aic:tclspsc", "0"},
    {"aic:tclspfty aic:tclspsty", "23081"},
    {"aic:trwspfw", "1.000000e+000"},
    {"aic:trwspsw", "2.500000e-001"},
    {"aic:tclspfw", "1.000000e+000"},
    {"aic:tclspsw", "2.500000e-001"},
    {"aic:trwfpsv aic:trwfpev aic:tclfpsv aic:tclfpev", "0"},
    {"aic:trwgrow", "1"},
    {"aic:trwkeep", "0"},
    {"aic:tclst aic:tcrst aic:tctst aic:tcbst aic:tolst aic:torst aic:totst aic:tobst", "1.000000e+002"},
    {"aic:trwfpft", "2.000000e+001"},
    {"aic:trwfpst", "1.000000e+002"},
    {"aic:tclfpft", "2.000000e+001"},
    {"aic:tclfpt aic:trwspft aic:trwspst aic:tclspft aic:tclspst aic:trwstint aic:tclstint", "1.000000e+002"},
    {"aic:tclsop aic:tcrsop aic:tctsop aic:tcbsop aic:tolsop aic:torsop aic:tortop aic:tobsop aic:trwfpfop "
     "aic:trwfpsop aic:tclfpfop aic:tclfpop aic:trwspfop aic:trwspsop aic:tclspfop aic:tclspsop aic:trowsop "
     "aic:tcolsop",
     "0"},
    {"aic:tcgfill aic:tcgstroke",
     "0.000000e+000;0.000000e+000;0.000000e+000;1.000000e+000;0.000000e+000;0.000000e+000"},
    {"aic:tcminflo", "0.000000e+000"},
    {"aic:tdadorn aic:tcltl aic:tcrtl aic:tdtop", "0"},
    {"aic:tdweight", "1.000000e+000"},
    {"aic:tdstroke", "23081"},
    {"aic:tdclr", "B"},
    {"aic:tdop aic:tcclip", "0"},
    {"aic:tmaxlscl aic:tmaxrscl", "0.000000e+000"},
    {"aic:tcvcomp", "1"},
    {"aic:trwsps aic:tclsps aic:tclspe", "0"},
    {"aic:tclstrp aic:tcrstrp aic:tctstrp aic:tcbstrp", "1"},
    {"aic:rkso aic:sho aic:sfo aic:sfh aic:slf aic:tso", "0"},
    {"aic:clsgt aic:crsgt aic:ctsgt aic:cbsgt aic:cdgt aic:trsgt aic:tcsgt aic:tolsgt aic:torsgt aic:totsgt aic:tobsgt "
     "aic:trspfgt aic:trspsgt aic:tcspfgt aic:tcspsgt",
     "1.000000e+002"},
    {"aic:clsgc aic:crsgc aic:ctsgc aic:cbsgc aic:trsgc aic:tcsgc aic:tolsgc aic:torsgc aic:totsgc aic:tobsgc "
     "aic:trspfgc aic:trspsgc aic:tcspfgc aic:tcspsgc",
     "P"},
    {"aic:clsgo aic:crsgo aic:ctsgo aic:cbsgo aic:cdgo aic:trsgo aic:tcsgo aic:tolsgo aic:torsgo aic:totsgo aic:tobsgo "
     "aic:trspfgo aic:trspsgo aic:tcspfgo aic:tcspsgo",
     "0"},
};

// Both colours are complete elements, placed as a child inside the attribute element instead of a
// "val" attribute.
const char kAicBlack[] = "<aic:color name=\"Black\" cspace=\"cmyk\" type=\"process\" vals=\"0 0,0 0,0 0,3ff00000 0\"/>";
const char kAicPaper[] = "<aic:color name=\"Paper\" cspace=\"cmyk\" type=\"process\" vals=\"0 0,0 0,0 0,0 0\"/>";

// Turns each byte into one UTF-16 unit, which is right for ASCII, the content of the literals
// here; a multi-byte UTF-8 character would come out as several wrong characters. The step through
// unsigned char prevents sign extension: byte 0xE9 becomes 0x00E9, not 0xFFE9, where char is
// signed.
ZTWString Wide(const char *text) {
    ZTWString wide;
    for (const char *at = text; *at; ++at)
        wide.AppendChar(static_cast<char16_t>(static_cast<unsigned char>(*at)));
    return wide;
}

// Expands the table into one string, rebuilt on each call. For the run "aic:trwfpfc aic:trwfpsr"
// with content "0", the first pass finds the space after 11 characters and emits aic:trwfpfc; the
// second finds no space, takes the remaining 11 characters and emits aic:trwfpsr, both with val
// "0".
std::string DefaultAttributes() {
    std::string out;
    for (const AicDefaultRun &run : kAicDefaultRuns) {
        const char *name = run.names;
        while (*name) {
            const char *end = std::strchr(name, ' ');
            const std::string element(name, end ? static_cast<size_t>(end - name) : std::strlen(name));
            // The whole content is compared, so only exactly "B" or "P" selects a colour; any
            // longer text starting with those letters would still be written as a value.
            if (std::strcmp(run.content, "B") == 0 || std::strcmp(run.content, "P") == 0)
                out += "<" + element + ">" + (run.content[0] == 'B' ? kAicBlack : kAicPaper) + "</" + element + ">";
            else
                out += "<" + element + " val=\"" + run.content + "\"/>";
            // Steps over the space, or onto the terminator after the last name, which ends the
            // inner loop.
            name = end ? end + 1 : name + std::strlen(name);
        }
    }
    return out;
}

} // namespace

ZTWString AicStoryBegin() {
    // Leaves both the document and the story element open; AicStoryEnd closes the two together.
    // The declared encoding is UTF-16, so the text has to be stored as 16-bit units to match its
    // own header.
    return Wide("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<aic:document name=\"IxStory\" ver=\"3.0\" page=\"0\" "
                "xmlns:aic=\"TableImport.xml\"><aic:story xml:space=\"preserve\" track=\"0\" dFont=\"Times New "
                "Roman\" optalign=\"0\" optsize=\"40280000 0\">");
}

ZTWString AicStoryEnd() {
    return Wide("</aic:story></aic:document>");
}

ZTWString AicTableDocBegin() {
    // Opens only the document element, under a different name and namespace from the story
    // document, so its partner is AicTableDocEnd and not AicStoryEnd.
    return Wide("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<aic:document name=\"IxTable\" ver=\"3.0\" page=\"0\" "
                "xmlns:aic=\"TableObjImport.xml\">\n");
}

ZTWString AicTableDocEnd() {
    return Wide("</aic:document>\n");
}

ZTWString AicTableBegin() {
    // The attribute block is closed here while the table element stays open for rows, columns and
    // cells. The default attributes contain no percent sign, so a search for the four markers can
    // hit only the opening tag.
    const std::string text = "<aic:table cols=\"%C\" rows=\"%B\" heads=\"%T\" feet=\"%F\"><aic:tableattr>" +
                             DefaultAttributes() + "</aic:tableattr>";
    return Wide(text.c_str());
}

ZTWString AicTableEnd() {
    return Wide("</aic:table>");
}

ZTWString AicRowAttrBegin() {
    return Wide("<aic:rattr>");
}

ZTWString AicRowAttrEnd() {
    return Wide("</aic:rattr>");
}

ZTWString AicColAttrBegin() {
    return Wide("<aic:cattr>");
}

ZTWString AicColAttrEnd() {
    return Wide("</aic:cattr>");
}

ZTWString AicRowText() {
    // A complete row element with a height of 16.32031, whereas the table defaults give 3 for the
    // same aic:trwheight. It sits between AicRowAttrBegin and AicRowAttrEnd, with "%R" replaced
    // for the row concerned.
    return Wide("<aic:row num=\"%R\"><aic:trwheight val=\"1.632031e+001\"/></aic:row>");
}

ZTWString AicColText() {
    // The column counterpart: a width of 50 against the 1 in the table defaults.
    return Wide("<aic:col num=\"%C\"><aic:tclwidth val=\"5.000000e+001\"/></aic:col>");
}

ZTWString AicTableRowBegin(int32_t row) {
    ZTString text;
    // The row number is formatted in directly, so this piece has no marker to replace. The cast
    // makes the argument match "%ld" on platforms where int32_t is not long.
    text.Format("<aic:tr num=\"%ld\">", static_cast<long>(row));
    return Wide(text.GetText());
}

ZTWString AicTableRowEnd() {
    return Wide("</aic:tr>");
}

ZTWString AicCellBegin() {
    // Column and row markers fill the left and top positions, while "%H" and "%V" fill width and
    // height; the element stays open for the cell content.
    return Wide("<aic:td l=\"%C\" t=\"%R\" w=\"%H\" h=\"%V\">");
}

ZTWString AicCellEnd() {
    return Wide("</aic:td>");
}

ZTWString AicCharText(char16_t character) {
    // The line-end mapping comes before escaping and sees one unit at a time, so a CR LF pair
    // passed in two calls gives U+2029 followed by U+2028, two breaks and not one.
    const char16_t mapped = character == u'\r' ? char16_t(0x2029) : character == u'\n' ? char16_t(0x2028) : character;
    // The length 1 is needed because mapped is a single unit without a terminator.
    return ZTXmlEscapeWString(ZTWString(&mapped, 1));
}

ZTWString AicEndRuleAboveText() {
    return Wide("<aic:endattr val=\"praclr\"/><aic:endattr val=\"praoff\"/><aic:endattr val=\"prulea\"/>");
}

ZTWString AicTabStopsText(const IxTextTabArr &definitions, int32_t cumulative) {
    ZTWString text;
    InTabStopArr tabs;
    // A conversion error and an empty tab list both return the empty string, so no element without
    // stops is written. With cumulative set, definitions at 36, 36 and 36 become stops at 36, 72
    // and 108.
    if (FieldTabsToTabStops(definitions, tabs, cumulative) != 0 || tabs.GetCount() == 0)
        return text;
    ZTXMLContentNode node;
    // The short circuit matters: a node from a failed builder is never written. Emptying the text
    // drops whatever a failed write may have left in it.
    if (SetPTabRFragment(node, tabs) != 0 || node.WriteTo(text) != 0)
        text.Empty();
    return text;
}

ZTWString AicBeginMarkText(const IxStorageData &mark) {
    ZTXMLContentNode node;
    ZTWString text;
    if (BeginMarkFragment(node, mark) != 0 || node.WriteTo(text) != 0)
        text.Empty();
    return text;
}

ZTWString AicEndMarkText(const IxStorageData &mark) {
    // The closing element needs only the type of the mark, not its content. A type of 0 counts as
    // not set, and the type is then read from the stored bytes.
    int32_t type = mark.GetType();
    if (type == 0)
        type = IxStorageReader(&mark.GetBuffer()).GetType();
    ZTXMLContentNode node;
    ZTWString text;
    if (EndMarkFragment(node, type) != 0 || node.WriteTo(text) != 0)
        text.Empty();
    return text;
}
