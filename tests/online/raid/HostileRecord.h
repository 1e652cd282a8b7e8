/*
 * Builds the text of a spoilt base record with 20 people, their guns and 150 fences. It is
 * well-formed JSON, so it can be parsed; what is wrong are the values, such as positions of NaN,
 * owners who do not exist and numbers far out of range.
 */
#pragma once

#include <fmt/format.h>

#include <string>

namespace dunmere {

/// Another player's stored base, as a cheat or a broken client could have written it.
inline std::string HostileRecordJson() {
  std::string people;
  std::string guns;
  for (int i = 0; i < 20; ++i) {
    people += fmt::format(R"({{"id":"p{}","skin":{},"posx":"{}","posy":"{}","st":{},"hp":99,"lv":-4}},)", i,
                          i == 0 ? 9999 : i, i == 1 ? "1e30" : "3.000", i == 2 ? "NaN" : "-9999", i * 7);
    // The second has none, the third two.
    if (i != 1) guns += fmt::format(R"({{"gun":{},"own":"p{}","hp":{},"lvl":{}}},)", i % 54, i, i * 40 - 1, i * 9);
    if (i == 2) guns += R"({"gun":3,"own":"p2","hp":50,"lvl":0},)";
  }
  // These two end the list without a comma, so the guns need no trimming, unlike the people and
  // the fences.
  guns += R"({"gun":77,"own":"","hp":50,"lvl":0},{"gun":4,"own":"stranger","hp":0,"lvl":0})";
  std::string fences;
  for (int i = 0; i < 150; ++i) {
    fences += fmt::format(R"({{"hp":"{}","dmg":"{}","type":{},"posx":"{}","posy":"-4.3"}},)", i == 0 ? "99999" : "inf",
                          i == 0 ? "-5" : "1e9", i == 3 ? 42 : i % 9, i == 4 ? "-1e9" : "2.5");
  }
  fences.pop_back();
  // The banner has 29 letters and two characters of two bytes each, which makes 31 characters but
  // 33 bytes.
  return fmt::format(R"({{"day":-3,"blts":2000000000,"rms":3,"gen":7,"bn":1,"bnt":"{}","ppl":[{}],)"
                     R"("guns":[{}],"fncs":[{}]}})",
                     std::string(29, 'W') + "\xd0\xaf\xd0\xaf", people.substr(0, people.size() - 1), guns, fences);
}

}  // namespace dunmere
