// The documents palette's button rules over the facts of a selection, the working-page field's
// "Go", the section document's template rule and the job parameters of an action.
#include "modules/docpalette/PalDocumentRules.h"

#include "app/contracts/DocParam.h"
#include "datamodel/dokData.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pal_document_rules_test {

using paldocumentrules::ControlStates;
using paldocumentrules::SelectionFacts;

// One document in the main variant, a layout variant that is not its current one, every right.
SelectionFacts OneDocument() {
    SelectionFacts f;
    f.docs = 1;
    f.listed = 4;
    // The flags not set here (isMainLayout, fileOpen, variantOpen, singleVariantOpen, anyLoaded)
    // keep their defaults, and the cases below count on those meaning "no": each case switches on
    // just the flags it is about.
    f.layoutVariantSelected = 1;
    f.mainVariant = 1;
    f.catalogueRight = f.variantRight = f.deleteRight = f.recoverRight = 1;
    f.compressible = 1;
    f.loggedIn = 1;
    // Two entries for each popup; the test of the fields further down needs both lists filled to
    // see the two popups enabled.
    f.paginationEntries = f.variantEntries = 2;
    f.sectionDocumentAllowed = 1;
    return f;
}

// The seven buttons that depend on the selected documents, filled by position. The order here has
// to match the braces in Buttons and in the case table, because all members are int32_t and a swap
// would still compile.
struct Expect {
    int32_t open, del, newVariant, delVariant, recover, stats, compress;
};

// Narrows the full control states to the seven compared ones. The others, such as newDocument and
// go, are left out and have their own checks in the next test.
Expect Buttons(const ControlStates &c) {
    return {c.openDocument,        c.deleteDocument, c.newLayoutVariant, c.deleteLayoutVariant,
            c.recoverLayoutVariant, c.statistics,     c.compress};
}

bool operator==(const Expect &a, const Expect &b) {
    return a.open == b.open && a.del == b.del && a.newVariant == b.newVariant && a.delVariant == b.delVariant &&
           a.recover == b.recover && a.stats == b.stats && a.compress == b.compress;
}

