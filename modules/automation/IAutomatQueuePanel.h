// The automation queue palette as the user-interface module drives it: the engine's palette
// refresh reloads the listed queue rows. The module looks the palette up by its window id for
// each call and does nothing when it is not there.
#pragma once

#include <cstdint>

class IAutomatQueuePanel {
public:
    virtual ~IAutomatQueuePanel() = default;

    // With applyHook the job types again and the filter kept; then the rows anew while shown,
    // the selection kept for rows still listed. 0 or the first error of the reads.
    [[nodiscard]] virtual int32_t Refresh(int32_t applyHook) = 0;
};
