#pragma once

// The end of a run of a command-line writer (Hulltable, Hullfinder --html):
// what it made goes out, and a failure to send it is reported.

#include <string>

namespace command_line {

// Writes all of `output` to standard output and then `errors` to standard
// error, and returns `status`. When standard output cannot take all of it
// (a full disk, a reader gone away: SIGPIPE is the caller's to ignore),
// reports "PROGRAM: cannot write to standard output: REASON" on standard
// error instead and returns `failureStatus`.
int WriteOutcome(const std::string& program, const std::string& output, const std::string& errors,
                 int status, int failureStatus);

} // namespace command_line
