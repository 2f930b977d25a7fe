// The copier's collectors: per kind of object what the destination already has, the decision
// for every chosen object, the key pairs of overwritten objects and the copy list.
#include "modules/templates/TemplateCopier.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTStruct.h"
#include "datamodel/hirData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/plfData.h"
#include "datamodel/pvgData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/stlData.h"
#include "datamodel/tbfData.h"
#include "datamodel/thiData.h"
#include "datamodel/tvdData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxColor.h"
#include "ix/objects/IxStyle.h"
#include "ix/objects/IxVorgaben.h"
#include "managers/proxies/TableFormatMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/LRasterPage.h"
#include "managers/objects/LStyle.h"
#include "managers/objects/RasterElement.h"
#include "managers/objects/StyleSelector.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/ClientStyleMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/proxies/PlhFormatMgr.h"
#include "managers/proxies/PlhTemplateMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/sys/Memory.h"

namespace template_copier_collect {

constexpr int32_t kCopyBaseStylesQuestion = 0x60732;
constexpr int32_t kHierarchyEntryClass = 3140;
constexpr int16_t kYesNoButtons = 12;
constexpr int32_t kYesAnswer = 4;
// Based-on names that stand for no base style. CollectBaseStyleChain ends a chain on them just as
// it does on an empty name.
constexpr const char16_t *kNoCharacterStyle = u"[No character style]";
constexpr const char16_t *kNoParagraphStyle = u"[No paragraph style]";

// The objects of a key set in the order the set gives them.
template <class Key> void ForEachKey(ZTObjHashTable &set, const auto &visit) {
    // The set itself keeps the position, since NextEntry takes none, so a visit must not start
    // another walk over the same set. The walk cannot be broken off either, which is why the
    // visitors test rc first and return at once after a failure.
    for (ZTObject *entry = set.FirstEntry(); entry; entry = set.NextEntry())
        visit(*static_cast<Key *>(entry));
}

} // namespace template_copier_collect

using namespace template_copier_collect;

// Fills m_destinationNames, one list of (name, key) per template type, which CollectCompTemplates
// searches for namesakes. It therefore has to run first; with empty lists every chosen template
// would look new.
int32_t TemplateCopier::CollectDestinationTemplateNames() {
    ClientCompTemplateMgr templates(m_factory);
    ZTObjArr keys;
    if (int32_t rc = templates.GetTemplatesOfDocTemplate(m_destination->GetKey(), 1, keys, 0, 1))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const CompTemplate *found = templates.GetCompTemplate(*static_cast<const kypKeyObj *>(keys.GetAt(i)), 1, 0);
        if (!found)
            continue;
        const kypData &row = found->GetData();
        // The type indexes an array of kCompTemplateTypes lists, so only 0 to 8 may pass.
        // Templates of another type are not recorded and can never be found as a namesake.
        if (row.kyptyps < 0 || row.kyptyps >= kCompTemplateTypes)
            continue;
        LBArray2 &names = m_destinationNames[row.kyptyps];
        // The same key can turn up more than once, also because the lists are not emptied here;
        // only its first name is kept.
        if (names.FindKey(row.kypkeyi) < 0)
            if (int32_t rc = names.Add(row.kypbezc, row.kypkeyi))
                return rc;
    }
    return 0;
}

// Decides on each chosen component template and puts the accepted ones on the copy list. Namesakes
// are looked up within the same type only, so a template of type 2 does not clash with one of type
// 3 that has the same name. A chosen key whose template cannot be read is passed over without an
// error.
int32_t TemplateCopier::CollectCompTemplates() {
    ClientCompTemplateMgr templates(m_factory);
    // One "yes to all" per type: agreeing for type 2 still leaves the question open for type 3.
    // Types outside 0 to 8 share otherYesToAll and are compared with the empty list.
    int32_t yesToAll[kCompTemplateTypes] = {};
    int32_t otherYesToAll = 0;
    const LBArray2 none;
    ZTObjArr groups;
    int32_t rc = 0;
    ForEachKey<kypKeyObj>(m_compTemplates, [&](const kypKeyObj &key) {
        if (rc != 0)
            return;
        const CompTemplate *found = templates.GetCompTemplate(key, 0, 0);
        if (!found)
            return;
        const kypData &row = found->GetData();
        const bool typed = row.kyptyps >= 0 && row.kyptyps < kCompTemplateTypes;
        int32_t at = -1;
        const LBArray2 &names = typed ? m_destinationNames[row.kyptyps] : none;
        if (!Decide(row.kypbezc, row.kyptyps, names, typed ? yesToAll[row.kyptyps] : otherYesToAll, at))
            return;
        // The pair runs from source key to destination key. Only a template without a namesake
        // reports its group; one that replaces a namesake does not cause any group to be copied.
        if (at >= 0)
            rc = PairsOf(kCompTemplateClass).AddPair(row.kypkeyi, names.GetKeyAt(at));
        else if (WithTemplateGroups && row.kypthikeyi != 0)
            rc = groups.Add(thiKeyObj(row.kypthikeyi));
        if (rc == 0)
            rc = AddToCopyList(key);
    });
    // This has to wait until all templates are decided, because the groups needed depend on which
    // templates are copied as new ones.
    if (rc == 0 && WithTemplateGroups)
        rc = CollectTemplateGroups(groups);
    return rc;
}

