// SPDX-License-Identifier: GPL-3.0-or-later
// Reading translation catalogues: what msgfmt writes reads back, and a broken file is refused
// with its reason instead of being read past its end.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/words/message_catalog.h"

namespace eng {
namespace {

// A .mo file as msgfmt lays it out: header, the originals' table, the translations' table,
// then the strings, each with its NUL.
std::string moFile(const std::vector<std::pair<std::string, std::string>>& messages, bool bigEndian = false,
                   std::uint32_t revision = 0) {
  std::string out;
  // Appends one 32-bit word byte by byte, whatever the host's own order: 0x950412de goes out as de
  // 12 04 95, or as 95 04 12 de when bigEndian is set.
  const auto word = [&out, bigEndian](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (bigEndian ? 8 * (3 - i) : 8 * i));
  };
  const auto n = static_cast<std::uint32_t>(messages.size());
  // The header is seven words, 28 bytes, and each table entry is two words, a length and an
  // offset. With five messages the translations' table starts at 68 and the strings at 108.
  const std::uint32_t originals = 28, translations = originals + 8 * n;
  std::uint32_t at = translations + 8 * n;
  word(0x950412de);
  word(revision);
  word(n);
  word(originals);
  word(translations);
  // The last two header words are the size and offset of the optional hash table, left out here.
  word(0);
  word(0);
  std::string strings;
  std::vector<std::uint32_t> table;
  // Both sides go through one list, all originals before all translations, so writing it out in
  // order yields the two tables back to back.
  for (int side = 0; side < 2; ++side) {
    for (const auto& m : messages) {
      const std::string& s = side == 0 ? m.first : m.second;
      // The length leaves out the closing NUL but counts a NUL inside the string, which is how a
      // plural pair stays one entry. The offset must be taken before the string is appended.
      table.push_back(static_cast<std::uint32_t>(s.size()));
      table.push_back(at + static_cast<std::uint32_t>(strings.size()));
      strings += s;
      strings += '\0';
    }
  }
  for (std::uint32_t v : table) word(v);
  return out + strings;
}

// The empty original carries the header fields, \x04 parts a context from its message, and an
// inner NUL parts singular from plural. Those strings are joined from pieces because a plain
// literal would end at its first NUL. The broken-file cases rely on "Galaxy" being second and on
// the last translation being empty.
const std::vector<std::pair<std::string, std::string>> kMessages = {
    {"", "Language: fr\nX-Date-Format:  %d/%m/%Y \n"},
    {"Galaxy", "Galaxie"},
    {std::string("object 6/2") + '\x04' + "Earth", "Terre"},
    {std::string("one star") + '\0' + "{count} stars", std::string("une étoile") + '\0' + "{count} étoiles"},
    {"Untranslated", ""},
};

TEST(MessageCatalog, ReadsWhatMsgfmtWrites) {
  for (bool bigEndian : {false, true}) {
    std::string error;
    auto catalog = MessageCatalog::parse(moFile(kMessages, bigEndian), error);
    ASSERT_TRUE(catalog) << error;
    ASSERT_NE(catalog->find("", "Galaxy"), nullptr);
    EXPECT_EQ(*catalog->find("", "Galaxy"), "Galaxie");
    ASSERT_NE(catalog->find("object 6/2", "Earth"), nullptr);
    EXPECT_EQ(*catalog->find("object 6/2", "Earth"), "Terre");
    EXPECT_EQ(catalog->find("", "Earth"), nullptr) << "a context is part of the message";
    ASSERT_NE(catalog->find("", "one star"), nullptr);
    // A plural entry is found by its singular alone and gives only the first translated form.
    EXPECT_EQ(*catalog->find("", "one star"), "une étoile");
    EXPECT_EQ(catalog->find("", "Untranslated"), nullptr) << "an empty translation is none";
    EXPECT_EQ(catalog->headerField("Language"), "fr");
    // The spaces around the value in the header are trimmed.
    EXPECT_EQ(catalog->headerField("X-Date-Format"), "%d/%m/%Y");
    EXPECT_EQ(catalog->headerField("X-Missing"), "");
  }
}

TEST(MessageCatalog, RefusesBrokenFilesWithTheirReason) {
  const std::string good = moFile(kMessages);
  // Overwrites one little-endian word in a copy, so each case starts from the same good file.
  const auto withWord = [&good](std::size_t at, std::uint32_t v) {
    std::string bytes = good;
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
    return bytes;
  };
  struct Case { const char* what; std::string bytes; const char* reason; };
  // Byte 8 holds the message count, 12 the offset of the originals' table, and 28 + 8 * 1 the
  // length of "Galaxy", with its offset 4 bytes on. Some values are near the 32-bit limit so that
  // a sum kept in 32 bits would wrap and look valid: 0xfffffff0 plus a 40-byte table gives 24. The
  // oversized file is all zeros, so its size must be reported before its missing magic.
  const Case cases[] = {
      {"empty", "", "too short"},
      {"a header cut short", good.substr(0, 20), "too short"},
      {"another file", std::string(64, 'x'), "no .mo magic"},
      {"a revision to come", moFile(kMessages, false, 2u << 16), "revision"},
      {"more messages than the file holds", withWord(8, 0x10000000), "run past the end"},
      {"a table past the end", withWord(12, 0xfffffff0), "run past the end"},
      {"a string past the end", withWord(28 + 8 * 1 + 4, 0xffffff00), "points outside the file"},
      {"a string longer than the file", withWord(28 + 8 * 1, 0xfffffff0), "points outside the file"},
      {"the file cut in its strings", good.substr(0, good.size() - 3), "points outside the file"},
      {"a string without its NUL", good.substr(0, good.size() - 1) + "x", "points outside the file"},
      {"too big", std::string(MessageCatalog::kMaxBytes + 1, '\0'), "larger than"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(MessageCatalog::parse(c.bytes, error)) << c.what;
    // Matching the reason shows that the intended check refused the file, not another one that
    // happened to fail earlier.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

TEST(MessageCatalog, AFileThatCannotBeReadIsNamed) {
  std::string error;
  EXPECT_FALSE(MessageCatalog::readFile("/nonexistent/plomet.mo", error));
  EXPECT_NE(error.find("/nonexistent/plomet.mo"), std::string::npos) << error;
}

}  // namespace
}  // namespace eng
