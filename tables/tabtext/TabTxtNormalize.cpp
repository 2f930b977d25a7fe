/*
 * Fits a text range to paragraph bounds and makes the table mark follow it. The end side is
 * settled first, then the start side, and last the mark is moved if either bound changed. Each
 * side tries to widen to its paragraph's bound; where another mark stands in the way it keeps its
 * place, and a return is usually inserted there instead. Throughout, s and e follow the range as
 * it stands in the text, while s2 and e2 are the bounds wanted.
 */
#include "base/core/string/ZTWString.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/TableMark.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxStorageData.h"
#include "tables/creator/TabTxt.h"
#include "tables/tabtext/ITabTableEditor.h"

namespace tab_txt_normalize {

constexpr int32_t kComponentMark = 1;
constexpr int32_t kInternetMark = 6;

struct Found {
    int32_t found = 0;
    int32_t start = 0;
    int32_t end = 0;
};

// The probe is a temporary that selects the kind of mark; only the range found is kept, so callers
// that need the mark's data call the editor directly.
Found At(ITabTableEditor &editor, const IxUIDRef &story, int32_t position, IxStorageData &&probe) {
    Found f;
    f.found = editor.GetMarkAt(story, position, f.start, f.end, probe);
    return f;
}

Found Next(ITabTableEditor &editor, const IxUIDRef &story, int32_t position, IxStorageData &&probe) {
    Found f;
    f.found = editor.GetNextMark(story, position, f.start, f.end, probe);
    return f;
}

// The table mark over [start, end) moved onto [newStart, newEnd): its range cleared with an
// empty mark, then the mark made again with its data.
int32_t MoveTableMark(ITabTableEditor &editor, const IxUIDRef &story, TableMark &mark, int32_t start, int32_t end,
                      int32_t newStart, int32_t newEnd) {
    TableMark empty;
    // The old range has to be cleared first, because the new one may not cover it: moving 10 to 20
    // onto 11 to 20 would otherwise leave the mark on character 10.
    if (int32_t rc = editor.CreateMark(story, start, end - start, empty))
        return rc;
    return editor.CreateMark(story, newStart, newEnd - newStart, mark);
}

int32_t Normalize(ITabTableEditor &editor, const IxUIDRef &story, int32_t &s, int32_t &e, int32_t &s2, int32_t &e2) {
    // End side.
    int32_t ps = 0;
    int32_t pl = 0;
    if (int32_t rc = editor.GetParagraphRange(story, e, ps, pl))
        return rc;
    bool special = false;
    // An end that already stands on its paragraph's return needs no change. For a paragraph at 10
    // of length 5, e = 14 passes untouched, while e = 12 moves e2 to 14, in front of the return.
    if (ps + pl > e + 1) {
        e2 = ps + pl;
        bool endsWithReturn = false;
        ZTWString last;
        if (int32_t rc = editor.GetStoryText(story, ps + pl - 1, 1, last))
            return rc;
        if (!last.IsEmpty() && last.GetAt(0) == 13) {
            e2 = ps + pl - 1;
            endsWithReturn = true;
        }
        // Marks between the end and the paragraph's end keep the end where it is.
        const Found component = At(editor, story, e, IxStorageData(kComponentMark));
        const Found placeholder = Next(editor, story, e, PlhMark());
        const Found internet = Next(editor, story, e, IxStorageData(kInternetMark));
        TableMark following;
        const Found table = Next(editor, story, e + 1, std::move(following));
        if ((component.found && component.start >= e && component.end < e2) ||
            (placeholder.found && placeholder.start < e2) || (internet.found && internet.start < e2) ||
            (table.found && table.start >= e && table.start < e2)) {
            e2 = e;
        } else if (endsWithReturn) {
            TableMark next;
            int32_t m = 0;
            int32_t me = 0;
            // A table that starts exactly on the return does not block the widening above; its
            // start moves on by one, from 14 to 15 in a range of 14 to 30.
            if (editor.GetNextMark(story, e + 1, m, me, next) && m == e2) {
                // The following table starts on our return: it moves off it.
                if (int32_t rc = MoveTableMark(editor, story, next, m, me, m + 1, me))
                    return rc;
                special = true;
            }
        }
        // An end held at the start of a paragraph steps back before the previous return, from 15
        // to 14. As e2 then differs from e, no return is inserted.
        if (e2 == e && e == ps && e > 0)
            e2 = e - 1;
        if (e2 == e && !special) {
            if (int32_t rc = editor.InsertTextIgnoringLimits(story, e2, ZTWString(u"\r")))
                return rc;
            TableMark table;
            // After the insertion the table's mark may reach past e2. Taking its end as e makes e
            // and e2 differ, which triggers the re-marking that cuts the mark back to e2.
            int32_t m = 0;
            int32_t me = 0;
            if (editor.GetNextMark(story, s, m, me, table) && me > e2)
                e = me;
        }
    }

    // Start side.
    if (int32_t rc = editor.GetParagraphRange(story, s, ps, pl))
        return rc;
    // A start already at the beginning of its paragraph needs nothing. Otherwise the paragraph's
    // start is tried first.
    if (ps != s) {
        s2 = ps;
        bool shortened = false;
        const Found component = At(editor, story, s, IxStorageData(kComponentMark));
        const Found placeholder = Next(editor, story, s2, PlhMark());
        const Found internet = Next(editor, story, s2, IxStorageData(kInternetMark));
        TableMark before;
        int32_t m = 0;
        int32_t me = 0;
        // The search begins one character early so that a table ending right at the paragraph's
        // start is found; at the start of the story there is none before it.
        const int32_t hasBefore = s2 > 0 ? editor.GetNextMark(story, s2 - 1, m, me, before) : 0;
        if (hasBefore && me == ps && me <= s) {
            // The table before ends on our paragraph's start: it gives up its last character.
            if (int32_t rc = MoveTableMark(editor, story, before, m, me, m, me - 1))
                return rc;
            // Once the table before has given way, the widened start stands, whatever the mark
            // checks below would say.
            shortened = true;
        }
        if (!shortened && ((component.found && component.start > s2) || (placeholder.found && placeholder.start < s) ||
                           (internet.found && internet.start <= s) || (hasBefore && me <= s && me >= s2)))
            s2 = s;
        if (s2 == s && !shortened) {
            if (int32_t rc = editor.InsertTextIgnoringLimits(story, s, ZTWString(u"\r")))
                return rc;
            // The return at s pushes the range behind it on by one, so all four positions move: 12
            // to 20 becomes 13 to 21. The end side is already settled, so its bounds must move
            // too.
            ++s;
            ++s2;
            ++e;
            ++e2;
        }
    }

    // Re-marking.
    if (s2 != s || e2 != e) {
        TableMark table;
        int32_t m = 0;
        int32_t me = 0;
        // Without a table mark at s there is nothing to move, and only the new bounds go back to
        // the caller.
        if (editor.GetMarkAt(story, s, m, me, table))
            if (int32_t rc = MoveTableMark(editor, story, table, m, me, s2, e2))
                return rc;
    }
    return 0;
}

} // namespace tab_txt_normalize

int32_t TabTxt::NormalizeTableRange(ITabTableEditor &editor, const IxUIDRef &story, int32_t &start, int32_t &end) {
    int32_t s = start;
    int32_t e = end;
    int32_t s2 = start;
    int32_t e2 = end;
    // The caller's bounds are written only on success. Edits made before a failure are not taken
    // back here; that is left to whoever holds the command sequence.
    if (int32_t rc = tab_txt_normalize::Normalize(editor, story, s, e, s2, e2))
        return rc;
    start = s2;
    end = e2;
    return 0;
}
