// The texts a dialog or alert of the headless host shows, as a user reads them.
#pragma once

#include <string>

#include "platform/hostsim/ui/WidgetTree.h"

namespace plugintest {

// Every text of the window's dialog panel, translated, each followed by " | ".
inline std::string DialogTexts(IWindow *window) {
    std::string out;
    for (IControlView *widget : hostsim::ui::TreeOf(window ? window->GetDialogPanel() : nullptr)) {
        InterfacePtr<ITextControlData> data(widget, ITextControlData::kDefaultIID);
        if (!data)
            continue;
        PMString text = data->GetString();
        text.Translate();
        out += text.GetUTF8String() + " | ";
    }
    return out;
}

} // namespace plugintest
