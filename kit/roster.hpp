#pragma once
// A task's programs as data: each with its name and its role in the task. A
// role is what the task's kit defines it to be: an enumeration, or a record
// of two (the waveform task's phase form and rounding) compared with ==.

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace suite {

template <class Role>
struct Program {
    std::string name;
    Role role;
};

template <class Role>
class Roster {
public:
    Roster(std::initializer_list<Program<Role>> programs) : programs_(programs) {}

    const std::vector<Program<Role>>& programs() const { return programs_; }

    // The names of the programs that `is_wanted`, in roster order.
    template <class Wanted>
    std::vector<std::string> names_where(Wanted is_wanted) const {
        std::vector<std::string> names;
        for (const Program<Role>& program : programs_)
            if (is_wanted(program.role)) names.push_back(program.name);
        return names;
    }

    // The names of the programs whose role is among `roles`, in roster order.
    std::vector<std::string> names_with(const std::vector<Role>& roles) const {
        return names_where(
            [&](const Role& role) { return std::find(roles.begin(), roles.end(), role) != roles.end(); });
    }

    std::vector<std::string> names() const {
        return names_where([](const Role&) { return true; });
    }

    // The one program of `role`. A kit asks only for roles it has, so a miss
    // is the kit's own fault and stops whoever asked.
    const std::string& name_of(const Role& role) const {
        for (const Program<Role>& program : programs_)
            if (program.role == role) return program.name;
        throw std::logic_error("no program has the role asked for");
    }

private:
    std::vector<Program<Role>> programs_;
};

}  // namespace suite
