// Build-time tool: writes the help pages of the program folder ("html/help/"): the table of
// contents, the search page and one page per topic of the context-help table, so that every
// topic F1 or the Help menu asks for has its page.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "settings/ContextHelpTable.h"

namespace {

std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

std::string page(const std::string& title, const std::string& body) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head><meta charset=\"utf-8\"><title>" + escaped(title) +
         " - Vivaze Tavik 29 Help</title></head>\n<body>\n<h1>" + escaped(title) + "</h1>\n" + body +
         "</body>\n</html>\n";
}

std::string topicList(std::vector<sHelpTopic> topics, bool alphabetical) {
  if (alphabetical)
    std::sort(topics.begin(), topics.end(),
              [](const sHelpTopic& a, const sHelpTopic& b) { return std::string(a.title) < b.title; });
  std::string list = "<ul>\n";
  for (const sHelpTopic& t : topics)
    list += "<li><a href=\"" + std::to_string(t.topic) + ".html\">" + escaped(t.title) + "</a></li>\n";
  return list + "</ul>\n";
}

bool write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (out) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <program data folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/html/help/";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::vector<sHelpTopic>& topics = HelpTopics();
  bool ok = write(folder + "contents.html", page("Contents", topicList(topics, false)));
  ok = write(folder + "search.html", page("Topics from A to Z", topicList(topics, true))) && ok;
  for (const sHelpTopic& t : topics)
    ok = write(folder + std::to_string(t.topic) + ".html",
               page(t.title, "<p>" + escaped(t.text) + "</p>\n<p><a href=\"contents.html\">Contents</a></p>\n")) &&
         ok;
  return ok ? 0 : 1;
}
