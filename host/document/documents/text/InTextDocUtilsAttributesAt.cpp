// Character and paragraph attributes at a text position, and the character attribute writers the
// text fitting uses.
#include <functional>
#include <set>

#include "base/core/misc/ZTDiscard.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/TextAttributeRunIterator.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_text_utils_attributes_at {

constexpr ClassID kCharacterStrand = 0x235;
constexpr ClassID kParagraphStrand = 0x236;
constexpr ClassID kVerticalScale = 0x1B15;
constexpr ClassID kTracking = 0x1B0B;
constexpr ClassID kFontFace = 0x1B02;

// Looks the attribute up in one list; true when it is there (the value is then taken).
using Find = std::function<bool(const AttributeBossList &)>;
// Whether the output is still empty, so that the paragraph styles are asked as well.
using Unset = std::function<bool()>;

// kNoParagraphStrand is kept apart from kNotFound because GetFontStyle gives up on it before it
// looks for the face; the other callers of Resolve drop the result.
enum class Walk { kFound, kNotFound, kNoParagraphStrand };

// Opens a story for the length of one call. Both db and text stay null when the reference leads
// nowhere, and text is queried only once db is known, so a caller that has tested text may use db
// without a test of its own.
struct StoryText {
    explicit StoryText(const IxUIDRef &story) : ref(IxUIDRefToUIDRef(story)) {
        db = ref.GetDataBase();
        if (db && ref.GetUID() != kInvalidUID)
            text = HostInterfacePtr<IStoryTextStore>(db, ref.GetUID());
    }
    // Answers null for a missing story as well as for a missing strand, so one test of the result
    // covers both.
    HostInterfacePtr<IStoryStyleRuns> Strand(ClassID cls) const {
        return HostInterfacePtr<IStoryStyleRuns>(text ? text->QueryStrand(cls, IStoryStyleRuns::kDefaultIID) : nullptr);
    }
    UIDRef ref;
    IDataBase *db = nullptr;
    HostInterfacePtr<IStoryTextStore> text;
};

bool FindInStyle(IDataBase *db, UID style, const Find &find) {
    HostInterfacePtr<ITextStyleAttributeSet> attributes(db, style);
    return attributes && find(attributes->GetAttributeList());
}

// Follows a style and its based-on styles; each style is visited once, so a based-on loop in a
// damaged document ends the walk.
template <class Visit> void WalkStyles(IDataBase *db, UID style, Visit &&visit) {
    std::set<UID> seen;
    // The insert answers false for a style already seen. With A based on B and B based on A, the
    // visits are A, B, and then the loop ends.
    while (style != kInvalidUID && seen.insert(style).second) {
        HostInterfacePtr<ITextStyleDescription> info(db, style);
        if (!info)
            return;
        bool stop = false;
        // Either signal ends the walk. Visitors that write "return stop = true" end it without
        // touching their own found flag, which is how a style that cannot be read differs from a
        // hit.
        if (visit(info.Get(), style, stop) || stop)
            return;
        style = info->GetBasedOnUID();
    }
}

