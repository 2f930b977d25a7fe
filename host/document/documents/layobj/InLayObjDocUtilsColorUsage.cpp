// Which colours a page item's own graphics use (fill, stroke, gap and transparency effects), and
// taking them away: colours set to None, effects reset, a placed picture removed.
#include <vector>

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "ix/storage/IxBldSlug.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_lay_obj_utils_color_usage {

using SwatchReader = int32_t (IGraphicAttrRoutines::*)(UID &, IGraphicStyleState *) const;
using TintReader = int32_t (IGraphicAttrRoutines::*)(double &, IGraphicStyleState *) const;
using SwatchCreator = IPMUnknown *(IGraphicAttrRoutines::*)(UID) const;

// The three colour slots, each with the class its finding is recorded under.
struct Slot {
    // Pointers to member functions let one loop treat stroke, fill and gap alike, both when
    // reading and when clearing.
    SwatchReader colour;
    TintReader tint;
    SwatchCreator create;
    ClassID cls;
};
// The class in each row is the key that Find records and ClearColours looks up, so both must go on
// using this table.
const Slot kSlots[] = {
    {&IGraphicAttrRoutines::GetStrokeSwatch, &IGraphicAttrRoutines::GetStrokeTint,
     &IGraphicAttrRoutines::CreateStrokeSwatchAttribute, 0x6E64},
    {&IGraphicAttrRoutines::GetFillSwatch, &IGraphicAttrRoutines::GetFillTint,
     &IGraphicAttrRoutines::CreateFillSwatchAttribute, 0x6E68},
    {&IGraphicAttrRoutines::GetGapSwatch, &IGraphicAttrRoutines::GetGapTint,
     &IGraphicAttrRoutines::CreateGapSwatchAttribute, 0x6E89},
};

// Effects switched on by a non-zero 32-bit number, and by a true 16-bit flag.
constexpr ClassID kNumberEffects[] = {0x1081A, 0x10895, 0x108DC, 0x1EB2C};
// A class belongs in just one of the two tables; one that is in neither is never taken as switched
// on.
constexpr ClassID kFlagEffects[] = {0x1084D, 0x10857, 0x1085F, 0x10868, 0x10878, 0x108A5, 0x108AF,
                                    0x108B7, 0x108C0, 0x108D0, 0x108EC, 0x108F6, 0x108FE, 0x1EB07,
                                    0x1EB17, 0x1EB3C, 0x1EB46, 0x1EB4E, 0x1EB57, 0x1EB67, 0x1EB74,
                                    0x1EB79, 0x1EB7E, 0x1EB83, 0x1EB8A, 0x1EB93, 0x1EB9C, 0x1EBA5};

template <size_t N> bool Holds(const ClassID (&set)[N], ClassID cls) {
    for (const ClassID c : set)
        if (c == cls)
            return true;
    return false;
}

// The width matters: the number 0x10000 is on for a number effect, but its low 16 bits are zero,
// so a flag effect with it is off.
bool IsSwitchedOn(const AttributeListEntry &entry, ClassID cls) {
    if (Holds(kNumberEffects, cls))
        return entry.number != 0;
    if (Holds(kFlagEffects, cls))
        return static_cast<int16_t>(entry.number) != 0;
    return false;
}

// Foreign holds slots whose colour lies outside the caller's names, together with every effect
// that is switched on; listed holds slots whose colour is among the names. The keys are class
// numbers.
struct Findings {
    ZTKeyArr foreign;
    ZTKeyArr listed;
    // Foreign findings outrank listed ones: a listed fill with a foreign stroke gives 2, the
    // listed fill alone 1, and no findings 0.
    int32_t Level() const { return foreign.GetCount() > 0 ? 2 : listed.GetCount() > 0 ? 1 : 0; }
};

// Gives a null pointer for a missing database or an invalid UID, so callers test the result and
// not the arguments.
template <class Face> InterfacePtr<Face> At(IDataBase *db, UID uid) {
    return InterfacePtr<Face>(db && uid != kInvalidUID ? static_cast<Face *>(db->Instantiate(uid, Face::kDefaultIID))
                                                       : nullptr);
}

