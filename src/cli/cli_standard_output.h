#pragma once

// The standard output of a command-line program, where no failed write goes
// unseen. Output that has lost a part is worth nothing, and the rest of it
// would be made for no one: the first write that fails (a full disk, a
// closed descriptor, a reader that left the pipe while SIGPIPE is ignored)
// ends the program at once with one line on standard error, such as
// "varnadel-cli: cannot write the output: No space left on device", and exit
// code 1, as the default SIGPIPE would end it but with a reason. A long
// listing stops there.

#include <functional>
#include <ostream>
#include <string_view>

inline constexpr int exitOutputFailed = 1;

// Runs `command` with a stream on standard output and one on standard error
// and writes what is left of their output when it returns; then returns the
// command's exit code. A command that writes nothing (a bad argument, an
// answer given by the exit code alone) is not failed by an output it never
// used. The streams are the program's own rather than std::cout and
// std::cerr, whose set-up would cost every start.
int runWithStandardOutput(std::string_view programName,
                          const std::function<int(std::ostream& out, std::ostream& err)>& command);
