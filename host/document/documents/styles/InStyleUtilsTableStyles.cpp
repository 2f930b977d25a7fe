#include <algorithm>
#include <vector>

#include "base/core/object/ZTErrors.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/text/InCellStyle.h"
#include "host/values/text/InTableStyle.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxAttribute.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/hostsim/sdk/VirtualKey.h"
#include "platform/sys/Memory.h"

namespace in_style_utils_table_styles {

using Names = InStyleUtils::SpecialStyleName;

// The names under which the host shows its built-in styles in other interface languages; the
// local names are the host's own, blanks and missing brackets included.
constexpr Names kCellNames[] = {
    {u"[None]", u"[Ohne]", 2}, {u"[None]", u"[Sans]", 4}, {u"[None]", u"[Ei mit\u00E4\u00E4n]", 8},
    {u"[None]", u"Ingen", 10}, {u"[None]", u"Geen", 11},  {u"[None]", u"Inget", 9},
    {nullptr, nullptr, 0},
};
constexpr Names kTableNames[] = {
    {u"[No Table Style]", u"[Kein Tabellenformat]", 2},
    {u"[None]", u"[Ohne]", 2},
    {u"[Basic Table]", u"[Einfache Tabelle]", 2},
    {u"[No Table Style]", u"[Aucun style  de tableau]", 4},
    {u"[None]", u"[Sans]", 4},
    {u"[Basic Table]", u"[Tableau simple]", 4},
    {u"[No Table Style]", u"[Ei taulukkotyyli\u00E4]", 8},
    {u"[None]", u"[Ei mit\u00E4\u00E4n]", 8},
    {u"[Basic Table]", u"[Perustaulukko]", 8},
    {u"[No Table Style]", u"[Intet tabelformat]", 10},
    {u"[None]", u"Ingen", 10},
    {u"[Basic Table]", u"[Grundl\u00E6ggende tabel]", 10},
    {u"[No Table Style]", u"[Geen tabelstijl]", 11},
    {u"[None]", u"Geen", 11},
    {u"[Basic Table]", u"[Basistabel]", 11},
    {u"[No Table Style]", u"[Inget tabellformat]", 9},
    {u"[None]", u"Inget", 9},
    {u"[Basic Table]", u"[Grundl\u00E4ggande tabell]", 9},
    {nullptr, nullptr, 0},
};

// What tells the two kinds apart.
struct Kind {
    PMIID table;
    ClassID createCommand;
    const Names *names;
    int32_t notPut;
    // Putting ends at once, with 0, when the style table has no root node.
    bool needsRoot;
    bool cell;
};
constexpr Kind kCell{ICellStyleCatalog::kDefaultIID, 0x2021C, kCellNames, InErr::CELL_STYLE_FAILED, false, true};
constexpr Kind kTable{ITableStyleCatalog::kDefaultIID, 0xB60F, kTableNames, InErr::TABLE_STYLE_FAILED, true, false};

template <class T> InterfacePtr<T> Query(IDataBase *db, UID uid) {
    return InterfacePtr<T>(db && uid != kInvalidUID && db->IsValidUID(uid)
                               ? static_cast<T *>(db->Instantiate(uid, T::kDefaultIID))
                               : nullptr);
}

// The kind's style table as the interface both tables share in shape.
template <class F> auto WithTable(const Kind &kind, IDataBase *db, UID workspace, F f) {
    if (kind.cell) {
        InterfacePtr<ICellStyleCatalog> table(Query<ICellStyleCatalog>(db, workspace));
        return f(table.get());
    }
    InterfacePtr<ITableStyleCatalog> table(Query<ITableStyleCatalog>(db, workspace));
    return f(table.get());
}

UIDRef WorkspaceOf(IDataBase *db) {
    InterfacePtr<IDocumentState> document(db ? Query<IDocumentState>(db, db->GetRootUID())
                                             : InterfacePtr<IDocumentState>());
    return document ? document->GetDocumentRef() : UIDRef();
}

bool SameUnits(const ZTWString &a, const ZTWString &b) {
    return a.GetLength() == b.GetLength() && a.Compare(b) == 0;
}

UID Find(const Kind &kind, IDataBase *db, const ZTWString &name, int32_t rootFallback) {
    return InStyleUtils::FindStyleByName(db, name, kind.table, rootFallback, kind.names);
}

template <class Style> int32_t ReadStyle(const Kind &kind, const UIDRef &ref, Style &value) {
    IDataBase *db = ref.GetDataBase();
    const UIDRef workspace = WorkspaceOf(db);
    InterfacePtr<IStyleTablesHolder> prefs(Query<IStyleTablesHolder>(workspace.GetDataBase(), workspace.GetUID()));
    InterfacePtr<ITextStyleDescription> info(Query<ITextStyleDescription>(db, ref.GetUID()));
    InterfacePtr<IStyleGroupName> named(Query<IStyleGroupName>(db, ref.GetUID()));
    const bool hasTable =
        WithTable(kind, workspace.GetDataBase(), workspace.GetUID(), [](auto *table) { return table != nullptr; });
    if (!prefs || !hasTable || !info || !named)
        return 0;
    const UID basedOn = info->GetBasedOnUID();
    VirtualKey key;
    int16_t modifiers = 0;
    info->GetShortcut(key, modifiers);
    value.name = InTextUtils::EscapeText(InStyleUtils::GetStyleName(ref, 0));
    value.styleId = ref.GetUID();
    value.baseStyleName = basedOn != kInvalidUID
                              ? InTextUtils::EscapeText(InStyleUtils::GetStyleName(UIDRef(db, basedOn), 0))
                              : ZTWString();
    value.baseStyleId = basedOn;
    value.shortcutKey = static_cast<int16_t>(key.GetKeyCode());
    value.shortcutChar = static_cast<uint8_t>(key.GetChar());
    value.shortcutModifiers = modifiers;
    InterfacePtr<ITableStyleAttributes> own(Query<ITableStyleAttributes>(db, ref.GetUID()));
    const AttributeBossList *list = own ? own->GetAttributeList() : nullptr;
    for (int32_t n = 0; list && n < list->CountBosses(); ++n) {
        IxAttribute *attribute = nullptr;
        int32_t paragraph = 0;
        if (const int32_t rc =
                InTextDocUtils::ReadTextAttributes(list->GetClassN(n), *list, db, attribute, paragraph, nullptr);
            rc != 0)
            return rc;
        if (!attribute)
            continue;
        if (value.FindAttribute(attribute->GetId()) || value.attributes.Add(attribute) != 0)
            psys::Delete(attribute);
    }
    return 0;
}

template <class Style> void DeleteAll(ZTPtrArr &styles) {
    while (styles.GetCount() > 0)
        psys::Delete(static_cast<Style *>(styles.RemoveAt(styles.GetCount() - 1)));
}

template <class Style> int32_t ReadStyles(const Kind &kind, const UIDRef &workspace, ZTPtrArr &styles) {
    DeleteAll<Style>(styles);
    IDataBase *db = workspace.GetDataBase();
    UID rootStyle = kInvalidUID;
    InterfacePtr<IStyleGroupTree> root(WithTable(kind, db, workspace.GetUID(), [&](auto *table) -> IStyleGroupTree * {
        if (!table)
            return nullptr;
        rootStyle = table->GetRootStyleUID();
        return table->QueryRootNode();
    }));
    if (!root)
        return 0;
    UIDList all(db);
    root->CollectDescendants(all, ITextStyleDescription::kDefaultIID);
    for (int32_t i = 0; i < all.Length(); ++i) {
        const UID uid = all[i];
        if (uid == rootStyle || !Query<ITextStyleDescription>(db, uid))
            continue;
        auto *style = psys::New<Style>();
        if (!style)
            return ZTErr::ALLOCERR;
        if (const int32_t rc = styles.Add(style); rc != 0) {
            psys::Delete(style);
            return rc;
        }
        if (const int32_t rc = ReadStyle(kind, UIDRef(db, uid), *style); rc != 0)
            return rc;
    }
    return 0;
}

template <class Style> bool IsUnchanged(const Kind &kind, const Style &style, const UIDRef &host) {
    Style now;
    return ReadStyle(kind, host, now) == 0 && now.Equals(style);
}

template <class Style>
int32_t PutStyle(const Kind &kind, const UIDRef &workspaceRef, const Style &style, int32_t update,
                 IxLayObjErrHandler *context, UIDRef &out) {
    int32_t result = 0;
    UID uid = kInvalidUID;
    const auto finish = [&]() {
        out =
            UIDRef(out.GetDataBase() ? out.GetDataBase() : workspaceRef.GetDataBase(), result != 0 ? kInvalidUID : uid);
        return result;
    };
    IDataBase *db = workspaceRef.GetDataBase();
    InterfacePtr<IDocumentState> document(db ? Query<IDocumentState>(db, db->GetRootUID())
                                             : InterfacePtr<IDocumentState>());
    InterfacePtr<IStyleTablesHolder> workspace(Query<IStyleTablesHolder>(db, workspaceRef.GetUID()));
    UID rootStyle = kInvalidUID;
    const bool usable = WithTable(kind, db, workspaceRef.GetUID(), [&](auto *table) {
        if (!table)
            return false;
        rootStyle = table->GetRootStyleUID();
        InterfacePtr<IStyleGroupTree> root(table->QueryRootNode());
        return root || !kind.needsRoot;
    });
    if (!document || !workspace || !usable)
        return finish();
    const ZTWString own = InTextUtils::UnescapeText(style.name);
    uid = Find(kind, db, style.name, 0);
    const bool exists = uid != kInvalidUID;
    if (!exists && InStyleUtils::IsBracketedName(own))
        return finish(); // the built-in styles are the host's
    if (exists && (!update || IsUnchanged(kind, style, UIDRef(db, uid))))
        return finish();
    UID basedOn = rootStyle;
    const ZTWString basedOnName = InTextUtils::UnescapeText(style.baseStyleName);
    if (basedOnName.GetLength() > 0 && !SameUnits(basedOnName, own))
        basedOn = Find(kind, db, style.baseStyleName, 1);
    ZTWString groupPath;
    const ZTWString ownName = InStyleUtils::SplitStylePath(style.name, groupPath);
    AttributeBossList list;
    for (int32_t i = 0; i < style.attributes.GetCount(); ++i) {
        if (const IxAttribute *a = style.attributes.GetAttribute(i)) {
            if (const int32_t rc = InTextDocUtils::ApplyTextAttributes(list, *a, db, workspace.get(), context, nullptr);
                rc != 0) {
                result = rc;
                return finish();
            }
        }
    }
    if (exists) {
        const PMString name = InTextUtils::ToPMString(ownName);
        int32_t answer = 1;
        if (kind.cell) {
            InterfacePtr<ICellStyleRoutines> utility(static_cast<ICellStyleRoutines *>(UtilsBoss::QueryUtils(0x20202)));
            answer = utility ? utility->UpdateCellStyle(name, &list, workspace.get(), uid, basedOn, style.shortcutKey,
                                                        style.shortcutModifiers, 0)
                             : 1;
        } else {
            InterfacePtr<ITableStyleRoutines> utility(
                static_cast<ITableStyleRoutines *>(UtilsBoss::QueryUtils(0x20301)));
            answer = utility ? utility->UpdateTableStyle(name, &list, workspace.get(), uid, basedOn, style.shortcutKey,
                                                         style.shortcutModifiers, 0, 0)
                             : 1;
        }
        if (answer != 0)
            result = kind.notPut;
        return finish();
    }
    {
        InStyleGroupArr chain;
        int32_t rc = InStyleUtils::ParseStyleGroupPath(own, chain);
        if (rc == 0)
            rc = kind.cell ? InStyleUtils::PutCellStyleGroupArr(workspaceRef, chain)
                           : InStyleUtils::PutTableStyleGroupArr(workspaceRef, chain);
        if (rc != 0) {
            result = rc;
            return finish();
        }
    }
    uid = kInvalidUID;
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kind.createCommand));
    InterfacePtr<ITextStyleDescription> data(
        command ? static_cast<ITextStyleDescription *>(command->QueryInterface(ITextStyleDescription::kDefaultIID))
                : nullptr);
    InterfacePtr<IStyleGroupPlacement> place(
        command ? static_cast<IStyleGroupPlacement *>(command->QueryInterface(IStyleGroupPlacement::kDefaultIID))
                : nullptr);
    if (!command || !data || !place) {
        // Nothing could be created: not a success.
        result = kind.notPut;
        return finish();
    }
    if (groupPath.GetLength() > 0) {
        const PMString path = InTextUtils::ToPMString(InTextUtils::UnescapeText(groupPath));
        const UID group = WithTable(kind, db, workspaceRef.GetUID(),
                                    [&](auto *table) { return table ? table->FindByName(path, 0) : kInvalidUID; });
        if (group != kInvalidUID) {
            place->SetParentGroup(UIDRef(db, group));
            place->SetStyleKind(kind.table);
            place->SetOwner(document->GetDocumentRef());
        }
    }
    command->SetItemList(UIDList(workspaceRef));
    data->SetCreationMode(3);
    data->SetBasedOnUID(basedOn);
    data->SetStyleName(InTextUtils::ToPMString(ownName), 0);
    if (style.shortcutKey > 0)
        data->SetShortcut(style.shortcutKey, style.shortcutModifiers);
    InterfacePtr<ITableStyleAttributes> attributes(
        static_cast<ITableStyleAttributes *>(command->QueryInterface(ITableStyleAttributes::kDefaultIID)));
    if (!attributes)
        return finish();
    attributes->ClearAttributes();
    attributes->SetAttributeList(list);
    result = InCmdRunner::Process(command.get(), 0);
    if (result == 0)
        uid = Find(kind, db, style.name, 1);
    return finish();
}

