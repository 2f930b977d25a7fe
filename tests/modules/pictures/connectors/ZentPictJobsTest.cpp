// The standard connector's asset-job cores without server: the job records byte for byte, the
// name of a new asset, the file checksum, the wait for a job, and the preview and FPO measures.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/SubErrHand.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/bldData.h"
#include "datamodel/tsjData.h"
#include "datamodel/wobData.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowsPath.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace zent_pict_jobs_test {

// Keeps the given order. A failed Add is reported without ending the helper, so the test would go
// on with a shorter list.
ZTKeyArr Keys(std::initializer_list<int32_t> keys) {
    ZTKeyArr out;
    for (int32_t k : keys)
        EXPECT_EQ(out.Add(k), 0);
    return out;
}

// Takes the full year and a month from 1 to 12, while SetFromTm counts years from 1900 and months
// from 0: 2026, 3, 1 is passed as 126, 2, 1. The time is noon, and the records expect only the
// date part.
ZTDatum Date(int y, int mo, int d) {
    ZTDatum out;
    EXPECT_EQ(out.SetFromTm(y - 1900, mo - 1, d, 12, 0, 0), 0);
    return out;
}

constexpr const char *kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

TEST(AssetJobRecords, TheImportRecordHoldsItsChildrenInOrderOnlyFlagsOfOneAreTrue) {
    bldData full;
    full.bldfnmc = ZTWString(u"Tom & \"Jerry\".jpg");
    full.bldbtykeyi = 7;
    full.bldflas = 1;
    full.bldtmps = 2; // "any" of an old template: not set
    full.bldcors = 0;
    full.bldbwfs = 1;
    full.bldnvls = 0;
    full.bldspes = 1;
    full.bldhids = 0;
    full.bldbezc = ZTWString(u"<Kettle>");
    full.bldvfrd = Date(2026, 3, 1);
    full.bldused = Date(2027, 12, 31);
    full.bldinfc = ZTWString(u"it's red");
    full.bldbldkeyi = 16100001;
    // The user fields that are filled, each under its number.
    full.bldvf1c = ZTWString(u"north & south");
    full.bldvf10c = ZTWString(u"last");
    wobData w;
    w.wobstakeys = 3;
    w.wobzplkeyi = 4711;

    // The expected record rests on a newly made row having empty texts and flags that are not 1.
    // File and User are still written as empty elements, while the other empty texts, dates, lists
    // and zero keys such as VariantOf and Timeplan are left out.
    bldData bare;
    bare.bldbtykeyi = 0;
    wobData none;

    const struct {
        const char *name;
        const bldData *row;
        const wobData *workflow;
        const char16_t *user;
        // The order is that of the call, not of the record: clusters come second here but are
        // written after both workgroup lists.
        ZTKeyArr keywords, clusters, read, edit;
        std::string body;
    } cases[] = {
        {"every value", &full, &w, u"EDITOR", Keys({12, 34}), Keys({5}), Keys({1, 2, 3}), Keys({4}),
         "<MediaImportData><File>Tom &amp; &quot;Jerry&quot;.jpg</File><Type>7</Type><Status>3</Status>"
         "<User>EDITOR</User><LayoutFlag>true</LayoutFlag><TempFlag>false</TempFlag>"
         "<ColorCorFlag>false</ColorCorFlag><BlackAndWhiteFlag>true</BlackAndWhiteFlag>"
         "<NotValidFlag>false</NotValidFlag><LockedFlag>true</LockedFlag><HiddenFlag>false</HiddenFlag>"
         "<EnforcedName>&lt;Kettle&gt;</EnforcedName><ValidFrom>2026-03-01</ValidFrom><ValidTo>2027-12-31</ValidTo>"
         "<Info>it&apos;s red</Info><VariantOf>16100001</VariantOf><Keywords>12,34</Keywords>"
         "<WorkgroupsForVisibility>1,2,3</WorkgroupsForVisibility>"
         "<WorkgroupsForEditability>4</WorkgroupsForEditability><Clusters>5</Clusters><Timeplan>4711</Timeplan>"
         "<Field1>north &amp; south</Field1><Field10>last</Field10></MediaImportData>"},
        {"nothing optional", &bare, &none, u"", ZTKeyArr(), ZTKeyArr(), ZTKeyArr(), ZTKeyArr(),
         "<MediaImportData><File/><Type>0</Type><Status>0</Status><User/><LayoutFlag>false</LayoutFlag>"
         "<TempFlag>false</TempFlag><ColorCorFlag>false</ColorCorFlag><BlackAndWhiteFlag>false</BlackAndWhiteFlag>"
         "<NotValidFlag>false</NotValidFlag><LockedFlag>false</LockedFlag><HiddenFlag>false</HiddenFlag>"
         "</MediaImportData>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with text in it, so a writer that appended to its output instead of replacing it
        // would fail the comparison.
        ZTString out("left over");
        ASSERT_EQ(ZentPictCon2::WriteMediaImportData(*c.row, *c.workflow, ZTWString(c.user), c.keywords, c.clusters,
                                                     c.read, c.edit, out),
                  0);
        EXPECT_EQ(std::string(out.GetText()), kDeclaration + c.body);
    }
}

TEST(AssetJobRecords, TheUpdateRecordNamesFileTargetAndUserInUtf8) {
    ZTString out;
    ASSERT_EQ(ZentPictCon2::WriteMediaUpdateData(16100001, ZTWString(u"K\u00fcche <2>.tif"), ZTWString(u"EDITOR"), out),
              0);
    // The expected text is split after the UTF-8 bytes C3 BC because a hex escape takes in as many
    // hex digits as follow, and the c of the name would be read as part of it.
    EXPECT_EQ(std::string(out.GetText()), std::string(kDeclaration) +
                                              "<MediaUpdateData><File>K\xc3\xbc"
                                              "che &lt;2&gt;.tif</File><Target>16100001</Target>"
                                              "<User>EDITOR</User></MediaUpdateData>");
}

TEST(AssetJobNames, HashGivesThePrefixTheKeyAndItsCheckDigitOtherNamesStay) {
    // Longer than a whole name may be. The key and its check digit take four of the 250
    // characters, so 246 of the prefix are left: the prefix is cut and the number stays whole.
    const std::u16string longPrefix(300, u'P');
    const struct {
        const char16_t *name;
        const char16_t *file;
        std::u16string prefix;
        int32_t key;
        std::u16string expected;
    } cases[] = {
        {u"#", u"a.jpg", u"IMG-", 123, u"IMG-1234"},
        {u"  #  ", u"a.jpg", u"IMG-", 123, u"IMG-1234"},
        {u"# 1", u"a.jpg", u"IMG-", 123, u"# 1"},
        {u"Kettle", u"a.jpg", u"IMG-", 123, u"Kettle"},
        {u"", u"scan.final.jpg", u"IMG-", 123, u"scan.final"},
        {u"   ", u"noext", u"IMG-", 123, u"noext"},
        {u"#", u"a.jpg", u"", 16100001, u"161000014"},
        {u"#", u"a.jpg", longPrefix, 123, std::u16string(246, u'P') + u"1234"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testsupport::Narrow(ZTWString(c.name), 65001) + " / " + std::to_string(c.key));
        // Blanks around the name don't count: a lone # becomes prefix, key and check digit, and an
        // empty name becomes the file name without its last extension. The expected digits fit a
        // sum of the digits weighed by their place from the left, of which the last digit is kept:
        // 123 gives 1 + 4 + 9 = 14, so 4, and 16100001 gives 1 + 12 + 3 + 8 = 24, so 4 too.
        const ZTWString name = ZentPictCon2::AssetNameFor(ZTWString(c.name), ZTWString(c.file),
                                                          ZTWString(c.prefix.c_str()), c.key);
        EXPECT_EQ(std::u16string(name.GetText(), size_t(name.GetLength())), c.expected);
        EXPECT_LE(name.GetLength(), 250);
    }
}

TEST(AssetJobChecksum, TheCrcOfTheWholeFileIsStoredSigned) {
    testsupport::TempFolder dir("vesk-asset-crc");
    const struct {
        const char *name;
        std::string bytes;
        // The checksum is handed out as a signed number: CBF43926 has its top bit set and so
        // arrives as -873187034.
        int32_t expected;
    } cases[] = {
        {"check", "123456789", static_cast<int32_t>(0xCBF43926u)},
        {"empty", "", 0},
        // Longer than one read block of 32767 bytes: the blocks chain.
        {"blocks", std::string(70000, 'a'), 0x1229E204},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string local = dir.Path() + "/" + c.name + ".bin";
        // The unnamed stream is closed at the end of this statement, so the bytes are written out
        // before the checksum opens the file. Binary mode keeps them unchanged.
        std::ofstream(local, std::ios::binary) << c.bytes;
        // Not 0, because 0 is the right answer for the empty file and must be seen to be written.
        int32_t crc = -1;
        const ZTWPath path = testsupport::PathOf(local);
        ASSERT_EQ(ZentPictCon2::FileChecksum(path, crc), 0);
        EXPECT_EQ(crc, c.expected);
    }
    int32_t crc = 5;
    const ZTWPath missing = testsupport::PathOf(dir.Path() + "/none.bin");
    EXPECT_EQ(ZentPictCon2::FileChecksum(missing, crc), ZTErr::FILE_NOTFOUND);
    EXPECT_EQ(crc, 0);
}

// An error handler that keeps the log lines. The tests don't hand it to the wait; they hold one
// alive while the wait runs and expect the lines to arrive in it, so it has to be made before the
// call.
class TextLog : public SubErrHand {
public:
    // Supplies no text, so a detail that GetErrorText gives later can't come from here.
    int32_t LookupText(int32_t, ZTString &out) override {
        out.Empty();
        return 1;
    }
    int32_t WriteLog(const ZTWString &) override { return 0; }
    int32_t WriteLogA(const ZTString &text) override {
        lines.push_back(text.GetText());
        return 0;
    }
    std::vector<std::string> lines;
};

class CancelAfter : public ZTNotify {
public:
    explicit CancelAfter(int32_t reads) : m_left(reads) {}
    int32_t Notify(const char *, int16_t) override { return 0; }
    int16_t GetShowLevel() override { return 1; }
    void Show(int32_t) override {}
    void Hide() override {}
    void SetHostBarFlag(int32_t) override {}
    // The count falls with each question: starting from 2 it answers 0, 0, then 1. It goes on
    // below zero, so the answer stays 1 once cancelled.
    int32_t WasCancelled() override { return m_left-- <= 0 ? 1 : 0; }

private:
    int32_t m_left;
};

// Runs the wait with a scripted reader and a sleeper that only counts, so that even the 300 tries
// of a job that never ends take no real time.
TEST(AssetJobWait, TheJobStateEndsTheWaitOrTheTriesRunOut) {
    const struct {
        const char *name;
        std::vector<int16_t> states; // read in turn; the last one repeats
        bool failRead;
        int32_t cancelAfter; // -1: no notifier
        int32_t result;
        int32_t tries;
        int32_t asset;
    } cases[] = {
        {"finished at the first read", {5}, false, -1, 0, 1, 777},
        {"running, then finished", {2, 3, 3, 5}, false, -1, 0, 4, 777},
        {"failed", {2, 4}, false, -1, PictErr::ASSET_JOB_FAILED, 2, 0},
        {"cancelled", {7}, false, -1, PictErr::ASSET_JOB_FAILED, 1, 0},
        {"deleted", {10}, false, -1, PictErr::ASSET_JOB_FAILED, 1, 0},
        {"never ends", {3}, false, -1, PictErr::ASSET_JOB_OPEN, 300, 0},
        {"unreadable", {2}, true, -1, ZTErr::ALLOCERR, 1, 0},
        {"the user cancels", {3}, false, 2, ZTErr::CMDCANC, 3, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TextLog log;
        size_t read = 0;
        uint32_t slept = 0;
        int32_t sleeps = 0;
        auto reader = [&](int32_t job, tsjData &row) -> int32_t {
            EXPECT_EQ(job, 4711);
            // Leaves before the row is filled, so the error code alone has to end the wait, at the
            // first try and with the reader's own code as the result.
            if (c.failRead)
                return ZTErr::ALLOCERR;
            // The index stops at the last state: 2, 3, 3, 5 is read as it stands, while a single 3
            // is repeated for all 300 tries. The list must not be empty, as size() - 1 would then
            // wrap round.
            row.tsjstas = c.states[std::min(read, c.states.size() - 1)];
            ++read;
            row.tsjlf1i = row.tsjstas == 5 ? 777 : 0;
            row.tsjerrc = ZTWString(row.tsjstas == 4 ? u"boom" : u"");
            return 0;
        };
        auto sleeper = [&](uint32_t ms) {
            slept += ms;
            ++sleeps;
        };
        // Also built for the cases with -1, but then not passed on. With 2 the third question
        // cancels; three tries and three pauses fit one question per try, put after that try's
        // pause.
        CancelAfter cancel(c.cancelAfter);
        int32_t asset = -1;
        int32_t tries = 0;
        EXPECT_EQ(ZentPictCon2::WaitForAssetJob(4711, false, reader, sleeper, c.cancelAfter >= 0 ? &cancel : nullptr,
                                                asset, &tries),
                  c.result);
        EXPECT_EQ(tries, c.tries);
        EXPECT_EQ(asset, c.asset);
        // A second's pause before every read, never more.
        EXPECT_EQ(sleeps, c.tries);
        EXPECT_EQ(slept, 1000u * uint32_t(c.tries));
        // A log line at the tries 0, 10, 20 ...
        EXPECT_EQ(log.lines.size(), size_t((c.tries - 1) / 10 + 1));
        EXPECT_EQ(log.lines.front(), "Wait for synchronous asset import job to finish. nTry = 0");
        // The reader sets an error text for state 4 only; jobs that end in 7 or 10 fail with the
        // same code but have no text to compare.
        if (c.result == PictErr::ASSET_JOB_FAILED && c.states.back() == 4) {
            ZTString detail;
            EXPECT_EQ(log.GetErrorText(PictErr::ASSET_JOB_FAILED, detail), 1);
            EXPECT_EQ(std::string(detail.GetText()), "boom");
        }
    }
}

TEST(AssetJobWait, TheUpdateWaitLogsItsOwnLine) {
    TextLog log;
    int32_t asset = 0;
    int32_t reads = 0;
    auto reader = [&](int32_t, tsjData &row) -> int32_t {
        // Eleven reads give 3 and the twelfth gives 5, so the tries run from 0 to 11 and pass the
        // logging steps 0 and 10: just enough for a second line.
        row.tsjstas = ++reads < 12 ? 3 : 5;
        return 0;
    };
    // Passing true selects the update wording. The notifier and the count of tries are both
    // optional and given here as null.
    ASSERT_EQ(ZentPictCon2::WaitForAssetJob(1, true, reader, [](uint32_t) {}, nullptr, asset, nullptr), 0);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[1], "Wait for synchronous asset update job to finish. nTry = 10");
}

TEST(AssetPreviewMeasures, TheLongerSideStaysWithinTheBoundsTheFlatFpoNeverGainsResolution) {
    const struct {
        // The longer side is held between min and max: 50 x 9000 with 100 and 300 gives 300, and 1
        // x 1 with 200 and 600 is raised to 200.
        int32_t w, h, min, max, side;
    } previews[] = {
        {100, 50, 200, 600, 200}, {4000, 3000, 200, 600, 600}, {300, 450, 200, 600, 450},
        {600, 600, 200, 600, 600}, {1, 1, 200, 600, 200},      {50, 9000, 100, 300, 300},
    };
    for (const auto &p : previews) {
        SCOPED_TRACE(std::to_string(p.w) + "x" + std::to_string(p.h));
        EXPECT_EQ(ZentPictCon2::PreviewSide(p.w, p.h, p.min, p.max), p.side);
    }
    const struct {
        // Source size, its resolution across and down, and the resolution wanted. Each side is
        // scaled by wanted over own: 3000 * 72 / 300 = 720 and 2000 * 72 / 300 = 480. Halves go
        // up, as 999 * 100 / 200 = 499.5 becomes 500. If the wanted value exceeds the source's,
        // size and resolution stay.
        int32_t w, h, x, y, r;
        int32_t nw, nh, nr;
    } fpos[] = {
        {3000, 2000, 300, 300, 72, 720, 480, 72},
        {3000, 2000, 300, 300, 600, 3000, 2000, 300},
        {1000, 500, 0, 0, 150, 1000, 500, 72},   // no resolution counts as 72 dpi
        {1000, 1000, 300, 150, 100, 333, 667, 100}, // each side by its own resolution
        {999, 333, 200, 200, 100, 500, 167, 100},   // rounded to whole pixels
        {1000, 500, 300, 300, 0, 1000, 500, 300},   // a type without FPO resolution keeps the source's
    };
    for (const auto &f : fpos) {
        SCOPED_TRACE(std::to_string(f.w) + "x" + std::to_string(f.h) + "@" + std::to_string(f.r));
        int32_t nw = 0, nh = 0, nr = 0;
        ZentPictCon2::FlatFpoSize(f.w, f.h, f.x, f.y, f.r, nw, nh, nr);
        EXPECT_EQ(nw, f.nw);
        EXPECT_EQ(nh, f.nh);
        EXPECT_EQ(nr, f.nr);
    }
    const struct {
        const char16_t *creator;
        // CS is also the start of CS2, so the longer mark has to be told apart to give 3 and not
        // 2. A lower-case name is recognised too, and an unknown or empty creator gives 0.
        int16_t code;
    } creators[] = {{u"Adobe Photoshop CS2 Windows", 3}, {u"Adobe Photoshop CS Macintosh", 2},
                    {u"adobe photoshop 7.0", 1},        {u"FreeHand 11", 4},
                    {u"Adobe Illustrator(R) 10", 5},    {u"GIMP 2.10", 0},
                    {u"", 0}};
    for (const auto &c : creators)
        EXPECT_EQ(ZentPictCon2::CreatorCodeOf(ZTWString(c.creator)), c.code)
            << testsupport::Narrow(ZTWString(c.creator), 65001);
}

TEST(AssetPreviewMeasures, TheConvertersFileUnderAnotherExtensionBecomesTheTarget) {
    const struct {
        const char *name;
        std::vector<std::string> files;
        int32_t result;
        const char *target;
    } cases[] = {
        {"another extension", {"16100001_11_1.psd", "other.tif"}, 0, "16100001_11_1.psd"},
        {"the first in name order", {"16100001_11_1.tif.bak", "16100001_11_1.png", "16100001_11_1.psd"}, 0,
         "16100001_11_1.png"},
        {"a longer name is another file", {"16100001_11_1x.psd"}, ZTErr::FILE_NOTFOUND, "16100001_11_1.jpg"},
        {"nothing there", {}, ZTErr::FILE_NOTFOUND, "16100001_11_1.jpg"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFolder dir("vesk-fpo-rename");
        // The files are made in the listed order, which in the second case is not the name order:
        // .tif.bak comes first here, yet .png has to win.
        for (const std::string &file : c.files)
            std::ofstream(dir.Path() + "/" + file) << "x";
        ZTWPath target = testsupport::PathOf(dir.Path() + "/16100001_11_1.jpg");
        // The path is changed in place to name the file that was found; without a match it keeps
        // the name that was asked for.
        EXPECT_EQ(ZentPictCon2::AdoptConverterTarget(target, nullptr), c.result);
        EXPECT_EQ(testsupport::Narrow(target.GetName(), 65001), c.target);
    }
}

} // namespace zent_pict_jobs_test