// Overrides, character styles, then, while the output is still unset, paragraph styles: a value
// of 0 from a character style lets a paragraph style's value in. A paragraph style's character
// part is looked at first; with partOnly a style without one ends the paragraph walk.
Walk Resolve(const StoryText &story, int32_t position, const Find &find, const Unset &unset, bool partOnly) {
    HostInterfacePtr<IStoryStyleRuns> characters = story.Strand(kCharacterStrand);
    if (!characters)
        return Walk::kNotFound;
    // Receives the run length that the strand calls report; the lookup concerns one position, so
    // the value is not used.
    int32_t length = 0;
    // An override that carries the attribute ends the search at once. The unset test is not asked
    // here, so an override of 0 stays 0 and no style is consulted.
    if (const AttributeBossList *local = characters->GetOverridesAt(position, length); local && find(*local))
        return Walk::kFound;
    bool found = false;
    // The character style at the position comes first, then the styles it is based on; the nearest
    // one that names the attribute wins.
    WalkStyles(story.db, characters->GetStyleAt(position, length), [&](ITextStyleDescription *, UID style, bool &stop) {
        HostInterfacePtr<ITextStyleAttributeSet> attributes(story.db, style);
        // A style without an attribute set ends this walk with found still false, and the search
        // goes on with the paragraph styles.
        if (!attributes)
            return stop = true;
        return found = find(attributes->GetAttributeList());
    });
    // A hit counts as final only if it left a usable output. If a character style gives size 0 and
    // the paragraph style gives 12, the search goes on and the output becomes 12.
    if (found && !unset())
        return Walk::kFound;
    HostInterfacePtr<IStoryStyleRuns> paragraphs = story.Strand(kParagraphStrand);
    // This is reached with the output still unset, even when a character style had named the
    // attribute.
    if (!paragraphs)
        return Walk::kNoParagraphStrand;
    // Remembers the hit before found is reused for the second walk. Without it, a value of 0 from
    // a character style would be reported as not found when no paragraph style names the
    // attribute.
    const bool inCharacterStyle = found;
    found = false;
    // The paragraph strand is asked for its style alone; overrides on that strand take no part in
    // this lookup.
    WalkStyles(story.db, paragraphs->GetStyleAt(position, length),
               [&](ITextStyleDescription *info, UID style, bool &stop) {
                   // The linked style is the paragraph style's character part. Its value goes
                   // before the one in the style's own list, and the own list is read when the
                   // part does not name the attribute.
                   const UID part = info->GetLinkedStyleUID();
                   if (part != kInvalidUID) {
                       HostInterfacePtr<ITextStyleAttributeSet> attributes(story.db, part);
                       if (!attributes)
                           return stop = true;
                       if (find(attributes->GetAttributeList()))
                           return found = true;
                   } else if (partOnly) {
                       // Ends the walk before the style's own list is read, so with partOnly a
                       // value kept there does not count when the style has no character part.
                       return stop = true;
                   }
                   HostInterfacePtr<ITextStyleAttributeSet> own(story.db, style);
                   if (!own)
                       return stop = true;
                   return found = find(own->GetAttributeList());
               });
    // The condition groups as (found || inCharacterStyle), so a hit in either kind of style gives
    // kFound.
    return found || inCharacterStyle ? Walk::kFound : Walk::kNotFound;
}

// Builds a Find for one attribute class and one interface. The closure copies take, but take may
// itself hold references to the caller's locals, so the Find must not outlive them.
template <class Face, class Take> Find Finder(ClassID cls, Take take) {
    return [cls, take](const AttributeBossList &list) {
        HostInterfacePtr<Face> value(list.QueryByClassID(cls, Face::kDefaultIID));
        if (!value)
            return false;
        take(value.Get());
        // True means that the attribute is present, even if take could make nothing of its value.
        // Whether the output is usable is the business of the Unset test.
        return true;
    };
}

Find RealFinder(ClassID cls, double &out) {
    return Finder<IAttrRealValue>(cls, [&out](IAttrRealValue *v) { out = v->GetRealValue(); });
}

// Shared reader for size, scale and tracking. It answers 0 in each case, and out is 0 both for a
// missing story and for a story without a value, so a caller cannot tell the two apart.
int32_t ReadReal(const IxUIDRef &story, int32_t position, ClassID cls, double &out) {
    out = 0;
    const StoryText text(story);
    // Compares with exactly 0, the value out was given above, so an output that was not touched
    // and a stored 0 are treated alike.
    const Unset zero = [&out] { return out == 0; };
    if (text.text)
        (void)Resolve(text, position, RealFinder(cls, out), zero, false);
    return 0;
}

// Shared writer for size, scale and tracking. It answers 0 without writing when the story, the
// command maker, the attribute or the command cannot be had; a different result can come only from
// processing the command.
int32_t WriteReal(const IxUIDRef &story, int32_t start, int32_t length, ClassID cls, double value) {
    const StoryText text(story);
    if (!text.text)
        return 0;
    HostInterfacePtr<ITextCommandMaker> commands(text.db, text.ref.GetUID());
    if (!commands)
        return 0;
    HostInterfacePtr<IAttrRealValue> attribute(CreateHostObject(cls, IAttrRealValue::kDefaultIID));
    if (!attribute)
        return 0;
    // The value must be in the attribute before the list is handed to the command below.
    attribute->SetRealValue(value);
    AttributeBossList list;
    list.ApplyAttribute(attribute.Get(), kInvalidClass);
    // The range is given as start and end, not as start and length: start 10 with length 5 becomes
    // 10 to 15.
    InterfacePtr<ICommand> command(
        commands->CreateApplyAttributesCommand(RangeData(start, start + length), list, kCharacterStrand));
    if (!command)
        return 0;
    return InCmdRunner::Process(command.get(), InErr::COMMAND_FAILED);
}

