/*
 * Edits a table's CSV text, then picks out and matches the problems a check reported, so that a
 * test can name the fault it planted.
 */
#include "tests/support/BrokenTable.h"

#include <algorithm>

namespace Quorvane::test {

void Replace(std::string& text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  // A failed ASSERT returns from this function only: text stays unchanged and the caller carries
  // on.
  ASSERT_NE(at, std::string::npos) << "the shipped table no longer holds \"" << from << "\"";
  text.replace(at, from.size(), to);
}

std::vector<std::string> ProblemTexts(const std::vector<TableProblem>& problems, TableProblem::Severity severity) {
  std::vector<std::string> out;
  for (const auto& p : problems) {
    if (p.severity == severity) out.push_back(p.ToString());
  }
  return out;
}

::testing::AssertionResult HasProblemStartingWith(const std::vector<std::string>& problems,
                                                  const std::string& expected) {
  // rfind from position 0 can match only at the very start, which makes it a prefix test.
  const bool found =
      std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.rfind(expected, 0) == 0; });
  if (found) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected a problem starting with \"" << expected << "\"; got "
                                       << ::testing::PrintToString(problems);
}

}  // namespace Quorvane::test
