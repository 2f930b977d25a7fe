// The debug palette's mark dump: the text marks of the first selected frame's story, kind by kind,
// inside the selected range or over the whole story.
#include "modules/debug/PalDebug.h"
#include "modules/debug/PalDebugSelection.h"
#include "modules/debug/PalDebugText.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "host/values/records/CorrectionMark.h"
#include "host/values/records/HtmlMark.h"
#include "host/values/records/InternetMark.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/OversetMark.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/SpellMark.h"
#include "host/values/records/StrikeMark.h"
#include "host/values/records/TableMark.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxMarkTextUtils.h"

#include <functional>
#include <memory>

namespace pal_debug_marks {

// The mark filter's ids (the option list of "Mark information").
enum : int32_t {
    kAllMarks = 0,
    kComponentMark = 53,
    kPlaceholderMark = 54,
    kCorrectionMark = 55,
    kTableMark = 56,
    kStrikeMark = 57,
    kInternetMark = 58,
    kHtmlMark = 59,
    kOversetMark = 60,
    kSpellMark = 61,
};
// The text tool's kind bit.


void Placeholder(const PlhMark &m, ZTWString &out) {
    switch (m.plhtype) {
    case '#':
        pal_debug::AppendFormatted(out, "FLDT_RAWTEXT");
        break;
    case '+':
        pal_debug::AppendFormatted(out, "FLDT_PEG, progrp: %d", int(m.progrp));
        break;
    case '-':
        pal_debug::AppendFormatted(out, "FLDT_PRSG, progrp: %d", int(m.progrp));
        break;
    case '0':
        pal_debug::AppendFormatted(out, "FLDT_PEC");
        break;
    case '1':
        pal_debug::AppendFormatted(out, "FLDT_ARTC");
        break;
    case '2':
        pal_debug::AppendFormatted(out, "FLDT_PRSC");
        break;
    case '3':
        pal_debug::AppendFormatted(out, "FLDT_ART, artkeyi: %ld", long(m.artkeyi));
        break;
    case '4':
        pal_debug::AppendFormatted(out, "FLDT_PRS, artkeyi: %ld, prsnums: %ld", long(m.artkeyi), long(m.prsnums));
        break;
    case '6':
        // The mark's first key field under the article key's label, as the dump always wrote it.
        pal_debug::AppendFormatted(out, "FLDT_DOKC, artkeyi: %ld, pagsnrs: %d", long(m.dokkeyi), int(m.pagsnrs));
        break;
    case '7':
        pal_debug::AppendFormatted(out, "FLDT_DOK");
        break;
    case '8':
        pal_debug::AppendFormatted(out, "FLDT_PRSZ, prsnums: %ld", long(m.prsnums));
        break;
    case '9':
        pal_debug::AppendFormatted(out, "FLDT_PGR, artkeyi: %ld, prsgrp: %d", long(m.artkeyi), int(m.prsgrp));
        break;
    case 'A':
        pal_debug::AppendFormatted(out, "FLDT_AFLC, ftykeyi: %ld", long(m.ftykeyi));
        break;
    case 'B':
        pal_debug::AppendFormatted(out, "FLDT_AFL, artkeyi: %ld, ftykeyi: %ld", long(m.artkeyi), long(m.ftykeyi));
        break;
    case 'C':
        pal_debug::AppendFormatted(out, "FLDT_KAVC");
        break;
    case 'D':
        pal_debug::AppendFormatted(out, "FLDT_KATC");
        break;
    case 'E':
        pal_debug::AppendFormatted(out, "FLDT_DPGC");
        break;
    case 'F':
        pal_debug::AppendFormatted(out, "FLDT_KVTC");
        break;
    case 'L':
        pal_debug::AppendFormatted(out, "FLDT_AFLCLIST");
        break;
    case 'T':
        pal_debug::AppendFormatted(out, "FLDT_TABLE, tbfkeyi: %ld", long(m.tbfkeyi));
        break;
    case 'l':
        pal_debug::AppendFormatted(out, "FLDT_AFLLIST, artkeyi: %ld", long(m.artkeyi));
        break;
    case 't':
        pal_debug::AppendFormatted(out, "FLDT_TABSEL, tbfkeyi: %ld, tblsel: %ld, tblpar: ", long(m.tbfkeyi), long(m.tblsel));
        out += m.tblpar;
        break;
    default:
        pal_debug::AppendFormatted(out, "PZH_INVALID");
        break;
    }
}

void TableValues(const TableMark &m, ZTWString &out) {
    pal_debug::AppendFormatted(out, "nSelFld: %ld, nSelKey: %ld, nTbmKey: %ld, nTbfKey: %ld, nWrapJoin: %ld, nKvtKey: %ld, aSelStr: ",
        long(m.selfld), long(m.selkey), long(m.tbmkeyi), long(m.tbfkeyi), long(m.wrapjoin), long(m.selext));
    out += m.seltext;
}

const char *ObjectType(int16_t type) {
    switch (type) {
    case 100:
        return "KYT(100)";
    case 110:
        return "KVT(110)";
    case 120:
        return "VGB(120)";
    case 130:
        return "KAT(130)";
    case 140:
        return "BLD(140)";
    case 150:
        return "DOK(150)";
    case 160:
        return "DVA(160)";
    case 170:
        return "PRO(170)";
    case 180:
        return "KOM(180)";
    case 190:
        return "LGO(190)";
    case 200:
        return "LVA(200)";
    case 210:
        return "ART(210)";
    default:
        return "";
    }
}

struct Kind {
    int32_t id;
    const char16_t *label;
    std::function<IxStorageData *()> make;
    // The kind's own values after ", "; none for the flag marks.
    std::function<void(IxStorageData &, ZTWString &)> values;
};

} // namespace pal_debug_marks

