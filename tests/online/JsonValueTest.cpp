/*
 * Pins down how JSON text is parsed and written back, mostly as round trips compared with exact
 * strings. Round drives the table of cases: it parses a text, stringifies the value and narrows
 * the result to UTF-8. The remaining tests build values directly, or parse a text and look inside
 * the result, for what a round trip doesn't show: member order, escaping, nesting depth, value
 * kinds and an embedded NUL.
 */
#include "online/json/JsonValue.h"

#include <gtest/gtest.h>

namespace {

// A failed parse gives "<null>" with brackets, so it can't be mistaken for the JSON literal null,
// which is written back as "null".
std::string Round(const char* text) {
  auto v = JsonParse(text);
  return v ? JsonNarrow(v->mStringify()) : std::string("<null>");
}

struct ParseCase {
  const char* text;
  const char* want;  // the text written back, or "<null>" when the parse fails
};

// Rows cover accepted and refused input alike. For example, 9007199254740993 is 2^53 + 1, which no
// double can hold, so it returns as 9007199254740992. With a duplicate key the last value wins,
// and a raw tab inside a string is accepted where a raw newline is not.
const ParseCase kParses[] = {
    {"", "<null>"},
    {" \t\r\n", "<null>"},
    {" {\"a\" : 1 ,\t\"b\":[ 1 , 2 ] }\r\n", "{\"a\":1,\"b\":[1,2]}"},
    {"\f{}", "<null>"},
    {"{}", "{}"},
    {"{ }", "{}"},
    {"[ ]", "[]"},
    {"[1,]", "<null>"},
    {"{\"a\":1,}", "<null>"},
    {"[,1]", "<null>"},
    {"{a:1}", "<null>"},
    {"{\"a\":1,\"a\":2}", "{\"a\":2}"},
    {"TRUE", "true"},
    {"False", "false"},
    {"nULL", "null"},
    {"truex", "<null>"},
    {"true1", "<null>"},
    {"0", "0"},
    {"-0", "0"},
    {"012", "<null>"},
    {"-", "<null>"},
    {"1.", "<null>"},
    {".5", "<null>"},
    {"+1", "<null>"},
    {"1e", "<null>"},
    {"1e+", "<null>"},
    {"1E2", "100"},
    {"1e+2", "100"},
    {"100.0", "100"},
    {"2.5e-1", "0.25"},
    {"33082", "33082"},
    {"1234567", "1234567"},      // whole numbers are written exactly
    {"9007199254740993", "9007199254740992"},
    {"0.5", "0.5"},
    {"0.00001", "1e-005"},
    {"1e999999999", "null"},     // infinite at once: the exponent loop stops
    {"1e-999999999", "0"},
    {"0e999999999999", "0"},
    {"\"\\u00e9\\u00C9\"", "\"\xC3\xA9\xC3\x89\""},
    {"\"\\u00e\"", "<null>"},
    {"\"\\u00eg\"", "<null>"},
    {"\"\\x\"", "<null>"},
    {"\"a\tb\"", "\"a\\tb\""},
    {"\"a\nb\"", "<null>"},
    {"\"unterminated", "<null>"},
    {"[1]x", "<null>"},
    {"{}{}", "<null>"},
    {"\"\xC3\xA9\"", "\"\xC3\xA9\""},  // UTF-8 in, UTF-8 out
    {"\"\xE9\"", "<null>"},             // a byte that is no UTF-8
    {"\"\xC0\xA9\"", "<null>"},         // an overlong form
    {"\"\xED\xA0\x80\"", "<null>"},     // an encoded surrogate
    {"\"\xF0\x9F\x82\xA1\"", "\"\xF0\x9F\x82\xA1\""},  // beyond the 16-bit range: a pair
};

TEST(JsonValue, ParsesAndWritesBackTheTextsOfTheCases) {
  for (const auto& c : kParses) EXPECT_EQ(Round(c.text), c.want) << "text: " << c.text;
}

// Keys go in out of order and must come out by code value: 'B' (0x42) before 'a' (0x61), and
// m_msgID before m_msgStr because 'I' precedes 'S'.
TEST(JsonValue, WritesMembersInTheOrderOfTheirCodes) {
  JSONMembers m;
  m[u"b"] = std::make_unique<JSONValue>(1.0);
  m[u"a"] = std::make_unique<JSONValue>(2.0);
  m[u"B"] = std::make_unique<JSONValue>(3.0);
  m[u"m_NSVul"] = std::make_unique<JSONValue>(true);
  m[u"m_msgID"] = std::make_unique<JSONValue>(4.0);
  m[u"m_msgStr"] = std::make_unique<JSONValue>(u"x");
  EXPECT_EQ(JsonNarrow(JSONValue(std::move(m)).mStringify()),
            "{\"B\":3,\"a\":2,\"b\":1,\"m_NSVul\":true,\"m_msgID\":4,\"m_msgStr\":\"x\"}");
}

TEST(JsonValue, EscapesTheCharactersThatNeedIt) {
  const JSONValue v(std::u16string(u"/\"\\\b\f\n\r\t\x01\x1F\x7F\u00E9"));
  // The slash is escaped too and hex digits are upper case, while 0x7F and the accented letter
  // pass through unescaped.
  EXPECT_EQ(JsonNarrow(v.mStringify()), "\"\\/\\\"\\\\\\b\\f\\n\\r\\t\\u0001\\u001F\x7F\xC3\xA9\"");
}

// The name stays plain as a member key but must be broken up inside a string value, so a plain
// search for it can't hit a value; parsing restores the original string.
TEST(JsonValue, StringValuesNeverHoldTheMessageNameUnescaped) {
  const JSONValue v(std::u16string(u"say m_msgID twice: m_msgID"));
  const std::string text = JsonNarrow(v.mStringify());
  EXPECT_EQ(text.find("m_msgID"), std::string::npos) << text;
  auto back = JsonParse(text);
  ASSERT_TRUE(back && back->mIsString());
  EXPECT_EQ(back->mGetString(), u"say m_msgID twice: m_msgID");
}

TEST(JsonValue, BoundsTheNesting) {
  const std::string ok = std::string(kJsonMaxDepth, '[') + std::string(kJsonMaxDepth, ']');
  EXPECT_TRUE(JsonParse(ok));
  const std::string deep = std::string(kJsonMaxDepth + 1, '[') + std::string(kJsonMaxDepth + 1, ']');
  EXPECT_FALSE(JsonParse(deep));
  const std::string huge(1 << 20, '[');  // a megabyte of openings: refused, not a stack overflow
  EXPECT_FALSE(JsonParse(huge));
}

TEST(JsonValue, KeepsTheKindsAndValuesItRead) {
  auto v = JsonParse("{\"n\":-12.5,\"s\":\"x\",\"b\":false,\"z\":null,\"a\":[1,\"2\"],\"o\":{}}");
  // ASSERT rather than EXPECT, since the lines below dereference v.
  ASSERT_TRUE(v && v->mIsObject());
  EXPECT_DOUBLE_EQ(v->mFind(u"n")->mGetNumber(), -12.5);
  EXPECT_TRUE(v->mFind(u"s")->mIsString());
  EXPECT_TRUE(v->mFind(u"b")->mIsBool());
  EXPECT_FALSE(v->mFind(u"b")->mGetBool());
  EXPECT_TRUE(v->mFind(u"z")->mIsNull());
  ASSERT_TRUE(v->mFind(u"a")->mIsArray());
  EXPECT_EQ(v->mFind(u"a")->mGetArray().size(), 2u);
  EXPECT_TRUE(v->mFind(u"o")->mIsObject());
  EXPECT_EQ(v->mFind(u"missing"), nullptr);
}

TEST(JsonValue, TextEndsAtTheFirstNul) {
  // The explicit length, 2 + 1 + 7 = 10, keeps the NUL and the tail in the string; without it the
  // constructor would stop after "{}".
  const std::string text("{}\0garbage", 10);
  EXPECT_TRUE(JsonParse(text));
}

}  // namespace
