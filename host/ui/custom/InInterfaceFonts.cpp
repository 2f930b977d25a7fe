#include "host/ui/custom/InInterfaceFonts.h"

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/Session.h"

InInterfaceFonts::InInterfaceFonts(double size) : regularInfo(FontName(), size, 0), boldInfo(FontName(), size, 1) {
    InterfacePtr<IFontMgr> fonts(GetExecutionContextSession(), IFontMgr::kDefaultIID);
    if (!fonts)
        return;
    regular.reset(fonts->QueryFont(FontName(), 0, 0x40000000, 0.7, 0));
    bold.reset(fonts->QueryFont(FontName(), 2, 0x40000000, 0.7, 0));
}

PMString InInterfaceFonts::FontName() {
    return PMString("Tahoma", PMString::kNoTranslate);
}

void InInterfaceFonts::Show(IGraphicsPort *port, double x, double y, const PMString &text) {
    port->show(x, y, text.CharCount(), text.GrabUTF16Buffer(), 1, 0, 0);
}

std::vector<std::u16string> InInterfaceFonts::SplitWords(const std::u16string &text) {
    std::vector<std::u16string> words(1);
    for (char16_t c : text) {
        if (c == u' ')
            words.emplace_back();
        else
            words.back().push_back(c);
    }
    return words;
}
