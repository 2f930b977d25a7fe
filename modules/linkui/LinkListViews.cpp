#include "modules/linkui/LinkListViews.h"

namespace link_list_views {

// The links of the current element below the delete button.
constexpr const char kViews[] =
    "view 30130\n"
    "panel 0xAD54A class 0xAD003 frame 0 0 300 200 text \"Links list\"\n"
    "  imagebutton 0xAD516 frame 2 0 24 22\n"
    "  panel 0xAD515 class 0xAD001 frame 0 24 300 200\n";

} // namespace link_list_views

const char *LinkListViewResources() {
    return link_list_views::kViews;
}
