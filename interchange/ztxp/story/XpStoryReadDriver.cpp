/*
 * Walks a story held in memory and plays it as story driver calls: the style definitions first,
 * then one sweep over the text that merges seven run lists by position. An attribute's id leads to
 * a row, and the row says which Begin and End calls it gives; BeginByHand serves the rows without
 * a walkBegin function. Run ends are inclusive. The first error stops the walk and is returned,
 * though EndDocument and the release of a nested driver still run after it.
 */
#include "interchange/ztxp/story/XpStoryReadDriver.h"

#include "base/core/container/ZTKey64Arr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "interchange/xp/attributes/XpAttributeHidden.h"
#include "interchange/xp/attributes/XpAttributeStorage.h"
#include "interchange/xp/attributes/XpTextRunAttribute.h"
#include "interchange/xp/objects/IxBinaryObj.h"
#include "interchange/xp/story/XpStory.h"
#include "interchange/xp/story/XpStoryThread.h"
#include "interchange/xp/styles/XpTextStyle.h"
#include "interchange/xp/texts/XpTexts.h"
#include "interchange/ztxp/drivers/IXpLayObjDriver.h"
#include "interchange/ztxp/drivers/IXpTabObjDriver.h"
#include "interchange/ztxp/drivers/XpNestedDriver.h"
#include "interchange/ztxp/story/XpStoryAttrRows.h"
#include "interchange/ztxp/story/XpStoryInlinePlayers.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxAttributeChar.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributeShort.h"
#include "ix/objects/IxTextRunInline.h"
#include "ix/objects/IxTextRunMark.h"
#include "ix/objects/IxTextRunString.h"
#include "ix/storage/IxStorageData.h"

#include <algorithm>
#include <vector>

namespace {

// The owner picks the set of rows an id is looked up in. It matters because one number can serve
// both sides: 20 is the name of a character style in Sweep, but the chars of a paragraph's drop
// cap in BeginByHand.
constexpr int32_t kXpWalkOwnerChar = 1;
constexpr int32_t kXpWalkOwnerPara = 2;
// Means "no position" for start, nextStart and end in Sweep, where 0 is a real position. As the
// smallest int it would win any minimum, so it has to be tested for before a comparison.
constexpr int32_t kXpWalkNone = INT32_MIN;

// The grouped value of the id: the run's, else the style's; an attribute of another kind counts
// as missing, so that no value is read through the wrong type.
const IxAttribute *XpWalkFind(const XpStoryReadDriver::Lookup &lookup, int32_t id, int32_t type) {
    for (const IxAttributeArr *list : {lookup.list, lookup.fallback}) {
        if (!list)
            continue;
        const IxAttribute *a = FindAttributeById(*list, id);
        if (a && a->GetType() == type)
            return a;
    }
    return nullptr;
}

// Gathers the values of one grouped call. Once a required value is not found, missing stays true,
// so a caller can read the whole group and test once before making the call. It holds a reference
// to the lookup and must not outlive it.
struct XpWalkValues {
    const XpStoryReadDriver::Lookup &lookup;
    bool missing = false;

