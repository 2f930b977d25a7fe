/*
 * Resolves a font family name to a UID through the list queried from the preferences, then reads
 * the name back from the database to prefer an exact match.
 */
#include "host/core/InTextUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"

namespace in_text_utils_fonts {

// Empty for a null database, an invalid UID or a missing interface, so such a family equals only
// an empty name.
ZTWString FamilyName(IDataBase *db, UID family) {
    InterfacePtr<IHost3E03> face(db && family != kInvalidUID
                                     ? static_cast<IHost3E03 *>(db->Instantiate(family, IHost3E03::kDefaultIID))
                                     : nullptr);
    if (!face)
        return ZTWString();
    PMString name;
    face->GetFamilyName(name);
    return InTextUtils::ToWString(name);
}

} // namespace in_text_utils_fonts

int32_t InTextUtils::FindFontFamily(IDataBase *db, IHost2201 *prefs, const ZTWString &name, UID &family) {
    using namespace in_text_utils_fonts;
    family = kInvalidUID;
    InterfacePtr<IHost3E04> list(prefs ? static_cast<IHost3E04 *>(prefs->QueryInterface(IHost3E04::kDefaultIID))
                                       : nullptr);
    if (!list)
        return 0;
    family = list->FindFamily(ToPMString(name), PMString(), 1);
    if (family == kInvalidUID)
        return 0;
    if (FamilyName(db, family) == name)
        return 1;
    // The list's lookup may answer a family whose name differs in letter case: an exact one wins.
    for (int32_t i = 0; i < list->CountFamilies(); ++i) {
        const UID other = list->GetFamilyUID(i);
        // Without an exact match the lookup's answer stays: if "arial" was answered by "Arial" and
        // no family is spelled "arial", that UID is kept and the result is still 1.
        if (other != kInvalidUID && FamilyName(db, other) == name) {
            family = other;
            break;
        }
    }
    return 1;
}
