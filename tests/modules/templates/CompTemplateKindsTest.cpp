// Which component templates a context shows in the palette, by node kind, variant type, edit mode
// and type filter.
#include "app/contracts/CompTemplateContext.h"
#include "datamodel/kypData.h"
#include "modules/templates/CompTemplateKinds.h"

#include <gtest/gtest.h>

namespace comp_template_kinds_test {

using namespace comptemplatekinds;

// Checks two rules on rows built in memory: which node kind a template's type and text subtype
// give, and whether a context shows the row. Row fills only the four columns these rules are
// tested with, and its defaults stand for no subtype, no variant type and no briefing. One context
// serves the whole test; the edit mode and the filter are set anew before each check.
kypData Row(int16_t type, int32_t lf1 = 0, int32_t variant = 0, int16_t briefing = 0) {
    kypData row;
    row.kyptyps = type;
    row.kyplf1i = lf1;
    row.kypkvtkeyi = variant;
    row.kypbfls = briefing;
    return row;
}

TEST(CompTemplateKindsTest, TheKindFollowsTypeAndTextSubtypeAndTheContextFiltersVariantEditModeAndKind) {
    const struct {
        int16_t type;
        int32_t lf1;
        int32_t want;
    } kinds[] = {{1, 0, kCopyText}, {1, 5, kTextWithBox}, {2, 0, kLayoutObject}, {3, 0, kAsset},
                 {4, 0, kCopyTextBox}, {5, 0, kLogo},        {7, 0, kTable},        {6, 0, 0},
                 {0, 0, 0}};
    // The subtype is varied only for type 1: 0 gives copy text and 5 text with box. A kind of 0
    // means the type has no node.
    for (const auto &k : kinds)
        EXPECT_EQ(GetCompTemplateNodeKind(Row(k.type, k.lf1)), k.want) << k.type << "/" << k.lf1;

    CompTemplateContext context;
    context.kvtKey = kvtKeyObj(3);
    const struct {
        const char *name;
        kypData row;
        int16_t editMode, filter;
        bool want;
    } cases[] = {
        {"type 6 never", Row(6), 1, 0, false},
        {"no variant type shows under every one", Row(2), 0, 0, true},
        {"the context's variant type", Row(2, 0, 3), 0, 0, true},
        {"another variant type", Row(2, 0, 4), 0, 0, false},
        {"briefing hidden in read mode", Row(2, 0, 0, 1), 0, 0, false},
        {"briefing shown in edit mode", Row(2, 0, 0, 1), 1, 0, true},
        {"filter 9009 takes tables", Row(7), 0, kTable, true},
        {"filter 9009 refuses layout objects", Row(2), 0, kTable, false},
        {"filter 9003 takes copy text", Row(1, 0), 0, kAnyCopyText, true},
        {"filter 9003 takes text with box", Row(1, 2), 0, kAnyCopyText, true},
        {"filter 9003 refuses a copy-text box", Row(4), 0, kAnyCopyText, false},
        {"filter 9004 refuses text with box", Row(1, 2), 0, kCopyText, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        context.editMode = c.editMode;
        context.typeFilter = c.filter;
        // The last argument applies the type filter.
        EXPECT_EQ(IsCompTemplateShown(c.row, context, true), c.want);
    }
    // The thumbnail strip leaves the type rule out.
    context.editMode = 0;
    // The same row and filter were refused above with the type rule on, so the flag alone makes
    // the difference.
    context.typeFilter = kTable;
    EXPECT_TRUE(IsCompTemplateShown(Row(2), context, false));
}

} // namespace comp_template_kinds_test
