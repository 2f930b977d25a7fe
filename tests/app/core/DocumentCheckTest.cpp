// Whether the document check runs before save and after open, by the central configuration's
// "DocumentCheck"/"ShowWhenOpenOrSave", and the rule configuration's names of the modes.
#include "app/core/DocumentCheck.h"

#include "app/core/DocumentCheckLogEntry.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxUIDRef.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace document_check_test {

// A central configuration held in memory: section and key to value.
class MemoryConfig : public ZTWConfig {
public:
    // Takes the section explicitly, whereas GetString and SetString work on the current section in
    // m_section. A second value for the same section and key replaces the first.
    void Put(const std::u16string &section, const std::u16string &key, const std::u16string &value) {
        m_values[{section, key}] = value;
    }
    // The listing calls report nothing and leave the arrays untouched; only lookups by key are
    // backed by the map.
    int32_t GetSections(ZTWStrArr &) override { return 0; }
    int32_t GetEntries(const ZTWString &, ZTWStrArr &, ZTWStrArr &) override { return 0; }
    int32_t GetKeys(const ZTWString &, ZTWStrArr &) override { return 0; }
    using ZTWConfig::GetString;
    // Returns 1 for a stored key and 0 for a missing one, which yields the fallback, or an empty
    // text if that is null. A stored empty value therefore still returns 1, which keeps the
    // "empty" and "missing" rows apart.
    int32_t GetString(const ZTWString &key, ZTWString &out, const char16_t *fallback) override {
        const auto found = m_values.find({Text(m_section), Text(key)});
        if (found == m_values.end()) {
            out = fallback ? ZTWString(fallback) : ZTWString();
            return 0;
        }
        out = ZTWString(found->second.c_str());
        return 1;
    }
    int32_t SetString(const ZTWString &key, const ZTWString &value) override {
        m_values[{Text(m_section), Text(key)}] = Text(value);
        return 0;
    }

private:
    // Copies by the stated length, so the map owns its keys and values and does not depend on the
    // caller's string.
    static std::u16string Text(const ZTWString &text) {
        return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
    }
    std::map<std::pair<std::u16string, std::u16string>, std::u16string> m_values;
};

// The name becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
struct Case {
    const char *name;
    std::optional<std::u16string> value; // none: the key is missing
    int32_t beforeSave;
    int32_t afterOpen;
};

// Saving is checked only on a yes value; opening unless the value says no. The values compare
// without regard to case.
const Case kCases[] = {
    {"yes_letter", u"y", 1, 1}, {"s_letter", u"s", 1, 1},
    {"yes_upper", u"Y", 1, 1},  {"zero", u"0", 0, 0},
    {"no_letter", u"n", 0, 0},  {"no_word", u"no", 0, 0},
    {"nein", u"nein", 0, 0},    {"nein_mixed_case", u"NeIn", 0, 0},
    {"one", u"1", 0, 1},        {"yes_word", u"yes", 0, 1},
    {"empty", u"", 0, 1},       {"missing", std::nullopt, 0, 1},
};

// Each row of kCases becomes a test of its own with a fresh configuration.
class ShowWhenOpenOrSave : public ::testing::TestWithParam<Case> {};

TEST_P(ShowWhenOpenOrSave, DecidesEachMode) {
    const Case &c = GetParam();
    MemoryConfig central;
    // The same key in another section says yes. If the section were ignored, the "missing" row
    // would give 1 before saving instead of 0.
    central.Put(u"Other", u"ShowWhenOpenOrSave", u"y");
    // Without a value the key is not stored at all, unlike the "empty" row, which stores an empty
    // text.
    if (c.value)
        central.Put(u"DocumentCheck", u"ShowWhenOpenOrSave", *c.value);
    EXPECT_EQ(DocumentCheck::IsWanted(central, DocumentCheck::kBeforeSave), c.beforeSave);
    EXPECT_EQ(DocumentCheck::IsWanted(central, DocumentCheck::kAfterOpen), c.afterOpen);
    // The check on demand never asks the configuration.
    EXPECT_EQ(DocumentCheck::IsWanted(central, DocumentCheck::kOnDemand), 1);
}

INSTANTIATE_TEST_SUITE_P(Values, ShowWhenOpenOrSave, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(DocumentCheckModes, NameEachModeForTheRuleConfiguration) {
    EXPECT_EQ(std::u16string(DocumentCheck::ModeName(DocumentCheck::kOnDemand)), u"DocumentCheckModeOnDemand");
    EXPECT_EQ(std::u16string(DocumentCheck::ModeName(DocumentCheck::kBeforeSave)), u"DocumentCheckModeBeforeSave");
    EXPECT_EQ(std::u16string(DocumentCheck::ModeName(DocumentCheck::kAfterOpen)), u"DocumentCheckModeAfterOpen");
    // A number that is no mode gives a null pointer. It is compared directly because a
    // std::u16string must not be built from null.
    EXPECT_EQ(DocumentCheck::ModeName(3), nullptr);
}

// Point to the managers of the running test, which the fixture owns; null between tests.
IxModuleManager *g_modules = nullptr;
IxMsgEventManager *g_messages = nullptr;

// The two functions read the globals when called, not when the session data is built. The fixture
// installs this session before SetUp creates the managers, and later lookups still find them.
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    data.msgEventManager = [] { return g_messages; };
    return data;
}