// Adds to the findings and changes nothing in the document. Both the query and the clearing start
// from it, so they judge an item by the same rules.
void Find(const UIDRef &ref, const LBArray2 &names, Findings &findings) {
    IDataBase *db = ref.GetDataBase();
    InterfacePtr<ISwatchRoutines> swatches(
        static_cast<ISwatchRoutines *>(UtilsBoss::QueryUtils(ISwatchRoutines::kDefaultIID)));
    InterfacePtr<IGraphicAttrRoutines> attributes(
        static_cast<IGraphicAttrRoutines *>(UtilsBoss::QueryUtils(IGraphicAttrRoutines::kDefaultIID)));
    InterfacePtr<IGraphicStyleState> state = At<IGraphicStyleState>(db, ref.GetUID());
    // If anything needed is missing the findings stay empty, which callers see as level 0.
    if (!db || !swatches || !attributes || !state)
        return;
    const UID black = swatches->GetBlackSwatch(db);
    const UID none = swatches->GetNoneSwatch(db);
    for (const Slot &slot : kSlots) {
        UID colour = kInvalidUID;
        // A slot whose colour cannot be read is passed over, and the others are still examined.
        if ((attributes.get()->*slot.colour)(colour, state.get()) != 0)
            continue;
        double tint = -1.0;
        // The tint is set back to -1 because the failed call may have written to it; the slot is
        // still judged by its colour.
        if ((attributes.get()->*slot.tint)(tint, state.get()) != 0)
            tint = -1.0;
        PMString hostName;
        swatches->GetSwatchName(hostName, db, colour);
        const ZTWString name = InTextUtils::ToWString(hostName);
        // A colour that neither test accepts is not recorded. None and black are passed along so
        // that the tests can tell those swatches apart from the rest.
        if (InDocUtils::IsColorOutsideList(colour, tint, name, none, black, names))
            ZTDiscard(findings.foreign.AddUnique(static_cast<int32_t>(slot.cls)),
                      "without memory a colour class is not listed");
        else if (InDocUtils::IsColorInList(colour, tint, name, none, black, names))
            ZTDiscard(findings.listed.AddUnique(static_cast<int32_t>(slot.cls)),
                      "without memory a colour class is not listed");
    }
    // An item whose effects cannot be listed keeps what its colours gave.
    InterfacePtr<IGraphicAttrListRoutines> transparency(
        static_cast<IGraphicAttrListRoutines *>(UtilsBoss::QueryUtils(IGraphicAttrListRoutines::kDefaultIID)));
    InterfacePtr<IItemOpenAttrList> list(state->QueryStyleAttributeList());
    std::vector<AttributeListEntry> entries;
    if (!transparency || !list || !transparency->GetEntries(list.get(), entries))
        return;
    for (const AttributeListEntry &entry : entries) {
        // The entry's class is translated first, and the translated class is both looked up in the
        // effect tables and recorded. ResetEffects later creates its attribute from that same
        // number.
        const ClassID cls = transparency->GetAttributeClass(entry.cls);
        // Effects are not compared with the names: one that is switched on makes the item level 2
        // even if all its colours are listed.
        if (IsSwitchedOn(entry, cls))
            ZTDiscard(findings.foreign.AddUnique(static_cast<int32_t>(cls)),
                      "without memory a colour class is not listed");
    }
}

// Colours and effects share one key list; this test lets ResetEffects leave out what ClearColours
// deals with.
bool IsColourSlot(ClassID cls) {
    for (const Slot &slot : kSlots)
        if (slot.cls == cls)
            return true;
    return false;
}

// The colour slots to None by one apply command; false when the command or its utilities are
// missing, and then nothing else is to change either.
bool ClearColours(const UIDRef &ref, const ZTKeyArr &classes) {
    IDataBase *db = ref.GetDataBase();
    InterfacePtr<ISwatchRoutines> swatches(
        static_cast<ISwatchRoutines *>(UtilsBoss::QueryUtils(ISwatchRoutines::kDefaultIID)));
    InterfacePtr<IGraphicAttrRoutines> attributes(
        static_cast<IGraphicAttrRoutines *>(UtilsBoss::QueryUtils(IGraphicAttrRoutines::kDefaultIID)));
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_6E4D));
    // The list is an interface of the command itself, so attributes added to it are what the
    // command applies. It is null when the command could not be created, and one test below covers
    // both.
    InterfacePtr<IGraphicAttrCmdList> list(
        command ? static_cast<IGraphicAttrCmdList *>(command->QueryInterface(IGraphicAttrCmdList::kDefaultIID))
                : nullptr);
    if (!swatches || !attributes || !list)
        return false;
    const UID none = swatches->GetNoneSwatch(db);
    int32_t added = 0;
    for (const Slot &slot : kSlots) {
        // Only slots that were found are changed; the others keep their colours.
        if (classes.Find(static_cast<int32_t>(slot.cls)) < 0)
            continue;
        InterfacePtr<IPMUnknown> attribute((attributes.get()->*slot.create)(none));
        if (!attribute)
            continue;
        list->AddAttribute(attribute.get());
        ++added;
    }
    // Having no colour to clear counts as success, so that an item with effects alone still gets
    // them reset.
    if (added == 0)
        return true;
    UIDList items(db);
    items.Append(ref.GetUID());
    command->SetItemList(items);
    // A failed recolouring is the command runner's to log.
    ZTDiscard(InCmdRunner::Process(command.get(), 0), "a failed recolouring is the command runner's to log");
    // True says that the attempt was made, not that the command succeeded; the effects are reset
    // either way.
    return true;
}

