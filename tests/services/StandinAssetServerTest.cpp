// The stand-in's asset server: asset jobs on a copy of the demo database worked off in key
// order into asset rows and stored files, refused jobs ended as failed with their reason, and
// the outcomes the tests script.
#include "tests/services/StandinServer.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace standin_asset_server_test {

namespace fs = std::filesystem;

constexpr int32_t kKettle = 16100001;

// Binary mode keeps the bytes as stored, so results can be compared byte for byte. A file that
// cannot be opened gives an empty string, not an error, which is why SetUp checks that the kettle
// was really read.
std::string ReadAll(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream data;
    data << in.rdbuf();
    return data.str();
}

// GoogleTest builds a new fixture for each test, so every test gets its own folder, database copy
// and server, and may reuse job keys such as 9100001.
class StandinAssetServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        // In manual mode the tests drive the work themselves: they insert jobs first and then send
        // "assets run", whose answer "done N" tells how many jobs that pass ended.
        ASSERT_TRUE(server.StartOnDemoDatabase(folder.Path(), {"--asset-server", "manual"}));
        db = folder.Path() + "/users.db";
        store = folder.Path() + "/store";
        // A real image from the store serves as the upload in the tests. It is version 2 of its
        // asset, so an update of that asset has to store version 3.
        kettle = ReadAll(store + "/hires/16100001/v2");
        ASSERT_FALSE(kettle.empty());
    }
    void TearDown() override { testsupport::CloseSqlFile(); }

    // A waiting asset job with its record and, unless data is null, its uploaded file.
    void Job(int32_t key, const std::string &record, const std::string *data) {
        // The record is pasted between single quotes, so it must not contain an apostrophe; double
        // quotes are fine. State 2 is the waiting state that a held job still shows.
        testsupport::RunSql(db, "INSERT INTO tsj (tsjkeyi, tsjtsjkeyi, tsjtsckeyi, tsjuntkeyi, tsjpris, tsjtyps, tsjstas, "
                                "tsjmemb) VALUES (" + std::to_string(key) + ", 0, 0, 0, 5, 15, 2, '" + record + "')");
        if (!data)
            return;
        // An output stream creates no folders, so the job's folder has to exist first.
        fs::create_directories(store + "/assimp/" + std::to_string(key));
        // The temporary stream closes at the end of this statement, so the upload is completely
        // written before a pass can look for it.
        std::ofstream(store + "/assimp/" + std::to_string(key) + "/v1", std::ios::binary) << *data;
    }
    std::string Text(const std::string &sql) { return testsupport::QueryText(db, sql); }
    // Joins state, asset key and error reason with slashes: "5/16100001/" for a finished job,
    // "4//boom" for a failed one. In SQL, joining with NULL gives NULL, so without COALESCE one
    // unset column would empty the whole text.
    std::string State(int32_t job) {
        return Text("SELECT tsjstas || '/' || COALESCE(tsjlf1i, '') || '/' || COALESCE(tsjerrc, '') FROM tsj WHERE tsjkeyi = " +
                    std::to_string(job));
    }

    // Members are destroyed in reverse order, so the folder must stay declared before the server
    // to outlive it.
    testsupport::TempFolder folder{"vesk-assets"};
    servicestest::StandinServer server;
    std::string db, store, kettle;
};