    template <class A> typename A::Value Get(int32_t id, int32_t type, bool optional = false) {
        const IxAttribute *a = XpWalkFind(lookup, id, type);
        if (!a) {
            // An absent optional value leaves missing as it was; the caller gets the default of
            // the value's type and cannot tell it from a stored one.
            missing = missing || !optional;
            return typename A::Value();
        }
        return static_cast<const A *>(a)->GetValue();
    }
    uint8_t Byte(int32_t id) { return Get<IxAttributeChar>(id, IxAttributeType::Char); }
    int16_t Short(int32_t id, bool optional = false) {
        return Get<IxAttributeShort>(id, IxAttributeType::Short, optional);
    }
    int32_t Long(int32_t id) { return Get<IxAttributeLong>(id, IxAttributeType::Long); }
    double Double(int32_t id, bool optional = false) {
        return Get<IxAttributeDouble>(id, IxAttributeType::Double, optional);
    }
    ZTWString Name(int32_t id) {
        const IxAttribute *a = XpWalkFind(lookup, id, IxAttributeType::IdName);
        if (!a) {
            missing = true;
            return ZTWString();
        }
        return static_cast<const IxAttributeIdName *>(a)->GetName();
    }
};

// Whether the other list has an attribute of the id with an equal value.
bool XpWalkSame(const IxAttribute &a, const IxAttributeArr *other) {
    // Without a neighbour each attribute counts as changed, so that a run after a gap gets its
    // full set of calls.
    if (!other)
        return false;
    const IxAttribute *b = FindAttributeById(*other, a.GetId());
    return b && a.Compare(*b) == 0;
}

// The mark record a buffer attribute holds; its type comes from its bytes.
int32_t XpWalkMark(const IxAttribute &a, IxStorageData &mark) {
    mark = IxStorageData(0);
    mark.GetBuffer().Assign(static_cast<const IxAttributeBuffer &>(a).GetBuffer());
    ZTDiscard(mark.GetBuffer().MakeUnique(), "a shared copy reads the same bytes");
    // Read is tried on 4 bytes or more. A 3-byte buffer gives SQL_BLSTRUCT, which Sweep returns,
    // so one broken mark ends the walk.
    if (mark.GetBuffer().GetSize() < 4)
        return ZTErr::SQL_BLSTRUCT;
    return mark.Read();
}

// Lets Sweep ask for positions in the same way for both kinds of run: this overload goes through
// the getters, while the templates below read the start and end fields of the mark and inline
// runs. For an XpTextRunAttribute the plain function wins over the template.
int32_t XpWalkStartOf(const XpTextRunAttribute &r) {
    return r.GetStart();
}
int32_t XpWalkEndOf(const XpTextRunAttribute &r) {
    return r.GetEnd();
}
template <class R> int32_t XpWalkStartOf(const R &r) {
    return r.start;
}
template <class R> int32_t XpWalkEndOf(const R &r) {
    return r.end;
}

// Calls call(row, attribute) once for each row of the owner that the attributes of list meet, in
// list order, passing over an attribute the neighbour list holds unchanged; the first error.
template <class Call>
int32_t XpWalkRows(int32_t owner, const IxAttributeArr &list, const IxAttributeArr *neighbour, Call call) {
    std::vector<const XpStoryAttrRow *> done;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const IxAttribute &a = *list.GetAttribute(i);
        // The comparison comes before the row is noted as done, so a group is called as soon as
        // one of its attributes has changed. If ids 29 and 3 share a row, an equal 29 is passed
        // over and a changed 3 still brings the call, which then reads both values from the
        // lookup.
        if (XpWalkSame(a, neighbour))
            continue;
        const XpStoryAttrRow *row = XpFindStoryAttrRowById(owner, a.GetId());
        if (!row || std::find(done.begin(), done.end(), row) != done.end())
            continue;
        done.push_back(row);
        if (int32_t rc = call(*row, a))
            return rc;
    }
    return 0;
}

} // namespace

XpStoryReadDriver::XpStoryReadDriver(IXpStoryDriver *target, int32_t documentFlag)
    : XpStoryDriverForwarder(target), m_documentFlag(documentFlag) {}

XpStoryReadDriver::~XpStoryReadDriver() {
    delete m_tabObjWalker;
    delete m_layObjWalker;
}

int32_t XpStoryReadDriver::GetTabObjDriver(IXpTabObjDriver *&driver) {
    return XpMakeNestedDriver(m_tabObjWalker, driver, m_target, &IXpStoryDriver::GetTabObjDriver,
                              &IXpStoryDriver::ReleaseTabObjDriver, XpNewTabObjWalker);
}

int32_t XpStoryReadDriver::ReleaseTabObjDriver() {
    return XpReleaseNestedDriver(m_tabObjWalker, m_target, &IXpStoryDriver::ReleaseTabObjDriver);
}

int32_t XpStoryReadDriver::GetLayObjDriver(IXpLayObjDriver *&driver) {
    return XpMakeNestedDriver(m_layObjWalker, driver, m_target, &IXpStoryDriver::GetLayObjDriver,
                              &IXpStoryDriver::ReleaseLayObjDriver, XpNewLayObjWalker);
}

int32_t XpStoryReadDriver::ReleaseLayObjDriver() {
    return XpReleaseNestedDriver(m_layObjWalker, m_target, &IXpStoryDriver::ReleaseLayObjDriver);
}

