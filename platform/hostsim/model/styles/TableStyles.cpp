/*
 * Creates and updates table styles and cell styles, two kinds that run through the same code and
 * are told apart by object class. A create request gathers its name, base and shortcut in
 * NewStyleData; CreateStyleCommand reads them, adds the style to the tree, merges in the
 * attributes and leaves the new style in its item list. The updaters pass changes to existing
 * styles to UpdateStyle, and cell styles are applied to cells through HostTables. Both kinds rely
 * on a StyleTable on the document's root object, which makes the root group and built-in styles on
 * first use.
 */
#include "platform/hostsim/model/styles/TableStyles.h"

#include <string>

#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/model/styles/ObjectStyles.h"
#include "platform/hostsim/model/styles/StyleTable.h"
#include "platform/hostsim/runtime/HostDataBase.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/VirtualKey.h"

namespace hostsim {

namespace table_styles {

// The class is what marks the kind of a style: UpdateStyle, ApplyCellStyle and OwnAttributes
// compare against these two before they touch an object.
constexpr ClassID kTableStyleClass = hostid::kClass_7F1A20;
constexpr ClassID kCellStyleClass = hostid::kClass_7F1A21;

// Each attribute of the list replaces the one of its class in the target.
void Merge(AttributeBossList &target, const AttributeBossList &list) {
    for (int32_t n = 0; n < list.CountBosses(); ++n) {
        // A list may mix table attributes and paragraph attributes, which answer to different
        // interfaces, so the second is tried when the first is not there. The class is passed
        // along separately and does not depend on which query succeeded. InterfacePtr releases the
        // object at the end of each round.
        InterfacePtr<IPMUnknown> object(list.QueryBossN(n, ITableAttrMarker::kDefaultIID));
        if (!object)
            object = InterfacePtr<IPMUnknown>(list.QueryBossN(n, IParagraphFlagValue::kDefaultIID));
        target.ApplyAttribute(object.get(), list.GetClassN(n));
    }
}

// The attributes set on the style itself. Despite its name SetAttributeList merges, so a caller
// who wants exactly the given list has to call ClearAttributes first.
class StyleOwnAttributes final : public CPMUnknown<ITableStyleAttributes> {
public:
    using CPMUnknown::CPMUnknown;
    void SetAttributeList(const AttributeBossList &list) override {
        PreDirty();
        Merge(fList, list);
    }
    void ClearAttributes() override {
        PreDirty();
        fList.ClearAll();
    }
    const AttributeBossList *GetAttributeList() const override { return &fList; }
    void ReadWrite(IPMStream &s, ImplementationID) { XferAttributeList(s, fList); }
    AttributeBossList fList;
};

// Adds the item and sets its base through the description interface, not through a particular
// implementation. When AddItem makes nothing, no description is asked for and kInvalidUID is
// returned.
UID NewStyle(IDataBase *db, ClassID cls, UID parent, const std::u16string &name, UID basedOn) {
    const UID style = ObjectStyles::AddItem(db, parent, cls, name);
    InterfacePtr<ITextStyleDescription> info(
        style != kInvalidUID
            ? static_cast<ITextStyleDescription *>(db->Instantiate(style, ITextStyleDescription::kDefaultIID))
            : nullptr);
    if (info)
        info->SetBasedOnUID(basedOn);
    return style;
}

// Table styles have "[No Table Style]" and "[Basic Table]"; cell styles only "[None]".
struct TableBuiltIns {
    // The root style must exist before the basic one, which takes it as its base. Both UIDs are
    // written to the table's fields, which SetUp fills only once.
    static void Make(IDataBase *db, UID root, UID &rootStyle, UID &basic) {
        rootStyle = NewStyle(db, kTableStyleClass, root, u"[No Table Style]", kInvalidUID);
        basic = NewStyle(db, kTableStyleClass, root, u"[Basic Table]", rootStyle);
    }
};
struct CellBuiltIns {
    // Leaves the basic style unset, so only the table kind has one; this is why BasicTableStyle
    // takes no cell flag.
    static void Make(IDataBase *db, UID root, UID &rootStyle, UID &) {
        rootStyle = NewStyle(db, kCellStyleClass, root, u"[None]", kInvalidUID);
    }
};

using TableStyleTable = StyleTable<ITableStyleCatalog, TableBuiltIns>;
using CellStyleTable = StyleTable<ICellStyleCatalog, CellBuiltIns>;

// What a create command makes: name, base, shortcut; the mode is kept and has no effect here.
class NewStyleData final : public CPMUnknown<ITextStyleDescription> {
public:
    using CPMUnknown::CPMUnknown;
    UID GetBasedOnUID() const override { return fBasedOn; }
    UID GetNextStyleUID() const override { return kInvalidUID; }
    UID GetLinkedStyleUID() const override { return kInvalidUID; }
    void SetBasedOnUID(UID uid) override { fBasedOn = uid; }
    void SetNextStyleUID(UID) override {}
    void SetLinkedStyleUID(UID) override {}
    void SetStyleName(const PMString &name, int32_t) const override { fName = name.GetUTF16(); }
    void SetShortcut(int32_t keyCode, int16_t modifiers) override {
        fKeyCode = keyCode;
        fModifiers = modifiers;
    }
    void GetShortcut(VirtualKey &key, int16_t &modifiers) const override {
        key = VirtualKey(fKeyCode);
        modifiers = fModifiers;
    }
    void SetCreationMode(int32_t mode) override { fMode = mode; }
    int32_t GetStyleKind() const override { return 0; }
    // Mutable because the interface declares SetStyleName const. The command reads the field
    // directly.
    mutable std::u16string fName;
    UID fBasedOn = kInvalidUID;
    int32_t fKeyCode = 0;
    int16_t fModifiers = 0;
    int32_t fMode = 0;
};

// Do() returns nothing, so the global error code is how a failure gets out. It does not end the
// command; the caller has to return afterwards.
void Fail(const char *why) {
    PMString text(why);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &text);
}

// Makes the style in the placement's group (the kind's root without one) of the item list's
// workspace; the new style goes into the item list.
class CreateStyleCommand final : public Command {
public:
    using Command::Command;
    void Do() override {
        // One command serves both kinds: the class of its own boss decides, and the flag then
        // selects root, base and object class below.
        const bool cell = GetClass(GetBoss()) == hostid::kClass_2021C;
        InterfacePtr<ITextStyleDescription> data(GetBoss(), ITextStyleDescription::kDefaultIID);
        InterfacePtr<IStyleGroupPlacement> place(GetBoss(), IStyleGroupPlacement::kDefaultIID);
        InterfacePtr<ITableStyleAttributes> attributes(GetBoss(), ITableStyleAttributes::kDefaultIID);
        // On entry the first item is the workspace, and only its document is used.
        IDataBase *db = GetItemListReference(0).GetDataBase();
        const UID root = TableStyles::RootNode(db, cell);
        // Relies on the command's boss carrying NewStyleData as its description, since the cast is
        // unchecked and the name is read from the field.
        auto *d = static_cast<NewStyleData *>(data.get());
        // Everything is tested before the style is added, so a refused request leaves no half-made
        // style. A missing document is caught here too, because RootNode then gives kInvalidUID.
        if (!d || !place || !attributes || root == kInvalidUID || d->fName.empty()) {
            Fail("a new style needs its workspace, name, placement and attributes");
            return;
        }
        UID parent = root;
        // A group from another document is passed over and the style goes below the root: its UID
        // would mean a different object here.
        if (const UIDRef group = PlacedGroup(); group.GetDataBase() == db && group.GetUID() != kInvalidUID)
            parent = group.GetUID();
        const UID basedOn = d->fBasedOn != kInvalidUID ? d->fBasedOn : TableStyles::RootStyle(db, cell);
        const UID style = NewStyle(db, cell ? kCellStyleClass : kTableStyleClass, parent, d->fName, basedOn);
        InterfacePtr<ITextStyleDescription> info(
            style != kInvalidUID
                ? static_cast<ITextStyleDescription *>(db->Instantiate(style, ITextStyleDescription::kDefaultIID))
                : nullptr);
        InterfacePtr<ITableStyleAttributes> own(
            info ? static_cast<ITableStyleAttributes *>(db->Instantiate(style, ITableStyleAttributes::kDefaultIID))
                 : nullptr);
        // An unmade style ends here as well: without its UID the description is null, and then the
        // attributes are not asked for.
        if (!info || !own) {
            Fail("the parent is no group of the style tree");
            return;
        }
        // Without a key code the new style is left with no call to SetShortcut at all;
        // UpdateStyle, by contrast, passes the shortcut on whatever its value.
        if (d->fKeyCode > 0)
            info->SetShortcut(d->fKeyCode, d->fModifiers);
        if (const AttributeBossList *list = attributes->GetAttributeList())
            own->SetAttributeList(*list);
        // The result takes the place of the workspace in the item list, so the list must not be
        // read as the input after this point.
        UIDList made(db);
        made.Append(style);
        SetItemList(made);
    }

private:
    // The placement data keep the parent group they were given.
    UIDRef PlacedGroup() const;
};

// Gives an empty reference when there is no placement, which Do() treats like a style without a
// group.
UIDRef CreateStyleCommand::PlacedGroup() const {
    InterfacePtr<IStyleGroupPlacement> place(GetBoss(), IStyleGroupPlacement::kDefaultIID);
    return place ? ObjectStyles::PlacedParent(place.get()) : UIDRef();
}

// Shared by both updaters, with 0 for success and 1 for refusal. An empty name and a null list
// mean "leave as is", but base and shortcut are passed on each time: a caller who wants to keep
// them has to hand in the current values.
int32_t UpdateStyle(bool cell, const PMString &name, const AttributeBossList *list, IStyleTablesHolder *workspace,
                    UID style, UID basedOn, int32_t keyCode, int16_t modifiers) {
    IDataBase *db = StyleWorkspaceDataBase(workspace);
    const ClassID cls = cell ? kCellStyleClass : kTableStyleClass;
    // The UID is proved valid before its class is asked for. The class test keeps a cell update
    // off a table style and the reverse, and the last test protects the root style, on which
    // others are based; "[Basic Table]" may be changed.
    if (!db || style == kInvalidUID || !db->IsValidUID(style) || db->GetClass(style) != cls ||
        style == TableStyles::RootStyle(db, cell))
        return 1;
    InterfacePtr<ITextStyleDescription> info(
        static_cast<ITextStyleDescription *>(db->Instantiate(style, ITextStyleDescription::kDefaultIID)));
    InterfacePtr<ITableStyleAttributes> own(
        static_cast<ITableStyleAttributes *>(db->Instantiate(style, ITableStyleAttributes::kDefaultIID)));
    if (!info || !own)
        return 1;
    if (!name.GetUTF16().empty())
        info->SetStyleName(name, 0);
    // With kInvalidUID the style goes back to the kind's root style instead of being left without
    // a base.
    info->SetBasedOnUID(basedOn != kInvalidUID ? basedOn : TableStyles::RootStyle(db, cell));
    info->SetShortcut(keyCode, modifiers);
    // Merged, not replaced: attributes the style has and the list does not name are kept.
    if (list)
        own->SetAttributeList(*list);
    return 0;
}

class CellStyleUpdater final : public CPMUnknown<ICellStyleRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    // A cell style of the table's own document, or none (kInvalidUID).
    int32_t ApplyCellStyle(const UIDRef &style, const UIDRef &table, const GridArea &area, int32_t,
                           int32_t) const override {
        // Style and table must lie in the same document, and the comparison comes first because
        // the UID is then looked up in the table's document. kInvalidUID skips these tests, since
        // it names no object, and is passed on as "no style".
        IDataBase *db = table.GetDataBase();
        const UID uid = style.GetUID();
        if (!db || (uid != kInvalidUID &&
                    (style.GetDataBase() != db || !db->IsValidUID(uid) || db->GetClass(uid) != kCellStyleClass)))
            return 1;
        return HostTables::SetCellStyle(db, table.GetUID(), area, uid) ? 0 : 1;
    }
    int32_t UpdateCellStyle(const PMString &name, const AttributeBossList *list, IStyleTablesHolder *workspace,
                            UID style, UID basedOn, int32_t keyCode, int16_t modifiers, int32_t) const override {
        return UpdateStyle(true, name, list, workspace, style, basedOn, keyCode, modifiers);
    }
};

