#pragma once
// The program's string table: texts looked up by numeric id. The texts live in strings/*.txt.

#include <string>

// The text of the id, or the empty string when the table has no such id.
std::string LoadResourceString(unsigned int id);
