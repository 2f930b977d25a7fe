#include "platform/hostsim/app/HostAppOptions.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace hostsim::app {

namespace host_app_options {

// A whole number in [low, high], decimal or with 0x in hex; nothing else, no sign for hex.
bool ParseNumber(const std::string &text, int64_t low, int64_t high, int64_t &out) {
    if (text.empty() || text.size() > 24)
        return false;
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    if (!hex && !(text[0] == '-' || (text[0] >= '0' && text[0] <= '9')))
        return false;
    errno = 0;
    char *end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, hex ? 16 : 10);
    if (errno != 0 || !end || *end != 0 || value < low || value > high)
        return false;
    out = value;
    return true;
}

} // namespace host_app_options

bool ParseHostAppOptions(const std::vector<std::string> &args, HostAppOptions &options, std::string &error) {
    using host_app_options::ParseNumber;
    options = HostAppOptions();
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        if (name.rfind("--", 0) == 0) {
            const size_t eq = name.find('=');
            if (eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name.resize(eq);
            }
        }
        // The value of an option that takes one: after '=' or the next argument.
        auto value = [&](std::string &out) {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) {
                error = "option " + name + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        auto number = [&](int64_t low, int64_t high, int64_t &out) {
            std::string text;
            if (!value(text))
                return false;
            if (!ParseNumber(text, low, high, out)) {
                error = "option " + name + " takes a number from " + std::to_string(low) + " to " +
                        std::to_string(high) + ", not \"" + text + "\"";
                return false;
            }
            return true;
        };
        auto flag = [&]() {
            if (inlineValue) {
                error = "option " + name + " takes no value";
                return false;
            }
            return true;
        };
        int64_t n = 0;
        if (name == "--plugin") {
            if (!value(options.plugIn))
                return false;
        } else if (name == "--profile") {
            if (!value(options.profile))
                return false;
        } else if (name == "--home") {
            if (!value(options.home))
                return false;
        } else if (name == "--host-profile") {
            if (!value(options.hostProfile))
                return false;
        } else if (name == "--app-folder") {
            if (!value(options.appFolder))
                return false;
        } else if (name == "--locale") {
            if (!number(0, std::numeric_limits<int16_t>::max(), n))
                return false;
            options.locale = static_cast<int16_t>(n);
        } else if (name == "--plugin-present") {
            if (!number(1, std::numeric_limits<uint32_t>::max(), n))
                return false;
            options.plugInsPresent.push_back(static_cast<uint32_t>(n));
        } else if (name == "--automation") {
            if (!flag())
                return false;
            options.automation = true;
        } else if (name == "--virtual-clock") {
            // Its value is optional, so it comes only after '='.
            options.virtualClock = true;
            if (inlineValue) {
                if (!ParseNumber(*inlineValue, 0, std::numeric_limits<int64_t>::max() / 1000, n)) {
                    error = "option --virtual-clock takes seconds since 1970, not \"" + *inlineValue + "\"";
                    return false;
                }
                options.virtualStart = n;
            }
        } else if (name == "--idle-ms") {
            if (!number(1, 3600000, n))
                return false;
            options.idleMilliseconds = static_cast<uint32_t>(n);
        } else if (name == "--exit-when-idle") {
            if (!number(1, std::numeric_limits<int32_t>::max(), n))
                return false;
            options.exitWhenIdle = static_cast<uint32_t>(n);
        } else if (name == "--quit-after") {
            if (!number(0, 100LL * 365 * 24 * 3600, n))
                return false;
            options.quitAfterSeconds = static_cast<uint32_t>(n);
        } else if (name == "--bench-export") {
            if (!value(options.benchExport))
                return false;
        } else if (name == "--bench-frames") {
            if (!value(options.benchFrames))
                return false;
        } else if (name == "--pdf-style") {
            if (!value(options.pdfStyle))
                return false;
        } else if (name == "--bench-runs") {
            if (!number(1, 100000, n))
                return false;
            options.benchRuns = static_cast<uint32_t>(n);
        } else if (name == "--bench-output") {
            if (!value(options.benchOutput))
                return false;
        } else if (name == "--help" || name == "-h") {
            options.help = true;
        } else {
            error = "unknown option " + args[i];
            return false;
        }
    }
    if (options.help)
        return true;
    if (!options.benchFrames.empty()) {
        if (!options.plugIn.empty() || options.automation || !options.benchExport.empty() ||
            !options.pdfStyle.empty()) {
            error = "--bench-frames runs alone, without a plug-in";
            return false;
        }
        if (options.benchOutput.empty()) {
            error = "--bench-frames needs --bench-output DIR";
            return false;
        }
        return true;
    }
    if (!options.benchExport.empty()) {
        // The bare export loads no plug-in.
        if (!options.plugIn.empty() || options.automation) {
            error = "--bench-export runs without a plug-in";
            return false;
        }
        if (options.pdfStyle.empty() || options.benchOutput.empty()) {
            error = "--bench-export needs --pdf-style NAME and --bench-output DIR";
            return false;
        }
        return true;
    }
    if (!options.pdfStyle.empty() || !options.benchOutput.empty()) {
        error = "--pdf-style and --bench-output belong to --bench-export or --bench-frames";
        return false;
    }
    if (options.plugIn.empty()) {
        error = "--plugin FILE is required";
        return false;
    }
    if (options.profile.empty()) {
        error = "--profile DIR is required";
        return false;
    }
    return true;
}

std::string HostAppUsage() {
    return "usage: layout-host --plugin FILE --profile DIR [options]\n"
           "  --plugin FILE          the plug-in to load (required)\n"
           "  --profile DIR          the user's profile: the maker's application data folder (required)\n"
           "  --home DIR             the user's home folder (default $HOME)\n"
           "  --host-profile DIR     the host's presets folder\n"
           "  --app-folder DIR       the host's installation folder\n"
           "  --locale ID            the host's user-interface locale id\n"
           "  --plugin-present ID    a host plug-in reported as loaded (may repeat)\n"
           "  --automation           the plug-in works unattended\n"
           "  --virtual-clock[=SECONDS]\n"
           "                         each idle pass moves a virtual clock on instead of waiting;\n"
           "                         it starts at SECONDS since 1970 (default: now)\n"
           "  --idle-ms N            the idle interval in milliseconds (default 500)\n"
           "  --exit-when-idle N     quit after N idle passes in a row without work\n"
           "  --quit-after SECONDS   quit once that much time has passed (exit code 4)\n"
           "  --bench-export FILE    without a plug-in: open the saved document, export it as PDF and\n"
           "                         close it, --bench-runs times, printing each run's milliseconds\n"
           "  --pdf-style NAME       the host profile's PDF export style of --bench-export (required)\n"
           "  --bench-frames FILE    without a plug-in: make the saved document's text frames again in a\n"
           "                         new document of its spreads and save it, --bench-runs times\n"
           "  --bench-runs N         how often (default 20)\n"
           "  --bench-output DIR     where the PDF or the document goes (required with either)\n"
           "exit codes: 0 quit, 1 bad options, 2 plug-in not loaded, 3 start-up failed, 4 --quit-after,\n"
           "  5 the plug-in quit because its unattended work could not start\n";
}

} // namespace hostsim::app
