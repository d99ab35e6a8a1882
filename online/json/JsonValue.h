#pragma once
// JSON values and their text: the form in which every online message travels. A value is one
// heap node of a tree; each node owns its children. Text is handled as 16-bit characters; the
// narrow entry point takes UTF-8 and the narrow output (JsonNarrow) gives UTF-8 back.

#include <map>
#include <memory>
#include <string>
#include <vector>

enum JSONKind : int { JK_NULL = 0, JK_STRING = 1, JK_BOOL = 2, JK_NUMBER = 3, JK_ARRAY = 4, JK_OBJECT = 5 };

class JSONValue;
using JSONElements = std::vector<std::unique_ptr<JSONValue>>;
// Ordered by comparing names 16-bit character by 16-bit character as unsigned numbers.
using JSONMembers = std::map<std::u16string, std::unique_ptr<JSONValue>>;

// Nesting deeper than this many arrays and objects fails the parse (the messages nest two deep).
inline constexpr int kJsonMaxDepth = 64;

class JSONValue {
 public:
  JSONValue();  // null
  explicit JSONValue(const char16_t* text);
  explicit JSONValue(std::u16string text);
  explicit JSONValue(bool value);
  explicit JSONValue(double value);
  explicit JSONValue(JSONElements elements);
  explicit JSONValue(JSONMembers members);
  JSONValue(const JSONValue&) = delete;
  JSONValue& operator=(const JSONValue&) = delete;
  ~JSONValue();

  bool mIsNull() const { return m_kind == JK_NULL; }
  bool mIsString() const { return m_kind == JK_STRING; }
  bool mIsBool() const { return m_kind == JK_BOOL; }
  bool mIsNumber() const { return m_kind == JK_NUMBER; }
  bool mIsArray() const { return m_kind == JK_ARRAY; }
  bool mIsObject() const { return m_kind == JK_OBJECT; }
  JSONKind mKind() const { return m_kind; }

  // No kind test: the caller tests the kind first.
  const std::u16string& mGetString() const { return m_string; }
  bool mGetBool() const { return m_bool; }
  double mGetNumber() const { return m_number; }
  const JSONElements& mGetArray() const { return m_elements; }
  const JSONMembers& mGetObject() const { return m_members; }

  // The member of that name, or null when the object has none (or this is not an object).
  const JSONValue* mFind(const std::u16string& name) const;

  // Compact JSON text: no blanks, members in name order, integers written exactly.
  std::u16string mStringify() const;

  // Reads exactly one value at the cursor (no blanks skipped before it) and advances the cursor;
  // null when the text there is not a value. `depth` counts the enclosing arrays and objects.
  static std::unique_ptr<JSONValue> mParse(const char16_t*& cursor, int depth = 0);

 private:
  JSONKind m_kind;
  std::u16string m_string;
  bool m_bool = false;
  double m_number = 0.0;
  JSONElements m_elements;
  JSONMembers m_members;
};

// A UTF-8 text (ending at its first NUL byte) to a value; null for malformed UTF-8 or JSON.
std::unique_ptr<JSONValue> JsonParse(const char* text);
std::unique_ptr<JSONValue> JsonParse(const std::string& text);
// A 16-bit text (ending at its first NUL character) to a value.
std::unique_ptr<JSONValue> JsonParseWide(const char16_t* text);

// UTF-8 to 16-bit text; false for malformed UTF-8 (overlong forms, encoded surrogates, beyond
// U+10FFFF, cut sequences).
bool JsonWiden(const std::string& text, std::u16string& out);
// 16-bit text to UTF-8; false for a surrogate without its partner.
bool JsonNarrow(const std::u16string& text, std::string& out);
// The UTF-8 form of a 16-bit text, or the empty text when it has a lone surrogate.
std::string JsonNarrow(const std::u16string& text);
std::u16string JsonWiden(const std::string& text);

// The quoted form of a string as it stands in the text. Names are written as they are; string
// values also escape the first letter of every "m_msgID" in them, so that the name that opens a
// message never stands inside a string of the stream.
std::u16string JsonQuoteString(const std::u16string& text, bool isValue);
