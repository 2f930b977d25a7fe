#include "host/document/documents/common/InStyleUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InTextUtils.h"
#include "host/values/text/InTextStyle.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeIdName.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/Session.h"

namespace in_style_utils_fonts {

// The attribute classes that name a font family, in the order they are looked at.
constexpr int32_t kFontFamilyIds[] = {0x1B2B, 0x424A, 0x4233, 0x1A413, 0x1A415};

// The document's font renewed (0x12) while the session's font of that name is usable (0x1).
constexpr int32_t kDocumentRenewed = 0x12;
constexpr int32_t kSessionUsable = 0x1;

} // namespace in_style_utils_fonts

bool InStyleUtils::HasFontToRefresh(const InTextStyle &style, const UIDRef &host) {
    using namespace in_style_utils_fonts;
    IDataBase *db = host.GetDataBase();
    if (!db)
        return false;
    for (const int32_t id : kFontFamilyIds) {
        const IxAttribute *attribute = style.FindAttribute(id);
        if (!attribute || attribute->GetType() != IxAttributeType::IdName)
            continue;
        const UID uid = static_cast<UID>(static_cast<const IxAttributeIdName *>(attribute)->GetNumber());
        InterfacePtr<IFontFamilyDescription> family(
            uid != kInvalidUID
                ? static_cast<IFontFamilyDescription *>(db->Instantiate(uid, IFontFamilyDescription::kDefaultIID))
                : nullptr);
        if (!family)
            continue;
        PMString name;
        family->GetFamilyName(name);
        InterfacePtr<IFontMgr> sessionFonts(GetExecutionContextSession(), IFontMgr::kDefaultIID);
        InterfacePtr<IPMFont> sessionFont(sessionFonts ? sessionFonts->QueryFontStyled(name, 2.0, 2, 0) : nullptr);
        if (!sessionFont)
            continue;
        HostInterfacePtr<IFontMgr> documentFonts(
            static_cast<IFontMgr *>(db->Instantiate(db->GetRootUID(), IFontMgr::kDefaultIID)));
        InterfacePtr<IPMFont> documentFont(documentFonts ? documentFonts->QueryFontScaled(name, 2.0, 0.7, 0) : nullptr);
        if (!documentFont)
            continue;
        if ((documentFont->GetFontStatus() & kDocumentRenewed) != 0 &&
            (sessionFont->GetFontStatus() & kSessionUsable) != 0)
            return true;
    }
    return false;
}
