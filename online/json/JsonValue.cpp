/*
 * Turns JSON text into a tree of values and back, and converts between UTF-8 and 16-bit text.
 * Parsing is recursive descent: JSONValue::mParse picks a reader by the first character, and the
 * object and array readers call it again for what they contain. All readers advance one shared
 * cursor over zero-terminated text, and a null or false result from one of them fails the whole
 * parse. Writing walks the tree recursively and appends to one output string, with every string
 * passing through JsonQuoteString.
 */
#include "online/json/JsonValue.h"

#include <cmath>
#include <cstdio>
#include <cstring>

JSONValue::JSONValue() : m_kind(JK_NULL) {}
JSONValue::JSONValue(const char16_t* text) : m_kind(JK_STRING), m_string(text) {}
JSONValue::JSONValue(std::u16string text) : m_kind(JK_STRING), m_string(std::move(text)) {}
JSONValue::JSONValue(bool value) : m_kind(JK_BOOL), m_bool(value) {}
JSONValue::JSONValue(double value) : m_kind(JK_NUMBER), m_number(value) {}
JSONValue::JSONValue(JSONElements elements) : m_kind(JK_ARRAY), m_elements(std::move(elements)) {}
JSONValue::JSONValue(JSONMembers members) : m_kind(JK_OBJECT), m_members(std::move(members)) {}
JSONValue::~JSONValue() = default;

// The pointer returned still belongs to this object and is valid only as long as the member stays
// in it. A member that is missing and a value of another kind both give null, so a caller that
// must tell them apart tests the kind first.
const JSONValue* JSONValue::mFind(const std::u16string& name) const {
  if (m_kind != JK_OBJECT) return nullptr;
  const auto it = m_members.find(name);
  return it == m_members.end() ? nullptr : it->second.get();
}

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Skips blanks; true when a character other than the terminator follows.
bool JsonSkipBlanks(const char16_t*& cursor) {
  while (IsBlank(*cursor)) ++cursor;
  return *cursor != 0;
}

// Stops at the first terminator, so it never reads beyond the end of the text even when n is
// larger than what is left.
bool RemainingAtLeast(const char16_t* cursor, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (cursor[i] == 0) return false;
  return true;
}

