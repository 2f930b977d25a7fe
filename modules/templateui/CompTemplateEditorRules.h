// The component-template editor's decisions that do not need its widgets: which tabs a mode and
// component type give, the title of each mode, and which names the general tab accepts.
#pragma once

#include <cstdint>

class LBArray2;
class ZTWString;

// The editor's modes.
constexpr int32_t kCompTemplateEditorNew = 1;
constexpr int32_t kCompTemplateEditorEdit = 2;
constexpr int32_t kCompTemplateEditorRead = 4;
constexpr int32_t kCompTemplateEditorFormats = 8;

// The tabs of one editor run; limitsFlag is what the text-limit tab receives.
struct CompTemplateEditorTabs {
    bool image = false;
    bool copyTexts = false;
    bool limits = false;
    bool limitsFlag = false;
    bool overflow = false;
    bool placeholderFormats = false;
    bool general = false;
};

// type is kyptyps (0 while a new template's type is not known yet); limitsInUse is the
// text-limit module's switch, false while the module is absent.
[[nodiscard]] CompTemplateEditorTabs GetCompTemplateEditorTabs(int32_t mode, int32_t type, bool limitsInUse);

// The title's text id of the mode; 0 for no title.
[[nodiscard]] int32_t GetCompTemplateEditorTitle(int32_t mode);

// The most characters kypbezc holds; a name that long is accepted, as Duplicate gives one.
constexpr int32_t kCompTemplateNameMaxLength = 80;
constexpr int32_t kCompTemplateNameMinLength = 3;

// 3 to 80 characters (UTF-16 units), and not the name of another component template of the
// template document (exact comparison) unless it is the name the template had.
[[nodiscard]] bool IsCompTemplateNameAcceptable(const ZTWString &name, const LBArray2 &documentNames,
                                                const ZTWString &initialName);