// Each blank-separated word of the face name counts.
int16_t FaceFlags(ZTWString face) {
    // The face is passed by value, so the caller's string keeps its case.
    face.MakeUpper();
    int16_t flags = 0;
    int32_t start = 0;
    // Equality is let in so that an empty name or a trailing blank gives one last empty word,
    // which matches nothing.
    while (start <= face.GetLength()) {
        int32_t end = face.Find(u" ", start);
        // The last word has no blank after it. Without this line end would stay negative, start
        // would fall back and the loop would not finish.
        if (end < 0)
            end = face.GetLength();
        // Whole words are compared: "Bold Italic" yields the words BOLD and ITALIC and so 1 | 2 =
        // 3, while "SemiBold" is a single word that sets nothing.
        const ZTWString word = face.Mid(start, end - start);
        if (word.CompareNoCase(u"ITALIC") == 0 || word.CompareNoCase(u"Oblique") == 0)
            flags |= 2;
        if (word.CompareNoCase(u"BOLD") == 0 || word.CompareNoCase(u"HEAVY") == 0 || word.CompareNoCase(u"BLACK") == 0)
            flags |= 1;
        start = end + 1;
    }
    return flags;
}

// Walks the runs of the frame's story; false when the item is no text frame with a story.
template <class Step> bool WalkRuns(const IxUIDRef &frame, Step &&step) {
    if (InLayoutUtils::IsTextFrame(IxUIDRefToUIDRef(frame)) != 1)
        return false;
    IxUIDRef story;
    // Filled by the call below but not used to narrow the walk: runs are counted from the start of
    // the story, not from the first character the frame shows.
    int32_t start = 0, end = 0, length = 0;
    ZTDiscard(InTextUtils::GetStoryOfFrame(frame, story, start, end, length),
              "it always answers 0; a frame without a story leaves it null");
    const StoryText text(story);
    if (!text.text)
        return false;
    // The walk covers the story from 0 and leaves its final character out of the count.
    const InDesign::TextRange range(text.text.Get(), 0, text.text->TotalLength() - 1, 0);
    // The runs are asked for by these four attributes. The end pointer below is classes + 4, so
    // the number there must change together with this list.
    const ClassID classes[] = {hostid::kPointSizeAttrClass, hostid::kHorizontalScaleAttrClass, kVerticalScale,
                               kTracking};
    for (TextAttributeRunIterator runs(&range, &range + 1, classes, classes + 4); runs; ++runs) {
        // A step that answers false ends the walk early; the function still answers true, since
        // the story was there.
        if (!step(runs.GetRunRange()))
            break;
    }
    return true;
}

// The swatch that fills the character at the position; invalid outside a document's story or
// where no fill is set.
UID CharFillColour(const StoryText &text, int32_t position) {
    UID color = kInvalidUID;
    // The order of the tests matters: text is set only when db is, so db is not touched for a
    // reference that leads nowhere.
    if (!text.text || !HostInterfacePtr<IDocumentState>(text.db, text.db->GetRootUID()))
        return color;
    const Find find = Finder<IAttrResourceUIDValue>(hostid::kTextFillColourAttrClass,
                                                    [&color](IAttrResourceUIDValue *v) { color = v->GetUIDValue(); });
    // The first place that names a colour decides, a colour of any value.
    const Unset never = [] { return false; };
    (void)Resolve(text, position, find, never, false);
    return color;
}

// The colour's components times 255, joined by commas; empty for what is no colour.
ZTWString ColourValues(IDataBase *db, UID color) {
    ZTWString values;
    HostInterfacePtr<ISwatchColorValues> data(db, color);
    if (!data)
        return values;
    for (double component : data->GetComponents()) {
        // The comma goes before each component except the first, so the list has none at its end.
        if (!values.IsEmpty())
            values += u",";
        // The cast cuts the fraction off and does not round: components 1, 0.5 and 0 give
        // "255,127,0", as 127.5 becomes 127.
        values += ZTWStringFromLong(static_cast<int32_t>(component * 255));
    }
    return values;
}

} // namespace in_text_utils_attributes_at