// Makes the Begin calls that need several attributes, or one of a certain type. The attribute met
// only leads to the row; the grouped values come from the lookup, so it does not matter which
// member of the group was met first. A slot without a case here gives no call and no error.
int32_t XpStoryReadDriver::BeginByHand(const XpStoryAttrRow &row, const IxAttribute &met, const Lookup &lookup) {
    XpWalkValues v{lookup};
    int32_t rc = 0;
    switch (row.slot) {
    case 25: {
        const auto value = static_cast<int8_t>(v.Byte(6));
        const int32_t custom = v.Long(12);
        if (!v.missing)
            rc = BeginCharTrap(value, custom);
        break;
    }
    case 51:
    case 77: {
        // A language of another kind is left out.
        if (met.GetType() != IxAttributeType::IdName)
            return 0;
        const auto &language = static_cast<const IxAttributeIdName &>(met);
        return row.slot == 51 ? BeginCharLanguage(language.GetNumber(), language.GetName())
                              : BeginParaLanguage(language.GetNumber(), language.GetName());
    }
    // A run may override half of the pair. If it holds 29 as 14.0 and has no 3, the call gets 14.0
    // from the run and the relative byte from the style; if the style lacks 3 as well, the read
    // fails.
    case 65: {
        const double value = v.Double(29);
        const uint8_t relative = v.Byte(3);
        if (!v.missing)
            rc = BeginParaLeading(value, relative);
        break;
    }
    case 91:
    case 93: {
        // Both rules share this code and differ in the ids of their rows. A row for slot 91 or 93
        // must list twelve ids in this order; the ones at index 5 and 6, opacity and blend, may be
        // absent from the attributes.
        const int32_t *ids = row.ids;
        const uint8_t on = v.Byte(ids[0]);
        const double width = v.Double(ids[1]);
        const int16_t style = v.Short(ids[2]);
        const ZTWString color = v.Name(ids[3]);
        const double shade = v.Double(ids[4]);
        const double opacity = v.Double(ids[5], true);
        const int16_t blend = v.Short(ids[6], true);
        const double left = v.Double(ids[7]);
        const double right = v.Double(ids[8]);
        const double position = v.Double(ids[9]);
        const uint8_t length = v.Byte(ids[10]);
        const uint8_t relative = v.Byte(ids[11]);
        if (!v.missing)
            rc = row.slot == 91 ? BeginParaRuleAbove(on, width, style, color, shade, opacity, blend, left, right,
                                                     position, length, relative)
                                : BeginParaRuleBelow(on, width, style, color, shade, opacity, blend, left, right,
                                                     position, length, relative);
        break;
    }
    case 97: {
        const uint8_t all = v.Byte(5);
        const int16_t start = v.Short(21);
        const int16_t end = v.Short(22);
        if (!v.missing)
            rc = BeginParaKeepTogether(all, start, end);
        break;
    }
    case 99: {
        const int16_t chars = v.Short(20);
        const int16_t lines = v.Short(19);
        if (!v.missing)
            rc = BeginParaDropCap(chars, lines);
        break;
    }
    default:
        return 0;
    }
    // An incomplete group makes no Begin call and stops the read. The same code is returned for
    // the character trap of slot 25.
    return v.missing ? XpErr::PARAATTR_UNDEFINED : rc;
}

int32_t XpStoryReadDriver::BeginAttributes(int32_t owner, const IxAttributeArr &list, const IxAttributeArr *before,
                                           const Lookup &lookup) {
    // Begin skips what the run before already holds and End skips what the run after still holds,
    // so the two must use the same test. With an equal value on adjacent runs 0-4 and 5-9, Begin
    // comes at 0 and End after 9, with nothing between; with different values, End follows 4 and a
    // new Begin comes at 5.
    return XpWalkRows(owner, list, before, [&](const XpStoryAttrRow &row, const IxAttribute &a) {
        return row.walkBegin ? row.walkBegin(*this, a) : BeginByHand(row, a, lookup);
    });
}

int32_t XpStoryReadDriver::EndAttributes(int32_t owner, const IxAttributeArr &list, const IxAttributeArr *after) {
    // The end function is called without a test for null, so each row that can be met here must
    // have one.
    return XpWalkRows(owner, list, after,
                      [&](const XpStoryAttrRow &row, const IxAttribute &) { return row.end(*this); });
}

