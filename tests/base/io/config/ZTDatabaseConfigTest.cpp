/*
 * Pins down how the configuration list and its sections behave: adding, finding, copying,
 * comparing, reading values and running out of memory. A list keeps two views of the same entries,
 * a name index read through GetNames and the section objects reached by position, and many tests
 * end by checking that the two still agree. Sections are created by AddSection and filled through
 * their value table, then compared as text dumps, so that one failed expectation shows the whole
 * state. The order tests instead build free-standing sections and look only at the sign of
 * Compare.
 */
#include "base/io/config/ZTDatabaseConfig.h"

#include "base/core/container/LBArray2.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "platform/sys/Memory.h"
#include "tests/base/io/config/ZTDatabaseConfigTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zt_database_config_test {

using namespace dbconfigtest;

using Strings = std::vector<std::string>;

// ASSERT_EQ leaves only this helper, not the calling test: after a failed Set the remaining values
// are not set, and the caller runs on with the failure recorded.
void SetValues(ZTDatabaseConfigSection &section, std::initializer_list<std::pair<const char *, const char *>> values) {
    for (const auto &[key, value] : values)
        ASSERT_EQ(section.GetValues().Set(W(key), W(value)), 0);
}

// Builds a section that belongs to no list, so class id and number can be chosen freely, including
// values such as INT32_MIN. The caller owns the result.
std::unique_ptr<ZTDatabaseConfigSection> NewSection(int32_t classId, const char *name, int32_t number) {
    return std::unique_ptr<ZTDatabaseConfigSection>(new (std::nothrow)
                                                        ZTDatabaseConfigSection(classId, W(name), number));
}

