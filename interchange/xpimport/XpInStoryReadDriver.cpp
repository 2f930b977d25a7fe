/*
 * Replays a story of the XPress-style model as calls on a host story driver: styles, paragraph and
 * character attributes, marks, inline objects and text. Three entry points open a document, send
 * the frame ids and then either walk the text thread or send one table or picture followed by a
 * single character. The walk cuts the text into pieces in which no run starts or ends, opens the
 * runs that begin at a piece, sends its text and closes the runs that end with it. Set and clear
 * methods work in pairs: both compare a run with its adjoining neighbour, so a value that carries
 * over is neither cleared nor sent again. A return code of 0 means success, and the first other
 * code stops the reading.
 */
#include "interchange/xpimport/XpInStoryReadDriver.h"

#include "interchange/drivers/InNestedDriver.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/text/InTabStop.h"
#include "host/values/text/InTabStopArr.h"
#include "interchange/xp/attributes/XpAttributeList.h"
#include "interchange/xp/attributes/XpAttributeTabSpec.h"
#include "interchange/xp/attributes/XpTextRunAttribute.h"
#include "interchange/xp/boxes/XpBox.h"
#include "interchange/xp/objects/AsXpImpl.h"
#include "interchange/xp/objects/IxLayObjXpImpl.h"
#include "interchange/xp/objects/IxTabObjXpImpl.h"
#include "interchange/xp/records/XpTabAttrib.h"
#include "interchange/xp/story/XpStory.h"
#include "interchange/xp/story/XpStoryThread.h"
#include "interchange/xp/styles/XpTextStyle.h"
#include "interchange/xp/tables/XpTableCell.h"
#include "interchange/xp/texts/XpTexts.h"
#include "interchange/xpimport/IXpImportReport.h"
#include "interchange/xpimport/IXpMarkObserver.h"
#include "interchange/xpimport/XpInLayObjReadDriver.h"
#include "interchange/xpimport/XpInTableReadDriver.h"
#include "interchange/xpimport/XpValueMapping.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxAttributeChar.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributeShort.h"
#include "ix/objects/IxFontFaceConverter.h"
#include "ix/objects/IxTextRunInline.h"
#include "ix/objects/IxTextRunMark.h"
#include "ix/objects/IxTextRunString.h"
#include "ix/storage/IxStorageData.h"
#include "platform/sys/Memory.h"

#include <set>
#include <vector>

namespace xp_in_story_read_driver {

// Keeps the low 32 bits of the id and reads them as signed, so an id of 0x100000005 becomes 5. The
// casts go through unsigned types so that the masking does not depend on the sign of the id.
int32_t UidWord(const IxUIDRef &ref) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ref.GetId()) & 0xFFFFFFFFu));
}

// Ids have a meaning only within their kind of run: 3 is the type size in a character run but the
// relative-leading switch in a paragraph run, and 20 is a character style in one list and a drop
// cap count in another. Pass the list that belongs to the id.
const IxAttribute *Find(const IxAttributeArr &list, int32_t id) {
    return XpAttributeList::FindById(list, id);
}

// The value of a scalar or id+name attribute as a number.
double Num(const IxAttribute *a) {
    // A missing attribute reads as 0, just like one that holds 0. Callers for which the difference
    // matters, such as SetRule, test the pointer first.
    if (!a)
        return 0.0;
    switch (a->GetType()) {
    case IxAttributeType::Char:
        return static_cast<const IxAttributeChar *>(a)->GetValue();
    case IxAttributeType::Short:
        return static_cast<const IxAttributeShort *>(a)->GetValue();
    case IxAttributeType::Long:
        return static_cast<const IxAttributeLong *>(a)->GetValue();
    case IxAttributeType::Double:
        return static_cast<const IxAttributeDouble *>(a)->GetValue();
    case IxAttributeType::IdName:
        return static_cast<const IxAttributeIdName *>(a)->GetNumber();
    // Attribute types that carry no number, such as buffers and tab specs, also count as 0.
    default:
        return 0.0;
    }
}

// Cuts off the fraction, so 2.9 gives 2 and -2.9 gives -2. The flag words are read through here
// too; a double holds any 32-bit integer exactly, so no bit is lost on the way.
int32_t Int(const IxAttribute *a) {
    return static_cast<int32_t>(Num(a));
}

// Gives an empty name for a null attribute and for any type other than id+name, which lets callers
// chain it directly onto Find.
ZTWString Name(const IxAttribute *a) {
    if (a && a->GetType() == IxAttributeType::IdName)
        return static_cast<const IxAttributeIdName *>(a)->GetName();
    return ZTWString();
}

// The result of the mapping is dropped on purpose of the call: whatever the name holds afterwards
// goes to the host, and a failed mapping does not stop the import.
ZTWString MappedColor(const IxAttribute *a) {
    ZTWString name = Name(a);
    (void)XpMapColorName(name);
    return name;
}

// The neighbour of run i that counts for the change tests: the one before when it ends right
// before run i, the one after when it starts right after.
const XpTextRunAttribute *Previous(const XpTextRunAttributeArr &runs, int32_t i) {
    if (i <= 0)
        return nullptr;
    const XpTextRunAttribute *p = runs.GetItem(i - 1);
    // Run ends are inclusive, hence the + 1: runs 0-4 and 5-9 adjoin, while 0-4 and 6-9 leave a
    // gap and give null. With null, Changed reports every attribute as changed.
    return p->GetEnd() + 1 == runs.GetItem(i)->GetStart() ? p : nullptr;
}
const XpTextRunAttribute *Next(const XpTextRunAttributeArr &runs, int32_t i) {
    if (i + 1 >= runs.GetCount())
        return nullptr;
    const XpTextRunAttribute *n = runs.GetItem(i + 1);
    return runs.GetItem(i)->GetEnd() + 1 == n->GetStart() ? n : nullptr;
}

