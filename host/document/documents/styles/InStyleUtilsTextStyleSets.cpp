#include "host/document/documents/common/InStyleUtils.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/text/InTextStyle.h"
#include "host/values/text/IxStyleInImpl.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxStyle.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/sys/Memory.h"

namespace in_style_utils_text_style_sets {

// The text style of an array element; null for an element of another kind.
const InTextStyle *StyleAt(const ZTPtrArr &styles, int32_t index) {
    const auto *handle = static_cast<const IxStyle *>(styles.GetAt(index));
    const IxStyleInImpl *impl = handle ? IxStyleInImpl::Of(*handle) : nullptr;
    return impl ? &impl->GetStyle() : nullptr;
}

bool SameName(const ZTWString &a, const ZTWString &b) {
    if (a.GetLength() != b.GetLength())
        return false;
    for (int32_t i = 0; i < a.GetLength(); ++i) {
        if (a.GetAt(i) != b.GetAt(i))
            return false;
    }
    return true;
}

// The document's workspace reference, when the document, its workspace and its 0x2201 exist.
bool WorkspaceOf(const IxUIDRef &document, UIDRef &workspace) {
    const UIDRef ref = IxUIDRefToUIDRef(document);
    IDataBase *db = ref.GetDataBase();
    HostInterfacePtr<IDocumentState> doc(db, db ? ref.GetUID() : kInvalidUID);
    if (!doc)
        return false;
    workspace = doc->GetDocumentRef();
    HostInterfacePtr<IStyleTablesHolder> prefs(workspace.GetDataBase(), workspace.GetUID());
    return prefs.Get() != nullptr;
}

// Readies the workspace's styles of the kind; the host's answer is not looked at. False when the
// host lacks the command or its data: then no style is put.
bool RunStyleKindCommand(const UIDRef &workspace, int32_t paragraph) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_225));
    if (!command)
        return false;
    command->SetItemList(UIDList(workspace));
    InterfacePtr<ITextStyleSetCmdData> data(
        static_cast<ITextStyleSetCmdData *>(command->QueryInterface(ITextStyleSetCmdData::kDefaultIID)));
    if (!data)
        return false;
    data->Set(paragraph ? hostid::kClass_236 : hostid::kClass_235, kInvalidUID, AttributeBossList::kNil_shared_ptr);
    ZTDiscard(InCmdRunner::Process(command.get(), 0),
              "the runner logs a failure; the caller has nothing to do about it");
    return true;
}

// Puts the array's style of that name first when the document lacks it and it is not done yet.
int32_t PutDependency(const IxUIDRef &document, IDataBase *db, const ZTPtrArr &styles, const InTextStyle &style,
                      const ZTWString &name, IxLayObjErrHandler *context, ZTKeyArr &done) {
    if (name.IsEmpty() || SameName(name, style.name))
        return 0;
    const int32_t paragraph = style.isParagraphStyle != 0 ? 1 : 0;
    if (InStyleUtils::FindTextStyle(db, name, paragraph, 0) != kInvalidUID)
        return 0;
    const int32_t j = InStyleUtils::FindTextStyleIndex(name, styles, paragraph);
    if (j < 0 || done.Find(j) >= 0)
        return 0;
    if (const int32_t rc = done.Add(j); rc != 0)
        return rc;
    return InStyleUtils::PutTextStyleInOrder(document, styles, j, context, done);
}

// The top-level groups of a style tree root: a child with 0x218 is a style.
int32_t ReadGroupsBelow(IStyleGroupTree *root, IDataBase *db, InStyleGroup &into) {
    for (int32_t i = 0; i < root->GetChildCount(); ++i) {
        const UID child = root->GetChildUID(i);
        if (HostInterfacePtr<ITextStyleDescription>(db, child))
            continue;
        InStyleGroup *group = psys::New<InStyleGroup>();
        if (!group)
            continue;
        if (const int32_t rc = into.subGroups.Add(group); rc != 0) {
            psys::Delete(group);
            return rc;
        }
        if (const int32_t rc = InStyleUtils::ReadStyleGroups(UIDRef(db, child), *group); rc != 0)
            return rc;
    }
    return 0;
}

} // namespace in_style_utils_text_style_sets