// Copies only those chosen groups that lie on the folder path of a newly copied template. Example:
// groups 5, 8 and 9 are chosen and one new template sits in group 8, whose path holds 5. onPath
// becomes 8 and 5, so 5 and 8 go on the copy list and 9 stays out. A group on the path that was
// not chosen is not added either.
int32_t TemplateCopier::CollectTemplateGroups(const ZTObjArr &groups) {
    ClientCompTemplateMgr templates(m_factory);
    ZTKeyArr onPath;
    for (int32_t i = 0; i < groups.GetCount(); ++i) {
        const auto &group = *static_cast<const thiKeyObj *>(groups.GetAt(i));
        ZTObjArr path;
        if (int32_t rc = templates.GetFolderPath(0, group, path))
            return rc;
        // The template's own group is entered separately, so it counts whether or not the path
        // lists it. AddUnique absorbs the repeats when several templates share a group or a
        // parent.
        if (int32_t rc = onPath.AddUnique(group.thikeyi))
            return rc;
        for (int32_t j = 0; j < path.GetCount(); ++j)
            if (path.GetAt(j) && path.GetAt(j)->GetClassId() == kTemplateGroupClass)
                if (int32_t rc = onPath.AddUnique(static_cast<const thiKeyObj *>(path.GetAt(j))->thikeyi))
                    return rc;
    }
    int32_t rc = 0;
    ForEachKey<thiKeyObj>(m_templateGroups, [&](const thiKeyObj &group) {
        if (rc == 0 && onPath.Find(group.thikeyi) >= 0)
            rc = AddToCopyList(group);
    });
    return rc;
}

namespace template_copier_collect {

// The hierarchy entries of a layout's path that are not taken yet go into the copy list.
int32_t AddPathEntries(const ZTObjArr &path, ZTKeyArr &taken, ZTObjArr &copyList) {
    for (int32_t i = 0; i < path.GetCount(); ++i) {
        const ZTObject *entry = path.GetAt(i);
        if (!entry || entry->GetClassId() != kHierarchyEntryClass)
            continue;
        // taken lives as long as the collector's walk, so an entry shared by two layouts is copied
        // once. With paths 10, 11 and 10, 12 the second layout adds only 12.
        const int32_t key = static_cast<const hirKeyObj *>(entry)->hirkeyi;
        if (taken.Find(key) >= 0)
            continue;
        if (int32_t rc = copyList.Add(*entry))
            return rc;
        if (int32_t rc = taken.Add(key))
            return rc;
    }
    return 0;
}

} // namespace template_copier_collect

// Shared by element and page layouts; the callers supply the kind for the question, the key class
// for the pair table and the path function. A null path means that hierarchy entries were not
// asked for. A declined layout returns 0, so the walk goes on with the next one.
int32_t TemplateCopier::CollectLayout(const ZTObject &key, int32_t layout, const ZTWString &name, int32_t kind,
                                      int32_t classId, const LBArray2 &names, int32_t &yesToAll, LayoutPath path,
                                      ZTKeyArr &taken) {
    int32_t at = -1;
    if (!Decide(name, kind, names, yesToAll, at))
        return 0;
    int32_t rc = 0;
    // A layout that replaces a namesake gets a key pair and no hierarchy entries, even when a path
    // function is given.
    if (at >= 0) {
        rc = PairsOf(classId).AddPair(layout, names.GetKeyAt(at));
    } else if (path) {
        ZTObjArr entries;
        rc = path(m_factory, m_source.vgbkeyi, layout, entries);
        // A layout without a place in the hierarchy is no failure; it is copied without entries.
        // Any other error ends the collection before the layout reaches the copy list.
        if (rc == VESKNGERR_OHZ_NOTFOUND)
            rc = 0;
        else if (rc == 0)
            rc = AddPathEntries(entries, taken, m_copyList);
    }
    // The layout goes on the list after its hierarchy entries and only if the steps before it
    // succeeded.
    return rc != 0 ? rc : AddToCopyList(key);
}

