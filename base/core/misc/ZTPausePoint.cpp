/*
 * Holds the calling thread at a named point for as long as a marker file can be opened, provided
 * the environment selects that point; when the marker cannot be created, the operation simply goes
 * on.
 */
#include "base/core/misc/ZTPausePoint.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace ZTPausePoint {

void Reach(const char *name) {
    const char *wanted = std::getenv("VESK_PAUSE_AT");
    const char *marker = std::getenv("VESK_PAUSE_FILE");
    if (!name || !wanted || !marker || !*marker || std::strcmp(wanted, name) != 0)
        return;
    // The name appears whole: written beside the marker and renamed into place.
    const std::string partial = std::string(marker) + ".part";
    std::FILE *file = std::fopen(partial.c_str(), "w");
    if (!file)
        return;
    std::fputs(name, file);
    // Closing flushes the buffered name, so a failed write shows here, before the rename publishes
    // the file.
    const bool written = std::fclose(file) == 0;
    if (!written || std::rename(partial.c_str(), marker) != 0)
        return;
    // Polls about every 20 ms without a time limit; the first open that fails ends the wait.
    while (std::FILE *held = std::fopen(marker, "r")) {
        std::fclose(held);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace ZTPausePoint
