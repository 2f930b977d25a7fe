/*
 * Builds XML content nodes for text attributes, marks, colours, gradients and tab stops, and
 * converts tabs between two array types. Most exported functions only pass an element name to a
 * shared builder for an integer, real, colour, tint or gradient. End markers share one element
 * that names the ended attribute in its value. Naming a node clears it, so it comes before
 * attributes and children are added, and one node can be used again. A nonzero result stops the
 * work at once and can leave a node partly filled.
 */
#include "interchange/aic/text/AicFragments.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXmlHex.h"
#include "interchange/aic/table/InXMLTableWriteDriver.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxHexNumbers.h"
#include "platform/sys/Memory.h"

namespace {

// Colour values, tints, gradient positions and tab positions take this hexadecimal form, whereas
// RealFragment writes decimal text with six decimals.
ZTString AicFragmentHex(double value) {
    ZTString text;
    DoubleToHex(text, value);
    return text;
}

// Clears the node before naming it, so nothing from an earlier use remains. Anything added before
// this call would be lost.
int32_t AicFragmentName(ZTXMLContentNode &node, const char *element) {
    ZTDiscard(node.Clear(), "clearing only empties and returns 0");
    node.SetName(element, 0);
    return 0;
}

int32_t AicFragmentValue(ZTXMLContentNode &node, const char *name, const ZTString &value) {
    return node.AddAttribute(name, value, 0);
}

// Null for a space that is not listed makes ColorFragment leave out "cspace" instead of failing.
const char *AicColorSpaceName(int32_t space) {
    switch (space) {
    case 5:
        return "rgb";
    case 6:
        return "cmyk";
    case 7:
        return "lab";
    case 8:
        return "sep";
    case 9:
        return "devn";
    default:
        return nullptr;
    }
}

// Fills the child before touching node, so a failing fill leaves node as it was. fill is called
// once, with the empty child, and returns 0 on success.
template <typename Fill> int32_t AicFragmentAttr(ZTXMLContentNode &node, const char *element, Fill fill) {
    ZTXMLContentNode child;
    int32_t r = fill(child);
    if (r)
        return r;
    ZTDiscard(AicFragmentName(node, element), "naming a fragment node always succeeds");
    return node.AddChild(child);
}

} // namespace

// The name is given without the prefix: EndCSizeFragment passes "csize", which becomes the "val"
// of an "aic:endattr" element and ends what "aic:csize" set.
int32_t EndAttrFragment(ZTXMLContentNode &node, const char *name) {
    ZTDiscard(AicFragmentName(node, "aic:endattr"), "naming a fragment node always succeeds");
    return AicFragmentValue(node, "val", ZTString(name));
}

// The 16-bit values of some callers widen to 32 bits on the way in and keep their sign.
int32_t IntFragment(ZTXMLContentNode &node, const char *element, int32_t value) {
    ZTDiscard(AicFragmentName(node, element), "naming a fragment node always succeeds");
    return AicFragmentValue(node, "val", ZTStringFromInt(value));
}

// Shares its number format with the table writer, so 12.0 is written as "1.200000e+001".
int32_t RealFragment(ZTXMLContentNode &node, const char *element, double value) {
    ZTDiscard(AicFragmentName(node, element), "naming a fragment node always succeeds");
    return AicFragmentValue(node, "val", InXMLTableWriteDriver::RealText(value));
}

// An empty name leaves the attribute out; GradientFragment relies on this for the colours inside
// its stops.
int32_t ColorFragment(ZTXMLContentNode &node, const ZTWString &name, const InColorData &color) {
    ZTDiscard(AicFragmentName(node, "aic:color"), "naming a fragment node always succeeds");
    int32_t r = name.IsEmpty() ? 0 : node.AddAttribute("name", name);
    if (r)
        return r;
    if (const char *space = AicColorSpaceName(color.GetColorSpace()))
        if ((r = AicFragmentValue(node, "cspace", ZTString(space))) != 0)
            return r;
    // Fixed text that does not depend on the colour space.
    if ((r = AicFragmentValue(node, "type", ZTString("process"))) != 0)
        return r;
    // Three values give two commas and none at the end; a colour without values still gets the
    // attribute, with empty text.
    ZTString values;
    for (int32_t i = 0; i < color.GetValueCount(); ++i) {
        if (i)
            values.Append(",");
        values.Append(AicFragmentHex(color.GetValue(i)));
    }
    return AicFragmentValue(node, "vals", values);
}