template <class Style>
int32_t PutInOrder(const Kind &kind, const UIDRef &workspace, const ZTPtrArr &styles, const Style &style,
                   std::vector<int32_t> &done, int32_t update, IxLayObjErrHandler *context, UIDRef &out) {
    const int32_t base = InStyleUtils::FindStyleIndex(styles, style.baseStyleName);
    if (base >= 0 && std::find(done.begin(), done.end(), base) == done.end()) {
        done.push_back(base);
        UIDRef baseOut(workspace.GetDataBase(), kInvalidUID);
        if (const int32_t rc = PutInOrder(kind, workspace, styles, *static_cast<const Style *>(styles.GetAt(base)),
                                          done, update, context, baseOut);
            rc != 0)
            return rc;
    }
    return PutStyle(kind, workspace, style, update, context, out);
}

template <class Style>
int32_t PutStyles(const Kind &kind, const UIDRef &workspace, const ZTPtrArr &styles, int32_t update,
                  IxLayObjErrHandler *context) {
    std::vector<int32_t> done;
    for (int32_t i = 0; i < styles.GetCount(); ++i) {
        if (std::find(done.begin(), done.end(), i) != done.end())
            continue;
        done.push_back(i);
        UIDRef out(workspace.GetDataBase(), kInvalidUID);
        if (const int32_t rc = PutInOrder(kind, workspace, styles, *static_cast<const Style *>(styles.GetAt(i)), done,
                                          update, context, out);
            rc != 0)
            return rc;
    }
    return 0;
}

