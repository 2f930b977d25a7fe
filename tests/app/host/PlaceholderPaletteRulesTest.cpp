// The placeholder palette's decisions as tables: the enabling of every control, the selection's
// contact with a placeholder, whether a tree selection may be put, the layout arithmetic, the keys
// each kind of entry is put with, the same-value rule of renewing and when a drag may start.
#include "modules/fieldsui/PlaceholderPaletteRules.h"

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "host/values/records/PlhMark.h"
#include "managers/objects/plhData.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace placeholder_palette_rules_test {

using namespace placeholder_palette;

// The mark is half-open, so a selection ending at 10 or starting at 20 stays clear of it. A caret
// at 10 touches without cutting, because typing there leaves the mark whole; a caret at 12 or 19
// does both. A selection of 5..25 that encloses the whole mark counts as neither touch nor cut, so
// touch is not a plain overlap test.
TEST(PlaceholderPaletteRulesTest, ContactWithAPlaceholderMark) {
    struct Case {
        int32_t start, end;
        // Cut needs an end of the selection strictly between 10 and 20: 5..15 qualifies through
        // its end, 15..25 through its start, while 10..20 shares both borders and only touches.
        bool touch, cut;
    };
    // The mark covers [10, 20).
    const Case cases[] = {
        {5, 8, false, false},   {5, 10, false, false}, {10, 10, true, false}, {10, 20, true, false},
        {12, 12, true, true},   {5, 15, true, true},   {15, 25, true, true},  {20, 25, false, false},
        {19, 19, true, true},   {5, 25, false, false},
    };
    for (const Case &c : cases) {
        const MarkContact contact = ContactWithMark(c.start, c.end, 10, 20);
        EXPECT_EQ(contact.touch, c.touch) << c.start << ".." << c.end;
        EXPECT_EQ(contact.cut, c.cut) << c.start << ".." << c.end;
    }
}

