#pragma once
// The context-help table: which page of the help file answers F1 on a menu entry or in a
// dialog. Help ids are 0x10000 + command for a menu entry and 0x20000 + dialog template for a
// dialog; a topic is the help id of the entry or dialog that stands for its group. Plain C++:
// the program data generator writes one page per topic from it.

#include <string>
#include <vector>

constexpr int kMenuHelpBase = 0x10000;
constexpr int kDialogHelpBase = 0x20000;

// The help file's requests: its table of contents, its search page, a topic's page.
enum : int { HELP_CONTENTS = 1, HELP_SEARCH = 3, HELP_TOPIC = 15 };

struct sHelpRequest {
  int request = HELP_CONTENTS;
  int topic = 0;
};

struct sHelpTopic {
  int topic;
  const char* title;
  const char* text;  // what the page says, in a sentence or two
};

// Every topic the table maps onto.
const std::vector<sHelpTopic>& HelpTopics();

// The request for a help id; the Vivaze Challenges mode changes the topic of the two lists
// the challenges are chosen from. An id outside the table asks for the table of contents.
sHelpRequest ContextHelpRequest(int helpId, bool challengesMode);

struct sDialogTemplate {
  const char* className;
  int dialogTemplate;
};

// The dialog template of each dialog class of the program.
const std::vector<sDialogTemplate>& DialogTemplates();
// The template of a class by its name; 0 when it has none.
int DialogTemplateOf(const std::string& className);
