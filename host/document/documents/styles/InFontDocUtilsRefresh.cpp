// After a document was opened: the font families it lacks but the application has are renewed,
// then its text styles and stories take them up.
#include "base/core/string/ZTWString.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InFontUtils.h"
#include "host/document/documents/common/InFontDocUtils.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/Session.h"

namespace in_font_utils_refresh {

// Missing or substituted in the document; usable in the application.
constexpr int32_t kDocumentLacks = 0x12;
constexpr int32_t kApplicationHas = 0x1;

} // namespace in_font_utils_refresh

// Answers 0 also when the document, its workspace, the family list or a font manager cannot be
// reached; no family, style or story is touched then. An error can come from the style and story
// steps at the end alone.
int32_t InFontDocUtils::RefreshDocumentFonts(const IxUIDRef &document) {
    namespace refresh = in_font_utils_refresh;
    const UIDRef ref = IxUIDRefToUIDRef(document);
    IDataBase *db = ref.GetDataBase();
    const UID root = db ? db->GetRootUID() : kInvalidUID;
    HostInterfacePtr<IDocumentState> doc(db, root);
    InterfacePtr<IFontMgr> applicationFonts(GetExecutionContextSession(), IFontMgr::kDefaultIID);
    if (!doc || !applicationFonts)
        return 0;
    // GetDocumentRef names the workspace. The family list and the UIDs in it belong to the
    // workspace's database, not necessarily to db.
    const UIDRef workspace = doc->GetDocumentRef();
    HostInterfacePtr<IFontFamilyRoster> list(workspace.GetDataBase(), workspace.GetUID());
    HostInterfacePtr<IFontMgr> documentFonts(db, root);
    if (!list || !documentFonts)
        return 0;
    // Backwards, because families are removed inside the loop: taking out number 3 moves none of 0
    // to 2, which are still to come.
    for (int32_t i = list->CountFamilies() - 1; i >= 0; --i) {
        const UID uid = list->GetFamilyUID(i);
        HostInterfacePtr<IFontFamilyDescription> family(workspace.GetDataBase(), uid);
        if (!family)
            continue;
        PMString name;
        family->GetFamilyName(name);
        InterfacePtr<IPMFont> application(applicationFonts->QueryFontScaled(name, 2.0, 0.7, 0));
        InterfacePtr<IPMFont> own(documentFonts->QueryFontScaled(name, 2.0, 0.7, 0));
        if (!application || !own)
            continue;
        // One of the two bits in 0x12 is enough: a document status of 0x10 passes this test, a
        // status of 0x1 does not.
        if ((own->GetFontStatus() & refresh::kDocumentLacks) == 0 ||
            (application->GetFontStatus() & refresh::kApplicationHas) == 0)
            continue;
        list->RemoveFamily(uid);
        (void)list->AddFamilyByName(name);
    }
    // Paragraph styles, then character styles, then stories; the first error skips the steps after
    // it.
    const UIDRef rootRef(db, root);
    if (const int32_t rc = InStyleUtils::RefreshFontStyles(rootRef, IParagraphStyleCatalog::kDefaultIID))
        return rc;
    if (const int32_t rc = InStyleUtils::RefreshFontStyles(rootRef, ICharacterStyleCatalog::kDefaultIID))
        return rc;
    return InTextDocUtils::RepointStoryFonts(rootRef);
}
