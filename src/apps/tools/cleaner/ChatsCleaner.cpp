/*
 * Finds the chats of one language that nobody is in and deletes them, in two separate steps.
 * CheckChats stores the language, its chat ids and the empty ones among them, and CleanChats works
 * from that stored result, so a check has to come first. Each button starts a routine that holds a
 * wait while its requests run one after another, and that reports to the console.
 */
#include "apps/tools/cleaner/ChatsCleaner.h"

#include <fmt/format.h>

#include "apps/tools/console/OperatorCloud.h"
#include "core/Locale.h"
#include "ui/Ui.h"

namespace dunmere {

ChatsCleaner::ChatsCleaner(Carrier& carrier) : ConsoleScene(carrier, "Chat cleaner") {
  console_.Show(StartOperatorCloud(carrier));
}

ui::Nodes ChatsCleaner::Controls() {
  std::vector<ui::Choice> languages;
  // The choices keep the order of `kCodes`, since the dropdown gives back an index: picking the
  // second entry sets `language` to 1, and the next check reads `kCodes[1]`.
  for (const std::string_view code : Locale::kCodes) languages.push_back({.text = Literal(code)});
  return ui::Nodes::Of(
      ToolButton("LoginUser", "Login", [this] { LoginUser(); }),
      ui::Dropdown("langDrop", "Language", std::move(languages), language, [this](int chosen) { language = chosen; })
          .TitleText(),
      ToolButton("CheckChats", "Check chats", [this] { CheckChats(); }),
      ToolButton("CleanChats", "Clean chats", [this] { CleanChats(); }));
}

void ChatsCleaner::LoginUser() { Run(LoginUserProcess()); }

Routine ChatsCleaner::LoginUserProcess() {
  const auto waiting = wait_.WaitStart();
  const std::optional<std::string> login = carrier_.settings.Unshipped("CleanerAdminLogin");
  const std::optional<std::string> password = carrier_.settings.Unshipped("CleanerAdminPassword");
  // Both settings are needed; with either one absent the routine ends before any request is sent.
  if (!login || !password) {
    co_return console_.Append(
        "Логин не удался: settings.json of the data folder gives no CleanerAdminLogin and CleanerAdminPassword");
  }
  const CloudRequest signIn = co_await carrier_.cloud.LoginUser(EmailOf(*login), *password);
  console_.Append(signIn->haveErrors ? "Логин не удался: " + ErrorOf(signIn) : "Успешно залогинен!");
}

void ChatsCleaner::CheckChats() {
  chatsIDs.clear();
  emptyChatsIDs.clear();
  // The language is fixed here, with the lists it belongs to. Moving the dropdown after a check
  // therefore doesn't change which language CleanChats deletes from.
  chatLang = std::string(Locale::kCodes[language]);
  console_.Show("Парсинг " + chatLang + " чатов...");
  Run(CheckChatsProcess());
}

Routine ChatsCleaner::CheckChatsProcess() {
  const auto waiting = wait_.WaitStart();
  const CloudRequest chats = co_await carrier_.cloud.GetAllChats(chatLang);
  // Both lists were cleared before this routine began, so after a failure here CleanChats has
  // nothing to delete.
  if (chats->haveErrors) co_return console_.Append("\nПарсинг не удался: " + ErrorOf(chats));
  for (const db::Snapshot& chat : chats->snapshot.children) chatsIDs.push_back(chat.key);
  console_.Append(fmt::format("\nНайдено {} чатов.", chatsIDs.size()));

  for (std::size_t i = 0; i < chatsIDs.size(); ++i) {
    // Each chat has an outcome of its own: what an earlier one found says nothing of it.
    const CloudRequest online = co_await carrier_.cloud.GetChatPresence(chatLang, chatsIDs[i]);
    // A failure ends the loop but not the routine, so the count below is still reported. Chats
    // that were not reached stay out of `emptyChatsIDs` and so are not deleted.
    if (online->haveErrors) {
      console_.Append("\nПарсинг не удался: " + ErrorOf(online));
      break;
    }
    wait_.SetText(fmt::format("{}/{}", i + 1, chatsIDs.size()));
    if (online->snapshot.children.empty()) emptyChatsIDs.push_back(chatsIDs[i]);
  }
  console_.Append(fmt::format("\nПустых чатов: {}", emptyChatsIDs.size()));
}

void ChatsCleaner::CleanChats() {
  console_.Show("Удаление " + chatLang + " чатов...");
  Run(CleanChatsProcess(chatLang, emptyChatsIDs));
}

// The language and the ids are taken by value, so a new check that clears the members can't change
// a removal under way.
Routine ChatsCleaner::CleanChatsProcess(std::string lang, std::vector<std::string> chats) {
  const auto waiting = wait_.WaitStart();
  for (std::size_t i = 0; i < chats.size(); ++i) {
    // The chat and its entry in the list go in one commit, with one outcome.
    const CloudRequest removal = co_await carrier_.cloud.RemoveChat(lang, chats[i]);
    // The first failure stops the run and skips the total. If the third of five removals fails,
    // the first two chats stay deleted and the last two are not tried.
    if (removal->haveErrors) co_return console_.Append("\nУдаление не удалось: " + ErrorOf(removal));
    wait_.SetText(fmt::format("{}/{}", i + 1, chats.size()));
  }
  console_.Append(fmt::format("\nУдалено чатов: {}", chats.size()));
}

}  // namespace dunmere