// True when the attribute differs from the neighbour's of the same id (or the neighbour lacks it).
bool Changed(const IxAttribute &a, const XpTextRunAttribute *neighbour) {
    // Without an adjoining run there is nothing to carry over from, so the attribute has to be set
    // or cleared in full.
    if (!neighbour)
        return true;
    const IxAttribute *other = Find(neighbour->GetList(), a.GetId());
    return !other || a.Compare(*other) != 0;
}

// Paragraph attribute groups converted once per run.
enum Group { kNone, kLeading, kKeep, kRuleAbove, kRuleBelow, kDropCap };
// Several source attributes can feed one set of host calls. Ids listed here are converted together
// from the whole run, whichever of them changed; an id that gives kNone is handled alone in the
// inner switch of the callers. An id added here needs its case in both ConvertParagraphAttributes
// and ClearParaAttributes.
Group ParaGroup(int32_t id) {
    switch (id) {
    case 3:
    case 29:
        return kLeading;
    case 4:
    case 5:
    case 21:
    case 22:
        return kKeep;
    case 6:
    case 8:
    case 10:
    case 58:
    case 60:
        return kRuleAbove;
    case 7:
    case 9:
    case 11:
    case 59:
    case 61:
        return kRuleBelow;
    case 19:
    case 20:
        return kDropCap;
    default:
        if (id >= 32 && id <= 38)
            return kRuleAbove;
        if (id >= 39 && id <= 45)
            return kRuleBelow;
        return kNone;
    }
}

// Takes the first run in list order that covers the position, both ends included, and gives null
// when the position falls in a gap.
const XpTextRunAttribute *RunAt(const XpTextRunAttributeArr &runs, int32_t position) {
    for (int32_t i = 0; i < runs.GetCount(); ++i)
        if (runs.GetItem(i)->GetStart() <= position && position <= runs.GetItem(i)->GetEnd())
            return runs.GetItem(i);
    return nullptr;
}

} // namespace xp_in_story_read_driver

using namespace xp_in_story_read_driver;

XpInStoryReadDriver::XpInStoryReadDriver(IInStoryDriver *target, int32_t documentFlag)
    : InStoryDriverForwarder(target), m_documentFlag(documentFlag) {}

// Frees the nested drivers this object still holds.
XpInStoryReadDriver::~XpInStoryReadDriver() {
    psys::Delete(m_table);
    psys::Delete(m_layObj);
}

// Wraps the table driver obtained from the target in m_table, so that table content is read
// through the nested reader. Callers use m_table only after a call that returned 0 with a non-null
// driver, and then pair it with ReleaseTableDriver.
int32_t XpInStoryReadDriver::GetTableDriver(IInTableDriver *&driver) {
    const int32_t rc = InWrapNestedDriver(m_table, driver, m_target, &IInStoryDriver::GetTableDriver, 0);
    if (driver) {
        // The context is handed over on every request, so the nested reader works with the same
        // report, font converter and mark observer as this one.
        m_table->SetContext(m_context);
    }
    return rc;
}

int32_t XpInStoryReadDriver::ReleaseTableDriver() {
    return InReleaseNestedDriver(m_table, m_target, &IInStoryDriver::ReleaseTableDriver);
}

// Counterpart of GetTableDriver for layout objects: m_layObj may be used while driver is non-null,
// until ReleaseLayObjDriver.
int32_t XpInStoryReadDriver::GetLayObjDriver(IInLayObjDriver *&driver) {
    const int32_t rc = InWrapNestedDriver(m_layObj, driver, m_target, &IInStoryDriver::GetLayObjDriver, 0);
    if (driver) {
        m_layObj->SetContext(m_context);
    }
    return rc;
}

int32_t XpInStoryReadDriver::ReleaseLayObjDriver() {
    return InReleaseNestedDriver(m_layObj, m_target, &IInStoryDriver::ReleaseLayObjDriver);
}

int32_t XpInStoryReadDriver::ReadStory(const XpStory &story) {
    int32_t rc = BeginDocument(m_documentFlag);
    if (rc == 0) {
        ZTKeyArr frames;
        const IxUIDRefList &refs = story.GetFrames();
        for (int32_t i = 0; rc == 0 && i < refs.GetCount(); ++i)
            rc = frames.AddUnique(UidWord(*refs.GetAt(i)));
        // AddUnique keeps a frame that is listed twice from appearing twice, and a story without
        // frames sends no list at all.
        if (rc == 0 && frames.GetCount() > 0)
            rc = SetFrameidlist(frames);
        if (rc == 0)
            rc = ReadRuns(story.GetThread());
    }
    // EndDocument is called whatever happened before, even after a failed BeginDocument. Its own
    // code is returned only when nothing failed earlier, so the first error is the one the caller
    // sees.
    const int32_t end = EndDocument(m_documentFlag);
    return rc ? rc : end;
}

// Builds a story around the table of a box: the box itself is the only frame, and the text is one
// character sent after the table.
int32_t XpInStoryReadDriver::ReadTableBoxStory(const XpBox &box, const IxLayObjXpImpl &layObj) {
    int32_t rc = BeginDocument(m_documentFlag);
    if (rc == 0) {
        ZTKeyArr frames;
        rc = frames.Add(UidWord(box.GetRef()));
        if (rc == 0)
            rc = SetFrameidlist(frames);
    }
    if (rc == 0) {
        IInTableDriver *driver = nullptr;
        rc = GetTableDriver(driver);
        if (rc == 0 && driver) {
            rc = m_table->ReadBoxTable(box.GetTable(), box, layObj);
            // The driver is released even when reading the table failed; the reading error takes
            // precedence over the release error.
            const int32_t released = ReleaseTableDriver();
            if (rc == 0)
                rc = released;
        }
    }
    // The table goes out before its character, the same order ReadRuns uses for an inline object
    // and the piece that starts at its position. The character is also sent when no table driver
    // was supplied.
    if (rc == 0)
        rc = AddText(ZTWString(u"#"));
    const int32_t end = EndDocument(m_documentFlag);
    return rc ? rc : end;
}

