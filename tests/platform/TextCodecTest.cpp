// Base64, UTF-8 and JSON, the codecs between the save record and its file.
#include <gtest/gtest.h>

#include "platform/Base64.h"
#include "platform/Json.h"
#include "platform/Utf8.h"

namespace {

TEST(Base64, EncodesWithFillAndDecodesBack) {
  struct Case {
    std::string bytes, text;
  } cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\xff\xfe\x00\x01", 4), "//4AAQ=="},  // the two letters past 'z' and '9'
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ww::Base64::Encode(c.bytes), c.text);
    std::string back = "unchanged?";
    ASSERT_TRUE(ww::Base64::Decode(c.text, back)) << c.text;
    EXPECT_EQ(back, c.bytes);
  }
  std::string all;
  for (int i = 0; i < 256; ++i) all += char(i);
  std::string back;
  ASSERT_TRUE(ww::Base64::Decode(ww::Base64::Encode(all), back));
  EXPECT_EQ(back, all);
}

TEST(Base64, RejectsBadInputAndLeavesTheOutputAlone) {
  for (const char* bad : {"Zg=", "Zm9", "Z", "Zm9v\n", " Zm9v", "Zm-v", "Zm_v", "Zg==Zm9v", "Z===", "====", "Zm=v",
                          "Zm9v====", "Zm9vYmF\xc3\xa9"}) {
    std::string out = "kept";
    EXPECT_FALSE(ww::Base64::Decode(bad, out)) << bad;
    EXPECT_EQ(out, "kept");
  }
}

TEST(Utf8, TellsWellFormedTextFromMalformed) {
  EXPECT_TRUE(ww::Utf8::IsValid(""));
  EXPECT_TRUE(ww::Utf8::IsValid("plain"));
  EXPECT_TRUE(ww::Utf8::IsValid("불꽃냥 \xf0\x9f\x90\xb1"));  // Korean and a four-byte cat
  for (const char* bad : {
           "\x80",              // continuation without a lead
           "\xc3",              // cut short
           "\xc0\xaf",          // overlong '/'
           "\xe0\x80\xaf",      // overlong, three bytes
           "\xed\xa0\x80",      // surrogate half
           "\xf4\x90\x80\x80",  // above U+10FFFF
           "\xff",
           "\xea\xb0",  // a Korean syllable missing its last byte
       }) {
    EXPECT_FALSE(ww::Utf8::IsValid(bad)) << ww::Utf8::Sanitize(bad);
  }
}

TEST(Utf8, SanitizeReplacesOnlyTheBrokenBytes) {
  EXPECT_EQ(ww::Utf8::Sanitize("냥"), "냥");
  EXPECT_EQ(ww::Utf8::Sanitize("a\xff"
                               "b"),
            "a\xef\xbf\xbd"
            "b");
  EXPECT_EQ(ww::Utf8::Sanitize("\xea\xb0"), "\xef\xbf\xbd\xef\xbf\xbd");
  EXPECT_TRUE(ww::Utf8::IsValid(ww::Utf8::Sanitize("\xc0\xaf\xed\xa0\x80")));

  std::string walked;
  size_t pos = 0;
  char32_t cp;
  std::string text = "A냥\xf0\x9f\x90\xb1";
  std::u32string points;
  while (pos < text.size()) {
    ww::Utf8::NextCodePoint(text, pos, cp);
    points += cp;
    ww::Utf8::Append(walked, cp);
  }
  EXPECT_EQ(points, U"A냥\U0001F431");
  EXPECT_EQ(walked, text);
}

}  // namespace

namespace {

std::string Nested(int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); }

}  // namespace

// Code that walks a document recurses, so the parser refuses what nests too deep, before it
// builds anything, however deep the text goes.
TEST(ParseJson, RefusesNestingDeeperThanTheLimit) {
  ww::Json out = 7;
  std::string error;
  EXPECT_TRUE(ww::ParseJson("{\"a\": " + Nested(ww::kMaxJsonDepth - 1) + "}", out, &error)) << error;
  for (int depth : {ww::kMaxJsonDepth + 1, 100000}) {
    out = 7;
    EXPECT_FALSE(ww::ParseJson("{\"a\": " + Nested(depth) + ", \"b\": 1}", out, &error)) << depth;
    EXPECT_EQ(error, "the JSON is nested deeper than 64 levels");
    EXPECT_EQ(out, 7);
  }
  EXPECT_FALSE(ww::ParseJson("{\"a\": [1, 2}", out, &error));
  EXPECT_NE(error.find("parse error"), std::string::npos) << error;
  EXPECT_FALSE(ww::ParseJson("{} trailing", out, &error));
}

// Members keep the order of the text; of two with the same name the last value counts, in the
// first one's place, as the library's own parser has it.
TEST(ParseJson, KeepsTheOrderAndTheLastOfRepeatedNames) {
  ww::Json out;
  ASSERT_TRUE(ww::ParseJson(R"({"z": 1, "a": {"k": [1, {"x": null}]}, "z": 3, "m": "\u00e9"})", out));
  std::vector<std::string> keys;
  for (const auto& [k, v] : out.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m"}));
  EXPECT_EQ(out["z"], 3);
  EXPECT_EQ(out, ww::Json::parse(R"({"z": 3, "a": {"k": [1, {"x": null}]}, "m": "é"})"));
  EXPECT_EQ(out.dump(), R"({"z":3,"a":{"k":[1,{"x":null}]},"m":"é"})");
}
