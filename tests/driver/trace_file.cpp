/*
 * Rereads the trace file on every call and splits it into complete lines; counting, waiting and
 * the text dump all build on that split. Nothing is cached, so each poll in WaitForLine sees
 * whatever has been written since the last one.
 */
#include "tests/driver/trace_file.h"

#include "tests/driver/files.h"
#include "tests/driver/paths.h"

namespace driver {

TraceFile::TraceFile() : path_(FreshFilePath(L"trace.txt")) {}

std::vector<std::string> TraceFile::Lines() const {
  std::string text = ReadWholeFile(path_);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A line still being written has no end yet: left for the next read.
    if (end == std::string::npos) break;
    std::string line = text.substr(start, end - start);
    // Dropping a trailing CR makes CRLF and LF lines compare equal.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

size_t TraceFile::Count(const std::string& line) const {
  size_t n = 0;
  for (const std::string& l : Lines())
    if (l == line) ++n;
  return n;
}

bool TraceFile::WaitForLine(const std::string& line, Millis timeout, size_t times) const {
  // Each poll rereads and recounts the whole file.
  return WaitUntil([&] { return Count(line) >= times; }, timeout);
}

std::string TraceFile::Text() const {
  std::string all;
  for (const std::string& l : Lines()) all += l + "\n";
  return all;
}

}  // namespace driver