// Runs before Sweep so that the target knows the styles before runs name them. A definition gets
// Begin calls for its attributes but no End calls; EndParaStyleDef or EndCharStyleDef closes the
// whole. Null entries are passed over, and an error leaves the definition open.
int32_t XpStoryReadDriver::WalkStyleDefs(const XpStoryThread &thread) {
    const XpTextStyleArr &paras = thread.GetParaStyleDefs();
    for (int32_t i = 0; i < paras.GetCount(); ++i) {
        const XpTextStyle *s = paras.GetItem(i);
        if (!s)
            continue;
        int32_t rc =
            BeginParaStyleDef(s->GetName(), s->GetBaseStyleName(), s->GetNextStyleName(), s->GetCharStyleName(),
                              static_cast<int16_t>(s->GetKey()), static_cast<int16_t>(s->GetModifiers()));
        // Paragraph groups look in the paragraph list; the trap in the character list, then in
        // the paragraph list. Nothing counts as unchanged in a definition.
        if (!rc)
            rc = BeginAttributes(kXpWalkOwnerPara, s->GetParaAttrs(), nullptr, Lookup{&s->GetParaAttrs(), nullptr});
        if (!rc)
            rc = BeginAttributes(kXpWalkOwnerChar, s->GetCharAttrs(), nullptr,
                                 Lookup{&s->GetCharAttrs(), &s->GetParaAttrs()});
        if (!rc)
            rc = EndParaStyleDef(s->GetName());
        if (rc)
            return rc;
    }
    const XpTextStyleArr &chars = thread.GetCharStyleDefs();
    for (int32_t i = 0; i < chars.GetCount(); ++i) {
        const XpTextStyle *s = chars.GetItem(i);
        if (!s)
            continue;
        int32_t rc = BeginCharStyleDef(s->GetName(), s->GetBaseStyleName(), static_cast<int16_t>(s->GetKey()),
                                       static_cast<int16_t>(s->GetModifiers()));
        if (!rc)
            rc = BeginAttributes(kXpWalkOwnerChar, s->GetCharAttrs(), nullptr,
                                 Lookup{&s->GetCharAttrs(), &s->GetParaAttrs()});
        if (!rc)
            rc = EndCharStyleDef(s->GetName());
        if (rc)
            return rc;
    }
    return 0;
}

// Plays an inline object by its run's type: 1 a layout object, 2 a table object, 3 binary data.
// The type alone decides the cast for 3, so it must agree with the object's real class. A missing
// object, an unknown type or a null nested driver leaves the object out without an error.
int32_t XpStoryReadDriver::WriteInline(IxTextRunInline &run) {
    IIxInlineObj *object = run.GetInlineObj();
    if (!object)
        return 0;
    switch (run.type) {
    case 1: {
        IXpLayObjDriver *nested = nullptr;
        if (int32_t rc = GetLayObjDriver(nested))
            return rc;
        if (!nested)
            return 0;
        const int32_t rc = XpWalkLayObj(*nested, *object);
        // Released even after a failed walk, so that the nested driver does not stay open; the
        // walk's own error is returned first.
        const int32_t released = ReleaseLayObjDriver();
        return rc ? rc : released;
    }
    case 2: {
        IXpTabObjDriver *nested = nullptr;
        if (int32_t rc = GetTabObjDriver(nested))
            return rc;
        if (!nested)
            return 0;
        const int32_t rc = XpWalkTabObj(*nested, *object);
        const int32_t released = ReleaseTabObjDriver();
        return rc ? rc : released;
    }
    case 3:
        return InlineBinaryObject(static_cast<IxBinaryObj *>(object)->GetBinary());
    default:
        return 0;
    }
}

namespace {

// The run lists the sweep merges, in the order their Begins come at one position.
enum XpWalkList { kPS, kPA, kCS, kCA, kMK, kHD, kIN, kLists };

} // namespace

