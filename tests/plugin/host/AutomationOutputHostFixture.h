// The automation's export jobs with the plug-in loaded: the host's export style and print preset
// in the host profile, an output folder and a temporary folder of the test's own, and the readers
// of what the jobs wrote.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/plugin/host/AutomationHostFixture.h"

namespace automationhost {

// 3 mm of bleed on each side.
constexpr double kBleed = 8.5039370078740157;
constexpr const char *kPdfStyle = "Demo print";
constexpr const char *kPrintPreset = "Demo PostScript";

class AutomationOutputHostFixture : public AutomationHostFixture {
protected:
    void SetUp() override {
        AutomationHostFixture::SetUp();
        // The host's export style and print preset, read at the session's start.
        std::filesystem::create_directories(HostProfile());
        std::ofstream(HostProfile() + "/pdf-export-styles.tsv")
            << "style\t" << kPdfStyle << "\t8.5039370078740157\t8.5039370078740157\t8.5039370078740157\t"
            << "8.5039370078740157\t00000\t18\t6\n"
            << "style\tNo bleed\t0\t0\t0\t0\t00000\t18\t6\n"
            << "current\tNo bleed\n";
        std::ofstream(HostProfile() + "/print-presets.tsv") << "preset\t" << kPrintPreset << '\n';
        Env("VESK_HOSTSIM_PROFILE", HostProfile());
        std::filesystem::create_directories(Output());
        std::filesystem::create_directories(Temp());
        Env("TMPDIR", Temp());
    }
    std::string HostProfile() const { return folder.Local("host-profile"); }
    std::string Output() const { return folder.Local("out"); }
    std::string Temp() const { return folder.Local("tmp"); }
    // The project folder of the flyer in the output folder.
    std::string ProjectFolder() const { return Output() + "/Autumn flyer"; }

    // Project variants of the autumn flyer's project that take the flyer's layout at level 0:
    // "Autumn north" (11500111), and with both also "Autumn south" (11500112).
    void AddFlyerVariants(bool both) {
        const std::pair<int32_t, const char *> variants[] = {{11500111, "Autumn north"}, {11500112, "Autumn south"}};
        for (size_t i = 0; i < (both ? 2u : 1u); ++i) {
            const auto &[key, name] = variants[i];
            Sql("INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (" + std::to_string(key) +
                ", 11, 0, 110, '" + name + "')");
            Sql("INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (1100, 110, " +
                std::to_string(key) + ", 0)");
        }
    }
    // An export job of the type on the flyer with its settings: the style, the output folder, the
    // name pattern, whole document (0) or page by page (1), the pagination, the settings' option
    // bits (integer 3) and the row's tries.
    void QueueExport(int32_t key, int16_t type, const char *style, const char *pattern, int32_t perPage = 0,
                     int32_t pav = 0, int32_t options = 0, int16_t tries = 3) {
        // The folder as the settings of the system store it: a Windows path.
        const std::string output = Shown(Output());
        AddJobSetting({.key = key,
                       .name = "Flyer output",
                       .type = type,
                       .numbers = {0, perPage, 0, options},
                       .texts = {style, output.c_str(), "", ""}});
        Sql("UPDATE jse SET jsefnmc = '" + std::string(pattern) + "' WHERE jsekeyi = " + std::to_string(key));
        Queue({.key = key + 1, .type = type, .pav = pav, .setting = key, .tries = tries});
    }
    // Runs the plug-in's automaton on the one job type until its job is done.
    void RunJobs(const char *types) {
        WriteProfile({{"Automat Settings", "JobType", types}});
        Load();
        ASSERT_TRUE(IdleUntilLogged("jobs executed", 200)) << Log();
    }
    // A local path as the plug-in shows it in the log.
    static std::string Shown(const std::string &path) {
        std::u16string shown;
        EXPECT_TRUE(psys::MapToWindowsPath(path, shown)) << path;
        return psys::Utf16ToUtf8(shown);
    }
    static std::vector<std::string> Files(const std::string &in) {
        std::vector<std::string> names;
        std::error_code ignored;
        for (const auto &entry : std::filesystem::directory_iterator(in, ignored))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string Read(const std::string &path) {
        std::ifstream file(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }
    void ExpectLogged(const std::vector<std::string> &lines) {
        const std::vector<size_t> order = InOrder(lines);
        for (size_t i = 0; i < order.size(); ++i)
            EXPECT_NE(order[i], std::string::npos) << "\"" << lines[i] << "\" missing or out of order\n" << Log();
    }
};

} // namespace automationhost
