// The file object, the whole-file reader and the small string and geometry helpers.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/k_file.h"
#include "engine/k_memory_reader.h"
#include "engine/k_utils.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

// Writes the low byte first by shifting, so the file layout is little-endian whatever the host
// order. The copy into an integer gives access to the bits without breaking aliasing rules.
std::string DoubleBytes(double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, 8);
  std::string out;
  for (int i = 0; i < 8; ++i) out.push_back(char((bits >> (8 * i)) & 0xFF));
  return out;
}

}  // namespace

TEST(KFile, SixModesOpenAndReportTheSize) {
  fs::path dir = MakeTempDir("kfile");
  fs::path path = dir / "data.bin";
  WriteFile(path, "hello world");

  struct Case {
    int mode;
    bool opens;
    long size;  // size seen when opened (write modes truncate first)
  };
  const Case cases[] = {
      {K_FILE_READ, true, 11},         {K_FILE_WRITE, true, 0},
      {K_FILE_APPEND, true, 11},       {K_FILE_WRITE_UPDATE, true, 0},
      {K_FILE_READ_UPDATE, true, 11},  {K_FILE_APPEND_UPDATE, true, 11},
      {0, false, 0},                   {7, false, 0},
  };
  for (const Case& c : cases) {
    // The file is restored for every case because the two write modes empty it, which would spoil
    // the sizes expected later. Modes 0 and 7 lie outside the accepted values and leave the object
    // closed with size 0.
    WriteFile(path, "hello world");
    K_File f(path.c_str(), c.mode);
    EXPECT_EQ(f.IsOpen(), c.opens) << "mode " << c.mode;
    EXPECT_EQ(f.GetSize(), c.size) << "mode " << c.mode;
  }

  // Read mode starts at the beginning after the size was taken.
  WriteFile(path, "hello world");
  K_File reader(path.c_str(), K_FILE_READ);
  char buf[5] = {};
  EXPECT_EQ(reader.Read(buf, 1, 5), 5u);
  EXPECT_EQ(std::string(buf, 5), "hello");

  // Append writes at the end.
  {
    // The inner scope ends the appender's life before the file is read back, so the added byte is
    // not left waiting in a buffer.
    K_File appender(path.c_str(), K_FILE_APPEND);
    EXPECT_EQ(appender.Write("!", 1, 1), 1u);
  }
  EXPECT_EQ(ReadFile(path), "hello world!");
  fs::remove_all(dir);
}

TEST(KFile, MissingFileIsClosedWithSizeZeroAndIgnoresIo) {
  K_File f("/nonexistent-folder/none.bin", K_FILE_READ);
  EXPECT_FALSE(f.IsOpen());
  EXPECT_EQ(f.GetSize(), 0);
  char buf[4];
  EXPECT_EQ(f.Read(buf, 1, 4), 0u);
  EXPECT_EQ(f.Write(buf, 1, 4), 0u);
}