class TableStyleUpdater final : public CPMUnknown<ITableStyleRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t UpdateTableStyle(const PMString &name, const AttributeBossList *list, IStyleTablesHolder *workspace,
                             UID style, UID basedOn, int32_t keyCode, int16_t modifiers, int32_t,
                             int32_t) const override {
        return UpdateStyle(false, name, list, workspace, style, basedOn, keyCode, modifiers);
    }
};

} // namespace table_styles

// The flag picks the table: cell styles and table styles have separate roots. The call may make
// the built-in styles; without a document or a table it gives kInvalidUID.
UID TableStyles::RootNode(IDataBase *document, bool cell) {
    using namespace table_styles;
    if (cell) {
        CellStyleTable *t = StyleTableOf<CellStyleTable>(document);
        return t ? t->Root() : kInvalidUID;
    }
    TableStyleTable *t = StyleTableOf<TableStyleTable>(document);
    return t ? t->Root() : kInvalidUID;
}

UID TableStyles::RootStyle(IDataBase *document, bool cell) {
    using namespace table_styles;
    if (cell) {
        CellStyleTable *t = StyleTableOf<CellStyleTable>(document);
        return t ? t->GetRootStyleUID() : kInvalidUID;
    }
    TableStyleTable *t = StyleTableOf<TableStyleTable>(document);
    return t ? t->GetRootStyleUID() : kInvalidUID;
}

