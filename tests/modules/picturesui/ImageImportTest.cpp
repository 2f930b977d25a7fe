// Imports through the asset server's jobs over a recording source: the asset dialog once for
// the files that share its values, one job per file, the synchronous ones polled until they end,
// the failures listed; page items without a database image imported one by one.
#include "modules/picturesui/ImageImport.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace image_import_test {

using testsupport::Narrow;
using testsupport::W;

// A page item of the fake document: a group's members, a graphic, a slug, a link.
struct Item {
    // A non-empty list is what makes the item a group. The entries are ids in FakeSource's items
    // map and may be groups themselves.
    std::vector<int64_t> members;
    bool graphic = false;
    bool slug = false;
    std::string link;
};

// Answers for the dialog, the asset server and the document, and writes nearly every action into
// one log. As the log is shared, comparing it checks the order of the calls as well as their
// content. Answers, jobs and items are filled in by the test before the import runs.
class FakeSource : public ImageImport::Source {
public:
    bool mayImport = true, serverRunning = true, uniqueNames = false;
    // Per dialog run: confirmed, "use for others", synchronous, the file name entered.
    struct Answer {
        // The defaults describe a confirmed dialog for one file whose job is waited for. The short
        // lists in the tests fill these fields in this order, so {1, 0, 0, "a.jpg"} is confirmed,
        // not for others, asynchronous.
        int32_t confirmed = 1, useForOthers = 0, synchronous = 1;
        std::string fileName;
    };
    // Used up from the front, one per dialog. When none is left, the default answer applies.
    std::deque<Answer> answers;
    std::map<std::string, int32_t> insertResults; // by file name; 0 when absent
    // Per job: the states read one poll after another (the last repeats), the error text, the image.
    struct Job {
        std::vector<int16_t> states;
        std::string error;
        int32_t image = 0;
    };
    std::map<int32_t, Job> jobs;
    // Read with the index operator, so an id that was not set up acts as an empty item: no group,
    // no graphic, no link.
    std::map<int64_t, Item> items;
    // The first job is 700, the next 701. A refused submission takes no number.
    int32_t nextJob = 700;
    bool cancelWhileWaiting = false;

    std::vector<std::string> log;

