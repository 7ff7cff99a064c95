#!/usr/bin/env bash
# Stands in for a test executable: prints a GoogleTest listing with each kind of suite name.
cat <<'LISTING'
Running main() from ./googletest/src/gtest_main.cc
Plain.
  One
  Two
Values/Param.
  Case/0  # GetParam() = 1
  Case/1  # GetParam() = 2
Typed/0.  # TypeParam = int
  Works
Slow.
  First
  Second
LISTING
