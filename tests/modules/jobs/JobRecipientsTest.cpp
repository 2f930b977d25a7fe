// The recipients dialog's list of chosen recipients: sorted by name without case, a name held
// once per kind by exact comparison, handed back as users (0, name) and groups (key, name); and
// the text tabs' line ends.
#include "base/core/container/LBArray2.h"
#include "modules/jobs/JobRecipientKinds.h"
#include "modules/jobs/JobRecipientTreeLoader.h"
#include "modules/jobs/PalJobTextTab.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace job_recipients_test {

std::vector<std::string> Entries(const LBArray2 &list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.push_back(std::to_string(list.GetKeyAt(i)) + ":" + testsupport::Narrow(*list.GetTextAt(i)));
    return out;
}

TEST(JobRecipientTreeLoaderTest, RecipientsSortWithoutCaseAndAreHeldOncePerKindByExactName) {
    JobRecipientTreeLoader loader(nullptr);
    for (const char16_t *name : {u"Carl", u"Anna", u"Bob", u"Anna"})
        ASSERT_EQ(loader.AddUser(ZTWString(name)), 0);
    ASSERT_EQ(loader.AddGroup(ZTWString(u"Layout"), 8), 0);
    // A group of a user's name is no duplicate; another case of a name is one, placed after it.
    ASSERT_EQ(loader.AddGroup(ZTWString(u"Bob"), 9), 0);
    ASSERT_EQ(loader.AddUser(ZTWString(u"anna")), 0);
    ASSERT_EQ(loader.AddGroup(ZTWString(u"Layout"), 8), 0);

    EXPECT_TRUE(loader.Contains(ZTWString(u"Anna"), jobrecipients::kUser));
    EXPECT_TRUE(loader.Contains(ZTWString(u"anna"), jobrecipients::kUser));
    EXPECT_FALSE(loader.Contains(ZTWString(u"ANNA"), jobrecipients::kUser)) << "exact comparison";
    EXPECT_FALSE(loader.Contains(ZTWString(u"Layout"), jobrecipients::kUser)) << "only a group";

    LBArray2 users, groups;
    ASSERT_EQ(loader.GetRecipients(users, groups), 0);
    EXPECT_EQ(Entries(users), (std::vector<std::string>{"0:Anna", "0:anna", "0:Bob", "0:Carl"}));
    EXPECT_EQ(Entries(groups), (std::vector<std::string>{"9:Bob", "8:Layout"}));

    // Removed by kind and node key: the group Bob goes, the user Bob stays.
    loader.Remove(ZTWString(u"Bob"), 9, jobrecipients::kGroup);
    ASSERT_EQ(loader.GetRecipients(users, groups), 0);
    EXPECT_EQ(Entries(users), (std::vector<std::string>{"0:Anna", "0:anna", "0:Bob", "0:Carl"}));
    EXPECT_EQ(Entries(groups), (std::vector<std::string>{"8:Layout"}));
}

TEST(PalJobTextTabTest, EveryKindOfLineBreakIsShownAsCrLf) {
    const std::vector<std::pair<std::u16string, std::u16string>> cases = {
        {u"a\nb", u"a\r\nb"},       {u"a\r\nb", u"a\r\nb"},     {u"a\n\rb", u"a\r\nb"},
        {u"a\rb", u"a\r\nb"},       {u"a\n\nb", u"a\r\n\r\nb"}, {u"a\r\n\r\nb", u"a\r\n\r\nb"},
        {u"a\r\rb", u"a\r\n\r\nb"}, {u"plain", u"plain"},       {u"\n", u"\r\n"}};
    for (const auto &[in, out] : cases)
        EXPECT_EQ(std::u16string(PalJobTextTab::WithCrLf(ZTWString(in.c_str())).GetText()), out)
            << testsupport::Narrow(ZTWString(in.c_str()));
}

} // namespace job_recipients_test
