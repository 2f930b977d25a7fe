// Replacing local images: a file found by its exact name is replaced without a question; else
// its name parts give candidates and the dialog's single choice decides; the decision holds for
// every box of the file; failures of the search skip the box, those of the link or the
// placement end the run; the report lists one line per file, sorted, also after a failure.
#include "modules/picturesui/NonVeskReplace.h"

#include "base/core/container/ZTKeyArr.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace non_vesk_replace_test {

using testsupport::Narrow;
using testsupport::W;

// Stands in for the dialogs, the database and the boxes: a test sets the input fields, calls Run,
// and then reads the recorded calls. The overrides add no checks of their own on call order.
class ScriptedReplace : public NonVeskReplace::Source {
public:
    int32_t BoxCount() override { return static_cast<int32_t>(links.size()); }
    int32_t LinkPath(int32_t box, ZTWString &path) override {
        path = W(links[size_t(box)]);
        return linkFailures.count(box) ? 0x7000D : 0;
    }
    int32_t FindByFileName(const ZTWString &fileName, int32_t &key) override {
        // Counted before the result is known, so misses count too and a repeated lookup of one
        // file shows up.
        ++lookups[Narrow(fileName)];
        const auto found = exact.find(Narrow(fileName));
        // Key 0 with return code 0 means that no image has this name; a miss is not a failure.
        key = found == exact.end() ? 0 : found->second;
        return 0;
    }
    int32_t FindByParts(const ZTWStrArr &parts, ZTKeyArr &keys) override {
        std::string text;
        for (int32_t i = 0; i < parts.GetCount(); ++i)
            text += (i ? "|" : "") + Narrow(parts.GetAt(i));
        // Recorded before the scripted failure returns, so failed searches are listed as well.
        searches.push_back(text);
        if (searchFailure)
            return searchFailure;
        // A candidatesFor left unset is found in every text, so each search then yields all
        // candidates. With 4711 set, the text 4711|front matches and none|here gets no keys.
        if (text.find(candidatesFor) != std::string::npos)
            for (const auto &row : candidates)
                EXPECT_EQ(keys.Add(row.key), 0);
        return 0;
    }
    // Ignores the keys and returns every scripted row, so a test's candidates must all belong to
    // the same search.
    int32_t LoadCandidates(const ZTKeyArr &, std::vector<NonVeskReplace::Candidate> &rows) override {
        rows = candidates;
        return 0;
    }
    int32_t ChooseCandidate(const LBArray2 &list, const ZTWString &fileName, const ZTWString &partsText,
                            int32_t &chosen) override {
        // Joins file name, parts text and list rows into one string, so a single comparison checks
        // everything the dialog was given.
        std::string shown = Narrow(fileName) + " " + Narrow(partsText) + ":";
        for (int32_t i = 0; i < list.GetCount(); ++i)
            shown += " " + Narrow(*list.GetTextAt(i));
        dialogs.push_back(shown);
        // The return code stays 0 even for -1, since closing the dialog without a choice is no
        // error.
        chosen = choice;
        return 0;
    }
    int32_t PutImage(int32_t box, int32_t key) override {
        // Noted before the failure code returns, so placed lists attempts, including one that
        // fails.
        placed.push_back(std::to_string(box) + "<-" + std::to_string(key));
        return placeFailures.count(box) ? 0x70019 : 0;
    }
    // Derived from the key, so a report line shows which key the name was asked for.
    ZTWString ImageName(int32_t key) override { return W("Asset" + std::to_string(key)); }
    // The placeholders in angle brackets are left for the code under test to fill; the default
    // branch supplies the alert text.
    ZTWString Text(int32_t id) override {
        switch (id) {
        case NonVeskReplace::kTextReplaced:
            return W("\"<FILENAME>\": replaced by \"<ASSETNAME>\" (<ASSETKEY>)");
        case NonVeskReplace::kTextNotReplaced:
            return W("\"<FILENAME>\": not replaced");
        case NonVeskReplace::kTextNoPattern:
            return W("\"<FILENAME>\": name does not contain valid search pattern");
        case NonVeskReplace::kTextReportTitle:
            return W("Report");
        default:
            return W("only database");
        }
    }
    void ShowError(int32_t code) override { errors.push_back(code); }
    void Alert(const ZTWString &text) override { alerts.push_back(Narrow(text)); }
    void ShowReport(const ZTWString &title, const ZTWString &text) override {
        reports.push_back(Narrow(title) + ":\n" + Narrow(text));
    }

    // The index in links is the box number passed to the other calls.
    std::vector<std::string> links;
    std::set<int32_t> linkFailures, placeFailures;
    std::map<std::string, int32_t> exact;
    std::map<std::string, int> lookups;
    std::vector<NonVeskReplace::Candidate> candidates;
    std::string candidatesFor; // the parts text that finds the candidates
    // A choice of -1 means nothing was chosen, and a searchFailure of 0 lets searches succeed.
    int32_t choice = -1, searchFailure = 0;
    std::vector<std::string> searches, dialogs, placed, alerts, reports;
    std::vector<int32_t> errors;
};

