/*
 * Builds aic text for horizontal rules from the attributes of one character. The character comes
 * through the borrowed source; its effective attributes are looked up by class id and turned into
 * elements that pass through ElementSink into an XML writer over a string. The rule line needs
 * rows from SetRows first and picks the one nearest to the wanted width, while the rule above
 * works from the paragraph alone. Both builders empty their output at the start and fill it only
 * once every element write has succeeded.
 */
#include "tables/tabtext/VeskIxTabLineCalc.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
#include "datamodel/szfData.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeGradient.h"
#include "host/values/text/InStoryThread.h"
#include "interchange/aic/story/InXMLStoryWriteDriver.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributeShort.h"
#include "tables/tabtext/ITabLineCharSource.h"

#include <cmath>

namespace vesk_ix_tab_line_calc {

// Host attribute classes of the attributes followed.
enum : int32_t {
    kColor = 0x1B01,
    kSize = 0x1B03,
    kHScale = 0x1B06,
    kBaselineShift = 0x1B10,
    kLeading = 0x1B1B,
    kFont = 0x1B2B,
    kColorTint = 0x1B42,
    kGridFirst = 0x4265,
    kGridAlign = 0x4266,
};

// The attribute classes of one paragraph rule.
struct RuleIds {
    // The constants below fill this struct by position, so the order here must stay on, color,
    // tint, offset, stroke.
    int32_t on, color, tint, offset, stroke;
};
constexpr RuleIds kAbove{0x1B5C, 0x1B4C, 0x1B4E, 0x1B4F, 0x1B4D};
constexpr RuleIds kBelow{0x1B5D, 0x1B53, 0x1B55, 0x1B56, 0x1B54};
// Further attributes of the rule below that move to the rule above.
enum : int32_t {
    kBelowStrokeType = 0x1B72,
    kBelowOverprint = 0x1B5B,
    kBelowGapColor = 0x1B7B,
    kBelowGapTint = 0x1B7C,
    kBelowGapOverprint = 0x1B7D,
    kBelowMode = 0x1B59,
    kBelowLeftIndent = 0x1B57,
    kBelowRightIndent = 0x1B58,
};

// One effective attribute of the character and whether it is the character's own.
struct Value {
    const IxAttribute *attribute = nullptr;
    // False for a value inherited from a style; such a value is restored by clearing the override,
    // not by writing it out.
    bool own = false;

    explicit operator bool() const { return attribute != nullptr; }
};

Value CharValue(const InStoryThread &character, int32_t id) {
    // Starts at 1, so a lookup that leaves the flag untouched does not count as the character's
    // own value.
    int32_t fromStyle = 1;
    const IxAttribute *attribute = character.GetEffectiveCharAttribute(character.start, id, &fromStyle);
    return Value{attribute, attribute && fromStyle == 0};
}

Value ParaValue(const InStoryThread &character, int32_t id) {
    int32_t fromStyle = 1;
    const IxAttribute *attribute = character.GetEffectiveParaAttribute(character.start, id, &fromStyle);
    return Value{attribute, attribute && fromStyle == 0};
}

// A missing attribute or one of another class gives false and leaves out unchanged; callers rely
// on this to keep the default they set beforehand.
bool Real(const Value &value, double &out) {
    if (const auto *real = dynamic_cast<const IxAttributeDouble *>(value.attribute)) {
        out = real->GetValue();
        return true;
    }
    return false;
}

// Accepts both integer widths, so callers need not know whether an attribute is stored as short or
// long.
bool Number(const Value &value, int32_t &out) {
    if (const auto *small = dynamic_cast<const IxAttributeShort *>(value.attribute)) {
        out = small->GetValue();
        return true;
    }
    if (const auto *large = dynamic_cast<const IxAttributeLong *>(value.attribute)) {
        out = large->GetValue();
        return true;
    }
    return false;
}

// A missing attribute counts as off.
bool IsOn(const Value &value) {
    int32_t number = 0;
    return Number(value, number) && number != 0;
}

// A negative tint means that the colour has none of its own, and callers then look at the separate
// tint attribute. A gradient or a missing colour also gives false.
bool CarriesTint(const Value &value) {
    const auto *color = dynamic_cast<const InAttributeColor *>(value.attribute);
    return color && color->GetTint() >= 0.0;
}

using TintOp = int32_t (IInStoryDriver::*)(const ZTWString &, double);
using ColorOp = int32_t (IInStoryDriver::*)(const ZTWString &, const InColorData &);
using GradientOp = int32_t (IInStoryDriver::*)(const ZTWString &, const InGradientData &);

// A colour in the form it carries: by name with its tint, by name with its values, or as a
// gradient. 0 and nothing written for an attribute of another kind.
int32_t SendColor(IInStoryDriver &driver, const Value &value, TintOp tint, ColorOp color, GradientOp gradient) {
    if (const auto *c = dynamic_cast<const InAttributeColor *>(value.attribute))
        return c->GetTint() >= 0.0 ? (driver.*tint)(c->GetName(), c->GetTint())
                                   : (driver.*color)(c->GetName(), c->GetColorData());
    if (const auto *g = dynamic_cast<const InAttributeGradient *>(value.attribute))
        return (driver.*gradient)(g->GetName(), g->GetGradientData());
    return 0;
}

// The character's own real value back, or the attribute cleared.
template <class Set, class Clear> int32_t RestoreReal(const Value &value, Set &&set, Clear &&clear) {
    double real = 0;
    // Writing out an inherited value would pin it to the text; clearing lets the style apply
    // again.
    if (value.own && Real(value, real))
        return set(real);
    return clear();
}

// An aic writer over a text of its own.
struct TextWriter {
    // The member order matters: the XML writer takes the address of the output and the driver that
    // of the XML writer, and members are initialised in the order of declaration.
    ZTXmlWStringOutput output;
    ZTXMLWriter xml{&output};
    InXMLStoryWriteDriver driver{&xml};

