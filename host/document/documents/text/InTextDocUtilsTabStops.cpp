// Tab stops between the host's tab-stop attribute of a paragraph and the interchange list.
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/values/text/InTabStopArr.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/TextAttributeTypes.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "platform/sys/Memory.h"

namespace in_text_utils_tab_stops {

// Both reading and applying go through this strand, so the stops belong to paragraphs and not to
// single characters.
constexpr ClassID kParagraphStrand = 0x236;
constexpr ClassID kTabStops = 0x1B29;
// The only alignment for which MakeTabStopTable hands on the align character; for any other the
// table's stop keeps its default one.
constexpr int16_t kAlignOnCharacter = 3;

// A null list gives a null pointer, so a caller can pass a failed lookup straight in and test only
// the result.
HostInterfacePtr<IAttrTabStopsValue> FindTabs(const AttributeBossList *list) {
    return HostInterfacePtr<IAttrTabStopsValue>(list ? list->QueryByClassID(kTabStops, IAttrTabStopsValue::kDefaultIID)
                                                     : nullptr);
}

WideString ToWide(const ZTWString &text) {
    return WideString(text.GetText(), text.GetLength());
}

ZTWString FromWide(const WideString &text) {
    return ZTWString(text.GetUTF16().c_str(), text.Length());
}

} // namespace in_text_utils_tab_stops

// The list is emptied first, so the stops replace what it held. When an allocation fails, the
// stops read so far stay in it: a failure at the third of five leaves two.
int32_t InTextDocUtils::ReadTabStopTable(const TabStopTable &table, InTabStopArr &list) {
    using namespace in_text_utils_tab_stops;
    list.DeleteAll();
    for (int32_t i = 0; i < table.size(); ++i) {
        auto *stop = psys::New<InTabStop>();
        if (!stop)
            return ZTErr::ALLOCERR;
        stop->leader = FromWide(table[i].GetLeader());
        stop->position = table[i].GetPosition();
        stop->alignment = static_cast<int16_t>(table[i].GetAlignment());
        stop->alignOnChar = table[i].GetAlignToChar();
        stop->tbidef = table[i].GetField();
        // The list answers for the stop only after Add returned 0; a refused stop is still ours
        // and would leak without the delete.
        if (list.Add(stop) != 0) {
            psys::Delete(stop);
            return ZTErr::ALLOCERR;
        }
    }
    return 0;
}

// Appends to the table without clearing it, so a caller wanting just these stops passes an empty
// one, as ApplyTabStops does. Null entries are skipped.
int32_t InTextDocUtils::MakeTabStopTable(const InTabStopArr &list, TabStopTable &table) {
    using namespace in_text_utils_tab_stops;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const InTabStop *from = list.GetAt(i);
        if (!from)
            continue;
        TabStop stop;
        stop.SetAlignment(from->alignment);
        if (from->alignment == kAlignOnCharacter) {
            stop.SetAlignToChar(from->alignOnChar);
            // This static outlives the call, and the last stop aligned on a character decides it:
            // with "." in the first stop and "," in the third it ends as ",".
            TabStop::tl_DefaultAlignChar = from->alignOnChar;
        }
        stop.SetField(from->tbidef);
        stop.SetPosition(from->position);
        stop.SetLeader(ToWide(from->leader));
        table.Insert(stop);
    }
    return 0;
}

// Only the paragraph at position counts; the third argument is ignored. Without a story, a strand
// or a tab-stop attribute the answer is 0 with an empty list.
int32_t InTextDocUtils::GetTabStops(const UIDRef &story, int32_t position, int32_t, InTabStopArr &list) {
    using namespace in_text_utils_tab_stops;
    list.DeleteAll();
    IDataBase *db = story.GetDataBase();
    HostInterfacePtr<IStoryTextStore> text(db, story.GetUID());
    HostInterfacePtr<IStoryStyleRuns> paragraphs(
        text ? text->QueryStrand(kParagraphStrand, IStoryStyleRuns::kDefaultIID) : nullptr);
    if (!paragraphs)
        return 0;
    int32_t length = 0;
    // An override wins as soon as it has the attribute, even with an empty table: the style is
    // asked only when the attribute itself is missing.
    HostInterfacePtr<IAttrTabStopsValue> tabs = FindTabs(paragraphs->GetOverridesAt(position, length));
    if (!tabs) {
        // Only the style's own list: its based-on styles are not consulted.
        HostInterfacePtr<ITextStyleAttributeSet> style(db, paragraphs->GetStyleAt(position, length));
        tabs = FindTabs(style ? &style->GetAttributeList() : nullptr);
    }
    return tabs ? ReadTabStopTable(tabs->GetTabStops(), list) : 0;
}

// An empty list is applied too, as an attribute without stops. An answer of 0 does not prove a
// change, since a missing interface also ends in 0.
int32_t InTextDocUtils::ApplyTabStops(const UIDRef &story, int32_t start, int32_t end, const InTabStopArr &list) {
    using namespace in_text_utils_tab_stops;
    TabStopTable table;
    HostInterfacePtr<IAttrTabStopsValue> attribute(CreateHostObject(kTabStops, IAttrTabStopsValue::kDefaultIID));
    IDataBase *db = story.GetDataBase();
    HostInterfacePtr<IStoryTextStore> text(db, story.GetUID());
    if (!text || !attribute)
        return 0;
    HostInterfacePtr<ITextCommandMaker> commands(db, story.GetUID());
    HostInterfacePtr<IStoryStyleRuns> paragraphs(text->QueryStrand(kParagraphStrand, IStoryStyleRuns::kDefaultIID));
    ZTDiscard(MakeTabStopTable(list, table), "it always answers 0; the table holds the stops");
    if (!commands || !paragraphs)
        return 0;
    // The table is complete before the attribute takes it, and the attribute before the command is
    // built from it.
    attribute->SetTabStops(table);
    AttributeBossList attributes;
    attributes.ApplyAttribute(attribute.Get(), kTabStops);
    InterfacePtr<ICommand> command(
        commands->CreateApplyAttributesCommand(RangeData(start, end), attributes, kParagraphStrand));
    return InCmdRunner::Process(command.get(), InErr::COMMAND_FAILED);
}
