// The link list's panel among the plug-in's view resources: its list and its delete button.
#include "modules/linkui/PalLinkList.h"
#include "platform/hostsim/ui/ViewResource.h"
#include "plugin/PlugInViewResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace link_list_views_test {

// The panel is looked up by resource id, then the two widgets by id among the root's direct
// children; a widget nested deeper would not be found.
TEST(LinkListViews, ThePlugInsViewResourcesCarryTheLinkListWithItsListAndButton) {
    hostsim::ViewResourceSet views;
    std::string error;
    // The parser's message ends up in error, so a malformed resource shows its reason in the
    // failure output.
    ASSERT_TRUE(views.Parse(PlugInViewResources(), error)) << error;
    const hostsim::ViewResource *view = views.Find(PalLinkList::kResourceId, 0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->root.id, static_cast<WidgetID>(PalLinkList::kWindowId));
    std::vector<std::string> kinds;
    for (const WidgetID id : {view_pal_link_list::kListBoxId, view_pal_link_list::kDeleteId}) {
        const hostsim::ViewWidget *found = nullptr;
        for (const hostsim::ViewWidget &child : view->root.children)
            if (child.id == static_cast<WidgetID>(id))
                found = &child;
        ASSERT_NE(found, nullptr) << id;
        kinds.push_back(found->kind);
    }
    // The kinds stand in the order the ids were searched: list box first, delete button second.
    EXPECT_EQ(kinds, (std::vector<std::string>{"panel", "imagebutton"}));
}

} // namespace link_list_views_test