// The name is added even when it is empty, unlike in ColorFragment and GradientFragment. If adding
// it fails, the tint is not written.
int32_t TintFragment(ZTXMLContentNode &node, const ZTWString &name, double tint) {
    ZTDiscard(AicFragmentName(node, "aic:tint"), "naming a fragment node always succeeds");
    const int32_t r = node.AddAttribute("name", name);
    return r ? r : AicFragmentValue(node, "tint", AicFragmentHex(tint));
}

int32_t GradientFragment(ZTXMLContentNode &node, const ZTWString &name, const InGradientData &gradient) {
    // The loop below picks a colour for each location by index, so there must be at least as many
    // colours; surplus ones are ignored. The test comes before the node is named, so a refused
    // gradient leaves the node unchanged.
    if (gradient.GetColors().GetCount() < gradient.GetLocations().GetCount())
        return ZTErr::DAT_INVAL;
    ZTDiscard(AicFragmentName(node, "aic:gradient"), "naming a fragment node always succeeds");
    int32_t r = name.IsEmpty() ? 0 : node.AddAttribute("name", name);
    if (r)
        return r;
    const int16_t type = gradient.GetGradientType();
    // Other gradient types are not an error; the attribute is just left out.
    if (type == 1 || type == 2)
        if ((r = AicFragmentValue(node, "type", ZTString(type == 1 ? "lin" : "rad"))) != 0)
            return r;
    // Both nodes serve all the stops. Each use names them again, which clears what the previous
    // stop left behind.
    ZTXMLContentNode stop;
    ZTXMLContentNode color;
    for (int32_t i = 0; i < gradient.GetLocations().GetCount(); ++i) {
        if ((r = ColorFragment(color, ZTWString(), *gradient.GetColors().GetAt(i))) != 0)
            return r;
        ZTDiscard(AicFragmentName(stop, "aic:stp"), "naming a fragment node always succeeds");
        if ((r = AicFragmentValue(stop, "loc", AicFragmentHex(gradient.GetLocations().GetAt(i)))) != 0 ||
            (r = stop.AddChild(color)) != 0 || (r = node.AddChild(stop)) != 0)
            return r;
        // A midpoint follows its stop as a sibling, not as a child. Three locations with two
        // midpoints give stp, mid, stp, mid, stp; once the midpoints run out, only stops are
        // written.
        if (i < gradient.GetMidpoints().GetCount()) {
            // Naming the node again drops the colour it carried as a stop, so the midpoint has a
            // location only.
            ZTDiscard(AicFragmentName(stop, "aic:mid"), "naming a fragment node always succeeds");
            if ((r = AicFragmentValue(stop, "loc", AicFragmentHex(gradient.GetMidpoints().GetAt(i)))) != 0 ||
                (r = node.AddChild(stop)) != 0)
                return r;
        }
    }
    return 0;
}

int32_t GradientAttrFragment(ZTXMLContentNode &node, const char *element, const ZTWString &name,
                             const InGradientData &gradient) {
    // The lambda runs before AicFragmentAttr returns, so capturing the arguments by reference is
    // enough.
    return AicFragmentAttr(node, element, [&](ZTXMLContentNode &c) { return GradientFragment(c, name, gradient); });
}

// The value sits in an "aic:color" child. The same attribute element can hold a tint or a gradient
// instead, and the child's element name tells them apart.
int32_t ColorAttrFragment(ZTXMLContentNode &node, const char *element, const ZTWString &name,
                          const InColorData &color) {
    return AicFragmentAttr(node, element, [&](ZTXMLContentNode &c) { return ColorFragment(c, name, color); });
}

