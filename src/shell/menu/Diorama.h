#pragma once

#include "figures/SurvivorFigure.h"
#include "figures/ZombieFigure.h"
#include "scenery/Landscape.h"
#include "scenery/Sky.h"
#include "shell/Carrier.h"
#include "ui/widgets/Image.h"

namespace dunmere {

/// What a small scene is made of. Places are in world units from the middle of the ground; about 2.6 of them show
/// above it, and as many to each side as the picture's shape allows.
struct Tableau {
  struct Prop {
    const char* picture;
    Vec2 at;
    float scale = 1;
  };
  struct Person {
    int look;
    /// Whoever has none is at work.
    std::optional<GunType> gun;
    Vec2 feet;
    bool facesRight = false;
  };
  struct Zombie {
    int look;
    float x;
    ZombieType type = ZombieType::Normal;
  };

  bool isNight = false;
  std::vector<Prop> props;
  /// By day they fire at the zombies, if there are any.
  std::vector<Person> people;
  std::vector<Zombie> zombies;
  std::vector<Prop> foreground;
  /// A line of pictures on a plate in the sky.
  std::vector<const char*> icons;
};

/// A tableau come to life, for a panel. It reads no art until it is first advanced.
class Diorama {
 public:
  /// The tableau must outlive it.
  Diorama(Carrier& carrier, const Tableau& tableau) : carrier_(carrier), tableau_(&tableau) {}

  void Show(const Tableau& tableau);
  /// Once a frame, while it is in sight.
  void Advance();
  ui::Painting Picture() const;

 private:
  struct Cast {
    explicit Cast(Atlases& atlases) : sky(atlases), landscape(atlases) {}

    Sky sky;
    Landscape landscape;
    std::vector<SurvivorFigure> people;
    std::vector<ZombieFigure> zombies;
  };

  void Assemble();
  bool IsFight() const { return !tableau_->isNight && !tableau_->zombies.empty(); }
  /// Frames since that person's last shot.
  int SinceShot(int person) const;

  void Draw(DrawList& list, const Rect& frame) const;
  void DrawProps(DrawList& list, const std::vector<Tableau::Prop>& props, int order) const;
  void DrawFigures(DrawList& list) const;
  void DrawIcons(DrawList& list) const;

  Carrier& carrier_;
  const Tableau* tableau_;
  std::optional<Cast> cast_;
  int frame_ = 0;
};

}  // namespace dunmere