// Compares the chosen element layouts with the names in the destination and leaves the rest to
// CollectLayout. The path function has no captures because LayoutPath is a plain function pointer;
// that is why factory, master and layout are passed as arguments.
int32_t TemplateCopier::CollectElementLayouts() {
    RasterMgr rasters(m_factory);
    LBArray2 names;
    if (int32_t rc = rasters.FillRasterElementList(m_destination->GetKey(), names, 1))
        return rc;
    const LayoutPath path = [](ZTUnknown *factory, int32_t master, int32_t layout, ZTObjArr &entries) {
        return HierarchyMgr(factory).GetObjectPathOfType4(0, master, layout, entries);
    };
    // Both yesToAll and taken span the whole walk: one "yes to all" covers the remaining layouts
    // of this kind, and hierarchy entries are not repeated between them.
    int32_t yesToAll = 0, rc = 0;
    ZTKeyArr taken;
    ForEachKey<rafKeyObj>(m_elementLayouts, [&](const rafKeyObj &key) {
        if (rc != 0)
            return;
        if (const RasterElement *found = rasters.GetRasterElement(key, 0))
            rc = CollectLayout(key, key.rafkeyi, found->GetData().rafbezc, kElementLayoutKind, kElementLayoutClass,
                               names, yesToAll, WithElementLayoutHierarchy ? path : nullptr, taken);
    });
    return rc;
}

// Works like CollectElementLayouts, with the page list and the type 10 path. Its yesToAll and
// taken are its own, so an answer given for element layouts does not carry over to page layouts.
int32_t TemplateCopier::CollectPageLayouts() {
    RasterMgr rasters(m_factory);
    LBArray2 names;
    if (int32_t rc = rasters.FillRasterPageList(m_destination->GetKey(), names, 1, 0))
        return rc;
    const LayoutPath path = [](ZTUnknown *factory, int32_t master, int32_t layout, ZTObjArr &entries) {
        return HierarchyMgr(factory).GetObjectPathOfType10(0, master, layout, entries);
    };
    int32_t yesToAll = 0, rc = 0;
    ZTKeyArr taken;
    ForEachKey<rasKeyObj>(m_pageLayouts, [&](const rasKeyObj &key) {
        if (rc != 0)
            return;
        if (const LRasterPage *found = rasters.GetRasterPage(key, 0))
            rc = CollectLayout(key, key.raskeyi, found->GetData().rasbezc, kPageLayoutKind, kPageLayoutClass, names,
                               yesToAll, WithPageLayoutHierarchy ? path : nullptr, taken);
    });
    return rc;
}

