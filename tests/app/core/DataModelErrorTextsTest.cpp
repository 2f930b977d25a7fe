// The data layer's and the file server's codes reach an alert through the error handler with
// their own texts, not the numbered "no error message" fallback.
#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "managers/sql/VeskNGErrors.h"
#include "services/vfs/VeskVfsHttpAccess.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace data_model_error_texts_test {

using testsupport::S;

TEST(DataModelErrorTexts, NamedCodesShowTheirTextsInTheMessage) {
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
    AppErrHand handler(&texts);

    const struct {
        int32_t code;
        const char *text;
    } cases[] = {
        {VESKNGERR_ABP_NOT_IN_DB, "Working plan could not be found in the database."},
        {VESKNGERR_BNU_NOT_IN_DB, "User could not be found in the database."},
        {VESKNGERR_DVF_NOT_IN_DB, "Document variant could not be found in the database."},
        {VESKNGERR_VGB_NOT_IN_DB, "Document template could not be found in the database."},
        {VESKNGERR_PRO_NOTFOUND, "Element could not be found."},
        {VESKNGERR_KYP_NOTFOUND, "Component template could not be found."},
        {VESKNGERR_AVZ_NOT_IN_DB, "Assignment of variants to variant group could not be found in the database."},
        {VESKNGERR_EPR_NOT_IN_DB, "External-Process could not be found in the database."},
        {VESKNGERR_DBV_PRG_VERSION, "The used program version does not match the specified one."},
        {VESKNGERR_WS_NOT_LOGGED_IN, "Not logged in to VESK Web Services."},
        {VESKNGERR_KOM_VERSDIFF, "Version conflict in connection with this component."},
        {VESKNGERR_MASTER_FLAG_CLEARED, "The master flag for the element must not be cleared."},
        // The file server's codes, which its client returns without names of the data layer.
        {VfsErr::NOT_SAVED, "The file could not be saved!"},
        {VfsErr::TRY_LATER, "The VFS action is not yet completed. Try again later (15)."},
        {VfsErr::SIZE_CHANGED, "The sent file was not completely saved."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        ZTWString text;
        EXPECT_EQ(texts.GetText(c.code, text), 0);
        ZTString message("stale");
        handler.ClearDetails();
        EXPECT_EQ(handler.GetMessage(c.code, message, nullptr), 0);
        EXPECT_EQ(S(message), c.text);
    }

    // The lock text ends in "File" for the file the server names, given as the detail.
    handler.ClearDetails();
    handler.SetErrorText("4711.indd", VESKNGERR_VFS_FILE_LOCKED);
    ZTString message;
    EXPECT_EQ(handler.GetMessage(VESKNGERR_VFS_FILE_LOCKED, message, nullptr), 0);
    EXPECT_EQ(S(message), "The VFS file is locked by another user (13). File : 4711.indd");
    handler.ClearDetails();
    handler.SetErrorText("4712.indd", VfsErr::FILE_NOT_FOUND);
    EXPECT_EQ(handler.GetMessage(VfsErr::FILE_NOT_FOUND, message, nullptr), 0);
    EXPECT_EQ(S(message), "VFS cannot find the file (4). File : 4712.indd");
}

} // namespace data_model_error_texts_test