// Same sequence as ReadTableBoxStory, with the cell as the only frame and a layout object that
// holds the picture in place of the table.
int32_t XpInStoryReadDriver::ReadCellPictureStory(const XpTableCell &cell, double width, double height) {
    int32_t rc = BeginDocument(m_documentFlag);
    if (rc == 0) {
        ZTKeyArr frames;
        rc = frames.Add(UidWord(cell.GetRef()));
        if (rc == 0)
            rc = SetFrameidlist(frames);
    }
    if (rc == 0) {
        IInLayObjDriver *driver = nullptr;
        rc = GetLayObjDriver(driver);
        if (rc == 0 && driver) {
            rc = m_layObj->ReadCellPictureLayObj(cell, width, height);
            const int32_t released = ReleaseLayObjDriver();
            if (rc == 0)
                rc = released;
        }
    }
    if (rc == 0)
        rc = AddText(ZTWString(u"#"));
    const int32_t end = EndDocument(m_documentFlag);
    return rc ? rc : end;
}

// Walks the string runs piece by piece. For each piece it opens the runs that start, sends inline
// objects, sends the text and closes the runs that end. The run lists have to be ordered by start,
// because each opening loop stops at the first run that begins after the current position.
int32_t XpInStoryReadDriver::ReadRuns(const XpStoryThread &thread) {
    const IxTextRunStringArr &strings = thread.GetStringRuns();
    const XpTextRunAttributeArr &paraStyles = thread.GetParaStyleRuns();
    const XpTextRunAttributeArr &paraAttrs = thread.GetParaAttrRuns();
    const XpTextRunAttributeArr &charStyles = thread.GetCharStyleRuns();
    const XpTextRunAttributeArr &charAttrs = thread.GetCharAttrRuns();
    const IxTextRunMarkArr &marks = thread.GetMarkRuns();
    const IxTextRunInlineArr &inlines = thread.GetInlineRuns();

    // Every position where a piece must start: run starts, the positions after run ends, and
    // an inline object's own character.
    std::set<int32_t> cuts;
    for (const XpTextRunAttributeArr *list : {&paraStyles, &paraAttrs, &charStyles, &charAttrs})
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            cuts.insert(list->GetItem(i)->GetStart());
            // Ends are inclusive, so the next piece starts one further on. With a character run
            // 0-4 and a mark 3-6 in a string 0-9, the cuts are 0, 3, 5 and 7, and the pieces are
            // 0-2, 3-4, 5-6 and 7-9.
            cuts.insert(list->GetItem(i)->GetEnd() + 1);
        }
    for (int32_t i = 0; i < marks.GetCount(); ++i) {
        cuts.insert(marks.GetAt(i)->start);
        cuts.insert(marks.GetAt(i)->end + 1);
    }
    for (int32_t i = 0; i < inlines.GetCount(); ++i) {
        cuts.insert(inlines.GetAt(i)->start);
        // The second cut ends the piece after the object's character, so text behind it goes out
        // in a piece of its own.
        cuts.insert(inlines.GetAt(i)->start + 1);
    }

    // One cursor per run list, in the order paragraph style, paragraph attributes, character
    // style, character attributes, marks and inlines. They run on across string runs and are not
    // reset, which is why a run that spans two strings is opened once.
    int32_t nextA = 0, nextB = 0, nextC = 0, nextD = 0, nextE = 0, nextG = 0;
    // Indices of the runs that are open and still need a closing call. Paragraph styles and inline
    // objects have no such list, since nothing is sent when they end.
    std::vector<int32_t> openB, openC, openD, openE;
    for (int32_t s = 0; s < strings.GetCount(); ++s) {
        const IxTextRunString &run = *strings.GetAt(s);
        // A string run whose end lies before its start finishes the whole walk, and the method
        // then returns 0.
        if (run.end < run.start)
            break;
        int32_t p = run.start;
        while (p <= run.end) {
            // The first cut strictly after p bounds the piece, so q is never less than p and the
            // loop moves on each time. A cut beyond the string is replaced by the string's own
            // end.
            auto cut = cuts.upper_bound(p);
            const int32_t q = cut == cuts.end() || *cut - 1 > run.end ? run.end : *cut - 1;
            // Open what begins at or before p, in the order of the stream.
            while (nextA < paraStyles.GetCount() && paraStyles.GetItem(nextA)->GetStart() <= p)
                if (int32_t rc = SetParaStyleRun(paraStyles, nextA++))
                    return rc;
            while (nextB < paraAttrs.GetCount() && paraAttrs.GetItem(nextB)->GetStart() <= p) {
                // The character run at the start of the paragraph run supplies the type size that
                // relative leading and relative rule offsets are computed from.
                if (int32_t rc =
                        ConvertParagraphAttributes(thread, nextB, RunAt(charAttrs, paraAttrs.GetItem(nextB)->GetStart())))
                    return rc;
                openB.push_back(nextB++);
            }
            while (nextC < charStyles.GetCount() && charStyles.GetItem(nextC)->GetStart() <= p) {
                if (int32_t rc = SetCharStyleRun(charStyles, nextC))
                    return rc;
                openC.push_back(nextC++);
            }
            while (nextD < charAttrs.GetCount() && charAttrs.GetItem(nextD)->GetStart() <= p) {
                if (int32_t rc = SetCharAttributes(thread, nextD))
                    return rc;
                openD.push_back(nextD++);
            }
            while (nextE < marks.GetCount() && marks.GetAt(nextE)->start <= p) {
                if (int32_t rc = BeginRunMarks(*marks.GetAt(nextE)))
                    return rc;
                openE.push_back(nextE++);
            }
            while (nextG < inlines.GetCount() && inlines.GetAt(nextG)->start <= p) {
                const IxTextRunInline &in = *inlines.GetAt(nextG++);
                IIxInlineObj *object = in.GetInlineObj();
                // Objects of another host are passed over, their cursor already moved on. The
                // check also has to stay ahead of the AsXpImpl casts below, which assume an object
                // of the XPress kind.
                if (!object || object->GetLibType() != IxHostKind::XPress)
                    continue;
                if (in.type == IxInlineObjType::LayObj) {
                    IInLayObjDriver *driver = nullptr;
                    if (int32_t rc = GetLayObjDriver(driver))
                        return rc;
                    if (driver) {
                        const int32_t read = m_layObj->ReadLayObj(*AsXpImpl<const IxLayObjXpImpl>(object));
                        // Release comes before the error test, so a failed read does not leave the
                        // nested driver open.
                        const int32_t released = ReleaseLayObjDriver();
                        if (read || released)
                            return read ? read : released;
                    }
                } else if (in.type == IxInlineObjType::Table) {
                    IInTableDriver *driver = nullptr;
                    if (int32_t rc = GetTableDriver(driver))
                        return rc;
                    if (driver) {
                        const int32_t read = m_table->ReadInlineTable(*AsXpImpl<const IxTabObjXpImpl>(object));
                        const int32_t released = ReleaseTableDriver();
                        if (read || released)
                            return read ? read : released;
                    }
                }
            }
            // The no-break flag of the character run that covers the piece, so that a run
            // split by a mark or another run keeps it on every piece.
            bool noBreak = false;
            for (int32_t d : openD) {
                const XpTextRunAttribute *r = charAttrs.GetItem(d);
                // Bit 0x80 of the flag word, attribute 2, is left out of SetCharAttributes and
                // travels through AddRunText, which also sees no-break states that come from
                // single characters.
                if (r->GetStart() <= p && p <= r->GetEnd() && (Int(Find(r->GetList(), 2)) & 0x80))
                    noBreak = true;
            }
            if (int32_t rc = AddRunText(run, p, q, noBreak))
                return rc;
            // Close what ends at q, each list from its last entry back.
            for (size_t k = openE.size(); k-- > 0;)
                if (marks.GetAt(openE[k])->end <= q) {
                    if (int32_t rc = EndRunMarks(*marks.GetAt(openE[k])))
                        return rc;
                    openE.erase(openE.begin() + static_cast<std::ptrdiff_t>(k));
                }
            for (size_t k = openD.size(); k-- > 0;)
                if (charAttrs.GetItem(openD[k])->GetEnd() <= q) {
                    if (int32_t rc = ClearCharAttributes(charAttrs, openD[k]))
                        return rc;
                    openD.erase(openD.begin() + static_cast<std::ptrdiff_t>(k));
                }
            for (size_t k = openC.size(); k-- > 0;)
                if (charStyles.GetItem(openC[k])->GetEnd() <= q) {
                    if (int32_t rc = ClearCharStyleRun(charStyles, openC[k]))
                        return rc;
                    openC.erase(openC.begin() + static_cast<std::ptrdiff_t>(k));
                }
            for (size_t k = openB.size(); k-- > 0;)
                if (paraAttrs.GetItem(openB[k])->GetEnd() <= q) {
                    if (int32_t rc = ClearParaAttributes(paraAttrs, openB[k]))
                        return rc;
                    openB.erase(openB.begin() + static_cast<std::ptrdiff_t>(k));
                }
            p = q + 1;
        }
    }
    return 0;
}

