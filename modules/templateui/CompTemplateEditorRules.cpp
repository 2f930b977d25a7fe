/*
 * Derives a tab set and a title id from the editor's mode, and checks a typed template name. The
 * functions keep no state: each result depends on the arguments alone. A mode outside the four
 * constants gives no tabs and title 0.
 */
#include "modules/templateui/CompTemplateEditorRules.h"

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"

CompTemplateEditorTabs GetCompTemplateEditorTabs(int32_t mode, int32_t type, bool limitsInUse) {
    CompTemplateEditorTabs tabs;
    const bool created = mode == kCompTemplateEditorNew;
    const bool edited = mode == kCompTemplateEditorEdit || mode == kCompTemplateEditorRead;
    // Type 0 is still open, so a new template gets image, copy texts and overflow together. Once
    // the type is fixed at 3, editing shows image but neither of the other two.
    if (created) {
        tabs.image = type == 0 || type == 3;
        tabs.copyTexts = type == 0 || type == 4;
        tabs.limits = true;
        tabs.limitsFlag = limitsInUse && (type == 0 || type == 1 || type == 2);
    } else if (edited) {
        tabs.image = type == 3;
        tabs.copyTexts = type == 4;
        tabs.limits = true;
        tabs.limitsFlag = limitsInUse && (type == 1 || type == 2);
    }
    tabs.overflow = (created || edited) && (type == 0 || type == 1 || type == 4);
    tabs.placeholderFormats =
        created || mode == kCompTemplateEditorRead || mode == kCompTemplateEditorFormats;
    tabs.general = created || edited;
    return tabs;
}

int32_t GetCompTemplateEditorTitle(int32_t mode) {
    switch (mode) {
    case kCompTemplateEditorNew:
        return 0x606A4;
    case kCompTemplateEditorEdit:
        return 0x606A5;
    case kCompTemplateEditorRead:
        return 0x606A6;
    case kCompTemplateEditorFormats:
        return 0x606A7;
    default:
        return 0;
    }
}

bool IsCompTemplateNameAcceptable(const ZTWString &name, const LBArray2 &documentNames, const ZTWString &initialName) {
    const int32_t length = name.GetLength();
    if (length < kCompTemplateNameMinLength || length > kCompTemplateNameMaxLength)
        return false;
    // Tested before the list, which may hold the template's own name: unchanged, it would
    // otherwise count as taken. The length check still applies to it.
    if (name == initialName)
        return true;
    // Exact units, whatever order the list is kept in.
    for (int32_t i = 0; i < documentNames.GetCount(); ++i)
        if (*documentNames.GetTextAt(i) == name)
            return false;
    return true;
}
