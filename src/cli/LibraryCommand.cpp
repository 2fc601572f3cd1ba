// velmor-cli library: the template library of the data folder.
#include <cstdio>

#include "cli/CommandSupport.h"
#include "cli/Commands.h"
#include "cli/TerminalPrompter.h"
#include "core/FolderListing.h"
#include "core/PathText.h"
#include "library/CTTempLibrary.h"
#include "library/LibraryActions.h"

namespace velmor::cli {

namespace {

const char* const kDescription =
    "Lists, adds or removes the album templates of the template library. The library lives in\n"
    "$VELMOR_DATA_DIR, else $XDG_DATA_HOME/velmor, else ~/.local/share/velmor; its first use\n"
    "installs the templates that come with Velmor.\n"
    "\n"
    "  list                 the templates: name, template file, album title and large page support\n"
    "  add FOLDER           copies a template folder into the library; the folder holds template.htm\n"
    "                       or template.html with the tag <velmor_fa>, and may hold largepreview.htm(l)\n"
    "                       and a preview.png of 80 x 80 pixels\n"
    "  remove NAME          removes a template and its folder (the last one stays)";

ArgumentParser MakeParser() {
  ArgumentParser parser("library", "list | add FOLDER [--name NAME] | remove NAME", kDescription);
  parser.AddOption("name", "NAME", "add: the template's name (the folder's own name)");
  parser.AddEpilogue(
      "Examples:\n"
      "  velmor-cli library list\n"
      "  velmor-cli library add ~/templates/autumn --name Autumn\n"
      "  velmor-cli library remove Autumn\n");
  return parser;
}

// Prints one line per template, with a tab between the name and the rest. The vectors
// `templateNames`, `templateFiles` and `previews` run in parallel: index i means the same template
// in all three, and Count() bounds them.
int List(const CTTempLibrary& library) {
  std::printf("%d template%s in %s\n", library.Count(), library.Count() == 1 ? "" : "s",
              library.LibraryFolderPath().c_str());
  for (int i = 0; i < library.Count(); ++i) {
    const CTTempPrevData& preview = library.previews[i];
    std::printf("%s\t%s%s%s\n", library.templateNames[i].c_str(), library.templateFiles[i].c_str(),
                preview.hasAlbumTitle ? ", album title" : "", preview.hasLargePreview ? ", large page" : "");
  }
  return kExitSuccess;
}

// The folder's own name, also when it is written with a trailing "/".
std::string FolderName(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // The loop has removed the trailing slashes by now, so "templates/autumn//" is looked up as
  // "templates/autumn" and gives "autumn". A lone "/" is left as it is, because the loop stops at
  // one character.
  return FileNameOf(folder);
}

// Inspects the folder first, which fills `candidate`, and hands that to the library together with
// the preview picture. Either step failing ends the command with the failure status; no message is
// printed here for that, since both steps are given the prompter to speak through.
int Add(CTTempLibrary& library, const std::string& folder, const std::string& name, TerminalPrompter& prompter) {
  TemplateCandidate candidate;
  if (!InspectTemplateFolder(folder, candidate, prompter)) return kExitFailure;
  CxImage rendering;
  // The result of loading is not tested because a template folder may come without a preview.png;
  // the adding goes on with whatever `rendering` then holds.
  rendering.Load(JoinPath(folder, kTemplatePreviewFile), kFormatPng);
  std::vector<std::string> links;
  // `links` collects the symbolic links that were passed over, so they can be listed once the
  // template is in.
  if (!AddTemplateToLibrary(library, candidate, name, rendering, prompter, &links)) return kExitFailure;
  std::printf("Added %s as \"%s\"\n", candidate.TemplatePath().c_str(), name.c_str());
  for (const std::string& link : links) std::printf("Passed over the symbolic link %s\n", link.c_str());
  // The template has been added at this point, yet any problem told on the way still turns the
  // exit status into a failure, so a script can notice it.
  return prompter.ProblemsTold() == 0 ? kExitSuccess : kExitFailure;
}

// Looks the name up first because the removal works by index; a negative index means that there is
// no such template. As in Add, a problem told during a removal that went through still yields the
// failure status.
int Remove(CTTempLibrary& library, const std::string& name, TerminalPrompter& prompter) {
  const int index = library.Find(name);
  if (index < 0) {
    ReportProblem("the library has no template named \"" + name + "\"");
    return kExitFailure;
  }
  if (!RemoveTemplateFromLibrary(library, index, prompter)) return kExitFailure;
  std::printf("Removed \"%s\"\n", name.c_str());
  return prompter.ProblemsTold() == 0 ? kExitSuccess : kExitFailure;
}

}  // namespace

// Checks the whole command line before it touches the library, then hands over to List, Add or
// Remove. The problems found are gathered in the parser and tested once, and BadArguments prints
// the first of them.
int RunLibraryCommand(const std::vector<std::string>& arguments) {
  ArgumentParser parser = MakeParser();
  if (auto status = ParseArguments(parser, arguments)) return *status;
  const std::vector<std::string>& operands = parser.Operands();
  const std::string action = operands.empty() ? "" : operands.front();
  // The count includes the sub-command word itself: "list" alone is 1, "add FOLDER" and "remove
  // NAME" are 2. So "add a b" has 3 operands and is refused.
  const size_t expected = action == "list" ? 1 : 2;
  // An unknown word is dealt with before the operand count, since the expected count means
  // something for the three known words only. Past this check, operands[1] exists whenever the
  // action is add or remove.
  if (action != "list" && action != "add" && action != "remove") {
    parser.Fail(action.empty() ? "give a sub-command: list, add or remove" : "unknown sub-command '" + action + "'");
  } else if (operands.size() != expected) {
    parser.Fail(action == "list" ? "list takes no operands" : action + " takes exactly one operand");
  }
  if (parser.Has("name") && action != "add") parser.Fail("--name belongs to add");
  if (parser.Failed()) return BadArguments(parser);

  // Opening the library may install the bundled templates into the data folder, so it waits until
  // the arguments have proved valid.
  CTTempLibrary library(DataFolder());
  if (!OpenLibrary(library)) return kExitFailure;
  TerminalPrompter prompter(stderr, parser.Has("yes"));
  if (action == "list") return List(library);
  // Without --name the template takes the folder's own name, so "add ~/templates/autumn/" stores
  // it as "autumn".
  if (action == "add") return Add(library, operands[1], parser.Text("name", FolderName(operands[1])), prompter);
  return Remove(library, operands[1], prompter);
}

}  // namespace velmor::cli