TEST(PalDocumentRules, ButtonsFollowTheSelection) {
    struct Case {
        const char *what;
        // A plain function pointer, which a lambda converts to only while it captures nothing, so
        // a case can work on its argument but not on locals of the test.
        void (*change)(SelectionFacts &);
        Expect expect;
    };
    const std::vector<Case> cases = {
        {"plain", [](SelectionFacts &) {}, {1, 1, 1, 1, 0, 1, 1}},
        {"two documents",
         [](SelectionFacts &f) {
             // Layout variants and the delete right are only worked out for one document.
             f.docs = 2;
             f.layoutVariantSelected = 0;
             f.deleteRight = 0;
         },
         {0, 0, 0, 0, 0, 1, 1}},
        {"current layout variant",
         [](SelectionFacts &f) { f.isMainLayout = 1; },
         {1, 1, 1, 0, 1, 1, 1}},
        {"current layout variant without the right to save",
         [](SelectionFacts &f) {
             f.isMainLayout = 1;
             // Being the current layout is not enough for recovery: with recoverRight at 0 the
             // fifth value drops from 1 to 0 while the rest equal the case before.
             f.recoverRight = 0;
         },
         {1, 1, 1, 0, 0, 1, 1}},
        {"another top variant", [](SelectionFacts &f) { f.mainVariant = 0; }, {0, 1, 0, 0, 0, 1, 1}},
        {"another top variant, current layout",
         [](SelectionFacts &f) {
             f.mainVariant = 0;
             // Compared with the case before, this one flag brings back open and recover. Creating
             // a layout variant stays off because mainVariant is 0, and deleting one stays off
             // because the layout is the current one.
             f.isMainLayout = 1;
         },
         {1, 1, 0, 0, 1, 1, 1}},
        {"file open in the host",
         [](SelectionFacts &f) {
             f.fileOpen = 1;
             // Set so that recovery would be on otherwise; its 0 in the expected row therefore
             // comes from the open file.
             f.isMainLayout = 1;
         },
         {0, 1, 1, 0, 0, 1, 1}},
        {"one variant open at a time, another document of it open",
         [](SelectionFacts &f) { f.variantOpen = f.singleVariantOpen = 1; },
         {0, 1, 1, 1, 0, 1, 1}},
        {"variant open, several allowed", [](SelectionFacts &f) { f.variantOpen = 1; }, {1, 1, 1, 1, 0, 1, 1}},
        {"document loaded in this host", [](SelectionFacts &f) { f.anyLoaded = 1; }, {1, 0, 1, 1, 0, 1, 1}},
        {"no right to delete", [](SelectionFacts &f) { f.deleteRight = 0; }, {1, 0, 1, 1, 0, 1, 1}},
        {"catalogue not in work", [](SelectionFacts &f) { f.catalogueRight = 0; }, {1, 0, 0, 0, 0, 1, 1}},
        {"a file locked", [](SelectionFacts &f) { f.compressible = 0; }, {1, 1, 1, 1, 0, 1, 0}},
        {"no layout variant", [](SelectionFacts &f) { f.layoutVariantSelected = 0; }, {0, 1, 1, 0, 0, 1, 1}},
        {"nothing selected",
         [](SelectionFacts &f) {
             // Compressible is still 1 here, so the 0 for compress shows that the button also
             // needs at least one document, as statistics does.
             f.docs = 0;
             f.layoutVariantSelected = 0;
             f.deleteRight = 0;
         },
         {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        // Fresh facts for each case, so no change leaks into the next one.
        SelectionFacts f = OneDocument();
        c.change(f);
        EXPECT_TRUE(Buttons(paldocumentrules::EnableControls(f, testsupport::W(u"5"))) == c.expect) << c.what;
    }
}

TEST(PalDocumentRules, CreatingNeedsBothRightsAndFieldsFollowTheirContents) {
    SelectionFacts f = OneDocument();
    EXPECT_EQ(paldocumentrules::EnableControls(f, ZTWString()).newDocument, 1);
    // The catalogue right stays at 1, so the three zeros below come from the missing variant right
    // alone.
    f.variantRight = 0;
    ControlStates c = paldocumentrules::EnableControls(f, ZTWString());
    EXPECT_EQ(c.newDocument, 0);
    EXPECT_EQ(c.newLayoutVariant, 0);
    EXPECT_EQ(c.deleteLayoutVariant, 0);

    SelectionFacts empty;
    c = paldocumentrules::EnableControls(empty, ZTWString());
    // Each state is 0 or 1, so a single sum checks six controls: 0 means all are off, and 6 below
    // means all are on.
    EXPECT_EQ(c.refresh + c.paginationPopup + c.variantPopup + c.workingPage + c.outOfDate + c.sectionDocument, 0);
    c = paldocumentrules::EnableControls(OneDocument(), ZTWString());
    EXPECT_EQ(c.refresh + c.paginationPopup + c.variantPopup + c.workingPage + c.outOfDate + c.sectionDocument, 6);

    // Go needs at least one character and digits only. Leading zeros pass, while a blank, a sign
    // or a point turns it off.
    for (const auto &[text, go] : std::vector<std::pair<std::u16string, int32_t>>{
             {u"", 0}, {u"12", 1}, {u"007", 1}, {u"1a", 0}, {u" 5", 0}, {u"-3", 0}, {u"5.", 0}}) {
        EXPECT_EQ(paldocumentrules::EnableControls(OneDocument(), testsupport::W(text)).go, go)
            << testsupport::Narrow(testsupport::W(text));
    }
}

TEST(PalDocumentRules, SectionDocumentNeedsOneTemplateUnlessAnEarlierHasNone) {
    struct Case {
        // Template keys in the order of the documents; 0 stands for a document without a template.
        std::vector<int32_t> templates;
        int32_t same;
    };
    // Order matters: zeros are tolerated only before the first template. {0, 7} passes, {7, 0}
    // fails because the second document differs from the 7 already found, and {0, 7, 8} fails on
    // the 8.
    for (const Case &c : std::vector<Case>{{{}, 1},
                                           {{7}, 1},
                                           {{7, 7, 7}, 1},
                                           {{7, 8}, 0},
                                           {{0, 7}, 1},
                                           {{7, 0}, 0},
                                           {{0, 7, 8}, 0},
                                           {{0, 0, 7, 7}, 1}}) {
        ZTKeyArr keys;
        for (int32_t key : c.templates)
            ASSERT_EQ(keys.Add(key), 0);
        EXPECT_EQ(paldocumentrules::SameTemplates(keys), c.same) << ::testing::PrintToString(c.templates);
    }
}

TEST(PalDocumentRules, JobParametersCarryTheSelectedVariantAsContentAndTheDocumentsOwnAsVariant) {
    // saiKey is not set yet, which makes the first two calls the ones without a catalogue-type
    // entry.
    paldocumentrules::PaletteKeys keys;
    keys.ktyKey = 3;
    keys.katKey = 40;
    // Differs from the 10 in the document's own key below, so mixing up the selected variant and
    // the document's variant would show in the checks.
    keys.selectedKavKey = 12;
    keys.selectedPavKey = 5;
    keys.dvaKey = 700;
    keys.dvfKey = 701;
    DocParam param;
    // Stale values on purpose: filling has to reset fields the keys do not supply, or a reused
    // parameter would carry them into the next action.
    param._nFirstPage = 9; // left from an earlier action
    param._nStrKey = 88;
    ZTKeyArr withoutEntry;
    ASSERT_EQ(paldocumentrules::FillDocParam(param, keys, dokKeyObj(500, 10), 4, withoutEntry), 0);
    EXPECT_EQ(param._nAction, 4);
    EXPECT_EQ(param._nKtyKey, 3);
    EXPECT_EQ(param._nKatKey, 40);
    EXPECT_EQ(param._nDokKey, 500);
    EXPECT_EQ(param._nKavKey, 10);
    EXPECT_EQ(param._nContentKavKey, 12);
    EXPECT_EQ(param._nAquKavKey, 12);
    EXPECT_EQ(param._nPavKey, 5);
    EXPECT_EQ(param._nDvaKey, 700);
    EXPECT_EQ(param._nDvfKey, 701);
    EXPECT_EQ(param._nFirstPage, 0);
    EXPECT_EQ(param._nStrKey, 0);
    // Reached without a catalogue-type entry: remembered once; with one: forgotten.
    ASSERT_EQ(paldocumentrules::FillDocParam(param, keys, dokKeyObj(500, 10), 4, withoutEntry), 0);
    // Two calls with catalogue 40 leave one entry, so repeating an action does not grow the list.
    ASSERT_EQ(withoutEntry.GetCount(), 1);
    EXPECT_EQ(withoutEntry.GetAt(0), 40);
    keys.saiKey = 6;
    // An empty document key is accepted for an action without a document and overwrites the 500 of
    // the earlier calls with 0.
    ASSERT_EQ(paldocumentrules::FillDocParam(param, keys, dokKeyObj(), 1, withoutEntry), 0);
    EXPECT_EQ(param._nSaiKey, 6);
    EXPECT_EQ(param._nDokKey, 0);
    EXPECT_EQ(withoutEntry.GetCount(), 0);
}

} // namespace pal_document_rules_test
