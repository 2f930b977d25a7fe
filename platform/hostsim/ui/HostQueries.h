// What the tests set of the keyboard and the mouse, and what the small host command 0x133 ran with.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/hostsim/sdk/PMPoint.h"

namespace hostsim::ui {

void SetKeyDown(int32_t key, bool down);
void ReleaseAllKeys();
void SetCursorPosition(const PMPoint &screen);

struct Command133Run {
    bool flag = false;
    int32_t value = 0;
};
std::vector<Command133Run> &Command133Runs();

} // namespace hostsim::ui

namespace hostsim {

class ImplementationTable;
void RegisterQueryImplementations(ImplementationTable &table);

} // namespace hostsim
