// The shipped labels, job dialog and job list texts as the job dialogs' tests show them.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/io/config/TextResources.h"

#include <gtest/gtest.h>

namespace jobtests {

// Loads five text resources into one provider and installs itself as the application's text
// handler for as long as it lives, so a dialog under test that asks for a text gets the loaded one
// in language 3.
class JobTexts : public ZTTextHandler {
public:
    JobTexts() {
        LBArray2 languages;
        ZTSetDefaultTextLanguages(languages);
        EXPECT_EQ(ZTLoadTextResource(m_provider, languages, 30003), 0);
        EXPECT_EQ(ZTLoadTextResource(m_provider, languages, 30005), 0);
        EXPECT_EQ(ZTLoadTextResource(m_provider, languages, 30042), 0);
        EXPECT_EQ(ZTLoadTextResource(m_provider, languages, 30124), 0);
        EXPECT_EQ(ZTLoadTextResource(m_provider, languages, 30208), 0);
        SetLanguage(3);
        ZTSetApplicationTextHandler(this);
    }
    // The handler is set to null, not back to an earlier one, so two instances must not overlap.
    ~JobTexts() override { ZTSetApplicationTextHandler(nullptr); }
    int32_t GetText(int32_t key, ZTWString &out) override { return m_provider.GetText(GetLanguage(), key, out); }

private:
    ZTTextProvider m_provider;
};

} // namespace jobtests