TEST_F(StandinAssetServer, ImportsInKeyOrderMakeAssetsWithTheRecordsValuesAndTheirFiles) {
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MediaImportData>";
    // The higher key is inserted first on purpose: only work in key order, not in insertion order,
    // gives job 9100001 the lower asset key.
    Job(9100002, head + "<File>second.jpg</File><Type>16100900</Type><User>EDITOR</User></MediaImportData>", &kettle);
    Job(9100001, head + "<File>tea &amp; cake.jpg</File><Type>16100900</Type><User>EDITOR</User>"
                        "<EnforcedName>IMG-7</EnforcedName><Info>a &lt;note&gt;</Info><VariantOf>16100001</VariantOf>"
                        "</MediaImportData>",
        &kettle);
    // Must be read before the pass, because the expected keys follow from it: highest + 1 for the
    // first import, highest + 2 for the second.
    const std::string highest = Text("SELECT MAX(bldkeyi) FROM bld");
    ASSERT_EQ(server.Control("assets run"), "done 2\n");
    const int64_t first = std::stoll(highest) + 1;
    EXPECT_EQ(State(9100001), "5/" + std::to_string(first) + "/");
    EXPECT_EQ(State(9100002), "5/" + std::to_string(first + 1) + "/");
    // The key counter for the table has to move along with the new rows and end at the last key
    // given out.
    EXPECT_EQ(Text("SELECT svwmkyi FROM svw WHERE svwtabc = 'bld'"), std::to_string(first + 1));
    EXPECT_EQ(Text("SELECT bldbezc || '|' || bldfnmc || '|' || bldinfc || '|' || bldbtykeyi || '|' || bldbldkeyi || '|' || "
                   "bldbrei || 'x' || bldhoei || '@' || bldaufi || '|' || bldfszi || '|' || bldvnrs || '|' || bldpvni "
                   "|| '|' || bldfvni FROM bld WHERE bldkeyi = " + std::to_string(first)),
              "IMG-7|tea & cake.jpg|a <note>|16100900|16100001|1200x800@300|" + std::to_string(kettle.size()) + "|1|1|1");
    // Without a name the file's name without its extension.
    EXPECT_EQ(Text("SELECT bldbezc || '|' || bldbldkeyi FROM bld WHERE bldkeyi = " + std::to_string(first + 1)), "second|0");
    EXPECT_EQ(ReadAll(store + "/hires/" + std::to_string(first) + "/v1"), kettle);
    const std::string preview = ReadAll(store + "/prev/" + std::to_string(first) + "/v1");
    ASSERT_GT(preview.size(), 2u);
    // FF D8 is the marker every JPEG starts with.
    EXPECT_EQ(preview.substr(0, 2), "\xFF\xD8");
    EXPECT_LT(preview.size(), kettle.size());
    // The placement copy is a JPEG at 72 dpi of the original's page size: 1200 x 800 pixels at
    // 300 dpi give 288 x 192.
    const std::string fpo = ReadAll(store + "/fpo/" + std::to_string(first) + "/v1");
    ASSERT_GT(fpo.size(), 2u);
    EXPECT_EQ(fpo.substr(0, 2), "\xFF\xD8");
    // Finds the first frame header (FF C0 baseline, FF C2 progressive) and returns width x height,
    // or "?" if there is none. Height sits at offset 5 and width at offset 7, high byte first: 288
    // is 1 * 256 + 32. The casts matter because a signed char holding FF would compare as -1.
    const auto frameSize = [](const std::string &jpeg) {
        for (size_t at = 2; at + 9 < jpeg.size(); ++at)
            if (uint8_t(jpeg[at]) == 0xFF && (uint8_t(jpeg[at + 1]) == 0xC0 || uint8_t(jpeg[at + 1]) == 0xC2))
                return std::to_string(uint8_t(jpeg[at + 7]) * 256 + uint8_t(jpeg[at + 8])) + "x" +
                       std::to_string(uint8_t(jpeg[at + 5]) * 256 + uint8_t(jpeg[at + 6]));
        return std::string("?");
    };
    EXPECT_EQ(frameSize(fpo), "288x192");
    // Ended jobs are not worked again.
    EXPECT_EQ(server.Control("assets run"), "done 0\n");
}

TEST_F(StandinAssetServer, AnUpdateStoresTheNextHighResolutionVersionAndPreview) {
    // The two counters are read beforehand since the test expects each to rise by one, whatever
    // the demo data holds.
    const std::string pvni = Text("SELECT bldpvni FROM bld WHERE bldkeyi = 16100001");
    const std::string fvni = Text("SELECT bldfvni FROM bld WHERE bldkeyi = 16100001");
    Job(9100001, "<MediaUpdateData><File>new.jpg</File><Target>16100001</Target><User>EDITOR</User></MediaUpdateData>",
        &kettle);
    ASSERT_EQ(server.Control("assets run"), "done 1\n");
    EXPECT_EQ(State(9100001), "5/16100001/");
    EXPECT_EQ(Text("SELECT bldvnrs || '|' || bldpvni || '|' || bldfvni FROM bld WHERE bldkeyi = 16100001"),
              "3|" + std::to_string(std::stoi(pvni) + 1) + "|" + std::to_string(std::stoi(fvni) + 1));
    EXPECT_EQ(ReadAll(store + "/hires/16100001/v3"), kettle);
}