// Compares without regard to case in the text, so "TRUE" matches "true"; the word itself must be
// given in lower case. What follows the word is not looked at: "truex" matches, and the left-over
// "x" then fails in the caller, which expects a comma, a closing bracket or the end.
bool MatchesWord(const char16_t* cursor, const char* word) {
  const size_t n = std::strlen(word);
  if (!RemainingAtLeast(cursor, n)) return false;
  for (size_t i = 0; i < n; ++i) {
    char16_t c = cursor[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != static_cast<char16_t>(word[i])) return false;
  }
  return true;
}

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// The rest of a string after its opening quotation mark.
bool JsonReadString(const char16_t*& cursor, std::u16string& out) {
  out.clear();
  for (;;) {
    const char16_t c = *cursor;
    // The text ended before the closing quotation mark.
    if (c == 0) return false;
    if (c == u'"') {
      ++cursor;
      return true;
    }
    if (c == u'\\') {
      ++cursor;
      switch (*cursor) {
        case u'"': out += u'"'; break;
        case u'\\': out += u'\\'; break;
        case u'/': out += u'/'; break;
        case u'b': out += u'\b'; break;
        case u'f': out += u'\f'; break;
        case u'n': out += u'\n'; break;
        case u'r': out += u'\r'; break;
        case u't': out += u'\t'; break;
        case u'u': {
          // Five characters: the cursor still stands on the u, and four hex digits must follow it.
          if (!RemainingAtLeast(cursor, 5)) return false;
          int code = 0;
          for (int i = 1; i <= 4; ++i) {
            const int d = HexDigit(cursor[i]);
            if (d < 0) return false;
            // For the digits 0041 the code runs 0, 0, 4, 65, which is the letter A. A character
            // beyond 16 bits comes as two such escapes, and each half is appended by itself
            // without a check that they pair.
            code = code * 16 + d;
          }
          out += static_cast<char16_t>(code);
          // Leaves the cursor on the last hex digit; the common step after the switch moves past
          // it, as it does for the one-letter escapes.
          cursor += 4;
          break;
        }
        default: return false;
      }
      ++cursor;
      continue;
    }
    // Raw control characters must be escaped in a string, but a raw tab is let through.
    if (c < 0x20 && c != u'\t') return false;
    out += c;
    ++cursor;
  }
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Collects in a double, so a long run of digits loses precision or becomes infinite instead of
// overflowing an integer. Without a digit at the cursor the result is 0, which is why callers test
// for one first.
double JsonReadDigits(const char16_t*& cursor) {
  double x = 0.0;
  while (IsDigit(*cursor)) x = x * 10.0 + (*cursor++ - u'0');
  return x;
}

// Each digit weighs a tenth of the one before: for "25" the sum is 2 * 0.1 + 5 * 0.01 = 0.25.
double JsonReadFraction(const char16_t*& cursor) {
  double sum = 0.0, factor = 0.1;
  while (IsDigit(*cursor)) {
    sum += (*cursor++ - u'0') * factor;
    factor *= 0.1;
  }
  return sum;
}

std::unique_ptr<JSONValue> ReadNumber(const char16_t*& cursor) {
  const bool negative = *cursor == u'-';
  if (negative) ++cursor;
  double value;
  // A leading zero stands alone. For "012" the value is 0 and the cursor stays on "12", which the
  // caller then refuses.
  if (*cursor == u'0') {
    value = 0.0;
    ++cursor;
  } else if (IsDigit(*cursor)) {
    value = JsonReadDigits(cursor);
  } else {
    return nullptr;
  }
  if (*cursor == u'.') {
    ++cursor;
    // A point must be followed by a digit, so "1." is not a number.
    if (!IsDigit(*cursor)) return nullptr;
    value += JsonReadFraction(cursor);
  }
  if (*cursor == u'e' || *cursor == u'E') {
    ++cursor;
    bool down = false;
    if (*cursor == u'-' || *cursor == u'+') down = *cursor++ == u'-';
    if (!IsDigit(*cursor)) return nullptr;
    // One power of ten at a time, as the text is read; a value that has become infinite or
    // zero stays so, which ends the loop whatever the exponent.
    for (double e = JsonReadDigits(cursor); e > 0 && value != 0.0 && std::isfinite(value); e -= 1.0)
      value = down ? value / 10.0 : value * 10.0;
  }
  // The sign comes last because the fraction was added to the magnitude: "-1.5" is -(1 + 0.5).
  if (negative) value *= -1.0;
  return std::make_unique<JSONValue>(value);
}

// Expects the cursor on the opening brace and leaves it just after the closing one. The loop
// expects one name, colon and value each time round, and only a comma leads to another round.
std::unique_ptr<JSONValue> ReadObject(const char16_t*& cursor, int depth) {
  ++cursor;
  JSONMembers members;
  while (*cursor != 0) {
    if (!JsonSkipBlanks(cursor)) return nullptr;
    // An immediate closing brace is accepted only while there are no members. After a comma the
    // map is no longer empty, so {"a":1,} falls through to the test for a quotation mark and
    // fails.
    if (members.empty() && *cursor == u'}') {
      ++cursor;
      return std::make_unique<JSONValue>(std::move(members));
    }
    if (*cursor != u'"') return nullptr;
    ++cursor;
    std::u16string name;
    if (!JsonReadString(cursor, name)) return nullptr;
    if (!JsonSkipBlanks(cursor) || *cursor != u':') return nullptr;
    ++cursor;
    if (!JsonSkipBlanks(cursor)) return nullptr;
    auto value = JSONValue::mParse(cursor, depth + 1);
    if (!value) return nullptr;
    members[name] = std::move(value);  // the last occurrence of a name wins
    if (!JsonSkipBlanks(cursor)) return nullptr;
    if (*cursor == u'}') {
      ++cursor;
      return std::make_unique<JSONValue>(std::move(members));
    }
    if (*cursor != u',') return nullptr;
    ++cursor;
  }
  // Reached when the text ends right after the opening brace or a comma.
  return nullptr;
}

// Works like ReadObject, without names: values separated by commas, with the cursor left after the
// closing bracket.
std::unique_ptr<JSONValue> ReadArray(const char16_t*& cursor, int depth) {
  ++cursor;
  JSONElements elements;
  while (*cursor != 0) {
    if (!JsonSkipBlanks(cursor)) return nullptr;
    // Only the empty array may close here; in [1,] the bracket is handed to mParse, which finds no
    // value in it.
    if (elements.empty() && *cursor == u']') {
      ++cursor;
      return std::make_unique<JSONValue>(std::move(elements));
    }
    auto value = JSONValue::mParse(cursor, depth + 1);
    if (!value) return nullptr;
    elements.push_back(std::move(value));
    if (!JsonSkipBlanks(cursor)) return nullptr;
    if (*cursor == u']') {
      ++cursor;
      return std::make_unique<JSONValue>(std::move(elements));
    }
    if (*cursor != u',') return nullptr;
    ++cursor;
  }
  return nullptr;
}

void AppendAscii(std::u16string& out, const char* text) {
  // The step through unsigned char keeps a byte above 0x7F from being sign-extended into a 16-bit
  // value of 0xFF80 or more.
  for (; *text; ++text) out += static_cast<char16_t>(static_cast<unsigned char>(*text));
}

// Integers up to 2^53 are written exactly; any other number in the general format with six
// significant digits and a three-digit exponent.
void AppendNumber(std::u16string& out, double v) {
  char buffer[64];
  // Also catches negative zero, which would otherwise be printed as "-0".
  if (v == 0.0) {
    out += u'0';
    return;
  }
  if (!std::isfinite(v)) {
    AppendAscii(out, "null");  // no message carries one; the text stays JSON
    return;
  }
  if (v == std::trunc(v) && std::fabs(v) <= 9007199254740992.0) {
    std::snprintf(buffer, sizeof buffer, "%.0f", v);
    AppendAscii(out, buffer);
    return;
  }
  std::snprintf(buffer, sizeof buffer, "%g", v);
  std::string text = buffer;
  const size_t e = text.find('e');
  // A two-digit exponent makes the tail four characters long, as in "1e-07"; the zero goes in
  // after the sign and gives "1e-007". A tail that already has three digits is left alone.
  if (e != std::string::npos && text.size() - e == 4) text.insert(e + 2, "0");
  AppendAscii(out, text.c_str());
}

// Appends to the string of the caller, so nested values need no joining. Null pointers in arrays
// and objects are skipped entirely, and the `first` flag, not the index, decides on the comma, so
// that a skipped entry leaves none behind.
void Stringify(const JSONValue& v, std::u16string& out) {
  switch (v.mKind()) {
    case JK_NULL: AppendAscii(out, "null"); break;
    case JK_STRING: out += JsonQuoteString(v.mGetString(), true); break;
    case JK_BOOL: AppendAscii(out, v.mGetBool() ? "true" : "false"); break;
    case JK_NUMBER: AppendNumber(out, v.mGetNumber()); break;
    case JK_ARRAY: {
      out += u'[';
      bool first = true;
      for (const auto& e : v.mGetArray()) {
        if (!e) continue;
        if (!first) out += u',';
        first = false;
        Stringify(*e, out);
      }
      out += u']';
      break;
    }
    case JK_OBJECT: {
      out += u'{';
      bool first = true;
      for (const auto& [name, value] : v.mGetObject()) {
        if (!value) continue;
        if (!first) out += u',';
        first = false;
        out += JsonQuoteString(name, false);
        out += u':';
        Stringify(*value, out);
      }
      out += u'}';
      break;
    }
  }
}

}  // namespace

