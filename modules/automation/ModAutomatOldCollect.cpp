// The collect job (type 18): the single PDF files that its part-jobs listed in the command file,
// merged in page order into one file beside the first of them. The job ends itself.
#include "modules/automation/ModAutomatOld.h"

#include "app/core/AppErrHand.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/ZTUTF8TextFile.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/file/ZTWPathArr.h"
#include "managers/proxies/ClientAquMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace automat_collect {

// The job's error when the run itself went through but part-jobs, lines or pages are lacking; the
// reason travels beside it as the error text.
constexpr int32_t kErrNotCollected = 0x100008;
// The log lines and the merged file's name, in the user-interface language.
constexpr int32_t kTextPageError = (6 << 16) | 580;
// The 6 sits above the low 16 bits and the text's number within them: 6 * 65536 + 581 = 393797.
constexpr int32_t kTextOnlyOf = (6 << 16) | 581;
constexpr int32_t kTextReadFrom = (6 << 16) | 583;
constexpr int32_t kTextMergedName = (6 << 16) | 584;
// Tells the two kinds of command line apart: a third field holding this mark is a part-job's error
// message, otherwise it is the path of a PDF.
constexpr const char16_t *kErrorMark = u"ERROR:";

// The digits and the minus sign are ASCII, so widening char by char gives the right UTF-16 text.
ZTWString Decimal(long value) {
    const std::string text = std::to_string(value);
    return ZTWString(std::u16string(text.begin(), text.end()).c_str());
}

// The language text supplies the format, so its placeholders must take two integers, first the
// number present and then the number expected.
ZTWString OnlyOf(int32_t present, int32_t expected) {
    ZTWString text;
    text.Format(GetTextById(kTextOnlyOf).GetText(), present, expected);
    return text;
}

// One line of the command file: the page range and, in third, either a path or a marked error
// message.
struct Entry {
    int32_t first = 0, last = 0;
    ZTWString third;
};

// Takes plain digits only, with no sign or blank. The limit of nine digits keeps the largest
// value, 999999999, inside int32_t, so the sum below cannot overflow. On false, value may hold a
// partial number and must not be used.
bool ParsePage(const std::u16string &text, int32_t &value) {
    if (text.empty() || text.size() > 9)
        return false;
    value = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c - u'0');
    }
    return true;
}

// First page, last page and the rest of the line: only the first two commas separate, so that a
// path may hold commas of its own.
bool ParseLine(const ZTWString &line, Entry &entry) {
    // In "3,5,/out/a,b.pdf" the commas at 1 and 3 separate, giving first 3, last 5 and the path
    // "/out/a,b.pdf".
    const std::u16string text(line.GetText(), static_cast<size_t>(line.GetLength()));
    const size_t one = text.find(u',');
    const size_t two = one == std::u16string::npos ? one : text.find(u',', one + 1);
    if (two == std::u16string::npos)
        return false;
    if (!ParsePage(text.substr(0, one), entry.first) || !ParsePage(text.substr(one + 1, two - one - 1), entry.last))
        return false;
    std::u16string rest = text.substr(two + 1);
    // A line end left on the path would become part of the file name, so it is cut off here.
    while (!rest.empty() && (rest.back() == u'\r' || rest.back() == u'\n'))
        rest.pop_back();
    entry.third = ZTWString(rest.c_str());
    return true;
}

} // namespace automat_collect

