// The names the host shows for its built-in text styles, in its user-interface language.
#pragma once

#include <cstdint>
#include <string>

namespace hostsim {

class TextStyleNames {
public:
    // The host's user-interface language (the plug-in's language ids; 3 until set). One setting
    // for the whole process, as the host has one interface.
    static void SetInterfaceLanguage(int32_t language);
    static int32_t InterfaceLanguage();
    // The displayed form of a text style's stored name: the root styles and the basic paragraph
    // style in the interface language, every other name as stored.
    static std::u16string DisplayName(const std::u16string &stored);
};

} // namespace hostsim
