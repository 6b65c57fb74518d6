// A small stand-in for libFuzzer: feeds a target seeded random and structured inputs, so that
// every fuzz target runs briefly in CI with any compiler. Usage: fuzz_x [iterations] [files...]
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// Pieces that the readers look for, so random inputs reach past their first checks.
const char* const kPieces[] = {
    "\r\n", "\r", "\n", "[", "]", "=", "\"", ",", "%", " ", "0", "7", "-", "99999", "[Settings]",
    "[settings]", "Delay=", "Auto=", "Left=", "Top=", "OnTop=", "TieBreaker=", "Scoring=",
    "PrizeFile=", "MacroFile=", "[Substitutions]", "%sub1%=", "[Macro 1 ]", "[macro  21]",
    "[End Macros]", "[Prizes]", "[Game Prizes]", "\"\",\"\"", "\"Ring\",\"Mira\"", "ESP from ",
    "ESP from Ann: ", "*", " 3 11", "*** Get Ready for Game 1 of 9 ***",
    "---   Lexi Quarry by Zentak   ---", "Question 1", "++++++++++++", "************", "Delete ",
    "Raffle 1", "True", "False", "LQ ", "\x00", "\xff", "\xa0"};

std::string Generate(std::mt19937& rng) {
  std::string out;
  int parts = static_cast<int>(rng() % 64);
  for (int i = 0; i < parts; ++i) {
    switch (rng() % 3) {
      case 0: out += kPieces[rng() % (sizeof kPieces / sizeof kPieces[0])]; break;
      case 1: out += static_cast<char>(rng() % 256); break;
      default: out += std::string(rng() % 40, static_cast<char>('A' + rng() % 26)); break;
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  int iterations = argc > 1 ? std::atoi(argv[1]) : 1000;
  std::vector<std::string> inputs;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    inputs.push_back(ss.str());
  }
  inputs.push_back("");
  inputs.push_back(std::string(1 << 20, 'A'));  // one long line without an ending
  std::mt19937 rng(12345);
  for (const auto& input : inputs) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  }
  for (int i = 0; i < iterations; ++i) {
    std::string input = Generate(rng);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  }
  return 0;
}
