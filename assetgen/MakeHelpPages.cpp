// Build-time tool: writes the help pages of the program folder ("html/help/"): the table of
// contents, the search page and one page per topic of the context-help table with its text of
// the user's guide, so that every topic F1 or the Help menu asks for has its page.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "assetgen/HelpPageTexts.h"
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
    list += "<li><a href=\"" + std::to_string(t.topic) + ".html\">" + escaped(t.title) + "</a>" +
            (alphabetical ? std::string() : ": " + escaped(t.text)) + "</li>\n";
  return list + "</ul>\n";
}

// The contents in the order a new player reads them: a game at the table first, then the tools,
// online play and the settings.
std::vector<sHelpTopic> inGuideOrder(const std::vector<sHelpTopic>& topics) {
  static const char* const kFirst[] = {"Getting started", "Playing a game", "How to play", "Scores",
                                       "Setting up a deal", "Showing the hands", "Reviewing a deal"};
  std::vector<sHelpTopic> ordered;
  for (const char* title : kFirst)
    for (const sHelpTopic& t : topics)
      if (std::string(t.title) == title) ordered.push_back(t);
  for (const sHelpTopic& t : topics)
    if (std::find_if(ordered.begin(), ordered.end(), [&](const sHelpTopic& o) { return o.topic == t.topic; }) ==
        ordered.end())
      ordered.push_back(t);
  return ordered;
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
  bool ok = write(folder + "contents.html",
                  page("Contents", "<p>The Vivaze Tavik 29 user's guide. F1 in a dialog or on a menu entry opens "
                                   "its page.</p>\n" +
                                       topicList(inGuideOrder(topics), false)));
  ok = write(folder + "search.html", page("Topics from A to Z", topicList(topics, true))) && ok;
  for (const sHelpTopic& t : topics) {
    const std::string body = HelpPageBody(t.topic);
    if (body.empty()) {
      std::fprintf(stderr, "the help topic \"%s\" has no page text\n", t.title);
      ok = false;
    }
    ok = write(folder + std::to_string(t.topic) + ".html",
               page(t.title, body + "\n<p><a href=\"contents.html\">Contents</a></p>\n")) &&
         ok;
  }
  return ok ? 0 : 1;
}
