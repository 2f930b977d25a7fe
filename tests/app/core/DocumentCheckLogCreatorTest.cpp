// The server check's finding lines as log entries: the category by its code, the key of the
// named key class column by column, the object text and the message with the escapes undone.
#include "app/core/AppTxtHand.h"
#include "app/core/DocumentCheckLogCreator.h"
#include "app/core/DocumentCheckLogEntry.h"
#include "datamodel/dvfData.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace doccheck_creator_test {

using testsupport::U;
using testsupport::W;

// Runs finding lines through the creator with the English texts loaded first, because the expected
// categories are English words, such as "Article" for the code "Art". The creator is not handed
// the text handler, so the handler stays a member and lives as long as the test.
class DocumentCheckLogCreatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
    }
    // Turns one line into an entry with a fresh creator and no session; the file number, 77 unless
    // given, must come back from GetFile. The caller owns the result. If the creator returns null
    // or another type, the test fails and the pointer is empty, so callers assert it before use.
    std::unique_ptr<DocumentCheckLogEntry> Make(const std::u16string &line, int32_t file = 77) {
        DocumentCheckLogCreator creator;
        ZTUnknown *made = creator.CreateLogObject(nullptr, dvfKeyObj(file), W(line));
        auto *entry = dynamic_cast<DocumentCheckLogEntry *>(made);
        EXPECT_NE(entry, nullptr);
        // After a failed cast the returned pointer holds only null, so an object of another type
        // has to be deleted here. Deleting null does nothing.
        if (!entry)
            delete made;
        return std::unique_ptr<DocumentCheckLogEntry>(entry);
    }
    AppTxtHand texts;
};

TEST_F(DocumentCheckLogCreatorTest, LinesGiveCategoryKeysObjectAndMessage) {
    // The two-element arrays follow the column order of the keys: artkeyi then artkavkeyi, komkeyi
    // then komkavkeyi. Zeros mean that the key must stay unset.
    struct Case {
        const char *what;
        std::u16string line;
        std::u16string category, object, message;
        int32_t article[2], component[2], element;
    };
    // Semicolons part the fields: code, object part, two ignored fields, message. Commas part the
    // object field: count, table, that many key values, text. In the first row 2,art,17,3 gives
    // the article key 17/3, then \c turns the text into "Shirt, blue" and \s puts a semicolon into
    // the message. In the last row \/s must end as a backslash and an s; the backslash just
    // produced must not start a new escape and become a semicolon.
    const Case cases[] = {
        {"article key, escapes in both texts, fields 2 and 3 anything", u"Art;2,art,17,3,Shirt\\c blue;x;y z;Price\\s missing",
         u"Article", u"Shirt, blue", u"Price; missing", {17, 3}, {0, 0}, 0},
        {"component key, blanks around code and object part", u"  Ele ; 2,kom,501,12,Box 7 ;;;Text overflows.",
         u"Element", u"Box 7", u"Text overflows.", {0, 0}, {501, 12}, 0},
        {"element key of one column", u"Doc;1,pro,9001,Element 9001;;;Placed twice.", u"Document", u"Element 9001",
         u"Placed twice.", {0, 0}, {0, 0}, 9001},
        {"unknown table: no key, texts taken", u"Fol;1,zzz,5,Folio 5;;;Missing folio.", u"Folio", u"Folio 5",
         u"Missing folio.", {0, 0}, {0, 0}, 0},
        {"a key class that is not kept is dropped", u"Plch;1,dvf,44,File 44;;;Wrong file.", u"Placeholder", u"File 44",
         u"Wrong file.", {0, 0}, {0, 0}, 0},
        {"an unknown code stands as it is", u"Xyz;0,,Nothing;;;Odd.", u"Xyz", u"Nothing", u"Odd.", {0, 0}, {0, 0}, 0},
        {"asset codes", u" Img ;0,,Logo.tif;;;Low resolution.", u"Asset", u"Logo.tif", u"Low resolution.", {0, 0},
         {0, 0}, 0},
        {"asset order", u"ImgOrd;0,,a;;;b", u"Asset order", u"a", u"b", {0, 0}, {0, 0}, 0},
        {"placeholder asset", u"PlchldrImg;0,,a;;;b", u"Placeholder asset", u"a", u"b", {0, 0}, {0, 0}, 0},
        {"fewer fields: empty texts, n 0", u"Art", u"Article", u"", u"", {0, 0}, {0, 0}, 0},
        {"odd field count: the missing message is empty", u"Doc;0,,Only object;;", u"Document", u"Only object", u"",
         {0, 0}, {0, 0}, 0},
        {"every escape in its order", u"Doc;0,,\\/s\\h\\g\\(\\);;;\\c\\/\\/", u"Document", u"\\s'\"<>", u",\\\\", {0, 0},
         {0, 0}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto entry = Make(c.line);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->GetFile(), 77);
        EXPECT_EQ(U(entry->GetCategory()), c.category);
        EXPECT_EQ(U(entry->GetObjectText()), c.object);
        EXPECT_EQ(U(entry->GetMessage()), c.message);
        // All three keys are checked for every row, so a value that lands in the key of another
        // class fails too.
        EXPECT_EQ(entry->articleKey.artkeyi, c.article[0]);
        EXPECT_EQ(entry->articleKey.artkavkeyi, c.article[1]);
        EXPECT_EQ(entry->componentKey.komkeyi, c.component[0]);
        EXPECT_EQ(entry->componentKey.komkavkeyi, c.component[1]);
        EXPECT_EQ(entry->elementKey.prokeyi, c.element);
        EXPECT_EQ(entry->kind, LogKindNone);
    }
}

// A count the key class has no columns for, or the line no values for, fills what there is;
// nothing is written past the key, and the entry is made.
TEST_F(DocumentCheckLogCreatorTest, CountLargerThanTheKeyOrTheLineIsClamped) {
    struct Case {
        const char *what;
        std::u16string line;
        int32_t component[2];
        std::u16string message;
    };
    // The count is bounded by both the columns and the values. Nine values for the two component
    // columns store 501 and 12 and drop the rest; the huge count with one value stores 501 and
    // leaves the second column 0; -3 takes no value although two follow. The message must still
    // arrive, as it is a separate field.
    const Case cases[] = {
        {"nine values named, two columns", u"Ele;9,kom,501,12,13,14,15,16,17,18,19,obj;;;m", {501, 12}, u"m"},
        {"huge count, one value given", u"Ele;2147483647,kom,501;;;m", {501, 0}, u"m"},
        {"negative count", u"Ele;-3,kom,501,12,obj;;;m", {0, 0}, u"m"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto entry = Make(c.line);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->componentKey.komkeyi, c.component[0]);
        EXPECT_EQ(entry->componentKey.komkavkeyi, c.component[1]);
        EXPECT_EQ(U(entry->GetMessage()), c.message);
    }
}

} // namespace doccheck_creator_test
