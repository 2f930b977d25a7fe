// The update writer of the text table creator: it reads the document lines, so it lives with
// them above the creator.
#include "base/core/container/ZTHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "interchange/aic/text/AicTextTemplates.h"
#include "tables/creator/TCTxtRow3.h"
#include "tables/creator/TableTxtCreator3.h"
#include "tables/data/PlhMarkArr.h"
#include "tables/document/_DocEmpty3Arr.h"
#include "tables/document/_DocTxtRowFmt3.h"
#include "tables/document/_TDTxtRowArr3.h"

#include <new>
#include <vector>

namespace tabletxtcreatorupdate {

bool Marked(const TCTxtRow3 &line) {
    return line.CountMarkedFields() > 0;
}

ZTWString OrMarker(const ZTWString &text) {
    return text.IsEmpty() ? ZTWString(u"<>") : text;
}

// A created line's own text between its opening and closing texts: the closing text is the
// caller's to write, once.
void AppendCreatedBody(const TCTxtRow3 &line, bool last, ZTWString &out) {
    out += line.Prefix;
    for (int32_t i = 0; i < line.GetFieldCount(); ++i)
        out += line.GetField(i).Text;
    if (!last)
        out += AicCharText(line.LineEndChar);
}

_DocTxtRowFmt3 *Look(ZTHashTable &looks, int32_t lineId) {
    return static_cast<_DocTxtRowFmt3 *>(looks.Find(lineId));
}

int32_t WriteRuns(const _DocEmpty3Arr &runs, int32_t line, int32_t after, const _TDTxtRowArr3 &document,
                  ZTWString &out) {
    for (int32_t k = 0; k < runs.GetCount(); ++k) {
        const DocEmpty3 &run = runs[k];
        if (run.CreatedLine != line || run.After != after)
            continue;
        for (int32_t d = run.FirstLine; d < run.EndLine; ++d)
            if (int32_t rc = document.GetLine(d)->WriteText(out, false, false))
                return rc;
    }
    return 0;
}

} // namespace tabletxtcreatorupdate

