#include "modules/compui/CompSelectDialogViews.h"

#include "modules/compui/DlgComponentHistory.h"

#include <string>

const char *CompSelectDialogViewResources() {
    // The history dialog's view goes with them: the element list opens it.
    static const std::string joined = std::string(CompSelectViewResources()) + CompHistoryViewResources();
    return joined.c_str();
}
