/*
 * Brings image files into the asset database as server jobs and ties page items to the results.
 * ImportImageFiles asks for the values in a dialog, submits the files and sorts the jobs into
 * waited and not waited ones; WaitForJobs polls the first kind until they end.
 * ImportNonDatabaseImages flattens groups and sends each unlinked graphic through ImportImageFiles
 * as a batch of one, then places the new image or marks the item with its pending job. Failures
 * collected on the way are shown together at the end of a batch.
 */
#include "modules/picturesui/ImageImport.h"

#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

#include <set>


namespace image_import {

constexpr int16_t kStateFinished = 5, kStateFailed = 4, kStateCancelled = 7, kStateDeleted = 10;
constexpr int32_t kPollMilliseconds = 1000;

// The set treats two references as the same item when neither compares below the other.
struct RefOrder {
    bool operator()(const IxUIDRef &a, const IxUIDRef &b) const { return a.Compare(b) < 0; }
};

// Groups replaced by their members, nested ones too; an item met twice is taken once.
int32_t Flatten(ImageImport::Source &source, const IxUIDRef &item, IxUIDRefList &out,
                std::set<IxUIDRef, RefOrder> &seen, int32_t depth) {
    // Groups enter the set too, so a group met again is not opened twice. Whatever lies deeper
    // than 64 levels is left out without an error.
    if (depth > 64 || !seen.insert(item).second)
        return 0;
    if (!source.IsGroup(item))
        return out.Add(item);
    IxUIDRefList members;
    source.GetGroupItems(item, members);
    for (int32_t i = 0; i < members.GetCount(); ++i)
        if (const int32_t rc = Flatten(source, *members.GetAt(i), out, seen, depth + 1))
            return rc;
    return 0;
}

} // namespace image_import

using namespace image_import;

bool ImageImport::Step(int32_t number, int32_t count) {
    ZTWString text;
    const ZTWString format = m_source.TextOf(kTextProgress);
    // The text's conversions are "%lu": the numbers go as unsigned long.
    text.Format(format.GetText(), static_cast<unsigned long>(number), static_cast<unsigned long>(count));
    // 1 of 4 gives 25; a count of 0 gives 0 instead of a division by zero.
    return m_source.StepProgress(text, static_cast<int16_t>(count > 0 ? int64_t(number) * 100 / count : 0));
}

int32_t ImageImport::ImportImageFiles(const std::vector<ZTWPath> &files, ZTKeyArr *created, ZTKeyArr *pending,
                                      int32_t flag) {
    // Without the right to import, the call ends with 0 and both result lists untouched, so the
    // caller must look at the lists to tell.
    if (!m_source.MayImport())
        return 0;
    const int32_t count = static_cast<int32_t>(files.size());
    std::vector<Submitted> waited, notWaited;
    std::vector<Failure> failures;
    int32_t rc = 0;
    bool progressing = false;
    if (!m_source.IsAssetServerRunning()) {
        rc = kAssetServerDown;
    } else {
        bool useForOthers = false, synchronous = false;
        ZTWString fileName;
        int32_t running = 0;
        for (int32_t i = 0; i < count && rc == 0; ++i) {
            const ZTWPath &file = files[size_t(i)];
            // The dialog comes up file by file until its values are taken for the rest. From then
            // on fileName and synchronous keep their last values across the passes.
            if (!useForOthers) {
                if ((rc = m_source.SetNewPictureFile(count > 1 ? 1 : 0, file)) != 0)
                    break;
                AssetImportChoice choice;
                choice.path = file;
                choice.flag = flag;
                // Preset while further files follow: with 3 files it is 1 for the first two and 0
                // for the last.
                choice.useForOthers = i + 1 < count ? 1 : 0;
                m_source.GetNewPictureKeywords(choice.keywords);
                int32_t confirmed = 0;
                if ((rc = m_source.RunAssetDialog(choice, confirmed)) != 0)
                    break;
                if (!confirmed) {
                    rc = ZTErr::CMDCANC;
                    break;
                }
                useForOthers = choice.useForOthers != 0;
                if ((rc = m_source.SetNewPictureKeywords(choice.keywords)) != 0)
                    break;
                fileName = choice.fileName;
                synchronous = choice.synchronous != 0;
                if (useForOthers) {
                    m_source.StartProgress();
                    progressing = true;
                }
            } else if (m_source.UniqueFileNames()) {
                fileName = file.GetName();
            }
            if (progressing && !Step(++running, count)) {
                rc = ZTErr::CMDCANC;
                break;
            }
            int32_t job = 0;
            const int32_t submitted = m_source.InsertPicture(file, fileName, job);
            // An identical file is skipped and the batch goes on. It was shown at once, so it is
            // listed again just for a batch of several.
            if (submitted == kIdenticalChecksums) {
                m_source.ShowError(submitted);
                if (count > 1)
                    failures.push_back({fileName, submitted, ZTWString()});
                continue;
            }
            if (submitted != 0) {
                if (count > 1)
                    failures.push_back({fileName, submitted, ZTWString()});
                // Any other code ends the submitting; jobs submitted before it are not withdrawn.
                rc = submitted;
                break;
            }
            // Job 0 means there is nothing to wait for or to hand back.
            if (job != 0)
                (synchronous ? waited : notWaited).push_back({job, fileName});
        }
        if (rc == ZTErr::SQL_USRCANCEL)
            rc = ZTErr::CMDCANC;
        // The new picture's settings are reset after a failure or cancel as well; the reset's code
        // counts when nothing failed before.
        if (const int32_t reset = m_source.ResetNewPictureInfo(); rc == 0)
            rc = reset;
    }
    if (progressing)
        m_source.EndProgress();
    // A cancel is no error to the caller, and clearing it lets the jobs already submitted be
    // waited for and handed over below.
    if (rc == ZTErr::CMDCANC)
        rc = 0;

    ZTWString submittedText = m_source.TextOf(kTextSubmitted);
    // Both kinds count: 3 waited and 2 not waited give 5.
    submittedText.Replace(u"<NUMJOBS>", ZTWStringFromInt(int32_t(waited.size() + notWaited.size())), 1);
    m_source.Tell(submittedText);

    ZTKeyArr made;
    if (rc == 0 && !waited.empty())
        rc = WaitForJobs(waited, made, failures);
    if (rc == 0 && made.GetCount() > 0)
        rc = m_source.ShowImagesInBrowser(made);
    if (rc == 0) {
        if (created)
            rc = created->CopyFrom(made);
        // Receives job numbers, not image keys, since these images need not exist yet.
        for (size_t i = 0; pending && i < notWaited.size() && rc == 0; ++i)
            rc = pending->Add(notWaited[i].job);
    }
    // Shown even when an earlier step failed, whose code then stays the result.
    if (!failures.empty())
        if (const int32_t shown = m_source.ShowFailures(failures); rc == 0)
            rc = shown;
    return rc;
}

