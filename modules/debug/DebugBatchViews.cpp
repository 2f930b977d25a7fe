#include "modules/debug/DebugBatchViews.h"

namespace {

// A palette panel (class 0xAD003) embedded in the batch chooser's tab control, like its list of
// chosen documents.
constexpr const char kViews[] = "view 30171\n"
                                "panel 0xAD542 class 0xAD003 frame 0 0 610 338 text \"Job settings\"\n"
                                "  statictext 0xAD5E0 frame 10 10 150 30 text \"Job type\"\n"
                                "  popup 0xAD5E1 frame 155 10 455 30\n"
                                "  statictext 0xAD5E2 frame 10 40 150 60 text \"Job setting\"\n"
                                "  popup 0xAD5E3 frame 155 40 455 60\n"
                                "  checkbox 0xAD5E4 frame 10 75 455 95 text "
                                "\"Collect selected documents into one PDF\"\n";

} // namespace

const char *DebugBatchViewResources() {
    return kViews;
}