    ZTWString Text() {
        // An empty text closes a start tag still waiting for its attributes.
        ZTDiscard(xml.WriteText(ZTWString(), false),
                  "an empty text only closes a waiting start tag; the text taken next shows any failure");
        ZTWString text;
        output.GetText(text, true);
        return text;
    }
};

} // namespace vesk_ix_tab_line_calc

VeskIxTabLineCalc::VeskIxTabLineCalc(ITabLineCharSource *source) : m_source(source) {}

VeskIxTabLineCalc::~VeskIxTabLineCalc() = default;

int32_t VeskIxTabLineCalc::SetRows(const ZTObjArr &rows) {
    return m_rows.CopyFrom(rows);
}

// An override sees only the setting and restoring elements; the glyph itself goes straight to the
// writer's driver.
IInStoryDriver &VeskIxTabLineCalc::ElementSink(InXMLStoryWriteDriver &writer) {
    return writer;
}

int32_t VeskIxTabLineCalc::ReadCharacter(const IxUIDRef &story, int32_t position, InStoryThread &character) {
    if (!m_source)
        return InErr::UNKNOWN_ERROR;
    const int32_t length = m_source->GetStoryLength(story);
    // In a story of length 10, position 10 or 15 reads character 9. An empty story turns the
    // position into -1, which fails below, as does any negative position.
    if (position >= length)
        position = length - 1;
    if (position < 0)
        return InErr::UNKNOWN_ERROR;
    return m_source->ReadCharacter(story, position, character);
}

int32_t VeskIxTabLineCalc::CanDrawRuleLine(const IxUIDRef &, const IxUIDRef &story, int32_t position) {
    using namespace vesk_ix_tab_line_calc;
    if (m_rows.GetCount() == 0)
        return 0;
    InStoryThread character;
    // A failed read counts as "cannot draw"; the error code is not passed on.
    if (ReadCharacter(story, position, character) != 0)
        return 0;
    double leading = 0;
    if (!Real(CharValue(character, kLeading), leading) || leading == 0)
        return 0;
    // The first-line attribute matters only while grid alignment is on.
    if (IsOn(ParaValue(character, kGridAlign)))
        return IsOn(ParaValue(character, kGridFirst)) ? 1 : 0;
    return 1;
}

