// An event manager's list tells a delivery which receivers it began with: receivers registered
// and unregistered while it runs, also one registered at the address of one that left, change
// only the deliveries after it.
#include "ix/core/IxReceiverArr.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace ix_receiver_arr_test {

struct Named {
    std::string name;
    int32_t priority = 0;
    int32_t GetPriority() const { return priority; }
};

// Four receivers a to d by descending priority, and a fifth not listed. The receivers stay in
// place: one taken off and put in again is a new registration at the old address, as when the
// allocator hands a freed receiver's storage to the next one.
struct Fixture {
    Fixture() {
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(list.InsertByPriority(&at[static_cast<size_t>(i)]), 0);
    }
    Named &Of(const std::string &name) {
        for (Named &n : at)
            if (n.name == name)
                return n;
        ADD_FAILURE() << name;
        return at[4];
    }
    // Takes the receiver off and lists it again under a new name and priority.
    void Replace(const std::string &name, const std::string &newName, int32_t priority) {
        Named &n = Of(name);
        list.RemoveFirst(&n);
        n.name = newName;
        n.priority = priority;
        EXPECT_EQ(list.InsertByPriority(&n), 0);
    }
    std::vector<std::string> Deliver(const std::function<void(const std::string &)> &during) {
        std::vector<std::string> visited;
        EXPECT_TRUE(list.ForEachListed([&](Named &n) {
            visited.push_back(n.name);
            during(n.name);
            return true;
        }));
        return visited;
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            names.push_back(list.At(i)->name);
        return names;
    }

    std::array<Named, 5> at{{{"a", 4}, {"b", 3}, {"c", 2}, {"d", 1}, {"e", 0}}};
    IxReceiverArr<Named> list;
};

TEST(IxReceiverArrTest, ADeliveryReachesTheReceiversItBeganWithThatAreStillListedEachOnce) {
    struct Case {
        const char *what;
        const char *when; // the receiver being called when the list changes
        std::function<void(Fixture &)> change;
        std::vector<std::string> visited;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"a receiver not called yet replaced by a new one at its address",
         "b",
         [](Fixture &f) { f.Replace("c", "c2", 2); },
         {"a", "b", "d"},
         {"a", "b", "c2", "d"}},
        {"the new one at that address now goes last",
         "a",
         [](Fixture &f) { f.Replace("b", "b2", -1); },
         {"a", "c", "d"},
         {"a", "c", "d", "b2"}},
        {"the new one at that address now goes first",
         "b",
         [](Fixture &f) { f.Replace("d", "d2", 9); },
         {"a", "b", "c"},
         {"d2", "a", "b", "c"}},
        {"a receiver called already replaced at its address in front",
         "c",
         [](Fixture &f) { f.Replace("a", "a2", 9); },
         {"a", "b", "c", "d"},
         {"a2", "b", "c", "d"}},
        {"a receiver removes itself",
         "b",
         [](Fixture &f) { f.list.RemoveFirst(&f.Of("b")); },
         {"a", "b", "c", "d"},
         {"a", "c", "d"}},
        {"a receiver removes one called before it",
         "c",
         [](Fixture &f) { f.list.RemoveFirst(&f.Of("a")); },
         {"a", "b", "c", "d"},
         {"b", "c", "d"}},
        {"a receiver removes the rest",
         "b",
         [](Fixture &f) {
             f.list.RemoveFirst(&f.Of("d"));
             f.list.RemoveFirst(&f.Of("c"));
         },
         {"a", "b"},
         {"a", "b"}},
        {"receivers registered in front and at the end",
         "b",
         [](Fixture &f) {
             f.Of("e").priority = 9;
             EXPECT_EQ(f.list.InsertByPriority(&f.Of("e")), 0);
             f.list.RemoveFirst(&f.Of("a"));
             EXPECT_EQ(f.list.Add(&f.Of("a")), 0);
         },
         {"a", "b", "c", "d"},
         {"e", "b", "c", "d", "a"}},
        {"every receiver leaves and comes back at its address",
         "a",
         [](Fixture &f) {
             for (const char *name : {"a", "b", "c", "d"})
                 f.list.RemoveFirst(&f.Of(name));
             for (const char *name : {"d", "c", "b", "a"})
                 EXPECT_EQ(f.list.InsertByPriority(&f.Of(name)), 0);
         },
         {"a"},
         {"a", "b", "c", "d"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        bool changed = false;
        const std::vector<std::string> visited = f.Deliver([&](const std::string &name) {
            if (name == c.when && !changed) {
                changed = true;
                c.change(f);
            }
        });
        EXPECT_TRUE(changed);
        EXPECT_EQ(visited, c.visited);
        EXPECT_EQ(f.Listed(), c.after);
        // The next delivery goes over the list as it is now.
        EXPECT_EQ(f.Deliver([](const std::string &) {}), c.after);
    }
}

TEST(IxReceiverArrTest, ADeliveryStopsWhereItsVisitAnswersNoAndADeliveryInsideOneIsItsOwn) {
    Fixture f;
    std::vector<std::string> visited;
    EXPECT_FALSE(f.list.ForEachListed([&](Named &n) {
        visited.push_back(n.name);
        return n.name != "b";
    }));
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "b"}));

    // A receiver starts another delivery, which sees the list of its own start; the outer one
    // goes on over its own.
    visited.clear();
    EXPECT_TRUE(f.list.ForEachListed([&](Named &n) {
        visited.push_back(n.name);
        if (n.name == "b") {
            f.Replace("c", "c2", 2);
            f.list.ForEachListed([&](Named &inner) {
                visited.push_back("inner " + inner.name);
                if (inner.name == "a")
                    f.list.RemoveFirst(&f.Of("d"));
                return true;
            });
        }
        return true;
    }));
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "b", "inner a", "inner b", "inner c2"}));
}

TEST(IxReceiverArrTest, TheListKeepsItsRegistrationRulesAndDeletesWhatIsLeft) {
    static std::vector<std::string> destroyed;
    struct Owned {
        explicit Owned(std::string n) : name(std::move(n)) {}
        ~Owned() { destroyed.push_back(name); }
        int32_t GetPriority() const { return 0; }
        std::string name;
    };
    destroyed.clear();
    IxReceiverArr<Owned> list;
    auto *first = new Owned("first");
    auto *second = new Owned("second");
    EXPECT_EQ(list.AddOnce(first), 0);
    EXPECT_EQ(list.AddOnce(first), 0);
    EXPECT_EQ(list.InsertByPriority(second), 0);
    EXPECT_EQ(list.InsertByPriority(second), 0);
    ASSERT_EQ(list.GetCount(), 2);
    // A plain add lists the receiver again; a delivery reaches each entry.
    EXPECT_EQ(list.Add(first), 0);
    int32_t calls = 0;
    EXPECT_TRUE(list.ForEachListed([&](Owned &) { return ++calls > 0; }));
    EXPECT_EQ(calls, 3);
    list.RemoveFirst(first);
    EXPECT_EQ(list.At(0), second);
    EXPECT_EQ(list.At(1), first);
    EXPECT_EQ(list.At(2), nullptr);
    list.DeleteReceivers();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(list.GetCount(), 0);
}

} // namespace ix_receiver_arr_test