// Both templates have to be open in the format manager while names are read. The destination is
// opened first and its names are listed, then the source is opened for the chosen formats. Every
// path after a successful first open runs down to the closing calls, so no early return may be put
// in between.
int32_t TemplateCopier::CollectTableFormats() {
    TableFormatMgr formats(m_factory);
    if (!formats.IsAttached())
        return VESKNGERR_MGR_NOT_AVAILABLE;
    const vgbKeyObj destination = m_destination->GetKey();
    int32_t rc = formats.OpenTemplate(destination);
    if (rc != 0)
        return rc;
    LBArray2 names;
    rc = formats.ListFormats(destination, kvtKeyObj(-1), -1, names);
    // -1 records that the source was not opened because listing failed. rc then keeps the listing
    // error, and the closing step below leaves the source alone.
    const int32_t sourceOpen = rc == 0 ? formats.OpenTemplate(m_source) : -1;
    if (rc == 0)
        rc = sourceOpen;
    int32_t yesToAll = 0;
    ForEachKey<tbfKeyObj>(m_tableFormats, [&](tbfKeyObj &key) {
        if (rc != 0)
            return;
        // Name and variant scope are asked with variant 0, whatever variant the chosen key
        // carries. A format whose name cannot be read or is empty is skipped without an error.
        const tbfKeyObj working(key.tbfkeyi, 0);
        ZTWString name;
        int32_t all = 0;
        if (formats.GetFormatName(m_source, working, name) != 0 || name.IsEmpty())
            return;
        // all starts at 0, so if the query fails without setting it, the chosen variant is kept.
        ZTDiscard(formats.IsFormatForAllVariants(m_source, working, all), "without an answer the key stays as chosen");
        // A format valid for all variants is copied under variant 0. This changes the key inside
        // the selection, so the changed key is also what AddToCopyList gets.
        if (all)
            key.tbfkvtkeyi = 0;
        int32_t at = -1;
        if (!Decide(name, kTableFormatKind, names, yesToAll, at))
            return;
        if (at >= 0)
            rc = PairsOf(kTableFormatClass).AddPair(key.tbfkeyi, names.GetKeyAt(at));
        if (rc == 0)
            rc = AddToCopyList(key);
    });
    if (sourceOpen == 0)
        ZTDiscard(formats.CloseTemplate(m_source), "the formats were only read");
    ZTDiscard(formats.CloseTemplate(destination), "the formats were only read");
    return rc;
}

// Lists the destination's styles by kind, replaces the selection by all source styles unless
// kChosenStylesOnly is set, adds missing base styles, and only then decides on each style. The
// base styles must come before the last walk, as it is what puts them on the copy list.
int32_t TemplateCopier::CollectStyles() {
    ClientStyleMgr styles(m_factory);
    LBArray2 paragraphs, characters;
    for (const int16_t kind : {int16_t(0), int16_t(1)}) {
        StyleSelector selector(m_destination->GetKey().vgbkeyi, 0, 0);
        selector.SetKindFilter(kind);
        ZTObjArr keys;
        if (int32_t rc = styles.SelectStyleKeys(selector, keys, 1, 0))
            return rc;
        LBArray2 &list = kind == 0 ? paragraphs : characters;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto &key = *static_cast<const stlKeyObj *>(keys.GetAt(i));
            // Keys that differ only in their variant count as one style here; the first one that
            // can be read supplies the name.
            if (list.FindKey(key.stlkeyi) >= 0)
                continue;
            if (const LStyle *style = styles.GetStyle(key, 1))
                if (int32_t rc = list.Add(style->GetData().stlbezc, key.stlkeyi))
                    return rc;
        }
    }
    // With the flag clear, whatever was chosen before is dropped and the selection holds the
    // source's styles from here on.
    if (!(m_flags & kChosenStylesOnly)) {
        m_styles.Clear();
        ZTObjArr keys;
        if (int32_t rc = styles.GetTemplateStyleKeys(m_source, keys, 0))
            return rc;
        ZTKeyArr added;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto &key = *static_cast<const stlKeyObj *>(keys.GetAt(i));
            // One entry per style number is enough, since the variant is worked out again below.
            // Without this test a key already in the set would make AddObject return its duplicate
            // code and end the run.
            if (added.Find(key.stlkeyi) >= 0)
                continue;
            auto *copy = psys::New<stlKeyObj>(key);
            int32_t rc = copy ? AddObject(copy) : ZTErr::ALLOCERR;
            if (rc != 0) {
                // AddObject takes ownership only on success, so a refused copy is still ours to
                // delete. After success the set owns it, and the failure return below must not
                // delete it.
                psys::Delete(copy);
                return rc;
            }
            if ((rc = added.Add(key.stlkeyi)) != 0)
                return rc;
        }
    }
    if (int32_t rc = CollectBaseStyles(paragraphs, characters))
        return rc;
    int32_t yesToAll = 0, rc = 0;
    const int32_t destinationVariant = m_destination->GetKvtKey().kvtkeyi;
    ForEachKey<stlKeyObj>(m_styles, [&](stlKeyObj &key) {
        if (rc != 0)
            return;
        // Variant 0 is tried first, then the destination's variant. A style found under neither
        // stops the whole collection with an error, unlike a component template, which is just
        // skipped.
        stlKeyObj working(key.stlkeyi, 0);
        const LStyle *style = styles.GetStyle(working, 0);
        if (!style) {
            working.stlkvtkeyi = destinationVariant;
            style = styles.GetStyle(working, 0);
        }
        if (!style) {
            rc = VESKNGERR_STL_NOTFOUND;
            return;
        }
        // Character and paragraph styles are matched separately, so a character style never
        // replaces a paragraph style of the same name.
        const LBArray2 &names = style->IsCsts() ? characters : paragraphs;
        const int32_t at = names.FindText(style->GetData().stlbezc);
        // Without a question a style is copied when it has no namesake, when questions are off, or
        // after "yes to all". Otherwise kChosenStylesOnly decides: set, the user is asked; clear,
        // the style is left out.
        bool copy = at < 0 || !m_askBeforeOverwrite || yesToAll;
        // All styles of a General Template never replace the destination's own.
        if (!copy && (m_flags & kChosenStylesOnly))
            copy = AskOverwrite(style->GetData().stlbezc, kStyleKind, yesToAll) != 0;
        if (!copy)
            return;
        if (at >= 0)
            rc = PairsOf(kStyleClass).AddPair(key.stlkeyi, names.GetKeyAt(at));
        // The key takes over the variant under which the style was actually found, so that the
        // copy list names an existing row.
        key.stlkvtkeyi = working.stlkvtkeyi;
        if (rc == 0)
            rc = AddToCopyList(key);
    });
    return rc;
}