// On success the cursor stands right after the value. On null it may have stopped anywhere in the
// bad text, so it cannot be used to go on reading. At the terminator no case applies and the
// result is null.
std::unique_ptr<JSONValue> JSONValue::mParse(const char16_t*& cursor, int depth) {
  const char16_t c = *cursor;
  if (c == u'"') {
    ++cursor;
    std::u16string text;
    if (!JsonReadString(cursor, text)) return nullptr;
    return std::make_unique<JSONValue>(std::move(text));
  }
  if (MatchesWord(cursor, "true")) {
    cursor += 4;
    return std::make_unique<JSONValue>(true);
  }
  if (MatchesWord(cursor, "false")) {
    cursor += 5;
    return std::make_unique<JSONValue>(false);
  }
  if (MatchesWord(cursor, "null")) {
    cursor += 4;
    return std::make_unique<JSONValue>();
  }
  if (c == u'-' || IsDigit(c)) return ReadNumber(cursor);
  if (c == u'{' || c == u'[') {
    // The outermost array or object has depth 0, so 64 levels are read and the 65th fails. This
    // bounds the recursion for text made of nothing but opening brackets.
    if (depth >= kJsonMaxDepth) return nullptr;
    return c == u'{' ? ReadObject(cursor, depth) : ReadArray(cursor, depth);
  }
  return nullptr;
}

