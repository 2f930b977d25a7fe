// Answers the system's pop-up menus from a test's queue (platform/sys/PopupMenu.h) and records every
// menu shown with its owner window; a menu shown with no answer queued fails the test.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "platform/sys/PopupMenu.h"

namespace testsupport {

class PopupMenuScript {
public:
    struct Shown {
        void *owner;
        std::vector<psys::PopupMenuItem> items;
    };

    PopupMenuScript() {
        psys::SetPopupMenuHook([this](void *owner, const std::vector<psys::PopupMenuItem> &items) -> uint32_t {
            shown.push_back({owner, items});
            if (fAnswers.empty()) {
                ADD_FAILURE() << "a pop-up menu of " << items.size() << " items was shown with no answer queued";
                return 0;
            }
            uint32_t command = fAnswers.front();
            fAnswers.pop_front();
            return command;
        });
    }
    ~PopupMenuScript() { psys::SetPopupMenuHook({}); }
    PopupMenuScript(const PopupMenuScript &) = delete;
    PopupMenuScript &operator=(const PopupMenuScript &) = delete;

    // The next menu chooses the item with that command; 0 dismisses it.
    void Answer(uint32_t command) { fAnswers.push_back(command); }

    std::vector<Shown> shown;

private:
    std::deque<uint32_t> fAnswers;
};

} // namespace testsupport