// Paragraph styles are replaced and never cleared, so the last one sent stays in force even across
// a gap. That is why the comparison uses the previous list entry directly and not Previous, which
// would want the runs to adjoin.
int32_t XpInStoryReadDriver::SetParaStyleRun(const XpTextRunAttributeArr &runs, int32_t i) {
    const IxAttribute *style = Find(runs.GetItem(i)->GetList(), 55);
    if (!style)
        return 0;
    const IxAttribute *before = i > 0 ? Find(runs.GetItem(i - 1)->GetList(), 55) : nullptr;
    if (before && style->Compare(*before) == 0)
        return 0;
    return SetPstyle(Name(style));
}

int32_t XpInStoryReadDriver::SetCharStyleRun(const XpTextRunAttributeArr &runs, int32_t i) {
    const IxAttribute *style = Find(runs.GetItem(i)->GetList(), 20);
    if (!style)
        return 0;
    // Here a gap does matter: ClearCharStyleRun has set the style back at the end of the earlier
    // run, so the same style must be sent again after one.
    const XpTextRunAttribute *prev = Previous(runs, i);
    const IxAttribute *before = prev ? Find(prev->GetList(), 20) : nullptr;
    if (before && style->Compare(*before) == 0)
        return 0;
    return SetCstyle(Name(style));
}

// Sends "[None]" unless the adjoining next run has the same style. Two adjoining runs 0-4 and 5-9
// of one style thus give one SetCstyle at 0, nothing at 5 and one "[None]" after 9.
int32_t XpInStoryReadDriver::ClearCharStyleRun(const XpTextRunAttributeArr &runs, int32_t i) {
    const IxAttribute *style = Find(runs.GetItem(i)->GetList(), 20);
    if (!style)
        return 0;
    const XpTextRunAttribute *next = Next(runs, i);
    const IxAttribute *after = next ? Find(next->GetList(), 20) : nullptr;
    if (after && style->Compare(*after) == 0)
        return 0;
    return SetCstyle(ZTWString(u"[None]"));
}

// Finds the type size that a relative value refers to: attribute 3 of the character run, or the
// default size when there is no run or no such attribute. The caller's line goes to the report
// with the outcome: "converted" for a size that was found, "estimated" for the default, "lost"
// when the size is 0.
double XpInStoryReadDriver::RelativeBase(const XpTextRunAttribute *charRun, const char16_t *line) {
    const IxAttribute *size = charRun ? Find(charRun->GetList(), 3) : nullptr;
    const double base = size ? Num(size) : kXpDefaultTypeSize;
    if (m_context.report) {
        ZTWString text(line);
        text.Append(ZTWString(base == 0.0 ? u"lost" : size ? u"converted" : u"estimated"));
        m_context.report->ReportConversion(text);
    }
    return base;
}

