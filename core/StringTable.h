#pragma once
// The program's string table: texts looked up by numeric id. The texts live in strings/*.txt.

#include <string>
#include <vector>

// The text of the id, or the empty string when the table has no such id.
std::string LoadResourceString(unsigned int id);

// Every id of the embedded table in file order, one entry per text line (a repeated id appears
// more than once). The table keeps the first text of a repeated id; this lets a check find them.
std::vector<unsigned int> StringTableIdsInOrder();
