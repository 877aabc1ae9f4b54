#include "textio/formats/lz_string.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace quillion {

namespace {

// No puzzle comes near this (f-puzzles writes a 16x16 grid with every
// pencilmark in under 100 000); the bound keeps a hostile stream, whose
// output may grow as the square of its length, to a few megabytes.
constexpr std::size_t kMaxDecompressedUnits = std::size_t{1} << 18;

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";

// UTF-8 to UTF-16 code units; a byte that starts no valid sequence stands for itself.
std::u16string Utf16Of(std::string_view utf8) {
  std::u16string units;
  units.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
    char32_t code = length == 1 ? byte : length == 2 ? byte & 0x1Fu : length == 3 ? byte & 0x0Fu : byte & 0x07u;
    for (int k = 1; k < length; ++k) {
      if (i + static_cast<std::size_t>(k) >= utf8.size() ||
          (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) >> 6) != 0x2) {
        length = 0;
        break;
      }
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3Fu);
    }
    if (length == 0) {
      units += static_cast<char16_t>(byte);
      ++i;
      continue;
    }
    if (code >= 0x10000) {
      code -= 0x10000;
      units += static_cast<char16_t>(0xD800 + (code >> 10));
      units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      units += static_cast<char16_t>(code);
    }
    i += static_cast<std::size_t>(length);
  }
  return units;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string Utf8Of(const std::u16string& units) {
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

// Writes values bit by bit, lowest first, six bits to a base64 character.
class BitWriter {
 public:
  void Write(std::uint32_t value, int bits) {
    for (int i = 0; i < bits; ++i) {
      value_ = (value_ << 1) | (value & 1u);
      value >>= 1;
      if (++position_ == 6) Emit();
    }
  }
  // Ends the stream as the library does: zero bits up to and including one
  // more character (a whole "A" when the last one was full), then "=" up to
  // a multiple of four characters.
  std::string Finish() {
    do {
      value_ <<= 1;
    } while (++position_ < 6);
    Emit();
    while (text_.size() % 4 != 0) text_ += '=';
    return text_;
  }

 private:
  void Emit() {
    text_ += kBase64[value_];
    value_ = 0;
    position_ = 0;
  }
  std::string text_;
  std::uint32_t value_ = 0;
  int position_ = 0;
};

struct U16Hash {
  std::size_t operator()(const std::u16string& s) const { return std::hash<std::u16string>{}(s); }
};

}  // namespace

std::string LzCompressToBase64(std::string_view utf8) {
  const std::u16string input = Utf16Of(utf8);
  if (input.empty()) return "";
  std::unordered_map<std::u16string, std::uint32_t, U16Hash> dictionary;
  std::unordered_set<std::u16string, U16Hash> toCreate;
  std::uint32_t dictSize = 3;
  int numBits = 2;
  std::uint32_t enlargeIn = 2;
  BitWriter out;
  const auto shrinkEnlarge = [&] {
    if (--enlargeIn == 0) {
      enlargeIn = std::uint32_t{1} << numBits;
      ++numBits;
    }
  };
  // Sends the phrase w: as a literal the first time, else as its index.
  const auto emit = [&](const std::u16string& w) {
    if (toCreate.count(w) != 0) {
      const char16_t unit = w[0];
      if (unit < 256) {
        out.Write(0, numBits);
        out.Write(unit, 8);
      } else {
        out.Write(1, numBits);
        out.Write(unit, 16);
      }
      shrinkEnlarge();
      toCreate.erase(w);
    } else {
      out.Write(dictionary.at(w), numBits);
    }
    shrinkEnlarge();
  };
  std::u16string w;
  for (char16_t unit : input) {
    const std::u16string c(1, unit);
    if (dictionary.count(c) == 0) {
      dictionary.emplace(c, dictSize++);
      toCreate.insert(c);
    }
    std::u16string wc = w + c;
    if (dictionary.count(wc) != 0) {
      w = std::move(wc);
      continue;
    }
    emit(w);
    dictionary.emplace(std::move(wc), dictSize++);
    w = c;
  }
  if (!w.empty()) emit(w);
  out.Write(2, numBits);
  return out.Finish();
}

std::optional<std::string> LzDecompressFromBase64(std::string_view base64) {
  if (base64.empty()) return std::nullopt;
  std::array<int, 256> values;
  values.fill(-1);
  for (std::size_t i = 0; i < kBase64.size(); ++i) values[static_cast<unsigned char>(kBase64[i])] = static_cast<int>(i);
  // Characters outside the alphabet read as zero bits, as in the library.
  const auto valueAt = [&](std::size_t index) {
    const int value = index < base64.size() ? values[static_cast<unsigned char>(base64[index])] : 0;
    return value < 0 ? 0 : value & 63;
  };
  int value = valueAt(0);
  int position = 32;
  std::size_t index = 1;
  const auto readBits = [&](int count) {
    std::uint32_t bits = 0;
    for (int i = 0; i < count; ++i) {
      if ((value & position) != 0) bits |= std::uint32_t{1} << i;
      position >>= 1;
      if (position == 0) {
        position = 32;
        value = valueAt(index++);
      }
    }
    return bits;
  };

  // Every phrase of the dictionary is a piece of the result (a literal where
  // it was appended, a new phrase as the last one and the unit after it), so
  // the dictionary keeps where each stands: eight bytes a phrase.
  struct Phrase {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
  };
  std::vector<Phrase> dictionary(3);  // codes 0, 1 and 2 stand for no phrase
  std::uint32_t enlargeIn = 4;
  int numBits = 3;
  std::u16string result;
  switch (readBits(2)) {
    case 0:
      result += static_cast<char16_t>(readBits(8));
      break;
    case 1:
      result += static_cast<char16_t>(readBits(16));
      break;
    default:
      return std::nullopt;
  }
  dictionary.push_back({0, 1});
  Phrase w{0, 1};
  for (;;) {
    if (index > base64.size()) return std::nullopt;
    std::uint32_t code = readBits(numBits);
    const auto end = static_cast<std::uint32_t>(result.size());
    Phrase entry{end, 1};
    if (code == 0 || code == 1) {
      result += static_cast<char16_t>(readBits(code == 0 ? 8 : 16));
      dictionary.push_back(entry);
      --enlargeIn;
    } else if (code == 2) {
      return Utf8Of(result);
    }
    if (enlargeIn == 0) {
      enlargeIn = std::uint32_t{1} << numBits;
      ++numBits;
    }
    if (code > 2) {
      if (code > dictionary.size()) return std::nullopt;
      // A known phrase, or the one about to be made: the last and its first unit.
      const Phrase source = code < dictionary.size() ? dictionary[code] : Phrase{w.start, w.length + 1};
      entry.length = source.length;
      for (std::uint32_t k = 0; k < source.length; ++k) {
        // The phrase being made ends in its own first unit, appended just before.
        result += result[source.start + (source.start + k < end ? k : 0)];
      }
    }
    // Bounding the result bounds the dictionary too.
    if (result.size() > kMaxDecompressedUnits) return std::nullopt;
    dictionary.push_back({w.start, w.length + 1});  // the last phrase and the entry's first unit, right after it
    --enlargeIn;
    w = entry;
    if (enlargeIn == 0) {
      enlargeIn = std::uint32_t{1} << numBits;
      ++numBits;
    }
    if (numBits > 31) return std::nullopt;
  }
}

}  // namespace quillion