int32_t TintAttrFragment(ZTXMLContentNode &node, const char *element, const ZTWString &name, double tint) {
    return AicFragmentAttr(node, element, [&](ZTXMLContentNode &c) { return TintFragment(c, name, tint); });
}

int32_t SetCFontAndFaceFragment(ZTXMLContentNode &node, const ZTWString &font, const ZTWString &face) {
    ZTDiscard(AicFragmentName(node, "aic:cfont"), "naming a fragment node always succeeds");
    const int32_t r = node.AddAttribute("fontname", font);
    // The condition groups as (r || face.IsEmpty()), so a failed font name returns its code and an
    // empty face returns the 0 already in r.
    return r || face.IsEmpty() ? r : node.AddAttribute("face", face);
}

int32_t EndCFontFragment(ZTXMLContentNode &node) {
    return EndAttrFragment(node, "cfont");
}

int32_t SetCSizeFragment(ZTXMLContentNode &node, double value) {
    return RealFragment(node, "aic:csize", value);
}

int32_t EndCSizeFragment(ZTXMLContentNode &node) {
    return EndAttrFragment(node, "csize");
}

int32_t SetCHScaleFragment(ZTXMLContentNode &node, double value) {
    return RealFragment(node, "aic:chscale", value);
}

int32_t EndCHScaleFragment(ZTXMLContentNode &node) {
    return EndAttrFragment(node, "chscale");
}

int32_t SetCBShiftFragment(ZTXMLContentNode &node, double value) {
    return RealFragment(node, "aic:cbshift", value);
}

int32_t EndCBShiftFragment(ZTXMLContentNode &node) {
    return EndAttrFragment(node, "cbshift");
}

// This and the colour and tint variants below share "aic:cclr" and differ only in the child, so
// EndCClrFragment ends any of the three.
int32_t SetCClrGradientFragment(ZTXMLContentNode &node, const ZTWString &name, const InGradientData &gradient) {
    return GradientAttrFragment(node, "aic:cclr", name, gradient);
}

int32_t SetCClrColorFragment(ZTXMLContentNode &node, const ZTWString &name, const InColorData &color) {
    return ColorAttrFragment(node, "aic:cclr", name, color);
}

int32_t SetCClrTintFragment(ZTXMLContentNode &node, const ZTWString &name, double tint) {
    return TintAttrFragment(node, "aic:cclr", name, tint);
}

int32_t EndCClrFragment(ZTXMLContentNode &node) {
    return EndAttrFragment(node, "cclr");
}

// A bare decimal number on its own element with its own end marker, whereas SetCClrTintFragment
// nests a named tint in hexadecimal inside "aic:cclr".
int32_t SetCClrTintValueFragment(ZTXMLContentNode &node, double value) {
    return RealFragment(node, "aic:cclrtint", value);
}

int32_t EndCClrTintValueFragment(ZTXMLContentNode &node) {
    return EndAttrFragment(node, "cclrtint");
}

int32_t BeginMarkFragment(ZTXMLContentNode &node, const IxStorageData &mark) {
    int32_t type = mark.GetType();
    // A type of 0 counts as not set, and the type is then read from the stored data itself.
    if (type == 0)
        type = IxStorageReader(&mark.GetBuffer()).GetType();
    ZTDiscard(AicFragmentName(node, "aic:beginmark"), "naming a fragment node always succeeds");
    const int32_t r = AicFragmentValue(node, "type", ZTStringFromInt(type));
    // The whole buffer goes out as hex text, because raw bytes could not stand in an XML
    // attribute.
    return r ? r : node.AddAttribute("data", ZTXmlHexEncode(mark.GetBuffer()));
}

// The type is written as given. To match the opening fragment it has to be the type written there,
// which may have come from the buffer and not from GetType.
int32_t EndMarkFragment(ZTXMLContentNode &node, int32_t type) {
    ZTDiscard(AicFragmentName(node, "aic:endmark"), "naming a fragment node always succeeds");
    return AicFragmentValue(node, "type", ZTStringFromInt(type));
}

