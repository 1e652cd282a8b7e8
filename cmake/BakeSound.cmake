# Bakes each recipe file and score of assets/sound on its own, then lists the results. See docs/sound.md.
find_file(MUSIC_SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)

set(sound_folder ${PROJECT_SOURCE_DIR}/assets/sound)
set(sound_baker ${PROJECT_SOURCE_DIR}/tools/bake_sound)
file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS RELATIVE ${sound_folder} ${sound_folder}/*.py ${sound_folder}/*.score)
file(GLOB sound_baker_files CONFIGURE_DEPENDS ${sound_baker}/*.py)
list(FILTER sound_baker_files EXCLUDE REGEX "/test_[^/]*$")
# Long arrays come and go all the time; keeping their memory, and keeping to one thread, makes a bake much faster.
set(bake_sound ${CMAKE_COMMAND} -E env MALLOC_MMAP_MAX_=0 MALLOC_TRIM_THRESHOLD_=2000000000 OPENBLAS_NUM_THREADS=1
               ${PYTHON} -B ${sound_baker}/bake_sound.py --into ${DUNMERE_ASSETS}/sound)

set(sound_listings)
foreach(source ${sound_sources})
  set(listing ${CMAKE_CURRENT_BINARY_DIR}/sound/${source}.json)
  add_custom_command(
    OUTPUT ${listing}
    COMMAND ${bake_sound} bake --sound-font ${MUSIC_SOUND_FONT} ${sound_folder}/${source} ${listing}
    DEPENDS ${sound_folder}/${source} ${sound_baker_files}
    COMMENT "Baking sound/${source}")
  list(APPEND sound_listings ${listing})
endforeach()

add_custom_command(
  OUTPUT ${DUNMERE_ASSETS}/sound/sounds.json
  COMMAND ${bake_sound} join ${sound_listings}
  DEPENDS ${sound_listings}
  COMMENT "Listing the sounds")
add_custom_target(sound_assets DEPENDS ${DUNMERE_ASSETS}/sound/sounds.json)
add_dependencies(assets sound_assets)

add_test(NAME bake_sound_tests COMMAND ${PYTHON} -B -m unittest WORKING_DIRECTORY ${sound_baker})