    bool MayImport() override { return mayImport; }
    bool IsAssetServerRunning() override { return serverRunning; }
    bool UniqueFileNames() override { return uniqueNames; }
    int32_t SetNewPictureFile(int32_t mode, const ZTWPath &file) override {
        log.push_back("pending " + Narrow(file.GetName()) + " mode " + std::to_string(mode));
        return 0;
    }
    // Hands out one keyword and RunAssetDialog adds another, which is where the "keywords 2" in
    // the expected logs comes from.
    void GetNewPictureKeywords(ZTKeyArr &keys) override { EXPECT_EQ(keys.Add(41), 0); }
    int32_t SetNewPictureKeywords(const ZTKeyArr &keys) override {
        log.push_back("keywords " + std::to_string(keys.GetCount()));
        return 0;
    }
    int32_t RunAssetDialog(AssetImportChoice &choice, int32_t &confirmed) override {
        // Logged before the answer is applied, so it shows what the dialog was offered:
        // useForOthers is 1 while another file follows, and 0 for the last or single one.
        log.push_back("dialog " + Narrow(choice.path.GetName()) + " others " + std::to_string(choice.useForOthers) +
                      " flag " + std::to_string(choice.flag));
        // Copied, because the front element is gone after pop_front.
        const Answer answer = answers.empty() ? Answer() : answers.front();
        if (!answers.empty())
            answers.pop_front();
        confirmed = answer.confirmed;
        choice.useForOthers = answer.useForOthers;
        choice.synchronous = answer.synchronous;
        choice.fileName = W(answer.fileName);
        EXPECT_EQ(choice.keywords.Add(42), 0);
        return 0;
    }
    int32_t InsertPicture(const ZTWPath &file, const ZTWString &name, int32_t &job) override {
        log.push_back("insert " + Narrow(file.GetName()) + " as " + Narrow(name));
        const auto found = insertResults.find(Narrow(file.GetName()));
        // A failing submission returns before job is set, so the caller has no job to wait for.
        if (found != insertResults.end() && found->second != 0)
            return found->second;
        job = nextJob++;
        return 0;
    }
    int32_t ResetNewPictureInfo() override {
        log.push_back("reset");
        return 0;
    }
    void StartProgress() override { log.push_back("progress"); }
    bool StepProgress(const ZTWString &text, int16_t percent) override {
        log.push_back(Narrow(text) + " " + std::to_string(percent) + "%");
        return !(cancelWhileWaiting && polls > 0);
    }
    void EndProgress() override { log.push_back("progress end"); }
    void Pause(int32_t milliseconds) override {
        // Counts the poll without really waiting, so the tests take no time for it. The interval
        // asked for has to be one second.
        ++polls;
        EXPECT_EQ(milliseconds, 1000);
    }
    int32_t ReadJob(int32_t job, ImageImport::JobState &row) override {
        Job &stored = jobs[job];
        // The first poll reads the first state and later ones stay on the last. With {0, 5}, poll
        // 1 gives 0, and poll 2 and those after it give 5. The poll count belongs to the source
        // and not to the job, so all jobs advance together.
        const size_t at = std::min(size_t(polls - 1), stored.states.size() - 1);
        row.job = job;
        row.state = stored.states.empty() ? 0 : stored.states[at];
        row.error = W(stored.error);
        row.image = stored.image;
        return 0;
    }
    void Tell(const ZTWString &text) override { log.push_back("tell " + Narrow(text)); }
    void ShowError(int32_t code) override { log.push_back("error " + std::to_string(code)); }
    // The texts keep their placeholders for the importer to fill. An id without a text gives
    // "text" and its number, which makes it stand out in the log.
    ZTWString TextOf(int32_t id) override {
        switch (id) {
        case ImageImport::kTextProgress:
            return W("Import asset %lu of %lu");
        case ImageImport::kTextSubmitted:
            return W("<NUMJOBS> import jobs have been submitted to the VESK Asset Server.");
        case ImageImport::kTextNotInDatabase:
            return W("The object contains an asset which is not related to the asset database.");
        default:
            return W("text " + std::to_string(id));
        }
    }
    int32_t ShowImagesInBrowser(const ZTKeyArr &keys) override {
        std::string line = "browser";
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            line += " " + std::to_string(keys.GetAt(i));
        log.push_back(line);
        return 0;
    }
    int32_t ShowFailures(const std::vector<ImageImport::Failure> &failures) override {
        // One line per failure with file name, code and message. The message stays empty when the
        // submission itself failed, and holds the job's error text when the job failed later.
        for (const ImageImport::Failure &f : failures)
            log.push_back("failed " + Narrow(f.fileName) + " " + std::to_string(f.code) + " '" + Narrow(f.message) +
                          "'");
        return 0;
    }
    bool IsGroup(const IxUIDRef &item) override { return !items[item.GetId()].members.empty(); }
    void GetGroupItems(const IxUIDRef &group, IxUIDRefList &out) override {
        // Hands out direct members only, so the importer has to go down into nested groups itself.
        for (int64_t member : items[group.GetId()].members)
            EXPECT_EQ(out.Add(IxUIDRef(1, member)), 0);
    }
    bool HasPlacedGraphic(const IxUIDRef &item) override { return items[item.GetId()].graphic; }
    bool HasImageSlug(const IxUIDRef &item) override { return items[item.GetId()].slug; }
    ZTWString GetLinkPath(const IxUIDRef &item) override { return W(items[item.GetId()].link); }
    int32_t PlaceImage(const IxUIDRef &item, int32_t key) override {
        log.push_back("place " + std::to_string(key) + " into " + std::to_string(item.GetId()));
        return 0;
    }
    int32_t MarkPendingJob(const IxUIDRef &item, int32_t job) override {
        log.push_back("job " + std::to_string(job) + " on " + std::to_string(item.GetId()));
        return 0;
    }

    int32_t polls = 0;
};

std::vector<ZTWPath> Files(std::initializer_list<const char *> names) {
    std::vector<ZTWPath> out;
    for (const char *name : names)
        out.emplace_back(W(std::string("/import/") + name), 4);
    return out;
}

