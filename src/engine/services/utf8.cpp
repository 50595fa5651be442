/*
 * Converts between UTF-8 bytes and code points. Decode, IsValid, Length and Cut all step through
 * the text with Next, so they agree on where a character starts and on what counts as broken.
 * Append is the writing half, used by Encode and Cut, and Trim decodes, narrows the range and
 * encodes again.
 */
#include "engine/services/utf8.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads one character at `position` and moves past it; a broken sequence
// gives U+FFFD and moves one byte.
char32_t Next(std::string_view text, size_t& position) {
  // Read as unsigned, because plain char may be signed and bytes from 0x80 up would then turn
  // negative and pass for ASCII.
  auto byte = [&](size_t index) { return static_cast<unsigned char>(text[index]); };
  unsigned char lead = byte(position);
  if (lead < 0x80) {
    ++position;
    return lead;
  }
  size_t length = 0;
  char32_t value = 0;
  // The smallest value that needs this many bytes; anything below it is an overlong form. C0 80
  // would give 0, below 0x80, and is refused.
  char32_t minimum = 0;
  // The high bits of the lead give the length and its low bits start the value; each further byte
  // adds six bits. E2 82 AC starts with 0x2, becomes 0x82 and ends as 0x20AC.
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    // A continuation byte without a lead, or a lead from 0xF8 up.
    ++position;
    return kReplacement;
  }
  // The sequence is cut off by the end of the text; this test must come before the loop, which
  // would otherwise read past it.
  if (position + length > text.size()) {
    ++position;
    return kReplacement;
  }
  for (size_t i = 1; i < length; ++i) {
    unsigned char next = byte(position + i);
    if ((next & 0xC0) != 0x80) {
      // Only the lead is skipped, so a good character after it is not lost: E2 41 gives U+FFFD and
      // then "A".
      ++position;
      return kReplacement;
    }
    value = (value << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past the last plane are not characters.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++position;
    return kReplacement;
  }
  position += length;
  return value;
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string characters;
  // Each character takes at least one byte, so the byte count is always enough room.
  characters.reserve(text.size());
  for (size_t position = 0; position < text.size();) characters.push_back(Next(text, position));
  return characters;
}

void Utf8::Append(std::string& text, char32_t character) {
  // Replaced before the length is chosen, so that what is appended is valid UTF-8 for any input.
  if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) character = kReplacement;
  if (character < 0x80) {
    text.push_back(static_cast<char>(character));
  } else if (character < 0x800) {
    text.push_back(static_cast<char>(0xC0 | (character >> 6)));
    text.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  } else if (character < 0x10000) {
    // The reverse of Next: 0x20AC splits into 0x2, 0x02 and 0x2C, which gives E2 82 AC.
    text.push_back(static_cast<char>(0xE0 | (character >> 12)));
    text.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  } else {
    text.push_back(static_cast<char>(0xF0 | (character >> 18)));
    text.push_back(static_cast<char>(0x80 | ((character >> 12) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  }
}

std::string Utf8::Encode(std::u32string_view characters) {
  std::string text;
  text.reserve(characters.size());
  for (char32_t character : characters) Append(text, character);
  return text;
}

bool Utf8::IsValid(std::string_view text) {
  for (size_t position = 0; position < text.size();) {
    size_t before = position;
    // U+FFFD may also stand in the text itself as a proper character; only when its own three
    // bytes are not there did Next report broken input.
    if (Next(text, position) == kReplacement && text.substr(before, 3) != "\xEF\xBF\xBD") return false;
  }
  return true;
}

size_t Utf8::Length(std::string_view text) {
  size_t count = 0;
  for (size_t position = 0; position < text.size(); ++count) Next(text, position);
  return count;
}

std::string Utf8::Cut(std::string_view text, size_t start, size_t count) {
  size_t position = 0;
  for (size_t skipped = 0; skipped < start && position < text.size(); ++skipped) Next(text, position);
  std::string result;
  for (size_t taken = 0; taken < count && position < text.size(); ++taken) {
    size_t before = position;
    char32_t character = Next(text, position);
    // Broken bytes come out as U+FFFD, so that a cut never makes new broken text.
    if (character == kReplacement) {
      // A broken byte counts as one taken character but grows to three bytes, so the result can be
      // longer than the bytes it came from.
      Append(result, character);
    } else {
      result.append(text.substr(before, position - before));
    }
  }
  return result;
}

bool Utf8::IsWhiteSpace(char32_t character) {
  return (character >= 0x09 && character <= 0x0D) || character == 0x20 || character == 0x85 ||
         character == 0xA0 || character == 0x1680 || (character >= 0x2000 && character <= 0x200A) ||
         character == 0x2028 || character == 0x2029 || character == 0x202F || character == 0x205F ||
         character == 0x3000;
}

std::string Utf8::Trim(std::string_view text) {
  auto characters = Decode(text);
  size_t first = 0;
  size_t last = characters.size();
  while (first < last && IsWhiteSpace(characters[first])) ++first;
  while (last > first && IsWhiteSpace(characters[last - 1])) --last;
  // When all is white space, first meets last and the result is empty.
  return Encode(std::u32string_view(characters).substr(first, last - first));
}

}  // namespace engine
