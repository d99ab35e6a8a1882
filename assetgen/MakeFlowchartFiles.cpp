// Build-time tool: writes the flowchart viewer's chart files from the charts' own node tables.
//   vivaze_make_flowchart_files <chart folder>
// One file "<id>.fv" for every chart of the viewer's table; a chart that is not registered, or
// whose table cannot be drawn, fails the build.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "bidding/ComputeChart.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "viewer/ChartFileWriter.h"
#include "viewer/FlowchartScreen.h"

namespace {

// Searches the viewer's table linearly; an id without an entry there comes back as its own title.
// WriteChartFile receives this function along with the nodes.
std::string titleOf(std::string_view id) {
  for (const sFlowchartTitle& t : FlowchartTable())
    if (id == t.id) return t.title;
  return std::string(id);
}

// Writes to "<path>.new" first and renames it into place, so a failed write leaves an existing
// chart file as it was.
bool writeFile(const std::filesystem::path& path, const std::string& text) {
  const std::filesystem::path temporary = path.string() + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the check below also sees errors that only appear at that
    // point, such as a full disk.
    out.close();
    if (!out) return false;
  }
  std::error_code e;
  std::filesystem::rename(temporary, path, e);
  return !e;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <chart folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code e;
  std::filesystem::create_directories(folder, e);
  // The error code is tested rather than the return value, which is also false when the folder
  // already exists.
  if (e) {
    std::fprintf(stderr, "cannot create %s\n", folder.c_str());
    return 1;
  }
  try {
    InstallBiddingEngine();
    for (const sFlowchartTitle& t : FlowchartTable()) {
      const CComputeChart* chart = CComputeChart::mFind(t.id);
      // An unregistered chart and one without a table both end up as null here, so one check
      // covers both.
      const std::vector<ChartNodeShape>* nodes = chart ? chart->mNodeShapes() : nullptr;
      if (!nodes) {
        std::fprintf(stderr, "the chart %s has no node table\n", t.id);
        return 1;
      }
      const std::string text = WriteChartFile(sChartFileSource{t.id, t.title, nodes, titleOf});
      // A text of exactly the limit still passes. Failing here leaves the charts already written
      // in the folder.
      if (static_cast<long long>(text.size()) > CFlowchartScreen::kMaxChartFileBytes) {
        std::fprintf(stderr, "the chart file of %s is larger than the viewer reads\n", t.id);
        return 1;
      }
      const std::filesystem::path path = folder / (std::string(t.id) + ".fv");
      if (!writeFile(path, text)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
      }
    }
  } catch (const std::exception& x) {
    std::fprintf(stderr, "cannot make the chart files: %s\n", x.what());
    return 1;
  }
  return 0;
}