TEST_F(StandinAssetServer, ARefusedJobEndsFailedWithItsReasonAndStoresNothing) {
    const std::string noImage = "plain text";
    const struct {
        const char *name, *record;
        const std::string *data;
        const char *reason;
    } cases[] = {
        {"no upload", "<MediaImportData><File>a.jpg</File></MediaImportData>", nullptr, "the uploaded file is missing"},
        {"no image", "<MediaImportData><File>a.jpg</File></MediaImportData>", &noImage, "the file is no image"},
        {"no record", "<Other/>", &kettle, "the record is neither an import nor an update"},
        {"unknown target", "<MediaUpdateData><File>a.jpg</File><Target>999</Target></MediaUpdateData>", &kettle,
         "the target asset cannot be updated"},
    };
    // Count and highest key together must stay unchanged over all refused jobs.
    const std::string assets = Text("SELECT COUNT(*) || '/' || MAX(bldkeyi) FROM bld");
    int32_t job = 9100001;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Job(job, c.record, c.data);
        // Exactly one job per round also shows that the failed jobs of earlier rounds are not
        // picked up again.
        ASSERT_EQ(server.Control("assets run"), "done 1\n");
        const std::string state = State(job);
        EXPECT_EQ(state.substr(0, 3), "4//");
        // The reason has to start right behind "4//", at position 3, which also proves that no
        // asset key was set.
        EXPECT_EQ(state.find(c.reason), 3u) << state;
        ++job;
    }
    EXPECT_EQ(Text("SELECT COUNT(*) || '/' || MAX(bldkeyi) FROM bld"), assets);
    EXPECT_FALSE(fs::exists(store + "/hires/999"));
}

TEST_F(StandinAssetServer, ScriptedOutcomesEndTheNextJobOrHoldThemAll) {
    const std::string record = "<MediaImportData><File>a.jpg</File></MediaImportData>";
    const struct {
        const char *script, *state;
    } cases[] = {
        {"fail boom", "4//boom"},
        {"state 10", "10//"},
        {"state 7", "7//"},
    };
    int32_t job = 9100001;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.script);
        // Record and upload are valid, so any ending other than 5 comes from the script.
        Job(job, record, &kettle);
        EXPECT_EQ(server.Control(std::string("assets ") + c.script), "ok\n");
        ASSERT_EQ(server.Control("assets run"), "done 1\n");
        EXPECT_EQ(State(job), c.state);
        ++job;
    }
    // A script ends one job only; held jobs stay open until cleared.
    EXPECT_EQ(server.Control("assets hold"), "ok\n");
    Job(job, record, &kettle);
    EXPECT_EQ(server.Control("assets run"), "done 0\n");
    EXPECT_EQ(State(job), "2//");
    EXPECT_EQ(server.Control("assets clear"), "ok\n");
    EXPECT_EQ(server.Control("assets run"), "done 1\n");
    // The job that was held now imports normally, so neither the hold nor an earlier script
    // lingers.
    EXPECT_EQ(State(job).substr(0, 2), "5/");
    for (const char *bad : {"assets state x", "assets state", "assets go"})
        EXPECT_EQ(server.Control(bad), "bad\n") << bad;

    // Every pass refreshed the one process row, held or not; "refresh off" leaves it ageing.
    const std::string row = "SELECT eprvf1c || '/' || eprrfgs || '/' || (eprupdd > '2001-01-01') || '/' || "
                            "(eprupdd >= eprlgdd) FROM epr WHERE eprbezc = 'AssetServerMediaImportJobs'";
    // SQLite gives comparisons as 1 or 0, so the last two parts say whether the update time is
    // recent and not before eprlgdd.
    EXPECT_EQ(Text(row), "Update/0/1/1");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM epr WHERE eprbezc = 'AssetServerMediaImportJobs'"), "1");
    // With both times set back equally, an untouched row reads "0/1" at the end, and a refreshed
    // one "1/1".
    testsupport::RunSql(db, "UPDATE epr SET eprupdd = '2000-01-01 00:00:00', eprlgdd = '2000-01-01 00:00:00' "
                            "WHERE eprbezc = 'AssetServerMediaImportJobs'");
    EXPECT_EQ(server.Control("assets refresh off"), "ok\n");
    ASSERT_EQ(server.Control("assets run"), "done 0\n");
    EXPECT_EQ(Text(row), "Update/0/0/1");
    EXPECT_EQ(server.Control("assets refresh on"), "ok\n");
    ASSERT_EQ(server.Control("assets run"), "done 0\n");
    EXPECT_EQ(Text(row), "Update/0/1/1");
    EXPECT_EQ(server.Control("assets refresh"), "bad\n");
}

// The process row is made at the first pass, with the login state.
TEST_F(StandinAssetServer, TheFirstPassMakesTheProcessRowInTheLoginState) {
    // SetUp has already started the server, so starting alone makes no row.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM epr WHERE eprbezc = 'AssetServerMediaImportJobs'"), "0");
    // A pass without any job still makes the row; later passes turn "Login" into "Update".
    ASSERT_EQ(server.Control("assets run"), "done 0\n");
    EXPECT_EQ(Text("SELECT eprvf1c || '/' || eprrfgs || '/' || (eprupdd > '2001-01-01') FROM epr WHERE eprbezc = "
                   "'AssetServerMediaImportJobs'"),
              "Login/0/1");
}

} // namespace standin_asset_server_test
