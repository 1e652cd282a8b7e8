# Puts the licences of what the assets are made from beside them, so that they are installed with the game.
set(licences ${DUNMERE_ASSETS}/licences)
configure_file(${PROJECT_SOURCE_DIR}/CREDITS.md ${licences}/CREDITS.md COPYONLY)

foreach(package fonts-roboto-unhinted iso-codes iso-flags-svg fluid-soundfont-gm)
  configure_file(/usr/share/doc/${package}/copyright ${licences}/${package}.txt COPYONLY)
endforeach()

# The copyright files only point to these.
foreach(licence Apache-2.0 GPL-2 LGPL-2.1)
  configure_file(/usr/share/common-licenses/${licence} ${licences}/${licence}.txt COPYONLY)
endforeach()