int32_t TableTxtCreator3::WriteUpdate(ZTWString &out, const _TDTxtRowArr3 &document) const {
    using namespace tabletxtcreatorupdate;
    const _TCTxtRowArr3 &created = m_lines;
    const int32_t dCount = document.GetCount();
    const int32_t cCount = created.GetCount();

    int32_t dFirst = document.FirstLineWithFields();
    int32_t dEnd = dFirst;
    for (int32_t i = dFirst; i < dCount; ++i)
        if (document.GetLine(i)->GetFieldCount() > 0)
            dEnd = i + 1;
    if (dFirst == dCount) {
        dFirst = 0;
        dEnd = dCount;
    }
    int32_t cFirst = cCount;
    int32_t cEnd = cCount;
    for (int32_t l = 0; l < cCount; ++l) {
        if (!Marked(*created.GetLine(l)))
            continue;
        if (cFirst == cCount)
            cFirst = l;
        cEnd = l + 1;
    }

    // Match: m[l] is 1 + the document line of created line l, 0 without marks, -1 without match.
    std::vector<int32_t> m(static_cast<size_t>(cCount), 0);
    std::vector<bool> taken(static_cast<size_t>(dCount), false);
    PlhMarkArr marks;
    for (int32_t l = 0; l < cCount; ++l) {
        marks.SetSize(0);
        if (int32_t rc = created.GetLine(l)->GetFieldMarks(marks))
            return rc;
        if (marks.GetCount() == 0)
            continue;
        int32_t found = document.FindMarks(marks, 0);
        while (found >= 0 && taken[size_t(found)])
            found = document.FindMarks(marks, found + 1);
        m[size_t(l)] = found >= 0 ? found + 1 : -1;
        if (found >= 0)
            taken[size_t(found)] = true;
    }
    bool inOrder = true;
    for (int32_t l = 0, last = 0; l < cCount; ++l) {
        if (m[size_t(l)] <= 0)
            continue;
        if (m[size_t(l)] < last)
            inOrder = false;
        last = m[size_t(l)];
    }

    // The looks of every line id; run[l] is the position of line l in its run of one line id.
    std::vector<int32_t> run(static_cast<size_t>(cCount), 1);
    for (int32_t l = 1; l < cCount; ++l)
        if (created.GetLine(l - 1)->LineId == created.GetLine(l)->LineId)
            run[size_t(l)] = run[size_t(l - 1)] + 1;
    ZTHashTable looks;
    for (int32_t l = 0; l < cCount; ++l) {
        const TCTxtRow3 &line = *created.GetLine(l);
        const int32_t r = run[size_t(l)];
        _DocTxtRowFmt3 *look = Look(looks, line.LineId);
        if (!look) {
            look = new (std::nothrow) _DocTxtRowFmt3(line.LineId);
            if (!look)
                return ZTErr::ALLOCERR;
            if (looks.Insert(look) != 0) {
                delete look;
                return ZTErr::ALLOCERR;
            }
        }
        if (r > 1 && l != 1 && line.StartText != created.GetLine(l - 1)->StartText)
            look->Alternating = 1;
        if (l > 0 && line.LineId == created.GetLine(0)->LineId && r % 2 == 1 &&
            line.StartText != created.GetLine(0)->StartText)
            look->FirstDiffers = 1;
        if (m[size_t(l)] > 0) {
            const TDTxtRow3 &match = *document.GetLine(m[size_t(l)] - 1);
            const ZTWString s = OrMarker(match.StartText);
            if (l == 0 && m[0] == 1) {
                look->FirstStartText = s;
                look->FirstEndText = match.EndText;
            } else if (l > 0 && r % 2 == 1) {
                if (look->StartText.IsEmpty()) {
                    look->StartText = s;
                    look->EndText = match.EndText;
                }
            } else if (l > 0) {
                if (look->AltStartText.IsEmpty()) {
                    look->AltStartText = s;
                    look->AltEndText = match.EndText;
                }
            }
            if (match.GetTabStopCount() > look->TabStopCount) {
                look->TabStopCount = match.GetTabStopCount();
                if (int32_t rc = match.GetTabStopsText(look->TabStopsText))
                    return rc;
            }
        }
        if (look->TabStopsText.IsEmpty())
            look->TabStopsText = ZTWString(u"<>");
    }
    // A line that needs more tab stops than the document showed for its id uses its own.
    for (int32_t l = 0; l < cCount; ++l) {
        const TCTxtRow3 &line = *created.GetLine(l);
        _DocTxtRowFmt3 *look = Look(looks, line.LineId);
        if (line.TabCount > look->TabStopCount)
            look->TabStopsText = ZTWString();
    }

    // Runs of document lines without fields inside the body stay next to the line they followed
    // or preceded.
    _DocEmpty3Arr empties;
    auto matchedBy = [&](int32_t d) {
        for (int32_t l = 0; l < cCount; ++l)
            if (m[size_t(l)] == d + 1)
                return l;
        return -1;
    };
    for (int32_t d = dFirst; d < dEnd;) {
        if (document.GetLine(d)->GetFieldCount() > 0) {
            ++d;
            continue;
        }
        int32_t e = d;
        while (e < dEnd && document.GetLine(e)->GetFieldCount() == 0)
            ++e;
        DocEmpty3 run;
        run.FirstLine = d;
        run.EndLine = e;
        const int32_t before = e < dCount ? matchedBy(e) : -1;
        const int32_t after = d > 0 ? matchedBy(d - 1) : -1;
        if (before >= 0 || after >= 0) {
            run.CreatedLine = before >= 0 ? before : after;
            run.After = before >= 0 ? 0 : 1;
            if (int32_t rc = empties.Add(run))
                return rc;
        }
        d = e;
    }

    // Created lines without marks inside a stretch of new lines are new text too.
    for (int32_t l = cFirst; l < cEnd;) {
        if (m[size_t(l)] != 0) {
            ++l;
            continue;
        }
        int32_t e = l;
        while (e < cEnd && m[size_t(e)] == 0)
            ++e;
        if (l > 0 && m[size_t(l - 1)] == -1 && e < cCount && m[size_t(e)] == -1)
            for (int32_t k = l; k < e; ++k)
                m[size_t(k)] = -1;
        l = e;
    }
    for (ZTHashObj *obj = looks.First(); obj; obj = looks.Next())
        static_cast<_DocTxtRowFmt3 *>(obj)->Normalize();

    bool last = false;
    for (int32_t d = 0; d < dFirst; ++d) {
        if (cFirst == cCount && d == dCount - 1)
            last = true;
        if (int32_t rc = document.GetLine(d)->WriteText(out, last, false))
            return rc;
    }
    for (int32_t l = cFirst; l < cEnd; ++l) {
        const TCTxtRow3 &line = *created.GetLine(l);
        const int32_t r = run[size_t(l)];
        const _DocTxtRowFmt3 &look = *Look(looks, line.LineId);
        const TDTxtRow3 *match = m[size_t(l)] > 0 ? document.GetLine(m[size_t(l)] - 1) : nullptr;

        ZTWString tabs;
        if (match) {
            if (int32_t rc = match->GetTabStopsText(tabs))
                return rc;
        } else {
            tabs = look.TabStopsText.IsEmpty() ? line.TabsText : look.TabStopsText;
        }
        ZTWString s;
        ZTWString e;
        if (match && (inOrder || match->GetFieldCount() == 0)) {
            s = match->StartText;
            e = match->EndText;
        } else if (l == 0) {
            s = look.FirstStartText;
            e = look.FirstEndText;
            if (s.IsEmpty() && !look.FirstDiffers && !look.Alternating) {
                s = look.StartText;
                e = look.EndText;
            }
        } else if (!look.Alternating || inOrder) {
            const bool alternate = r % 2 == 0 && look.Alternating;
            s = alternate ? look.AltStartText : look.StartText;
            e = alternate ? look.AltEndText : look.EndText;
        }
        if (s.IsEmpty())
            s = line.StartText;
        if (e.IsEmpty())
            e = line.Closing;
        s += tabs;

        if (int32_t rc = WriteRuns(empties, l, 0, document, out))
            return rc;
        if (match && !match->TabsAgree(line))
            match = nullptr;
        last = l == cEnd - 1 && dEnd == dCount;
        out += s;
        if (match) {
            if (int32_t rc = match->WriteText(out, last, true))
                return rc;
        } else if (m[size_t(l)] != 0) {
            AppendCreatedBody(line, last, out);
        }
        out += e;
        if (int32_t rc = WriteRuns(empties, l, 1, document, out))
            return rc;
    }
    for (int32_t d = dEnd; d < dCount; ++d)
        if (int32_t rc = document.GetLine(d)->WriteText(out, d == dCount - 1, false))
            return rc;
    return 0;
}