// Reduces a Compare result to -1, 0 or 1, because the tests fix only the direction of the order
// and not the size of the returned number.
int Sign(int32_t v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

TEST(ZTDatabaseConfigTest, AddSectionNumbersNamesAndRefusesDuplicates) {
    // The list's own class id (77) is independent of that of its sections, which report 1 below.
    ZTDatabaseConfig list(77);
    EXPECT_EQ(list.GetClassId(), 77);
    EXPECT_EQ(list.IsEmpty(), 1);

    ZTDatabaseConfigSection *prod = list.AddSection(W("Prod"), 0);
    // An explicit number is taken as given. It does not shift later automatic ones: the next entry
    // becomes 3 because it is the third, not 8.
    ZTDatabaseConfigSection *test = list.AddSection(W("Test"), 7);
    ZTDatabaseConfigSection *third = list.AddSection(W("Third"), 0);
    ASSERT_TRUE(prod && test && third);
    EXPECT_EQ(list.IsEmpty(), 0);
    EXPECT_EQ(prod->GetClassId(), 1);
    EXPECT_EQ(prod->GetValues().GetCount(), 0);
    // Number 0 counts the entries, whatever numbers they were given.
    EXPECT_EQ(third->GetNumber(), 3);

    SetValues(*prod, {{"db-type", "oci"}});
    // The name alone decides what a duplicate is, so asking for the free number 9 does not help.
    // The refusal returns null and leaves the existing section with its number and its values, as
    // the two checks that follow show.
    EXPECT_EQ(list.AddSection(W("Prod"), 0), nullptr);
    EXPECT_EQ(list.AddSection(W("Prod"), 9), nullptr);
    EXPECT_EQ(Names(list), (Strings{"Prod#1", "Test#7", "Third#3"}));
    EXPECT_EQ(Dump(*list.FindSection(W("Prod"))), "db-type=oci");

    // Names are matched exactly.
    EXPECT_EQ(list.FindSection(W("Test")), test);
    // Neither upper and lower case nor trailing blanks are evened out in the lookup.
    EXPECT_EQ(list.FindSection(W("test")), nullptr);
    EXPECT_EQ(list.FindSection(W("Test ")), nullptr);
    EXPECT_EQ(list.FindSection(W("")), nullptr);
    ExpectConsistent(list);
}

// GetNames fills a list that the caller supplies: old entries go, and each new one has the section
// name as text and the section number as key. Sections come in the order they were added unless
// the target has a sort kind of its own.
TEST(ZTDatabaseConfigTest, GetNamesReplacesTheOutListAndKeepsItsOrderMode) {
    ZTDatabaseConfig list(0);
    ASSERT_TRUE(list.AddSection(W("b"), 0));
    ASSERT_TRUE(list.AddSection(W("a"), 0));

    LBArray2 out;
    // The leftover entry would make the count 3 if GetNames appended instead of replacing.
    ASSERT_EQ(out.Add(W("stale"), 99), 0);
    ASSERT_EQ(list.GetNames(out), 0);
    ASSERT_EQ(out.GetCount(), 2);
    EXPECT_EQ(U8(*out.GetTextAt(0)), "b");
    EXPECT_EQ(out.GetKeyAt(0), 1);
    EXPECT_EQ(U8(*out.GetTextAt(1)), "a");
    EXPECT_EQ(out.GetKeyAt(1), 2);

    // A list kept in text order stays so.
    ASSERT_EQ(out.SetSortKind(3), 0);
    ASSERT_EQ(list.GetNames(out), 0);
    EXPECT_EQ(out.GetSortKind(), 3);
    EXPECT_EQ(U8(*out.GetTextAt(0)), "a");

    // An empty configuration list must empty the target as well, otherwise the two names from the
    // previous call would remain.
    ZTDatabaseConfig empty(0);
    ASSERT_EQ(empty.GetNames(out), 0);
    EXPECT_EQ(out.GetCount(), 0);
}

// Clear drops the sections and the list's name but keeps the current name. A list can therefore be
// cleared and filled again, and the selection is then resolved by name against the new sections.
TEST(ZTDatabaseConfigTest, ClearKeepsTheCurrentNameSoTheSelectionIsFoundAgain) {
    ZTDatabaseConfig list(0);
    list.SetName(W("downloaded"));
    list.SetCurrentName(W("Test"));
    ASSERT_TRUE(list.AddSection(W("Prod"), 0));
    ASSERT_TRUE(list.AddSection(W("Test"), 0));

    list.Clear();
    EXPECT_EQ(list.IsEmpty(), 1);
    EXPECT_EQ(list.GetSectionCount(), 0);
    EXPECT_EQ(U8(list.GetName()), "");
    EXPECT_EQ(U8(list.GetCurrentName()), "Test");
    EXPECT_EQ(list.FindSection(W("Prod")), nullptr);

    ZTDatabaseConfigSection *again = list.AddSection(W("Test"), 0);
    ASSERT_NE(again, nullptr);
    // Numbering starts over after Clear: the list is empty, so the first section added gets 1,
    // although Test was number 2 before.
    EXPECT_EQ(again->GetNumber(), 1);
    EXPECT_EQ(list.FindSection(list.GetCurrentName()), again);
}

// Runs the copy constructor, Assign and Clone against one expectation. They agree on names,
// numbers, values and the current name, but differ in the class id: the copy takes over 5, while
// the target of Assign keeps its own 9.
TEST(ZTDatabaseConfigTest, CopiesAreDeepAndAssignReplacesEverything) {
    ZTDatabaseConfig list(5);
    list.SetName(W("server"));
    list.SetCurrentName(W("Test"));
    SetValues(*list.AddSection(W("Prod"), 4), {{"db-type", "oci"}, {"db-user-password", "secret"}});
    SetValues(*list.AddSection(W("Test"), 0), {{"db-url", "host"}});

    ZTDatabaseConfig copy(list);
    ZTDatabaseConfig assigned(9);
    assigned.SetCurrentName(W("Other"));
    ASSERT_TRUE(assigned.AddSection(W("Gone"), 0));
    ASSERT_EQ(assigned.Assign(list), 0);
    // Clone hands out an object the caller must delete, typed as the base class, hence the smart
    // pointer and the cast to reach the list's methods.
    std::unique_ptr<ZTObject> clone(list.Clone());
    ASSERT_NE(clone, nullptr);
    auto *cloned = dynamic_cast<ZTDatabaseConfig *>(clone.get());
    ASSERT_NE(cloned, nullptr);

    const Strings expected{"Prod#4: db-type=oci|db-user-password=secret", "Test#2: db-url=host"};
    for (const ZTDatabaseConfig *c : {&copy, &assigned, cloned}) {
        EXPECT_EQ(Sections(*c), expected);
        EXPECT_EQ(Names(*c), (Strings{"Prod#4", "Test#2"}));
        EXPECT_EQ(U8(c->GetName()), "server");
        EXPECT_EQ(U8(c->GetCurrentName()), "Test");
        // Compare looks only at the list's name, so the dumps above are what proves the contents
        // equal.
        EXPECT_EQ(c->Compare(list), 0);
        // Different addresses show that the copy has its own section objects and does not share
        // them.
        EXPECT_NE(c->FindSection(W("Prod")), list.FindSection(W("Prod")));
    }
    EXPECT_EQ(copy.GetClassId(), 5);
    EXPECT_EQ(assigned.GetClassId(), 9);
    EXPECT_EQ(assigned.FindSection(W("Gone")), nullptr);

    // A change to a copy leaves the original alone.
    copy.FindSection(W("Test"))->GetValues().SetToAt(0, W("elsewhere"));
    ASSERT_TRUE(copy.AddSection(W("New"), 0));
    EXPECT_EQ(Sections(list), expected);

    // Assigning a list to itself must keep the contents; emptying the target before reading the
    // source would lose them here.
    ASSERT_EQ(list.Assign(list), 0);
    EXPECT_EQ(Sections(list), expected);
}

// Order and hash rest on the list's name alone. The class ids 1 and 2 differ throughout and have
// no influence, so lists with different sections can compare equal.
TEST(ZTDatabaseConfigTest, ListComparesAndHashesByName) {
    ZTDatabaseConfig a(1), b(2);
    a.SetName(W("alpha"));
    b.SetName(W("beta"));
    EXPECT_LT(a.Compare(b), 0);
    EXPECT_GT(b.Compare(a), 0);
    EXPECT_EQ(a.Compare(a), 0);
    EXPECT_EQ(a.HashValue(), ZTWStringHash(W("alpha")));
    b.SetName(W("alpha"));
    // Configurations do not take part.
    ASSERT_TRUE(b.AddSection(W("Prod"), 0));
    EXPECT_EQ(a.Compare(b), 0);
    EXPECT_EQ(a.Hash(), b.Hash());
}

// The string readers return 1 only for a key with a non-empty value. For a missing key or an empty
// value they return 0 and empty the output, so no old text survives in it.
TEST(ZTDatabaseConfigTest, SectionReadersTakeMissingKeysAsEmpty) {
    ZTDatabaseConfigSection section(1, W("Prod"), 1);
    SetValues(section, {{"db-url", "dbhost"}, {"vfs-name", "Müller"}, {"db-type", ""}});

    ZTWString wide = W("stale");
    EXPECT_EQ(section.GetString(W("db-url"), wide), 1);
    EXPECT_EQ(U8(wide), "dbhost");
    EXPECT_EQ(section.GetString(W("db-type"), wide), 0);
    EXPECT_EQ(U8(wide), "");
    wide = W("stale");
    // Keys are case-sensitive too: DB-URL does not find db-url.
    EXPECT_EQ(section.GetString(W("DB-URL"), wide), 0);
    EXPECT_EQ(U8(wide), "");

    ZTString narrow("stale");
    EXPECT_EQ(section.GetStringA(W("vfs-name"), narrow), 1);
    // The narrow reader yields one byte per character here, ü as FC, and not the two bytes of
    // UTF-8.
    EXPECT_EQ(std::string(narrow.GetText()), "M\xFCller");
    EXPECT_EQ(section.GetStringA(W("db-driver"), narrow), 0);
    EXPECT_EQ(narrow.GetLength(), 0);
}

// Only the first character counts: the samples starting with Y, j, t, T or 1 give 1, other text
// gives 0. A leading blank is not skipped, so " y" gives 0. An empty value is treated like a
// missing key: the return value is 0 and the fallback applies.
TEST(ZTDatabaseConfigTest, SectionFlagsReadTheFirstCharacter) {
    const struct {
        const char *value; // null: the key is missing
        int32_t found;
        int32_t flag;            // without a fallback
        int32_t flagWithDefault; // fallback 1
    } cases[] = {
        {"Yes", 1, 1, 1}, {"ja", 1, 1, 1}, {"true", 1, 1, 1}, {"T", 1, 1, 1},  {"1", 1, 1, 1}, {"false", 1, 0, 0},
        {"no", 1, 0, 0},  {"0", 1, 0, 0},  {"x", 1, 0, 0},    {" y", 1, 0, 0}, {"", 0, 0, 1},  {nullptr, 0, 0, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(missing)");
        ZTDatabaseConfigSection section(1, W("s"), 1);
        if (c.value)
            SetValues(section, {{"db-auth-sso", c.value}});
        // 7 is neither possible result, so a flag that GetBool left untouched would be noticed.
        int32_t flag = 7;
        EXPECT_EQ(section.GetBool(W("db-auth-sso"), flag), c.found);
        EXPECT_EQ(flag, c.flag);
        flag = 7;
        EXPECT_EQ(section.GetBool(W("db-auth-sso"), flag, 1), c.found);
        EXPECT_EQ(flag, c.flagWithDefault);
    }
}

// The criteria apply in the order of the test's name, and the first difference decides. In the
// case "later name" the other section has a lower number and fewer values, yet base still sorts
// first because Prod comes before Test.
TEST(ZTDatabaseConfigTest, SectionOrderGoesByNameClassNumberCountAndValues) {
    auto makeBase = [] {
        auto s = NewSection(1, "Prod", 2);
        SetValues(*s, {{"db-type", "oci"}, {"db-url", "m"}});
        return s;
    };
    // The clone case captures this pointer by reference and uses it when the loop runs, so
    // baseOwner has to stay alive until then.
    const ZTDatabaseConfigSection *base = nullptr;
    auto baseOwner = makeBase();
    base = baseOwner.get();

    const struct {
        const char *what;
        std::function<std::unique_ptr<ZTDatabaseConfigSection>()> make;
        int expected; // sign of base.Compare(other)
    } cases[] = {
        {"clone",
         [&] {
             return std::unique_ptr<ZTDatabaseConfigSection>(static_cast<ZTDatabaseConfigSection *>(base->Clone()));
         },
         0},
        {"later name",
         [] {
             auto s = NewSection(1, "Test", 1);
             SetValues(*s, {{"db-type", "a"}});
             return s;
         },
         -1},
        {"higher class id", [] { return NewSection(2, "Prod", 0); }, -1},
        {"lower number", [] { return NewSection(1, "Prod", 1); }, 1},
        {"far lower number", [] { return NewSection(1, "Prod", INT32_MIN); }, 1},
        {"more values",
         [&] {
             // Three values against two: the count decides before any value is looked at.
             auto s = makeBase();
             SetValues(*s, {{"vfs-name", "x"}});
             return s;
         },
         -1},
        {"greater value",
         [] {
             auto s = NewSection(1, "Prod", 2);
             SetValues(*s, {{"db-type", "oci"}, {"db-url", "z"}});
             return s;
         },
         -1},
        {"same values in another order",
         [] {
             // Values are matched by key and not by position, so the order in which they were set
             // makes no difference.
             auto s = NewSection(1, "Prod", 2);
             SetValues(*s, {{"db-url", "m"}, {"db-type", "oci"}});
             return s;
         },
         0},
        // The other lacks db-url: its value counts as empty.
        {"other key",
         [] {
             // Both sections hold two values. Looking up db-url gives "m" in base and nothing in
             // the other, and "m" sorts after the empty text, hence 1.
             auto s = NewSection(1, "Prod", 2);
             SetValues(*s, {{"db-type", "oci"}, {"db-name", "m"}});
             return s;
         },
         1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto other = c.make();
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(Sign(base->Compare(*other)), c.expected);
    }
    EXPECT_EQ(base->Compare(*base), 0);
    EXPECT_EQ(base->HashValue(), ZTWStringHash(W("Prod")));
}

// Lets an allocation fail at a later point in each round until the operation succeeds. After a
// failure in AddSection the list must be as it was before; after one in Assign a shorter copy is
// accepted, provided index and sections agree.
TEST(ZTDatabaseConfigTest, ExhaustedMemoryLeavesIndexAndConfigurationsInStep) {
    bool failed = false;
    for (long ok = 0; ok < 64; ++ok) {
        ZTDatabaseConfig list(0);
        ASSERT_TRUE(list.AddSection(W("first"), 0));
        ZTDatabaseConfigSection *added = nullptr;
        {
            // The failure is limited to this block, so that the checks below can allocate again.
            psys::ScopedAllocFailure failure(ok);
            added = list.AddSection(W("second"), 0);
        }
        if (!added) {
            failed = true;
            EXPECT_EQ(list.FindSection(W("second")), nullptr);
            EXPECT_EQ(Names(list), (Strings{"first#1"}));
            ExpectConsistent(list);
            continue;
        }
        EXPECT_EQ(list.FindSection(W("second")), added);
        ExpectConsistent(list);
        break;
    }
    // Makes sure that at least one round really failed; otherwise the loop would have tested
    // nothing.
    EXPECT_TRUE(failed);

    ZTDatabaseConfig source(0);
    for (const char *name : {"a", "b", "c"})
        SetValues(*source.AddSection(W(name), 0), {{"db-url", name}});
    bool reported = false;
    for (long ok = 0; ok < 256; ++ok) {
        ZTDatabaseConfig copy(0);
        int32_t rc;
        {
            psys::ScopedAllocFailure failure(ok);
            rc = copy.Assign(source);
        }
        // Checked after failed and successful rounds alike: a partial copy must not have a name
        // without its section or a section without its name.
        ExpectConsistent(copy);
        if (rc == 0) {
            EXPECT_EQ(Sections(copy), Sections(source));
            break;
        }
        reported = true;
        EXPECT_EQ(rc, ZTErr::ALLOCERR);
        // An error is reported only while sections are missing: all three present together with an
        // error code would fail here.
        EXPECT_LT(copy.GetSectionCount(), 3);
    }
    EXPECT_TRUE(reported);
}

} // namespace zt_database_config_test
