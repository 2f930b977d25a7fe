// What the Java host and bridge tests share: a configurator that answers a fixed record, and
// the log lines of the host without their level and context.
#pragma once

#include "services/java/ZTjniHelper.h"
#include "tests/support/ErrorRecorder.h"

#include <string>
#include <vector>

namespace javatest {

class FixedConfigurator : public zentavia::IZTjniConfigurator {
public:
    zentavia::JniConfig &GetConfig(zentavia::JniConfig &config) override {
        ++calls;
        config = value;
        return config;
    }
    zentavia::JniConfig value;
    int calls = 0;
};

// A log line as the host writes it: level, blank, context, blank, message, CR LF.
inline std::string Line(const char *level, const std::string &context, const std::string &message) {
    return std::string(level) + " " + context + " " + message + "\r\n";
}
inline std::string TraceLine(const std::string &context, const std::string &message) {
    return Line(" TRACE", context, message);
}
inline std::string ErrorLine(const std::string &context, const std::string &message) {
    return Line(" ERROR", context, message);
}

// The position of the exact line in the log, -1 when it is missing.
inline int IndexOf(const testsupport::ErrorRecorder &log, const std::string &line) {
    for (std::size_t i = 0; i < log.lines.size(); ++i)
        if (log.lines[i] == line)
            return static_cast<int>(i);
    return -1;
}

} // namespace javatest