// Finds the styles that the selected ones are based on, directly or through others, and that
// neither the selection nor the destination has. The user is asked once for all of them; on yes
// they join m_styles, where CollectStyles treats them like chosen styles.
int32_t TemplateCopier::CollectBaseStyles(const LBArray2 &paragraphs, const LBArray2 &characters) {
    ClientStyleMgr styles(m_factory);
    LBArray2 sourceParagraphs, sourceCharacters;
    if (int32_t rc = styles.GetStyleNames(m_source, sourceParagraphs, 1, 0))
        return rc;
    if (int32_t rc = styles.GetStyleNames(m_source, sourceCharacters, 0, 0))
        return rc;
    // The selected numbers are gathered first, so the chains are followed without a walk over
    // m_styles being open, and membership can be tested by number alone.
    ZTKeyArr chosen;
    int32_t rc = 0;
    ForEachKey<stlKeyObj>(m_styles, [&](const stlKeyObj &key) {
        if (rc == 0)
            rc = chosen.AddUnique(key.stlkeyi);
    });
    LBArray2 missing;
    for (int32_t i = 0; i < chosen.GetCount() && rc == 0; ++i) {
        LBArray2 chain;
        // Each chosen style gets a fresh visited map; a map shared between styles would cut a
        // chain short at a base that an earlier style had already passed.
        ZTKeyValueMap visited;
        int32_t isCharacter = 0;
        rc = CollectBaseStyleChain(chosen.GetAt(i), sourceParagraphs, sourceCharacters, chain, isCharacter, visited);
        const LBArray2 &destination = isCharacter ? characters : paragraphs;
        for (int32_t j = 0; j < chain.GetCount() && rc == 0; ++j) {
            const int32_t base = chain.GetKeyAt(j);
            // Example: style 7 is based on 5, and 5 on 3. The chain holds 3 and 5. If the
            // destination has a style with the name of 3, only 5 is missing. A second chosen style
            // based on 5 does not list it again.
            if (chosen.Find(base) < 0 && destination.FindText(*chain.GetTextAt(j)) < 0 && missing.FindKey(base) < 0)
                rc = missing.Add(*chain.GetTextAt(j), base);
        }
    }
    if (rc != 0 || missing.GetCount() == 0)
        return rc;
    // Any answer but yes leaves the base styles out and returns 0, so the selected styles are
    // still collected.
    if (IxModalAlert(GetTextById(kCopyBaseStylesQuestion), kYesNoButtons, 3, 0) != kYesAnswer)
        return 0;
    for (int32_t i = 0; i < missing.GetCount(); ++i) {
        auto *key = psys::New<stlKeyObj>(stlKeyObj(missing.GetKeyAt(i), 0));
        rc = key ? AddObject(key) : ZTErr::ALLOCERR;
        if (rc != 0) {
            psys::Delete(key);
            return rc;
        }
    }
    return 0;
}

