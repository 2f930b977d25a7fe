// The messages of the compression and synchronisation codes come from the module's own texts.
#include "app/core/AppTxtHand.h"

#include "base/core/string/ZTWString.h"
#include "managers/sql/VeskNGErrors.h"

#include <gtest/gtest.h>

#include <string>

namespace document_service_texts_test {

TEST(DocumentServiceTexts, EveryCodeHasItsEnglishText) {
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
    const struct {
        int32_t code;
        const char16_t *text;
    } cases[] = {
        {VESKNGERR_WS_COMPRESSION_CONFIG, u"Web service configuration \"CompressionService\" is invalid."},
        {VESKNGERR_WS_DOCSYNC_CONFIG, u"Web service configuration \"DocSynchronizerService\" is invalid."},
        {VESKNGERR_WS_COMPRESSION_ASYNC_CONFIG, u"Web service configuration \"CompressionAsyncService\" is invalid."},
        {VESKNGERR_COMPRESSION_WAIT_EXPIRED, u"The compression service did not report the document ready in time."},
        {VESKNGERR_WS_DOCUMENTBINARY_CONFIG, u"Web service configuration \"DocumentBinaryService\" is invalid."},
        {VESKNGERR_WS_ELEMENTSNG_CONFIG, u"Web service configuration \"ElementsNGService\" is invalid."},
        {VESKNGERR_WS_SWITCHOUT_CONFIG, u"Web service configuration \"SwitchOutService\" is invalid."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        ZTWString out;
        EXPECT_EQ(texts.GetText(c.code, out), 0);
        EXPECT_EQ(std::u16string(out.GetText(), static_cast<size_t>(out.GetLength())), c.text);
    }
}

} // namespace document_service_texts_test