int32_t ImageImport::WaitForJobs(const std::vector<Submitted> &jobs, ZTKeyArr &created,
                                 std::vector<Failure> &failures) {
    m_source.StartProgress();
    // Holds the jobs without an end state. With 2 of 5 left, the progress shows 3 of 5, 60
    // percent.
    std::vector<Submitted> open = jobs;
    const int32_t count = static_cast<int32_t>(jobs.size());
    int32_t rc = 0;
    while (!open.empty() && rc == 0) {
        // A cancel stops the waiting; the jobs go on and their slugs resolve them later.
        if (!Step(count - int32_t(open.size()), count))
            break;
        // Stands before the reading, so the first round waits as well and the job rows are not
        // read without a break.
        m_source.Pause(kPollMilliseconds);
        std::vector<Submitted> still;
        for (const Submitted &job : open) {
            // Once a finished image could not be added, the remaining jobs are carried over unread
            // and the outer loop ends.
            if (rc != 0) {
                still.push_back(job);
                continue;
            }
            JobState row;
            if ((rc = m_source.ReadJob(job.job, row)) != 0)
                break;
            // A finished job yields its image key and a failed one its own message; cancelled and
            // deleted jobs share the failure code without a message. In any other state the job is
            // read again next round.
            if (row.state == kStateFinished)
                rc = created.Add(row.image);
            else if (row.state == kStateFailed)
                failures.push_back({job.fileName, kJobFailed, row.error});
            else if (row.state == kStateCancelled || row.state == kStateDeleted)
                failures.push_back({job.fileName, kJobFailed, ZTWString()});
            else
                still.push_back(job);
        }
        open.swap(still);
    }
    m_source.EndProgress();
    return rc;
}

int32_t ImageImport::ImportNonDatabaseImages(const IxUIDRefList &items) {
    IxUIDRefList flat;
    // Shared by all the items, so one that is selected both alone and inside a group is imported
    // once.
    std::set<IxUIDRef, RefOrder> seen;
    for (int32_t i = 0; i < items.GetCount(); ++i)
        if (const int32_t rc = Flatten(m_source, *items.GetAt(i), flat, seen, 0))
            return rc;
    for (int32_t i = 0; i < flat.GetCount(); ++i) {
        const IxUIDRef &item = *flat.GetAt(i);
        // An item with a slug is already tied to an image or a job.
        if (!m_source.HasPlacedGraphic(item) || m_source.HasImageSlug(item))
            continue;
        const ZTWString link = m_source.GetLinkPath(item);
        const ZTWPath path(link, ZTWPath::GuessPathType(link, 0));
        ZTWString told = m_source.TextOf(kTextNotInDatabase);
        told += u"\r";
        told += link;
        m_source.Tell(told);
        ZTKeyArr created, pending;
        const int32_t rc = ImportImageFiles({path}, &created, &pending, 1);
        // A result of 0 with both lists empty covers a cancelled dialog or a failed job too.
        // Either way the remaining items are not tried.
        if (rc != 0 || (created.GetCount() == 0 && pending.GetCount() == 0)) {
            if (rc != 0)
                m_source.ShowError(rc);
            return kNotInserted;
        }
        // One file was passed, so one key at most is expected: a finished image is placed now, a
        // running job is just marked.
        if (created.GetCount() == 1) {
            if (const int32_t placed = m_source.PlaceImage(item, created.GetAt(0)))
                return placed;
        } else if (pending.GetCount() == 1) {
            if (const int32_t marked = m_source.MarkPendingJob(item, pending.GetAt(0)))
                return marked;
        }
    }
    return 0;
}