// Copies the keys into a vector, which can be compared with a literal list and is printed when it
// differs.
std::vector<int32_t> Keys(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

TEST(ImageImportTest, FilesBecomeJobsTheSynchronousOnesAreWaitedForAndFailuresAreListed) {
    using Log = std::vector<std::string>;
    const struct {
        const char *name;
        // Prepares the source that the loop creates anew for each case, so answers, job numbers
        // and log do not carry over.
        std::function<void(FakeSource &)> setUp;
        std::vector<ZTWPath> files;
        int32_t result;
        std::vector<int32_t> created, pending;
        Log log;
    } cases[] = {
        {"the asset server is down: no file is touched, zero jobs told",
         [](FakeSource &s) { s.serverRunning = false; },
         Files({"a.jpg", "b.jpg"}),
         ImageImport::kAssetServerDown,
         {},
         {},
         {"tell 0 import jobs have been submitted to the VESK Asset Server."}},
        {"one dialog for both: the second takes its own name, both waited for",
         [](FakeSource &s) {
             s.uniqueNames = true;
             // One answer with useForOthers set serves both files, so the log shows a single
             // dialog.
             s.answers = {{1, 1, 1, "first.jpg"}};
             s.jobs[700] = {{0, 5}, "", 9001};
             // Job 701 has ended at the first poll and job 700 at the second. That is why the
             // created list and the browser show 9002 before 9001.
             s.jobs[701] = {{5}, "", 9002};
         },
         Files({"a.jpg", "b.jpg"}),
         0,
         {9002, 9001},
         {},
         {"pending a.jpg mode 1", "dialog a.jpg others 1 flag 1", "keywords 2", "progress", "Import asset 1 of 2 50%",
          "insert a.jpg as first.jpg", "Import asset 2 of 2 100%", "insert b.jpg as b.jpg", "reset", "progress end",
          "tell 2 import jobs have been submitted to the VESK Asset Server.", "progress", "Import asset 0 of 2 0%",
          "Import asset 1 of 2 50%", "progress end", "browser 9002 9001"}},
        {"asynchronous: the jobs are handed back, nothing waited for",
         [](FakeSource &s) {
             // With synchronous at 0 the job is not polled. Its number goes into the pending list
             // and no image is reported as created.
             s.answers = {{1, 0, 0, "a.jpg"}};
         },
         Files({"a.jpg"}),
         0,
         {},
         {700},
         {"pending a.jpg mode 0", "dialog a.jpg others 0 flag 1", "keywords 2", "insert a.jpg as a.jpg", "reset",
          "tell 1 import jobs have been submitted to the VESK Asset Server."}},
        {"a cancelled dialog ends quietly",
         [](FakeSource &s) {
             // No confirmation: no file is submitted and the second file gets no dialog, but the
             // picture info is still reset and zero jobs are told.
             s.answers = {{0, 0, 1, ""}};
         },
         Files({"a.jpg", "b.jpg"}),
         0,
         {},
         {},
         {"pending a.jpg mode 1", "dialog a.jpg others 1 flag 1", "reset",
          "tell 0 import jobs have been submitted to the VESK Asset Server."}},
        {"identical checksums are shown and listed, the next file still goes; a failed job is listed",
         [](FakeSource &s) {
             s.answers = {{1, 0, 1, "a.jpg"}, {1, 0, 1, "b.jpg"}};
             // The refused a.jpg takes no job number, so 700 belongs to b.jpg. That job ends in
             // state 4 with an error text, and the final list holds both files in the order they
             // failed. The result is still 0.
             s.insertResults["a.jpg"] = ImageImport::kIdenticalChecksums;
             s.jobs[700] = {{4}, "broken file", 0};
         },
         Files({"a.jpg", "b.jpg"}),
         0,
         {},
         {},
         {"pending a.jpg mode 1", "dialog a.jpg others 1 flag 1", "keywords 2", "insert a.jpg as a.jpg", "error 524339",
          "pending b.jpg mode 1", "dialog b.jpg others 0 flag 1", "keywords 2", "insert b.jpg as b.jpg", "reset",
          "tell 1 import jobs have been submitted to the VESK Asset Server.", "progress", "Import asset 0 of 1 0%",
          "progress end", "failed a.jpg 524339 ''", "failed b.jpg 1048662 'broken file'"}},
        {"a failing submission ends the loop with its code",
         [](FakeSource &s) {
             s.answers = {{1, 1, 1, "a.jpg"}};
             // Unlike identical checksums, this code stops the loop: b.jpg is not submitted. The
             // reset, the end of the progress and the failure list still follow.
             s.insertResults["a.jpg"] = ZTErr::SQL_NOSRV;
         },
         Files({"a.jpg", "b.jpg"}),
         ZTErr::SQL_NOSRV,
         {},
         {},
         {"pending a.jpg mode 1", "dialog a.jpg others 1 flag 1", "keywords 2", "progress", "Import asset 1 of 2 50%",
          "insert a.jpg as a.jpg", "reset", "progress end",
          "tell 0 import jobs have been submitted to the VESK Asset Server.",
          "failed a.jpg " + std::to_string(ZTErr::SQL_NOSRV) + " ''"}},
        {"without the import right nothing happens",
         [](FakeSource &s) { s.mayImport = false; },
         Files({"a.jpg"}),
         0,
         {},
         {},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeSource source;
        c.setUp(source);
        ZTKeyArr created, pending;
        EXPECT_EQ(ImageImport(source).ImportImageFiles(c.files, &created, &pending, 1), c.result);
        // Compares the whole log, so an extra, missing or moved call fails the case. The reset,
        // for example, has to come after the last submission and before the number of jobs is
        // told.
        EXPECT_EQ(source.log, c.log);
        EXPECT_EQ(Keys(created), c.created);
        EXPECT_EQ(Keys(pending), c.pending);
    }
}

TEST(ImageImportTest, PageItemGraphicsOutsideTheDatabaseAreImportedOneByOneAndTiedToTheirAssets) {
    FakeSource source;
    // A group of a database image (skipped), a frame without graphic (skipped) and a nested group
    // with a local graphic; a second local graphic at the top.
    source.items[1] = {{2, 3, 4}, false, false, ""};
    // Has a graphic and a slug as well, and the slug is what marks it as known to the database. It
    // is passed over although it has a link path.
    source.items[2] = {{}, true, true, "/db/known.jpg"};
    source.items[3] = {{}, false, false, ""};
    // Makes the importer go down two levels, from group 1 through group 4 to the frame 5.
    source.items[4] = {{5}, false, false, ""};
    source.items[5] = {{}, true, false, "/local/front.tif"};
    source.items[6] = {{}, true, false, "/local/back.tif"};
    // The first answer is synchronous, the second is not. The front frame therefore gets image
    // 9100 from job 700 at once, while the back frame is marked with job 701.
    source.answers = {{1, 0, 1, "front.tif"}, {1, 0, 0, "back.tif"}};
    source.jobs[700] = {{5}, "", 9100};
    IxUIDRefList items;
    ASSERT_EQ(items.Add(IxUIDRef(1, 1)), 0);
    ASSERT_EQ(items.Add(IxUIDRef(1, 6)), 0);
    ASSERT_EQ(ImageImport(source).ImportNonDatabaseImages(items), 0);
    std::vector<std::string> tied, told;
    // Picks out the messages and the lines that tie a frame to its asset. The rest of the log is
    // left aside, since the file imports are compared in full in the test above.
    for (const std::string &line : source.log) {
        if (line.rfind("place ", 0) == 0 || line.rfind("job ", 0) == 0)
            tied.push_back(line);
        if (line.rfind("tell The object", 0) == 0)
            told.push_back(line);
    }
    EXPECT_EQ(told,
              (std::vector<std::string>{
                  "tell The object contains an asset which is not related to the asset database.\r/local/front.tif",
                  "tell The object contains an asset which is not related to the asset database.\r/local/back.tif"}));
    EXPECT_EQ(tied, (std::vector<std::string>{"place 9100 into 5", "job 701 on 6"}))
        << "the synchronous import's asset placed, the other frame waits for its job";

    // An import that makes nothing (the dialog cancelled) ends with the not-inserted code.
    FakeSource cancelled;
    cancelled.items[6] = {{}, true, false, "/local/back.tif"};
    // A cancelled dialog gives neither an image nor a job, so nothing can be tied to the frame.
    // For plain files the same cancel returns 0.
    cancelled.answers = {{0, 0, 1, ""}};
    IxUIDRefList one;
    ASSERT_EQ(one.Add(IxUIDRef(1, 6)), 0);
    EXPECT_EQ(ImageImport(cancelled).ImportNonDatabaseImages(one), ImageImport::kNotInserted);
    // A failing import is shown first.
    FakeSource down;
    down.serverRunning = false;
    down.items[6] = {{}, true, false, "/local/back.tif"};
    EXPECT_EQ(ImageImport(down).ImportNonDatabaseImages(one), ImageImport::kNotInserted);
    // The result says no more than that nothing was inserted. The actual cause reaches the user
    // through ShowError, and it has to be the last thing in the log.
    EXPECT_EQ(down.log.back(), "error " + std::to_string(ImageImport::kAssetServerDown));
}

} // namespace image_import_test