// The size is 0 when neither an override nor a style at the position gives one.
int32_t InTextDocUtils::GetFontSize(const IxUIDRef &story, int32_t position, double &size) {
    return in_text_utils_attributes_at::ReadReal(story, position, hostid::kPointSizeAttrClass, size);
}

int32_t InTextDocUtils::GetCharScale(const IxUIDRef &story, int32_t position, double &scale, int32_t horizontal) {
    using namespace in_text_utils_attributes_at;
    // Any horizontal value other than 0 selects the horizontal scale. SetCharScale makes the same
    // choice, and the two must agree.
    return ReadReal(story, position, horizontal ? hostid::kHorizontalScaleAttrClass : kVerticalScale, scale);
}

int32_t InTextDocUtils::GetTracking(const IxUIDRef &story, int32_t position, int32_t, double &tracking) {
    using namespace in_text_utils_attributes_at;
    ZTDiscard(ReadReal(story, position, kTracking, tracking), "it always answers 0; without a value the tracking is 0");
    // The attribute holds thousandths of the caller's unit: a stored 0.025 is answered as 25.
    // SetTracking divides by the same 1000.
    tracking *= 1000;
    return 0;
}

// Does its own lookup instead of using Resolve: alignment is read from the paragraph strand,
// overrides first and then the style with those it is based on, and the character strand is not
// asked.
int32_t InTextDocUtils::GetParagraphAlignment(const IxUIDRef &story, int32_t position, int16_t &alignment) {
    using namespace in_text_utils_attributes_at;
    alignment = 0;
    const StoryText text(story);
    HostInterfacePtr<IStoryStyleRuns> paragraphs = text.Strand(kParagraphStrand);
    // Covers a missing story too, since Strand then answers null; the alignment stays 0.
    if (!paragraphs)
        return 0;
    int32_t value = 0;
    const Find find = Finder<IAttrAlignmentValue>(hostid::kParagraphAlignmentAttrClass,
                                                  [&value](IAttrAlignmentValue *v) { value = v->GetLongValue(); });
    int32_t length = 0;
    bool found = false;
    if (const AttributeBossList *local = paragraphs->GetOverridesAt(position, length); local && find(*local))
        found = true;
    // The styles are asked only if the override does not name the attribute. An override of 0
    // above a style with 1 therefore gives 0.
    if (!found)
        WalkStyles(text.db, paragraphs->GetStyleAt(position, length),
                   [&](ITextStyleDescription *, UID style, bool &stop) {
                       HostInterfacePtr<ITextStyleAttributeSet> attributes(text.db, style);
                       if (!attributes)
                           return stop = true;
                       return found = find(attributes->GetAttributeList());
                   });
    // Values 1 and 5 are answered as 1, values 2 and 6 as 2; any other value, or none, leaves 0.
    if (found && (value == 1 || value == 5))
        alignment = 1;
    else if (found && (value == 2 || value == 6))
        alignment = 2;
    return 0;
}

// Looks up family and face in two separate searches, so they may come from different levels, say
// the face from an override and the family from a paragraph style.
int32_t InTextDocUtils::GetFontStyle(const IxUIDRef &story, int32_t position, ZTWString &family, int16_t &flags) {
    using namespace in_text_utils_attributes_at;
    family.Empty();
    flags = 0;
    const StoryText text(story);
    if (!text.text)
        return 0;
    const Find findFamily = Finder<IAttrResourceUIDValue>(hostid::kFontFamilyAttrClass, [&](IAttrResourceUIDValue *v) {
        family.Empty();
        HostInterfacePtr<IFontFamilyDescription> named(text.db, v->GetUIDValue());
        // The attribute still counts as found here, but the family stays empty. Coming from a
        // character style, that lets the paragraph styles be asked; coming from an override, it
        // ends the search.
        if (!named)
            return;
        PMString name;
        named->GetFamilyName(name);
        family = ToWString(name);
    });
    const Unset noFamily = [&family] { return family.IsEmpty(); };
    // Resolve gives this result only while the family is still empty, so the caller gets an empty
    // family and flags of 0.
    if (Resolve(text, position, findFamily, noFamily, true) == Walk::kNoParagraphStrand)
        return 0;
    ZTWString face;
    const Find findFace =
        Finder<IAttrFontFaceValue>(kFontFace, [&face](IAttrFontFaceValue *v) { face = ToWString(v->GetFaceName()); });
    const Unset noFace = [&face] { return face.IsEmpty(); };
    (void)Resolve(text, position, findFace, noFace, true);
    // Without a face name the flags keep the 0 set at the top.
    if (face.GetLength() > 0)
        flags = FaceFlags(face);
    return 0;
}