// Merges the lists in rounds. A round picks the lowest position not yet dealt with as start,
// begins the runs that start there, and finds the end of the longest stretch in which nothing
// changes; it then writes that stretch of text and ends the runs that finish on its last position.
// The cursors only move forward, so the lists must be sorted by start and the text pieces must
// follow one another.
int32_t XpStoryReadDriver::Sweep(const XpStoryThread &t) {
    // Indexed by the XpWalkList values, so the order here must stay kPS, kPA, kCS, kCA. The k <
    // kMK tests below also rely on these four coming first.
    const XpTextRunAttributeArr *attrLists[] = {&t.GetParaStyleRuns(), &t.GetParaAttrRuns(), &t.GetCharStyleRuns(),
                                                &t.GetCharAttrRuns()};
    const IxTextRunMarkArr &marks = t.GetMarkRuns();
    const XpTextRunAttributeArr &hidden = t.GetHiddenRuns();
    const IxTextRunInlineArr &inlines = t.GetInlineRuns();
    const IxTextRunStringArr &texts = t.GetStringRuns();
    auto count = [&](int32_t k) -> int32_t {
        if (k < kMK)
            return attrLists[k]->GetCount();
        if (k == kMK)
            return marks.GetCount();
        if (k == kHD)
            return hidden.GetCount();
        return inlines.GetCount();
    };
    auto startOf = [&](int32_t k, int32_t i) -> int32_t {
        if (k < kMK)
            return XpWalkStartOf(*attrLists[k]->GetItem(i));
        if (k == kMK)
            return XpWalkStartOf(*marks.GetAt(i));
        if (k == kHD)
            return XpWalkStartOf(*hidden.GetItem(i));
        return XpWalkStartOf(*inlines.GetAt(i));
    };
    auto endOf = [&](int32_t k, int32_t i) -> int32_t {
        if (k < kMK)
            return XpWalkEndOf(*attrLists[k]->GetItem(i));
        if (k == kMK)
            return XpWalkEndOf(*marks.GetAt(i));
        if (k == kHD)
            return XpWalkEndOf(*hidden.GetItem(i));
        return XpWalkEndOf(*inlines.GetAt(i));
    };
    // The adjacent run before (after) the run of a list: the neighbour that ends at most one
    // position before it starts (starts at most one position after it ends).
    auto runAt = [&](int32_t k, int32_t i) -> const XpTextRunAttribute * { return attrLists[k]->GetItem(i); };
    auto before = [&](int32_t k, int32_t i) -> const IxAttributeArr * {
        // After a run that ends at 4, a run starting at 5 is adjacent (4 + 1 < 5 is false) and one
        // starting at 6 is not, so the latter's attributes all begin anew.
        if (i == 0 || endOf(k, i - 1) + 1 < startOf(k, i))
            return nullptr;
        return &runAt(k, i - 1)->GetList();
    };
    auto after = [&](int32_t k, int32_t i) -> const IxAttributeArr * {
        if (i + 1 >= count(k) || endOf(k, i) + 1 < startOf(k, i + 1))
            return nullptr;
        return &runAt(k, i + 1)->GetList();
    };
    auto styleName = [&](int32_t k, int32_t i, int32_t id) -> const IxAttributeIdName * {
        if (i < 0)
            return nullptr;
        const IxAttribute *a = FindAttributeById(runAt(k, i)->GetList(), id);
        return a && a->GetType() == IxAttributeType::IdName ? static_cast<const IxAttributeIdName *>(a) : nullptr;
    };
    auto sameStyle = [&](const IxAttributeIdName *a, const IxAttributeIdName *b) {
        return a && b && a->GetName() == b->GetName();
    };

    auto beginRun = [&](int32_t k, int32_t i) -> int32_t {
        switch (k) {
        case kPS: {
            const IxAttributeIdName *name = styleName(kPS, i, 55);
            // A paragraph style is set, not opened and closed, so it is compared with the run
            // before even across a gap: "Body" on 0-4 and again on 8-9 is set once. A run without
            // a name in between breaks the match and the style is set again.
            if (name && (i == 0 || !sameStyle(styleName(kPS, i - 1, 55), name)))
                return SetParaStyle(name->GetName());
            return 0;
        }
        case kCS: {
            const IxAttributeIdName *name = styleName(kCS, i, 20);
            // Unlike the paragraph style, this one is closed by an End call, so a gap counts. The
            // same name on 0-4 and 5-9 gives one Begin and one End; on 0-4 and 8-9 it gives two of
            // each. endRun makes the mirrored test with the run after.
            const IxAttributeIdName *prior = before(kCS, i) ? styleName(kCS, i - 1, 20) : nullptr;
            if (name && !sameStyle(prior, name))
                return BeginCharStyle(name->GetName());
            return 0;
        }
        case kPA: {
            // The style in force at the run's start fills in the grouped values the run itself
            // lacks. Without a style the run must hold complete groups.
            const XpTextStyle *style = t.GetParaStyleDefAt(startOf(kPA, i));
            return BeginAttributes(kXpWalkOwnerPara, runAt(kPA, i)->GetList(), before(kPA, i),
                                   Lookup{&runAt(kPA, i)->GetList(), style ? &style->GetParaAttrs() : nullptr});
        }
        case kCA: {
            const XpTextStyle *style = t.GetCharStyleDefAt(startOf(kCA, i));
            return BeginAttributes(kXpWalkOwnerChar, runAt(kCA, i)->GetList(), before(kCA, i),
                                   Lookup{&runAt(kCA, i)->GetList(), style ? &style->GetCharAttrs() : nullptr});
        }
        case kMK: {
            const IxTextRunMark &run = *marks.GetAt(i);
            for (int32_t j = 0; j < run.GetAttributeCount(); ++j) {
                const IxAttribute &a = *run.GetAttribute(j);
                if (a.GetType() != IxAttributeType::Buffer)
                    continue;
                IxStorageData mark;
                if (int32_t rc = XpWalkMark(a, mark))
                    return rc;
                if (int32_t rc = BeginMark(mark))
                    return rc;
            }
            return 0;
        }
        // Serves kHD. Inline objects do not come through beginRun or endRun; the main loop writes
        // them itself.
        default: {
            const XpTextRunAttribute &run = *hidden.GetItem(i);
            for (int32_t j = 0; j < run.GetList().GetCount(); ++j) {
                const IxAttribute &a = *run.GetList().GetAttribute(j);
                const ZTBuffer *bytes = nullptr;
                if (a.GetType() == IxAttributeType::XpHidden)
                    bytes = &static_cast<const XpAttributeHidden &>(a).GetBeginData();
                else if (a.GetType() == IxAttributeType::Buffer)
                    bytes = &static_cast<const IxAttributeBuffer &>(a).GetBuffer();
                if (!bytes)
                    continue;
                if (int32_t rc = BeginHidden(a.GetId(), bytes->GetData(), bytes->GetSize()))
                    return rc;
            }
            return 0;
        }
        }
    };
    auto endRun = [&](int32_t k, int32_t i) -> int32_t {
        switch (k) {
        case kPS:
            return 0;
        case kCS: {
            const IxAttributeIdName *name = styleName(kCS, i, 20);
            const IxAttributeIdName *next = after(kCS, i) ? styleName(kCS, i + 1, 20) : nullptr;
            if (name && !sameStyle(next, name))
                return EndCharStyle();
            return 0;
        }
        case kPA:
            return EndAttributes(kXpWalkOwnerPara, runAt(kPA, i)->GetList(), after(kPA, i));
        case kCA:
            return EndAttributes(kXpWalkOwnerChar, runAt(kCA, i)->GetList(), after(kCA, i));
        case kMK: {
            const IxTextRunMark &run = *marks.GetAt(i);
            for (int32_t j = 0; j < run.GetAttributeCount(); ++j) {
                const IxAttribute &a = *run.GetAttribute(j);
                if (a.GetType() != IxAttributeType::Buffer)
                    continue;
                IxStorageData mark;
                // The record is read again because the End call needs its type, which is known
                // from the bytes alone.
                if (int32_t rc = XpWalkMark(a, mark))
                    return rc;
                if (int32_t rc = EndMarkOfType(mark.GetType()))
                    return rc;
            }
            return 0;
        }
        default: {
            const XpTextRunAttribute &run = *hidden.GetItem(i);
            for (int32_t j = 0; j < run.GetList().GetCount(); ++j) {
                const IxAttribute &a = *run.GetList().GetAttribute(j);
                // A plain buffer attribute carries no separate end data, so it had a BeginHidden
                // call and gets no EndHidden.
                if (a.GetType() != IxAttributeType::XpHidden)
                    continue;
                const ZTBuffer &bytes = static_cast<const XpAttributeHidden &>(a).GetEndData();
                if (int32_t rc = EndHidden(a.GetId(), bytes.GetData(), bytes.GetSize()))
                    return rc;
            }
            return 0;
        }
        }
    };

    int32_t cursor[kLists] = {};
    int32_t textCursor = 0;
    // Indexes of runs begun and not yet ended, per list. Inline objects have no End call, so
    // theirs are kept for the current round only.
    std::vector<int32_t> begun[kIN];
    std::vector<int32_t> inlinesBegun;
    // The last stretch dealt with. Starting lastTo at -1 makes lastTo + 1 the first position, 0.
    int32_t lastFrom = -1;
    int32_t lastTo = -1;
    // An empty first piece means a story without text: the sweep makes no calls, whatever the run
    // lists hold.
    if (texts.GetCount() > 0 && texts.GetAt(0)->end < texts.GetAt(0)->start)
        return 0;
    // Take the text "abcdefghij" on 0-9 with one character run on 3-5. Round one starts at 0 and
    // is cut at 2 by the waiting run: "abc". Round two starts at 3, begins the run, writes "def"
    // up to its end at 5 and ends it. Round three starts at 6 and writes "ghij" to the end of the
    // piece. Round four finds no run and no text and returns.
    for (;;) {
        bool anyCandidate = false;
        int32_t candidate[kLists];
        for (int32_t k = 0; k < kLists; ++k) {
            candidate[k] = cursor[k] < count(k) ? cursor[k] : -1;
            anyCandidate = anyCandidate || candidate[k] >= 0;
        }
        const IxTextRunString *piece = textCursor < texts.GetCount() ? texts.GetAt(textCursor) : nullptr;

        int32_t start = kXpWalkNone;
        for (int32_t k = 0; k < kLists; ++k)
            if (candidate[k] >= 0 && (start == kXpWalkNone || startOf(k, candidate[k]) < start))
                start = startOf(k, candidate[k]);
        // Text left over before the next run gets a round of its own, so that it is written before
        // that run's Begin calls.
        if (piece && piece->end > lastTo && (start == kXpWalkNone || lastTo + 1 < start))
            start = lastTo + 1;

        int32_t nextStart = kXpWalkNone;
        bool advanced[kLists] = {};
        if (start != kXpWalkNone) {
            // These lists give at most one run a round, while marks and hidden runs may share a
            // start and are taken together below. The order of the loops sets the order of the
            // Begin calls: paragraph before character, then marks, then hidden data.
            for (int32_t k = kPS; k <= kCA; ++k) {
                if (candidate[k] >= 0 && startOf(k, candidate[k]) == start) {
                    if (int32_t rc = beginRun(k, candidate[k]))
                        return rc;
                    begun[k].push_back(cursor[k]++);
                    advanced[k] = true;
                }
            }
            for (int32_t k = kMK; k <= kHD; ++k) {
                while (cursor[k] < count(k) && startOf(k, cursor[k]) == start) {
                    if (int32_t rc = beginRun(k, cursor[k]))
                        return rc;
                    begun[k].push_back(cursor[k]++);
                    advanced[k] = true;
                }
            }
            // Written after the runs at this position have begun and before the text of the round,
            // so the object falls inside their formatting.
            while (cursor[kIN] < count(kIN) && startOf(kIN, cursor[kIN]) == start) {
                inlinesBegun.push_back(cursor[kIN]);
                if (int32_t rc = WriteInline(*inlines.GetAt(cursor[kIN]++)))
                    return rc;
                advanced[kIN] = true;
            }
            for (int32_t k = 0; k < kLists; ++k)
                if (advanced[k] && cursor[k] < count(k) &&
                    (nextStart == kXpWalkNone || startOf(k, cursor[k]) < nextStart))
                    nextStart = startOf(k, cursor[k]);
        }

        int32_t end = kXpWalkNone;
        for (int32_t k = 0; k < kIN; ++k)
            for (int32_t i : begun[k])
                if (end == kXpWalkNone || endOf(k, i) < end)
                    end = endOf(k, i);
        for (int32_t i : inlinesBegun)
            if (end == kXpWalkNone || endOf(kIN, i) < end)
                end = endOf(kIN, i);
        // A stretch stays within one piece, as its text is cut from that piece alone. A run on 0-9
        // over pieces 0-3 and 4-9 gives two WriteText calls, with the run still open between them
        // and ended after 9.
        if (piece) {
            if (end == kXpWalkNone && nextStart != kXpWalkNone)
                end = nextStart - 1;
            end = end == kXpWalkNone ? piece->end : std::min(end, piece->end);
        }

        // A run waiting to begin cuts the text before it, and so does an inline object.
        if (end != kXpWalkNone) {
            for (int32_t k = 0; k < kIN; ++k) {
                const int32_t c = candidate[k];
                if (c < 0 || startOf(k, c) <= start || startOf(k, c) == 0)
                    continue;
                if (startOf(k, c) <= end)
                    end = startOf(k, c) - 1;
            }
            int32_t lastInline =
                cursor[kIN] < count(kIN) ? cursor[kIN] : (inlinesBegun.empty() ? -1 : inlinesBegun.back());
            if (lastInline >= 0) {
                const int32_t s = startOf(kIN, lastInline);
                if (s != 0 && s <= end)
                    end = s - 1;
            }
        }

        // A round that comes to the same stretch again, as when another run begins at the same
        // position, must not write its text twice.
        if (piece && (start != lastFrom || end != lastTo)) {
            lastFrom = start;
            lastTo = end;
            const int32_t from = std::max(start, piece->start);
            const int32_t to = std::min(end, piece->end);
            if (to >= from) {
                // Positions are those of the story, Mid wants an offset in the piece, and the
                // inclusive end adds one to the length: for a piece starting at 10, the stretch
                // 12-14 is Mid(2, 3).
                const ZTWString part = piece->text.Mid(from - piece->start, to - from + 1);
                if (!part.IsEmpty())
                    if (int32_t rc = WriteText(part))
                        return rc;
            }
            if (piece->end == end)
                ++textCursor;
        }
        inlinesBegun.clear();

        if (end != kXpWalkNone) {
            // Marks end first, then hidden data, then the formatting lists in the reverse of their
            // Begin order, so that character formatting closes inside paragraph formatting. Within
            // a list the run begun last ends first; going backwards also keeps the indexes still
            // to be visited valid after an erase.
            for (int32_t k : {kMK, kHD, kCA, kCS, kPA, kPS}) {
                std::vector<int32_t> &list = begun[k];
                for (int32_t j = static_cast<int32_t>(list.size()) - 1; j >= 0; --j) {
                    if (endOf(k, list[j]) != end)
                        continue;
                    if (int32_t rc = endRun(k, list[j]))
                        return rc;
                    list.erase(list.begin() + j);
                }
            }
        }
        // Tests what was there at the top of the round. The round that takes the last run or piece
        // is therefore followed by one more, in which a run still open can reach its end.
        if (!anyCandidate && !piece)
            return 0;
    }
}