TEST(KMemoryReader, ShortFileGivesTwoDoublesThenZeroAndKeepsPosition) {
  fs::path dir = MakeTempDir("reader");
  fs::path path = dir / "twenty.bin";
  // Two doubles and four letters make 20 bytes, leaving a tail too short for a third double.
  WriteFile(path, DoubleBytes(1.5) + DoubleBytes(-42.25) + "abcd");

  K_MemoryReader r(path.c_str());
  ASSERT_NE(r.GetData(), nullptr);
  EXPECT_EQ(r.GetSize(), 20u);
  EXPECT_EQ(r.ReadDouble(), 1.5);
  EXPECT_EQ(r.ReadDouble(), -42.25);
  // Only 4 bytes remain where 8 are needed, so the result is 0.0 and the position stays at 16. A
  // caller cannot tell this from a stored zero by the value alone.
  EXPECT_EQ(r.ReadDouble(), 0.0);
  EXPECT_EQ(r.ReadDouble(), 0.0);
  EXPECT_EQ(r.GetPosition(), 16u);

  // Bytes: a read that would pass the end copies nothing; 0 bytes always succeed.
  char out[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
  // A read is all or nothing: 5 bytes do not fit in the remaining 4, so neither the buffer nor the
  // position changes, and the tail can still be read afterwards.
  EXPECT_FALSE(r.Read(out, 5));
  EXPECT_EQ(out[0], 'x');
  EXPECT_EQ(r.GetPosition(), 16u);
  EXPECT_TRUE(r.Read(out, 0));
  EXPECT_EQ(r.GetPosition(), 16u);
  EXPECT_TRUE(r.Read(out, 4));
  EXPECT_EQ(std::string(out, 4), "abcd");
  EXPECT_EQ(r.GetPosition(), 20u);
  EXPECT_TRUE(r.Read(out, 0));
  fs::remove_all(dir);
}

TEST(KMemoryReader, MissingFileHasNoDataAndSizeZero) {
  K_MemoryReader r("/nonexistent-folder/none.bin");
  EXPECT_EQ(r.GetData(), nullptr);
  EXPECT_EQ(r.GetSize(), 0u);
  EXPECT_EQ(r.ReadDouble(), 0.0);
  char c;
  EXPECT_FALSE(r.Read(&c, 1));
  EXPECT_FALSE(r.Read(&c, 0));  // nothing to read from
}

TEST(KMemoryReader, FolderIsNotReadAsAFile) {
  fs::path dir = MakeTempDir("reader-dir");
  // On Linux a folder can be opened for reading, so a successful open alone does not prove that
  // there is file data.
  K_MemoryReader r(dir.c_str());
  EXPECT_EQ(r.GetData(), nullptr);
  EXPECT_EQ(r.ReadDouble(), 0.0);
  fs::remove_all(dir);
}

TEST(KMemoryReader, EmptyFileReadsNothing) {
  fs::path dir = MakeTempDir("reader-empty");
  WriteFile(dir / "empty.bin", "");
  K_MemoryReader r((dir / "empty.bin").c_str());
  EXPECT_EQ(r.GetSize(), 0u);
  EXPECT_EQ(r.ReadDouble(), 0.0);
  // The failed read leaves the position at 0.
  EXPECT_EQ(r.GetPosition(), 0u);
  fs::remove_all(dir);
}

TEST(Utils, StrEqualIsByteForByte) {
  EXPECT_TRUE(StrEqual("menu_wnd", "menu_wnd"));
  EXPECT_FALSE(StrEqual("menu_wnd", "menu_wnd "));
  EXPECT_FALSE(StrEqual("menu_wnd", "Menu_wnd"));
  EXPECT_TRUE(StrEqual("", ""));
  // A null argument gives false instead of being dereferenced.
  EXPECT_FALSE(StrEqual(nullptr, "menu_wnd"));
  // These bytes are the lower and upper case of one accented letter in Latin-1, so a comparison
  // that folds case could wrongly match them.
  EXPECT_FALSE(StrEqual("\xE9", "\xC9"));
}

TEST(Utils, PointDistance) {
  EXPECT_FLOAT_EQ(PointDistance(0, 0, 3, 4), 5.0f);
  EXPECT_FLOAT_EQ(PointDistance(3, 4, 0, 0), 5.0f);
  EXPECT_FLOAT_EQ(PointDistance(-1, -1, -1, -1), 0.0f);
}

TEST(Utils, WorkingDirectoryHasNoClosingSeparator) {
  fs::path dir = MakeTempDir("cwd");
  fs::path before = fs::current_path();
  fs::current_path(dir);
  std::string wd = GetWorkingDirectory();
  // The working directory belongs to the whole process, so it is put back before the checks; a
  // failing ASSERT returns early and would otherwise leave later tests in this folder.
  fs::current_path(before);
  // The temporary path may pass through symbolic links, while the system reports the resolved one,
  // so the expected side is made canonical.
  EXPECT_EQ(fs::path(wd), fs::canonical(dir));
  // Stops here on an empty string, because calling back() on one is undefined.
  ASSERT_FALSE(wd.empty());
  EXPECT_NE(wd.back(), '/');
  fs::remove_all(dir);
}
