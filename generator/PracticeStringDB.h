#pragma once
// The convention-practice text table of one language: numbered texts in double quotes, read
// from the file on every lookup.
//
// The file is a stream of words. An entry is a word beginning with a digit (its leading digits
// are the number) followed by its text: words from one beginning with a double quote to one
// ending with it. Inside a text, backslash-n and backslash-t stand for a line break and a tab;
// the blanks and line ends between its words are kept as they stand. Words outside entries, and
// numbers inside texts, are no entry numbers.

#include <string>

class CPracticeStringDB {
 public:
  explicit CPracticeStringDB(std::string path) : m_path(std::move(path)) {}

  // The text of the first entry numbered id; empty when there is none, when its closing quote
  // never comes, or when the file cannot be read.
  std::string mGetString(const int& id) const;

 private:
  std::string m_path;
};