InterfacePtr<IStyleGroupTree> RootNode(const Kind &kind, const UIDRef &workspace) {
    return InterfacePtr<IStyleGroupTree>(
        WithTable(kind, workspace.GetDataBase(), workspace.GetUID(),
                  [](auto *table) -> IStyleGroupTree * { return table ? table->QueryRootNode() : nullptr; }));
}

int32_t ReadGroups(const Kind &kind, const UIDRef &workspace, InStyleGroup &root) {
    InterfacePtr<IStyleGroupTree> node(RootNode(kind, workspace));
    if (!node)
        return 0;
    IDataBase *db = workspace.GetDataBase();
    for (int32_t i = 0; i < node->GetChildCount(); ++i) {
        const UID child = node->GetChildUID(i);
        if (Query<ITextStyleDescription>(db, child))
            continue;
        auto *group = psys::New<InStyleGroup>();
        if (!group)
            continue;
        if (const int32_t rc = root.subGroups.Add(group); rc != 0) {
            psys::Delete(group);
            return rc;
        }
        if (const int32_t rc = InStyleUtils::ReadStyleGroups(UIDRef(db, child), *group); rc != 0)
            return rc;
    }
    return 0;
}

int32_t PutGroupArr(const Kind &kind, const UIDRef &workspace, const InStyleGroupArr &groups) {
    InterfacePtr<IStyleGroupTree> node(RootNode(kind, workspace));
    if (!node)
        return 0;
    const UIDRef rootRef = node->GetGroupRef();
    for (int32_t i = 0; i < groups.GetCount(); ++i)
        if (const int32_t rc = InStyleUtils::PutStyleGroups(workspace, rootRef, kind.table, *groups.GetAt(i)); rc != 0)
            return rc;
    return 0;
}

} // namespace in_style_utils_table_styles

