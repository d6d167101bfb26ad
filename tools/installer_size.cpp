// How many bytes of a Windows program are not its embedded files.
//   installer_size PROGRAM LIST
// LIST names the embedded files, one path a line. Each must be found byte for
// byte in PROGRAM; prints the program's sections, the embedded total and the
// rest.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Reads the whole file; an empty file loads as an empty vector and still counts as read.
bool Load(const std::string& path, Bytes& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Little-endian read of size bytes. For example, 4D 5A read with size 2 gives 0x5A4D. b.at throws
// std::out_of_range past the end.
uint32_t Read(const Bytes& b, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | b.at(at + i);
  return value;
}

struct Section {
  std::string name;
  // The bytes the section takes in the file (SizeOfRawData), which may differ from its size in
  // memory.
  uint32_t rawSize;
};

// Section names longer than eight bytes are "/offset" into the string table.
std::string SectionName(const Bytes& b, size_t header, size_t stringTable) {
  std::string name(reinterpret_cast<const char*>(&b[header]), 8);
  // Cuts at the first NUL; a name filling all eight bytes has none.
  name.resize(name.find('\0') == std::string::npos ? 8 : name.find('\0'));
  if (name.size() > 1 && name[0] == '/' && stringTable) {
    // For example, "/4" names the NUL-terminated string 4 bytes into the COFF string table.
    // Without a symbol table the short form is kept.
    size_t at = stringTable + std::stoul(name.substr(1));
    name.clear();
    while (at < b.size() && b[at]) name += static_cast<char>(b[at++]);
  }
  return name;
}

bool ReadSections(const Bytes& b, std::vector<Section>& sections) {
  if (b.size() < 64 || b[0] != 'M' || b[1] != 'Z') return false;
  // e_lfanew at 0x3C gives the offset of the signature PE\0\0, which reads little-endian as
  // 0x4550.
  size_t pe = Read(b, 0x3C, 4);
  if (pe + 24 > b.size() || Read(b, pe, 4) != 0x4550) return false;
  size_t fileHeader = pe + 4;
  uint32_t count = Read(b, fileHeader + 2, 2);
  uint32_t symbols = Read(b, fileHeader + 8, 4);
  uint32_t symbolCount = Read(b, fileHeader + 12, 4);
  // The string table follows the symbol table, whose entries are 18 bytes each.
  size_t stringTable = symbols ? symbols + symbolCount * 18 : 0;
  // Section headers follow the 20-byte file header and the optional header, whose size is at
  // offset 16.
  size_t first = fileHeader + 20 + Read(b, fileHeader + 16, 2);
  for (uint32_t i = 0; i < count; ++i) {
    // Each section header is 40 bytes, with SizeOfRawData at offset 16.
    size_t header = first + i * 40;
    if (header + 40 > b.size()) return false;
    sections.push_back({SectionName(b, header, stringTable), Read(b, header + 16, 4)});
  }
  return true;
}

// Where `file` lies in `program` outside the ranges already claimed; npos if nowhere.
size_t Find(const Bytes& program, const Bytes& file, const std::vector<std::pair<size_t, size_t>>& claimed) {
  std::boyer_moore_horspool_searcher searcher(file.begin(), file.end());
  for (auto from = program.begin();;) {
    auto found = std::search(from, program.end(), searcher);
    if (found == program.end()) return std::string::npos;
    size_t at = static_cast<size_t>(found - program.begin());
    bool overlaps = std::any_of(claimed.begin(), claimed.end(),
                                [&](const auto& range) { return at < range.second && range.first < at + file.size(); });
    if (!overlaps) return at;
    // The search resumes one byte past the hit, so overlapping occurrences are tried too. Two
    // identical listed files therefore need two separate copies in the program.
    from = found + 1;
  }
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "installer_size: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: installer_size PROGRAM LIST");
  Bytes program;
  if (!Load(argv[1], program)) return Fail(std::string("cannot read ") + argv[1]);
  std::vector<Section> sections;
  if (!ReadSections(program, sections)) return Fail(std::string(argv[1]) + " is not a PE file");
  std::ifstream list(argv[2]);
  if (!list) return Fail(std::string("cannot read ") + argv[2]);

  std::vector<std::pair<size_t, size_t>> claimed;
  size_t embedded = 0;
  for (std::string path; std::getline(list, path);) {
    if (path.empty()) continue;
    Bytes file;
    if (!Load(path, file)) return Fail("cannot read " + path);
    // An empty file is skipped: it adds no bytes, and a zero-length range would claim nothing.
    if (file.empty()) continue;
    size_t at = Find(program, file, claimed);
    if (at == std::string::npos) return Fail(path + " is not embedded in " + argv[1]);
    // The claimed range is half-open, [at, at + size).
    claimed.emplace_back(at, at + file.size());
    embedded += file.size();
  }

  std::printf("%s: %zu bytes\n", argv[1], program.size());
  std::printf("sections (bytes in the file):");
  for (const Section& s : sections) std::printf(" %s %u", s.name.c_str(), s.rawSize);
  std::printf("\nembedded data: %zu files, %zu bytes\n", claimed.size(), embedded);
  // Claimed ranges are disjoint and lie inside the program, so embedded never exceeds its size.
  std::printf("installer bytes beyond the embedded data: %zu\n", program.size() - embedded);
  return 0;
}
