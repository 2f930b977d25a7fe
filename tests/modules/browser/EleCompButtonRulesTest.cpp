// The component buttons of the element details: what the rules decide from the front document,
// the selected page item, the components and the rights, and that without a front database
// document only the preview is offered.
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "modules/browser/EleCompButtonRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Component = EleCompButtonFacts::Component;
using Source = EleCompButtonFacts::Source;

constexpr int32_t kDocument = 700, kVariant = 100;

// Builds a component that meets the document's variant, so a case only has to change the fact it
// is about. The raw flag matters where no frame is selected: a raw text can still be placed,
// another text cannot.
Component Text(int32_t raw = 0) {
    Component c;
    c.unlinkedText = 1;
    c.rawText = raw;
    c.print = 1;
    c.variantKey = kVariant;
    return c;
}

// Same variant and print flag as Text, but no text frame is needed to place it.
Component Asset() {
    Component c;
    c.asset = 1;
    c.print = 1;
    c.variantKey = kVariant;
    return c;
}

// A database document with every right, a current element and the given selection.
EleCompButtonFacts InDocument(std::vector<Component> components) {
    EleCompButtonFacts f;
    f.databaseDocument = f.frontValid = f.hasDocument = 1;
    f.documentKey = kDocument;
    f.documentVariantKey = kVariant;
    f.mayPlaceVariant = f.mayPlaceGlobal = f.mayModifyTextLayout = f.mayCreate = 1;
    f.hasVariantFile = f.hasContext = f.hasCurrentElement = 1;
    // The parameter is empty after the move, so the size is asked of f.components from here on.
    f.components = std::move(components);
    // The facts about a single component are derived only here. A case that changes components[0]
    // afterwards does not update them, so it has to set them itself if it needs them to follow.
    if (f.components.size() == 1) {
        f.singleRead = 1;
        f.singleAsset = f.components[0].asset;
    }
    return f;
}

struct Buttons {
    int32_t create, place, preview, edit;
    // Compares all four buttons at once, so a case fails as a whole and the printed text shows
    // which button differs.
    bool operator==(const Buttons &o) const {
        return create == o.create && place == o.place && preview == o.preview && edit == o.edit;
    }
};

Buttons Decided(const EleCompButtonFacts &facts) {
    // Create starts on and the others off: an expected 0 for create, or a 1 for one of the others,
    // can only come from Decide.
    Buttons b{1, 0, 0, 0};
    EleCompButtonRules::Decide(facts, b.create, b.place, b.preview, b.edit);
    return b;
}

// Lets the test framework print the buttons by name when a comparison fails; it has to stand in
// the same namespace as Buttons to be found.
std::ostream &operator<<(std::ostream &out, const Buttons &b) {
    return out << "create " << b.create << " place " << b.place << " preview " << b.preview << " edit " << b.edit;
}