std::u16string JSONValue::mStringify() const {
  std::u16string out;
  Stringify(*this, out);
  return out;
}

std::u16string JsonQuoteString(const std::u16string& text, bool isValue) {
  static const std::u16string kName = u"m_msgID";
  std::u16string out = u"\"";
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (isValue && c == u'm' && text.compare(i, kName.size(), kName) == 0) {
      out += u"\\u006D";
      continue;
    }
    switch (c) {
      case u'"': out += u"\\\""; break;
      case u'\\': out += u"\\\\"; break;
      case u'/': out += u"\\/"; break;
      case u'\b': out += u"\\b"; break;
      case u'\f': out += u"\\f"; break;
      case u'\n': out += u"\\n"; break;
      case u'\r': out += u"\\r"; break;
      case u'\t': out += u"\\t"; break;
      default:
        if (c < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
          AppendAscii(out, buffer);
        } else {
          out += c;
        }
    }
  }
  out += u'"';
  return out;
}

// The whole text must be one value with optional blanks around it. Empty or blank text gives null,
// and so does anything but blanks after the value.
std::unique_ptr<JSONValue> JsonParseWide(const char16_t* text) {
  const char16_t* cursor = text;
  if (!JsonSkipBlanks(cursor)) return nullptr;
  auto value = JSONValue::mParse(cursor);
  if (!value) return nullptr;
  if (JsonSkipBlanks(cursor)) return nullptr;
  return value;
}

std::unique_ptr<JSONValue> JsonParse(const char* text) {
  std::u16string wide;
  if (!JsonWiden(std::string(text), wide)) return nullptr;
  return JsonParseWide(wide.c_str());
}

std::unique_ptr<JSONValue> JsonParse(const std::string& text) {
  return JsonParse(text.c_str());  // the text ends at its first NUL byte
}

// On false, `out` holds the part converted before the bad byte, so callers must not use it.
bool JsonWiden(const std::string& text, std::u16string& out) {
  out.clear();
  out.reserve(text.size());
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    const unsigned b = *p;
    if (b < 0x80) {
      out += static_cast<char16_t>(b);
      ++p;
      continue;
    }
    int extra;
    unsigned code, min;
    // The lead byte tells how many bytes follow, and `min` is the smallest code that needs that
    // length. C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9; C0 80 gives 0, which is below 0x80 and
    // refused as overlong. A continuation byte in the lead position fits none of the forms.
    if ((b & 0xE0) == 0xC0) {
      extra = 1, code = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, code = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, code = b & 0x07, min = 0x10000;
    } else {
      return false;
    }
    // The lead byte and `extra` more must be left, so that the loop below stays inside the text.
    if (end - p <= extra) return false;
    for (int i = 1; i <= extra; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      code = (code << 6) | (p[i] & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    if (code >= 0x10000) {
      // Codes above 16 bits become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose upper
      // ten bits 0x3D give D83D and lower ten bits 0x200 give DE00.
      code -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (code >> 10));
      out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      out += static_cast<char16_t>(code);
    }
    p += extra + 1;
  }
  return true;
}

bool JsonNarrow(const std::u16string& text, std::string& out) {
  out.clear();
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned code = text[i];
    if (code >= 0xD800 && code <= 0xDBFF) {
      if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return false;
      // The reverse of the split in JsonWiden: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
      // 0x1F600. The low half is then skipped, because it has been used.
      code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (code >= 0xDC00 && code <= 0xDFFF) {
      // A low half not taken together with a high half before it has no partner.
      return false;
    }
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
  return true;
}

// A failed conversion and an empty input both give the empty text; use the two-argument form where
// the difference matters.
std::string JsonNarrow(const std::u16string& text) {
  std::string out;
  if (!JsonNarrow(text, out)) out.clear();
  return out;
}

std::u16string JsonWiden(const std::string& text) {
  std::u16string out;
  // Clears the part converted before the bad byte, so that no cut-off text is returned.
  if (!JsonWiden(text, out)) out.clear();
  return out;
}
