/*
 * Plants radio chats straight into the test server and lets the cleaner's scene find and delete
 * the empty ones. The scene works in two steps, a check that collects ids and a clean that deletes
 * the collected ids, and the tests run them in order, out of order and with chats that cannot be
 * read. The client's calls are also made directly, to show which rights the server grants to an
 * operator and which to a player.
 */
#include "ToolDesk.h"
#include "apps/tools/cleaner/ChatsCleaner.h"

namespace dunmere {
namespace {

using db::Path;

/// Chats as players leave them: some with somebody in them, some that everybody has left.
class CleanerTest : public testing::Test {
 protected:
  // The members are built before this body runs, so boss already has a user id when the operator's
  // role is given to it.
  CleanerTest() { server.OpenStorage()->SetRole(boss.UserId(), db::Role::Operator, true); }

  // Writes the listing, the user count, one message and a presence entry for each user. With
  // nobody online the count is "0" and no presence node is written at all, which is what an empty
  // chat looks like.
  void PlantChat(const std::string& language, const std::string& chat, const std::vector<std::string>& online) {
    server.Put({"radio", "chats", language, chat}, "3");
    server.Put({"radio", language, chat, "usrs"}, std::to_string(online.size()));
    server.Put({"radio", language, chat, "msgs", "m1"}, R"("<n>Ann</n>hi")");
    for (const std::string& userId : online) server.Put({"radio", language, chat, "online", userId}, "0");
  }

  // True while any one of three traces is left. A false answer thus proves that listing, count and
  // message are all gone, but a true one does not prove that the chat is whole.
  bool Stands(const std::string& language, const std::string& chat) {
    return !server.Get({"radio", "chats", language, chat}).empty() ||
           !server.Get({"radio", language, chat, "usrs"}).empty() ||
           !server.Get({"radio", language, chat, "msgs", "m1"}).empty();
  }

  // The password has to match the one given to boss and bob below; ann has no account that these
  // settings would open.
  static Json SignedInAs(const std::string& login) {
    return {{"CleanerAdminLogin", login}, {"CleanerAdminPassword", "0123456789"}};
  }