TEST(PlaceholderPaletteRulesTest, EnablingTable) {
    // A database document with the right, a text selection clear of placeholders and an insertable
    // tree selection; each case changes some inputs and names the controls enabled then.
    auto base = [] {
        // Built afresh by each call, so a case can change its copy without affecting the next one.
        // Inputs not named here keep their defaults, among them a contact that neither touches nor
        // cuts.
        EnablingInputs in;
        in.database = true;
        in.mayModify = true;
        in.textSelection = true;
        in.insertable = true;
        in.selectedCount = 1;
        // The variant list is filled here too, yet the database cases expect no variant popup: a
        // filled list is not enough, the document has to be a template as well.
        in.elementTypeList = in.articleTypeList = in.assetTypeList = in.variantList = true;
        return in;
    };
    struct Case {
        const char *name;
        EnablingInputs in;
        // Compared as an ordered vector, so the ids must stand in the order of the array of
        // controls further down, not in any order that happens to be convenient.
        std::vector<int32_t> enabled;
    };
    std::vector<Case> cases;
    {
        // Default inputs have no document kind set and leave even the type popups disabled.
        EnablingInputs none;
        cases.push_back({"no document", none, {}});
    }
    cases.push_back({"database, plain selection", base(),
                     {kPutButton, kPlainTextButton, kElementTypePopup, kArticleTypePopup, kAssetTypePopup}});
    {
        EnablingInputs in = base();
        // The caret cuts the mark, which takes the put button away, while the touch alone is
        // enough to enable showing and updating the placeholder.
        in.contact = ContactWithMark(12, 12, 10, 20);
        cases.push_back({"caret inside a placeholder", in,
                         {kShowButton, kPlainTextButton, kUpdateButton, kElementTypePopup, kArticleTypePopup,
                          kAssetTypePopup}});
    }
    {
        EnablingInputs in = base();
        // Same as the case before except that this caret only touches: putting stays possible
        // directly in front of a placeholder, so the put button comes back beside show and update.
        in.contact = ContactWithMark(10, 10, 10, 20);
        cases.push_back({"caret at a placeholder's start", in,
                         {kPutButton, kShowButton, kPlainTextButton, kUpdateButton, kElementTypePopup,
                          kArticleTypePopup, kAssetTypePopup}});
    }
    {
        EnablingInputs in = base();
        // Lacking the right removes the put, plain text, insert table part and feature point
        // buttons even though their other inputs are set. Reading a table part and the type popups
        // do not depend on it.
        in.mayModify = false;
        in.canReadTablePart = in.canInsertTablePart = in.featurePointFrame = true;
        cases.push_back({"database without the right", in,
                         {kReadTablePartButton, kElementTypePopup, kArticleTypePopup, kAssetTypePopup}});
    }
    {
        EnablingInputs in = base();
        in.canReadTablePart = in.canInsertTablePart = in.featurePointFrame = true;
        in.dunka = in.priceAssignmentShown = in.priceAssignmentList = true;
        // Turns off only the put button; the plain text button stays, so it does not ask whether
        // the tree selection can be put.
        in.insertable = false;
        cases.push_back({"table parts, feature points, price assignment", in,
                         {kPlainTextButton, kReadTablePartButton, kInsertTablePartButton, kFeaturePointsButton,
                          kElementTypePopup, kArticleTypePopup, kAssetTypePopup, kPriceAssignmentPopup}});
    }
    {
        EnablingInputs in = base();
        in.database = false;
        // The database flag is cleared as well, since the two flags pick different sets of
        // controls: the plain text button enabled for a database document is gone here, and the
        // template buttons appear.
        in.templateDoc = true;
        in.insertAllAllowed = true;
        in.coreTextState = true;
        cases.push_back({"template document", in,
                         {kPutButton, kInsertAllButton, kReadPlaceholdersButton, kCoreTextButton,
                          kTableWithSelectionButton, kVariantPopup, kElementTypePopup, kArticleTypePopup,
                          kAssetTypePopup}});
    }
    {
        EnablingInputs in = base();
        in.database = false;
        in.templateDoc = true;
        in.coreTextState = true;
        // Disables core text and table with selection although the core text state is still set,
        // and the put button with them. Reading the placeholders is unaffected.
        in.selectionCutsPlaceholder = true;
        // 10..12 starts on the mark's border but ends inside it, so it touches and cuts. Show is
        // enabled by the touch; update is not, unlike in the database cases with a touch.
        in.contact = ContactWithMark(10, 12, 10, 20);
        // An empty variant list keeps the variant popup disabled even in a template. The
        // insert-all button is missing too because this case, unlike the one before, never sets
        // its permission.
        in.variantList = false;
        cases.push_back({"template, selection cutting a placeholder", in,
                         {kShowButton, kReadPlaceholdersButton, kElementTypePopup, kArticleTypePopup,
                          kAssetTypePopup}});
    }
    // A new control has to be added here as well, otherwise no case would notice when it is
    // enabled. Its position also fixes where it belongs in the expected lists.
    const int32_t all[] = {kPutButton,           kShowButton,          kPlainTextButton,       kReadTablePartButton,
                           kInsertTablePartButton, kFeaturePointsButton, kUpdateButton,          kInsertAllButton,
                           kReadPlaceholdersButton, kCoreTextButton,     kTableWithSelectionButton, kVariantPopup,
                           kElementTypePopup,     kArticleTypePopup,    kAssetTypePopup,        kPriceAssignmentPopup};
    for (const Case &c : cases) {
        std::vector<int32_t> enabled;
        for (int32_t id : all)
            if (IsEnabled(id, c.in))
                enabled.push_back(id);
        // Comparing whole lists also catches a control that is enabled by mistake, not just one
        // that is missing.
        EXPECT_EQ(enabled, c.enabled) << c.name;
    }
}

