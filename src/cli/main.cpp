#include <cstdio>
#include <cstring>

namespace {

const char* const kUsage =
    "Usage: velmor-cli <command> [options]\n"
    "\n"
    "Batch work on pictures, albums and files with the engine of Velmor.\n"
    "Run 'velmor-cli <command> --help' for the options of a command.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    std::fputs(kUsage, stdout);
    return argc < 2 ? 2 : 0;
  }
  std::fprintf(stderr, "velmor-cli: unknown command '%s'\n\n%s", argv[1], kUsage);
  return 2;
}
