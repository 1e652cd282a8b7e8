// A request's first line is read by hand rather than by the general JSON library, so it must take what the library
// takes, decode its texts as the library does, and refuse what the library refuses.
#include <gtest/gtest.h>

#include "database/protocol/Limits.h"
#include "database/protocol/Messages.h"

namespace dunmere::db {
namespace {

std::string Canonical(const std::optional<Request>& request) { return request ? Encode(*request) : "refused"; }

TEST(RequestHeadTest, EveryRequestComesBackAsItWasSent) {
  Request reading =
      Read({"ratings", "EN"}, {.orderBy = "rank", .start = -2.5e-3, .end = "zz", .endKey = "k", .last = 7});
  reading.id = 18446744073709551615u;
  Request signing{.op = Op::SignIn, .email = "Zoë\x01\"\\/@test", .password = "p\tw\n😀", .id = 2};
  Request committing =
      Commit({{{"kvmr", "u1"}, R"({"day":12})"}, {{"market", "k"}, ""}}, {{{"market", "k", "s"}, "1"}});
  Request stopping{.op = Op::StopListening, .listener = 9, .id = 4};
  for (const Request& request : {reading, signing, committing, stopping}) {
    EXPECT_EQ(Canonical(DecodeRequest(Encode(request))), Encode(request));
  }
}

TEST(RequestHeadTest, TakesWhatAnyJsonWriterMightSend) {
  struct Case {
    std::string message;
    std::string meant;  ///< The same request, as the game writes it.
  };
  const Case cases[] = {
      {" { \"op\" :\t\"read\" , \"path\" : [ \"kvmr\" , \"u1\" ] , \"id\" : 3 }\r ",
       R"({"op":"read","path":["kvmr","u1"],"id":3})"},
      {R"({"o\u0070":"signIn","email":"a\"b\\c\/\b\f\n\r\t\u00e9\ud83d\ude00","password":""})",
       "{\"op\":\"signIn\",\"email\":\"a\\\"b\\\\c/\\b\\f\\n\\r\\t\u00e9\U0001F600\"}"},
      {R"({"op":"read","later":{"a":[1,-2.5e3,{"b":null}],"c":"}\"]"},"path":["x"],"query":{"x":[],"first":200}})",
       R"({"op":"read","path":["x"],"query":{"first":200}})"},
      {R"({"op":"read","id":1,"id":2,"query":{"start":null,"end":-0.0}})",
       R"({"op":"read","id":2,"query":{"end":-0.0}})"},
      // Values come in the order of the lists, whatever the order of the members.
      {"{\"expected\":[[\"e\"]],\"op\":\"commit\",\"writes\":[[\"w\"]]}\n1\n2",
       "{\"op\":\"commit\",\"writes\":[[\"w\"]],\"expected\":[[\"e\"]]}\n1\n2"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Canonical(DecodeRequest(test.message)), Canonical(DecodeRequest(test.meant))) << test.message;
    EXPECT_NE(Canonical(DecodeRequest(test.meant)), "refused") << test.meant;
  }
}

TEST(RequestHeadTest, RefusesWhatIsNoRequest) {
  const std::string refused[] = {
      "",
      "[]",
      R"({"id":1})",
      R"({"op":"drop"})",
      R"({"op":3})",
      R"({"op":"read","id":-1})",
      R"({"op":"read","id":1.0})",
      R"({"op":"read","id":1e2})",
      R"({"op":"read","id":"1"})",
      R"({"op":"read","id":18446744073709551616})",
      R"({"op":"read","id":01})",
      R"({"op":"read","path":null})",
      R"({"op":"read","path":"kvmr"})",
      R"({"op":"read","path":[1]})",
      R"({"op":"read","query":null})",
      R"({"op":"read","query":{"start":true}})",
      R"({"op":"read","query":{"start":[1]}})",
      R"({"op":"read","query":{"first":2147483648}})",
      R"({"op":"read","query":{"start":1e999}})",
      R"({"op":"signIn","email":null})",
      R"({"op":"signIn","email":"\ud800"})",
      R"({"op":"signIn","email":"\udc00\ud800"})",
      R"({"op":"signIn","email":"\x"})",
      "{\"op\":\"signIn\",\"email\":\"\xff\"}",
      "{\"op\":\"signIn\",\"email\":\"\xc0\xaf\"}",
      "{\"op\":\"signIn\",\"email\":\"a\x01\"}",
      // The library stopped reading at a zero byte and took the line.
      std::string("{\"op\":\"read\"}\0", 14),
      R"({"op":"read"}x)",
      R"({"op":"read"}{})",
      R"({"op":"read",})",
      R"({"op":"read" "id":1})",
      R"({"op":"read","later":[[[)",
      R"({"op":"read")",
      "{\"op\":\"commit\",\"writes\":[[\"w\"]]}",
      "{\"op\":\"commit\",\"writes\":[[\"w\"]]}\n{\"day\":\n",
      "{\"op\":\"commit\"}\n1",
      "{\"op\":\"read\",\"later\":\"" + std::string(kMaxHeadBytes, 'x') + "\"}",
  };
  for (const std::string& message : refused) EXPECT_EQ(Canonical(DecodeRequest(message)), "refused") << message;
}

}  // namespace
}  // namespace dunmere::db