UID TableStyles::BasicTableStyle(IDataBase *document) {
    table_styles::TableStyleTable *t = StyleTableOf<table_styles::TableStyleTable>(document);
    return t ? t->Basic() : kInvalidUID;
}

// Gives the style's live list, not a copy: it belongs to the style, and later merges show through
// the pointer. Attributes of the bases are not included. Null stands for anything that is not a
// table or cell style of the document, with validity tested before the class.
const AttributeBossList *TableStyles::OwnAttributes(IDataBase *document, UID style) {
    auto *own = document && style != kInvalidUID && document->IsValidUID(style) &&
                        (document->GetClass(style) == table_styles::kTableStyleClass ||
                         document->GetClass(style) == table_styles::kCellStyleClass)
                    ? ImplAt<table_styles::StyleOwnAttributes>(document, style, ITableStyleAttributes::kDefaultIID)
                    : nullptr;
    return own ? &own->fList : nullptr;
}

// The two tables are instances of one template, registered under separate catalogue interfaces so
// that both can lie on the same root object. The create command is registered once, for both
// kinds.
void RegisterTableStyleImplementations(ImplementationTable &table) {
    using namespace table_styles;
    table.Add(MakeFactoryRecord<StyleOwnAttributes, ITableStyleAttributes>(hostid::kImpl_7F1A22, "StyleOwnAttributes"),
              0);
    table.Add(MakeFactoryRecord<TableStyleTable, ITableStyleCatalog>(hostid::kImpl_7F1A23, "TableStyleTable"), 0);
    table.Add(MakeFactoryRecord<CellStyleTable, ICellStyleCatalog>(hostid::kImpl_7F1A24, "CellStyleTable"), 0);
    table.Add(MakeFactoryRecord<CreateStyleCommand, ICommand>(hostid::kImpl_7F1A25, "CreateTableOrCellStyleCommand"),
              0);
    table.Add(MakeFactoryRecord<NewStyleData, ITextStyleDescription>(hostid::kImpl_7F1A26, "NewStyleData"), 0);
    table.Add(MakeFactoryRecord<CellStyleUpdater, ICellStyleRoutines>(hostid::kImpl_7F1A27, "CellStyleUpdater"), 0);
    table.Add(MakeFactoryRecord<TableStyleUpdater, ITableStyleRoutines>(hostid::kImpl_7F1A28, "TableStyleUpdater"), 0);
}

} // namespace hostsim
