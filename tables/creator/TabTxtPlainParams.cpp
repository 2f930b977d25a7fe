/*
 * Holds the layout texts of a text table and reduces a stored line format to them. DeriveFrom
 * offers each line prefix and field separator to one of three Choice objects, then copies the
 * winners into the members and marks them as aic. AicText reads that mark to decide whether a text
 * still needs escaping.
 */
#include "tables/creator/TabTxtPlainParams.h"

#include "interchange/aic/text/AicTextTemplates.h"
#include "tables/format/TabTxtFldFormat3.h"
#include "tables/format/TabTxtFldSep3.h"
#include "tables/format/TabTxtLineFormat3.h"
#include "tables/format/TableTxtFormat3.h"

namespace tabtxtplain {

// One of the choices DeriveFrom makes: the first candidate, replaced by a later one that brings
// tab stops where the choice has none, or that agrees with it on tab stops and is shorter.
struct Choice {
    bool held = false;
    bool hasTabs = false;
    ZTWString text;

    // With tab stops "abcd" beats an earlier "ab" without them, and a later "x" without them
    // changes nothing; "abc" with tab stops then wins as the shorter. On equal length the earlier
    // one stays.
    bool Offer(const ZTWString &candidate, bool candidateHasTabs) {
        const bool take = !held || (!hasTabs && candidateHasTabs) ||
                          (hasTabs == candidateHasTabs && candidate.GetLength() < text.GetLength());
        if (take) {
            held = true;
            hasTabs = candidateHasTabs;
            text = candidate;
        }
        return take;
    }
};

} // namespace tabtxtplain

ZTWString AicPlainText(const ZTWString &text) {
    ZTWString out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out += AicCharText(text.GetAt(i));
    return out;
}

void TabTxtPlainParams::Clear() {
    *this = TabTxtPlainParams();
}

void TabTxtPlainParams::SetDefaults() {
    if (Separator.IsEmpty())
        Separator = ZTWString(u"\t");
    if (ParaChar == 0)
        ParaChar = 13;
}

ZTWString TabTxtPlainParams::AicText(const ZTWString &text) const {
    // Escaping an aic fragment again would turn its markup into visible characters.
    return TextsAreAic ? text : AicPlainText(text);
}

void TabTxtPlainParams::DeriveFrom(const TableTxtFormat3 &format) {
    Clear();
    tabtxtplain::Choice begin;
    tabtxtplain::Choice separator;
    tabtxtplain::Choice end;
    for (int32_t l = 0; l < format.GetLineCount(); ++l) {
        const TabTxtLineFormat3 &line = *format.GetLine(l);
        // Must come before the Offer below, which sets held on its first call; so only the first
        // line format supplies the paragraph character.
        if (!begin.held)
            ParaChar = line.LineEndChar;
        (void)begin.Offer(line.PrefixText, line.Tabs.GetCount() > 0);
        for (int32_t f = 0; f < line.GetFieldCount(); ++f) {
            const TabTxtFldFormat3 &field = *line.GetField(f);
            for (int32_t s = 0; s < field.Separators.GetCount(); ++s) {
                // The following field id picks the choice: the last-of-line separator competes as
                // line end, the last-of-block one is left out, and the rest compete as field
                // separator.
                const TabTxtFldSep3 &sep = field.Separators[s];
                if (sep.FollowingFieldId == TabTxtFldSep3::kLastOfLine)
                    (void)end.Offer(sep.Text, sep.Tabs.GetCount() > 0);
                else if (sep.FollowingFieldId != TabTxtFldSep3::kLastOfBlock)
                    (void)separator.Offer(sep.Text, sep.Tabs.GetCount() > 0);
            }
        }
    }
    LineBegin = begin.text;
    Separator = separator.text;
    LineEnd = end.text;
    // Covers a format without lines as well as a first line whose end character is 0.
    if (ParaChar == 0)
        ParaChar = 13;
    TextsAreAic = 1;
}
