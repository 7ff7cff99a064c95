#pragma once
// The harness of the table checks' tests: each case breaks one shipped table in a copy (one replaced
// cell, a removed row), the test loads the copy and expects the check to name the fault.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "data/TableCheck.h"

namespace Quorvane::test {

// One way to break a shipped table, and the start of the problem the check must report for it.
struct BrokenTableCase {
  const char* name;
  const char* table;
  std::function<void(std::string& csv)> breakIt;
  const char* expected;  // the start of the problem's text that must be reported
  friend void PrintTo(const BrokenTableCase& c, std::ostream* os) { *os << c.name; }
};

// Replaces the first occurrence of from in text; the test fails when there is none.
void Replace(std::string& text, const std::string& from, const std::string& to);

// The texts of the problems of one severity, in the check's order.
std::vector<std::string> ProblemTexts(const std::vector<TableProblem>& problems, TableProblem::Severity severity);

// Success when one of problems starts with expected; otherwise the failure lists every problem reported.
::testing::AssertionResult HasProblemStartingWith(const std::vector<std::string>& problems,
                                                  const std::string& expected);

}  // namespace Quorvane::test
