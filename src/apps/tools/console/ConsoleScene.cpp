/*
 * Sets up the console and the wait panel that operator scenes share, and builds their file paths
 * and account addresses. Controls is virtual and is reached through a lambda, because a call made
 * while this constructor runs would not get to the derived scene.
 */
#include "apps/tools/console/ConsoleScene.h"

namespace dunmere {

ConsoleScene::ConsoleScene(Carrier& carrier, std::string title)
    : Scene(carrier.engine),
      carrier_(carrier),
      console_(carrier.canvas, std::move(title), [this] { return Controls(); }),
      wait_(carrier.canvas) {
  console_.Open();
}

std::filesystem::path ConsoleScene::BotsFile(std::string_view name) const {
  return carrier_.host.dataFolder / "Online" / "Bots" / name;
}

std::string ConsoleScene::EmailOf(std::string_view login) const {
  return std::string(login) + "@" + carrier_.settings.Text("AccountEmailDomain");
}

}  // namespace dunmere
