/*
 * Holds the footnote settings of a document as plain fields behind one interface, with no checks
 * on the values given. The setters mark the object dirty and then store, nearly all through the
 * Set template; the rule accessors first pick one of two Rule records through At. ReadWrite passes
 * the fields in a fixed order, the same for saving and loading, so a new field needs a place there
 * as well as its accessors.
 */
#include "platform/hostsim/model/text/HostFootnoteOptions.h"

#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/PMString.h"

#include <string>

namespace hostsim {

namespace host_footnote_options {

// One rule's settings. The defaults describe a rule that is off, with no colors; ReadWrite passes
// the members in this same order.
struct Rule {
    bool on = false;
    double weight = 0.0;
    int32_t type = -1;
    int32_t mode = 0;
    double offset = 0.0;
    double leftIndent = 0.0;
    double width = 0.0;
    UID color = kInvalidUID;
    double tint = 0.0;
    bool16 overprint = 0;
    UID gapColor = kInvalidUID;
    double gapTint = 0.0;
    bool16 gapOverprint = 0;
};

// The stream passes a PMString, so the text goes through a temporary one. The field is assigned
// only on reading; a save leaves it untouched.
void XferText(IPMStream &s, std::u16string &text) {
    PMString value{std::u16string_view(text)};
    s.XferString(value);
    if (s.IsReading())
        text = value.GetUTF16();
}

class FootnoteOptions final : public CPMUnknown<IFootnoteNumberingOptions> {
public:
    using CPMUnknown::CPMUnknown;

    int16_t GetNumberingStyle() const override { return fNumberingStyle; }
    void SetNumberingStyle(int16_t value) override { Set(fNumberingStyle, value); }
    int32_t GetStartNumber() const override { return fStartNumber; }
    void SetStartNumber(int32_t value) override { Set(fStartNumber, value); }
    void GetRestart(int32_t &value) const override { value = fRestart; }
    void SetRestart(int32_t value) override { Set(fRestart, value); }
    // The text is kept as UTF-16 and wrapped anew on each call, so changing the returned string
    // does not change the option.
    PMString GetPrefix() const override { return PMString{std::u16string_view(fPrefix)}; }
    void SetPrefix(const PMString &value) override { Set(fPrefix, value.GetUTF16()); }
    PMString GetSuffix() const override { return PMString{std::u16string_view(fSuffix)}; }
    void SetSuffix(const PMString &value) override { Set(fSuffix, value.GetUTF16()); }
    int16_t GetPosition() const override { return fPosition; }
    void SetPosition(int16_t value) override { Set(fPosition, value); }
    UID GetCharStyleUID() const override { return fCharStyle; }
    void SetCharStyleUID(UID value) override { Set(fCharStyle, value); }
    int16_t GetShowPrefixSuffix() const override { return fShowPrefixSuffix; }
    void SetShowPrefixSuffix(int16_t value) override { Set(fShowPrefixSuffix, value); }
    UID GetParaStyleUID() const override { return fParaStyle; }
    void SetParaStyleUID(UID value) override { Set(fParaStyle, value); }
    PMString GetSeparator() const override { return PMString{std::u16string_view(fSeparator)}; }
    void SetSeparator(const PMString &value) override { Set(fSeparator, value.GetUTF16()); }
    double GetSpaceBetween() const override { return fSpaceBetween; }
    void SetSpaceBetween(double value) override { Set(fSpaceBetween, value); }
    double GetSpaceBefore() const override { return fSpaceBefore; }
    void SetSpaceBefore(double value) override { Set(fSpaceBefore, value); }
    int16_t GetFirstBaseline() const override { return fFirstBaseline; }
    void SetFirstBaseline(int16_t value) override { Set(fFirstBaseline, value); }
    double GetMinFirstBaseline() const override { return fMinFirstBaseline; }
    void SetMinFirstBaseline(double value) override { Set(fMinFirstBaseline, value); }
    bool16 GetPlaceEnd() const override { return fPlaceEnd; }
    void SetPlaceEnd(bool16 value) override { Set(fPlaceEnd, value); }
    bool16 GetAllowSplit() const override { return fAllowSplit; }
    void SetAllowSplit(bool16 value) override { Set(fAllowSplit, value); }