// Separator "_", trailing "alt" ignored.
struct Rule : NonVeskNameRule {
    // Uses EXPECT_EQ because the ASSERT macros return from the function, which a constructor does
    // not allow.
    Rule() {
        Token = W("_");
        EXPECT_EQ(IgnoreTrail.Add(W("alt")), 0);
    }
};

TEST(NonVeskReplaceTest, TheCandidateChosenOnceReplacesEveryBoxOfTheFile) {
    ScriptedReplace source;
    // Boxes 0 and 3 differ in folder and slash style but share a file name, so they share one
    // decision. Box 1 has no link and is passed over. The name alt.tif loses its only part to the
    // trim, so it is never searched, while none_here.png is searched without a hit and opens no
    // dialog.
    source.links = {"C:\\pics\\4711_front_alt.tif", "", "C:\\pics\\exact.jpg", "/mnt/x/4711_front_alt.tif",
                    "C:\\pics\\alt.tif", "C:\\pics\\none_here.png"};
    source.exact = {{"exact.jpg", 30}};
    source.candidates = {{812, W("Front shoe"), W("4711_front.tif")}};
    source.candidatesFor = "4711";
    source.choice = 812;
    ASSERT_EQ(NonVeskReplace::Run(source, Rule()), 0);
    EXPECT_EQ(source.placed, (std::vector<std::string>{"0<-812", "2<-30", "3<-812"}));
    EXPECT_EQ(source.lookups["4711_front_alt.tif"], 1) << "one lookup for the file";
    EXPECT_EQ(source.dialogs.size(), 1u);
    EXPECT_EQ(source.dialogs[0], "4711_front_alt.tif \"4711\", \"front\": Front shoe (4711_front.tif) [812]");
    EXPECT_EQ(source.searches, (std::vector<std::string>{"4711|front", "none|here"}));
    ASSERT_EQ(source.reports.size(), 1u);
    // The order is by file name, not by box: alt.tif comes before exact.jpg although its box comes
    // later.
    EXPECT_EQ(source.reports[0], "Report:\n"
                                 "\"4711_front_alt.tif\": replaced by \"Asset812\" (812)\n"
                                 "\"alt.tif\": name does not contain valid search pattern\n"
                                 "\"exact.jpg\": replaced by \"Asset30\" (30)\n"
                                 "\"none_here.png\": not replaced\n");
}

TEST(NonVeskReplaceTest, NoChoiceNoCandidatesAndFailures) {
    {
        ScriptedReplace source;
        source.links = {"C:\\a_b.tif"};
        source.candidates = {{1, W("One"), W("a.tif")}, {2, W("Two"), W("b.tif")}};
        // Both candidates are offered, but without a choice the file gets the same line as one
        // without candidates.
        source.choice = -1;
        ASSERT_EQ(NonVeskReplace::Run(source, Rule()), 0);
        EXPECT_TRUE(source.placed.empty());
        EXPECT_EQ(source.reports[0], "Report:\n\"a_b.tif\": not replaced\n");
    }
    {
        // A failed search is shown, skips the box and leaves the file undecided for the next box.
        ScriptedReplace source;
        source.links = {"C:\\a_b.tif", "C:\\a_b.tif"};
        source.searchFailure = 0x70019;
        ASSERT_EQ(NonVeskReplace::Run(source, Rule()), 0);
        // Two errors for one file name prove that the second box searched again instead of reusing
        // a result.
        EXPECT_EQ(source.errors, (std::vector<int32_t>{0x70019, 0x70019}));
        // An undecided file gets no line, yet the report is still shown with its title alone.
        EXPECT_EQ(source.reports[0], "Report:\n");
    }
    {
        // A placement failure ends the run; the report still comes.
        ScriptedReplace source;
        source.links = {"C:\\exact.jpg", "C:\\other.jpg"};
        source.exact = {{"exact.jpg", 30}, {"other.jpg", 31}};
        source.placeFailures = {0};
        // Run hands back the very code that PutImage returned, unlike the failed search above,
        // which ends in 0.
        EXPECT_EQ(NonVeskReplace::Run(source, Rule()), 0x70019);
        // Box 1 is never tried, so other.jpg is missing here and in the report, although an exact
        // match was ready for it.
        EXPECT_EQ(source.placed, std::vector<std::string>{"0<-30"});
        EXPECT_EQ(source.reports[0], "Report:\n\"exact.jpg\": replaced by \"Asset30\" (30)\n");
    }
    {
        // Without any box the run still returns 0, but the user gets the alert in place of a
        // report.
        ScriptedReplace source;
        ASSERT_EQ(NonVeskReplace::Run(source, Rule()), 0);
        EXPECT_EQ(source.alerts, std::vector<std::string>{"only database"});
        EXPECT_TRUE(source.reports.empty());
    }
}

} // namespace non_vesk_replace_test