using namespace pal_debug_marks;

int32_t PalDebug::DumpMarks() {
    const int32_t filter = m_option;
    ZTWString text;
    IxUIDRefList selection;
    ZTDiscard(IxLayoutUtils::GetSelection(&selection, 0), "an unread selection is empty");
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    // The frame's story decides: the wrap class query answers for frames of no content kind only,
    // which hold no story.
    if (selection.GetCount() == 0 || !(IxLayoutUtils::GetActiveToolKinds() & pal_debug::kTextToolKind) ||
        IxTextUtils::GetStoryOfFrame(*selection.GetAt(0), story, start, end, length) != 0 || story.IsNull()) {
        SetOutput(text);
        return 0;
    }
    const bool ranged = start < end;
    text += u"Total story start: ";
    if (ranged)
        pal_debug::AppendFormatted(text, "%ld length: %ld", long(start), long(end - start));
    else
        pal_debug::AppendFormatted(text, "0 length: %ld", long(length));
    text += u"\r\n";
    const Kind kinds[] = {
        {kPlaceholderMark, u"Placeholder mark found: \r\n", [] { return new PlhMark; },
         [](IxStorageData &m, ZTWString &o) { Placeholder(static_cast<PlhMark &>(m), o); }},
        {kComponentMark, u"Component mark found: \r\n", [] { return new KomMark; },
         [](IxStorageData &m, ZTWString &o) {
             const auto &k = static_cast<KomMark &>(m);
             pal_debug::AppendFormatted(o, "komkeyi: %ld, prokeyi: %ld, kavkeyi: %ld, komvnrs: %d", long(k.komkey), long(k.prokey),
                 long(k.kavkey), int(k.version));
         }},
        {kTableMark, u"Table mark found: \r\n", [] { return new TableMark; },
         [](IxStorageData &m, ZTWString &o) { TableValues(static_cast<TableMark &>(m), o); }},
        {kStrikeMark, u"Strike mark found: \r\n", [] { return new StrikeMark; },
         [](IxStorageData &m, ZTWString &o) {
             const auto &s = static_cast<StrikeMark &>(m);
             pal_debug::AppendFormatted(o, "Mode: %d, Color: ", int(s.direction));
             o += s.color;
             pal_debug::AppendFormatted(o, ", Shade: %f, Width: %f, Offset top: %f, Offset bottom: %f", s.shade, s.width, s.offsetAbove,
                 s.offsetBelow);
         }},
        {kCorrectionMark, u"Correction mark found: \r\n", [] { return new CorrectionMark; },
         [](IxStorageData &m, ZTWString &o) {
             const auto &c = static_cast<CorrectionMark &>(m);
             pal_debug::AppendFormatted(o, "Type: %d, Key: %ld, Object key: %ld, Object type: %s", int(c.kortype), long(c.korkey),
                 long(c.objkey), ObjectType(c.objtype));
         }},
        {kInternetMark, u"Internet mark found: \r\n", [] { return new InternetMark; }, nullptr},
        {kHtmlMark, u"Html mark found: \r\n", [] { return new HtmlMark; }, nullptr},
        {kOversetMark, u"Overset mark found: \r\n", [] { return new OversetMark; }, nullptr},
        {kSpellMark, u"Spell mark found: \r\n", [] { return new SpellMark; }, nullptr},
    };
    for (const Kind &kind : kinds) {
        if (filter != kAllMarks && filter != kind.id)
            continue;
        int32_t position = ranged ? start : 0;
        for (;;) {
            std::unique_ptr<IxStorageData> mark(kind.make());
            if (!mark)
                return ZTErr::ALLOCERR;
            int32_t markStart = 0, markEnd = 0;
            if (!IxMarkTextUtils::GetNextMark(story, position, markStart, markEnd, *mark))
                break;
            text += kind.label;
            pal_debug::AppendFormatted(text, "pos: %ld, length: %ld", long(markStart), long(markEnd - markStart));
            if (kind.values) {
                text += u", ";
                kind.values(*mark, text);
            }
            text += u"\r\n";
            // A mark that ends where it starts would be found again.
            position = markEnd > markStart ? markEnd : markStart + 1;
            if (ranged && position > end)
                break;
        }
    }
    text += u"\r\n";
    SetOutput(text);
    return 0;
}