int32_t InStyleUtils::ReadCellStyles(const UIDRef &workspace, ZTPtrArr &styles) {
    using namespace in_style_utils_table_styles;
    return ReadStyles<InCellStyle>(kCell, workspace, styles);
}

int32_t InStyleUtils::ReadTableStyles(const UIDRef &workspace, ZTPtrArr &styles) {
    using namespace in_style_utils_table_styles;
    return ReadStyles<InTableStyle>(kTable, workspace, styles);
}

int32_t InStyleUtils::ReadCellStyle(const UIDRef &style, InCellStyle &value) {
    using namespace in_style_utils_table_styles;
    return ReadStyle(kCell, style, value);
}

int32_t InStyleUtils::ReadTableStyle(const UIDRef &style, InTableStyle &value) {
    using namespace in_style_utils_table_styles;
    return ReadStyle(kTable, style, value);
}

UID InStyleUtils::FindCellStyleInDatabase(IDataBase *db, const ZTWString &name, int32_t rootFallback) {
    using namespace in_style_utils_table_styles;
    return Find(kCell, db, name, rootFallback);
}

UID InStyleUtils::FindTableStyleInDatabase(IDataBase *db, const ZTWString &name, int32_t rootFallback) {
    using namespace in_style_utils_table_styles;
    return Find(kTable, db, name, rootFallback);
}