int32_t XpStoryReadDriver::ReadStoryThread(const XpStoryThread &thread) {
    int32_t rc = m_emitDocument ? BeginDocument(m_documentFlag) : 0;
    if (!rc)
        rc = WalkStyleDefs(thread);
    if (!rc)
        rc = Sweep(thread);
    if (m_emitDocument) {
        // Called even when BeginDocument or the walk failed; its own result counts only if nothing
        // went wrong before.
        const int32_t ended = EndDocument(m_documentFlag);
        if (!rc)
            rc = ended;
    }
    return rc;
}

int32_t XpStoryReadDriver::ReadStory(const XpStory &story) {
    // Keeps ReadStoryThread from making a second document pair inside the one made here, which
    // also has to hold the frame ids. The flag is set back at the single exit below; a return in
    // between would leave later ReadStoryThread calls without their document pair.
    m_emitDocument = 0;
    int32_t rc = BeginDocument(m_documentFlag);
    if (!rc) {
        ZTKey64Arr ids;
        const IxUIDRefList &frames = story.GetFrames();
        for (int32_t i = 0; i < frames.GetCount() && !rc; ++i)
            rc = ids.AddUnique(frames.GetAt(i)->GetId());
        // A frame that occurs twice is listed once, and a story without frames gets no list.
        if (!rc && ids.GetCount() > 0)
            rc = WriteFrameIdList(ids);
        if (!rc)
            rc = ReadStoryThread(story.GetThread());
    }
    const int32_t ended = EndDocument(m_documentFlag);
    m_emitDocument = 1;
    return rc ? rc : ended;
}

int32_t XpStoryReadDriver::ReadCharAttributeSet(const XpAttributeStorage &set) {
    m_emitDocument = 0;
    int32_t rc = BeginDocument(m_documentFlag);
    if (!rc) {
        rc = BeginAttributes(kXpWalkOwnerChar, set.GetList(), nullptr, Lookup{&set.GetList(), nullptr});
        if (!rc)
            rc = WriteText(ZTWString(u"#"));
        if (!rc)
            rc = EndAttributes(kXpWalkOwnerChar, set.GetList(), nullptr);
    }
    const int32_t ended = EndDocument(m_documentFlag);
    m_emitDocument = 1;
    return rc ? rc : ended;
}