  // The accounts are made on the server, so it must stay declared ahead of them.
  TestServer server;
  Account boss{server, "boss", "0123456789"};
  Account ann{server, "ann"};
  Account bob{server, "bob", "0123456789"};
};

// Five of the six chats are in the chosen language, and two of those are empty. The Russian one is
// just as empty and must survive, which shows that the language bounds both the count and the
// deletion.
TEST_F(CleanerTest, DeletesExactlyTheEmptyChatsOfOneLanguage) {
  PlantChat("EN", "a-busy", {ann.UserId()});
  PlantChat("EN", "b-left", {});
  PlantChat("EN", "c-busy", {ann.UserId(), bob.UserId()});
  PlantChat("EN", "d-left", {});
  PlantChat("RU", "e-left", {});
  // Earlier chats' reads must not speak for a later one: the last chat is busy after an empty one.
  PlantChat("EN", "f-busy", {bob.UserId()});

  ToolDesk desk(server, "cleaner", SignedInAs("boss"));
  ASSERT_TRUE(desk.Play("tap LoginUser\nchoose langDrop 1\ntap CheckChats\nexpect audit == []"));
  auto& cleaner = desk.Scene<ChatsCleaner>();
  // The ids are kept in the order of the listing, and the busy chats between them leave no gap.
  EXPECT_EQ(cleaner.emptyChatsIDs, (std::vector<std::string>{"b-left", "d-left"}));
  EXPECT_THAT(cleaner.DebugText(), testing::HasSubstr("Найдено 5 чатов."));
  EXPECT_THAT(cleaner.DebugText(), testing::HasSubstr("Пустых чатов: 2"));
  desk.Shot("cleaner_checked");

  // The dropdown no longer matters: the clean works on what the check found.
  ASSERT_TRUE(desk.Play("choose langDrop 0\ntap CleanChats"));
  EXPECT_THAT(cleaner.DebugText(), testing::HasSubstr("Удалено чатов: 2"));
  for (const char* chat : {"b-left", "d-left"}) {
    EXPECT_FALSE(Stands("EN", chat)) << chat;
    // The whole node is read here, so a presence entry or a further message left behind would show
    // as well.
    EXPECT_EQ(server.Get({"radio", "EN", chat}), "");
  }
  for (const char* chat : {"a-busy", "c-busy", "f-busy"}) EXPECT_TRUE(Stands("EN", chat)) << chat;
  EXPECT_TRUE(Stands("RU", "e-left"));
}

// The clean is tried with no check before it, and then a check is made in a language without
// chats. Both find nothing to delete, and the planted empty chat stays.
TEST_F(CleanerTest, ACleaningWithoutACheckOrWithNothingFoundDeletesNothing) {
  PlantChat("EN", "b-left", {});
  ToolDesk desk(server, "cleaner", SignedInAs("boss"));
  ASSERT_TRUE(desk.Play("tap LoginUser\ntap CleanChats"));
  EXPECT_EQ(desk.Scene<ChatsCleaner>().DebugText(), "Удаление  чатов...\nУдалено чатов: 0");
  ASSERT_TRUE(desk.Play("choose langDrop 3\ntap CheckChats"));
  EXPECT_THAT(desk.Scene<ChatsCleaner>().DebugText(), testing::EndsWith("Найдено 0 чатов.\nПустых чатов: 0"));
  EXPECT_TRUE(Stands("EN", "b-left"));
}

TEST_F(CleanerTest, AChatIdThatIsNoKeyNamesNoOtherNode) {
  // Ann needs a real base here, since one of the ids below spells a path that leads to it.
  ann.SaveBase({.day = 4});
  const std::string base = server.Get({"kvmr", ann.UserId()});
  PlantChat("EN", "a.b", {});
  PlantChat("EN", "b-left", {});

  ToolDesk desk(server, "cleaner", SignedInAs("boss"));
  ASSERT_TRUE(desk.Play("tap LoginUser\nchoose langDrop 1\ntap CheckChats\ntap CleanChats"));
  auto& cleaner = desk.Scene<ChatsCleaner>();
  // "a.b" comes before "b-left" in the listing, so the check ends before it reaches the chat that
  // it could have collected. The clean that follows has an empty list.
  EXPECT_EQ(cleaner.emptyChatsIDs, std::vector<std::string>()) << "the check stops at the chat it cannot read";
  EXPECT_TRUE(Stands("EN", "b-left"));

  // Each id must fail as an error in both calls: one that climbs out of the chats, an empty one,
  // one with a dot and one with a line break.
  for (const std::string& hostile : std::vector<std::string>{"../kvmr/" + ann.UserId(), "", "a.b", "x\ny"}) {
    EXPECT_TRUE(desk.Await(desk.Cloud().RemoveChat("EN", hostile))->haveErrors) << hostile;
    EXPECT_TRUE(desk.Await(desk.Cloud().GetChatPresence("EN", hostile))->haveErrors) << hostile;
  }
  EXPECT_EQ(server.Get({"kvmr", ann.UserId()}), base);
}

// Bob can sign in, but has no operator's role. The first half shows what he is refused, the second
// what any player may still do.
TEST_F(CleanerTest, AnOrdinaryPlayerHasNoOperatorsRight) {
  PlantChat("EN", "a-busy", {ann.UserId()});
  PlantChat("EN", "b-left", {});
  PlantChat("EN", "c-mine", {bob.UserId()});

  ToolDesk desk(server, "cleaner", SignedInAs("bob"));
  ASSERT_TRUE(desk.Play("tap LoginUser\nchoose langDrop 1\ntap CheckChats"));
  // A refused right is told as such, not as a lost connection.
  EXPECT_THAT(desk.Scene<ChatsCleaner>().DebugText(),
              testing::EndsWith("Парсинг не удался: " + Tr("oerrorauth", {"PermissionDenied"})));
  CloudClient& cloud = desk.Cloud();
  EXPECT_TRUE(desk.Await(cloud.GetChatPresence("EN", "b-left"))->haveErrors);
  // Ann is in this chat and bob is not, so he may not remove it. In "c-mine" he is the only one
  // online, and there the same call succeeds.
  EXPECT_TRUE(desk.Await(cloud.RemoveChat("EN", "a-busy"))->haveErrors);
  EXPECT_TRUE(Stands("EN", "a-busy"));

  // A player may close a chat that nobody else is in, as the radio does when its last listener leaves.
  EXPECT_FALSE(desk.Await(cloud.RemoveChat("EN", "b-left"))->haveErrors);
  EXPECT_FALSE(desk.Await(cloud.RemoveChat("EN", "c-mine"))->haveErrors);
  EXPECT_FALSE(Stands("EN", "b-left"));
  EXPECT_FALSE(Stands("EN", "c-mine"));
  EXPECT_FALSE(desk.Await(cloud.RemoveChat("EN", "c-mine"))->haveErrors) << "deleting what is missing succeeds";
}

// The desk gets no login settings, so the sign-in has to fail with a message and leave the user id
// empty.
TEST_F(CleanerTest, WithoutTheOperatorsSettingsNobodySignsIn) {
  ToolDesk desk(server, "cleaner");
  ASSERT_TRUE(desk.Play("tap LoginUser"));
  EXPECT_THAT(desk.Scene<ChatsCleaner>().DebugText(), testing::StartsWith("Логин не удался: "));
  EXPECT_EQ(desk.Cloud().UserId(), "");
}

}  // namespace
}  // namespace dunmere
