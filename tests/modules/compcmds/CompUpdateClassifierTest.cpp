// The component update's verdict on one placed component, case by case: what may no longer be
// in the document goes, duplicates go for update, the rest stays, is examined or left alone.
#include "modules/compcmds/CompUpdateClassifier.h"

#include <gtest/gtest.h>

#include <vector>

namespace comp_update_classifier_test {

using Outcome = CompUpdateClassifier::Outcome;
using Notice = CompUpdateClassifier::Notice;
using Facts = CompUpdateClassifier::Facts;

// A component of the list, placed here, live in the document's variant, in a document whose
// variant matches its template.
Facts Placed() {
    // Facts not set here keep the defaults of the struct, so each case below states only how it
    // departs from a component that is simply examined.
    Facts facts;
    facts.liveInDocumentVariant = 1;
    facts.hasVariantFile = 1;
    facts.examineVariant = 1;
    facts.inGivenList = 1;
    facts.placedHere = 1;
    return facts;
}

// One row of the table: the facts given and the three decision fields expected for them. The name
// is printed when an expectation fails, since the loop gives no other hint of the row.
struct Case {
    const char *name;
    Facts facts;
    Outcome outcome;
    Notice notice;
    int32_t makePrint;
};

TEST(CompUpdateClassifierTest, TheFirstRuleThatAppliesDecides) {
    std::vector<Case> cases;
    // A row that names no notice or makePrint still checks them, expecting Notice::None and 0.
    // Facts are taken by value, so changing f afterwards leaves the rows already added as they
    // were.
    auto add = [&cases](const char *name, Facts facts, Outcome outcome, Notice notice = Notice::None,
                        int32_t makePrint = 0) {
        cases.push_back({name, facts, outcome, notice, makePrint});
    };
    add("placed here and listed: examined", Placed(), Outcome::Examine);
    // f carries its changes from row to row until it is set to Placed() again, so moving or
    // removing a row can change the facts of those after it.
    Facts f = Placed();
    f.liveInDocumentVariant = 0;
    add("gone from the database or its element deleted", f, Outcome::Unplace);
    // liveInDocumentVariant is still 0 from the row above, so liveInFileVariant alone turns
    // Unplace into Examine.
    f.liveInFileVariant = 1;
    add("element deleted here but of type 2 in the file's variant: stays", f, Outcome::Examine);
    f = Placed();
    f.internetOnly = 1;
    f.makePrintAnswer = 1;
    add("internet only, answered Yes: made a print component and kept", f, Outcome::Examine, Notice::None, 1);
    f.makePrintAnswer = 0;
    add("internet only, answered No: unplaced after the notice", f, Outcome::Unplace, Notice::InternetUnplaced);
    // internetOnly is still 1 and the answer still No; only the variant file is gone, and the
    // result changes from Unplace to Examine.
    f.hasVariantFile = 0;
    add("internet only without variant file: not asked", f, Outcome::Examine);
    f = Placed();
    f.briefing = 1;
    add("briefing component in a variant document", f, Outcome::Unplace, Notice::BriefingUnplaced);
    f.hasVariantFile = 0;
    add("briefing component without variant file", f, Outcome::Examine);
    f = Placed();
    f.examineVariant = 0;
    add("variant does not match its template", f, Outcome::LeaveAlone);
    f = Placed();
    f.alreadyKept = 1;
    add("second placed copy", f, Outcome::Duplicate);
    // With alreadyKept still 1 the result is Duplicate, while an unlisted component without it
    // gets Keep below: the duplicate rule comes first.
    f.inGivenList = 0;
    add("second placed copy not listed", f, Outcome::Duplicate);
    f = Placed();
    f.inGivenList = 0;
    add("not listed: kept as it is", f, Outcome::Keep);
    f = Placed();
    f.unplaceOnly = 1;
    add("placed here with unplace only: left alone", f, Outcome::LeaveAlone);
    f = Placed();
    f.placedHere = 0;
    add("placed for another document", f, Outcome::UnplaceFromOtherDocument);
    f.placedNowhere = 1;
    add("placed nowhere: another document's unless only unplacing", f, Outcome::UnplaceFromOtherDocument);
    // placedHere is 0 and placedNowhere 1 from the rows above; unplaceOnly alone changes the
    // outcome.
    f.unplaceOnly = 1;
    add("placed nowhere with unplace only: left alone", f, Outcome::LeaveAlone);
    f = Placed();
    f.placedHere = 0;
    f.changedOnly = 1;
    add("another document's with changed only: examined", f, Outcome::Examine);

    for (const Case &c : cases) {
        const CompUpdateClassifier::Decision decision = CompUpdateClassifier::Classify(c.facts);
        EXPECT_EQ(decision.outcome, c.outcome) << c.name;
        EXPECT_EQ(decision.notice, c.notice) << c.name;
        EXPECT_EQ(decision.makePrint, c.makePrint) << c.name;
    }
}

TEST(CompUpdateClassifierTest, TheQuestionIsAskedOnlyForAnInternetOnlyComponentOfAVariantDocument) {
    Facts f = Placed();
    EXPECT_EQ(CompUpdateClassifier::Classify(f).asked, 0);
    f.internetOnly = 1;
    EXPECT_EQ(CompUpdateClassifier::Classify(f).asked, 1);
    // internetOnly stays 1, so the missing question comes from the component no longer being live.
    f.liveInDocumentVariant = 0;
    EXPECT_EQ(CompUpdateClassifier::Classify(f).asked, 0) << "what goes anyway is not asked about";
}

} // namespace comp_update_classifier_test