int32_t VeskIxTabLineCalc::BuildRuleLineText(ZTWString &out, double width, const IxUIDRef &, const IxUIDRef &story,
                                             int32_t position) {
    using namespace vesk_ix_tab_line_calc;
    out.Empty();
    if (m_rows.GetCount() == 0)
        return 0;
    InStoryThread character;
    if (int32_t rc = ReadCharacter(story, position, character))
        return rc;
    double L = 0;
    if (!Real(CharValue(character, kLeading), L) || L <= 0)
        return 0;

    // The width in thousandths of the leading, rounded to the nearest integer: 30 points at a
    // leading of 12 give 2500. The leading serves as the glyph's size, so this compares directly
    // with szflspi.
    const auto w = static_cast<int32_t>(std::floor(width * 1000.0 / L + 0.5));
    const szfData *row = nullptr;
    double best = 0;
    for (int32_t i = 0; i < m_rows.GetCount(); ++i) {
        const auto *candidate = dynamic_cast<const szfData *>(m_rows.GetAt(i));
        if (!candidate)
            continue;
        const double d = static_cast<double>(candidate->szflspi) - w;
        // The squared distance ignores the sign, and the strict comparison keeps the earlier row
        // on a tie: for 2500, rows of 2000 and 3000 are equally far and the first one wins.
        if (!row || d * d < best) {
            row = candidate;
            best = d * d;
        }
    }
    if (!row)
        return 0;

    // Each changed setting goes into one text and its counterpart into the other, so that the
    // glyph can later stand between them.
    TextWriter set;
    TextWriter restore;
    IInStoryDriver &S = ElementSink(set.driver);
    IInStoryDriver &R = ElementSink(restore.driver);
    int32_t rc = 0;
    // Keeps the first failure. Later elements are still written after it, but their text is
    // dropped because the output is assigned only at the end.
    auto step = [&rc](int32_t result) {
        if (rc == 0)
            rc = result;
    };

    // Font.
    step(S.SetCfont(row->szffntc));
    const Value font = CharValue(character, kFont);
    const auto *fontName = dynamic_cast<const IxAttributeIdName *>(font.attribute);
    step(font.own && fontName ? R.SetCfont(fontName->GetName()) : R.ClearCfont());

    // Size.
    const Value sizeValue = CharValue(character, kSize);
    double P = 0;
    const bool hasSize = Real(sizeValue, P);
    // Nothing is written when the character already has the leading as its size. With size 10 and
    // leading 12, size 12 is set, and 10 is restored if it is the character's own, otherwise the
    // size is cleared.
    if (!hasSize || P != L) {
        step(S.SetCsize(L));
        step(hasSize && P != 0 && sizeValue.own ? R.SetCsize(P) : R.ClearCsize());
    }

    // Horizontal scale.
    if (w != row->szflspi && row->szflspi != 0) {
        step(S.SetChscale(static_cast<double>(w) / row->szflspi));
        step(RestoreReal(
            CharValue(character, kHScale), [&](double v) { return R.SetChscale(v); },
            [&] { return R.ClearChscale(); }));
    }

    // Where the paragraph's rule sits.
    const bool below = IsOn(ParaValue(character, kBelow.on));
    // With both rules on, the rule below wins.
    const bool above = !below && IsOn(ParaValue(character, kAbove.on));
    if (below || above) {
        const RuleIds &ids = below ? kBelow : kAbove;
        double offset = 0;
        double stroke = 0;
        // Without an offset attribute the glyph is not shifted, though the rule's colour is still
        // followed.
        if (Real(ParaValue(character, ids.offset), offset)) {
            // The shift brings the glyph to the middle of the rule's stroke. With offset 3, stroke
            // 1 and leading 12, y is 3.5 for a rule above and 12 - 3.5 = 8.5 for a rule below. A
            // szfvhpi of 250 puts the glyph at 3, so the shift is 0.5 or 5.5.
            double y = offset;
            if (Real(ParaValue(character, ids.stroke), stroke))
                y += stroke / 2.0;
            if (below)
                y = L - y;
            const double shift = y - row->szfvhpi * L / 1000.0;
            if (shift != 0) {
                step(S.SetCbshift(shift));
                step(RestoreReal(
                    CharValue(character, kBaselineShift), [&](double v) { return R.SetCbshift(v); },
                    [&] { return R.ClearCbshift(); }));
            }
        }
        const Value ruleColor = ParaValue(character, ids.color);
        if (ruleColor) {
            const Value own = CharValue(character, kColor);
            step(SendColor(S, ruleColor, &IInStoryDriver::SetCclr, &IInStoryDriver::SetCclr, &IInStoryDriver::SetCclr));
            step(own.own
                     ? SendColor(R, own, &IInStoryDriver::SetCclr, &IInStoryDriver::SetCclr, &IInStoryDriver::SetCclr)
                     : R.ClearCclr());
            double tint = 0;
            // The separate tint counts only when the rule's colour carries none. Its restore is
            // left out when the character's colour carries a tint itself.
            if (!CarriesTint(ruleColor) && Real(ParaValue(character, ids.tint), tint)) {
                step(S.SetCclrtint(tint));
                if (!CarriesTint(own))
                    step(RestoreReal(
                        CharValue(character, kColorTint), [&](double v) { return R.SetCclrtint(v); },
                        [&] { return R.ClearCclrtint(); }));
            }
        }
    }
    // The glyph must follow all setting elements in this text; added earlier, it would miss those
    // written after it.
    step(set.driver.AddText(row->szfchrc));
    if (rc != 0)
        return rc;
    // Reached only without failures, so the settings never go out without their restores.
    out = set.Text();
    out += restore.Text();
    return 0;
}

