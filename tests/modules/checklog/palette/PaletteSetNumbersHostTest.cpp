// The palettes of corrections, document check, text limits and links on the headless host: each is
// in the palette set under its number with its title, so that a perspective lists, shows and hides
// it.
#include "ix/core/IxControlConfig.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxPalleteUtils.h"
#include "modules/checklog/LogListViews.h"
#include "modules/checklog/PalLogList.h"
#include "modules/linkui/LinkListViews.h"
#include "modules/linkui/PalLinkList.h"
#include "modules/textlimits/LimitTextViews.h"
#include "modules/textlimits/PalLimitText.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace palette_set_numbers_host_test {

TEST(PaletteSetNumbersHostTest, TheLimitLinkAndCheckPalettesAreInThePaletteSetUnderTheirNumbers) {
    uidialoghost::AppDialogHost ui{
        std::initializer_list<const char *>{LimitTextViewResources(), LinkListViewResources(), LogListViewResources()}};
    ui.app.texts[PalLimitText::kTitleTextId] = u"Limit Text";
    ui.app.texts[PalLinkList::kTitleTextId] = u"Links list";
    ui.app.texts[PalLogList::kTitleTextId] = u"Document check";
    std::unique_ptr<PalLimitText> limits(new PalLimitText(ui.app));
    std::unique_ptr<PalLinkList> links(new PalLinkList(ui.app));
    std::unique_ptr<PalLogList> checks(new PalLogList(ui.app));
    IxPaletteSetConfig set;
    ASSERT_EQ(IxPalleteUtils::FillPaletteSetConfig(set), 0);
    const struct {
        int32_t number;
        int32_t windowId;
        const char *title;
    } cases[] = {{69, PalLimitText::kWindowId, "Limit Text"},
                 {4, PalLinkList::kWindowId, "Links list"},
                 {13, PalLogList::kWindowId, "Document check"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        const IxPaletteConfig *entry = set.FindPalette(c.number);
        ASSERT_NE(entry, nullptr) << "the palette is in the set under its number";
        EXPECT_EQ(testsupport::Narrow(entry->GetName()), c.title);
        EXPECT_EQ(entry->GetVisible(), 1);
    }
}

// The limit palette's tool and face buttons carry no palette action: the set's entry for the
// palette lists none of them, so that the set can neither name nor hide them.
TEST(PaletteSetNumbersHostTest, TheLimitPalettesButtonsAreNoEntriesOfTheSet) {
    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{LimitTextViewResources()}};
    ui.app.texts[PalLimitText::kTitleTextId] = u"Limit Text";
    std::unique_ptr<PalLimitText> limits(new PalLimitText(ui.app));
    ASSERT_NE(limits->GetImpl(), nullptr);
    limits->GetImpl()->CreateControls();
    limits->GetImpl()->InitControls();
    IxControl *face = limits->GetControlManager().FindControl(view_pal_limit_text::kPlainFace);
    ASSERT_NE(face, nullptr) << "the palette has its buttons";
    IxPaletteSetConfig set;
    ASSERT_EQ(IxPalleteUtils::FillPaletteSetConfig(set), 0);
    IxPaletteConfig *entry = set.FindPalette(PalLimitText::kConfigId);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetControls().GetCount(), 0);
    // A set that hides an action 0 leaves them shown.
    auto *hidden = new IxControlConfig(ZTWString(u"none"), 0, 0, 0, 0);
    ASSERT_EQ(entry->GetControls().Add(hidden), 0);
    EXPECT_TRUE(IxPalleteUtils::IsGranted(*face, *entry));
    EXPECT_TRUE(IxPalleteUtils::IsGranted(
        *limits->GetControlManager().FindControl(view_pal_limit_text::kLimitToolButton), *entry));
}

} // namespace palette_set_numbers_host_test
