// The element-layouts palette's actions by document kind, selection and rights.
#include "modules/raster/palettes/ElementLayoutButtons.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace element_layout_buttons_test {

namespace elb = ElementLayoutButtons;

// "nera" for new folder, edit, read, apply and delete, a letter where enabled, '-' where not.
std::string Shown(const elb::Buttons &b) {
    std::string out;
    out += b.newFolder ? 'n' : '-';
    out += b.edit ? 'e' : '-';
    out += b.read ? 'r' : '-';
    out += b.apply ? 'a' : '-';
    out += b.remove ? 'd' : '-';
    return out;
}

// The facts not set here keep the defaults of Facts, so a case differs from the next just in its
// selection, in whether it is complete, and in whether the folder has children.
elb::Facts TemplateDocument(elb::Selected selected, bool complete, bool children = false) {
    elb::Facts f;
    f.visible = f.frontDocument = f.templateDocument = true;
    f.selected = selected;
    f.selectionComplete = complete;
    f.folderHasChildren = children;
    return f;
}

// Holds each fact that applying a layout needs here, and leaves templateDocument and
// elementKindTwo at their defaults. The tests switch single facts from this state to show which
// ones block the action.
elb::Facts DatabaseDocument() {
    elb::Facts f;
    f.visible = f.frontDocument = f.contextModule = true;
    f.oneElementLayout = f.oneProduct = f.elementLoaded = f.mayApplyEleLayout = true;
    return f;
}

} // namespace element_layout_buttons_test

using namespace element_layout_buttons_test;

TEST(ElementLayoutButtonsTest, ATemplateDocumentOffersWhatTheSelectionAllows) {
    struct Case {
        elb::Facts facts;
        const char *shown;
        int32_t editTip, removeTip;
    };
    // Completeness decides reading alone: "nerad" turns into "ne-ad" when it is lost, while the
    // tooltips stay. For a folder, deleting depends on its children: with children the letter is
    // '-' and the tip 0x603B1, without them 'd' and 0x60795.
    const Case cases[] = {
        {TemplateDocument(elb::Selected::ElementLayout, true), "nerad", 0x603AF, 0x603B1},
        {TemplateDocument(elb::Selected::ElementLayout, false), "ne-ad", 0x603AF, 0x603B1},
        {TemplateDocument(elb::Selected::Folder, true, true), "ner--", 0x603AE, 0x603B1},
        {TemplateDocument(elb::Selected::Folder, false, true), "ne---", 0x603AE, 0x603B1},
        {TemplateDocument(elb::Selected::Folder, false, false), "ne--d", 0x603AE, 0x60795},
        {TemplateDocument(elb::Selected::Nothing, true), "n-r--", 0, 0},
        {TemplateDocument(elb::Selected::Nothing, false), "n----", 0, 0},
    };
    for (const Case &c : cases) {
        const elb::Buttons b = elb::Enable(c.facts);
        EXPECT_EQ(Shown(b), c.shown);
        EXPECT_EQ(b.editTip, c.editTip) << c.shown;
        EXPECT_EQ(b.removeTip, c.removeTip) << c.shown;
        // The apply tooltip stays the same for each selection, even where applying is disabled.
        EXPECT_EQ(b.applyTip, 0x60794) << "placing";
    }
    // Hiding the palette or losing the front document must switch off all five buttons by itself,
    // so each is tried on the selection that otherwise enables them all.
    elb::Facts hidden = TemplateDocument(elb::Selected::ElementLayout, true);
    hidden.visible = false;
    EXPECT_EQ(Shown(elb::Enable(hidden)), "-----");
    elb::Facts none = TemplateDocument(elb::Selected::ElementLayout, true);
    none.frontDocument = false;
    EXPECT_EQ(Shown(elb::Enable(none)), "-----");
}

TEST(ElementLayoutButtonsTest, ADatabaseDocumentOffersApplyingOnlyWithTheRightAndOneCurrentElement) {
    EXPECT_EQ(Shown(elb::Enable(DatabaseDocument())), "---a-");
    EXPECT_EQ(elb::Enable(DatabaseDocument()).applyTip, 0x603B2);
    using F = elb::Facts;
    // Pointers to members let the loop clear one fact at a time. A new fact that applying requires
    // belongs in this list as well as in DatabaseDocument().
    bool F::*const each[] = {&F::oneElementLayout, &F::oneProduct, &F::elementLoaded, &F::mayApplyEleLayout,
                             &F::contextModule};
    for (bool elb::Facts::*fact : each) {
        // A fresh copy for each turn, so that a fact cleared earlier cannot be what disables the
        // button.
        elb::Facts f = DatabaseDocument();
        f.*fact = false;
        EXPECT_EQ(Shown(elb::Enable(f)), "-----");
    }
    // The reverse of the facts above: this one has to be false for applying to be offered.
    elb::Facts kindTwo = DatabaseDocument();
    kindTwo.elementKindTwo = true;
    EXPECT_EQ(Shown(elb::Enable(kindTwo)), "-----");
    // Selection in the tree plays no part there.
    elb::Facts selected = DatabaseDocument();
    selected.selected = elb::Selected::ElementLayout;
    selected.selectionComplete = true;
    EXPECT_EQ(Shown(elb::Enable(selected)), "---a-");
}
