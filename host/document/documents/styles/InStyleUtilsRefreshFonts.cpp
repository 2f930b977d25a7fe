// Text styles whose font families the document renews are put anew, so that the families are
// applied again.
#include "host/document/documents/common/InStyleUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/values/text/InTextStyle.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

int32_t InStyleUtils::RefreshFontStyles(const UIDRef &document, PMIID table) {
    IDataBase *db = document.GetDataBase();
    HostInterfacePtr<IDocumentState> doc(db, db ? db->GetRootUID() : kInvalidUID);
    if (!doc)
        return 0;
    const UIDRef workspace = doc->GetDocumentRef();
    IDataBase *wdb = workspace.GetDataBase();
    HostInterfacePtr<IStyleTablesHolder> prefs(wdb, workspace.GetUID());
    if (!prefs)
        return 0;
    const int32_t paragraph = table == IParagraphStyleCatalog::kDefaultIID ? 1 : 0;
    UID rootStyle = kInvalidUID;
    InterfacePtr<IStyleGroupTree> root;
    if (paragraph) {
        HostInterfacePtr<IParagraphStyleCatalog> styles(wdb, workspace.GetUID());
        if (!styles)
            return 0;
        root.reset(styles->QueryRootNode());
        rootStyle = styles->GetRootStyleUID();
    } else {
        HostInterfacePtr<ICharacterStyleCatalog> styles(wdb, workspace.GetUID());
        if (!styles)
            return 0;
        root.reset(styles->QueryRootNode());
        rootStyle = styles->GetRootStyleUID();
    }
    if (!root)
        return 0;
    UIDList found(wdb);
    root->CollectDescendants(found, ITextStyleDescription::kDefaultIID);
    for (int32_t i = 0; i < found.Length(); ++i) {
        if (found[i] == rootStyle)
            continue;
        const UIDRef style(wdb, found[i]);
        InTextStyle value;
        if (const int32_t rc = ReadTextStyle(style, value, 1))
            return rc;
        if (!HasFontToRefresh(value, style))
            continue;
        UIDRef out = style;
        if (const int32_t rc = PutTextStyle(UIDRef(db, db->GetRootUID()), value, paragraph, 1, nullptr, out))
            return rc;
    }
    return 0;
}