int32_t SetPRuleAFragment(ZTXMLContentNode &node, int16_t value) {
    return IntFragment(node, "aic:prulea", value);
}

int32_t EndPRuleAFragment(ZTXMLContentNode &node) {
    return EndAttrFragment(node, "prulea");
}

int32_t SetPRaStrokeFragment(ZTXMLContentNode &node, double value) {
    return RealFragment(node, "aic:prastroke", value);
}

int32_t SetTPraSTFragment(ZTXMLContentNode &node, int32_t value) {
    return IntFragment(node, "aic:tprast", value);
}

int32_t SetPRaClrGradientFragment(ZTXMLContentNode &node, const ZTWString &name, const InGradientData &gradient) {
    return GradientAttrFragment(node, "aic:praclr", name, gradient);
}

int32_t SetPRaClrColorFragment(ZTXMLContentNode &node, const ZTWString &name, const InColorData &color) {
    return ColorAttrFragment(node, "aic:praclr", name, color);
}

int32_t SetPRaClrTintFragment(ZTXMLContentNode &node, const ZTWString &name, double tint) {
    return TintAttrFragment(node, "aic:praclr", name, tint);
}

// Ends "aic:praclr" whether a gradient, a colour or a tint was set. It does not name "aic:pratint"
// or "aic:praop", which are elements of their own.
int32_t EndPRaClrFragment(ZTXMLContentNode &node) {
    return EndAttrFragment(node, "praclr");
}

int32_t SetPRaTintFragment(ZTXMLContentNode &node, double value) {
    return RealFragment(node, "aic:pratint", value);
}

int32_t SetPRaOpFragment(ZTXMLContentNode &node, int16_t value) {
    return IntFragment(node, "aic:praop", value);
}

int32_t SetTPraGCGradientFragment(ZTXMLContentNode &node, const ZTWString &name, const InGradientData &gradient) {
    return GradientAttrFragment(node, "aic:tpragc", name, gradient);
}

int32_t SetTPraGCColorFragment(ZTXMLContentNode &node, const ZTWString &name, const InColorData &color) {
    return ColorAttrFragment(node, "aic:tpragc", name, color);
}

int32_t SetTPraGCTintFragment(ZTXMLContentNode &node, const ZTWString &name, double tint) {
    return TintAttrFragment(node, "aic:tpragc", name, tint);
}

// Separate from SetTPraGCTintFragment, which puts a named tint inside "aic:tpragc"; here the
// number stands alone as decimal text.
int32_t SetTPraGTFragment(ZTXMLContentNode &node, double value) {
    return RealFragment(node, "aic:tpragt", value);
}

int32_t SetTPraGOFragment(ZTXMLContentNode &node, int16_t value) {
    return IntFragment(node, "aic:tprago", value);
}

int32_t SetPRaModeFragment(ZTXMLContentNode &node, int32_t value) {
    return IntFragment(node, "aic:pramode", value);
}

int32_t SetPRaOffFragment(ZTXMLContentNode &node, double value) {
    return RealFragment(node, "aic:praoff", value);
}

int32_t EndPRaOffFragment(ZTXMLContentNode &node) {
    return EndAttrFragment(node, "praoff");
}

// No range is checked, so a negative value goes out with its sign, -6.0 as "-6.000000e+000".
int32_t SetPRaLeftIFragment(ZTXMLContentNode &node, double value) {
    return RealFragment(node, "aic:pralefti", value);
}

int32_t SetPRaRightIFragment(ZTXMLContentNode &node, double value) {
    return RealFragment(node, "aic:prarighti", value);
}