// Sends a paragraph rule from its ten attributes; below chooses both the id table and the host
// calls. All ten must be present, even for a rule that is switched off, otherwise
// PARAATTR_UNDEFINED is returned before anything is sent.
int32_t XpInStoryReadDriver::SetRule(const IxAttributeArr &list, bool below, const XpTextRunAttribute *charRun) {
    // Ids in the roles on, stroke, style, colour, tint, mode, absolute, offset, left, right.
    static constexpr int32_t kAbove[] = {6, 32, 33, 34, 35, 8, 10, 38, 36, 37};
    // Must stay parallel to kAbove: a[k] has the same role in both tables, and the code below
    // addresses the roles by position.
    static constexpr int32_t kBelow[] = {7, 39, 40, 41, 42, 9, 11, 45, 43, 44};
    const int32_t *ids = below ? kBelow : kAbove;
    const IxAttribute *a[10];
    for (int k = 0; k < 10; ++k)
        if ((a[k] = Find(list, ids[k])) == nullptr)
            return XpErr::PARAATTR_UNDEFINED;
    // A rule that is off sends nothing and is not an error.
    if (Int(a[0]) == 0)
        return 0;
    if (int32_t rc = below ? SetPruleb(1) : SetPrulea(1))
        return rc;
    if (int32_t rc = below ? SetPrbstroke(Num(a[1])) : SetPrastroke(Num(a[1])))
        return rc;
    int32_t stroke = 0;
    // A frame style without a host counterpart leaves the stroke type unsent, while the rest of
    // the rule still goes out.
    if (XpMapFrameStyle(Int(a[2]), stroke))
        if (int32_t rc = below ? SetTprbst(stroke) : SetTprast(stroke))
            return rc;
    if (int32_t rc = below ? SetPrbclr(MappedColor(a[3]), -1.0) : SetPraclr(MappedColor(a[3]), -1.0))
        return rc;
    // The model holds the tint as a fraction and the host call gets a percentage: 0.5 becomes 50.
    if (int32_t rc = below ? SetPrbtint(Num(a[4]) * 100) : SetPratint(Num(a[4]) * 100))
        return rc;
    const int32_t mode = Int(a[5]) ? 2 : 1;
    if (int32_t rc = below ? SetPrbmode(mode) : SetPramode(mode))
        return rc;
    // An absolute offset is passed on as it is. A relative one is scaled by the type size k, so
    // both terms of the formula double when the size doubles.
    if (Int(a[6])) {
        if (int32_t rc = below ? SetPrboff(Num(a[7])) : SetPraoff(Num(a[7])))
            return rc;
    } else {
        const double k = RelativeBase(charRun, below ? u"XPress text relative rule below offset: "
                                                     : u"XPress text relative rule above offset: ");
        // With a size of 0 no offset can be computed. It is left unsent, RelativeBase has already
        // reported it as lost, and the indents still follow.
        if (k != 0.0) {
            const double offset = k * (1 - kXpRelativeOffsetBase) + k * Num(a[7]) * kXpRelativeOffsetScale;
            if (int32_t rc = below ? SetPrboff(offset) : SetPraoff(offset))
                return rc;
        }
    }
    if (int32_t rc = below ? SetPrblefti(Num(a[8])) : SetPralefti(Num(a[8])))
        return rc;
    return below ? SetPrbrighti(Num(a[9])) : SetPrarighti(Num(a[9]));
}

// Sends all tab stops of the attribute as one list, also when that list is empty. The type test
// guards the cast below; any other type is ignored without an error.
int32_t XpInStoryReadDriver::SetTabs(const IxAttribute &attribute) {
    if (attribute.GetType() != IxAttributeType::XpTabSpec)
        return 0;
    const XpTabSpec &spec = static_cast<const XpAttributeTabSpec &>(attribute).GetTabSpec();
    InTabStopArr tabs;
    for (int32_t i = 0; i < spec.GetTabCount(); ++i) {
        const XpTabAttrib &tab = spec.GetTab(i);
        InTabStop *stop = psys::New<InTabStop>();
        if (!stop)
            return ZTErr::ALLOCERR;
        stop->alignment = tab.GetAlignment();
        // Only alignment 3 carries a character to align on; for the others alignOnChar keeps its
        // initial value.
        if (stop->alignment == 3)
            tab.GetAlignOnChar(stop->alignOnChar);
        stop->position = tab.GetPosition();
        uint16_t first = 0, second = 0;
        tab.GetLeader(first, second);
        // A leader has up to two characters and 0 marks an unused place, so the host string ends
        // up with none, one or two.
        if (first)
            stop->leader.AppendChar(static_cast<char16_t>(first));
        if (second)
            stop->leader.AppendChar(static_cast<char16_t>(second));
        // Once Add has returned 0 the stop belongs to the array. On failure it is still owned here
        // and has to be deleted before leaving.
        if (tabs.Add(stop)) {
            psys::Delete(stop);
            return ZTErr::ALLOCERR;
        }
    }
    return SetPtabr(tabs);
}

