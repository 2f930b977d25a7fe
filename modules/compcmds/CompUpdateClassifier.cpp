/*
 * The first rules can force an unplacement and return at once; only a component that passes them
 * reaches the chain that chooses among the other outcomes.
 */
#include "modules/compcmds/CompUpdateClassifier.h"

CompUpdateClassifier::Decision CompUpdateClassifier::Classify(const Facts &facts) {
    Decision decision;
    bool unplace = facts.liveInDocumentVariant == 0 && facts.liveInFileVariant == 0;
    if (!unplace && facts.hasVariantFile && facts.internetOnly) {
        decision.asked = 1;
        if (facts.makePrintAnswer) {
            decision.makePrint = 1;
        } else {
            decision.notice = Notice::InternetUnplaced;
            unplace = true;
        }
    }
    // Not reached after a refused print question, so the internet notice is not overwritten.
    if (!unplace && facts.hasVariantFile && facts.briefing) {
        decision.notice = Notice::BriefingUnplaced;
        unplace = true;
    }
    if (unplace) {
        decision.outcome = Outcome::Unplace;
        return decision;
    }
    if (!facts.examineVariant)
        decision.outcome = Outcome::LeaveAlone;
    else if (facts.alreadyKept)
        decision.outcome = Outcome::Duplicate;
    else if (!facts.inGivenList)
        decision.outcome = Outcome::Keep;
    else if (facts.placedHere || (facts.placedNowhere && facts.unplaceOnly) || facts.changedOnly)
        decision.outcome = facts.unplaceOnly ? Outcome::LeaveAlone : Outcome::Examine;
    else
        decision.outcome = Outcome::UnplaceFromOtherDocument;
    return decision;
}
