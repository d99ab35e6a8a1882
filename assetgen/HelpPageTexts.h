#pragma once
// The help pages' texts: for each topic of the context-help table, what the screen or dialog is
// for and how to use it, as HTML for the body of its page.

#include <string>

// The body of the topic's page; empty for a topic without a text of its own.
std::string HelpPageBody(int topic);