// Sends the attributes of paragraph run i that differ from the adjoining run before it. An
// attribute in a group triggers the whole group, which is then read from the full list and not
// just from what changed.
int32_t XpInStoryReadDriver::ConvertParagraphAttributes(const XpStoryThread &thread, int32_t i,
                                               const XpTextRunAttribute *charRun) {
    const XpTextRunAttributeArr &runs = thread.GetParaAttrRuns();
    const XpTextRunAttribute &run = *runs.GetItem(i);
    const IxAttributeArr &list = run.GetList();
    const XpTextRunAttribute *prev = Previous(runs, i);
    std::set<int> done;
    for (int32_t k = 0; k < list.GetCount(); ++k) {
        const IxAttribute &a = *list.GetAttribute(k);
        if (!Changed(a, prev))
            continue;
        const Group group = ParaGroup(a.GetId());
        // If ids 21 and 22 both changed, the first sends the keep settings and the second is
        // skipped here.
        if (group != kNone && !done.insert(group).second)
            continue;
        int32_t rc = 0;
        switch (group) {
        case kLeading: {
            const double v = Num(Find(list, 29));
            // Relative leading adds the type size to the value: 2 on a size of 10 gives 12.
            // Otherwise a value of 0 stands for automatic leading and is sent as a factor of 1.2,
            // and any other value is the leading itself.
            if (Int(Find(list, 3)))
                rc = SetClead(v + RelativeBase(charRun, u"XPress text relative leading: "));
            else if (v == 0.0)
                rc = SetPautolp(1.2);
            else
                rc = SetClead(v);
            break;
        }
        case kKeep: {
            const IxAttribute *all = Find(list, 5), *first = Find(list, 21), *last = Find(list, 22);
            // Id 4 also belongs to this group, but its value is not read; a change in it only
            // causes the settings to be sent again.
            if (!all || !first || !last)
                return XpErr::PARAATTR_UNDEFINED;
            const bool on = Int(all) || Int(first) || Int(last);
            rc = SetPklines(on ? 1 : 0);
            // Keeping all lines together makes the counts unnecessary, so they go out only without
            // it. For example, all 0, first 2 and last 3 send 1, 2 and 3 to SetPklines, SetPkfirst
            // and SetPklast.
            if (rc == 0 && Int(all))
                rc = SetPktog(1);
            else if (rc == 0 && on) {
                rc = SetPkfirst(static_cast<int16_t>(Int(first)));
                if (rc == 0)
                    rc = SetPklast(static_cast<int16_t>(Int(last)));
            }
            break;
        }
        case kRuleAbove:
            rc = SetRule(list, false, charRun);
            break;
        case kRuleBelow:
            rc = SetRule(list, true, charRun);
            break;
        case kDropCap: {
            const IxAttribute *chars = Find(list, 20), *lines = Find(list, 19);
            // A run may state only one of the two values. Whichever is missing is looked up in the
            // definition of the paragraph style at the start of the run, and only if that has none
            // either does the conversion fail.
            if (!chars || !lines) {
                const XpTextRunAttribute *styled = RunAt(thread.GetParaStyleRuns(), run.GetStart());
                const XpTextStyle *def = styled ? thread.FindParaStyleDef(Name(Find(styled->GetList(), 55))) : nullptr;
                if (def) {
                    if (!chars)
                        chars = Find(def->GetParaAttrs(), 20);
                    if (!lines)
                        lines = Find(def->GetParaAttrs(), 19);
                }
            }
            if (!chars || !lines)
                return XpErr::PARAATTR_UNDEFINED;
            rc = SetPdcchars(static_cast<int16_t>(Int(chars)));
            if (rc == 0)
                rc = SetPdclines(static_cast<int16_t>(Int(lines)));
            break;
        }
        case kNone:
            switch (a.GetId()) {
            case 1:
                rc = SetPkwith(Int(&a) != 0 ? 1 : 0);
                break;
            case 18:
                // Alignment 3 becomes 4 for the host; the other values have the same number on
                // both sides of the call.
                rc = SetTalign(Int(&a) == 3 ? 4 : Int(&a));
                break;
            case 25: {
                ZTWString host;
                // A language without a host counterpart is left out. ClearParaAttributes repeats
                // this test so that it clears only what was set.
                if (XpMapLanguage(Int(&a), Name(&a), host))
                    rc = SetClang(host);
                break;
            }
            case 26:
                rc = SetPlefti(Num(&a));
                break;
            case 27:
                rc = SetPfirstli(Num(&a));
                break;
            case 28:
                rc = SetPrighti(Num(&a));
                break;
            case 30:
                rc = SetPspaceb(Num(&a));
                break;
            case 31:
                rc = SetPspacea(Num(&a));
                break;
            case 54:
                rc = SetTabs(a);
                break;
            // Ids that have no conversion are skipped without an error or a report.
            default:
                break;
            }
            break;
        }
        if (rc)
            return rc;
    }
    return 0;
}

// Counterpart of ConvertParagraphAttributes, called after the text of the run's last piece. It
// compares with the next adjoining run by the same test, so what stays uncleared here is what the
// next run does not send again. The two switches have to be changed together.
int32_t XpInStoryReadDriver::ClearParaAttributes(const XpTextRunAttributeArr &runs, int32_t i) {
    const IxAttributeArr &list = runs.GetItem(i)->GetList();
    const XpTextRunAttribute *next = Next(runs, i);
    std::set<int> done;
    for (int32_t k = 0; k < list.GetCount(); ++k) {
        const IxAttribute &a = *list.GetAttribute(k);
        if (!Changed(a, next))
            continue;
        const Group group = ParaGroup(a.GetId());
        if (group != kNone && !done.insert(group).second)
            continue;
        int32_t rc = 0;
        switch (group) {
        case kLeading:
            // Either of the two may have been set, depending on the values in the run, so both are
            // cleared. The other groups do the same and clear every property their conversion can
            // send.
            rc = ClearClead();
            if (rc == 0)
                rc = ClearPautolp();
            break;
        case kKeep:
            // Each chain stops at the first call that fails and leaves its code in rc.
            if ((rc = ClearPklines()) == 0 && (rc = ClearPktog()) == 0 && (rc = ClearPkfirst()) == 0)
                rc = ClearPklast();
            break;
        case kRuleAbove:
            if ((rc = ClearPrulea()) == 0 && (rc = ClearPrastroke()) == 0 && (rc = ClearTprast()) == 0 &&
                (rc = ClearPraclr()) == 0 && (rc = ClearPratint()) == 0 && (rc = ClearPramode()) == 0 &&
                (rc = ClearPraoff()) == 0 && (rc = ClearPralefti()) == 0)
                rc = ClearPrarighti();
            break;
        case kRuleBelow:
            if ((rc = ClearPruleb()) == 0 && (rc = ClearPrbstroke()) == 0 && (rc = ClearTprbst()) == 0 &&
                (rc = ClearPrbclr()) == 0 && (rc = ClearPrbtint()) == 0 && (rc = ClearPrbmode()) == 0 &&
                (rc = ClearPrboff()) == 0 && (rc = ClearPrblefti()) == 0)
                rc = ClearPrbrighti();
            break;
        case kDropCap:
            if ((rc = ClearPdcchars()) == 0)
                rc = ClearPdclines();
            break;
        case kNone:
            switch (a.GetId()) {
            case 1:
                rc = ClearPkwith();
                break;
            case 18:
                rc = ClearTalign();
                break;
            case 25: {
                ZTWString host;
                if (XpMapLanguage(Int(&a), Name(&a), host))
                    rc = ClearClang();
                break;
            }
            case 26:
                rc = ClearPlefti();
                break;
            case 27:
                rc = ClearPfirstli();
                break;
            case 28:
                rc = ClearPrighti();
                break;
            case 30:
                rc = ClearPspaceb();
                break;
            case 31:
                rc = ClearPspacea();
                break;
            case 54:
                rc = ClearPtabr();
                break;
            default:
                break;
            }
            break;
        }
        if (rc)
            return rc;
    }
    return 0;
}

