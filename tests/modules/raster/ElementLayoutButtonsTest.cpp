// The element-layouts palette's actions by document kind, selection and rights.
#include "modules/raster/palettes/ElementLayoutButtons.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace element_layout_buttons_test {

using namespace ElementLayoutButtons;

// "nera" for new folder, edit, read, apply and delete, a letter where enabled, '-' where not.
std::string Shown(const Buttons &b) {
    std::string out;
    out += b.newFolder ? 'n' : '-';
    out += b.edit ? 'e' : '-';
    out += b.read ? 'r' : '-';
    out += b.apply ? 'a' : '-';
    out += b.remove ? 'd' : '-';
    return out;
}

Facts TemplateDocument(Selected selected, bool complete, bool children = false) {
    Facts f;
    f.visible = f.frontDocument = f.templateDocument = true;
    f.selected = selected;
    f.selectionComplete = complete;
    f.folderHasChildren = children;
    return f;
}

Facts DatabaseDocument() {
    Facts f;
    f.visible = f.frontDocument = f.contextModule = true;
    f.oneElementLayout = f.oneProduct = f.elementLoaded = f.mayApplyEleLayout = true;
    return f;
}

} // namespace element_layout_buttons_test

using namespace element_layout_buttons_test;

TEST(ElementLayoutButtonsTest, ATemplateDocumentOffersWhatTheSelectionAllows) {
    struct Case {
        Facts facts;
        const char *shown;
        int32_t editTip, removeTip;
    };
    const Case cases[] = {
        {TemplateDocument(Selected::ElementLayout, true), "nerad", 0x603AF, 0x603B1},
        {TemplateDocument(Selected::ElementLayout, false), "ne-ad", 0x603AF, 0x603B1},
        {TemplateDocument(Selected::Folder, true, true), "ner--", 0x603AE, 0x603B1},
        {TemplateDocument(Selected::Folder, false, true), "ne---", 0x603AE, 0x603B1},
        {TemplateDocument(Selected::Folder, false, false), "ne--d", 0x603AE, 0x60795},
        {TemplateDocument(Selected::Nothing, true), "n-r--", 0, 0},
        {TemplateDocument(Selected::Nothing, false), "n----", 0, 0},
    };
    for (const Case &c : cases) {
        const Buttons b = Enable(c.facts);
        EXPECT_EQ(Shown(b), c.shown);
        EXPECT_EQ(b.editTip, c.editTip) << c.shown;
        EXPECT_EQ(b.removeTip, c.removeTip) << c.shown;
        EXPECT_EQ(b.applyTip, 0x60794) << "placing";
    }
    Facts hidden = TemplateDocument(Selected::ElementLayout, true);
    hidden.visible = false;
    EXPECT_EQ(Shown(Enable(hidden)), "-----");
    Facts none = TemplateDocument(Selected::ElementLayout, true);
    none.frontDocument = false;
    EXPECT_EQ(Shown(Enable(none)), "-----");
}

TEST(ElementLayoutButtonsTest, ADatabaseDocumentOffersApplyingOnlyWithTheRightAndOneCurrentElement) {
    EXPECT_EQ(Shown(Enable(DatabaseDocument())), "---a-");
    EXPECT_EQ(Enable(DatabaseDocument()).applyTip, 0x603B2);
    bool Facts::*const each[] = {&Facts::oneElementLayout, &Facts::oneProduct, &Facts::elementLoaded,
                                 &Facts::mayApplyEleLayout, &Facts::contextModule};
    for (bool Facts::*fact : each) {
        Facts f = DatabaseDocument();
        f.*fact = false;
        EXPECT_EQ(Shown(Enable(f)), "-----");
    }
    Facts kindTwo = DatabaseDocument();
    kindTwo.elementKindTwo = true;
    EXPECT_EQ(Shown(Enable(kindTwo)), "-----");
    // Selection in the tree plays no part there.
    Facts selected = DatabaseDocument();
    selected.selected = Selected::ElementLayout;
    selected.selectionComplete = true;
    EXPECT_EQ(Shown(Enable(selected)), "---a-");
}
