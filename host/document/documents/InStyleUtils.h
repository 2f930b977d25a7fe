// Object styles on the host, as the interchange names them.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "host/values/layout/InObjectStyle.h"
#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/UIDRef.h"

class InStyleUtils {
public:
    // Maps one of the three built-in object style names between English and the current
    // interface language (toInterfaceLanguage set: English to local, clear: back). The result
    // starts as the name; 1 when a row of the language matched (case-insensitive), else 0.
    static int32_t MapBuiltInObjectStyleName(const ZTWString &name, int32_t toInterfaceLanguage, ZTWString &result);
    // The style's name in host form (groups joined by U+E00B); empty when it cannot be had.
    static void GetObjectStyleName(ZTWString &name, const UIDRef &style);
    // The object style of the escaped name in the document of any of its objects; kInvalidUID when none.
    static UID FindObjectStyle(const UIDRef &document, const ZTWString &name);
    // Not empty, begins with "[" and ends with "]".
    static bool IsBracketedName(const ZTWString &name);
    // Brings the style's enabled categories to the value's: host ids the value lacks are
    // disabled, the value's ids the host lacks enabled, the rest left as they are. Nothing
    // without the style's category list.
    static void WriteObjectStyleCategories(IPMUnknown *style, const InObjectStyle &value);
    // Appends the style's enabled categories, in the host's order, to the value's; 0x90002
    // without the style's category list, so that a read stopped here does not look complete.
    [[nodiscard]] static int32_t ReadObjectStyleCategories(IPMUnknown *style, InObjectStyle &value);
    // The story options, only when the value's categories enable them and the style has them;
    // options that are all defaults are not written.
    static void WriteObjectStyleStoryOptions(IPMUnknown *style, const InObjectStyle &value);
    static void ReadObjectStyleStoryOptions(IPMUnknown *style, InObjectStyle &value);
    // The anchored object and contour options, on the same terms as the story options.
    static void WriteObjectStyleAnchoredOptions(IPMUnknown *style, const InObjectStyle &value);
    static void ReadObjectStyleAnchoredOptions(IPMUnknown *style, InObjectStyle &value);
    static void WriteObjectStyleTextWrap(IPMUnknown *style, const InObjectStyle &value);
    static void ReadObjectStyleTextWrap(IPMUnknown *style, InObjectStyle &value);
    static void WriteObjectStyleContourOptions(IPMUnknown *style, const InObjectStyle &value);
    static void ReadObjectStyleContourOptions(IPMUnknown *style, InObjectStyle &value);
};
