// libFuzzer entry point for wizard settings files: loads the input into the records of the
// three wizards, makes each wizard's run settings from them as its Finish and preview do, and
// checks that storing and loading again gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "album/RunSettingsWrites.h"
#include "core/Archive.h"
#include "wizards/CTSerialWizard.h"

namespace {

std::vector<uint8_t> Stored(velmor::CTSerialWizard& file) {
  velmor::Archive archive = velmor::Archive::ForStoring();
  file.Serialize(archive);
  return archive.Bytes();
}

void MakeRunSettings(const velmor::SimpleWizardRecords& simple, const velmor::TableWizardRecords& table,
                     const velmor::TagWizardRecords& tag) {
  const velmor::AlbumRunSettings runs[] = {velmor::SimpleRunSettings(simple.simple), velmor::TableRunSettings(table),
                                           velmor::TagRunSettings(tag)};
  (void)runs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  velmor::SimpleWizardRecords simple;
  velmor::TableWizardRecords table;
  velmor::TagWizardRecords tag;
  velmor::CTSerialWizard file(simple, table, tag);
  velmor::Archive archive = velmor::Archive::ForLoading(std::vector<uint8_t>(data, data + size));
  const bool loaded = file.Serialize(archive);
  MakeRunSettings(simple, table, tag);
  if (!loaded) return 0;

  const std::vector<uint8_t> first = Stored(file);
  velmor::SimpleWizardRecords simpleAgain;
  velmor::TableWizardRecords tableAgain;
  velmor::TagWizardRecords tagAgain;
  velmor::CTSerialWizard again(simpleAgain, tableAgain, tagAgain);
  velmor::Archive reread = velmor::Archive::ForLoading(first);
  if (!again.Serialize(reread) || Stored(again) != first) std::abort();
  return 0;
}