// The effects found back to their defaults, sorted into the host's four lists, one apply each;
// false when the item's lists or the transparency utilities are missing.
bool ResetEffects(const UIDRef &ref, const ZTKeyArr &classes) {
    IDataBase *db = ref.GetDataBase();
    InterfacePtr<IGraphicStyleState> state = At<IGraphicStyleState>(db, ref.GetUID());
    InterfacePtr<IGraphicAttrListRoutines> transparency(
        static_cast<IGraphicAttrListRoutines *>(UtilsBoss::QueryUtils(IGraphicAttrListRoutines::kDefaultIID)));
    if (!state || !transparency)
        return false;
    // Index 0 takes fill attributes, 1 stroke, 2 content and 3 whatever is none of these. The
    // sorting and the apply calls below rely on the same numbering.
    InterfacePtr<IItemOpenAttrList> lists[4];
    for (auto &list : lists) {
        list = InterfacePtr<IItemOpenAttrList>(state->CreateAttributeList());
        // All four lists must exist before any is applied, so a failure here leaves every effect
        // as it was.
        if (!list)
            return false;
        list->ClearAttributes();
    }
    for (int32_t i = 0; i < classes.GetCount(); ++i) {
        const ClassID cls = static_cast<ClassID>(classes.GetAt(i));
        if (IsColourSlot(cls))
            continue;
        // The attribute is newly created and no value is set on it, so applying it brings the
        // class's default to the item. A class that cannot be created is skipped.
        InterfacePtr<IPMUnknown> value(::CreateObject(cls, IAttributeObjectBase::kDefaultIID));
        if (!value)
            continue;
        // The tests run in order and the first match wins, so each attribute enters just one list.
        const int32_t which = transparency->IsFillAttribute(value.get())      ? 0
                              : transparency->IsStrokeAttribute(value.get())  ? 1
                              : transparency->IsContentAttribute(value.get()) ? 2
                                                                              : 3;
        lists[which]->AddAttribute(value.get());
    }
    UIDList items(db);
    items.Append(ref.GetUID());
    // Empty lists are not applied. The general list goes first, then content, fill and stroke, and
    // a refused call does not stop the next.
    if (lists[3]->HasAttributes())
        ZTDiscard(transparency->ApplyAttributeList(lists[3].get(), items, 0, 1),
                  "an attribute not applied leaves the item's own");
    if (lists[2]->HasAttributes())
        ZTDiscard(transparency->ApplyContentAttributes(lists[2].get(), items),
                  "an attribute not applied leaves the item's own");
    if (lists[0]->HasAttributes())
        ZTDiscard(transparency->ApplyFillAttributes(lists[0].get(), items),
                  "an attribute not applied leaves the item's own");
    if (lists[1]->HasAttributes())
        ZTDiscard(transparency->ApplyStrokeAttributes(lists[1].get(), items),
                  "an attribute not applied leaves the item's own");
    return true;
}

} // namespace in_lay_obj_utils_color_usage

// The return value is 0 in every case; the answer is in level: 2 for foreign findings, 1 for
// listed ones only, 0 for none. Level 0 also results when the item has no graphic state to read.
int32_t InLayObjDocUtils::GetGraphicColorUsage(const IxUIDRef &item, const LBArray2 &names, int32_t &level) {
    using namespace in_lay_obj_utils_color_usage;
    Findings findings;
    Find(IxUIDRefToUIDRef(item), names, findings);
    level = findings.Level();
    return 0;
}

// Wanted is compared with the level found now and is not a target that the clearing works towards.
int32_t InLayObjDocUtils::SetGraphicColorUsage(const IxUIDRef &item, const LBArray2 &names, int32_t wanted,
                                               int32_t removePicture) {
    using namespace in_lay_obj_utils_color_usage;
    const UIDRef ref = IxUIDRefToUIDRef(item);
    Findings findings;
    Find(ref, names, findings);
    const int32_t level = findings.Level();
    // An item already at the wanted level is left alone, and its picture too, even when removal is
    // asked for.
    if (level == wanted)
        return 0;
    // Only one group is cleared. With a listed fill and a foreign stroke the level is 2, so the
    // stroke goes to None and the fill keeps its colour.
    const ZTKeyArr &classes = level == 2 ? findings.foreign : findings.listed;
    // Colours come first, and if they cannot be attempted the effects are not touched. Either
    // refusal ends the call with 0, before the picture is considered.
    if (!ClearColours(ref, classes) || !ResetEffects(ref, classes))
        return 0;
    // The picture goes only when the caller asks for it and the item is a graphic frame that has
    // content. This is reached even when no class was found, provided the level differs from the
    // wanted one.
    if (removePicture == 0 || IsGraphicFrame(item) == 0 || HasGraphicContent(item) == 0)
        return 0;
    // An error here is returned at once, and the item's slug is then not replaced.
    if (const int32_t rc = RefreshImageContent(item); rc != 0)
        return rc;
    IxBldSlug empty;
    // The empty slug is written last, and its result becomes the result of the whole call.
    return InSlugUtils::SetSlugOnItems(item, empty);
}
