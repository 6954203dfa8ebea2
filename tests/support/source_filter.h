#pragma once
// One test program per area holds the tests of all its source files; CTest runs it once per
// file with --gm_source=<path from the checkout>, and only the tests written in those files
// run, so that every file keeps its own CTest test, label and environment.

namespace gm::test {

// Takes every --gm_source=<path> out of argv (before Qt or GoogleTest see it) and remembers
// the paths.
void take_source_arguments(int& argc, char** argv);

// After InitGoogleTest: narrows the run to the tests defined in the remembered files, unless
// --gtest_filter was given. Returns false, with a message, when none of them defines a test.
bool select_tests_of_sources();

}  // namespace gm::test
