#include "platform/hostsim/model/styles/TextStyleStrands.h"

#include <algorithm>
#include <vector>

#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/PMString.h"

namespace hostsim {

namespace text_style_strands {

using Styles = std::vector<UID>;

IPMUnknown *QueryAttribute(const AttributeBossList &list, int32_t n) {
    // Text attributes answer the paragraph flag, table attributes their own flag.
    IPMUnknown *face = list.QueryBossN(n, IParagraphFlagValue::kDefaultIID);
    return face ? face : list.QueryBossN(n, ITableAttrMarker::kDefaultIID);
}

// The same classes in the same order, each with the same attribute object.
bool SameAttributes(const AttributeBossList &a, const AttributeBossList &b) {
    if (a.CountBosses() != b.CountBosses())
        return false;
    for (int32_t n = 0; n < a.CountBosses(); ++n) {
        InterfacePtr<IPMUnknown> x(QueryAttribute(a, n));
        InterfacePtr<IPMUnknown> y(QueryAttribute(b, n));
        if (a.GetClassN(n) != b.GetClassN(n) || x.get() != y.get())
            return false;
    }
    return true;
}

// One UID per character from the story's start; characters past the end have no style.
class StoryStyleRuns final : public CPMUnknown<IStoryStyleStrands> {
public:
    using CPMUnknown::CPMUnknown;
    Styles &Of(ClassID strand) { return strand == hostid::kClass_236 ? fParagraph : fCharacter; }
    // Per character of the strand an index into its lists of local attributes (0: none).
    Styles &OverridesOf(ClassID strand) {
        return strand == hostid::kClass_236 ? fParagraphOverrides : fCharacterOverrides;
    }
    const std::vector<AttributeBossList> &Lists() const { return fLists; }
    // Every character of [start, start + count) keeps its attributes with the list's on top; the
    // characters that shared a list go on sharing one.
    void ApplyAttributes(ClassID strand, int32_t start, int32_t count, const AttributeBossList &list) {
        PreDirty();
        if (fLists.empty())
            fLists.emplace_back();
        Styles &indexes = OverridesOf(strand);
        if (static_cast<int32_t>(indexes.size()) < start + count)
            indexes.resize(static_cast<size_t>(start + count), 0);
        std::vector<std::pair<UID, UID>> made; // old index, new index
        for (int32_t p = start; p < start + count; ++p) {
            UID &at = indexes[static_cast<size_t>(p)];
            auto it = std::find_if(made.begin(), made.end(), [&](const auto &m) { return m.first == at; });
            if (it == made.end()) {
                AttributeBossList next = at < fLists.size() ? fLists[at] : AttributeBossList();
                for (int32_t i = 0; i < list.CountBosses(); ++i) {
                    InterfacePtr<IPMUnknown> attribute(QueryAttribute(list, i));
                    next.ApplyAttribute(attribute.get(), list.GetClassN(i));
                }
                // Characters that end with the same attributes share one run.
                UID index = 0;
                for (const auto &[from, to] : made)
                    if (SameAttributes(fLists[to], next))
                        index = to;
                if (index == 0) {
                    fLists.push_back(next);
                    index = static_cast<UID>(fLists.size() - 1);
                }
                it = made.insert(made.end(), {at, index});
            }
            at = it->second;
        }
    }
    void Inserted(int32_t position, int32_t count, bool paragraphStart) {
        if (count <= 0 || Empty())
            return;
        PreDirty();
        for (Styles *styles : {&fParagraph, &fCharacter, &fParagraphOverrides, &fCharacterOverrides}) {
            const auto size = static_cast<int32_t>(styles->size());
            if (position > size)
                continue;
            // New text takes the attributes at the insertion point: those of the character before
            // it, at a paragraph's start those of the paragraph's first character.
            const bool after = position < size && (position == 0 || paragraphStart);
            const UID like = after          ? (*styles)[static_cast<size_t>(position)]
                             : position > 0 ? (*styles)[static_cast<size_t>(position - 1)]
                                            : kInvalidUID;
            styles->insert(styles->begin() + position, static_cast<size_t>(count), like);
        }
    }
    void Deleted(int32_t start, int32_t count) {
        if (count <= 0 || Empty())
            return;
        PreDirty();
        for (Styles *styles : {&fParagraph, &fCharacter, &fParagraphOverrides, &fCharacterOverrides}) {
            const auto size = static_cast<int32_t>(styles->size());
            if (start >= size)
                continue;
            styles->erase(styles->begin() + start, styles->begin() + std::min(size, start + count));
        }
    }
    void Apply(ClassID strand, int32_t start, int32_t count, UID style) {
        PreDirty();
        Styles &styles = Of(strand);
        if (static_cast<int32_t>(styles.size()) < start + count)
            styles.resize(static_cast<size_t>(start + count), kInvalidUID);
        std::fill(styles.begin() + start, styles.begin() + start + count, style);
    }
    int32_t ReplaceUID(UID from, UID to) {
        int32_t changed = 0;
        for (const AttributeBossList &list : fLists) {
            AttributeBossList copy(list);
            if (TextStyleStrands::ReplaceAttributeUID(copy, from, to) > 0) {
                changed = 1;
                break;
            }
        }
        if (changed == 0)
            return 0;
        PreDirty();
        for (AttributeBossList &list : fLists)
            (void)TextStyleStrands::ReplaceAttributeUID(list, from, to);
        return 1;
    }
    void Clear() {
        if (Empty())
            return;
        PreDirty();
        for (Styles *styles : {&fParagraph, &fCharacter, &fParagraphOverrides, &fCharacterOverrides})
            styles->clear();
    }
    bool Empty() const {
        return fParagraph.empty() && fCharacter.empty() && fParagraphOverrides.empty() && fCharacterOverrides.empty();
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        for (Styles *styles : {&fParagraph, &fCharacter, &fParagraphOverrides, &fCharacterOverrides}) {
            int32_t n = static_cast<int32_t>(styles->size());
            s.XferCount(n, 4);
            if (s.IsReading())
                styles->assign(static_cast<size_t>(n), kInvalidUID);
            for (UID &u : *styles)
                s.XferReference(u);
        }
        int32_t n = static_cast<int32_t>(fLists.size());
        s.XferCount(n, 4); // each at least its count of attributes
        if (s.IsReading())
            fLists.assign(static_cast<size_t>(n), AttributeBossList());
        for (AttributeBossList &list : fLists)
            XferAttributeList(s, list);
    }

private:
    Styles fParagraph;
    Styles fCharacter;
    Styles fParagraphOverrides;
    Styles fCharacterOverrides;
    std::vector<AttributeBossList> fLists;
};

StoryStyleRuns *RunsOf(const IPMUnknown *story) {
    InterfacePtr<IPMUnknown> face(
        story ? const_cast<IPMUnknown *>(story)->QueryInterface(IStoryStyleStrands::kDefaultIID) : nullptr);
    return static_cast<StoryStyleRuns *>(face.get()); // the story keeps it
}

int32_t TextLength(IDataBase *db, UID story) {
    InterfacePtr<IStoryTextStore> text(
        db ? static_cast<IStoryTextStore *>(db->Instantiate(story, IStoryTextStore::kDefaultIID)) : nullptr);
    return text ? text->TotalLength() : 0;
}

class StyleStrandReader final : public CPMUnknown<IStoryStyleRuns> {
public:
    using CPMUnknown::CPMUnknown;
    UID GetStyleAt(int32_t position, int32_t &length) const override {
        length = 0;
        if (position < 0 || position >= fLength)
            return kInvalidUID;
        const auto at = [&](int32_t p) {
            return p < static_cast<int32_t>(fStyles.size()) ? fStyles[static_cast<size_t>(p)] : kInvalidUID;
        };
        const UID style = at(position);
        // The reader is a snapshot: a run found once holds for every later position inside it,
        // which keeps reading a long story character by character linear.
        if (position < fStyleRunStart || position >= fStyleRunEnd) {
            int32_t end = position + 1;
            while (end < fLength && at(end) == style)
                ++end;
            fStyleRunStart = position;
            fStyleRunEnd = end;
        }
        length = fStyleRunEnd - position;
        return style;
    }
    const AttributeBossList *GetOverridesAt(int32_t position, int32_t &length) const override {
        length = 0;
        if (position < 0 || position >= fLength)
            return nullptr;
        const auto at = [&](int32_t p) {
            return p < static_cast<int32_t>(fOverrides.size()) ? fOverrides[static_cast<size_t>(p)] : 0;
        };
        const UID index = at(position);
        if (position < fOverrideRunStart || position >= fOverrideRunEnd) {
            int32_t end = position + 1;
            while (end < fLength && at(end) == index)
                ++end;
            fOverrideRunStart = position;
            fOverrideRunEnd = end;
        }
        length = fOverrideRunEnd - position;
        return index < fLists.size() ? &fLists[index] : &fNone;
    }
    Styles fStyles;
    Styles fOverrides;
    std::vector<AttributeBossList> fLists;
    AttributeBossList fNone;
    int32_t fLength = 0;
    // The last runs found, [start, end); set once the snapshot's values are in place.
    mutable int32_t fStyleRunStart = 0, fStyleRunEnd = 0;
    mutable int32_t fOverrideRunStart = 0, fOverrideRunEnd = 0;
};

void StyleFail(const char *text) {
    PMString message(text);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
}

// Applies one style to a range of one strand of the story in its item list.
class ApplyStyleCommand final : public Command {
public:
    explicit ApplyStyleCommand(IPMUnknown *boss) : Command(boss) {}
    void Do() override {
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        const UID story = items.Length() == 1 ? items.At(0) : kInvalidUID;
        auto *runs =
            story != kInvalidUID ? ImplAt<StoryStyleRuns>(db, story, IStoryStyleStrands::kDefaultIID) : nullptr;
        const bool strand = fStrand == hostid::kClass_235 || fStrand == hostid::kClass_236;
        if (!runs || !strand || fStart < 0 || fCount <= 0 || fStart + fCount > TextLength(db, story)) {
            StyleFail("no style can be applied there");
            return;
        }
        if (fAttributes)
            runs->ApplyAttributes(fStrand, fStart, fCount, fList);
        else
            runs->Apply(fStrand, fStart, fCount, fStyle);
    }
    bool fAttributes = false;
    AttributeBossList fList;
    int32_t fStart = 0;
    int32_t fCount = 0;
    UID fStyle = kInvalidUID;
    ClassID fStrand = kInvalidClass;
};

class StoryTextCommands final : public CPMUnknown<ITextCommandMaker> {
public:
    using CPMUnknown::CPMUnknown;
    ICommand *CreateApplyStyleCommand(int32_t start, int32_t count, UID style, ClassID strand, int32_t, int32_t,
                                      int32_t) const override {
        ICommand *command = CmdUtils::CreateCommand(hostid::kClass_7F136B);
        auto *apply = dynamic_cast<ApplyStyleCommand *>(command);
        if (!apply) {
            if (command)
                command->Release();
            return nullptr;
        }
        apply->fStart = start;
        apply->fCount = count;
        apply->fStyle = style;
        apply->fStrand = strand;
        auto *boss = static_cast<HostObject *>(GetBoss());
        UIDList items(boss->GetDataBase());
        items.Append(boss->GetUID());
        apply->SetItemList(items);
        return command;
    }
    ICommand *CreateApplyAttributesCommand(const RangeData &range, const AttributeBossList &list,
                                           ClassID strand) const override {
        ICommand *command = CreateApplyStyleCommand(range.Start(), range.Length(), kInvalidUID, strand, 0, 0, 0);
        if (auto *apply = dynamic_cast<ApplyStyleCommand *>(command)) {
            apply->fAttributes = true;
            apply->fList = list;
        }
        return command;
    }
    ICommand *CreateInsertCommand(int32_t position, const WideStringConstPtr &text) const override {
        ICommand *command = CmdUtils::CreateCommand(hostid::kClass_21A);
        InterfacePtr<ITextSpanValue> range(command, ITextSpanValue::kDefaultIID);
        InterfacePtr<ITextInsertCmdData> data(command, ITextInsertCmdData::kDefaultIID);
        if (!range || !data) {
            if (command)
                command->Release();
            return nullptr;
        }
        range->Set(position, position, 0);
        data->SetText(text);
        auto *boss = static_cast<HostObject *>(GetBoss());
        command->SetItemList(UIDList(UIDRef(boss->GetDataBase(), boss->GetUID())));
        return command;
    }
};

} // namespace text_style_strands

void TextStyleStrands::Inserted(IPMUnknown *story, int32_t position, int32_t count, bool paragraphStart) {
    if (auto *runs = text_style_strands::RunsOf(story))
        runs->Inserted(position, count, paragraphStart);
}

void TextStyleStrands::Deleted(IPMUnknown *story, int32_t start, int32_t count) {
    if (auto *runs = text_style_strands::RunsOf(story))
        runs->Deleted(start, count);
}

void TextStyleStrands::Cleared(IPMUnknown *story) {
    if (auto *runs = text_style_strands::RunsOf(story))
        runs->Clear();
}

IPMUnknown *TextStyleStrands::QueryStrand(const IPMUnknown *story, ClassID strand, int32_t textLength) {
    using namespace text_style_strands;
    StoryStyleRuns *runs = RunsOf(story);
    if (!runs || (strand != hostid::kClass_235 && strand != hostid::kClass_236))
        return nullptr;
    auto *face = static_cast<IStoryStyleRuns *>(CreateObject(strand, IStoryStyleRuns::kDefaultIID));
    if (auto *reader = dynamic_cast<StyleStrandReader *>(face)) {
        reader->fStyles = runs->Of(strand);
        reader->fOverrides = runs->OverridesOf(strand);
        reader->fLists = runs->Lists();
        reader->fLength = textLength;
    }
    return face;
}

int32_t TextStyleStrands::ReplaceAttributeUID(AttributeBossList &list, UID from, UID to) {
    int32_t changed = 0;
    for (int32_t n = 0; n < list.CountBosses(); ++n) {
        InterfacePtr<IAttrResourceUIDValue> value(
            static_cast<IAttrResourceUIDValue *>(list.QueryBossN(n, IAttrResourceUIDValue::kDefaultIID)));
        if (!value || value->GetUIDValue() != from)
            continue;
        // The object may be shared with other lists: the list gets a new one.
        const ClassID cls = list.GetClassN(n);
        InterfacePtr<IAttrResourceUIDValue> made(
            static_cast<IAttrResourceUIDValue *>(::CreateObject(cls, IAttrResourceUIDValue::kDefaultIID)));
        if (!made)
            continue;
        made->SetUIDValue(to);
        list.ApplyAttribute(made.get(), cls);
        changed = 1;
    }
    return changed;
}

int32_t TextStyleStrands::ReplaceUIDInStories(IDataBase *db, UID from, UID to) {
    int32_t changed = 0;
    for (UID uid = db ? db->NextUID(kInvalidUID) : kInvalidUID; uid != kInvalidUID; uid = db->NextUID(uid))
        if (auto *runs = ImplAt<text_style_strands::StoryStyleRuns>(db, uid, IStoryStyleStrands::kDefaultIID))
            changed += runs->ReplaceUID(from, to);
    return changed;
}

void RegisterTextStyleStrandImplementations(ImplementationTable &table) {
    using namespace text_style_strands;
    AddSwatchUseReplacer(&TextStyleStrands::ReplaceUIDInStories);
    table.Add(MakeFactoryRecord<ApplyStyleCommand, ICommand>(hostid::kImpl_7F136C, "ApplyStyleCommand"), 0);
    table.Add(MakeFactoryRecord<StoryStyleRuns, IStoryStyleStrands>(hostid::kImpl_7F136D, "StoryStyleRuns"), 0);
    table.Add(MakeFactoryRecord<StoryTextCommands, ITextCommandMaker>(hostid::kImpl_7F136F, "StoryTextCommands"), 0);
    table.Add(MakeFactoryRecord<StyleStrandReader, IStoryStyleRuns>(hostid::kImpl_7F1370, "StyleStrandReader"), 0);
}

} // namespace hostsim
