// Build-time tool: writes the default data files of the program folder from our own tables.
//   vivaze_make_program_data <program folder>
// The default pair profiles go to "PairProfiles/" without write permission, which marks them
// as the program's defaults: the game never overwrites or deletes them.

#include <cstdio>
#include <sstream>
#include <string>

#include "document/DefaultProfiles.h"
#include "platform/Folders.h"
#include "profile/PairProfileSections.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = WithTrailingSeparator(argv[1]);
  const std::string profiles = folder + "PairProfiles/";
  if (!CreateFolder(folder) || !CreateFolder(profiles)) {
    std::fprintf(stderr, "cannot create %s\n", profiles.c_str());
    return 1;
  }
  for (const sDefaultProfile& d : DefaultPairProfiles()) {
    const std::string path = profiles + d.m_Name + ".kvp";
    std::ostringstream text;
    WritePairProfileSections(text, d.m_Profile);
    // A read-only file from an earlier build is replaced: removing needs only the folder's
    // write permission.
    if (FileExists(path)) RemoveFile(path);
    if (!WriteFileAtomically(path, text.str()) || !MakeFileReadOnly(path)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
