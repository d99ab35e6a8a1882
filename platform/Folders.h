#pragma once
// Where the program finds its folders and how it handles files, in place of the Windows folders
// and file attributes. Every folder text returned here ends with "/", or is empty when it cannot
// be found.

#include <string>

// The user's configuration folder: $XDG_CONFIG_HOME, else $HOME/.config.
std::string UserConfigFolder();
// The user's application-data folder (the parent of the program's data folder):
// $XDG_DATA_HOME, else $HOME/.local/share.
std::string UserDataRootFolder();
// The program's own data folder (pictures, sounds, default pair profiles): the folder named by
// $VIVAZE_PROGRAM_DIR when it is set, else "share/vivaze-tavik-29/" beside the folder of the
// running program (the install location, or the build tree).
std::string ProgramDataFolder();
// The environment variable that overrides ProgramDataFolder (tests, a moved installation).
inline constexpr const char* kProgramFolderVariable = "VIVAZE_PROGRAM_DIR";

// "/" appended unless the text already ends with one (an empty text stays empty).
std::string WithTrailingSeparator(const std::string& folder);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// A read-only file is one with no write permission bit at all (owner, group, others): the
// program's default pair profiles are shipped so.
bool IsReadOnlyFile(const std::string& path);
// Clears every write permission bit; false when the file is missing or the change failed.
bool MakeFileReadOnly(const std::string& path);
// Creates the folder (not its parents); true when it exists afterwards.
bool CreateFolder(const std::string& path);
// Creates the folder and every missing folder above it; true when it exists afterwards.
bool CreateFolderPath(const std::string& path);
bool RemoveFile(const std::string& path);
// Renames, replacing the target when it exists.
bool RenameFile(const std::string& from, const std::string& to);

// Reads the whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& text);
// Writes the text to a temporary file in the same folder and renames it over the path, so the
// old file stays whole until the new one is complete. False (old file untouched) on any failure;
// a read-only target is refused. A symbolic link is followed: the file it names is the one
// replaced and the link stays. Anything but a regular file (a folder, a device, a pipe) is
// refused.
// A save killed before its rename leaves its temporary file ("<name>.tmp-" and six letters or
// digits); each later successful write removes such files of this user from the folder it wrote
// to, once they are older than any save takes.
bool WriteFileAtomically(const std::string& path, const std::string& text);
inline constexpr long kStaleTemporarySeconds = 15 * 60;
// True for a name of the temporary files above.
bool IsAtomicWriteTemporaryName(const std::string& name);

// A name that does not exist yet beside `path`: path + ".unreadable", then ".unreadable-2", ...
std::string FreeSideName(const std::string& path, const std::string& suffix);
