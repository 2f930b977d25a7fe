// The two-list layout of the template copy tabs: a label over each list, the available and the
// selected list, and the four buttons (add, remove, select all, remove all).
#pragma once

#include <cstdint>

class IxButton;
class IxListBox;
class IxWindow;

struct TemplCopyTwoListLayout {
    int32_t labelIds[2];
    int32_t labelTexts[2];
    int32_t listIds[2];
    int32_t buttonIds[4];
    int32_t buttonTexts[4];
    int32_t oneText;
    int32_t manyText;
};

// Creates the controls in the window and attaches them. When one cannot be made or attached, the
// error is shown and both lists are left null.
void CreateTemplCopyTwoLists(IxWindow *window, const TemplCopyTwoListLayout &layout, IxListBox *&available,
                             IxListBox *&selected, IxButton *(&buttons)[4]);