// A module owning rules: it notes the rule ids it was given and adds its findings.
class RuleModule : public ModVeskLayoutBase {
public:
    RuleModule(int32_t id, int32_t findings) : ModVeskLayoutBase(id), m_findings(findings) {}
    // Notes the document and the number of rules, then adds the configured number of findings to
    // the shared results, which take ownership of them. The rules themselves are not evaluated.
    int32_t CheckDocument(const IxUIDRef &document, ZTObjArr &ruleIds, ZTObjArr &results) override {
        seenDocument = document.GetId();
        seenRules = ruleIds.GetCount();
        for (int32_t i = 0; i < m_findings; ++i)
            ZTDiscard(results.AddOwned(new DocumentCheckLogEntry(document.GetId(), ZTWString(u"finding"))),
                      "a lost finding only shortens the list");
        return 0;
    }
    int32_t seenDocument = 0;
    // Starts at -1 so that a call with an empty rule list, which sets 0, differs from no call at
    // all.
    int32_t seenRules = -1;

private:
    int32_t m_findings;
};

class RunDocumentChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        modules = std::make_unique<IxModuleManager>();
        messages = std::make_unique<IxMsgEventManager>();
        g_modules = modules.get();
        g_messages = messages.get();
    }
    // The modules go first, while the message manager still exists and the globals are set, so a
    // lookup made during their destruction still reaches it. The globals are cleared last so that
    // no dangling pointer passes to the next test.
    void TearDown() override {
        modules.reset();
        messages.reset();
        g_modules = nullptr;
        g_messages = nullptr;
    }
    // Counts the waiting messages with this id without taking them off the queue, so it can tell
    // one show from two.
    int32_t Queued(int32_t id) const {
        int32_t count = 0;
        for (int32_t i = 0; i < messages->GetQueuedCount(); ++i)
            count += messages->GetQueuedId(i) == id ? 1 : 0;
        return count;
    }

    std::unique_ptr<IxModuleManager> modules;
    std::unique_ptr<IxMsgEventManager> messages;
    // Declared before the application object, so the session is in place when that is constructed
    // and is removed only after it is destroyed.
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    VeskLayoutAppImpl app;
};

TEST_F(RunDocumentChecksTest, EveryModuleGetsTheRulesAndAFindingShowsTheCheckLogOnce) {
    auto *quiet = new RuleModule(5001, 0);
    auto *finder = new RuleModule(5002, 2);
    // Modules register themselves when made.
    ASSERT_EQ(modules->GetCount(), 2);
    // The modules here look only at the number of rules, so a plain log entry serves as one.
    ZTObjArr rules;
    ASSERT_EQ(rules.AddOwned(new DocumentCheckLogEntry(1, ZTWString(u"rule"))), 0);
    ZTObjArr results;
    // A show still queued from an earlier check is replaced, not doubled.
    ASSERT_EQ(IxMsgUtils::PostMessage(1078, 0, ZTWString()), 0);
    // The second number of the reference, 77, is the id the modules must see. The results grow by
    // 0 and then 2 findings, and the message 1078 queued above plus a new one must still count as
    // 1.
    app.RunDocumentChecks(IxUIDRef(1, 77), rules, results);
    EXPECT_EQ(quiet->seenDocument, 77);
    EXPECT_EQ(quiet->seenRules, 1);
    EXPECT_EQ(finder->seenDocument, 77);
    EXPECT_EQ(results.GetCount(), 2);
    EXPECT_EQ(Queued(1078), 1);
}

// The rule count of 0 proves that the module was asked, since it starts at -1. The missing 1078
// message thus comes from the empty results, not from a check that never ran.
TEST_F(RunDocumentChecksTest, WithoutFindingsNothingIsShown) {
    auto *quiet = new RuleModule(5001, 0);
    ASSERT_EQ(modules->GetCount(), 1);
    ZTObjArr rules;
    ZTObjArr results;
    app.RunDocumentChecks(IxUIDRef(1, 78), rules, results);
    EXPECT_EQ(quiet->seenDocument, 78);
    EXPECT_EQ(quiet->seenRules, 0);
    EXPECT_EQ(Queued(1078), 0);
}

} // namespace document_check_test