// Returns 0 in every case: the outcome goes to FinishJob or CompleteJob at the end. Two states run
// through the steps: rc for hard errors, which skip what follows, and complete, which lets the
// remaining lines still be read so that their errors all reach the log.
int32_t ModAutomatOld::CollectIntoOnePdf() {
    using namespace automat_collect;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    AppErrHand *errors = app ? app->GetErrorHandler() : nullptr;
    ZTWPath command;
    int32_t rc = GetCommandFolder(command);
    if (rc == 0)
        command.InsertPart(_aCurrJob.aqutf2c, INT_MAX);
    {
        ZTWString line;
        line.Format(GetTextById(kTextReadFrom).GetText(), command.GetPathText(ZTWPath::PLATFORM_PATH_TYPE).GetText());
        LogText(line, 2, 1);
    }
    // The number of part-jobs this job waits for; it is also the least number of lines the command
    // file must have.
    const int32_t expected = _aCurrJob.aqulf4i;
    bool complete = true;
    ZTWString detail;
    if (rc == 0 && factory) {
        // Counts the queued jobs that point to this job's key. With 5 expected and 2 pending, the
        // text reports 3 of 5.
        const int32_t pending = ClientAquMgr(factory).CountByLf4(aquKeyObj(_aCurrJob.aqukeyi));
        if (pending != 0) {
            // A failed count (-1) is no proof that every part-job is done either.
            detail = OnlyOf(pending > 0 ? expected - pending : 0, expected);
            LogText(detail, 2, 1);
            complete = false;
        }
    }
    ZTUTF8TextFile file;
    LBArray2 lines;
    std::vector<Entry> entries;
    if (rc == 0)
        rc = file.OpenForReading(command);
    if (rc == 0) {
        rc = file.ReadLines(lines, 1, -1);
        for (int32_t i = 0; rc == 0 && i < lines.GetCount(); ++i) {
            Entry entry;
            if (ParseLine(*lines.GetTextAt(i), entry))
                entries.push_back(entry);
        }
        // Closed whether or not the reading succeeded; the same file is deleted further down once
        // the merge is done.
        file.Close();
    }
    if (rc == 0 && lines.GetCount() < expected) {
        // This count replaces the one taken from the queue, while the page errors below are
        // appended to it.
        detail = OnlyOf(lines.GetCount(), expected);
        LogText(detail, 2, 1);
        complete = false;
    }
    // Part-jobs may write their lines in any order, so the page order is made here. Being stable,
    // the sort keeps entries with the same first page in the order of the file.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.first < b.first; });
    ZTWPathArr sources;
    ZTKeyArr counts;
    ZTWPath target;
    bool named = false;
    for (size_t i = 0; rc == 0 && i < entries.size(); ++i) {
        const Entry &entry = entries[i];
        if (entry.third.Find(kErrorMark) < 0) {
            const ZTWPath source(entry.third, ZTWPath::PLATFORM_PATH_TYPE);
            rc = sources.Add(source);
            if (rc == 0)
                rc = counts.Add(entry.last - entry.first + 1);
            if (rc == 0 && !named) {
                // The first good source in page order lends its folder; only the last path part is
                // replaced. Job key 4711 with 3 expected parts gives the language's name followed
                // by "_4711_3.pdf", so two jobs do not share a target in the same folder.
                target = source;
                target.SetPartText(GetTextById(kTextMergedName) + ZTWString(u"_") + Decimal(_aCurrJob.aqukeyi) +
                                       ZTWString(u"_") + Decimal(expected) + ZTWString(u".pdf"),
                                   INT_MAX, 1);
                named = true;
            }
        } else {
            ZTWString message = entry.third;
            // The mark serves only to recognise the line, so it is taken out before the message is
            // logged.
            message.Replace(kErrorMark, u"", 0);
            ZTWString line;
            line.Format(GetTextById(kTextPageError).GetText(), entry.first, entry.last, message.GetText());
            LogText(line, 2, 1);
            complete = false;
            if (!detail.IsEmpty())
                detail.Append(u", ");
            detail.Append(line);
        }
    }
    // Merges only a full set: a single error line or a missing part leaves the sources as they
    // are.
    if (rc == 0 && complete && sources.GetCount() > 0)
        rc = WaitForPdfFile(sources, counts, target, 1);
    // The command file goes only after a successful merge; otherwise it stays on disk with its
    // lines.
    if (rc == 0 && complete)
        rc = file.Delete();
    // Turns an incomplete collection into the job's error, with the gathered detail as its text.
    // An rc set earlier keeps precedence.
    if (rc == 0 && !complete) {
        rc = kErrNotCollected;
        if (errors)
            errors->SetErrorText(ZTWideToString(detail, 0), rc);
    }
    if (rc != 0) {
        // A target left by a failed merge must not pass for a result. Before a source has named
        // it, target is an empty path, which is why named is asked first.
        if (named && target.GetKind() == ZTWPath::KIND_FILE)
            ZTDiscard(target.Remove(), "the job's failure is the one reported");
        FinishJob(rc);
    } else {
        CompleteJob();
    }
    return 0;
}