// Each entry kind asks something different of the context, and one unmet demand rejects the whole
// selection. An empty selection is refused even with every flag set.
TEST(PlaceholderPaletteRulesTest, WhatMayBePutFromTheTree) {
    const uint64_t element = MakePlhFieldId('0', 'A', 0);
    const uint64_t fixedArticle = MakePlhFieldId('3', 'A', 0);
    const uint64_t fixedPrice = MakePlhFieldId('4', 'A', 0);
    // The third argument is the attribute type, 12 here. An attribute goes together with a fixed
    // article in the table and, like it, gets by without the fourth flag.
    const uint64_t attribute = MakePlhFieldId('B', 'A', 12);
    const uint64_t pageNumber = MakePlhFieldId('6', 'A', 0);
    // Stops the test at once if this kind and field yield no id, because the page number rows
    // below would then check a meaningless 0.
    ASSERT_NE(pageNumber, 0u);
    struct Case {
        std::vector<uint64_t> ids;
        // Four flags, read by position in the rows: an article needs the third one, a price the
        // fourth in addition. With every flag false, as in a template, a price is accepted without
        // them, but a page number makes the selection fail.
        InsertContext context;
        bool insertable;
    };
    const Case cases[] = {
        {{}, {true, true, true, true}, false},
        {{element}, {true, false, false, false}, true},
        {{element, fixedArticle}, {true, false, true, true}, false}, // the selection lies in another element
        {{fixedArticle, attribute}, {true, true, true, false}, true},
        {{fixedArticle}, {true, true, false, true}, false},
        {{fixedPrice}, {true, true, true, false}, false},
        {{fixedPrice}, {true, true, true, true}, true},
        {{pageNumber}, {true, false, false, false}, true},
        {{element, pageNumber}, {false, false, false, false}, false},
        {{fixedPrice}, {false, false, false, false}, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsInsertable(c.ids.data(), int32_t(c.ids.size()), c.context), c.insertable)
            << c.ids.size() << " ids, database " << c.context.database;
}

// A row takes the popup height plus 5. With the bar ending at 30 and four rows of 25, the tree
// begins at 30 + 100 + 5 = 135 and gets the remaining 200 - 135 = 65; the fifth row moves it to
// 160 and leaves 40.
TEST(PlaceholderPaletteRulesTest, LayoutArithmetic) {
    struct Case {
        int32_t width, height, barBottom;
        bool price;
        int32_t treeY, treeHeight, lastPopupY;
    };
    // Popups 20 high at x 80, labels at x 4, the tree at x 2.
    const Case cases[] = {
        {207, 200, 30, false, 30 + 4 * 25 + 5, 200 - 135, 30 + 3 * 25},
        {207, 200, 30, true, 30 + 5 * 25 + 5, 200 - 160, 30 + 4 * 25},
        {500, 700, 56, false, 56 + 4 * 25 + 5, 700 - 161, 56 + 3 * 25},
    };
    for (const Case &c : cases) {
        PaletteLayout layout;
        for (int32_t i = 0; i < 5; ++i) {
            // The y of 999 is a marker no case produces, so a position the layout fails to write
            // shows up as 999. The x values are inputs that must survive the call.
            layout.labels[i] = Frame{4, 999, 70, 18};
            layout.popups[i] = Frame{80, 999, 50, 20};
        }
        layout.tree = Frame{2, 999, 10, 10};
        LayoutPalette(c.width, c.height, c.barBottom, c.price, layout);
        EXPECT_EQ(layout.labels[0].y, c.barBottom);
        EXPECT_EQ(layout.labels[0].x, 4);
        EXPECT_EQ(layout.popups[0].x, 80);
        // The popup begins at 80 and stops 5 short of the right edge: a width of 207 gives 122,
        // whatever width the frame had before.
        EXPECT_EQ(layout.popups[0].width, c.width - 85);
        EXPECT_EQ(layout.popups[c.price ? 4 : 3].y, c.lastPopupY);
        EXPECT_EQ(layout.tree.x, 2);
        EXPECT_EQ(layout.tree.y, c.treeY);
        // Runs from its own x of 2 to the right edge with no margin, so 207 gives 205.
        EXPECT_EQ(layout.tree.width, c.width - 2);
        EXPECT_EQ(layout.tree.height, c.treeHeight);
        if (!c.price)
            EXPECT_EQ(layout.popups[4].y, 999) << "the hidden pair is left where it is";
    }
    // The pair shown or hidden moves the tree by the room the palette reserves for it.
    PaletteLayout shown, hidden;
    // The popup height is derived from the reserved room minus the 5 of spacing, which makes one
    // row exactly as high as that room. With any other height the difference checked below would
    // not come out equal to the constant.
    for (int32_t i = 0; i < 5; ++i)
        shown.popups[i].height = hidden.popups[i].height = kPriceAssignmentRoom - 5;
    LayoutPalette(300, 400, 30, true, shown);
    LayoutPalette(300, 400, 30, false, hidden);
    EXPECT_EQ(shown.tree.y - hidden.tree.y, kPriceAssignmentRoom);
}

// The context offers two articles, and the numbers are chosen distinct so a mix-up is visible:
// kind '1' takes the context article 501 with price number 3, kinds '3' and 'h' the current
// article 601 with 4.
TEST(PlaceholderPaletteRulesTest, KeysEachKindIsPutWith) {
    PutContext database;
    database.database = true;
    database.groupMemberIndex = 2;
    database.contextArticle = 501;
    database.contextPriceNumber = 3;
    database.currentArticle = 601;
    database.currentPriceNumber = 4;
    database.priceAssignment = 9;
    // Differs from the database context only in the flag; article 501 is still set. Kind 'A'
    // nevertheless gets key 0 from it, so the flag decides and not a missing article.
    PutContext templ = database;
    templ.database = false;
    // Price number 3 stays set, which shows that a missing context article alone makes a kind 'g'
    // entry be skipped.
    PutContext noArticle = database;
    noArticle.contextArticle = 0;
    struct Case {
        char kind, field;
        const PutContext *context;
        // Skip means the entry is not put at all; asksPage means the page is still to be supplied.
        // Of the kind '6' rows only field 'A' in a database asks for a page, while the template
        // and field 'B' are skipped without asking.
        bool skip, asksPage;
        int32_t key, second;
    };
    const Case cases[] = {
        {'0', 'A', &database, false, false, 2, 0},   {':', 'A', &templ, false, false, 2, 0},
        {'1', 'A', &database, false, false, 501, 3}, {'A', 'A', &templ, false, false, 0, 0},
        {'g', 'A', &noArticle, true, false, 0, 0},   {'3', 'A', &database, false, false, 601, 4},
        {'h', 'A', &templ, false, false, 601, 4},    {'6', 'A', &database, false, true, 0, 0},
        {'6', 'A', &templ, true, false, 0, 0},       {'6', 'B', &database, true, false, 0, 0},
        {'8', 'A', &database, false, false, 0, 9},   {'E', 'A', &database, false, false, 0, 0},
    };
    for (const Case &c : cases) {
        const PutKeys keys = KeysForEntry(c.kind, c.field, *c.context);
        EXPECT_EQ(keys.skip, c.skip) << c.kind << c.field;
        EXPECT_EQ(keys.asksPage, c.asksPage) << c.kind << c.field;
        // The keys of a skipped entry carry no meaning here, so they are left unchecked.
        if (!c.skip) {
            EXPECT_EQ(keys.key, c.key) << c.kind << c.field;
            EXPECT_EQ(keys.secondValue, c.second) << c.kind << c.field;
            // Even for the entry that asks for a page the number is 0 at this point; the rule only
            // reports that one is needed.
            EXPECT_EQ(keys.page, 0);
        }
    }
}

// In most rows where the values differ, both location flags are true, so the refusal can only come
// from the marks themselves. Where the location decides, the irrelevant flag is set the other way
// round.
TEST(PlaceholderPaletteRulesTest, WhichPlacedPlaceholdersShowTheSameValue) {
    auto mark = [](char kind, char field) { return PlhMark(kind, field); };
    struct Case {
        const char *name;
        PlhMark selected, candidate;
        bool sameElement, samePage, same;
    };
    std::vector<Case> cases;
    // Kind '3' is compared by field and article key: 5 matches 5 even with both location flags
    // false, and 6 does not match with both true.
    PlhMark a3 = mark('3', 'A'), b3 = mark('3', 'A'), c3 = mark('3', 'A');
    a3.artkeyi = b3.artkeyi = 5;
    c3.artkeyi = 6;
    cases.push_back({"same article", a3, b3, false, false, true});
    cases.push_back({"other article", a3, c3, true, true, false});
    cases.push_back({"other field", a3, mark('3', 'B'), true, true, false});
    PlhMark p1 = mark('4', 'A'), p2 = mark('4', 'A');
    p1.artkeyi = p2.artkeyi = 5;
    // Both marks share article 5, so only the price numbers 1 and 2 can tell them apart.
    p1.prsnums = 1;
    p2.prsnums = 2;
    cases.push_back({"other price number", p1, p2, true, true, false});
    PlhMark attrA = mark('B', 'A'), attrB = mark('B', 'A');
    attrA.ftykeyi = 7;
    attrB.ftykeyi = 8;
    cases.push_back({"other attribute type", attrA, attrB, true, true, false});
    // Kind '0' carries no key of its own here and depends on the element alone; the page flag is
    // ignored, as this row and the next show from both sides.
    cases.push_back({"element of the selection", mark('0', 'A'), mark('0', 'A'), true, false, true});
    cases.push_back({"element elsewhere", mark('0', 'A'), mark('0', 'A'), false, true, false});
    // Marks that know the element they were put for compare it; one that does not falls back to
    // the element of its text.
    PlhMark e1 = mark(':', 'A'), e2 = mark(':', 'A'), e3 = mark(':', 'A');
    e1.prokeyi = e2.prokeyi = 601;
    e3.prokeyi = 602;
    cases.push_back({"same element put for", e1, e2, false, false, true});
    cases.push_back({"other element put for", e1, e3, true, true, false});
    cases.push_back({"element put for unknown", e1, mark(':', 'A'), true, false, true});
    // Together with the row above this covers the fallback: one mark knows 601, the other nothing,
    // and the result follows the element flag.
    cases.push_back({"element put for unknown, elsewhere", e1, mark(':', 'A'), false, false, false});
    cases.push_back({"document field", mark('7', 'A'), mark('7', 'A'), false, false, true});
    cases.push_back({"page field on the page", mark('E', 'A'), mark('E', 'A'), false, true, true});
    cases.push_back({"page field elsewhere", mark('E', 'A'), mark('E', 'A'), true, false, false});
    PlhMark t1 = mark('t', 'T'), t2 = mark('t', 'T');
    t1.tblsel = t2.tblsel = 3;
    // The selector is 3 in both marks, so the difference lies in the parameter text alone, and the
    // test expects that to be enough.
    t1.tblpar = ZTWString(u"x");
    t2.tblpar = ZTWString(u"y");
    cases.push_back({"table text differs", t1, t2, true, true, false});
    cases.push_back({"no rule for images", mark('i', '_'), mark('i', '_'), true, true, false});
    cases.push_back({"no rule for the template text", mark('#', '#'), mark('#', '#'), true, true, false});
    for (const Case &c : cases)
        EXPECT_EQ(ShowsSameValue(c.selected, c.candidate, c.sameElement, c.samePage), c.same) << c.name;
}

// Three conditions have to hold together: exactly one selected entry, an entry that may be put,
// and an identity that stands for a puttable field. The first call meets them and the next ones
// break one each.
TEST(PlaceholderPaletteRulesTest, DragsStartOnlyForOnePuttableEntry) {
    const uint64_t element = MakePlhFieldId('0', 'A', 0);
    EXPECT_TRUE(MayStartDrag(1, true, element));
    EXPECT_FALSE(MayStartDrag(2, true, element));
    EXPECT_FALSE(MayStartDrag(1, false, element));
    // Count and permission are in order here, so the refusal rests on the identity alone.
    EXPECT_FALSE(MayStartDrag(1, true, 0x42FF));
    EXPECT_FALSE(MayStartDrag(1, true, 0x41FF));
}

// "Show selected placeholder" finds the tree entry of a placed mark: a table placeholder its
// format's entry, an attribute its type's entry, any other its kind and field.
TEST(PlaceholderPaletteRulesTest, TheTreeEntryOfAPlacedMark) {
    // The identity is 40000 plus the format key, so format 7 gives 40007. The mark's kind and
    // field do not enter into it as they do for the other two marks.
    PlhMark table('T', 'T');
    table.tbfkeyi = 7;
    PlhMark attribute('B', 'A');
    attribute.ftykeyi = 12;
    // The article is set to prove that it is left out: the tree has one entry per attribute type,
    // not per article, so only type 12 reaches the identity.
    attribute.artkeyi = 601;
    PlhMark article('3', 'C');
    article.artkeyi = 601;
    EXPECT_EQ(IdentityOfMark(table), 40007u);
    EXPECT_EQ(IdentityOfMark(attribute), MakePlhFieldId('B', 'A', 12));
    EXPECT_EQ(IdentityOfMark(article), MakePlhFieldId('3', 'C', 0));
}

// A dragged entry carries the table placeholder of a format, the price assignment of a kind "8"
// entry in the Dunka edition only, and the current article and price number for fixed articles,
// prices and attributes.
TEST(PlaceholderPaletteRulesTest, WhatADraggedEntryCarries) {
    // Every value is nonzero, so a 0 expected below means that the value was deliberately not
    // carried rather than simply absent.
    PutContext context;
    context.currentArticle = 601;
    context.currentPriceNumber = 3;
    context.priceAssignment = 9;
    struct Case {
        uint64_t identity;
        bool table, dunka;
        // Equals the entry's own identity except for a table: entry 40007 becomes the 'T', 'T'
        // field id, and the format number 7 moves into the key. An attribute keeps its type 12 in
        // the identity and takes article 601 as key.
        uint64_t carried;
        int32_t key, second;
    };
    const uint64_t price8 = MakePlhFieldId('8', 'A', 0);
    const Case cases[] = {
        {40007, true, false, MakePlhFieldId('T', 'T', 0), 7, 0},
        {price8, false, true, price8, 0, 9},
        {price8, false, false, price8, 0, 0},
        {MakePlhFieldId('4', 'A', 0), false, false, MakePlhFieldId('4', 'A', 0), 601, 3},
        {MakePlhFieldId('B', 'A', 12), false, false, MakePlhFieldId('B', 'A', 12), 601, 3},
        {MakePlhFieldId('0', 'C', 0), false, true, MakePlhFieldId('0', 'C', 0), 0, 0},
    };
    // Identities are printed in hexadecimal in a failure message, since they are packed values
    // that are hard to read in decimal.
    for (const Case &c : cases) {
        const DragData data = DragDataForEntry(c.identity, c.table, c.dunka, context);
        EXPECT_EQ(data.identity, c.carried) << std::hex << c.identity;
        EXPECT_EQ(data.key, c.key) << std::hex << c.identity;
        EXPECT_EQ(data.secondValue, c.second) << std::hex << c.identity;
    }
}

// The popups' "<none>" entry and the entry selected for a stored key.
TEST(PlaceholderPaletteRulesTest, NoneEntryAndTheSelectedEntryOfAPopup) {
    // An empty list gets the entry in both editions and a single choice in neither. From two
    // choices on the edition matters: without Dunka the entry is added, with it not.
    struct NoneCase {
        int32_t count;
        bool dunka, none;
    };
    const NoneCase cases[] = {{0, false, true}, {0, true, true},  {1, false, false},
                              {1, true, false}, {2, false, true}, {2, true, false}};
    for (const NoneCase &c : cases)
        EXPECT_EQ(WantsNoneEntry(c.count, c.dunka), c.none) << c.count << " dunka " << c.dunka;

    // Checked before anything is added: -1 is the answer for no entries, distinct from index 0,
    // which is the fallback once the list has some.
    LBArray2 list;
    EXPECT_EQ(EntryToSelect(list, 7), -1) << "an empty list selects nothing";
    // Add returns 0 on success, not the index. A failed addition ends the test, as the indexes
    // expected below rely on these three entries in this order.
    ASSERT_EQ(list.Add(ZTWString(u"<none>"), 0), 0);
    ASSERT_EQ(list.Add(ZTWString(u"Tableware"), 16500021), 0);
    ASSERT_EQ(list.Add(ZTWString(u"Garden"), 16500022), 0);
    EXPECT_EQ(EntryToSelect(list, 16500022), 2);
    EXPECT_EQ(EntryToSelect(list, 0), 0);
    EXPECT_EQ(EntryToSelect(list, 99), 0) << "a key no longer listed falls back to the first entry";
}

// The article-type hierarchy: each type followed by its children, two blanks deeper per level;
// a lister error stops the listing; a type that lists itself or an ancestor does not loop.
TEST(PlaceholderPaletteRulesTest, ArticleTypesInHierarchyOrderIndentedByLevel) {
    // Keyed by parent, with 0 as the root. Type 12 names its ancestor 1 and itself as children, so
    // a walk that did not remember the path down to it would never end.
    std::map<int32_t, std::vector<std::pair<const char16_t *, int32_t>>> tree = {
        {0, {{u"Food", 1}, {u"Tools", 2}}},
        {1, {{u"Fruit", 11}, {u"Bread", 12}}},
        {11, {{u"Berries", 111}}},
        {2, {}},
        {12, {{u"Food", 1}, {u"Bread", 12}}}, // a cycle back to its ancestor and itself
    };
    // Clears the list it is given before filling it, so a call never leaves children of an earlier
    // parent behind. A nonzero return is an error code, handed on from Add.
    const ArticleTypeChildren lister = [&](int32_t parent, LBArray2 &children) {
        children.Clear();
        // Indexing the map adds an empty entry for a parent it lacks, such as 111, which therefore
        // has no children. This is also why the map cannot be const.
        for (const auto &[name, key] : tree[parent])
            if (const int32_t rc = children.Add(ZTWString(name), key))
                return rc;
        return 0;
    };
    LBArray2 out;
    // Starts at parent 0 and level 0. The walk goes down before it goes on: Food, Fruit, Berries,
    // then Bread, whose two children are already on the path and are dropped, and finally Tools.
    ASSERT_EQ(AddArticleTypes(lister, 0, 0, out), 0);
    // Texts are copied into strings so that the comparison is by content and includes the leading
    // blanks: none for Food, two for Fruit, four for Berries.
    std::vector<std::pair<std::u16string, int32_t>> got;
    for (int32_t i = 0; i < out.GetCount(); ++i)
        got.emplace_back(std::u16string(out.GetTextAt(i)->GetText()), out.GetKeyAt(i));
    const std::vector<std::pair<std::u16string, int32_t>> want = {
        {u"Food", 1}, {u"  Fruit", 11}, {u"    Berries", 111}, {u"  Bread", 12}, {u"Tools", 2}};
    EXPECT_EQ(got, want);

    constexpr int32_t kFailure = 0x70019;
    const ArticleTypeChildren failing = [&](int32_t parent, LBArray2 &children) {
        // Fails two levels down, below Food and Fruit, so the code has to travel back through the
        // nested calls unchanged.
        if (parent == 11)
            return kFailure;
        return lister(parent, children);
    };
    // Only the returned code is checked; what the list holds after an error is left open.
    LBArray2 partial;
    EXPECT_EQ(AddArticleTypes(failing, 0, 0, partial), kFailure);
}

// What a new front document changes: the document flag for another document or kind, the
// catalogue-type flag only when the catalogue type differs; the same document changes nothing.
TEST(PlaceholderPaletteRulesTest, ANewFrontDocumentSetsTheChangeFlags) {
    // The steps form one sequence: each runs on the state the previous one left, so inserting or
    // moving a row changes what the following rows expect.
    struct Step {
        int32_t kind, key, catalogType, variantType;
        bool document, catalogTypeChanged;
        // Of the two key slots at most one is filled: kind 1 uses one, kind 2 the other, and the
        // unused slot goes back to 0. That is how database document 51 is told apart from template
        // 51 before it.
        PaletteDocument after;
    };
    const Step steps[] = {
        {0, 0, 0, 0, false, false, {}},                            // nothing before, nothing now
        {1, 300, 10, 31, true, true, {300, 0, 10, 31}},            // a database document
        {1, 300, 10, 31, false, false, {300, 0, 10, 31}},          // the same again
        {1, 301, 10, 32, true, false, {301, 0, 10, 32}},           // another one, same catalogue type
        {2, 50, 10, 33, true, false, {0, 50, 10, 33}},             // a template of the same type
        {2, 51, 11, 0, true, true, {0, 51, 11, 0}},                // a template of another type
        {1, 51, 11, 0, true, false, {51, 0, 11, 0}},               // a database document of the same key number
        {0, 0, 0, 0, true, true, {}},                              // none any more
    };
    // Lives outside the loop because NoteFrontDocument both compares with it and updates it. A
    // fresh one per step would make every document look new.
    PaletteDocument stored;
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i) {
        const Step &s = steps[i];
        const DocumentChange change = NoteFrontDocument(stored, s.kind, s.key, s.catalogType, s.variantType);
        EXPECT_EQ(change.document, s.document) << "step " << i;
        // In the last step the catalogue type falls from 11 to 0, so losing the document raises
        // this flag too, whereas going from document 300 to 301 keeps type 10 and leaves it down.
        EXPECT_EQ(change.catalogType, s.catalogTypeChanged) << "step " << i;
        EXPECT_EQ(stored.file, s.after.file) << "step " << i;
        EXPECT_EQ(stored.templ, s.after.templ) << "step " << i;
        EXPECT_EQ(stored.catalogType, s.after.catalogType) << "step " << i;
        EXPECT_EQ(stored.variantType, s.after.variantType) << "step " << i;
    }
}

} // namespace placeholder_palette_rules_test
