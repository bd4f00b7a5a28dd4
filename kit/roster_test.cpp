// The roster: names in roster order whatever the order asked, a role of two
// fields, and a loud miss.
#include "kit/roster.hpp"

#include <gtest/gtest.h>

namespace {

// The roster below leaves out `absent`, so asking for it exercises the miss.
enum class Role { first, second, third, absent };

const suite::Roster<Role> roster = {{"p-first", Role::first}, {"p-second", Role::second}, {"p-third", Role::third}};

TEST(Roster, LooksUpByRole) {
    EXPECT_EQ(roster.name_of(Role::second), "p-second");
    EXPECT_THROW(roster.name_of(Role::absent), std::logic_error);
}

TEST(Roster, ListsInRosterOrder) {
    EXPECT_EQ(roster.names(), (std::vector<std::string>{"p-first", "p-second", "p-third"}));
    // Asked as third then first, the names still come back first then third.
    EXPECT_EQ(roster.names_with({Role::third, Role::first}), (std::vector<std::string>{"p-first", "p-third"}));
    EXPECT_EQ(roster.names_where([](Role role) { return role != Role::second; }),
              (std::vector<std::string>{"p-first", "p-third"}));
}

struct Pair {
    int form, rounding;
    // Compares both fields, so {1, 0} differs from {0, 0} although their rounding is the same.
    bool operator==(const Pair&) const = default;
};

TEST(Roster, RoleOfTwoFields) {
    const suite::Roster<Pair> pairs = {{"a", {0, 0}}, {"b", {0, 1}}, {"c", {1, 0}}};
    EXPECT_EQ(pairs.name_of({1, 0}), "c");
    // The predicate reads one field only, so a and b both match though they differ in rounding.
    EXPECT_EQ(pairs.names_where([](const Pair& p) { return p.form == 0; }), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
