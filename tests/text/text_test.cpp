// Tests of tenths, number reading and writing, line reading, code page and file writing.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"
#include "text/code_page.h"
#include "text/file_io.h"
#include "text/line_reader.h"
#include "text/numbers.h"
#include "text/tenths.h"

namespace lq {
namespace {

// Checks the text layer from single values up to whole files: tenths and numbers, splitting into
// lines, code page conversion, then reading and writing on disk. Most tests run a table of cases
// through one function, with SCOPED_TRACE naming the case that failed. The file tests each work in
// a TempFolder of their own and compare both the outcome and the error number.
TEST(Tenths, SumsAreExactAndPrintShortest) {
  Tenths score = Tenths::FromTenths(51);
  score += Tenths::FromTenths(1);
  EXPECT_EQ(score, Tenths::FromTenths(52));
  EXPECT_EQ(FormatTenths(score), "5.2");
  // Whole values print without a fraction, so 50 tenths is "5". For -4 the whole part is 0, which
  // has no sign, so the minus must come from the value itself. Each text must also parse back to
  // the same raw tenths.
  struct Case { int32_t tenths; const char* text; } cases[] = {
      {50, "5"}, {124, "12.4"}, {4, "0.4"}, {-4, "-0.4"}, {0, "0"}, {10000, "1000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatTenths(Tenths::FromTenths(c.tenths)), c.text);
    Tenths back;
    ASSERT_TRUE(ParseTenths(c.text, back));
    EXPECT_EQ(back.Raw(), c.tenths);
  }
}

TEST(Numbers, PlainNumberForms) {
  // Blanks may surround a number but not split it, and a point may end it but not stand alone.
  // Exponents, hex and decimal commas are refused.
  struct Case { const char* text; bool number; } cases[] = {
      {"5", true},   {" 3 ", true}, {"12 ", true}, {"-1.5", true}, {"12.", true}, {"+4", true},
      {"3 1", false}, {"", false},  {"  ", false}, {"abc", false}, {"1e5", false}, {".", false},
      {"0x10", false}, {"1,5", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsPlainNumber(c.text), c.number);
  }
}

TEST(Numbers, Int16ReadingRoundsAndChecksRange) {
  // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A number out of range, such
  // as 32768, is error 6, and text that is no plain number is error 13. "1e9" gives 13 and not 6,
  // because its form already fails.
  struct Case { const char* text; bool ok; int value; int error; } cases[] = {
      {"2", true, 2, 0},        {" 2 ", true, 2, 0},   {"2.5", true, 2, 0},  {"3.5", true, 4, 0},
      {"-32768", true, -32768, 0}, {"32767", true, 32767, 0}, {"32768", false, 0, 6},
      {"= 2", false, 0, 13},    {"", false, 0, 13},    {"1e9", false, 0, 13}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    int16_t value = 0;
    // Starts at a value no case expects, so a successful read must set it to 0 itself.
    int error = -1;
    EXPECT_EQ(ParseInt16(c.text, value, error), c.ok);
    EXPECT_EQ(error, c.error);
    if (c.ok) {
      EXPECT_EQ(value, c.value);
    }
  }
}

TEST(Numbers, FieldsHaveSignPositionAndTrailingBlank) {
  // A number that is not negative has a blank where the minus would stand, so 2 becomes " 2 " and
  // -120 becomes "-120 ".
  EXPECT_EQ(NumberField(int64_t{2}), " 2 ");
  EXPECT_EQ(NumberField(int64_t{-120}), "-120 ");
  EXPECT_EQ(NumberField(Tenths::FromTenths(124)), " 12.4 ");
  EXPECT_EQ(NumberField(Tenths::FromTenths(-5)), "-0.5 ");
}

TEST(LineReader, EndingsAndEndOfText) {
  // A break at the end of the text opens no further line, but two breaks in a row give an empty
  // one. A lone \r splits only when loneCr is set, and a lone \n stays in the line even then.
  struct Case { const char* text; bool loneCr; std::vector<std::string> lines; } cases[] = {
      {"A\r\nB\r\n", false, {"A", "B"}},
      {"A\r\nB", false, {"A", "B"}},
      {"A\r\n\r\nB", false, {"A", "", "B"}},
      {"A\rB\r\nC", false, {"A\rB", "C"}},
      {"A\rB\r\nC", true, {"A", "B", "C"}},
      {"A\nB", true, {"A\nB"}},
      {"", false, {}},
      {"\r\n", false, {""}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    LineReader reader(c.text, c.loneCr);
    std::vector<std::string> lines;
    std::string line;
    while (reader.ReadLine(line)) lines.push_back(line);
    EXPECT_EQ(lines, c.lines);
  }
}

TEST(CodePage, RoundTripsEverySingleByte) {
  std::string all;
  // Includes the five bytes that Windows-1252 leaves undefined, such as 0x81; they too must come
  // back unchanged.
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
  // One byte can become two or three: 0xA0 turns into C2 A0, and the euro sign 0x80 into E2 82 AC.
  EXPECT_EQ(Cp1252ToUtf8("\xA0\xB0\x80"), "\xC2\xA0\xC2\xB0\xE2\x82\xAC");
  EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?");  // outside the code page
}

TEST(CodePage, LowersEveryCapitalOfTheCodePage) {
  struct Case { const char* name; unsigned char upper, lower; } pairs[] = {
      {"A", 'A', 'a'}, {"Z", 'Z', 'z'}, {"\u00C0", 0xC0, 0xE0}, {"\u00C9", 0xC9, 0xE9},
      {"\u00D6", 0xD6, 0xF6}, {"\u00D8", 0xD8, 0xF8}, {"\u00DE", 0xDE, 0xFE}, {"\u0160", 0x8A, 0x9A},
      {"\u0152", 0x8C, 0x9C}, {"\u017D", 0x8E, 0x9E}, {"\u0178", 0x9F, 0xFF},
  };
  int capitals = 0;
  for (const auto& c : pairs) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LowerCp1252(static_cast<char>(c.upper)), static_cast<char>(c.lower));
    EXPECT_EQ(LowerCp1252(static_cast<char>(c.lower)), static_cast<char>(c.lower));
  }
  // Every other byte stays: the sign \u00D7, \u00DF, \u00F7, \u00B5, the euro sign, digits.
  for (int c = 0; c < 256; ++c) {
    if (LowerCp1252(static_cast<char>(c)) != static_cast<char>(c)) ++capitals;
  }
  // 26 are A to Z and 30 are 0xC0 to 0xDE, which is 31 places less the multiplication sign 0xD7.
  // The last 4 are 0x8A, 0x8C, 0x8E and 0x9F, which lie outside those ranges.
  EXPECT_EQ(capitals, 26 + 30 + 4);
  // '@' and '[' are the neighbours of A and Z, so a range one too wide shows up here.
  for (int c : {0xD7, 0xDF, 0xF7, 0xB5, 0x80, 0x9A, int{'5'}, int{'@'}, int{'['}}) {
    EXPECT_EQ(LowerCp1252(static_cast<char>(c)), static_cast<char>(c)) << c;
  }
  EXPECT_EQ(LowerCp1252(std::string("\xC9VA \x8C" "UVRE")), "\xE9va \x9Cuvre");
}

TEST(FileIo, WholeWriteReplacesTheOldFileEveryTime) {
  test::TempFolder folder;
  std::string path = folder.Write("a.txt", "old");
  FileError error;
  ASSERT_TRUE(WriteFileWhole(path, "new", error));
  ASSERT_TRUE(WriteFileWhole(path, "newer", error)) << error.Description;  // the second save too
  EXPECT_EQ(folder.Read("a.txt"), "newer");
  // No temporary file may stay behind beside the saved one.
  EXPECT_FALSE(folder.Exists("a.txt.tmp~"));
}

TEST(FileIo, AFolderIsNoFileToRead) {
  test::TempFolder folder;
  std::string bytes;
  FileError error;
  EXPECT_FALSE(ReadWholeFile(folder.Path(), bytes, error));
  // The path exists, so the number must differ from 53, which stands for a missing file.
  EXPECT_EQ(error.Number, 75);
}

TEST(FileIo, AFileOverTheLimitIsRefusedNamingTheLimit) {
  test::TempFolder folder;
  const std::string path = folder.File("big.txt");
  struct Case {
    // A limit of 0 in this table means the call without a limit argument. The limit itself is
    // still allowed: 1024 bytes pass at 1024, and 1025 do not.
    size_t size, limit;
    const char* description;  // empty: read whole
  } cases[] = {
      {1024, 1024, ""},
      {1025, 1024, "File is too large: the limit is 1 KB"},
      {101, 100, "File is too large: the limit is 100 bytes"},
      {(64u << 20) + 1, 0, "File is too large: the limit is 64 MB"},  // the readers' limit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    // Creates the file or empties it, since resize_file needs one that exists.
    folder.Write("big.txt", "");
    std::filesystem::resize_file(path, c.size);  // sparse: quick to make
    std::string bytes;
    FileError error;
    bool read = c.limit == 0 ? ReadWholeFile(path, bytes, error) : ReadWholeFile(path, bytes, error, c.limit);
    EXPECT_EQ(read, *c.description == '\0');
    // A refused read must leave no partial content behind.
    EXPECT_EQ(bytes.size(), read ? c.size : 0u);
    EXPECT_EQ(error.Description, c.description);
    EXPECT_EQ(error.Number, read ? 0 : 7);
  }
}

TEST(FileIo, MissingFileIsNumber53) {
  test::TempFolder folder;
  std::string bytes;
  FileError error;
  EXPECT_FALSE(ReadWholeFile(folder.File("none.txt"), bytes, error));
  EXPECT_EQ(error.Number, 53);
  EXPECT_EQ(error.Description, "File not found");
}

}  // namespace
}  // namespace lq