// Writes one "aic:tbstp" child per tab in array order. Without tabs the result is an empty
// "aic:ptabr" element and 0.
int32_t SetPTabRFragment(ZTXMLContentNode &node, const InTabStopArr &tabs) {
    ZTDiscard(AicFragmentName(node, "aic:ptabr"), "naming a fragment node always succeeds");
    ZTXMLContentNode stop;
    for (int32_t i = 0; i < tabs.GetCount(); ++i) {
        const InTabStop &tab = *tabs.GetAt(i);
        ZTDiscard(AicFragmentName(stop, "aic:tbstp"), "naming a fragment node always succeeds");
        int32_t r = 0;
        // The chain stops at the first failure and leaves its code in r. The stop joins the node
        // last, when its attributes are complete. The leader's length is written beside its text,
        // so a leader of two characters gives a "tbnldr" of 2.
        if ((r = AicFragmentValue(stop, "tbalign", ZTStringFromInt(tab.alignment))) != 0 ||
            (r = AicFragmentValue(stop, "tbatoc", ZTStringFromInt(tab.alignOnChar))) != 0 ||
            (r = AicFragmentValue(stop, "tbidef", ZTStringFromInt(tab.tbidef))) != 0 ||
            (r = stop.AddAttribute("tbldr", tab.leader)) != 0 ||
            (r = AicFragmentValue(stop, "tbnldr", ZTStringFromInt(tab.leader.GetLength()))) != 0 ||
            (r = AicFragmentValue(stop, "tbpos", AicFragmentHex(tab.position))) != 0 || (r = node.AddChild(stop)) != 0)
            return r;
    }
    return 0;
}

// Replaces what tabs held before. With cumulative set, each position counts as a distance from the
// tab before it, so 10, 20, 30 become 10, 30, 60; otherwise positions are taken over unchanged. On
// failure the tabs added so far remain.
int32_t FieldTabsToTabStops(const IxTextTabArr &definitions, InTabStopArr &tabs, int32_t cumulative) {
    tabs.DeleteAll();
    double sum = 0.0;
    for (int32_t i = 0; i < definitions.GetCount(); ++i) {
        const IxTextTabulator &definition = definitions[i];
        sum += definition.position;
        InTabStop *tab = psys::New<InTabStop>();
        if (!tab)
            return ZTErr::ALLOCERR;
        // Only 1 to 3 are taken over; any other alignment, such as 4, becomes 0.
        tab->alignment =
            definition.alignment >= 1 && definition.alignment <= 3 ? static_cast<int16_t>(definition.alignment) : 0;
        tab->leader = definition.leader;
        tab->alignOnChar = definition.alignChar;
        tab->tbidef = 0;
        tab->position = cumulative ? sum : definition.position;
        // A tab that could not be added is still held only by this function, so it is deleted
        // here; an added one is left to the array.
        if (tabs.Add(tab) != 0) {
            psys::Delete(tab);
            return ZTErr::ALLOCERR;
        }
    }
    return 0;
}

// Runs the other way from FieldTabsToTabStops: with relative set, 10, 30, 60 become 10, 20, 30.
// The first tab keeps its own position in both modes.
int32_t TabStopsToTabulators(const InTabStopArr &tabs, IxTextTabArr &tabulators, int32_t relative) {
    (void)tabulators.SetSize(0);
    double previous = 0.0;
    for (int32_t i = 0; i < tabs.GetCount(); ++i) {
        const InTabStop &tab = *tabs.GetAt(i);
        // The range test comes before the cast, so a negative alignment becomes 0 and not a large
        // unsigned number.
        const uint16_t alignment = tab.alignment >= 1 && tab.alignment <= 3 ? static_cast<uint16_t>(tab.alignment) : 0;
        const double position = relative && i > 0 ? tab.position - previous : tab.position;
        // Keeps the absolute position and not the distance just worked out, because the next
        // distance is measured from it.
        previous = tab.position;
        IxTextTabulator tabulator;
        // The cast of tbidef keeps only its low eight bits.
        tabulator.Set(alignment, static_cast<uint16_t>(tab.alignOnChar), tab.leader, position,
                      static_cast<uint8_t>(tab.tbidef));
        // A failing Add ends the conversion with its own code, and the tabulators added before it
        // stay in the array.
        const int32_t r = tabulators.Add(tabulator);
        if (r)
            return r;
    }
    return 0;
}
