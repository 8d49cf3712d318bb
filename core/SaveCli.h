#pragma once
// The `save` subcommand of the program:
//   tartwall save show FILE    print the save record as one JSON object
//   tartwall save write FILE   read such an object on standard input and write FILE
// argv[0] is the word "save". Returns the exit status: 0 on success, 1 when
// the file or the input is not a valid save (the message names the file, or
// the member, and the problem; nothing is written), 2 for a usage error.

#include <iosfwd>

namespace tw {

int runSaveCommand(int argc, char** argv);
int runSaveCommand(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace tw
