/*
 * Lays out the logo, a short text and two buttons that leave for web pages through
 * MenuContext::OpenLink.
 */
#include "shell/menu/InfoPanel.h"

#include "ui/Ui.h"

namespace dunmere {

ui::Nodes InfoPanel::Layout() {
  // `setting` names the setting that holds the address, not the address itself. The action keeps
  // only the pointer, so pass a string literal, which lasts as long as the program.
  const auto link = [this](std::string name, std::string code, const char* setting) {
    return ui::Button(std::move(name), std::move(code), [this, setting] { menu_.OpenLink(setting); }).Leaves();
  };
  return ui::Dialog("menuinfo", ui::CloseButton("CloseInfo", [this] { Close(); }),
                    ui::Stack(ui::Image("logo/dunmere", 680, 242)).On(ui::Surface::Steel),
                    ui::Caption("menuabout").Centred(),
                    ui::ButtonRow(link("VK", "menusocial", "SocialPageLink").Icon("ui/share"),
                                  link("MoreGames", "menumoregames", "PublisherPageLink").Icon("ui/globe")));
}

}  // namespace dunmere