UID InStyleUtils::FindCellStyle(const UIDRef &ref, const ZTWString &name, int32_t rootFallback) {
    using namespace in_style_utils_table_styles;
    return Find(kCell, ref.GetDataBase(), name, rootFallback);
}

UID InStyleUtils::FindTableStyle(const UIDRef &ref, const ZTWString &name, int32_t rootFallback) {
    using namespace in_style_utils_table_styles;
    return Find(kTable, ref.GetDataBase(), name, rootFallback);
}

bool InStyleUtils::IsCellStyleUnchanged(const InCellStyle &style, const UIDRef &host) {
    using namespace in_style_utils_table_styles;
    return IsUnchanged(kCell, style, host);
}

bool InStyleUtils::IsTableStyleUnchanged(const InTableStyle &style, const UIDRef &host) {
    using namespace in_style_utils_table_styles;
    return IsUnchanged(kTable, style, host);
}

int32_t InStyleUtils::PutCellStyles(const UIDRef &workspace, const ZTPtrArr &styles, int32_t update,
                                    IxLayObjErrHandler *context) {
    using namespace in_style_utils_table_styles;
    return PutStyles<InCellStyle>(kCell, workspace, styles, update, context);
}

int32_t InStyleUtils::PutTableStyles(const UIDRef &workspace, const ZTPtrArr &styles, int32_t update,
                                     IxLayObjErrHandler *context) {
    using namespace in_style_utils_table_styles;
    return PutStyles<InTableStyle>(kTable, workspace, styles, update, context);
}

