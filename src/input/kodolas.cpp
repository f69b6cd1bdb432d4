/*
 * Converts text between the input's encoding and UTF-8, and judges from raw bytes whether the
 * lines are text at all. One table serves both directions: Utf8_kent indexes it by byte,
 * Bemenet_kodolasaban searches it for a code point. The two tests on lines walk the same opening
 * bytes through Elso_bajtok and differ only in what they count.
 */
#include "input/kodolas.h"

#include <cstdint>

namespace {

// ISO 8859-2 from 0xA0 up, as Unicode code points.
constexpr uint16_t kLatin2[96] = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8,
    0x0160, 0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B, 0x00B0, 0x0105,
    0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7, 0x00B8, 0x0161, 0x015F,
    0x0165, 0x017A, 0x02DD, 0x017E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102,
    0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A,
    0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150,
    0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162,
    0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111,
    0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F,
    0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

}  // namespace

bool Ervenyes_utf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = s[i];
    size_t n;
    uint32_t kod;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      n = 1;
      kod = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 2;
      kod = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 3;
      kod = c & 0x07;
    } else {
      // Continuation bytes with no lead, C0 and C1 (which could only start overlong forms) and F5
      // to FF.
      return false;
    }
    // i + n is the last byte of the sequence, so one cut off at the end fails here, before s[i +
    // k] could read past it.
    if (i + n >= s.size()) return false;
    for (size_t k = 1; k <= n; ++k) {
      const unsigned char d = s[i + k];
      if ((d & 0xC0) != 0x80) return false;
      kod = kod << 6 | (d & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond Unicode.
    if ((n == 2 && kod < 0x800) || (n == 3 && kod < 0x10000) ||
        (kod >= 0xD800 && kod <= 0xDFFF) || kod > 0x10FFFF) {
      return false;
    }
    i += n + 1;
  }
  return true;
}

std::string Utf8_kent(std::string_view szoveg, bool utf8) {
  if (utf8) return std::string(szoveg);
  std::string ki;
  for (unsigned char c : szoveg) {
    // Bytes below 0xA0 are their own code points. 0xA3 takes entry 3, 0x0141, which is written as
    // C5 81.
    const uint32_t kod = c < 0xA0 ? c : kLatin2[c - 0xA0];
    if (kod < 0x80) {
      ki += static_cast<char>(kod);
    } else if (kod < 0x800) {
      ki += static_cast<char>(0xC0 | kod >> 6);
      ki += static_cast<char>(0x80 | (kod & 0x3F));
    } else {
      ki += static_cast<char>(0xE0 | kod >> 12);
      ki += static_cast<char>(0x80 | (kod >> 6 & 0x3F));
      ki += static_cast<char>(0x80 | (kod & 0x3F));
    }
  }
  return ki;
}

std::string Bemenet_kodolasaban(std::string_view szoveg, bool utf8) {
  const bool szoveg_utf8 = Ervenyes_utf8(szoveg);
  if (utf8) return szoveg_utf8 ? std::string(szoveg) : Utf8_kent(szoveg, false);
  if (!szoveg_utf8) return std::string(szoveg);
  std::string ki;
  for (size_t i = 0; i < szoveg.size();) {
    const unsigned char c = szoveg[i];
    // Valid UTF-8: the lead byte tells the length.
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    uint32_t kod = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) kod = kod << 6 | (szoveg[i + k] & 0x3F);
    i += n;
    if (kod < 0xA0) {
      ki += static_cast<char>(kod);
      continue;
    }
    // The table is not in ascending order, hence the linear search: 0x0151 is found at 85 and
    // becomes byte 0xF5.
    size_t b = 0;
    while (b < 96 && kLatin2[b] != kod) ++b;
    if (b == 96) return std::string(szoveg);  // not ISO 8859-2: as it is
    ki += static_cast<char>(0xA0 + b);
  }
  return ki;
}

namespace {

// The first 4 KiB of the lines, '\n' between them, one byte at a time.
template <typename F>
void Elso_bajtok(const std::vector<std::string_view>& sorok, F f) {
  size_t db = 0;
  for (size_t i = 0; i < sorok.size() && db < 4096; ++i) {
    for (size_t j = 0; j < sorok[i].size() && db < 4096; ++j, ++db) {
      f(db, static_cast<unsigned char>(sorok[i][j]));
    }
    // The newline that the split removed takes a position too; without it, the parities that
    // Utf16_jel_nelkul counts would shift from line to line.
    if (i + 1 < sorok.size() && db < 4096) f(db++, '\n');
  }
}

}  // namespace

bool Utf16_jel_nelkul(const std::vector<std::string_view>& sorok) {
  size_t db[2] = {0, 0}, nul[2] = {0, 0};
  Elso_bajtok(sorok, [&](size_t i, unsigned char c) {
    ++db[i % 2];
    nul[i % 2] += c == 0;
  });
  if (db[0] + db[1] < 4) return false;
  for (int p = 0; p < 2; ++p) {
    // At least 90% of one parity NUL and at most 5% of the other. The bytes 'A' 0 'B' 0 give 0 of
    // 2 and 2 of 2, so p = 1 matches.
    if (nul[p] * 10 >= db[p] * 9 && nul[1 - p] * 20 <= db[1 - p]) return true;
  }
  return false;
}

bool Nem_szoveg(const std::vector<std::string_view>& sorok) {
  size_t db = 0, vezerlo = 0;
  bool nul = false;
  Elso_bajtok(sorok, [&](size_t, unsigned char c) {
    ++db;
    nul = nul || c == 0;
    vezerlo += (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7f;
  });
  // The sample covers only the first 4096 bytes, while a NUL counts wherever it stands, so the
  // lines are searched whole.
  if (!nul) {
    for (size_t i = 0; i < sorok.size() && !nul; ++i) {
      nul = sorok[i].find('\0') != std::string_view::npos;
    }
  }
  return nul || (db > 0 && vezerlo * 3 > db);
}
