/*
 * Passes the arguments, without the program name, to RunCommandLine.
 */
#include <string>
#include <vector>

#include "cli/Commands.h"

int main(int argc, char** argv) { return velmor::cli::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc)); }
