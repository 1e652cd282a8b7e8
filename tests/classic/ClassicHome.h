#pragma once

#include <string>

#include "classic/rules/RaidRules.h"
#include "classic/rules/Report.h"
#include "core/Random.h"
#include "data/classic/KVMRXML.h"

// A classic run in its first night: the player with a rifle and some survivors with pistols.

namespace dunmere::classic {

inline std::string TestId(int n) {
  return std::string(People::kIdLength - 2, '0') + (n < 10 ? "0" : "") + std::to_string(n);
}

/// A report as one string, its codes in brackets.
inline std::string Joined(const Report& report) {
  std::string text;
  for (const ReportPiece& piece : report) text += piece.code ? "[" + piece.text + "]" : piece.text;
  return text;
}

inline KVMRXML TestHome(int survivors, std::string_view name = "Ann") {
  KVMRXML record;
  record.isDay = true;
  record.day = 1;
  record.bullets = 200;
  record.food = record.water = record.wood = record.stone = record.metal = record.medkits = 10;
  record.raidmaxtime = 6;
  record.blocksHealth = record.pinsHealth = 600;
  record.player = {.Name = "Player", .Health = 100, .ID = TestId(0), .isPlayer = true};
  record.guns.push_back({GunType::Dragunov, 1, record.player.ID});
  for (int i = 1; i <= survivors; ++i) {
    record.people.push_back({.Name = std::string(name), .Head = i, .Health = 100, .ID = TestId(i)});
    record.guns.push_back({GunType::Makarov, 1, TestId(i)});
  }
  record.actions = survivors + 1;
  return record;
}

/// Every gun of the home one of the houses' list, shotguns among them, at any level, and the raid's stock drawn.
inline void ArmAtRandom(KVMRXML& record, Random& random) {
  for (Guns& gun : record.guns) {
    gun.Gun = random.Pick(kAwardGuns);
    gun.Lvl = random.Range(1, 10);
  }
  record.raidbullets = random.Range(0, 400);
  record.raidmedkits = random.Range(0, 6);
}

}  // namespace dunmere::classic
