/*
 * Builds the common frame of dialogs, their closing button and the note for an empty list out of
 * boxes, labels and buttons.
 */
#include "ui/widgets/Dialog.h"

#include "ui/widgets/Image.h"

namespace dunmere::ui {

Button CloseButton(std::string name, Action action) {
  return IconButton(std::move(name), "ui/close", std::move(action), kSmallestControl).Danger().Cancels();
}

Box DialogOf(Label title, Nodes corner, Nodes body) {
  constexpr float kHeaderHeight = 104;
  // Kept free on both sides of the title, so that it stays centred and a long one shrinks before
  // it reaches the corner. The room matches the size CloseButton uses.
  const float cornerRoom = corner.IsEmpty() ? kGap : kSmallestControl + kGap;
  Box header = Stack(title.Size(kTitleText).Bold().Centred().OneLine().Pad(cornerRoom, 0), Row(corner).At(kRight));
  return Column(header.On(Surface::Header).Pad(kGap, 0, 12, kOutline).Height(kHeaderHeight),
                Column(body).Gap(20).Pad(32, 26, 32, 30).Grow())
      .On(Surface::Sheet)
      .Pad(0)
      .Gap(0)
      .Width(960);
}

Box EmptyNote(std::string name, std::string picture, std::string code) {
  constexpr float kPictureSize = 128;
  return Column(Image(std::move(picture), kPictureSize).Named(name + "Picture"),
                Caption(std::move(code)).Named(std::move(name)).Note().Centred().Width(720))
      .Align(kCentre)
      .Gap(14)
      .Pad(0, 48);
}

}  // namespace dunmere::ui