// Sends family and face for the font name, attribute 1, and the two lowest bits of the flag word,
// attribute 2; flags of 0x6 give style 2. With no name or no converter nothing is sent or
// reported.
int32_t XpInStoryReadDriver::SetFont(const IxAttributeArr &list) {
    const ZTWString name = Name(Find(list, 1));
    if (name.IsEmpty() || !m_context.fonts)
        return 0;
    const int32_t style = Int(Find(list, 2)) & 3;
    ZTWString family, face;
    if (m_context.fonts->ConvertFace(name, style, family, face) == 1)
        return SetCfont(family, face);
    // A face that cannot be converted is reported and the import goes on without a font call, so
    // the return is 0.
    if (m_context.report)
        m_context.report->ReportFont(name, style);
    return 0;
}

// Sends the attributes of character run i that differ from the adjoining run before it. Font and
// overprint each depend on two ids, and a flag for each makes sure they are converted once per
// run.
int32_t XpInStoryReadDriver::SetCharAttributes(const XpStoryThread &thread, int32_t i) {
    const XpTextRunAttributeArr &runs = thread.GetCharAttrRuns();
    const XpTextRunAttribute &run = *runs.GetItem(i);
    const IxAttributeArr &list = run.GetList();
    const XpTextRunAttribute *prev = Previous(runs, i);
    bool fontDone = false, trapDone = false;
    for (int32_t k = 0; k < list.GetCount(); ++k) {
        const IxAttribute &a = *list.GetAttribute(k);
        if (!Changed(a, prev))
            continue;
        int32_t rc = 0;
        switch (a.GetId()) {
        case 1:
        case 2:
            if (a.GetId() == 2) {
                // The flag word sets four properties at once. Flags of 0x224 send underline 1,
                // strike-through 1, position 1 and case 0. If both bits of a pair are set, 0x20
                // wins over 0x40 and 0x800 over 0x400.
                const int32_t f = Int(&a);
                if ((rc = SetCund((f & 0x4) ? 1 : 0)) == 0 && (rc = SetCsthru((f & 0x200) ? 1 : 0)) == 0 &&
                    (rc = SetCpos((f & 0x20)   ? 1
                                  : (f & 0x40) ? 2
                                               : 0)) == 0)
                    rc = SetCcase((f & 0x800) ? 1 : (f & 0x400) ? 2 : 0);
            }
            // The font depends on both the name and the style bits, so a change in either sends it
            // again, but only after the flag calls have succeeded.
            if (rc == 0 && !fontDone) {
                fontDone = true;
                rc = SetFont(list);
            }
            break;
        case 3:
            rc = SetCsize(Num(&a));
            break;
        case 4:
            rc = SetChscale(Num(&a));
            break;
        case 5:
            rc = SetCclr(MappedColor(&a), -1.0);
            break;
        case 6:
        case 12: {
            if (trapDone)
                break;
            trapDone = true;
            // The value comes from id 6 alone; id 12 only triggers the conversion. A run without
            // id 6 takes it from the definition of its character style, and if it is missing there
            // too the conversion fails.
            const IxAttribute *trap = Find(list, 6);
            if (!trap) {
                const XpTextRunAttribute *styled = RunAt(thread.GetCharStyleRuns(), run.GetStart());
                const XpTextStyle *def = styled ? thread.FindCharStyleDef(Name(Find(styled->GetList(), 20))) : nullptr;
                trap = def ? Find(def->GetCharAttrs(), 6) : nullptr;
            }
            if (!trap)
                return XpErr::PARAATTR_UNDEFINED;
            rc = SetCop(Int(trap) != 0 ? 1 : 0);
            break;
        }
        case 7:
            rc = SetCclrtint(Num(&a) * 100);
            break;
        case 8:
            // Kerning and tracking are both divided by 200 for the host: 10 becomes 0.05.
            rc = SetCkern(Num(&a) / 200);
            break;
        case 9:
            rc = SetCtrack(Num(&a) / 200);
            break;
        case 10:
            // The sign is turned round: a shift of 3 in the model is sent as -3.
            rc = SetCbshift(-Num(&a));
            break;
        case 13:
            rc = SetCverts(Num(&a));
            break;
        case 26:
            // Only an id+name attribute can name a language; id 26 with another type is ignored
            // here and in ClearCharAttributes alike.
            if (a.GetType() == IxAttributeType::IdName) {
                ZTWString host;
                if (XpMapLanguage(Int(&a), Name(&a), host))
                    rc = SetClang(host);
            }
            break;
        default:
            break;
        }
        if (rc)
            return rc;
    }
    return 0;
}