    bool16 IsRuleOn(int32_t rule) const override { return At(rule).on ? 1 : 0; }
    // Every nonzero switch value is stored as true: after SetRuleOn(0, 5), IsRuleOn(0) gives 1,
    // not 5.
    void SetRuleOn(int32_t rule, bool16 on) override { Set(At(rule).on, on != 0); }
    double GetRuleWeight(int32_t rule) const override { return At(rule).weight; }
    void SetRuleWeight(int32_t rule, double value) override { Set(At(rule).weight, value); }
    void GetRuleType(int32_t rule, int32_t &type, int32_t &mode) const override {
        type = At(rule).type;
        mode = At(rule).mode;
    }
    // Type and mode form a pair that is read and set together, so one PreDirty covers both
    // assignments.
    void SetRuleType(int32_t rule, int32_t type, int32_t mode) override {
        PreDirty();
        At(rule).type = type;
        At(rule).mode = mode;
    }
    double GetRuleOffset(int32_t rule) const override { return At(rule).offset; }
    void SetRuleOffset(int32_t rule, double value) override { Set(At(rule).offset, value); }
    double GetRuleLeftIndent(int32_t rule) const override { return At(rule).leftIndent; }
    void SetRuleLeftIndent(int32_t rule, double value) override { Set(At(rule).leftIndent, value); }
    double GetRuleWidth(int32_t rule) const override { return At(rule).width; }
    void SetRuleWidth(int32_t rule, double value) override { Set(At(rule).width, value); }
    UID GetRuleColor(int32_t rule) const override { return At(rule).color; }
    void SetRuleColor(int32_t rule, UID value) override { Set(At(rule).color, value); }
    double GetRuleTint(int32_t rule) const override { return At(rule).tint; }
    void SetRuleTint(int32_t rule, double value) override { Set(At(rule).tint, value); }
    bool16 GetRuleOverprint(int32_t rule) const override { return At(rule).overprint; }
    void SetRuleOverprint(int32_t rule, bool16 value) override { Set(At(rule).overprint, value); }
    UID GetRuleGapColor(int32_t rule) const override { return At(rule).gapColor; }
    void SetRuleGapColor(int32_t rule, UID value) override { Set(At(rule).gapColor, value); }
    double GetRuleGapTint(int32_t rule) const override { return At(rule).gapTint; }
    void SetRuleGapTint(int32_t rule, double value) override { Set(At(rule).gapTint, value); }
    bool16 GetRuleGapOverprint(int32_t rule) const override { return At(rule).gapOverprint; }
    void SetRuleGapOverprint(int32_t rule, bool16 value) override { Set(At(rule).gapOverprint, value); }

    // The order of these calls is the saved format. A field added or moved in the middle would
    // shift all that follow it when an older document is read, and the implementation ID passed in
    // is not used to tell formats apart.
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferInt16(fNumberingStyle);
        s.XferInt32(fStartNumber);
        s.XferInt32(fRestart);
        XferText(s, fPrefix);
        XferText(s, fSuffix);
        s.XferInt16(fPosition);
        // Styles and colors are UIDs of other objects, so they go through XferReference and not as
        // plain integers.
        s.XferReference(fCharStyle);
        s.XferInt16(fShowPrefixSuffix);
        s.XferReference(fParaStyle);
        XferText(s, fSeparator);
        s.XferReal(fSpaceBetween);
        s.XferReal(fSpaceBefore);
        s.XferInt16(fFirstBaseline);
        s.XferReal(fMinFirstBaseline);
        // The bool16 options pass as 16-bit integers, whereas a rule's on switch is a C++ bool and
        // uses XferBool.
        s.XferInt16(fPlaceEnd);
        s.XferInt16(fAllowSplit);
        // Both rules are saved whether on or off, rule 0 first, and no count is written. The
        // length of fRules is therefore part of the format too.
        for (Rule &rule : fRules) {
            s.XferBool(rule.on);
            s.XferReal(rule.weight);
            s.XferInt32(rule.type);
            s.XferInt32(rule.mode);
            s.XferReal(rule.offset);
            s.XferReal(rule.leftIndent);
            s.XferReal(rule.width);
            s.XferReference(rule.color);
            s.XferReal(rule.tint);
            s.XferInt16(rule.overprint);
            s.XferReference(rule.gapColor);
            s.XferReal(rule.gapTint);
            s.XferInt16(rule.gapOverprint);
        }
    }

private:
    // Selector 1 is the rule of continued footnotes; anything else the first rule.
    Rule &At(int32_t rule) { return fRules[rule == 1 ? 1 : 0]; }
    // Must map selectors exactly as the version above does, or a getter would read another rule
    // than its setter wrote. Selectors such as -1 or 7 land on rule 0, so the index stays inside
    // the array.
    const Rule &At(int32_t rule) const { return fRules[rule == 1 ? 1 : 0]; }
    // PreDirty comes before the assignment, while the old value is still in place. There is no
    // test for an equal value, so setting the same value again also marks the object dirty. The
    // two type parameters let a value differ in type from its field as long as it converts.
    template <class T, class V> void Set(T &field, const V &value) {
        PreDirty();
        field = value;
    }

    int16_t fNumberingStyle = 0;
    // Numbering begins at 1 until a caller sets another start; 0 and negative numbers are stored
    // as given.
    int32_t fStartNumber = 1;
    int32_t fRestart = 0;
    std::u16string fPrefix;
    std::u16string fSuffix;
    int16_t fPosition = 0;
    UID fCharStyle = kInvalidUID;
    int16_t fShowPrefixSuffix = 0;
    UID fParaStyle = kInvalidUID;
    // The only text with a default that is not empty: a tab.
    std::u16string fSeparator = u"\t";
    double fSpaceBetween = 0.0;
    double fSpaceBefore = 0.0;
    int16_t fFirstBaseline = 0;
    double fMinFirstBaseline = 0.0;
    bool16 fPlaceEnd = 0;
    // The one switch that starts on; fPlaceEnd, fShowPrefixSuffix and both rules start off.
    bool16 fAllowSplit = 1;
    // Reached by selector only through At; ReadWrite walks it directly.
    Rule fRules[2];
};

} // namespace host_footnote_options

void RegisterFootnoteOptionImplementations(ImplementationTable &table) {
    using namespace host_footnote_options;
    // The ID ties saved data and class definitions to this class, so it has to stay the same once
    // documents hold it.
    table.Add(MakeFactoryRecord<FootnoteOptions, IFootnoteNumberingOptions>(hostid::kImpl_7F1C01, "FootnoteOptions"),
              0);
}

} // namespace hostsim
