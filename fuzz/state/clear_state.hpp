#pragma once
// What a program's target puts back after each run: the tables that its next
// run would otherwise see as the last run left them. Each file of this folder
// builds one or more programs' sources (PROGRAM_SOURCE, its main renamed) with
// the clearing they need, including this header first: some of the tables lie
// in the program's own unnamed namespace, which only the same file reaches.

#include <string_view>

// The program's main, built under this name; declared before its source.
int program_main(int argc, char** argv);

namespace fuzz {

// `input` is the run's input, which bounds what the run can have touched.
void clear_state(std::string_view input);

}  // namespace fuzz
