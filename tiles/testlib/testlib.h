#pragma once
// The project's own stand-in for testlib 0.9.34, the test-preparation header:
// just the calls tiles-maker makes, with the same draws, messages and exit
// status. Building with -DTESTLIB_INCLUDE_DIR=<folder> uses the real header
// from that folder in its place.

#include "tiles/testlib/quit.hpp"
#include "tiles/testlib/random_source.hpp"

// Seeds rnd from every argument after the program name and keeps the arguments
// for opt. Only random source version 1 is provided.
void registerGen(int argc, char* argv[], int random_generator_version);

// The argument at `index` (0 is the program name), read as a T.
template <typename T>
T opt(int index);

template <>
int opt<int>(int index);

extern random_t rnd;
