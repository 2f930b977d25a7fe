// The system's print dialog. There is no window here: a test hook answers, or else the setting
// PRINT_DIALOG, as "cancel" or "ok" followed by any of ";from=N", ";to=N", ";copies=N",
// ";selection" (e.g. "ok;from=2;to=3;copies=2"). Without either the user is taken to have
// cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/sys/DrawingSurface.h"

namespace psys {

// Flag bits of the request and the answer.
constexpr uint32_t kPrintSelection = 0x1;        // the selection is (to be) printed
constexpr uint32_t kPrintPageRange = 0x2;        // a page range is (to be) printed
constexpr uint32_t kPrintNoSelection = 0x4;      // the selection choice is disabled
constexpr uint32_t kPrintNoPageRange = 0x8;      // the page-range choice is disabled
constexpr uint32_t kPrintReturnsSurface = 0x100; // the dialog hands back the printer's surface

struct PrintDialogRequest {
    uint32_t flags = 0;
    uint16_t fromPage = 0;
    uint16_t toPage = 0;
    uint16_t minPage = 0;
    uint16_t maxPage = 0;
    uint16_t copies = 1;
};

struct PrintDialogAnswer {
    uint32_t flags = 0; // the request's flags as the user left them
    uint16_t fromPage = 0;
    uint16_t toPage = 0;
    uint16_t copies = 1;
    // The chosen printer's surface; left empty, the caller opens the default printer.
    std::unique_ptr<DrawingSurface> surface;
};

// Fills the answer from the request and returns true when the user confirmed.
using PrintDialogHook = std::function<bool(const PrintDialogRequest &request, PrintDialogAnswer &answer)>;

bool ShowPrintDialog(const PrintDialogRequest &request, PrintDialogAnswer &answer);

// An empty hook removes it (tests).
void SetPrintDialogHook(PrintDialogHook hook);

} // namespace psys