int32_t InStyleUtils::PutCellStyleInOrder(const UIDRef &workspace, const ZTPtrArr &styles, const InCellStyle &style,
                                          int32_t, std::vector<int32_t> &done, int32_t update,
                                          IxLayObjErrHandler *context, UIDRef &out) {
    using namespace in_style_utils_table_styles;
    return PutInOrder(kCell, workspace, styles, style, done, update, context, out);
}

int32_t InStyleUtils::PutTableStyleInOrder(const UIDRef &workspace, const ZTPtrArr &styles, const InTableStyle &style,
                                           int32_t, std::vector<int32_t> &done, int32_t update,
                                           IxLayObjErrHandler *context, UIDRef &out) {
    using namespace in_style_utils_table_styles;
    return PutInOrder(kTable, workspace, styles, style, done, update, context, out);
}

int32_t InStyleUtils::PutCellStyle(const UIDRef &workspace, const InCellStyle &style, int32_t update,
                                   IxLayObjErrHandler *context, UIDRef &out) {
    using namespace in_style_utils_table_styles;
    return PutStyle(kCell, workspace, style, update, context, out);
}

int32_t InStyleUtils::PutTableStyle(const UIDRef &workspace, const InTableStyle &style, int32_t update,
                                    IxLayObjErrHandler *context, UIDRef &out) {
    using namespace in_style_utils_table_styles;
    return PutStyle(kTable, workspace, style, update, context, out);
}

int32_t InStyleUtils::FindStyleIndex(const ZTPtrArr &styles, const ZTWString &name) {
    using namespace in_style_utils_table_styles;
    for (int32_t i = 0; i < styles.GetCount(); ++i)
        if (const auto *style = static_cast<const InCellStyle *>(styles.GetAt(i));
            style && SameUnits(style->name, name))
            return i;
    return -1;
}

int32_t InStyleUtils::ReadCellStyleGroups(const UIDRef &workspace, InStyleGroup &root) {
    using namespace in_style_utils_table_styles;
    return ReadGroups(kCell, workspace, root);
}

int32_t InStyleUtils::ReadTableStyleGroups(const UIDRef &workspace, InStyleGroup &root) {
    using namespace in_style_utils_table_styles;
    return ReadGroups(kTable, workspace, root);
}

int32_t InStyleUtils::PutCellStyleGroupArr(const UIDRef &workspace, const InStyleGroupArr &groups) {
    using namespace in_style_utils_table_styles;
    return PutGroupArr(kCell, workspace, groups);
}

int32_t InStyleUtils::PutTableStyleGroupArr(const UIDRef &workspace, const InStyleGroupArr &groups) {
    using namespace in_style_utils_table_styles;
    return PutGroupArr(kTable, workspace, groups);
}

int32_t InStyleUtils::PutCellStyleGroups(const UIDRef &workspace, const InStyleGroup &root) {
    using namespace in_style_utils_table_styles;
    return PutGroupArr(kCell, workspace, root.subGroups);
}

int32_t InStyleUtils::PutTableStyleGroups(const UIDRef &workspace, const InStyleGroup &root) {
    using namespace in_style_utils_table_styles;
    return PutGroupArr(kTable, workspace, root.subGroups);
}