// Follows the based-on names upwards and adds each base to chain on the way back, the most distant
// one first. The style itself is not added. isCharacter reports the kind of the style passed in;
// the kinds found deeper down go into a local and are dropped.
int32_t TemplateCopier::CollectBaseStyleChain(int32_t style, const LBArray2 &paragraphs, const LBArray2 &characters,
                                              LBArray2 &chain, int32_t &isCharacter, ZTKeyValueMap &visited) {
    ClientStyleMgr styles(m_factory);
    stlKeyObj working(style, 0);
    const LStyle *found = styles.GetStyle(working, 0);
    if (!found) {
        // The second try uses the opened source's own variant, so the source must be open by now.
        // A style that cannot be found simply ends the chain with 0.
        working.stlkvtkeyi = m_opened->GetKvtKey().kvtkeyi;
        found = styles.GetStyle(working, 0);
    }
    if (!found)
        return 0;
    isCharacter = found->IsCsts();
    // A chain that comes back to a style already on it ends there.
    if (int32_t rc = visited.Set(style, 1))
        return rc;
    IxStyle definition;
    if (ZTStruct *data = definition.GetData())
        if (found->GetStyle(*data) != 0)
            return 0;
    const ZTWString base = definition.GetBasedOnName();
    if (base.IsEmpty() || base.Compare(ZTWString(isCharacter ? kNoCharacterStyle : kNoParagraphStyle)) == 0)
        return 0;
    // The base is known by name only, so its key is looked up among the source's styles of the
    // same kind.
    const LBArray2 &names = isCharacter ? characters : paragraphs;
    const int32_t at = names.FindText(base);
    int32_t seen = 0;
    // An unknown name ends the chain, and so does a loop. With 7 based on 5 and 5 based on 7, the
    // call for 5 finds 7 in visited and returns, and the chain holds just 5.
    if (at < 0 || visited.Lookup(names.GetKeyAt(at), seen))
        return 0;
    int32_t baseIsCharacter = 0;
    if (int32_t rc = CollectBaseStyleChain(names.GetKeyAt(at), paragraphs, characters, chain, baseIsCharacter, visited))
        return rc;
    return chain.Add(base, names.GetKeyAt(at));
}

namespace template_copier_collect {

// The declined entries leave the chosen list, from the highest position down.
void RemoveDeclined(LBArray2 &chosen, const ZTKeyArr &declined) {
    // Removing from the end keeps the remaining positions valid. With positions 1 and 3 declined
    // in a list of five, 3 goes first and 1 still points at its entry; the other way round,
    // removing 1 would move the old entry 4 to position 3. This relies on declined being in
    // ascending order, as the collectors fill it.
    for (int32_t i = declined.GetCount() - 1; i >= 0; --i)
        ZTDiscard(LBArrayRemoveAt(chosen, declined.GetAt(i)), "a position inside the list");
}

} // namespace template_copier_collect

// Decides on the chosen colours against the destination's stored defaults. Declined colours leave
// m_colors; those with a namesake are entered in m_colorIndexMap, from their index in the source
// to the index in the destination. Colours without a namesake stay in m_colors with no map entry.
int32_t TemplateCopier::CollectColors() {
    IxVorgaben defaults;
    if (int32_t rc = ReadDefaultsRow(defaults))
        return rc;
    LBArray2 names;
    // The colour's index is stored as the key beside its name, so a missing colour does not shift
    // the indexes of those after it.
    for (int32_t i = 0; i < defaults.GetColorCount(); ++i)
        if (const IxColor *color = defaults.GetColor(i))
            if (int32_t rc = names.Add(color->GetName(), i))
                return rc;
    int32_t yesToAll = 0;
    ZTKeyArr declined;
    for (int32_t i = 0; i < m_colors.GetCount(); ++i) {
        int32_t at = -1;
        int32_t rc = 0;
        // Only the position is noted here; removing the entry at once would make the loop skip its
        // successor.
        if (!Decide(*m_colors.GetTextAt(i), kColorKind, names, yesToAll, at))
            rc = declined.Add(i);
        else if (at >= 0)
            rc = m_colorIndexMap.Set(m_colors.GetKeyAt(i), names.GetKeyAt(at));
        if (rc != 0)
            return rc;
    }
    RemoveDeclined(m_colors, declined);
    return 0;
}