int32_t InTextDocUtils::SetFontSize(const IxUIDRef &story, int32_t start, int32_t length, double size) {
    using namespace in_text_utils_attributes_at;
    return WriteReal(story, start, length, hostid::kPointSizeAttrClass, size);
}

int32_t InTextDocUtils::SetCharScale(const IxUIDRef &story, int32_t start, int32_t length, double scale,
                                     int32_t horizontal) {
    using namespace in_text_utils_attributes_at;
    return WriteReal(story, start, length, horizontal ? hostid::kHorizontalScaleAttrClass : kVerticalScale, scale);
}

int32_t InTextDocUtils::SetTracking(const IxUIDRef &story, int32_t start, int32_t length, double tracking) {
    using namespace in_text_utils_attributes_at;
    // Turns the caller's unit back into the stored one: 25 is written as 0.025, which GetTracking
    // reads as 25 again.
    return WriteReal(story, start, length, kTracking, tracking / 1000);
}

// Answers 0 for an item that is no text frame with a story. The valid run numbers for
// GetAttributeRunRange go from 0 to this count less one.
int32_t InTextDocUtils::CountAttributeRuns(const IxUIDRef &frame) {
    using namespace in_text_utils_attributes_at;
    int32_t count = 0;
    (void)WalkRuns(frame, [&count](const RangeData &) {
        ++count;
        return true;
    });
    return count;
}

int32_t InTextDocUtils::GetAttributeRunRange(const IxUIDRef &frame, int32_t run, int32_t &start, int32_t &end) {
    using namespace in_text_utils_attributes_at;
    // The result stays -1, and start and end stay as the caller had them, when the frame has no
    // story or the run number is negative or too high.
    int32_t n = 0, result = -1;
    (void)WalkRuns(frame, [&](const RangeData &range) {
        // Compares first and counts afterwards, so run numbers begin at 0: run 2 lets two runs
        // pass and takes the third.
        if (n++ != run)
            return true;
        start = range.Start();
        end = range.End();
        result = 0;
        // Stops the walk, as the remaining runs are of no interest.
        return false;
    });
    return result;
}

int32_t InTextDocUtils::GetCharColorValues(const IxUIDRef &story, int32_t position, ZTWString &values) {
    using namespace in_text_utils_attributes_at;
    values = ZTWString();
    const StoryText text(story);
    if (!text.text || !HostInterfacePtr<IDocumentState>(text.db, text.db->GetRootUID()))
        return 0;
    // Resolves the colour to text inside the search, unlike CharFillColour, so that the Unset test
    // can see whether the swatch gave any components.
    const Find find = Finder<IAttrResourceUIDValue>(hostid::kTextFillColourAttrClass, [&](IAttrResourceUIDValue *v) {
        values = ColourValues(text.db, v->GetUIDValue());
    });
    // A character style whose fill has no colour values does not settle the matter; the paragraph
    // styles are asked next.
    const Unset empty = [&values] { return values.IsEmpty(); };
    (void)Resolve(text, position, find, empty, false);
    return 0;
}

int32_t InTextDocUtils::GetCharColorName(const IxUIDRef &story, int32_t position, ZTWString &name) {
    using namespace in_text_utils_attributes_at;
    name = ZTWString();
    const StoryText text(story);
    const UID color = CharFillColour(text, position);
    InterfacePtr<ISwatchRoutines> swatches(
        static_cast<ISwatchRoutines *>(UtilsBoss::QueryUtils(ISwatchRoutines::kDefaultIID)));
    // A missing story also ends here, because CharFillColour answers kInvalidUID for it; text.db
    // is therefore not used below without a story.
    if (color == kInvalidUID || !swatches)
        return 0;
    PMString swatch;
    swatches->GetSwatchName(swatch, text.db, color);
    name = InTextUtils::ToWString(swatch);
    return 0;
}