// Needs no rows, only a readable character. A paragraph that does not qualify gives an empty text
// and 0, not an error.
int32_t VeskIxTabLineCalc::BuildRuleAboveText(ZTWString &out, const IxUIDRef &, const IxUIDRef &story,
                                              int32_t position) {
    using namespace vesk_ix_tab_line_calc;
    out.Empty();
    InStoryThread character;
    if (int32_t rc = ReadCharacter(story, position, character))
        return rc;
    double L = 0;
    // A missing leading leaves 0 here, so any positive stroke fails the fit test below. At a
    // leading of 12, a stroke of 6 still passes and 6.5 does not.
    static_cast<void>(Real(CharValue(character, kLeading), L));
    double W = 0;
    if (!IsOn(ParaValue(character, kBelow.on)) || IsOn(ParaValue(character, kAbove.on)) ||
        !Real(ParaValue(character, kBelow.stroke), W) || 2 * W > L)
        return 0;

    TextWriter text;
    IInStoryDriver &P = ElementSink(text.driver);
    int32_t rc = 0;
    auto step = [&rc](int32_t result) {
        if (rc == 0)
            rc = result;
    };
    // Scratch values shared by the lookups below; each is used only after its own lookup has
    // succeeded.
    double real = 0;
    int32_t number = 0;
    step(P.SetPrulea(1));
    step(P.SetPrastroke(W));
    // Stays 0 when the attribute is missing, which also leaves out the gap elements further down.
    int32_t strokeType = 0;
    if (Number(ParaValue(character, kBelowStrokeType), strokeType))
        step(P.SetTprast(strokeType));
    const Value color = ParaValue(character, kBelow.color);
    if (color) {
        step(SendColor(P, color, &IInStoryDriver::SetPraclr, &IInStoryDriver::SetPraclr, &IInStoryDriver::SetPraclr));
        if (!CarriesTint(color) && Real(ParaValue(character, kBelow.tint), real))
            step(P.SetPratint(real));
    }
    if (Number(ParaValue(character, kBelowOverprint), number))
        step(P.SetPraop(static_cast<int16_t>(number)));
    // The gap attributes are carried over only for stroke types above 1.
    if (strokeType > 1) {
        const Value gap = ParaValue(character, kBelowGapColor);
        if (gap) {
            step(SendColor(P, gap, &IInStoryDriver::SetTpragc, &IInStoryDriver::SetTpragc, &IInStoryDriver::SetTpragc));
            if (!CarriesTint(gap) && Real(ParaValue(character, kBelowGapTint), real))
                step(P.SetTpragt(real));
        }
        if (Number(ParaValue(character, kBelowGapOverprint), number))
            step(P.SetTprago(static_cast<int16_t>(number)));
    }
    if (Number(ParaValue(character, kBelowMode), number))
        step(P.SetPramode(number));
    double offset = 0;
    static_cast<void>(Real(ParaValue(character, kBelow.offset), offset));
    // Keeps the stroke in the place BuildRuleLineText computes for a rule below. With leading 12,
    // offset 3 and stroke 1 the new offset is 8, so the middle lies at 8.5, equal to 12 - 3 - 0.5.
    // A missing offset counts as 0.
    step(P.SetPraoff(L - offset - W));
    if (Real(ParaValue(character, kBelowLeftIndent), real))
        step(P.SetPralefti(real));
    if (Real(ParaValue(character, kBelowRightIndent), real))
        step(P.SetPrarighti(real));
    if (rc != 0)
        return rc;
    out = text.Text();
    return 0;
}