// Table styles and cell styles share this; any kind other than kTableStyleKind is read as cell
// styles. Unlike for colours, no index map is filled: the result is just the chosen list without
// the declined names.
int32_t TemplateCopier::CollectNamedDefaults(int32_t kind, LBArray2 &chosen) {
    IxVorgaben defaults;
    if (int32_t rc = ReadDefaultsRow(defaults))
        return rc;
    LBArray2 names;
    if (int32_t rc = kind == kTableStyleKind ? defaults.GetTableStyleNames(names) : defaults.GetCellStyleNames(names))
        return rc;
    int32_t yesToAll = 0;
    ZTKeyArr declined;
    for (int32_t i = 0; i < chosen.GetCount(); ++i) {
        int32_t at = -1;
        if (!Decide(*chosen.GetTextAt(i), kind, names, yesToAll, at))
            if (int32_t rc = declined.Add(i))
                return rc;
    }
    RemoveDeclined(chosen, declined);
    return 0;
}

namespace template_copier_collect {

// The source's keys of one table go into the copy list: all of them in a first copy, else only
// those the destination has no match for.
template <class Key>
int32_t AddUnmatched(const ZTObjArr &source, const ZTObjArr *destination, ZTObjArr &copyList,
                     bool (*same)(const Key &, const Key &)) {
    for (int32_t i = 0; i < source.GetCount(); ++i) {
        const auto &key = *static_cast<const Key *>(source.GetAt(i));
        // With a null destination the inner loop never runs, so every source key is unmatched and
        // gets added. Otherwise one match is enough to leave the key out; nothing is asked and no
        // key pair is made.
        bool matched = false;
        for (int32_t j = 0; destination && j < destination->GetCount() && !matched; ++j)
            matched = same(key, *static_cast<const Key *>(destination->GetAt(j)));
        if (!matched)
            if (int32_t rc = copyList.Add(key))
                return rc;
    }
    return 0;
}

} // namespace template_copier_collect

// Adds the source's variant data to the copy list. With m_askBeforeOverwrite set, variants the
// destination already has are left out: source variants 1, 2 and 3 against 2 in the destination
// add 1 and 3.
int32_t TemplateCopier::CollectTemplateVariantData() {
    DocTemplateMgr templates(m_factory);
    ZTObjArr source, destination;
    if (int32_t rc = templates.GetTemplateDefinitions(m_source, 0, source))
        return rc;
    // The destination is read only when it will be compared; otherwise AddUnmatched gets null and
    // takes everything.
    if (m_askBeforeOverwrite)
        if (int32_t rc = templates.GetTemplateDefinitions(m_destination->GetKey(), 1, destination))
            return rc;
    return AddUnmatched<tvdKeyObj>(source, m_askBeforeOverwrite ? &destination : nullptr, m_copyList,
                                   [](const tvdKeyObj &a, const tvdKeyObj &b) { return a.tvdkvtkeyi == b.tvdkvtkeyi; });
}

int32_t TemplateCopier::CollectPlaceholderTemplates() {
    PlhTemplateMgr templates(m_factory);
    ZTObjArr source, destination;
    if (int32_t rc = templates.SelectPlhTemplates(m_source, 0, source))
        return rc;
    if (m_askBeforeOverwrite)
        if (int32_t rc = templates.SelectPlhTemplates(m_destination->GetKey(), 1, destination))
            return rc;
    return AddUnmatched<pvgKeyObj>(source, m_askBeforeOverwrite ? &destination : nullptr, m_copyList,
                                   [](const pvgKeyObj &a, const pvgKeyObj &b) {
                                       // Variant and field must both agree, so the same field
                                       // under another variant is still copied.
                                       return a.pvgkvtkeyi == b.pvgkvtkeyi && a.pvgfldc.Compare(b.pvgfldc) == 0;
                                   });
}

// Follows the same pattern as the two collectors above; here a format counts as present when both
// plftyps and plfftykeyi agree.
int32_t TemplateCopier::CollectPlaceholderFormats() {
    PlhFormatMgr formats(m_factory);
    ZTObjArr source, destination;
    if (int32_t rc = formats.SelectPlhFormatsOfDocumentTemplate(m_source, 0, source))
        return rc;
    if (m_askBeforeOverwrite)
        if (int32_t rc = formats.SelectPlhFormatsOfDocumentTemplate(m_destination->GetKey(), 1, destination))
            return rc;
    return AddUnmatched<plfKeyObj>(
        source, m_askBeforeOverwrite ? &destination : nullptr, m_copyList,
        [](const plfKeyObj &a, const plfKeyObj &b) { return a.plftyps == b.plftyps && a.plfftykeyi == b.plfftykeyi; });
}
