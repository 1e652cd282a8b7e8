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
  guns += R"({"gun":77,"own":"","hp":50,"lvl":0},{"gun":4,"own":"stranger","hp":0,"lvl":0})";
  std::string fences;
  for (int i = 0; i < 150; ++i) {
    fences += fmt::format(R"({{"hp":"{}","dmg":"{}","type":{},"posx":"{}","posy":"-4.3"}},)", i == 0 ? "99999" : "inf",
                          i == 0 ? "-5" : "1e9", i == 3 ? 42 : i % 9, i == 4 ? "-1e9" : "2.5");
  }
  fences.pop_back();
  // Of the wrong kinds, besides those out of range: a number as text, text as a number, lists as other things.
  people = R"({"id":7,"skin":"x","posx":5,"posy":null,"st":"9","spec":99},)" + people;
  guns += R"(,{"gun":"AK47","own":7,"hp":"100","lvl":1e12},{"gun":2,"own":"p3","hp":-1000,"lvl":-1000})";
  return fmt::format(R"({{"day":-3,"blts":2000000000,"food":"lots","wtr":1e99,"mtl":-5,"meds":-1,"fuel":3.5,)"
                     R"("isd":"yes","tls":"x","rms":3,"gen":7,"bn":1,"bnt":"{}","schm":12,"zmbs":"none","wnt":5,)"
                     R"("trdr":[],"cards":{{"free":7}},"ppl":[{}],"guns":[{}],"fncs":[{}]}})",
                     std::string(29, 'W') + "\xd0\xaf\xd0\xaf", people.substr(0, people.size() - 1), guns, fences);
}

/// Another player's profile, as a cheat could have written it: markup, control characters, a nick too long to type.
/// Its key is late in any sample.
inline std::string HostileProfileJson() {
  return R"({"nick":"<color=red><size=200>\u0000\n\u202e)" + std::string(40, 'N') +
         R"(","cntr":100000,"indx":"0.99","sc":"1e30"})";
}

}  // namespace dunmere
