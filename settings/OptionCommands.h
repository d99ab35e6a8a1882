#pragma once
// The main frame's settings commands: Gameplay Settings, the appearance commands of the View
// menu (card faces, card size, colours), option sets, Save Options on Exit, Sound On/Off,
// Reset Factory Settings, Load Score, the help window, the web pages and Check for Update. The
// program installs them once; tests answer the windows through the hooks.

#include <functional>
#include <memory>
#include <string>

class CGameplaySheet;
class CMainFrame;
class CPageFetcher;
class CTavik15Doc;
class CTavikView;
struct sGuiData;
struct sUpdateCheck;

struct sOptionWindows {
  // Each unset hook runs the real window.
  std::function<int(CGameplaySheet&)> m_RunGameplaySheet;
  // A file to open or save (kind of folder, open, extension, filter); empty: cancelled.
  std::function<std::string(int kind, bool open, const std::string& extension, const std::string& filter)> m_ChooseFile;
  // A colour for the initial one (0x00BBGGRR); -1: cancelled.
  std::function<int(int initial)> m_ChooseColour;
  std::function<void(const std::string& text)> m_Notice;
  std::function<bool(const std::string& question)> m_AskYesNo;
  // Opens a web page or a program by its path (the shell's "open"); the help pages have a
  // window of the program's own.
  std::function<void(const std::string& path)> m_Open;
  // The update check's way to the server (unset: the display settings' server, none when empty).
  std::function<std::unique_ptr<CPageFetcher>()> m_MakeFetcher;
  std::function<void()> m_Maximise;
};

void InstallOptionCommands(CTavik15Doc& doc, CMainFrame& frame, CTavikView& view, sOptionWindows windows = {});

// The server of the display settings, when one is set; null otherwise (nothing is asked).
std::unique_ptr<CPageFetcher> MakeUpdateFetcher(const sGuiData& gui);

// The help file's topic pages: the table of contents, the search page, or a topic's page.
std::string HelpPagePath(const std::string& programFolder, int request, int topic);