int32_t InStyleUtils::PutTextStyles(const IxUIDRef &document, int32_t paragraph, const ZTPtrArr &styles,
                                    IxLayObjErrHandler *context) {
    using namespace in_style_utils_text_style_sets;
    int16_t tools = IxLayoutUtils::GetActiveToolKinds();
    int32_t result = 0;
    UIDRef workspace;
    if (WorkspaceOf(document, workspace) && RunStyleKindCommand(workspace, paragraph)) {
        if (tools != 1)
            tools = IxLayoutUtils::SwitchTool(1);
        ZTKeyArr done;
        for (int32_t i = 0; i < styles.GetCount() && result == 0; ++i) {
            const InTextStyle *style = StyleAt(styles, i);
            if (!style || done.Find(i) >= 0 || (style->isParagraphStyle != 0 ? 1 : 0) != (paragraph != 0 ? 1 : 0))
                continue;
            result = PutTextStyleInOrder(document, styles, i, context, done);
        }
    }
    if (tools != 1)
        (void)IxLayoutUtils::SwitchTool(tools);
    return result;
}

int32_t InStyleUtils::PutTextStyleInOrder(const IxUIDRef &document, const ZTPtrArr &styles, int32_t index,
                                          IxLayObjErrHandler *context, ZTKeyArr &done) {
    using namespace in_style_utils_text_style_sets;
    if (done.Find(index) < 0) {
        if (const int32_t rc = done.Add(index); rc != 0)
            return rc;
    }
    const InTextStyle *style = StyleAt(styles, index);
    UIDRef workspace;
    if (!style || !WorkspaceOf(document, workspace))
        return 0;
    const UIDRef ref = IxUIDRefToUIDRef(document);
    if (const int32_t rc =
            PutDependency(document, ref.GetDataBase(), styles, *style, style->baseStyleName, context, done);
        rc != 0)
        return rc;
    if (const int32_t rc =
            PutDependency(document, ref.GetDataBase(), styles, *style, style->nextStyleName, context, done);
        rc != 0)
        return rc;
    UIDRef out;
    return PutTextStyle(ref, *style, style->isParagraphStyle != 0 ? 1 : 0, 1, context, out);
}

int32_t InStyleUtils::FindTextStyleIndex(const ZTWString &name, const ZTPtrArr &styles, int32_t paragraph) {
    using namespace in_style_utils_text_style_sets;
    for (int32_t i = 0; i < styles.GetCount(); ++i) {
        const InTextStyle *style = StyleAt(styles, i);
        if (style && (style->isParagraphStyle != 0 ? 1 : 0) == (paragraph != 0 ? 1 : 0) && SameName(style->name, name))
            return i;
    }
    return -1;
}

int32_t InStyleUtils::ReadTextStyleGroups(const UIDRef &workspace, int32_t paragraph, InStyleGroup &root) {
    using namespace in_style_utils_text_style_sets;
    IDataBase *db = workspace.GetDataBase();
    InterfacePtr<IStyleGroupTree> node;
    if (paragraph) {
        if (HostInterfacePtr<IParagraphStyleCatalog> table{db, workspace.GetUID()})
            node.reset(table->QueryRootNode());
    } else if (HostInterfacePtr<ICharacterStyleCatalog> table{db, workspace.GetUID()}) {
        node.reset(table->QueryRootNode());
    }
    if (!node)
        return 0;
    return ReadGroupsBelow(node.get(), db, root);
}

int32_t InStyleUtils::PutTextStyleGroups(const UIDRef &workspace, int32_t paragraph, const InStyleGroup &root) {
    return PutTextStyleGroupArr(workspace, paragraph, root.subGroups);
}