TEST(EleCompButtonRulesTest, TheButtonsFollowDocumentSelectionAndRights) {
    // Takes the facts by value and returns the changed copy, so each case starts from a fresh set
    // and differs from it only by its lambda.
    const auto with = [](EleCompButtonFacts f, auto change) {
        change(f);
        return f;
    };
    // Everything but the components keeps its default. Three components still get the preview, the
    // one button that does not depend on a document.
    EleCompButtonFacts noDocument;
    noDocument.components = {Text(), Text(), Asset()};
    const struct {
        const char *name;
        EleCompButtonFacts facts;
        Buttons expected;
    } cases[] = {
        {"no front database document, three components", noDocument, {0, 0, 1, 0}},
        {"eleven components", InDocument(std::vector<Component>(11, Asset())), {1, 1, 0, 0}},
        {"a text into the selected frame",
         with(InDocument({Text()}), [](EleCompButtonFacts &f) { f.textTarget = 1; }),
         {1, 1, 1, 1}},
        {"a text without a selected frame", InDocument({Text()}), {1, 0, 1, 1}},
        {"a raw text without a selected frame", InDocument({Text(1)}), {1, 1, 1, 1}},
        {"a text into the frame and an asset in its own",
         with(InDocument({Text(), Asset()}), [](EleCompButtonFacts &f) { f.textTarget = 1; }),
         {1, 0, 1, 0}},
        {"a single asset", InDocument({Asset()}), {1, 1, 1, 0}},
        {"an internet-only component read as a row",
         with(InDocument({Asset(), Asset()}),
              [](EleCompButtonFacts &f) {
                  // Only the second of two components is changed, yet all four buttons go off: one
                  // such component decides for the whole selection.
                  f.components[1].source = Source::Row;
                  f.components[1].internetOnly = 1;
              }),
         {0, 0, 0, 0}},
        {"a component that cannot be read",
         with(InDocument({Asset()}), [](EleCompButtonFacts &f) { f.components[0].source = Source::Unread; }),
         {0, 0, 0, 0}},
        {"a component the document holds",
         with(InDocument({Asset(), Asset()}), [](EleCompButtonFacts &f) { f.components[0].heldByDocument = 1; }),
         {1, 0, 1, 0}},
        {"a global component without the global right",
         with(InDocument({Asset()}),
              [](EleCompButtonFacts &f) {
                  // Both facts are needed. The component must be global and the right missing;
                  // only place is lost, while create and preview stay.
                  f.components[0].global = 1;
                  f.mayPlaceGlobal = 0;
              }),
         {1, 0, 1, 0}},
        {"a component of another document",
         with(InDocument({Asset()}), [](EleCompButtonFacts &f) { f.components[0].documentKey = kDocument + 1; }),
         {1, 0, 1, 0}},
        {"an internet component only in a temporary document",
         with(InDocument({Asset()}),
              [](EleCompButtonFacts &f) {
                  // Print is taken away, but the temporary document still lets the component be
                  // placed.
                  f.components[0].print = 0;
                  f.temporaryDocument = 1;
              }),
         {1, 1, 1, 0}},
        {"no current element",
         with(InDocument({Asset()}), [](EleCompButtonFacts &f) { f.hasCurrentElement = 0; }),
         {0, 0, 1, 0}},
        {"a component of another variant is not created for",
         with(InDocument({Asset()}), [](EleCompButtonFacts &f) { f.components[0].variantKey = kVariant + 1; }),
         {0, 1, 1, 0}},
        {"no right to create",
         with(InDocument({Asset()}), [](EleCompButtonFacts &f) { f.mayCreate = 0; }),
         {0, 1, 1, 0}},
        {"a temporary document without the right to create",
         with(InDocument({Asset()}),
              [](EleCompButtonFacts &f) {
                  // The counterpart to the case before the missing element: a temporary document
                  // does not replace the right to create, so create goes off and place stays.
                  f.temporaryDocument = 1;
                  f.mayCreate = 0;
              }),
         {0, 1, 1, 0}},
        {"nothing selected", InDocument({}), {1, 0, 0, 0}},
        {"nothing selected and no current element",
         with(InDocument({}), [](EleCompButtonFacts &f) { f.hasCurrentElement = 0; }),
         {0, 0, 0, 0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Decided(c.facts), c.expected) << c.name;
}

// Runs Evaluate, which gathers the facts itself, where the test above hands them to Decide. The
// counts lie around the limits of the preview: none gives no preview, ten still does, eleven does
// not.
TEST(EleCompButtonRulesTest, WithoutASessionOnlyThePreviewIsOffered) {
    VeskLayoutAppImpl app;
    const EleCompButtonRules rules(app);
    const struct {
        int32_t count;
        Buttons expected;
    } cases[] = {{0, {0, 0, 0, 0}}, {3, {0, 0, 1, 0}}, {10, {0, 0, 1, 0}}, {11, {0, 0, 0, 0}}};
    for (const auto &c : cases) {
        ZTObjArr selected;
        // The keys run from 1000 upwards, so no component occurs twice in the selection.
        for (int32_t i = 0; i < c.count; ++i)
            ASSERT_EQ(selected.Add(komKeyObj(1000 + i, kVariant)), 0);
        Buttons b{1, 0, 0, 0};
        // The return value is 0 for each count: having no document is an answer, not an error.
        EXPECT_EQ(rules.Evaluate(selected, b.create, b.place, b.preview, b.edit), 0);
        EXPECT_EQ(b, c.expected) << c.count;
    }
}

} // namespace
