/*
 * Runs chats through CloudClient against a TestServer and checks both what reaches the players and
 * what stays in the server's storage. Each Listener joins a chat and collects its messages and
 * listener count until its subscription leaves. An answer to one player says nothing about events
 * still travelling to another, so the tests use CatchUp or a further request on the receiving
 * client before they look at what it got.
 */
#include "CloudFixture.h"

namespace dunmere {
namespace {

using testing::ElementsAre;

/// A player who has joined a chat, and what has reached them.
struct Listener {
  Listener(CloudClient& cloud, const std::string& chatId)
      : subscription(cloud.AddListenerToChat(
            chatId,
            [this](const ChatEvent& event) {
              if (!event.haveErrors) messages.push_back(event.snapshot.AsText().value());
            },
            [this](const ChatEvent& event) {
              // Stays true once set, so a cut is still visible after listening has resumed.
              wasCutOff |= event.haveErrors;
              if (!event.haveErrors) count = event.snapshot.AsInt();
            })) {
    cloud.WaitUntilIdle();
  }

  std::vector<std::string> messages;
  std::optional<int> count;
  bool wasCutOff = false;
  // Declared last, so that the callbacks find the other fields built and those fields outlive it.
  // The callbacks hold this, so a Listener must stay where it was built.
  ChatSubscription subscription;
};

class ChatTest : public CloudFixture {
 protected:
  void TearDown() override { Locale::SetLocale(before_); }

  std::vector<db::Snapshot> Stored(const std::string& list) {
    // Uses before_ rather than the current language, since a test may have switched away from the
    // one the chat was created in.
    return server.OpenStorage()->List({"radio", std::string(Locale::CodeOf(before_)), chat, list}, {});
  }

  CloudClient& ann = NewPlayer("ann");
  CloudClient& bob = NewPlayer("bob");
  const std::string chat = Succeed(ann, ann.AddChat("<n>ann</n>hello"))->pushID;

 private:
  const Locale::Lang before_ = Locale::currentLanguage;
};

TEST_F(ChatTest, LivesUntilItsLastListenerLeaves) {
  EXPECT_EQ(Succeed(bob, bob.CheckChat(chat))->snapshot.AsInt(), 0);
  Listener first(ann, chat);
  EXPECT_EQ(first.count, 1);
  {
    const Listener second(bob, chat);
    Succeed(bob, bob.AddMessage(chat, "<n>bob</n>hi"));
    EXPECT_TRUE(Await(bob, bob.AddMessage(chat, "<n>ann</n>forged"))->haveErrors);
    CatchUp(ann);
    EXPECT_EQ(first.count, 2);
    EXPECT_THAT(first.messages, ElementsAre("<n>ann</n>hello", "<n>bob</n>hi"));
    EXPECT_EQ(second.messages, first.messages);
    // This value counts messages, not listeners: hello and hi make 2, and the refused post adds
    // nothing.
    EXPECT_EQ(Succeed(bob, bob.GetChats())->snapshot.children.at(0).AsInt(), 2);
    // Still on its way to the second listener when that is destroyed.
    Succeed(ann, ann.AddMessage(chat, "<n>ann</n>bye"));
  }
  bob.WaitUntilIdle();
  CatchUp(ann);
  EXPECT_EQ(first.count, 1);
  EXPECT_EQ(Stored("online").size(), 1u);

  ann.RemoveListenerFromChat(first.subscription);
  EXPECT_FALSE(Succeed(ann, ann.CheckChat(chat))->snapshot.Exists());
  EXPECT_FALSE(Succeed(ann, ann.GetChats())->snapshot.Exists());
  EXPECT_TRUE(Stored("msgs").empty());
}

TEST_F(ChatTest, AVisitorCannotCloseItBeforeItsCreatorHasJoined) {
  Listener(bob, chat).subscription.Leave();
  EXPECT_EQ(Succeed(bob, bob.CheckChat(chat))->snapshot.AsInt(), 0);
  // The listener count is back at 0, but the presence record left from creating the chat keeps it
  // open.
  EXPECT_EQ(Stored("online").size(), 1u);
}

TEST_F(ChatTest, RacingPostsAllArriveAndTheNewest31Stay) {
  const Listener listener(ann, chat);
  const Listener other(bob, chat);
  std::vector<CloudRequest> posts;
  for (int i = 0; i < 20; ++i) {
    posts.push_back(ann.AddMessage(chat, fmt::format("<n>ann</n>{}", i)));
    posts.push_back(bob.AddMessage(chat, fmt::format("<n>bob</n>{}", i)));
  }
  AwaitAll(posts);
  // 20 + 20 posts and the opening message make 41, of which 31 stay stored. This answer also
  // follows the events already sent to ann, so the next check sees them.
  EXPECT_EQ(Succeed(ann, ann.GetChats())->snapshot.children.at(0).AsInt(), 31);
  EXPECT_EQ(listener.messages.size(), 41u);
  EXPECT_THAT(Listener(bob, chat).messages,
              testing::AllOf(testing::SizeIs(31), testing::Not(testing::Contains("<n>ann</n>hello"))));
}

TEST_F(ChatTest, ListeningResumesAfterALostConnection) {
  const Listener listener(ann, chat);
  server.Stop();
  Await(ann, ann.GetVersion());
  Await(bob, bob.GetVersion());
  EXPECT_TRUE(listener.wasCutOff);

  server.Restart();
  EXPECT_TRUE(Stored("online").empty());
  const Listener other(bob, chat);
  Succeed(bob, bob.AddMessage(chat, "<n>bob</n>anyone?"));
  CatchUp(ann);
  EXPECT_THAT(listener.messages, ElementsAre("<n>ann</n>hello", "<n>bob</n>anyone?"));
  // Back online, so that nobody else can close the chat.
  EXPECT_EQ(Stored("online").size(), 2u);
}

TEST_F(ChatTest, TheListHasTheNineNewestOfTheLanguage) {
  std::vector<std::string> ids;
  // With the fixture's chat there are ten, so that oldest one falls off the list of nine.
  for (int i = 0; i < 9; ++i) ids.push_back(ann.AddChat("<n>ann</n>more")->pushID);
  const auto list = Succeed(ann, ann.GetChats());
  EXPECT_EQ(list->snapshot.children.at(0).key, ids.front());
  EXPECT_EQ(list->snapshot.children.at(8).key, ids.back());

  Listener listener(ann, chat);
  Locale::SetLocale(Locale::currentLanguage == Locale::Lang::PT ? Locale::Lang::DE : Locale::Lang::PT);
  listener.subscription.Leave();
  EXPECT_FALSE(Succeed(ann, ann.GetChats())->snapshot.Exists());
  EXPECT_TRUE(Stored("msgs").empty()) << "a chat is left in the language it was joined in";
}

}  // namespace
}  // namespace dunmere
