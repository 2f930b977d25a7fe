// The scaling jobs of the front document: boxes without a slug or without a need are passed
// over; a job is found, renewed when made for another image version, or created with the
// image's version; the lists name the image and the scale in per mille, and the messages come
// only when no failure ended the walk.
#include "modules/picturesui/ScalingJobs.h"

#include "modules/pictures/ZTPict2.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace scaling_jobs_test {

using testsupport::Narrow;
using testsupport::W;

// An image reduced to what the jobs read from it: a name for the list entries and a version to
// hold against that of a job.
class VersionedImage : public ZTPict2 {
public:
    VersionedImage(const std::string &name, int16_t version) : m_name(name), m_version(version) {}
    int32_t Hash() const override { return 1; }
    bool IsEps() override { return false; }
    ZTWString &GetName(ZTWString &out) override {
        out = W(m_name);
        return out;
    }
    int16_t GetVersion() override { return m_version; }

private:
    std::string m_name;
    int16_t m_version;
};

struct Box {
    int32_t key;   // 0: no slug
    double factor; // 0: no scaled image needed
};

// Stands in for the document and the job store. The boxes, known jobs and their versions are set
// beforehand, while each change and each message is only recorded, so a test can compare the exact
// order of calls. Creating or renewing a job does not alter the scripted jobs.
class ScriptedJobs : public ScalingJobs::Source {
public:
    bool ScaleUsingVfs() override { return vfs; }
    int32_t BoxCount() override { return static_cast<int32_t>(boxes.size()); }
    bool BoxImageKey(int32_t box, int32_t &key) override {
        key = boxes[size_t(box)].key;
        return key != 0;
    }
    // Key 99 plays the image that fails to open and leaves a null image with the error. Any other
    // key gives a new image of version 3, to which this source keeps no pointer.
    int32_t OpenImage(int32_t key, ZTPict2 *&image) override {
        image = key == 99 ? nullptr : new VersionedImage("img" + std::to_string(key), 3);
        return key == 99 ? 0x80004 : 0;
    }
    bool NeedsScaledImage(int32_t box, ZTPict2 &, double &factor) override {
        factor = boxes[size_t(box)].factor;
        return factor != 0;
    }
    // The factor becomes a whole percentage, so 0.25 reads "scale 25". This text is part of what a
    // job is found by: the same image at another scale is another job.
    int32_t Instructions(ZTPict2 &, double factor, ZTWString &text) override {
        text = W("scale " + std::to_string(int(factor * 100)));
        return 0;
    }
    // Finding nothing is no failure: the result is still 0 and the job number 0 says that there is
    // none.
    int32_t FindJob(int32_t key, const ZTWString &instructions, int32_t &job) override {
        const auto found = jobs.find(std::to_string(key) + "/" + Narrow(instructions));
        job = found == jobs.end() ? 0 : found->second;
        return 0;
    }
    int32_t ReadJobVersion(int32_t job, int16_t &version) override {
        version = versions[job];
        return 0;
    }
    int32_t RenewJob(int32_t job) override {
        actions.push_back("renew " + std::to_string(job));
        return 0;
    }
    // The number is derived from the image, 500 + 2 = 502, so the later call that sets the version
    // can be tied to the job just created.
    int32_t CreateJob(int32_t key, const ZTWString &instructions, int32_t &job) override {
        job = 500 + key;
        actions.push_back("create " + std::to_string(key) + " " + Narrow(instructions));
        return 0;
    }
    int32_t SetJobVersion(int32_t job, int16_t version) override {
        actions.push_back("version " + std::to_string(job) + " " + std::to_string(version));
        return 0;
    }
    void Alert(int32_t textId) override { messages.push_back(textId); }
    // Titles go into the same record as the alerts, which makes the order of all messages visible.
    // Each entry is noted as its text, an @ and its key.
    void ShowJobs(int32_t titleId, const LBArray2 &entries) override {
        messages.push_back(titleId);
        for (int32_t i = 0; i < entries.GetCount(); ++i)
            shown.push_back(Narrow(*entries.GetTextAt(i)) + "@" + std::to_string(entries.GetKeyAt(i)));
    }

    bool vfs = true;
    std::vector<Box> boxes;
    std::map<std::string, int32_t> jobs;
    std::map<int32_t, int16_t> versions;
    std::vector<std::string> actions, shown;
    std::vector<int32_t> messages;
};

// Image 2 has no job, so 502 is created and then given the image's version 3. Job 71 was made for
// version 2 and is renewed. Job 72 has version -1, which does not count as another version, so it
// is left alone. Renewed and untouched jobs both go into the existing list, shown after the new
// one, and the entries carry the image's key, not the job's.
TEST(ScalingJobsTest, EachBoxThatNeedsAScaledImageHasItsJob) {
    ScriptedJobs source;
    source.boxes = {{0, 0.5}, {1, 0}, {2, 0.25}, {3, 0.5}, {4, 2.0}};
    source.jobs = {{"3/scale 50", 71}, {"4/scale 200", 72}};
    source.versions = {{71, 2}, {72, -1}};
    LBArray2 fresh, existing;
    ASSERT_EQ(ScalingJobs::Run(source, fresh, existing), 0);
    EXPECT_EQ(source.actions, (std::vector<std::string>{"create 2 scale 25", "version 502 3", "renew 71"}));
    EXPECT_EQ(source.shown, (std::vector<std::string>{"img2_s250@2", "img3_s500@3", "img4_s2000@4"}));
    EXPECT_EQ(source.messages, (std::vector<int32_t>{ScalingJobs::kTextNewJobs, ScalingJobs::kTextExistingJobs}));
}

// With the switch off even a box that needs a copy causes no message. In the last row the box
// before the failing one already needed a job, yet no list is shown, and the error of the opening
// is returned unchanged.
TEST(ScalingJobsTest, NothingToDoIsToldAndAFailureEndsTheWalkSilently) {
    const struct {
        const char *name;
        bool vfs;
        std::vector<Box> boxes;
        int32_t result;
        std::vector<int32_t> messages;
    } cases[] = {
        {"switch off", false, {{2, 0.5}}, 0, {}},
        {"no box needs a copy", true, {{1, 0}, {0, 0.5}}, 0, {ScalingJobs::kTextNothingToAdjust}},
        {"an image that does not open", true, {{2, 0.5}, {99, 0.5}}, 0x80004, {}},
    };
    for (const auto &c : cases) {
        ScriptedJobs source;
        source.vfs = c.vfs;
        source.boxes = c.boxes;
        LBArray2 fresh, existing;
        EXPECT_EQ(ScalingJobs::Run(source, fresh, existing), c.result) << c.name;
        EXPECT_EQ(source.messages, c.messages) << c.name;
    }
    // The scale is rounded to whole per mille and not cut: 0.3333 gives 333, and 0.0005, which is
    // half a per mille, gives 1 where cutting would give 0.
    EXPECT_EQ(Narrow(ScalingJobs::EntryText(W("flower"), 0.25)), "flower_s250");
    EXPECT_EQ(Narrow(ScalingJobs::EntryText(W("x"), 0.3333)), "x_s333");
    EXPECT_EQ(Narrow(ScalingJobs::EntryText(W("x"), 0.0005)), "x_s1");
}

} // namespace scaling_jobs_test
