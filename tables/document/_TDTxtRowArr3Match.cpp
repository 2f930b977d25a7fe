#include "base/core/container/ZTKeyMatcher.h"
#include "tables/creator/TCTxtRow3.h"
#include "tables/creator/TableTxtCreator3.h"
#include "tables/data/PlhMarkArr.h"
#include "tables/document/_TDTxtRowArr3.h"

#include <cstdlib>

namespace tdtxtrowarrmatch {

bool Marked(const TCTxtRow3 &line) {
    return line.CountMarkedFields() > 0;
}

int32_t FirstMarked(const _TCTxtRowArr3 &lines) {
    for (int32_t i = 0; i < lines.GetCount(); ++i)
        if (Marked(*lines.GetLine(i)))
            return i;
    return lines.GetCount();
}

} // namespace tdtxtrowarrmatch

int32_t _TDTxtRowArr3::GetTableOffset(const TableTxtCreator3 &creator) const {
    return FirstLineWithFields() - tdtxtrowarrmatch::FirstMarked(creator.GetLines());
}

int32_t _TDTxtRowArr3::MatchesLines(const TableTxtCreator3 &creator, int32_t strict, int32_t adoptFirst) {
    using namespace tdtxtrowarrmatch;
    if (adoptFirst && AdoptMarks(creator) != 0)
        return 0;
    const _TCTxtRowArr3 &created = creator.GetLines();
    const int32_t documentCount = GetCount();
    const int32_t createdCount = created.GetCount();
    int32_t i = FirstLineWithFields();
    int32_t j = FirstMarked(created);
    if (strict && (j > i || documentCount - i < createdCount - j))
        return 0;
    PlhMarkArr marks;
    while (i < documentCount && j < createdCount) {
        if (!strict) {
            while (i < documentCount && GetLine(i)->GetFieldCount() == 0)
                ++i;
            while (j < createdCount && !Marked(*created.GetLine(j)))
                ++j;
            if (i == documentCount || j == createdCount)
                break;
        }
        marks.SetSize(0);
        if (created.GetLine(j)->GetFieldMarks(marks) != 0 || !GetLine(i)->HasSameMarks(marks))
            return 0;
        ++i;
        ++j;
    }
    for (; i < documentCount; ++i)
        if (GetLine(i)->GetFieldCount() > 0)
            return 0;
    for (; j < createdCount; ++j)
        if (Marked(*created.GetLine(j)))
            return 0;
    return 1;
}

int32_t _TDTxtRowArr3::AdoptMarks(const TableTxtCreator3 &creator) {
    const _TCTxtRowArr3 &created = creator.GetLines();
    ZTKeyMatcher matcher;
    PlhMarkArr marks;
    for (int32_t r = 0; r < GetCount(); ++r) {
        const TDTxtRow3 &line = *GetLine(r);
        if (line.GetFieldCount() == 0)
            continue;
        if (int32_t rc = line.GetMarks(marks))
            return rc;
        for (int32_t c = 0; c < created.GetCount(); ++c) {
            const TCTxtRow3 &candidate = *created.GetLine(c);
            if (candidate.CountMarkedFields() != line.GetFieldCount())
                continue;
            const int32_t score = candidate.MatchScore(marks);
            if (score == 0)
                continue;
            // Nearby lines win ties; the line at the same index before its neighbours.
            const double nearness = r == c ? 0.9 : 1.0 / (std::abs(r - c) + 1);
            if (int32_t rc = matcher.Add(r, c, score + nearness))
                return rc;
        }
    }
    if (int32_t rc = matcher.Resolve())
        return rc;
    for (int32_t k = 0; k < matcher.GetCount(); ++k) {
        TDTxtRow3 &line = *GetLine(matcher.GetKeyA(k));
        marks.SetSize(0);
        if (int32_t rc = created.GetLine(matcher.GetKeyB(k))->GetFieldMarks(marks))
            return rc;
        for (int32_t f = 0; f < line.GetFieldCount() && f < marks.GetCount(); ++f)
            if (line.Fields[f].Mark != marks[f])
                line.SetMark(f, marks[f]);
    }
    return 0;
}
