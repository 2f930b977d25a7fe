// The row a copy of a placed component's frames becomes: which element it belongs to, its scope,
// kind and class from the slug, and a name free on the chosen element.
#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/komData.h"
#include "modules/compcmds/BoxCopyRow.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>

namespace box_copy_row_test {

// Covers the two steps that turn a copied component into a new row: choosing the element it will
// belong to, then building the row from the source, the slug and the names already taken. The keys
// of source, slug and target differ on purpose, so each expected value shows which input it came
// from.
constexpr int32_t kPears = 11100101, kFigs = 11100102;
constexpr int32_t kBase = 11100011, kNorth = 11100012;
constexpr int32_t kDocument = 11100321;

// Its class key and kind differ from what some slugs below carry, and its document key is 0, so a
// value wrongly carried over from the source would show.
komData Source() {
    komData row;
    row.komkeyi = 11100203;
    row.komkavkeyi = kBase;
    row.komprokeyi = kPears;
    row.komkypkeyi = 8400100;
    row.komdokkeyi = 0;
    row.komtyps = 1;
    row.komlf1i = 0;
    row.komflgi = 2;
    row.kombezc = ZTWString(u"Pear text");
    return row;
}

// The slug's element needs both a key other than 0 and a listing; otherwise the current element is
// taken, even when that is 0. The changed flag is set whenever the slug's element was not kept, so
// it is also true for a slug that had none.
TEST(BoxCopyRowTest, TheSlugsElementIsKeptOnlyWhenTheVariantFileListsIt) {
    struct Case {
        const char *name;
        int32_t slugElement;
        bool listed;
        int32_t current, element;
        bool changed;
    };
    const Case cases[] = {
        {"copied inside a document holding the element", kPears, true, kFigs, kPears, false},
        {"pasted where the variant lacks the element", kPears, false, kFigs, kFigs, true},
        {"no element single in the interface", kPears, false, 0, 0, true},
        {"a slug without element", 0, true, kFigs, kFigs, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const BoxCopyElement chosen = ChooseBoxCopyElement(c.slugElement, c.listed, c.current);
        EXPECT_EQ(chosen.element, c.element);
        EXPECT_EQ(chosen.changed, c.changed);
    }
}

TEST(BoxCopyRowTest, TheNewRowTakesScopeKindAndAFreeNameOfTheChosenElement) {
    LBArray2 taken;
    // With the plain name and "_1" both in use, the next free name is "Pear text_2".
    ASSERT_EQ(taken.Add(ZTWString(u"Pear text"), 11100203), 0);
    ASSERT_EQ(taken.Add(ZTWString(u"Pear text_1"), 11100204), 0);
    LBArray2 none;
    struct Case {
        const char *name;
        int32_t slugVariant;
        int16_t slugType;
        const LBArray2 *taken;
        bool singleTextFrame;
        int32_t variant, lf1;
        std::string rowName;
    };
    // A slug variant of 0 stays 0, while kBase is replaced by the pasting document's kNorth. The
    // last case expects 1 in komlf1i although the source has 0, so that value comes from the
    // single-text-frame argument.
    const Case cases[] = {
        {"a local source: the pasting document's variant", kBase, 1, &taken, false, kNorth, 0, "Pear text_2"},
        {"a global source stays global", 0, 1, &taken, false, 0, 0, "Pear text_2"},
        {"another element: the name is free", kBase, 4, &none, false, kNorth, 0, "Pear text"},
        {"one text frame copied", kBase, 1, &none, true, kNorth, 1, "Pear text"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BoxCopySlug slug;
        slug.komKey = 11100203;
        slug.proKey = kPears;
        slug.kavKey = c.slugVariant;
        slug.kypKey = 8400177;
        slug.type = c.slugType;
        const komData row = MakeBoxCopyRow(Source(), slug, kDocument, kNorth, kFigs, *c.taken, c.singleTextFrame);
        // The source's own key must not be carried over, as the copy is a new row.
        EXPECT_EQ(row.komkeyi, 0);
        // The chosen element wins over the slug's kPears.
        EXPECT_EQ(row.komprokeyi, kFigs);
        EXPECT_EQ(row.komdokkeyi, kDocument);
        EXPECT_EQ(row.komkavkeyi, c.variant);
        EXPECT_EQ(row.komtyps, c.slugType);
        EXPECT_EQ(row.komkypkeyi, 8400177);
        EXPECT_EQ(row.komlf1i, c.lf1);
        EXPECT_EQ(row.komflgi, 2); // the source's flags are carried over
        EXPECT_EQ(demosession::S(row.kombezc), c.rowName);
    }
}

} // namespace box_copy_row_test
