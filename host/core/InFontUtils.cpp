/*
 * Lists font families and the usable faces of one family from the session's font manager. Both
 * methods empty the list first and answer 0 with an empty list when there is no font manager. The
 * key stored beside a name is the font manager's own index, not the position in the list.
 */
#include "host/core/InFontUtils.h"

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "host/core/InTextUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/Session.h"

namespace in_font_utils {

constexpr int32_t kUsable = 1;

} // namespace in_font_utils

int32_t InFontUtils::GetFontFamilies(LBArray2 &list) {
    list.Clear();
    InterfacePtr<IFontMgr> fonts(GetExecutionContextSession(), IFontMgr::kDefaultIID);
    if (!fonts)
        return 0;
    const int32_t count = fonts->GetNumFontFamilies();
    for (int32_t i = 0; i < count; ++i) {
        // A failed append throws away the names gathered so far, so a caller gets the complete
        // list or none.
        if (const int32_t rc = list.Add(InTextUtils::ToWString(fonts->GetFontFamilyName(i)), i)) {
            list.Clear();
            return rc;
        }
    }
    return 0;
}

int32_t InFontUtils::GetFontStyles(const ZTWString &family, LBArray2 &list) {
    list.Clear();
    if (family.IsEmpty())
        return 0;
    InterfacePtr<IFontMgr> fonts(GetExecutionContextSession(), IFontMgr::kDefaultIID);
    if (!fonts)
        return 0;
    const int32_t count = fonts->GetNumFontFamilies();
    int32_t found = -1;
    // The search stops at the first match, so a second family of the same name is not reached.
    for (int32_t i = 0; i < count && found < 0; ++i) {
        // Same length and the same code units: no case folding.
        if (InTextUtils::ToWString(fonts->GetFontFamilyName(i)) == family)
            found = i;
    }
    if (found < 0)
        return 0;
    const int32_t faces = fonts->GetNumFaces(found);
    for (int32_t j = 0; j < faces; ++j) {
        InterfacePtr<IPMFont> face(fonts->QueryFace(found, j, 0, 0.7, 0));
        // Skipped faces leave gaps in the keys: with faces 0, 1 and 2 and face 1 unusable, the
        // list holds keys 0 and 2.
        if (!face || face->GetFontStatus() != in_font_utils::kUsable)
            continue;
        if (const int32_t rc = list.Add(InTextUtils::ToWString(face->GetFaceName()), j)) {
            list.Clear();
            return rc;
        }
    }
    return 0;
}