// Counterpart of SetCharAttributes, with the next adjoining run as the yardstick. An id that gains
// a conversion there needs its clearing call here, or the value would run on into the text that
// follows.
int32_t XpInStoryReadDriver::ClearCharAttributes(const XpTextRunAttributeArr &runs, int32_t i) {
    const IxAttributeArr &list = runs.GetItem(i)->GetList();
    const XpTextRunAttribute *next = Next(runs, i);
    bool fontDone = false, trapDone = false;
    for (int32_t k = 0; k < list.GetCount(); ++k) {
        const IxAttribute &a = *list.GetAttribute(k);
        if (!Changed(a, next))
            continue;
        int32_t rc = 0;
        switch (a.GetId()) {
        case 1:
        case 2:
            // Besides the four properties set from the flag word this also clears no-break, which
            // AddRunText sets from the same word.
            if (a.GetId() == 2 && (rc = ClearCund()) == 0 && (rc = ClearCsthru()) == 0 && (rc = ClearCnbrk()) == 0 &&
                (rc = ClearCpos()) == 0)
                rc = ClearCcase();
            if (rc == 0 && !fontDone) {
                fontDone = true;
                rc = ClearCfont();
            }
            break;
        case 3:
            rc = ClearCsize();
            break;
        case 4:
            rc = ClearChscale();
            break;
        case 5:
            rc = ClearCclr();
            break;
        case 6:
        case 12:
            if (!trapDone) {
                trapDone = true;
                rc = ClearCop();
            }
            break;
        case 7:
            rc = ClearCclrtint();
            break;
        case 8:
            rc = ClearCkern();
            break;
        case 9:
            rc = ClearCtrack();
            break;
        case 10:
            rc = ClearCbshift();
            break;
        case 13:
            rc = ClearCverts();
            break;
        case 26:
            if (a.GetType() == IxAttributeType::IdName) {
                ZTWString host;
                if (XpMapLanguage(Int(&a), Name(&a), host))
                    rc = ClearClang();
            }
            break;
        default:
            break;
        }
        if (rc)
            return rc;
    }
    return 0;
}

// Sends positions p to q of a string run, both included and limited to the run. Characters are
// collected as long as no-break, next-box and page-number states stay the same, so that one
// AddText covers as many as possible.
int32_t XpInStoryReadDriver::AddRunText(const IxTextRunString &run, int32_t p, int32_t q, bool noBreak) {
    const int32_t from = p > run.start ? p : run.start;
    const int32_t to = q < run.end ? q : run.end;
    int32_t nb = 0, bk = 0, pk = 0;
    ZTWString pending;
    // Collected text is sent before any state changes, because it belongs to the old states. With
    // no-break 0, 1, 0 on three characters the calls are AddText, SetCnbrk(1), AddText,
    // ClearCnbrk, AddText.
    auto change = [&](int32_t nb2, int32_t bk2, int32_t pk2) -> int32_t {
        if (nb2 == nb && bk2 == bk && pk2 == pk)
            return 0;
        if (!pending.IsEmpty()) {
            if (int32_t rc = AddText(pending))
                return rc;
            pending = ZTWString();
        }
        if (nb2 != nb)
            if (int32_t rc = nb2 ? SetCnbrk(1) : ClearCnbrk())
                return rc;
        if (bk2 != bk)
            if (int32_t rc = bk2 ? SetCnextxc(bk2) : ClearCnextxc())
                return rc;
        if (pk2 != pk)
            if (int32_t rc = pk2 ? SetNtype(pk2) : ClearNtype())
                return rc;
        nb = nb2;
        bk = bk2;
        pk = pk2;
        return 0;
    };
    const char16_t *units = run.text.GetText();
    const int32_t length = run.text.GetLength();
    for (int32_t pos = from; pos <= to; ++pos) {
        const int32_t at = pos - run.start;
        // The text may be shorter than the range of the run claims; reading stops at its real end.
        if (at < 0 || at >= length)
            break;
        bool flag = noBreak;
        int32_t breakKind = 0, pageKind = 0;
        // The mapping can turn no-break on or off for this one character and can set a break or
        // page kind, which start from 0 for each character.
        const char16_t out = XpMapSpecialChar(units[at], flag, breakKind, pageKind);
        if (int32_t rc = change(flag ? 1 : 0, breakKind, pageKind))
            return rc;
        // A result of 0 adds no character, though the state change above has already been made.
        if (out)
            pending.AppendChar(out);
    }
    // After the last character all three states count as 0.
    if (int32_t rc = change(0, 0, 0))
        return rc;
    // If a state was still set, the call above has sent the text already. What is left here was
    // collected with all states at 0.
    if (!pending.IsEmpty())
        return AddText(pending);
    return 0;
}

// Starts one host mark for each buffer attribute of the run; other attribute types are skipped.
// The buffer has to be read into storage data first, and a buffer that cannot be read stops the
// import.
int32_t XpInStoryReadDriver::BeginRunMarks(const IxTextRunMark &run) {
    for (int32_t k = 0; k < run.GetAttributeCount(); ++k) {
        const IxAttribute *a = run.GetAttribute(k);
        if (a->GetType() != IxAttributeType::Buffer)
            continue;
        IxStorageData data(0);
        data.GetBuffer().Assign(static_cast<const IxAttributeBuffer *>(a)->GetBuffer());
        if (int32_t rc = data.Read())
            return rc;
        // The observer sees the mark before the host does. It receives a local object that ends
        // with this pass of the loop, so it must not hold on to the reference.
        if (m_context.marks)
            m_context.marks->OnMark(data);
        if (int32_t rc = BeginMark(data))
            return rc;
    }
    return 0;
}

// Reads the same buffers again, because EndMark needs the type of each mark and nothing was kept
// from BeginRunMarks. The observer is not called here, so it hears of a mark only at its start.
int32_t XpInStoryReadDriver::EndRunMarks(const IxTextRunMark &run) {
    for (int32_t k = 0; k < run.GetAttributeCount(); ++k) {
        const IxAttribute *a = run.GetAttribute(k);
        if (a->GetType() != IxAttributeType::Buffer)
            continue;
        IxStorageData data(0);
        data.GetBuffer().Assign(static_cast<const IxAttributeBuffer *>(a)->GetBuffer());
        if (int32_t rc = data.Read())
            return rc;
        if (int32_t rc = EndMark(data.GetType()))
            return rc;
    }
    return 0;
}
