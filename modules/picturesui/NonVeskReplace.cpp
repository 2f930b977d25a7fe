/*
 * Run settles one decision per distinct file name and keeps it in a list of file name and value,
 * where a positive value is an image key and a negative one says why nothing was replaced. Boxes
 * that share a file name reuse the stored decision, so neither the search nor the dialog is
 * repeated for them. Report then turns the same list into text. Database, dialogs and messages are
 * reached through Source alone.
 */
#include "modules/picturesui/NonVeskReplace.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"

#include <algorithm>
#include <vector>

namespace non_vesk_replace {

// The file name: the last component of a Windows or local path.
ZTWString LastComponent(const ZTWString &path) {
    // Taking the later of the two positions copes with mixed separators: "C:\img/a.tif" gives
    // "a.tif". A path without a separator is returned whole.
    const int32_t slash = std::max(path.FindLastChar(u'\\'), path.FindLastChar(u'/'));
    return slash < 0 ? path : path.Mid(slash + 1);
}

// Returns the position and not the stored value, because that value may itself be negative and
// could not be told from "not found".
int32_t FindDecision(const LBArray2 &decisions, const ZTWString &fileName) {
    for (int32_t i = 0; i < decisions.GetCount(); ++i)
        if (decisions.GetTextAt(i)->Compare(fileName) == 0)
            return i;
    return -1;
}

} // namespace non_vesk_replace

ZTWString NonVeskReplace::CandidateText(const Candidate &row) {
    ZTWString text(row.name);
    text += u" (";
    text += row.fileName;
    text += u") [";
    text += ZTWStringFromLong(row.key);
    text += u"]";
    return text;
}

// Two kinds of error are kept apart. One from LinkPath, FindByFileName or PutImage goes into
// failure and ends the loop; one from the search, the loading or the dialog is shown and skips the
// box without storing a decision.
int32_t NonVeskReplace::Run(Source &source, const NonVeskNameRule &rule) {
    const int32_t boxes = source.BoxCount();
    if (boxes <= 0) {
        source.Alert(source.Text(kTextOnlyDatabase));
        return 0;
    }
    LBArray2 decisions;
    int32_t failure = 0;
    for (int32_t box = 0; box < boxes && failure == 0; ++box) {
        ZTWString path;
        if ((failure = source.LinkPath(box, path)) != 0)
            break;
        if (path.IsEmpty())
            continue;
        const ZTWString fileName = non_vesk_replace::LastComponent(path);
        int32_t decision = 0;
        if (const int32_t known = non_vesk_replace::FindDecision(decisions, fileName); known >= 0) {
            decision = decisions.GetKeyAt(known);
        } else {
            int32_t exact = 0;
            if ((failure = source.FindByFileName(fileName, exact)) != 0)
                break;
            if (exact > 0) {
                decision = exact;
            } else {
                ZTWStrArr parts;
                rule.GetNameParts(fileName, parts);
                if (parts.GetCount() == 0) {
                    decision = kNoPattern;
                } else {
                    ZTKeyArr keys;
                    std::vector<Candidate> rows;
                    if (const int32_t rc = source.FindByParts(parts, keys)) {
                        // The search failing skips this box only: a later box of the file tries again.
                        source.ShowError(rc);
                        continue;
                    }
                    if (keys.GetCount() == 0) {
                        decision = kNotReplaced;
                    } else {
                        if (const int32_t rc = source.LoadCandidates(keys, rows)) {
                            source.ShowError(rc);
                            continue;
                        }
                        LBArray2 candidates;
                        // The image key travels with each line as the entry's key, which is what
                        // ChooseCandidate hands back as chosen.
                        for (const Candidate &row : rows)
                            ZTDiscard(candidates.Add(CandidateText(row), row.key), "a row that cannot be kept is not offered");
                        int32_t chosen = kNotReplaced;
                        if (const int32_t rc =
                                source.ChooseCandidate(candidates, fileName, NonVeskNameRule::PartsText(parts), chosen)) {
                            source.ShowError(rc);
                            continue;
                        }
                        // Zero and every negative answer become kNotReplaced, so the dialog can
                        // never produce kNoPattern.
                        decision = chosen > 0 ? chosen : kNotReplaced;
                    }
                }
            }
            // Negative decisions are stored too; otherwise the user would be asked again for the
            // next box with the same file.
            ZTDiscard(decisions.Add(fileName, decision), "an undecided file is looked up again");
        }
        // A negative decision leaves the box as it is.
        if (decision > 0)
            failure = source.PutImage(box, decision);
    }
    source.ShowReport(source.Text(kTextReportTitle), Report(source, decisions));
    return failure;
}

ZTWString NonVeskReplace::Report(Source &source, const LBArray2 &decisions) {
    // Positions are sorted instead of entries, since the list is const and each name must stay
    // paired with its value.
    std::vector<int32_t> order;
    for (int32_t i = 0; i < decisions.GetCount(); ++i)
        order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        return decisions.GetTextAt(a)->Compare(*decisions.GetTextAt(b)) < 0;
    });
    ZTWString report;
    for (int32_t i : order) {
        const int32_t value = decisions.GetKeyAt(i);
        ZTWString line = source.Text(value == kNoPattern ? kTextNoPattern : value == kNotReplaced ? kTextNotReplaced : kTextReplaced);
        line.Replace(u"<FILENAME>", decisions.GetTextAt(i)->GetText(), 1);
        if (value > 0) {
            line.Replace(u"<ASSETNAME>", source.ImageName(value).GetText(), 1);
            line.Replace(u"<ASSETKEY>", ZTWStringFromLong(value).GetText(), 1);
        }
        // An empty text adds no line, so the report gets no blank lines.
        if (line.IsEmpty())
            continue;
        report += line;
        report += u"\n";
    }
    return report;
}
