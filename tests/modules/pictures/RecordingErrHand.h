// The application's error handler for the pictures tests, its log lines kept.
#pragma once

#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "tests/support/TestText.h"

#include <string>
#include <vector>

namespace picturestest {

class RecordingErrHand : public AppErrHand {
public:
    explicit RecordingErrHand(AppTxtHand *texts) : AppErrHand(texts) {}
    int32_t WriteLog(const ZTWString &text) override {
        lines.push_back(testsupport::Narrow(text, 65001));
        return 0;
    }
    int32_t WriteLogA(const ZTString &text) override {
        lines.push_back(text.GetText());
        return 0;
    }
    std::vector<std::string> lines;
};

} // namespace picturestest
