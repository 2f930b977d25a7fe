// The page-layouts palette's actions in template and database documents.
#include "modules/raster/palettes/PageLayoutButtons.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace page_layout_buttons_test {

namespace plb = PageLayoutButtons;

// New folder, edit, read, put, assign, apply assigned, duplicate, print, delete: a letter where
// enabled, '-' where not.
std::string Offered(const plb::Buttons &b) {
    // The order here must match the letters below position by position, since the loop pairs them
    // by index.
    const bool on[] = {b.newFolder, b.edit, b.read, b.put, b.assign, b.applyAssigned, b.duplicate, b.print, b.remove};
    // Case tells two pairs apart: 'p' is put and 'P' print, 'a' is assign and 'A' apply assigned.
    const char letters[] = "nerpaAdPx";
    std::string out;
    // The bound counts bytes and equals the number of flags as long as a bool takes one byte.
    for (size_t i = 0; i < sizeof on; ++i)
        out += on[i] ? letters[i] : '-';
    return out;
}

// The layout key is set even for a folder or an empty selection, so those cases also show that the
// key alone enables nothing.
plb::Facts Template(plb::Selected selected, int32_t type, bool page, bool startsDouble, bool readable) {
    plb::Facts f;
    f.visible = f.frontDocument = f.templateDocument = true;
    f.selected = selected;
    f.layoutKey = 14700601;
    f.layoutType = type;
    f.currentPage = page;
    f.startsDoublePage = startsDouble;
    f.readable = readable;
    return f;
}

// Starts with a document page and a selected layout with key 14700601. Passing that same key as
// assigned describes a page that already has the layout.
plb::Facts Database(int32_t type, bool first, bool several, int32_t assigned) {
    plb::Facts f;
    f.visible = f.frontDocument = f.databaseDocument = true;
    f.selected = plb::Selected::PageLayout;
    f.layoutKey = 14700601;
    f.layoutType = type;
    f.documentPage = true;
    f.firstInSpread = first;
    f.spreadOfSeveral = several;
    f.assignedLayout = assigned;
    return f;
}

} // namespace page_layout_buttons_test

using namespace page_layout_buttons_test;

TEST(PageLayoutButtonsTest, InATemplateDocumentPuttingFollowsThePageTypeAndReadingTheCurrentPage) {
    struct Case {
        plb::Facts facts;
        const char *offered;
    };
    // Type 2 can be put just where a double page starts, types 0 and 1 also elsewhere, and type 4
    // is refused even there. Without a current page, as in the type 3 case, new folder, read and
    // put are all off although the page counts as readable.
    const Case cases[] = {
        {Template(plb::Selected::PageLayout, 1, true, false, true), "nerp--dPx"},
        {Template(plb::Selected::PageLayout, 0, true, false, false), "ne-p--dPx"},
        {Template(plb::Selected::PageLayout, 3, false, true, true), "-e----dPx"},
        {Template(plb::Selected::PageLayout, 2, true, true, false), "ne-p--dPx"},
        {Template(plb::Selected::PageLayout, 2, true, false, false), "ne----dPx"},
        {Template(plb::Selected::PageLayout, 4, true, true, false), "ne----dPx"},
        {Template(plb::Selected::Folder, -1, true, false, true), "ner-----x"},
        {Template(plb::Selected::Nothing, -1, true, false, true), "n-r------"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Offered(plb::Enable(c.facts)), c.offered) << c.offered;
    // The same folder loses delete once it has children, and its tooltip changes from 0x60795 to
    // 0x603C2.
    plb::Facts filled = Template(plb::Selected::Folder, -1, true, false, false);
    filled.folderHasChildren = true;
    plb::Buttons b = plb::Enable(filled);
    EXPECT_EQ(Offered(b), "ne-------");
    EXPECT_EQ(b.editTip, 0x603AE);
    EXPECT_EQ(b.removeTip, 0x603C2);
    EXPECT_EQ(plb::Enable(Template(plb::Selected::Folder, -1, true, false, false)).removeTip, 0x60795);
    EXPECT_EQ(plb::Enable(Template(plb::Selected::PageLayout, 1, true, false, false)).editTip, 0x603BC);
    plb::Facts hidden = Template(plb::Selected::PageLayout, 1, true, false, true);
    hidden.visible = false;
    EXPECT_EQ(Offered(plb::Enable(hidden)), "---------");
}

TEST(PageLayoutButtonsTest, InADatabaseDocumentAssigningFitsThePageToTheTypeAndApplyingNeedsTheRight) {
    struct Case {
        plb::Facts facts;
        bool assign;
    };
    // Type 0 needs the first page of a spread, type 1 a page that is not the first, type 2 the
    // first of several, and type 3 takes a page that is neither. A layout already assigned is not
    // offered again. Type -1 turns this round: it is offered when the page has this very layout
    // and refused when nothing is assigned.
    const Case cases[] = {
        {Database(0, true, true, 0), true},           {Database(0, false, true, 0), false},
        {Database(0, true, true, 14700601), false},   {Database(1, false, true, 0), true},
        {Database(1, true, true, 0), false},          {Database(2, true, true, 0), true},
        {Database(2, true, false, 0), false},         {Database(3, false, false, 14700602), true},
        {Database(3, false, false, 14700601), false}, {Database(4, true, true, 0), false},
        {Database(-1, true, true, 14700601), true},   {Database(-1, true, true, 0), false},
    };
    for (const Case &c : cases) {
        const plb::Buttons b = plb::Enable(c.facts);
        EXPECT_EQ(b.assign, c.assign) << c.facts.layoutType << "/" << c.facts.firstInSpread << "/"
                                      << c.facts.assignedLayout;
        // Printing does not depend on how the page fits, while the actions that edit the
        // template's tree stay off in each case.
        EXPECT_TRUE(b.print);
        EXPECT_FALSE(b.put || b.edit || b.newFolder || b.read || b.remove || b.duplicate);
    }
    // Type 3 asks nothing of the spread, so the lack of a document page is what refuses it here.
    plb::Facts noPage = Database(3, false, false, 0);
    noPage.documentPage = false;
    EXPECT_FALSE(plb::Enable(noPage).assign);
    plb::Facts right = Database(1, true, true, 0);
    // The right is off by default, and without it applying stays disabled.
    EXPECT_FALSE(plb::Enable(right).applyAssigned);
    right.mayApplyPageLayouts = true;
    // Applying the assigned layouts needs no selection; printing does, so 'A' is the one letter
    // left.
    right.selected = plb::Selected::Nothing;
    EXPECT_EQ(Offered(plb::Enable(right)), "-----A---");
    EXPECT_TRUE(plb::Enable(right).fieldList);
    // The field list button was enabled without setting this fact, so it is on by default and
    // clearing it is enough to disable the button.
    right.fieldListShown = false;
    EXPECT_FALSE(plb::Enable(right).fieldList);
}
