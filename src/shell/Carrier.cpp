/*
 * Builds what all scenes share and sends every change of level through the loading scene. Members
 * are built in the order of their declaration: the settings must come before the cloud, the
 * platform and the ads that read them.
 */
#include "shell/Carrier.h"

#include "core/Locale.h"

namespace dunmere {

Carrier::Carrier(Engine& engine, ui::Canvas& canvas, Host givenHost)
    : engine(engine),
      canvas(canvas),
      host(std::move(givenHost)),
      settings(OrFatal(Settings::Load(host.assetFolder, host.dataFolder))),
      tables(OrFatal(Tables::Load(host.assetFolder))),
      preferences(host.dataFolder / "preferences.json"),
      cloud(settings, host.dataFolder),
      platform(Platform::Local(canvas, settings, host.dataFolder,
                               host.isSandboxed ? Platform::Reach::DataFolder : Platform::Reach::Desktop)) {
  Locale::LoadLocalDescriptionData(OrFatal(DescriptionsData::Load(host.assetFolder)));
  Locale::Init(preferences, host.systemLanguage);
}

void Carrier::Open(LevelType level) {
  // Set first, since the loading scene reads it in its constructor.
  loader.leveltype = level;
  engine.LoadScene("Loading");
}

void Carrier::OpenWithAds(LevelType level) {
  // Without ads, the change is not even counted.
  if (!loader.CheckNoAds()) ads.ShowAds();
  Open(level);
}

}  // namespace dunmere
